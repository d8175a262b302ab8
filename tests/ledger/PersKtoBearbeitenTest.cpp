// The personal account editor under the virtual display on both backends. Its form: size, the eight
// tabs, every control's place, tab order and length limit; its handlers: which check each field's change
// runs, nothing while the program writes, Return pressing OK only from the third reminder field. Its
// logic: the banking states, the letter fields, the ledger account's padding and lookup, the date keys,
// the fixed-text menus, mail and web; loading for change and copy, the rows a save writes, a refused or
// vanished save, the similar-address warning, the refresh, the vCard import and the close's clean-up.
// The checks' decisions themselves are tabled in PersKtoPruefungTest.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "FensterBasis.h"
#include "core/StringUtils.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"
#include "support/ModalQueue.h"
#include "support/TempDir.h"
#include "ui/dialogs/CautionMeldung.h"
#include "ui/dialogs/FestTexte.h"
#include "ui/vCard.h"

namespace {

namespace gui = platform::gui;
using testsupport::ModalQueue;

// A value panel that records its fills and writes, valid and writing as the test says.
struct PanelZustand {
    std::vector<std::string> log;
    bool ok = true;
    bool schreibtFehler = false;
};

class FakePanel : public WertePanel {
public:
    FakePanel(gui::Container& host, const std::string& name, gui::Rect r, unsigned locks, PanelZustand& z)
        : name_(name), z_(z), flaeche_(host.Add<gui::PagePanel>(name, r, locks)) {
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
    gui::Control& Steuerelement() override { return flaeche_; }

private:
    std::string name_;
    PanelZustand& z_;
    gui::PagePanel& flaeche_;
};

class PersKtoBearbeitenTest : public testsupport::FensterBasis {
protected:
    void SetUp() override {
        FensterBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Konto("K1", 1400, 1, 1, "Forderungen");
        Konto("K2", 12, 1, 1, "Kasse klein");
        Konto("K3", 5, 1, 2, "Aufwand");
        PersKonto("P1", 10001, "Anna", 2, 1400, 14);
        ASSERT_TRUE(db().Commit());
        Environment::Services s = Environment::Current();
        s.openURL = [this](const std::string& url) {
            geoeffnet.push_back(url);
            return true;
        };
        dienste_ = std::make_unique<Environment::ScopedServices>(s);
    }
    void TearDown() override {
        FensterBasis::TearDown();
        dienste_.reset();
    }
    void MitFakePanels() {
        for (auto art :
             {WertePanels::Art::Nutzer, WertePanels::Art::Konstanten, WertePanels::Art::Texte, WertePanels::Art::Kosten,
              WertePanels::Art::Zaehler, WertePanels::Art::Zahlungen, WertePanels::Art::Dokumente})
            WertePanels::Installiere(art,
                                     [this](gui::Container& host, const std::string& name, gui::Rect r,
                                            unsigned locks) -> std::unique_ptr<WertePanel> {
                                         return std::make_unique<FakePanel>(host, name, r, locks, panels);
                                     });
    }
    PersKtoBearbeiten& Einfuegen() {
        PersKtoBearbeiten& e = PersKtoBearbeiten::Instance();
        e.Hide();
        e.SetzeEinfuegen();
        e.Show();
        return e;
    }
    PersKtoBearbeiten& Aendern(std::int64_t konto) {
        PersKtoBearbeiten& e = PersKtoBearbeiten::Instance();
        e.Hide();
        EXPECT_TRUE(e.SetzeAendern(konto));
        e.Show();
        return e;
    }
    // A new account that passes every check, at a postcode of its own so that no address resembles it.
    void Gueltig(PersKtoBearbeiten& e, const std::string& nummer = "01234") {
        e.Konto->SetText(nummer);
        e.Art->SetText("d");
        e.Abrechnung->SetText("g");
        e.SachKto->SetText("1400");
        e.PLZ->SetText(nummer);
    }
    static bool Rot(gui::TextField& f) { return f.Italic() && f.TextColor() && f.TextColor()->red == 200; }
    bool WarteAufFokus(gui::Window& w, gui::Control& c) {
        return gui::Application::DoEventsUntil([&] { return w.FocusedControl() == &c; }, std::chrono::seconds(3));
    }

