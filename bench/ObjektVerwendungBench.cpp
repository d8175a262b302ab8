// The usage check of a property before its deletion, on a generated client of 1,000,000 journal rows on
// a local SQLite file, of which one in twenty carries the service of one of twenty properties:
// - a property whose service is booked: it stops at the journal's question;
// - a property nothing refers to: all six questions (units, statements, journal, recurring bookings,
//   debit positions, economic plans), the worst case of a deletion;
// - the journal's question alone.
// Each question is one EXISTS that an index over client and property answers, so the journal's size does
// not enter: well under 10 ms per property (the scan of the client's journal it replaces took seconds).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/DBInterfaceStammdaten.h"
#include "core/GlobaleDaten.h"
#include "property/ObjektSpeichern.h"
#include "support/JournalGenerator.h"

namespace {

namespace fs = std::filesystem;
using platform::db::Connection;
using platform::db::Kind;

constexpr int kObjekte = 20;

benchsupport::JournalShape Shape() {
    benchsupport::JournalShape shape;
    shape.storedSums = false;
    return shape;
}

class Buecher {
public:
    Buecher() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = (fs::path(base && *base ? base : "/tmp") / "linvexa-bench.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir_ = pattern;
        const std::string file = (dir_ / "journal.sqlite").string();
        benchsupport::CreateJournalDatabase(file, Shape());
        platform::db::ConnectParams p;
        p.path = file;
        if (!db.Connect(p))
            std::abort();
        // Every twentieth booking is a service of one of the properties, spread over the whole journal.
        for (int k = 0; k < kObjekte; ++k)
            if (!db.Execute("UPDATE Buchungen SET LeistObjektID = ? WHERE Mandant = ? AND CAST(ID AS INTEGER) % ? = ?",
                            {"OBJ" + std::to_string(k), Shape().client, static_cast<long long>(kObjekte * 20),
                             static_cast<long long>(k * 20)}))
                std::abort();
        if (!db.Commit() || !db.Execute("ANALYZE") || !db.Commit())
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
    static Buecher buecher;
    GlobaleDaten::Datenbank = &buecher.db;
    GlobaleDaten::Mandant = Shape().client;
    return buecher;
}

void PropertyUsage(benchmark::State& state, bool benutzt) {
    Buecher& b = Hole();
    int i = 0;
    for (auto _ : state) {
        const std::string id = benutzt ? "OBJ" + std::to_string(i++ % kObjekte) : std::string("FREI");
        const auto v = ObjektSpeichern::ObjektVerwendung({id, 900});
        if (v == ObjektSpeichern::Verwendung::Fehler || (v == ObjektSpeichern::Verwendung::Benutzt) != benutzt)
            state.SkipWithError("the usage check answered wrongly");
        benchmark::DoNotOptimize(v);
    }
    b.db.Commit();
}

void JournalQuestion(benchmark::State& state) {
    Buecher& b = Hole();
    int i = 0;
    for (auto _ : state) {
        const auto benutzt = DBInterface::DBReferenziertObjekt(DBInterface::ObjektReferenz::Buchungen, 900,
                                                               "OBJ" + std::to_string(i++ % kObjekte));
        if (!benutzt || !*benutzt)
            state.SkipWithError("the journal's question answered wrongly");
        benchmark::DoNotOptimize(benutzt);
    }
    b.db.Commit();
}

BENCHMARK_CAPTURE(PropertyUsage, UsedSQLite, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PropertyUsage, UnusedSQLite, false)->Unit(benchmark::kMicrosecond);
BENCHMARK(JournalQuestion)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
