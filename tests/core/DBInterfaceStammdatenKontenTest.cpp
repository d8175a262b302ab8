#include <gtest/gtest.h>

#include "core/DBInterface.h"
#include "support/StammdatenFixture.h"

using namespace DBInterface;
using testsupport::kClientOther;

namespace {

// Account and cost-centre numbers 9 and 10 (number order) against identifiers "10" and "9" (text order);
// key codes that differ only in letter case or hold a single quote.
class KontenQueryTest : public testsupport::StammdatenTest {
protected:
    void SetUp() override {
        StammdatenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Konto("9", 9, 1, 1, "U'19", 100);
        Konto("10", 10, 2, 2, "V7", 100);
        Konto("11", 4000, 2, 2, "U'19", 0);
        Konto("2", 1200, 1, 2, "", 200);
        Konto("3", 9999, 3, 1, "u'19", 0);
        Steuer("1", "b7", 1576, 700, 1);
        Steuer("2", "U'19", 1776, 1900, 2);
        Steuer("3", "V19", 1576, 1900, 1);
        Steuer("4", "a16", 1776, 1600, 2);
        Steuer("10", "C0", 1776, 0, 2);
        Add("Kostenstellen", {{"ID", "9"}, {"Kostenstelle", 9}});
        Add("Kostenstellen", {{"ID", "10"}, {"Kostenstelle", 10}});
        Add("Kostenstellen", {{"ID", "5"}, {"Kostenstelle", 300}});
        AddFor(kClientOther, "Konten",
               {{"ID", "F1"},
                {"Konto", 5555},
                {"KontenArt", 2},
                {"AuswerteArt", 2},
                {"Steuervorschlag", "V7"},
                {"KstStVorschlag", 50}});
        AddFor(kClientOther, "SteuerSchluessel",
               {{"ID", "F2"}, {"Schluessel", "Z"}, {"Konto", 1}, {"Steuersatz", 1900}, {"SteuerArt", 2}});
        AddFor(kClientOther, "Kostenstellen", {{"ID", "F3"}, {"Kostenstelle", 50}});
        CommitFixture();
    }

    void Konto(const char* id, long long konto, long long art, long long auswerteArt, const char* steuer,
               long long kostSt) {
        Add("Konten", {{"ID", id},
                       {"Konto", konto},
                       {"KontenArt", art},
                       {"AuswerteArt", auswerteArt},
                       {"Steuervorschlag", steuer},
                       {"KstStVorschlag", kostSt}});
    }

    void Steuer(const char* id, const char* schluessel, long long konto, long long satz, long long art) {
        Add("SteuerSchluessel",
            {{"ID", id}, {"Schluessel", schluessel}, {"Konto", konto}, {"Steuersatz", satz}, {"SteuerArt", art}});
    }

    std::vector<testsupport::SelectCase> Selects() {
        return {
            {"all accounts in number order", [] { return DBSelKonten(); }, {"9", "10", "2", "11", "3"}},
            {"account by number", [] { return DBSelKontenKonto(10); }, {"10"}},
            {"number only another client has", [] { return DBSelKontenKonto(5555); }, {}},
            {"proposed tax key, ID in text order", [] { return DBSelKontenSteuer("U'19"); }, {"11", "9"}},
            {"proposed tax key in other case", [] { return DBSelKontenSteuer("u'19"); }, {"3"}},
            {"prefix of a key code", [] { return DBSelKontenSteuer("U"); }, {}},
            {"proposed cost centre, ID in text order", [] { return DBSelKontenKstSt(100); }, {"10", "9"}},
            {"evaluation kind", [] { return DBSelKontenAuswerteArt(2); }, {"10", "11", "2"}},
            {"credit accounts of profit and loss", [] { return DBSelKontenArt(2, 2); }, {"10", "11"}},
            {"debit accounts of profit and loss", [] { return DBSelKontenArt(1, 2); }, {"2"}},
            {"kinds swapped", [] { return DBSelKontenArt(2, 1); }, {}},
            {"number range, bounds included", [] { return DBSelKontenKtoBereich(10, 4000); }, {"10", "2", "11"}},
            {"range of one number", [] { return DBSelKontenKtoBereich(10, 10); }, {"10"}},
            {"range upside down", [] { return DBSelKontenKtoBereich(4000, 10); }, {}},
            {"range between accounts", [] { return DBSelKontenKtoBereich(11, 1199); }, {}},
            {"tax keys by code without regard to case", [] { return DBSelSteuer(); }, {"4", "1", "10", "2", "3"}},
            {"tax key by code", [] { return DBSelSteuerSchluessel("U'19"); }, {"2"}},
            {"tax key code in other case", [] { return DBSelSteuerSchluessel("u'19"); }, {}},
            {"tax keys of an account", [] { return DBSelSteuerKonto(1776); }, {"10", "2", "4"}},
            {"sales tax of 19 %", [] { return DBSelSteuersatzArt(1900, 2); }, {"2"}},
            {"pretax of 19 %", [] { return DBSelSteuersatzArt(1900, 1); }, {"3"}},
            {"rate and kind swapped", [] { return DBSelSteuersatzArt(2, 1900); }, {}},
            {"cost centres in number order", [] { return DBSelKostStell(); }, {"9", "10", "5"}},
            {"cost centre by number", [] { return DBSelKostStellKostStell(10); }, {"10"}},
            {"cost-centre range", [] { return DBSelKostStellKostStBereich(9, 300); }, {"9", "10", "5"}},
            {"cost-centre range of one", [] { return DBSelKostStellKostStBereich(300, 300); }, {"5"}},
            {"cost-centre range upside down", [] { return DBSelKostStellKostStBereich(10, 9); }, {}},
        };
    }

