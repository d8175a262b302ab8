#pragma once
// The journal list without its window: the period the fields describe and whether it can be listed, the
// rows of that period with their shown and hidden cells, the button rules over the hidden cells, the
// refusal of printing and exporting a list that is not the whole journal, and the entry sort.
//
// The months are chosen in SQL, so a month of a large year reads only its own rows. The hidden cells of a
// row follow its shown columns; every reader addresses them as the list's column count plus an offset.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/Types.h"

namespace JournalListe {

// Entries of the column header.
constexpr int kSpalten = 22;

// Offsets of the hidden cells after the shown columns.
enum Versteckt : int {
    kID = 0,
    kOPAnteil = 1,
    kSteuerAnteil = 2,
    kStorniert = 3,
    kSteuerZeile = 4,
    kAktuellesJahr = 5,
    kBeleg = 6,
    kAnhangAbs = 7,
    kAnhangShell = 8,
    kSollText = 9,
    kHabenText = 10,
    kKelo = 11,
    kEintrag = 12,
    kVersteckt = 13,
};

// The period as the fields give it, in accounting months and years.
struct Zeitraum {
    std::int64_t monatVon = 0;
    std::int64_t jahrVon = 0;
    std::int64_t monatBis = 0;
    bool ausblenden = false;
    bool operator==(const Zeitraum&) const = default;
};

// A field's text as a number, truncated towards zero; a text without a number reads as 0.
std::int64_t Zahl(const std::string& text);

// Reads the calendar from-month, from-year and to-month fields into accounting months and years.
Zeitraum LiesZeitraum(const std::string& vonMonat, const std::string& vonJahr, const std::string& bisMonat,
                      bool ausblenden);

// Whether the fields can be listed: calendar months 1 to 12, a from-year not after the current accounting
// year, and within the current year a to-month not before the from-month. Which field is wrong is told
// through the flags.
struct Pruefung {
    bool vonMonatFalsch = false;
    bool vonJahrFalsch = false;
    bool bisMonatFalsch = false;
    bool ok() const { return !vonMonatFalsch && !vonJahrFalsch && !bisMonatFalsch; }
};
Pruefung PruefeZeitraum(const std::string& vonMonat, const std::string& vonJahr, const std::string& bisMonat,
                        std::int64_t buchungsJahr);

// The sort kinds of the columns.
enum SortierArt : std::int64_t { kText = 0, kBetrag = 1, kDatum = 2, kGanzzahl = 4, kDezimal = 5 };

struct Zeile {
    // The shown cells, then the thirteen hidden ones (boolean ones as "1" or empty; the window makes
    // them check cells).
    std::vector<std::string> zellen;
    std::vector<platform::gui::Alignment> ausrichtung; // of the shown cells
    bool steuerZeile = false;
};

struct Liste {
    std::vector<Zeile> zeilen;
    std::vector<std::int64_t> sortierArt; // by the position of the shown column
    int spalten = 0;                      // shown columns
    bool gelesen = false;                 // false: the selection failed
};

// The shown flags of the 22 header entries for this client's column choice of the journal.
std::vector<bool> GezeigteSpalten(const std::string& header);

// The rows of the current client in the period ending in the current accounting year. `header` is the
// column header with its digits; `gezeigt` the column choice (22 flags).
Liste Baue(const Zeitraum& zeitraum, std::int64_t buchungsJahr, const std::string& header,
           const std::vector<bool>& gezeigt);

// The hidden cells a button rule reads.
struct ZeilenFlags {
    bool storniert = false;
    bool steuerZeile = false;
    bool aktuellesJahr = false;
    bool uebergeben = false;
};
struct Knoepfe {
    bool loeschen = false;
    bool anhang = false;
    bool kelo = false;
    bool einfuegen = false;
    // Whether Anhang and Kelo are to be set at all (a reader leaves Anhang, no selection leaves Kelo).
    bool setzeAnhang = true;
    bool setzeKelo = true;
    bool setzeEinfuegen = true;
};
Knoepfe KnopfRegeln(bool leser, const std::vector<ZeilenFlags>& auswahl, bool keloVerbunden, bool buchenOffen);

// Why printing or exporting the list shown is refused: it was built hiding cancelled rows, it no longer
// matches the period fields, or it was sorted. Empty: allowed.
enum class Verweigerung { Keine, Ausgeblendet, Sortiert };
Verweigerung Ausgabe(bool letztAusblenden, bool veraltet, bool sortiert);

// The entries (runs of equal entry key) of the rows in the order a sort by the column gives: entries are
// compared by their first rows' values of the kind, converted once; equal entries keep their order in both
// directions; an empty date sorts before all dates; texts compare case-folded. Answers the row order.
std::vector<int> EintragsOrdnung(const std::vector<std::vector<std::string>>& zeilen, int spalte, int schluessel,
                                 std::int64_t art, bool absteigend);

// Compares two cell texts of a kind: below 0, 0 or above 0.
int Vergleiche(const std::string& a, const std::string& b, std::int64_t art);

} // namespace JournalListe
