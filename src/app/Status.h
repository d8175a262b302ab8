#pragma once
// The status window: the program's main window, a narrow bar with the menu bar, a row of up to ten
// picture buttons for the most used commands, and the current client and accounting period. It also
// receives on a local socket the answers of the sibling bookkeeping program Kelo to a journal hand-over.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/LocalSocket.h"
#include "platform/LocalizedText.h"
#include "platform/Picture.h"
#include "platform/gui/Timer.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class BevelButton;
class Label;
} // namespace platform::gui

// The layout of the button row, apart from the window: which button an entry of the button-name list
// names, and where the shown buttons and the labels go.
namespace StatusZeile {

enum class Knopf {
    Keiner,
    Wechsel,
    ZeitraumZurueck,
    ZeitraumVor,
    ObjektStruktur,
    KostenPositionen,
    ZaehlerStaende,
    Vorauszahlungen,
    Buchen,
    Abrechnungen,
    Hilfe
};

// The button an entry names, by its fixed German or English name; Keiner for any other entry.
Knopf Erkenne(const std::string& eintrag);

struct Platz {
    std::string eintrag;
    Knopf knopf;
    bool sichtbar;
    int left; // meaningful when shown
};
struct Zeile {
    std::vector<Platz> knoepfe; // recognised entries in list order
    int textLeft;               // captions
    int wertLeft;               // values
};

// Lays the row out from the ";"-separated name list: shown buttons packed at a pitch of 41 from 5;
// the booking button only in bookkeeping mode.
Zeile LegeAus(const std::string& namenListe, const std::function<bool(const std::string& eintrag)>& aktiv,
              bool buchhaltung);

// The period value: the year, or "year/following year" with a shifted financial year.
std::string ZeitraumText(std::int64_t buchungsJahr, std::int64_t wechselMonat);

// The help tag of a button after its opening: the first "..." removed.
std::string OhnePunkte(const std::string& text);

// The receiver's path: the entry "Kelo" of the temporary folder.
std::filesystem::path EmpfaengerPfad();

// The standard name (freedesktop icon naming) of the desktop icon a button shows when the picture
// folder has no picture for it.
std::string IconName(Knopf knopf);
// The picture of a button when neither the picture folder nor the icon theme has one: a framed tile
// with a mark of its own, so that the buttons stay apart from each other.
platform::Picture ErsatzBild(Knopf knopf);

} // namespace StatusZeile

class Status : public platform::gui::Window {
public:
    // The single instance; created (form built) on first use.
    static Status& Instance();
    static bool Exists();
    // Destroys the instance (tests and the end of the program).
    static void Release();

    Status();
    ~Status() override;

    void Event_Open() override;
    void Event_Close() override;
    void Event_Moved() override {}
    bool Event_MouseDown(int x, int y, bool contextClick) override;

    void Update();
    void Speichere();
    void SetzePosition();
    void SetzeBild(const std::string& name, platform::gui::BevelButton& button, std::int64_t& x, bool show);
    void KorrigiereLinux();

    void Empfaenger_DataAvailable(const std::string& text);
    void Empfaenger_Error(int code);

    platform::gui::BevelButton& KnopfVon(StatusZeile::Knopf knopf) const;
    platform::gui::Label& MandantAus() const { return *mandantAus_; }
    platform::gui::Label& ZeitraumAus() const { return *zeitraumAus_; }
    platform::LocalSocketListener& Empfaenger() { return empfaenger_; }
    platform::gui::Timer& LinuxTimer() { return linuxTimer_; }
    std::int64_t LinuxKorrZaehler = 0;

    static constexpr platform::LocalizedText::Constant HlpWechselMandant{"Status.HlpWechselMandant",
                                                                         "Change client / period\r"};
    static constexpr platform::LocalizedText::Constant HlpBuchen{"Status.HlpBuchen", "Enter"};
    static constexpr platform::LocalizedText::Constant HlpZeitraumZurueck{"Status.HlpZeitraumZurueck", "Period back"};
    static constexpr platform::LocalizedText::Constant HlpZeitraumVor{"Status.HlpZeitraumVor", "Period forward"};
    static constexpr platform::LocalizedText::Constant HlpObjektStruktur{"Status.HlpObjektStruktur",
                                                                         "Structure of all objects"};
    static constexpr platform::LocalizedText::Constant HlpKostenpositionen{"Status.HlpKostenpositionen",
                                                                           "Cost positions"};
    static constexpr platform::LocalizedText::Constant HlpZaehlerStaende{"Status.HlpZaehlerStaende", "Counter values"};
    static constexpr platform::LocalizedText::Constant HlpVorauszahlungen{"Status.HlpVorauszahlungen", "Prepayments"};
    static constexpr platform::LocalizedText::Constant Hlpabrechnungen{"Status.Hlpabrechnungen", "Invoices"};
    static constexpr platform::LocalizedText::Constant HlpHilfe{"Status.HlpHilfe", "Help"};
    static constexpr platform::LocalizedText::Constant HlpAktuellerMandant{"Status.HlpAktuellerMandant",
                                                                           "Current client"};
    static constexpr platform::LocalizedText::Constant HlpAktuellerZeitraum{"Status.HlpAktuellerZeitraum",
                                                                            "Actual period"};

private:
    void Layout();
    void CreateControls();
    platform::gui::BevelButton& Bild(const char* name, int left, int tab, const std::string& hilfe, const char* bild,
                                     StatusZeile::Knopf knopf);
    void KnopfAktion(StatusZeile::Knopf knopf);
    bool KnopfMouseDown(bool contextClick);

    std::vector<std::pair<StatusZeile::Knopf, platform::gui::BevelButton*>> knoepfe_;
    platform::gui::Label* mandantText_ = nullptr;
    platform::gui::Label* zeitraumText_ = nullptr;
    platform::gui::Label* mandantAus_ = nullptr;
    platform::gui::Label* zeitraumAus_ = nullptr;
    platform::LocalSocketListener empfaenger_;
    platform::gui::Timer linuxTimer_;
};
