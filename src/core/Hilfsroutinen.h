#pragma once
// Shared helpers of the program: the unique identifiers of new rows and the stored schema number and
// program version of a database.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Database.h"

namespace Hilfsroutinen {

// Draws the next unique identifier. On a local file the counter lives in memory; on a server the
// program-wide counter row is raised in one statement, so that two workstations drawing at the same
// moment never get the same identifier, and committed on the connection's auxiliary connection: the
// caller's own open transaction stays as it was.
std::string GetUniqueID();
// Seeds the counter at start-up: the largest of the stored counter, the current time in seconds and
// the numerically greatest booking identifier.
void LadeUniqueID();
// Stores the counter as the program-wide setting LastUniqueID (never lowering it) and commits (inside a
// scope: leaves the commit to it, and fails it when the row cannot be written).
void SpeichereUniqueID();

// Draws an identifier on the given connection of the given kind with the given counter: what
// GetUniqueID does with the global ones.
std::string DrawUniqueID(platform::db::Connection& db, platform::db::Kind kind, double& counter);
// Reserves `count` consecutive identifiers in one draw (on a server one raise of the shared counter by
// `count`) and answers the first of them; the counter ends on the last. A long copy draws per table
// this way instead of once per row.
double DrawUniqueIDBlock(platform::db::Connection& db, platform::db::Kind kind, double& counter, std::int64_t count);
// The identifier text of a counter value: decimal digits only.
std::string FormatUniqueID(double value);
// The largest of the stored counter and the numerically greatest booking identifier of a database.
double UniqueIDSeed(platform::db::Connection& db);
// The statement that finds the numerically greatest booking identifier.
std::string UniqueIDSeedSQL(platform::db::Kind kind);
// Raises the stored counter of a database to at least `value`, in its open transaction, and the
// running program's counter with it. False when the row could not be written.
bool RaiseStoredUniqueID(platform::db::Connection& db, double value);

// Replaces the program-wide Version row with this program's version text, then commits `db`.
void SetDBVersion(platform::db::Connection& db);
// Replaces every Schema row (any client) with one program-wide row holding `schema`, then commits `db`.
void SetDBSchema(platform::db::Connection& db, int schema);
void SetDBSchema(platform::db::Connection& db);
// The stored schema number; 1, the oldest, when none can be read.
std::int64_t GetDBSchema(platform::db::Connection& db);
// The stored program version text; "8.0" when none can be read.
std::string GetDBVersion(platform::db::Connection& db);

// The code of the operating system the program runs on, as geometry keys and page set-up markers
// carry it: 6 on Linux.
std::int64_t GetTargetOS();
// Clears what a crash left beside the local database file GlobaleDaten::DatenbankPfad: when a rollback
// journal ("-journal") or write-ahead log ("-wal") lies there, the file is opened through SQLite and read,
// which rolls back an unfinished transaction (or keeps a log's committed ones). Neither file is ever
// deleted, moved or copied here, whatever its age.
void LoescheJournalDatei();

// 10 to the power n for n of 1 or more, 1 for n of 0 or less; throws std::overflow_error beyond 18.
std::int64_t Faktorisieren(std::int64_t n);

} // namespace Hilfsroutinen

// ---- Environment helpers ----------------------------------------------------------------------------

namespace Hilfsroutinen {

// The scale factor that fits a layout page of 863 by 1229 units onto a page of the given size, the
// same in both directions: the smaller of the two quotients.
double GetResFaktor(int width, int height);

// Deletes the release archive a download left in the temporary folder, when it is there and writable.
void DeleteDownload();
// The folder of this run's temporary copies of databases: made on first use in the temporary folder,
// open to this user alone (0700).
std::filesystem::path PrivaterTempOrdner();
// Deletes the temporary copy of the example database; a missing file is no error.
void MandantTempDateienLoeschen();
// The hardware address of this computer; the empty text when it has no network interface.
std::string GetMacAdress();
// Whether the user guide is in the resources folder beside the program.
bool GetDokuAvailable();
// Copies the user guide into the temporary folder (replacing an older copy there) and opens it.
void StarteDoku();
// The address the web browser is given for a typed one: without the blanks around it, and with
// "http://" in front unless it begins with "http://" or "https://" (letter case ignored), so that only
// web addresses are opened, never a file or another scheme hidden in the text. Empty for an empty text.
std::string BrowserAdresse(const std::string& adresse);
// Opens BrowserAdresse(adresse) with the web browser; an empty address opens nothing.
void StarteBrowser(const std::string& adresse);
// The mail address as a mail link: "mailto:" and the address without the blanks around it, every byte
// but letters, digits, "-", ".", "_", "~" and "@" percent-encoded, so that the address can never add
// header fields (subject, copies, body) to the mail.
std::string MailAdresse(const std::string& adresse);
// Opens a new mail to the address with the desktop's mail program.
void StarteMail(const std::string& adresse);
// The description of the running Linux distribution; the empty text when it cannot be learned.
std::string GetLinuxDistribution();
// Field n (from 1) of a value of a Hibiscus reply: the n-th quoted value of a fully quoted text, else
// the n-th field separated by ":"; the empty text when there are fewer fields.
std::string GetHibiscusSpaltenWert(const std::string& text, std::int64_t n);
// Marks the current client's bookings that Kelo names (identifiers separated by tabs) as taken over,
// then refreshes the open windows. Commits nothing.
void EmpfangeKelo(const std::string& nachricht);

} // namespace Hilfsroutinen

