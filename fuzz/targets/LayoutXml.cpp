// A print-layout file chosen for import.

#include "print/LayoutXML.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(LayoutXml) {
    const LayoutXML::Gelesen gelesen = LayoutXML::Lesen(input);
    FUZZ_CHECK(gelesen.lesbar || !gelesen.fehler.empty(), "an unreadable file without a reason");
    for (const auto& eintrag : gelesen.eintraege) {
        FUZZ_CHECK(eintrag.index >= 0 && eintrag.index < 6, "an element of no layout");
        FUZZ_CHECK(eintrag.width > 0 && eintrag.height > 0, "an element without a size");
        if (eintrag.bild)
            FUZZ_CHECK(platform::PictureSizeAllowed(eintrag.bild->width, eintrag.bild->height),
                       "a picture beyond the size limits");
    }
}
