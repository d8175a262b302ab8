// Chart of accounts, tax keys and cost centres.

#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"

namespace DBInterface {

using detail::DeleteScoped;
using detail::SelectScoped;
using platform::db::RecordSet;

std::unique_ptr<RecordSet> DBSelKonten() {
    return SelectScoped("Konten", "", {}, "Konto");
}

// Decides the bookkeeping mode: any account of the client, whatever it holds.
bool DBAvailKonten() {
    return DBAvailAbstract(DBSelKonten());
}

std::unique_ptr<RecordSet> DBSelKontenKonto(std::int64_t konto) {
    return SelectScoped("Konten", "Konto = ?", {konto}, "ID");
}

bool DBAvailKontenKonto(std::int64_t konto) {
    return DBAvailAbstract(DBSelKontenKonto(konto));
}

void DBDelKonten(std::int64_t konto) {
    DeleteScoped("Konten", "Konto = ?", {konto});
}

std::unique_ptr<RecordSet> DBSelKontenSteuer(const std::string& schluessel) {
    return SelectScoped("Konten", "Steuervorschlag = ?", {schluessel}, "ID");
}

bool DBAvailKontenSteuer(const std::string& schluessel) {
    return DBAvailAbstract(DBSelKontenSteuer(schluessel));
}

std::unique_ptr<RecordSet> DBSelKontenKstSt(std::int64_t kostenstelle) {
    return SelectScoped("Konten", "KstStVorschlag = ?", {kostenstelle}, "ID");
}

bool DBAvailKontenKstSt(std::int64_t kostenstelle) {
    return DBAvailAbstract(DBSelKontenKstSt(kostenstelle));
}

std::unique_ptr<RecordSet> DBSelKontenAuswerteArt(std::int64_t auswerteArt) {
    return SelectScoped("Konten", "AuswerteArt = ?", {auswerteArt}, "ID");
}

std::unique_ptr<RecordSet> DBSelKontenArt(std::int64_t kontenArt, std::int64_t auswerteArt) {
    return SelectScoped("Konten", "KontenArt = ? AND AuswerteArt = ?", {kontenArt, auswerteArt}, "Konto");
}

std::unique_ptr<RecordSet> DBSelKontenKtoBereich(std::int64_t vonKonto, std::int64_t bisKonto) {
    return SelectScoped("Konten", "Konto >= ? AND Konto <= ?", {vonKonto, bisKonto}, "Konto");
}

// Key codes are compared with their letter case everywhere, but listed without regard to it.
std::unique_ptr<RecordSet> DBSelSteuer() {
    return SelectScoped("SteuerSchluessel", "", {}, "UPPER(Schluessel)");
}

bool DBAvailSteuer() {
    return DBAvailAbstract(DBSelSteuer());
}

std::unique_ptr<RecordSet> DBSelSteuerSchluessel(const std::string& schluessel) {
    return SelectScoped("SteuerSchluessel", "Schluessel = ?", {schluessel}, "ID");
}

bool DBAvailSteuerSchluessel(const std::string& schluessel) {
    return DBAvailAbstract(DBSelSteuerSchluessel(schluessel));
}

void DBDelSteuern(const std::string& schluessel) {
    DeleteScoped("SteuerSchluessel", "Schluessel = ?", {schluessel});
}

std::unique_ptr<RecordSet> DBSelSteuerKonto(std::int64_t konto) {
    return SelectScoped("SteuerSchluessel", "Konto = ?", {konto}, "ID");
}

bool DBAvailSteuerKonto(std::int64_t konto) {
    return DBAvailAbstract(DBSelSteuerKonto(konto));
}

std::unique_ptr<RecordSet> DBSelSteuersatzArt(std::int64_t steuersatz, std::int64_t steuerArt) {
    return SelectScoped("SteuerSchluessel", "Steuersatz = ? AND SteuerArt = ?", {steuersatz, steuerArt}, "ID");
}

std::unique_ptr<RecordSet> DBSelKostStell() {
    return SelectScoped("Kostenstellen", "", {}, "Kostenstelle");
}

bool DBAvailKostStell() {
    return DBAvailAbstract(DBSelKostStell());
}

std::unique_ptr<RecordSet> DBSelKostStellKostStell(std::int64_t kostenstelle) {
    return SelectScoped("Kostenstellen", "Kostenstelle = ?", {kostenstelle}, "ID");
}

bool DBAvailKostStellKostStell(std::int64_t kostenstelle) {
    return DBAvailAbstract(DBSelKostStellKostStell(kostenstelle));
}

void DBDelKostStell(std::int64_t kostenstelle) {
    DeleteScoped("Kostenstellen", "Kostenstelle = ?", {kostenstelle});
}

std::unique_ptr<RecordSet> DBSelKostStellKostStBereich(std::int64_t von, std::int64_t bis) {
    return SelectScoped("Kostenstellen", "Kostenstelle >= ? AND Kostenstelle <= ?", {von, bis}, "Kostenstelle");
}

} // namespace DBInterface
