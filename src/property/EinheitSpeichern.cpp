#include "property/EinheitSpeichern.h"

#include "clients/MandantVerwalten.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "platform/db/Database.h"

namespace EinheitSpeichern {

namespace {

using DBInterface::EinheitReferenz;
using WriteAction::Db;

Antwort Fehlschlag() {
    return WriteAction::Fehlschlag<Antwort>();
}

Antwort Abbruch(Ergebnis ergebnis) {
    return WriteAction::Abbruch<Antwort>(ergebnis);
}

// The action in one transaction under the client's lock, so that two workstations checking the same
// number one after the other never both find it free.
template <class Action> Antwort InTransaktion(Action action) {
    return WriteAction::InTransaktion<Antwort>(WriteAction::Sperre::Mandant, action);
}

std::optional<std::int64_t> Ziffern(const std::string& text, std::size_t stellen) {
    if (text.size() != stellen)
        return std::nullopt;
    std::int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace

std::optional<std::int64_t> Nummer(const std::string& text) {
    return Ziffern(text, 4);
}

std::optional<std::int64_t> ObjektNummer(const std::string& text) {
    return Ziffern(text, 3);
}

Geladen Lade(std::int64_t nummer, const std::string& id) {
    Geladen g;
    auto rs = id.empty() ? DBInterface::DBSelEinheitenNummer(nummer) : DBInterface::DBSelEinheitenID(id);
    if (!rs) {
        g.ergebnis = Ergebnis::Fehler;
        g.meldung = Db().ErrorMessage();
        return g;
    }
    if (rs->AtEnd()) {
        g.ergebnis = Ergebnis::NichtMehrDa;
        return g;
    }
    g.id = rs->StringValue("ID");
    g.nummer = rs->Int64Value("Nummer");
    g.objekt = rs->Int64Value("ObjektNummer");
    g.text = rs->StringValue("Textfeld");
    rs->Close();
    return g;
}

Antwort Speichere(const Werte& w, bool aendern, const std::function<bool()>& weitere) {
    return InTransaktion([&]() -> Antwort {
        const auto objekt = ObjektNummer(w.objekt);
        if (!objekt)
            return Abbruch(Ergebnis::Ungueltig);
        if (auto f =
                WriteAction::Erwarte<Antwort>(DBInterface::DBExistsObjekteNummer(*objekt), true, Ergebnis::ObjektFehlt))
            return *f;
        if (aendern) {
            if (auto f =
                    WriteAction::Erwarte<Antwort>(WriteAction::ZeileDa("Einheiten", w.id), true, Ergebnis::NichtMehrDa))
                return *f;
            if (!Db().Execute("UPDATE Einheiten SET ObjektNummer = ?, Textfeld = ? WHERE Mandant = ? AND ID = ?",
                              {*objekt, w.text, GlobaleDaten::Mandant, w.id}))
                return Fehlschlag();
            Debug::SchreibeDebug("Modify Einheiten bearbeiten");
        } else {
            const auto nummer = Nummer(w.nummer);
            if (!nummer)
                return Abbruch(Ergebnis::Ungueltig);
            if (auto f = WriteAction::Erwarte<Antwort>(DBInterface::DBExistsEinheitenNummer(*nummer), false,
                                                       Ergebnis::Vergeben))
                return *f;
            platform::db::Record r;
            r.SetText("ID", w.id);
            r.SetText("Mandant", GlobaleDaten::Mandant);
            r.SetInteger("Nummer", *nummer);
            r.SetInteger("ObjektNummer", *objekt);
            r.SetText("Textfeld", w.text);
            if (!Db().InsertRecord("Einheiten", r))
                return Fehlschlag();
            Debug::SchreibeDebug("Insert Einheiten bearbeiten");
        }
        if (weitere && !weitere())
            return WriteAction::Fehler<Antwort>(Db().ErrorMessage());
        if (auto f = WriteAction::Neuberechnung<Antwort>())
            return *f;
        return Antwort{};
    });
}

const std::vector<EinheitReferenz>& Pruefungen() {
    static const std::vector<EinheitReferenz> pruefungen = {
        EinheitReferenz::Nutzer,         EinheitReferenz::Abrechnungen,   EinheitReferenz::Buchungen,
        EinheitReferenz::DauerBuchungen, EinheitReferenz::SollStellungen,
    };
    return pruefungen;
}

Verwendung EinheitVerwendung(const Eintrag& e) {
    for (EinheitReferenz r : Pruefungen()) {
        const auto benutzt = DBInterface::DBReferenziertEinheit(r, e.nummer, e.id);
        if (!benutzt)
            return Verwendung::Fehler;
        if (*benutzt)
            return Verwendung::Benutzt;
    }
    return Verwendung::Frei;
}

std::optional<Befund> ErsteBenutzte(const std::vector<Eintrag>& eintraege) {
    return WriteAction::ErsteBenutzte(eintraege, [](const Eintrag& e) { return EinheitVerwendung(e); });
}

Antwort Loesche(const std::vector<Eintrag>& eintraege) {
    return InTransaktion([&]() -> Antwort {
        Antwort a = WriteAction::LoescheUnbenutzte<Antwort>(
            eintraege, [](const Eintrag& e) { return EinheitVerwendung(e); },
            [](const Eintrag& e) {
                return WriteAction::LoescheEigeneWerte(e.id) && WriteAction::LoescheZeile("Einheiten", e.id);
            },
            &Antwort::index);
        if (!a.ok())
            return a;
        // The statements and plans computed with the unit are computed anew without it.
        if (auto f = WriteAction::Neuberechnung<Antwort>())
            return *f;
        return a;
    });
}

Antwort KopiereWerte(const std::string& quelle, const std::string& ziel) {
    return WriteAction::InTransaktion<Antwort>(WriteAction::Sperre::Keine, [&]() -> Antwort {
        if (!MandantVerwalten::KopiereDokumente(quelle, ziel) ||
            !MandantVerwalten::KopiereKonstantenWerte(quelle, ziel) ||
            !MandantVerwalten::KopiereTextInhalte(quelle, ziel))
            return Fehlschlag();
        return Antwort{};
    });
}

Antwort RaeumeAuf(const std::string& id) {
    if (id.empty())
        return Antwort{};
    return WriteAction::InTransaktion<Antwort>(WriteAction::Sperre::Keine, [&]() -> Antwort {
        const auto da = DBInterface::DBExistsEinheitenID(id);
        if (!da)
            return Fehlschlag();
        if (*da)
            return Antwort{};
        if (!WriteAction::LoescheEigeneWerte(id) ||
            !Db().Execute("DELETE FROM Nutzer WHERE Mandant = ? AND EinheitID = ?", {GlobaleDaten::Mandant, id}))
            return Fehlschlag();
        return Antwort{};
    });
}

} // namespace EinheitSpeichern
