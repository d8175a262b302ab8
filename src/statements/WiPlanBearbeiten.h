#pragma once
// The operations of the economic plan window on its form model: opening it empty, on a stored plan for
// change or as a copy; building the position list (computed for the accounting year and later, read from
// storage for earlier years); the checks and the OK gate the storage relies on; and the save.
//
// A save is one transaction of the header row and, when the list was computed since the last save, the
// position rows; a failure rolls back, tells the database's message and keeps the form. A list read from
// storage is not written back and leaves the plan's total and current-mark alone. Nothing yields to the
// event loop; a list build asked for during one runs once after it.

#include <optional>
#include <string>

#include "core/Date.h"
#include "platform/LocalizedText.h"
#include "statements/WiPlanBerechnen.h"
#include "statements/WiPlanFormular.h"

class WiPlanBearbeiten : public WiPlanBerechnen {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"WiPlanBearbeiten.ResFensterTitel", "Insert Business plan"};
    static constexpr Text ResFensterTitelAendern{"WiPlanBearbeiten.ResFensterTitelAendern", "Change Business plan"};
    static constexpr Text ResEinfuegen{"WiPlanBearbeiten.ResEinfuegen", "Insert"};
    static constexpr Text ResNichtGefunden{"WiPlanBearbeiten.ResNichtGefunden",
                                           "The business plan no longer exists. It may have been deleted at "
                                           "another workstation."};
    static constexpr Text ResLesenFehler{"WiPlanBearbeiten.ResLesenFehler",
                                         "The business plan could not be read from the database.\r\r^1"};
    static constexpr Text ResPositionenFehler{"WiPlanBearbeiten.ResPositionenFehler",
                                              "The stored positions of the business plan could not be read. "
                                              "Nothing will be saved until they are shown.\r\r^1"};
    static constexpr Text ResNichtMehrDa{"WiPlanBearbeiten.ResNichtMehrDa",
                                         "The business plan has been deleted at another workstation in the "
                                         "meantime. Nothing was saved."};
    static constexpr Text ResErstelltFehlt{"WiPlanBearbeiten.ResErstelltFehlt",
                                           "The business plan has no valid date. Nothing was saved."};
    static constexpr Text ResSpeicherFehler{"WiPlanBearbeiten.ResSpeicherFehler",
                                            "The business plan could not be saved.\r\r^1"};
    // Letters.
    static constexpr Text ResFunktionPositiv{"WiPlanBearbeiten.ResFunktionPositiv", "Positive"};
    static constexpr Text ResFunktionVorhanden{"WiPlanBearbeiten.ResFunktionVorhanden", "Exists"};
    static constexpr Text ResFehlerFunktion{"WiPlanBearbeiten.ResFehlerFunktion", " (Function @^1@ not found)"};

    WiPlanBearbeiten() = default;
    ~WiPlanBearbeiten() override = default;

    WiPlanFormular Form;

    // --- Entry points ---
    // The window's open event: the marks, the remembered inputs, insert mode, today's date.
    void Oeffnen();
    void SetzeEinfuegen();
    // False, with a message and the form untouched, when the plan cannot be read or no longer exists.
    virtual bool SetzeAendern(const std::string& wiPlanId);
    virtual bool SetzeKopieren(const std::string& sourceId, const std::string& newId);
    void Aktualisiere() { ErstelleListe(); }

    // --- The position list ---
    void ErstelleListe();
    bool ErstelleListeLesen();
    void LoescheAlt();
    virtual bool ErstelleListeBerechnen();
    using WiPlanBerechnen::ErstelleListeBerechnen;

    // --- Save ---
    virtual bool Speichern(bool aktualisieren);
    bool SpeichereWiPlanPos();

    // --- Checks, gate and form helpers ---
    virtual void Testen();
    virtual void DimOk();
    virtual void DimAktualisiere();
    void DimErgebnis() { Form.DimErgebnis(); }
    virtual void DialogLoeschen();

    // --- Letters ---
    // Fills a letter text of the plan's print layouts as the statement window does, with the plan's own
    // variables. False when the fill failed: the text is then the empty letter document.
    bool VariablenErsetzung(std::string& text, std::int64_t seite);
    static std::string ErsetzePersKtoVariablen(const std::string& text, std::int64_t konto);
    std::string ErsetzeFunktionen(const std::string& text);
    using WiPlanBerechnen::ErsetzeFunktionen;
    static void ParseFunktion(const std::string& text, std::int64_t& start, std::int64_t& ende, std::string& name,
                              std::string& erstes, std::string& zweites, std::string& drittes);

private:
    void ErstelleListeEinmal();
    void Berechnen();
    void LadeKopf(const platform::db::RecordSet& rs);
    void Abschluss();
    bool SchreibeKopf(const Date& erstellt, std::string& meldung);

    bool baut_ = false;
    bool nachholen_ = false;
};
