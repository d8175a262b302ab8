// The formula evaluator against a model: the evaluation rules read literally (tokens recorded by position,
// insertions into the list, a recursive split per block). Thousands of random formulas, and random ranges of
// their tokens, give the same tokens, values and error texts in both. Beside it the limits: long sums, deep
// brackets and long chains of signs are evaluated without exhausting the stack.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/FormelParser.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"

using namespace FormelParser;

namespace {

class Modell {
public:
    std::vector<std::string> seq;
    std::string fehler;

    void Analysiere(const std::string& text) {
        std::vector<std::string> chars;
        for (const char c : text)
            if (c != ' ')
                chars.emplace_back(1, c);
        std::vector<std::int64_t> positions;
        const auto put = [&](std::int64_t position, const std::string& token) {
            std::size_t at = 0;
            while (at < positions.size() && positions[at] <= position)
                ++at;
            seq.insert(seq.begin() + static_cast<std::ptrdiff_t>(at), token);
            positions.insert(positions.begin() + static_cast<std::ptrdiff_t>(at), position);
        };
        for (const char* symbol : {"+", "-", "*", "/"})
            for (std::size_t i = 0; i < chars.size(); ++i)
                if (chars[i] == symbol) {
                    put(static_cast<std::int64_t>(i), symbol);
                    chars[i] = Fuellen(1);
                }
        std::string candidate;
        std::int64_t start = 0;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            if (chars[i] == Fuellen(1)) {
                if (Numeric(candidate))
                    put(start, candidate);
                candidate.clear();
                continue;
            }
            if (candidate.empty())
                start = static_cast<std::int64_t>(i);
            const std::string shorter = candidate;
            candidate += chars[i];
            if (Numeric(candidate))
                continue;
            if (Numeric(shorter))
                put(start, shorter);
            candidate.clear();
        }
        if (Numeric(candidate))
            put(start, candidate);
        for (const char* bracket : {"(", ")"})
            for (std::size_t i = 0; i < chars.size(); ++i)
                if (chars[i] == bracket)
                    put(static_cast<std::int64_t>(i), bracket);
        if (Check())
            Fix();
        if (seq.empty())
            seq.push_back("0");
    }

    double Block(std::int64_t first, std::int64_t last) {
        while (first < last && Tok(first) == "(" && Tok(last) == ")") {
            std::int64_t depth = 0;
            bool together = true;
            for (std::int64_t i = first + 1; i < last && together; ++i) {
                depth += Tok(i) == "(" ? 1 : Tok(i) == ")" ? -1 : 0;
                together = depth >= 0;
            }
            if (!together)
                break;
            ++first;
            --last;
        }
        if (last < first)
            return 0;
        if (first == last)
            return StringUtils::Text2Double(Tok(first));
        std::int64_t depth = 0, level1 = -1, level2 = -1;
        for (std::int64_t i = first; i <= last; ++i) {
            depth += Tok(i) == "(" ? 1 : Tok(i) == ")" ? -1 : 0;
            if (depth == 0 && IsLink(Tok(i)) == 1)
                level1 = i;
            else if (depth == 0 && IsLink(Tok(i)) == 2)
                level2 = i;
        }
        const std::int64_t split = level1 >= 0 ? level1 : level2;
        if (split < 0) {
            fehler = ResOperandFehlt("");
            return 0;
        }
        const double left = Block(first, split - 1);
        const double right = Block(split + 1, last);
        if (!fehler.empty())
            return 0;
        const std::string& op = Tok(split);
        if (op == "/" && right == 0) {
            fehler = Resourcen::ResFehlerDivisionNull("");
            return 0;
        }
        return op == "*" ? left * right : op == "/" ? left / right : op == "+" ? left + right : left - right;
    }

private:
    static bool Numeric(const std::string& t) {
        int points = 0;
        for (const char c : t) {
            if (c == '.')
                ++points;
            else if (c < '0' || c > '9')
                return false;
        }
        return !t.empty() && points <= 1;
    }

    const std::string& Tok(std::int64_t i) const { return seq[static_cast<std::size_t>(i)]; }

    bool Check() {
        std::int64_t depth = 0;
        for (const auto& t : seq) {
            depth += t == "(" ? 1 : t == ")" ? -1 : 0;
            if (depth < 0) {
                fehler = ResFehlendeOeffnendeKlammer("");
                return false;
            }
        }
        if (depth > 0)
            fehler = ResFehlendeSchliessendeKlammer("");
        return depth == 0;
    }

    void Insert(std::size_t at, std::initializer_list<std::string> tokens) {
        seq.insert(seq.begin() + static_cast<std::ptrdiff_t>(at), tokens);
    }

