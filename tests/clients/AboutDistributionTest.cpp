// The About window and splash, and the distribution choice of the first start, under the virtual
// display; the choice detects the distribution from a fake "lsb_release -d".

#include <gtest/gtest.h>

#include "KundenBasis.h"
#include "clients/About.h"
#include "clients/LinuxDistribution.h"
#include "core/StringUtils.h"
#include "platform/Version.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Label.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "support/ModalDriver.h"
#include "support/TestEnv.h"

namespace gui = platform::gui;
using testsupport::RunModal;

namespace {

TEST(AboutVersion, TheVersionLineCarriesTheBuildCounterOnlyWhenAsked) {
    const std::string version = StringUtils::GetProgVersion();
    EXPECT_EQ(About::VersionsZeile(false), "Version " + version);
    EXPECT_EQ(About::VersionsZeile(true),
              "Version " + version + "-" + std::to_string(platform::ProgramNonReleaseVersion()));
}

TEST(LinuxDistributionErkennung, TheFirstNamedDistributionWinsAndUbuntuIsTheFallback) {
    struct Fall {
        const char* beschreibung;
        std::int64_t erwartet;
    };
    for (const Fall& f : {Fall{"Ubuntu 22.04.3 LTS", 1}, Fall{"Linux Mint 21.2", 2}, Fall{"openSUSE Leap 15.5", 3},
                          Fall{"Manjaro Linux", 4}, Fall{"Debian GNU/Linux 12 (bookworm)", 1}, Fall{"", 1},
                          Fall{"Mint on Ubuntu", 1}, Fall{"MANJARO", 4}})
        EXPECT_EQ(LinuxDistribution::Erkenne(f.beschreibung), f.erwartet) << f.beschreibung;
}

class AboutFensterTest : public testsupport::KundenBasis {
protected:
    void SetUp() override {
        RequireDisplay();
        KundenBasis::SetUp();
    }
    void TearDown() override {
        About::SchliesseSplash();
        KundenBasis::TearDown();
    }
};

TEST_P(AboutFensterTest, TheAboutWindowClosesWithOKAndTheSplashHasNoOK) {
    EXPECT_TRUE(RunModal(About::Instance(), [] {
        auto& a = About::Instance();
        EXPECT_EQ(a.Title(), "About...");
        EXPECT_EQ(a.Width(), 423);
        EXPECT_EQ(a.Height(), 240);
        EXPECT_TRUE(a.OK->Visible());
        EXPECT_FALSE(a.StartText->Visible());
        EXPECT_TRUE(a.SchriftLin->Visible());
        EXPECT_EQ(a.Version->Text(), About::VersionsZeile(false));
        EXPECT_EQ(a.Copyright->Text(), "Brenlow " + StringUtils::GetProgJahr());
        gui::Simulate::PressKey(a, "Return");
    }));
    About::ZeigeSplash();
    ASSERT_TRUE(About::Exists());
    auto& splash = About::Instance();
    EXPECT_TRUE(splash.IsOpen());
    EXPECT_FALSE(splash.OK->Visible());
    EXPECT_TRUE(splash.StartText->Visible());
    EXPECT_EQ(splash.StartText->Text(), "Starting...");
    About::SchliesseSplash();
    EXPECT_FALSE(About::Exists());
}

TEST_P(AboutFensterTest, TheFirstSplashComesBeforeThePreferencesAndNeverCarriesTheCounter) {
    auto vorEin = GlobaleDaten::VorEin;
    GlobaleDaten::VorEin.reset();
    About::ZeigeSplash();
    EXPECT_EQ(About::Instance().Version->Text(), About::VersionsZeile(false));
    About::SchliesseSplash();
    GlobaleDaten::VorEin = vorEin;
}

TEST_P(AboutFensterTest, TheDistributionChoiceStartsFromTheDetectedOneAndStoresTheChoice) {
    Environment::Services s = Environment::Current();
    s.run = [](const std::vector<std::string>& argumente, std::chrono::milliseconds) {
        platform::Shell::Result r;
        EXPECT_EQ(argumente, (std::vector<std::string>{"lsb_release", "-d"}));
        r.started = true;
        r.exitCode = 0;
        r.output = "Description:\topenSUSE Tumbleweed\n";
        return r;
    };
    Environment::ScopedServices umgebung(s);
    EXPECT_FALSE(GlobaleDaten::VorEin->GetLinuxDistributionEingestellt());
    LinuxDistribution d;
    EXPECT_EQ(d.Distributionen->ListIndex(), 2);
    EXPECT_EQ(d.Distributionen->RowCount(), 4);
    EXPECT_TRUE(RunModal(d, [&d] {
        EXPECT_EQ(d.Title(), "Select distribution");
        EXPECT_FALSE(d.CloseBox());
        d.Distributionen->SetListIndex(3);
        gui::Simulate::PressKey(d, "Return");
    }));
    EXPECT_TRUE(GlobaleDaten::VorEin->GetLinuxDistributionEingestellt());
    EXPECT_EQ(GlobaleDaten::VorEin->GetLinuxDistribution(), 4);
    EXPECT_EQ(Einstellung("LinuxDistribution"), "4");
}

INSTANTIATE_BACKENDS(AboutFensterTest);

} // namespace