    std::vector<std::string> geoeffnet;
    PanelZustand panels;

private:
    std::unique_ptr<Environment::ScopedServices> dienste_;
};

// --- The form -------------------------------------------------------------------------------------------

TEST_P(PersKtoBearbeitenTest, SizeTabsPlacesAndLimits) {
    PersKtoBearbeiten& e = Einfuegen();
    EXPECT_EQ(e.Width(), 910);
    EXPECT_EQ(e.Height(), 692);
    EXPECT_FALSE(e.Resizable());
    EXPECT_EQ(e.Title(), "Insert Personal-Account");
    ASSERT_EQ(e.HauptPanel->PageCount(), 8);
    const char* tabs[] = {"Common", "Units", "Constants", "Texts", "Costs", "Counter", "Prepayment", "Documents"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(e.HauptPanel->Caption(i), tabs[i]);
    EXPECT_EQ(e.HauptPanel->Value(), 0);

    const std::map<std::string, gui::Rect> plaetze = {
        {"KontoText", {20, 20, 47, 18}},
        {"Konto", {65, 18, 52, 22}},
        {"ArtText", {136, 20, 39, 18}},
        {"Art", {182, 18, 30, 22}},
        {"ArtPop", {219, 19, 21, 20}},
        {"AbrechnungText", {253, 20, 83, 18}},
        {"Abrechnung", {342, 18, 30, 22}},
        {"AbrechnungPop", {379, 19, 21, 20}},
        {"ImportierevCard", {843, 17, 36, 30}},
        {"SachKtoText", {20, 50, 70, 18}},
        {"SachKto", {94, 48, 45, 22}},
        {"SachKtoPop", {147, 49, 21, 20}},
        {"SachKtoAus", {175, 50, 715, 18}},
        {"TextText", {20, 80, 34, 18}},
        {"Text", {56, 78, 834, 22}},
        {"HauptPanel", {20, 110, 870, 525}},
        {"AdressBox", {36, 150, 407, 210}},
        {"Anrede", {104, 176, 300, 22}},
        {"AnredePop", {410, 177, 21, 20}},
        {"Name", {104, 206, 327, 22}},
        {"Zusatz", {104, 236, 327, 22}},
        {"Strasse", {104, 266, 327, 22}},
        {"PLZ", {105, 296, 55, 22}},
        {"Ort", {164, 296, 267, 22}},
        {"Land", {104, 327, 301, 22}},
        {"LandPop", {410, 328, 21, 20}},
        {"BankingBox", {463, 150, 410, 270}},
        {"OnlineBankingPop", {472, 176, 266, 20}},
        {"Kontoname", {574, 206, 286, 22}},
        {"KontoInhaber", {574, 236, 286, 22}},
        {"BLZ", {574, 266, 286, 22}},
        {"KtoNr", {574, 296, 286, 22}},
        {"MandatsID", {574, 326, 286, 22}},
        {"MandatsDatum", {574, 356, 90, 22}},
        {"MandatsDatumKalender", {676, 356, 23, 23}},
        {"MandatsArtPop", {574, 387, 286, 20}},
        {"KontaktBox", {36, 425, 837, 121}},
        {"Telefon", {104, 451, 336, 22}},
        {"Mail", {516, 451, 316, 22}},
        {"MailButton", {838, 451, 22, 22}},
        {"Mobil", {104, 481, 336, 22}},
        {"Web", {516, 481, 316, 22}},
        {"WebButton", {838, 481, 22, 22}},
        {"Fax", {104, 511, 336, 22}},
        {"MahnungBox", {36, 555, 838, 60}},
        {"Mahnung1", {162, 583, 37, 22}},
        {"Mahnung2", {414, 583, 37, 22}},
        {"Mahnung3", {666, 583, 37, 22}},
        {"Mahnung3Nach", {710, 585, 49, 18}},
        // The form places Cancel at 700 and OK at 810; the dialog's preparation exchanges them.
        {"Abbrechen", {800, 652, 90, 20}},
        {"OK", {700, 652, 80, 20}},
    };
    for (const auto& [name, platz] : plaetze) {
        gui::Control* c = e.ControlByName(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->Bounds(), platz) << name;
    }
    for (const char* panel : {"NutzerWerte", "KonstWerte", "TextInhalt", "KostenWerte", "ZaehlerStaende",
                              "ZahlungenBetraege", "Dokumente"}) {
        gui::Control* c = e.ControlByName(panel);
        ASSERT_NE(c, nullptr) << panel;
        EXPECT_EQ(c->Bounds(), (gui::Rect{36, 150, 838, 470})) << panel;
    }
    const std::map<std::string, int> grenzen = {
        {"Konto", 5},    {"Art", 1},         {"Abrechnung", 1},    {"SachKto", 4},        {"Text", 250},
        {"Anrede", 250}, {"Name", 250},      {"Zusatz", 250},      {"Strasse", 250},      {"PLZ", 10},
        {"Ort", 250},    {"Land", 250},      {"Kontoname", 250},   {"KontoInhaber", 250}, {"BLZ", 250},
        {"KtoNr", 250},  {"MandatsID", 250}, {"MandatsDatum", 10}, {"Telefon", 250},      {"Mail", 250},
        {"Mobil", 250},  {"Web", 250},       {"Fax", 250},         {"Mahnung1", 3},       {"Mahnung2", 3},
        {"Mahnung3", 3},
    };
    for (const auto& [name, grenze] : grenzen)
        EXPECT_EQ(e.ControlAs<gui::TextField>(name)->MaximumLength(), grenze) << name;
    for (gui::TextField* f : {e.Konto, e.Mahnung1, e.Mahnung2, e.Mahnung3})
        EXPECT_EQ(f->Filter(), gui::TextField::InputFilter::Digits) << f->Name();
    for (gui::TextField* f : {e.Art, e.Abrechnung})
        EXPECT_TRUE(f->UpperCase()) << f->Name();
    // The form's preset "K" names no type of the English list, so the insert mode's check empties it.
    EXPECT_EQ(e.Art->Text(), "");
    EXPECT_EQ(e.Abrechnung->Text(), "B");
    EXPECT_EQ(e.OnlineBankingPop->ListIndex(), 0);
    EXPECT_EQ(e.OnlineBankingPop->RowCount(), 4);
    EXPECT_EQ(e.OnlineBankingPop->RowText(1), "Domestic transfer (till 2013)");
    EXPECT_EQ(e.MandatsArtPop->RowText(0), "First debit");
    EXPECT_EQ(e.ArtPop->RowText(1), "Debtor");
    EXPECT_EQ(e.ArtPop->MenuValue(), 0);
    EXPECT_EQ(e.AbrechnungPop->MenuValue(), 1);
    EXPECT_EQ(e.BLZText->Text(), "ABA:");
    EXPECT_EQ(e.Konto->HelpTag(), PersKtoBearbeiten::HlpKonto());
    EXPECT_EQ(e.MailButton->HelpTag(), "Here you open a mail to entered address.");
    EXPECT_EQ(e.OK->Caption(), "Insert");
    for (gui::BevelButton* b : {e.ArtPop, e.AbrechnungPop, e.SachKtoPop, e.MailButton, e.WebButton,
                                e.MandatsDatumKalender, e.ImportierevCard})
        EXPECT_FALSE(b->AcceptsFocus()) << b->Name();
}

TEST_P(PersKtoBearbeitenTest, TabOrder) {
    PersKtoBearbeiten& e = Einfuegen();
    e.Activate();
    e.Konto->SetFocus();
    ASSERT_TRUE(WarteAufFokus(e, *e.Konto));
    // Above the tabs the focus walks the header fields.
    const std::vector<std::string> kopf = {"Konto", "Art", "Abrechnung", "SachKto", "Text"};
    std::vector<std::string> gefunden{"Konto"};
    for (int schritt = 0; schritt < 10 && gefunden.size() < kopf.size(); ++schritt) {
        e.FocusNext();
        gui::Simulate::Settle();
        if (gui::Control* c = e.FocusedControl(); c && c->Name() != gefunden.back())
            gefunden.push_back(c->Name());
    }
    EXPECT_EQ(gefunden, kopf);
    // On the first tab, and after the tab panel, the order the controls' tab indexes give. (Several window
    // tests share the virtual display, so the walk through the tab panel itself is not taken key by key:
    // another test's window may hold the keyboard meanwhile.)
    auto reihe = [&](std::vector<gui::Control*> controls) {
        std::stable_sort(controls.begin(), controls.end(),
                         [](gui::Control* a, gui::Control* b) { return a->TabIndex() < b->TabIndex(); });
        std::vector<std::string> namen;
        for (gui::Control* c : controls)
            namen.push_back(c->Name());
        return namen;
    };
    EXPECT_EQ(reihe({e.Fax,   e.Mahnung3, e.Telefon,   e.OnlineBankingPop, e.Land,    e.Name,
                     e.KtoNr, e.Mahnung1, e.Anrede,    e.MandatsArtPop,    e.Mail,    e.Zusatz,
                     e.Web,   e.Strasse,  e.Kontoname, e.MandatsDatum,     e.PLZ,     e.Mobil,
                     e.BLZ,   e.Ort,      e.MandatsID, e.KontoInhaber,     e.Mahnung2}),
              (std::vector<std::string>{
                  "Anrede",           "Name",      "Zusatz",       "Strasse", "PLZ",   "Ort",       "Land",
                  "OnlineBankingPop", "Kontoname", "KontoInhaber", "BLZ",     "KtoNr", "MandatsID", "MandatsDatum",
                  "MandatsArtPop",    "Telefon",   "Mail",         "Mobil",   "Web",   "Fax",       "Mahnung1",
                  "Mahnung2",         "Mahnung3"}));
    EXPECT_EQ(reihe({e.OK, e.TextFeld, e.Abbrechen, e.HauptPanel, e.Konto}),
              (std::vector<std::string>{"Konto", "Text", "HauptPanel", "Abbrechen", "OK"}));
    // The menu and picture buttons are never reached by Tab.
    for (gui::BevelButton* b : {e.ArtPop, e.AbrechnungPop, e.SachKtoPop, e.AnredePop, e.LandPop, e.MailButton,
                                e.WebButton, e.MandatsDatumKalender, e.ImportierevCard})
        EXPECT_FALSE(b->AcceptsFocus()) << b->Name();
}

TEST_P(PersKtoBearbeitenTest, HandlersRunTheirChecksOnlyWhenTheUserTypes) {
    MitFakePanels();
    PersKtoBearbeiten& e = Einfuegen();
    e.OnlineBankingPop->SetListIndex(2);
    // Each checked field: typed valid text sets its flag; while the program writes (the guard held) an
    // invalid text leaves it; typed, the invalid text clears it.
    const struct {
        gui::TextField* feld;
        const char* gueltig;
        const char* falsch;
        const bool* flag;
    } faelle[] = {
        {e.Konto, "12345", "10001", &e.KontoOK},         {e.Art, "d", "x", &e.ArtOK},
        {e.Abrechnung, "n", "x", &e.AbrechnungOK},       {e.SachKto, "1400", "77", &e.SachKtoOK},
        {e.MandatsDatum, "", "soon", &e.MandatsDatumOK}, {e.Mahnung1, "7", "1-2", &e.Mahnung1OK},
        {e.Mahnung2, "14", "-1", &e.Mahnung2OK},         {e.Mahnung3, "30", "x", &e.Mahnung3OK},
    };
    for (const auto& f : faelle) {
        f.feld->SetText(f.gueltig);
        EXPECT_TRUE(*f.flag) << f.feld->Name();
        {
            auto halt = e.TextAenderung.Setze();
            f.feld->SetText(f.falsch);
        }
        EXPECT_TRUE(*f.flag) << f.feld->Name() << ": no check while the program writes";
        f.feld->SetText(std::string(f.falsch) + "1");
        EXPECT_FALSE(*f.flag) << f.feld->Name();
        EXPECT_TRUE(Rot(*f.feld) || f.feld->Text().empty()) << f.feld->Name();
        f.feld->SetText(f.gueltig);
    }
    EXPECT_TRUE(e.OK->Enabled());
    EXPECT_TRUE(e.Ungespeichert());

    // The account number or IBAN, the mandate ID and the description judge OK anew; other fields do not.
    panels.ok = false;
    e.Name->SetText("Anna");
    e.Telefon->SetText("0123");
    EXPECT_TRUE(e.OK->Enabled()) << "no check of the address or contact";
    for (gui::TextField* f : {e.KtoNr, e.MandatsID, e.TextFeld}) {
        {
            auto halt = e.TextAenderung.Setze();
            f->SetText("a");
        }
        EXPECT_TRUE(e.OK->Enabled()) << f->Name();
        f->SetText("b");
        EXPECT_FALSE(e.OK->Enabled()) << f->Name();
        panels.ok = true;
        e.DimOk();
        panels.ok = false;
    }
    panels.ok = true;

    // The online-banking choice applies itself only when the user makes it.
    {
        auto halt = e.TextAenderung.Setze();
        e.OnlineBankingPop->SetListIndex(0);
    }
    EXPECT_TRUE(e.KtoNr->Enabled());
    e.OnlineBankingPop->SetListIndex(1);
    EXPECT_FALSE(e.MandatsID->Enabled());

    // The letter menu: pressing writes the chosen entry's letter first, through the field's check.
    e.Art->SetText("x");
    ASSERT_FALSE(e.ArtOK);
    e.ArtPop->SetMenuValue(1);
    e.ArtPop->OnMouseDown(0, 0, false);
    EXPECT_EQ(e.Art->Text(), "D");
    EXPECT_TRUE(e.ArtOK);
    e.Abrechnung->SetText("x");
    ASSERT_FALSE(e.AbrechnungOK);
    e.AbrechnungPop->ChooseRow(0);
    EXPECT_EQ(e.Abrechnung->Text(), "N");
    EXPECT_TRUE(e.AbrechnungOK);
}

TEST_P(PersKtoBearbeitenTest, ReturnPressesOkOnlyFromTheThirdReminderField) {
    PersKtoBearbeiten& e = Einfuegen();
    Gueltig(e, "04000");
    e.Activate();
    e.HauptPanel->SetValue(0);
    e.Name->SetFocus();
    ASSERT_TRUE(WarteAufFokus(e, *e.Name));
    gui::Simulate::PressKey(e, "Return");
    EXPECT_TRUE(WarteAufFokus(e, *e.Zusatz)) << "Return moves on";
    gui::Simulate::PressKey(e, "Shift+Return");
    EXPECT_TRUE(WarteAufFokus(e, *e.Name)) << "Shift+Return moves back";
    e.Mahnung2->SetFocus();
    ASSERT_TRUE(WarteAufFokus(e, *e.Mahnung2));
    gui::Simulate::PressKey(e, "Return");
    EXPECT_TRUE(WarteAufFokus(e, *e.Mahnung3));
    EXPECT_EQ(Anzahl("Personenkonten", "Konto = ?", {4000}), 0) << "no save on the way";
    ASSERT_TRUE(gui::Application::DoEventsUntil([&] { return e.DefaultButton() == e.OK; }, std::chrono::seconds(3)));
    gui::Simulate::PressKey(e, "Return");
    gui::Simulate::Settle();
    EXPECT_EQ(Anzahl("Personenkonten", "Konto = ?", {4000}), 1);
    EXPECT_TRUE(WarteAufFokus(e, *e.Konto)) << "the emptied form waits for the next number";
    e.Activate();
    e.Mahnung3->SetFocus();
    ASSERT_TRUE(WarteAufFokus(e, *e.Mahnung3));
    gui::Simulate::PressKey(e, "Shift+Return");
    EXPECT_TRUE(WarteAufFokus(e, *e.Mahnung2));
    EXPECT_TRUE(gui::Application::DoEventsUntil([&] { return e.DefaultButton() == nullptr; }, std::chrono::seconds(3)))
        << "leaving the field takes the default role away";
    gui::Simulate::PressKey(e, "Escape");
    gui::Simulate::Settle();
    EXPECT_FALSE(PersKtoBearbeiten::Offen()) << "Escape cancels";
}

// --- The program's logic --------------------------------------------------------------------------------

TEST_P(PersKtoBearbeitenTest, AFreshInsertFormAndItsPanels) {
    MitFakePanels();
    PersKtoBearbeiten& e = Einfuegen();
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("PersKtoEinfuegen"));
    EXPECT_FALSE(e.AdressBuch->Visible());
    EXPECT_TRUE(e.ImportierevCard->Visible());
    EXPECT_LT(e.OK->Left(), e.Abbrechen->Left());
    EXPECT_EQ(e.OK->Bounds(), (gui::Rect{700, 652, 80, 20}));
    EXPECT_EQ(e.Abbrechen->Bounds(), (gui::Rect{800, 652, 90, 20}));
    // No type begins with "K": the letter goes and stays invalid until one is chosen. The statement
    // kind's preset letter is not judged until it is edited; the menu stands on "Gross".
    EXPECT_EQ(e.Art->Text(), "");
    EXPECT_FALSE(e.ArtOK);
    EXPECT_EQ(e.Abrechnung->Text(), "B");
    EXPECT_TRUE(e.AbrechnungOK);
    EXPECT_EQ(e.AbrechnungPop->MenuValue(), 1);
    EXPECT_FALSE(e.OK->Enabled());
    EXPECT_TRUE(Rot(*e.Konto));
    EXPECT_FALSE(e.PersKtoID.empty());
    const std::string id = e.PersKtoID;
    EXPECT_EQ(panels.log, (std::vector<std::string>{"NutzerWerte " + id + " 0", "KonstWerte " + id + " 3",
                                                    "TextInhalt " + id + " 3", "KostenWerte " + id + " 3",
                                                    "ZaehlerStaende " + id + " 3", "ZahlungenBetraege " + id + " 3",
                                                    "Dokumente " + id + " 0"}));
    Gueltig(e);
    EXPECT_EQ(e.Art->Text(), "D");
    EXPECT_EQ(e.ArtPop->MenuValue(), 1);
    EXPECT_EQ(e.Abrechnung->Text(), "G");
    EXPECT_EQ(e.SachKtoAus->Text(), "Forderungen");
    EXPECT_TRUE(e.OK->Enabled());
    // A panel reporting an invalid row keeps OK off.
    panels.ok = false;
    e.TextFeld->SetText("x");
    EXPECT_FALSE(e.OK->Enabled());
    panels.ok = true;
    e.TextFeld->SetText("");
    EXPECT_TRUE(e.OK->Enabled());
    // Numbers are five digits the client does not have.
    for (const char* falsch : {"10001", "1234", "12-45", ""}) {
        e.Konto->SetText(falsch);
        EXPECT_FALSE(e.KontoOK) << falsch;
        EXPECT_FALSE(e.OK->Enabled()) << falsch;
    }
    e.Art->SetText("x");
    EXPECT_EQ(e.Art->Text(), "");
    EXPECT_FALSE(e.ArtOK);
}

TEST_P(PersKtoBearbeitenTest, BankingStates) {
    PersKtoBearbeiten& e = Einfuegen();
    auto an = [&](std::initializer_list<gui::Control*> controls) {
        std::vector<bool> v;
        for (auto* c : controls)
            v.push_back(c->Enabled());
        return v;
    };
    auto konto = [&] { return an({e.KontonameText, e.Kontoname, e.KontoInhaber, e.BLZText, e.BLZ, e.KtoNr}); };
    auto mandat = [&] {
        return an({e.MandatsIDText, e.MandatsID, e.MandatsDatum, e.MandatsDatumKalender, e.MandatsArtPop});
    };
    EXPECT_EQ(konto(), std::vector<bool>(6, false));
    EXPECT_EQ(mandat(), std::vector<bool>(5, false));

    e.OnlineBankingPop->SetListIndex(2);
    EXPECT_EQ(konto(), std::vector<bool>(6, true));
    EXPECT_EQ(mandat(), std::vector<bool>(5, true));
    EXPECT_EQ(e.BLZText->Text(), "BIC (SWIFT):");
    EXPECT_EQ(e.KtoNrText->Text(), "IBAN:");
    e.KtoNr->SetText("DE02100100100006820101");
    e.MandatsID->SetText("M-7");
    e.MandatsDatum->SetText("31.02.2023");
    EXPECT_FALSE(e.MandatsDatumOK) << "no such day";
    e.MandatsArtPop->SetListIndex(2);

    e.OnlineBankingPop->SetListIndex(1);
    EXPECT_EQ(konto(), std::vector<bool>(6, true));
    EXPECT_EQ(mandat(), std::vector<bool>(5, false));
    EXPECT_EQ(e.BLZText->Text(), "ABA:");
    EXPECT_EQ(e.KtoNrText->Text(), "Account no.:");
    EXPECT_EQ(e.KtoNr->Text(), "DE02100100100006820101") << "the account stays";
    EXPECT_EQ(e.MandatsID->Text(), "");
    EXPECT_EQ(e.MandatsDatum->Text(), "");
    EXPECT_EQ(e.MandatsArtPop->ListIndex(), 0);
    EXPECT_TRUE(e.MandatsDatumOK) << "a disabled date is valid";

    e.OnlineBankingPop->SetListIndex(3);
    EXPECT_EQ(mandat(), std::vector<bool>(5, true));
    EXPECT_EQ(e.KtoNrText->Text(), "IBAN:");

    e.OnlineBankingPop->SetListIndex(0);
    EXPECT_EQ(konto(), std::vector<bool>(6, false));
    EXPECT_EQ(e.KtoNr->Text(), "");
}

TEST_P(PersKtoBearbeitenTest, LedgerAccountIsPaddedAndLookedUpExactly) {
    PersKtoBearbeiten& e = Einfuegen();
    const struct {
        const char* getippt;
        const char* danach;
        bool ok;
        const char* aus;
    } faelle[] = {
        {"12", "0012", true, "Kasse klein"},   // a balance account gets its zeros
        {"5", "0005", false, " "},             // an account of another kind gets them too, but is refused
        {"77", "77", false, " "},              // no such account: left as typed
        {"1400", "1400", true, "Forderungen"}, // four characters are never padded
        {"Ford", "Ford", false, " "},          // a word is no number
    };
    for (const auto& f : faelle) {
        e.SachKto->SetText(f.getippt);
        e.SachKto_LostFocus();
        EXPECT_EQ(e.SachKto->Text(), f.danach) << f.getippt;
        EXPECT_EQ(e.SachKtoOK, f.ok) << f.getippt;
        EXPECT_EQ(e.SachKtoAus->Text(), f.aus) << f.getippt;
    }
    // Leaving the field filters the menu by what was typed; choosing an entry writes its number.
    e.SachKto->SetText("Ford");
    e.SachKto_LostFocus();
    ASSERT_EQ(e.SachKtoPop->RowCount(), 1);
    e.SachKtoPop->ChooseRow(0);
    EXPECT_EQ(e.SachKto->Text(), "1400");
    EXPECT_TRUE(e.SachKtoOK);
    EXPECT_EQ(e.SachKtoAus->Text(), "Forderungen");
    // Another client's account of that number counts for nothing.
    AddFor(testsupport::kClientEmpty, "Konten", {{"ID", "KL"}, {"Konto", 1}, {"AuswerteArt", 1}});
    UseClient(testsupport::kClientEmpty);
    e.SachKto->SetText("0012");
    EXPECT_FALSE(e.SachKtoOK);
}

TEST_P(PersKtoBearbeitenTest, DateKeysAndTheDateFormat) {
    PersKtoBearbeiten& e = Einfuegen();
    e.OnlineBankingPop->SetListIndex(2);
    const std::string heute = StringUtils::Date2Text(Date::Now());
    gui::KeyEvent hoch{std::string(1, gui::Keys::Up)};
    hoch.control = true;
    gui::KeyEvent runter{std::string(1, gui::Keys::Down)};
    runter.control = true;
    EXPECT_TRUE(e.MandatsDatum->OnKeyDown(hoch));
    EXPECT_EQ(e.MandatsDatum->Text(), heute);
    e.MandatsDatum->SetText(StringUtils::Date2Text(Date(2024, 3, 1)));
    EXPECT_TRUE(e.MandatsDatum->OnKeyDown(runter));
    EXPECT_EQ(e.MandatsDatum->Text(), StringUtils::Date2Text(Date(2024, 2, 29)));
    EXPECT_TRUE(e.MandatsDatumOK);
    // Leaving the field writes a readable date in the preferred format; anything else stays as typed.
    e.MandatsDatum->SetText("1.2.2023");
    e.MandatsDatum_LostFocus();
    EXPECT_EQ(e.MandatsDatum->Text(), StringUtils::DatumTrennKorrekt("1.2.2023"));
    e.MandatsDatum->SetText("soon");
    e.MandatsDatum_LostFocus();
    EXPECT_EQ(e.MandatsDatum->Text(), "soon");
    EXPECT_FALSE(e.MandatsDatumOK);
    EXPECT_TRUE(Rot(*e.MandatsDatum));
}

TEST_P(PersKtoBearbeitenTest, FixedTextMenusAndShortcuts) {
    Add("FestTexte", {{"ID", "F1"}, {"TextName", "Anrede"}, {"Nummer", 1}, {"Kuerzel", "hr"}, {"Inhalt", "Herr"}});
    ASSERT_TRUE(db().Commit());
    PersKtoBearbeiten& e = Einfuegen();
    // The first opening gave the client its country list, committed as an action of its own.
    EXPECT_EQ(Anzahl("FestTexte", "TextName = ?", {"Laender"}), 17);
    EXPECT_FALSE(db().InTransaction());
    ASSERT_EQ(e.LandPop->RowCount(), 18);
    EXPECT_EQ(e.LandPop->RowText(17), "Change menu");
    EXPECT_EQ(e.AnredePop->RowText(e.AnredePop->RowCount() - 1), "Change menu");
    e.LandPop->ChooseRow(2);
    EXPECT_EQ(e.Land->Text(), "Canada");
    EXPECT_EQ(e.LandPop->MenuValue(), -1) << "no entry stays marked";
    {
        ModalQueue q;
        q.Then<FestTexte>([](FestTexte& f) { f.Close(); });
        e.LandPop->ChooseRow(17);
        EXPECT_EQ(q.Pending(), 0u) << "the last entry edits the list";
    }
    EXPECT_EQ(e.Land->Text(), "Canada");
    EXPECT_EQ(e.LandPop->RowCount(), 18);

    // The fields' focus handlers load their shortcuts. The menu left the focus in Land; its focus event
    // is let through first, so that it cannot come in between.
    gui::Simulate::Settle();
    e.Anrede_GotFocus();
    e.Anrede->SetText("hr");
    EXPECT_EQ(e.Anrede->Text(), "Herr");
    e.Land_GotFocus();
    e.Land->SetText("hr");
    EXPECT_EQ(e.Land->Text(), "hr") << "the country list has no such shortcut";
    // A text the form loads is shown as stored.
    e.Anrede_GotFocus();
    {
        auto halt = e.TextAenderung.Setze();
        e.Anrede->SetText("hr");
    }
    EXPECT_EQ(e.Anrede->Text(), "hr");
}

TEST_P(PersKtoBearbeitenTest, MailAndWeb) {
    PersKtoBearbeiten& e = Einfuegen();
    e.Mail->SetText("mailto:  anna@example.org ");
    e.Mail_LostFocus();
    EXPECT_EQ(e.Mail->Text(), "anna@example.org");
    e.Mail->SetText(" a b@x.org");
    e.Mail_LostFocus();
    EXPECT_EQ(e.Mail->Text(), " a b@x.org") << "without the prefix it stays as typed";
    e.Mail->SetText("a@x.org?cc=eve@y.org");
    e.MailButton->Push();
    e.Web->SetText("file:///etc/passwd?http://x");
    e.WebButton->Push();
    e.Web->SetText("https://example.org");
    e.WebButton->Push();
    EXPECT_EQ(geoeffnet, (std::vector<std::string>{"mailto:a@x.org%3Fcc%3Deve@y.org",
                                                   "http://file:///etc/passwd?http://x", "https://example.org"}));
}

TEST_P(PersKtoBearbeitenTest, AddressFromAVCard) {
    PersKtoBearbeiten& e = Einfuegen();
    std::optional<std::filesystem::path> datei;
    std::vector<std::string> filter;
    gui::FileDialog::SetResponder([&](const gui::FileDialog::Request& r) {
        for (const auto& f : r.filters)
            filter.push_back(f.name);
        return datei;
    });
    e.Name->SetText("vorher");
    e.ImportierevCard->Push();
    EXPECT_EQ(e.Name->Text(), "vorher") << "cancelled: nothing changes";
    EXPECT_EQ(filter.size(), 2u) << "vCards and text files are offered";
    datei = std::filesystem::path(LINVEXA_TEST_DATA) / "vcard" / "not-a-card.txt";
    e.ImportierevCard->Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("not possible to read this vCard"), std::string::npos);
    EXPECT_EQ(e.Name->Text(), "vorher");
    datei = std::filesystem::path(LINVEXA_TEST_DATA) / "vcard" / "v30-utf8.vcf";
    e.ImportierevCard->Push();
    EXPECT_EQ(e.Name->Text(), "Anna M\xc3\xbcller");
    EXPECT_EQ(e.Strasse->Text(), "Main Street 1");
    EXPECT_EQ(e.PLZ->Text(), "12345");
    EXPECT_EQ(e.Ort->Text(), "Springfield");
    EXPECT_EQ(e.Telefon->Text(), "555-9876");
    gui::FileDialog::SetResponder({});
}

TEST_P(PersKtoBearbeitenTest, ReminderDaysAreDigitsOnly) {
    PersKtoBearbeiten& e = Einfuegen();
    Gueltig(e);
    ASSERT_TRUE(e.OK->Enabled());
    for (gui::TextField* f : {e.Mahnung1, e.Mahnung2, e.Mahnung3}) {
        f->SetText("1-2");
        EXPECT_FALSE(e.OK->Enabled()) << f->Name();
        EXPECT_TRUE(Rot(*f));
        f->SetText("");
        EXPECT_TRUE(e.OK->Enabled()) << f->Name();
        f->SetText("30");
        EXPECT_TRUE(e.OK->Enabled()) << f->Name();
    }
}

TEST_P(PersKtoBearbeitenTest, WithoutBookkeeping) {
    ASSERT_TRUE(db().Execute("DELETE FROM Konten"));
    ASSERT_TRUE(db().Commit());
    PersKtoBearbeiten& e = Einfuegen();
    EXPECT_EQ(e.Title(), "Insert User");
    EXPECT_EQ(e.KontoText->Text(), "User:");
    EXPECT_TRUE(e.ArtOK) << "any type letter";
    EXPECT_TRUE(e.SachKtoOK);
    e.Konto->SetText("20000");
    e.PLZ->SetText("20000");
    e.Abrechnung->SetText("n");
    ASSERT_TRUE(e.OK->Enabled());
    e.OK->Push();
    EXPECT_EQ(Anzahl("Personenkonten", "Konto = ? AND SachKonto = ?", {20000, 10000}), 1);
}

TEST_P(PersKtoBearbeitenTest, InsertStoresTheAccountAndStaysOpenForTheNext) {
    Add("Abrechnungen", {{"ID", "A1"}, {"BisJahr", 2024}, {"AbrechStatus", 1}, {"BerechnungAktuell", true}});
    ASSERT_TRUE(db().Commit());
    MitFakePanels();
    PersKtoBearbeiten& e = Einfuegen();
    const std::string id = e.PersKtoID;
    Gueltig(e);
    e.Anrede->SetText("Frau");
    e.Name->SetText("Berta Bach");
    e.OnlineBankingPop->SetListIndex(2);
    e.KtoNr->SetText("DE02");
    e.MandatsDatum->SetText(StringUtils::Date2Text(Date(2023, 5, 17)));
    e.MandatsArtPop->SetListIndex(1);
    e.Mahnung2->SetText("21");
    panels.log.clear();
    e.OK->Push();
    EXPECT_EQ(Wert("Personenkonten", id, "Konto").AsInt64(), 1234);
    EXPECT_EQ(Wert("Personenkonten", id, "KdName").AsText(), "Berta Bach");
    EXPECT_EQ(Wert("Personenkonten", id, "KundenArt").AsInt64(), 2);
    EXPECT_EQ(Wert("Personenkonten", id, "AbrechnungArt").AsInt64(), 2);
    EXPECT_EQ(Wert("Personenkonten", id, "SachKonto").AsInt64(), 1400);
    EXPECT_EQ(Wert("Personenkonten", id, "OnlineKonto").AsInt64(), 3);
    EXPECT_EQ(Wert("Personenkonten", id, "MandatsArt").AsInt64(), 2);
    EXPECT_EQ(Wert("Personenkonten", id, "MahnungTage2").AsInt64(), 21);
    EXPECT_EQ(Wert("Personenkonten", id, "MandatsDatum").AsDate()->month, 5);
    EXPECT_FALSE(Wert("Abrechnungen", Id("A1"), "BerechnungAktuell").AsBool());
    // The panels wrote inside the save, in their order; then the next identifier filled them.
    ASSERT_GE(panels.log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(panels.log.begin(), panels.log.begin() + 3),
              (std::vector<std::string>{"KonstWerte write", "TextInhalt write", "Dokumente write"}));
    EXPECT_NE(e.PersKtoID, id);
    EXPECT_TRUE(PersKtoBearbeiten::Offen());
    EXPECT_EQ(e.Konto->Text(), "");
    EXPECT_EQ(e.Name->Text(), "");
    EXPECT_FALSE(e.OK->Enabled());
    EXPECT_EQ(aktualisierungen, 1);
    EXPECT_FALSE(db().InTransaction());
    // Closing now removes nothing of the saved account.
    e.Close();
    EXPECT_EQ(Anzahl("Personenkonten", "ID = ?", {id}), 1);
}

TEST_P(PersKtoBearbeitenTest, ARefusedSaveKeepsTheFormAndWritesNothing) {
    MitFakePanels();
    PersKtoBearbeiten& e = Einfuegen();
    Gueltig(e, "02000");
    e.Name->SetText("Carl");
    // A panel's write failing takes the account back with it.
    panels.schreibtFehler = true;
    e.OK->Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("could not be saved"), std::string::npos);
    EXPECT_EQ(Anzahl("Personenkonten", "Konto = ?", {2000}), 0);
    EXPECT_EQ(e.Name->Text(), "Carl");
    EXPECT_EQ(aktualisierungen, 0);
    // The number taken at another workstation meanwhile.
    panels.schreibtFehler = false;
    meldungen.clear();
    PersKonto("PX", 2000, "fremd");
    ASSERT_TRUE(db().Commit());
    e.OK->Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("02000 has been created at another workstation"), std::string::npos);
    EXPECT_FALSE(e.KontoOK);
    EXPECT_EQ(e.Name->Text(), "Carl");
    EXPECT_EQ(Anzahl("Personenkonten", "Konto = ?", {2000}), 1);
}

