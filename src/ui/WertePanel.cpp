#include "ui/WertePanel.h"

#include <map>

#include "platform/gui/TabPanel.h"
#include "ui/DokuControl.h"

namespace {

namespace gui = platform::gui;

// A kind of panel whose subsystem is not part of this build: an empty place on its tab.
class LeeresPanel : public WertePanel {
public:
    LeeresPanel(gui::Container& host, const std::string& name, gui::Rect bounds, unsigned locks)
        : flaeche_(host.Add<gui::PagePanel>(name, bounds, locks)) {
        flaeche_.AddPage();
    }
    void ErstelleListe(const std::string&, std::int64_t) override {}
    bool SchreibeListe() override { return true; }
    bool GetOK() const override { return true; }
    gui::Control& Steuerelement() override { return flaeche_; }

private:
    gui::PagePanel& flaeche_;
};

class DokuPanel : public WertePanel {
public:
    DokuPanel(gui::Container& host, const std::string& name, gui::Rect bounds, unsigned locks)
        : doku_(host, name, bounds.left, bounds.top, bounds.width, bounds.height, locks) {}
    void ErstelleListe(const std::string& id, std::int64_t) override { doku_.ErstelleListe(id); }
    bool SchreibeListe() override { return doku_.SchreibeListe(); }
    bool GetOK() const override { return true; }
    gui::Control& Steuerelement() override { return *doku_.Panel; }
    void Schliesse() override { doku_.Close(); }

private:
    DokuControl doku_;
};

std::map<WertePanels::Art, WertePanels::Fabrik>& Fabriken() {
    static std::map<WertePanels::Art, WertePanels::Fabrik> fabriken;
    return fabriken;
}

} // namespace

namespace WertePanels {

void Installiere(Art art, Fabrik fabrik) {
    Fabriken()[art] = std::move(fabrik);
}

void Zuruecksetzen() {
    Fabriken().clear();
}

std::unique_ptr<WertePanel> Erstelle(Art art, gui::Container& host, const std::string& name, gui::Rect bounds,
                                     unsigned locks) {
    auto it = Fabriken().find(art);
    if (it != Fabriken().end() && it->second)
        return it->second(host, name, bounds, locks);
    if (art == Art::Dokumente)
        return std::make_unique<DokuPanel>(host, name, bounds, locks);
    return std::make_unique<LeeresPanel>(host, name, bounds, locks);
}

} // namespace WertePanels
