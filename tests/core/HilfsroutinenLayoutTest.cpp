#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/DBInterface.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "platform/PictureFile.h"
#include "support/DBFixture.h"
#include "support/PictureHeaders.h"

namespace {

using platform::Picture;
using platform::db::Blob;
using testsupport::kClientA;
using testsupport::kClientB;

// Four solid quarters on the edges of JPEG's 16-pixel blocks, so that a JPEG rendition stays close to
// the original everywhere.
Picture Quarters(std::uint8_t tint) {
    Picture p(32, 32);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            std::uint8_t* px = p.Pixel(x, y);
            px[0] = x < 16 ? 220 : 20;
            px[1] = y < 16 ? 200 : 40;
            px[2] = tint;
            px[3] = 255;
        }
    return p;
}

bool NearEdge(int v) {
    return v >= 12 && v < 20;
}

// Same size and every channel within the tolerance; a lossless encoding (tolerance 0) is compared
// everywhere, a lossy one away from the quarters' edges, where JPEG smooths the colours.
void ExpectSamePicture(const std::optional<Picture>& got, const Picture& want, int tolerance) {
    ASSERT_TRUE(got);
    ASSERT_EQ(got->width, want.width);
    ASSERT_EQ(got->height, want.height);
    for (int y = 0; y < want.height; ++y)
        for (int x = 0; x < want.width; ++x)
            if (tolerance == 0 || (!NearEdge(x) && !NearEdge(y))) {
                for (int c = 0; c < 4; ++c)
                    ASSERT_LE(std::abs(got->Pixel(x, y)[c] - want.Pixel(x, y)[c]), tolerance)
                        << "pixel " << x << "," << y << " channel " << c;
            }
}

bool IsPng(const Blob& b) {
    return b.size() > 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G';
}
bool IsJpeg(const Blob& b) {
    return b.size() > 2 && b[0] == 0xFF && b[1] == 0xD8;
}

class LayoutStorage : public testsupport::DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::DatenbankTyp = IsPostgres() ? 5 : 3;
        GlobaleDaten::LastUniqueID = 0;
        UseClient(kClientA);
    }
    void TearDown() override {
        GlobaleDaten::DatenbankTyp = 0;
        GlobaleDaten::LastUniqueID = 0;
        DBFixture::TearDown();
    }
    int Tolerance() const { return IsPostgres() ? 24 : 0; }

    std::int64_t Count(const std::string& sql, const platform::db::Params& params = {}) {
        auto rs = db().Select(sql, params);
        return rs && !rs->AtEnd() ? rs->Field(0).AsInt64() : -1;
    }
    std::int64_t LargeObjects() { return IsPostgres() ? Count("SELECT COUNT(*) FROM pg_largeobject_metadata") : 0; }
    std::int64_t LayoutRows() { return Count("SELECT COUNT(*) FROM Layout"); }

    std::unique_ptr<platform::db::RecordSet> Row(const std::string& art, const std::string& name) {
        return DBInterface::DBSelLayoutArtBsName(art, name, Hilfsroutinen::GetTargetOS());
    }

    // Both picture columns hold the picture in the form of the backend: PNG blobs, or two distinct
    // large objects of JPEG data.
    void ExpectStoredForm(const std::string& art, const std::string& name) {
        auto rs = Row(art, name);
        ASSERT_TRUE(rs && !rs->AtEnd());
        if (!IsPostgres()) {
            EXPECT_TRUE(IsPng(rs->BlobValue("BildPict")));
            EXPECT_EQ(rs->BlobValue("BildJPEG"), rs->BlobValue("BildPict"));
            return;
        }
        const std::int64_t pict = rs->Int64Value("BildPict"), jpeg = rs->Int64Value("BildJPEG");
        ASSERT_NE(pict, 0);
        ASSERT_NE(jpeg, 0);
        EXPECT_NE(pict, jpeg);
        for (const std::int64_t oid : {pict, jpeg}) {
            const auto data = db().LargeObjectRead(oid);
            ASSERT_TRUE(data);
            EXPECT_TRUE(IsJpeg(*data));
        }
        db().Rollback();
    }
    void ExpectNoStoredPicture(const std::string& art, const std::string& name) {
        auto rs = Row(art, name);
        ASSERT_TRUE(rs && !rs->AtEnd());
        if (IsPostgres()) {
            EXPECT_EQ(rs->Int64Value("BildPict"), 0);
            EXPECT_EQ(rs->Int64Value("BildJPEG"), 0);
        } else {
            EXPECT_TRUE(rs->BlobValue("BildPict").empty());
            EXPECT_TRUE(rs->BlobValue("BildJPEG").empty());
        }
    }
};

