#pragma once
// Window tests of the master-data lists and their dialogs (accounts, tax keys, cost centres, personal
// accounts): the books of StammdatenBasis under the virtual
// display, the message boxes answered and recorded, and the application-wide refresh replaced by one
// that rebuilds the open list windows and dialogs as the application does, counting its calls.

#include <string>
#include <vector>

#include "StammdatenBasis.h"
#include "core/Environment.h"
#include "ledger/Kontenplan.h"
#include "ledger/KontoBearbeiten.h"
#include "ledger/KostStellAnzeigen.h"
#include "ledger/KostStellBearbeiten.h"
#include "ledger/PersKtoAnzeigen.h"
#include "ledger/PersKtoBearbeiten.h"
#include "ledger/SteuerSchlAnzeigen.h"
#include "ledger/SteuerSchlBearbeiten.h"
#include "platform/gui/Application.h"
#include "platform/gui/MessageBox.h"
#include "support/TestEnv.h"
#include "ui/ListCommands.h"
#include "ui/WertePanel.h"

namespace testsupport {

class FensterBasis : public StammdatenBasis {
protected:
    void SetUp() override {
        RequireDisplay();
        StammdatenBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::SetzeFarben();
        // As in the running program: closing a window clears its open flag.
        statusVorher_ = GlobaleDaten::FensterStatusSpeichern;
        GlobaleDaten::FensterStatusSpeichern = true;
        platform::gui::MessageDialog::SetResponder([this](const platform::gui::MessageDialog& d) {
            meldungen.push_back(d.message);
            return platform::gui::MessageDialog::Result::Action;
        });
        Environment::Services s = Environment::Current();
        s.refreshWindows = [this](bool mitStamm, bool auchVorne) {
            ++aktualisierungen;
            (void)auchVorne;
            if (!mitStamm)
                return;
            if (Kontenplan::Exists() && Kontenplan::Instance().IsOpen())
                Kontenplan::Instance().Aktualisiere();
            if (KontoBearbeiten::Offen())
                KontoBearbeiten::Instance().Aktualisiere();
            if (SteuerSchlAnzeigen::Exists() && SteuerSchlAnzeigen::Instance().IsOpen())
                SteuerSchlAnzeigen::Instance().Aktualisiere();
            if (SteuerSchlBearbeiten::Offen())
                SteuerSchlBearbeiten::Instance().Aktualisiere();
            if (KostStellAnzeigen::Exists() && KostStellAnzeigen::Instance().IsOpen())
                KostStellAnzeigen::Instance().Aktualisiere();
            if (KostStellBearbeiten::Offen())
                KostStellBearbeiten::Instance().Aktualisiere();
            if (PersKtoAnzeigen::Exists() && PersKtoAnzeigen::Instance().IsOpen())
                PersKtoAnzeigen::Instance().Aktualisiere();
            if (PersKtoBearbeiten::Offen())
                PersKtoBearbeiten::Instance().Aktualisiere();
        };
        umgebung_ = std::make_unique<Environment::ScopedServices>(s);
    }
    void TearDown() override {
        for (auto* w : platform::gui::Window::OpenWindows())
            if (w->IsOpen())
                w->Close();
        KontoBearbeiten::Release();
        SteuerSchlBearbeiten::Release();
        KostStellBearbeiten::Release();
        PersKtoBearbeiten::Release();
        Kontenplan::Release();
        SteuerSchlAnzeigen::Release();
        KostStellAnzeigen::Release();
        PersKtoAnzeigen::Release();
        ListCommands::Zuruecksetzen();
        WertePanels::Zuruecksetzen();
        umgebung_.reset();
        GlobaleDaten::FensterStatusSpeichern = statusVorher_;
        platform::gui::MessageDialog::SetResponder({});
        StammdatenBasis::TearDown();
    }

    std::vector<std::string> meldungen;
    int aktualisierungen = 0;

private:
    std::unique_ptr<Environment::ScopedServices> umgebung_;
    bool statusVorher_ = false;
};

} // namespace testsupport
