#include "statements/LetterText.h"

#include <algorithm>

#include "core/DBInterface.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "platform/StyledText.h"
#include "platform/Utf8.h"
#include "statements/LookupMemo.h"
#include "statements/StoredPositions.h"

namespace LetterText {

namespace {

constexpr std::size_t npos = std::string::npos;

bool Leerraum(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string Trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && Leerraum(s[a]))
        ++a;
    while (b > a && Leerraum(s[b - 1]))
        --b;
    return std::string(s.substr(a, b - a));
}

// A letter of a function's name: an ASCII letter or any byte of a character beyond ASCII, so translated
// names with accented letters are names too.
bool Buchstabe(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

// A call as the parse found it: byte positions of its "#", "(", the two ";", the ")" before its closing
// "#" and that "#"; its depth (1 for a call in running text) and the calls nested in it, by index.
struct Knoten {
    std::size_t start = 0;
    std::size_t klammer = 0;
    std::size_t semi1 = npos;
    std::size_t semi2 = npos;
    std::size_t zu = npos;
    std::size_t ende = npos;
    std::size_t tiefe = 1;
    std::vector<std::size_t> kinder;
};

struct Baum {
    std::vector<Knoten> knoten;    // closed calls, each after the calls nested in it
    std::vector<std::size_t> oben; // the calls in running text, in text order
};

class Parser {
public:
    explicit Parser(const Markiert& m) : t_(m.text), g_(m.geschrieben) {}

    // One scan, no recursion: open calls wait on a stack of their own, so any depth of nesting is read.
    Baum Lies() {
        Baum baum;
        std::vector<Knoten> offen;
        const auto kinderVon = [&]() -> std::vector<std::size_t>& {
            return offen.empty() ? baum.oben : offen.back().kinder;
        };
        std::size_t i = 0;
        while (i < t_.size()) {
            if (!g_[i]) {
                ++i;
                continue;
            }
            const char c = t_[i];
            if (c == '#') {
                if (!offen.empty()) {
                    if (const std::size_t zu = Schliesst(i); zu != npos) {
                        Knoten k = std::move(offen.back());
                        offen.pop_back();
                        k.zu = zu;
                        k.ende = i;
                        baum.knoten.push_back(std::move(k));
                        kinderVon().push_back(baum.knoten.size() - 1);
                        ++i;
                        continue;
                    }
                }
                if (const std::size_t klammer = Beginnt(i); klammer != npos) {
                    Knoten k;
                    k.start = i;
                    k.klammer = klammer;
                    k.tiefe = offen.size() + 1;
                    offen.push_back(std::move(k));
                    i = klammer + 1;
                    continue;
                }
            } else if (c == ';' && !offen.empty()) {
                Knoten& k = offen.back();
                if (k.semi1 == npos)
                    k.semi1 = i;
                else if (k.semi2 == npos)
                    k.semi2 = i;
            }
            ++i;
        }
        // A call never closed is text; the calls closed inside it belong to the level around it.
        while (!offen.empty()) {
            std::vector<std::size_t> kinder = std::move(offen.back().kinder);
            offen.pop_back();
            auto& ziel = kinderVon();
            ziel.insert(ziel.end(), kinder.begin(), kinder.end());
        }
        return baum;
    }

private:
    bool Ist(std::size_t i, char c) const { return i < t_.size() && g_[i] && t_[i] == c; }

    // The position of the "(" when a call begins at the "#" at i: letters, blanks around them allowed.
    std::size_t Beginnt(std::size_t i) const {
        std::size_t j = i + 1;
        while (Ist(j, ' ') || Ist(j, '\t'))
            ++j;
        while (j < t_.size() && g_[j] && Buchstabe(static_cast<unsigned char>(t_[j])))
            ++j;
        while (Ist(j, ' ') || Ist(j, '\t'))
            ++j;
        return Ist(j, '(') ? j : npos;
    }

    // The position of the ")" when the "#" at i closes a call: right after it, or after one blank.
    std::size_t Schliesst(std::size_t i) const {
        if (i >= 1 && Ist(i - 1, ')'))
            return i - 1;
        if (i >= 2 && Ist(i - 1, ' ') && Ist(i - 2, ')'))
            return i - 2;
        return npos;
    }

    const std::string& t_;
    const std::vector<bool>& g_;
};

class Auswertung {
public:
    Auswertung(const Markiert& m, const Baum& b, const Funktionsnamen& n) : t_(m.text), b_(b), n_(n) {}

    std::string Bereich(std::size_t von, std::size_t bis, const std::vector<std::size_t>& kinder) const {
        std::string out;
        std::size_t pos = von;
        for (const std::size_t index : kinder) {
            const Knoten& k = b_.knoten[index];
            if (k.start < von || k.ende >= bis)
                continue;
            out.append(t_, pos, k.start - pos);
            out += Wert(k);
            pos = k.ende + 1;
        }
        out.append(t_, pos, bis - pos);
        return out;
    }

private:
    // Recursion ends at the nesting limit: a deeper call is copied as written.
    std::string Wert(const Knoten& k) const {
        if (k.tiefe > kMaxTiefe || k.semi1 == npos || k.semi2 == npos)
            return t_.substr(k.start, k.ende - k.start + 1);
        const std::string name = Trim(std::string_view(t_).substr(k.start + 1, k.klammer - k.start - 1));
        const std::string erstes = Trim(std::string_view(t_).substr(k.klammer + 1, k.semi1 - k.klammer - 1));
        const std::string zweites = Bereich(k.semi1 + 1, k.semi2, k.kinder);
        const std::string drittes = Bereich(k.semi2 + 1, k.zu, k.kinder);
        if (NameGleich(name, n_.positiv))
            return erstes.find('-') != npos ? drittes : zweites;
        if (NameGleich(name, n_.vorhanden))
            return erstes.empty() ? drittes : zweites;
        return n_.fehlerKopf + StringUtils::ErsetzeText(n_.fehlerSchwanz, name);
    }

    const std::string& t_;
    const Baum& b_;
    const Funktionsnamen& n_;
};

std::string Datum(const platform::db::RecordSet& rs, const char* spalte) {
    return StringUtils::Date2Text(StoredPositions::AusDatenbank(rs.DateValue(spalte)));
}

// Entry n (from 1) of a comma-separated localized list, as written; empty for any other n.
std::string Eintrag(const std::string& liste, std::int64_t n) {
    std::size_t anfang = 0;
    for (std::int64_t i = 1;; ++i) {
        const std::size_t komma = liste.find(',', anfang);
        if (i == n)
            return liste.substr(anfang, komma == npos ? npos : komma - anfang);
        if (komma == npos || i > n)
            return {};
        anfang = komma + 1;
    }
}

} // namespace

void Markiert::Anhaengen(std::string_view teil, bool alsGeschrieben) {
    text.append(teil);
    geschrieben.insert(geschrieben.end(), teil.size(), alsGeschrieben);
}

Markiert Markiert::Geschrieben(std::string_view text) {
    Markiert m;
    m.Anhaengen(text, true);
    return m;
}

Markiert ErsetzeVariablen(std::string_view text, const Aufloeser& aufloesen) {
    Markiert out;
    out.text.reserve(text.size());
    out.geschrieben.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t at = text.find('@', pos);
        const std::size_t zu = at == npos ? npos : text.find('@', at + 1);
        if (zu == npos) {
            out.Anhaengen(text.substr(pos), true);
            break;
        }
        out.Anhaengen(text.substr(pos, at - pos), true);
        if (auto wert = aufloesen(std::string(text.substr(at + 1, zu - at - 1))))
            out.Anhaengen(*wert, false);
        else
            out.Anhaengen(text.substr(at, zu - at + 1), true);
        pos = zu + 1;
    }
    return out;
}

