#pragma once
// The economic plan form model: what the plan window shows and keeps for one plan, as plain values (field
// texts, labels, enabled states, validity marks, the remembered inputs of the last list build) and its
// position list (eleven cells a row, WiPlanListe.h). The operations on it are WiPlanBearbeiten's.

#include <string>

#include "statements/FormularHost.h"
#include "statements/PositionsListe.h"
#include "statements/WiPlanListe.h"

class WiPlanFormular : public WiPlanListe {
public:
    WiPlanFormular() = default;
    WiPlanFormular(const WiPlanFormular&) = delete;
    WiPlanFormular& operator=(const WiPlanFormular&) = delete;

    // --- Text fields ---
    std::string Jahr, Erstellt, PersKto, Objekt, Einheit, Bemerkung;

    // --- Labels ---
    std::string PersKtoAus, ObjektAus, EinheitAus;
    std::string AnredeAus, NameAus, ZusatzAus, StrasseAus, PLZAus, OrtAus, LandAus;
    std::string Summe;
    bool SummeSichtbar = false;
    bool HinweisSichtbar = false;

    // --- Window and buttons ---
    std::string Titel;
    std::string OKText;
    bool OKAktiv = false;
    bool DruckAktiv = false;
    bool AbbrechenAktiv = true;
    bool AktualisierenAktiv = false;
    bool InArbeitSichtbar = false;

    // --- State ---
    bool Aendern = false;
    bool TextAenderung = false;
    std::string WiPlanID;
    bool JahrOK = true, ErstelltOK = true, ObjektOK = true, EinheitOK = false, PersKtoOK = false;
    std::string AltJahr, AltObjekt, AltEinheit, AltPersKto;
    // The last list build could neither read nor compute the positions; nothing may be saved.
    bool PositionenFehler = false;

    PositionsTabelle& Liste() { return *liste_; }
    const PositionsTabelle& Liste() const { return *liste_; }
    void SetzeListe(PositionsTabelle& liste) { liste_ = &liste; }
    const PositionsPuffer& Puffer() const { return puffer_; }

    FormularHost& Host() const { return *host_; }
    void SetzeHost(FormularHost& host) { host_ = &host; }

    // --- WiPlanListe ---
    PositionsListe& Hauptliste() override { return *liste_; }
    WiPlanEingaben Eingaben() override { return {Jahr, PersKto, Einheit, Objekt}; }
    void SetzeSumme(const std::string& summe) override { Summe = summe; }
    // The total line shows while its text is not empty and the list has rows.
    void DimErgebnis() override { SummeSichtbar = !Summe.empty() && liste_->Anzahl() > 0; }
    void Meldung(const std::string& text) override { host_->Meldung(text); }

private:
    PositionsPuffer puffer_;
    PositionsTabelle* liste_ = &puffer_;
    FormularHost* host_ = &FormularHost::Keiner();
};
