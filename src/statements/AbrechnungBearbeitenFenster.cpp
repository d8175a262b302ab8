#include "statements/AbrechnungBearbeitenFenster.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/GlobaleDaten.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/Icons.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/DialogHilfsroutinenLook.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/FensterRoutinen.h"
#include "ui/KalenderPopUp.h"
#include "ui/dialogs/FestTexte.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;
using F = AbrechnungFormular;

namespace {

constexpr unsigned LT = gui::LockLeftTop;
constexpr unsigned TR = gui::LockTop | gui::LockRight;
constexpr unsigned LTR = gui::LockLeft | gui::LockTop | gui::LockRight;
constexpr unsigned RB = gui::LockRight | gui::LockBottom;
constexpr unsigned LB = gui::LockLeft | gui::LockBottom;
constexpr unsigned LRB = gui::LockLeft | gui::LockRight | gui::LockBottom;

constexpr gui::Color kDunkelRot{175, 0, 49};

gui::Color Farbe(const GlobaleDaten::Color& c) {
    return gui::Color{c.red, c.green, c.blue};
}

// The text fields and the model's text each shows.
struct FeldZeile {
    const char* name;
    std::string F::*text;
};
const FeldZeile kFelder[] = {
    {"Nummer", &F::Nummer},       {"Erstellt", &F::Erstellt},         {"AbrechStatus", &F::AbrechStatus},
    {"PersKto", &F::PersKto},     {"VerbuchMonat", &F::VerbuchMonat}, {"VerbuchJahr", &F::VerbuchJahr},
    {"Bemerkung", &F::Bemerkung}, {"VonMonat", &F::VonMonat},         {"VonJahr", &F::VonJahr},
    {"BisMonat", &F::BisMonat},   {"BisJahr", &F::BisJahr},           {"Einheit", &F::Einheit},
    {"Objekt", &F::Objekt},
};

// The output labels and the model's text each shows.
const FeldZeile kAusgaben[] = {
    {"PersKtoAus", &F::PersKtoAus},
    {"ObjektAus", &F::ObjektAus},
    {"EinheitAus", &F::EinheitAus},
    {"AnredeAus", &F::AnredeAus},
    {"NameAus", &F::NameAus},
    {"ZusatzAus", &F::ZusatzAus},
    {"StrasseAus", &F::StrasseAus},
    {"PLZAus", &F::PLZAus},
    {"OrtAus", &F::OrtAus},
    {"LandAus", &F::LandAus},
    {"NettoSumme", &F::NettoSumme},
    {"MwstSumme", &F::MwstSumme},
    {"BruttoSumme", &F::BruttoSumme},
    {"NutzungVonMonat", &F::NutzungVonMonat},
    {"NutzungVonJahr", &F::NutzungVonJahr},
    {"NutzungBisMonat", &F::NutzungBisMonat},
    {"NutzungBisJahr", &F::NutzungBisJahr},
};

// The fields marked by the gate, with their flags, in the gate's order.
struct MarkZeile {
    const char* name;
    bool F::*flag;
};
const MarkZeile kMarken[] = {
    {"Nummer", &F::NummerOK},     {"AbrechStatus", &F::AbrechStatusOK}, {"Objekt", &F::ObjektOK},
    {"Einheit", &F::EinheitOK},   {"PersKto", &F::PersKtoOK},           {"VonMonat", &F::VonMonatOK},
    {"VonJahr", &F::VonJahrOK},   {"BisMonat", &F::BisMonatOK},         {"BisJahr", &F::BisJahrOK},
    {"Erstellt", &F::ErstelltOK},
};

// The header controls frozen from the status entered on: labels and fields turn red, fields read-only,
// menu buttons disabled.
const char* const kKopfFelder[] = {"VonMonat", "VonJahr", "BisMonat",     "BisJahr",    "Objekt",
                                   "Einheit",  "PersKto", "VerbuchMonat", "VerbuchJahr"};
const char* const kKopfLabels[] = {"VonMonatText", "BisMonatText", "ObjektText", "ObjektAus",        "EinheitText",
                                   "EinheitAus",   "PersKtoText",  "PersKtoAus", "VerbuchMonatText", "VerbuchPunkt"};
const char* const kKopfMenues[] = {"VonMonatPop", "VonJahrPop", "BisMonatPop", "BisJahrPop",      "ZeitAuswahlPop",
                                   "ObjektPop",   "EinheitPop", "PersKtoPop",  "VerbuchMonatPop", "VerbuchJahrPop"};
const char* const kBuchungsZeile[] = {"VerbuchMonatText", "VerbuchMonat", "VerbuchMonatPop",
                                      "VerbuchPunkt",     "VerbuchJahr",  "VerbuchJahrPop"};
const char* const kNutzung[] = {"NutzungText",   "NutzungVonMonat", "NutzungVonPunkt", "NutzungVonJahr",
                                "NutzungVonBis", "NutzungBisMonat", "NutzungBisPunkt", "NutzungBisJahr"};

bool Leser() {
    return GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetBerechtigungLeser();
}

} // namespace

AbrechnungBearbeitenFenster::AbrechnungBearbeitenFenster()
    : gui::Window(gui::Window::Kind::Document, 740, 613), logik_(std::make_unique<AbrechnungBearbeiten>()) {
    logik_->Form.SetzeHost(*this);
    Layout();
    CreateControls();
    Eroeffne();
    bereit_ = true;
}

AbrechnungBearbeitenFenster::~AbrechnungBearbeitenFenster() {
    logik_->Form.SetzeHost(FormularHost::Keiner());
}

