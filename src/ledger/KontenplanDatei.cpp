#include "ledger/KontenplanDatei.h"

#include <cctype>

#include "platform/Encoding.h"

namespace KontenplanDatei {

std::vector<std::string> Zeilen(std::string_view bytes) {
    std::string ohneLF;
    ohneLF.reserve(bytes.size());
    for (char c : bytes)
        if (c != '\n')
            ohneLF.push_back(c);
    // Mac Roman maps every byte to a character, so converting before splitting keeps each CR in place.
    const std::string text = platform::Encoding::ToUtf8(ohneLF, platform::Encoding::Charset::MacRoman);
    std::vector<std::string> zeilen;
    std::string::size_type anfang = 0;
    for (;;) {
        const auto cr = text.find('\r', anfang);
        if (cr == std::string::npos) {
            zeilen.push_back(text.substr(anfang));
            break;
        }
        zeilen.push_back(text.substr(anfang, cr - anfang));
        anfang = cr + 1;
    }
    return zeilen;
}

std::vector<std::string> Felder(const std::string& zeile, std::size_t anzahl) {
    std::vector<std::string> felder(anzahl);
    std::size_t n = 0;
    std::string::size_type anfang = 0;
    while (n < anzahl) {
        const auto tab = zeile.find('\t', anfang);
        felder[n++] = zeile.substr(anfang, tab == std::string::npos ? std::string::npos : tab - anfang);
        if (tab == std::string::npos)
            break;
        anfang = tab + 1;
    }
    return felder;
}

namespace {

std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    const auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

std::string Gross(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

std::vector<IndexEintrag> LeseIndex(std::string_view bytes) {
    std::vector<IndexEintrag> eintraege;
    for (const std::string& zeile : Zeilen(bytes)) {
        const auto f = Felder(zeile, 3);
        eintraege.push_back({Trim(f[0]), f[1], f[2]});
    }
    return eintraege;
}

bool IstPlanKonto(const std::string& feld) {
    // ASCII digits only: a minus sign or a blank would make a number the chart cannot hold.
    if (feld.empty())
        return false;
    std::int64_t wert = 0;
    for (char c : feld) {
        if (c < '0' || c > '9')
            return false;
        wert = wert * 10 + (c - '0');
        if (wert > 9999)
            return false;
    }
    return true;
}

std::vector<PlanKonto> LeseKontenplan(std::string_view bytes) {
    std::vector<PlanKonto> konten;
    for (const std::string& zeile : Zeilen(bytes)) {
        const auto f = Felder(zeile, 6);
        if (!IstPlanKonto(f[0]))
            continue;
        PlanKonto k;
        k.nummer = f[0];
        k.konto = std::stoll(f[0]); // at most 9999, checked above
        k.kontenArt = f[1];
        k.auswerteArt = f[2];
        k.steuer = f[3];
        k.automatik = f[4];
        k.text = f[5];
        konten.push_back(std::move(k));
    }
    return konten;
}

std::int64_t ArtNummer(const std::string& buchstabe, const std::string& buchstaben) {
    if (buchstabe.empty())
        return 0;
    const std::string gross = Gross(buchstabe);
    const std::string liste = Gross(buchstaben);
    // A letter of the list is one character; a longer text is no letter of it.
    if (gross.size() != 1)
        return 0;
    const auto pos = liste.find(gross);
    return pos == std::string::npos ? 0 : static_cast<std::int64_t>(pos) + 1;
}

} // namespace KontenplanDatei
