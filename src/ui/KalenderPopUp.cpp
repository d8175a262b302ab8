#include "ui/KalenderPopUp.h"

#include <optional>

#include "core/Date.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/ZeitUtils.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/CalendarLayout.h"
#include "ui/ListColumns.h"

using namespace platform::gui;

namespace {

constexpr int kWidth = 171;
constexpr int kHeight = 239;

std::string YearText(int year) {
    std::string s = std::to_string(year);
    if (s.size() < 4)
        s.insert(0, 4 - s.size(), '0');
    return s;
}

} // namespace

KalenderPopUp::KalenderPopUp() : Window(Kind::MovableModal, kWidth, kHeight) {
    SetTitle("");
    SetResizable(false);
    SetCloseBox(false);
    CreateControls();
}

void KalenderPopUp::CreateControls() {
    Links = &Add<BevelButton>("Links", {40, 5, 18, 18});
    Links->SetCaption("\u25C0");
    Links->OnAction = [this] { Links_Action(); };
    Jahr = &Add<Label>("Jahr", {59, 5, 53, 18});
    Jahr->SetBold(true);
    Jahr->SetTextSize(12);
    Jahr->SetAlignment(Alignment::Center);
    Rechts = &Add<BevelButton>("Rechts", {113, 5, 18, 18});
    Rechts->SetCaption("\u25B6");
    Rechts->OnAction = [this] { Rechts_Action(); };

    const Text months[] = {ResJan, ResFeb, ResMae, ResApr, ResMai, ResJun,
                           ResJul, ResAug, ResSep, ResOkt, ResNov, ResDez};
    for (int m = 1; m <= 12; ++m) {
        auto& b = Add<BevelButton>("Monat", {5 + 27 * ((m - 1) % 6), m <= 6 ? 30 : 51, 26, 18});
        // The toolkit would show the carriage return that ends the shorter month names as a second line.
        std::string caption = months[m - 1]();
        while (!caption.empty() && (caption.back() == '\r' || caption.back() == '\n'))
            caption.pop_back();
        b.SetCaption(caption);
        b.SetTextSize(10);
        b.OnAction = [this, m] { Monat_Action(m); };
        Monat[static_cast<std::size_t>(m)] = &b;
    }
    const Text days[] = {ResMo, ResDi, ResMi, ResDo, ResFr, ResSa, ResSo};
    for (int k = 0; k < 7; ++k) {
        auto& l = Add<Label>("Wochentag", {5 + 23 * k, 75, 22, 13});
        l.SetText(days[k]());
        l.SetBold(true);
        l.SetTextSize(11);
        l.SetAlignment(Alignment::Center);
        Wochentag[static_cast<std::size_t>(k)] = &l;
    }
    for (int n = 1; n <= CalendarLayout::kDayButtons; ++n) {
        const int r = (n - 1) / 7;
        const int c = (n - 1) % 7;
        auto& b = Add<BevelButton>("Tag", {5 + 23 * c, 92 + 19 * r, 22, 18});
        b.SetTextSize(10);
        b.OnAction = [this, n] { Tag_Action(n); };
        Tag[static_cast<std::size_t>(n)] = &b;
    }
    Cancel = &Add<PushButton>("Cancel", {32, 211, 80, 20});
    Cancel->SetCaption(Resourcen::ResAbbrechen());
    Cancel->SetTextSize(10);
    Cancel->OnAction = [this] { Cancel_Action(); };
    OK = &Add<PushButton>("OK", {118, 211, 47, 20});
    OK->SetCaption("OK");
    OK->SetTextSize(10);
    OK->OnAction = [this] { OK_Action(); };
    OK->SetDefault(true);
    Cancel->SetCancel(true);
    // OK stands left of Cancel on this desktop: OK takes Cancel's left edge, Cancel ends where OK ended.
    const int okRight = OK->Left() + OK->Width();
    OK->SetLeft(Cancel->Left());
    Cancel->SetLeft(okRight - Cancel->Width());
}

void KalenderPopUp::Event_Open() {}

