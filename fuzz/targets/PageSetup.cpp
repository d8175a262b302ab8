// The printer set-up stored as text in the settings, which another workstation or version may have written.

#include <gtkmm/main.h>

#include "platform/gui/Printing.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(PageSetup) {
    // The set-up is toolkit objects, which need the toolkit's types but no display.
    static const bool bereit = [] {
        Gtk::Main::init_gtkmm_internals();
        return true;
    }();
    (void)bereit;
    platform::gui::Printing::PageSetup setup;
    const std::string vorher = setup.ToText();
    if (!setup.FromText(std::string(input))) {
        FUZZ_CHECK(setup.ToText() == vorher, "a refused set-up changed the set-up");
        return;
    }
    setup.SetMaxResolution(600);
    setup.HorizontalResolution();
    setup.VerticalResolution();
    setup.PageLeft();
    setup.PageTop();
    setup.PaperWidth();
    setup.PaperHeight();
    // What was taken is stored again and must read back.
    platform::gui::Printing::PageSetup wieder;
    FUZZ_CHECK(wieder.FromText(setup.ToText()), "the stored set-up does not read back");
}
