#include "ui/helpers/MenuEntries.h"

#include <gtest/gtest.h>

#include <map>

using namespace ui::MenuEntries;

namespace {

std::vector<std::string> Names(const std::vector<Entry>& entries) {
    std::vector<std::string> names;
    for (const auto& e : entries)
        names.push_back(e.IsSeparator() ? "-" : (e.menuItem.empty() ? e.text : e.menuItem));
    return names;
}

TEST(MenuEntriesTest, EditEntriesEnabling) {
    struct Case {
        std::int64_t selection;
        bool clipboard;
        bool cut, copy, paste;
    } cases[] = {{0, false, false, false, false}, {0, true, false, false, true}, {3, false, true, true, false}};
    for (const auto& c : cases) {
        const auto e = EditEntries(c.selection, c.clipboard);
        ASSERT_EQ(e.size(), 3u);
        EXPECT_EQ(e[0].tag, TagCut);
        EXPECT_EQ(e[1].tag, TagCopy);
        EXPECT_EQ(e[2].tag, TagPaste);
        EXPECT_EQ(e[0].shortcut + e[1].shortcut + e[2].shortcut, "XCV");
        EXPECT_EQ(e[0].enabled, c.cut);
        EXPECT_EQ(e[1].enabled, c.copy);
        EXPECT_EQ(e[2].enabled, c.paste);
    }
}

TEST(MenuEntriesTest, StandardEntriesByMode) {
    const std::vector<std::string> bookkeeping = {"AblageZeitraumwechseln",
                                                  "AblageZeitraumzurueck",
                                                  "AblageZeitraumvor",
                                                  "AblageDrucken",
                                                  "AblageImportieren",
                                                  "AblageExportieren",
                                                  "-",
                                                  "BearbeitenKosten",
                                                  "BearbeitenZaehler",
                                                  "BearbeitenZahlungen",
                                                  "-",
                                                  "BearbeitenAbrechnungen",
                                                  "-",
                                                  "BearbeitenBuchen",
                                                  "-",
                                                  "StammdatenKontenplan",
                                                  "StammdatenPersonenkonten",
                                                  "-",
                                                  "AuswertungJournal",
                                                  "-",
                                                  "HelpMenueDoku",
                                                  "-",
                                                  "BrenlowWeb",
                                                  "BrenlowMail",
                                                  "MacVexaWeb",
                                                  "-",
                                                  "AppleAbout",
                                                  "-",
                                                  "AblageBeenden"};
    EXPECT_EQ(Names(StandardEntries(true, false)), bookkeeping);

    const std::vector<std::string> masterDataOnly = {"AblageZeitraumwechseln",
                                                     "AblageZeitraumzurueck",
                                                     "AblageZeitraumvor",
                                                     "AblageDrucken",
                                                     "AblageImportieren",
                                                     "AblageExportieren",
                                                     "-",
                                                     "BearbeitenKosten",
                                                     "BearbeitenZaehler",
                                                     "BearbeitenZahlungen",
                                                     "-",
                                                     "BearbeitenAbrechnungen",
                                                     "-",
                                                     "StammdatenPersonenkonten",
                                                     "-",
                                                     "HelpMenueDoku",
                                                     "-",
                                                     "BrenlowWeb",
                                                     "BrenlowMail",
                                                     "MacVexaWeb",
                                                     "-",
                                                     "AppleAbout",
                                                     "-",
                                                     "AblageBeenden"};
    EXPECT_EQ(Names(StandardEntries(false, false)), masterDataOnly);

    const auto withLead = StandardEntries(true, true);
    EXPECT_TRUE(withLead.front().IsSeparator());
    for (const auto& e : withLead)
        EXPECT_EQ(e.tag, 0);
}

TEST(MenuEntriesTest, ListEntries) {
    const auto all = ListEntries(true, true, true, true, true);
    const auto allNames = Names(all);
    EXPECT_EQ((std::vector<std::string>(allNames.begin(), allNames.begin() + 5)),
              (std::vector<std::string>{"Insert...", "Change...", "Delete...", "Copy...", "-"}));
    EXPECT_EQ(all[0].tag, TagInsert);
    EXPECT_EQ(all[3].tag, TagCopyRow);

    const auto some = ListEntries(false, true, false, true, true);
    EXPECT_EQ(some[0].tag, TagChange);
    EXPECT_EQ(some[1].tag, TagCopyRow);
    EXPECT_TRUE(some[2].IsSeparator());

    const auto none = ListEntries(false, false, false, false, false);
    EXPECT_EQ(Names(none), Names(StandardEntries(false, false)));
}

TEST(MenuEntriesTest, StatusButtons) {
    const char* names = "Change Client;Period back;Enter;Help";
    std::map<std::string, bool> flags = {{"Help", false}};
    auto flagOf = [&](const std::string& n) { return flags.count(n) ? flags[n] : true; };
    auto e = StatusButtonEntries(names, "Enter", true, flagOf);
    EXPECT_EQ(Names(e), (std::vector<std::string>{"Change Client", "Period back", "Enter", "Help"}));
    EXPECT_TRUE(e[0].checked);
    EXPECT_FALSE(e[3].checked);
    e = StatusButtonEntries(names, "Enter", false, flagOf);
    EXPECT_EQ(Names(e), (std::vector<std::string>{"Change Client", "Period back", "Help"}));
    EXPECT_EQ(StatusButtonKey("Change Client"), "StatusButtonAktivChangeClient");
    EXPECT_EQ(StatusButtonKey("Object Structure"), "StatusButtonAktivObjectStructure");
}

TEST(MenuEntriesTest, Cut) {
    struct Case {
        const char* what;
        const char* text;
        std::int64_t start, length;
        bool readOnly;
        CutResult expected;
    } cases[] = {
        {"middle", "abcdef", 2, 2, false, {"cd", "abef", true}},
        {"all", "abc", 0, 3, false, {"abc", "", true}},
        {"read-only copies only", "abcdef", 2, 2, true, {"cd", "abcdef", false}},
        {"no selection", "abc", 1, 0, false, {"", "abc", false}},
        {"characters, not bytes", "\xC3\xA4\xC3\xB6\xC3\xBC", 1, 1, false, {"\xC3\xB6", "\xC3\xA4\xC3\xBC", true}},
        {"selection past the end", "abc", 2, 9, false, {"c", "ab", true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cut(c.text, c.start, c.length, c.readOnly), c.expected) << c.what;
}

} // namespace