TEST_P(PersKtoBearbeitenTest, ChangeLoadsTheAccountAndCloses) {
    Add("Dokumente", {{"ID", "D1"}, {"MotherID", "P1"}, {"Art", 1}, {"Titel", "Vertrag"}, {"URL", "x.org"}});
    ASSERT_TRUE(db().Commit());
    PersKtoBearbeiten& e = Aendern(10001);
    EXPECT_EQ(e.Title(), "Change Personal-Account");
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("PersKtoAendern"));
    EXPECT_EQ(e.Konto->Text(), "10001");
    EXPECT_TRUE(e.Konto->ReadOnly());
    ASSERT_TRUE(e.KontoText->TextColor());
    EXPECT_EQ(e.KontoText->TextColor()->red, 200);
    EXPECT_EQ(e.Art->Text(), "D");
    EXPECT_EQ(e.SachKto->Text(), "1400");
    EXPECT_EQ(e.Mahnung1->Text(), "14");
    EXPECT_EQ(e.Mahnung2->Text(), "") << "no days shows nothing";
    EXPECT_EQ(e.OK->Caption(), "Change");
    EXPECT_TRUE(e.OK->Enabled());
    EXPECT_EQ(e.PersKtoID, Id("P1"));
    EXPECT_FALSE(e.Ungespeichert());
    e.Activate();
    EXPECT_TRUE(WarteAufFokus(e, *e.Art));
    e.Konto->SetFocus();
    EXPECT_TRUE(WarteAufFokus(e, *e.Art)) << "the number of an account being changed cannot be edited";
    e.Name->SetText("Anna Berg");
    e.OK->Push();
    EXPECT_EQ(Wert("Personenkonten", Id("P1"), "KdName").AsText(), "Anna Berg");
    EXPECT_FALSE(PersKtoBearbeiten::Offen());
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {Id("P1")}), 1) << "the account's documents stay";
    // A change of a number the client does not have opens nothing.
    PersKtoBearbeiten& f = PersKtoBearbeiten::Instance();
    EXPECT_FALSE(f.SetzeAendern(99999));
    EXPECT_FALSE(PersKtoBearbeiten::Offen());
}

