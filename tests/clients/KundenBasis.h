#pragma once
// The start dialog, the client choice and the new-client dialog on a database of the full schema: the
// program's one connection, a preferences object over it, the clients "Alpha", "Beta" and "Gamma"
// registered beside "Standard", users and rights as the user editor writes them, and the program's
// quit and message boxes recorded instead of run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Passwort.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/MessageBox.h"
#include "support/SchemaDatabase.h"

namespace testsupport {

class KundenBasis : public SchemaDatabaseTest {
protected:
    void SetUp() override {
        SchemaDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::Datenbank = &db();
        for (const char* m : {"Alpha", "Beta", "Gamma"})
            Registriere(m);
        ASSERT_TRUE(db().Commit());
        GlobaleDaten::Mandant = "Alpha";
        vorher_ = GlobaleDaten::VorEin;
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
        GlobaleDaten::VorEin->SetVerwalter(true);
        GlobaleDaten::VorEin->SetBenutzerName("");
        GlobaleDaten::VorEin->SetBerechtigung(3);
        GlobaleDaten::ForceQuit = false;
        Environment::Services s = Environment::Current();
        s.quit = [this] { ++beendet; };
        s.message = [this](const std::string& m) { meldungen.push_back(m); };
        umgebung_ = std::make_unique<Environment::ScopedServices>(s);
        platform::gui::MessageDialog::SetResponder([this](const platform::gui::MessageDialog& d) {
            meldungen.push_back(d.message);
            return platform::gui::MessageDialog::Result::Action;
        });
    }
    void TearDown() override {
        platform::gui::MessageDialog::SetResponder({});
        umgebung_.reset();
        GlobaleDaten::VorEin = vorher_;
        GlobaleDaten::ForceQuit = false;
        GlobaleDaten::Datenbank = nullptr;
        GlobaleDaten::Mandant.clear();
        SchemaDatabaseTest::TearDown();
    }

    void Registriere(const std::string& mandant) {
        platform::db::Record r;
        r.SetText("Mandant", "_Allg_");
        r.SetText("Feld", "Mandanten");
        r.SetInteger("Nummer", 1);
        r.SetText("Wert", mandant);
        ASSERT_TRUE(db().InsertRecord("Voreinstellung", r)) << db().ErrorMessage();
    }
    // A user with the row identifier and the key of its rights; the password stored as the user editor
    // stores it (hashed), or as an older database left it (plain) when `klartext` is set.
    void Benutzer(const std::string& id, const std::string& name, const std::string& passwort, bool verwalter = false,
                  bool klartext = false) {
        platform::db::Record r;
        r.SetText("ID", id);
        r.SetText("BenutzerID", "B" + id);
        r.SetText("Name", name);
        r.SetText("Passwort", klartext ? passwort : Passwort::Verschluesseln(passwort));
        r.SetBoolean("Verwalter", verwalter);
        ASSERT_TRUE(db().InsertRecord("Benutzer", r)) << db().ErrorMessage();
        ASSERT_TRUE(db().Commit());
    }
    void Recht(const std::string& id, const std::string& benutzerID, const std::string& mandant, std::int64_t recht) {
        platform::db::Record r;
        r.SetText("ID", id);
        r.SetText("BenutzerID", benutzerID);
        r.SetText("Mandant", mandant);
        r.SetInteger("Berechtigung", recht);
        ASSERT_TRUE(db().InsertRecord("Rechte", r)) << db().ErrorMessage();
        ASSERT_TRUE(db().Commit());
    }
    std::string Einstellung(const std::string& feld) {
        auto rs =
            db().Select("SELECT Wert FROM Voreinstellung WHERE Mandant = '_Allg_' AND Feld = ? AND Nummer = 1", {feld});
        return rs && !rs->AtEnd() ? rs->StringValue("Wert") : std::string("(none)");
    }
    std::string GespeichertesPasswort(const std::string& id) {
        auto rs = db().Select("SELECT Passwort FROM Benutzer WHERE ID = ?", {id});
        return rs && !rs->AtEnd() ? rs->StringValue("Passwort") : std::string("(none)");
    }

    int beendet = 0;
    std::vector<std::string> meldungen;

private:
    std::shared_ptr<Voreinstellungen> vorher_;
    std::unique_ptr<Environment::ScopedServices> umgebung_;
};

} // namespace testsupport
