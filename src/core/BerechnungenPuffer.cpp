// The caches of the period sums: the sum tables of the database and the in-memory dictionaries in front
// of the ledger tables, with the dropping of one account's values.
#include <charconv>
#include <memory>
#include <string>

#include "core/Berechnungen.h"
#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "platform/db/Database.h"

namespace Berechnungen {

using DBInterface::RecordSetPtr;

namespace {

void InsertSach(const char* table, std::int64_t konto, std::int64_t kostSt, std::int64_t von, std::int64_t bis,
                std::int64_t jahr, std::int64_t betrag) {
    platform::db::Record r;
    r.SetText("ID", Hilfsroutinen::GetUniqueID());
    r.SetText("Mandant", GlobaleDaten::Mandant);
    r.SetInteger("VonMonat", von);
    r.SetInteger("BisMonat", bis);
    r.SetInteger("Jahr", jahr);
    r.SetInteger("Konto", konto);
    r.SetInteger("KostSt", kostSt);
    r.SetInteger("Summe", betrag);
    DBInterface::detail::Db().InsertRecord(table, r);
    Debug::DBErrorDebug();
}

// Values taken into memory inside an action that was then rolled back may include rows the database no
// longer has; once the connection has rolled back since, everything in memory is dropped.
void FolgeRollback() {
    static const platform::db::Connection* verbindung = nullptr;
    static std::uint64_t generation = 0;
    const platform::db::Connection* db = GlobaleDaten::Datenbank;
    if (!db)
        return;
    if (db != verbindung || db->RollbackGeneration() != generation) {
        if (verbindung != nullptr)
            SpeicherPufferClear();
        verbindung = db;
        generation = db->RollbackGeneration();
    }
}

using Select = RecordSetPtr (*)(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t);

bool LadeSach(GlobaleDaten::SpeicherPuffer* puffer, Select select, std::int64_t konto, std::int64_t kostSt,
              std::int64_t von, std::int64_t bis, std::int64_t jahr, std::int64_t& betrag) {
    const bool imSpeicher = SpeicherPufferFaehig(kostSt, von, bis);
    if (imSpeicher && SpeicherPufferGet(puffer, konto, kostSt, von, bis, jahr, betrag))
        return true;
    auto rs = select(konto, kostSt, von, bis, jahr);
    if (!rs || rs->AtEnd())
        return false;
    betrag = rs->Int64Value("Summe");
    rs->Close();
    if (imSpeicher)
        SpeicherPufferPut(puffer, konto, kostSt, von, bis, jahr, betrag);
    return true;
}

std::string ZeroPadded(std::int64_t n, std::size_t width) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
    std::string digits(buffer, end);
    const bool negative = !digits.empty() && digits.front() == '-';
    std::string body = negative ? digits.substr(1) : digits;
    const std::size_t need = width - (negative ? 1 : 0);
    if (body.size() < need)
        body.insert(0, need - body.size(), '0');
    return negative ? "-" + body : body;
}

} // namespace

// ---- Persistent layer

void PufferSachSollSpeichere(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                             std::int64_t jahr, std::int64_t betrag) {
    InsertSach("SummeSachSoll", konto, kostSt, vonMonat, bisMonat, jahr, betrag);
}

void PufferSachHabenSpeichere(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                              std::int64_t jahr, std::int64_t betrag) {
    InsertSach("SummeSachHaben", konto, kostSt, vonMonat, bisMonat, jahr, betrag);
}

void PufferSachSpeichere(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                         std::int64_t jahr, std::int64_t betrag) {
    InsertSach("SummeSachWert", konto, kostSt, vonMonat, bisMonat, jahr, betrag);
}

void PufferPersSpeichere(std::int64_t konto, std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr,
                         std::int64_t sollSumme, std::int64_t habenSumme) {
    platform::db::Record r;
    r.SetText("ID", Hilfsroutinen::GetUniqueID());
    r.SetText("Mandant", GlobaleDaten::Mandant);
    r.SetInteger("VonMonat", vonMonat);
    r.SetInteger("BisMonat", bisMonat);
    r.SetInteger("Jahr", jahr);
    r.SetInteger("Konto", konto);
    r.SetInteger("SollSumme", sollSumme);
    r.SetInteger("HabenSumme", habenSumme);
    DBInterface::detail::Db().InsertRecord("SummePers", r);
    Debug::DBErrorDebug();
}

bool PufferSachSollLade(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                        std::int64_t jahr, std::int64_t& betrag) {
    return LadeSach(GlobaleDaten::SpeicherPufferSoll.get(), &DBInterface::DBSelSummeSollZeitraum, konto, kostSt,
                    vonMonat, bisMonat, jahr, betrag);
}

