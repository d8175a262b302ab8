#pragma once
// Printing through the desktop: the printer set-up (paper, orientation, printer and its settings), which
// is stored as a text and given back, the page set-up dialog, and print jobs through the print dialog.
//
// A print job lays its document out once on a recording surface measured with the printer's own fonts,
// so that the dialog's page count and page ranges hold; the printer then asks for the pages it wants and
// each is drawn from the recording. The surface a document sees has the set-up's resolution (held at its
// highest allowed resolution), its origin at the top-left corner of the printable area.

#include <functional>
#include <memory>
#include <string>

#include "platform/PrintGraphics.h"

namespace platform::gui::Printing {

class PageSetup {
public:
    // The desktop's defaults: its default paper, portrait, no printer chosen.
    PageSetup();
    ~PageSetup();
    PageSetup(const PageSetup& other);
    PageSetup& operator=(const PageSetup& other);

    // The set-up as a text to store, and read back. A text that holds no set-up answers false and leaves
    // the set-up as it was.
    std::string ToText() const;
    bool FromText(const std::string& text);

    // The highest resolution printing may use, in dots per inch (0: no limit).
    void SetMaxResolution(int dpi);
    // The resolution printing uses, each held at the highest allowed one.
    int HorizontalResolution() const;
    int VerticalResolution() const;
    // The paper's left and top edge relative to the printable area, in points: negative numbers, the
    // printer's margins.
    double PageLeft() const;
    double PageTop() const;
    // The paper's size in points as oriented.
    double PaperWidth() const;
    double PaperHeight() const;
    bool Landscape() const;

    struct Impl;
    Impl& Internal() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// The desktop's page set-up dialog, over the front window. True on OK, with the set-up changed.
bool ShowPageSetupDialog(PageSetup& setup, const std::string& title = "Page Setup");

enum class PrintResult { Printed, Cancelled, Failed };

// The print dialog for the set-up. dialogClosed runs as soon as the dialog has closed, confirmed or not.
// When confirmed, the set-up takes the dialog's choices and document lays out every page on the surface
// it is handed (NextPage between pages); document is not called after Cancel.
PrintResult Print(PageSetup& setup, const std::string& jobName, const std::function<void()>& dialogClosed,
                  const std::function<void(PrintGraphics& graphics)>& document);

} // namespace platform::gui::Printing
