// The letter functions "#Positive(a;b;c)#" and "#Exists(a;b;c)#": syntax, nesting, the choice, the error
// text of an unknown name, malformed calls, and values put in by the variables, which are always text.

#include <gtest/gtest.h>

#include <random>

#include "statements/AbrechnungBearbeiten.h"
#include "statements/LetterText.h"
#include "statements/WiPlanBearbeiten.h"

namespace {

using LetterText::Markiert;

const LetterText::Funktionsnamen kNamen{"Positive", "Exists", "Error", " (Function @^1@ not found)"};

std::string Ersetze(const std::string& text) {
    return LetterText::ErsetzeFunktionen(Markiert::Geschrieben(text), kNamen);
}

struct Fall {
    const char* text;
    const char* erwartet;
};

TEST(LetterFunctions, CaseTable) {
    const Fall faelle[] = {
        {"", ""},
        {"No calls here.", "No calls here."},
        // The sign test: a "-" anywhere, a hyphen inside a word too.
        {"#Positive(-12,50;credit;charge)#", "charge"},
        {"#Positive(12,50;credit;charge)#", "credit"},
        {"#Positive(;credit;charge)#", "credit"},
        {"#Positive(0;credit;charge)#", "credit"},
        {"#Positive(well-known;a;b)#", "b"},
        // The presence test: blank counts as empty.
        {"#Exists(x;yes;no)#", "yes"},
        {"#Exists(;yes;no)#", "no"},
        {"#Exists(   ;yes;no)#", "no"},
        // Spaces around the name and the first argument do not matter, those of the others stay.
        {"# Exists ( x ; yes ; no )#", " yes "},
        {"[#Exists(x;  a  ;b)#]", "[  a  ]"},
        // The closing "#" right after ")" or after one blank; after two it closes nothing.
        {"#Exists(x;a;b) #", "a"},
        {"#Exists(x;a;b)  #", "#Exists(x;a;b)  #"},
        // Letter case of the name is not significant.
        {"#positive(-1;a;b)# #EXISTS(1;c;d)#", "b c"},
        // A fourth argument belongs to the third, semicolons and brackets included.
        {"#Exists(;a;b;c(d))#", "b;c(d)"},
        // Text around and between calls stays.
        {"Dear #Exists(x;Sir;Madam)#, you #Positive(-5;owe;get)# money.", "Dear Sir, you get money."},
        // Unknown names give the error text and the calls after it go on.
        {"#Foo(1;2;3)# #Exists(1;a;b)#", "Error (Function @Foo@ not found) a"},
        {"#(1;2;3)#", "Error (Function @@ not found)"},
        // Fewer than two ";" at the call's own level: the call stays as written, later ones go on.
        {"#Exists(1;2)# #Exists(1;a;b)#", "#Exists(1;2)# a"},
        {"#Exists(1;#Exists(1;a;b)#)#", "#Exists(1;#Exists(1;a;b)#)#"},
        // A call never closed is text; well-formed calls after it are still replaced.
        {"#Exists(1;a;b #Exists(1;c;d)#", "#Exists(1;a;b c"},
        {"#Exists(1;a;b)# #Exists(1;c;d)# #Exists(1;e;f", "a c #Exists(1;e;f"},
        // A "#" that neither begins nor closes a call is text: a number sign, a stray closing mark.
        {"Invoice #5: #Exists(1;a;b)#", "Invoice #5: a"},
        {"see (above)# and #Exists(1;a;b)#", "see (above)# and a"},
        {"## #Exists(1;a;b)# #", "## a #"},
        // Nested calls in the second and third argument are evaluated first.
        {"#Exists(1;#Positive(-1;a;b)#;c)#", "b"},
        {"#Exists(;a;#Exists(;b;#Exists(x;c;d)#)#)#", "c"},
        // A call written as the first argument is not evaluated: its own text is looked at.
        {"#Positive(#Exists(;1;2)#;yes;no)#", "yes"},
        {"#Positive(#Exists(;a-b;c)#;yes;no)#", "no"},
        // Brackets inside arguments are text.
        {"#Exists(x;(a);b)#", "(a)"},
        // Letters beyond ASCII in texts and names.
        {"#Exists(ä;Grüße;—)#", "Grüße"},
        {"#Größe(1;2;3)#", "Error (Function @Größe@ not found)"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Ersetze(f.text), f.erwartet) << f.text;
}

TEST(LetterFunctions, ValuesPutInAreText) {
    // As the variables leave a run: "@KundeMail@" gave "max@example.org", a remark gave "a;b)#".
    Markiert m;
    m.Anhaengen("#Exists(", true);
    m.Anhaengen("max@example.org", false);
    m.Anhaengen(";Mail: ", true);
    m.Anhaengen("max@example.org", false);
    m.Anhaengen(";no mail)#", true);
    EXPECT_EQ(LetterText::ErsetzeFunktionen(m, kNamen), "Mail: max@example.org");

    Markiert wert;
    wert.Anhaengen("#Exists(", true);
    wert.Anhaengen("x;a;b)#", false); // a remark that looks like the rest of a call
    wert.Anhaengen(" #Exists(1;c;d)#", true);
    EXPECT_EQ(LetterText::ErsetzeFunktionen(wert, kNamen), "#Exists(x;a;b)# c");

    Markiert ganz;
    ganz.Anhaengen("#Positive(-1;a;b)#", false); // a whole call inside a value is not a call
    EXPECT_EQ(LetterText::ErsetzeFunktionen(ganz, kNamen), "#Positive(-1;a;b)#");

    Markiert minus;
    minus.Anhaengen("#Positive(", true);
    minus.Anhaengen("-1.234,56", false);
    minus.Anhaengen(";charge;credit)#", true);
    EXPECT_EQ(LetterText::ErsetzeFunktionen(minus, kNamen), "credit");
}

TEST(LetterFunctions, VariablesAreFilledInOnePass) {
    const LetterText::Aufloeser aufloesen = [](const std::string& name) -> std::optional<std::string> {
        if (name == "A")
            return "@B@";
        if (name == "B")
            return "b";
        if (name == "Mail")
            return "max@example.org";
        return std::nullopt;
    };
    const Markiert m = LetterText::ErsetzeVariablen("x@A@y@B@z@Mail@ @Unknown@ @open", aufloesen);
    EXPECT_EQ(m.text, "x@B@ybzmax@example.org @Unknown@ @open");
    ASSERT_EQ(m.geschrieben.size(), m.text.size());
    EXPECT_TRUE(m.geschrieben[0]);
    EXPECT_FALSE(m.geschrieben[1]) << "the value put in is marked as a value";
    EXPECT_TRUE(m.geschrieben[m.text.size() - 1]);
}

TEST(LetterFunctions, NamesCompareWithoutLetterCase) {
    EXPECT_TRUE(LetterText::NameGleich("kundeORT", "KundeOrt"));
    EXPECT_TRUE(LetterText::NameGleich("größe", "GRÖßE"));
    EXPECT_FALSE(LetterText::NameGleich("Numme", "Nummer"));
    EXPECT_FALSE(LetterText::NameGleich("NummerX", "Nummer"));
    EXPECT_FALSE(LetterText::NameGleich(std::string(10000, 'a'), "A"));
    EXPECT_TRUE(LetterText::NameBeginnt("erstellt + 14", "Erstellt"));
    EXPECT_TRUE(LetterText::NameBeginnt("ERSTELLTÄ", "Erstellt"));
    EXPECT_FALSE(LetterText::NameBeginnt("Erst", "Erstellt"));
    EXPECT_FALSE(LetterText::NameBeginnt("", "Erstellt"));
}

TEST(LetterFunctions, NestingDeeperThanTheLimitStaysAsWritten) {
    // Depth 64 is evaluated, the call at depth 65 is copied as it stands.
    const auto verschachtelt = [](int tiefe, const std::string& innen) {
        std::string text = innen;
        for (int i = 0; i < tiefe; ++i)
            text = "#Exists(1;" + text + ";x)#";
        return text;
    };
    EXPECT_EQ(Ersetze(verschachtelt(64, "core")), "core");
    EXPECT_EQ(Ersetze(verschachtelt(65, "core")), "#Exists(1;core;x)#");

    // Ten thousand levels deep, and ten thousand open calls, end without a crash.
    const std::string tief = verschachtelt(10000, "core");
    EXPECT_EQ(Ersetze(tief).size(), verschachtelt(10000 - 64, "core").size());
    std::string offen;
    for (int i = 0; i < 10000; ++i)
        offen += "#Exists(1;";
    EXPECT_EQ(Ersetze(offen), offen);
    const std::string langerName = "#" + std::string(10000, 'N') + "(1;2;3)#";
    EXPECT_EQ(Ersetze(langerName), "Error (Function @" + std::string(10000, 'N') + "@ not found)");
}

TEST(LetterFunctions, ParseFindsTheFirstCallInCharacters) {
    std::int64_t start = 0, ende = 0;
    std::string name, erstes, zweites, drittes;
    AbrechnungBearbeiten::ParseFunktion("Grüße #Exists ( x ; a ; b;c )#", start, ende, name, erstes, zweites, drittes);
    EXPECT_EQ(start, 7);
    EXPECT_EQ(ende, 30);
    EXPECT_EQ(name, "Exists");
    EXPECT_EQ(erstes, "x");
    EXPECT_EQ(zweites, " a ");
    EXPECT_EQ(drittes, " b;c ");

    WiPlanBearbeiten::ParseFunktion("#Exists(1;2)# and #Positive(a;b;c) #", start, ende, name, erstes, zweites,
                                    drittes);
    EXPECT_EQ(start, 19) << "the malformed call is passed over";
    EXPECT_EQ(ende, 36);
    EXPECT_EQ(name, "Positive");

    for (const char* ohne : {"", "text", "#Exists(1;a;b", "#Exists(1;2)#", "# 5 #"}) {
        AbrechnungBearbeiten::ParseFunktion(ohne, start, ende, name, erstes, zweites, drittes);
        EXPECT_EQ(start, -1) << ohne;
        EXPECT_EQ(ende, -1) << ohne;
    }
}

TEST(LetterFunctions, WindowsUseTheirOwnLocalizedNames) {
    AbrechnungBearbeiten abrechnung;
    WiPlanBearbeiten plan;
    EXPECT_EQ(abrechnung.ErsetzeFunktionen("#Positive(-1;a;b)##Exists(;c;d)# #Nope(;;)#"),
              "bd Error (Function @Nope@ not found)");
    EXPECT_EQ(plan.ErsetzeFunktionen("#Positive(1;a;b)# #Exists(x;c;d)# #Nope(;;)#"),
              "a c Error (Function @Nope@ not found)");
    EXPECT_EQ(AbrechnungBearbeiten::GetAbs("-1.234,56"), "1.234,56");
    EXPECT_EQ(AbrechnungBearbeiten::GetAbs("--"), "");
}

// Letter texts come from layouts and layout files: at random they hold calls, marks, brackets and
// semicolons in any order, and unpaired "@". Every text is evaluated to an end.
TEST(LetterFunctions, RandomTextsEndWithoutCrashOrHang) {
    std::mt19937_64 zufall(46);
    const std::vector<std::string> teile = {"#", "#Exists(", "#Positive(", "#Foo(", "(", ")", ")#", ") #",
                                            ";", "-",        " ",          "a",     "@", "ä", "\n", "#Exists(1;a;b)#"};
    for (int runde = 0; runde < 2000; ++runde) {
        std::string text;
        const int laenge = static_cast<int>(zufall() % 60);
        for (int i = 0; i < laenge; ++i)
            text += teile[zufall() % teile.size()];
        const std::string einmal = Ersetze(text);
        EXPECT_LE(einmal.size(), text.size() + 64 * 40) << text;
        Markiert gemischt;
        for (std::size_t i = 0; i < text.size(); ++i)
            gemischt.Anhaengen(text.substr(i, 1), zufall() % 2 == 0);
        (void)LetterText::ErsetzeFunktionen(gemischt, kNamen);
    }
}

} // namespace
