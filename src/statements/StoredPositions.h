#pragma once
// The stored form of the positions of statements (table AbrechPositionen) and economic plans (table
// WiPlanPositionen), and the way a row of a window's position list becomes one. Shared by the saves of
// the two windows, the stored subtotal rows and the recalculation of stored statements.
//
// A list row holds text; its values are read back by the conversions of the amounts and numbers, except
// for a row in error: whatever text its value cells show (an error text may begin with a number, such as
// "12 * Error (Variable @X@ not found)"), it is stored with 0 in every base and amount.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Date.h"
#include "platform/db/Database.h"
#include "statements/AllocationRules.h"
#include "statements/PositionsListe.h"

namespace StoredPositions {

// One row of AbrechPositionen, without its identifier, client and statement.
struct AbrechPosition {
    std::string Textfeld;
    double UmlageGesamt = 0;
    double UmlageAnteil = 0;
    std::int64_t BruttoGesamt = 0;
    std::int64_t BruttoAnteil = 0; // net share plus tax share
    std::int64_t Konto = AllocationRules::kKeinKonto;
    std::int64_t KostStell = AllocationRules::kKeineKostStell;
    std::int64_t SteuerAnteil = 0;
    std::string SteuerSchluessel;
    bool Fehler = false;
    std::string UmlageEinheit;
    std::optional<std::int64_t> UmlageNachkomma; // none: stored without a value
    bool ZwischenSumme = false;
};

// One row of WiPlanPositionen, without its identifier, client and plan.
struct WiPlanPosition {
    std::string Textfeld;
    double UmlageGesamt = 0;
    double UmlageAnteil = 0;
    std::int64_t BetragGesamt = 0;
    std::int64_t BetragAnteilig = 0;
    bool Fehler = false;
    std::string UmlageEinheit;
    std::int64_t UmlageNachkomma = 0;
    bool ZwischenSumme = false;
};

// The stored form of row `zeile` of a statement's position list (fifteen cells: 1 text, 2 and 3 bases,
// 5 total, 6 net share, 7 account, 8 cost centre, 9 tax share, 10 tax key, 11 error, 12 unit, 13 decimals,
// 14 subtotal). Nothing when net and tax share add up beyond the 64-bit range.
std::optional<AbrechPosition> AbrechPositionAusZeile(const PositionsTabelle& liste, int zeile);
// The stored form of row `zeile` of a plan's position list (cells 1 text, 2 and 3 bases, 4 total, 5 share,
// 7 error, 8 unit, 9 decimals, 10 subtotal).
WiPlanPosition WiPlanPositionAusZeile(const PositionsTabelle& liste, int zeile);

// Inserts the row under a new identifier for the current client on the program's connection. False when
// the insert failed: the connection holds the database's message, and the error check has logged it.
bool SchreibeAbrechPosition(const std::string& abrechnungsID, const AbrechPosition& position);
bool SchreibeWiPlanPosition(const std::string& wiPlanID, const WiPlanPosition& position);

// A date as the tables store it (the calendar day, no time), and back. A stored value that is no date,
// or one of the year 1715 or earlier, reads as none.
platform::db::DateTime ZuDatenbank(const Date& datum);
std::optional<Date> AusDatenbank(const std::optional<platform::db::DateTime>& wert);

} // namespace StoredPositions
