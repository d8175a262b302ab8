#pragma once
// The calendar pop-up of the date fields: a small modal window placed at the field's calendar button,
// with a year between two arrows, twelve month buttons and a grid of day buttons, Monday first. OK
// writes the chosen date into the field in the user's date format; Cancel leaves the field as it was.

#include <array>
#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class BevelButton;
class Label;
class PushButton;
class TextField;
} // namespace platform::gui

class KalenderPopUp : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResMo{"KalenderPopUp.ResMo", "Mo"};
    static constexpr Text ResDi{"KalenderPopUp.ResDi", "Tu"};
    static constexpr Text ResMi{"KalenderPopUp.ResMi", "We"};
    static constexpr Text ResDo{"KalenderPopUp.ResDo", "Th"};
    static constexpr Text ResFr{"KalenderPopUp.ResFr", "Fr"};
    static constexpr Text ResSa{"KalenderPopUp.ResSa", "Sa"};
    static constexpr Text ResSo{"KalenderPopUp.ResSo", "Su"};
    static constexpr Text ResJan{"KalenderPopUp.ResJan", "Jan\r"};
    static constexpr Text ResFeb{"KalenderPopUp.ResFeb", "Feb\r"};
    static constexpr Text ResMae{"KalenderPopUp.ResMae", "Mar\r"};
    static constexpr Text ResApr{"KalenderPopUp.ResApr", "Apr\r"};
    static constexpr Text ResMai{"KalenderPopUp.ResMai", "May\r"};
    static constexpr Text ResJun{"KalenderPopUp.ResJun", "Jun\r"};
    static constexpr Text ResJul{"KalenderPopUp.ResJul", "Jul\r"};
    static constexpr Text ResAug{"KalenderPopUp.ResAug", "Aug\r"};
    static constexpr Text ResSep{"KalenderPopUp.ResSep", "Sep\r"};
    static constexpr Text ResOkt{"KalenderPopUp.ResOkt", "Oct"};
    static constexpr Text ResNov{"KalenderPopUp.ResNov", "Nov"};
    static constexpr Text ResDez{"KalenderPopUp.ResDez", "Dec"};

    KalenderPopUp();

    // Places the window at the calendar button's screen point and shows the field's date (or today).
    void SetzeDatum(platform::gui::TextField& field, int x, int y);
    // Writes the result into the field: the chosen date after OK, the field's own text after Cancel.
    void LeseDatum(platform::gui::TextField& field);

    void Links_Action();
    void Rechts_Action();
    void Monat_Action(int index);
    void Tag_Action(int index);
    void Cancel_Action();
    void OK_Action();
    void Event_Open() override;

    std::string AusgabeText;

    platform::gui::BevelButton* Links = nullptr;
    platform::gui::BevelButton* Rechts = nullptr;
    platform::gui::Label* Jahr = nullptr;
    std::array<platform::gui::BevelButton*, 13> Monat{}; // members 1 to 12
    std::array<platform::gui::BevelButton*, 43> Tag{};   // members 1 to 42
    std::array<platform::gui::Label*, 7> Wochentag{};    // members 0 to 6
    platform::gui::PushButton* Cancel = nullptr;
    platform::gui::PushButton* OK = nullptr;

    int GetMonat() const;
    int GetTag() const;
    int GetTagIndex() const;
    int ShownYear() const;

private:
    void CreateControls();
    void TageVerbergen(int first, int count);
    void SetzeTage(int day, int month, int year);
    void AktualisiereTage();
    void SetzeJahr(int year);
};
