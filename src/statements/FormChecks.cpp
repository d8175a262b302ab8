#include "statements/FormChecks.h"

#include "core/DBInterface.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"

namespace FormChecks {

std::optional<std::int64_t> Zahl(const std::string& text, std::int64_t von, std::int64_t bis) {
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    const std::int64_t wert = StringUtils::Val(text);
    if (wert < von || wert > bis)
        return std::nullopt;
    return wert;
}

bool IstDatum(const std::string& text) {
    if (text.empty())
        return false;
    const auto datum = StringUtils::Text2Date(text);
    return datum && !datum->IstKeinDatum();
}

bool ObjektDa(const std::string& text) {
    const auto nummer = Zahl(text, 0, 999999999);
    return nummer && !Hilfsroutinen::GetObjektID(*nummer).empty();
}

std::string EinheitID(const std::string& text) {
    const auto nummer = Zahl(text, 0, 999999999);
    return nummer ? Hilfsroutinen::GetEinheitenID(*nummer) : std::string();
}

bool Bewohner(const std::string& einheitID, const std::string& persKtoText) {
    const auto konto = Zahl(persKtoText, 0, 999999999);
    if (einheitID.empty() || !konto)
        return false;
    const std::string kontoID = Hilfsroutinen::GetPersKtoID(*konto);
    if (kontoID.empty())
        return false;
    auto rs = DBInterface::DBSelNutzerIDID(einheitID, kontoID);
    return rs && !rs->AtEnd();
}

} // namespace FormChecks