    void Fix() {
        for (std::size_t i = 1; i < seq.size(); ++i)
            if ((seq[i] == "(" && IsLink(seq[i - 1]) == 0 && seq[i - 1] != "(") ||
                (Numeric(seq[i]) && seq[i - 1] == ")"))
                Insert(i, {"*"});
        for (std::size_t j = seq.size() > 1 ? seq.size() - 1 : 0; j >= 1; --j) {
            if (IsLink(seq[j]) != 1 || IsLink(seq[j - 1]) == 0 || j + 1 >= seq.size())
                continue;
            std::size_t end = j + 1;
            if (seq[end] == "(") {
                int depth = 0;
                for (; end < seq.size(); ++end) {
                    if (seq[end] == "(")
                        ++depth;
                    else if (seq[end] == ")" && --depth == 0)
                        break;
                }
            } else if (!Numeric(seq[end])) {
                continue;
            }
            Insert(end + 1, {")"});
            Insert(j, {"(", "0"});
        }
        for (std::size_t j = 1; j < seq.size(); ++j)
            if (IsLink(seq[j]) > 0 && IsLink(seq[j - 1]) > 0)
                Insert(j, {"0"});
        if (!seq.empty() && IsLink(seq.front()) > 0)
            Insert(0, {"0"});
        if (!seq.empty() && IsLink(seq.back()) > 0)
            seq.push_back("0");
    }
};

std::string RandomFormula(std::mt19937& random) {
    static const char* const pieces[] = {"1", "2", "0", "7", "12", "3.5", ".", "+",        "-",    "-",  "*",
                                         "/", "(", "(", ")", ")",  " ",   "x", "\xC3\xA4", "\x1a", "00", "9."};
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::string formula;
    for (int n = length(random); n > 0; --n)
        formula += pieces[pick(random)];
    return formula;
}

bool SameValue(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

std::string Nested(std::int64_t depth, const std::string& inner) {
    return std::string(static_cast<std::size_t>(depth), '(') + inner +
           std::string(static_cast<std::size_t>(depth), ')');
}

} // namespace

TEST(FormelModel, RandomFormulasAndRangesAgreeWithTheModel) {
    std::mt19937 random(20240516);
    for (int n = 0; n < 4000; ++n) {
        const std::string formula = RandomFormula(random);
        Auswertung auswertung;
        auswertung.Analysiere(formula);
        Modell modell;
        modell.Analysiere(formula);
        ASSERT_EQ(auswertung.Tokens(), modell.seq) << "«" << formula << "»";
        ASSERT_EQ(auswertung.Fehler(), modell.fehler) << "«" << formula << "»";

        // The whole list, as the entries evaluate it, and a random range of it, as the public block
        // evaluation allows (unbalanced ranges included).
        const auto size = static_cast<std::int64_t>(modell.seq.size());
        std::uniform_int_distribution<std::int64_t> index(0, size - 1);
        const std::int64_t a = index(random), b = index(random);
        const std::pair<std::int64_t, std::int64_t> ranges[] = {{0, size - 1}, {std::min(a, b), std::max(a, b)}};
        for (const auto& [first, last] : ranges) {
            Auswertung ours = auswertung;
            Modell theirs = modell;
            const double value = ours.CalculateBlock(first, last);
            const double expected = theirs.Block(first, last);
            ASSERT_TRUE(SameValue(value, expected))
                << "«" << formula << "» " << first << ".." << last << ": " << value << " vs " << expected;
            ASSERT_EQ(ours.Fehler(), theirs.fehler) << "«" << formula << "» " << first << ".." << last;
        }
    }
}

TEST(FormelLimits, LongSumsAndProductsEvaluate) {
    std::string sum = "1";
    for (int i = 1; i < 100000; ++i)
        sum += i % 2 ? " + 2" : " - 1";
    std::string fehler = "stale";
    EXPECT_EQ(ParseFormelDouble(sum, fehler), "50002");
    EXPECT_EQ(fehler, "");

    std::string product = "1";
    for (int i = 0; i < 50000; ++i)
        product += " * 1 / 1";
    EXPECT_EQ(ParseFormelDouble(product, fehler), "1");
    EXPECT_EQ(fehler, "");

    // Numbers side by side at the far end still meet as "No operand".
    EXPECT_EQ(ParseFormelDouble(sum + "x5", fehler), "");
    EXPECT_EQ(fehler, "No operand");
}

TEST(FormelLimits, BracketNestingIsCapped) {
    std::string fehler = "stale";
    EXPECT_EQ(ParseFormelDouble(Nested(kMaxKlammerTiefe, "2 + 3"), fehler), "5");
    EXPECT_EQ(fehler, "");
    // Within the cap a chain of signs keeps its meaning.
    EXPECT_EQ(ParseFormelDouble("2 * " + std::string(10, '-') + "3", fehler), "6");
    EXPECT_EQ(fehler, "");

    struct Case {
        std::string formula;
        const char* why;
    };
    const Case refused[] = {
        {Nested(kMaxKlammerTiefe + 1, "2 + 3"), "one bracket too deep"},
        {Nested(100000, "1"), "as deep as a pasted text makes it"},
        {std::string(100000, '(') + "1", "deep and never closed"},
        {"2 * " + std::string(static_cast<std::size_t>(kMaxKlammerTiefe) + 1, '-') + "3",
         "each sign after an operator wraps its operand in brackets"},
    };
    for (const Case& c : refused) {
        fehler.clear();
        EXPECT_EQ(ParseFormelBetrag(c.formula, fehler), "") << c.why;
        EXPECT_EQ(fehler, Resourcen::ResFehler("")) << c.why;
    }
}
