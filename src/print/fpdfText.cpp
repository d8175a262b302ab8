// Fonts, text measuring, colours and simple drawing, cells, multi-line cells, flowing text and links.

#include "print/fpdf.h"

#include "print/PdfText.h"

#include <charconv>
#include <stdexcept>

namespace {

std::string Integer(std::int64_t value) {
    return std::to_string(value);
}

// The width of one character: the entry under the code it is written as; a character that Windows
// Latin 1 cannot hold has no entry.
std::int64_t CharWidth(const WidthTable& table, char32_t c, std::int64_t missing) {
    const int code = PdfText::WinAnsiCode(c);
    return code < 0 ? missing : table[static_cast<std::size_t>(code)];
}

std::string Characters(const std::u32string& text, std::size_t from, std::size_t to) {
    return to <= from ? std::string() : PdfText::Encode(std::u32string_view(text).substr(from, to - from));
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Width tables and fonts

bool fpdf::LoadCharTable(const std::string& key) {
    const auto found = kCTs.find(PdfText::Lower(key));
    if (found == kCTs.end()) {
        return false;
    }
    auto table = std::make_shared<WidthTable>();
    table->fill(0);
    std::string_view rest = found->second;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        const std::size_t semicolon = entry.find(';');
        if (semicolon == std::string_view::npos) {
            continue;
        }
        int code = -1;
        std::from_chars(entry.data(), entry.data() + semicolon, code);
        double width = 0;
        std::from_chars(entry.data() + semicolon + 1, entry.data() + entry.size(), width);
        if (code >= 0 && code <= 255) {
            (*table)[static_cast<std::size_t>(code)] = static_cast<std::int64_t>(width);
        }
    }
    CharWidths.Append(key, std::move(table));
    return true;
}

void fpdf::SetFont(const std::string& family, const std::string& style, std::int64_t size) {
    std::string fontFamily = PdfText::Lower(family);
    std::string fontStyle = style;
    if (fontFamily.empty()) {
        fontFamily = FontFamily;
    } else if (fontFamily == "arial") {
        fontFamily = "helvetica";
    } else if (fontFamily == "symbol" || fontFamily == "zapfdingbats") {
        fontStyle.clear();
    }
    fontStyle = PdfText::Upper(fontStyle);
    if (const std::size_t u = fontStyle.find('U'); u != std::string::npos) {
        Underline = true;
        fontStyle.erase(u, 1);
    } else {
        Underline = false;
    }
    if (fontStyle == "IB") {
        fontStyle = "BI";
    }
    if (size == 0) {
        size = FontSizePt;
    }
    if (fontFamily == FontFamily && fontStyle == FontStyle && size == FontSizePt) {
        return;
    }
    const std::string fontKey = fontFamily + fontStyle;
    std::shared_ptr<FontRecord>* record = Fonts.Find(fontKey);
    if (!record) {
        const std::string* name = CoreFonts.Find(fontKey);
        if (!name) {
            // The font in force stays current, so later text still has widths and a font number.
            Error("Undefined font: " + fontFamily + " " + fontStyle);
            return;
        }
        const std::string widthKey =
            fontFamily == "helvetica" || fontFamily == "times" ? fontFamily + PdfText::Lower(fontStyle) : fontFamily;
        if (!CharWidths.Find(widthKey) && !LoadCharTable(widthKey)) {
            Error("Could not include font file");
        }
        const auto* table = CharWidths.Find(widthKey);
        if (!table) {
            Error("Could not include font metric file");
            return;
        }
        auto font = std::make_shared<FontRecord>();
        font->i = static_cast<std::int64_t>(Fonts.Count()) + 1;
        font->name = *name;
        font->cw = *table;
        Fonts.Append(fontKey, font);
        record = Fonts.Find(fontKey);
    }
    FontFamily = fontFamily;
    FontStyle = fontStyle;
    FontSizePt = size;
    FontSize = static_cast<double>(size) / k;
    CurrentFont = *record;
    if (Page > 0) {
        out("BT /F" + Integer(CurrentFont->i) + " " + fNum(static_cast<double>(FontSizePt), "0.00") + " Tf ET");
    }
}

std::shared_ptr<const WidthTable> fpdf::CoreFontWidthTable(const std::string& family, const std::string& style) {
    std::string fontFamily = PdfText::Lower(family);
    std::string fontStyle = PdfText::Upper(style);
    if (fontFamily == "arial") {
        fontFamily = "helvetica";
    } else if (fontFamily == "symbol" || fontFamily == "zapfdingbats") {
        fontStyle.clear();
    }
    if (const std::size_t u = fontStyle.find('U'); u != std::string::npos) {
        fontStyle.erase(u, 1);
    }
    if (fontStyle == "IB") {
        fontStyle = "BI";
    }
    if (!CoreFonts.Find(fontFamily + fontStyle)) {
        return nullptr;
    }
    const std::string widthKey =
        fontFamily == "helvetica" || fontFamily == "times" ? fontFamily + PdfText::Lower(fontStyle) : fontFamily;
    if (!CharWidths.Find(widthKey) && !LoadCharTable(widthKey)) {
        return nullptr;
    }
    const auto* table = CharWidths.Find(widthKey);
    return table ? *table : nullptr;
}

void fpdf::SetFontSize(std::int64_t size) {
    if (size == FontSizePt) {
        return;
    }
    FontSizePt = size;
    FontSize = static_cast<double>(size) / k;
    if (Page > 0 && CurrentFont) {
        out("BT /F" + Integer(CurrentFont->i) + " " + fNum(static_cast<double>(FontSizePt), "0.00") + " Tf ET");
    }
}

void fpdf::AddFont(const std::string& family, const std::string& style, const std::string& file) {
    std::string fontFamily = PdfText::Lower(family);
    std::string fileName = file;
    if (fileName.empty()) {
        for (char c : fontFamily) {
            if (c != ' ') {
                fileName.push_back(c);
            }
        }
        fileName += PdfText::Lower(style);
    }
    if (fontFamily == "arial") {
        fontFamily = "helvetica";
    }
    std::string fontStyle = PdfText::Upper(style);
    if (fontStyle == "IB") {
        fontStyle = "BI";
    }
    if (Fonts.Find(fontFamily + fontStyle)) {
        Error("Font already added: " + fontFamily + " " + fontStyle);
        return;
    }
    if (!LoadCharTable(fileName)) {
        Error("Could not include font definition file");
    }
}

double fpdf::GetStringWidth(const std::string& text) {
    if (!CurrentFont) {
        return 0;
    }
    const WidthTable& table = *CurrentFont->cw;
    std::int64_t sum = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        sum += CharWidth(table, PdfText::Next(text, pos), 0);
    }
    return static_cast<double>(sum) * FontSize / 1000;
}

