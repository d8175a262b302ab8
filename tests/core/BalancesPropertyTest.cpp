// Whatever was cached before, a balance or sum is the one the journal and the open items give now:
// random bookings over several years and months, interleaved with reads (each compared with a sum over
// a model of the books kept beside the database), undos, resets, invalidations, passes and rebuilds.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "core/Berechnungen.h"
#include "core/Bestaende.h"
#include "core/GlobaleDaten.h"
#include "core/Widerrufen.h"
#include "support/LedgerFixture.h"

using namespace Berechnungen;
using testsupport::kClientA;

namespace {

constexpr std::int64_t kNone = kAlleKostenstellen;
constexpr std::int64_t kFirstYear = 2020;
constexpr std::int64_t kLastYear = 2023;

struct Account {
    std::int64_t konto, art, auswerte, start;
};
const std::vector<Account> kAccounts = {{1000, 1, 1, 50}, {1100, 2, 1, -20}, {1200, 3, 1, 0},
                                        {4000, 1, 2, 0},  {8000, 2, 2, 7},   {9000, 3, 2, 0}};
const std::vector<std::int64_t> kPersons = {10001, 10002, 10003};

struct Row {
    std::string id;
    std::int64_t jahr, monat, soll, haben, sollKst, habenKst, betrag;
};
struct Item {
    std::string id;
    std::int64_t jahr, monat, kunde, sachKonto, soll, haben;
};

// The books as the test wrote them, and the answers they give.
struct Model {
    std::vector<Row> journal;
    std::vector<Item> items;

    std::int64_t Sum(bool debit, std::int64_t konto, std::optional<std::int64_t> kst, std::int64_t von,
                     std::int64_t bis, std::int64_t jahr) const {
        std::int64_t s = 0;
        for (const auto& r : journal)
            if (r.jahr == jahr && r.monat >= von && r.monat <= bis && (debit ? r.soll : r.haben) == konto &&
                (!kst || (debit ? r.sollKst : r.habenKst) == *kst))
                s += r.betrag;
        return s;
    }
    std::int64_t Signed(const Account& a, std::int64_t soll, std::int64_t haben) const {
        return a.art == 2 ? haben - soll : soll - haben;
    }
    std::int64_t Opening(const Account& a, std::int64_t jahr) const {
        std::int64_t b = a.start;
        for (const auto& r : journal)
            if (r.jahr < jahr)
                b += Signed(a, r.soll == a.konto ? r.betrag : 0, r.haben == a.konto ? r.betrag : 0);
        return b;
    }
    std::int64_t Balance(const Account& a, std::optional<std::int64_t> kst, std::int64_t von, std::int64_t bis,
                         std::int64_t jahr) const {
        if (a.auswerte == 1)
            return Opening(a, jahr) +
                   Signed(a, Sum(true, a.konto, kst, 1, bis, jahr), Sum(false, a.konto, kst, 1, bis, jahr));
        return Signed(a, Sum(true, a.konto, kst, von, bis, jahr), Sum(false, a.konto, kst, von, bis, jahr));
    }
    std::int64_t Start(const Account& a, std::int64_t monat, std::int64_t jahr) const {
        if (a.auswerte != 1 || a.art == 3)
            return 0;
        if (monat <= 0)
            return Opening(a, jahr);
        return Balance(a, std::nullopt, 1, monat - 1, jahr);
    }
    std::pair<std::int64_t, std::int64_t> Pers(std::int64_t kunde, std::int64_t von, std::int64_t bis,
                                               std::int64_t jahr) const {
        std::int64_t s = 0, h = 0;
        for (const auto& i : items)
            if (i.kunde == kunde && i.jahr == jahr && i.monat >= von && i.monat <= bis) {
                s += i.soll;
                h += i.haben;
            }
        return {s, h};
    }
    std::int64_t PersStart(std::int64_t kunde, std::int64_t monat, std::int64_t jahr) const {
        std::int64_t b = 0;
        for (const auto& i : items)
            if (i.kunde == kunde && (i.jahr < jahr || (i.jahr == jahr && i.monat < monat)))
                b += i.soll - i.haben;
        return b;
    }
};

class BalancesPropertyTest : public testsupport::LedgerFixture {
protected:
    std::mt19937 rng{20240617};
    Model model;
    std::vector<std::pair<std::string, std::string>> undoable; // journal row, open item ("0" for none)
    int next = 0;

