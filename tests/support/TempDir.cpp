#include "support/TempDir.h"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace testsupport {

std::filesystem::path TestTempRoot() {
    const char* base = std::getenv("LINVEXA_TEST_TMP");
    return base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
}

std::filesystem::path NewTempFolder(const std::string& prefix) {
    const auto root = TestTempRoot();
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = root / (prefix + std::to_string(getpid()) + "-" + std::to_string(rd()));
        std::error_code ec;
        if (std::filesystem::create_directories(candidate, ec))
            return candidate;
    }
    throw std::runtime_error("no temporary folder for the test");
}

TempDir::TempDir() : path_(NewTempFolder("t")) {}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool InCI() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

} // namespace testsupport
