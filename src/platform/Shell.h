#pragma once
// Running other programs. Run passes its arguments to the program as they are, without a shell, so
// nothing in them is interpreted; RunCommandLine is the one explicit way to have /bin/sh interpret a
// command line, for the features whose job is to run a command the user has stored.

#include <chrono>
#include <string>
#include <vector>

namespace platform::Shell {

struct Result {
    bool started = false;  // false when the program could not be started (not found, not executable)
    bool timedOut = false; // the time-out ran out and the program was killed
    int exitCode = -1;     // the exit code; -1 when killed by a signal or not started
    std::string output;    // standard output and standard error as they arrived, in one text
    std::string error;     // why it could not be started
    bool Succeeded() const { return started && !timedOut && exitCode == 0; }
};

// Runs program arguments[0] with the other arguments, found along PATH, and waits for it. A time-out
// of zero waits without limit; when the time runs out the program and everything it started in its
// process group are killed, whether or not it still holds its output open. Standard input reads the
// given text (or nothing).
Result Run(const std::vector<std::string>& arguments, std::chrono::milliseconds timeout = std::chrono::milliseconds(0),
           const std::string& input = {});

// Runs a stored command line through "/bin/sh -c". Only for commands that the user wrote as command
// lines; arguments built by the program go through Run.
Result RunCommandLine(const std::string& commandLine, std::chrono::milliseconds timeout = std::chrono::milliseconds(0));

} // namespace platform::Shell
