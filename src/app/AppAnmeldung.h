#pragma once
// The small start dialog of this build: when no client is set it asks which client to open. Logging in
// users with their passwords is the full start dialog's; while users exist and that dialog is not part
// of the program, the program does not start, so that no password is ever passed over.

#include <string>
#include <vector>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class PopupMenu;
class PushButton;
} // namespace platform::gui

class AppAnmeldung : public platform::gui::Window {
public:
    // Shows the dialog modally when it is needed; afterwards GlobaleDaten::Mandant is set, or the quit
    // has been requested with GlobaleDaten::ForceQuit set.
    static void Zeige();

    explicit AppAnmeldung(const std::vector<std::string>& mandanten);
    platform::gui::PopupMenu& Mandanten() { return *mandanten_; }
    platform::gui::PushButton& OK() { return *ok_; }
    platform::gui::PushButton& Beenden() { return *beenden_; }
    bool Bestaetigt() const { return bestaetigt_; }
    std::string Gewaehlt() const;

    static constexpr platform::LocalizedText::Constant ResTitel{"AppAnmeldung.ResTitel", "Start"};
    static constexpr platform::LocalizedText::Constant ResBeenden{"AppAnmeldung.ResBeenden", "Quit"};
    static constexpr platform::LocalizedText::Constant ResKeineAnmeldung{
        "AppAnmeldung.ResKeineAnmeldung",
        "This database has users who must log in, and this build of ^P has no login. ^P will quit now."};
    static constexpr platform::LocalizedText::Constant ResKeinMandant{
        "AppAnmeldung.ResKeinMandant", "This database holds no client. ^P will quit now."};

private:
    platform::gui::PopupMenu* mandanten_ = nullptr;
    platform::gui::PushButton* ok_ = nullptr;
    platform::gui::PushButton* beenden_ = nullptr;
    bool bestaetigt_ = false;
};
