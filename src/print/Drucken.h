#pragma once
// Printing of lists and protocol texts, page by page, to one of three targets: a PDF file (preference
// DruckenPDF, or forced by the caller), page pictures handed to CUPS through the client's command
// templates (DruckenCUPS), or the printer chosen in the desktop's print dialog. The target is chosen in
// that order when a job starts and holds for the whole job.
//
// A list prints exactly as it stands on screen: its columns in their order, each as wide as on screen
// scaled to the print font, their headings, the cells' texts, bold flags and alignments. Every page
// carries the document title (page 1), the column header, a footer with date, client, period and page
// number, and on request a watermark; page 1 may carry prolog lines ("Label: value").
//
// Coordinates are text baselines in the surface's own units (printer dots, picture pixels, PDF points);
// the design values are for 72 units per inch and the factor f scales them to the target.
//
// One job runs at a time: its state lives in an Auftrag, and an entry point called while a job runs
// does nothing. Jobs report nothing to the user: a cancelled dialog ends them silently and problems of
// the CUPS commands go to the debug log. A job stops after the current page while the user holds the
// menu-shortcut key with ".", and outputs the pages made so far.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/LocalizedText.h"
#include "platform/gui/Types.h"

namespace platform {
class PagePicture;
class PrintGraphics;
} // namespace platform
namespace platform::gui {
class ListBox;
}
class vudu;

namespace Drucken {

inline constexpr platform::LocalizedText::Constant ResSeiteDP{"Drucken.ResSeiteDP", "Page: "};
inline constexpr platform::LocalizedText::Constant ResWasserzeichen{"Drucken.ResWasserzeichen",
                                                                    "Ordered    Without cancelled entries    "};
// The file type the save dialog offers for PDF files.
inline constexpr platform::LocalizedText::Constant ResPDFDatei{"Drucken.ResPDFDatei", "PDF file"};
// The page file handed to CUPS.
inline constexpr platform::LocalizedText::Constant LinuxdruckDatei{"Drucken.LinuxdruckDatei", "LinVexaDruck.jpg"};

// The CUPS commands may not hold the program longer than this.
inline constexpr std::chrono::seconds kCUPSZeitlimit{120};

// --- What is printed of a list ---------------------------------------------------------------------

// A list as printing reads it. Cells at the column count and one after are the hidden cells of title
// rows: the first and last column (from 0) over which the row's text runs.
class Liste {
public:
    virtual ~Liste() = default;
    virtual int ColumnCount() const = 0;
    virtual int RowCount() const = 0;
    virtual std::string Heading(int column) const = 0;
    // Width on screen in pixels.
    virtual int ColumnWidth(int column) const = 0;
    virtual std::string Cell(int row, int column) const = 0;
    virtual bool CellBold(int row, int column) const = 0;
    virtual platform::gui::Alignment CellAlignment(int row, int column) const = 0;
    virtual int CellAlignmentOffset(int row, int column) const = 0;
};

// A list box of a window as it stands.
class ListBoxListe : public Liste {
public:
    explicit ListBoxListe(const platform::gui::ListBox& list) : list_(list) {}
    int ColumnCount() const override;
    int RowCount() const override;
    std::string Heading(int column) const override;
    int ColumnWidth(int column) const override;
    std::string Cell(int row, int column) const override;
    bool CellBold(int row, int column) const override;
    platform::gui::Alignment CellAlignment(int row, int column) const override;
    int CellAlignmentOffset(int row, int column) const override;

private:
    const platform::gui::ListBox& list_;
};

// A list held in memory.
class Tabelle : public Liste {
public:
    struct Zelle {
        std::string text;
        bool fett = false;
        platform::gui::Alignment ausrichtung = platform::gui::Alignment::Default;
        int versatz = 0;
    };
    // Headings and on-screen widths of the columns.
    Tabelle(std::vector<std::string> headings, std::vector<int> widths);
    // Appends a row of plain cells (hidden cells may follow the shown ones); returns its index.
    int AddRow(const std::vector<std::string>& cells);
    Zelle& At(int row, int column);

