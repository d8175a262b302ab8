// A backup file chosen for the restore of the current client. A restore that fails leaves the client as
// it was.

#include "core/Datensicherung.h"
#include "core/DBAktualisieren.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(RueckSicherung) {
    fuzz::QuietProcess();
    static const bool bereit = [] {
        DBAktualisieren::SetzeAbbruch([](const std::string&) {});
        auto& env = Environment::Current();
        env.openFile = [](const std::string&) -> std::optional<std::filesystem::path> {
            return fuzz::Scratch() / "backup.rsd";
        };
        // The user confirms the restore.
        env.caution = [](const std::string&, const std::string&, const std::string&, const std::string&) {
            return true;
        };
        GlobaleDaten::Mandant = "Standard";
        return true;
    }();
    (void)bereit;
    fuzz::WriteScratch("backup.rsd", input);
    auto ziel = fuzz::FreshDatabase("ziel.sqlite");
    const auto vorher = fuzz::ClientRows(*ziel, "Standard");
    GlobaleDaten::Datenbank = ziel.get();
    GlobaleDaten::ForceQuit = false;
    Datensicherung::RueckSicherung();
    GlobaleDaten::Datenbank = nullptr;
    // Only a restore that succeeded ends the program; any other leaves the client's rows alone.
    if (!GlobaleDaten::ForceQuit)
        FUZZ_CHECK(fuzz::ClientRows(*ziel, "Standard") == vorher, "a failed restore changed the client");
    GlobaleDaten::ForceQuit = false;
}
