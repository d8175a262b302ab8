#pragma once
// Switching the current client, the one sequence behind the client and period dialog and the creation
// of a client. Without a window: the steps it takes of the rest of the program are services, which the
// application installs and tests replace by fakes.
//
// In order: the progress window; the old client's recent booking texts stored; its windows closed while
// GlobaleDaten::FensterStatusSpeichern is false, so that their open marks stay for its next use; the
// undo buffer emptied; the status window's place stored; the new client (and, in the client choice, the
// accounting year) made current with the logged-in user's role for it; the bookkeeping mode taken anew;
// its recent booking texts loaded; the status window refreshed; the yearly balances checked (or, for a
// new client, rebuilt); its due recurring bookings and debit positions run; its remembered windows
// reopened (or their marks cleared when windows are not remembered); the menus adjusted; the progress
// window closed. The balance check closes the progress window when it ends: the switch shows it again
// for its remaining steps.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace MandantWechsel {

struct Dienste {
    std::function<void()> speichereDynBuchTexte;
    std::function<void()> ladeDynBuchTexte;
    std::function<void()> fensterSchliessen;
    std::function<void()> widerrufenReset;
    std::function<void()> statusSpeichere;
    std::function<void()> statusUpdate;
    // The logged-in user's role for the (new) current client.
    std::function<void()> setzeBerechtigung;
    // Whether the current client has a ledger account; sets the bookkeeping mode.
    std::function<bool()> hatKonten;
    std::function<void(bool buchhaltung)> setzeBuchhaltung;
    std::function<void()> testBestand;
    std::function<void(bool voll)> erstellBestand;
    std::function<void(bool anzeigen, bool aktualisieren)> dauerbuchen;
    std::function<void(bool anzeigen, bool aktualisieren)> sollStellAusfuehren;
    std::function<bool()> getFensterMerken;
    std::function<void()> fensterOeffnen;
    std::function<void()> fensterZuruecksetzen;
    std::function<void()> adjustMenu;
    // The progress window: shown with a message and a number of steps, advanced, closed.
    std::function<void(const std::string& text, std::int64_t schritte)> fortschrittStart;
    std::function<void()> fortschrittWeiter;
    std::function<void()> fortschrittSchliessen;
};

// The services in force; the application installs the program's at start-up.
Dienste& Aktuelle();
void Installiere(Dienste dienste);

struct Optionen {
    std::string mandant;
    // The accounting year the client choice sets; none keeps the current one (a new client).
    std::optional<std::int64_t> jahr;
    // A new client: its balances rebuilt from nothing instead of checked.
    bool neuerMandant = false;
    // The progress window's message.
    std::string fortschrittText;
    // Run once the new client is current and its mode taken, before its balances: the creation closes
    // its dialog there.
    std::function<void()> nachWechsel;
};

// The whole switch; it always runs completely, also when neither client nor year changed.
void Wechsle(const Optionen& optionen);

} // namespace MandantWechsel
