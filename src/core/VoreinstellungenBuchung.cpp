// Booking, currency and date settings of a client, and the program-wide unique-ID counter.

#include <cmath>

#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"

namespace {

// A real setting is written as whole digits (the counter and the seconds of the last backup).
std::string GanzeZahl(double wert) {
    if (!std::isfinite(wert))
        return "0";
    const double gerundet = std::round(wert);
    if (gerundet >= 9.2e18 || gerundet <= -9.2e18)
        return "0";
    return StringUtils::IntegerText(static_cast<std::int64_t>(gerundet));
}

} // namespace

std::int64_t Voreinstellungen::GetWechselMonat() {
    return LadeInteger("WechselMonat", 0);
}

bool Voreinstellungen::SetWechselMonat(std::int64_t monat) {
    return SpeichereInteger("WechselMonat", monat);
}

bool Voreinstellungen::GetAutoBelegDatum() {
    return LadeFlag("AutoBelegDatum", false);
}

bool Voreinstellungen::SetAutoBelegDatum(bool automatisch) {
    return SetBoolean(GlobaleDaten::Mandant, "AutoBelegDatum", automatisch);
}

bool Voreinstellungen::GetAutoBelegNummer() {
    return LadeFlag("AutoBelegNummer", false);
}

bool Voreinstellungen::SetAutoBelegNummer(bool automatisch) {
    return SetBoolean(GlobaleDaten::Mandant, "AutoBelegNummer", automatisch);
}

bool Voreinstellungen::GetSteuerEingabe() {
    return LadeFlag("SteuerEingabe", true);
}

bool Voreinstellungen::SetSteuerEingabe(bool eingabe) {
    return SetBoolean(GlobaleDaten::Mandant, "SteuerEingabe", eingabe);
}

bool Voreinstellungen::GetKostStellEingabe() {
    return LadeFlag("KostStellEingabe", true);
}

bool Voreinstellungen::SetKostStellEingabe(bool eingabe) {
    return SetBoolean(GlobaleDaten::Mandant, "KostStellEingabe", eingabe);
}

bool Voreinstellungen::GetKostStellPflicht() {
    std::string wert;
    // A client that never answered the question has the obligation, whether or not it enters cost
    // centres; a stored yes holds only while it does.
    if (!LadeFeld(GlobaleDaten::Mandant, "KostStellPflicht", wert))
        return true;
    if (wert != "1")
        return false;
    return GetKostStellEingabe();
}

bool Voreinstellungen::SetKostStellPflicht(bool pflicht) {
    return SetBoolean(GlobaleDaten::Mandant, "KostStellPflicht", pflicht);
}

bool Voreinstellungen::SetBuchTextPflicht(bool pflicht) {
    return SetBoolean(GlobaleDaten::Mandant, "BuchTextPflicht", pflicht);
}

std::int64_t Voreinstellungen::GetKostStellAnzahl() {
    return LadeInteger("KostStellAnzahl", 3);
}

bool Voreinstellungen::SetKostStellAnzahl(std::int64_t anzahl) {
    return SpeichereInteger("KostStellAnzahl", anzahl);
}

std::int64_t Voreinstellungen::GetZwischenKonto() {
    return LadeInteger("ZwischenKonto", 10000);
}

bool Voreinstellungen::SetZwischenKonto(std::int64_t konto) {
    return SpeichereInteger("ZwischenKonto", konto);
}

std::int64_t Voreinstellungen::GetBuchungszeitraeume() {
    return LadeInteger("Buchungszeitraeume", 11);
}

bool Voreinstellungen::SetBuchungszeitraeume(std::int64_t position) {
    return SpeichereInteger("Buchungszeitraeume", position);
}

bool Voreinstellungen::GetWerteEintragen() {
    return LadeFlag("WerteEintragen", true);
}

bool Voreinstellungen::SetWerteEintragen(bool eintragen) {
    return SetBoolean(GlobaleDaten::Mandant, "WerteEintragen", eintragen);
}

bool Voreinstellungen::GetSperrZeitraum(std::int64_t& jahr) {
    std::string wert;
    if (!LadeFeld(GlobaleDaten::Mandant, "SperrZeitraum", wert))
        return false;
    jahr = StringUtils::Val(wert);
    return true;
}

bool Voreinstellungen::SetSperrZeitraum(std::int64_t jahr) {
    return SpeichereInteger("SperrZeitraum", jahr);
}

bool Voreinstellungen::IsSperrZeitraum(std::int64_t monat, std::int64_t jahr) {
    // The lock closes whole accounting years; the callers pass the month in differing conventions,
    // so only the year decides.
    (void)monat;
    std::int64_t gesperrt = 0;
    if (!GetSperrZeitraum(gesperrt))
        return false;
    return jahr <= gesperrt;
}

