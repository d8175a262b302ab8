// Lookups of master data between the numbers and names users see and the identifiers rows refer by.

#include <algorithm>
#include <functional>

#include "core/DBInterface.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "platform/Utf8.h"

namespace Hilfsroutinen {

namespace {

using RecordSetPtr = std::unique_ptr<platform::db::RecordSet>;

// A key that occurs twice names no record: the caller would otherwise get one of them at random.
bool GenauEine(const RecordSetPtr& rs) {
    return rs && rs->RecordCount() == 1;
}

std::string TextOderLeer(const RecordSetPtr& rs, const std::string& spalte) {
    return GenauEine(rs) ? rs->StringValue(spalte) : std::string();
}

void NameText(const RecordSetPtr& rs, std::string& name, std::string& text) {
    name.clear();
    text.clear();
    if (!GenauEine(rs))
        return;
    name = rs->StringValue("Name");
    text = rs->StringValue("Textfeld");
}

} // namespace

std::string GetObjektID(std::int64_t nummer) {
    return TextOderLeer(DBInterface::DBSelObjekteNummer(nummer), "ID");
}

std::string GetEinheitenID(std::int64_t nummer) {
    return TextOderLeer(DBInterface::DBSelEinheitenNummer(nummer), "ID");
}

std::string GetPersKtoID(std::int64_t konto) {
    return TextOderLeer(DBInterface::DBSelPersKtoKonto(konto), "ID");
}

std::string GetKostenID(const std::string& name) {
    return TextOderLeer(DBInterface::DBSelKostenName(name), "ID");
}

std::string GetZaehlerID(const std::string& name) {
    return TextOderLeer(DBInterface::DBSelZaehlerName(name), "ID");
}

std::string GetZahlungenID(const std::string& name) {
    return TextOderLeer(DBInterface::DBSelZahlungenName(name), "ID");
}

std::string GetTextID(const std::string& name) {
    return TextOderLeer(DBInterface::DBSelTexteName(name), "ID");
}

std::string GetObjektNummer(const std::string& id) {
    auto rs = DBInterface::DBSelObjekteID(id);
    return GenauEine(rs) ? StringUtils::Objekt2Text(rs->Int64Value("Nummer")) : std::string();
}

std::string GetEinheitenNummer(const std::string& id) {
    auto rs = DBInterface::DBSelEinheitenID(id);
    return GenauEine(rs) ? StringUtils::Einheit2Text(rs->Int64Value("Nummer")) : std::string();
}

std::int64_t GetPersKtoKonto(const std::string& id) {
    auto rs = DBInterface::DBSelPersKtoID(id);
    return GenauEine(rs) ? rs->Int64Value("Konto") : 100000;
}

std::string GetKostenName(const std::string& id) {
    return TextOderLeer(DBInterface::DBSelKostenID(id), "Name");
}

std::string GetZaehlerName(const std::string& id) {
    return TextOderLeer(DBInterface::DBSelZaehlerID(id), "Name");
}

std::string GetZahlungenName(const std::string& id) {
    return TextOderLeer(DBInterface::DBSelZahlungenID(id), "Name");
}

void GetKostenNameText(const std::string& id, std::string& name, std::string& text) {
    NameText(DBInterface::DBSelKostenID(id), name, text);
}

void GetZaehlerNameText(const std::string& id, std::string& name, std::string& text) {
    NameText(DBInterface::DBSelZaehlerID(id), name, text);
}

void GetZahlungenNameText(const std::string& id, std::string& name, std::string& text) {
    NameText(DBInterface::DBSelZahlungenID(id), name, text);
}

std::int64_t GetSteuersatz(const std::string& schluessel) {
    if (schluessel.empty())
        return 0;
    auto rs = DBInterface::DBSelSteuerSchluessel(schluessel);
    return GenauEine(rs) ? rs->Int64Value("Steuersatz") : 0;
}

std::int64_t GetEbene(const std::string& name) {
    const std::function<RecordSetPtr(const std::string&)> tabellen[] = {
        DBInterface::DBSelKostenName, DBInterface::DBSelZaehlerName, DBInterface::DBSelZahlungenName};
    for (const auto& sel : tabellen) {
        auto rs = sel(name);
        if (GenauEine(rs))
            return rs->Int64Value("Ebene");
    }
    return -1;
}

void GetObjektEinheitKonto(const std::string& id, std::int64_t& objekt, std::int64_t& einheit, std::int64_t& konto) {
    objekt = 1000;
    einheit = 10000;
    konto = 100000;
    if (auto rs = DBInterface::DBSelObjekteID(id); GenauEine(rs))
        objekt = rs->Int64Value("Nummer");
    if (auto rs = DBInterface::DBSelEinheitenID(id); GenauEine(rs))
        einheit = rs->Int64Value("Nummer");
    if (auto rs = DBInterface::DBSelPersKtoID(id); GenauEine(rs))
        konto = rs->Int64Value("Konto");
}

std::int64_t Einheit2Objekt(std::int64_t einheit) {
    auto rs = DBInterface::DBSelEinheitenNummer(einheit);
    if (!rs || rs->AtEnd())
        return 1000;
    return rs->Int64Value("ObjektNummer");
}

std::string GetPersText(const platform::db::RecordSet& rs) {
    const std::string name = rs.StringValue("KdName");
    return name.empty() ? rs.StringValue("Textfeld") : name;
}

std::int64_t GetNaechstAbrechNr() {
    return GetNaechstAbrechNr(GlobaleDaten::BuchungsJahr);
}

std::int64_t GetNaechstAbrechNr(std::int64_t jahr) {
    Debug::SchreibeDebug("GetNaechstAbrechNr");
    auto rs = DBInterface::DBSelAbrechnungenJahr(jahr);
    if (!rs || rs->AtEnd())
        return 1000;
    // Identifiers grow with creation: the statement numbered is the one created last.
    while (static_cast<std::int64_t>(rs->Position()) + 1 < rs->RecordCount())
        rs->MoveNext();
    return rs->Int64Value("Nummer") + 1;
}

bool GetVorjahrAusgeben() {
    return GlobaleDaten::SachAnfangsJahr < GlobaleDaten::BuchungsJahr;
}

bool LeistungInVerteilSchl(const std::string& name) {
    const std::string suche = "@" + name + "@";
    auto rs = DBInterface::DBSelVerteilSchluessel();
    if (!rs)
        return false;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        for (const char* spalte : {"Textfeld", "UmlageGesamt", "UmlageAnteil", "BetragGesamt", "BetragAnteil"})
            if (platform::Utf8::ContainsIgnoreCase(rs->StringValue(spalte), suche))
                return true;
        Environment::Current().yield();
    }
    return false;
}

