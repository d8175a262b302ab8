// The vCard reader over arbitrary bytes, as the personal account editor hands it a chosen file: it
// answers whether a card was read and never crashes, hangs or reads past its input.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/vCard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vCard card;
    if (card.ParseBytes(std::string_view(reinterpret_cast<const char*>(data), size))) {
        // What a read card hands on is text the editor's fields can hold.
        volatile std::size_t n = card.FullName.size() + card.WorkAddress.size() + card.WorkCity.size() +
                                 card.WorkZip.size() + card.WorkTel.size();
        (void)n;
    }
    return 0;
}
