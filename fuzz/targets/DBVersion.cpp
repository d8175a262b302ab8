// The program version stored in a database file, compared with the program's own before the file is used.

#include "core/DBAktualisieren.h"
#include "core/StringUtils.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(DBVersion) {
    const std::string gespeichert(input);
    const std::string programm = StringUtils::GetProgVersion();
    const bool neuer = DBAktualisieren::TesteNeuer(programm, gespeichert);
    DBAktualisieren::TesteNeuer(gespeichert, programm);
    DBAktualisieren::KorrigereVersion(gespeichert);
    // The program's own version is never newer than itself.
    if (gespeichert == programm)
        FUZZ_CHECK(!neuer, "the program's own version counts as newer");
}
