#include "core/Voreinstellungen.h"

#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"

namespace {

std::string PufferSchluessel(const std::string& feld, std::int64_t nummer) {
    std::string n = StringUtils::IntegerText(nummer);
    if (nummer >= 0 && n.size() < 3)
        n.insert(0, 3 - n.size(), '0');
    return n + feld;
}

} // namespace

// --- Load and save of one field ----------------------------------------------------------------------

bool Voreinstellungen::LadeFeld(const std::string& mandant, const std::string& feld, std::int64_t nummer,
                                std::string& wert) {
    std::string cached;
    if (PufferLese(mandant, feld, nummer, cached)) {
        if (cached == GlobaleDaten::KeinEintrag())
            return false;
        wert = cached;
        return true;
    }
    // The rows of table Voreinstellung are read here once the database layer is in place; without a
    // table no record set comes back, and the caller takes its default.
    return false;
}

bool Voreinstellungen::LadeFeld(const std::string& feld, std::string& wert) {
    return LadeFeld(GlobaleDaten::AllgMandant(), feld, 1, wert);
}

bool Voreinstellungen::LadeFeld(const std::string& mandant, const std::string& feld, std::string& wert) {
    return LadeFeld(mandant, feld, 1, wert);
}

void Voreinstellungen::SpeichereFeld(const std::string& mandant, const std::string& feld, std::int64_t nummer,
                                     const std::string& wert) {
    PufferSchreibe(mandant, feld, nummer, wert);
    // The row of table Voreinstellung is written here once the database layer is in place (the empty
    // value stored as GlobaleDaten::LeerEintrag, then a commit).
}

void Voreinstellungen::SpeichereFeld(const std::string& feld, const std::string& wert) {
    SpeichereFeld(GlobaleDaten::AllgMandant(), feld, 1, wert);
}

void Voreinstellungen::SpeichereFeld(const std::string& mandant, const std::string& feld, const std::string& wert) {
    SpeichereFeld(mandant, feld, 1, wert);
}

bool Voreinstellungen::PufferLese(const std::string& mandant, const std::string& feld, std::int64_t nummer,
                                  std::string& wert) {
    if (mandant != PufferMandant && mandant != GlobaleDaten::AllgMandant()) {
        VorEinPuffer.clear();
        PufferMandant = mandant;
        return false;
    }
    const auto it = VorEinPuffer.find(PufferSchluessel(feld, nummer));
    if (it == VorEinPuffer.end())
        return false;
    wert = it->second;
    return true;
}

void Voreinstellungen::PufferSchreibe(const std::string& mandant, const std::string& feld, std::int64_t nummer,
                                      const std::string& wert) {
    if (mandant != PufferMandant && mandant != GlobaleDaten::AllgMandant()) {
        VorEinPuffer.clear();
        PufferMandant = mandant;
        return;
    }
    if (nummer > 999)
        return;
    VorEinPuffer[PufferSchluessel(feld, nummer)] = wert;
}

std::int64_t Voreinstellungen::LadeInteger(const std::string& feld, std::int64_t vorgabe) {
    std::string wert;
    if (!LadeFeld(GlobaleDaten::Mandant, feld, wert))
        return vorgabe;
    return StringUtils::Val(wert);
}

std::string Voreinstellungen::LadeText(const std::string& feld, const std::string& vorgabe) {
    std::string wert;
    if (!LadeFeld(GlobaleDaten::Mandant, feld, wert))
        return vorgabe;
    return wert;
}

// --- Booking, currency and date settings -------------------------------------------------------------

std::int64_t Voreinstellungen::GetWechselMonat() {
    return LadeInteger("WechselMonat", 0);
}

void Voreinstellungen::SetWechselMonat(std::int64_t monat) {
    SpeichereFeld(GlobaleDaten::Mandant, "WechselMonat", StringUtils::IntegerText(monat));
}

std::int64_t Voreinstellungen::GetKostStellAnzahl() {
    return LadeInteger("KostStellAnzahl", 3);
}

void Voreinstellungen::SetKostStellAnzahl(std::int64_t anzahl) {
    SpeichereFeld(GlobaleDaten::Mandant, "KostStellAnzahl", StringUtils::IntegerText(anzahl));
}

std::string Voreinstellungen::GetWaehrungTrenn() {
    return LadeText("WaehrungTrenn", ",");
}

void Voreinstellungen::SetWaehrungTrenn(const std::string& trenn) {
    SpeichereFeld(GlobaleDaten::Mandant, "WaehrungTrenn", trenn);
}

std::string Voreinstellungen::GetWaehrungTausender() {
    return LadeText("WaehrungTausender", " ");
}

void Voreinstellungen::SetWaehrungTausender(const std::string& tausender) {
    SpeichereFeld(GlobaleDaten::Mandant, "WaehrungTausender", tausender);
}

std::int64_t Voreinstellungen::GetWaehrungNachstellen() {
    return LadeInteger("WaehrungNachstellen", 2);
}

void Voreinstellungen::SetWaehrungNachstellen(const std::string& nachstellen) {
    SpeichereFeld(GlobaleDaten::Mandant, "WaehrungNachstellen", nachstellen);
}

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

void Voreinstellungen::SetDatumFormat(std::int64_t format) {
    SpeichereFeld(GlobaleDaten::Mandant, "DatumFormat", StringUtils::IntegerText(format));
}

std::string Voreinstellungen::GetDatumTrenn() {
    const auto format = GetDatumFormat();
    if (format == 0)
        return ".";
    if (format >= 1 && format <= 3)
        return "/";
    return {};
}
