#include "ledger/StammdatenSuche.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"

namespace StammdatenSuche {

namespace {

bool NurZiffern(const std::string& text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::optional<std::string> ErsterText(std::unique_ptr<platform::db::RecordSet> rs) {
    if (!rs || rs->AtEnd())
        return std::nullopt;
    return rs->StringValue("Textfeld");
}

// The customer kind of a debtor: the kind the booking window's personal-account menus list.
constexpr std::int64_t kDebitor = 2;

} // namespace

std::optional<std::string> SteuerText(const std::string& schluessel) {
    if (schluessel.empty())
        return std::nullopt;
    return ErsterText(DBInterface::DBSelSteuerSchluessel(schluessel));
}

std::optional<std::string> KostStellText(const std::string& feld) {
    // Nine digits at most, as the field takes; a longer text could not be a number of the client.
    if (!NurZiffern(feld) || feld.size() > 9)
        return std::nullopt;
    const std::int64_t nummer = StringUtils::Text2KostStell(feld);
    if (StringUtils::KostStell2Text(nummer) != feld)
        return std::nullopt;
    return ErsterText(DBInterface::DBSelKostStellKostStell(nummer));
}

std::optional<std::string> KontoText(const std::string& feld) {
    if (!IstKontoNummer(feld))
        return std::nullopt;
    return ErsterText(DBInterface::DBSelKontenKonto(std::stoll(feld)));
}

std::optional<std::string> DebitorText(const std::string& feld) {
    if (feld.size() != 5 || !NurZiffern(feld))
        return std::nullopt;
    auto rs = DBInterface::DBSelPersKtoKonto(std::stoll(feld));
    for (; rs && !rs->AtEnd(); rs->MoveNext())
        if (rs->Int64Value("KundenArt") == kDebitor)
            return Hilfsroutinen::GetPersText(*rs);
    return std::nullopt;
}

std::optional<std::string> ObjektText(const std::string& feld) {
    if (feld.size() != 3 || !NurZiffern(feld))
        return std::nullopt;
    return ErsterText(DBInterface::DBSelObjekteNummer(std::stoll(feld)));
}

std::optional<std::string> EinheitText(const std::string& feld, std::optional<std::int64_t> objektNummer) {
    if (feld.size() != 4 || !NurZiffern(feld))
        return std::nullopt;
    const std::int64_t nummer = std::stoll(feld);
    return ErsterText(objektNummer ? DBInterface::DBSelEinheitenNummerObjekt(nummer, *objektNummer)
                                   : DBInterface::DBSelEinheitenNummer(nummer));
}

namespace {

std::unique_ptr<platform::db::RecordSet> LeistungZeilen(LeistungsArt art, const std::string& name) {
    switch (art) {
    case LeistungsArt::Kosten:
        return DBInterface::DBSelKostenName(name);
    case LeistungsArt::Zaehler:
        return DBInterface::DBSelZaehlerName(name);
    case LeistungsArt::Zahlungen:
        return DBInterface::DBSelZahlungenName(name);
    }
    return nullptr;
}

} // namespace

std::optional<std::string> LeistungText(LeistungsArt art, const std::string& name) {
    if (name.empty())
        return std::nullopt;
    return ErsterText(LeistungZeilen(art, name));
}

std::optional<std::int64_t> LeistungAnzahl(LeistungsArt art, const std::string& name) {
    auto rs = LeistungZeilen(art, name);
    if (!rs)
        return std::nullopt;
    return rs->RecordCount();
}

std::optional<std::string> BestandsKontoText(const std::string& feld) {
    if (!IstKontoNummer(feld))
        return std::nullopt;
    auto rs = DBInterface::DBSelKontenKonto(std::stoll(feld));
    for (; rs && !rs->AtEnd(); rs->MoveNext())
        if (rs->Int64Value("AuswerteArt") == 1)
            return rs->StringValue("Textfeld");
    return std::nullopt;
}

bool IstKontoNummer(const std::string& text) {
    return text.size() == 4 && NurZiffern(text);
}

} // namespace StammdatenSuche
