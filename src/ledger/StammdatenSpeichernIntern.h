#pragma once
// The common steps of the master-data writes: one transaction under the client's number lock, the
// answers of a failed or refused write, and the marks that send statements and economic plans to be
// computed anew. Only the StammdatenSpeichern sources include this.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/TransactionScope.h"
#include "ledger/StammdatenSpeichern.h"
#include "platform/db/Database.h"
#include "ui/DialogHilfsroutinenNummern.h"

namespace StammdatenSpeichern::intern {

inline platform::db::Connection& Db() {
    return *GlobaleDaten::Datenbank;
}

// The database's message of the last statement, logged by the program's error check (which also ends
// the program when another instance holds the database locked).
inline Antwort Fehlschlag() {
    Antwort a;
    a.ergebnis = Ergebnis::Fehler;
    a.meldung = Db().ErrorMessage();
    Debug::DBErrorDebug(Db());
    return a;
}

inline Antwort Abbruch(Ergebnis ergebnis, std::string meldung = {}) {
    Antwort a;
    a.ergebnis = ergebnis;
    a.meldung = std::move(meldung);
    return a;
}

// Runs the action in one transaction under the client's lock of numbers, so that two workstations
// checking the same number or key one after the other never both find it free.
template <class Action> Antwort InTransaktion(Action action) {
    TransactionScope scope;
    if (!DialogHilfsroutinen::LockNumberDrawing(Db(), GlobaleDaten::Mandant))
        return Fehlschlag();
    Antwort antwort = action();
    if (!antwort.ok())
        return antwort; // the scope rolls back
    if (!scope.Commit()) {
        Antwort a;
        a.ergebnis = Ergebnis::Fehler;
        a.meldung = Db().ErrorMessage();
        return a;
    }
    return antwort;
}

// Whether the current client has a row of the table with the identifier; nothing when the query failed.
inline std::optional<bool> ZeileDa(const char* tabelle, const std::string& id) {
    auto rs = Db().Select(std::string("SELECT ID FROM ") + tabelle + " WHERE Mandant = ? AND ID = ?",
                          {GlobaleDaten::Mandant, id});
    if (!rs)
        return std::nullopt;
    return !rs->AtEnd();
}

// The first of the entries, walked from the last to the first as the lists delete, that is used or
// could not be checked.
template <class T, class Check> std::optional<Befund> ErsteBenutzte(const std::vector<T>& eintraege, Check check) {
    for (std::size_t i = eintraege.size(); i-- > 0;) {
        const Verwendung v = check(eintraege[i]);
        if (v == Verwendung::Frei)
            continue;
        Befund b;
        b.verwendung = v;
        b.index = i;
        if (v == Verwendung::Fehler)
            b.fehler = Db().ErrorMessage();
        return b;
    }
    return std::nullopt;
}

// The current client's open statements and economic plans from the accounting year on are computed
// anew when next opened; the marks belong to the action that changed what they are computed from.
inline Antwort MarkiereNeuberechnung() {
    // Both mark routines run the error check themselves; their failure is read from the connection.
    Hilfsroutinen::SetzeAbrechnungDirty();
    if (Db().Error())
        return Abbruch(Ergebnis::Fehler, Db().ErrorMessage());
    Hilfsroutinen::SetzeWirtschaftsplanDirty();
    if (Db().Error())
        return Abbruch(Ergebnis::Fehler, Db().ErrorMessage());
    return Antwort{};
}

} // namespace StammdatenSpeichern::intern
