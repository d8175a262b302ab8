// The layout file: written exactly as the format says, read back to the same layouts, read alike when
// indented, and refused with the reading stopped where it cannot be read.

#include <gtest/gtest.h>

#include <regex>

#include "core/StringUtils.h"
#include "platform/Utf8.h"
#include "print/DragCanvas.h"
#include "print/DruckLayoutTexte.h"
#include "print/LayoutModell.h"
#include "print/LayoutXML.h"

namespace {

using Papiere = std::array<std::unique_ptr<DragCanvas>, 6>;

// The six layouts with their defaults, without a database.
Papiere Vorgaben() {
    Papiere p;
    for (int i = 0; i < 6; ++i) {
        p[i] = std::make_unique<DragCanvas>();
        for (const auto& v : LayoutModell::Elemente(i))
            EXPECT_TRUE(p[i]->AddText(v.name, v.text(), v.left, v.top, v.width, v.height, v.editierbar));
    }
    return p;
}

std::array<const DragCanvas*, 6> Zeiger(const Papiere& p) {
    std::array<const DragCanvas*, 6> z{};
    for (int i = 0; i < 6; ++i)
        z[i] = p[i].get();
    return z;
}

DragPicPtr Element(const Papiere& p, int index, const std::string& name) {
    DragPicPtr e;
    p[index]->GetObject(name, e);
    return e;
}

std::size_t Anzahl(const std::string& text, const std::string& was) {
    std::size_t n = 0;
    for (auto pos = text.find(was); pos != std::string::npos; pos = text.find(was, pos + was.size()))
        ++n;
    return n;
}

platform::Picture Streifen() {
    platform::Picture p(48, 32);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            auto* px = p.Pixel(x, y);
            px[0] = x < 24 ? 230 : 30;
            px[1] = y < 16 ? 40 : 200;
            px[2] = 90;
        }
    return p;
}

std::string Datei(const std::string& inhalt) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><Layout>" + inhalt + "</Layout>";
}

TEST(LayoutXML, TheFileAsTheExportWritesIt) {
    const Papiere p = Vorgaben();
    const std::string datei = LayoutXML::Schreiben(Zeiger(p));
    const std::string kopf = DruckLayoutTexte::DefaultKopf();
    EXPECT_EQ(datei.substr(0, 240), ("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><Layout><AbrechTitel><Kopfzeile>"
                                     "<Links>0</Links><Oben>0</Oben><Breite>665</Breite><Hoehe>160</Hoehe><Text>" +
                                     kopf + "</Text></Kopfzeile></AbrechTitel><AbrechTitel><Logo>")
                                        .substr(0, 240));
    EXPECT_EQ(datei.find('\n'), std::string::npos);
    EXPECT_EQ(datei.find('\r'), std::string::npos);
    EXPECT_EQ(datei.substr(datei.size() - 9), "</Layout>");
    const std::pair<const char*, std::size_t> arten[] = {{"AbrechTitel", 10},  {"AbrechFolge", 5},
                                                         {"WiPlanTitel", 10},  {"WiPlanFolge", 5},
                                                         {"MahnungTitel", 10}, {"MahnungFolge", 5}};
    for (const auto& [art, n] : arten)
        EXPECT_EQ(Anzahl(datei, std::string("<") + art + ">"), n) << art;
    EXPECT_EQ(Anzahl(datei, "<Links>"), 45u);
    EXPECT_EQ(Anzahl(datei, "<Image>"), 0u);
    // The kinds follow in index order, each element in its layout's order.
    std::regex art("<(AbrechTitel|AbrechFolge|WiPlanTitel|WiPlanFolge|MahnungTitel|MahnungFolge)><([A-Za-z]+)>");
    std::vector<std::string> folge;
    for (auto it = std::sregex_iterator(datei.begin(), datei.end(), art); it != std::sregex_iterator(); ++it)
        folge.push_back((*it)[1].str() + "/" + (*it)[2].str());
    ASSERT_EQ(folge.size(), 45u);
    EXPECT_EQ(folge[9], "AbrechTitel/Fusszeile");
    EXPECT_EQ(folge[10], "AbrechFolge/Kopfzeile");
    EXPECT_EQ(folge[44], "MahnungFolge/Fusszeile");
}

