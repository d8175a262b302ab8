#pragma once
// What the personal account editor's checks decide, apart from its controls: the account number, the
// kind and statement-kind letters, the collective ledger account, the mandate date and the reminder
// days, the OK button's state and the states of the banking fields for an online-banking choice. The
// editor (PersKtoBearbeiten) reads its fields, asks these and applies the answers to its controls.
//
// The kind letter and the ledger account matter in bookkeeping mode only (the client keeps a chart of
// accounts); outside it both are valid whatever they hold. Lookups are handed in, so that a failed one
// can be told from a missing row: a number whose lookup failed is never taken as free.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace PersKtoPruefung {

// The number field. In change mode the stored account's number is fixed and valid. Otherwise five
// ASCII digits of a number the client does not have; `vorhanden` answers whether the client has it,
// nothing when it could not be asked, which leaves the number invalid.
using NummerVorhanden = std::function<std::optional<bool>(std::int64_t)>;
bool Konto(const std::string& text, bool aendern, const NummerVorhanden& vorhanden);

// A one-letter field standing for an entry of its menu.
struct Buchstabe {
    bool ok = false;
    std::string text; // what the field shows afterwards
    int eintrag = -1; // the menu entry it names, -1 for none (the menu keeps its choice)
};
// Upper-cased, the letter is valid when an entry begins with it, and names the first such entry;
// anything else empties the field.
Buchstabe Letter(const std::string& text, const std::vector<std::string>& eintraege);
// The account kind: as Letter in bookkeeping mode; outside it the field stays as typed and is valid.
Buchstabe Art(const std::string& text, const std::vector<std::string>& eintraege, bool buchhaltung);
// The statement kind: as Letter, in every mode.
Buchstabe Abrechnung(const std::string& text, const std::vector<std::string>& eintraege);

// The collective ledger account. `kontoText` answers the text of the client's balance account the
// field names exactly, nothing when there is none or it could not be asked.
struct SachKontoErgebnis {
    bool ok = false;
    std::optional<std::string> aus; // the name label's text; nothing leaves the label as it is
};
using BestandsKonto = std::function<std::optional<std::string>(const std::string&)>;
SachKontoErgebnis SachKonto(const std::string& text, bool buchhaltung, const BestandsKonto& kontoText);

// The mandate date: empty or a date the shared parser reads; a disabled field is always valid.
bool MandatsDatum(const std::string& text, bool aktiv);
// Reminder days: empty, or ASCII digits only (no sign).
bool Mahnung(const std::string& text);

// The eight check results in the order the OK button asks them.
struct Flags {
    bool konto = false;
    bool art = false;
    bool abrechnung = false;
    bool sachKto = false;
    bool mandatsDatum = false;
    bool mahnung1 = false;
    bool mahnung2 = false;
    bool mahnung3 = false;
    bool Alle() const;
};
// OK is enabled when all eight flags hold and then the constants panel and then the text panel report
// valid rows; a panel is asked only when everything before it holds.
bool OkAn(const Flags& flags, const std::function<bool()>& konstantenOK, const std::function<bool()>& texteOK);

// The banking fields for the online-banking choice (the pop-up's index, -1 for none chosen).
enum class Gruppe { Keine, Inland, Sepa };
Gruppe BankGruppe(int index);
struct Banking {
    bool konto = false;        // account name, holder, bank code and account number with their labels
    bool mandat = false;       // mandate ID, date, calendar button and kind with their labels
    bool kontoLeeren = false;  // the four account fields are emptied
    bool mandatLeeren = false; // mandate ID and date emptied, the kind back to its first entry
    bool sepaTexte = false;    // the labels read BIC and IBAN (else bank code and account number)
    bool texteSetzen = false;  // the two labels get their group's texts (else they keep theirs)
};
Banking BankingFuer(int index);

} // namespace PersKtoPruefung
