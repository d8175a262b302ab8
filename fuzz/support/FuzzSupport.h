#pragma once
// What the fuzz targets share: a private scratch folder for readers that take files, services that
// neither ask nor show nor run anything, and databases of the program's schema.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Database.h"

namespace fuzz {

// A folder of this process, removed when the process ends.
const std::filesystem::path& Scratch();
// Writes the bytes to the file of that name in the scratch folder, in place of what it held.
std::filesystem::path WriteScratch(const std::string& name, std::string_view bytes);

// Once per process: the environment's services answer without a person (messages dropped, every
// question answered no, no command, URL or document run, no pauses, no quit), the debug log and the
// preference folder lie in the scratch folder, the clock stands at a fixed time.
void QuietProcess();

// Once per process: a preferences object without database for the client "Fuzz" (settings live in its
// cache), as the readers of amounts, dates and formulas need one.
void ClientPreferences();

// A new SQLite database of the current schema with the client "Standard" in the file, which is replaced.
std::unique_ptr<platform::db::Connection> NewDatabase(const std::filesystem::path& file);
// A new database as NewDatabase makes it, copied from one made once per process (much quicker).
std::unique_ptr<platform::db::Connection> FreshDatabase(const std::string& name);
// Rows of the client in every table that holds client data, table by table: what a failed restore or
// copy must leave as it found.
std::vector<std::int64_t> ClientRows(platform::db::Connection& db, const std::string& client);
// The SQLite database in the file, or null when it cannot be opened.
std::unique_ptr<platform::db::Connection> OpenDatabase(const std::filesystem::path& file);

// Whether the text is UTF-8, zero characters allowed (which the toolkit's own check refuses).
bool IsUtf8(std::string_view text);

// The input cut into parts at each byte of the given value; missing parts are empty.
std::vector<std::string_view> Parts(std::string_view input, char separator, std::size_t count);

} // namespace fuzz
