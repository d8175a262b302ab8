#include "core/DBSchema.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Voreinstellungen.h"
#include "platform/LocalizedText.h"

namespace DBSchema {

using platform::db::Connection;
using platform::db::Kind;

namespace {

using T = ColumnType;

bool SameName(const std::string& a, const char* b) {
    const std::size_t n = std::char_traits<char>::length(b);
    if (a.size() != n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The tables in creation order. Index column lists keep the spelling of the creation statements (some
// differ in letter case from the column; the databases match unquoted names without regard to case).
std::vector<TableDef> BuildTables() {
    std::vector<TableDef> t = {
        {"Abrechnungen",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"AbrechnungsID", T::VarChar},
          {"AbrechnungsJahr", T::Integer},
          {"AbrechnungsMonat", T::Integer},
          {"AbrechStatus", T::SmallInt},
          {"AusgleichsNr", T::Integer},
          {"Bemerkung", T::VarChar},
          {"BerechnungAktuell", T::Boolean},
          {"BisJahr", T::Integer},
          {"BisMonat", T::Integer},
          {"Brutto", T::Int64},
          {"EinheitNummer", T::Integer},
          {"Erstellt", T::Date},
          {"Gebucht", T::Boolean},
          {"KdAnrede", T::VarChar},
          {"KdLand", T::VarChar},
          {"KdName", T::VarChar},
          {"KdOrt", T::VarChar},
          {"KdPLZ", T::VarChar},
          {"KdStrasse", T::VarChar},
          {"KdZusatz", T::VarChar},
          {"Mahnung1", T::Date},
          {"Mahnung2", T::Date},
          {"Mahnung3", T::Date},
          {"Nummer", T::Integer},
          {"ObjektNummer", T::Integer},
          {"OpID", T::VarChar},
          {"PersKto", T::Integer},
          {"Steuer", T::Int64},
          {"Storniert", T::Boolean},
          {"VerbuchJahr", T::Integer},
          {"VerbuchMonat", T::Integer},
          {"VonJahr", T::Integer},
          {"VonMonat", T::Integer}},
         {{"AbrechnungenID", {"ID"}},
          {"AbrechnungenM", {"Mandant"}},
          {"AbrechnungenMEN", {"Mandant", "Erstellt", "Nummer"}},
          {"AbrechnungenMI", {"Mandant", "ID"}},
          {"AbrechnungenMN", {"Mandant", "Nummer"}},
          {"AbrechnungenMNI", {"Mandant", "Nummer", "ID"}},
          {"AbrechnungenMOI", {"Mandant", "OpID", "ID"}},
          {"AbrechnungenMRR", {"Mandant", "AbrechnungsMonat", "AbrechnungsJahr"}},
          {"AbrechnungenMRN", {"Mandant", "AbrechnungsJahr", "Nummer"}},
          {"AbrechnungenMRNI", {"Mandant", "AbrechnungsJahr", "Nummer", "ID"}},
          {"AbrechnungenMPI", {"Mandant", "PersKto", "ID"}, 16},
          {"AbrechnungenMO", {"Mandant", "ObjektNummer"}, 17}}},
        {"AbrechPositionen",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"AbrechnungsID", T::VarChar},
          {"Fehler", T::Boolean},
          {"BruttoAnteil", T::Int64},
          {"BruttoGesamt", T::Int64},
          {"Konto", T::Integer},
          {"KostStell", T::Integer},
          {"SteuerAnteil", T::Int64},
          {"SteuerSchluessel", T::VarChar},
          {"Textfeld", T::VarChar},
          {"UmlageAnteil", T::Double},
          {"UmlageEinheit", T::VarChar},
          {"UmlageGesamt", T::Double},
          {"UmlageNachkomma", T::SmallInt, 4},
          {"ZwischenSumme", T::Boolean, 7}},
         {{"AbrechPositionenID", {"ID"}},
          {"AbrechPositionenM", {"Mandant"}},
          {"AbrechPositionenMI", {"Mandant", "ID"}},
          {"AbrechPositionenMR", {"Mandant", "AbrechnungsID"}},
          {"AbrechPositionenMRI", {"Mandant", "AbrechnungsID", "ID"}},
          {"AbrechPositionenMKI", {"Mandant", "Konto", "ID"}, 13},
          {"AbrechPositionenMSI", {"Mandant", "SteuerSchluessel", "ID"}, 13}}},
        {"BankXItems",
         {{"ID", T::VarChar}, {"Mandant", T::VarChar}, {"BankXID", T::VarChar}, {"Datum", T::Date}},
         {{"BankXItemsID", {"ID"}},
          {"BankXItemsM", {"Mandant"}},
          {"BankXItemsMBI", {"Mandant", "BankXID", "ID"}},
          {"BankXItemsDM", {"Datum", "Mandant"}}}},
        {"BankZuweisung",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"BankArt", T::VarChar},
          {"BankEigenBank", T::VarChar},
          {"BankEigenKonto", T::VarChar},
          {"BankFremdBank", T::VarChar},
          {"BankFremdInhaber", T::VarChar},
          {"BankFremdKonto", T::VarChar},
          {"BankKategorie", T::VarChar},
          {"BankText", T::VarChar},
          {"BuchHaben", T::VarChar},
          {"BuchHabenKostSt", T::VarChar},
          {"BuchSoll", T::VarChar},
          {"BuchSollKostSt", T::VarChar},
          {"BuchSteuerSchl", T::VarChar},
          {"HabenMehrfach", T::Boolean},
          {"HabenSplitt", T::Boolean},
          {"SollMehrfach", T::Boolean},
          {"SollSplitt", T::Boolean}},
         {{"BankZuweisungID", {"ID"}},
          {"BankZuweisungM", {"Mandant"}},
          {"BankZuweisungMKEZZI",
           {"Mandant", "BankKategorie", "BankEigenkonto", "BankFremdBank", "BankFremdKonto", "ID"}},
          {"BankZuweisungMKEZZTII",
           {"Mandant", "BankKategorie", "BankEigenkonto", "BankFremdBank", "BankFremdKonto", "BankText", "ID"}},
          {"BankZuweisungMBKIVI", {"Mandant", "BankEigenBank", "BankEigenKonto", "BankText", "ID"}},
          {"BankZuweisungMAEKFFF",
           {"Mandant", "BankArt", "BankEigenBank", "BankEigenKonto", "BankFremdBank", "BankFremdInhaber",
            "BankFremdKonto", "ID"}},
          {"BankZuweisungMAEEFFFVI",
           {"Mandant", "BankArt", "BankEigenBank", "BankEigenKonto", "BankFremdBank", "BankFremdinhaber",
            "BankFremdkonto", "BankText", "ID"}}},
         5},
        {"BankZuweisungSplitt",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"BankZuweisungID", T::VarChar},
          {"Betrag", T::VarChar},
          {"Konto", T::VarChar},
          {"KontoName", T::VarChar},
          {"KostSt", T::VarChar},
          {"Steuer", T::VarChar},
          {"SteuerSchl", T::VarChar},
          {"Textfeld", T::VarChar}},
         {{"BankZuweisungSplittID", {"ID"}},
          {"BankZuweisungSplittM", {"Mandant"}},
          {"BankZuweisungSplittMB", {"Mandant", "BankZuweisungID"}},
          {"BankZuweisungSplittMBI", {"Mandant", "BankZuweisungID", "ID"}}},
         5},
        {"BankZuweisungMehrfach",
         {{"ID", T::VarChar}, {"Mandant", T::VarChar}, {"BankZuweisungID", T::VarChar}, {"Konto", T::VarChar}},
         {{"BankZuweisungMehrfachID", {"ID"}},
          {"BankZuweisungMehrfachM", {"Mandant"}},
          {"BankZuweisungMehrfachMB", {"Mandant", "BankZuweisungID"}},
          {"BankZuweisungMehrfachMBI", {"Mandant", "BankZuweisungID", "ID"}}},
         5},
        {"Benutzer",
         {{"ID", T::VarChar},
          {"BenutzerID", T::VarChar},
          {"Name", T::VarChar},
          {"Passwort", T::VarChar},
          {"Verwalter", T::Boolean}},
         {{"BenutzerID", {"ID"}}, {"BenutzerBenID", {"BenutzerID"}}, {"BenutzerN", {"Name"}}}},
        {"BestandSach",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Bestand", T::Int64},
          {"Jahr", T::Integer},
          {"Konto", T::Integer},
          {"Aktualisiert", T::VarChar}},
         {{"BestandSachID", {"ID"}},
          {"BestandSachM", {"Mandant"}},
          {"BestandSachMKJMI", {"Mandant", "Konto", "Jahr", "ID"}}}},
        {"BestandPers",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Bestand", T::Int64},
          {"Jahr", T::Integer},
          {"Konto", T::Integer},
          {"Aktualisiert", T::VarChar}},
         {{"BestandPersID", {"ID"}},
          {"BestandPersM", {"Mandant"}},
          {"BestandPersMKJMI", {"Mandant", "Konto", "Jahr", "ID"}}}},
        {"Buchungen",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"AnhangPfadAbs", T::VarChar},
          {"AnhangPfadShell", T::VarChar},
          {"BelegDatum", T::Date},
          {"BelegNummer", T::VarChar},
          {"BuchNummer", T::Int64},
          {"Betrag", T::Int64},
          {"KeloExportiert", T::Boolean},
          {"BuchungsJahr", T::Integer},
          {"BuchungsMonat", T::Integer},
          {"BruttoBetrag", T::Int64},
          {"DatevExportiert", T::Boolean},
          {"Haben", T::Integer},
          {"HabenKstSt", T::Integer},
          {"HabenPers", T::Integer},
          {"Leistung", T::VarChar},
          {"LeistObjektID", T::VarChar},
          {"LeistEinheitID", T::VarChar},
          {"LeistVon", T::Date},
          {"LeistBis", T::Date},
          {"LeistAnzahl", T::Double},
          {"OPAnteil", T::Boolean},
          {"Soll", T::Integer},
          {"SollKstSt", T::Integer},
          {"SollPers", T::Integer},
          {"SteuerAnteil", T::Boolean},
          {"SteuerBuchung", T::Boolean},
          {"Storniert", T::Boolean},
          {"Textfeld", T::VarChar}},
         {{"BuchungenID", {"ID"}},
          {"BuchungenM", {"Mandant"}},
          {"BuchungenMB", {"Mandant", "BelegNummer"}},
          {"BuchungenMBBBI", {"Mandant", "Belegnummer", "Buchungsmonat", "BuchungsJahr", "ID"}},
          {"BuchungenMBBH", {"Mandant", "BuchungsMonat", "BuchungsJahr", "Haben"}},
          {"BuchungenMBBHK", {"Mandant", "BuchungsMonat", "BuchungsJahr", "Haben", "HabenKstSt"}},
          {"BuchungenMBBS", {"Mandant", "BuchungsMonat", "BuchungsJahr", "Soll"}},
          {"BuchungenMBBSH", {"Mandant", "BuchungsMonat", "BuchungsJahr", "Soll", "HabenKstSt"}},
          {"BuchungenMBBI", {"Mandant", "Buchungsmonat", "BuchungsJahr", "ID"}},
          {"BuchungenMBBSHI", {"Mandant", "Buchungsmonat", "BuchungsJahr", "Soll", "Haben", "ID"}},
          {"BuchungenMBj", {"Mandant", "BuchungsJahr"}},
          {"BuchungenMBB", {"Mandant", "BuchungsJahr", "BuchungsMonat"}},
          {"BuchungenMHBBI", {"Mandant", "Haben", "Buchungsmonat", "BuchungsJahr", "ID"}},
          {"BuchungenMHI", {"Mandant", "Haben", "ID"}},
          {"BuchungenMHHBBI", {"Mandant", "Haben", "HabenKstSt", "Buchungsmonat", "BuchungsJahr", "ID"}},
          {"BuchungenMBBD", {"Mandant", "Buchungsmonat", "BuchungsJahr", "DatevExportiert", "ID"}},
          {"BuchungenMHkI", {"Mandant", "HabenKstSt", "ID"}},
          {"BuchungenMHpI", {"Mandant", "HabenPers", "ID"}},
          {"BuchungenMI", {"Mandant", "ID"}},
          {"BuchungenMSI", {"Mandant", "Soll", "ID"}},
          {"BuchungenMSBBI", {"Mandant", "Soll", "Buchungsmonat", "BuchungsJahr", "ID"}},
          {"BuchungenMSSBBI", {"Mandant", "Soll", "SollKstSt", "Buchungsmonat", "BuchungsJahr", "ID"}},
          {"BuchungenMSkI", {"Mandant", "SollKstSt", "ID"}},
          {"BuchungenMSpI", {"Mandant", "SollPers", "ID"}},
          {"BuchungenMLo", {"Mandant", "LeistObjektID"}, 17}}},
        {"DauerBuchungen",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Aktion", T::SmallInt},
          {"Intervall", T::SmallInt},
          {"LetztTermin", T::Date},
          {"Leistung", T::VarChar},
          {"LeistObjektID", T::VarChar},
          {"LeistEinheitID", T::VarChar},
          {"LeistVon", T::Date},
          {"LeistBis", T::Date},
          {"LeistAnzahl", T::Double},
          {"NaechstTermin", T::Date},
          {"NettoBetrag", T::Int64},
          {"NettoHaben", T::Integer},
          {"NettoHabenKstSt", T::Integer},
          {"NettoHabenPers", T::Boolean},
          {"NettoSoll", T::Integer},
          {"NettoSollKstSt", T::Integer},
          {"NettoSollPers", T::Boolean},
          {"SteuerBetrag", T::Int64},
          {"SteuerHaben", T::Integer},
          {"SteuerHabenKstSt", T::Integer},
          {"SteuerHabenPers", T::Boolean},
          {"SteuerSchluessel", T::VarChar},
          {"SteuerSoll", T::Integer},
          {"SteuerSollKstSt", T::Integer},
          {"SteuerSollPers", T::Boolean},
          {"Textfeld", T::VarChar}},
         {{"DauerBuchungenID", {"ID"}},
          {"DauerBuchungenM", {"Mandant"}},
          {"DauerBuchungenMI", {"Mandant", "ID"}},
          {"DauerBuchungenMNt", {"Mandant", "NaechstTermin"}},
          {"DauerBuchungenMNI", {"Mandant", "NettoHaben", "ID"}},
          {"DauerBuchungenMNhkI", {"Mandant", "NettoHabenKstSt", "ID"}},
          {"DauerBuchungenMSI", {"Mandant", "NettoSoll", "ID"}},
          {"DauerBuchungenMNskI", {"Mandant", "NettoSollKstSt", "ID"}},
          {"DauerBuchungenMShI", {"Mandant", "SteuerHaben", "ID"}},
          {"DauerBuchungenMSsI", {"Mandant", "SteuerSoll", "ID"}},
          {"DauerBuchungenMShkI", {"Mandant", "SteuerHabenKstSt", "ID"}, 16},
          {"DauerBuchungenMSskI", {"Mandant", "SteuerSollKstSt", "ID"}, 16},
          {"DauerBuchungenMSslI", {"Mandant", "Steuerschluessel", "ID"}},
          {"DauerBuchungenMLo", {"Mandant", "LeistObjektID"}, 17}}},
        {"Dokumente",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Art", T::Integer},
          {"MotherID", T::VarChar},
          {"Titel", T::VarChar},
          {"URL", T::VarChar},
          {"DateiPfadAbs", T::VarChar},
          {"DateiPfadShell", T::VarChar},
          {"Textfeld", T::VarChar},
          {"TextStyled", T::VarChar}},
         {{"DokumenteID", {"ID"}},
          {"DokumenteI", {"ID"}},
          {"DokumenteMD", {"MotherID", "ID"}},
          {"DokumenteM", {"MotherID"}}}},
        {"Einheiten",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Nummer", T::Integer},
          {"ObjektNummer", T::Integer},
          {"Textfeld", T::VarChar}},
         {{"EinheitenID", {"ID"}},
          {"EinheitenM", {"Mandant"}},
          {"EinheitenMN", {"Mandant", "Nummer"}},
          {"EinheitenMO", {"Mandant", "ObjektNummer"}}}},
        {"FestTexte",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"TextName", T::VarChar},
          {"Nummer", T::Integer},
          {"Inhalt", T::VarChar},
          {"Kuerzel", T::VarChar, 8}},
         {{"FestTexteID", {"ID"}},
          {"FestTexteMN", {"Mandant", "Nummer"}},
          {"FestTexteMNK", {"Mandant", "Nummer", "Kuerzel"}, 8}}},
        {"Funktionen",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Name", T::VarChar},
          {"Formel", T::VarChar},
          {"TextFeld", T::VarChar}},
         {{"FunktionenID", {"ID"}}, {"FunktionenMN", {"Mandant", "Name"}}},
         6},
        {"Konstanten",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Name", T::VarChar},
          {"Ebene", T::SmallInt},
          {"Einheit", T::VarChar},
          {"Textfeld", T::VarChar},
          {"VorgabeWert", T::Double}},
         {{"KonstantenID", {"ID"}}, {"KonstantenM", {"Mandant"}}, {"KonstantenMN", {"Mandant", "Name"}}}},
        {"KonstantenWerte",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"KonstantenID", T::VarChar},
          {"ObjektID", T::VarChar},
          {"Wert", T::Double}},
         {{"KonstantenWerteID", {"ID"}},
          {"KonstantenWerteM", {"Mandant"}},
          {"KonstantenWerteMZ", {"Mandant", "KonstantenID"}},
          {"KonstantenWerteMO", {"Mandant", "ObjektID"}}}},
        {"Konten",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"AuswerteArt", T::SmallInt},
          {"Automatik", T::Boolean},
          {"BestandAktuell", T::Boolean},
          {"KontenArt", T::SmallInt},
          {"Konto", T::Integer},
          {"KontoCached", T::Boolean},
          {"KstStVorschlag", T::Integer},
          {"StartWert", T::Int64},
          {"Steuervorschlag", T::VarChar},
          {"Textfeld", T::VarChar}},
         {{"KontenID", {"ID"}},
          {"KontenM", {"Mandant"}},
          {"KontenMAI", {"Mandant", "AuswerteArt", "ID"}},
          {"KontenMAKI", {"Mandant", "AuswerteArt", "KontenArt", "ID"}},
          {"KontenMAKK", {"Mandant", "AuswerteArt", "KontenArt", "Konto"}},
          {"KontenMKsvI", {"Mandant", "KstStVorschlag", "ID"}},
          {"KontenMI", {"Mandant", "ID"}},
          {"KontenMMK", {"Mandant", "Konto"}},
          {"KontenMKI", {"Mandant", "Konto", "ID"}},
          {"KontenMSI", {"Mandant", "Steuervorschlag", "ID"}}}},
        {"Kosten",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Name", T::VarChar},
          {"Ebene", T::SmallInt},
          {"Einheit", T::VarChar},
          {"Textfeld", T::VarChar}},
         {{"KostenID", {"ID"}}, {"KostenM", {"Mandant"}}, {"KostenMN", {"Mandant", "Name"}}}},
        {"KostenWerte",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"KostenID", T::VarChar},
          {"ObjektID", T::VarChar},
          {"Aenderbar", T::Boolean},
          {"Anzahl", T::Double},
          {"DatumVon", T::Date},
          {"DatumBis", T::Date},
          {"Netto", T::Int64, 3},
          {"Brutto", T::Int64, 3},
          {"Betrag", T::Int64, 1, 3},
          {"Textfeld", T::VarChar, 9}},
         {{"KostenWerteID", {"ID"}},
          {"KostenWerteM", {"Mandant"}},
          {"KostenWerteMZ", {"Mandant", "KostenID"}},
          {"KostenWerteMO", {"Mandant", "ObjektID"}},
          {"KostenWerteMD", {"Mandant", "DatumBis"}}}},
        {"Kostenstellen",
         {{"ID", T::VarChar}, {"Mandant", T::VarChar}, {"Kostenstelle", T::Integer}, {"Textfeld", T::VarChar}},
         {{"KostenstellenID", {"ID"}},
          {"KostenstellenM", {"Mandant"}},
          {"KostenstellenMI", {"Mandant", "ID"}},
          {"KostenstellenMK", {"Mandant", "Kostenstelle"}},
          {"KostenstellenMKI", {"Mandant", "Kostenstelle", "ID"}}}},
        {"Layout",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Art", T::VarChar},
          {"Name", T::VarChar},
          {"Betriebssystem", T::SmallInt},
          {"Links", T::Integer},
          {"Oben", T::Integer},
          {"Breite", T::Integer},
          {"Hoehe", T::Integer},
          {"Text", T::VarChar},
          {"BildPict", T::Blob},
          {"BildJPEG", T::Blob}},
         {{"LayoutID", {"ID"}}, {"LayoutM", {"Mandant"}}, {"LayoutMANB", {"Mandant", "Art", "Name", "Betriebssystem"}}},
         10},
        {"Nutzer",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"DatumBis", T::Date},
          {"DatumVon", T::Date},
          {"KontoID", T::VarChar},
          {"EinheitID", T::VarChar}},
         {{"NutzerID", {"ID"}},
          {"NutzerM", {"Mandant"}},
          {"NutzerMI", {"Mandant", "ID"}},
          {"NutzerMK", {"Mandant", "KontoID"}},
          {"NutzerME", {"Mandant", "EinheitID"}}}},
        {"Objekte",
         {{"ID", T::VarChar}, {"Mandant", T::VarChar}, {"Nummer", T::Integer}, {"Textfeld", T::VarChar}},
         {{"ObjekterID", {"ID"}},
          {"ObjekteM", {"Mandant"}},
          {"ObjekteMN", {"Mandant", "Nummer"}},
          {"ObjekteMI", {"Mandant", "ID"}, 17}}},
        {"OP",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"AusgleichsNr", T::Integer},
          {"AusgleichsDatum", T::Date},
          {"BelegDatum", T::Date},
          {"BelegNummer", T::VarChar},
          {"BuchungsJahr", T::Integer},
          {"BuchungsMonat", T::Integer},
          {"Haben", T::Integer, 1, 0, 12},
          {"KundenNr", T::Integer},
          {"SachKonto", T::Integer},
          {"SachKstSt", T::Integer},
          {"Soll", T::Integer, 1, 0, 12},
          {"Textfeld", T::VarChar},
          {"Uebergeben", T::Boolean}},
         {{"OPID", {"ID"}},
          {"OPM", {"Mandant"}},
          {"OPMBAI", {"Mandant", "BuchungsJahr", "AusgleichsNr", "ID"}},
          {"OPMBB", {"Mandant", "BuchungsJahr", "BuchungsMonat"}},
          {"OPMBBI", {"Mandant", "BuchungsMonat", "BuchungsJahr", "ID"}},
          {"OPMBBK", {"Mandant", "BuchungsMonat", "BuchungsJahr", "KundenNr"}},
          {"OPMBBKI", {"Mandant", "BuchungsMonat", "BuchungsJahr", "KundenNr", "ID"}},
          {"OPMI", {"Mandant", "ID"}},
          {"OPMKAB", {"Mandant", "KundenNr", "AusgleichsNr", "BuchungsJahr"}},
          {"OPMKI", {"Mandant", "KundenNr", "ID"}}}},
        {"Personenkonten",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"AbrechnungArt", T::SmallInt},
          {"BestandAktuell", T::Boolean},
          {"KdAnrede", T::VarChar},
          {"KdFax", T::VarChar},
          {"KdLand", T::VarChar},
          {"KdMail", T::VarChar},
          {"KdMobil", T::VarChar},
          {"KdName", T::VarChar},
          {"KdOrt", T::VarChar},
          {"KdPLZ", T::VarChar},
          {"KdStrasse", T::VarChar},
          {"KdTelefon", T::VarChar},
          {"KdWeb", T::VarChar},
          {"KdZusatz", T::VarChar},
          {"Konto", T::Integer},
          {"KontoBLZ", T::VarChar},
          {"KontoInhaber", T::VarChar},
          {"KontoName", T::VarChar},
          {"KontoNummer", T::VarChar},
          {"KundenArt", T::SmallInt},
          {"MahnungTage1", T::Integer},
          {"MahnungTage2", T::Integer},
          {"MahnungTage3", T::Integer},
          {"MandatsID", T::VarChar, 5},
          {"MandatsDatum", T::Date, 5},
          {"MandatsArt", T::SmallInt, 5},
          {"OnlineKonto", T::Integer},
          {"SachKonto", T::Integer},
          {"StartWert", T::Int64},
          {"Textfeld", T::VarChar}},
         {{"PersonenkontenID", {"ID"}},
          {"PersonenkontenM", {"Mandant"}},
          {"PersonenkontenMI", {"Mandant", "ID"}},
          {"PersonenkontenMK", {"Mandant", "Konto"}},
          {"PersonenkontenMKI", {"Mandant", "Konto", "ID"}},
          {"PersonenkontenMKaI", {"Mandant", "Kundenart", "ID"}},
          {"PersonenkontenMSI", {"Mandant", "SachKonto", "ID"}}}},
        {"Rechte",
         {{"ID", T::VarChar}, {"BenutzerID", T::VarChar}, {"Mandant", T::VarChar}, {"Berechtigung", T::Integer}},
         {{"RechteID", {"ID"}}, {"RechteBM", {"BenutzerID", "Mandant"}}}},
        {"SollStellungen",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Aktion", T::SmallInt},
          {"Intervall", T::SmallInt},
          {"LetztTermin", T::Date},
          {"Leistung", T::VarChar},
          {"LeistObjektID", T::VarChar},
          {"LeistEinheitID", T::VarChar},
          {"LeistVon", T::Date},
          {"LeistBis", T::Date},
          {"LeistAnzahl", T::Double},
          {"NaechstTermin", T::Date},
          {"NettoBetrag", T::Int64},
          {"NettoErloes", T::Integer},
          {"NettoErloesKstSt", T::Integer},
          {"NettoDebitor", T::Integer},
          {"SteuerBetrag", T::Int64},
          {"SteuerErloes", T::Integer},
          {"SteuerErloesKstSt", T::Integer},
          {"SteuerSchluessel", T::VarChar},
          {"SteuerDebitor", T::Integer},
          {"Textfeld", T::VarChar}},
         {{"SollStellungenID", {"ID"}},
          {"SollStellungenM", {"Mandant"}},
          {"SollStellungenMI", {"Mandant", "ID"}},
          {"SollStellungenMNt", {"Mandant", "NaechstTermin"}},
          {"SollStellungenMNI", {"Mandant", "NettoErloes", "ID"}},
          {"SollStellungenMNhkI", {"Mandant", "NettoErloesKstSt", "ID"}},
          {"SollStellungenMSI", {"Mandant", "NettoDebitor", "ID"}},
          {"SollStellungenMShI", {"Mandant", "SteuerErloes", "ID"}},
          {"SollStellungenMSsI", {"Mandant", "SteuerDebitor", "ID"}},
          {"SollStellungenMShkI", {"Mandant", "SteuerErloesKstSt", "ID"}, 16},
          {"SollStellungenMSslI", {"Mandant", "Steuerschluessel", "ID"}},
          {"SollStellungenMLo", {"Mandant", "LeistObjektID"}, 17}}},
        {"StandardBuchungen",
         {{"ID", T::VarChar},          {"Mandant", T::VarChar},       {"Anzahl", T::VarChar},
          {"BelegNummer", T::VarChar}, {"Betrag", T::VarChar},        {"Einheit", T::VarChar},
          {"HabenKstSt", T::VarChar},  {"HabenKto", T::VarChar},      {"Leistung", T::VarChar},
          {"SollKstSt", T::VarChar},   {"SollKto", T::VarChar},       {"Steuer", T::VarChar},
          {"SteuerSchl", T::VarChar},  {"HabenMehrfach", T::Boolean}, {"HabenSplitt", T::Boolean},
          {"Nutzer", T::VarChar},      {"Objekt", T::VarChar},        {"SollMehrfach", T::Boolean},
          {"SollSplitt", T::Boolean},  {"Textfeld", T::VarChar}},
         {{"StandardBuchungenID", {"ID"}},
          {"StandardBuchungenM", {"Mandant"}},
          {"StandardBuchungenMI", {"Mandant", "ID"}},
          {"StandardBuchungenMT", {"Mandant", "Textfeld"}}}},
        {"StandardSplittBuch",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Betrag", T::VarChar},
          {"Konto", T::VarChar},
          {"KontoName", T::VarChar},
          {"KostSt", T::VarChar},
          {"StdBuchID", T::VarChar},
          {"Steuer", T::VarChar},
          {"SteuerSchl", T::VarChar},
          {"Textfeld", T::VarChar}},
         {{"StandardSplittBuchID", {"ID"}},
          {"StandardSplittBuchM", {"Mandant"}},
          {"StandardSplittBuchMS", {"Mandant", "StdBuchID"}},
          {"StandardSplittBuchMSI", {"Mandant", "StdBuchID", "ID"}}}},
        {"StandardMehrfachBuch",
         {{"ID", T::VarChar}, {"Mandant", T::VarChar}, {"Konto", T::VarChar}, {"StdBuchID", T::VarChar}},
         {{"StandardMehrfachBuchID", {"ID"}},
          {"StandardMehrfachBuchM", {"Mandant"}},
          {"StandardMehrfachBuchMS", {"Mandant", "StdBuchID"}},
          {"StandardMehrfachBuchMSI", {"Mandant", "StdBuchID", "ID"}}}},
        {"StandardVerteilSchluessel",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"BetragAnteil", T::VarChar},
          {"BetragGesamt", T::VarChar},
          {"Bemerkung", T::VarChar},
          {"BruttoKonto", T::VarChar},
          {"BruttoKostStell", T::VarChar},
          {"NachkommaStellen", T::VarChar},
          {"NettoKonto", T::VarChar},
          {"NettoKostStell", T::VarChar},
          {"NettoSteuerSchluessel", T::VarChar},
          {"Textfeld", T::VarChar},
          {"UmlageAnteil", T::VarChar},
          {"UmlageEinheit", T::VarChar},
          {"UmlageGesamt", T::VarChar}},
         {{"StandardVerteilSchluesselID", {"ID"}},
          {"StandardVerteilSchluesselM", {"Mandant"}},
          {"StandardVerteilSchluesselMT", {"Mandant", "Textfeld"}},
          {"StandardVerteilSchluesselMB", {"Mandant", "Bemerkung"}}}},
        {"SteuerSchluessel",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Konto", T::Integer},
          {"Schluessel", T::VarChar},
          {"SteuerArt", T::SmallInt},
          {"Steuersatz", T::Integer},
          {"Textfeld", T::VarChar}},
         {{"SteuerSchluesselID", {"ID"}},
          {"SteuerSchluesselM", {"Mandant"}},
          {"SteuerSchluesselMI", {"Mandant", "ID"}},
          {"SteuerSchluesselMKI", {"Mandant", "Konto", "ID"}},
          {"SteuerSchluesselMS", {"Mandant", "Schluessel"}},
          {"SteuerSchluesselMSI", {"Mandant", "Schluessel", "ID"}},
          {"SteuerSchluesselMSaI", {"Mandant", "SteuerArt", "ID"}}}},
        {"SummeSachWert",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"BisMonat", T::Integer},
          {"Jahr", T::Integer},
          {"Konto", T::Integer},
          {"KostSt", T::Integer},
          {"Summe", T::Int64},
          {"VonMonat", T::Integer}},
         {{"SummeSachWertID", {"ID"}},
          {"SummeSachWertM", {"Mandant"}},
          {"SummeSachWertMK", {"Mandant", "Konto"}},
          {"SummeSachWertMVBJKKI", {"Mandant", "VonMonat", "BisMonat", "Jahr", "Konto", "KostSt", "ID"}}}},
        {"SummeSachSoll",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"BisMonat", T::Integer},
          {"Jahr", T::Integer},
          {"Konto", T::Integer},
          {"KostSt", T::Integer},
          {"Summe", T::Int64},
          {"VonMonat", T::Integer}},
         {{"SummeSachSollID", {"ID"}},
          {"SummeSachSollM", {"Mandant"}},
          {"SummeSachSollMK", {"Mandant", "Konto"}},
          {"SummeSachSollMVBJKKI", {"Mandant", "VonMonat", "BisMonat", "Jahr", "Konto", "KostSt", "ID"}}}},
        {"SummeSachHaben",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"BisMonat", T::Integer},
          {"Jahr", T::Integer},
          {"Konto", T::Integer},
          {"KostSt", T::Integer},
          {"Summe", T::Int64},
          {"VonMonat", T::Integer}},
         {{"SummeSachHabenID", {"ID"}},
          {"SummeSachHabenM", {"Mandant"}},
          {"SummeSachHabenMK", {"Mandant", "Konto"}},
          {"SummeSachHabenMVBJKKI", {"Mandant", "VonMonat", "BisMonat", "Jahr", "Konto", "KostSt", "ID"}}}},
        {"SummePers",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"BisMonat", T::Integer},
          {"HabenSumme", T::Int64},
          {"Jahr", T::Integer},
          {"Konto", T::Integer},
          {"SollSumme", T::Int64},
          {"VonMonat", T::Integer}},
         {{"SummePersID", {"ID"}},
          {"SummePersM", {"Mandant"}},
          {"SummePersMK", {"Mandant", "Konto"}},
          {"SummePersMVBJKI", {"Mandant", "VonMonat", "BisMonat", "Jahr", "Konto", "ID"}}}},
        {"Texte",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Name", T::VarChar},
          {"Ebene", T::SmallInt},
          {"Textfeld", T::VarChar},
          {"VorgabeWert", T::VarChar}},
         {{"TexteID", {"ID"}}, {"TexteM", {"Mandant"}}, {"TexteMN", {"Mandant", "Name"}}}},
        {"TextInhalte",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"TextID", T::VarChar},
          {"ObjektID", T::VarChar},
          {"Wert", T::VarChar}},
         {{"TextInhalteID", {"ID"}},
          {"TextInhalteM", {"Mandant"}},
          {"TextInhalteMT", {"Mandant", "TextID"}},
          {"TextInhalteMO", {"Mandant", "ObjektID"}}}},
        {"VerteilSchluessel",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Abschnitt", T::VarChar, 7},
          {"BetragAnteil", T::VarChar},
          {"BetragGesamt", T::VarChar},
          {"Bemerkung", T::VarChar},
          {"BruttoKonto", T::Integer},
          {"BruttoKostStell", T::Integer},
          {"NachkommaStellen", T::SmallInt},
          {"NettoKonto", T::Integer},
          {"NettoKostStell", T::Integer},
          {"NettoSteuerSchluessel", T::VarChar},
          {"Textfeld", T::VarChar},
          {"UmlageAnteil", T::VarChar},
          {"UmlageEinheit", T::VarChar},
          {"UmlageGesamt", T::VarChar},
          {"Wirtschaftsplan", T::Int64, 8}},
         {{"VerteilSchluesselID", {"ID"}},
          {"VerteilSchluesselM", {"Mandant"}},
          {"VerteilSchluesselMAT", {"Mandant", "Abschnitt", "Textfeld"}, 7},
          {"VerteilSchluesselMBI", {"Mandant", "BruttoKonto", "ID"}, 13},
          {"VerteilSchluesselMNI", {"Mandant", "NettoKonto", "ID"}, 13},
          {"VerteilSchluesselMNsI", {"Mandant", "NettoSteuerSchluessel", "ID"}, 13},
          {"VerteilSchluesselMNkI", {"Mandant", "NettoKostStell", "ID"}, 16}}},
        {"Voreinstellung",
         {{"Mandant", T::VarChar}, {"Feld", T::VarChar}, {"Nummer", T::Integer}, {"Wert", T::VarChar}},
         {{"VoreinstellungF", {"Feld"}},
          {"VoreinstellungFN", {"Feld", "Nummer"}},
          {"VoreinstellungM", {"Mandant"}},
          {"VoreinstellungMF", {"Mandant", "Feld"}},
          {"VoreinstellungMFN", {"Mandant", "Feld", "Nummer"}},
          {"VoreinstellungMFWN", {"Mandant", "Feld", "Wert", "Nummer"}}}},
        {"Wirtschaftsplan",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"WiPlanID", T::VarChar},
          {"WiPlanJahr", T::Integer},
          {"Bemerkung", T::VarChar},
          {"BerechnungAktuell", T::Boolean},
          {"Betrag", T::Int64},
          {"EinheitNummer", T::Integer},
          {"Erstellt", T::Date},
          {"KdAnrede", T::VarChar},
          {"KdLand", T::VarChar},
          {"KdName", T::VarChar},
          {"KdOrt", T::VarChar},
          {"KdPLZ", T::VarChar},
          {"KdStrasse", T::VarChar},
          {"KdZusatz", T::VarChar},
          {"ObjektNummer", T::Integer},
          {"PersKto", T::Integer}},
         {{"WirtschaftsplanID", {"ID"}},
          {"WirtschaftsplanM", {"Mandant"}},
          {"WirtschaftsplanMI", {"Mandant", "ID"}},
          {"WirtschaftsplanMRN", {"Mandant", "WiPlanJahr"}},
          {"WirtschaftsplanMRNI", {"Mandant", "WiPlanJahr", "ID"}},
          {"WirtschaftsplanMO", {"Mandant", "ObjektNummer"}, 17}},
         8},
        {"WiPlanPositionen",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"WiPlanID", T::VarChar},
          {"Fehler", T::Boolean},
          {"BetragAnteilig", T::Int64},
          {"BetragGesamt", T::Int64},
          {"Textfeld", T::VarChar},
          {"UmlageAnteil", T::Double},
          {"UmlageEinheit", T::VarChar},
          {"UmlageGesamt", T::Double},
          {"UmlageNachkomma", T::SmallInt},
          {"ZwischenSumme", T::Boolean}},
         {{"WiPlanPositionennID", {"ID"}},
          {"WiPlanPositionenM", {"Mandant"}},
          {"WiPlanPositionenMI", {"Mandant", "ID"}},
          {"WiPlanPositionenMR", {"Mandant", "WiPlanID"}},
          {"WiPlanPositionenMRI", {"Mandant", "WiPlanID", "ID"}}},
         8},
        {"Zahlungen",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Name", T::VarChar},
          {"Ebene", T::SmallInt},
          {"Textfeld", T::VarChar}},
         {{"ZahlungenID", {"ID"}}, {"ZahlungenM", {"Mandant"}}, {"ZahlungenMN", {"Mandant", "Name"}}}},
        {"ZahlungBetraege",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"ZahlungID", T::VarChar},
          {"Aenderbar", T::Boolean},
          {"ObjektID", T::VarChar},
          {"DatumVon", T::Date},
          {"DatumBis", T::Date},
          {"Netto", T::Int64, 3},
          {"Brutto", T::Int64, 3},
          {"Betrag", T::Int64, 1, 3},
          {"Textfeld", T::VarChar, 9}},
         {{"ZahlungBetraegeID", {"ID"}},
          {"ZahlungBetraegeM", {"Mandant"}},
          {"ZahlungBetraegeMZ", {"Mandant", "ZahlungID"}},
          {"ZahlungBetraegeMO", {"Mandant", "ObjektID"}},
          {"ZahlungBetraegeMDv", {"Mandant", "DatumVon"}},
          {"ZahlungBetraegeMDb", {"Mandant", "DatumBis"}}}},
        {"Zaehler",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"Name", T::VarChar},
          {"Ebene", T::SmallInt},
          {"Einheit", T::VarChar},
          {"Textfeld", T::VarChar}},
         {{"ZaehlerID", {"ID"}}, {"ZaehlerM", {"Mandant"}}, {"ZaehlerMN", {"Mandant", "Name"}}}},
        {"ZaehlerStaende",
         {{"ID", T::VarChar},
          {"Mandant", T::VarChar},
          {"ZaehlerID", T::VarChar},
          {"Aenderbar", T::Boolean},
          {"ObjektID", T::VarChar},
          {"InitialWert", T::Boolean, 6},
          {"Stand", T::Double},
          {"Datum", T::Date},
          {"Netto", T::Int64, 3},
          {"Brutto", T::Int64, 3},
          {"Betrag", T::Int64, 1, 3},
          {"Textfeld", T::VarChar, 9}},
         {{"ZaehlerStaendeID", {"ID"}},
          {"ZaehlerStaendeM", {"Mandant"}},
          {"ZaehlerStaendeMZ", {"Mandant", "ZaehlerID"}},
          {"ZaehlerStaendeMO", {"Mandant", "ObjektID"}},
          {"ZaehlerStaendeMD", {"Mandant", "Datum"}}}},
    };

    // Covering indices of our own (step 10): the period sums of an account read only index pages. The
    // balance computations sum Betrag over one year, one account (with or without cost centre, or one
    // personal account) and a range of months, on the debit and on the credit side; the open items of a
    // personal account are read by client, account and clearing number.
    auto add = [&t](const char* table, IndexDef index) {
        for (auto& def : t)
            if (SameName(def.name, table))
                def.indices.push_back(std::move(index));
    };
    add("Buchungen", {"BuchungenMJSMBt", {"Mandant", "BuchungsJahr", "Soll", "BuchungsMonat", "Betrag"}, 11});
    add("Buchungen", {"BuchungenMJHMBt", {"Mandant", "BuchungsJahr", "Haben", "BuchungsMonat", "Betrag"}, 11});
    add("Buchungen",
        {"BuchungenMJSKMBt", {"Mandant", "BuchungsJahr", "Soll", "SollKstSt", "BuchungsMonat", "Betrag"}, 11});
    add("Buchungen",
        {"BuchungenMJHKMBt", {"Mandant", "BuchungsJahr", "Haben", "HabenKstSt", "BuchungsMonat", "Betrag"}, 11});
    add("Buchungen", {"BuchungenMJSpMBt", {"Mandant", "BuchungsJahr", "SollPers", "BuchungsMonat", "Betrag"}, 11});
    add("Buchungen", {"BuchungenMJHpMBt", {"Mandant", "BuchungsJahr", "HabenPers", "BuchungsMonat", "Betrag"}, 11});
    add("OP",
        {"OPMKAJMSH", {"Mandant", "KundenNr", "AusgleichsNr", "BuchungsJahr", "BuchungsMonat", "Soll", "Haben"}, 11});
    // Step 13: the identifiers by number, for the seed of the identifier counter at every start, which
    // would otherwise read every journal row.
    add("Buchungen", {"BuchungenIDZahl", {kIDZahlSQLite}, 14, 0, {kIDZahlPostgres}});
    // Step 14: the highest leading voucher number of a year, read from the index's end for the proposal
    // of the next one; the month after it lets the index alone tell whether a row lies in months 1 to 12.
    add("Buchungen", {"BuchungenMJBzM",
                      {"Mandant", "BuchungsJahr", kBelegZahlSQLite, "BuchungsMonat"},
                      15,
                      0,
                      {"Mandant", "BuchungsJahr", kBelegZahlPostgres, "BuchungsMonat"}});
    // Step 17: the booking numbers of a year, so that the next one is read from the index's end inside
    // every posting instead of from the whole year.
    add("Buchungen", {"BuchungenMJBn", {"Mandant", "BuchungsJahr", "BuchNummer"}, 18});

    // The assignment-rule tables of older releases, one per bank source, which step 04 drops. Only
    // their existence matters to the upgrade; their rows are not carried over.
    for (const char* old : {"BankXZuweisung", "DTAZuweisung", "HibiscusZuweisung", "MacGiroZuweisung"}) {
        TableDef def{old,
                     {{"ID", T::VarChar},
                      {"Mandant", T::VarChar},
                      {"BankText", T::VarChar},
                      {"BuchSoll", T::VarChar},
                      {"BuchHaben", T::VarChar}},
                     {},
                     1,
                     5};
        t.push_back(std::move(def));
    }
    return t;
}

} // namespace

