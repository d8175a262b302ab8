#include "support/TestEnv.h"

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/gui/Application.h"
#include "platform/gui/Clipboard.h"

namespace testenv {

namespace {
int state = -1;
} // namespace

bool InitToolkit() {
    if (state >= 0)
        return state == 1;
    // The toolkit reads these once; a private home keeps recent-file lists and settings out of the
    // user's folders.
    auto home = testsupport::NewTempFolder("home-");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    setenv("GDK_BACKEND", "x11", 0);
    const char* display = std::getenv("DISPLAY");
    state = 0;
    // Many test programs connect to the one virtual display at the same moment; a connection the
    // server's listen queue turns away is tried again before the display counts as missing.
    for (int attempt = 0; display && *display && attempt < 20; ++attempt) {
        if (platform::gui::Application::InitToolkit()) {
            state = 1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return state == 1;
}

ClipboardLock::ClipboardLock() {
    auto path = testsupport::TestTempRoot() /
                ("linvexa-clipboard-" + std::string(std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "") + ".lock");
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ >= 0)
        ::flock(fd_, LOCK_EX);
}

ClipboardLock::~ClipboardLock() {
    if (state == 1)
        platform::gui::Clipboard::Clear();
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

} // namespace testenv
