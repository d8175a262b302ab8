// The statement window's storage on the engine benchmark's generated property (500 units, 40 key lines,
// one occupant each), in a local SQLite file:
//
//   OpenForChange   a stored booked statement of 40 positions opened for change, its rows read back
//                   (target: 50 ms)
//   Compute         the positions of a new statement computed into the form (target: 50 ms)
//   Save            a computed statement saved: header, positions, commit (target: 50 ms)
//   FieldChange     the account typed into a new statement with 2,000 debtors in the client: its check, the
//                   address, the usage line and the gate (target: 20 ms)
//   OpenHundred     a stored entered statement of 100 positions opened for change (target: 200 ms)

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "statements/AbrechnungBearbeiten.h"
#include "support/BatchInsert.h"
#include "support/PropertyGenerator.h"

namespace {

namespace fs = std::filesystem;

const benchsupport::PropertyShape kShape;

class Property {
public:
    static Property& Get() {
        static Property property;
        return property;
    }
    ~Property() {
        GlobaleDaten::VorEin.reset();
        GlobaleDaten::Datenbank = nullptr;
        db_.Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const std::string& Gespeichert() const { return gespeichert_; }
    const std::string& Hundert() const { return hundert_; }
    std::int64_t NaechsteNummer() { return ++nummer_; }

private:
    Property() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = (fs::path(base && *base ? base : "/tmp") / "linvexa-storage.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir_ = pattern;
        const std::string file = (dir_ / "property.sqlite").string();
        if (!DBSchema::DBAnlegen(file, true, false))
            std::abort();
        platform::db::ConnectParams params;
        params.path = file;
        if (!db_.Connect(params))
            std::abort();
        benchsupport::GenerateProperty(db_, kShape);
        GlobaleDaten::Datenbank = &db_;
        GlobaleDaten::DatenbankTyp = 3;
        GlobaleDaten::Mandant = kShape.client;
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
        GlobaleDaten::BuchungsJahr = kShape.lastYear;
        Hilfsroutinen::LadeUniqueID();

        // One statement stored with its positions, then marked as entered so opening reads it back.
        AbrechnungBearbeiten a;
        Neu(a, 1);
        gespeichert_ = a.Form.AbrechnungsID;
        if (!a.Speichern(false))
            std::abort();
        if (!db_.Execute("UPDATE Abrechnungen SET AbrechStatus = 3 WHERE AbrechnungsID = ?", {gespeichert_}) ||
            !db_.Commit())
            std::abort();

        // Debtors beyond the occupants, up to 2,000 in the client.
        {
            benchsupport::BatchInsert konten(db_, "Personenkonten", {"ID", "Mandant", "Konto", "KundenArt", "KdName"});
            for (int k = 1; k <= 2000 - kShape.units; ++k)
                konten.Row({"D" + std::to_string(k), kShape.client, std::int64_t{20000 + k}, std::int64_t{2},
                            "Debtor " + std::to_string(k)});
        }
        // A second stored statement with 100 positions, entered, so opening reads them back.
        AbrechnungBearbeiten b;
        Neu(b, 2);
        hundert_ = b.Form.AbrechnungsID;
        if (!b.Speichern(false))
            std::abort();
        {
            benchsupport::BatchInsert positionen(db_, "AbrechPositionen",
                                                 {"ID", "Mandant", "AbrechnungsID", "Textfeld", "Fehler",
                                                  "ZwischenSumme", "BruttoGesamt", "BruttoAnteil", "SteuerAnteil",
                                                  "SteuerSchluessel", "UmlageGesamt", "UmlageAnteil", "UmlageNachkomma",
                                                  "UmlageEinheit", "Konto", "KostStell"});
            auto anzahl = db_.Select("SELECT COUNT(*) AS n FROM AbrechPositionen WHERE AbrechnungsID = ?", {hundert_});
            const std::int64_t vorhanden = anzahl && !anzahl->AtEnd() ? anzahl->Int64Value("n") : 0;
            for (std::int64_t p = vorhanden; p < 100; ++p)
                positionen.Row({Hilfsroutinen::GetUniqueID(), kShape.client, hundert_, "Position " + std::to_string(p),
                                false, false, std::int64_t{100000}, std::int64_t{1190}, std::int64_t{190}, "", 100.0,
                                10.0, std::int64_t{2}, "m2", std::int64_t{4000}, std::int64_t{10}});
        }
        if (!db_.Execute("UPDATE Abrechnungen SET AbrechStatus = 3 WHERE AbrechnungsID = ?", {hundert_}) ||
            !db_.Commit())
            std::abort();
    }

public:
    void Neu(AbrechnungBearbeiten& a, int einheit) {
        a.Oeffnen();
        a.SetzeEinfuegen();
        auto& f = a.Form;
        f.Nummer = StringUtils::AbrechNr2Text(NaechsteNummer());
        f.VonMonat = "01";
        f.VonJahr = std::to_string(kShape.lastYear);
        f.BisMonat = "12";
        f.BisJahr = std::to_string(kShape.lastYear);
        f.Objekt = "001";
        f.Einheit = StringUtils::Einheit2Text(einheit);
        f.PersKto = std::to_string(10000 + einheit);
        a.Aktualisiere();
        if (f.Liste().Anzahl() < 40 || !f.OKAktiv)
            std::abort();
    }

private:
    fs::path dir_;
    platform::db::Connection db_{platform::db::Kind::SQLite};
    std::string gespeichert_;
    std::string hundert_;
    std::int64_t nummer_ = 5000000;
};

void BM_OpenForChange(benchmark::State& state) {
    auto& property = Property::Get();
    for (auto _ : state) {
        AbrechnungBearbeiten a;
        a.Oeffnen();
        if (!a.SetzeAendern(property.Gespeichert()) || a.Form.Liste().Anzahl() < 40)
            std::abort();
    }
}
BENCHMARK(BM_OpenForChange)->Unit(benchmark::kMillisecond);

void BM_Compute(benchmark::State& state) {
    auto& property = Property::Get();
    int einheit = 1;
    for (auto _ : state) {
        AbrechnungBearbeiten a;
        property.Neu(a, einheit);
        einheit = einheit % kShape.units + 1;
    }
}
BENCHMARK(BM_Compute)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
    auto& property = Property::Get();
    int einheit = 1;
    for (auto _ : state) {
        state.PauseTiming();
        AbrechnungBearbeiten a;
        property.Neu(a, einheit);
        einheit = einheit % kShape.units + 1;
        state.ResumeTiming();
        if (!a.Speichern(false))
            std::abort();
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_FieldChange(benchmark::State& state) {
    auto& property = Property::Get();
    AbrechnungBearbeiten a;
    property.Neu(a, 3);
    const char* konten[] = {"10004", "10003"};
    int i = 0;
    for (auto _ : state) {
        a.Form.PersKto = konten[i++ % 2];
        a.PersKto_TextChange();
    }
}
BENCHMARK(BM_FieldChange)->Unit(benchmark::kMillisecond);

void BM_OpenHundred(benchmark::State& state) {
    auto& property = Property::Get();
    for (auto _ : state) {
        AbrechnungBearbeiten a;
        a.Oeffnen();
        if (!a.SetzeAendern(property.Hundert()) || a.Form.Liste().Anzahl() < 100)
            std::abort();
    }
}
BENCHMARK(BM_OpenHundred)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