const ColumnDef* TableDef::FindColumn(const std::string& column) const {
    for (const auto& c : columns)
        if (SameName(column, c.name))
            return &c;
    return nullptr;
}

const IndexDef* TableDef::FindIndex(const std::string& index) const {
    for (const auto& i : indices)
        if (SameName(index, i.name))
            return &i;
    return nullptr;
}

const std::vector<TableDef>& AllTables() {
    static const std::vector<TableDef> tables = BuildTables();
    return tables;
}

std::vector<TableDef> TablesAt(int schema) {
    std::vector<TableDef> out;
    for (const auto& t : AllTables()) {
        if (!t.ExistsAt(schema))
            continue;
        TableDef r{t.name, {}, {}, t.since, t.until};
        for (const auto& c : t.columns)
            if (c.ExistsAt(schema))
                r.columns.push_back(c);
        for (const auto& i : t.indices)
            if (i.ExistsAt(schema))
                r.indices.push_back(i);
        out.push_back(std::move(r));
    }
    return out;
}

const TableDef* FindTable(const std::string& name) {
    for (const auto& t : AllTables())
        if (t.ExistsAt(kSchemaVersion) && SameName(name, t.name))
            return &t;
    return nullptr;
}

const char* TypeName(ColumnType type) {
    switch (type) {
    case T::VarChar:
        return "VarChar";
    case T::Integer:
        return "Integer";
    case T::SmallInt:
        return "SmallInt";
    case T::Int64:
        return "Int64";
    case T::Double:
        return "Double";
    case T::Boolean:
        return "Boolean";
    case T::Date:
        return "Date";
    case T::Blob:
        return "Blob";
    }
    return "";
}

