#pragma once
// Bringing a database of an older schema up to the current one, and the checks of a local database
// file before the program uses it.
//
// Each upgrade step is a schema change (AktualisiereDBnn) and the data work that goes with it
// (InitialisiereDBnn). The driver runs a step together with its data work and the new schema number in
// one transaction: a step either happens completely and is recorded, or not at all and is tried again
// at the next opening. The steps take their tables, columns and indices from the schema definition
// (DBSchema), so an upgraded database has what a new one has.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/db/Database.h"

namespace DBAktualisieren {

using platform::db::Connection;
using platform::db::Kind;

// Runs the steps the stored schema number still needs, stores the number each finished step reached
// and this program's version (unless the database holds it already), and commits. Stops at the first step that fails.
// True when the database has the current schema afterwards.
bool AktualisiereDB(Connection& db, Kind kind);
// The same on a local database file opened for the purpose; nothing happens to a file that is not
// writable or cannot be opened as a database.
bool AktualisiereDB(const std::filesystem::path& datei);

// Step 01: the cost-centre number 1000 becomes 1000000000, the number that stands for none.
bool AktualisiereDB01(Connection& db);
bool InitialisiereDB01(Connection& db);
// Step 02: the value tables get a net and a gross amount in place of their single amount.
bool AktualisiereDB02(Connection& db);
bool InitialisiereDB02(Connection& db, Kind kind);
bool InitialisiereDB02Kosten(Connection& db, Kind kind);
bool InitialisiereDB02Zahlungen(Connection& db, Kind kind);
bool InitialisiereDB02Zaehler(Connection& db, Kind kind);
// Step 03: decimals of the allocation base in statement positions.
bool AktualisiereDB03(Connection& db);
bool InitialisiereDB03(Connection& db, Kind kind);
// Step 04: direct-debit mandates of personal accounts; the bank assignment rules.
bool AktualisiereDB04(Connection& db, Kind kind);
bool InitialisiereDB04(Connection& db, Kind kind);
// Step 05: initial meter readings; formula functions.
bool AktualisiereDB05(Connection& db, Kind kind);
bool InitialisiereDB05(Connection& db, Kind kind);
// Step 06: sections of allocation keys; subtotals of statement positions.
bool AktualisiereDB06(Connection& db, Kind kind);
bool InitialisiereDB06(Connection& db, Kind kind);
// Step 07: fixed-text abbreviations; economic plans.
bool AktualisiereDB07(Connection& db, Kind kind);
bool InitialisiereDB07(Connection& db, Kind kind);
// Step 08: texts of cost values, prepayment amounts and meter readings.
bool AktualisiereDB08(Connection& db, Kind kind);
bool InitialisiereDB08(Connection& db, Kind kind);
// Step 09: the print-layout table; the elements move there from the settings rows.
bool AktualisiereDB09(Connection& db, Kind kind);
bool InitialisiereDB09(Connection& db, Kind kind);
// Step 10: covering indices of the balance sums and open items.
bool AktualisiereDB10(Connection& db, Kind kind);
// Step 11: open-item amounts in 64 bits on a PostgreSQL server.
bool AktualisiereDB11(Connection& db, Kind kind);
// Step 12: indices of the usage checks of accounts and tax keys.
bool AktualisiereDB12(Connection& db, Kind kind);
// Step 13: the journal identifiers indexed by number, for the seed of the identifier counter.
bool AktualisiereDB13(Connection& db, Kind kind);
// Step 14: the index of the next voucher number.
bool AktualisiereDB14(Connection& db, Kind kind);
// Step 15: indices of the usage checks of cost centres and personal accounts.
bool AktualisiereDB15(Connection& db, Kind kind);
// Step 16: indices of the usage check of properties.
bool AktualisiereDB16(Connection& db, Kind kind);
// Step 17: the index of the next booking number.
bool AktualisiereDB17(Connection& db, Kind kind);

// Layout picture migration helpers.
void GetLayoutFeldWerte(const std::string& feld, std::string& art, int& betriebssystem, std::string& name);

// --- Checks of a local database file before use ---

enum class Pruefergebnis { Erlaubt, SchreibGeschuetzt, SchreibGesperrt, Neuer, Backup };

// The checks alone, in their order, without upgrading and without changing the file.
Pruefergebnis Pruefe(const std::filesystem::path& datei, bool backupTesten);
// Checks the file and, when it may be used, upgrades it. A refusal hands its message (with the
// program's name in it) to the refusal handler, which shows it and ends the program; the answer is then
// false and nothing more happens.
bool Versionspruefung(const std::filesystem::path& datei, bool backupTesten);
// Replaces the refusal handler; an empty function restores the default one.
void SetzeAbbruch(std::function<void(const std::string& meldung)> handler);

// True when the stored version is newer than the program's: major and minor numbers compared as
// numbers; a patch number does not count. A major or minor number too long to read counts as newer.
bool TesteNeuer(const std::string& programmVersion, const std::string& gespeicherteVersion);
// "8.0" becomes "08.0": a leading one-digit major number gets a zero in front.
std::string KorrigereVersion(const std::string& version);
// True when the file's name carries its own modification or creation date as a backup stamp.
bool TesteBackup(const std::filesystem::path& datei);

// The message of a refusal, with "^P" replaced by the program's name.
std::string Meldung(Pruefergebnis ergebnis);
std::string ResSchreibGeschuetzt();
std::string ResSchreibGesperrt();
std::string ResNeuerMeldung();
std::string ResBackupAusgewählt();

} // namespace DBAktualisieren
