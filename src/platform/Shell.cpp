#include "platform/Shell.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform::Shell {

namespace {

using Clock = std::chrono::steady_clock;

struct Pipe {
    int fd[2] = {-1, -1};
    bool Open() { return ::pipe2(fd, O_CLOEXEC) == 0; }
    void Close(int i) {
        if (fd[i] >= 0) {
            ::close(fd[i]);
            fd[i] = -1;
        }
    }
    ~Pipe() {
        Close(0);
        Close(1);
    }
};

void IgnoreBrokenPipes() {
    // Writing the input of a program that has already ended must give an error, not end this
    // process; a handler the program installed itself is left alone.
    struct sigaction current {};
    if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        ::signal(SIGPIPE, SIG_IGN);
}

int ExitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A descriptor that becomes readable when the process ends, so the wait for its end can sleep in poll
// however long it lasts; -1 where the kernel has none, and the wait then looks at the process at the
// loop's tick.
struct ProcessHandle {
    int fd = -1;
    explicit ProcessHandle(pid_t pid) { fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }
    ~ProcessHandle() {
        if (fd >= 0)
            ::close(fd);
    }
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;
};

} // namespace

Result Run(const std::vector<std::string>& arguments, std::chrono::milliseconds timeout, const std::string& input) {
    Result result;
    if (arguments.empty() || arguments[0].empty()) {
        result.error = "no program given";
        return result;
    }
    IgnoreBrokenPipes();
    std::vector<char*> argv;
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    Pipe out, in, status;
    if (!out.Open() || !in.Open() || !status.Open()) {
        result.error = std::strerror(errno);
        return result;
    }
    pid_t pid = ::fork();
    if (pid < 0) {
        result.error = std::strerror(errno);
        return result;
    }
    if (pid == 0) {
        // Only async-signal-safe calls from here to exec.
        ::setpgid(0, 0);
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(in.fd[0], STDIN_FILENO);
        ::dup2(out.fd[1], STDOUT_FILENO);
        ::dup2(out.fd[1], STDERR_FILENO);
        ::execvp(argv[0], argv.data());
        int error = errno;
        ssize_t ignored = ::write(status.fd[1], &error, sizeof error);
        (void)ignored;
        ::_exit(127);
    }
    ::setpgid(pid, pid); // also here, so that the group exists before any kill below
    out.Close(1);
    in.Close(0);
    status.Close(1);

    int execError = 0;
    ssize_t n = ::read(status.fd[0], &execError, sizeof execError);
    if (n == static_cast<ssize_t>(sizeof execError)) {
        int st = 0;
        ::waitpid(pid, &st, 0);
        result.error = std::strerror(execError);
        return result;
    }
    result.started = true;

    if (input.empty())
        in.Close(1);
    else
        ::fcntl(in.fd[1], F_SETFL, O_NONBLOCK);
    std::size_t written = 0;
    auto deadline = timeout.count() > 0 ? Clock::now() + timeout : Clock::time_point::max();
    const ProcessHandle process(pid);
    bool exited = false;
    int waitStatus = 0;
    Clock::time_point drainUntil{};
    char buffer[8192];
    // The deadline holds for the process itself: a program that closes or hands away its output (a
    // daemon, "exec >/dev/null") is still waited for only until the time-out, and then its whole
    // process group is killed.
    while (true) {
        if (!exited && ::waitpid(pid, &waitStatus, WNOHANG) == pid) {
            exited = true;
            // Output still in the pipe is read; a background process that keeps the pipe open does
            // not hold the caller.
            drainUntil = Clock::now() + std::chrono::milliseconds(100);
        }
        auto now = Clock::now();
        if (!exited && now >= deadline) {
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &waitStatus, 0);
            result.timedOut = true;
            break;
        }
        if (exited && (out.fd[0] < 0 || now >= drainUntil))
            break;
        pollfd fds[3];
        nfds_t count = 0;
        int outIndex = -1, inIndex = -1;
        if (out.fd[0] >= 0) {
            outIndex = static_cast<int>(count);
            fds[count++] = {out.fd[0], POLLIN, 0};
        }
        if (in.fd[1] >= 0) {
            inIndex = static_cast<int>(count);
            fds[count++] = {in.fd[1], POLLOUT, 0};
        }
        if (!exited && process.fd >= 0)
            fds[count++] = {process.fd, POLLIN, 0};
        // With a handle on the process, poll wakes at its end; without one the tick looks again.
        const Clock::time_point wakeAt = exited ? drainUntil : deadline;
        long long wait = -1;
        if (wakeAt != Clock::time_point::max())
            wait =
                std::max<long long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(wakeAt - now).count() + 1);
        if (!exited && process.fd < 0)
            wait = wait < 0 ? 50 : std::min<long long>(wait, 50);
        const int ready = ::poll(fds, count, static_cast<int>(std::clamp<long long>(wait, -1, 60000)));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        if (outIndex >= 0 && (fds[outIndex].revents & (POLLIN | POLLHUP | POLLERR))) {
            ssize_t got = ::read(out.fd[0], buffer, sizeof buffer);
            if (got > 0)
                result.output.append(buffer, static_cast<std::size_t>(got));
            else if (got == 0 || (errno != EINTR && errno != EAGAIN))
                out.Close(0);
        }
        if (inIndex >= 0 && (fds[inIndex].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t put = ::write(in.fd[1], input.data() + written, input.size() - written);
            if (put > 0)
                written += static_cast<std::size_t>(put);
            if (written >= input.size() || (put < 0 && errno != EAGAIN && errno != EINTR))
                in.Close(1);
        }
    }
    if (!exited && !result.timedOut)
        ::waitpid(pid, &waitStatus, 0);
    result.exitCode = result.timedOut ? -1 : ExitCodeOf(waitStatus);
    return result;
}

Result RunCommandLine(const std::string& commandLine, std::chrono::milliseconds timeout) {
    return Run({"/bin/sh", "-c", commandLine}, timeout);
}

} // namespace platform::Shell