    std::vector<testsupport::AvailCase> Avails() {
        return {
            {"any account (bookkeeping mode)", [] { return DBAvailKonten(); }, true},
            {"account number taken", [] { return DBAvailKontenKonto(9999); }, true},
            {"account number of another client", [] { return DBAvailKontenKonto(5555); }, false},
            {"key proposed by an account", [] { return DBAvailKontenSteuer("u'19"); }, true},
            {"key proposed by no account", [] { return DBAvailKontenSteuer("C0"); }, false},
            {"cost centre proposed", [] { return DBAvailKontenKstSt(200); }, true},
            {"cost centre proposed only by another client", [] { return DBAvailKontenKstSt(50); }, false},
            {"any tax key", [] { return DBAvailSteuer(); }, true},
            {"tax key code taken", [] { return DBAvailSteuerSchluessel("V19"); }, true},
            {"tax key code in other case", [] { return DBAvailSteuerSchluessel("v19"); }, false},
            {"tax account", [] { return DBAvailSteuerKonto(1576); }, true},
            {"account that takes no tax", [] { return DBAvailSteuerKonto(1); }, false},
            {"any cost centre", [] { return DBAvailKostStell(); }, true},
            {"cost-centre number taken", [] { return DBAvailKostStellKostStell(300); }, true},
            {"cost-centre number of another client", [] { return DBAvailKostStellKostStell(50); }, false},
        };
    }

    std::vector<testsupport::DeleteCase> Deletes() {
        return {
            {"account by number", [] { DBDelKonten(10); }, "Konten", {"11", "2", "3", "9"}},
            {"account number of another client", [] { DBDelKonten(5555); }, "Konten", {"10", "11", "2", "3", "9"}},
            {"deleting an account leaves its tax keys",
             [] { DBDelKonten(1776); },
             "SteuerSchluessel",
             {"1", "10", "2", "3", "4"}},
            {"tax key with a quote", [] { DBDelSteuern("U'19"); }, "SteuerSchluessel", {"1", "10", "3", "4"}},
            {"tax key code in other case",
             [] { DBDelSteuern("u'19"); },
             "SteuerSchluessel",
             {"1", "10", "2", "3", "4"}},
            {"deleting a tax key leaves the accounts proposing it",
             [] { DBDelSteuern("V7"); },
             "Konten",
             {"10", "11", "2", "3", "9"}},
            {"cost centre by number", [] { DBDelKostStell(9); }, "Kostenstellen", {"10", "5"}},
        };
    }
};

TEST_P(KontenQueryTest, SelectsFilterScopeAndOrder) {
    RunSelectCases(Selects());
}

TEST_P(KontenQueryTest, ExistsTests) {
    RunAvailCases(Avails());
}

TEST_P(KontenQueryTest, DeletionsTakeOnlyTheNamedRowsOfTheCurrentClient) {
    RunDeleteCases(Deletes());
}

TEST_P(KontenQueryTest, ErrorPaths) {
    RunErrorPaths(Selects(), Avails(), Deletes());
}

INSTANTIATE_BACKENDS(KontenQueryTest);

} // namespace
