// The designer's page canvas without a display: hits, moving and resizing, Shift, snapping, what a
// release does, the arrow keys, the element operations, the buttons, the coordinates and the painting.

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "platform/RecordingGraphics.h"
#include "print/DragCanvas.h"
#include "print/DruckLayoutTexte.h"
#include "print/StyledRoutinen.h"
#include "print/TextStylePalette.h"

namespace {

using platform::gui::KeyEvent;

struct Knopf : DragCanvas::Schalter {
    bool an = true;
    void SetEnabled(bool enabled) override { an = enabled; }
    bool Enabled() const override { return an; }
};

struct Beschriftung : DragCanvas::Anzeige {
    std::string text = "?";
    void SetText(const std::string& t) override { text = t; }
    std::string Text() const override { return text; }
};

KeyEvent Taste(char code, bool alt = false) {
    KeyEvent k;
    k.key = std::string(1, code);
    k.alt = alt;
    return k;
}

platform::Picture Bild(int w, int h) {
    return platform::Picture(w, h);
}

// Without a display the canvas gets a palette that only counts; the tests of the palette install their own.
struct StillePalette : TextStylePalette {
    bool offen = false;
    bool IstOffen() const override { return offen; }
    void Show() override { offen = true; }
    void Close() override { offen = false; }
    void SetzeText(const DragPicPtr&) override {}
};

class Leinwand : public ::testing::Test {
protected:
    void SetUp() override {
        TextStylePalette::SetzeZugriff([this] { return &stille_; });
        GlobaleDaten::SetzeFarben();
        c.ShiftGedrueckt = [this] { return shift; };
        c.FreiGedrueckt = [this] { return frei; };
        c.Neuzeichnen = [this] { ++neuGezeichnet; };
        c.AddButtons(&text, &grafik, &loesch, &kopier, &koordinaten);
        c.SetSize(865, 340);
    }
    void TearDown() override {
        GlobaleDaten::SetzeFarben();
        TextStylePalette::SetzeZugriff(nullptr);
    }

    DragPicPtr Element(const std::string& name, std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h,
                       bool editierbar = true, const std::string& rtf = "") {
        auto e = std::make_shared<DragPic>();
        e->Name = name;
        e->Left = l;
        e->Top = t;
        e->Width = w;
        e->Height = h;
        e->Editierbar = editierbar;
        e->Text = rtf;
        c.AddPic(e);
        return e;
    }
    // A press, drag steps and the release, as the control delivers them.
    void Ziehe(std::pair<int, int> von, std::initializer_list<std::pair<int, int>> schritte, bool loslassen = true) {
        if (!c.Event_MouseDown(von.first, von.second))
            return;
        for (auto [x, y] : schritte)
            c.Event_MouseDrag(x, y);
        if (loslassen)
            c.Event_MouseUp(0, 0);
    }
    std::array<bool, 4> Knoepfe() const { return {text.an, grafik.an, loesch.an, kopier.an}; }

