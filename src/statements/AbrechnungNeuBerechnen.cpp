#include "statements/AbrechnungNeuBerechnen.h"

#include "core/Resourcen.h"
#include "statements/StoredPositions.h"

bool AbrechnungNeuBerechnen::ErstelleZwSumZeile(const std::string& abrechnungsID, std::int64_t anzahl,
                                                std::int64_t summeGesamt, std::int64_t summeAnteil, bool& geschrieben) {
    if (anzahl <= 0)
        return true;
    StoredPositions::AbrechPosition zeile;
    zeile.Textfeld = Resourcen::ResZwischensummeDP();
    zeile.BruttoGesamt = summeGesamt;
    zeile.BruttoAnteil = summeAnteil;
    zeile.ZwischenSumme = true;
    if (!StoredPositions::SchreibeAbrechPosition(abrechnungsID, zeile))
        return false;
    StoredPositions::AbrechPosition leer;
    leer.ZwischenSumme = true;
    if (!StoredPositions::SchreibeAbrechPosition(abrechnungsID, leer))
        return false;
    geschrieben = true;
    return true;
}
