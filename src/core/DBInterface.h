#pragma once
// The named queries of the database, one function per question. Every function runs one statement
// on the global connection (GlobaleDaten::Datenbank) restricted to the current client
// (GlobaleDaten::Mandant, read at the moment of the call) and never commits.
//
//   DBSel...   the matching rows as a record set, or null when the statement failed;
//   DBAvail... whether the DBSel twin yields a row;
//   DBDel...   deletes the matching rows, then runs Debug::DBErrorDebug().
//
// Without an open connection every function raises NilObjectException before any statement runs.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/db/Database.h"

namespace DBInterface {

using RecordSetPtr = std::unique_ptr<platform::db::RecordSet>;

// True when the record set exists and holds at least one row.
bool DBAvailAbstract(const platform::db::RecordSet* rs);
bool DBAvailAbstract(const RecordSetPtr& rs);

// ---- Journal (Buchungen) ----------------------------------------------------------------------

RecordSetPtr DBSelBuchungenID(const std::string& id);
void DBDelBuchung(const std::string& id);
RecordSetPtr DBSelBuchungenBelegnummer(const std::string& belegNummer);

// By year, then month.
RecordSetPtr DBSelBuchungen();
// Months vonMonat..bisMonat of one year, by ID.
RecordSetPtr DBSelBuchungenZeitraum(std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr);
// Years vonJahr..bisJahr, by year, then ID.
RecordSetPtr DBSelBuchungenZeitraum(std::int64_t vonJahr, std::int64_t bisJahr);
// The journal rows from month monatVon of accounting year jahrVon to month monatBis of jahrBis, by year
// and then by identifier as a number.
RecordSetPtr DBSelJournal(std::int64_t jahrVon, std::int64_t monatVon, std::int64_t jahrBis, std::int64_t monatBis);
// Stores the attachment paths of the journal row; no commit of its own.
bool DBSetzeAnhang(const std::string& id, const std::string& pfadAbs, const std::string& pfadShell);
// As the three-argument DBSelBuchungenZeitraum, without the bookings exported to DATEV.
RecordSetPtr DBSelBuchungenZeitraumNeu(std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr);
RecordSetPtr DBSelBuchungenNummerZeitraum(const std::string& belegNummer, std::int64_t vonMonat, std::int64_t bisMonat,
                                          std::int64_t jahr);
// The bookings of the period with the account on either side.
RecordSetPtr DBSelBuchungenZeitraumKonto(std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr,
                                         std::int64_t konto);

RecordSetPtr DBSelBuchungenSoll(std::int64_t konto);
bool DBAvailBuchungenSoll(std::int64_t konto);
RecordSetPtr DBSelBuchungenHaben(std::int64_t konto);
bool DBAvailBuchungenHaben(std::int64_t konto);
RecordSetPtr DBSelBuchungenSollPers(std::int64_t persKonto);
bool DBAvailBuchungenSollPers(std::int64_t persKonto);
RecordSetPtr DBSelBuchungenHabenPers(std::int64_t persKonto);
bool DBAvailBuchungenHabenPers(std::int64_t persKonto);
RecordSetPtr DBSelBuchungenSollKstSt(std::int64_t kostSt);
bool DBAvailBuchungenSollKstSt(std::int64_t kostSt);
RecordSetPtr DBSelBuchungenHabenKstSt(std::int64_t kostSt);
bool DBAvailBuchungenHabenKstSt(std::int64_t kostSt);

// An account with a cost centre on the same side in a period.
RecordSetPtr DBSelBuchungenSollZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat,
                                        std::int64_t bisMonat, std::int64_t jahr);
bool DBAvailBuchungenSollZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                                  std::int64_t jahr);
RecordSetPtr DBSelBuchungenHabenZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat,
                                         std::int64_t bisMonat, std::int64_t jahr);
bool DBAvailBuchungenHabenZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat,
                                   std::int64_t bisMonat, std::int64_t jahr);
// Debit side first; the credit side is asked only when the debit side has none.
bool DBAvailBuchungenZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat, std::int64_t bisMonat,
                              std::int64_t jahr);

RecordSetPtr DBSelBuchungenLeistEinheitID(const std::string& einheitID);
bool DBAvailBuchungenLeistEinheitID(const std::string& einheitID);
RecordSetPtr DBSelBuchungenLeistung(const std::string& leistung);
bool DBAvailBuchungenLeistung(const std::string& leistung);

// ---- Open items (OP) --------------------------------------------------------------------------

// By year, then month.
RecordSetPtr DBSelOP();
RecordSetPtr DBSelOPID(const std::string& id);
void DBDelOP(const std::string& id);
RecordSetPtr DBSelOPKdNr(std::int64_t kundenNr);
RecordSetPtr DBSelOPZeitraum(std::int64_t vonMonat, std::int64_t bisMonat, std::int64_t jahr);
RecordSetPtr DBSelOPZeitraumKdNr(std::int64_t kundenNr, std::int64_t vonMonat, std::int64_t bisMonat,
                                 std::int64_t jahr);
