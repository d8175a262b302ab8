#pragma once
// The client and period dialog: changes the current client and accounting year in one step. OK runs the
// whole client switch (MandantWechsel), also when neither changed; Cancel changes nothing. The client list
// holds the clients the logged-in user may open.

#include <cstdint>
#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class BevelButton;
class Label;
class PopupMenu;
class PushButton;
class TextField;
} // namespace platform::gui

class MandantAuswaehlen : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"MandantAuswaehlen.ResFensterTitel", "Choose period / client"};
    static constexpr Text ResMandantDP{"MandantAuswaehlen.ResMandantDP", "Client:"};
    static constexpr Text ResFortschritt{"MandantAuswaehlen.ResFortschritt", "Open client..."};

    // The year of the field's text: its numeric value cut to a whole number, 0 when it holds none.
    static std::int64_t JahrAusText(const std::string& text);
    // A year the program can date: from 1716 to 9999.
    static bool JahrGueltig(std::int64_t jahr);

    // The single instance, made on first use and released when it closes.
    static MandantAuswaehlen& Instance();
    static bool Exists();
    static void Release();
    // Shows the single instance modally.
    static void Zeige();

    MandantAuswaehlen();

    void JahrEin_Open();
    bool JahrEin_MouseDown(bool contextClick);
    void JahrEin_TextChange();
    void JahrPop_Open();
    bool JahrPop_MouseDown();
    void JahrPop_Action();
    void MandantPop_Open();
    void MandantPop_Change();
    void Abbrechen_Action();
    void OK_Action();
    void Event_Close() override;
    void Event_Open() override;
    void CheckOK();

    bool TextAenderung = true;

    platform::gui::Label* JahrText = nullptr;
    platform::gui::TextField* JahrEin = nullptr;
    platform::gui::BevelButton* JahrPop = nullptr;
    platform::gui::Label* MandantText = nullptr;
    platform::gui::PopupMenu* MandantPop = nullptr;
    platform::gui::PushButton* Abbrechen = nullptr;
    platform::gui::PushButton* OK = nullptr;

private:
    void CreateControls();
};
