#include "core/Environment.h"

#include <iostream>
#include <thread>

#include "platform/Files.h"
#include "platform/Network.h"
#include "platform/gui/Application.h"

namespace Environment {

Seconds ToSeconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

Services Defaults() {
    Services s;
    s.now = [] { return ToSeconds(std::chrono::system_clock::now()); };
    s.modificationTime = [](const std::filesystem::path& file) -> std::optional<Seconds> {
        if (!platform::Files::Exists(file))
            return std::nullopt;
        const auto time = platform::Files::ModificationTime(file);
        if (!time)
            return std::nullopt;
        return ToSeconds(*time);
    };
    s.macAddress = [] { return platform::Network::HardwareAddress(); };
    s.runCommandLine = [](const std::string& line, std::chrono::milliseconds timeout) {
        return platform::Shell::RunCommandLine(line, timeout);
    };
    s.run = [](const std::vector<std::string>& arguments, std::chrono::milliseconds timeout) {
        return platform::Shell::Run(arguments, timeout);
    };
    s.sleep = [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); };
    s.yield = [] {
        if (platform::gui::Application::ToolkitReady())
            platform::gui::Application::DoEvents();
    };
    // xdg-open returns at once and leaves the document to the desktop.
    s.openURL = [](const std::string& url) {
        return platform::Shell::Run({"xdg-open", url}, std::chrono::milliseconds(10000)).Succeeded();
    };
    s.openDocument = [](const std::filesystem::path& file) {
        return platform::Shell::Run({"xdg-open", file.string()}, std::chrono::milliseconds(10000)).Succeeded();
    };
    s.message = [](const std::string& text) { std::cerr << text << std::endl; };
    s.caution = [](const std::string& text, const std::string&, const std::string&, const std::string&) {
        std::cerr << text << std::endl;
        return false;
    };
    s.showProgress = [](const std::string&) {};
    s.closeProgress = [] {};
    s.selectFolder = [](const std::string&, const std::string&,
                        const std::filesystem::path&) -> std::optional<std::filesystem::path> { return std::nullopt; };
    s.openFile = [](const std::string&) -> std::optional<std::filesystem::path> { return std::nullopt; };
    s.quit = [] {
        if (auto* app = platform::gui::Application::Instance())
            app->Quit();
    };
    s.refreshWindows = [](bool, bool) {};
    s.closeWindows = [] {};
    s.openWindows = [] {};
    s.saveStatusWindow = [] {};
    s.updateStatusWindow = [] {};
    s.resetUndo = [] {};
    s.rebuildBalances = [](bool) {};
    return s;
}

Services& Current() {
    static Services services = Defaults();
    return services;
}

ScopedServices::ScopedServices(Services services) : previous_(Current()) {
    Current() = std::move(services);
}

ScopedServices::~ScopedServices() {
    Current() = std::move(previous_);
}

} // namespace Environment
