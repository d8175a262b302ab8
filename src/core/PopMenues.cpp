// The entries of the pick menus, built from the database, the global lists and the localized texts.

#include "core/PopMenues.h"

#include <algorithm>
#include <functional>

#include "core/DBInterface.h"
#include "core/Date.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Rechte.h"
#include "core/Hilfsroutinen.h"
#include "core/MeterModes.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "core/ZeitUtils.h"
#include "platform/Utf8.h"

namespace PopMenues {

namespace {

using RecordSetPtr = std::unique_ptr<platform::db::RecordSet>;
using platform::Utf8::ContainsIgnoreCase;
using platform::Utf8::EqualsIgnoreCase;

std::string Klein(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return s;
}

std::vector<std::string> Felder(const std::string& liste) {
    std::vector<std::string> felder;
    std::size_t start = 0;
    for (;;) {
        const std::size_t komma = liste.find(',', start);
        felder.push_back(liste.substr(start, komma == std::string::npos ? std::string::npos : komma - start));
        if (komma == std::string::npos)
            return felder;
        start = komma + 1;
    }
}

// Number menus: the key's text form, the description, and a further condition on the row.
struct NummernMenue {
    std::function<bool(std::int64_t)> vorhanden;
    std::function<std::int64_t(const std::string&)> text2Zahl;
    std::function<RecordSetPtr()> liste;
    std::string schluessel;
    std::function<std::string(std::int64_t)> zahl2Text;
    std::function<std::string(const platform::db::RecordSet&)> beschreibung;
    std::function<bool(const platform::db::RecordSet&)> bedingung;
};

std::string Textfeld(const platform::db::RecordSet& rs) {
    return rs.StringValue("Textfeld");
}

Menu NummernEintraege(const NummernMenue& m, std::string filter) {
    // A field that already holds a valid number opens the full menu.
    if (StringUtils::IstPositivZahl(filter) && m.vorhanden(m.text2Zahl(filter)))
        filter.clear();
    const bool zahl = StringUtils::IstZahl(filter);
    const std::int64_t laenge = platform::Utf8::Length(filter);
    Menu menu;
    auto rs = m.liste();
    if (!rs)
        return menu;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const std::string schluessel = m.zahl2Text(rs->Int64Value(m.schluessel));
        const std::string beschreibung = m.beschreibung(*rs);
        const bool passt = filter.empty() || (zahl ? platform::Utf8::Left(schluessel, laenge) == filter
                                                   : ContainsIgnoreCase(beschreibung, filter));
        if (passt && (!m.bedingung || m.bedingung(*rs)))
            menu.Add(schluessel + " " + beschreibung);
    }
    return menu;
}

Menu NamenEintraege(const std::function<bool(const std::string&)>& vorhanden,
                    const std::function<RecordSetPtr()>& liste, std::string filter) {
    if (vorhanden(filter))
        filter.clear();
    const bool alle = filter.empty() || platform::Utf8::Length(filter) >= 6;
    Menu menu;
    auto rs = liste();
    if (!rs)
        return menu;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const std::string text = rs->StringValue("Name") + " " + rs->StringValue("Textfeld");
        if (alle || ContainsIgnoreCase(text, filter))
            menu.Add(text);
    }
    return menu;
}

bool IstBesetzt(const std::string& einheitID, const Date& datum) {
    auto rs = DBInterface::DBSelNutzerEinheitID(einheitID);
    bool besetzt = false;
    for (; rs && !rs->AtEnd(); rs->MoveNext()) {
        const auto von = rs->DateValue("DatumVon");
        const auto bis = rs->DateValue("DatumBis");
        const auto zeit = [](const platform::db::DateTime& d) {
            return Date(d.year, d.month, d.day, d.hour, d.minute, d.second).TotalSeconds();
        };
        const bool begonnen = von && zeit(*von) < datum.TotalSeconds();
        const bool offen = !bis || bis->year <= 1715 || zeit(*bis) > datum.TotalSeconds();
        if (begonnen && offen)
            besetzt = true;
    }
    return besetzt;
}

} // namespace

std::vector<std::string> Menu::Texts() const {
    std::vector<std::string> texts;
    for (const auto& e : entries)
        texts.push_back(e.text);
    return texts;
}

// --- Text variables ----------------------------------------------------------------------------------

