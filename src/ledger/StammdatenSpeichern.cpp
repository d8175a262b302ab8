#include "ledger/StammdatenSpeichern.h"

#include <set>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/TransactionScope.h"
#include "core/Voreinstellungen.h"
#include "ledger/StammdatenSpeichernIntern.h"
#include "platform/db/Database.h"
#include "ui/DialogHilfsroutinenNummern.h"

namespace StammdatenSpeichern {

using DBInterface::KontoReferenz;
using DBInterface::SteuerReferenz;
using platform::db::Connection;

using namespace intern;

namespace {

constexpr std::int64_t kKeinKonto = 10000;
constexpr std::int64_t kKeineKostStelle = 1000000000;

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
    if (!w.steuervorschlag.empty()) {
        const auto da = DBInterface::DBExistsSteuerSchluessel(w.steuervorschlag);
        if (!da)
            return Fehlschlag();
        if (!*da)
            return Abbruch(Ergebnis::SteuerFehlt);
    }
    if (w.kstStVorschlag != kKeineKostStelle) {
        const auto da = DBInterface::DBExistsKostStell(w.kstStVorschlag);
        if (!da)
            return Fehlschlag();
        if (!*da)
            return Abbruch(Ergebnis::KostStellFehlt);
    }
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
    return ErsteBenutzte(konten, [](std::int64_t k) { return KontoVerwendung(k, KontoListenPruefungen()); });
}

std::optional<Befund> ErsteBenutzteSteuer(const std::vector<std::string>& schluessel) {
    return ErsteBenutzte(schluessel, [](const std::string& s) { return SteuerVerwendung(s); });
}

// --- Accounts ----------------------------------------------------------------------------------------

Antwort SpeichereKonto(const KontoWerte& w, bool aendern) {
    return InTransaktion([&]() -> Antwort {
        if (aendern) {
            const auto da = ZeileDa("Konten", w.id);
            if (!da)
                return Fehlschlag();
            if (!*da)
                return Abbruch(Ergebnis::NichtMehrDa);
        } else {
            const auto vergeben = DBInterface::DBExistsKontenKonto(w.konto);
            if (!vergeben)
                return Fehlschlag();
            if (*vergeben)
                return Abbruch(Ergebnis::Vergeben);
        }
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
    return InTransaktion([&]() -> Antwort {
        for (std::size_t i = konten.size(); i-- > 0;) {
            const Verwendung v = KontoVerwendung(konten[i].konto, KontoListenPruefungen());
            if (v == Verwendung::Fehler)
                return Fehlschlag();
            if (v == Verwendung::Benutzt) {
                Antwort a = Abbruch(Ergebnis::Benutzt);
                a.anzahl = i;
                return a;
            }
            if (!Db().Execute("DELETE FROM Konten WHERE Mandant = ? AND ID = ?", {GlobaleDaten::Mandant, konten[i].id}))
                return Fehlschlag();
        }
        return Antwort{};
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
        if (aendern) {
            const auto da = ZeileDa("SteuerSchluessel", w.id);
            if (!da)
                return Fehlschlag();
            if (!*da)
                return Abbruch(Ergebnis::NichtMehrDa);
        } else {
            const auto vergeben = DBInterface::DBExistsSteuerSchluessel(w.schluessel);
            if (!vergeben)
                return Fehlschlag();
            if (*vergeben)
                return Abbruch(Ergebnis::Vergeben);
        }
        if (w.konto != kKeinKonto) {
            const auto da = DBInterface::DBExistsKontenKonto(w.konto);
            if (!da)
                return Fehlschlag();
            if (!*da)
                return Abbruch(Ergebnis::KontoFehlt);
            const auto frei = SteuerKontoFrei(w.konto, w.schluessel);
            if (!frei)
                return Fehlschlag();
            if (!*frei)
                return Abbruch(Ergebnis::KontoHatSchluessel);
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
        // The rate of a key enters every statement and plan that uses it, so they are computed anew; the
        // marks belong to the same action as the key.
        return MarkiereNeuberechnung();
    });
}

Antwort LoescheSteuern(const std::vector<SteuerEintrag>& schluessel) {
    return InTransaktion([&]() -> Antwort {
        for (std::size_t i = schluessel.size(); i-- > 0;) {
            const Verwendung v = SteuerVerwendung(schluessel[i].schluessel);
            if (v == Verwendung::Fehler)
                return Fehlschlag();
            if (v == Verwendung::Benutzt) {
                Antwort a = Abbruch(Ergebnis::Benutzt);
                a.anzahl = i;
                return a;
            }
            if (!Db().Execute("DELETE FROM SteuerSchluessel WHERE Mandant = ? AND ID = ?",
                              {GlobaleDaten::Mandant, schluessel[i].id}))
                return Fehlschlag();
        }
        return Antwort{};
    });
}

} // namespace StammdatenSpeichern
