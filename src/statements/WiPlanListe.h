#pragma once
// What the economic plan position computation reads and changes of the plan window: its inputs, its
// position list, its total label, the flag that the positions changed, and the window's subtotal rows.
// The plan window implements the primitives; the computation lives in WiPlanBerechnen::ErstelleListeBerechnen.
//
// Layout of a row of the position list, eleven cells: 0 number, 1 text, 2 base total, 3 base share,
// 4 planned total, 5 share, 6 empty, 7 error (check state), 8 base unit, 9 base decimals, 10 subtotal or
// blank row (check state).

#include <cstdint>
#include <string>

#include "statements/PositionsListe.h"

// The texts of the plan window's fields, read once at the start of a computation.
struct WiPlanEingaben {
    std::string Jahr;
    std::string PersKto;
    std::string Einheit;
    std::string Objekt;
};

class WiPlanListe {
public:
    virtual ~WiPlanListe() = default;

    virtual PositionsListe& Hauptliste() = 0;
    virtual WiPlanEingaben Eingaben() = 0;
    // The label of the plan's total.
    virtual void SetzeSumme(const std::string& summe) = 0;
    // Shows the total line while its text is not empty and the list has rows.
    virtual void DimErgebnis() = 0;
    // Tells the user why the positions could not be computed.
    virtual void Meldung(const std::string& text) = 0;

    // The subtotal row of a section with position rows and, when another section follows, a blank row
    // (which sets `geschrieben`). A count of 0 or less appends nothing.
    static void ErstelleZwischSumZeile(PositionsListe& liste, std::int64_t anzahl, std::int64_t summeGesamt,
                                       std::int64_t summeAnteil, bool weitere, bool& geschrieben);

    bool Baut() const { return baut_; }

    // The positions were built anew; the plan's storing replaces its stored positions only while it is set.
    bool WiPlanPosGeaendert = false;

private:
    friend class WiPlanBerechnen;
    bool baut_ = false;
};
