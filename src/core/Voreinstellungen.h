#pragma once
// The preferences object: every setting of the program as a row of table Voreinstellung (client, key,
// number, value), read and written through a cache that holds one client's settings together with the
// program-wide ones. The typed getters and setters below read the setting of the current client
// (GlobaleDaten::Mandant) at every call and answer their default where none is stored; no getter but
// GetDatumFormat stores its default.
//
// The object also reads the preference file (which database to open), opens that database at start-up
// and keeps the current user of the run. Without an open connection (GlobaleDaten::Datenbank empty) the
// settings live in the cache alone, for the run.
//
// Every setter answers whether the value was stored; a failed save leaves nothing of the new value in
// the cache, so the next read asks the table again.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GlobaleDaten.h"
#include "core/Rechte.h"

namespace platform::gui {
class TextField;
class PopupMenu;
class CheckBox;
class RadioButton;
class ListBox;
} // namespace platform::gui

class Voreinstellungen {
public:
    // A store without preference file and database: the settings go to whatever connection
    // GlobaleDaten::Datenbank holds (or the cache alone). Tools and tests use it.
    Voreinstellungen() = default;

    // The start-up form: reads the preference file and opens the database it names; when that fails the
    // database chooser runs. Afterwards GlobaleDaten::Datenbank holds an open connection, unless the
    // user chose to end the program (ProgrammBeenden), which the caller then does at once.
    struct DatenbankOeffnen {};
    explicit Voreinstellungen(DatenbankOeffnen);

    Voreinstellungen(const Voreinstellungen&) = delete;
    Voreinstellungen& operator=(const Voreinstellungen&) = delete;

    // True when the database could not be opened and the program must end (the chooser's quit button,
    // or a local file the version check refused). GlobaleDaten::ForceQuit is then set.
    bool ProgrammBeenden() const { return ProgBeendenGewaehlt; }

    // --- Preference file -------------------------------------------------------------------------------

    // Writes the seven connection globals to the preference file, readable and writable by its owner
    // only. False, without a message, when the file cannot be written.
    bool Speichern();
    // The preference file: "Lin-Vexa.ini" in GlobaleDaten::PrefOrdner.
    static std::filesystem::path PrefDateiPfad();
    // The file's bytes for the current connection globals: type (big-endian single float), path, name,
    // host (each a length byte and the text), port (float), user name, password.
    static std::string PrefDateiBytes();
    // Reads such bytes into the globals. A file that ends early or whose lengths run past its end gives
    // empty texts and port 0 (the type is left unchanged) and answers false.
    static bool LesePrefDateiBytes(std::string_view bytes);

    // What start-up does when the named database cannot be opened: show the chooser and answer true when
    // the user chose to end the program. The application installs the database chooser window, tests a
    // fake; without one the program ends.
    static void SetChooser(std::function<bool()> chooser);
    // Shows a message of the opening (a refused server connection). The application installs its message
    // box, tests a fake; without one the message goes to Environment::Current().message.
    static void SetMessageHook(std::function<void(const std::string&)> hook);
    // The connection error message with database name, host, port and user name; never the password.
    static std::string FehlerDBServerMeldung(const std::string& name, const std::string& host, std::int64_t port,
                                             const std::string& user);

    // --- Clients, current user and rights --------------------------------------------------------------

    bool InsertMandant(const std::string& name);
    bool DeleteMandant(const std::string& name);
    // Whether a client of exactly that name is registered; true as well when the registry cannot be
    // read, so that a failed lookup never passes a name as free.
    bool IsMandant(const std::string& name);
    std::string GetStandardMandant();
    bool SetStandardMandant(const std::string& name);
    std::int64_t GetStartMandant();
    bool SetStartMandant(std::int64_t position);
    std::int64_t GetStartBenutzer();
    bool SetStartBenutzer(std::int64_t position);

