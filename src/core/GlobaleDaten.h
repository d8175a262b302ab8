#pragma once
// The state the whole running program shares, one copy of each variable, read and written by name
// (GlobaleDaten::Mandant), and the fixed vocabulary: code lists with their one-letter codes, status
// names, fixed names and markers, shortcuts and the maker's addresses, each a localized text.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/LocalizedText.h"

namespace platform::db {
class Connection;
}
class Voreinstellungen;
class UpdateLaden;

namespace GlobaleDaten {

using Text = platform::LocalizedText::Constant;

struct Color {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Color&) const = default;
};

// One entry of a period-sum cache: the sum of one account and cost centre over a month range of a year.
struct SpeicherPufferWert {
    std::int64_t KostSt = 0;
    std::int64_t VonMonat = 0;
    std::int64_t BisMonat = 0;
    std::int64_t Jahr = 0;
    std::int64_t Betrag = 0;
};
using SpeicherPuffer = std::unordered_map<std::string, SpeicherPufferWert>;

// Current client and period.
inline std::string Mandant;
inline std::int64_t BuchungsJahr = 0;
inline std::int64_t SachAnfangsJahr = 0;
inline std::int64_t PersAnfangsJahr = 0;

// Database connection: 3 (or less) the local file, 4 cubeSQL, 5 PostgreSQL. The connection is owned by
// whoever opened it; this is the one every query goes through.
inline platform::db::Connection* Datenbank = nullptr;
inline std::int64_t DatenbankTyp = 0;
inline std::string DatenbankPfad;
inline std::string DatenbankHost;
inline std::int64_t DatenbankPort = 0;
inline std::string DatenbankName;
inline std::string DatenbankUserName;
inline std::string DatenbankPassword;

// Preferences, files and flags.
inline std::shared_ptr<Voreinstellungen> VorEin;
inline std::filesystem::path PrefOrdner;
inline bool DebugAusgeben = false;
inline bool DokuAvailable = false;
inline bool FensterStatusSpeichern = false;
inline bool ForceQuit = false;
inline bool UpdateManuell = false;
inline std::shared_ptr<UpdateLaden> UpdateVerfuegbar;

// Identifier counter, recent booking texts (1 to 30; index 0 unused), font names, period-sum caches
// (absent until the balances create them).
inline double LastUniqueID = 0;
inline std::array<std::string, 31> DynBuchText;
inline std::vector<std::string> SchriftArten;
inline std::shared_ptr<SpeicherPuffer> SpeicherPufferSach;
inline std::shared_ptr<SpeicherPuffer> SpeicherPufferSoll;
inline std::shared_ptr<SpeicherPuffer> SpeicherPufferHaben;
inline std::shared_ptr<SpeicherPuffer> SpeicherPufferPersSoll;
inline std::shared_ptr<SpeicherPuffer> SpeicherPufferPersHaben;

// Colours, black until start-up gives them their values (SetzeFarben).
inline Color Weiss, Schwarz, Rot, HellRot, Gruen, HellGelb, Blau, HellBlau, HellGrau, Grau, DunkelGrau;
void SetzeFarben();

// Code lists: entries separated by commas; a column stores an entry's position counted from 1, and an
// entry's first character is its letter. The partner strings (AK) hold the letters in order.
inline constexpr Text KontenArten{"GlobaleDaten.KontenArten", "Debit-Account,Credit-Account,Opening-Account"};
inline constexpr Text KontenArtenAK{"GlobaleDaten.KontenArtenAK", "DCO"};
inline constexpr Text KontenAuswerteArten{"GlobaleDaten.KontenAuswerteArten", "Asset-Account,Expense-Account"};
inline constexpr Text KontenAuswerteArtenAK{"GlobaleDaten.KontenAuswerteArtenAK", "AE"};
inline constexpr Text KontenAuswerteArtenAufwandAK{"GlobaleDaten.KontenAuswerteArtenAufwandAK", "E"};
inline constexpr Text AktionsArten{"GlobaleDaten.AktionsArten", "Warn,Enter"};
inline constexpr Text AktionsArtenAK{"GlobaleDaten.AktionsArtenAK", "WE"};
inline constexpr Text IntervallArten{"GlobaleDaten.IntervallArten",
                                     "Weekly,Monthly,Bimonthly,Quarterly,Half-annual,Annual"};
inline constexpr Text IntervallArtenAK{"GlobaleDaten.IntervallArtenAK", "WMBQHA"};
inline constexpr Text SteuerArten{"GlobaleDaten.SteuerArten", "Pretax,Sales tax"};
inline constexpr Text SteuerArtenAK{"GlobaleDaten.SteuerArtenAK", "PS"};
inline constexpr Text KundenArten{"GlobaleDaten.KundenArten", "Creditor,Debtor"};
inline constexpr Text KundenArtenAK{"GlobaleDaten.KundenArtenAK", "CD"};
inline constexpr Text AbrechnungArten{"GlobaleDaten.AbrechnungArten", "Net,Gross"};
inline constexpr Text AbrechnungArtenAK{"GlobaleDaten.AbrechnungArtenAK", "NG"};
inline constexpr Text SepaArten{"GlobaleDaten.SepaArten", "First debit,Recurring debit,Last debit,Single debit"};
inline constexpr Text SepaArtenAK{"GlobaleDaten.SepaArtenAK", "FRLS"};
inline constexpr Text OnlineBankingArten{"GlobaleDaten.OnlineBankingArten",
                                         "No Online-Banking,Domestic transfer,Sepa-transfer,Foreign transfer"};
