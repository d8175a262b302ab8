// Period sums and balances of ledger and personal accounts, and the invalidation of one account.
#include "core/Berechnungen.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/Bestaende.h"
#include "core/DBInterfaceQuery.h"
#include "core/GlobaleDaten.h"
#include "core/SumQueries.h"

namespace Berechnungen {

using DBInterface::detail::Int;
using SumQueries::Side;

namespace {

std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        throw std::overflow_error("An account balance exceeds the range of amounts.");
    return r;
}

std::int64_t Sub(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r))
        throw std::overflow_error("An account balance exceeds the range of amounts.");
    return r;
}

// The balance in the sign of the account kind: a credit account counts credit minus debit.
std::int64_t Saldo(std::int64_t start, std::int64_t kontenArt, std::int64_t soll, std::int64_t haben) {
    return kontenArt == kHabenKonto ? Add(start, Sub(haben, soll)) : Add(start, Sub(soll, haben));
}

bool Lade(Side side, std::int64_t konto, std::int64_t kostSt, std::int64_t von, std::int64_t bis, std::int64_t jahr,
          std::int64_t& betrag) {
    return side == Side::Soll ? PufferSachSollLade(konto, kostSt, von, bis, jahr, betrag)
                              : PufferSachHabenLade(konto, kostSt, von, bis, jahr, betrag);
}

void Speichere(Side side, std::int64_t konto, std::int64_t kostSt, std::int64_t von, std::int64_t bis,
               std::int64_t jahr, std::int64_t betrag) {
    if (side == Side::Soll)
        PufferSachSollSpeichere(konto, kostSt, von, bis, jahr, betrag);
    else
        PufferSachHabenSpeichere(konto, kostSt, von, bis, jahr, betrag);
}

// One side's sum through the caches; nothing when the journal could not be read, so that no caller
// builds a cached value on it.
std::optional<std::int64_t> SachSumme(Side side, std::int64_t konto, std::optional<std::int64_t> kostSt,
                                      std::int64_t von, std::int64_t bis, std::int64_t jahr) {
    const std::int64_t key = kostSt.value_or(kAlleKostenstellen);
    std::int64_t betrag = 0;
    if (Lade(side, konto, key, von, bis, jahr, betrag))
        return betrag;
    const auto summe = SumQueries::LedgerSum(side, konto, kostSt, von, bis, jahr);
    if (!summe)
        return std::nullopt;
    Speichere(side, konto, key, von, bis, jahr, *summe);
    return summe;
}

std::int64_t SachBestand(std::int64_t konto, std::optional<std::int64_t> kostSt, std::int64_t kontenArt,
                         std::int64_t auswerteArt, std::int64_t von, std::int64_t bis, std::int64_t jahr) {
    const std::int64_t key = kostSt.value_or(kAlleKostenstellen);
    std::int64_t bestand = 0;
    if (PufferSachLade(konto, key, von, bis, jahr, bestand))
        return bestand;
    // An asset account carries its opening balance and counts the year from its first month; there is
    // no opening balance per cost centre, so one cost centre takes the whole account's.
    std::int64_t start = 0;
    std::int64_t ab = von;
    if (auswerteArt == kBestandsKonto) {
        start = Bestaende::GetSachAnfangsbestand(konto, jahr);
        ab = 1;
    }
    const auto soll = SachSumme(Side::Soll, konto, kostSt, ab, bis, jahr);
    const auto haben = SachSumme(Side::Haben, konto, kostSt, ab, bis, jahr);
    bestand = Saldo(start, kontenArt, soll.value_or(0), haben.value_or(0));
    // The key keeps the caller's from month, also where the sums began at month 1.
    if (soll && haben)
        PufferSachSpeichere(konto, key, von, bis, jahr, bestand);
    return bestand;
}

} // namespace

std::int64_t BerechneSachSumSoll(std::int64_t konto, std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr) {
    return SachSumme(Side::Soll, konto, std::nullopt, vonMonat, bisMonat, jahr).value_or(0);
}

std::int64_t BerechneSachSumSoll(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                                 std::int64_t jahr) {
    return SachSumme(Side::Soll, konto, kostSt, vonMonat, bisMonat, jahr).value_or(0);
}

std::int64_t BerechneSachSumHaben(std::int64_t konto, std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr) {
    return SachSumme(Side::Haben, konto, std::nullopt, vonMonat, bisMonat, jahr).value_or(0);
}

std::int64_t BerechneSachSumHaben(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                                  std::int64_t jahr) {
    return SachSumme(Side::Haben, konto, kostSt, vonMonat, bisMonat, jahr).value_or(0);
}

