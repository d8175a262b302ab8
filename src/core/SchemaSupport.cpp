#include "core/SchemaSupport.h"

#include <charconv>

#include "platform/Version.h"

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

std::string AllgMandant() {
    return "_Allg_";
}

std::string LeerEintrag() {
    return "_Leer_";
}

std::string ProgName() {
    return platform::ProgramName();
}

std::string StandardMandant() {
    return "Standard";
}

std::string ProgVersion() {
    const std::string v = platform::ProgramVersion();
    int parts[3] = {0, 0, 0};
    std::size_t pos = 0;
    for (int k = 0; k < 3 && pos <= v.size(); ++k) {
        const auto r = std::from_chars(v.data() + pos, v.data() + v.size(), parts[k]);
        pos = static_cast<std::size_t>(r.ptr - v.data()) + 1;
    }
    std::string out = std::to_string(parts[0]);
    if (parts[1] > 0 || parts[2] > 0)
        out += "." + std::to_string(parts[1]);
    if (parts[2] > 0)
        out += "." + std::to_string(parts[2]);
    return out;
}

} // namespace schemasupport
