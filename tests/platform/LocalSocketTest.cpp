// The local socket listener: whole messages of one connection, the socket file's mode and its stale
// predecessor, foreign users and oversized messages refused, and listening on after a peer closed.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/LocalSocket.h"
#include "support/TempDir.h"

namespace {

using platform::LocalSocketListener;

struct Empfang {
    std::vector<std::string> nachrichten;
    std::vector<int> fehler;
    void Verbinde(LocalSocketListener& l) {
        l.OnMessage = [this](const std::string& m) { nachrichten.push_back(m); };
        l.OnError = [this](int e) { fehler.push_back(e); };
    }
};

// Reads until the wanted number of messages has come or the time is up.
void Warte(LocalSocketListener& l, const Empfang& e, std::size_t anzahl) {
    auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (e.nachrichten.size() < anzahl && std::chrono::steady_clock::now() < ende)
        l.ProcessPending(50);
}

int Verbinde(const std::filesystem::path& pfad) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::snprintf(a.sun_path, sizeof a.sun_path, "%s", pfad.c_str());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST(LocalSocketTest, AMessageWrittenInPiecesArrivesWhole) {
    testsupport::TempDir dir;
    const auto pfad = dir.path() / "Kelo";
    LocalSocketListener l;
    Empfang e;
    e.Verbinde(l);
    ASSERT_TRUE(l.Listen(pfad));
    int fd = Verbinde(pfad);
    ASSERT_GE(fd, 0);
    const std::string teil1 = "12345\t678", teil2 = "90\t4711";
    ASSERT_EQ(::write(fd, teil1.data(), teil1.size()), static_cast<ssize_t>(teil1.size()));
    // The first piece is read on its own before the rest is written.
    l.ProcessPending(200);
    EXPECT_TRUE(e.nachrichten.empty());
    ASSERT_EQ(::write(fd, teil2.data(), teil2.size()), static_cast<ssize_t>(teil2.size()));
    ::close(fd);
    Warte(l, e, 1);
    EXPECT_EQ(e.nachrichten, (std::vector<std::string>{"12345\t67890\t4711"}));

    // After the peer closed, the listener takes the next connection the same way.
    ASSERT_TRUE(platform::LocalSocket::SendMessage(pfad, "1\t2"));
    Warte(l, e, 2);
    ASSERT_EQ(e.nachrichten.size(), 2u);
    EXPECT_EQ(e.nachrichten[1], "1\t2");
    EXPECT_TRUE(e.fehler.empty());
}

TEST(LocalSocketTest, SocketFileIsTheOwnersOnlyAndGoesWithTheListener) {
    testsupport::TempDir dir;
    const auto pfad = dir.path() / "Kelo";
    {
        LocalSocketListener l;
        ASSERT_TRUE(l.Listen(pfad));
        struct stat st {};
        ASSERT_EQ(::lstat(pfad.c_str(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    EXPECT_FALSE(std::filesystem::exists(pfad));
}

TEST(LocalSocketTest, AStaleSocketFileIsReplacedButNothingElseIs) {
    testsupport::TempDir dir;
    const auto pfad = dir.path() / "Kelo";
    // A socket file nobody listens on, as a run that was killed leaves it.
    {
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::snprintf(a.sun_path, sizeof a.sun_path, "%s", pfad.c_str());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        ::close(fd);
    }
    LocalSocketListener l;
    Empfang e;
    e.Verbinde(l);
    ASSERT_TRUE(l.Listen(pfad));
    ASSERT_TRUE(platform::LocalSocket::SendMessage(pfad, "42"));
    Warte(l, e, 1);
    EXPECT_EQ(e.nachrichten, (std::vector<std::string>{"42"}));

    // A second listener on a path that is alive, and one on a plain file, are refused.
    LocalSocketListener zweiter;
    Empfang e2;
    e2.Verbinde(zweiter);
    EXPECT_FALSE(zweiter.Listen(pfad));
    const auto datei = dir.path() / "Datei";
    std::ofstream(datei) << "keep";
    EXPECT_FALSE(zweiter.Listen(datei));
    EXPECT_EQ(e2.fehler, (std::vector<int>{LocalSocketListener::PathInUse, LocalSocketListener::PathInUse}));
    std::ifstream in(datei);
    std::string inhalt;
    in >> inhalt;
    EXPECT_EQ(inhalt, "keep");
}

TEST(LocalSocketTest, OversizedMessageIsDroppedAndTheNextOneTaken) {
    testsupport::TempDir dir;
    const auto pfad = dir.path() / "Kelo";
    LocalSocketListener l;
    Empfang e;
    e.Verbinde(l);
    l.SetMaxMessageSize(16);
    ASSERT_TRUE(l.Listen(pfad));
    std::thread sender([&] { platform::LocalSocket::SendMessage(pfad, std::string(100, 'x')); });
    auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (e.fehler.empty() && std::chrono::steady_clock::now() < ende)
        l.ProcessPending(50);
    sender.join();
    EXPECT_TRUE(e.nachrichten.empty());
    EXPECT_EQ(e.fehler, (std::vector<int>{LocalSocketListener::TooLarge}));
    ASSERT_TRUE(platform::LocalSocket::SendMessage(pfad, "short"));
    Warte(l, e, 1);
    EXPECT_EQ(e.nachrichten, (std::vector<std::string>{"short"}));
}

TEST(LocalSocketTest, APeerOfAnotherUserIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "Connecting as another user needs the rights to change the user";
    testsupport::TempDir dir;
    const auto pfad = dir.path() / "Kelo";
    LocalSocketListener l;
    Empfang e;
    e.Verbinde(l);
    ASSERT_TRUE(l.Listen(pfad));
    // The socket file is the owner's only, so another user cannot even connect; to see the peer check,
    // the file is opened up for this test.
    ASSERT_EQ(::chmod(pfad.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    pid_t kind = ::fork();
    if (kind == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(platform::LocalSocket::SendMessage(pfad, "99") ? 0 : 1);
    }
    int status = 0;
    auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (e.fehler.empty() && std::chrono::steady_clock::now() < ende)
        l.ProcessPending(50);
    ::waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2);
    l.ProcessPending(100);
    EXPECT_TRUE(e.nachrichten.empty());
    EXPECT_EQ(e.fehler, (std::vector<int>{LocalSocketListener::ForeignPeer}));
}

} // namespace
