#include "support/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testsupport {

HttpTestServer::HttpTestServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listen_ < 0)
        throw std::runtime_error("no socket");
    int ja = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listen_, 16) != 0)
        throw std::runtime_error("cannot listen on the loopback");
    socklen_t len = sizeof a;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Laufe(); });
}

HttpTestServer::~HttpTestServer() {
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    ::close(listen_);
}

std::string HttpTestServer::Basis() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void HttpTestServer::Setze(const std::string& pfad, Antwort antwort) {
    std::lock_guard<std::mutex> lock(mutex_);
    routen_[pfad] = std::move(antwort);
}

std::vector<std::string> HttpTestServer::Anfragen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return anfragen_;
}

void HttpTestServer::Laufe() {
    while (!stop_) {
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept(listen_, nullptr, nullptr);
        if (fd < 0)
            continue;
        Bediene(fd);
        ::close(fd);
    }
}

void HttpTestServer::Bediene(int fd) {
    std::string anfrage;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (anfrage.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < ende && !stop_) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        char buf[2048];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            return;
        anfrage.append(buf, static_cast<std::size_t>(n));
    }
    const auto a = anfrage.find(' ');
    const auto b = anfrage.find(' ', a + 1);
    if (a == std::string::npos || b == std::string::npos)
        return;
    const std::string pfad = anfrage.substr(a + 1, b - a - 1);
    Antwort antwort;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        anfragen_.push_back(pfad);
        auto it = routen_.find(pfad);
        if (it != routen_.end())
            antwort = it->second;
        else
            antwort = {404, {}, "not here", 0};
    }
    // A delay is waited out in small steps, so the server still stops when the test ends.
    const auto bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(antwort.verzoegerungMs);
    while (std::chrono::steady_clock::now() < bis && !stop_)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string text = "HTTP/1.1 " + std::to_string(antwort.status) + " Status\r\n";
    bool laenge = false;
    for (const auto& [name, wert] : antwort.headers) {
        text += name + ": " + wert + "\r\n";
        laenge = laenge || name == "Content-Length";
    }
    if (!laenge)
        text += "Content-Length: " + std::to_string(antwort.body.size()) + "\r\n";
    text += "Connection: close\r\n\r\n" + antwort.body;
    std::size_t gesendet = 0;
    while (gesendet < text.size() && !stop_) {
        const ssize_t n = ::send(fd, text.data() + gesendet, text.size() - gesendet, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        gesendet += static_cast<std::size_t>(n);
    }
}

} // namespace testsupport
