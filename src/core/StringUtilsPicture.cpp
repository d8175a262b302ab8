// Pictures of print layouts as text: a JPEG file in Base64. The conversion runs in memory, so two
// conversions never meet in a shared temporary file.

#include "core/StringUtils.h"
#include "platform/Base64.h"
#include "platform/Jpeg.h"

namespace StringUtils {

std::string Bild2Text(const platform::Picture* picture) {
    if (!picture)
        return {};
    const auto jpeg = platform::Jpeg::Encode(*picture, 100);
    if (jpeg.empty())
        return {};
    return platform::Base64::Encode(jpeg);
}

std::optional<platform::Picture> Text2Bild(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    return platform::Jpeg::Decode(platform::Base64::Decode(text));
}

} // namespace StringUtils
