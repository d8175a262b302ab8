// Lays out a list of 100,000 rows by 8 columns (some 1,300 A4 pages in Courier 9) into a PDF document as the list
// print does, writes the file, and reports the pages per second and the peak memory of the process.
// The target is below 10 s and 100 MB.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "platform/TextMeasure.h"
#include "print/Drucken.h"
#include "print/PdfMeasuringGraphics.h"
#include "print/vudu.h"

namespace {

constexpr int kZeilen = 100000;

// The rows are made as printing asks for them, so the figures are those of the print job and not of
// holding the list: on screen the list box holds it.
class Journal : public Drucken::Liste {
public:
    int ColumnCount() const override { return 8; }
    int RowCount() const override { return kZeilen; }
    std::string Heading(int column) const override {
        static const char* const titel[] = {"Nr.", "Datum", "Beleg", "Soll", "Haben", "Text", "Betrag", "Steuer"};
        return titel[column];
    }
    int ColumnWidth(int column) const override {
        static const int breiten[] = {50, 70, 60, 45, 45, 180, 80, 50};
        return breiten[column];
    }
    std::string Cell(int i, int column) const override {
        const int cents = (i * 7919) % 10000000;
        switch (column) {
        case 0:
            return std::to_string(100000 + i);
        case 1:
            return "0" + std::to_string(1 + i % 9) + ".03.2024";
        case 2:
            return "RE" + std::to_string(i % 5000);
        case 3:
            return std::to_string(1000 + i % 800);
        case 4:
            return std::to_string(8000 + i % 400);
        case 5:
            return "Miete Wohnung " + std::to_string(i % 40) +
                   " Stra\xC3\x9F"
                   "e Nebenkosten";
        case 6:
            return std::to_string(cents / 100) + "," + std::to_string(cents % 100 / 10) + std::to_string(cents % 10);
        case 7:
            return i % 3 ? "19 %" : "";
        default:
            return {};
        }
    }
    bool CellBold(int row, int column) const override { return column == 0 && row % 50 == 0; }
    platform::gui::Alignment CellAlignment(int, int column) const override {
        return column == 6 ? platform::gui::Alignment::Right : platform::gui::Alignment::Default;
    }
    int CellAlignmentOffset(int, int) const override { return 0; }
};

double PeakMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void DruckeListePDF100000(benchmark::State& state) {
    const double start = PeakMB();
    const Journal liste;
    const auto datei = std::filesystem::temp_directory_path() / "linvexa-bench-liste.pdf";
    std::int64_t seiten = 0;
    for (auto _ : state) {
        vudu pdf("p", "pt", "a4");
        pdf.SetEnconding(TextEncoding::WindowsLatin1);
        pdf.SetFont("Courier", "", 9);
        Drucken::SetzeInfoPDF(pdf, "", "Journal");
        Drucken::Auftrag job(Drucken::Ziel::PDF);
        job.LinkerRandSkaliert = 50;
        job.DruckRandSkaliert = 20;
        job.SpaltenAbstandSkaliert = 10;
        job.stop = [] { return false; };
        job.yield = [] {};
        pdf.AddPage();
        PdfMeasuringGraphics g(pdf, static_cast<int>(pdf.GetWidth()), static_cast<int>(pdf.GetHeight()));
        g.SetFontName("Courier");
        g.SetTextSize(9);
        job.DruckeListeDokument("Journal", nullptr, liste, 1, "a4", nullptr, g, &pdf, 1, 2024, 12, 2024, false, true,
                                false, 9);
        seiten = pdf.PageNo();
        pdf.Output(datei.string(), "F");
    }
    state.counters["pages"] = static_cast<double>(seiten);
    state.counters["pages/s"] = benchmark::Counter(
        static_cast<double>(seiten) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(datei)) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = PeakMB();
    state.counters["print_MB"] = PeakMB() - start;
    std::filesystem::remove(datei);
}

BENCHMARK(DruckeListePDF100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
