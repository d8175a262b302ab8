#include <gtest/gtest.h>

#include <functional>

#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "support/DBFixture.h"

namespace {

using testsupport::DBFixture;
using testsupport::kClientA;
using testsupport::kClientB;

class MasterDataLookups : public DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Add("Objekte", {{"ID", "o7"}, {"Nummer", 7}});
        Add("Objekte", {{"ID", "o8a"}, {"Nummer", 8}});
        Add("Objekte", {{"ID", "o8b"}, {"Nummer", 8}});
        Add("Objekte", {{"ID", "oNone"}, {"Nummer", 1000}});
        Add("Einheiten", {{"ID", "e12"}, {"Nummer", 12}, {"ObjektNummer", 7}});
        Add("Personenkonten", {{"ID", "p1"}, {"Konto", 10007}, {"KdName", "Meier"}, {"Textfeld", "Flat 3"}});
        Add("Kosten", {{"ID", "k1"}, {"Name", "HEIZKO"}, {"Textfeld", "Heating"}, {"Ebene", 1}});
        Add("Kosten", {{"ID", "k2"}, {"Name", "DOPPEL"}, {"Textfeld", "a"}, {"Ebene", 1}});
        Add("Kosten", {{"ID", "k3"}, {"Name", "DOPPEL"}, {"Textfeld", "b"}, {"Ebene", 1}});
        Add("Zaehler", {{"ID", "z1"}, {"Name", "WASSER"}, {"Textfeld", "Cold water"}, {"Ebene", 2}});
        Add("Zaehler", {{"ID", "z2"}, {"Name", "DOPPEL"}, {"Textfeld", "m"}, {"Ebene", 3}});
        Add("Zahlungen", {{"ID", "y1"}, {"Name", "VORAUS"}, {"Textfeld", "Advance"}, {"Ebene", 3}});
        Add("Texte", {{"ID", "t1"}, {"Name", "HAUSME"}});
        Add("SteuerSchluessel", {{"ID", "s1"}, {"Schluessel", "V19"}, {"Steuersatz", 1900}});
    }
};

TEST_P(MasterDataLookups, TextResults) {
    struct Case {
        const char* name;
        std::function<std::string()> call;
        std::string expectedOfA; // identifiers as client A holds them; "" for the default
        bool isId;
    } cases[] = {
        {"property id", [] { return Hilfsroutinen::GetObjektID(7); }, "o7", true},
        {"doubled property number", [] { return Hilfsroutinen::GetObjektID(8); }, "", true},
        {"missing property", [] { return Hilfsroutinen::GetObjektID(9); }, "", true},
        {"unit id", [] { return Hilfsroutinen::GetEinheitenID(12); }, "e12", true},
        {"personal account id", [] { return Hilfsroutinen::GetPersKtoID(10007); }, "p1", true},
        {"cost kind id", [] { return Hilfsroutinen::GetKostenID("HEIZKO"); }, "k1", true},
        {"doubled cost kind", [] { return Hilfsroutinen::GetKostenID("DOPPEL"); }, "", true},
        {"meter id", [] { return Hilfsroutinen::GetZaehlerID("WASSER"); }, "z1", true},
        {"prepayment id", [] { return Hilfsroutinen::GetZahlungenID("VORAUS"); }, "y1", true},
        {"text field id", [] { return Hilfsroutinen::GetTextID("HAUSME"); }, "t1", true},
    };
    for (const auto& client : {kClientA, kClientB}) {
        UseClient(client);
        for (const auto& c : cases)
            EXPECT_EQ(c.call(), c.expectedOfA.empty() ? "" : Id(c.expectedOfA)) << c.name << " for " << client;
    }
    UseClient(testsupport::kClientEmpty);
    for (const auto& c : cases)
        EXPECT_EQ(c.call(), "") << c.name;
}

TEST_P(MasterDataLookups, ByIdentifier) {
    UseClient(kClientB);
    EXPECT_EQ(Hilfsroutinen::GetObjektNummer("Oo7"), "007");
    EXPECT_EQ(Hilfsroutinen::GetObjektNummer("OoNone"), "");
    EXPECT_EQ(Hilfsroutinen::GetObjektNummer("o7"), ""); // the other client's
    EXPECT_EQ(Hilfsroutinen::GetEinheitenNummer("Oe12"), "0012");
    EXPECT_EQ(Hilfsroutinen::GetPersKtoKonto("Op1"), 10007);
    EXPECT_EQ(Hilfsroutinen::GetPersKtoKonto("nobody"), 100000);
    EXPECT_EQ(Hilfsroutinen::GetKostenName("Ok1"), "HEIZKO");
    EXPECT_EQ(Hilfsroutinen::GetZaehlerName("Oz1"), "WASSER");
    EXPECT_EQ(Hilfsroutinen::GetZahlungenName("Oy1"), "VORAUS");

    std::string name = "old", text = "old";
    Hilfsroutinen::GetZaehlerNameText("Oz1", name, text);
    EXPECT_EQ(name + "|" + text, "WASSER|Cold water");
    name = text = "old";
    Hilfsroutinen::GetKostenNameText("missing", name, text);
    EXPECT_EQ(name + "|" + text, "|");
    name = text = "old";
    Hilfsroutinen::GetZahlungenNameText("Oy1", name, text);
    EXPECT_EQ(name + "|" + text, "VORAUS|Advance");
}

