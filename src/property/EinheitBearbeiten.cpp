#include "property/EinheitBearbeiten.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"
#include "property/EinheitSpeichern.h"
#include "property/ObjektFeld.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/FensterRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

void Melde(const std::string& text) {
    gui::MsgBox(StringUtils::ErsetzeText(text));
}

} // namespace

EinheitBearbeiten::EinheitBearbeiten()
    : EditDialog(750, 425, {kEinfuegen, kAendern, ResFensterTitelAendern, false, "Einheiten bearbeiten"}) {
    CreateControls();
    Eroeffne();
}

void EinheitBearbeiten::CreateControls() {
    TextAenderung = true;
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetMaximizeBox(false);
    SetPlacement(gui::Window::Placement::ParentCentre);
    SetMenuBar(gui::Application::Instance() ? gui::Application::Instance()->MenuBar() : nullptr);

    nummerText_ = &Add<gui::Label>("NummerText", {20, 20, 61, 18});
    nummerText_->SetText(Resourcen::ResNummerDP());
    nummer_ = &Add<gui::TextField>("Nummer", {83, 18, 45, 22});
    nummer_->SetMaximumLength(4);
    // Four digit positions: the field takes digits only; the number test holds whatever is pasted.
    nummer_->SetFilter(gui::TextField::InputFilter::Digits);
    auto& objektText = Add<gui::Label>("ObjektText", {143, 20, 47, 18});
    objektText.SetText(Resourcen::ResObjektDP());
    objekt_ = &Add<gui::TextField>("Objekt", {194, 18, 37, 22});
    objekt_->SetMaximumLength(3);
    objekt_->SetFilter(gui::TextField::InputFilter::Digits);
    objektPop_ = &Add<gui::BevelButton>("ObjektPop", {237, 19, 21, 20});
    objektAus_ = &Add<gui::Label>("ObjektAus", {266, 20, 464, 18});
    auto& textText = Add<gui::Label>("TextText", {20, 50, 34, 18});
    textText.SetText(Resourcen::ResTextDP());
    text_ = &Add<gui::TextField>("Text", {57, 48, 673, 22});
    text_->SetMaximumLength(250);
    text_->SetSpellChecking(true);

    hauptPanel_ = &Add<gui::TabPanel>("HauptPanel", {20, 80, 710, 285});
    for (const std::string& titel :
         {Resourcen::ResPersonenKonten(), Resourcen::ResKonstanten(), Resourcen::ResTexte(), Resourcen::ResKosten(),
          Resourcen::ResZaehler(), Resourcen::ResZahlungen(), Resourcen::ResDokumente()})
        hauptPanel_->AddPage(titel);
    const gui::Rect platz{36, 120, 678, 226};
    using A = WertePanels::Art;
    NutzerWerte = WertePanels::Erstelle(A::NutzerEinheit, hauptPanel_->Page(0), "NutzerWerte", platz);
    KonstWerte = WertePanels::Erstelle(A::Konstanten, hauptPanel_->Page(1), "KonstWerte", platz);
    TextInhalt = WertePanels::Erstelle(A::Texte, hauptPanel_->Page(2), "TextInhalt", platz);
    KostenWerte = WertePanels::Erstelle(A::Kosten, hauptPanel_->Page(3), "KostenWerte", platz);
    ZaehlerStaende = WertePanels::Erstelle(A::Zaehler, hauptPanel_->Page(4), "ZaehlerStaende", platz);
    ZahlungenBetraege = WertePanels::Erstelle(A::Zahlungen, hauptPanel_->Page(5), "ZahlungenBetraege", platz);
    Dokumente = WertePanels::Erstelle(A::Dokumente, hauptPanel_->Page(6), "Dokumente", platz);
    hauptPanel_->SetValue(0);

    ErstelleKnoepfe({527, 385, 90, 20}, {652, 385, 78, 20}, gui::LockRight | gui::LockBottom);

    int tab = 0;
    for (gui::Control* c :
         std::initializer_list<gui::Control*>{nummerText_, nummer_, &objektText, objekt_, objektPop_, objektAus_,
                                              &textText, text_, hauptPanel_, abbrechen_, ok_})
        c->SetTabIndex(tab++);
    objektPop_->SetTabStop(false);
    hauptPanel_->SetTabStop(false);

    // Return in the number and the property moves on; in the text it presses OK, the default button while
    // the text has the focus; Shift+Return moves back from each.
    VerbindeFelder({nummer_, objekt_}, *text_);

    nummer_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        Geandert();
        NummerTesten();
        DimOK();
    };
    // The number of a stored unit cannot be edited: the focus passes on to the property.
    nummer_->OnGotFocus = [this] {
        if (!TextAenderung && Aendern)
            objekt_->SetFocus();
    };
    objekt_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        Geandert();
        ObjektTesten();
        DimOK();
    };
    objekt_->OnLostFocus = [this] { ObjektFeld::FuelleMenue(*objekt_, *objektPop_); };
    objektPop_->OnMouseDown = [this](int, int, bool) {
        ObjektFeld::FuelleMenue(*objekt_, *objektPop_);
        return false;
    };
    objektPop_->OnAction = [this] {
        if (TextAenderung)
            return;
        // Putting the number in the field runs its check.
        if (!ObjektFeld::Uebernimm(*objekt_, *objektPop_))
            return;
        objekt_->SetFocus();
        DialogHilfsroutinen::AllesSelektieren(*objekt_);
    };
    text_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        Geandert();
        DimOK();
    };
    PopMenues::ErstelleBevelObjekte(*objektPop_, "");
}

