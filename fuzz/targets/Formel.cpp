// A formula typed or pasted into an amount or quantity field, or stored in an allocation key.

#include "core/FormelParser.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(Formel) {
    fuzz::ClientPreferences();
    const std::string text(input);
    FormelParser::IsFormel(text);
    std::string fehler;
    const std::string betrag = FormelParser::ParseFormelBetrag(text, fehler);
    FUZZ_CHECK(betrag.empty() || fehler.empty(), "an amount together with an error");
    fehler.clear();
    const std::string zahl = FormelParser::ParseFormelDouble(text, fehler);
    FUZZ_CHECK(zahl.empty() || fehler.empty(), "a value together with an error");
}
