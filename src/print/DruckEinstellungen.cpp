#include "print/DruckEinstellungen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/StringUtils.h"

namespace DruckEinstellungen {

double ZahlWert(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negativ = text[i++] == '-';
    double wert = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        wert = wert * 10 + (text[i++] - '0');
    if (i < text.size() && text[i] == '.') {
        double stelle = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, stelle /= 10)
            wert += (text[i] - '0') * stelle;
    }
    return negativ ? -wert : wert;
}

std::int64_t GanzZahl(const std::string& text) {
    const double wert = std::trunc(ZahlWert(text));
    // A number beyond any size a page can have is no number.
    if (!std::isfinite(wert) || std::fabs(wert) > 9.0e15)
        return 0;
    return static_cast<std::int64_t>(wert);
}

std::string ZahlText(double value) {
    if (std::trunc(value) == value && std::fabs(value) < 9.0e15)
        return StringUtils::IntegerText(static_cast<std::int64_t>(value));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

std::vector<std::string> ListenEintraege(const std::string& text) {
    std::vector<std::string> eintraege;
    std::string aktuell;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            eintraege.push_back(aktuell);
            aktuell.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            aktuell += text[i];
        }
    }
    eintraege.push_back(aktuell);
    return eintraege;
}

std::optional<std::string> PDFPapierformat(int index) {
    static const char* const formate[] = {"a3", "a4", "a5", "letter", "legal"};
    if (index < 0 || index > 4)
        return std::nullopt;
    return formate[index];
}

std::optional<std::string> PDFAusrichtung(int index) {
    if (index == 0)
        return "p";
    if (index == 1)
        return "l";
    return std::nullopt;
}

std::optional<std::string> CUPSPapier(int index) {
    if (index == 0)
        return "A4";
    if (index == 1)
        return "Letter";
    return std::nullopt;
}

std::optional<std::int64_t> CUPSSkalierfaktor(int index) {
    if (index < 0 || index > 2)
        return std::nullopt;
    return std::int64_t{2} << index;
}

std::optional<std::int64_t> CUPSAufloesung(int index) {
    if (index < 0 || index > 2)
        return std::nullopt;
    return std::int64_t{150} << index;
}

CUPSDetail CUPSDetailWerte(int papierIndex, int aufloesungIndex) {
    std::int64_t breite = 0, hoehe = 0;
    if (papierIndex == 0) {
        breite = 595;
        hoehe = 842;
    } else if (papierIndex == 1) {
        breite = 612;
        hoehe = 792;
    }
    const std::int64_t f = CUPSSkalierfaktor(aufloesungIndex).value_or(0);
    return {50 * f, 5 * f, breite * f, hoehe * f};
}

std::string AnzahlHoch(const std::string& text) {
    return ZahlText(ZahlWert(text) + 1);
}

std::string AnzahlRunter(const std::string& text) {
    return ZahlText(std::max(1.0, ZahlWert(text) - 1));
}

} // namespace DruckEinstellungen