void EinheitBearbeiten::Geandert() {
    Geaendert = true;
}

// The opening step of the form: it runs once per editor, before any mode is set.
void EinheitBearbeiten::Eroeffne() {
    DialogHilfsroutinen::DialogPrepare(this, ok_, abbrechen_);
    NummerOK = false;
    ObjektOK = false;
    Aendern = false;
    objektAus_->SetText(" ");
    DimOK();
    TextAenderung = false;
}

bool EinheitBearbeiten::DarfErsetzen() {
    if (!Offen() || !Instance().Ungespeichert())
        return true;
    gui::MessageDialog frage;
    frage.icon = gui::MessageIcon::Caution;
    frage.message = StringUtils::ErsetzeText(ResVerwerfen());
    frage.cancelCaption = Resourcen::ResAbbrechen();
    return frage.ShowModal() == gui::MessageDialog::Result::Action;
}

// --- The three entries and the refresh --------------------------------------------------------------------

void EinheitBearbeiten::FuellePanels() {
    NutzerWerte->ErstelleListe(EinheitID, EinheitSpeichern::kEbene);
    for (WertePanel* p :
         {KonstWerte.get(), TextInhalt.get(), KostenWerte.get(), ZaehlerStaende.get(), ZahlungenBetraege.get()})
        p->ErstelleListe(EinheitID, EinheitSpeichern::kEbene);
    Dokumente->ErstelleListe(EinheitID, 0);
}

bool EinheitBearbeiten::PanelsOK() const {
    return KonstWerte->GetOK() && TextInhalt->GetOK();
}

void EinheitBearbeiten::Verlasse() {
    if (EinheitID.empty() || Aendern || !IstOffen())
        return;
    const auto antwort = EinheitSpeichern::RaeumeAuf(EinheitID);
    if (!antwort.ok())
        Melde(StringUtils::ErsetzeText(ResAufraeumFehler(), antwort.meldung));
}

