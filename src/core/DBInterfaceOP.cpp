// Queries of the open items, the yearly balances and the stored period sums.
#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"

namespace DBInterface {

using detail::DeleteScoped;
using detail::Int;
using detail::SelectScoped;
using detail::Text;

namespace {

constexpr std::string_view kMonthRange = "BuchungsMonat >= ? AND BuchungsMonat <= ? AND BuchungsJahr = ?";
// The columns in the order of the schema's look-up index of the sum tables.
constexpr std::string_view kSachPeriod = "VonMonat = ? AND BisMonat = ? AND Jahr = ? AND Konto = ? AND KostSt = ?";
constexpr std::string_view kPersPeriod = "VonMonat = ? AND BisMonat = ? AND Jahr = ? AND Konto = ?";

RecordSetPtr SachSum(std::string_view table, std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat,
                     std::int64_t bisMonat, std::int64_t jahr) {
    return SelectScoped(table, kSachPeriod, {Int(vonMonat), Int(bisMonat), Int(jahr), Int(konto), Int(kostSt)}, "ID");
}

} // namespace

// ---- OP

RecordSetPtr DBSelOP() {
    return SelectScoped("OP", {}, {}, "BuchungsJahr, BuchungsMonat");
}

RecordSetPtr DBSelOPID(const std::string& id) {
    return SelectScoped("OP", "ID = ?", {Text(id)});
}

void DBDelOP(const std::string& id) {
    DeleteScoped("OP", "ID = ?", {Text(id)});
}

RecordSetPtr DBSelOPKdNr(std::int64_t kundenNr) {
    return SelectScoped("OP", "KundenNr = ?", {Int(kundenNr)}, "ID");
}

RecordSetPtr DBSelOPZeitraum(std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr) {
    return SelectScoped("OP", kMonthRange, {Int(vonMonat), Int(bisMonat), Int(jahr)}, "ID");
}

RecordSetPtr DBSelOPZeitraumKdNr(std::int64_t kundenNr, std::int64_t vonMonat, std::int64_t bisMonat,
                                 std::int64_t jahr) {
    // The months stay out of SQLite's index choice (see the journal's period beside a selective
    // condition): the items of one personal account are few, those of a period many.
    return SelectScoped("OP", "+BuchungsMonat >= ? AND +BuchungsMonat <= ? AND BuchungsJahr = ? AND KundenNr = ?",
                        {Int(vonMonat), Int(bisMonat), Int(jahr), Int(kundenNr)}, "ID");
}

RecordSetPtr DBSelOPKdNrZeitraum(std::int64_t kundenNr, std::int64_t jahr) {
    return SelectScoped("OP", "KundenNr = ? AND AusgleichsNr = ? AND BuchungsJahr <= ?",
                        {Int(kundenNr), Int(0), Int(jahr)});
}

// ---- Balances

RecordSetPtr DBSelBestandSach(std::int64_t konto, std::int64_t jahr) {
    return SelectScoped("BestandSach", "Konto = ? AND Jahr = ?", {Int(konto), Int(jahr)}, "ID");
}
bool DBAvailBestandSach(std::int64_t konto, std::int64_t jahr) {
    return DBAvailAbstract(DBSelBestandSach(konto, jahr));
}
void DBDelBestandSach() {
    DeleteScoped("BestandSach", {}, {});
}

RecordSetPtr DBSelBestandPers(std::int64_t persKonto, std::int64_t jahr) {
    return SelectScoped("BestandPers", "Konto = ? AND Jahr = ?", {Int(persKonto), Int(jahr)}, "ID");
}
bool DBAvailBestandPers(std::int64_t persKonto, std::int64_t jahr) {
    return DBAvailAbstract(DBSelBestandPers(persKonto, jahr));
}
void DBDelBestandPers() {
    DeleteScoped("BestandPers", {}, {});
}

// ---- Period sums

RecordSetPtr DBSelSummeSollZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat,
                                    std::int64_t bisMonat, std::int64_t jahr) {
    return SachSum("SummeSachSoll", konto, kostSt, vonMonat, bisMonat, jahr);
}
RecordSetPtr DBSelSummeHabenZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat,
                                     std::int64_t bisMonat, std::int64_t jahr) {
    return SachSum("SummeSachHaben", konto, kostSt, vonMonat, bisMonat, jahr);
}
RecordSetPtr DBSelSummeSachZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat,
                                    std::int64_t bisMonat, std::int64_t jahr) {
    return SachSum("SummeSachWert", konto, kostSt, vonMonat, bisMonat, jahr);
}

void DBDelSummeSachSollKonto(std::int64_t konto) {
    DeleteScoped("SummeSachSoll", "Konto = ?", {Int(konto)});
}
void DBDelSummeSachHabenKonto(std::int64_t konto) {
    DeleteScoped("SummeSachHaben", "Konto = ?", {Int(konto)});
}
void DBDelSummeSachKonto(std::int64_t konto) {
    DeleteScoped("SummeSachWert", "Konto = ?", {Int(konto)});
}
void DBDelSummeSachSoll() {
    DeleteScoped("SummeSachSoll", {}, {});
}
void DBDelSummeSachHaben() {
    DeleteScoped("SummeSachHaben", {}, {});
}
void DBDelSummeSach() {
    DeleteScoped("SummeSachWert", {}, {});
}

RecordSetPtr DBSelSummePersZeitraum(std::int64_t persKonto, std::int64_t vonMonat, std::int64_t bisMonat,
                                    std::int64_t jahr) {
    return SelectScoped("SummePers", kPersPeriod, {Int(vonMonat), Int(bisMonat), Int(jahr), Int(persKonto)}, "ID");
}
void DBDelSummePersKonto(std::int64_t persKonto) {
    DeleteScoped("SummePers", "Konto = ?", {Int(persKonto)});
}
void DBDelSummePers() {
    DeleteScoped("SummePers", {}, {});
}

} // namespace DBInterface