    DragCanvas c;
    Knopf text, grafik, loesch, kopier;
    Beschriftung koordinaten;
    bool shift = false, frei = false;
    int neuGezeichnet = 0;
    StillePalette stille_;
};

TEST_F(Leinwand, PressesHitInsideTheBorderLinesOnly) {
    Element("A", 100, 100, 300, 200);
    const struct {
        int x, y;
        bool trifft;
    } faelle[] = {{100, 150, false}, {150, 100, false}, {101, 101, true}, {399, 299, true},
                  {400, 150, false}, {150, 300, false}, {50, 50, false}};
    for (const auto& f : faelle)
        EXPECT_EQ(c.PicHit(f.x, f.y) != nullptr, f.trifft) << f.x << "," << f.y;
    c.SetOffsetY(300);
    EXPECT_EQ(c.PicHit(150, 150), nullptr) << "the page is shown 300 higher";
    c.SetOffsetY(0);

    // Overlapping elements: the later one is hit, brought to the front and selected.
    auto b = Element("B", 150, 150, 50, 50);
    auto a = c.mPics.front();
    std::swap(c.mPics[0], c.mPics[1]);
    ASSERT_EQ(c.mPics.back(), a);
    EXPECT_TRUE(c.Event_MouseDown(160, 160));
    EXPECT_EQ(c.mPics.back(), a) << "A lies on top of B now";
    EXPECT_TRUE(a->Klicked);
    EXPECT_FALSE(b->Klicked);
    EXPECT_TRUE(c.Event_MouseDown(120, 120));
    EXPECT_EQ(c.mDragging, a);
    // Beside every element: declined, selection gone, buttons off, label empty.
    EXPECT_FALSE(c.Event_MouseDown(600, 30));
    EXPECT_FALSE(a->Klicked);
    EXPECT_EQ(Knoepfe(), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(koordinaten.text, "");
}

TEST_F(Leinwand, TheFirstDragStepChoosesMovingOrResizing) {
    const struct {
        int x, y;
        bool bewegt;
    } faelle[] = {{389, 289, true}, {395, 150, false}, {389, 290, false}, {150, 150, true}, {500, 500, false}};
    for (const auto& f : faelle) {
        DragCanvas frisch;
        frisch.FreiGedrueckt = [] { return true; };
        frisch.ShiftGedrueckt = [] { return false; };
        auto e = std::make_shared<DragPic>();
        e->Left = 100, e->Top = 100, e->Width = 300, e->Height = 200, e->Editierbar = true;
        frisch.AddPic(e);
        ASSERT_TRUE(frisch.Event_MouseDown(150, 150));
        frisch.Event_MouseDrag(f.x, f.y);
        EXPECT_EQ(frisch.DragAktion, f.bewegt) << f.x << "," << f.y;
        EXPECT_EQ(frisch.SizeAktion, !f.bewegt) << f.x << "," << f.y;
        frisch.Event_MouseUp(0, 0);
        EXPECT_FALSE(frisch.DragAktion || frisch.SizeAktion);
    }
}

TEST_F(Leinwand, MovingAndResizingFollowThePointer) {
    frei = true; // no snapping here
    const struct {
        const char* name;
        std::int64_t offsetY;
        std::pair<int, int> druck;
        std::vector<std::pair<int, int>> schritte;
        std::int64_t l, t, w, h;
    } faelle[] = {
        {"moved by the pointer's travel", 0, {150, 150}, {{160, 155}, {200, 170}}, 150, 120, 300, 200},
        {"resized from the band", 0, {395, 150}, {{395, 150}, {450, 350}}, 100, 100, 350, 250},
        {"never below 20 by 20", 0, {395, 150}, {{395, 151}, {110, 110}}, 100, 100, 20, 20},
        {"resized on a scrolled page: pointer (250, 250) is page (250, 550)",
         300,
         {395, 150},
         {{395, 151}, {250, 250}},
         100,
         400,
         150,
         150},
    };
    for (const auto& f : faelle) {
        c.mPics.clear();
        c.SetOffsetY(f.offsetY);
        auto e = Element("A", 100, 100 + f.offsetY, 300, 200);
        c.Event_MouseDown(f.druck.first, f.druck.second);
        for (auto [x, y] : f.schritte)
            c.Event_MouseDrag(x, y);
        c.Event_MouseUp(0, 0);
        EXPECT_EQ((std::array<std::int64_t, 4>{e->Left, e->Top, e->Width, e->Height}),
                  (std::array<std::int64_t, 4>{f.l, f.t, f.w, f.h}))
            << f.name;
    }
}

TEST_F(Leinwand, ShiftLocksAMoveAndKeepsTheProportionsOfAResize) {
    frei = true;
    shift = true;
    const struct {
        std::pair<int, int> erster, zweiter;
        bool horizontal;
        std::int64_t l, t;
    } faelle[] = {
        {{153, 151}, {170, 190}, true, 117, 100},  // 3 right, 1 down: horizontal
        {{152, 152}, {170, 190}, false, 100, 138}, // equal travel: vertical
    };
    for (const auto& f : faelle) {
        c.mPics.clear();
        auto e = Element("A", 100, 100, 300, 200);
        c.Event_MouseDown(150, 150);
        c.Event_MouseDrag(f.erster.first, f.erster.second);
        EXPECT_EQ(e->Left, 100) << "the first step only chooses";
        EXPECT_EQ(e->Top, 100);
        EXPECT_EQ(c.DragHorizontal, f.horizontal);
        EXPECT_EQ(c.DragVertikal, !f.horizontal);
        c.Event_MouseDrag(f.zweiter.first, f.zweiter.second);
        c.Event_MouseUp(0, 0);
        EXPECT_EQ(e->Left, f.l);
        EXPECT_EQ(e->Top, f.t);
        EXPECT_FALSE(c.DragHorizontal || c.DragVertikal);
    }
    // Resize with Shift: the height grows by half the horizontal travel of a 200 by 100 element.
    c.mPics.clear();
    auto e = Element("A", 100, 100, 200, 100);
    Ziehe({299, 150}, {{309, 150}});
    EXPECT_EQ(e->Width, 209);
    EXPECT_EQ(e->Height, 105);
}

TEST_F(Leinwand, SnappingToTheEdgesOfTheOthers) {
    const struct {
        const char* name;
        std::vector<std::int64_t> linke; // left edges of the elements before the moved one
        bool frei;
        std::int64_t x, erwartet;
    } faelle[] = {
        {"3 away snaps", {103}, false, 100, 103},
        {"4 away does not", {104}, false, 100, 100},
        {"3 to the left snaps", {97}, false, 100, 97},
        {"Control, Command or Alt move freely", {101}, true, 100, 100},
        {"a later edge in reach of the changed value wins", {101, 104}, false, 100, 104},
        {"no other element", {}, false, 100, 100},
    };
    for (const auto& f : faelle) {
        c.mPics.clear();
        for (auto l : f.linke)
            Element("E", l, 500, 50, 50);
        Element("bewegt", 0, 0, 10, 10);
        frei = f.frei;
        std::int64_t x = f.x, y = 0;
        c.SnapToDrag(x, y);
        EXPECT_EQ(x, f.erwartet) << f.name;
        EXPECT_EQ(y, 0) << f.name;
    }
    frei = false;
    // Resizing snaps right and bottom edges, never left ones, in canvas points on a scrolled page.
    c.mPics.clear();
    Element("E", 100, 300, 200, 200); // right edge 300, bottom edge page 500
    Element("bewegt", 0, 0, 10, 10);
    c.SetOffsetY(300);
    std::int64_t x = 298, y = 198;
    c.SnapToSize(x, y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 200) << "canvas 200 is page 500";
    x = 102;
    y = 0;
    c.SnapToSize(x, y);
    EXPECT_EQ(x, 102) << "a left edge does not attract";
    c.SetOffsetY(0);

    // Moved slowly past another element's left edge it stays on it while each step is less than 4.
    c.mPics.clear();
    Element("E", 200, 500, 50, 50);
    auto e = Element("bewegt", 190, 100, 50, 50);
    ASSERT_TRUE(c.Event_MouseDown(195, 110));
    c.Event_MouseDrag(203, 110); // proposed 198: snapped to 200
    EXPECT_EQ(e->Left, 200);
    c.Event_MouseDrag(206, 110); // proposed 203: back to 200
    EXPECT_EQ(e->Left, 200);
    c.Event_MouseDrag(210, 110); // proposed 204: free
    EXPECT_EQ(e->Left, 204);
    c.Event_MouseUp(0, 0);
}

TEST_F(Leinwand, TheReleaseKeepsZusatzUnderInhaltAndRendersResizedTexts) {
    frei = true;
    const std::string rtf = DruckLayoutTexte::DefaultKopf();
    auto inhalt = Element("Inhalt", 0, 430, 865, 599, false, DruckLayoutTexte::DefaultDummy());
    auto zusatz = Element("Zusatz", 0, 1029, 865, 100);
    auto kopf = Element("Kopfzeile", 10, 10, 300, 100, true, rtf);
    kopf->Image = StyledRoutinen::StyledText2Picture(rtf, 1.0, 300, 100);

    // "Inhalt" moved 50 down and narrowed: "Zusatz" follows, keeping its height.
    c.SetOffsetY(400);
    Ziehe({100, 100}, {{100, 120}, {100, 150}});
    EXPECT_EQ(inhalt->Top, 480);
    c.SetOffsetY(0);
    EXPECT_EQ((std::array<std::int64_t, 4>{zusatz->Left, zusatz->Top, zusatz->Width, zusatz->Height}),
              (std::array<std::int64_t, 4>{0, 1079, 865, 100}));
    // "Zusatz" dragged away jumps back.
    c.SetOffsetY(1000);
    Ziehe({100, 100}, {{200, 110}});
    EXPECT_EQ(zusatz->Left, 0);
    EXPECT_EQ(zusatz->Top, 1079);
    c.SetOffsetY(0);

    // A text squeezed during the drag is rendered anew at its new size once released.
    ASSERT_TRUE(c.Event_MouseDown(305, 50));
    c.Event_MouseDrag(305, 51);
    c.Event_MouseDrag(210, 110);
    EXPECT_EQ(kopf->Width, 200);
    EXPECT_EQ(kopf->Image->width, 300) << "only scaled while dragging";
    c.Event_MouseUp(0, 0);
    ASSERT_TRUE(kopf->Image);
    EXPECT_EQ(kopf->Image->width, 200);
    EXPECT_EQ(kopf->Image->height, 100);

    // A text that had no picture gets one at the release.
    kopf->Image.reset();
    c.Event_MouseDown(50, 50);
    c.Event_MouseUp(0, 0);
    EXPECT_TRUE(kopf->Image);

    // Without "Inhalt", "Zusatz" stays where it is put.
    c.mPics.clear();
    auto allein = Element("Zusatz", 5, 5, 100, 100);
    Ziehe({50, 50}, {{60, 70}});
    EXPECT_EQ(allein->Left, 15);
    EXPECT_EQ(allein->Top, 25);
}

TEST_F(Leinwand, ArrowKeysMoveTheCurrentElement) {
    const struct {
        KeyEvent taste;
        std::int64_t l, t;
    } faelle[] = {
        {Taste(platform::gui::Keys::Right), 11, 20},
        {Taste(platform::gui::Keys::Left), 9, 20},
        {Taste(platform::gui::Keys::Down), 10, 21},
        {Taste(platform::gui::Keys::Up, true), 10, 10},
        {Taste('a'), 10, 20},
    };
    for (const auto& f : faelle) {
        c.mPics.clear();
        auto e = Element("A", 10, 20, 30, 40);
        kopier.an = true;
        c.TastenSchiebe(f.taste);
        EXPECT_EQ(e->Left, f.l) << f.taste.key;
        EXPECT_EQ(e->Top, f.t) << f.taste.key;
        EXPECT_TRUE(e->Klicked) << "every key selects the current element";
        EXPECT_EQ(koordinaten.text, DragCanvas::KoordinatenTextVon(*e));
        EXPECT_EQ(Knoepfe(), (std::array<bool, 4>{false, false, false, false})) << "as after every selection by code";
    }
    c.mPics.clear();
    auto e = Element("A", 5, 5, 30, 40);
    c.TastenSchiebe(Taste(platform::gui::Keys::Left, true));
    EXPECT_EQ(e->Left, -5) << "the page's edge does not hold it";
    EXPECT_EQ(koordinaten.text, "-0005,0005 / 0030,0040");
    c.mPics.clear();
    c.TastenSchiebe(Taste(platform::gui::Keys::Left));
    EXPECT_TRUE(c.mPics.empty());
}

TEST_F(Leinwand, ChangePictureFitsThePictureIntoTheBox) {
    const struct {
        const char* name;
        int bw, bh;
        std::int64_t w, h, ew, eh;
        bool geaendert;
    } faelle[] = {
        {"wide picture in a square", 100, 50, 300, 300, 300, 150, true},
        {"larger picture, the same shape", 600, 300, 300, 300, 300, 150, true},
        {"tall picture", 50, 200, 300, 300, 75, 300, true},
        {"picture without width", 0, 50, 300, 300, 300, 300, false},
        {"element without height", 100, 50, 300, 0, 300, 0, false},
    };
    for (const auto& f : faelle) {
        c.mPics.clear();
        auto e = Element("Logo", 7, 9, f.w, f.h, true, "{\\rtf1 x}");
        c.ChangePicture(Bild(f.bw, f.bh));
        EXPECT_EQ(e->Width, f.ew) << f.name;
        EXPECT_EQ(e->Height, f.eh) << f.name;
        EXPECT_EQ(e->Left, 7);
        EXPECT_EQ(e->Top, 9);
        EXPECT_EQ(e->Text.empty(), f.geaendert) << f.name;
        EXPECT_EQ(e->Image.has_value(), f.geaendert) << f.name;
        EXPECT_EQ(e->Klicked, f.geaendert) << f.name;
    }
}

TEST_F(Leinwand, ChangingTextAndBlankingKeepPlaceAndName) {
    auto e = Element("Logo", 7, 9, 300, 300);
    c.ChangeText(Bild(120, 80), "{\\rtf1 neu}");
    EXPECT_EQ((std::array<std::int64_t, 2>{e->Width, e->Height}), (std::array<std::int64_t, 2>{120, 80}))
        << "the size of the given picture";
    EXPECT_EQ(e->Text, "{\\rtf1 neu}");
    EXPECT_TRUE(e->Klicked);
    c.ChangeBlank();
    EXPECT_FALSE(e->Image);
    EXPECT_TRUE(e->Text.empty());
    EXPECT_EQ(e->Name, "Logo");
    EXPECT_EQ(e->Left, 7);
    EXPECT_EQ(c.GetAnzahl(), 0) << "emptied, not removed";
    std::int64_t w = -1, h = -1;
    c.GetSize(w, h);
    EXPECT_EQ(w, 120);
    std::string t = "x";
    c.GetText(t);
    EXPECT_EQ(t, "");
}

TEST_F(Leinwand, ButtonsFollowTheSelection) {
    auto text_ = Element("Kopfzeile", 0, 0, 100, 50, true, DruckLayoutTexte::DefaultKopf());
    auto dyn = Element("Adresse", 0, 100, 100, 50, false, DruckLayoutTexte::DefaultDummy());
    auto leer = Element("Logo", 0, 200, 100, 50);
    c.DimButtons();
    EXPECT_EQ(Knoepfe(), (std::array<bool, 4>{false, false, false, false})) << "nothing selected";
    const struct {
        int y;
        std::array<bool, 4> an;
    } faelle[] = {{120, {false, false, false, true}}, {20, {true, true, true, true}}, {220, {true, true, true, true}}};
    for (const auto& f : faelle) {
        ASSERT_TRUE(c.Event_MouseDown(50, f.y));
        EXPECT_EQ(Knoepfe(), f.an) << f.y;
    }
    c.ChangeBlank();
    EXPECT_EQ(Knoepfe(), (std::array<bool, 4>{false, false, false, false})) << "selected by code, buttons off";
    EXPECT_TRUE(leer->Klicked);
}

TEST_F(Leinwand, ElementsByIndexByNameAndByCopy) {
    EXPECT_EQ(c.GetAnzahl(), -1);
    auto a = Element("Seite", 1, 2, 3, 4);
    auto b = Element("Inhalt", 5, 6, 7, 8, false, "{\\rtf1 DUMMY}");
    auto b2 = Element("inhalt", 50, 60, 70, 80);
    EXPECT_EQ(c.GetAnzahl(), 2);
    c.AddPic(a);
    EXPECT_EQ(c.GetAnzahl(), 2) << "an element is in the list once";

    DragPicPtr gefunden;
    c.GetObject("INHALT", gefunden);
    EXPECT_EQ(gefunden, b) << "letter case ignored, the first of the name";
    DragPicPtr bleibt = a;
    c.GetObject("Fehlt", bleibt);
    EXPECT_EQ(bleibt, a);
    std::int64_t l = -9, t = -9, w = -9, h = -9;
    std::optional<platform::Picture> bild;
    std::string text = "vorher";
    c.GetObject("Fehlt", l, t, w, h, bild, text);
    EXPECT_EQ((std::array<std::int64_t, 4>{l, t, w, h}), (std::array<std::int64_t, 4>{-9, -9, -9, -9}));
    EXPECT_EQ(text, "vorher");
    c.GetObject("inhalt", l, t, w, h, bild, text);
    EXPECT_EQ((std::array<std::int64_t, 4>{l, t, w, h}), (std::array<std::int64_t, 4>{5, 6, 7, 8}));
    EXPECT_EQ(text, "{\\rtf1 DUMMY}");

    // SetObject changes the first of the name only, and neither its editability nor its selection.
    b->Klicked = true;
    DragPic neu;
    neu.Name = "Inhalt";
    neu.Left = 11, neu.Top = 12, neu.Width = 13, neu.Height = 14;
    neu.Editierbar = true;
    neu.Text = "{\\rtf1 X}";
    c.SetObject(neu);
    EXPECT_EQ(b->Left, 11);
    EXPECT_EQ(b->Text, "{\\rtf1 X}");
    EXPECT_FALSE(b->Editierbar);
    EXPECT_TRUE(b->Klicked);
    EXPECT_EQ(b2->Left, 50);

    // The copy of the current element fills the given one and leaves its own flags.
    DragPic kopie;
    kopie.Editierbar = true;
    kopie.Klicked = true;
    c.GetObject(kopie);
    EXPECT_EQ(kopie.Name, "inhalt");
    EXPECT_EQ(kopie.Left, 50);
    EXPECT_TRUE(kopie.Editierbar && kopie.Klicked);

    bool editierbar = true;
    c.GetObject(1, l, t, w, h, bild, text, editierbar);
    EXPECT_FALSE(editierbar);
    EXPECT_EQ(l, 11);
}

TEST_F(Leinwand, CoordinatesText) {
    DragPic e;
    e.Left = 0, e.Top = 100, e.Width = 865, e.Height = 929;
    EXPECT_EQ(DragCanvas::KoordinatenTextVon(e), "0000,0100 / 0865,0929");
    e.Left = 12345, e.Top = -3;
    EXPECT_EQ(DragCanvas::KoordinatenTextVon(e), "12345,-0003 / 0865,0929");
}

// --- Painting -------------------------------------------------------------------------------------------

platform::RgbColour Pixel(DragCanvas& c, int x, int y) {
    return c.mBuffer->PixelAt(x, y);
}

TEST_F(Leinwand, PaintingShowsTheElementsAndTheSelection) {
    const platform::RgbColour grau{200, 200, 200}, weiss{255, 255, 255}, schwarz{0, 0, 0}, gelb{255, 246, 162},
        blau{0, 0, 255}, dunkel{100, 100, 100};
    c.Event_Paint();
    ASSERT_TRUE(c.mBuffer);
    EXPECT_EQ(c.mBuffer->Width(), 865);
    EXPECT_EQ(c.mBuffer->Height(), 340);
    EXPECT_EQ(Pixel(c, 5, 5), grau);
    EXPECT_EQ(koordinaten.text, " ") << "no selection: one blank after painting";

    auto leer = Element("Logo", 10, 20, 200, 100);
    auto dyn = Element("Adresse", 300, 20, 200, 100, false, DruckLayoutTexte::DefaultDummy());
    auto unten = Element("Fuss", 600, 500, 100, 30);
    c.SetOffsetY(300);
    c.SetOffsetY(0);
    c.Event_Paint();
    EXPECT_EQ(Pixel(c, 10, 20), schwarz) << "the blank element's frame";
    EXPECT_EQ(Pixel(c, 15, 25), weiss);
    EXPECT_EQ(Pixel(c, 300, 20), schwarz) << "the dynamic element's frame in its style's colour";
    EXPECT_EQ(Pixel(c, 305, 25), gelb);

    // Scrolled by 300, the element at page y 500 shows at canvas y 200.
    c.SetOffsetY(300);
    c.Event_Paint();
    EXPECT_EQ(Pixel(c, 605, 205), weiss);
    EXPECT_EQ(Pixel(c, 600, 200), schwarz);
    c.SetOffsetY(0);

    // The selected element in a blue frame with a 5 by 5 mark inside its corner, its place in the label.
    ASSERT_TRUE(c.Event_MouseDown(50, 50));
    c.Event_Paint();
    EXPECT_EQ(Pixel(c, 10, 20), blau);
    EXPECT_EQ(Pixel(c, 209, 119), blau);
    EXPECT_EQ(Pixel(c, 205, 115), blau);
    EXPECT_EQ(Pixel(c, 204, 114), weiss);
    EXPECT_EQ(koordinaten.text, "0010,0020 / 0200,0100");

    // Guides where the selected element shares an edge with another: the top of "Logo" with "Adresse".
    EXPECT_EQ(Pixel(c, 250, 20), dunkel) << "a horizontal guide in the gap between them";
    EXPECT_EQ(Pixel(c, 250, 30), grau);
    EXPECT_EQ(Pixel(c, 10, 300), grau) << "no element shares the left edge";

    // The buffer is made anew only when the canvas changes size.
    const auto* vorher = c.mBuffer.get();
    c.Event_Paint();
    EXPECT_EQ(c.mBuffer.get(), vorher);
    c.SetSize(865, 200);
    c.Event_Paint();
    EXPECT_EQ(c.mLastHeight, 200);
}

TEST_F(Leinwand, BlankAndDynamicElementsCentreTheirNames) {
    platform::RecordingGraphics g(865, 340);
    c.SchreibeLeer(g, "Logo", 10, 20, 200, 100);
    ASSERT_EQ(g.AllDrawn().size(), 1u);
    // "Logo" at 12 points is 4 x 6 = 24 wide in the recording's metrics.
    EXPECT_EQ(g.AllDrawn()[0].x, 98);
    EXPECT_EQ(g.AllDrawn()[0].y, 76);
    EXPECT_EQ(g.AllDrawn()[0].font, "System");
    const auto shapes = g.AllShapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].kind, platform::RecordingGraphics::Shape::Kind::Fill);
    EXPECT_EQ(shapes[0].colour, (platform::RgbColour{255, 255, 255}));
    EXPECT_EQ(shapes[1].kind, platform::RecordingGraphics::Shape::Kind::Frame);
    EXPECT_EQ(shapes[1].colour, (platform::RgbColour{0, 0, 0}));

