// Backup, export and other program settings.

#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"

std::int64_t Voreinstellungen::GetDatensicherung() {
    return LadeAllgInteger("Datensicherung", 0);
}

bool Voreinstellungen::SetDatensicherung(std::int64_t periode) {
    return SpeichereFeld("Datensicherung", StringUtils::IntegerText(periode));
}

double Voreinstellungen::GetLetztDatensicherung() {
    return static_cast<double>(LadeAllgInteger("LetztDatensicherung", 0));
}

bool Voreinstellungen::SetLetztDatensicherung(double sekunden) {
    const std::int64_t ganz = sekunden > 0 && sekunden < 9.2e18 ? static_cast<std::int64_t>(sekunden + 0.5) : 0;
    return SpeichereFeld("LetztDatensicherung", StringUtils::IntegerText(ganz));
}

std::string Voreinstellungen::GetBackupOrdnerPfad() {
    std::string pfad;
    // A database shared between systems keeps one folder per system, each under the system's code.
    if (!LadeFeld(GlobaleDaten::AllgMandant(), "BackupOrdnerPfad", Hilfsroutinen::GetTargetOS(), pfad))
        return {};
    return pfad;
}

bool Voreinstellungen::SetBackupOrdnerPfad(const std::string& pfad) {
    return SpeichereFeld(GlobaleDaten::AllgMandant(), "BackupOrdnerPfad", Hilfsroutinen::GetTargetOS(), pfad);
}

std::int64_t Voreinstellungen::GetMaxBackup() {
    return LadeInteger("MaxBackup", 10);
}

bool Voreinstellungen::SetMaxBackup(std::int64_t anzahl) {
    return SpeichereInteger("MaxBackup", anzahl);
}

std::int64_t Voreinstellungen::GetExportTrenn() {
    return LadeInteger("ExportTrennZeichen", 0);
}

bool Voreinstellungen::SetExportTrenn(std::int64_t trenn) {
    return SpeichereInteger("ExportTrennZeichen", trenn);
}

std::string Voreinstellungen::GetExportTrennZeichen() {
    switch (GetExportTrenn()) {
    case 0:
        return ";";
    case 1:
        return ",";
    case 2:
        return "\t";
    case 3:
        return " ";
    default:
        return {};
    }
}

bool Voreinstellungen::GetTitelExportieren() {
    return LadeFlag("TitelExportieren", false);
}

bool Voreinstellungen::SetTitelExportieren(bool exportieren) {
    return SetBoolean(GlobaleDaten::Mandant, "TitelExportieren", exportieren);
}

bool Voreinstellungen::GetAutoUpdate() {
    return LadeAllgFlag("AutoUpdate", true);
}

bool Voreinstellungen::SetAutoUpdate(bool automatisch) {
    return SetBoolean(GlobaleDaten::AllgMandant(), "AutoUpdate", automatisch);
}

bool Voreinstellungen::GetHilfeAusgeben() {
    return LadeFlag("HilfeAusgeben", true);
}

bool Voreinstellungen::SetHilfeAusgeben(bool ausgeben) {
    return SetBoolean(GlobaleDaten::Mandant, "HilfeAusgeben", ausgeben);
}

std::int64_t Voreinstellungen::GetAdrBuchVorNachname() {
    return LadeInteger("AdrBuchVorNachname", 1);
}

bool Voreinstellungen::SetAdrBuchVorNachname(std::int64_t reihenfolge) {
    return SpeichereInteger("AdrBuchVorNachname", reihenfolge);
}

bool Voreinstellungen::GetRechtschreibkorrektur() {
    return LadeFlag("Rechtschreibkorrektur", true);
}

bool Voreinstellungen::SetRechtschreibkorrektur(bool korrektur) {
    return SetBoolean(GlobaleDaten::Mandant, "Rechtschreibkorrektur", korrektur);
}

std::string Voreinstellungen::GetKontenplaeneURL(const std::string& vorgabe) {
    std::string wert;
    if (!LadeFeld("KontenplaeneURL", wert) || wert.empty())
        return vorgabe;
    return wert;
}

bool Voreinstellungen::SetKontenplaeneURL(const std::string& url) {
    return SpeichereFeld("KontenplaeneURL", url);
}

std::int64_t Voreinstellungen::GetLinuxDistribution() {
    return LadeAllgInteger("LinuxDistribution", 1);
}

bool Voreinstellungen::SetLinuxDistribution(std::int64_t distribution) {
    return SpeichereFeld("LinuxDistribution", StringUtils::IntegerText(distribution));
}

bool Voreinstellungen::GetLinuxDistributionEingestellt() {
    std::string wert;
    return LadeFeld("LinuxDistribution", wert);
}

bool Voreinstellungen::LinuxDialogeEingestellt() {
    std::string wert;
    return !LadeFeld("ListSchriftArtDialoge", wert);
}
