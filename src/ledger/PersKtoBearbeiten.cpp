#include "ledger/PersKtoBearbeiten.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/TransactionScope.h"
#include "platform/Files.h"
#include "platform/Utf8.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/Icons.h"
#include "platform/gui/Label.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/DialogHilfsroutinenLook.h"
#include "ui/FensterRoutinen.h"
#include "ui/KalenderPopUp.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/FestTexte.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

constexpr const char* kLaender = "Laender";
constexpr const char* kAnreden = "Anrede";

bool Buchhaltung() {
    return DBInterface::DBAvailKonten();
}

// A picture of the program's picture folder, else the desktop theme's icon of the name.
void Bild(gui::BevelButton& button, const char* datei, const char* themaName, int groesse) {
    const auto ordner = platform::Files::ExecutableFolder() / StringUtils::GetResourceOrdner();
    if (auto picture = gui::NamedPicture(ordner, datei, themaName, groesse))
        button.SetPicture(*picture);
}

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::string::size_type anfang = 0;
    for (;;) {
        const auto ende = text.find('\n', anfang);
        std::string zeile = text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        zeilen.push_back(zeile);
        if (ende == std::string::npos)
            return zeilen;
        anfang = ende + 1;
    }
}

} // namespace

// --- The window ----------------------------------------------------------------------------------------

PersKtoBearbeiten::PersKtoBearbeiten() : gui::Window(gui::Window::Kind::Document, 910, 692) {
    {
        // From creation to the end of the opening the program fills the form; no handler acts.
        auto halt = TextAenderung.Setze();
        CreateControls();
        // The controls' own open steps, then the window's: the menus are filled before anything is
        // checked.
        KontoText_Open();
        ArtPop_Open();
        SachKtoPop_Open();
        AnredePop_Open();
        LandPop_Open();
        MandatsArtPop_Open();
        AbrechnungPop_Open();
        Eroeffne();
    }
    // The window's preparation makes bevel buttons focusable; on this form the menu and picture buttons
    // stay out of the Tab order, so Tab goes from field to field.
    for (gui::BevelButton* b : {ArtPop, AbrechnungPop, SachKtoPop, AnredePop, LandPop, ImportierevCard, AdressBuch,
                                MandatsDatumKalender, MailButton, WebButton})
        b->SetAcceptsFocus(false);
}

PersKtoBearbeiten::~PersKtoBearbeiten() {
    ui::DialogParts::LoeseHandler(*this);
    // The panels' controls belong to the window; the panels go first so that none calls back into it.
    NutzerWerte.reset();
    KonstWerte.reset();
    TextInhalt.reset();
    KostenWerte.reset();
    ZaehlerStaende.reset();
    ZahlungenBetraege.reset();
    Dokumente.reset();
}

// --- The form -------------------------------------------------------------------------------------------

void PersKtoBearbeiten::CreateControls() {
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetPlacement(gui::Window::Placement::MainScreenCentre);
    SetMenuBar(gui::Application::Instance() ? gui::Application::Instance()->MenuBar() : nullptr);
    ErstelleKopf();
    ErstelleAdresse();
    ErstelleBanking();
    ErstelleKontakt();
    ErstelleMahnung();
    ErstellePanels();
    Binde();
}

namespace {

gui::TextField& Feld(gui::Container& c, const char* name, gui::Rect r, int laenge, const std::string& hilfe, int tab,
                     unsigned locks = gui::LockLeftTop) {
    auto& f = c.Add<gui::TextField>(name, r, locks);
    f.SetMaximumLength(laenge);
    f.SetHelpTag(hilfe);
    f.SetTabIndex(tab);
    return f;
}

gui::Label& Beschriftung(gui::Container& c, const char* name, gui::Rect r, const std::string& text) {
    auto& l = c.Add<gui::Label>(name, r);
    l.SetText(text);
    return l;
}

gui::BevelButton& MenueKnopf(gui::Container& c, const char* name, gui::Rect r, unsigned locks = gui::LockLeftTop) {
    auto& b = c.Add<gui::BevelButton>(name, r, locks);
    b.SetAcceptsFocus(false);
    return b;
}

} // namespace

