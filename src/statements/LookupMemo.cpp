#include "statements/LookupMemo.h"

#include <algorithm>

#include "core/DBInterface.h"
#include "core/GlobaleDaten.h"

namespace {

using RecordSetPtr = std::unique_ptr<platform::db::RecordSet>;
using AllocationRules::TagOf;

// Identifiers are texts of digits: ordered as numbers, so the order holds when they gain a digit.
bool IdVor(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// A failed query is reported, never read as an empty answer.
RecordSetPtr Geprueft(RecordSetPtr rs) {
    if (!rs) {
        const std::string meldung = GlobaleDaten::Datenbank ? GlobaleDaten::Datenbank->ErrorMessage() : std::string();
        throw LookupError(meldung.empty() ? "query failed" : meldung);
    }
    return rs;
}

std::int64_t OderKein(const platform::db::RecordSet& rs, const char* spalte, std::int64_t kein) {
    return rs.IsNull(spalte) ? kein : rs.Int64Value(spalte);
}

} // namespace

LookupMemo::LookupMemo(bool merken) : merken_(merken) {}

template <class T, class Map, class Key> const T& LookupMemo::Keep(Map& map, const Key& key, T value) {
    if (merken_)
        return map[key] = std::move(value);
    if constexpr (std::is_same_v<T, std::vector<Definition>>)
        return keptDefinitionen_.emplace_back(std::move(value));
    else if constexpr (std::is_same_v<T, std::vector<double>>)
        return keptDoubles_.emplace_back(std::move(value));
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        return keptTexte_.emplace_back(std::move(value));
    else if constexpr (std::is_same_v<T, std::vector<Datiert>>)
        return keptDatiert_.emplace_back(std::move(value));
    else if constexpr (std::is_same_v<T, std::vector<Ablesung>>)
        return keptAblesungen_.emplace_back(std::move(value));
    else if constexpr (std::is_same_v<T, std::vector<AllocationRules::Funktion>>)
        return keptFunktionen_.emplace_back(std::move(value));
    else if constexpr (std::is_same_v<T, std::vector<std::int64_t>>)
        return keptZahlen_.emplace_back(std::move(value));
    else if constexpr (std::is_same_v<T, std::vector<Einheit>>)
        return keptEinheiten_.emplace_back(std::move(value));
    else
        return keptBelegungen_.emplace_back(std::move(value));
}

const std::vector<LookupMemo::Definition>& LookupMemo::Definitionen(Art art, const std::string& name) {
    const auto key = std::make_pair(art, name);
    if (merken_) {
        if (auto it = definitionen_.find(key); it != definitionen_.end())
            return it->second;
    }
    ++abfragen_;
    RecordSetPtr rs;
    switch (art) {
    case Art::Texte:
        rs = DBInterface::DBSelTexteName(name);
        break;
    case Art::Konstanten:
        rs = DBInterface::DBSelKonstantenName(name);
        break;
    case Art::Kosten:
        rs = DBInterface::DBSelKostenName(name);
        break;
    case Art::Zahlungen:
        rs = DBInterface::DBSelZahlungenName(name);
        break;
    case Art::Zaehler:
        rs = DBInterface::DBSelZaehlerName(name);
        break;
    }
    rs = Geprueft(std::move(rs));
    std::vector<Definition> rows;
    for (; !rs->AtEnd(); rs->MoveNext())
        rows.push_back({rs->StringValue("ID"), rs->Int64Value("Ebene")});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return IdVor(a.ID, b.ID); });
    return Keep(definitionen_, key, std::move(rows));
}

// --- Properties, units, accounts and occupancy ----------------------------------------------------------

void LookupMemo::LadeObjekte() {
    if (objekteGeladen_)
        return;
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelObjekte());
    std::vector<std::pair<std::string, std::int64_t>> rows;
    std::unordered_map<std::int64_t, int> anzahl;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        if (rs->IsNull("Nummer"))
            continue;
        rows.emplace_back(rs->StringValue("ID"), rs->Int64Value("Nummer"));
        ++anzahl[rows.back().second];
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : IdVor(a.first, b.first);
    });
    objekte_.emplace();
    for (const auto& [id, nummer] : rows) {
        objekte_->push_back(nummer);
        objektIDs_[nummer] = anzahl[nummer] == 1 ? id : std::string();
    }
    objekteGeladen_ = true;
}