// The uncleared items of the personal account in every year up to and including jahr.
RecordSetPtr DBSelOPKdNrZeitraum(std::int64_t kundenNr, std::int64_t jahr);

// ---- Yearly balances (BestandSach, BestandPers) -----------------------------------------------

RecordSetPtr DBSelBestandSach(std::int64_t konto, std::int64_t jahr);
bool DBAvailBestandSach(std::int64_t konto, std::int64_t jahr);
void DBDelBestandSach();
RecordSetPtr DBSelBestandPers(std::int64_t persKonto, std::int64_t jahr);
bool DBAvailBestandPers(std::int64_t persKonto, std::int64_t jahr);
void DBDelBestandPers();

// ---- Stored period sums (SummeSachSoll, SummeSachHaben, SummeSachWert, SummePers) ---------------
// A stored sum is found only for exactly the same months, year and cost centre (1000000000 = all).

RecordSetPtr DBSelSummeSollZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat,
                                    std::int64_t bisMonat, std::int64_t jahr);
RecordSetPtr DBSelSummeHabenZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat,
                                     std::int64_t bisMonat, std::int64_t jahr);
RecordSetPtr DBSelSummeSachZeitraum(std::int64_t konto, std::int64_t kostSt, std::int64_t vonMonat,
                                    std::int64_t bisMonat, std::int64_t jahr);
void DBDelSummeSachSollKonto(std::int64_t konto);
void DBDelSummeSachHabenKonto(std::int64_t konto);
void DBDelSummeSachKonto(std::int64_t konto);
void DBDelSummeSachSoll();
void DBDelSummeSachHaben();
void DBDelSummeSach();

RecordSetPtr DBSelSummePersZeitraum(std::int64_t persKonto, std::int64_t vonMonat, std::int64_t bisMonat,
                                    std::int64_t jahr);
void DBDelSummePersKonto(std::int64_t persKonto);
void DBDelSummePers();

// ---- Recurring bookings (DauerBuchungen) ------------------------------------------------------

// By next due date.
RecordSetPtr DBSelDaBu();
RecordSetPtr DBSelDaBuID(const std::string& id);
void DBDelDauerBuch(const std::string& id);

RecordSetPtr DBSelDaBuNettoSoll(std::int64_t konto);
RecordSetPtr DBSelDaBuNettoHaben(std::int64_t konto);
RecordSetPtr DBSelDaBuSteuerSoll(std::int64_t konto);
RecordSetPtr DBSelDaBuSteuerHaben(std::int64_t konto);
// The account columns hold ledger and personal accounts alike; these tests decide by the personal
// flag of the first matching row in ID order: without Pers true for a ledger account, with Pers true
// for a personal account. A flag without value counts as "not a personal account".
bool DBAvailDaBuNettoSoll(std::int64_t konto);
bool DBAvailDaBuNettoHaben(std::int64_t konto);
bool DBAvailDaBuSteuerSoll(std::int64_t konto);
bool DBAvailDaBuSteuerHaben(std::int64_t konto);
bool DBAvailDaBuNettoSollPers(std::int64_t konto);
bool DBAvailDaBuNettoHabenPers(std::int64_t konto);
bool DBAvailDaBuSteuerSollPers(std::int64_t konto);
bool DBAvailDaBuSteuerHabenPers(std::int64_t konto);

RecordSetPtr DBSelDaBuNettoSollKstSt(std::int64_t kostSt);
RecordSetPtr DBSelDaBuNettoHabenKstSt(std::int64_t kostSt);
RecordSetPtr DBSelDaBuSteuerSollKstSt(std::int64_t kostSt);
RecordSetPtr DBSelDaBuSteuerHabenKstSt(std::int64_t kostSt);
bool DBAvailDaBuNettoSollKstSt(std::int64_t kostSt);
bool DBAvailDaBuNettoHabenKstSt(std::int64_t kostSt);
bool DBAvailDaBuSteuerSollKstSt(std::int64_t kostSt);
bool DBAvailDaBuSteuerHabenKstSt(std::int64_t kostSt);

RecordSetPtr DBSelDaBuSteuer(const std::string& steuerSchluessel);
bool DBAvailDaBuSteuer(const std::string& steuerSchluessel);
RecordSetPtr DBSelDaBuObjektID(const std::string& objektID);
bool DBAvailDaBuObjektID(const std::string& objektID);
RecordSetPtr DBSelDaBuEinheitID(const std::string& einheitID);
bool DBAvailDaBuEinheitID(const std::string& einheitID);
RecordSetPtr DBSelDaBuLeistung(const std::string& leistung);
bool DBAvailDaBuLeistung(const std::string& leistung);

// ---- Debit positions (SollStellungen) ---------------------------------------------------------

// By next due date.
RecordSetPtr DBSelSollStell();
RecordSetPtr DBSelSollStellID(const std::string& id);
void DBDelSollStell(const std::string& id);

