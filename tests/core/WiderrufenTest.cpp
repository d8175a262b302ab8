// The undo buffer of the bookings just entered.

#include <gtest/gtest.h>

#include "core/Berechnungen.h"
#include "core/Bestaende.h"
#include "core/GlobaleDaten.h"
#include "core/Widerrufen.h"
#include "support/LedgerFixture.h"

using testsupport::kClientA;
using testsupport::kClientB;

namespace {

class WiderrufenTest : public testsupport::LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Widerrufen::Connect({[this] { calls.push_back("aktualisieren"); }, [this] { calls.push_back("belegnummer"); },
                             [this] { calls.push_back("abrechnungen"); }});
    }

    bool Exists(const char* table, const std::string& id) {
        return CountWhere(table, "Mandant = ? AND ID = ?", {GlobaleDaten::Mandant, id}) > 0;
    }

    std::vector<std::string> calls;
};

TEST_P(WiderrufenTest, EntriesAndTheirFields) {
    using namespace Widerrufen;
    EXPECT_FALSE(IsWiderrufen());
    EXPECT_EQ(GetWiderrufenStart(), "");
    WiderrufErg("1", "", ""); // nothing to extend
    EXPECT_FALSE(IsWiderrufen());
    WiderrufAddJournal("1001", "0", "0", "0");
    WiderrufAddJournal("1005", "1006", "0", "0");
    WiderrufErg("", "77", "");
    EXPECT_EQ(WiderrufenBuffer, (std::vector<std::string>{"J;1001;0;0;0", "J;1005;1006;0;0;;77;"}));
    EXPECT_TRUE(IsWiderrufen());
    EXPECT_EQ(GetWiderrufenStart(), "1001");

    WiderrufenReset();
    EXPECT_FALSE(IsWiderrufen());
    EXPECT_EQ(calls, std::vector<std::string>{"aktualisieren"});
    WiderrufenReset();
    EXPECT_EQ(calls.size(), 1u) << "a reset of an empty buffer refreshes nothing";
}

TEST_P(WiderrufenTest, NewestBookingFirst) {
    Konto(1000, 1, 1);
    Konto(2000, 1, 1);
    Buche("1001", 2023, 1, 1000, 2000, 10);
    Buche("1002", 2023, 1, 1000, 2000, 20);
    Widerrufen::WiderrufAddJournal("1001", "0", "0", "0");
    Widerrufen::WiderrufAddJournal("1002", "0", "0", "0");

    Widerrufen::Widerrufen();
    EXPECT_TRUE(Exists("Buchungen", "1001"));
    EXPECT_FALSE(Exists("Buchungen", "1002"));
    EXPECT_EQ(calls, (std::vector<std::string>{"belegnummer", "abrechnungen", "aktualisieren"}));
    Widerrufen::Widerrufen();
    EXPECT_FALSE(Exists("Buchungen", "1001"));
    calls.clear();
    Widerrufen::Widerrufen();
    EXPECT_TRUE(calls.empty());
    UseClient(kClientB);
    EXPECT_TRUE(Exists("Buchungen", "O1001")) << "the other client's rows stay";
}

TEST_P(WiderrufenTest, UndoRemovesTheRowsAndMarksEveryTouchedAccount) {
    GlobaleDaten::BuchungsJahr = 2023;
    for (std::int64_t konto : {1000, 1200, 1776, 4000, 8400})
        Konto(konto, 1, 1);
    PersKonto(10001);
    PersKonto(10002);
    Buche("1001", 2021, 4, 1200, 8400, 100);
    Buche("1002", 2021, 4, 1776, 1200, 19);
    Posten("1003", 2021, 4, 10001, 4000, 119, 0);
    Posten("1004", 2021, 4, 10002, 1000, 0, 5); // not part of the entry
    Add("ZaehlerStaende", {{"ID", "M1"}});
    Add("KostenWerte", {{"ID", "K1"}});
    Add("ZahlungBetraege", {{"ID", "Z1"}});
    Bestaende::TestBestand();
    for (std::int64_t konto : {1000, 1200, 1776, 4000, 8400})
        Berechnungen::BerechneSachBestand(konto, 1, 1, 1, 12, 2023);
    ASSERT_TRUE(db().Commit());

    Widerrufen::WiderrufAddJournal("1001", "1002", "1003", "0");
    Widerrufen::WiderrufErg("", "M1", "");
    Widerrufen::Widerrufen();

    EXPECT_FALSE(Exists("Buchungen", "1001"));
    EXPECT_FALSE(Exists("Buchungen", "1002"));
    EXPECT_FALSE(Exists("OP", "1003"));
    EXPECT_TRUE(Exists("OP", "1004"));
    EXPECT_FALSE(Exists("ZaehlerStaende", "M1"));
    EXPECT_TRUE(Exists("KostenWerte", "K1"));
    EXPECT_TRUE(Exists("ZahlungBetraege", "Z1"));
    for (std::int64_t konto : {1200, 1776, 4000, 8400}) {
        SCOPED_TRACE(konto);
        EXPECT_FALSE(Flag("Konten", konto));
        std::int64_t bestand = 0;
        std::string stamp;
        // The rows were written in 2021, so 2021 is the year marked stale.
        ASSERT_TRUE(BestandRow("BestandSach", konto, 2021, bestand, stamp));
        EXPECT_EQ(stamp, "0");
        EXPECT_EQ(CountWhere("SummeSachWert", "Mandant = ? AND Konto = ?", {kClientA, konto}), 0);
    }
    EXPECT_TRUE(Flag("Konten", 1000));
    EXPECT_EQ(CountWhere("SummeSachWert", "Mandant = ? AND Konto = ?", {kClientA, 1000}), 1);
    EXPECT_FALSE(Flag("Personenkonten", 10001));
    EXPECT_TRUE(Flag("Personenkonten", 10002));
    // Every later balance reflects the undo at once.
    EXPECT_EQ(Berechnungen::BerechneSachBestand(1200, 1, 1, 1, 12, 2023), 0);
    EXPECT_EQ(Berechnungen::BerechneSachBestand(8400, 1, 1, 1, 12, 2023), 0);
}

