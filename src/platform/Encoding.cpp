#include "platform/Encoding.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

#include "platform/Utf8.h"

namespace platform::Encoding {

namespace {

// 0x80-0x9F; the other bytes are Latin-1.
constexpr char32_t kWindows1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

const char* IconvName(Charset c) {
    switch (c) {
    case Charset::UTF8:
        return "UTF-8";
    case Charset::MacRoman:
        return "MACINTOSH";
    case Charset::Windows1252:
        return "CP1252";
    }
    return "UTF-8";
}

class Converter {
public:
    Converter(Charset from, Charset to) : cd_(iconv_open(IconvName(to), IconvName(from))) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("No converter from ") + IconvName(from) + " to " + IconvName(to));
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the input; a sequence that cannot be converted is skipped by skipLength bytes.
    template <typename SkipLength> std::string Run(std::string_view input, SkipLength skipLength) {
        std::string out;
        char buffer[1024];
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (rc != static_cast<std::size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL: the character has no place in the target set or the input is broken.
            const std::size_t skip = std::min(inLeft, skipLength(std::string_view(in, inLeft)));
            in += skip;
            inLeft -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        return out;
    }

private:
    iconv_t cd_;
};

} // namespace

std::string FromUtf8(std::string_view utf8, Charset to) {
    if (to == Charset::UTF8)
        return std::string(utf8);
    Converter converter(Charset::UTF8, to);
    return converter.Run(utf8, [](std::string_view rest) {
        const auto chars = Utf8::Characters(rest.substr(0, std::min<std::size_t>(rest.size(), 4)));
        return chars.empty() ? std::size_t{1} : chars.front().size();
    });
}

std::string ToUtf8(std::string_view bytes, Charset from) {
    if (from == Charset::UTF8)
        return std::string(bytes);
    Converter converter(from, Charset::UTF8);
    return converter.Run(bytes, [](std::string_view) { return std::size_t{1}; });
}

char32_t Windows1252Character(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return kWindows1252High[byte - 0x80];
    return byte;
}

std::string EncodedText::ToUtf8() const {
    return Encoding::ToUtf8(bytes, charset);
}

} // namespace platform::Encoding
