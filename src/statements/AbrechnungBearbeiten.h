#pragma once
// The operations of the statement window on its form model: opening it empty, on a stored statement for
// change or as a copy; building the position list (computed by the engine, or read from storage); the
// usage line; the checks and the OK gate the storage relies on; and the save.
//
// A save is one transaction: the header row, the position rows when the list was computed since the last
// save, and what posting or reversal planned, with the statement number checked again under the client's
// number lock. Any failure rolls everything back, tells the user the database's message and leaves the
// form as it was. Only a computed list is written back, and only it marks the statement as current: a
// list read from storage leaves the stored rows, totals and mark alone.
//
// Nothing here yields to the event loop. A list build asked for while one runs (from a handler the build
// reaches) runs once after it.

#include <cstdint>
#include <string>

#include "platform/LocalizedText.h"
#include "statements/AbrechnungBerechnen.h"
#include "statements/AbrechnungFormular.h"

class AbrechnungBearbeiten : public AbrechnungBerechnen {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"AbrechnungBearbeiten.ResFensterTitel", "Insert Invoice"};
    static constexpr Text ResFensterTitelAendern{"AbrechnungBearbeiten.ResFensterTitelAendern", "Change Invoice"};
    static constexpr Text ResEinfuegen{"AbrechnungBearbeiten.ResEinfuegen", "Insert"};
    static constexpr Text ResNichtGefunden{"AbrechnungBearbeiten.ResNichtGefunden",
                                           "The invoice no longer exists. It may have been deleted at another "
                                           "workstation."};
    static constexpr Text ResLesenFehler{"AbrechnungBearbeiten.ResLesenFehler",
                                         "The invoice could not be read from the database.\r\r^1"};
    static constexpr Text ResPositionenFehler{"AbrechnungBearbeiten.ResPositionenFehler",
                                              "The stored positions of the invoice could not be read. Nothing "
                                              "will be saved until they are shown.\r\r^1"};
    static constexpr Text ResNichtMehrDa{"AbrechnungBearbeiten.ResNichtMehrDa",
                                         "The invoice has been deleted at another workstation in the meantime. "
                                         "Nothing was saved."};
    static constexpr Text ResNummerVergeben{"AbrechnungBearbeiten.ResNummerVergeben",
                                            "The number ^1 has been used for another invoice of ^2 in the "
                                            "meantime. Nothing was saved."};
    static constexpr Text ResErstelltFehlt{"AbrechnungBearbeiten.ResErstelltFehlt",
                                           "The invoice has no valid date. Choose the status Created or Printed "
                                           "and enter its date. Nothing was saved."};
    static constexpr Text ResMahnDatumFehler{"AbrechnungBearbeiten.ResMahnDatumFehler",
                                             "The date of the ^1. reminder is not valid. Nothing was saved."};
    static constexpr Text ResUeberlauf{"AbrechnungBearbeiten.ResUeberlauf",
                                       "The amounts of a position are out of range. Nothing was saved."};
    static constexpr Text ResSpeicherFehler{"AbrechnungBearbeiten.ResSpeicherFehler",
                                            "The invoice could not be saved.\r\r^1"};
    // Letters.
    static constexpr Text ResGuthaben{"AbrechnungBearbeiten.ResGuthaben", "Assets"};
    static constexpr Text ResNachforderung{"AbrechnungBearbeiten.ResNachforderung", "Additional charge"};
    static constexpr Text ResFunktionPositiv{"AbrechnungBearbeiten.ResFunktionPositiv", "Positive"};
    static constexpr Text ResFunktionVorhanden{"AbrechnungBearbeiten.ResFunktionVorhanden", "Exists"};
    static constexpr Text ResFehlerFunktion{"AbrechnungBearbeiten.ResFehlerFunktion", " (Function @^1@ not found)"};

    AbrechnungBearbeiten() = default;
    ~AbrechnungBearbeiten() override = default;

    AbrechnungFormular Form;

    // --- Entry points ---
    // The window's opening: status menu, next number of the year of today's date, today's date, posting
    // month and year of it, insert mode. Called once before an entry point.
    void Oeffnen();
    // Prepares the opened form for a new statement.
    void SetzeEinfuegen();
    // Prepares the opened form for changing the stored statement. False, with a message and the form
    // untouched, when it cannot be read or no longer exists: the window is then not shown.
    virtual bool SetzeAendern(const std::string& statementId);
    // Prepares the opened form for a new statement copied from the stored one, under `newId` (drawn here
    // when empty). False as SetzeAendern.
    virtual bool SetzeKopieren(const std::string& sourceId, const std::string& newId);
    // The window's refresh entry: rebuilds the position list.
    void Aktualisiere() { ErstelleListe(); }

    // --- The position list ---
    void ErstelleListe();
    // Reads the stored positions into the emptied list with their sums. False, with a message, the list
    // empty and the sums as they were, when the query fails.
    bool ErstelleListeLesen();
    void LoescheAlt();
    // Computes the positions (the allocation engine). A test puts a fake in its place.
    virtual bool ErstelleListeBerechnen();
    using AbrechnungBerechnen::ErstelleListeBerechnen;

    // --- The usage line ---
    void SetzeNutzung();

    // --- Save ---
    // Saves the statement; true when it was committed. `aktualisieren` refreshes the open windows after
    // the commit. Then closes the window (change) or resets the form for the next statement.
    virtual bool Speichern(bool aktualisieren);
    // Replaces the stored positions by the list's rows when the list was computed since the last save.
    // Part of the save's transaction; false when a write failed.
    bool SpeichereAbrechPos();
    // The header values the save writes; none, with the reason, when the form's dates cannot be stored.
    std::optional<AbrechnungKopf> KopfAusFormular(std::string& meldung);

    // --- Checks, gate and form helpers the storage relies on ---
    virtual void Testen();
    virtual void DimOk();
    virtual void DimAktualisiere();
    void SetzeErstellt();
    void SpeichereErstellt();
    virtual void DialogLoeschen();

    // --- Letters ---
    // Fills a letter text of the statement's print layouts with the values the form shows now, the page
    // number, the addressee's data, the formula variables of the statement's unit and occupant, and then
    // the letter functions. False when the fill failed (a lookup or an invalid period): the text is then
    // the empty letter document, and the print code stops with a message naming the element.
    bool VariablenErsetzung(std::string& text, std::int64_t seite);
    // The amount text without its sign.
    static std::string GetAbs(const std::string& text);
    static std::string ErsetzePersKtoVariablen(const std::string& text, std::int64_t konto);
    // The letter functions of a text, every character taken as written.
    std::string ErsetzeFunktionen(const std::string& text);
    using AbrechnungBerechnen::ErsetzeFunktionen;
    static void ParseFunktion(const std::string& text, std::int64_t& start, std::int64_t& ende, std::string& name,
                              std::string& erstes, std::string& zweites, std::string& drittes);

private:
    void ErstelleListeEinmal();
    bool Berechnen();
    void Abschluss(const std::string& fokus);
    void LadeKopf(const platform::db::RecordSet& rs, bool aendern);
    void SetzeStatus(int index);
    bool SchreibeKopf(const AbrechnungKopf& kopf, std::string& meldung);

    bool baut_ = false;
    bool nachholen_ = false;
};
