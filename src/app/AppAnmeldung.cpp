#include "app/AppAnmeldung.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "platform/gui/Application.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"

namespace {

void Beende(const std::string& meldung) {
    if (!meldung.empty())
        platform::gui::MsgBox(StringUtils::ErsetzeText(meldung));
    GlobaleDaten::ForceQuit = true;
    if (auto* app = platform::gui::Application::Instance())
        app->Quit();
}

} // namespace

AppAnmeldung::AppAnmeldung(const std::vector<std::string>& mandanten) : Window(Kind::MovableModal, 320, 110) {
    SetTitle(ResTitel());
    auto& text = Add<platform::gui::Label>("MandantText", {20, 22, 80, 20});
    text.SetText(Resourcen::ResMandantDP());
    mandanten_ = &Add<platform::gui::PopupMenu>("Mandanten", {100, 20, 200, 24});
    for (const auto& m : mandanten)
        mandanten_->AddRow(m);
    if (!mandanten.empty())
        mandanten_->SetListIndex(0);
    beenden_ = &Add<platform::gui::PushButton>("Beenden", {120, 70, 80, 24});
    beenden_->SetCaption(ResBeenden());
    beenden_->SetCancel(true);
    beenden_->OnAction = [this] { Close(); };
    ok_ = &Add<platform::gui::PushButton>("OK", {220, 70, 80, 24});
    ok_->SetCaption("OK");
    ok_->SetDefault(true);
    ok_->OnAction = [this] {
        bestaetigt_ = true;
        Close();
    };
    SetDefaultButton(ok_);
    SetCancelButton(beenden_);
}

std::string AppAnmeldung::Gewaehlt() const {
    return mandanten_->Text();
}

void AppAnmeldung::Zeige() {
    auto benutzer = DBInterface::DBSelBenutzer();
    if (benutzer && benutzer->RecordCount() > 0) {
        Beende(ResKeineAnmeldung());
        return;
    }
    std::vector<std::string> mandanten;
    if (auto liste = DBInterface::DBSelVoreinstellungMandanten())
        for (; !liste->AtEnd(); liste->MoveNext())
            mandanten.push_back(liste->StringValue("Wert"));
    if (mandanten.empty()) {
        Beende(ResKeinMandant());
        return;
    }
    AppAnmeldung dialog(mandanten);
    dialog.ShowModal();
    if (!dialog.Bestaetigt()) {
        Beende({});
        return;
    }
    GlobaleDaten::Mandant = dialog.Gewaehlt();
}
