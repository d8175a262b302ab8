// The document object: settings, the page life cycle, the line writer and the assembly of the file.

#include "print/fpdf.h"

#include "print/PdfText.h"

#include "core/Resourcen.h"
#include "platform/Encoding.h"
#include "print/CoreFontWidths.h"
#include "print/PdfPlatform.h"
#include "print/zlib.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

std::string Integer(std::int64_t value) {
    return std::to_string(value);
}

// Replaces every occurrence of the placeholder, found without regard to letter case.
void ReplaceIgnoringCase(std::string& text, const std::string& placeholder, const std::string& replacement) {
    if (placeholder.empty()) {
        return;
    }
    const std::string folded = PdfText::Lower(text);
    const std::string needle = PdfText::Lower(placeholder);
    std::string result;
    std::size_t start = 0;
    for (std::size_t found = folded.find(needle); found != std::string::npos;
         found = folded.find(needle, found + needle.size())) {
        result.append(text, start, found - start);
        result += replacement;
        start = found + needle.size();
    }
    if (start == 0) {
        return;
    }
    result.append(text, start, std::string::npos);
    text = std::move(result);
}

std::string Padded10(std::size_t offset) {
    std::string digits = std::to_string(offset);
    return std::string(digits.size() < 10 ? 10 - digits.size() : 0, '0') + digits;
}

// The current local date and time as 14 digits, year to second.
std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto two = [](int value) {
        return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
    };
    return std::to_string(local.tm_year + 1900) + two(local.tm_mon + 1) + two(local.tm_mday) + two(local.tm_hour) +
           two(local.tm_min) + two(local.tm_sec);
}

} // namespace

CellBorder::CellBorder(std::string text) {
    // A text that is a plain integer is the number it shows, so "1" frames the whole cell.
    std::int64_t number = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, number);
    if (!text.empty() && error == std::errc() && end == last) {
        value_ = number;
    } else {
        value_ = std::move(text);
    }
}

const std::string& CellBorder::Letters() const {
    static const std::string none;
    return IsNumber() ? none : std::get<std::string>(value_);
}

// ---------------------------------------------------------------------------------------------------
// Construction and settings

fpdf::fpdf(const std::string& orientation, const std::string& unit, const std::string& format, double width,
           double height) {
    pages.emplace_back();
    offsets.assign(3, 0);

    static const std::pair<const char*, const char*> kCoreFonts[] = {
        {"courier", "Courier"},
        {"courierB", "Courier-Bold"},
        {"courierI", "Courier-Oblique"},
        {"courierBI", "Courier-BoldOblique"},
        {"helvetica", "Helvetica"},
        {"helveticaB", "Helvetica-Bold"},
        {"helveticaI", "Helvetica-Oblique"},
        {"helveticaBI", "Helvetica-BoldOblique"},
        {"times", "Times-Roman"},
        {"timesB", "Times-Bold"},
        {"timesI", "Times-Italic"},
        {"timesBI", "Times-BoldItalic"},
        {"symbol", "Symbol"},
        {"zapfdingbats", "ZapfDingbats"},
    };
    for (const auto& [key, name] : kCoreFonts) {
        CoreFonts.Append(key, name);
    }
    kCTs = {
        {"courier", CoreFontWidths::courier},
        {"helvetica", CoreFontWidths::helvetica},
        {"helveticab", CoreFontWidths::helveticab},
        {"helveticabi", CoreFontWidths::helveticab},
        {"helveticai", CoreFontWidths::helvetica},
        {"symbol", CoreFontWidths::symbol},
        {"times", CoreFontWidths::times},
        {"timesb", CoreFontWidths::timesb},
        {"timesbi", CoreFontWidths::timesbi},
        {"timesi", CoreFontWidths::timesi},
        {"zapfdingbats", CoreFontWidths::zapfdingbats},
    };
    InternalEncoding = TextEncoding::UTF8;

    const std::string unitKey = PdfText::Lower(unit);
    if (unitKey == "pt") {
        k = 1;
    } else if (unitKey == "mm") {
        k = 72 / 25.4;
    } else if (unitKey == "cm") {
        k = 72 / 2.54;
    } else if (unitKey == "in") {
        k = 72;
    } else {
        Error("Incorrect unit: " + unit);
        // Every size is divided by the scale factor; points keep the document usable.
        k = 1;
    }

    static const std::map<std::string, std::pair<double, double>> kFormats = {
        {"a3", {841.89, 1190.55}}, {"a4", {595.28, 841.89}}, {"a5", {420.94, 595.28}},
        {"letter", {612, 792}},    {"legal", {612, 1008}},
    };
    if (format.empty()) {
        fwPt = width * k;
        fhPt = height * k;
    } else if (auto found = kFormats.find(PdfText::Lower(format)); found != kFormats.end()) {
        fwPt = found->second.first;
        fhPt = found->second.second;
    } else {
        Error("Unknown page format: " + format);
    }
    fw = fwPt / k;
    fh = fhPt / k;

    const std::string orientationKey = PdfText::Lower(orientation);
    if (orientationKey == "p" || orientationKey == "portrait") {
        DefOrientation = "P";
        wPt = fwPt;
        hPt = fhPt;
    } else if (orientationKey == "l" || orientationKey == "landscape") {
        DefOrientation = "L";
        wPt = fhPt;
        hPt = fwPt;
    } else {
        Error("Incorrect orientation: " + orientationKey);
    }
    CurOrientation = DefOrientation;
    w = wPt / k;
    h = hPt / k;

    const double margin = 28.35 / k;
    SetMargins(margin, margin);
    cMargin = margin / 10;
    LineWidth = .567 / k;
    SetAutoPageBreak(true, static_cast<std::int64_t>(2 * margin));
    SetDisplayMode("fullwidth", "continuous");
    SetCompression();
    PDFVersion = "1.3";
}

