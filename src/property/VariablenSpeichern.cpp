#include "property/VariablenSpeichern.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/NamensRegel.h"
#include "platform/db/Database.h"

namespace VariablenSpeichern {

namespace {

using WriteAction::Db;

Antwort Fehlschlag() {
    return WriteAction::Fehlschlag<Antwort>();
}

Antwort Abbruch(Ergebnis ergebnis) {
    return WriteAction::Abbruch<Antwort>(ergebnis);
}

// Rows are ordered by their identifier as a number (texts of digits).
constexpr const char* kNachID = " ORDER BY LENGTH(ID), ID";

std::string S(const char* a) {
    return std::string(a);
}

// The value of a row as its column is bound.
platform::db::Value Vorgabe(Art art, const Werte& w) {
    if (art == Art::Konstanten)
        return platform::db::Value(w.vorgabeZahl);
    return platform::db::Value(w.vorgabeText);
}

const char* EntitaetTabelle(std::int64_t ebene) {
    switch (ebene) {
    case 1:
        return "Objekte";
    case 2:
        return "Einheiten";
    case 3:
        return "Personenkonten";
    default:
        return nullptr;
    }
}

// Gives every entity of the level that has no row of the definition one holding the default.
bool FuelleFehlende(Art art, const std::string& definitionID, const Werte& w) {
    const Tabellen& t = TabellenVon(art);
    const char* entitaeten = EntitaetTabelle(w.ebene);
    if (!entitaeten)
        return true; // a level outside 1-3 has no entities
    auto rs = Db().Select("SELECT ID FROM " + S(entitaeten) + " e WHERE e.Mandant = ? AND NOT EXISTS (SELECT 1 FROM " +
                              t.werte + " w WHERE w.Mandant = ? AND w." + t.bezug + " = ? AND w.ObjektID = e.ID)",
                          {GlobaleDaten::Mandant, GlobaleDaten::Mandant, definitionID});
    if (!rs)
        return false;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        platform::db::Record r;
        r.SetText("ID", Hilfsroutinen::GetUniqueID());
        r.SetText("Mandant", GlobaleDaten::Mandant);
        r.SetText(t.bezug, definitionID);
        r.SetText("ObjektID", rs->StringValue("ID"));
        r.Set("Wert", Vorgabe(art, w));
        if (!Db().InsertRecord(t.werte, r))
            return false;
    }
    return true;
}

// The first row by identifier of each entity that still holds the old default takes the new one.
bool UebertrageVorgabe(Art art, const std::string& definitionID, const Werte& alt, const Werte& neu) {
    const Tabellen& t = TabellenVon(art);
    const std::string erste = "SELECT w.ID FROM " + S(t.werte) + " w WHERE w.Mandant = ? AND w." + t.bezug +
                              " = ? AND NOT EXISTS (SELECT 1 FROM " + t.werte + " v WHERE v.Mandant = w.Mandant AND v." +
                              t.bezug + " = w." + t.bezug +
                              " AND v.ObjektID = w.ObjektID AND (LENGTH(v.ID) < LENGTH(w.ID) OR "
                              "(LENGTH(v.ID) = LENGTH(w.ID) AND v.ID < w.ID)))";
    // The ID list is read first: PostgreSQL and SQLite both take it, and the update stays one statement.
    auto rs = Db().Select(erste + " AND w.Wert = ?", {GlobaleDaten::Mandant, definitionID, Vorgabe(art, alt)});
    if (!rs)
        return false;
    for (; !rs->AtEnd(); rs->MoveNext())
        if (!Db().Execute("UPDATE " + S(t.werte) + " SET Wert = ? WHERE Mandant = ? AND ID = ?",
                          {Vorgabe(art, neu), GlobaleDaten::Mandant, rs->StringValue("ID")}))
            return false;
    return FuelleFehlende(art, definitionID, neu);
}

Antwort PruefeName(const std::string& name) {
    const NamensRegel::Ergebnis e = NamensRegel::Pruefe(name);
    switch (e.befund) {
    case NamensRegel::Befund::Frei:
        return Antwort{};
    case NamensRegel::Befund::Vergeben:
        return Abbruch(Ergebnis::Vergeben);
    case NamensRegel::Befund::Fehler:
        return WriteAction::Fehlschlag<Antwort>(e.meldung);
    default:
        return Abbruch(Ergebnis::NameUngueltig);
    }
}

} // namespace

