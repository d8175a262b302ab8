// Yearly balances of ledger and personal accounts: the passes, the stale marks and the opening balances.
#include "core/Bestaende.h"

#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "core/Berechnungen.h"
#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/ProgressDisplay.h"
#include "core/SumQueries.h"
#include "core/TransactionScope.h"
#include "core/ZeitUtils.h"

namespace Bestaende {

using DBInterface::RecordSetPtr;
using DBInterface::detail::Db;
using DBInterface::detail::Int;
using platform::db::Value;

namespace {

// What differs between the ledger side and the personal side.
struct Seite {
    const char* bestandTabelle;
    const char* kontenTabelle;
    const char* bewegungsTabelle;
    RecordSetPtr (*selBestand)(std::int64_t, std::int64_t);
    RecordSetPtr (*selKonten)();
    RecordSetPtr (*selKonto)(std::int64_t);
    const Text* fortschritt;
    std::int64_t* anfangsJahr; // the side's first booked year in the shared state
    void (*pufferDirty)(std::int64_t);
    bool sach;
};

const Seite kSach{"BestandSach",
                  "Konten",
                  "Buchungen",
                  &DBInterface::DBSelBestandSach,
                  &DBInterface::DBSelKonten,
                  &DBInterface::DBSelKontenKonto,
                  &ResSachktoAktualisieren,
                  &GlobaleDaten::SachAnfangsJahr,
                  &Berechnungen::SetzeSachPufferDirty,
                  true};

const Seite kPers{"BestandPers",
                  "Personenkonten",
                  "OP",
                  &DBInterface::DBSelBestandPers,
                  &DBInterface::DBSelPersKto,
                  &DBInterface::DBSelPersKtoKonto,
                  &ResPersKtoAktualiseren,
                  &GlobaleDaten::PersAnfangsJahr,
                  &Berechnungen::SetzePersPufferDirty,
                  false};

std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        throw std::overflow_error("A yearly balance exceeds the range of amounts.");
    return r;
}

std::int64_t Sub(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r))
        throw std::overflow_error("A yearly balance exceeds the range of amounts.");
    return r;
}

// Stamps compare as numbers; a text that holds no number counts as 0, as a stale row's "0" does.
double Stempel(const std::string& text) {
    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() ? value : 0;
}

// A write that failed dooms the transaction it belongs to: a pass commits all its rows and flags or
// none, and the flags left as they were make the next pass do the work again.
void Pruefe() {
    if (Debug::DBErrorDebug(Db()))
        Db().FailScope();
}

void Execute(const std::string& sql, const platform::db::Params& params) {
    Db().Execute(sql, params);
    Pruefe();
}

void SetzeFlag(const Seite& s, const std::string& id, bool aktuell) {
    Execute(std::string("UPDATE ") + s.kontenTabelle + " SET BestandAktuell = ? WHERE Mandant = ? AND ID = ?",
            {Value(aktuell), Value(GlobaleDaten::Mandant), Value(id)});
}

bool GetAnfangEnde(const Seite& s) {
    const auto range = SumQueries::YearRange(s.bewegungsTabelle);
    if (!range)
        return false;
    AnfangsJahr = range->first;
    EndeJahr = range->second;
    KorrigiereEnde();
    return true;
}

void GetAnfang(const Seite& s, std::int64_t& jahr) {
    const auto range = SumQueries::YearRange(s.bewegungsTabelle);
    jahr = range ? range->first : GlobaleDaten::BuchungsJahr;
}

// The year's movement in the sign of the account: a credit account counts credit minus debit. The
// personal side is always debit minus credit.
void CalcBestand(const Seite& s, std::int64_t& bestand, std::int64_t konto, std::int64_t kontenArt, std::int64_t jahr) {
    std::int64_t soll = 0, haben = 0;
    if (s.sach) {
        soll = SumQueries::LedgerYearSum(SumQueries::Side::Soll, konto, jahr).value_or(0);
        haben = SumQueries::LedgerYearSum(SumQueries::Side::Haben, konto, jahr).value_or(0);
    } else if (const auto sums = SumQueries::PersonalYearSums(konto, jahr)) {
        soll = sums->soll;
        haben = sums->haben;
    }
    if (s.sach && kontenArt == Berechnungen::kHabenKonto)
        bestand = Add(bestand, Sub(haben, soll));
    else
        bestand = Add(bestand, Sub(soll, haben));
}

