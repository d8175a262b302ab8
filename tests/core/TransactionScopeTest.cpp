#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <stdexcept>

#include "core/Berechnungen.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/TransactionScope.h"
#include "core/Voreinstellungen.h"
#include "support/LedgerFixture.h"

namespace {

using platform::db::Connection;

class TransactionScopeTest : public testsupport::LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        UseClient(testsupport::kClientA);
        prefs = std::make_unique<Voreinstellungen>();
    }
    void TearDown() override {
        prefs.reset();
        LedgerFixture::TearDown();
    }

    // What one user action writes: journal rows, a setting and a print-layout element.
    void WriteAction(const std::string& tag, int rows = 3) {
        for (int i = 0; i < rows; ++i)
            ASSERT_TRUE(InsertBooking(db(), tag + "-" + std::to_string(i)));
        ASSERT_TRUE(prefs->SetDynBuchText(1, tag));
        Hilfsroutinen::LayoutElementSpeichern("ScopeTest", tag, 1, 2, 30, 40, nullptr, "text " + tag);
    }

    static bool InsertBooking(Connection& c, const std::string& id) {
        platform::db::Record r;
        r.SetText("ID", id);
        r.SetText("Mandant", GlobaleDaten::Mandant);
        r.SetInteger("BuchungsJahr", 2023);
        r.SetInteger("BuchungsMonat", 1);
        r.SetInteger("Soll", 4000);
        r.SetInteger("Haben", 1200);
        r.SetInteger("Betrag", 1000);
        return c.InsertRecord("Buchungen", r);
    }

    // What another workstation sees: rows, setting rows and layout rows of the tag.
    struct Seen {
        std::int64_t bookings = 0, settings = 0, layouts = 0;
    };
    static Seen Look(Connection& c, const std::string& tag) {
        auto count = [&c](const std::string& sql, const platform::db::Params& p) {
            auto rs = c.Select(sql, p);
            EXPECT_TRUE(rs) << c.ErrorMessage();
            return rs && !rs->AtEnd() ? rs->Int64Value("n") : -1;
        };
        Seen s;
        s.bookings = count("SELECT COUNT(*) AS n FROM Buchungen WHERE ID LIKE ?", {tag + "-%"});
        s.settings =
            count("SELECT COUNT(*) AS n FROM Voreinstellung WHERE Feld = ? AND Wert = ?", {"DynBuchText", tag});
        s.layouts = count("SELECT COUNT(*) AS n FROM Layout WHERE Art = ? AND Name = ?", {"ScopeTest", tag});
        // A reader on PostgreSQL would otherwise keep its snapshot open.
        c.Rollback();
        return s;
    }

    std::string CachedSetting() { return prefs->GetDynBuchText(1); }

    std::unique_ptr<Voreinstellungen> prefs;
};

TEST_P(TransactionScopeTest, AFailedActionLeavesNoRowAndNoCachedValue) {
    ASSERT_TRUE(prefs->SetDynBuchText(1, "before"));
    {
        TransactionScope scope;
        WriteAction("failed");
        EXPECT_EQ(CachedSetting(), "failed") << "inside the action its own writes are seen";
        scope.Fail();
        EXPECT_FALSE(scope.Commit());
    }
    const Seen seen = Look(db(), "failed");
    EXPECT_EQ(seen.bookings, 0);
    EXPECT_EQ(seen.settings, 0);
    EXPECT_EQ(seen.layouts, 0);
    EXPECT_EQ(CachedSetting(), "before") << "the cache follows the rollback";
}

TEST_P(TransactionScopeTest, ASucceedingActionCommitsOnceAtItsEnd) {
    auto other = tdb().OpenAnother();
    ASSERT_TRUE(other);
    TransactionScope scope;
    WriteAction("done");
    const Seen before = Look(*other, "done");
    EXPECT_EQ(before.bookings, 0) << "saving the setting and the layout element must not commit the action";
    EXPECT_EQ(before.settings, 0);
    EXPECT_EQ(before.layouts, 0);
    ASSERT_TRUE(scope.Commit()) << db().ErrorMessage();
    const Seen after = Look(*other, "done");
    EXPECT_EQ(after.bookings, 3);
    EXPECT_EQ(after.settings, 1);
    EXPECT_EQ(after.layouts, 1);
    EXPECT_EQ(CachedSetting(), "done");
}

TEST_P(TransactionScopeTest, ScopesNestByJoiningTheOuterOne) {
    struct Case {
        const char* name;
        bool innerCommits;
        bool outerCommitted;
    };
    for (const Case c : {Case{"inner commits", true, true}, Case{"inner ends without commit", false, false}}) {
        const std::string tag = c.innerCommits ? "nest-ok" : "nest-bad";
        TransactionScope outer;
        ASSERT_TRUE(InsertBooking(db(), tag + "-0"));
        {
            TransactionScope inner;
            ASSERT_TRUE(InsertBooking(db(), tag + "-1"));
            if (c.innerCommits) {
                EXPECT_TRUE(inner.Commit()) << c.name;
            }
        }
        EXPECT_FALSE(db().InTransaction() && db().ScopeDepth() == 0) << c.name;
        EXPECT_EQ(outer.Commit(), c.outerCommitted) << c.name;
        EXPECT_EQ(Look(db(), tag).bookings, c.outerCommitted ? 2 : 0) << c.name;
    }
}

TEST_P(TransactionScopeTest, AnExceptionRollsTheActionBack) {
    try {
        TransactionScope scope;
        WriteAction("thrown");
        throw std::runtime_error("fault in the middle of an action");
    } catch (const std::runtime_error&) {
    }
    const Seen seen = Look(db(), "thrown");
    EXPECT_EQ(seen.bookings + seen.settings + seen.layouts, 0);
}

