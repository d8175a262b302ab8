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
    return StringUtils::LevensheinDistanz(neuText, AdressText(gespeichert)) < kSchwelle;
}

} // namespace

bool Aehnlich(const Adresse& neu, const Adresse& gespeichert) {
    return GleichePLZ(neu.plz, gespeichert.plz) && Nahe(AdressText(neu), gespeichert);
}

std::optional<bool> GibtAehnliche(const Adresse& neu) {
    auto rs = DBInterface::DBSelPersKtoAdressInfo();
    if (!rs)
        return std::nullopt;
    const std::string neuText = AdressText(neu);
    // The columns come in the order asked: name, addition, street, postcode, town, country.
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
