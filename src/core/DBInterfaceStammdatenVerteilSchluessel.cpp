// Allocation-key lines, formula functions and print-layout elements.

#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"

namespace DBInterface {

using detail::DeleteScoped;
using detail::SelectScoped;
using platform::db::RecordSet;

// Statements and plans compute their positions line by line in this order. Lines with the same section
// and text are told apart by the identifier's number, so that the order is the same on every run and
// backend. A line without a section or text sorts as an empty one: the backends disagree where NULL goes.
std::unique_ptr<RecordSet> DBSelVerteilSchluessel() {
    return SelectScoped("VerteilSchluessel", "", {}, "COALESCE(Abschnitt, ''), COALESCE(Textfeld, ''), LENGTH(ID), ID");
}

std::unique_ptr<RecordSet> DBSelVerteilSchluesselID(const std::string& id) {
    return SelectScoped("VerteilSchluessel", "ID = ?", {id}, "ID");
}

void DBDelVerteilSchluessel(const std::string& id) {
    DeleteScoped("VerteilSchluessel", "ID = ?", {id});
}

std::unique_ptr<RecordSet> DBSelVerteilSchluesselBruttoKonto(std::int64_t konto) {
    return SelectScoped("VerteilSchluessel", "BruttoKonto = ?", {konto}, "ID");
}

bool DBAvailVerteilSchluesselBruttoKonto(std::int64_t konto) {
    return DBAvailAbstract(DBSelVerteilSchluesselBruttoKonto(konto));
}

std::unique_ptr<RecordSet> DBSelVerteilSchluesselNettoKonto(std::int64_t konto) {
    return SelectScoped("VerteilSchluessel", "NettoKonto = ?", {konto}, "ID");
}

bool DBAvailVerteilSchluesselNettoKonto(std::int64_t konto) {
    return DBAvailAbstract(DBSelVerteilSchluesselNettoKonto(konto));
}

std::unique_ptr<RecordSet> DBSelVerteilSchluesselNettoStSchl(const std::string& schluessel) {
    return SelectScoped("VerteilSchluessel", "NettoSteuerSchluessel = ?", {schluessel}, "ID");
}

bool DBAvailVerteilSchluesselNettoStSchl(const std::string& schluessel) {
    return DBAvailAbstract(DBSelVerteilSchluesselNettoStSchl(schluessel));
}

std::unique_ptr<RecordSet> DBSelVerteilSchluesselNettoKstSt(std::int64_t kostenstelle) {
    return SelectScoped("VerteilSchluessel", "NettoKostStell = ?", {kostenstelle}, "ID");
}

bool DBAvailVerteilSchluesselNettoKstSt(std::int64_t kostenstelle) {
    return DBAvailAbstract(DBSelVerteilSchluesselNettoKstSt(kostenstelle));
}

std::unique_ptr<RecordSet> DBSelFunktionen() {
    return SelectScoped("Funktionen", "", {}, "Name");
}

std::unique_ptr<RecordSet> DBSelFunktionenName(const std::string& name) {
    return SelectScoped("Funktionen", "Name = ?", {name}, "ID");
}

bool DBAvailFunktionenName(const std::string& name) {
    return DBAvailAbstract(DBSelFunktionenName(name));
}

void DBDelFunktionen(const std::string& name) {
    DeleteScoped("Funktionen", "Name = ?", {name});
}

// The layout store takes the first row; ordered by identifier so that it is the same row every time.
std::unique_ptr<RecordSet> DBSelLayoutArtBsName(const std::string& art, const std::string& name,
                                                std::int64_t betriebssystem) {
    return SelectScoped("Layout", "Art = ? AND Name = ? AND Betriebssystem = ?", {art, name, betriebssystem}, "ID");
}

bool DBAvailLayoutArtBsName(const std::string& art, const std::string& name, std::int64_t betriebssystem) {
    return DBAvailAbstract(DBSelLayoutArtBsName(art, name, betriebssystem));
}

std::unique_ptr<RecordSet> DBSelLayoutID(const std::string& id) {
    return SelectScoped("Layout", "ID = ?", {id}, "ID");
}

} // namespace DBInterface
