// Laying out a list page by page: the document loop, the rows and cells, the column positions.

#include <algorithm>
#include <cmath>

#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/PagePicture.h"
#include "platform/PrintGraphics.h"
#include "platform/Utf8.h"
#include "platform/gui/Application.h"
#include "platform/gui/Keyboard.h"
#include "print/Drucken.h"
#include "print/vudu.h"

namespace Drucken {

namespace {

std::int64_t Whole(double value) {
    return static_cast<std::int64_t>(std::trunc(value));
}

// The word whose widths in the screen font and in the print font give the ratio of the two.
constexpr const char* kMusterWort = "AbcdefgHijklmnOpqrstU";

std::int64_t Pos(const std::vector<std::int64_t>& positionen, std::int64_t spalte) {
    return spalte >= 1 && spalte < static_cast<std::int64_t>(positionen.size())
               ? positionen[static_cast<std::size_t>(spalte)]
               : 0;
}

std::int64_t Breite(const std::vector<std::int64_t>& positionen, std::int64_t spalte) {
    return Pos(positionen, spalte + 1) - Pos(positionen, spalte);
}

} // namespace

std::vector<std::int64_t> SpaltenPositionen(const std::string& positionen) {
    std::vector<std::int64_t> result{0};
    std::size_t start = 0;
    while (start <= positionen.size()) {
        const std::size_t komma = positionen.find(',', start);
        const std::size_t ende = komma == std::string::npos ? positionen.size() : komma;
        result.push_back(StringUtils::Val(std::string_view(positionen).substr(start, ende - start)));
        if (komma == std::string::npos)
            break;
        start = komma + 1;
    }
    return result;
}

std::int64_t GetSpaltenPos(const std::string& positionen, std::int64_t spalte) {
    return Pos(SpaltenPositionen(positionen), spalte);
}

std::int64_t GetSpaltenBreite(const std::string& positionen, std::int64_t spalte) {
    return Breite(SpaltenPositionen(positionen), spalte);
}

Auftrag::Auftrag(Ziel ziel) : ziel_(ziel), letzterYield_(std::chrono::steady_clock::now()) {}

void Auftrag::Yield() {
    const auto now = std::chrono::steady_clock::now();
    if (now - letzterYield_ < std::chrono::milliseconds(50))
        return;
    letzterYield_ = now;
    if (yield)
        yield();
    else if (platform::gui::Application::ToolkitReady())
        platform::gui::Application::DoEvents();
}

bool Auftrag::Abbruch() {
    namespace Keyboard = platform::gui::Keyboard;
    if (stop)
        Abgebrochen = Abgebrochen || stop();
    else if (platform::gui::Application::ToolkitReady() && Keyboard::AsyncControlKey() && Keyboard::AsyncKeyDown("."))
        Abgebrochen = true;
    return Abgebrochen;
}

bool Auftrag::IsDrucken(const platform::PrintGraphics& g, std::int64_t seite, bool /*forcePDF*/) const {
    // The target was chosen when the job started; a PDF or CUPS job prints every page it lays out.
    if (ziel_ != Ziel::Drucker)
        return true;
    return seite >= g.FirstPage() && seite <= g.LastPage();
}

void Auftrag::NeueSeite(const std::string& papier, platform::PagePicture* bild, platform::PrintGraphics& g, vudu* pdf) {
    switch (ziel_) {
    case Ziel::PDF:
        if (pdf)
            pdf->AddPage();
        break;
    case Ziel::CUPS:
        if (cups && bild)
            cups->DruckeSeiteCUPS(papier, *bild);
        break;
    case Ziel::Drucker:
        g.NextPage();
        break;
    }
}

void Auftrag::DruckeListeDokument(const std::string& titel, const std::vector<std::string>* prolog, const Liste& liste,
                                  std::int64_t f, const std::string& papier, platform::PagePicture* bild,
                                  platform::PrintGraphics& g, vudu* pdf, std::int64_t vonMonat, std::int64_t vonJahr,
                                  std::int64_t bisMonat, std::int64_t bisJahr, bool titelZeilen, bool forcePDF,
                                  bool wasserzeichen, std::int64_t schriftGroesse) {
    AktZeile = 0;
    std::int64_t seite = 1;
    bool gezeichnet = false;
    std::int64_t n = 0;
    for (;;) {
        if (ziel_ == Ziel::Drucker && seite > g.LastPage())
            break;
        if (IsDrucken(g, seite, forcePDF)) {
            if (gezeichnet)
                NeueSeite(papier, bild, g, pdf);
            // First, so that everything else lies on top of it.
            if (wasserzeichen)
                DruckeWasserzeichen(g, pdf);
            DruckeRahmen(seite, titel, vonMonat, vonJahr, bisMonat, bisJahr, g, pdf, LinkerRandSkaliert,
                         DruckRandSkaliert);
            gezeichnet = true;
        }
        if (seite == 1)
            n = DruckeProlog(prolog, g, pdf, forcePDF);
        if (!DruckeListeSeite(liste, seite, n, g, pdf, titelZeilen, forcePDF, f, schriftGroesse))
            break;
        if (Abbruch())
            break;
        Yield();
        ++seite;
    }
}

bool Auftrag::DruckeListeSeite(const Liste& liste, std::int64_t seite, std::int64_t n, platform::PrintGraphics& g,
                               vudu* pdf, bool titelZeilen, bool forcePDF, std::int64_t f,
                               std::int64_t schriftGroesse) {
    const auto positionen = SpaltenPositionen(CalcSpaltenPos(g, liste, f, schriftGroesse));
    const bool drucken = IsDrucken(g, seite, forcePDF);
    if (drucken)
        DruckeUeberschrift(g, pdf, seite, n, liste, positionen);
    const std::int64_t kopf = CalcTitelZeilPos(g, seite, n);
    const double h = g.TextHeight();
    const std::int64_t unten = Whole(static_cast<double>(g.Height()) - h - static_cast<double>(DruckRandSkaliert));
    std::int64_t y = Whole(h + static_cast<double>(kopf));
    std::int64_t gelegt = 0;
    for (;;) {
        // A page that has room for no row ends the job: the next page would have none either.
        if (y >= unten)
            return gelegt > 0;
        if (AktZeile >= liste.RowCount())
            return false;
        if (drucken)
            DruckeListeZeile(liste, seite, positionen, y, g, pdf, titelZeilen);
        ++AktZeile;
        ++gelegt;
        Yield();
        y = Whole(static_cast<double>(y) + h);
    }
}

void Auftrag::DruckeListeZeile(const Liste& liste, std::int64_t /*seite*/, const std::vector<std::int64_t>& positionen,
                               std::int64_t y, platform::PrintGraphics& g, vudu* pdf, bool titelZeilen) {
    const int zeile = static_cast<int>(AktZeile);
    const int spalten = liste.ColumnCount();
    const std::string erste = liste.Cell(zeile, spalten);
    if (!titelZeilen || erste.empty()) {
        for (int i = 0; i < spalten; ++i)
            DruckeNormalZelle(liste, positionen, y, g, pdf, i, liste.Cell(zeile, i), false);
        return;
    }
    const std::int64_t a = StringUtils::Val(erste);
    const std::int64_t b = StringUtils::Val(liste.Cell(zeile, spalten + 1));
    // The width of a run: the full widths of its columns, gaps included; columns the list does not have
    // add nothing.
    auto laufBreite = [&](std::int64_t von, std::int64_t bis) {
        std::int64_t summe = 0;
        for (std::int64_t k = std::max<std::int64_t>(von, 0); k <= std::min<std::int64_t>(bis, spalten - 1); ++k)
            summe += Breite(positionen, k + 1);
        return summe;
    };
    for (int i = 0; i < spalten; ++i) {
        const std::string text = liste.Cell(zeile, i);
        if (a < b) {
            if (i < a || i > b)
                DruckeNormalZelle(liste, positionen, y, g, pdf, i, text, true);
            else if (i == a)
                StringUtils::PrintStringLeft(g, pdf, text, Pos(positionen, a + 1), y, laufBreite(a, b), true);
        } else {
            if (i < b || i > a)
                DruckeNormalZelle(liste, positionen, y, g, pdf, i, text, true);
            else if (i == a)
                StringUtils::PrintStringRight(g, pdf, text, Pos(positionen, a + 2) - SpaltenAbstandSkaliert, y,
                                              laufBreite(b, a), true);
        }
    }
}

void Auftrag::DruckeNormalZelle(const Liste& liste, const std::vector<std::int64_t>& positionen, std::int64_t y,
                                platform::PrintGraphics& g, vudu* pdf, int spalte, const std::string& text, bool fett) {
    const int zeile = static_cast<int>(AktZeile);
    const bool bold = fett || liste.CellBold(zeile, spalte);
    const std::int64_t links = Pos(positionen, spalte + 1);
    const std::int64_t breite = Breite(positionen, spalte + 1);
    const std::int64_t abstand = SpaltenAbstandSkaliert;
    using platform::gui::Alignment;
    switch (liste.CellAlignment(zeile, spalte)) {
    case Alignment::Default:
    case Alignment::Left: {
        const std::int64_t versatz = liste.CellAlignmentOffset(zeile, spalte);
        StringUtils::PrintStringLeft(g, pdf, text, links + versatz, y, breite - abstand - versatz, bold);
        break;
    }
    case Alignment::Center:
        StringUtils::PrintStringCenter(g, pdf, text, Whole(static_cast<double>(links) + (breite - abstand) / 2.0), y,
                                       breite - abstand, bold);
        break;
    case Alignment::Right:
    // Decimal cells stand right-aligned on screen, and an amount must not vanish from the printout.
    case Alignment::Decimal:
        StringUtils::PrintStringRight(g, pdf, text, links + breite - abstand, y, breite - abstand, bold);
        break;
    }
}

std::string Auftrag::CalcSpaltenPos(platform::PrintGraphics& g, const Liste& liste, std::int64_t f,
                                    std::int64_t schriftGroesse) {
    const double s = GetSchriftFaktor(g, schriftGroesse);
    double x = static_cast<double>(LinkerRandSkaliert);
    const double rechts = static_cast<double>(g.Width() - DruckRandSkaliert);
    std::string text = StringUtils::IntegerText(LinkerRandSkaliert);
    for (int c = 0; c < liste.ColumnCount(); ++c) {
        const double w = liste.ColumnWidth(c);
        x = std::min(x + (std::round(w * s) + 10) * static_cast<double>(f), rechts);
        text += "," + StringUtils::IntegerText(static_cast<std::int64_t>(std::round(x)));
    }
    return text;
}

double Auftrag::GetSchriftFaktor(platform::PrintGraphics& g, std::int64_t schriftGroesse) {
    const std::string schrift = g.FontName();
    const std::int64_t groesse = Whole(g.TextSize());
    std::string bildschirmSchrift = "System";
    std::int64_t bildschirmGroesse = 0;
    if (GlobaleDaten::VorEin) {
        bildschirmSchrift = GlobaleDaten::VorEin->GetSchriftArtBildschirm();
        bildschirmGroesse = GlobaleDaten::VorEin->GetSchriftGroesseBildschirm();
    }
    // Column widths are screen pixels, so the screen font is measured at its size in pixels.
    const auto& oberflaeche = platform::GetInterfaceFont();
    const double punkte = bildschirmGroesse > 0 ? static_cast<double>(bildschirmGroesse) : oberflaeche.points;
    g.SetFontName(bildschirmSchrift);
    g.SetTextSize(punkte * oberflaeche.screenDpi / 72.0);
    const std::int64_t d = Whole(g.StringWidth(kMusterWort));
    g.SetFontName(schrift);
    g.SetTextSize(static_cast<double>(schriftGroesse));
    const std::int64_t e = Whole(g.StringWidth(kMusterWort));
    g.SetTextSize(static_cast<double>(groesse));
    // A screen font that measures nothing gives no ratio; the widths are then taken as they are.
    if (d <= 0)
        return 1.0;
    return static_cast<double>(e) / static_cast<double>(d);
}

std::int64_t Auftrag::DruckeProlog(const std::vector<std::string>* prolog, platform::PrintGraphics& g, vudu* pdf,
                                   bool forcePDF) {
    if (!prolog)
        return 0;
    const auto n = static_cast<std::int64_t>(prolog->size()) + 1;
    if (!IsDrucken(g, 1, forcePDF))
        return n;
    const double h = g.TextHeight();
    std::int64_t y = Whole(4.5 * h + static_cast<double>(DruckRandSkaliert));
    for (const auto& zeile : *prolog) {
        DruckePrologZeile(zeile, y, g, pdf);
        y = Whole(static_cast<double>(y) + h);
    }
    return n;
}

void Auftrag::DruckePrologZeile(const std::string& zeile, std::int64_t y, platform::PrintGraphics& g, vudu* pdf) {
    const std::size_t doppelpunkt = zeile.find(':');
    std::string label, wert;
    if (doppelpunkt == std::string::npos) {
        label = zeile + ": ";
    } else {
        label = zeile.substr(0, doppelpunkt) + ": ";
        // The line is meant as label, colon, blank, value: the value starts as many characters in as the
        // label has.
        wert = platform::Utf8::Mid(zeile, platform::Utf8::Length(label) + 1, platform::Utf8::Length(zeile));
    }
    StringUtils::PrintStringLeft(g, pdf, label, LinkerRandSkaliert, y, true);
    g.SetBold(true);
    const std::int64_t breite = Whole(g.StringWidth(label));
    g.SetBold(false);
    StringUtils::PrintStringLeft(g, pdf, wert, LinkerRandSkaliert + breite, y, false);
}

} // namespace Drucken