void AbrechnungBearbeitenFenster::Layout() {
    SetTitle(AbrechnungBearbeiten::ResFensterTitel());
    SetMenuBar(gui::Application::Instance() ? gui::Application::Instance()->MenuBar() : nullptr);
    SetMinimumSize(740, 540);
    SetMaximumSize(32000, 32000);
    SetResizable(true);
    SetCloseBox(true);
    SetMinimizeBox(true);
    SetMaximizeBox(true);
    SetPlacement(gui::Window::Placement::ParentCentre);
}

void AbrechnungBearbeitenFenster::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    // The keyboard order of the whole window; labels, menu buttons, the calendar button and the list are
    // never reached by Tab.
    int tab = 0;
    for (const char* name : {"Nummer", "Erstellt", "VerbuchMonat", "VerbuchJahr", "AbrechStatus", "VonMonat", "VonJahr",
                             "BisMonat", "BisJahr", "Objekt", "Einheit", "PersKto", "Aktualisieren", "Bemerkung",
                             "DruckButton", "BuchButton", "StornoButton", "Abbrechen", "OK"})
        ControlByName(name)->SetTabIndex(tab++);
    Binde();
    AddMenuHandler("AblageSchliessen", [this] { return _AblageSchliessen_Action(); });
    AddMenuHandler("AblageDrucken", [this] { return _AblageDrucken_Action(); });
    AddMenuHandler("ExportierenPDF", [this] { return _ExportierenPDF_Action(); });
}

namespace {

gui::Label& NeuesLabel(gui::Container& c, const char* name, const std::string& text, gui::Rect r, unsigned locks) {
    auto& l = c.Add<gui::Label>(name, r, locks);
    l.SetText(text);
    return l;
}

gui::TextField& NeuesFeld(gui::Container& c, const char* name, gui::Rect r, unsigned locks, int laenge, bool ziffern,
                          const std::string& hilfe) {
    auto& t = c.Add<gui::TextField>(name, r, locks);
    t.SetHelpTag(hilfe);
    t.SetMaximumLength(laenge);
    // The digit masks: only digits can be typed or pasted, as many as the mask has places.
    if (ziffern)
        t.SetFilter(gui::TextField::InputFilter::Digits);
    return t;
}

gui::BevelButton& NeuesMenue(gui::Container& c, const char* name, gui::Rect r, unsigned locks,
                             const std::string& hilfe = {}) {
    auto& b = c.Add<gui::BevelButton>(name, r, locks);
    b.SetHasMenu(true);
    b.SetAcceptsFocus(false);
    b.SetTabStop(false);
    if (!hilfe.empty())
        b.SetHelpTag(hilfe);
    return b;
}

gui::PushButton& NeuerKnopf(gui::Container& c, const char* name, const std::string& text, gui::Rect r, unsigned locks,
                            const std::string& hilfe = {}) {
    auto& b = c.Add<gui::PushButton>(name, r, locks);
    b.SetCaption(text);
    if (!hilfe.empty())
        b.SetHelpTag(hilfe);
    return b;
}

} // namespace

void AbrechnungBearbeitenFenster::_CreateControls0() {
    NeuesLabel(*this, "NummerText", Resourcen::ResNummerDP(), {20, 20, 59, 18}, LT);
    NeuesFeld(*this, "Nummer", {82, 18, 67, 22}, LT, 7, true, HlpNummer());
    NeuesLabel(*this, "ErstelltText", Resourcen::ResErstelltDP(), {174, 20, 48, 18}, LT);
    NeuesFeld(*this, "Erstellt", {227, 18, 90, 22}, LT, 10, false, HlpErstellt());
    auto& kalender = Add<gui::BevelButton>("ErstelltKalender", {323, 18, 23, 23}, LT);
    kalender.SetAcceptsFocus(false);
    kalender.SetTabStop(false);
    if (auto bild = gui::NamedPicture(platform::Files::ExecutableFolder() / StringUtils::GetResourceOrdner(),
                                      "KalenderIcon", "x-office-calendar", 16))
        kalender.SetPicture(*bild);
    NeuesLabel(*this, "AbrechStatusText", Resourcen::ResStatusDP(), {614, 20, 46, 18}, TR);
    NeuesFeld(*this, "AbrechStatus", {663, 18, 30, 22}, TR, 1, false, HlpStatus()).SetText(ResStatusStart());
    NeuesMenue(*this, "AbrechStatusPop", {699, 19, 21, 20}, TR);
    NeuesLabel(*this, "PersKtoText", Resourcen::ResKontoDP(), {20, 140, 46, 18}, LT);
    NeuesFeld(*this, "PersKto", {72, 138, 52, 22}, LT, 5, false, HlpKunde());
    NeuesMenue(*this, "PersKtoPop", {130, 139, 21, 20}, LT);
    NeuesLabel(*this, "PersKtoAus", "", {157, 140, 566, 16}, LTR);
    NeuesLabel(*this, "VerbuchMonatText", Resourcen::ResVerBuchungDP(), {368, 20, 81, 18}, TR);
    NeuesFeld(*this, "VerbuchMonat", {453, 18, 30, 22}, TR, 2, true, HlpVerbuchung());
    NeuesMenue(*this, "VerbuchMonatPop", {489, 19, 21, 20}, TR);
    NeuesLabel(*this, "VerbuchPunkt", ".", {516, 20, 7, 16}, TR);
    NeuesFeld(*this, "VerbuchJahr", {525, 18, 44, 22}, TR, 4, true, HlpVerbuchung());
    NeuesMenue(*this, "VerbuchJahrPop", {576, 19, 21, 20}, TR);
    auto& liste = Add<gui::ListBox>("Hauptliste", {20, 358, 700, 102}, gui::LockAll);
    liste.SetColumnCount(7);
    liste.SetHasHeading(true);
    liste.SetInitialValue(ResHauptliste());
    liste.SetColumnsResizable(true);
    liste.SetSortedColumn(-1);
    liste.SetSelectionType(gui::ListBox::SelectionType::Single);
    liste.SetGridLines(false);
    liste.SetScrollBars(true, true);
    liste.SetTabStop(false);
    hauptliste_ = &liste;
    for (const auto& [name, text, top] :
         {std::tuple{"NettoSummeText", "NettoSumme", 467}, std::tuple{"MwstSummeText", "MwstSumme", 484},
          std::tuple{"BruttoSummeText", "BruttoSumme", 501}}) {
        const std::string titel = std::string(name) == "NettoSummeText"  ? Resourcen::ResNettoDP()
                                  : std::string(name) == "MwstSummeText" ? Resourcen::ResMwstDP()
                                                                         : Resourcen::ResBruttoDP();
        NeuesLabel(*this, name, titel, {552, top, 47, 18}, RB).SetBold(true);
        auto& summe = NeuesLabel(*this, text, "0", {607, top, 105, 18}, RB);
        summe.SetBold(true);
        summe.SetAlignment(gui::Alignment::Right);
    }
    NeuesLabel(*this, "BemerkungText", Resourcen::ResBemerkungDP(), {20, 532, 78, 18}, LB);
    NeuesFeld(*this, "Bemerkung", {100, 530, 590, 22}, LRB, 250, false, HlpBemerkung());
    NeuerKnopf(*this, "DruckButton", Resourcen::ResDrucken(), {20, 573, 90, 20}, LB, HlpDrucken());
    NeuerKnopf(*this, "BuchButton", Resourcen::ResBuchen(), {130, 573, 90, 20}, LB, HlpBuchen());
    NeuerKnopf(*this, "StornoButton", Resourcen::ResStornieren(), {240, 573, 95, 20}, LB, HlpStornieren());
}

