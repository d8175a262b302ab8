#pragma once
// The computing half of the common dialogs: what the dialog preparation does to a control, the button
// exchange, the progress window's counters, the column chooser's rows and the fixed-text table's rows.
// Plain values only, so every rule can be checked without a display.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui::DialogLogic {

// ---- Dialog preparation ----

// The kinds the preparation tells apart. A control may have several (a combo box is also a pop-up
// menu); the rules of all of them apply, in the order of the enum.
enum ControlKind : unsigned {
    KindBevelButton = 1u << 0,
    KindCheckBox = 1u << 1,
    KindComboBox = 1u << 2,
    KindGroupBox = 1u << 3,
    KindLabel = 1u << 4,
    KindPopupMenu = 1u << 5,
    KindPushButton = 1u << 6,
    KindRadioButton = 1u << 7,
    KindTabPanel = 1u << 8,
    KindTextArea = 1u << 9,
    KindTextField = 1u << 10,
    // Kinds the preparation knows but gives no size or font: lists, bars, canvases, page panels...
    KindOtherKnown = 1u << 11,
};

struct ControlLook {
    double textSize = 0;
    std::string font;
    std::string helpTag;
    bool acceptsFocus = false;
    bool operator==(const ControlLook&) const = default;
};

// Text size of a call: 12 without a preferences object, else by the Linux distribution chosen at the
// first start (1 and 4: 13, 2 and 3: 12, anything else 0, the toolkit's default).
double TextSizeFor(bool havePreferences, std::int64_t distribution);

// Applies the preparation's rules to one control of the given kinds.
void PrepareControl(unsigned kinds, ControlLook& look, double textSize, bool showHelpTags);

struct ButtonPlace {
    int left = 0;
    int width = 0;
    bool operator==(const ButtonPlace&) const = default;
};
// OK takes the place where Cancel began; Cancel ends where OK ended.
void ExchangeButtons(ButtonPlace& ok, ButtonPlace& cancel);

// ---- Progress window ----

class ProgressCounter {
public:
    // Message and maximum of a new phase: value 0, rate 500; the count of quiet calls carries over.
    void Start(std::int64_t maximum);
    // One counted step; true when the window should repaint.
    bool Step();
    // One open-ended step; true when the window should repaint.
    bool Move();
    void SetValue(std::int64_t value) { value_ = value; }
    void SetRefreshRate(std::int64_t rate) { refreshRate_ = rate; }

    std::int64_t Value() const { return value_; }
    std::int64_t Maximum() const { return maximum_; }
    std::int64_t RefreshRate() const { return refreshRate_; }
    std::int64_t RefreshValue() const { return refreshValue_; }

private:
    std::int64_t value_ = 0;
    std::int64_t maximum_ = 0;
    std::int64_t refreshRate_ = 0;
    std::int64_t refreshValue_ = 0;
};

// ---- Column chooser ----

struct ColumnRow {
    std::string title;
    bool fixed = false; // digit 1 or 2: always shown
    bool shown = true;
    bool operator==(const ColumnRow&) const = default;
};

// One row per entry of the column header, shown unless the stored text has "0" at its place.
std::vector<ColumnRow> ColumnRows(std::string_view header, std::string_view visibility);
// A click on a row: a shown row becomes hidden unless it is fixed, a hidden row becomes shown.
void ToggleColumn(std::vector<ColumnRow>& rows, std::int64_t row);
// One character per row: "1" for fixed or shown rows, "0" for hidden ones.
std::string VisibilityText(const std::vector<ColumnRow>& rows);

// ---- Fixed texts ----

struct FixedTextRow {
    std::string kuerzel;
    std::string inhalt;
    bool operator==(const FixedTextRow&) const = default;
};

// The row whose shortcut another row already has (letter case ignored) loses it; true when emptied.
// Empty shortcuts never clash.
bool ClearDuplicateShortcut(std::vector<FixedTextRow>& rows, std::int64_t row);

// ---- Debit or credit ----

// The question to ask about a tax booking's two sides; nullopt when exactly one side is an expense
// account and nothing needs asking.
enum class NetSideQuestion { TwoExpenseAccounts, TwoAssetAccounts };
std::optional<NetSideQuestion> NetSideQuestionFor(bool debitIsExpense, bool creditIsExpense);

} // namespace ui::DialogLogic
