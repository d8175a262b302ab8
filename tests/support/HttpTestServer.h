#pragma once
// A small HTTP server on a loopback port for the tests of the HTTP client and the chart download. It
// answers each request from a table of paths (status, headers, body, an optional delay), closes the
// connection after each answer, and records the paths asked for. It serves only 127.0.0.1, stops when
// destroyed, and never waits longer than a test's delay.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class HttpTestServer {
public:
    struct Antwort {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        unsigned verzoegerungMs = 0; // before the answer is sent
    };

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // "http://127.0.0.1:<port>"
    std::string Basis() const;
    int Port() const { return port_; }
    // The answer to a path ("/Media/Index.txt"); an unknown path gets 404.
    void Setze(const std::string& pfad, Antwort antwort);
    // The request paths in arrival order.
    std::vector<std::string> Anfragen() const;

private:
    void Laufe();
    void Bediene(int fd);

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Antwort> routen_;
    std::vector<std::string> anfragen_;
    std::thread thread_;
};

} // namespace testsupport