TEST_P(PersKtoBearbeitenTest, ClosingWithoutSavingLeavesNothingBehind) {
    PersKtoBearbeiten& e = Einfuegen();
    const std::string id = e.PersKtoID;
    // Rows the panels' own dialogs wrote at once under the new identifier.
    Add("KostenWerte", {{"ID", "KW1"}, {"ObjektID", id}});
    Add("Nutzer", {{"ID", "NU1"}, {"KontoID", id}});
    ASSERT_TRUE(db().Commit());
    Gueltig(e);
    e.Abbrechen->Push();
    EXPECT_FALSE(PersKtoBearbeiten::Offen());
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("PersKtoEinfuegen"));
    EXPECT_EQ(Anzahl("Personenkonten"), 1);
    EXPECT_EQ(Anzahl("KostenWerte", "ObjektID = ?", {id}), 0);
    EXPECT_EQ(Anzahl("Nutzer", "KontoID = ?", {id}), 0);
    // Switching an insert over to a change lets go of the insert name and of its rows.
    PersKtoBearbeiten& n = Einfuegen();
    const std::string neu = n.PersKtoID;
    Add("KostenWerte", {{"ID", "KW2"}, {"ObjektID", neu}});
    ASSERT_TRUE(db().Commit());
    ASSERT_TRUE(n.SetzeAendern(10001));
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("PersKtoEinfuegen"));
    EXPECT_EQ(Anzahl("KostenWerte", "ObjektID = ?", {neu}), 0);
    n.Close();
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("PersKtoAendern"));
}

