#pragma once
// The rows of the account list and of the tax-key list as plain values: the cell texts and alignments
// of the columns a list shows, filled from the left, so that a hidden column leaves no gap.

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
    std::int64_t sortierArt = 0; // the row comparison's kind: 0 text, 3 percentage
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

} // namespace StammdatenListen
