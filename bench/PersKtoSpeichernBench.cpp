// The personal account editor's save path on a local SQLite file whose client has 10,000 personal
// accounts, as a large owners' association has them:
// - the similar-address check of a new account: under 50 ms, with the postcodes spread as addresses
//   have them, and with 500 accounts at the entered postcode (a large estate), every one measured;
// - the save of a new account with the values its panels write (twelve constants, six texts, two
//   documents) and the recalculation marks, in one transaction: under 20 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Voreinstellungen.h"
#include "ledger/PersKtoAehnlich.h"
#include "ledger/StammdatenSpeichern.h"
#include "platform/db/Database.h"

namespace {

namespace fs = std::filesystem;
using platform::db::Connection;
using platform::db::Kind;

const std::string kMandant = "Gross";
constexpr int kKonten = 10000;
// Every 20th account lies at this postcode: 500 of them.
const std::string kDichtePLZ = "53111";

class Buecher {
public:
    Buecher() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = (fs::path(base && *base ? base : "/tmp") / "linvexa-bench.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir_ = pattern;
        platform::db::ConnectParams p;
        p.path = (dir_ / "konten.sqlite").string();
        if (!db.Connect(p) || !DBSchema::CreateTables(db, Kind::SQLite) || !db.Commit())
            std::abort();
        for (int i = 0; i < kKonten; ++i) {
            platform::db::Record r;
            r.SetText("ID", "P" + std::to_string(i));
            r.SetText("Mandant", kMandant);
            r.SetInteger("Konto", 10000 + i);
            r.SetInteger("KundenArt", 2);
            r.SetInteger("AbrechnungArt", 2);
            r.SetInteger("SachKonto", 1400);
            r.SetText("KdName", "Eigentuemerin Nummer " + std::to_string(i));
            r.SetText("KdZusatz", i % 3 ? "" : "c/o Verwaltung");
            r.SetText("KdStrasse", "Hauptstrasse " + std::to_string(1 + i % 200));
            r.SetText("KdPLZ", i % 20 ? std::to_string(10000 + (i * 7919) % 80000) : kDichtePLZ);
            r.SetText("KdOrt", "Musterstadt");
            r.SetText("KdLand", "Germany");
            r.SetInteger("OnlineKonto", 1);
            r.SetInteger("MandatsArt", 1);
            if (!db.InsertRecord("Personenkonten", r))
                std::abort();
        }
        if (!db.Commit())
            std::abort();
    }
    ~Buecher() {
        db.Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    Connection db{Kind::SQLite};

private:
    fs::path dir_;
};

Buecher& Hole() {
    static std::unique_ptr<Buecher> b;
    if (!b)
        b = std::make_unique<Buecher>();
    GlobaleDaten::Datenbank = &b->db;
    GlobaleDaten::Mandant = kMandant;
    GlobaleDaten::BuchungsJahr = 2024;
    return *b;
}

void AehnlicheAdresse(benchmark::State& state, const std::string& plz) {
    Hole();
    // Near no stored address: every account at the postcode is measured.
    const PersKtoAehnlich::Adresse neu{"Neue Mieterin Berta Beispiel", "", "Am Anger 7", plz, "Musterstadt", "Germany"};
    for (auto _ : state) {
        const auto gefunden = PersKtoAehnlich::GibtAehnliche(neu);
        if (!gefunden || *gefunden)
            state.SkipWithError("the check failed or found a similar address");
        benchmark::DoNotOptimize(gefunden);
    }
    GlobaleDaten::Datenbank = nullptr;
}

void BM_AehnlicheAdresse(benchmark::State& state) {
    AehnlicheAdresse(state, "10007");
}
void BM_AehnlicheAdresseDichtePLZ(benchmark::State& state) {
    AehnlicheAdresse(state, kDichtePLZ);
}

// The rows the constants, texts and documents panels write for a new account.
bool PanelZeilen(Connection& db, const std::string& id) {
    auto zeile = [&](const char* tabelle, const char* objekt, int n) {
        platform::db::Record r;
        r.SetText("ID", Hilfsroutinen::GetUniqueID());
        r.SetText("Mandant", kMandant);
        r.SetText(objekt, id);
        if (std::string(tabelle) == "Dokumente")
            r.SetText("Titel", "Vertrag " + std::to_string(n));
        return db.InsertRecord(tabelle, r);
    };
    for (int i = 0; i < 12; ++i)
        if (!zeile("KonstantenWerte", "ObjektID", i))
            return false;
    for (int i = 0; i < 6; ++i)
        if (!zeile("TextInhalte", "ObjektID", i))
            return false;
    for (int i = 0; i < 2; ++i)
        if (!zeile("Dokumente", "MotherID", i))
            return false;
    return true;
}

void BM_SpeichereNeuesKonto(benchmark::State& state) {
    Buecher& b = Hole();
    GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
    int nummer = 1;
    for (auto _ : state) {
        StammdatenSpeichern::PersKtoWerte w;
        w.id = Hilfsroutinen::GetUniqueID();
        w.nummer = std::string(5 - std::to_string(nummer).size(), '0') + std::to_string(nummer);
        ++nummer;
        w.kundenArt = 2;
        w.abrechnungArt = 2;
        w.sachKonto = 1400;
        w.name = "Neu " + w.nummer;
        w.plz = "99999";
        const auto antwort = StammdatenSpeichern::SpeicherePersKto(w, false, [&] { return PanelZeilen(b.db, w.id); });
        if (!antwort.ok())
            state.SkipWithError(("the save failed: " + antwort.meldung).c_str());
    }
    GlobaleDaten::VorEin.reset();
    GlobaleDaten::Datenbank = nullptr;
}

} // namespace

BENCHMARK(BM_AehnlicheAdresse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AehnlicheAdresseDichtePLZ)->Unit(benchmark::kMillisecond);
// Numbers 00001 to 09999 are free; the generated accounts take 10000 onwards.
BENCHMARK(BM_SpeichereNeuesKonto)->Unit(benchmark::kMillisecond)->Iterations(500);

BENCHMARK_MAIN();
