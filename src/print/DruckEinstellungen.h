#pragma once
// The rules of the PDF and CUPS settings dialogs, apart from their controls: what the list positions
// stand for, the page picture sizes a paper and resolution give, and how the typed numbers are read.
//
// The margin, size and copies fields take any text. A number is read from the start of the text:
// leading blanks, an optional sign, digits, and a fraction after "."; whatever follows is ignored, and a
// text that starts with no number reads as 0. Whole values are cut toward zero.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace DruckEinstellungen {

double ZahlWert(const std::string& text);
std::int64_t GanzZahl(const std::string& text);
// A value as the copies field shows it: "3", "3.5".
std::string ZahlText(double value);
// The lines of a localized list text, split at carriage returns and line feeds.
std::vector<std::string> ListenEintraege(const std::string& text);

// PDF: the writer's paper format and orientation of a list position; none for other positions.
std::optional<std::string> PDFPapierformat(int index);
std::optional<std::string> PDFAusrichtung(int index);

// CUPS: the media name of a paper position, the scale factor of a resolution position (the resolution
// divided by 75: the picture is 72/75 of the paper at that resolution), and the resolution itself.
std::optional<std::string> CUPSPapier(int index);
std::optional<std::int64_t> CUPSSkalierfaktor(int index);
std::optional<std::int64_t> CUPSAufloesung(int index);

// What the four size fields are filled with for a paper and resolution position: left margin 50 x f,
// border 5 x f, and the paper's size in points x f (DIN A4 595 x 842, Letter 612 x 792, others 0).
struct CUPSDetail {
    std::int64_t links = 0, rand = 0, breite = 0, hoehe = 0;
};
CUPSDetail CUPSDetailWerte(int papierIndex, int aufloesungIndex);

// The copies field after its up and down arrows: one more, or one less but at least 1.
std::string AnzahlHoch(const std::string& text);
std::string AnzahlRunter(const std::string& text);

} // namespace DruckEinstellungen
