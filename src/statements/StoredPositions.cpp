#include "statements/StoredPositions.h"

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"

namespace StoredPositions {

using platform::db::Record;

std::optional<AbrechPosition> AbrechPositionAusZeile(const PositionsTabelle& liste, int zeile) {
    AbrechPosition p;
    p.Textfeld = liste.Text(zeile, 1);
    p.Fehler = liste.Haken(zeile, 11);
    p.ZwischenSumme = liste.Haken(zeile, 14) && !p.Fehler;
    p.Konto = StringUtils::Text2Konto(liste.Text(zeile, 7));
    p.KostStell = StringUtils::Text2KostStell(liste.Text(zeile, 8));
    p.SteuerSchluessel = liste.Text(zeile, 10);
    p.UmlageEinheit = liste.Text(zeile, 12);
    p.UmlageNachkomma = StringUtils::Val(liste.Text(zeile, 13));
    if (p.Fehler)
        return p;
    p.UmlageGesamt = StringUtils::Text2Double(liste.Text(zeile, 2));
    p.UmlageAnteil = StringUtils::Text2Double(liste.Text(zeile, 3));
    p.BruttoGesamt = StringUtils::Text2Betrag(liste.Text(zeile, 5));
    p.SteuerAnteil = StringUtils::Text2Betrag(liste.Text(zeile, 9));
    if (__builtin_add_overflow(StringUtils::Text2Betrag(liste.Text(zeile, 6)), p.SteuerAnteil, &p.BruttoAnteil))
        return std::nullopt;
    return p;
}

WiPlanPosition WiPlanPositionAusZeile(const PositionsTabelle& liste, int zeile) {
    WiPlanPosition p;
    p.Textfeld = liste.Text(zeile, 1);
    p.Fehler = liste.Haken(zeile, 7);
    p.ZwischenSumme = liste.Haken(zeile, 10) && !p.Fehler;
    p.UmlageEinheit = liste.Text(zeile, 8);
    p.UmlageNachkomma = StringUtils::Val(liste.Text(zeile, 9));
    if (p.Fehler)
        return p;
    p.UmlageGesamt = StringUtils::Text2Double(liste.Text(zeile, 2));
    p.UmlageAnteil = StringUtils::Text2Double(liste.Text(zeile, 3));
    p.BetragGesamt = StringUtils::Text2Betrag(liste.Text(zeile, 4));
    p.BetragAnteilig = StringUtils::Text2Betrag(liste.Text(zeile, 5));
    return p;
}

namespace {

bool Einfuegen(const std::string& tabelle, const Record& r) {
    auto& db = *GlobaleDaten::Datenbank;
    const bool ok = db.InsertRecord(tabelle, r);
    Debug::DBErrorDebug(db);
    return ok;
}

} // namespace

bool SchreibeAbrechPosition(const std::string& abrechnungsID, const AbrechPosition& p) {
    Record r;
    r.SetText("ID", Hilfsroutinen::GetUniqueID());
    r.SetText("Mandant", GlobaleDaten::Mandant);
    r.SetText("Textfeld", p.Textfeld);
    r.SetDouble("UmlageGesamt", p.UmlageGesamt);
    r.SetDouble("UmlageAnteil", p.UmlageAnteil);
    r.SetText("AbrechnungsID", abrechnungsID);
    r.SetInteger("BruttoGesamt", p.BruttoGesamt);
    r.SetInteger("BruttoAnteil", p.BruttoAnteil);
    r.SetInteger("Konto", p.Konto);
    r.SetInteger("KostStell", p.KostStell);
    r.SetInteger("SteuerAnteil", p.SteuerAnteil);
    r.SetText("SteuerSchluessel", p.SteuerSchluessel);
    r.SetBoolean("Fehler", p.Fehler);
    r.SetText("UmlageEinheit", p.UmlageEinheit);
    if (p.UmlageNachkomma)
        r.SetInteger("UmlageNachkomma", *p.UmlageNachkomma);
    r.SetBoolean("ZwischenSumme", p.ZwischenSumme);
    return Einfuegen("AbrechPositionen", r);
}

bool SchreibeWiPlanPosition(const std::string& wiPlanID, const WiPlanPosition& p) {
    Record r;
    r.SetText("ID", Hilfsroutinen::GetUniqueID());
    r.SetText("Mandant", GlobaleDaten::Mandant);
    r.SetText("WiPlanID", wiPlanID);
    r.SetText("Textfeld", p.Textfeld);
    r.SetDouble("UmlageGesamt", p.UmlageGesamt);
    r.SetDouble("UmlageAnteil", p.UmlageAnteil);
    r.SetInteger("BetragGesamt", p.BetragGesamt);
    r.SetInteger("BetragAnteilig", p.BetragAnteilig);
    r.SetBoolean("Fehler", p.Fehler);
    r.SetText("UmlageEinheit", p.UmlageEinheit);
    r.SetInteger("UmlageNachkomma", p.UmlageNachkomma);
    r.SetBoolean("ZwischenSumme", p.ZwischenSumme);
    return Einfuegen("WiPlanPositionen", r);
}

platform::db::DateTime ZuDatenbank(const Date& datum) {
    return platform::db::DateTime{static_cast<int>(datum.Year), static_cast<int>(datum.Month),
                                  static_cast<int>(datum.Day)};
}

std::optional<Date> AusDatenbank(const std::optional<platform::db::DateTime>& wert) {
    if (!wert || wert->year <= 1715 || !IsValidCalendarDate(wert->year, wert->month, wert->day))
        return std::nullopt;
    return Date(wert->year, wert->month, wert->day);
}

} // namespace StoredPositions
