#include "clients/MandantVerwalten.h"

#include <utility>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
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
    auto tables = MandantTabellen();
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

const std::vector<std::string>& MandantTabellen() {
    static const std::vector<std::string> tables = {"Abrechnungen",
                                                    "AbrechPositionen",
                                                    "BankXItems",
                                                    "BankZuweisung",
                                                    "BankZuweisungSplitt",
                                                    "BankZuweisungMehrfach",
                                                    "BestandSach",
                                                    "BestandPers",
                                                    "Buchungen",
                                                    "DauerBuchungen",
                                                    "Dokumente",
                                                    "Einheiten",
                                                    "FestTexte",
                                                    "Funktionen",
                                                    "Konstanten",
                                                    "KonstantenWerte",
                                                    "Konten",
                                                    "Kosten",
                                                    "KostenWerte",
                                                    "Kostenstellen",
                                                    "Layout",
                                                    "Nutzer",
                                                    "OP",
                                                    "Objekte",
                                                    "Personenkonten",
                                                    "SollStellungen",
                                                    "StandardBuchungen",
                                                    "StandardMehrfachBuch",
                                                    "StandardSplittBuch",
                                                    "StandardVerteilSchluessel",
                                                    "SteuerSchluessel",
                                                    "SummePers",
                                                    "SummeSachHaben",
                                                    "SummeSachSoll",
                                                    "SummeSachWert",
                                                    "Texte",
                                                    "TextInhalte",
                                                    "VerteilSchluessel",
                                                    "Wirtschaftsplan",
                                                    "WiPlanPositionen",
                                                    "Voreinstellung",
                                                    "Zahlungen",
                                                    "ZahlungBetraege",
                                                    "Zaehler",
                                                    "ZaehlerStaende"};
    return tables;
}

void AendereMandant(const std::string& alterName, const std::string& neuerName) {
    auto& db = Global();
    static const std::vector<std::string> order = RenameOrder();
    for (const auto& table : order) {
        db.Execute("UPDATE " + table + " SET Mandant = ? WHERE Mandant = ?", {neuerName, alterName});
        Debug::DBErrorDebug(db);
    }
    db.Commit();
}

bool LoescheMandantOhneCommit(platform::db::Connection& db, const std::string& name) {
    bool ok = true;
    for (const auto& table : MandantTabellen()) {
        db.Execute("DELETE FROM " + table + " WHERE Mandant = ?", {name});
        ok = !Debug::DBErrorDebug(db) && ok;
    }
    return ok;
}

void LoescheMandant(const std::string& name) {
    auto& db = Global();
    LoescheMandantOhneCommit(db, name);
    db.Commit();
}

} // namespace MandantVerwalten