const Tabellen& TabellenVon(Art art) {
    static const Tabellen konstanten{"Konstanten", "KonstantenWerte", "KonstantenID"};
    static const Tabellen texte{"Texte", "TextInhalte", "TextID"};
    return art == Art::Konstanten ? konstanten : texte;
}

std::optional<double> LeseZahl(const std::string& text) {
    std::string normal;
    bool ziffer = false;
    bool komma = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-' && i == 0) {
            normal += c;
        } else if (c >= '0' && c <= '9') {
            normal += c;
            ziffer = true;
        } else if ((c == ',' || c == '.') && !komma) {
            normal += '.';
            komma = true;
        } else {
            return std::nullopt;
        }
    }
    if (!ziffer)
        return std::nullopt;
    double wert = 0;
    const char* anfang = normal.data();
    // from_chars takes no leading point; a leading "0" changes nothing of the value.
    std::string lesbar = normal;
    if (lesbar[0] == '.')
        lesbar.insert(0, "0");
    else if (lesbar.size() > 1 && lesbar[0] == '-' && lesbar[1] == '.')
        lesbar.insert(1, "0");
    if (lesbar.back() == '.')
        lesbar.pop_back();
    anfang = lesbar.data();
    const auto r = std::from_chars(anfang, anfang + lesbar.size(), wert);
    if (r.ec != std::errc() || r.ptr != anfang + lesbar.size() || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

std::string ZahlText(double wert) {
    // The shortest text that reads back as the same number, with the client's decimal mark.
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert);
    std::string text(puffer, r.ptr);
    if (text.find_first_of("eE") != std::string::npos) {
        std::snprintf(puffer, sizeof puffer, "%.17f", wert);
        text = puffer;
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    const std::size_t punkt = text.find('.');
    if (punkt != std::string::npos)
        text[punkt] = ',';
    return text;
}

Geladen Lade(Art art, const std::string& name) {
    Geladen g;
    const Tabellen& t = TabellenVon(art);
    auto rs = Db().Select("SELECT * FROM " + S(t.definitionen) + " WHERE Mandant = ? AND Name = ?" + kNachID,
                          {GlobaleDaten::Mandant, name});
    if (!rs) {
        g.ergebnis = Ergebnis::Fehler;
        g.meldung = Db().ErrorMessage();
        return g;
    }
    if (rs->AtEnd()) {
        g.ergebnis = Ergebnis::NichtMehrDa;
        return g;
    }
    g.werte.id = rs->StringValue("ID");
    g.werte.name = rs->StringValue("Name");
    g.werte.ebene = rs->Int64Value("Ebene");
    g.werte.text = rs->StringValue("Textfeld");
    if (art == Art::Konstanten) {
        g.werte.einheit = rs->StringValue("Einheit");
        g.werte.vorgabeZahl = rs->DoubleValue("VorgabeWert");
    } else {
        g.werte.vorgabeText = rs->StringValue("VorgabeWert");
    }
    return g;
}

std::optional<bool> AbweichendeWerte(Art art, const Werte& alt) {
    const Tabellen& t = TabellenVon(art);
    auto rs = Db().Select("SELECT 1 AS Da FROM " + S(t.werte) + " WHERE Mandant = ? AND " + t.bezug +
                              " = ? AND Wert <> ? LIMIT 1",
                          {GlobaleDaten::Mandant, alt.id, Vorgabe(art, alt)});
    if (!rs)
        return std::nullopt;
    return !rs->AtEnd();
}

bool VorgabeGeaendert(Art art, const Werte& alt, const Werte& neu) {
    if (art == Art::Konstanten)
        return alt.vorgabeZahl != neu.vorgabeZahl;
    return alt.vorgabeText != neu.vorgabeText;
}

Antwort Speichere(Art art, const Werte& neu, const std::optional<Werte>& alt, bool vorgabeUebertragen) {
    const Tabellen& t = TabellenVon(art);
    return WriteAction::InTransaktion<Antwort>(WriteAction::Sperre::Mandant, [&]() -> Antwort {
        std::string id;
        if (alt) {
            id = alt->id;
            if (auto f = WriteAction::Erwarte<Antwort>(WriteAction::ZeileDa(t.definitionen, id), true,
                                                       Ergebnis::NichtMehrDa))
                return *f;
            const bool ok =
                art == Art::Konstanten
                    ? Db().Execute("UPDATE Konstanten SET Ebene = ?, Einheit = ?, Textfeld = ?, VorgabeWert = ? "
                                   "WHERE Mandant = ? AND ID = ?",
                                   {neu.ebene, neu.einheit, neu.text, neu.vorgabeZahl, GlobaleDaten::Mandant, id})
                    : Db().Execute("UPDATE Texte SET Ebene = ?, Textfeld = ?, VorgabeWert = ? "
                                   "WHERE Mandant = ? AND ID = ?",
                                   {neu.ebene, neu.text, neu.vorgabeText, GlobaleDaten::Mandant, id});
            if (!ok)
                return Fehlschlag();
            if (neu.ebene != alt->ebene) {
                // The values belonged to the entities of the old level: they all go.
                if (!Db().Execute("DELETE FROM " + S(t.werte) + " WHERE Mandant = ? AND " + t.bezug + " = ?",
                                  {GlobaleDaten::Mandant, id}))
                    return Fehlschlag();
                if (!FuelleFehlende(art, id, neu))
                    return Fehlschlag();
            } else if (vorgabeUebertragen && VorgabeGeaendert(art, *alt, neu)) {
                if (!UebertrageVorgabe(art, id, *alt, neu))
                    return Fehlschlag();
            }
        } else {
            Antwort name = PruefeName(neu.name);
            if (!name.ok())
                return name;
            id = Hilfsroutinen::GetUniqueID();
            platform::db::Record r;
            r.SetText("ID", id);
            r.SetText("Mandant", GlobaleDaten::Mandant);
            r.SetText("Name", neu.name);
            r.SetInteger("Ebene", neu.ebene);
            if (art == Art::Konstanten)
                r.SetText("Einheit", neu.einheit);
            r.SetText("Textfeld", neu.text);
            r.Set("VorgabeWert", Vorgabe(art, neu));
            if (!Db().InsertRecord(t.definitionen, r))
                return Fehlschlag();
            if (!FuelleFehlende(art, id, neu))
                return Fehlschlag();
        }
        Debug::SchreibeDebug(std::string("Speichere ") + t.definitionen);
        // The variables enter every statement and plan whose keys name them.
        if (auto fehler = WriteAction::Neuberechnung<Antwort>())
            return *fehler;
        return Antwort{};
    });
}

std::optional<std::vector<std::string>> Entitaeten(std::int64_t ebene) {
    const char* tabelle = EntitaetTabelle(ebene);
    if (!tabelle)
        return std::nullopt;
    auto rs = Db().Select("SELECT ID FROM " + S(tabelle) + " WHERE Mandant = ?" + kNachID, {GlobaleDaten::Mandant});
    if (!rs)
        return std::nullopt;
    std::vector<std::string> ids;
    for (; !rs->AtEnd(); rs->MoveNext())
        ids.push_back(rs->StringValue("ID"));
    return ids;
}

WriteAction::Verwendung Verwendung(const std::string& name) {
    using V = WriteAction::Verwendung;
    for (const char* tabelle : {"Buchungen", "DauerBuchungen", "SollStellungen"}) {
        auto rs = Db().Select("SELECT 1 AS Da FROM " + S(tabelle) + " WHERE Mandant = ? AND Leistung = ? LIMIT 1",
                              {GlobaleDaten::Mandant, name});
        if (!rs)
            return V::Fehler;
        if (!rs->AtEnd())
            return V::Benutzt;
    }
    // Allocation keys and the formulas of the formula functions.
    const auto benutzt = Hilfsroutinen::VariableBenutzt(name);
    if (!benutzt)
        return V::Fehler;
    return *benutzt ? V::Benutzt : V::Frei;
}

std::optional<Befund> ErsteBenutzte(const std::vector<Eintrag>& eintraege) {
    return WriteAction::ErsteBenutzte(eintraege, [](const Eintrag& e) { return Verwendung(e.name); });
}

Antwort Loesche(Art art, const std::vector<Eintrag>& eintraege) {
    const Tabellen& t = TabellenVon(art);
    return WriteAction::InTransaktion<Antwort>(WriteAction::Sperre::Mandant, [&] {
        return WriteAction::LoescheUnbenutzte<Antwort>(
            eintraege, [](const Eintrag& e) { return Verwendung(e.name); },
            [&](const Eintrag& e) {
                return Db().Execute("DELETE FROM " + S(t.werte) + " WHERE Mandant = ? AND " + t.bezug + " = ?",
                                    {GlobaleDaten::Mandant, e.id}) &&
                       WriteAction::LoescheZeile(t.definitionen, e.id);
            },
            &Antwort::index);
    });
}

} // namespace VariablenSpeichern