void LookupMemo::LadeEinheiten() {
    if (einheitenGeladen_)
        return;
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelEinheiten());
    struct Zeile {
        std::string id;
        std::int64_t nummer;
        std::optional<std::int64_t> objekt;
    };
    std::vector<Zeile> rows;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        if (rs->IsNull("Nummer"))
            continue;
        rows.push_back({rs->StringValue("ID"), rs->Int64Value("Nummer"),
                        rs->IsNull("ObjektNummer") ? std::nullopt : std::optional(rs->Int64Value("ObjektNummer"))});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Zeile& a, const Zeile& b) {
        return a.nummer != b.nummer ? a.nummer < b.nummer : IdVor(a.id, b.id);
    });
    for (const auto& z : rows) {
        EinheitNr& e = einheiten_[z.nummer];
        if (++e.Anzahl == 1) {
            e.ID = z.id;
            e.ObjektNummer = z.objekt.value_or(AllocationRules::kKeinObjekt);
        } else {
            e.ID.clear();
        }
        if (z.objekt)
            einheitenVonObjekt_[*z.objekt].push_back({z.id, z.nummer});
    }
    einheitenGeladen_ = true;
}

void LookupMemo::LadeKonten() {
    if (kontenGeladen_)
        return;
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelPersKto());
    std::unordered_map<std::string, int> ids;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const std::string id = rs->StringValue("ID");
        ++ids[id];
        kontoNummern_[id] = rs->IsNull("Konto") ? AllocationRules::kKeinPersKonto : rs->Int64Value("Konto");
        if (rs->IsNull("Konto"))
            continue;
        Konto& k = konten_[rs->Int64Value("Konto")];
        if (++k.Anzahl == 1) {
            k.ID = id;
            k.AbrechnungArt = rs->Int64Value("AbrechnungArt");
        } else {
            k.ID.clear();
        }
    }
    for (const auto& [id, n] : ids)
        if (n != 1)
            kontoNummern_[id] = AllocationRules::kKeinPersKonto;
    kontenGeladen_ = true;
}

void LookupMemo::LadeNutzer() {
    if (nutzerGeladen_)
        return;
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelNutzer());
    for (; !rs->AtEnd(); rs->MoveNext())
        belegungen_[rs->StringValue("EinheitID")].push_back({rs->StringValue("ID"), rs->StringValue("KontoID"),
                                                             TagOf(rs->DateValue("DatumVon")),
                                                             TagOf(rs->DateValue("DatumBis"))});
    for (auto& [einheit, rows] : belegungen_)
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return IdVor(a.ID, b.ID); });
    nutzerGeladen_ = true;
}

std::string LookupMemo::ObjektID(std::int64_t nummer) {
    if (merken_) {
        LadeObjekte();
        auto it = objektIDs_.find(nummer);
        return it == objektIDs_.end() ? std::string() : it->second;
    }
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelObjekteNummer(nummer));
    return rs->RecordCount() == 1 ? rs->StringValue("ID") : std::string();
}

LookupMemo::EinheitNr LookupMemo::EinheitMitNummer(std::int64_t einheit) {
    if (merken_) {
        LadeEinheiten();
        auto it = einheiten_.find(einheit);
        return it == einheiten_.end() ? EinheitNr() : it->second;
    }
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelEinheitenNummer(einheit));
    std::vector<std::pair<std::string, std::int64_t>> rows;
    for (; !rs->AtEnd(); rs->MoveNext())
        rows.emplace_back(rs->StringValue("ID"), OderKein(*rs, "ObjektNummer", AllocationRules::kKeinObjekt));
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return IdVor(a.first, b.first); });
    EinheitNr e;
    e.Anzahl = static_cast<std::int64_t>(rows.size());
    if (rows.size() == 1)
        e.ID = rows.front().first;
    if (!rows.empty())
        e.ObjektNummer = rows.front().second;
    return e;
}

std::string LookupMemo::EinheitID(std::int64_t nummer) {
    return EinheitMitNummer(nummer).ID;
}

std::int64_t LookupMemo::Einheit2Objekt(std::int64_t einheit) {
    return EinheitMitNummer(einheit).ObjektNummer;
}