void fpdf::putfonts() {
    for (std::size_t i = 1; i <= Fonts.Count(); ++i) {
        FontRecord& font = *Fonts.At(i);
        font.n = n + 1;
        newobj();
        out("<</Type /Font");
        out("/BaseFont /" + font.name);
        out("/Subtype /Type1");
        if (font.name != "Symbol" && font.name != "ZapfDingbats") {
            out("/Encoding /WinAnsiEncoding");
        }
        out(">>");
        out("endobj");
    }
}

// ---------------------------------------------------------------------------------------------------
// Colours, lines, rectangles, positioned text

std::string fpdf::ColorOperator(std::int64_t red, std::int64_t green, std::int64_t blue, const char* grey,
                                const char* colour) {
    const auto component = [this](std::int64_t value) { return fNum(static_cast<double>(value) / 255, "0.000"); };
    if ((red == 0 && green == 0 && blue == 0) || green == -1) {
        return component(red) + grey;
    }
    return component(red) + " " + component(green) + " " + component(blue) + colour;
}

void fpdf::SetDrawColor(std::int64_t red, std::int64_t green, std::int64_t blue) {
    DrawColor = ColorOperator(red, green, blue, " G", " RG");
    if (Page > 0) {
        out(DrawColor);
    }
}

void fpdf::SetFillColor(std::int64_t red, std::int64_t green, std::int64_t blue) {
    FillColor = ColorOperator(red, green, blue, " g", " rg");
    ColorFlag = FillColor != TextColor;
    if (Page > 0) {
        out(FillColor);
    }
}

