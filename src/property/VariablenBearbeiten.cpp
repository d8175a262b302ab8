#include "property/VariablenBearbeiten.h"

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/NamensRegel.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "platform/Utf8.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "property/KonstantenBearbeiten.h"
#include "property/TexteBearbeiten.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

void Melde(const std::string& text) {
    gui::MsgBox(StringUtils::ErsetzeText(text));
}

// Entry n (from 1) of a comma-separated list; empty when it has none.
std::string Eintrag(const std::string& liste, std::int64_t n) {
    std::size_t anfang = 0;
    for (std::int64_t i = 1; i < n; ++i) {
        anfang = liste.find(',', anfang);
        if (anfang == std::string::npos)
            return {};
        ++anfang;
    }
    const std::size_t ende = liste.find(',', anfang);
    return liste.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
}

} // namespace

VariablenBearbeiten::VariablenBearbeiten(Art art, const Texte& texte)
    : EditDialog(art == Art::Konstanten ? 680 : 321, art == Art::Konstanten ? 130 : 160,
                 {texte.einfuegen, texte.aendern, texte.titelAendern, false, texte.debugName}),
      art_(art), texte_(texte) {
    CreateControls();
    Eroeffne();
}

KonstantenBearbeiten::KonstantenBearbeiten()
    : VariablenBearbeiten(Art::Konstanten,
                          {ResFensterTitel, ResFensterTitelAendern, HlpText, HlpVorgabe, ResVorgabeTitel, ResVorgabeText,
                           ResVergeben, ResNichtMehrDa, ResSpeicherFehler, kEinfuegen, kAendern,
                           "Konstanten bearbeiten"}) {}

TexteBearbeiten::TexteBearbeiten()
    : VariablenBearbeiten(Art::Texte,
                          {ResFensterTitel, ResFensterTitelAendern, HlpText, HlpVorgabe, ResVorgabeTitel, ResVorgabeText,
                           ResVergeben, ResNichtMehrDa, ResSpeicherFehler, kEinfuegen, kAendern, "Texte bearbeiten"}) {}

