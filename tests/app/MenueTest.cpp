// The menu bar as a model: its menus, items, texts and shortcuts in order, the platform adjustment, the
// Window menu's entries, and which items the enabling rules leave enabled in each situation.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/menu/HauptMenue.h"
#include "app/menu/Menue.h"
#include "platform/LocalizedText.h"

using platform::gui::MenuItem;

namespace {

struct Item {
    const char* name;
    const char* text;
    const char* shortcut;
};

std::vector<Item> Erwartet(const std::string& menue) {
    static const std::map<std::string, std::vector<Item>> menues = {
        {"Ablage",
         {{"AblageNeuerMandant", "New Client...", ""},
          {"AblageZeitraumwechseln", "Change Period / Client...", "Ctrl+O"},
          {"AblageZeitraumzurueck", "Period back", "-"},
          {"AblageZeitraumvor", "Period forward", "+"},
          {"SeparatorAblage1", "-", ""},
          {"AblageSchliessen", "Close", "Ctrl+W"},
          {"SeparatorAblage2", "-", ""},
          {"AblagePapierformat", "Page Setup...", ""},
          {"AblageDrucken", "Print...", "Ctrl+P"},
          {"SeparatorAblage3", "-", ""},
          {"AblageDatensicherung", "Backup...", ""},
          {"AblageRueckSpielen", "Restore Client...", ""},
          {"AblageReorganisieren", "Reorganize...", ""},
          {"SeparatorAblage4", "-", ""},
          {"AblageUebergabeBanking", "Online Banking...", ""},
          {"SeparatorAblage5", "-", ""},
          {"AblageExportieren", "Export", ""},
          {"AblageImportieren", "Import", ""},
          {"SeparatorAblage6", "-", ""},
          {"AblageBeenden", "Quit", "Q"}}},
        {"AblageExportieren",
         {{"ExportierenDatei", "File...", ""},
          {"ExportierenXMLDatei", "XML...", ""},
          {"ExportierenHTML", "HTML...", ""},
          {"ExportierenPDF", "PDF...", ""},
          {"ExportierenExcel", "Excel...", ""},
          {"ExportierenClipboard", "Clipboard...", ""},
          {"ExportierenDatev", "Datev...", ""},
          {"ExportierenDB", "Database...", ""}}},
        {"AblageImportieren",
         {{"ImportierenDatei", "File...", ""},
          {"ImportierenXMLDatei", "XML...", ""},
          {"ImportierenExcel", "Excel...", ""},
          {"ImportierenClipboard", "Clipboard...", ""},
          {"ImportierenDatev", "Datev...", ""},
          {"ImportierenDB", "Database...", ""}}},
        {"Bearbeiten",
         {{"BearbeitenWiderrufen", "Undo", "Ctrl+Z"},
          {"SeparatorBearbeiten1", "-", ""},
          {"EditCut", "Cut", "Ctrl+X"},
          {"EditCopy", "Copy", "Ctrl+C"},
          {"EditPaste", "Paste", "Ctrl+V"},
          {"EditLoeschen", "Delete", "Ctrl+;"},
          {"SeparatorBearbeiten2", "-", ""},
          {"BearbeitenFinden", "Find...", "Ctrl+F"},
          {"BearbeitenErneutfinden", "Find again", "Ctrl+G"},
          {"SeparatorBearbeiten3", "-", ""},
          {"BearbeitenBuchen", "Enter...", "Ctrl+B"},
          {"BearbeitenStornieren", "Cancellation...", "Ctrl+-"},
          {"BearbeitenAusgleichen", "Balance...", "Ctrl+#"},
          {"SeparatorBearbeiten4", "-", ""},
          {"BearbeitenKosten", "Cost positions...", "Ctrl+K"},
          {"BearbeitenZaehler", "Counter values...", "Ctrl+E"},
          {"BearbeitenZahlungen", "Prepayments...", "Ctrl+I"},
          {"SeparatorBearbeiten5", "-", ""},
          {"BearbeitenAbrechnungen", "Invoices...", "Ctrl+A"},
          {"BearbeitenWiPlan", "Business plans...", "Ctrl+R"},
          {"SeparatorBearbeiten6", "-", ""},
          {"BearbeitenBuchungsjahrsperren", "Block Accounting year...", ""},
          {"BearbeitenBuchungenEntfernen", "Remove entries...", ""},
          {"BearbeitenDauerbuchungenAusfuehren", "Execute recurring entry", ""},
          {"BearbeitenSollStellungenAusfuehren", "Execute debit positions...", ""},
          {"SeparatorBearbeiten7", "-", ""},
          {"BearbeitenPasswort", "Change Password...", ""},
          {"BearbeitenVoreinstellungen", "Preferences...", ""},
          {"BearbeitenDrucklayout", "Print layout...", ""},
          {"SpaltenWinLin", "Columns...", ""}}},
        {"Stammdaten",
         {{"StammdatenKontenplan", "Account structure...", "Ctrl+K"},
          {"StammdatenSteuerschluessel", "Tax key...", "Ctrl+L"},
          {"StammdatenDauerbuchungen", "Recurring entry...", "Ctrl+D"},
          {"StammdatenSollStellungen", "Debit positions...", "Ctrl+S"},
          {"StammdatenPersonenkonten", "Personal-Accounts / User...", "Ctrl+P"},
          {"StammdatenKostenstellen", "Cost center...", "Ctrl+N"},
          {"SeparatorStammdaten1", "-", ""},
          {"StammdatenObjekte", "Objects...", "Ctrl+O"},
          {"StammdatenEinheiten", "Units...", "Ctrl+E"},
          {"UntitledSeparator", "-", ""},
          {"StammdatenKonstanten", "Constants...", "Ctrl+A"},
          {"StammdatenTexte", "Texts...", "Ctrl+X"},
          {"StammdatenKosten", "Costs...", "Ctrl+T"},
          {"StammdatenZaehler", "Counter...", "Ctrl+Z"},
          {"StammdatenZahlungen", "Prepayments...", "Ctrl+V"},
          {"StammdatenFunktionen", "Functions...", "Ctrl+F"},
          {"StammdatenVerteilSchluessel", "Distribution keys...", "Ctrl+R"}}},
        {"Auswertung",
         {{"AuswertungJournal", "Journal...", "Ctrl+J"},
          {"SeparatorAuswertung1", "-", ""},
          {"AuswertungKontenabfrage", "One Account...", "Ctrl+Shift+A"},
          {"AuswertungKontenUebersicht", "Account overview...", "Ctrl+Shift+J"},
          {"SeparatorAuswertung2", "-", ""},
          {"AuswertungKosten", "Costs...", "Ctrl+Shift+H"},
          {"AuswertungZähler", "Counters...", "Ctrl+Shift+Z"},
          {"AuswertungZahlung", "Prepayments...", "Ctrl+Shift+U"},
          {"SeparatorAuswertung3", "-", ""},
          {"AuswertungGewinnVerlust", "Profit + Loss...", "Ctrl+Shift+G"},
          {"AuswertungSaldenliste", "Balance list...", "Ctrl+Shift+S"},
          {"SeparatorAuswertung4", "-", ""},
          {"AuswertungPersonenkontenabfrage", "Personal-Accounts...", "Ctrl+Shift+Q"},
          {"AuswertungOffenePosten", "Open items...", "Ctrl+Shift+O"},
          {"AuswertungOffenePostenliste", "Open item sheet...", "Ctrl+Shift+F"},
          {"SeparatorAuswertung5", "-", ""},
          {"AuswertungKostenstellenabfrage", "Cost center...", "Ctrl+Shift+K"},
          {"AuswertungKostenstellenauswertung", "Cost center", ""},
          {"SeparatorAuswertung6", "-", ""},
          {"AuswertungObjektStrukur", "Structure of objects...", "Ctrl+Shift+E"},
          {"AuswertungMahnliste", "Reminder list...", "Ctrl+Shift++"}}},
        {"AuswertungKostenstellenauswertung",
         {{"KostenstellenauswertungKonten", "by Accounts...", "Ctrl+Shift+M"},
          {"KostenstellenauswertungKostStell", "by Cost center...", "Ctrl+Shift+T"}}},
        {"FensterListe",
         {{"FensterMinimize", "Minimize", ""},
          {"FensterMaximize", "Maximize", ""},
          {"SeparatorFenster1", "-", ""},
          {"FensterAlleVor", "Arrange Windows", ""},
          {"SeparatorFenster2", "-", ""}}},
        {"Help",
         {{"HelpMenueDoku", "User guide...", "Ctrl+?"},
          {"SeparatorHilfe1", "-", ""},
          {"BrenlowWeb", "Brenlow GbR on the Web...", ""},
          {"BrenlowMail", "Mail to Brenlow GbR...", ""},
          {"BrenlowForum", "Forum (German only)", ""},
          {"MacVexaWeb", "^P on the Web...", ""},
          {"SeparatorHilfe2", "-", ""},
          {"UpdateTesten", "Check for Updates...", ""},
          {"AppleAbout", "Über ^P...", ""},
          {"SeparatorHilfe3", "-", ""},
          {"PasswortX", "Change Password...", ""},
          {"SpaltenX", "Columns...", ""},
          {"DrucklayoutX", "Print layout...", ""}}},
    };
    return menues.at(menue);
}

void AlleNamen(const MenuItem& item, std::vector<std::shared_ptr<MenuItem>>& aus) {
    for (std::size_t i = 0; i < item.Count(); ++i) {
        aus.push_back(item.Child(i));
        AlleNamen(*item.Child(i), aus);
    }
}

TEST(HauptMenueTest, MenusItemsTextsAndShortcutsStandInTheirOrder) {
    auto bar = HauptMenue::Neu();
    const std::vector<std::pair<const char*, const char*>> titel = {
        {"Ablage", "&File"},        {"Bearbeiten", "Edit"},     {"Stammdaten", "&Master Data"},
        {"Auswertung", "Rep&orts"}, {"FensterListe", "Window"}, {"Help", "Help"}};
    ASSERT_EQ(bar->Count(), titel.size());
    for (std::size_t i = 0; i < titel.size(); ++i) {
        auto menue = bar->Child(i);
        EXPECT_EQ(menue->Name(), titel[i].first);
        EXPECT_EQ(menue->Text(), titel[i].second);
        EXPECT_FALSE(menue->AutoEnable());
        EXPECT_TRUE(menue->Shortcut().empty());
    }
    for (const char* name : {"Ablage", "AblageExportieren", "AblageImportieren", "Bearbeiten", "Stammdaten",
                             "Auswertung", "AuswertungKostenstellenauswertung", "FensterListe", "Help"}) {
        auto menue = bar->FindItem(name);
        if (!menue)
            menue = bar->Child(name);
        ASSERT_TRUE(menue) << name;
        const auto erwartet = Erwartet(name);
        ASSERT_EQ(menue->Count(), erwartet.size()) << name;
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            auto item = menue->Child(i);
            EXPECT_EQ(item->Name(), erwartet[i].name) << name << " " << i;
            EXPECT_EQ(item->Text(), erwartet[i].text) << erwartet[i].name;
            EXPECT_EQ(item->Shortcut(), erwartet[i].shortcut) << erwartet[i].name;
            EXPECT_TRUE(item->AutoEnable()) << erwartet[i].name;
            EXPECT_TRUE(item->Visible()) << erwartet[i].name;
        }
    }
    EXPECT_EQ(bar->FindItem("AblageBeenden")->ItemKind(), MenuItem::Kind::Quit);
    EXPECT_EQ(bar->FindItem("BearbeitenVoreinstellungen")->ItemKind(), MenuItem::Kind::Preferences);
    EXPECT_EQ(bar->FindItem("EditCopy")->Command(), MenuItem::EditCommand::Copy);
    EXPECT_EQ(bar->FindItem("EditCut")->Command(), MenuItem::EditCommand::Cut);
    EXPECT_EQ(bar->FindItem("EditPaste")->Command(), MenuItem::EditCommand::Paste);
    // Names are found without regard to letter case.
    EXPECT_EQ(bar->FindItem("BearbeitenDauerbuchungenausfuehren"), bar->FindItem("BearbeitenDauerbuchungenAusfuehren"));
}

