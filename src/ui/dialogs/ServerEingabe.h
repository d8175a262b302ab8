#pragma once
// The dialog in which the user enters the connection data of a database server: database name, host,
// port, user name and password. It shows the connection globals and, on OK, writes the entered values
// back into them; it never connects itself, the caller does.

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class Label;
class PushButton;
class TextField;
} // namespace platform::gui

class ServerEingabe : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text Fenstertitel{"ServerEingabe.Fenstertitel", "Enter Server data"};
    static constexpr Text ResNameDP{"ServerEingabe.ResNameDP", "Name:"};
    static constexpr Text ResHostDP{"ServerEingabe.ResHostDP", "Host:"};
    static constexpr Text ResPortDP{"ServerEingabe.ResPortDP", "Port:"};
    static constexpr Text ResUserDP{"ServerEingabe.ResUserDP", "User:"};
    static constexpr Text ResPasswordDP{"ServerEingabe.ResPasswordDP", "Password:"};

    ServerEingabe();

    // True when the dialog was closed with OK; the five connection globals then hold the entries.
    bool GetOKGedrueckt() const { return OkGedrueckt; }

    void Name_Open();
    void Host_Open();
    void Port_Open();
    void User_Open();
    void Passwort_Open();
    bool Name_MouseDown(bool contextClick);
    bool Host_MouseDown(bool contextClick);
    bool Port_MouseDown(bool contextClick);
    bool User_MouseDown(bool contextClick);
    bool Passwort_MouseDown(bool contextClick);
    void Abbrechen_Action();
    void OK_Action();
    void Event_Open() override;

    platform::gui::Label* NameText = nullptr;
    platform::gui::TextField* Name = nullptr;
    platform::gui::Label* HostText = nullptr;
    platform::gui::TextField* Host = nullptr;
    platform::gui::Label* PortText = nullptr;
    platform::gui::TextField* Port = nullptr;
    platform::gui::Label* UserText = nullptr;
    platform::gui::TextField* User = nullptr;
    platform::gui::Label* PasswortText = nullptr;
    platform::gui::TextField* Passwort = nullptr;
    platform::gui::PushButton* Abbrechen = nullptr;
    platform::gui::PushButton* OK = nullptr;

    // The port as the dialog reads it: the leading whole number, blanks around it ignored; 0 for none.
    static std::int64_t PortAusText(const std::string& text);

private:
    void CreateControls();
    bool OkGedrueckt = false;
};
