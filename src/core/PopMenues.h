#pragma once
// The menus from which users pick accounts, master data, periods, variables, templates and coded
// values. Each builder is a plain function that answers the menu's entries (texts, separators, disabled
// headings, the row to select), so what a menu offers can be checked without a display; the forms that
// take a control empty it and fill it with those entries. The builders never yield to the event loop: the
// windows build menus in the middle of their checks and refreshes, where a click let through could act on
// a half-checked form.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/LocalizedText.h"

namespace platform::gui {
class BevelButton;
class MenuItem;
class PopupMenu;
} // namespace platform::gui

namespace PopMenues {

using Text = platform::LocalizedText::Constant;

inline constexpr Text ResJanuar{"PopMenues.ResJanuar", "January"};
inline constexpr Text ResFebruar{"PopMenues.ResFebruar", "February"};
inline constexpr Text ResMaerz{"PopMenues.ResMaerz", "March"};
inline constexpr Text ResApril{"PopMenues.ResApril", "April"};
inline constexpr Text ResMai{"PopMenues.ResMai", "May"};
inline constexpr Text ResJuni{"PopMenues.ResJuni", "June"};
inline constexpr Text ResJuli{"PopMenues.ResJuli", "July"};
inline constexpr Text ResAugust{"PopMenues.ResAugust", "August"};
inline constexpr Text ResSeptember{"PopMenues.ResSeptember", "September"};
inline constexpr Text ResOktober{"PopMenues.ResOktober", "October"};
inline constexpr Text ResNovember{"PopMenues.ResNovember", "November"};
inline constexpr Text ResDezember{"PopMenues.ResDezember", "December"};
inline constexpr Text ResGesamtesJahr{"PopMenues.ResGesamtesJahr", "Complete year"};
inline constexpr Text ResHalbjahr1{"PopMenues.ResHalbjahr1", "1. Half-year"};
inline constexpr Text ResHalbjahr2{"PopMenues.ResHalbjahr2", "2. Half-year"};
inline constexpr Text ResQuartal1{"PopMenues.ResQuartal1", "1. Quarter"};
inline constexpr Text ResQuartal2{"PopMenues.ResQuartal2", "2. Quarter"};
inline constexpr Text ResQuartal3{"PopMenues.ResQuartal3", "3. Quarter"};
inline constexpr Text ResQuartal4{"PopMenues.ResQuartal4", "4. Quarter"};
inline constexpr Text ResHinzufuegenPunkte{"PopMenues.ResHinzufuegenPunkte", "Add"};
inline constexpr Text ResLoeschenPunkte{"PopMenues.ResLoeschenPunkte", "Delete..."};
inline constexpr Text ResMenueAendern{"PopMenues.ResMenueAendern", "Change menu"};
inline constexpr Text ResFehlerKeinMandant{
    "PopMenues.ResFehlerKeinMandant",
    "The database contains no client. It is not possible to open it. ^P will terminate now."};

// One entry of a menu: a text, or a separator row; headings and blanks of the variable menus are
// disabled entries.
struct Entry {
    std::string text;
    bool enabled = true;
    bool separator = false;
    bool operator==(const Entry&) const = default;
};

struct Menu {
    std::vector<Entry> entries;
    int selected = -1; // the row to select; -1 selects nothing
    void Add(std::string text, bool enabled = true) { entries.push_back({std::move(text), enabled, false}); }
    void AddSeparator() { entries.push_back({"-", false, true}); }
    std::vector<std::string> Texts() const;
};

// Empties the control and fills it with the menu; a pop-up menu also gets the menu's selected row.
void Fill(platform::gui::PopupMenu& control, const Menu& menu);
void Fill(platform::gui::BevelButton& control, const Menu& menu);
std::shared_ptr<platform::gui::MenuItem> MakeMenuItem(const Menu& menu);

// --- Text variables ---
// The client's own variables: constants, text fields (first flag), cost kinds, meters (each twice:
// reading and consumption, or consumption and amount with the second flag), prepayment kinds and
// formula functions (third flag), each group under a disabled heading and after a disabled blank.
Menu ErstellePopVariablenDynamischEintraege(bool texte, bool verbrauchBetrag, bool funktionen);
// The 49 fixed letter variables.
Menu ErstellePopVariablenStatischEintraege();
std::shared_ptr<platform::gui::MenuItem> ErstellePopVariablenDynamisch(bool texte, bool verbrauchBetrag,
                                                                       bool funktionen);
std::shared_ptr<platform::gui::MenuItem> ErstellePopVariablenStatisch();
void AddPopupMenuItem(platform::gui::MenuItem& parent, bool enabled, const std::string& text);

// --- Months, periods, years ---
Menu ErstelleMonate();
Menu ErstelleZeitAuswahl();
// From five years before the year to fifteen after.
Menu ErstelleJahre(int jahr);
void ErstellePopMonate(platform::gui::PopupMenu& menu);
void ErstelleBevelMonate(platform::gui::BevelButton& button);
void ErstelleBevelZeitAuswahl(platform::gui::BevelButton& button);
// The years around today's.
void ErstelleBevelJahre(platform::gui::BevelButton& button);

// --- Fonts, users, clients ---
Menu ErstellePopSchriftArten(const std::vector<std::string>& schriftArten, const std::string& name);
Menu ErstellePopSchriftGroessen(std::int64_t groesse, bool system);
// None when the users cannot be read: the control keeps its rows.
std::optional<Menu> ErstellePopBenutzer();
// None when the client list cannot be read: the message has been shown and the program is ending.
std::optional<Menu> ErstellePopMandanten(const std::string& mandant, bool alle);
// Fills GlobaleDaten::SchriftArten from the installed fonts the first time.
void ErstellePopSchriftArten(platform::gui::PopupMenu& menu, const std::string& name);
void ErstellePopSchriftGroessen(platform::gui::PopupMenu& menu, std::int64_t groesse, bool system);
void ErstellePopBenutzer(platform::gui::PopupMenu& menu);
void ErstellePopMandanten(platform::gui::PopupMenu& menu, const std::string& mandant, bool alle);
// Whether the logged-in user may use the client: a right above 1, no rights row counting as full
// rights; a user or rights lookup that fails gives no right.
bool IsAllowedBenutzer(const std::string& mandant);

// --- Templates ---
Menu ErstelleBevelStandardBuchungenEintraege();
// A stored template allocation key as its menu lists it: under its text, or its remark when the text
// is empty.
struct Vorlage {
    std::string id;
    std::string text;
    bool operator==(const Vorlage&) const = default;
};
// The client's template allocation keys in the menu's order: by that text without regard to letter
// case, then by the identifier's number. Nothing when they cannot be read.
std::optional<std::vector<Vorlage>> StandardVerteilSchlVorlagen();
// "Add", "Delete...", a separator and one entry per template in that order; the fixed entries alone when
// the templates cannot be read.
Menu ErstelleBevelStandardVerteilSchlEintraege();
void ErstelleBevelStandardBuchungen(platform::gui::BevelButton& button);
void ErstelleBevelStandardVerteilSchl(platform::gui::BevelButton& button);
// The same, handing back the identifier of each template entry (the entry after the separator first),
// so that a choice is resolved to its own row and never to a position.
void ErstelleBevelStandardVerteilSchl(platform::gui::BevelButton& button, std::vector<std::string>& ids);

// --- Master data, filtered by the text of the field beside the button ---
Menu ErstelleBevelKontenEintraege(const std::string& filter);
Menu ErstelleBevelKontenBestandEintraege(const std::string& filter);
Menu ErstelleBevelPersKontenEintraege(const std::string& filter);
Menu ErstelleBevelDebitorenKontenEintraege(const std::string& filter);
Menu ErstelleBevelKostStellEintraege(const std::string& filter);
Menu ErstelleBevelObjekteEintraege(const std::string& filter);
Menu ErstelleBevelEinheitenEintraege(const std::string& objekt, const std::string& datum, const std::string& filter);
Menu ErstelleBevelSteuerSchluesselEintraege(const std::string& filter);
Menu ErstelleBevelKostenEintraege(const std::string& filter);
Menu ErstelleBevelZaehlerEintraege(const std::string& filter);
Menu ErstelleBevelZahlungenEintraege(const std::string& filter);
void ErstelleBevelKonten(platform::gui::BevelButton& button, const std::string& filter);
void ErstelleBevelKontenBestand(platform::gui::BevelButton& button, const std::string& filter);
void ErstelleBevelPersKonten(platform::gui::BevelButton& button, const std::string& filter);
void ErstelleBevelDebitorenKonten(platform::gui::BevelButton& button, const std::string& filter);
void ErstelleBevelKostStell(platform::gui::BevelButton& button, const std::string& filter);
void ErstelleBevelObjekte(platform::gui::BevelButton& button, const std::string& filter);
void ErstelleBevelEinheiten(platform::gui::BevelButton& button, const std::string& objekt, const std::string& filter);
void ErstelleBevelEinheiten(platform::gui::BevelButton& button, const std::string& objekt, const std::string& datum,
                            const std::string& filter);
void ErstelleBevelSteuerSchluessel(platform::gui::BevelButton& button, const std::string& filter);
void ErstelleBevelKosten(platform::gui::BevelButton& button, const std::string& filter);
void ErstelleBevelZaehler(platform::gui::BevelButton& button, const std::string& filter);
void ErstelleBevelZahlungen(platform::gui::BevelButton& button, const std::string& filter);

// --- Code lists: one entry per comma-separated field ---
Menu ErstelleKonstantenEintraege(const std::string& liste);
void ErstelleBevelKonstanten(platform::gui::BevelButton& button, const std::string& liste);
void ErstellePopKonstanten(platform::gui::PopupMenu& menu, const std::string& liste);
void ErstellePopSepaArten(platform::gui::PopupMenu& menu);
void ErstelleBevelKontenAuswerteArten(platform::gui::BevelButton& button);
void ErstelleBevelKontenArten(platform::gui::BevelButton& button);
void ErstelleBevelIntervallArten(platform::gui::BevelButton& button);
void ErstelleBevelSteuerArten(platform::gui::BevelButton& button);
void ErstelleBevelAktionsArten(platform::gui::BevelButton& button);
void ErstelleBevelKundenArten(platform::gui::BevelButton& button);
void ErstelleBevelAbrechnungArten(platform::gui::BevelButton& button);
void ErstellePopAbrechnungArten(platform::gui::PopupMenu& menu);
void ErstelleBevelEbenen(platform::gui::BevelButton& button);
void ErstelleBevelMassEinheiten(platform::gui::BevelButton& button);
// Nine states in bookkeeping mode, else created and printed.
std::string AbrechnungsStatiListe();
void ErstelleBevelAbrechnungsStati(platform::gui::BevelButton& button);

// --- Stored lists ---
Menu ErstelleBevelDynTexteEintraege();
Menu ErstelleBevelFestTexteEintraege(const std::string& name, bool leerErst = false);
Menu ErstelleBevelBelegEintraege();
Menu ErstelleBevelAbschnitteEintraege();
void ErstelleBevelDynTexte(platform::gui::BevelButton& button);
void ErstelleBevelFestTexte(platform::gui::BevelButton& button, const std::string& name);
void ErstelleBevelFestTexte(platform::gui::BevelButton& button, const std::string& name, bool leerErst);
// Leaves no row chosen.
void ErstelleBevelBeleg(platform::gui::BevelButton& button);
void ErstelleBevelAbschnitte(platform::gui::BevelButton& button);
std::int64_t GetBevelMenuAnzahl(platform::gui::BevelButton* button);

} // namespace PopMenues