bool PufferSachHabenLade(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                         std::int64_t jahr, std::int64_t& betrag) {
    return LadeSach(GlobaleDaten::SpeicherPufferHaben.get(), &DBInterface::DBSelSummeHabenZeitraum, konto, kostSt,
                    vonMonat, bisMonat, jahr, betrag);
}

bool PufferSachLade(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                    std::int64_t jahr, std::int64_t& betrag) {
    return LadeSach(GlobaleDaten::SpeicherPufferSach.get(), &DBInterface::DBSelSummeSachZeitraum, konto, kostSt,
                    vonMonat, bisMonat, jahr, betrag);
}

bool PufferPersLade(std::int64_t konto, std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr,
                    std::int64_t& sollSumme, std::int64_t& habenSumme) {
    auto rs = DBInterface::DBSelSummePersZeitraum(konto, vonMonat, bisMonat, jahr);
    if (!rs || rs->AtEnd())
        return false;
    sollSumme = rs->Int64Value("SollSumme");
    habenSumme = rs->Int64Value("HabenSumme");
    rs->Close();
    return true;
}

// ---- In-memory layer

void SpeicherPufferCreate() {
    GlobaleDaten::SpeicherPufferSach = std::make_shared<GlobaleDaten::SpeicherPuffer>();
    GlobaleDaten::SpeicherPufferHaben = std::make_shared<GlobaleDaten::SpeicherPuffer>();
    GlobaleDaten::SpeicherPufferSoll = std::make_shared<GlobaleDaten::SpeicherPuffer>();
}

void SpeicherPufferClear() {
    for (auto* puffer :
         {&GlobaleDaten::SpeicherPufferSach, &GlobaleDaten::SpeicherPufferHaben, &GlobaleDaten::SpeicherPufferSoll,
          &GlobaleDaten::SpeicherPufferPersSoll, &GlobaleDaten::SpeicherPufferPersHaben})
        if (*puffer)
            (*puffer)->clear();
}

std::string SpeicherPufferSchluessel(std::int64_t konto, std::int64_t nummer) {
    return ZeroPadded(konto, 6) + ZeroPadded(nummer, 5) + GlobaleDaten::Mandant;
}

bool SpeicherPufferFaehig(std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat) {
    return kostSt >= 0 && kostSt <= 9999 && vonMonat >= 1 && vonMonat <= 12 && bisMonat >= 1 && bisMonat <= 12;
}

// The walks along a chain run to their end without letting other events in between, so no other
// handler sees a chain with a gap or half an entry.
bool SpeicherPufferGet(const GlobaleDaten::SpeicherPuffer* puffer, std::int64_t konto, std::int64_t kostSt,
                       std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr, std::int64_t& betrag) {
    if (!puffer)
        return false;
    FolgeRollback();
    for (std::int64_t i = 0;; ++i) {
        const auto it = puffer->find(SpeicherPufferSchluessel(konto, i));
        if (it == puffer->end())
            return false;
        const auto& e = it->second;
        if (e.KostSt == kostSt && e.VonMonat == vonMonat && e.BisMonat == bisMonat && e.Jahr == jahr) {
            betrag = e.Betrag;
            return true;
        }
    }
}

void SpeicherPufferPut(GlobaleDaten::SpeicherPuffer* puffer, std::int64_t konto, std::int64_t kostSt,
                       std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr, std::int64_t betrag) {
    if (!puffer)
        return;
    FolgeRollback();
    std::int64_t i = 0;
    while (puffer->count(SpeicherPufferSchluessel(konto, i)))
        ++i;
    (*puffer)[SpeicherPufferSchluessel(konto, i)] =
        GlobaleDaten::SpeicherPufferWert{kostSt, vonMonat, bisMonat, jahr, betrag};
}

void SpeicherPufferDelete(GlobaleDaten::SpeicherPuffer* puffer, std::int64_t konto) {
    if (!puffer)
        return;
    for (std::int64_t i = 0; puffer->erase(SpeicherPufferSchluessel(konto, i)) > 0; ++i) {
    }
}

// ---- Invalidation

void SetzeSachPufferDirty(std::int64_t konto) {
    SetzeSachSummeDirty(konto);
    SpeicherPufferDelete(GlobaleDaten::SpeicherPufferSach.get(), konto);
    SpeicherPufferDelete(GlobaleDaten::SpeicherPufferSoll.get(), konto);
    SpeicherPufferDelete(GlobaleDaten::SpeicherPufferHaben.get(), konto);
}

void SetzeSachSummeDirty(std::int64_t konto) {
    DBInterface::DBDelSummeSachHabenKonto(konto);
    DBInterface::DBDelSummeSachSollKonto(konto);
    DBInterface::DBDelSummeSachKonto(konto);
}

void SetzePersPufferDirty(std::int64_t konto) {
    SetzePersSummeDirty(konto);
}

void SetzePersSummeDirty(std::int64_t konto) {
    DBInterface::DBDelSummePersKonto(konto);
}

} // namespace Berechnungen
