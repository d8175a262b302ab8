// The print-layout designer under the virtual display, over a database of either backend: its form,
// the choice of the page, scrolling, keys, the buttons, storing with OK or nothing with Cancel, and the
// XML file through its menu commands.

#include <gtest/gtest.h>

#include <fstream>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/PictureFile.h"
#include "platform/gui/Application.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/ScrollBar.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TabPanel.h"
#include "print/DruckLayout.h"
#include "print/KopierAuswahlDialog.h"
#include "print/LayoutXML.h"
#include "print/TextEingabeDialog.h"
#include "print/TextStylePalette.h"
#include "support/SettingsDatabase.h"
#include "support/TempDir.h"
#include "support/TestEnv.h"

namespace gui = platform::gui;

namespace {

struct Editor : TextEingabeDialog {
    std::string* gegeben = nullptr;
    std::string antwort;
    bool ok = true;
    void SetText(const std::string& rtf) override {
        if (gegeben)
            *gegeben = rtf;
    }
    void ShowModal() override {}
    bool GetText(std::string& rtf) override {
        rtf = ok ? antwort : "";
        return ok;
    }
};

struct Kopiert {
    std::int64_t index = -1;
    std::string name;
    bool geschlossen = false;
};

struct Auswahl : KopierAuswahlDialog {
    Kopiert* protokoll = nullptr;
    std::array<bool, 6> ziele{};
    void SetzeWert(std::int64_t i, const std::string& n) override {
        protokoll->index = i;
        protokoll->name = n;
    }
    void ShowModal() override {}
    void LeseWert(std::array<bool, 6>& z) const override { z = ziele; }
    void Close() override { protokoll->geschlossen = true; }
};

struct Palette : TextStylePalette {
    bool offen = false;
    bool IstOffen() const override { return offen; }
    void Show() override { offen = true; }
    void Close() override { offen = false; }
    void SetzeText(const DragPicPtr&) override {}
};

class DruckLayoutTest : public testsupport::SettingsDatabaseTest {
protected:
    void SetUp() override {
        RequireDisplay();
        SettingsDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::SetzeFarben();
        previous_ = GlobaleDaten::VorEin;
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
        GlobaleDaten::LastUniqueID = 0;
        fensterStatus_ = GlobaleDaten::FensterStatusSpeichern;
        GlobaleDaten::FensterStatusSpeichern = true;
        DruckLayout::SetzeUmgebung({[this](bool sichtbar) { status.push_back(sichtbar); }, [this] { ++menue; }});
        gui::MessageDialog::SetResponder([this](const gui::MessageDialog& box) {
            meldungen.push_back(box.message);
            return gui::MessageDialog::Result::Action;
        });
        gui::FileDialog::SetResponder(
            [this](const gui::FileDialog::Request& r) -> std::optional<std::filesystem::path> {
                anfragen.push_back(r);
                return datei;
            });
    }
    void TearDown() override {
        DruckLayout::Freigeben();
        DruckLayout::SetzeUmgebung({});
        TextEingabeDialog::SetzeFabrik(nullptr);
        KopierAuswahlDialog::SetzeFabrik(nullptr);
        TextStylePalette::SetzeZugriff(nullptr);
        gui::MessageDialog::SetResponder(nullptr);
        gui::FileDialog::SetResponder(nullptr);
        GlobaleDaten::VorEin = previous_;
        GlobaleDaten::FensterStatusSpeichern = fensterStatus_;
        SettingsDatabaseTest::TearDown();
    }

    DruckLayout& Oeffne() {
        DruckLayout& d = DruckLayout::Instanz();
        d.Show();
        gui::Application::DoEvents();
        return d;
    }
    std::int64_t LayoutZeilen() {
        auto rs = db().Select("SELECT COUNT(*) FROM Layout");
        return rs && !rs->AtEnd() ? rs->Field(0).AsInt64() : -1;
    }
    DragPicPtr Element(DruckLayout& d, int index, const std::string& name) {
        DragPicPtr e;
        d.Papier(index).GetObject(name, e);
        return e;
    }
    // A press on the element's middle, as the user selects it.
    void Waehle(DruckLayout& d, int index, const std::string& name) {
        DragCanvas& p = d.Papier(index);
        const DragPicPtr e = Element(d, index, name);
        ASSERT_TRUE(p.Event_MouseDown(static_cast<int>(e->Left + e->Width / 2 - p.OffsetX),
                                      static_cast<int>(e->Top + e->Height / 2 - p.OffsetY)));
        p.Event_MouseUp(0, 0);
    }

