// Display and print settings: list fonts and colours, the page set-up and the print output choices.

#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"

namespace {

// The marker of a page set-up stored on this operating system.
std::string DruckerOSMarke() {
    return StringUtils::IntegerText(Hilfsroutinen::GetTargetOS()) + "10";
}

std::uint8_t Farbanteil(const std::string& feld) {
    const std::int64_t wert = StringUtils::Val(feld);
    return static_cast<std::uint8_t>(wert < 0 ? 0 : (wert > 255 ? 255 : wert));
}

} // namespace

std::string Voreinstellungen::GetSchriftArtBildschirm() {
    return LadeText("ListSchriftArtBildschirm", Resourcen::ResSystem());
}

bool Voreinstellungen::SetSchriftArtBildschirm(const std::string& name) {
    return SpeichereFeld(GlobaleDaten::Mandant, "ListSchriftArtBildschirm", name);
}

std::int64_t Voreinstellungen::GetSchriftGroesseBildschirm() {
    return LadeInteger("ListSchriftGroesseBildschirm", 0);
}

bool Voreinstellungen::SetSchriftGroesseBildschirm(std::int64_t groesse) {
    return SpeichereInteger("ListSchriftGroesseBildschirm", groesse);
}

std::string Voreinstellungen::GetSchriftArtDrucker() {
    return LadeText("ListSchriftArtDrucker", Resourcen::ResSystem());
}

bool Voreinstellungen::SetSchriftArtDrucker(const std::string& name) {
    return SpeichereFeld(GlobaleDaten::Mandant, "ListSchriftArtDrucker", name);
}

std::int64_t Voreinstellungen::GetSchriftGroesseDrucker() {
    const std::int64_t groesse = LadeInteger("ListSchriftGroesseDrucker", 10);
    // Paper has no system size to fall back on.
    return groesse == 0 ? 10 : groesse;
}

bool Voreinstellungen::SetSchriftGroesseDrucker(std::int64_t groesse) {
    return SpeichereInteger("ListSchriftGroesseDrucker", groesse);
}

bool Voreinstellungen::GetListHintergrund() {
    return LadeFlag("ListHintergrund", true);
}

bool Voreinstellungen::SetListHintergrund(bool hintergrund) {
    return SetBoolean(GlobaleDaten::Mandant, "ListHintergrund", hintergrund);
}

GlobaleDaten::Color Voreinstellungen::GetListFarbe() {
    std::string wert;
    if (!LadeFeld("ListFarbe", wert))
        return {237, 243, 254};
    std::string teile[3];
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        if (start > wert.size())
            break;
        const std::size_t komma = wert.find(',', start);
        teile[i] = wert.substr(start, komma == std::string::npos ? std::string::npos : komma - start);
        start = komma == std::string::npos ? wert.size() + 1 : komma + 1;
    }
    return {Farbanteil(teile[0]), Farbanteil(teile[1]), Farbanteil(teile[2])};
}

bool Voreinstellungen::SetListFarbe(const GlobaleDaten::Color& farbe) {
    return SpeichereFeld("ListFarbe", StringUtils::IntegerText(farbe.red) + "," +
                                          StringUtils::IntegerText(farbe.green) + "," +
                                          StringUtils::IntegerText(farbe.blue));
}

std::string Voreinstellungen::GetPapierformat() {
    // A page set-up belongs to the system it was made on; a client that never stored one here asks
    // the user rather than taking another client's.
    if (GetDruckerOS() != DruckerOSMarke())
        return {};
    std::string format;
    if (!LadeFeld("Papierformat", format))
        return {};
    return IsPapierformatOK(format) ? format : std::string();
}

bool Voreinstellungen::SetPapierformat(const std::string& format) {
    bool ok = SpeichereFeld("Papierformat", format);
    ok = SpeichereFeld("PapierformatPruef", StringUtils::IntegerText(static_cast<std::int64_t>(format.size()))) && ok;
    ok = SetDruckerOS(DruckerOSMarke()) && ok;
    return ok;
}

bool Voreinstellungen::IsPapierformatOK(const std::string& format) {
    std::string pruef;
    if (!LadeFeld("PapierformatPruef", pruef))
        return true;
    return static_cast<std::int64_t>(format.size()) == StringUtils::Val(pruef);
}

std::string Voreinstellungen::GetDruckerOS() {
    return LadeText("DruckerOS", "");
}

bool Voreinstellungen::SetDruckerOS(const std::string& marke) {
    return SpeichereFeld(GlobaleDaten::Mandant, "DruckerOS", marke);
}

bool Voreinstellungen::GetDruckenPDF() {
    return LadeFlag("DruckenPDF", true);
}

bool Voreinstellungen::SetDruckenPDF(bool pdf) {
    return SetBoolean(GlobaleDaten::Mandant, "DruckenPDF", pdf);
}

bool Voreinstellungen::GetDruckenCUPS() {
    return LadeFlag("DruckenCUPS", false);
}

bool Voreinstellungen::SetDruckenCUPS(bool cups) {
    return SetBoolean(GlobaleDaten::Mandant, "DruckenCUPS", cups);
}

std::string Voreinstellungen::GetCUPSDrucken() {
    return LadeText("CUPSDrucken", "lpr -o media=^1 ^2");
}

bool Voreinstellungen::SetCUPSDrucken(const std::string& befehl) {
    return SpeichereFeld(GlobaleDaten::Mandant, "CUPSDrucken", befehl);
}

std::string Voreinstellungen::GetCUPSLoeschen() {
    return LadeText("CUPSLoeschen", "rm ^1");
}

bool Voreinstellungen::SetCUPSLoeschen(const std::string& befehl) {
    return SpeichereFeld(GlobaleDaten::Mandant, "CUPSLoeschen", befehl);
}

bool Voreinstellungen::SetDruckVerbuchung(bool verbuchung) {
    return SetBoolean(GlobaleDaten::Mandant, "DruckVerbuchung", verbuchung);
}
