#include "PostingFixture.h"

#include <cstdio>

#include "core/DBSchema.h"

namespace testsupport {

std::string PostingFixture::Norm(const std::string& table, const std::string& column, const platform::db::Value& v) {
    const auto* t = DBSchema::FindTable(table);
    const auto* c = t ? t->FindColumn(column) : nullptr;
    if (!c)
        return v.AsText();
    using T = DBSchema::ColumnType;
    switch (c->type) {
    case T::Boolean:
        return v.AsBool() ? "1" : "0";
    case T::Integer:
    case T::SmallInt:
    case T::Int64:
        return std::to_string(v.AsInt64());
    case T::Double: {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.3f", v.AsDouble());
        return buf;
    }
    case T::Date: {
        const auto d = v.AsDate();
        if (!d)
            return "?";
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d->year, d->month, d->day);
        return buf;
    }
    default:
        return v.AsText();
    }
}

namespace {

Zeile Mit(Zeile z, std::initializer_list<std::pair<const std::string, std::string>> aenderungen) {
    for (const auto& [k, v] : aenderungen)
        z[Lower(k)] = v;
    return z;
}

} // namespace

Zeile PostingFixture::Netto(std::initializer_list<std::pair<const std::string, std::string>> aenderungen) const {
    Zeile z{{"id", "*"},
            {"mandant", GlobaleDaten::Mandant},
            {"buchungsjahr", "2024"},
            {"buchungsmonat", "3"},
            {"belegdatum", "2024-03-14"},
            {"belegnummer", "17"},
            {"buchnummer", "1"},
            {"soll", "10000"},
            {"sollpers", "100000"},
            {"sollkstst", "1000000000"},
            {"haben", "10000"},
            {"habenpers", "100000"},
            {"habenkstst", "1000000000"},
            {"bruttobetrag", "0"},
            {"betrag", "0"},
            {"opanteil", "0"},
            {"steueranteil", "0"},
            {"steuerbuchung", "0"},
            {"storniert", "0"},
            {"keloexportiert", "0"},
            {"datevexportiert", "0"},
            {"leistung", ""},
            {"leistobjektid", ""},
            {"leisteinheitid", ""},
            {"leistvon", "1715-01-01"},
            {"leistbis", "1715-01-01"},
            {"leistanzahl", "0.000"},
            {"textfeld", ""},
            {"anhangpfadabs", ""},
            {"anhangpfadshell", ""}};
    return Mit(std::move(z), aenderungen);
}

Zeile PostingFixture::Steuer(std::initializer_list<std::pair<const std::string, std::string>> aenderungen) const {
    return Mit(Netto({{"steuerbuchung", "1"}}), aenderungen);
}

Zeile PostingFixture::OP(std::initializer_list<std::pair<const std::string, std::string>> aenderungen) const {
    Zeile z{{"id", "*"},
            {"mandant", GlobaleDaten::Mandant},
            {"buchungsjahr", "2024"},
            {"buchungsmonat", "3"},
            {"belegdatum", "2024-03-14"},
            {"belegnummer", "17"},
            {"kundennr", "0"},
            {"sachkonto", "0"},
            {"sachkstst", "1000000000"},
            {"soll", "0"},
            {"haben", "0"},
            {"ausgleichsnr", "0"},
            {"ausgleichsdatum", "1715-01-01"},
            {"uebergeben", "0"},
            {"textfeld", ""}};
    return Mit(std::move(z), aenderungen);
}

void PostingFixture::ErwarteZeilen(const std::vector<Zeile>& ist, const std::vector<Zeile>& soll,
                                   const std::string& was) {
    ASSERT_EQ(ist.size(), soll.size()) << was;
    std::set<std::string> ids;
    for (std::size_t i = 0; i < ist.size(); ++i) {
        for (const auto& [spalte, wert] : soll[i]) {
            const auto it = ist[i].find(spalte);
            ASSERT_NE(it, ist[i].end()) << was << ": row " << i << " has no column " << spalte;
            if (wert == "*") {
                EXPECT_FALSE(it->second.empty()) << was << ": row " << i << " " << spalte;
                EXPECT_EQ(it->second.find_first_not_of("0123456789"), std::string::npos) << it->second;
                EXPECT_TRUE(ids.insert(it->second).second) << was << ": identifier twice " << it->second;
            } else {
                EXPECT_EQ(it->second, wert) << was << ": row " << i << " column " << spalte;
            }
        }
        EXPECT_EQ(ist[i].size(), soll[i].size()) << was << ": row " << i << " has columns the case does not name";
    }
}

} // namespace testsupport