TEST_P(LayoutStorage, RoundTripOfElementsWithAndWithoutPictures) {
    const Picture logo = Quarters(90);
    struct Case {
        const char* name;
        std::int64_t links, oben, breite, hoehe;
        const Picture* bild;
        std::string text;
        bool bildErwartet;
    } cases[] = {
        {"Adresse", 10, 20, 300, 80, nullptr, "{\\rtf1 Hausverwaltung \\b M\\u252?ller\\b0}", false},
        {"Logo", 500, 15, 120, 90, &logo, "", true},
        // Text wins over a picture handed in with it.
        {"Fuss", 0, 1100, 863, 40, &logo, "Seite @Seite@", false},
        {"Leer", -5, 0, 0, 0, nullptr, "", false},
    };
    for (const auto& c : cases)
        Hilfsroutinen::LayoutElementSpeichern("Mahnung", c.name, c.links, c.oben, c.breite, c.hoehe, c.bild, c.text);
    EXPECT_FALSE(db().InTransaction()) << "the element save commits";
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(LayoutRows(), 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::int64_t l = 1, o = 1, b = 1, h = 1;
        std::optional<Picture> bild = Quarters(0);
        std::string text = "vorher";
        ASSERT_TRUE(Hilfsroutinen::LayoutElementLaden("Mahnung", c.name, l, o, b, h, bild, text));
        EXPECT_EQ(l, c.links);
        EXPECT_EQ(o, c.oben);
        EXPECT_EQ(b, c.breite);
        EXPECT_EQ(h, c.hoehe);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(Hilfsroutinen::LayoutElementLaden("Mahnung", c.name), c.text);
        EXPECT_TRUE(Hilfsroutinen::IsLayoutElement("Mahnung", c.name));
        if (c.bildErwartet) {
            ExpectSamePicture(bild, logo, Tolerance());
            ExpectStoredForm("Mahnung", c.name);
        } else {
            EXPECT_FALSE(bild);
            ExpectNoStoredPicture("Mahnung", c.name);
        }
    }
    EXPECT_EQ(LargeObjects(), IsPostgres() ? 2 : 0);
    // Reading leaves no transaction behind.
    EXPECT_FALSE(db().InTransaction());
}