    void SetBenutzerName(const std::string& name) { BenutzerName = name; }
    const std::string& GetBenutzerName() const { return BenutzerName; }
    void SetVerwalter(bool verwalter) { Verwalter = verwalter; }
    bool GetVerwalter() const { return Verwalter; }
    // 3 editor, 2 reader; any other value is taken as 1, no right.
    void SetBerechtigung(std::int64_t level) { Berechtigung = Rechte::Aus(level); }
    // Reads the current user's right in the current client: 3 without a user row or rights row; 1 when
    // the lookup itself fails.
    void SetBerechtigung();
    std::int64_t GetBerechtigung() const { return Berechtigung; }
    bool GetBerechtigungBearbeiter() const { return Berechtigung == 3; }
    bool GetBerechtigungLeser() const { return Berechtigung == 2; }

    // Bookkeeping mode of the run: whether the current client had accounts when it was opened. Held,
    // not stored; the program sets it at start-up and whenever a client is created or chosen.
    bool GetBuchhaltung() const { return Buchhaltung; }
    void SetBuchhaltung(bool buchhaltung) { Buchhaltung = buchhaltung; }

    // --- Window state ----------------------------------------------------------------------------------

    // Geometry of a window, per user while one is logged on, and per usable screen size.
    bool SetFensterInfo(const std::string& fenster, std::int64_t left, std::int64_t top, std::int64_t width,
                        std::int64_t height);
    bool GetFensterInfo(const std::string& fenster, std::int64_t& left, std::int64_t& top, std::int64_t& width,
                        std::int64_t& height);
    bool SetOffen(const std::string& fenster);
    bool ResetOffen(const std::string& fenster);
    bool IstOffen(const std::string& fenster);
    bool GetFensterMerken();
    bool SetFensterMerken(bool merken);
    bool GetInitFenster();
    bool SetInitFenster(bool init);
    void GetHilfePositionen(std::int64_t& p1, std::int64_t& p2, std::int64_t& p3, std::int64_t& p4);
    bool SetHilfePositionen(std::int64_t p1, std::int64_t p2, std::int64_t p3, std::int64_t p4);

    // Value n of a window: the user's own while a user is logged on, else the one stored without user.
    bool GetFensterWert(const std::string& fenster, std::int64_t n, std::string& wert);
    void GetFensterWert(const std::string& fenster, std::int64_t n, platform::gui::TextField& feld);
    void GetFensterWert(const std::string& fenster, std::int64_t n, platform::gui::PopupMenu& menue,
                        std::int64_t vorgabe);
    void GetFensterWert(const std::string& fenster, std::int64_t n, platform::gui::CheckBox& box, bool vorgabe);
    void GetFensterWert(const std::string& fenster, std::int64_t n, platform::gui::RadioButton& knopf, bool vorgabe);
    void GetFensterWert(const std::string& fenster, std::int64_t n, platform::gui::RadioButton& erster,
                        platform::gui::RadioButton& zweiter);
    bool SetFensterWert(const std::string& fenster, std::int64_t n, const std::string& wert);
    bool SetFensterWert(const std::string& fenster, std::int64_t n, bool wert);
    // A text literal would otherwise convert to bool and store "1".
    bool SetFensterWert(const std::string& fenster, std::int64_t n, const char* wert) {
        return SetFensterWert(fenster, n, std::string(wert));
    }
    // Removes value n of the window, for the user and without user; does not commit.
    void DeleteFensterWert(const std::string& fenster, std::int64_t n);
    // The laid-out widths of the list's columns, "120,80,200", as value n of the window.
    bool SetListenSpalten(const std::string& fenster, std::int64_t n, const platform::gui::ListBox& liste);

    // Column visibility text of a list (one character per column, "0" hidden).
    std::string GetSpaltenAktiv(const std::string& liste);
    // Fills every element: false exactly where the text holds "0".
    void GetSpaltenAktiv(const std::string& liste, std::vector<bool>& spalten);
    bool SetSpaltenAktiv(const std::string& liste, const std::string& spalten);
    std::string GetSpaltenAktivSonder(const std::string& liste);
    // Whether a status-window button is shown; keyed by its caption without blanks, shown unless off.
    bool GetStatusButtonAktiv(const std::string& caption);
    bool SetStatusButtonAktiv(const std::string& caption, bool aktiv);
    // Show-again flag of a numbered warning: shown unless "0" (or anything but "1") is stored.
    bool GetWarnMeldung(std::int64_t nummer);
    bool SetWarnMeldung(std::int64_t nummer, bool anzeigen);
    // Flags as every flag setter stores them: "1" or "0".
    bool SetBoolean(const std::string& mandant, const std::string& feld, bool wert);
    bool SetBoolean(const std::string& feld, std::int64_t nummer, bool wert);