std::optional<bool> VariableBenutzt(const std::string& name, const std::vector<std::string>& ausserFunktionIDs) {
    const std::string suche = "@" + name + "@";
    auto rs = DBInterface::DBSelVerteilSchluessel();
    if (!rs)
        return std::nullopt;
    for (; !rs->AtEnd(); rs->MoveNext())
        for (const char* spalte : {"Textfeld", "UmlageGesamt", "UmlageAnteil", "BetragGesamt", "BetragAnteil"})
            if (platform::Utf8::ContainsIgnoreCase(rs->StringValue(spalte), suche))
                return true;
    // A function whose formula names the variable would fail in every formula that uses it.
    auto funktionen = DBInterface::DBSelFunktionen();
    if (!funktionen)
        return std::nullopt;
    for (; !funktionen->AtEnd(); funktionen->MoveNext()) {
        const std::string id = funktionen->StringValue("ID");
        if (std::find(ausserFunktionIDs.begin(), ausserFunktionIDs.end(), id) != ausserFunktionIDs.end())
            continue;
        if (platform::Utf8::ContainsIgnoreCase(funktionen->StringValue("Formel"), suche))
            return true;
    }
    return false;
}

bool IsBenutzerVerwaltung() {
    auto rs = DBInterface::DBSelBenutzer();
    // A user table that cannot be read may hold users: the login is asked for rather than skipped, and
    // with no user to be found it refuses the start.
    if (!rs) {
        Debug::SchreibeDebug("The users cannot be read; the login is asked for");
        return true;
    }
    return !rs->AtEnd();
}

} // namespace Hilfsroutinen
