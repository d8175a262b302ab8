// The preference file, which names the database to open at start-up.

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

namespace {

struct Werte {
    std::int64_t typ, port;
    std::string pfad, name, host, user, passwort;
    bool operator==(const Werte&) const = default;
};

Werte Jetzt() {
    return {GlobaleDaten::DatenbankTyp,  GlobaleDaten::DatenbankPort,     GlobaleDaten::DatenbankPfad,
            GlobaleDaten::DatenbankName, GlobaleDaten::DatenbankHost,     GlobaleDaten::DatenbankUserName,
            GlobaleDaten::DatenbankPassword};
}

} // namespace

LINVEXA_FUZZ_TARGET(PrefFile) {
    fuzz::QuietProcess();
    if (!Voreinstellungen::LesePrefDateiBytes(input))
        return;
    // What was read is written so that it reads back the same.
    const Werte gelesen = Jetzt();
    const std::string bytes = Voreinstellungen::PrefDateiBytes();
    FUZZ_CHECK(Voreinstellungen::LesePrefDateiBytes(bytes), "the written file does not read back");
    FUZZ_CHECK(Jetzt() == gelesen, "the values read back differ");
}