TEST(LayoutXML, PictureBlankAndMissingElements) {
    Papiere p = Vorgaben();
    DragPicPtr logo = Element(p, 0, "Logo");
    logo->Text.clear();
    logo->Image = Streifen();
    DragPicPtr seite = Element(p, 0, "Seite");
    seite->Text.clear();
    seite->Image.reset();
    p[1]->mPics.erase(p[1]->mPics.begin()); // "Kopfzeile" of the following statement pages
    std::string logoKnoten;
    LayoutXML::ExportXMLObjekt(logoKnoten, p[0].get(), "AbrechTitel", "Logo");
    EXPECT_EQ(logoKnoten.rfind("<AbrechTitel><Logo><Links>665</Links><Oben>0</Oben><Breite>200</Breite><Hoehe>120"
                               "</Hoehe><Image>",
                               0),
              0u);
    EXPECT_EQ(logoKnoten.find("<Text>"), std::string::npos);
    EXPECT_EQ(logoKnoten.substr(logoKnoten.size() - 29), "</Image></Logo></AbrechTitel>");
    const std::string base64 = logoKnoten.substr(logoKnoten.find("<Image>") + 7);
    EXPECT_EQ(base64.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              base64.find('<'));

    std::string leer;
    LayoutXML::ExportXMLObjekt(leer, p[0].get(), "AbrechTitel", "Seite");
    EXPECT_EQ(leer, "<AbrechTitel><Seite><Links>665</Links><Oben>120</Oben><Breite>200</Breite><Hoehe>50</Hoehe>"
                    "</Seite></AbrechTitel>");
    for (const DragCanvas* papier :
         {static_cast<const DragCanvas*>(p[1].get()), static_cast<const DragCanvas*>(nullptr)}) {
        std::string fehlt;
        LayoutXML::ExportXMLObjekt(fehlt, papier, "AbrechFolge", "Kopfzeile");
        EXPECT_EQ(fehlt, "<AbrechFolge><Kopfzeile><Links>0</Links><Oben>0</Oben><Breite>0</Breite><Hoehe>0</Hoehe>"
                         "</Kopfzeile></AbrechFolge>");
    }
    std::string nichts;
    LayoutXML::ExportXMLElement(nichts, "Text", "", true);
    EXPECT_EQ(nichts, "");
    LayoutXML::ExportXMLElement(nichts, "Links", "-5", true);
    EXPECT_EQ(nichts, "<Links>-5</Links>");

    // Read back, the missing element is left out (width 0), the others are applied.
    const auto gelesen = LayoutXML::Lesen(LayoutXML::Schreiben(Zeiger(p)));
    EXPECT_TRUE(gelesen.lesbar);
    EXPECT_EQ(gelesen.eintraege.size(), 44u);
}

// Everything the designer holds comes back as it was: places, sizes, texts (with characters XML must
// escape, line ends and a reference typed literally), pictures as their JPEG, blank elements blank.
TEST(LayoutXML, ExportThenImportChangesNothing) {
    Papiere p = Vorgaben();
    DragPicPtr kopf = Element(p, 2, "Kopfzeile");
    kopf->Left = -7;
    kopf->Width = 400;
    kopf->Text = "{\\rtf1 A & B <C> \xE2\x89\xA0 D\n\r zweite &#38; Zeile}";
    DragPicPtr logo = Element(p, 4, "Logo");
    logo->Text.clear();
    logo->Image = Streifen();
    DragPicPtr seite = Element(p, 5, "Seite");
    seite->Text.clear();
    seite->Image.reset();
    const std::string datei = LayoutXML::Schreiben(Zeiger(p));
    EXPECT_NE(datei.find("A &#38; B &#60;C&#62; &#60;&#62; D&#10;&#13; zweite &#38;#38; Zeile"), std::string::npos);

    Papiere q = Vorgaben();
    const auto gelesen = LayoutXML::Lesen(datei);
    ASSERT_TRUE(gelesen.lesbar) << gelesen.fehler;
    ASSERT_EQ(gelesen.eintraege.size(), 45u);
    for (const auto& e : gelesen.eintraege)
        EXPECT_TRUE(LayoutModell::SetzeElement(*q[e.index], e.name, e.left, e.top, e.width, e.height, e.text, e.bild));
    for (int i = 0; i < 6; ++i)
        for (std::size_t n = 0; n < p[i]->mPics.size(); ++n) {
            const DragPic& a = *p[i]->mPics[n];
            const DragPic& b = *q[i]->mPics[n];
            SCOPED_TRACE(LayoutModell::Art(i) + "/" + a.Name);
            EXPECT_EQ((std::array<std::int64_t, 4>{a.Left, a.Top, a.Width, a.Height}),
                      (std::array<std::int64_t, 4>{b.Left, b.Top, b.Width, b.Height}));
            // "≠" travels as "<>", as the conversion back from XML reads it.
            EXPECT_EQ(b.Text, platform::Utf8::ReplaceAll(a.Text, "\xE2\x89\xA0", "<>"));
            EXPECT_EQ(a.Image.has_value(), b.Image.has_value());
            EXPECT_EQ(a.Editierbar, b.Editierbar);
        }
    EXPECT_EQ(Element(q, 2, "Kopfzeile")->Text, "{\\rtf1 A & B <C> <> D\n\r zweite &#38; Zeile}");
    const DragPicPtr bild = Element(q, 4, "Logo");
    ASSERT_TRUE(bild->Image);
    EXPECT_EQ(bild->Image->width, 48);
    EXPECT_NEAR(bild->Image->Pixel(4, 4)[0], 230, 16);
    EXPECT_NEAR(bild->Image->Pixel(40, 28)[1], 200, 16);
}

