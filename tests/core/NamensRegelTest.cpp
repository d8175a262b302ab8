// The one name rule of the formula variables: the form of a name without the database, and the lookup
// across the six kinds of the client on both backends, letter case ignored, a failed lookup counting as
// taken.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "core/FormelWoerter.h"
#include "core/GlobaleDaten.h"
#include "core/NamensRegel.h"
#include "support/DBFixture.h"

namespace {

using NamensRegel::Art;
using NamensRegel::Befund;

TEST(NamensRegelForm, LengthCharactersAndReservedWords) {
    const struct {
        const char* name;
        Befund befund;
    } faelle[] = {
        {"HEIZKO", Befund::Frei},
        {"WOHN01", Befund::Frei},
        {"\xC3\x84RGERN", Befund::Frei}, // six characters, seven bytes
        {"HEIZK", Befund::Laenge},
        {"HEIZKOS", Befund::Laenge},
        {"", Befund::Laenge},
        {"HE@ZKO", Befund::Zeichen},
        {"HEI\tKO", Befund::Zeichen},
        {"HEIZK\n", Befund::Zeichen},
        {"HEI\x7FKO", Befund::Zeichen},
        {"HEI\xC2\x85KO", Befund::Zeichen}, // NEL, a control character of Latin-1
        {"HEI\xFFKO", Befund::Zeichen},     // a byte that starts no character
        {"SUMME1", Befund::Reserviert},
        {"XSUMME", Befund::Reserviert},
        {"summe1", Befund::Reserviert},
        {"GESAMT", Befund::Reserviert},
        {"gesamt", Befund::Reserviert},
        {"SUMMXE", Befund::Frei},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(NamensRegel::PruefeForm(f.name), f.befund) << f.name;
}

TEST(NamensRegelForm, CapitalsKeepTheNumberOfCharacters) {
    EXPECT_EQ(NamensRegel::Gross("heizko"), "HEIZKO");
    EXPECT_EQ(NamensRegel::Gross("\xC3\xA4rger1"), "\xC3\x84RGER1");
    EXPECT_EQ(NamensRegel::Gross("stra\xC3\x9F"
                                 "e"),
              "STRA\xC3\x9F"
              "E");
    EXPECT_EQ(NamensRegel::Gross("AB1-x "), "AB1-X ");
}

TEST(NamensRegelForm, TheEnginesWordsComeFromOnePlace) {
    const auto woerter = FormelWoerter::Alle();
    EXPECT_EQ(woerter, (std::vector<std::string>{"Gesamt", "Summe"})) << "both engines' pairs, each word once";
}

class NamensRegelTest : public testsupport::DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Add("Konstanten", {{"ID", "1"}, {"Name", "WOHNFL"}});
        Add("Texte", {{"ID", "2"}, {"Name", "Lage01"}});
        Add("Kosten", {{"ID", "3"}, {"Name", "HEIZKO"}});
        Add("Zaehler", {{"ID", "4"}, {"Name", "WASSER"}});
        Add("Zahlungen", {{"ID", "5"}, {"Name", "VORAUS"}});
        Add("Funktionen", {{"ID", "6"}, {"Name", "ANTEIL"}, {"Formel", "@WOHNFL@ * 2"}});
        AddFor(testsupport::kClientEmpty, "Konstanten", {{"ID", "7"}, {"Name", "NURLEE"}});
        ASSERT_TRUE(db().Commit());
    }
};

TEST_P(NamensRegelTest, EveryKindOfTheClientTakesTheNameWhateverItsLetterCase) {
    const struct {
        const char* name;
        Befund befund;
        std::optional<Art> art;
    } faelle[] = {
        {"WOHNFL", Befund::Vergeben, Art::Konstanten}, {"wohnfl", Befund::Vergeben, Art::Konstanten},
        {"LAGE01", Befund::Vergeben, Art::Texte},      {"HEIZKO", Befund::Vergeben, Art::Kosten},
        {"WASSER", Befund::Vergeben, Art::Zaehler},    {"Voraus", Befund::Vergeben, Art::Zahlungen},
        {"ANTEIL", Befund::Vergeben, Art::Funktionen}, {"NURLEE", Befund::Frei, std::nullopt},
        {"NEU001", Befund::Frei, std::nullopt},        {"WOHNF", Befund::Laenge, std::nullopt},
    };
    for (const auto& f : faelle) {
        const auto e = NamensRegel::Pruefe(f.name);
        EXPECT_EQ(e.befund, f.befund) << f.name;
        EXPECT_EQ(e.art, f.art) << f.name;
        EXPECT_EQ(e.ok(), f.befund == Befund::Frei) << f.name;
    }
    UseClient(testsupport::kClientEmpty);
    EXPECT_TRUE(NamensRegel::Pruefe("WOHNFL").ok()) << "another client's names are free";
    EXPECT_EQ(NamensRegel::Pruefe("nurlee").befund, Befund::Vergeben);
}

TEST_P(NamensRegelTest, ACheckInsideTheSaveTakesTheLockAndAFailedLookupCountsAsTaken) {
    auto e = NamensRegel::PruefeGesperrt("NEU001");
    EXPECT_TRUE(e.ok());
    EXPECT_TRUE(db().InTransaction()) << "the lock holds until the action ends";
    db().Rollback();
    e = NamensRegel::PruefeGesperrt("heizko");
    EXPECT_EQ(e.befund, Befund::Vergeben);
    db().Rollback();

    ASSERT_TRUE(db().Execute("ALTER TABLE Zahlungen RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    e = NamensRegel::Pruefe("NEU001");
    EXPECT_EQ(e.befund, Befund::Fehler);
    EXPECT_FALSE(e.meldung.empty());
    EXPECT_FALSE(e.ok());
    db().Rollback();
    EXPECT_EQ(NamensRegel::Pruefe("WOHNFL").befund, Befund::Vergeben) << "a kind asked before the failing one";
}

TEST_P(NamensRegelTest, TwoWorkstationsNeverGiveOneName) {
    std::unique_ptr<platform::db::Connection> zweite = tdb().OpenAnother();
    ASSERT_TRUE(zweite);
    // The first workstation checks the name under the lock and writes its row, not yet committed.
    ASSERT_TRUE(NamensRegel::PruefeGesperrt("NEU001").ok());
    ASSERT_TRUE(db().Execute("INSERT INTO Kosten (ID, Mandant, Name) VALUES (?, ?, ?)",
                             {"90", GlobaleDaten::Mandant, "NEU001"}));
    std::promise<void> gestartet;
    auto andere = std::async(std::launch::async, [&] {
        gestartet.set_value();
        const auto e = NamensRegel::PruefeGesperrt(*zweite, testsupport::kClientA, "neu001");
        zweite->Rollback();
        return e.befund;
    });
    gestartet.get_future().wait();
    EXPECT_EQ(andere.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
        << "the second workstation waits for the first one's commit";
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(andere.get(), Befund::Vergeben);
}

} // namespace

INSTANTIATE_BACKENDS(NamensRegelTest);