// Opening balance of the year plus its movement. The chain starts at its first year with the start
// value; every later year starts from the previous year's row.
std::int64_t Berechne(const Seite& s, std::int64_t konto, std::int64_t kontenArt, std::int64_t startWert,
                      std::int64_t jahr, std::int64_t kettenAnfang) {
    std::int64_t bestand = 0;
    if (jahr == kettenAnfang) {
        bestand = startWert;
    } else {
        auto vorjahr = s.selBestand(konto, jahr - 1);
        if (vorjahr && !vorjahr->AtEnd())
            bestand = vorjahr->Int64Value("Bestand");
    }
    CalcBestand(s, bestand, konto, kontenArt, jahr);
    return bestand;
}

void Create(const Seite& s, std::int64_t konto, std::int64_t kontenArt, std::int64_t startWert, std::int64_t jahr,
            std::int64_t kettenAnfang) {
    const std::int64_t bestand = Berechne(s, konto, kontenArt, startWert, jahr, kettenAnfang);
    platform::db::Record r;
    r.SetText("ID", Hilfsroutinen::GetUniqueID());
    r.SetText("Mandant", GlobaleDaten::Mandant);
    r.SetInteger("Konto", konto);
    r.SetInteger("Jahr", jahr);
    r.SetInteger("Bestand", bestand);
    r.SetText("Aktualisiert", ZeitUtils::GetTimeInSecs());
    Db().InsertRecord(s.bestandTabelle, r);
    Pruefe();
}

void Update(const Seite& s, std::int64_t konto, std::int64_t kontenArt, std::int64_t startWert, std::int64_t jahr,
            std::int64_t kettenAnfang) {
    const std::int64_t bestand = Berechne(s, konto, kontenArt, startWert, jahr, kettenAnfang);
    auto rs = s.selBestand(konto, jahr);
    if (!rs || rs->AtEnd())
        return;
    Execute(
        std::string("UPDATE ") + s.bestandTabelle + " SET Aktualisiert = ?, Bestand = ? WHERE Mandant = ? AND ID = ?",
        {Value(ZeitUtils::GetTimeInSecs()), Int(bestand), Value(GlobaleDaten::Mandant), Value(rs->StringValue("ID"))});
}

bool TestKonto(const Seite& s, std::int64_t konto, std::int64_t kontenArt, std::int64_t startWert, std::int64_t jahr,
               bool vorjahrNeu, std::int64_t kettenAnfang) {
    auto rs = s.selBestand(konto, jahr);
    if (!rs || rs->AtEnd()) {
        Create(s, konto, kontenArt, startWert, jahr, kettenAnfang);
        return true;
    }
    const double stempel = Stempel(rs->StringValue("Aktualisiert"));
    bool neu = false;
    if (jahr == kettenAnfang) {
        neu = stempel == 0;
    } else {
        auto vorjahr = s.selBestand(konto, jahr - 1);
        const double vorStempel = vorjahr && !vorjahr->AtEnd() ? Stempel(vorjahr->StringValue("Aktualisiert")) : 0;
        // Equal stamps count as current. A predecessor recomputed in this same pass makes the row out of
        // date even where both computations fell into the same second.
        neu = vorjahrNeu || vorStempel > stempel;
    }
    if (neu)
        Update(s, konto, kontenArt, startWert, jahr, kettenAnfang);
    return neu;
}

// First and last year of the account's rows.
std::optional<std::pair<std::int64_t, std::int64_t>> JahreDerZeilen(const Seite& s, std::int64_t konto) {
    auto rs =
        DBInterface::detail::SelectUnscoped(std::string("SELECT MIN(Jahr) AS Erstes, MAX(Jahr) AS Letztes FROM ") +
                                                s.bestandTabelle + " WHERE Mandant = ? AND Konto = ?",
                                            {Value(GlobaleDaten::Mandant), Int(konto)});
    if (!rs || rs->AtEnd() || rs->IsNull("Erstes"))
        return std::nullopt;
    return std::pair{rs->Int64Value("Erstes"), rs->Int64Value("Letztes")};
}