LookupMemo::Konto LookupMemo::KontoMitNummer(std::int64_t konto) {
    if (merken_) {
        LadeKonten();
        auto it = konten_.find(konto);
        return it == konten_.end() ? Konto() : it->second;
    }
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelPersKtoKonto(konto));
    Konto k;
    k.Anzahl = rs->RecordCount();
    if (k.Anzahl == 1) {
        k.ID = rs->StringValue("ID");
        k.AbrechnungArt = rs->Int64Value("AbrechnungArt");
    }
    return k;
}

std::string LookupMemo::PersKtoID(std::int64_t konto) {
    return KontoMitNummer(konto).ID;
}

bool LookupMemo::IsBrutto(std::int64_t konto) {
    const Konto k = KontoMitNummer(konto);
    return k.Anzahl == 1 && k.AbrechnungArt == 2;
}

std::int64_t LookupMemo::PersKtoKonto(const std::string& id) {
    if (merken_) {
        LadeKonten();
        auto it = kontoNummern_.find(id);
        return it == kontoNummern_.end() ? AllocationRules::kKeinPersKonto : it->second;
    }
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelPersKtoID(id));
    return rs->RecordCount() == 1 ? rs->Int64Value("Konto") : AllocationRules::kKeinPersKonto;
}

std::optional<std::int64_t> LookupMemo::Steuersatz(const std::string& schluessel) {
    if (merken_) {
        if (auto it = steuersaetze_.find(schluessel); it != steuersaetze_.end())
            return it->second;
    }
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelSteuerSchluessel(schluessel));
    std::optional<std::int64_t> satz;
    if (rs->RecordCount() == 1)
        satz = rs->Int64Value("Steuersatz");
    if (merken_)
        steuersaetze_[schluessel] = satz;
    return satz;
}

// --- Values ----------------------------------------------------------------------------------------------

namespace {

std::optional<LookupMemo::Datiert> DatiertAus(const platform::db::RecordSet& rs, bool mitAnzahl) {
    LookupMemo::Datiert w;
    w.ID = rs.StringValue("ID");
    w.Von = TagOf(rs.DateValue("DatumVon"));
    w.Bis = TagOf(rs.DateValue("DatumBis"));
    w.Netto = rs.Int64Value("Netto");
    w.Brutto = rs.Int64Value("Brutto");
    w.Anzahl = mitAnzahl ? rs.DoubleValue("Anzahl") : 0.0;
    return w;
}

std::vector<LookupMemo::Datiert> DatierteWerte(platform::db::RecordSet& rs, bool mitAnzahl) {
    std::vector<LookupMemo::Datiert> werte;
    for (; !rs.AtEnd(); rs.MoveNext())
        werte.push_back(*DatiertAus(rs, mitAnzahl));
    return werte;
}

void OrdneDatiert(std::vector<LookupMemo::Datiert>& werte) {
    std::stable_sort(werte.begin(), werte.end(), [](const auto& a, const auto& b) {
        if (a.Bis.Nummer != b.Bis.Nummer)
            return a.Bis.Nummer < b.Bis.Nummer;
        return IdVor(a.ID, b.ID);
    });
}

// Readings with a date only; a reading without date has no place among the others.
std::optional<LookupMemo::Ablesung> AblesungAus(const platform::db::RecordSet& rs) {
    const auto datum = TagOf(rs.DateValue("Datum"));
    if (datum.KeinDatum)
        return std::nullopt;
    LookupMemo::Ablesung a;
    a.ID = rs.StringValue("ID");
    a.Datum = datum.Nummer;
    a.Stand = rs.DoubleValue("Stand");
    a.Initial = rs.BooleanValue("InitialWert");
    a.Netto = rs.Int64Value("Netto");
    a.Brutto = rs.Int64Value("Brutto");
    return a;
}

void OrdneAblesungen(std::vector<LookupMemo::Ablesung>& werte) {
    std::stable_sort(werte.begin(), werte.end(), [](const auto& a, const auto& b) {
        if (a.Datum != b.Datum)
            return a.Datum < b.Datum;
        if (a.Initial != b.Initial)
            return !a.Initial;
        return IdVor(a.ID, b.ID);
    });
}

// A dated value table read by owner: every row of the owner, grouped by its definition and ordered.
template <class T, class Lies, class Ordne>
void LadeNachBesitzer(platform::db::RecordSet& rs, const char* definitionSpalte, const std::string& objektID,
                      std::map<std::pair<std::string, std::string>, std::vector<T>>& ziel, Lies&& lies, Ordne&& ordne) {
    std::map<std::string, std::vector<T>> nachDefinition;
    for (; !rs.AtEnd(); rs.MoveNext()) {
        if (auto wert = lies(rs))
            nachDefinition[rs.StringValue(definitionSpalte)].push_back(std::move(*wert));
    }
    for (auto& [definition, werte] : nachDefinition) {
        ordne(werte);
        ziel[{definition, objektID}] = std::move(werte);
    }
}

template <class T> const T& Leer() {
    static const T leer;
    return leer;
}

} // namespace

