#pragma once
// The formula-function list: the current client's named formulas in the order of their name, and the
// starting point of every change to them. Its buttons open the function dialog to insert, change or copy
// a function, and delete the selected functions when no allocation key and no other function names
// them. While the dialog is open, or for a user who may only read, the list's selection is frozen and
// Insert, Change and Copy are disabled. The menu commands of the list (print, export, import, find,
// columns, delete) are the shared list commands.

#include <optional>
#include <string>

#include "platform/LocalizedText.h"
#include "ui/ListWindow.h"
#include "ui/SingleWindow.h"

class FunktionenAnzeigen : public ListWindow, public SingleWindow<FunktionenAnzeigen> {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"FunktionenAnzeigen.ResFensterTitel", "Functions"};
    static constexpr Text ResHauptliste{"FunktionenAnzeigen.ResHauptliste", "1Name;1Formula;1Text"};
    static constexpr Text ResLoeschHazard{"FunktionenAnzeigen.ResLoeschHazard",
                                          "The function ^1 is in use.\r\rIt is not possible to delete this "
                                          "function, anymore."};
    static constexpr Text ResPruefFehler{"FunktionenAnzeigen.ResPruefFehler",
                                         "It could not be checked whether the function ^1 is used, so nothing was "
                                         "deleted.\r\r^2"};
    static constexpr Text ResLoeschFehler{"FunktionenAnzeigen.ResLoeschFehler",
                                          "The functions could not be deleted; nothing was deleted.\r\r^1"};
    static constexpr Text ResNichtMehrDa{"FunktionenAnzeigen.ResNichtMehrDa",
                                         "The function ^1 has been deleted at another workstation in the "
                                         "meantime."};
    static constexpr Text ResLeseFehler{"FunktionenAnzeigen.ResLeseFehler", "The function ^1 could not be read.\r\r^2"};
    static constexpr const char* kFensterName = "FunktionenAnzeigen";
    // The list keeps each row's identifier in the cell after its three shown columns.
    static constexpr int kIDSpalte = 3;

    FunktionenAnzeigen();

    bool InBenutzung() override;

private:
    void CreateControls();
    std::unique_ptr<platform::db::RecordSet> Abfrage() override;
    void SchreibeZeile(const platform::db::RecordSet& rs, const Aufbau& aufbau) override;
    bool DialogOffen() const override;
    bool ZeigeDialog(Modus modus, int row) override;
    bool LoescheAuswahl() override;
};
