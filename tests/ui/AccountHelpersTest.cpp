#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "support/DBFixture.h"
#include "support/TestPreferences.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace {

class AccountHelpersTest : public testsupport::DBFixture {
protected:
    std::unique_ptr<TestPreferences> prefs;
    void SetUp() override {
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Add("Konten", {{"ID", "1"}, {"Konto", 1200}, {"AuswerteArt", 1}});
        Add("Konten", {{"ID", "2"}, {"Konto", 1400}, {"AuswerteArt", 2}});
        Add("Personenkonten", {{"ID", "3"}, {"Konto", 10001}, {"SachKonto", 1400}});
        Add("Personenkonten", {{"ID", "4"}, {"Konto", 123}, {"SachKonto", 1200}});
        // A personal account of another client never answers for the current one.
        AddFor("Fremd", "Personenkonten", {{"ID", "F"}, {"Konto", 55555}, {"SachKonto", 1200}});
        db().Commit();
        UseClient(testsupport::kClientA);
        prefs = std::make_unique<TestPreferences>(testsupport::kClientA, GlobaleDaten::BuchungsJahr);
        GlobaleDaten::VorEin->SetKostStellAnzahl(3);
    }
    void TearDown() override {
        prefs.reset();
        DBFixture::TearDown();
    }
};

TEST_P(AccountHelpersTest, String2Konto) {
    struct Case {
        const char* konto;
        const char* kostSt;
        std::int64_t sach, pers, kost;
    } cases[] = {
        {"1200", "", 1200, 100000, 1000000000},    {"1200", "042", 1200, 100000, 42},
        {"1200", "42", 1200, 100000, 1000000000},  {"10001", "", 1400, 10001, 1000000000},
        {"10001", "042", 1400, 10001, 1000000000}, {"99999", "", 10000, 99999, 1000000000},
        {"123", "", 1200, 123, 1000000000},        {"55555", "", 10000, 55555, 1000000000},
    };
    for (const auto& c : cases) {
        std::int64_t sach = -1, pers = -1, kost = -1;
        DialogHilfsroutinen::String2Konto(c.konto, c.kostSt, sach, pers, kost);
        EXPECT_EQ(sach, c.sach) << c.konto << "/" << c.kostSt;
        EXPECT_EQ(pers, c.pers) << c.konto << "/" << c.kostSt;
        EXPECT_EQ(kost, c.kost) << c.konto << "/" << c.kostSt;
    }
}

TEST_P(AccountHelpersTest, GetSachKonto) {
    auto rs = DialogHilfsroutinen::GetSachKonto("10001");
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Int64Value("Konto"), 1400);
    EXPECT_EQ(rs->Int64Value("AuswerteArt"), 2);

    EXPECT_EQ(DialogHilfsroutinen::GetSachKonto("99999"), nullptr) << "no such personal account";
    auto none = DialogHilfsroutinen::GetSachKonto("1300");
    ASSERT_TRUE(none) << "a ledger account that does not exist gives an empty set";
    EXPECT_EQ(none->RecordCount(), 0);
}

INSTANTIATE_BACKENDS(AccountHelpersTest);

} // namespace
