// Banking settings of a client: the banking programs and their versions, channels and output, the
// client's own account, and the address of Hibiscus.

#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"

namespace {

// Sample holder of the own account until the client enters its own.
const char* const kBeispielEigenkonto = "Mustermann";
const char* const kBeispielInhaber = "Max Mustermann";

} // namespace

// Earlier versions kept one program and one version for both directions; a client keeps that value
// for each direction until it stores one of its own.
std::int64_t Voreinstellungen::GetBankingProgramm() {
    return LadeInteger("BankingProgramm", 1);
}

std::int64_t Voreinstellungen::GetBankingVersion() {
    return LadeInteger("BankingVersion", 1);
}

std::int64_t Voreinstellungen::GetBankingProgrammExport() {
    std::string wert;
    if (LadeFeld(GlobaleDaten::Mandant, "BankingProgrammExport", wert))
        return StringUtils::Val(wert);
    return GetBankingProgramm();
}

bool Voreinstellungen::SetBankingProgrammExport(std::int64_t programm) {
    return SpeichereInteger("BankingProgrammExport", programm);
}

std::int64_t Voreinstellungen::GetBankingProgrammImport() {
    std::string wert;
    if (LadeFeld(GlobaleDaten::Mandant, "BankingProgrammImport", wert))
        return StringUtils::Val(wert);
    return GetBankingProgramm();
}

bool Voreinstellungen::SetBankingProgrammImport(std::int64_t programm) {
    return SpeichereInteger("BankingProgrammImport", programm);
}

std::int64_t Voreinstellungen::GetBankingVersionExport() {
    std::string wert;
    if (LadeFeld(GlobaleDaten::Mandant, "BankingVersionExport", wert))
        return StringUtils::Val(wert);
    return GetBankingVersion();
}

bool Voreinstellungen::SetBankingVersionExport(std::int64_t version) {
    return SpeichereInteger("BankingVersionExport", version);
}

std::int64_t Voreinstellungen::GetBankingVersionImport() {
    std::string wert;
    if (LadeFeld(GlobaleDaten::Mandant, "BankingVersionImport", wert))
        return StringUtils::Val(wert);
    return GetBankingVersion();
}

bool Voreinstellungen::SetBankingVersionImport(std::int64_t version) {
    return SpeichereInteger("BankingVersionImport", version);
}

std::int64_t Voreinstellungen::GetBankingUebergabeExport() {
    return LadeInteger("BankingUebergabeExport", 1);
}

bool Voreinstellungen::SetBankingUebergabeExport(std::int64_t uebergabe) {
    return SpeichereInteger("BankingUebergabeExport", uebergabe);
}

std::int64_t Voreinstellungen::GetBankingUebergabeImport() {
    return LadeInteger("BankingUebergabeImport", 1);
}

bool Voreinstellungen::SetBankingUebergabeImport(std::int64_t uebergabe) {
    return SpeichereInteger("BankingUebergabeImport", uebergabe);
}

std::int64_t Voreinstellungen::GetBankingAusgabe() {
    return LadeInteger("BankingAusgabe", 3);
}

bool Voreinstellungen::SetBankingAusgabe(std::int64_t ausgabe) {
    return SpeichereInteger("BankingAusgabe", ausgabe);
}

std::int64_t Voreinstellungen::GetBankingAusfuehrung() {
    return LadeInteger("BankingAusfuehrung", 1);
}

bool Voreinstellungen::SetBankingAusfuehrung(std::int64_t ausfuehrung) {
    return SpeichereInteger("BankingAusfuehrung", ausfuehrung);
}

std::int64_t Voreinstellungen::GetBankingLand() {
    return LadeInteger("BankingLand", 0);
}

bool Voreinstellungen::SetBankingLand(std::int64_t land) {
    return SpeichereInteger("BankingLand", land);
}

std::string Voreinstellungen::GetBankingBLZ() {
    return LadeText("BankingBLZ", "899 999 999");
}

bool Voreinstellungen::SetBankingBLZ(const std::string& blz) {
    return SpeichereFeld(GlobaleDaten::Mandant, "BankingBLZ", blz);
}

std::string Voreinstellungen::GetBankingNummer() {
    return LadeText("BankingNummer", "1234");
}

bool Voreinstellungen::SetBankingNummer(const std::string& nummer) {
    return SpeichereFeld(GlobaleDaten::Mandant, "BankingNummer", nummer);
}

std::string Voreinstellungen::GetBankingEigenkonto() {
    return LadeText("BankingEigenkonto", kBeispielEigenkonto);
}

bool Voreinstellungen::SetBankingEigenkonto(const std::string& name) {
    return SpeichereFeld(GlobaleDaten::Mandant, "BankingEigenkonto", name);
}

std::string Voreinstellungen::GetBankingInhaber() {
    return LadeText("BankingInhaber", kBeispielInhaber);
}

bool Voreinstellungen::SetBankingInhaber(const std::string& inhaber) {
    return SpeichereFeld(GlobaleDaten::Mandant, "BankingInhaber", inhaber);
}

std::string Voreinstellungen::GetBankingImportAdresse() {
    return LadeText("ImportAdresse", "127.0.0.1");
}

bool Voreinstellungen::SetBankingImportAdresse(const std::string& adresse) {
    return SpeichereFeld(GlobaleDaten::Mandant, "ImportAdresse", adresse);
}

std::string Voreinstellungen::GetBankingImportPort() {
    return LadeText("ImportPort", "8080");
}

bool Voreinstellungen::SetBankingImportPort(const std::string& port) {
    return SpeichereFeld(GlobaleDaten::Mandant, "ImportPort", port);
}

std::string Voreinstellungen::GetBankingExportAdresse() {
    return LadeText("ExportAdresse", "127.0.0.1");
}

bool Voreinstellungen::SetBankingExportAdresse(const std::string& adresse) {
    return SpeichereFeld(GlobaleDaten::Mandant, "ExportAdresse", adresse);
}

std::string Voreinstellungen::GetBankingExportPort() {
    return LadeText("ExportPort", "8080");
}

bool Voreinstellungen::SetBankingExportPort(const std::string& port) {
    return SpeichereFeld(GlobaleDaten::Mandant, "ExportPort", port);
}

std::string Voreinstellungen::GetBankingGlaeubigerID() {
    return LadeText("GlaeubigerID", "");
}

bool Voreinstellungen::SetBankingGlaeubigerID(const std::string& id) {
    return SpeichereFeld(GlobaleDaten::Mandant, "GlaeubigerID", id);
}
