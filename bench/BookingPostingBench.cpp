// One posting of the booking window on a generated client of 1,000,000 journal rows in a local SQLite
// file: a plain booking, one with tax, open item and service value, a split of 10 rows, and multiple
// bookings of 100 and 1,000 personal accounts; each one transaction with its booking number drawn from
// the end of its index. Beside the median and the 95th percentile of a posting, the counters give the
// statements and commits per posting; the bare commit of one journal row shows what the disk's sync
// alone costs on this machine. The target: an interactive posting within about 1.5 times the bare commit.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/TransactionScope.h"
#include "core/Voreinstellungen.h"
#include "ledger/booking/BookingBankWriteBack.h"
#include "ledger/booking/BookingClearing.h"
#include "ledger/booking/BookingEntryForm.h"
#include "ledger/booking/BookingPostingDriver.h"
#include "ledger/booking/BookingSideModes.h"
#include "support/JournalGenerator.h"

namespace {

namespace fs = std::filesystem;
using platform::db::Connection;
using platform::db::Kind;
using Form = BookingEntryForm;
using F = Form::Feld;
using K = Form::Knopf;

benchsupport::JournalShape Shape() {
    benchsupport::JournalShape shape;
    shape.accountRows = true; // accounts 1000, 1010, ...: 1000 to 1020 balance, 1030 to 1050 income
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
        const std::string m = Shape().client;
        const auto zeile = [&](const char* tabelle, std::vector<std::pair<std::string, platform::db::Value>> spalten) {
            platform::db::Record r;
            r.Set("Mandant", m);
            for (auto& [k, v] : spalten)
                r.Set(k, v);
            if (!db.InsertRecord(tabelle, r))
                std::abort();
        };
        zeile("SteuerSchluessel", {{"ID", "S1"}, {"Schluessel", "U19"}, {"Steuersatz", 1900}, {"Konto", 1020}});
        zeile("Kosten", {{"ID", "L1"}, {"Name", "HEIZ"}, {"Ebene", 1}, {"Einheit", "kWh"}});
        zeile("Objekte", {{"ID", "O12"}, {"Nummer", 12}, {"Textfeld", "Haus"}});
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
    static Buecher b;
    return b;
}

class KeinAusgleich : public BookingClearing {
public:
    bool IstOffen() const override { return false; }
    void Zeige() override {}
};

enum class Form_ { Einfach, SteuerOPLeistung, Splitt10, Mehrfach };

// The client's books in force, and a form filled as the checks would have passed it.
class Sitzung {
public:
    Sitzung() {
        Connection& db = Hole().db;
        GlobaleDaten::Datenbank = &db;
        GlobaleDaten::Mandant = Shape().client;
        GlobaleDaten::BuchungsJahr = Shape().year;
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
        auto& v = *GlobaleDaten::VorEin;
        v.SetWaehrungTrenn(",");
        v.SetWaehrungTausender(".");
        v.SetWaehrungNachstellen("2");
        v.SetDatumFormat(0);
        db.Commit();
        GlobaleDaten::LastUniqueID = Hilfsroutinen::UniqueIDSeed(db);
        BookingPostingDriver::Dienste d;
        d.nettoSeite = [](bool& soll, bool& haben) {
            soll = false;
            haben = true;
        };
        driver = std::make_unique<BookingPostingDriver>(seiten, bank, d);
        form = std::make_unique<Form>(seiten, *driver, ausgleich);
    }
    ~Sitzung() {
        form.reset();
        GlobaleDaten::VorEin.reset();
        GlobaleDaten::Datenbank = nullptr;
    }

