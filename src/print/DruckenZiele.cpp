// The entry points of list and protocol printing: the choice of target, its settings dialog, the
// drawing surface with its margins and factor, and the output of the pages.

#include <algorithm>
#include <cmath>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/TransactionScope.h"
#include "core/Voreinstellungen.h"
#include "core/Widerrufen.h"
#include "platform/PagePicture.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Printing.h"
#include "print/DruckCUPS.h"
#include "print/DruckPDF.h"
#include "print/Drucken.h"
#include "print/PdfMeasuringGraphics.h"
#include "print/vudu.h"

namespace Drucken {

namespace {

bool& LaeuftFlag() {
    static bool laeuft = false;
    return laeuft;
}

// Holds the one job that may run; a job asked for while another runs (a print command chosen while the
// first job lets events in) is refused.
class JobGuard {
public:
    JobGuard() : erlaubt_(!LaeuftFlag()) {
        if (erlaubt_)
            LaeuftFlag() = true;
        else
            Debug::SchreibeDebug("A print job is running; another one was not started");
    }
    ~JobGuard() {
        if (erlaubt_)
            LaeuftFlag() = false;
    }
    JobGuard(const JobGuard&) = delete;
    JobGuard& operator=(const JobGuard&) = delete;
    bool Erlaubt() const { return erlaubt_; }

private:
    bool erlaubt_;
};

std::string DruckerSchrift() {
    return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetSchriftArtDrucker() : "System";
}

std::int64_t DruckerGroesse() {
    return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetSchriftGroesseDrucker() : 10;
}

// The printer road: the stored page set-up (asked for once when there is none), the print dialog, then
// the document on the printer's surface. The undo buffer of the last bookings is emptied once the print
// dialog has closed, whatever the user chose there.
using DruckerDokument =
    std::function<void(Auftrag& job, platform::PrintGraphics& g, std::int64_t f, std::int64_t schriftGroesse)>;
void DruckerWeg(const std::string& jobTitel, const DruckerDokument& dokument) {
    namespace Printing = platform::gui::Printing;
    Printing::PageSetup setup;
    const std::string gespeichert = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetPapierformat() : std::string();
    if (gespeichert.empty() || !setup.FromText(gespeichert)) {
        if (!Printing::ShowPageSetupDialog(setup))
            return;
        if (GlobaleDaten::VorEin) {
            // The set-up serves this job either way; a set-up that could not be stored is asked again
            // next time.
            TransactionScope scope;
            GlobaleDaten::VorEin->SetPapierformat(setup.ToText());
            if (!scope.Commit())
                Debug::SchreibeDebug("The page set-up could not be stored");
        }
    }
    setup.SetMaxResolution(600);
    const auto ergebnis = Printing::Print(
        setup, jobTitel, [] { Widerrufen::WiderrufenReset(); },
        [&](platform::PrintGraphics& g) {
            const std::int64_t f = DruckerFaktor(setup.HorizontalResolution(), setup.VerticalResolution());
            const std::int64_t groesse = DruckerGroesse();
            g.SetFontName(DruckerSchrift());
            g.SetTextSize(static_cast<double>(groesse * f));
            Auftrag job(Ziel::Drucker);
            job.DruckRandSkaliert = 5 * f;
            job.LinkerRandSkaliert = 50 * f;
            job.SpaltenAbstandSkaliert = 10 * f;
            dokument(job, g, f, groesse);
        });
    if (ergebnis == Printing::PrintResult::Failed)
        Debug::SchreibeDebug("The printer did not take the job \"" + jobTitel + "\"");
}

// The CUPS road: the CUPS settings, then each copy drawn anew onto page pictures, each page handed to
// the print command as a job of its own.
using CUPSDokument = std::function<void(Auftrag& job, platform::PagePicture& bild, const std::string& papier,
                                        std::int64_t f, std::int64_t schriftGroesse)>;
void CUPSWeg(const CUPSDokument& dokument) {
    DruckCUPS dialog;
    dialog.ShowModal();
    std::string papier;
    std::int64_t f = 0, aufloesung = 0, anzahl = 0, breite = 0, hoehe = 0, links = 0, rand = 0;
    if (!dialog.GetWerte(papier, f, aufloesung, anzahl, breite, hoehe, links, rand))
        return;
    Auftrag job(Ziel::CUPS);
    job.LinkerRandSkaliert = links;
    job.DruckRandSkaliert = rand;
    job.SpaltenAbstandSkaliert = 10 * f;
    CUPSAusgabe cups;
    job.cups = &cups;
    for (std::int64_t kopie = 1; kopie <= anzahl && !job.Abgebrochen; ++kopie) {
        auto bild = platform::PagePicture::Create(breite, hoehe, aufloesung);
        if (!bild) {
            Debug::SchreibeDebug("CUPS: no page picture of " + StringUtils::IntegerText(breite) + " x " +
                                 StringUtils::IntegerText(hoehe) + " pixels; the copy was not printed");
            continue;
        }
        const std::int64_t groesse = DruckerGroesse();
        auto& g = bild->Graphics();
        g.SetFontName(DruckerSchrift());
        g.SetTextSize(static_cast<double>(groesse * f));
        dokument(job, *bild, papier, f, groesse);
        cups.DruckeSeiteCUPS(papier, *bild);
        job.Yield();
    }
}

// The PDF road: the PDF settings, the document laid out into a writer, then the save dialog.
using PDFDokument = std::function<void(Auftrag& job, platform::PrintGraphics& g, vudu& pdf, const std::string& format,
                                       std::int64_t schriftGroesse)>;
void PDFWeg(const std::string& pdfTitel, const std::string& dateiName, const PDFDokument& dokument) {
    DruckPDF dialog;
    dialog.ShowModal();
    std::string format, ausrichtung, schrift;
    std::int64_t groesse = 0, links = 0, rand = 0;
    if (!dialog.GetWerte(format, ausrichtung, schrift, groesse, links, rand))
        return;
    vudu pdf(ausrichtung, "pt", format);
    pdf.SetEnconding(TextEncoding::WindowsLatin1);
    pdf.SetFont(schrift, "", groesse);
    SetzeInfoPDF(pdf, "", pdfTitel);
    Auftrag job(Ziel::PDF);
    job.LinkerRandSkaliert = links;
    job.DruckRandSkaliert = rand;
    job.SpaltenAbstandSkaliert = 10;
    pdf.AddPage();
    PdfMeasuringGraphics g(pdf, static_cast<int>(pdf.GetWidth()), static_cast<int>(pdf.GetHeight()));
    g.SetFontName(schrift);
    g.SetTextSize(static_cast<double>(groesse));
    dokument(job, g, pdf, format, groesse);
    const auto datei =
        platform::gui::FileDialog::SaveFile(DruckPDF::ResFensterTitel(), dateiName, {{ResPDFDatei(), {"*.pdf"}}});
    if (!datei)
        return;
    std::error_code fehler;
    pdf.Output(std::filesystem::absolute(*datei, fehler).string(), "F");
}

} // namespace

bool IsDruckenPDF(bool force) {
    return force || !GlobaleDaten::VorEin || GlobaleDaten::VorEin->GetDruckenPDF();
}

bool IsDruckenCUPS() {
    return GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetDruckenCUPS();
}

Ziel WaehleZiel(bool forcePDF) {
    if (IsDruckenPDF(forcePDF))
        return Ziel::PDF;
    if (IsDruckenCUPS())
        return Ziel::CUPS;
    return Ziel::Drucker;
}

bool Laeuft() {
    return LaeuftFlag();
}

std::int64_t DruckerFaktor(std::int64_t horizontal, std::int64_t vertical) {
    const std::int64_t aufloesung = std::min<std::int64_t>(std::max(horizontal, vertical), 600);
    return static_cast<std::int64_t>(std::trunc(static_cast<double>(aufloesung) / 72.0));
}

void DruckeListe(const std::vector<std::string>* prolog, const Liste& liste, const std::string& titel,
                 std::int64_t vonMonat, std::int64_t vonJahr, std::int64_t bisMonat, std::int64_t bisJahr,
                 bool titelZeilen, bool wasserzeichen) {
    if (IsDruckenPDF(false)) {
        DruckeListePDF(prolog, liste, titel, vonMonat, vonJahr, bisMonat, bisJahr, titelZeilen, false, wasserzeichen);
        return;
    }
    JobGuard guard;
    if (!guard.Erlaubt())
        return;
    const std::string dokumentTitel = GetFensterTitel(titel);
    if (IsDruckenCUPS()) {
        CUPSWeg([&](Auftrag& job, platform::PagePicture& bild, const std::string& papier, std::int64_t f,
                    std::int64_t groesse) {
            job.DruckeListeDokument(dokumentTitel, prolog, liste, f, papier, &bild, bild.Graphics(), nullptr, vonMonat,
                                    vonJahr, bisMonat, bisJahr, titelZeilen, false, wasserzeichen, groesse);
        });
        return;
    }
    DruckerWeg(dokumentTitel, [&](Auftrag& job, platform::PrintGraphics& g, std::int64_t f, std::int64_t groesse) {
        job.DruckeListeDokument(dokumentTitel, prolog, liste, f, "", nullptr, g, nullptr, vonMonat, vonJahr, bisMonat,
                                bisJahr, titelZeilen, false, wasserzeichen, groesse);
    });
}

void DruckeListePDF(const std::vector<std::string>* prolog, const Liste& liste, const std::string& titel,
                    std::int64_t vonMonat, std::int64_t vonJahr, std::int64_t bisMonat, std::int64_t bisJahr,
                    bool titelZeilen, bool forcePDF, bool wasserzeichen) {
    JobGuard guard;
    if (!guard.Erlaubt())
        return;
    const std::string dokumentTitel = GetFensterTitel(titel);
    PDFWeg(dokumentTitel, StringUtils::BereinigeDateiname(titel) + ".pdf",
           [&](Auftrag& job, platform::PrintGraphics& g, vudu& pdf, const std::string& format, std::int64_t groesse) {
               job.DruckeListeDokument(dokumentTitel, prolog, liste, 1, format, nullptr, g, &pdf, vonMonat, vonJahr,
                                       bisMonat, bisJahr, titelZeilen, forcePDF, wasserzeichen, groesse);
           });
}

void DruckeProtokoll(const std::string& titel, const std::string& text) {
    JobGuard guard;
    if (!guard.Erlaubt())
        return;
    switch (WaehleZiel(false)) {
    case Ziel::PDF:
        PDFWeg(titel, StringUtils::GetProgName() + ".pdf",
               [&](Auftrag& job, platform::PrintGraphics& g, vudu& pdf, const std::string& format, std::int64_t) {
                   job.DruckeProtokollDokument(titel, text, format, nullptr, g, &pdf, false);
               });
        break;
    case Ziel::CUPS:
        CUPSWeg([&](Auftrag& job, platform::PagePicture& bild, const std::string& papier, std::int64_t, std::int64_t) {
            job.DruckeProtokollDokument(titel, text, papier, &bild, bild.Graphics(), nullptr, false);
        });
        break;
    case Ziel::Drucker:
        DruckerWeg(titel, [&](Auftrag& job, platform::PrintGraphics& g, std::int64_t, std::int64_t) {
            job.DruckeProtokollDokument(titel, text, "", nullptr, g, nullptr, false);
        });
        break;
    }
}

// --- The shorter forms -------------------------------------------------------------------------------

void DruckeListe(const std::vector<std::string>* prolog, const platform::gui::ListBox& list, const std::string& titel,
                 std::int64_t vonMonat, std::int64_t vonJahr, std::int64_t bisMonat, std::int64_t bisJahr,
                 bool titelZeilen, bool wasserzeichen) {
    DruckeListe(prolog, ListBoxListe(list), titel, vonMonat, vonJahr, bisMonat, bisJahr, titelZeilen, wasserzeichen);
}

void DruckeListe(const platform::gui::ListBox& list, const std::string& titel, bool titelZeilen) {
    DruckeListe(nullptr, list, titel, 0, 0, 0, 0, titelZeilen, false);
}

void DruckeListe(const platform::gui::ListBox& list, const std::string& titel, std::int64_t vonMonat,
                 std::int64_t vonJahr, std::int64_t bisMonat, std::int64_t bisJahr, bool titelZeilen,
                 bool wasserzeichen) {
    DruckeListe(nullptr, list, titel, vonMonat, vonJahr, bisMonat, bisJahr, titelZeilen, wasserzeichen);
}

void DruckeListe(const platform::gui::ListBox& list, const std::string& titel, std::int64_t vonMonat,
                 std::int64_t vonJahr, std::int64_t bisMonat, std::int64_t bisJahr, bool titelZeilen) {
    DruckeListe(nullptr, list, titel, vonMonat, vonJahr, bisMonat, bisJahr, titelZeilen, false);
}

void DruckeListe(const platform::gui::ListBox& list, const std::string& titel, std::int64_t vonMonat,
                 std::int64_t bisMonat, bool titelZeilen) {
    DruckeListe(nullptr, list, titel, vonMonat, 0, bisMonat, 0, titelZeilen, false);
}

void DruckeListe(const std::vector<std::string>& prolog, const platform::gui::ListBox& list, const std::string& titel,
                 std::int64_t vonMonat, std::int64_t bisMonat, bool titelZeilen) {
    DruckeListe(&prolog, list, titel, vonMonat, 0, bisMonat, 0, titelZeilen, false);
}

void DruckeListe(const std::vector<std::string>& prolog, const platform::gui::ListBox& list, const std::string& titel,
                 std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr, bool titelZeilen,
                 bool wasserzeichen) {
    DruckeListe(&prolog, list, titel, vonMonat, jahr, bisMonat, jahr, titelZeilen, wasserzeichen);
}

void DruckeListePDF(const std::vector<std::string>* prolog, const platform::gui::ListBox& list,
                    const std::string& titel, std::int64_t vonMonat, std::int64_t vonJahr, std::int64_t bisMonat,
                    std::int64_t bisJahr, bool titelZeilen, bool forcePDF, bool wasserzeichen) {
    DruckeListePDF(prolog, ListBoxListe(list), titel, vonMonat, vonJahr, bisMonat, bisJahr, titelZeilen, forcePDF,
                   wasserzeichen);
}

void DruckeListePDF(const std::vector<std::string>* prolog, const platform::gui::ListBox& list,
                    const std::string& titel, std::int64_t vonMonat, std::int64_t vonJahr, std::int64_t bisMonat,
                    std::int64_t bisJahr, bool titelZeilen, bool forcePDF) {
    DruckeListePDF(prolog, list, titel, vonMonat, vonJahr, bisMonat, bisJahr, titelZeilen, forcePDF, false);
}

} // namespace Drucken
