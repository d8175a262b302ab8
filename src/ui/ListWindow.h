#pragma once
// The scaffolding every master-data list window shares: the chart of accounts, the tax keys, the
// allocation keys, the formula functions, and the lists still to come (cost centres, personal accounts,
// properties, units, constants, texts, cost kinds, meters, prepayment kinds, statements ...).
//
// What the base does. A list window shows one list of the current client's rows and, below it, the
// buttons Insert, Change, Copy and Delete, the window's own extra buttons, a busy wheel and Close. The
// base builds that form from the window's Form (ErstelleFormular, called from the window's
// CreateControls), binds the shared list commands of the menu bar (ListCommands), and does what every
// such window does the same way:
//   - ErstelleListe: the busy wheel shows, the scroll position is kept, the rows come from the window's
//     query in one go, the headings and the screen font from the preferences; the heading marks the first
//     column. A refresh asked for while the rows are being built runs once afterwards, never inside it.
//   - DimButtons: the buttons by ListWindowRules::ListenKnoepfe (a reader gets none; Delete needs a
//     selection, Change and Copy one selected row; while the window's dialog is open in this program,
//     never by a stored flag, Insert, Change and Copy stay off); the extra buttons are off for a reader.
//     While Insert is off (a reader, or the dialog open) the list's selection is frozen: clicks and the
//     arrow keys Right, Up and Down are consumed.
//   - Einfuege, Aendere, Kopiere: Insert, Change and Copy are locked, the window prepares its dialog for
//     the selected row (ZeigeDialog) and shows it, and the row is deselected. A dialog that could not be
//     prepared is not shown; the window has told the user why and refreshed the list.
//   - Loesche: the usage check of the selected rows (InBenutzung), the question (LoeschMeldung), the
//     window's deletion in one action (LoescheAuswahl), then the refresh of every window that shows
//     master data. Nothing is written before the question has been answered.
//   - the context menu (the four commands as their buttons allow), the double-click (Form::doppelklick),
//     type-ahead, sorting by a column (SortierArt), dragging a row (its first cell), the row background;
//   - Event_Open, Event_Activate, Event_EnableMenuItems, Event_Close: the stored place and size of the
//     window and the widths of its columns, the menu items of the list commands.
//
// What the window gives: its Form; the rows (Abfrage, SchreibeZeile); whether its dialog is open in this
// program (DialogOffen); how its dialog opens for a row (ZeigeDialog); what a deletion does
// (LoescheAuswahl, and InBenutzung where its rows can be in use).
//
// The list and its handlers carry the names most list windows give them (Hauptliste,
// Hauptliste_DoubleClick, Hauptliste_CellClick, Hauptliste_KeyDown, Hauptliste_MouseDown,
// Hauptliste_CompareRows); a window whose list has another name (Form::listenName) forwards its own
// names to these.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/WriteAction.h"
#include "platform/LocalizedText.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Window.h"

namespace platform::db {
class RecordSet;
}
namespace platform::gui {
class ProgressWheel;
class PushButton;
} // namespace platform::gui
namespace ListCommands {
class ListenBefehle;
}

class ListWindow : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;

    // The command a dialog opens in.
    enum class Modus { Einfuegen, Aendern, Kopieren };

    // What a double-click on a row does (never anything without a selected row, or for a reader).
    enum class Doppelklick {
        // Change, as the Change command does it.
        Aendern,
        // Change, but only while the Change button is enabled (not while the dialog is open).
        NurMitAendern,
        // Change mode without the rest of the Change command: Copy keeps its state and the row stays
        // selected.
        AendernOhneKopieren,
    };

    // An extra button of the window, placed between Delete and the busy wheel; it is for users who may
    // write (disabled for a reader).
    struct Knopf {
        const char* name;
        std::string caption;
        std::function<void()> aktion;
    };

    struct Form {
        Text titel{};
        Text header{}; // the column header, as FensterRoutinen reads it ("1Account;0Account type")
        const char* listenName = "Hauptliste";
        const char* fensterName = ""; // the name of its stored place, size, columns and open flag
        const char* debugName = "";   // of the build's lines in the debug log
        const char* tabellenArt = ""; // the table kind of the imports
        bool xmlImport = true;        // false: the XML import is offered but does nothing
        bool spaltenWahl = true;      // false: no column chooser (every column is always shown)
        std::size_t spalten = 0;      // entries of the header: the size of SortierArt and of the shown flags
        // The headings follow the bookkeeping mode decided when the client became the current one
        // (columns marked 2 show only then); otherwise the mode is read from whether accounts exist.
        bool spaltenNachBuchhaltung = false;
        int minBreite = 550;
        bool mittig = false; // placed over the window in front
        // Tab order: Insert at `ersterTab`, then Change, Copy, Delete and the extra buttons, then Close;
        // with `tabLuecke` Close leaves the index after them to the busy wheel, which takes no focus.
        int ersterTab = 0;
        bool tabLuecke = false;
        std::vector<Knopf> zusatzKnoepfe;
        // The commands (also through the menu bar) act only while their button is enabled.
        bool nurMitKnopf = false;
        Doppelklick doppelklick = Doppelklick::Aendern;
        // "^1 is in use", "^1 could not be checked: ^2" and "could not be deleted: ^1".
        Text loeschHazard{};
        Text pruefFehler{};
        Text loeschFehler{};
    };

    ~ListWindow() override;

    void Aktualisiere();
    void DimControls();
    void ErstelleListe();
    void DimButtons();
    void Einfuege();
    void Aendere();
    void Kopiere();
    void Loesche();
    // True when a selected row is used (or its use could not be checked); the message has been shown.
    virtual bool InBenutzung() { return false; }

    void Hauptliste_DoubleClick();
    bool Hauptliste_CellClick(int row, int column);
    bool Hauptliste_KeyDown(const platform::gui::KeyEvent& key);
    bool Hauptliste_MouseDown(int x, int y, bool contextClick);
    std::optional<int> Hauptliste_CompareRows(int row1, int row2, int column);

    void Event_Open() override;
    void Event_Close() override;
    void Event_Activate() override;
    void Event_EnableMenuItems() override;

    platform::gui::ListBox& Hauptliste() { return *liste_; }
    const platform::gui::ListBox& Hauptliste() const { return *liste_; }
    platform::gui::PushButton& Einfuegen() { return *einfuegen_; }
    platform::gui::PushButton& Aendern() { return *aendern_; }
    platform::gui::PushButton& Kopieren() { return *kopieren_; }
    platform::gui::PushButton& Loeschen() { return *loeschen_; }
    platform::gui::PushButton& Schliessen() { return *schliessen_; }
    platform::gui::ProgressWheel& InArbeit() { return *inArbeit_; }
    ListCommands::ListenBefehle& Befehle() { return *befehle_; }

    // The sort kind of each column, as the row builders give them (0 text, 4 whole number ...).
    std::vector<std::int64_t> SortierArt;

