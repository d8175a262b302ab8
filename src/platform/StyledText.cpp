#include "platform/StyledText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/Encoding.h"
#include "platform/Utf8.h"

namespace platform {

namespace {

unsigned HexValue(char c) {
    return c <= '9' ? static_cast<unsigned>(c - '0') : static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

// A byte that is no UTF-8 is a character of the ANSI code page; its holes become U+FFFD.
char32_t Cp1252(unsigned char b) {
    const char32_t c = Encoding::Windows1252Character(b);
    return c == 0 && b != 0 ? 0xFFFD : c;
}

// Length of a valid UTF-8 sequence at text[i], 0 when none starts there.
std::size_t ValidSequence(std::string_view text, std::size_t i) {
    return Utf8::DecodeAt(text, i).length;
}

std::int64_t CharCount(std::string_view text) {
    std::int64_t n = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = ValidSequence(text, i);
        i += len == 0 ? 1 : len;
        ++n;
    }
    return n;
}

// Byte offset of a character position, the end when beyond the text.
std::size_t ByteOffset(std::string_view text, std::int64_t chars) {
    std::size_t i = 0;
    while (chars > 0 && i < text.size()) {
        const std::size_t len = ValidSequence(text, i);
        i += len == 0 ? 1 : len;
        --chars;
    }
    return i;
}

// --- Writer ---

class RtfWriter {
public:
    void Control(const std::string& word) {
        out_ += word;
        pendingDelimiter_ = true;
    }
    // A group's brace ends a control word by itself.
    void Raw(std::string_view text) {
        out_ += text;
        pendingDelimiter_ = false;
    }
    void Text(std::string_view text) {
        for (std::size_t i = 0; i < text.size();) {
            const auto decoded = Utf8::DecodeAt(text, i);
            const char32_t cp = decoded.length == 0 ? Cp1252(static_cast<unsigned char>(text[i])) : decoded.codePoint;
            i += decoded.length == 0 ? 1 : decoded.length;
            if (cp == '\n') {
                Control("\\par");
            } else if (cp == '\t') {
                Control("\\tab");
            } else if (cp == '\r' || cp == 0) {
                // Carriage returns only ever come paired with a line feed in the text areas; a zero character
                // would end the RTF for the database.
            } else if (cp == '\\' || cp == '{' || cp == '}') {
                Plain(std::string("\\") + static_cast<char>(cp));
            } else if (cp < 0x80) {
                Plain(std::string(1, static_cast<char>(cp)));
            } else if (cp < 0x10000) {
                Unicode(cp);
            } else {
                const char32_t v = cp - 0x10000;
                Unicode(0xD800 + (v >> 10));
                Unicode(0xDC00 + (v & 0x3FF));
            }
        }
    }
    std::string Finish() {
        if (pendingDelimiter_)
            out_ += ' ';
        out_ += '}';
        return std::move(out_);
    }
    std::string out_ = "{";

private:
    void Plain(const std::string& s) {
        if (pendingDelimiter_)
            out_ += ' ';
        out_ += s;
        pendingDelimiter_ = false;
    }
    void Unicode(char32_t unit) {
        const int v = unit > 32767 ? static_cast<int>(unit) - 65536 : static_cast<int>(unit);
        Control("\\u" + std::to_string(v));
    }
    bool pendingDelimiter_ = false;
};

// --- Reader ---

struct ReaderState {
    TextStyle style;
    int font = -1;
    int colour = -1;
    int skipUnicode = 1; // \ucN: substitutes that follow a \u escape
    enum class Dest { Text, Skip, FontTable, ColourTable } dest = Dest::Text;
};

class RtfReader {
public:
    explicit RtfReader(std::string_view rtf) : in_(rtf) {}

    StyledText Read() {
        stack_.push_back(ReaderState{});
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                Flush();
                ++pos_;
                stack_.push_back(stack_.back());
                groupStart_ = true;
                continue;
            }
            if (c == '}') {
                Flush();
                ++pos_;
                EndGroup();
                continue;
            }
            if (c == '\\') {
                ReadControl();
                continue;
            }
            groupStart_ = false;
            if (c == '\r' || c == '\n' || c == '\0') {
                ++pos_;
                continue;
            }
            if (pendingSkip_ > 0) {
                // A substitute after a \u escape: one character of ordinary text.
                const std::size_t len = ValidSequence(in_, pos_);
                pos_ += len == 0 ? 1 : len;
                --pendingSkip_;
                continue;
            }
            const std::size_t len = ValidSequence(in_, pos_);
            if (len == 0) {
                AddChar(Cp1252(static_cast<unsigned char>(c)));
                ++pos_;
            } else {
                AddBytes(in_.substr(pos_, len));
                pos_ += len;
            }
        }
        EndSurrogate();
        Flush();
        return std::move(result_);
    }

private:
    ReaderState& Top() { return stack_.back(); }

