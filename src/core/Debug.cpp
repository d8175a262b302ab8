#include "core/Debug.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "core/GlobaleDaten.h"
#include "core/NilObjectException.h"
#include "core/StringUtils.h"
#include "platform/Clock.h"
#include "platform/LocalizedText.h"
#include "platform/SystemLog.h"
#include "platform/db/Database.h"

namespace fs = std::filesystem;

namespace Debug {

namespace {

constexpr platform::LocalizedText::Constant kLogDateiName{"Debug.LogDateiName", "LinVexaLog.txt"};
constexpr platform::LocalizedText::Constant kTitelZeile{"Debug.TitelZeile", "Debug output of ^P"};
constexpr platform::LocalizedText::Constant kResDBLocked{
    "Debug.ResDBLocked",
    "Another instance of ^P is running\r\rMaybe you started ^P twice. The second instance of ^P will quit now."};

std::function<void(const std::string&)>& MessageHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::function<void()>& QuitHook() {
    static std::function<void()> hook;
    return hook;
}

void ShowMessage(const std::string& message) {
    if (MessageHook())
        MessageHook()(message);
    else
        std::cerr << message << '\n';
}

void RequestQuit() {
    if (QuitHook())
        QuitHook()();
    else
        std::exit(EXIT_FAILURE);
}

fs::path LogFile() {
    return GlobaleDaten::PrefOrdner / LogDateiName();
}

// Write protection is read from the permission bits as well as asked of the system, because a
// process running as root may write any file and would otherwise overwrite a log the user locked.
bool HasWriteBits(const fs::path& p) {
    std::error_code ec;
    const fs::perms perms = fs::status(p, ec).permissions();
    if (ec)
        return false;
    return (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) != fs::perms::none;
}

bool CanWrite(const fs::path& file) {
    std::error_code ec;
    if (fs::exists(file, ec))
        return fs::is_regular_file(file, ec) && HasWriteBits(file) && ::access(file.c_str(), W_OK) == 0;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    return fs::is_directory(folder, ec) && HasWriteBits(folder) && ::access(folder.c_str(), W_OK) == 0;
}

// Seconds since the epoch of the file's last change, or nothing when it cannot be read.
std::optional<std::time_t> ModificationTime(const fs::path& file) {
    std::error_code ec;
    const auto ft = fs::last_write_time(file, ec);
    if (ec)
        return std::nullopt;
    const auto sys = std::chrono::file_clock::to_sys(ft);
    return std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(sys));
}

void WriteLines(std::ofstream& out, std::initializer_list<std::string> lines) {
    for (const auto& line : lines)
        out << StringUtils::TextEncode(line).bytes << '\n';
}

std::string TwoDigits(int v) {
    return {static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

// The log is read across machines and languages, so its date and time take the one form every reader
// understands (2024-03-05 14:07:09) instead of the form of the locale the program happens to run in.
std::string ShortDate(const platform::Clock::LocalTime& t) {
    return std::to_string(t.year) + "-" + TwoDigits(t.month) + "-" + TwoDigits(t.day);
}

std::string LongTime(const platform::Clock::LocalTime& t) {
    return TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second);
}

std::string Stamp(const platform::Clock::LocalTime& t) {
    return ShortDate(t) + " " + LongTime(t);
}

std::time_t ToSeconds(const platform::Clock::LocalTime& t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

} // namespace

std::string LogDateiName() {
    return kLogDateiName();
}

std::string TitelZeile() {
    return kTitelZeile();
}

std::string ResDBLocked() {
    return kResDBLocked();
}

void SetMessageHook(std::function<void(const std::string&)> hook) {
    MessageHook() = std::move(hook);
}

void SetQuitHook(std::function<void()> hook) {
    QuitHook() = std::move(hook);
}

void DBErrorDebug() {
    DBErrorDebug(GlobaleDaten::Datenbank);
}

bool DBErrorDebug(platform::db::Connection* db) {
    if (db == nullptr)
        throw NilObjectException("The error check was called without a database connection.");
    return DBErrorDebug(*db);
}

bool DBErrorDebug(platform::db::Connection& db) {
    if (!db.Error())
        return false;
    // PostgreSQL follows its message with lines that quote the statement; the entry keeps the message
    // alone, on one line, as the SQLite message is.
    const std::string& message = db.ErrorMessage();
    SchreibeDebug(message.substr(0, message.find_first_of("\r\n")));
    if (db.ErrorCode() == platform::db::kDatabaseLocked) {
        ShowMessage(StringUtils::ErsetzeText(ResDBLocked()));
        RequestQuit();
    }
    return true;
}

void ErstelleDebug() {
    if (!GlobaleDaten::DebugAusgeben)
        return;
    const std::string title = StringUtils::ErsetzeText(TitelZeile()) + " " + StringUtils::GetProgVersion();
    platform::SystemLog(platform::kLogLevelDebugText, title);

    const fs::path file = LogFile();
    const platform::Clock::LocalTime now = platform::Clock::Now();
    const std::string header = title + " (" + Stamp(now) + ")";
    if (!CanWrite(file))
        return;

    // A start within the hour after the last line continues the file, so runs that follow each other
    // closely stay together; any later start begins afresh.
    std::error_code ec;
    bool append = false;
    if (fs::exists(file, ec)) {
        const auto modified = ModificationTime(file);
        append = modified && *modified + 3600 > ToSeconds(now);
    }
    std::ofstream out(file, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    if (!out)
        return;
    if (append)
        WriteLines(out, {"", ""});
    WriteLines(out, {header});
}

void SchreibeDebug(const std::string& text) {
    if (!GlobaleDaten::DebugAusgeben)
        return;
    platform::SystemLog(platform::kLogLevelDebugText, text);
    const fs::path file = LogFile();
    if (!CanWrite(file))
        return;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out)
        return;
    WriteLines(out, {Stamp(platform::Clock::Now()) + " - " + text});
}

} // namespace Debug