const std::vector<double>& LookupMemo::KonstantenWerte(const std::string& konstantenID, const std::string& objektID) {
    const auto key = std::make_pair(konstantenID, objektID);
    if (merken_) {
        if (konstantenGeladen_.insert(konstantenID).second) {
            ++abfragen_;
            auto rs = Geprueft(DBInterface::DBSelKonstantenWerteKonstantenID(konstantenID));
            for (; !rs->AtEnd(); rs->MoveNext())
                konstantenWerte_[{konstantenID, rs->StringValue("ObjektID")}].push_back(rs->DoubleValue("Wert"));
        }
        auto it = konstantenWerte_.find(key);
        return it == konstantenWerte_.end() ? Leer<std::vector<double>>() : it->second;
    }
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelKonstantenWerteIDID(konstantenID, objektID));
    std::vector<double> werte;
    for (; !rs->AtEnd(); rs->MoveNext())
        werte.push_back(rs->DoubleValue("Wert"));
    return Keep(konstantenWerte_, key, std::move(werte));
}

const std::vector<std::string>& LookupMemo::TextInhalte(const std::string& textID, const std::string& objektID) {
    const auto key = std::make_pair(textID, objektID);
    if (merken_) {
        if (texteGeladen_.insert(textID).second) {
            ++abfragen_;
            auto rs = Geprueft(DBInterface::DBSelTextInhalteTextID(textID));
            for (; !rs->AtEnd(); rs->MoveNext())
                textInhalte_[{textID, rs->StringValue("ObjektID")}].push_back(rs->StringValue("Wert"));
        }
        auto it = textInhalte_.find(key);
        return it == textInhalte_.end() ? Leer<std::vector<std::string>>() : it->second;
    }
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelTextInhalteTextObjektID(textID, objektID));
    std::vector<std::string> werte;
    for (; !rs->AtEnd(); rs->MoveNext())
        werte.push_back(rs->StringValue("Wert"));
    return Keep(textInhalte_, key, std::move(werte));
}

const std::vector<LookupMemo::Datiert>& LookupMemo::KostenWerte(const std::string& kostenID,
                                                                const std::string& objektID) {
    const auto key = std::make_pair(kostenID, objektID);
    if (merken_) {
        if (kostenGeladen_.insert(objektID).second) {
            ++abfragen_;
            auto rs = Geprueft(DBInterface::DBSelKostenWerteObjektID(objektID));
            LadeNachBesitzer<Datiert>(
                *rs, "KostenID", objektID, kostenWerte_, [](const auto& r) { return DatiertAus(r, true); },
                OrdneDatiert);
        }
        auto it = kostenWerte_.find(key);
        return it == kostenWerte_.end() ? Leer<std::vector<Datiert>>() : it->second;
    }
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelKostenWerteIDID(kostenID, objektID));
    auto werte = DatierteWerte(*rs, true);
    OrdneDatiert(werte);
    return Keep(kostenWerte_, key, std::move(werte));
}

const std::vector<LookupMemo::Datiert>& LookupMemo::ZahlungBetraege(const std::string& zahlungID,
                                                                    const std::string& objektID) {
    const auto key = std::make_pair(zahlungID, objektID);
    if (merken_) {
        if (zahlungenGeladen_.insert(objektID).second) {
            ++abfragen_;
            auto rs = Geprueft(DBInterface::DBSelZahlungBetraegeObjektID(objektID));
            LadeNachBesitzer<Datiert>(
                *rs, "ZahlungID", objektID, zahlungBetraege_, [](const auto& r) { return DatiertAus(r, false); },
                OrdneDatiert);
        }
        auto it = zahlungBetraege_.find(key);
        return it == zahlungBetraege_.end() ? Leer<std::vector<Datiert>>() : it->second;
    }
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelZahlungBetraegeIDID(zahlungID, objektID));
    auto werte = DatierteWerte(*rs, false);
    OrdneDatiert(werte);
    return Keep(zahlungBetraege_, key, std::move(werte));
}

