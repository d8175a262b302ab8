#include <gtest/gtest.h>

#include <iterator>

#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Schluesselbund.h"
#include "support/DBFixture.h"

namespace {

TEST(ResFaktor, SmallerQuotientOfWidthAndHeight) {
    struct Case {
        int w, h;
        double expected;
    } cases[] = {{863, 1229, 1.0}, {1726, 1229, 1.0}, {431, 1229, 431.0 / 863.0}, {863, 614, 614.0 / 1229.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Hilfsroutinen::GetResFaktor(c.w, c.h), c.expected) << c.w << "x" << c.h;
    EXPECT_NEAR(Hilfsroutinen::GetResFaktor(431, 1229), 0.4994, 0.0001);
}

TEST(HibiscusFields, QuotedAndColonSeparated) {
    struct Case {
        std::string text;
        std::int64_t n;
        std::string expected;
    } cases[] = {
        {"\"A\",\"B:C\",\"D\"", 2, "B:C"},
        {"\"A\",\"B:C\",\"D\"", 1, "A"},
        {"\"A\",\"B:C\",\"D\"", 3, "D"},
        {"\"A\",\"B:C\",\"D\"", 4, ""},
        {"12:Giro:DE", 2, "Giro"},
        {"12:Giro:DE", 4, ""},
        {"\"12:Giro", 1, "\"12"},
        {"\"12:Giro", 2, "Giro"},
        {"", 1, ""},
        {"one", 1, "one"},
        {"\"\",\"x\"", 2, "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hilfsroutinen::GetHibiscusSpaltenWert(c.text, c.n), c.expected) << c.text << " #" << c.n;
}

class FakeServices : public ::testing::Test {
protected:
    FakeServices() : scope_(Make()) {}
    Environment::Services Make() {
        auto s = Environment::Defaults();
        s.openURL = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        s.run = [this](const std::vector<std::string>& args, std::chrono::milliseconds) {
            ran.push_back(args);
            return result;
        };
        s.macAddress = [] { return std::string("02:00:00:aa:bb:cc"); };
        return s;
    }
    std::vector<std::string> opened;
    std::vector<std::vector<std::string>> ran;
    platform::Shell::Result result;
    Environment::ScopedServices scope_;
};

// Only a web scheme at the beginning counts: a scheme named further on, or another one at the start,
// gets "http://" in front, so the button never opens a file or a program's own link.
TEST_F(FakeServices, BrowserOpensWebAddressesOnly) {
    const struct {
        const char* typed;
        const char* opened;
    } faelle[] = {
        {"example.org", "http://example.org"},
        {"https://example.org", "https://example.org"},
        {"HTTP://x.org", "HTTP://x.org"},
        {"  http://x.org/a b ", "http://x.org/a b"},
        {"www.x.org/?u=http://y", "http://www.x.org/?u=http://y"},
        {"file:///etc/passwd?http://x", "http://file:///etc/passwd?http://x"},
        {"javascript:alert(1)//https://", "http://javascript:alert(1)//https://"},
        {"httpx://x.org", "http://httpx://x.org"},
    };
    for (const auto& f : faelle)
        Hilfsroutinen::StarteBrowser(f.typed);
    ASSERT_EQ(opened.size(), std::size(faelle));
    for (std::size_t i = 0; i < opened.size(); ++i)
        EXPECT_EQ(opened[i], faelle[i].opened) << faelle[i].typed;
    opened.clear();
    Hilfsroutinen::StarteBrowser("  ");
    EXPECT_TRUE(opened.empty()) << "an empty field opens nothing";
}

TEST_F(FakeServices, MailAddressIsPercentEncoded) {
    const struct {
        const char* typed;
        const char* link;
    } faelle[] = {
        {"anna@example.org", "mailto:anna@example.org"},
        {" anna.b_c~d-e@example.org ", "mailto:anna.b_c~d-e@example.org"},
        {"a@x.org?bcc=eve@y.org&body=hi", "mailto:a@x.org%3Fbcc%3Deve@y.org%26body%3Dhi"},
        {"a+b@x.org", "mailto:a%2Bb@x.org"},
        {"j\xc3\xb6rg@x.org", "mailto:j%C3%B6rg@x.org"},
        {"a%20@x", "mailto:a%2520@x"},
        {"", "mailto:"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Hilfsroutinen::MailAdresse(f.typed), f.link) << f.typed;
    Hilfsroutinen::StarteMail("a@x.org?cc=b@y");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "mailto:a@x.org%3Fcc%3Db@y");
}

TEST_F(FakeServices, LinuxDistribution) {
    struct Case {
        bool ok;
        std::string output, expected;
    } cases[] = {
        {true, "Description:\tDebian GNU/Linux 12 (bookworm)\n", "Debian GNU/Linux 12 (bookworm)"},
        {true, "  Ubuntu 24.04\n", "Ubuntu 24.04"},
        {false, "Description:\tX\n", ""},
    };
    for (const auto& c : cases) {
        result = {};
        result.started = true;
        result.exitCode = c.ok ? 0 : 1;
        result.output = c.output;
        EXPECT_EQ(Hilfsroutinen::GetLinuxDistribution(), c.expected) << c.output;
    }
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(ran.front(), (std::vector<std::string>{"lsb_release", "-d"}));
}

TEST_F(FakeServices, MacAddressComesFromTheServices) {
    EXPECT_EQ(Hilfsroutinen::GetMacAdress(), "02:00:00:aa:bb:cc");
}

TEST(Schluesselbund, KeepsNothing) {
    Schluesselbund::Gelesen = true;
    Schluesselbund::Vorhanden = true;
    Schluesselbund::Passwort = "x";
    Schluesselbund::Schluesselinit();
    EXPECT_FALSE(Schluesselbund::Gelesen);
    EXPECT_FALSE(Schluesselbund::Vorhanden);
    EXPECT_EQ(Schluesselbund::Passwort, "");
    Schluesselbund::SchluesselHinzufuegen("secret");
    EXPECT_FALSE(Schluesselbund::SchluesselVorhanden());
    EXPECT_EQ(Schluesselbund::SchluesselLesen(), "");
}

class KeloAcknowledgement : public testsupport::DBFixture {};

TEST_P(KeloAcknowledgement, MarksNamedBookingsOfTheCurrentClientOnly) {
    for (const std::string id : {"10", "11", "12"})
        Add("Buchungen", {{"ID", id}, {"KeloExportiert", false}});
    int refreshed = 0;
    auto s = Environment::Defaults();
    s.refreshWindows = [&](bool stammdaten, bool front) {
        EXPECT_FALSE(stammdaten);
        EXPECT_FALSE(front);
        ++refreshed;
    };
    Environment::ScopedServices scope(s);
    UseClient(testsupport::kClientA);
    // A trailing tab, an unknown identifier and one of the other client's bookings.
    Hilfsroutinen::EmpfangeKelo("10\t12\tO11\t99\t");
    auto rs = db().Select("SELECT ID FROM Buchungen WHERE KeloExportiert = ? ORDER BY ID", {true});
    EXPECT_EQ(IdsOf(rs.get()), (std::vector<std::string>{"10", "12"}));
    EXPECT_EQ(refreshed, 1);
    // Nothing is committed: the marks go with the next commit of the connection.
    EXPECT_TRUE(db().InTransaction());
}

INSTANTIATE_BACKENDS(KeloAcknowledgement);

} // namespace
