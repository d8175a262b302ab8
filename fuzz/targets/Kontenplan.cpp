// The index of the predefined charts of accounts and a chart file, as they arrive from the web server.

#include "ledger/KontenplanDatei.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(Kontenplan) {
    for (const auto& eintrag : KontenplanDatei::LeseIndex(input)) {
        FUZZ_CHECK(fuzz::IsUtf8(eintrag.datei) && fuzz::IsUtf8(eintrag.name) &&
                       fuzz::IsUtf8(eintrag.text),
                   "an index entry is no UTF-8");
    }
    for (const auto& konto : KontenplanDatei::LeseKontenplan(input)) {
        FUZZ_CHECK(konto.konto >= 0 && konto.konto <= 9999, "an account number beyond 0 to 9999");
        FUZZ_CHECK(fuzz::IsUtf8(konto.text), "an account text is no UTF-8");
        KontenplanDatei::ArtNummer(konto.kontenArt, "DCO");
    }
}
