#pragma once
// Window tests of the formula functions: a client with one variable of each kind and a few functions
// under the virtual display, the message boxes answered and recorded, and the application-wide refresh
// replaced by one that rebuilds the open list and dialog as the application does, counting its calls.

#include <memory>
#include <string>
#include <vector>

#include "core/Environment.h"
#include "ledger/StammdatenBasis.h"
#include "platform/gui/Application.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Window.h"
#include "property/FunktionenAnzeigen.h"
#include "property/FunktionenBearbeiten.h"
#include "support/TestEnv.h"
#include "ui/ListCommands.h"

namespace testsupport {

class FunktionenBasis : public StammdatenBasis {
protected:
    void SetUp() override {
        RequireDisplay();
        StammdatenBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::SetzeFarben();
        statusVorher_ = GlobaleDaten::FensterStatusSpeichern;
        GlobaleDaten::FensterStatusSpeichern = true;
        platform::gui::MessageDialog::SetResponder([this](const platform::gui::MessageDialog& d) {
            meldungen.push_back(d.message);
            return platform::gui::MessageDialog::Result::Action;
        });
        Environment::Services s = Environment::Current();
        s.refreshWindows = [this](bool mitStamm, bool) {
            ++aktualisierungen;
            if (!mitStamm)
                return;
            if (FunktionenAnzeigen::Exists() && FunktionenAnzeigen::Instance().IsOpen())
                FunktionenAnzeigen::Instance().Aktualisiere();
            if (FunktionenBearbeiten::Offen())
                FunktionenBearbeiten::Instance().Aktualisiere();
        };
        umgebung_ = std::make_unique<Environment::ScopedServices>(s);

        Add("Konstanten", {{"ID", "1"}, {"Name", "WOHNFL"}, {"Textfeld", "Wohnfläche"}, {"Ebene", 2}});
        Add("Texte", {{"ID", "2"}, {"Name", "LAGE01"}, {"Textfeld", "Lage"}, {"Ebene", 2}});
        Add("Kosten", {{"ID", "3"}, {"Name", "HEIZKO"}, {"Textfeld", "Heizkosten"}, {"Ebene", 1}});
        Add("Zaehler", {{"ID", "4"}, {"Name", "WASSER"}, {"Textfeld", "Wasser"}, {"Ebene", 2}});
        Add("Zahlungen", {{"ID", "5"}, {"Name", "VORAUS"}, {"Textfeld", "Vorauszahlung"}, {"Ebene", 3}});
        Funktion("10", "ANTEIL", "@WOHNFL@ / 100", "Anteil der Fläche");
        Funktion("11", "DOPPEL", "@ANTEIL@ * 2", "doppelt");
        Funktion("12", "BETRAG", "@HEIZKO@ * 1,5", "Heizung");
        Add("VerteilSchluessel", {{"ID", "20"}, {"Abschnitt", "1"}, {"UmlageAnteil", "@betrag@"}});
        ASSERT_TRUE(db().Commit());
    }
    void TearDown() override {
        for (auto* w : platform::gui::Window::OpenWindows())
            if (w->IsOpen())
                w->Close();
        FunktionenBearbeiten::Release();
        FunktionenAnzeigen::Release();
        ListCommands::Zuruecksetzen();
        umgebung_.reset();
        GlobaleDaten::FensterStatusSpeichern = statusVorher_;
        platform::gui::MessageDialog::SetResponder({});
        StammdatenBasis::TearDown();
    }

    void Funktion(const std::string& id, const std::string& name, const std::string& formel, const std::string& text) {
        Add("Funktionen", {{"ID", id}, {"Name", name}, {"Formel", formel}, {"TextFeld", text}});
    }
    FunktionenAnzeigen& Liste() {
        FunktionenAnzeigen& f = FunktionenAnzeigen::Instance();
        f.Show();
        f.Aktualisiere();
        return f;
    }
    int ZeileVon(FunktionenAnzeigen& f, const std::string& name) {
        for (int r = 0; r < f.Hauptliste().RowCount(); ++r)
            if (f.Hauptliste().Cell(r, 0) == name)
                return r;
        return -1;
    }
    FunktionenBearbeiten& Einfuegen() {
        FunktionenBearbeiten& d = FunktionenBearbeiten::Instance();
        d.Hide();
        d.SetzeEinfuegen();
        d.Show();
        return d;
    }
    bool WarteAufFokus(platform::gui::Window& w, platform::gui::Control& c) {
        return platform::gui::Application::DoEventsUntil([&] { return w.FocusedControl() == &c; },
                                                         std::chrono::seconds(3));
    }

    std::vector<std::string> meldungen;
    int aktualisierungen = 0;

private:
    std::unique_ptr<Environment::ScopedServices> umgebung_;
    bool statusVorher_ = false;
};

} // namespace testsupport
