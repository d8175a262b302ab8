#pragma once
// Debit sums, credit sums and balances of ledger and personal accounts over a month range of an
// accounting year, with the caches in front of them and the invalidation of one account's values.
//
// Every value is looked up in three places in turn: the in-memory dictionaries of the running program
// (only the ledger values of one cost centre from 0 to 9999 over months within 1 to 12), the sum tables
// of the database shared by every workstation, and finally the journal or the open items. A value the
// journal gives is written to the sum table; it moves into memory when the table answers it next.
//
// Every operation works on the current client (GlobaleDaten::Mandant) over the global connection and
// commits nothing. Nothing here yields to the event loop: a request runs to its end before any other
// handler can touch the caches.

#include <cstdint>
#include <string>
#include <vector>

#include "core/GlobaleDaten.h"

namespace Berechnungen {

// In a booking the cost centre of "none"; in the caches the key of the all-cost-centres values.
constexpr std::int64_t kAlleKostenstellen = 1000000000;
// Account kind of a credit account (balance is credit minus debit) and evaluation kind of an asset
// account (carried forward with an opening balance).
constexpr std::int64_t kHabenKonto = 2;
constexpr std::int64_t kBestandsKonto = 1;

// ---- Period sums and balances ------------------------------------------------------------------

std::int64_t BerechneSachSumSoll(std::int64_t konto, std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr);
std::int64_t BerechneSachSumSoll(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                                 std::int64_t jahr);
std::int64_t BerechneSachSumHaben(std::int64_t konto, std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr);
std::int64_t BerechneSachSumHaben(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                                  std::int64_t jahr);

// The balance is cached under a key without the kinds, so callers pass the kinds stored for the account.
std::int64_t BerechneSachBestand(std::int64_t konto, std::int64_t kontenArt, std::int64_t auswerteArt,
                                 std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr);
std::int64_t BerechneSachBestand(std::int64_t konto, std::int64_t kostSt, std::int64_t kontenArt,
                                 std::int64_t auswerteArt, std::int64_t vonMonat, std::int64_t bisMonat,
                                 std::int64_t jahr);
// Balance at the start of the month; month 0 gives the opening balance of the year.
std::int64_t BerechneSachAnfang(std::int64_t konto, std::int64_t kontenArt, std::int64_t auswerteArt,
                                std::int64_t monat, std::int64_t jahr);

void BerechnePersSumme(std::int64_t konto, std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr,
                       std::int64_t& sollSumme, std::int64_t& habenSumme);
std::int64_t BerechnePersAnfang(std::int64_t konto, std::int64_t monat, std::int64_t jahr);

// The same questions for many accounts at once, as the balance reports ask them: one grouped journal
// query per side fills the sum table for every requested account whose value is not stored yet, so a
// report of all accounts costs two aggregates instead of two queries per account. The answers, and the
// rows left in the sum tables, are those of the single-account operations over all cost centres.
struct SachKontoArt {
    std::int64_t konto = 0;
    std::int64_t kontenArt = 0;
    std::int64_t auswerteArt = 0;
};
// BerechneSachBestand over all cost centres for each account, in the order given.
std::vector<std::int64_t> LedgerBalances(const std::vector<SachKontoArt>& konten, std::int64_t vonMonat,
                                         std::int64_t bisMonat, std::int64_t jahr);
// BerechneSachSumSoll and BerechneSachSumHaben over all cost centres for each account, in the order given.
void LedgerSums(const std::vector<std::int64_t>& konten, std::int64_t vonMonat, std::int64_t bisMonat,
                std::int64_t jahr, std::vector<std::int64_t>& sollSummen, std::vector<std::int64_t>& habenSummen);

// ---- Persistent sum tables -----------------------------------------------------------------------
// Store: inserts a row without looking for an equal one (callers store only after a missed load).
// Load: the first row of the key in ID order; a failed select counts as a miss.

void PufferSachSollSpeichere(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                             std::int64_t jahr, std::int64_t betrag);
void PufferSachHabenSpeichere(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                              std::int64_t jahr, std::int64_t betrag);
void PufferSachSpeichere(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                         std::int64_t jahr, std::int64_t betrag);
void PufferPersSpeichere(std::int64_t konto, std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr,
                         std::int64_t sollSumme, std::int64_t habenSumme);

bool PufferSachSollLade(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                        std::int64_t jahr, std::int64_t& betrag);
bool PufferSachHabenLade(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                         std::int64_t jahr, std::int64_t& betrag);
bool PufferSachLade(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                    std::int64_t jahr, std::int64_t& betrag);
// Personal values live in the table only, never in memory.
bool PufferPersLade(std::int64_t konto, std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr,
                    std::int64_t& sollSumme, std::int64_t& habenSumme);

// ---- In-memory layer -----------------------------------------------------------------------------
// Each dictionary holds per client and account a chain of entries numbered 0, 1, 2 ... without gaps.
// A dictionary that has not been created is an empty one that keeps nothing.

void SpeicherPufferCreate();
void SpeicherPufferClear();
// Account at least six digits, entry number at least five, both zero-padded, then the client name.
std::string SpeicherPufferSchluessel(std::int64_t konto, std::int64_t nummer);
// Whether the value is held in memory at all: one cost centre from 0 to 9999, months within 1 to 12.
bool SpeicherPufferFaehig(std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat);
bool SpeicherPufferGet(const GlobaleDaten::SpeicherPuffer* puffer, std::int64_t konto, std::int64_t kostSt,
                       std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr, std::int64_t& betrag);
void SpeicherPufferPut(GlobaleDaten::SpeicherPuffer* puffer, std::int64_t konto, std::int64_t kostSt,
                       std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr, std::int64_t betrag);
void SpeicherPufferDelete(GlobaleDaten::SpeicherPuffer* puffer, std::int64_t konto);

// ---- Invalidation --------------------------------------------------------------------------------
// Each drops every cached value of the account: all years, month ranges and cost centres.

void SetzeSachPufferDirty(std::int64_t konto);
void SetzeSachSummeDirty(std::int64_t konto);
void SetzePersPufferDirty(std::int64_t konto);
void SetzePersSummeDirty(std::int64_t konto);

// What every writer of journal rows or open items calls for each account whose movements it changed:
// marks the account's yearly balance stale and drops its cached sums. `jahr` is the accounting year of
// the written or deleted row; its yearly balance row is the one marked stale, so a write into an
// earlier year is not lost behind a current year's row that still looks current. Without it, the
// current accounting year is marked.
void SetzeSachDirty(std::int64_t konto);
void SetzeSachDirty(std::int64_t konto, std::int64_t jahr);
void SetzePersDirty(std::int64_t konto);
void SetzePersDirty(std::int64_t konto, std::int64_t jahr);

} // namespace Berechnungen
