#include "ui/helpers/DialogHilfsroutinen.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/Date.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "core/ZeitUtils.h"
#include "platform/Clock.h"
#include "platform/Utf8.h"
#include "platform/db/Database.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextArea.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"
#include "ui/FieldRules.h"
#include "ui/ListColumns.h"
#include "ui/dialogs/BuchKontoAuswahl.h"
#include "ui/dialogs/DialogLogic.h"
#include "ui/helpers/HelperLogic.h"

namespace DialogHilfsroutinen {

namespace gui = platform::gui;
using ui::DialogLogic::ControlLook;

namespace {

gui::Color ToGui(const GlobaleDaten::Color& c) {
    return gui::Color{c.red, c.green, c.blue};
}

// The kinds of the preparation's table a control has. Derived classes match their base kinds.
unsigned KindsOf(gui::Control& control) {
    using namespace ui::DialogLogic;
    unsigned kinds = 0;
    if (dynamic_cast<gui::BevelButton*>(&control))
        kinds |= KindBevelButton;
    if (dynamic_cast<gui::CheckBox*>(&control))
        kinds |= KindCheckBox;
    if (dynamic_cast<gui::Label*>(&control))
        kinds |= KindLabel;
    if (dynamic_cast<gui::PopupMenu*>(&control))
        kinds |= KindPopupMenu;
    if (dynamic_cast<gui::PushButton*>(&control))
        kinds |= KindPushButton;
    if (dynamic_cast<gui::RadioButton*>(&control))
        kinds |= KindRadioButton;
    if (dynamic_cast<gui::TextArea*>(&control))
        kinds |= KindTextArea;
    if (dynamic_cast<gui::TextField*>(&control))
        kinds |= KindTextField;
    // A page panel has no text of its own; the toolkit's tab panel is a kind of page panel there the
    // other way round, so the page panel is told apart first.
    if (dynamic_cast<gui::PagePanel*>(&control))
        kinds |= KindOtherKnown;
    else if (dynamic_cast<gui::TabPanel*>(&control))
        kinds |= KindTabPanel;
    if (dynamic_cast<gui::ListBox*>(&control) || dynamic_cast<gui::Canvas*>(&control) ||
        dynamic_cast<gui::ProgressBar*>(&control) || dynamic_cast<gui::ProgressWheel*>(&control) ||
        dynamic_cast<gui::Separator*>(&control))
        kinds |= KindOtherKnown;
    return kinds;
}

void PrepareControls(gui::Window& window) {
    // Both settings are read once per call, not once per control.
    const auto& vorEin = GlobaleDaten::VorEin;
    const double size = ui::DialogLogic::TextSizeFor(vorEin != nullptr, vorEin ? vorEin->GetLinuxDistribution() : 0);
    const bool showTags = vorEin ? vorEin->GetHilfeAusgeben() : true;

    const std::size_t n = window.ControlCount();
    for (std::size_t i = 0; i < n; ++i) {
        gui::Control& control = window.ControlAt(i);
        const unsigned kinds = KindsOf(control);
        if (kinds != 0) {
            ControlLook look{control.TextSize(), control.FontName(), control.HelpTag(), false};
            const ControlLook before = look;
            ui::DialogLogic::PrepareControl(kinds, look, size, showTags);
            if (look.textSize != before.textSize)
                control.SetTextSize(look.textSize);
            if (look.font != before.font)
                control.SetFontName(look.font);
            if (look.helpTag != before.helpTag)
                control.SetHelpTag(look.helpTag);
            if (auto* bevel = dynamic_cast<gui::BevelButton*>(&control); bevel && look.acceptsFocus)
                bevel->SetAcceptsFocus(true);
        }
        gui::Application::DoEvents();
    }
}

} // namespace

void DialogPrepare(gui::Window* window, gui::PushButton* ok, gui::PushButton* cancel) {
    if (ok && cancel) {
        ui::DialogLogic::ButtonPlace okPlace{ok->Left(), ok->Width()};
        ui::DialogLogic::ButtonPlace cancelPlace{cancel->Left(), cancel->Width()};
        ui::DialogLogic::ExchangeButtons(okPlace, cancelPlace);
        ok->SetLeft(okPlace.left);
        cancel->SetLeft(cancelPlace.left);
    }
    if (window)
        PrepareControls(*window);
}

void DialogPrepare(gui::Window* window) {
    DialogPrepare(window, nullptr, nullptr);
}

void SetzeTextFehler(gui::TextField& field, bool valid) {
    const auto mark = ui::HelperLogic::MarkFor(valid, field.CueText());
    const gui::Color colour = ToGui(mark.red ? GlobaleDaten::Rot : GlobaleDaten::Schwarz);
    if (field.TextColor() != colour)
        field.SetTextColor(colour);
    if (field.Italic() != mark.italic)
        field.SetItalic(mark.italic);
    if (field.CueText() != mark.cue)
        field.SetCueText(mark.cue);
}

void SetzeTextFormel(gui::TextField& field) {
    const gui::Color gelb = ToGui(GlobaleDaten::HellGelb);
    if (field.BackgroundColor() != gelb)
        field.SetBackgroundColor(gelb);
}

void AllesSelektieren(gui::TextField& field) {
    field.SetFocus();
    field.SelectAll();
}

bool GoPreviousNext(gui::Window& window, const gui::KeyEvent& key) {
    if (!key.Is(gui::Keys::Return) && !key.Is(gui::Keys::Enter))
        return false;
    if (key.shift)
        window.FocusPrevious();
    else
        window.FocusNext();
    return true;
}

bool AendereDatum(gui::Window* window, const gui::KeyEvent& key, gui::TextField& field) {
    if (key.control && (key.Is(gui::Keys::Up) || key.Is(gui::Keys::Down))) {
        const std::string today = StringUtils::Date2Text(Date::Now());
        field.SetText(ui::HelperLogic::StepDate(
            field.Text(), key.Is(gui::Keys::Up) ? 1 : -1, today,
            [](const std::string& t) { return static_cast<std::int64_t>(ZeitUtils::Date2Seconds(t)); },
            [](std::int64_t s) { return ZeitUtils::Seconds2Date(static_cast<double>(s)); }));
        return true;
    }
    return window ? GoPreviousNext(*window, key) : false;
}

bool AendereDatum(const gui::KeyEvent& key, gui::TextField& field) {
    return AendereDatum(nullptr, key, field);
}

void String2Konto(const std::string& konto, const std::string& kostSt, std::int64_t& sachKonto, std::int64_t& persKonto,
                  std::int64_t& kostStelle) {
    const auto parts = ui::HelperLogic::SplitAccountEntry(
        konto, kostSt, GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetKostStellAnzahl() : 3,
        [](std::int64_t pers) -> std::optional<std::int64_t> {
            auto rs = DBInterface::DBSelPersKtoKonto(pers);
            if (!rs || rs->RecordCount() == 0)
                return std::nullopt;
            rs->MoveFirst();
            return rs->Int64Value("SachKonto");
        });
    sachKonto = parts.sachKonto;
    persKonto = parts.persKonto;
    kostStelle = parts.kostenstelle;
}

std::unique_ptr<platform::db::RecordSet> GetSachKonto(const std::string& konto) {
    if (platform::Utf8::Length(konto) == 4)
        return DBInterface::DBSelKontenKonto(ListColumns::LeadingWhole(konto));
    auto pers = DBInterface::DBSelPersKtoKonto(ListColumns::LeadingWhole(konto));
    if (!pers || pers->RecordCount() == 0)
        return nullptr;
    pers->MoveFirst();
    return DBInterface::DBSelKontenKonto(pers->Int64Value("SachKonto"));
}

void DoppelKontoArten(bool& sollAufwand, bool& habenAufwand) {
    const auto question = ui::DialogLogic::NetSideQuestionFor(sollAufwand, habenAufwand);
    if (!question)
        return;
    BuchKontoAuswahl dialog;
    if (*question == ui::DialogLogic::NetSideQuestion::TwoExpenseAccounts)
        dialog.SetzeAufwand();
    else
        dialog.SetzeBestand();
    dialog.ShowModal();
    sollAufwand = dialog.GetSollGedrueckt();
    habenAufwand = !sollAufwand;
}

void BelegnummerAktualisieren(std::string& beleg) {
    beleg = ui::HelperLogic::NextVoucherNumber(beleg);
}

void ZeitAuswahl2Text(std::int64_t index, std::int64_t& von, std::int64_t& bis) {
    const auto months =
        ui::HelperLogic::PeriodMonths(index, [](std::int64_t m) { return ZeitUtils::Abs2RelBuchungsmonat(m); });
    if (!months)
        return;
    von = months->first;
    bis = months->last;
}

bool ListSprung(const std::string& key, gui::ListBox& list) {
    std::vector<std::string> firstColumn;
    const int rows = list.RowCount();
    firstColumn.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        firstColumn.push_back(list.Cell(r, 0));
    const int row = FieldRules::FindByFirstCharacter(firstColumn, platform::Utf8::Left(key, 1));
    if (row < 0)
        return false;
    list.SetScrollPosition(row);
    list.Refresh();
    return true;
}

bool ZeilenVergleich(gui::ListBox& list, const std::vector<std::int64_t>& spaltenTypen, int column, int row1, int row2,
                     std::int64_t& result) {
    if (column < 0 || static_cast<std::size_t>(column) >= spaltenTypen.size())
        return false;
    const int rows = list.RowCount();
    if (row1 < 0 || row2 < 0 || row1 >= rows || row2 >= rows)
        return false;
    ui::HelperLogic::CellConversions conv;
    conv.amount = [](const std::string& t) { return StringUtils::FixText2Betrag(t); };
    conv.date = [](const std::string& t) { return ZeitUtils::Date2Seconds(t); };
    conv.percent = [](const std::string& t) { return StringUtils::Text2Prozent(t); };
    conv.decimal = [](const std::string& t) { return StringUtils::Text2Double(t); };
    const auto r = ui::HelperLogic::CompareCells(spaltenTypen[static_cast<std::size_t>(column)],
                                                 list.Cell(row1, column), list.Cell(row2, column), conv);
    if (!r)
        return false;
    result = *r;
    return true;
}

void ScrollPositionSave(gui::ListBox& list, std::int64_t& row, std::int64_t& horizontal) {
    if (list.RowCount() == 0) {
        row = -1;
        horizontal = -1;
        return;
    }
    row = list.ScrollPosition();
    horizontal = list.ScrollPositionX();
}

void ScrollPositionRestore(gui::ListBox& list, std::int64_t row, std::int64_t horizontal) {
    const auto target = ui::HelperLogic::RestoreScroll(row, horizontal, list.RowCount());
    if (target.firstRow)
        list.SetScrollPosition(static_cast<int>(*target.firstRow));
    list.SetScrollPositionX(static_cast<int>(target.horizontal));
}

void MarkiereListBereich(gui::ListBox& list, int rowA, int rowB, int column) {
    // A list without rows, or a click with no row clicked before, has nothing to copy.
    const auto range = ui::HelperLogic::MarkRange(rowA, rowB, list.RowCount());
    if (!range || column < 0)
        return;
    const std::string mark = list.Cell(rowB, column);
    for (auto r = range->from; r <= range->to; ++r)
        list.SetCell(static_cast<int>(r), column, mark);
}

std::int64_t GetSpaltenAnzahl(const std::string& header) {
    return ui::HelperLogic::ColumnCount(header, GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetBuchhaltung());
}

} // namespace DialogHilfsroutinen
