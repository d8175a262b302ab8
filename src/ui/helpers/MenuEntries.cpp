#include "ui/helpers/MenuEntries.h"

#include <algorithm>

#include "core/Resourcen.h"
#include "platform/Utf8.h"

namespace ui::MenuEntries {

std::vector<Entry> EditEntries(std::int64_t selectionLength, bool clipboardHasText) {
    return {
        Entry{"", Resourcen::ResAusschneiden(), "X", selectionLength > 0, false, TagCut},
        Entry{"", Resourcen::ResKopieren(), "C", selectionLength > 0, false, TagCopy},
        Entry{"", Resourcen::ResEinfuegen(), "V", clipboardHasText, false, TagPaste},
    };
}

std::vector<Entry> StandardEntries(bool bookkeeping, bool menuHasEntries) {
    std::vector<Entry> e;
    if (menuHasEntries)
        e.push_back(Entry::Separator());
    for (const char* name : {"AblageZeitraumwechseln", "AblageZeitraumzurueck", "AblageZeitraumvor", "AblageDrucken",
                             "AblageImportieren", "AblageExportieren"})
        e.push_back(Entry::MenuItem(name));
    e.push_back(Entry::Separator());
    for (const char* name : {"BearbeitenKosten", "BearbeitenZaehler", "BearbeitenZahlungen"})
        e.push_back(Entry::MenuItem(name));
    e.push_back(Entry::Separator());
    e.push_back(Entry::MenuItem("BearbeitenAbrechnungen"));
    e.push_back(Entry::Separator());
    if (bookkeeping) {
        e.push_back(Entry::MenuItem("BearbeitenBuchen"));
        e.push_back(Entry::Separator());
        e.push_back(Entry::MenuItem("StammdatenKontenplan"));
    }
    e.push_back(Entry::MenuItem("StammdatenPersonenkonten"));
    if (bookkeeping) {
        e.push_back(Entry::Separator());
        e.push_back(Entry::MenuItem("AuswertungJournal"));
    }
    e.push_back(Entry::Separator());
    e.push_back(Entry::MenuItem("HelpMenueDoku"));
    e.push_back(Entry::Separator());
    for (const char* name : {"BrenlowWeb", "BrenlowMail", "MacVexaWeb"})
        e.push_back(Entry::MenuItem(name));
    e.push_back(Entry::Separator());
    e.push_back(Entry::MenuItem("AppleAbout"));
    e.push_back(Entry::Separator());
    e.push_back(Entry::MenuItem("AblageBeenden"));
    return e;
}

std::vector<Entry> ListEntries(bool insert, bool change, bool remove, bool copy, bool bookkeeping) {
    std::vector<Entry> e;
    if (insert)
        e.push_back(Entry{"", Resourcen::ResEinfuegen() + "...", "", true, false, TagInsert});
    if (change)
        e.push_back(Entry{"", Resourcen::ResAendern() + "...", "", true, false, TagChange});
    if (remove)
        e.push_back(Entry{"", Resourcen::ResLoeschen() + "...", "", true, false, TagDelete});
    if (copy)
        e.push_back(Entry{"", Resourcen::ResKopieren() + "...", "", true, false, TagCopyRow});
    auto standard = StandardEntries(bookkeeping, !e.empty());
    e.insert(e.end(), standard.begin(), standard.end());
    return e;
}

std::vector<Entry> StatusButtonEntries(std::string_view names, std::string_view bookingName, bool bookkeeping,
                                       const std::function<bool(const std::string&)>& flagOf) {
    std::vector<Entry> e;
    std::size_t start = 0;
    while (start <= names.size()) {
        std::size_t pos = names.find(';', start);
        if (pos == std::string_view::npos)
            pos = names.size();
        const std::string name(names.substr(start, pos - start));
        start = pos + 1;
        if (platform::Utf8::EqualsIgnoreCase(name, bookingName) && !bookkeeping)
            continue;
        e.push_back(Entry{"", name, "", true, flagOf(name), 0});
    }
    return e;
}

std::string StatusButtonKey(std::string_view name) {
    std::string key = "StatusButtonAktiv";
    for (char c : name)
        if (c != ' ')
            key += c;
    return key;
}

CutResult Cut(const std::string& text, std::int64_t selectionStart, std::int64_t selectionLength, bool readOnly) {
    const std::int64_t length = platform::Utf8::Length(text);
    const std::int64_t start = std::clamp<std::int64_t>(selectionStart, 0, length);
    const std::int64_t count = std::clamp<std::int64_t>(selectionLength, 0, length - start);
    CutResult r;
    r.clipboard = platform::Utf8::Mid(text, start + 1, count);
    if (readOnly || count == 0) {
        r.text = text;
        return r;
    }
    r.text = platform::Utf8::Left(text, start) + platform::Utf8::Mid(text, start + count + 1, length);
    r.changed = true;
    return r;
}

} // namespace ui::MenuEntries
