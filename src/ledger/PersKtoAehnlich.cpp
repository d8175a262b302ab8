#include "ledger/PersKtoAehnlich.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/StringUtils.h"
#include "platform/Utf8.h"
#include "platform/db/Database.h"

namespace PersKtoAehnlich {

std::string AdressText(const Adresse& a) {
    return a.name + "-" + a.zusatz + "-" + a.strasse + "-" + a.plz + "-" + a.ort + "-" + a.land;
}

namespace {

bool GleichePLZ(const std::string& a, const std::string& b) {
    return a == b || platform::Utf8::EqualsIgnoreCase(a, b);
}

bool Nahe(const std::string& neuText, const Adresse& gespeichert) {
    const std::string text = AdressText(gespeichert);
    // Texts whose lengths differ by the threshold are that many edits apart at least; the distance, which
    // costs the product of the lengths, is then not needed.
    const auto a = static_cast<std::int64_t>(platform::Utf8::Length(neuText));
    const auto b = static_cast<std::int64_t>(platform::Utf8::Length(text));
    if (a - b >= kSchwelle || b - a >= kSchwelle)
        return false;
    return StringUtils::LevensheinDistanz(neuText, text) < kSchwelle;
}

} // namespace

bool Aehnlich(const Adresse& neu, const Adresse& gespeichert) {
    return GleichePLZ(neu.plz, gespeichert.plz) && Nahe(AdressText(neu), gespeichert);
}

std::optional<bool> GibtAehnliche(const Adresse& neu) {
    auto rs = DBInterface::DBSelPersKtoAdressInfoPLZ(neu.plz);
    if (!rs)
        return std::nullopt;
    const std::string neuText = AdressText(neu);
    // The columns come in the order asked: name, addition, street, postcode, town, country. The query
    // has narrowed the rows to the postcode; the comparison here is the rule itself.
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const std::string plz = rs->Field(3).AsText();
        if (!GleichePLZ(neu.plz, plz))
            continue;
        const Adresse gespeichert{rs->Field(0).AsText(), rs->Field(1).AsText(), rs->Field(2).AsText(), plz,
                                  rs->Field(4).AsText(), rs->Field(5).AsText()};
        if (Nahe(neuText, gespeichert))
            return true;
    }
    return false;
}

} // namespace PersKtoAehnlich
