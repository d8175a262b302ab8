#pragma once
// Asynchronous HTTP GET requests: the transfer runs on a worker thread, and what it learns reaches the
// caller on the thread of the event loop, first the answer's status code with its headers, then either
// the whole body or an error. The client follows no redirect itself; the caller decides on the headers.
//
// Only http and https addresses are fetched. A connection has 10 seconds to be made and the whole
// request 60 seconds; a body larger than the limit (1 MB unless set) is refused with an error instead of
// being kept in memory.

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace platform::Http {

// Header names in lower case; a repeated header keeps its last value.
using Headers = std::map<std::string, std::string>;

enum class Fehler {
    Verbindung, // no connection, a failed name look-up, a broken transfer
    Zeit,       // the time limit ran out
    ZuGross,    // the body exceeds the limit
    Adresse,    // not an http or https address
};

struct Optionen {
    long verbindenMs = 10000;
    long gesamtMs = 60000;
    std::size_t maxBody = 1 << 20;
};

struct Rueckmeldungen {
    // The status and headers of the answer, as soon as they have arrived.
    std::function<void(int status, const Headers& headers)> kopf;
    // The whole body of an answer whose body was read.
    std::function<void(const std::string& url, int status, const Headers& headers, const std::string& body)> seite;
    std::function<void(Fehler fehler, const std::string& meldung)> fehler;
    // Last of all, once the request has ended whatever its outcome (not after a cancellation).
    std::function<void()> ende;
    // Decides on the worker, from status and headers, whether the body is read at all; without one
    // every body is. A request whose body is not read ends after `kopf`. Must not touch windows.
    std::function<bool(int status, const Headers& headers)> mitBody;
};

// How the answers reach the event loop; by default the toolkit's main loop. Tests may replace it.
void SetzeZusteller(std::function<void(std::function<void()>)> zusteller);

// One request at a time: a new Get replaces the pending one, whose answers never arrive.
class Client {
public:
    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void Get(const std::string& url, Rueckmeldungen rueckmeldungen, Optionen optionen = {});
    // Stops the pending request; none of its answers arrives after this.
    void Abbrechen();
    bool Laeuft() const;

    // What a request in flight shares with its worker.
    struct Zustand;

private:
    std::shared_ptr<Zustand> zustand_;
    std::thread worker_;
};

// Whether the address is an absolute http or https one.
bool IstHttpAdresse(const std::string& url);
// The scheme of an address in lower case ("https"), empty when it has none.
std::string Schema(const std::string& url);
// A location as a server gives it (absolute, or relative to the address it answered) made absolute.
std::string Aufloesen(const std::string& basis, const std::string& location);
// A file name made safe to append to a folder address: every byte but letters, digits, "-._~" and the
// "/" between folders percent-encoded.
std::string KodiereDateiname(const std::string& name);

} // namespace platform::Http
