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

std::string LookupMemo::ObjektID(std::int64_t nummer) {
    if (merken_) {
        if (auto it = objektIDs_.find(nummer); it != objektIDs_.end())
            return it->second;
    }
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelObjekteNummer(nummer));
    std::string id = rs->RecordCount() == 1 ? rs->StringValue("ID") : std::string();
    if (merken_)
        objektIDs_[nummer] = id;
    return id;
}

const LookupMemo::EinheitNr& LookupMemo::EinheitMitNummer(std::int64_t einheit) {
    if (auto it = einheiten_.find(einheit); merken_ && it != einheiten_.end())
        return it->second;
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
    return einheiten_[einheit] = e;
}

std::string LookupMemo::EinheitID(std::int64_t nummer) {
    return EinheitMitNummer(nummer).ID;
}

std::int64_t LookupMemo::Einheit2Objekt(std::int64_t einheit) {
    return EinheitMitNummer(einheit).ObjektNummer;
}

const LookupMemo::Konto& LookupMemo::KontoMitNummer(std::int64_t konto) {
    if (auto it = konten_.find(konto); merken_ && it != konten_.end())
        return it->second;
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelPersKtoKonto(konto));
    Konto k;
    k.Anzahl = rs->RecordCount();
    if (k.Anzahl == 1) {
        k.ID = rs->StringValue("ID");
        k.AbrechnungArt = rs->Int64Value("AbrechnungArt");
    }
    return konten_[konto] = k;
}

std::string LookupMemo::PersKtoID(std::int64_t konto) {
    return KontoMitNummer(konto).ID;
}

bool LookupMemo::IsBrutto(std::int64_t konto) {
    const Konto& k = KontoMitNummer(konto);
    return k.Anzahl == 1 && k.AbrechnungArt == 2;
}

std::int64_t LookupMemo::PersKtoKonto(const std::string& id) {
    if (merken_) {
        if (auto it = kontoNummern_.find(id); it != kontoNummern_.end())
            return it->second;
    }
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelPersKtoID(id));
    const std::int64_t konto = rs->RecordCount() == 1 ? rs->Int64Value("Konto") : AllocationRules::kKeinPersKonto;
    if (merken_)
        kontoNummern_[id] = konto;
    return konto;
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

const std::vector<double>& LookupMemo::KonstantenWerte(const std::string& konstantenID, const std::string& objektID) {
    const auto key = std::make_pair(konstantenID, objektID);
    if (auto it = konstantenWerte_.find(key); merken_ && it != konstantenWerte_.end())
        return it->second;
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelKonstantenWerteIDID(konstantenID, objektID));
    std::vector<double> werte;
    for (; !rs->AtEnd(); rs->MoveNext())
        werte.push_back(rs->DoubleValue("Wert"));
    return Keep(konstantenWerte_, key, std::move(werte));
}

const std::vector<std::string>& LookupMemo::TextInhalte(const std::string& textID, const std::string& objektID) {
    const auto key = std::make_pair(textID, objektID);
    if (auto it = textInhalte_.find(key); merken_ && it != textInhalte_.end())
        return it->second;
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelTextInhalteTextObjektID(textID, objektID));
    std::vector<std::string> werte;
    for (; !rs->AtEnd(); rs->MoveNext())
        werte.push_back(rs->StringValue("Wert"));
    return Keep(textInhalte_, key, std::move(werte));
}

namespace {

std::vector<LookupMemo::Datiert> DatierteWerte(RecordSetPtr rs, bool mitAnzahl) {
    std::vector<LookupMemo::Datiert> werte;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        LookupMemo::Datiert w;
        w.ID = rs->StringValue("ID");
        w.Von = TagOf(rs->DateValue("DatumVon"));
        w.Bis = TagOf(rs->DateValue("DatumBis"));
        w.Netto = rs->Int64Value("Netto");
        w.Brutto = rs->Int64Value("Brutto");
        w.Anzahl = mitAnzahl ? rs->DoubleValue("Anzahl") : 0.0;
        werte.push_back(std::move(w));
    }
    std::stable_sort(werte.begin(), werte.end(), [](const auto& a, const auto& b) {
        if (a.Bis.Nummer != b.Bis.Nummer)
            return a.Bis.Nummer < b.Bis.Nummer;
        return IdVor(a.ID, b.ID);
    });
    return werte;
}

} // namespace

