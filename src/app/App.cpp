#include "app/App.h"

#include <unistd.h>

#include "app/FensterRegister.h"
#include "app/Status.h"
#include "app/menu/HauptMenue.h"
#include "app/menu/Menue.h"
#include "clients/KopiereDB.h"
#include "clients/MandantWechsel.h"
#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/ProgressDisplay.h"
#include "core/StringUtils.h"
#include "core/TransactionScope.h"
#include "core/Voreinstellungen.h"
#include "core/Widerrufen.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Window.h"
#include "ui/FensterRoutinen.h"
#include "ui/dialogs/CautionMeldung.h"
#include "ui/dialogs/Fortschritt.h"
#include "ui/dialogs/WaehleDB.h"

namespace {
App* gApp = nullptr;
}

App::App() : App(StandardDienste()) {}

App::App(AppDienste dienste) : dienste_(std::move(dienste)) {
    gApp = this;
    // The bar exists before the open event, and the handlers are registered under the items' names.
    SetMenuBar(HauptMenue::Instance());
    RegistriereBefehle();
    FensterRegister::Registriere();
    Debug::SetMessageHook([](const std::string& message) { platform::gui::MsgBox(message); });
    Debug::SetQuitHook([] {
        if (auto* app = platform::gui::Application::Instance())
            app->Quit();
    });
    VerbindeDienste();
}

void App::VerbindeDienste() {
    ProgressDisplay::Hooks fortschritt;
    fortschritt.show = [] { Fortschritt::Instance(); };
    fortschritt.start = [](const std::string& text, std::int64_t maximum) {
        Fortschritt::Instance().SetzeStart(text, maximum);
    };
    fortschritt.step = [] {
        if (Fortschritt::IsShown())
            Fortschritt::Instance().Weiter();
    };
    fortschritt.close = [] {
        if (Fortschritt::IsShown())
            Fortschritt::Instance().Close();
    };
    fortschritt.message = [](const std::string& text) { platform::gui::MsgBox(text); };
    ProgressDisplay::Connect(std::move(fortschritt));

    Widerrufen::Hooks widerrufen;
    widerrufen.aktualisieren = [this] { Aktualisieren(true, true); };
    Widerrufen::Connect(std::move(widerrufen));

    FensterRoutinen::SetFensterMenue([](const std::string& titel) { Menue::FensterMenueAdd(titel); },
                                     [](const std::string& titel) { Menue::FensterMenueDelete(titel); });

    Environment::Services& umgebung = Environment::Current();
    umgebung.selectFolder = [](const std::string& titel, const std::string&, const std::filesystem::path& ordner) {
        return platform::gui::FileDialog::SelectFolder(titel, ordner);
    };
    umgebung.openFile = [](const std::string& endung) {
        return platform::gui::FileDialog::OpenFile("", {{endung, {"*" + endung}}});
    };
    umgebung.caution = [](const std::string& text, const std::string& titel, const std::string& ok,
                          const std::string& abbrechen) {
        CautionMeldung meldung;
        meldung.SetzeWert(text, titel, ok, abbrechen);
        meldung.ShowModal();
        return meldung.GetOKGedrueckt();
    };
    umgebung.showProgress = [](const std::string& text) { Fortschritt::Instance().SetzeStart(text, 0); };
    umgebung.closeProgress = [] {
        if (Fortschritt::IsShown())
            Fortschritt::Instance().Close();
    };
    umgebung.yield = [] { platform::gui::Application::DoEvents(); };
    umgebung.message = [](const std::string& text) { platform::gui::MsgBox(text); };
    umgebung.quit = [this] { Quit(); };
    umgebung.refreshWindows = [this](bool mitStamm, bool auchVorne) { Aktualisieren(mitStamm, auchVorne); };
    umgebung.closeWindows = [this] { FensterSchliessen(); };
    umgebung.openWindows = [this] { FensterOeffnen(); };
    umgebung.saveStatusWindow = [] {
        if (Status::Exists())
            Status::Instance().Speichere();
    };
    umgebung.updateStatusWindow = [] {
        if (Status::Exists())
            Status::Instance().Update();
    };
    umgebung.resetUndo = [this] { dienste_.widerrufenReset(); };
    umgebung.rebuildBalances = [this](bool voll) { dienste_.erstellBestand(voll); };

    WaehleDB::SetKopiereDBServer([] { KopiereDBServer::Zeige(); });
    WaehleDB::SetKopiereDBLokal([] { KopiereDBLokal::Zeige(); });

    MandantWechsel::Dienste wechsel;
    wechsel.speichereDynBuchTexte = [this] { dienste_.speichereDynBuchTexte(); };
    wechsel.ladeDynBuchTexte = [this] { dienste_.ladeDynBuchTexte(); };
    wechsel.fensterSchliessen = [this] { FensterSchliessen(); };
    wechsel.widerrufenReset = [this] { dienste_.widerrufenReset(); };
    wechsel.statusSpeichere = [] {
        if (Status::Exists())
            Status::Instance().Speichere();
    };
    wechsel.statusUpdate = [] {
        if (Status::Exists())
            Status::Instance().Update();
    };
    wechsel.setzeBerechtigung = [] { GlobaleDaten::VorEin->SetBerechtigung(); };
    wechsel.hatKonten = [] { return DBInterface::DBAvailKonten(); };
    wechsel.setzeBuchhaltung = [](bool an) { GlobaleDaten::VorEin->SetBuchhaltung(an); };
    wechsel.testBestand = [this] { dienste_.testBestand(); };
    wechsel.erstellBestand = [this](bool voll) { dienste_.erstellBestand(voll); };
    wechsel.dauerbuchen = [this](bool a, bool b) { dienste_.dauerbuchen(a, b); };
    wechsel.sollStellAusfuehren = [this](bool a, bool b) { dienste_.sollStellAusfuehren(a, b); };
    wechsel.getFensterMerken = [this] { return dienste_.getFensterMerken(); };
    wechsel.fensterOeffnen = [this] { FensterOeffnen(); };
    wechsel.fensterZuruecksetzen = [this] { FensterZuruecksetzen(); };
    wechsel.adjustMenu = [] { Menue::AdjustMenu(); };
    wechsel.fortschrittStart = [](const std::string& text, std::int64_t schritte) {
        Fortschritt::Instance().SetzeStart(text, schritte);
    };
    wechsel.fortschrittWeiter = [] {
        if (Fortschritt::IsShown())
            Fortschritt::Instance().Weiter();
    };
    wechsel.fortschrittSchliessen = [] {
        if (Fortschritt::IsShown())
            Fortschritt::Instance().Close();
    };
    MandantWechsel::Installiere(std::move(wechsel));

    Menue::Quellen& quellen = Menue::GetQuellen();
    quellen.papierformat = [this] { return !dienste_.getPapierformat().empty(); };
    quellen.widerrufen = [] { return Widerrufen::IsWiderrufen(); };
    // Whatever is not the editor's right changes nothing: the changing commands follow "not editor",
    // not "reader", so no unknown role can edit.
    quellen.leser = [] { return !GlobaleDaten::VorEin->GetBerechtigungBearbeiter(); };
    quellen.verwalter = [] { return GlobaleDaten::VorEin->GetVerwalter(); };
    quellen.benutzerName = [] { return GlobaleDaten::VorEin->GetBenutzerName(); };
}

