#pragma once
// The CUPS print settings dialog: paper, resolution, copies, the size of the page picture in pixels
// (border or top offset, left margin, width, height) and the two command templates that hand a page
// file to CUPS and delete it afterwards. The printing code makes one per job, shows it modally and reads
// its values with GetWerte, true only after OK. OK stores the templates for the client; whenever the
// dialog closes it remembers paper, resolution and sizes as the window value "WerteCUPS".

#include <cstdint>
#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Label.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class BevelButton;
class GroupBox;
class PopupMenu;
class PushButton;
class TextField;
class UpDownArrows;
} // namespace platform::gui

// The unit "Pixel" behind each of the four size fields, as members of one control array.
class PixelText : public platform::gui::Label {
public:
    PixelText();
    int Index = 0;
};

class DruckCUPS : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"DruckCUPS.ResFensterTitel", "Print"};
    static constexpr Text ResPapierformatDP{"DruckCUPS.ResPapierformatDP", "Paper size:"};
    static constexpr Text ResPapierFormate{"DruckCUPS.ResPapierFormate", "DIN A4\rLetter"};
    static constexpr Text ResAufloesungDP{"DruckCUPS.ResAufloesungDP", "Resolution:"};
    static constexpr Text ResAufloesungen{"DruckCUPS.ResAufloesungen", "150 dpi\r300 dpi\r600 dpi"};
    static constexpr Text ResLinksDP{"DruckCUPS.ResLinksDP", "Left:"};
    static constexpr Text ResRandDP{"DruckCUPS.ResRandDP", "Border:"};
    static constexpr Text ResBreiteDP{"DruckCUPS.ResBreiteDP", "Width:"};
    static constexpr Text ResHoeheDP{"DruckCUPS.ResHoeheDP", "Height:"};
    static constexpr Text ResDetailsDP{"DruckCUPS.ResDetailsDP", "Details:"};
    static constexpr Text ResObenDP{"DruckCUPS.ResObenDP", "Top:"};
    static constexpr Text ResDruckParameterDP{"DruckCUPS.ResDruckParameterDP", "Parameter for Printing:"};
    static constexpr Text ResDruckenDP{"DruckCUPS.ResDruckenDP", "Print:"};
    static constexpr Text ResLoeschenDP{"DruckCUPS.ResLoeschenDP", "Delete:"};
    static constexpr const char* kFensterName = "WerteCUPS";
    static constexpr const char* kDruckenStandard = "lpr -o media=^1 ^2";
    static constexpr const char* kLoeschenStandard = "rm ^1";

    DruckCUPS();

    platform::gui::Label& PapierformatText() { return *papierformatText_; }
    platform::gui::PopupMenu& Papierformat() { return *papierformat_; }
    platform::gui::Label& DruckAufloesungText() { return *druckAufloesungText_; }
    platform::gui::PopupMenu& DruckAufloesung() { return *druckAufloesung_; }
    platform::gui::GroupBox& Detailbox() { return *detailbox_; }
    platform::gui::Label& RandText() { return *randText_; }
    platform::gui::TextField& Rand() { return *rand_; }
    PixelText& PixelTexte(int index) { return *pixelText_[index]; }
    platform::gui::Label& LinksText() { return *linksText_; }
    platform::gui::TextField& Links() { return *links_; }
    platform::gui::Label& BreiteText() { return *breiteText_; }
    platform::gui::TextField& Breite() { return *breite_; }
    platform::gui::Label& HoeheText() { return *hoeheText_; }
    platform::gui::TextField& Hoehe() { return *hoehe_; }
    platform::gui::PushButton& Abbrechen() { return *abbrechen_; }
    platform::gui::PushButton& OK() { return *ok_; }
    platform::gui::GroupBox& Detailbox1() { return *detailbox1_; }
    platform::gui::Label& DruckParaText() { return *druckParaText_; }
    platform::gui::TextField& DruckPara() { return *druckPara_; }
    platform::gui::Label& LoeschParaText() { return *loeschParaText_; }
    platform::gui::TextField& LoeschPara() { return *loeschPara_; }
    platform::gui::BevelButton& DruckParaStandard() { return *druckParaStandard_; }
    platform::gui::BevelButton& LoeschParaStandard() { return *loeschParaStandard_; }
    platform::gui::Label& DruckAnzahlText() { return *druckAnzahlText_; }
    platform::gui::TextField& Anzahl() { return *anzahl_; }
    platform::gui::UpDownArrows& AnzahlArrows() { return *anzahlArrows_; }

    void Papierformat_Change();
    void DruckAufloesung_Change();
    void Abbrechen_Action();
    void OK_Action();
    void DruckParaStandard_Action();
    void DruckParaStandard_Open();
    void LoeschParaStandard_Action();
    void LoeschParaStandard_Open();
    void Anzahl_Open();
    void AnzahlArrows_Up();
    void AnzahlArrows_Down();
    void Event_Open() override;
    void Event_Close() override;

    // Paper name ("A4", "Letter"), scale factor, resolution, copies, width, height, left margin and
    // border (or top offset); true only after OK.
    bool GetWerte(std::string& papier, double& skalierfaktor, std::int64_t& aufloesung, std::int64_t& anzahl,
                  std::int64_t& breite, std::int64_t& hoehe, std::int64_t& links, std::int64_t& rand) const;
    bool GetWerte(std::string& papier, std::int64_t& skalierfaktor, std::int64_t& aufloesung, std::int64_t& anzahl,
                  std::int64_t& breite, std::int64_t& hoehe, std::int64_t& links, std::int64_t& rand) const;
    void SetzeOben();
    bool GetWerte(std::string& papier, std::int64_t& anzahl, std::int64_t& breite, std::int64_t& hoehe) const;

