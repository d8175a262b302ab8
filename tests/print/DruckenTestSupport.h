#pragma once
// Running list and protocol documents on the recording surface: every character is 0.5 x the text
// size wide (0.6 bold), a line 1.2 x the size high, and the screen font measures like the print font,
// so a column keeps its screen width at f = 1.

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/RecordingGraphics.h"
#include "platform/TextMeasure.h"
#include "print/Drucken.h"
#include "print/vudu.h"

namespace drucktest {

// The interface font at 10 points on a 72 dpi screen: a screen size of 0 measures as 10 units.
struct InterfaceFontGuard {
    InterfaceFontGuard() { platform::SetInterfaceFont({"Sans", 10, 72}); }
    ~InterfaceFontGuard() { platform::SetInterfaceFont({}); }
};

struct Lauf {
    int breite = 600, hoehe = 400;
    std::int64_t links = 50, rand = 5, f = 1, groesse = 10;
    const std::vector<std::string>* prolog = nullptr;
    bool titelZeilen = false, wasserzeichen = false;
    int erste = 1, letzte = INT_MAX;
    Drucken::Ziel ziel = Drucken::Ziel::Drucker;
    std::string titel = "Liste";
    std::int64_t vonMonat = 0, vonJahr = 0, bisMonat = 0, bisJahr = 0;
};

inline std::unique_ptr<platform::RecordingGraphics> Surface(const Lauf& l) {
    auto g = std::make_unique<platform::RecordingGraphics>(l.breite, l.hoehe);
    g->SetFontName("Courier");
    g->SetTextSize(static_cast<double>(l.groesse * l.f));
    g->SetPageRange(l.erste, l.letzte);
    return g;
}

inline Drucken::Auftrag Job(const Lauf& l) {
    Drucken::Auftrag job(l.ziel);
    job.LinkerRandSkaliert = l.links;
    job.DruckRandSkaliert = l.rand;
    job.SpaltenAbstandSkaliert = 10 * l.f;
    job.stop = [] { return false; };
    job.yield = [] {};
    return job;
}

inline std::unique_ptr<platform::RecordingGraphics> DruckeListe(const Drucken::Liste& liste, const Lauf& l,
                                                                vudu* pdf = nullptr) {
    auto g = Surface(l);
    auto job = Job(l);
    job.DruckeListeDokument(l.titel, l.prolog, liste, l.f, "", nullptr, *g, pdf, l.vonMonat, l.vonJahr, l.bisMonat,
                            l.bisJahr, l.titelZeilen, false, l.wasserzeichen, l.groesse);
    return g;
}

// What a page shows of the cells: texts that begin with the prefix.
inline std::vector<platform::RecordingGraphics::Drawn> Mit(const platform::RecordingGraphics& g, int seite,
                                                           const std::string& prefix) {
    std::vector<platform::RecordingGraphics::Drawn> result;
    for (const auto& d : g.DrawnOn(seite))
        if (d.text.rfind(prefix, 0) == 0)
            result.push_back(d);
    return result;
}

inline const platform::RecordingGraphics::Drawn* Gezeichnet(const platform::RecordingGraphics& g, int seite,
                                                            const std::string& text) {
    for (const auto& d : g.AllDrawn())
        if (d.page == seite && d.text == text)
            return &d;
    return nullptr;
}

// A PDF document that records the texts written into it and the pages started.
class RecordingPdf : public vudu {
public:
    RecordingPdf() : vudu("p", "pt", "a4") {}
    struct Geschrieben {
        std::string text;
        double x, y;
        std::int64_t seite;
    };
    void Text(double x, double y, const std::string& text) override {
        texte.push_back({text, x, y, PageNo()});
        vudu::Text(x, y, text);
    }
    std::vector<Geschrieben> texte;
};

} // namespace drucktest