const char* PostgresTypeName(ColumnType type) {
    switch (type) {
    case T::VarChar:
        return "character varying";
    case T::Integer:
        return "integer";
    case T::SmallInt:
        return "smallint";
    case T::Int64:
        return "numeric";
    case T::Double:
        return "double precision";
    case T::Boolean:
        return "boolean";
    case T::Date:
        return "date";
    case T::Blob:
        return "oid";
    }
    return "";
}

ColumnType TypeOn(const ColumnDef& column, Kind kind, int schema) {
    if (kind == Kind::PostgreSQL && column.pgInt64Since > 0 && schema >= column.pgInt64Since)
        return T::Int64;
    return column.type;
}

std::string CreateTableSQL(const TableDef& table, int schema, Kind kind) {
    std::string sql = std::string("Create Table ") + table.name + " (";
    bool first = true;
    for (const auto& c : table.columns) {
        if (!c.ExistsAt(schema))
            continue;
        if (!first)
            sql += ", ";
        first = false;
        sql += c.name;
        sql += ' ';
        sql += TypeName(TypeOn(c, kind, schema));
    }
    return sql + ")";
}

std::string CreateIndexSQL(const TableDef& table, const IndexDef& index, Kind kind) {
    std::string sql = std::string("Create Index ") + index.name + " on " + table.name + " (";
    const auto& columns = index.ColumnsOn(kind);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i)
            sql += ", ";
        sql += columns[i];
    }
    return sql + ")";
}

