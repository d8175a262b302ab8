#include "ui/vCard.h"

#include <cctype>
#include <vector>

#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Utf8.h"
#include "platform/gui/TextField.h"

namespace {

// Component k (counted from 1) of a ";"-separated value; empty when the value has fewer.
std::string Component(const std::string& value, std::size_t k) {
    std::size_t start = 0;
    for (std::size_t i = 1; i < k; ++i) {
        const std::size_t p = value.find(';', start);
        if (p == std::string::npos)
            return {};
        start = p + 1;
    }
    const std::size_t end = value.find(';', start);
    return value.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The name part (before the first ":") and the value (everything after it). A value may itself hold
// ":" (the "tel:" addresses of vCard 4.0, times, web addresses), so it is not cut at a second one.
std::pair<std::string, std::string> SplitLine(const std::string& line) {
    const std::size_t p = line.find(':');
    if (p == std::string::npos)
        return {line, {}};
    return {line.substr(0, p), line.substr(p + 1)};
}

// Whether the card declares version 2.1, the one version whose files are not UTF-8. Compared byte by
// byte, since the bytes are not known to be UTF-8 yet.
bool DeclaresVersion21(std::string_view bytes) {
    static constexpr std::string_view kLine = "VERSION:2.1";
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string line;
        for (char c : bytes.substr(pos, end - pos))
            if (c != ' ' && c != '\t')
                line += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (line == kLine)
            return true;
        pos = end + 1;
    }
    return false;
}

std::string DropOneTrailingSemicolon(std::string value) {
    if (!value.empty() && value.back() == ';')
        value.pop_back();
    return value;
}

} // namespace

vCard::vCard() {
    Constructor();
}

void vCard::Constructor() {
    FullName.clear();
    WorkAddress.clear();
    WorkCity.clear();
    WorkZip.clear();
}

bool vCard::ParseCard(const std::optional<std::filesystem::path>& file) {
    if (!file)
        return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec))
        return false;
    // An address card is a few kilobytes; anything this large is no card, and is not read into memory.
    const auto size = std::filesystem::file_size(*file, ec);
    if (ec || size > kMaxBytes)
        return false;
    const auto bytes = platform::Files::ReadAll(*file);
    return bytes && ParseBytes(*bytes);
}

bool vCard::ParseBytes(std::string_view bytes) {
    // A text file holds no NUL byte: such a file is binary, whatever lines it may seem to hold.
    if (bytes.size() > kMaxBytes || bytes.find('\0') != std::string_view::npos)
        return false;
    // Cards of versions 3.0 and 4.0 are UTF-8; only a 2.1 card may be in the Mac Roman of old address
    // books. Bytes that are neither are no card this reader can take.
    const bool utf8 = platform::Utf8::IsValid(bytes);
    if (!utf8 && !DeclaresVersion21(bytes))
        return false;
    const std::string text =
        utf8 ? std::string(bytes) : platform::Encoding::ToUtf8(bytes, platform::Encoding::Charset::MacRoman);
    bool result = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        const std::size_t next =
            end == std::string::npos ? text.size() : (text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = StripText(std::string_view(text).substr(pos, end - pos));
        pos = next;

        auto [namePart, rawValue] = SplitLine(line);
        const std::string value = DropOneTrailingSemicolon(rawValue);
        const std::string name = namePart.substr(0, namePart.find(';'));
        using platform::Utf8::EqualsIgnoreCase;
        if (EqualsIgnoreCase(name, "BEGIN"))
            result = true;
        else if (EqualsIgnoreCase(name, "VERSION") || EqualsIgnoreCase(name, "END") || EqualsIgnoreCase(name, "REV"))
            continue;
        else if (EqualsIgnoreCase(name, "FN"))
            FullName = value;
        else if (EqualsIgnoreCase(name, "N"))
            ParseCardName(value);
        else
            ParseCardDetail(line);
    }
    return result;
}

void vCard::ParseCardName(const std::string& value) {
    FullName = Component(value, 2) + " " + Component(value, 1);
}

void vCard::ParseCardDetail(const std::string& line) {
    const auto [namePart, value] = SplitLine(line);
    if (platform::Utf8::ContainsIgnoreCase(namePart, "ADR;"))
        ParseCardAdr(namePart, value);
    if (platform::Utf8::ContainsIgnoreCase(namePart, "TEL"))
        ParseCardTel(namePart, value);
}

void vCard::ParseCardAdr(const std::string& namePart, const std::string& value) {
    if (platform::Utf8::ContainsIgnoreCase(namePart, "WORK")) {
        WorkAddress = Component(value, 3);
        WorkCity = Component(value, 4);
        WorkZip = Component(value, 6);
    }
    if (WorkAddress.empty() && WorkCity.empty() && WorkZip.empty() &&
        platform::Utf8::ContainsIgnoreCase(namePart, "HOME")) {
        WorkAddress = Component(value, 3);
        WorkCity = Component(value, 4);
        WorkZip = Component(value, 6);
    }
}

void vCard::ParseCardTel(const std::string& namePart, const std::string& value) {
    // vCard 4.0 writes phone numbers as "tel:" addresses; the number is what follows the scheme.
    std::string number = value;
    if (platform::Utf8::StartsWithIgnoreCase(number, "tel:"))
        number.erase(0, 4);
    if (platform::Utf8::ContainsIgnoreCase(namePart, "WORK"))
        WorkTel = number;
    if (WorkTel.empty() && platform::Utf8::ContainsIgnoreCase(namePart, "HOME"))
        WorkTel = number;
}

std::string vCard::StripText(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line)
        if (static_cast<unsigned char>(c) >= 0x20)
            out += c;
    return out;
}

void vCard::GetAdress(platform::gui::TextField& name, platform::gui::TextField& street, platform::gui::TextField& zip,
                      platform::gui::TextField& city, platform::gui::TextField& phone) {
    name.SetText(FullName);
    street.SetText(WorkAddress);
    zip.SetText(WorkZip);
    city.SetText(WorkCity);
    phone.SetText(WorkTel);
}
