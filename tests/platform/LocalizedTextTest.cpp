#include <gtest/gtest.h>

#include "platform/LocalizedText.h"

using namespace platform::LocalizedText;

TEST(LocalizedText, DefaultsAndTranslations) {
    ClearTranslations();
    SetLanguage("en");
    EXPECT_EQ(Lookup("App.ResX", "Default ^P\r", ""), "Default ^P\r");
    AddTranslation("de", "App.ResX", "Vorgabe ^P");
    EXPECT_EQ(Lookup("App.ResX", "Default", ""), "Default");
    EXPECT_EQ(Lookup("App.ResX", "Default", "de"), "Vorgabe ^P");
    SetLanguage("de");
    EXPECT_EQ(Language(), "de");
    EXPECT_EQ(Lookup("App.ResX", "Default", ""), "Vorgabe ^P");
    EXPECT_EQ(Lookup("App.ResY", "Other", ""), "Other");
    // An empty translation is a translation.
    AddTranslation("de", "App.ResY", "");
    EXPECT_EQ(Lookup("App.ResY", "Other", ""), "");

    constexpr Constant ResX{"App.ResX", "Default"};
    EXPECT_EQ(ResX(), "Vorgabe ^P");
    EXPECT_EQ(ResX("fr"), "Default");
    ClearTranslations();
    SetLanguage("en");
    EXPECT_EQ(ResX(), "Default");
}
