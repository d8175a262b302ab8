#include "platform/FileState.h"

#include "platform/Files.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform::files {

namespace {

std::optional<Date> LocalDate(Files::TimePoint time) {
    // Whole seconds rounded down, as the file system's own seconds field counts them.
    const auto t = static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count());
    std::tm tm{};
    if (!localtime_r(&t, &tm))
        return std::nullopt;
    return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

} // namespace

bool IsWritable(const std::filesystem::path& file) {
    // By the permission bits alone, so that a file locked by the file system is reported as locked
    // and not as write-protected.
    struct stat st {};
    if (stat(file.c_str(), &st) != 0)
        return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false;
    const uid_t uid = geteuid();
    if (uid == 0)
        return true;
    if (st.st_uid == uid)
        return (st.st_mode & S_IWUSR) != 0;
    bool inGroup = st.st_gid == getegid();
    if (!inGroup) {
        std::vector<gid_t> groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
        const int n = getgroups(static_cast<int>(groups.size()), groups.data());
        for (int i = 0; i < n && !inGroup; ++i)
            inGroup = groups[static_cast<std::size_t>(i)] == st.st_gid;
    }
    return (st.st_mode & (inGroup ? S_IWGRP : S_IWOTH)) != 0;
}

bool IsLocked(const std::filesystem::path& file) {
    // Read from the file's attributes without opening it: the file is often a database that this
    // process has open, and closing any descriptor of it would drop SQLite's locks on it.
    struct statx sx {};
    if (statx(AT_FDCWD, file.c_str(), 0, STATX_BASIC_STATS, &sx) != 0)
        return false;
    const std::uint64_t flags = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    return (sx.stx_attributes_mask & flags) != 0 && (sx.stx_attributes & flags) != 0;
}

std::optional<Date> ModificationDate(const std::filesystem::path& file) {
    const auto time = Files::ModificationTime(file);
    return time ? LocalDate(*time) : std::nullopt;
}

std::optional<Date> CreationDate(const std::filesystem::path& file) {
    if (const auto time = Files::CreationTime(file))
        return LocalDate(*time);
    return ModificationDate(file);
}

} // namespace platform::files
