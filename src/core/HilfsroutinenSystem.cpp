#include <chrono>

#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "platform/Files.h"

namespace Hilfsroutinen {

std::int64_t GetTargetOS() {
    return 6;
}

void LoescheJournalDatei() {
    if (GlobaleDaten::DatenbankPfad.empty())
        return;
    const platform::Files::Path datei(GlobaleDaten::DatenbankPfad);
    const platform::Files::Path journal(GlobaleDaten::DatenbankPfad + "-journal");
    if (!platform::Files::Exists(datei) || !platform::Files::Exists(journal))
        return;
    const auto dateiZeit = platform::Files::ModificationTime(datei);
    const auto journalZeit = platform::Files::ModificationTime(journal);
    if (!dateiZeit || !journalZeit)
        return;
    if (*dateiZeit - *journalZeit > std::chrono::seconds(300))
        platform::Files::Delete(journal);
}

} // namespace Hilfsroutinen
