// A picture blob in any format the toolkit knows: a picture file chosen by the user, a layout picture
// stored in the database.

#include <vector>

#include "platform/PictureFile.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(PictureBlob) {
    const std::vector<std::uint8_t> bytes(input.begin(), input.end());
    const auto bild = platform::PictureFile::Decode(bytes);
    if (bild) {
        FUZZ_CHECK(platform::PictureSizeAllowed(bild->width, bild->height), "a picture beyond the size limits");
        FUZZ_CHECK(bild->rgba.size() == static_cast<std::size_t>(bild->width) * bild->height * 4,
                   "pixels and size disagree");
    }
}