void AbrechnungBearbeitenFenster::_CreateControls1() {
    auto& abbrechen = NeuerKnopf(*this, "Abbrechen", Resourcen::ResAbbrechen(), {530, 573, 90, 20}, RB);
    SetCancelButton(&abbrechen);
    NeuerKnopf(*this, "OK", Resourcen::ResEinfuegen(), {640, 573, 80, 20}, RB);
    NeuesMenue(*this, "BemerkungPop", {699, 531, 21, 20}, RB);
    NeuesLabel(*this, "VonMonatText", Resourcen::ResVonDP(), {20, 50, 30, 18}, LT);
    NeuesFeld(*this, "VonMonat", {54, 48, 30, 22}, LT, 2, true, HlpZeitraum());
    NeuesMenue(*this, "VonMonatPop", {90, 49, 21, 20}, LT, HlpZeitraum());
    NeuesFeld(*this, "VonJahr", {119, 48, 44, 22}, LT, 4, true, HlpZeitraum());
    NeuesMenue(*this, "VonJahrPop", {169, 49, 21, 20}, LT, HlpZeitraum());
    NeuesLabel(*this, "BisMonatText", Resourcen::ResBisDP(), {211, 50, 25, 18}, LT);
    NeuesFeld(*this, "BisMonat", {241, 48, 30, 22}, LT, 2, true, HlpZeitraum());
    NeuesMenue(*this, "BisMonatPop", {277, 49, 21, 20}, LT, HlpZeitraum());
    NeuesFeld(*this, "BisJahr", {306, 48, 44, 22}, LT, 4, true, HlpZeitraum());
    NeuesMenue(*this, "BisJahrPop", {356, 49, 21, 20}, LT, HlpZeitraum());
    NeuesMenue(*this, "ZeitAuswahlPop", {389, 49, 21, 20}, LT, HlpZeitraum());
    auto& rad = Add<gui::ProgressWheel>("InArbeit", {270, 479, 16, 16}, RB);
    rad.SetVisible(false);
    NeuerKnopf(*this, "Aktualisieren", Resourcen::ResAktualisieren(), {20, 477, 105, 20}, LB);
    NeuesLabel(*this, "EinheitAus", "", {149, 110, 574, 18}, LTR);
    NeuesMenue(*this, "EinheitPop", {123, 109, 21, 20}, LT);
    NeuesFeld(*this, "Einheit", {72, 108, 45, 22}, LT, 4, false, HlpEinheit());
    NeuesLabel(*this, "EinheitText", Resourcen::ResEinheitDP(), {20, 110, 47, 18}, LT);
    NeuesLabel(*this, "ObjektAus", "", {141, 80, 579, 18}, LTR);
    NeuesMenue(*this, "ObjektPop", {115, 79, 21, 20}, LT);
    NeuesFeld(*this, "Objekt", {72, 78, 37, 22}, LT, 3, false, HlpObjekt());
    NeuesLabel(*this, "ObjektText", Resourcen::ResObjektDP(), {20, 80, 47, 18}, LT);
    // The hint lies over the list and lets it show through around its text.
    auto& hinweis = NeuesLabel(*this, "Hinweis", Resourcen::ResBitteAktualisieren(), {19, 379, 702, 76}, gui::LockAll);
    hinweis.SetAlignment(gui::Alignment::Center);
    hinweis.SetTextSize(30);
    hinweis.SetTextColor(kDunkelRot);
    hinweis.SetBackgroundColor(std::nullopt);
    auto& box = Add<gui::GroupBox>("AdressBox", {20, 170, 700, 173}, LTR);
    box.SetCaption(Resourcen::ResAdresseDP());
    box.SetTextSize(12);
    NeuesLabel(*this, "LandText", Resourcen::ResLandDP(), {29, 319, 57, 18}, LT);
    NeuesLabel(*this, "OrtText", Resourcen::ResPLZOrtDP(), {29, 294, 57, 18}, LT);
    NeuesLabel(*this, "StrasseText", Resourcen::ResStrasseDP(), {29, 269, 54, 18}, LT);
    NeuesLabel(*this, "ZusatzText", Resourcen::ResZusatzDP(), {29, 244, 57, 18}, LT);
}

