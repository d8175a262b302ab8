#include "platform/LocalizedText.h"

#include <map>
#include <utility>

namespace platform::LocalizedText {

namespace {

struct Table {
    std::string language = "en";
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> texts; // (language, key)
};

Table& TheTable() {
    static Table table;
    return table;
}

} // namespace

std::string Lookup(std::string_view key, std::string_view englishDefault, std::string_view language) {
    auto& table = TheTable();
    if (table.texts.empty())
        return std::string(englishDefault);
    const std::string lang = language.empty() ? table.language : std::string(language);
    const auto it = table.texts.find(std::make_pair(lang, std::string(key)));
    return it != table.texts.end() ? it->second : std::string(englishDefault);
}

void SetLanguage(std::string language) {
    TheTable().language = std::move(language);
}

std::string Language() {
    return TheTable().language;
}

void AddTranslation(std::string_view language, std::string_view key, std::string text) {
    TheTable().texts[std::make_pair(std::string(language), std::string(key))] = std::move(text);
}

void ClearTranslations() {
    TheTable().texts.clear();
}

} // namespace platform::LocalizedText