TEST_P(LayoutStorage, SavingAgainUpdatesTheRowAndReplacesOrRemovesThePicture) {
    const Picture erstes = Quarters(10), zweites = Quarters(240);
    Hilfsroutinen::LayoutElementSpeichern("Brief", "Logo", 1, 2, 3, 4, &erstes, "");
    auto rs = Row("Brief", "Logo");
    ASSERT_TRUE(rs && !rs->AtEnd());
    const std::string id = rs->StringValue("ID");
    ASSERT_FALSE(id.empty());

    struct Step {
        const char* name;
        const Picture* bild;
        std::string text;
        const Picture* erwartet;
        std::int64_t objekte; // large objects left on PostgreSQL
    } steps[] = {
        {"another picture", &zweites, "", &zweites, 2},
        {"the same again", &zweites, "", &zweites, 2},
        {"text instead of the picture", &zweites, "Text", nullptr, 0},
        {"a picture again", &erstes, "", &erstes, 2},
        {"neither text nor picture", nullptr, "", nullptr, 0},
    };
    std::int64_t n = 10;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        ++n;
        Hilfsroutinen::LayoutElementSpeichern("Brief", "Logo", n, n + 1, n + 2, n + 3, s.bild, s.text);
        EXPECT_EQ(LayoutRows(), 1);
        rs = Row("Brief", "Logo");
        ASSERT_TRUE(rs && !rs->AtEnd());
        EXPECT_EQ(rs->StringValue("ID"), id);
        EXPECT_EQ(rs->Int64Value("Links"), n);
        EXPECT_EQ(rs->Int64Value("Hoehe"), n + 3);
        std::int64_t l = 0, o = 0, b = 0, h = 0;
        std::optional<Picture> bild;
        std::string text;
        ASSERT_TRUE(Hilfsroutinen::LayoutElementLaden("Brief", "Logo", l, o, b, h, bild, text));
        EXPECT_EQ(text, s.text);
        if (s.erwartet)
            ExpectSamePicture(bild, *s.erwartet, Tolerance());
        else
            EXPECT_FALSE(bild);
        // No large object is left behind that no row names.
        if (IsPostgres()) {
            EXPECT_EQ(LargeObjects(), s.objekte);
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_P(LayoutStorage, ElementsBelongToTheirClientAndOperatingSystem) {
    const Picture logo = Quarters(128);
    Hilfsroutinen::LayoutElementSpeichern("Abrechnung", "Inhalt", 10, 20, 100, 30, &logo, "");
    // The same element of another operating system, stored by another build.
    AddFor(kClientA, "Layout",
           {{"ID", "fremd"},
            {"Art", "Abrechnung"},
            {"Name", "Kopf"},
            {"Betriebssystem", 2},
            {"Links", 7},
            {"Oben", 7},
            {"Breite", 7},
            {"Hoehe", 7},
            {"Text", "alt"}});
    ASSERT_TRUE(db().Commit());

    UseClient(kClientB);
    EXPECT_FALSE(Hilfsroutinen::IsLayoutElement("Abrechnung", "Inhalt"));
    EXPECT_EQ(Hilfsroutinen::LayoutElementLaden("Abrechnung", "Inhalt"), "");
    Hilfsroutinen::LayoutElementSpeichern("Abrechnung", "Inhalt", 1, 1, 1, 1, nullptr, "B");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Layout WHERE Mandant = ?", {kClientB}), 1);

    UseClient(kClientA);
    EXPECT_FALSE(Hilfsroutinen::IsLayoutElement("Abrechnung", "Kopf"));
    Hilfsroutinen::LayoutElementSpeichern("Abrechnung", "Kopf", 5, 6, 7, 8, nullptr, "neu");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Layout WHERE Mandant = ? AND Name = 'Kopf'", {kClientA}), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Layout WHERE ID = 'fremd' AND Text = 'alt'"), 1);

    // The other client's save left this client's picture element alone.
    std::int64_t l = 0, o = 0, b = 0, h = 0;
    std::optional<Picture> bild;
    std::string text = "x";
    ASSERT_TRUE(Hilfsroutinen::LayoutElementLaden("Abrechnung", "Inhalt", l, o, b, h, bild, text));
    EXPECT_EQ(text, "");
    ExpectSamePicture(bild, logo, Tolerance());
}

TEST_P(LayoutStorage, MissingElementsLeaveTheOutValuesAlone) {
    std::int64_t l = 3, o = 4, b = 5, h = 6;
    std::optional<Picture> bild = Quarters(1);
    std::string text = "bleibt";
    EXPECT_FALSE(Hilfsroutinen::LayoutElementLaden("Brief", "Fehlt", l, o, b, h, bild, text));
    EXPECT_EQ((std::vector<std::int64_t>{l, o, b, h}), (std::vector<std::int64_t>{3, 4, 5, 6}));
    EXPECT_TRUE(bild);
    EXPECT_EQ(text, "bleibt");
    Hilfsroutinen::LayoutElementLaden("Brief", "Fehlt", l, o, b, h, text);
    EXPECT_EQ((std::vector<std::int64_t>{l, o, b, h}), (std::vector<std::int64_t>{3, 4, 5, 6}));
    EXPECT_EQ(text, "bleibt");
    EXPECT_EQ(Hilfsroutinen::LayoutElementLaden("Brief", "Fehlt"), "");
    EXPECT_FALSE(Hilfsroutinen::IsLayoutElement("Brief", "Fehlt"));
}

