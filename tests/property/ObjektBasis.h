#pragma once
// Window tests of the properties: a client with a few properties under the virtual display, the message
// boxes answered and recorded, the value panels replaced by fakes that record their fills and writes,
// and the application-wide refresh replaced by one that rebuilds the open list and editor as the
// application does, counting its calls.

#include <memory>
#include <string>
#include <vector>

#include "core/Environment.h"
#include "ledger/StammdatenBasis.h"
#include "platform/gui/Application.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/Window.h"
#include "property/ObjektAnzeigen.h"
#include "property/ObjektBearbeiten.h"
#include "support/TestEnv.h"
#include "ui/ListCommands.h"
#include "ui/WertePanel.h"

namespace testsupport {

// What the fake panels of one kind were asked, and how they answer.
struct PanelZustand {
    std::vector<std::string> log;
    bool ok = true;
    bool schreibtFehler = false;
};

class FakeObjektPanel : public WertePanel {
public:
    FakeObjektPanel(platform::gui::Container& host, const std::string& name, platform::gui::Rect r, unsigned locks,
                    PanelZustand& z)
        : name_(name), z_(z), flaeche_(host.Add<platform::gui::PagePanel>(name, r, locks)) {
        flaeche_.AddPage();
    }
    void ErstelleListe(const std::string& id, std::int64_t ebene) override {
        z_.log.push_back(name_ + " " + id + " " + std::to_string(ebene));
    }
    bool SchreibeListe() override {
        z_.log.push_back(name_ + " write");
        return !z_.schreibtFehler;
    }
    bool GetOK() const override { return z_.ok; }
    platform::gui::Control& Steuerelement() override { return flaeche_; }

private:
    std::string name_;
    PanelZustand& z_;
    platform::gui::PagePanel& flaeche_;
};

class ObjektBasis : public StammdatenBasis {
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
            if (ObjektAnzeigen::Exists() && ObjektAnzeigen::Instance().IsOpen())
                ObjektAnzeigen::Instance().Aktualisiere();
            if (ObjektBearbeiten::Offen())
                ObjektBearbeiten::Instance().Aktualisiere();
        };
        umgebung_ = std::make_unique<Environment::ScopedServices>(s);
        // The constants and texts panels are fakes; the documents panel is the real one.
        using A = WertePanels::Art;
        auto fake = [](PanelZustand& z) {
            return [&z](platform::gui::Container& host, const std::string& name, platform::gui::Rect r,
                        unsigned locks) -> std::unique_ptr<WertePanel> {
                return std::make_unique<FakeObjektPanel>(host, name, r, locks, z);
            };
        };
        WertePanels::Installiere(A::Konstanten, fake(konstanten));
        WertePanels::Installiere(A::Texte, fake(texte));
        WertePanels::Installiere(A::Kosten, fake(uebrige));
        WertePanels::Installiere(A::Zaehler, fake(uebrige));
        WertePanels::Installiere(A::Zahlungen, fake(uebrige));

        Objekt("O7", 7, "Haus am See");
        Objekt("O1", 12, "Altbau");
        Objekt("O5", 100, "Neubau");
        ASSERT_TRUE(db().Commit());
    }
    void TearDown() override {
        for (auto* w : platform::gui::Window::OpenWindows())
            if (w->IsOpen())
                w->Close();
        ObjektBearbeiten::Release();
        ObjektAnzeigen::Release();
        ListCommands::Zuruecksetzen();
        WertePanels::Zuruecksetzen();
        umgebung_.reset();
        GlobaleDaten::FensterStatusSpeichern = statusVorher_;
        platform::gui::MessageDialog::SetResponder({});
        StammdatenBasis::TearDown();
    }

    void Objekt(const std::string& id, long long nummer, const std::string& text) {
        Add("Objekte", {{"ID", id}, {"Nummer", nummer}, {"Textfeld", text}});
    }
    void Dokument(const std::string& id, const std::string& mother) {
        Add("Dokumente", {{"ID", id}, {"MotherID", mother}, {"Art", 1}, {"Titel", "t" + id}, {"URL", "x.org"}});
    }
    ObjektAnzeigen& Liste() {
        ObjektAnzeigen& f = ObjektAnzeigen::Instance();
        f.Show();
        f.Aktualisiere();
        // The desktop draws the window before the user can move or resize it.
        platform::gui::Application::DoEvents();
        return f;
    }
    int ZeileVon(ObjektAnzeigen& f, const std::string& nummer) {
        for (int r = 0; r < f.Hauptliste().RowCount(); ++r)
            if (f.Hauptliste().Cell(r, 0) == nummer)
                return r;
        return -1;
    }
    ObjektBearbeiten& Einfuegen() {
        ObjektBearbeiten& d = ObjektBearbeiten::Instance();
        d.Hide();
        d.SetzeEinfuegen();
        d.Show();
        return d;
    }
    ObjektBearbeiten& Aendern(std::int64_t nummer) {
        ObjektBearbeiten& d = ObjektBearbeiten::Instance();
        d.Hide();
        EXPECT_TRUE(d.SetzeAendern(nummer));
        d.Show();
        return d;
    }

    std::vector<std::string> meldungen;
    platform::gui::MessageDialog::Result antwort = platform::gui::MessageDialog::Result::Action;
    int aktualisierungen = 0;
    PanelZustand konstanten, texte, uebrige;

private:
    std::unique_ptr<Environment::ScopedServices> umgebung_;
    bool statusVorher_ = false;
};

} // namespace testsupport
