#pragma once
// A client's books for the balance tests, on top of the two-client fixture: ledger and personal accounts,
// journal rows and open items written as the posting writes them (mirrored for the second client), the
// memory caches created, the accounting year set, and a count of the statements that read the journal,
// the open items and the sum tables. Progress and messages of the passes are recorded.

#include <cstdint>
#include <string>
#include <vector>

#include "support/DBFixture.h"

namespace testsupport {

class LedgerFixture : public DBFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A ledger account (KontenArt: 1 debit, 2 credit, 3 opening; AuswerteArt: 1 asset, 2 expense).
    void Konto(std::int64_t konto, std::int64_t kontenArt, std::int64_t auswerteArt, std::int64_t startWert = 0,
               bool bestandAktuell = false);
    void PersKonto(std::int64_t konto, std::int64_t startWert = 0, bool bestandAktuell = false);
    // A journal row; cost centres default to "none".
    void Buche(const std::string& id, std::int64_t jahr, std::int64_t monat, std::int64_t soll, std::int64_t haben,
               std::int64_t betrag, std::int64_t sollKst = 1000000000, std::int64_t habenKst = 1000000000);
    void Posten(const std::string& id, std::int64_t jahr, std::int64_t monat, std::int64_t kundenNr,
                std::int64_t sachKonto, std::int64_t soll, std::int64_t haben);

    // Statements run through the data layer since the last Reset, by what they read.
    struct Counts {
        int journal = 0;   // FROM Buchungen
        int openItems = 0; // FROM OP
        int sumTables = 0; // FROM Summe...
    };
    Counts counts;
    void ResetCounts() { counts = {}; }

    // The yearly balance row (first in ID order) of the current client: Bestand and Aktualisiert.
    bool BestandRow(const std::string& table, std::int64_t konto, std::int64_t jahr, std::int64_t& bestand,
                    std::string& stamp);
    bool Flag(const std::string& table, std::int64_t konto);
    std::int64_t CountWhere(const std::string& table, const std::string& where, const platform::db::Params& params);

    std::vector<std::string> progress; // "show", "start:<text>:<max>", "step", "close"
    std::vector<std::string> shownMessages;
};

} // namespace testsupport
