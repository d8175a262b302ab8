#pragma once
// The picker of a downloaded chart's accounts: the accounts the client does not have yet, one row each;
// a click marks or unmarks a row, a Shift-click gives every row from the last clicked one to this one the
// last clicked row's mark. "Choose" (or a double click) inserts the marked accounts in one transaction.

#include <string>
#include <vector>

#include "ledger/KontenplanDatei.h"
#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class Graphics;
class ListBox;
class PushButton;
} // namespace platform::gui

class KontoAuswahl : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"KontoAuswahl.ResFensterTitel", "Select account"};
    static constexpr Text ResHauptliste{"KontoAuswahl.ResHauptliste",
                                        "Account\tAccount type\tReporting type\tTax\tDatev\tText"};
    static constexpr Text ResEinfuegeFehler{"KontoAuswahl.ResEinfuegeFehler",
                                            "The accounts could not be added; none was added.\r\r^1"};
    static constexpr const char* kFensterName = "KontoAuswahl";
    static constexpr int kMarkSpalte = 6;

    KontoAuswahl();
    ~KontoAuswahl() override;

    // Fills the list from the chart file as it arrived (bytes in Mac Roman).
    void SetzeListe(const std::string& plan);
    void KtoEinfuegen();
    void DimButtons();

    bool Hauptliste_CellClick(int row, int column, bool shift);
    bool Hauptliste_CellBackgroundPaint(platform::gui::Graphics& g, int row, int column);
    void Abbrechen_Action();
    bool _AblageSchliessen_Action();
    void Event_Open() override;
    void Event_Close() override;

    platform::gui::ListBox& Hauptliste() { return *hauptliste_; }
    platform::gui::PushButton& OK() { return *ok_; }
    platform::gui::PushButton& Abbrechen() { return *abbrechen_; }
    int LetztPosition = -1;

private:
    void CreateControls();
    bool Markiert(int row) const;

    platform::gui::ListBox* hauptliste_ = nullptr;
    platform::gui::PushButton* abbrechen_ = nullptr;
    platform::gui::PushButton* ok_ = nullptr;
};
