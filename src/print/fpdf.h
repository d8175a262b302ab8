#pragma once
// The PDF writer: one object holds a whole PDF 1.3 document while it is built (settings, the content of
// every page as operator lines, fonts, images, links) and assembles the file in memory when it is
// output. Text is set in the fourteen standard fonts that every PDF reader carries; no font program is
// embedded. Every operation is overridable, and the operations reach each other through the object, so
// an override in a subclass takes effect everywhere.
//
// Positions and sizes are in the user unit chosen at construction, measured from the top-left corner
// of the page with y growing downwards. Texts are UTF-8; they are measured by their characters and
// converted to the document's text encoding only when a line is written.

#include "print/PdfText.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The text encodings a document can be written in.
enum class TextEncoding { UTF8, WindowsLatin1 };

// The frame argument of a cell: the number 1 for the whole frame, or a text of the edge letters
// "L", "T", "R" and "B". A text that is a plain integer counts as that number.
class CellBorder {
public:
    CellBorder(int number) : value_(static_cast<std::int64_t>(number)) {}
    CellBorder(std::int64_t number) : value_(number) {}
    CellBorder(const char* text) : CellBorder(std::string(text)) {}
    CellBorder(std::string text);

    bool IsNumber() const { return std::holds_alternative<std::int64_t>(value_); }
    std::int64_t Number() const { return IsNumber() ? std::get<std::int64_t>(value_) : 0; }
    // The letters of a text border; empty for a number.
    const std::string& Letters() const;
    bool Has(char letter) const { return Letters().find(letter) != std::string::npos; }

private:
    std::variant<std::int64_t, std::string> value_;
};

// Entries in order of appending; a look-up by key, without regard to letter case, finds the first
// entry with that key. Appending never replaces an entry with the same key.
template <typename T> class KeyedCollection {
public:
    void Append(std::string key, T value) { entries_.emplace_back(std::move(key), std::move(value)); }
    T* Find(std::string_view key);
    const T* Find(std::string_view key) const { return const_cast<KeyedCollection*>(this)->Find(key); }
    std::size_t Count() const { return entries_.size(); }
    // By position, counted from 1.
    T& At(std::size_t position) { return entries_.at(position - 1).second; }
    const T& At(std::size_t position) const { return entries_.at(position - 1).second; }
    const std::string& KeyAt(std::size_t position) const { return entries_.at(position - 1).first; }
    bool Empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<std::string, T>> entries_;
};

template <typename T> T* KeyedCollection<T>::Find(std::string_view key) {
    for (auto& entry : entries_) {
        if (PdfText::EqualsIgnoringCase(entry.first, key)) {
            return &entry.second;
        }
    }
    return nullptr;
}

// Advance widths of the codes 0 to 255 in thousandths of the font size.
using WidthTable = std::array<std::int64_t, 256>;

struct FontRecord {
    std::int64_t i = 0; // resource number: the font is /F followed by it
    std::string type = "core";
    std::string name; // PostScript name
    std::int64_t up = -100;
    std::int64_t ut = 50;
    std::shared_ptr<const WidthTable> cw;
    std::int64_t n = 0; // PDF object number, given at assembly
};

struct ImageRecord {
    std::int64_t w = 0;
    std::int64_t h = 0;
    std::string cs;
    std::int64_t bpc = 8;
    std::optional<std::string> f;
    std::optional<std::string> parms;
    std::string pal;
    std::vector<std::string> trns;
    std::string data;
    std::int64_t i = 0; // resource number: the image is /I followed by it
    std::int64_t n = 0; // PDF object number, given at assembly
};

// The link area of a page, in points from the bottom-left corner: x the left edge, y the top edge.
struct PageLink {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    std::string link;
};

// Where a link identifier leads inside the document; unset until SetLink places it.
struct LinkTarget {
    std::optional<std::int64_t> page;
    double y = 0;
};

class fpdf {
public:
    fpdf(const std::string& orientation = "P", const std::string& unit = "mm", const std::string& format = "A4",
         double width = 0, double height = 0);
    virtual ~fpdf() = default;
    fpdf(const fpdf&) = delete;
    fpdf& operator=(const fpdf&) = delete;