void fpdf::SetTextColor(std::int64_t red, std::int64_t green, std::int64_t blue) {
    TextColor = ColorOperator(red, green, blue, " g", " rg");
    ColorFlag = FillColor != TextColor;
}

void fpdf::SetLineWidth(double width) {
    LineWidth = width;
    if (Page > 0) {
        out(fNum(width * k, "0.00") + " w");
    }
}

void fpdf::Line(double x1, double y1, double x2, double y2) {
    if (!PageOpen("Line")) {
        return;
    }
    out(fNum(x1 * k, "0.00") + " " + fNum((h - y1) * k, "0.00") + " m " + fNum(x2 * k, "0.00") + " " +
        fNum((h - y2) * k, "0.00") + " l S");
}

void fpdf::Rect(double xPos, double yPos, double width, double height, const std::string& style) {
    if (!PageOpen("Rect")) {
        return;
    }
    const std::string upper = PdfText::Upper(style);
    const char* op = upper == "F" ? "f" : (upper == "FD" || upper == "DF") ? "B" : "S";
    out(fNum(xPos * k, "0.00") + " " + fNum((h - yPos) * k, "0.00") + " " + fNum(width * k, "0.00") + " " +
        fNum(-(height * k), "0.00") + " re " + op);
}

void fpdf::Text(double xPos, double yPos, const std::string& text) {
    if (!PageOpen("Text")) {
        return;
    }
    std::string line =
        "BT " + fNum(xPos * k, "0.00") + " " + fNum((h - yPos) * k, "0.00") + " Td " + textstring(text) + " Tj ET";
    if (Underline && !text.empty()) {
        line += " " + dounderline(xPos, yPos, text);
    }
    if (ColorFlag) {
        line = "q " + TextColor + " " + line + " Q";
    }
    out(line);
}

std::string fpdf::dounderline(double xPos, double yPos, const std::string& text) {
    const double up = CurrentFont ? static_cast<double>(CurrentFont->up) : -100;
    const double ut = CurrentFont ? static_cast<double>(CurrentFont->ut) : 50;
    const double width = GetStringWidth(text) + ws * static_cast<double>(substr_count(text, " "));
    return fNum(xPos * k, "0.00") + " " + fNum((h - (yPos - up / 1000 * FontSize)) * k, "0.00") + " " +
           fNum(width * k, "0.00") + " " + fNum(-ut / 1000 * static_cast<double>(FontSizePt), "0.00") + " re f";
}

std::int64_t fpdf::substr_count(const std::string& text, const std::string& part) {
    const std::u32string wanted = PdfText::Decode(part);
    if (wanted.size() != 1) {
        return 0;
    }
    std::int64_t count = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        if (PdfText::Next(text, pos) == wanted[0]) {
            ++count;
        }
    }
    return count;
}

// ---------------------------------------------------------------------------------------------------
// Cells

