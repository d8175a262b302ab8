// The designer's test print: the shown page as it stands on its canvas, unsaved edits included, to the
// target list printing chooses. Texts print as written (text variables unreplaced), pictures stretched to
// their boxes, dynamic elements as light-grey boxes.

#include <algorithm>
#include <cmath>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/PagePicture.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/Printing.h"
#include "print/DruckCUPS.h"
#include "print/DruckLayout.h"
#include "print/DruckPDF.h"
#include "print/Drucken.h"
#include "print/StyledRoutinen.h"
#include "print/vudu.h"

namespace gui = platform::gui;

namespace {

std::int64_t Ganz(double value) {
    return static_cast<std::int64_t>(std::trunc(value));
}

int Int(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -1'000'000'000, 1'000'000'000));
}

} // namespace

std::string DruckLayout::TestDruckDateiName() const {
    return StringUtils::BereinigeDateiname(hauptPopup_->Text() + "-" + unterPopup_->Text()) + ".pdf";
}

void DruckLayout::DruckeSeite(platform::PrintGraphics& g, std::int64_t ox, std::int64_t oy) {
    const double f = Hilfsroutinen::GetResFaktor(g.Width(), g.Height());
    const DragCanvas& papier = Gezeigt();
    for (std::int64_t i = 0; i <= papier.GetAnzahl(); ++i)
        DruckeObjekt(i, g, ox, oy, f);
}

void DruckLayout::DruckeObjekt(std::int64_t index, platform::PrintGraphics& g, std::int64_t ox, std::int64_t oy,
                               double f) {
    std::int64_t left = 0, top = 0, width = 0, height = 0;
    std::optional<platform::Picture> bild;
    std::string text;
    bool editierbar = false;
    Gezeigt().GetObject(index, left, top, width, height, bild, text, editierbar);
    const std::int64_t x = Ganz(static_cast<double>(left) * f - static_cast<double>(ox));
    const std::int64_t y = Ganz(static_cast<double>(top) * f - static_cast<double>(oy));
    const std::int64_t w = Ganz(static_cast<double>(width) * f);
    const std::int64_t h = Ganz(static_cast<double>(height) * f);
    if (!editierbar) {
        const auto& grau = GlobaleDaten::HellGrau;
        g.SetForeColor({grau.red, grau.green, grau.blue});
        g.FillRect(Int(x), Int(y), Int(w), Int(h));
        return;
    }
    if (!text.empty()) {
        // A text that gives no picture (not RTF, or a box too small or too large for one) is left out.
        if (!StyledRoutinen::LesbaresRTF(text))
            return;
        const auto gerendert = StyledRoutinen::StyledText2Picture(text, f, w, h);
        if (gerendert)
            g.DrawPicture(*gerendert, Int(x), Int(y), gerendert->width, gerendert->height);
        return;
    }
    if (bild)
        g.DrawPicture(*bild, Int(x), Int(y), Int(w), Int(h));
}

void DruckLayout::TestDruck() {
    if (Drucken::Laeuft()) {
        Debug::SchreibeDebug("A print job is running; the test print was not started");
        return;
    }
    switch (Drucken::WaehleZiel(false)) {
    case Drucken::Ziel::PDF: {
        DruckPDF dialog;
        dialog.DisableBorderFont();
        dialog.ShowModal();
        std::string format, ausrichtung;
        if (!dialog.GetWerte(format, ausrichtung))
            return;
        vudu pdf(ausrichtung, "pt", format);
        Drucken::SetzeInfoPDF(pdf, "", ResFensterTitel());
        pdf.AddPage();
        const std::int64_t breite = pdf.GetWidth(), hoehe = pdf.GetHeight();
        auto seite = platform::PagePicture::Create(4 * breite, 4 * hoehe, 4 * 72);
        if (!seite)
            return;
        DruckeSeite(seite->Graphics(), 0, 0);
        pdf.Image(seite->ToPicture(), 0, 0, static_cast<double>(breite), 0);
        const auto datei = gui::FileDialog::SaveFile(DruckPDF::ResFensterTitel(), TestDruckDateiName(),
                                                     {{Drucken::ResPDFDatei(), {"*.pdf"}}});
        if (!datei)
            return;
        std::error_code fehler;
        pdf.Output(std::filesystem::absolute(*datei, fehler).string(), "F");
        return;
    }
    case Drucken::Ziel::CUPS: {
        DruckCUPS dialog;
        dialog.ShowModal();
        std::string papier;
        double skalierung = 0;
        std::int64_t aufloesung = 0, anzahl = 0, breite = 0, hoehe = 0, links = 0, rand = 0;
        if (!dialog.GetWerte(papier, skalierung, aufloesung, anzahl, breite, hoehe, links, rand))
            return;
        Drucken::CUPSAusgabe cups;
        for (std::int64_t kopie = 1; kopie <= anzahl; ++kopie) {
            auto seite = platform::PagePicture::Create(breite, hoehe, aufloesung);
            if (!seite) {
                Debug::SchreibeDebug("CUPS: no page picture of " + StringUtils::IntegerText(breite) + " x " +
                                     StringUtils::IntegerText(hoehe) + " pixels; the copy was not printed");
                continue;
            }
            seite->SetResolution(aufloesung);
            DruckeSeite(seite->Graphics(), -links, -rand);
            cups.DruckeSeiteCUPS(papier, *seite);
        }
        return;
    }
    case Drucken::Ziel::Drucker: {
        namespace Printing = gui::Printing;
        Printing::PageSetup setup;
        setup.SetMaxResolution(1200);
        const std::string gespeichert = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetPapierformat() : "";
        if (!gespeichert.empty())
            setup.FromText(gespeichert);
        const auto ergebnis = Printing::Print(
            setup, ResFensterTitel(), [] {},
            [&](platform::PrintGraphics& g) {
                // The set-up gives the page's corner in points; the surface counts in printer dots.
                const std::int64_t ox = Ganz(setup.PageLeft() * setup.HorizontalResolution() / 72.0);
                const std::int64_t oy = Ganz(setup.PageTop() * setup.VerticalResolution() / 72.0);
                DruckeSeite(g, ox, oy);
            });
        if (ergebnis == Printing::PrintResult::Failed)
            Debug::SchreibeDebug("The printer did not take the test print");
        return;
    }
    }
}
