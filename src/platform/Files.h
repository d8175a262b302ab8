#pragma once
// Files and folders of the program: the user's home, the temporary folder with unique names, the
// search for the preference folder, and plain file operations that report failure by result.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::Files {

using Path = std::filesystem::path;
using TimePoint = std::chrono::system_clock::time_point;

// $HOME, or the home folder of the user's account when it is not set.
Path HomeFolder();
// $TMPDIR when it names a folder, else /tmp.
Path TemporaryFolder();
// Creates a new empty file with a unique name in the temporary folder (prefix + random part +
// suffix) and returns its path; the file is created exclusively, so two callers never share one.
Path UniqueTemporaryFile(std::string_view prefix, std::string_view suffix = {});
// Creates a new empty folder with a unique name in the temporary folder.
Path UniqueTemporaryFolder(std::string_view prefix);
// The folder of the running program's executable.
Path ExecutableFolder();
// The preference folder: the program's folder when the preference file stands beside the program,
// else the home folder. Writability is the caller's test.
Path PreferenceFolder(const Path& programFolder, std::string_view preferenceFileName);

bool Exists(const Path& path);
bool IsFolder(const Path& path);
// Whether the file (or folder) may be written by this process; a missing file counts as writable
// when its folder is.
bool IsWritable(const Path& path);
std::optional<TimePoint> ModificationTime(const Path& path);
// The creation (birth) time where the file system keeps one.
std::optional<TimePoint> CreationTime(const Path& path);
bool SetModificationTime(const Path& path, TimePoint time);
std::optional<std::uintmax_t> FileSize(const Path& path);

// A plain copy: the copy gets the time of copying as its modification time. An existing target is
// replaced only when overwrite is set. Returns false on any failure.
bool Copy(const Path& from, const Path& to, bool overwrite = true);
// Deletes a file or an empty folder; deleting what does not exist succeeds.
bool Delete(const Path& path);
// Deletes a folder with everything in it.
bool DeleteTree(const Path& path);
bool Rename(const Path& from, const Path& to);
bool CreateFolder(const Path& path);
// The items of a folder, sorted by name; empty when it cannot be read.
std::vector<Path> ListFolder(const Path& folder);

// Creates the file only when it does not exist yet (one atomic step, also on network folders that
// honour exclusive creation) and writes the bytes into it.
enum class CreateResult { Created, Exists, Failed };
CreateResult CreateExclusive(const Path& path, std::string_view bytes);
// Puts the bytes, or a copy of a file, in place of the target through a partial copy beside it that is
// renamed over the target once complete: a failure leaves the target as it was, and a reader never
// sees a half-written file. The copy gets the time of copying as its modification time. Stale partial
// copies in the target's folder are removed first.
bool ReplaceWith(const Path& target, std::string_view bytes);
bool CopyReplacing(const Path& from, const Path& target);

// The program's partial copies: whatever is written under a temporary name beside its target and
// renamed into place once complete is named "." + the target's name + ".lvpart~" + this computer's
// name + "~" + the writing process + "~" + twelve random letters and digits, so that one left by a
// copy that was killed midway can be told from every other file and removed.
Path PartialCopyName(const Path& target);
// Whether the item's name has exactly that form.
bool IsPartialCopy(const Path& item);
// Removes the partial copies in the folder whose writer has stopped: those of this computer whose
// process no longer runs, and those of another computer untouched for a day (a copy under way keeps
// writing). Nothing else in the folder is touched.
void RemoveStalePartialCopies(const Path& folder);
// A partial copy of another computer older than this is stale.
inline constexpr std::chrono::hours kPartialCopyAbandoned{24};

// Writes what the system still holds of the file (or the entries of a folder) to the disk.
bool Sync(const Path& path);

// Whole-file reading and writing of bytes.
std::optional<std::string> ReadAll(const Path& path);
bool WriteAll(const Path& path, std::string_view bytes);

// A path as a shell user writes it: "~" and "~/" stand for the home folder, a backslash takes the
// next character literally ("My\ Files"), and surrounding quotes are removed.
Path ResolveShellPath(std::string_view text);
// The path quoted for a shell command line: in single quotes, inner single quotes escaped.
std::string ShellQuote(const Path& path);

} // namespace platform::Files
