#include "core/FormelParser.h"

#include <cmath>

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

bool IsNumberToken(const std::string& token) {
    return IsNumeric(token);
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

std::int64_t Auswertung::GetSeqPosition(std::int64_t position) const {
    for (std::size_t i = 0; i < SequencePosition.size(); ++i) {
        if (SequencePosition[i] > position)
            return static_cast<std::int64_t>(i);
    }
    return static_cast<std::int64_t>(SequencePosition.size());
}

void Auswertung::PutIntoSequence(std::int64_t position, const std::string& token) {
    const auto index = static_cast<std::size_t>(GetSeqPosition(position));
    Sequence.insert(Sequence.begin() + static_cast<std::ptrdiff_t>(index), token);
    SequencePosition.insert(SequencePosition.begin() + static_cast<std::ptrdiff_t>(index), position);
}

void Auswertung::Analysiere(const std::string& text) {
    Sequence.clear();
    SequencePosition.clear();
    auto chars = platform::Utf8::Characters(platform::Utf8::ReplaceAll(text, " ", ""));

    const auto symbolCount = StringUtils::Val(GetLink(0));
    for (std::int64_t s = 1; s <= symbolCount; ++s) {
        const std::string symbol = GetLink(s);
        for (std::size_t i = 0; i < chars.size(); ++i) {
            if (chars[i] == symbol) {
                PutIntoSequence(static_cast<std::int64_t>(i) + 1, symbol);
                chars[i] = Fuellen(1);
            }
        }
    }

    std::string candidate;
    std::int64_t candidateStart = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const auto position = static_cast<std::int64_t>(i) + 1;
        if (chars[i] == Fuellen(1)) {
            if (IsNumeric(candidate))
                PutIntoSequence(candidateStart, candidate);
            candidate.clear();
            continue;
        }
        if (candidate.empty())
            candidateStart = position;
        const std::string shorter = candidate;
        candidate += chars[i];
        if (IsNumeric(candidate))
            continue;
        if (IsNumeric(shorter))
            PutIntoSequence(candidateStart, shorter);
        candidate.clear();
    }
    if (IsNumeric(candidate))
        PutIntoSequence(candidateStart, candidate);

    const auto bracketCount = StringUtils::Val(GetKlammern(0));
    for (std::int64_t s = 1; s <= bracketCount; ++s) {
        const std::string bracket = GetKlammern(s);
        for (std::size_t i = 0; i < chars.size(); ++i) {
            if (chars[i] == bracket) {
                PutIntoSequence(static_cast<std::int64_t>(i) + 1, bracket);
                chars[i] = Fuellen(1);
            }
        }
    }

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

// A "+" or "-" right after an operator is the sign of what follows it: "2 * -3" is 2 * (0 - 3). Worked from
// the right, so that "- -3" wraps the inner sign first. A sign with nothing to bind to is left for the
// zero that the next pass puts between two operators.
void Auswertung::BindeVorzeichen() {
    for (std::size_t j = Sequence.size() - 1; j >= 1; --j) {
        if (IsLink(Sequence[j]) != 1 || IsLink(Sequence[j - 1]) == 0 || j + 1 >= Sequence.size())
            continue;
        std::size_t end = j + 1;
        if (Sequence[end] == "(") {
            int depth = 0;
            for (; end < Sequence.size(); ++end) {
                if (Sequence[end] == "(")
                    ++depth;
                else if (Sequence[end] == ")" && --depth == 0)
                    break;
            }
            if (end >= Sequence.size())
                continue;
        } else if (!IsNumberToken(Sequence[end])) {
            continue;
        }
        Sequence.insert(Sequence.begin() + static_cast<std::ptrdiff_t>(end) + 1, ")");
        Sequence.insert(Sequence.begin() + static_cast<std::ptrdiff_t>(j), {"(", "0"});
    }
}

void Auswertung::FixLinks() {
    for (std::size_t i = 1; i < Sequence.size(); ++i) {
        const auto& previous = Sequence[i - 1];
        if (Sequence[i] == "(" && IsLink(previous) == 0 && previous != "(")
            Sequence.insert(Sequence.begin() + static_cast<std::ptrdiff_t>(i), "*");
        else if (IsNumberToken(Sequence[i]) && previous == ")")
            Sequence.insert(Sequence.begin() + static_cast<std::ptrdiff_t>(i), "*");
    }
    if (Sequence.size() > 1)
        BindeVorzeichen();
    for (std::size_t j = 1; j < Sequence.size(); ++j) {
        if (IsLink(Sequence[j]) > 0 && IsLink(Sequence[j - 1]) > 0)
            Sequence.insert(Sequence.begin() + static_cast<std::ptrdiff_t>(j), "0");
    }
    if (!Sequence.empty() && IsLink(Sequence.front()) > 0)
        Sequence.insert(Sequence.begin(), "0");
    if (!Sequence.empty() && IsLink(Sequence.back()) > 0)
        Sequence.push_back("0");
}

// --- Evaluation --------------------------------------------------------------------------------------

void Auswertung::KlammernEntfernen(std::int64_t& first, std::int64_t& last) const {
    // Every redundant pair is dropped, so "((1 + 2))" is 3.
    while (first < last && Sequence[static_cast<std::size_t>(first)] == "(" &&
           Sequence[static_cast<std::size_t>(last)] == ")") {
        std::int64_t open = 0, close = 0;
        bool together = true;
        for (std::int64_t i = first + 1; i < last; ++i) {
            const auto& token = Sequence[static_cast<std::size_t>(i)];
            if (token == "(")
                ++open;
            else if (token == ")")
                ++close;
            if (close > open) {
                together = false;
                break;
            }
        }
        if (!together)
            return;
        ++first;
        --last;
    }
}

double Auswertung::CalculateBlock(std::int64_t first, std::int64_t last) {
    KlammernEntfernen(first, last);
    if (last < first)
        return 0;
    if (first == last)
        return StringUtils::Text2Double(Sequence[static_cast<std::size_t>(first)]);

    std::int64_t open = 0, close = 0;
    std::int64_t lastLevel1 = -1, lastLevel2 = -1;
    for (std::int64_t i = first; i <= last; ++i) {
        const auto& token = Sequence[static_cast<std::size_t>(i)];
        if (token == "(")
            ++open;
        else if (token == ")")
            ++close;
        if (open != close)
            continue;
        const int level = IsLink(token);
        if (level == 1)
            lastLevel1 = i;
        else if (level == 2)
            lastLevel2 = i;
    }
    const std::int64_t split = lastLevel1 >= 0 ? lastLevel1 : lastLevel2;
    if (split < 0) {
        FehlerText = ResOperandFehlt("");
        return 0;
    }
    const double left = CalculateBlock(first, split - 1);
    const double right = CalculateBlock(split + 1, last);
    if (!FehlerText.empty())
        return 0;
    const double value = Execute(left, right, Sequence[static_cast<std::size_t>(split)]);
    return FehlerText.empty() ? value : 0;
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
