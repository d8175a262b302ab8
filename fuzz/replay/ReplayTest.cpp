// Every fuzz target fed every file of its seed corpus and every reproducer kept of an earlier finding, as
// the fuzzer would feed it: a crash, a sanitizer report in a sanitized build, or a broken check fails.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "support/FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFuzzDir = LINVEXA_FUZZ_DIR;

struct Case {
    std::string target;
    std::string kind; // "corpus" or "reproducers"
    fs::path file;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.file.string();
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const char* kind : {"corpus", "reproducers"}) {
        std::error_code ec;
        for (const auto& folder : fs::directory_iterator(kFuzzDir / kind, ec)) {
            if (!folder.is_directory())
                continue;
            for (const auto& file : fs::directory_iterator(folder.path())) {
                if (file.is_regular_file() && file.path().filename().string().front() != '.')
                    cases.push_back({folder.path().filename().string(), kind, file.path()});
            }
        }
    }
    std::sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) { return a.file < b.file; });
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.target + "_" + info.param.kind + "_" + info.param.file.filename().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

std::vector<std::string> Folders(const char* kind) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& folder : fs::directory_iterator(kFuzzDir / kind, ec))
        if (folder.is_directory())
            names.push_back(folder.path().filename().string());
    return names;
}

} // namespace

class FuzzReplay : public testing::TestWithParam<Case> {};

TEST_P(FuzzReplay, ReadsWithoutFault) {
    const Case& c = GetParam();
    const auto target = fuzz::Targets().find(c.target);
    ASSERT_NE(target, fuzz::Targets().end()) << "no fuzz target " << c.target;
    const auto bytes = platform::Files::ReadAll(c.file);
    ASSERT_TRUE(bytes) << c.file;
    try {
        target->second(*bytes);
    } catch (const fuzz::CheckFailed& e) {
        FAIL() << c.file << ": " << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, FuzzReplay, testing::ValuesIn(Cases()), CaseName);

// A target without seeds would be fuzzed from nothing, and a folder named for no target would never be
// replayed.
TEST(FuzzCorpus, EveryTargetHasSeedsAndEveryFolderATarget) {
    const auto corpus = Folders("corpus");
    for (const auto& [name, target] : fuzz::Targets()) {
        const bool seeded = std::find(corpus.begin(), corpus.end(), name) != corpus.end() &&
                            !fs::is_empty(kFuzzDir / "corpus" / name);
        EXPECT_TRUE(seeded) << "fuzz target " << name << " has no seed corpus";
    }
    for (const char* kind : {"corpus", "reproducers"})
        for (const auto& folder : Folders(kind))
            EXPECT_TRUE(fuzz::Targets().count(folder)) << kind << "/" << folder << " belongs to no fuzz target";
}
