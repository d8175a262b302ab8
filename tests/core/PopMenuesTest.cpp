#include <gtest/gtest.h>

#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/PopMenues.h"
#include "core/Voreinstellungen.h"
#include "support/DBFixture.h"

namespace {

using Texts = std::vector<std::string>;
using testsupport::kClientA;

TEST(PeriodMenus, MonthsPeriodsYears) {
    EXPECT_EQ(PopMenues::ErstelleMonate().Texts().size(), 12u);
    const auto zeit = PopMenues::ErstelleZeitAuswahl().Texts();
    ASSERT_EQ(zeit.size(), 19u);
    EXPECT_EQ(zeit[0], "Complete year");
    EXPECT_EQ(zeit[6], "4. Quarter");
    EXPECT_EQ(zeit[7], "January");
    EXPECT_EQ(zeit[18], "December");
    const auto jahre = PopMenues::ErstelleJahre(2024).Texts();
    ASSERT_EQ(jahre.size(), 21u);
    EXPECT_EQ(jahre.front(), "2019");
    EXPECT_EQ(jahre.back(), "2039");
}

TEST(FontMenus, SizesAndNames) {
    struct Case {
        std::int64_t size;
        bool system;
        int selected;
    } cases[] = {{12, false, 4}, {12, true, 5}, {0, true, 0}, {0, false, 4}, {72, false, 12}, {15, false, 4}};
    for (const auto& c : cases) {
        const auto m = PopMenues::ErstellePopSchriftGroessen(c.size, c.system);
        EXPECT_EQ(m.entries.size(), c.system ? 14u : 13u);
        EXPECT_EQ(m.selected, c.selected) << c.size << " " << c.system;
    }
    const Texts fonts = {"Arial", "DejaVu Sans", "Times"};
    EXPECT_EQ(PopMenues::ErstellePopSchriftArten(fonts, "dejavu sans").selected, 1);
    EXPECT_EQ(PopMenues::ErstellePopSchriftArten(fonts, "Gone").selected, 0);
}

TEST(CodeListMenus, OneEntryPerField) {
    struct Case {
        std::string list;
        Texts entries;
    } cases[] = {
        {"Weekly,Monthly,Bimonthly,Quarterly,Half-annual,Annual",
         {"Weekly", "Monthly", "Bimonthly", "Quarterly", "Half-annual", "Annual"}},
        {"one", {"one"}},
        {"a,,b,", {"a", "", "b", ""}},
        {"x, y", {"x", " y"}},
        {"P,m,L,h", {"P", "m", "L", "h"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PopMenues::ErstelleKonstantenEintraege(c.list).Texts(), c.entries) << c.list;
}

TEST(VariableMenus, StaticHasTheFortyNineLetterVariables) {
    const auto m = PopMenues::ErstellePopVariablenStatischEintraege();
    ASSERT_EQ(m.entries.size(), 49u);
    EXPECT_EQ(m.entries[10].text, "@ErstelltTag@");
    EXPECT_EQ(m.entries[20].text, "@KundeMandatsID@");
    EXPECT_EQ(m.entries[48].text, "@VonNutzerMonat@");
}

class MenusOfTheDatabase : public testsupport::DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        saved_ = GlobaleDaten::VorEin;
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
    }
    void TearDown() override {
        GlobaleDaten::VorEin = saved_;
        DBFixture::TearDown();
    }
    std::shared_ptr<Voreinstellungen> saved_;
};

TEST_P(MenusOfTheDatabase, DynamicVariables) {
    EXPECT_TRUE(PopMenues::ErstellePopVariablenDynamischEintraege(true, false, true).entries.empty());
    Add("Texte", {{"ID", "t"}, {"Name", "HAUSME"}, {"Textfeld", "Caretaker"}});
    Add("Zaehler", {{"ID", "z"}, {"Name", "WASSER"}, {"Textfeld", "Cold water"}});
    Add("Funktionen", {{"ID", "f"}, {"Name", "FORMEL"}, {"TextFeld", ""}});
    EXPECT_EQ(PopMenues::ErstellePopVariablenDynamischEintraege(true, false, false).Texts(),
              (Texts{"Texts:", "HAUSME Caretaker", "", "Counter:", "WASSERR Cold water (Reading)",
                     "WASSERC Cold water (Consumption)"}));
    const auto m = PopMenues::ErstellePopVariablenDynamischEintraege(false, true, true);
    EXPECT_EQ(m.Texts(), (Texts{"Counter:", "WASSERC Cold water (Consumption)", "WASSERA Cold water (Amount)", "",
                                "Functions:", "FORMEL "}));
    EXPECT_FALSE(m.entries[0].enabled);
    EXPECT_TRUE(m.entries[1].enabled);
    EXPECT_FALSE(m.entries[3].enabled);
}

TEST_P(MenusOfTheDatabase, AccountFilters) {
    for (int konto : {400, 4000, 4001, 4099, 4100})
        Add("Konten",
            {{"ID", "k" + std::to_string(konto)}, {"Konto", konto}, {"Textfeld", "Rent " + std::to_string(konto)}});
    struct Case {
        std::string filter;
        Texts keys;
    } cases[] = {
        {"", {"0400", "4000", "4001", "4099", "4100"}},
        {"4000", {"0400", "4000", "4001", "4099", "4100"}},
        {"40", {"4000", "4001", "4099"}},
        {"400", {"0400", "4000", "4001", "4099", "4100"}},
        {"41000", {}},
        {"rent 40", {"0400", "4000", "4001", "4099"}},
        {"4-", {}},
    };
    for (const auto& c : cases) {
        Texts keys;
        for (const auto& t : PopMenues::ErstelleBevelKontenEintraege(c.filter).Texts())
            keys.push_back(t.substr(0, 4));
        EXPECT_EQ(keys, c.keys) << c.filter;
    }
}

TEST_P(MenusOfTheDatabase, VacantUnits) {
    Add("Einheiten", {{"ID", "e1"}, {"Nummer", 1}, {"ObjektNummer", 1}, {"Textfeld", "a"}});
    Add("Einheiten", {{"ID", "e2"}, {"Nummer", 2}, {"ObjektNummer", 1}, {"Textfeld", "b"}});
    Add("Einheiten", {{"ID", "e3"}, {"Nummer", 3}, {"ObjektNummer", 2}, {"Textfeld", "c"}});
    const platform::db::DateTime noDate{1715, 1, 1};
    Add("Nutzer",
        {{"ID", "n1"}, {"EinheitID", "e1"}, {"DatumVon", platform::db::DateTime{2024, 1, 1}}, {"DatumBis", noDate}});
    Add("Nutzer", {{"ID", "n2"},
                   {"EinheitID", "e2"},
                   {"DatumVon", platform::db::DateTime{2023, 1, 1}},
                   {"DatumBis", platform::db::DateTime{2024, 3, 1}}});
    GlobaleDaten::VorEin->SetDatumFormat(0);
    EXPECT_EQ(PopMenues::ErstelleBevelEinheitenEintraege("", "", "").Texts(), (Texts{"0001 a", "0002 b", "0003 c"}));
    EXPECT_EQ(PopMenues::ErstelleBevelEinheitenEintraege("001", "", "").Texts(), (Texts{"0001 a", "0002 b"}));
    // Begins on the date, or ends on it: vacant.
    EXPECT_EQ(PopMenues::ErstelleBevelEinheitenEintraege("", "01.01.2024", "").Texts(), (Texts{"0001 a", "0003 c"}));
    EXPECT_EQ(PopMenues::ErstelleBevelEinheitenEintraege("", "01.03.2024", "").Texts(), (Texts{"0002 b", "0003 c"}));
    EXPECT_EQ(PopMenues::ErstelleBevelEinheitenEintraege("", "15.02.2024", "").Texts(), (Texts{"0003 c"}));
    // A number of another property's unit releases the filter.
    EXPECT_EQ(PopMenues::ErstelleBevelEinheitenEintraege("001", "", "0003").Texts(), (Texts{"0001 a", "0002 b"}));
}

TEST_P(MenusOfTheDatabase, TaxKeysNamesAndDebtors) {
    Add("SteuerSchluessel", {{"ID", "s1"}, {"Schluessel", "V19"}, {"Textfeld", "Pretax"}});
    Add("SteuerSchluessel", {{"ID", "s2"}, {"Schluessel", "u7"}, {"Textfeld", "Sales tax"}});
    EXPECT_EQ(PopMenues::ErstelleBevelSteuerSchluesselEintraege("v").Texts(), (Texts{"V19 Pretax"}));
    EXPECT_EQ(PopMenues::ErstelleBevelSteuerSchluesselEintraege("U").Texts(), (Texts{"u7 Sales tax"}));
    EXPECT_EQ(PopMenues::ErstelleBevelSteuerSchluesselEintraege("V19").Texts().size(), 2u);

    Add("Kosten", {{"ID", "k1"}, {"Name", "HEIZKO"}, {"Textfeld", "Heating"}});
    Add("Kosten", {{"ID", "k2"}, {"Name", "WASSKO"}, {"Textfeld", "Water"}});
    EXPECT_EQ(PopMenues::ErstelleBevelKostenEintraege("heat").Texts(), (Texts{"HEIZKO Heating"}));
    EXPECT_TRUE(PopMenues::ErstelleBevelKostenEintraege("xxxxx").Texts().empty());
    EXPECT_EQ(PopMenues::ErstelleBevelKostenEintraege("xxxxxx").Texts().size(), 2u);

    Add("Personenkonten", {{"ID", "p1"}, {"Konto", 10001}, {"KdName", "Meier"}, {"KundenArt", 2}});
    Add("Personenkonten", {{"ID", "p2"}, {"Konto", 10002}, {"Textfeld", "Shop"}, {"KundenArt", 2}});
    Add("Personenkonten", {{"ID", "p3"}, {"Konto", 70001}, {"KdName", "Supplier"}, {"KundenArt", 1}});
    EXPECT_EQ(PopMenues::ErstelleBevelPersKontenEintraege("").Texts(), (Texts{"10001 Meier", "10002 Shop"}));
    EXPECT_EQ(PopMenues::ErstelleBevelDebitorenKontenEintraege("70001").Texts(), (Texts{"10001 Meier", "10002 Shop"}));
}

TEST_P(MenusOfTheDatabase, TemplatesAndStoredLists) {
    EXPECT_EQ(PopMenues::ErstelleBevelStandardBuchungenEintraege().entries.size(), 3u);
    EXPECT_TRUE(PopMenues::ErstelleBevelStandardBuchungenEintraege().entries[2].separator);
    Add("StandardVerteilSchluessel", {{"ID", "1"}, {"Textfeld", "Wasser"}, {"Bemerkung", "A"}});
    Add("StandardVerteilSchluessel", {{"ID", "2"}, {"Textfeld", "Abwasser"}, {"Bemerkung", "B"}});
    Add("StandardVerteilSchluessel", {{"ID", "3"}, {"Textfeld", ""}, {"Bemerkung", "C"}});
    Add("StandardVerteilSchluessel", {{"ID", "10"}, {"Textfeld", "wasser"}, {"Bemerkung", "0"}});
    Add("StandardVerteilSchluessel", {{"ID", "9"}, {"Textfeld", "c"}, {"Bemerkung", "Z"}});
    // By the listed text without regard to letter case, whatever the remarks; ties by the identifier's
    // number.
    EXPECT_EQ(PopMenues::ErstelleBevelStandardVerteilSchlEintraege().Texts(),
              (Texts{"Add", "Delete...", "-", "Abwasser", "C", "c", "Wasser", "wasser"}));
    const auto vorlagen = PopMenues::StandardVerteilSchlVorlagen();
    ASSERT_TRUE(vorlagen);
    std::vector<std::string> ids;
    for (const auto& v : *vorlagen)
        ids.push_back(v.id);
    EXPECT_EQ(ids, Ids({"2", "3", "9", "1", "10"}));

    EXPECT_EQ(PopMenues::ErstelleBevelFestTexteEintraege("Anrede").Texts(), Texts{"Change menu"});
    Add("FestTexte", {{"ID", "f1"}, {"TextName", "Anrede"}, {"Nummer", 1}, {"Inhalt", "Mr"}});
    Add("FestTexte", {{"ID", "f2"}, {"TextName", "Anrede"}, {"Nummer", 2}, {"Inhalt", ""}});
    EXPECT_EQ(PopMenues::ErstelleBevelFestTexteEintraege("Anrede", true).Texts(), (Texts{"", "Mr", "Change menu"}));

    GlobaleDaten::BuchungsJahr = 2024;
    int id = 10;
    for (const char* beleg : {"12", "12", "13", "12", "b7", "B7"})
        Add("Buchungen",
            {{"ID", std::to_string(++id)}, {"BelegNummer", beleg}, {"BuchungsJahr", 2024}, {"BuchungsMonat", 3}});
    Add("Buchungen", {{"ID", "99"}, {"BelegNummer", "old"}, {"BuchungsJahr", 2023}, {"BuchungsMonat", 3}});
    EXPECT_EQ(PopMenues::ErstelleBevelBelegEintraege().Texts(), (Texts{"12", "13", "12", "b7"}));

    EXPECT_EQ(PopMenues::ErstelleBevelAbschnitteEintraege().Texts(), Texts{"A"});
    Add("VerteilSchluessel", {{"ID", "v1"}, {"Abschnitt", "A"}, {"Textfeld", "x"}});
    Add("VerteilSchluessel", {{"ID", "v2"}, {"Abschnitt", "A"}, {"Textfeld", "y"}});
    Add("VerteilSchluessel", {{"ID", "v3"}, {"Abschnitt", "B"}, {"Textfeld", "z"}});
    EXPECT_EQ(PopMenues::ErstelleBevelAbschnitteEintraege().Texts(), (Texts{"A", "B", "C"}));
    Add("VerteilSchluessel", {{"ID", "v4"}, {"Abschnitt", "Z"}, {"Textfeld", "z"}});
    EXPECT_EQ(PopMenues::ErstelleBevelAbschnitteEintraege().Texts(), (Texts{"A", "B", "Z"}));

    GlobaleDaten::DynBuchText = {};
    GlobaleDaten::DynBuchText[1] = "one";
    GlobaleDaten::DynBuchText[2] = "two";
    GlobaleDaten::DynBuchText[5] = "five";
    EXPECT_EQ(PopMenues::ErstelleBevelDynTexteEintraege().Texts(), (Texts{"one", "two", "five"}));
    GlobaleDaten::DynBuchText = {};
}

TEST_P(MenusOfTheDatabase, ClientsAndRights) {
    for (const std::string client : {"Alpha", "Beta", "Gamma"})
        AddFor(GlobaleDaten::AllgMandant(), "Voreinstellung", {{"Feld", "Mandanten"}, {"Nummer", 1}, {"Wert", client}});
    db().Execute("INSERT INTO Benutzer (ID, Name, BenutzerID) VALUES ('1', 'anna', 'b1')");
    db().Execute("INSERT INTO Rechte (ID, Mandant, BenutzerID, Berechtigung) VALUES ('r1', 'Beta', 'b1', 1)");
    db().Execute("INSERT INTO Rechte (ID, Mandant, BenutzerID, Berechtigung) VALUES ('r2', 'Gamma', 'b1', 2)");
    GlobaleDaten::VorEin->SetBenutzerName("anna");
    auto all = PopMenues::ErstellePopMandanten("beta", true);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Texts(), (Texts{"Alpha", "Beta", "Gamma", "Standard"}));
    EXPECT_EQ(all->selected, 1);
    auto allowed = PopMenues::ErstellePopMandanten("Gamma", false);
    EXPECT_EQ(allowed->Texts(), (Texts{"Alpha", "Gamma", "Standard"}));
    EXPECT_EQ(allowed->selected, 1);
    EXPECT_EQ(PopMenues::ErstellePopMandanten("Nobody", false)->selected, -1);

    // A rights lookup that fails grants nothing.
    ASSERT_TRUE(db().Execute("DROP TABLE Rechte"));
    EXPECT_FALSE(PopMenues::IsAllowedBenutzer("Alpha"));
}

TEST_P(MenusOfTheDatabase, UnreadableClientListEndsTheProgram) {
    std::vector<std::string> shown;
    int quits = 0;
    auto s = Environment::Defaults();
    s.message = [&](const std::string& m) { shown.push_back(m); };
    s.quit = [&] { ++quits; };
    Environment::ScopedServices scope(s);
    GlobaleDaten::ForceQuit = false;
    ASSERT_TRUE(db().Execute("DROP TABLE Voreinstellung"));
    EXPECT_FALSE(PopMenues::ErstellePopMandanten("", true));
    EXPECT_EQ(shown,
              Texts{"The database contains no client. It is not possible to open it. Lin-Vexa will terminate now."});
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    GlobaleDaten::ForceQuit = false;
}

INSTANTIATE_BACKENDS(MenusOfTheDatabase);

} // namespace
