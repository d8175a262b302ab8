// The start-up's opening of the database: the application installs the database chooser into the
// preferences of core, which have no window of their own.

#include <gtest/gtest.h>

#include "app/StandardDatenbank.h"
#include "core/GlobaleDaten.h"
#include "core/OpenDatabase.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Application.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/Window.h"
#include "support/TempDir.h"
#include "support/TestEnv.h"
#include "ui/dialogs/WaehleDB.h"

namespace gui = platform::gui;

TEST(StandardDatenbankTest, AnUnopenableDatabaseShowsTheChooser) {
    RequireDisplay();
    testsupport::TempDir dir;
    const auto savedOrdner = GlobaleDaten::PrefOrdner;
    GlobaleDaten::PrefOrdner = dir.path();
    GlobaleDaten::DatenbankTyp = 3;
    GlobaleDaten::DatenbankPfad = dir.File("Weg.rsd");
    ASSERT_TRUE(Voreinstellungen().Speichern());

    bool chooserShown = false;
    gui::Application::CallLater(
        [&] {
            gui::Application::DoEvents();
            auto* chooser = dynamic_cast<WaehleDB*>(gui::Window::FrontWindow());
            chooserShown = chooser != nullptr;
            if (chooser)
                gui::Simulate::PressKey(*chooser, "Escape");
            else if (auto* front = gui::Window::FrontWindow())
                front->Close();
        },
        150);
    EXPECT_TRUE(StandardDatenbank::Oeffne()) << "quitting the chooser ends the program";
    EXPECT_TRUE(chooserShown);
    EXPECT_TRUE(GlobaleDaten::ForceQuit);

    OpenDatabase::CommitAndClose();
    GlobaleDaten::VorEin.reset();
    Voreinstellungen::SetChooser({});
    Voreinstellungen::SetMessageHook({});
    GlobaleDaten::ForceQuit = false;
    GlobaleDaten::DatenbankTyp = 0;
    GlobaleDaten::DatenbankPfad.clear();
    GlobaleDaten::PrefOrdner = savedOrdner;
}