void EinheitBearbeiten::Grundzustand() {
    Still still(TextAenderung);
    if (Aendern) {
        // The change mode's open flag and Window-menu entry go under the title they were made with.
        if (IstOffen())
            FensterRoutinen::VergissFenster(kAendern, Title());
        SetTitle(ResFensterTitel());
        ok_->SetCaption(Resourcen::ResEinfuegen());
    }
    Aendern = false;
    NummerOK = false;
    nummer_->SetReadOnly(false);
    nummerText_->SetTextColor(std::nullopt);
    nummer_->SetTextColor(std::nullopt);
    DialogLoeschen();
    Geaendert = false;
}

void EinheitBearbeiten::SetzeEinfuegen() {
    Verlasse();
    Grundzustand();
    OeffneEinfuegen();
    EinheitID = Hilfsroutinen::GetUniqueID();
    {
        Still still(TextAenderung);
        objekt_->SetText("");
        FuellePanels();
    }
    Testen();
    nummer_->SetFocus();
}

bool EinheitBearbeiten::SetzeAendern(std::int64_t nummer, std::string* meldung, const std::string& id) {
    // The unit is read first: one deleted since the list showed it opens no editor.
    const EinheitSpeichern::Geladen g = EinheitSpeichern::Lade(nummer, id);
    if (!g.ok()) {
        if (meldung)
            *meldung = g.meldung;
        return false;
    }
    Verlasse();
    {
        Still still(TextAenderung);
        Grundzustand();
        OeffneAendern();
        NummerOK = true;
        SperreSchluessel(*nummer_, *nummerText_);
        nummer_->SetText(StringUtils::Einheit2Text(g.nummer));
        objekt_->SetText(StringUtils::Objekt2Text(g.objekt));
        text_->SetText(g.text);
        EinheitID = g.id;
        FuellePanels();
    }
    Testen();
    // A value in error is shown first: the texts before the constants.
    if (!TextInhalt->GetOK())
        hauptPanel_->SetValue(2);
    else if (!KonstWerte->GetOK())
        hauptPanel_->SetValue(1);
    objekt_->SetFocus();
    return true;
}

bool EinheitBearbeiten::SetzeKopieren(std::int64_t nummer, const std::string& neueID, std::string* meldung,
                                      const std::string& quelle) {
    const EinheitSpeichern::Geladen g = EinheitSpeichern::Lade(nummer, quelle);
    if (!g.ok()) {
        if (meldung)
            *meldung = g.meldung;
        return false;
    }
    Verlasse();
    {
        Still still(TextAenderung);
        Grundzustand();
        OeffneEinfuegen();
        EinheitID = neueID;
        FuellePanels();
        // The copy needs a number of its own before OK is enabled.
        objekt_->SetText(StringUtils::Objekt2Text(g.objekt));
        text_->SetText(g.text);
    }
    Testen();
    nummer_->SetFocus();
    return true;
}

void EinheitBearbeiten::Aktualisiere() {
    Debug::SchreibeDebug("Aktualisiere Einheit Bearbeiten");
    {
        Still still(TextAenderung);
        PopMenues::ErstelleBevelObjekte(*objektPop_, "");
        // The panels keep what was typed in them but not saved: only the lists whose own dialogs store at
        // once are read again.
        NutzerWerte->ErstelleListe(EinheitID, EinheitSpeichern::kEbene);
        for (WertePanel* p : {KostenWerte.get(), ZaehlerStaende.get(), ZahlungenBetraege.get()})
            p->ErstelleListe(EinheitID, EinheitSpeichern::kEbene);
        Testen();
    }
    Refresh();
    Debug::SchreibeDebug("Aktualisiere Einheit Bearbeiten Ende");
}

// --- Rules of the form ------------------------------------------------------------------------------------

void EinheitBearbeiten::NummerTesten() {
    if (Aendern) {
        NummerOK = true; // the fixed number of the row being changed
        return;
    }
    // Four digits of a number the client does not use; a failed lookup is no free number.
    const auto nummer = EinheitSpeichern::Nummer(nummer_->Text());
    if (!nummer) {
        NummerOK = false;
        return;
    }
    const auto vorhanden = DBInterface::DBExistsEinheitenNummer(*nummer);
    NummerOK = vorhanden && !*vorhanden;
}

