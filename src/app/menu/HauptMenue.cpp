#include "app/menu/HauptMenue.h"

#include <stdexcept>
#include <string>

#include "app/menu/Menue.h"
#include "core/GlobaleDaten.h"

using platform::gui::MenuItem;

std::shared_ptr<HauptMenue> HauptMenue::Instance() {
    static std::shared_ptr<HauptMenue> instance = Neu();
    return instance;
}

std::shared_ptr<HauptMenue> HauptMenue::Neu() {
    auto bar = std::make_shared<HauptMenue>();
    bar->Constructor();
    return bar;
}

HauptMenue::HauptMenue() : MenuItem("HauptMenue") {}

void HauptMenue::Constructor() {
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
}

std::shared_ptr<MenuItem> HauptMenue::Titel(std::string_view name, const std::string& text) {
    auto item = MenuItem::Create(std::string(name), text);
    item->SetAutoEnable(false);
    Append(item);
    return item;
}

std::shared_ptr<MenuItem> HauptMenue::Eintrag(std::string_view parent, std::string_view name, const std::string& text,
                                              const std::string& shortcut) {
    auto item = MenuItem::Create(std::string(name), text, shortcut);
    item->SetAutoEnable(true);
    auto owner = FindItem(parent);
    if (!owner)
        throw std::logic_error("menu parent not found: " + std::string(parent));
    owner->Append(item);
    return item;
}

void HauptMenue::Trenner(std::string_view parent, std::string_view name) {
    Eintrag(parent, name, "-");
}

void HauptMenue::Untitled0() {
    using namespace Menue;
    Titel("Ablage", MenAblage());
    Eintrag("Ablage", "AblageNeuerMandant", MenNeuerMandant());
    Eintrag("Ablage", "AblageZeitraumwechseln", MenZeitraumMandantWechseln(), "Ctrl+O");
    Eintrag("Ablage", "AblageZeitraumzurueck", MenZeitraumZurueck(), GlobaleDaten::ZeitraumRueckKey());
    Eintrag("Ablage", "AblageZeitraumvor", MenZeitraumVor(), GlobaleDaten::ZeitraumVorKey());
    Trenner("Ablage", "SeparatorAblage1");
    Eintrag("Ablage", "AblageSchliessen", MenSchliessen(), "Ctrl+W");
    Trenner("Ablage", "SeparatorAblage2");
    Eintrag("Ablage", "AblagePapierformat", MenPapierformat());
    Eintrag("Ablage", "AblageDrucken", MenDrucken(), "Ctrl+P");
    Trenner("Ablage", "SeparatorAblage3");
    Eintrag("Ablage", "AblageDatensicherung", MenDatensicherung());
    Eintrag("Ablage", "AblageRueckSpielen", MenRueckSichern());
    Eintrag("Ablage", "AblageReorganisieren", MenReorganisieren());
    Trenner("Ablage", "SeparatorAblage4");
    Eintrag("Ablage", "AblageUebergabeBanking", MenOnlineBanking());
    Trenner("Ablage", "SeparatorAblage5");
    Eintrag("Ablage", "AblageExportieren", MenExportierenSM());
    Eintrag("AblageExportieren", "ExportierenDatei", MenDatei());
    Eintrag("AblageExportieren", "ExportierenXMLDatei", MenXML());
    Eintrag("AblageExportieren", "ExportierenHTML", MenHTML());
    Eintrag("AblageExportieren", "ExportierenPDF", MenPDF());
    Eintrag("AblageExportieren", "ExportierenExcel", MenExcel());
    Eintrag("AblageExportieren", "ExportierenClipboard", MenClipboard());
    Eintrag("AblageExportieren", "ExportierenDatev", MenDatev());
    Eintrag("AblageExportieren", "ExportierenDB", MenDatenbank());
    Eintrag("Ablage", "AblageImportieren", MenImportierenSM());
    Eintrag("AblageImportieren", "ImportierenDatei", MenDatei());
    Eintrag("AblageImportieren", "ImportierenXMLDatei", MenXML());
    Eintrag("AblageImportieren", "ImportierenExcel", MenExcel());
    Eintrag("AblageImportieren", "ImportierenClipboard", MenClipboard());
    Eintrag("AblageImportieren", "ImportierenDatev", MenDatev());
    Eintrag("AblageImportieren", "ImportierenDB", MenDatenbank());
    Trenner("Ablage", "SeparatorAblage6");
    Eintrag("Ablage", "AblageBeenden", MenBeenden(), GlobaleDaten::BeendenShortcut())->SetKind(Kind::Quit);
}