void PersKtoBearbeiten::ErstelleKopf() {
    KontoText = &Beschriftung(*this, "KontoText", {20, 20, 47, 18}, Resourcen::ResKontoDP());
    Konto = &Feld(*this, "Konto", {65, 18, 52, 22}, 5, HlpKonto(), 1);
    Konto->SetFilter(gui::TextField::InputFilter::Digits);
    ArtText = &Beschriftung(*this, "ArtText", {136, 20, 39, 18}, Resourcen::ResArtDP());
    ArtText->SetAlignment(gui::Alignment::Right);
    Art = &Feld(*this, "Art", {182, 18, 30, 22}, 1, HlpKontoArt(), 3);
    Art->SetText("K");
    // A letter stands for an entry of the type list: it is typed in capitals, as the check compares it.
    Art->SetUpperCase(true);
    ArtPop = &MenueKnopf(*this, "ArtPop", {219, 19, 21, 20});
    AbrechnungText = &Beschriftung(*this, "AbrechnungText", {253, 20, 83, 18}, Resourcen::ResAbrechnungDP());
    AbrechnungText->SetAlignment(gui::Alignment::Right);
    Abrechnung = &Feld(*this, "Abrechnung", {342, 18, 30, 22}, 1, HlpAbrechnung(), 6);
    Abrechnung->SetText("B");
    Abrechnung->SetUpperCase(true);
    AbrechnungPop = &MenueKnopf(*this, "AbrechnungPop", {379, 19, 21, 20});
    ImportierevCard = &MenueKnopf(*this, "ImportierevCard", {843, 17, 36, 30});
    Bild(*ImportierevCard, "vCardBild", "contact-new", 24);
    AdressBuch = &MenueKnopf(*this, "AdressBuch", {854, 17, 36, 30});
    Bild(*AdressBuch, "AdressbuchBild", "x-office-address-book", 24);

    SachKtoText = &Beschriftung(*this, "SachKtoText", {20, 50, 70, 18}, Resourcen::ResSachkontoDP());
    SachKto = &Feld(*this, "SachKto", {94, 48, 45, 22}, 4, HlpSachkonto(), 11);
    SachKtoPop = &MenueKnopf(*this, "SachKtoPop", {147, 49, 21, 20});
    SachKtoAus = &Beschriftung(*this, "SachKtoAus", {175, 50, 715, 18}, "");

    TextText = &Beschriftung(*this, "TextText", {20, 80, 34, 18}, Resourcen::ResTextDP());
    TextFeld = &Feld(*this, "Text", {56, 78, 834, 22}, 250, HlpText(), 15);
    TextFeld->SetSpellChecking(true);

    HauptPanel = &Add<gui::TabPanel>("HauptPanel", {20, 110, 870, 525}, gui::LockLeft | gui::LockTop | gui::LockBottom);
    HauptPanel->SetTabIndex(16);
    for (const std::string& titel :
         {Resourcen::ResAllgemein(), Resourcen::ResEinheiten(), Resourcen::ResKonstanten(), Resourcen::ResTexte(),
          Resourcen::ResKosten(), Resourcen::ResZaehler(), Resourcen::ResZahlungen(), Resourcen::ResDokumente()})
        HauptPanel->AddPage(titel);

    Abbrechen = &Add<gui::PushButton>("Abbrechen", {700, 652, 90, 20}, gui::LockLeft | gui::LockBottom);
    Abbrechen->SetCaption(Resourcen::ResAbbrechen());
    Abbrechen->SetTabIndex(17);
    OK = &Add<gui::PushButton>("OK", {810, 652, 80, 20}, gui::LockLeft | gui::LockBottom);
    OK->SetCaption(Resourcen::ResEinfuegen());
    OK->SetTabIndex(18);
    SetCancelButton(Abbrechen);
}

