// A name typed or pasted for a constant, text, cost kind, meter, prepayment kind or formula function.

#include "core/NamensRegel.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(NamensRegel) {
    NamensRegel::PruefeForm(input);
}