TEST_P(LayoutStorage, JoinedFrameOfTwoStackedElements) {
    Hilfsroutinen::LayoutElementSpeichern("Plan", "Inhalt", 10, 20, 100, 30, nullptr, "a");
    Hilfsroutinen::LayoutElementSpeichern("Plan", "Zusatz", 15, 60, 80, 40, nullptr, "b");
    Hilfsroutinen::LayoutElementSpeichern("Plan", "Breit", 5, 90, 120, 10, nullptr, "c");
    struct Case {
        const char *first, *second;
        std::int64_t links, oben, breite, hoehe;
    } cases[] = {
        {"Inhalt", "Zusatz", 10, 20, 100, 70},
        {"Zusatz", "Breit", 5, 60, 120, 50},
        {"Inhalt", "Fehlt", 0, 0, 100, 30},
        {"Fehlt", "Fehlt2", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "+" + c.second);
        std::int64_t l = -1, o = -1, b = -1, h = -1;
        Hilfsroutinen::LayoutElementLaden("Plan", c.first, c.second, l, o, b, h);
        EXPECT_EQ((std::vector<std::int64_t>{l, o, b, h}),
                  (std::vector<std::int64_t>{c.links, c.oben, c.breite, c.hoehe}));
    }
}

TEST_P(LayoutStorage, SecondPictureColumnIsReadWhenTheFirstHoldsNone) {
    const Picture logo = Quarters(60);
    platform::db::Value pict, jpeg;
    if (IsPostgres()) {
        const std::int64_t oid = db().LargeObjectCreate();
        ASSERT_GT(oid, 0);
        ASSERT_TRUE(
            db().LargeObjectWrite(oid, platform::PictureFile::Encode(logo, platform::PictureFile::Encoding::JPEG)));
        pict = platform::db::Value(0);
        jpeg = platform::db::Value(static_cast<long long>(oid));
    } else {
        jpeg = platform::db::Value(platform::PictureFile::Encode(logo, platform::PictureFile::Encoding::PNG));
    }
    AddFor(kClientA, "Layout",
           {{"ID", "1"},
            {"Art", "Brief"},
            {"Name", "Logo"},
            {"Betriebssystem", 6},
            {"Text", ""},
            {"BildPict", pict},
            {"BildJPEG", jpeg}});
    // A row whose first column names a large object that is gone, and one with garbage in both.
    if (IsPostgres())
        AddFor(kClientA, "Layout",
               {{"ID", "2"},
                {"Art", "Brief"},
                {"Name", "Weg"},
                {"Betriebssystem", 6},
                {"BildPict", 999999999},
                {"BildJPEG", jpeg}});
    else
        AddFor(kClientA, "Layout",
               {{"ID", "2"},
                {"Art", "Brief"},
                {"Name", "Weg"},
                {"Betriebssystem", 6},
                {"BildPict", Blob{1, 2, 3}},
                {"BildJPEG", jpeg}});
    AddFor(kClientA, "Layout",
           {{"ID", "3"},
            {"Art", "Brief"},
            {"Name", "Kaputt"},
            {"Betriebssystem", 6},
            {"BildPict", IsPostgres() ? platform::db::Value(0) : platform::db::Value(Blob{9, 9})}});
    ASSERT_TRUE(db().Commit());
    for (const char* name : {"Logo", "Weg"}) {
        SCOPED_TRACE(name);
        auto rs = Row("Brief", name);
        ASSERT_TRUE(rs && !rs->AtEnd());
        ExpectSamePicture(Hilfsroutinen::LayoutBildLaden(*rs), logo, Tolerance());
    }
    auto rs = Row("Brief", "Kaputt");
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_FALSE(Hilfsroutinen::LayoutBildLaden(*rs));
    EXPECT_FALSE(db().InTransaction());
}

