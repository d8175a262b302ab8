// The copies of one record's documents, constant values and text contents within the current client,
// as the copy commands of the personal-account, property and unit lists use them.

#include <gtest/gtest.h>

#include "clients/MandantVerwalten.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "support/DBFixture.h"

namespace {

using testsupport::DBFixture;
using testsupport::kClientA;

class CopyWithinClient : public DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Hilfsroutinen::LadeUniqueID();
        Add("Dokumente", {{"ID", "D1"}, {"MotherID", "P1"}, {"Art", 2}, {"DateiPfadAbs", "/a"}, {"Titel", "O'Ton"}});
        Add("Dokumente", {{"ID", "D2"}, {"MotherID", "P1"}, {"Art", 3}, {"TextStyled", "{\\rtf1}"}});
        Add("Dokumente", {{"ID", "D3"}, {"MotherID", "P2"}, {"Art", 1}});
        Add("KonstantenWerte", {{"ID", "KW1"}, {"KonstantenID", "K1"}, {"ObjektID", "P1"}, {"Wert", 2.5}});
        Add("TextInhalte", {{"ID", "TI1"}, {"TextID", "T1"}, {"ObjektID", "P1"}, {"Wert", "Süd"}});
        ASSERT_TRUE(db().Commit());
    }
    std::int64_t Count(const std::string& table, const std::string& column, const std::string& id) {
        auto rs =
            db().Select("SELECT COUNT(*) FROM " + table + " WHERE Mandant = ? AND " + column + " = ?", {kClientA, id});
        return rs && !rs->AtEnd() ? rs->Field(0).AsInt64() : -1;
    }
};

TEST_P(CopyWithinClient, TheNewRecordGetsCopiesAndTheOldKeepsItsRows) {
    ASSERT_TRUE(MandantVerwalten::KopiereDokumente("P1", "NEU"));
    ASSERT_TRUE(MandantVerwalten::KopiereKonstantenWerte("P1", "NEU"));
    ASSERT_TRUE(MandantVerwalten::KopiereTextInhalte("P1", "NEU"));
    EXPECT_EQ(Count("Dokumente", "MotherID", "NEU"), 2);
    EXPECT_EQ(Count("Dokumente", "MotherID", "P1"), 2);
    EXPECT_EQ(Count("KonstantenWerte", "ObjektID", "NEU"), 1);
    EXPECT_EQ(Count("TextInhalte", "ObjektID", "NEU"), 1);
    auto doc = db().Select("SELECT * FROM Dokumente WHERE Mandant = ? AND MotherID = ? AND Art = 2", {kClientA, "NEU"});
    ASSERT_TRUE(doc && !doc->AtEnd());
    EXPECT_EQ(doc->StringValue("Titel"), "O'Ton");
    EXPECT_EQ(doc->StringValue("DateiPfadAbs"), "/a");
    EXPECT_NE(doc->StringValue("ID"), "D1");
    auto kw = db().Select("SELECT * FROM KonstantenWerte WHERE Mandant = ? AND ObjektID = ?", {kClientA, "NEU"});
    ASSERT_TRUE(kw && !kw->AtEnd());
    EXPECT_EQ(kw->StringValue("KonstantenID"), "K1");
    EXPECT_DOUBLE_EQ(kw->DoubleValue("Wert"), 2.5);
    auto ti = db().Select("SELECT * FROM TextInhalte WHERE Mandant = ? AND ObjektID = ?", {kClientA, "NEU"});
    ASSERT_TRUE(ti && !ti->AtEnd());
    EXPECT_EQ(ti->StringValue("TextID"), "T1");
    EXPECT_EQ(ti->StringValue("Wert"), "Süd");
    // Nothing is committed: the copies belong to the command's transaction.
    ASSERT_TRUE(db().Rollback());
    EXPECT_EQ(Count("Dokumente", "MotherID", "NEU"), 0);
    EXPECT_EQ(Count("KonstantenWerte", "ObjektID", "NEU"), 0);
}

TEST_P(CopyWithinClient, ARecordWithoutRowsCopiesNothing) {
    EXPECT_TRUE(MandantVerwalten::KopiereDokumente("P9", "NEU"));
    EXPECT_TRUE(MandantVerwalten::KopiereKonstantenWerte("P9", "NEU"));
    EXPECT_TRUE(MandantVerwalten::KopiereTextInhalte("P9", "NEU"));
    EXPECT_EQ(Count("Dokumente", "MotherID", "NEU"), 0);
}

TEST_P(CopyWithinClient, AFailedSelectIsReportedNotTakenForNoRows) {
    ASSERT_TRUE(db().Execute("DROP TABLE TextInhalte"));
    ASSERT_TRUE(db().Commit());
    EXPECT_FALSE(MandantVerwalten::KopiereTextInhalte("P1", "NEU"));
}

INSTANTIATE_BACKENDS(CopyWithinClient);

} // namespace
