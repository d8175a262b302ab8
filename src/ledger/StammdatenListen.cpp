#include "ledger/StammdatenListen.h"

#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "platform/Utf8.h"
#include "platform/db/Database.h"

namespace StammdatenListen {

using platform::gui::Alignment;

namespace {

bool Gezeigt(const std::vector<bool>& gezeigt, std::size_t i) {
    return i >= gezeigt.size() || gezeigt[i];
}

} // namespace

std::string ArtBuchstabe(const std::string& liste, std::int64_t n) {
    if (n < 1)
        return {};
    std::int64_t nummer = 1;
    std::string::size_type anfang = 0;
    while (nummer < n) {
        const auto komma = liste.find(',', anfang);
        if (komma == std::string::npos)
            return {};
        anfang = komma + 1;
        ++nummer;
    }
    const auto ende = liste.find(',', anfang);
    return platform::Utf8::Left(liste.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang), 1);
}

std::vector<Zelle> KontoZeile(const platform::db::RecordSet& rs, const std::vector<bool>& gezeigt) {
    std::vector<Zelle> z;
    z.push_back({StringUtils::Konto2Text(rs.Int64Value("Konto")), Alignment::Right});
    if (Gezeigt(gezeigt, 1))
        z.push_back({ArtBuchstabe(GlobaleDaten::KontenArten(), rs.Int64Value("KontenArt")), Alignment::Center});
    if (Gezeigt(gezeigt, 2))
        z.push_back(
            {ArtBuchstabe(GlobaleDaten::KontenAuswerteArten(), rs.Int64Value("AuswerteArt")), Alignment::Center});
    if (Gezeigt(gezeigt, 3))
        z.push_back({rs.StringValue("Steuervorschlag"), Alignment::Left});
    if (Gezeigt(gezeigt, 4))
        z.push_back({StringUtils::KostStell2Text(rs.Int64Value("KstStVorschlag")), Alignment::Left});
    if (Gezeigt(gezeigt, 5))
        z.push_back({StringUtils::Boolean2Text(rs.BooleanValue("Automatik"), "A"), Alignment::Center});
    z.push_back({rs.StringValue("Textfeld"), Alignment::Left});
    return z;
}

std::vector<Zelle> SteuerZeile(const platform::db::RecordSet& rs, const std::vector<bool>& gezeigt, bool buchhaltung) {
    std::vector<Zelle> z;
    z.push_back({rs.StringValue("Schluessel"), Alignment::Default});
    if (Gezeigt(gezeigt, 1))
        z.push_back({StringUtils::Prozent2Text(rs.Int64Value("Steuersatz"), false, true), Alignment::Right, 3});
    if (Gezeigt(gezeigt, 2) && buchhaltung)
        z.push_back({ArtBuchstabe(GlobaleDaten::SteuerArten(), rs.Int64Value("SteuerArt")), Alignment::Center});
    if (Gezeigt(gezeigt, 3) && buchhaltung)
        z.push_back({StringUtils::Konto2Text(rs.Int64Value("Konto")), Alignment::Right});
    z.push_back({rs.StringValue("Textfeld"), Alignment::Left});
    return z;
}

} // namespace StammdatenListen
