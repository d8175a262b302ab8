// The application's menu command handlers. Each runs under App::Befehl's guard and returns false.

#include "app/App.h"
#include "app/Status.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "platform/gui/Desktop.h"
#include "platform/gui/Screen.h"
#include "platform/gui/Window.h"

namespace {

// The thirty-eight commands that open a list or report window.
const App::FensterBefehl kFensterBefehle[] = {
    {"AuswertungJournal", "Journal", "Journal"},
    {"StammdatenKontenplan", "Kontenplan", "Kontenplan"},
    {"StammdatenKostenstellen", "KostStellAnzeigen", "KostStellListe"},
    {"StammdatenPersonenkonten", "PersKtoAnzeigen", "PersKtoListe"},
    {"StammdatenSteuerschluessel", "SteuerSchlAnzeigen", "SteuerSchlListe"},
    {"StammdatenDauerbuchungen", "DaBuAnzeigen", "DaBuListe"},
    {"AblageUebergabeBanking", "Banking", "Banking"},
    {"BearbeitenAusgleichen", "Ausgleichen", "Ausgleichen"},
    {"StammdatenObjekte", "ObjektAnzeigen", "ObjektAnzeigen"},
    {"StammdatenEinheiten", "EinheitAnzeigen", "EinheitAnzeigen"},
    {"StammdatenKonstanten", "KonstantenAnzeigen", "KonstantenAnzeigen"},
    {"StammdatenZaehler", "ZaehlerAnzeigen", "ZaehlerAnzeigen"},
    {"StammdatenTexte", "TexteAnzeigen", "TexteAnzeigen"},
    {"StammdatenVerteilSchluessel", "VerteilSchlAnzeigen", "VerteilSchlAnzeigen"},
    {"StammdatenKosten", "KostenAnzeigen", "KostenAnzeigen"},
    {"StammdatenZahlungen", "ZahlungenAnzeigen", "ZahlungenAnzeigen"},
    {"BearbeitenAbrechnungen", "AbrechnungAnzeigen", "AbrechnungsListe"},
    {"AuswertungGewinnVerlust", "GuVListe", "GuVListe"},
    {"AuswertungKontenabfrage", "KontenAbfrage", "KontenAbfrage"},
    {"AuswertungKontenUebersicht", "KontenUebersicht", "KontenUebersicht"},
    {"AuswertungKostenstellenabfrage", "KostStellAbfrage", "KostStellAbfrage"},
    {"AuswertungOffenePosten", "OffenePosten", "OffenePosten"},
    {"AuswertungOffenePostenliste", "OPListe", "OPListe"},
    {"AuswertungPersonenkontenabfrage", "PersKontenAbfrage", "PersKontenAbfrage"},
    {"AuswertungSaldenliste", "Saldenliste", "Saldenliste"},
    {"KostenstellenauswertungKonten", "KostStellAuswertKonto", "KostStellAuswertKonto"},
    {"KostenstellenauswertungKostStell", "KostStellAuswertKostSt", "KostStellAuswertKostSt"},
    {"BearbeitenKosten", "KostErfassAnzeigen", "KostErfassAnzeigen"},
    {"BearbeitenZaehler", "ZaehlerErfassAnzeigen", "ZaehlerErfassAnzeigen"},
    {"BearbeitenZahlungen", "ZahlungErfassAnzeigen", "ZahlungErfassAnzeigen"},
    {"AuswertungObjektStrukur", "Objektstruktur", "Objektstruktur"},
    {"StammdatenSollStellungen", "SollStellAnzeigen", "SollStellListe"},
    {"AuswertungMahnliste", "MahnListe", "MahnListe"},
    // One name for the cost overview everywhere: open flag, refresh and remembered windows agree.
    {"AuswertungKosten", "KostenUebersicht", "KostenUebersicht"},
    {"AuswertungZahlung", "ZahlungsUebersicht", "ZahlungsUebersicht"},
    {"AuswertungZähler", "ZaehlerUebersicht", "ZaehlerUebersicht"},
    {"StammdatenFunktionen", "FunktionenAnzeigen", "FunktionenAnzeigen"},
    {"BearbeitenWiPlan", "WiPlanAnzeigen", "WiPlanListe"},
};

void Oeffne(const std::string& adresse) {
    if (!platform::gui::Desktop::OpenURL(adresse))
        Debug::SchreibeDebug("The desktop could not open " + adresse);
}

} // namespace

const App::FensterBefehl* App::FensterBefehle(std::size_t& anzahl) {
    anzahl = std::size(kFensterBefehle);
    return kFensterBefehle;
}

void App::OeffneFenster(const FensterBefehl& befehl) {
    AppFenster* fenster = FensterTabelle::Instanz(befehl.klasse);
    if (!fenster)
        return;
    const bool offen = dienste_.istOffen(befehl.fenster);
    fenster->Show();
    if (!offen)
        fenster->Aktualisiere();
}

