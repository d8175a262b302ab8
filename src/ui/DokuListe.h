#pragma once
// The rows of the documents list: links, files and notes attached to a personal account, property or unit.
// Each row keeps eleven cells; 0 to 2 are shown (kind name, title, text), 3 to 10 hidden (identifier,
// mother identifier, kind, absolute path, shell path, URL, changed mark, styled text). The documents
// panel DokuControl works through these functions on its list box; tests use a list held in memory.
//
// The list needs: RowCount(), AddRow(text), Cell(r, c), SetCell(r, c, text), SetCellType(r, c, type),
// SetCellCheck(r, c, checked), CellCheck(r, c), SortedColumn(), SetSortedColumn(c), SelCount().

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "platform/LocalizedText.h"
#include "platform/Utf8.h"
#include "ui/ListColumns.h"

namespace DokuListe {

inline constexpr int kArtName = 0;
inline constexpr int kTitel = 1;
inline constexpr int kText = 2;
inline constexpr int kID = 3;
inline constexpr int kMotherID = 4;
inline constexpr int kArt = 5;
inline constexpr int kPfadAbs = 6;
inline constexpr int kPfadShell = 7;
inline constexpr int kURL = 8;
inline constexpr int kGeaendert = 9;
inline constexpr int kTextStyled = 10;

enum Art { Link = 1, Datei = 2, Notiz = 3 };

inline constexpr platform::LocalizedText::Constant DokumentenArten{"DokuControl.DokumentenArten", "URL;File;Notice"};

// Field art (1 to 3) of the kind names; empty for any other kind.
inline std::string ArtName(std::int64_t art) {
    const auto names = ListColumns::SplitFields(DokumentenArten(), ';');
    if (art < 1 || static_cast<std::size_t>(art) > names.size())
        return {};
    return names[static_cast<std::size_t>(art - 1)];
}

// The values of one document as the table keeps them.
struct Dokument {
    std::string id, motherID, titel, textfeld, pfadAbs, pfadShell, url, textStyled;
    std::int64_t art = 0;
};

// Appends a row for the document. A row loaded from the table starts unmarked; a row the user adds
// carries the changed mark from the start.
template <class List> int AddDokumentZeile(List& list, const Dokument& d, bool changed) {
    list.AddRow(ArtName(d.art));
    const int r = list.RowCount() - 1;
    list.SetCell(r, kTitel, d.titel);
    list.SetCell(r, kText, d.textfeld);
    list.SetCell(r, kID, d.id);
    list.SetCell(r, kMotherID, d.motherID);
    list.SetCell(r, kArt, std::to_string(d.art));
    list.SetCell(r, kPfadAbs, d.pfadAbs);
    list.SetCell(r, kPfadShell, d.pfadShell);
    list.SetCell(r, kURL, d.url);
    list.SetCellCheck(r, kGeaendert, changed);
    list.SetCellType(r, kGeaendert, decltype(list.GetCellType(r, kGeaendert))::CheckBox);
    list.SetCell(r, kTextStyled, d.textStyled);
    return r;
}

template <class List> Dokument DokumentAusZeile(const List& list, int r) {
    Dokument d;
    d.titel = list.Cell(r, kTitel);
    d.textfeld = list.Cell(r, kText);
    d.id = list.Cell(r, kID);
    d.motherID = list.Cell(r, kMotherID);
    d.art = ListColumns::LeadingWhole(list.Cell(r, kArt));
    d.pfadAbs = list.Cell(r, kPfadAbs);
    d.pfadShell = list.Cell(r, kPfadShell);
    d.url = list.Cell(r, kURL);
    d.textStyled = list.Cell(r, kTextStyled);
    return d;
}

// A row added by the user's commands: it does not disturb the column the list was sorted by.
template <class List> int AddNeueZeile(List& list, const Dokument& d) {
    const int sorted = list.SortedColumn();
    list.SetSortedColumn(-1);
    const int r = AddDokumentZeile(list, d, true);
    list.SetSortedColumn(sorted);
    return r;
}

inline Dokument NeuerLink(std::string id, std::string motherID, std::string titel, std::string text, std::string url) {
    Dokument d;
    d.art = Link;
    d.id = std::move(id);
    d.motherID = std::move(motherID);
    d.titel = std::move(titel);
    d.textfeld = std::move(text);
    d.url = std::move(url);
    return d;
}

inline Dokument NeueDatei(std::string id, std::string motherID, std::string name, std::string absolutePath,
                          std::string shellPath) {
    Dokument d;
    d.art = Datei;
    d.id = std::move(id);
    d.motherID = std::move(motherID);
    d.titel = std::move(name);
    d.textfeld = absolutePath;
    d.pfadAbs = std::move(absolutePath);
    d.pfadShell = std::move(shellPath);
    return d;
}

// A note added to the list loses its line feeds; one edited later keeps them.
inline Dokument NeueNotiz(std::string id, std::string motherID, const std::string& titel, const std::string& plain,
                          const std::string& styled) {
    Dokument d;
    d.art = Notiz;
    d.id = std::move(id);
    d.motherID = std::move(motherID);
    d.titel = StringUtils::EntferneZeilenumbruch(titel);
    d.textfeld = StringUtils::EntferneZeilenumbruch(plain);
    d.textStyled = StringUtils::EntferneZeilenumbruch(styled);
    return d;
}

// What a dropped text becomes: a link when it begins like an address, else a note titled by its first
// 20 characters.
inline bool IsLinkText(std::string_view text) {
    return platform::Utf8::StartsWithIgnoreCase(text, "www.") ||
           platform::Utf8::StartsWithIgnoreCase(text, "http://") ||
           platform::Utf8::StartsWithIgnoreCase(text, "https://");
}

inline Dokument DokumentAusText(std::string id, std::string motherID, const std::string& text) {
    if (IsLinkText(text)) {
        std::string titel;
        StringUtils::URL2Titel(text, titel);
        return NeuerLink(std::move(id), std::move(motherID), titel, text, text);
    }
    return NeueNotiz(std::move(id), std::move(motherID), platform::Utf8::Left(text, 20), text, "");
}

// The address a link opens: web links open as web addresses only, by the browser rule of the program.
inline std::string BrowserAdresse(const std::string& url) {
    return Hilfsroutinen::BrowserAdresse(url);
}

struct ButtonZustand {
    bool loeschen = false;
    bool oeffnen = false;
};
inline ButtonZustand DimButtons(int selected) {
    return {selected >= 1, selected == 1};
}

// Right, up and down arrows are taken by the list's own handler; every other key may jump to a row.
inline bool PfeilTaste(std::string_view key) {
    if (key.empty())
        return false;
    const auto c = static_cast<unsigned char>(key[0]);
    return c == 29 || c == 30 || c == 31;
}

// Notes change their text only in the note editor: their text cell is not editable in place.
template <class List> bool TextEditierbar(const List& list, int r) {
    return list.Cell(r, kArt) != "3";
}

} // namespace DokuListe
