#include "ledger/StammdatenSpeichern.h"

#include <set>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Voreinstellungen.h"
#include "platform/db/Database.h"

namespace StammdatenSpeichern {

using DBInterface::KontoReferenz;
using DBInterface::SteuerReferenz;

namespace {

constexpr std::int64_t kKeinKonto = 10000;
constexpr std::int64_t kKeineKostStelle = 1000000000;

using WriteAction::Db;
using WriteAction::Sperre;

Antwort Fehlschlag() {
    return WriteAction::Fehlschlag<Antwort>();
}

std::optional<Antwort> Erwarte(const std::optional<bool>& antwort, bool erwartet, Ergebnis sonst) {
    return WriteAction::Erwarte<Antwort>(antwort, erwartet, sonst);
}

// Runs the action in one transaction under the client's lock of numbers, so that two workstations
// checking the same number or key one after the other never both find it free.
template <class Action> Antwort InTransaktion(Action action) {
    return WriteAction::InTransaktion<Antwort>(Sperre::Mandant, action);
}

platform::db::Params KontoWerteParams(const KontoWerte& w) {
    return {w.automatik,
            static_cast<long long>(w.kontenArt),
            static_cast<long long>(w.auswerteArt),
            static_cast<long long>(w.startWert),
            w.text,
            w.steuervorschlag,
            false,
            false,
            static_cast<long long>(w.kstStVorschlag)};
}

// The proposals of an account are judged by exact lookups of the client's master data.
std::optional<Antwort> PruefeVorschlaege(const KontoWerte& w) {
    if (!w.steuervorschlag.empty())
        if (auto f = Erwarte(DBInterface::DBExistsSteuerSchluessel(w.steuervorschlag), true, Ergebnis::SteuerFehlt))
            return f;
    if (w.kstStVorschlag != kKeineKostStelle)
        return Erwarte(DBInterface::DBExistsKostStell(w.kstStVorschlag), true, Ergebnis::KostStellFehlt);
    return std::nullopt;
}

bool FuegeKontoEin(const KontoWerte& w) {
    platform::db::Record r;
    r.SetText("ID", Hilfsroutinen::GetUniqueID());
    r.SetText("Mandant", GlobaleDaten::Mandant);
    r.SetInteger("Konto", w.konto);
    r.SetBoolean("Automatik", w.automatik);
    r.SetInteger("KontenArt", w.kontenArt);
    r.SetInteger("AuswerteArt", w.auswerteArt);
    r.SetInteger("StartWert", w.startWert);
    r.SetText("Textfeld", w.text);
    r.SetText("Steuervorschlag", w.steuervorschlag);
    r.SetBoolean("KontoCached", false);
    r.SetBoolean("BestandAktuell", false);
    r.SetInteger("KstStVorschlag", w.kstStVorschlag);
    return Db().InsertRecord("Konten", r);
}

} // namespace

// --- Usage -------------------------------------------------------------------------------------------

const std::vector<KontoReferenz>& KontoListenPruefungen() {
    static const std::vector<KontoReferenz> pruefungen = {
        KontoReferenz::BuchungenSoll,
        KontoReferenz::BuchungenHaben,
        KontoReferenz::DaBuNettoHaben,
        KontoReferenz::DaBuNettoSoll,
        KontoReferenz::DaBuSteuerHaben,
        KontoReferenz::DaBuSteuerSoll,
        KontoReferenz::SollStellNettoDebitor,
        KontoReferenz::SollStellNettoErloes,
        KontoReferenz::SollStellSteuerDebitor,
        KontoReferenz::SollStellSteuerErloes,
        KontoReferenz::PersKtoSachKto,
        KontoReferenz::SteuerKonto,
        KontoReferenz::VerteilSchluesselBruttoKonto,
        KontoReferenz::VerteilSchluesselNettoKonto,
        KontoReferenz::AbrechPosKonto,
    };
    return pruefungen;
}

const std::vector<KontoReferenz>& KontoDialogPruefungen() {
    static const std::vector<KontoReferenz> pruefungen = {
        KontoReferenz::BuchungenSoll,  KontoReferenz::BuchungenHaben,  KontoReferenz::DaBuNettoHaben,
        KontoReferenz::DaBuNettoSoll,  KontoReferenz::DaBuSteuerHaben, KontoReferenz::DaBuSteuerSoll,
        KontoReferenz::PersKtoSachKto, KontoReferenz::SteuerKonto,
    };
    return pruefungen;
}

const std::vector<SteuerReferenz>& SteuerPruefungen() {
    static const std::vector<SteuerReferenz> pruefungen = {
        SteuerReferenz::KontenSteuer,
        SteuerReferenz::DaBuSteuer,
        SteuerReferenz::SollStellSteuer,
        SteuerReferenz::AbrechPosSteuerSchluessel,
        SteuerReferenz::VerteilSchluesselNettoStSchl,
    };
    return pruefungen;
}

Verwendung KontoVerwendung(std::int64_t konto, const std::vector<KontoReferenz>& pruefungen) {
    for (KontoReferenz r : pruefungen) {
        const auto benutzt = DBInterface::DBReferenziertKonto(r, konto);
        if (!benutzt)
            return Verwendung::Fehler;
        if (*benutzt)
            return Verwendung::Benutzt;
    }
    return Verwendung::Frei;
}

Verwendung SteuerVerwendung(const std::string& schluessel) {
    for (SteuerReferenz r : SteuerPruefungen()) {
        const auto benutzt = DBInterface::DBReferenziertSteuer(r, schluessel);
        if (!benutzt)
            return Verwendung::Fehler;
        if (*benutzt)
            return Verwendung::Benutzt;
    }
    return Verwendung::Frei;
}

std::optional<Befund> ErsteBenutzteKonto(const std::vector<std::int64_t>& konten) {
    return WriteAction::ErsteBenutzte(konten,
                                      [](std::int64_t k) { return KontoVerwendung(k, KontoListenPruefungen()); });
}

std::optional<Befund> ErsteBenutzteSteuer(const std::vector<std::string>& schluessel) {
    return WriteAction::ErsteBenutzte(schluessel, [](const std::string& s) { return SteuerVerwendung(s); });
}

// --- Accounts ----------------------------------------------------------------------------------------

Antwort SpeichereKonto(const KontoWerte& w, bool aendern) {
    return InTransaktion([&]() -> Antwort {
        const auto ziel = aendern ? Erwarte(WriteAction::ZeileDa("Konten", w.id), true, Ergebnis::NichtMehrDa)
                                  : Erwarte(DBInterface::DBExistsKontenKonto(w.konto), false, Ergebnis::Vergeben);
        if (ziel)
            return *ziel;
        if (auto fehler = PruefeVorschlaege(w))
            return *fehler;
        if (aendern) {
            auto params = KontoWerteParams(w);
            params.push_back(GlobaleDaten::Mandant);
            params.push_back(w.id);
            if (!Db().Execute("UPDATE Konten SET Automatik = ?, KontenArt = ?, AuswerteArt = ?, StartWert = ?, "
                              "Textfeld = ?, Steuervorschlag = ?, KontoCached = ?, BestandAktuell = ?, "
                              "KstStVorschlag = ? WHERE Mandant = ? AND ID = ?",
                              params))
                return Fehlschlag();
            Debug::SchreibeDebug("Modify Kontobearbeiten");
        } else {
            if (!FuegeKontoEin(w))
                return Fehlschlag();
            Debug::SchreibeDebug("Insert Kontobearbeiten");
        }
        return Antwort{};
    });
}

Antwort LoescheKonten(const std::vector<KontoEintrag>& konten) {
    return InTransaktion([&] {
        return WriteAction::LoescheUnbenutzte<Antwort>(
            konten, [](const KontoEintrag& e) { return KontoVerwendung(e.konto, KontoListenPruefungen()); },
            [](const KontoEintrag& e) { return WriteAction::LoescheZeile("Konten", e.id); }, &Antwort::anzahl);
    });
}

Antwort FuegeKontenEin(const std::vector<KontoWerte>& konten) {
    return InTransaktion([&]() -> Antwort {
        Antwort ergebnis;
        std::set<std::int64_t> eingefuegt;
        for (const KontoWerte& w : konten) {
            if (!eingefuegt.insert(w.konto).second)
                continue;
            const auto vorhanden = DBInterface::DBExistsKontenKonto(w.konto);
            if (!vorhanden)
                return Fehlschlag();
            if (*vorhanden)
                continue;
            KontoWerte zeile = w;
            if (!zeile.steuervorschlag.empty()) {
                const auto da = DBInterface::DBExistsSteuerSchluessel(zeile.steuervorschlag);
                if (!da)
                    return Fehlschlag();
                if (!*da)
                    zeile.steuervorschlag.clear();
            }
            if (!FuegeKontoEin(zeile))
                return Fehlschlag();
            Debug::SchreibeDebug("Ergaenze Konten");
            ++ergebnis.anzahl;
        }
        return ergebnis;
    });
}

// --- Tax keys ----------------------------------------------------------------------------------------

std::optional<bool> SteuerKontoFrei(std::int64_t konto, const std::string& schluessel) {
    auto rs = DBInterface::DBSelSteuerKonto(konto);
    if (!rs)
        return std::nullopt;
    if (rs->RecordCount() != 1)
        return true;
    return rs->StringValue("Schluessel") == schluessel;
}

Antwort SpeichereSteuer(const SteuerWerte& w, bool aendern) {
    return InTransaktion([&]() -> Antwort {
        const auto ziel = aendern
                              ? Erwarte(WriteAction::ZeileDa("SteuerSchluessel", w.id), true, Ergebnis::NichtMehrDa)
                              : Erwarte(DBInterface::DBExistsSteuerSchluessel(w.schluessel), false, Ergebnis::Vergeben);
        if (ziel)
            return *ziel;
        if (w.konto != kKeinKonto) {
            if (auto f = Erwarte(DBInterface::DBExistsKontenKonto(w.konto), true, Ergebnis::KontoFehlt))
                return *f;
            if (auto f = Erwarte(SteuerKontoFrei(w.konto, w.schluessel), true, Ergebnis::KontoHatSchluessel))
                return *f;
        }
        if (aendern) {
            if (!Db().Execute("UPDATE SteuerSchluessel SET Steuersatz = ?, SteuerArt = ?, Konto = ?, Textfeld = ? "
                              "WHERE Mandant = ? AND ID = ?",
                              {static_cast<long long>(w.steuersatz), static_cast<long long>(w.steuerArt),
                               static_cast<long long>(w.konto), w.text, GlobaleDaten::Mandant, w.id}))
                return Fehlschlag();
            Debug::SchreibeDebug("Modify SteuerBearbeiten");
        } else {
            platform::db::Record r;
            r.SetText("ID", Hilfsroutinen::GetUniqueID());
            r.SetText("Mandant", GlobaleDaten::Mandant);
            r.SetText("Schluessel", w.schluessel);
            r.SetInteger("Steuersatz", w.steuersatz);
            r.SetInteger("SteuerArt", w.steuerArt);
            r.SetInteger("Konto", w.konto);
            r.SetText("Textfeld", w.text);
            if (!Db().InsertRecord("SteuerSchluessel", r))
                return Fehlschlag();
            Debug::SchreibeDebug("Insert SteuerBearbeiten");
        }
        // The rate of a key enters every statement and plan that uses it, so they are computed anew.
        if (auto fehler = WriteAction::Neuberechnung<Antwort>())
            return *fehler;
        return Antwort{};
    });
}

Antwort LoescheSteuern(const std::vector<SteuerEintrag>& schluessel) {
    return InTransaktion([&] {
        return WriteAction::LoescheUnbenutzte<Antwort>(
            schluessel, [](const SteuerEintrag& e) { return SteuerVerwendung(e.schluessel); },
            [](const SteuerEintrag& e) { return WriteAction::LoescheZeile("SteuerSchluessel", e.id); },
            &Antwort::anzahl);
    });
}

} // namespace StammdatenSpeichern
