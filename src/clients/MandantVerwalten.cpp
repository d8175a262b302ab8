#include "clients/MandantVerwalten.h"

#include <utility>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/MandantDaten.h"
#include "core/NilObjectException.h"
#include "platform/db/Database.h"

namespace MandantVerwalten {

namespace {

platform::db::Connection& Global() {
    if (GlobaleDaten::Datenbank == nullptr)
        throw NilObjectException("GlobaleDaten::Datenbank");
    return *GlobaleDaten::Datenbank;
}

// The rename visits the balances of personal accounts before those of ledger accounts, and the
// properties before the open items.
std::vector<std::string> RenameOrder() {
    auto tables = MandantDaten::Tabellen();
    auto swapNamed = [&tables](const std::string& a, const std::string& b) {
        std::size_t ia = tables.size(), ib = tables.size();
        for (std::size_t i = 0; i < tables.size(); ++i) {
            if (tables[i] == a)
                ia = i;
            if (tables[i] == b)
                ib = i;
        }
        std::swap(tables[ia], tables[ib]);
    };
    swapNamed("BestandSach", "BestandPers");
    swapNamed("OP", "Objekte");
    return tables;
}

} // namespace

void AendereMandant(const std::string& alterName, const std::string& neuerName) {
    auto& db = Global();
    static const std::vector<std::string> order = RenameOrder();
    for (const auto& table : order) {
        db.Execute("UPDATE " + table + " SET Mandant = ? WHERE Mandant = ?", {neuerName, alterName});
        Debug::DBErrorDebug(db);
    }
    db.Commit();
}

void LoescheMandant(const std::string& name) {
    auto& db = Global();
    MandantDaten::LoescheOhneCommit(db, name);
    db.Commit();
}

} // namespace MandantVerwalten
