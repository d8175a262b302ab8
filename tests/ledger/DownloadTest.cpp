// The two stages of the chart download against a loopback server, with the chooser and the picker
// replaced by recorders: redirects as the rules say, the error message, the file name made safe.

#include <gtest/gtest.h>

#include <memory>

#include "ledger/KontenplanDownload.h"
#include "platform/gui/Application.h"
#include "support/HttpTestServer.h"
#include "support/TestEnv.h"

namespace {

using testsupport::HttpTestServer;
using A = HttpTestServer::Antwort;

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override { RequireDisplay(); }

    // Runs the download until it has finished or failed.
    void Lade(const std::string& wahl = "SKR 03.txt") {
        KontenplanDownload::Schritte s;
        s.waehlePlan = [this, wahl](const std::string& index) {
            indizes.push_back(index);
            return wahl;
        };
        s.waehleKonten = [this](const std::string& plan) { plaene.push_back(plan); };
        s.fertig = [this] { fertig = true; };
        s.fehler = [this](const std::string&) { fehler = true; };
        KontenplanDownload d("Index.txt", s);
        d.Starte(server->Basis() + "/Media/");
        platform::gui::Application::DoEventsUntil([&] { return fertig || fehler || !d.Laeuft(); },
                                                  std::chrono::seconds(10));
    }

    std::unique_ptr<HttpTestServer> server = std::make_unique<HttpTestServer>();
    std::vector<std::string> indizes, plaene;
    bool fertig = false, fehler = false;
};

TEST_F(DownloadTest, IndexThenChosenChart) {
    server->Setze("/Media/Index.txt", {200, {}, "SKR 03.txt\tSKR 03\tStandard\r"});
    server->Setze("/Media/SKR%2003.txt", {200, {}, "0420\tD\tA\t\t\tKasse\r"});
    Lade();
    EXPECT_TRUE(fertig);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(indizes, std::vector<std::string>{"SKR 03.txt\tSKR 03\tStandard\r"});
    EXPECT_EQ(plaene, std::vector<std::string>{"0420\tD\tA\t\t\tKasse\r"});
    EXPECT_EQ(server->Anfragen(), (std::vector<std::string>{"/Media/Index.txt", "/Media/SKR%2003.txt"}));
}

TEST_F(DownloadTest, RedirectsAsTheRulesSay) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, A>> routen;
        std::vector<std::string> indizes;
        bool fehler;
    } faelle[] = {
        {"301 with a location is followed",
         {{"/Media/Index.txt", {301, {{"Location", "/Neu/Index.txt"}}, "moved"}}, {"/Neu/Index.txt", {200, {}, "neu"}}},
         {"neu"},
         false},
        {"a relative location from the folder that answered",
         {{"/Media/Index.txt", {301, {{"Location", "Index2.txt"}}, ""}}, {"/Media/Index2.txt", {200, {}, "zwei"}}},
         {"zwei"},
         false},
        {"302 is no redirect: its body is the index",
         {{"/Media/Index.txt", {302, {{"Location", "/Neu/Index.txt"}}, "Seite 302"}}},
         {"Seite 302"},
         false},
        {"301 without a location is read as the file",
         {{"/Media/Index.txt", {301, {}, "ohne Ziel"}}},
         {"ohne Ziel"},
         false},
        {"five redirects in a row are followed",
         {{"/Media/Index.txt", {301, {{"Location", "/1"}}, ""}},
          {"/1", {301, {{"Location", "/2"}}, ""}},
          {"/2", {301, {{"Location", "/3"}}, ""}},
          {"/3", {301, {{"Location", "/4"}}, ""}},
          {"/4", {301, {{"Location", "/5"}}, ""}},
          {"/5", {200, {}, "fuenf"}}},
         {"fuenf"},
         false},
        {"a sixth is refused",
         {{"/Media/Index.txt", {301, {{"Location", "/1"}}, ""}},
          {"/1", {301, {{"Location", "/2"}}, ""}},
          {"/2", {301, {{"Location", "/3"}}, ""}},
          {"/3", {301, {{"Location", "/4"}}, ""}},
          {"/4", {301, {{"Location", "/5"}}, ""}},
          {"/5", {301, {{"Location", "/6"}}, ""}},
          {"/6", {200, {}, "sechs"}}},
         {},
         true},
        {"a redirect to another scheme is refused",
         {{"/Media/Index.txt", {301, {{"Location", "file:///etc/passwd"}}, ""}}},
         {},
         true},
        {"a final 404 shows the error and is not read", {{"/Media/Index.txt", {404, {}, "Fehlerseite"}}}, {}, true},
        {"a 500 after a redirect",
         {{"/Media/Index.txt", {301, {{"Location", "/x"}}, ""}}, {"/x", {500, {}, "kaputt"}}},
         {},
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        server = std::make_unique<HttpTestServer>();
        for (const auto& [pfad, antwort] : f.routen)
            server->Setze(pfad, antwort);
        indizes.clear();
        fertig = fehler = false;
        Lade("");
        EXPECT_EQ(indizes, f.indizes);
        EXPECT_EQ(fehler, f.fehler);
    }
}

TEST_F(DownloadTest, NoChoiceSendsNoSecondRequest) {
    server->Setze("/Media/Index.txt", {200, {}, "a.txt\tA\r"});
    Lade("");
    EXPECT_EQ(indizes.size(), 1u);
    EXPECT_TRUE(plaene.empty());
    EXPECT_FALSE(fertig);
    EXPECT_EQ(server->Anfragen().size(), 1u);
}

TEST_F(DownloadTest, NobodyListens) {
    KontenplanDownload::Schritte s;
    bool f = false;
    s.fehler = [&](const std::string&) { f = true; };
    s.waehlePlan = [](const std::string&) { return std::string("x"); };
    KontenplanDownload d("Index.txt", s);
    d.Starte("http://127.0.0.1:1/");
    platform::gui::Application::DoEventsUntil([&] { return f; }, std::chrono::seconds(10));
    EXPECT_TRUE(f);
}

TEST(DownloadRegeln, WhereARedirectMayLead) {
    const struct {
        const char* von;
        const char* nach;
        int bisher;
        const char* ziel; // empty: refused
    } faelle[] = {
        {"https://a.example/M/Index.txt", "https://b.example/Index.txt", 0, "https://b.example/Index.txt"},
        {"https://a.example/M/Index.txt", "http://b.example/Index.txt", 0, ""},
        {"http://a.example/M/Index.txt", "https://b.example/Index.txt", 0, "https://b.example/Index.txt"},
        {"http://a.example/M/Index.txt", "ftp://b.example/Index.txt", 0, ""},
        {"https://a.example/M/Index.txt", "/x", 4, "https://a.example/x"},
        {"https://a.example/M/Index.txt", "/x", 5, ""},
    };
    for (const auto& f : faelle) {
        std::string grund;
        const auto ziel = KontenplanDownload::Weiterleitung(f.von, f.nach, f.bisher, grund);
        EXPECT_EQ(ziel.value_or(""), f.ziel) << f.von << " -> " << f.nach;
        EXPECT_EQ(grund.empty(), ziel.has_value());
    }
    EXPECT_EQ(KontenplanDownload::DateiAdresse("https://a.example/M/", "SKR 03.txt"),
              "https://a.example/M/SKR%2003.txt");
}

} // namespace
