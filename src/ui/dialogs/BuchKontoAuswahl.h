#pragma once
// Asks on which side of a tax booking the net amount belongs when both accounts are expense accounts
// or neither is. Created for one question, shown modally, read after it closed.

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class Label;
class PushButton;
} // namespace platform::gui

class BuchKontoAuswahl : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"BuchKontoAuswahl.ResFensterTitel", "Choose Account"};
    static constexpr Text ResMeldung2{"BuchKontoAuswahl.ResMeldung2", "Please choose the account for the net amount."};
    static constexpr Text ResSoll{"BuchKontoAuswahl.ResSoll", "Debit"};
    static constexpr Text ResHaben{"BuchKontoAuswahl.ResHaben", "Credit"};
    static constexpr Text ResMeldungAufWand{
        "BuchKontoAuswahl.ResMeldungAufWand",
        "There are two expense accounts. ^P can't determine where to book the net amount."};
    static constexpr Text ResMeldungBestand{
        "BuchKontoAuswahl.ResMeldungBestand",
        "There are two asset accounts. ^P can't determine where to book the net amount."};

    BuchKontoAuswahl();

    platform::gui::Label& Meldungstext() { return *meldungstext_; }
    platform::gui::Label& HinweisText() { return *hinweisText_; }
    platform::gui::PushButton& Soll() { return *soll_; }
    platform::gui::PushButton& Haben() { return *haben_; }

    void Soll_Action();
    void Haben_Action();
    void Event_Open() override;
    void Event_Close() override;

    void SetzeAufwand();
    void SetzeBestand();
    bool GetSollGedrueckt() const { return SollGedrueckt; }

private:
    void CreateControls();

    bool SollGedrueckt = false;
    platform::gui::Label* meldungstext_ = nullptr;
    platform::gui::Label* hinweisText_ = nullptr;
    platform::gui::PushButton* soll_ = nullptr;
    platform::gui::PushButton* haben_ = nullptr;
};