    std::vector<bool> status;
    int menue = 0;
    std::vector<std::string> meldungen;
    std::vector<gui::FileDialog::Request> anfragen;
    std::optional<std::filesystem::path> datei;
    testsupport::TempDir dir;

private:
    std::shared_ptr<Voreinstellungen> previous_;
    bool fensterStatus_ = false;
};

TEST_P(DruckLayoutTest, OpeningAndClosing) {
    DruckLayout& d = Oeffne();
    EXPECT_EQ(d.Title(), "Print layout");
    EXPECT_EQ(status, std::vector<bool>{false}) << "the status window is hidden while it is open";
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("DruckLayout"));
    EXPECT_EQ(DruckLayout::Offen(), &d);
    EXPECT_EQ(d.MinWidth(), 927);
    EXPECT_EQ(d.MaxWidth(), 927);
    EXPECT_EQ(d.MinHeight(), 400);
    EXPECT_EQ(d.MaxHeight(), 1350);
    EXPECT_LT(d.OK().Left(), d.Abbrechen().Left()) << "OK moved to Cancel's place";
    EXPECT_EQ(d.HauptPopup().RowCount(), 3);
    EXPECT_EQ(d.HauptPopup().RowText(1), "Business plan");
    EXPECT_EQ(d.UnterPopup().RowText(1), "Following pages");
    EXPECT_EQ(d.Layouts().PageCount(), 6);
    for (gui::Control* c :
         {static_cast<gui::Control*>(&d.TextButton()), static_cast<gui::Control*>(&d.GrafikButton()),
          static_cast<gui::Control*>(&d.LoeschButton()), static_cast<gui::Control*>(&d.KopierButton())})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_TRUE(d.DruckButton().Enabled());
    EXPECT_EQ(d.Koordinaten().TextAlignment(), gui::Alignment::Left);
    // The tab order of the form.
    int vorher = -1;
    for (gui::Control* c :
         {static_cast<gui::Control*>(&d.HauptPopup()), static_cast<gui::Control*>(&d.UnterPopup()),
          static_cast<gui::Control*>(&d.Layouts()), static_cast<gui::Control*>(&d.TextButton()),
          static_cast<gui::Control*>(&d.GrafikButton()), static_cast<gui::Control*>(&d.LoeschButton()),
          static_cast<gui::Control*>(&d.KopierButton()), static_cast<gui::Control*>(&d.DruckButton()),
          static_cast<gui::Control*>(&d.Abbrechen()), static_cast<gui::Control*>(&d.OK())}) {
        EXPECT_GT(c->TabIndex(), vorher) << c->Name();
        vorher = c->TabIndex();
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_LT(d.PapierControl(i).TabIndex(), 0);
        EXPECT_LT(d.ScrollY(i).TabIndex(), 0);
    }
    // The menu bar is brought up to date: the statements command goes off.
    d.Event_EnableMenuItems();
    EXPECT_GT(menue, 0);

    // A dynamic element selected and painted shows the style palette; closing the designer closes it.
    Palette palette;
    TextStylePalette::SetzeZugriff([&palette] { return &palette; });
    Waehle(d, 0, "Adresse");
    d.Papier(0).Event_Paint();
    EXPECT_TRUE(palette.offen);

    d.Close();
    gui::Application::DoEvents();
    EXPECT_FALSE(palette.offen);
    EXPECT_EQ(status, (std::vector<bool>{false, true})) << "shown again, whichever way it closed";
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("DruckLayout"));
    std::int64_t l = 0, t = 0, w = 0, h = 0;
    EXPECT_TRUE(GlobaleDaten::VorEin->GetFensterInfo("DruckLayout", l, t, w, h));
    EXPECT_EQ(w, 927);
    EXPECT_EQ(DruckLayout::Offen(), nullptr);
    EXPECT_EQ(LayoutZeilen(), 0) << "closing stores nothing";
    EXPECT_NE(&DruckLayout::Instanz(), &d) << "the next opening makes a new designer";
}

