// The preference file, which says which database to open, and the opening of that database at
// start-up.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <system_error>

#include "core/DBAktualisieren.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/OpenDatabase.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/db/Database.h"

namespace fs = std::filesystem;

namespace {

constexpr platform::LocalizedText::Constant kResFehlerDBServer{
    "Voreinstellungen.ResFehlerDBServer",
    "Error connecting Server\r\rIt is not possible to connect to the server:\r\r    DatabaseName: ^1\r    Host: "
    "^2\r    Port: ^3\r    UserName: ^4"};

std::function<bool()>& Chooser() {
    static std::function<bool()> chooser;
    return chooser;
}

std::function<void(const std::string&)>& MessageHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

void ZeigeMeldung(const std::string& meldung) {
    if (MessageHook())
        MessageHook()(meldung);
    else
        Environment::Current().message(meldung);
}

// --- Byte layout of the file -------------------------------------------------------------------------

void SchreibeZahl(std::string& out, std::int64_t wert) {
    const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(wert));
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((bits >> shift) & 0xFF);
}

// The length field is one byte: a longer text is cut at the last whole character within 255 bytes.
void SchreibeText(std::string& out, const std::string& text, const char* feld) {
    std::size_t n = text.size();
    if (n > 255) {
        n = 255;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
        Debug::SchreibeDebug(std::string("Preference file: the ") + feld + " is longer than 255 bytes and was cut");
    }
    out += static_cast<char>(n);
    out.append(text, 0, n);
}

class Leser {
public:
    explicit Leser(std::string_view bytes) : bytes_(bytes) {}
    bool Zahl(std::int64_t& wert) {
        if (bytes_.size() - pos_ < 4)
            return false;
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits = (bits << 8) | static_cast<unsigned char>(bytes_[pos_++]);
        const float f = std::bit_cast<float>(bits);
        // Truncation toward zero; what no 64-bit integer holds reads as 0.
        wert = std::isfinite(f) && std::fabs(f) < 9.2e18f ? static_cast<std::int64_t>(std::trunc(f)) : 0;
        return true;
    }
    bool Text(std::string& wert) {
        if (pos_ >= bytes_.size())
            return false;
        const std::size_t n = static_cast<unsigned char>(bytes_[pos_++]);
        if (bytes_.size() - pos_ < n)
            return false;
        wert.assign(bytes_.substr(pos_, n));
        pos_ += n;
        return true;
    }
    bool AmEnde() const { return pos_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

void LeereVerbindungsWerte() {
    GlobaleDaten::DatenbankPfad.clear();
    GlobaleDaten::DatenbankName.clear();
    GlobaleDaten::DatenbankHost.clear();
    GlobaleDaten::DatenbankPort = 0;
    GlobaleDaten::DatenbankUserName.clear();
    GlobaleDaten::DatenbankPassword.clear();
}

// Writes the bytes to a new file beside the target, readable and writable by the owner only, and
// puts it in the target's place; a failure leaves the previous file as it was.
bool SchreibePrivat(const fs::path& ziel, const std::string& bytes) {
    const fs::path neu = ziel.string() + ".neu";
    ::unlink(neu.c_str());
    const int fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    // The process's umask can only narrow the mode; this makes sure of the rest.
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    std::size_t geschrieben = 0;
    while (ok && geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
        } else {
            geschrieben += static_cast<std::size_t>(n);
        }
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(neu.c_str(), ziel.c_str()) == 0;
    if (!ok)
        ::unlink(neu.c_str());
    return ok;
}

// The file at the path is a plain file of this user, readable and writable by nobody else, and holds
// exactly these bytes.
bool UnveraendertUndPrivat(const fs::path& pfad, const std::string& bytes) {
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 077) != 0 || static_cast<std::size_t>(st.st_size) != bytes.size())
        return false;
    const auto gelesen = platform::Files::ReadAll(pfad);
    return gelesen && *gelesen == bytes;
}

} // namespace

// --- Hooks -------------------------------------------------------------------------------------------

void Voreinstellungen::SetChooser(std::function<bool()> chooser) {
    Chooser() = std::move(chooser);
}

void Voreinstellungen::SetMessageHook(std::function<void(const std::string&)> hook) {
    MessageHook() = std::move(hook);
}

std::string Voreinstellungen::FehlerDBServerMeldung(const std::string& name, const std::string& host, std::int64_t port,
                                                    const std::string& user) {
    return StringUtils::ErsetzeText(kResFehlerDBServer(), name, host, StringUtils::IntegerText(port), user);
}

// --- The preference file -----------------------------------------------------------------------------

fs::path Voreinstellungen::PrefDateiPfad() {
    return GlobaleDaten::PrefOrdner / StringUtils::ErsetzeText(GlobaleDaten::PrefDateiName());
}

std::string Voreinstellungen::PrefDateiBytes() {
    std::string out;
    SchreibeZahl(out, GlobaleDaten::DatenbankTyp);
    SchreibeText(out, GlobaleDaten::DatenbankPfad, "database path");
    SchreibeText(out, GlobaleDaten::DatenbankName, "database name");
    SchreibeText(out, GlobaleDaten::DatenbankHost, "host");
    SchreibeZahl(out, GlobaleDaten::DatenbankPort);
    SchreibeText(out, GlobaleDaten::DatenbankUserName, "user name");
    SchreibeText(out, GlobaleDaten::DatenbankPassword, "password");
    return out;
}

