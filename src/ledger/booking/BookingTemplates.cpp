#include "ledger/booking/BookingTemplates.h"

#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/TransactionScope.h"
#include "ledger/booking/BookingEntryForm.h"
#include "ledger/booking/BookingSideModes.h"
#include "platform/db/Database.h"

namespace BookingTemplates {

namespace {

using platform::db::Record;
using platform::db::Value;

platform::db::Connection& Db() {
    return DBInterface::detail::Db();
}

bool Loesche(const std::string& tabelle, const std::string& spalte, const std::string& id) {
    return Db().Execute("DELETE FROM " + tabelle + " WHERE Mandant = ? AND " + spalte + " = ?",
                        {Value(GlobaleDaten::Mandant), Value(id)});
}

std::string Feld(const platform::db::RecordSet& rs, const char* name) {
    return rs.IsNull(name) ? std::string() : rs.StringValue(name);
}

} // namespace

Vorlage AusFormular(const BookingEntryForm& f, const BookingSideModes* seiten) {
    using Feld = BookingEntryForm::Feld;
    using Knopf = BookingEntryForm::Knopf;
    Vorlage v;
    v.belegNummer = f.Text(Feld::BelegNummer);
    v.sollKto = f.Text(Feld::SollKto);
    v.sollKstSt = f.Text(Feld::SollKost);
    v.habenKto = f.Text(Feld::HabenKto);
    v.habenKstSt = f.Text(Feld::HabenKost);
    v.steuerSchl = f.Text(Feld::SteuerSchl);
    v.betrag = f.Text(Feld::Betrag);
    v.steuer = f.Text(Feld::Steuer);
    v.leistung = f.Text(Feld::Leistung);
    v.objekt = f.Text(Feld::Objekt);
    v.einheit = f.Text(Feld::Einheit);
    v.anzahl = f.Text(Feld::Anzahl);
    v.textfeld = f.Text(Feld::Text);
    v.sollSplitt = f.Gedrueckt(Knopf::SollSplittBut);
    v.habenSplitt = f.Gedrueckt(Knopf::HabenSplittBut);
    v.sollMehrfach = f.Gedrueckt(Knopf::SollMehrfachBut);
    v.habenMehrfach = f.Gedrueckt(Knopf::HabenMehrfachBut);
    if (seiten) {
        for (const auto& z : seiten->SplittListe)
            v.splittZeilen.push_back(z.zellen);
        for (const auto& m : seiten->MehrfachListe)
            if (m.angehakt)
                v.mehrfachKonten.push_back(m.konto);
    }
    return v;
}

std::optional<bool> Vorhanden(const std::string& text) {
    auto rs = DBInterface::detail::SelectScoped("StandardBuchungen", "Textfeld = ?", {Value(text)}, {}, "ID");
    if (!rs)
        return std::nullopt;
    return !rs->AtEnd();
}

bool Speichere(const Vorlage& v, bool ersetzen, std::string& fehler) {
    Debug::SchreibeDebug("Schreibe StandardHinzufuegen");
    TransactionScope scope;
    const auto scheitern = [&] {
        fehler = Db().ErrorMessage();
        scope.Rollback();
        return false;
    };
    if (ersetzen) {
        auto rs = DBInterface::detail::SelectScoped("StandardBuchungen", "Textfeld = ?", {Value(v.textfeld)},
                                                    "LENGTH(ID), ID", "ID");
        if (!rs)
            return scheitern();
        if (!rs->AtEnd()) {
            const std::string alt = rs->StringValue("ID");
            if (!Loesche("StandardBuchungen", "ID", alt) || !Loesche("StandardSplittBuch", "StdBuchID", alt) ||
                !Loesche("StandardMehrfachBuch", "StdBuchID", alt))
                return scheitern();
        }
    }
    const std::string id = Hilfsroutinen::GetUniqueID();
    Record r;
    r.SetText("ID", id);
    r.SetText("Mandant", GlobaleDaten::Mandant);
    r.SetText("BelegNummer", v.belegNummer);
    r.SetText("SollKto", v.sollKto);
    r.SetText("SollKstSt", v.sollKstSt);
    r.SetText("HabenKto", v.habenKto);
    r.SetText("HabenKstSt", v.habenKstSt);
    r.SetText("SteuerSchl", v.steuerSchl);
    r.SetText("Betrag", v.betrag);
    r.SetText("Steuer", v.steuer);
    r.SetText("Leistung", v.leistung);
    r.SetText("Objekt", v.objekt);
    r.SetText("Einheit", v.einheit);
    r.SetText("Anzahl", v.anzahl);
    r.SetText("Textfeld", v.textfeld);
    r.SetBoolean("SollSplitt", v.sollSplitt);
    r.SetBoolean("HabenSplitt", v.habenSplitt);
    r.SetBoolean("SollMehrfach", v.sollMehrfach);
    r.SetBoolean("HabenMehrfach", v.habenMehrfach);
    if (!Db().InsertRecord("StandardBuchungen", r))
        return scheitern();
    Debug::SchreibeDebug("Schreibe StandardSplittHinzufuegen");
    if (v.sollSplitt || v.habenSplitt) {
        static const char* const kSpalten[7] = {"Konto", "KontoName", "KostSt", "SteuerSchl", "Betrag", "Steuer",
                                                "Textfeld"};
        for (const auto& zeile : v.splittZeilen) {
            Record s;
            s.SetText("ID", Hilfsroutinen::GetUniqueID());
            s.SetText("Mandant", GlobaleDaten::Mandant);
            s.SetText("StdBuchID", id);
            for (std::size_t i = 0; i < 7; ++i)
                s.SetText(kSpalten[i], zeile[i]);
            if (!Db().InsertRecord("StandardSplittBuch", s))
                return scheitern();
        }
    }
    if (v.sollMehrfach || v.habenMehrfach) {
        for (const auto& konto : v.mehrfachKonten) {
            Record m;
            m.SetText("ID", Hilfsroutinen::GetUniqueID());
            m.SetText("Mandant", GlobaleDaten::Mandant);
            m.SetText("Konto", konto);
            m.SetText("StdBuchID", id);
            if (!Db().InsertRecord("StandardMehrfachBuch", m))
                return scheitern();
        }
    }
    if (!scope.Commit()) {
        fehler = Db().ErrorMessage();
        return false;
    }
    Debug::SchreibeDebug("Schliesse StandardHinzufuegen");
    return true;
}

std::optional<Vorlage> Lade(std::int64_t n) {
    // The menu's own query, so that an entry and the template put back are the same one.
    auto rs = DBInterface::DBSelStandardBuchungen();
    if (!rs)
        return std::nullopt;
    for (std::int64_t i = 1; i < n && !rs->AtEnd(); ++i)
        rs->MoveNext();
    if (rs->AtEnd())
        return std::nullopt;
    Vorlage v;
    v.id = rs->StringValue("ID");
    v.belegNummer = Feld(*rs, "BelegNummer");
    v.sollKto = Feld(*rs, "SollKto");
    v.sollKstSt = Feld(*rs, "SollKstSt");
    v.habenKto = Feld(*rs, "HabenKto");
    v.habenKstSt = Feld(*rs, "HabenKstSt");
    v.steuerSchl = Feld(*rs, "SteuerSchl");
    v.betrag = Feld(*rs, "Betrag");
    v.steuer = Feld(*rs, "Steuer");
    v.leistung = Feld(*rs, "Leistung");
    v.objekt = Feld(*rs, "Objekt");
    v.einheit = Feld(*rs, "Einheit");
    v.anzahl = Feld(*rs, "Anzahl");
    v.textfeld = Feld(*rs, "Textfeld");
    v.sollSplitt = rs->BooleanValue("SollSplitt");
    v.habenSplitt = rs->BooleanValue("HabenSplitt");
    v.sollMehrfach = rs->BooleanValue("SollMehrfach");
    v.habenMehrfach = rs->BooleanValue("HabenMehrfach");
    rs->Close();
    auto split = DBInterface::detail::SelectScoped("StandardSplittBuch", "StdBuchID = ?", {Value(v.id)},
                                                   "LENGTH(ID), ID");
    if (!split)
        return std::nullopt;
    for (; !split->AtEnd(); split->MoveNext())
        v.splittZeilen.push_back({Feld(*split, "Konto"), Feld(*split, "KontoName"), Feld(*split, "KostSt"),
                                  Feld(*split, "SteuerSchl"), Feld(*split, "Betrag"), Feld(*split, "Steuer"),
                                  Feld(*split, "Textfeld")});
    auto mehr = DBInterface::detail::SelectScoped("StandardMehrfachBuch", "StdBuchID = ?", {Value(v.id)},
                                                  "LENGTH(ID), ID");
    if (!mehr)
        return std::nullopt;
    for (; !mehr->AtEnd(); mehr->MoveNext())
        v.mehrfachKonten.push_back(Feld(*mehr, "Konto"));
    return v;
}

std::vector<std::string> Texte() {
    std::vector<std::string> texte;
    auto rs = DBInterface::DBSelStandardBuchungen();
    if (!rs)
        return texte;
    for (; !rs->AtEnd(); rs->MoveNext())
        texte.push_back(Feld(*rs, "Textfeld"));
    return texte;
}

} // namespace BookingTemplates
