// The recalculation marks of statements and economic plans, and the overlap of statement periods with
// a list's month filter.

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/NilObjectException.h"
#include "core/StringUtils.h"
#include "platform/db/Database.h"

namespace Hilfsroutinen {

namespace {

platform::db::Connection& Global() {
    if (GlobaleDaten::Datenbank == nullptr)
        throw NilObjectException("GlobaleDaten::Datenbank");
    return *GlobaleDaten::Datenbank;
}

// Months counted from year 0, so that a month outside 1 to 12 runs on into the next or previous year.
std::int64_t MonatsIndex(std::int64_t monat, std::int64_t jahr) {
    return jahr * 12 + (monat - 1);
}

} // namespace

void SetzeAbrechnungDirty() {
    // The flag is bound as a boolean: each backend stores it its own way, whatever the connection's kind.
    Global().Execute("UPDATE Abrechnungen SET BerechnungAktuell = ? WHERE AbrechStatus <= 2 AND BisJahr >= ? AND "
                     "Mandant = ?",
                     {false, GlobaleDaten::BuchungsJahr, GlobaleDaten::Mandant});
    Debug::DBErrorDebug();
}

void SetzeWirtschaftsplanDirty() {
    Global().Execute("UPDATE Wirtschaftsplan SET BerechnungAktuell = ? WHERE WiPlanJahr >= ? AND Mandant = ?",
                     {false, GlobaleDaten::BuchungsJahr, GlobaleDaten::Mandant});
    Debug::DBErrorDebug();
}

bool ZeitMatch(const std::string& vonMonat, const std::string& vonJahr, const std::string& bisMonat,
               const std::string& bisJahr, std::int64_t abrVonMonat, std::int64_t abrVonJahr, std::int64_t abrBisMonat,
               std::int64_t abrBisJahr) {
    const std::int64_t von = StringUtils::Val(vonMonat);
    const std::int64_t bis = StringUtils::Val(bisMonat);
    if (von == 1 && bis == 12)
        return true;
    const std::int64_t auswahlStart = MonatsIndex(von, StringUtils::Val(vonJahr));
    const std::int64_t auswahlEnde = MonatsIndex(bis, StringUtils::Val(bisJahr));
    const std::int64_t abrStart = MonatsIndex(abrVonMonat, abrVonJahr);
    const std::int64_t abrEnde = MonatsIndex(abrBisMonat, abrBisJahr);
    return abrStart <= auswahlEnde && auswahlStart <= abrEnde;
}

} // namespace Hilfsroutinen
