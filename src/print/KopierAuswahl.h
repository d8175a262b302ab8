#pragma once
// The layout-copy dialog of the designer: one check box per page layout, the layout being edited and the
// layouts that cannot hold the element disabled, "+" and "-" to tick or untick every enabled box, and OK
// only while a box is ticked. It changes nothing itself: it hands the designer six yes/no values.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class BevelButton;
class Label;
class PushButton;
} // namespace platform::gui

class KopierAuswahlDialog;

class KopierAuswahl : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"KopierAuswahl.ResFensterTitel", "Copy"};
    static constexpr Text ResKopierenNachDP{"KopierAuswahl.ResKopierenNachDP", "Copy to:"};
    static constexpr Text ResAbrechnungTitel{"KopierAuswahl.ResAbrechnungTitel", "Invoice (Title Page)"};
    static constexpr Text ResAbrechnungFolge{"KopierAuswahl.ResAbrechnungFolge", "Invoice (Following Pages)"};
    static constexpr Text ResWiPlanTitel{"KopierAuswahl.ResWiPlanTitel", "Economy plan (Title Page)"};
    static constexpr Text ResWiPlanFolge{"KopierAuswahl.ResWiPlanFolge", "Business plan (Following Pages)"};
    static constexpr Text ResMahnungTitel{"KopierAuswahl.ResMahnungTitel", "Reminder (Title Page)"};
    static constexpr Text ResMahnungFolge{"KopierAuswahl.ResMahnungFolge", "Reminder (Following Pages)"};
    static constexpr Text HlpBlendetEin{"KopierAuswahl.HlpBlendetEin", "Checks als pages."};
    static constexpr Text HlpBlendetAus{"KopierAuswahl.HlpBlendetAus", "Unchecks all pages."};

    // One box of the six, by layout index.
    class KopierZiel : public platform::gui::CheckBox {
    public:
        static constexpr Text ResAbrechnungTitel{"KopierAuswahl.KopierZiel.ResAbrechnungTitel", "Invoice (Title Page)"};
        KopierZiel() = default;
        explicit KopierZiel(int index) : index_(index) {}
        int Index() const { return index_; }
        void SetIndex(int index) { index_ = index; }

    private:
        int index_ = 0;
    };

    // The element names that only title pages hold.
    static bool NurTitelseite(const std::string& name);

    KopierAuswahl();
    // A new dialog as the designer's copy command uses it.
    static std::unique_ptr<KopierAuswahlDialog> AlsDialog();

    void SetzeWert(std::int64_t index, const std::string& name);
    void LeseWert(std::array<bool, 6>& ziel) const { ziel = Ziel; }
    void DimOK();

    void Event_Open() override;
    void Event_Close() override;
    void KopierZiel_Action(KopierZiel& box);
    void AufKlappen_Action();
    void ZuKlappen_Action();
    void OK_Action();
    void Abbrechen_Action();

    std::array<bool, 6> Ziel{};

    platform::gui::Label* KopierenNach = nullptr;
    std::array<KopierZiel*, 6> KopierZiele{};
    platform::gui::BevelButton* AufKlappen = nullptr;
    platform::gui::BevelButton* ZuKlappen = nullptr;
    platform::gui::PushButton* Abbrechen = nullptr;
    platform::gui::PushButton* OK = nullptr;

private:
    void CreateControls();
};
