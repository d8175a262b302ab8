#include "platform/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <system_error>

namespace platform::Files {

namespace {

std::string RandomPart() {
    static thread_local std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid()) << 32};
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string part;
    for (int i = 0; i < 12; ++i)
        part += digits[random() % (sizeof digits - 1)];
    return part;
}

TimePoint FromTimespec(const timespec& ts) {
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::seconds(ts.tv_sec) +
                                                                     std::chrono::nanoseconds(ts.tv_nsec)));
}

} // namespace

Path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "/";
}

Path TemporaryFolder() {
    if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp && IsFolder(tmp))
        return tmp;
    return "/tmp";
}

Path UniqueTemporaryFile(std::string_view prefix, std::string_view suffix) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        Path path = TemporaryFolder() / (std::string(prefix) + RandomPart() + std::string(suffix));
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            break;
    }
    throw std::system_error(errno, std::generic_category(), "cannot create a temporary file");
}

Path UniqueTemporaryFolder(std::string_view prefix) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        Path path = TemporaryFolder() / (std::string(prefix) + RandomPart());
        if (::mkdir(path.c_str(), 0700) == 0)
            return path;
        if (errno != EEXIST)
            break;
    }
    throw std::system_error(errno, std::generic_category(), "cannot create a temporary folder");
}

Path ExecutableFolder() {
    std::error_code ec;
    Path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

Path PreferenceFolder(const Path& programFolder, std::string_view preferenceFileName) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(programFolder / std::string(preferenceFileName), ec))
        return programFolder;
    return HomeFolder();
}

bool Exists(const Path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool IsFolder(const Path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool IsWritable(const Path& path) {
    if (Exists(path))
        return ::access(path.c_str(), W_OK) == 0;
    Path folder = path.parent_path().empty() ? Path(".") : path.parent_path();
    return ::access(folder.c_str(), W_OK) == 0;
}

std::optional<TimePoint> ModificationTime(const Path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FromTimespec(st.st_mtim);
}

std::optional<TimePoint> CreationTime(const Path& path) {
    struct statx sx {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &sx) != 0 || !(sx.stx_mask & STATX_BTIME))
        return std::nullopt;
    timespec ts{static_cast<time_t>(sx.stx_btime.tv_sec), static_cast<long>(sx.stx_btime.tv_nsec)};
    return FromTimespec(ts);
}

bool SetModificationTime(const Path& path, TimePoint time) {
    auto since = time.time_since_epoch();
    auto seconds = std::chrono::floor<std::chrono::seconds>(since);
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(seconds.count());
    times[1].tv_nsec = static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count());
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

std::optional<std::uintmax_t> FileSize(const Path& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return std::nullopt;
    return size;
}

bool Copy(const Path& from, const Path& to, bool overwrite) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(from, ec))
        return false;
    if (std::filesystem::equivalent(from, to, ec))
        return false;
    auto options = overwrite ? std::filesystem::copy_options::overwrite_existing : std::filesystem::copy_options::none;
    if (!std::filesystem::copy_file(from, to, options, ec) || ec)
        return false;
    // The copy is new data at this place: its modification time is now, not the source's.
    ::utimensat(AT_FDCWD, to.c_str(), nullptr, 0);
    return true;
}

bool Delete(const Path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return !ec;
}

bool DeleteTree(const Path& path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    return !ec;
}

bool Rename(const Path& from, const Path& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return !ec;
}

bool CreateFolder(const Path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return !ec && IsFolder(path);
}

std::vector<Path> ListFolder(const Path& folder) {
    std::vector<Path> items;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        items.push_back(it->path());
    std::sort(items.begin(), items.end());
    return items;
}