void PersKtoBearbeiten::ErstelleAdresse() {
    gui::TabPage& s = HauptPanel->Page(0);
    const unsigned breit = gui::LockLeft | gui::LockTop | gui::LockRight;
    AdressBox = &s.Add<gui::GroupBox>("AdressBox", {36, 150, 407, 210});
    AdressBox->SetCaption(Resourcen::ResAdresseDP());
    AdressBox->SetTextSize(12);
    AnredeText = &Beschriftung(s, "AnredeText", {45, 178, 57, 18}, Resourcen::ResAnredeDP());
    Anrede = &Feld(s, "Anrede", {104, 176, 300, 22}, 250, HlpAnrede(), 1, breit);
    AnredePop = &MenueKnopf(s, "AnredePop", {410, 177, 21, 20}, gui::LockTop | gui::LockRight);
    NameText = &Beschriftung(s, "NameText", {45, 208, 45, 18}, Resourcen::ResNameDP());
    Name = &Feld(s, "Name", {104, 206, 327, 22}, 250, HlpName(), 2, breit);
    ZusatzText = &Beschriftung(s, "ZusatzText", {45, 238, 57, 18}, Resourcen::ResZusatzDP());
    Zusatz = &Feld(s, "Zusatz", {104, 236, 327, 22}, 250, HlpZusatz(), 3, breit);
    StrasseText = &Beschriftung(s, "StrasseText", {45, 268, 54, 18}, Resourcen::ResStrasseDP());
    Strasse = &Feld(s, "Strasse", {104, 266, 327, 22}, 250, HlpStrasse(), 4, breit);
    OrtText = &Beschriftung(s, "OrtText", {45, 298, 57, 18}, Resourcen::ResPLZOrtDP());
    PLZ = &Feld(s, "PLZ", {105, 296, 55, 22}, 10, HlpPLZ(), 5);
    Ort = &Feld(s, "Ort", {164, 296, 267, 22}, 250, HlpOrt(), 6, breit);
    LandText = &Beschriftung(s, "LandText", {45, 328, 57, 18}, Resourcen::ResLandDP());
    Land = &Feld(s, "Land", {104, 327, 301, 22}, 250, HlpLand(), 7, breit);
    LandPop = &MenueKnopf(s, "LandPop", {410, 328, 21, 20}, gui::LockTop | gui::LockRight);
}

void PersKtoBearbeiten::ErstelleBanking() {
    gui::TabPage& s = HauptPanel->Page(0);
    BankingBox = &s.Add<gui::GroupBox>("BankingBox", {463, 150, 410, 270});
    BankingBox->SetCaption(Resourcen::ResOnlineBankingDP());
    BankingBox->SetTextSize(12);
    OnlineBankingPop = &s.Add<gui::PopupMenu>("OnlineBankingPop", {472, 176, 266, 20});
    OnlineBankingPop->SetHelpTag(HlpOnlineBanking());
    OnlineBankingPop->SetTabIndex(10);
    for (const std::string& zeile : Zeilen(Resourcen::ResOnlineBankingArten()))
        OnlineBankingPop->AddRow(zeile);
    OnlineBankingPop->SetListIndex(0);

    // The order of creation is the form's; the tab order is the one a user goes through.
    KontonameText = &Beschriftung(s, "KontonameText", {472, 208, 96, 18}, Resourcen::ResFremdkontoDP());
    Kontoname = &Feld(s, "Kontoname", {574, 206, 286, 22}, 250, HlpFremdkonto(), 12);
    KontoInhaberText = &Beschriftung(s, "KontoInhaberText", {472, 238, 54, 18}, Resourcen::ResInhaberDP());
    KontoInhaber = &Feld(s, "KontoInhaber", {574, 236, 286, 22}, 250, HlpInhaber(), 14);
    BLZText = &Beschriftung(s, "BLZText", {472, 268, 96, 18}, Resourcen::ResBLZInlandDP());
    BLZ = &Feld(s, "BLZ", {574, 266, 286, 22}, 250, HlpBIC(), 16);
    KtoNrText = &Beschriftung(s, "KtoNrText", {472, 298, 96, 18}, Resourcen::ResKtoNrInlandDP());
    KtoNr = &Feld(s, "KtoNr", {574, 296, 286, 22}, 250, HlpIBAN(), 18);
    MandatsArtText = &Beschriftung(s, "MandatsArtText", {472, 388, 96, 18}, Resourcen::ResArtDP());
    MandatsDatum = &Feld(s, "MandatsDatum", {574, 356, 90, 22}, 10, HlpMandatsDatum(), 22);
    MandatsDatumText = &Beschriftung(s, "MandatsDatumText", {472, 358, 97, 18}, ResMandatsDatumDP());
    MandatsID = &Feld(s, "MandatsID", {574, 326, 286, 22}, 250, HlpMandatsID(), 20);
    MandatsIDText = &Beschriftung(s, "MandatsIDText", {472, 328, 96, 18}, ResMandatsIDDP());
    MandatsDatumKalender = &MenueKnopf(s, "MandatsDatumKalender", {676, 356, 23, 23});
    Bild(*MandatsDatumKalender, "KalenderIcon", "x-office-calendar", 16);
    MandatsArtPop = &s.Add<gui::PopupMenu>("MandatsArtPop", {574, 387, 286, 20});
    MandatsArtPop->SetHelpTag(HlpMandatsArt());
    MandatsArtPop->SetTabIndex(24);
}

