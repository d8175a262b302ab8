// A posting killed at any moment leaves its whole booking or nothing. Child processes post bookings of
// mixed shapes (tax, open item and service value; a split of three rows; a multiple booking of three
// accounts) on their own connection; the parent kills them at every statement boundary of one posting
// per shape and at random moments of long runs, then opens the database anew, as the program does at
// start, and checks every booking number: all its rows or none, every posting a child reported as
// committed present, and the period sums the program computes equal to the journal's own sums. Two
// processes posting at once on a server never draw one booking number or identifier twice.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "PostingShapes.h"
#include "core/Berechnungen.h"
#include "core/Hilfsroutinen.h"

namespace {

using testsupport::PostingShapes;

class PostingCrash : public PostingShapes {
protected:
    void SetUp() override {
        PostingShapes::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        nettoSoll = false;
        Leeren();
    }

    // The shape of the posting with that voucher number: the child numbers its postings.
    static Form_ FormVon(std::int64_t beleg) { return static_cast<Form_>(beleg % 3); }

    struct Kind {
        pid_t pid = -1;
        int lesen = -1;
    };
    // A child that posts the postings `von` to `bis` - 1 on a connection of its own and reports each
    // committed booking number through a pipe; with `todBei` > 0 it dies (SIGKILL) just before its
    // statement of that number within the posting `von`.
    Kind Starte(std::int64_t von, std::int64_t bis, int todBei = 0) {
        int fd[2];
        if (pipe(fd) != 0)
            return {};
        const pid_t pid = fork();
        if (pid != 0) {
            close(fd[1]);
            return {pid, fd[0]};
        }
        close(fd[0]);
        // Nothing of the parent's connection is used or closed here.
        auto eigene = std::make_unique<platform::db::Connection>(tdb().kind());
        if (!eigene->Connect(tdb().params()))
            _exit(3);
        GlobaleDaten::Datenbank = eigene.get();
        // As the program does at start: the identifier counter from what the database holds.
        GlobaleDaten::LastUniqueID = Hilfsroutinen::UniqueIDSeed(*eigene);
        for (std::int64_t i = von; i < bis; ++i) {
            Fuelle(FormVon(i));
            Tippe(F::BelegNummer, std::to_string(i));
            Tippe(F::Text, "Buchung " + std::to_string(i)); // the cost value names its posting
            int gezaehlt = 0;
            if (todBei > 0 && i == von)
                eigene->BeforeStatement = [&](const std::string&) {
                    if (++gezaehlt == todBei)
                        raise(SIGKILL);
                    return true;
                };
            const bool ok = form->OK_Action();
            eigene->BeforeStatement = nullptr;
            if (!ok)
                _exit(4);
            const std::int64_t nummer = driver->LetzteBuchNummer();
            if (write(fd[1], &nummer, sizeof nummer) != sizeof nummer)
                _exit(5);
        }
        _exit(0);
    }
    // Waits for the child; true when it ended by itself. The numbers it reported go to `gemeldet`.
    bool Warte(Kind k, std::set<std::int64_t>& gemeldet) {
        int status = 0;
        waitpid(k.pid, &status, 0);
        std::int64_t n = 0;
        while (read(k.lesen, &n, sizeof n) == sizeof n)
            gemeldet.insert(n);
        close(k.lesen);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the child failed to post";
        }
        return WIFEXITED(status);
    }

