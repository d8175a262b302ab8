// What the field, menu-button, insertion, look and document-path helpers compute.

#include <gtest/gtest.h>

#include "ui/FieldRules.h"

using namespace FieldRules;

TEST(FieldRulesTest, SteppingQuantities) {
    struct Case {
        std::string text;
        bool up;
        std::string mark; // the client's decimal mark
        std::string result;
    };
    const Case cases[] = {
        {"", true, ",", "1"},
        {"", false, ",", "1"},
        {"1", false, ",", "0"},
        {"0", false, ",", "-1"},
        {"41", true, ",", "42"},
        {"12abc", true, ",", "13"},
        {"x", true, ",", "1"},
        {"1000000", true, ",", "1000001"},
        // The fraction stays, in the client's mark, with the decimals as typed.
        {"12,5", true, ",", "13,5"},
        {"12,5", false, ",", "11,5"},
        {"12,50", true, ",", "13,50"},
        {"12.5", true, ".", "13.5"},
        {" 12,5 m²", true, ",", "13,5"},
        // Either mark is read; the answer is written in the client's.
        {"2.5", true, ",", "3,5"},
        {"2,5", true, ".", "3.5"},
        // Where the client's mark is there, the other one groups.
        {"1.234,5", true, ",", "1235,5"},
        {"1,234.5", false, ".", "1233.5"},
        // Crossing zero keeps the value exact.
        {"0,5", false, ",", "-0,5"},
        {"0,25", false, ",", "-0,75"},
        {"-0,5", true, ",", "0,5"},
        {"-1,0", true, ",", "0,0"},
        {"-12,5", true, ",", "-11,5"},
        {"+3,5", true, ",", "4,5"},
        {"12,", true, ",", "13"},
        {",5", true, ",", "1,5"},
        {"0,1", true, ",", "1,1"},
        // A number too long to step stays as typed.
        {"99999999999999999999", true, ",", "99999999999999999999"},
        {"9223372036854775807", true, ",", "9223372036854775807"},
        {"9223372036854775806", true, ",", "9223372036854775807"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SteppedQuantity(c.text, c.up, c.mark), c.result) << c.text << " " << c.up << " " << c.mark;
}

TEST(FieldRulesTest, AccountCandidatesAndCostCentreFields) {
    EXPECT_EQ(AccountCandidate("12"), "0012");
    EXPECT_EQ(AccountCandidate("123"), "0123");
    EXPECT_EQ(AccountCandidate("7"), "0007");
    EXPECT_EQ(AccountCandidate(""), "");
    EXPECT_EQ(AccountCandidate("1234"), "");
    EXPECT_EQ(AccountCandidate("ä"), "000ä");
    EXPECT_EQ(CostCentreFieldWidth(3), 38);
    EXPECT_EQ(CostCentreMask(3), "AAA");
    EXPECT_EQ(CostCentreShift(3), 5);
    EXPECT_EQ(CostCentreShift(2), -3);
    EXPECT_EQ(CostCentreMask(9), "AAAAAAAAA");
}

TEST(FieldRulesTest, MonthRanges) {
    struct Case {
        std::string from, to;
        std::int64_t change;
        bool ok, fromInvalid, toInvalid;
    };
    const Case cases[] = {
        {"3", "3", 0, true, false, false},   {"5", "4", 0, false, false, true}, {"13", "4", 0, false, true, false},
        {"0", "4", 0, false, true, false},   {"", "4", 0, false, true, false},  {"1", "12", 0, true, false, false},
        {"7", "6", 6, true, false, false},   {"6", "7", 6, false, false, true}, {"1", "13", 0, false, false, true},
        {"2.9", "2", 0, true, false, false},
    };
    for (const Case& c : cases) {
        const MonthCheck m = CheckMonths(c.from, c.to, c.change);
        EXPECT_EQ(m.ok, c.ok) << c.from << "-" << c.to << "/" << c.change;
        EXPECT_EQ(m.fromInvalid, c.fromInvalid) << c.from << "-" << c.to;
        EXPECT_EQ(m.toInvalid, c.toInvalid) << c.from << "-" << c.to;
    }
}

TEST(FieldRulesTest, MenuSelectionFromFieldText) {
    const std::vector<std::string> accounts = {"1000 Cash", "1200 Bank  account"};
    auto m = FindNumberAndName(accounts, "1200");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->index, 1);
    EXPECT_EQ(m->name, "Bank  account") << "further spaces are kept";
    EXPECT_FALSE(FindNumberAndName(accounts, "120"));
    EXPECT_FALSE(FindNumberAndName(accounts, ""));
    EXPECT_FALSE(FindNumberAndName({"A100 Rent"}, "a100")) << "letter case counts here";
    EXPECT_FALSE(FindNumberAndName({"1200"}, "1200")) << "an entry without a space has no first word";

    struct Case {
        std::vector<std::string> entries;
        std::string text;
        int selected;
        bool equal;
    };
    const Case cases[] = {
        {{"A100 Rent"}, "a100", 0, false},
        {{"10 North", "1 South", "1"}, "1", 2, true},
        {{"Apartment 1", "Apartment 2"}, "apartment", 0, false},
        {{"x", "X"}, "x", 1, true}, // the last equal entry stays selected
        {{"abc"}, "zz", -1, false},
        {{"abc"}, "", -1, false},
        {{}, "a", -1, false},
    };
    for (const Case& c : cases) {
        const EqualOrPrefix r = FindEqualOrPrefix(c.entries, c.text);
        EXPECT_EQ(r.selected, c.selected) << c.text;
        EXPECT_EQ(r.equal, c.equal) << c.text;
    }
    const std::vector<std::string> kinds = {"Debit-Account", "Credit-Account", "Opening-Account"};
    EXPECT_EQ(FindByFirstCharacter(kinds, "C"), 1);
    EXPECT_EQ(FindByFirstCharacter(kinds, "c"), 1);
    EXPECT_EQ(FindByFirstCharacter(kinds, "X"), -1);
    EXPECT_EQ(FindByFirstCharacter(kinds, "CR"), -1);
    EXPECT_EQ(FindByFirstCharacter({"Ädam"}, "ä"), 0);
}

