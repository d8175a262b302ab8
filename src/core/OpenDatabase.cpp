#include "core/OpenDatabase.h"

#include <algorithm>
#include <cstdint>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"

namespace OpenDatabase {

namespace {

std::unique_ptr<platform::db::Connection>& Held() {
    static std::unique_ptr<platform::db::Connection> held;
    return held;
}

} // namespace

void Adopt(std::unique_ptr<platform::db::Connection> db) {
    CommitAndClose();
    Held() = std::move(db);
    GlobaleDaten::Datenbank = Held().get();
}

void CommitAndClose() {
    if (GlobaleDaten::Datenbank != nullptr) {
        GlobaleDaten::Datenbank->Commit();
        GlobaleDaten::Datenbank->Close();
    }
    GlobaleDaten::Datenbank = nullptr;
    Held().reset();
}

platform::db::ConnectParams ServerParams() {
    platform::db::ConnectParams p;
    p.databaseName = GlobaleDaten::DatenbankName;
    p.host = GlobaleDaten::DatenbankHost;
    p.port = static_cast<int>(std::clamp<std::int64_t>(GlobaleDaten::DatenbankPort, 0, 65535));
    p.user = GlobaleDaten::DatenbankUserName;
    p.password = GlobaleDaten::DatenbankPassword;
    return p;
}

std::unique_ptr<platform::db::Connection> ConnectServer(platform::db::Kind kind) {
    auto db = std::make_unique<platform::db::Connection>(kind);
    if (db->Connect(ServerParams()))
        return db;
    Debug::SchreibeDebug("No connection to the database server: " + db->ErrorMessage());
    return nullptr;
}

} // namespace OpenDatabase
