#pragma once
// Managing whole clients in the database: copying a client's rows into another client of another or
// the same database, giving a client a new name and deleting a client, in every table of its books;
// and copying the documents, constant values and text contents of one record within the current
// client. The client list (the "Mandanten" rows of the all-clients settings) is the callers' to keep,
// through the preferences object.
//
// A client copy is one transaction of the target database: every row of it is committed at the end
// or, when anything failed (an insert or a select refused, a column missing in the source, no
// identifier to be had), none is and the caller learns why. The table copies below are the steps of
// that transaction; they throw ClientCopy::CopyError on a failure and commit nothing, so a caller
// that runs one alone commits or rolls back the target itself.
//
// Every copied row gets a new identifier. References by number, key or name travel unchanged (the
// copies keep the numbers and names); references by identifier to personal accounts, properties,
// units and definitions are translated by GetNeuID; the service identifiers of bookings
// (LeistObjektID, LeistEinheitID) and a statement's OpID travel unchanged and so keep naming the
// source client's rows (readers filter by client). The yearly balances and period sums never travel:
// copied accounts are marked for a rebuild.

#include <string>
#include <vector>

namespace platform::db {
class Connection;
}

namespace MandantVerwalten {

using platform::db::Connection;

// ---- Rename and delete ------------------------------------------------------------------------------
// Both visit the tables of the client's books, MandantDaten::Tabellen.

// Sets Mandant to the new name in every table of the client's books, one statement per table, and
// commits the global connection. The new name must not be a client yet. A refused statement rolls the
// whole rename back and answers false. The rights of users (Rechte) stay: AendereRechte moves them.
bool AendereMandant(const std::string& alterName, const std::string& neuerName);

// Deletes every row of the client from every table of its books (MandantDaten::LoescheOhneCommit, the
// routine the restore uses too) and commits the global connection; a refused statement rolls the whole
// deletion back and answers false. The client's entry in the client
// list and the users' rights (LoescheRechte) stay.
bool LoescheMandant(const std::string& name);

// Moves the users' rights of a client to its new name, or deletes them, on the global connection
// without committing: the rename and delete dialogs call them in the transaction of their action, so
// that a renamed client keeps its "no right" entries and a new client of a deleted name inherits none.
bool AendereRechte(const std::string& alterName, const std::string& neuerName);
bool LoescheRechte(const std::string& name);

// ---- Client copy ------------------------------------------------------------------------------------

// Copies the source client into the target client in 34 steps, master data first: always the master
// data, constant values, text contents and documents; with mitBuchhaltung the recurring bookings,
// accounts, debit positions and booking templates; with mitBewegungsdaten statements, plans, cost
// values, occupancy periods, prepayment amounts and meter readings, and with both also the bank marks,
// bank rules, journal and open items; with mitVoreinstellungen the client's settings. The target client
// never gets a lock period. Neither registers the target client nor deletes its rows.
//
// Commits the target once at the end and answers true; on any failure rolls the target back, answers
// false and puts the reason into `fehler`. The same client of the same connection is refused.
bool KopiereMandant(bool mitBewegungsdaten, bool mitVoreinstellungen, bool mitBuchhaltung, Connection& quelle,
                    const std::string& quellMandant, Connection& ziel, const std::string& zielMandant,
                    std::string* fehler = nullptr);

// The identifier of the target client's row that has the same natural key (personal account number,
// property number, unit number, definition name) as the source client's row of the identifier, tried
// in that order of tables; the first table in which the source row exists once and its key once in the
// target decides. Empty text when none does. Writes nothing.
std::string GetNeuID(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                     const std::string& zielMandant, const std::string& id);

// The table copies of the driver, each with (source database, source client, target database, target
// client). They throw ClientCopy::CopyError and commit nothing.
void KopiereEinheiten(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                      const std::string& zielMandant);
void KopiereFestTexte(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                      const std::string& zielMandant);
void KopiereKonstanten(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                       const std::string& zielMandant);
void KopiereKosten(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                   const std::string& zielMandant);
void KopiereKostStell(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                      const std::string& zielMandant);
void KopiereLayout(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                   const std::string& zielMandant);
void KopiereObjekte(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                    const std::string& zielMandant);
void KopierePersKto(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                    const std::string& zielMandant);
void KopiereSteuer(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                   const std::string& zielMandant);
void KopiereTexte(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                  const std::string& zielMandant);
void KopiereTextInhalte(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                        const std::string& zielMandant);
void KopiereVerteilSchluessel(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                              const std::string& zielMandant);
void KopiereStVerteilSchluessel(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                                const std::string& zielMandant);
void KopiereKonstantenWerte(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                            const std::string& zielMandant);
void KopiereZahlungen(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                      const std::string& zielMandant);
void KopiereZaehler(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                    const std::string& zielMandant);
void KopiereFunktionen(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                       const std::string& zielMandant);
void KopiereDauerBuch(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                      const std::string& zielMandant);
void KopiereKonten(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                   const std::string& zielMandant);
void KopiereSollStellungen(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                           const std::string& zielMandant);
void KopiereStandardBuch(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                         const std::string& zielMandant);
void KopiereAbrechnungen(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                         const std::string& zielMandant);
void KopiereWirtschaftsplan(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                            const std::string& zielMandant);
void KopiereKostenWerte(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                        const std::string& zielMandant);
void KopiereNutzer(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                   const std::string& zielMandant);
void KopiereZahlungBetraege(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                            const std::string& zielMandant);
void KopiereZaehlerStaende(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                           const std::string& zielMandant);
void KopiereBankXItems(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                       const std::string& zielMandant);
void KopiereBankZuweisung(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                          const std::string& zielMandant);
void KopiereBuchungen(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                      const std::string& zielMandant);
void KopiereOP(Connection& quelle, const std::string& quellMandant, Connection& ziel, const std::string& zielMandant);
void KopiereDokumente(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                      const std::string& zielMandant);
void KopiereVoreinstellung(Connection& quelle, const std::string& quellMandant, Connection& ziel,
                           const std::string& zielMandant);

// The child rows of one header, rule or template: (source database, source client, source parent
// identifier, target database, target client, target parent identifier).
void KopiereAbrechPositionen(Connection& quelle, const std::string& quellMandant, const std::string& quellID,
                             Connection& ziel, const std::string& zielMandant, const std::string& zielID);
void KopiereWiPlanPositionen(Connection& quelle, const std::string& quellMandant, const std::string& quellID,
                             Connection& ziel, const std::string& zielMandant, const std::string& zielID);
void KopiereStandardBuchSplitt(Connection& quelle, const std::string& quellMandant, const std::string& quellID,
                               Connection& ziel, const std::string& zielMandant, const std::string& zielID);
void KopiereStandardBuchMehrfach(Connection& quelle, const std::string& quellMandant, const std::string& quellID,
                                 Connection& ziel, const std::string& zielMandant, const std::string& zielID);
void KopiereBankZuweisungSplitt(Connection& quelle, const std::string& quellMandant, const std::string& quellID,
                                Connection& ziel, const std::string& zielMandant, const std::string& zielID);
void KopiereBankZuweisungMehrfach(Connection& quelle, const std::string& quellMandant, const std::string& quellID,
                                  Connection& ziel, const std::string& zielMandant, const std::string& zielID);
// The documents of one record (a statement's by its statement identifier).
void KopiereDokumente(Connection& quelle, const std::string& quellMandant, const std::string& quellID, Connection& ziel,
                      const std::string& zielMandant, const std::string& zielID);

// Deletes the client's lock period (the SperrZeitraum settings) on the connection, without committing:
// the copy's one commit follows it. False when the statement failed.
bool LoescheBewegtVorEin(Connection& db, const std::string& mandant);

// ---- Copies within the current client ---------------------------------------------------------------
// For the copy commands of the personal-account, property and unit lists: the documents, constant
// values and text contents of the record `altID` of the current client are copied, with new
// identifiers, to the record `neuID` (which the command creates afterwards under that identifier), on
// the global connection. They commit nothing, so they belong to the command's transaction; false when
// a select or insert failed.
bool KopiereDokumente(const std::string& altID, const std::string& neuID);
bool KopiereKonstantenWerte(const std::string& altID, const std::string& neuID);
bool KopiereTextInhalte(const std::string& altID, const std::string& neuID);

} // namespace MandantVerwalten
