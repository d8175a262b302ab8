#pragma once
// Backups of the local database file in a backup folder, pruned to the number the client keeps, made
// on demand and at quit by the chosen interval; and the restore of the current client from a backup.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Environment.h"
#include "platform/LocalizedText.h"

namespace platform::db {
class Connection;
}

namespace Datensicherung {

using Text = platform::LocalizedText::Constant;

inline constexpr Text ResBackNichtGewaehlt{
    "Datensicherung.ResBackNichtGewaehlt",
    "There was no backup-folder chosen.\n\nPlease select now the backup folder."};
inline constexpr Text ResBackNichtGefunden{
    "Datensicherung.ResBackNichtGefunden",
    "It was not possible to find the folder with the backup files.\n\nPlease select now the backup folder."};
inline constexpr Text ResBackupTitel{"Datensicherung.ResBackupTitel", "Backup"};
inline constexpr Text ResBackupPrompt{"Datensicherung.ResBackupPrompt", "Please choose the folder for the backup"};
inline constexpr Text ResDatenbankFehlerhaft{
    "Datensicherung.ResDatenbankFehlerhaft",
    "It was not possible to open the chosen database.\r\rPlease check your backup file."};
inline constexpr Text ResMandantFehlt{"Datensicherung.ResMandantFehlt",
                                      "The actual client isn't available in the backup file.\r\rPlease check your "
                                      "backup file."};
inline constexpr Text ResHazardRestore{
    "Datensicherung.ResHazardRestore",
    "This function overwrites the data in the actual client.\r\rDo you want to restore?"};
inline constexpr Text ResHazardimportTitel{"Datensicherung.ResHazardimportTitel", "Restore client"};
inline constexpr Text ResFortschrittRestore{"Datensicherung.ResFortschrittRestore", "Restore client..."};
inline constexpr Text ResRestoreErfolgreich{
    "Datensicherung.ResRestoreErfolgreich",
    "Client restored\r\rTo use you the restored client ^P must be restarted. ^P quits now. Please restart it."};
inline constexpr Text ResRestoreFehler{
    "Datensicherung.ResRestoreFehler",
    "The client could not be restored.\r\rIts data are as they were before. Please check your backup file."};

// Backup on demand: asks for the backup folder when none is stored or the stored one is missing.
void Datensicherung();
// At quit: backs up when the interval says so (never for a read-only user).
void AutoDatensicherung();
// Commits the global connection's work and copies the database to the backup file through SQLite,
// the connection staying open. False when the copy failed (the reason is logged).
bool SichereDatei(const std::filesystem::path& ziel);
// Deletes the oldest backups of the database so that, with the new one, the kept number remains. A kept
// number below 1 counts as 1.
void LoeschAltSicherungen(const std::string& dateiName, const std::filesystem::path& ordner);
// Whether the item is a backup of the database whose backup names begin with the prefix: the prefix,
// one character, ten digits, then ".rsd", ".vdb" or nothing.
bool IsDBDatei(const std::string& prefix, const std::filesystem::path& item);
bool IsOrdnerVorhanden(const std::optional<std::filesystem::path>& ordner);
// Replaces the current client by the client of the same name in a backup file the user chooses, then
// ends the program.
void RueckSicherung();
// Whether the database registers the current client exactly once.
bool TesteEinMandant(platform::db::Connection& db);

// Whether the interval code asks for a backup after the seconds passed since the last one: 0 always,
// 1 after more than a day, 2 after more than a week, 3 after more than 30 days, anything else never.
bool SicherungFaellig(std::int64_t intervall, Environment::Seconds seitLetzter);
// Replaces the client's rows in the target by those of the same client in the backup, in one
// transaction of the target that it commits; on any failure it rolls back and answers false, and the
// client is as it was. The balances and period sums are not copied: the caller rebuilds them.
bool StelleMandantWiederHer(platform::db::Connection& sicherung, platform::db::Connection& ziel,
                            const std::string& mandant);

} // namespace Datensicherung