Menu ErstellePopVariablenDynamischEintraege(bool texte, bool verbrauchBetrag, bool funktionen) {
    struct Gruppe {
        bool dabei;
        std::function<RecordSetPtr()> abfrage;
        std::string titel;
        bool zaehler;
    };
    const Gruppe gruppen[] = {
        {true, DBInterface::DBSelKonstanten, Resourcen::ResKonstantenDP(), false},
        {texte, DBInterface::DBSelTexte, Resourcen::ResTexteDP(), false},
        {true, DBInterface::DBSelKosten, Resourcen::ResKostenDP(), false},
        {true, DBInterface::DBSelZaehler, Resourcen::ResZaehlerDP(), true},
        {true, DBInterface::DBSelZahlungen, Resourcen::ResZahlungenDP(), false},
        {funktionen, DBInterface::DBSelFunktionen, Resourcen::ResFunktionenDP(), false},
    };
    using MeterModes::Mode;
    const Mode modus1 = verbrauchBetrag ? Mode::Consumption : Mode::Reading;
    const Mode modus2 = verbrauchBetrag ? Mode::Amount : Mode::Consumption;
    Menu menu;
    for (const auto& g : gruppen) {
        if (!g.dabei)
            continue;
        auto rs = g.abfrage();
        if (!rs || rs->AtEnd())
            continue;
        if (!menu.entries.empty())
            menu.Add("", false);
        menu.Add(g.titel, false);
        for (; !rs->AtEnd(); rs->MoveNext()) {
            const std::string name = rs->StringValue("Name");
            const std::string text = rs->StringValue("Textfeld");
            if (g.zaehler) {
                for (const Mode modus : {modus1, modus2})
                    menu.Add(MeterModes::Variable(name, modus) + " " + text + " (" + MeterModes::Word(modus) + ")");
            } else {
                menu.Add(name + " " + text);
            }
        }
    }
    return menu;
}

Menu ErstellePopVariablenStatischEintraege() {
    static const char* const variablen[] = {"@Betrag@",
                                            "@BisJahr@",
                                            "@BisMonat@",
                                            "@BisNutzerJahr@",
                                            "@BisNutzerMonat@",
                                            "@Brutto@",
                                            "@BruttoAbs@",
                                            "@EinheitName@",
                                            "@EinheitNummer@",
                                            "@Erstellt@",
                                            "@ErstelltTag@",
                                            "@ErstelltMonat@",
                                            "@ErstelltJahr@",
                                            "@GuthabenNachforderung@",
                                            "@Jahr@",
                                            "@KundeAnrede@",
                                            "@KundeFax@",
                                            "@KundeKontoBLZ@",
                                            "@KundeKontoInhaber@",
                                            "@KundeKontoNummer@",
                                            "@KundeMandatsID@",
                                            "@KundeMandatsDatum@",
                                            "@KundeMandatsArt@",
                                            "@KundeLand@",
                                            "@KundeMail@",
                                            "@KundeMobil@",
                                            "@KundeName@",
                                            "@KundeNummer@",
                                            "@KundeOrt@",
                                            "@KundePLZ@",
                                            "@KundeStrasse@",
                                            "@KundeTelefon@",
                                            "@KundeText@",
                                            "@KundeWeb@",
                                            "@KundeZusatz@",
                                            "@Mwst@",
                                            "@MwstAbs@",
                                            "@Netto@",
                                            "@NettoAbs@",
                                            "@Nummer@",
                                            "@ObjektName@",
                                            "@ObjektNummer@",
                                            "@Seite@",
                                            "@Titel@",
                                            "@UStID@",
                                            "@VonJahr@",
                                            "@VonMonat@",
                                            "@VonNutzerJahr@",
                                            "@VonNutzerMonat@"};
    Menu menu;
    for (const char* v : variablen)
        menu.Add(v);
    return menu;
}

// --- Months, periods, years --------------------------------------------------------------------------

Menu ErstelleMonate() {
    Menu menu;
    for (const Text& t : {ResJanuar, ResFebruar, ResMaerz, ResApril, ResMai, ResJuni, ResJuli, ResAugust, ResSeptember,
                          ResOktober, ResNovember, ResDezember})
        menu.Add(t());
    return menu;
}

Menu ErstelleZeitAuswahl() {
    Menu menu;
    for (const Text& t :
         {ResGesamtesJahr, ResHalbjahr1, ResHalbjahr2, ResQuartal1, ResQuartal2, ResQuartal3, ResQuartal4})
        menu.Add(t());
    for (const auto& e : ErstelleMonate().entries)
        menu.entries.push_back(e);
    return menu;
}

