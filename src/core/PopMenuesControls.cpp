// The pick menus put into the toolkit's pop-up menus, menu buttons and hierarchical menus.

#include <chrono>

#include "core/GlobaleDaten.h"
#include "core/PopMenues.h"
#include "platform/Clock.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/PopupMenu.h"

namespace PopMenues {

using platform::gui::BevelButton;
using platform::gui::MenuItem;
using platform::gui::PopupMenu;

void Fill(PopupMenu& control, const Menu& menu) {
    control.RemoveAllRows();
    for (const auto& e : menu.entries)
        control.AddRow(e.text);
    if (menu.selected >= 0)
        control.SetListIndex(menu.selected);
}

void Fill(BevelButton& control, const Menu& menu) {
    control.RemoveAllRows();
    for (const auto& e : menu.entries) {
        if (e.separator)
            control.AddSeparator();
        else
            control.AddRow(e.text);
    }
}

void AddPopupMenuItem(MenuItem& parent, bool enabled, const std::string& text) {
    // A text of "-" would draw a separator line; a blank row is what the menus mean by it.
    auto item = MenuItem::Create({}, text == "-" ? " -" : text);
    item->SetEnabled(enabled);
    item->SetAutoEnable(false);
    parent.Append(item);
}

std::shared_ptr<MenuItem> MakeMenuItem(const Menu& menu) {
    auto root = MenuItem::Create({}, {});
    for (const auto& e : menu.entries)
        AddPopupMenuItem(*root, e.enabled, e.text);
    return root;
}

std::shared_ptr<MenuItem> ErstellePopVariablenDynamisch(bool texte, bool verbrauchBetrag, bool funktionen) {
    return MakeMenuItem(ErstellePopVariablenDynamischEintraege(texte, verbrauchBetrag, funktionen));
}

std::shared_ptr<MenuItem> ErstellePopVariablenStatisch() {
    return MakeMenuItem(ErstellePopVariablenStatischEintraege());
}

void ErstellePopMonate(PopupMenu& menu) {
    Fill(menu, ErstelleMonate());
}
void ErstelleBevelMonate(BevelButton& button) {
    Fill(button, ErstelleMonate());
}
void ErstelleBevelZeitAuswahl(BevelButton& button) {
    Fill(button, ErstelleZeitAuswahl());
}
void ErstelleBevelJahre(BevelButton& button) {
    Fill(button, ErstelleJahre(platform::Clock::Now().year));
}

void ErstellePopSchriftArten(PopupMenu& menu, const std::string& name) {
    if (GlobaleDaten::SchriftArten.empty()) {
        GlobaleDaten::SchriftArten = platform::gui::Fonts::InstalledFamilies();
        std::sort(GlobaleDaten::SchriftArten.begin(), GlobaleDaten::SchriftArten.end());
    }
    Fill(menu, ErstellePopSchriftArten(GlobaleDaten::SchriftArten, name));
}
void ErstellePopSchriftGroessen(PopupMenu& menu, std::int64_t groesse, bool system) {
    Fill(menu, ErstellePopSchriftGroessen(groesse, system));
}
void ErstellePopBenutzer(PopupMenu& menu) {
    if (auto m = ErstellePopBenutzer())
        Fill(menu, *m);
}
void ErstellePopMandanten(PopupMenu& menu, const std::string& mandant, bool alle) {
    if (auto m = ErstellePopMandanten(mandant, alle))
        Fill(menu, *m);
}

void ErstelleBevelStandardBuchungen(BevelButton& button) {
    Fill(button, ErstelleBevelStandardBuchungenEintraege());
}
void ErstelleBevelStandardVerteilSchl(BevelButton& button) {
    std::vector<std::string> ids;
    ErstelleBevelStandardVerteilSchl(button, ids);
}
void ErstelleBevelStandardVerteilSchl(BevelButton& button, std::vector<std::string>& ids) {
    Menu menu;
    menu.Add(ResHinzufuegenPunkte());
    menu.Add(ResLoeschenPunkte());
    menu.AddSeparator();
    ids.clear();
    if (const auto vorlagen = StandardVerteilSchlVorlagen())
        for (const Vorlage& v : *vorlagen) {
            menu.Add(v.text);
            ids.push_back(v.id);
        }
    Fill(button, menu);
}

void ErstelleBevelKonten(BevelButton& button, const std::string& filter) {
    Fill(button, ErstelleBevelKontenEintraege(filter));
}
void ErstelleBevelKontenBestand(BevelButton& button, const std::string& filter) {
    Fill(button, ErstelleBevelKontenBestandEintraege(filter));
}
void ErstelleBevelPersKonten(BevelButton& button, const std::string& filter) {
    Fill(button, ErstelleBevelPersKontenEintraege(filter));
}
void ErstelleBevelDebitorenKonten(BevelButton& button, const std::string& filter) {
    Fill(button, ErstelleBevelDebitorenKontenEintraege(filter));
}
void ErstelleBevelKostStell(BevelButton& button, const std::string& filter) {
    Fill(button, ErstelleBevelKostStellEintraege(filter));
}
void ErstelleBevelObjekte(BevelButton& button, const std::string& filter) {
    Fill(button, ErstelleBevelObjekteEintraege(filter));
}
void ErstelleBevelEinheiten(BevelButton& button, const std::string& objekt, const std::string& filter) {
    ErstelleBevelEinheiten(button, objekt, "", filter);
}
void ErstelleBevelEinheiten(BevelButton& button, const std::string& objekt, const std::string& datum,
                            const std::string& filter) {
    Fill(button, ErstelleBevelEinheitenEintraege(objekt, datum, filter));
}
void ErstelleBevelSteuerSchluessel(BevelButton& button, const std::string& filter) {
    Fill(button, ErstelleBevelSteuerSchluesselEintraege(filter));
}
void ErstelleBevelKosten(BevelButton& button, const std::string& filter) {
    Fill(button, ErstelleBevelKostenEintraege(filter));
}
void ErstelleBevelZaehler(BevelButton& button, const std::string& filter) {
    Fill(button, ErstelleBevelZaehlerEintraege(filter));
}
void ErstelleBevelZahlungen(BevelButton& button, const std::string& filter) {
    Fill(button, ErstelleBevelZahlungenEintraege(filter));
}

void ErstelleBevelKonstanten(BevelButton& button, const std::string& liste) {
    Fill(button, ErstelleKonstantenEintraege(liste));
}
void ErstellePopKonstanten(PopupMenu& menu, const std::string& liste) {
    Fill(menu, ErstelleKonstantenEintraege(liste));
}
void ErstellePopSepaArten(PopupMenu& menu) {
    ErstellePopKonstanten(menu, GlobaleDaten::SepaArten());
}
void ErstelleBevelKontenAuswerteArten(BevelButton& button) {
    ErstelleBevelKonstanten(button, GlobaleDaten::KontenAuswerteArten());
}
void ErstelleBevelKontenArten(BevelButton& button) {
    ErstelleBevelKonstanten(button, GlobaleDaten::KontenArten());
}
void ErstelleBevelIntervallArten(BevelButton& button) {
    ErstelleBevelKonstanten(button, GlobaleDaten::IntervallArten());
}
void ErstelleBevelSteuerArten(BevelButton& button) {
    ErstelleBevelKonstanten(button, GlobaleDaten::SteuerArten());
}
void ErstelleBevelAktionsArten(BevelButton& button) {
    ErstelleBevelKonstanten(button, GlobaleDaten::AktionsArten());
}
void ErstelleBevelKundenArten(BevelButton& button) {
    ErstelleBevelKonstanten(button, GlobaleDaten::KundenArten());
}
void ErstelleBevelAbrechnungArten(BevelButton& button) {
    ErstelleBevelKonstanten(button, GlobaleDaten::AbrechnungArten());
}
void ErstellePopAbrechnungArten(PopupMenu& menu) {
    ErstellePopKonstanten(menu, GlobaleDaten::AbrechnungArten());
}
void ErstelleBevelEbenen(BevelButton& button) {
    ErstelleBevelKonstanten(button, GlobaleDaten::Ebenen());
}
void ErstelleBevelMassEinheiten(BevelButton& button) {
    ErstelleBevelKonstanten(button, GlobaleDaten::MassEinheiten());
}
void ErstelleBevelAbrechnungsStati(BevelButton& button) {
    ErstelleBevelKonstanten(button, AbrechnungsStatiListe());
}

void ErstelleBevelDynTexte(BevelButton& button) {
    Fill(button, ErstelleBevelDynTexteEintraege());
}
void ErstelleBevelFestTexte(BevelButton& button, const std::string& name) {
    ErstelleBevelFestTexte(button, name, false);
}
void ErstelleBevelFestTexte(BevelButton& button, const std::string& name, bool leerErst) {
    Fill(button, ErstelleBevelFestTexteEintraege(name, leerErst));
}
void ErstelleBevelBeleg(BevelButton& button) {
    Fill(button, ErstelleBevelBelegEintraege());
    button.SetMenuValue(-1);
}
void ErstelleBevelAbschnitte(BevelButton& button) {
    Fill(button, ErstelleBevelAbschnitteEintraege());
}

std::int64_t GetBevelMenuAnzahl(BevelButton* button) {
    return button ? button->RowCount() : 0;
}

} // namespace PopMenues
