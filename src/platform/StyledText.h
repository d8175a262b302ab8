#pragma once
// Styled text: a text made of style runs (font, size, bold, italic, underline, colour), with its own RTF
// reader and writer. Notes, letter texts and print-layout elements are stored as this RTF.
//
// The RTF written is plain ASCII: every character above code 127 is the control word "\u" with the
// decimal number of its UTF-16 code unit (units above 32767 negative), followed by one space only when
// ordinary text follows (and at the very end); "\uc0" is declared, so no substitute character follows.
// The reader takes what this writer writes, the usual forms of other writers (\'hh bytes of the ANSI code
// page, \ucN substitutes, \plain, \pard, skipped destinations), and characters that stand literally in
// the text as UTF-8, as the stored texts' character correction leaves them ("{ä}").
//
// What the reader gives, the writer writes so that it reads back the same: a \' escape takes exactly two
// hex digits (a shorter one is dropped), a \u number that is no UTF-16 unit or Unicode character and half a
// surrogate pair read as U+FFFD, and neither carriage returns (line ends are line feeds) nor zero characters
// are kept.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct RgbColour {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const RgbColour&) const = default;
};

enum class ParagraphAlignment { Left, Center, Right, Justified };

struct TextStyle {
    std::string font; // empty: the default font
    double size = 0;  // points; 0: the default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    RgbColour colour; // black unless set
    ParagraphAlignment alignment = ParagraphAlignment::Left;
    bool operator==(const TextStyle&) const = default;
};

struct StyleRun {
    std::string text; // UTF-8; a line feed ends a paragraph
    TextStyle style;
    bool operator==(const StyleRun&) const = default;
};

class StyledText {
public:
    StyledText() = default;
    explicit StyledText(std::vector<StyleRun> runs);

    // Appends text in a style; it joins the last run when the styles are equal. Empty text adds nothing.
    void Append(std::string_view text, const TextStyle& style);
    const std::vector<StyleRun>& Runs() const { return runs_; }
    std::size_t RunCount() const { return runs_.size(); }
    // The characters without styles.
    std::string Text() const;
    bool IsEmpty() const { return runs_.empty(); }

    std::string ToRTF() const;
    // Reads what it can; text it cannot make sense of is skipped, never reported.
    static StyledText FromRTF(std::string_view rtf);

    // Inserts text at a character position (0 = before the first character). The text takes the style of
    // the run it falls into; at the boundary of two runs it joins the earlier one. Without runs nothing
    // changes.
    void InsertText(std::int64_t position, std::string_view text);

    bool operator==(const StyledText&) const = default;

private:
    std::vector<StyleRun> runs_;
};

// The one style of a style carrier: RTF whose text is a placeholder and whose single run's style is all
// that matters. Returns false (and leaves style alone) unless the text holds exactly one style run.
bool StyleOfSingleRun(std::string_view rtf, TextStyle& style);
// RTF of one run of the placeholder text in the given style.
std::string StyleCarrier(const TextStyle& style, std::string_view placeholder = "DUMMY");

} // namespace platform
