// The statement window's storage on the engine benchmark's generated property (500 units, 40 key lines,
// one occupant each), in a local SQLite file:
//
//   OpenForChange   a stored booked statement of 40 positions opened for change, its rows read back
//                   (target: 50 ms)
//   Compute         the positions of a new statement computed into the form (target: 50 ms)
//   Save            a computed statement saved: header, positions, commit (target: 50 ms)

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "statements/AbrechnungBearbeiten.h"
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

} // namespace

BENCHMARK_MAIN();
