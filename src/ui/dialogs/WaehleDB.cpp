#include "ui/dialogs/WaehleDB.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "core/DBAktualisieren.h"
#include "core/DBSchema.h"
#include "core/Debug.h"
#include "core/FileTypes.h"
#include "core/GlobaleDaten.h"
#include "core/OpenDatabase.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/db/Database.h"
#include "platform/gui/Application.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/Label.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/ServerEingabe.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace fs = std::filesystem;

namespace {

std::function<void()>& Assistent() {
    static std::function<void()> f;
    return f;
}

std::function<void()>& KopiereLokal() {
    static std::function<void()> f;
    return f;
}

std::function<void()>& KopiereServer() {
    static std::function<void()> f;
    return f;
}

std::vector<platform::gui::FileDialog::Filter> DatenbankFilter() {
    const FileType& typ = FileTypes::Datenbank();
    platform::gui::FileDialog::Filter filter{typ.Name, {}};
    for (const auto& endung : typ.ExtensionList())
        filter.patterns.push_back("*." + endung);
    return {filter};
}

platform::db::Kind ServerArt(int index) {
    return index == 1 ? platform::db::Kind::CubeSQL : platform::db::Kind::PostgreSQL;
}

void ZeigeServerFehler() {
    WaehleDB::ZeigeMeldung(StringUtils::ErsetzeText(
        Resourcen::ResFehlerDBServer(), GlobaleDaten::DatenbankName, GlobaleDaten::DatenbankHost,
        StringUtils::IntegerText(std::clamp<std::int64_t>(GlobaleDaten::DatenbankPort, 0, 65535)),
        GlobaleDaten::DatenbankUserName));
}

// The type pop-up's lines are separated by carriage returns.
std::vector<std::string> TypZeilen() {
    std::vector<std::string> zeilen;
    const std::string text = GlobaleDaten::ResDatenbankTypen();
    std::size_t start = 0;
    while (true) {
        const std::size_t pos = text.find('\r', start);
        zeilen.push_back(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos)
            return zeilen;
        start = pos + 1;
    }
}

} // namespace

WaehleDB::WaehleDB() : Window(Kind::MovableModal, 541, 270) {
    CreateControls();
}

void WaehleDB::CreateControls() {
    using namespace platform::gui;
    SetTitle(Fenstertitel());
    SetResizable(false);
    SetCloseBox(false);

    Canvas1 = &Add<Canvas>("Canvas1", {20, 20, 32, 32});
    Canvas1->OnPaint = [this](Graphics& g) { Canvas1_Paint(g); };

    Hinweistext = &Add<Label>("Hinweistext", {72, 20, 449, 150});
    Hinweistext->SetMultiline(true);
    Hinweistext->SetText(ui::MessageLines(ResHinweis()));

    TypText = &Add<Label>("TypText", {72, 190, 120, 20});
    TypText->SetText(Resourcen::ResDatenbanktypDP());
    Typ = &Add<PopupMenu>("Typ", {200, 188, 240, 24});
    for (const auto& zeile : TypZeilen())
        Typ->AddRow(zeile);
    Typ->SetListIndex(0);

    Beenden = &Add<PushButton>("Beenden", {20, 230, 100, 20});
    Beenden->SetCaption(Resourcen::ResBeenden());
    Beenden->OnAction = [this] { Beenden_Action(); };
    Neu = &Add<PushButton>("Neu", {311, 230, 100, 20});
    Neu->SetCaption(Resourcen::ResNeu());
    Neu->OnAction = [this] { Neu_Action(); };
    Auswaehlen = &Add<PushButton>("Auswaehlen", {421, 230, 100, 20});
    Auswaehlen->SetCaption(ResOeffnen());
    Auswaehlen->OnAction = [this] { Auswaehlen_Action(); };
    SetCancelButton(Beenden);
    SetDefaultButton(Auswaehlen);
}

bool WaehleDB::Zeigen() {
    WaehleDB fenster;
    fenster.ShowModal();
    return fenster.ProgBeenden();
}

void WaehleDB::ZeigeMeldung(const std::string& meldung) {
    platform::gui::MsgBox(ui::MessageLines(meldung));
}

void WaehleDB::SetInstallationAssistent(std::function<void()> assistent) {
    Assistent() = std::move(assistent);
}

void WaehleDB::SetKopiereDBLokal(std::function<void()> kopieren) {
    KopiereLokal() = std::move(kopieren);
}

void WaehleDB::SetKopiereDBServer(std::function<void()> kopieren) {
    KopiereServer() = std::move(kopieren);
}

void WaehleDB::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
}

void WaehleDB::Event_EnableMenuItems() {
    auto* app = platform::gui::Application::Instance();
    if (app == nullptr || !app->MenuBar())
        return;
    if (auto about = app->MenuBar()->FindItem("AppleAbout"))
        about->SetEnabled(false);
}

void WaehleDB::Canvas1_Paint(platform::gui::Graphics& g) {
    platform::gui::Canvas::DrawStockIcon(g, platform::gui::StockIcon::Caution, 0, 0, 32);
}