TEST_P(TransactionScopeTest, ARollbackInsideTheActionDoomsItsLaterWrites) {
    TransactionScope scope;
    ASSERT_TRUE(InsertBooking(db(), "doomed-0"));
    db().Rollback(); // as a routine does on its own failure
    ASSERT_TRUE(InsertBooking(db(), "doomed-1"));
    EXPECT_FALSE(db().Commit()) << "a routine's own commit reports the doomed action";
    EXPECT_FALSE(scope.Commit());
    EXPECT_EQ(Look(db(), "doomed").bookings, 0);
}

TEST_P(TransactionScopeTest, WorkAfterTheCommitWaitsForIt) {
    int runs = 0;
    {
        TransactionScope scope;
        scope.AtCommit([&runs] { ++runs; });
        ASSERT_TRUE(InsertBooking(db(), "after-0"));
        EXPECT_EQ(runs, 0);
        ASSERT_TRUE(scope.Commit());
    }
    EXPECT_EQ(runs, 1);
    {
        TransactionScope scope;
        scope.AtCommit([&runs] { ++runs; });
        ASSERT_TRUE(InsertBooking(db(), "after-1"));
    }
    EXPECT_EQ(runs, 1) << "dropped with the rollback";
}

TEST_P(TransactionScopeTest, BalancesCachedInsideARolledBackActionAreDropped) {
    Konto(4000, 1, 2);
    Konto(1200, 1, 1);
    Buche("B1", 2023, 1, 4000, 1200, 500);
    ASSERT_TRUE(db().Commit());
    const auto saldo = [] { return Berechnungen::BerechneSachBestand(4000, 1, 2, 1, 12, 2023); };
    {
        TransactionScope scope;
        Buche("B2", 2023, 1, 4000, 1200, 700);
        Berechnungen::SetzeSachDirty(4000, 2023);
        EXPECT_EQ(saldo(), 1200);
        EXPECT_EQ(saldo(), 1200) << "now answered from memory";
    }
    EXPECT_EQ(saldo(), 500);
}

TEST_P(TransactionScopeTest, AStatementThatMayNotStandInATransactionIsRefusedInsideAnAction) {
    TransactionScope scope;
    EXPECT_FALSE(db().ExecuteOutsideTransaction("VACUUM"));
    EXPECT_TRUE(scope.Commit());
}

// A workstation killed at any point of an action leaves all of it or none of it.
TEST_P(TransactionScopeTest, AnActionKilledAtAnyPointLeavesAllOrNothing) {
    constexpr int kRows = 40;
    std::mt19937 random(20261217);
    const auto params = tdb().params();
    const auto kind = tdb().kind();
    ASSERT_TRUE(db().Commit());
    bool sawNone = false, sawAll = false;
    for (int round = 0; round < 12; ++round) {
        const std::string tag = "kill" + std::to_string(round);
        // Steps reported by the child: one per row, the setting, the layout element, before and after commit.
        const int killAt = round == 0   ? kRows + 4
                           : round == 1 ? 0
                                        : std::uniform_int_distribution<int>(0, kRows + 4)(random);
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        // The child commits only when told to: a kill meant to land before the commit must not race a
        // child that the machine's load lets run on to its end.
        int goFds[2];
        ASSERT_EQ(pipe(goFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            close(goFds[1]);
            Connection c(kind);
            if (!c.Connect(params))
                _exit(2);
            GlobaleDaten::Datenbank = &c;
            Voreinstellungen childPrefs;
            const auto step = [fd = pipeFds[1]] {
                const char b = 's';
                if (write(fd, &b, 1) != 1)
                    _exit(3);
            };
            TransactionScope scope;
            for (int i = 0; i < kRows; ++i) {
                if (!InsertBooking(c, tag + "-" + std::to_string(i)))
                    _exit(4);
                step();
            }
            childPrefs.SetDynBuchText(1, tag);
            step();
            Hilfsroutinen::LayoutElementSpeichern("ScopeTest", tag, 1, 2, 30, 40, nullptr, "text");
            step();
            step();
            char go;
            if (read(goFds[0], &go, 1) != 1)
                _exit(6);
            if (!scope.Commit())
                _exit(5);
            step();
            pause();
            _exit(0);
        }
        close(pipeFds[1]);
        close(goFds[0]);
        char b;
        for (int n = 0; n < killAt; ++n) {
            if (n == kRows + 3 && write(goFds[1], "g", 1) != 1)
                break;
            if (read(pipeFds[0], &b, 1) != 1)
                break;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        close(goFds[1]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own with " << WEXITSTATUS(status);

        const Seen seen = Look(db(), tag);
        const bool none = seen.bookings == 0 && seen.settings == 0 && seen.layouts == 0;
        const bool all = seen.bookings == kRows && seen.settings == 1 && seen.layouts == 1;
        EXPECT_TRUE(none || all) << "killed after step " << killAt << ": " << seen.bookings << " rows, "
                                 << seen.settings << " settings, " << seen.layouts << " layouts";
        if (killAt <= kRows + 3) {
            EXPECT_TRUE(none) << "killed before the commit, after step " << killAt;
        }
        if (killAt == kRows + 4) {
            EXPECT_TRUE(all) << "killed after the commit";
        }
        sawNone = sawNone || none;
        sawAll = sawAll || all;
        if (!IsPostgres()) {
            auto rs = db().Select("PRAGMA integrity_check");
            ASSERT_TRUE(rs && !rs->AtEnd());
            EXPECT_EQ(rs->StringValue("integrity_check"), "ok");
        }
    }
    EXPECT_TRUE(sawNone);
    EXPECT_TRUE(sawAll);
}

INSTANTIATE_BACKENDS(TransactionScopeTest);

} // namespace
