#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "core/DBInterface.h"
#include "support/StammdatenFixture.h"

using namespace DBInterface;
using testsupport::kClientA;
using testsupport::kClientB;
using testsupport::kClientEmpty;
using testsupport::kClientOther;

namespace {

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Users, rights and documents are found whatever the current client is; fixed texts belong to one
// client each. Identifiers "10" before "9" in text order, fixed-text numbers 2 before 10.
class BenutzerQueryTest : public testsupport::StammdatenTest {
protected:
    void SetUp() override {
        StammdatenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Row("Benutzer", {{"ID", "10"}, {"BenutzerID", "U1"}, {"Name", "O'Hara"}});
        Row("Benutzer", {{"ID", "9"}, {"BenutzerID", "U2"}, {"Name", "Berta"}});
        Row("Benutzer", {{"ID", "3"}, {"BenutzerID", "U3"}, {"Name", "Zoe"}});
        Row("Rechte", {{"ID", "R1"}, {"Mandant", kClientA}, {"BenutzerID", "U1"}});
        Row("Rechte", {{"ID", "R2"}, {"Mandant", kClientB}, {"BenutzerID", "U1"}});
        Row("Rechte", {{"ID", "R10"}, {"Mandant", kClientB}, {"BenutzerID", "U1"}});
        Row("Rechte", {{"ID", "R3"}, {"Mandant", kClientA}, {"BenutzerID", "U2"}});
        Row("Dokumente", {{"ID", "D10"}, {"Mandant", kClientA}, {"MotherID", "M1"}});
        Row("Dokumente", {{"ID", "D9"}, {"Mandant", kClientB}, {"MotherID", "M1"}});
        Row("Dokumente", {{"ID", "D2"}, {"Mandant", kClientA}, {"MotherID", "M'2"}});
        for (const auto& [mandant, nummer, wert] : std::vector<std::tuple<std::string, long long, std::string>>{
                 {"_Allg_", 1, kClientB}, {"_Allg_", 1, kClientA}, {"_Allg_", 2, "Zweit"}, {kClientA, 1, "Falsch"}})
            Row("Voreinstellung", {{"Mandant", mandant}, {"Feld", "Mandanten"}, {"Nummer", nummer}, {"Wert", wert}});
        FestText("1", "Laender", 2, "D");
        FestText("2", "Laender", 10, "CH");
        FestText("3", "Laender", 1, "D");
        FestText("4", "Anreden", 1, "H");
        FestText("5", "Laender'X", 1, "D");
        AddFor(kClientOther, "FestTexte", {{"ID", "F1"}, {"TextName", "Farben"}, {"Nummer", 1}, {"Kuerzel", "D"}});
        CommitFixture();
    }

    void Row(const std::string& table, std::initializer_list<testsupport::Column> columns) {
        platform::db::Record r;
        for (const auto& [name, value] : columns)
            r.Set(name, value);
        ASSERT_TRUE(db().InsertRecord(table, r)) << db().ErrorMessage();
    }

    void FestText(const char* id, const char* name, long long nummer, const char* kuerzel) {
        Add("FestTexte", {{"ID", id}, {"TextName", name}, {"Nummer", nummer}, {"Kuerzel", kuerzel}});
    }

    std::vector<std::string> AllIds(const std::string& table) {
        return IdsOf(db().Select("SELECT ID FROM " + table + " ORDER BY ID").get());
    }

    std::vector<testsupport::SelectCase> FixedTextSelects() {
        return {
            {"a list in number order", [] { return DBSelFestTexte("Laender"); }, {"3", "1", "2"}},
            {"a list name with a quote", [] { return DBSelFestTexte("Laender'X"); }, {"5"}},
            {"a list only another client has", [] { return DBSelFestTexte("Farben"); }, {}},
            {"an abbreviation twice in the list",
             [] { return DBSelFestTexteKuerzel("Laender", "D"); },
             {"1", "3"},
             false},
            {"an abbreviation in other case", [] { return DBSelFestTexteKuerzel("Laender", "d"); }, {}},
            {"list and abbreviation swapped", [] { return DBSelFestTexteKuerzel("D", "Laender"); }, {}},
        };
    }