bool Voreinstellungen::LesePrefDateiBytes(std::string_view bytes) {
    Leser leser(bytes);
    std::int64_t typ = 0, port = 0;
    std::string pfad, name, host, user, passwort;
    const bool ok = leser.Zahl(typ) && leser.Text(pfad) && leser.Text(name) && leser.Text(host) && leser.Zahl(port) &&
                    leser.Text(user) && leser.Text(passwort) && leser.AmEnde();
    if (!ok) {
        // A damaged file says nothing reliable: the start continues as without one, to the chooser.
        Debug::SchreibeDebug("The preference file is damaged (" + StringUtils::IntegerText(bytes.size()) +
                             " bytes); its connection values are ignored");
        LeereVerbindungsWerte();
        return false;
    }
    GlobaleDaten::DatenbankTyp = typ;
    GlobaleDaten::DatenbankPfad = std::move(pfad);
    GlobaleDaten::DatenbankName = std::move(name);
    GlobaleDaten::DatenbankHost = std::move(host);
    GlobaleDaten::DatenbankPort = port;
    GlobaleDaten::DatenbankUserName = std::move(user);
    GlobaleDaten::DatenbankPassword = std::move(passwort);
    return true;
}

void Voreinstellungen::OeffnePrefDatei() {
    const auto bytes = platform::Files::ReadAll(PrefDateiPfad());
    if (!bytes) {
        LeereVerbindungsWerte();
        return;
    }
    LesePrefDateiBytes(*bytes);
}

bool Voreinstellungen::Speichern() {
    if (GlobaleDaten::PrefOrdner.empty())
        return false;
    const fs::path pfad = PrefDateiPfad();
    const std::string bytes = PrefDateiBytes();
    // Every start and every quit store the file; one that already holds these bytes for its owner alone
    // is not flushed to disk once more.
    if (UnveraendertUndPrivat(pfad, bytes))
        return true;
    return SchreibePrivat(pfad, bytes);
}

// --- Opening the database ----------------------------------------------------------------------------

Voreinstellungen::Voreinstellungen(DatenbankOeffnen) {
    OeffnePrefDatei();
    OeffneDB();
}

void Voreinstellungen::OeffneDB() {
    if (GlobaleDaten::DatenbankTyp < 4)
        OeffneDBLokal();
    else if (GlobaleDaten::DatenbankTyp == 4)
        OeffneDBRealServer();
    else
        OeffneDBPostgres();
}

void Voreinstellungen::OeffneDBLokal() {
    std::unique_ptr<platform::db::Connection> db;
    if (!GlobaleDaten::DatenbankPfad.empty()) {
        Hilfsroutinen::LoescheJournalDatei();
        std::error_code ec;
        const fs::path datei = fs::absolute(GlobaleDaten::DatenbankPfad, ec);
        // A path whose file is gone is not recreated: an empty database there would hide the loss.
        if (!ec && fs::is_regular_file(datei, ec)) {
            if (!DBAktualisieren::Versionspruefung(datei, true)) {
                ProgBeendenGewaehlt = true;
                GlobaleDaten::ForceQuit = true;
                return;
            }
            auto verbindung = std::make_unique<platform::db::Connection>(platform::db::Kind::SQLite);
            platform::db::ConnectParams p;
            p.path = datei.string();
            if (verbindung->Connect(p)) {
                GlobaleDaten::DatenbankPfad = datei.string();
                db = std::move(verbindung);
            } else {
                Debug::SchreibeDebug("The database file cannot be opened: " + verbindung->ErrorMessage());
            }
        }
    }
    if (db) {
        OpenDatabase::Adopt(std::move(db));
        Speichern();
        return;
    }
    OpenDatabase::CommitAndClose();
    ZeigeWaehleDB();
}

void Voreinstellungen::OeffneDBPostgres() {
    OeffneDBServer(5);
}

void Voreinstellungen::OeffneDBRealServer() {
    OeffneDBServer(4);
}

void Voreinstellungen::OeffneDBServer(std::int64_t typ) {
    const auto kind = typ == 4 ? platform::db::Kind::CubeSQL : platform::db::Kind::PostgreSQL;
    if (auto db = OpenDatabase::ConnectServer(kind)) {
        OpenDatabase::Adopt(std::move(db));
        DBAktualisieren::AktualisiereDB(*GlobaleDaten::Datenbank, kind);
        return;
    }
    const auto p = OpenDatabase::ServerParams();
    ZeigeMeldung(FehlerDBServerMeldung(p.databaseName, p.host, p.port, p.user));
    ZeigeWaehleDB();
}

void Voreinstellungen::ZeigeWaehleDB() {
    // Without a chooser (no windows installed) there is nothing to open: the program ends.
    if (!Chooser())
        Debug::SchreibeDebug("No database could be opened and no database chooser is installed");
    const bool beenden = Chooser() ? Chooser()() : true;
    if (beenden) {
        ProgBeendenGewaehlt = true;
        GlobaleDaten::ForceQuit = true;
    }
}
