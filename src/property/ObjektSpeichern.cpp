#include "property/ObjektSpeichern.h"

#include "clients/MandantVerwalten.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "platform/db/Database.h"

namespace ObjektSpeichern {

namespace {

using DBInterface::ObjektReferenz;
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

} // namespace

std::optional<std::int64_t> Nummer(const std::string& text) {
    if (text.size() != 3)
        return std::nullopt;
    std::int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

Geladen Lade(std::int64_t nummer, const std::string& id) {
    Geladen g;
    auto rs = id.empty() ? DBInterface::DBSelObjekteNummer(nummer) : DBInterface::DBSelObjekteID(id);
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
    g.text = rs->StringValue("Textfeld");
    rs->Close();
    return g;
}

Antwort Speichere(const Werte& w, bool aendern, const std::function<bool()>& weitere) {
    return InTransaktion([&]() -> Antwort {
        if (aendern) {
            if (auto f =
                    WriteAction::Erwarte<Antwort>(WriteAction::ZeileDa("Objekte", w.id), true, Ergebnis::NichtMehrDa))
                return *f;
            if (!Db().Execute("UPDATE Objekte SET Textfeld = ? WHERE Mandant = ? AND ID = ?",
                              {w.text, GlobaleDaten::Mandant, w.id}))
                return Fehlschlag();
            Debug::SchreibeDebug("Modify Objekt bearbeiten");
        } else {
            const auto nummer = Nummer(w.nummer);
            if (!nummer)
                return Abbruch(Ergebnis::Ungueltig);
            if (auto f = WriteAction::Erwarte<Antwort>(DBInterface::DBExistsObjekteNummer(*nummer), false,
                                                       Ergebnis::Vergeben))
                return *f;
            platform::db::Record r;
            r.SetText("ID", w.id);
            r.SetText("Mandant", GlobaleDaten::Mandant);
            r.SetInteger("Nummer", *nummer);
            r.SetText("Textfeld", w.text);
            if (!Db().InsertRecord("Objekte", r))
                return Fehlschlag();
            Debug::SchreibeDebug("Insert Objekt bearbeiten");
        }
        if (weitere && !weitere())
            return WriteAction::Fehler<Antwort>(Db().ErrorMessage());
        if (auto f = WriteAction::Neuberechnung<Antwort>())
            return *f;
        return Antwort{};
    });
}

const std::vector<ObjektReferenz>& Pruefungen() {
    static const std::vector<ObjektReferenz> pruefungen = {
        ObjektReferenz::Einheiten,      ObjektReferenz::Abrechnungen,   ObjektReferenz::Buchungen,
        ObjektReferenz::DauerBuchungen, ObjektReferenz::SollStellungen, ObjektReferenz::Wirtschaftsplan,
    };
    return pruefungen;
}

Verwendung ObjektVerwendung(const Eintrag& e) {
    for (ObjektReferenz r : Pruefungen()) {
        const auto benutzt = DBInterface::DBReferenziertObjekt(r, e.nummer, e.id);
        if (!benutzt)
            return Verwendung::Fehler;
        if (*benutzt)
            return Verwendung::Benutzt;
    }
    return Verwendung::Frei;
}

std::optional<Befund> ErsteBenutzte(const std::vector<Eintrag>& eintraege) {
    return WriteAction::ErsteBenutzte(eintraege, [](const Eintrag& e) { return ObjektVerwendung(e); });
}

Antwort Loesche(const std::vector<Eintrag>& eintraege) {
    return InTransaktion([&]() -> Antwort {
        return WriteAction::LoescheUnbenutzte<Antwort>(
            eintraege, [](const Eintrag& e) { return ObjektVerwendung(e); },
            [](const Eintrag& e) {
                return WriteAction::LoescheEigeneWerte(e.id) && WriteAction::LoescheZeile("Objekte", e.id);
            },
            &Antwort::index);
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
        const auto da = DBInterface::DBExistsObjekteID(id);
        if (!da)
            return Fehlschlag();
        if (*da)
            return Antwort{};
        if (!WriteAction::LoescheEigeneWerte(id))
            return Fehlschlag();
        return Antwort{};
    });
}

} // namespace ObjektSpeichern
