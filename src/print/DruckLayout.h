#pragma once
// The print-layout designer: one window in which the six page layouts of statements, economic plans and
// reminders are arranged, one page at a time on its canvas, chosen with a document and a page pop-up.
// All six are loaded when the window opens and live on their canvases until OK stores all of them in
// one transaction; Cancel and the close box drop every change. The buttons edit the text of the selected
// element, put a picture into it, empty it, copy it to other layouts and print the shown page as a test;
// the File menu's XML items export all six layouts to a file and import them back onto the canvases.
//
// There is one designer at a time, made anew whenever it is opened. While it is open the status window
// is hidden and the statements command of the menu bar is disabled; the application installs both.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Picture.h"
#include "platform/gui/Window.h"
#include "print/DragCanvas.h"
#include "print/DruckLayoutTexte.h"
#include "print/LayoutModell.h"

namespace platform {
class PrintGraphics;
}
namespace platform::gui {
class Canvas;
class Label;
class PagePanel;
class PopupMenu;
class PushButton;
class ScrollBar;
} // namespace platform::gui

class DruckLayout : public platform::gui::Window, public DruckLayoutTexte {
public:
    static constexpr const char* kFensterName = "DruckLayout";
    static constexpr int kBreite = 927;
    static constexpr int kHoehe = 466;
    static constexpr int kMinHoehe = 400;
    static constexpr int kMaxHoeheOffen = 1350;
    // The canvases are the window's height less this.
    static constexpr int kRand = 126;

    // What the designer needs of the application around it.
    struct Umgebung {
        // Shows or hides the status window.
        std::function<void(bool sichtbar)> statusSichtbar;
        // Disables the statements command while the designer is the active window.
        std::function<void()> menueDruckLayout;
    };
    static void SetzeUmgebung(Umgebung umgebung);

    // The designer: the open one, else a new one, not yet shown (showing it opens it).
    static DruckLayout& Instanz();
    // The open designer; none while none is open.
    static DruckLayout* Offen();
    // Closes and destroys the designer (tests, the end of the program).
    static void Freigeben();

    DruckLayout();
    ~DruckLayout() override;

    // --- Controls -------------------------------------------------------------------------------------------
    platform::gui::PopupMenu& HauptPopup() { return *hauptPopup_; }
    platform::gui::PopupMenu& UnterPopup() { return *unterPopup_; }
    platform::gui::PagePanel& Layouts() { return *layouts_; }
    // The canvas of layout index i, and the control that shows it.
    DragCanvas& Papier(int i) { return *papier_[static_cast<std::size_t>(i)]; }
    platform::gui::Canvas& PapierControl(int i) { return *papierControl_[static_cast<std::size_t>(i)]; }
    platform::gui::ScrollBar& ScrollY(int i) { return *scrollY_[static_cast<std::size_t>(i)]; }
    // The canvas of the page shown; the style palette passes the keys typed into it to its TastenSchiebe.
    DragCanvas& Gezeigt() { return Papier(static_cast<int>(GetPapierIndex())); }
    platform::gui::PushButton& TextButton() { return *textButton_; }
    platform::gui::PushButton& GrafikButton() { return *grafikButton_; }
    platform::gui::PushButton& LoeschButton() { return *loeschButton_; }
    platform::gui::PushButton& KopierButton() { return *kopierButton_; }
    platform::gui::PushButton& DruckButton() { return *druckButton_; }
    platform::gui::Label& Koordinaten() { return *koordinaten_; }
    platform::gui::PushButton& Abbrechen() { return *abbrechen_; }
    platform::gui::PushButton& OK() { return *ok_; }

    // --- Layouts -------------------------------------------------------------------------------------------
    std::int64_t GetPapierIndex() const;
    void AddAbrechnungTitel();
    void AddAbrechnungFolge();
    void AddWiPlanTitel();
    void AddWiPlanFolge();
    void AddMahnungTitel();
    void AddMahnungFolge();
    void AddElement(std::int64_t index, const std::string& art, const std::string& name, std::int64_t left,
                    std::int64_t top, std::int64_t width, std::int64_t height, bool editierbar,
                    const std::string& text);
    void SaveAbrechnungTitel();
    void SaveAbrechnungFolge();
    void SaveWiPlanTitel();
    void SaveWiPlanFolge();
    void SaveMahnungTitel();
    void SaveMahnungFolge();
    void SaveFelder(std::int64_t index, const std::string& art, const std::string& name);
    // Stores all six layouts in one transaction; false, with nothing stored, when a write failed.
    bool Speichern();
    void SetzeElement(std::int64_t index, const std::string& name, std::int64_t left, std::int64_t top,
                      std::int64_t width, std::int64_t height, const std::string& text,
                      const std::optional<platform::Picture>& bild);
    void KopiereLayout();