    // The usable size of the main screen as the geometry keys carry it ("-800-600"), empty without a
    // screen. Replaceable for tests; an empty function restores the toolkit's screen.
    static void SetScreenSizeSource(std::function<std::optional<std::pair<int, int>>()> source);

    // --- Display and print -----------------------------------------------------------------------------

    // Font names: "System" (localized) stands for the desktop's font; size 0 for its default size.
    std::string GetSchriftArtBildschirm();
    bool SetSchriftArtBildschirm(const std::string& name);
    std::int64_t GetSchriftGroesseBildschirm();
    bool SetSchriftGroesseBildschirm(std::int64_t groesse);
    std::string GetSchriftArtDrucker();
    bool SetSchriftArtDrucker(const std::string& name);
    // 10 also for a stored 0.
    std::int64_t GetSchriftGroesseDrucker();
    bool SetSchriftGroesseDrucker(std::int64_t groesse);
    bool GetListHintergrund();
    bool SetListHintergrund(bool hintergrund);
    GlobaleDaten::Color GetListFarbe();
    bool SetListFarbe(const GlobaleDaten::Color& farbe);
    // The page set-up of the toolkit, empty when none was stored on this system for this client or when
    // the stored one did not come back whole.
    std::string GetPapierformat();
    bool SetPapierformat(const std::string& format);
    std::string GetDruckerOS();
    bool SetDruckerOS(const std::string& marke);
    bool GetDruckenPDF();
    bool SetDruckenPDF(bool pdf);
    bool GetDruckenCUPS();
    bool SetDruckenCUPS(bool cups);
    std::string GetCUPSDrucken();
    bool SetCUPSDrucken(const std::string& befehl);
    std::string GetCUPSLoeschen();
    bool SetCUPSLoeschen(const std::string& befehl);
    bool SetDruckVerbuchung(bool verbuchung);

    // --- Booking, currency and date --------------------------------------------------------------------

    // Month in which the accounting year begins: 0 January ... 11 December.
    std::int64_t GetWechselMonat();
    bool SetWechselMonat(std::int64_t monat);
    bool GetAutoBelegDatum();
    bool SetAutoBelegDatum(bool automatisch);
    bool GetAutoBelegNummer();
    bool SetAutoBelegNummer(bool automatisch);
    bool GetSteuerEingabe();
    bool SetSteuerEingabe(bool eingabe);
    bool GetKostStellEingabe();
    bool SetKostStellEingabe(bool eingabe);
    // True when never stored; a stored "1" holds only while cost centres are administered.
    bool GetKostStellPflicht();
    bool SetKostStellPflicht(bool pflicht);
    bool SetBuchTextPflicht(bool pflicht);
    // Number of digits of cost-centre numbers.
    std::int64_t GetKostStellAnzahl();
    bool SetKostStellAnzahl(std::int64_t anzahl);
    std::int64_t GetZwischenKonto();
    bool SetZwischenKonto(std::int64_t konto);
    std::int64_t GetBuchungszeitraeume();
    bool SetBuchungszeitraeume(std::int64_t position);
    bool GetWerteEintragen();
    bool SetWerteEintragen(bool eintragen);
    // The last locked accounting year; false, and the argument untouched, when none is locked.
    bool GetSperrZeitraum(std::int64_t& jahr);
    bool SetSperrZeitraum(std::int64_t jahr);
    // Whether a booking in the given month and accounting year falls into a locked year: the years up to
    // and including the stored one are locked.
    bool IsSperrZeitraum(std::int64_t monat, std::int64_t jahr);
    std::string GetDynBuchText(std::int64_t n);
    bool SetDynBuchText(std::int64_t n, const std::string& text);
    bool SetBuchungsText(std::int64_t n, const std::string& text);

