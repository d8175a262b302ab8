#pragma once
// JPEG files in memory, through libjpeg.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Picture.h"

namespace platform::Jpeg {

// The picture as the bytes of a JPEG file; quality from 0 to 100 (100 the best). Transparency is not
// kept: JPEG has none. Empty for a picture without pixels or when libjpeg refuses it.
std::vector<std::uint8_t> Encode(const Picture& picture, int quality);
// A picture handed over row by row (fill writes the red, green and blue bytes of row y), encoded at
// libjpeg's default quality with its resolution in dots per inch recorded (none when 0). Large pages
// need no second copy of their pixels this way.
std::vector<std::uint8_t> EncodeRows(int width, int height, int dpi,
                                     const std::function<void(int y, std::uint8_t* rgbRow)>& fill);

// The picture of a JPEG file's bytes, or nothing when they hold no JPEG picture libjpeg accepts, or one
// whose header announces a size beyond the limits of Picture.h (refused before any pixel is allocated).
std::optional<Picture> Decode(const std::vector<std::uint8_t>& bytes);

} // namespace platform::Jpeg