const char* IDZahl(Kind kind) {
    return kind == Kind::PostgreSQL ? kIDZahlPostgres : kIDZahlSQLite;
}

const char* BelegNummerZahl(Kind kind) {
    return kind == Kind::PostgreSQL ? kBelegZahlPostgres : kBelegZahlSQLite;
}

std::string SetDBTyp(Kind kind, const std::string& sql) {
    if (kind != Kind::PostgreSQL)
        return sql;
    std::string out = sql;
    auto replaceAll = [&out](const std::string& from, const std::string& to) {
        std::size_t pos = 0;
        while ((pos = out.find(from, pos)) != std::string::npos) {
            out.replace(pos, from.size(), to);
            pos += to.size();
        }
    };
    replaceAll("Int64", "decimal");
    replaceAll("Double", "double precision");
    replaceAll("Blob", "OID");
    return out;
}

void AddPrimaryKey(Connection& db, Kind kind, const std::string& table, bool& fehler) {
    if (kind != Kind::PostgreSQL)
        return;
    // The name is one of the schema's own tables, never input.
    const std::string columns = SameName(table, "Voreinstellung") ? "Mandant, Feld, Nummer, Wert" : "id";
    db.Execute("ALTER TABLE " + table + " ADD CONSTRAINT " + table + "_pKey PRIMARY KEY(" + columns + ")");
    const bool failed = Debug::DBErrorDebug(db);
    if (!fehler)
        fehler = failed;
}