    std::string GetWaehrungVor();
    bool SetWaehrungVor(const std::string& text);
    std::string GetWaehrungNach();
    bool SetWaehrungNach(const std::string& text);
    // Decimal separator of amounts and percentages.
    std::string GetWaehrungTrenn();
    bool SetWaehrungTrenn(const std::string& trenn);
    // Thousands separator of amounts; the empty text means no grouping.
    std::string GetWaehrungTausender();
    bool SetWaehrungTausender(const std::string& tausender);
    // Number of decimals of amounts; stored as typed and read as a whole number.
    std::int64_t GetWaehrungNachstellen();
    std::string GetWaehrungNachstellenText();
    bool SetWaehrungNachstellen(const std::string& nachstellen);
    bool SetWaehrungFaktor(const std::string& faktor);

    // Date format: 0 DD.MM.YYYY, 1 DD/MM/YYYY, 2 MM/DD/YYYY, 3 YYYY/MM/DD. A client without one gets the
    // default of the language variant stored on first read.
    std::int64_t GetDatumFormat();
    bool SetDatumFormat(std::int64_t format);
    // The separator of the date format: "." for 0, "/" for 1 to 3, the empty text otherwise.
    std::string GetDatumTrenn();

    std::string GetSteuerNr();
    bool SetSteuerNr(const std::string& nummer);
    std::string GetUstIDNr();
    bool SetUstIDNr(const std::string& nummer);
    double GetLastUniqueID();
    bool SetLastUniqueID(double id);

    // --- Banking ---------------------------------------------------------------------------------------

    std::int64_t GetBankingProgrammExport();
    bool SetBankingProgrammExport(std::int64_t programm);
    std::int64_t GetBankingProgrammImport();
    bool SetBankingProgrammImport(std::int64_t programm);
    std::int64_t GetBankingVersionExport();
    bool SetBankingVersionExport(std::int64_t version);
    std::int64_t GetBankingVersionImport();
    bool SetBankingVersionImport(std::int64_t version);
    std::int64_t GetBankingUebergabeExport();
    bool SetBankingUebergabeExport(std::int64_t uebergabe);
    std::int64_t GetBankingUebergabeImport();
    bool SetBankingUebergabeImport(std::int64_t uebergabe);
    std::int64_t GetBankingAusgabe();
    bool SetBankingAusgabe(std::int64_t ausgabe);
    std::int64_t GetBankingAusfuehrung();
    bool SetBankingAusfuehrung(std::int64_t ausfuehrung);
    std::int64_t GetBankingLand();
    bool SetBankingLand(std::int64_t land);
    std::string GetBankingBLZ();
    bool SetBankingBLZ(const std::string& blz);
    std::string GetBankingNummer();
    bool SetBankingNummer(const std::string& nummer);
    std::string GetBankingEigenkonto();
    bool SetBankingEigenkonto(const std::string& name);
    std::string GetBankingInhaber();
    bool SetBankingInhaber(const std::string& inhaber);
    std::string GetBankingImportAdresse();
    bool SetBankingImportAdresse(const std::string& adresse);
    std::string GetBankingImportPort();
    bool SetBankingImportPort(const std::string& port);
    std::string GetBankingExportAdresse();
    bool SetBankingExportAdresse(const std::string& adresse);
    std::string GetBankingExportPort();
    bool SetBankingExportPort(const std::string& port);
    std::string GetBankingGlaeubigerID();
    bool SetBankingGlaeubigerID(const std::string& id);

    // --- Backup, export and other program settings -----------------------------------------------------