TEST_P(DruckLayoutTest, ThePopupsChooseThePageAndLeavingThemDropsTheSelection) {
    DruckLayout& d = Oeffne();
    const struct {
        int haupt, unter;
        int seite;
    } faelle[] = {{2, 1, 5}, {1, 1, 3}, {0, 0, 0}, {1, 0, 2}};
    for (const auto& f : faelle) {
        d.HauptPopup().SetListIndex(f.haupt);
        d.UnterPopup().SetListIndex(f.unter);
        EXPECT_EQ(d.GetPapierIndex(), f.seite);
        EXPECT_EQ(d.Layouts().Value(), f.seite);
    }
    // An edit on one page survives the way to another page and back.
    Element(d, 2, "Logo")->Left = 500;
    d.HauptPopup().SetListIndex(2);
    d.HauptPopup().SetListIndex(1);
    EXPECT_EQ(Element(d, 2, "Logo")->Left, 500);

    Waehle(d, 2, "Kopfzeile");
    EXPECT_TRUE(d.TextButton().Enabled());
    EXPECT_TRUE(gui::Application::DoEventsUntil([&] { return d.Koordinaten().Text() == "0000,0000 / 0665,0160"; },
                                                std::chrono::seconds(2)))
        << "the shown page paints its selection's place";
    d.HauptPopup_MouseEnter();
    EXPECT_FALSE(d.Papier(2).IsKlicked());
    EXPECT_FALSE(d.TextButton().Enabled());
    EXPECT_FALSE(d.KopierButton().Enabled());
    EXPECT_EQ(d.Koordinaten().Text(), "");
    Waehle(d, 2, "Kopfzeile");
    d.UnterPopup_GotFocus();
    EXPECT_FALSE(d.Papier(2).IsKlicked()) << "the pop-up gaining the focus drops it too";
}

TEST_P(DruckLayoutTest, ScrollingByTheBarsAndTheWheel) {
    DruckLayout& d = Oeffne();
    const struct { int hoehe, maximum; } faelle[] = {{466, 889}, {400, 955}, {1350, 5}};
    for (const auto& f : faelle) {
        d.SetHeight(f.hoehe);
        gui::Application::DoEventsUntil([&] { return d.Height() == f.hoehe; }, std::chrono::seconds(2));
        d.SetScroller();
        gui::Application::DoEventsUntil([&] { return d.PapierControl(0).Height() == f.hoehe - 126; },
                                        std::chrono::seconds(2));
        EXPECT_EQ(d.PapierControl(0).Height(), f.hoehe - 126) << "the page follows the window's height";
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(d.ScrollY(i).Minimum(), 0);
            EXPECT_EQ(d.ScrollY(i).Maximum(), f.maximum) << f.hoehe << " page " << i;
        }
    }
    d.SetHeight(466);
    gui::Application::DoEventsUntil([&] { return d.Height() == 466; }, std::chrono::seconds(2));
    d.SetScroller();

    // The wheel stops at both ends; the page's offset follows the bar.
    d.SetMouseWheel(0, -50);
    EXPECT_EQ(d.ScrollY(0).Value(), 0);
    d.SetMouseWheel(0, 300);
    EXPECT_EQ(d.ScrollY(0).Value(), 300);
    EXPECT_EQ(d.Papier(0).OffsetY, 300);
    d.SetMouseWheel(0, 5000);
    EXPECT_EQ(d.ScrollY(0).Value(), 889);
    EXPECT_EQ(d.Papier(0).OffsetY, 889);
    // Through the toolkit: over the bar, and over the page, where the window takes it for the shown page.
    d.ScrollY(0).SetValue(0);
    EXPECT_EQ(d.Papier(0).OffsetY, 0) << "the bar's value moves the page";
    gui::Simulate::Wheel(d.ScrollY(0), 2);
    EXPECT_EQ(d.ScrollY(0).Value(), 40);
    gui::Simulate::Wheel(d.PapierControl(0), 1);
    EXPECT_EQ(d.ScrollY(0).Value(), 60);
    EXPECT_EQ(d.Papier(0).OffsetY, 60);
    EXPECT_EQ(d.ScrollY(1).Value(), 0) << "each page scrolls on its own";
    // A smaller range takes the value and the page with it.
    d.SetHeight(1350);
    gui::Application::DoEventsUntil([&] { return d.Height() == 1350; }, std::chrono::seconds(2));
    d.SetScroller();
    EXPECT_EQ(d.ScrollY(0).Value(), 5);
    EXPECT_EQ(d.Papier(0).OffsetY, 5);
}