    int ColumnCount() const override { return static_cast<int>(headings_.size()); }
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    std::string Heading(int column) const override;
    int ColumnWidth(int column) const override;
    std::string Cell(int row, int column) const override;
    bool CellBold(int row, int column) const override;
    platform::gui::Alignment CellAlignment(int row, int column) const override;
    int CellAlignmentOffset(int row, int column) const override;

private:
    const Zelle* Find(int row, int column) const;
    std::vector<std::string> headings_;
    std::vector<int> widths_;
    std::vector<std::vector<Zelle>> rows_;
};

// --- Targets and entry points ----------------------------------------------------------------------

enum class Ziel { PDF, CUPS, Drucker };

// Preference DruckenPDF, or the caller's force.
bool IsDruckenPDF(bool force);
// Preference DruckenCUPS.
bool IsDruckenCUPS();
// The target a job takes: PDF first, then CUPS, else the printer.
Ziel WaehleZiel(bool forcePDF);
// True while a print job runs.
bool Laeuft();

// The print command of a list window. The prolog may be absent (nullptr); an empty title prints the
// front window's title. Months and years of 0 or less are not given.
void DruckeListe(const std::vector<std::string>* prolog, const platform::gui::ListBox& list, const std::string& titel,
                 std::int64_t vonMonat, std::int64_t vonJahr, std::int64_t bisMonat, std::int64_t bisJahr,
                 bool titelZeilen, bool wasserzeichen);
void DruckeListe(const platform::gui::ListBox& list, const std::string& titel, bool titelZeilen);
void DruckeListe(const platform::gui::ListBox& list, const std::string& titel, std::int64_t vonMonat,
                 std::int64_t vonJahr, std::int64_t bisMonat, std::int64_t bisJahr, bool titelZeilen,
                 bool wasserzeichen);
void DruckeListe(const platform::gui::ListBox& list, const std::string& titel, std::int64_t vonMonat,
                 std::int64_t vonJahr, std::int64_t bisMonat, std::int64_t bisJahr, bool titelZeilen);
void DruckeListe(const platform::gui::ListBox& list, const std::string& titel, std::int64_t vonMonat,
                 std::int64_t bisMonat, bool titelZeilen);
void DruckeListe(const std::vector<std::string>& prolog, const platform::gui::ListBox& list, const std::string& titel,
                 std::int64_t vonMonat, std::int64_t bisMonat, bool titelZeilen);
void DruckeListe(const std::vector<std::string>& prolog, const platform::gui::ListBox& list, const std::string& titel,
                 std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr, bool titelZeilen, bool wasserzeichen);
// Any list, by the same road.
void DruckeListe(const std::vector<std::string>* prolog, const Liste& list, const std::string& titel,
                 std::int64_t vonMonat, std::int64_t vonJahr, std::int64_t bisMonat, std::int64_t bisJahr,
                 bool titelZeilen, bool wasserzeichen);

// The list as a PDF file through the PDF settings and the save dialog. With force every page counts
// as printable whatever the preferences say (the list export).
void DruckeListePDF(const std::vector<std::string>* prolog, const platform::gui::ListBox& list,
                    const std::string& titel, std::int64_t vonMonat, std::int64_t vonJahr, std::int64_t bisMonat,
                    std::int64_t bisJahr, bool titelZeilen, bool forcePDF, bool wasserzeichen);
void DruckeListePDF(const std::vector<std::string>* prolog, const platform::gui::ListBox& list,
                    const std::string& titel, std::int64_t vonMonat, std::int64_t vonJahr, std::int64_t bisMonat,
                    std::int64_t bisJahr, bool titelZeilen, bool forcePDF);
void DruckeListePDF(const std::vector<std::string>* prolog, const Liste& list, const std::string& titel,
                    std::int64_t vonMonat, std::int64_t vonJahr, std::int64_t bisMonat, std::int64_t bisJahr,
                    bool titelZeilen, bool forcePDF, bool wasserzeichen);

// A plain text (lines separated by line feeds, carriage returns or both) as wrapped, paged lines.
void DruckeProtokoll(const std::string& titel, const std::string& text);

// --- Page furniture and helpers --------------------------------------------------------------------

// The given title, or the front window's title when it is empty.
std::string GetFensterTitel(const std::string& titel);
// Author (the client), creator (the program), keywords and title of a PDF document.
void SetzeInfoPDF(vudu& pdf, const std::string& keywords, const std::string& titel);
// The footer's period: "01 - 12.2019", "03.2018 - 05.2019", "2018 - 2019"; empty when nothing is given.
std::string ZeitraumText(std::int64_t vonMonat, std::int64_t vonJahr, std::int64_t bisMonat, std::int64_t bisJahr);
// Column positions: comma-separated numbers, field k the left edge of column k (from 1). A field
// number 0 or past the end reads as 0.
std::int64_t GetSpaltenPos(const std::string& positionen, std::int64_t spalte);
std::int64_t GetSpaltenBreite(const std::string& positionen, std::int64_t spalte);
// The text without its last word: up to the last blank, which is dropped; empty without a blank.
std::string WortStreichen(const std::string& text);
// The printer's factor from its resolution, held at 600 dots per inch: 600 gives 8, 360 gives 5.
std::int64_t DruckerFaktor(std::int64_t horizontal, std::int64_t vertical);

// --- CUPS page output ------------------------------------------------------------------------------

// The page files of one job, in a folder of the job's own that only this user can read, removed with
// what is left in it when the job ends.
class CUPSAusgabe {
public:
    CUPSAusgabe() = default;
    ~CUPSAusgabe();
    CUPSAusgabe(const CUPSAusgabe&) = delete;
    CUPSAusgabe& operator=(const CUPSAusgabe&) = delete;

