#include "ui/helpers/CMRoutinen.h"

#include <memory>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Application.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/TextArea.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"
#include "ui/helpers/MenuEntries.h"

namespace gui = platform::gui;
using ui::MenuEntries::Entry;

namespace CMRoutinen {

namespace {

bool Buchhaltung() {
    return GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetBuchhaltung();
}

std::shared_ptr<gui::MenuItem> MenuBar() {
    auto* app = gui::Application::Instance();
    return app ? app->MenuBar() : nullptr;
}

// A menu item belongs to one parent, so the context menu shows a stand-in for a bar item: its name,
// and its text, shortcut, enabled state and submenu as the bar shows them now. The menus' own entries
// have no name, which is how a choice is told apart.
std::shared_ptr<gui::MenuItem> Mirror(const std::shared_ptr<gui::MenuItem>& barItem) {
    auto item = gui::MenuItem::Create(barItem->Name(), barItem->Text(), barItem->Shortcut());
    item->SetEnabled(barItem->Enabled());
    item->SetChecked(barItem->Checked());
    item->SetVisible(barItem->Visible());
    item->SetAutoEnable(false);
    for (std::size_t i = 0; i < barItem->Count(); ++i)
        item->Append(Mirror(barItem->Child(i)));
    return item;
}

void Append(gui::MenuItem& target, const std::vector<Entry>& entries) {
    const auto bar = MenuBar();
    for (const auto& e : entries) {
        if (e.IsSeparator()) {
            // Without a menu bar the standard entries are missing; separators then must not pile up.
            if (target.Count() > 0 && !target.Child(target.Count() - 1)->IsSeparator())
                target.Append(gui::MenuItem::Separator());
            continue;
        }
        if (!e.menuItem.empty()) {
            if (auto barItem = bar ? bar->FindItem(e.menuItem) : nullptr)
                target.Append(Mirror(barItem));
            continue;
        }
        auto item = gui::MenuItem::Create("", e.text, e.shortcut);
        item->SetEnabled(e.enabled);
        item->SetChecked(e.checked);
        item->SetAutoEnable(false);
        item->SetTag(e.tag);
        target.Append(item);
    }
    while (target.Count() > 0 && target.Child(target.Count() - 1)->IsSeparator())
        target.Remove(target.Count() - 1);
}

// Shows the menu and returns the chosen item; a chosen menu-bar entry runs the bar's command, routed
// exactly as a choice in the menu bar is.
std::shared_ptr<gui::MenuItem> Show(gui::MenuItem& root) {
    auto chosen = root.PopUp();
    if (!chosen || chosen->Name().empty())
        return chosen;
    const auto bar = MenuBar();
    if (auto barItem = bar ? bar->FindItem(chosen->Name()) : nullptr)
        gui::Application::Instance()->ChooseMenuItem(*barItem, gui::Window::FrontWindow());
    return chosen;
}

std::shared_ptr<gui::MenuItem> NewRoot() {
    return gui::MenuItem::Create("", "");
}

std::int64_t TagOf(const std::shared_ptr<gui::MenuItem>& item) {
    return item ? gui::TagInt64(item->ItemTag()).value_or(0) : 0;
}

template <class Field> void EditField(Field* field, bool standard, bool contextClick) {
    if (!contextClick)
        return;
    auto root = NewRoot();
    if (field)
        EintraegeBearbeiten(*field, *root);
    if (standard)
        EintraegeStandard(*root);
    const auto chosen = Show(*root);
    if (!field)
        return;
    switch (TagOf(chosen)) {
    case ui::MenuEntries::TagCut:
        ClipboardAusschneiden(*field);
        break;
    case ui::MenuEntries::TagCopy:
        field->Copy();
        break;
    case ui::MenuEntries::TagPaste:
        // What cannot be typed into cannot be pasted into either.
        if (!field->ReadOnly())
            field->Paste();
        break;
    default:
        break;
    }
}

template <class Field> void CutField(Field& field) {
    const auto r =
        ui::MenuEntries::Cut(field.Text(), field.SelectionStart(), field.SelectionLength(), field.ReadOnly());
    gui::Clipboard::SetText(r.clipboard);
    if (r.changed) {
        const int caret = field.SelectionStart();
        field.SetText(r.text);
        field.Select(caret, 0);
    }
}

} // namespace

void CMEditDialog(gui::TextField& field, bool contextClick) {
    CMEditField(&field, true, contextClick);
}
void CMEditModal(gui::TextField& field, bool contextClick) {
    CMEditField(&field, false, contextClick);
}
void CMEditModal(gui::TextArea& area, bool contextClick) {
    CMEditField(&area, false, contextClick);
}
void CMEditField(gui::TextField* field, bool standard, bool contextClick) {
    EditField(field, standard, contextClick);
}
void CMEditField(gui::TextArea* area, bool standard, bool contextClick) {
    EditField(area, standard, contextClick);
}

void CMStandard(bool contextClick) {
    if (!contextClick)
        return;
    auto root = NewRoot();
    EintraegeStandard(*root);
    Show(*root);
}

std::int64_t CMListe(bool einfuegen, bool aendern, bool loeschen, bool kopieren, bool contextClick) {
    if (!contextClick)
        return 0;
    auto root = NewRoot();
    Append(*root, ui::MenuEntries::ListEntries(einfuegen, aendern, loeschen, kopieren, Buchhaltung()));
    return TagOf(Show(*root));
}

bool CMStatusButtons(bool contextClick) {
    if (!contextClick)
        return false;
    const auto& vorEin = GlobaleDaten::VorEin;
    auto flagOf = [&vorEin](const std::string& name) { return vorEin ? vorEin->GetStatusButtonAktiv(name) : true; };
    auto root = NewRoot();
    Append(*root, ui::MenuEntries::StatusButtonEntries(GlobaleDaten::StatusButtonNamen(),
                                                       GlobaleDaten::StatusButtonNamenBuchen(), Buchhaltung(), flagOf));
    const auto chosen = Show(*root);
    if (!chosen || chosen->Text().empty() || !vorEin)
        return false;
    vorEin->SetStatusButtonAktiv(chosen->Text(), !flagOf(chosen->Text()));
    return true;
}

void EintraegeBearbeiten(gui::TextField& field, gui::MenuItem& menu) {
    Append(menu, ui::MenuEntries::EditEntries(field.SelectionLength(), ClipboardTextAvailable()));
}

void EintraegeBearbeiten(gui::TextArea& area, gui::MenuItem& menu) {
    Append(menu, ui::MenuEntries::EditEntries(area.SelectionLength(), ClipboardTextAvailable()));
}

void EintraegeStandard(gui::MenuItem& menu) {
    Append(menu, ui::MenuEntries::StandardEntries(Buchhaltung(), menu.Count() > 0));
}

void ClipboardAusschneiden(gui::TextField& field) {
    CutField(field);
}
void ClipboardAusschneiden(gui::TextArea& area) {
    CutField(area);
}

bool ClipboardTextAvailable() {
    return gui::Clipboard::HasText();
}

} // namespace CMRoutinen