// ---- Date and amount text variables of letters ------------------------------------------------------

namespace Hilfsroutinen {

// Replaces every variable that begins with the given one without its closing "@" ("@Erstellt@" also
// matches "@Erstellt +14@" and "@ErstelltAm@") by the date text, moved by the days after a "+" or "-"
// and then written in the preferred date format. A variable without its closing "@" leaves the whole
// text unchanged.
std::string ErsetzeDatumVariable(const std::string& text, const std::string& variable, const std::string& datum);
// Replaces the day, month and year variables by the parts of the date in the date field's text ("00",
// "00", "000"); an empty field removes them.
std::string ErsetzeDatumVariable(const std::string& text, const std::string& datumFeldText,
                                 const std::string& tagVariable, const std::string& monatVariable,
                                 const std::string& jahrVariable);
// Replaces the amount variable by the amount text, and its two part variables ("@NettoV@", "@NettoN@")
// by the whole units and the decimals, split at the client's decimal separator.
std::string ErsetzeBetragVariable(const std::string& text, const std::string& variable, const std::string& betrag);

// ---- Recalculation marks and usage checks -----------------------------------------------------------

// Marks the current client's statements (status created or printed, ending in the accounting year or
// later) as needing recalculation. Commits nothing.
void SetzeAbrechnungDirty();
// Marks the current client's economic plans of the accounting year and later. Commits nothing.
void SetzeWirtschaftsplanDirty();
// Whether two month periods overlap: the selection (four filter texts) and a statement's period.
// A selection of months 1 to 12 matches every statement; the caller's query has filtered the years.
bool ZeitMatch(const std::string& vonMonat, const std::string& vonJahr, const std::string& bisMonat,
               const std::string& bisJahr, std::int64_t abrVonMonat, std::int64_t abrVonJahr, std::int64_t abrBisMonat,
               std::int64_t abrBisJahr);

} // namespace Hilfsroutinen

// ---- Master-data lookups ----------------------------------------------------------------------------
// Each lookup by number, name or identifier reads its result only when exactly one row of the current
// client matches; no row, two or more rows, or a failed query give the default.

namespace platform::db {
class RecordSet;
}

namespace Hilfsroutinen {

std::string GetObjektID(std::int64_t nummer);
std::string GetEinheitenID(std::int64_t nummer);
std::string GetPersKtoID(std::int64_t konto);
std::string GetKostenID(const std::string& name);
std::string GetZaehlerID(const std::string& name);
std::string GetZahlungenID(const std::string& name);
std::string GetTextID(const std::string& name);
// The number as "000" text; empty for no property.
std::string GetObjektNummer(const std::string& id);
// The number as "0000" text; empty for no unit.
std::string GetEinheitenNummer(const std::string& id);
// 100000 (no personal account) by default.
std::int64_t GetPersKtoKonto(const std::string& id);
std::string GetKostenName(const std::string& id);
std::string GetZaehlerName(const std::string& id);
std::string GetZahlungenName(const std::string& id);
// Name and description; both empty when not found (set so even when they held text before).
void GetKostenNameText(const std::string& id, std::string& name, std::string& text);
void GetZaehlerNameText(const std::string& id, std::string& name, std::string& text);
void GetZahlungenNameText(const std::string& id, std::string& name, std::string& text);
// The rate in hundredths of a percent; 0 for an empty or unknown key.
std::int64_t GetSteuersatz(const std::string& schluessel);
// The level of a cost kind, meter or prepayment kind (looked for in that order); -1 when none has it.
std::int64_t GetEbene(const std::string& name);
// The property, unit and personal-account number of the record with the identifier; the others keep
// their none values (1000, 10000, 100000).
void GetObjektEinheitKonto(const std::string& id, std::int64_t& objekt, std::int64_t& einheit, std::int64_t& konto);
// The property of the first unit with the number; 1000 when there is none.
std::int64_t Einheit2Objekt(std::int64_t einheit);
// The display name of the personal account the record set stands on: its name, else its description.
std::string GetPersText(const platform::db::RecordSet& rs);
// The number after that of the statement created last in the accounting year; 1000 for the first.
std::int64_t GetNaechstAbrechNr();
// The same in the given year: a statement's number counts in the calendar year of its created date,
// which is the year it is stored and checked under.
std::int64_t GetNaechstAbrechNr(std::int64_t jahr);
// Whether the previous year's column is printed: ledger balances exist before the accounting year.
bool GetVorjahrAusgeben();

// Whether the variable (name without "@") is used in a text or formula of the client's allocation keys.
bool LeistungInVerteilSchl(const std::string& name);
// Whether "@" + name + "@" occurs, letter case ignored, in a text or formula of the client's allocation
// keys, or in the formula of one of the client's formula functions other than those whose identifiers are
// given (a function about to be deleted along with the one named). Nothing when a query failed, so that a
// failure never passes for "unused". Does not yield.
std::optional<bool> VariableBenutzt(const std::string& name, const std::vector<std::string>& ausserFunktionIDs = {});
// Whether user management is on: the database knows at least one user. A user table that cannot be
// read counts as holding users, so a failed lookup never skips the login.
bool IsBenutzerVerwaltung();

} // namespace Hilfsroutinen