TEST_P(DruckLayoutTest, KeysMoveTheCurrentElementExceptEscapeAndReturn) {
    DruckLayout& d = Oeffne();
    Waehle(d, 0, "Absender");
    const DragPicPtr e = Element(d, 0, "Absender");
    ASSERT_TRUE(gui::Simulate::PressKey(d, "Right"));
    EXPECT_EQ(e->Left, 1);
    ASSERT_TRUE(gui::Simulate::PressKey(d, "Alt+Down"));
    EXPECT_EQ(e->Top, 170);
    gui::KeyEvent taste;
    taste.key = "x";
    EXPECT_TRUE(d.Event_KeyDown(taste)) << "a key that moves nothing counts as handled";
    taste.key = std::string(1, gui::Keys::Escape);
    EXPECT_FALSE(d.Event_KeyDown(taste));
    taste.key = std::string(1, gui::Keys::Return);
    EXPECT_FALSE(d.Event_KeyDown(taste));

    // Return is the default button's: OK stores all six layouts and closes.
    ASSERT_TRUE(gui::Simulate::PressKey(d, "Return"));
    gui::Application::DoEvents();
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(LayoutZeilen(), 45);
    auto rs = db().Select("SELECT Links, Oben FROM Layout WHERE Art = 'AbrechTitel' AND Name = 'Absender'");
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_EQ(rs->Int64Value("Links"), 1);
    EXPECT_EQ(rs->Int64Value("Oben"), 170);
    rs.reset();

    // Escape is Cancel's: nothing stored, the stored layouts shown at the next opening.
    DruckLayout& n = Oeffne();
    EXPECT_EQ(Element(n, 0, "Absender")->Left, 1);
    Element(n, 0, "Absender")->Left = 77;
    ASSERT_TRUE(gui::Simulate::PressKey(n, "Escape"));
    gui::Application::DoEvents();
    EXPECT_FALSE(n.IsOpen());
    DruckLayout& m = Oeffne();
    EXPECT_EQ(Element(m, 0, "Absender")->Left, 1);
}