TEST_P(PersKtoBearbeitenTest, ReturnInTheThirdReminderFieldSaves) {
    PersKtoBearbeiten& e = Einfuegen();
    Gueltig(e, "03000");
    e.Activate();
    e.Mahnung3->SetFocus();
    ASSERT_TRUE(WarteAufFokus(e, *e.Mahnung3));
    ASSERT_TRUE(gui::Application::DoEventsUntil([&] { return e.DefaultButton() == e.OK; }, std::chrono::seconds(3)));
    gui::Simulate::PressKey(e, "Return");
    gui::Simulate::Settle();
    EXPECT_EQ(Anzahl("Personenkonten", "Konto = ?", {3000}), 1);
    // The saved form puts the focus into the number field; that move is let through first, so that it
    // cannot take the focus from the reminder field afterwards.
    ASSERT_TRUE(WarteAufFokus(e, *e.Konto));
    // With OK disabled Return does nothing. The display is shared with other tests' windows: the editor
    // is made the active window again, so that the field's focus event reaches it.
    e.Activate();
    e.Mahnung3->SetFocus();
    ASSERT_TRUE(WarteAufFokus(e, *e.Mahnung3));
    ASSERT_TRUE(gui::Application::DoEventsUntil([&] { return e.DefaultButton() == e.OK; }, std::chrono::seconds(3)));
    gui::Simulate::PressKey(e, "Return");
    gui::Simulate::Settle();
    EXPECT_EQ(Anzahl("Personenkonten"), 2);
    EXPECT_TRUE(PersKtoBearbeiten::Offen());
}

INSTANTIATE_BACKENDS(PersKtoBearbeitenTest);

// --- Loading, saving, the similar-address warning, the vCard import and the close -------------------------

// Every column the editor writes, in the order of the table.
const std::vector<std::string> kSpalten = {
    "Konto",        "KundenArt", "AbrechnungArt", "SachKonto", "Textfeld",     "KdAnrede",     "KdName",
    "KdZusatz",     "KdStrasse", "KdPLZ",         "KdOrt",     "KdLand",       "OnlineKonto",  "KontoName",
    "KontoInhaber", "KontoBLZ",  "KontoNummer",   "MandatsID", "MandatsDatum", "MandatsArt",   "KdTelefon",
    "KdMobil",      "KdFax",     "KdMail",        "KdWeb",     "MahnungTage1", "MahnungTage2", "MahnungTage3"};

