#include "app/StandardDatenbank.h"

#include <memory>

#include "core/DBAktualisieren.h"
#include "core/DBSchema.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/gui/MessageBox.h"

namespace StandardDatenbank {

namespace {
std::unique_ptr<platform::db::Connection>& Verbindung() {
    static std::unique_ptr<platform::db::Connection> verbindung;
    return verbindung;
}
} // namespace

std::filesystem::path Datei() {
    return GlobaleDaten::PrefOrdner / (StringUtils::GetProgName() + ".sqlite");
}

bool Oeffne() {
    const auto datei = Datei();
    if (!platform::Files::Exists(datei)) {
        if (!DBSchema::DBAnlegen(datei.string(), true, true)) {
            Debug::SchreibeDebug("The local database cannot be created: " + datei.string());
            platform::gui::MsgBox(DBSchema::ResDBKannNichtErstelltWerden());
            return true;
        }
    } else if (!DBAktualisieren::Versionspruefung(datei, true)) {
        return true;
    }
    auto verbindung = std::make_unique<platform::db::Connection>(platform::db::Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = datei.string();
    if (!verbindung->Connect(p)) {
        Debug::SchreibeDebug("The local database cannot be opened: " + verbindung->ErrorMessage());
        platform::gui::MsgBox(DBSchema::ResDBKannNichtErstelltWerden());
        return true;
    }
    Schliesse();
    Verbindung() = std::move(verbindung);
    GlobaleDaten::Datenbank = Verbindung().get();
    GlobaleDaten::DatenbankTyp = 3;
    GlobaleDaten::DatenbankPfad = datei.string();
    GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
    return false;
}

void Schliesse() {
    if (Verbindung()) {
        Verbindung()->Commit();
        Verbindung()->Close();
    }
    if (GlobaleDaten::Datenbank == Verbindung().get())
        GlobaleDaten::Datenbank = nullptr;
    Verbindung().reset();
}

} // namespace StandardDatenbank
