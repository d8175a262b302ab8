#pragma once
// The program's logic of the personal account editor: it fills the form for a new, changed or copied
// account, checks the fields, keeps the OK button and the banking box in step, saves the account with
// its panels' values in one transaction, and on closing removes what was kept under an identifier that
// never became an account.
//
// The type and ledger-account fields matter in bookkeeping mode only (the client keeps a chart of
// accounts). Typed codes are judged by exact lookups: a number is five ASCII digits the client does not
// have yet, the ledger account a balance account of the client, whatever its menu shows at the moment.

#include <string>

#include "ledger/PersKtoLogik.h"
#include "platform/LocalizedText.h"

namespace platform::db {
class RecordSet;
}
namespace platform::gui {
class BevelButton;
}

class PersKtoLogikStandard : public PersKtoLogik {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResVergeben{"PersKtoBearbeiten.ResVergeben",
                                      "The personal account ^1 has been created at another workstation in the "
                                      "meantime. Nothing was saved."};
    static constexpr Text ResNichtMehrDa{"PersKtoBearbeiten.ResNichtMehrDa",
                                         "The personal account ^1 has been deleted at another workstation in the "
                                         "meantime. Nothing was saved."};
    static constexpr Text ResSpeicherFehler{"PersKtoBearbeiten.ResSpeicherFehler",
                                            "The personal account could not be saved; nothing was saved.\r\r^1"};
    static constexpr Text ResAufraeumFehler{"PersKtoBearbeiten.ResAufraeumFehler",
                                            "The documents and values entered for the account that was not saved "
                                            "could not be removed.\r\r^1"};

    explicit PersKtoLogikStandard(PersKtoBearbeiten& form);

    void Event_Open() override;
    void SetzeEinfuegen() override;
    bool SetzeAendern(std::int64_t konto) override;
    bool SetzeKopieren(std::int64_t konto, const std::string& neueID) override;
    void Aktualisiere() override;
    void Event_Close() override;
    void OK_Action() override;
    void KontoTesten() override;
    void ArtTesten() override;
    void SachKontoTesten() override;
    void AbrechnungTesten() override;
    void MandatsDatumTesten() override;
    bool MahnungTesten(const platform::gui::TextField& feld) override;
    void DimOk() override;
    void DimBanking() override;
    void vCardImport() override;

private:
    bool Buchhaltung() const;
    // Writes every field but the number (and, with `mitNummer`, the number too) from the row.
    void Fuelle(const platform::db::RecordSet& rs, bool mitNummer);
    // Every field check, then the OK button.
    void Testen();
    void DialogLoeschen();
    // Before the form takes another identifier: what was kept under a never-saved one goes.
    void Verlasse();
    void BuchstabeTesten(platform::gui::TextField& feld, platform::gui::BevelButton& pop, bool& flag);

    PersKtoBearbeiten& f_;
};