const std::vector<LookupMemo::Ablesung>& LookupMemo::ZaehlerStaende(const std::string& zaehlerID,
                                                                    const std::string& objektID) {
    const auto key = std::make_pair(zaehlerID, objektID);
    if (merken_) {
        if (zaehlerGeladen_.insert(objektID).second) {
            ++abfragen_;
            auto rs = Geprueft(DBInterface::DBSelZaehlerStaendeObjektID(objektID));
            LadeNachBesitzer<Ablesung>(*rs, "ZaehlerID", objektID, zaehlerStaende_, AblesungAus, OrdneAblesungen);
        }
        auto it = zaehlerStaende_.find(key);
        return it == zaehlerStaende_.end() ? Leer<std::vector<Ablesung>>() : it->second;
    }
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelZaehlerStaendeIDID(zaehlerID, objektID));
    std::vector<Ablesung> werte;
    for (; !rs->AtEnd(); rs->MoveNext())
        if (auto a = AblesungAus(*rs))
            werte.push_back(std::move(*a));
    OrdneAblesungen(werte);
    return Keep(zaehlerStaende_, key, std::move(werte));
}

const std::vector<AllocationRules::Funktion>& LookupMemo::Funktionen() {
    if (merken_ && funktionen_)
        return *funktionen_;
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelFunktionen());
    std::vector<std::pair<std::string, AllocationRules::Funktion>> rows;
    for (; !rs->AtEnd(); rs->MoveNext())
        rows.push_back({rs->StringValue("ID"), {rs->StringValue("Name"), rs->StringValue("Formel")}});
    // By name, character codes compared, so both kinds of database take the functions in one order (a
    // server's collation may sort otherwise); two functions of one name follow their identifiers.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a.second.Name != b.second.Name)
            return a.second.Name < b.second.Name;
        return IdVor(a.first, b.first);
    });
    std::vector<AllocationRules::Funktion> funktionen;
    for (auto& row : rows)
        funktionen.push_back(std::move(row.second));
    if (merken_)
        return *(funktionen_ = std::move(funktionen));
    return keptFunktionen_.emplace_back(std::move(funktionen));
}

const std::vector<std::int64_t>& LookupMemo::Objekte() {
    if (merken_) {
        LadeObjekte();
        return *objekte_;
    }
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelObjekte());
    std::vector<std::pair<std::string, std::int64_t>> rows;
    for (; !rs->AtEnd(); rs->MoveNext())
        if (!rs->IsNull("Nummer"))
            rows.emplace_back(rs->StringValue("ID"), rs->Int64Value("Nummer"));
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : IdVor(a.first, b.first);
    });
    std::vector<std::int64_t> nummern;
    for (const auto& row : rows)
        nummern.push_back(row.second);
    return keptZahlen_.emplace_back(std::move(nummern));
}

const std::vector<LookupMemo::Einheit>& LookupMemo::EinheitenVonObjekt(std::int64_t objekt) {
    if (merken_) {
        LadeEinheiten();
        auto it = einheitenVonObjekt_.find(objekt);
        return it == einheitenVonObjekt_.end() ? Leer<std::vector<Einheit>>() : it->second;
    }
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelEinheitenObjekt(objekt));
    std::vector<Einheit> einheiten;
    for (; !rs->AtEnd(); rs->MoveNext())
        if (!rs->IsNull("Nummer"))
            einheiten.push_back({rs->StringValue("ID"), rs->Int64Value("Nummer")});
    std::stable_sort(einheiten.begin(), einheiten.end(), [](const auto& a, const auto& b) {
        return a.Nummer != b.Nummer ? a.Nummer < b.Nummer : IdVor(a.ID, b.ID);
    });
    return keptEinheiten_.emplace_back(std::move(einheiten));
}