std::string Voreinstellungen::GetDynBuchText(std::int64_t n) {
    std::string wert;
    if (!LadeFeld(GlobaleDaten::Mandant, "DynBuchText", n, wert))
        return {};
    return wert;
}

bool Voreinstellungen::SetDynBuchText(std::int64_t n, const std::string& text) {
    return SpeichereFeld(GlobaleDaten::Mandant, "DynBuchText", n, text);
}

bool Voreinstellungen::SetBuchungsText(std::int64_t n, const std::string& text) {
    return SpeichereFeld(GlobaleDaten::Mandant, "BuchungsText", n, text);
}

// --- Currency ----------------------------------------------------------------------------------------

std::string Voreinstellungen::GetWaehrungVor() {
    return LadeText("WaehrungVor", "Eur");
}

bool Voreinstellungen::SetWaehrungVor(const std::string& text) {
    return SpeichereFeld(GlobaleDaten::Mandant, "WaehrungVor", text);
}

std::string Voreinstellungen::GetWaehrungNach() {
    return LadeText("WaehrungNach", "Cen");
}

bool Voreinstellungen::SetWaehrungNach(const std::string& text) {
    return SpeichereFeld(GlobaleDaten::Mandant, "WaehrungNach", text);
}

std::string Voreinstellungen::GetWaehrungTrenn() {
    return LadeText("WaehrungTrenn", ",");
}

bool Voreinstellungen::SetWaehrungTrenn(const std::string& trenn) {
    return SpeichereFeld(GlobaleDaten::Mandant, "WaehrungTrenn", trenn);
}

std::string Voreinstellungen::GetWaehrungTausender() {
    return LadeText("WaehrungTausender", " ");
}

bool Voreinstellungen::SetWaehrungTausender(const std::string& tausender) {
    return SpeichereFeld(GlobaleDaten::Mandant, "WaehrungTausender", tausender);
}

std::int64_t Voreinstellungen::GetWaehrungNachstellen() {
    return LadeInteger("WaehrungNachstellen", 2);
}

std::string Voreinstellungen::GetWaehrungNachstellenText() {
    return LadeText("WaehrungNachstellen", "2");
}

bool Voreinstellungen::SetWaehrungNachstellen(const std::string& nachstellen) {
    return SpeichereFeld(GlobaleDaten::Mandant, "WaehrungNachstellen", nachstellen);
}

bool Voreinstellungen::SetWaehrungFaktor(const std::string& faktor) {
    return SpeichereFeld(GlobaleDaten::Mandant, "WaehrungFaktor", faktor);
}

// --- Date --------------------------------------------------------------------------------------------

std::int64_t Voreinstellungen::GetDatumFormat() {
    std::string wert;
    if (LadeFeld(GlobaleDaten::Mandant, "DatumFormat", wert))
        return StringUtils::Val(wert);
    // The default is fixed for the client from its first use on, so a later change of the language
    // variant does not turn its dates around.
    const std::string vorgabe = GlobaleDaten::Variante() == "Deutsch" ? "0" : "2";
    SpeichereFeld(GlobaleDaten::Mandant, "DatumFormat", vorgabe);
    return StringUtils::Val(vorgabe);
}

bool Voreinstellungen::SetDatumFormat(std::int64_t format) {
    return SpeichereInteger("DatumFormat", format);
}

std::string Voreinstellungen::GetDatumTrenn() {
    const auto format = GetDatumFormat();
    if (format == 0)
        return ".";
    if (format >= 1 && format <= 3)
        return "/";
    return {};
}

// --- Tax numbers and the identifier counter ----------------------------------------------------------

std::string Voreinstellungen::GetSteuerNr() {
    return LadeText("SteuerNr", "");
}

bool Voreinstellungen::SetSteuerNr(const std::string& nummer) {
    return SpeichereFeld(GlobaleDaten::Mandant, "SteuerNr", nummer);
}

std::string Voreinstellungen::GetUstIDNr() {
    return LadeText("UstIDNr", "");
}

bool Voreinstellungen::SetUstIDNr(const std::string& nummer) {
    return SpeichereFeld(GlobaleDaten::Mandant, "UstIDNr", nummer);
}

double Voreinstellungen::GetLastUniqueID() {
    return static_cast<double>(LadeAllgInteger("LastUniqueID", 0));
}

bool Voreinstellungen::SetLastUniqueID(double id) {
    return SpeichereFeld("LastUniqueID", GanzeZahl(id));
}