private:
    void CreateControls();
    void SetDetail();
    void SpeichereWerte();
    bool SchreibeFensterWerte();

    std::string PapierformatSave;
    std::int64_t SkalierfaktorSave = 0;
    std::int64_t BreiteSave = 0;
    std::int64_t HoeheSave = 0;
    std::int64_t LinksSave = 0;
    std::int64_t RandSave = 0;
    bool OKGedrueckt = false;
    std::int64_t AufloesungSave = 0;
    std::int64_t AnzahlSave = 0;
    bool werteGeschrieben_ = false;

    platform::gui::Label* papierformatText_ = nullptr;
    platform::gui::PopupMenu* papierformat_ = nullptr;
    platform::gui::Label* druckAufloesungText_ = nullptr;
    platform::gui::PopupMenu* druckAufloesung_ = nullptr;
    platform::gui::GroupBox* detailbox_ = nullptr;
    platform::gui::Label* randText_ = nullptr;
    platform::gui::TextField* rand_ = nullptr;
    PixelText* pixelText_[4] = {};
    platform::gui::Label* linksText_ = nullptr;
    platform::gui::TextField* links_ = nullptr;
    platform::gui::Label* breiteText_ = nullptr;
    platform::gui::TextField* breite_ = nullptr;
    platform::gui::Label* hoeheText_ = nullptr;
    platform::gui::TextField* hoehe_ = nullptr;
    platform::gui::PushButton* abbrechen_ = nullptr;
    platform::gui::PushButton* ok_ = nullptr;
    platform::gui::GroupBox* detailbox1_ = nullptr;
    platform::gui::Label* druckParaText_ = nullptr;
    platform::gui::TextField* druckPara_ = nullptr;
    platform::gui::Label* loeschParaText_ = nullptr;
    platform::gui::TextField* loeschPara_ = nullptr;
    platform::gui::BevelButton* druckParaStandard_ = nullptr;
    platform::gui::BevelButton* loeschParaStandard_ = nullptr;
    platform::gui::Label* druckAnzahlText_ = nullptr;
    platform::gui::TextField* anzahl_ = nullptr;
    platform::gui::UpDownArrows* anzahlArrows_ = nullptr;
};
