#include "clients/About.h"

#include <memory>

#include "clients/ProgrammBilder.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "platform/Utf8.h"
#include "platform/Version.h"
#include "platform/gui/Application.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Keyboard.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace {

std::unique_ptr<About>& Einzige() {
    static std::unique_ptr<About> fenster;
    return fenster;
}

} // namespace

std::string About::VersionsZeile(bool suffix) {
    std::string zeile = platform::Utf8::ReplaceAll(GlobaleDaten::VersionsAusgabe(), "^0", StringUtils::GetProgVersion());
    if (suffix)
        zeile += "-" + std::to_string(platform::ProgramNonReleaseVersion());
    return zeile;
}

About& About::Instance() {
    // A closed window is gone: the next use makes a fresh one, whose open handlers run again.
    if (!Einzige() || !Einzige()->IsOpen())
        Einzige() = std::make_unique<About>();
    return *Einzige();
}

bool About::Exists() {
    return Einzige() != nullptr;
}

void About::Zeige() {
    Instance().ShowModal();
    if (Einzige() && !Einzige()->IsOpen())
        Einzige().reset();
}

void About::ZeigeSplash() {
    auto& fenster = Instance();
    fenster.Show();
    fenster.SetzeStart();
}

void About::SchliesseSplash() {
    if (!Einzige())
        return;
    Einzige()->Hide();
    Einzige()->Close();
    Einzige().reset();
}

About::About() : Window(Kind::MovableModal, 423, 240) {
    CreateControls();
    Version_Open();
    Copyright_Open();
}

void About::CreateControls() {
    using namespace platform::gui;
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetCloseBox(false);
    SetMinimizeBox(false);
    SetMaximizeBox(false);
    SetPlacement(Placement::MainScreenCentre);

    MuehlenBild = &Add<Canvas>("MuehlenBild", {0, 0, 128, 238});
    ProgrammBilder::Zeige(*MuehlenBild, ProgrammBilder::kMuehle);
    SchriftLin = &Add<Canvas>("SchriftLin", {140, 20, 275, 52});
    ProgrammBilder::Zeige(*SchriftLin, ProgrammBilder::kSchriftzugLin);
    SchriftLin->SetVisible(false);
    Version = &Add<Label>("Version", {140, 96, 275, 20});
    Version->SetText(GlobaleDaten::VersionsAusgabe());
    Version->SetBold(true);
    Version->SetAlignment(Alignment::Center);
    Copyright = &Add<Label>("Copyright", {140, 124, 275, 20});
    Copyright->SetText(ResCopyright());
    Copyright->SetAlignment(Alignment::Center);
    StartText = &Add<Label>("StartText", {243, 202, 160, 20});
    StartText->SetText(ResStarte());
    StartText->SetTextColor(Color{14, 34, 130});
    StartText->SetAlignment(Alignment::Right);
    StartText->SetVisible(false);
    OK = &Add<PushButton>("OK", {323, 200, 80, 24});
    OK->SetCaption(Resourcen::ResOK());
    OK->OnAction = [this] { OK_Action(); };
    SetDefaultButton(OK);
}

void About::Version_Open() {
    // The first splash comes before the preferences: it never carries the build counter.
    const bool taste = GlobaleDaten::VorEin != nullptr &&
                       (platform::gui::Keyboard::AsyncControlKey() || platform::gui::Keyboard::AsyncAltKey());
    Version->SetText(VersionsZeile(taste));
}

void About::Copyright_Open() {
    Copyright->SetText(platform::Utf8::ReplaceAll(Copyright->Text(), "^0", StringUtils::GetProgJahr()));
}

void About::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
    SchriftLin->SetVisible(true);
}

void About::OK_Action() {
    Hide();
    Close();
}

void About::SetzeStart() {
    OK->SetVisible(false);
    StartText->SetVisible(true);
    // The start-up keeps the event loop busy: the splash is painted now, or not before the start ends.
    Refresh();
    SchriftLin->Refresh();
    MuehlenBild->Refresh();
    platform::gui::Application::DoEvents();
}
