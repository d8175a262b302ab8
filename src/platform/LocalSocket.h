#pragma once
// Local stream sockets addressed by a path: a listener that receives whole messages from programs of the
// same user, and a sender that delivers one message to such a listener.
//
// A message is everything a peer writes on one connection until it closes its side; the pieces of all
// reads are joined before the message is handed on, so a message split by the kernel arrives whole.
// The socket file is created readable and writable by its owner only, a socket file left behind by an
// earlier run is removed first, and connections of another user are refused.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class LocalSocketListener {
public:
    // Error codes handed to OnError.
    enum Error {
        // The path is taken by something that is not a stale socket file of this user.
        PathInUse = 1,
        // The socket could not be created, bound or put into listening.
        ListenFailed = 2,
        // A connection was refused because its peer runs as another user.
        ForeignPeer = 3,
        // A connection sent more than the size limit; it was closed and its bytes dropped.
        TooLarge = 4,
    };

    LocalSocketListener();
    ~LocalSocketListener();
    LocalSocketListener(const LocalSocketListener&) = delete;
    LocalSocketListener& operator=(const LocalSocketListener&) = delete;

    // Starts listening on the path; a listener that was listening before is closed first. When an event
    // loop of the toolkit runs, arriving connections and data are handled from it; without one the
    // caller runs ProcessPending. False (and OnError with the code) when it cannot listen.
    bool Listen(const std::filesystem::path& path);
    // Stops listening, drops connections that are still open and removes the socket file.
    void Close();
    bool IsListening() const;
    const std::filesystem::path& Path() const;

    // Accepts the waiting connections and reads what has arrived, waiting up to the given time for
    // something to happen; messages of connections that closed are delivered. Returns the number of
    // messages delivered.
    int ProcessPending(int timeoutMs = 0);

    // The largest message accepted; longer ones are dropped with TooLarge.
    void SetMaxMessageSize(std::size_t bytes);

    std::function<void(const std::string& message)> OnMessage;
    std::function<void(int error)> OnError;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

namespace LocalSocket {

// Connects to the listener at the path, writes the message, closes the connection. False when no
// listener could be reached or the message could not be written whole.
bool SendMessage(const std::filesystem::path& path, std::string_view message);

} // namespace LocalSocket

} // namespace platform
