// Queries of the journal (Buchungen).
#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"
#include "core/GlobaleDaten.h"

namespace DBInterface {

using detail::DeleteScoped;
using detail::Int;
using detail::SelectScoped;
using detail::Text;

namespace {

constexpr std::string_view kTable = "Buchungen";
constexpr std::string_view kMonthRange = "BuchungsMonat >= ? AND BuchungsMonat <= ? AND BuchungsJahr = ?";
// The same period beside a more selective condition (account with cost centre, voucher number). SQLite
// keeps no statistics of our tables, and its default guesses would read every booking of the period
// through (Mandant, BuchungsJahr, BuchungsMonat); the unary plus keeps the year out of the index choice,
// so the index that begins with the selective columns is taken. The result is the same.
constexpr std::string_view kMonthRangeBeside = "BuchungsMonat >= ? AND BuchungsMonat <= ? AND +BuchungsJahr = ?";

RecordSetPtr ByColumn(std::string_view condition, platform::db::Value v, std::string_view order = "ID") {
    return SelectScoped(kTable, condition, {std::move(v)}, order);
}

} // namespace

RecordSetPtr DBSelBuchungenID(const std::string& id) {
    return ByColumn("ID = ?", Text(id), {});
}

void DBDelBuchung(const std::string& id) {
    DeleteScoped(kTable, "ID = ?", {Text(id)});
}

RecordSetPtr DBSelBuchungenBelegnummer(const std::string& belegNummer) {
    return ByColumn("BelegNummer = ?", Text(belegNummer), {});
}

RecordSetPtr DBSelBuchungen() {
    return SelectScoped(kTable, {}, {}, "BuchungsJahr, BuchungsMonat");
}

RecordSetPtr DBSelBuchungenZeitraum(std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr) {
    return SelectScoped(kTable, kMonthRange, {Int(vonMonat), Int(bisMonat), Int(jahr)}, "ID");
}

RecordSetPtr DBSelBuchungenZeitraum(std::int64_t vonJahr, std::int64_t bisJahr) {
    return SelectScoped(kTable, "BuchungsJahr >= ? AND BuchungsJahr <= ?", {Int(vonJahr), Int(bisJahr)},
                        "BuchungsJahr, ID");
}

RecordSetPtr DBSelJournal(std::int64_t jahrVon, std::int64_t monatVon, std::int64_t jahrBis, std::int64_t monatBis) {
    // The months are chosen here, not by the reader: a month of a large year reads only its own rows.
    // Identifiers are ordered as numbers, so the order holds when they gain a digit.
    return SelectScoped(kTable,
                        "BuchungsJahr >= ? AND BuchungsJahr <= ? AND (BuchungsJahr > ? OR BuchungsMonat >= ?)"
                        " AND (BuchungsJahr < ? OR BuchungsMonat <= ?)",
                        {Int(jahrVon), Int(jahrBis), Int(jahrVon), Int(monatVon), Int(jahrBis), Int(monatBis)},
                        "BuchungsJahr, LENGTH(ID), ID");
}

bool DBSetzeAnhang(const std::string& id, const std::string& pfadAbs, const std::string& pfadShell) {
    return detail::Db().Execute("UPDATE Buchungen SET AnhangPfadAbs = ?, AnhangPfadShell = ? WHERE Mandant = ? AND ID = ?",
                                {Text(pfadAbs), Text(pfadShell), Text(GlobaleDaten::Mandant), Text(id)});
}

RecordSetPtr DBSelBuchungenZeitraumNeu(std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr) {
    // A flag without value is not "false" and so stays out, as an exported booking does.
    return SelectScoped(kTable, std::string(kMonthRange) + " AND DatevExportiert = ?",
                        {Int(vonMonat), Int(bisMonat), Int(jahr), platform::db::Value(false)}, "ID");
}

RecordSetPtr DBSelBuchungenNummerZeitraum(const std::string& belegNummer, std::int64_t vonMonat, std::int64_t bisMonat,
                                          std::int64_t jahr) {
    return SelectScoped(kTable, "BelegNummer = ? AND " + std::string(kMonthRangeBeside),
                        {Text(belegNummer), Int(vonMonat), Int(bisMonat), Int(jahr)}, "ID");
}

RecordSetPtr DBSelBuchungenZeitraumKonto(std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr,
                                         std::int64_t konto) {
    // No index holds both sides, and "(Soll = ? OR Haben = ?)" beside the period read every booking of the
    // year. The identifiers are gathered through the index of each side, and the rows read by them in the
    // order of (Mandant, ID). The period and the sides are asked again of those rows, unindexed, so that the
    // rows stay exactly those of the plain condition even were an identifier ever held by two rows.
    const std::string side = " = ? AND " + std::string(kMonthRangeBeside);
    const std::string where = "+BuchungsMonat >= ? AND +BuchungsMonat <= ? AND +BuchungsJahr = ?"
                              " AND (+Soll = ? OR +Haben = ?)"
                              " AND ID IN (SELECT ID FROM Buchungen WHERE Mandant = ? AND Soll" +
                              side + " UNION SELECT ID FROM Buchungen WHERE Mandant = ? AND Haben" + side + ")";
    const auto client = Text(GlobaleDaten::Mandant);
    return SelectScoped(kTable, where,
                        {Int(vonMonat), Int(bisMonat), Int(jahr), Int(konto), Int(konto), client, Int(konto),
                         Int(vonMonat), Int(bisMonat), Int(jahr), client, Int(konto), Int(vonMonat), Int(bisMonat),
                         Int(jahr)},
                        "ID");
}

RecordSetPtr DBSelBuchungenSoll(std::int64_t konto) {
    return ByColumn("Soll = ?", Int(konto));
}
bool DBAvailBuchungenSoll(std::int64_t konto) {
    return DBAvailAbstract(DBSelBuchungenSoll(konto));
}
RecordSetPtr DBSelBuchungenHaben(std::int64_t konto) {
    return ByColumn("Haben = ?", Int(konto));
}
bool DBAvailBuchungenHaben(std::int64_t konto) {
    return DBAvailAbstract(DBSelBuchungenHaben(konto));
}
RecordSetPtr DBSelBuchungenSollPers(std::int64_t persKonto) {
    return ByColumn("SollPers = ?", Int(persKonto));
}
bool DBAvailBuchungenSollPers(std::int64_t persKonto) {
    return DBAvailAbstract(DBSelBuchungenSollPers(persKonto));
}
RecordSetPtr DBSelBuchungenHabenPers(std::int64_t persKonto) {
    return ByColumn("HabenPers = ?", Int(persKonto));
}
bool DBAvailBuchungenHabenPers(std::int64_t persKonto) {
    return DBAvailAbstract(DBSelBuchungenHabenPers(persKonto));
}
RecordSetPtr DBSelBuchungenSollKstSt(std::int64_t kostSt) {
    return ByColumn("SollKstSt = ?", Int(kostSt));
}
bool DBAvailBuchungenSollKstSt(std::int64_t kostSt) {
    return DBAvailAbstract(DBSelBuchungenSollKstSt(kostSt));
}
RecordSetPtr DBSelBuchungenHabenKstSt(std::int64_t kostSt) {
    return ByColumn("HabenKstSt = ?", Int(kostSt));
}
bool DBAvailBuchungenHabenKstSt(std::int64_t kostSt) {
    return DBAvailAbstract(DBSelBuchungenHabenKstSt(kostSt));
}

RecordSetPtr DBSelBuchungenSollZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat,
                                        std::int64_t bisMonat, std::int64_t jahr) {
    return SelectScoped(kTable, "Soll = ? AND SollKstSt = ? AND " + std::string(kMonthRangeBeside),
                        {Int(konto), Int(kostSt), Int(vonMonat), Int(bisMonat), Int(jahr)}, "ID");
}

bool DBAvailBuchungenSollZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                                  std::int64_t jahr) {
    return DBAvailAbstract(DBSelBuchungenSollZeitraum(konto, kostSt, vonMonat, bisMonat, jahr));
}

RecordSetPtr DBSelBuchungenHabenZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat,
                                         std::int64_t bisMonat, std::int64_t jahr) {
    return SelectScoped(kTable, "Haben = ? AND HabenKstSt = ? AND " + std::string(kMonthRangeBeside),
                        {Int(konto), Int(kostSt), Int(vonMonat), Int(bisMonat), Int(jahr)}, "ID");
}

bool DBAvailBuchungenHabenZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat,
                                   std::int64_t bisMonat, std::int64_t jahr) {
    return DBAvailAbstract(DBSelBuchungenHabenZeitraum(konto, kostSt, vonMonat, bisMonat, jahr));
}

bool DBAvailBuchungenZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                              std::int64_t jahr) {
    return DBAvailBuchungenSollZeitraum(konto, kostSt, vonMonat, bisMonat, jahr) ||
           DBAvailBuchungenHabenZeitraum(konto, kostSt, vonMonat, bisMonat, jahr);
}

RecordSetPtr DBSelBuchungenLeistEinheitID(const std::string& einheitID) {
    return ByColumn("LeistEinheitID = ?", Text(einheitID), {});
}
bool DBAvailBuchungenLeistEinheitID(const std::string& einheitID) {
    return DBAvailAbstract(DBSelBuchungenLeistEinheitID(einheitID));
}
RecordSetPtr DBSelBuchungenLeistung(const std::string& leistung) {
    return ByColumn("Leistung = ?", Text(leistung), {});
}
bool DBAvailBuchungenLeistung(const std::string& leistung) {
    return DBAvailAbstract(DBSelBuchungenLeistung(leistung));
}

} // namespace DBInterface