TEST_P(MasterDataLookups, NumbersLevelsAndRates) {
    UseClient(kClientA);
    EXPECT_EQ(Hilfsroutinen::GetSteuersatz("V19"), 1900);
    EXPECT_EQ(Hilfsroutinen::GetSteuersatz("X"), 0);
    EXPECT_EQ(Hilfsroutinen::GetEbene("WASSER"), 2);
    EXPECT_EQ(Hilfsroutinen::GetEbene("HEIZKO"), 1);
    // Twice among the cost kinds, once among the meters: the meter decides.
    EXPECT_EQ(Hilfsroutinen::GetEbene("DOPPEL"), 3);
    EXPECT_EQ(Hilfsroutinen::GetEbene("NIRGEN"), -1);
    EXPECT_EQ(Hilfsroutinen::Einheit2Objekt(12), 7);
    EXPECT_EQ(Hilfsroutinen::Einheit2Objekt(99), 1000);

    std::int64_t o = 0, e = 0, k = 0;
    Hilfsroutinen::GetObjektEinheitKonto("e12", o, e, k);
    EXPECT_EQ(std::vector<std::int64_t>({o, e, k}), std::vector<std::int64_t>({1000, 12, 100000}));
    Hilfsroutinen::GetObjektEinheitKonto("o7", o, e, k);
    EXPECT_EQ(std::vector<std::int64_t>({o, e, k}), std::vector<std::int64_t>({7, 10000, 100000}));
    Hilfsroutinen::GetObjektEinheitKonto("p1", o, e, k);
    EXPECT_EQ(std::vector<std::int64_t>({o, e, k}), std::vector<std::int64_t>({1000, 10000, 10007}));
}

TEST_P(MasterDataLookups, TaxRateOfEmptyKeyNeedsNoDatabase) {
    GlobaleDaten::Datenbank = nullptr;
    EXPECT_EQ(Hilfsroutinen::GetSteuersatz(""), 0);
    GlobaleDaten::Datenbank = &db();
}

TEST_P(MasterDataLookups, PersonalAccountDisplayName) {
    Add("Personenkonten", {{"ID", "p2"}, {"Konto", 10008}, {"KdName", ""}, {"Textfeld", "Garage"}});
    auto rs = db().Select("SELECT * FROM Personenkonten WHERE Mandant = ? ORDER BY ID", {kClientA});
    ASSERT_TRUE(rs);
    EXPECT_EQ(Hilfsroutinen::GetPersText(*rs), "Meier");
    rs->MoveNext();
    EXPECT_EQ(Hilfsroutinen::GetPersText(*rs), "Garage");
}

TEST_P(MasterDataLookups, NextStatementNumber) {
    GlobaleDaten::BuchungsJahr = 2024;
    UseClient(kClientA);
    EXPECT_EQ(Hilfsroutinen::GetNaechstAbrechNr(), 1000);
    // Created in this order (identifiers grow): the last one created decides, not the highest number.
    Add("Abrechnungen", {{"ID", "100"}, {"Nummer", 1000}, {"AbrechnungsJahr", 2024}});
    Add("Abrechnungen", {{"ID", "101"}, {"Nummer", 1005}, {"AbrechnungsJahr", 2024}});
    Add("Abrechnungen", {{"ID", "102"}, {"Nummer", 1001}, {"AbrechnungsJahr", 2024}});
    Add("Abrechnungen", {{"ID", "103"}, {"Nummer", 2000}, {"AbrechnungsJahr", 2023}});
    EXPECT_EQ(Hilfsroutinen::GetNaechstAbrechNr(), 1002);
    EXPECT_EQ(Hilfsroutinen::GetNaechstAbrechNr(2023), 2001);
    EXPECT_EQ(Hilfsroutinen::GetNaechstAbrechNr(2022), 1000);
    // The counter gains a digit: the statement written last is still the last one.
    Add("Abrechnungen", {{"ID", "1000"}, {"Nummer", 1010}, {"AbrechnungsJahr", 2024}});
    EXPECT_EQ(Hilfsroutinen::GetNaechstAbrechNr(), 1011);
}