void VariablenBearbeiten::CreateControls() {
    TextAenderung = true;
    const bool konstanten = art_ == Art::Konstanten;
    SetTitle(texte_.titel());
    SetResizable(false);
    SetMaximizeBox(false);
    SetPlacement(gui::Window::Placement::ParentCentre);
    SetMenuBar(gui::Application::Instance() ? gui::Application::Instance()->MenuBar() : nullptr);

    nameText_ = &Add<gui::Label>("NameText", {20, 20, 41, 18});
    nameText_->SetText(Resourcen::ResNameDP());
    name_ = &Add<gui::TextField>("Name", {konstanten ? 66 : 65, 18, 110, 22});
    name_->SetMaximumLength(static_cast<int>(NamensRegel::kLaenge));
    name_->SetUpperCase(true);
    ebeneText_ = &Add<gui::Label>("EbeneText", {konstanten ? 191 : 200, 20, 41, 18});
    ebeneText_->SetText(Resourcen::ResEbeneDP());
    ebene_ = &Add<gui::TextField>("Ebene", {konstanten ? 239 : 248, 18, konstanten ? 30 : 25, 22});
    ebene_->SetMaximumLength(1);
    ebene_->SetText(GlobaleDaten::EbenenObjektAK());
    ebenePop_ = &Add<gui::BevelButton>("EbenePop", {konstanten ? 275 : 279, 19, 21, 20});
    ebenePop_->SetHasMenu(true);
    PopMenues::ErstelleBevelEbenen(*ebenePop_);
    ebenePop_->SetMenuValue(0);
    if (konstanten) {
        einheitText_ = &Add<gui::Label>("EinheitText", {312, 20, 48, 18});
        einheitText_->SetText(Resourcen::ResEinheitDP());
        einheit_ = &Add<gui::TextField>("Einheit", {364, 18, 45, 22});
        einheit_->SetMaximumLength(3);
        einheitPop_ = &Add<gui::BevelButton>("EinheitPop", {414, 19, 21, 20});
        einheitPop_->SetHasMenu(true);
        PopMenues::ErstelleBevelMassEinheiten(*einheitPop_);
    }
    vorgabeText_ = &Add<gui::Label>("VorgabeText", konstanten ? gui::Rect{455, 20, 56, 18} : gui::Rect{20, 50, 56, 16});
    vorgabeText_->SetText(GlobaleDaten::ResVorgabeDP());
    vorgabe_ = &Add<gui::TextField>("Vorgabe", konstanten ? gui::Rect{516, 18, 96, 22} : gui::Rect{82, 48, 219, 22});
    vorgabe_->SetHelpTag(texte_.hlpVorgabe());
    if (konstanten)
        vorgabeEinheit_ = &Add<gui::Label>("VorgabeEinheit", {619, 20, 40, 18});
    textText_ = &Add<gui::Label>("TextText", konstanten ? gui::Rect{20, 50, 34, 18} : gui::Rect{20, 80, 33, 16});
    textText_->SetText(Resourcen::ResTextDP());
    text_ = &Add<gui::TextField>("Text", konstanten ? gui::Rect{56, 48, 604, 22} : gui::Rect{56, 78, 245, 22});
    if (konstanten)
        text_->SetMaximumLength(250);
    text_->SetSpellChecking(true);
    text_->SetHelpTag(texte_.hlpText());
    if (konstanten)
        ErstelleKnoepfe({457, 90, 90, 20}, {582, 90, 78, 20});
    else
        ErstelleKnoepfe({98, 120, 90, 20}, {223, 120, 78, 20});

    // Tab moves through the fields only.
    int tab = 0;
    for (gui::Control* c : std::initializer_list<gui::Control*>{name_, ebene_, einheit_, vorgabe_, text_})
        if (c)
            c->SetTabIndex(tab++);
    for (gui::Control* c : std::initializer_list<gui::Control*>{nameText_, ebeneText_, einheitText_, vorgabeText_,
                                                                 vorgabeEinheit_, textText_, ebenePop_, einheitPop_,
                                                                 abbrechen_, ok_})
        if (c)
            c->SetTabIndex(-1);

    if (konstanten)
        VerbindeFelder({name_, ebene_, einheit_}, *text_);
    else
        VerbindeFelder({name_, ebene_, vorgabe_}, *text_);

    name_->OnTextChange = [this] { NameGeaendert(); };
    name_->OnGotFocus = [this] {
        if (!TextAenderung && Aendern)
            ebene_->SetFocus();
    };
    ebene_->OnGotFocus = [this] {
        if (!TextAenderung)
            DialogHilfsroutinen::AllesSelektieren(*ebene_);
    };
    ebene_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        EbeneTesten();
        DimOK();
        ebene_->SetFocus();
        DialogHilfsroutinen::AllesSelektieren(*ebene_);
    };
    ebenePop_->OnMouseDown = [this](int, int, bool) {
        // The letter of the entry chosen last comes back before the menu opens.
        if (ebenePop_->Enabled() && ebenePop_->MenuValue() >= 0) {
            ebene_->SetText(platform::Utf8::Left(ebenePop_->RowText(ebenePop_->MenuValue()), 1));
            ebene_->SetFocus();
            DialogHilfsroutinen::AllesSelektieren(*ebene_);
        }
        return false;
    };
    ebenePop_->OnAction = [this] { EbeneGewaehlt(); };
    if (konstanten) {
        einheit_->OnTextChange = [this] {
            if (TextAenderung)
                return;
            vorgabeEinheit_->SetText(einheit_->Text());
            EinheitTesten();
            DimOK();
        };
        einheitPop_->OnAction = [this] {
            const int i = einheitPop_->MenuValue();
            if (TextAenderung || !einheitPop_->Enabled() || i < 0)
                return;
            {
                Still still(TextAenderung);
                einheit_->SetText(einheitPop_->RowText(i));
            }
            vorgabeEinheit_->SetText(einheit_->Text());
            EinheitTesten();
            DimOK();
            einheit_->SetFocus();
            DialogHilfsroutinen::AllesSelektieren(*einheit_);
        };
        vorgabe_->OnTextChange = [this] {
            VorgabeTesten();
            DimOK();
        };
        vorgabe_->OnKeyDown = [this](const gui::KeyEvent& key) {
            if (key.control && (key.Is(gui::Keys::Up) || key.Is(gui::Keys::Down)))
                return DialogHilfsroutinen::AendereAnzahl(key, *vorgabe_);
            return DialogHilfsroutinen::GoPreviousNext(*this, key);
        };
    }
    text_->OnTextChange = [this] {
        if (!TextAenderung)
            DimOK();
    };
}

void VariablenBearbeiten::Eroeffne() {
    DialogHilfsroutinen::DialogPrepare(this, ok_, abbrechen_);
    NameOK = false;
    EbeneOK = false;
    VorgabeOK = true;
    Aendern = false;
    AltEbene = -1;
    DimOK();
    TextAenderung = false;
}

void VariablenBearbeiten::SetzeEinfuegen() {
    OeffneEinfuegen();
    if (vorgabeEinheit_)
        vorgabeEinheit_->SetText(einheit_->Text());
    Testen();
    name_->SetFocus();
}

