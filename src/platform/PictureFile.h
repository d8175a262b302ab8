#pragma once
// Picture files read in any format the toolkit knows and handed on in the encoding the database
// stores.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform::PictureFile {

enum class Encoding { PNG, JPEG };

// The picture of the file, encoded anew; none when the file is missing or holds no readable picture.
std::optional<std::vector<std::uint8_t>> ReadAs(const std::filesystem::path& file, Encoding encoding);

} // namespace platform::PictureFile