void fpdf::SetMargins(double left, double top, double right) {
    lMargin = left;
    tMargin = top;
    if (right == -1) {
        right = left;
    }
    rMargin = right;
}

void fpdf::SetDisplayMode(const std::string& zoom, const std::string& layout) {
    const auto oneOf = [](const std::string& value, std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(),
                           [&](const char* name) { return PdfText::EqualsIgnoringCase(value, name); });
    };
    if (oneOf(zoom, {"fullpage", "fullwidth", "real", "default"})) {
        ZoomMode = zoom;
    } else {
        Error("Incorrect zoom display mode: " + zoom);
    }
    if (oneOf(layout, {"single", "continuous", "two", "default"})) {
        LayoutMode = layout;
    } else {
        Error("Incorrect layout display mode: " + layout);
    }
}

void fpdf::SetAutoPageBreak(bool autoBreak, std::int64_t margin) {
    AutoPageBreak = autoBreak;
    bMargin = static_cast<double>(margin);
    PageBreakTrigger = h - static_cast<double>(margin);
}

void fpdf::SetCompression() {
    Compress = zlib::zlibAvailable();
}

void fpdf::SetEnconding(TextEncoding encoding) {
    InternalEncoding = encoding;
}

bool fpdf::AcceptPageBreak() {
    return AutoPageBreak;
}

void fpdf::Error(const std::string& message) {
    PdfPlatform::ShowMessage(message);
}

// ---------------------------------------------------------------------------------------------------
// Page life cycle

void fpdf::Open() {
    state = 1;
}

void fpdf::BeginPage(const std::string& orientation) {
    ++Page;
    pages.emplace_back();
    state = 2;
    x = lMargin;
    y = tMargin;
    FontFamily.clear();
    std::string letter;
    if (orientation.empty()) {
        letter = DefOrientation;
    } else {
        letter = PdfText::Upper(orientation.substr(0, 1));
        if (letter != DefOrientation) {
            OrientationChanges.insert(Page);
        }
    }
    if (letter != CurOrientation) {
        if (letter == "P") {
            wPt = fwPt;
            hPt = fhPt;
            w = fw;
            h = fh;
        } else {
            wPt = fhPt;
            hPt = fwPt;
            w = fh;
            h = fw;
        }
        PageBreakTrigger = h - bMargin;
        CurOrientation = letter;
    }
}

void fpdf::endpage() {
    state = 1;
}

