#pragma once
// A database with the full schema as the program's one connection, the client "Muster" as the current
// client and a fresh preferences object over it, for the tests of the settings store. Rows of table
// Voreinstellung can be read and written directly, past the preferences object and its cache.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Voreinstellungen.h"
#include "support/SchemaDatabase.h"

namespace testsupport {

class SettingsDatabaseTest : public SchemaDatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new preferences object with an empty cache, as after a restart.
    Voreinstellungen& Fresh();
    Voreinstellungen& prefs() { return *prefs_; }

    // The values of the rows of one setting, in the table's order.
    std::vector<std::string> Rows(const std::string& mandant, const std::string& feld, std::int64_t nummer = 1);
    // Replaces the rows of one setting by one row holding the value (committed), or removes them.
    void Put(const std::string& mandant, const std::string& feld, std::int64_t nummer,
             const std::optional<std::string>& wert);
    // Adds one row without removing others (committed).
    void AddRow(const std::string& mandant, const std::string& feld, std::int64_t nummer, const std::string& wert);

    std::vector<std::string> messages;

private:
    std::unique_ptr<Voreinstellungen> prefs_;
};

} // namespace testsupport