    // --- Window ----------------------------------------------------------------------------------------------
    void Initialise();
    void SetScroller();
    void SetMouseWheel(std::int64_t index, std::int64_t delta);

    void HauptPopup_Change();
    void HauptPopup_GotFocus();
    void HauptPopup_MouseEnter();
    void UnterPopup_Change();
    void UnterPopup_GotFocus();
    void UnterPopup_MouseEnter();
    void ScrollY_ValueChanged(int index);
    bool ScrollY_MouseWheel(int index, int deltaX, int deltaY);
    void TextButton_Action();
    void GrafikButton_Action();
    void LoeschButton_Action();
    void KopierButton_Action();
    void DruckButton_Action();
    void Abbrechen_Action();
    void OK_Action();
    void Koordinaten_Open();
    bool _ExportierenXMLDatei_Action();
    bool _ImportierenXMLDatei_Action();

    void Event_Open() override;
    void Event_Close() override;
    bool Event_KeyDown(const platform::gui::KeyEvent& key) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    void Event_Resized() override;
    void Event_EnableMenuItems() override;

    // --- Test print --------------------------------------------------------------------------------------
    void TestDruck();
    // Draws the shown page onto the surface, its places scaled to it and moved by the offsets.
    void DruckeSeite(platform::PrintGraphics& g, std::int64_t ox, std::int64_t oy);
    void DruckeObjekt(std::int64_t index, platform::PrintGraphics& g, std::int64_t ox, std::int64_t oy, double f);
    // The file name the test print's save dialog proposes.
    std::string TestDruckDateiName() const;

    // --- XML exchange ------------------------------------------------------------------------------------
    void ExportXML();
    void ImportXML();
    void ExportXMLObjekt(std::string& ausgabe, std::int64_t index, const std::string& art, const std::string& name);
    void ExportXMLElement(std::string& ausgabe, const std::string& tag, const std::string& wert, bool umwandeln);
    // The export's file, written whole over the target or not at all; false when it could not be written.
    bool ExportXMLDatei(const std::string& pfad);
    // Applies a layout file's bytes to the canvases; a file it cannot read is said so.
    void ImportXMLDaten(std::string_view bytes);

private:
    class KnopfSchalter;
    class LabelAnzeige;

    void CreateControls();
    void AddLayout(int index);
    void SaveLayout(int index);
    void ZeigeSeite(const platform::gui::PopupMenu& popup);
    void SeiteVerlassen(const platform::gui::PopupMenu& popup);
    int PapierHoehe() const;

    platform::gui::PopupMenu* hauptPopup_ = nullptr;
    platform::gui::PopupMenu* unterPopup_ = nullptr;
    platform::gui::PagePanel* layouts_ = nullptr;
    std::array<std::unique_ptr<DragCanvas>, LayoutModell::kAnzahl> papier_;
    std::array<platform::gui::Canvas*, LayoutModell::kAnzahl> papierControl_{};
    std::array<platform::gui::ScrollBar*, LayoutModell::kAnzahl> scrollY_{};
    std::array<bool, LayoutModell::kAnzahl> gedrueckt_{};
    platform::gui::PushButton* textButton_ = nullptr;
    platform::gui::PushButton* grafikButton_ = nullptr;
    platform::gui::PushButton* loeschButton_ = nullptr;
    platform::gui::PushButton* kopierButton_ = nullptr;
    platform::gui::PushButton* druckButton_ = nullptr;
    platform::gui::Label* koordinaten_ = nullptr;
    platform::gui::PushButton* abbrechen_ = nullptr;
    platform::gui::PushButton* ok_ = nullptr;
    std::unique_ptr<KnopfSchalter> textSchalter_, grafikSchalter_, loeschSchalter_, kopierSchalter_;
    std::unique_ptr<LabelAnzeige> koordinatenAnzeige_;
};