    // A dynamic element in its style: red 20-point bold Arial, framed in red.
    platform::TextStyle stil;
    stil.font = "Arial";
    stil.size = 20;
    stil.bold = true;
    stil.colour = {200, 0, 0};
    platform::RecordingGraphics d(865, 340);
    c.SchreibeDynamisch(d, "Info", platform::StyleCarrier(stil), 0, 0, 200, 100);
    ASSERT_EQ(d.AllDrawn().size(), 1u);
    const auto& name = d.AllDrawn()[0];
    EXPECT_EQ(name.font, "Arial");
    EXPECT_TRUE(name.bold);
    EXPECT_EQ(name.colour, stil.colour);
    EXPECT_EQ(name.x, 76); // (200 - 4 x 12) / 2
    EXPECT_EQ(name.y, 60); // (100 - 20) / 2 + 20
    EXPECT_EQ(d.AllShapes()[0].colour, (platform::RgbColour{255, 246, 162}));
    EXPECT_EQ(d.AllShapes()[1].colour, stil.colour);
    // Two runs carry no single style: the defaults, size 0.
    platform::RecordingGraphics z(865, 340);
    c.SchreibeDynamisch(z, "Info", "{\\rtf1 {\\b a}b}", 0, 0, 200, 100);
    EXPECT_EQ(z.AllDrawn()[0].y, 50);
    EXPECT_FALSE(z.AllDrawn()[0].bold);
}