// Every year of the pass's range for one account, then its flag set and its cached sums dropped, since
// they may rest on the balances just recomputed. Rows of years before the range (the journal lost its
// earliest bookings, by an undo for instance) are checked too, the chain starting at the first of them:
// an opening balance read from such a row must not keep the removed movements. Commits nothing: the
// caller's transaction takes the account's rows and flag together with the rest of its pass.
void PruefeKonto(const Seite& s, std::int64_t konto, std::int64_t kontenArt, std::int64_t startWert,
                 const std::string& id) {
    std::int64_t von = AnfangsJahr;
    if (const auto zeilen = JahreDerZeilen(s, konto); zeilen && zeilen->first < von)
        von = zeilen->first;
    bool neu = false;
    for (std::int64_t jahr = von; jahr <= EndeJahr; ++jahr)
        neu = TestKonto(s, konto, kontenArt, startWert, jahr, neu, von);
    SetzeFlag(s, id, true);
    s.pufferDirty(konto);
}

struct KontoDaten {
    std::int64_t kontenArt = 0;
    std::int64_t startWert = 0;
    bool aktuell = false;
    std::string id;
};

KontoDaten Lies(const Seite& s, const platform::db::RecordSet& rs) {
    KontoDaten k;
    k.kontenArt = s.sach ? rs.Int64Value("KontenArt") : 0;
    k.startWert = s.sach ? rs.Int64Value("StartWert") : 0;
    k.aktuell = rs.BooleanValue("BestandAktuell");
    k.id = rs.StringValue("ID");
    return k;
}

// One side's pass in one transaction; inside a caller's scope it joins the caller's.
void Pass(const Seite& s, bool force) {
    TransactionScope scope;
    if (!GetAnfangEnde(s)) {
        scope.Commit();
        return;
    }
    auto rs = s.selKonten();
    if (!rs) {
        scope.Commit();
        return;
    }
    ProgressDisplay::Start((*s.fortschritt)(), rs->RecordCount());
    for (; !rs->AtEnd() && !Db().ScopeFailed(); rs->MoveNext()) {
        const KontoDaten k = Lies(s, *rs);
        if (!k.aktuell || force)
            PruefeKonto(s, rs->Int64Value("Konto"), k.kontenArt, k.startWert, k.id);
        ProgressDisplay::Step();
    }
    scope.Commit();
}

// Whether a pass over the side has anything to do: an account not checked since it was posted to, in a
// side that has movements at all. The flags are judged as the pass judges them (a flag that holds no
// "true" counts as not checked), from one narrow read, so that a start after which nothing was booked
// neither opens the progress window nor opens a transaction.
bool HatArbeit(const Seite& s) {
    auto rs = DBInterface::detail::SelectUnscoped(std::string("SELECT BestandAktuell FROM ") + s.kontenTabelle +
                                                      " WHERE Mandant = ?",
                                                  {Value(GlobaleDaten::Mandant)});
    // A failed read answers "work to do": the pass itself then decides.
    bool offen = !rs;
    for (; rs && !rs->AtEnd() && !offen; rs->MoveNext())
        offen = !rs->BooleanValue("BestandAktuell");
    return offen && SumQueries::YearRange(s.bewegungsTabelle).has_value();
}

void SetzeBestandDirty(const Seite& s, std::int64_t konto, std::int64_t jahr) {
    auto rs = s.selBestand(konto, jahr);
    if (rs && !rs->AtEnd()) {
        Execute(std::string("UPDATE ") + s.bestandTabelle + " SET Aktualisiert = ? WHERE Mandant = ? AND ID = ?",
                {Value("0"), Value(GlobaleDaten::Mandant), Value(rs->StringValue("ID"))});
    }
    auto konten = s.selKonto(konto);
    if (konten && !konten->AtEnd())
        SetzeFlag(s, konten->StringValue("ID"), false);
}

// An account posted to since its last check (flag false) has rows that may be stale, also rows of later
// years that carry no mark; it is checked before its opening balance is read.
void MacheAktuell(const Seite& s, std::int64_t konto) {
    auto rs = s.selKonto(konto);
    if (!rs || rs->AtEnd())
        return;
    const KontoDaten k = Lies(s, *rs);
    if (k.aktuell)
        return;
    if (!GetAnfangEnde(s)) {
        // No movements left at all: the account's rows, where it has some, all carry the start value.
        const auto zeilen = JahreDerZeilen(s, konto);
        if (!zeilen)
            return;
        AnfangsJahr = zeilen->first;
        EndeJahr = zeilen->second;
        KorrigiereEnde();
    }
    TransactionScope scope;
    PruefeKonto(s, konto, k.kontenArt, k.startWert, k.id);
    scope.Commit();
}

