#pragma once
// The operations of the statement window on its form model: opening it empty, on a stored statement for
// change or as a copy; building the position list (computed by the engine, or read from storage); the
// usage line; the field checks and handlers (AbrechnungFelder.cpp), the OK gate and the enabled states by
// status; and the save. The window (AbrechnungBearbeitenFenster) only mirrors this model.
//
// Every field check sets its flag and shows nothing; DimOk marks and judges OK. Codes typed into the
// property, unit and account fields are judged by exact lookups, never by what a menu lists. Book, Reverse
// and Print change the statement only in the form and lock Cancel; their journal rows are planned and
// written by the next save, and Cancel comes back only once that save has committed. While the lock holds
// the position list is never rebuilt.
//
// A save is one transaction: the header row, the position rows when the list was computed since the last
// save, and what posting or reversal planned, with the statement number checked again under the client's
// number lock, property, unit and occupant looked up again, and a changed statement refused when a run
// elsewhere posted, reversed, dunned or cleared it since it was opened. Any failure rolls everything back,
// tells the user the database's message and leaves the form as it was. Only a computed list is written
// back, and only it marks the statement as current: a list read from storage leaves the stored rows,
// totals and mark alone.
//
// Nothing here yields to the event loop. A list build asked for while one runs (from a handler the build
// reaches) runs once after it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/LocalizedText.h"
#include "statements/AbrechnungBerechnen.h"
#include "statements/AbrechnungFormular.h"
#include <functional>

// What the statement window hands to the posting and printing of statements. Posting and reversal plan
// their journal rows, which the next save writes in its transaction; nothing reaches the database before.
// Printing answers whether its output started. Until those subsystems are part of the build the window
// gets this base, which posts, reverses and prints nothing.
class AbrechnungAktionen {
public:
    virtual ~AbrechnungAktionen() = default;
    // The planned posting; none, with the reason in `meldung` (empty: nothing to tell), when refused.
    virtual std::unique_ptr<AbrechnungBuchungsPlan> Buchen(const AbrechnungFormular& form, std::string& meldung) {
        (void)form, (void)meldung;
        return nullptr;
    }
    // The planned reversal, asked after the user confirmed it; none as Buchen.
    virtual std::unique_ptr<AbrechnungBuchungsPlan> Stornieren(const AbrechnungFormular& form, std::string& meldung) {
        (void)form, (void)meldung;
        return nullptr;
    }
    // The statement letter (mahnStufe 0) or the reminder letter of level 1 to 3; to a PDF file when asked.
    // True once output has started.
    virtual bool Drucken(const AbrechnungFormular& form, int mahnStufe, bool pdf) {
        (void)form, (void)mahnStufe, (void)pdf;
        return false;
    }
};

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
    static constexpr Text ResGeaendertInzwischen{
        "AbrechnungBearbeiten.ResGeaendertInzwischen",
        "The invoice has been entered, cancelled, dunned or balanced at another place in the meantime. Nothing "
        "was saved. Please close the window and open the invoice again."};
    static constexpr Text ResStammdatenFehlen{"AbrechnungBearbeiten.ResStammdatenFehlen",
                                              "The object, the unit or the account of the invoice has been "
                                              "changed or deleted in the meantime. Nothing was saved."};
    static constexpr Text ResBuchFehler{"AbrechnungBearbeiten.ResBuchFehler",
                                        "A position of the invoice could not be computed. It is not possible "
                                        "to enter the invoice."};
    static constexpr Text ResBeendenGesperrt{"AbrechnungBearbeiten.ResBeendenGesperrt",
                                             "The invoice has been entered, cancelled or printed. Please save "
                                             "it with OK before you quit."};
    static constexpr Text ResStornoHazard{"AbrechnungBearbeiten.ResStornoHazard",
                                          "Do you wants to cancel the invoice \r\r^1?"};
    static constexpr Text ResStornoHazardTitel{"AbrechnungBearbeiten.ResStornoHazardTitel", "Cancel Invoice"};
    static constexpr Text ResZeitraumUngleichJahr{
        "AbrechnungBearbeiten.ResZeitraumUngleichJahr",
        "Please select always a complete year. Even if the unit was used only for some month.\n\nOnly if the "
        "are several invoices for the object within one year select another period."};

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
    // --- The field checks: each sets its flag and shows nothing; DimOk marks ---
    void NummerTesten();
    void ErstelltTesten();
    void AbrechStatusTesten();
    void VerbuchMonatTesten();
    void VerbuchJahrTesten();
    void ObjektTesten();
    void EinheitTesten();
    void PersKtoTesten();
    void ZeitraumTesten();
    // The kept reminder dates: each empty or a date the save can store.
    void MahnungenTesten();
    // The account's address into the address box, or an empty box.
    void SetzeAdresse();
    // An accepted property other than the last one empties unit and account.
    void SetzeEinheit();
    // An empty posting month or year from the date field.
    void SetzeDatum();
    // The default period of a new statement: the whole previous accounting year.
    void SetzeZeitraum();

    // --- Enabled states by status, the sums area ---
    void DimButtons();
    void DimVerbucht(bool editierbar);

    // --- The fields' handlers: the window puts the control's text into the form first ---
    void Nummer_TextChange();
    void Erstellt_TextChange();
    void Erstellt_LostFocus();
    // After the calendar wrote its date (or the former text) into the field.
    void ErstelltKalender_Action();
    void AbrechStatus_TextChange();
    // Before the status menu opens: the field gets its current entry's letter back.
    void AbrechStatusPop_MouseDown();
    void AbrechStatusPop_Action(int index);
    void PersKto_TextChange();
    // The chosen menu entry: the account number and its name.
    void PersKtoPop_Action(const std::string& eintrag);
    void Objekt_TextChange();
    void ObjektPop_Action(const std::string& eintrag);
    void Einheit_TextChange();
    void EinheitPop_Action(const std::string& eintrag);
    void VonMonat_TextChange();
    void VonJahr_TextChange();
    void BisMonat_TextChange();
    void BisJahr_TextChange();
    void VonMonatPop_MouseDown();
    void VonJahrPop_MouseDown();
    void BisMonatPop_MouseDown();
    void BisJahrPop_MouseDown();
    void VonMonatPop_Action(int index);
    void VonJahrPop_Action(int index);
    void BisMonatPop_Action(int index);
    void BisJahrPop_Action(int index);
    void ZeitAuswahlPop_Action(int index);
    void VerbuchMonat_TextChange();
    void VerbuchJahr_TextChange();
    void VerbuchMonatPop_MouseDown();
    void VerbuchJahrPop_MouseDown();
    void VerbuchMonatPop_Action(int index);
    void VerbuchJahrPop_Action(int index);
    void Bemerkung_GotFocus();
    void Bemerkung_LostFocus();
    // `getippt`: the user changed the text; a shortcut expands only then.
    void Bemerkung_TextChange(bool getippt);
    void BemerkungPop_Action(const std::string& text);

    // --- Commands ---
    // Plans the posting of the statement; true when it was planned. The save writes it.
    bool Buchen(bool aktualisieren);
    // Plans the reversal after the user confirmed it.
    void Stornieren();
    // Prints the statement letter, or the reminder letter of a reminder status.
    void Drucken();
    // The statement letter as a PDF file, whatever the status.
    void AbrechnungDrucken(bool pdf);
    // Whether the window may close now: not while the Cancel lock holds.
    bool DarfSchliessen() const { return Form.AbbrechenAktiv; }

    // Where posting and printing go; a base that does nothing until those subsystems are built.
    void SetzeAktionen(std::shared_ptr<AbrechnungAktionen> aktionen) { aktionen_ = std::move(aktionen); }
    // The actions new windows get.
    static void SetzeStandardAktionen(std::function<std::shared_ptr<AbrechnungAktionen>()> fabrik);

