#include "support/LedgerFixture.h"

#include "core/Berechnungen.h"
#include "core/DBInterfaceQuery.h"
#include "core/GlobaleDaten.h"
#include "core/ProgressDisplay.h"
#include "core/Widerrufen.h"

namespace testsupport {

using platform::db::Value;

namespace {

Value I(std::int64_t v) {
    return Value(static_cast<long long>(v));
}

} // namespace

void LedgerFixture::SetUp() {
    DBFixture::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    GlobaleDaten::BuchungsJahr = 2023;
    GlobaleDaten::SachAnfangsJahr = 0;
    GlobaleDaten::PersAnfangsJahr = 0;
    Berechnungen::SpeicherPufferCreate();
    Widerrufen::WiderrufenBuffer.clear();
    DBInterface::detail::SetStatementObserver([this](const std::string& sql, const platform::db::Params&) {
        if (sql.find("FROM Buchungen") != std::string::npos)
            ++counts.journal;
        if (sql.find("FROM OP") != std::string::npos)
            ++counts.openItems;
        if (sql.find("FROM Summe") != std::string::npos)
            ++counts.sumTables;
    });
    ProgressDisplay::Connect({[this] { progress.push_back("show"); },
                              [this](const std::string& text, std::int64_t max) {
                                  progress.push_back("start:" + text + ":" + std::to_string(max));
                              },
                              [this] { progress.push_back("step"); }, [this] { progress.push_back("close"); },
                              [this](const std::string& text) { shownMessages.push_back(text); }});
}

void LedgerFixture::TearDown() {
    ProgressDisplay::Connect({});
    DBInterface::detail::SetStatementObserver({});
    GlobaleDaten::SpeicherPufferSach.reset();
    GlobaleDaten::SpeicherPufferSoll.reset();
    GlobaleDaten::SpeicherPufferHaben.reset();
    Widerrufen::WiderrufenBuffer.clear();
    Widerrufen::Connect({});
    DBFixture::TearDown();
}

void LedgerFixture::Konto(std::int64_t konto, std::int64_t kontenArt, std::int64_t auswerteArt, std::int64_t startWert,
                          bool bestandAktuell) {
    Add("Konten", {{"ID", "K" + std::to_string(konto)},
                   {"Konto", I(konto)},
                   {"KontenArt", I(kontenArt)},
                   {"AuswerteArt", I(auswerteArt)},
                   {"StartWert", I(startWert)},
                   {"BestandAktuell", Value(bestandAktuell)},
                   {"Textfeld", "Account " + std::to_string(konto)}});
}

void LedgerFixture::PersKonto(std::int64_t konto, std::int64_t startWert, bool bestandAktuell) {
    Add("Personenkonten", {{"ID", "P" + std::to_string(konto)},
                           {"Konto", I(konto)},
                           {"StartWert", I(startWert)},
                           {"BestandAktuell", Value(bestandAktuell)}});
}

void LedgerFixture::Buche(const std::string& id, std::int64_t jahr, std::int64_t monat, std::int64_t soll,
                          std::int64_t haben, std::int64_t betrag, std::int64_t sollKst, std::int64_t habenKst) {
    Add("Buchungen", {{"ID", id},
                      {"BuchungsJahr", I(jahr)},
                      {"BuchungsMonat", I(monat)},
                      {"Soll", I(soll)},
                      {"Haben", I(haben)},
                      {"SollKstSt", I(sollKst)},
                      {"HabenKstSt", I(habenKst)},
                      {"SollPers", I(100000)},
                      {"HabenPers", I(100000)},
                      {"Betrag", I(betrag)},
                      {"BruttoBetrag", I(betrag)},
                      {"Storniert", Value(false)},
                      {"SteuerBuchung", Value(false)}});
}

void LedgerFixture::Posten(const std::string& id, std::int64_t jahr, std::int64_t monat, std::int64_t kundenNr,
                           std::int64_t sachKonto, std::int64_t soll, std::int64_t haben) {
    Add("OP", {{"ID", id},
               {"BuchungsJahr", I(jahr)},
               {"BuchungsMonat", I(monat)},
               {"KundenNr", I(kundenNr)},
               {"SachKonto", I(sachKonto)},
               {"SachKstSt", I(1000000000)},
               {"Soll", I(soll)},
               {"Haben", I(haben)},
               {"AusgleichsNr", I(0)}});
}

bool LedgerFixture::BestandRow(const std::string& table, std::int64_t konto, std::int64_t jahr, std::int64_t& bestand,
                               std::string& stamp) {
    auto rs = db().Select("SELECT Bestand, Aktualisiert FROM " + table +
                              " WHERE Mandant = ? AND Konto = ? AND Jahr = ? ORDER BY ID",
                          {GlobaleDaten::Mandant, I(konto), I(jahr)});
    if (!rs || rs->AtEnd())
        return false;
    bestand = rs->Int64Value("Bestand");
    stamp = rs->StringValue("Aktualisiert");
    return true;
}

bool LedgerFixture::Flag(const std::string& table, std::int64_t konto) {
    auto rs = db().Select("SELECT BestandAktuell FROM " + table + " WHERE Mandant = ? AND Konto = ? ORDER BY ID",
                          {GlobaleDaten::Mandant, I(konto)});
    return rs && !rs->AtEnd() && rs->BooleanValue("BestandAktuell");
}

std::int64_t LedgerFixture::CountWhere(const std::string& table, const std::string& where,
                                       const platform::db::Params& params) {
    auto rs = db().Select("SELECT COUNT(*) AS N FROM " + table + " WHERE " + where, params);
    return rs ? rs->Int64Value("N") : -1;
}

} // namespace testsupport