    // Settings and page life cycle.
    virtual void SetMargins(double left, double top, double right = -1);
    virtual void Open();
    virtual void Close();
    virtual void SetDisplayMode(const std::string& zoom, const std::string& layout = "continuous");
    virtual void SetAutoPageBreak(bool autoBreak, std::int64_t margin = 0);
    virtual void SetCompression();
    virtual void SetEnconding(TextEncoding encoding);
    virtual void AddPage(const std::string& orientation = "");
    virtual void Header() {}
    virtual void Footer() {}
    virtual std::int64_t PageNo();

    // Colours, lines, rectangles, positioned text.
    virtual void SetDrawColor(std::int64_t red, std::int64_t green = -1, std::int64_t blue = -1);
    virtual void SetFillColor(std::int64_t red, std::int64_t green = -1, std::int64_t blue = -1);
    virtual void SetTextColor(std::int64_t red, std::int64_t green = -1, std::int64_t blue = -1);
    virtual void SetLineWidth(double width);
    virtual void Line(double x1, double y1, double x2, double y2);
    virtual void Rect(double xPos, double yPos, double width, double height, const std::string& style = "");
    virtual void Text(double xPos, double yPos, const std::string& text);

    // Fonts.
    virtual void SetFont(const std::string& family, const std::string& style = "", std::int64_t size = 0);
    virtual void SetFontSize(std::int64_t size);
    virtual void AddFont(const std::string& family, const std::string& style = "", const std::string& file = "");
    // The width table SetFont would take for a core font, without choosing it; none for a family that is
    // not one of the core fonts.
    std::shared_ptr<const WidthTable> CoreFontWidthTable(const std::string& family, const std::string& style = "");

    // Cells and flowing text.
    virtual void Cell(double width, double height = 0, const std::string& text = "", const CellBorder& border = 0,
                      std::int64_t cursorAfter = 0, const std::string& alignment = "", std::int64_t fill = 0,
                      const std::string& link = "");
    virtual void MultiCell(double width, double lineHeight, const std::string& text, const CellBorder& border = 0,
                           const std::string& alignment = "J", std::int64_t fill = 0);
    virtual void Write(double lineHeight, const std::string& text, const std::string& link = "");

    // Links.
    virtual void Link(double xPos, double yPos, double width, double height, const std::string& link);
    virtual std::string AddLink();
    virtual void SetLink(const std::string& link, double yPos = -1, std::int64_t page = -1);

    // Images from JPEG and PNG files.
    virtual void Image(const std::string& file, double xPos, double yPos, double width = 0, double height = 0,
                       const std::string& type = "", const std::string& link = "");

    // Cursor, margins and document information.
    virtual void SetLeftMargin(double margin);
    virtual void SetRightMargin(double margin);
    virtual void SetTopMargin(double margin);
    virtual void SetTitle(const std::string& title);
    virtual void SetSubject(const std::string& subject);
    virtual void SetAuthor(const std::string& author);
    virtual void SetKeywords(const std::string& keywords);
    virtual void SetCreator(const std::string& creator);
    virtual void AliasNbPages(const std::string& alias = "{nb}");
    virtual double GetX();
    virtual double GetY();
    virtual void SetX(double xPos);
    virtual void SetY(double yPos);
    virtual void SetXY(double xPos, double yPos);
    virtual void Ln(double height = 0);

    // Closes the document when needed and delivers it: "F" writes the file and asks the desktop to open
    // it, "S" keeps the finished file in memory (OutputBuffer).
    virtual void Output(const std::string& name = "", const std::string& dest = "");
    // The document file as far as it is assembled; after Close the complete file.
    const std::string& OutputBuffer() const { return buffer; }

protected:
    virtual void Error(const std::string& message);
    virtual void endpage();
    virtual void enddoc();
    virtual void out(std::string_view line);
    // The text in the document's text encoding; a character the encoding cannot hold is left out.
    std::string Converted(std::string_view text) const;
    // Appends bytes that carry no text encoding (stream data), unchanged, and a line feed.
    virtual void outBytes(std::string_view bytes);
    virtual void BeginPage(const std::string& orientation);
    virtual bool AcceptPageBreak();

