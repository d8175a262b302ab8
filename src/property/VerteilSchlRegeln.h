#pragma once
// The rules of the allocation-key list and editor as plain code over values: the field tests of the
// editor, the enabling of its OK button and of the list's buttons, the cells of a list row, the columns a
// save writes, the load of a stored line into the form, and the template store's order, replacement and
// insertion. The windows only read their controls into these values and show what comes back.
//
// An allocation-key line names "no account" by 10000 and "no cost centre" by 1000000000; both show as
// empty fields and cells. Outside bookkeeping mode a line holds these values in its four booking targets.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FormulaFields.h"
#include "platform/gui/Types.h"
#include "ui/ListWindowRules.h"

namespace VerteilSchlRegeln {

inline constexpr std::int64_t kKeinKonto = 10000;
inline constexpr std::int64_t kKeineKostStelle = 1000000000;

// --- The form's fields --------------------------------------------------------------------------------

// The fields of the editor that a line or a template fills, in the order of the template table.
enum class Feld {
    KontoNetto,
    KostStellNetto,
    SteuerSchlNetto,
    KontoBrutto,
    KostStellBrutto,
    Text,
    NachKomma,
    UmlageGesamt,
    UmlageAnteil,
    UmlageEinheit,
    BetragGesamt,
    BetragAnteil,
    Bemerkung,
    Abschnitt,
};
inline constexpr std::size_t kFelder = 14;

// The texts of the form's fields, as the fields hold them.
struct Formular {
    std::array<std::string, kFelder> texte;
    std::string& operator[](Feld f) { return texte[static_cast<std::size_t>(f)]; }
    const std::string& operator[](Feld f) const { return texte[static_cast<std::size_t>(f)]; }
    bool operator==(const Formular&) const = default;
};

// --- Field tests --------------------------------------------------------------------------------------

// The formula test: an empty formula is valid; otherwise the "@" signs come in pairs and there are as
// many "(" as ")". Nothing else is judged: the cost allocation evaluates the formula.
using FormulaFields::FormelOK;
// The decimals: one of the digits 0 to 4. An empty field is invalid.
bool NachKommaOK(std::string_view text);
// The chapter as the field keeps it: its first character in upper case (empty stays empty).
std::string AbschnittNormal(std::string_view text);
// A chapter is one of the letters A to Z.
bool AbschnittOK(std::string_view text);

// The variable a variable menu's entry stands for: its first six characters when the seventh is a
// blank, otherwise its first seven (a meter's name and the letter of its quantity).
using FormulaFields::VariablenName;
// The key of a menu entry of an account, cost centre or tax key: its text before the first blank.
std::string MenueSchluessel(std::string_view eintrag);

// --- Booking targets ----------------------------------------------------------------------------------

// A target field: whether it holds text, and whether the client has exactly that code.
struct Ziel {
    bool gefuellt = false;
    bool gefunden = false;
};
struct KontenErgebnis {
    bool netto = false;
    bool brutto = false;
    bool operator==(const KontenErgebnis&) const = default;
};
// A line in bookkeeping mode needs at least one of the two accounts; each one given must exist.
// Outside bookkeeping mode both are valid.
KontenErgebnis KontenTest(bool buchhaltung, Ziel netto, Ziel brutto);
// A cost centre given must exist; an empty one is valid unless cost centres are compulsory and the
// target's account is given. Valid whenever cost centres are not entered, or outside bookkeeping mode.
bool KostStellTest(bool buchhaltung, bool eingabe, bool pflicht, Ziel kostStelle, bool kontoGefuellt);
// The net tax key is judged only while tax keys are entered and the net account is given; then it must
// exist (so an empty one is invalid).
bool SteuerTest(bool eingabe, bool kontoNettoGefuellt, Ziel steuer);

// --- The OK button ------------------------------------------------------------------------------------

struct Flags {
    bool umlageGesamt = false;
    bool umlageAnteil = false;
    bool betragGesamt = false;
    bool betragAnteil = false;
    bool nachKomma = false;
    bool abschnitt = false;
    bool steuerSchlNetto = false;
    bool kontoNetto = false;
    bool kostStellNetto = false;
    bool kontoBrutto = false;
    bool kostStellBrutto = false;
};
// Every flag must hold; the four account and cost-centre flags count only in bookkeeping mode.
bool OkErlaubt(const Flags& f, bool buchhaltung);

// --- The list's buttons -------------------------------------------------------------------------------

// A reader gets none. Otherwise Delete needs a selection, Change and Copy exactly one selected row, and
// while the editor is open Insert, Change and Copy stay off: the rule of every master-data list.
using ListWindowRules::Knoepfe;
using ListWindowRules::ListenKnoepfe;

// --- A stored line ------------------------------------------------------------------------------------

// One row of VerteilSchluessel as stored (text columns without a value read as empty).
struct Zeile {
    std::string id;
    std::string abschnitt;
    std::string textfeld;
    std::string umlageGesamt;
    std::string umlageAnteil;
    std::string umlageEinheit;
    std::int64_t nachkommaStellen = 2;
    std::string betragGesamt;
    std::string betragAnteil;
    std::string bemerkung;
    std::int64_t nettoKonto = kKeinKonto;
    std::int64_t nettoKostStell = kKeineKostStelle;
    std::string nettoSteuerSchluessel;
    std::int64_t bruttoKonto = kKeinKonto;
    std::int64_t bruttoKostStell = kKeineKostStelle;
    bool operator==(const Zeile&) const = default;
};

// The list's column header: fourteen entries; the four booking targets (digit 2) only in bookkeeping mode.
inline constexpr const char* kHauptliste =
    "1Text;0Position (Total);0Position (Percent);0Unit;0Decimal digits;0Chapter;0Amount (Total);"
    "0Amount (Percent);0Tax (Net);2Account (Net);2Cost center (Net);2Account (Gross);2Cost center (Gross);"
    "0Comment";
inline constexpr std::size_t kSpalten = 14;

struct Zelle {
    std::string text;
    platform::gui::Alignment ausrichtung = platform::gui::Alignment::Left;
    std::int64_t sortierArt = 0; // 0 text, 4 whole number
    bool operator==(const Zelle&) const = default;
};
// The shown cells of a line, filled from the left: a column whose flag is off takes no place, and the
// four booking targets are placed only in bookkeeping mode. `gezeigt` holds one flag per header entry;
// missing flags count as shown.
std::vector<Zelle> ListenZellen(const Zeile& z, const std::vector<bool>& gezeigt, bool buchhaltung);

// What the form shows of a stored line: outside bookkeeping mode the four booking targets stay empty;
// decimals outside 0 to 4 show as "2".
Formular Geladen(const Zeile& z, bool buchhaltung);
// What a save writes from the form: texts as they stand; the booking targets as numbers in bookkeeping
// mode (empty for none) and the none values outside it. The identifier is the caller's.
Zeile ZuSpeichern(const Formular& f, bool buchhaltung);

// --- Templates ----------------------------------------------------------------------------------------

// A stored template: its identifier and the texts of its fields exactly as they were typed (it has no
// chapter).
struct Vorlage {
    std::string id;
    Formular felder;
    bool operator==(const Vorlage&) const = default;
};
// Which stored template a store replaces: the first (by identifier) whose text equals the form's text,
// else the first whose remark equals the form's remark; an empty text or remark matches nothing.
// Both lists are of identifiers of the matching templates, in identifier order.
std::optional<std::string> ZuErsetzen(const std::vector<std::string>& textTreffer,
                                      const std::vector<std::string>& bemerkungTreffer);

// How a field stands when a template is inserted.
struct FeldZustand {
    bool enabled = true;
    bool visible = true;
};
// The form after a template is inserted: the booking accounts and cost centres only into enabled and
// visible fields, the decimals only into an empty field, every other field when it is enabled; the
// chapter never changes.
Formular VorlageEinsetzen(const Formular& jetzt, const Formular& vorlage,
                          const std::array<FeldZustand, kFelder>& zustand);

// Counts by character, as the fields limit their input.
bool PasstInFeld(std::string_view text, int maximaleLaenge);

} // namespace VerteilSchlRegeln