TEST_P(DruckLayoutTest, TextGraphicDeleteAndCopy) {
    DruckLayout& d = Oeffne();
    // Text: the editor's confirmed text, rendered into the element's box.
    std::string gegeben;
    TextEingabeDialog::SetzeFabrik([&]() -> std::unique_ptr<TextEingabeDialog> {
        auto e = std::make_unique<Editor>();
        e->antwort = "{\\rtf1 Neuer Kopf}";
        e->gegeben = &gegeben;
        return e;
    });
    Waehle(d, 0, "Kopfzeile");
    d.TextButton_Action();
    const DragPicPtr kopf = Element(d, 0, "Kopfzeile");
    EXPECT_EQ(gegeben, DruckLayout::DefaultKopf());
    EXPECT_EQ(kopf->Text, "{\\rtf1 Neuer Kopf}");
    ASSERT_TRUE(kopf->Image);
    EXPECT_EQ(kopf->Image->width, 665);
    EXPECT_EQ(kopf->Width, 665);
    // Cancelled: unchanged.
    TextEingabeDialog::SetzeFabrik([]() -> std::unique_ptr<TextEingabeDialog> {
        auto e = std::make_unique<Editor>();
        e->ok = false;
        return e;
    });
    d.TextButton_Action();
    EXPECT_EQ(kopf->Text, "{\\rtf1 Neuer Kopf}");

    // Graphic: a picture file, shrunk to the picture's proportions; a file that is no picture, or a
    // cancelled chooser, changes nothing.
    platform::Picture bild(100, 50);
    const auto png = platform::PictureFile::Encode(bild, platform::PictureFile::Encoding::PNG);
    ASSERT_TRUE(platform::Files::WriteAll(dir / "logo.png", std::string(png.begin(), png.end())));
    ASSERT_TRUE(platform::Files::WriteAll(dir / "kein.png", "kein Bild"));
    Waehle(d, 0, "Logo");
    datei = dir / "kein.png";
    d.GrafikButton_Action();
    const DragPicPtr logo = Element(d, 0, "Logo");
    EXPECT_FALSE(logo->Text.empty());
    datei.reset();
    d.GrafikButton_Action();
    EXPECT_FALSE(logo->Text.empty());
    ASSERT_FALSE(anfragen.empty());
    ASSERT_EQ(anfragen.back().filters.size(), 5u);
    EXPECT_EQ(anfragen.back().filters[0].name, "Bild (jpeg)");
    datei = dir / "logo.png";
    d.GrafikButton_Action();
    EXPECT_TRUE(logo->Text.empty());
    ASSERT_TRUE(logo->Image);
    EXPECT_EQ(logo->Width, 200);
    EXPECT_EQ(logo->Height, 100);

    // Delete: a blank element in the same place.
    d.LoeschButton_Action();
    EXPECT_FALSE(logo->Image);
    EXPECT_EQ(logo->Left, 665);
    EXPECT_EQ(d.Papier(0).GetAnzahl(), 9);

    // Copy: the dialog learns the source and the element; the chosen layouts take it over.
    std::vector<Kopiert> dialoge;
    dialoge.reserve(4);
    KopierAuswahlDialog::SetzeFabrik([&]() -> std::unique_ptr<KopierAuswahlDialog> {
        auto a = std::make_unique<Auswahl>();
        a->ziele = {false, false, true, false, true, false};
        a->protokoll = &dialoge.emplace_back();
        return a;
    });
    Waehle(d, 0, "Kopfzeile");
    EXPECT_TRUE(d.KopierButton().Enabled());
    d.KopierButton_Action();
    ASSERT_EQ(dialoge.size(), 1u);
    EXPECT_EQ(dialoge[0].index, 0);
    EXPECT_EQ(dialoge[0].name, "Kopfzeile");
    EXPECT_TRUE(dialoge[0].geschlossen);
    EXPECT_EQ(Element(d, 2, "Kopfzeile")->Text, "{\\rtf1 Neuer Kopf}");
    EXPECT_EQ(Element(d, 4, "Kopfzeile")->Text, "{\\rtf1 Neuer Kopf}");
    EXPECT_NE(Element(d, 1, "Kopfzeile")->Text, "{\\rtf1 Neuer Kopf}");
    EXPECT_EQ(LayoutZeilen(), 0) << "nothing reaches the database before OK";
}

