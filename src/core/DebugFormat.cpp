#include "core/DebugFormat.h"

#include "platform/Version.h"

namespace DebugFormat {
std::string Localized(const char*, const char* englishDefault) { return englishDefault; }
std::string ReplaceProgName(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '^' && i + 1 < text.size() && text[i + 1] == 'P') {
            out += "Lin-Vexa";
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
std::string ProgVersion() { return platform::ProgramVersion(); }
std::string Encode(const std::string& utf8) {
    std::string out;
    for (unsigned char c : utf8)
        if (c < 0x80)
            out += static_cast<char>(c);
    return out;
}
std::time_t NowSeconds() { return std::time(nullptr); }
static std::string Two(int v) { return std::string(1, char('0' + v / 10)) + char('0' + v % 10); }
std::string ShortDate(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return Two(tm.tm_mday) + "." + Two(tm.tm_mon + 1) + "." + std::to_string(tm.tm_year + 1900);
}
std::string LongTime(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return Two(tm.tm_hour) + ":" + Two(tm.tm_min) + ":" + Two(tm.tm_sec);
}
} // namespace DebugFormat
