#pragma once
#include <filesystem>
#include <string>

namespace testsupport {

// A folder of its own for one test, removed again when the test ends. It lies under the folder the
// test harness made (LINVEXA_TEST_TMP) or the system's temporary folder, never in the user's home.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// True when the run is a CI run: missing services are failures there, not skips.
bool InCI();

} // namespace testsupport
