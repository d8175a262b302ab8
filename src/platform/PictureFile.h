#pragma once
// Picture files read in any format the toolkit knows and handed on in the encoding the database
// stores. A picture whose header announces a size beyond the limits of Picture.h counts as unreadable; it is
// refused before its pixels are allocated.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/Picture.h"

namespace platform::PictureFile {

enum class Encoding { PNG, JPEG };

// The picture of the file, encoded anew; none when the file is missing or holds no readable picture.
std::optional<std::vector<std::uint8_t>> ReadAs(const std::filesystem::path& file, Encoding encoding);

// The picture of a file in any format the toolkit knows; none when it cannot be read.
std::optional<Picture> Read(const std::filesystem::path& file);
// The picture of encoded bytes in any format the toolkit knows (recognised from the data); none when
// they hold no readable picture.
std::optional<Picture> Decode(const std::vector<std::uint8_t>& bytes);
// The picture encoded at the toolkit's default quality; JPEG lays transparent parts on white. Empty
// for a picture without pixels or when the toolkit refuses it.
std::vector<std::uint8_t> Encode(const Picture& picture, Encoding encoding);

} // namespace platform::PictureFile