void KalenderPopUp::SetzeDatum(TextField& field, int x, int y) {
    const std::vector<ScreenArea> screens = Screens();
    const CalendarLayout::Point at = CalendarLayout::Place(x, y, kWidth, kHeight, static_cast<int>(screens.size()),
                                                           screens.empty() ? 0 : screens[0].bounds.width,
                                                           screens.empty() ? 0 : screens[0].bounds.height);
    Move(at.x, at.y);

    AusgabeText = field.Text();
    std::optional<Date> parsed;
    Date date = Date::Now();
    if (ZeitUtils::ParseDatum(field.Text(), parsed) && parsed &&
        CalendarLayout::YearInRange(static_cast<int>(parsed->Year)))
        date = *parsed;
    SetzeJahr(static_cast<int>(date.Year));
    for (int m = 1; m <= 12; ++m)
        Monat[static_cast<std::size_t>(m)]->SetValue(m == date.Month);
    SetzeTage(static_cast<int>(date.Day), static_cast<int>(date.Month), static_cast<int>(date.Year));
}

void KalenderPopUp::LeseDatum(TextField& field) {
    field.SetText(AusgabeText);
}

void KalenderPopUp::SetzeJahr(int year) {
    Jahr->SetText(YearText(year));
}

int KalenderPopUp::ShownYear() const {
    return static_cast<int>(ListColumns::LeadingWhole(Jahr->Text()));
}

void KalenderPopUp::TageVerbergen(int first, int count) {
    for (int n = 1; n < first; ++n)
        Tag[static_cast<std::size_t>(n)]->SetVisible(false);
    for (int i = 1; i <= count; ++i) {
        BevelButton& b = *Tag[static_cast<std::size_t>(first + i - 1)];
        b.SetCaption(std::to_string(i));
        b.SetVisible(true);
        b.SetValue(false);
    }
    for (int n = first + count; n <= CalendarLayout::kDayButtons; ++n)
        Tag[static_cast<std::size_t>(n)]->SetVisible(false);
}

void KalenderPopUp::SetzeTage(int day, int month, int year) {
    const auto grid = CalendarLayout::Layout(day, month, year);
    if (!grid)
        return;
    TageVerbergen(grid->firstButton, grid->days);
    Tag[static_cast<std::size_t>(grid->ChosenButton())]->SetValue(true);
}

void KalenderPopUp::AktualisiereTage() {
    SetzeTage(GetTag(), GetMonat(), ShownYear());
}

int KalenderPopUp::GetMonat() const {
    for (int m = 1; m <= 12; ++m)
        if (Monat[static_cast<std::size_t>(m)]->Value())
            return m;
    return 1;
}

int KalenderPopUp::GetTagIndex() const {
    for (int n = 1; n <= CalendarLayout::kDayButtons; ++n) {
        const BevelButton& b = *Tag[static_cast<std::size_t>(n)];
        if (b.Value() && b.Visible())
            return n;
    }
    return 1;
}

int KalenderPopUp::GetTag() const {
    return static_cast<int>(ListColumns::LeadingWhole(Tag[static_cast<std::size_t>(GetTagIndex())]->Caption()));
}

// The date types of the program hold years 1 to 9999 only, so the arrows stop there.
void KalenderPopUp::Links_Action() {
    const int year = ShownYear() - 1;
    if (!CalendarLayout::YearInRange(year))
        return;
    SetzeJahr(year);
    AktualisiereTage();
}

void KalenderPopUp::Rechts_Action() {
    const int year = ShownYear() + 1;
    if (!CalendarLayout::YearInRange(year))
        return;
    SetzeJahr(year);
    AktualisiereTage();
}

void KalenderPopUp::Monat_Action(int index) {
    Monat[static_cast<std::size_t>(GetMonat())]->SetValue(false);
    Monat[static_cast<std::size_t>(index)]->SetValue(true);
    AktualisiereTage();
}

void KalenderPopUp::Tag_Action(int index) {
    Tag[static_cast<std::size_t>(GetTagIndex())]->SetValue(false);
    Tag[static_cast<std::size_t>(index)]->SetValue(true);
}

void KalenderPopUp::Cancel_Action() {
    Close();
}

void KalenderPopUp::OK_Action() {
    const Date date(ShownYear(), GetMonat(), GetTag());
    AusgabeText = StringUtils::Date2Text(date);
    Close();
}
