#include <string>

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "platform/Utf8.h"

using namespace GlobaleDaten;

TEST(GlobaleDaten, StartValues) {
    EXPECT_EQ(DynBuchText.size(), 31u);
    EXPECT_EQ(DatenbankTyp, 0);
    EXPECT_EQ(Datenbank, nullptr);
    EXPECT_EQ(SpeicherPufferSach, nullptr);
    EXPECT_FALSE(ForceQuit);
}

TEST(GlobaleDaten, Colours) {
    SetzeFarben();
    EXPECT_EQ(Weiss, (Color{255, 255, 255}));
    EXPECT_EQ(Rot, (Color{200, 0, 0}));
    EXPECT_EQ(HellRot, (Color{255, 220, 200}));
    EXPECT_EQ(HellGelb, (Color{255, 246, 162}));
    EXPECT_EQ(HellBlau, (Color{200, 200, 255}));
    EXPECT_EQ(Grau, (Color{150, 150, 150}));
    EXPECT_EQ(DunkelGrau, (Color{100, 100, 100}));
}

TEST(GlobaleDaten, CodeListEntriesAndLetters) {
    EXPECT_EQ(CodeListEntry(KundenArten(""), 2), "Debtor");
    EXPECT_EQ(CodeListLetter(KundenArten(""), 2), "D");
    EXPECT_EQ(CodeListEntry(KundenArten(""), 0), "");
    EXPECT_EQ(CodeListEntry(KundenArten(""), 3), "");
    EXPECT_EQ(CodeListLetter(AbrechnungsStatiMitBuch(""), 9), "N");
    EXPECT_EQ(CodeListLetter(AbrechnungsStatiMitBuch(""), 5), "1");
    EXPECT_EQ(CodeListEntry(IntervallArten(""), 6), "Annual");
    EXPECT_EQ(CodeLetterPosition(KontenArtenAK(""), "O"), 3);
    EXPECT_EQ(CodeLetterPosition(KontenArtenAK(""), "o"), 3);
    EXPECT_EQ(CodeLetterPosition(KontenArtenAK(""), "Z"), 0);
    EXPECT_EQ(CodeLetterPosition(KontenArtenAK(""), "DC"), 0);
    EXPECT_EQ(CodeLetterPosition(KontenArtenAK(""), ""), 0);
}

// Each partner string holds the first letters of its list, one per entry, all different.
TEST(GlobaleDaten, LetterStringsMatchTheirLists) {
    const struct {
        Text list, letters;
    } pairs[] = {
        {KontenArten, KontenArtenAK},
        {KontenAuswerteArten, KontenAuswerteArtenAK},
        {AktionsArten, AktionsArtenAK},
        {IntervallArten, IntervallArtenAK},
        {SteuerArten, SteuerArtenAK},
        {KundenArten, KundenArtenAK},
        {AbrechnungArten, AbrechnungArtenAK},
        {SepaArten, SepaArtenAK},
        {OnlineBankingArten, Resourcen::ResOnlineBankingArtenAK},
        {Ebenen, EbenenAK},
    };
    for (const auto& p : pairs) {
        std::string letters;
        for (std::int64_t n = 1; !CodeListEntry(p.list(""), n).empty(); ++n)
            letters += CodeListLetter(p.list(""), n);
        EXPECT_EQ(letters, p.letters("")) << p.list.key;
        const auto chars = platform::Utf8::Characters(letters);
        for (std::size_t i = 0; i < chars.size(); ++i)
            for (std::size_t k = i + 1; k < chars.size(); ++k)
                EXPECT_NE(chars[i], chars[k]) << p.list.key;
    }
    const std::string stati = AbrechnungsStatiMitBuch("");
    EXPECT_EQ(CodeListLetter(stati, 1), AbrechnungsStatiErstelltAK(""));
    EXPECT_EQ(CodeListLetter(stati, 2), AbrechnungsStatiGedrucktAK(""));
    EXPECT_EQ(CodeListLetter(stati, 3), AbrechnungsStatiVerbuchtAK(""));
    EXPECT_EQ(CodeListLetter(stati, 8), AbrechnungsStatiStorniertAK(""));
    EXPECT_EQ(KontenAuswerteArtenAufwandAK(""), CodeListLetter(KontenAuswerteArten(""), 2));
    EXPECT_EQ(EbenenObjektAK(""), CodeListLetter(Ebenen(""), 1));
}

TEST(GlobaleDaten, FixedNamesAndMarkers) {
    EXPECT_EQ(AllgMandant(""), "_Allg_");
    EXPECT_EQ(LeerEintrag(""), "_Leer_");
    EXPECT_EQ(KeinEintrag(""), "_Kein_Eintrag_");
    EXPECT_EQ(PrefDateiName(""), "^P.ini");
    EXPECT_EQ(StatusButtonNamen(""), "Change Client;Period back;Period forward;Object Structure;Cost positions;"
                                     "Counter values;Prepayments;Enter;Invoices;Help");
    EXPECT_EQ(BeendenShortcut(""), "Q");
    EXPECT_TRUE(BrenlowSMTP("").rfind("mailto:", 0) == 0);
    EXPECT_NE(BrenlowSMTP("").find("^P"), std::string::npos);
}
