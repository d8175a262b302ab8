#pragma once
// The tax-key list: the current client's tax keys in the order of their key, and the starting point of
// every change to them. Its buttons open the tax-key dialog to insert, change or copy a key, and delete
// the selected keys when nothing of the client refers to them. While the dialog is open, or for a user
// who may only read, the selection is frozen and Insert, Change and Copy are disabled.

#include <optional>
#include <string>

#include "platform/LocalizedText.h"
#include "ui/ListWindow.h"
#include "ui/SingleWindow.h"

class SteuerSchlAnzeigen : public ListWindow, public SingleWindow<SteuerSchlAnzeigen> {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"SteuerSchlAnzeigen.ResFensterTitel", "Tax key"};
    static constexpr Text ResHauptliste{"SteuerSchlAnzeigen.ResHauptliste", "1Key;0Tax;2Type;2Account;1Text"};
    static constexpr Text ResLoeschHazard{"SteuerSchlAnzeigen.ResLoeschHazard",
                                          "The tax key ^1 is already used.\r\rYou cannot delete this tax key any "
                                          "longer."};
    static constexpr Text ResPruefFehler{"SteuerSchlAnzeigen.ResPruefFehler",
                                         "It could not be checked whether the tax key ^1 is used, so nothing was "
                                         "deleted.\r\r^2"};
    static constexpr Text ResLoeschFehler{"SteuerSchlAnzeigen.ResLoeschFehler",
                                          "The tax keys could not be deleted; nothing was deleted.\r\r^1"};
    static constexpr const char* kFensterName = "SteuerSchlListe";

    SteuerSchlAnzeigen();

    bool InBenutzung() override;

    // The list is named HauptListe here.
    void HauptListe_DoubleClick() { Hauptliste_DoubleClick(); }
    bool HauptListe_CellClick(int row, int column) { return Hauptliste_CellClick(row, column); }
    bool HauptListe_KeyDown(const platform::gui::KeyEvent& key) { return Hauptliste_KeyDown(key); }
    bool HauptListe_MouseDown(int x, int y, bool contextClick) { return Hauptliste_MouseDown(x, y, contextClick); }
    std::optional<int> HauptListe_CompareRows(int row1, int row2, int column) {
        return Hauptliste_CompareRows(row1, row2, column);
    }

    platform::gui::ListBox& HauptListe() { return Hauptliste(); }

private:
    void CreateControls();
    std::unique_ptr<platform::db::RecordSet> Abfrage() override;
    void SchreibeZeile(const platform::db::RecordSet& rs, const Aufbau& aufbau) override;
    bool DialogOffen() const override;
    bool ZeigeDialog(Modus modus, int row) override;
    bool LoescheAuswahl() override;
};