// ---- Recent booking texts and the intermediate account ----------------------------------------------

namespace Hilfsroutinen {

// Reads the current client's recently used booking texts 1 to 30 into GlobaleDaten::DynBuchText.
void LadeDynBuchTexte();
// Stores places 1 to 30 of GlobaleDaten::DynBuchText as the current client's settings, empty ones too,
// in one transaction (the caller's, when a scope is open).
void SpeichereDynBuchTexte();
// True when the client has no account with the number of the intermediate account.
bool GetZwischenKtoFehler();

} // namespace Hilfsroutinen

// ---- Print-layout elements --------------------------------------------------------------------------
// An element is the current client's Layout row with the layout name (Art), the element name and this
// build's operating-system code. It carries either a text or a picture. Pictures are kept twice: as PNG
// blobs in a local file, as two JPEG large objects on a PostgreSQL server.

#include <optional>

#include "platform/Picture.h"

namespace Hilfsroutinen {

// Saves the element (updating its row, else inserting one) and commits the global connection; inside a
// user-action scope the commit is the scope's, and a failed write dooms the scope and ends the element at
// once, the connection keeping that write's message. A non-empty text removes any picture.
void LayoutElementSpeichern(const std::string& art, const std::string& name, std::int64_t links, std::int64_t oben,
                            std::int64_t breite, std::int64_t hoehe, const platform::Picture* bild,
                            const std::string& text);
// The element's frame, picture and text; false, with every out value untouched, when it is missing.
bool LayoutElementLaden(const std::string& art, const std::string& name, std::int64_t& links, std::int64_t& oben,
                        std::int64_t& breite, std::int64_t& hoehe, std::optional<platform::Picture>& bild,
                        std::string& text);
// The element's frame and text; the out values stay as they were when it is missing.
void LayoutElementLaden(const std::string& art, const std::string& name, std::int64_t& links, std::int64_t& oben,
                        std::int64_t& breite, std::int64_t& hoehe, std::string& text);
// The element's text; empty when it is missing.
std::string LayoutElementLaden(const std::string& art, const std::string& name);
// The frame of two elements stacked one above the other: the smaller left and top, the larger width and
// the sum of the heights; a missing element counts as all zero.
void LayoutElementLaden(const std::string& art, const std::string& name1, const std::string& name2, std::int64_t& links,
                        std::int64_t& oben, std::int64_t& breite, std::int64_t& hoehe);
bool IsLayoutElement(const std::string& art, const std::string& name);

// Stores the picture in both picture columns of the Layout row the record set stands on, in the form
// of the database type (`typ` as in GlobaleDaten::DatenbankTyp). Runs in the connection's open
// transaction and commits nothing, so the caller's rollback undoes it with the rest of its work. Large
// objects the row owned alone are written over in place. True when stored or when there is no picture.
bool LayoutBildSpeichern(platform::db::Connection& db, std::int64_t typ, platform::db::RecordSet& rs,
                         const platform::Picture* bild);
// The same on GlobaleDaten::Datenbank of type GlobaleDaten::DatenbankTyp.
bool LayoutBildSpeichern(platform::db::RecordSet& rs, const platform::Picture* bild);
// The picture of the Layout row the record set stands on, read on GlobaleDaten::Datenbank: the first
// picture column that holds a readable picture; none when neither does. Commits nothing.
std::optional<platform::Picture> LayoutBildLaden(const platform::db::RecordSet& rs);
// The same for a Layout row read on the given connection, whose pictures are stored in the form of the
// given database type (large objects on a PostgreSQL server, picture data elsewhere). Commits nothing.
std::optional<platform::Picture> LayoutBildLaden(platform::db::Connection& db, std::int64_t typ,
                                                 const platform::db::RecordSet& rs);

// PostgreSQL: unlinks the large objects the row's picture columns name (once each) that no other
// Layout row names, and empties both columns. Elsewhere it only empties the columns. Commits nothing.
void LayoutBildEntfernen(platform::db::Connection& db, std::int64_t typ, platform::db::RecordSet& rs);

} // namespace Hilfsroutinen
