// The copy of a whole database from a local file onto a PostgreSQL server and back: every table of the
// schema, NULLs kept, 64-bit amounts exact, layout pictures converted between picture data and large
// objects, the settings filter, one transaction, and tables named by the schema only.

#include <gtest/gtest.h>

#include "clients/DatenbankKopie.h"
#include "core/DBSchema.h"
#include "platform/PictureFile.h"
#include "support/SchemaDatabase.h"
#include "support/TestDatabase.h"

using platform::db::Connection;
using platform::db::DateTime;
using platform::db::Record;
using platform::db::Value;
using testsupport::Backend;
using testsupport::TestDatabase;

namespace {

constexpr std::int64_t kGross = 9'007'199'254'740'993; // beyond a double's exact integers

std::vector<std::uint8_t> Bild() {
    platform::Picture p(3, 2);
    p.Pixel(1, 1)[0] = 7;
    return platform::PictureFile::Encode(p, platform::PictureFile::Encoding::PNG);
}

class DatenbankKopieTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_BACKEND(Backend::PostgreSQL);
        lokal_ = TestDatabase::Create(Backend::SQLite);
        server_ = TestDatabase::Create(Backend::PostgreSQL);
        ASSERT_TRUE(lokal_ && server_);
        testsupport::CreateSchema(lokal_->db(), platform::db::Kind::SQLite);
        testsupport::CreateSchema(server_->db(), platform::db::Kind::PostgreSQL);
        zurueck_ = TestDatabase::Create(Backend::SQLite);
        testsupport::CreateSchema(zurueck_->db(), platform::db::Kind::SQLite);
        Fuelle(lokal_->db());
    }

    static void Zeile(Connection& db, const std::string& tabelle, Record r) {
        ASSERT_TRUE(db.InsertRecord(tabelle, r)) << tabelle << ": " << db.ErrorMessage();
    }

    void Fuelle(Connection& db) {
        Record b;
        b.SetText("ID", "1");
        b.SetText("Mandant", "M");
        b.SetDate("BelegDatum", DateTime{2024, 2, 29});
        b.SetText("BelegNummer", "R-1");
        b.SetInteger("BuchNummer", kGross);
        b.SetInteger("Betrag", -kGross);
        b.SetBoolean("KeloExportiert", true);
        b.SetInteger("BuchungsJahr", 2024);
        Zeile(db, "Buchungen", b);
        Record leer;
        leer.SetText("ID", "2");
        leer.SetText("Mandant", "M");
        leer.SetNull("BelegDatum");
        leer.SetNull("Betrag");
        leer.SetNull("BelegNummer");
        Zeile(db, "Buchungen", leer);
        Record l;
        l.SetText("ID", "3");
        l.SetText("Mandant", "M");
        l.SetText("Art", "AbrechTitel");
        l.SetText("Name", "Logo");
        l.SetInteger("Links", 10);
        l.SetBlob("BildPict", Bild());
        l.SetBlob("BildJPEG", Bild());
        Zeile(db, "Layout", l);
        for (auto [mandant, wert] : {std::pair{"M", "x"}, std::pair{"M", ""}, std::pair{"", "y"}}) {
            Record v;
            v.SetText("Mandant", mandant);
            v.SetText("Feld", std::string("F") + mandant + wert);
            v.SetInteger("Nummer", 1);
            v.SetText("Wert", wert);
            Zeile(db, "Voreinstellung", v);
        }
        ASSERT_TRUE(db.Commit());
    }

    static std::unique_ptr<platform::db::RecordSet> Buchung(Connection& db, const std::string& id) {
        return db.Select("SELECT * FROM Buchungen WHERE ID = ?", {id});
    }
    static std::int64_t Anzahl(Connection& db, const std::string& sql) {
        auto rs = db.Select(sql);
        return rs && !rs->AtEnd() ? rs->Field(0).AsInt64() : -1;
    }

    std::unique_ptr<TestDatabase> lokal_, server_, zurueck_;
};

