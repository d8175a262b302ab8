// Personal accounts of owners, tenants, debtors and creditors.

#include <array>
#include <stdexcept>
#include <string_view>

#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"
#include "core/GlobaleDaten.h"
#include "core/NilObjectException.h"
#include "core/Voreinstellungen.h"

namespace DBInterface {

using detail::DeleteScoped;
using detail::SelectScoped;
using platform::db::RecordSet;

namespace {

// The columns of the personal-account list, indexed like its column flags; index 0 is always fetched.
constexpr std::array<std::string_view, 28> kListColumns = {
    "Konto",       "Kundenart", "AbrechnungArt", "SachKonto",   "Textfeld",     "KdAnrede",     "KdName",
    "KdZusatz",    "KdStrasse", "KdPLZ",         "KdOrt",       "KdLand",       "KdTelefon",    "KdMobil",
    "KdFax",       "KdMail",    "KdWeb",         "OnlineKonto", "KontoName",    "KontoInhaber", "KontoBLZ",
    "KontoNummer", "MandatsID", "MandatsDatum",  "MandatsArt",  "MahnungTage1", "MahnungTage2", "MahnungTage3"};

// Customer kind and ledger account mean nothing to a client that keeps no books here.
bool NeedsBookkeeping(std::size_t index) {
    return index == 1 || index == 3;
}

bool Bookkeeping() {
    if (!GlobaleDaten::VorEin)
        throw NilObjectException("The personal-account list was asked for before the preferences exist.");
    return GlobaleDaten::VorEin->GetBuchhaltung();
}

std::string ListColumns(const std::vector<bool>& spalten) {
    if (spalten.size() < kListColumns.size())
        throw std::invalid_argument("DBSelPersKto: the column flags must cover all 28 list columns");
    std::string columns(kListColumns[0]);
    for (std::size_t i = 1; i < kListColumns.size(); ++i) {
        if (!spalten[i] || (NeedsBookkeeping(i) && !Bookkeeping()))
            continue;
        columns += ", ";
        columns += kListColumns[i];
    }
    return columns + ", ID";
}

} // namespace

std::unique_ptr<RecordSet> DBSelPersKto() {
    return SelectScoped("Personenkonten", "", {}, "Konto");
}

std::unique_ptr<RecordSet> DBSelPersKto(const std::vector<bool>& spalten) {
    // The column names come from the fixed list above, never from the caller.
    return SelectScoped("Personenkonten", "", {}, "ID", ListColumns(spalten));
}

std::unique_ptr<RecordSet> DBSelPersKtoKonto(std::int64_t konto) {
    return SelectScoped("Personenkonten", "Konto = ?", {konto}, "ID");
}

bool DBAvailPersKtoKonto(std::int64_t konto) {
    return DBAvailAbstract(DBSelPersKtoKonto(konto));
}

void DBDelPersKto(std::int64_t konto) {
    DeleteScoped("Personenkonten", "Konto = ?", {konto});
}

std::unique_ptr<RecordSet> DBSelPersKtoID(const std::string& id) {
    return SelectScoped("Personenkonten", "ID = ?", {id}, "ID");
}

bool DBAvailPersKtoID(const std::string& id) {
    return DBAvailAbstract(DBSelPersKtoID(id));
}

std::unique_ptr<RecordSet> DBSelPersKtoSachKto(std::int64_t sachKonto) {
    return SelectScoped("Personenkonten", "SachKonto = ?", {sachKonto}, "ID");
}

bool DBAvailPersKtoSachKto(std::int64_t sachKonto) {
    return DBAvailAbstract(DBSelPersKtoSachKto(sachKonto));
}

std::unique_ptr<RecordSet> DBSelPersKtoKtoBereich(std::int64_t vonKonto, std::int64_t bisKonto) {
    return SelectScoped("Personenkonten", "Konto >= ? AND Konto <= ?", {vonKonto, bisKonto}, "Konto");
}

std::unique_ptr<RecordSet> DBSelPersKtoKtoText() {
    return SelectScoped("Personenkonten", "", {}, "Konto", "Konto, Textfeld, KdName, ID");
}

std::unique_ptr<RecordSet> DBSelPersKtoAbrechnungArt(std::int64_t abrechnungArt) {
    return SelectScoped("Personenkonten", "AbrechnungArt = ?", {abrechnungArt}, "Konto", "AbrechnungArt");
}

bool DBAvailPersKtoAbrechnungArt(std::int64_t abrechnungArt) {
    return DBAvailAbstract(DBSelPersKtoAbrechnungArt(abrechnungArt));
}

// Ordered by account number so that the similar-address warning names accounts in a stable order.
std::unique_ptr<RecordSet> DBSelPersKtoAdressInfo() {
    return SelectScoped("Personenkonten", "", {}, "Konto", "KdName, KdZusatz, KdStrasse, KdPLZ, KdOrt, KdLand");
}

std::unique_ptr<RecordSet> DBSelPersKtoAdressInfoPLZ(const std::string& plz) {
    // The database compares first, so that only the few rows at the postcode travel.
    return SelectScoped("Personenkonten", "UPPER(COALESCE(KdPLZ, '')) = UPPER(?)", {plz}, "Konto",
                        "KdName, KdZusatz, KdStrasse, KdPLZ, KdOrt, KdLand");
}

} // namespace DBInterface