void AbrechnungBearbeitenFenster::_CreateControls2() {
    NeuesLabel(*this, "NameText", Resourcen::ResNameDP(), {29, 219, 45, 18}, LT);
    NeuesLabel(*this, "AnredeText", Resourcen::ResAnredeDP(), {29, 194, 57, 18}, LT);
    NeuesLabel(*this, "OrtAus", "", {143, 294, 566, 18}, LTR);
    NeuesLabel(*this, "StrasseAus", "", {90, 269, 619, 18}, LTR);
    NeuesLabel(*this, "ZusatzAus", "", {90, 244, 619, 18}, LTR);
    NeuesLabel(*this, "NameAus", "", {90, 219, 619, 18}, LTR);
    NeuesLabel(*this, "AnredeAus", "", {90, 194, 619, 18}, LTR);
    NeuesLabel(*this, "LandAus", "", {90, 319, 619, 18}, LTR);
    // The postcode's frame reaches under the city's; labels draw no background, so the short postcode and
    // the city beside it both stay readable.
    NeuesLabel(*this, "PLZAus", "", {90, 294, 176, 18}, LTR);
    auto& nutzung = NeuesLabel(*this, "NutzungText", ResNutzungDP(), {425, 50, 53, 18}, LT);
    nutzung.SetAlignment(gui::Alignment::Right);
    NeuesLabel(*this, "NutzungVonMonat", "01", {484, 50, 18, 18}, LT);
    NeuesLabel(*this, "NutzungVonPunkt", ".", {501, 50, 15, 18}, LT);
    NeuesLabel(*this, "NutzungVonJahr", "2014", {505, 50, 35, 18}, LT);
    NeuesLabel(*this, "NutzungBisJahr", "2014", {575, 50, 36, 18}, LT);
    NeuesLabel(*this, "NutzungBisMonat", "01", {554, 50, 18, 18}, LT);
    NeuesLabel(*this, "NutzungBisPunkt", ".", {571, 50, 15, 18}, LT);
    NeuesLabel(*this, "NutzungVonBis", "-", {543, 50, 15, 18}, LT);
    for (const char* name : kNutzung)
        Beschriftung(name).SetTextColor(kDunkelRot);
}

// --- Accessors -----------------------------------------------------------------------------------------

gui::TextField& AbrechnungBearbeitenFenster::Feld(const char* name) const {
    return *ControlAs<gui::TextField>(name);
}
gui::Label& AbrechnungBearbeitenFenster::Beschriftung(const char* name) const {
    return *ControlAs<gui::Label>(name);
}
gui::BevelButton& AbrechnungBearbeitenFenster::Menue(const char* name) const {
    return *ControlAs<gui::BevelButton>(name);
}
gui::PushButton& AbrechnungBearbeitenFenster::Knopf(const char* name) const {
    return *ControlAs<gui::PushButton>(name);
}
gui::Label& AbrechnungBearbeitenFenster::Hinweis() const {
    return Beschriftung("Hinweis");
}
gui::ProgressWheel& AbrechnungBearbeitenFenster::InArbeit() const {
    return *ControlAs<gui::ProgressWheel>("InArbeit");
}

// --- Handlers ------------------------------------------------------------------------------------------

template <class Fn> void AbrechnungBearbeitenFenster::Lauf(Fn&& handler) {
    if (spiegeln_)
        return;
    Einlesen();
    handler(*logik_);
    Ausgeben();
}

