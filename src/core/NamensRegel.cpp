#include "core/NamensRegel.h"

#include "core/DBInterfaceQuery.h"
#include "core/FormelWoerter.h"
#include "core/GlobaleDaten.h"
#include "core/MandantSperre.h"
#include "platform/Utf8.h"
#include "platform/db/Database.h"

namespace NamensRegel {

namespace Utf8 = platform::Utf8;

namespace {

bool Steuerzeichen(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

} // namespace

const char* Tabelle(Art art) {
    switch (art) {
    case Art::Konstanten:
        return "Konstanten";
    case Art::Texte:
        return "Texte";
    case Art::Kosten:
        return "Kosten";
    case Art::Zaehler:
        return "Zaehler";
    case Art::Zahlungen:
        return "Zahlungen";
    case Art::Funktionen:
        return "Funktionen";
    }
    return "";
}

const std::vector<Art>& Arten() {
    static const std::vector<Art> arten = {Art::Konstanten, Art::Texte,     Art::Kosten,
                                           Art::Zaehler,    Art::Zahlungen, Art::Funktionen};
    return arten;
}

std::string Gross(std::string_view name) {
    return Utf8::Upper(name);
}

Befund PruefeForm(std::string_view name) {
    if (Utf8::Length(name) != kLaenge)
        return Befund::Laenge;
    for (std::size_t pos = 0; pos < name.size();) {
        const auto d = Utf8::DecodeAt(name, pos);
        // A byte that starts no character is no letter of a name either.
        if (d.length == 0)
            return Befund::Zeichen;
        if (d.codePoint == U'@' || Steuerzeichen(d.codePoint))
            return Befund::Zeichen;
        pos += d.length;
    }
    for (const std::string& wort : FormelWoerter::Alle())
        if (Utf8::ContainsIgnoreCase(name, wort))
            return Befund::Reserviert;
    return Befund::Frei;
}

Ergebnis Pruefe(const std::string& name) {
    return Pruefe(DBInterface::detail::Db(), GlobaleDaten::Mandant, name);
}

Ergebnis Pruefe(platform::db::Connection& db, const std::string& mandant, const std::string& name) {
    Ergebnis e;
    e.befund = PruefeForm(name);
    if (!e.ok())
        return e;
    // Names are few per client; reading them all lets the comparison fold letter case the same way on
    // both backends, also beyond ASCII, where SQL's UPPER differs between them.
    for (Art art : Arten()) {
        auto rs = db.Select(std::string("SELECT Name FROM ") + Tabelle(art) + " WHERE Mandant = ?", {mandant});
        if (!rs) {
            e.befund = Befund::Fehler;
            e.meldung = db.ErrorMessage();
            return e;
        }
        for (; !rs->AtEnd(); rs->MoveNext())
            if (Utf8::EqualsIgnoreCase(rs->StringValue("Name"), name)) {
                e.befund = Befund::Vergeben;
                e.art = art;
                return e;
            }
    }
    return e;
}

Ergebnis PruefeGesperrt(const std::string& name) {
    return PruefeGesperrt(DBInterface::detail::Db(), GlobaleDaten::Mandant, name);
}

Ergebnis PruefeGesperrt(platform::db::Connection& db, const std::string& mandant, const std::string& name) {
    if (!MandantSperre::Sperre(db, mandant)) {
        Ergebnis e;
        e.befund = Befund::Fehler;
        e.meldung = db.ErrorMessage();
        return e;
    }
    return Pruefe(db, mandant, name);
}

} // namespace NamensRegel
