// The recalculation window under the virtual display, on both backends: its form, the bar moving over the
// list while the other windows take no input, the refresh while it is still shown, its closing, and the
// message naming what was left out.

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "core/Environment.h"
#include "platform/gui/Application.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "statements/AbrechnungNeuBerechnenFenster.h"
#include "support/TestEnv.h"

namespace storagetest {
namespace {

namespace gui = platform::gui;

class RecalculationWindow : public StorageTest {
protected:
    void SetUp() override {
        RequireDisplay();
        StorageTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        gui::MessageDialog::SetResponder([this](const gui::MessageDialog& d) {
            meldungen.push_back(d.message);
            return gui::MessageDialog::Result::Action;
        });
        Environment::Services s = Environment::Current();
        s.refreshWindows = [this](bool, bool) {
            // The refresh comes at the end of the run, while the window still shows.
            auto* fenster = AbrechnungNeuBerechnenFenster::Offen();
            ASSERT_NE(fenster, nullptr);
            offenBeimAktualisieren = fenster->Visible();
            balkenWert = fenster->FortschrittBalken().Value();
            ++aktualisiert;
        };
        umgebung_ = std::make_unique<Environment::ScopedServices>(s);
    }
    void TearDown() override {
        gui::MessageDialog::SetResponder(nullptr);
        umgebung_.reset();
        StorageTest::TearDown();
    }

    std::vector<std::string> meldungen;
    bool offenBeimAktualisieren = false;
    int balkenWert = -1;
    int aktualisiert = 0;
    std::unique_ptr<Environment::ScopedServices> umgebung_;
};

TEST_P(RecalculationWindow, FormOfTheWindow) {
    AbrechnungNeuBerechnenFenster fenster;
    EXPECT_EQ(fenster.Title(), "Recalculate Invoices");
    EXPECT_EQ(fenster.Width(), 348);
    EXPECT_EQ(fenster.Height(), 95);
    EXPECT_EQ(fenster.WindowKind(), gui::Window::Kind::MovableModal);
    EXPECT_FALSE(fenster.Resizable());
    EXPECT_FALSE(fenster.CloseBox());
    EXPECT_FALSE(fenster.MinimizeBox());
    EXPECT_FALSE(fenster.MaximizeBox());
    EXPECT_EQ(fenster.Hinweis().Text(), "Recalculating Invoices...");
    const auto r = fenster.FortschrittBalken().Bounds();
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.width, r.height}), (std::vector<int>{20, 51, 308, 24}));
    EXPECT_EQ(fenster.FortschrittBalken().Maximum(), 0);
}

TEST_P(RecalculationWindow, RunsOverTheListBlocksInputAndClosesWithAMessage) {
    Abrechnung("S1", "S1", {{"BerechnungAktuell", false}});
    Abrechnung("S2", "S2", {{"Nummer", 1002}, {"BerechnungAktuell", false}, {"Gebucht", true}});
    Abrechnung("S3", "S3", {{"Nummer", 1003}});
    ASSERT_TRUE(db().Commit());

    gui::Window anderes(gui::Window::Kind::Document, 300, 200);
    int gedrueckt = 0;
    auto& knopf = anderes.Add<gui::PushButton>("OK", {20, 20, 90, 20});
    knopf.OnAction = [&] { ++gedrueckt; };
    anderes.SetDefaultButton(&knopf);
    anderes.Show();
    gui::Simulate::PressKey(anderes, "Return");
    ASSERT_EQ(gedrueckt, 1);

    // Keys typed while the run shows its window reach no other window.
    Environment::Services s = Environment::Current();
    const auto vorher = s.refreshWindows;
    s.refreshWindows = [&](bool a, bool b) {
        gui::Simulate::PressKey(anderes, "Return");
        gui::Application::DoEvents();
        vorher(a, b);
    };
    Environment::ScopedServices mitTaste(s);

    const auto ergebnis = AbrechnungNeuBerechnenFenster::Starten({"S1", "S2", "S3"});
    EXPECT_EQ(gedrueckt, 1);
    EXPECT_EQ(aktualisiert, 1);
    EXPECT_TRUE(offenBeimAktualisieren);
    EXPECT_EQ(balkenWert, 2) << "the bar stands on the last index";
    EXPECT_EQ(AbrechnungNeuBerechnenFenster::Offen(), nullptr) << "the window closes itself";
    EXPECT_EQ(ergebnis.Berechnet, (std::vector<std::string>{"S1"}));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "These invoices are booked and were not recalculated:\rInvoice 0001002 (2023)");
    EXPECT_EQ(Anzahl("AbrechPositionen", "AbrechnungsID", "S1"), 6);
    EXPECT_EQ(Anzahl("AbrechPositionen", "AbrechnungsID", "S2"), 0);
}

TEST_P(RecalculationWindow, AnEmptyListClosesAtOnceWithoutAMessage) {
    const auto ergebnis = AbrechnungNeuBerechnenFenster::Starten({});
    EXPECT_EQ(aktualisiert, 1);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(AbrechnungNeuBerechnenFenster::Offen(), nullptr);
    for (auto* w : gui::Window::OpenWindows())
        EXPECT_NE(w->Title(), "Recalculate Invoices");
}

STORAGE_TEST(RecalculationWindow);

} // namespace
} // namespace storagetest
