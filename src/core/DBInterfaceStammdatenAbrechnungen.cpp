// Statements, their positions, economic plans and their positions.

#include <stdexcept>
#include <string_view>

#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"
#include "core/DBInterfaceStammdatenIntern.h"

namespace DBInterface {

using detail::DeleteScoped;
using detail::ExistsScoped;
using detail::SelectScoped;
using platform::db::RecordSet;
using stammdaten::DeleteScopedUnchecked;

namespace {

constexpr std::size_t kStatementListColumns = 24;

// The statement list always needs number, status, amounts, period and the identifiers; the rest
// follows the user's column choice. Indices as in the statement list.
std::string ListColumns(const std::vector<bool>& spalten) {
    if (spalten.size() < kStatementListColumns)
        throw std::invalid_argument("DBSelAbrechnungenZeitraum: the column flags must cover all 24 list columns");
    std::string columns = "AbrechStatus, Nummer, Steuer, Brutto";
    const auto add = [&](std::size_t index, const char* names) {
        if (spalten[index])
            columns += std::string(", ") + names;
    };
    add(2, "ObjektNummer");
    add(3, "EinheitNummer");
    add(4, "PersKto");
    add(5, "KdAnrede");
    add(6, "KdName");
    add(7, "KdZusatz");
    add(8, "KdStrasse");
    add(9, "KdPLZ");
    add(10, "KdOrt");
    add(11, "KdLand");
    columns += ", VonMonat, VonJahr, BisMonat, BisJahr";
    add(16, "Erstellt");
    add(17, "VerbuchMonat");
    add(18, "VerbuchJahr");
    add(19, "Mahnung1, Mahnung2, Mahnung3");
    add(23, "Bemerkung");
    return columns + ", AbrechnungsID, BerechnungAktuell";
}

// A statement belongs to a range of years when its own years touch it anywhere; the lists narrow the
// rows to their months themselves.
constexpr std::string_view kZeitraumFilter = "VonJahr <= ? AND BisJahr >= ?";

// Identifiers are decimal texts of one growing counter: by length, then text, is the order in which the
// rows were written, also past a power of ten, on both kinds of database.
constexpr std::string_view kStoredOrder = "LENGTH(ID), ID";

} // namespace

std::unique_ptr<RecordSet> DBSelAbrechnungenAbrechID(const std::string& abrechnungsID) {
    return SelectScoped("Abrechnungen", "AbrechnungsID = ?", {abrechnungsID}, kStoredOrder);
}

void DBDelAbrechnungenAbrechID(const std::string& abrechnungsID) {
    DeleteScoped("Abrechnungen", "AbrechnungsID = ?", {abrechnungsID});
}

// In creation order (identifiers grow), not in number order.
std::unique_ptr<RecordSet> DBSelAbrechnungenJahr(std::int64_t jahr) {
    return SelectScoped("Abrechnungen", "AbrechnungsJahr = ?", {jahr}, kStoredOrder);
}

std::unique_ptr<RecordSet> DBSelAbrechnungenJahrNummer(std::int64_t jahr, std::int64_t nummer) {
    return SelectScoped("Abrechnungen", "AbrechnungsJahr = ? AND Nummer = ?", {jahr, nummer}, "ID");
}

bool DBAvailAbrechnungenJahrNummer(std::int64_t jahr, std::int64_t nummer) {
    return DBAvailAbstract(DBSelAbrechnungenJahrNummer(jahr, nummer));
}

std::optional<bool> DBExistsAbrechnungenJahrNummer(std::int64_t jahr, std::int64_t nummer) {
    return ExistsScoped("Abrechnungen", "AbrechnungsJahr = ? AND Nummer = ?", {jahr, nummer});
}

std::unique_ptr<RecordSet> DBSelAbrechnungenOPID(const std::string& opID) {
    return SelectScoped("Abrechnungen", "OpID = ?", {opID}, "ID");
}

std::unique_ptr<RecordSet> DBSelAbrechnungenObjektNummer(std::int64_t objektNummer) {
    return SelectScoped("Abrechnungen", "ObjektNummer = ?", {objektNummer}, "ID");
}

bool DBAvailAbrechnungenObjektNummer(std::int64_t objektNummer) {
    return DBAvailAbstract(DBSelAbrechnungenObjektNummer(objektNummer));
}

std::unique_ptr<RecordSet> DBSelAbrechnungenEinheitNummer(std::int64_t einheitNummer) {
    return SelectScoped("Abrechnungen", "EinheitNummer = ?", {einheitNummer}, "ID");
}

bool DBAvailAbrechnungenEinheitNummer(std::int64_t einheitNummer) {
    return DBAvailAbstract(DBSelAbrechnungenEinheitNummer(einheitNummer));
}

std::unique_ptr<RecordSet> DBSelAbrechnungenPersKto(std::int64_t persKto) {
    return SelectScoped("Abrechnungen", "PersKto = ?", {persKto}, "ID");
}

bool DBAvailAbrechnungenPersKto(std::int64_t persKto) {
    return DBAvailAbstract(DBSelAbrechnungenPersKto(persKto));
}

std::unique_ptr<RecordSet> DBSelAbrechnungenZeitraum(std::int64_t vonJahr, std::int64_t bisJahr) {
    return SelectScoped("Abrechnungen", kZeitraumFilter, {bisJahr, vonJahr}, "Nummer");
}

std::unique_ptr<RecordSet> DBSelAbrechnungenZeitraum(const std::vector<bool>& spalten, std::int64_t vonJahr,
                                                     std::int64_t bisJahr) {
    // The column names come from the fixed list above, never from the caller.
    return SelectScoped("Abrechnungen", kZeitraumFilter, {bisJahr, vonJahr}, "Nummer", ListColumns(spalten));
}

std::unique_ptr<RecordSet> DBSelAbrechPosAbrechnungsID(const std::string& abrechnungsID) {
    return SelectScoped("AbrechPositionen", "AbrechnungsID = ?", {abrechnungsID}, kStoredOrder);
}

void DBDelAbrechPosAbrechnungsID(const std::string& abrechnungsID) {
    DeleteScopedUnchecked("AbrechPositionen", "AbrechnungsID = ?", abrechnungsID);
}

// The in-use tests only ask whether there are rows, so these leave the order to the database.
std::unique_ptr<RecordSet> DBSelAbrechPosKonto(std::int64_t konto) {
    return SelectScoped("AbrechPositionen", "Konto = ?", {konto});
}

bool DBAvailAbrechPosKonto(std::int64_t konto) {
    return DBAvailAbstract(DBSelAbrechPosKonto(konto));
}

std::unique_ptr<RecordSet> DBSelAbrechPosSteuerSchluessel(const std::string& schluessel) {
    return SelectScoped("AbrechPositionen", "SteuerSchluessel = ?", {schluessel});
}

bool DBAvailAbrechPosSteuerSchluessel(const std::string& schluessel) {
    return DBAvailAbstract(DBSelAbrechPosSteuerSchluessel(schluessel));
}

std::unique_ptr<RecordSet> DBSelWirtschaftsplanWiPlanID(const std::string& wiPlanID) {
    return SelectScoped("Wirtschaftsplan", "WiPlanID = ?", {wiPlanID}, kStoredOrder);
}

void DBDelWirtschaftsplanWiPlanID(const std::string& wiPlanID) {
    DeleteScoped("Wirtschaftsplan", "WiPlanID = ?", {wiPlanID});
}

std::unique_ptr<RecordSet> DBSelWirtschaftsplanZeitraum(std::int64_t vonJahr, std::int64_t bisJahr) {
    return SelectScoped("Wirtschaftsplan", "WiPlanJahr >= ? AND WiPlanJahr <= ?", {vonJahr, bisJahr},
                        "WiPlanJahr, ObjektNummer, EinheitNummer, PersKto");
}

std::unique_ptr<RecordSet> DBSelWiPlanPositionenWiPlanID(const std::string& wiPlanID) {
    return SelectScoped("WiPlanPositionen", "WiPlanID = ?", {wiPlanID}, kStoredOrder);
}

void DBDelWiPlanPositionenWiPlanID(const std::string& wiPlanID) {
    DeleteScopedUnchecked("WiPlanPositionen", "WiPlanID = ?", wiPlanID);
}

} // namespace DBInterface
