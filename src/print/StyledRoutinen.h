#pragma once
// Drawing the rich text of print layouts, kept as RTF: a text element rendered into a picture of its
// size, its words wrapped at blanks and every style run in its own font, size, weight, slant, underline
// and colour; and the style carriers of dynamic elements (RTF of one run "DUMMY" whose style is all that
// counts) read into a drawing surface's text style and made from a style.
//
// A rendering keeps its pen (position and height of the current line) in a pen object of its own, so
// renderings never disturb each other. Lines start at x = 1; paragraph alignment is not applied. Text
// past the picture's edges is cut off there.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Picture.h"
#include "platform/PrintGraphics.h"
#include "platform/StyledText.h"

namespace StyledRoutinen {

// The pen of one rendering, in whole pixels of its surface.
class Stift {
public:
    explicit Stift(platform::PrintGraphics& g) : g_(g) {}

    std::int64_t xPos = 1;
    std::int64_t yPos = 1;
    std::int64_t ZeilSize = 0;

    // Draws one style run at the pen and moves the pen; line feeds start new lines.
    void ZeichneStyle(const platform::StyleRun& run, double scale, std::int64_t wrapWidth);
    // Draws a segment word by word; each word but the last keeps one trailing blank.
    void SchreibeText(const std::string& text, std::int64_t baseline, std::int64_t wrapWidth);
    // Draws one word, first moving to the next line when it does not fit; words are never split.
    void SchreibeWort(const std::string& word, std::int64_t baseline, std::int64_t wrapWidth);

private:
    platform::PrintGraphics& g_;
};

// Whether the text is RTF at all: it begins, after blanks and line ends, with "{\rtf". The reader makes
// what it can of an RTF text, but a text that is not RTF is refused as unreadable.
bool LesbaresRTF(const std::string& rtf);

// A new white picture of width x height pixels with the text drawn at the scale; none when no picture
// of that size can be made.
std::optional<platform::Picture> StyledText2Picture(const std::string& rtf, double scale, std::int64_t width,
                                                    std::int64_t height);
// The same drawing onto a surface of the caller's, wrapped at the width.
void StyledText2Graphics(const std::string& rtf, double scale, std::int64_t width, platform::PrintGraphics& g);

// The style of the text's only run; with no run, several runs or an empty text the outputs stay.
void RTF2Style(const std::string& rtf, bool& bold, bool& italic, bool& underline, platform::RgbColour& colour,
               std::string& font, std::int64_t& size);
// Sets the surface's text style from a carrier, at max(style size, minimum) x factor. A text of two
// characters or less leaves the surface as it is.
void Text2Graphics(const std::string& rtf, std::int64_t minSize, std::int64_t factor, platform::PrintGraphics& g);
// The text wrapped at blanks into lines of the width in the surface's current font; the index is set to 0.
void ErstelleTextZeilen(const platform::TextMeasurer& g, std::int64_t width, const std::string& text,
                        std::vector<std::string>& lines, std::int64_t& index);
// A style carrier in the style.
void Style2RTF(bool bold, bool italic, bool underline, const platform::RgbColour& colour, const std::string& font,
               std::int64_t size, std::string& rtf);

// The words of a segment: split at every single blank (two blanks give an empty field), every field but
// the last with one blank appended. An empty text has none.
std::vector<std::string> Woerter(const std::string& text);

} // namespace StyledRoutinen
