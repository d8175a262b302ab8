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

private:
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