inline constexpr Text Ebenen{"GlobaleDaten.Ebenen", "Objekt,Einheit,Personenkonto"};
inline constexpr Text EbenenAK{"GlobaleDaten.EbenenAK", "OEP"};
inline constexpr Text EbenenObjektAK{"GlobaleDaten.EbenenObjektAK", "O"};
inline constexpr Text EbenenTexte{"GlobaleDaten.EbenenTexte", "Objekten,Einheiten,Personenkonten"};
inline constexpr Text ResVorgabeDP{"GlobaleDaten.ResVorgabeDP", "Default:"};

// Statement statuses 1 to 9 and the letters the lists compare with.
inline constexpr Text AbrechnungsStatiMitBuch{
    "GlobaleDaten.AbrechnungsStatiMitBuch",
    "Created,Printed,Entered,Balanced,1. Reminder,2. Reminder,3. Reminder,Deleted,No Reminder"};
inline constexpr Text AbrechnungsStati{"GlobaleDaten.AbrechnungsStati", "Created,Printed"};
inline constexpr Text AbrechnungsStatiErstelltAK{"GlobaleDaten.AbrechnungsStatiErstelltAK", "C"};
inline constexpr Text AbrechnungsStatiGedrucktAK{"GlobaleDaten.AbrechnungsStatiGedrucktAK", "P"};
inline constexpr Text AbrechnungsStatiVerbuchtAK{"GlobaleDaten.AbrechnungsStatiVerbuchtAK", "E"};
inline constexpr Text AbrechnungsStatiStorniertAK{"GlobaleDaten.AbrechnungsStatiStorniertAK", "D"};

inline constexpr Text MassEinheiten{"GlobaleDaten.MassEinheiten", "P,m,L,h"};
inline constexpr Text ResDatenbankTypen{"GlobaleDaten.ResDatenbankTypen",
                                        "Local database (Standard)\rcubeSQL Server\rPostgreSQL Server"};
inline constexpr Text StatusButtonNamen{"GlobaleDaten.StatusButtonNamen",
                                        "Change Client;Period back;Period forward;Object Structure;Cost "
                                        "positions;Counter values;Prepayments;Enter;Invoices;Help"};
inline constexpr Text StatusButtonNamenBuchen{"GlobaleDaten.StatusButtonNamenBuchen", "Enter"};

// Fixed names and markers; the first three stand in stored data and never change with the language.
inline constexpr Text AllgMandant{"GlobaleDaten.AllgMandant", "_Allg_"};
inline constexpr Text LeerEintrag{"GlobaleDaten.LeerEintrag", "_Leer_"};
inline constexpr Text KeinEintrag{"GlobaleDaten.KeinEintrag", "_Kein_Eintrag_"};
inline constexpr Text ResStandardMandant{"GlobaleDaten.ResStandardMandant", "Standard"};
inline constexpr Text PrefDateiName{"GlobaleDaten.PrefDateiName", "^P.ini"};
inline constexpr Text VersionsAusgabe{"GlobaleDaten.VersionsAusgabe", "Version ^0"};
inline constexpr Text Variante{"GlobaleDaten.Variante", "English"};
inline constexpr Text HelpMenue{"GlobaleDaten.HelpMenue", "Help"};
inline constexpr Text DokuDatei{"GlobaleDaten.DokuDatei", "User guide.pdf"};

// Keyboard shortcuts; an empty text gives the menu item none.
inline constexpr Text BeendenShortcut{"GlobaleDaten.BeendenShortcut", "Q"};
inline constexpr Text ZeitraumVorKey{"GlobaleDaten.ZeitraumVorKey", "+"};
inline constexpr Text ZeitraumRueckKey{"GlobaleDaten.ZeitraumRueckKey", "-"};

// The maker's addresses. They are the packager's to set; translations may point to local pages.
inline constexpr Text MacVexaURL{"GlobaleDaten.MacVexaURL", "https://lin-vexa.example.org/"};
inline constexpr Text BrenlowURL{"GlobaleDaten.BrenlowURL", "https://www.example.org/"};
inline constexpr Text ForumURL{"GlobaleDaten.ForumURL", "https://forum.example.org/"};
inline constexpr Text BrenlowSMTP{"GlobaleDaten.BrenlowSMTP", "mailto:support@example.org?subject=^P"};
inline constexpr Text VexaVersion{"GlobaleDaten.VexaVersion", "https://lin-vexa.example.org/version.txt"};
inline constexpr Text VexaLink{"GlobaleDaten.VexaLink", "https://lin-vexa.example.org/Lin-Vexa.zip"};
inline constexpr Text VexaDatei{"GlobaleDaten.VexaDatei", "Lin-Vexa.zip"};

// Code-list helpers. The entry of stored number n (the empty text for 0 or a number beyond the list).
std::string CodeListEntry(std::string_view list, std::int64_t n);
// The letter (first character) of the entry of stored number n; the empty text when there is none.
std::string CodeListLetter(std::string_view list, std::int64_t n);
// The position, counted from 1, of a letter in a partner string, letter case not significant; 0 when
// the letter does not occur or is not exactly one character.
std::int64_t CodeLetterPosition(std::string_view letters, std::string_view letter);

} // namespace GlobaleDaten