void PersKtoBearbeiten::ErstelleKontakt() {
    gui::TabPage& s = HauptPanel->Page(0);
    KontaktBox = &s.Add<gui::GroupBox>("KontaktBox", {36, 425, 837, 121});
    KontaktBox->SetCaption(Resourcen::ResKontaktDP());
    KontaktBox->SetTextSize(12);
    TelefonText = &Beschriftung(s, "TelefonText", {48, 453, 59, 18}, Resourcen::ResTelefonDP());
    Telefon = &Feld(s, "Telefon", {104, 451, 336, 22}, 250, HlpTelefon(), 31);
    MobilText = &Beschriftung(s, "MobilText", {48, 483, 45, 18}, Resourcen::ResMobilDP());
    Mobil = &Feld(s, "Mobil", {104, 481, 336, 22}, 250, HlpMobil(), 36);
    FaxText = &Beschriftung(s, "FaxText", {48, 513, 45, 18}, Resourcen::ResFaxDP());
    Fax = &Feld(s, "Fax", {104, 511, 336, 22}, 250, HlpFax(), 41);
    MailText = &Beschriftung(s, "MailText", {468, 453, 45, 18}, Resourcen::ResMailDP());
    Mail = &Feld(s, "Mail", {516, 451, 316, 22}, 250, HlpMail(), 33);
    MailButton = &MenueKnopf(s, "MailButton", {838, 451, 22, 22});
    MailButton->SetHelpTag(Resourcen::HlpMailStarten());
    Bild(*MailButton, "MailIcon", "mail-message-new", 16);
    WebText = &Beschriftung(s, "WebText", {468, 483, 45, 18}, Resourcen::ResWebDP());
    Web = &Feld(s, "Web", {516, 481, 316, 22}, 250, HlpWWW(), 38);
    WebButton = &MenueKnopf(s, "WebButton", {838, 481, 22, 22});
    WebButton->SetHelpTag(Resourcen::HlpWebStarten());
    Bild(*WebButton, "WebIcon", "web-browser", 16);
}

void PersKtoBearbeiten::ErstelleMahnung() {
    gui::TabPage& s = HauptPanel->Page(0);
    MahnungBox = &s.Add<gui::GroupBox>("MahnungBox", {36, 555, 838, 60});
    MahnungBox->SetCaption(ResMahnungDP());
    auto tage = [&](const char* name, gui::Rect r, int tab) {
        auto& f = Feld(s, name, r, 3, "", tab);
        // Three digit positions; a blank one counts as none.
        f.SetFilter(gui::TextField::InputFilter::Digits);
        return &f;
    };
    Mahnung1 = tage("Mahnung1", {162, 583, 37, 22}, 51);
    Mahnung1Nach = &Beschriftung(s, "Mahnung1Nach", {206, 585, 49, 18}, Resourcen::ResTagen());
    Mahnung2Text = &Beschriftung(s, "Mahnung2Text", {298, 585, 112, 18}, Resourcen::ResMahnung2());
    Mahnung2 = tage("Mahnung2", {414, 583, 37, 22}, 54);
    Mahnung2Nach = &Beschriftung(s, "Mahnung2Nach", {458, 585, 49, 18}, Resourcen::ResTagen());
    Mahnung3Text = &Beschriftung(s, "Mahnung3Text", {550, 585, 114, 18}, Resourcen::ResMahnung3());
    Mahnung3 = tage("Mahnung3", {666, 583, 37, 22}, 57);
    Mahnung3Nach = &Beschriftung(s, "Mahnung3Nach", {710, 585, 49, 18}, Resourcen::ResTagen());
    Mahnung1Text = &Beschriftung(s, "Mahnung1Text", {48, 585, 109, 18}, Resourcen::ResMahnung1());
}

void PersKtoBearbeiten::ErstellePanels() {
    const gui::Rect platz{36, 150, 838, 470};
    const unsigned locks = gui::LockLeft | gui::LockTop | gui::LockBottom;
    using A = WertePanels::Art;
    NutzerWerte = WertePanels::Erstelle(A::Nutzer, HauptPanel->Page(1), "NutzerWerte", platz, locks);
    KonstWerte = WertePanels::Erstelle(A::Konstanten, HauptPanel->Page(2), "KonstWerte", platz, locks);
    TextInhalt = WertePanels::Erstelle(A::Texte, HauptPanel->Page(3), "TextInhalt", platz, locks);
    KostenWerte = WertePanels::Erstelle(A::Kosten, HauptPanel->Page(4), "KostenWerte", platz, locks);
    ZaehlerStaende = WertePanels::Erstelle(A::Zaehler, HauptPanel->Page(5), "ZaehlerStaende", platz, locks);
    ZahlungenBetraege = WertePanels::Erstelle(A::Zahlungen, HauptPanel->Page(6), "ZahlungenBetraege", platz, locks);
    Dokumente = WertePanels::Erstelle(A::Dokumente, HauptPanel->Page(7), "Dokumente", platz, locks);
}