bool CreateTables(Connection& db, Kind kind, int schema) {
    bool fehler = false;
    // Only the first failure is worth a line in the log; the later ones follow from it.
    auto check = [&db, &fehler]() {
        if (!fehler)
            fehler = Debug::DBErrorDebug(db);
    };
    for (const auto& t : TablesAt(schema)) {
        db.Execute(SetDBTyp(kind, CreateTableSQL(t, schema, kind)));
        check();
        AddPrimaryKey(db, kind, t.name, fehler);
        for (const auto& i : t.indices) {
            db.Execute(CreateIndexSQL(t, i, kind));
            check();
        }
    }
    return !fehler;
}

void VorgabeInit(Connection& db, const std::string& mandant) {
    platform::db::Record r;
    r.SetText("Feld", "Mandanten");
    r.SetInteger("Nummer", 1);
    r.SetText("Mandant", GlobaleDaten::AllgMandant());
    r.SetText("Wert", mandant);
    db.InsertRecord("Voreinstellung", r);
    Debug::DBErrorDebug(db);
    db.Commit();
    Debug::SchreibeDebug("Schreibe DBAnlegen");
}

bool DBAnlegen(Connection& db, bool standardMandant, bool einstellungenSpeichern, Kind kind) {
    const bool ok = CreateTables(db, kind, kSchemaVersion);
    if (!ok) {
        // Whatever was created stays; the caller tells the user.
        db.Commit();
        return false;
    }
    if (standardMandant)
        VorgabeInit(db, GlobaleDaten::ResStandardMandant());
    Hilfsroutinen::SetDBSchema(db);
    Hilfsroutinen::SetDBVersion(db);
    // The preference file names the new database; while the chooser runs at start-up there is no
    // preferences object yet, and the file is written at the quit.
    if (einstellungenSpeichern && GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->Speichern();
    return true;
}

bool DBAnlegen(const std::string& datei, bool standardMandant, bool einstellungenSpeichern, Kind kind) {
    std::error_code ec;
    // The file replaced goes through SQLite: a journal of it left beside the new file would be rolled
    // back into the new database at its first opening.
    std::string fehler;
    if (!platform::db::RemoveDatabase(datei, &fehler)) {
        Debug::SchreibeDebug("The database file cannot be replaced: " + fehler);
        return false;
    }
    Connection db(Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = datei;
    if (!db.Connect(p))
        return false;
    const bool ok = DBAnlegen(db, standardMandant, false, kind);
    db.Commit();
    db.Close();
    if (!ok)
        return false;
    if (einstellungenSpeichern) {
        GlobaleDaten::DatenbankPfad = std::filesystem::absolute(datei, ec).string();
        if (GlobaleDaten::VorEin)
            GlobaleDaten::VorEin->Speichern();
    }
    return true;
}

std::string ResDBKannNichtErstelltWerden() {
    return "Impossible to create database.";
}

} // namespace DBSchema