void fpdf::Cell(double width, double height, const std::string& text, const CellBorder& border,
                std::int64_t cursorAfter, const std::string& alignment, std::int64_t fill, const std::string& link) {
    if (!PageOpen("Cell")) {
        return;
    }
    if (y + height > PageBreakTrigger && !InFooter && AcceptPageBreak()) {
        const double column = x;
        const double spacing = ws;
        if (spacing > 0) {
            ws = 0;
            out("0 Tw");
        }
        AddPage(CurOrientation);
        x = column;
        if (spacing > 0) {
            ws = spacing;
            out(fNum(spacing * k, "0.000") + " Tw");
        }
    }
    if (width == 0) {
        width = w - rMargin - x;
    }
    std::string s;
    const std::string x1 = fNum(x * k, "0.00");
    const std::string x2 = fNum((x + width) * k, "0.00");
    const std::string y1 = fNum((h - y) * k, "0.00");
    const std::string y2 = fNum((h - (y + height)) * k, "0.00");
    const bool frame = border.IsNumber() && border.Number() == 1;
    if (fill == 1 || frame) {
        const char* op = fill == 1 ? (frame ? "B" : "f") : "S";
        s = x1 + " " + y1 + " " + fNum(width * k, "0.00") + " " + fNum(-height * k, "0.00") + " re " + op + " ";
    }
    if (!border.IsNumber()) {
        if (border.Has('L')) {
            s += x1 + " " + y1 + " m " + x1 + " " + y2 + " l S ";
        }
        if (border.Has('T')) {
            s += x1 + " " + y1 + " m " + x2 + " " + y1 + " l S ";
        }
        if (border.Has('R')) {
            s += x2 + " " + y1 + " m " + x2 + " " + y2 + " l S ";
        }
        if (border.Has('B')) {
            s += x1 + " " + y2 + " m " + x2 + " " + y2 + " l S ";
        }
    }
    if (!text.empty()) {
        double dx;
        if (alignment == "R") {
            dx = width - cMargin - GetStringWidth(text);
        } else if (alignment == "C") {
            dx = (width - GetStringWidth(text)) / 2;
        } else {
            dx = cMargin;
        }
        if (ColorFlag) {
            s += "q " + TextColor + " ";
        }
        const double baseline = y + .5 * height + .3 * FontSize;
        s += "BT " + fNum((x + dx) * k, "0.00") + " " + fNum((h - baseline) * k, "0.00") + " Td " + textstring(text) +
             " Tj ET";
        if (Underline) {
            s += " " + dounderline(x + dx, baseline, text);
        }
        if (ColorFlag) {
            s += " Q";
        }
        if (!link.empty()) {
            Link(x + dx, y + .5 * height - .5 * FontSize, GetStringWidth(text), FontSize, link);
        }
    }
    if (!s.empty()) {
        out(s);
    }
    lasth = height;
    if (cursorAfter > 0) {
        y += height;
        if (cursorAfter == 1) {
            x = lMargin;
        }
    } else {
        x += width;
    }
}

void fpdf::MultiCell(double width, double lineHeight, const std::string& text, const CellBorder& border,
                     const std::string& alignment, std::int64_t fill) {
    if (!PageOpen("MultiCell")) {
        return;
    }
    if (!CurrentFont) {
        return;
    }
    const WidthTable& table = *CurrentFont->cw;
    if (width == 0) {
        width = w - rMargin - x;
    }
    const double wmax = (width - 2 * cMargin) * 1000 / FontSize;
    std::u32string s;
    for (char32_t c : PdfText::Decode(text)) {
        if (c != U'\r') {
            s.push_back(c);
        }
    }
    std::size_t nb = s.size();
    if (nb > 0 && s[nb - 1] == U'\n') {
        --nb;
    }
    // Any number but 0 and any text of edge letters frame the column.
    const bool framed = border.IsNumber() ? border.Number() != 0 : !border.Letters().empty();
    std::string borderText = border.Letters();
    std::string b, b2;
    if (framed) {
        if (border.IsNumber() && border.Number() == 1) {
            borderText = "LTRB";
            b = "LRT";
            b2 = "LR";
        } else {
            if (borderText.find('L') != std::string::npos) {
                b2 += "L";
            }
            if (borderText.find('R') != std::string::npos) {
                b2 += "R";
            }
            b = borderText.find('T') != std::string::npos ? b2 + "T" : b2;
        }
    }
    const auto print = [&](std::size_t from, std::size_t to) {
        Cell(width, lineHeight, Characters(s, from, to), CellBorder(b), 2, alignment, fill);
    };
    std::ptrdiff_t sep = -1;
    std::size_t i = 0, j = 0;
    double l = 0, ls = 0;
    std::int64_t ns = 0, nl = 1;
    while (i < nb) {
        const char32_t c = s[i];
        if (c == U'\n') {
            if (ws > 0) {
                ws = 0;
                out("0 Tw");
            }
            print(j, i);
            ++i;
            sep = -1;
            j = i;
            l = 0;
            ns = 0;
            ++nl;
            if (framed && nl == 2) {
                b = b2;
            }
            continue;
        }
        if (c == U' ') {
            sep = static_cast<std::ptrdiff_t>(i);
            ls = l;
            ++ns;
        }
        // A character that Windows Latin 1 cannot hold counts as wide as the at sign.
        l += static_cast<double>(CharWidth(table, c, table[64]));
        if (l > wmax) {
            if (sep == -1) {
                if (i == j) {
                    ++i;
                }
                if (ws > 0) {
                    ws = 0;
                    out("0 Tw");
                }
                print(j, i);
            } else {
                if (alignment == "J") {
                    ws = ns > 1 ? (wmax - ls) / 1000 * FontSize / static_cast<double>(ns - 1) : 0;
                    out(fNum(ws * k, "0.000") + " Tw");
                }
                print(j, static_cast<std::size_t>(sep));
                i = static_cast<std::size_t>(sep) + 1;
            }
            sep = -1;
            j = i;
            l = 0;
            ns = 0;
            ++nl;
            if (framed && nl == 2) {
                b = b2;
            }
        } else {
            ++i;
        }
    }
    if (ws > 0) {
        ws = 0;
        out("0 Tw");
    }
    if (borderText.find('B') != std::string::npos) {
        b += "B";
    }
    print(j, i);
    x = lMargin;
}