Menu ErstelleJahre(int jahr) {
    Menu menu;
    for (int y = jahr - 5; y <= jahr + 15; ++y)
        menu.Add(std::to_string(y));
    return menu;
}

// --- Fonts, users, clients ---------------------------------------------------------------------------

Menu ErstellePopSchriftArten(const std::vector<std::string>& schriftArten, const std::string& name) {
    Menu menu;
    for (const auto& s : schriftArten)
        menu.Add(s);
    menu.selected = 0;
    for (std::size_t i = 0; i < schriftArten.size(); ++i)
        if (EqualsIgnoreCase(schriftArten[i], name)) {
            menu.selected = static_cast<int>(i);
            break;
        }
    return menu;
}

Menu ErstellePopSchriftGroessen(std::int64_t groesse, bool system) {
    Menu menu;
    if (system)
        menu.Add("System");
    for (const char* g : {"8", "9", "10", "11", "12", "13", "14", "16", "18", "24", "36", "48", "72"})
        menu.Add(g);
    menu.selected = system ? 0 : 4;
    const std::string text = std::to_string(groesse);
    for (std::size_t i = 0; i < menu.entries.size(); ++i)
        if (menu.entries[i].text == text) {
            menu.selected = static_cast<int>(i);
            break;
        }
    return menu;
}

std::optional<Menu> ErstellePopBenutzer() {
    auto rs = DBInterface::DBSelBenutzer();
    if (!rs)
        return std::nullopt;
    Menu menu;
    for (; !rs->AtEnd(); rs->MoveNext())
        menu.Add(rs->StringValue("Name"));
    return menu;
}

bool IsAllowedBenutzer(const std::string& mandant) {
    const std::string benutzer = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetBenutzerName() : std::string();
    auto nutzer = DBInterface::DBSelBenutzerName(benutzer);
    // A lookup that fails says nothing about the user's rights: no access rather than full access.
    if (!nutzer)
        return false;
    const std::string id = nutzer->AtEnd() ? std::string() : nutzer->StringValue("BenutzerID");
    auto rechte = DBInterface::DBSelRechteBenIDMandant(id, mandant);
    if (!rechte)
        return false;
    // No rights row: the user may open the client; a stored value other than reader or editor is no right.
    const std::int64_t recht = rechte->AtEnd() ? Rechte::kBearbeiter : Rechte::Aus(rechte->Int64Value("Berechtigung"));
    return recht != Rechte::kKeinRecht;
}

std::optional<Menu> ErstellePopMandanten(const std::string& mandant, bool alle) {
    auto rs = DBInterface::DBSelVoreinstellungMandanten();
    if (!rs) {
        auto& env = Environment::Current();
        env.message(StringUtils::ErsetzeText(ResFehlerKeinMandant()));
        GlobaleDaten::ForceQuit = true;
        env.quit();
        return std::nullopt;
    }
    Menu menu;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const std::string name = rs->StringValue("Wert");
        if (!alle && !IsAllowedBenutzer(name))
            continue;
        if (EqualsIgnoreCase(name, mandant))
            menu.selected = static_cast<int>(menu.entries.size());
        menu.Add(name);
    }
    return menu;
}

// --- Templates ---------------------------------------------------------------------------------------

Menu ErstelleBevelStandardBuchungenEintraege() {
    Menu menu;
    menu.Add(ResHinzufuegenPunkte());
    menu.Add(ResLoeschenPunkte());
    menu.AddSeparator();
    auto rs = DBInterface::DBSelStandardBuchungen();
    for (; rs && !rs->AtEnd(); rs->MoveNext())
        menu.Add(rs->StringValue("Textfeld"));
    return menu;
}