// A stored picture whose header claims more than the picture limits (a damaged or foreign database) is
// no picture, read without allocating its pixels; the other column still serves.
TEST_P(LayoutStorage, PicturesBeyondTheLimitsAreNoPictures) {
    const Picture logo = Quarters(90);
    const auto stored = [&](const Blob& bytes) -> platform::db::Value {
        if (!IsPostgres())
            return platform::db::Value(bytes);
        const std::int64_t oid = db().LargeObjectCreate();
        EXPECT_GT(oid, 0);
        EXPECT_TRUE(db().LargeObjectWrite(oid, bytes));
        return platform::db::Value(static_cast<long long>(oid));
    };
    const Blob good = platform::PictureFile::Encode(logo, IsPostgres() ? platform::PictureFile::Encoding::JPEG
                                                                       : platform::PictureFile::Encoding::PNG);
    const std::int64_t before = testsupport::PeakMemoryMb();
    int id = 0;
    for (const auto& size : testsupport::SizesBeyondTheLimits()) {
        SCOPED_TRACE(size.why);
        const auto w = static_cast<std::uint32_t>(size.width), h = static_cast<std::uint32_t>(size.height);
        for (const Blob& claim :
             {testsupport::PngClaiming(w, h), testsupport::JpegClaiming(static_cast<int>(w), static_cast<int>(h))}) {
            const std::string alone = "Riesig" + std::to_string(++id), withGood = "Zweit" + std::to_string(id);
            AddFor(kClientA, "Layout",
                   {{"ID", std::to_string(2 * id)},
                    {"Art", "Brief"},
                    {"Name", alone},
                    {"Betriebssystem", 6},
                    {"BildPict", stored(claim)},
                    {"BildJPEG", stored(claim)}});
            AddFor(kClientA, "Layout",
                   {{"ID", std::to_string(2 * id + 1)},
                    {"Art", "Brief"},
                    {"Name", withGood},
                    {"Betriebssystem", 6},
                    {"BildPict", stored(claim)},
                    {"BildJPEG", stored(good)}});
            ASSERT_TRUE(db().Commit());
            auto rs = Row("Brief", alone);
            ASSERT_TRUE(rs && !rs->AtEnd());
            EXPECT_FALSE(Hilfsroutinen::LayoutBildLaden(*rs));
            rs = Row("Brief", withGood);
            ASSERT_TRUE(rs && !rs->AtEnd());
            ExpectSamePicture(Hilfsroutinen::LayoutBildLaden(*rs), logo, Tolerance());
        }
    }
    EXPECT_LT(testsupport::PeakMemoryMb() - before, 64);
    EXPECT_FALSE(db().InTransaction());
}