    // Opens the database anew and checks every booking number: its rows whole or none at all.
    void Pruefe(const std::set<std::int64_t>& gemeldet, const std::string& was) {
        auto neu = tdb().OpenAnother();
        ASSERT_TRUE(neu) << was;
        auto& d = *neu;
        std::map<std::int64_t, std::int64_t> belegVon;
        auto rs = d.Select("SELECT BuchNummer, MIN(BelegNummer) AS b1, MAX(BelegNummer) AS b2, COUNT(*) AS n FROM "
                           "Buchungen WHERE Mandant = ? AND BuchungsJahr = 2024 GROUP BY BuchNummer",
                           {GlobaleDaten::Mandant});
        ASSERT_TRUE(rs) << d.ErrorMessage();
        for (; !rs->AtEnd(); rs->MoveNext()) {
            const std::int64_t nummer = rs->Int64Value("BuchNummer");
            const std::string beleg = rs->StringValue("b1");
            ASSERT_EQ(beleg, rs->StringValue("b2")) << was << ": booking " << nummer << " mixes vouchers";
            const std::int64_t i = std::stoll(beleg);
            EXPECT_EQ(rs->Int64Value("n"), Buchungen(FormVon(i))) << was << ": journal rows of booking " << nummer;
            belegVon[nummer] = i;
        }
        std::set<std::string> belege;
        for (const auto& [nummer, i] : belegVon)
            belege.insert(std::to_string(i));
        for (std::int64_t n : gemeldet)
            EXPECT_TRUE(belegVon.count(n)) << was << ": booking " << n << " was reported committed";
        const auto proBeleg = [&](const std::string& sql, std::int64_t (*erwartet)(Form_), const char* name) {
            auto r = d.Select(sql, {GlobaleDaten::Mandant});
            ASSERT_TRUE(r) << d.ErrorMessage();
            std::map<std::string, std::int64_t> gezaehlt;
            for (; !r->AtEnd(); r->MoveNext())
                gezaehlt[r->StringValue("b")] = r->Int64Value("n");
            for (const auto& b : belege)
                EXPECT_EQ(gezaehlt[b], erwartet(FormVon(std::stoll(b)))) << was << ": " << name << " of voucher " << b;
            for (const auto& [b, n] : gezaehlt)
                EXPECT_TRUE(belege.count(b)) << was << ": " << name << " of voucher " << b << " without its booking";
        };
        proBeleg("SELECT BelegNummer AS b, COUNT(*) AS n FROM OP WHERE Mandant = ? GROUP BY BelegNummer", &OPs,
                 "open items");
        proBeleg("SELECT SUBSTR(Textfeld, 9) AS b, COUNT(*) AS n FROM KostenWerte WHERE Mandant = ? GROUP BY "
                 "Textfeld",
                 &Werte, "cost values");
        if (HasFailure())
            return;
        // The sums the program computes (and caches) equal the journal's own, so every posting marked the
        // sums of its accounts stale together with its rows.
        platform::db::Connection* vorher = GlobaleDaten::Datenbank;
        GlobaleDaten::Datenbank = &d;
        for (std::int64_t konto : {1200, 4000, 4100, 4200, 12, 1590, 1776, 1400, 1600}) {
            auto s = d.Select("SELECT SUM(Betrag) AS s FROM Buchungen WHERE Mandant = ? AND BuchungsJahr = 2024 "
                              "AND Soll = ?",
                              {GlobaleDaten::Mandant, static_cast<long long>(konto)});
            ASSERT_TRUE(s && !s->AtEnd());
            EXPECT_EQ(Berechnungen::BerechneSachSumSoll(konto, 1, 12, 2024), s->Int64Value("s"))
                << was << ": debit sum of " << konto;
        }
        // The yearly balances kept per account: a balance account shows debit less credit, an income
        // account credit less debit.
        for (const auto& [konto, art] : {std::pair{1200, 1}, {4000, 2}, {4100, 2}, {4200, 2}, {12, 1}, {1590, 1}}) {
            auto s = d.Select("SELECT (SELECT COALESCE(SUM(Betrag), 0) FROM Buchungen WHERE Mandant = ? AND "
                              "BuchungsJahr = 2024 AND Soll = ?) - (SELECT COALESCE(SUM(Betrag), 0) FROM Buchungen "
                              "WHERE Mandant = ? AND BuchungsJahr = 2024 AND Haben = ?) AS s",
                              {GlobaleDaten::Mandant, static_cast<long long>(konto), GlobaleDaten::Mandant,
                               static_cast<long long>(konto)});
            ASSERT_TRUE(s && !s->AtEnd());
            const std::int64_t saldo = s->Int64Value("s");
            EXPECT_EQ(Berechnungen::BerechneSachBestand(konto, art, art, 1, 12, 2024), art == 2 ? -saldo : saldo)
                << was << ": balance of " << konto;
        }
        d.Commit();
        GlobaleDaten::Datenbank = vorher;
    }
};

