#pragma once
// What the designer's Copy command needs of the dialog in which the user ticks the layouts that get the
// selected element: told the source layout and the element's name, shown modally, asked for the six
// choices (one per layout index, all false after Cancel), then closed. A new dialog is made for each use:
// the program's window KopierAuswahl, unless a test installs a maker of its own.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class KopierAuswahlDialog {
public:
    virtual ~KopierAuswahlDialog() = default;

    // Disables the source layout, and for elements of title pages only the following-page layouts.
    virtual void SetzeWert(std::int64_t index, const std::string& name) = 0;
    virtual void ShowModal() = 0;
    virtual void LeseWert(std::array<bool, 6>& ziel) const = 0;
    virtual void Close() = 0;

    static std::unique_ptr<KopierAuswahlDialog> Neu();
    static void SetzeFabrik(std::function<std::unique_ptr<KopierAuswahlDialog>()> fabrik);
};