std::optional<std::string> ReadAll(const Path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

bool WriteAll(const Path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

CreateResult CreateExclusive(const Path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == EEXIST ? CreateResult::Exists : CreateResult::Failed;
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            written += static_cast<std::size_t>(n);
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        ::unlink(path.c_str());
    return ok ? CreateResult::Created : CreateResult::Failed;
}

namespace {

constexpr std::string_view kPartialMarker = ".lvpart~";
constexpr std::size_t kPartialRandomLength = 12;

// This computer's name as it may stand in a file name: letters, digits, ".", "-" and "_".
std::string HostPart() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        name[0] = 0;
    std::string host;
    for (const char* c = name; *c; ++c) {
        const bool plain = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                           *c == '.' || *c == '-' || *c == '_';
        host += plain ? *c : '_';
    }
    return host.empty() ? "host" : host;
}

struct PartialCopy {
    std::string host;
    long long process = 0;
};

// The writer of a partial copy, read from its name; nothing when the name is not of that form.
std::optional<PartialCopy> ReadPartialCopyName(const std::string& name) {
    const auto marker = name.rfind(kPartialMarker);
    // A leading "." and at least one character of the target's name before the marker.
    if (name.size() < 2 || name[0] != '.' || marker == std::string::npos || marker < 2)
        return std::nullopt;
    const std::string rest = name.substr(marker + kPartialMarker.size());
    const auto first = rest.find('~');
    const auto second = first == std::string::npos ? first : rest.find('~', first + 1);
    if (second == std::string::npos || rest.find('~', second + 1) != std::string::npos)
        return std::nullopt;
    PartialCopy copy;
    copy.host = rest.substr(0, first);
    const std::string process = rest.substr(first + 1, second - first - 1);
    const std::string random = rest.substr(second + 1);
    auto all = [](const std::string& text, auto allowed) {
        return !text.empty() && std::all_of(text.begin(), text.end(), allowed);
    };
    const bool hostOk = all(copy.host, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == '_';
    });
    const bool processOk = process.size() <= 10 && all(process, [](char c) { return c >= '0' && c <= '9'; });
    const bool randomOk = random.size() == kPartialRandomLength &&
                          all(random, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
    if (!hostOk || !processOk || !randomOk)
        return std::nullopt;
    copy.process = std::stoll(process);
    return copy;
}

bool ProcessRuns(long long process) {
    if (process <= 0 || process > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH;
}

Path FolderOf(const Path& target) {
    return target.parent_path().empty() ? Path(".") : target.parent_path();
}

} // namespace

Path PartialCopyName(const Path& target) {
    return FolderOf(target) / ("." + target.filename().string() + std::string(kPartialMarker) + HostPart() + "~" +
                               std::to_string(::getpid()) + "~" + RandomPart());
}

bool IsPartialCopy(const Path& item) {
    return ReadPartialCopyName(item.filename().string()).has_value();
}

void RemoveStalePartialCopies(const Path& folder) {
    const std::string host = HostPart();
    const auto now = std::chrono::system_clock::now();
    for (const auto& item : ListFolder(folder)) {
        const auto copy = ReadPartialCopyName(item.filename().string());
        std::error_code ec;
        if (!copy || !std::filesystem::is_regular_file(std::filesystem::symlink_status(item, ec)))
            continue;
        bool stale = false;
        if (copy->host == host) {
            stale = copy->process != ::getpid() && !ProcessRuns(copy->process);
        } else {
            const auto changed = ModificationTime(item);
            stale = changed && now - *changed > kPartialCopyAbandoned;
        }
        if (stale)
            Delete(item);
    }
}

bool Sync(const Path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool ReplaceWith(const Path& target, std::string_view bytes) {
    RemoveStalePartialCopies(FolderOf(target));
    const Path part = PartialCopyName(target);
    if (CreateExclusive(part, bytes) != CreateResult::Created)
        return false;
    if (Rename(part, target))
        return true;
    Delete(part);
    return false;
}

bool CopyReplacing(const Path& from, const Path& target) {
    RemoveStalePartialCopies(FolderOf(target));
    const Path part = PartialCopyName(target);
    if (!Copy(from, part, false)) {
        Delete(part);
        return false;
    }
    if (Rename(part, target))
        return true;
    Delete(part);
    return false;
}

Path ResolveShellPath(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n'))
        text.remove_suffix(1);
    std::string out;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            else if (c == '\\' && quote == '"' && i + 1 < text.size())
                out += text[++i];
            else
                out += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\' && i + 1 < text.size()) {
            out += text[++i];
        } else {
            out += c;
        }
    }
    if (out == "~")
        return HomeFolder();
    if (out.size() >= 2 && out[0] == '~' && out[1] == '/' && !(text.size() && (text[0] == '\'' || text[0] == '"')))
        return HomeFolder() / out.substr(2);
    return out;
}

std::string ShellQuote(const Path& path) {
    std::string quoted = "'";
    for (char c : path.string()) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

} // namespace platform::Files
