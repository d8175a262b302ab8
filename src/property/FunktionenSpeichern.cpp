#include "property/FunktionenSpeichern.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "platform/db/Database.h"

namespace FunktionenSpeichern {

namespace {

using WriteAction::Db;

Antwort Fehlschlag(std::string meldung) {
    return WriteAction::Fehlschlag<Antwort>(std::move(meldung));
}

Antwort Fehlschlag() {
    return WriteAction::Fehlschlag<Antwort>();
}

Antwort Abbruch(Ergebnis ergebnis) {
    return WriteAction::Abbruch<Antwort>(ergebnis);
}

// The action in one transaction under the client's lock, so that two workstations checking the same
// name one after the other never both find it free.
template <class Action> Antwort InTransaktion(Action action) {
    return WriteAction::InTransaktion<Antwort>(WriteAction::Sperre::Mandant, action);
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
            if (auto f = WriteAction::Erwarte<Antwort>(WriteAction::ZeileDa("Funktionen", w.id), true,
                                                       Ergebnis::NichtMehrDa))
                return *f;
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
        // A function enters every statement and plan whose keys name it, so they are computed anew.
        if (auto fehler = WriteAction::Neuberechnung<Antwort>())
            return *fehler;
        return Antwort{};
    });
}

std::optional<Befund> ErsteBenutzte(const std::vector<Eintrag>& eintraege) {
    const std::vector<std::string> ausser = Ids(eintraege);
    return WriteAction::ErsteBenutzte(eintraege, [&](const Eintrag& e) { return VerwendungVon(e.name, ausser); });
}

Antwort Loesche(const std::vector<Eintrag>& eintraege) {
    const std::vector<std::string> ausser = Ids(eintraege);
    return InTransaktion([&] {
        return WriteAction::LoescheUnbenutzte<Antwort>(
            eintraege, [&](const Eintrag& e) { return VerwendungVon(e.name, ausser); },
            [](const Eintrag& e) { return WriteAction::LoescheZeile("Funktionen", e.id); }, &Antwort::index);
    });
}

} // namespace FunktionenSpeichern
