#include "ledger/PersKtoPruefung.h"

#include "core/ZeitUtils.h"
#include "ledger/StammdatenSpeichern.h"
#include "platform/Utf8.h"
#include "ui/FieldRules.h"

namespace PersKtoPruefung {

bool Konto(const std::string& text, bool aendern, const NummerVorhanden& vorhanden) {
    if (aendern)
        return true;
    const auto nummer = StammdatenSpeichern::PersKtoNummer(text);
    if (!nummer)
        return false;
    const auto da = vorhanden(*nummer);
    return da.has_value() && !*da;
}

Buchstabe Letter(const std::string& text, const std::vector<std::string>& eintraege) {
    Buchstabe b;
    const std::string gross = platform::Utf8::Upper(text);
    b.eintrag = FieldRules::FindByFirstCharacter(eintraege, gross);
    b.ok = b.eintrag >= 0;
    if (b.ok)
        b.text = gross;
    return b;
}

Buchstabe Art(const std::string& text, const std::vector<std::string>& eintraege, bool buchhaltung) {
    if (!buchhaltung)
        return Buchstabe{true, text, -1};
    return Letter(text, eintraege);
}

Buchstabe Abrechnung(const std::string& text, const std::vector<std::string>& eintraege) {
    return Letter(text, eintraege);
}

SachKontoErgebnis SachKonto(const std::string& text, bool buchhaltung, const BestandsKonto& kontoText) {
    if (!buchhaltung)
        return {true, std::nullopt};
    const auto name = text.empty() ? std::nullopt : kontoText(text);
    // A label with nothing to show keeps one blank, so that it keeps its height.
    return {name.has_value(), name && !name->empty() ? *name : std::string(" ")};
}

bool MandatsDatum(const std::string& text, bool aktiv) {
    if (!aktiv || text.empty())
        return true;
    std::optional<Date> datum;
    return ZeitUtils::ParseDatum(text, datum) && datum.has_value();
}

bool Mahnung(const std::string& text) {
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool Flags::Alle() const {
    return konto && art && abrechnung && sachKto && mandatsDatum && mahnung1 && mahnung2 && mahnung3;
}

bool OkAn(const Flags& flags, const std::function<bool()>& konstantenOK, const std::function<bool()>& texteOK) {
    return flags.Alle() && konstantenOK() && texteOK();
}

Gruppe BankGruppe(int index) {
    if (index == 1)
        return Gruppe::Inland;
    if (index >= 2)
        return Gruppe::Sepa;
    return Gruppe::Keine;
}

Banking BankingFuer(int index) {
    Banking b;
    switch (BankGruppe(index)) {
    case Gruppe::Keine:
        b.kontoLeeren = true;
        b.mandatLeeren = true;
        break;
    case Gruppe::Inland:
        b.konto = true;
        b.mandatLeeren = true;
        b.texteSetzen = true;
        break;
    case Gruppe::Sepa:
        b.konto = true;
        b.mandat = true;
        b.texteSetzen = true;
        b.sepaTexte = true;
        break;
    }
    return b;
}

} // namespace PersKtoPruefung
