#include "core/SchemaSupport.h"

namespace schemasupport {

bool CheckDBError(platform::db::Connection& db) {
    if (!db.Error())
        return false;
    Log(db.ErrorMessage());
    return true;
}

void Log(const std::string& text) {
    (void)text; // the debug log is off unless switched on; nothing to write here yet
}

} // namespace schemasupport
