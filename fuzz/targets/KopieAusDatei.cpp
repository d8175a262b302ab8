// A client copied from the database file of another installation. A copy that fails leaves nothing of
// the target client.

#include "clients/MandantVerwalten.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(KopieAusDatei) {
    fuzz::QuietProcess();
    auto quelle = fuzz::OpenDatabase(fuzz::WriteScratch("fremd.sqlite", input));
    if (!quelle)
        return;
    auto ziel = fuzz::FreshDatabase("ziel.sqlite");
    const auto leer = fuzz::ClientRows(*ziel, "Kopie");
    std::string fehler;
    const bool ok = MandantVerwalten::KopiereMandant(true, true, true, *quelle, "Standard", *ziel, "Kopie", &fehler);
    if (!ok) {
        FUZZ_CHECK(!fehler.empty(), "a failed copy without a reason");
        FUZZ_CHECK(fuzz::ClientRows(*ziel, "Kopie") == leer, "a failed copy left rows of the target client");
    }
}
