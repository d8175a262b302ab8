// Every typed setting: its key, scope and number, the default of a getter without a row (which stores
// nothing), how stored texts are read, and what each setter stores.

#include <gtest/gtest.h>

#include <functional>

#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "support/SettingsDatabase.h"

namespace {

using testsupport::SettingsDatabaseTest;
using Get = std::function<std::string(Voreinstellungen&)>;
using Set = std::function<bool(Voreinstellungen&)>;

std::string B(bool b) {
    return b ? "true" : "false";
}
std::string I(std::int64_t i) {
    return StringUtils::IntegerText(i);
}
std::string D(double d) {
    return StringUtils::IntegerText(static_cast<std::int64_t>(d));
}

struct SettingCase {
    std::string feld;
    bool allg; // program-wide ("_Allg_") rather than the current client's
    std::int64_t nummer;
    Get get;
    std::string vorgabe;                                      // without a row
    std::vector<std::pair<std::string, std::string>> gelesen; // stored text -> what the getter answers
    Set set;
    std::string gespeichert; // the row the setter leaves
};

Get Int(std::int64_t (Voreinstellungen::*f)()) {
    return [f](Voreinstellungen& v) { return I((v.*f)()); };
}
Get Flag(bool (Voreinstellungen::*f)()) {
    return [f](Voreinstellungen& v) { return B((v.*f)()); };
}
Get Txt(std::string (Voreinstellungen::*f)()) {
    return [f](Voreinstellungen& v) { return (v.*f)(); };
}

// How integers and flags are read from a stored text.
const std::vector<std::pair<std::string, std::string>> kIntegerRule = {
    {"7", "7"}, {"5.9", "5"}, {"abc", "0"}, {"", "0"}, {"-3", "-3"}};
const std::vector<std::pair<std::string, std::string>> kFlagRule = {
    {"1", "true"}, {"0", "false"}, {"yes", "false"}, {"", "false"}};
const std::vector<std::pair<std::string, std::string>> kTextRule = {{"x y", "x y"}, {"", ""}};

std::vector<SettingCase> Cases() {
    using V = Voreinstellungen;
    return {
        // Clients and start-up choices.
        {"StandardMandant", true, 1, Txt(&V::GetStandardMandant), "", kTextRule,
         [](V& v) { return v.SetStandardMandant(""); }, "_Leer_"},
        {"StartMandant", true, 1, Int(&V::GetStartMandant), "0", kIntegerRule,
         [](V& v) { return v.SetStartMandant(3); }, "3"},
        {"StartBenutzer", true, 1, Int(&V::GetStartBenutzer), "0", kIntegerRule,
         [](V& v) { return v.SetStartBenutzer(2); }, "2"},
        // Window state.
        {"OffenJournal", false, 1, [](V& v) { return B(v.IstOffen("Journal")); }, "false", kFlagRule,
         [](V& v) { return v.SetOffen("Journal"); }, "1"},
        {"OffenBuchen", false, 1, [](V& v) { return B(v.IstOffen("Buchen")); }, "false", kFlagRule,
         [](V& v) { return v.ResetOffen("Buchen"); }, "0"},
        {"FensterMerken", true, 1, Flag(&V::GetFensterMerken), "true", kFlagRule,
         [](V& v) { return v.SetFensterMerken(false); }, "0"},
        {"InitFenster", true, 1, Flag(&V::GetInitFenster), "true", kFlagRule,
         [](V& v) { return v.SetInitFenster(false); }, "0"},
        {"StatusButtonAktivPeriodback", false, 1, [](V& v) { return B(v.GetStatusButtonAktiv("Period back")); }, "true",
         kFlagRule, [](V& v) { return v.SetStatusButtonAktiv("Period back", false); }, "0"},
        {"WarnMeldung", false, 2, [](V& v) { return B(v.GetWarnMeldung(2)); }, "true", kFlagRule,
         [](V& v) { return v.SetWarnMeldung(2, false); }, "0"},
        {"JournalSpalten", false, 1, [](V& v) { return v.GetSpaltenAktiv("Journal"); }, "", kTextRule,
         [](V& v) { return v.SetSpaltenAktiv("Journal", "1011"); }, "1011"},
        {"UHelpFenster", false, 3,
         [](V& v) {
             std::int64_t a = 0, b = 0, c = 0, d = 0;
             v.GetHilfePositionen(a, b, c, d);
             return I(c);
         },
         "80", kIntegerRule, [](V& v) { return v.SetHilfePositionen(1, 2, 33, 4); }, "33"},
        // Display and print.
        {"ListSchriftArtBildschirm", false, 1, Txt(&V::GetSchriftArtBildschirm), "System", kTextRule,
         [](V& v) { return v.SetSchriftArtBildschirm("DejaVu Sans"); }, "DejaVu Sans"},
        {"ListSchriftGroesseBildschirm", false, 1, Int(&V::GetSchriftGroesseBildschirm), "0", kIntegerRule,
         [](V& v) { return v.SetSchriftGroesseBildschirm(11); }, "11"},
        {"ListSchriftArtDrucker", false, 1, Txt(&V::GetSchriftArtDrucker), "System", kTextRule,
         [](V& v) { return v.SetSchriftArtDrucker("Serif"); }, "Serif"},
        {"ListSchriftGroesseDrucker",
         false,
         1,
         Int(&V::GetSchriftGroesseDrucker),
         "10",
         {{"12", "12"}, {"0", "10"}, {"", "10"}, {"abc", "10"}},
         [](V& v) { return v.SetSchriftGroesseDrucker(9); },
         "9"},
        {"ListHintergrund", false, 1, Flag(&V::GetListHintergrund), "true", kFlagRule,
         [](V& v) { return v.SetListHintergrund(false); }, "0"},
        {"ListFarbe",
         true,
         1,
         [](V& v) {
             const auto c = v.GetListFarbe();
             return I(c.red) + "," + I(c.green) + "," + I(c.blue);
         },
         "237,243,254",
         {{"255,0,128", "255,0,128"}, {"200,100", "200,100,0"}, {"", "0,0,0"}},
         [](V& v) {
             return v.SetListFarbe({255, 0, 128});
         },
         "255,0,128"},
        {"DruckerOS", false, 1, Txt(&V::GetDruckerOS), "", kTextRule, [](V& v) { return v.SetDruckerOS("610"); },
         "610"},
        {"DruckenPDF", false, 1, Flag(&V::GetDruckenPDF), "true", kFlagRule,
         [](V& v) { return v.SetDruckenPDF(false); }, "0"},
        {"DruckenCUPS", false, 1, Flag(&V::GetDruckenCUPS), "false", kFlagRule,
         [](V& v) { return v.SetDruckenCUPS(true); }, "1"},
        {"CUPSDrucken", false, 1, Txt(&V::GetCUPSDrucken), "lpr -o media=^1 ^2", kTextRule,
         [](V& v) { return v.SetCUPSDrucken(""); }, "_Leer_"},
        {"CUPSLoeschen", false, 1, Txt(&V::GetCUPSLoeschen), "rm ^1", kTextRule,
         [](V& v) { return v.SetCUPSLoeschen("rm -f ^1"); }, "rm -f ^1"},
        {"DruckVerbuchung", false, 1, nullptr, "", {}, [](V& v) { return v.SetDruckVerbuchung(true); }, "1"},
        // Booking, currency and date.
        {"WechselMonat", false, 1, Int(&V::GetWechselMonat), "0", kIntegerRule,
         [](V& v) { return v.SetWechselMonat(5); }, "5"},
        {"AutoBelegDatum", false, 1, Flag(&V::GetAutoBelegDatum), "false", kFlagRule,
         [](V& v) { return v.SetAutoBelegDatum(true); }, "1"},
        {"AutoBelegNummer", false, 1, Flag(&V::GetAutoBelegNummer), "false", kFlagRule,
         [](V& v) { return v.SetAutoBelegNummer(true); }, "1"},
        {"SteuerEingabe", false, 1, Flag(&V::GetSteuerEingabe), "true", kFlagRule,
         [](V& v) { return v.SetSteuerEingabe(false); }, "0"},
        {"KostStellEingabe", false, 1, Flag(&V::GetKostStellEingabe), "true", kFlagRule,
         [](V& v) { return v.SetKostStellEingabe(false); }, "0"},
        {"BuchTextPflicht", false, 1, nullptr, "", {}, [](V& v) { return v.SetBuchTextPflicht(true); }, "1"},
        {"KostStellAnzahl", false, 1, Int(&V::GetKostStellAnzahl), "3", kIntegerRule,
         [](V& v) { return v.SetKostStellAnzahl(4); }, "4"},
        {"ZwischenKonto", false, 1, Int(&V::GetZwischenKonto), "10000", kIntegerRule,
         [](V& v) { return v.SetZwischenKonto(1590); }, "1590"},
        {"Buchungszeitraeume", false, 1, Int(&V::GetBuchungszeitraeume), "11", kIntegerRule,
         [](V& v) { return v.SetBuchungszeitraeume(23); }, "23"},
        {"WerteEintragen", false, 1, Flag(&V::GetWerteEintragen), "true", kFlagRule,
         [](V& v) { return v.SetWerteEintragen(false); }, "0"},
        {"DynBuchText", false, 7, [](V& v) { return v.GetDynBuchText(7); }, "", kTextRule,
         [](V& v) { return v.SetDynBuchText(7, "Miete Mai"); }, "Miete Mai"},
        {"BuchungsText", false, 4, nullptr, "", {}, [](V& v) { return v.SetBuchungsText(4, "Text"); }, "Text"},
        {"WaehrungVor", false, 1, Txt(&V::GetWaehrungVor), "Eur", kTextRule,
         [](V& v) { return v.SetWaehrungVor("CHF"); }, "CHF"},
        {"WaehrungNach", false, 1, Txt(&V::GetWaehrungNach), "Cen", kTextRule,
         [](V& v) { return v.SetWaehrungNach("Rp"); }, "Rp"},
        {"WaehrungTrenn", false, 1, Txt(&V::GetWaehrungTrenn), ",", kTextRule,
         [](V& v) { return v.SetWaehrungTrenn("."); }, "."},
        {"WaehrungTausender", false, 1, Txt(&V::GetWaehrungTausender), " ", kTextRule,
         [](V& v) { return v.SetWaehrungTausender("'"); }, "'"},
        {"WaehrungNachstellen", false, 1, Int(&V::GetWaehrungNachstellen), "2", kIntegerRule,
         [](V& v) { return v.SetWaehrungNachstellen("abc"); }, "abc"},
        {"WaehrungNachstellen",
         false,
         1,
         Txt(&V::GetWaehrungNachstellenText),
         "2",
         {{"abc", "abc"}, {"", ""}},
         [](V& v) { return v.SetWaehrungNachstellen("3"); },
         "3"},
        {"WaehrungFaktor", false, 1, nullptr, "", {}, [](V& v) { return v.SetWaehrungFaktor("1,5"); }, "1,5"},
        {"SteuerNr", false, 1, Txt(&V::GetSteuerNr), "", kTextRule, [](V& v) { return v.SetSteuerNr("12/345/6789"); },
         "12/345/6789"},
        {"UstIDNr", false, 1, Txt(&V::GetUstIDNr), "", kTextRule, [](V& v) { return v.SetUstIDNr("DE1"); }, "DE1"},
        {"LastUniqueID",
         true,
         1,
         [](V& v) { return D(v.GetLastUniqueID()); },
         "0",
         {{"1700000123", "1700000123"}, {"", "0"}},
         [](V& v) { return v.SetLastUniqueID(1700000456.4); },
         "1700000456"},
        // Banking.
        {"BankingUebergabeExport", false, 1, Int(&V::GetBankingUebergabeExport), "1", kIntegerRule,
         [](V& v) { return v.SetBankingUebergabeExport(0); }, "0"},
        {"BankingUebergabeImport", false, 1, Int(&V::GetBankingUebergabeImport), "1", kIntegerRule,
         [](V& v) { return v.SetBankingUebergabeImport(0); }, "0"},
        {"BankingAusgabe", false, 1, Int(&V::GetBankingAusgabe), "3", kIntegerRule,
         [](V& v) { return v.SetBankingAusgabe(5); }, "5"},
        {"BankingAusfuehrung", false, 1, Int(&V::GetBankingAusfuehrung), "1", kIntegerRule,
         [](V& v) { return v.SetBankingAusfuehrung(7); }, "7"},
        {"BankingLand", false, 1, Int(&V::GetBankingLand), "0", kIntegerRule, [](V& v) { return v.SetBankingLand(1); },
         "1"},
        {"BankingBLZ", false, 1, Txt(&V::GetBankingBLZ), "899 999 999", kTextRule,
         [](V& v) { return v.SetBankingBLZ("GENODEF1"); }, "GENODEF1"},
        {"BankingNummer", false, 1, Txt(&V::GetBankingNummer), "1234", kTextRule,
         [](V& v) { return v.SetBankingNummer("DE02"); }, "DE02"},
        {"BankingEigenkonto", false, 1, Txt(&V::GetBankingEigenkonto), "Mustermann", kTextRule,
         [](V& v) { return v.SetBankingEigenkonto("Haus"); }, "Haus"},
        {"BankingInhaber", false, 1, Txt(&V::GetBankingInhaber), "Max Mustermann", kTextRule,
         [](V& v) { return v.SetBankingInhaber("WEG Ring 5"); }, "WEG Ring 5"},
        {"ImportAdresse", false, 1, Txt(&V::GetBankingImportAdresse), "127.0.0.1", kTextRule,
         [](V& v) { return v.SetBankingImportAdresse("10.0.0.2"); }, "10.0.0.2"},
        {"ImportPort", false, 1, Txt(&V::GetBankingImportPort), "8080", kTextRule,
         [](V& v) { return v.SetBankingImportPort("8081"); }, "8081"},
        {"ExportAdresse", false, 1, Txt(&V::GetBankingExportAdresse), "127.0.0.1", kTextRule,
         [](V& v) { return v.SetBankingExportAdresse("10.0.0.3"); }, "10.0.0.3"},
        {"ExportPort", false, 1, Txt(&V::GetBankingExportPort), "8080", kTextRule,
         [](V& v) { return v.SetBankingExportPort("9090"); }, "9090"},
        {"GlaeubigerID", false, 1, Txt(&V::GetBankingGlaeubigerID), "", kTextRule,
         [](V& v) { return v.SetBankingGlaeubigerID("DE98ZZZ09999999999"); }, "DE98ZZZ09999999999"},
        // Backup, export and other program settings.
        {"Datensicherung", true, 1, Int(&V::GetDatensicherung), "0", kIntegerRule,
         [](V& v) { return v.SetDatensicherung(2); }, "2"},
        {"LetztDatensicherung",
         true,
         1,
         [](V& v) { return D(v.GetLetztDatensicherung()); },
         "0",
         {{"1700000000", "1700000000"}, {"abc", "0"}},
         [](V& v) { return v.SetLetztDatensicherung(1700000000.0); },
         "1700000000"},
        {"BackupOrdnerPfad", true, 6, Txt(&V::GetBackupOrdnerPfad), "", kTextRule,
         [](V& v) { return v.SetBackupOrdnerPfad("/srv/backup"); }, "/srv/backup"},
        {"MaxBackup", false, 1, Int(&V::GetMaxBackup), "10", kIntegerRule, [](V& v) { return v.SetMaxBackup(3); }, "3"},
        {"ExportTrennZeichen", false, 1, Int(&V::GetExportTrenn), "0", kIntegerRule,
         [](V& v) { return v.SetExportTrenn(2); }, "2"},
        {"ExportTrennZeichen",
         false,
         1,
         Txt(&V::GetExportTrennZeichen),
         ";",
         {{"1", ","}, {"2", "\t"}, {"3", " "}, {"4", ""}, {"-1", ""}},
         [](V& v) { return v.SetExportTrenn(3); },
         "3"},
        {"TitelExportieren", false, 1, Flag(&V::GetTitelExportieren), "false", kFlagRule,
         [](V& v) { return v.SetTitelExportieren(true); }, "1"},
        {"AutoUpdate", true, 1, Flag(&V::GetAutoUpdate), "true", kFlagRule, [](V& v) { return v.SetAutoUpdate(false); },
         "0"},
        {"HilfeAusgeben", false, 1, Flag(&V::GetHilfeAusgeben), "true", kFlagRule,
         [](V& v) { return v.SetHilfeAusgeben(false); }, "0"},
        {"AdrBuchVorNachname", false, 1, Int(&V::GetAdrBuchVorNachname), "1", kIntegerRule,
         [](V& v) { return v.SetAdrBuchVorNachname(0); }, "0"},
        {"Rechtschreibkorrektur", false, 1, Flag(&V::GetRechtschreibkorrektur), "true", kFlagRule,
         [](V& v) { return v.SetRechtschreibkorrektur(false); }, "0"},
        {"LinuxDistribution", true, 1, Int(&V::GetLinuxDistribution), "1", kIntegerRule,
         [](V& v) { return v.SetLinuxDistribution(4); }, "4"},
    };
}

class VoreinstellungenWerte : public SettingsDatabaseTest {
protected:
    std::string Scope(const SettingCase& c) const { return c.allg ? "_Allg_" : "Muster"; }
};

TEST_P(VoreinstellungenWerte, DefaultsWithoutARowStoreNothing) {
    for (const auto& c : Cases()) {
        if (!c.get)
            continue;
        SCOPED_TRACE(c.feld);
        EXPECT_EQ(c.get(Fresh()), c.vorgabe);
        EXPECT_TRUE(Rows(Scope(c), c.feld, c.nummer).empty());
    }
}

TEST_P(VoreinstellungenWerte, StoredTextsAreReadByTheirRule) {
    for (const auto& c : Cases()) {
        for (const auto& [text, erwartet] : c.gelesen) {
            SCOPED_TRACE(c.feld + " holding \"" + text + "\"");
            Put(Scope(c), c.feld, c.nummer, text.empty() ? "_Leer_" : text);
            EXPECT_EQ(c.get(Fresh()), erwartet);
        }
        Put(Scope(c), c.feld, c.nummer, std::nullopt);
    }
}

TEST_P(VoreinstellungenWerte, SettersStoreUnderTheirKeyScopeAndNumber) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.feld);
        Fresh();
        EXPECT_TRUE(c.set(prefs()));
        EXPECT_EQ(Rows(Scope(c), c.feld, c.nummer), std::vector<std::string>{c.gespeichert});
        // The other scope holds nothing of it.
        EXPECT_TRUE(Rows(c.allg ? "Muster" : "_Allg_", c.feld, c.nummer).empty());
        if (c.get) {
            const std::string imCache = c.get(prefs());
            EXPECT_EQ(c.get(Fresh()), imCache);
        }
        Put(Scope(c), c.feld, c.nummer, std::nullopt);
    }
}

