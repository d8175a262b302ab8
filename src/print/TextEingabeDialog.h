#pragma once
// What the designer's Text command needs of the text-element editor: handed the element's RTF, shown
// modally, then asked for the edited RTF and whether the user confirmed it with OK. A new editor is made
// for each use: the program's window TextEingabe, unless a test installs a maker of its own.

#include <functional>
#include <memory>
#include <string>

class TextEingabeDialog {
public:
    virtual ~TextEingabeDialog() = default;

    virtual void SetText(const std::string& rtf) = 0;
    virtual void ShowModal() = 0;
    // The RTF accepted with OK and true; false (and the empty text) after Cancel or the close box.
    virtual bool GetText(std::string& rtf) = 0;

    static std::unique_ptr<TextEingabeDialog> Neu();
    static void SetzeFabrik(std::function<std::unique_ptr<TextEingabeDialog>()> fabrik);
};
