#pragma once
// The files of the predefined charts of accounts: the index of the charts and one file per chart, read
// as they arrive from the chart folder on the web server. Both are text in the Mac Roman character set
// with lines ending in CR (CR LF is read the same; a file whose lines end in LF alone reads as one
// line) and TAB between fields. The readers take the bytes as they came and never fail: a line that
// does not fit is skipped (chart) or shown as it stands (index).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KontenplanDatei {

// The text converted to UTF-8 and split into its lines: line feeds are dropped, carriage returns end
// lines; a final line break gives an empty last line, an empty text one empty line.
std::vector<std::string> Zeilen(std::string_view bytes);
// The fields of a line at TAB; missing fields read as empty texts.
std::vector<std::string> Felder(const std::string& zeile, std::size_t anzahl);

// One chart of the index: its file name in the chart folder (blanks around it removed), its name and
// description as they stand.
struct IndexEintrag {
    std::string datei;
    std::string name;
    std::string text;
};
// Every line of the index is an entry, in file order; nothing is skipped.
std::vector<IndexEintrag> LeseIndex(std::string_view bytes);

// One account line of a chart file, fields as written.
struct PlanKonto {
    std::string nummer;      // field 1, as written
    std::int64_t konto = 0;  // its value
    std::string kontenArt;   // field 2: a letter of the account kinds
    std::string auswerteArt; // field 3: a letter of the evaluation kinds
    std::string steuer;      // field 4: a proposed tax key
    std::string automatik;   // field 5: "A" for a DATEV automatic account
    std::string text;        // field 6
};
// Whether a first field names an account: ASCII digits only, of a value from 0 to 9999 (leading zeros
// allowed), no sign, no blank. Header lines, comments and empty lines fail it.
bool IstPlanKonto(const std::string& feld);
// The lines whose first field names an account, in file order (a number listed twice stays twice here).
std::vector<PlanKonto> LeseKontenplan(std::string_view bytes);

// The position (from 1) of a letter in a list of one letter per kind ("DCO"), letter case ignored; 0
// when it is none of them.
std::int64_t ArtNummer(const std::string& buchstabe, const std::string& buchstaben);

} // namespace KontenplanDatei