    std::int64_t GetDatensicherung();
    bool SetDatensicherung(std::int64_t periode);
    double GetLetztDatensicherung();
    bool SetLetztDatensicherung(double sekunden);
    // Kept separately for each operating system.
    std::string GetBackupOrdnerPfad();
    bool SetBackupOrdnerPfad(const std::string& pfad);
    std::int64_t GetMaxBackup();
    bool SetMaxBackup(std::int64_t anzahl);
    std::int64_t GetExportTrenn();
    bool SetExportTrenn(std::int64_t trenn);
    // ";", ",", tab or blank for the codes 0 to 3; the empty text otherwise.
    std::string GetExportTrennZeichen();
    bool GetTitelExportieren();
    bool SetTitelExportieren(bool exportieren);
    bool GetAutoUpdate();
    bool SetAutoUpdate(bool automatisch);
    // Whether the forms' help tags are shown: only a stored value other than "1" switches them off.
    bool GetHilfeAusgeben();
    bool SetHilfeAusgeben(bool ausgeben);
    std::int64_t GetAdrBuchVorNachname();
    bool SetAdrBuchVorNachname(std::int64_t reihenfolge);
    bool GetRechtschreibkorrektur();
    bool SetRechtschreibkorrektur(bool korrektur);
    // The folder on the web that holds the predefined charts of accounts, program-wide: an http or https
    // address ending in "/". Nothing stored gives the default, which the language's texts may name.
    std::string GetKontenplaeneURL(const std::string& vorgabe);
    bool SetKontenplaeneURL(const std::string& url);
    // The Linux distribution chosen at the first start, for all clients: 1 Ubuntu, 2 Mint, 3 Suse,
    // 4 Manjaro; 1 when none was chosen.
    std::int64_t GetLinuxDistribution();
    bool SetLinuxDistribution(std::int64_t distribution);
    bool GetLinuxDistributionEingestellt();
    // True while the key of the dialog adjustments was never stored: the distribution question is due.
    bool LinuxDialogeEingestellt();

    // The database's message of the last setting that could not be stored, for the user action that
    // meant to store it.
    const std::string& LetzterSpeicherFehler() const { return SpeicherFehler; }

private:
    // The tests look at the cache and the single-field load directly.
    friend struct VoreinstellungenTestAccess;

    // Preference file and opening.
    void OeffnePrefDatei();
    void OeffneDB();
    void OeffneDBLokal();
    void OeffneDBPostgres();
    void OeffneDBRealServer();
    void OeffneDBServer(std::int64_t typ);
    void ZeigeWaehleDB();

    // Load and save of one field.
    bool LadeFeld(const std::string& mandant, const std::string& feld, std::int64_t nummer, std::string& wert);
    bool LadeFeld(const std::string& feld, std::string& wert);
    bool LadeFeld(const std::string& mandant, const std::string& feld, std::string& wert);
    bool SpeichereFeld(const std::string& mandant, const std::string& feld, std::int64_t nummer,
                       const std::string& wert);
    bool SpeichereFeld(const std::string& feld, const std::string& wert);
    bool SpeichereFeld(const std::string& mandant, const std::string& feld, const std::string& wert);
    bool PufferLese(const std::string& mandant, const std::string& feld, std::int64_t nummer, std::string& wert);
    void PufferSchreibe(const std::string& mandant, const std::string& feld, std::int64_t nummer,
                        const std::string& wert);
    void PufferEntferne(const std::string& mandant, const std::string& feld, std::int64_t nummer);

    // Typed reads of a client setting (number 1) with their defaults.
    std::int64_t LadeInteger(const std::string& feld, std::int64_t vorgabe);
    std::string LadeText(const std::string& feld, const std::string& vorgabe);
    bool LadeFlag(const std::string& feld, bool vorgabe);
    // The same for a program-wide setting.
    std::int64_t LadeAllgInteger(const std::string& feld, std::int64_t vorgabe);
    bool LadeAllgFlag(const std::string& feld, bool vorgabe);
    bool SpeichereInteger(const std::string& feld, std::int64_t wert);

    bool IsPapierformatOK(const std::string& format);
    std::string ErgaenzeScreenSize();
    std::int64_t GetBankingProgramm();
    std::int64_t GetBankingVersion();

    // Key: the number with at least three digits, then the field name ("001WaehrungTrenn").
    std::map<std::string, std::string> VorEinPuffer;
    std::string PufferMandant;
    // The connection and its rollback generation the cache was last known good for: values cached
    // inside an action that rolled back are dropped at the next use.
    const void* PufferVerbindung = nullptr;
    std::uint64_t PufferGeneration = 0;
    std::string SpeicherFehler;
    void PufferFolgeRollback();

    // The current user of the run; without a login an administrator with editor rights.
    bool Verwalter = true;
    std::string BenutzerName;
    std::int64_t Berechtigung = 3;

    bool Buchhaltung = false;
    bool ProgBeendenGewaehlt = false;
};
