// The letter variables of statements and economic plans on both backends: the statement's and the plan's
// chains, the personal account's eighteen variables, the formula variables of the unit's property, the
// letter functions after them, and the letter text taken apart into style runs and put together again.

#include <gtest/gtest.h>

#include <random>

#include "StorageFixture.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "platform/StyledText.h"
#include "statements/LetterText.h"

namespace storagetest {
namespace {

using platform::StyledText;
using platform::StyleRun;
using platform::TextStyle;

struct Fall {
    std::string text;
    std::string erwartet;
};

class LetterVariables : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(db().Execute(
            "UPDATE Personenkonten SET KdAnrede = 'Mr', KdFax = 'fax 1', KdLand = 'DE', KdMail = 'max@example.org', "
            "KdMobil = 'mobile 2', KdOrt = 'Town', KdPLZ = '12345', KdStrasse = 'Main St 1', KdTelefon = 'tel 3', "
            "KdWeb = 'example.org', KdZusatz = 'c/o X', KontoBLZ = 'BIC1', KontoInhaber = 'Holder', "
            "KontoNummer = 'IBAN1', MandatsID = 'M-7', MandatsDatum = ?, MandatsArt = 2, Textfeld = 'a;b)#' "
            "WHERE Konto = 10001",
            {platform::db::Value(D(2024, 2, 1))}))
            << db().ErrorMessage();
        Definition("Konstanten", "c1", "FLAECHE", 2);
        Konstante("kw1", "c1", "e1", 75);
        Definition("Texte", "t1", "LAGE", 1);
        TextInhalt("ti1", "t1", "o1", "Parkside; #1 @");
        ASSERT_TRUE(db().Commit());
        (*prefs)->SetUstIDNr("DE123");

        auto& f = abrechnung.Form;
        f.Nummer = "0001234";
        f.Erstellt = Datum(2024, 12, 20);
        f.VonMonat = "01";
        f.VonJahr = "2024";
        f.BisMonat = "12";
        f.BisJahr = "2024";
        f.NettoSumme = "1 000,00";
        f.MwstSumme = "190,00";
        f.BruttoSumme = "-1 234,56";
        f.PersKto = "10001";
        f.PersKtoAus = "Occupant k1";
        f.Objekt = "001";
        f.ObjektAus = "Property o1";
        f.Einheit = "1001";
        f.EinheitAus = "Unit e1";

        auto& p = plan.Form;
        p.Jahr = "2025";
        p.Erstellt = Datum(2024, 12, 20);
        p.Summe = "2 400,00";
        p.PersKto = "10001";
        p.PersKtoAus = "Occupant k1";
        p.Objekt = "001";
        p.ObjektAus = "Property o1";
        p.Einheit = "1001";
        p.EinheitAus = "Unit e1";
    }

    // A letter text of one run in the default style.
    static std::string Brief(const std::string& text) {
        StyledText s;
        s.Append(text, TextStyle{});
        return StringUtils::KorrLinuxFromRTF(s.ToRTF());
    }
    static StyledText Lesen(const std::string& rtf) { return StyledText::FromRTF(StringUtils::KorrLinuxToRTF(rtf)); }

    template <class Fenster> std::string Fuelle(Fenster& fenster, const std::string& text, std::int64_t seite = 1) {
        std::string rtf = Brief(text);
        EXPECT_TRUE(fenster.VariablenErsetzung(rtf, seite)) << text;
        return Lesen(rtf).Text();
    }
    template <class Fenster> void Tabelle(Fenster& fenster, const std::vector<Fall>& faelle, std::int64_t seite = 1) {
        for (const auto& f : faelle)
            EXPECT_EQ(Fuelle(fenster, f.text, seite), f.erwartet) << f.text;
    }

    AbrechnungBearbeiten abrechnung;
    WiPlanBearbeiten plan;
};