App::~App() {
    if (gApp == this) {
        gApp = nullptr;
        // The switch's services point into this object.
        MandantWechsel::Installiere({});
    }
}

App* App::Get() {
    return gApp;
}

// --- Start-up -------------------------------------------------------------------------------------------

void App::Event_Open() {
    Initialise();
}

void App::Initialise() {
    // A step that ends the program has requested the quit; the sequence stops there.
    auto beendet = [this] { return Quitting(); };
    dienste_.initLinuxGTK3();
    GetPrefOrdner();
    if (beendet())
        return;
    Debug::ErstelleDebug();
    dienste_.zeigeSplash();
    dienste_.testeSemaphore();
    if (beendet())
        return;
    GlobaleDaten::ForceQuit = false;
    GlobaleDaten::SetzeFarben();
    dienste_.deleteDownload();
    GlobaleDaten::DokuAvailable = dienste_.getDokuAvailable();
    Menue::SetMenuOSSpecific();
    if (dienste_.erstelleVoreinstellungen() || !GlobaleDaten::VorEin) {
        GlobaleDaten::ForceQuit = true;
        Quit();
        return;
    }
    if (beendet())
        return;
    if (dienste_.linuxDialogeEingestellt())
        dienste_.linuxDistribution();
    dienste_.speicherPufferCreate();
    GetMandant();
    dienste_.ladeUniqueID();
    GlobaleDaten::FensterStatusSpeichern = true;
    dienste_.benutzerZuruecksetzen();
    if (GlobaleDaten::Mandant.empty() || dienste_.isBenutzerVerwaltung()) {
        dienste_.schliesseSplash();
        dienste_.startEingaben();
        if (beendet())
            return;
        dienste_.zeigeSplash();
    }
    GlobaleDaten::VorEin->SetBuchhaltung(DBInterface::DBAvailKonten());
    dienste_.ladeDynBuchTexte();
    SetzeZeitraum();
    FensterRoutinen::LadeMDIPos();
    dienste_.testBestand();
    if (beendet())
        return;
    dienste_.dauerbuchen(false, false);
    dienste_.sollStellAusfuehren(false, false);
    dienste_.schliesseSplash();
    if (dienste_.getFensterMerken())
        FensterOeffnen();
    else
        FensterZuruecksetzen();
    OeffneInitFenster();
    Status::Instance().Show();
    StarteUpdatePruefung();
}

