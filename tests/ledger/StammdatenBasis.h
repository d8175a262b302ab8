#pragma once
// The books of one client for the master-data tests: accounts, tax keys, cost centres and personal
// accounts written as the dialogs write them, on top of the two-client fixture (every row also exists,
// mirrored, for the second client, which must never be touched). A preferences object on the test's
// database is in force, in bookkeeping mode unless a test says otherwise.

#include <cstdint>
#include <memory>
#include <string>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "support/DBFixture.h"

namespace testsupport {

class StammdatenBasis : public DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        previous_ = GlobaleDaten::VorEin;
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
        GlobaleDaten::VorEin->SetBuchhaltung(true);
        GlobaleDaten::BuchungsJahr = 2024;
    }
    void TearDown() override {
        GlobaleDaten::VorEin = previous_;
        DBFixture::TearDown();
    }

    void Konto(const std::string& id, std::int64_t konto, std::int64_t art = 1, std::int64_t auswert = 1,
               const std::string& text = "", const std::string& steuer = "", std::int64_t kostSt = 1000000000,
               std::int64_t startWert = 0, bool automatik = false) {
        Add("Konten", {{"ID", id},
                       {"Konto", static_cast<long long>(konto)},
                       {"KontenArt", static_cast<long long>(art)},
                       {"AuswerteArt", static_cast<long long>(auswert)},
                       {"Textfeld", text},
                       {"Steuervorschlag", steuer},
                       {"KstStVorschlag", static_cast<long long>(kostSt)},
                       {"StartWert", static_cast<long long>(startWert)},
                       {"Automatik", automatik},
                       {"KontoCached", true},
                       {"BestandAktuell", true}});
    }
    void Steuer(const std::string& id, const std::string& schluessel, std::int64_t satz = 1900, std::int64_t art = 2,
                std::int64_t konto = 10000, const std::string& text = "") {
        Add("SteuerSchluessel", {{"ID", id},
                                 {"Schluessel", schluessel},
                                 {"Steuersatz", static_cast<long long>(satz)},
                                 {"SteuerArt", static_cast<long long>(art)},
                                 {"Konto", static_cast<long long>(konto)},
                                 {"Textfeld", text}});
    }
    void KostStelle(const std::string& id, std::int64_t nummer, const std::string& text) {
        Add("Kostenstellen", {{"ID", id}, {"Kostenstelle", static_cast<long long>(nummer)}, {"Textfeld", text}});
    }
    // A personal account with the columns the lists and the editor read; the rest as a new row has them.
    void PersKonto(const std::string& id, std::int64_t konto, const std::string& name, std::int64_t kundenArt = 2,
                   std::int64_t sachKonto = 10000, std::int64_t mahnung1 = 0) {
        Add("Personenkonten", {{"ID", id},
                               {"Konto", static_cast<long long>(konto)},
                               {"KdName", name},
                               {"KundenArt", static_cast<long long>(kundenArt)},
                               {"AbrechnungArt", 2},
                               {"SachKonto", static_cast<long long>(sachKonto)},
                               {"OnlineKonto", 1},
                               {"MandatsArt", 1},
                               {"MahnungTage1", static_cast<long long>(mahnung1)},
                               {"MahnungTage2", 0},
                               {"MahnungTage3", 0}});
    }

    // One value of the current client's row with that identifier.
    platform::db::Value Wert(const std::string& table, const std::string& id, const std::string& column) {
        auto rs = db().Select("SELECT " + column + " FROM " + table + " WHERE Mandant = ? AND ID = ?",
                              {GlobaleDaten::Mandant, id});
        if (!rs || rs->AtEnd())
            return {};
        return rs->Field(0);
    }
    std::int64_t Anzahl(const std::string& table, const std::string& where = "1 = 1",
                        const platform::db::Params& params = {}) {
        platform::db::Params p{platform::db::Value(GlobaleDaten::Mandant)};
        p.insert(p.end(), params.begin(), params.end());
        auto rs = db().Select("SELECT COUNT(*) FROM " + table + " WHERE Mandant = ? AND " + where, p);
        return rs && !rs->AtEnd() ? rs->Field(0).AsInt64() : -1;
    }

private:
    std::shared_ptr<Voreinstellungen> previous_;
};

} // namespace testsupport
