#include "support/DBFixture.h"

#include <algorithm>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"

namespace testsupport {

using platform::db::Value;

namespace {

bool IsIdentifierColumn(const std::string& name) {
    if (name.size() < 2)
        return false;
    const std::string tail = name.substr(name.size() - 2);
    return tail == "ID" || tail == "Id";
}

} // namespace

void DBFixture::SetUp() {
    SchemaDatabaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    GlobaleDaten::Datenbank = &db();
    UseClient(kClientA);
    Debug::SetMessageHook([this](const std::string& m) { messages.push_back(m); });
    Debug::SetQuitHook([this] { ++quitRequests; });
}

void DBFixture::TearDown() {
    Debug::SetMessageHook({});
    Debug::SetQuitHook({});
    GlobaleDaten::Datenbank = nullptr;
    GlobaleDaten::Mandant.clear();
    SchemaDatabaseTest::TearDown();
}

void DBFixture::Insert(const std::string& client, const std::string& table, const std::vector<Column>& columns) {
    platform::db::Record r;
    r.SetText("Mandant", client);
    for (const auto& [name, value] : columns)
        r.Set(name, value);
    ASSERT_TRUE(db().InsertRecord(table, r)) << table << ": " << db().ErrorMessage();
}

void DBFixture::Add(const std::string& table, std::initializer_list<Column> columns) {
    Insert(kClientA, table, columns);
    std::vector<Column> mirror(columns);
    for (auto& [name, value] : mirror)
        if (IsIdentifierColumn(name) && value.type() == Value::Type::Text)
            value = Value("O" + value.AsText());
    Insert(kClientB, table, mirror);
}

void DBFixture::AddFor(const std::string& client, const std::string& table, std::initializer_list<Column> columns) {
    Insert(client, table, columns);
}

void DBFixture::UseClient(const std::string& client) {
    current_ = client;
    GlobaleDaten::Mandant = client;
}

std::string DBFixture::Id(const std::string& idOfClientA) const {
    return current_ == kClientB ? "O" + idOfClientA : idOfClientA;
}

std::vector<std::string> DBFixture::Ids(const std::vector<std::string>& idsOfClientA) const {
    std::vector<std::string> out;
    for (const auto& id : idsOfClientA)
        out.push_back(Id(id));
    return out;
}

std::vector<std::string> DBFixture::ColumnOf(platform::db::RecordSet* rs, const std::string& column) {
    std::vector<std::string> out;
    if (!rs)
        return out;
    for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext())
        out.push_back(rs->StringValue(column));
    rs->MoveFirst();
    return out;
}

std::int64_t DBFixture::CountRows(const std::string& table, const std::string& client) {
    // The table name is the test's own constant.
    auto rs = db().Select("SELECT COUNT(*) AS N FROM " + table + " WHERE Mandant = ?", {client});
    return rs ? rs->Int64Value("N") : -1;
}

void QueryTableTest::RunSelectCases(const std::vector<SelectCase>& cases) {
    for (const std::string& client : {kClientA, kClientB, kClientEmpty}) {
        UseClient(client);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name + " as " + client);
            auto rs = c.call();
            ASSERT_NE(rs, nullptr) << db().ErrorMessage();
            auto got = IdsOf(rs.get());
            std::vector<std::string> want = client == kClientEmpty ? std::vector<std::string>{} : Ids(c.idsOfClientA);
            if (!c.ordered) {
                std::sort(got.begin(), got.end());
                std::sort(want.begin(), want.end());
            }
            EXPECT_EQ(got, want);
        }
    }
    UseClient(kClientA);
}

void QueryTableTest::RunAvailCases(const std::vector<AvailCase>& cases) {
    for (const std::string& client : {kClientA, kClientB, kClientEmpty}) {
        UseClient(client);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name + " as " + client);
            EXPECT_EQ(c.call(), client == kClientEmpty ? false : c.answerOfClientA);
        }
    }
    UseClient(kClientA);
}

} // namespace testsupport
