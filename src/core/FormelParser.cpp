#include "core/FormelParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Utf8.h"

namespace FormelParser {

namespace {

constexpr char kEnde = 26;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits with at most one "."; a leading, trailing or lone "." counts too (".5" is 0.5, "." reads 0), so
// that a decimal point typed at the start of a number is not lost.
bool IsNumeric(const std::string& text) {
    if (text.empty())
        return false;
    int points = 0;
    for (const char c : text) {
        if (c == '.')
            ++points;
        else if (!IsDigit(c))
            return false;
    }
    return points <= 1;
}

// What a token is, so that the normalisation and the evaluation compare small numbers, not texts.
enum class Art : std::uint8_t { Zahl, Plus, Minus, Mal, Durch, Auf, Zu, Sonst };

Art ArtVon(const std::string& token) {
    if (token.size() == 1) {
        switch (token[0]) {
        case '+':
            return Art::Plus;
        case '-':
            return Art::Minus;
        case '*':
            return Art::Mal;
        case '/':
            return Art::Durch;
        case '(':
            return Art::Auf;
        case ')':
            return Art::Zu;
        default:
            break;
        }
    }
    return IsNumeric(token) ? Art::Zahl : Art::Sonst;
}

int Stufe(Art art) {
    return art == Art::Plus || art == Art::Minus ? 1 : art == Art::Mal || art == Art::Durch ? 2 : 0;
}

// The value of a single token as StringUtils::Text2Double gives it. A number token (digits with at most one
// point) reads the same whichever decimal mark the client has, so it is read here directly rather than with
// a look into the preferences for every number of a long entry.
double Wert(const std::string& token, Art art) {
    if (art != Art::Zahl)
        return StringUtils::Text2Double(token);
    const std::size_t point = token.find('.');
    const std::string integerDigits = token.substr(0, point);
    const std::string fractionDigits = point == std::string::npos ? std::string() : token.substr(point + 1);
    if (integerDigits.empty() && fractionDigits.empty())
        return 0;
    std::string normal = integerDigits.empty() ? "0" : integerDigits;
    if (!fractionDigits.empty())
        normal += "." + fractionDigits;
    double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return integerDigits.find_first_not_of('0') != std::string::npos ? std::numeric_limits<double>::infinity()
                                                                         : 0.0;
    return value;
}

} // namespace

int IsLink(const std::string& token) {
    if (token == "+" || token == "-")
        return 1;
    if (token == "*" || token == "/")
        return 2;
    return 0;
}

std::string GetLink(std::int64_t index) {
    switch (index) {
    case 0:
        return "4";
    case 1:
        return "+";
    case 2:
        return "-";
    case 3:
        return "*";
    case 4:
        return "/";
    default:
        return {};
    }
}

std::string GetKlammern(std::int64_t index) {
    switch (index) {
    case 0:
        return "2";
    case 1:
        return "(";
    case 2:
        return ")";
    default:
        return {};
    }
}

std::string Fuellen(std::int64_t count) {
    return count < 1 ? std::string() : std::string(static_cast<std::size_t>(count), kEnde);
}

bool IsFormel(const std::string& text) {
    const auto chars = platform::Utf8::Characters(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == "+" || chars[i] == "*" || chars[i] == "/" || (chars[i] == "-" && i >= 1))
            return true;
    }
    return false;
}

// --- Analysis ----------------------------------------------------------------------------------------

// Tokens are found in one pass from left to right, so each is appended in the order it stands in the text.
void Auswertung::PutIntoSequence(const std::string& token) {
    Sequence.push_back(token);
}