    // Writes the page as the page file, erases the picture, then runs the print command (paper name for
    // "^1", the page file for "^2") and the delete command (the page file for "^1"), one after the
    // other. A page that cannot be written runs no command and keeps its picture.
    void DruckeSeiteCUPS(const std::string& papier, platform::PagePicture& bild);
    // The job's folder; empty before the first page.
    const std::filesystem::path& Ordner() const { return ordner_; }

private:
    std::filesystem::path ordner_;
};

// --- One job -----------------------------------------------------------------------------------------

// The state of one print job and the layout of its pages. The entry points make one; callers that lay
// out documents of their own (layout test prints, statements) use its page furniture.
class Auftrag {
public:
    explicit Auftrag(Ziel ziel);

    Ziel ZielArt() const { return ziel_; }

    // Index of the next row to lay out.
    std::int64_t AktZeile = 0;
    // Top margin, distance of the footer from the bottom edge and of the page number from the right edge.
    std::int64_t DruckRandSkaliert = 0;
    std::int64_t LinkerRandSkaliert = 0;
    std::int64_t SpaltenAbstandSkaliert = 0;

    // Where pages go on the CUPS target, and what is done between pages (see Yield) and asked after
    // each page (the stop chord). Tests replace the last two.
    CUPSAusgabe* cups = nullptr;
    std::function<void()> yield;
    std::function<bool()> stop;
    // Set once the user stopped the job; no further copy is made.
    bool Abgebrochen = false;

