#include "support/FuzzSupport.h"

#include <cstdlib>
#include <system_error>

#include "core/DBSchema.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/MandantDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/Utf8.h"
#include "print/PdfPlatform.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        const char* base = std::getenv("LINVEXA_TEST_TMP");
        if (!base || !*base)
            base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/linvexa-fuzz.XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

} // namespace

const fs::path& Scratch() {
    static ScratchFolder folder;
    return folder.path;
}

fs::path WriteScratch(const std::string& name, std::string_view bytes) {
    const fs::path file = Scratch() / name;
    if (!platform::Files::WriteAll(file, bytes))
        std::abort();
    return file;
}

void QuietProcess() {
    static const bool done = [] {
        Environment::Services s = Environment::Defaults();
        s.now = [] { return Environment::Seconds{3'900'000'000}; };
        s.macAddress = [] { return std::string("02:00:00:00:00:01"); };
        s.runCommandLine = [](const std::string&, std::chrono::milliseconds) { return platform::Shell::Result{}; };
        s.run = [](const std::vector<std::string>&, std::chrono::milliseconds) { return platform::Shell::Result{}; };
        s.sleep = [](std::chrono::milliseconds) {};
        s.yield = [] {};
        s.openURL = [](const std::string&) { return false; };
        s.openDocument = [](const fs::path&) { return false; };
        s.message = [](const std::string&) {};
        s.caution = [](const std::string&, const std::string&, const std::string&, const std::string&) {
            return false;
        };
        s.quit = [] {};
        Environment::Current() = s;
        PdfPlatform::SetMessageReporter([](const std::string&) {});
        GlobaleDaten::PrefOrdner = Scratch();
        return true;
    }();
    (void)done;
}

void ClientPreferences() {
    static const bool done = [] {
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
        GlobaleDaten::Mandant = "Fuzz";
        GlobaleDaten::BuchungsJahr = 2024;
        // The first read makes the cache this client's, so the settings set later are kept.
        GlobaleDaten::VorEin->GetWaehrungTrenn();
        return true;
    }();
    (void)done;
}

std::unique_ptr<platform::db::Connection> OpenDatabase(const fs::path& file) {
    auto db = std::make_unique<platform::db::Connection>(platform::db::Kind::SQLite);
    platform::db::ConnectParams params;
    params.path = file.string();
    params.busyTimeoutMs = 0;
    if (!db->Connect(params))
        return nullptr;
    return db;
}

std::unique_ptr<platform::db::Connection> NewDatabase(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    auto db = OpenDatabase(file);
    if (!db || !DBSchema::DBAnlegen(*db, true, false, platform::db::Kind::SQLite))
        std::abort();
    db->Commit();
    return db;
}

std::unique_ptr<platform::db::Connection> FreshDatabase(const std::string& name) {
    static const std::string vorlage = [] {
        const fs::path file = Scratch() / "template.sqlite";
        NewDatabase(file)->Close();
        const auto bytes = platform::Files::ReadAll(file);
        if (!bytes)
            std::abort();
        return *bytes;
    }();
    auto db = OpenDatabase(WriteScratch(name, vorlage));
    if (!db)
        std::abort();
    return db;
}

std::vector<std::int64_t> ClientRows(platform::db::Connection& db, const std::string& client) {
    std::vector<std::int64_t> rows;
    for (const auto& table : MandantDaten::Tabellen()) {
        auto rs = db.Select("SELECT COUNT(*) FROM " + table + " WHERE Mandant = ?", {platform::db::Value(client)});
        rows.push_back(rs && !rs->AtEnd() ? rs->Field(0).AsInt64() : -1);
    }
    return rows;
}

bool IsUtf8(std::string_view text) {
    std::string ohneNull(text);
    for (char& c : ohneNull)
        if (c == '\0')
            c = ' ';
    return platform::Utf8::IsValid(ohneNull);
}

std::vector<std::string_view> Parts(std::string_view input, char separator, std::size_t count) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        const std::size_t at = input.find(separator);
        if (at == std::string_view::npos)
            break;
        parts.push_back(input.substr(0, at));
        input.remove_prefix(at + 1);
    }
    parts.push_back(input);
    parts.resize(count);
    return parts;
}

} // namespace fuzz