TEST(LayoutXML, AnIndentedFileReadsTheSame) {
    const Papiere p = Vorgaben();
    const std::string datei = LayoutXML::Schreiben(Zeiger(p));
    const std::string eingerueckt = std::regex_replace(datei, std::regex("><"), ">\n    \t<");
    ASSERT_GT(std::count(eingerueckt.begin(), eingerueckt.end(), '\n'), 200);
    const auto a = LayoutXML::Lesen(datei), b = LayoutXML::Lesen(eingerueckt);
    ASSERT_TRUE(b.lesbar) << b.fehler;
    ASSERT_EQ(a.eintraege.size(), b.eintraege.size());
    for (std::size_t i = 0; i < a.eintraege.size(); ++i) {
        EXPECT_EQ(a.eintraege[i].name, b.eintraege[i].name);
        EXPECT_EQ(a.eintraege[i].text, b.eintraege[i].text);
        EXPECT_EQ(a.eintraege[i].width, b.eintraege[i].width);
    }
}

TEST(LayoutXML, WhatTheReaderTakesAndWhatItLeavesOut) {
    const std::string text = "<Text>{\\rtf1 x}</Text>";
    const struct {
        const char* name;
        std::string datei;
        std::vector<std::string> eintraege; // index/name/left/top/width/height
    } faelle[] = {
        {"numbers cut toward zero",
         Datei("<AbrechTitel><Logo><Links>12.9</Links><Oben>-3.7</Oben><Breite>50</Breite><Hoehe>40</Hoehe></Logo>"
               "</AbrechTitel>"),
         {"0/Logo/12/-3/50/40"}},
        {"a width of 0 or a missing height leaves the element out",
         Datei("<AbrechTitel><Logo><Breite>0</Breite><Hoehe>40</Hoehe></Logo><Seite><Breite>5</Breite></Seite>"
               "</AbrechTitel>"),
         {}},
        {"a number on a line of its own",
         Datei("<AbrechTitel><Logo><Links>\n    7\n  </Links><Breite>5</Breite>"
               "<Hoehe>6</Hoehe></Logo></AbrechTitel>"),
         {"0/Logo/7/-1/5/6"}},
        {"a missing left or top is -1",
         Datei("<WiPlanFolge><Seite><Breite>5</Breite><Hoehe>6</Hoehe></Seite></WiPlanFolge>"),
         {"3/Seite/-1/-1/5/6"}},
        {"a kind outside the six is read and left out",
         Datei("<Brief><Logo><Breite>5</Breite><Hoehe>6</Hoehe></Logo></Brief><MahnungFolge><Seite><Breite>1</Breite>"
               "<Hoehe>1</Hoehe></Seite></MahnungFolge>"),
         {"5/Seite/-1/-1/1/1"}},
        {"several elements in one kind node, the same element twice, other value names ignored",
         Datei("<AbrechFolge><Seite><Breite>1</Breite><Hoehe>2</Hoehe><Farbe></Farbe></Seite><Zusatz><Breite>3</Breite>"
               "<Hoehe>4</Hoehe></Zusatz><Seite><Breite>5</Breite><Hoehe>6</Hoehe></Seite></AbrechFolge>"),
         {"1/Seite/-1/-1/1/2", "1/Zusatz/-1/-1/3/4", "1/Seite/-1/-1/5/6"}},
        {"names are compared without regard to case, the root's name not at all",
         "<Anders><abrechtitel><LOGO><links>1</links><oben>2</oben><BREITE>3</BREITE><hoehe>4</hoehe>" + text +
             "</LOGO></abrechtitel></Anders>",
         {"0/LOGO/1/2/3/4"}},
        {"none of the six kinds: nothing, and no error",
         Datei("<Mahnung><Logo><Breite>5</Breite></Logo></Mahnung>"),
         {}},
    };
    for (const auto& f : faelle) {
        const auto gelesen = LayoutXML::Lesen(f.datei);
        EXPECT_TRUE(gelesen.lesbar) << f.name << ": " << gelesen.fehler;
        std::vector<std::string> eintraege;
        for (const auto& e : gelesen.eintraege)
            eintraege.push_back(std::to_string(e.index) + "/" + e.name + "/" + std::to_string(e.left) + "/" +
                                std::to_string(e.top) + "/" + std::to_string(e.width) + "/" + std::to_string(e.height));
        EXPECT_EQ(eintraege, f.eintraege) << f.name;
    }
    // Text and picture both: the text is kept, and the picture read.
    const std::string bild = StringUtils::Bild2Text(&static_cast<const platform::Picture&>(Streifen()));
    const auto beide = LayoutXML::Lesen(Datei("<WiPlanTitel><Logo><Breite>5</Breite><Hoehe>6</Hoehe><Image>" + bild +
                                              "</Image>" + text + "</Logo></WiPlanTitel>"));
    ASSERT_EQ(beide.eintraege.size(), 1u);
    EXPECT_EQ(beide.eintraege[0].text, "{\\rtf1 x}");
    EXPECT_TRUE(beide.eintraege[0].bild);
}

