#pragma once
// TEMPORARY: the texts, clock and encoding the debug log needs, until the shared modules land.
#include <ctime>
#include <string>

namespace DebugFormat {
std::string Localized(const char* key, const char* englishDefault);
std::string ReplaceProgName(const std::string& text);
std::string ProgVersion();
std::string Encode(const std::string& utf8);
std::time_t NowSeconds();
std::string ShortDate(std::time_t t);
std::string LongTime(std::time_t t);
} // namespace DebugFormat