TEST_P(PostingCrash, KilledAtEveryStatementOfAPostingLeavesItWholeOrNothing) {
    std::set<std::int64_t> gemeldet;
    std::int64_t beleg = 1000;
    // The sums are cached once, so that a posting that kept its rows but lost its marks shows.
    Pruefe(gemeldet, "before");
    for (Form_ f : {Form_::Einfach, Form_::Splitt, Form_::Mehrfach}) {
        SCOPED_TRACE(Name(f));
        while (FormVon(beleg) != f)
            ++beleg;
        bool fertig = false;
        int tode = 0;
        for (int bei = 1; !fertig && bei < 400; ++bei) {
            fertig = Warte(Starte(beleg, beleg + 1, bei), gemeldet);
            if (!fertig)
                ++tode;
            Pruefe(gemeldet, std::string(Name(f)) + " killed before statement " + std::to_string(bei));
            if (HasFailure())
                return;
            beleg += 3;
        }
        EXPECT_TRUE(fertig);
        EXPECT_GT(tode, 10) << "the posting runs its statements";
    }
}

TEST_P(PostingCrash, KilledAtRandomMomentsOfALongRun) {
    std::set<std::int64_t> gemeldet;
    std::mt19937 zufall(20240314);
    std::int64_t naechster = 0;
    const std::int64_t ziel = 1000;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(150);
    Pruefe(gemeldet, "before");
    int laeufe = 0;
    while (static_cast<std::int64_t>(gemeldet.size()) < ziel && std::chrono::steady_clock::now() < ende) {
        const std::size_t vorher = gemeldet.size();
        Kind k = Starte(naechster, naechster + ziel);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(20, 400)(zufall)));
        kill(k.pid, SIGKILL);
        Warte(k, gemeldet);
        Pruefe(gemeldet, "run " + std::to_string(++laeufe));
        if (HasFailure())
            return;
        // The next child goes on after what this one may have committed unreported.
        naechster += static_cast<std::int64_t>(gemeldet.size() - vorher) + 1;
    }
    EXPECT_GT(laeufe, 3);
    EXPECT_GT(static_cast<std::int64_t>(gemeldet.size()), ziel / 4);
}

TEST_P(PostingCrash, TwoWorkstationsPostingAtOnceNeverShareANumber) {
    if (!IsPostgres())
        GTEST_SKIP() << "a local file is written by one workstation at a time";
    std::set<std::int64_t> a, b;
    Kind ka = Starte(0, 500);
    Kind kb = Starte(3000, 3500);
    Warte(ka, a);
    Warte(kb, b);
    EXPECT_EQ(a.size(), 500u);
    EXPECT_EQ(b.size(), 500u);
    for (std::int64_t n : a)
        EXPECT_FALSE(b.count(n)) << "booking number " << n << " drawn twice";
    auto rs = db().Select("SELECT COUNT(*) AS n, COUNT(DISTINCT ID) AS d FROM Buchungen WHERE Mandant = ?",
                          {GlobaleDaten::Mandant});
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_EQ(rs->Int64Value("n"), rs->Int64Value("d")) << "journal identifiers drawn twice";
    auto ops =
        db().Select("SELECT COUNT(*) AS n, COUNT(DISTINCT ID) AS d FROM OP WHERE Mandant = ?", {GlobaleDaten::Mandant});
    ASSERT_TRUE(ops && !ops->AtEnd());
    EXPECT_EQ(ops->Int64Value("n"), ops->Int64Value("d"));
    std::set<std::int64_t> alle(a);
    alle.insert(b.begin(), b.end());
    Pruefe(alle, "after both");
}

INSTANTIATE_BACKENDS(PostingCrash);

} // namespace