std::int64_t BerechneSachBestand(std::int64_t konto, std::int64_t kontenArt, std::int64_t auswerteArt,
                                 std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr) {
    return SachBestand(konto, std::nullopt, kontenArt, auswerteArt, vonMonat, bisMonat, jahr);
}

std::int64_t BerechneSachBestand(std::int64_t konto, std::int64_t kostSt, std::int64_t kontenArt,
                                 std::int64_t auswerteArt, std::int64_t vonMonat, std::int64_t bisMonat,
                                 std::int64_t jahr) {
    return SachBestand(konto, kostSt, kontenArt, auswerteArt, vonMonat, bisMonat, jahr);
}

std::int64_t BerechneSachAnfang(std::int64_t konto, std::int64_t kontenArt, std::int64_t auswerteArt,
                                std::int64_t monat, std::int64_t jahr) {
    // Only asset accounts of debit or credit kind carry a balance into a month; expense accounts start
    // every year at zero and opening accounts have none.
    if (auswerteArt != kBestandsKonto || (kontenArt != 1 && kontenArt != kHabenKonto))
        return 0;
    const std::int64_t start = Bestaende::GetSachAnfangsbestand(konto, jahr);
    if (monat <= 0)
        return start;
    return Saldo(start, kontenArt, BerechneSachSumSoll(konto, 1, monat - 1, jahr),
                 BerechneSachSumHaben(konto, 1, monat - 1, jahr));
}

void BerechnePersSumme(std::int64_t konto, std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr,
                       std::int64_t& sollSumme, std::int64_t& habenSumme) {
    if (PufferPersLade(konto, vonMonat, bisMonat, jahr, sollSumme, habenSumme))
        return;
    const auto summen = SumQueries::PersonalSums(konto, vonMonat, bisMonat, jahr);
    if (!summen) {
        sollSumme = 0;
        habenSumme = 0;
        return;
    }
    sollSumme = summen->soll;
    habenSumme = summen->haben;
    PufferPersSpeichere(konto, vonMonat, bisMonat, jahr, sollSumme, habenSumme);
}

std::int64_t BerechnePersAnfang(std::int64_t konto, std::int64_t monat, std::int64_t jahr) {
    const std::int64_t start = Bestaende::GetPersAnfangsbestand(konto, jahr);
    if (monat <= 0)
        return start;
    std::int64_t soll = 0, haben = 0;
    BerechnePersSumme(konto, 1, monat - 1, jahr, soll, haben);
    return Add(start, Sub(soll, haben));
}

// ---- Many accounts at once

namespace {

// The stored all-cost-centres values of a range for every account, the first row of each in ID order;
// nothing when the table could not be read.
std::optional<std::map<std::int64_t, std::int64_t>> StoredValues(const char* table, std::int64_t von, std::int64_t bis,
                                                                 std::int64_t jahr) {
    auto rs = SumQueries::StoredRange(table, kAlleKostenstellen, von, bis, jahr);
    if (!rs)
        return std::nullopt;
    std::map<std::int64_t, std::int64_t> out;
    for (; !rs->AtEnd(); rs->MoveNext())
        out.emplace(rs->Int64Value("Konto"), rs->Int64Value("Summe"));
    return out;
}

// Below this many accounts to fill, single-account queries read fewer journal rows than the grouped
// query, which reads the whole range of every account.
constexpr std::size_t kGroupedFrom = 8;

// One side's all-cost-centres sums of the accounts; the values missing from the sum table come from one
// grouped journal query and are stored as the single-account operation stores them.
std::map<std::int64_t, std::optional<std::int64_t>> FillSide(Side side, const std::vector<std::int64_t>& konten,
                                                             std::int64_t von, std::int64_t bis, std::int64_t jahr) {
    std::map<std::int64_t, std::optional<std::int64_t>> out;
    const auto stored = StoredValues(side == Side::Soll ? "SummeSachSoll" : "SummeSachHaben", von, bis, jahr);
    std::vector<std::int64_t> missing;
    for (const std::int64_t konto : konten) {
        if (out.count(konto))
            continue;
        if (stored) {
            const auto it = stored->find(konto);
            if (it != stored->end()) {
                out[konto] = it->second;
                continue;
            }
        }
        out[konto] = std::nullopt;
        missing.push_back(konto);
    }
    std::optional<std::map<std::int64_t, std::int64_t>> grouped;
    if (stored && missing.size() >= kGroupedFrom)
        grouped = SumQueries::LedgerSumsByAccount(side, von, bis, jahr);
    for (const std::int64_t konto : missing) {
        if (!grouped) {
            out[konto] = SachSumme(side, konto, std::nullopt, von, bis, jahr);
            continue;
        }
        const auto it = grouped->find(konto);
        const std::int64_t summe = it == grouped->end() ? 0 : it->second;
        Speichere(side, konto, kAlleKostenstellen, von, bis, jahr, summe);
        out[konto] = summe;
    }
    return out;
}

} // namespace

