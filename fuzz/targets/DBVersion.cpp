// The program version stored in a database file, compared with the program's own before the file is used.

#include <algorithm>

#include "core/DBAktualisieren.h"
#include "core/StringUtils.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(DBVersion) {
    const std::string gespeichert(input);
    const std::string programm = StringUtils::GetProgVersion();
    const bool neuer = DBAktualisieren::TesteNeuer(programm, gespeichert);
    DBAktualisieren::TesteNeuer(gespeichert, programm);
    DBAktualisieren::KorrigereVersion(gespeichert);
    // A major number beyond 64 bits (twenty significant digits or more) cannot be shown to be older: the
    // file is refused as one of a newer program.
    const std::size_t ende = std::min(gespeichert.find_first_not_of("0123456789"), gespeichert.size());
    const std::size_t anfang = std::min(gespeichert.find_first_not_of('0'), ende);
    if (ende - anfang >= 20)
        FUZZ_CHECK(neuer, "the unreadable version «" + gespeichert + "» counts as older");
    // The program's own version is never newer than itself.
    if (gespeichert == programm)
        FUZZ_CHECK(!neuer, "the program's own version counts as newer");
}
