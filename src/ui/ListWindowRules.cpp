#include "ui/ListWindowRules.h"

namespace ListWindowRules {

Knoepfe ListenKnoepfe(bool leser, int ausgewaehlt, bool dialogOffen) {
    Knoepfe k;
    if (leser)
        return k;
    k.loeschen = ausgewaehlt >= 1;
    k.aendern = ausgewaehlt == 1 && !dialogOffen;
    k.kopieren = ausgewaehlt == 1 && !dialogOffen;
    k.einfuegen = !dialogOffen;
    return k;
}

} // namespace ListWindowRules
