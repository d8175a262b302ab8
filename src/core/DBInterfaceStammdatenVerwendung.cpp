// Usage of accounts, tax keys, cost centres, personal accounts and properties, and the exact existence tests
// the saves repeat inside their transaction.

#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"
#include "core/DBInterfaceStammdaten.h"

namespace DBInterface {

using detail::ExistsScoped;

namespace {

// A recurring booking holds a personal or a ledger account in each of its four account columns; only
// the ledger kind refers to the chart of accounts. A row without the flag counts as ledger, as the
// booking run reads it. Every row is asked, not only the first one that carries the number.
std::optional<bool> LedgerColumn(const char* spalte, const char* pers, std::int64_t konto) {
    const std::string where = std::string(spalte) + " = ? AND (" + pers + " IS NULL OR " + pers + " = ?)";
    return ExistsScoped("DauerBuchungen", where, {konto, false});
}

} // namespace

std::optional<bool> DBReferenziertKonto(KontoReferenz referenz, std::int64_t konto) {
    switch (referenz) {
    case KontoReferenz::BuchungenSoll:
        return ExistsScoped("Buchungen", "Soll = ?", {konto});
    case KontoReferenz::BuchungenHaben:
        return ExistsScoped("Buchungen", "Haben = ?", {konto});
    case KontoReferenz::DaBuNettoHaben:
        return LedgerColumn("NettoHaben", "NettoHabenPers", konto);
    case KontoReferenz::DaBuNettoSoll:
        return LedgerColumn("NettoSoll", "NettoSollPers", konto);
    case KontoReferenz::DaBuSteuerHaben:
        return LedgerColumn("SteuerHaben", "SteuerHabenPers", konto);
    case KontoReferenz::DaBuSteuerSoll:
        return LedgerColumn("SteuerSoll", "SteuerSollPers", konto);
    case KontoReferenz::SollStellNettoDebitor:
        return ExistsScoped("SollStellungen", "NettoDebitor = ?", {konto});
    case KontoReferenz::SollStellNettoErloes:
        return ExistsScoped("SollStellungen", "NettoErloes = ?", {konto});
    case KontoReferenz::SollStellSteuerDebitor:
        return ExistsScoped("SollStellungen", "SteuerDebitor = ?", {konto});
    case KontoReferenz::SollStellSteuerErloes:
        return ExistsScoped("SollStellungen", "SteuerErloes = ?", {konto});
    case KontoReferenz::PersKtoSachKto:
        return ExistsScoped("Personenkonten", "SachKonto = ?", {konto});
    case KontoReferenz::SteuerKonto:
        return ExistsScoped("SteuerSchluessel", "Konto = ?", {konto});
    case KontoReferenz::VerteilSchluesselBruttoKonto:
        return ExistsScoped("VerteilSchluessel", "BruttoKonto = ?", {konto});
    case KontoReferenz::VerteilSchluesselNettoKonto:
        return ExistsScoped("VerteilSchluessel", "NettoKonto = ?", {konto});
    case KontoReferenz::AbrechPosKonto:
        return ExistsScoped("AbrechPositionen", "Konto = ?", {konto});
    }
    return std::nullopt;
}

std::optional<bool> DBReferenziertSteuer(SteuerReferenz referenz, const std::string& schluessel) {
    switch (referenz) {
    case SteuerReferenz::KontenSteuer:
        return ExistsScoped("Konten", "Steuervorschlag = ?", {schluessel});
    case SteuerReferenz::DaBuSteuer:
        return ExistsScoped("DauerBuchungen", "Steuerschluessel = ?", {schluessel});
    case SteuerReferenz::SollStellSteuer:
        return ExistsScoped("SollStellungen", "Steuerschluessel = ?", {schluessel});
    case SteuerReferenz::AbrechPosSteuerSchluessel:
        return ExistsScoped("AbrechPositionen", "SteuerSchluessel = ?", {schluessel});
    case SteuerReferenz::VerteilSchluesselNettoStSchl:
        return ExistsScoped("VerteilSchluessel", "NettoSteuerSchluessel = ?", {schluessel});
    }
    return std::nullopt;
}

std::optional<bool> DBReferenziertKostStell(KostStellReferenz referenz, std::int64_t kostenstelle) {
    switch (referenz) {
    case KostStellReferenz::BuchungenHaben:
        return ExistsScoped("Buchungen", "HabenKstSt = ?", {kostenstelle});
    case KostStellReferenz::BuchungenSoll:
        return ExistsScoped("Buchungen", "SollKstSt = ?", {kostenstelle});
    case KostStellReferenz::DaBuNettoHaben:
        return ExistsScoped("DauerBuchungen", "NettoHabenKstSt = ?", {kostenstelle});
    case KostStellReferenz::DaBuNettoSoll:
        return ExistsScoped("DauerBuchungen", "NettoSollKstSt = ?", {kostenstelle});
    case KostStellReferenz::DaBuSteuerHaben:
        return ExistsScoped("DauerBuchungen", "SteuerHabenKstSt = ?", {kostenstelle});
    case KostStellReferenz::DaBuSteuerSoll:
        return ExistsScoped("DauerBuchungen", "SteuerSollKstSt = ?", {kostenstelle});
    case KostStellReferenz::SollStellNettoErloes:
        return ExistsScoped("SollStellungen", "NettoErloesKstSt = ?", {kostenstelle});
    case KostStellReferenz::SollStellSteuerErloes:
        return ExistsScoped("SollStellungen", "SteuerErloesKstSt = ?", {kostenstelle});
    case KostStellReferenz::KontenVorschlag:
        return ExistsScoped("Konten", "KstStVorschlag = ?", {kostenstelle});
    case KostStellReferenz::VerteilSchluesselNetto:
        return ExistsScoped("VerteilSchluessel", "NettoKostStell = ?", {kostenstelle});
    }
    return std::nullopt;
}

namespace {

// The personal kind of a recurring booking's account column: any row with the number and the flag set
// refers to the personal account, whichever row comes first.
std::optional<bool> PersonalColumn(const char* spalte, const char* pers, std::int64_t konto) {
    const std::string where = std::string(spalte) + " = ? AND " + pers + " = ?";
    return ExistsScoped("DauerBuchungen", where, {konto, true});
}

} // namespace

std::optional<bool> DBReferenziertPersKto(PersKtoReferenz referenz, std::int64_t konto, const std::string& id) {
    switch (referenz) {
    case PersKtoReferenz::BuchungenSoll:
        return ExistsScoped("Buchungen", "SollPers = ?", {konto});
    case PersKtoReferenz::BuchungenHaben:
        return ExistsScoped("Buchungen", "HabenPers = ?", {konto});
    case PersKtoReferenz::DaBuNettoHaben:
        return PersonalColumn("NettoHaben", "NettoHabenPers", konto);
    case PersKtoReferenz::DaBuNettoSoll:
        return PersonalColumn("NettoSoll", "NettoSollPers", konto);
    case PersKtoReferenz::DaBuSteuerHaben:
        return PersonalColumn("SteuerHaben", "SteuerHabenPers", konto);
    case PersKtoReferenz::DaBuSteuerSoll:
        return PersonalColumn("SteuerSoll", "SteuerSollPers", konto);
    case PersKtoReferenz::SollStellNettoDebitor:
        return ExistsScoped("SollStellungen", "NettoDebitor = ?", {konto});
    case PersKtoReferenz::SollStellNettoErloes:
        return ExistsScoped("SollStellungen", "NettoErloes = ?", {konto});
    case PersKtoReferenz::SollStellSteuerDebitor:
        return ExistsScoped("SollStellungen", "SteuerDebitor = ?", {konto});
    case PersKtoReferenz::SollStellSteuerErloes:
        return ExistsScoped("SollStellungen", "SteuerErloes = ?", {konto});
    case PersKtoReferenz::NutzerKonto:
        return ExistsScoped("Nutzer", "KontoID = ?", {id});
    case PersKtoReferenz::AbrechnungenPersKto:
        return ExistsScoped("Abrechnungen", "PersKto = ?", {konto});
    }
    return std::nullopt;
}

std::optional<bool> DBExistsPersKto(std::int64_t konto) {
    return ExistsScoped("Personenkonten", "Konto = ?", {konto});
}

std::optional<bool> DBExistsPersKtoID(const std::string& id) {
    return ExistsScoped("Personenkonten", "ID = ?", {id});
}

std::optional<bool> DBExistsKontenKonto(std::int64_t konto) {
    return ExistsScoped("Konten", "Konto = ?", {konto});
}

std::optional<bool> DBExistsSteuerSchluessel(const std::string& schluessel) {
    return ExistsScoped("SteuerSchluessel", "Schluessel = ?", {schluessel});
}

std::optional<bool> DBExistsKostStell(std::int64_t kostenstelle) {
    return ExistsScoped("Kostenstellen", "Kostenstelle = ?", {kostenstelle});
}

std::optional<bool> DBReferenziertObjekt(ObjektReferenz referenz, std::int64_t nummer, const std::string& id) {
    switch (referenz) {
    case ObjektReferenz::Einheiten:
        return ExistsScoped("Einheiten", "ObjektNummer = ?", {nummer});
    case ObjektReferenz::Abrechnungen:
        return ExistsScoped("Abrechnungen", "ObjektNummer = ?", {nummer});
    case ObjektReferenz::Buchungen:
        return ExistsScoped("Buchungen", "LeistObjektID = ?", {id});
    case ObjektReferenz::DauerBuchungen:
        return ExistsScoped("DauerBuchungen", "LeistObjektID = ?", {id});
    case ObjektReferenz::SollStellungen:
        return ExistsScoped("SollStellungen", "LeistObjektID = ?", {id});
    case ObjektReferenz::Wirtschaftsplan:
        return ExistsScoped("Wirtschaftsplan", "ObjektNummer = ?", {nummer});
    }
    return std::nullopt;
}

std::optional<bool> DBExistsObjekteNummer(std::int64_t nummer) {
    return ExistsScoped("Objekte", "Nummer = ?", {nummer});
}

std::optional<bool> DBExistsObjekteID(const std::string& id) {
    return ExistsScoped("Objekte", "ID = ?", {id});
}

std::optional<bool> DBReferenziertEinheit(EinheitReferenz referenz, std::int64_t nummer, const std::string& id) {
    switch (referenz) {
    case EinheitReferenz::Nutzer:
        return ExistsScoped("Nutzer", "EinheitID = ?", {id});
    case EinheitReferenz::Abrechnungen:
        return ExistsScoped("Abrechnungen", "EinheitNummer = ?", {nummer});
    case EinheitReferenz::Buchungen:
        return ExistsScoped("Buchungen", "LeistEinheitID = ?", {id});
    case EinheitReferenz::DauerBuchungen:
        return ExistsScoped("DauerBuchungen", "LeistEinheitID = ?", {id});
    case EinheitReferenz::SollStellungen:
        return ExistsScoped("SollStellungen", "LeistEinheitID = ?", {id});
    }
    return std::nullopt;
}

std::optional<bool> DBExistsEinheitenNummer(std::int64_t nummer) {
    return ExistsScoped("Einheiten", "Nummer = ?", {nummer});
}

std::optional<bool> DBExistsEinheitenID(const std::string& id) {
    return ExistsScoped("Einheiten", "ID = ?", {id});
}

} // namespace DBInterface