// Only ASCII characters are digits, points, operators or brackets, and no byte of a multi-byte character is
// ASCII; so the text is walked byte by byte, and every other byte, like every other character, ends a number
// and is skipped.
void Auswertung::Analysiere(const std::string& text) {
    Sequence.clear();
    // Room for every token at once: each operator or bracket, and each run of digits and points, gives one
    // at most, so a long entry's list never moves while it grows.
    std::size_t most = 0;
    bool inNumber = false;
    for (const char c : text) {
        const bool number = IsDigit(c) || c == '.';
        if ((number && !inNumber) || c == '+' || c == '-' || c == '*' || c == '/' || c == '(' || c == ')')
            ++most;
        if (c != ' ')
            inNumber = number;
    }
    Sequence.reserve(most);
    std::string candidate;
    bool point = false;
    const auto endCandidate = [&] {
        if (!candidate.empty())
            PutIntoSequence(candidate);
        candidate.clear();
        point = false;
    };
    for (const char c : text) {
        if (c == ' ')
            continue;
        if (c == '+' || c == '-' || c == '*' || c == '/') {
            endCandidate();
            PutIntoSequence(std::string(1, c));
            continue;
        }
        if (c == kEnde) {
            endCandidate();
            continue;
        }
        // The candidate is numeric whenever it is not empty; the character that ends a number is not kept.
        if (IsDigit(c) || (c == '.' && !point)) {
            point = point || c == '.';
            candidate += c;
            continue;
        }
        endCandidate();
        if (c == '(' || c == ')')
            PutIntoSequence(std::string(1, c));
    }
    endCandidate();

    if (KlammernCheck(0, static_cast<std::int64_t>(Sequence.size()) - 1))
        FixLinks();
    if (Sequence.empty())
        Sequence.push_back("0");
}

bool Auswertung::KlammernCheck(std::int64_t first, std::int64_t last) {
    std::int64_t open = 0, close = 0;
    for (std::int64_t i = first; i <= last; ++i) {
        const auto& token = Sequence[static_cast<std::size_t>(i)];
        if (token == "(")
            ++open;
        else if (token == ")")
            ++close;
        if (close > open) {
            FehlerText = ResFehlendeOeffnendeKlammer("");
            return false;
        }
    }
    if (open > close) {
        FehlerText = ResFehlendeSchliessendeKlammer("");
        return false;
    }
    return true;
}

namespace {

// A token of the list being normalised: its kind and where its text comes from (an index into the
// collected list, or none for a token the normalisation puts in).
struct Eintrag {
    Art art;
    std::size_t quelle;
};
constexpr std::size_t kNeu = static_cast<std::size_t>(-1);

// A "+" or "-" right after an operator is the sign of what follows it: "2 * -3" is 2 * (0 - 3), and "- -3"
// nests the inner sign inside the outer. A sign with nothing to bind to (no number or bracket after it) is
// left for the zero that the next pass puts between two operators. Worked from the right in one pass: a
// sign binds when a number, a bracket or a sign that binds follows it, and its operand ends where that
// number, bracket or inner sign's operand ends. Runs on balanced brackets only.
std::vector<Eintrag> BindeVorzeichen(std::vector<Eintrag> list) {
    const std::size_t n = list.size();
    bool signs = false;
    for (std::size_t j = 1; j + 1 < n && !signs; ++j)
        signs = Stufe(list[j].art) == 1 && Stufe(list[j - 1].art) > 0;
    if (!signs)
        return list;
    std::vector<std::size_t> match(n, n);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < n; ++i) {
        if (list[i].art == Art::Auf) {
            open.push_back(i);
        } else if (list[i].art == Art::Zu && !open.empty()) {
            match[open.back()] = i;
            open.pop_back();
        }
    }
    std::vector<bool> binds(n, false);
    std::vector<std::size_t> closers(n, 0);
    std::vector<std::size_t> operandEnd(n, 0);
    for (std::size_t j = n >= 2 ? n - 2 : 0; j >= 1 && j + 1 < n; --j) {
        if (Stufe(list[j].art) != 1 || Stufe(list[j - 1].art) == 0)
            continue;
        if (binds[j + 1])
            operandEnd[j] = operandEnd[j + 1];
        else if (list[j + 1].art == Art::Auf && match[j + 1] < n)
            operandEnd[j] = match[j + 1];
        else if (list[j + 1].art == Art::Zahl)
            operandEnd[j] = j + 1;
        else
            continue;
        binds[j] = true;
        ++closers[operandEnd[j]];
    }
    std::vector<Eintrag> bound;
    bound.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (binds[i]) {
            bound.push_back({Art::Auf, kNeu});
            bound.push_back({Art::Zahl, kNeu});
        }
        bound.push_back(list[i]);
        bound.insert(bound.end(), closers[i], Eintrag{Art::Zu, kNeu});
    }
    return bound;
}

} // namespace

