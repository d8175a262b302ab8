#pragma once
// Reads the name, the street, postcode and town of a work (else home) address and a work (else home)
// phone number from a vCard file, for the address import of personal accounts. Only this small subset of
// the format is read; everything else in the file is ignored.
//
// A file that is valid UTF-8 (every vCard 3.0 and 4.0 file is) is read as UTF-8; a card of version 2.1
// that is not as Mac Roman, the character set of the older address books that wrote vCard 2.1 without
// declaring one. Anything else is no card: a file over kMaxBytes, one holding a NUL byte (binary), or
// one that is neither UTF-8 nor a 2.1 card.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::gui {
class TextField;
}

class vCard {
public:
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    vCard();
    virtual ~vCard() = default;

    // True when a "BEGIN" line was read. The properties are not emptied first, so every card of a file
    // acts on the same five values in file order.
    virtual bool ParseCard(const std::optional<std::filesystem::path>& file);
    virtual void Constructor();
    // Name, street, postcode, town and phone, in that order.
    virtual void GetAdress(platform::gui::TextField& name, platform::gui::TextField& street,
                           platform::gui::TextField& zip, platform::gui::TextField& city,
                           platform::gui::TextField& phone);

    // The same reading over the file's bytes; false, as for a file without card, for bytes that are no
    // card (see above).
    bool ParseBytes(std::string_view bytes);

    std::string FullName;
    std::string WorkAddress;
    std::string WorkCity;
    std::string WorkZip;
    std::string WorkTel;

private:
    void ParseCardDetail(const std::string& line);
    void ParseCardAdr(const std::string& namePart, const std::string& value);
    void ParseCardName(const std::string& value);
    void ParseCardTel(const std::string& namePart, const std::string& value);
    static std::string StripText(std::string_view line);
};
