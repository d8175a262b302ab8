// The started program under the virtual display: start-up on a first start opens the local database it
// creates, and the status window shows the client and the period with its buttons in their places.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/App.h"
#include "app/StandardDatenbank.h"
#include "app/Status.h"
#include "clients/About.h"
#include "clients/LinuxDistribution.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "core/StringUtils.h"
#include "platform/Clock.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/Label.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Snapshot.h"
#include "support/TempDir.h"
#include "support/TestEnv.h"

namespace {

// Points HOME and TMPDIR at a folder of the test's own, so the preference folder, the database and the
// receiver's socket are the test's.
class EigenerOrdner {
public:
    EigenerOrdner() {
        for (const char* name : {"HOME", "TMPDIR"}) {
            const char* alt = std::getenv(name);
            alte_.emplace_back(name, alt ? std::optional<std::string>(alt) : std::nullopt);
            setenv(name, dir_.Path().c_str(), 1);
        }
    }
    ~EigenerOrdner() {
        for (auto& [name, wert] : alte_) {
            if (wert)
                setenv(name, wert->c_str(), 1);
            else
                unsetenv(name);
        }
    }
    const std::filesystem::path& Path() const { return dir_.Path(); }

private:
    testsupport::TempDir dir_;
    std::vector<std::pair<const char*, std::optional<std::string>>> alte_;
};

} // namespace

TEST(StatusWindowTest, FirstStartShowsStatusWindowOnNewLocalDatabase) {
    RequireDisplay();
    EigenerOrdner ordner;
    platform::Clock::SetFixedNow(platform::Clock::LocalTime{2025, 3, 14, 10, 0, 0});
    {
        App app;
        // The first start asks for the distribution; the user confirms the one proposed.
        bool gefragt = false;
        std::function<void(int)> antworte = [&](int rest) {
            if (auto* d = dynamic_cast<LinuxDistribution*>(platform::gui::Window::FrontWindow())) {
                gefragt = true;
                d->OK->Push();
            } else if (rest > 0) {
                platform::gui::Application::CallLater([&, rest] { antworte(rest - 1); }, 100);
            }
        };
        platform::gui::Application::CallLater([&] { antworte(200); }, 100);
        app.Initialise();
        ASSERT_FALSE(app.Quitting());
        EXPECT_TRUE(gefragt);
        EXPECT_TRUE(GlobaleDaten::VorEin->GetLinuxDistributionEingestellt());
        EXPECT_FALSE(About::Exists()) << "the splash is gone before the status window shows";

        // First start: the database file was created in the preference folder with the default client.
        EXPECT_EQ(GlobaleDaten::PrefOrdner, ordner.Path());
        EXPECT_TRUE(std::filesystem::exists(StandardDatenbank::Datei()));
        EXPECT_EQ(GlobaleDaten::Mandant, "Standard");
        EXPECT_EQ(GlobaleDaten::BuchungsJahr, 2025);
        ASSERT_TRUE(GlobaleDaten::Datenbank);

        Status& status = Status::Instance();
        platform::gui::Application::DoEvents();
        EXPECT_TRUE(status.Visible());
        EXPECT_EQ(status.Title(), StringUtils::GetProgName());
        EXPECT_EQ(status.Height(), 48);
        EXPECT_EQ(status.MinWidth(), 440);
        EXPECT_EQ(status.MaxWidth(), 1000);
        ASSERT_TRUE(status.MenuBar());
        EXPECT_EQ(status.MenuBar()->Count(), 6u);

        // A new client has no accounts, so the booking button stays hidden and the rest move up.
        struct Erwartet {
            const char* name;
            bool sichtbar;
            int left;
        };
        const Erwartet knoepfe[] = {
            {"WechselBut", true, 5},           {"ZeitraumZurueckBut", true, 46},   {"ZeitraumVorBut", true, 87},
            {"ObjektStrukturBut", true, 128},  {"KostenPositionenBut", true, 169}, {"ZaehlerStaendeBut", true, 210},
            {"VorauszahlungenBut", true, 251}, {"BuchenBut", false, 292},          {"AbrechnungenBut", true, 292},
            {"HilfeBut", true, 333},
        };
        for (const auto& k : knoepfe) {
            auto* button = status.ControlAs<platform::gui::BevelButton>(k.name);
            ASSERT_TRUE(button) << k.name;
            EXPECT_EQ(button->Visible(), k.sichtbar) << k.name;
            if (k.sichtbar) {
                EXPECT_EQ(button->Left(), k.left) << k.name;
                EXPECT_EQ(button->Top(), 5) << k.name;
                EXPECT_EQ(button->Width(), 38) << k.name;
            }
        }
        auto label = [&](const char* name) { return status.ControlAs<platform::gui::Label>(name); };
        EXPECT_EQ(label("MandantText")->Text(), "Client:");
        EXPECT_EQ(label("ZeitraumText")->Text(), "Period:");
        EXPECT_EQ(label("MandantText")->Left(), 379);
        EXPECT_EQ(label("MandantAus")->Left(), 454);
        EXPECT_EQ(label("MandantAus")->Text(), "Standard");
        EXPECT_EQ(label("ZeitraumAus")->Text(), "2025");
        EXPECT_EQ(label("ZeitraumAus")->Top(), 25);
        EXPECT_EQ(status.ControlAs<platform::gui::BevelButton>("KostenPositionenBut")->HelpTag(), "Cost positions");

        // The window is drawn: the screenshot has its size and is not one flat colour. The first drawing
        // of a new window comes with the display's next frame, so the test looks again until then.
        auto gezeichnet = [&status](int& breite) {
            const auto bild = platform::gui::Snapshot(status);
            breite = bild ? bild->width : 0;
            if (!bild)
                return false;
            for (int x = 0; x < bild->width; ++x)
                for (int y = 0; y < bild->height; ++y)
                    if (bild->Pixel(x, y)[0] != bild->Pixel(0, 0)[0])
                        return true;
            return false;
        };
        int breite = 0;
        bool verschieden =
            platform::gui::Application::DoEventsUntil([&] { return gezeichnet(breite); }, std::chrono::seconds(3));
        EXPECT_GE(breite, 440);
        EXPECT_TRUE(verschieden);
        if (const char* aus = std::getenv("LINVEXA_SCREENSHOTS"))
            platform::gui::SaveSnapshotPNG(status, std::filesystem::path(aus) / "status.png");

        // The receiver listens on the temporary folder's entry, for its owner only.
        EXPECT_TRUE(status.Empfaenger().IsListening());
        EXPECT_EQ(status.Empfaenger().Path(), ordner.Path() / "Kelo");

        // The quit's automatic backup asks for a folder on a first start; the user cancels.
        platform::gui::MessageDialog::SetResponder(
            [](const platform::gui::MessageDialog&) { return platform::gui::MessageDialog::Result::Action; });
        platform::gui::FileDialog::SetResponder(
            [](const platform::gui::FileDialog::Request&) { return std::optional<std::filesystem::path>(); });
        EXPECT_TRUE(app.Quit());
        platform::gui::MessageDialog::SetResponder({});
        platform::gui::FileDialog::SetResponder({});
        EXPECT_EQ(GlobaleDaten::Datenbank, nullptr);
        Status::Release();
    }
    platform::Clock::SetFixedNow(std::nullopt);
}
