#pragma once
// What the statement position computation reads and changes of the statement window: its inputs, its
// position list, its sum labels and the per-rate sums, the flag that the positions changed, and the
// window's own operations on them (the subtotal rows of a section, adding a position to the per-rate
// sums). The statement window implements the few primitives; the computation lives in
// AbrechnungBerechnen::ErstelleListeBerechnen.
//
// Layout of a row of the position list, fifteen cells: 0 number, 1 text, 2 base total, 3 base share,
// 4 tax rate, 5 amount total, 6 net share, 7 account, 8 cost centre, 9 tax of the share, 10 tax key,
// 11 error (check state), 12 base unit, 13 base decimals, 14 subtotal or blank row (check state).

#include <cstdint>
#include <string>
#include <vector>

#include "statements/PositionsListe.h"

// The texts of the statement window's fields, read once at the start of a computation.
struct AbrechnungEingaben {
    std::string VonMonat;
    std::string VonJahr;
    std::string BisMonat;
    std::string BisJahr;
    std::string PersKto;
    std::string Einheit;
    std::string Objekt;
};

class AbrechnungListe {
public:
    virtual ~AbrechnungListe() = default;

    virtual PositionsListe& Hauptliste() = 0;
    virtual AbrechnungEingaben Eingaben() = 0;
    // The net, tax and gross sum labels.
    virtual void SetzeSummen(const std::string& netto, const std::string& mwst, const std::string& brutto) = 0;
    // Arranges the sum area: the net and tax lines only while the net label is not empty.
    virtual void DimErgebnis(bool zeigen) = 0;
    // Tells the user why the positions could not be computed.
    virtual void Meldung(const std::string& text) = 0;

    // Adds a position to the per-rate sums: gross minus tax to the net sum and the tax to the tax sum of
    // the rate, a new rate appended. False, with nothing changed, when a sum would leave the 64-bit range.
    bool AddBetragSumme(std::int64_t steuerSatz, std::int64_t brutto, std::int64_t steuer);
    // The same on three parallel arrays.
    static bool AddBetragSumme(std::vector<std::int64_t>& saetze, std::vector<std::int64_t>& netto,
                               std::vector<std::int64_t>& steuern, std::int64_t steuerSatz, std::int64_t brutto,
                               std::int64_t steuer);

    // The subtotal row of a section with position rows, and a blank row after it when asked for (which
    // sets `geschrieben`). A count of 0 or less appends nothing.
    static void ErstelleZwischSumZeile(PositionsListe& liste, std::int64_t anzahl, std::int64_t summeGesamt,
                                       std::int64_t summeAnteil, bool leerzeile, bool& geschrieben);

    // A computation of this window is running; another one started from an event it lets through must
    // not begin.
    bool Baut() const { return baut_; }

    // The positions changed since they were last stored; the storing rewrites them only while it is set.
    bool AbrechPosGeaendert = false;
    std::vector<std::int64_t> SteuerSaetze;
    std::vector<std::int64_t> NettoBetraege;
    std::vector<std::int64_t> SteuerBetraege;

private:
    friend class AbrechnungBerechnen;
    bool baut_ = false;
};
