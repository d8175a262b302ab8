// The formula-function dialog's rules without a window: the formula rule, the variable taken from a
// menu entry, and which formulas the keyboard's stepping may touch.

#include <gtest/gtest.h>

#include "property/FunktionenRegeln.h"

namespace {

TEST(FunktionenRegeln, FormulaRule) {
    const struct {
        const char* formel;
        bool ok;
    } faelle[] = {
        {"", true},
        {"@HEIZKO@ * 2", true},
        {"HEIZKO@ * 2", false},
        {"@HEIZKO@ * @WOHNFL", false},
        {"(@HEIZKO@ + 1) * 2", true},
        {"((@HEIZKO@ + 1) * 2", false},
        {")@HEIZKO@(", true}, // only the counts are compared
        {"'x' \"y\" \xC3\xA4", true},
        {"@", false},
        {"@@", true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FunktionenRegeln::FormelOK(f.formel), f.ok) << f.formel;
}

TEST(FunktionenRegeln, TheVariableOfAMenuEntry) {
    EXPECT_EQ(FunktionenRegeln::VariablenName("WOHNFL Wohnfl\xC3\xA4"
                                              "che"),
              "WOHNFL");
    EXPECT_EQ(FunktionenRegeln::VariablenName("WASSERV Wasser (Consumption)"), "WASSERV");
    EXPECT_EQ(FunktionenRegeln::VariablenName("\xC3\x84RGER1 Text"), "\xC3\x84RGER1");
    EXPECT_EQ(FunktionenRegeln::VariablenName("ABC"), "ABC");
}

TEST(FunktionenRegeln, SteppingTouchesOnlyEmptyFieldsAndPlainNumbers) {
    const struct {
        const char* formel;
        bool ok;
    } faelle[] = {
        {"", true},
        {"12", true},
        {"-3", true},
        {" 2,5 ", true},
        {"2.5", true},
        {"+7", true},
        {"@HEIZKO@ * 2", false},
        {"2 * 3", false},
        {"2,", false},
        {"-", false},
        {"1e5", false},
        {"(1)", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FunktionenRegeln::Schrittfaehig(f.formel), f.ok) << f.formel;
}

} // namespace
