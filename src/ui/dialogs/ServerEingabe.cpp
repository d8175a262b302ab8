#include "ui/dialogs/ServerEingabe.h"

#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace {

constexpr int kFeldLaenge = 250;

} // namespace

ServerEingabe::ServerEingabe() : Window(Kind::MovableModal, 258, 223) {
    CreateControls();
    Name_Open();
    Host_Open();
    Port_Open();
    User_Open();
    Passwort_Open();
}

void ServerEingabe::CreateControls() {
    using namespace platform::gui;
    SetTitle(Fenstertitel());
    SetResizable(false);
    SetCloseBox(false);

    struct Zeile {
        Label** label;
        TextField** feld;
        const char* labelName;
        const char* feldName;
        Text text;
    };
    const Zeile zeilen[] = {
        {&NameText, &Name, "NameText", "Name", ResNameDP},
        {&HostText, &Host, "HostText", "Host", ResHostDP},
        {&PortText, &Port, "PortText", "Port", ResPortDP},
        {&UserText, &User, "UserText", "User", ResUserDP},
        {&PasswortText, &Passwort, "PasswortText", "Passwort", ResPasswordDP},
    };
    int top = 20;
    int tab = 0;
    for (const auto& z : zeilen) {
        *z.label = &Add<Label>(z.labelName, {20, top + 2, 80, 20});
        (*z.label)->SetText(z.text());
        (*z.label)->SetAlignment(Alignment::Right);
        *z.feld = &Add<TextField>(z.feldName, {106, top, 132, 22});
        (*z.feld)->SetMaximumLength(kFeldLaenge);
        (*z.feld)->SetTabIndex(tab++);
        top += 32;
    }
    Passwort->SetPassword(true);
    Name->OnMouseDown = [this](int, int, bool context) { return Name_MouseDown(context); };
    Host->OnMouseDown = [this](int, int, bool context) { return Host_MouseDown(context); };
    Port->OnMouseDown = [this](int, int, bool context) { return Port_MouseDown(context); };
    User->OnMouseDown = [this](int, int, bool context) { return User_MouseDown(context); };
    Passwort->OnMouseDown = [this](int, int, bool context) { return Passwort_MouseDown(context); };

    // Cancel stands left of OK here; the dialog preparation puts OK first when the window opens.
    Abbrechen = &Add<PushButton>("Abbrechen", {68, 183, 80, 20});
    Abbrechen->SetCaption(Resourcen::ResAbbrechen());
    Abbrechen->SetTabIndex(tab++);
    Abbrechen->OnAction = [this] { Abbrechen_Action(); };
    OK = &Add<PushButton>("OK", {158, 183, 80, 20});
    OK->SetCaption("OK");
    OK->SetTabIndex(tab++);
    OK->OnAction = [this] { OK_Action(); };
    SetCancelButton(Abbrechen);
    SetDefaultButton(OK);
}

void ServerEingabe::Name_Open() {
    Name->SetText(GlobaleDaten::DatenbankName);
}

void ServerEingabe::Host_Open() {
    Host->SetText(GlobaleDaten::DatenbankHost);
}

void ServerEingabe::Port_Open() {
    Port->SetText(StringUtils::IntegerText(GlobaleDaten::DatenbankPort));
}

void ServerEingabe::User_Open() {
    User->SetText(GlobaleDaten::DatenbankUserName);
}

void ServerEingabe::Passwort_Open() {
    Passwort->SetText(GlobaleDaten::DatenbankPassword);
}

// The field handles the click itself afterwards, so an ordinary click places the caret as usual.
bool ServerEingabe::Name_MouseDown(bool contextClick) {
    CMRoutinen::CMEditDialog(*Name, contextClick);
    return false;
}

bool ServerEingabe::Host_MouseDown(bool contextClick) {
    CMRoutinen::CMEditDialog(*Host, contextClick);
    return false;
}

bool ServerEingabe::Port_MouseDown(bool contextClick) {
    CMRoutinen::CMEditDialog(*Port, contextClick);
    return false;
}

bool ServerEingabe::User_MouseDown(bool contextClick) {
    CMRoutinen::CMEditDialog(*User, contextClick);
    return false;
}

bool ServerEingabe::Passwort_MouseDown(bool contextClick) {
    CMRoutinen::CMEditDialog(*Passwort, contextClick);
    return false;
}

void ServerEingabe::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this, OK, Abbrechen);
}

void ServerEingabe::Abbrechen_Action() {
    OkGedrueckt = false;
    ui::DialogParts::EndDialog(*this);
}

void ServerEingabe::OK_Action() {
    OkGedrueckt = true;
    GlobaleDaten::DatenbankName = Name->Text();
    GlobaleDaten::DatenbankHost = Host->Text();
    GlobaleDaten::DatenbankPort = PortAusText(Port->Text());
    GlobaleDaten::DatenbankUserName = User->Text();
    GlobaleDaten::DatenbankPassword = Passwort->Text();
    ui::DialogParts::EndDialog(*this);
}

std::int64_t ServerEingabe::PortAusText(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    return StringUtils::Val(std::string_view(text).substr(start));
}
