#pragma once
// The account list: the current client's chart of accounts in account order, and the starting point of
// every change to it. Its buttons open the account dialog to insert, change or copy an account, delete
// the selected accounts after the usage check, and add accounts from a predefined chart fetched from the
// chart folder on the web. While the account dialog is open, or for a user who may only read, the list's
// selection is frozen and Insert, Change and Copy are disabled. The menu commands of the list (print,
// export, import, find, columns, delete) are the shared list commands.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/LocalizedText.h"
#include "ui/ListWindow.h"
#include "ui/SingleWindow.h"

class KontenplanDownload;

class Kontenplan : public ListWindow, public SingleWindow<Kontenplan> {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"Kontenplan.ResFensterTitel", "Account structure"};
    static constexpr Text ResHauptliste{"Kontenplan.ResHauptliste",
                                        "1Account;0Account type;0Reporting type;0Tax;0Cost center;0Datev;1Text"};
    static constexpr Text ResLoeschHazard{"Kontenplan.ResLoeschHazard",
                                          "The Account ^1 is already used.\r\rYou cannot delete this account any "
                                          "longer."};
    static constexpr Text ResPruefFehler{"Kontenplan.ResPruefFehler",
                                         "It could not be checked whether the account ^1 is used, so nothing was "
                                         "deleted.\r\r^2"};
    static constexpr Text ResLoeschFehler{"Kontenplan.ResLoeschFehler",
                                          "The accounts could not be deleted; nothing was deleted.\r\r^1"};
    // The default of the chart folder, the program-wide setting Voreinstellungen::GetKontenplaeneURL: an
    // absolute http or https address ending in "/"; each language may name its own.
    static constexpr Text KontenplaeneURL{"Kontenplan.KontenplaeneURL", "https://example.org/Media/Kontenplaene/"};
    static constexpr Text KontenplaeneIndex{"Kontenplan.KontenplaeneIndex", "Index.txt"};
    static constexpr Text ResErgaenzeFehler{"Kontenplan.ResErgaenzeFehler",
                                            "Error while connecting account structure.\r\rIt is not possible to "
                                            "connect the online account structure. Please check your network "
                                            "configuration."};

    static constexpr const char* kFensterName = "Kontenplan";

    Kontenplan();
    ~Kontenplan() override;

    bool InBenutzung() override;
    void Ergaenzen_Action();

    platform::gui::PushButton& Ergaenzen() { return ZusatzKnopf(0); }
    KontenplanDownload& Download() { return *download_; }

private:
    void CreateControls();
    std::unique_ptr<platform::db::RecordSet> Abfrage() override;
    void SchreibeZeile(const platform::db::RecordSet& rs, const Aufbau& aufbau) override;
    bool DialogOffen() const override;
    bool ZeigeDialog(Modus modus, int row) override;
    bool LoescheAuswahl() override;
    // The account number of a row: its first cell's value.
    std::int64_t KontoDerZeile(int row) const;

    std::unique_ptr<KontenplanDownload> download_;
};
