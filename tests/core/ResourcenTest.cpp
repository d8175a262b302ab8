// The shared texts: each under its own key, with its English default byte for byte where no
// translation is stored.

#include <string>

#include <gtest/gtest.h>

#include "core/FormelParser.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "platform/LocalizedText.h"

namespace {

using platform::LocalizedText::Constant;

class TranslationScope {
public:
    TranslationScope() { platform::LocalizedText::ClearTranslations(); }
    ~TranslationScope() {
        platform::LocalizedText::ClearTranslations();
        platform::LocalizedText::SetLanguage("en");
    }
};

} // namespace

TEST(Resourcen, EnglishDefaultsAsTheyStand) {
    TranslationScope scope;
    const struct {
        Constant constant;
        const char* key;
        const char* text;
    } cases[] = {
        {Resourcen::ResAbbrechen, "Resourcen.ResAbbrechen", "Cancel"},
        {Resourcen::ResAuswaehlwn, "Resourcen.ResAuswaehlwn", "Choose"},
        {Resourcen::ResKelo, "Resourcen.ResKelo", "Lin-Kelo"},
        {Resourcen::ResGedruckt, "Resourcen.ResGedruckt", "Printed:"},
        {Resourcen::ResStellenAnzahl, "Resourcen.ResStellenAnzahl", "No. of digits:"},
        {Resourcen::ResFehler, "Resourcen.ResFehler", "Error"},
        {Resourcen::ResFehlerDivisionNull, "Resourcen.ResFehlerDivisionNull", "Error (Division by 0)"},
        {Resourcen::ResSteuerBuchung, "Resourcen.ResSteuerBuchung", "Tax (^1): ^2"},
        {Resourcen::ResSteuerText, "Resourcen.ResSteuerText", "Tax (^1): ^2"},
        {Resourcen::ResDBName, "Resourcen.ResDBName", "Objects.rsd"},
        {Resourcen::ResOnlineBankingArtenAK, "Resourcen.ResOnlineBankingArtenAK", "NDSF"},
        {Resourcen::ResOnlineBankingArten, "Resourcen.ResOnlineBankingArten",
         "No Online-Banking\nDomestic transfer (till 2013)\nSepa-transfer (from 2013)\nForeign transfer"},
        {Resourcen::ResDatumFormate, "Resourcen.ResDatumFormate", "dd.mm.yyyy\rdd/mm/yyyy\rmm/dd/yyyy\ryyyy/mm/dd"},
        {Resourcen::ResFehlerDBServer, "Resourcen.ResFehlerDBServer",
         "Error connecting Server\r\rIt is not possible to connect to the server:\r\r    DatabaseName: ^1\r    "
         "Host: ^2\r    Port: ^3\r    UserName: ^4"},
        {Resourcen::ResKeinZwischenKonto, "Resourcen.ResKeinZwischenKonto",
         "The entry cannot be executed, because no temporary account was defined.\r\rPlease define a temporary "
         "account, now."},
        {Resourcen::ResKeinLayout, "Resourcen.ResKeinLayout",
         "There is no layout definition.\n\nPlease define a layout, first."},
        {Resourcen::ResSchreibschutztOrdner, "Resourcen.ResSchreibschutztOrdner",
         "Write protected\n\nThe destination folder is write protected. It is not possible to write a file into "
         "this folder. Please select another one or remove the protection."},
        {Resourcen::HlpStornierteAusblenden, "Resourcen.HlpStornierteAusblenden",
         "With the option \"Hide cancelled entries\", you suppress all cancelled entries in the list. This works "
         "only, if the cancellation was done by the function in this program,\rFor a correct work. If a "
         "cancellation was entered manually, this is not recognized by the program as cancellation. Also with "
         "imported cancellations it cannot be guaranteed that the cancellations are correctly recognized. "
         "\r\rBecause of legal requirements (§239 [3] HGB) to a shortened list can't be printed nor exported."},
        {Resourcen::HlpWebStarten, "Resourcen.HlpWebStarten", "Here you open the entered site."},
        {FormelParser::ResOperandFehlt, "FormelParser.ResOperandFehlt", "No operand"},
        {StringUtils::ProgNameDownload, "StringUtils.ProgNameDownload", "Lin-Vexa"},
        {GlobaleDaten::Variante, "GlobaleDaten.Variante", "English"},
        {GlobaleDaten::ResDatenbankTypen, "GlobaleDaten.ResDatenbankTypen",
         "Local database (Standard)\rcubeSQL Server\rPostgreSQL Server"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.constant.key, c.key);
        EXPECT_EQ(c.constant(""), c.text) << c.key;
        EXPECT_EQ(c.constant(), c.text) << c.key;
    }
}

TEST(Resourcen, SameEnglishTextStillThreeKeys) {
    TranslationScope scope;
    platform::LocalizedText::SetLanguage("de");
    platform::LocalizedText::AddTranslation("de", "Resourcen.ResUserDP", "Benutzername:");
    platform::LocalizedText::AddTranslation("de", "Resourcen.ResBenutzerDP", "Benutzer:");
    platform::LocalizedText::AddTranslation("de", "Resourcen.ResNutzerDP", "Nutzer:");
    EXPECT_EQ(Resourcen::ResUserDP(""), "Benutzername:");
    EXPECT_EQ(Resourcen::ResBenutzerDP(""), "Benutzer:");
    EXPECT_EQ(Resourcen::ResNutzerDP(""), "Nutzer:");
    // A key without a translation keeps its English default, also in a translated language.
    EXPECT_EQ(Resourcen::ResAbbrechen(""), "Cancel");
    // The empty language is the running one; naming another language selects that one.
    EXPECT_EQ(Resourcen::ResUserDP("en"), "User:");
}

TEST(Resourcen, ConstantsNeverFillTheirPlaceholders) {
    TranslationScope scope;
    platform::LocalizedText::AddTranslation("en", "Resourcen.ResSteuerBuchung", "Tax ^P (^1)");
    EXPECT_EQ(Resourcen::ResSteuerBuchung(""), "Tax ^P (^1)");
    EXPECT_EQ(StringUtils::ErsetzeText(Resourcen::ResSteuerBuchung(""), "19 %"), "Tax Lin-Vexa (19 %)");
}