    void Fuelle(Form_ art, int anzahl) {
        Form& f = *form;
        const auto setze = [&f](F feld, const std::string& text) { f.UebernimmText(feld, text); };
        for (int i = 0; i < static_cast<int>(F::Anzahl_); ++i)
            setze(static_cast<F>(i), "");
        for (K k : {K::SollSplittBut, K::HabenSplittBut, K::SollMehrfachBut, K::HabenMehrfachBut})
            f.K(k).gedrueckt = false;
        setze(F::Monat, "03");
        setze(F::BelegNummer, "B" + std::to_string(++beleg_));
        setze(F::BelegDatum, "14.03.2023");
        setze(F::Text, "Bench");
        f.MonatOK = f.BelegDatumOK = f.HabenKtoOK = f.HabenKostOK = f.SollKtoOK = f.SollKostOK = f.SteuerSchlOK =
            f.BetragOK = f.SteuerOK = f.LeistungOK = f.ObjektOK = f.EinheitOK = f.NutzerOK = f.DatumVonOK =
                f.DatumBisOK = f.AnzahlOK = f.TextOK = true;
        switch (art) {
        case Form_::Einfach:
            setze(F::SollKto, "1000");
            setze(F::HabenKto, "1010");
            setze(F::Betrag, "119,00");
            break;
        case Form_::SteuerOPLeistung:
            setze(F::SollKto, "10000");
            setze(F::HabenKto, "1030");
            setze(F::SteuerSchl, "U19");
            setze(F::Betrag, "119,00");
            setze(F::Steuer, "19,00");
            setze(F::Leistung, "HEIZ");
            setze(F::Objekt, "012");
            setze(F::DatumVon, "01.01.2023");
            setze(F::DatumBis, "31.12.2023");
            setze(F::Anzahl, "2,5");
            break;
        case Form_::Splitt10:
            f.K(K::SollSplittBut).gedrueckt = true;
            setze(F::SollKto, "1000");
            setze(F::HabenKto, "1010");
            setze(F::Betrag, "100,00");
            seiten.SplittListe.clear();
            for (int i = 0; i < 10; ++i) {
                BookingSideModes::SplittZeile z;
                z.zellen = {std::to_string(1040 + 10 * i), "", "", "", "10,00", "", "Row"};
                seiten.SplittListe.push_back(z);
            }
            break;
        case Form_::Mehrfach:
            f.K(K::SollMehrfachBut).gedrueckt = true;
            setze(F::HabenKto, "1030");
            setze(F::SteuerSchl, "U19");
            setze(F::Betrag, "119,00");
            setze(F::Steuer, "19,00");
            seiten.MehrfachListe.clear();
            for (int i = 0; i < anzahl; ++i)
                seiten.MehrfachListe.push_back({std::to_string(10000 + i), "Tenant", true});
            break;
        }
    }

    BookingSideModes seiten;
    BookingBankWriteBack bank;
    KeinAusgleich ausgleich;
    std::unique_ptr<BookingPostingDriver> driver;
    std::unique_ptr<Form> form;

private:
    int beleg_ = 0;
};

void Berichte(benchmark::State& state, std::vector<double>& ms, double statements, double commits) {
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    state.counters["statements"] = statements / static_cast<double>(ms.size());
    state.counters["commits"] = commits / static_cast<double>(ms.size());
}

void Buchung(benchmark::State& state, Form_ art) {
    Sitzung s;
    Connection& db = Hole().db;
    double statements = 0, commits = 0;
    db.BeforeStatement = [&](const std::string& sql) {
        ++statements;
        if (sql == "COMMIT")
            ++commits;
        return true;
    };
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        s.Fuelle(art, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const bool ok = s.driver->Buche(*s.form);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!ok) {
            state.SkipWithError(s.driver->Meldung().c_str());
            break;
        }
    }
    db.BeforeStatement = nullptr;
    Berichte(state, ms, statements, commits);
}

void NurCommit(benchmark::State& state) {
    Sitzung s;
    Connection& db = Hole().db;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        TransactionScope scope(db);
        platform::db::Record r;
        r.SetText("ID", Hilfsroutinen::DrawUniqueID(db, db.kind(), GlobaleDaten::LastUniqueID));
        r.SetText("Mandant", GlobaleDaten::Mandant);
        r.SetInteger("BuchungsJahr", GlobaleDaten::BuchungsJahr);
        r.SetInteger("BuchungsMonat", 3);
        r.SetInteger("Betrag", 0);
        if (!db.InsertRecord("Buchungen", r) || !scope.Commit()) {
            state.SkipWithError(db.ErrorMessage().c_str());
            break;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    Berichte(state, ms, 2.0 * static_cast<double>(ms.size()), static_cast<double>(ms.size()));
}

} // namespace

BENCHMARK(NurCommit)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(Buchung, Einfach, Form_::Einfach)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(Buchung, SteuerOPLeistung, Form_::SteuerOPLeistung)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(Buchung, Splitt10, Form_::Splitt10)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(Buchung, Mehrfach, Form_::Mehrfach)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

BENCHMARK_MAIN();
