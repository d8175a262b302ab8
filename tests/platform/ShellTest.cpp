#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Files.h"
#include "support/TempDir.h"

using namespace std::chrono_literals;
namespace Shell = platform::Shell;

namespace {

TEST(ShellTest, ArgumentsReachTheProgramLiterally) {
    // Each argument must arrive as one argument, unchanged, whatever a shell would make of it.
    const std::vector<std::string> arguments = {
        "two words", "it's", "\"quoted\"", "$HOME", "`id`", "a;b", "*", "back\\slash", "", "ümlaut",
    };
    std::vector<std::string> command = {"printf", "[%s]\\n"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    auto result = Shell::Run(command, 10s);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    std::string expected;
    for (const auto& a : arguments)
        expected += "[" + a + "]\n";
    EXPECT_EQ(result.output, expected);
}

TEST(ShellTest, ExitCodeAndBothOutputStreamsAreCaptured) {
    auto result = Shell::Run({"sh", "-c", "echo out; echo err >&2; exit 3"}, 10s);
    EXPECT_TRUE(result.started);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_NE(result.output.find("out\n"), std::string::npos);
    EXPECT_NE(result.output.find("err\n"), std::string::npos);
}

TEST(ShellTest, InputIsPassedOnStandardInput) {
    auto result = Shell::Run({"cat"}, 10s, "line one\nline two\n");
    ASSERT_TRUE(result.Succeeded());
    EXPECT_EQ(result.output, "line one\nline two\n");
}

TEST(ShellTest, TimeOutKillsTheProgramAndWhatItStarted) {
    testsupport::TempDir dir;
    auto marker = dir / "still-running";
    auto start = std::chrono::steady_clock::now();
    // The shell starts a child that would write the marker after two seconds.
    auto result = Shell::Run({"sh", "-c", "(sleep 2; touch '" + marker.string() + "') & sleep 30"}, 300ms);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(result.timedOut);
    EXPECT_EQ(result.exitCode, -1);
    EXPECT_LT(took, 5s);
    std::this_thread::sleep_for(2500ms);
    EXPECT_FALSE(platform::Files::Exists(marker)) << "a child of the killed program lived on";
}

TEST(ShellTest, BackgroundProcessHoldingTheOutputDoesNotBlock) {
    auto start = std::chrono::steady_clock::now();
    auto result = Shell::Run({"sh", "-c", "sleep 5 & echo done"});
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.output, "done\n");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST(ShellTest, MissingProgramIsReportedAsNotStarted) {
    auto result = Shell::Run({"linvexa-no-such-program"}, 5s);
    EXPECT_FALSE(result.started);
    EXPECT_FALSE(result.error.empty());
    EXPECT_FALSE(Shell::Run({}).started);
}

TEST(ShellTest, CommandLineIsInterpretedByTheShell) {
    auto result = Shell::RunCommandLine("echo a  b | tr a x", 10s);
    ASSERT_TRUE(result.Succeeded());
    EXPECT_EQ(result.output, "x b\n");
}

} // namespace