void App::RegistriereBefehle() {
    for (const FensterBefehl& befehl : kFensterBefehle)
        AddMenuHandler(befehl.item, [this, &befehl] {
            OeffneFenster(befehl);
            return false;
        });
    struct Eintrag {
        const char* name;
        bool (App::*handler)();
    };
    static const Eintrag kBefehle[] = {
        {"AblageBeenden", &App::_AblageBeenden_Action},
        {"AblageDatensicherung", &App::_AblageDatensicherung_Action},
        {"AblageNeuerMandant", &App::_AblageNeuerMandant_Action},
        {"AblagePapierformat", &App::_AblagePapierformat_Action},
        {"AblageReorganisieren", &App::_AblageReorganisieren_Action},
        {"AblageZeitraumvor", &App::_AblageZeitraumvor_Action},
        {"AblageZeitraumwechseln", &App::_AblageZeitraumwechseln_Action},
        {"AblageZeitraumzurueck", &App::_AblageZeitraumzurueck_Action},
        {"AppleAbout", &App::_AppleAbout_Action},
        {"BearbeitenBuchen", &App::_BearbeitenBuchen_Action},
        {"BearbeitenBuchungenEntfernen", &App::_BearbeitenBuchungenEntfernen_Action},
        {"BearbeitenBuchungsjahrsperren", &App::_BearbeitenBuchungsjahrsperren_Action},
        {"BearbeitenDrucklayout", &App::_BearbeitenDrucklayout_Action},
        {"BearbeitenVoreinstellungen", &App::_BearbeitenVoreinstellungen_Action},
        {"DrucklayoutX", &App::_DrucklayoutX_Action},
        {"HelpMenueDoku", &App::_HelpMenueDoku_Action},
        {"MacVexaWeb", &App::_MacVexaWeb_Action},
        {"BrenlowMail", &App::_BrenlowMail_Action},
        {"BrenlowWeb", &App::_BrenlowWeb_Action},
        {"BearbeitenPasswort", &App::_BearbeitenPasswort_Action},
        {"PasswortX", &App::_PasswortX_Action},
        {"UpdateTesten", &App::_UpdateTesten_Action},
        {"FensterMinimize", &App::_FensterMinimize_Action},
        {"FensterMaximize", &App::_FensterMaximize_Action},
        {"FensterAlleVor", &App::_FensterAlleVor_Action},
        {"BearbeitenWiderrufen", &App::_BearbeitenWiderrufen_Action},
        {"AblageRueckSpielen", &App::_AblageRueckSpielen_Action},
        {"BrenlowForum", &App::_BrenlowForum_Action},
        {"BearbeitenDauerbuchungenausfuehren", &App::_BearbeitenDauerbuchungenausfuehren_Action},
        {"BearbeitenStornieren", &App::_BearbeitenStornieren_Action},
        {"ImportierenDatev", &App::_ImportierenDatev_Action},
        {"ExportierenDatev", &App::_ExportierenDatev_Action},
        {"ImportierenClipboard", &App::_ImportierenClipboard_Action},
        {"ImportierenDatei", &App::_ImportierenDatei_Action},
        {"ImportierenExcel", &App::_ImportierenExcel_Action},
        {"ImportierenXMLDatei", &App::_ImportierenXMLDatei_Action},
        {"BearbeitenSollStellungenAusfuehren", &App::_BearbeitenSollStellungenAusfuehren_Action},
        {"ExportierenDB", &App::_ExportierenDB_Action},
        {"ImportierenDB", &App::_ImportierenDB_Action},
    };
    for (const Eintrag& e : kBefehle)
        AddMenuHandler(e.name, [this, h = e.handler] { return (this->*h)(); });
}

bool App::_AblageDatensicherung_Action() {
    dienste_.datensicherung();
    return false;
}

bool App::_AblageNeuerMandant_Action() {
    dienste_.zeigeDialog("MandantEingeben");
    return false;
}

bool App::_AblagePapierformat_Action() {
    std::string nachher;
    if (dienste_.papierformatDialog(dienste_.getPapierformat(), nachher))
        dienste_.setPapierformat(nachher);
    return false;
}

bool App::_AblageReorganisieren_Action() {
    dienste_.erstellBestand(true);
    return false;
}

bool App::_AblageZeitraumvor_Action() {
    ZeitraumVor();
    return false;
}

bool App::_AblageZeitraumwechseln_Action() {
    dienste_.zeigeDialog("MandantAuswaehlen");
    return false;
}

bool App::_AblageZeitraumzurueck_Action() {
    ZeitraumZurueck();
    return false;
}

bool App::_AppleAbout_Action() {
    dienste_.zeigeDialog("About");
    return false;
}

