// The writes of the personal accounts: usage before a deletion, the deletion with the account's value
// rows and documents, the copy of an account's values, the clean-up of an account never saved, and the
// editor's save.

#include "clients/MandantVerwalten.h"
#include "core/DBInterfaceStammdaten.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "ledger/StammdatenSpeichern.h"
#include "ledger/StammdatenSpeichernIntern.h"

namespace StammdatenSpeichern {

using DBInterface::PersKtoReferenz;
using namespace intern;

namespace {

platform::db::Value Datum(const std::optional<platform::db::DateTime>& datum) {
    return datum ? platform::db::Value(*datum) : platform::db::Value();
}

platform::db::Params Spalten(const PersKtoWerte& w) {
    auto i = [](std::int64_t v) { return platform::db::Value(static_cast<long long>(v)); };
    return {i(w.kundenArt),
            i(w.abrechnungArt),
            i(w.sachKonto),
            w.text,
            w.anrede,
            w.name,
            w.zusatz,
            w.strasse,
            w.plz,
            w.ort,
            w.land,
            w.telefon,
            w.mobil,
            w.fax,
            w.mail,
            w.web,
            i(w.onlineKonto),
            w.kontoName,
            w.kontoInhaber,
            w.kontoBLZ,
            w.kontoNummer,
            w.mandatsID,
            Datum(w.mandatsDatum),
            i(w.mandatsArt),
            i(w.mahnungTage1),
            i(w.mahnungTage2),
            i(w.mahnungTage3)};
}

constexpr const char* kSpalten[] = {
    "KundenArt", "AbrechnungArt", "SachKonto",   "Textfeld",     "KdAnrede",     "KdName",      "KdZusatz",
    "KdStrasse", "KdPLZ",         "KdOrt",       "KdLand",       "KdTelefon",    "KdMobil",     "KdFax",
    "KdMail",    "KdWeb",         "OnlineKonto", "KontoName",    "KontoInhaber", "KontoBLZ",    "KontoNummer",
    "MandatsID", "MandatsDatum",  "MandatsArt",  "MahnungTage1", "MahnungTage2", "MahnungTage3"};

} // namespace

const std::vector<PersKtoReferenz>& PersKtoPruefungen() {
    static const std::vector<PersKtoReferenz> pruefungen = {
        PersKtoReferenz::BuchungenSoll,
        PersKtoReferenz::BuchungenHaben,
        PersKtoReferenz::DaBuNettoHaben,
        PersKtoReferenz::DaBuNettoSoll,
        PersKtoReferenz::DaBuSteuerHaben,
        PersKtoReferenz::DaBuSteuerSoll,
        PersKtoReferenz::SollStellNettoDebitor,
        PersKtoReferenz::SollStellNettoErloes,
        PersKtoReferenz::SollStellSteuerDebitor,
        PersKtoReferenz::SollStellSteuerErloes,
        PersKtoReferenz::NutzerKonto,
        PersKtoReferenz::AbrechnungenPersKto,
    };
    return pruefungen;
}

Verwendung PersKtoVerwendung(const PersKtoEintrag& e) {
    for (PersKtoReferenz r : PersKtoPruefungen()) {
        const auto benutzt = DBInterface::DBReferenziertPersKto(r, e.konto, e.id);
        if (!benutzt)
            return Verwendung::Fehler;
        if (*benutzt)
            return Verwendung::Benutzt;
    }
    return Verwendung::Frei;
}

std::optional<Befund> ErsteBenutztePersKto(const std::vector<PersKtoEintrag>& eintraege) {
    return ErsteBenutzte(eintraege, [](const PersKtoEintrag& e) { return PersKtoVerwendung(e); });
}

Antwort LoeschePersKonten(const std::vector<PersKtoEintrag>& eintraege) {
    return InTransaktion([&]() -> Antwort {
        for (std::size_t i = eintraege.size(); i-- > 0;) {
            const PersKtoEintrag& e = eintraege[i];
            const Verwendung v = PersKtoVerwendung(e);
            if (v == Verwendung::Fehler)
                return Fehlschlag();
            if (v == Verwendung::Benutzt) {
                Antwort a = Abbruch(Ergebnis::Benutzt);
                a.anzahl = i;
                return a;
            }
            if (!WriteAction::LoescheEigeneWerte(e.id) ||
                !Db().Execute("DELETE FROM Personenkonten WHERE Mandant = ? AND ID = ?", {GlobaleDaten::Mandant, e.id}))
                return Fehlschlag();
        }
        return Antwort{};
    });
}

Antwort KopierePersKtoWerte(const std::string& quelle, const std::string& ziel) {
    TransactionScope scope;
    if (!MandantVerwalten::KopiereDokumente(quelle, ziel) || !MandantVerwalten::KopiereKonstantenWerte(quelle, ziel) ||
        !MandantVerwalten::KopiereTextInhalte(quelle, ziel))
        return Fehlschlag(); // the scope rolls back
    if (!scope.Commit())
        return Abbruch(Ergebnis::Fehler, Db().ErrorMessage());
    return Antwort{};
}

Antwort RaeumePersKtoAuf(const std::string& id) {
    if (id.empty())
        return Antwort{};
    return InTransaktion([&]() -> Antwort {
        const auto da = DBInterface::DBExistsPersKtoID(id);
        if (!da)
            return Fehlschlag();
        if (*da)
            return Antwort{};
        if (!WriteAction::LoescheEigeneWerte(id) ||
            !Db().Execute("DELETE FROM Nutzer WHERE Mandant = ? AND KontoID = ?", {GlobaleDaten::Mandant, id}))
            return Fehlschlag();
        return Antwort{};
    });
}

std::optional<std::int64_t> PersKtoNummer(const std::string& text) {
    if (text.size() != 5)
        return std::nullopt;
    std::int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

Antwort SpeicherePersKto(const PersKtoWerte& w, bool aendern, const std::function<bool()>& weitere) {
    return InTransaktion([&]() -> Antwort {
        auto params = Spalten(w);
        if (aendern) {
            const auto da = ZeileDa("Personenkonten", w.id);
            if (!da)
                return Fehlschlag();
            if (!*da)
                return Abbruch(Ergebnis::NichtMehrDa);
            std::string sql = "UPDATE Personenkonten SET ";
            for (std::size_t i = 0; i < std::size(kSpalten); ++i)
                sql += std::string(i ? ", " : "") + kSpalten[i] + " = ?";
            sql += " WHERE Mandant = ? AND ID = ?";
            params.push_back(GlobaleDaten::Mandant);
            params.push_back(w.id);
            if (!Db().Execute(sql, params))
                return Fehlschlag();
        } else {
            const auto nummer = PersKtoNummer(w.nummer);
            if (!nummer)
                return Abbruch(Ergebnis::Ungueltig);
            const auto vergeben = DBInterface::DBExistsPersKto(*nummer);
            if (!vergeben)
                return Fehlschlag();
            if (*vergeben)
                return Abbruch(Ergebnis::Vergeben);
            platform::db::Record r;
            r.SetText("ID", w.id);
            r.SetText("Mandant", GlobaleDaten::Mandant);
            r.SetInteger("Konto", *nummer);
            for (std::size_t i = 0; i < std::size(kSpalten); ++i)
                r.Set(kSpalten[i], params[i]);
            r.SetBoolean("BestandAktuell", false);
            r.SetInteger("StartWert", 0);
            if (!Db().InsertRecord("Personenkonten", r))
                return Fehlschlag();
        }
        if (weitere && !weitere())
            return Abbruch(Ergebnis::Fehler, Db().ErrorMessage());
        return MarkiereNeuberechnung();
    });
}

} // namespace StammdatenSpeichern
