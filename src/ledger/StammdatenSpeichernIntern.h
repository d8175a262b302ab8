#pragma once
// The master-data write steps as the cost-centre and personal-account saves use them: the common ones of
// every master-data window, answered in this module's own answer type. Only the StammdatenSpeichern
// sources include this.

#include <optional>
#include <string>
#include <utility>

#include "core/WriteAction.h"
#include "ledger/StammdatenSpeichern.h"
#include "platform/db/Database.h"

namespace StammdatenSpeichern::intern {

using WriteAction::Db;
using WriteAction::ErsteBenutzte;
using WriteAction::ZeileDa;

inline Antwort Fehlschlag() {
    return WriteAction::Fehlschlag<Antwort>();
}

inline Antwort Abbruch(Ergebnis ergebnis, std::string meldung = {}) {
    Antwort a = WriteAction::Abbruch<Antwort>(ergebnis);
    a.meldung = std::move(meldung);
    return a;
}

// Runs the action in one transaction under the client's lock of numbers, so that two workstations
// checking the same number or key one after the other never both find it free.
template <class Action> Antwort InTransaktion(Action action) {
    return WriteAction::InTransaktion<Antwort>(WriteAction::Sperre::Mandant, action);
}

// The open statements and economic plans are computed anew; the marks belong to the action that changed
// what they are computed from.
inline Antwort MarkiereNeuberechnung() {
    if (auto fehler = WriteAction::Neuberechnung<Antwort>())
        return *fehler;
    return Antwort{};
}

} // namespace StammdatenSpeichern::intern
