#include "clients/MandantWechsel.h"

#include "core/GlobaleDaten.h"

namespace MandantWechsel {

namespace {

void Rufe(const std::function<void()>& f) {
    if (f)
        f();
}

} // namespace

Dienste& Aktuelle() {
    static Dienste dienste;
    return dienste;
}

void Installiere(Dienste dienste) {
    Aktuelle() = std::move(dienste);
}

void Wechsle(const Optionen& o) {
    Dienste& d = Aktuelle();
    constexpr std::int64_t kSchritte = 6;
    auto start = [&] {
        if (d.fortschrittStart)
            d.fortschrittStart(o.fortschrittText, kSchritte);
    };
    auto weiter = [&] { Rufe(d.fortschrittWeiter); };
    start();
    Rufe(d.speichereDynBuchTexte);
    weiter();
    // The old client's windows close keeping their open marks, so they come back at its next use.
    GlobaleDaten::FensterStatusSpeichern = false;
    Rufe(d.fensterSchliessen);
    Rufe(d.widerrufenReset);
    weiter();
    Rufe(d.statusSpeichere);
    GlobaleDaten::FensterStatusSpeichern = true;
    GlobaleDaten::Mandant = o.mandant;
    Rufe(d.setzeBerechtigung);
    if (o.jahr)
        GlobaleDaten::BuchungsJahr = *o.jahr;
    weiter();
    if (d.setzeBuchhaltung)
        d.setzeBuchhaltung(d.hatKonten && d.hatKonten());
    Rufe(d.ladeDynBuchTexte);
    weiter();
    Rufe(o.nachWechsel);
    Rufe(d.statusUpdate);
    if (o.neuerMandant) {
        if (d.erstellBestand)
            d.erstellBestand(false);
    } else {
        Rufe(d.testBestand);
    }
    // The balance pass closed the progress window at its end; the rest of the switch shows it again.
    start();
    for (int i = 0; i < 5; ++i)
        weiter();
    if (d.dauerbuchen)
        d.dauerbuchen(false, false);
    if (d.sollStellAusfuehren)
        d.sollStellAusfuehren(false, false);
    if (d.getFensterMerken && d.getFensterMerken())
        Rufe(d.fensterOeffnen);
    else
        Rufe(d.fensterZuruecksetzen);
    weiter();
    Rufe(d.adjustMenu);
    Rufe(d.fortschrittSchliessen);
}

} // namespace MandantWechsel
