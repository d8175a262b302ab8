#include "platform/LocalSocket.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

#include <fcntl.h>
#include <glib-unix.h>
#include <glib.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

bool MakeAddress(const std::filesystem::path& path, sockaddr_un& address) {
    const std::string text = path.string();
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (text.empty() || text.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

// True when a listener answers on the path; a socket file nobody listens on is left from an ended run.
bool SomeoneListens(const sockaddr_un& address) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return answered;
}

bool SamePeerUser(int fd) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials)
        return false;
    return credentials.uid == ::geteuid();
}

} // namespace

struct LocalSocketListener::Impl {
    struct Connection {
        std::string buffer;
        guint source = 0;
        bool tooLarge = false;
    };

    LocalSocketListener* owner = nullptr;
    std::filesystem::path path;
    int listenFd = -1;
    guint listenSource = 0;
    std::size_t maxSize = 1 << 20;
    std::map<int, Connection> connections;
    // Set while the object lives; callbacks that run user code check it afterwards.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    void Fail(int error) const {
        if (owner->OnError)
            owner->OnError(error);
    }

    static gboolean OnListenReady(gint, GIOCondition, gpointer data) {
        static_cast<Impl*>(data)->AcceptAll();
        return G_SOURCE_CONTINUE;
    }

    static gboolean OnConnectionReady(gint fd, GIOCondition, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        auto it = self->connections.find(fd);
        if (it == self->connections.end())
            return G_SOURCE_REMOVE;
        // When the connection closes in this callback its source ends by the answer below; it must not be
        // removed a second time.
        guint source = it->second.source;
        it->second.source = 0;
        if (self->Read(fd) != ReadResult::Open)
            return G_SOURCE_REMOVE;
        auto again = self->connections.find(fd);
        if (again == self->connections.end())
            return G_SOURCE_REMOVE;
        again->second.source = source;
        return G_SOURCE_CONTINUE;
        return G_SOURCE_REMOVE;
    }

    int AcceptAll() {
        int accepted = 0;
        while (listenFd >= 0) {
            int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            if (!SamePeerUser(fd)) {
                ::close(fd);
                Fail(ForeignPeer);
                continue;
            }
            Connection connection;
            connection.source =
                g_unix_fd_add(fd, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), &Impl::OnConnectionReady, this);
            connections.emplace(fd, std::move(connection));
            ++accepted;
        }
        return accepted;
    }

    enum class ReadResult { Open, Closed, Delivered };

    // Reads what is there; at the peer's end of writing the joined bytes are one message.
    ReadResult Read(int fd) {
        char chunk[4096];
        for (;;) {
            auto it = connections.find(fd);
            if (it == connections.end())
                return ReadResult::Closed;
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n > 0) {
                Connection& c = it->second;
                if (!c.tooLarge) {
                    if (c.buffer.size() + static_cast<std::size_t>(n) > maxSize) {
                        c.tooLarge = true;
                        c.buffer.clear();
                        c.buffer.shrink_to_fit();
                    } else {
                        c.buffer.append(chunk, static_cast<std::size_t>(n));
                    }
                }
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return ReadResult::Open;
            // End of the message (n == 0) or a broken connection: in both cases the connection is done.
            bool complete = n == 0;
            Connection c = std::move(it->second);
            DropConnection(it);
            if (!complete)
                return ReadResult::Closed;
            if (c.tooLarge) {
                Fail(TooLarge);
                return ReadResult::Closed;
            }
            if (owner->OnMessage) {
                auto keep = alive;
                owner->OnMessage(c.buffer);
                (void)keep;
            }
            return ReadResult::Delivered;
        }
    }

    void DropConnection(std::map<int, Connection>::iterator it) {
        if (it->second.source)
            g_source_remove(it->second.source);
        ::close(it->first);
        connections.erase(it);
    }

    void CloseAll() {
        while (!connections.empty())
            DropConnection(connections.begin());
        if (listenSource)
            g_source_remove(listenSource);
        listenSource = 0;
        if (listenFd >= 0) {
            ::close(listenFd);
            listenFd = -1;
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    }
};

LocalSocketListener::LocalSocketListener() : impl_(std::make_unique<Impl>()) {
    impl_->owner = this;
}

LocalSocketListener::~LocalSocketListener() {
    *impl_->alive = false;
    impl_->CloseAll();
}

bool LocalSocketListener::Listen(const std::filesystem::path& path) {
    Close();
    impl_->path = path;
    sockaddr_un address{};
    if (!MakeAddress(path, address)) {
        impl_->Fail(ListenFailed);
        return false;
    }
    struct stat info {};
    if (::lstat(address.sun_path, &info) == 0) {
        // Only our own socket file that nobody answers on is ours to remove; anything else at the path
        // (another user's socket, a link, a plain file) stays untouched.
        if (!S_ISSOCK(info.st_mode) || info.st_uid != ::geteuid() || SomeoneListens(address)) {
            impl_->Fail(PathInUse);
            return false;
        }
        ::unlink(address.sun_path);
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        impl_->Fail(ListenFailed);
        return false;
    }
    // The file gets its mode at bind time from the umask; no moment exists in which others may connect.
    mode_t previous = ::umask(0177);
    int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::umask(previous);
    if (bound != 0 || ::chmod(address.sun_path, 0600) != 0 || ::listen(fd, 8) != 0) {
        if (bound == 0)
            ::unlink(address.sun_path);
        ::close(fd);
        impl_->Fail(ListenFailed);
        return false;
    }
    impl_->listenFd = fd;
    impl_->listenSource = g_unix_fd_add(fd, G_IO_IN, &Impl::OnListenReady, impl_.get());
    return true;
}

void LocalSocketListener::Close() {
    impl_->CloseAll();
}

bool LocalSocketListener::IsListening() const {
    return impl_->listenFd >= 0;
}

const std::filesystem::path& LocalSocketListener::Path() const {
    return impl_->path;
}

void LocalSocketListener::SetMaxMessageSize(std::size_t bytes) {
    impl_->maxSize = bytes;
}

int LocalSocketListener::ProcessPending(int timeoutMs) {
    if (impl_->listenFd < 0)
        return 0;
    std::vector<pollfd> fds;
    fds.push_back({impl_->listenFd, POLLIN, 0});
    for (const auto& [fd, connection] : impl_->connections)
        fds.push_back({fd, POLLIN, 0});
    int ready = ::poll(fds.data(), fds.size(), timeoutMs);
    if (ready <= 0)
        return 0;
    auto alive = impl_->alive;
    impl_->AcceptAll();
    int delivered = 0;
    std::vector<int> open;
    for (const auto& [fd, connection] : impl_->connections)
        open.push_back(fd);
    for (int fd : open) {
        if (!*alive)
            break;
        if (impl_->Read(fd) == Impl::ReadResult::Delivered)
            ++delivered;
    }
    return delivered;
}

namespace LocalSocket {

bool SendMessage(const std::filesystem::path& path, std::string_view message) {
    sockaddr_un address{};
    if (!MakeAddress(path, address))
        return false;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    std::size_t written = 0;
    while (ok && written < message.size()) {
        ssize_t n = ::send(fd, message.data() + written, message.size() - written, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return ok;
}

} // namespace LocalSocket

} // namespace platform
