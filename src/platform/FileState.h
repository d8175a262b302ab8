#pragma once
// What the program asks of a file before it uses it as its database: may it write there, has the
// file been locked against change, and the calendar dates it was last modified and created.

#include <filesystem>
#include <optional>

namespace platform::files {

struct Date {
    int year = 0, month = 0, day = 0;
    bool operator==(const Date&) const = default;
};

// False when the file's permissions do not let the process write it, and also when they give no one
// write permission: a file marked read-only is write-protected even for the administrator, who could
// otherwise write through the marking. A file locked by the file system is not counted here.
// Files::IsWritable asks the kernel instead (the administrator passes, a locked file fails), which
// is right for the program's own files but would not tell these two cases apart.
bool IsWritable(const std::filesystem::path& file);
// True when the file system marks the file immutable or append-only.
bool IsLocked(const std::filesystem::path& file);
// Local calendar date of the last modification; none when the file cannot be examined.
std::optional<Date> ModificationDate(const std::filesystem::path& file);
// Local calendar date of the creation where the file system records it, else of the last modification.
std::optional<Date> CreationDate(const std::filesystem::path& file);

} // namespace platform::files