const std::vector<LookupMemo::Datiert>& LookupMemo::KostenWerte(const std::string& kostenID,
                                                                const std::string& objektID) {
    const auto key = std::make_pair(kostenID, objektID);
    if (auto it = kostenWerte_.find(key); merken_ && it != kostenWerte_.end())
        return it->second;
    ++abfragen_;
    return Keep(kostenWerte_, key,
                DatierteWerte(Geprueft(DBInterface::DBSelKostenWerteIDID(kostenID, objektID)), true));
}

const std::vector<LookupMemo::Datiert>& LookupMemo::ZahlungBetraege(const std::string& zahlungID,
                                                                    const std::string& objektID) {
    const auto key = std::make_pair(zahlungID, objektID);
    if (auto it = zahlungBetraege_.find(key); merken_ && it != zahlungBetraege_.end())
        return it->second;
    ++abfragen_;
    return Keep(zahlungBetraege_, key,
                DatierteWerte(Geprueft(DBInterface::DBSelZahlungBetraegeIDID(zahlungID, objektID)), false));
}

const std::vector<LookupMemo::Ablesung>& LookupMemo::ZaehlerStaende(const std::string& zaehlerID,
                                                                    const std::string& objektID) {
    const auto key = std::make_pair(zaehlerID, objektID);
    if (auto it = zaehlerStaende_.find(key); merken_ && it != zaehlerStaende_.end())
        return it->second;
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelZaehlerStaendeIDID(zaehlerID, objektID));
    std::vector<Ablesung> werte;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const auto datum = TagOf(rs->DateValue("Datum"));
        // A reading without date has no place among the others.
        if (datum.KeinDatum)
            continue;
        Ablesung a;
        a.ID = rs->StringValue("ID");
        a.Datum = datum.Nummer;
        a.Stand = rs->DoubleValue("Stand");
        a.Initial = rs->BooleanValue("InitialWert");
        a.Netto = rs->Int64Value("Netto");
        a.Brutto = rs->Int64Value("Brutto");
        werte.push_back(std::move(a));
    }
    std::stable_sort(werte.begin(), werte.end(), [](const auto& a, const auto& b) {
        if (a.Datum != b.Datum)
            return a.Datum < b.Datum;
        if (a.Initial != b.Initial)
            return !a.Initial;
        return IdVor(a.ID, b.ID);
    });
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
    if (merken_ && objekte_)
        return *objekte_;
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelObjekte());
    std::vector<std::pair<std::string, std::int64_t>> rows;
    for (; !rs->AtEnd(); rs->MoveNext())
        rows.emplace_back(rs->StringValue("ID"), rs->Int64Value("Nummer"));
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : IdVor(a.first, b.first);
    });
    std::vector<std::int64_t> nummern;
    for (const auto& row : rows)
        nummern.push_back(row.second);
    if (merken_)
        return *(objekte_ = std::move(nummern));
    return keptZahlen_.emplace_back(std::move(nummern));
}

const std::vector<LookupMemo::Einheit>& LookupMemo::EinheitenVonObjekt(std::int64_t objekt) {
    if (auto it = einheitenVonObjekt_.find(objekt); merken_ && it != einheitenVonObjekt_.end())
        return it->second;
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelEinheitenObjekt(objekt));
    std::vector<Einheit> einheiten;
    for (; !rs->AtEnd(); rs->MoveNext())
        einheiten.push_back({rs->StringValue("ID"), rs->Int64Value("Nummer")});
    std::stable_sort(einheiten.begin(), einheiten.end(), [](const auto& a, const auto& b) {
        return a.Nummer != b.Nummer ? a.Nummer < b.Nummer : IdVor(a.ID, b.ID);
    });
    return Keep(einheitenVonObjekt_, objekt, std::move(einheiten));
}

const std::vector<AllocationRules::Belegung>& LookupMemo::Belegungen(const std::string& einheitID) {
    if (auto it = belegungen_.find(einheitID); merken_ && it != belegungen_.end())
        return it->second;
    ++abfragen_;
    auto rs = Geprueft(DBInterface::DBSelNutzerEinheitID(einheitID));
    std::vector<AllocationRules::Belegung> rows;
    for (; !rs->AtEnd(); rs->MoveNext())
        rows.push_back({rs->StringValue("ID"), rs->StringValue("KontoID"), TagOf(rs->DateValue("DatumVon")),
                        TagOf(rs->DateValue("DatumBis"))});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return IdVor(a.ID, b.ID); });
    return Keep(belegungen_, einheitID, std::move(rows));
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
