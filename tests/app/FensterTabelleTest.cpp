// The refresh walk and the three walks over remembered windows, on fake windows and a map of flags.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/FensterTabelle.h"

namespace {

struct Protokoll {
    std::vector<std::string> ereignisse;
};

class FakeFenster : public AppFenster {
public:
    FakeFenster(std::string klasse, Protokoll& p) : klasse_(std::move(klasse)), p_(p) {}
    void Show() override { p_.ereignisse.push_back("Show " + klasse_); }
    void Close() override { p_.ereignisse.push_back("Close " + klasse_); }
    void Aktualisiere() override { p_.ereignisse.push_back("Aktualisiere " + klasse_); }
    const void* Identitaet() const override { return this; }

private:
    std::string klasse_;
    Protokoll& p_;
};

class FensterTabelleTest : public ::testing::Test {
protected:
    void SetUp() override {
        FensterTabelle::EntferneAlle();
        for (const auto& z : FensterTabelle::RefreshTabelle())
            Registriere(z.klasse);
        for (const auto& z : FensterTabelle::MerkTabelle()) {
            if (z.listeKlasse)
                Registriere(z.listeKlasse);
            if (z.editorKlasse)
                Registriere(z.editorKlasse);
        }
        u.istOffen = [this](const std::string& n) {
            gelesen.push_back(n);
            auto it = flags.find(n);
            return it != flags.end() && it->second;
        };
        u.resetOffen = [this](const std::string& n) { flags[n] = false; };
        u.bearbeiter = [this] { return bearbeiter; };
        u.fensterAnPosition = [this](std::size_t i) -> const void* { return i == 1 ? vorne : nullptr; };
    }
    void TearDown() override { FensterTabelle::EntferneAlle(); }

    void Registriere(const std::string& klasse) {
        if (fenster.count(klasse))
            return;
        fenster[klasse] = std::make_unique<FakeFenster>(klasse, p);
        FensterTabelle::Registriere(klasse, [this, klasse]() -> AppFenster& {
            p.ereignisse.push_back("Instanz " + klasse);
            return *fenster[klasse];
        });
    }
    std::vector<std::string> Ohne(const std::string& praefix) const {
        std::vector<std::string> r;
        for (const auto& e : p.ereignisse)
            if (e.rfind(praefix, 0) != 0)
                r.push_back(e);
        return r;
    }

