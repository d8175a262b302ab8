#pragma once
// The small arithmetic formulas users type into amount and quantity fields ("12,5 + 7,25", "2(3 + 4)")
// and the allocation keys evaluate: numbers, + - * /, brackets. "*" and "/" bind tighter than "+" and
// "-", operators of one level work from left to right, a number or ")" before "(" multiplies, a missing
// operand counts as 0, and a sign after an operator belongs to the number or bracket that follows it.
// Errors come back as texts, never as exceptions.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/LocalizedText.h"

namespace FormelParser {

inline constexpr platform::LocalizedText::Constant ResOperandFehlt{"FormelParser.ResOperandFehlt", "No operand"};
inline constexpr platform::LocalizedText::Constant ResFehlendeSchliessendeKlammer{
    "FormelParser.ResFehlendeSchliessendeKlammer", "Closing parenthesis missed"};
inline constexpr platform::LocalizedText::Constant ResFehlendeOeffnendeKlammer{
    "FormelParser.ResFehlendeOeffnendeKlammer", "Opening parenthesis missed"};

// True when the text holds "+", "*" or "/", or "-" after its first character.
bool IsFormel(const std::string& text);

// The value as amount text in the client's decimals, or the empty text with the error text set. The
// empty entry gives the empty text and an entry holding the word of Resourcen::ResFehler gives that
// word, both leaving the error as it was.
std::string ParseFormelBetrag(const std::string& text, std::string& fehler);
// The value as plain decimal text (a zero as "0"), or the empty text with the error text set.
std::string ParseFormelDouble(const std::string& text, std::string& fehler);

// Operator level: 1 for "+" and "-", 2 for "*" and "/", 0 for every other token.
int IsLink(const std::string& token);
// Index 0 gives the count of symbols, 1 to 4 the operators "+", "-", "*", "/"; else the empty text.
std::string GetLink(std::int64_t index);
// Index 0 gives the count of symbols, 1 "(" and 2 ")"; else the empty text.
std::string GetKlammern(std::int64_t index);
// count characters of code 26, which mark where a number must end.
std::string Fuellen(std::int64_t count);

// Bracket nesting beyond this depth is refused with Resourcen::ResFehler: no typed formula comes near it,
// and it bounds what a pasted or generated text can make the evaluator hold.
inline constexpr std::int64_t kMaxKlammerTiefe = 1000;

// One evaluation with its own tokens and error, so evaluations never share state. Analysis and evaluation
// take time in proportion to the length of the formula, and the evaluation keeps what waits for a value on
// the heap, one entry per bracket level, so neither long sums nor deep brackets exhaust the stack.
class Auswertung {
public:
    void Analysiere(const std::string& text);
    double CalculateBlock(std::int64_t first, std::int64_t last);
    const std::vector<std::string>& Tokens() const { return Sequence; }
    const std::string& Fehler() const { return FehlerText; }
    void SetzeFehler(std::string fehler) { FehlerText = std::move(fehler); }

private:
    void PutIntoSequence(const std::string& token);
    bool KlammernCheck(std::int64_t first, std::int64_t last);
    void FixLinks();
    double Execute(double left, double right, const std::string& link);

    std::vector<std::string> Sequence;
    std::string FehlerText;
};

} // namespace FormelParser
