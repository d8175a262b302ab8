// Properties, units and occupancy periods.

#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"

namespace DBInterface {

using detail::DeleteScoped;
using detail::SelectScoped;
using platform::db::RecordSet;

std::unique_ptr<RecordSet> DBSelObjekte() {
    return SelectScoped("Objekte", "", {}, "Nummer");
}

std::unique_ptr<RecordSet> DBSelObjekteNummer(std::int64_t nummer) {
    return SelectScoped("Objekte", "Nummer = ?", {nummer}, "ID");
}

bool DBAvailObjekteNummer(std::int64_t nummer) {
    return DBAvailAbstract(DBSelObjekteNummer(nummer));
}

std::unique_ptr<RecordSet> DBSelObjekteID(const std::string& id) {
    return SelectScoped("Objekte", "ID = ?", {id}, "ID");
}

bool DBAvailObjekteID(const std::string& id) {
    return DBAvailAbstract(DBSelObjekteID(id));
}

void DBDelObjekte(std::int64_t nummer) {
    DeleteScoped("Objekte", "Nummer = ?", {nummer});
}

std::unique_ptr<RecordSet> DBSelEinheiten() {
    return SelectScoped("Einheiten", "", {}, "Nummer");
}

std::unique_ptr<RecordSet> DBSelEinheitenNummer(std::int64_t nummer) {
    return SelectScoped("Einheiten", "Nummer = ?", {nummer}, "ID");
}

bool DBAvailEinheitenNummer(std::int64_t nummer) {
    return DBAvailAbstract(DBSelEinheitenNummer(nummer));
}

std::unique_ptr<RecordSet> DBSelEinheitenObjekt(std::int64_t objektNummer) {
    return SelectScoped("Einheiten", "ObjektNummer = ?", {objektNummer}, "Nummer");
}

bool DBAvailEinheitenObjekt(std::int64_t objektNummer) {
    return DBAvailAbstract(DBSelEinheitenObjekt(objektNummer));
}

std::unique_ptr<RecordSet> DBSelEinheitenNummerObjekt(std::int64_t nummer, std::int64_t objektNummer) {
    return SelectScoped("Einheiten", "Nummer = ? AND ObjektNummer = ?", {nummer, objektNummer}, "ID");
}

bool DBAvailEinheitenNummerObjekt(std::int64_t nummer, std::int64_t objektNummer) {
    return DBAvailAbstract(DBSelEinheitenNummerObjekt(nummer, objektNummer));
}

std::unique_ptr<RecordSet> DBSelEinheitenID(const std::string& id) {
    return SelectScoped("Einheiten", "ID = ?", {id}, "ID");
}

bool DBAvailEinheitenID(const std::string& id) {
    return DBAvailAbstract(DBSelEinheitenID(id));
}

void DBDelEinheiten(std::int64_t nummer) {
    DeleteScoped("Einheiten", "Nummer = ?", {nummer});
}

std::unique_ptr<RecordSet> DBSelNutzer() {
    return SelectScoped("Nutzer", "", {}, "ID");
}

bool DBAvailNutzer() {
    return DBAvailAbstract(DBSelNutzer());
}

std::unique_ptr<RecordSet> DBSelNutzerID(const std::string& id) {
    return SelectScoped("Nutzer", "ID = ?", {id}, "ID");
}

void DBDelNutzerID(const std::string& id) {
    DeleteScoped("Nutzer", "ID = ?", {id});
}

std::unique_ptr<RecordSet> DBSelNutzerEinheitID(const std::string& einheitID) {
    return SelectScoped("Nutzer", "EinheitID = ?", {einheitID}, "ID");
}

bool DBAvailNutzerEinheitID(const std::string& einheitID) {
    return DBAvailAbstract(DBSelNutzerEinheitID(einheitID));
}

std::unique_ptr<RecordSet> DBSelNutzerKontoID(const std::string& kontoID) {
    return SelectScoped("Nutzer", "KontoID = ?", {kontoID}, "ID");
}

bool DBAvailNutzerKontoID(const std::string& kontoID) {
    return DBAvailAbstract(DBSelNutzerKontoID(kontoID));
}

std::unique_ptr<RecordSet> DBSelNutzerIDID(const std::string& einheitID, const std::string& kontoID) {
    return SelectScoped("Nutzer", "EinheitID = ? AND KontoID = ?", {einheitID, kontoID}, "ID");
}

bool DBAvailNutzerIDID(const std::string& einheitID, const std::string& kontoID) {
    return DBAvailAbstract(DBSelNutzerIDID(einheitID, kontoID));
}

} // namespace DBInterface
