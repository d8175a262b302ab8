#include "ledger/StammdatenSuche.h"

#include "core/DBInterfaceStammdaten.h"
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

bool IstKontoNummer(const std::string& text) {
    return text.size() == 4 && NurZiffern(text);
}

} // namespace StammdatenSuche
