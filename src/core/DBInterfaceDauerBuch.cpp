// Queries of the recurring bookings (DauerBuchungen) and the debit positions (SollStellungen).
#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"

namespace DBInterface {

using detail::DeleteScoped;
using detail::Int;
using detail::SelectScoped;
using detail::Text;

namespace {

constexpr std::string_view kDaBu = "DauerBuchungen";
constexpr std::string_view kSollStell = "SollStellungen";

RecordSetPtr DaBuBy(std::string_view condition, platform::db::Value v) {
    return SelectScoped(kDaBu, condition, {std::move(v)}, "ID");
}

RecordSetPtr SollStellBy(std::string_view condition, platform::db::Value v) {
    return SelectScoped(kSollStell, condition, {std::move(v)}, "ID");
}

// The account columns of a recurring booking hold ledger and personal accounts; the flag of the same
// stem on the first row in ID order tells which. A flag without value reads as "ledger account", the
// kind an account column holds unless the dialog marked it personal.
bool FirstRowIsPersonal(const RecordSetPtr& rs, const char* flag, bool& personal) {
    if (!DBAvailAbstract(rs))
        return false;
    rs->MoveFirst();
    personal = rs->BooleanValue(flag);
    return true;
}

bool LedgerTest(const RecordSetPtr& rs, const char* flag) {
    bool personal = false;
    return FirstRowIsPersonal(rs, flag, personal) && !personal;
}

bool PersonalTest(const RecordSetPtr& rs, const char* flag) {
    bool personal = false;
    return FirstRowIsPersonal(rs, flag, personal) && personal;
}

} // namespace

// ---- DauerBuchungen

RecordSetPtr DBSelDaBu() {
    return SelectScoped(kDaBu, {}, {}, "NaechstTermin");
}
RecordSetPtr DBSelDaBuID(const std::string& id) {
    return SelectScoped(kDaBu, "ID = ?", {Text(id)});
}
void DBDelDauerBuch(const std::string& id) {
    DeleteScoped(kDaBu, "ID = ?", {Text(id)});
}

RecordSetPtr DBSelDaBuNettoSoll(std::int64_t konto) {
    return DaBuBy("NettoSoll = ?", Int(konto));
}
RecordSetPtr DBSelDaBuNettoHaben(std::int64_t konto) {
    return DaBuBy("NettoHaben = ?", Int(konto));
}
RecordSetPtr DBSelDaBuSteuerSoll(std::int64_t konto) {
    return DaBuBy("SteuerSoll = ?", Int(konto));
}
RecordSetPtr DBSelDaBuSteuerHaben(std::int64_t konto) {
    return DaBuBy("SteuerHaben = ?", Int(konto));
}

bool DBAvailDaBuNettoSoll(std::int64_t konto) {
    return LedgerTest(DBSelDaBuNettoSoll(konto), "NettoSollPers");
}
bool DBAvailDaBuNettoHaben(std::int64_t konto) {
    return LedgerTest(DBSelDaBuNettoHaben(konto), "NettoHabenPers");
}
bool DBAvailDaBuSteuerSoll(std::int64_t konto) {
    return LedgerTest(DBSelDaBuSteuerSoll(konto), "SteuerSollPers");
}
bool DBAvailDaBuSteuerHaben(std::int64_t konto) {
    return LedgerTest(DBSelDaBuSteuerHaben(konto), "SteuerHabenPers");
}
bool DBAvailDaBuNettoSollPers(std::int64_t konto) {
    return PersonalTest(DBSelDaBuNettoSoll(konto), "NettoSollPers");
}
bool DBAvailDaBuNettoHabenPers(std::int64_t konto) {
    return PersonalTest(DBSelDaBuNettoHaben(konto), "NettoHabenPers");
}
bool DBAvailDaBuSteuerSollPers(std::int64_t konto) {
    return PersonalTest(DBSelDaBuSteuerSoll(konto), "SteuerSollPers");
}
bool DBAvailDaBuSteuerHabenPers(std::int64_t konto) {
    return PersonalTest(DBSelDaBuSteuerHaben(konto), "SteuerHabenPers");
}

RecordSetPtr DBSelDaBuNettoSollKstSt(std::int64_t kostSt) {
    return DaBuBy("NettoSollKstSt = ?", Int(kostSt));
}
RecordSetPtr DBSelDaBuNettoHabenKstSt(std::int64_t kostSt) {
    return DaBuBy("NettoHabenKstSt = ?", Int(kostSt));
}
RecordSetPtr DBSelDaBuSteuerSollKstSt(std::int64_t kostSt) {
    return DaBuBy("SteuerSollKstSt = ?", Int(kostSt));
}
RecordSetPtr DBSelDaBuSteuerHabenKstSt(std::int64_t kostSt) {
    return DaBuBy("SteuerHabenKstSt = ?", Int(kostSt));
}
bool DBAvailDaBuNettoSollKstSt(std::int64_t kostSt) {
    return DBAvailAbstract(DBSelDaBuNettoSollKstSt(kostSt));
}
bool DBAvailDaBuNettoHabenKstSt(std::int64_t kostSt) {
    return DBAvailAbstract(DBSelDaBuNettoHabenKstSt(kostSt));
}
bool DBAvailDaBuSteuerSollKstSt(std::int64_t kostSt) {
    return DBAvailAbstract(DBSelDaBuSteuerSollKstSt(kostSt));
}
bool DBAvailDaBuSteuerHabenKstSt(std::int64_t kostSt) {
    return DBAvailAbstract(DBSelDaBuSteuerHabenKstSt(kostSt));
}

RecordSetPtr DBSelDaBuSteuer(const std::string& steuerSchluessel) {
    return DaBuBy("SteuerSchluessel = ?", Text(steuerSchluessel));
}
bool DBAvailDaBuSteuer(const std::string& steuerSchluessel) {
    return DBAvailAbstract(DBSelDaBuSteuer(steuerSchluessel));
}
RecordSetPtr DBSelDaBuObjektID(const std::string& objektID) {
    return DaBuBy("LeistObjektID = ?", Text(objektID));
}
bool DBAvailDaBuObjektID(const std::string& objektID) {
    return DBAvailAbstract(DBSelDaBuObjektID(objektID));
}
RecordSetPtr DBSelDaBuEinheitID(const std::string& einheitID) {
    return DaBuBy("LeistEinheitID = ?", Text(einheitID));
}
bool DBAvailDaBuEinheitID(const std::string& einheitID) {
    return DBAvailAbstract(DBSelDaBuEinheitID(einheitID));
}
RecordSetPtr DBSelDaBuLeistung(const std::string& leistung) {
    return DaBuBy("Leistung = ?", Text(leistung));
}
bool DBAvailDaBuLeistung(const std::string& leistung) {
    return DBAvailAbstract(DBSelDaBuLeistung(leistung));
}

// ---- SollStellungen

RecordSetPtr DBSelSollStell() {
    return SelectScoped(kSollStell, {}, {}, "NaechstTermin");
}
RecordSetPtr DBSelSollStellID(const std::string& id) {
    return SelectScoped(kSollStell, "ID = ?", {Text(id)});
}
void DBDelSollStell(const std::string& id) {
    DeleteScoped(kSollStell, "ID = ?", {Text(id)});
}

RecordSetPtr DBSelSollStellNettoErloes(std::int64_t konto) {
    return SollStellBy("NettoErloes = ?", Int(konto));
}
RecordSetPtr DBSelSollStellSteuerErloes(std::int64_t konto) {
    return SollStellBy("SteuerErloes = ?", Int(konto));
}
RecordSetPtr DBSelSollStellNettoDebitor(std::int64_t konto) {
    return SollStellBy("NettoDebitor = ?", Int(konto));
}
RecordSetPtr DBSelSollStellSteuerDebitor(std::int64_t konto) {
    return SollStellBy("SteuerDebitor = ?", Int(konto));
}
bool DBAvailSollStellNettoErloes(std::int64_t konto) {
    return DBAvailAbstract(DBSelSollStellNettoErloes(konto));
}
bool DBAvailSollStellSteuerErloes(std::int64_t konto) {
    return DBAvailAbstract(DBSelSollStellSteuerErloes(konto));
}
bool DBAvailSollStellNettoDebitor(std::int64_t konto) {
    return DBAvailAbstract(DBSelSollStellNettoDebitor(konto));
}
bool DBAvailSollStellSteuerDebitor(std::int64_t konto) {
    return DBAvailAbstract(DBSelSollStellSteuerDebitor(konto));
}

RecordSetPtr DBSelSollStellNettoErloesKstSt(std::int64_t kostSt) {
    return SollStellBy("NettoErloesKstSt = ?", Int(kostSt));
}
RecordSetPtr DBSelSollStellSteuerErloesKstSt(std::int64_t kostSt) {
    return SollStellBy("SteuerErloesKstSt = ?", Int(kostSt));
}
bool DBAvailSollStellNettoErloesKstSt(std::int64_t kostSt) {
    return DBAvailAbstract(DBSelSollStellNettoErloesKstSt(kostSt));
}
bool DBAvailSollStellSteuerErloesKstSt(std::int64_t kostSt) {
    return DBAvailAbstract(DBSelSollStellSteuerErloesKstSt(kostSt));
}

RecordSetPtr DBSelSollStellSteuer(const std::string& steuerSchluessel) {
    return SollStellBy("SteuerSchluessel = ?", Text(steuerSchluessel));
}
bool DBAvailSollStellSteuer(const std::string& steuerSchluessel) {
    return DBAvailAbstract(DBSelSollStellSteuer(steuerSchluessel));
}
RecordSetPtr DBSelSollStellObjektID(const std::string& objektID) {
    return SollStellBy("LeistObjektID = ?", Text(objektID));
}
bool DBAvailSollStellObjektID(const std::string& objektID) {
    return DBAvailAbstract(DBSelSollStellObjektID(objektID));
}
RecordSetPtr DBSelSollStellEinheitID(const std::string& einheitID) {
    return SollStellBy("LeistEinheitID = ?", Text(einheitID));
}
bool DBAvailSollStellEinheitID(const std::string& einheitID) {
    return DBAvailAbstract(DBSelSollStellEinheitID(einheitID));
}
RecordSetPtr DBSelSollStellLeistung(const std::string& leistung) {
    return SollStellBy("Leistung = ?", Text(leistung));
}
bool DBAvailSollStellLeistung(const std::string& leistung) {
    return DBAvailAbstract(DBSelSollStellLeistung(leistung));
}

} // namespace DBInterface
