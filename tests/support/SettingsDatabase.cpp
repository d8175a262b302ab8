#include "support/SettingsDatabase.h"

#include "core/Debug.h"
#include "core/GlobaleDaten.h"

namespace testsupport {

void SettingsDatabaseTest::SetUp() {
    SchemaDatabaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    GlobaleDaten::Datenbank = &db();
    GlobaleDaten::DatenbankTyp = static_cast<std::int64_t>(tdb().kind());
    GlobaleDaten::Mandant = "Muster";
    Debug::SetMessageHook([this](const std::string& m) { messages.push_back(m); });
    Debug::SetQuitHook([] {});
    Fresh();
}

void SettingsDatabaseTest::TearDown() {
    prefs_.reset();
    Debug::SetMessageHook({});
    Debug::SetQuitHook({});
    GlobaleDaten::Datenbank = nullptr;
    GlobaleDaten::DatenbankTyp = 0;
    GlobaleDaten::Mandant.clear();
    SchemaDatabaseTest::TearDown();
}

Voreinstellungen& SettingsDatabaseTest::Fresh() {
    prefs_ = std::make_unique<Voreinstellungen>();
    return *prefs_;
}

std::vector<std::string> SettingsDatabaseTest::Rows(const std::string& mandant, const std::string& feld,
                                                    std::int64_t nummer) {
    const std::string order = tdb().kind() == platform::db::Kind::PostgreSQL ? "ctid" : "rowid";
    auto rs =
        db().Select("SELECT Wert FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = ? ORDER BY " + order,
                    {mandant, feld, static_cast<long long>(nummer)});
    std::vector<std::string> out;
    EXPECT_TRUE(rs) << db().ErrorMessage();
    for (; rs && !rs->AtEnd(); rs->MoveNext())
        out.push_back(rs->StringValue("Wert"));
    return out;
}

void SettingsDatabaseTest::Put(const std::string& mandant, const std::string& feld, std::int64_t nummer,
                               const std::optional<std::string>& wert) {
    ASSERT_TRUE(db().Execute("DELETE FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = ?",
                             {mandant, feld, static_cast<long long>(nummer)}))
        << db().ErrorMessage();
    if (wert)
        AddRow(mandant, feld, nummer, *wert);
    ASSERT_TRUE(db().Commit());
}

void SettingsDatabaseTest::AddRow(const std::string& mandant, const std::string& feld, std::int64_t nummer,
                                  const std::string& wert) {
    ASSERT_TRUE(db().Execute("INSERT INTO Voreinstellung (Mandant, Feld, Nummer, Wert) VALUES (?, ?, ?, ?)",
                             {mandant, feld, static_cast<long long>(nummer), wert}))
        << db().ErrorMessage();
    ASSERT_TRUE(db().Commit());
}

} // namespace testsupport
