#include "statements/AbrechnungFormular.h"

std::string& AbrechnungFormular::MahnDatum(int stufe) {
    switch (stufe) {
    case 1:
        return MahnDatum1;
    case 2:
        return MahnDatum2;
    case 3:
        return MahnDatum3;
    default:
        return AllgemeinDatum;
    }
}

AbrechnungEingaben AbrechnungFormular::Eingaben() {
    return {VonMonat, VonJahr, BisMonat, BisJahr, PersKto, Einheit, Objekt};
}

void AbrechnungFormular::SetzeSummen(const std::string& netto, const std::string& mwst, const std::string& brutto) {
    NettoSumme = netto;
    MwstSumme = mwst;
    BruttoSumme = brutto;
}

bool AbrechnungFormular::PositionMitFehler() const {
    const auto& liste = Liste();
    for (int r = 0; r < liste.Anzahl(); ++r)
        if (liste.Haken(r, 11))
            return true;
    return false;
}