TEST(HauptMenueTest, TheSharedBarIsBuiltOnce) {
    EXPECT_EQ(HauptMenue::Instance(), HauptMenue::Instance());
}

TEST(HauptMenueTest, TenShortcutsArePairsOfAFileOrEditAndAMasterDataItem) {
    auto bar = HauptMenue::Neu();
    std::vector<std::shared_ptr<MenuItem>> items;
    AlleNamen(*bar, items);
    std::map<std::string, std::vector<std::string>> nachKuerzel;
    for (const auto& item : items)
        if (!item->Shortcut().empty())
            nachKuerzel[item->Shortcut()].push_back(item->Name());
    std::set<std::string> doppelt;
    for (const auto& [kuerzel, namen] : nachKuerzel) {
        EXPECT_LE(namen.size(), 2u) << kuerzel;
        if (namen.size() == 2)
            doppelt.insert(kuerzel);
    }
    EXPECT_EQ(doppelt, (std::set<std::string>{"Ctrl+O", "Ctrl+P", "Ctrl+Z", "Ctrl+X", "Ctrl+V", "Ctrl+F", "Ctrl+E",
                                              "Ctrl+K", "Ctrl+A", "Ctrl+R"}));
}

TEST(HauptMenueTest, EmptyShortcutTextsGiveTheirItemsNone) {
    platform::LocalizedText::SetLanguage("xx");
    platform::LocalizedText::AddTranslation("xx", "GlobaleDaten.BeendenShortcut", "");
    platform::LocalizedText::AddTranslation("xx", "GlobaleDaten.ZeitraumVorKey", "");
    platform::LocalizedText::AddTranslation("xx", "GlobaleDaten.ZeitraumRueckKey", "");
    auto bar = HauptMenue::Neu();
    platform::LocalizedText::ClearTranslations();
    platform::LocalizedText::SetLanguage("en");
    for (const char* name : {"AblageBeenden", "AblageZeitraumvor", "AblageZeitraumzurueck"})
        EXPECT_TRUE(bar->FindItem(name)->Shortcut().empty()) << name;
}

