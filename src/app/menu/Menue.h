#pragma once
// The rules that enable and disable the items of the menu bar before a menu opens or a shortcut is
// dispatched, the one-time platform adjustment of the Help menu, the Window menu's list of open windows,
// the column command, and the texts of the menu bar.
//
// The rules read the program's state through one value, MenueZustand, so that what a situation
// enables can be checked without a display; AdjustMenu() without arguments gathers the live state.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/LocalizedText.h"
#include "platform/gui/MenuItem.h"

namespace Menue {

using Text = platform::LocalizedText::Constant;

// --- Texts -------------------------------------------------------------------------------------------
inline constexpr Text MenAblage{"Menue.MenAblage", "&File"};
inline constexpr Text MenNeuerMandant{"Menue.MenNeuerMandant", "New Client..."};
inline constexpr Text MenZeitraumMandantWechseln{"Menue.MenZeitraumMandantWechseln", "Change Period / Client..."};
inline constexpr Text MenZeitraumZurueck{"Menue.MenZeitraumZurueck", "Period back"};
inline constexpr Text MenZeitraumVor{"Menue.MenZeitraumVor", "Period forward"};
inline constexpr Text MenSchliessen{"Menue.MenSchliessen", "Close"};
inline constexpr Text MenPapierformat{"Menue.MenPapierformat", "Page Setup..."};
inline constexpr Text MenDrucken{"Menue.MenDrucken", "Print..."};
inline constexpr Text MenDatensicherung{"Menue.MenDatensicherung", "Backup..."};
inline constexpr Text MenRueckSichern{"Menue.MenRueckSichern", "Restore Client..."};
inline constexpr Text MenReorganisieren{"Menue.MenReorganisieren", "Reorganize..."};
inline constexpr Text MenOnlineBanking{"Menue.MenOnlineBanking", "Online Banking..."};
inline constexpr Text MenExportierenSM{"Menue.MenExportierenSM", "Export"};
inline constexpr Text MenImportierenSM{"Menue.MenImportierenSM", "Import"};
inline constexpr Text MenDatei{"Menue.MenDatei", "File..."};
inline constexpr Text MenXML{"Menue.MenXML", "XML..."};
inline constexpr Text MenHTML{"Menue.MenHTML", "HTML..."};
inline constexpr Text MenPDF{"Menue.MenPDF", "PDF..."};
inline constexpr Text MenExcel{"Menue.MenExcel", "Excel..."};
inline constexpr Text MenClipboard{"Menue.MenClipboard", "Clipboard..."};
inline constexpr Text MenDatev{"Menue.MenDatev", "Datev..."};
inline constexpr Text MenDatenbank{"Menue.MenDatenbank", "Database..."};
inline constexpr Text MenBeenden{"Menue.MenBeenden", "Quit"};

inline constexpr Text MenBearbeiten{"Menue.MenBearbeiten", "Edit"};
inline constexpr Text MenWiderrufen{"Menue.MenWiderrufen", "Undo"};
inline constexpr Text MenAusschneiden{"Menue.MenAusschneiden", "Cut"};
inline constexpr Text MenKopieren{"Menue.MenKopieren", "Copy"};
inline constexpr Text MenEinsetzen{"Menue.MenEinsetzen", "Paste"};
inline constexpr Text MenLoeschen{"Menue.MenLoeschen", "Delete"};
inline constexpr Text MenFinden{"Menue.MenFinden", "Find..."};
inline constexpr Text MenErneutFinden{"Menue.MenErneutFinden", "Find again"};
inline constexpr Text MenBuchen{"Menue.MenBuchen", "Enter..."};
inline constexpr Text MenStornieren{"Menue.MenStornieren", "Cancellation..."};
inline constexpr Text MenAusgleichen{"Menue.MenAusgleichen", "Balance..."};
inline constexpr Text MenKostenpositionen{"Menue.MenKostenpositionen", "Cost positions..."};
inline constexpr Text MenZaehlerStaende{"Menue.MenZaehlerStaende", "Counter values..."};
inline constexpr Text MenZahlungen{"Menue.MenZahlungen", "Prepayments..."};
inline constexpr Text MenAbrechnungen{"Menue.MenAbrechnungen", "Invoices..."};
inline constexpr Text MenWiPlan{"Menue.MenWiPlan", "Business plans..."};
inline constexpr Text MenBuchungsjahrSperren{"Menue.MenBuchungsjahrSperren", "Block Accounting year..."};
inline constexpr Text MenBuchungenEntfernen{"Menue.MenBuchungenEntfernen", "Remove entries..."};
inline constexpr Text MenDauerbuchungenAusfuehren{"Menue.MenDauerbuchungenAusfuehren", "Execute recurring entry"};
inline constexpr Text MenSollStellungenAusfuehren{"Menue.MenSollStellungenAusfuehren", "Execute debit positions..."};
inline constexpr Text MenPasswort{"Menue.MenPasswort", "Change Password..."};
inline constexpr Text MenVorEinstellungen{"Menue.MenVorEinstellungen", "Preferences..."};
inline constexpr Text MenDrucklayout{"Menue.MenDrucklayout", "Print layout..."};
inline constexpr Text MenSpalten{"Menue.MenSpalten", "Columns..."};

inline constexpr Text MenStammdaten{"Menue.MenStammdaten", "&Master Data"};
inline constexpr Text MenKontenplan{"Menue.MenKontenplan", "Account structure..."};
inline constexpr Text MenSteuerschluessel{"Menue.MenSteuerschluessel", "Tax key..."};
inline constexpr Text MenDauerbuchungen{"Menue.MenDauerbuchungen", "Recurring entry..."};
inline constexpr Text MenSollStellungen{"Menue.MenSollStellungen", "Debit positions..."};
inline constexpr Text MenPersonenkonten{"Menue.MenPersonenkonten", "Personal-Accounts / User..."};
inline constexpr Text MenNutzer{"Menue.MenNutzer", "Users (Tenant, Owners)..."};
inline constexpr Text MenKostenstellen{"Menue.MenKostenstellen", "Cost center..."};
inline constexpr Text MenObjekte{"Menue.MenObjekte", "Objects..."};
inline constexpr Text MenEinheiten{"Menue.MenEinheiten", "Units..."};
inline constexpr Text MenKonstanten{"Menue.MenKonstanten", "Constants..."};
inline constexpr Text MenTexte{"Menue.MenTexte", "Texts..."};
inline constexpr Text MenKosten{"Menue.MenKosten", "Costs..."};
inline constexpr Text MenZaehler{"Menue.MenZaehler", "Counter..."};
inline constexpr Text MenFunktionen{"Menue.MenFunktionen", "Functions..."};
inline constexpr Text MenVerteilSchluessel{"Menue.MenVerteilSchluessel", "Distribution keys..."};

inline constexpr Text MenAuswertung{"Menue.MenAuswertung", "Rep&orts"};
inline constexpr Text MenJournal{"Menue.MenJournal", "Journal..."};
inline constexpr Text MenKontenabfrage{"Menue.MenKontenabfrage", "One Account..."};
inline constexpr Text MenKontenuebersicht{"Menue.MenKontenuebersicht", "Account overview..."};
inline constexpr Text MenKostenUebersicht{"Menue.MenKostenUebersicht", "Costs..."};
inline constexpr Text MenZaehlerUebersicht{"Menue.MenZaehlerUebersicht", "Counters..."};
inline constexpr Text MenZahlungsUebersicht{"Menue.MenZahlungsUebersicht", "Prepayments..."};
inline constexpr Text MenGewinnVerlust{"Menue.MenGewinnVerlust", "Profit + Loss..."};
inline constexpr Text MenSaldenliste{"Menue.MenSaldenliste", "Balance list..."};
inline constexpr Text MenPersonenkontenabfrage{"Menue.MenPersonenkontenabfrage", "Personal-Accounts..."};
inline constexpr Text MenOffenePosten{"Menue.MenOffenePosten", "Open items..."};
inline constexpr Text MenOffenePostenliste{"Menue.MenOffenePostenliste", "Open item sheet..."};
inline constexpr Text MenKostenstellenabfrage{"Menue.MenKostenstellenabfrage", "Cost center..."};
inline constexpr Text MenKostenstellenauswertungSM{"Menue.MenKostenstellenauswertungSM", "Cost center"};
inline constexpr Text MenNachKonten{"Menue.MenNachKonten", "by Accounts..."};
inline constexpr Text MenNachKostenstellen{"Menue.MenNachKostenstellen", "by Cost center..."};
inline constexpr Text MenObjektStrukur{"Menue.MenObjektStrukur", "Structure of objects..."};
inline constexpr Text MenMahnliste{"Menue.MenMahnliste", "Reminder list..."};

inline constexpr Text MenFenster{"Menue.MenFenster", "Window"};
inline constexpr Text MenFensterMinimize{"Menue.MenFensterMinimize", "Minimize"};
inline constexpr Text MenFensterMaximize{"Menue.MenFensterMaximize", "Maximize"};
inline constexpr Text MenFensterAlleVor{"Menue.MenFensterAlleVor", "Arrange Windows"};

inline constexpr Text MenDoku{"Menue.MenDoku", "User guide..."};
inline constexpr Text MenBrenlowGbRImInternet{"Menue.MenBrenlowGbRImInternet", "Brenlow GbR on the Web..."};
inline constexpr Text MenMailAnBrenlowGbR{"Menue.MenMailAnBrenlowGbR", "Mail to Brenlow GbR..."};
inline constexpr Text MenBrenlowForum{"Menue.MenBrenlowForum", "Forum (German only)"};
inline constexpr Text MenVexaURLText{"Menue.MenVexaURLText", "^P on the Web..."};
inline constexpr Text MenUpdateTesten{"Menue.MenUpdateTesten", "Check for Updates..."};
inline constexpr Text MenUeberVexa{"Menue.MenUeberVexa", "Über ^P..."};

// --- State the rules read ----------------------------------------------------------------------------
struct MenueZustand {
    bool modalVorne = false;       // the frontmost window is a dialog
    std::size_t fensterAnzahl = 1; // open windows, the status window included
    bool papierformat = false;     // a page set-up is stored
    std::int64_t buchungsJahr = 0; // GlobaleDaten::BuchungsJahr
    std::int64_t heuteJahr = 0;    // calendar year of today
    bool widerrufen = false;       // the undo buffer holds entries
    bool doku = false;             // the user guide is present
    bool buchhaltung = true;       // bookkeeping mode
    bool leser = false;            // the user's role is reader
    bool verwalter = true;         // the user is an administrator
    std::string benutzerName;      // logged-in user, empty without user management
    std::int64_t datenbankTyp = 3; // 3 local file, 4 cubeSQL, 5 PostgreSQL
};

// The live state of the program. Facts whose owner is not part of the program yet come from the
// sources below; each source left empty answers its default of a fresh start.
MenueZustand AktuellerZustand();
struct Quellen {
    std::function<bool()> papierformat;        // Voreinstellungen::GetPapierformat not empty
    std::function<bool()> widerrufen;          // Widerrufen::IsWiderrufen
    std::function<bool()> leser;               // not Voreinstellungen::GetBerechtigungBearbeiter
    std::function<bool()> verwalter;           // Voreinstellungen::GetVerwalter
    std::function<std::string()> benutzerName; // Voreinstellungen::GetBenutzerName
};
Quellen& GetQuellen();

// --- The enabling cycle ------------------------------------------------------------------------------
// One full cycle on the shared bar with the live state, or on the given bar with the given state.
void AdjustMenu();
void AdjustMenu(platform::gui::MenuItem& bar, const MenueZustand& zustand);

void EnableAll(platform::gui::MenuItem& bar);
void DisableModal(platform::gui::MenuItem& bar, bool modalVorne);
void SetGlobalItems(platform::gui::MenuItem& bar, bool papierformat);
void AdjustZeitraumVor(platform::gui::MenuItem& bar, const MenueZustand& zustand);
bool IsZeitraumVorEnabled();
bool IsZeitraumVorEnabled(std::int64_t buchungsJahr, std::int64_t heuteJahr);
void DisableOhneBuchhaltung(platform::gui::MenuItem& bar, bool buchhaltung);
void DisableBenutzer(platform::gui::MenuItem& bar, const MenueZustand& zustand);
void DisableServer(platform::gui::MenuItem& bar, const MenueZustand& zustand);
void EnableTextEdit();
void DisableTextEdit();
void EnableTextEdit(platform::gui::MenuItem& bar);
void DisableTextEdit(platform::gui::MenuItem& bar);
void DisableMenueDruckLayout();

// Enables or disables the item of that name anywhere in the bar; an unknown name is skipped.
void Setze(platform::gui::MenuItem& bar, std::string_view name, bool enabled);

// Once at start-up: removes the Help menu's copies of Edit items and puts the program's name into the
// web-page and About texts.
void SetMenuOSSpecific();
void SetMenuOSSpecific(platform::gui::MenuItem& bar);

// --- Window menu -------------------------------------------------------------------------------------
void FensterMenueAdd(const std::string& titel);
void FensterMenueDelete(const std::string& titel);
void FensterMenueAdd(platform::gui::MenuItem& bar, const std::string& titel);
void FensterMenueDelete(platform::gui::MenuItem& bar, const std::string& titel);

// An entry of the Window menu: choosing it shows every open window of that title.
class FensterEintrag : public platform::gui::MenuItem {
public:
    explicit FensterEintrag(const std::string& titel);
    bool Event_Action() override;
};

// --- Column command ----------------------------------------------------------------------------------
// Opens the column chooser for a list: its column header text and the window name of its settings.
void SetzeSpalten(const std::string& spaltenTitel, const std::string& fensterName);

// --- Commands and the program's state ----------------------------------------------------------------
// Whether choosing the item changes stored data, or closes or replaces the database: such commands wait
// while a long pass runs.
bool AendertDaten(std::string_view itemName);

} // namespace Menue
