#pragma once
// Yearly balances of the current client: for every ledger account (BestandSach) and personal account
// (BestandPers) its balance at the end of every accounting year, so that an opening balance is one row
// lookup. A row carries the time of its last computation ("0" when stale); an account carries the flag
// BestandAktuell. A pass creates missing rows and recomputes stale ones in ascending year order, so that
// a change in one year reaches every later year of the account.
//
// Also the reorganisation of the database: the derived data of the client thrown away and rebuilt, the
// indices rebuilt, the file compacted, missing default values added and the integrity checked.
//
// The ledger side (Sach) and the personal side (Pers) are twins. A pass, and the check of the accounts an
// opening balance needs, writes all its rows and flags in one transaction and commits it at its end (or,
// inside a caller's transaction scope, leaves the commit to it); a write that fails rolls the whole pass
// back, and the flags left unset make the next pass do it again. Stale-marking commits nothing. The
// progress window is reached through ProgressDisplay; nothing here yields to the event loop.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/LocalizedText.h"

namespace platform::db {
class Connection;
}

namespace Bestaende {

using Text = platform::LocalizedText::Constant;

inline constexpr Text ResPruefenMeldung{"Bestaende.ResPruefenMeldung", "Check entries..."};
inline constexpr Text ResSachktoAktualisieren{"Bestaende.ResSachktoAktualisieren", "Update Impersonal-Account..."};
inline constexpr Text ResPersKtoAktualiseren{"Bestaende.ResPersKtoAktualiseren", "Update Personal-Accounts..."};
inline constexpr Text ResReorgMeldung{"Bestaende.ResReorgMeldung", "Reorganize entries..."};
inline constexpr Text ResIndizesAktualiseren{"Bestaende.ResIndizesAktualiseren", "Update indexes..."};
inline constexpr Text ResDBIntegratyFortschritt{"Bestaende.ResDBIntegratyFortschritt", "Check database..."};
inline constexpr Text ResDBIntegratyFehler{
    "Bestaende.ResDBIntegratyFehler",
    "While checking the database errors occured.\r\rThis can lead to a lostof al data. Please create a new "
    "database or restore a backup file."};

// First and last year of the pass in progress; each side sets them at the start of its own pass.
inline std::int64_t AnfangsJahr = 0;
inline std::int64_t EndeJahr = 0;

// ---- Passes -----------------------------------------------------------------------------------------

// The complete check after the client or accounting year is set: first years of both sides into
// GlobaleDaten, both passes, commit; shows and closes the progress window itself, and only when an
// account was posted to since its last check.
void TestBestand();
// Both passes and a commit; the caller shows and closes the progress window. `force` checks every
// account, not only those whose flag is false.
void TestBestand(bool force);
void TestBestandSach(bool force);
void TestBestandPers(bool force);

// The year range of the journal (open items) into AnfangsJahr and EndeJahr, the end raised to the
// current accounting year; false, leaving both unchanged, when there are no rows.
bool GetAnfangEndeSach();
bool GetAnfangEndePers();
void KorrigiereEnde();
// First booked year of the journal (open items), or the current accounting year when there is none.
void GetAnfangSach(std::int64_t& jahr);
void GetAnfangPers(std::int64_t& jahr);

// Checks one year of one account: creates the row when missing, recomputes it when stale or when its
// predecessor was computed later. `vorjahrNeu` tells that the previous year's row was created or
// recomputed in this same pass, which makes this row out of date whatever the stamps say (two
// computations within one second carry equal stamps). True when the row was created or recomputed.
bool TestKontoSach(std::int64_t konto, std::int64_t kontenArt, std::int64_t startWert, std::int64_t jahr,
                   bool vorjahrNeu = false);
bool TestKontoPers(std::int64_t konto, std::int64_t jahr, bool vorjahrNeu = false);

void CreateBestandSach(std::int64_t konto, std::int64_t kontenArt, std::int64_t startWert, std::int64_t jahr);
void UpdateBestandSach(std::int64_t konto, std::int64_t kontenArt, std::int64_t startWert, std::int64_t jahr);
void CreateBestandPers(std::int64_t konto, std::int64_t jahr);
void UpdateBestandPers(std::int64_t konto, std::int64_t jahr);
// Adds the year's movement to the balance, in the sign of the account kind.
void CalcBestandSach(std::int64_t& bestand, std::int64_t konto, std::int64_t kontenArt, std::int64_t jahr);
void CalcBestandPers(std::int64_t& bestand, std::int64_t konto, std::int64_t jahr);

// ---- Stale marks and opening balances -------------------------------------------------------------

// Marks the row of the year (the current accounting year without one) stale, when it exists, and
// clears the account's flag. Commits nothing.
void SetzeSachBestandDirty(std::int64_t konto);
void SetzeSachBestandDirty(std::int64_t konto, std::int64_t jahr);
void SetzePersBestandDirty(std::int64_t konto);
void SetzePersBestandDirty(std::int64_t konto, std::int64_t jahr);
void ResetBestandAktuellSach(std::int64_t konto);
void ResetBestandAktuellPers(std::int64_t konto);

// The balance at the end of the previous year. An account whose flag is false (it was posted to since
// its last check) is brought up to date first, so that a posting into an earlier year is in the answer.
// A missing row runs the full pass of the side once; a row still missing gives the start value.
std::int64_t GetSachAnfangsbestand(std::int64_t konto, std::int64_t jahr);
std::int64_t GetPersAnfangsbestand(std::int64_t konto, std::int64_t jahr);
// GetSachAnfangsbestand for many accounts, in the order given, with a few queries for all of them.
std::vector<std::int64_t> SachAnfangsbestaende(const std::vector<std::int64_t>& konten, std::int64_t jahr);
// Unless the year lies before the side's first year: clears every flag of the side and runs its pass.
void TestBestandVorhandenSach(std::int64_t jahr);
void TestBestandVorhandenPers(std::int64_t jahr);

// ---- Reorganisation ---------------------------------------------------------------------------------

// Deletes the client's yearly balances and stored sums, empties the memory caches and rebuilds the
// balances by a forced pass; the full mode also rebuilds the indices, compacts the database and adds
// missing default values. Both modes end with the integrity check and a commit.
void ErstellBestand(bool full);
// REINDEX of every table of ReIndexTabellen, a commit and VACUUM, over the whole database.
void IndizesErstellen(platform::db::Connection& db);
void ReIndex(platform::db::Connection& db, const std::string& tabelle);
// The tables whose indices the reorganisation rebuilds, in their order (Layout is not among them).
const std::vector<std::string>& ReIndexTabellen();
// The statement that rebuilds one table's indices on the kind of database.
std::string ReIndexStatement(platform::db::Connection& db, const std::string& tabelle);

// A value row for each constant and text field of the entity's level that an entity still lacks.
void TesteKonstWertePers();
void TesteKonstWerteObjekte();
void TesteKonstWerteEinheiten();
void TesteTextWertePers();
void TesteTextWerteObjekte();
void TesteTextWerteEinheiten();

// SQLite's integrity check; every answer row other than "ok" shows ResDBIntegratyFehler once.
void DBIntegrity();

} // namespace Bestaende