    std::int64_t Pick(std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
    }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }
    const Account& AnyAccount() { return kAccounts[static_cast<std::size_t>(Pick(0, kAccounts.size() - 1))]; }
    std::int64_t AnyPerson() { return kPersons[static_cast<std::size_t>(Pick(0, kPersons.size() - 1))]; }
    std::int64_t AnyCostCentre() { return Chance(25) ? kNone : Pick(1, 3); }

    void Post(bool withUndo) {
        Row r;
        r.id = "J" + std::to_string(++next);
        r.jahr = Pick(kFirstYear, kLastYear);
        r.monat = Pick(1, 12);
        r.soll = AnyAccount().konto;
        do
            r.haben = AnyAccount().konto;
        while (r.haben == r.soll);
        r.sollKst = AnyCostCentre();
        r.habenKst = AnyCostCentre();
        r.betrag = Pick(1, 1000);
        AddFor(kClientA, "Buchungen",
               {{"ID", r.id},
                {"BuchungsJahr", static_cast<long long>(r.jahr)},
                {"BuchungsMonat", static_cast<long long>(r.monat)},
                {"Soll", static_cast<long long>(r.soll)},
                {"Haben", static_cast<long long>(r.haben)},
                {"SollKstSt", static_cast<long long>(r.sollKst)},
                {"HabenKstSt", static_cast<long long>(r.habenKst)},
                {"Betrag", static_cast<long long>(r.betrag)}});
        model.journal.push_back(r);
        SetzeSachDirty(r.soll, r.jahr);
        SetzeSachDirty(r.haben, r.jahr);
        std::string op = "0";
        if (Chance(40)) {
            Item i{"Q" + std::to_string(next), r.jahr, r.monat, AnyPerson(), r.soll, 0, 0};
            (Chance(50) ? i.soll : i.haben) = r.betrag;
            AddFor(kClientA, "OP",
                   {{"ID", i.id},
                    {"BuchungsJahr", static_cast<long long>(i.jahr)},
                    {"BuchungsMonat", static_cast<long long>(i.monat)},
                    {"KundenNr", static_cast<long long>(i.kunde)},
                    {"SachKonto", static_cast<long long>(i.sachKonto)},
                    {"Soll", static_cast<long long>(i.soll)},
                    {"Haben", static_cast<long long>(i.haben)},
                    {"AusgleichsNr", 0}});
            model.items.push_back(i);
            SetzeSachDirty(i.sachKonto, i.jahr);
            SetzePersDirty(i.kunde, i.jahr);
            op = i.id;
        }
        if (withUndo) {
            Widerrufen::WiderrufAddJournal(r.id, "0", op, "0");
            undoable.emplace_back(r.id, op);
        }
    }

    void Undo() {
        Widerrufen::Widerrufen();
        if (undoable.empty())
            return;
        const auto [row, op] = undoable.back();
        undoable.pop_back();
        std::erase_if(model.journal, [&](const Row& r) { return r.id == row; });
        std::erase_if(model.items, [&](const Item& i) { return i.id == op; });
    }

