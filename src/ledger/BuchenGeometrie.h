#pragma once
// The arithmetic of the booking window's size, apart from the window: which source button a banking
// program shows, how wide the standard page is, and where the window's top edge goes when the bank-import
// area opens above the entry form.

#include <cstdint>

namespace BuchenGeometrie {

// The screen's top margin the window's top edge never crosses when it grows upward.
inline constexpr int kObenMindestens = 30;

// Whether the banking program of that code has a source button that shows: Hibiscus (2), DTAUS files
// (3), StarMoney (5), MT940 files (6) and MoneyMoney (7). MacGiro (0), Bank X (1) and Outbank (4) have
// none on this desktop, and neither has an unknown code.
bool QuelleSichtbar(std::int64_t code);

// The standard page fills the window's width less its margins of 5 pixels on both sides, and less the
// side area while that is shown.
int StandardBreite(int fensterBreite, bool erweitertSichtbar, std::int64_t erweitertBreite);

// The top edge of a window that grows upward by the import area's height.
int ImportOben(int oben, std::int64_t importHoehe);

} // namespace BuchenGeometrie
