#include <iostream>

#include "platform/Version.h"
#include "platform/gui/Application.h"
#include "platform/gui/Label.h"
#include "platform/gui/Window.h"

namespace {

// Until the application shell exists the program opens one window with its name.
class NameWindow : public platform::gui::Window {
public:
    NameWindow() : Window(Kind::Document, 480, 120) {
        SetTitle(platform::ProgramName());
        auto& name = Add<platform::gui::Label>("ProgrammName", {20, 40, 440, 40}, platform::gui::LockAll);
        name.SetText(std::string(platform::ProgramName()) + " " + platform::ProgramVersion());
        name.SetAlignment(platform::gui::Alignment::Center);
        name.SetTextSize(18);
        name.SetBold(true);
    }
    void Event_Close() override {
        if (auto* app = platform::gui::Application::Instance())
            app->Quit();
    }
};

class App : public platform::gui::Application {
public:
    void Event_Open() override { window_.Show(); }

private:
    NameWindow window_;
};

} // namespace

int main(int argc, char* argv[]) {
    if (!platform::gui::Application::InitToolkit(&argc, &argv)) {
        std::cerr << platform::ProgramName() << ": cannot open the display" << std::endl;
        return 1;
    }
    App app;
    return app.Run();
}
