// The six layouts on their canvases and in table Layout, on both backends: defaults for what is not
// stored, storing all 45 elements in one transaction, pictures, rows that are not the designer's,
// unreadable texts, setting and copying elements.

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/DBInterface.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/TransactionScope.h"
#include "print/DragCanvas.h"
#include "print/DruckLayoutTexte.h"
#include "print/LayoutModell.h"
#include "print/StyledRoutinen.h"
#include "support/DBFixture.h"

namespace {

using testsupport::kClientA;
using testsupport::kClientB;
using Value = platform::db::Value;

platform::Picture Kacheln(std::uint8_t blau) {
    platform::Picture p(32, 16);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            auto* px = p.Pixel(x, y);
            px[0] = x < 16 ? 220 : 20;
            px[1] = 120;
            px[2] = blau;
            px[3] = 255;
        }
    return p;
}

class LayoutModellTest : public testsupport::DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::DatenbankTyp = IsPostgres() ? 5 : 3;
        GlobaleDaten::LastUniqueID = 0;
        UseClient(kClientA);
        NeuLaden();
    }
    void TearDown() override {
        GlobaleDaten::DatenbankTyp = 0;
        GlobaleDaten::LastUniqueID = 0;
        DBFixture::TearDown();
    }

    // Six new canvases filled from storage, as the designer does when it opens.
    void NeuLaden() {
        for (int i = 0; i < LayoutModell::kAnzahl; ++i) {
            papier[i] = std::make_unique<DragCanvas>();
            LayoutModell::Fuellen(*papier[i], i);
        }
    }
    // OK: all six layouts in one scope.
    bool Speichern() {
        TransactionScope scope;
        for (int i = 0; i < LayoutModell::kAnzahl; ++i)
            if (!LayoutModell::Speichern(*papier[i], i))
                break;
        return scope.Commit();
    }
    DragPicPtr Element(int index, const std::string& name) {
        DragPicPtr e;
        papier[index]->GetObject(name, e);
        return e;
    }
    std::int64_t Count(const std::string& sql, const platform::db::Params& params = {}) {
        auto rs = db().Select(sql, params);
        return rs && !rs->AtEnd() ? rs->Field(0).AsInt64() : -1;
    }
    std::vector<std::string> Spalte(const std::string& sql, const platform::db::Params& params = {}) {
        auto rs = db().Select(sql, params);
        std::vector<std::string> werte;
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            werte.push_back(rs->Field(0).AsText());
        return werte;
    }
    void LayoutZeile(const std::string& client, const std::string& id, const std::string& art, const std::string& name,
                     std::int64_t bs, std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h,
                     const std::string& text) {
        AddFor(client, "Layout",
               {{"ID", Value(id)},
                {"Art", Value(art)},
                {"Name", Value(name)},
                {"Betriebssystem", Value(static_cast<long long>(bs))},
                {"Links", Value(static_cast<long long>(l))},
                {"Oben", Value(static_cast<long long>(t))},
                {"Breite", Value(static_cast<long long>(w))},
                {"Hoehe", Value(static_cast<long long>(h))},
                {"Text", Value(text)}});
    }

    std::unique_ptr<DragCanvas> papier[LayoutModell::kAnzahl];
};