void WaehleDB::Beenden_Action() {
    // The quit that follows saves nothing: no backup, no preference file.
    GlobaleDaten::ForceQuit = true;
    BeendenGewaehlt = true;
    ui::DialogParts::EndDialog(*this);
}

void WaehleDB::Auswaehlen_Action() {
    BeendenGewaehlt = false;
    OpenDatabase::CommitAndClose();
    const int index = Typ->ListIndex();
    if (index <= 0) {
        const auto datei = platform::gui::FileDialog::OpenFile(Fenstertitel(), DatenbankFilter());
        if (!datei)
            return;
        std::error_code ec;
        const fs::path pfad = fs::absolute(*datei, ec);
        if (ec) {
            ZeigeMeldung(ResNoDB());
            return;
        }
        if (!DBAktualisieren::Versionspruefung(pfad, true)) {
            // The check has shown its message; the program ends without saving anything.
            GlobaleDaten::ForceQuit = true;
            BeendenGewaehlt = true;
            ui::DialogParts::EndDialog(*this);
            return;
        }
        auto db = std::make_unique<platform::db::Connection>(platform::db::Kind::SQLite);
        platform::db::ConnectParams p;
        p.path = pfad.string();
        if (!db->Connect(p)) {
            Debug::SchreibeDebug("The chosen database file cannot be opened: " + db->ErrorMessage());
            ZeigeMeldung(ResNoDB());
            return;
        }
        GlobaleDaten::DatenbankPfad = pfad.string();
        OpenDatabase::Adopt(std::move(db));
        GlobaleDaten::DatenbankTyp = 3;
        ui::DialogParts::EndDialog(*this);
        return;
    }

    ServerEingabe eingabe;
    eingabe.ShowModal();
    if (!eingabe.GetOKGedrueckt())
        return;
    const auto art = ServerArt(index);
    auto db = OpenDatabase::ConnectServer(art);
    if (!db) {
        ZeigeServerFehler();
        return;
    }
    OpenDatabase::Adopt(std::move(db));
    GlobaleDaten::DatenbankTyp = static_cast<std::int64_t>(art);
    DBAktualisieren::AktualisiereDB(*GlobaleDaten::Datenbank, art);
    ui::DialogParts::EndDialog(*this);
}

bool WaehleDB::DBAnlegenLokal() {
    const auto datei = platform::gui::FileDialog::SaveFile(Fenstertitel(), Resourcen::ResDBName(), DatenbankFilter());
    if (!datei)
        return false;
    std::error_code ec;
    const fs::path pfad = fs::absolute(*datei, ec);
    if (ec)
        return false;
    // The file about to be replaced may be the one still open: what was done on it is committed and
    // the connection closed before the file goes.
    OpenDatabase::CommitAndClose();
    if (!DBSchema::DBAnlegen(pfad.string(), true, true, platform::db::Kind::SQLite)) {
        ZeigeMeldung(DBSchema::ResDBKannNichtErstelltWerden());
        return false;
    }
    auto db = std::make_unique<platform::db::Connection>(platform::db::Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = pfad.string();
    if (!db->Connect(p))
        return false;
    GlobaleDaten::DatenbankPfad = pfad.string();
    OpenDatabase::Adopt(std::move(db));
    return true;
}

void WaehleDB::Neu_Action() {
    BeendenGewaehlt = false;
    const int index = Typ->ListIndex();
    if (index <= 0) {
        // The type still says what the preference file named: a PostgreSQL server's data may be copied
        // into the new file.
        const bool vonServer = GlobaleDaten::DatenbankTyp == 5;
        if (!DBAnlegenLokal())
            return;
        if (vonServer && !GlobaleDaten::DatenbankHost.empty() && !GlobaleDaten::DatenbankName.empty() && KopiereLokal())
            KopiereLokal()();
        GlobaleDaten::DatenbankTyp = 3;
        Hide();
        if (Assistent())
            Assistent()();
        ui::DialogParts::EndDialog(*this);
        return;
    }

    ServerEingabe eingabe;
    eingabe.ShowModal();
    if (!eingabe.GetOKGedrueckt())
        return;
    const auto art = ServerArt(index);
    auto db = OpenDatabase::ConnectServer(art);
    if (db) {
        // The connection open before is committed and closed as the new one takes its place.
        OpenDatabase::Adopt(std::move(db));
        if (DBSchema::DBAnlegen(*GlobaleDaten::Datenbank, true, true, art)) {
            // The copy dialog decides by the type still held whether the old local file is its source,
            // so the new type is set only afterwards.
            if (KopiereServer())
                KopiereServer()();
            GlobaleDaten::DatenbankTyp = static_cast<std::int64_t>(art);
            ui::DialogParts::EndDialog(*this);
            return;
        }
        ZeigeMeldung(DBSchema::ResDBKannNichtErstelltWerden());
    }
    ZeigeServerFehler();
}