protected:
    explicit ListWindow(int breite);

    // Builds the form; the window's CreateControls calls it first.
    void ErstelleFormular(Form form);
    platform::gui::PushButton& ZusatzKnopf(std::size_t i) { return *zusatz_[i]; }

    // What each row build knows: the shown flags of the header's entries and the bookkeeping mode.
    struct Aufbau {
        std::vector<bool> gezeigt;
        bool buchhaltung = false;
    };
    // The rows' query; nothing when it failed (the list stays empty).
    virtual std::unique_ptr<platform::db::RecordSet> Abfrage() = 0;
    // Adds the row of the query's current record.
    virtual void SchreibeZeile(const platform::db::RecordSet& rs, const Aufbau& aufbau) = 0;
    // Adds a row of these cells (text, alignment, sort kind), filling SortierArt; answers its index.
    template <class Zellen> int ZeileHinzu(const Zellen& zellen) {
        const int row = liste_->AddRow();
        for (std::size_t i = 0; i < zellen.size(); ++i) {
            const int spalte = static_cast<int>(i);
            liste_->SetCell(row, spalte, zellen[i].text);
            liste_->SetCellAlignment(row, spalte, zellen[i].ausrichtung);
            SortierArt[i] = zellen[i].sortierArt;
        }
        return row;
    }

    // Whether the window's dialog is open in this program.
    virtual bool DialogOffen() const = 0;
    // Prepares the window's dialog in the mode (for the row, except to insert) and shows it; false when
    // it could not be prepared, after telling the user why.
    virtual bool ZeigeDialog(Modus modus, int row) = 0;

    // Deletes the selected rows in one action and tells the user what failed; true when rows were
    // deleted.
    virtual bool LoescheAuswahl() = 0;
    // The selected rows, from the top.
    std::vector<int> AusgewaehlteZeilen() const;
    // Shows why a deletion cannot start: the row of the key in use, or its check failed. True when the
    // finding stops the deletion.
    bool MeldeVerwendung(const std::optional<WriteAction::Befund>& befund,
                         const std::function<std::string(std::size_t)>& schluessel) const;
    // Shows what went wrong in a deletion (the row of the key found in use inside it, or the database's
    // message); answers `ok`.
    bool MeldeLoeschung(bool ok, bool benutzt, const std::string& schluessel, const std::string& meldung) const;

    static bool Leser();
    static bool Buchhaltung();
    const Form& Formular() const { return form_; }

private:
    void Oeffne(Modus modus, bool doppelklick);
    void SetzeUeberschriften(bool buchhaltung);
    bool Gesperrt() const;
    platform::gui::PushButton& KnopfVon(Modus modus);

    Form form_;
    bool baut_ = false;
    bool nochmal_ = false;
    platform::gui::ListBox* liste_ = nullptr;
    platform::gui::PushButton* einfuegen_ = nullptr;
    platform::gui::PushButton* aendern_ = nullptr;
    platform::gui::PushButton* kopieren_ = nullptr;
    platform::gui::PushButton* loeschen_ = nullptr;
    std::vector<platform::gui::PushButton*> zusatz_;
    platform::gui::ProgressWheel* inArbeit_ = nullptr;
    platform::gui::PushButton* schliessen_ = nullptr;
    std::unique_ptr<ListCommands::ListenBefehle> befehle_;
};
