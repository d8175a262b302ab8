#pragma once
// The two statement forms the master-data queries need beyond the shared builder. Private to
// DBInterfaceStammdaten*.cpp.

#include <string>
#include <string_view>

#include "core/DBInterfaceQuery.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"

namespace DBInterface::stammdaten {

// A deletion scoped to the current client without the error check: its callers check the writes they
// run on the same rows right before or right after it.
inline void DeleteScopedUnchecked(std::string_view table, std::string_view where, const std::string& value) {
    auto& db = detail::Db();
    db.Execute("DELETE FROM " + std::string(table) + " WHERE Mandant = ? AND " + std::string(where),
               {GlobaleDaten::Mandant, value});
}

// A deletion on a table that is not kept per client, followed by the error check.
inline void DeleteUnscoped(const std::string& sql, const platform::db::Params& params) {
    auto& db = detail::Db();
    db.Execute(sql, params);
    Debug::DBErrorDebug();
}

} // namespace DBInterface::stammdaten
