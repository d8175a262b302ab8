#include "ledger/JournalListe.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <numeric>
#include <optional>

#include "core/DBInterface.h"
#include "core/Date.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "core/ZeitUtils.h"
#include "ui/DialogHilfsroutinenNummern.h"

namespace JournalListe {

using platform::gui::Alignment;

namespace {

std::vector<std::string> Teile(const std::string& text) {
    std::vector<std::string> teile;
    std::size_t start = 0;
    while (true) {
        const auto pos = text.find(';', start);
        teile.push_back(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos)
            return teile;
        start = pos + 1;
    }
}

std::string Datum(const std::optional<platform::db::DateTime>& d) {
    if (!d)
        return {};
    return StringUtils::Date2Text(Date(d->year, d->month, d->day, d->hour, d->minute, d->second));
}

std::string Haken(bool gesetzt) {
    return gesetzt ? "\xe2\x88\x9a" : "";
}

std::string Vier(std::int64_t jahr) {
    std::string s = std::to_string(jahr);
    while (s.size() < 4)
        s.insert(s.begin(), '0');
    return s;
}

std::string Falte(const std::string& s) {
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

} // namespace

std::int64_t Zahl(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    std::int64_t wert = 0;
    const char* anfang = text.data() + i;
    const auto [ende, fehler] = std::from_chars(anfang, text.data() + text.size(), wert);
    if (fehler != std::errc())
        return 0;
    (void)ende;
    return wert;
}

Zeitraum LiesZeitraum(const std::string& vonMonat, const std::string& vonJahr, const std::string& bisMonat,
                      bool ausblenden) {
    Zeitraum z;
    const std::int64_t mv = Zahl(vonMonat);
    z.monatVon = ZeitUtils::Rel2AbsBuchungsmonat(mv);
    z.jahrVon = ZeitUtils::Rel2AbsBuchungsjahr(Zahl(vonJahr), mv);
    z.monatBis = ZeitUtils::Rel2AbsBuchungsmonat(Zahl(bisMonat));
    z.ausblenden = ausblenden;
    return z;
}

Pruefung PruefeZeitraum(const std::string& vonMonat, const std::string& vonJahr, const std::string& bisMonat,
                        std::int64_t buchungsJahr) {
    Pruefung p;
    const std::int64_t mv = Zahl(vonMonat);
    const std::int64_t mb = Zahl(bisMonat);
    const std::int64_t jv = Zahl(vonJahr);
    p.vonMonatFalsch = mv < 1 || mv > 12;
    p.bisMonatFalsch = mb < 1 || mb > 12;
    if (!p.vonMonatFalsch) {
        const std::int64_t jahr = ZeitUtils::Rel2AbsBuchungsjahr(jv, mv);
        p.vonJahrFalsch = jv < 1900 || jahr > buchungsJahr;
        if (!p.vonJahrFalsch && !p.bisMonatFalsch && jahr == buchungsJahr &&
            ZeitUtils::Rel2AbsBuchungsmonat(mb) < ZeitUtils::Rel2AbsBuchungsmonat(mv))
            p.bisMonatFalsch = true;
    }
    return p;
}

std::vector<bool> GezeigteSpalten(const std::string& header) {
    const auto teile = Teile(header);
    std::vector<bool> gezeigt(teile.size(), true);
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->GetSpaltenAktiv("Journal", gezeigt);
    return gezeigt;
}

Liste Baue(const Zeitraum& zeitraum, std::int64_t buchungsJahr, const std::string& header,
           const std::vector<bool>& gezeigt) {
    Liste liste;
    const auto teile = Teile(header);
    std::vector<bool> da(kSpalten, true);
    for (int i = 0; i < kSpalten; ++i) {
        const bool wahl = i < static_cast<int>(teile.size()) && !teile[i].empty() && teile[i][0] == '0';
        da[i] = !wahl || (i < static_cast<int>(gezeigt.size()) && gezeigt[i]);
    }
    liste.spalten = static_cast<int>(std::count(da.begin(), da.end(), true));
    liste.sortierArt.assign(kSpalten, 0);

    auto rs = DBInterface::DBSelJournal(zeitraum.jahrVon, zeitraum.monatVon, buchungsJahr, zeitraum.monatBis);
    if (!rs)
        return liste;
    liste.gelesen = true;

    // Lookups of properties and units run once per identifier in a build.
    std::map<std::string, std::string> objekte, einheiten;
    auto nummer = [](std::map<std::string, std::string>& cache, const std::string& id, bool objekt) {
        if (id.empty())
            return std::string();
        auto it = cache.find(id);
        if (it == cache.end())
            it = cache.emplace(id, objekt ? Hilfsroutinen::GetObjektNummer(id) : Hilfsroutinen::GetEinheitenNummer(id))
                     .first;
        return it->second;
    };

    bool numerisch = true;
    std::string letzterBeleg;
    std::int64_t letzteNummer = 0;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const std::string text = rs->StringValue("Textfeld");
        if (zeitraum.ausblenden &&
            (rs->BooleanValue("Storniert") || DialogHilfsroutinen::IsStorniert(text)))
            continue;
        const bool steuer = rs->BooleanValue("SteuerBuchung");
        const std::int64_t jahr = rs->Int64Value("BuchungsJahr");
        const std::string beleg = rs->StringValue("BelegNummer");
        if (!steuer) {
            letzterBeleg = beleg;
            letzteNummer = rs->Int64Value("BuchNummer");
        }
        const std::string anhang = steuer ? std::string() : rs->StringValue("AnhangPfadAbs");
        const std::string soll = StringUtils::Konto2Text(rs->Int64Value("Soll"));
        const std::string haben = StringUtils::Konto2Text(rs->Int64Value("Haben"));
        const bool kelo = rs->BooleanValue("KeloExportiert");

        Zeile z;
        z.steuerZeile = steuer;
        z.zellen.reserve(static_cast<std::size_t>(liste.spalten + kVersteckt));
        auto setze = [&](int index, std::string zelle, Alignment a, std::optional<std::int64_t> art) {
            if (!da[index])
                return;
            if (art)
                liste.sortierArt[z.zellen.size()] = *art;
            z.zellen.push_back(std::move(zelle));
            z.ausrichtung.push_back(a);
        };
        const auto betrag = [](std::int64_t b) { return StringUtils::Betrag2Text(b, false, true); };
        setze(0, steuer ? "" : StringUtils::Monat2Text(ZeitUtils::Abs2RelBuchungsmonat(rs->Int64Value("BuchungsMonat"))),
              Alignment::Right, kGanzzahl);
        setze(1, soll, Alignment::Right, kText);
        setze(2, StringUtils::KostStell2Text(rs->Int64Value("SollKstSt")), Alignment::Right, kText);
        setze(3, StringUtils::PersKto2Text(rs->Int64Value("SollPers")), Alignment::Right, kText);
        setze(4, haben, Alignment::Right, kText);
        setze(5, StringUtils::KostStell2Text(rs->Int64Value("HabenKstSt")), Alignment::Right, kText);
        setze(6, StringUtils::PersKto2Text(rs->Int64Value("HabenPers")), Alignment::Right, kText);
        setze(7, betrag(rs->Int64Value("BruttoBetrag")), Alignment::Right, kBetrag);
        setze(8, betrag(rs->Int64Value("Betrag")), Alignment::Right, kBetrag);
        if (!steuer && numerisch && !StringUtils::IstZahl(beleg))
            numerisch = false;
        const std::size_t belegSpalte = z.zellen.size();
        setze(9, steuer ? "" : beleg, Alignment::Right, std::nullopt);
        if (!steuer)
            liste.sortierArt[belegSpalte] = numerisch ? kGanzzahl : kText;
        setze(10, steuer ? "" : std::to_string(rs->Int64Value("BuchNummer")), Alignment::Right,
              steuer ? std::nullopt : std::optional<std::int64_t>(kGanzzahl));
        setze(11, steuer ? "" : Datum(rs->DateValue("BelegDatum")), Alignment::Right,
              steuer ? std::nullopt : std::optional<std::int64_t>(kDatum));
        setze(12, Haken(rs->BooleanValue("DatevExportiert")), Alignment::Center, kText);
        setze(13, Haken(kelo), Alignment::Center, kText);
        setze(14, anhang.empty() ? "" : "@", Alignment::Center, kText);
        setze(15, rs->StringValue("Leistung"), Alignment::Left, kText);
        if (da[16])
            setze(16, nummer(objekte, rs->StringValue("LeistObjektID"), true), Alignment::Right, kText);
        if (da[17])
            setze(17, nummer(einheiten, rs->StringValue("LeistEinheitID"), false), Alignment::Right, kText);
        setze(18, Datum(rs->DateValue("LeistVon")), Alignment::Left, kText);
        setze(19, Datum(rs->DateValue("LeistBis")), Alignment::Left, kText);
        setze(20, StringUtils::Double2Text(rs->DoubleValue("LeistAnzahl"), false), Alignment::Right, kDezimal);
        setze(21, text, Alignment::Left, kText);

        const auto flag = [](bool b) { return b ? std::string("1") : std::string(); };
        z.zellen.push_back(rs->StringValue("ID"));
        z.zellen.push_back(flag(rs->BooleanValue("OPAnteil")));
        z.zellen.push_back(flag(rs->BooleanValue("SteuerAnteil")));
        z.zellen.push_back(flag(rs->BooleanValue("Storniert")));
        z.zellen.push_back(flag(steuer));
        z.zellen.push_back(flag(jahr == buchungsJahr));
        z.zellen.push_back(letzterBeleg);
        z.zellen.push_back(anhang);
        z.zellen.push_back(steuer ? std::string() : rs->StringValue("AnhangPfadShell"));
        z.zellen.push_back(soll);
        z.zellen.push_back(haben);
        z.zellen.push_back(Haken(kelo));
        z.zellen.push_back(std::to_string(letzteNummer) + Vier(jahr));
        liste.zeilen.push_back(std::move(z));
    }
    rs->Close();
    // The reference number column is aligned as a whole, by the rule reached at the build's end.
    if (da[9]) {
        int pos = 0;
        for (int i = 0; i < 9; ++i)
            pos += da[i] ? 1 : 0;
        for (auto& z : liste.zeilen)
            if (!z.steuerZeile)
                z.ausrichtung[static_cast<std::size_t>(pos)] = numerisch ? Alignment::Right : Alignment::Left;
    }
    return liste;
}

Knoepfe KnopfRegeln(bool leser, const std::vector<ZeilenFlags>& auswahl, bool keloVerbunden, bool buchenOffen) {
    Knoepfe k;
    if (leser) {
        k.setzeAnhang = false;
        k.setzeEinfuegen = false;
        return k;
    }
    if (auswahl.empty()) {
        k.setzeKelo = false;
    } else if (auswahl.size() > 1) {
        k.kelo = keloVerbunden &&
                 std::any_of(auswahl.begin(), auswahl.end(), [](const ZeilenFlags& f) { return !f.uebergeben; });
    } else {
        const ZeilenFlags& r = auswahl.front();
        k.loeschen = !r.storniert && !r.steuerZeile && r.aktuellesJahr;
        k.anhang = !r.steuerZeile;
        k.kelo = keloVerbunden && !r.uebergeben;
    }
    k.einfuegen = !buchenOffen;
    return k;
}

Verweigerung Ausgabe(bool letztAusblenden, bool veraltet, bool sortiert) {
    if (letztAusblenden || veraltet)
        return Verweigerung::Ausgeblendet;
    if (sortiert)
        return Verweigerung::Sortiert;
    return Verweigerung::Keine;
}

int Vergleiche(const std::string& a, const std::string& b, std::int64_t art) {
    auto drei = [](auto x, auto y) { return x < y ? -1 : (x > y ? 1 : 0); };
    switch (art) {
    case kBetrag:
        return drei(StringUtils::Text2Betrag(a), StringUtils::Text2Betrag(b));
    case kGanzzahl:
        return drei(Zahl(a), Zahl(b));
    case kDezimal:
        return drei(StringUtils::Text2Double(a), StringUtils::Text2Double(b));
    case kDatum: {
        // An empty or unreadable cell holds no date and sorts before all dates.
        const auto lies = [](const std::string& t) -> std::optional<Date> {
            if (t.empty())
                return std::nullopt;
            auto d = StringUtils::Text2Date(t);
            if (!d || d->IstKeinDatum())
                return std::nullopt;
            return d;
        };
        const auto da = lies(a);
        const auto db = lies(b);
        if (!da || !db)
            return drei(da.has_value(), db.has_value());
        return drei(std::tuple(da->Year, da->Month, da->Day), std::tuple(db->Year, db->Month, db->Day));
    }
    default:
        return Falte(a).compare(Falte(b)) < 0 ? -1 : (Falte(a) == Falte(b) ? 0 : 1);
    }
}

std::vector<int> EintragsOrdnung(const std::vector<std::vector<std::string>>& zeilen, int spalte, int schluessel,
                                 std::int64_t art, bool absteigend) {
    struct Eintrag {
        int anfang;
        int ende;
    };
    std::vector<Eintrag> eintraege;
    for (int i = 0; i < static_cast<int>(zeilen.size());) {
        int j = i + 1;
        while (j < static_cast<int>(zeilen.size()) && zeilen[j][schluessel] == zeilen[i][schluessel])
            ++j;
        eintraege.push_back({i, j});
        i = j;
    }
    std::stable_sort(eintraege.begin(), eintraege.end(), [&](const Eintrag& x, const Eintrag& y) {
        const int v = Vergleiche(zeilen[x.anfang][spalte], zeilen[y.anfang][spalte], art);
        return absteigend ? v > 0 : v < 0;
    });
    std::vector<int> ordnung;
    ordnung.reserve(zeilen.size());
    for (const auto& e : eintraege)
        for (int r = e.anfang; r < e.ende; ++r)
            ordnung.push_back(r);
    return ordnung;
}

} // namespace JournalListe