class PersKtoLogikTest : public PersKtoBearbeitenTest {
protected:
    // A SEPA debtor with every column filled, texts with blanks around them.
    void Voll(const std::string& id, std::int64_t konto) {
        Add("Personenkonten", {{"ID", id},
                               {"Konto", static_cast<long long>(konto)},
                               {"KundenArt", 1},
                               {"AbrechnungArt", 1},
                               {"SachKonto", 12},
                               {"Textfeld", " Mieter "},
                               {"KdAnrede", "Frau"},
                               {"KdName", "Eva Ernst"},
                               {"KdZusatz", "c/o Ernst"},
                               {"KdStrasse", "Weg 1"},
                               {"KdPLZ", "53111"},
                               {"KdOrt", "Bonn"},
                               {"KdLand", "DE"},
                               {"OnlineKonto", 3},
                               {"KontoName", "Girokonto"},
                               {"KontoInhaber", "Eva Ernst"},
                               {"KontoBLZ", "COLSDE33"},
                               {"KontoNummer", "DE02100100100006820101"},
                               {"MandatsID", "M-7"},
                               {"MandatsDatum", platform::db::DateTime{2023, 5, 17}},
                               {"MandatsArt", 2},
                               {"KdTelefon", "0228 1"},
                               {"KdMobil", "0170 2"},
                               {"KdFax", "0228 3"},
                               {"KdMail", "eva@example.org"},
                               {"KdWeb", "https://example.org"},
                               {"MahnungTage1", 7},
                               {"MahnungTage2", 0},
                               {"MahnungTage3", 21},
                               {"BestandAktuell", true},
                               {"StartWert", 500}});
    }
    std::map<std::string, std::string> Zeile(const std::string& id) {
        std::map<std::string, std::string> z;
        for (const std::string& c : kSpalten)
            z[c] = Wert("Personenkonten", id, c).AsText();
        for (const char* c : {"ID", "Mandant", "BestandAktuell", "StartWert"})
            z[c] = Wert("Personenkonten", id, c).AsText();
        return z;
    }
    PersKtoBearbeiten& Kopieren(std::int64_t konto, const std::string& neueID) {
        PersKtoBearbeiten& e = PersKtoBearbeiten::Instance();
        e.Hide();
        EXPECT_TRUE(e.SetzeKopieren(konto, neueID));
        e.Show();
        return e;
    }
};

TEST_P(PersKtoLogikTest, ChangeLoadsEveryColumnAndAnUnchangedSaveKeepsTheRow) {
    Voll("P5", 42);
    ASSERT_TRUE(db().Commit());
    const auto vorher = Zeile(Id("P5"));
    MitFakePanels();
    PersKtoBearbeiten& e = Aendern(42);
    const std::map<std::string, std::string> felder = {{"Konto", "00042"},
                                                       {"Art", "C"},
                                                       {"Abrechnung", "N"},
                                                       {"SachKto", "0012"},
                                                       {"Text", " Mieter "},
                                                       {"Anrede", "Frau"},
                                                       {"Name", "Eva Ernst"},
                                                       {"Zusatz", "c/o Ernst"},
                                                       {"Strasse", "Weg 1"},
                                                       {"PLZ", "53111"},
                                                       {"Ort", "Bonn"},
                                                       {"Land", "DE"},
                                                       {"Kontoname", "Girokonto"},
                                                       {"KontoInhaber", "Eva Ernst"},
                                                       {"BLZ", "COLSDE33"},
                                                       {"KtoNr", "DE02100100100006820101"},
                                                       {"MandatsID", "M-7"},
                                                       {"MandatsDatum", StringUtils::Date2Text(Date(2023, 5, 17))},
                                                       {"Telefon", "0228 1"},
                                                       {"Mobil", "0170 2"},
                                                       {"Fax", "0228 3"},
                                                       {"Mail", "eva@example.org"},
                                                       {"Web", "https://example.org"},
                                                       {"Mahnung1", "7"},
                                                       {"Mahnung2", ""},
                                                       {"Mahnung3", "21"}};
    for (const auto& [name, text] : felder) {
        auto* feld = e.ControlAs<gui::TextField>(name);
        ASSERT_NE(feld, nullptr) << name;
        EXPECT_EQ(feld->Text(), text) << name;
    }
    EXPECT_EQ(e.ArtPop->MenuValue(), 0);
    EXPECT_EQ(e.AbrechnungPop->MenuValue(), 0);
    EXPECT_EQ(e.OnlineBankingPop->ListIndex(), 2);
    EXPECT_EQ(e.MandatsArtPop->ListIndex(), 1);
    EXPECT_EQ(e.SachKtoAus->Text(), "Kasse klein");
    EXPECT_EQ(e.BLZText->Text(), "BIC (SWIFT):");
    EXPECT_EQ(e.PersKtoID, Id("P5"));
    EXPECT_TRUE(e.Aendern);
    EXPECT_TRUE(e.OK->Enabled());
    EXPECT_EQ(panels.log.front(), "NutzerWerte " + Id("P5") + " 0");
    EXPECT_FALSE(e.TextAenderung.Gesetzt());
    e.OK->Push();
    EXPECT_FALSE(PersKtoBearbeiten::Offen()) << "a change closes";
    EXPECT_EQ(Zeile(Id("P5")), vorher) << "opened and saved unchanged, the row is as it was";
    EXPECT_TRUE(meldungen.empty());
}

TEST_P(PersKtoLogikTest, CodesOutsideTheirListsAndEmptyValuesLoadAsNothing) {
    Add("Personenkonten", {{"ID", "P6"},
                           {"Konto", 6},
                           {"KundenArt", 7},
                           {"AbrechnungArt", 0},
                           {"SachKonto", 10000},
                           {"OnlineKonto", 0},
                           {"MandatsArt", 9},
                           {"MahnungTage1", 0}});
    ASSERT_TRUE(db().Commit());
    PersKtoBearbeiten& e = Aendern(6);
    EXPECT_EQ(e.Konto->Text(), "00006");
    EXPECT_EQ(e.Art->Text(), "");
    EXPECT_FALSE(e.ArtOK);
    EXPECT_EQ(e.Abrechnung->Text(), "");
    EXPECT_FALSE(e.AbrechnungOK);
    EXPECT_TRUE(Rot(*e.Abrechnung));
    EXPECT_EQ(e.SachKto->Text(), "") << "the ledger account 10000 is none";
    EXPECT_FALSE(e.SachKtoOK);
    EXPECT_EQ(e.OnlineBankingPop->ListIndex(), -1);
    EXPECT_FALSE(e.KtoNr->Enabled());
    EXPECT_EQ(e.MandatsDatum->Text(), "");
    EXPECT_EQ(e.Mahnung1->Text(), "");
    EXPECT_FALSE(e.OK->Enabled());
    // Choosing the letters makes the account savable; the rest is stored as shown.
    e.Art->SetText("d");
    e.Abrechnung->SetText("g");
    e.SachKto->SetText("1400");
    ASSERT_TRUE(e.OK->Enabled());
    e.OK->Push();
    EXPECT_EQ(Wert("Personenkonten", Id("P6"), "KundenArt").AsInt64(), 2);
    EXPECT_EQ(Wert("Personenkonten", Id("P6"), "OnlineKonto").AsInt64(), 0) << "no choice stays no choice";
}

TEST_P(PersKtoLogikTest, CopyTakesTheFieldsButNotTheNumber) {
    Voll("P5", 42);
    ASSERT_TRUE(db().Commit());
    MitFakePanels();
    PersKtoBearbeiten& e = Kopieren(42, "NEU1");
    EXPECT_EQ(e.Title(), "Insert Personal-Account");
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("PersKtoEinfuegen"));
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("PersKtoAendern"));
    EXPECT_EQ(e.Konto->Text(), "");
    EXPECT_FALSE(e.Konto->ReadOnly());
    EXPECT_FALSE(e.KontoOK);
    EXPECT_EQ(e.Name->Text(), "Eva Ernst");
    EXPECT_EQ(e.MandatsID->Text(), "M-7");
    EXPECT_EQ(e.Art->Text(), "C");
    EXPECT_EQ(e.PersKtoID, "NEU1");
    EXPECT_EQ(e.OK->Caption(), "Insert");
    EXPECT_FALSE(e.OK->Enabled());
    EXPECT_FALSE(e.Aendern);
    EXPECT_EQ(panels.log.back(), "Dokumente NEU1 0");
    e.Konto->SetText("00043");
    ASSERT_TRUE(e.OK->Enabled());
    {
        // The source's address is 0 edits away.
        ModalQueue q;
        q.Then<CautionMeldung>([](CautionMeldung& m) { m.OK().Push(); });
        e.OK->Push();
    }
    EXPECT_EQ(Wert("Personenkonten", "NEU1", "Konto").AsInt64(), 43);
    EXPECT_EQ(Wert("Personenkonten", "NEU1", "KdName").AsText(), "Eva Ernst");
    EXPECT_EQ(Wert("Personenkonten", "NEU1", "StartWert").AsInt64(), 0);
    EXPECT_FALSE(Wert("Personenkonten", "NEU1", "BestandAktuell").AsBool());
}

TEST_P(PersKtoLogikTest, TitlesAndWindowNamesPerMode) {
    for (bool buchhaltung : {true, false}) {
        if (!buchhaltung) {
            ASSERT_TRUE(db().Execute("DELETE FROM Konten"));
            ASSERT_TRUE(db().Commit());
        }
        PersKtoBearbeiten& e = Einfuegen();
        EXPECT_EQ(e.Title(), buchhaltung ? "Insert Personal-Account" : "Insert User");
        EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("PersKtoEinfuegen"));
        e.Close();
        PersKtoBearbeiten& a = Aendern(10001);
        EXPECT_EQ(a.Title(), buchhaltung ? "Change Personal-Account" : "Change User");
        EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("PersKtoAendern"));
        EXPECT_EQ(a.SachKto->Text(), buchhaltung ? "1400" : "") << "outside bookkeeping no ledger account shows";
        a.Close();
        EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("PersKtoAendern"));
    }
}

