#include "ui/dialogs/FixedTextSave.h"

#include "platform/db/Database.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace platform::db;
using ui::DialogLogic::FixedTextRow;

namespace {

class FixedTextSaveTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        testsupport::DatabaseTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // Only the columns the dialog writes; the unique identifier lets a test provoke a failed insert.
        ASSERT_TRUE(db().Execute("CREATE TABLE FestTexte (ID VARCHAR(30) PRIMARY KEY, Mandant VARCHAR(50), "
                                 "TextName VARCHAR(50), Nummer BIGINT, Kuerzel VARCHAR(50), Inhalt TEXT)"))
            << db().ErrorMessage();
        for (auto [id, mandant, list, nr, text] :
             {std::tuple{"1", "M", "Anrede", 0, "Mister"}, std::tuple{"2", "M", "Anrede", 1, "Madam"},
              std::tuple{"3", "M", "Laender", 0, "Germany"}, std::tuple{"4", "Other", "Anrede", 0, "Sir"}})
            ASSERT_TRUE(db().Execute("INSERT INTO FestTexte (ID, Mandant, TextName, Nummer, Kuerzel, Inhalt) "
                                     "VALUES (?, ?, ?, ?, ?, ?)",
                                     {id, mandant, list, nr, "", text}));
        ASSERT_TRUE(db().Commit());
    }

    std::function<void()> DeleteList(const std::string& mandant, const std::string& list) {
        return [this, mandant, list] {
            db().Execute("DELETE FROM FestTexte WHERE Mandant = ? AND TextName = ?", {mandant, list});
        };
    }

    std::vector<std::string> Stored(const std::string& mandant, const std::string& list, Connection& c) {
        std::vector<std::string> out;
        auto rs = c.Select("SELECT Nummer, Kuerzel, Inhalt FROM FestTexte WHERE Mandant = ? AND TextName = ? "
                           "ORDER BY Nummer",
                           {mandant, list});
        EXPECT_TRUE(rs);
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            out.push_back(std::to_string(rs->Int64Value("Nummer")) + ":" + rs->StringValue("Kuerzel") + "=" +
                          rs->StringValue("Inhalt"));
        return out;
    }
};

TEST_P(FixedTextSaveTest, RewritesTheWholeListInOrderAndCommits) {
    int id = 100;
    const std::vector<FixedTextRow> rows = {{"ms", "Madam"}, {"", ""}, {"mr", "Mister"}};
    const auto result =
        ui::SaveFixedTexts(db(), "M", "Anrede", rows, DeleteList("M", "Anrede"), [&] { return std::to_string(id++); });
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_FALSE(db().InTransaction());

    auto other = tdb().OpenAnother();
    ASSERT_TRUE(other);
    EXPECT_EQ(Stored("M", "Anrede", *other), (std::vector<std::string>{"0:ms=Madam", "1:=", "2:mr=Mister"}));
    // Other lists and other clients are left alone.
    EXPECT_EQ(Stored("M", "Laender", *other), (std::vector<std::string>{"0:=Germany"}));
    EXPECT_EQ(Stored("Other", "Anrede", *other), (std::vector<std::string>{"0:=Sir"}));
}

TEST_P(FixedTextSaveTest, AFailedInsertRollsBackAndIsReported) {
    // The second row gets an identifier that is already taken, so its insert fails.
    const char* ids[] = {"200", "3", "201"};
    int n = 0;
    const std::vector<FixedTextRow> rows = {{"", "One"}, {"", "Two"}, {"", "Three"}};
    const auto result =
        ui::SaveFixedTexts(db(), "M", "Anrede", rows, DeleteList("M", "Anrede"), [&] { return std::string(ids[n++]); });
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_FALSE(db().InTransaction());
    // The old list is still there, seen from this connection and from another one.
    EXPECT_EQ(Stored("M", "Anrede", db()), (std::vector<std::string>{"0:=Mister", "1:=Madam"}));
    auto other = tdb().OpenAnother();
    ASSERT_TRUE(other);
    EXPECT_EQ(Stored("M", "Anrede", *other), (std::vector<std::string>{"0:=Mister", "1:=Madam"}));
}

TEST_P(FixedTextSaveTest, AFailedDeleteWritesNothing) {
    int inserts = 0;
    const auto result = ui::SaveFixedTexts(
        db(), "M", "Anrede", {{"", "New"}}, [this] { db().Execute("DELETE FROM NoSuchTable WHERE X = ?", {1}); },
        [&] {
            ++inserts;
            return std::string("300");
        });
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(inserts, 0);
    EXPECT_EQ(Stored("M", "Anrede", db()), (std::vector<std::string>{"0:=Mister", "1:=Madam"}));
}

TEST_P(FixedTextSaveTest, AnEmptyDialogEmptiesTheList) {
    const auto result =
        ui::SaveFixedTexts(db(), "M", "Anrede", {}, DeleteList("M", "Anrede"), [] { return std::string("x"); });
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(Stored("M", "Anrede", db()).empty());
}

INSTANTIATE_BACKENDS(FixedTextSaveTest);

} // namespace
