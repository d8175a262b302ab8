// The asynchronous HTTP client against a server on the loopback: answers reach the event loop in
// order (headers, then body or error, then the end), bodies are limited, only http and https are
// fetched, time limits hold, and a cancelled or replaced request reports nothing more.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Http.h"
#include "platform/gui/Application.h"
#include "support/HttpTestServer.h"
#include "support/TestEnv.h"

namespace {

namespace Http = platform::Http;
using testsupport::HttpTestServer;

struct Protokoll {
    std::vector<std::string> ereignisse;
    int status = 0;
    Http::Headers headers;
    std::string body;
    Http::Fehler fehler = Http::Fehler::Verbindung;
    bool fertig = false;

    Http::Rueckmeldungen Rueckmeldungen(bool body400 = false) {
        Http::Rueckmeldungen r;
        r.kopf = [this](int s, const Http::Headers& h) {
            ereignisse.push_back("kopf " + std::to_string(s));
            status = s;
            headers = h;
        };
        r.seite = [this](const std::string&, int, const Http::Headers&, const std::string& b) {
            ereignisse.push_back("seite");
            body = b;
        };
        r.fehler = [this](Http::Fehler f, const std::string&) {
            ereignisse.push_back("fehler");
            fehler = f;
        };
        r.ende = [this] { fertig = true; };
        if (!body400)
            r.mitBody = [](int s, const Http::Headers&) { return s < 400; };
        return r;
    }
    bool Warte() {
        return platform::gui::Application::DoEventsUntil([this] { return fertig; }, std::chrono::seconds(10));
    }
};

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override { RequireDisplay(); }
    HttpTestServer server;
};

TEST_F(HttpTest, HeadersThenTheWholeBody) {
    std::string gross(300000, 'x');
    server.Setze("/a.txt", {200, {{"X-Probe", "1"}}, gross});
    Protokoll p;
    Http::Client c;
    c.Get(server.Basis() + "/a.txt", p.Rueckmeldungen());
    ASSERT_TRUE(p.Warte());
    EXPECT_EQ(p.ereignisse, (std::vector<std::string>{"kopf 200", "seite"}));
    EXPECT_EQ(p.headers["x-probe"], "1") << "header names in lower case";
    EXPECT_EQ(p.body, gross);
}

TEST_F(HttpTest, AnErrorStatusEndsWithoutItsBody) {
    Protokoll p;
    Http::Client c;
    c.Get(server.Basis() + "/fehlt", p.Rueckmeldungen());
    ASSERT_TRUE(p.Warte());
    EXPECT_EQ(p.ereignisse, (std::vector<std::string>{"kopf 404"}));
    EXPECT_EQ(p.body, "");
}

TEST_F(HttpTest, Failures) {
    server.Setze("/gross", {200, {}, std::string(5000, 'y')});
    server.Setze("/langsam", {200, {}, "spaet", 3000});
    const struct {
        const char* name;
        std::string url;
        Http::Optionen optionen;
        Http::Fehler fehler;
    } faelle[] = {
        {"body over the limit", server.Basis() + "/gross", {10000, 60000, 1000}, Http::Fehler::ZuGross},
        {"time limit", server.Basis() + "/langsam", {10000, 300, 1 << 20}, Http::Fehler::Zeit},
        {"nobody listens", "http://127.0.0.1:1/x", {}, Http::Fehler::Verbindung},
        {"a file address", "file:///etc/passwd", {}, Http::Fehler::Adresse},
        {"another scheme", "ftp://127.0.0.1/x", {}, Http::Fehler::Adresse},
        {"no scheme", "127.0.0.1/x", {}, Http::Fehler::Adresse},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Protokoll p;
        Http::Client c;
        c.Get(f.url, p.Rueckmeldungen(), f.optionen);
        ASSERT_TRUE(p.Warte());
        ASSERT_FALSE(p.ereignisse.empty());
        EXPECT_EQ(p.ereignisse.back(), "fehler");
        EXPECT_EQ(p.fehler, f.fehler);
        EXPECT_EQ(p.body, "");
    }
}

TEST_F(HttpTest, AReplacedOrCancelledRequestReportsNothing) {
    server.Setze("/langsam", {200, {}, "alt", 400});
    server.Setze("/neu", {200, {}, "neu"});
    Protokoll alt, neu;
    Http::Client c;
    c.Get(server.Basis() + "/langsam", alt.Rueckmeldungen());
    c.Get(server.Basis() + "/neu", neu.Rueckmeldungen());
    ASSERT_TRUE(neu.Warte());
    EXPECT_EQ(neu.body, "neu");
    EXPECT_TRUE(alt.ereignisse.empty());
    Protokoll weg;
    c.Get(server.Basis() + "/neu", weg.Rueckmeldungen());
    c.Abbrechen();
    Protokoll danach;
    Http::Client d;
    d.Get(server.Basis() + "/neu", danach.Rueckmeldungen());
    ASSERT_TRUE(danach.Warte());
    EXPECT_TRUE(weg.ereignisse.empty());
    EXPECT_FALSE(weg.fertig);
}

TEST(HttpAdressen, ResolvingAndEncoding) {
    const struct {
        const char* basis;
        const char* location;
        const char* ziel;
    } faelle[] = {
        {"https://a.example/x/y/Index.txt", "https://b.example/z", "https://b.example/z"},
        {"https://a.example/x/y/Index.txt", "/neu/Index.txt", "https://a.example/neu/Index.txt"},
        {"https://a.example/x/y/Index.txt", "Index2.txt", "https://a.example/x/y/Index2.txt"},
        {"https://a.example/x/y/Index.txt?q=1", "z.txt", "https://a.example/x/y/z.txt"},
        {"http://a.example", "b.txt", "http://a.example/b.txt"},
        {"https://a.example/x", "//c.example/d", "https://c.example/d"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Http::Aufloesen(f.basis, f.location), f.ziel) << f.location;
    EXPECT_EQ(Http::KodiereDateiname("SKR 03 (neu).txt"), "SKR%2003%20%28neu%29.txt");
    EXPECT_EQ(Http::KodiereDateiname("de/SKR03.txt"), "de/SKR03.txt");
    EXPECT_EQ(Http::KodiereDateiname("a?b#c&d"), "a%3Fb%23c%26d");
    EXPECT_EQ(Http::KodiereDateiname("\xC3\xA4"), "%C3%A4");
    EXPECT_TRUE(Http::IstHttpAdresse("HTTPS://a.example/"));
    EXPECT_FALSE(Http::IstHttpAdresse("https://"));
    EXPECT_FALSE(Http::IstHttpAdresse("javascript:alert(1)"));
    EXPECT_EQ(Http::Schema("HtTp://x"), "http");
}

} // namespace
