#pragma once
// The rows of the master-data lists (accounts, tax keys, cost centres, personal accounts) as plain
// values: the cell texts and alignments of the columns a list shows, filled from the left, so that a
// hidden column leaves no gap.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/Types.h"

namespace platform::db {
class RecordSet;
}

namespace StammdatenListen {

struct Zelle {
    std::string text;
    platform::gui::Alignment ausrichtung = platform::gui::Alignment::Default;
    std::int64_t sortierArt = 0; // the row comparison's kind: 0 text, 3 percentage, 4 whole number
    bool operator==(const Zelle&) const = default;
};

// The first character of entry n (from 1) of a comma-separated code list; empty for 0, a negative n
// or an n past the list's end.
std::string ArtBuchstabe(const std::string& liste, std::int64_t n);

// The cells of an account row (the current row of a select of Konten) for the seven header entries,
// of which `gezeigt` (seven flags) says which of the hideable ones are shown; Account and Text always.
std::vector<Zelle> KontoZeile(const platform::db::RecordSet& rs, const std::vector<bool>& gezeigt);

// The cells of a tax-key row for the five header entries; Type and Account only in bookkeeping mode.
std::vector<Zelle> SteuerZeile(const platform::db::RecordSet& rs, const std::vector<bool>& gezeigt, bool buchhaltung);

// The cells of a cost-centre row: the number with the client's digits and the text.
std::vector<Zelle> KostStellZeile(const platform::db::RecordSet& rs);

// The 28 entries of the personal-account list's header: the column of Personenkonten each shows, how
// its cells stand and sort.
struct PersKtoSpalte {
    const char* spalte;
    platform::gui::Alignment ausrichtung;
    std::int64_t sortierArt;
};
const std::array<PersKtoSpalte, 28>& PersKtoSpalten();
// The flags of the columns to select (DBInterface::DBSelPersKto) for the entries shown.
std::vector<bool> PersKtoAbfrage(const std::vector<std::size_t>& gezeigt);
// The cells of a personal-account row (the current row of that select) for the entries shown, in order.
// A column the select did not bring gives an empty cell.
std::vector<Zelle> PersKtoZeile(const platform::db::RecordSet& rs, const std::vector<std::size_t>& gezeigt);

} // namespace StammdatenListen