void AbrechnungBearbeitenFenster::Binde() {
    using L = AbrechnungBearbeiten;
    const auto text = [this](const char* name, void (L::*h)()) {
        Feld(name).OnTextChange = [this, h] { Lauf([h](L& l) { (l.*h)(); }); };
    };
    text("Nummer", &L::Nummer_TextChange);
    text("Erstellt", &L::Erstellt_TextChange);
    text("AbrechStatus", &L::AbrechStatus_TextChange);
    text("PersKto", &L::PersKto_TextChange);
    text("VerbuchMonat", &L::VerbuchMonat_TextChange);
    text("VerbuchJahr", &L::VerbuchJahr_TextChange);
    text("VonMonat", &L::VonMonat_TextChange);
    text("VonJahr", &L::VonJahr_TextChange);
    text("BisMonat", &L::BisMonat_TextChange);
    text("BisJahr", &L::BisJahr_TextChange);
    text("Objekt", &L::Objekt_TextChange);
    text("Einheit", &L::Einheit_TextChange);
    Feld("Bemerkung").OnTextChange = [this] { Lauf([](L& l) { l.Bemerkung_TextChange(true); }); };
    Feld("Erstellt").OnLostFocus = [this] { Lauf([](L& l) { l.Erstellt_LostFocus(); }); };
    Feld("Bemerkung").OnGotFocus = [this] { Lauf([](L& l) { l.Bemerkung_GotFocus(); }); };
    Feld("Bemerkung").OnLostFocus = [this] { Lauf([](L& l) { l.Bemerkung_LostFocus(); }); };

    // Context menus and Return from field to field; the date steps by day, the remark leaves Return to OK.
    for (const auto& z : kFelder) {
        gui::TextField& feld = Feld(z.name);
        const bool modal = std::string(z.name) == "VerbuchMonat" || std::string(z.name) == "VerbuchJahr";
        feld.OnMouseDown = [&feld, modal](int, int, bool kontext) {
            if (modal)
                CMRoutinen::CMEditModal(feld, kontext);
            else
                CMRoutinen::CMEditDialog(feld, kontext);
            return false;
        };
        feld.OnKeyDown = [this, &feld](const gui::KeyEvent& key) {
            if (&feld == &Feld("Erstellt"))
                return DialogHilfsroutinen::AendereDatum(this, key, feld);
            if (&feld == &Feld("Bemerkung"))
                return DialogHilfsroutinen::GoPrevious(*this, key);
            return DialogHilfsroutinen::GoPreviousNext(*this, key);
        };
    }
    // A read-only field passes the focus on: the number to the date, the frozen header to the remark.
    const auto weiter = [this](const char* name, const char* ziel) {
        Feld(name).OnGotFocus = [this, name, ziel] {
            if (!spiegeln_ && !Form().TextAenderung.Gesetzt() && Feld(name).ReadOnly())
                Feld(ziel).SetFocus();
        };
    };
    weiter("Nummer", "Erstellt");
    weiter("Erstellt", "Bemerkung");
    for (const char* name : {"VonMonat", "VonJahr", "BisMonat", "BisJahr", "PersKto", "VerbuchMonat", "VerbuchJahr"})
        weiter(name, "Bemerkung");

    // Menu buttons: filled before they open; month and year buttons put their marked entry into the field.
    const auto druck = [this](const char* name, void (L::*h)()) {
        Menue(name).OnMouseDown = [this, name, h](int, int, bool) {
            if (Menue(name).Enabled())
                Lauf([h](L& l) { (l.*h)(); });
            MenueFuellen(name);
            return false;
        };
    };
    druck("VonMonatPop", &L::VonMonatPop_MouseDown);
    druck("VonJahrPop", &L::VonJahrPop_MouseDown);
    druck("BisMonatPop", &L::BisMonatPop_MouseDown);
    druck("BisJahrPop", &L::BisJahrPop_MouseDown);
    druck("VerbuchMonatPop", &L::VerbuchMonatPop_MouseDown);
    druck("VerbuchJahrPop", &L::VerbuchJahrPop_MouseDown);
    druck("AbrechStatusPop", &L::AbrechStatusPop_MouseDown);
    for (const char* name : {"PersKtoPop", "ObjektPop", "EinheitPop"})
        Menue(name).OnMouseDown = [this, name](int, int, bool) {
            MenueFuellen(name);
            return false;
        };
    // Leaving a master-data field narrows its menu to what was typed; the field is judged by its own
    // lookup, never by what the menu lists.
    for (const auto& [feld, menue] :
         {std::pair{"PersKto", "PersKtoPop"}, std::pair{"Objekt", "ObjektPop"}, std::pair{"Einheit", "EinheitPop"}})
        Feld(feld).OnLostFocus = [this, name = menue] {
            if (spiegeln_)
                return;
            Einlesen();
            MenueFuellen(name);
        };
    const auto wahl = [this](const char* name, void (L::*h)(int)) {
        Menue(name).OnAction = [this, name, h] {
            const int index = Menue(name).MenuValue();
            if (Menue(name).Enabled())
                Lauf([h, index](L& l) { (l.*h)(index); });
        };
    };
    wahl("VonMonatPop", &L::VonMonatPop_Action);
    wahl("VonJahrPop", &L::VonJahrPop_Action);
    wahl("BisMonatPop", &L::BisMonatPop_Action);
    wahl("BisJahrPop", &L::BisJahrPop_Action);
    wahl("VerbuchMonatPop", &L::VerbuchMonatPop_Action);
    wahl("VerbuchJahrPop", &L::VerbuchJahrPop_Action);
    wahl("AbrechStatusPop", &L::AbrechStatusPop_Action);
    wahl("ZeitAuswahlPop", &L::ZeitAuswahlPop_Action);
    const auto eintrag = [this](const char* name, void (L::*h)(const std::string&)) {
        Menue(name).OnAction = [this, name, h] {
            gui::BevelButton& b = Menue(name);
            const int index = b.MenuValue();
            if (index < 0 || index >= b.RowCount() || !b.Enabled())
                return;
            const std::string text = b.RowText(index);
            Lauf([h, text](L& l) { (l.*h)(text); });
        };
    };
    eintrag("PersKtoPop", &L::PersKtoPop_Action);
    eintrag("ObjektPop", &L::ObjektPop_Action);
    eintrag("EinheitPop", &L::EinheitPop_Action);
    Menue("BemerkungPop").OnAction = [this] {
        gui::BevelButton& b = Menue("BemerkungPop");
        const int index = b.MenuValue();
        if (index < 0 || !b.Enabled() || Form().TextAenderung.Gesetzt())
            return;
        if (index == b.RowCount() - 1) {
            {
                FestTexte editor;
                editor.Setze("BemerkAbrech");
                editor.ShowModal();
            }
            MenueFuellen("BemerkungPop");
            DialogHilfsroutinen::AllesSelektieren(Feld("Bemerkung"));
            return;
        }
        const std::string text = b.RowText(index);
        b.SetMenuValue(-1);
        Lauf([text](L& l) { l.BemerkungPop_Action(text); });
    };

    // The calendar writes its date into the field (whose own handler runs), then the date is judged.
    Menue("ErstelltKalender").OnAction = [this] {
        gui::TextField& feld = Feld("Erstellt");
        {
            KalenderPopUp kalender;
            kalender.SetzeDatum(feld, Left() + Menue("ErstelltKalender").Left(),
                                Top() + Menue("ErstelltKalender").Top());
            kalender.ShowModal();
            kalender.LeseDatum(feld);
        }
        Lauf([](L& l) { l.ErstelltKalender_Action(); });
    };

    // The positions list: red error rows, striped background, type-ahead, no moves while it is locked.
    gui::ListBox& liste = Hauptliste();
    liste.OnChange = [this] { Lauf([](L& l) { l.DimOk(); }); };
    liste.OnCellClick = [](int, int) { return Leser(); };
    liste.OnKeyDown = [this](const gui::KeyEvent& key) {
        if (Gesperrt() && (key.Is(gui::Keys::Right) || key.Is(gui::Keys::Up) || key.Is(gui::Keys::Down)))
            return true;
        return DialogHilfsroutinen::ListSprung(key.key, Hauptliste());
    };
    liste.OnMouseDown = [](int, int, bool kontext) {
        CMRoutinen::CMStandard(kontext);
        return false;
    };
    // Error rows carry their red in their cells (ListeAusgeben); the background stripes as in every list.
    liste.OnCellBackgroundPaint = [](gui::Graphics& g, int row, int) {
        DialogHilfsroutinen::SchreibeListenHintergrund(g, row);
        return false;
    };
    liste.OnDragRow = [this](int row) -> std::optional<std::string> { return Hauptliste().Cell(row, 0); };

    Knopf("OK").OnAction = [this] { OK_Action(); };
    Knopf("Abbrechen").OnAction = [this] { Abbrechen_Action(); };
    Knopf("DruckButton").OnAction = [this] { Lauf([](L& l) { l.Drucken(); }); };
    Knopf("BuchButton").OnAction = [this] { Lauf([](L& l) { l.Buchen(true); }); };
    Knopf("StornoButton").OnAction = [this] { Lauf([](L& l) { l.Stornieren(); }); };
    Knopf("Aktualisieren").OnAction = [this] { Lauf([](L& l) { l.Aktualisiere(); }); };
}