TEST(FieldRulesTest, InsertingOverTheSelection) {
    struct Case {
        std::string text;
        std::int64_t start, length;
        std::string insert;
        std::int64_t max;
        Insertion result;
    };
    const Case cases[] = {
        {"x + ", 4, 0, "Area", 0, {"x + @Area@ ", 11, 0}},
        {"x+", 2, 0, "Area", 0, {"x+@Area@", 8, 0}},
        {"a word b", 2, 5, "Var", 0, {"a @Var@ b", 2, 6}}, // the word and its blank, replaced and selected
        {"", 0, 0, "Anzahl Units", 3, {"@Anz@", 5, 0}},
        {"ab", 0, 0, "X", 0, {"@X@ab", 3, 0}},    // no character before the cursor: no blank
        {"ä ö", 2, 0, "ü", 0, {"ä @ü@ ö", 6, 0}}, // positions count characters
    };
    for (const Case& c : cases) {
        const Insertion r = InsertOverSelection(c.text, c.start, c.length, c.insert, c.max, "@");
        EXPECT_EQ(r.text, c.result.text) << c.text;
        EXPECT_EQ(r.selStart, c.result.selStart) << c.text;
        EXPECT_EQ(r.selLength, c.result.selLength) << c.text;
    }
}

TEST(FieldRulesTest, DesktopStyleRulesAndCheckBoxShift) {
    const auto xenial = DesktopStyleRules("Ubuntu 16.04.7 LTS");
    ASSERT_EQ(xenial.size(), 9u);
    EXPECT_EQ(xenial[2], "entry, .entry  { padding:4px; }");
    EXPECT_EQ(DesktopStyleRules("Ubuntu 18.04.6 LTS").size(), 8u);
    const auto none = DesktopStyleRules("");
    ASSERT_EQ(none.size(), 8u);
    EXPECT_EQ(none.back(), "progressbar          trough        { min-width:1px; }");
    const std::pair<std::int64_t, int> shifts[] = {{0, 0}, {1, 2}, {2, 1}, {3, 5}, {4, 12}, {5, 0}};
    for (auto [choice, px] : shifts)
        EXPECT_EQ(CheckBoxShift(choice), px) << choice;
}

TEST(FieldRulesTest, MovingDocumentPaths) {
    const FileParts oldFile = SplitFile("/home/a/Docs/Lease.pdf", "/home/a/Docs/Lease.pdf", "Lease.pdf");
    const FileParts newFile = SplitFile("/media/b/Archive/Lease.pdf", "/media/b/Archive/Lease.pdf", "Lease.pdf");
    EXPECT_EQ(oldFile.absoluteFolder, "/home/a/Docs/");
    EXPECT_EQ(oldFile.shellFolder, "/home/a/Docs/");
    struct Case {
        std::string abs, shell;
        std::optional<std::string> moved;
    };
    const Case cases[] = {
        {"/home/a/Docs/Other.pdf", "/home/a/Docs/Other.pdf", "/media/b/Archive/Other.pdf"},
        {"/home/a/Docs/2024/Bill.pdf", "/home/a/Docs/2024/Bill.pdf", "/media/b/Archive/2024/Bill.pdf"},
        {"/HOME/A/docs/x.pdf", "/home/a/Docs/x.pdf", "/media/b/Archive/x.pdf"}, // letter case ignored
        {"/home/a/Docs2/x.pdf", "/home/a/Docs2/x.pdf", std::nullopt},           // a sibling folder
        {"", "", std::nullopt},                                                 // links and notes
        {"/home/a/Docs/x.pdf", "/elsewhere/x.pdf", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto m = MovePaths(c.abs, c.shell, oldFile, newFile);
        ASSERT_EQ(m.has_value(), c.moved.has_value()) << c.abs;
        if (m) {
            EXPECT_EQ(m->absolutePath, *c.moved);
            EXPECT_EQ(m->shellPath, *c.moved);
            EXPECT_EQ(m->text, *c.moved);
        }
    }
    const FileParts escaped = SplitFile("/home/a/My Docs/x.pdf", "/home/a/My\\ Docs/x.pdf", "x.pdf");
    EXPECT_EQ(escaped.shellFolder, "/home/a/My\\ Docs/");
}
