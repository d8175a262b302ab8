#include "statements/PositionsListe.h"

int PositionsPuffer::ZeileAnhaengen() {
    zeilen_.emplace_back();
    return static_cast<int>(zeilen_.size()) - 1;
}

PositionsPuffer::Zelle& PositionsPuffer::At(int zeile, int spalte) {
    auto& z = zeilen_.at(static_cast<std::size_t>(zeile));
    if (static_cast<std::size_t>(spalte) >= z.size())
        z.resize(static_cast<std::size_t>(spalte) + 1);
    return z[static_cast<std::size_t>(spalte)];
}

void PositionsPuffer::SetzeText(int zeile, int spalte, const std::string& text) {
    At(zeile, spalte).Text = text;
}

void PositionsPuffer::SetzeAusrichtung(int zeile, int spalte, PositionsListe::Ausrichtung ausrichtung) {
    At(zeile, spalte).Ausrichten = ausrichtung;
}

void PositionsPuffer::SetzeHaken(int zeile, int spalte, bool gesetzt) {
    At(zeile, spalte).Haken = gesetzt;
}

void PositionsPuffer::Uebertrage(PositionsListe& liste) const {
    for (const auto& zeile : zeilen_) {
        const int r = liste.ZeileAnhaengen();
        for (std::size_t c = 0; c < zeile.size(); ++c) {
            const int spalte = static_cast<int>(c);
            if (zeile[c].Text)
                liste.SetzeText(r, spalte, *zeile[c].Text);
            if (zeile[c].Ausrichten)
                liste.SetzeAusrichtung(r, spalte, *zeile[c].Ausrichten);
            if (zeile[c].Haken)
                liste.SetzeHaken(r, spalte, *zeile[c].Haken);
        }
    }
}

const PositionsPuffer::Zelle* PositionsPuffer::Finde(int zeile, int spalte) const {
    if (zeile < 0 || spalte < 0 || static_cast<std::size_t>(zeile) >= zeilen_.size())
        return nullptr;
    const auto& z = zeilen_[static_cast<std::size_t>(zeile)];
    return static_cast<std::size_t>(spalte) < z.size() ? &z[static_cast<std::size_t>(spalte)] : nullptr;
}

std::string PositionsPuffer::Text(int zeile, int spalte) const {
    const Zelle* z = Finde(zeile, spalte);
    return z && z->Text ? *z->Text : std::string();
}

bool PositionsPuffer::Haken(int zeile, int spalte) const {
    const Zelle* z = Finde(zeile, spalte);
    return z && z->Haken && *z->Haken;
}

PositionsListe::Ausrichtung PositionsPuffer::Ausrichten(int zeile, int spalte) const {
    const Zelle* z = Finde(zeile, spalte);
    return z && z->Ausrichten ? *z->Ausrichten : PositionsListe::Ausrichtung::Standard;
}