TEST_P(VoreinstellungenWerte, ClientSettingsBelongToOneClient) {
    EXPECT_TRUE(prefs().SetMaxBackup(3));
    EXPECT_TRUE(prefs().SetDatensicherung(2));
    EXPECT_TRUE(prefs().SetBankingBLZ("GENODEF1"));
    GlobaleDaten::Mandant = "Anderer";
    EXPECT_EQ(prefs().GetMaxBackup(), 10);
    EXPECT_EQ(prefs().GetBankingBLZ(), "899 999 999");
    EXPECT_EQ(prefs().GetDatensicherung(), 2);
}

TEST_P(VoreinstellungenWerte, CostCentreObligation) {
    struct Case {
        std::optional<std::string> pflicht, eingabe;
        bool erwartet;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, true}, {std::nullopt, "0", true}, {"1", "0", false}, {"1", "1", true},
        {"1", std::nullopt, true},          {"0", "1", false},
    };
    for (const auto& c : cases) {
        Put("Muster", "KostStellPflicht", 1, c.pflicht);
        Put("Muster", "KostStellEingabe", 1, c.eingabe);
        EXPECT_EQ(Fresh().GetKostStellPflicht(), c.erwartet)
            << c.pflicht.value_or("(none)") << " / " << c.eingabe.value_or("(none)");
    }
}

