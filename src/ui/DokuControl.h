#pragma once
// The documents panel of the personal account, property and unit editors: the links, files and styled
// notes attached to one record (table Dokumente, found by the record's identifier as MotherID). Every
// change stays in the panel's list until the host editor saves its record and calls SchreibeListe, then
// commits; only carrying a moved file's new folder over to the other documents writes at once.
// Links and files are opened only through the desktop's opener, with the address or path as one
// argument.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/LocalizedText.h"
#include "platform/gui/Types.h"

namespace platform::gui {
class Container;
class Graphics;
class ListBox;
class PagePanel;
class ProgressWheel;
class PushButton;
struct DropItem;
} // namespace platform::gui

class DokuControl {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResDokuListe{"DokuControl.ResDokuListe", "Type\tTitle\tText"};
    static constexpr Text ResDokuURL{"DokuControl.ResDokuURL", "Insert URL"};
    static constexpr Text ResDokuDatei{"DokuControl.ResDokuDatei", "Insert File"};
    static constexpr Text ResDokuNotiz{"DokuControl.ResDokuNotiz", "Insert Notice"};
    static constexpr Text ResDokuOeffnen{"DokuControl.ResDokuOeffnen", "Open"};
    static constexpr Text HlpDokuListe{"DokuControl.HlpDokuListe", "This list shows all documents."};
    static constexpr Text HlpDokuURL{"DokuControl.HlpDokuURL", "With this Button, you add an URL to the List."};
    static constexpr Text HlpDokuDatei{"DokuControl.HlpDokuDatei",
                                       "With this Button, you add a link to a file to the List."};
    static constexpr Text HlpDokuNotiz{"DokuControl.HlpDokuNotiz", "With this Button, you add a notice to the List."};
    static constexpr Text HlpDokuLoeschen{"DokuControl.HlpDokuLoeschen",
                                          "With this Button, you delete the selected document."};
    static constexpr Text HlpDokuOeffnen{"DokuControl.HlpDokuOeffnen",
                                         "With this Button, you open the selected document."};
    static constexpr Text ResDateiFehltTitel{"DokuControl.ResDateiFehltTitel", "File not found"};
    static constexpr Text ResDateiFehltText{
        "DokuControl.ResDateiFehltText", "The attached file was not found. Please coose it with the following dialog."};
    static constexpr Text ResUebertragenTitel{"DokuControl.ResUebertragenTitel", "Transfer changes"};
    static constexpr Text ResUebertragenText{"DokuControl.ResUebertragenText",
                                             "Do you like to transfer the changes to similar files?"};
    static constexpr Text ResUebertragen{"DokuControl.ResUebertragen", "Transfer changes..."};

    static constexpr int kWidth = 616;
    static constexpr int kHeight = 247;

    // Places the panel on the host (window coordinates) and runs its open steps.
    DokuControl(platform::gui::Container& host, const std::string& name, int left, int top, int width = kWidth,
                int height = kHeight, unsigned locks = platform::gui::LockAll);
    virtual ~DokuControl();
    DokuControl(const DokuControl&) = delete;
    DokuControl& operator=(const DokuControl&) = delete;

    virtual void ErstelleListe(const std::string& motherID);
    // Writes the list for the record of the last fill; false at the first write that failed.
    virtual bool SchreibeListe();
    virtual void SetzeEditierbar();
    void Loesche();
    void DimButtons();

    void Oeffne();
    void EinfuegeURL();
    void EinfuegeURL(const std::string& titel, const std::string& text, const std::string& url);
    void EinfuegeDatei();
    void EinfuegeDatei(const std::filesystem::path& datei);
    void EinfuegeNotiz();
    void EinfuegeNotiz(const std::string& titel, const std::string& plainText, const std::string& styledText);

    void PfadNeuZuordnung(const std::optional<std::filesystem::path>& fehlend);
    void AenderungUebertragen(const std::filesystem::path& alt, const std::filesystem::path& neu);

    void HauptListe_DoubleClick();
    void HauptListe_Change();
    bool HauptListe_KeyDown(const platform::gui::KeyEvent& key);
    void HauptListe_CellTextChange(int row, int column);
    bool HauptListe_DragEnter();
    void HauptListe_DropObject(const platform::gui::DropItem* item);
    bool HauptListe_CellBackgroundPaint(platform::gui::Graphics& g, int row, int column);

    // The panel's close event: the host calls it from its own, so that the column widths are kept.
    void Close();

    // A file's path in the form a shell command line takes it: every character the shell would read
    // specially is preceded by a backslash. Removing every backslash gives the path again.
    static std::string ShellPfad(const std::filesystem::path& datei);

    std::string MotherID;
    std::vector<std::string> LoeschListe;

    platform::gui::PagePanel* Panel = nullptr;
    platform::gui::ListBox* HauptListe = nullptr;
    platform::gui::PushButton* UrlEinfuegen = nullptr;
    platform::gui::PushButton* DateiEinfuegen = nullptr;
    platform::gui::PushButton* NotizEinfuegen = nullptr;
    platform::gui::ProgressWheel* InArbeit = nullptr;
    platform::gui::PushButton* Loeschen = nullptr;
    platform::gui::PushButton* Oeffnen = nullptr;

private:
    void CreateControls(platform::gui::Container& host, const std::string& name, platform::gui::Rect bounds,
                        unsigned locks);
    void Open();
};
