// The writes of the cost centres: usage before a deletion, the deletion and the dialog's save.

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "ledger/StammdatenSpeichern.h"
#include "ledger/StammdatenSpeichernIntern.h"

namespace StammdatenSpeichern {

using DBInterface::KostStellReferenz;
using namespace intern;

const std::vector<KostStellReferenz>& KostStellPruefungen() {
    static const std::vector<KostStellReferenz> pruefungen = {
        KostStellReferenz::BuchungenHaben,       KostStellReferenz::BuchungenSoll,
        KostStellReferenz::DaBuNettoHaben,       KostStellReferenz::DaBuNettoSoll,
        KostStellReferenz::DaBuSteuerHaben,      KostStellReferenz::DaBuSteuerSoll,
        KostStellReferenz::SollStellNettoErloes, KostStellReferenz::SollStellSteuerErloes,
        KostStellReferenz::KontenVorschlag,      KostStellReferenz::VerteilSchluesselNetto,
    };
    return pruefungen;
}

Verwendung KostStellVerwendung(std::int64_t kostenstelle) {
    for (KostStellReferenz r : KostStellPruefungen()) {
        const auto benutzt = DBInterface::DBReferenziertKostStell(r, kostenstelle);
        if (!benutzt)
            return Verwendung::Fehler;
        if (*benutzt)
            return Verwendung::Benutzt;
    }
    return Verwendung::Frei;
}

std::optional<Befund> ErsteBenutzteKostStell(const std::vector<std::int64_t>& kostenstellen) {
    return ErsteBenutzte(kostenstellen, [](std::int64_t k) { return KostStellVerwendung(k); });
}

std::optional<std::int64_t> KostStellNummer(const std::string& text, std::int64_t stellen) {
    // At most nine digits, so that no number can be 1000000000, which stands for "no cost centre".
    if (stellen < 1 || stellen > 9 || static_cast<std::int64_t>(text.size()) != stellen)
        return std::nullopt;
    std::int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

Antwort SpeichereKostStell(const KostStellWerte& w, bool aendern) {
    return InTransaktion([&]() -> Antwort {
        if (aendern) {
            const auto da = ZeileDa("Kostenstellen", w.id);
            if (!da)
                return Fehlschlag();
            if (!*da)
                return Abbruch(Ergebnis::NichtMehrDa);
            if (!Db().Execute("UPDATE Kostenstellen SET Textfeld = ? WHERE Mandant = ? AND ID = ?",
                              {w.text, GlobaleDaten::Mandant, w.id}))
                return Fehlschlag();
            Debug::SchreibeDebug("Modify KostStellBearbeiten");
        } else {
            const auto nummer = KostStellNummer(w.nummer, w.stellen);
            if (!nummer)
                return Abbruch(Ergebnis::Ungueltig);
            const auto vergeben = DBInterface::DBExistsKostStell(*nummer);
            if (!vergeben)
                return Fehlschlag();
            if (*vergeben)
                return Abbruch(Ergebnis::Vergeben);
            platform::db::Record r;
            r.SetText("ID", Hilfsroutinen::GetUniqueID());
            r.SetText("Mandant", GlobaleDaten::Mandant);
            r.SetInteger("Kostenstelle", *nummer);
            r.SetText("Textfeld", w.text);
            if (!Db().InsertRecord("Kostenstellen", r))
                return Fehlschlag();
            Debug::SchreibeDebug("Insert KostStellBearbeiten");
        }
        // Statements and plans split their costs by cost centre.
        return MarkiereNeuberechnung();
    });
}

Antwort LoescheKostStellen(const std::vector<KostStellEintrag>& eintraege) {
    return InTransaktion([&]() -> Antwort {
        for (std::size_t i = eintraege.size(); i-- > 0;) {
            const Verwendung v = KostStellVerwendung(eintraege[i].kostenstelle);
            if (v == Verwendung::Fehler)
                return Fehlschlag();
            if (v == Verwendung::Benutzt) {
                Antwort a = Abbruch(Ergebnis::Benutzt);
                a.anzahl = i;
                return a;
            }
            if (!Db().Execute("DELETE FROM Kostenstellen WHERE Mandant = ? AND ID = ?",
                              {GlobaleDaten::Mandant, eintraege[i].id}))
                return Fehlschlag();
        }
        return Antwort{};
    });
}

} // namespace StammdatenSpeichern
