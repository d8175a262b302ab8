#pragma once
// Texts looked up by key ("Resourcen.ResAbbrechen") and language, with the English default given in the
// code. The program ships only the English defaults; translations are added to an in-memory table. A
// text comes back as stored: "^P" (the program's name) and "^1" to "^5" are filled by the callers.

#include <string>
#include <string_view>

namespace platform::LocalizedText {

// The text stored for the key in the language, else the default unchanged. The empty language stands
// for the language in which the program runs.
std::string Lookup(std::string_view key, std::string_view englishDefault, std::string_view language = {});

// The language in which the program runs ("en" unless set).
void SetLanguage(std::string language);
std::string Language();

void AddTranslation(std::string_view language, std::string_view key, std::string text);
void ClearTranslations();

// A named text constant: a key with its English default, looked up afresh at each call.
struct Constant {
    const char* key;
    const char* englishDefault;

    std::string operator()(std::string_view language = {}) const { return Lookup(key, englishDefault, language); }
};

} // namespace platform::LocalizedText