std::optional<std::int64_t> Vorjahr(const Seite& s, std::int64_t konto, std::int64_t jahr) {
    auto rs = s.selBestand(konto, jahr - 1);
    if (rs && !rs->AtEnd())
        return rs->Int64Value("Bestand");
    return std::nullopt;
}

void TestBestandVorhanden(const Seite& s, std::int64_t jahr) {
    if (jahr < *s.anfangsJahr)
        return;
    TransactionScope scope;
    Execute(std::string("UPDATE ") + s.kontenTabelle + " SET BestandAktuell = ? WHERE Mandant = ?",
            {Value(false), Value(GlobaleDaten::Mandant)});
    {
        ProgressDisplay::Shown shown;
        Pass(s, false);
    }
    scope.Commit();
}

std::int64_t GetAnfangsbestand(const Seite& s, std::int64_t konto, std::int64_t jahr) {
    MacheAktuell(s, konto);
    if (const auto bestand = Vorjahr(s, konto, jahr))
        return *bestand;
    TestBestandVorhanden(s, jahr - 1);
    if (const auto bestand = Vorjahr(s, konto, jahr))
        return *bestand;
    auto rs = s.selKonto(konto);
    if (!rs || rs->AtEnd())
        return 0;
    return rs->Int64Value("StartWert");
}

} // namespace

// ---- Passes

void TestBestand() {
    GetAnfangSach(GlobaleDaten::SachAnfangsJahr);
    GetAnfangPers(GlobaleDaten::PersAnfangsJahr);
    if (!HatArbeit(kSach) && !HatArbeit(kPers)) {
        // Nothing to write; what the caller left open is committed as the pass would have done.
        Db().Commit();
        return;
    }
    ProgressDisplay::Shown shown;
    ProgressDisplay::Start(ResPruefenMeldung(), 0);
    TestBestand(false);
}

void TestBestand(bool force) {
    TransactionScope scope;
    TestBestandSach(force);
    TestBestandPers(force);
    if (!scope.Commit())
        Debug::SchreibeDebug("The yearly balances were not stored; the next check computes them again: " +
                             Db().ErrorMessage());
}

void TestBestandSach(bool force) {
    Pass(kSach, force);
}

void TestBestandPers(bool force) {
    Pass(kPers, force);
}

bool GetAnfangEndeSach() {
    return GetAnfangEnde(kSach);
}

bool GetAnfangEndePers() {
    return GetAnfangEnde(kPers);
}

void KorrigiereEnde() {
    if (EndeJahr < GlobaleDaten::BuchungsJahr)
        EndeJahr = GlobaleDaten::BuchungsJahr;
}

void GetAnfangSach(std::int64_t& jahr) {
    GetAnfang(kSach, jahr);
}

void GetAnfangPers(std::int64_t& jahr) {
    GetAnfang(kPers, jahr);
}

bool TestKontoSach(std::int64_t konto, std::int64_t kontenArt, std::int64_t startWert, std::int64_t jahr,
                   bool vorjahrNeu) {
    return TestKonto(kSach, konto, kontenArt, startWert, jahr, vorjahrNeu, AnfangsJahr);
}

bool TestKontoPers(std::int64_t konto, std::int64_t jahr, bool vorjahrNeu) {
    return TestKonto(kPers, konto, 0, 0, jahr, vorjahrNeu, AnfangsJahr);
}

void CreateBestandSach(std::int64_t konto, std::int64_t kontenArt, std::int64_t startWert, std::int64_t jahr) {
    Create(kSach, konto, kontenArt, startWert, jahr, AnfangsJahr);
}

void UpdateBestandSach(std::int64_t konto, std::int64_t kontenArt, std::int64_t startWert, std::int64_t jahr) {
    Update(kSach, konto, kontenArt, startWert, jahr, AnfangsJahr);
}

void CreateBestandPers(std::int64_t konto, std::int64_t jahr) {
    Create(kPers, konto, 0, 0, jahr, AnfangsJahr);
}

void UpdateBestandPers(std::int64_t konto, std::int64_t jahr) {
    Update(kPers, konto, 0, 0, jahr, AnfangsJahr);
}