TEST_P(DruckLayoutTest, AFailedOkKeepsTheDesignerOpenWithItsEdits) {
    DruckLayout& d = Oeffne();
    Element(d, 5, "Seite")->Left = 123;
    if (IsPostgres()) {
        ASSERT_TRUE(db().Execute("CREATE FUNCTION nein() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                 "'gesperrt'; END $$ LANGUAGE plpgsql"));
        ASSERT_TRUE(db().Execute("CREATE TRIGGER nein BEFORE INSERT ON Layout FOR EACH ROW WHEN "
                                 "(NEW.Art = 'MahnungFolge') EXECUTE FUNCTION nein()"));
    } else {
        ASSERT_TRUE(db().Execute("CREATE TRIGGER nein BEFORE INSERT ON Layout WHEN NEW.Art = 'MahnungFolge' "
                                 "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    }
    ASSERT_TRUE(db().Commit());
    gui::Simulate::Click(d.OK());
    EXPECT_TRUE(d.IsOpen());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("gesperrt"), std::string::npos) << meldungen[0];
    EXPECT_EQ(LayoutZeilen(), 0);
    EXPECT_EQ(Element(d, 5, "Seite")->Left, 123);

    ASSERT_TRUE(db().Execute("DROP TRIGGER nein" + std::string(IsPostgres() ? " ON Layout" : "")));
    ASSERT_TRUE(db().Commit());
    gui::Simulate::Click(d.OK());
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(LayoutZeilen(), 45);
}

TEST_P(DruckLayoutTest, TheLayoutFileThroughTheMenuCommands) {
    DruckLayout& d = Oeffne();
    Element(d, 3, "Inhalt")->Height = 800;
    datei = dir / "Layouts.xml";
    ASSERT_TRUE(d.RunMenuHandler("ExportierenXMLDatei"));
    EXPECT_EQ(anfragen.back().kind, gui::FileDialog::Kind::Save);
    EXPECT_EQ(anfragen.back().suggestedName, "Layoutfile.xml");
    EXPECT_EQ(anfragen.back().filters.at(0).name, "XML-Datei");
    const auto geschrieben = platform::Files::ReadAll(dir / "Layouts.xml");
    ASSERT_TRUE(geschrieben);
    EXPECT_NE(geschrieben->find("<WiPlanFolge><Inhalt><Links>0</Links><Oben>100</Oben><Breite>865</Breite><Hoehe>800"),
              std::string::npos);

    // An export that cannot be written says so.
    datei = dir / "fehlt" / "Layouts.xml";
    ASSERT_TRUE(d.RunMenuHandler("ExportierenXMLDatei"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "The layout file cannot be written.");
    datei = dir.Path();
    d.RunMenuHandler("ExportierenXMLDatei");
    EXPECT_EQ(meldungen.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path()));

    // Import: the canvases take the file, nothing is stored; Cancel drops it.
    DruckLayout::Freigeben();
    DruckLayout& n = Oeffne();
    EXPECT_EQ(Element(n, 3, "Inhalt")->Height, 929);
    datei = dir / "Layouts.xml";
    ASSERT_TRUE(n.RunMenuHandler("ImportierenXMLDatei"));
    EXPECT_EQ(anfragen.back().kind, gui::FileDialog::Kind::Open);
    EXPECT_EQ(Element(n, 3, "Inhalt")->Height, 800);
    EXPECT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(LayoutZeilen(), 0);
    n.Abbrechen_Action();
    EXPECT_EQ(LayoutZeilen(), 0);

    // A file that cannot be read: what came before the fault stays applied, and it is said.
    DruckLayout& m = Oeffne();
    ASSERT_TRUE(platform::Files::WriteAll(
        dir / "kaputt.xml",
        "<?xml version=\"1.0\" ?><Layout><AbrechTitel><Logo><Links>1</Links><Oben>2</Oben><Breite>30</Breite>"
        "<Hoehe>40</Hoehe></Logo></AbrechTitel><AbrechTitel><Seite><Breite>5</Breite><Hoehe>5</Hoehe><Text></Text>"
        "</Seite></AbrechTitel><AbrechTitel><Kopfzeile><Breite>5</Breite><Hoehe>5</Hoehe></Kopfzeile></AbrechTitel>"
        "</Layout>"));
    datei = dir / "kaputt.xml";
    m.RunMenuHandler("ImportierenXMLDatei");
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_EQ(meldungen[2], "The layout file cannot be read.");
    EXPECT_EQ(Element(m, 0, "Logo")->Width, 30);
    EXPECT_EQ(Element(m, 0, "Kopfzeile")->Width, 665) << "nothing after the fault";
    // A text the RTF reader refuses: said for that element, the import goes on.
    ASSERT_TRUE(platform::Files::WriteAll(
        dir / "text.xml", "<?xml version=\"1.0\" ?><Layout><AbrechTitel><Seite><Breite>50</Breite><Hoehe>50</Hoehe>"
                          "<Text>kein RTF</Text></Seite></AbrechTitel><AbrechTitel><Info><Breite>60</Breite><Hoehe>60"
                          "</Hoehe></Info></AbrechTitel></Layout>"));
    datei = dir / "text.xml";
    m.RunMenuHandler("ImportierenXMLDatei");
    EXPECT_EQ(meldungen.size(), 4u);
    EXPECT_EQ(Element(m, 0, "Seite")->Text, "kein RTF");
    EXPECT_EQ(Element(m, 0, "Info")->Width, 60);
    // A file beyond 64 MB is refused before it is read.
    {
        std::ofstream gross(dir / "gross.xml");
        gross.seekp(static_cast<std::streamoff>(LayoutXML::kHoechstGroesse) + 10);
        gross << ' ';
    }
    datei = dir / "gross.xml";
    m.RunMenuHandler("ImportierenXMLDatei");
    EXPECT_EQ(meldungen.size(), 5u);
}

INSTANTIATE_BACKENDS(DruckLayoutTest);

} // namespace
