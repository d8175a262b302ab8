#pragma once
// The posting on either backend: the entry fixture's books with the real split and multiple modes and
// the real posting, a fake for the question which side takes the net amount, for the message shown on a
// failure and for the bank write-backs, and readers of the rows a posting wrote, every column normalised
// to text so that a case table can name the whole row.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "EntryFixture.h"
#include "core/Widerrufen.h"
#include "ledger/booking/BookingBankWriteBack.h"
#include "ledger/booking/BookingPostingDriver.h"
#include "ledger/booking/BookingSideModes.h"

namespace testsupport {

class FakeBankWriteBack : public BookingBankWriteBack {
public:
    bool gelingt = true;
    int aufrufe = 0;
    std::vector<std::string> sahSplittZeilen; // the split rows' accounts the write-back saw
    bool SchreibeZurueck(const BookingEntryForm&, const BookingSideModes& m) override {
        ++aufrufe;
        sahSplittZeilen.clear();
        for (const auto& z : m.SplittListe)
            sahSplittZeilen.push_back(z.zellen[0]);
        return gelingt;
    }
};

// A row as the table holds it: column (lower case) to normalised text. Booleans read "1" or "0", dates
// "YYYY-MM-DD", doubles with up to three decimals, numbers in decimal.
using Zeile = std::map<std::string, std::string>;

class PostingFixture : public EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::DynBuchText.fill("");
        Widerrufen::WiderrufenBuffer.clear();
        meldungen.clear();
        fragen = aktualisiert = 0;
        bank = FakeBankWriteBack{};
        dienste.nettoSeite = [this](bool& soll, bool& haben) {
            ++fragen;
            soll = nettoSoll;
            haben = !nettoSoll;
        };
        dienste.meldung = [this](const std::string& m) { meldungen.push_back(m); };
        dienste.aktualisieren = [this] { ++aktualisiert; };
        driver = std::make_unique<BookingPostingDriver>(seiten, bank, dienste);
    }
    void TearDown() override {
        if (tdb_)
            db().BeforeStatement = nullptr;
        form.reset();
        driver.reset();
        Widerrufen::WiderrufenBuffer.clear();
        EntryFixture::TearDown();
    }

    Form& OeffnePosting() { return Oeffne(seiten, *driver); }

    // Presses OK as the window does.
    bool Buche() { return form->OK_Action(); }

    std::vector<Zeile> Rows(const std::string& table, const std::string& where = "1 = 1") {
        std::vector<Zeile> rows;
        auto rs = db().Select("SELECT * FROM " + table + " WHERE Mandant = ? AND " + where + " ORDER BY LENGTH(ID), ID",
                              {GlobaleDaten::Mandant});
        if (!rs)
            return rows;
        for (; !rs->AtEnd(); rs->MoveNext()) {
            Zeile z;
            for (int c = 0; c < rs->FieldCount(); ++c)
                z[Lower(rs->ColumnName(c))] = Norm(table, Lower(rs->ColumnName(c)), rs->Field(c));
            rows.push_back(std::move(z));
        }
        return rows;
    }
    std::int64_t Count(const std::string& table) { return Anzahl(table); }

    // The normalised text of a value by the column's declared type.
    static std::string Norm(const std::string& table, const std::string& column, const platform::db::Value& v);

    // A whole journal row as a net row of the test's default header has it, with the changes given.
    Zeile Netto(std::initializer_list<std::pair<const std::string, std::string>> aenderungen) const;
    Zeile Steuer(std::initializer_list<std::pair<const std::string, std::string>> aenderungen) const;
    Zeile OP(std::initializer_list<std::pair<const std::string, std::string>> aenderungen) const;
    // Compares rows column by column, the identifiers only as present, distinct and of digits.
    void ErwarteZeilen(const std::vector<Zeile>& ist, const std::vector<Zeile>& soll, const std::string& was);

    // The header every test posts with: month 3, voucher 17 of 14.03.2024.
    void Kopf() {
        Tippe(F::Monat, "03");
        Tippe(F::BelegNummer, "17");
        Tippe(F::BelegDatum, "14.03.2024");
    }

    BookingSideModes seiten;
    FakeBankWriteBack bank;
    BookingPostingDriver::Dienste dienste;
    std::unique_ptr<BookingPostingDriver> driver;
    bool nettoSoll = false;
    int fragen = 0;
    int aktualisiert = 0;
    std::vector<std::string> meldungen;
};

} // namespace testsupport