void HauptMenue::Untitled1() {
    using namespace Menue;
    Titel("Bearbeiten", MenBearbeiten());
    Eintrag("Bearbeiten", "BearbeitenWiderrufen", MenWiderrufen(), "Ctrl+Z");
    Trenner("Bearbeiten", "SeparatorBearbeiten1");
    // The focused text field performs these three itself; the program has no handler for them.
    Eintrag("Bearbeiten", "EditCut", MenAusschneiden(), "Ctrl+X")->SetCommand(EditCommand::Cut);
    Eintrag("Bearbeiten", "EditCopy", MenKopieren(), "Ctrl+C")->SetCommand(EditCommand::Copy);
    Eintrag("Bearbeiten", "EditPaste", MenEinsetzen(), "Ctrl+V")->SetCommand(EditCommand::Paste);
    Eintrag("Bearbeiten", "EditLoeschen", MenLoeschen(), "Ctrl+;");
    Trenner("Bearbeiten", "SeparatorBearbeiten2");
    Eintrag("Bearbeiten", "BearbeitenFinden", MenFinden(), "Ctrl+F");
    Eintrag("Bearbeiten", "BearbeitenErneutfinden", MenErneutFinden(), "Ctrl+G");
    Trenner("Bearbeiten", "SeparatorBearbeiten3");
    Eintrag("Bearbeiten", "BearbeitenBuchen", MenBuchen(), "Ctrl+B");
    Eintrag("Bearbeiten", "BearbeitenStornieren", MenStornieren(), "Ctrl+-");
    Eintrag("Bearbeiten", "BearbeitenAusgleichen", MenAusgleichen(), "Ctrl+#");
    Trenner("Bearbeiten", "SeparatorBearbeiten4");
    Eintrag("Bearbeiten", "BearbeitenKosten", MenKostenpositionen(), "Ctrl+K");
    Eintrag("Bearbeiten", "BearbeitenZaehler", MenZaehlerStaende(), "Ctrl+E");
    Eintrag("Bearbeiten", "BearbeitenZahlungen", MenZahlungen(), "Ctrl+I");
    Trenner("Bearbeiten", "SeparatorBearbeiten5");
    Eintrag("Bearbeiten", "BearbeitenAbrechnungen", MenAbrechnungen(), "Ctrl+A");
    Eintrag("Bearbeiten", "BearbeitenWiPlan", MenWiPlan(), "Ctrl+R");
    Trenner("Bearbeiten", "SeparatorBearbeiten6");
    Eintrag("Bearbeiten", "BearbeitenBuchungsjahrsperren", MenBuchungsjahrSperren());
    Eintrag("Bearbeiten", "BearbeitenBuchungenEntfernen", MenBuchungenEntfernen());
    Eintrag("Bearbeiten", "BearbeitenDauerbuchungenAusfuehren", MenDauerbuchungenAusfuehren());
    Eintrag("Bearbeiten", "BearbeitenSollStellungenAusfuehren", MenSollStellungenAusfuehren());
    Trenner("Bearbeiten", "SeparatorBearbeiten7");
    Eintrag("Bearbeiten", "BearbeitenPasswort", MenPasswort());
    Eintrag("Bearbeiten", "BearbeitenVoreinstellungen", MenVorEinstellungen())->SetKind(Kind::Preferences);
    Eintrag("Bearbeiten", "BearbeitenDrucklayout", MenDrucklayout());
    Eintrag("Bearbeiten", "SpaltenWinLin", MenSpalten());
}

void HauptMenue::Untitled2() {
    using namespace Menue;
    Titel("Stammdaten", MenStammdaten());
    Eintrag("Stammdaten", "StammdatenKontenplan", MenKontenplan(), "Ctrl+K");
    Eintrag("Stammdaten", "StammdatenSteuerschluessel", MenSteuerschluessel(), "Ctrl+L");
    Eintrag("Stammdaten", "StammdatenDauerbuchungen", MenDauerbuchungen(), "Ctrl+D");
    Eintrag("Stammdaten", "StammdatenSollStellungen", MenSollStellungen(), "Ctrl+S");
    Eintrag("Stammdaten", "StammdatenPersonenkonten", MenPersonenkonten(), "Ctrl+P");
    Eintrag("Stammdaten", "StammdatenKostenstellen", MenKostenstellen(), "Ctrl+N");
    Trenner("Stammdaten", "SeparatorStammdaten1");
    Eintrag("Stammdaten", "StammdatenObjekte", MenObjekte(), "Ctrl+O");
    Eintrag("Stammdaten", "StammdatenEinheiten", MenEinheiten(), "Ctrl+E");
    Trenner("Stammdaten", "UntitledSeparator");
    Eintrag("Stammdaten", "StammdatenKonstanten", MenKonstanten(), "Ctrl+A");
    Eintrag("Stammdaten", "StammdatenTexte", MenTexte(), "Ctrl+X");
    Eintrag("Stammdaten", "StammdatenKosten", MenKosten(), "Ctrl+T");
    Eintrag("Stammdaten", "StammdatenZaehler", MenZaehler(), "Ctrl+Z");
    Eintrag("Stammdaten", "StammdatenZahlungen", MenZahlungen(), "Ctrl+V");
    Eintrag("Stammdaten", "StammdatenFunktionen", MenFunktionen(), "Ctrl+F");
    Eintrag("Stammdaten", "StammdatenVerteilSchluessel", MenVerteilSchluessel(), "Ctrl+R");
}