void App::GetPrefOrdner() {
    const std::string dateiName = StringUtils::ErsetzeText(GlobaleDaten::PrefDateiName());
    const auto programmOrdner = platform::Files::ExecutableFolder();
    const auto neben = programmOrdner / dateiName;
    if (platform::Files::Exists(neben) && !platform::Files::IsFolder(neben) && platform::Files::IsWritable(neben) &&
        platform::Files::ReadAll(neben)) {
        GlobaleDaten::PrefOrdner = programmOrdner;
        GlobaleDaten::DebugAusgeben = false;
        return;
    }
    GlobaleDaten::DebugAusgeben = true;
    GlobaleDaten::PrefOrdner = platform::Files::HomeFolder();
    const auto& home = GlobaleDaten::PrefOrdner;
    if (platform::Files::IsFolder(home) && platform::Files::IsWritable(home) && ::access(home.c_str(), R_OK) == 0)
        return;
    platform::gui::MsgBox(StringUtils::ErsetzeText(ResFehlerPrefSchreibgeschuetzt()));
    GlobaleDaten::ForceQuit = true;
    Quit();
}

void App::GetMandant() {
    GlobaleDaten::Mandant = dienste_.getStandardMandant();
    if (!GlobaleDaten::Mandant.empty())
        return;
    auto liste = DBInterface::DBSelVoreinstellungMandanten();
    if (liste && liste->RecordCount() == 1)
        GlobaleDaten::Mandant = liste->StringValue("Wert");
}

void App::OeffneInitFenster() {
    if (!dienste_.getInitFenster())
        return;
    AppFenster* liste = FensterTabelle::Instanz("PersKtoAnzeigen");
    if (liste) {
        liste->Show();
        liste->Aktualisiere();
    }
    AppFenster* struktur = FensterTabelle::Instanz("Objektstruktur");
    if (struktur) {
        struktur->Show();
        struktur->Aktualisiere();
    }
    // Placing the structure beside the list needs both windows' places; windows that are toolkit
    // windows are moved through the window order.
    if (liste && struktur) {
        auto* l = static_cast<const platform::gui::Window*>(liste->Identitaet());
        for (auto* w : platform::gui::Window::OpenWindows())
            if (w == struktur->Identitaet() && l)
                w->Move(l->Left() + 40, l->Top() + 40);
    }
    dienste_.setInitFenster(false);
    Status::Instance().Move(0, 0);
}

void App::StarteUpdatePruefung() {
    GlobaleDaten::UpdateManuell = false;
    if (!dienste_.getAutoUpdate() || !dienste_.getBerechtigungBearbeiter())
        return;
    dienste_.starteUpdatePruefung();
}

void App::Event_OpenDocument(const std::string&) {
    platform::gui::MsgBox(ResFehlerZuweisung());
    Quit();
}

// --- Accounting period ----------------------------------------------------------------------------------

std::int64_t App::BuchungsJahrFuer(std::int64_t jahr, std::int64_t monat, std::int64_t wechselMonat) {
    return monat <= wechselMonat ? jahr - 1 : jahr;
}

void App::SetzeZeitraum() {
    const auto heute = platform::Clock::Now();
    GlobaleDaten::BuchungsJahr = BuchungsJahrFuer(heute.year, heute.month, dienste_.getWechselMonat());
}

void App::Zeitraum(std::int64_t schritt) {
    GlobaleDaten::BuchungsJahr += schritt;
    if (Status::Exists()) {
        Status::Instance().Speichere();
        Status::Instance().Update();
    }
    dienste_.widerrufenReset();
    dienste_.testBestand();
    Aktualisieren(true, true);
    if (Status::Exists())
        Status::Instance().Show();
}

void App::ZeitraumVor() {
    Zeitraum(1);
}

void App::ZeitraumZurueck() {
    Zeitraum(-1);
}

// --- Windows --------------------------------------------------------------------------------------------

FensterTabelle::Umgebung App::FensterUmgebung() {
    FensterTabelle::Umgebung u;
    u.istOffen = [this](const std::string& n) { return dienste_.istOffen(n); };
    u.resetOffen = [this](const std::string& n) { dienste_.resetOffen(n); };
    u.bearbeiter = [this] { return dienste_.getBerechtigungBearbeiter(); };
    u.fensterAnPosition = [](std::size_t i) -> const void* { return platform::gui::Window::WindowAt(i); };
    return u;
}

