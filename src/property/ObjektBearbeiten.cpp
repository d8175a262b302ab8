#include "property/ObjektBearbeiten.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "platform/gui/Application.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"
#include "property/ObjektSpeichern.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/FensterRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

void Melde(const std::string& text) {
    gui::MsgBox(StringUtils::ErsetzeText(text));
}

} // namespace

ObjektBearbeiten::ObjektBearbeiten()
    : EditDialog(750, 395, {kEinfuegen, kAendern, ResFensterTitelAendern, false, "Objekt bearbeiten"}) {
    CreateControls();
    Eroeffne();
}

void ObjektBearbeiten::CreateControls() {
    TextAenderung = true;
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetMaximizeBox(false);
    SetPlacement(gui::Window::Placement::ParentCentre);
    SetMenuBar(gui::Application::Instance() ? gui::Application::Instance()->MenuBar() : nullptr);

    nummerText_ = &Add<gui::Label>("NummerText", {20, 20, 61, 18});
    nummerText_->SetText(Resourcen::ResNummerDP());
    nummer_ = &Add<gui::TextField>("Nummer", {83, 18, 37, 22});
    nummer_->SetMaximumLength(3);
    // Three digit positions: the field takes digits only; the number test holds whatever is pasted.
    nummer_->SetFilter(gui::TextField::InputFilter::Digits);
    textText_ = &Add<gui::Label>("TextText", {141, 20, 34, 18});
    textText_->SetText(Resourcen::ResTextDP());
    text_ = &Add<gui::TextField>("Text", {176, 18, 554, 22});
    text_->SetMaximumLength(250);

    hauptPanel_ = &Add<gui::TabPanel>("HauptPanel", {20, 50, 710, 285});
    for (const std::string& titel : {Resourcen::ResKonstanten(), Resourcen::ResTexte(), Resourcen::ResKosten(),
                                     Resourcen::ResZaehler(), Resourcen::ResZahlungen(), Resourcen::ResDokumente()})
        hauptPanel_->AddPage(titel);
    const gui::Rect platz{36, 90, 678, 226};
    using A = WertePanels::Art;
    KonstWerte = WertePanels::Erstelle(A::Konstanten, hauptPanel_->Page(0), "KonstWerte", platz);
    TextInhalt = WertePanels::Erstelle(A::Texte, hauptPanel_->Page(1), "TextInhalt", platz);
    KostenWerte = WertePanels::Erstelle(A::Kosten, hauptPanel_->Page(2), "KostenWerte", platz);
    ZaehlerStaende = WertePanels::Erstelle(A::Zaehler, hauptPanel_->Page(3), "ZaehlerStaende", platz);
    ZahlungenBetraege = WertePanels::Erstelle(A::Zahlungen, hauptPanel_->Page(4), "ZahlungenBetraege", platz);
    Dokumente = WertePanels::Erstelle(A::Dokumente, hauptPanel_->Page(5), "Dokumente", platz);
    // A value checked in a panel changes whether this editor may save.
    for (WertePanel* p : {KonstWerte.get(), TextInhalt.get()})
        p->OnGeaendert = [this] {
            if (!TextAenderung)
                DimOK();
        };
    hauptPanel_->SetValue(0);

    ErstelleKnoepfe({527, 355, 90, 20}, {652, 355, 78, 20});

    int tab = 0;
    for (gui::Control* c :
         std::initializer_list<gui::Control*>{nummerText_, nummer_, textText_, text_, hauptPanel_, abbrechen_, ok_})
        c->SetTabIndex(tab++);

    // Return in the number moves on; in the text it presses OK, the default button while the text has the
    // focus; Shift+Return moves back from either.
    VerbindeFelder({nummer_}, *text_);

    nummer_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        Geaendert = true;
        NummerTesten();
        DimOK();
    };
    // The number of a stored property cannot be edited: the focus passes on to the text.
    nummer_->OnGotFocus = [this] {
        if (!TextAenderung && Aendern)
            text_->SetFocus();
    };
    text_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        Geaendert = true;
        DimOK();
    };
}

// The opening step of the form: it runs once per editor, before any mode is set.
void ObjektBearbeiten::Eroeffne() {
    DialogHilfsroutinen::DialogPrepare(this, ok_, abbrechen_);
    NummerOK = false;
    Aendern = false;
    DimOK();
    TextAenderung = false;
}

bool ObjektBearbeiten::DarfErsetzen() {
    if (!Offen() || !Instance().Ungespeichert())
        return true;
    gui::MessageDialog frage;
    frage.icon = gui::MessageIcon::Caution;
    frage.message = StringUtils::ErsetzeText(ResVerwerfen());
    frage.cancelCaption = Resourcen::ResAbbrechen();
    return frage.ShowModal() == gui::MessageDialog::Result::Action;
}

// --- The three entries and the refresh --------------------------------------------------------------------

void ObjektBearbeiten::FuellePanels() {
    for (WertePanel* p :
         {KonstWerte.get(), TextInhalt.get(), KostenWerte.get(), ZaehlerStaende.get(), ZahlungenBetraege.get()})
        p->ErstelleListe(ObjektID, ObjektSpeichern::kEbene);
    Dokumente->ErstelleListe(ObjektID, 0);
}

bool ObjektBearbeiten::PanelsOK() const {
    return KonstWerte->GetOK() && TextInhalt->GetOK();
}

