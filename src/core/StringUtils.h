#pragma once
// Conversions between values and the text users type and read: amounts, percentages, numbers,
// identifiers and dates by the current client's preferences, message placeholders, short-text cleaning,
// XML and RTF character forms, pictures as text, aligned text output and the program's identity.
// None of these reads the process locale: numbers are read and written by hand.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Date.h"
#include "platform/Encoding.h"
#include "platform/LocalizedText.h"
#include "platform/Picture.h"
#include "platform/TextMeasure.h"

class PDFTextTarget;

namespace StringUtils {

// --- Reading numbers -------------------------------------------------------------------------------

// The whole number at the start of the text: an optional "-" and the digits after it, up to the first
// other character; 0 when there is none. Nothing when the number lies outside the 64-bit range.
std::optional<std::int64_t> ReadWholeNumber(std::string_view text);
// The same with 0 for a number outside the 64-bit range.
std::int64_t Val(std::string_view text);
// The number in plain decimal digits, with "-" when negative.
std::string IntegerText(std::int64_t number);
// The value rounded to the decimals (an exact half away from zero) as a count of those units: 12.345 with
// 2 decimals gives 1235. The value is taken as its shortest decimal form, so 1.005 is a half and gives 101.
// Nothing when the count lies outside the 64-bit range or the value is not finite.
std::optional<std::int64_t> RoundToUnits(double value, std::int64_t decimals);

// --- Amounts ---------------------------------------------------------------------------------------

std::int64_t Text2Betrag(const std::string& text);
std::int64_t FixText2Betrag(const std::string& text);
// A valid amount text; an amount beyond the signed 64-bit range of minor units is none.
bool IstBetrag(const std::string& text, bool required, bool nonzero);
std::string Betrag2Text(std::int64_t amount, bool showZero, bool groupThousands);
std::string SetzeTausenderZeichen(const std::string& digits, bool group);

// The client's number of decimals of amounts, kept to 0 to 2 as the preferences window keeps it.
std::int64_t BetragNachkommastellen();

// --- Numbers, percentages, identifiers -------------------------------------------------------------

bool IstZahl(const std::string& text);
bool IstPositivZahl(const std::string& text);
bool IstFlieskomma(const std::string& text);
double Text2Double(const std::string& text);
// The decimal mark of decimal numbers (quantities, readings, shares): the client's decimal separator of
// amounts when it is one character, else ",".
std::string GetKommaZeichen();
std::string Double2Text(double value, std::int64_t decimals);
inline std::string Double2Text(double value, int decimals) {
    return Double2Text(value, std::int64_t{decimals});
}
std::string Double2Text(double value, bool showZero);
std::string Zahl2Text(std::int64_t number);
std::int64_t Text2NachKomma(const std::string& text);
std::string NachKomma2Text(std::int64_t decimals);
std::int64_t GetErstZahl(const std::string& text);
std::string Boolean2Text(bool flag, const std::string& mark);

bool IstProzent(const std::string& text, bool zeroAllowed, bool hundredAllowed);
std::int64_t Text2Prozent(const std::string& text);
std::string Prozent2Text(std::int64_t value, bool compact);
std::string Prozent2Text(std::int64_t value, bool compact, bool showZero);

std::string KostStell2Text(std::int64_t number);
std::int64_t Text2KostStell(const std::string& text);
std::string Konto2Text(std::int64_t number);
std::int64_t Text2Konto(const std::string& text);
std::string PersKto2Text(std::int64_t number);
std::int64_t Text2PersKonto(const std::string& text);
std::string Objekt2Text(std::int64_t number);
std::int64_t Text2Objekt(const std::string& text);
std::string Einheit2Text(std::int64_t number);
std::int64_t Text2Einheit(const std::string& text);
std::string AbrechNr2Text(std::int64_t number);

// --- Dates -----------------------------------------------------------------------------------------

std::string Date2Text(const std::optional<Date>& date);
std::string Date2Text(const Date& date);
std::string Jahr2Text(std::int64_t year);
std::string Monat2Text(std::int64_t month);
std::string Tag2Text(std::int64_t number);
// The no-date value for the empty text; else the date ZeitUtils::ParseDatum reads, and nothing when the
// text is no date.
std::optional<Date> Text2Date(const std::string& text);
std::string DatumTrennKorrekt(const std::string& text);

// --- Placeholders and short texts ------------------------------------------------------------------

std::string ErsetzeText(const std::string& text);
std::string ErsetzeText(const std::string& text, const std::string& a1);
std::string ErsetzeText(const std::string& text, const std::string& a1, const std::string& a2);
std::string ErsetzeText(const std::string& text, const std::string& a1, const std::string& a2, const std::string& a3);
std::string ErsetzeText(const std::string& text, const std::string& a1, const std::string& a2, const std::string& a3,
                        const std::string& a4);
std::string ErsetzeText(const std::string& text, const std::string& a1, const std::string& a2, const std::string& a3,
                        const std::string& a4, const std::string& a5);
std::int64_t LevensheinDistanz(const std::string& a, const std::string& b);
std::int64_t InStrRight(const std::string& text, const std::string& character);
void URL2Titel(const std::string& url, std::string& titel);
std::string EntferneZeilenumbruch(const std::string& text);
std::string KorrigiereMail(const std::string& text);
std::string ShellPathKorrektur(const std::string& path);
std::string EntferneZeichen(const std::string& text, const std::string& remove);
std::string KorrigiereMandantName(const std::string& name);
std::string BereinigeDateiname(const std::string& name);

// --- RTF and XML character forms -------------------------------------------------------------------

std::string KorrLinuxToRTF(const std::string& rtf);
std::string KorrLinuxFromRTF(const std::string& rtf);

// Text as XML character data: "&", "<", ">" and the typographic and Latin-1 characters as decimal
// character references, line ends as "<br>" for the HTML of list exports or as character references
// where the text must come back as it was (layout texts); other control characters and characters above
// code 128 without a reference are left out.
enum class XMLZeilenEnden { Br, Referenz };
std::string ConvertToXML(const std::string& text);
std::string ConvertToXML(const std::string& text, XMLZeilenEnden zeilenEnden);
std::string ConvertToXML(const platform::Encoding::EncodedText& text);
std::string ConvertFromXML(const std::string& text);
std::string EntferneXMLSonder(const std::string& text);
platform::Encoding::EncodedText EntferneXMLSonder(const platform::Encoding::EncodedText& text);
// The text in Mac Roman; characters Mac Roman lacks are left out.
platform::Encoding::EncodedText TextEncode(const std::string& text);

// --- Pictures as text ------------------------------------------------------------------------------

// The picture as a JPEG file of quality 100 in Base64 on one line; the empty text for no picture.
std::string Bild2Text(const platform::Picture* picture);
// The picture of such a text; nothing for the empty text or a text that holds no JPEG picture.
std::optional<platform::Picture> Text2Bild(const std::string& text);

// --- Aligned text ----------------------------------------------------------------------------------

// With a PDF document the text goes into the document and the canvas only measures and carries the
// font; without one it is drawn on the canvas. y is the baseline. Afterwards the canvas is not bold.
void PrintStringLeft(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                     std::int64_t y, std::int64_t width, bool shorten, bool bold);
void PrintStringLeft(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                     std::int64_t y, bool bold);
void PrintStringLeft(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                     std::int64_t y, std::int64_t width, bool bold);
void PrintStringCenter(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                       std::int64_t y, std::int64_t width, bool shorten, bool bold);
void PrintStringCenter(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                       std::int64_t y, bool bold);
void PrintStringCenter(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                       std::int64_t y, std::int64_t width, bool bold);
void PrintStringRight(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                      std::int64_t y, std::int64_t width, bool shorten, bool bold);
void PrintStringRight(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                      std::int64_t y, bool bold);
void PrintStringRight(platform::TextCanvas& canvas, PDFTextTarget* pdf, const std::string& text, std::int64_t x,
                      std::int64_t y, std::int64_t width, bool bold);
std::string TextKuerzen(const platform::TextMeasurer& canvas, const std::string& text, std::int64_t width);
void SetzePDFSchriftart(PDFTextTarget& pdf, const platform::TextMeasurer& canvas);

// --- Program identity ------------------------------------------------------------------------------

inline constexpr platform::LocalizedText::Constant ProgNameDownload{"StringUtils.ProgNameDownload", "Lin-Vexa"};
std::string GetProgName();
std::string GetProgVersion();
std::string GetProgJahr();
std::string GetResourceOrdner();
std::string GetCRLF();
// The version text of version numbers: minor written when minor or patch is above 0, patch when above 0.
std::string FormatVersion(std::int64_t major, std::int64_t minor, std::int64_t patch);
// The last four characters of a notice line, or the whole line when it is shorter.
std::string YearOfNotice(const std::string& notice);

} // namespace StringUtils
