// The login checks on both backends: users by name, passwords hashed and plain, rights per client, and
// the mended answers of failed lookups (no right, users assumed, name taken).

#include <gtest/gtest.h>

#include "KundenBasis.h"
#include "clients/Anmeldung.h"
#include "core/Hilfsroutinen.h"
#include "core/PopMenues.h"

using testsupport::KundenBasis;
using E = Anmeldung::Ergebnis;

namespace {

class AnmeldungTest : public KundenBasis {
protected:
    void SetUp() override {
        KundenBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Benutzer("1", "Anna", "Anna-1", true);
        Benutzer("2", "Bert", "bert", false, /*klartext=*/true);
        Benutzer("3", "Carl", "");
        Benutzer("4", "Dora", "", false, /*klartext=*/true);
        // Two users of one name: the one with the smaller identifier by number logs in.
        Benutzer("10", "Emil", "zehn");
        Benutzer("9", "Emil", "neun");
        Recht("1", "B1", "Beta", 2);
        Recht("2", "B1", "Gamma", 1);
        Recht("3", "B2", "Beta", 7);
        Recht("4", "B2", "Gamma", 3);
    }
};

TEST_P(AnmeldungTest, PasswordAndRightDecideTheLogin) {
    struct Fall {
        const char* benutzer;
        const char* passwort;
        const char* mandant;
        E ergebnis;
        std::int64_t rolle;
    };
    const Fall faelle[] = {
        {"Anna", "Anna-1", "Alpha", E::Zugelassen, 3},       // no rights row: editor
        {"Anna", "Anna-1", "Beta", E::Zugelassen, 2},        // reader
        {"Anna", "Anna-1", "Gamma", E::KeinRecht, 1},        // no right, even with the right password
        {"Anna", "anna-1", "Alpha", E::FalschesPasswort, 1}, // capitals count
        {"Anna", "", "Alpha", E::FalschesPasswort, 1},
        {"Bert", "bert", "Gamma", E::Zugelassen, 3}, // plain legacy value
        {"Bert", "Bert", "Gamma", E::FalschesPasswort, 1},
        {"Bert", "bert", "Beta", E::KeinRecht, 1}, // an unknown stored right is no right
        {"Carl", "", "Alpha", E::Zugelassen, 3},   // empty password, hashed
        {"Carl", "x", "Alpha", E::FalschesPasswort, 1},
        {"Dora", "", "Alpha", E::Zugelassen, 3}, // empty password, plain
        {"Emil", "neun", "Alpha", E::Zugelassen, 3},
        {"Emil", "zehn", "Alpha", E::FalschesPasswort, 1},
        {"Nobody", "", "Alpha", E::FalschesPasswort, 1}, // no such user
    };
    for (const Fall& f : faelle) {
        const auto a = Anmeldung::Anmelden(db(), f.benutzer, f.passwort, f.mandant);
        EXPECT_EQ(a.ergebnis, f.ergebnis) << f.benutzer << "/" << f.passwort << "/" << f.mandant;
        if (f.ergebnis == E::Zugelassen) {
            EXPECT_EQ(a.rolle, f.rolle) << f.benutzer << "/" << f.mandant;
        }
    }
    EXPECT_TRUE(Anmeldung::Anmelden(db(), "Anna", "Anna-1", "Alpha").verwalter);
}

TEST_P(AnmeldungTest, APlainPasswordIsReplacedByItsHashAtTheFirstLogin) {
    EXPECT_EQ(Anmeldung::Anmelden(db(), "Bert", "nicht", "Gamma").ergebnis, E::FalschesPasswort);
    EXPECT_EQ(GespeichertesPasswort("2"), "bert") << "a failed login changes nothing";
    EXPECT_EQ(Anmeldung::Anmelden(db(), "Bert", "bert", "Gamma").ergebnis, E::Zugelassen);
    const std::string hash = GespeichertesPasswort("2");
    EXPECT_EQ(hash.rfind("$y$", 0), 0u) << hash;
    EXPECT_EQ(Anmeldung::Anmelden(db(), "Bert", "bert", "Gamma").ergebnis, E::Zugelassen);
    EXPECT_EQ(Anmeldung::Anmelden(db(), "Bert", "BERT", "Gamma").ergebnis, E::FalschesPasswort);
    // An empty password stands for none and stays as it is.
    EXPECT_EQ(Anmeldung::Anmelden(db(), "Dora", "", "Alpha").ergebnis, E::Zugelassen);
    EXPECT_EQ(GespeichertesPasswort("4"), "");
    // A user refused for lack of right keeps the plain value too.
    Benutzer("5", "Fritz", "f", false, true);
    Recht("5", "B5", "Alpha", 1);
    EXPECT_EQ(Anmeldung::Anmelden(db(), "Fritz", "f", "Alpha").ergebnis, E::KeinRecht);
    EXPECT_EQ(GespeichertesPasswort("5"), "f");
}

TEST_P(AnmeldungTest, FailedLookupsNeverOpenTheProgram) {
    ASSERT_TRUE(db().Execute("DROP TABLE Rechte"));
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(Anmeldung::Anmelden(db(), "Anna", "Anna-1", "Alpha").ergebnis, E::KeinRecht);
    EXPECT_FALSE(PopMenues::IsAllowedBenutzer("Alpha"));
    GlobaleDaten::VorEin->SetBenutzerName("Anna");
    GlobaleDaten::VorEin->SetBerechtigung();
    EXPECT_EQ(GlobaleDaten::VorEin->GetBerechtigung(), 1);
    ASSERT_TRUE(db().Execute("DROP TABLE Benutzer"));
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(Anmeldung::Anmelden(db(), "Anna", "Anna-1", "Alpha").ergebnis, E::FalschesPasswort);
    EXPECT_TRUE(Hilfsroutinen::IsBenutzerVerwaltung()) << "an unreadable user table must not skip the login";
    ASSERT_TRUE(db().Execute("DROP TABLE Voreinstellung"));
    ASSERT_TRUE(db().Commit());
    EXPECT_TRUE(GlobaleDaten::VorEin->IsMandant("Neu")) << "an unreadable registry must not pass a name as free";
}

TEST_P(AnmeldungTest, OnlyReaderAndEditorAreRights) {
    Benutzer("7", "Gina", "g");
    Recht("7", "B7", "Alpha", 7);
    Recht("8", "B7", "Beta", 0);
    Recht("9", "B7", "Gamma", 2);
    GlobaleDaten::VorEin->SetBenutzerName("Gina");
    struct Fall {
        const char* mandant;
        bool erlaubt;
        std::int64_t rolle;
    };
    for (const Fall& f :
         {Fall{"Alpha", false, 1}, Fall{"Beta", false, 1}, Fall{"Gamma", true, 2}, Fall{"Standard", true, 3}}) {
        EXPECT_EQ(PopMenues::IsAllowedBenutzer(f.mandant), f.erlaubt) << f.mandant;
        GlobaleDaten::Mandant = f.mandant;
        GlobaleDaten::VorEin->SetBerechtigung();
        EXPECT_EQ(GlobaleDaten::VorEin->GetBerechtigung(), f.rolle) << f.mandant;
    }
    GlobaleDaten::VorEin->SetBerechtigung(7);
    EXPECT_EQ(GlobaleDaten::VorEin->GetBerechtigung(), 1);
    EXPECT_FALSE(GlobaleDaten::VorEin->GetBerechtigungBearbeiter());
    EXPECT_FALSE(Hilfsroutinen::IsBenutzerVerwaltung() == false);
}

INSTANTIATE_BACKENDS(AnmeldungTest);

} // namespace