void App::Aktualisieren(bool mitStamm, bool auchVorne) {
    FensterTabelle::Aktualisieren(FensterUmgebung(), mitStamm, auchVorne);
}

void App::FensterOeffnen() {
    FensterTabelle::FensterOeffnen(FensterUmgebung());
}

void App::FensterSchliessen() {
    FensterTabelle::FensterSchliessen(FensterUmgebung());
}

void App::FensterZuruecksetzen() {
    FensterTabelle::FensterZuruecksetzen(FensterUmgebung());
}

// --- Menu enabling and the guard of commands ------------------------------------------------------------

void App::Event_EnableMenuItems() {
    if (GlobaleDaten::VorEin)
        Menue::AdjustMenu();
}

bool App::LangerLauf() const {
    return dienste_.langerLauf && dienste_.langerLauf();
}

bool App::BefehlErlaubt(const std::string& itemName) const {
    // A command started while another runs (from the event loop a long pass yields to) would work on
    // half-done state; so would one started behind a dialog that waits for its answer.
    if (befehlTiefe_ > 0 || MenuChoicesRunning() > 0)
        return false;
    if (auto* vorne = platform::gui::Window::FrontWindow(); vorne && vorne->IsModalKind())
        return false;
    if (LangerLauf() && Menue::AendertDaten(itemName))
        return false;
    return true;
}

bool App::Event_MenuChoiceAllowed(const platform::gui::MenuItem& item, platform::gui::Window*) {
    if (BefehlErlaubt(item.Name()))
        return true;
    Debug::SchreibeDebug("The command " + item.Name() + " was not run: another command or a dialog is under way");
    return false;
}

bool App::Befehl(const std::string& itemName) {
    if (!BefehlErlaubt(itemName)) {
        Debug::SchreibeDebug("The command " + itemName + " was not run: another command or a dialog is under way");
        return false;
    }
    ++befehlTiefe_;
    struct Ende {
        int& tiefe;
        ~Ende() { --tiefe; }
    } ende{befehlTiefe_};
    return RunMenuHandler(itemName);
}

// --- Quit and unhandled errors --------------------------------------------------------------------------

bool App::_AblageBeenden_Action() {
    GlobaleDaten::FensterStatusSpeichern = false;
    Quit();
    return false;
}

bool App::Event_CancelClose() {
    if (!GlobaleDaten::ForceQuit) {
        GlobaleDaten::FensterStatusSpeichern = false;
        // What the quit stores goes into the database before the backup and the copy back to the server
        // folder are made: stored after them, it would be missing from both, and the next start, which
        // fetches the server's copy, would lose it.
        if (GlobaleDaten::Datenbank) {
            SpeichereBeimBeenden(true);
            dienste_.speichern();
            dienste_.autoDatensicherung();
        }
        dienste_.schreibeSemaphore();
        if (GlobaleDaten::Datenbank)
            dienste_.schliesseDatenbank();
    }
    return false;
}

void App::SpeichereBeimBeenden(bool mitFenstern) {
    TransactionScope scope;
    if (mitFenstern) {
        // The windows store their places as they close; the status window stays open to the end.
        FensterSchliessen();
        FensterRoutinen::SpeichereMDIPos();
        if (Status::Exists())
            Status::Instance().Speichere();
    }
    dienste_.speichereUniqueID();
    dienste_.speichereDynBuchTexte();
    if (!scope.Commit())
        Debug::SchreibeDebug("The quit could not store the window places, the identifier counter and the booking "
                             "texts: " +
                             (GlobaleDaten::Datenbank ? GlobaleDaten::Datenbank->ErrorMessage() : std::string()));
}

std::string App::FehlerMeldung(const std::string& message) {
    return StringUtils::ErsetzeText(ResFehlerException(), message.empty() ? "unbekannter Fehler" : message);
}

bool App::Event_UnhandledException(const std::string& message) {
    // What the failed operation had written is undone first, so that the commit below stores only the
    // counter and the texts and never half an operation.
    if (GlobaleDaten::Datenbank)
        GlobaleDaten::Datenbank->Rollback();
    if (GlobaleDaten::VorEin)
        SpeichereBeimBeenden(false);
    if (GlobaleDaten::Datenbank)
        dienste_.schliesseDatenbank();
    platform::gui::MsgBox(FehlerMeldung(message));
    Quit();
    // Handled: the ordinary quit has been requested and runs its course.
    return true;
}