bool VariablenBearbeiten::Lade(const std::string& name, std::string* meldung, bool aendern) {
    const VariablenSpeichern::Geladen g = VariablenSpeichern::Lade(art_, name);
    if (!g.ok()) {
        if (meldung)
            *meldung = g.meldung;
        return false;
    }
    Still still(TextAenderung);
    if (aendern) {
        OeffneAendern();
        NameOK = true;
        SperreSchluessel(*name_, *nameText_);
        alt_ = g.werte;
        AltEbene = g.werte.ebene;
        name_->SetText(g.werte.name);
    } else {
        OeffneEinfuegen();
        name_->SetText("");
    }
    // A stored level outside 1-3 shows as an empty, invalid level.
    if (g.werte.ebene >= 1 && g.werte.ebene <= ebenePop_->RowCount()) {
        ebenePop_->SetMenuValue(static_cast<int>(g.werte.ebene - 1));
        ebene_->SetText(platform::Utf8::Left(ebenePop_->RowText(ebenePop_->MenuValue()), 1));
    } else {
        ebene_->SetText("");
    }
    if (art_ == Art::Konstanten) {
        einheit_->SetText(g.werte.einheit);
        vorgabeEinheit_->SetText(g.werte.einheit);
        // Full precision, so that a default left alone is no change.
        vorgabe_->SetText(g.werte.vorgabeZahl == 0 ? std::string() : VariablenSpeichern::ZahlText(g.werte.vorgabeZahl));
    } else {
        vorgabe_->SetText(g.werte.vorgabeText);
    }
    text_->SetText(g.werte.text);
    return true;
}

bool VariablenBearbeiten::SetzeAendern(const std::string& name, std::string* meldung) {
    if (!Lade(name, meldung, true))
        return false;
    TextAenderung = false;
    Testen();
    ok_->SetEnabled(NameOK && EbeneOK && VorgabeOK);
    ebene_->SetFocus();
    DialogHilfsroutinen::AllesSelektieren(*ebene_);
    return true;
}

bool VariablenBearbeiten::SetzeKopieren(const std::string& name, std::string* meldung) {
    if (!Lade(name, meldung, false))
        return false;
    TextAenderung = false;
    Testen();
    name_->SetFocus();
    return true;
}

void VariablenBearbeiten::Aktualisiere() {
    Still still(TextAenderung);
    Debug::SchreibeDebug(std::string("Aktualisiere  ") + texte_.debugName);
    Testen();
    DimOK();
    Refresh();
    Debug::SchreibeDebug(std::string("Aktualisiere  ") + texte_.debugName + " Ende");
}

// --- Rules of the form --------------------------------------------------------------------------------

void VariablenBearbeiten::NameGeaendert() {
    if (TextAenderung)
        return;
    const std::string gross = NamensRegel::Gross(name_->Text());
    if (gross != name_->Text()) {
        name_->SetText(gross);
        return; // the change of the text runs this reaction again
    }
    NameTesten();
    DimOK();
}

void VariablenBearbeiten::NameTesten() {
    if (Aendern) {
        NameOK = true;
        return;
    }
    // A lookup that fails leaves the name marked as taken.
    NameOK = NamensRegel::Pruefe(name_->Text()).ok();
}

void VariablenBearbeiten::EbeneTesten() {
    Still still(TextAenderung);
    const std::string gross = NamensRegel::Gross(ebene_->Text());
    EbeneOK = !gross.empty() && DialogHilfsroutinen::Char2Bevel(gross, *ebenePop_);
    ebene_->SetText(EbeneOK ? gross : std::string());
}

void VariablenBearbeiten::EbeneGewaehlt() {
    const int i = ebenePop_->MenuValue();
    if (TextAenderung || !ebenePop_->Enabled() || i < 0)
        return;
    {
        Still still(TextAenderung);
        ebene_->SetText(platform::Utf8::Left(ebenePop_->RowText(i), 1));
    }
    EbeneTesten();
    DimOK();
    ebene_->SetFocus();
    DialogHilfsroutinen::AllesSelektieren(*ebene_);
}

void VariablenBearbeiten::EinheitTesten() {
    if (!einheit_)
        return;
    Still still(TextAenderung);
    if (!einheit_->Text().empty())
        DialogHilfsroutinen::Text2Bevel(*einheit_, *einheitPop_);
}

void VariablenBearbeiten::VorgabeTesten() {
    if (art_ != Art::Konstanten) {
        VorgabeOK = true; // any text is a default text
        return;
    }
    const std::string t = vorgabe_->Text();
    VorgabeOK = t.empty() || VariablenSpeichern::LeseZahl(t).has_value();
}

