// A vCard file chosen for the address import of a personal account.

#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"
#include "ui/vCard.h"

LINVEXA_FUZZ_TARGET(VCard) {
    vCard card;
    card.ParseBytes(input);
    // The values go into text fields, which take UTF-8 only.
    for (const std::string* value : {&card.FullName, &card.WorkAddress, &card.WorkCity, &card.WorkZip, &card.WorkTel})
        FUZZ_CHECK(fuzz::IsUtf8(*value), "a read value is no UTF-8");
}
