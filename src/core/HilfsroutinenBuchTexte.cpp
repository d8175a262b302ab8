// The recently used booking texts kept across runs, and the check of the intermediate account.

#include "core/DBInterface.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/TransactionScope.h"
#include "core/Voreinstellungen.h"

namespace Hilfsroutinen {

void LadeDynBuchTexte() {
    if (!GlobaleDaten::VorEin)
        return;
    for (std::int64_t i = 1; i <= 30; ++i) {
        GlobaleDaten::DynBuchText[static_cast<std::size_t>(i)] = GlobaleDaten::VorEin->GetDynBuchText(i);
        Environment::Current().yield();
    }
}

void SpeichereDynBuchTexte() {
    if (!GlobaleDaten::VorEin)
        return;
    // All thirty or none: one transaction, which leaves the commit to the caller's scope where there is
    // one (the quit), and no yield to the event loop inside it.
    TransactionScope scope;
    for (std::int64_t i = 1; i <= 30; ++i)
        GlobaleDaten::VorEin->SetDynBuchText(i, GlobaleDaten::DynBuchText[static_cast<std::size_t>(i)]);
    scope.Commit();
}

bool GetZwischenKtoFehler() {
    const std::int64_t konto = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetZwischenKonto() : 10000;
    return !DBInterface::DBAvailKontenKonto(konto);
}

} // namespace Hilfsroutinen
