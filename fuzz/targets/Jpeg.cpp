// A JPEG file's bytes, decoded by the program's own decoder (pictures as text, layout pictures).

#include <vector>

#include "platform/Jpeg.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(Jpeg) {
    const std::vector<std::uint8_t> bytes(input.begin(), input.end());
    const auto bild = platform::Jpeg::Decode(bytes);
    if (bild) {
        FUZZ_CHECK(platform::PictureSizeAllowed(bild->width, bild->height), "a picture beyond the size limits");
        FUZZ_CHECK(bild->rgba.size() == static_cast<std::size_t>(bild->width) * bild->height * 4,
                   "pixels and size disagree");
    }
}