TEST_P(VoreinstellungenWerte, DateFormatDefaultIsStoredOnFirstRead) {
    EXPECT_EQ(prefs().GetDatumFormat(), 2);
    EXPECT_EQ(Rows("Muster", "DatumFormat"), std::vector<std::string>{"2"});
    EXPECT_TRUE(prefs().SetDatumFormat(0));
    EXPECT_EQ(Fresh().GetDatumTrenn(), ".");
    Put("Muster", "DatumFormat", 1, "4");
    EXPECT_EQ(Fresh().GetDatumTrenn(), "");
}

TEST_P(VoreinstellungenWerte, LockedYears) {
    std::int64_t jahr = 1999;
    EXPECT_FALSE(prefs().GetSperrZeitraum(jahr));
    EXPECT_EQ(jahr, 1999);
    EXPECT_FALSE(prefs().IsSperrZeitraum(1, 1990));
    EXPECT_TRUE(prefs().SetSperrZeitraum(2019));
    EXPECT_TRUE(Fresh().GetSperrZeitraum(jahr));
    EXPECT_EQ(jahr, 2019);
    EXPECT_TRUE(prefs().IsSperrZeitraum(12, 2019));
    EXPECT_TRUE(prefs().IsSperrZeitraum(1, 2018));
    EXPECT_FALSE(prefs().IsSperrZeitraum(1, 2020));
}