    Protokoll p;
    std::map<std::string, std::unique_ptr<FakeFenster>> fenster;
    std::map<std::string, bool> flags;
    std::vector<std::string> gelesen;
    bool bearbeiter = true;
    const void* vorne = nullptr;
    FensterTabelle::Umgebung u;
};

using V = std::vector<std::string>;

TEST_F(FensterTabelleTest, TablesHoldEveryWindowOnceWithTheOneCostOverviewName) {
    EXPECT_EQ(FensterTabelle::RefreshTabelle().size(), 61u);
    EXPECT_EQ(FensterTabelle::MerkTabelle().size(), 43u);
    std::set<std::string> namen;
    for (const auto& z : FensterTabelle::RefreshTabelle()) {
        EXPECT_TRUE(namen.insert(z.name).second) << z.name;
        if (z.aendern) {
            EXPECT_TRUE(namen.insert(z.aendern).second) << z.aendern;
        }
    }
    EXPECT_TRUE(namen.count("KostenUebersicht"));
    EXPECT_FALSE(namen.count("Kostenuebersicht"));
    bool imMerk = false;
    for (const auto& z : FensterTabelle::MerkTabelle())
        imMerk |= z.liste && std::string(z.liste) == "KostenUebersicht";
    EXPECT_TRUE(imMerk);
}

TEST_F(FensterTabelleTest, NoFlagSetCreatesAndRefreshesNothing) {
    for (bool mitStamm : {false, true})
        for (bool auchVorne : {false, true})
            FensterTabelle::Aktualisieren(u, mitStamm, auchVorne);
    EXPECT_TRUE(p.ereignisse.empty());
}

TEST_F(FensterTabelleTest, WithoutMasterDataOnlyTheOtherWindowsAreRebuilt) {
    flags = {{"Kontenplan", true}, {"ObjektAendern", true}, {"Journal", true}, {"AbrechnungsListe", true}};
    FensterTabelle::Aktualisieren(u, false, false);
    EXPECT_EQ(Ohne("Instanz"), (V{"Aktualisiere AbrechnungAnzeigen", "Aktualisiere Journal"}));
    p.ereignisse.clear();
    FensterTabelle::Aktualisieren(u, true, false);
    EXPECT_EQ(Ohne("Instanz"), (V{"Aktualisiere AbrechnungAnzeigen", "Aktualisiere Kontenplan",
                                  "Aktualisiere ObjektBearbeiten", "Aktualisiere Journal"}));
}

TEST_F(FensterTabelleTest, EditorInInsertModeIsFoundWithoutReadingItsChangeFlag) {
    flags = {{"KontoEinfuegen", true}};
    FensterTabelle::Aktualisieren(u, true, true);
    EXPECT_EQ(std::count(gelesen.begin(), gelesen.end(), "KontoAendern"), 0);
    EXPECT_EQ(Ohne("Instanz"), (V{"Aktualisiere KontoBearbeiten"}));
    gelesen.clear();
    flags = {{"KontoAendern", true}};
    FensterTabelle::Aktualisieren(u, true, true);
    EXPECT_EQ(std::count(gelesen.begin(), gelesen.end(), "KontoAendern"), 1);
}

TEST_F(FensterTabelleTest, TheSavingEditorInFrontIsLeftAloneUnlessAskedFor) {
    flags = {{"KontoAendern", true}, {"PersKtoEinfuegen", true}, {"Buchen", true}, {"Banking", true}};
    vorne = fenster["KontoBearbeiten"].get();
    FensterTabelle::Aktualisieren(u, true, false);
    EXPECT_EQ(Ohne("Instanz"), (V{"Aktualisiere Banking", "Aktualisiere Buchen", "Aktualisiere PersKtoBearbeiten"}));
    p.ereignisse.clear();
    FensterTabelle::Aktualisieren(u, true, true);
    EXPECT_EQ(Ohne("Instanz"), (V{"Aktualisiere Banking", "Aktualisiere Buchen", "Aktualisiere KontoBearbeiten",
                                  "Aktualisiere PersKtoBearbeiten"}));
    // A list window in front is no editor: the banking window is refreshed wherever it stands.
    p.ereignisse.clear();
    vorne = fenster["Banking"].get();
    FensterTabelle::Aktualisieren(u, false, false);
    EXPECT_EQ(Ohne("Instanz"), (V{"Aktualisiere Banking", "Aktualisiere Buchen"}));
}

TEST_F(FensterTabelleTest, AWindowOfAnotherBuildIsSkippedAndTheWalkGoesOn) {
    FensterTabelle::Entferne("Journal");
    flags = {{"Journal", true}, {"MahnListe", true}};
    FensterTabelle::Aktualisieren(u, false, false);
    EXPECT_EQ(Ohne("Instanz"), (V{"Aktualisiere MahnListe"}));
}

TEST_F(FensterTabelleTest, AnErrorInOneRefreshEndsTheWalkThere) {
    FensterTabelle::Registriere("Journal", []() -> AppFenster& { throw std::runtime_error("kaputt"); });
    flags = {{"AbrechnungsListe", true}, {"Journal", true}, {"MahnListe", true}};
    EXPECT_THROW(FensterTabelle::Aktualisieren(u, false, false), std::runtime_error);
    EXPECT_EQ(Ohne("Instanz"), (V{"Aktualisiere AbrechnungAnzeigen"}));
}

TEST_F(FensterTabelleTest, ReopenShowsListsInRowOrderAndForgetsEditors) {
    flags = {{"Journal", true},     {"KontenAbfrage", true},       {"KontoAendern", true},
             {"Kontenplan", true},  {"AbrechnungErstellen", true}, {"BetraegeAnzeigen", true},
             {"VoreinMenue", true}, {"DruckLayout", true},         {"NutzerEinheitAendern", true}};
    FensterTabelle::FensterOeffnen(u);
    EXPECT_EQ(Ohne("Instanz"), (V{"Show Kontenplan", "Aktualisiere Kontenplan", "Show Journal", "Aktualisiere Journal",
                                  "Show KontenAbfrage", "Aktualisiere KontenAbfrage"}));
    for (const char* n : {"KontoAendern", "KontoEinfuegen", "AbrechnungErstellen", "BetraegeAnzeigen",
                          "BetragBearbeiten", "VoreinMenue", "DruckLayout", "NutzerEinheitAendern"})
        EXPECT_FALSE(flags[n]) << n;
    EXPECT_TRUE(flags["Journal"]);
    // Every flag was cleared before the first window opened.
    EXPECT_EQ(p.ereignisse.front(), "Instanz Kontenplan");
}

TEST_F(FensterTabelleTest, BookingAndClearingComeBackOnlyForAnEditor) {
    flags = {{"Buchen", true}, {"Ausgleichen", true}, {"Banking", true}};
    bearbeiter = false;
    FensterTabelle::FensterOeffnen(u);
    EXPECT_TRUE(Ohne("Instanz").empty());
    EXPECT_TRUE(flags["Buchen"]);
    bearbeiter = true;
    FensterTabelle::FensterOeffnen(u);
    // The booking window is shown as it was left, without a refresh.
    EXPECT_EQ(Ohne("Instanz"), (V{"Show Banking", "Aktualisiere Banking", "Show Buchen", "Show Ausgleichen",
                                  "Aktualisiere Ausgleichen"}));
}

TEST_F(FensterTabelleTest, CloseWalkClosesWhatIsMarkedOpenAndKeepsTheFlags) {
    flags = {
        {"Journal", true},     {"KostStellListe", true},   {"KostStellEinfuegen", true},  {"KostStellAendern", true},
        {"VoreinMenue", true}, {"BetragBearbeiten", true}, {"NutzerEinheitAendern", true}};
    FensterTabelle::FensterSchliessen(u);
    EXPECT_EQ(Ohne("Instanz"), (V{"Close BetragBearbeiten", "Close KostStellAnzeigen", "Close KostStellBearbeiten",
                                  "Close NutzerEinheitBearbeiten", "Close Journal"}));
    EXPECT_TRUE(flags["Journal"]);
    // The insert flag was set, so the change flag was not looked at.
    EXPECT_EQ(std::count(gelesen.begin(), gelesen.end(), "KostStellAendern"), 0);
}

TEST_F(FensterTabelleTest, ForgetWalkClearsEveryNameOfTheTable) {
    // Every name asked about is taken for set, so the walk must clear each.
    u.istOffen = [this](const std::string& n) {
        auto it = flags.find(n);
        return it == flags.end() || it->second;
    };
    FensterTabelle::FensterZuruecksetzen(u);
    EXPECT_TRUE(p.ereignisse.empty());
    // The 84 names of the table, and the two creation dialogs and the designer, whose flags must not
    // outlive the run that set them.
    EXPECT_EQ(flags.size(), 87u);
    for (const auto& [name, wert] : flags)
        EXPECT_FALSE(wert) << name;
    EXPECT_TRUE(flags.count("AbrechnungErstellen"));
    EXPECT_TRUE(flags.count("DruckLayout"));
}

TEST_F(FensterTabelleTest, WalksWriteOnlyTheFlagsThatAreSet) {
    std::vector<std::string> geschrieben;
    u.resetOffen = [&](const std::string& n) {
        geschrieben.push_back(n);
        flags[n] = false;
    };
    flags = {{"KontoAendern", true}, {"Journal", true}, {"DruckLayout", false}};
    FensterTabelle::FensterOeffnen(u);
    EXPECT_EQ(geschrieben, (V{"KontoAendern"}));
    geschrieben.clear();
    FensterTabelle::FensterZuruecksetzen(u);
    EXPECT_EQ(geschrieben, (V{"Journal"}));
}

} // namespace