TEST_P(LetterVariables, StatementChain) {
    Tabelle(abrechnung,
            {
                {"@Nummer@ @nummer@", "0001234 0001234"},
                {"@ErstelltTag@.@ErstelltMonat@.@ErstelltJahr@", "20.12.2024"},
                {"@Erstellt@", Datum(2024, 12, 20)},
                {"@Erstellt+14@|@Erstellt - 20@|@ErstelltAm@",
                 Datum(2025, 1, 3) + "|" + Datum(2024, 11, 30) + "|" + Datum(2024, 12, 20)},
                {"@VonJahr@/@VonMonat@-@BisJahr@/@BisMonat@", "2024/01-2024/12"},
                {"@VonNutzerJahr@ @VonNutzerMonat@ @BisNutzerJahr@ @BisNutzerMonat@", "2024 01 2024 12"},
                {"@Netto@|@NettoV@|@NettoN@", "1 000,00|1 000|00"},
                {"@Mwst@|@MwstV@|@MwstN@", "190,00|190|00"},
                {"@Brutto@|@BruttoV@|@BruttoN@", "-1 234,56|-1 234|56"},
                {"@NettoAbs@|@MwstAbs@|@BruttoAbs@|@BruttoAbsV@|@BruttoAbsN@", "1 000,00|190,00|1 234,56|1 234|56"},
                {"@KundeNummer@ @KundeName@", "10001 Occupant k1"},
                {"@UStID@", "DE123"},
                {"@Seite@", "12"},
                {"@ObjektNummer@ @ObjektName@ @EinheitNummer@ @EinheitName@", "001 Property o1 1001 Unit e1"},
                {"@GuthabenNachforderung@", "Assets"},
                {"@Titel@", "Invoice"},
                // The formula variables of the unit, its property and the occupant.
                {"@FLAECHE@ m2, @lage@", "75 m2, Parkside; #1 @"},
                {"@Unbekannt@", "Error (Variable @UNBEKANNT@ not found)"},
                {"mail@@example.org", "mail@example.org"},
                // An "@" without a closing one is text.
                {"Write to us @ home", "Write to us @ home"},
            },
            12);
}

TEST_P(LetterVariables, StatementWordsFollowTheForm) {
    auto& f = abrechnung.Form;
    f.BruttoSumme = "0,00";
    f.NettoSumme = "5";
    f.AbrechStatusIndex = 5; // the second reminder
    Tabelle(abrechnung, {{"@GuthabenNachforderung@", "Additional charge"}, {"@Titel@", "2"}, {"@NettoN@|", "|"}});
    // The occupant who moved in on 15 April: the occupancy starts in April.
    f.PersKto = "10002";
    Tabelle(abrechnung, {{"@VonNutzerMonat@.@VonNutzerJahr@ - @BisNutzerMonat@.@BisNutzerJahr@", "04.2024 - 12.2024"}});
    // The unit's property also when the field is empty.
    f.Objekt.clear();
    Tabelle(abrechnung, {{"@LAGE@", "Parkside; #1 @"}});
    // An occupant without any occupancy in the period: both ends are the period's end.
    f.VonJahr = f.BisJahr = "2019";
    f.PersKto = "10001";
    Tabelle(abrechnung, {{"@VonNutzerMonat@.@VonNutzerJahr@ @BisNutzerMonat@.@BisNutzerJahr@", "12.2019 12.2019"}});
}

TEST_P(LetterVariables, PersonalAccountVariables) {
    Tabelle(
        abrechnung,
        {
            {"@KundeAnrede@|@KundeFax@|@KundeLand@|@KundeMail@|@KundeMobil@", "Mr|fax 1|DE|max@example.org|mobile 2"},
            {"@KundeOrt@|@KundePLZ@|@KundeStrasse@|@KundeTelefon@|@KundeWeb@|@KundeZusatz@",
             "Town|12345|Main St 1|tel 3|example.org|c/o X"},
            {"@KundeKontoBLZ@|@KundeKontoInhaber@|@KundeKontoNummer@|@KundeMandatsID@", "BIC1|Holder|IBAN1|M-7"},
            {"@KundeMandatsDatum@|@KundeMandatsArt@|@kundetext@", Datum(2024, 2, 1) + "|Recurring debit|a;b)#"},
        });
    EXPECT_EQ(AbrechnungBearbeiten::ErsetzePersKtoVariablen("@KUNDEORT@ @KundeName@ @KundeNummer@ @Nummer@", 10001),
              "Town @KundeName@ @KundeNummer@ @Nummer@");
    EXPECT_EQ(WiPlanBearbeiten::ErsetzePersKtoVariablen("@KundeOrt@", 10009), "@KundeOrt@") << "no such account";
    EXPECT_EQ(WiPlanBearbeiten::ErsetzePersKtoVariablen("no variables", 10001), "no variables");

    // No mandate date and no mandate kind, or a kind beyond the list: empty texts.
    for (const int art : {0, 5}) {
        ASSERT_TRUE(
            db().Execute("UPDATE Personenkonten SET MandatsDatum = NULL, MandatsArt = ? WHERE Konto = 10001", {art}));
        ASSERT_TRUE(db().Commit());
        EXPECT_EQ(AbrechnungBearbeiten::ErsetzePersKtoVariablen("[@KundeMandatsDatum@][@KundeMandatsArt@]", 10001),
                  "[][]");
    }
}

