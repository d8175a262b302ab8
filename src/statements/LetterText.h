#pragma once
// Filling the letter texts of statements and economic plans before they are printed: the letter
// variables ("@Name@") of one style run in a single pass, the letter functions "#Positive(a;b;c)#" and
// "#Exists(a;b;c)#" after it, and the letter text taken apart into style runs and put together again.
//
// One pass over a run finds each "@Name@" (the "@" paired from left to right) and puts its value in; a
// value is never scanned again, so an "@" in an e-mail address or a ";" in a remark stays text for every
// later step. The functions then see only what the letter itself holds as their syntax: "#", the
// function's name, "(", two ";", ")" and "#" must all have been written in the layout. Nothing here
// yields to the event loop, and nothing recurses deeper than the nesting limit of the functions, so any
// text, however long or deeply nested, is filled or left as written.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace LetterText {

// The letter document that stands in for a letter text without any style run and for the result of a
// fill that failed: no text, one font, black, left aligned, 13 points.
inline constexpr std::string_view kLeererBrief =
    " {\\rtf1\\ansi\\ansicpg256{\\fonttbl{\\f0\\fnil Lucida Grande;}}{\\colortbl\\red0\\green0\\blue0;}\\uc0 "
    "\\ql\\f0\\fs26}";

// Calls nested deeper than this stay as written.
inline constexpr std::size_t kMaxTiefe = 64;

// A run's text after its variables were filled: each byte knows whether the letter holds it as written
// (and it may be syntax of a function) or whether it came in as a value (and is text, whatever it is).
struct Markiert {
    std::string text;
    std::vector<bool> geschrieben;

    void Anhaengen(std::string_view teil, bool alsGeschrieben);
    static Markiert Geschrieben(std::string_view text);
};

// The value of the variable with the name between its two "@" (as written, letter case kept); none leaves
// the variable as written.
using Aufloeser = std::function<std::optional<std::string>(const std::string& name)>;

// One pass over the text: each "@Name@" replaced by what the resolver gives. An "@" without a closing one
// is text.
Markiert ErsetzeVariablen(std::string_view text, const Aufloeser& aufloesen);

// Whether a variable's name (as written) is the given name, letter case not significant; quick for names
// of any length.
bool NameGleich(std::string_view name, std::string_view variable);
bool NameBeginnt(std::string_view name, std::string_view anfang);

// Steps the chains of both letters share, each for one name (without its "@"); none when the step does
// not take the name. The created date: "ErstelltTag", "ErstelltMonat" and "ErstelltJahr" give its parts,
// any other name beginning with "Erstellt" the date, moved by the days after a "+" or "-" in it.
std::optional<std::string> ErstelltWert(const std::string& name, const std::string& erstellt);
// An amount variable: the amount text for the name, its whole part for the name and "V", its decimals
// for the name and "N".
std::optional<std::string> BetragWert(const std::string& name, const std::string& variable, const std::string& betrag);

// The localized names of the two functions and the two parts of the error text of an unknown name (the
// tail holds "^1" for the name).
struct Funktionsnamen {
    std::string positiv;
    std::string vorhanden;
    std::string fehlerKopf;
    std::string fehlerSchwanz;
};

// Every call of the text replaced, from the innermost outward: the sign test takes its third argument when
// the first holds a "-" and the second otherwise, the presence test its second when the first is not
// blank and the third otherwise; any other name gives the error text. A call begins only at a "#" with
// a name of letters and "(" after it (blanks around the name allowed), and ends at ")#" or ") #"; a call
// without two ";" at its own level stays as written, as does one that is never closed and every call
// nested deeper than kMaxTiefe. The first argument is not evaluated: the test looks at it as written.
std::string ErsetzeFunktionen(const Markiert& text, const Funktionsnamen& namen);

// The first call of a text that can be evaluated, counted in characters from 1; start and end -1 when
// there is none. Name and first argument without the white space at their ends, the other two as written.
struct Aufruf {
    std::int64_t start = -1;
    std::int64_t ende = -1;
    std::string name;
    std::string erstes;
    std::string zweites;
    std::string drittes;
};
Aufruf ParseFunktion(std::string_view text);

// The values of the personal account's letter variables, in their order ("KundeAnrede" to "KundeText",
// names without "@"): empty when the current client has no single account with the number. A query that
// fails raises LookupError: the letter is not printed with the account's data missing.
std::vector<std::pair<std::string, std::string>> PersKtoWerte(std::int64_t konto);
// The text with the personal account's letter variables replaced, every other variable left as written.
std::string ErsetzePersKtoVariablen(const std::string& text, std::int64_t konto);

// Fills the letter text run by run: `fuelleLauf` gives the filled text of one run's text; a run that
// ends empty is dropped, the others keep their whole style (font, size, bold, italic, underline, colour
// and paragraph alignment). An empty text stays empty; RTF without any run becomes kLeererBrief.
void FuelleBrief(std::string& text, const std::function<std::string(const std::string& lauf)>& fuelleLauf);
// The end of a fill that failed: the text becomes kLeererBrief and a debug line names the window and the
// reason. Returns false, for the caller to hand on to the print code.
bool Fehlgeschlagen(std::string& text, const std::string& fenster, const std::string& grund);

} // namespace LetterText
