// Radio buttons: groups by container and name, events on every change, and the group left with none
// selected when code clears the selected button.

#include <gtest/gtest.h>

#include <string>

#include "platform/gui/Application.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/Window.h"
#include "support/TestEnv.h"

using namespace platform::gui;

namespace {

class RadioButtonTest : public ::testing::Test {
protected:
    void SetUp() override { RequireDisplay(); }
    void TearDown() override { Application::DoEvents(); }
};

TEST_F(RadioButtonTest, OneOfAGroupIsSelectedAndEveryChangeIsReported) {
    Window window;
    auto& leer = window.Add<RadioButton>("LeerRadio", {10, 10, 200, 20});
    auto& stamm = window.Add<RadioButton>("StammRadio", {10, 32, 200, 20});
    auto& beweg = window.Add<RadioButton>("BewegRadio", {10, 54, 200, 20});
    leer.SetCaption("&Empty");
    EXPECT_EQ(leer.Caption(), "&Empty");
    EXPECT_EQ(window.ControlByName("StammRadio"), &stamm);
    EXPECT_FALSE(leer.Value());
    EXPECT_FALSE(stamm.Value());
    EXPECT_FALSE(beweg.Value());

    std::string events;
    for (auto* b : {&leer, &stamm, &beweg}) {
        const std::string name = b->Name().substr(0, 1);
        b->OnAction = [&events, name] { events += "A" + name + " "; };
        b->OnValueChange = [&events, name, b] { events += "V" + name + (b->Value() ? "1 " : "0 "); };
    }
    leer.SetValue(true);
    EXPECT_EQ(events, "VL1 AL ");
    events.clear();
    leer.SetValue(true); // no change, no event
    EXPECT_EQ(events, "");
    // The cleared button reports first, so the selected one's handler sees the group as it ends up.
    stamm.SetValue(true);
    EXPECT_EQ(events, "VL0 VS1 AS ");
    EXPECT_FALSE(leer.Value());
    EXPECT_TRUE(stamm.Value());

    window.Show();
    events.clear();
    Simulate::Click(beweg);
    EXPECT_EQ(events, "VS0 VB1 AB ");
    EXPECT_TRUE(beweg.Value());
    EXPECT_FALSE(stamm.Value());
    events.clear();
    Simulate::Click(beweg); // a click on the selected button keeps it selected
    EXPECT_TRUE(beweg.Value());
    EXPECT_EQ(events, "");

    // Code may leave the group with none selected; the others stay clear.
    beweg.SetValue(false);
    EXPECT_EQ(events, "VB0 ");
    EXPECT_FALSE(leer.Value());
    EXPECT_FALSE(stamm.Value());
    EXPECT_FALSE(beweg.Value());
    stamm.SetValue(false);
    EXPECT_EQ(events, "VB0 ");
    window.Close();
}

TEST_F(RadioButtonTest, GroupsAreSeparateByNameAndByContainer) {
    Window window(Window::Kind::Document, 400, 300);
    auto& a1 = window.Add<RadioButton>("A1", {10, 10, 100, 20});
    auto& a2 = window.Add<RadioButton>("A2", {10, 32, 100, 20});
    auto& b1 = window.Add<RadioButton>("B1", {200, 10, 100, 20});
    auto& b2 = window.Add<RadioButton>("B2", {200, 32, 100, 20});
    b1.SetGroup("Quelle");
    b2.SetGroup("Quelle");
    EXPECT_EQ(b1.Group(), "Quelle");
    auto& panel = window.Add<PagePanel>("Seiten", {10, 100, 380, 150});
    auto& page = panel.AddPage();
    auto& p1 = page.Add<RadioButton>("P1", {20, 110, 100, 20});

    a1.SetValue(true);
    b1.SetValue(true);
    p1.SetValue(true);
    EXPECT_TRUE(a1.Value());
    EXPECT_TRUE(b1.Value());
    EXPECT_TRUE(p1.Value());
    b2.SetValue(true);
    EXPECT_TRUE(a1.Value());
    EXPECT_FALSE(b1.Value());
    EXPECT_TRUE(p1.Value());
    a2.SetValue(true);
    EXPECT_FALSE(a1.Value());
    EXPECT_TRUE(b2.Value());
    EXPECT_TRUE(p1.Value());

    // A selected button joining a group takes the selection from the button selected there.
    a2.SetGroup("Quelle");
    EXPECT_TRUE(a2.Value());
    EXPECT_FALSE(b2.Value());
}

} // namespace