void EinheitBearbeiten::ObjektTesten() {
    Still still(TextAenderung);
    ObjektOK = ObjektFeld::Testen(*objekt_, *objektPop_, *objektAus_).has_value();
}

void EinheitBearbeiten::DimOK() {
    ok_->SetEnabled(NummerOK && ObjektOK && PanelsOK());
    DialogHilfsroutinen::SetzeTextFehler(*nummer_, NummerOK);
    DialogHilfsroutinen::SetzeTextFehler(*objekt_, ObjektOK);
}

void EinheitBearbeiten::Testen() {
    NummerTesten();
    ObjektTesten();
    DimOK();
}

void EinheitBearbeiten::DialogLoeschen() {
    // The property stays, for the next unit of the same property.
    nummer_->SetText("");
    text_->SetText("");
    PopMenues::ErstelleBevelObjekte(*objektPop_, "");
}

// --- Saving and closing -----------------------------------------------------------------------------------

void EinheitBearbeiten::OK_Action() {
    if (!(NummerOK && ObjektOK && PanelsOK()))
        return;
    EinheitSpeichern::Werte w;
    w.id = EinheitID;
    w.nummer = nummer_->Text();
    w.objekt = objekt_->Text();
    w.text = text_->Text();
    const auto antwort = EinheitSpeichern::Speichere(w, Aendern, [this] {
        return KonstWerte->SchreibeListe() && TextInhalt->SchreibeListe() && Dokumente->SchreibeListe();
    });
    if (!antwort.ok()) {
        // Nothing was written: the form stays as the user filled it.
        using E = EinheitSpeichern::Ergebnis;
        switch (antwort.ergebnis) {
        case E::Vergeben:
            Melde(StringUtils::ErsetzeText(ResVergeben(), w.nummer));
            Testen();
            break;
        case E::ObjektFehlt:
            Melde(StringUtils::ErsetzeText(ResObjektFehlt(), w.objekt));
            Testen();
            break;
        case E::NichtMehrDa:
            Melde(StringUtils::ErsetzeText(ResNichtMehrDa(), w.nummer));
            break;
        case E::Ungueltig:
            Testen();
            break;
        default:
            Melde(StringUtils::ErsetzeText(ResSpeicherFehler(), antwort.meldung));
            break;
        }
        return;
    }
    if (!Aendern) {
        // The next unit gets an identifier of its own; the panels show its (empty) values.
        EinheitID = Hilfsroutinen::GetUniqueID();
        Still still(TextAenderung);
        FuellePanels();
    }
    Gespeichert(
        [this] {
            NummerOK = false;
            DialogLoeschen();
        },
        [this] {
            Geaendert = false;
            Testen();
        },
        *nummer_);
}

void EinheitBearbeiten::Event_Close() {
    const bool einfuegen = IstOffen() && !Aendern;
    EditDialog::Event_Close();
    for (WertePanel* p : {NutzerWerte.get(), KonstWerte.get(), TextInhalt.get(), KostenWerte.get(),
                          ZaehlerStaende.get(), ZahlungenBetraege.get(), Dokumente.get()})
        p->Schliesse();
    // An insert or copy never saved leaves nothing behind; a changed unit keeps its values.
    if (!einfuegen || EinheitID.empty())
        return;
    const auto antwort = EinheitSpeichern::RaeumeAuf(EinheitID);
    if (!antwort.ok()) {
        Debug::SchreibeDebug("EinheitBearbeiten: clean-up failed: " + antwort.meldung);
        // While the program quits no box is shown; the rows stay under an identifier nobody uses.
        if (GlobaleDaten::FensterStatusSpeichern)
            Melde(StringUtils::ErsetzeText(ResAufraeumFehler(), antwort.meldung));
    }
}