TEST_P(VoreinstellungenWerte, BankingProgramAndVersionFallBackOnTheCommonSetting) {
    EXPECT_EQ(prefs().GetBankingProgrammExport(), 1);
    EXPECT_EQ(prefs().GetBankingVersionImport(), 1);
    Put("Muster", "BankingProgramm", 1, "2");
    Put("Muster", "BankingVersionExport", 1, "3");
    Put("Muster", "BankingVersion", 1, "0");
    EXPECT_EQ(Fresh().GetBankingProgrammImport(), 2);
    EXPECT_TRUE(prefs().SetBankingProgrammImport(5));
    EXPECT_EQ(prefs().GetBankingProgrammImport(), 5);
    EXPECT_EQ(prefs().GetBankingProgrammExport(), 2);
    EXPECT_EQ(prefs().GetBankingVersionExport(), 3);
    EXPECT_EQ(prefs().GetBankingVersionImport(), 0);
}

TEST_P(VoreinstellungenWerte, PageSetUpBelongsToTheSystemAndClientThatStoredIt) {
    EXPECT_EQ(prefs().GetPapierformat(), "");
    EXPECT_TRUE(prefs().SetPapierformat("A4 portrait"));
    EXPECT_EQ(Rows("_Allg_", "PapierformatPruef"), std::vector<std::string>{"11"});
    EXPECT_EQ(Rows("Muster", "DruckerOS"), std::vector<std::string>{"610"});
    EXPECT_EQ(Fresh().GetPapierformat(), "A4 portrait");
    // Another client never stored one on this system.
    GlobaleDaten::Mandant = "Anderer";
    EXPECT_EQ(prefs().GetPapierformat(), "");
    GlobaleDaten::Mandant = "Muster";
    // A page set-up that did not come back whole is not handed on.
    Put("_Allg_", "PapierformatPruef", 1, "12");
    EXPECT_EQ(Fresh().GetPapierformat(), "");
    Put("_Allg_", "PapierformatPruef", 1, std::nullopt);
    EXPECT_EQ(Fresh().GetPapierformat(), "A4 portrait");
    EXPECT_TRUE(prefs().SetPapierformat(""));
    EXPECT_EQ(Rows("_Allg_", "PapierformatPruef"), std::vector<std::string>{"0"});
    EXPECT_EQ(Fresh().GetPapierformat(), "");
}