void fpdf::AddPage(const std::string& orientation) {
    if (state == 3) {
        // The file is assembled; a page added now would never reach it.
        Error("The document is closed; no page can be added.");
        return;
    }
    if (state == 0) {
        Open();
    }
    const std::string family = FontFamily;
    const std::string style = FontStyle + (Underline ? "U" : "");
    const std::int64_t size = FontSizePt;
    const double lineWidth = LineWidth;
    const std::string drawColor = DrawColor;
    const std::string fillColor = FillColor;
    const std::string textColor = TextColor;
    const bool colorFlag = ColorFlag;
    if (Page > 0) {
        InFooter = true;
        Footer();
        InFooter = false;
        endpage();
    }
    BeginPage(orientation);
    out("2 J");
    LineWidth = lineWidth;
    out(fNum(lineWidth * k, "0.00") + " w");
    if (!family.empty()) {
        SetFont(family, style, size);
    }
    DrawColor = drawColor;
    if (drawColor != "0 G") {
        out(drawColor);
    }
    FillColor = fillColor;
    if (fillColor != "0 g") {
        out(fillColor);
    }
    TextColor = textColor;
    ColorFlag = colorFlag;

    Header();

    if (LineWidth != lineWidth) {
        LineWidth = lineWidth;
        out(fNum(lineWidth * k, "0.00") + " w");
    }
    if (!family.empty()) {
        SetFont(family, style, size);
    }
    if (DrawColor != drawColor) {
        DrawColor = drawColor;
        out(drawColor);
    }
    if (FillColor != fillColor) {
        FillColor = fillColor;
        out(fillColor);
    }
    TextColor = textColor;
    ColorFlag = colorFlag;
}

void fpdf::Close() {
    if (state == 3) {
        return;
    }
    if (Page == 0) {
        AddPage("");
    }
    InFooter = true;
    Footer();
    InFooter = false;
    endpage();
    enddoc();
}

std::int64_t fpdf::PageNo() {
    return Page;
}

bool fpdf::PageOpen(const std::string& operation) {
    if (state == 2) {
        return true;
    }
    Error(operation + ": no page is open.");
    return false;
}

void fpdf::out(std::string_view line) {
    std::string& target = state == 2 ? pages[static_cast<std::size_t>(Page)] : buffer;
    target += Converted(line);
    target.push_back('\n');
}

std::string fpdf::Converted(std::string_view text) const {
    // Operator lines are plain ASCII, which reads the same in every encoding the writer knows.
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii || InternalEncoding == TextEncoding::UTF8) {
        return std::string(text);
    }
    return platform::Encoding::FromUtf8(text, platform::Encoding::Charset::Windows1252);
}

void fpdf::outBytes(std::string_view bytes) {
    std::string& target = state == 2 ? pages[static_cast<std::size_t>(Page)] : buffer;
    target.append(bytes);
    target.push_back('\n');
}

// ---------------------------------------------------------------------------------------------------
// Assembly

void fpdf::newobj() {
    ++n;
    if (offsets.size() <= static_cast<std::size_t>(n)) {
        offsets.resize(static_cast<std::size_t>(n) + 1, 0);
    }
    offsets[static_cast<std::size_t>(n)] = buffer.size();
    out(Integer(n) + " 0 obj");
}

void fpdf::putstream(std::string_view data) {
    out("stream");
    outBytes(data);
    out("endstream");
}

void fpdf::putheader() {
    out("%PDF-" + PDFVersion);
}

std::pair<std::string, bool> fpdf::CompressedStream(const std::string& data, const std::string& what) {
    if (!Compress) {
        return {data, false};
    }
    if (std::optional<std::string> compressed = gzcompress(data)) {
        return {std::move(*compressed), true};
    }
    // An empty stream would lose the content; writing it uncompressed keeps the document whole.
    Error("Could not compress " + what + " (zlib error " + Integer(zlib::LastErrorCode()) +
          "); it is written uncompressed.");
    return {data, false};
}

std::string fpdf::Annotation(const PageLink& pageLink) {
    std::string annotation = "<</Type /Annot /Subtype /Link /Rect [" + fNum(pageLink.x, "0.00") + " " +
                             fNum(pageLink.y, "0.00") + " " + fNum(pageLink.x + pageLink.w, "0.00") + " " +
                             fNum(pageLink.y - pageLink.h, "0.00") + "] /Border [0 0 0] ";
    // A link that names a placed target of this document leads there; anything else is a URL.
    const LinkTarget* target = links.Find(pageLink.link);
    if (target && target->page && *target->page >= 1 && *target->page <= Page) {
        const std::int64_t page = *target->page;
        const double defaultHeight = DefOrientation == "P" ? fhPt : fwPt;
        const double defaultWidth = DefOrientation == "P" ? fwPt : fhPt;
        const double targetHeight = OrientationChanges.count(page) ? defaultWidth : defaultHeight;
        return annotation + "/Dest [" + Integer(2 * page + 1) + " 0 R /XYZ 0 " +
               fNum(targetHeight - target->y * k, "0.00") + " null]>>";
    }
    return annotation + "/A <</S /URI /URI " + textstring(pageLink.link) + ">>>>";
}