void HauptMenue::Untitled3() {
    using namespace Menue;
    Titel("Auswertung", MenAuswertung());
    Eintrag("Auswertung", "AuswertungJournal", MenJournal(), "Ctrl+J");
    Trenner("Auswertung", "SeparatorAuswertung1");
    Eintrag("Auswertung", "AuswertungKontenabfrage", MenKontenabfrage(), "Ctrl+Shift+A");
    Eintrag("Auswertung", "AuswertungKontenUebersicht", MenKontenuebersicht(), "Ctrl+Shift+J");
    Trenner("Auswertung", "SeparatorAuswertung2");
    Eintrag("Auswertung", "AuswertungKosten", MenKostenUebersicht(), "Ctrl+Shift+H");
    Eintrag("Auswertung", "AuswertungZähler", MenZaehlerUebersicht(), "Ctrl+Shift+Z");
    Eintrag("Auswertung", "AuswertungZahlung", MenZahlungsUebersicht(), "Ctrl+Shift+U");
    Trenner("Auswertung", "SeparatorAuswertung3");
    Eintrag("Auswertung", "AuswertungGewinnVerlust", MenGewinnVerlust(), "Ctrl+Shift+G");
    Eintrag("Auswertung", "AuswertungSaldenliste", MenSaldenliste(), "Ctrl+Shift+S");
    Trenner("Auswertung", "SeparatorAuswertung4");
    Eintrag("Auswertung", "AuswertungPersonenkontenabfrage", MenPersonenkontenabfrage(), "Ctrl+Shift+Q");
    Eintrag("Auswertung", "AuswertungOffenePosten", MenOffenePosten(), "Ctrl+Shift+O");
    Eintrag("Auswertung", "AuswertungOffenePostenliste", MenOffenePostenliste(), "Ctrl+Shift+F");
    Trenner("Auswertung", "SeparatorAuswertung5");
    Eintrag("Auswertung", "AuswertungKostenstellenabfrage", MenKostenstellenabfrage(), "Ctrl+Shift+K");
    Eintrag("Auswertung", "AuswertungKostenstellenauswertung", MenKostenstellenauswertungSM());
    Eintrag("AuswertungKostenstellenauswertung", "KostenstellenauswertungKonten", MenNachKonten(), "Ctrl+Shift+M");
    Eintrag("AuswertungKostenstellenauswertung", "KostenstellenauswertungKostStell", MenNachKostenstellen(),
            "Ctrl+Shift+T");
    Trenner("Auswertung", "SeparatorAuswertung6");
    Eintrag("Auswertung", "AuswertungObjektStrukur", MenObjektStrukur(), "Ctrl+Shift+E");
    Eintrag("Auswertung", "AuswertungMahnliste", MenMahnliste(), "Ctrl+Shift++");
}

void HauptMenue::Untitled4() {
    using namespace Menue;
    Titel("FensterListe", MenFenster());
    Eintrag("FensterListe", "FensterMinimize", MenFensterMinimize());
    Eintrag("FensterListe", "FensterMaximize", MenFensterMaximize());
    Trenner("FensterListe", "SeparatorFenster1");
    Eintrag("FensterListe", "FensterAlleVor", MenFensterAlleVor());
    Trenner("FensterListe", "SeparatorFenster2");
}

void HauptMenue::Untitled5() {
    using namespace Menue;
    Titel("Help", GlobaleDaten::HelpMenue());
    Eintrag("Help", "HelpMenueDoku", MenDoku(), "Ctrl+?");
    Trenner("Help", "SeparatorHilfe1");
    Eintrag("Help", "BrenlowWeb", MenBrenlowGbRImInternet());
    Eintrag("Help", "BrenlowMail", MenMailAnBrenlowGbR());
    Eintrag("Help", "BrenlowForum", MenBrenlowForum());
    Eintrag("Help", "MacVexaWeb", MenVexaURLText());
    Trenner("Help", "SeparatorHilfe2");
    Eintrag("Help", "UpdateTesten", MenUpdateTesten());
    Eintrag("Help", "AppleAbout", MenUeberVexa())->SetKind(Kind::ApplicationMenu);
    Trenner("Help", "SeparatorHilfe3");
    Eintrag("Help", "PasswortX", MenPasswort())->SetKind(Kind::ApplicationMenu);
    Eintrag("Help", "SpaltenX", MenSpalten())->SetKind(Kind::ApplicationMenu);
    Eintrag("Help", "DrucklayoutX", MenDrucklayout())->SetKind(Kind::ApplicationMenu);
}
