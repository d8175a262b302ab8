#include "clients/LinuxDistribution.h"

#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Resourcen.h"
#include "core/Voreinstellungen.h"
#include "platform/Utf8.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Label.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "ui/helpers/DialogHilfsroutinen.h"

std::int64_t LinuxDistribution::Erkenne(const std::string& beschreibung) {
    const char* namen[] = {"Ubuntu", "Mint", "Suse", "Manjaro"};
    for (std::int64_t i = 0; i < 4; ++i)
        if (platform::Utf8::ContainsIgnoreCase(beschreibung, namen[i]))
            return i + 1;
    return 1;
}

void LinuxDistribution::Zeige() {
    LinuxDistribution dialog;
    dialog.ShowModal();
}

LinuxDistribution::LinuxDistribution() : Window(Kind::MovableModal, 513, 280) {
    CreateControls();
    LinuxDistribution_Open();
}

void LinuxDistribution::CreateControls() {
    using namespace platform::gui;
    SetTitle(ResFenstertitel());
    SetResizable(false);
    SetCloseBox(false);
    SetMinimizeBox(false);
    SetMaximizeBox(false);

    Canvas1 = &Add<Canvas>("Canvas1", {20, 20, 32, 32});
    Canvas1->OnPaint = [this](Graphics& g) { Canvas1_Paint(g); };
    Hinweistext = &Add<Label>("Hinweistext", {72, 20, 421, 150});
    Hinweistext->SetText(ResHinweis());
    Hinweistext->SetMultiline(true);
    LinuxDistributionText = &Add<Label>("LinuxDistributionText", {72, 188, 110, 20});
    LinuxDistributionText->SetText(Resourcen::ResDistributionDP());
    Distributionen = &Add<PopupMenu>("LinuxDistribution", {188, 186, 200, 24});
    for (const std::string& name :
         {Resourcen::ResUbuntu(), Resourcen::ResMint(), Resourcen::ResSuse(), Resourcen::ResManjaro()})
        Distributionen->AddRow(name);
    Distributionen->SetListIndex(0);
    Distributionen->SetTabIndex(0);
    OK = &Add<PushButton>("OK", {413, 240, 80, 24});
    OK->SetCaption(Resourcen::ResOK());
    OK->SetTabIndex(1);
    OK->OnAction = [this] { OK_Action(); };
    SetDefaultButton(OK);
}

void LinuxDistribution::LinuxDistribution_Open() {
    // The stored value is not asked: the dialog starts from the running system.
    Distributionen->SetListIndex(static_cast<int>(Erkenne(Hilfsroutinen::GetLinuxDistribution()) - 1));
}

void LinuxDistribution::Canvas1_Paint(platform::gui::Graphics& g) {
    platform::gui::Canvas::DrawStockIcon(g, platform::gui::StockIcon::Caution, 0, 0, 32);
}

void LinuxDistribution::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
}

void LinuxDistribution::OK_Action() {
    GlobaleDaten::VorEin->SetLinuxDistribution(Distributionen->ListIndex() + 1);
    Close();
}
