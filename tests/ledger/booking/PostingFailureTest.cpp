// A posting is one transaction: a statement that fails anywhere in it, a refusing bank write-back, a tax
// key, account or cost centre gone since the entry was checked, or a locked year leave nothing written,
// no undo entry, no recent text and no mark, show why, and keep the form as the user filled it.

#include <gtest/gtest.h>

#include "PostingShapes.h"

namespace {

using testsupport::PostingShapes;

class PostingFailure : public PostingShapes {
protected:
    struct Stand {
        std::int64_t buchungen, ops, werte, veraltet;
        bool operator==(const Stand&) const = default;
    };
    Stand Jetzt() {
        return {Count("Buchungen"), Count("OP"),
                Count("KostenWerte") + Count("ZaehlerStaende") + Count("ZahlungBetraege"), Veraltet()};
    }
    void ErwarteNichts(const std::string& abbild, const std::string& was) {
        EXPECT_EQ(Jetzt(), (Stand{0, 0, 0, 0})) << was;
        EXPECT_EQ(Abbild(), abbild) << was << ": the form is kept as filled";
        EXPECT_TRUE(Widerrufen::WiderrufenBuffer.empty()) << was;
        EXPECT_EQ(GlobaleDaten::DynBuchText[1], "") << was;
        EXPECT_FALSE(driver->Meldung().empty()) << was;
        EXPECT_EQ(aktualisiert, 0) << was;
    }
};

TEST_P(PostingFailure, AStatementFailingAnywhereLeavesTheWholeBookingOrNothing) {
    for (Form_ f : {Form_::Einfach, Form_::Splitt, Form_::Mehrfach}) {
        SCOPED_TRACE(Name(f));
        Leeren();
        // How many statements a posting of the shape runs.
        Fuelle(f);
        int anzahl = 0;
        db().BeforeStatement = [&](const std::string&) {
            ++anzahl;
            return true;
        };
        ASSERT_TRUE(Buche()) << driver->Meldung();
        db().BeforeStatement = nullptr;
        ASSERT_EQ(Jetzt().buchungen, Buchungen(f));
        ASSERT_GT(anzahl, 10);
        int gescheitert = 0;
        for (int n = 1; n <= anzahl; ++n) {
            Leeren();
            GlobaleDaten::DynBuchText.fill("");
            aktualisiert = 0;
            Fuelle(f);
            const std::string abbild = Abbild();
            int gezaehlt = 0;
            db().BeforeStatement = [&](const std::string&) { return ++gezaehlt != n; };
            const bool gebucht = Buche();
            db().BeforeStatement = nullptr;
            const std::string was = "statement " + std::to_string(n);
            if (!gebucht) {
                ++gescheitert;
                ErwarteNichts(abbild, was);
            } else {
                // A failed read before the transaction (the question's account kinds) posts all the same.
                EXPECT_EQ(Jetzt().buchungen, Buchungen(f)) << was;
                EXPECT_EQ(Jetzt().ops, OPs(f)) << was;
                EXPECT_EQ(Jetzt().werte, Werte(f)) << was;
            }
            if (HasFailure())
                return;
        }
        EXPECT_GT(gescheitert, anzahl / 2) << "nearly every statement is part of the transaction";
    }
}

TEST_P(PostingFailure, ARefusingWriteBackOrACodeGoneMeanwhileRefusesThePosting) {
    struct Fall {
        const char* name;
        std::function<void()> vorher;
    };
    const Fall faelle[] = {
        {"bank write-back fails", [this] { bank.gelingt = false; }},
        {"tax key deleted",
         [this] {
             db().Execute("DELETE FROM SteuerSchluessel WHERE Mandant = ? AND Schluessel = ?",
                          {GlobaleDaten::Mandant, "U19"});
         }},
        {"credit account deleted",
         [this] { db().Execute("DELETE FROM Konten WHERE Mandant = ? AND Konto = 4000", {GlobaleDaten::Mandant}); }},
        {"personal account deleted",
         [this] {
             db().Execute("DELETE FROM Personenkonten WHERE Mandant = ? AND Konto = 10001", {GlobaleDaten::Mandant});
         }},
        {"cost centre deleted",
         [this] {
             db().Execute("DELETE FROM Kostenstellen WHERE Mandant = ? AND Kostenstelle = 7", {GlobaleDaten::Mandant});
         }},
        {"property deleted",
         [this] { db().Execute("DELETE FROM Objekte WHERE Mandant = ? AND Nummer = 12", {GlobaleDaten::Mandant}); }},
        {"year locked", [this] { GlobaleDaten::VorEin->SetSperrZeitraum(2024); }},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Leeren();
        Fuelle(Form_::Einfach);
        const std::string abbild = Abbild();
        c.vorher();
        db().Commit();
        EXPECT_FALSE(Buche());
        ErwarteNichts(abbild, c.name);
        ASSERT_EQ(meldungen.size(), 1u);
        if (std::string(c.name) == "year locked") {
            EXPECT_NE(meldungen[0].find("2024"), std::string::npos) << meldungen[0];
        }
        if (std::string(c.name) == "tax key deleted") {
            EXPECT_NE(meldungen[0].find("U19"), std::string::npos) << meldungen[0];
        }
    }
}

TEST_P(PostingFailure, AFailedCommitIsNoPosting) {
    Leeren();
    Fuelle(Form_::Mehrfach);
    const std::string abbild = Abbild();
    db().BeforeStatement = [](const std::string& sql) { return sql != "COMMIT"; };
    EXPECT_FALSE(Buche());
    db().BeforeStatement = nullptr;
    ErwarteNichts(abbild, "commit refused");
    // The same form posts once the database takes it.
    EXPECT_TRUE(Buche()) << driver->Meldung();
    EXPECT_EQ(Count("Buchungen"), 6);
    EXPECT_FALSE(form->Gedrueckt(K::SollMehrfachBut));
}

INSTANTIATE_BACKENDS(PostingFailure);

} // namespace
