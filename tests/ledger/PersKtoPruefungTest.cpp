// What the personal account editor's checks decide, without a window: the number, the two letters, the
// ledger account, the mandate date and the reminder days in and out of bookkeeping mode, the OK
// button's rule with its panels, and the banking fields of each online-banking choice. Then the
// similar-address rule, and its search over a client's accounts on both backends.

#include <gtest/gtest.h>

#include <map>

#include "StammdatenBasis.h"
#include "core/StringUtils.h"
#include "ledger/PersKtoAehnlich.h"
#include "ledger/PersKtoPruefung.h"

namespace {

namespace P = PersKtoPruefung;

const std::vector<std::string> kArten = {"Creditor", "Debtor"};
const std::vector<std::string> kAbrechnungen = {"Net", "Gross"};

TEST(PersKtoPruefung, AccountNumber) {
    // The client has 10001; 10002 cannot be asked.
    const P::NummerVorhanden vorhanden = [](std::int64_t n) -> std::optional<bool> {
        if (n == 10002)
            return std::nullopt;
        return n == 10001;
    };
    const struct {
        const char* text;
        bool aendern;
        bool ok;
    } faelle[] = {
        {"12345", false, true},
        {"00042", false, true},
        {"10001", false, false}, // taken
        {"10002", false, false}, // lookup failed: not free
        {"1234", false, false},
        {"123456", false, false},
        {"-1234", false, false},
        {"12-45", false, false},
        {"", false, false},
        {"1234a", false, false},
        {"\xef\xbc\x91"
         "2345",
         false, false}, // a wide digit
        {"", true, true},
        {"10001", true, true},
        {"x", true, true}, // change: the stored number is fixed
    };
    for (const auto& f : faelle)
        EXPECT_EQ(P::Konto(f.text, f.aendern, vorhanden), f.ok) << f.text << " " << f.aendern;
}

TEST(PersKtoPruefung, KindAndStatementLetters) {
    const struct {
        const char* text;
        bool buchhaltung;
        bool ok;
        const char* danach;
        int eintrag;
    } art[] = {
        {"d", true, true, "D", 1},   {"C", true, true, "C", 0},   {"K", true, false, "", -1}, // the form's preset
        {"", true, false, "", -1},   {"DE", true, false, "", -1}, {"?", true, false, "", -1},
        {"K", false, true, "K", -1}, {"", false, true, "", -1},   {"x", false, true, "x", -1}, // not examined
    };
    for (const auto& f : art) {
        const auto b = P::Art(f.text, kArten, f.buchhaltung);
        EXPECT_EQ(b.ok, f.ok) << f.text << " " << f.buchhaltung;
        EXPECT_EQ(b.text, f.danach) << f.text << " " << f.buchhaltung;
        EXPECT_EQ(b.eintrag, f.eintrag) << f.text << " " << f.buchhaltung;
    }
    // The statement kind is judged in every mode.
    const struct {
        const char* text;
        bool ok;
        const char* danach;
    } abrechnung[] = {{"n", true, "N"}, {"G", true, "G"}, {"B", false, ""}, {"x", false, ""}, {"", false, ""}};
    for (const auto& f : abrechnung) {
        const auto b = P::Abrechnung(f.text, kAbrechnungen);
        EXPECT_EQ(b.ok, f.ok) << f.text;
        EXPECT_EQ(b.text, f.danach) << f.text;
    }
}

TEST(PersKtoPruefung, LedgerAccount) {
    // Balance accounts of the client, looked up exactly as typed: 0800 has a text, 1400 has none.
    const std::map<std::string, std::string> konten = {{"0800", "Bank"}, {"1400", ""}};
    int gefragt = 0;
    const P::BestandsKonto kontoText = [&](const std::string& t) -> std::optional<std::string> {
        ++gefragt;
        const auto it = konten.find(t);
        return it == konten.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    const struct {
        const char* text;
        bool buchhaltung;
        bool ok;
        std::optional<std::string> aus;
    } faelle[] = {
        {"0800", true, true, "Bank"},      {"1400", true, true, " "},
        {"800", true, false, " "},         {"", true, false, " "},
        {"9999", true, false, " "},        {"", false, true, std::nullopt},
        {"77", false, true, std::nullopt}, // not examined
    };
    for (const auto& f : faelle) {
        const auto r = P::SachKonto(f.text, f.buchhaltung, kontoText);
        EXPECT_EQ(r.ok, f.ok) << f.text << " " << f.buchhaltung;
        EXPECT_EQ(r.aus, f.aus) << f.text << " " << f.buchhaltung;
    }
    gefragt = 0;
    P::SachKonto("0800", false, kontoText);
    P::SachKonto("", true, kontoText);
    EXPECT_EQ(gefragt, 0) << "nothing is asked outside bookkeeping or for an empty field";
}

TEST(PersKtoPruefung, MandateDateAndReminderDays) {
    const std::string gueltig = StringUtils::Date2Text(Date(2023, 5, 17));
    const struct {
        std::string text;
        bool aktiv;
        bool ok;
    } datum[] = {
        {"", true, true},      {gueltig, true, true}, {"31.02.2023", true, false},
        {"soon", true, false}, {"soon", false, true}, {"", false, true},
    };
    for (const auto& f : datum)
        EXPECT_EQ(P::MandatsDatum(f.text, f.aktiv), f.ok) << f.text << " " << f.aktiv;

    const struct {
        const char* text;
        bool ok;
    } tage[] = {{"", true},     {"0", true},  {"14", true},  {"999", true}, {"-1", false},
                {"1-2", false}, {"-", false}, {"1 ", false}, {"x", false},  {"1.5", false}};
    for (const auto& f : tage)
        EXPECT_EQ(P::Mahnung(f.text), f.ok) << f.text;
}

TEST(PersKtoPruefung, OkNeedsEveryFlagThenBothPanels) {
    P::Flags alle{true, true, true, true, true, true, true, true};
    int konstGefragt = 0, texteGefragt = 0;
    bool konst = true, texte = true;
    auto ok = [&](const P::Flags& f) {
        return P::OkAn(
            f,
            [&] {
                ++konstGefragt;
                return konst;
            },
            [&] {
                ++texteGefragt;
                return texte;
            });
    };
    EXPECT_TRUE(ok(alle));
    bool P::Flags::*flags[] = {&P::Flags::konto,    &P::Flags::art,          &P::Flags::abrechnung,
                               &P::Flags::sachKto,  &P::Flags::mandatsDatum, &P::Flags::mahnung1,
                               &P::Flags::mahnung2, &P::Flags::mahnung3};
    for (auto flag : flags) {
        P::Flags f = alle;
        f.*flag = false;
        konstGefragt = texteGefragt = 0;
        EXPECT_FALSE(ok(f));
        EXPECT_EQ(konstGefragt + texteGefragt, 0) << "the panels are asked only when every flag holds";
    }
    konst = false;
    konstGefragt = texteGefragt = 0;
    EXPECT_FALSE(ok(alle));
    EXPECT_EQ(texteGefragt, 0) << "the text panel only after the constants panel";
    konst = true;
    texte = false;
    EXPECT_FALSE(ok(alle));
}

TEST(PersKtoPruefung, BankingFieldsOfEachChoice) {
    const struct {
        int index;
        P::Gruppe gruppe;
        bool konto, mandat, kontoLeeren, mandatLeeren, texteSetzen, sepaTexte;
    } faelle[] = {
        {-1, P::Gruppe::Keine, false, false, true, true, false, false}, // nothing chosen
        {0, P::Gruppe::Keine, false, false, true, true, false, false},  // no online banking
        {1, P::Gruppe::Inland, true, false, false, true, true, false},  // domestic transfer
        {2, P::Gruppe::Sepa, true, true, false, false, true, true},     // SEPA transfer
        {3, P::Gruppe::Sepa, true, true, false, false, true, true},     // foreign transfer, as SEPA
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(P::BankGruppe(f.index), f.gruppe) << f.index;
        const auto b = P::BankingFuer(f.index);
        EXPECT_EQ(b.konto, f.konto) << f.index;
        EXPECT_EQ(b.mandat, f.mandat) << f.index;
        EXPECT_EQ(b.kontoLeeren, f.kontoLeeren) << f.index;
        EXPECT_EQ(b.mandatLeeren, f.mandatLeeren) << f.index;
        EXPECT_EQ(b.texteSetzen, f.texteSetzen) << f.index;
        EXPECT_EQ(b.sepaTexte, f.sepaTexte) << f.index;
    }
}

// --- Similar addresses ----------------------------------------------------------------------------------

using A = PersKtoAehnlich::Adresse;

TEST(PersKtoAehnlich, AddressTextAndDistance) {
    EXPECT_EQ(PersKtoAehnlich::AdressText(A{}), "-----");
    EXPECT_EQ(PersKtoAehnlich::AdressText(A{"Anna", "", "Weg 1", "12345", "Ort", "DE"}), "Anna--Weg 1-12345-Ort-DE");
    const A neu{"Anna Berg", "", "Hauptweg 12", "12345", "Bonn", ""};
    const struct {
        A gespeichert;
        bool aehnlich;
        const char* warum;
    } faelle[] = {
        {neu, true, "identical"},
        {{"Anna Bergs", "", "Hauptweg 1", "12345", "Bonn", "D"}, true, "3 edits"},
        {{"Anne Burg", "", "Hauptweg 12", "12345", "Bonn", "DE"}, true, "4 edits"},
        {{"Anne Burg", "", "Hauptweg 12", "12345", "Bonn", "DEU"}, false, "5 edits"},
        {{"ANNA BERG", "", "Hauptweg 12", "12345", "Bonn", ""}, false, "case of seven letters"},
        {{"Anna Berg", "", "Hauptweg 12", "12346", "Bonn", ""}, false, "another postcode"},
        {{"Anna Berg ", "", "Hauptweg 12", "12345", "Bonn", ""}, true, "a trailing blank costs one"},
        {{"Anna Berg", "", "Hauptweg 12", "12345", "Bonn", "DEUT"}, true, "four characters longer"},
        {{"Anna Berg", "", "Hauptweg 12", "12345", "Bonn", "DEUTS"}, false, "five characters longer"},
        {{"Anna Berg", "", "Hauptweg 12", "12345", "Bo", "\xc3\x9c\xc3\x9c"}, true, "lengths in characters"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PersKtoAehnlich::Aehnlich(neu, f.gespeichert), f.aehnlich) << f.warum;
    // Postcodes equal apart from letter case are the same postcode, and the case still costs an edit.
    const A nl{"Jan", "", "Gracht 1", "1011ab", "Amsterdam", "NL"};
    EXPECT_TRUE(PersKtoAehnlich::Aehnlich(nl, A{"Jan", "", "Gracht 1", "1011AB", "Amsterdam", "NL"}));
    EXPECT_FALSE(PersKtoAehnlich::Aehnlich(nl, A{"jAN", "", "gRACHT 1", "1011AB", "Amsterdam", "NL"}));
}

class PersKtoAehnlichDB : public testsupport::StammdatenBasis {
protected:
    void Adresse(const std::string& id, std::int64_t konto, const A& a) {
        Add("Personenkonten", {{"ID", id},
                               {"Konto", static_cast<long long>(konto)},
                               {"KdName", a.name},
                               {"KdZusatz", a.zusatz},
                               {"KdStrasse", a.strasse},
                               {"KdPLZ", a.plz},
                               {"KdOrt", a.ort},
                               {"KdLand", a.land}});
    }
};

TEST_P(PersKtoAehnlichDB, SearchesTheClientsAccountsOnly) {
    Adresse("P1", 10001, A{"Anna Berg", "", "Hauptweg 12", "12345", "Bonn", ""});
    Adresse("P2", 10002, A{"Otto", "", "Feld 3", "54321", "Köln", ""});
    Adresse("P4", 10004, A{"Jan", "", "Gracht 1", "1011AB", "Amsterdam", "NL"});
    // A row without any address: every column empty (NULL), as old rows may have them.
    Add("Personenkonten", {{"ID", "P3"}, {"Konto", 10003}});
    AddFor(testsupport::kClientB, "Personenkonten",
           {{"ID", "P9"}, {"Konto", 10009}, {"KdName", "Zora"}, {"KdPLZ", "999"}});
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(PersKtoAehnlich::GibtAehnliche(A{"Anna Berg", "", "Hauptweg 12", "12345", "Bonn", ""}), true);
    EXPECT_EQ(PersKtoAehnlich::GibtAehnliche(A{"Anna Berg", "", "Hauptweg 12", "54321", "Bonn", ""}), false);
    EXPECT_EQ(PersKtoAehnlich::GibtAehnliche(A{"Ott", "", "Feld 3", "54321", "Köln", ""}), true);
    // The database narrows the rows to the postcode without regard to letter case, as the rule does.
    EXPECT_EQ(PersKtoAehnlich::GibtAehnliche(A{"Jan", "", "Gracht 1", "1011ab", "Amsterdam", "NL"}), true);
    // An empty postcode is compared with the accounts without one: the empty row is 4 edits from "Eva".
    EXPECT_EQ(PersKtoAehnlich::GibtAehnliche(A{"Eva", "", "", "", "", ""}), true);
    EXPECT_EQ(PersKtoAehnlich::GibtAehnliche(A{"Evamaria", "", "", "", "", ""}), false);
    // Another client's accounts are never compared.
    EXPECT_EQ(PersKtoAehnlich::GibtAehnliche(A{"Zora", "", "", "999", "", ""}), false);
    UseClient(testsupport::kClientB);
    EXPECT_EQ(PersKtoAehnlich::GibtAehnliche(A{"Zora", "", "", "999", "", ""}), true);
}

TEST_P(PersKtoAehnlichDB, AFailedReadIsNoAnswer) {
    ASSERT_TRUE(db().Execute("DROP TABLE Personenkonten"));
    EXPECT_FALSE(PersKtoAehnlich::GibtAehnliche(A{"Anna", "", "", "1", "", ""}).has_value());
}

INSTANTIATE_BACKENDS(PersKtoAehnlichDB);

} // namespace