    // Lists.
    void DruckeListeDokument(const std::string& titel, const std::vector<std::string>* prolog, const Liste& liste,
                             std::int64_t f, const std::string& papier, platform::PagePicture* bild,
                             platform::PrintGraphics& g, vudu* pdf, std::int64_t vonMonat, std::int64_t vonJahr,
                             std::int64_t bisMonat, std::int64_t bisJahr, bool titelZeilen, bool forcePDF,
                             bool wasserzeichen, std::int64_t schriftGroesse);
    bool DruckeListeSeite(const Liste& liste, std::int64_t seite, std::int64_t n, platform::PrintGraphics& g, vudu* pdf,
                          bool titelZeilen, bool forcePDF, std::int64_t f, std::int64_t schriftGroesse);
    void DruckeListeZeile(const Liste& liste, std::int64_t seite, const std::vector<std::int64_t>& positionen,
                          std::int64_t y, platform::PrintGraphics& g, vudu* pdf, bool titelZeilen);
    void DruckeNormalZelle(const Liste& liste, const std::vector<std::int64_t>& positionen, std::int64_t y,
                           platform::PrintGraphics& g, vudu* pdf, int spalte, const std::string& text, bool fett);
    std::string CalcSpaltenPos(platform::PrintGraphics& g, const Liste& liste, std::int64_t f,
                               std::int64_t schriftGroesse);
    double GetSchriftFaktor(platform::PrintGraphics& g, std::int64_t schriftGroesse);
    std::int64_t DruckeProlog(const std::vector<std::string>* prolog, platform::PrintGraphics& g, vudu* pdf,
                              bool forcePDF);
    void DruckePrologZeile(const std::string& zeile, std::int64_t y, platform::PrintGraphics& g, vudu* pdf);
    bool IsDrucken(const platform::PrintGraphics& g, std::int64_t seite, bool forcePDF) const;

    // Page furniture.
    void DruckeRahmen(std::int64_t seite, const std::string& titel, std::int64_t vonMonat, std::int64_t vonJahr,
                      std::int64_t bisMonat, std::int64_t bisJahr, platform::PrintGraphics& g, vudu* pdf,
                      std::int64_t linkerRand, std::int64_t druckRand);
    void DruckeTitel(std::int64_t seite, const std::string& titel, platform::PrintGraphics& g, vudu* pdf,
                     std::int64_t druckRand);
    void DruckeFussZeile(std::int64_t seite, std::int64_t vonMonat, std::int64_t vonJahr, std::int64_t bisMonat,
                         std::int64_t bisJahr, platform::PrintGraphics& g, vudu* pdf, std::int64_t linkerRand,
                         std::int64_t druckRand);
    void DruckeUeberschrift(platform::PrintGraphics& g, vudu* pdf, std::int64_t seite, std::int64_t n,
                            const Liste& liste, const std::vector<std::int64_t>& positionen);
    std::int64_t CalcTitelZeilPos(platform::PrintGraphics& g, std::int64_t seite, std::int64_t n);
    void DruckeWasserzeichen(platform::PrintGraphics& g, vudu* pdf);

    // Protocols.
    void DruckeProtokollDokument(const std::string& titel, const std::string& text, const std::string& papier,
                                 platform::PagePicture* bild, platform::PrintGraphics& g, vudu* pdf, bool forcePDF);
    bool DruckeProtokollSeite(const std::vector<std::string>& zeichen, std::int64_t seite, std::int64_t& position,
                              platform::PrintGraphics& g, vudu* pdf, bool druckbar);
    void DruckeProtokollZeile(const std::vector<std::string>& zeichen, std::int64_t y, std::int64_t& position,
                              platform::PrintGraphics& g, vudu* pdf, bool druckbar);

    // Starts the next page of the target: a PDF page, the next CUPS page (the finished one is sent), or
    // the printer's next page.
    void NeueSeite(const std::string& papier, platform::PagePicture* bild, platform::PrintGraphics& g, vudu* pdf);
    // Lets the desktop's events in, at most every 50 ms.
    void Yield();
    bool Abbruch();

private:
    Ziel ziel_;
    std::chrono::steady_clock::time_point letzterYield_;
};

// A list's column positions read into numbers: field k (from 1) at index k.
std::vector<std::int64_t> SpaltenPositionen(const std::string& positionen);

} // namespace Drucken
