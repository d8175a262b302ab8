// A picture as text (Base64 of a JPEG file), as stored settings and layout texts carry it.

#include "core/StringUtils.h"
#include "platform/Picture.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(BildText) {
    const auto bild = StringUtils::Text2Bild(std::string(input));
    if (bild) {
        FUZZ_CHECK(platform::PictureSizeAllowed(bild->width, bild->height), "a picture beyond the size limits");
        FUZZ_CHECK(bild->rgba.size() == static_cast<std::size_t>(bild->width) * bild->height * 4,
                   "pixels and size disagree");
    }
}
