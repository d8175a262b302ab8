#pragma once
// Small value types shared by the toolkit layer: pixel rectangles, edge anchors, colours, keys and tags.
// Deliberately free of GTK so that every window's header can include it.

#include <any>
#include <cstdint>
#include <optional>
#include <string>

namespace platform::gui {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// Edges of the parent a control keeps its distance to when the parent is resized. Anchored on both
// opposite sides it stretches, anchored on the far side only it moves.
enum Lock : unsigned {
    LockNone = 0,
    LockLeft = 1,
    LockTop = 2,
    LockRight = 4,
    LockBottom = 8,
    LockLeftTop = LockLeft | LockTop,
    LockAll = LockLeft | LockTop | LockRight | LockBottom,
};

struct Color {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Color&) const = default;
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color White() { return {255, 255, 255}; }
    static Color FromRGB(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
};

enum class Alignment { Default, Left, Center, Right, Decimal };

// A pressed key as the windows' key handlers see it. Control keys arrive as the characters the old
// desktop toolkit used: 3 Enter (keypad), 8 Backspace, 9 Tab, 13 Return, 27 Escape, 28 left, 29 right,
// 30 up, 31 down, 127 Delete, 1 Home, 4 End, 11 page up, 12 page down; function keys as "F1" to "F12";
// every other key as the UTF-8 text of its character.
struct KeyEvent {
    std::string key;
    bool shift = false;
    bool control = false; // the menu-shortcut modifier on this desktop
    bool alt = false;
    unsigned keyval = 0; // the toolkit's key code, for rare uses
    bool Is(char c) const { return key.size() == 1 && key[0] == c; }
};

namespace Keys {
inline constexpr char Enter = 3;
inline constexpr char Backspace = 8;
inline constexpr char Tab = 9;
inline constexpr char Return = 13;
inline constexpr char Escape = 27;
inline constexpr char Left = 28;
inline constexpr char Right = 29;
inline constexpr char Up = 30;
inline constexpr char Down = 31;
inline constexpr char Delete = 127;
inline constexpr char Home = 1;
inline constexpr char End = 4;
inline constexpr char PageUp = 11;
inline constexpr char PageDown = 12;
} // namespace Keys

// Row and cell tags of lists and pop-up menus hold any value the window wants to keep with a row.
using Tag = std::any;

// Reads a tag that holds text or a whole number as text ("" for anything else or no value).
std::string TagText(const Tag& tag);
// Reads a tag that holds a whole number, or text that is one, as a number.
std::optional<std::int64_t> TagInt64(const Tag& tag);

} // namespace platform::gui