void PersKtoBearbeiten::Binde() {
    auto weiter = [this](const gui::KeyEvent& key) { return DialogHilfsroutinen::GoPreviousNext(*this, key); };
    auto kontext = [](gui::TextField& f) {
        return [&f](int, int, bool context) {
            CMRoutinen::CMEditDialog(f, context);
            return false;
        };
    };
    // Every field the user types into: Return moves on, the context menu offers cut, copy and paste,
    // and any input counts as not yet saved.
    for (gui::TextField* f :
         {Konto,  Art,       SachKto,      Name,     Zusatz,   Strasse,    PLZ,          Ort,     Land,
          Anrede, Kontoname, KontoInhaber, BLZ,      KtoNr,    MandatsID,  Telefon,      Mobil,   Fax,
          Mail,   Web,       Mahnung1,     Mahnung2, TextFeld, Abrechnung, MandatsDatum, Mahnung3}) {
        f->OnKeyDown = weiter;
        f->OnMouseDown = kontext(*f);
        f->OnTextChange = [this] {
            if (!TextAenderung.Gesetzt())
                Geaendert = true;
        };
    }
    // The reminder field of a modal-like form offers only cut, copy and paste.
    Mahnung1->OnMouseDown = [this](int, int, bool context) {
        CMRoutinen::CMEditModal(*Mahnung1, context);
        return false;
    };
    MandatsDatum->OnKeyDown = [this](const gui::KeyEvent& key) {
        return DialogHilfsroutinen::AendereDatum(this, key, *MandatsDatum);
    };
    // Plain Return in the last reminder field goes on to the window, whose default button OK is then.
    Mahnung3->OnKeyDown = [this](const gui::KeyEvent& key) { return DialogHilfsroutinen::GoPrevious(*this, key); };

    auto aenderung = [this](std::function<void()> handler) {
        return [this, handler = std::move(handler)] {
            if (!TextAenderung.Gesetzt())
                Geaendert = true;
            handler();
        };
    };
    Konto->OnGotFocus = [this] { Konto_GotFocus(); };
    Konto->OnTextChange = aenderung([this] { Konto_TextChange(); });
    Art->OnGotFocus = [this] { Art_GotFocus(); };
    Art->OnTextChange = aenderung([this] { Art_TextChange(); });
    Abrechnung->OnGotFocus = [this] { Abrechnung_GotFocus(); };
    Abrechnung->OnTextChange = aenderung([this] { Abrechnung_TextChange(); });
    SachKto->OnTextChange = aenderung([this] { SachKto_TextChange(); });
    SachKto->OnLostFocus = [this] { SachKto_LostFocus(); };
    Anrede->OnGotFocus = [this] { Anrede_GotFocus(); };
    Anrede->OnTextChange = aenderung([this] { Anrede_TextChange(); });
    Land->OnGotFocus = [this] { Land_GotFocus(); };
    Land->OnTextChange = aenderung([this] { Land_TextChange(); });
    KtoNr->OnTextChange = aenderung([this] { NurDimOk_TextChange(); });
    MandatsID->OnTextChange = aenderung([this] { NurDimOk_TextChange(); });
    TextFeld->OnTextChange = aenderung([this] { NurDimOk_TextChange(); });
    MandatsDatum->OnTextChange = aenderung([this] { MandatsDatum_TextChange(); });
    MandatsDatum->OnLostFocus = [this] { MandatsDatum_LostFocus(); };
    Mail->OnLostFocus = [this] { Mail_LostFocus(); };
    Mahnung1->OnTextChange = aenderung([this] { Mahnung_TextChange(1); });
    Mahnung2->OnTextChange = aenderung([this] { Mahnung_TextChange(2); });
    Mahnung3->OnTextChange = aenderung([this] { Mahnung_TextChange(3); });
    Mahnung3->OnGotFocus = [this] { Mahnung3_GotFocus(); };
    Mahnung3->OnLostFocus = [this] { Mahnung3_LostFocus(); };

    ArtPop->OnMouseDown = [this](int, int, bool) { return ArtPop_MouseDown(); };
    ArtPop->OnAction = [this] { ArtPop_Action(); };
    AbrechnungPop->OnMouseDown = [this](int, int, bool) { return AbrechnungPop_MouseDown(); };
    AbrechnungPop->OnAction = [this] { AbrechnungPop_Action(); };
    SachKtoPop->OnMouseDown = [this](int, int, bool) { return SachKtoPop_MouseDown(); };
    SachKtoPop->OnAction = [this] { SachKtoPop_Action(); };
    AnredePop->OnAction = [this] { AnredePop_Action(); };
    LandPop->OnAction = [this] { LandPop_Action(); };
    OnlineBankingPop->OnChange = [this] {
        if (!TextAenderung.Gesetzt())
            Geaendert = true;
        OnlineBankingPop_Change();
    };
    MandatsArtPop->OnChange = [this] {
        if (!TextAenderung.Gesetzt())
            Geaendert = true;
    };
    MandatsDatumKalender->OnAction = [this] { MandatsDatumKalender_Action(); };
    MailButton->OnAction = [this] { MailButton_Action(); };
    WebButton->OnAction = [this] { WebButton_Action(); };
    ImportierevCard->OnAction = [this] { ImportierevCard_Action(); };
    // The address book has no function on this desktop; the window's opening hides it.
    AdressBuch->OnAction = [] {};
    AdressBuch->OnMouseDown = [](int, int, bool) { return false; };
    Abbrechen->OnAction = [this] { Abbrechen_Action(); };
    OK->OnAction = [this] { OK_Action(); };
    AddMenuHandler("AblageSchliessen", [this] { return _AblageSchliessen_Action(); });
}

