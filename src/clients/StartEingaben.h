#pragma once
// The start dialog: the login of the program. Shown once at start-up, modally, when no current client
// could be determined or when users exist; it fixes the current client and, under user management, the
// user, the administrator flag and the role for this run, and remembers the chosen positions for the
// next start. A wrong password, no right for the client or Quit end the program at once.

#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class Canvas;
class CheckBox;
class Label;
class PopupMenu;
class PushButton;
class TextField;
} // namespace platform::gui

class StartEingaben : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"StartEingaben.ResFensterTitel", "Start"};
    static constexpr Text ResBeenden{"StartEingaben.ResBeenden", "Quit"};
    static constexpr Text ResFalschesPasswort{
        "StartEingaben.ResFalschesPasswort",
        "^P was started with a wrong password.\r\rPlease check the capitalization. ^P will terminate now."};
    static constexpr Text ResKeineBerechtigung{
        "StartEingaben.ResKeineBerechtigung",
        "No right.\r\rYou are not allowed to open this client. ^P will terminate now."};
    static constexpr Text HlpMandantAuswaehlen{"StartEingaben.HlpMandantAuswaehlen", "Please choose a client."};
    static constexpr Text HlpPasswortEin{"StartEingaben.HlpPasswortEin", "Enter the password for the chosen client."};
    static constexpr Text HlpSchluesselbund{"StartEingaben.HlpSchluesselbund",
                                            "With this option you store the password in the key chain. For more "
                                            "information, look into the documentation, please."};
    static constexpr Text HlpBeenden{"StartEingaben.HlpBeenden", "Here you quit the program."};
    static constexpr Text HlpStarten{"StartEingaben.HlpStarten", "Here you start the program"};

    StartEingaben();

    // Shows a new dialog modally (the start-up's one call).
    static void Zeige();

    void MandantAuswahl_Open();
    void BenutzerAuswahl_Open();
    void Event_Open() override;
    void OK_Action();
    void Beenden_Action();
    // OK only while a client is chosen.
    void DimOK();

    // Whether the dialog ended the program (wrong password, no right, Quit).
    bool ProgrammBeendet() const { return beendet_; }

    platform::gui::Canvas* MuehlenBild = nullptr;
    platform::gui::Canvas* SchriftLin = nullptr;
    platform::gui::Label* MandantText = nullptr;
    platform::gui::PopupMenu* MandantAuswahl = nullptr;
    platform::gui::Label* BenutzerText = nullptr;
    platform::gui::PopupMenu* BenutzerAuswahl = nullptr;
    platform::gui::Label* PasswortText = nullptr;
    platform::gui::TextField* Passwort = nullptr;
    platform::gui::CheckBox* Schluesselbund = nullptr;
    platform::gui::PushButton* Beenden = nullptr;
    platform::gui::PushButton* OK = nullptr;

private:
    void CreateControls();
    void Beende(const std::string& meldung);
    bool beendet_ = false;
    // Users exist: asked when the dialog opens; true until then, so no login is passed over.
    bool verwaltung_ = true;
};
