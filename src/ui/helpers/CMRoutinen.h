#pragma once
// Context menus of text fields, lists and the status window. Each routine is called from the control's
// mouse-down handler with whether that mouse-down is a context click; on any other click it does
// nothing. The menus are built anew for each click (their entries come from ui/helpers/MenuEntries.h)
// and shown at the mouse; the standard entries are the menu bar's own items and run their commands as
// the menu bar does.

#include <cstdint>

namespace platform::gui {
class MenuItem;
class TextArea;
class TextField;
} // namespace platform::gui

namespace CMRoutinen {

// Cut, Copy and Paste followed by the standard entries.
void CMEditDialog(platform::gui::TextField& field, bool contextClick);
// Cut, Copy and Paste alone.
void CMEditModal(platform::gui::TextField& field, bool contextClick);
void CMEditModal(platform::gui::TextArea& area, bool contextClick);
void CMEditField(platform::gui::TextField* field, bool standard, bool contextClick);
void CMEditField(platform::gui::TextArea* area, bool standard, bool contextClick);
// The standard entries alone.
void CMStandard(bool contextClick);
// Insert, Change, Delete and Copy as offered, then the standard entries. Returns 201 to 204 for the
// chosen list entry, 0 for anything else.
std::int64_t CMListe(bool einfuegen, bool aendern, bool loeschen, bool kopieren, bool contextClick);
// One check entry per status-window button; true when the user switched one.
bool CMStatusButtons(bool contextClick);

void EintraegeBearbeiten(platform::gui::TextField& field, platform::gui::MenuItem& menu);
void EintraegeBearbeiten(platform::gui::TextArea& area, platform::gui::MenuItem& menu);
void EintraegeStandard(platform::gui::MenuItem& menu);

// Moves the selected text to the clipboard; a read-only field keeps its text.
void ClipboardAusschneiden(platform::gui::TextField& field);
void ClipboardAusschneiden(platform::gui::TextArea& area);
bool ClipboardTextAvailable();

} // namespace CMRoutinen
