#include "support/TestEnv.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <system_error>

#include "platform/gui/Application.h"

namespace testenv {

namespace {
std::filesystem::path SuiteTemp() {
    const char* base = std::getenv("LINVEXA_TEST_TMP");
    std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
    return root;
}

std::filesystem::path MakeUniqueDir(const std::string& prefix) {
    std::random_device device;
    std::mt19937_64 random(device());
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto path = SuiteTemp() / (prefix + std::to_string(random()));
        std::error_code ec;
        if (std::filesystem::create_directories(path, ec) && !ec)
            return path;
    }
    throw std::runtime_error("cannot create a temporary folder");
}
} // namespace

bool IsCI() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

bool InitToolkit() {
    static int state = -1;
    if (state >= 0)
        return state == 1;
    // The toolkit reads these once; a private home keeps recent-file lists and settings out of the
    // user's folders.
    auto home = MakeUniqueDir("home-");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    setenv("GDK_BACKEND", "x11", 0);
    const char* display = std::getenv("DISPLAY");
    state = display && *display && platform::gui::Application::InitToolkit() ? 1 : 0;
    return state == 1;
}

ClipboardLock::ClipboardLock() {
    auto path = SuiteTemp() /
                ("linvexa-clipboard-" + std::string(std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "") + ".lock");
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ >= 0)
        ::flock(fd_, LOCK_EX);
}

ClipboardLock::~ClipboardLock() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

TempDir::TempDir() : path_(MakeUniqueDir("t-")) {}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace testenv