TEST_P(PersKtoLogikTest, ANewRowHasAll32ColumnsAsTyped) {
    MitFakePanels();
    PersKtoBearbeiten& e = Einfuegen();
    const std::string id = e.PersKtoID;
    Gueltig(e, "05000");
    e.Art->SetText("c");
    e.Abrechnung->SetText("n");
    e.SachKto->SetText("0012");
    e.TextFeld->SetText("  vorn und hinten ");
    e.Anrede->SetText(" herr");
    e.Name->SetText("Fritz Feld ");
    e.Zusatz->SetText("z");
    e.Strasse->SetText("Str. 5");
    e.PLZ->SetText("05000");
    e.Ort->SetText("ort");
    e.Land->SetText("AT");
    e.OnlineBankingPop->SetListIndex(3);
    e.Kontoname->SetText("kn");
    e.KontoInhaber->SetText("ki");
    e.BLZ->SetText("BIC1");
    e.KtoNr->SetText("AT61");
    e.MandatsID->SetText("MX");
    e.MandatsDatum->SetText(StringUtils::Date2Text(Date(2024, 2, 29)));
    e.MandatsArtPop->SetListIndex(3);
    e.Telefon->SetText("t");
    e.Mobil->SetText("m");
    e.Fax->SetText("f");
    e.Mail->SetText("a@b.org");
    e.Web->SetText("w");
    e.Mahnung1->SetText("1");
    e.Mahnung2->SetText("");
    e.Mahnung3->SetText("999");
    e.HauptPanel->SetValue(3);
    ASSERT_TRUE(e.OK->Enabled());
    e.OK->Push();
    const std::map<std::string, std::string> erwartet = {
        {"ID", id},
        {"Mandant", GlobaleDaten::Mandant},
        {"Konto", "5000"},
        {"KundenArt", "1"},
        {"AbrechnungArt", "1"},
        {"SachKonto", "12"},
        {"Textfeld", "  vorn und hinten "},
        {"KdAnrede", " herr"},
        {"KdName", "Fritz Feld "},
        {"KdZusatz", "z"},
        {"KdStrasse", "Str. 5"},
        {"KdPLZ", "05000"},
        {"KdOrt", "ort"},
        {"KdLand", "AT"},
        {"OnlineKonto", "4"},
        {"KontoName", "kn"},
        {"KontoInhaber", "ki"},
        {"KontoBLZ", "BIC1"},
        {"KontoNummer", "AT61"},
        {"MandatsID", "MX"},
        {"MandatsDatum", Wert("Personenkonten", id, "MandatsDatum").AsText()},
        {"MandatsArt", "4"},
        {"KdTelefon", "t"},
        {"KdMobil", "m"},
        {"KdFax", "f"},
        {"KdMail", "a@b.org"},
        {"KdWeb", "w"},
        {"MahnungTage1", "1"},
        {"MahnungTage2", "0"},
        {"MahnungTage3", "999"},
        {"BestandAktuell", Wert("Personenkonten", id, "BestandAktuell").AsText()},
        {"StartWert", "0"}};
    EXPECT_EQ(Zeile(id), erwartet);
    ASSERT_TRUE(Wert("Personenkonten", id, "MandatsDatum").AsDate());
    EXPECT_EQ(Wert("Personenkonten", id, "MandatsDatum").AsDate()->day, 29);
    EXPECT_FALSE(Wert("Personenkonten", id, "BestandAktuell").AsBool());
    // The editor waits for the next account: a fresh identifier with its panels, the first tab, the
    // number field; what the next account likely shares stays.
    EXPECT_NE(e.PersKtoID, id);
    EXPECT_EQ(panels.log.back(), "Dokumente " + e.PersKtoID + " 0");
    EXPECT_EQ(e.HauptPanel->Value(), 0);
    EXPECT_EQ(e.Konto->Text(), "");
    EXPECT_TRUE(Rot(*e.Konto));
    EXPECT_FALSE(e.OK->Enabled());
    EXPECT_EQ(e.Anrede->Text(), " herr");
    EXPECT_EQ(e.Art->Text(), "C");
    EXPECT_EQ(e.Abrechnung->Text(), "N");
    EXPECT_EQ(e.OnlineBankingPop->ListIndex(), 3);
    EXPECT_EQ(e.MandatsID->Text(), "MX");
    EXPECT_EQ(e.KtoNr->Text(), "");
    EXPECT_EQ(e.SachKtoAus->Text(), " ") << "the emptied ledger account was judged as it emptied";
    e.Activate();
    EXPECT_TRUE(WarteAufFokus(e, *e.Konto));
}

TEST_P(PersKtoLogikTest, AChangeWrites28ColumnsAndKeepsTheRest) {
    Voll("P5", 42);
    ASSERT_TRUE(db().Commit());
    PersKtoBearbeiten& e = Aendern(42);
    e.Art->SetText("d");
    e.Abrechnung->SetText("g");
    e.SachKto->SetText("1400");
    e.TextFeld->SetText("t ");
    for (gui::TextField* f :
         {e.Anrede, e.Name, e.Zusatz, e.Strasse, e.PLZ, e.Ort, e.Land, e.Telefon, e.Mobil, e.Fax, e.Mail, e.Web})
        f->SetText(f->Name() + "2");
    e.OnlineBankingPop->SetListIndex(1);
    e.Kontoname->SetText("kn2");
    e.KontoInhaber->SetText("ki2");
    e.BLZ->SetText("b2");
    e.KtoNr->SetText("n2");
    e.Mahnung1->SetText("");
    e.Mahnung2->SetText("5");
    e.Mahnung3->SetText("6");
    ASSERT_TRUE(e.OK->Enabled());
    e.OK->Push();
    auto z = Zeile(Id("P5"));
    EXPECT_EQ(z["ID"], Id("P5"));
    EXPECT_EQ(z["Mandant"], GlobaleDaten::Mandant);
    EXPECT_EQ(z["StartWert"], "500");
    EXPECT_TRUE(Wert("Personenkonten", Id("P5"), "BestandAktuell").AsBool());
    EXPECT_EQ(z["Konto"], "42");
    EXPECT_EQ(z["KundenArt"], "2");
    EXPECT_EQ(z["AbrechnungArt"], "2");
    EXPECT_EQ(z["SachKonto"], "1400");
    EXPECT_EQ(z["Textfeld"], "t ");
    EXPECT_EQ(z["KdAnrede"], "Anrede2");
    EXPECT_EQ(z["KdWeb"], "Web2");
    EXPECT_EQ(z["OnlineKonto"], "2");
    EXPECT_EQ(z["KontoNummer"], "n2");
    EXPECT_EQ(z["MandatsID"], "") << "the domestic transfer takes no mandate";
    EXPECT_FALSE(Wert("Personenkonten", Id("P5"), "MandatsDatum").AsDate());
    EXPECT_EQ(z["MandatsArt"], "1");
    EXPECT_EQ(z["MahnungTage1"], "0");
    EXPECT_EQ(z["MahnungTage3"], "6");
    EXPECT_FALSE(PersKtoBearbeiten::Offen());
    EXPECT_EQ(aktualisierungen, 1);
}

TEST_P(PersKtoLogikTest, OutsideBookkeepingKindTwoAndNoLedgerAccount) {
    ASSERT_TRUE(db().Execute("DELETE FROM Konten"));
    ASSERT_TRUE(db().Commit());
    PersKtoBearbeiten& e = Einfuegen();
    e.Konto->SetText("07000");
    e.PLZ->SetText("07000");
    e.Art->SetText("C");
    e.SachKto->SetText("1234");
    ASSERT_TRUE(e.OK->Enabled());
    e.OK->Push();
    EXPECT_EQ(Anzahl("Personenkonten", "Konto = ? AND KundenArt = ? AND SachKonto = ?", {7000, 2, 10000}), 1);
    PersKtoBearbeiten& a = Aendern(7000);
    a.Art->SetText("C");
    a.OK->Push();
    EXPECT_EQ(Anzahl("Personenkonten", "Konto = ? AND KundenArt = ? AND SachKonto = ?", {7000, 2, 10000}), 1);
}

TEST_P(PersKtoLogikTest, AChangedAccountDeletedMeanwhileKeepsTheInput) {
    PersKtoBearbeiten& e = Aendern(10001);
    ASSERT_TRUE(
        db().Execute("DELETE FROM Personenkonten WHERE Mandant = ? AND ID = ?", {GlobaleDaten::Mandant, Id("P1")}));
    ASSERT_TRUE(db().Commit());
    e.Name->SetText("Anna Neu");
    e.OK->Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("10001 has been deleted at another workstation"), std::string::npos);
    EXPECT_TRUE(PersKtoBearbeiten::Offen());
    EXPECT_EQ(e.Name->Text(), "Anna Neu");
    EXPECT_EQ(Anzahl("Personenkonten", "Konto = ?", {10001}), 0) << "nothing is written";
    EXPECT_EQ(aktualisierungen, 0);
    EXPECT_TRUE(e.OK->Enabled()) << "OK is back for another try";
}

