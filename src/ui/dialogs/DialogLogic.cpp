#include "ui/dialogs/DialogLogic.h"

#include "platform/Utf8.h"
#include "ui/ListColumns.h"

namespace ui::DialogLogic {

double TextSizeFor(bool havePreferences, std::int64_t distribution) {
    if (!havePreferences)
        return 12;
    switch (distribution) {
    case 1:
    case 4:
        return 13;
    case 2:
    case 3:
        return 12;
    default:
        return 0;
    }
}

void PrepareControl(unsigned kinds, ControlLook& look, double textSize, bool showHelpTags) {
    // A size of 0 means the form chose none; such a control takes the call's size and the interface
    // font, while a control drawn with a size of its own keeps size and font.
    auto sizeWhenUnset = [&](bool withFont) {
        if (look.textSize == 0) {
            look.textSize = textSize;
            if (withFont)
                look.font = "System";
        }
    };
    if (kinds & KindBevelButton) {
        sizeWhenUnset(true);
        look.acceptsFocus = true;
    }
    if (kinds & KindCheckBox)
        sizeWhenUnset(true);
    if (kinds & KindComboBox)
        sizeWhenUnset(true);
    if (kinds & KindGroupBox)
        sizeWhenUnset(true);
    if (kinds & KindLabel)
        sizeWhenUnset(true);
    if (kinds & KindPopupMenu) {
        look.textSize = textSize;
        look.font = "System";
    }
    if (kinds & KindPushButton)
        sizeWhenUnset(true);
    if (kinds & KindRadioButton)
        sizeWhenUnset(true);
    if (kinds & KindTabPanel)
        sizeWhenUnset(true);
    if (kinds & KindTextArea)
        sizeWhenUnset(false);
    if (kinds & KindTextField)
        sizeWhenUnset(true);
    if (kinds != 0 && !showHelpTags)
        look.helpTag.clear();
}

void ExchangeButtons(ButtonPlace& ok, ButtonPlace& cancel) {
    const int cancelLeft = cancel.left;
    const int okLeft = ok.left;
    ok.left = cancelLeft;
    cancel.left = okLeft + ok.width - cancel.width;
}

void ProgressCounter::Start(std::int64_t maximum) {
    maximum_ = maximum;
    value_ = 0;
    refreshRate_ = 500;
}

bool ProgressCounter::Step() {
    if (value_ < maximum_) {
        ++value_;
        return true;
    }
    return false;
}

bool ProgressCounter::Move() {
    ++refreshValue_;
    if (refreshValue_ > refreshRate_) {
        refreshValue_ = 0;
        return true;
    }
    return false;
}

std::vector<ColumnRow> ColumnRows(std::string_view header, std::string_view visibility) {
    std::vector<ColumnRow> rows;
    std::int64_t i = 0;
    for (const auto& entry : ListColumns::ParseHeader(header)) {
        ++i;
        ColumnRow row;
        row.title = entry.title;
        row.fixed = entry.digit == "1" || entry.digit == "2";
        row.shown = platform::Utf8::Mid(visibility, i, 1) != "0";
        rows.push_back(std::move(row));
    }
    return rows;
}

void ToggleColumn(std::vector<ColumnRow>& rows, std::int64_t row) {
    if (row < 0 || row >= static_cast<std::int64_t>(rows.size()))
        return;
    auto& r = rows[static_cast<std::size_t>(row)];
    if (r.shown) {
        if (!r.fixed)
            r.shown = false;
    } else {
        r.shown = true;
    }
}

std::string VisibilityText(const std::vector<ColumnRow>& rows) {
    std::string text;
    for (const auto& r : rows)
        text += (r.fixed || r.shown) ? '1' : '0';
    return text;
}

bool ClearDuplicateShortcut(std::vector<FixedTextRow>& rows, std::int64_t row) {
    if (row < 0 || row >= static_cast<std::int64_t>(rows.size()))
        return false;
    auto& edited = rows[static_cast<std::size_t>(row)];
    if (edited.kuerzel.empty())
        return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::int64_t>(i) == row)
            continue;
        if (platform::Utf8::EqualsIgnoreCase(rows[i].kuerzel, edited.kuerzel)) {
            edited.kuerzel.clear();
            return true;
        }
    }
    return false;
}

std::optional<NetSideQuestion> NetSideQuestionFor(bool debitIsExpense, bool creditIsExpense) {
    if (debitIsExpense != creditIsExpense)
        return std::nullopt;
    return debitIsExpense ? NetSideQuestion::TwoExpenseAccounts : NetSideQuestion::TwoAssetAccounts;
}

} // namespace ui::DialogLogic
