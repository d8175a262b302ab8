#include "platform/gui/Keyboard.h"

#include <gtkmm.h>

#include <set>

#include "platform/gui/MenuItem.h"

namespace platform::gui::Keyboard {

namespace {

struct State {
    std::set<unsigned> held; // lower-case key codes
    unsigned modifiers = 0;  // of the last key event
};

State& TheState() {
    static State state;
    return state;
}

bool Held(std::initializer_list<unsigned> keyvals) {
    for (unsigned k : keyvals)
        if (TheState().held.count(k))
            return true;
    return false;
}

} // namespace

void NoteKeyEvent(unsigned keyval, unsigned modifierState, bool pressed) {
    State& s = TheState();
    const unsigned key = gdk_keyval_to_lower(keyval);
    if (pressed)
        s.held.insert(key);
    else
        s.held.erase(key);
    s.modifiers = modifierState;
}

void Forget() {
    TheState() = State{};
}

bool AsyncKeyDown(std::string_view key) {
    const Shortcut parsed = Shortcut::Parse(key);
    return parsed.Valid() && TheState().held.count(gdk_keyval_to_lower(parsed.keyval)) > 0;
}

// A modifier counts as held when its own key is down or the last event said so; a key pressed with the
// modifier already down reports it only in its state.
bool AsyncControlKey() {
    return Held({GDK_KEY_Control_L, GDK_KEY_Control_R}) || (TheState().modifiers & GDK_CONTROL_MASK) != 0;
}

bool AsyncShiftKey() {
    return Held({GDK_KEY_Shift_L, GDK_KEY_Shift_R}) || (TheState().modifiers & GDK_SHIFT_MASK) != 0;
}

bool AsyncAltKey() {
    return Held({GDK_KEY_Alt_L, GDK_KEY_Alt_R}) || (TheState().modifiers & GDK_MOD1_MASK) != 0;
}

} // namespace platform::gui::Keyboard
