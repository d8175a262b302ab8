#include "property/VerteilSchlSpeichern.h"

#include "core/DBInterface.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "core/WriteAction.h"
#include "platform/db/Database.h"

namespace VerteilSchlSpeichern {

using VerteilSchlRegeln::Feld;
using VerteilSchlRegeln::Formular;
using VerteilSchlRegeln::kKeineKostStelle;
using VerteilSchlRegeln::kKeinKonto;
using VerteilSchlRegeln::Zeile;

namespace {

using WriteAction::Db;

Antwort Fehlschlag() {
    return WriteAction::Fehlschlag<Antwort>();
}

template <class Action> Antwort InTransaktion(Action action) {
    return WriteAction::InTransaktion<Antwort>(WriteAction::Sperre::Keine, action);
}

std::optional<Antwort> Pruefe(const std::optional<bool>& da, Ergebnis fehlt, const std::string& wert) {
    auto f = WriteAction::Erwarte<Antwort>(da, true, fehlt);
    if (f && f->ergebnis == fehlt)
        f->wert = wert;
    return f;
}

std::optional<Antwort> PruefeZiele(const Zeile& z, const Pruefung& p) {
    if (p.buchhaltung) {
        for (std::int64_t konto : {z.nettoKonto, z.bruttoKonto})
            if (konto != kKeinKonto)
                if (auto f = Pruefe(DBInterface::DBExistsKontenKonto(konto), Ergebnis::KontoFehlt,
                                    StringUtils::Konto2Text(konto)))
                    return f;
        if (p.kostStellen)
            for (std::int64_t kostStelle : {z.nettoKostStell, z.bruttoKostStell})
                if (kostStelle != kKeineKostStelle)
                    if (auto f = Pruefe(DBInterface::DBExistsKostStell(kostStelle), Ergebnis::KostStellFehlt,
                                        StringUtils::KostStell2Text(kostStelle)))
                        return f;
    }
    if (p.steuer && !z.nettoSteuerSchluessel.empty())
        if (auto f = Pruefe(DBInterface::DBExistsSteuerSchluessel(z.nettoSteuerSchluessel), Ergebnis::SteuerFehlt,
                            z.nettoSteuerSchluessel))
            return f;
    return std::nullopt;
}

std::int64_t ZahlOder(const platform::db::RecordSet& rs, const char* spalte, std::int64_t keine) {
    const auto& wert = rs.Field(spalte);
    return wert.IsNull() ? keine : wert.AsInt64();
}

// The template store's column of each field; the chapter has none.
struct VorlagenSpalte {
    Feld feld;
    const char* spalte;
};
constexpr VorlagenSpalte kVorlagenSpalten[] = {
    {Feld::KontoNetto, "NettoKonto"},
    {Feld::KostStellNetto, "NettoKostStell"},
    {Feld::SteuerSchlNetto, "NettoSteuerSchluessel"},
    {Feld::KontoBrutto, "BruttoKonto"},
    {Feld::KostStellBrutto, "BruttoKostStell"},
    {Feld::Text, "Textfeld"},
    {Feld::NachKomma, "NachkommaStellen"},
    {Feld::UmlageGesamt, "UmlageGesamt"},
    {Feld::UmlageAnteil, "UmlageAnteil"},
    {Feld::UmlageEinheit, "UmlageEinheit"},
    {Feld::BetragGesamt, "BetragGesamt"},
    {Feld::BetragAnteil, "BetragAnteil"},
    {Feld::Bemerkung, "Bemerkung"},
};

std::optional<std::vector<std::string>> Ids(std::unique_ptr<platform::db::RecordSet> rs) {
    if (!rs)
        return std::nullopt;
    std::vector<std::string> ids;
    for (; !rs->AtEnd(); rs->MoveNext())
        ids.push_back(rs->StringValue("ID"));
    return ids;
}

} // namespace

// --- Lines -------------------------------------------------------------------------------------------

Zeile LeseZeile(const platform::db::RecordSet& rs) {
    Zeile z;
    z.id = rs.StringValue("ID");
    z.abschnitt = rs.StringValue("Abschnitt");
    z.textfeld = rs.StringValue("Textfeld");
    z.umlageGesamt = rs.StringValue("UmlageGesamt");
    z.umlageAnteil = rs.StringValue("UmlageAnteil");
    z.umlageEinheit = rs.StringValue("UmlageEinheit");
    // No decimals stored shows as the default of a new line.
    z.nachkommaStellen = ZahlOder(rs, "NachkommaStellen", 2);
    z.betragGesamt = rs.StringValue("BetragGesamt");
    z.betragAnteil = rs.StringValue("BetragAnteil");
    z.bemerkung = rs.StringValue("Bemerkung");
    z.nettoKonto = ZahlOder(rs, "NettoKonto", kKeinKonto);
    z.nettoKostStell = ZahlOder(rs, "NettoKostStell", kKeineKostStelle);
    z.nettoSteuerSchluessel = rs.StringValue("NettoSteuerSchluessel");
    z.bruttoKonto = ZahlOder(rs, "BruttoKonto", kKeinKonto);
    z.bruttoKostStell = ZahlOder(rs, "BruttoKostStell", kKeineKostStelle);
    return z;
}

Gelesen LeseZeile(const std::string& id) {
    Gelesen g;
    auto rs = DBInterface::DBSelVerteilSchluesselID(id);
    if (!rs) {
        g.fehler = true;
        g.meldung = Db().ErrorMessage();
        return g;
    }
    if (!rs->AtEnd())
        g.zeile = LeseZeile(*rs);
    return g;
}

Antwort Speichere(const Zeile& z, bool aendern, const Pruefung& pruefung) {
    return InTransaktion([&]() -> Antwort {
        if (aendern)
            if (auto f = WriteAction::Erwarte<Antwort>(WriteAction::ZeileDa("VerteilSchluessel", z.id), true,
                                                       Ergebnis::NichtMehrDa))
                return *f;
        if (auto fehler = PruefeZiele(z, pruefung))
            return *fehler;
        if (aendern) {
            if (!Db().Execute("UPDATE VerteilSchluessel SET Bemerkung = ?, BetragAnteil = ?, BetragGesamt = ?, "
                              "BruttoKonto = ?, BruttoKostStell = ?, NachkommaStellen = ?, NettoKonto = ?, "
                              "NettoKostStell = ?, Abschnitt = ?, NettoSteuerSchluessel = ?, Textfeld = ?, "
                              "UmlageAnteil = ?, UmlageEinheit = ?, UmlageGesamt = ? WHERE Mandant = ? AND ID = ?",
                              {z.bemerkung, z.betragAnteil, z.betragGesamt, static_cast<long long>(z.bruttoKonto),
                               static_cast<long long>(z.bruttoKostStell), static_cast<long long>(z.nachkommaStellen),
                               static_cast<long long>(z.nettoKonto), static_cast<long long>(z.nettoKostStell),
                               z.abschnitt, z.nettoSteuerSchluessel, z.textfeld, z.umlageAnteil, z.umlageEinheit,
                               z.umlageGesamt, GlobaleDaten::Mandant, z.id}))
                return Fehlschlag();
            Debug::SchreibeDebug("Modify VerteilSchluesselbearbeiten");
        } else {
            // The planned amount is the planned-amount dialog's; a new line has none.
            platform::db::Record r;
            r.SetText("ID", z.id);
            r.SetText("Mandant", GlobaleDaten::Mandant);
            r.SetText("BetragAnteil", z.betragAnteil);
            r.SetText("BetragGesamt", z.betragGesamt);
            r.SetText("Bemerkung", z.bemerkung);
            r.SetInteger("BruttoKonto", z.bruttoKonto);
            r.SetInteger("BruttoKostStell", z.bruttoKostStell);
            r.SetInteger("NachkommaStellen", z.nachkommaStellen);
            r.SetInteger("NettoKonto", z.nettoKonto);
            r.SetInteger("NettoKostStell", z.nettoKostStell);
            r.SetText("Abschnitt", z.abschnitt);
            r.SetText("NettoSteuerSchluessel", z.nettoSteuerSchluessel);
            r.SetText("Textfeld", z.textfeld);
            r.SetText("UmlageAnteil", z.umlageAnteil);
            r.SetText("UmlageEinheit", z.umlageEinheit);
            r.SetText("UmlageGesamt", z.umlageGesamt);
            if (!Db().InsertRecord("VerteilSchluessel", r))
                return Fehlschlag();
            Debug::SchreibeDebug("Insert VerteilSchluessel");
        }
        // A statement or plan is computed from the lines, so a change of them makes them out of date.
        if (auto fehler = WriteAction::Neuberechnung<Antwort>())
            return *fehler;
        return Antwort{};
    });
}

Antwort LoescheZeilen(const std::vector<std::string>& ids) {
    return InTransaktion([&]() -> Antwort {
        for (const std::string& id : ids)
            if (!WriteAction::LoescheZeile("VerteilSchluessel", id))
                return Fehlschlag();
        if (auto fehler = WriteAction::Neuberechnung<Antwort>())
            return *fehler;
        return Antwort{};
    });
}

// --- Template allocation keys ------------------------------------------------------------------------

VorlageGelesen LeseVorlage(const std::string& id) {
    VorlageGelesen g;
    auto rs = DBInterface::DBSelStandardVerteilSchlID(id);
    if (!rs) {
        g.fehler = true;
        g.meldung = Db().ErrorMessage();
        return g;
    }
    if (rs->AtEnd())
        return g;
    VerteilSchlRegeln::Vorlage v;
    v.id = rs->StringValue("ID");
    for (const VorlagenSpalte& s : kVorlagenSpalten)
        v.felder[s.feld] = rs->StringValue(s.spalte);
    g.vorlage = std::move(v);
    return g;
}

Ersetzung ZuErsetzen(const std::string& text, const std::string& bemerkung) {
    Ersetzung e;
    std::vector<std::string> textTreffer, bemerkungTreffer;
    if (!text.empty()) {
        auto ids = Ids(DBInterface::DBSelStandardVerteilSchluesselText(text));
        if (!ids) {
            e.fehler = true;
            e.meldung = Db().ErrorMessage();
            return e;
        }
        textTreffer = std::move(*ids);
    }
    if (!bemerkung.empty()) {
        auto ids = Ids(DBInterface::DBSelStandardVerteilSchluesselBemerkung(bemerkung));
        if (!ids) {
            e.fehler = true;
            e.meldung = Db().ErrorMessage();
            return e;
        }
        bemerkungTreffer = std::move(*ids);
    }
    e.id = VerteilSchlRegeln::ZuErsetzen(textTreffer, bemerkungTreffer);
    return e;
}

Antwort SpeichereVorlage(const Formular& felder, const std::string& ersetzeId) {
    return InTransaktion([&]() -> Antwort {
        if (!ersetzeId.empty() && !WriteAction::LoescheZeile("StandardVerteilSchluessel", ersetzeId))
            return Fehlschlag();
        Debug::SchreibeDebug("Schreibe StandardHinzufuegen");
        platform::db::Record r;
        r.SetText("ID", Hilfsroutinen::GetUniqueID());
        r.SetText("Mandant", GlobaleDaten::Mandant);
        for (const VorlagenSpalte& s : kVorlagenSpalten)
            r.SetText(s.spalte, felder[s.feld]);
        if (!Db().InsertRecord("StandardVerteilSchluessel", r))
            return Fehlschlag();
        Debug::SchreibeDebug("Schliesse StandardHinzufuegen");
        return Antwort{};
    });
}

Antwort LoescheVorlage(const std::string& id) {
    return InTransaktion([&]() -> Antwort {
        if (!WriteAction::LoescheZeile("StandardVerteilSchluessel", id))
            return Fehlschlag();
        return Antwort{};
    });
}

// --- Booking templates -------------------------------------------------------------------------------

Antwort LoescheBuchVorlage(const std::string& id) {
    return InTransaktion([&]() -> Antwort {
        if (!WriteAction::LoescheZeile("StandardBuchungen", id))
            return Fehlschlag();
        for (const char* tabelle : {"StandardSplittBuch", "StandardMehrfachBuch"})
            if (!Db().Execute(std::string("DELETE FROM ") + tabelle + " WHERE Mandant = ? AND StdBuchID = ?",
                              {GlobaleDaten::Mandant, id}))
                return Fehlschlag();
        return Antwort{};
    });
}

} // namespace VerteilSchlSpeichern