TEST_P(VoreinstellungenWerte, DistributionQuestions) {
    EXPECT_TRUE(prefs().LinuxDialogeEingestellt());
    EXPECT_FALSE(prefs().GetLinuxDistributionEingestellt());
    EXPECT_TRUE(prefs().SetLinuxDistribution(0));
    EXPECT_TRUE(prefs().GetLinuxDistributionEingestellt());
    EXPECT_EQ(Fresh().GetLinuxDistribution(), 0);
    EXPECT_TRUE(prefs().LinuxDialogeEingestellt());
    Put("_Allg_", "ListSchriftArtDialoge", 1, "");
    EXPECT_FALSE(Fresh().LinuxDialogeEingestellt());
}

TEST_P(VoreinstellungenWerte, HelpWindowPlacesWithoutRows) {
    std::int64_t a = 0, b = 0, c = 0, d = 0;
    prefs().GetHilfePositionen(a, b, c, d);
    EXPECT_EQ(std::vector<std::int64_t>({a, b, c, d}), std::vector<std::int64_t>({600, 350, 80, 50}));
    EXPECT_TRUE(prefs().SetHilfePositionen(1, 2, 3, 4));
    Fresh().GetHilfePositionen(a, b, c, d);
    EXPECT_EQ(std::vector<std::int64_t>({a, b, c, d}), std::vector<std::int64_t>({1, 2, 3, 4}));
}

INSTANTIATE_BACKENDS(VoreinstellungenWerte);

} // namespace
