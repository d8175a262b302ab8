// The identifier mapping between two clients of one database, case by case, and the map a copy keeps
// giving the same answers.

#include <gtest/gtest.h>

#include "clients/ClientCopy.h"
#include "clients/MandantVerwalten.h"
#include "support/DBFixture.h"

namespace {

using testsupport::DBFixture;
using testsupport::kClientA;
using testsupport::kClientB;

class GetNeuID : public DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const std::string& s = kClientA;
        const std::string& t = kClientB;
        AddFor(s, "Personenkonten", {{"ID", "P1"}, {"Konto", 10001}});
        AddFor(t, "Personenkonten", {{"ID", "TP1"}, {"Konto", 10001}});
        AddFor(s, "Personenkonten", {{"ID", "P2"}, {"Konto", 10002}});
        AddFor(s, "Personenkonten", {{"ID", "P3"}, {"Konto", 10003}});
        AddFor(t, "Personenkonten", {{"ID", "TP3a"}, {"Konto", 10003}});
        AddFor(t, "Personenkonten", {{"ID", "TP3b"}, {"Konto", 10003}});
        // The same identifier in two tables of the source: the first table with a single answer wins.
        AddFor(s, "Objekte", {{"ID", "P1"}, {"Nummer", 12}});
        AddFor(t, "Objekte", {{"ID", "TO12"}, {"Nummer", 12}});
        AddFor(s, "Konstanten", {{"ID", "X"}, {"Name", "DOPPELT"}});
        AddFor(t, "Konstanten", {{"ID", "TK1"}, {"Name", "DOPPELT"}});
        AddFor(t, "Konstanten", {{"ID", "TK2"}, {"Name", "DOPPELT"}});
        AddFor(s, "Kosten", {{"ID", "X"}, {"Name", "WASSER"}});
        AddFor(t, "Kosten", {{"ID", "TC1"}, {"Name", "WASSER"}});
        AddFor(s, "Texte", {{"ID", "T1"}, {"Name", "O'NEIL"}});
        AddFor(t, "Texte", {{"ID", "TT1"}, {"Name", "O'NEIL"}});
        AddFor(t, "Texte", {{"ID", "TT2"}, {"Name", "O'NEIL "}});
        // A unit is matched by its number alone, whatever property it belongs to there.
        AddFor(s, "Einheiten", {{"ID", "E1"}, {"Nummer", 7}, {"ObjektNummer", 12}});
        AddFor(t, "Einheiten", {{"ID", "TE7"}, {"Nummer", 7}, {"ObjektNummer", 99}});
        AddFor(s, "Zahlungen", {{"ID", "ZA1"}, {"Name", "HAUSGELD"}});
        AddFor(t, "Zahlungen", {{"ID", "TZA1"}, {"Name", "HAUSGELD"}});
        AddFor(s, "Zaehler", {{"ID", "Z1"}, {"Name", "STROM"}});
        AddFor(t, "Zaehler", {{"ID", "TZ1"}, {"Name", "STROM"}});
        AddFor(s, "Kostenstellen", {{"ID", "KS1"}, {"Kostenstelle", 3}});
        AddFor(t, "Kostenstellen", {{"ID", "TKS1"}, {"Kostenstelle", 3}});
        ASSERT_TRUE(db().Commit());
    }
};

TEST_P(GetNeuID, FindsTheTargetRowOfTheSameNaturalKey) {
    const struct {
        const char* name;
        const char* id;
        const char* expected;
    } cases[] = {
        {"empty identifier", "", ""},
        {"personal account found once, first table wins over the property", "P1", "TP1"},
        {"personal account number missing in the target", "P2", ""},
        {"personal account number twice in the target", "P3", ""},
        {"constant name twice in the target: the cost kind of the same identifier answers", "X", "TC1"},
        {"name with a quote, matched exactly", "T1", "TT1"},
        {"unit number under another property", "E1", "TE7"},
        {"prepayment kind", "ZA1", "TZA1"},
        {"meter, the last table", "Z1", "TZ1"},
        {"cost centre: not a mapped table", "KS1", ""},
        {"unknown identifier", "nichts", ""},
        {"identifier of the target client", "TP1", ""},
    };
    const auto map = ClientCopy::BuildIDMap(db(), kClientA, db(), kClientB);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MandantVerwalten::GetNeuID(db(), kClientA, db(), kClientB, c.id), c.expected);
        auto it = map.find(c.id);
        EXPECT_EQ(it == map.end() ? std::string() : it->second, c.expected) << "the kept map";
    }
    EXPECT_FALSE(db().InTransaction());
}

INSTANTIATE_BACKENDS(GetNeuID);

} // namespace
