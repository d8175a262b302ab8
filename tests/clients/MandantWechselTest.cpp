// The client switch with fake services: the order of its steps, what each option changes, and the
// progress window shown again after the balance check closed it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clients/MandantWechsel.h"
#include "core/GlobaleDaten.h"

namespace {

class MandantWechselTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobaleDaten::Mandant = "Alt";
        GlobaleDaten::BuchungsJahr = 2020;
        GlobaleDaten::FensterStatusSpeichern = true;
        MandantWechsel::Dienste d;
        auto log = [this](std::string s) {
            return [this, s] { schritte.push_back(s + (GlobaleDaten::FensterStatusSpeichern ? "" : "~")); };
        };
        d.speichereDynBuchTexte = [this] { schritte.push_back("texte speichern " + GlobaleDaten::Mandant); };
        d.ladeDynBuchTexte = [this] { schritte.push_back("texte laden " + GlobaleDaten::Mandant); };
        d.fensterSchliessen = log("fenster schliessen");
        d.widerrufenReset = log("widerrufen");
        d.statusSpeichere = log("status speichern");
        d.statusUpdate = [this] { schritte.push_back("status " + GlobaleDaten::Mandant); };
        d.setzeBerechtigung = [this] { schritte.push_back("recht " + GlobaleDaten::Mandant); };
        d.hatKonten = [this] { return konten; };
        d.setzeBuchhaltung = [this](bool an) { schritte.push_back(an ? "buchhaltung an" : "buchhaltung aus"); };
        d.testBestand = [this] {
            schritte.push_back("bestand testen");
            fortschrittOffen = false; // the check closes the shared progress window
        };
        d.erstellBestand = [this](bool voll) {
            schritte.push_back(voll ? "bestand voll" : "bestand neu");
            fortschrittOffen = false;
        };
        d.dauerbuchen = [this](bool a, bool b) { schritte.push_back(a || b ? "dauer mit" : "dauer"); };
        d.sollStellAusfuehren = [this](bool a, bool b) { schritte.push_back(a || b ? "soll mit" : "soll"); };
        d.getFensterMerken = [this] { return merken; };
        d.fensterOeffnen = log("fenster oeffnen");
        d.fensterZuruecksetzen = log("fenster zuruecksetzen");
        d.adjustMenu = log("menue");
        d.fortschrittStart = [this](const std::string& text, std::int64_t n) {
            fortschrittOffen = true;
            stand = 0;
            schritte.push_back("fortschritt " + text + " " + std::to_string(n));
        };
        d.fortschrittWeiter = [this] {
            if (fortschrittOffen)
                ++stand;
            else
                ++verloren;
        };
        d.fortschrittSchliessen = [this] {
            schritte.push_back("fortschritt zu bei " + std::to_string(stand));
            fortschrittOffen = false;
        };
        MandantWechsel::Installiere(std::move(d));
    }
    void TearDown() override { MandantWechsel::Installiere({}); }

    std::vector<std::string> schritte;
    bool konten = true;
    bool merken = true;
    bool fortschrittOffen = false;
    int stand = 0;
    int verloren = 0;
};

TEST_F(MandantWechselTest, TheClientChoiceTakesEveryStepInOrder) {
    MandantWechsel::Optionen o;
    o.mandant = "Neu";
    o.jahr = 2031;
    o.fortschrittText = "Open client...";
    MandantWechsel::Wechsle(o);
    const std::vector<std::string> erwartet = {"fortschritt Open client... 6",
                                               "texte speichern Alt",
                                               "fenster schliessen~",
                                               "widerrufen~",
                                               "status speichern~",
                                               "recht Neu",
                                               "buchhaltung an",
                                               "texte laden Neu",
                                               "status Neu",
                                               "bestand testen",
                                               "fortschritt Open client... 6",
                                               "dauer",
                                               "soll",
                                               "fenster oeffnen",
                                               "menue",
                                               "fortschritt zu bei 6"};
    EXPECT_EQ(schritte, erwartet);
    EXPECT_EQ(verloren, 0) << "no step advances a closed progress window";
    EXPECT_EQ(GlobaleDaten::Mandant, "Neu");
    EXPECT_EQ(GlobaleDaten::BuchungsJahr, 2031);
    EXPECT_TRUE(GlobaleDaten::FensterStatusSpeichern);
}

TEST_F(MandantWechselTest, ANewClientKeepsTheYearAndIsRebuiltAfterItsDialogClosed) {
    konten = false;
    merken = false;
    MandantWechsel::Optionen o;
    o.mandant = "Frisch";
    o.neuerMandant = true;
    o.fortschrittText = "Create client...";
    o.nachWechsel = [this] { schritte.push_back("dialog zu"); };
    MandantWechsel::Wechsle(o);
    EXPECT_EQ(GlobaleDaten::BuchungsJahr, 2020);
    auto pos = [this](const std::string& s) {
        return std::find(schritte.begin(), schritte.end(), s) - schritte.begin();
    };
    EXPECT_LT(pos("buchhaltung aus"), pos("dialog zu"));
    EXPECT_LT(pos("dialog zu"), pos("bestand neu"));
    EXPECT_EQ(pos("bestand testen"), static_cast<long>(schritte.size()));
    EXPECT_LT(pos("soll"), pos("fenster zuruecksetzen"));
    EXPECT_EQ(pos("fenster oeffnen"), static_cast<long>(schritte.size()));
    EXPECT_EQ(schritte.back(), "fortschritt zu bei 6");
}

} // namespace
