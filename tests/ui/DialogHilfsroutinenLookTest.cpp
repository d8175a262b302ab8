// The desktop's style rules and the check-box nudge under the virtual display.

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Application.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ScreenStyle.h"
#include "platform/gui/Window.h"
#include "support/TestEnv.h"
#include "support/TestPreferences.h"
#include "ui/DialogHilfsroutinenLook.h"
#include "ui/FieldRules.h"

using namespace platform::gui;
namespace DH = DialogHilfsroutinen;

namespace {

class LookTest : public ::testing::Test {
protected:
    void SetUp() override { RequireDisplay(); }
};

TEST_F(LookTest, RulesTheToolkitRejectsAreSkippedAndTheOthersInstalled) {
    // Each rule on its own: what this toolkit takes and what it rejects.
    int accepted16 = 0;
    for (const std::string& rule : FieldRules::DesktopStyleRules("Ubuntu 16.04.7 LTS"))
        accepted16 += ScreenStyle::AddRule(rule) ? 1 : 0;
    int accepted18 = 0;
    for (const std::string& rule : FieldRules::DesktopStyleRules("Ubuntu 18.04.6 LTS"))
        accepted18 += ScreenStyle::AddRule(rule) ? 1 : 0;
    EXPECT_EQ(accepted16, accepted18 + 1) << "the padding rule of Ubuntu 16.04 is valid";
    EXPECT_GE(accepted18, 6) << "the entry, button, dialog button and progress rules are valid";
    EXPECT_FALSE(ScreenStyle::AddRule("entry { min-height: }}}"));

    // Start-up goes on whatever is rejected, and installs what is accepted.
    EXPECT_EQ(DH::InitLinuxGTK3("Ubuntu 16.04.7 LTS"), accepted16);
    EXPECT_EQ(DH::InitLinuxGTK3(""), accepted18) << "no description: the eight common rules";
    EXPECT_GE(DH::InitLinuxGTK3(), accepted18);
}

TEST_F(LookTest, CheckBoxesMoveByTheDistributionChosen) {
    Window w(Window::Kind::Document, 200, 100);
    auto& box = w.Add<CheckBox>("Zeile", {50, 10, 20, 20});
    {
        auto saved = GlobaleDaten::VorEin;
        GlobaleDaten::VorEin.reset();
        DH::KorrigiereCheckBoxPos(box);
        EXPECT_EQ(box.Left(), 50) << "nothing before the preferences exist";
        GlobaleDaten::VorEin = saved;
    }
    TestPreferences prefs;
    const std::vector<std::pair<std::int64_t, int>> cases = {{1, 48}, {2, 49}, {3, 45}, {4, 38}, {0, 50}, {5, 50}};
    for (const auto& [distribution, left] : cases) {
        box.SetLeft(50);
        prefs->SetLinuxDistribution(distribution);
        DH::KorrigiereCheckBoxPos(box);
        EXPECT_EQ(box.Left(), left) << distribution;
    }
    box.SetLeft(50);
    prefs->SetLinuxDistribution(1);
    DH::KorrigiereCheckBoxPos(box);
    DH::KorrigiereCheckBoxPos(box);
    EXPECT_EQ(box.Left(), 46) << "each call moves it again";
}

} // namespace
