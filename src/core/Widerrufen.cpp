#include "core/Widerrufen.h"

#include <utility>

#include "core/Berechnungen.h"
#include "core/DBInterface.h"

namespace Widerrufen {

namespace {

Hooks& Current() {
    static Hooks hooks;
    return hooks;
}

void Call(const std::function<void()>& hook) {
    if (hook)
        hook();
}

// The fields of an entry; a field the entry does not have reads as empty.
std::vector<std::string> Felder(const std::string& eintrag) {
    std::vector<std::string> felder;
    std::string::size_type start = 0;
    for (;;) {
        const auto pos = eintrag.find(';', start);
        felder.push_back(eintrag.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos)
            break;
        start = pos + 1;
    }
    felder.resize(8);
    return felder;
}

// The lines of an entry: one for a plain booking, one per posted line of a split or multiple booking.
std::vector<std::string> Zeilen(const std::string& eintrag) {
    std::vector<std::string> zeilen;
    std::string::size_type start = 0;
    for (;;) {
        const auto pos = eintrag.find('\n', start);
        zeilen.push_back(eintrag.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos)
            break;
        start = pos + 1;
    }
    return zeilen;
}

} // namespace

Hooks Connect(Hooks hooks) {
    return std::exchange(Current(), std::move(hooks));
}

void WiderrufAdd(const std::string& art, const std::string& netto, const std::string& steuer, const std::string& op1,
                 const std::string& op2) {
    WiderrufenBuffer.push_back(art + ";" + netto + ";" + steuer + ";" + op1 + ";" + op2);
}

void WiderrufAddJournal(const std::string& netto, const std::string& steuer, const std::string& op1,
                        const std::string& op2) {
    WiderrufAdd("J", netto, steuer, op1, op2);
}

std::string JournalEintrag(const std::string& netto, const std::string& steuer, const std::string& op1,
                           const std::string& op2) {
    return "J;" + netto + ";" + steuer + ";" + op1 + ";" + op2;
}

void WiderrufAddGruppe(const std::vector<std::string>& zeilen) {
    if (zeilen.empty())
        return;
    std::string eintrag;
    for (const auto& z : zeilen) {
        if (!eintrag.empty())
            eintrag += '\n';
        eintrag += z;
    }
    WiderrufenBuffer.push_back(std::move(eintrag));
}

void WiderrufErg(const std::string& kostenWert, const std::string& zaehlerStand, const std::string& zahlungBetrag) {
    if (WiderrufenBuffer.empty())
        return;
    WiderrufenBuffer.back() += ";" + kostenWert + ";" + zaehlerStand + ";" + zahlungBetrag;
}

bool IsWiderrufen() {
    return !WiderrufenBuffer.empty();
}

std::string GetWiderrufenStart() {
    if (WiderrufenBuffer.empty())
        return {};
    return Felder(WiderrufenBuffer.front())[1];
}

void WiderrufenReset() {
    const bool hatteEintraege = !WiderrufenBuffer.empty();
    WiderrufenBuffer.clear();
    if (hatteEintraege)
        Call(Current().aktualisieren);
}

void Widerrufen() {
    if (WiderrufenBuffer.empty())
        return;
    // Off the buffer before any row goes, so that a failure half-way cannot undo the same rows twice.
    const std::string eintrag = WiderrufenBuffer.back();
    WiderrufenBuffer.pop_back();
    for (const auto& zeile : Zeilen(eintrag)) {
        const auto felder = Felder(zeile);
        WiderrufenSach(felder[1]);
        WiderrufenSach(felder[2]);
        WiderrufenPers(felder[3]);
        WiderrufenPers(felder[4]);
        WiderrufenKosten(felder[5]);
        WiderrufenZaehler(felder[6]);
        WiderrufenZahlungen(felder[7]);
    }
    Call(Current().buchenBelegNummer);
    Call(Current().abrechnungenDirty);
    Call(Current().aktualisieren);
}

void WiderrufenSach(const std::string& id) {
    if (id == "0" || id.empty())
        return;
    auto rs = DBInterface::DBSelBuchungenID(id);
    if (!rs || rs->AtEnd())
        return;
    const std::int64_t jahr = rs->Int64Value("BuchungsJahr");
    Berechnungen::SetzeSachDirty(rs->Int64Value("Soll"), jahr);
    Berechnungen::SetzeSachDirty(rs->Int64Value("Haben"), jahr);
    DBInterface::DBDelBuchung(id);
}

void WiderrufenPers(const std::string& id) {
    if (id == "0" || id.empty())
        return;
    auto rs = DBInterface::DBSelOPID(id);
    if (!rs || rs->AtEnd())
        return;
    const std::int64_t jahr = rs->Int64Value("BuchungsJahr");
    Berechnungen::SetzeSachDirty(rs->Int64Value("SachKonto"), jahr);
    Berechnungen::SetzePersDirty(rs->Int64Value("KundenNr"), jahr);
    DBInterface::DBDelOP(id);
}

void WiderrufenKosten(const std::string& id) {
    if (!id.empty())
        DBInterface::DBDelKostenWerteID(id);
}

void WiderrufenZaehler(const std::string& id) {
    if (!id.empty())
        DBInterface::DBDelZaehlerStaendeID(id);
}

void WiderrufenZahlungen(const std::string& id) {
    if (!id.empty())
        DBInterface::DBDelZahlungBetraegeID(id);
}

} // namespace Widerrufen
