// What every printed page carries besides its rows: the title on page 1, the column header, the footer
// with date, client, period and page number, and the watermark. Also the document information of PDF
// files and the title of a job.

#include <algorithm>
#include <cmath>

#include "core/Date.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "platform/PrintGraphics.h"
#include "platform/gui/Window.h"
#include "print/Drucken.h"
#include "print/vudu.h"

namespace Drucken {

namespace {

std::int64_t Whole(double value) {
    return static_cast<std::int64_t>(std::trunc(value));
}

// Years in decimal with at least two digits.
std::string JahrText(std::int64_t jahr) {
    std::string text = StringUtils::IntegerText(jahr);
    return text.size() < 2 ? "0" + text : text;
}

} // namespace

std::string ZeitraumText(std::int64_t vonMonat, std::int64_t vonJahr, std::int64_t bisMonat, std::int64_t bisJahr) {
    if (vonMonat <= 0 && vonJahr <= 0 && bisMonat <= 0 && bisJahr <= 0)
        return {};
    std::string text;
    if (vonMonat > 0 && vonJahr > 0 && vonJahr != bisJahr)
        text = StringUtils::Monat2Text(vonMonat) + "." + JahrText(vonJahr);
    else if (vonMonat > 0 && vonJahr == bisJahr)
        text = StringUtils::Monat2Text(vonMonat);
    else if (vonJahr >= 1)
        text = JahrText(vonJahr);
    if (vonMonat > 0 || vonJahr > 0)
        text += " - ";
    if (bisMonat > 0 && bisJahr > 0)
        text += StringUtils::Monat2Text(bisMonat) + "." + JahrText(bisJahr);
    else if (bisMonat > 0)
        text += StringUtils::Monat2Text(bisMonat) + "." + JahrText(GlobaleDaten::BuchungsJahr);
    else if (bisJahr > 0)
        text += JahrText(bisJahr);
    return text;
}

std::string GetFensterTitel(const std::string& titel) {
    if (!titel.empty())
        return titel;
    const platform::gui::Window* front = platform::gui::Window::FrontWindow();
    return front ? front->Title() : std::string();
}

void SetzeInfoPDF(vudu& pdf, const std::string& keywords, const std::string& titel) {
    pdf.SetAuthor(GlobaleDaten::Mandant);
    pdf.SetCreator(StringUtils::GetProgName());
    pdf.SetKeywords(keywords);
    pdf.SetTitle(titel);
}

void Auftrag::DruckeRahmen(std::int64_t seite, const std::string& titel, std::int64_t vonMonat, std::int64_t vonJahr,
                           std::int64_t bisMonat, std::int64_t bisJahr, platform::PrintGraphics& g, vudu* pdf,
                           std::int64_t linkerRand, std::int64_t druckRand) {
    DruckeTitel(seite, titel, g, pdf, druckRand);
    DruckeFussZeile(seite, vonMonat, vonJahr, bisMonat, bisJahr, g, pdf, linkerRand, druckRand);
}

void Auftrag::DruckeTitel(std::int64_t seite, const std::string& titel, platform::PrintGraphics& g, vudu* pdf,
                          std::int64_t druckRand) {
    if (seite != 1)
        return;
    const double groesse = g.TextSize();
    g.SetTextSize(groesse * 2);
    const std::int64_t x = Whole(g.Width() / 2.0);
    const std::int64_t y = Whole(g.TextHeight() + static_cast<double>(druckRand));
    StringUtils::PrintStringCenter(g, pdf, titel, x, y, true);
    g.SetTextSize(groesse);
}

void Auftrag::DruckeFussZeile(std::int64_t seite, std::int64_t vonMonat, std::int64_t vonJahr, std::int64_t bisMonat,
                              std::int64_t bisJahr, platform::PrintGraphics& g, vudu* pdf, std::int64_t linkerRand,
                              std::int64_t druckRand) {
    const std::int64_t y = g.Height() - druckRand;
    StringUtils::PrintStringLeft(g, pdf, StringUtils::Date2Text(Date::Now()), linkerRand, y, false);
    StringUtils::PrintStringRight(g, pdf, ResSeiteDP() + StringUtils::IntegerText(seite), g.Width() - druckRand, y,
                                  false);
    std::string mitte = GlobaleDaten::Mandant;
    const std::string zeitraum = ZeitraumText(vonMonat, vonJahr, bisMonat, bisJahr);
    if (!zeitraum.empty())
        mitte += " (" + zeitraum + ")";
    StringUtils::PrintStringCenter(g, pdf, mitte, Whole(g.Width() / 2.0), y, false);
}

void Auftrag::DruckeUeberschrift(platform::PrintGraphics& g, vudu* pdf, std::int64_t seite, std::int64_t n,
                                 const Liste& liste, const std::vector<std::int64_t>& positionen) {
    const std::int64_t y = CalcTitelZeilPos(g, seite, n);
    const auto felder = static_cast<std::int64_t>(positionen.size()) - 1;
    for (std::int64_t k = 1; k < felder; ++k) {
        const std::int64_t breite =
            positionen[static_cast<std::size_t>(k + 1)] - positionen[static_cast<std::size_t>(k)];
        StringUtils::PrintStringLeft(g, pdf, liste.Heading(static_cast<int>(k - 1)),
                                     positionen[static_cast<std::size_t>(k)], y, breite - SpaltenAbstandSkaliert, true);
    }
}

std::int64_t Auftrag::CalcTitelZeilPos(platform::PrintGraphics& g, std::int64_t seite, std::int64_t n) {
    const double h = g.TextHeight();
    if (seite == 1)
        return Whole(h * static_cast<double>(n + 4) + static_cast<double>(DruckRandSkaliert));
    return Whole(h + static_cast<double>(DruckRandSkaliert));
}

void Auftrag::DruckeWasserzeichen(platform::PrintGraphics& g, vudu* pdf) {
    const std::string text = ResWasserzeichen();
    const double groesse = g.TextSize();
    const platform::RgbColour farbe = g.ForeColor();
    const double breiteSeite = g.Width(), hoeheSeite = g.Height();
    if (pdf) {
        // One row of small copies along the top edge.
        g.SetTextSize(std::max(groesse / 2, 1.0));
        const std::int64_t w = Whole(g.StringWidth(text));
        const std::int64_t y = Whole(g.TextSize());
        // A text of no width would never reach the edge.
        for (std::int64_t x = 0; w > 0 && static_cast<double>(x) < breiteSeite; x += w)
            StringUtils::PrintStringLeft(g, pdf, text, x, y, w, false);
    } else {
        // Rows of large grey copies over the whole page, each row set off against the one above.
        g.SetTextSize(4 * groesse);
        g.SetForeColor({225, 225, 225});
        const double size = g.TextSize();
        const std::int64_t w = Whole(g.StringWidth(text));
        std::int64_t y = Whole(size);
        std::int64_t x = 0;
        while (w > 0 && size >= 1 && static_cast<double>(y) < hoeheSeite) {
            while (static_cast<double>(x) < breiteSeite) {
                StringUtils::PrintStringLeft(g, nullptr, text, x, y, w, false);
                x += w;
            }
            y = Whole(2 * size + static_cast<double>(y));
            x = x - static_cast<std::int64_t>(breiteSeite) - w;
        }
    }
    g.SetForeColor(farbe);
    g.SetTextSize(static_cast<double>(Whole(groesse)));
}

} // namespace Drucken
