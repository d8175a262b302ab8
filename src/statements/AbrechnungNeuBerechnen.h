#pragma once
// The recalculation of stored statements: the run over the statements of the statement list that
// recomputes the stale and faulty ones and stores their positions again.
//
// The list hands over its statement identifiers once, in its order. Each statement is judged by its
// stored header: a statement Created or Printed whose calculation is no longer current, or one with a
// stored error row, is recomputed; a booked statement never changes (its totals would no longer match
// the journal and its open item) and is only named. The positions are computed exactly as the statement
// window computes them and stored as its save stores them, with a blank row after the last subtotal.
//
// Each statement is one transaction, opened after its computation: its old positions deleted, the new
// ones written and its header's totals and current-mark set, each write checked. A statement whose
// computation or writes fail stays as it was and is named at the end; the ones before and after it are
// kept. Nothing yields inside a statement's computation or transaction.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/LocalizedText.h"
#include "statements/AbrechnungBerechnen.h"

class AbrechnungNeuBerechnen : public AbrechnungBerechnen {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"AbrechnungNeuBerechnen.ResFensterTitel", "Recalculate Invoices"};
    static constexpr Text ResHinweis{"AbrechnungNeuBerechnen.ResHinweis", "Recalculating Invoices..."};
    static constexpr Text ResFehlerListe{"AbrechnungNeuBerechnen.ResFehlerListe",
                                         "These invoices could not be recalculated and were left as they "
                                         "were:"};
    static constexpr Text ResGebuchtListe{"AbrechnungNeuBerechnen.ResGebuchtListe",
                                          "These invoices are booked and were not recalculated:"};
    static constexpr Text ResAbrechnung{"AbrechnungNeuBerechnen.ResAbrechnung", "Invoice ^1 (^2)"};
    static constexpr Text ResMehrfach{"AbrechnungNeuBerechnen.ResMehrfach", "The invoice is stored more than once."};
    static constexpr Text ResGeaendert{"AbrechnungNeuBerechnen.ResGeaendert",
                                       "The invoice was changed at another workstation in the meantime."};
    static constexpr Text ResUeberlauf{"AbrechnungNeuBerechnen.ResUeberlauf",
                                       "The amounts of a position are out of range."};
    static constexpr Text ResSpeicherFehler{"AbrechnungNeuBerechnen.ResSpeicherFehler",
                                            "The invoice could not be saved: ^1"};
    static constexpr Text ResLesenFehler{"AbrechnungNeuBerechnen.ResLesenFehler", "The invoice could not be read: ^1"};

    // What became of one statement.
    enum class Ausgang { Uebergangen, Berechnet, Gebucht, Fehler };

    struct Benannt {
        std::string AbrechnungsID;
        std::string Name; // "Invoice 0001234 (2024)", or the identifier when the header could not be read
        std::string Grund;
    };
    struct Ergebnis {
        std::vector<std::string> Berechnet;
        std::vector<Benannt> Gebucht;
        std::vector<Benannt> Fehler;
        // The closing message naming the failed and the booked statements; empty when there are none.
        std::string Meldung() const;
    };

    // The run over the list's statements, in the given order. `fortschritt` is told the index of each
    // statement before it is looked at (between statements: it may let the window repaint).
    Ergebnis Berechnen(const std::vector<std::string>& abrechnungsIDs,
                       const std::function<void(std::size_t index)>& fortschritt = {});
    // Recalculates the statement when its stored header asks for it. `benannt` is filled for a booked
    // statement and for a failure.
    Ausgang BerechneNutzer(const std::string& abrechnungsID, Benannt& benannt);

    // Closes a section that wrote position rows: a subtotal row (the section's total amount and its net
    // share, no tax) and a blank row after it, both marked as subtotal rows, with no account and no cost
    // centre; then `geschrieben` is set. A count of 0 or less writes nothing and leaves `geschrieben`. False
    // when an insert failed (the caller's transaction then holds a failed write and must not commit).
    static bool ErstelleZwSumZeile(const std::string& abrechnungsID, std::int64_t anzahl, std::int64_t summeGesamt,
                                   std::int64_t summeAnteil, bool& geschrieben);
};
