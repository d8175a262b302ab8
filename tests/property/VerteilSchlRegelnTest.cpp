// The rules of the allocation-key list and editor without a display or a database: the field tests, the
// enabling of OK and of the list's buttons, the cells of a row, what a save writes and a load shows, and
// how templates replace and fill.

#include <gtest/gtest.h>

#include "property/VerteilSchlRegeln.h"
#include "support/TestPreferences.h"

namespace {

namespace R = VerteilSchlRegeln;
using platform::gui::Alignment;
using R::Feld;

TEST(VerteilSchlRegeln, FormulasDecimalsAndChapters) {
    const struct {
        const char* formel;
        bool ok;
    } formeln[] = {
        {"", true},
        {"@FLAECH@ * 2", true},
        {"@@", true},
        {"(1 + 2", false},
        {")1 + 2(", true}, // only the counts are compared
        {"@FLAECH * 2", false},
        {"@A@ + @B", false},
        {"((@WASSERV@))", true},
        {"12,5 / 3", true},
        {"'; DROP TABLE VerteilSchluessel; --", true},
    };
    for (const auto& f : formeln)
        EXPECT_EQ(R::FormelOK(f.formel), f.ok) << f.formel;

    for (const char* gut : {"0", "1", "2", "3", "4"})
        EXPECT_TRUE(R::NachKommaOK(gut)) << gut;
    for (const char* schlecht : {"", "5", "9", "a", "-", " ", "01"})
        EXPECT_FALSE(R::NachKommaOK(schlecht)) << schlecht;

    EXPECT_EQ(R::AbschnittNormal("b"), "B");
    EXPECT_EQ(R::AbschnittNormal("cd"), "C") << "a stored chapter of two letters keeps the first";
    EXPECT_EQ(R::AbschnittNormal(""), "");
    EXPECT_EQ(R::AbschnittNormal("ä"), "Ä");
    for (const char* gut : {"A", "M", "Z"})
        EXPECT_TRUE(R::AbschnittOK(gut)) << gut;
    for (const char* schlecht : {"", "1", "[", "@", "Ä", "a"})
        EXPECT_FALSE(R::AbschnittOK(schlecht)) << schlecht;
}

TEST(VerteilSchlRegeln, VariablesAndMenuKeys) {
    EXPECT_EQ(R::VariablenName("FLAECH Wohnfläche"), "FLAECH");
    EXPECT_EQ(R::VariablenName("WASSERV Wasserzähler (Consumption)"), "WASSERV") << "a meter with its letter";
    EXPECT_EQ(R::VariablenName("ÄPFELX Äpfel"), "ÄPFELX") << "characters, not bytes";
    EXPECT_EQ(R::MenueSchluessel("0420 Kasse Haus"), "0420");
    EXPECT_EQ(R::MenueSchluessel("U19 Umsatzsteuer"), "U19");
    EXPECT_EQ(R::MenueSchluessel("12345 Lang"), "12345");
    EXPECT_EQ(R::MenueSchluessel("OHNE"), "OHNE");
    EXPECT_TRUE(R::PasstInFeld("0420", 4));
    EXPECT_FALSE(R::PasstInFeld("12345", 4));
    EXPECT_TRUE(R::PasstInFeld("ÄÖÜß", 4));
    EXPECT_TRUE(R::PasstInFeld("beliebig lang", 0));
}

TEST(VerteilSchlRegeln, BookingTargets) {
    const R::Ziel leer{false, false}, da{true, true}, fehlt{true, false};
    const struct {
        R::Ziel netto, brutto;
        R::KontenErgebnis soll;
    } konten[] = {
        {leer, leer, {false, false}}, {leer, da, {true, true}},     {leer, fehlt, {true, false}},
        {da, leer, {true, true}},     {fehlt, leer, {false, true}}, {da, da, {true, true}},
        {da, fehlt, {true, false}},   {fehlt, da, {false, true}},
    };
    for (const auto& k : konten) {
        EXPECT_EQ(R::KontenTest(true, k.netto, k.brutto), k.soll);
        EXPECT_EQ(R::KontenTest(false, k.netto, k.brutto), (R::KontenErgebnis{true, true})) << "outside bookkeeping";
    }

    const struct {
        bool buchhaltung, eingabe, pflicht;
        R::Ziel kostStelle;
        bool konto;
        bool soll;
    } kostStellen[] = {
        {true, true, true, leer, true, false},    // compulsory with an account
        {true, true, true, leer, false, true},    // no account, nothing to book
        {true, true, false, leer, true, true},    // not compulsory
        {true, true, true, da, true, true},       //
        {true, true, false, fehlt, false, false}, // given but unknown
        {true, false, true, fehlt, true, true},   // not entered at all
        {false, true, true, fehlt, true, true},   // outside bookkeeping mode
    };
    for (const auto& k : kostStellen)
        EXPECT_EQ(R::KostStellTest(k.buchhaltung, k.eingabe, k.pflicht, k.kostStelle, k.konto), k.soll)
            << k.buchhaltung << k.eingabe << k.pflicht << k.kostStelle.gefuellt << k.kostStelle.gefunden << k.konto;

    EXPECT_FALSE(R::SteuerTest(true, true, leer)) << "a net account needs a tax key";
    EXPECT_FALSE(R::SteuerTest(true, true, fehlt));
    EXPECT_TRUE(R::SteuerTest(true, true, da));
    EXPECT_TRUE(R::SteuerTest(true, false, fehlt)) << "no net account: anything goes";
    EXPECT_TRUE(R::SteuerTest(false, true, fehlt)) << "tax keys not entered";
}

TEST(VerteilSchlRegeln, OkButtonAndListButtons) {
    R::Flags f{true, true, true, true, true, true, true, false, false, false, false};
    EXPECT_TRUE(R::OkErlaubt(f, false)) << "the booking targets count only in bookkeeping mode";
    EXPECT_FALSE(R::OkErlaubt(f, true));
    f.kontoNetto = f.kostStellNetto = f.kontoBrutto = true;
    EXPECT_FALSE(R::OkErlaubt(f, true));
    f.kostStellBrutto = true;
    EXPECT_TRUE(R::OkErlaubt(f, true));
    f.steuerSchlNetto = false;
    EXPECT_FALSE(R::OkErlaubt(f, false)) << "the tax key counts in every mode";

    const struct {
        bool leser;
        int auswahl;
        bool offen;
        R::Knoepfe soll;
    } faelle[] = {
        {false, 0, false, {true, false, false, false}}, {false, 1, false, {true, true, true, true}},
        {false, 2, false, {true, false, false, true}},  {false, 0, true, {false, false, false, false}},
        {false, 1, true, {false, false, false, true}},  {false, 3, true, {false, false, false, true}},
        {true, 1, false, {false, false, false, false}}, {true, 0, false, {false, false, false, false}},
    };
    for (const auto& k : faelle)
        EXPECT_EQ(R::ListenKnoepfe(k.leser, k.auswahl, k.offen), k.soll) << k.leser << k.auswahl << k.offen;
}

class VerteilSchlZeilen : public ::testing::Test {
protected:
    void SetUp() override { prefs->SetKostStellAnzahl(3); }
    TestPreferences prefs;