bool AbrechnungBearbeitenFenster::Gesperrt() const {
    return Leser() || !logik_->Form.AbbrechenAktiv || !logik_->Form.OKAktiv;
}

void AbrechnungBearbeitenFenster::MenueFuellen(const char* name) {
    auto& f = Form();
    gui::BevelButton& b = Menue(name);
    const std::string n = name;
    if (n == "VonMonatPop" || n == "BisMonatPop" || n == "VerbuchMonatPop") {
        PopMenues::ErstelleBevelMonate(b);
        b.SetMenuValue(n == "VonMonatPop" ? f.VonMonatWahl : n == "BisMonatPop" ? f.BisMonatWahl : f.VerbuchMonatWahl);
    } else if (n == "VonJahrPop" || n == "BisJahrPop" || n == "VerbuchJahrPop") {
        PopMenues::Fill(b, PopMenues::ErstelleJahre(f.ErstesMenueJahr + 5));
        b.SetMenuValue(n == "VonJahrPop" ? f.VonJahrWahl : n == "BisJahrPop" ? f.BisJahrWahl : f.VerbuchJahrWahl);
    } else if (n == "ZeitAuswahlPop") {
        PopMenues::ErstelleBevelZeitAuswahl(b);
    } else if (n == "AbrechStatusPop") {
        b.RemoveAllRows();
        for (const auto& e : f.AbrechStatusMenue)
            b.AddRow(e);
        b.SetMenuValue(f.AbrechStatusIndex);
    } else if (n == "PersKtoPop") {
        PopMenues::ErstelleBevelDebitorenKonten(b, f.PersKto);
    } else if (n == "ObjektPop") {
        PopMenues::ErstelleBevelObjekte(b, f.Objekt);
    } else if (n == "EinheitPop") {
        PopMenues::ErstelleBevelEinheiten(b, f.ObjektOK ? f.Objekt : std::string(), f.Einheit);
    } else if (n == "BemerkungPop") {
        PopMenues::ErstelleBevelFestTexte(b, "BemerkAbrech");
        b.SetMenuValue(-1);
    }
}

// --- Reading and writing the form ----------------------------------------------------------------------

void AbrechnungBearbeitenFenster::Einlesen() {
    auto& f = Form();
    for (const auto& z : kFelder)
        f.*z.text = Feld(z.name).Text();
}

void AbrechnungBearbeitenFenster::ListeAusgeben() {
    const auto& liste = Form().Liste();
    std::vector<std::vector<std::string>> zeilen;
    std::vector<bool> fehler;
    zeilen.reserve(static_cast<std::size_t>(liste.Anzahl()));
    for (int r = 0; r < liste.Anzahl(); ++r) {
        std::vector<std::string> zellen;
        for (int c = 0; c < 7; ++c)
            zellen.push_back(liste.Text(r, c));
        zeilen.push_back(std::move(zellen));
        fehler.push_back(liste.Haken(r, 11));
    }
    if (zeilen == gezeigt_ && fehler == fehlerZeilen_)
        return;
    gezeigt_ = zeilen;
    fehlerZeilen_ = fehler;
    gui::ListBox& box = Hauptliste();
    box.SetRows(std::move(zeilen));
    const auto* puffer = dynamic_cast<const PositionsPuffer*>(&liste);
    for (int r = 0; r < box.RowCount(); ++r) {
        for (int c = 0; c < 7; ++c) {
            if (puffer) {
                const auto a = puffer->Ausrichten(r, c);
                box.SetCellAlignment(r, c,
                                     a == PositionsListe::Ausrichtung::Rechts  ? gui::Alignment::Right
                                     : a == PositionsListe::Ausrichtung::Links ? gui::Alignment::Left
                                                                               : gui::Alignment::Default);
            }
            box.SetCellTextColor(r, c,
                                 fehlerZeilen_[static_cast<std::size_t>(r)]
                                     ? std::optional<gui::Color>(Farbe(GlobaleDaten::Rot))
                                     : std::nullopt);
        }
    }
}

void AbrechnungBearbeitenFenster::Ausgeben() {
    Spiegeln();
    // The focus moves after the controls show the model, so a read-only field it lands on passes it on
    // as the user's own focus would.
    if (!fokus_.empty()) {
        const std::string feld = std::exchange(fokus_, {});
        if (auto* w = ControlAs<gui::TextField>(feld)) {
            if (fokusAlles_)
                DialogHilfsroutinen::AllesSelektieren(*w);
            else
                w->SetFocus();
        }
    }
}