void Auswertung::FixLinks() {
    // A number or ")" before "(", and ")" before a number, multiply.
    std::vector<Eintrag> list;
    list.reserve(Sequence.size());
    for (std::size_t i = 0; i < Sequence.size(); ++i) {
        const Art art = ArtVon(Sequence[i]);
        if (!list.empty()) {
            const Art previous = list.back().art;
            if ((art == Art::Auf && (previous == Art::Zahl || previous == Art::Zu || previous == Art::Sonst)) ||
                (art == Art::Zahl && previous == Art::Zu))
                list.push_back({Art::Mal, kNeu});
        }
        list.push_back({art, i});
    }
    if (list.size() > 1)
        list = BindeVorzeichen(std::move(list));
    // A missing operand between two operators, and at either end, counts as 0.
    bool zeros = !list.empty() && (Stufe(list.front().art) > 0 || Stufe(list.back().art) > 0);
    for (std::size_t j = 1; j < list.size() && !zeros; ++j)
        zeros = Stufe(list[j].art) > 0 && Stufe(list[j - 1].art) > 0;
    if (!zeros && list.size() == Sequence.size())
        return; // nothing to put in
    std::vector<std::string> fixed;
    fixed.reserve(list.size() + list.size() / 2 + 2);
    const auto text = [&](const Eintrag& e) -> std::string {
        if (e.quelle != kNeu)
            return std::move(Sequence[e.quelle]);
        return e.art == Art::Mal ? "*" : e.art == Art::Auf ? "(" : e.art == Art::Zu ? ")" : "0";
    };
    Art previous = Art::Auf;
    bool first = true;
    for (const Eintrag& e : list) {
        if (Stufe(e.art) > 0 && (first || Stufe(previous) > 0))
            fixed.emplace_back("0");
        fixed.push_back(text(e));
        previous = e.art;
        first = false;
    }
    if (!list.empty() && Stufe(list.back().art) > 0)
        fixed.emplace_back("0");
    Sequence = std::move(fixed);
}

// --- Evaluation --------------------------------------------------------------------------------------
//
// A block drops the bracket pairs that enclose it whole, then splits at its last operator of the lowest
// level outside its brackets and takes the value of the left side and then the right side. Unrolled, the
// left sides form a chain: a block is the fold, from left to right, of its terms between its operators of
// that level. So the evaluation walks each chain once, with a stack that holds one chain per bracket level
// and operator level, never one entry per operator. The order of the values taken, of the operators
// applied and of the errors raised is that of the block-by-block rule.

namespace {

using Index = std::uint32_t;
constexpr Index kKeine = std::numeric_limits<Index>::max();

class Blockindex {
public:
    Blockindex(const std::vector<std::string>& sequence, std::size_t first, std::size_t size)
        : sequence_(sequence), first_(first), arten_(size), depth_(size + 1, 0), closing_(size, kKeine),
          cursor_(size, 0) {
        std::vector<Index> open;
        std::int64_t lowest = 0;
        for (Index i = 0; i < size; ++i) {
            arten_[i] = ArtVon(sequence_[first_ + i]);
            std::int64_t d = depth_[i];
            if (arten_[i] == Art::Auf) {
                open.push_back(i);
                ++d;
            } else if (arten_[i] == Art::Zu) {
                if (!open.empty()) {
                    closing_[open.back()] = i;
                    open.pop_back();
                }
                --d;
            }
            depth_[i + 1] = d;
            lowest = std::min(lowest, d);
            deepest_ = std::max(deepest_, d);
        }
        // The operators of both levels, grouped by the bracket depth they stand at and in text order within
        // a group (a counting sort). Each bracket notes where its group stood when it was passed: after a
        // "(" the operators inside it start there, before its ")" they end there.
        offset_ = -lowest;
        const auto groups = static_cast<std::size_t>(deepest_ - lowest + 1);
        starts_.assign(groups + 1, 0);
        for (Index i = 0; i < size; ++i)
            if (Stufe(arten_[i]) > 0)
                ++starts_[Group(depth_[i]) + 1];
        for (std::size_t g = 0; g < groups; ++g)
            starts_[g + 1] += starts_[g];
        positions_.resize(starts_[groups]);
        std::vector<Index> fill(starts_.begin(), starts_.end() - 1);
        for (Index i = 0; i < size; ++i) {
            if (Stufe(arten_[i]) > 0)
                positions_[fill[Group(depth_[i])]++] = i;
            else if (arten_[i] == Art::Auf)
                cursor_[i] = fill[Group(depth_[i + 1])];
            else if (arten_[i] == Art::Zu)
                cursor_[i] = fill[Group(depth_[i])];
        }
    }

