#include "core/GlobaleDaten.h"

#include "platform/Utf8.h"

namespace GlobaleDaten {

void SetzeFarben() {
    Weiss = {255, 255, 255};
    Schwarz = {0, 0, 0};
    Rot = {200, 0, 0};
    HellRot = {255, 220, 200};
    Gruen = {0, 200, 0};
    HellGelb = {255, 246, 162};
    Blau = {0, 0, 255};
    HellBlau = {200, 200, 255};
    HellGrau = {200, 200, 200};
    Grau = {150, 150, 150};
    DunkelGrau = {100, 100, 100};
}

std::string CodeListEntry(std::string_view list, std::int64_t n) {
    if (n < 1)
        return {};
    std::int64_t index = 1;
    std::size_t start = 0;
    for (;;) {
        const auto comma = list.find(',', start);
        if (index == n)
            return std::string(list.substr(start, comma == std::string_view::npos ? list.npos : comma - start));
        if (comma == std::string_view::npos)
            return {};
        start = comma + 1;
        ++index;
    }
}

std::string CodeListLetter(std::string_view list, std::int64_t n) {
    return platform::Utf8::Left(CodeListEntry(list, n), 1);
}

std::int64_t CodeLetterPosition(std::string_view letters, std::string_view letter) {
    if (platform::Utf8::Length(letter) != 1)
        return 0;
    const auto chars = platform::Utf8::Characters(letters);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (platform::Utf8::EqualsIgnoreCase(chars[i], letter))
            return static_cast<std::int64_t>(i) + 1;
    }
    return 0;
}

} // namespace GlobaleDaten
