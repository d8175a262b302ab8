// Queries of the booking templates, the template keys and the learned bank-assignment rules.
#include <array>

#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"

namespace DBInterface {

using detail::DeleteScoped;
using detail::SelectScoped;
using detail::Text;

namespace {

// The bank fields in the fixed order of the look-up arguments.
constexpr std::array<std::string_view, 8> kBankFields = {"BankArt",        "BankKategorie", "BankEigenBank",
                                                         "BankEigenKonto", "BankFremdBank", "BankFremdInhaber",
                                                         "BankFremdKonto", "BankText"};

// An empty field was not provided by the line's source and so places no condition on the rule.
RecordSetPtr SelectBank(std::initializer_list<const std::string*> fields) {
    std::string where;
    platform::db::Params params;
    std::size_t i = 0;
    for (const std::string* value : fields) {
        if (!value->empty()) {
            if (!where.empty())
                where += " AND ";
            where += kBankFields[i];
            where += " = ?";
            params.push_back(Text(*value));
        }
        ++i;
    }
    return SelectScoped("BankZuweisung", where, std::move(params), "ID");
}

// Identifiers come from one counter as decimal text, so shorter identifiers are older: ordering by
// length, then text, gives the lines back in the order they were stored, also past a power of ten.
constexpr std::string_view kStoredOrder = "LENGTH(ID), ID";

} // namespace

// ---- StandardBuchungen

// The menus count rows, so two runs must agree: ID breaks ties between texts equal in upper case.
RecordSetPtr DBSelStandardBuchungen() {
    return SelectScoped("StandardBuchungen", {}, {}, "UPPER(COALESCE(Textfeld, '')), ID");
}
RecordSetPtr DBSelStandardBuchungenText(const std::string& text) {
    return SelectScoped("StandardBuchungen", "Textfeld = ?", {Text(text)}, "ID");
}
bool DBAvailStandardBuchungenText(const std::string& text) {
    return DBAvailAbstract(DBSelStandardBuchungenText(text));
}
void DBDelStandardBuchungen(const std::string& id) {
    DeleteScoped("StandardBuchungen", "ID = ?", {Text(id)});
}

RecordSetPtr DBSelStandardSplittBuchStdBuchID(const std::string& stdBuchID) {
    return SelectScoped("StandardSplittBuch", "StdBuchID = ?", {Text(stdBuchID)}, "ID");
}
void DBDelStandardSplittBuch(const std::string& stdBuchID) {
    DeleteScoped("StandardSplittBuch", "StdBuchID = ?", {Text(stdBuchID)});
}
RecordSetPtr DBSelStandardMehrfachBuchStdBuchID(const std::string& stdBuchID) {
    return SelectScoped("StandardMehrfachBuch", "StdBuchID = ?", {Text(stdBuchID)}, "ID");
}
void DBDelStandardMehfachBuch(const std::string& stdBuchID) {
    DeleteScoped("StandardMehrfachBuch", "StdBuchID = ?", {Text(stdBuchID)});
}

// ---- StandardVerteilSchluessel

RecordSetPtr DBSelStandardVerteilSchl() {
    return SelectScoped("StandardVerteilSchluessel", {}, {},
                        "UPPER(COALESCE(Bemerkung, '')), UPPER(COALESCE(Textfeld, '')), LENGTH(ID), ID");
}
RecordSetPtr DBSelStandardVerteilSchlID(const std::string& id) {
    return SelectScoped("StandardVerteilSchluessel", "ID = ?", {Text(id)}, kStoredOrder);
}
// The first of these is the one a store replaces: the lowest identifier by its number.
RecordSetPtr DBSelStandardVerteilSchluesselText(const std::string& text) {
    return SelectScoped("StandardVerteilSchluessel", "Textfeld = ?", {Text(text)}, kStoredOrder);
}
bool DBAvailStandardVerteilSchluesselText(const std::string& text) {
    return DBAvailAbstract(DBSelStandardVerteilSchluesselText(text));
}
RecordSetPtr DBSelStandardVerteilSchluesselBemerkung(const std::string& bemerkung) {
    return SelectScoped("StandardVerteilSchluessel", "Bemerkung = ?", {Text(bemerkung)}, kStoredOrder);
}
bool DBAvailStandardVerteilSchluesselBemerkung(const std::string& bemerkung) {
    return DBAvailAbstract(DBSelStandardVerteilSchluesselBemerkung(bemerkung));
}
void DBDelStandardVerteilSchl(const std::string& id) {
    DeleteScoped("StandardVerteilSchluessel", "ID = ?", {Text(id)});
}

// ---- BankZuweisung

RecordSetPtr DBSelBank() {
    return SelectScoped("BankZuweisung", {}, {}, "ID");
}

RecordSetPtr DBSelBank(const std::string& bankArt, const std::string& bankKategorie, const std::string& bankEigenBank,
                       const std::string& bankEigenKonto) {
    return SelectBank({&bankArt, &bankKategorie, &bankEigenBank, &bankEigenKonto});
}

RecordSetPtr DBSelBank(const std::string& bankArt, const std::string& bankKategorie, const std::string& bankEigenBank,
                       const std::string& bankEigenKonto, const std::string& bankFremdBank,
                       const std::string& bankFremdInhaber, const std::string& bankFremdKonto) {
    return SelectBank({&bankArt, &bankKategorie, &bankEigenBank, &bankEigenKonto, &bankFremdBank, &bankFremdInhaber,
                       &bankFremdKonto});
}

RecordSetPtr DBSelBank(const std::string& bankArt, const std::string& bankKategorie, const std::string& bankEigenBank,
                       const std::string& bankEigenKonto, const std::string& bankFremdBank,
                       const std::string& bankFremdInhaber, const std::string& bankFremdKonto,
                       const std::string& bankText) {
    return SelectBank({&bankArt, &bankKategorie, &bankEigenBank, &bankEigenKonto, &bankFremdBank, &bankFremdInhaber,
                       &bankFremdKonto, &bankText});
}

bool DBAvailBank(const std::string& bankArt, const std::string& bankKategorie, const std::string& bankEigenBank,
                 const std::string& bankEigenKonto, const std::string& bankFremdBank,
                 const std::string& bankFremdInhaber, const std::string& bankFremdKonto, const std::string& bankText) {
    return DBAvailAbstract(DBSelBank(bankArt, bankKategorie, bankEigenBank, bankEigenKonto, bankFremdBank,
                                     bankFremdInhaber, bankFremdKonto, bankText));
}

void DBDelBankZuweisung() {
    DeleteScoped("BankZuweisung", {}, {});
}

RecordSetPtr DBSelBankZuweisMehrZuwID(const std::string& zuweisungID) {
    return SelectScoped("BankZuweisungMehrfach", "BankZuweisungID = ?", {Text(zuweisungID)}, kStoredOrder);
}
void DBDelBankZuweisungMehrfach(const std::string& zuweisungID) {
    DeleteScoped("BankZuweisungMehrfach", "BankZuweisungID = ?", {Text(zuweisungID)});
}
void DBDelBankZuweisungMehrfach() {
    DeleteScoped("BankZuweisungMehrfach", {}, {});
}

RecordSetPtr DBSelBankZuweisSplittZuwID(const std::string& zuweisungID) {
    return SelectScoped("BankZuweisungSplitt", "BankZuweisungID = ?", {Text(zuweisungID)}, kStoredOrder);
}
void DBDelBankZuweisungSplitt(const std::string& zuweisungID) {
    DeleteScoped("BankZuweisungSplitt", "BankZuweisungID = ?", {Text(zuweisungID)});
}
void DBDelBankZuweisungSplitt() {
    DeleteScoped("BankZuweisungSplitt", {}, {});
}

RecordSetPtr DBSelBankXItemID(const std::string& bankXID) {
    return SelectScoped("BankXItems", "BankXID = ?", {Text(bankXID)}, "ID");
}
bool DBAvailBankXItemID(const std::string& bankXID) {
    return DBAvailAbstract(DBSelBankXItemID(bankXID));
}
void DBDelBankXItems() {
    DeleteScoped("BankXItems", {}, {});
}

} // namespace DBInterface