TEST_F(DatenbankKopieTest, ThereAndBackEveryValueArrivesAsItLeft) {
    DatenbankKopie::Optionen filter;
    filter.voreinstellungFiltern = true;
    auto hin = DatenbankKopie::Kopiere(lokal_->db(), server_->db(), filter);
    ASSERT_TRUE(hin.ok) << hin.meldung;
    auto& s = server_->db();
    auto rs = Buchung(s, "1");
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_EQ(rs->Int64Value("BuchNummer"), kGross);
    EXPECT_EQ(rs->Int64Value("Betrag"), -kGross);
    EXPECT_EQ(rs->DateValue("BelegDatum"), (DateTime{2024, 2, 29}));
    EXPECT_TRUE(rs->BooleanValue("KeloExportiert"));
    rs = Buchung(s, "2");
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_TRUE(rs->IsNull("BelegDatum"));
    EXPECT_TRUE(rs->IsNull("Betrag"));
    EXPECT_TRUE(rs->IsNull("BelegNummer"));
    // The settings the schema creation wrote are replaced; the empty ones are not copied to the server.
    EXPECT_EQ(Anzahl(s, "SELECT COUNT(*) FROM Voreinstellung WHERE Wert = 'x'"), 1);
    EXPECT_EQ(Anzahl(s, "SELECT COUNT(*) FROM Voreinstellung WHERE Wert = '' OR Mandant = ''"), 0);
    EXPECT_EQ(Anzahl(s, "SELECT COUNT(*) FROM Voreinstellung WHERE Feld = 'Mandanten'"), 1);
    // The picture is a large object on the server, of the same bytes.
    auto layout = s.Select("SELECT BildPict, BildJPEG FROM Layout WHERE ID = '3'");
    ASSERT_TRUE(layout && !layout->AtEnd());
    const auto oid = layout->Int64Value("BildPict");
    ASSERT_GT(oid, 0);
    EXPECT_NE(layout->Int64Value("BildJPEG"), oid) << "each column names an object of its own";
    EXPECT_EQ(s.LargeObjectRead(oid), Bild());
    s.Rollback();

    auto zurueck = DatenbankKopie::Kopiere(s, zurueck_->db());
    ASSERT_TRUE(zurueck.ok) << zurueck.meldung;
    auto& z = zurueck_->db();
    rs = Buchung(z, "1");
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_EQ(rs->Int64Value("BuchNummer"), kGross);
    EXPECT_EQ(rs->Int64Value("Betrag"), -kGross);
    EXPECT_EQ(rs->Field("Betrag").type(), Value::Type::Integer);
    rs = Buchung(z, "2");
    EXPECT_TRUE(rs->IsNull("Betrag"));
    EXPECT_TRUE(rs->IsNull("BelegDatum"));
    layout = z.Select("SELECT BildPict, BildJPEG FROM Layout WHERE ID = '3'");
    ASSERT_TRUE(layout && !layout->AtEnd());
    EXPECT_EQ(layout->BlobValue("BildPict"), Bild());
    EXPECT_EQ(layout->BlobValue("BildJPEG"), Bild());
    EXPECT_EQ(Anzahl(z, "SELECT COUNT(*) FROM Buchungen"), 2);
}

TEST_F(DatenbankKopieTest, WithoutTheFilterEverySettingsRowIsCopied) {
    auto e = DatenbankKopie::Kopiere(lokal_->db(), zurueck_->db());
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_EQ(Anzahl(zurueck_->db(), "SELECT COUNT(*) FROM Voreinstellung WHERE Wert = '' OR Mandant = ''"), 2);
    EXPECT_EQ(Anzahl(zurueck_->db(), "SELECT COUNT(*) FROM Voreinstellung"),
              Anzahl(lokal_->db(), "SELECT COUNT(*) FROM Voreinstellung"));
}

TEST_F(DatenbankKopieTest, AFailureLeavesTheTargetAsItWas) {
    auto& z = zurueck_->db();
    const auto vorher = Anzahl(z, "SELECT COUNT(*) FROM Voreinstellung");
    // A row the target refuses half-way: a table of the schema missing in the target.
    ASSERT_TRUE(z.Execute("DROP TABLE Zahlungen"));
    ASSERT_TRUE(z.Commit());
    auto e = DatenbankKopie::Kopiere(lokal_->db(), z);
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.meldung.find("Zahlungen"), std::string::npos) << e.meldung;
    EXPECT_EQ(Anzahl(z, "SELECT COUNT(*) FROM Buchungen"), 0);
    EXPECT_EQ(Anzahl(z, "SELECT COUNT(*) FROM Voreinstellung"), vorher);
}

TEST_F(DatenbankKopieTest, OnlyTheTablesOfTheSchemaAreCopied) {
    auto& q = lokal_->db();
    ASSERT_TRUE(q.Execute("CREATE TABLE \"Fremd; DROP TABLE Konten\" (ID VarChar)"));
    ASSERT_TRUE(q.Execute("INSERT INTO \"Fremd; DROP TABLE Konten\" VALUES ('1')"));
    ASSERT_TRUE(q.Commit());
    auto e = DatenbankKopie::Kopiere(q, zurueck_->db());
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_EQ(Anzahl(zurueck_->db(), "SELECT COUNT(*) FROM Konten"), 0) << "Konten is still there";
    EXPECT_EQ(Anzahl(zurueck_->db(), "SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'Fremd%'"), 0);
}

} // namespace
