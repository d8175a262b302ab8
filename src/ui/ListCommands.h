#pragma once
// The commands every master-data list window offers through the menu bar: close, print, export in six
// forms, import from four sources, find, find again, delete and the choice of columns. A window
// describes itself once (its list, its Delete button, title, column header, window name, import table
// kind and delete operation); ListCommands binds the seventeen menu items to it and decides, while the
// window is in front, which of them are enabled.
//
// Printing, the exports, the imports and the find window belong to their own subsystems, which install
// their routines here (Installiere) as they land; a routine that is not installed yet writes a line to
// the debug log and does nothing else. Tests install fakes.

#include <functional>
#include <string>

namespace platform::gui {
class ListBox;
class PushButton;
class Window;
} // namespace platform::gui

namespace ListCommands {

enum class Export { Datei, XML, HTML, PDF, Excel, Clipboard };
enum class Import { Datei, XML, Excel, Clipboard };

// The routines behind the commands.
struct Routinen {
    // Prints the list's rows under the title (no period line when the flag is false).
    std::function<void(platform::gui::ListBox& liste, const std::string& titel, bool mitZeitraum)> druckeListe;
    // Exports the list. `alleZellen`: every cell of an exported row; `ohneFrage` false: when rows are
    // selected the user is asked whether to export all rows or the selected ones. PDF ignores both.
    std::function<void(Export art, platform::gui::ListBox& liste, const std::string& titel, bool alleZellen,
                       bool ohneFrage)>
        exportiere;
    // Creates the import dialog of the source anew, sets it to the table kind ("Konten",
    // "SteuerSchluessel") and the column header, and shows it modally.
    std::function<void(Import quelle, const std::string& tabellenArt, const std::string& header)> importiere;
    // Shows the find window on the list (the found row left selected); answers the parameters of the
    // search, empty when nothing was found (the find window closes after every search, also without a
    // match).
    std::function<std::string(platform::gui::ListBox& liste)> finde;
    // Searches on from the recorded position; answers the parameters to keep.
    std::function<std::string(platform::gui::ListBox& liste, const std::string& parameter)> findeErneut;
    // The column chooser for the header and window name; on confirmation it stores the choice and the
    // open windows rebuild their columns.
    std::function<void(const std::string& header, const std::string& fensterName)> spalten;
    // The warning before an export that the list hides columns.
    std::function<void(const std::string& header, const platform::gui::ListBox& liste)> spaltenWarnung;
};

// The routines in force; every one is set (a missing one falls back to its debug-log stand-in).
Routinen& Aktuell();
// Installs the given routines; those left empty keep what is in force.
void Installiere(const Routinen& routinen);
// Back to the stand-ins (the column chooser and the column warning are the real ones).
void Zuruecksetzen();

// What a list window gives.
struct Beschreibung {
    platform::gui::Window* fenster = nullptr;
    platform::gui::ListBox* liste = nullptr;
    platform::gui::PushButton* loeschen = nullptr;
    std::string titel;
    std::string header;
    std::string fensterName;
    std::string tabellenArt;
    // The tax-key list's XML import is enabled and consumes the command, but does nothing.
    bool xmlImport = true;
    // Whether the list offers the choice of its columns (a list whose columns are all always shown
    // does not).
    bool spalten = true;
    std::function<void()> loesche;
    // Whether the user may only read (the import items stay disabled then).
    std::function<bool()> leser;
};

class ListenBefehle {
public:
    explicit ListenBefehle(Beschreibung beschreibung);

    // Binds the seventeen items by name to the handlers below, on the window.
    void AddMenuHandlers();
    // The enabled states while the window is in front; run from the window's Event_EnableMenuItems.
    void EnableMenuItems();

    // A window whose title or column header follows bookkeeping mode sets them when it chooses them.
    void SetTitel(std::string titel) { b_.titel = std::move(titel); }
    void SetHeader(std::string header) { b_.header = std::move(header); }

    const std::string& FindeInfo() const { return findeInfo_; }
    void SetFindeInfo(std::string info) { findeInfo_ = std::move(info); }

    bool _AblageSchliessen_Action();
    bool _AblageDrucken_Action();
    bool _ExportierenDatei_Action();
    bool _ExportierenXMLDatei_Action();
    bool _ExportierenHTML_Action();
    bool _ExportierenPDF_Action();
    bool _ExportierenExcel_Action();
    bool _ExportierenClipboard_Action();
    bool _ImportierenDatei_Action();
    bool _ImportierenXMLDatei_Action();
    bool _ImportierenExcel_Action();
    bool _ImportierenClipboard_Action();
    bool _EditLoeschen_Action();
    bool _BearbeitenFinden_Action();
    bool _BearbeitenErneutfinden_Action();
    bool _SpaltenWinLin_Action();
    bool _SpaltenX_Action();

private:
    bool Exportiere(Export art, bool warnung);
    bool Importiere(Import quelle);

    Beschreibung b_;
    std::string findeInfo_;
};

} // namespace ListCommands