// --- Panels ------------------------------------------------------------------------------------------

void PersKtoBearbeiten::FuellePanels(const std::string& id) {
    NutzerWerte->ErstelleListe(id, 0);
    KonstWerte->ErstelleListe(id, kEbene);
    TextInhalt->ErstelleListe(id, kEbene);
    KostenWerte->ErstelleListe(id, kEbene);
    ZaehlerStaende->ErstelleListe(id, kEbene);
    ZahlungenBetraege->ErstelleListe(id, kEbene);
    Dokumente->ErstelleListe(id, 0);
}

// --- Handlers -------------------------------------------------------------------------------------------

void PersKtoBearbeiten::KontoText_Open() {
    if (!Buchhaltung())
        KontoText->SetText(Resourcen::ResNutzerDP());
}

void PersKtoBearbeiten::Konto_GotFocus() {
    if (TextAenderung.Gesetzt())
        return;
    // The number of an account being changed cannot be edited.
    if (Aendern)
        Art->SetFocus();
}

void PersKtoBearbeiten::Konto_TextChange() {
    if (TextAenderung.Gesetzt())
        return;
    KontoTesten();
    DimOk();
}

void PersKtoBearbeiten::Art_GotFocus() {
    if (!TextAenderung.Gesetzt())
        Art->SelectAll();
}

void PersKtoBearbeiten::Art_TextChange() {
    if (TextAenderung.Gesetzt())
        return;
    ArtTesten();
    DimOk();
    DialogHilfsroutinen::AllesSelektieren(*Art);
}

void PersKtoBearbeiten::ArtPop_Open() {
    DialogHilfsroutinen::SetzeBevelDarkMenu(*ArtPop);
    PopMenues::ErstelleBevelKundenArten(*ArtPop);
    ArtPop->SetMenuValue(0);
}

void PersKtoBearbeiten::BuchstabeVorMenue(gui::TextField& feld, gui::BevelButton& pop) {
    // Before the menu opens the field gets the letter of the entry chosen last; its change handler
    // checks it.
    if (pop.MenuValue() >= 0 && pop.Enabled()) {
        feld.SetText(platform::Utf8::Left(pop.RowText(pop.MenuValue()), 1));
        DialogHilfsroutinen::AllesSelektieren(feld);
    }
}

void PersKtoBearbeiten::BuchstabeGewaehlt(gui::TextField& feld, gui::BevelButton& pop, bool abrechnung) {
    if (TextAenderung.Gesetzt() || pop.MenuValue() < 0 || !pop.Enabled())
        return;
    {
        auto halt = TextAenderung.Setze();
        feld.SetText(platform::Utf8::Left(pop.RowText(pop.MenuValue()), 1));
    }
    Geaendert = true;
    if (abrechnung)
        AbrechnungTesten();
    else
        ArtTesten();
    DimOk();
    DialogHilfsroutinen::AllesSelektieren(feld);
}