TEST_P(WiderrufenTest, UndoCommitsNothing) {
    Konto(1000, 1, 1);
    Buche("1001", 2023, 1, 1000, 2000, 10);
    ASSERT_TRUE(db().Commit());
    Widerrufen::WiderrufAddJournal("1001", "0", "0", "0");
    Widerrufen::Widerrufen();
    EXPECT_FALSE(Exists("Buchungen", "1001"));
    EXPECT_TRUE(db().InTransaction());
    ASSERT_TRUE(db().Rollback());
    EXPECT_TRUE(Exists("Buchungen", "1001"));
}

TEST_P(WiderrufenTest, EntryWithServiceValues) {
    Add("KostenWerte", {{"ID", "K1"}});
    Add("ZaehlerStaende", {{"ID", "M1"}});
    Add("ZahlungBetraege", {{"ID", "Z1"}});
    Widerrufen::WiderrufAddJournal("0", "0", "0", "0");
    Widerrufen::WiderrufErg("K1", "", "Z1");
    Widerrufen::Widerrufen();
    EXPECT_FALSE(Exists("KostenWerte", "K1"));
    EXPECT_TRUE(Exists("ZaehlerStaende", "M1"));
    EXPECT_FALSE(Exists("ZahlungBetraege", "Z1"));
}

// A split or multiple posting is one entry of several lines: one undo takes all of them back, and the
// service fields of its last line go with it.
TEST_P(WiderrufenTest, AGroupOfLinesIsUndoneWhole) {
    Konto(1000, 1, 1);
    Konto(2000, 1, 1);
    Buche("1001", 2023, 1, 1000, 2000, 10);
    Buche("1002", 2023, 1, 1000, 2000, 20);
    Buche("1003", 2023, 1, 1000, 2000, 30);
    Buche("1004", 2023, 1, 1000, 2000, 40);
    Add("KostenWerte", {{"ID", "K1"}});
    using namespace Widerrufen;
    WiderrufAddJournal("1001", "0", "0", "0");
    WiderrufAddGruppe({JournalEintrag("1002", "0", "0", "0"), JournalEintrag("1003", "1004", "0", "0")});
    WiderrufErg("K1", "", "");
    EXPECT_EQ(WiderrufenBuffer, (std::vector<std::string>{"J;1001;0;0;0", "J;1002;0;0;0\nJ;1003;1004;0;0;K1;;"}));
    WiderrufAddGruppe({});
    EXPECT_EQ(WiderrufenBuffer.size(), 2u) << "an empty group adds nothing";
    Widerrufen::Widerrufen();
    EXPECT_TRUE(Exists("Buchungen", "1001"));
    for (const char* id : {"1002", "1003", "1004"})
        EXPECT_FALSE(Exists("Buchungen", id)) << id;
    EXPECT_FALSE(Exists("KostenWerte", "K1"));
    EXPECT_EQ(calls, (std::vector<std::string>{"belegnummer", "abrechnungen", "aktualisieren"})) << "once";
    WiderrufenBuffer.clear();
    WiderrufAddGruppe({JournalEintrag("1001", "0", "0", "0"), JournalEintrag("1005", "0", "0", "0")});
    EXPECT_EQ(GetWiderrufenStart(), "1001") << "the first line's net row";
    WiderrufenBuffer.clear();
}

TEST_P(WiderrufenTest, RowsTakenAwayMeanwhileAreSkipped) {
    Konto(1000, 1, 1);
    Buche("1002", 2023, 1, 1000, 2000, 20);
    Widerrufen::WiderrufAddJournal("999", "1002", "998", "0");
    Widerrufen::Widerrufen();
    EXPECT_FALSE(Exists("Buchungen", "1002"));
    EXPECT_FALSE(Widerrufen::IsWiderrufen());
}

INSTANTIATE_BACKENDS(WiderrufenTest);

} // namespace
