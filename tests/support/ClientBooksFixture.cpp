#include "support/ClientBooksFixture.h"

#include "core/GlobaleDaten.h"
#include "core/MandantDaten.h"

namespace testsupport {

void ClientBooksFixture::SetUp() {
    DBFixture::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    for (const auto& table : MandantDaten::Tabellen()) {
        if (table == "Voreinstellung")
            continue;
        Add(table, {{"ID", "1" + table}});
    }
    Add("Voreinstellung", {{"Feld", "MaxBackup"}, {"Nummer", 1}, {"Wert", "5"}});
    for (const auto& client : {kClientA, kClientB})
        AddFor(GlobaleDaten::AllgMandant(), "Voreinstellung", {{"Feld", "Mandanten"}, {"Nummer", 1}, {"Wert", client}});
    ASSERT_TRUE(db().Commit());
    clientList_ = ClientListRows();
}

std::int64_t ClientBooksFixture::RowsOf(const std::string& client) {
    std::int64_t n = 0;
    for (const auto& table : MandantDaten::Tabellen())
        n += CountRows(table, client);
    return n;
}

std::int64_t ClientBooksFixture::ClientListRows() {
    auto rs = db().Select("SELECT COUNT(*) AS n FROM Voreinstellung WHERE Mandant = ? AND Feld = ?",
                          {GlobaleDaten::AllgMandant(), "Mandanten"});
    return rs && !rs->AtEnd() ? rs->Int64Value("n") : -1;
}

} // namespace testsupport
