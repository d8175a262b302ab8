#pragma once
// The one window of a class that the program keeps, such as a master-data list or its edit dialog:
// created on first use and kept until released (at the end of the program, or by a test).
//
// A window class derives from SingleWindow<itself> and so gains Instance, Exists and Release. Two
// optional members of the window change what they do:
//   - `bool Verbraucht() const`: a window that answers true (a dialog that was closed) is not reused;
//     the next Instance() makes a fresh one, so every opening starts from a fresh form;
//   - `bool IstOffen() const`: the window class gains Offen(), whether its window is open in this
//     program (asked of the window, never of a stored flag).
// Both must be public.

#include <memory>

template <class T> class SingleWindow {
public:
    static T& Instance() {
        auto& w = Slot();
        if constexpr (requires(const T& t) { t.Verbraucht(); })
            if (w && w->Verbraucht())
                w.reset();
        if (!w)
            w = std::make_unique<T>();
        return *w;
    }
    static bool Exists() { return Slot() != nullptr; }
    // A template of its own, so the test waits for the call, where the window class is complete (clang
    // would otherwise judge it while the class is still being defined).
    template <class W = T>
    static bool Offen() requires requires(const W& w) { w.IstOffen(); }
    { return Slot() && Slot()->IstOffen(); }
    static void Release() { Slot().reset(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> w;
        return w;
    }
};
