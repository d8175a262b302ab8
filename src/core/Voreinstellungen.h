#pragma once
// The preferences object: every setting of the program as a row of table Voreinstellung (client, key,
// number, value), read and written through a cache that holds one client's settings together with the
// program-wide ones. The typed getters and setters below read the setting of the current client
// (GlobaleDaten::Mandant) at every call and answer their default where none is stored.

#include <cstdint>
#include <map>
#include <string>

class Voreinstellungen {
public:
    Voreinstellungen() = default;
    Voreinstellungen(const Voreinstellungen&) = delete;
    Voreinstellungen& operator=(const Voreinstellungen&) = delete;

    // Month in which the accounting year begins: 0 January ... 11 December.
    std::int64_t GetWechselMonat();
    void SetWechselMonat(std::int64_t monat);

    // Number of digits of cost-centre numbers.
    std::int64_t GetKostStellAnzahl();
    void SetKostStellAnzahl(std::int64_t anzahl);

    // Decimal separator of amounts and percentages.
    std::string GetWaehrungTrenn();
    void SetWaehrungTrenn(const std::string& trenn);

    // Thousands separator of amounts; the empty text means no grouping.
    std::string GetWaehrungTausender();
    void SetWaehrungTausender(const std::string& tausender);

    // Number of decimals of amounts; stored as typed and read as a whole number.
    std::int64_t GetWaehrungNachstellen();
    void SetWaehrungNachstellen(const std::string& nachstellen);

    // Date format: 0 DD.MM.YYYY, 1 DD/MM/YYYY, 2 MM/DD/YYYY, 3 YYYY/MM/DD. A client without one gets the
    // default of the language variant stored on first read.
    std::int64_t GetDatumFormat();
    void SetDatumFormat(std::int64_t format);
    // The separator of the date format: "." for 0, "/" for 1 to 3, the empty text otherwise.
    std::string GetDatumTrenn();

    // --- Dialogs, context menus and list columns ---

    // The Linux distribution chosen at the first start, for all clients: 1 Ubuntu, 2 Mint, 3 Suse,
    // 4 Manjaro; 1 when none was chosen.
    std::int64_t GetLinuxDistribution();
    void SetLinuxDistribution(std::int64_t distribution);
    // Whether the forms' help tags are shown: only a stored value other than "1" switches them off.
    bool GetHilfeAusgeben();
    void SetHilfeAusgeben(bool ausgeben);
    // Bookkeeping mode of the run: whether the current client had accounts when it was opened. Held,
    // not stored; the program sets it at start-up and whenever a client is created or chosen.
    bool GetBuchhaltung() const { return Buchhaltung; }
    void SetBuchhaltung(bool buchhaltung) { Buchhaltung = buchhaltung; }
    // Show-again flag of a numbered notice: shown unless "0" (or anything but "1") is stored.
    bool GetWarnMeldung(std::int64_t nummer);
    void SetWarnMeldung(std::int64_t nummer, bool anzeigen);
    // Column visibility text of a window (one character per header entry, "0" hidden); empty, every
    // column shown, when none is stored.
    std::string GetSpaltenAktiv(const std::string& fensterName);
    void SetSpaltenAktiv(const std::string& fensterName, const std::string& spalten);
    // Whether a status-window button is shown; keyed by its name without blanks, shown unless switched off.
    bool GetStatusButtonAktiv(const std::string& name);
    void SetStatusButtonAktiv(const std::string& name, bool aktiv);
    // Font name and size of lists on screen; an empty name and size 0 are the toolkit's defaults.
    std::string GetSchriftArtBildschirm();
    std::int64_t GetSchriftGroesseBildschirm();

private:
    bool Buchhaltung = false;

    bool LadeFeld(const std::string& mandant, const std::string& feld, std::int64_t nummer, std::string& wert);
    bool LadeFeld(const std::string& feld, std::string& wert);
    bool LadeFeld(const std::string& mandant, const std::string& feld, std::string& wert);
    void SpeichereFeld(const std::string& mandant, const std::string& feld, std::int64_t nummer,
                       const std::string& wert);
    void SpeichereFeld(const std::string& feld, const std::string& wert);
    void SpeichereFeld(const std::string& mandant, const std::string& feld, const std::string& wert);
    bool PufferLese(const std::string& mandant, const std::string& feld, std::int64_t nummer, std::string& wert);
    void PufferSchreibe(const std::string& mandant, const std::string& feld, std::int64_t nummer,
                        const std::string& wert);

    std::int64_t LadeInteger(const std::string& feld, std::int64_t vorgabe);
    std::string LadeText(const std::string& feld, const std::string& vorgabe);

    // Key: the number with at least three digits, then the field name ("001WaehrungTrenn").
    std::map<std::string, std::string> VorEinPuffer;
    std::string PufferMandant;
};
