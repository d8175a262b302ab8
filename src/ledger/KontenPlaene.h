#pragma once
// The chooser of a predefined chart: one row per line of the chart index (name, description, and the
// file name in a hidden cell); "Choose" takes the selected row's file name, "Cancel" none.

#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class ListBox;
class PushButton;
} // namespace platform::gui

class KontenPlaene : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"KontenPlaene.ResFensterTitel", "Choose account structure"};
    static constexpr Text ResHauptliste{"KontenPlaene.ResHauptliste", "Account structure\tText"};
    static constexpr const char* kFensterName = "Kontenplaene";

    KontenPlaene();
    ~KontenPlaene() override;

    // Fills the list from the index as it arrived (bytes in Mac Roman).
    void SetzeListe(const std::string& index);
    // The chosen chart's file name; empty when none was chosen.
    std::string GetKtoPlan() const { return PlanWahl; }

    void DimButtons();
    void OK_Action();
    void Abbrechen_Action();
    void Hauptliste_DoubleClick();
    bool Hauptliste_KeyDown(const platform::gui::KeyEvent& key);
    void Event_Open() override;
    void Event_Close() override;

    platform::gui::ListBox& Hauptliste() { return *hauptliste_; }
    platform::gui::PushButton& OK() { return *ok_; }
    platform::gui::PushButton& Abbrechen() { return *abbrechen_; }

private:
    void CreateControls();

    std::string PlanWahl;
    platform::gui::ListBox* hauptliste_ = nullptr;
    platform::gui::PushButton* abbrechen_ = nullptr;
    platform::gui::PushButton* ok_ = nullptr;
};
