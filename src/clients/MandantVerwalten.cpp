#include "clients/MandantVerwalten.h"

#include <utility>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/MandantDaten.h"
#include "core/NilObjectException.h"
#include "core/TransactionScope.h"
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

bool AendereMandant(const std::string& alterName, const std::string& neuerName) {
    auto& db = Global();
    static const std::vector<std::string> order = RenameOrder();
    // One transaction: a client half renamed would split its books between two names.
    TransactionScope scope(db);
    for (const auto& table : order) {
        if (!db.Execute("UPDATE " + table + " SET Mandant = ? WHERE Mandant = ?", {neuerName, alterName})) {
            Debug::DBErrorDebug(db);
            scope.Rollback();
            return false;
        }
    }
    if (scope.Commit())
        return true;
    Debug::DBErrorDebug(db);
    return false;
}

bool LoescheMandant(const std::string& name) {
    auto& db = Global();
    TransactionScope scope(db);
    if (!MandantDaten::LoescheOhneCommit(db, name)) {
        scope.Rollback();
        return false;
    }
    if (scope.Commit())
        return true;
    Debug::DBErrorDebug(db);
    return false;
}

bool AendereRechte(const std::string& alterName, const std::string& neuerName) {
    auto& db = Global();
    if (db.Execute("UPDATE Rechte SET Mandant = ? WHERE Mandant = ?", {neuerName, alterName}))
        return true;
    Debug::DBErrorDebug(db);
    return false;
}

bool LoescheRechte(const std::string& name) {
    auto& db = Global();
    if (db.Execute("DELETE FROM Rechte WHERE Mandant = ?", {name}))
        return true;
    Debug::DBErrorDebug(db);
    return false;
}

} // namespace MandantVerwalten
