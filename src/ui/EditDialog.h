#pragma once
// The scaffolding every master-data edit dialog shares: the account, the tax key, the formula function,
// the allocation key, and the dialogs still to come beside their list windows (ListWindow).
//
// What the base does. An edit dialog inserts, changes or copies one row of the current client. Its list
// window opens it (the dialog's SetzeEinfuegen, SetzeAendern or SetzeKopieren, then Show); it stays
// open with an empty form after an insert or copy, for the next row, and closes after a change.
//   - Modes and window names: insert and copy open the dialog under the window name `einfuegen`, change
//     under `aendern`; the name in force (FensterName) keeps the open flag and the stored place (and,
//     with Form::groesse, the size). A dialog re-targeted to the other mode lets go of the first mode's
//     open flag and Window-menu entry (Oeffne, OeffneAendern).
//   - Open: whether the dialog is open in this program is asked of the window (IstOffen), never of a
//     stored flag; a dialog that was closed is not reused (Verbraucht), see SingleWindow.
//   - OK and Cancel (ErstelleKnoepfe): Cancel, Escape and File > Close close the dialog; OK runs the
//     dialog's OK_Action. OK is the default button only while the form's last field has the focus, so
//     Return moves from field to field and presses OK only from there (VerbindeFelder).
//   - After a save (Gespeichert): the form is emptied for the next row, OK dimmed, the focus put on the
//     first field, every window that shows master data refreshed; a change closes the dialog.
//   - Closing (Event_Close): the place is stored under the mode's window name, the open flag cleared.
//
// The public flags `Aendern` (change mode) and `TextAenderung` (the program is filling the form; the
// fields' handlers hold back) are the dialog's own state; Still holds TextAenderung for a scope.

#include <functional>
#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class Label;
class PushButton;
class TextField;
} // namespace platform::gui

class EditDialog : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;

    // Whether the dialog is open in a mode in this program.
    bool IstOffen() const { return !offenerName_.empty(); }
    // A closed dialog is not reused: the next opening starts from a fresh form.
    bool Verbraucht() const { return !IsOpen() && !Visible() && offenerName_.empty(); }

    virtual void OK_Action() = 0;
    void Abbrechen_Action();
    virtual bool _AblageSchliessen_Action();
    void Event_Close() override;

    platform::gui::PushButton& OK() { return *ok_; }
    platform::gui::PushButton& Abbrechen() { return *abbrechen_; }

    bool Aendern = false;
    bool TextAenderung = true;

protected:
    struct Form {
        const char* einfuegen = ""; // the window name of insert and copy mode
        const char* aendern = "";   // the window name of change mode
        Text titelAendern{};        // the title in change mode
        bool groesse = false;       // the dialog can be resized: its stored size comes back too
        const char* debugName = ""; // of its lines in the debug log
    };
    EditDialog(int breite, int hoehe, Form form);
    ~EditDialog() override;

    // Cancel and OK ("Insert" until change mode), in that order where the form has them.
    void ErstelleKnoepfe(platform::gui::Rect abbrechen, platform::gui::Rect ok,
                         unsigned locks = platform::gui::LockLeftTop);
    // Every field gets the edit context menu; in `felder` Return and Shift+Return move to the next and
    // the previous field; in `letztes` Shift+Return moves back and Return is left to the window, where
    // it presses OK, the default button while `letztes` has the focus.
    void VerbindeFelder(std::initializer_list<platform::gui::TextField*> felder, platform::gui::TextField& letztes);

    // The window name of the mode in force.
    std::string FensterName() const;
    // Opens the dialog under the window name (place, and size with Form::groesse), letting go of the
    // other mode's.
    void Oeffne(const std::string& fensterName);
    void OeffneEinfuegen() { Oeffne(form_.einfuegen); }
    // Change mode: its title and window name, Aendern set, OK captioned "Change".
    void OeffneAendern();
    // The key of a stored row cannot be edited: its field is read-only and its label red.
    static void SperreSchluessel(platform::gui::TextField& feld, platform::gui::Label& text);

    // What follows a save that was committed: `leeren` empties the form, `dimOK` judges OK, the focus
    // goes to `fokus`, the master-data windows are refreshed; a change closes the dialog.
    void Gespeichert(const std::function<void()>& leeren, const std::function<void()>& dimOK,
                     platform::gui::Control& fokus);

    // Holds TextAenderung set while the program fills fields, and gives back what it was.
    struct Still {
        explicit Still(bool& flag) : flag_(flag), vorher_(flag) { flag_ = true; }
        ~Still() { flag_ = vorher_; }
        Still(const Still&) = delete;
        Still& operator=(const Still&) = delete;
        bool& flag_;
        bool vorher_;
    };
    // A key or kind letter as typed in capitals: the ASCII letters raised, every other character kept.
    static std::string Gross(const std::string& s);

    platform::gui::PushButton* ok_ = nullptr;
    platform::gui::PushButton* abbrechen_ = nullptr;

private:
    Form form_;
    std::string offenerName_; // the window name the dialog is open under, empty while closed
};
