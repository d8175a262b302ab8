#include "app/menu/Menue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "app/menu/HauptMenue.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Clock.h"
#include "platform/gui/Window.h"
#include "ui/dialogs/SpaltenAuswahl.h"

using platform::gui::MenuItem;

namespace Menue {

namespace {

std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::int64_t HeuteJahr() {
    return platform::Clock::Now().year;
}

} // namespace

Quellen& GetQuellen() {
    static Quellen quellen;
    return quellen;
}

MenueZustand AktuellerZustand() {
    MenueZustand z;
    auto* vorne = platform::gui::Window::FrontWindow();
    z.modalVorne = vorne && vorne->IsModalKind();
    z.fensterAnzahl = platform::gui::Window::WindowCount();
    z.buchungsJahr = GlobaleDaten::BuchungsJahr;
    z.heuteJahr = HeuteJahr();
    z.doku = GlobaleDaten::DokuAvailable;
    z.buchhaltung = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetBuchhaltung() : false;
    z.datenbankTyp = GlobaleDaten::DatenbankTyp;
    const Quellen& q = GetQuellen();
    z.papierformat = q.papierformat ? q.papierformat() : false;
    z.widerrufen = q.widerrufen ? q.widerrufen() : false;
    z.leser = q.leser ? q.leser() : false;
    z.verwalter = q.verwalter ? q.verwalter() : true;
    z.benutzerName = q.benutzerName ? q.benutzerName() : std::string();
    return z;
}

void Setze(MenuItem& bar, std::string_view name, bool enabled) {
    if (auto item = bar.FindItem(name))
        item->SetEnabled(enabled);
}

void AdjustMenu() {
    AdjustMenu(*HauptMenue::Instance(), AktuellerZustand());
}

void AdjustMenu(MenuItem& bar, const MenueZustand& z) {
    EnableAll(bar);
    DisableModal(bar, z.modalVorne);
    SetGlobalItems(bar, z.papierformat);
    AdjustZeitraumVor(bar, z);
    Setze(bar, "UpdateTesten", true);
    if (z.fensterAnzahl <= 1) {
        DisableTextEdit(bar);
        for (const char* name : {"AblageSchliessen", "FensterMinimize", "FensterMaximize", "FensterAlleVor"})
            Setze(bar, name, false);
    }
    Setze(bar, "BearbeitenWiderrufen", z.widerrufen);
    Setze(bar, "HelpMenueDoku", z.doku);
    DisableOhneBuchhaltung(bar, z.buchhaltung);
    DisableBenutzer(bar, z);
    DisableServer(bar, z);
}

void EnableAll(MenuItem& bar) {
    for (std::size_t i = 0; i < bar.Count(); ++i) {
        auto menu = bar.Child(i);
        for (std::size_t j = 0; j < menu->Count(); ++j)
            menu->Child(j)->SetEnabled(true);
    }
}

void DisableModal(MenuItem& bar, bool modalVorne) {
    if (!modalVorne)
        return;
    for (std::size_t i = 0; i < bar.Count(); ++i) {
        auto menu = bar.Child(i);
        for (std::size_t j = 0; j < menu->Count(); ++j) {
            auto item = menu->Child(j);
            if (item->Command() != MenuItem::EditCommand::None)
                continue;
            if (item->Count() > 0) {
                for (std::size_t k = 0; k < item->Count(); ++k)
                    item->Child(k)->SetEnabled(false);
                continue;
            }
            item->SetEnabled(false);
        }
    }
}

void SetGlobalItems(MenuItem& bar, bool papierformat) {
    Setze(bar, "BearbeitenPasswort", true);
    Setze(bar, "ExportierenExcel", false);
    Setze(bar, "ImportierenExcel", false);
    Setze(bar, "AblagePapierformat", papierformat);
    Setze(bar, "FensterAlleVor", false);
}

bool IsZeitraumVorEnabled(std::int64_t buchungsJahr, std::int64_t heuteJahr) {
    return buchungsJahr < heuteJahr;
}

bool IsZeitraumVorEnabled() {
    return IsZeitraumVorEnabled(GlobaleDaten::BuchungsJahr, HeuteJahr());
}

void AdjustZeitraumVor(MenuItem& bar, const MenueZustand& z) {
    Setze(bar, "AblageZeitraumvor", IsZeitraumVorEnabled(z.buchungsJahr, z.heuteJahr));
}

void DisableOhneBuchhaltung(MenuItem& bar, bool buchhaltung) {
    auto personen = bar.FindItem("StammdatenPersonenkonten");
    if (buchhaltung) {
        if (personen)
            personen->SetText(MenPersonenkonten());
        return;
    }
    for (const char* name :
         {"AblageUebergabeBanking", "ExportierenDatev", "ImportierenDatev", "BearbeitenBuchen", "BearbeitenStornieren",
          "BearbeitenAusgleichen", "BearbeitenBuchungsjahrsperren", "BearbeitenBuchungenEntfernen",
          "BearbeitenDauerbuchungenAusfuehren", "BearbeitenSollStellungenAusfuehren", "StammdatenDauerbuchungen",
          "StammdatenSollStellungen"})
        Setze(bar, name, false);
    if (personen)
        personen->SetText(MenNutzer());
    for (const char* name :
         {"StammdatenKostenstellen", "AuswertungJournal", "AuswertungKontenabfrage", "AuswertungKontenUebersicht",
          "AuswertungGewinnVerlust", "AuswertungSaldenliste", "AuswertungPersonenkontenabfrage",
          "AuswertungOffenePosten", "AuswertungOffenePostenliste", "AuswertungKostenstellenabfrage",
          "AuswertungKostenstellenauswertung", "KostenstellenauswertungKonten", "KostenstellenauswertungKostStell"})
        Setze(bar, name, false);
}

void DisableBenutzer(MenuItem& bar, const MenueZustand& z) {
    if (z.leser) {
        for (const char* name :
             {"AblageImportieren", "ImportierenDatei", "ImportierenXMLDatei", "ImportierenExcel",
              "ImportierenClipboard", "BearbeitenWiderrufen", "EditCopy", "EditCut", "EditLoeschen", "EditPaste",
              "BearbeitenBuchen", "BearbeitenBuchungsjahrsperren", "BearbeitenBuchungenEntfernen", "UpdateTesten"})
            Setze(bar, name, false);
    }
    if (!z.verwalter) {
        for (const char* name : {"AblageNeuerMandant", "AblageRueckSpielen", "BearbeitenVoreinstellungen",
                                 "BearbeitenBuchungenEntfernen", "BearbeitenDrucklayout"})
            Setze(bar, name, false);
    }
    if (z.benutzerName.empty())
        Setze(bar, "BearbeitenPasswort", false);
}

void DisableServer(MenuItem& bar, const MenueZustand& z) {
    const bool server = z.datenbankTyp > 3;
    Setze(bar, "AblageDatensicherung", !server);
    Setze(bar, "ImportierenDB", !server);
    Setze(bar, "ExportierenDB", !server);
    Setze(bar, "AblageRueckSpielen", !server && z.verwalter);
}

void EnableTextEdit(MenuItem& bar) {
    for (const char* name : {"EditCut", "EditCopy", "EditPaste"})
        Setze(bar, name, true);
}

void DisableTextEdit(MenuItem& bar) {
    for (const char* name : {"EditCut", "EditCopy", "EditPaste"})
        Setze(bar, name, false);
}

void EnableTextEdit() {
    EnableTextEdit(*HauptMenue::Instance());
}

void DisableTextEdit() {
    DisableTextEdit(*HauptMenue::Instance());
}

void DisableMenueDruckLayout() {
    Setze(*HauptMenue::Instance(), "BearbeitenAbrechnungen", false);
}

void SetMenuOSSpecific() {
    SetMenuOSSpecific(*HauptMenue::Instance());
}

void SetMenuOSSpecific(MenuItem& bar) {
    if (auto help = bar.Child("Help")) {
        for (const char* name : {"DrucklayoutX", "SpaltenX", "PasswortX", "SeparatorHilfe3"})
            if (auto item = help->Child(name))
                help->Remove(item);
    }
    for (const char* name : {"MacVexaWeb", "AppleAbout"})
        if (auto item = bar.FindItem(name))
            item->SetText(StringUtils::ErsetzeText(item->Text()));
}

// --- Window menu -------------------------------------------------------------------------------------

FensterEintrag::FensterEintrag(const std::string& titel) : MenuItem(titel, titel) {}

bool FensterEintrag::Event_Action() {
    const std::string titel = Lower(Text());
    for (std::size_t i = 0; i < platform::gui::Window::WindowCount(); ++i) {
        auto* fenster = platform::gui::Window::WindowAt(i);
        if (fenster && Lower(fenster->Title()) == titel)
            fenster->Show();
    }
    return false;
}

void FensterMenueAdd(const std::string& titel) {
    FensterMenueAdd(*HauptMenue::Instance(), titel);
}

void FensterMenueDelete(const std::string& titel) {
    FensterMenueDelete(*HauptMenue::Instance(), titel);
}

void FensterMenueAdd(MenuItem& bar, const std::string& titel) {
    auto menu = bar.Child("FensterListe");
    if (!menu)
        return;
    menu->Append(std::make_shared<FensterEintrag>(titel));
    const std::size_t n = menu->Count();
    for (std::size_t i = 0; i < std::min<std::size_t>(10, n); ++i)
        menu->Child(i)->SetShortcut(std::string(1, static_cast<char>('0' + i)));
}

void FensterMenueDelete(MenuItem& bar, const std::string& titel) {
    auto menu = bar.Child("FensterListe");
    if (!menu)
        return;
    const std::string gesucht = Lower(titel);
    const std::size_t n = menu->Count();
    for (std::size_t i = 0; i < n; ++i) {
        if (Lower(menu->Child(i)->Name()) == gesucht) {
            menu->Remove(i);
            return;
        }
    }
}

// --- Column command ----------------------------------------------------------------------------------

void SetzeSpalten(const std::string& spaltenTitel, const std::string& fensterName) {
    SpaltenAuswahl auswahl;
    auswahl.Setze(spaltenTitel, fensterName);
    auswahl.ShowModal();
}

// --- Commands and the program's state ----------------------------------------------------------------

bool AendertDaten(std::string_view itemName) {
    static const std::array<const char*, 30> namen = {
        "AblageNeuerMandant",
        "AblageZeitraumwechseln",
        "AblageZeitraumzurueck",
        "AblageZeitraumvor",
        "AblageSchliessen",
        "AblageDatensicherung",
        "AblageRueckSpielen",
        "AblageReorganisieren",
        "AblageBeenden",
        "ImportierenDatei",
        "ImportierenXMLDatei",
        "ImportierenExcel",
        "ImportierenClipboard",
        "ImportierenDatev",
        "ImportierenDB",
        "ExportierenDatev",
        "ExportierenDB",
        "BearbeitenWiderrufen",
        "EditLoeschen",
        "BearbeitenBuchen",
        "BearbeitenStornieren",
        "BearbeitenAusgleichen",
        "BearbeitenBuchungsjahrsperren",
        "BearbeitenBuchungenEntfernen",
        "BearbeitenDauerbuchungenAusfuehren",
        "BearbeitenSollStellungenAusfuehren",
        "BearbeitenPasswort",
        "BearbeitenVoreinstellungen",
        "BearbeitenDrucklayout",
        "AblageUebergabeBanking",
    };
    const std::string gesucht = Lower(itemName);
    return std::any_of(namen.begin(), namen.end(), [&](const char* n) { return Lower(n) == gesucht; });
}

} // namespace Menue
