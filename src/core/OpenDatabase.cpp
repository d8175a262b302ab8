#include "core/OpenDatabase.h"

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

} // namespace OpenDatabase