    void EndGroup() {
        if (Top().dest == ReaderState::Dest::FontTable && !fontName_.empty())
            StoreFont();
        if (stack_.size() > 1)
            stack_.pop_back();
        groupStart_ = false;
        pendingSkip_ = 0;
    }

    void StoreFont() {
        std::string name = fontName_;
        while (!name.empty() && (name.back() == ';' || name.back() == ' '))
            name.pop_back();
        fonts_[Top().font < 0 ? 0 : Top().font] = name;
        fontName_.clear();
    }

    void ReadControl() {
        ++pos_; // backslash
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            const bool wasGroupStart = groupStart_;
            groupStart_ = false;
            switch (c) {
            case '\\':
            case '{':
            case '}':
                AddChar(static_cast<char32_t>(c));
                break;
            case '~':
                AddChar(0xA0);
                break;
            case '_':
                AddChar(0x2011);
                break;
            case '-':
                break; // optional hyphen
            case '*':
                if (wasGroupStart)
                    Top().dest = ReaderState::Dest::Skip;
                break;
            case '\'': {
                // A byte takes exactly two hex digits. A shorter escape is damaged and dropped with its
                // digit: taking the next character as a digit would swallow a brace or a letter of the text.
                int digits = 0;
                unsigned value = 0;
                while (digits < 2 && pos_ < in_.size() && std::isxdigit(static_cast<unsigned char>(in_[pos_]))) {
                    value = value * 16 + HexValue(in_[pos_]);
                    ++pos_;
                    ++digits;
                }
                if (pendingSkip_ > 0)
                    --pendingSkip_;
                else if (digits == 2)
                    AddChar(Cp1252(static_cast<unsigned char>(value)));
                break;
            }
            case '\r':
            case '\n':
                AddChar('\n');
                break;
            default:
                break;
            }
            return;
        }
        std::size_t start = pos_;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])))
            ++pos_;
        const std::string word(in_.substr(start, pos_ - start));
        std::optional<long> param;
        if (pos_ < in_.size() && (in_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(in_[pos_])))) {
            const bool neg = in_[pos_] == '-';
            if (neg)
                ++pos_;
            long v = 0;
            while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
                v = std::min(v * 10 + (in_[pos_] - '0'), 100000000L);
                ++pos_;
            }
            param = neg ? -v : v;
        }
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        const bool wasGroupStart = groupStart_;
        groupStart_ = false;
        Apply(word, param, wasGroupStart);
    }

    void Apply(const std::string& w, std::optional<long> p, bool groupStart) {
        ReaderState& s = Top();
        const auto on = [&] { return !p || *p != 0; };
        if (w == "u") {
            if (p) {
                // A UTF-16 unit as a signed 16-bit number; some writers give a whole code point above
                // U+FFFF instead. Anything else is no character.
                long v = *p;
                if (v < -32768 || v > 0x10FFFF)
                    AddChar(0xFFFD);
                else if (v > 0xFFFF)
                    AddChar(static_cast<char32_t>(v));
                else
                    AddUnit(static_cast<char32_t>(v < 0 ? v + 65536 : v));
                pendingSkip_ = s.skipUnicode;
            }
            return;
        }
        pendingSkip_ = 0;
        if (w == "uc") {
            s.skipUnicode = p ? static_cast<int>(std::max(0L, *p)) : 1;
        } else if (w == "fonttbl") {
            s.dest = ReaderState::Dest::FontTable;
        } else if (w == "colortbl") {
            s.dest = ReaderState::Dest::ColourTable;
            colourEntry_ = {};
        } else if (groupStart &&
                   (w == "stylesheet" || w == "info" || w == "pict" || w == "header" || w == "footer" ||
                    w == "headerl" || w == "headerr" || w == "footerl" || w == "footerr" || w == "listtable" ||
                    w == "listoverridetable" || w == "object" || w == "fldinst" || w == "themedata" ||
                    w == "xmlnstbl" || w == "generator" || w == "rsidtbl" || w == "latentstyles")) {
            s.dest = ReaderState::Dest::Skip;
        } else if (w == "red") {
            colourEntry_.red = static_cast<std::uint8_t>(std::clamp(p.value_or(0), 0L, 255L));
            colourSet_ = true;
        } else if (w == "green") {
            colourEntry_.green = static_cast<std::uint8_t>(std::clamp(p.value_or(0), 0L, 255L));
            colourSet_ = true;
        } else if (w == "blue") {
            colourEntry_.blue = static_cast<std::uint8_t>(std::clamp(p.value_or(0), 0L, 255L));
            colourSet_ = true;
        } else if (w == "f") {
            s.font = static_cast<int>(p.value_or(0));
            if (s.dest == ReaderState::Dest::Text)
                s.style.font = FontName(s.font);
        } else if (w == "fs") {
            s.style.size = static_cast<double>(p.value_or(24)) / 2.0;
        } else if (w == "b") {
            s.style.bold = on();
        } else if (w == "i") {
            s.style.italic = on();
        } else if (w == "ul") {
            s.style.underline = on();
        } else if (w == "ulnone") {
            s.style.underline = false;
        } else if (w == "cf") {
            s.colour = static_cast<int>(p.value_or(0));
            s.style.colour = Colour(s.colour);
        } else if (w == "plain") {
            const ParagraphAlignment keep = s.style.alignment;
            s.style = TextStyle{};
            s.style.alignment = keep;
            s.font = -1;
        } else if (w == "pard") {
            s.style.alignment = ParagraphAlignment::Left;
        } else if (w == "ql") {
            s.style.alignment = ParagraphAlignment::Left;
        } else if (w == "qc") {
            s.style.alignment = ParagraphAlignment::Center;
        } else if (w == "qr") {
            s.style.alignment = ParagraphAlignment::Right;
        } else if (w == "qj") {
            s.style.alignment = ParagraphAlignment::Justified;
        } else if (w == "par" || w == "line") {
            AddChar('\n');
        } else if (w == "tab") {
            AddChar('\t');
        } else if (w == "emdash") {
            AddChar(0x2014);
        } else if (w == "endash") {
            AddChar(0x2013);
        } else if (w == "bullet") {
            AddChar(0x2022);
        } else if (w == "lquote") {
            AddChar(0x2018);
        } else if (w == "rquote") {
            AddChar(0x2019);
        } else if (w == "ldblquote") {
            AddChar(0x201C);
        } else if (w == "rdblquote") {
            AddChar(0x201D);
        }
    }

    std::string FontName(int index) const {
        auto it = fonts_.find(index);
        return it == fonts_.end() ? std::string() : it->second;
    }
    RgbColour Colour(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= colours_.size())
            return {};
        return colours_[static_cast<std::size_t>(index)];
    }

    // A surrogate pair makes one character; a half of a pair without its other half is no character.
    void AddUnit(char32_t unit) {
        if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate_ != 0) {
            const char32_t high = highSurrogate_;
            highSurrogate_ = 0;
            AddChar(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            EndSurrogate();
            highSurrogate_ = unit;
            return;
        }
        AddChar(unit);
    }

    void EndSurrogate() {
        if (highSurrogate_ == 0)
            return;
        highSurrogate_ = 0;
        AddChar(0xFFFD);
    }

    // A carriage return is never kept: the writer ends lines with \par alone and drops it, so a text that
    // held one would not read back as it was written. Nor is a zero character, which a database text
    // cannot hold.
    void AddChar(char32_t cp) {
        if (cp != '\r' && cp != 0)
            AddBytes(Utf8::FromCodePoint(cp));
    }

    void AddBytes(std::string_view bytes) {
        EndSurrogate();
        ReaderState& s = Top();
        switch (s.dest) {
        case ReaderState::Dest::Skip:
            return;
        case ReaderState::Dest::FontTable:
            fontName_ += bytes;
            if (!fontName_.empty() && fontName_.back() == ';')
                StoreFont();
            return;
        case ReaderState::Dest::ColourTable:
            if (bytes == ";") {
                colours_.push_back(colourSet_ ? colourEntry_ : RgbColour{});
                colourEntry_ = {};
                colourSet_ = false;
            }
            return;
        case ReaderState::Dest::Text:
            break;
        }
        if (pendingText_.empty() || !(pendingStyle_ == s.style)) {
            Flush();
            pendingStyle_ = s.style;
        }
        pendingText_ += bytes;
    }

    void Flush() {
        if (!pendingText_.empty())
            result_.Append(pendingText_, pendingStyle_);
        pendingText_.clear();
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<ReaderState> stack_;
    bool groupStart_ = false;
    int pendingSkip_ = 0;
    char32_t highSurrogate_ = 0;
    std::map<int, std::string> fonts_;
    std::string fontName_;
    std::vector<RgbColour> colours_;
    RgbColour colourEntry_;
    bool colourSet_ = false;
    std::string pendingText_;
    TextStyle pendingStyle_;
    StyledText result_;
};

} // namespace

