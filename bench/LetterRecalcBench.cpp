// The recalculation run and the letter fill on the engine benchmark's generated property (500 units,
// 40 key lines in five sections, one occupant each), in a local SQLite file:
//
//   Recalculate500   500 stale statements recalculated and stored, one transaction each, under the run's
//                    shared lookup memo (target: 5 s)
//   FillPage         the letter texts of one printed statement page: address block, title, body with
//                    amounts, dates, formula variables and letter functions, footer (target: 5 ms)

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/StyledText.h"
#include "statements/AbrechnungBearbeiten.h"
#include "statements/AbrechnungNeuBerechnen.h"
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
    platform::db::Connection& Db() { return db_; }
    const std::vector<std::string>& Ids() const { return ids_; }

private:
    Property() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = (fs::path(base && *base ? base : "/tmp") / "linvexa-letters.XXXXXX").string();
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
        for (int e = 1; e <= kShape.units; ++e) {
            const std::string id = "A" + std::to_string(e);
            platform::db::Record r;
            r.SetText("ID", "H" + std::to_string(e));
            r.SetText("Mandant", kShape.client);
            r.SetText("AbrechnungsID", id);
            r.SetInteger("Nummer", 1000 + e);
            r.SetInteger("AbrechnungsJahr", 2023);
            r.SetInteger("AbrechStatus", 1);
            r.SetBoolean("BerechnungAktuell", false);
            r.SetBoolean("Gebucht", false);
            r.SetInteger("VonMonat", 1);
            r.SetInteger("VonJahr", 2023);
            r.SetInteger("BisMonat", 12);
            r.SetInteger("BisJahr", 2023);
            r.SetInteger("ObjektNummer", 1);
            r.SetInteger("EinheitNummer", e);
            r.SetInteger("PersKto", 10000 + e);
            if (!db_.InsertRecord("Abrechnungen", r))
                std::abort();
            ids_.push_back(id);
        }
        if (!db_.Commit())
            std::abort();
    }

    fs::path dir_;
    platform::db::Connection db_{platform::db::Kind::SQLite};
    std::vector<std::string> ids_;
};

void BM_Recalculate500(benchmark::State& state) {
    auto& property = Property::Get();
    for (auto _ : state) {
        state.PauseTiming();
        if (!property.Db().Execute("UPDATE Abrechnungen SET BerechnungAktuell = ?", {false}) || !property.Db().Commit())
            std::abort();
        state.ResumeTiming();
        AbrechnungNeuBerechnen run;
        const auto ergebnis = run.Berechnen(property.Ids());
        if (ergebnis.Berechnet.size() != property.Ids().size())
            std::abort();
    }
    state.counters["statements/s"] =
        benchmark::Counter(static_cast<double>(kShape.units), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Recalculate500)->Unit(benchmark::kMillisecond)->Iterations(3);

std::string Element(const std::string& text) {
    platform::TextStyle stil;
    stil.font = "Helvetica";
    stil.size = 11;
    platform::StyledText s;
    s.Append(text, stil);
    return StringUtils::KorrLinuxFromRTF(s.ToRTF());
}

void BM_FillPage(benchmark::State& state) {
    Property::Get();
    AbrechnungBearbeiten fenster;
    auto& f = fenster.Form;
    f.Nummer = "0001001";
    f.Erstellt = StringUtils::Date2Text(Date(2024, 3, 15));
    f.VonMonat = "01";
    f.VonJahr = "2023";
    f.BisMonat = "12";
    f.BisJahr = "2023";
    f.PersKto = "10001";
    f.PersKtoAus = "Occupant 1";
    f.Objekt = "001";
    f.Einheit = "0001";
    f.NettoSumme = "1.234,56";
    f.MwstSumme = "234,56";
    f.BruttoSumme = "-1.469,12";
    const std::vector<std::string> seite = {
        Element("@KundeAnrede@\n@KundeName@\n@KundeZusatz@\n@KundeStrasse@\n@KundePLZ@ @KundeOrt@\n@KundeLand@"),
        Element("@Titel@ @Nummer@ of @ErstelltTag@.@ErstelltMonat@.@ErstelltJahr@, page @Seite@"),
        Element("Period @VonMonat@/@VonJahr@ to @BisMonat@/@BisJahr@, your use @VonNutzerMonat@/@VonNutzerJahr@ to "
                "@BisNutzerMonat@/@BisNutzerJahr@.\nArea @WOHNFL@ m2, persons @PERSON@, @LAGE00@.\n"
                "Net @Netto@, VAT @Mwst@, total @BruttoAbs@ (@GuthabenNachforderung@).\n"
                "#Positive(@Brutto@;Please pay @BruttoAbs@ by @Erstellt+14@.;We refund @BruttoAbs@.)#\n"
                "#Exists(@KundeMandatsID@;The amount is debited under mandate @KundeMandatsID@.;)#"),
        Element("@ObjektNummer@ @ObjektName@ / @EinheitNummer@ @EinheitName@ - VAT no. @UStID@"),
        Element("Bank: @KundeKontoInhaber@, @KundeKontoNummer@, @KundeKontoBLZ@"),
    };
    for (auto _ : state) {
        for (const auto& element : seite) {
            std::string text = element;
            if (!fenster.VariablenErsetzung(text, 1))
                std::abort();
            benchmark::DoNotOptimize(text);
        }
    }
}
BENCHMARK(BM_FillPage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