const std::vector<AllocationRules::Belegung>& LookupMemo::Belegungen(const std::string& einheitID) {
    if (merken_) {
        LadeNutzer();
        auto it = belegungen_.find(einheitID);
        return it == belegungen_.end() ? Leer<std::vector<AllocationRules::Belegung>>() : it->second;
    }
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelNutzerEinheitID(einheitID));
    std::vector<AllocationRules::Belegung> rows;
    for (; !rs->AtEnd(); rs->MoveNext())
        rows.push_back({rs->StringValue("ID"), rs->StringValue("KontoID"), TagOf(rs->DateValue("DatumVon")),
                        TagOf(rs->DateValue("DatumBis"))});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return IdVor(a.ID, b.ID); });
    return keptBelegungen_.emplace_back(std::move(rows));
}

const std::string* LookupMemo::Summe(const std::string& schluessel) const {
    if (!merken_)
        return nullptr;
    auto it = summen_.find(schluessel);
    return it == summen_.end() ? nullptr : &it->second;
}

void LookupMemo::MerkeSumme(const std::string& schluessel, std::string summe) {
    if (merken_)
        summen_[schluessel] = std::move(summe);
}

std::string LookupMemo::Besitzer(std::int64_t ebene, std::int64_t objekt, std::int64_t einheit, std::int64_t persKto) {
    switch (ebene) {
    case 1:
        return ObjektID(objekt);
    case 2:
        return EinheitID(einheit);
    case 3:
        return PersKtoID(persKto);
    default:
        return {};
    }
}

std::string LookupMemo::Konstante(const std::string& name, std::int64_t objekt, std::int64_t einheit,
                                  std::int64_t persKto, const std::string& fehler) {
    const auto& definitionen = Definitionen(Art::Konstanten, name);
    if (definitionen.empty())
        return fehler;
    const std::string besitzer = Besitzer(definitionen.front().Ebene, objekt, einheit, persKto);
    if (besitzer.empty())
        return fehler;
    const auto& werte = KonstantenWerte(definitionen.front().ID, besitzer);
    if (werte.size() != 1)
        return fehler;
    const auto text = AllocationRules::NumberText(werte.front());
    return text ? *text : fehler;
}

std::string LookupMemo::TextWert(const std::string& name, std::int64_t objekt, std::int64_t einheit,
                                 std::int64_t persKto, const std::string& fehler) {
    const auto& definitionen = Definitionen(Art::Texte, name);
    if (definitionen.size() != 1)
        return fehler;
    const std::string besitzer = Besitzer(definitionen.front().Ebene, objekt, einheit, persKto);
    if (besitzer.empty())
        return fehler;
    const auto& werte = TextInhalte(definitionen.front().ID, besitzer);
    return werte.size() == 1 ? werte.front() : fehler;
}

std::int64_t LookupMemo::Ebene(const std::string& variable) {
    const std::string name = AllocationRules::DropFirstAndLast(variable);
    for (const Art art : {Art::Konstanten, Art::Kosten, Art::Zahlungen}) {
        const auto& definitionen = Definitionen(art, name);
        if (!definitionen.empty())
            return definitionen.front().Ebene;
    }
    const auto& zaehler = Definitionen(Art::Zaehler, AllocationRules::MeterName(name));
    return zaehler.empty() ? 0 : zaehler.front().Ebene;
}

bool LookupMemo::IstKonstante(const std::string& argument) {
    if (argument.size() < 2 || argument.front() != '@' || argument.back() != '@')
        return false;
    const std::string name = argument.substr(1, argument.size() - 2);
    return name.find('@') == std::string::npos && Definitionen(Art::Texte, name).empty() &&
           !Definitionen(Art::Konstanten, name).empty();
}

std::string LookupMemo::KonstantenSummenSchluessel(const std::string& argument, std::int64_t ebene,
                                                   std::int64_t einheit, std::int64_t von, std::int64_t bis) {
    std::string schluessel = "constant\x1f" + argument + '\x1f' + std::to_string(ebene);
    if (ebene >= 2)
        schluessel += '\x1f' + std::to_string(Einheit2Objekt(einheit));
    if (ebene == 3)
        schluessel += '\x1f' + std::to_string(von) + '\x1f' + std::to_string(bis);
    return schluessel;
}