    std::int64_t Deepest() const { return deepest_; }
    Art ArtAt(Index i) const { return arten_[i]; }
    double Value(Index i) const { return Wert(sequence_[first_ + i], arten_[i]); }
    const std::string& Token(Index i) const { return sequence_[first_ + i]; }
    Index Position(Index op) const { return positions_[op]; }

    // The operators outside every bracket of the whole list, as indexes into the operator groups.
    std::pair<Index, Index> Outermost() const {
        const std::size_t g = Group(0);
        return {starts_[g], starts_[g + 1]};
    }

    // Drops every bracket pair that encloses the whole block, and gives the operators of the block that stand
    // outside its brackets anew.
    void KlammernEntfernen(Index& first, Index& last, Index& lo, Index& hi) const {
        while (first < last && arten_[first] == Art::Auf && arten_[last] == Art::Zu && closing_[first] >= last) {
            if (closing_[first] == last) {
                lo = cursor_[first];
                hi = cursor_[last];
            } else {
                // Only a list whose brackets do not match gets here.
                const std::size_t g = Group(depth_[first + 1]);
                const auto begin = positions_.begin() + starts_[g];
                const auto end = positions_.begin() + starts_[g + 1];
                lo = static_cast<Index>(std::lower_bound(begin, end, first + 1) - positions_.begin());
                hi = static_cast<Index>(std::lower_bound(begin, end, last) - positions_.begin());
            }
            ++first;
            --last;
        }
    }

private:
    std::size_t Group(std::int64_t depth) const { return static_cast<std::size_t>(depth + offset_); }

    const std::vector<std::string>& sequence_;
    std::size_t first_;
    std::vector<Art> arten_;
    std::vector<std::int64_t> depth_; // depth_[i]: bracket depth before token i
    std::vector<Index> closing_;      // for "(": the ")" that closes it, kKeine when none does
    std::vector<Index> cursor_;       // for "(" and ")": where their operator group stood
    std::int64_t deepest_ = 0;
    std::int64_t offset_ = 0;
    std::vector<Index> starts_;
    std::vector<Index> positions_;
};

} // namespace