void CalcBestandSach(std::int64_t& bestand, std::int64_t konto, std::int64_t kontenArt, std::int64_t jahr) {
    CalcBestand(kSach, bestand, konto, kontenArt, jahr);
}

void CalcBestandPers(std::int64_t& bestand, std::int64_t konto, std::int64_t jahr) {
    CalcBestand(kPers, bestand, konto, 0, jahr);
}

// ---- Stale marks and opening balances

void SetzeSachBestandDirty(std::int64_t konto) {
    SetzeBestandDirty(kSach, konto, GlobaleDaten::BuchungsJahr);
}

void SetzeSachBestandDirty(std::int64_t konto, std::int64_t jahr) {
    SetzeBestandDirty(kSach, konto, jahr);
}

void SetzePersBestandDirty(std::int64_t konto) {
    SetzeBestandDirty(kPers, konto, GlobaleDaten::BuchungsJahr);
}

void SetzePersBestandDirty(std::int64_t konto, std::int64_t jahr) {
    SetzeBestandDirty(kPers, konto, jahr);
}

void ResetBestandAktuellSach(std::int64_t konto) {
    auto rs = DBInterface::DBSelKontenKonto(konto);
    if (rs && !rs->AtEnd())
        SetzeFlag(kSach, rs->StringValue("ID"), false);
}

void ResetBestandAktuellPers(std::int64_t konto) {
    auto rs = DBInterface::DBSelPersKtoKonto(konto);
    if (rs && !rs->AtEnd())
        SetzeFlag(kPers, rs->StringValue("ID"), false);
}

std::int64_t GetSachAnfangsbestand(std::int64_t konto, std::int64_t jahr) {
    return GetAnfangsbestand(kSach, konto, jahr);
}

std::int64_t GetPersAnfangsbestand(std::int64_t konto, std::int64_t jahr) {
    return GetAnfangsbestand(kPers, konto, jahr);
}

std::vector<std::int64_t> SachAnfangsbestaende(const std::vector<std::int64_t>& konten, std::int64_t jahr) {
    std::vector<std::int64_t> out;
    if (konten.empty())
        return out;
    const std::set<std::int64_t> gefragt(konten.begin(), konten.end());

    // The accounts' flags in one read; the few accounts posted to since their check are checked now.
    if (auto rs = DBInterface::DBSelKonten()) {
        std::map<std::int64_t, KontoDaten> pruefen;
        for (; !rs->AtEnd(); rs->MoveNext()) {
            const std::int64_t konto = rs->Int64Value("Konto");
            if (gefragt.count(konto) && !pruefen.count(konto))
                pruefen.emplace(konto, Lies(kSach, *rs));
        }
        bool bereich = false, bereichGelesen = false;
        TransactionScope scope;
        for (const auto& [konto, k] : pruefen) {
            if (k.aktuell)
                continue;
            if (!bereichGelesen) {
                bereich = GetAnfangEnde(kSach);
                bereichGelesen = true;
            }
            if (bereich)
                PruefeKonto(kSach, konto, k.kontenArt, k.startWert, k.id);
        }
        scope.Commit();
    }

    std::map<std::int64_t, std::int64_t> vorjahr;
    auto rs = DBInterface::detail::SelectUnscoped(
        "SELECT Konto, Bestand FROM BestandSach WHERE Mandant = ? AND Jahr = ? ORDER BY Konto, ID",
        {Value(GlobaleDaten::Mandant), Int(jahr - 1)});
    for (; rs && !rs->AtEnd(); rs->MoveNext()) {
        const std::int64_t konto = rs->Int64Value("Konto");
        if (gefragt.count(konto))
            vorjahr.emplace(konto, rs->Int64Value("Bestand"));
    }
    // An account without a row takes the single lookup, which runs the pass for a missing year once.
    for (const std::int64_t konto : konten) {
        const auto it = vorjahr.find(konto);
        out.push_back(it != vorjahr.end() ? it->second : GetSachAnfangsbestand(konto, jahr));
    }
    return out;
}

void TestBestandVorhandenSach(std::int64_t jahr) {
    TestBestandVorhanden(kSach, jahr);
}

void TestBestandVorhandenPers(std::int64_t jahr) {
    TestBestandVorhanden(kPers, jahr);
}

} // namespace Bestaende