void AbrechnungBearbeitenFenster::Spiegeln() {
    auto& f = Form();
    struct Spiegel {
        bool& s;
        explicit Spiegel(bool& x) : s(x) { s = true; }
        ~Spiegel() { s = false; }
    } spiegel(spiegeln_);
    if (Title() != f.Titel && !f.Titel.empty())
        SetTitle(f.Titel);
    for (const auto& z : kFelder) {
        gui::TextField& w = Feld(z.name);
        if (w.Text() != f.*z.text)
            w.SetText(f.*z.text);
    }
    for (const auto& z : kAusgaben) {
        gui::Label& w = Beschriftung(z.name);
        if (w.Text() != f.*z.text)
            w.SetText(f.*z.text);
    }
    // Marks first, then the frozen header's red, which a valid frozen field shows.
    for (const auto& m : kMarken)
        DialogHilfsroutinen::SetzeTextFehler(Feld(m.name), f.*m.flag);
    if (f.Buchhaltung) {
        DialogHilfsroutinen::SetzeTextFehler(Feld("VerbuchMonat"), f.BuchMonatOK);
        DialogHilfsroutinen::SetzeTextFehler(Feld("VerbuchJahr"), f.BuchJahrOK);
    }
    const gui::Color rot = Farbe(GlobaleDaten::Rot), schwarz = Farbe(GlobaleDaten::Schwarz);
    const gui::Color kopf = f.KopfEditierbar ? schwarz : rot;
    for (const char* name : kKopfFelder) {
        gui::TextField& w = Feld(name);
        if (w.ReadOnly() == f.KopfEditierbar)
            w.SetReadOnly(!f.KopfEditierbar);
        if (!f.KopfEditierbar && !w.Italic())
            w.SetTextColor(rot);
    }
    for (const char* name : kKopfLabels)
        Beschriftung(name).SetTextColor(kopf);
    for (const char* name : kKopfMenues) {
        const bool an = f.KopfEditierbar && (f.Buchhaltung || std::string(name).rfind("Verbuch", 0) != 0);
        if (Menue(name).Enabled() != an)
            Menue(name).SetEnabled(an);
    }
    Feld("Erstellt").SetReadOnly(!f.ErstelltEditierbar);
    if (f.ErstelltRot && !Feld("Erstellt").Italic())
        Feld("Erstellt").SetTextColor(rot);
    Beschriftung("ErstelltText").SetTextColor(f.ErstelltRot ? rot : schwarz);
    Menue("ErstelltKalender").SetEnabled(f.KalenderAktiv);
    Feld("Nummer").SetReadOnly(f.NummerNurLesen);
    if (f.NummerRot) {
        Beschriftung("NummerText").SetTextColor(rot);
        Feld("Nummer").SetTextColor(rot);
    }
    for (const char* name : kBuchungsZeile)
        if (ControlByName(name)->Visible() != f.Buchhaltung)
            ControlByName(name)->SetVisible(f.Buchhaltung);
    Beschriftung("PersKtoText").SetText(f.Buchhaltung ? Resourcen::ResKontoDP() : Resourcen::ResNutzerDP());
    Knopf("BuchButton").SetVisible(f.Buchhaltung);
    Knopf("StornoButton").SetVisible(f.Buchhaltung);

    Knopf("OK").SetCaption(f.OKText);
    Knopf("OK").SetEnabled(f.OKAktiv);
    Knopf("OK").SetDefault(f.OKStandard);
    SetDefaultButton(f.OKStandard ? &Knopf("OK") : nullptr);
    Knopf("Abbrechen").SetEnabled(f.AbbrechenAktiv);
    Knopf("DruckButton").SetEnabled(f.DruckAktiv);
    Knopf("BuchButton").SetEnabled(f.BuchAktiv);
    Knopf("StornoButton").SetEnabled(f.StornoAktiv);
    Knopf("Aktualisieren").SetEnabled(f.AktualisierenAktiv);
    Hinweis().SetVisible(f.HinweisSichtbar);
    InArbeit().SetVisible(f.InArbeitSichtbar);
    for (const char* name : kNutzung)
        Beschriftung(name).SetVisible(f.NutzungSichtbar);

    // The sums: net, VAT and gross rows, or one amount row in the net row's place, or none.
    const bool drei = f.DreiSummenZeilen();
    for (const char* name : {"NettoSummeText", "NettoSumme", "MwstSummeText", "MwstSumme"})
        Beschriftung(name).SetVisible(drei);
    Beschriftung("BruttoSummeText").SetText(drei ? Resourcen::ResBruttoDP() : Resourcen::ResBetragDP());
    const int netto = Beschriftung("NettoSumme").Top(), mwst = Beschriftung("MwstSumme").Top();
    const int zeile = drei ? mwst + (mwst - netto) : netto;
    Beschriftung("BruttoSummeText").SetTop(zeile);
    Beschriftung("BruttoSumme").SetTop(zeile);
    Beschriftung("BruttoSummeText").SetVisible(f.ErgebnisSichtbar);
    Beschriftung("BruttoSumme").SetVisible(f.ErgebnisSichtbar);

    // The marks of the menu buttons follow the model's.
    for (const auto& [name, wert] :
         {std::pair{"VonMonatPop", f.VonMonatWahl}, std::pair{"BisMonatPop", f.BisMonatWahl},
          std::pair{"VonJahrPop", f.VonJahrWahl}, std::pair{"BisJahrPop", f.BisJahrWahl},
          std::pair{"VerbuchMonatPop", f.VerbuchMonatWahl}, std::pair{"VerbuchJahrPop", f.VerbuchJahrWahl},
          std::pair{"AbrechStatusPop", f.AbrechStatusIndex}})
        if (wert < Menue(name).RowCount() && Menue(name).MenuValue() != wert)
            Menue(name).SetMenuValue(wert);
    ListeAusgeben();

    if (!f.ZeitraumHinweis.empty()) {
        DialogHilfsroutinen::ToolTipAusgabe(*this, Feld("BisJahr"), f.ZeitraumHinweis);
        f.ZeitraumHinweis.clear();
    }
}