std::optional<std::vector<Vorlage>> StandardVerteilSchlVorlagen() {
    auto rs = DBInterface::DBSelStandardVerteilSchl();
    if (!rs)
        return std::nullopt;
    struct Sortiert {
        std::string schluessel;
        Vorlage vorlage;
    };
    std::vector<Sortiert> liste;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        std::string text = rs->StringValue("Textfeld");
        if (text.empty())
            text = rs->StringValue("Bemerkung");
        std::string schluessel;
        for (const auto& c : platform::Utf8::Characters(text))
            schluessel += platform::Utf8::FoldCase(c);
        liste.push_back({std::move(schluessel), {rs->StringValue("ID"), std::move(text)}});
    }
    // Identifiers are digit texts: the shorter one is the smaller number.
    std::stable_sort(liste.begin(), liste.end(), [](const Sortiert& a, const Sortiert& b) {
        if (a.schluessel != b.schluessel)
            return a.schluessel < b.schluessel;
        if (a.vorlage.id.size() != b.vorlage.id.size())
            return a.vorlage.id.size() < b.vorlage.id.size();
        return a.vorlage.id < b.vorlage.id;
    });
    std::vector<Vorlage> vorlagen;
    for (auto& s : liste)
        vorlagen.push_back(std::move(s.vorlage));
    return vorlagen;
}

Menu ErstelleBevelStandardVerteilSchlEintraege() {
    Menu menu;
    menu.Add(ResHinzufuegenPunkte());
    menu.Add(ResLoeschenPunkte());
    menu.AddSeparator();
    if (const auto vorlagen = StandardVerteilSchlVorlagen())
        for (const Vorlage& v : *vorlagen)
            menu.Add(v.text);
    return menu;
}

// --- Master data -------------------------------------------------------------------------------------

Menu ErstelleBevelKontenEintraege(const std::string& filter) {
    return NummernEintraege({DBInterface::DBAvailKontenKonto, StringUtils::Text2Konto,
                             [] { return DBInterface::DBSelKonten(); }, "Konto", StringUtils::Konto2Text, Textfeld,
                             nullptr},
                            filter);
}

Menu ErstelleBevelKontenBestandEintraege(const std::string& filter) {
    return NummernEintraege({DBInterface::DBAvailKontenKonto, StringUtils::Text2Konto,
                             [] { return DBInterface::DBSelKonten(); }, "Konto", StringUtils::Konto2Text, Textfeld,
                             [](const platform::db::RecordSet& rs) { return rs.Int64Value("AuswerteArt") == 1; }},
                            filter);
}

Menu ErstelleBevelPersKontenEintraege(const std::string& filter) {
    return NummernEintraege({DBInterface::DBAvailPersKtoKonto, StringUtils::Text2PersKonto,
                             [] { return DBInterface::DBSelPersKto(); }, "Konto", StringUtils::PersKto2Text,
                             Hilfsroutinen::GetPersText,
                             [](const platform::db::RecordSet& rs) { return rs.Int64Value("KundenArt") == 2; }},
                            filter);
}

Menu ErstelleBevelDebitorenKontenEintraege(const std::string& filter) {
    return ErstelleBevelPersKontenEintraege(filter);
}

Menu ErstelleBevelKostStellEintraege(const std::string& filter) {
    return NummernEintraege({DBInterface::DBAvailKostStellKostStell, StringUtils::Text2KostStell,
                             [] { return DBInterface::DBSelKostStell(); }, "Kostenstelle", StringUtils::KostStell2Text,
                             Textfeld, nullptr},
                            filter);
}

Menu ErstelleBevelObjekteEintraege(const std::string& filter) {
    return NummernEintraege({DBInterface::DBAvailObjekteNummer, StringUtils::Text2Objekt,
                             [] { return DBInterface::DBSelObjekte(); }, "Nummer", StringUtils::Objekt2Text, Textfeld,
                             nullptr},
                            filter);
}

Menu ErstelleBevelEinheitenEintraege(const std::string& objekt, const std::string& datum, const std::string& filter) {
    std::optional<Date> stichtag;
    if (!datum.empty()) {
        // A date that does not read as one cannot decide vacancy: the units are offered as without a date.
        stichtag = StringUtils::Text2Date(datum);
        // Periods are stored as days: a period that begins or ends on the day leaves the unit vacant.
        if (stichtag)
            ZeitUtils::TagesAnfang(*stichtag);
    }
    std::function<bool(const platform::db::RecordSet&)> frei;
    if (stichtag)
        frei = [d = *stichtag](const platform::db::RecordSet& rs) { return !IstBesetzt(rs.StringValue("ID"), d); };
    std::function<RecordSetPtr()> liste = [objekt]() -> RecordSetPtr {
        if (objekt.empty())
            return DBInterface::DBSelEinheiten();
        return DBInterface::DBSelEinheitenObjekt(StringUtils::Text2Objekt(objekt));
    };
    return NummernEintraege({DBInterface::DBAvailEinheitenNummer, StringUtils::Text2Einheit, liste, "Nummer",
                             StringUtils::Einheit2Text, Textfeld, frei},
                            filter);
}