    std::vector<testsupport::AvailCase> FixedTextAvails() {
        return {
            {"list exists", [] { return DBAvailFestTexte("Anreden"); }, true},
            {"list without rows", [] { return DBAvailFestTexte("Leer"); }, false},
        };
    }
};

TEST_P(BenutzerQueryTest, FixedTextsFilterScopeAndOrder) {
    RunSelectCases(FixedTextSelects());
    RunAvailCases(FixedTextAvails());
}

TEST_P(BenutzerQueryTest, FixedTextsAreDeletedWithoutTheErrorCheck) {
    RunDeleteCases({
        {"a whole list", [] { DBDelFestTexteTextName("Laender"); }, "FestTexte", {"4", "5"}, false},
        {"a list with a quote", [] { DBDelFestTexteTextName("Laender'X"); }, "FestTexte", {"1", "2", "3", "4"}, false},
    });
}

// Users, rights, documents and the client list answer the same whatever client is current.
TEST_P(BenutzerQueryTest, UnscopedSelectsIgnoreTheCurrentClient) {
    struct Case {
        std::string name;
        std::function<std::unique_ptr<platform::db::RecordSet>()> call;
        std::vector<std::string> ids;
        bool ordered = true;
    };
    const std::vector<Case> cases = {
        {"all users by name", [] { return DBSelBenutzer(); }, {"9", "10", "3"}},
        {"user by identifier", [] { return DBSelBenutzerID("10"); }, {"10"}},
        {"user by name with a quote", [] { return DBSelBenutzerName("O'Hara"); }, {"10"}},
        {"user name in other case", [] { return DBSelBenutzerName("o'hara"); }, {}},
        {"rights in the given client", [] { return DBSelRechteBenIDMandant("U1", kClientB); }, {"R10", "R2"}},
        {"rights in the other client", [] { return DBSelRechteBenIDMandant("U1", kClientA); }, {"R1"}},
        {"no right in that client", [] { return DBSelRechteBenIDMandant("U2", kClientB); }, {}},
        {"user and client swapped", [] { return DBSelRechteBenIDMandant(kClientA, "U1"); }, {}},
        {"all documents of all clients", [] { return DBSelDoku(); }, {"D10", "D2", "D9"}, false},
        {"document of another client by identifier", [] { return DBSelDokuID("D9"); }, {"D9"}},
        {"documents of a record in every client", [] { return DBSelDokuMotherID("M1"); }, {"D10", "D9"}},
        {"record identifier with a quote", [] { return DBSelDokuMotherID("M'2"); }, {"D2"}},
    };
    for (const std::string& client : {kClientA, kClientB, kClientEmpty}) {
        UseClient(client);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name + " as " + client);
            auto rs = c.call();
            ASSERT_TRUE(rs) << db().ErrorMessage();
            EXPECT_EQ(c.ordered ? IdsOf(rs.get()) : Sorted(IdsOf(rs.get())), c.ids);
        }
        EXPECT_TRUE(DBAvailBenutzerName("Zoe"));
        EXPECT_FALSE(DBAvailBenutzerName("Zo"));

        auto clients = DBSelVoreinstellungMandanten();
        ASSERT_TRUE(clients);
        ASSERT_EQ(clients->FieldCount(), 1);
        EXPECT_EQ(ColumnOf(clients.get(), "Wert"), (std::vector<std::string>{kClientA, kClientB, "Standard"}));
    }
}

TEST_P(BenutzerQueryTest, UnscopedDeletionsReachEveryClient) {
    struct Case {
        std::string name;
        std::function<void()> call;
        std::string table;
        std::vector<std::string> remaining;
    };
    const std::vector<Case> cases = {
        {"user by user identifier", [] { DBDelBenutzer("U1"); }, "Benutzer", {"3", "9"}},
        {"rights of a user in every client", [] { DBDelRechte("U1"); }, "Rechte", {"R3"}},
        {"document of another client", [] { DBDelDokuID("D9"); }, "Dokumente", {"D10", "D2"}},
        {"documents of a record in every client", [] { DBDelDokuMotherID("M1"); }, "Dokumente", {"D2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseClient(kClientEmpty);
        c.call();
        EXPECT_FALSE(db().Error()) << db().ErrorMessage();
        EXPECT_EQ(AllIds(c.table), c.remaining);
        ASSERT_TRUE(db().Rollback());
    }
}

TEST_P(BenutzerQueryTest, ErrorPaths) {
    auto selects = FixedTextSelects();
    selects.push_back({"users", [] { return DBSelBenutzer(); }, {}});
    selects.push_back({"user by identifier", [] { return DBSelBenutzerID("10"); }, {}});
    selects.push_back({"user by name", [] { return DBSelBenutzerName("Zoe"); }, {}});
    selects.push_back({"rights", [] { return DBSelRechteBenIDMandant("U1", kClientA); }, {}});
    selects.push_back({"documents", [] { return DBSelDoku(); }, {}});
    selects.push_back({"document by identifier", [] { return DBSelDokuID("D9"); }, {}});
    selects.push_back({"documents of a record", [] { return DBSelDokuMotherID("M1"); }, {}});
    selects.push_back({"client list", [] { return DBSelVoreinstellungMandanten(); }, {}});
    auto avails = FixedTextAvails();
    avails.push_back({"user name", [] { return DBAvailBenutzerName("Zoe"); }, true});
    RunErrorPaths(selects, avails,
                  {
                      {"fixed-text list", [] { DBDelFestTexteTextName("Laender"); }, "", {}, false},
                      {"user", [] { DBDelBenutzer("U1"); }, "", {}},
                      {"rights", [] { DBDelRechte("U1"); }, "", {}},
                      {"document", [] { DBDelDokuID("D9"); }, "", {}},
                      {"documents of a record", [] { DBDelDokuMotherID("M1"); }, "", {}},
                  });
}

INSTANTIATE_BACKENDS(BenutzerQueryTest);

} // namespace
