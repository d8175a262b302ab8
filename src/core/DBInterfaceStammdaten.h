#pragma once
// Queries of the master data: chart of accounts, tax keys, cost centres, personal accounts, users and
// rights, documents, fixed texts, the client list, properties, units, occupancy, the per-entity
// definitions and values, statements and economic plans, allocation keys, formulas and layouts.
//
// Every select is restricted to the current client (GlobaleDaten::Mandant) unless it says otherwise,
// returns null when the statement failed and an empty record set when nothing matched. Deletions run
// the error check on the global connection unless they say otherwise. Nothing here commits.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Database.h"

namespace DBInterface {

// Accounts (Konten). Identifier columns are texts, so "ordered by ID" is text order.
std::unique_ptr<platform::db::RecordSet> DBSelKonten();
bool DBAvailKonten();
std::unique_ptr<platform::db::RecordSet> DBSelKontenKonto(std::int64_t konto);
bool DBAvailKontenKonto(std::int64_t konto);
void DBDelKonten(std::int64_t konto);
std::unique_ptr<platform::db::RecordSet> DBSelKontenSteuer(const std::string& schluessel);
bool DBAvailKontenSteuer(const std::string& schluessel);
std::unique_ptr<platform::db::RecordSet> DBSelKontenKstSt(std::int64_t kostenstelle);
bool DBAvailKontenKstSt(std::int64_t kostenstelle);
std::unique_ptr<platform::db::RecordSet> DBSelKontenAuswerteArt(std::int64_t auswerteArt);
std::unique_ptr<platform::db::RecordSet> DBSelKontenArt(std::int64_t kontenArt, std::int64_t auswerteArt);
std::unique_ptr<platform::db::RecordSet> DBSelKontenKtoBereich(std::int64_t vonKonto, std::int64_t bisKonto);

// Whether an account or a tax key is referred to. Each question is one EXISTS over the current client's
// rows, answered through the index of the referring column, so no row is read however large the table.
// Nothing when the query failed: a failed question never counts as "not used" or "absent".
enum class KontoReferenz {
    BuchungenSoll,                // a booking's debit account (any year, reversed rows included)
    BuchungenHaben,               // a booking's credit account
    DaBuNettoHaben,               // a recurring booking's net credit account held as a ledger account
    DaBuNettoSoll,                //   ... net debit account
    DaBuSteuerHaben,              //   ... tax credit account
    DaBuSteuerSoll,               //   ... tax debit account
    SollStellNettoDebitor,        // a debit position's net debtor account
    SollStellNettoErloes,         //   ... net revenue account
    SollStellSteuerDebitor,       //   ... tax debtor account
    SollStellSteuerErloes,        //   ... tax revenue account
    PersKtoSachKto,               // a personal account's collective ledger account
    SteuerKonto,                  // a tax key's tax account
    VerteilSchluesselBruttoKonto, // an allocation-key row's gross account
    VerteilSchluesselNettoKonto,  //   ... net account
    AbrechPosKonto,               // a statement position's account
};
std::optional<bool> DBReferenziertKonto(KontoReferenz referenz, std::int64_t konto);
enum class SteuerReferenz {
    KontenSteuer,                 // an account's proposed tax key
    DaBuSteuer,                   // a recurring booking's tax key
    SollStellSteuer,              // a debit position's tax key
    AbrechPosSteuerSchluessel,    // a statement position's tax key
    VerteilSchluesselNettoStSchl, // an allocation-key row's net tax key
};
std::optional<bool> DBReferenziertSteuer(SteuerReferenz referenz, const std::string& schluessel);
// Whether a cost centre is referred to in a way that keeps it from being deleted, by its number.
enum class KostStellReferenz {
    BuchungenHaben,         // a booking's credit-side cost centre
    BuchungenSoll,          // a booking's debit-side cost centre
    DaBuNettoHaben,         // a recurring booking's net credit cost centre
    DaBuNettoSoll,          //   ... net debit cost centre
    DaBuSteuerHaben,        //   ... tax credit cost centre
    DaBuSteuerSoll,         //   ... tax debit cost centre
    SollStellNettoErloes,   // a debit position's net revenue cost centre
    SollStellSteuerErloes,  //   ... tax revenue cost centre
    KontenVorschlag,        // the cost centre an account proposes
    VerteilSchluesselNetto, // an allocation-key row's net cost centre
};
std::optional<bool> DBReferenziertKostStell(KostStellReferenz referenz, std::int64_t kostenstelle);
// Whether a personal account is referred to in a way that keeps it from being deleted: by its number,
// or (the occupancy periods) by its identifier.
enum class PersKtoReferenz {
    BuchungenSoll,          // a booking's debit-side personal account
    BuchungenHaben,         // a booking's credit-side personal account
    DaBuNettoHaben,         // a recurring booking's net credit account held as a personal account
    DaBuNettoSoll,          //   ... net debit account
    DaBuSteuerHaben,        //   ... tax credit account
    DaBuSteuerSoll,         //   ... tax debit account
    SollStellNettoDebitor,  // a debit position's net debtor
    SollStellNettoErloes,   //   ... net revenue account
    SollStellSteuerDebitor, //  ... tax debtor
    SollStellSteuerErloes,  //   ... tax revenue account
    NutzerKonto,            // an occupancy period of the account (by identifier)
    AbrechnungenPersKto,    // a statement of the account
};
std::optional<bool> DBReferenziertPersKto(PersKtoReferenz referenz, std::int64_t konto, const std::string& id);
// Exact existence, as the saves check numbers and keys again inside their transaction.
std::optional<bool> DBExistsKontenKonto(std::int64_t konto);
std::optional<bool> DBExistsPersKto(std::int64_t konto);
std::optional<bool> DBExistsPersKtoID(const std::string& id);
std::optional<bool> DBExistsSteuerSchluessel(const std::string& schluessel);
std::optional<bool> DBExistsKostStell(std::int64_t kostenstelle);
// Whether a property is referred to in a way that keeps it from being deleted: units, statements and
// economic plans name it by its number, the service of a booking, a recurring booking or a debit
// position by its identifier.
enum class ObjektReferenz {
    Einheiten,       // a unit of the property
    Abrechnungen,    // a statement of the property
    Buchungen,       // a booking whose service is assigned to the property
    DauerBuchungen,  // a recurring booking whose service is assigned to it
    SollStellungen,  // a debit position whose service is assigned to it
    Wirtschaftsplan, // an economic plan of the property
};
std::optional<bool> DBReferenziertObjekt(ObjektReferenz referenz, std::int64_t nummer, const std::string& id);
std::optional<bool> DBExistsObjekteNummer(std::int64_t nummer);
std::optional<bool> DBExistsObjekteID(const std::string& id);
// Whether a unit is referred to in a way that keeps it from being deleted: statements name it by its
// number, occupancy periods and the service of a booking, a recurring booking or a debit position by its
// identifier.
enum class EinheitReferenz {
    Nutzer,         // an occupancy period of the unit
    Abrechnungen,   // a statement of the unit
    Buchungen,      // a booking whose service is assigned to the unit
    DauerBuchungen, // a recurring booking whose service is assigned to it
    SollStellungen, // a debit position whose service is assigned to it
};
std::optional<bool> DBReferenziertEinheit(EinheitReferenz referenz, std::int64_t nummer, const std::string& id);
std::optional<bool> DBExistsEinheitenNummer(std::int64_t nummer);
std::optional<bool> DBExistsEinheitenID(const std::string& id);

// Tax keys (SteuerSchluessel).
std::unique_ptr<platform::db::RecordSet> DBSelSteuer();
bool DBAvailSteuer();
std::unique_ptr<platform::db::RecordSet> DBSelSteuerSchluessel(const std::string& schluessel);
bool DBAvailSteuerSchluessel(const std::string& schluessel);
void DBDelSteuern(const std::string& schluessel);
std::unique_ptr<platform::db::RecordSet> DBSelSteuerKonto(std::int64_t konto);
bool DBAvailSteuerKonto(std::int64_t konto);
std::unique_ptr<platform::db::RecordSet> DBSelSteuersatzArt(std::int64_t steuersatz, std::int64_t steuerArt);

// Cost centres (Kostenstellen).
std::unique_ptr<platform::db::RecordSet> DBSelKostStell();
bool DBAvailKostStell();
std::unique_ptr<platform::db::RecordSet> DBSelKostStellKostStell(std::int64_t kostenstelle);
bool DBAvailKostStellKostStell(std::int64_t kostenstelle);
void DBDelKostStell(std::int64_t kostenstelle);
std::unique_ptr<platform::db::RecordSet> DBSelKostStellKostStBereich(std::int64_t von, std::int64_t bis);

// Personal accounts (Personenkonten).
std::unique_ptr<platform::db::RecordSet> DBSelPersKto();
// The columns the personal-account list shows: flags indexed like the list's 28 columns; Konto comes
// first and ID last whatever the flags say. Kundenart and SachKonto only in bookkeeping mode, which is
// asked of the preferences object (GlobaleDaten::VorEin) only when one of their flags is set.
// Fewer than 28 flags throw std::invalid_argument before any statement runs.
std::unique_ptr<platform::db::RecordSet> DBSelPersKto(const std::vector<bool>& spalten);
std::unique_ptr<platform::db::RecordSet> DBSelPersKtoKonto(std::int64_t konto);
bool DBAvailPersKtoKonto(std::int64_t konto);
void DBDelPersKto(std::int64_t konto);
std::unique_ptr<platform::db::RecordSet> DBSelPersKtoID(const std::string& id);
bool DBAvailPersKtoID(const std::string& id);
std::unique_ptr<platform::db::RecordSet> DBSelPersKtoSachKto(std::int64_t sachKonto);
bool DBAvailPersKtoSachKto(std::int64_t sachKonto);
std::unique_ptr<platform::db::RecordSet> DBSelPersKtoKtoBereich(std::int64_t vonKonto, std::int64_t bisKonto);
std::unique_ptr<platform::db::RecordSet> DBSelPersKtoKtoText();
std::unique_ptr<platform::db::RecordSet> DBSelPersKtoAbrechnungArt(std::int64_t abrechnungArt);
bool DBAvailPersKtoAbrechnungArt(std::int64_t abrechnungArt);
std::unique_ptr<platform::db::RecordSet> DBSelPersKtoAdressInfo();
// The same six columns of the current client's accounts at one postcode, compared without regard to the
// letter case of ASCII letters (postcodes have no others); a missing postcode counts as an empty one.
std::unique_ptr<platform::db::RecordSet> DBSelPersKtoAdressInfoPLZ(const std::string& plz);

// Users (Benutzer): the same for every client, so not restricted to one.
std::unique_ptr<platform::db::RecordSet> DBSelBenutzer();
std::unique_ptr<platform::db::RecordSet> DBSelBenutzerID(const std::string& id);
std::unique_ptr<platform::db::RecordSet> DBSelBenutzerName(const std::string& name);
bool DBAvailBenutzerName(const std::string& name);
void DBDelBenutzer(const std::string& benutzerID);

// Rights (Rechte): asked for the client given, never the current one; deleted for every client.
std::unique_ptr<platform::db::RecordSet> DBSelRechteBenIDMandant(const std::string& benutzerID,
                                                                 const std::string& mandant);
void DBDelRechte(const std::string& benutzerID);

// Documents (Dokumente): found through identifiers, which are unique across clients.
std::unique_ptr<platform::db::RecordSet> DBSelDoku();
std::unique_ptr<platform::db::RecordSet> DBSelDokuID(const std::string& id);
std::unique_ptr<platform::db::RecordSet> DBSelDokuMotherID(const std::string& motherID);
void DBDelDokuID(const std::string& id);
void DBDelDokuMotherID(const std::string& motherID);

// Fixed texts (FestTexte) of the current client.
std::unique_ptr<platform::db::RecordSet> DBSelFestTexte(const std::string& textName);
bool DBAvailFestTexte(const std::string& textName);
std::unique_ptr<platform::db::RecordSet> DBSelFestTexteKuerzel(const std::string& textName, const std::string& kuerzel);
// Runs no error check: the fixed-text dialog inserts the list anew right after and checks those writes.
void DBDelFestTexteTextName(const std::string& textName);

// The registered clients: column Wert of the all-clients rows "Mandanten", number 1.
std::unique_ptr<platform::db::RecordSet> DBSelVoreinstellungMandanten();

// Properties (Objekte).
std::unique_ptr<platform::db::RecordSet> DBSelObjekte();
std::unique_ptr<platform::db::RecordSet> DBSelObjekteNummer(std::int64_t nummer);
bool DBAvailObjekteNummer(std::int64_t nummer);
std::unique_ptr<platform::db::RecordSet> DBSelObjekteID(const std::string& id);
bool DBAvailObjekteID(const std::string& id);
void DBDelObjekte(std::int64_t nummer);

// Units (Einheiten); a unit names its property by the property's number.
std::unique_ptr<platform::db::RecordSet> DBSelEinheiten();
std::unique_ptr<platform::db::RecordSet> DBSelEinheitenNummer(std::int64_t nummer);
bool DBAvailEinheitenNummer(std::int64_t nummer);
std::unique_ptr<platform::db::RecordSet> DBSelEinheitenObjekt(std::int64_t objektNummer);
bool DBAvailEinheitenObjekt(std::int64_t objektNummer);
std::unique_ptr<platform::db::RecordSet> DBSelEinheitenNummerObjekt(std::int64_t nummer, std::int64_t objektNummer);
bool DBAvailEinheitenNummerObjekt(std::int64_t nummer, std::int64_t objektNummer);
std::unique_ptr<platform::db::RecordSet> DBSelEinheitenID(const std::string& id);
bool DBAvailEinheitenID(const std::string& id);
void DBDelEinheiten(std::int64_t nummer);

// Occupancy periods (Nutzer).
std::unique_ptr<platform::db::RecordSet> DBSelNutzer();
bool DBAvailNutzer();
std::unique_ptr<platform::db::RecordSet> DBSelNutzerID(const std::string& id);
void DBDelNutzerID(const std::string& id);
std::unique_ptr<platform::db::RecordSet> DBSelNutzerEinheitID(const std::string& einheitID);
bool DBAvailNutzerEinheitID(const std::string& einheitID);
std::unique_ptr<platform::db::RecordSet> DBSelNutzerKontoID(const std::string& kontoID);
bool DBAvailNutzerKontoID(const std::string& kontoID);
std::unique_ptr<platform::db::RecordSet> DBSelNutzerIDID(const std::string& einheitID, const std::string& kontoID);
bool DBAvailNutzerIDID(const std::string& einheitID, const std::string& kontoID);

// Definitions of constants, text fields, cost kinds, meters and prepayment kinds. Their names share
// one namespace, but each query looks in its own table only.
std::unique_ptr<platform::db::RecordSet> DBSelKonstanten();
std::unique_ptr<platform::db::RecordSet> DBSelKonstantenName(const std::string& name);
bool DBAvailKonstantenName(const std::string& name);
std::unique_ptr<platform::db::RecordSet> DBSelKonstantenEbene(std::int64_t ebene);
void DBDelKonstanten(const std::string& name);

std::unique_ptr<platform::db::RecordSet> DBSelTexte();
std::unique_ptr<platform::db::RecordSet> DBSelTexteName(const std::string& name);
bool DBAvailTexteName(const std::string& name);
std::unique_ptr<platform::db::RecordSet> DBSelTexteEbene(std::int64_t ebene);
void DBDelTexte(const std::string& name);

std::unique_ptr<platform::db::RecordSet> DBSelKosten();
std::unique_ptr<platform::db::RecordSet> DBSelKostenName(const std::string& name);
bool DBAvailKostenName(const std::string& name);
std::unique_ptr<platform::db::RecordSet> DBSelKostenEbene(std::int64_t ebene);
std::unique_ptr<platform::db::RecordSet> DBSelKostenID(const std::string& id);
void DBDelKosten(const std::string& name);

std::unique_ptr<platform::db::RecordSet> DBSelZaehler();
std::unique_ptr<platform::db::RecordSet> DBSelZaehlerName(const std::string& name);
bool DBAvailZaehlerName(const std::string& name);
std::unique_ptr<platform::db::RecordSet> DBSelZaehlerEbene(std::int64_t ebene);
std::unique_ptr<platform::db::RecordSet> DBSelZaehlerID(const std::string& id);
void DBDelZaehler(const std::string& name);

std::unique_ptr<platform::db::RecordSet> DBSelZahlungen();
std::unique_ptr<platform::db::RecordSet> DBSelZahlungenName(const std::string& name);
bool DBAvailZahlungenName(const std::string& name);
std::unique_ptr<platform::db::RecordSet> DBSelZahlungenEbene(std::int64_t ebene);
std::unique_ptr<platform::db::RecordSet> DBSelZahlungenID(const std::string& id);
void DBDelZahlung(const std::string& name);

// Values per entity. In every two-identifier query the definition comes first, the entity second; the
// entity (property, unit or personal account) is named by its identifier alone.
std::unique_ptr<platform::db::RecordSet> DBSelKonstantenWerteIDID(const std::string& konstantenID,
                                                                  const std::string& objektID);
bool DBAvailKonstantenWerteIDID(const std::string& konstantenID, const std::string& objektID);
std::unique_ptr<platform::db::RecordSet> DBSelKonstantenWerteObjektID(const std::string& objektID);
void DBDelKonstantenWerteKonstantenID(const std::string& konstantenID);
void DBDelKonstantenWerteObjektID(const std::string& objektID);

std::unique_ptr<platform::db::RecordSet> DBSelTextInhalteIDID(const std::string& textID, const std::string& objektID);
bool DBAvailTextInhalteIDID(const std::string& textID, const std::string& objektID);
std::unique_ptr<platform::db::RecordSet> DBSelTextInhalteTextObjektID(const std::string& textID,
                                                                      const std::string& objektID);
std::unique_ptr<platform::db::RecordSet> DBSelTextInhalteObjektID(const std::string& objektID);
void DBDelTextInhalteTextID(const std::string& textID);
void DBDelTextInhalteObjektID(const std::string& objektID);

std::unique_ptr<platform::db::RecordSet> DBSelKostenWerteIDID(const std::string& kostenID, const std::string& objektID);
std::unique_ptr<platform::db::RecordSet> DBSelKostenWerteID(const std::string& id);
std::unique_ptr<platform::db::RecordSet> DBSelKostenWerte();
void DBDelKostenWerteKostenID(const std::string& kostenID);
void DBDelKostenWerteObjektID(const std::string& objektID);
void DBDelKostenWerteID(const std::string& id);

std::unique_ptr<platform::db::RecordSet> DBSelZaehlerStaendeIDID(const std::string& zaehlerID,
                                                                 const std::string& objektID);
std::unique_ptr<platform::db::RecordSet> DBSelZaehlerStaendeID(const std::string& id);
std::unique_ptr<platform::db::RecordSet> DBSelZaehlerStaende();
void DBDelZaehlerStaendeZaehlerID(const std::string& zaehlerID);
void DBDelZaehlerStaendeObjektID(const std::string& objektID);
void DBDelZaehlerStaendeID(const std::string& id);

std::unique_ptr<platform::db::RecordSet> DBSelZahlungBetraegeIDID(const std::string& zahlungID,
                                                                  const std::string& objektID);
std::unique_ptr<platform::db::RecordSet> DBSelZahlungBetraegeID(const std::string& id);
std::unique_ptr<platform::db::RecordSet> DBSelZahlungBetraege();
void DBDelZahlungBetraegeZahlungID(const std::string& zahlungID);
void DBDelZahlungBetraegeObjektID(const std::string& objektID);
void DBDelZahlungBetraegeID(const std::string& id);

// Values read in bulk by the allocation engines: every value of one constant or text field (whatever its
// owner), and every dated value of one owner (whatever its definition). No order: the engines order the
// rows themselves, and without an order the database takes the index of the condition.
std::unique_ptr<platform::db::RecordSet> DBSelKonstantenWerteKonstantenID(const std::string& konstantenID);
std::unique_ptr<platform::db::RecordSet> DBSelTextInhalteTextID(const std::string& textID);
std::unique_ptr<platform::db::RecordSet> DBSelKostenWerteObjektID(const std::string& objektID);
std::unique_ptr<platform::db::RecordSet> DBSelZahlungBetraegeObjektID(const std::string& objektID);
std::unique_ptr<platform::db::RecordSet> DBSelZaehlerStaendeObjektID(const std::string& objektID);

// Statements (Abrechnungen) and their positions (AbrechPositionen). The rows of one statement or plan, and
// the statements of a year, come in the order they were written (identifiers by length, then text).
std::unique_ptr<platform::db::RecordSet> DBSelAbrechnungenAbrechID(const std::string& abrechnungsID);
void DBDelAbrechnungenAbrechID(const std::string& abrechnungsID);
std::unique_ptr<platform::db::RecordSet> DBSelAbrechnungenJahr(std::int64_t jahr);
std::unique_ptr<platform::db::RecordSet> DBSelAbrechnungenJahrNummer(std::int64_t jahr, std::int64_t nummer);
bool DBAvailAbrechnungenJahrNummer(std::int64_t jahr, std::int64_t nummer);
// Whether the number is used in the year; nothing when the query failed.
std::optional<bool> DBExistsAbrechnungenJahrNummer(std::int64_t jahr, std::int64_t nummer);
std::unique_ptr<platform::db::RecordSet> DBSelAbrechnungenOPID(const std::string& opID);
std::unique_ptr<platform::db::RecordSet> DBSelAbrechnungenObjektNummer(std::int64_t objektNummer);
bool DBAvailAbrechnungenObjektNummer(std::int64_t objektNummer);
std::unique_ptr<platform::db::RecordSet> DBSelAbrechnungenEinheitNummer(std::int64_t einheitNummer);
bool DBAvailAbrechnungenEinheitNummer(std::int64_t einheitNummer);
std::unique_ptr<platform::db::RecordSet> DBSelAbrechnungenPersKto(std::int64_t persKto);
bool DBAvailAbrechnungenPersKto(std::int64_t persKto);
// Statements whose years touch the range at any point, whatever their months.
std::unique_ptr<platform::db::RecordSet> DBSelAbrechnungenZeitraum(std::int64_t vonJahr, std::int64_t bisJahr);
// The same rows with the columns the statement list shows: flags indexed like its 24 columns. Fewer than
// 24 flags throw std::invalid_argument before any statement runs.
std::unique_ptr<platform::db::RecordSet> DBSelAbrechnungenZeitraum(const std::vector<bool>& spalten,
                                                                   std::int64_t vonJahr, std::int64_t bisJahr);

std::unique_ptr<platform::db::RecordSet> DBSelAbrechPosAbrechnungsID(const std::string& abrechnungsID);
// Runs no error check: the caller checks the writes on the same statement right before and after it.
void DBDelAbrechPosAbrechnungsID(const std::string& abrechnungsID);
std::unique_ptr<platform::db::RecordSet> DBSelAbrechPosKonto(std::int64_t konto);
bool DBAvailAbrechPosKonto(std::int64_t konto);
std::unique_ptr<platform::db::RecordSet> DBSelAbrechPosSteuerSchluessel(const std::string& schluessel);
bool DBAvailAbrechPosSteuerSchluessel(const std::string& schluessel);

// Economic plans (Wirtschaftsplan) and their positions (WiPlanPositionen).
std::unique_ptr<platform::db::RecordSet> DBSelWirtschaftsplanWiPlanID(const std::string& wiPlanID);
void DBDelWirtschaftsplanWiPlanID(const std::string& wiPlanID);
std::unique_ptr<platform::db::RecordSet> DBSelWirtschaftsplanZeitraum(std::int64_t vonJahr, std::int64_t bisJahr);
std::unique_ptr<platform::db::RecordSet> DBSelWiPlanPositionenWiPlanID(const std::string& wiPlanID);
// Runs no error check, like the deletion of statement positions.
void DBDelWiPlanPositionenWiPlanID(const std::string& wiPlanID);

// Allocation-key lines (VerteilSchluessel).
std::unique_ptr<platform::db::RecordSet> DBSelVerteilSchluessel();
std::unique_ptr<platform::db::RecordSet> DBSelVerteilSchluesselID(const std::string& id);
void DBDelVerteilSchluessel(const std::string& id);
std::unique_ptr<platform::db::RecordSet> DBSelVerteilSchluesselBruttoKonto(std::int64_t konto);
bool DBAvailVerteilSchluesselBruttoKonto(std::int64_t konto);
std::unique_ptr<platform::db::RecordSet> DBSelVerteilSchluesselNettoKonto(std::int64_t konto);
bool DBAvailVerteilSchluesselNettoKonto(std::int64_t konto);
std::unique_ptr<platform::db::RecordSet> DBSelVerteilSchluesselNettoStSchl(const std::string& schluessel);
bool DBAvailVerteilSchluesselNettoStSchl(const std::string& schluessel);
std::unique_ptr<platform::db::RecordSet> DBSelVerteilSchluesselNettoKstSt(std::int64_t kostenstelle);
bool DBAvailVerteilSchluesselNettoKstSt(std::int64_t kostenstelle);

// Formula functions (Funktionen).
std::unique_ptr<platform::db::RecordSet> DBSelFunktionen();
std::unique_ptr<platform::db::RecordSet> DBSelFunktionenName(const std::string& name);
bool DBAvailFunktionenName(const std::string& name);
void DBDelFunktionen(const std::string& name);

// Print-layout elements (Layout): each operating system keeps its own placement of an element.
std::unique_ptr<platform::db::RecordSet> DBSelLayoutArtBsName(const std::string& art, const std::string& name,
                                                              std::int64_t betriebssystem);
bool DBAvailLayoutArtBsName(const std::string& art, const std::string& name, std::int64_t betriebssystem);
std::unique_ptr<platform::db::RecordSet> DBSelLayoutID(const std::string& id);

} // namespace DBInterface
