#pragma once
// Window tests of the units: a client with two properties and a few units under the virtual display, the
// message boxes answered and recorded, the value panels replaced by fakes that record their fills and
// writes, and the application-wide refresh replaced by one that rebuilds the open unit list and editor.

#include <memory>
#include <string>
#include <vector>

#include "ObjektBasis.h"
#include "property/EinheitAnzeigen.h"
#include "property/EinheitBearbeiten.h"

namespace testsupport {

class EinheitBasis : public StammdatenBasis {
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
            return antwort;
        });
        Environment::Services s = Environment::Current();
        s.refreshWindows = [this](bool mitStamm, bool) {
            ++aktualisierungen;
            if (!mitStamm)
                return;
            if (EinheitAnzeigen::Exists() && EinheitAnzeigen::Instance().IsOpen())
                EinheitAnzeigen::Instance().Aktualisiere();
            if (EinheitBearbeiten::Offen())
                EinheitBearbeiten::Instance().Aktualisiere();
        };
        umgebung_ = std::make_unique<Environment::ScopedServices>(s);
        using A = WertePanels::Art;
        auto fake = [](PanelZustand& z) {
            return [&z](platform::gui::Container& host, const std::string& name, platform::gui::Rect r,
                        unsigned locks) -> std::unique_ptr<WertePanel> {
                return std::make_unique<FakeObjektPanel>(host, name, r, locks, z);
            };
        };
        WertePanels::Installiere(A::NutzerEinheit, fake(nutzer));
        WertePanels::Installiere(A::Konstanten, fake(konstanten));
        WertePanels::Installiere(A::Texte, fake(texte));
        WertePanels::Installiere(A::Kosten, fake(uebrige));
        WertePanels::Installiere(A::Zaehler, fake(uebrige));
        WertePanels::Installiere(A::Zahlungen, fake(uebrige));

        Add("Objekte", {{"ID", "O1"}, {"Nummer", 1}, {"Textfeld", "Haus am See"}});
        Add("Objekte", {{"ID", "O2"}, {"Nummer", 12}, {"Textfeld", "Altbau"}});
        Einheit("E1", 3, 1, "Erdgeschoss");
        Einheit("E2", 1, 1, "Keller");
        Einheit("E3", 20, 12, "Dach");
        ASSERT_TRUE(db().Commit());
    }
    void TearDown() override {
        for (auto* w : platform::gui::Window::OpenWindows())
            if (w->IsOpen())
                w->Close();
        EinheitBearbeiten::Release();
        EinheitAnzeigen::Release();
        ListCommands::Zuruecksetzen();
        WertePanels::Zuruecksetzen();
        umgebung_.reset();
        GlobaleDaten::FensterStatusSpeichern = statusVorher_;
        platform::gui::MessageDialog::SetResponder({});
        StammdatenBasis::TearDown();
    }

    void Einheit(const std::string& id, long long nummer, long long objekt, const std::string& text) {
        Add("Einheiten", {{"ID", id}, {"Nummer", nummer}, {"ObjektNummer", objekt}, {"Textfeld", text}});
    }
    void Dokument(const std::string& id, const std::string& mother) {
        Add("Dokumente", {{"ID", id}, {"MotherID", mother}, {"Art", 1}, {"Titel", "t" + id}, {"URL", "x.org"}});
    }
    EinheitAnzeigen& Liste() {
        EinheitAnzeigen& f = EinheitAnzeigen::Instance();
        f.Show();
        f.Aktualisiere();
        platform::gui::Application::DoEvents();
        return f;
    }
    int ZeileVon(EinheitAnzeigen& f, const std::string& nummer) {
        for (int r = 0; r < f.Hauptliste().RowCount(); ++r)
            if (f.Hauptliste().Cell(r, 0) == nummer)
                return r;
        return -1;
    }
    EinheitBearbeiten& Einfuegen() {
        EinheitBearbeiten& d = EinheitBearbeiten::Instance();
        d.Hide();
        d.SetzeEinfuegen();
        d.Show();
        return d;
    }
    EinheitBearbeiten& Aendern(std::int64_t nummer) {
        EinheitBearbeiten& d = EinheitBearbeiten::Instance();
        d.Hide();
        EXPECT_TRUE(d.SetzeAendern(nummer));
        d.Show();
        return d;
    }

    std::vector<std::string> meldungen;
    platform::gui::MessageDialog::Result antwort = platform::gui::MessageDialog::Result::Action;
    int aktualisierungen = 0;
    PanelZustand nutzer, konstanten, texte, uebrige;

private:
    std::unique_ptr<Environment::ScopedServices> umgebung_;
    bool statusVorher_ = false;
};

} // namespace testsupport