bool PersKtoBearbeiten::ArtPop_MouseDown() {
    BuchstabeVorMenue(*Art, *ArtPop);
    return false;
}

void PersKtoBearbeiten::ArtPop_Action() {
    BuchstabeGewaehlt(*Art, *ArtPop, false);
}

void PersKtoBearbeiten::Abrechnung_GotFocus() {
    if (!TextAenderung.Gesetzt())
        Abrechnung->SelectAll();
}

void PersKtoBearbeiten::Abrechnung_TextChange() {
    if (TextAenderung.Gesetzt())
        return;
    AbrechnungTesten();
    DimOk();
    DialogHilfsroutinen::AllesSelektieren(*Abrechnung);
}

void PersKtoBearbeiten::AbrechnungPop_Open() {
    DialogHilfsroutinen::SetzeBevelDarkMenu(*AbrechnungPop);
    PopMenues::ErstelleBevelAbrechnungArten(*AbrechnungPop);
    AbrechnungPop->SetMenuValue(1);
}

bool PersKtoBearbeiten::AbrechnungPop_MouseDown() {
    BuchstabeVorMenue(*Abrechnung, *AbrechnungPop);
    return false;
}

void PersKtoBearbeiten::AbrechnungPop_Action() {
    BuchstabeGewaehlt(*Abrechnung, *AbrechnungPop, true);
}

void PersKtoBearbeiten::SachKto_TextChange() {
    if (TextAenderung.Gesetzt())
        return;
    SachKontoTesten();
    DimOk();
}

void PersKtoBearbeiten::SachKto_LostFocus() {
    // The menu offers what matches the typed text; a short number of an existing account gets its zeros,
    // which runs the check through the field's change handler.
    PopMenues::ErstelleBevelKontenBestand(*SachKtoPop, SachKto->Text());
    DialogHilfsroutinen::KorrigiereKontoStellen(*SachKto);
}

void PersKtoBearbeiten::SachKtoPop_Open() {
    DialogHilfsroutinen::SetzeBevelDarkMenu(*SachKtoPop);
    PopMenues::ErstelleBevelKontenBestand(*SachKtoPop, "");
}

bool PersKtoBearbeiten::SachKtoPop_MouseDown() {
    PopMenues::ErstelleBevelKontenBestand(*SachKtoPop, SachKto->Text());
    return false;
}

void PersKtoBearbeiten::SachKtoPop_Action() {
    if (TextAenderung.Gesetzt() || SachKtoPop->MenuValue() < 0 || !SachKtoPop->Enabled())
        return;
    {
        auto halt = TextAenderung.Setze();
        SachKto->SetText(platform::Utf8::Left(SachKtoPop->RowText(SachKtoPop->MenuValue()), 4));
    }
    Geaendert = true;
    DialogHilfsroutinen::Text2BevelAus(*SachKto, *SachKtoPop, SachKtoAus);
    SachKontoTesten();
    DimOk();
    DialogHilfsroutinen::AllesSelektieren(*SachKto);
}

void PersKtoBearbeiten::Anrede_GotFocus() {
    DialogHilfsroutinen::FestTextPrepare(kAnreden, FestTextKuerzel);
}

void PersKtoBearbeiten::Anrede_TextChange() {
    // Only what the user types expands; a text the form loads is shown as it was stored.
    if (!TextAenderung.Gesetzt())
        DialogHilfsroutinen::FestTextErsetzen(kAnreden, *Anrede, FestTextKuerzel);
}

void PersKtoBearbeiten::AnredePop_Open() {
    DialogHilfsroutinen::SetzeBevelDarkMenu(*AnredePop);
    PopMenues::ErstelleBevelFestTexte(*AnredePop, kAnreden);
}

void PersKtoBearbeiten::FestTextGewaehlt(gui::TextField& feld, gui::BevelButton& pop, const std::string& liste) {
    const int i = pop.MenuValue();
    if (TextAenderung.Gesetzt() || i < 0 || !pop.Enabled())
        return;
    if (i == static_cast<int>(PopMenues::GetBevelMenuAnzahl(&pop)) - 1) {
        // The last entry edits the list; the field keeps its text.
        {
            FestTexte editor;
            editor.Setze(liste);
            editor.ShowModal();
        }
        PopMenues::ErstelleBevelFestTexte(pop, liste);
    } else {
        feld.SetText(pop.RowText(i));
        pop.SetMenuValue(-1);
    }
    DialogHilfsroutinen::AllesSelektieren(feld);
}