TEST_P(LayoutModellTest, WithoutRowsTheDefaultsTileEachPage) {
    const std::vector<std::string> titel = {"Kopfzeile", "Logo",       "Seite",  "Absender", "Adresse",
                                            "Info",      "Titelzeile", "Inhalt", "Zusatz",   "Fusszeile"};
    const std::vector<std::string> folge = {"Kopfzeile", "Seite", "Inhalt", "Zusatz", "Fusszeile"};
    for (int i = 0; i < LayoutModell::kAnzahl; ++i) {
        SCOPED_TRACE(LayoutModell::Art(i));
        const auto& namen = i % 2 == 0 ? titel : folge;
        ASSERT_EQ(papier[i]->GetAnzahl() + 1, static_cast<std::int64_t>(namen.size()));
        std::int64_t flaeche = 0;
        for (std::size_t n = 0; n < namen.size(); ++n) {
            const DragPic& e = *papier[i]->mPics[n];
            const auto& v = LayoutModell::Elemente(i)[n];
            EXPECT_EQ(e.Name, namen[n]);
            EXPECT_EQ((std::array<std::int64_t, 4>{e.Left, e.Top, e.Width, e.Height}),
                      (std::array<std::int64_t, 4>{v.left, v.top, v.width, v.height}));
            EXPECT_EQ(e.Text, v.text());
            EXPECT_EQ(e.Editierbar, e.Name != "Adresse" && e.Name != "Info" && e.Name != "Inhalt") << e.Name;
            ASSERT_TRUE(e.Image) << e.Name;
            EXPECT_EQ(e.Image->width, e.Width);
            flaeche += e.Width * e.Height;
        }
        EXPECT_EQ(flaeche, 865 * 1229) << "no gaps and no overlaps";
        DragPicPtr inhalt = Element(i, "Inhalt"), zusatz = Element(i, "Zusatz"), fuss = Element(i, "Fusszeile");
        EXPECT_EQ(inhalt->Top + inhalt->Height, 1029);
        EXPECT_EQ(zusatz->Top, 1029);
        EXPECT_EQ(fuss->Top + fuss->Height, 1229);
    }
    // Each document kind its own texts.
    EXPECT_EQ(Element(0, "Zusatz")->Text, DruckLayoutTexte::DefaultZusatzAbrechnung());
    EXPECT_EQ(Element(3, "Zusatz")->Text, DruckLayoutTexte::DefaultZusatzWiPlan());
    EXPECT_NE(Element(0, "Absender")->Text.find("Musterstra\\u223 e"), std::string::npos);
}