TEST_P(PersKtoLogikTest, SimilarAddressWarning) {
    Add("Personenkonten", {{"ID", "P7"},
                           {"Konto", 10007},
                           {"KdName", "Bernd Brot"},
                           {"KdStrasse", "Weg 2"},
                           {"KdPLZ", "80331"},
                           {"KdOrt", "M\xc3\xbcnchen"}});
    ASSERT_TRUE(db().Commit());
    PersKtoBearbeiten& e = Einfuegen();
    Gueltig(e, "08000");
    e.Name->SetText("Bernd Broth");
    e.Strasse->SetText("Weg 2");
    e.PLZ->SetText("80331");
    e.Ort->SetText("M\xc3\xbcnchen");
    std::string titel, text, ok, abbrechen;
    bool okWaehrend = true;
    for (int mal = 0; mal < 2; ++mal) {
        ModalQueue q;
        q.Then<CautionMeldung>([&](CautionMeldung& m) {
            // While the question is open the save is under way: OK cannot be pressed a second time.
            okWaehrend = e.OK->Enabled();
            titel = m.Title();
            text = m.Meldungstext().Text();
            ok = m.OK().Caption();
            abbrechen = m.Abbrechen().Caption();
            m.Abbrechen().Push();
        });
        e.OK->Push();
        EXPECT_EQ(q.Pending(), 0u) << "asked again at every OK";
        EXPECT_EQ(Anzahl("Personenkonten", "Konto = ?", {8000}), 0);
        EXPECT_EQ(e.Name->Text(), "Bernd Broth");
        EXPECT_TRUE(PersKtoBearbeiten::Offen());
        EXPECT_TRUE(e.OK->Enabled());
        EXPECT_EQ(aktualisierungen, 0);
    }
    EXPECT_FALSE(okWaehrend);
    EXPECT_EQ(titel, "Similar address");
    EXPECT_EQ(text, "A similar address exists. Do you wants to insert this entry?");
    EXPECT_EQ(ok, "Insert");
    EXPECT_EQ(abbrechen, "Cancel");
    {
        ModalQueue q;
        q.Then<CautionMeldung>([](CautionMeldung& m) { m.OK().Push(); });
        e.OK->Push();
    }
    EXPECT_EQ(Anzahl("Personenkonten", "Konto = ?", {8000}), 1);
    // A change is never asked about, even at the same address.
    PersKtoBearbeiten& a = Aendern(8000);
    a.Mahnung1->SetText("3");
    {
        ModalQueue q;
        a.OK->Push();
        EXPECT_EQ(q.Forced(), 0) << "no warning";
    }
    EXPECT_EQ(Anzahl("Personenkonten", "Konto = ? AND MahnungTage1 = ?", {8000, 3}), 1);
}

TEST_P(PersKtoLogikTest, ARefreshKeepsTheTypedFieldsAndChecksThemAgain) {
    MitFakePanels();
    PersKtoBearbeiten& e = Einfuegen();
    Gueltig(e, "09000");
    e.Name->SetText("getippt");
    ASSERT_TRUE(e.KontoOK);
    // Another workstation takes the number meanwhile; the refresh checks against what is stored now.
    PersKonto("PX", 9000, "fremd");
    ASSERT_TRUE(db().Commit());
    panels.log.clear();
    e.Aktualisiere();
    EXPECT_EQ(e.Name->Text(), "getippt");
    EXPECT_EQ(e.Konto->Text(), "09000");
    EXPECT_FALSE(e.KontoOK);
    EXPECT_FALSE(e.OK->Enabled());
    EXPECT_EQ(panels.log.size(), 7u) << "all seven panels are filled anew";
    EXPECT_FALSE(e.TextAenderung.Gesetzt());
}

TEST_P(PersKtoLogikTest, ClosingCleansUpOnlyWhatNoAccountCarries) {
    // A change keeps everything of its account.
    Add("KostenWerte", {{"ID", "KW1"}, {"ObjektID", "P1"}});
    Add("Dokumente", {{"ID", "D1"}, {"MotherID", "P1"}, {"Art", 1}, {"Titel", "Vertrag"}});
    ASSERT_TRUE(db().Commit());
    Aendern(10001).Abbrechen->Push();
    EXPECT_EQ(Anzahl("KostenWerte", "ObjektID = ?", {Id("P1")}), 1);
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {Id("P1")}), 1);
    // A new account, closed when its existence cannot be asked: nothing is deleted, the user is told.
    PersKtoBearbeiten& e = Einfuegen();
    const std::string id = e.PersKtoID;
    Add("KostenWerte", {{"ID", "KW2"}, {"ObjektID", id}});
    Add("ZaehlerStaende", {{"ID", "ZS2"}, {"ObjektID", id}});
    Add("ZahlungBetraege", {{"ID", "ZB2"}, {"ObjektID", id}});
    ASSERT_TRUE(db().Commit());
    ASSERT_TRUE(db().Execute("ALTER TABLE Personenkonten RENAME COLUMN ID TO AlteID"));
    ASSERT_TRUE(db().Commit());
    e.Abbrechen->Push();
    EXPECT_FALSE(PersKtoBearbeiten::Offen());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("could not be removed"), std::string::npos);
    EXPECT_EQ(Anzahl("KostenWerte", "ObjektID = ?", {id}), 1);
    EXPECT_EQ(Anzahl("ZaehlerStaende", "ObjektID = ?", {id}), 1);
    ASSERT_TRUE(db().Execute("ALTER TABLE Personenkonten RENAME COLUMN AlteID TO ID"));
    ASSERT_TRUE(db().Commit());
    // Answered "no account": every kind of row filed under the identifier goes.
    PersKtoBearbeiten& n = Einfuegen();
    const std::string neu = n.PersKtoID;
    EXPECT_NE(neu, id) << "every insert mode draws an identifier of its own";
    Add("KostenWerte", {{"ID", "KW3"}, {"ObjektID", neu}});
    Add("ZaehlerStaende", {{"ID", "ZS3"}, {"ObjektID", neu}});
    Add("ZahlungBetraege", {{"ID", "ZB3"}, {"ObjektID", neu}});
    Add("KonstantenWerte", {{"ID", "KO3"}, {"ObjektID", neu}});
    Add("TextInhalte", {{"ID", "TI3"}, {"ObjektID", neu}});
    Add("Nutzer", {{"ID", "NU3"}, {"KontoID", neu}});
    Add("Dokumente", {{"ID", "D3"}, {"MotherID", neu}, {"Art", 1}, {"Titel", "x"}});
    ASSERT_TRUE(db().Commit());
    n._AblageSchliessen_Action();
    for (const char* t : {"KostenWerte", "ZaehlerStaende", "ZahlungBetraege", "KonstantenWerte", "TextInhalte"})
        EXPECT_EQ(Anzahl(t, "ObjektID = ?", {neu}), 0) << t;
    EXPECT_EQ(Anzahl("Nutzer", "KontoID = ?", {neu}), 0);
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {neu}), 0);
    EXPECT_EQ(Anzahl("KostenWerte", "ObjektID = ?", {Id("P1")}), 1) << "other identifiers keep theirs";
}

TEST_P(PersKtoLogikTest, UnreadableVCardsChangeNothing) {
    PersKtoBearbeiten& e = Einfuegen();
    testsupport::TempDir dir;
    auto schreibe = [&](const std::string& name, const std::string& inhalt) {
        const auto p = dir.path() / name;
        std::ofstream(p, std::ios::binary) << inhalt;
        return p;
    };
    const std::string karte = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Karl Karte\r\nADR;TYPE=WORK:;;Weg 9;Ort;;11111;\r\n";
    const std::vector<std::filesystem::path> dateien = {
        dir.path(),                                                               // a folder
        dir.path() / "fehlt.vcf",                                                 // cannot be opened
        schreibe("leer.vcf", ""),                                                 // empty
        schreibe("binaer.vcf", karte + std::string("\0\x01\x02", 3)),             // binary
        schreibe("kein.vcf", "FN:Karl\r\nN:Karte;Karl\r\n"),                      // no BEGIN line
        schreibe("latin1.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:M\xfcller\r\n"), // not UTF-8
        schreibe("gross.vcf", karte + std::string(vCard::kMaxBytes, ' ')),        // over 1 MiB
    };
    std::optional<std::filesystem::path> datei;
    gui::FileDialog::SetResponder([&](const gui::FileDialog::Request&) { return datei; });
    for (gui::TextField* f : {e.Name, e.Strasse, e.PLZ, e.Ort, e.Telefon})
        f->SetText("vorher");
    for (const auto& d : dateien) {
        meldungen.clear();
        datei = d;
        e.ImportierevCard->Push();
        ASSERT_EQ(meldungen.size(), 1u) << d;
        EXPECT_NE(meldungen[0].find("not possible to read this vCard"), std::string::npos) << d;
        for (gui::TextField* f : {e.Name, e.Strasse, e.PLZ, e.Ort, e.Telefon})
            EXPECT_EQ(f->Text(), "vorher") << d << " " << f->Name();
    }
    // A readable card replaces all five fields, also with nothing where it has nothing.
    datei = schreibe("gut.vcf", karte);
    e.Zusatz->SetText("bleibt");
    e.ImportierevCard->Push();
    EXPECT_EQ(e.Name->Text(), "Karl Karte");
    EXPECT_EQ(e.Strasse->Text(), "Weg 9");
    EXPECT_EQ(e.PLZ->Text(), "11111");
    EXPECT_EQ(e.Ort->Text(), "Ort");
    EXPECT_EQ(e.Telefon->Text(), "");
    EXPECT_EQ(e.Zusatz->Text(), "bleibt");
    gui::FileDialog::SetResponder({});
}

INSTANTIATE_BACKENDS(PersKtoLogikTest);

} // namespace