// --- Host ----------------------------------------------------------------------------------------------

void AbrechnungBearbeitenFenster::Meldung(const std::string& text) {
    gui::MsgBox(StringUtils::ErsetzeText(text));
}

bool AbrechnungBearbeitenFenster::Frage(const std::string& titel, const std::string& text, const std::string& ja,
                                        const std::string& nein) {
    gui::MessageDialog d;
    d.title = titel;
    d.message = StringUtils::ErsetzeText(text);
    d.icon = gui::MessageIcon::Caution;
    d.actionCaption = ja;
    d.cancelCaption = nein;
    return d.ShowModal() == gui::MessageDialog::Result::Action;
}

void AbrechnungBearbeitenFenster::Schliessen() {
    Close();
}

void AbrechnungBearbeitenFenster::LadeFensterInfo(const std::string& fensterName) {
    offenerName_ = fensterName;
    FensterRoutinen::LadeFensterInfo(*this, fensterName);
}

void AbrechnungBearbeitenFenster::SetzeSpaltenWerte(const std::string& fensterName, int liste) {
    FensterRoutinen::SetzeSpaltenWerte(fensterName, liste, Hauptliste());
}

void AbrechnungBearbeitenFenster::Fokus(const std::string& feld, bool allesSelektieren) {
    fokus_ = feld;
    fokusAlles_ = allesSelektieren;
}

// --- Entry points and events ---------------------------------------------------------------------------

void AbrechnungBearbeitenFenster::Eroeffne() {
    DialogHilfsroutinen::DialogPrepare(this, &Knopf("OK"), &Knopf("Abbrechen"));
    for (const char* name : {"NettoSumme", "MwstSumme", "BruttoSumme"})
        Beschriftung(name).SetMultiline(true);
    for (const char* name :
         {"AbrechStatusPop", "VonMonatPop", "VonJahrPop", "BisMonatPop", "BisJahrPop", "ZeitAuswahlPop",
          "VerbuchMonatPop", "VerbuchJahrPop", "BemerkungPop", "ObjektPop", "EinheitPop", "PersKtoPop"})
        DialogHilfsroutinen::SetzeBevelDarkMenu(Menue(name));
    logik_->Oeffnen();
    for (const char* name : {"AbrechStatusPop", "VonMonatPop", "VonJahrPop", "BisMonatPop", "BisJahrPop",
                             "ZeitAuswahlPop", "VerbuchMonatPop", "VerbuchJahrPop", "BemerkungPop"})
        MenueFuellen(name);
    Ausgeben();
}

void AbrechnungBearbeitenFenster::SetzeEinfuegen() {
    Einlesen();
    logik_->SetzeEinfuegen();
    Ausgeben();
}

bool AbrechnungBearbeitenFenster::SetzeAendern(const std::string& statementId) {
    Einlesen();
    const bool ok = logik_->SetzeAendern(statementId);
    Ausgeben();
    return ok;
}

bool AbrechnungBearbeitenFenster::SetzeKopieren(const std::string& sourceId, const std::string& newId) {
    Einlesen();
    const bool ok = logik_->SetzeKopieren(sourceId, newId);
    Ausgeben();
    return ok;
}

void AbrechnungBearbeitenFenster::Aktualisiere() {
    if (!IstOffen())
        return;
    Lauf([](AbrechnungBearbeiten& l) { l.Aktualisiere(); });
}

void AbrechnungBearbeitenFenster::OK_Action() {
    Lauf([](AbrechnungBearbeiten& l) { l.Speichern(true); });
}

void AbrechnungBearbeitenFenster::Abbrechen_Action() {
    if (Knopf("Abbrechen").Enabled())
        Close();
}

bool AbrechnungBearbeitenFenster::_AblageSchliessen_Action() {
    Close();
    return false;
}

bool AbrechnungBearbeitenFenster::_AblageDrucken_Action() {
    Lauf([](AbrechnungBearbeiten& l) { l.Drucken(); });
    return false;
}

bool AbrechnungBearbeitenFenster::_ExportierenPDF_Action() {
    Lauf([](AbrechnungBearbeiten& l) { l.AbrechnungDrucken(true); });
    return false;
}

bool AbrechnungBearbeitenFenster::Event_CancelClose(bool appQuitting) {
    if (logik_->DarfSchliessen())
        return false;
    // What Book, Reverse or Print changed lives only in the form until OK saves it.
    if (appQuitting)
        Meldung(AbrechnungBearbeiten::ResBeendenGesperrt());
    return true;
}

void AbrechnungBearbeitenFenster::Event_Close() {
    const std::string name = Form().Aendern ? "AbrechnungAendern" : "AbrechnungEinfuegen";
    FensterRoutinen::SpeichereFensterInfo(*this, name);
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetListenSpalten(name, 2, Hauptliste());
    offenerName_.clear();
}

void AbrechnungBearbeitenFenster::Event_Activate() {
    if (!bereit_)
        return;
    Lauf([](AbrechnungBearbeiten& l) { l.DimOk(); });
}

void AbrechnungBearbeitenFenster::Event_EnableMenuItems() {
    if (auto bar = MenuBar()) {
        for (const char* name : {"AblageSchliessen", "AblageDrucken"})
            if (auto item = bar->FindItem(name))
                item->SetEnabled(true);
    }
}

void AbrechnungBearbeitenFenster::Event_Resized() {
    // The gross row follows the VAT row's place after the resize.
    if (bereit_)
        Ausgeben();
}
