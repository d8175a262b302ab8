// The settings that the dialog preparation, the notices, the context menus and the column chooser read.

#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"

namespace {

std::string OhneLeerzeichen(const std::string& name) {
    std::string out;
    for (char c : name)
        if (c != ' ')
            out += c;
    return out;
}

} // namespace

std::int64_t Voreinstellungen::GetLinuxDistribution() {
    std::string wert;
    if (!LadeFeld("LinuxDistribution", wert))
        return 1;
    return StringUtils::Val(wert);
}

void Voreinstellungen::SetLinuxDistribution(std::int64_t distribution) {
    SpeichereFeld("LinuxDistribution", StringUtils::IntegerText(distribution));
}

bool Voreinstellungen::GetHilfeAusgeben() {
    std::string wert;
    if (!LadeFeld(GlobaleDaten::Mandant, "HilfeAusgeben", wert))
        return true;
    return wert == "1";
}

void Voreinstellungen::SetHilfeAusgeben(bool ausgeben) {
    SpeichereFeld(GlobaleDaten::Mandant, "HilfeAusgeben", ausgeben ? "1" : "0");
}

bool Voreinstellungen::GetWarnMeldung(std::int64_t nummer) {
    std::string wert;
    if (!LadeFeld(GlobaleDaten::Mandant, "WarnMeldung", nummer, wert))
        return true;
    return wert == "1";
}

void Voreinstellungen::SetWarnMeldung(std::int64_t nummer, bool anzeigen) {
    SpeichereFeld(GlobaleDaten::Mandant, "WarnMeldung", nummer, anzeigen ? "1" : "0");
}

std::string Voreinstellungen::GetSpaltenAktiv(const std::string& fensterName) {
    std::string wert;
    if (!LadeFeld(GlobaleDaten::Mandant, fensterName + "Spalten", wert))
        return {};
    return wert;
}

void Voreinstellungen::SetSpaltenAktiv(const std::string& fensterName, const std::string& spalten) {
    SpeichereFeld(GlobaleDaten::Mandant, fensterName + "Spalten", spalten);
}

bool Voreinstellungen::GetStatusButtonAktiv(const std::string& name) {
    std::string wert;
    if (!LadeFeld(GlobaleDaten::Mandant, "StatusButtonAktiv" + OhneLeerzeichen(name), wert))
        return true;
    return wert == "1";
}

void Voreinstellungen::SetStatusButtonAktiv(const std::string& name, bool aktiv) {
    SpeichereFeld(GlobaleDaten::Mandant, "StatusButtonAktiv" + OhneLeerzeichen(name), aktiv ? "1" : "0");
}

std::string Voreinstellungen::GetSchriftArtBildschirm() {
    return LadeText("ListSchriftArtBildschirm", "");
}

std::int64_t Voreinstellungen::GetSchriftGroesseBildschirm() {
    return LadeInteger("ListSchriftGroesseBildschirm", 0);
}