    // One random question, asked once or twice, each answer compared with the model.
    void Read(int step) {
        const std::int64_t jahr = Pick(kFirstYear, kLastYear + 1);
        std::int64_t von = Pick(1, 12), bis = Pick(1, 12);
        if (von > bis && Chance(80))
            std::swap(von, bis);
        const Account& a = AnyAccount();
        const std::int64_t kst = Pick(1, 3);
        const int repeat = Chance(50) ? 2 : 1;
        const std::string where = "step " + std::to_string(step) + " account " + std::to_string(a.konto) + " months " +
                                  std::to_string(von) + "-" + std::to_string(bis) + " year " + std::to_string(jahr);
        SCOPED_TRACE(where);
        for (int k = 0; k < repeat; ++k) {
            switch (Pick(0, 8)) {
            case 0:
                ASSERT_EQ(BerechneSachSumSoll(a.konto, von, bis, jahr),
                          model.Sum(true, a.konto, std::nullopt, von, bis, jahr));
                ASSERT_EQ(BerechneSachSumHaben(a.konto, kst, von, bis, jahr),
                          model.Sum(false, a.konto, kst, von, bis, jahr));
                break;
            case 1:
            case 2:
                ASSERT_EQ(BerechneSachBestand(a.konto, a.art, a.auswerte, von, bis, jahr),
                          model.Balance(a, std::nullopt, von, bis, jahr));
                break;
            case 3:
                ASSERT_EQ(BerechneSachBestand(a.konto, kst, a.art, a.auswerte, von, bis, jahr),
                          model.Balance(a, kst, von, bis, jahr))
                    << "cost centre " << kst;
                break;
            case 4:
                ASSERT_EQ(BerechneSachAnfang(a.konto, a.art, a.auswerte, von - 1, jahr), model.Start(a, von - 1, jahr));
                break;
            case 5: {
                const std::int64_t kunde = AnyPerson();
                std::int64_t s = -1, h = -1;
                BerechnePersSumme(kunde, von, bis, jahr, s, h);
                ASSERT_EQ(std::pair(s, h), model.Pers(kunde, von, bis, jahr)) << "person " << kunde;
                ASSERT_EQ(BerechnePersAnfang(kunde, von, jahr), model.PersStart(kunde, von, jahr))
                    << "person " << kunde;
                break;
            }
            case 6:
            case 7: {
                std::vector<SachKontoArt> all;
                for (const auto& acc : kAccounts)
                    all.push_back({acc.konto, acc.art, acc.auswerte});
                const auto got = LedgerBalances(all, von, bis, jahr);
                for (std::size_t i = 0; i < kAccounts.size(); ++i)
                    ASSERT_EQ(got[i], model.Balance(kAccounts[i], std::nullopt, von, bis, jahr))
                        << "batch, account " << kAccounts[i].konto;
                break;
            }
            default: {
                std::vector<std::int64_t> konten;
                for (const auto& acc : kAccounts)
                    konten.push_back(acc.konto);
                std::vector<std::int64_t> s, h;
                LedgerSums(konten, von, bis, jahr, s, h);
                for (std::size_t i = 0; i < konten.size(); ++i) {
                    ASSERT_EQ(s[i], model.Sum(true, konten[i], std::nullopt, von, bis, jahr)) << konten[i];
                    ASSERT_EQ(h[i], model.Sum(false, konten[i], std::nullopt, von, bis, jahr)) << konten[i];
                }
            }
            }
        }
    }

    void Invalidate() {
        switch (Pick(0, 6)) {
        case 0:
            SetzeSachDirty(AnyAccount().konto);
            break;
        case 1:
            SetzePersDirty(AnyPerson());
            break;
        case 2:
            SpeicherPufferClear();
            break;
        case 3:
            Bestaende::TestBestand();
            break;
        case 4:
            Widerrufen::WiderrufenReset();
            undoable.clear();
            break;
        case 5:
            ASSERT_TRUE(db().Commit());
            break;
        default:
            if (Chance(20))
                Bestaende::ErstellBestand(false);
        }
    }

    void Run(int steps) {
        GlobaleDaten::BuchungsJahr = kLastYear;
        for (const auto& a : kAccounts)
            Konto(a.konto, a.art, a.auswerte, a.start);
        for (const auto p : kPersons)
            PersKonto(p);
        for (int i = 0; i < 30; ++i)
            Post(false);
        Bestaende::TestBestand();
        for (int step = 0; step < steps; ++step) {
            const int what = static_cast<int>(Pick(1, 100));
            if (what <= 30)
                Post(true);
            else if (what <= 75)
                Read(step);
            else if (what <= 85)
                Undo();
            else
                Invalidate();
            if (HasFatalFailure())
                return;
        }
        // After the last pass every yearly row is the closing balance of its year.
        Bestaende::TestBestand();
        for (const auto& a : kAccounts)
            for (std::int64_t jahr = kFirstYear; jahr <= kLastYear; ++jahr) {
                std::int64_t bestand = 0;
                std::string stamp;
                if (BestandRow("BestandSach", a.konto, jahr, bestand, stamp)) {
                    EXPECT_EQ(bestand, model.Opening(a, jahr + 1)) << a.konto << " " << jahr;
                }
            }
    }
};

TEST_P(BalancesPropertyTest, CachedAnswersEqualTheBooks) {
    Run(IsPostgres() ? 250 : 600);
}

INSTANTIATE_BACKENDS(BalancesPropertyTest);

} // namespace