private:
    void ErstelleListeEinmal();
    bool Berechnen();
    void Abschluss(const std::string& fokus);
    void LadeKopf(const platform::db::RecordSet& rs, bool aendern);
    void SetzeStatus(int index);
    bool SchreibeKopf(const AbrechnungKopf& kopf, std::string& meldung);

    static std::function<std::shared_ptr<AbrechnungAktionen>()> StandardAktionen();
    void ZeitraumAktion(std::string& feld, int wert, bool monat, bool geaendert);
    void ZeitraumPopDruck(std::string& feld, int wahl, bool monat);
    void PeriodenFeldGeaendert(bool vorher, bool nachher);
    std::optional<std::int64_t> ObjektFilter() const;
    // The status the check judges: the entry the menu shows, or the entry first carrying the letter.
    int StatusZuBuchstabe(const std::string& buchstabe) const;
    // Property, unit and occupant looked up again inside the save's transaction.
    bool StammdatenPruefen(std::string& meldung);

    // The next number of the year into the number field, remembered as the proposal.
    void SchlageNummerVor(std::int64_t jahr);

    bool baut_ = false;
    bool nachholen_ = false;
    // The number last proposed and its year: a proposal the user left alone follows the created date's
    // year, the year the statement is stored under.
    std::string nummerVorschlag_;
    std::int64_t vorschlagJahr_ = 0;
    std::optional<AenderungsWaechter::Halt> eintrag_;
    // The moving columns of the statement as opened for change (Stand).
    std::optional<std::string> geladen_;
    static std::string Stand(const platform::db::RecordSet& rs);
    std::shared_ptr<AbrechnungAktionen> aktionen_;
};