class Palette : public TextStylePalette {
public:
    bool IstOffen() const override { return offen; }
    void Show() override {
        offen = true;
        ++gezeigt;
    }
    void Close() override {
        offen = false;
        ++geschlossen;
    }
    void SetzeText(const DragPicPtr& e) override { element = e; }
    bool offen = false;
    int gezeigt = 0, geschlossen = 0;
    DragPicPtr element;
};

TEST_F(Leinwand, ThePaletteFollowsTheSelectedElement) {
    Palette palette;
    TextStylePalette::SetzeZugriff([&palette] { return &palette; });
    auto dyn = Element("Adresse", 0, 0, 100, 100, false, DruckLayoutTexte::DefaultDummy());
    auto text_ = Element("Kopfzeile", 200, 0, 100, 100, true, DruckLayoutTexte::DefaultKopf());
    c.Event_Paint();
    EXPECT_EQ(palette.gezeigt + palette.geschlossen, 0) << "no selection, nothing happens to the palette";
    c.Event_MouseDown(50, 50);
    c.Event_Paint();
    c.Event_Paint();
    EXPECT_EQ(palette.gezeigt, 1) << "shown once while it stays open";
    EXPECT_EQ(palette.element, dyn);
    c.Event_MouseDown(250, 50);
    c.Event_Paint();
    EXPECT_FALSE(palette.offen);
    c.Event_MouseDown(500, 200);
    c.Event_Paint();
    EXPECT_EQ(palette.gezeigt, 1);
    TextStylePalette::SetzeZugriff(nullptr);
}

} // namespace

