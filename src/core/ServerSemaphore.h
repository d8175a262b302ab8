#pragma once
// One local database file used on several computers in turn: a copy of the file lies in a shared
// server folder beside a semaphore file that records which computer used the database last, when,
// and whether it still does. A control file beside the program switches the feature on; without it
// every operation returns at once.
//
// Control file (Mac Roman text, one value a line): the semaphore file's path, the server copy's path,
// a command line run before and one run after each visit to the server folder.
// Semaphore file (three lines): the time in total seconds, the writing computer's hardware address,
// "1" while in use or "0" once released.

#include <filesystem>
#include <optional>
#include <string>

#include "core/Environment.h"
#include "platform/LocalizedText.h"

namespace ServerSemaphore {

using Text = platform::LocalizedText::Constant;

inline constexpr Text ResSemaNichtGefunden{
    "ServerSemaphore.ResSemaNichtGefunden",
    "The semaphore file was not found.\r\rIt can't be ensured that the database is up date. Start ^p nevertheless."};
inline constexpr Text ResSemaNichtGefundenTitel{"ServerSemaphore.ResSemaNichtGefundenTitel", "The semaphore not found"};
inline constexpr Text ResStarten{"ServerSemaphore.ResStarten", "Starten"};
inline constexpr Text ResNichtAktuell{
    "ServerSemaphore.ResNichtAktuell",
    "At last, you used the database on another computer.\r\rPlease update the database. Afterwards you can start "
    "^P again."};
inline constexpr Text ResAktualisiereDB{"ServerSemaphore.ResAktualisiereDB", "Update database file..."};
inline constexpr Text ResSichereDB{"ServerSemaphore.ResSichereDB", "Save database file..."};
inline constexpr Text ResFehlerDBDateiNichtServer{"ServerSemaphore.ResFehlerDBDateiNichtServer",
                                                  "It was not possible to copy the database file to the server."};
inline constexpr Text ResFehlerDBDateiNichtGefunden{
    "ServerSemaphore.ResFehlerDBDateiNichtGefunden",
    "The database file  was not found.\r\rIt is not possible to determine which file is actual. ^P must quit now."};
inline constexpr Text ResFehlerSemaphoreErstellung{"ServerSemaphore.ResFehlerSemaphoreErstellung",
                                                   "The semaphore file ^1  could not be created."};
inline constexpr Text SemaphoreDateiName{"ServerSemaphore.SemaphoreDateiName", "Lin-Vexa (Sema).txt"};

// Fixed values: the longest wait for the server folder, the pause between two looks, the margin of
// the time tests, and the time-out of each command.
inline constexpr Environment::Seconds kWarteSekunden = 30;
inline constexpr std::chrono::milliseconds kWartePause{500};
inline constexpr Environment::Seconds kZeitToleranz = 20;
inline constexpr std::chrono::milliseconds kBefehlTimeout{30000};
// A lock file older than this was left by a computer that stopped while it held it.
inline constexpr Environment::Seconds kSperreVerwaist = 120;

// Start-up: fetches a newer server copy, refuses the start while another computer holds the database
// or used it after this computer's file was written, and marks the semaphore as in use. May end the
// program (through the environment's quit; GlobaleDaten::ForceQuit set where the quit must skip its
// saving).
void TesteSemaphore();
// Quit: copies the local file to the server folder and marks the semaphore as released.
void SchreibeSemaphore();

// The control file's four lines; false when there is none or it cannot be read.
bool LeseSemaPref(std::string& semaphorePfad, std::string& serverDBPfad, std::string& befehlVor,
                  std::string& befehlNach);
// Runs the user's command line through the shell with the time-out; an empty one is not run.
void StarteApp(const std::string& befehl);
// Fetches the server copy when it is more than 20 seconds newer than the local file (a database copy made
// by SQLite: a server file that is no database is not fetched, only logged). False when the
// server copy or the local file is missing: the message has been shown and the program is ending.
bool DBAktualisieren(const std::string& serverDBPfad);
// Puts a copy of the local database, made by SQLite, in place of the server copy.
void DBSichern(const std::string& serverDBPfad);
// The local database file named by the preference file; none when it names none or cannot be read.
std::optional<std::filesystem::path> GetDBItem();
// The local file's modification time; the current time when there is no file.
Environment::Seconds GetDBZeit();
// Writes the semaphore file as a whole: a reader sees the old or the new content, never a part.
bool SchreibeDaten(const std::filesystem::path& datei, bool inBenutzung, Environment::Seconds zeit);

// Where the control file is looked for: the program's folder unless set (tests set it).
void SetProgrammOrdner(std::optional<std::filesystem::path> ordner);
std::filesystem::path SteuerDateiPfad();

} // namespace ServerSemaphore