double Auswertung::CalculateBlock(std::int64_t first, std::int64_t last) {
    if (last < first)
        return 0;
    if (static_cast<std::uint64_t>(last - first) >= kKeine) {
        FehlerText = Resourcen::ResFehler("");
        return 0;
    }
    const Blockindex index(Sequence, static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1));
    if (index.Deepest() > kMaxKlammerTiefe) {
        FehlerText = Resourcen::ResFehler("");
        return 0;
    }

    // A block being folded: its last token, the end of its operators outside brackets, the level it splits
    // at, the operator the term being evaluated follows, and the value of the terms before it.
    struct Kette {
        Index last;
        Index hi;
        int level;
        Index op;
        double value = 0;
        bool first = true;
    };
    std::vector<Kette> chains;
    // The operator of the chain's level at or after from; hi when there is none.
    const auto next = [&](int level, Index from, Index hi) {
        while (from < hi && Stufe(index.ArtAt(index.Position(from))) != level)
            ++from;
        return from;
    };
    // The value of a block. A block to be folded goes on the stack and its first term is taken in its place,
    // until a block needs no folding.
    const auto begin = [&](Index from, Index to, bool empty, Index lo, Index hi) -> double {
        for (;;) {
            if (empty)
                return 0;
            index.KlammernEntfernen(from, to, lo, hi);
            if (to < from)
                return 0;
            if (from == to)
                return index.Value(from);
            if (lo == hi) {
                FehlerText = ResOperandFehlt("");
                return 0;
            }
            int level = 1;
            Index split = next(1, lo, hi);
            if (split == hi) {
                level = 2;
                split = lo;
            }
            chains.push_back({to, hi, level, split});
            const Index at = index.Position(split);
            empty = at == from;
            to = empty ? from : at - 1;
            hi = split;
        }
    };

    const auto [lo, hi] = index.Outermost();
    double value = begin(0, static_cast<Index>(last - first), false, lo, hi);
    while (!chains.empty()) {
        Kette& chain = chains.back();
        if (chain.first) {
            chain.value = value;
            chain.first = false;
        } else {
            double result = 0;
            if (FehlerText.empty()) {
                result = Execute(chain.value, value, index.Token(index.Position(chain.op)));
                if (!FehlerText.empty())
                    result = 0;
            }
            chain.value = result;
            chain.op = next(chain.level, chain.op + 1, chain.hi);
            if (chain.op == chain.hi) {
                value = chain.value;
                chains.pop_back();
                continue;
            }
        }
        // The term after the operator: up to the next operator of the level, or to the block's end.
        const Index following = next(chain.level, chain.op + 1, chain.hi);
        const Index from = index.Position(chain.op) + 1;
        const Index end = following == chain.hi ? chain.last + 1 : index.Position(following);
        const Index opsFrom = chain.op + 1;
        value = begin(from, from < end ? end - 1 : from, from >= end, opsFrom, following);
    }
    return value;
}

double Auswertung::Execute(double left, double right, const std::string& link) {
    if (link == "*")
        return left * right;
    if (link == "/") {
        if (right == 0) {
            FehlerText = Resourcen::ResFehlerDivisionNull("");
            return 0;
        }
        return left / right;
    }
    if (link == "+")
        return left + right;
    if (link == "-")
        return left - right;
    FehlerText = ResOperandFehlt("");
    return 0;
}

// --- Entries -----------------------------------------------------------------------------------------

namespace {

// Evaluates the entry with the client's decimal separator taken as a decimal point.
double Evaluate(const std::string& text, Auswertung& auswertung) {
    std::string working = text;
    const std::string trenn = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungTrenn() : ",";
    if (!trenn.empty())
        working = platform::Utf8::ReplaceAll(working, trenn, ".");
    auswertung.Analysiere(working);
    return auswertung.CalculateBlock(0, static_cast<std::int64_t>(auswertung.Tokens().size()) - 1);
}

} // namespace

std::string ParseFormelBetrag(const std::string& text, std::string& fehler) {
    if (text.empty())
        return {};
    const std::string fehlerWort = Resourcen::ResFehler("");
    if (platform::Utf8::ContainsIgnoreCase(text, fehlerWort))
        return fehlerWort;
    Auswertung auswertung;
    const double value = Evaluate(text, auswertung);
    if (auswertung.Fehler().empty()) {
        // A value beyond the 64-bit range of minor units is no amount.
        const auto units = StringUtils::RoundToUnits(value, StringUtils::BetragNachkommastellen());
        if (!units)
            auswertung.SetzeFehler(fehlerWort);
        else {
            fehler.clear();
            return StringUtils::Betrag2Text(*units, true, false);
        }
    }
    fehler = auswertung.Fehler();
    return {};
}

std::string ParseFormelDouble(const std::string& text, std::string& fehler) {
    if (text.empty())
        return {};
    Auswertung auswertung;
    const double value = Evaluate(text, auswertung);
    if (auswertung.Fehler().empty() && !std::isfinite(value))
        auswertung.SetzeFehler(Resourcen::ResFehler(""));
    fehler = auswertung.Fehler();
    if (!fehler.empty())
        return {};
    return StringUtils::Double2Text(value, true);
}

} // namespace FormelParser
