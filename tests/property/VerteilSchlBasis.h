#pragma once
// Window tests of the allocation-key list, editor and template dialogs: the books of the ledger window
// tests (accounts, tax keys, cost centres of two clients) with allocation-key lines, statements and plans
// on top, the application-wide refresh extended to the allocation-key windows as the application does it,
// and the insert mode's hint switched off unless a test asks for it.

#include <memory>
#include <string>

#include "core/Environment.h"
#include "ledger/FensterBasis.h"
#include "platform/gui/Application.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/Window.h"
#include "property/VerteilSchlAnzeigen.h"
#include "property/VerteilSchlBearbeiten.h"

namespace testsupport {

class VerteilSchlBasis : public FensterBasis {
protected:
    void SetUp() override {
        FensterBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::VorEin->SetWarnMeldung(2, false);
        Konto("K1", 420, 1, 1, "Kasse");
        Konto("K2", 4000, 2, 1, "Heizkosten");
        Konto("K3", 4100, 2, 1, "Wasser");
        Konto("K4", 800, 1, 1, "Anlagen");
        Steuer("S1", "U19", 1900, 2, 10000, "Umsatzsteuer");
        Steuer("S2", "V7", 700, 1, 10000, "Vorsteuer");
        KostStelle("C1", 5, "Garten");
        KostStelle("C2", 12, "Haus");
        Zeile("V1", "A", "Grundsteuer", 2, 4000, 5, "U19", 10000, 1000000000, "Bescheid");
        Zeile("V2", "B", "Heizung", 7, 10000, 1000000000, "", 4100, 12, "");
        Zeile("V3", "A", "Allgemein", 0, 800, 1000000000, "V7", 10000, 1000000000, "");
        Zeile("V4", "B", "Heizung", 3, 4000, 1000000000, "U19", 10000, 1000000000, "Zweite");
        Add("Abrechnungen", {{"ID", "A1"}, {"AbrechStatus", 1}, {"BisJahr", 2024}, {"BerechnungAktuell", true}});
        Add("Wirtschaftsplan", {{"ID", "W1"}, {"WiPlanJahr", 2024}, {"BerechnungAktuell", true}});
        ASSERT_TRUE(db().Commit());

        Environment::Services s = Environment::Current();
        auto vorher = s.refreshWindows;
        s.refreshWindows = [vorher](bool mitStamm, bool auchVorne) {
            vorher(mitStamm, auchVorne);
            if (!mitStamm)
                return;
            if (VerteilSchlAnzeigen::Exists() && VerteilSchlAnzeigen::Instance().IsOpen())
                VerteilSchlAnzeigen::Instance().Aktualisiere();
            if (VerteilSchlBearbeiten::Offen())
                VerteilSchlBearbeiten::Instance().Aktualisiere();
        };
        umgebung_ = std::make_unique<Environment::ScopedServices>(s);
    }
    void TearDown() override {
        platform::gui::MenuItem::SetPopUpResponder({});
        for (auto* w : platform::gui::Window::OpenWindows())
            if (w->IsOpen())
                w->Close();
        VerteilSchlBearbeiten::Release();
        VerteilSchlAnzeigen::Release();
        umgebung_.reset();
        FensterBasis::TearDown();
    }

    void Zeile(const std::string& id, const std::string& abschnitt, const std::string& text, long long nachKomma,
               long long nettoKonto, long long nettoKost, const std::string& steuer, long long bruttoKonto,
               long long bruttoKost, const std::string& bemerkung) {
        Add("VerteilSchluessel", {{"ID", id},
                                  {"Abschnitt", abschnitt},
                                  {"Textfeld", text},
                                  {"UmlageGesamt", "@FLAECH@"},
                                  {"UmlageAnteil", "@WFLAE@"},
                                  {"UmlageEinheit", "m"},
                                  {"NachkommaStellen", nachKomma},
                                  {"BetragGesamt", "@HEIZKO@"},
                                  {"BetragAnteil", ""},
                                  {"Bemerkung", bemerkung},
                                  {"NettoKonto", nettoKonto},
                                  {"NettoKostStell", nettoKost},
                                  {"NettoSteuerSchluessel", steuer},
                                  {"BruttoKonto", bruttoKonto},
                                  {"BruttoKostStell", bruttoKost},
                                  {"Wirtschaftsplan", 5000}});
    }

    VerteilSchlAnzeigen& Liste() {
        VerteilSchlAnzeigen& l = VerteilSchlAnzeigen::Instance();
        l.Show();
        l.Aktualisiere();
        return l;
    }
    // The list's row of a line, by its identifier.
    int ZeileVon(VerteilSchlAnzeigen& l, const std::string& id) {
        for (int r = 0; r < l.Hauptliste().RowCount(); ++r)
            if (l.ZeilenID(r) == id)
                return r;
        return -1;
    }
    VerteilSchlBearbeiten& Editor() {
        VerteilSchlBearbeiten& e = VerteilSchlBearbeiten::Instance();
        e.Hide();
        return e;
    }
    VerteilSchlBearbeiten& Einfuegen() {
        VerteilSchlBearbeiten& e = Editor();
        e.SetzeEinfuegen();
        e.Show();
        return e;
    }

    // Makes the variable and context menus answer with the entry of that text (the first one beginning
    // with it), recording the entries they offered.
    void WaehleImMenue(const std::string& anfang) {
        platform::gui::MenuItem::SetPopUpResponder(
            [this, anfang](const platform::gui::MenuItem& menue) -> std::shared_ptr<platform::gui::MenuItem> {
                angeboten.clear();
                std::shared_ptr<platform::gui::MenuItem> treffer;
                for (std::size_t i = 0; i < menue.Count(); ++i) {
                    auto item = menue.Child(i);
                    angeboten.push_back(item->Text());
                    if (!treffer && !anfang.empty() && item->Text().rfind(anfang, 0) == 0)
                        treffer = item;
                }
                return treffer;
            });
    }
    std::vector<std::string> angeboten;

private:
    std::unique_ptr<Environment::ScopedServices> umgebung_;
};

} // namespace testsupport
