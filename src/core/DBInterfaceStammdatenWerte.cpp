// Definitions of constants, text fields, cost kinds, meters and prepayment kinds, and their values per
// property, unit or personal account. The five families are built alike, so their statements are made
// from the fixed table and column names below; every value is bound.

#include <string_view>

#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"

namespace DBInterface {

using detail::DeleteScoped;
using detail::SelectScoped;
using platform::db::RecordSet;

namespace {

std::unique_ptr<RecordSet> AllDefinitions(std::string_view table) {
    return SelectScoped(table, "", {}, "Name");
}

std::unique_ptr<RecordSet> DefinitionByName(std::string_view table, const std::string& name) {
    return SelectScoped(table, "Name = ?", {name}, "ID");
}

std::unique_ptr<RecordSet> DefinitionsOfLevel(std::string_view table, std::int64_t ebene) {
    return SelectScoped(table, "Ebene = ?", {ebene}, "ID");
}

std::unique_ptr<RecordSet> DefinitionByID(std::string_view table, const std::string& id, std::string_view order) {
    return SelectScoped(table, "ID = ?", {id}, order);
}

void DeleteDefinition(std::string_view table, const std::string& name) {
    DeleteScoped(table, "Name = ?", {name});
}

// The values of one definition for one entity; the where clause names the table's reference column.
// An empty order leaves the order to the database.
std::unique_ptr<RecordSet> ValuesOfPair(std::string_view table, std::string_view where, const std::string& definitionID,
                                        const std::string& objektID, std::string_view order) {
    return SelectScoped(table, where, {definitionID, objektID}, order);
}

std::unique_ptr<RecordSet> ValuesOfEntity(std::string_view table, const std::string& objektID) {
    return SelectScoped(table, "ObjektID = ?", {objektID}, "ID");
}

std::unique_ptr<RecordSet> ValueByID(std::string_view table, const std::string& id) {
    return SelectScoped(table, "ID = ?", {id}, "ID");
}

std::unique_ptr<RecordSet> AllValues(std::string_view table, std::string_view order) {
    return SelectScoped(table, "", {}, order);
}

void DeleteValues(std::string_view table, std::string_view where, const std::string& value) {
    DeleteScoped(table, where, {value});
}

} // namespace

// Constants.
std::unique_ptr<RecordSet> DBSelKonstanten() {
    return AllDefinitions("Konstanten");
}
std::unique_ptr<RecordSet> DBSelKonstantenName(const std::string& name) {
    return DefinitionByName("Konstanten", name);
}
bool DBAvailKonstantenName(const std::string& name) {
    return DBAvailAbstract(DBSelKonstantenName(name));
}
std::unique_ptr<RecordSet> DBSelKonstantenEbene(std::int64_t ebene) {
    return DefinitionsOfLevel("Konstanten", ebene);
}
void DBDelKonstanten(const std::string& name) {
    DeleteDefinition("Konstanten", name);
}

// Text fields.
std::unique_ptr<RecordSet> DBSelTexte() {
    return AllDefinitions("Texte");
}
std::unique_ptr<RecordSet> DBSelTexteName(const std::string& name) {
    return DefinitionByName("Texte", name);
}
bool DBAvailTexteName(const std::string& name) {
    return DBAvailAbstract(DBSelTexteName(name));
}
std::unique_ptr<RecordSet> DBSelTexteEbene(std::int64_t ebene) {
    return DefinitionsOfLevel("Texte", ebene);
}
void DBDelTexte(const std::string& name) {
    DeleteDefinition("Texte", name);
}

// Cost kinds.
std::unique_ptr<RecordSet> DBSelKosten() {
    return AllDefinitions("Kosten");
}
std::unique_ptr<RecordSet> DBSelKostenName(const std::string& name) {
    return DefinitionByName("Kosten", name);
}
bool DBAvailKostenName(const std::string& name) {
    return DBAvailAbstract(DBSelKostenName(name));
}
std::unique_ptr<RecordSet> DBSelKostenEbene(std::int64_t ebene) {
    return DefinitionsOfLevel("Kosten", ebene);
}
std::unique_ptr<RecordSet> DBSelKostenID(const std::string& id) {
    return DefinitionByID("Kosten", id, "ID");
}
void DBDelKosten(const std::string& name) {
    DeleteDefinition("Kosten", name);
}

// Meters.
std::unique_ptr<RecordSet> DBSelZaehler() {
    return AllDefinitions("Zaehler");
}
std::unique_ptr<RecordSet> DBSelZaehlerName(const std::string& name) {
    return DefinitionByName("Zaehler", name);
}
bool DBAvailZaehlerName(const std::string& name) {
    return DBAvailAbstract(DBSelZaehlerName(name));
}
std::unique_ptr<RecordSet> DBSelZaehlerEbene(std::int64_t ebene) {
    return DefinitionsOfLevel("Zaehler", ebene);
}
std::unique_ptr<RecordSet> DBSelZaehlerID(const std::string& id) {
    return DefinitionByID("Zaehler", id, "ID");
}
void DBDelZaehler(const std::string& name) {
    DeleteDefinition("Zaehler", name);
}

// Prepayment kinds.
std::unique_ptr<RecordSet> DBSelZahlungen() {
    return AllDefinitions("Zahlungen");
}
std::unique_ptr<RecordSet> DBSelZahlungenName(const std::string& name) {
    return DefinitionByName("Zahlungen", name);
}
bool DBAvailZahlungenName(const std::string& name) {
    return DBAvailAbstract(DBSelZahlungenName(name));
}
std::unique_ptr<RecordSet> DBSelZahlungenEbene(std::int64_t ebene) {
    return DefinitionsOfLevel("Zahlungen", ebene);
}
std::unique_ptr<RecordSet> DBSelZahlungenID(const std::string& id) {
    return DefinitionByID("Zahlungen", id, "Name");
}
void DBDelZahlung(const std::string& name) {
    DeleteDefinition("Zahlungen", name);
}

// Constant values.
std::unique_ptr<RecordSet> DBSelKonstantenWerteIDID(const std::string& konstantenID, const std::string& objektID) {
    return ValuesOfPair("KonstantenWerte", "KonstantenID = ? AND ObjektID = ?", konstantenID, objektID, "ID");
}
bool DBAvailKonstantenWerteIDID(const std::string& konstantenID, const std::string& objektID) {
    return DBAvailAbstract(DBSelKonstantenWerteIDID(konstantenID, objektID));
}
std::unique_ptr<RecordSet> DBSelKonstantenWerteObjektID(const std::string& objektID) {
    return ValuesOfEntity("KonstantenWerte", objektID);
}
void DBDelKonstantenWerteKonstantenID(const std::string& konstantenID) {
    DeleteValues("KonstantenWerte", "KonstantenID = ?", konstantenID);
}
void DBDelKonstantenWerteObjektID(const std::string& objektID) {
    DeleteValues("KonstantenWerte", "ObjektID = ?", objektID);
}

// Text contents.
std::unique_ptr<RecordSet> DBSelTextInhalteIDID(const std::string& textID, const std::string& objektID) {
    return ValuesOfPair("TextInhalte", "TextID = ? AND ObjektID = ?", textID, objektID, "ID");
}
bool DBAvailTextInhalteIDID(const std::string& textID, const std::string& objektID) {
    return DBAvailAbstract(DBSelTextInhalteIDID(textID, objektID));
}
std::unique_ptr<RecordSet> DBSelTextInhalteTextObjektID(const std::string& textID, const std::string& objektID) {
    return ValuesOfPair("TextInhalte", "TextID = ? AND ObjektID = ?", textID, objektID, "");
}
std::unique_ptr<RecordSet> DBSelTextInhalteObjektID(const std::string& objektID) {
    return ValuesOfEntity("TextInhalte", objektID);
}
void DBDelTextInhalteTextID(const std::string& textID) {
    DeleteValues("TextInhalte", "TextID = ?", textID);
}
void DBDelTextInhalteObjektID(const std::string& objektID) {
    DeleteValues("TextInhalte", "ObjektID = ?", objektID);
}

// Cost values, dated by the last day of the period they cover.
std::unique_ptr<RecordSet> DBSelKostenWerteIDID(const std::string& kostenID, const std::string& objektID) {
    return ValuesOfPair("KostenWerte", "KostenID = ? AND ObjektID = ?", kostenID, objektID, "DatumBis");
}
std::unique_ptr<RecordSet> DBSelKostenWerteID(const std::string& id) {
    return ValueByID("KostenWerte", id);
}
std::unique_ptr<RecordSet> DBSelKostenWerte() {
    return AllValues("KostenWerte", "ID");
}
void DBDelKostenWerteKostenID(const std::string& kostenID) {
    DeleteValues("KostenWerte", "KostenID = ?", kostenID);
}
void DBDelKostenWerteObjektID(const std::string& objektID) {
    DeleteValues("KostenWerte", "ObjektID = ?", objektID);
}
void DBDelKostenWerteID(const std::string& id) {
    DeleteValues("KostenWerte", "ID = ?", id);
}

// Meter readings, in reading order: the consumption of a reading is taken from the one before it.
std::unique_ptr<RecordSet> DBSelZaehlerStaendeIDID(const std::string& zaehlerID, const std::string& objektID) {
    return ValuesOfPair("ZaehlerStaende", "ZaehlerID = ? AND ObjektID = ?", zaehlerID, objektID, "Datum");
}
std::unique_ptr<RecordSet> DBSelZaehlerStaendeID(const std::string& id) {
    return ValueByID("ZaehlerStaende", id);
}
std::unique_ptr<RecordSet> DBSelZaehlerStaende() {
    return AllValues("ZaehlerStaende", "Datum");
}
void DBDelZaehlerStaendeZaehlerID(const std::string& zaehlerID) {
    DeleteValues("ZaehlerStaende", "ZaehlerID = ?", zaehlerID);
}
void DBDelZaehlerStaendeObjektID(const std::string& objektID) {
    DeleteValues("ZaehlerStaende", "ObjektID = ?", objektID);
}
void DBDelZaehlerStaendeID(const std::string& id) {
    DeleteValues("ZaehlerStaende", "ID = ?", id);
}

// Prepayment amounts.
std::unique_ptr<RecordSet> DBSelZahlungBetraegeIDID(const std::string& zahlungID, const std::string& objektID) {
    return ValuesOfPair("ZahlungBetraege", "ZahlungID = ? AND ObjektID = ?", zahlungID, objektID, "DatumBis");
}
std::unique_ptr<RecordSet> DBSelZahlungBetraegeID(const std::string& id) {
    return ValueByID("ZahlungBetraege", id);
}
std::unique_ptr<RecordSet> DBSelZahlungBetraege() {
    return AllValues("ZahlungBetraege", "ID");
}
void DBDelZahlungBetraegeZahlungID(const std::string& zahlungID) {
    DeleteValues("ZahlungBetraege", "ZahlungID = ?", zahlungID);
}
void DBDelZahlungBetraegeObjektID(const std::string& objektID) {
    DeleteValues("ZahlungBetraege", "ObjektID = ?", objektID);
}
void DBDelZahlungBetraegeID(const std::string& id) {
    DeleteValues("ZahlungBetraege", "ID = ?", id);
}

// Bulk reads of the allocation engines.
std::unique_ptr<RecordSet> DBSelKonstantenWerteKonstantenID(const std::string& konstantenID) {
    return SelectScoped("KonstantenWerte", "KonstantenID = ?", {konstantenID}, "");
}
std::unique_ptr<RecordSet> DBSelTextInhalteTextID(const std::string& textID) {
    return SelectScoped("TextInhalte", "TextID = ?", {textID}, "");
}
std::unique_ptr<RecordSet> DBSelKostenWerteObjektID(const std::string& objektID) {
    return SelectScoped("KostenWerte", "ObjektID = ?", {objektID}, "");
}
std::unique_ptr<RecordSet> DBSelZahlungBetraegeObjektID(const std::string& objektID) {
    return SelectScoped("ZahlungBetraege", "ObjektID = ?", {objektID}, "");
}
std::unique_ptr<RecordSet> DBSelZaehlerStaendeObjektID(const std::string& objektID) {
    return SelectScoped("ZaehlerStaende", "ObjektID = ?", {objektID}, "");
}

} // namespace DBInterface