namespace {

TEST_F(Leinwand, GuidesMarkTheEdgesTheSelectedElementShares) {
    using Kind = platform::RecordingGraphics::Shape::Kind;
    auto linien = [this] {
        platform::RecordingGraphics g(865, 340);
        c.MarkSnap(g);
        std::vector<std::array<int, 4>> out;
        for (const auto& s : g.AllShapes()) {
            EXPECT_EQ(s.kind, Kind::Line);
            EXPECT_EQ(s.colour, (platform::RgbColour{100, 100, 100}));
            out.push_back({s.x, s.y, s.width, s.height});
        }
        return out;
    };
    auto s = Element("Gewaehlt", 100, 500, 200, 50);
    EXPECT_TRUE(linien().empty()) << "no selected element";
    s->Klicked = true;
    EXPECT_TRUE(linien().empty()) << "one element alone";
    // Same left and same right edge: two vertical guides across the picture.
    Element("Gleich", 100, 700, 200, 10);
    EXPECT_EQ(linien(), (std::vector<std::array<int, 4>>{{100, 0, 0, 340}, {300, 0, 0, 340}}));
    // Its top on the selected one's bottom is no shared edge.
    c.mPics.erase(c.mPics.begin() + 1);
    Element("Darunter", 600, 550, 50, 50);
    EXPECT_TRUE(linien().empty());
    // On a page scrolled by 300, the top guide of page y 500 lies at picture y 200.
    Element("Oben", 700, 500, 10, 10);
    c.SetOffsetY(300);
    EXPECT_EQ(linien(), (std::vector<std::array<int, 4>>{{0, 200, 865, 0}}));
    c.SetOffsetY(0);
}

TEST_F(Leinwand, ElementsByNameLeaveTheCallersValuesWhenNoneHasTheName) {
    auto erstes = Element("Zusatz", 1, 2, 3, 4, true, "{\\rtf1 a}");
    Element("ZUSATZ", 9, 9, 9, 9);
    DragPicPtr e = std::make_shared<DragPic>();
    const DragPicPtr eigenes = e;
    c.GetObject("Fehlt", e);
    EXPECT_EQ(e, eigenes);
    c.GetObject("zusatz", e);
    EXPECT_EQ(e, erstes) << "the first of the name, letter case ignored, the element itself";
    std::int64_t l = 7, t = 7, w = 7, h = 7;
    std::optional<platform::Picture> bild = platform::Picture(1, 1);
    std::string text = "unverändert";
    c.GetObject("Fehlt", l, t, w, h, bild, text);
    EXPECT_EQ((std::array<std::int64_t, 4>{l, t, w, h}), (std::array<std::int64_t, 4>{7, 7, 7, 7}));
    EXPECT_TRUE(bild.has_value());
    EXPECT_EQ(text, "unverändert");
    c.GetObject("Zusatz", l, t, w, h, bild, text);
    EXPECT_EQ((std::array<std::int64_t, 4>{l, t, w, h}), (std::array<std::int64_t, 4>{1, 2, 3, 4}));
    EXPECT_FALSE(bild.has_value());
    EXPECT_EQ(text, "{\\rtf1 a}");
}

} // namespace
