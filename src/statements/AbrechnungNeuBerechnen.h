#pragma once
// The recalculation of stored statements: the run over the statement list that recomputes the stale and
// faulty statements and stores their positions again. Here so far: the stored subtotal of a section.

#include <cstdint>
#include <string>

#include "statements/AbrechnungBerechnen.h"

class AbrechnungNeuBerechnen : public AbrechnungBerechnen {
public:
    // Closes a section that wrote position rows: a subtotal row (the section's total amount and its net
    // share, no tax) and a blank row after it, both marked as subtotal rows, with no account and no cost
    // centre; then `geschrieben` is set. A count of 0 or less writes nothing and leaves `geschrieben`. False
    // when an insert failed (the caller's transaction then holds a failed write and must not commit).
    static bool ErstelleZwSumZeile(const std::string& abrechnungsID, std::int64_t anzahl, std::int64_t summeGesamt,
                                   std::int64_t summeAnteil, bool& geschrieben);
};
