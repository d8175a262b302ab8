#pragma once
// The form tables of the booking window: one row per control, with its kind, parent and page, place and
// size in window coordinates of the design (1030 by 750 pixels, both optional areas shown), anchors, tab
// index, texts, help tag, picture, limits, state at creation and the handlers its events go to. Used by
// the window alone.

#include <optional>
#include <string>
#include <variant>

#include "ledger/Buchen.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"

struct Buchen::Steuerelement {
    using H = BookingWindowHandlers;
    using Text = platform::LocalizedText::Constant;
    // The member a created control is kept in; the keep-value boxes are kept by their index instead.
    using Ziel = std::variant<std::monostate, platform::gui::Label * Buchen::*, platform::gui::TextField * Buchen::*,
                              platform::gui::PushButton * Buchen::*, platform::gui::BevelButton * Buchen::*,
                              platform::gui::CheckBox * Buchen::*, platform::gui::Separator * Buchen::*,
                              platform::gui::PagePanel * Buchen::*, platform::gui::ListBox * Buchen::*,
                              platform::gui::Canvas * Buchen::*>;
    enum class Eltern { Fenster, Importiere, Erweitert, Standard };
    // What the form does to the control at its creation, before the handler's Open.
    enum class Eigen {
        Nichts,
        KostStellFeld,    // width, length and letters-and-digits filter for the cost-centre digits
        KostStellVersatz, // moved right by the cost-centre field's growth
        KostStellAus,     // moved right and narrowed by as much, its right edge kept
        Waehrung,         // the client's currency text
        WaehrungKopie,    // the currency text of the amount row
        Quellknopf,       // shown released for the client's banking program, hidden for any other
        CheckBoxKorrektur,
        Aus, // disabled
    };

    const char* name;
    Ziel ziel = {};
    int zeile = -1; // element of the keep-value boxes
    Eltern eltern = Eltern::Standard;
    int seite = 0;
    platform::gui::Rect rect = {};
    unsigned anker = platform::gui::LockLeftTop;
    int tab = -1;
    const Text* text = nullptr;      // a localized caption or text
    const char* wortlaut = nullptr;  // a caption or text given as it stands
    const Text* hilfe = nullptr;     // help tag
    const char* bild = nullptr;      // picture file of the program, without ".png"
    const char* themaBild = nullptr; // the icon theme's picture of the same role
    platform::gui::BevelButton::ButtonType knopf = platform::gui::BevelButton::ButtonType::Push;
    bool menue = false; // a bevel button that drops down a menu
    int maxLaenge = 0;
    bool gross = false; // typed letters become capitals
    bool rechtschreibung = false;
    platform::gui::Alignment ausrichtung = platform::gui::Alignment::Default;
    bool fett = false;
    double textGroesse = 0;
    bool aktiv = true;
    std::optional<platform::gui::Color> farbe = std::nullopt;
    int seiten = 0; // pages of a page panel
    // A list's columns, width list, headings (tab-separated) and scroll bars.
    int spalten = 0;
    const char* breiten = nullptr;
    bool horizontal = true;
    Eigen eigen = Eigen::Nichts;
    int quelle = -1; // banking program code of a source button

    void (H::*open)() = nullptr;
    void (H::*textChange)() = nullptr;
    bool (H::*keyDown)(const platform::gui::KeyEvent&) = nullptr;
    bool (H::*mouseDown)(int, int, bool) = nullptr;
    void (H::*gotFocus)() = nullptr;
    void (H::*lostFocus)() = nullptr;
    void (H::*action)() = nullptr;
    void (H::*mouseEnter)() = nullptr;
    void (H::*change)() = nullptr;
    bool (H::*cellBackgroundPaint)(platform::gui::Graphics&, int, int) = nullptr;
    bool (H::*cellClick)(int, int) = nullptr;
    std::optional<int> (H::*compareRows)(int, int, int) = nullptr;
    void (H::*cellLostFocus)() = nullptr;
    std::optional<std::string> (H::*dragRow)(int) = nullptr;
};