StyledText::StyledText(std::vector<StyleRun> runs) {
    for (const StyleRun& r : runs)
        Append(r.text, r.style);
}

void StyledText::Append(std::string_view text, const TextStyle& style) {
    if (text.empty())
        return;
    if (!runs_.empty() && runs_.back().style == style)
        runs_.back().text += text;
    else
        runs_.push_back({std::string(text), style});
}

std::string StyledText::Text() const {
    std::string out;
    for (const StyleRun& r : runs_)
        out += r.text;
    return out;
}

void StyledText::InsertText(std::int64_t position, std::string_view text) {
    std::int64_t before = 0;
    for (StyleRun& run : runs_) {
        const std::int64_t len = CharCount(run.text);
        if (before + len >= position) {
            run.text.insert(ByteOffset(run.text, std::max<std::int64_t>(0, position - before)), text);
            return;
        }
        before += len;
    }
}

std::string StyledText::ToRTF() const {
    std::vector<std::string> fonts;
    std::vector<RgbColour> colours{RgbColour{}};
    for (const StyleRun& r : runs_) {
        if (std::find(fonts.begin(), fonts.end(), r.style.font) == fonts.end())
            fonts.push_back(r.style.font);
        if (std::find(colours.begin(), colours.end(), r.style.colour) == colours.end())
            colours.push_back(r.style.colour);
    }
    if (fonts.empty())
        fonts.emplace_back();
    RtfWriter w;
    w.Control("\\rtf1");
    w.Control("\\ansi");
    w.Control("\\ansicpg1252");
    // Declared before the font table, so that escaped letters of font names carry no substitute.
    w.Control("\\uc0");
    w.Raw("{");
    w.Control("\\fonttbl");
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        w.Raw("{");
        w.Control("\\f" + std::to_string(i));
        w.Control("\\fnil");
        w.Text(fonts[i]);
        w.Raw(";}");
    }
    w.Raw("}{");
    w.Control("\\colortbl");
    for (const RgbColour& c : colours) {
        w.Control("\\red" + std::to_string(c.red));
        w.Control("\\green" + std::to_string(c.green));
        w.Control("\\blue" + std::to_string(c.blue));
        w.Raw(";");
    }
    w.Raw("}");

    std::optional<TextStyle> last;
    for (const StyleRun& r : runs_) {
        const TextStyle& s = r.style;
        if (!last || last->alignment != s.alignment) {
            switch (s.alignment) {
            case ParagraphAlignment::Left:
                w.Control("\\ql");
                break;
            case ParagraphAlignment::Center:
                w.Control("\\qc");
                break;
            case ParagraphAlignment::Right:
                w.Control("\\qr");
                break;
            case ParagraphAlignment::Justified:
                w.Control("\\qj");
                break;
            }
        }
        if (!last || last->font != s.font)
            w.Control("\\f" + std::to_string(std::find(fonts.begin(), fonts.end(), s.font) - fonts.begin()));
        if (!last || last->size != s.size)
            w.Control("\\fs" + std::to_string(static_cast<long>(std::lround(s.size * 2))));
        if (!last || last->bold != s.bold)
            w.Control(s.bold ? "\\b" : "\\b0");
        if (!last || last->italic != s.italic)
            w.Control(s.italic ? "\\i" : "\\i0");
        if (!last || last->underline != s.underline)
            w.Control(s.underline ? "\\ul" : "\\ul0");
        if (!last || last->colour != s.colour)
            w.Control("\\cf" + std::to_string(std::find(colours.begin(), colours.end(), s.colour) - colours.begin()));
        w.Text(r.text);
        last = s;
    }
    return w.Finish();
}

StyledText StyledText::FromRTF(std::string_view rtf) {
    return RtfReader(rtf).Read();
}

bool StyleOfSingleRun(std::string_view rtf, TextStyle& style) {
    if (rtf.empty())
        return false;
    const StyledText t = StyledText::FromRTF(rtf);
    if (t.RunCount() != 1)
        return false;
    style = t.Runs().front().style;
    return true;
}

std::string StyleCarrier(const TextStyle& style, std::string_view placeholder) {
    StyledText t;
    t.Append(placeholder, style);
    return t.ToRTF();
}

} // namespace platform