bool App::_BearbeitenBuchen_Action() {
    if (AppFenster* buchen = FensterTabelle::Instanz("Buchen"))
        buchen->Show();
    return false;
}

bool App::_BearbeitenBuchungenEntfernen_Action() {
    dienste_.zeigeDialog("BuchungenEntfernen");
    return false;
}

bool App::_BearbeitenBuchungsjahrsperren_Action() {
    dienste_.zeigeDialog("BuchungsjahrSperren");
    return false;
}

bool App::_BearbeitenDrucklayout_Action() {
    // The global stays as it is (true), so each window clears its own flag as it closes.
    FensterSchliessen();
    if (AppFenster* designer = FensterTabelle::Instanz("DruckLayout"))
        designer->Show();
    return false;
}

bool App::_BearbeitenVoreinstellungen_Action() {
    GlobaleDaten::FensterStatusSpeichern = false;
    FensterSchliessen();
    dienste_.zeigeDialog("VoreinMenue");
    FensterOeffnen();
    GlobaleDaten::FensterStatusSpeichern = true;
    return false;
}

bool App::_DrucklayoutX_Action() {
    return _BearbeitenDrucklayout_Action();
}

bool App::_HelpMenueDoku_Action() {
    dienste_.starteDoku();
    return false;
}

bool App::_MacVexaWeb_Action() {
    Oeffne(GlobaleDaten::MacVexaURL());
    return false;
}

bool App::_BrenlowMail_Action() {
    Oeffne(StringUtils::ErsetzeText(GlobaleDaten::BrenlowSMTP()));
    return false;
}

bool App::_BrenlowWeb_Action() {
    Oeffne(GlobaleDaten::BrenlowURL());
    return false;
}

bool App::_BrenlowForum_Action() {
    Oeffne(GlobaleDaten::ForumURL());
    return false;
}

bool App::_BearbeitenPasswort_Action() {
    dienste_.zeigeDialog("PasswortEin");
    return false;
}

bool App::_PasswortX_Action() {
    return _BearbeitenPasswort_Action();
}

bool App::_UpdateTesten_Action() {
    GlobaleDaten::UpdateManuell = true;
    dienste_.updateTesten();
    return false;
}

bool App::_FensterMinimize_Action() {
    if (platform::gui::Window::WindowCount() > 1) {
        auto* fenster = platform::gui::Window::WindowAt(1);
        if (fenster->IsMinimized())
            fenster->Restore();
        else
            fenster->Minimize();
    }
    return false;
}

bool App::_FensterMaximize_Action() {
    if (platform::gui::Window::WindowCount() > 1)
        platform::gui::Window::WindowAt(1)->Maximize();
    return false;
}

bool App::_FensterAlleVor_Action() {
    // Without a frame window the main screen's usable area bounds the cascade.
    const auto bereich = platform::gui::Screen::AvailableBounds(0);
    int left = 5, top = 32;
    for (std::size_t i = 1; i < platform::gui::Window::WindowCount(); ++i) {
        auto* fenster = platform::gui::Window::WindowAt(i);
        fenster->Move(left, top);
        fenster->Activate();
        left += 30;
        if (bereich.width < left)
            left = 5;
        top += 30;
        if (bereich.height < top)
            top = 32;
        platform::gui::Application::DoEvents();
    }
    return false;
}

bool App::_BearbeitenWiderrufen_Action() {
    dienste_.widerrufen();
    return false;
}

bool App::_AblageRueckSpielen_Action() {
    dienste_.rueckSicherung();
    return false;
}

bool App::_BearbeitenDauerbuchungenausfuehren_Action() {
    dienste_.dauerbuchen(true, true);
    return false;
}

bool App::_BearbeitenSollStellungenAusfuehren_Action() {
    dienste_.sollStellAusfuehren(true, true);
    return false;
}

bool App::_BearbeitenStornieren_Action() {
    dienste_.zeigeDialog("StornoEingabe");
    return false;
}

bool App::_ImportierenDatev_Action() {
    dienste_.zeigeDialog("ImportDialogDatev");
    return false;
}

bool App::_ExportierenDatev_Action() {
    dienste_.zeigeDialog("Datev");
    return false;
}

bool App::_ImportierenClipboard_Action() {
    dienste_.zeigeDialog("ImportDialog:Clipboard");
    return false;
}

bool App::_ImportierenDatei_Action() {
    dienste_.zeigeDialog("ImportDialog:Datei");
    return false;
}

bool App::_ImportierenExcel_Action() {
    dienste_.zeigeDialog("ImportDialog:Excel");
    return false;
}

bool App::_ImportierenXMLDatei_Action() {
    dienste_.zeigeDialog("ImportDialog:XML");
    return false;
}

bool App::_ExportierenDB_Action() {
    dienste_.exportiereDB();
    return false;
}

bool App::_ImportierenDB_Action() {
    dienste_.importiereDB();
    return false;
}
