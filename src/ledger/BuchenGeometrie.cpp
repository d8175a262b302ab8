#include "ledger/BuchenGeometrie.h"

#include <algorithm>

namespace BuchenGeometrie {

bool QuelleSichtbar(std::int64_t code) {
    return code == 2 || code == 3 || code == 5 || code == 6 || code == 7;
}

int StandardBreite(int fensterBreite, bool erweitertSichtbar, std::int64_t erweitertBreite) {
    return static_cast<int>(fensterBreite - (erweitertSichtbar ? erweitertBreite : 0) - 10);
}

int ImportOben(int oben, std::int64_t importHoehe) {
    return std::max(static_cast<int>(oben - importHoehe), kObenMindestens);
}

} // namespace BuchenGeometrie