TEST_P(MasterDataLookups, PreviousYearColumn) {
    GlobaleDaten::SachAnfangsJahr = 2020;
    GlobaleDaten::BuchungsJahr = 2020;
    EXPECT_FALSE(Hilfsroutinen::GetVorjahrAusgeben());
    GlobaleDaten::BuchungsJahr = 2021;
    EXPECT_TRUE(Hilfsroutinen::GetVorjahrAusgeben());
}

TEST_P(MasterDataLookups, VariableUsedInAllocationKeys) {
    UseClient(kClientA);
    EXPECT_FALSE(Hilfsroutinen::LeistungInVerteilSchl("Miete"));
    struct Case {
        const char* column;
        const char* value;
        bool used;
    } cases[] = {
        {"Textfeld", "Rent @Miete@", true},    {"UmlageGesamt", "@MIETE@", true},
        {"UmlageAnteil", "2*@miete@+1", true}, {"BetragGesamt", "x", false},
        {"BetragAnteil", "@Miete@", true},     {"Textfeld", "@MieteAlt@ and Miete", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        db().Execute("DELETE FROM VerteilSchluessel");
        AddFor(kClientA, "VerteilSchluessel",
               {{"ID", "v" + std::to_string(++n)}, {"Abschnitt", "A"}, {c.column, c.value}});
        EXPECT_EQ(Hilfsroutinen::LeistungInVerteilSchl("Miete"), c.used) << c.column << " " << c.value;
    }
    // Another client's use does not count.
    db().Execute("DELETE FROM VerteilSchluessel");
    AddFor(kClientB, "VerteilSchluessel", {{"ID", "vb"}, {"Textfeld", "@Miete@"}});
    EXPECT_FALSE(Hilfsroutinen::LeistungInVerteilSchl("Miete"));
}

TEST_P(MasterDataLookups, UserManagement) {
    EXPECT_FALSE(Hilfsroutinen::IsBenutzerVerwaltung());
    db().Execute("INSERT INTO Benutzer (ID, Name, BenutzerID) VALUES ('1', 'anna', 'b1')");
    EXPECT_TRUE(Hilfsroutinen::IsBenutzerVerwaltung());
}

INSTANTIATE_BACKENDS(MasterDataLookups);

} // namespace

#include "core/Voreinstellungen.h"

namespace {

class BookingTextsAndIntermediateAccount : public testsupport::DBFixture {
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
        GlobaleDaten::DynBuchText = {};
        DBFixture::TearDown();
    }
    std::shared_ptr<Voreinstellungen> saved_;
};

TEST_P(BookingTextsAndIntermediateAccount, TextsPerClientWithEmptyPlaces) {
    UseClient(testsupport::kClientA);
    GlobaleDaten::VorEin->SetDynBuchText(1, "Rent");
    GlobaleDaten::VorEin->SetDynBuchText(2, "Water");
    GlobaleDaten::DynBuchText[7] = "stale";
    Hilfsroutinen::LadeDynBuchTexte();
    EXPECT_EQ(GlobaleDaten::DynBuchText[1], "Rent");
    EXPECT_EQ(GlobaleDaten::DynBuchText[2], "Water");
    EXPECT_EQ(GlobaleDaten::DynBuchText[7], "");
    GlobaleDaten::DynBuchText[30] = "Last";
    Hilfsroutinen::SpeichereDynBuchTexte();
    auto rs = db().Select("SELECT COUNT(*) AS n FROM Voreinstellung WHERE Mandant = ? AND Feld = 'DynBuchText'",
                          {testsupport::kClientA});
    EXPECT_EQ(rs->Int64Value("n"), 30);
    // The other client's texts are its own.
    UseClient(testsupport::kClientB);
    Hilfsroutinen::LadeDynBuchTexte();
    EXPECT_EQ(GlobaleDaten::DynBuchText[1], "");
}

TEST_P(BookingTextsAndIntermediateAccount, IntermediateAccount) {
    UseClient(testsupport::kClientA);
    EXPECT_TRUE(Hilfsroutinen::GetZwischenKtoFehler());
    Add("Konten", {{"ID", "k1"}, {"Konto", 1590}});
    GlobaleDaten::VorEin->SetZwischenKonto(1590);
    EXPECT_FALSE(Hilfsroutinen::GetZwischenKtoFehler());
    GlobaleDaten::VorEin->SetZwischenKonto(1591);
    EXPECT_TRUE(Hilfsroutinen::GetZwischenKtoFehler());
}

INSTANTIATE_BACKENDS(BookingTextsAndIntermediateAccount);

} // namespace