// The picture helpers work inside the caller's transaction: its rollback takes the picture away with
// its other writes, its commit keeps both.
TEST_P(LayoutStorage, PictureStoreJoinsTheCallersTransaction) {
    const Picture logo = Quarters(200);
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        const std::string id = commit ? "behalten" : "verworfen";
        ASSERT_TRUE(db().Execute("INSERT INTO Voreinstellung (Mandant, Feld, Nummer, Wert) VALUES (?, ?, 1, 'x')",
                                 {kClientA, id}));
        AddFor(kClientA, "Layout", {{"ID", id}, {"Art", "Kopie"}, {"Name", id}, {"Betriebssystem", 6}});
        auto rs = DBInterface::DBSelLayoutID(id);
        ASSERT_TRUE(rs && !rs->AtEnd());
        ASSERT_TRUE(Hilfsroutinen::LayoutBildSpeichern(*rs, &logo));
        ASSERT_TRUE(db().InTransaction()) << "the caller's transaction is still open";
        // Reading within the open transaction sees the picture and leaves the transaction open.
        rs = DBInterface::DBSelLayoutID(id);
        ASSERT_TRUE(rs && !rs->AtEnd());
        ExpectSamePicture(Hilfsroutinen::LayoutBildLaden(*rs), logo, Tolerance());
        ASSERT_TRUE(db().InTransaction());
        ASSERT_TRUE(commit ? db().Commit() : db().Rollback());

        auto other = tdb().OpenAnother();
        ASSERT_TRUE(other);
        auto seen = other->Select("SELECT COUNT(*) FROM Voreinstellung WHERE Feld = ?", {id});
        ASSERT_TRUE(seen && !seen->AtEnd());
        EXPECT_EQ(seen->Field(0).AsInt64(), commit ? 1 : 0);
        seen = other->Select("SELECT COUNT(*) FROM Layout WHERE ID = ?", {id});
        ASSERT_TRUE(seen && !seen->AtEnd());
        EXPECT_EQ(seen->Field(0).AsInt64(), commit ? 1 : 0);
        EXPECT_EQ(LargeObjects(), IsPostgres() && commit ? 2 : 0);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_P(LayoutStorage, StoringWithoutAPictureChangesNothing) {
    AddFor(kClientA, "Layout", {{"ID", "1"}, {"Art", "Brief"}, {"Name", "Logo"}, {"Betriebssystem", 6}});
    ASSERT_TRUE(db().Commit());
    auto rs = DBInterface::DBSelLayoutID("1");
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_TRUE(Hilfsroutinen::LayoutBildSpeichern(db(), GlobaleDaten::DatenbankTyp, *rs, nullptr));
    EXPECT_FALSE(db().InTransaction());
    ExpectNoStoredPicture("Brief", "Logo");
    EXPECT_EQ(LargeObjects(), 0);
}

INSTANTIATE_BACKENDS(LayoutStorage);

// On the server a row copied with the large-object identifiers of its source (as an older client copy
// did) shares them: saving one of the two must neither write over nor unlink the other's picture.
class LayoutStorageShared : public LayoutStorage {};

TEST_P(LayoutStorageShared, SharedLargeObjectsStayWithTheOtherRow) {
    const Picture alt = Quarters(30), neu = Quarters(230);
    Hilfsroutinen::LayoutElementSpeichern("Brief", "Logo", 1, 1, 1, 1, &alt, "");
    auto quelle = Row("Brief", "Logo");
    ASSERT_TRUE(quelle && !quelle->AtEnd());
    AddFor(kClientB, "Layout",
           {{"ID", "kopie"},
            {"Art", "Brief"},
            {"Name", "Logo"},
            {"Betriebssystem", 6},
            {"BildPict", quelle->Int64Value("BildPict")},
            {"BildJPEG", quelle->Int64Value("BildJPEG")}});
    ASSERT_TRUE(db().Commit());

    Hilfsroutinen::LayoutElementSpeichern("Brief", "Logo", 1, 1, 1, 1, &neu, "");
    EXPECT_EQ(LargeObjects(), 4);
    UseClient(kClientB);
    std::int64_t l = 0, o = 0, b = 0, h = 0;
    std::optional<Picture> bild;
    std::string text;
    ASSERT_TRUE(Hilfsroutinen::LayoutElementLaden("Brief", "Logo", l, o, b, h, bild, text));
    ExpectSamePicture(bild, alt, Tolerance());

    UseClient(kClientA);
    Hilfsroutinen::LayoutElementSpeichern("Brief", "Logo", 1, 1, 1, 1, nullptr, "Text");
    EXPECT_EQ(LargeObjects(), 2);
    UseClient(kClientB);
    ASSERT_TRUE(Hilfsroutinen::LayoutElementLaden("Brief", "Logo", l, o, b, h, bild, text));
    ExpectSamePicture(bild, alt, Tolerance());
}

// Large objects only exist on PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Server, LayoutStorageShared, ::testing::Values(testsupport::Backend::PostgreSQL),
                         testsupport::BackendNamer());

} // namespace
