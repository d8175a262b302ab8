#pragma once
#include <filesystem>
#include <string>

namespace testsupport {

// The folder the test harness made for the run (LINVEXA_TEST_TMP), else the system's temporary folder;
// never the user's home.
std::filesystem::path TestTempRoot();
// A fresh empty folder below TestTempRoot(), its name beginning with prefix. It stays until removed.
std::filesystem::path NewTempFolder(const std::string& prefix);

// A folder of its own for one test, removed again when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // The spelling the window tests use.
    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// True when the run is a CI run: missing services are failures there, not skips.
bool InCI();

} // namespace testsupport