TEST_P(LayoutModellTest, OkInsertsAllFortyFiveAndLaterUpdatesThem) {
    LayoutZeile(kClientB, "B1", "AbrechTitel", "Kopfzeile", 6, 1, 1, 1, 1, "{\\rtf1 B}");
    LayoutZeile(kClientA, "A5", "AbrechTitel", "Kopfzeile", 5, 2, 2, 2, 2, "{\\rtf1 anderes System}");
    ASSERT_TRUE(db().Commit());
    NeuLaden();
    EXPECT_EQ(Element(0, "Kopfzeile")->Left, 0) << "rows of other clients and codes are not the designer's";

    ASSERT_TRUE(Speichern());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Layout WHERE Mandant = ? AND Betriebssystem = 6", {Value(kClientA)}), 45);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Layout WHERE Mandant = ? AND (BildPict IS NOT NULL OR BildJPEG IS NOT NULL)",
                    {Value(kClientA)}),
              0)
        << "text and dynamic elements carry no picture";
    EXPECT_EQ(Spalte("SELECT Text FROM Layout WHERE Mandant = ? AND Art = 'WiPlanFolge' AND Name = 'Inhalt'",
                     {Value(kClientA)}),
              std::vector<std::string>{DruckLayoutTexte::DefaultDummy()});
    const auto ids =
        Spalte("SELECT ID FROM Layout WHERE Mandant = ? AND Betriebssystem = 6 ORDER BY ID", {Value(kClientA)});

    Element(2, "Seite")->Left = 600;
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(Spalte("SELECT ID FROM Layout WHERE Mandant = ? AND Betriebssystem = 6 ORDER BY ID", {Value(kClientA)}),
              ids)
        << "the same rows, updated";
    EXPECT_EQ(Spalte("SELECT Links FROM Layout WHERE Mandant = ? AND Art = 'WiPlanTitel' AND Name = 'Seite'",
                     {Value(kClientA)}),
              std::vector<std::string>{"600"});
    EXPECT_EQ(Spalte("SELECT Text FROM Layout WHERE ID = ? OR ID = ? ORDER BY ID", {Value("A5"), Value("B1")}),
              (std::vector<std::string>{"{\\rtf1 anderes System}", "{\\rtf1 B}"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Layout"), 47);
}

TEST_P(LayoutModellTest, PicturesAndBlankElementsComeBack) {
    const platform::Picture logo = Kacheln(200);
    papier[4]->mPics.back()->Klicked = false;
    DragPicPtr e = Element(4, "Logo");
    // As the Graphic button does: the element becomes the current one, then takes the picture.
    papier[4]->mPics.erase(std::find(papier[4]->mPics.begin(), papier[4]->mPics.end(), e));
    papier[4]->mPics.push_back(e);
    papier[4]->ChangePicture(logo);
    EXPECT_EQ(e->Width, 200);
    EXPECT_EQ(e->Height, 100);
    DragPicPtr adresse = Element(4, "Adresse");
    adresse->Text.clear();
    adresse->Image.reset();
    ASSERT_TRUE(Speichern());

    auto rs = DBInterface::DBSelLayoutArtBsName("MahnungTitel", "Logo", 6);
    ASSERT_TRUE(rs && !rs->AtEnd());
    if (IsPostgres()) {
        EXPECT_GT(rs->Int64Value("BildPict"), 0);
        EXPECT_GT(rs->Int64Value("BildJPEG"), 0);
    } else {
        const auto png = rs->BlobValue("BildPict");
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(png[1], 'P');
    }
    rs.reset();
    db().Rollback();

    NeuLaden();
    e = Element(4, "Logo");
    ASSERT_TRUE(e->Image);
    EXPECT_TRUE(e->Editierbar);
    EXPECT_TRUE(e->Text.empty());
    EXPECT_EQ(e->Image->width, 32);
    // PNG keeps the picture exactly; JPEG close to it.
    const int toleranz = IsPostgres() ? 24 : 0;
    EXPECT_LE(std::abs(e->Image->Pixel(4, 4)[0] - 220), toleranz);
    EXPECT_LE(std::abs(e->Image->Pixel(28, 12)[2] - 200), toleranz);
    adresse = Element(4, "Adresse");
    EXPECT_TRUE(adresse->Editierbar) << "an element stored without text is editable, also a dynamic one";
    EXPECT_FALSE(adresse->Image);
}

TEST_P(LayoutModellTest, UnreadableAndUnrenderableStoredElements) {
    LayoutZeile(kClientA, "9000000001", "AbrechTitel", "Adresse", 6, 10, 20, 300, 100, "kein RTF");
    LayoutZeile(kClientA, "9000000002", "AbrechTitel", "Logo", 6, 665, 0, 0, 120, "{\\rtf1 Logo}");
    LayoutZeile(kClientA, "9000000003", "AbrechTitel", "Seite", 6, 665, 120, 30000, 50, "{\\rtf1 Seite}");
    // Two rows for one element: the first one returned counts and alone is updated.
    LayoutZeile(kClientA, "9000000004", "AbrechFolge", "Seite", 6, 1, 1, 100, 100, "{\\rtf1 erste}");
    LayoutZeile(kClientA, "9000000005", "AbrechFolge", "Seite", 6, 2, 2, 100, 100, "{\\rtf1 zweite}");
    ASSERT_TRUE(db().Commit());
    NeuLaden();

    DragPicPtr adresse = Element(0, "Adresse");
    EXPECT_EQ(adresse->Text, DruckLayoutTexte::DefaultFehler());
    EXPECT_FALSE(adresse->Editierbar) << "the editability of its default";
    EXPECT_EQ((std::array<std::int64_t, 4>{adresse->Left, adresse->Top, adresse->Width, adresse->Height}),
              (std::array<std::int64_t, 4>{10, 20, 300, 100}));
    // Texts that no picture can be made of at their size stay on the page as stored.
    EXPECT_EQ(Element(0, "Logo")->Text, "{\\rtf1 Logo}");
    EXPECT_FALSE(Element(0, "Logo")->Image);
    EXPECT_EQ(Element(0, "Seite")->Width, 30000);
    EXPECT_EQ(Element(1, "Seite")->Text, "{\\rtf1 erste}");

    ASSERT_TRUE(Speichern());
    EXPECT_EQ(Spalte("SELECT Text FROM Layout WHERE ID = ?", {Value("9000000001")}),
              std::vector<std::string>{DruckLayoutTexte::DefaultFehler()});
    EXPECT_EQ(Spalte("SELECT Breite FROM Layout WHERE ID = ?", {Value("9000000002")}), std::vector<std::string>{"0"});
    EXPECT_EQ(Spalte("SELECT Text FROM Layout WHERE ID = ?", {Value("9000000002")}),
              std::vector<std::string>{"{\\rtf1 Logo}"});
    EXPECT_EQ(Spalte("SELECT Breite FROM Layout WHERE ID = ?", {Value("9000000003")}),
              std::vector<std::string>{"30000"});
    EXPECT_EQ(Spalte("SELECT Links FROM Layout WHERE ID = ? OR ID = ? ORDER BY ID",
                     {Value("9000000004"), Value("9000000005")}),
              (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Layout WHERE Mandant = ?", {Value(kClientA)}), 46);
}

TEST_P(LayoutModellTest, AFailedWriteStoresNothing) {
    if (IsPostgres()) {
        ASSERT_TRUE(db().Execute("CREATE FUNCTION nein() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                 "'gesperrt'; END $$ LANGUAGE plpgsql"));
        ASSERT_TRUE(db().Execute("CREATE TRIGGER nein BEFORE INSERT ON Layout FOR EACH ROW WHEN "
                                 "(NEW.Art = 'MahnungFolge' AND NEW.Name = 'Fusszeile') EXECUTE FUNCTION nein()"));
    } else {
        ASSERT_TRUE(db().Execute("CREATE TRIGGER nein BEFORE INSERT ON Layout WHEN NEW.Art = 'MahnungFolge' AND "
                                 "NEW.Name = 'Fusszeile' BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    }
    ASSERT_TRUE(db().Commit());
    EXPECT_FALSE(Speichern());
    EXPECT_NE(db().ErrorMessage().find("gesperrt"), std::string::npos) << db().ErrorMessage();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Layout"), 0) << "the 44 elements before it are rolled back";
}

TEST_P(LayoutModellTest, SettingAnElementFromOutside) {
    const std::string rtf = DruckLayoutTexte::DefaultLogo();
    const platform::Picture bild = Kacheln(9);
    struct Fall {
        const char* name;
        std::string text;
        std::optional<platform::Picture> bild;
        bool lesbar;
        bool textErwartet;
        bool bildBreiteGleich; // the picture is the rendering at the new size
    } faelle[] = {
        {"Kopfzeile", rtf, bild, true, true, true},
        {"Seite", "", bild, true, false, false},
        {"Zusatz", "", std::nullopt, true, false, false},
        {"Fusszeile", "kaputt", std::nullopt, false, true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        DragPicPtr e = Element(1, f.name);
        const bool editierbar = e->Editierbar;
        const auto altesBild = e->Image;
        EXPECT_EQ(LayoutModell::SetzeElement(*papier[1], f.name, 5, 6, 300, 80, f.text, f.bild), f.lesbar);
        EXPECT_EQ((std::array<std::int64_t, 4>{e->Left, e->Top, e->Width, e->Height}),
                  (std::array<std::int64_t, 4>{5, 6, 300, 80}));
        EXPECT_EQ(e->Text, f.text);
        EXPECT_EQ(e->Editierbar, editierbar);
        if (!f.lesbar) {
            ASSERT_TRUE(e->Image);
            EXPECT_EQ(e->Image->width, altesBild->width) << "the former picture stays";
        } else if (f.textErwartet) {
            ASSERT_TRUE(e->Image);
            EXPECT_EQ(e->Image->width, 300);
        } else {
            EXPECT_EQ(e->Image.has_value(), f.bild.has_value());
        }
    }
    // A name the layout does not hold changes nothing.
    const auto vorher = papier[1]->GetAnzahl();
    EXPECT_TRUE(LayoutModell::SetzeElement(*papier[1], "Logo", 1, 1, 10, 10, rtf, std::nullopt));
    EXPECT_EQ(papier[1]->GetAnzahl(), vorher);
}

TEST_P(LayoutModellTest, CopyingAnElementToChosenLayouts) {
    std::array<DragCanvas*, LayoutModell::kAnzahl> papiere{};
    for (int i = 0; i < LayoutModell::kAnzahl; ++i)
        papiere[i] = papier[i].get();
    DragPic kopie;
    kopie.Name = "Logo";
    kopie.Left = 1, kopie.Top = 2, kopie.Width = 3, kopie.Height = 4;
    kopie.Text = "{\\rtf1 neu}";
    LayoutModell::Kopieren(papiere, kopie, {false, true, true, false, true, false});
    EXPECT_EQ(Element(2, "Logo")->Left, 1);
    EXPECT_EQ(Element(4, "Logo")->Text, "{\\rtf1 neu}");
    EXPECT_EQ(Element(0, "Logo")->Left, 665) << "not chosen";
    EXPECT_EQ(papier[1]->GetAnzahl(), 4) << "a following page holds no logo and gets none";

    // "Inhalt" copied stays a dynamic element.
    kopie.Name = "Inhalt";
    LayoutModell::Kopieren(papiere, kopie, {false, false, false, true, false, false});
    EXPECT_EQ(Element(3, "Inhalt")->Width, 3);
    EXPECT_FALSE(Element(3, "Inhalt")->Editierbar);
}

INSTANTIATE_BACKENDS(LayoutModellTest);

} // namespace