TEST(HauptMenueTest, PlatformAdjustmentRemovesTheHelpCopiesAndNamesTheProgram) {
    auto bar = HauptMenue::Neu();
    Menue::SetMenuOSSpecific(*bar);
    auto help = bar->Child("Help");
    ASSERT_EQ(help->Count(), 9u);
    EXPECT_EQ(help->Child(8)->Name(), "AppleAbout");
    for (const char* name : {"SeparatorHilfe3", "PasswortX", "SpaltenX", "DrucklayoutX"})
        EXPECT_FALSE(bar->FindItem(name)) << name;
    EXPECT_EQ(bar->FindItem("AppleAbout")->Text(), "Über Lin-Vexa...");
    EXPECT_EQ(bar->FindItem("MacVexaWeb")->Text(), "Lin-Vexa on the Web...");
}

TEST(HauptMenueTest, WindowEntriesCarryTheFirstTenDigitsAndGoByTitle) {
    auto bar = HauptMenue::Neu();
    auto fenster = bar->Child("FensterListe");
    EXPECT_TRUE(fenster->Child(0)->Shortcut().empty());
    for (int i = 1; i <= 7; ++i)
        Menue::FensterMenueAdd(*bar, "Fenster " + std::to_string(i));
    ASSERT_EQ(fenster->Count(), 12u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(fenster->Child(i)->Shortcut(), std::to_string(i));
    EXPECT_TRUE(fenster->Child(10)->Shortcut().empty());
    EXPECT_TRUE(fenster->Child(11)->Shortcut().empty());
    EXPECT_EQ(fenster->Child(5)->Text(), "Fenster 1");

    // Removing the entry with "7" moves the ones behind up without renumbering them.
    Menue::FensterMenueDelete(*bar, "FENSTER 3");
    EXPECT_EQ(fenster->Child(7)->Text(), "Fenster 4");
    EXPECT_EQ(fenster->Child(7)->Shortcut(), "8");
    EXPECT_TRUE(fenster->Child(9)->Shortcut().empty());
    Menue::FensterMenueAdd(*bar, "Fenster 8");
    EXPECT_EQ(fenster->Child(7)->Shortcut(), "7");
    EXPECT_EQ(fenster->Child(9)->Shortcut(), "9");

    // The same title twice gives two entries; removing takes the first.
    Menue::FensterMenueAdd(*bar, "Doppelt");
    Menue::FensterMenueAdd(*bar, "Doppelt");
    const std::size_t vorher = fenster->Count();
    Menue::FensterMenueDelete(*bar, "Doppelt");
    EXPECT_EQ(fenster->Count(), vorher - 1);
    EXPECT_EQ(fenster->Child(fenster->Count() - 1)->Text(), "Doppelt");
    Menue::FensterMenueDelete(*bar, "Unbekannt");
    EXPECT_EQ(fenster->Count(), vorher - 1);
}

// --- Enabling rules ---------------------------------------------------------------------------------

std::set<std::string> Aktiv(const MenuItem& bar) {
    std::vector<std::shared_ptr<MenuItem>> items;
    AlleNamen(bar, items);
    std::set<std::string> aktiv;
    for (const auto& item : items)
        if (item->Enabled() && !item->IsSeparator())
            aktiv.insert(item->Name());
    return aktiv;
}

Menue::MenueZustand Normal() {
    Menue::MenueZustand z;
    z.fensterAnzahl = 2;
    z.buchungsJahr = 2024;
    z.heuteJahr = 2025;
    z.papierformat = true;
    z.widerrufen = true;
    z.doku = true;
    z.buchhaltung = true;
    z.verwalter = true;
    z.benutzerName = "Anna";
    z.datenbankTyp = 3;
    return z;
}

TEST(MenueTest, ModalDialogInFrontLeavesOnlyTheGlobalItems) {
    auto bar = HauptMenue::Neu();
    Menue::SetMenuOSSpecific(*bar);
    auto z = Normal();
    z.modalVorne = true;
    Menue::AdjustMenu(*bar, z);
    std::set<std::string> erwartet = {"EditCut",
                                      "EditCopy",
                                      "EditPaste",
                                      "BearbeitenPasswort",
                                      "AblagePapierformat",
                                      "AblageZeitraumvor",
                                      "UpdateTesten",
                                      "BearbeitenWiderrufen",
                                      "HelpMenueDoku",
                                      "AblageDatensicherung",
                                      "AblageRueckSpielen",
                                      "ImportierenDB",
                                      "ExportierenDB",
                                      "AblageExportieren",
                                      "AblageImportieren",
                                      "AuswertungKostenstellenauswertung"};
    std::set<std::string> aktiv = Aktiv(*bar);
    // Compared: the items of the menus themselves and the named submenu entries; the other submenu
    // entries are checked below.
    std::set<std::string> ebene2;
    for (const auto& name : aktiv)
        if (erwartet.count(name) || bar->Child("Help")->Child(name) || bar->Child("Ablage")->Child(name) ||
            bar->Child("Bearbeiten")->Child(name) || bar->Child("Stammdaten")->Child(name) ||
            bar->Child("Auswertung")->Child(name) || bar->Child("FensterListe")->Child(name))
            ebene2.insert(name);
    EXPECT_EQ(ebene2, erwartet);
    EXPECT_FALSE(bar->FindItem("AblageBeenden")->Enabled());
    EXPECT_FALSE(bar->FindItem("ExportierenDatei")->Enabled());
    EXPECT_FALSE(bar->FindItem("KostenstellenauswertungKonten")->Enabled());
}

TEST(MenueTest, EachSituationDisablesItsItems) {
    struct Fall {
        const char* was;
        std::function<void(Menue::MenueZustand&)> aendere;
        std::vector<const char*> aus;
        std::vector<const char*> an;
    };
    const std::vector<Fall> faelle = {
        {"nothing special",
         [](Menue::MenueZustand&) {},
         {"ExportierenExcel", "ImportierenExcel", "FensterAlleVor"},
         {"AblageSchliessen", "EditCopy", "AblageZeitraumvor", "AblagePapierformat", "BearbeitenPasswort"}},
        {"only the status window",
         [](Menue::MenueZustand& z) { z.fensterAnzahl = 1; },
         {"EditCut", "EditCopy", "EditPaste", "AblageSchliessen", "FensterMinimize", "FensterMaximize",
          "FensterAlleVor"},
         {"AblageBeenden"}},
        {"year reached today's",
         [](Menue::MenueZustand& z) { z.buchungsJahr = 2025; },
         {"AblageZeitraumvor"},
         {"AblageZeitraumzurueck"}},
        {"no page set-up, empty undo, no guide",
         [](Menue::MenueZustand& z) {
             z.papierformat = false;
             z.widerrufen = false;
             z.doku = false;
         },
         {"AblagePapierformat", "BearbeitenWiderrufen", "HelpMenueDoku"},
         {}},
        {"no bookkeeping",
         [](Menue::MenueZustand& z) { z.buchhaltung = false; },
         {"AblageUebergabeBanking",
          "ExportierenDatev",
          "ImportierenDatev",
          "BearbeitenBuchen",
          "BearbeitenStornieren",
          "BearbeitenAusgleichen",
          "BearbeitenBuchungsjahrsperren",
          "BearbeitenBuchungenEntfernen",
          "BearbeitenDauerbuchungenAusfuehren",
          "BearbeitenSollStellungenAusfuehren",
          "StammdatenDauerbuchungen",
          "StammdatenSollStellungen",
          "StammdatenKostenstellen",
          "AuswertungJournal",
          "AuswertungKontenabfrage",
          "AuswertungKontenUebersicht",
          "AuswertungGewinnVerlust",
          "AuswertungSaldenliste",
          "AuswertungPersonenkontenabfrage",
          "AuswertungOffenePosten",
          "AuswertungOffenePostenliste",
          "AuswertungKostenstellenabfrage",
          "AuswertungKostenstellenauswertung",
          "KostenstellenauswertungKonten",
          "KostenstellenauswertungKostStell"},
         {"StammdatenKontenplan", "StammdatenSteuerschluessel", "StammdatenPersonenkonten"}},
        {"reader",
         [](Menue::MenueZustand& z) { z.leser = true; },
         {"AblageImportieren", "ImportierenDatei", "ImportierenXMLDatei", "ImportierenExcel", "ImportierenClipboard",
          "BearbeitenWiderrufen", "EditCopy", "EditCut", "EditLoeschen", "EditPaste", "BearbeitenBuchen",
          "BearbeitenBuchungsjahrsperren", "BearbeitenBuchungenEntfernen", "UpdateTesten"},
         {"ImportierenDB", "ExportierenDB"}},
        {"not an administrator",
         [](Menue::MenueZustand& z) { z.verwalter = false; },
         {"AblageNeuerMandant", "AblageRueckSpielen", "BearbeitenVoreinstellungen", "BearbeitenBuchungenEntfernen",
          "BearbeitenDrucklayout"},
         {"AblageDatensicherung", "ImportierenDB", "ExportierenDB"}},
        {"no user management",
         [](Menue::MenueZustand& z) { z.benutzerName.clear(); },
         {"BearbeitenPasswort"},
         {"AblageNeuerMandant", "BearbeitenVoreinstellungen"}},
        {"PostgreSQL server",
         [](Menue::MenueZustand& z) { z.datenbankTyp = 5; },
         {"AblageDatensicherung", "AblageRueckSpielen", "ImportierenDB", "ExportierenDB"},
         {"AblageNeuerMandant"}},
    };
    for (const auto& fall : faelle) {
        auto bar = HauptMenue::Neu();
        auto z = Normal();
        fall.aendere(z);
        Menue::AdjustMenu(*bar, z);
        for (const char* name : fall.aus)
            EXPECT_FALSE(bar->FindItem(name)->Enabled()) << fall.was << ": " << name;
        for (const char* name : fall.an)
            EXPECT_TRUE(bar->FindItem(name)->Enabled()) << fall.was << ": " << name;
    }
}

TEST(MenueTest, PersonalAccountTextFollowsBookkeepingModeAtEveryCycle) {
    auto bar = HauptMenue::Neu();
    auto z = Normal();
    z.buchhaltung = false;
    Menue::AdjustMenu(*bar, z);
    EXPECT_EQ(bar->FindItem("StammdatenPersonenkonten")->Text(), "Users (Tenant, Owners)...");
    EXPECT_FALSE(bar->FindItem("AuswertungJournal")->Enabled());
    z.buchhaltung = true;
    Menue::AdjustMenu(*bar, z);
    EXPECT_EQ(bar->FindItem("StammdatenPersonenkonten")->Text(), "Personal-Accounts / User...");
    EXPECT_TRUE(bar->FindItem("AuswertungJournal")->Enabled());
}

TEST(MenueTest, PeriodForwardOnlyBeforeTodaysYear) {
    EXPECT_TRUE(Menue::IsZeitraumVorEnabled(2024, 2025));
    EXPECT_FALSE(Menue::IsZeitraumVorEnabled(2025, 2025));
    EXPECT_FALSE(Menue::IsZeitraumVorEnabled(2026, 2025));
}

TEST(MenueTest, CommandsThatChangeDataAreKnownByName) {
    for (const char* name : {"AblageBeenden", "AblageReorganisieren", "bearbeitendauerbuchungenausfuehren",
                             "EditLoeschen", "ImportierenDB", "AblageZeitraumvor"})
        EXPECT_TRUE(Menue::AendertDaten(name)) << name;
    for (const char* name : {"AuswertungJournal", "StammdatenKontenplan", "HelpMenueDoku", "FensterMinimize"})
        EXPECT_FALSE(Menue::AendertDaten(name)) << name;
}

} // namespace