    virtual void putheader();
    virtual void putpages();
    virtual void putresources();
    virtual void newobj();
    virtual void putinfo();
    virtual void putcatalog();
    virtual void puttrailer();
    virtual void putstream(std::string_view data);
    virtual void putfonts();
    virtual void putresourcedict();
    virtual void putxobjectdict();
    virtual void putimages();

    virtual std::string textstring(const std::string& text);
    virtual std::string escape(const std::string& text);
    virtual double GetStringWidth(const std::string& text);
    virtual std::string dounderline(double xPos, double yPos, const std::string& text);
    virtual std::int64_t substr_count(const std::string& text, const std::string& part);
    virtual std::string fNum(double value, const std::string& mask);
    virtual std::optional<ImageRecord> parseJPG(const std::string& file);
    virtual std::optional<ImageRecord> parsePNG(const std::string& file);
    // The Flate-compressed bytes of the data; nothing when zlib reports an error.
    virtual std::optional<std::string> gzcompress(std::string_view data);

    bool LoadCharTable(const std::string& key);
    std::optional<std::map<std::string, std::int64_t>> GetImageSize(const std::string& file);

    // Places a registered image: the size rules for a zero width or height, then the operator line.
    void PlaceImage(const ImageRecord& info, double xPos, double yPos, double& width, double& height);
    // True while a page is open; drawing at any other time would land in the file's own text, so it
    // is reported and refused.
    bool PageOpen(const std::string& operation);
    // A colour operator: the grey form when all components are 0 or green is -1, else the colour form.
    std::string ColorOperator(std::int64_t red, std::int64_t green, std::int64_t blue, const char* grey,
                              const char* colour);
    // The page link annotation of a page, as written into its page object.
    std::string Annotation(const PageLink& pageLink);
    // Stream data compressed when compression is on; a failed compression is reported and the data
    // is written as it is, without a filter.
    std::pair<std::string, bool> CompressedStream(const std::string& data, const std::string& what);

    std::int64_t Page = 0;
    std::int64_t n = 2;
    std::vector<std::size_t> offsets;
    std::string buffer;
    std::vector<std::string> pages;
    int state = 0;
    KeyedCollection<std::string> CoreFonts;
    bool Compress = false;
    std::string DefOrientation = "P";
    std::string CurOrientation = "P";
    std::set<std::int64_t> OrientationChanges;
    double k = 1;
    double fwPt = 0;
    double fhPt = 0;
    double fw = 0;
    double fh = 0;
    double wPt = 0;
    double hPt = 0;
    double w = 0;
    double h = 0;
    double lMargin = 0;
    double tMargin = 0;
    double rMargin = 0;
    double bMargin = 0;
    double cMargin = 0;
    double x = 0;
    double y = 0;
    double lasth = 0;
    double LineWidth = 0;
    KeyedCollection<std::shared_ptr<FontRecord>> Fonts;
    std::vector<std::int64_t> diffs;
    KeyedCollection<ImageRecord> Images;
    std::map<std::int64_t, PageLink> PageLinks;
    KeyedCollection<LinkTarget> links;
    bool Underline = false;
    std::shared_ptr<FontRecord> CurrentFont;
    bool InFooter = false;
    std::string ZoomMode;
    std::string LayoutMode;
    // The property behind AliasNbPages(): the placeholder replaced by the number of pages.
    std::string NbPagesAlias = "{nb}";
    std::string Title;
    std::string Subject;
    std::string Author;
    std::string Keywords;
    std::string Creator;
    std::string DrawColor = "0 G";
    std::string FillColor = "0 g";
    std::string TextColor = "0 g";
    bool ColorFlag = false;
    double ws = 0;
    std::string FontFamily;
    std::string FontStyle;
    std::int64_t FontSizePt = 12;
    std::string PDFVersion = "1.3";
    KeyedCollection<std::shared_ptr<const WidthTable>> CharWidths;
    double FontSize = 0;
    bool AutoPageBreak = true;
    double PageBreakTrigger = 0;
    std::string VUDUVersion = "8.03.11";
    KeyedCollection<std::string> FontFiles;
    TextEncoding InternalEncoding = TextEncoding::UTF8;
    std::map<std::string, std::string_view> kCTs;
    std::int64_t PicCount = 0;
};