TEST_P(LetterVariables, ValuesAreNeverScannedAgain) {
    // A salutation holding a variable's name, an e-mail address, a description with ";", ")" and "#".
    ASSERT_TRUE(db().Execute("UPDATE Personenkonten SET KdAnrede = '@KundeFax@ #Exists(;a;b)#' WHERE Konto = 10001"));
    ASSERT_TRUE(db().Commit());
    Tabelle(abrechnung, {
                            {"@KundeAnrede@", "@KundeFax@ #Exists(;a;b)#"},
                            {"#Exists(@KundeMail@;Mail: @KundeMail@;no mail)#", "Mail: max@example.org"},
                            {"#Exists(@KundeText@;yes;no)# @KundeText@", "yes a;b)#"},
                            {"#Positive(@Brutto@;to pay;credit)#", "credit"},
                            {"#Positive(@BruttoAbs@;to pay;credit)#", "to pay"},
                            {"#Exists(@UStID@;VAT @UStID@;)#", "VAT DE123"},
                            {"Invoice #5: #Exists(@Nummer@;no. @Nummer@;)#", "Invoice #5: no. 0001234"},
                            {"#Exists(@lage@;@lage@;none)#", "Parkside; #1 @"},
                        });
}

TEST_P(LetterVariables, PlanChain) {
    Tabelle(plan,
            {
                {"@ErstelltTag@.@ErstelltMonat@.@ErstelltJahr@ @Erstellt+1@", "20.12.2024 " + Datum(2024, 12, 21)},
                {"@Jahr@", "2025"},
                {"@Betrag@|@BetragV@|@BetragN@", "2 400,00|2 400|00"},
                {"@KundeNummer@ @KundeName@ @KundeOrt@", "10001 Occupant k1 Town"},
                {"@UStID@ @Seite@", "DE123 3"},
                {"@ObjektNummer@ @ObjektName@ @EinheitNummer@ @EinheitName@", "001 Property o1 1001 Unit e1"},
                {"@Titel@", "Business plan"},
                {"@FLAECHE@", "75"},
                {"#Positive(-1;a;b)# #Exists(;c;d)#", "b d"},
                // The statement's own variables, and a doubled "@", name nothing in a plan letter.
                {"@GuthabenNachforderung@", "Error (Variable @GUTHABENNACHFORDERUNG@ not found)"},
                {"@Nummer@", "Error (Variable @NUMMER@ not found)"},
                {"@@", "Error (Variable @@ not found)"},
            },
            3);
}

// The plan's formula variables count in the year before the plan year, of the unit's property.
TEST_P(LetterVariables, PlanFormulaVariablesTakeThePlanYear) {
    Definition("Kosten", "kh", "HEIZ", 1);
    KostenWert("kwh", "kh", "o1", D(2024, 1, 1), D(2024, 12, 31), 0, 0, 7);
    ASSERT_TRUE(db().Commit());
    plan.Form.Objekt.clear();
    Tabelle(plan, {{"@heiz@", "7"}});
    plan.Form.Jahr.clear();
    Tabelle(plan, {{"@HEIZ@|@Jahr@|", "0||"}});
}

TEST_P(LetterVariables, RunsKeepTheirStyleAndEmptyRunsAreDropped) {
    TextStyle fett;
    fett.bold = true;
    fett.font = "Helvetica";
    fett.size = 13;
    TextStyle gross;
    gross.size = 20;
    gross.colour = {200, 0, 0};
    TextStyle mitte;
    mitte.italic = true;
    mitte.underline = true;
    mitte.font = "Courier";
    mitte.alignment = platform::ParagraphAlignment::Center;
    (*prefs)->SetUstIDNr("");
    std::string rtf = StringUtils::KorrLinuxFromRTF(
        StyledText({{"Dear @KundeAnrede@,\n", fett}, {"@UStID@", gross}, {"Total: @Brutto@\n", mitte}}).ToRTF());
    ASSERT_TRUE(abrechnung.VariablenErsetzung(rtf, 1));
    const StyledText ergebnis = Lesen(rtf);
    ASSERT_EQ(ergebnis.RunCount(), 2u) << "the run of the empty VAT number is dropped";
    EXPECT_EQ(ergebnis.Runs()[0], (StyleRun{"Dear Mr,\n", fett}));
    EXPECT_EQ(ergebnis.Runs()[1], (StyleRun{"Total: -1 234,56\n", mitte})) << "a centred line stays centred";

    // A variable whose characters lie in two runs is not filled; its halves stay as written.
    rtf = StringUtils::KorrLinuxFromRTF(StyledText({{"@Num", fett}, {"mer@", gross}}).ToRTF());
    ASSERT_TRUE(abrechnung.VariablenErsetzung(rtf, 1));
    EXPECT_EQ(Lesen(rtf).Text(), "@Nummer@");
}