RecordSetPtr DBSelSollStellNettoErloes(std::int64_t konto);
RecordSetPtr DBSelSollStellSteuerErloes(std::int64_t konto);
RecordSetPtr DBSelSollStellNettoDebitor(std::int64_t konto);
RecordSetPtr DBSelSollStellSteuerDebitor(std::int64_t konto);
bool DBAvailSollStellNettoErloes(std::int64_t konto);
bool DBAvailSollStellSteuerErloes(std::int64_t konto);
bool DBAvailSollStellNettoDebitor(std::int64_t konto);
bool DBAvailSollStellSteuerDebitor(std::int64_t konto);

RecordSetPtr DBSelSollStellNettoErloesKstSt(std::int64_t kostSt);
RecordSetPtr DBSelSollStellSteuerErloesKstSt(std::int64_t kostSt);
bool DBAvailSollStellNettoErloesKstSt(std::int64_t kostSt);
bool DBAvailSollStellSteuerErloesKstSt(std::int64_t kostSt);

RecordSetPtr DBSelSollStellSteuer(const std::string& steuerSchluessel);
bool DBAvailSollStellSteuer(const std::string& steuerSchluessel);
RecordSetPtr DBSelSollStellObjektID(const std::string& objektID);
bool DBAvailSollStellObjektID(const std::string& objektID);
RecordSetPtr DBSelSollStellEinheitID(const std::string& einheitID);
bool DBAvailSollStellEinheitID(const std::string& einheitID);
RecordSetPtr DBSelSollStellLeistung(const std::string& leistung);
bool DBAvailSollStellLeistung(const std::string& leistung);

// ---- Booking templates (StandardBuchungen, StandardSplittBuch, StandardMehrfachBuch) -----------

// By text without regard to letter case; menus count rows of this order.
RecordSetPtr DBSelStandardBuchungen();
RecordSetPtr DBSelStandardBuchungenText(const std::string& text);
bool DBAvailStandardBuchungenText(const std::string& text);
// Leaves the template's lines; callers delete them with the two deletions below.
void DBDelStandardBuchungen(const std::string& id);
RecordSetPtr DBSelStandardSplittBuchStdBuchID(const std::string& stdBuchID);
void DBDelStandardSplittBuch(const std::string& stdBuchID);
RecordSetPtr DBSelStandardMehrfachBuchStdBuchID(const std::string& stdBuchID);
void DBDelStandardMehfachBuch(const std::string& stdBuchID);

// ---- Template keys (StandardVerteilSchluessel) ------------------------------------------------

// By remark, then text, both without regard to letter case.
RecordSetPtr DBSelStandardVerteilSchl();
// The template of one identifier, whatever the menus showed.
RecordSetPtr DBSelStandardVerteilSchlID(const std::string& id);
// The templates of a text or a remark, in the order of the identifier's number.
RecordSetPtr DBSelStandardVerteilSchluesselText(const std::string& text);
bool DBAvailStandardVerteilSchluesselText(const std::string& text);
RecordSetPtr DBSelStandardVerteilSchluesselBemerkung(const std::string& bemerkung);
bool DBAvailStandardVerteilSchluesselBemerkung(const std::string& bemerkung);
void DBDelStandardVerteilSchl(const std::string& id);

// ---- Bank assignment (BankZuweisung, its lines, BankXItems) -----------------------------------
// The look-ups take the fields in this order; an empty field adds no condition.

RecordSetPtr DBSelBank();
RecordSetPtr DBSelBank(const std::string& bankArt, const std::string& bankKategorie, const std::string& bankEigenBank,
                       const std::string& bankEigenKonto);
RecordSetPtr DBSelBank(const std::string& bankArt, const std::string& bankKategorie, const std::string& bankEigenBank,
                       const std::string& bankEigenKonto, const std::string& bankFremdBank,
                       const std::string& bankFremdInhaber, const std::string& bankFremdKonto);
RecordSetPtr DBSelBank(const std::string& bankArt, const std::string& bankKategorie, const std::string& bankEigenBank,
                       const std::string& bankEigenKonto, const std::string& bankFremdBank,
                       const std::string& bankFremdInhaber, const std::string& bankFremdKonto,
                       const std::string& bankText);
bool DBAvailBank(const std::string& bankArt, const std::string& bankKategorie, const std::string& bankEigenBank,
                 const std::string& bankEigenKonto, const std::string& bankFremdBank,
                 const std::string& bankFremdInhaber, const std::string& bankFremdKonto, const std::string& bankText);
void DBDelBankZuweisung();

// The lines of a rule come back in the order they were stored.
RecordSetPtr DBSelBankZuweisMehrZuwID(const std::string& zuweisungID);
void DBDelBankZuweisungMehrfach(const std::string& zuweisungID);
void DBDelBankZuweisungMehrfach();
RecordSetPtr DBSelBankZuweisSplittZuwID(const std::string& zuweisungID);
void DBDelBankZuweisungSplitt(const std::string& zuweisungID);
void DBDelBankZuweisungSplitt();

RecordSetPtr DBSelBankXItemID(const std::string& bankXID);
bool DBAvailBankXItemID(const std::string& bankXID);
void DBDelBankXItems();

} // namespace DBInterface

#include "core/DBInterfaceStammdaten.h"
