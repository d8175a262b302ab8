// Writes a 200-page list of ruled cells and text, compressed, as list printing does, and reports the
// pages written per second and the peak memory of the process.

#include "print/vudu.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <sys/resource.h>

namespace {

constexpr int kPages = 200;

std::string Amount(int row) {
    const int cents = (row * 7919) % 1000000;
    return std::to_string(cents / 100) + "," + std::to_string(cents % 100 / 10) + std::to_string(cents % 10) +
           " \xE2\x82\xAC";
}

void WriteDocument(const std::filesystem::path& path) {
    vudu doc("p", "pt", "a4", 0, 0);
    doc.SetEnconding(TextEncoding::WindowsLatin1);
    doc.SetFont("helvetica", "", 9);
    doc.SetTitle("Journal");
    doc.SetAuthor("Hausverwaltung M\xC3\xBCller");
    doc.SetCreator("Lin-Vexa");
    int row = 0;
    for (int page = 1; page <= kPages; ++page) {
        doc.AddPage();
        doc.SetFont("helvetica", "B", 10);
        doc.Cell(0, 16, "Journal 2024 \xE2\x80\x93 Seite " + std::to_string(page) + " von {nb}", "B", 1, "C");
        doc.SetFont("helvetica", "", 9);
        doc.SetFillColor(230, 230, 230);
        for (int line = 0; line < 52; ++line, ++row) {
            const std::int64_t fill = line % 2;
            doc.Cell(60, 14, std::to_string(10000 + row), 1, 0, "R", fill);
            doc.Cell(80, 14, "01.0" + std::to_string(1 + row % 9) + ".2024", 1, 0, "C", fill);
            doc.Cell(260, 14,
                     "Miete Wohnung " + std::to_string(row % 40) +
                         " Stra\xC3\x9F"
                         "e (Nebenkosten)",
                     "LTB", 0, "L", fill);
            doc.Cell(0, 14, Amount(row), 1, 1, "R", fill);
        }
    }
    doc.Output(path.string(), "F");
}

void PdfWriter200Pages(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "linvexa-bench-journal.pdf";
    for (auto _ : state) {
        WriteDocument(path);
    }
    state.counters["pages/s"] = benchmark::Counter(
        static_cast<double>(kPages) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["file_KB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    std::filesystem::remove(path);
}

BENCHMARK(PdfWriter200Pages)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
