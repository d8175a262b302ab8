#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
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

// The processes of a group that still run (zombies have ended and only wait to be collected).
std::vector<pid_t> LiveMembers(pid_t group) {
    std::vector<pid_t> members;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream in(entry.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(close + 1));
        char state = 0;
        long parent = 0, pgrp = 0;
        fields >> state >> parent >> pgrp;
        if (pgrp == group && state != 'Z' && state != 'X')
            members.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return members;
}

// True once no process of the group runs. A killed process ends a moment after its signal: the wait
// is for each one's end, as the kernel reports it, for at most a second.
bool GroupGone(pid_t group) {
    for (const pid_t member : LiveMembers(group)) {
        const int fd = static_cast<int>(::syscall(SYS_pidfd_open, member, 0));
        if (fd < 0)
            continue;
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, 1000);
        ::close(fd);
    }
    return LiveMembers(group).empty();
}

TEST(ShellTest, TimeOutHoldsWhenTheProgramClosesItsOutput) {
    testsupport::TempDir dir;
    const auto groupFile = dir / "group";
    const auto start = std::chrono::steady_clock::now();
    // The shell's process number is its group's; it then gives its output away and waits.
    auto result = Shell::RunCommandLine(
        "echo $$ > " + platform::Files::ShellQuote(groupFile) + "; exec >/dev/null 2>&1; sleep 20", 2s);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.timedOut);
    EXPECT_EQ(result.exitCode, -1);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_GE(took, 2s);
    EXPECT_LT(took, 3s) << "the time-out was not held";
    const auto group = platform::Files::ReadAll(groupFile);
    ASSERT_TRUE(group && !group->empty());
    EXPECT_TRUE(GroupGone(static_cast<pid_t>(std::stol(*group)))) << "a process of the group lived on";
}

TEST(ShellTest, ProgramThatClosesItsOutputIsWaitedForUntilItEnds) {
    const auto start = std::chrono::steady_clock::now();
    auto result = Shell::RunCommandLine("echo before; exec >/dev/null 2>&1; sleep 1; exit 4", 10s);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 4);
    EXPECT_EQ(result.output, "before\n");
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, 1s);
    EXPECT_LT(took, 5s);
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