void VariablenBearbeiten::Testen() {
    NameTesten();
    EbeneTesten();
    EinheitTesten();
    VorgabeTesten();
    DimOK();
}

void VariablenBearbeiten::DimOK() {
    ok_->SetEnabled(NameOK && EbeneOK && VorgabeOK);
    DialogHilfsroutinen::SetzeTextFehler(*name_, NameOK);
    DialogHilfsroutinen::SetzeTextFehler(*ebene_, EbeneOK);
    DialogHilfsroutinen::SetzeTextFehler(*vorgabe_, VorgabeOK);
}

void VariablenBearbeiten::DialogLoeschen() {
    name_->SetText("");
    text_->SetText("");
    vorgabe_->SetText("");
}

std::int64_t VariablenBearbeiten::GewaehlteEbene() const {
    return ebenePop_->MenuValue() + 1;
}

std::optional<VariablenSpeichern::Werte> VariablenBearbeiten::Formular() const {
    VariablenSpeichern::Werte w;
    w.id = alt_ ? alt_->id : std::string();
    w.name = name_->Text();
    w.ebene = GewaehlteEbene();
    w.text = text_->Text();
    if (art_ == Art::Konstanten) {
        w.einheit = einheit_->Text();
        const std::string t = vorgabe_->Text();
        if (!t.empty()) {
            const auto zahl = VariablenSpeichern::LeseZahl(t);
            if (!zahl)
                return std::nullopt;
            w.vorgabeZahl = *zahl;
        }
        // A default left as loaded keeps the stored number with all its decimals.
        if (alt_ && t == (alt_->vorgabeZahl == 0 ? std::string() : VariablenSpeichern::ZahlText(alt_->vorgabeZahl)))
            w.vorgabeZahl = alt_->vorgabeZahl;
    } else {
        w.vorgabeText = vorgabe_->Text();
    }
    return w;
}

// --- Saving -------------------------------------------------------------------------------------------

void VariablenBearbeiten::OK_Action() {
    if (!(NameOK && EbeneOK && VorgabeOK))
        return;
    const auto w = Formular();
    if (!w)
        return;
    // The question comes first; the transaction holds no dialog.
    bool uebertragen = false;
    if (Aendern && alt_ && w->ebene == alt_->ebene && VariablenSpeichern::VorgabeGeaendert(art_, *alt_, *w)) {
        gui::MessageDialog frage;
        frage.icon = gui::MessageIcon::Caution;
        frage.title = texte_.vorgabeTitel();
        frage.message =
            StringUtils::ErsetzeText(texte_.vorgabeText(), Eintrag(GlobaleDaten::EbenenTexte(), w->ebene));
        frage.cancelCaption = Resourcen::ResAbbrechen();
        uebertragen = frage.ShowModal() == gui::MessageDialog::Result::Action;
    }
    if (Aendern && alt_ && w->ebene != alt_->ebene) {
        // A level change drops every value of the old level: entered ones only after a yes. A failed
        // lookup counts as values entered.
        const auto abweichend = VariablenSpeichern::AbweichendeWerte(art_, *alt_);
        if (!abweichend || *abweichend) {
            gui::MessageDialog frage;
            frage.icon = gui::MessageIcon::Caution;
            frage.title = texte_.vorgabeTitel();
            frage.message = StringUtils::ErsetzeText(
                ResEbeneText(), Eintrag(GlobaleDaten::EbenenTexte(), alt_->ebene));
            frage.cancelCaption = Resourcen::ResAbbrechen();
            if (frage.ShowModal() != gui::MessageDialog::Result::Action)
                return;
        }
    }
    const auto antwort = VariablenSpeichern::Speichere(art_, *w, Aendern ? alt_ : std::nullopt, uebertragen);
    if (!antwort.ok()) {
        using E = VariablenSpeichern::Ergebnis;
        switch (antwort.ergebnis) {
        case E::Vergeben:
        case E::NameUngueltig:
            Melde(StringUtils::ErsetzeText(texte_.vergeben(), w->name));
            NameTesten();
            DimOK();
            break;
        case E::NichtMehrDa:
            Melde(StringUtils::ErsetzeText(texte_.nichtMehrDa(), w->name));
            break;
        default:
            Melde(StringUtils::ErsetzeText(texte_.speicherFehler(), antwort.meldung));
            break;
        }
        return;
    }
    Gespeichert(
        [this] {
            NameOK = false;
            DialogLoeschen();
        },
        [this] { DimOK(); }, *name_);
}