void fpdf::Write(double lineHeight, const std::string& text, const std::string& link) {
    if (!PageOpen("Write")) {
        return;
    }
    if (!CurrentFont) {
        return;
    }
    const WidthTable& table = *CurrentFont->cw;
    double lineWidth = w - rMargin - x;
    double wmax = (lineWidth - 2 * cMargin) * 1000 / FontSize;
    const auto newLine = [&] {
        x = lMargin;
        lineWidth = w - rMargin - x;
        wmax = (lineWidth - 2 * cMargin) * 1000 / FontSize;
    };
    std::u32string s;
    for (char32_t c : PdfText::Decode(text)) {
        if (c != U'\r') {
            s.push_back(c);
        }
    }
    const std::size_t nb = s.size();
    std::ptrdiff_t sep = -1;
    std::size_t i = 0, j = 0;
    std::int64_t l = 0, nl = 1;
    const auto print = [&](std::size_t from, std::size_t to) {
        Cell(lineWidth, lineHeight, Characters(s, from, to), 0, 2, "", 0, link);
    };
    while (i < nb) {
        const char32_t c = s[i];
        if (c == U'\n') {
            print(j, i);
            ++i;
            sep = -1;
            j = i;
            l = 0;
            if (nl == 1) {
                newLine();
            }
            ++nl;
            continue;
        }
        if (c == U' ') {
            sep = static_cast<std::ptrdiff_t>(i);
        }
        l += CharWidth(table, c, 0);
        if (static_cast<double>(l) > wmax) {
            if (sep == -1) {
                if (x > lMargin) {
                    // The first word does not fit in what is left of the line: start it on the next.
                    x = lMargin;
                    y += lineHeight;
                    lineWidth = w - rMargin - x;
                    wmax = (lineWidth - 2 * cMargin) * 1000 / FontSize;
                    ++i;
                    ++nl;
                    continue;
                }
                if (i == j) {
                    ++i;
                }
                print(j, i);
            } else {
                print(j, static_cast<std::size_t>(sep));
                i = static_cast<std::size_t>(sep) + 1;
            }
            sep = -1;
            j = i;
            l = 0;
            if (nl == 1) {
                newLine();
            }
            ++nl;
        } else {
            ++i;
        }
    }
    if (i != j) {
        Cell(static_cast<double>(l) / 1000 * FontSize, lineHeight, Characters(s, j, nb), 0, 0, "", 0, link);
    }
}

// ---------------------------------------------------------------------------------------------------
// Links

void fpdf::Link(double xPos, double yPos, double width, double height, const std::string& link) {
    PageLinks[Page] = PageLink{xPos * k, hPt - yPos * k, width * k, height * k, link};
}

std::string fpdf::AddLink() {
    std::string id = Integer(static_cast<std::int64_t>(links.Count()) + 1);
    links.Append(id, LinkTarget{});
    return id;
}

void fpdf::SetLink(const std::string& link, double yPos, std::int64_t page) {
    LinkTarget* target = links.Find(link);
    if (!target) {
        throw std::invalid_argument("SetLink: unknown link identifier " + link);
    }
    target->y = yPos == -1 ? y : yPos;
    target->page = page == -1 ? Page : page;
}
