#include "property/FunktionenSpeichern.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/MandantSperre.h"
#include "core/TransactionScope.h"
#include "platform/db/Database.h"

namespace FunktionenSpeichern {

namespace {

using platform::db::Connection;

Connection& Db() {
    return *GlobaleDaten::Datenbank;
}

// The database's message of the last statement, logged by the program's error check (which also ends
// the program when another instance holds the database locked).
Antwort Fehlschlag(std::string meldung) {
    Antwort a;
    a.ergebnis = Ergebnis::Fehler;
    a.meldung = std::move(meldung);
    Debug::DBErrorDebug(Db());
    return a;
}

Antwort Fehlschlag() {
    return Fehlschlag(Db().ErrorMessage());
}

Antwort Abbruch(Ergebnis ergebnis) {
    Antwort a;
    a.ergebnis = ergebnis;
    return a;
}

// The action in one transaction under the client's lock, so that two workstations checking the same
// name one after the other never both find it free.
template <class Action> Antwort InTransaktion(Action action) {
    TransactionScope scope;
    if (!MandantSperre::Sperre(Db(), GlobaleDaten::Mandant))
        return Fehlschlag();
    Antwort antwort = action();
    if (!antwort.ok())
        return antwort; // the scope rolls back
    if (!scope.Commit())
        return Fehlschlag();
    return antwort;
}

std::optional<bool> ZeileDa(const std::string& id) {
    auto rs = Db().Select("SELECT ID FROM Funktionen WHERE Mandant = ? AND ID = ?", {GlobaleDaten::Mandant, id});
    if (!rs)
        return std::nullopt;
    return !rs->AtEnd();
}

std::vector<std::string> Ids(const std::vector<Eintrag>& eintraege) {
    std::vector<std::string> ids;
    for (const Eintrag& e : eintraege)
        ids.push_back(e.id);
    return ids;
}

Verwendung VerwendungVon(const std::string& name, const std::vector<std::string>& ausser) {
    const auto benutzt = Hilfsroutinen::VariableBenutzt(name, ausser);
    if (!benutzt)
        return Verwendung::Fehler;
    return *benutzt ? Verwendung::Benutzt : Verwendung::Frei;
}

} // namespace

Geladen Lade(const std::string& name) {
    Geladen g;
    auto rs = DBInterface::DBSelFunktionenName(name);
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
    g.werte.formel = rs->StringValue("Formel");
    g.werte.text = rs->StringValue("TextFeld");
    rs->Close();
    return g;
}

Antwort Speichere(const Werte& w, bool aendern) {
    return InTransaktion([&]() -> Antwort {
        if (aendern) {
            const auto da = ZeileDa(w.id);
            if (!da)
                return Fehlschlag();
            if (!*da)
                return Abbruch(Ergebnis::NichtMehrDa);
            if (!Db().Execute("UPDATE Funktionen SET Formel = ?, TextFeld = ? WHERE Mandant = ? AND ID = ?",
                              {w.formel, w.text, GlobaleDaten::Mandant, w.id}))
                return Fehlschlag();
            Debug::SchreibeDebug("Modify Funktionenbearbeiten");
        } else {
            const NamensRegel::Ergebnis name = NamensRegel::Pruefe(w.name);
            switch (name.befund) {
            case NamensRegel::Befund::Frei:
                break;
            case NamensRegel::Befund::Vergeben:
                return Abbruch(Ergebnis::Vergeben);
            case NamensRegel::Befund::Fehler:
                return Fehlschlag(name.meldung);
            default:
                return Abbruch(Ergebnis::NameUngueltig);
            }
            platform::db::Record r;
            r.SetText("ID", Hilfsroutinen::GetUniqueID());
            r.SetText("Mandant", GlobaleDaten::Mandant);
            r.SetText("Name", w.name);
            r.SetText("Formel", w.formel);
            r.SetText("TextFeld", w.text);
            if (!Db().InsertRecord("Funktionen", r))
                return Fehlschlag();
            Debug::SchreibeDebug("Insert Funktionen");
        }
        // A function enters every statement and plan whose keys name it, so they are computed anew; the
        // marks belong to the same action as the function. Both mark routines run the error check
        // themselves; their failure is read from the connection.
        Hilfsroutinen::SetzeAbrechnungDirty();
        if (Db().Error())
            return Fehlschlag();
        Hilfsroutinen::SetzeWirtschaftsplanDirty();
        if (Db().Error())
            return Fehlschlag();
        return Antwort{};
    });
}

std::optional<Befund> ErsteBenutzte(const std::vector<Eintrag>& eintraege) {
    const std::vector<std::string> ausser = Ids(eintraege);
    for (std::size_t i = eintraege.size(); i-- > 0;) {
        const Verwendung v = VerwendungVon(eintraege[i].name, ausser);
        if (v == Verwendung::Frei)
            continue;
        Befund b;
        b.verwendung = v;
        b.index = i;
        if (v == Verwendung::Fehler)
            b.fehler = Db().ErrorMessage();
        return b;
    }
    return std::nullopt;
}

Antwort Loesche(const std::vector<Eintrag>& eintraege) {
    const std::vector<std::string> ausser = Ids(eintraege);
    return InTransaktion([&]() -> Antwort {
        for (std::size_t i = eintraege.size(); i-- > 0;) {
            const Verwendung v = VerwendungVon(eintraege[i].name, ausser);
            if (v == Verwendung::Fehler)
                return Fehlschlag();
            if (v == Verwendung::Benutzt) {
                Antwort a = Abbruch(Ergebnis::Benutzt);
                a.index = i;
                return a;
            }
            if (!Db().Execute("DELETE FROM Funktionen WHERE Mandant = ? AND ID = ?",
                              {GlobaleDaten::Mandant, eintraege[i].id}))
                return Fehlschlag();
        }
        return Antwort{};
    });
}

} // namespace FunktionenSpeichern