void LedgerSums(const std::vector<std::int64_t>& konten, std::int64_t vonMonat, std::int64_t bisMonat,
                std::int64_t jahr, std::vector<std::int64_t>& sollSummen, std::vector<std::int64_t>& habenSummen) {
    const auto soll = FillSide(Side::Soll, konten, vonMonat, bisMonat, jahr);
    const auto haben = FillSide(Side::Haben, konten, vonMonat, bisMonat, jahr);
    sollSummen.clear();
    habenSummen.clear();
    for (const std::int64_t konto : konten) {
        sollSummen.push_back(soll.at(konto).value_or(0));
        habenSummen.push_back(haben.at(konto).value_or(0));
    }
}

std::vector<std::int64_t> LedgerBalances(const std::vector<SachKontoArt>& konten, std::int64_t vonMonat,
                                         std::int64_t bisMonat, std::int64_t jahr) {
    const auto stored = StoredValues("SummeSachWert", vonMonat, bisMonat, jahr);
    if (!stored) {
        std::vector<std::int64_t> out;
        for (const auto& k : konten)
            out.push_back(BerechneSachBestand(k.konto, k.kontenArt, k.auswerteArt, vonMonat, bisMonat, jahr));
        return out;
    }
    // The first request of an account decides, as a second single request would be answered from the
    // value the first one stored.
    std::map<std::int64_t, std::int64_t> answers(stored->begin(), stored->end());
    std::map<std::int64_t, SachKontoArt> missing;
    for (const auto& k : konten)
        if (!answers.count(k.konto))
            missing.emplace(k.konto, k);

    if (!missing.empty()) {
        // Opening balances first: bringing an account's yearly balances up to date drops its stored sums.
        std::vector<std::int64_t> bestandsKonten, ganzesJahr, bereich;
        for (const auto& [konto, k] : missing) {
            if (k.auswerteArt == kBestandsKonto) {
                bestandsKonten.push_back(konto);
                ganzesJahr.push_back(konto);
            } else {
                bereich.push_back(konto);
            }
        }
        const auto anfang = Bestaende::SachAnfangsbestaende(bestandsKonten, jahr);
        std::map<std::int64_t, std::int64_t> start;
        for (std::size_t i = 0; i < bestandsKonten.size(); ++i)
            start[bestandsKonten[i]] = anfang[i];

        // An asset account sums from month 1; when the range starts there, both groups share one fill.
        if (vonMonat == 1) {
            bereich.insert(bereich.end(), ganzesJahr.begin(), ganzesJahr.end());
            ganzesJahr.clear();
        }
        std::map<std::int64_t, std::optional<std::int64_t>> soll, haben;
        for (const auto& [ab, gruppe] : {std::pair{vonMonat, &bereich}, std::pair{std::int64_t{1}, &ganzesJahr}}) {
            if (gruppe->empty())
                continue;
            soll.merge(FillSide(Side::Soll, *gruppe, ab, bisMonat, jahr));
            haben.merge(FillSide(Side::Haben, *gruppe, ab, bisMonat, jahr));
        }
        for (const auto& [konto, k] : missing) {
            const auto s = soll.at(konto);
            const auto h = haben.at(konto);
            const std::int64_t bestand =
                Saldo(start.count(konto) ? start.at(konto) : 0, k.kontenArt, s.value_or(0), h.value_or(0));
            if (s && h)
                PufferSachSpeichere(konto, kAlleKostenstellen, vonMonat, bisMonat, jahr, bestand);
            answers[konto] = bestand;
        }
    }
    std::vector<std::int64_t> out;
    out.reserve(konten.size());
    for (const auto& k : konten)
        out.push_back(answers.at(k.konto));
    return out;
}

// ---- Invalidation of one account

void SetzeSachDirty(std::int64_t konto) {
    SetzeSachDirty(konto, GlobaleDaten::BuchungsJahr);
}

void SetzeSachDirty(std::int64_t konto, std::int64_t jahr) {
    Bestaende::SetzeSachBestandDirty(konto, jahr);
    SetzeSachPufferDirty(konto);
}

void SetzePersDirty(std::int64_t konto) {
    SetzePersDirty(konto, GlobaleDaten::BuchungsJahr);
}

void SetzePersDirty(std::int64_t konto, std::int64_t jahr) {
    Bestaende::SetzePersBestandDirty(konto, jahr);
    SetzePersPufferDirty(konto);
}

} // namespace Berechnungen