namespace {

bool Ascii(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

char Klein(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool NameGleich(std::string_view name, std::string_view variable) {
    // A character is one to four bytes, so a name of another length cannot be the variable.
    if (4 * name.size() < variable.size() || name.size() > 4 * variable.size())
        return false;
    if (Ascii(name) && Ascii(variable)) {
        if (name.size() != variable.size())
            return false;
        for (std::size_t i = 0; i < name.size(); ++i)
            if (Klein(name[i]) != Klein(variable[i]))
                return false;
        return true;
    }
    return platform::Utf8::EqualsIgnoreCase(name, variable);
}

bool NameBeginnt(std::string_view name, std::string_view anfang) {
    const std::string_view kopf = name.substr(0, 4 * anfang.size());
    if (Ascii(kopf) && Ascii(anfang))
        return NameGleich(name.substr(0, std::min(name.size(), anfang.size())), anfang);
    return platform::Utf8::StartsWithIgnoreCase(kopf, anfang);
}

std::optional<std::string> ErstelltWert(const std::string& name, const std::string& erstellt) {
    if (!NameBeginnt(name, "Erstellt"))
        return std::nullopt;
    const std::string variable = "@" + name + "@";
    if (NameGleich(name, "ErstelltTag") || NameGleich(name, "ErstelltMonat") || NameGleich(name, "ErstelltJahr"))
        return Hilfsroutinen::ErsetzeDatumVariable(variable, erstellt, "@ErstelltTag@", "@ErstelltMonat@",
                                                   "@ErstelltJahr@");
    return Hilfsroutinen::ErsetzeDatumVariable(variable, "@Erstellt@", erstellt);
}

std::optional<std::string> BetragWert(const std::string& name, const std::string& variable, const std::string& betrag) {
    if (!NameBeginnt(name, variable))
        return std::nullopt;
    if (!NameGleich(name, variable) && !NameGleich(name, variable + "V") && !NameGleich(name, variable + "N"))
        return std::nullopt;
    return Hilfsroutinen::ErsetzeBetragVariable("@" + name + "@", "@" + variable + "@", betrag);
}

std::string ErsetzeFunktionen(const Markiert& text, const Funktionsnamen& namen) {
    if (text.text.find('#') == npos)
        return text.text;
    const Baum baum = Parser(text).Lies();
    return Auswertung(text, baum, namen).Bereich(0, text.text.size(), baum.oben);
}

Aufruf ParseFunktion(std::string_view text) {
    Aufruf a;
    const Markiert m = Markiert::Geschrieben(text);
    const Baum baum = Parser(m).Lies();
    for (const std::size_t index : baum.oben) {
        const Knoten& k = baum.knoten[index];
        if (k.semi1 == npos || k.semi2 == npos)
            continue;
        const std::string_view t = m.text;
        a.start = platform::Utf8::Length(t.substr(0, k.start)) + 1;
        a.ende = platform::Utf8::Length(t.substr(0, k.ende)) + 1;
        a.name = Trim(t.substr(k.start + 1, k.klammer - k.start - 1));
        a.erstes = Trim(t.substr(k.klammer + 1, k.semi1 - k.klammer - 1));
        a.zweites = std::string(t.substr(k.semi1 + 1, k.semi2 - k.semi1 - 1));
        a.drittes = std::string(t.substr(k.semi2 + 1, k.zu - k.semi2 - 1));
        break;
    }
    return a;
}

std::vector<std::pair<std::string, std::string>> PersKtoWerte(std::int64_t konto) {
    auto rs = DBInterface::DBSelPersKtoKonto(konto);
    if (!rs) {
        const std::string meldung = GlobaleDaten::Datenbank ? GlobaleDaten::Datenbank->ErrorMessage() : std::string();
        throw LookupError(meldung.empty() ? "query failed" : meldung);
    }
    if (rs->RecordCount() != 1)
        return {};
    const auto text = [&](const char* spalte) { return rs->StringValue(spalte); };
    return {
        {"KundeAnrede", text("KdAnrede")},
        {"KundeFax", text("KdFax")},
        {"KundeLand", text("KdLand")},
        {"KundeMail", text("KdMail")},
        {"KundeMobil", text("KdMobil")},
        {"KundeOrt", text("KdOrt")},
        {"KundePLZ", text("KdPLZ")},
        {"KundeStrasse", text("KdStrasse")},
        {"KundeTelefon", text("KdTelefon")},
        {"KundeWeb", text("KdWeb")},
        {"KundeZusatz", text("KdZusatz")},
        {"KundeKontoBLZ", text("KontoBLZ")},
        {"KundeKontoInhaber", text("KontoInhaber")},
        {"KundeKontoNummer", text("KontoNummer")},
        {"KundeMandatsID", text("MandatsID")},
        {"KundeMandatsDatum", Datum(*rs, "MandatsDatum")},
        {"KundeMandatsArt", Eintrag(GlobaleDaten::SepaArten(), rs->Int64Value("MandatsArt"))},
        {"KundeText", text("Textfeld")},
    };
}

std::string ErsetzePersKtoVariablen(const std::string& text, std::int64_t konto) {
    if (text.find('@') == npos)
        return text;
    const auto werte = PersKtoWerte(konto);
    return ErsetzeVariablen(text,
                            [&](const std::string& name) -> std::optional<std::string> {
                                for (const auto& [variable, wert] : werte)
                                    if (NameGleich(name, variable))
                                        return wert;
                                return std::nullopt;
                            })
        .text;
}

void FuelleBrief(std::string& text, const std::function<std::string(const std::string& lauf)>& fuelleLauf) {
    if (text.empty())
        return;
    const platform::StyledText quelle = platform::StyledText::FromRTF(StringUtils::KorrLinuxToRTF(text));
    if (quelle.IsEmpty()) {
        text = std::string(kLeererBrief);
        return;
    }
    platform::StyledText ergebnis;
    for (const auto& lauf : quelle.Runs()) {
        const std::string gefuellt = fuelleLauf(lauf.text);
        if (!gefuellt.empty())
            ergebnis.Append(gefuellt, lauf.style);
    }
    text = StringUtils::KorrLinuxFromRTF(ergebnis.ToRTF());
}

bool Fehlgeschlagen(std::string& text, const std::string& fenster, const std::string& grund) {
    Debug::SchreibeDebug(fenster + " VariablenErsetzung Fehler: " + grund);
    text = std::string(kLeererBrief);
    return false;
}

} // namespace LetterText
