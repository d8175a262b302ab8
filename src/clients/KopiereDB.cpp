#include "clients/KopiereDB.h"

#include "clients/DatenbankKopie.h"
#include "clients/QuellDatenbank.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/OpenDatabase.h"
#include "core/ProgressDisplay.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "ui/helpers/DialogHilfsroutinen.h"

using platform::db::Connection;

KopiereDB::KopiereDB(int width, const std::string& titel, const std::string& meldung)
    : Window(Kind::MovableModal, width, 109) {
    using namespace platform::gui;
    SetTitle(titel);
    SetResizable(false);
    SetCloseBox(false);
    SetMinimizeBox(false);
    SetMaximizeBox(false);
    Icon = &Add<Canvas>("Icon", {20, 14, 32, 32});
    Icon->OnPaint = [this](Graphics& g) { Icon_Paint(g); };
    MeldungsText = &Add<Label>("MeldungsText", {72, 14, width - 92, 48});
    MeldungsText->SetMultiline(true);
    MeldungsText->SetText(meldung);
    MeldungsText->SetTabIndex(0);
    // Cancel stands left of OK in the form; the dialog preparation puts OK first when the window opens.
    Abbrechen = &Add<PushButton>("Abbrechen", {width - 200, 72, 80, 24});
    Abbrechen->SetCaption(Resourcen::ResAbbrechen());
    Abbrechen->SetTabIndex(1);
    Abbrechen->OnAction = [this] { Abbrechen_Action(); };
    OK = &Add<PushButton>("OK", {width - 100, 72, 80, 24});
    OK->SetCaption(Resourcen::ResOK());
    OK->SetTabIndex(2);
    OK->OnAction = [this] { OK_Action(); };
    SetDefaultButton(OK);
    SetCancelButton(Abbrechen);
}

void KopiereDB::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this, OK, Abbrechen);
}

void KopiereDB::Icon_Paint(platform::gui::Graphics& g) {
    platform::gui::Canvas::DrawStockIcon(g, platform::gui::StockIcon::Caution, 0, 0, 32);
}

void KopiereDB::Abbrechen_Action() {
    Hide();
    Close();
}

void KopiereDB::OK_Action() {
    KopiereDB_();
    Hide();
    Close();
}

void KopiereDB::KopiereDB_() {
    kopiert_ = false;
    ProgressDisplay::Show();
    ProgressDisplay::Start(Fortschritt(), 0);
    auto quelle = Quelle();
    if (quelle && GlobaleDaten::Datenbank) {
        DatenbankKopie::Optionen o;
        o.voreinstellungFiltern = Filtern();
        o.fortschritt = [](const std::string&) { ProgressDisplay::Step(); };
        const auto ergebnis = DatenbankKopie::Kopiere(*quelle, *GlobaleDaten::Datenbank, o);
        quelle->Rollback();
        quelle->Close();
        ProgressDisplay::Close();
        if (!ergebnis.ok) {
            Debug::SchreibeDebug("The database copy failed: " + ergebnis.meldung);
            platform::gui::MsgBox(StringUtils::ErsetzeText(ResNichtKopiert(), ergebnis.meldung));
            return;
        }
        kopiert_ = true;
        return;
    }
    ProgressDisplay::Close();
}

// --- Local file to server --------------------------------------------------------------------------------

KopiereDBServer::KopiereDBServer() : KopiereDB(461, ResFensterTitel(), ResMeldung()) {}

void KopiereDBServer::Zeige() {
    KopiereDBServer dialog;
    dialog.ShowModal();
}

std::unique_ptr<Connection> KopiereDBServer::Quelle() {
    // The local file used so far: the program checked and upgraded it when it opened it.
    if (GlobaleDaten::DatenbankTyp == 3 && !GlobaleDaten::DatenbankPfad.empty() &&
        platform::Files::Exists(GlobaleDaten::DatenbankPfad)) {
        auto db = std::make_unique<Connection>(platform::db::Kind::SQLite);
        platform::db::ConnectParams p;
        p.path = GlobaleDaten::DatenbankPfad;
        if (db->Connect(p) && QuellDatenbank::HatSchema(*db))
            return db;
        Debug::SchreibeDebug("The local database cannot be opened as the source of the copy: " + db->ErrorMessage());
    }
    platform::gui::MsgBox(ResLokaleDBWaehlen());
    const auto datei = Environment::Current().openFile(".rsd");
    if (!datei) {
        platform::gui::MsgBox(ResKeineLokaleDB());
        return nullptr;
    }
    auto quelle = QuellDatenbank::Oeffne(*datei, "Kopie.rsd");
    if (!quelle.db) {
        platform::gui::MsgBox(quelle.meldung);
        return nullptr;
    }
    return std::move(quelle.db);
}

// --- Server to local file --------------------------------------------------------------------------------

KopiereDBLokal::KopiereDBLokal() : KopiereDB(523, ResFensterTitel(), ResMeldung()) {}

void KopiereDBLokal::Zeige() {
    KopiereDBLokal dialog;
    dialog.ShowModal();
}

std::unique_ptr<Connection> KopiereDBLokal::Quelle() {
    auto db = OpenDatabase::ConnectServer(platform::db::Kind::PostgreSQL);
    if (!db) {
        platform::gui::MsgBox(ResKeinServer());
        return nullptr;
    }
    return db;
}
