// Password hashes: yescrypt strings with a salt of their own, checked exactly; plain values of older
// databases still accepted as they stand.

#include <gtest/gtest.h>

#include "core/Passwort.h"

TEST(Passwort, HashesAreSaltedYescryptStringsThatMatchOnlyTheExactPassword) {
    const std::string a = Passwort::Verschluesseln("Geheim 1");
    const std::string b = Passwort::Verschluesseln("Geheim 1");
    EXPECT_EQ(a.rfind("$y$", 0), 0u) << a;
    EXPECT_NE(a, b) << "each hash has a salt of its own";
    EXPECT_EQ(a.find("Geheim"), std::string::npos);
    EXPECT_TRUE(Passwort::Pruefe("Geheim 1", a));
    EXPECT_TRUE(Passwort::Pruefe("Geheim 1", b));
    for (const char* falsch : {"geheim 1", "Geheim 1 ", "Geheim", "", "GEHEIM 1"})
        EXPECT_FALSE(Passwort::Pruefe(falsch, a)) << falsch;
    const std::string leer = Passwort::Verschluesseln("");
    EXPECT_TRUE(Passwort::Pruefe("", leer));
    EXPECT_FALSE(Passwort::Pruefe(" ", leer));
}

TEST(Passwort, PlainLegacyValuesMatchExactlyAndAreMarkedForRehashing) {
    struct Fall {
        const char* eingabe;
        const char* gespeichert;
        bool passt;
    };
    for (const Fall& f : {Fall{"abc", "abc", true}, Fall{"ABC", "abc", false}, Fall{"abc ", "abc", false},
                          Fall{"", "", true}, Fall{"x", "", false}, Fall{"$y$", "$y$", false}})
        EXPECT_EQ(Passwort::Pruefe(f.eingabe, f.gespeichert), f.passt) << f.eingabe << " / " << f.gespeichert;
    EXPECT_TRUE(Passwort::IstKlartext("abc"));
    EXPECT_FALSE(Passwort::IstKlartext(""));
    EXPECT_FALSE(Passwort::IstKlartext(Passwort::Verschluesseln("abc")));
    // A damaged hash matches nothing, not even its own text.
    EXPECT_FALSE(Passwort::Pruefe("$y$kaputt", "$y$kaputt"));
}
