#include "ledger/StammdatenListen.h"

#include "core/Date.h"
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

std::vector<Zelle> KostStellZeile(const platform::db::RecordSet& rs) {
    return {{StringUtils::KostStell2Text(rs.Int64Value("Kostenstelle")), Alignment::Left},
            {rs.StringValue("Textfeld"), Alignment::Left}};
}

const std::array<PersKtoSpalte, 28>& PersKtoSpalten() {
    using A = Alignment;
    static const std::array<PersKtoSpalte, 28> spalten = {{
        {"Konto", A::Right, 0},        {"Kundenart", A::Center, 0},   {"AbrechnungArt", A::Center, 0},
        {"SachKonto", A::Right, 0},    {"Textfeld", A::Left, 0},      {"KdAnrede", A::Left, 0},
        {"KdName", A::Left, 0},        {"KdZusatz", A::Left, 0},      {"KdStrasse", A::Left, 0},
        {"KdPLZ", A::Left, 0},         {"KdOrt", A::Left, 0},         {"KdLand", A::Left, 0},
        {"KdTelefon", A::Left, 0},     {"KdMobil", A::Left, 0},       {"KdFax", A::Left, 0},
        {"KdMail", A::Left, 0},        {"KdWeb", A::Left, 0},         {"OnlineKonto", A::Center, 0},
        {"KontoName", A::Left, 0},     {"KontoInhaber", A::Left, 0},  {"KontoBLZ", A::Left, 0},
        {"KontoNummer", A::Left, 0},   {"MandatsID", A::Left, 0},     {"MandatsDatum", A::Right, 0},
        {"MandatsArt", A::Center, 0},  {"MahnungTage1", A::Right, 4}, {"MahnungTage2", A::Right, 4},
        {"MahnungTage3", A::Right, 4},
    }};
    return spalten;
}

std::vector<bool> PersKtoAbfrage(const std::vector<std::size_t>& gezeigt) {
    std::vector<bool> flags(PersKtoSpalten().size(), false);
    for (std::size_t k : gezeigt)
        if (k < flags.size())
            flags[k] = true;
    flags[0] = true;
    return flags;
}

std::vector<Zelle> PersKtoZeile(const platform::db::RecordSet& rs, const std::vector<std::size_t>& gezeigt) {
    std::vector<Zelle> z;
    z.reserve(gezeigt.size());
    for (std::size_t k : gezeigt) {
        if (k >= PersKtoSpalten().size())
            continue;
        const PersKtoSpalte& s = PersKtoSpalten()[k];
        Zelle zelle{{}, s.ausrichtung, s.sortierArt};
        if (rs.HasColumn(s.spalte) && !rs.IsNull(s.spalte)) {
            switch (k) {
            case 0:
                zelle.text = StringUtils::PersKto2Text(rs.Int64Value(s.spalte));
                break;
            case 1:
                zelle.text = ArtBuchstabe(GlobaleDaten::KundenArten(), rs.Int64Value(s.spalte));
                break;
            case 2:
                zelle.text = ArtBuchstabe(GlobaleDaten::AbrechnungArten(), rs.Int64Value(s.spalte));
                break;
            case 3:
                zelle.text = StringUtils::Konto2Text(rs.Int64Value(s.spalte));
                break;
            case 17:
                zelle.text = ArtBuchstabe(GlobaleDaten::OnlineBankingArten(), rs.Int64Value(s.spalte));
                break;
            case 23: {
                const auto d = rs.DateValue(s.spalte);
                if (d)
                    zelle.text = StringUtils::Date2Text(Date(d->year, d->month, d->day, d->hour, d->minute, d->second));
                break;
            }
            case 24:
                zelle.text = ArtBuchstabe(GlobaleDaten::SepaArten(), rs.Int64Value(s.spalte));
                break;
            case 25:
            case 26:
            case 27:
                zelle.text = StringUtils::Zahl2Text(rs.Int64Value(s.spalte));
                break;
            default:
                zelle.text = rs.StringValue(s.spalte);
                break;
            }
        }
        z.push_back(std::move(zelle));
    }
    return z;
}

} // namespace StammdatenListen