TEST_P(LetterVariables, EmptyTextsAndTextsWithoutRuns) {
    EXPECT_EQ(LetterText::kLeererBrief.size(), 105u);
    std::string leer;
    EXPECT_TRUE(abrechnung.VariablenErsetzung(leer, 1));
    EXPECT_EQ(leer, "");
    for (std::string ohneLauf : {std::string("{\\rtf1\\ansi }"), std::string("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\b}")}) {
        EXPECT_TRUE(plan.VariablenErsetzung(ohneLauf, 1));
        EXPECT_EQ(ohneLauf, LetterText::kLeererBrief);
    }
}

TEST_P(LetterVariables, AFillThatFailsSaysSoAndLeavesTheEmptyDocument) {
    // A period that is no period: the occupancy and the formula variables cannot be looked up.
    abrechnung.Form.VonMonat = "13";
    std::string rtf = Brief("@Nummer@ @FLAECHE@");
    EXPECT_FALSE(abrechnung.VariablenErsetzung(rtf, 1));
    EXPECT_EQ(rtf, LetterText::kLeererBrief);
    // A letter that names nothing of the period is filled all the same.
    EXPECT_EQ(Fuelle(abrechnung, "@Nummer@"), "0001234");

    // A query that fails is no missing account: the letter is not printed without the address.
    ASSERT_TRUE(db().Execute("ALTER TABLE Personenkonten RENAME TO PersonenkontenWeg"));
    rtf = Brief("@KundeOrt@");
    EXPECT_FALSE(plan.VariablenErsetzung(rtf, 1));
    EXPECT_EQ(rtf, LetterText::kLeererBrief);
    EXPECT_THROW(WiPlanBearbeiten::ErsetzePersKtoVariablen("@KundeOrt@", 10001), LookupError);
    db().Rollback();
}

// Letter texts come from layouts and layout files: RTF of any shape, unpaired "@" and "#", calls nested
// deep and names of any length, at random. Every one is filled or left as written, never an exception.
TEST_P(LetterVariables, RandomLetterTextsAreFilledOrLeftAsWritten) {
    std::mt19937_64 zufall(4646);
    const std::vector<std::string> teile = {"{",
                                            "}",
                                            "\\b ",
                                            "\\b0 ",
                                            "\\u228 ",
                                            "\\'e4",
                                            "\\par ",
                                            "\\qc ",
                                            "\\fs40 ",
                                            "\\",
                                            "@",
                                            "@@",
                                            "#",
                                            "#Exists(",
                                            "#Positive(",
                                            ";",
                                            ")#",
                                            ") #",
                                            "(",
                                            "-",
                                            "text ",
                                            "@Nummer@",
                                            "@KundeMail@",
                                            "@Erstellt+",
                                            "@Erstellt-9@",
                                            "@FLAECHE@",
                                            "@lage@",
                                            "@Brutto@",
                                            "@KundeText@",
                                            "@" + std::string(10000, 'N') + "@",
                                            "#" + std::string(10000, 'F') + "(1;2;3)#"};
    for (int runde = 0; runde < 150; ++runde) {
        std::string rtf = runde % 3 ? "{\\rtf1\\ansi " : "";
        const int laenge = static_cast<int>(zufall() % 40);
        for (int i = 0; i < laenge; ++i)
            rtf += teile[zufall() % teile.size()];
        std::string abrechnungsText = rtf, planText = rtf;
        EXPECT_TRUE(abrechnung.VariablenErsetzung(abrechnungsText, runde)) << rtf;
        EXPECT_TRUE(plan.VariablenErsetzung(planText, runde)) << rtf;
        if (rtf.empty())
            continue;
        // What comes back is a letter text that can be filled again.
        std::string nochmal = abrechnungsText;
        EXPECT_TRUE(abrechnung.VariablenErsetzung(nochmal, runde)) << abrechnungsText;
    }
}

STORAGE_TEST(LetterVariables);

} // namespace
} // namespace storagetest
