#include "support/StammdatenFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/NilObjectException.h"

namespace testsupport {

namespace {

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

std::string Content(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

} // namespace

void StammdatenTest::CommitFixture() {
    ASSERT_TRUE(db().Commit()) << db().ErrorMessage();
}

std::vector<std::string> StammdatenTest::IdsIn(const std::string& table, const std::string& client) {
    // The table name is the test's own constant.
    return IdsOf(db().Select("SELECT ID FROM " + table + " WHERE Mandant = ? ORDER BY ID", {client}).get());
}

void StammdatenTest::RunDeleteCases(const std::vector<DeleteCase>& cases) {
    const std::vector<std::string> clients{kClientA, kClientB, kClientOther};
    for (const std::string& client : {kClientA, kClientB}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name + " as " + client);
            std::vector<std::vector<std::string>> before;
            for (const auto& cl : clients)
                before.push_back(IdsIn(c.table, cl));
            UseClient(client);
            c.call();
            EXPECT_FALSE(db().Error()) << db().ErrorMessage();
            for (std::size_t i = 0; i < clients.size(); ++i) {
                const auto after = IdsIn(c.table, clients[i]);
                if (clients[i] == client)
                    EXPECT_EQ(after, Sorted(Ids(c.remainingOfClientA)));
                else
                    EXPECT_EQ(after, before[i]) << "rows of " << clients[i];
            }
            ASSERT_TRUE(db().Rollback());
        }
    }
    UseClient(kClientA);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(quitRequests, 0);
}

void StammdatenTest::RunErrorPaths(const std::vector<SelectCase>& selects, const std::vector<AvailCase>& avails,
                                   const std::vector<DeleteCase>& deletes) {
    GlobaleDaten::Datenbank = nullptr;
    for (const auto& c : selects)
        EXPECT_THROW(c.call(), NilObjectException) << c.name;
    for (const auto& c : avails)
        EXPECT_THROW(c.call(), NilObjectException) << c.name;
    for (const auto& c : deletes)
        EXPECT_THROW(c.call(), NilObjectException) << c.name;

    auto bare = TestDatabase::Create(GetParam());
    ASSERT_TRUE(bare);
    GlobaleDaten::Datenbank = &bare->db();
    GlobaleDaten::PrefOrdner = bare->dir().path();
    GlobaleDaten::DebugAusgeben = true;
    const auto log = bare->dir().path() / Debug::LogDateiName();
    for (const auto& c : selects)
        EXPECT_EQ(c.call(), nullptr) << c.name;
    for (const auto& c : avails)
        EXPECT_FALSE(c.call()) << c.name;
    for (const auto& c : deletes) {
        const std::string before = Content(log);
        c.call();
        ASSERT_TRUE(bare->db().Error()) << c.name;
        const std::string added = Content(log).substr(before.size());
        if (c.errorCheck)
            EXPECT_NE(added.find(" - " + FirstLine(bare->db().ErrorMessage())), std::string::npos) << c.name;
        else
            EXPECT_EQ(added, "") << c.name;
    }
    GlobaleDaten::DebugAusgeben = false;
    GlobaleDaten::PrefOrdner.clear();
    GlobaleDaten::Datenbank = &db();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(quitRequests, 0);
}

} // namespace testsupport