void PersKtoBearbeiten::AnredePop_Action() {
    FestTextGewaehlt(*Anrede, *AnredePop, kAnreden);
}

void PersKtoBearbeiten::Land_GotFocus() {
    DialogHilfsroutinen::FestTextPrepare(kLaender, FestTextKuerzel);
}

void PersKtoBearbeiten::Land_TextChange() {
    if (!TextAenderung.Gesetzt())
        DialogHilfsroutinen::FestTextErsetzen(kLaender, *Land, FestTextKuerzel);
}

void PersKtoBearbeiten::LandPop_Open() {
    DialogHilfsroutinen::SetzeBevelDarkMenu(*LandPop);
    // A client without a country list gets the default one, written as one action of its own.
    {
        TransactionScope scope;
        DialogHilfsroutinen::PruefeLaenderListe();
        if (GlobaleDaten::Datenbank && GlobaleDaten::Datenbank->Error())
            scope.Fail();
        if (!scope.Commit())
            Debug::SchreibeDebug("The default country list could not be stored");
    }
    PopMenues::ErstelleBevelFestTexte(*LandPop, kLaender);
}

void PersKtoBearbeiten::LandPop_Action() {
    FestTextGewaehlt(*Land, *LandPop, kLaender);
}

void PersKtoBearbeiten::OnlineBankingPop_Change() {
    if (TextAenderung.Gesetzt())
        return;
    if (OnlineBankingPop->ListIndex() >= 0 && OnlineBankingPop->Enabled())
        DimBanking();
}

void PersKtoBearbeiten::MandatsDatum_LostFocus() {
    if (TextAenderung.Gesetzt())
        return;
    const std::string korrigiert = StringUtils::DatumTrennKorrekt(MandatsDatum->Text());
    if (korrigiert != MandatsDatum->Text())
        MandatsDatum->SetText(korrigiert);
}

void PersKtoBearbeiten::MandatsDatum_TextChange() {
    if (TextAenderung.Gesetzt())
        return;
    MandatsDatumTesten();
    DimOk();
}

void PersKtoBearbeiten::MandatsDatumKalender_Action() {
    {
        KalenderPopUp kalender;
        kalender.SetzeDatum(*MandatsDatum, Left() + MandatsDatumKalender->Left(), Top() + MandatsDatumKalender->Top());
        kalender.ShowModal();
        kalender.LeseDatum(*MandatsDatum);
    }
    MandatsDatumTesten();
    DimOk();
}

void PersKtoBearbeiten::MandatsArtPop_Open() {
    PopMenues::ErstellePopSepaArten(*MandatsArtPop);
    MandatsArtPop->SetListIndex(0);
}

void PersKtoBearbeiten::Mail_LostFocus() {
    const std::string korrigiert = StringUtils::KorrigiereMail(Mail->Text());
    if (korrigiert != Mail->Text())
        Mail->SetText(korrigiert);
}

void PersKtoBearbeiten::MailButton_Action() {
    Hilfsroutinen::StarteMail(Mail->Text());
}

void PersKtoBearbeiten::WebButton_Action() {
    Hilfsroutinen::StarteBrowser(Web->Text());
}

void PersKtoBearbeiten::ImportierevCard_Action() {
    vCardImport();
}

void PersKtoBearbeiten::Mahnung_TextChange(int nummer) {
    if (TextAenderung.Gesetzt())
        return;
    gui::TextField* feld = nummer == 1 ? Mahnung1 : nummer == 2 ? Mahnung2 : Mahnung3;
    bool& ok = nummer == 1 ? Mahnung1OK : nummer == 2 ? Mahnung2OK : Mahnung3OK;
    ok = MahnungTesten(*feld);
    DimOk();
}

void PersKtoBearbeiten::Mahnung3_GotFocus() {
    if (TextAenderung.Gesetzt())
        return;
    SetDefaultButton(OK);
    OK->Refresh();
}

void PersKtoBearbeiten::Mahnung3_LostFocus() {
    if (TextAenderung.Gesetzt())
        return;
    SetDefaultButton(nullptr);
    OK->SetCaption(OK->Caption());
    OK->Refresh();
}

void PersKtoBearbeiten::NurDimOk_TextChange() {
    if (!TextAenderung.Gesetzt())
        DimOk();
}

void PersKtoBearbeiten::Abbrechen_Action() {
    Close();
}

bool PersKtoBearbeiten::_AblageSchliessen_Action() {
    Close();
    return true;
}