void ObjektBearbeiten::Verlasse() {
    if (ObjektID.empty() || Aendern || !IstOffen())
        return;
    const auto antwort = ObjektSpeichern::RaeumeAuf(ObjektID);
    if (!antwort.ok())
        Melde(StringUtils::ErsetzeText(ResAufraeumFehler(), antwort.meldung));
}

void ObjektBearbeiten::Grundzustand() {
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
    DialogLoeschen();
    Geaendert = false;
}

void ObjektBearbeiten::SetzeEinfuegen() {
    Verlasse();
    Grundzustand();
    OeffneEinfuegen();
    ObjektID = Hilfsroutinen::GetUniqueID();
    {
        Still still(TextAenderung);
        FuellePanels();
    }
    Testen();
    nummer_->SetFocus();
}

bool ObjektBearbeiten::SetzeAendern(std::int64_t nummer, std::string* meldung, const std::string& id) {
    // The property is read first: one deleted since the list showed it opens no editor.
    const ObjektSpeichern::Geladen g = ObjektSpeichern::Lade(nummer, id);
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
        nummer_->SetTextColor(gui::Color{GlobaleDaten::Rot.red, GlobaleDaten::Rot.green, GlobaleDaten::Rot.blue});
        ok_->SetEnabled(true);
        nummer_->SetText(StringUtils::Objekt2Text(g.nummer));
        text_->SetText(g.text);
        ObjektID = g.id;
        FuellePanels();
    }
    // The number shows black again; its label stays red.
    Testen();
    // A value in error is shown first: the texts before the constants.
    if (!TextInhalt->GetOK())
        hauptPanel_->SetValue(1);
    else if (!KonstWerte->GetOK())
        hauptPanel_->SetValue(0);
    text_->SetFocus();
    return true;
}

bool ObjektBearbeiten::SetzeKopieren(std::int64_t nummer, const std::string& neueID, std::string* meldung,
                                     const std::string& quelle) {
    const ObjektSpeichern::Geladen g = ObjektSpeichern::Lade(nummer, quelle);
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
        ObjektID = neueID;
        FuellePanels();
        // The copy needs a number of its own before OK is enabled.
        text_->SetText(g.text);
    }
    Testen();
    nummer_->SetFocus();
    return true;
}

void ObjektBearbeiten::Aktualisiere() {
    Debug::SchreibeDebug("Aktualisiere Objektbearbeiten");
    {
        Still still(TextAenderung);
        FuellePanels();
        Testen();
    }
    Refresh();
    Debug::SchreibeDebug("Aktualisiere Objektbearbeiten Ende");
}

// --- Rules of the form ------------------------------------------------------------------------------------

void ObjektBearbeiten::NummerTesten() {
    if (Aendern) {
        NummerOK = true; // the fixed number of the row being changed
        return;
    }
    // Three digits of a number the client does not use; a failed lookup is no free number.
    const auto nummer = ObjektSpeichern::Nummer(nummer_->Text());
    if (!nummer) {
        NummerOK = false;
        return;
    }
    const auto vorhanden = DBInterface::DBExistsObjekteNummer(*nummer);
    NummerOK = vorhanden && !*vorhanden;
}

void ObjektBearbeiten::DimOK() {
    ok_->SetEnabled(NummerOK && PanelsOK());
    DialogHilfsroutinen::SetzeTextFehler(*nummer_, NummerOK);
}

void ObjektBearbeiten::Testen() {
    NummerTesten();
    DimOK();
}

void ObjektBearbeiten::DialogLoeschen() {
    nummer_->SetText("");
    text_->SetText("");
}

// --- Saving and closing -----------------------------------------------------------------------------------

void ObjektBearbeiten::OK_Action() {
    if (!(NummerOK && PanelsOK()))
        return;
    ObjektSpeichern::Werte w;
    w.id = ObjektID;
    w.nummer = nummer_->Text();
    w.text = text_->Text();
    const auto antwort = ObjektSpeichern::Speichere(w, Aendern, [this] {
        return KonstWerte->SchreibeListe() && TextInhalt->SchreibeListe() && Dokumente->SchreibeListe();
    });
    if (!antwort.ok()) {
        // Nothing was written: the form stays as the user filled it.
        using E = ObjektSpeichern::Ergebnis;
        switch (antwort.ergebnis) {
        case E::Vergeben:
            Melde(StringUtils::ErsetzeText(ResVergeben(), w.nummer));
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
        // The next property gets an identifier of its own; the panels show its (empty) values.
        ObjektID = Hilfsroutinen::GetUniqueID();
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
            DimOK();
        },
        *nummer_);
}

void ObjektBearbeiten::Event_Close() {
    const bool einfuegen = IstOffen() && !Aendern;
    EditDialog::Event_Close();
    for (WertePanel* p : {KonstWerte.get(), TextInhalt.get(), KostenWerte.get(), ZaehlerStaende.get(),
                          ZahlungenBetraege.get(), Dokumente.get()})
        p->Schliesse();
    // An insert or copy never saved leaves nothing behind; a changed property keeps its values.
    if (!einfuegen || ObjektID.empty())
        return;
    const auto antwort = ObjektSpeichern::RaeumeAuf(ObjektID);
    if (!antwort.ok()) {
        Debug::SchreibeDebug("ObjektBearbeiten: clean-up failed: " + antwort.meldung);
        // While the program quits no box is shown; the rows stay under an identifier nobody uses.
        if (GlobaleDaten::FensterStatusSpeichern)
            Melde(StringUtils::ErsetzeText(ResAufraeumFehler(), antwort.meldung));
    }
}