    static R::Zeile Beispiel() {
        R::Zeile z;
        z.id = "10";
        z.abschnitt = "B";
        z.textfeld = "Heizung";
        z.umlageGesamt = "@FLAECH@";
        z.umlageAnteil = "@WFLAE@";
        z.umlageEinheit = "m";
        z.nachkommaStellen = 7;
        z.betragGesamt = "@HEIZKO@";
        z.betragAnteil = "";
        z.bemerkung = "laut Vertrag";
        z.nettoKonto = 420;
        z.nettoKostStell = 5;
        z.nettoSteuerSchluessel = "U19";
        z.bruttoKonto = R::kKeinKonto;
        z.bruttoKostStell = R::kKeineKostStelle;
        return z;
    }
    static std::vector<std::string> Texte(const std::vector<R::Zelle>& zellen) {
        std::vector<std::string> t;
        for (const auto& z : zellen)
            t.push_back(z.text);
        return t;
    }
};

TEST_F(VerteilSchlZeilen, CellsFollowTheShownColumnsAndTheMode) {
    const R::Zeile z = Beispiel();
    const std::vector<bool> alle(R::kSpalten, true);
    const auto buch = R::ListenZellen(z, alle, true);
    ASSERT_EQ(buch.size(), 14u);
    EXPECT_EQ(Texte(buch), (std::vector<std::string>{"Heizung", "@FLAECH@", "@WFLAE@", "m", "2", "B", "@HEIZKO@", "",
                                                     "U19", "0420", "005", "", "", "laut Vertrag"}));
    EXPECT_EQ(buch[4], (R::Zelle{"2", Alignment::Right, 4})) << "decimals outside 0 to 4 show as 2 and sort as numbers";
    EXPECT_EQ(buch[9].ausrichtung, Alignment::Right);

    const auto ohne = R::ListenZellen(z, alle, false);
    ASSERT_EQ(ohne.size(), 10u);
    EXPECT_EQ(ohne[8].text, "U19") << "the tax key stays outside bookkeeping mode";
    EXPECT_EQ(ohne[9].text, "laut Vertrag") << "the comment follows the tax key";

    // Position (Total) hidden: every later cell moves left, the decimals with their sort kind.
    std::vector<bool> ohneGesamt = alle;
    ohneGesamt[1] = false;
    const auto verschoben = R::ListenZellen(z, ohneGesamt, true);
    ASSERT_EQ(verschoben.size(), 13u);
    EXPECT_EQ(verschoben[3].sortierArt, 4);

    // Only the text chosen: the text, and the booking targets in bookkeeping mode.
    std::vector<bool> nurText(R::kSpalten, false);
    for (int k = 9; k <= 12; ++k)
        nurText[static_cast<std::size_t>(k)] = true; // the chooser always stores them as shown
    EXPECT_EQ(R::ListenZellen(z, nurText, false).size(), 1u);
    EXPECT_EQ(R::ListenZellen(z, nurText, true).size(), 5u);
    nurText[0] = false;
    EXPECT_EQ(R::ListenZellen(z, nurText, false).size(), 1u) << "the text column cannot be hidden";
}

TEST_F(VerteilSchlZeilen, LoadAndSave) {
    R::Zeile z = Beispiel();
    const R::Formular buch = R::Geladen(z, true);
    EXPECT_EQ(buch[Feld::KontoNetto], "0420");
    EXPECT_EQ(buch[Feld::KostStellNetto], "005");
    EXPECT_EQ(buch[Feld::KontoBrutto], "") << "10000 is no account";
    EXPECT_EQ(buch[Feld::KostStellBrutto], "");
    EXPECT_EQ(buch[Feld::NachKomma], "2");
    EXPECT_EQ(buch[Feld::Abschnitt], "B");
    const R::Formular ohne = R::Geladen(z, false);
    EXPECT_EQ(ohne[Feld::KontoNetto], "") << "no booking targets outside bookkeeping mode";
    EXPECT_EQ(ohne[Feld::KostStellNetto], "");
    EXPECT_EQ(ohne[Feld::SteuerSchlNetto], "U19");

    z.nachkommaStellen = 0;
    R::Formular f = R::Geladen(z, true);
    EXPECT_EQ(f[Feld::NachKomma], "0");
    R::Zeile gespeichert = R::ZuSpeichern(f, true);
    gespeichert.id = z.id;
    EXPECT_EQ(gespeichert, z) << "a line saved as loaded is the line";

    f[Feld::KontoBrutto] = "0800";
    f[Feld::KostStellNetto] = "";
    const R::Zeile ohneBuch = R::ZuSpeichern(f, false);
    EXPECT_EQ(ohneBuch.nettoKonto, R::kKeinKonto) << "whatever the hidden fields hold";
    EXPECT_EQ(ohneBuch.bruttoKonto, R::kKeinKonto);
    EXPECT_EQ(ohneBuch.nettoKostStell, R::kKeineKostStelle);
    EXPECT_EQ(ohneBuch.bruttoKostStell, R::kKeineKostStelle);
    EXPECT_EQ(ohneBuch.nettoSteuerSchluessel, "U19");
    const R::Zeile mitBuch = R::ZuSpeichern(f, true);
    EXPECT_EQ(mitBuch.bruttoKonto, 800);
    EXPECT_EQ(mitBuch.nettoKostStell, R::kKeineKostStelle);
}

TEST(VerteilSchlRegeln, Templates) {
    EXPECT_EQ(R::ZuErsetzen({"12", "30"}, {"7"}), "12") << "a text match first";
    EXPECT_EQ(R::ZuErsetzen({}, {"7", "9"}), "7");
    EXPECT_EQ(R::ZuErsetzen({}, {}), std::nullopt);

    R::Formular jetzt;
    for (std::size_t i = 0; i < R::kFelder; ++i)
        jetzt.texte[i] = "alt" + std::to_string(i);
    jetzt[Feld::NachKomma] = "3";
    R::Formular vorlage;
    for (std::size_t i = 0; i < R::kFelder; ++i)
        vorlage.texte[i] = "neu" + std::to_string(i);
    vorlage[Feld::Bemerkung] = "";
    std::array<R::FeldZustand, R::kFelder> zustand{};
    const R::Formular alles = R::VorlageEinsetzen(jetzt, vorlage, zustand);
    EXPECT_EQ(alles[Feld::KontoNetto], vorlage[Feld::KontoNetto]);
    EXPECT_EQ(alles[Feld::Bemerkung], "") << "an empty template value empties the field";
    EXPECT_EQ(alles[Feld::NachKomma], "3") << "decimals go only into an empty field";
    EXPECT_EQ(alles[Feld::Abschnitt], jetzt[Feld::Abschnitt]) << "a template has no chapter";

    // Outside bookkeeping mode the hidden targets keep their contents; a disabled tax key too.
    for (Feld f : {Feld::KontoNetto, Feld::KostStellNetto, Feld::KontoBrutto, Feld::KostStellBrutto})
        zustand[static_cast<std::size_t>(f)].visible = false;
    jetzt[Feld::NachKomma] = "";
    const R::Formular versteckt = R::VorlageEinsetzen(jetzt, vorlage, zustand);
    EXPECT_EQ(versteckt[Feld::KontoBrutto], jetzt[Feld::KontoBrutto]);
    EXPECT_EQ(versteckt[Feld::SteuerSchlNetto], vorlage[Feld::SteuerSchlNetto]);
    EXPECT_EQ(versteckt[Feld::NachKomma], vorlage[Feld::NachKomma]);
    zustand[static_cast<std::size_t>(Feld::SteuerSchlNetto)].enabled = false;
    EXPECT_EQ(R::VorlageEinsetzen(jetzt, vorlage, zustand)[Feld::SteuerSchlNetto], jetzt[Feld::SteuerSchlNetto]);
}

} // namespace
