#pragma once
// The application object: start-up in its open event, the quit and the handler of errors that no code
// caught, the accounting period, one handler per menu command, the refresh of the open windows and the
// remembered windows of a client.

#include <cstdint>
#include <string>

#include "app/AppDienste.h"
#include "app/FensterTabelle.h"
#include "platform/LocalizedText.h"
#include "platform/gui/Application.h"

class App : public platform::gui::Application {
public:
    App();
    explicit App(AppDienste dienste);
    ~App() override;

    // The running application object, nullptr when none exists.
    static App* Get();

    AppDienste& Dienste() { return dienste_; }

    // --- Events ----------------------------------------------------------------------------------------
    void Event_Open() override;
    void Event_OpenDocument(const std::string& dokument);
    bool Event_UnhandledException(const std::string& message) override;
    void Event_EnableMenuItems() override;
    bool Event_CancelClose() override;
    bool Event_MenuChoiceAllowed(const platform::gui::MenuItem& item, platform::gui::Window* window) override;

    // --- Menu command handlers (each returns false) -----------------------------------------------------
    bool _AblageBeenden_Action();
    bool _AblageDatensicherung_Action();
    bool _AblageNeuerMandant_Action();
    bool _AblagePapierformat_Action();
    bool _AblageReorganisieren_Action();
    bool _AblageZeitraumvor_Action();
    bool _AblageZeitraumwechseln_Action();
    bool _AblageZeitraumzurueck_Action();
    bool _AppleAbout_Action();
    bool _BearbeitenBuchen_Action();
    bool _BearbeitenBuchungenEntfernen_Action();
    bool _BearbeitenBuchungsjahrsperren_Action();
    bool _BearbeitenDrucklayout_Action();
    bool _BearbeitenVoreinstellungen_Action();
    bool _DrucklayoutX_Action();
    bool _HelpMenueDoku_Action();
    bool _MacVexaWeb_Action();
    bool _BrenlowMail_Action();
    bool _BrenlowWeb_Action();
    bool _BearbeitenPasswort_Action();
    bool _PasswortX_Action();
    bool _UpdateTesten_Action();
    bool _FensterMinimize_Action();
    bool _FensterMaximize_Action();
    bool _FensterAlleVor_Action();
    bool _BearbeitenWiderrufen_Action();
    bool _AblageRueckSpielen_Action();
    bool _BrenlowForum_Action();
    bool _BearbeitenDauerbuchungenausfuehren_Action();
    bool _BearbeitenStornieren_Action();
    bool _ImportierenDatev_Action();
    bool _ExportierenDatev_Action();
    bool _ImportierenClipboard_Action();
    bool _ImportierenDatei_Action();
    bool _ImportierenExcel_Action();
    bool _ImportierenXMLDatei_Action();
    bool _BearbeitenSollStellungenAusfuehren_Action();
    bool _ExportierenDB_Action();
    bool _ImportierenDB_Action();

    // --- Operations ------------------------------------------------------------------------------------
    void Aktualisieren(bool mitStamm, bool auchVorne);
    void FensterOeffnen();
    void FensterSchliessen();
    void FensterZuruecksetzen();
    void ZeitraumVor();
    void ZeitraumZurueck();
    void DimControls() {}
    void Initialise();

    // The accounting year of a date: the year in which the accounting year that holds the month began.
    static std::int64_t BuchungsJahrFuer(std::int64_t jahr, std::int64_t monat, std::int64_t wechselMonat);
    // The message of an unhandled error.
    static std::string FehlerMeldung(const std::string& message);

    // The window-opening commands: item name, window class and window name.
    struct FensterBefehl {
        const char* item;
        const char* klasse;
        const char* fenster;
    };
    static const FensterBefehl* FensterBefehle(std::size_t& anzahl);

    // Runs a command by item name as the menu does, under the same guard: no command while another
    // runs, none while a dialog is in front, and no data-changing one while a long pass runs.
    bool Befehl(const std::string& itemName);
    // Whether a command of that item name may start now.
    bool BefehlErlaubt(const std::string& itemName) const;
    bool BefehlLaeuft() const { return befehlTiefe_ > 0; }

    // The environment of the window walks.
    FensterTabelle::Umgebung FensterUmgebung();

    // --- Localized texts -------------------------------------------------------------------------------
    static constexpr platform::LocalizedText::Constant ResFehlerPrefSchreibgeschuetzt{
        "App.ResFehlerPrefSchreibgeschuetzt",
        "It is not possible to write the preference file. \r\rPlease check your system. ^P must be terminated."};
    static constexpr platform::LocalizedText::Constant ResFehlerZuweisung{
        "App.ResFehlerZuweisung",
        "The assignement to the database is defined in the program.\r\rPlease change the database in the "
        "program.\r\rYou find more informtation in the documentation."};
    static constexpr platform::LocalizedText::Constant ResFehlerException{
        "App.ResFehlerException",
        "^P must be terminated because of the error '^1'. \r\rIf this error occurs more frequently, contact the "
        "author, please."};

private:
    void GetPrefOrdner();
    void GetMandant();
    void OeffneInitFenster();
    void StarteUpdatePruefung();
    void SetzeZeitraum();
    void Zeitraum(std::int64_t schritt);
    void RegistriereBefehle();
    // Connects the core's progress display, undo, environment and menu sources to this application.
    void VerbindeDienste();
    void OeffneFenster(const FensterBefehl& befehl);
    // What the quit stores in the database, in one transaction: the places of the windows it closes
    // (with `mitFenstern`), the identifier counter and the recent booking texts. The preference file
    // is not the database's and is written after the commit.
    void SpeichereBeimBeenden(bool mitFenstern);
    bool LangerLauf() const;

    AppDienste dienste_;
    int befehlTiefe_ = 0;
};
