#include "support/JournalGenerator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <utility>

#include "core/DBSchema.h"
#include "support/BatchInsert.h"

namespace benchsupport {

using platform::db::Connection;
using platform::db::Params;
using platform::db::Value;

// The schema's indices of a table, to be created again after the rows are in.
std::vector<std::string> DropIndices(Connection& db, const std::string& table) {
    std::vector<std::string> creates;
    if (db.kind() != platform::db::Kind::SQLite)
        return creates;
    auto rs = db.Select("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL",
                        {table});
    if (!rs)
        Fail(db, "read the indices of " + table);
    std::vector<std::string> names;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        names.push_back(rs->StringValue("name"));
        creates.push_back(rs->StringValue("sql"));
    }
    for (const auto& name : names)
        if (!db.Execute("DROP INDEX " + name))
            Fail(db, "drop index " + name);
    return creates;
}

void CreateIndices(Connection& db, const std::vector<std::string>& creates) {
    for (const auto& sql : creates)
        if (!db.Execute(sql))
            Fail(db, sql);
}

GeneratedJournal DescribeJournal(const JournalShape& shape) {
    GeneratedJournal out;
    for (int i = 0; i < shape.accounts; ++i)
        out.accounts.push_back(1000 + 10 * i);
    for (int i = 1; i <= shape.costCentres; ++i)
        out.costCentres.push_back(i);
    for (int i = 0; i < shape.personalAccounts; ++i)
        out.personalAccounts.push_back(10000 + i);
    out.bookings = shape.rows;
    return out;
}

GeneratedJournal GenerateJournal(Connection& db, const JournalShape& shape) {
    GeneratedJournal out = DescribeJournal(shape);

    if (db.kind() == platform::db::Kind::SQLite)
        db.Execute("PRAGMA synchronous = OFF");
    std::vector<std::string> indices;
    for (const char* table : {"Buchungen", "OP", "SummeSachWert"}) {
        auto creates = DropIndices(db, table);
        indices.insert(indices.end(), creates.begin(), creates.end());
    }

    std::mt19937 rng(shape.seed);
    auto pick = [&rng](const std::vector<std::int64_t>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    };
    std::uniform_int_distribution<std::int64_t> amount(1, 500000);
    // Year balance of each account and cost centre, debit minus credit.
    std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> sums;
    {
        BatchInsert bookings(db, "Buchungen",
                             {"ID", "Mandant", "BuchungsJahr", "BuchungsMonat", "BelegNummer", "Soll", "SollPers",
                              "SollKstSt", "Haben", "HabenPers", "HabenKstSt", "Betrag", "DatevExportiert",
                              "Textfeld"});
        BatchInsert items(db, "OP",
                          {"ID", "Mandant", "KundenNr", "AusgleichsNr", "BuchungsJahr", "BuchungsMonat", "Soll",
                           "Haben", "SachKonto", "BelegNummer"});
        const std::int64_t periods = 12 * std::max(shape.years, 1);
        for (std::int64_t i = 0; i < shape.rows; ++i) {
            const std::int64_t period = i * periods / shape.rows;
            const std::int64_t month = 1 + period % 12;
            const std::int64_t year = shape.year - periods / 12 + 1 + period / 12;
            const std::int64_t soll = pick(out.accounts);
            std::int64_t haben = pick(out.accounts);
            if (haben == soll)
                haben = out.accounts[(static_cast<std::size_t>(haben - 1000) / 10 + 1) % out.accounts.size()];
            const std::int64_t sollKst = pick(out.costCentres);
            const std::int64_t habenKst = pick(out.costCentres);
            const std::int64_t betrag = amount(rng);
            std::int64_t sollPers = kNoPersonalAccount;
            if (shape.personalShare > 0 && i % shape.personalShare == 0)
                sollPers = pick(out.personalAccounts);
            const std::string beleg = std::to_string(1 + i / 3);
            bookings.Row({std::to_string(i + 1), shape.client, Int(year), Int(month), beleg, Int(soll), Int(sollPers),
                          Int(sollKst), Int(haben), Int(kNoPersonalAccount), Int(habenKst), Int(betrag),
                          Value(i % 2 == 0), "Booking"});
            if (year == shape.year) {
                sums[{soll, sollKst}] += betrag;
                sums[{soll, kAllCostCentres}] += betrag;
                sums[{haben, habenKst}] -= betrag;
                sums[{haben, kAllCostCentres}] -= betrag;
            }
            if (sollPers != kNoPersonalAccount) {
                ++out.openItems;
                const std::int64_t clearing = out.openItems % 3 == 0 ? 0 : out.openItems;
                items.Row({std::to_string(shape.rows + out.openItems), shape.client, Int(sollPers), Int(clearing),
                           Int(year), Int(month), Int(soll), Int(haben), Int(soll), beleg});
            }
        }
        out.bookings = shape.rows;
    }
    if (shape.storedSums) {
        BatchInsert stored(db, "SummeSachWert",
                           {"ID", "Mandant", "Konto", "KostSt", "VonMonat", "BisMonat", "Jahr", "Summe"});
        for (const auto& [key, sum] : sums) {
            ++out.storedSums;
            stored.Row({std::to_string(2 * shape.rows + out.storedSums), shape.client, Int(key.first), Int(key.second),
                        Int(1), Int(12), Int(shape.year), Int(sum)});
        }
    }
    if (shape.accountRows) {
        BatchInsert konten(
            db, "Konten",
            {"ID", "Mandant", "Konto", "KontenArt", "AuswerteArt", "StartWert", "BestandAktuell", "Textfeld"});
        for (std::size_t i = 0; i < out.accounts.size(); ++i)
            konten.Row({"K" + std::to_string(i + 1), shape.client, Int(out.accounts[i]),
                        Int(static_cast<std::int64_t>(i % 3) + 1), Int(static_cast<std::int64_t>(i / 3 % 2) + 1),
                        Int(static_cast<std::int64_t>(i) * 1000), Value(false), "Account"});
        konten.Flush();
        // Debtors of the collective account 9400 (beyond the generated ledger accounts), as the booking
        // window's personal-account menus list them.
        BatchInsert personen(
            db, "Personenkonten",
            {"ID", "Mandant", "Konto", "StartWert", "BestandAktuell", "KundenArt", "KdName", "SachKonto"});
        for (std::size_t i = 0; i < out.personalAccounts.size(); ++i)
            personen.Row({"P" + std::to_string(i + 1), shape.client, Int(out.personalAccounts[i]), Int(0), Value(false),
                          Int(2), "Tenant " + std::to_string(i + 1), Int(9400)});
    }
    CreateIndices(db, indices);
    if (!db.Commit())
        Fail(db, "commit");
    return out;
}

GeneratedJournal CreateJournalDatabase(const std::string& path, const JournalShape& shape) {
    if (!DBSchema::DBAnlegen(path, true, false))
        std::exit(EXIT_FAILURE);
    Connection db(platform::db::Kind::SQLite);
    platform::db::ConnectParams params;
    params.path = path;
    if (!db.Connect(params))
        Fail(db, "open " + path);
    return GenerateJournal(db, shape);
}

} // namespace benchsupport