void fpdf::putpages() {
    const std::int64_t nb = Page;
    if (!NbPagesAlias.empty()) {
        const std::string alias = Converted(NbPagesAlias);
        for (std::int64_t i = 1; i <= nb; ++i) {
            ReplaceIgnoringCase(pages[static_cast<std::size_t>(i)], alias, Integer(nb));
        }
    }
    const bool portrait = PdfText::EqualsIgnoringCase(DefOrientation, "P");
    const double defaultWidth = portrait ? fwPt : fhPt;
    const double defaultHeight = portrait ? fhPt : fwPt;
    for (std::int64_t i = 1; i <= nb; ++i) {
        newobj();
        out("<</Type /Page");
        out("/Parent 1 0 R");
        if (OrientationChanges.count(i)) {
            out("/MediaBox [0 0 " + fNum(defaultHeight, "0.00") + " " + fNum(defaultWidth, "0.00") + "]");
        }
        out("/Resources 2 0 R");
        if (auto pageLink = PageLinks.find(i); pageLink != PageLinks.end()) {
            out("/Annots [" + Annotation(pageLink->second) + "]");
        }
        out("/Contents " + Integer(n + 1) + " 0 R>>");
        out("endobj");
        auto [content, compressed] = CompressedStream(pages[static_cast<std::size_t>(i)], "page " + Integer(i));
        newobj();
        out(std::string("<<") + (compressed ? "/Filter /FlateDecode " : "") + "/Length " + Integer(content.size()) +
            ">>");
        putstream(content);
        out("endobj");
    }
    offsets[1] = buffer.size();
    out("1 0 obj");
    out("<</Type /Pages");
    std::string kids = "/Kids [";
    for (std::int64_t i = 1; i <= nb; ++i) {
        kids += Integer(2 * i + 1) + " 0 R ";
    }
    out(kids + "]");
    out("/Count " + Integer(nb));
    out("/MediaBox [0 0 " + fNum(defaultWidth, "0.00") + " " + fNum(defaultHeight, "0.00") + "]");
    out(">>");
    out("endobj");
}

void fpdf::putresources() {
    putfonts();
    putimages();
    offsets[2] = buffer.size();
    out("2 0 obj");
    out("<<");
    putresourcedict();
    out(">>");
    out("endobj");
}

void fpdf::putinfo() {
    out("/Producer " + textstring("VUDU v" + VUDUVersion + " - Lin-Vexa PDF writer"));
    if (!Title.empty()) {
        out("/Title " + textstring(Title));
    }
    if (!Subject.empty()) {
        out("/Subject " + textstring(Subject));
    }
    if (!Author.empty()) {
        out("/Author " + textstring(Author));
    }
    if (!Keywords.empty()) {
        out("/Keywords " + textstring(Keywords));
    }
    if (!Creator.empty()) {
        out("/Creator " + textstring(Creator));
    }
    out("/CreationDate " + textstring("D:" + TimeStamp()));
}

void fpdf::putcatalog() {
    out("/Type /Catalog");
    out("/Pages 1 0 R");
    if (PdfText::EqualsIgnoringCase(ZoomMode, "fullpage")) {
        out("/OpenAction [3 0 R /Fit]");
    } else if (PdfText::EqualsIgnoringCase(ZoomMode, "fullwidth")) {
        out("/OpenAction [3 0 R /FitH null]");
    } else if (PdfText::EqualsIgnoringCase(ZoomMode, "real")) {
        out("/OpenAction [3 0 R /XYZ null null 1]");
    }
    if (PdfText::EqualsIgnoringCase(LayoutMode, "single")) {
        out("/PageLayout /SinglePage");
    } else if (PdfText::EqualsIgnoringCase(LayoutMode, "continuous")) {
        out("/PageLayout /OneColumn");
    } else if (PdfText::EqualsIgnoringCase(LayoutMode, "two")) {
        out("/PageLayout /TwoColumnLeft");
    }
}

void fpdf::putresourcedict() {
    out("/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]");
    out("/Font <<");
    for (std::size_t i = 1; i <= Fonts.Count(); ++i) {
        const FontRecord& font = *Fonts.At(i);
        out("/F" + Integer(font.i) + " " + Integer(font.n) + " 0 R");
    }
    out(">>");
    out("/XObject <<");
    putxobjectdict();
    out(">>");
}

