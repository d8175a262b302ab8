// A database file chosen to be opened: its version checked and, when it may be used, upgraded.

#include "core/DBAktualisieren.h"
#include "core/GlobaleDaten.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(DBDatei) {
    fuzz::QuietProcess();
    static const bool bereit = [] {
        DBAktualisieren::SetzeAbbruch([](const std::string&) {});
        return true;
    }();
    (void)bereit;
    const auto datei = fuzz::WriteScratch("Lin-Vexa.sqlite", input);
    DBAktualisieren::Pruefe(datei, true);
    DBAktualisieren::Versionspruefung(datei, true);
    GlobaleDaten::ForceQuit = false;
}
