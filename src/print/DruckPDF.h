#pragma once
// The PDF settings dialog: paper format and orientation and, for text documents, font, size and the two
// margins (in PDF points, though labelled pixels). The printing code makes one per job, shows it
// modally and reads its values with GetWerte, true only after OK. Whenever it closes it remembers its
// controls as the window value "WertePDF", from which it opens next time.

#include <cstdint>
#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class Label;
class PopupMenu;
class PushButton;
class TextField;
} // namespace platform::gui

class DruckPDF : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"DruckPDF.ResFensterTitel", "Export to PDF"};
    static constexpr Text ResPapierformatDP{"DruckPDF.ResPapierformatDP", "Paper size:"};
    static constexpr Text ResPapierformate{"DruckPDF.ResPapierformate", "DIN A3\rDIN A4\rDIN A5\rLetter\rLegal"};
    static constexpr Text ResAusrichtungDP{"DruckPDF.ResAusrichtungDP", "Orientation:"};
    static constexpr Text ResAusrichtungen{"DruckPDF.ResAusrichtungen", "Portrait\rLandscape"};
    static constexpr Text ResGroesseDP{"DruckPDF.ResGroesseDP", "Size:"};
    static constexpr Text ResRandDP{"DruckPDF.ResRandDP", "Border:"};
    static constexpr Text ResLinksDP{"DruckPDF.ResLinksDP", "Left border:"};
    static constexpr const char* kFensterName = "WertePDF";

    DruckPDF();

    platform::gui::Label& PapierformatText() { return *papierformatText_; }
    platform::gui::PopupMenu& Papierformat() { return *papierformat_; }
    platform::gui::Label& AusrichtungText() { return *ausrichtungText_; }
    platform::gui::PopupMenu& Ausrichtung() { return *ausrichtung_; }
    platform::gui::Label& SchriftArtText() { return *schriftArtText_; }
    platform::gui::PopupMenu& SchriftArt() { return *schriftArt_; }
    platform::gui::Label& SchriftGroesseText() { return *schriftGroesseText_; }
    platform::gui::PopupMenu& SchriftGroesse() { return *schriftGroesse_; }
    platform::gui::Label& BlattRandText() { return *blattRandText_; }
    platform::gui::TextField& BlattRand() { return *blattRand_; }
    platform::gui::Label& BlattRandEinheit() { return *blattRandEinheit_; }
    platform::gui::Label& BlattLinksText() { return *blattLinksText_; }
    platform::gui::TextField& BlattLinks() { return *blattLinks_; }
    platform::gui::Label& BlattLinksEinheit() { return *blattLinksEinheit_; }
    platform::gui::PushButton& Abbrechen() { return *abbrechen_; }
    platform::gui::PushButton& OK() { return *ok_; }

    void Abbrechen_Action();
    void OK_Action();
    void Event_Open() override;
    void Event_Close() override;

    // Paper format ("a3", "a4", "a5", "letter", "legal"), orientation ("p", "l"), font, size, left
    // border and border; true only after OK.
    bool GetWerte(std::string& papierformat, std::string& ausrichtung, std::string& schriftArt,
                  std::int64_t& schriftGroesse, std::int64_t& blattLinks, std::int64_t& blattRand) const;
    void DisableBorderFont();
    bool GetWerte(std::string& papierformat, std::string& ausrichtung) const;

private:
    void CreateControls();
    void SpeichereWerte();
    // The controls as the window value; false when the store refused.
    bool SchreibeFensterWerte();

    std::string PapierformatSave;
    std::int64_t BlattRandSave = 0;
    std::int64_t BlattLinksSave = 0;
    bool OKGedrueckt = false;
    std::string AusrichtungSave;
    std::string SchriftArtSave;
    std::int64_t SchriftGroesseSave = 0;
    bool werteGeschrieben_ = false;

    platform::gui::Label* papierformatText_ = nullptr;
    platform::gui::PopupMenu* papierformat_ = nullptr;
    platform::gui::Label* ausrichtungText_ = nullptr;
    platform::gui::PopupMenu* ausrichtung_ = nullptr;
    platform::gui::Label* schriftArtText_ = nullptr;
    platform::gui::PopupMenu* schriftArt_ = nullptr;
    platform::gui::Label* schriftGroesseText_ = nullptr;
    platform::gui::PopupMenu* schriftGroesse_ = nullptr;
    platform::gui::Label* blattRandText_ = nullptr;
    platform::gui::TextField* blattRand_ = nullptr;
    platform::gui::Label* blattRandEinheit_ = nullptr;
    platform::gui::Label* blattLinksText_ = nullptr;
    platform::gui::TextField* blattLinks_ = nullptr;
    platform::gui::Label* blattLinksEinheit_ = nullptr;
    platform::gui::PushButton* abbrechen_ = nullptr;
    platform::gui::PushButton* ok_ = nullptr;
};
