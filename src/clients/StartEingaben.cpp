#include "clients/StartEingaben.h"

#include <algorithm>

#include "clients/Anmeldung.h"
#include "clients/ProgrammBilder.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/Schluesselbund.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace {

// A remembered position that no longer fits the list (a client deleted meanwhile) selects the nearest
// end; an empty list selects nothing.
int Position(std::int64_t gemerkt, int anzahl) {
    return static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(gemerkt, 0), anzahl - 1));
}

} // namespace

StartEingaben::StartEingaben() : Window(Kind::MovableModal, 481, 266) {
    CreateControls();
    MandantAuswahl_Open();
    BenutzerAuswahl_Open();
}

void StartEingaben::CreateControls() {
    using namespace platform::gui;
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetCloseBox(false);
    SetMinimizeBox(false);
    SetMaximizeBox(false);

    MuehlenBild = &Add<Canvas>("MuehlenBild", {14, 14, 128, 238});
    ProgrammBilder::Zeige(*MuehlenBild, ProgrammBilder::kMuehle);
    SchriftLin = &Add<Canvas>("SchriftLin", {160, 14, 301, 52});
    ProgrammBilder::Zeige(*SchriftLin, ProgrammBilder::kSchriftzugLin);
    SchriftLin->SetVisible(false);

    struct Zeile {
        Label** label;
        const char* name;
        std::string text;
        int top;
    };
    const Zeile zeilen[] = {{&MandantText, "MandantText", Resourcen::ResMandantDP(), 84},
                            {&BenutzerText, "BenutzerText", Resourcen::ResBenutzerDP(), 116},
                            {&PasswortText, "PasswortText", Resourcen::ResPasswortDP(), 148}};
    for (const auto& z : zeilen) {
        *z.label = &Add<Label>(z.name, {160, z.top + 2, 80, 20});
        (*z.label)->SetText(z.text);
        (*z.label)->SetAlignment(Alignment::Right);
    }
    MandantAuswahl = &Add<PopupMenu>("MandantAuswahl", {246, 82, 215, 24});
    MandantAuswahl->SetHelpTag(HlpMandantAuswaehlen());
    MandantAuswahl->SetTabIndex(0);
    MandantAuswahl->OnChange = [this] { DimOK(); };
    BenutzerAuswahl = &Add<PopupMenu>("BenutzerAuswahl", {246, 114, 215, 24});
    BenutzerAuswahl->SetHelpTag(HlpMandantAuswaehlen());
    BenutzerAuswahl->SetTabIndex(1);
    Passwort = &Add<TextField>("Passwort", {246, 147, 215, 22});
    Passwort->SetHelpTag(HlpPasswortEin());
    Passwort->SetPassword(true);
    Passwort->SetTabIndex(2);
    Passwort->OnMouseDown = [this](int, int, bool context) {
        CMRoutinen::CMEditDialog(*Passwort, context);
        return false;
    };
    Schluesselbund = &Add<CheckBox>("Schluesselbund", {246, 178, 215, 20});
    Schluesselbund->SetCaption(Resourcen::ResPasswortSchluesselbund());
    Schluesselbund->SetHelpTag(HlpSchluesselbund());
    Schluesselbund->SetTabIndex(3);

    // Quit stands left of OK in the form; the dialog preparation puts OK first when the window opens.
    Beenden = &Add<PushButton>("Beenden", {289, 226, 80, 24});
    Beenden->SetCaption(ResBeenden());
    Beenden->SetHelpTag(HlpBeenden());
    Beenden->SetTabIndex(4);
    Beenden->OnAction = [this] { Beenden_Action(); };
    OK = &Add<PushButton>("OK", {381, 226, 80, 24});
    OK->SetCaption(Resourcen::ResOK());
    OK->SetHelpTag(HlpStarten());
    OK->SetTabIndex(5);
    OK->OnAction = [this] { OK_Action(); };
    SetDefaultButton(OK);
    SetCancelButton(Beenden);
}

void StartEingaben::MandantAuswahl_Open() {
    // All clients: the right for the chosen one is tested on OK.
    PopMenues::ErstellePopMandanten(*MandantAuswahl, "", true);
    if (MandantAuswahl->RowCount() > 0)
        MandantAuswahl->SetListIndex(
            Position(GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetStartMandant() : 0, MandantAuswahl->RowCount()));
    DimOK();
}

void StartEingaben::BenutzerAuswahl_Open() {
    PopMenues::ErstellePopBenutzer(*BenutzerAuswahl);
    if (BenutzerAuswahl->RowCount() > 0)
        BenutzerAuswahl->SetListIndex(
            Position(GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetStartBenutzer() : 0, BenutzerAuswahl->RowCount()));
}

void StartEingaben::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this, OK, Beenden);
    SchriftLin->SetVisible(true);
    verwaltung_ = Hilfsroutinen::IsBenutzerVerwaltung();
    const bool verwaltung = verwaltung_;
    for (platform::gui::Control* c :
         std::initializer_list<platform::gui::Control*>{BenutzerText, BenutzerAuswahl, PasswortText, Passwort})
        c->SetVisible(verwaltung);
    // This platform keeps no key chain: the box never shows.
    Schluesselbund->SetVisible(false);
    if (verwaltung) {
        if (Schluesselbund::SchluesselVorhanden())
            Passwort->SetText(Schluesselbund::SchluesselLesen());
        Passwort->SetFocus();
    }
    DimOK();
}

void StartEingaben::DimOK() {
    OK->SetEnabled(MandantAuswahl->ListIndex() >= 0);
}

void StartEingaben::Beende(const std::string& meldung) {
    beendet_ = true;
    if (!meldung.empty())
        platform::gui::MsgBox(StringUtils::ErsetzeText(meldung));
    GlobaleDaten::ForceQuit = true;
    Close();
    Environment::Current().quit();
}

void StartEingaben::OK_Action() {
    if (MandantAuswahl->ListIndex() < 0)
        return;
    auto& vorEin = *GlobaleDaten::VorEin;
    GlobaleDaten::Mandant = MandantAuswahl->Text();
    vorEin.SetStartMandant(MandantAuswahl->ListIndex());
    // Without users there is nobody to log in; with users (or a user table that cannot be read) the
    // login is never passed over.
    if (!verwaltung_) {
        Close();
        return;
    }
    const auto antwort =
        Anmeldung::Anmelden(*GlobaleDaten::Datenbank, BenutzerAuswahl->Text(), Passwort->Text(), GlobaleDaten::Mandant);
    if (antwort.ergebnis == Anmeldung::Ergebnis::FalschesPasswort) {
        Beende(ResFalschesPasswort());
        return;
    }
    vorEin.SetVerwalter(antwort.verwalter);
    if (antwort.ergebnis == Anmeldung::Ergebnis::KeinRecht) {
        vorEin.SetBerechtigung(Anmeldung::kKeinRecht);
        Beende(ResKeineBerechtigung());
        return;
    }
    vorEin.SetBenutzerName(BenutzerAuswahl->Text());
    vorEin.SetBerechtigung(antwort.rolle);
    vorEin.SetStartBenutzer(BenutzerAuswahl->ListIndex());
    Schluesselbund::SchluesselLoeschen();
    if (Schluesselbund->Value())
        Schluesselbund::SchluesselHinzufuegen(Passwort->Text());
    Close();
}

void StartEingaben::Beenden_Action() {
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetBerechtigung(Anmeldung::kKeinRecht);
    Beende({});
}

void StartEingaben::Zeige() {
    StartEingaben dialog;
    dialog.ShowModal();
}