void fpdf::putxobjectdict() {
    for (std::size_t i = 1; i <= Images.Count(); ++i) {
        const ImageRecord& image = Images.At(i);
        out("/I" + Integer(image.i) + " " + Integer(image.n) + " 0 R");
    }
}

void fpdf::puttrailer() {
    out("/Size " + Integer(n + 1));
    out("/Root " + Integer(n) + " 0 R");
    out("/Info " + Integer(n - 1) + " 0 R");
}

void fpdf::enddoc() {
    putheader();
    putpages();
    putresources();
    newobj();
    out("<<");
    putinfo();
    out(">>");
    out("endobj");
    newobj();
    out("<<");
    putcatalog();
    out(">>");
    out("endobj");
    const std::size_t xref = buffer.size();
    out("xref");
    out("0 " + Integer(n + 1));
    out("0000000000 65535 f ");
    for (std::int64_t i = 1; i <= n; ++i) {
        out(Padded10(offsets[static_cast<std::size_t>(i)]) + " 00000 n ");
    }
    out("trailer");
    out("<<");
    puttrailer();
    out(">>");
    out("startxref");
    out(std::to_string(xref));
    out("%%EOF");
    state = 3;
}

std::string fpdf::escape(const std::string& text) {
    std::string result;
    result.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\\' || c == '(' || c == ')') {
            result.push_back('\\');
        }
        result.push_back(c);
    }
    return result;
}

std::string fpdf::textstring(const std::string& text) {
    return "(" + escape(text) + ")";
}

void fpdf::Output(const std::string& name, const std::string& dest) {
    if (state < 3) {
        Close();
    }
    std::string file = name;
    std::string destination = PdfText::Upper(dest);
    if (file.empty()) {
        // A bare name lands in the current folder, as any relative path does.
        file = "doc.pdf";
        destination = "F";
    }
    if (destination == "F") {
        const std::filesystem::path path(file);
        bool written = false;
        {
            std::ofstream stream(path, std::ios::binary | std::ios::trunc);
            if (stream.is_open()) {
                stream.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
                stream.close();
                written = !stream.fail();
            }
        }
        if (!written) {
            PdfPlatform::ShowMessage(Resourcen::ResSchreibschutztDatei(""));
        }
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            PdfPlatform::OpenFile(std::filesystem::absolute(path, error).string());
        }
    } else if (destination != "S") {
        Error("Incorrect output destination: " + dest);
    }
}

std::optional<std::string> fpdf::gzcompress(std::string_view data) {
    std::string compressed = zlib::zlibCompress(data);
    if (zlib::LastErrorCode() != 0) {
        return std::nullopt;
    }
    return compressed;
}

// ---------------------------------------------------------------------------------------------------
// Numbers

std::string fpdf::fNum(double value, const std::string& mask) {
    const std::size_t point = mask.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mask.size() - point - 1);
    if (!std::isfinite(value)) {
        value = 0;
    }
    char digits[400];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    std::string text(digits, result.ptr);
    // A value that rounds to zero is written without its minus sign.
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------------
// Cursor, margins and document information

void fpdf::SetLeftMargin(double margin) {
    lMargin = margin;
    if (Page > 0 && x < margin) {
        x = margin;
    }
}

void fpdf::SetRightMargin(double margin) {
    rMargin = margin;
}
void fpdf::SetTopMargin(double margin) {
    tMargin = margin;
}
void fpdf::SetTitle(const std::string& title) {
    Title = title;
}
void fpdf::SetSubject(const std::string& subject) {
    Subject = subject;
}
void fpdf::SetAuthor(const std::string& author) {
    Author = author;
}
void fpdf::SetKeywords(const std::string& keywords) {
    Keywords = keywords;
}
void fpdf::SetCreator(const std::string& creator) {
    Creator = creator;
}
void fpdf::AliasNbPages(const std::string& alias) {
    NbPagesAlias = alias;
}
double fpdf::GetX() {
    return x;
}
double fpdf::GetY() {
    return y;
}

void fpdf::SetX(double xPos) {
    x = xPos >= 0 ? xPos : w + xPos;
}

void fpdf::SetY(double yPos) {
    x = lMargin;
    y = yPos >= 0 ? yPos : h + yPos;
}

void fpdf::SetXY(double xPos, double yPos) {
    SetY(yPos);
    SetX(xPos);
}

void fpdf::Ln(double height) {
    x = lMargin;
    y += height == 0 ? lasth : height;
}