TEST(LayoutXML, AFileThatCannotBeReadStopsWhereItFails) {
    const std::string erster = "<AbrechTitel><Logo><Breite>5</Breite><Hoehe>6</Hoehe></Logo></AbrechTitel>";
    const struct {
        const char* name;
        std::string datei;
        std::size_t vorher; // entries read before the failure
    } faelle[] = {
        {"no XML", "Layout: keine XML-Datei", 0},
        {"not well-formed", Datei(erster + "<AbrechTitel><Logo><Text>a<br>b</Text></Logo></AbrechTitel>"), 0},
        {"an empty text node",
         Datei(erster + "<AbrechFolge><Seite><Breite>1</Breite><Hoehe>1</Hoehe><Text></Text>"
                        "</Seite></AbrechFolge>"),
         1},
        {"an empty number", Datei(erster + "<AbrechFolge><Seite><Breite/></Seite></AbrechFolge>"), 1},
        {"a number beyond the columns",
         Datei(erster + "<AbrechFolge><Seite><Links>99999999999</Links></Seite>"
                        "</AbrechFolge>"),
         1},
        {"an image that is no picture",
         Datei(erster + "<AbrechFolge><Seite><Breite>1</Breite><Hoehe>1</Hoehe><Image>"
                        "bm9jaCBrZWluIEJpbGQ=</Image></Seite></AbrechFolge>"),
         1},
        {"a value holding an element",
         Datei(erster + "<AbrechFolge><Seite><Text><b>x</b></Text></Seite></AbrechFolge>"), 1},
        {"no root element", "<?xml version=\"1.0\" ?>", 0},
    };
    for (const auto& f : faelle) {
        const auto gelesen = LayoutXML::Lesen(f.datei);
        EXPECT_FALSE(gelesen.lesbar) << f.name;
        EXPECT_FALSE(gelesen.fehler.empty()) << f.name;
        EXPECT_EQ(gelesen.eintraege.size(), f.vorher) << f.name;
    }
    // The size is refused before anything is parsed.
    std::string gross = Datei(erster);
    gross.append(LayoutXML::kHoechstGroesse - gross.size() + 1, ' ');
    const auto zuGross = LayoutXML::Lesen(gross);
    EXPECT_FALSE(zuGross.lesbar);
    EXPECT_TRUE(zuGross.eintraege.empty());
    EXPECT_NE(zuGross.fehler.find("larger"), std::string::npos);
}

} // namespace
