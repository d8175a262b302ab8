// The new-client dialog under the virtual display on both backends: the name rules, the enabling of the
// sources, the password of another database, and creating a client empty, from the open database, from
// the example and from another file, each in one transaction.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <tuple>

#include "KundenBasis.h"
#include "clients/MandantEingeben.h"
#include "clients/MandantWechsel.h"
#include "core/DBSchema.h"
#include "core/Hilfsroutinen.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "support/ModalDriver.h"
#include "support/TempDir.h"
#include "support/TestEnv.h"

namespace gui = platform::gui;
namespace fs = std::filesystem;
using platform::db::Connection;
using testsupport::RunModal;

namespace {

// A database file of the program with clients, users and rights, as another installation keeps it.
void DateiMit(const fs::path& datei, const std::vector<std::string>& mandanten,
              const std::vector<std::tuple<std::string, std::string, std::string>>& benutzer = {},
              const std::vector<std::tuple<std::string, std::string, int>>& rechte = {}) {
    ASSERT_TRUE(DBSchema::DBAnlegen(datei.string(), false, true));
    Connection db(platform::db::Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = datei.string();
    ASSERT_TRUE(db.Connect(p));
    int id = 500;
    for (const auto& m : mandanten) {
        ASSERT_TRUE(db.Execute("INSERT INTO Voreinstellung (Mandant, Feld, Nummer, Wert) VALUES ('_Allg_', "
                               "'Mandanten', 1, ?)",
                               {m}));
        ASSERT_TRUE(db.Execute("INSERT INTO Kostenstellen (ID, Mandant, Kostenstelle, Textfeld) VALUES (?, ?, 7, ?)",
                               {std::to_string(++id), m, "KSt " + m}));
    }
    for (const auto& [bid, name, passwort] : benutzer)
        ASSERT_TRUE(
            db.Execute("INSERT INTO Benutzer (ID, BenutzerID, Name, Passwort, Verwalter) VALUES (?, ?, ?, ?, ?)",
                       {bid, "B" + bid, name, Passwort::Verschluesseln(passwort), false}));
    for (const auto& [benutzerID, mandant, recht] : rechte)
        ASSERT_TRUE(db.Execute("INSERT INTO Rechte (ID, BenutzerID, Mandant, Berechtigung) VALUES (?, ?, ?, ?)",
                               {std::to_string(++id), benutzerID, mandant, recht}));
    ASSERT_TRUE(db.Commit());
}

class MandantEingebenTest : public testsupport::KundenBasis {
protected:
    void SetUp() override {
        RequireDisplay();
        KundenBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        beispielOrdner_ = tdb().dir().path() / "Ressourcen";
        fs::create_directories(beispielOrdner_);
        DateiMit(beispielOrdner_ / "Example.rsd", {"Ex Eins", "Ex Zwei"});
        MandantEingeben::SetzeBeispielOrdner(beispielOrdner_);
        MandantEingeben::SetzeAssistent([this](Connection&, const std::string& name, int position) {
            schritte.push_back("assistent " + name + " " + std::to_string(position));
        });
        MandantWechsel::Dienste d;
        d.erstellBestand = [this](bool voll) {
            schritte.push_back(voll ? "bestand voll" : "bestand " + GlobaleDaten::Mandant);
        };
        d.dauerbuchen = [this](bool, bool) { schritte.push_back("dauer " + GlobaleDaten::Mandant); };
        MandantWechsel::Installiere(std::move(d));
        // Beta has a cost centre and a booking of its own.
        ASSERT_TRUE(db().Execute(
            "INSERT INTO Kostenstellen (ID, Mandant, Kostenstelle, Textfeld) VALUES ('1', 'Beta', 5, 'K')"));
        ASSERT_TRUE(
            db().Execute("INSERT INTO Buchungen (ID, Mandant, Betrag, BuchungsJahr) VALUES ('2', 'Beta', 100, 2024)"));
        ASSERT_TRUE(db().Commit());
        Environment::Services s = Environment::Current();
        s.openFile = [this](const std::string&) { return datei; };
        umgebung_ = std::make_unique<Environment::ScopedServices>(s);
    }
    void TearDown() override {
        umgebung_.reset();
        MandantWechsel::Installiere({});
        MandantEingeben::SetzeAssistent({});
        MandantEingeben::SetzeBeispielOrdner({});
        KundenBasis::TearDown();
    }
    std::int64_t Zeilen(const std::string& tabelle, const std::string& mandant) {
        auto rs = db().Select("SELECT COUNT(*) FROM " + tabelle + " WHERE Mandant = ?", {mandant});
        return rs && !rs->AtEnd() ? rs->Field(0).AsInt64() : -1;
    }
    bool Registriert(const std::string& name) {
        auto rs = db().Select("SELECT COUNT(*) FROM Voreinstellung WHERE Mandant = '_Allg_' AND Feld = 'Mandanten' "
                              "AND Wert = ?",
                              {name});
        return rs && !rs->AtEnd() && rs->Field(0).AsInt64() == 1;
    }
    // Runs the dialog; `user` acts once it is up.
    bool Zeige(std::function<void(MandantEingeben&)> user) {
        dialog_ = std::make_unique<MandantEingeben>();
        return RunModal(
            *dialog_, [this, user] { user(*dialog_); }, 6000);
    }

    std::vector<std::string> schritte;
    std::optional<fs::path> datei;
    fs::path beispielOrdner_;
    std::unique_ptr<MandantEingeben> dialog_;

private:
    std::unique_ptr<Environment::ScopedServices> umgebung_;
};

TEST_P(MandantEingebenTest, OpensWithMasterDataOfThisDatabaseAndOKDisabled) {
    EXPECT_TRUE(Zeige([](MandantEingeben& d) {
        EXPECT_EQ(d.Title(), "New client");
        EXPECT_EQ(d.Width(), 516);
        EXPECT_EQ(d.Height(), 417);
        EXPECT_TRUE(d.StammRadio->Value());
        EXPECT_TRUE(d.GleichRadio->Value());
        EXPECT_TRUE(d.GleichRadioPop->Enabled());
        EXPECT_EQ(d.GleichRadioPop->Text(), "Alpha");
        EXPECT_TRUE(d.BeispielRadio->Enabled());
        EXPECT_EQ(d.BeispielRadioPop->RowCount(), 2);
        EXPECT_FALSE(d.BeispielRadioPop->Enabled());
        EXPECT_FALSE(d.AndereRadioBut->Enabled());
        EXPECT_FALSE(d.OK->Enabled());
        EXPECT_EQ(d.NeuMandant->MaximumLength(), 28);
        EXPECT_LT(d.OK->Left(), d.Abbrechen->Left());
        gui::Simulate::PressKey(d, "Escape");
    }));
    EXPECT_EQ(GlobaleDaten::Mandant, "Alpha");
    EXPECT_FALSE(fs::exists(Hilfsroutinen::PrivaterTempOrdner() / "Example.rsd")) << "the example's copy is gone";
    EXPECT_EQ(fs::status(Hilfsroutinen::PrivaterTempOrdner()).permissions() & fs::perms::all, fs::perms::owner_all)
        << "temporary copies of databases are this user's alone";
}

TEST_P(MandantEingebenTest, TheNameMustBeNewAndNotTheAllClientsName) {
    EXPECT_TRUE(Zeige([](MandantEingeben& d) {
        struct Fall {
            const char* name;
            bool ok;
        };
        for (const Fall& f : {Fall{"Alpha", false}, Fall{"alpha", true}, Fall{"_Allg_", false}, Fall{"_ALLG_", false},
                              Fall{"", false}, Fall{"Neu", true}}) {
            d.NeuMandant->SetText(f.name);
            EXPECT_EQ(d.OK->Enabled(), f.ok) << f.name;
        }
        d.NeuMandant->SetText("A'b & c*#d");
        d.NeuMandant_LostFocus();
        EXPECT_EQ(d.NeuMandant->Text(), "Ab  cd");
        d.Abbrechen->Push();
    }));
}

TEST_P(MandantEingebenTest, TheSourcesAreEnabledByTheChoices) {
    EXPECT_TRUE(Zeige([](MandantEingeben& d) {
        d.NeuMandant->SetText("Neu");
        d.LeerRadio->SetValue(true);
        EXPECT_FALSE(d.Quelle->Enabled());
        EXPECT_FALSE(d.GleichRadio->Enabled());
        EXPECT_FALSE(d.GleichRadioPop->Enabled());
        EXPECT_TRUE(d.OK->Enabled()) << "an empty client needs its name only";
        d.StammRadio->SetValue(true);
        EXPECT_TRUE(d.GleichRadio->Value()) << "the source comes back as it was";
        EXPECT_TRUE(d.GleichRadioPop->Enabled());
        d.BeispielRadio->SetValue(true);
        EXPECT_TRUE(d.BeispielRadioPop->Enabled());
        EXPECT_FALSE(d.GleichRadioPop->Enabled());
        EXPECT_TRUE(d.OK->Enabled());
        d.AndereRadio->SetValue(true);
        EXPECT_TRUE(d.AndereRadioBut->Enabled());
        EXPECT_TRUE(d.AndereRadioMandant->Enabled());
        EXPECT_FALSE(d.AndereRadioBenutzer->Enabled());
        EXPECT_FALSE(d.AndereRadioPasswort->Enabled());
        EXPECT_FALSE(d.OK->Enabled()) << "no file chosen yet";
        gui::Simulate::PressKey(d, "Return");
        EXPECT_TRUE(d.IsOpen());
        d.Abbrechen->Push();
    }));
    EXPECT_FALSE(Registriert("Neu"));
}

TEST_P(MandantEingebenTest, AnEmptyClientIsRegisteredAndBecomesCurrent) {
    GlobaleDaten::BuchungsJahr = 2017;
    EXPECT_TRUE(Zeige([](MandantEingeben& d) {
        d.NeuMandant->SetText("Leer Neu");
        d.LeerRadio->SetValue(true);
        gui::Simulate::PressKey(d, "Return");
    }));
    EXPECT_TRUE(Registriert("Leer Neu"));
    EXPECT_EQ(GlobaleDaten::Mandant, "Leer Neu");
    EXPECT_EQ(GlobaleDaten::BuchungsJahr, 2017);
    EXPECT_EQ(Zeilen("Kostenstellen", "Leer Neu"), 0);
    EXPECT_EQ(schritte, (std::vector<std::string>{"bestand Leer Neu", "dauer Leer Neu"}));
}

TEST_P(MandantEingebenTest, MasterOrAllDataOfAClientOfThisDatabase) {
    struct Fall {
        const char* name;
        bool alle;
        std::int64_t buchungen;
    };
    for (const Fall& f : {Fall{"Stamm", false, 0}, Fall{"Alles", true, 1}}) {
        GlobaleDaten::Mandant = "Alpha";
        EXPECT_TRUE(Zeige([&f](MandantEingeben& d) {
            d.NeuMandant->SetText(f.name);
            (f.alle ? d.BewegRadio : d.StammRadio)->SetValue(true);
            d.GleichRadioPop->SetListIndex(1); // Beta
            d.OK->Push();
        })) << f.name;
        EXPECT_TRUE(Registriert(f.name));
        EXPECT_EQ(GlobaleDaten::Mandant, f.name);
        EXPECT_EQ(Zeilen("Kostenstellen", f.name), 1) << f.name;
        EXPECT_EQ(Zeilen("Buchungen", f.name), f.buchungen) << f.name;
    }
}

TEST_P(MandantEingebenTest, TheExampleClientIsCopiedAndHandedToTheWizard) {
    EXPECT_TRUE(Zeige([](MandantEingeben& d) {
        d.NeuMandant->SetText("Aus Beispiel");
        d.BeispielRadio->SetValue(true);
        d.BeispielRadioPop->SetListIndex(1);
        d.OK->Push();
    }));
    EXPECT_TRUE(Registriert("Aus Beispiel"));
    EXPECT_EQ(Zeilen("Kostenstellen", "Aus Beispiel"), 1);
    auto rs = db().Select("SELECT Textfeld FROM Kostenstellen WHERE Mandant = 'Aus Beispiel'");
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_EQ(rs->StringValue("Textfeld"), "KSt Ex Zwei");
    ASSERT_FALSE(schritte.empty());
    EXPECT_EQ(schritte.front(), "assistent Aus Beispiel 1");
    // The example file itself was never opened for writing.
    EXPECT_TRUE(fs::exists(beispielOrdner_ / "Example.rsd"));
}

TEST_P(MandantEingebenTest, AnotherDatabaseNeedsARightAndThePassword) {
    const fs::path andere = tdb().dir().path() / "Andere.rsd";
    DateiMit(andere, {"Fremd A", "Fremd B"}, {{"1", "Ute", "pw"}}, {{"B1", "Fremd A", 2}, {"B1", "Fremd B", 1}});
    datei = andere;
    EXPECT_TRUE(Zeige([](MandantEingeben& d) {
        d.NeuMandant->SetText("Import");
        d.AndereRadio->SetValue(true);
        d.AndereRadioBut->Push();
        EXPECT_EQ(d.AndereRadioBut->Caption(), "Andere.rsd");
        ASSERT_EQ(d.AndereRadioMandant->RowCount(), 2);
        ASSERT_EQ(d.AndereRadioBenutzer->RowCount(), 1);
        EXPECT_TRUE(d.AndereRadioPasswort->Enabled());
        EXPECT_FALSE(d.OK->Enabled());
        d.AndereRadioPasswort->SetText("PW");
        EXPECT_FALSE(d.OK->Enabled());
        d.AndereRadioPasswort->SetText("pw");
        EXPECT_TRUE(d.OK->Enabled());
        d.AndereRadioMandant->SetListIndex(1); // no right for Fremd B
        EXPECT_FALSE(d.OK->Enabled());
        d.AndereRadioMandant->SetListIndex(0);
        EXPECT_TRUE(d.OK->Enabled());
        // Away and back: the lists and the choice stay.
        d.GleichRadio->SetValue(true);
        d.AndereRadio->SetValue(true);
        EXPECT_EQ(d.AndereRadioMandant->RowCount(), 2);
        EXPECT_TRUE(d.OK->Enabled());
        d.OK->Push();
    }));
    EXPECT_TRUE(Registriert("Import"));
    EXPECT_EQ(Zeilen("Kostenstellen", "Import"), 1);
}

TEST_P(MandantEingebenTest, AFileThatIsNoDatabaseGivesAMessage) {
    const fs::path kaputt = tdb().dir().path() / "Kaputt.rsd";
    { std::ofstream(kaputt) << "no database"; }
    datei = kaputt;
    EXPECT_TRUE(Zeige([](MandantEingeben& d) {
        d.NeuMandant->SetText("Import");
        d.AndereRadio->SetValue(true);
        d.AndereRadioBut->Push();
        EXPECT_EQ(d.AndereRadioBut->Caption(), "...");
        EXPECT_FALSE(d.OK->Enabled());
        d.Abbrechen->Push();
    }));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_FALSE(Registriert("Import"));
}

TEST_P(MandantEingebenTest, AFailedCopyRegistersNothingAndTheDialogStays) {
    EXPECT_TRUE(Zeige([this](MandantEingeben& d) {
        d.NeuMandant->SetText("Kaputt");
        d.BewegRadio->SetValue(true);
        d.GleichRadioPop->SetListIndex(1);
        // The open database loses a table the copy writes.
        ASSERT_TRUE(db().Execute("DROP TABLE OP"));
        ASSERT_TRUE(db().Commit());
        d.OK->Push();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_TRUE(d.OK->Visible());
        d.Abbrechen->Push();
    }));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("Kaputt"), std::string::npos);
    EXPECT_FALSE(Registriert("Kaputt"));
    EXPECT_EQ(Zeilen("Kostenstellen", "Kaputt"), 0);
    EXPECT_EQ(GlobaleDaten::Mandant, "Alpha");
    EXPECT_TRUE(schritte.empty());
}

INSTANTIATE_BACKENDS(MandantEingebenTest);

} // namespace
