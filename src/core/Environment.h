#pragma once
// What the shared helpers, the shared-file semaphore and the backup ask of the computer, the desktop
// and the running application: the clock in total seconds, file times, the hardware address, other
// programs, pauses, and the message boxes, dialogs and window commands of the application. Each is a
// replaceable function, so the application installs its windows at start-up and tests stand in for
// the computer; the defaults reach the real computer and show nothing.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Shell.h"

namespace Environment {

// A point in time as whole seconds since 1 January 1970 UTC: one count on every computer that shares
// a server folder, whatever its time zone.
using Seconds = std::int64_t;

struct Services {
    // --- The computer ---
    std::function<Seconds()> now;
    // The modification time of a file; none when it does not exist or cannot be examined.
    std::function<std::optional<Seconds>(const std::filesystem::path&)> modificationTime;
    std::function<std::string()> macAddress;
    // Runs a command line the user stored, through the shell, with a time-out.
    std::function<platform::Shell::Result(const std::string&, std::chrono::milliseconds)> runCommandLine;
    // Runs a program with arguments, without a shell, with a time-out.
    std::function<platform::Shell::Result(const std::vector<std::string>&, std::chrono::milliseconds)> run;
    // Waits without using the processor.
    std::function<void(std::chrono::milliseconds)> sleep;
    // Lets the event loop handle what is pending.
    std::function<void()> yield;
    // Opens an address or a document with the desktop's default application.
    std::function<bool(const std::string&)> openURL;
    std::function<bool(const std::filesystem::path&)> openDocument;

    // --- Dialogs of the application ---
    // A modal message box with an OK button.
    std::function<void(const std::string&)> message;
    // The modal warning box with OK and Cancel: text, title, OK caption, Cancel caption; true for OK.
    std::function<bool(const std::string&, const std::string&, const std::string&, const std::string&)> caution;
    // The progress window without a known total, and its closing.
    std::function<void(const std::string&)> showProgress;
    std::function<void()> closeProgress;
    // The select-folder dialog: title, prompt, folder shown first; none on cancel.
    std::function<std::optional<std::filesystem::path>(const std::string&, const std::string&,
                                                       const std::filesystem::path&)>
        selectFolder;
    // The open-file dialog for files with the extension (".rsd"); none on cancel.
    std::function<std::optional<std::filesystem::path>(const std::string&)> openFile;

    // --- The running application ---
    // Ends the program through the application's quit, which runs its quit handler.
    std::function<void()> quit;
    // Refreshes the open windows (master data too, the window behind the front one too).
    std::function<void(bool, bool)> refreshWindows;
    // Closes, and opens again, the windows remembered as open.
    std::function<void()> closeWindows;
    std::function<void()> openWindows;
    // Stores the status window's place, and refreshes what it shows.
    std::function<void()> saveStatusWindow;
    std::function<void()> updateStatusWindow;
    // Empties the undo buffer of this run's postings.
    std::function<void()> resetUndo;
    // Rebuilds the current client's yearly balances and period sums (full mode when true).
    std::function<void(bool)> rebuildBalances;
};

// The services in force. The defaults: the real clock, files, network, shell and pauses; messages to
// standard error; every dialog cancelled; window commands that do nothing.
Services& Current();
Services Defaults();

// Installs services for as long as it lives, then puts back the ones it replaced (for tests).
class ScopedServices {
public:
    explicit ScopedServices(Services services);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services previous_;
};

// The time point of a count of seconds and back.
Seconds ToSeconds(std::chrono::system_clock::time_point time);

} // namespace Environment