Menu ErstelleBevelSteuerSchluesselEintraege(const std::string& filter0) {
    std::string filter = filter0;
    if (DBInterface::DBAvailSteuerSchluessel(filter))
        filter.clear();
    const std::int64_t laenge = platform::Utf8::Length(filter);
    Menu menu;
    auto rs = DBInterface::DBSelSteuer();
    if (!rs)
        return menu;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const std::string schluessel = rs->StringValue("Schluessel");
        const std::string text = rs->StringValue("Textfeld");
        if (filter.empty() || ContainsIgnoreCase(text, filter) ||
            EqualsIgnoreCase(platform::Utf8::Left(schluessel, laenge), filter))
            menu.Add(schluessel + " " + text);
    }
    return menu;
}

Menu ErstelleBevelKostenEintraege(const std::string& filter) {
    return NamenEintraege(
        DBInterface::DBAvailKostenName, [] { return DBInterface::DBSelKosten(); }, filter);
}

Menu ErstelleBevelZaehlerEintraege(const std::string& filter) {
    return NamenEintraege(
        DBInterface::DBAvailZaehlerName, [] { return DBInterface::DBSelZaehler(); }, filter);
}

Menu ErstelleBevelZahlungenEintraege(const std::string& filter) {
    return NamenEintraege(
        DBInterface::DBAvailZahlungenName, [] { return DBInterface::DBSelZahlungen(); }, filter);
}

// --- Code lists --------------------------------------------------------------------------------------

Menu ErstelleKonstantenEintraege(const std::string& liste) {
    Menu menu;
    for (const auto& feld : Felder(liste)) {
        menu.Add(feld);
    }
    return menu;
}

std::string AbrechnungsStatiListe() {
    const bool buchhaltung = GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetBuchhaltung();
    return buchhaltung ? GlobaleDaten::AbrechnungsStatiMitBuch() : GlobaleDaten::AbrechnungsStati();
}

// --- Stored lists ------------------------------------------------------------------------------------

Menu ErstelleBevelDynTexteEintraege() {
    Menu menu;
    for (std::size_t i = 1; i <= 30; ++i) {
        if (!GlobaleDaten::DynBuchText[i].empty())
            menu.Add(GlobaleDaten::DynBuchText[i]);
    }
    return menu;
}

Menu ErstelleBevelFestTexteEintraege(const std::string& name, bool leerErst) {
    Menu menu;
    if (leerErst)
        menu.Add("");
    auto rs = DBInterface::DBSelFestTexte(name);
    for (; rs && !rs->AtEnd(); rs->MoveNext()) {
        const std::string inhalt = rs->StringValue("Inhalt");
        if (!inhalt.empty())
            menu.Add(inhalt);
    }
    menu.Add(ResMenueAendern());
    return menu;
}

Menu ErstelleBevelBelegEintraege() {
    Menu menu;
    auto rs = DBInterface::DBSelBuchungenZeitraum(1, 12, GlobaleDaten::BuchungsJahr);
    std::string letzter;
    for (; rs && !rs->AtEnd(); rs->MoveNext()) {
        const std::string beleg = rs->StringValue("BelegNummer");
        if (!EqualsIgnoreCase(beleg, letzter)) {
            menu.Add(beleg);
            letzter = beleg;
        }
    }
    return menu;
}

Menu ErstelleBevelAbschnitteEintraege() {
    Menu menu;
    auto rs = DBInterface::DBSelVerteilSchluessel();
    if (!rs)
        return menu;
    std::string letzter;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const std::string abschnitt = rs->StringValue("Abschnitt");
        if (!EqualsIgnoreCase(abschnitt, letzter)) {
            menu.Add(abschnitt);
            letzter = abschnitt;
        }
    }
    // The letter after the last section, for a new one; a list without sections starts at "A".
    if (letzter.empty()) {
        menu.Add("A");
    } else if (Klein(letzter) < "z") {
        const char32_t erster = platform::Utf8::CodePoint(platform::Utf8::Left(letzter, 1));
        menu.Add(platform::Utf8::FromCodePoint(erster + 1));
    }
    return menu;
}

} // namespace PopMenues
