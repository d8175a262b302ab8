#include "app/Status.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/menu/HauptMenue.h"
#include "app/menu/Menue.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Icons.h"
#include "platform/gui/Label.h"
#include "ui/FensterRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

using platform::gui::BevelButton;
using platform::gui::Label;
using StatusZeile::Knopf;

namespace StatusZeile {

namespace {

struct Name {
    Knopf knopf;
    const char* deutsch;
    const char* englisch;
};

const Name kNamen[] = {
    {Knopf::Wechsel, "Mandant wechseln", "Change Client"},
    {Knopf::ZeitraumZurueck, "Zeitraum zurück", "Period back"},
    {Knopf::ZeitraumVor, "Zeitraum vor", "Period forward"},
    {Knopf::ObjektStruktur, "ObjektStruktur", "Object Structure"},
    {Knopf::KostenPositionen, "Kostenpositionen", "Cost positions"},
    {Knopf::ZaehlerStaende, "Zählerstände", "Counter values"},
    {Knopf::Vorauszahlungen, "Vorauszahlungen", "Prepayments"},
    {Knopf::Buchen, "Buchen", "Enter"},
    {Knopf::Abrechnungen, "Abrechnungen", "Invoices"},
    {Knopf::Hilfe, "Hilfe", "Help"},
};

} // namespace

Knopf Erkenne(const std::string& eintrag) {
    for (const Name& n : kNamen)
        if (eintrag == n.deutsch || eintrag == n.englisch)
            return n.knopf;
    return Knopf::Keiner;
}

Zeile LegeAus(const std::string& namenListe, const std::function<bool(const std::string&)>& aktiv, bool buchhaltung) {
    Zeile zeile;
    int x = 5;
    std::size_t start = 0;
    while (start <= namenListe.size()) {
        std::size_t ende = namenListe.find(';', start);
        if (ende == std::string::npos)
            ende = namenListe.size();
        std::string eintrag = namenListe.substr(start, ende - start);
        start = ende + 1;
        Knopf knopf = Erkenne(eintrag);
        if (knopf == Knopf::Keiner)
            continue;
        bool sichtbar = aktiv(eintrag) && (knopf != Knopf::Buchen || buchhaltung);
        zeile.knoepfe.push_back({eintrag, knopf, sichtbar, x});
        if (sichtbar)
            x += 41;
    }
    zeile.textLeft = x + 5;
    zeile.wertLeft = x + 80;
    return zeile;
}

std::string ZeitraumText(std::int64_t buchungsJahr, std::int64_t wechselMonat) {
    std::string text = StringUtils::Jahr2Text(buchungsJahr);
    if (wechselMonat != 0)
        text += "/" + StringUtils::Jahr2Text(buchungsJahr + 1);
    return text;
}

std::string OhnePunkte(const std::string& text) {
    std::string result = text;
    if (auto pos = result.find("..."); pos != std::string::npos)
        result.erase(pos, 3);
    return result;
}

std::filesystem::path EmpfaengerPfad() {
    return platform::Files::TemporaryFolder() / "Kelo";
}

std::string IconName(Knopf knopf) {
    // Names of the freedesktop icon naming that every complete theme carries.
    switch (knopf) {
    case Knopf::Wechsel:
        return "system-users";
    case Knopf::ZeitraumZurueck:
        return "go-previous";
    case Knopf::ZeitraumVor:
        return "go-next";
    case Knopf::ObjektStruktur:
        return "go-home"; // the house: properties and their units
    case Knopf::KostenPositionen:
        return "accessories-calculator";
    case Knopf::ZaehlerStaende:
        return "input-dialpad"; // readings typed in as figures
    case Knopf::Vorauszahlungen:
        return "x-office-calendar"; // amounts due month by month
    case Knopf::Buchen:
        return "accessories-text-editor";
    case Knopf::Abrechnungen:
        return "x-office-document";
    case Knopf::Hilfe:
        return "help-browser";
    case Knopf::Keiner:
        break;
    }
    return {};
}

platform::Picture ErsatzBild(Knopf knopf) {
    constexpr int n = 32;
    platform::Picture bild(n, n);
    struct Farbe {
        std::uint8_t r, g, b;
    };
    static const Farbe farben[] = {{90, 90, 90},   {60, 110, 200}, {60, 110, 200}, {40, 150, 90},  {200, 120, 40},
                                   {140, 80, 180}, {30, 150, 160}, {200, 60, 60},  {120, 120, 40}, {60, 60, 160}};
    const Farbe f = farben[std::clamp(static_cast<int>(knopf) - 1, 0, 9)];
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            std::uint8_t* p = bild.Pixel(x, y);
            bool rand = x < 2 || y < 2 || x >= n - 2 || y >= n - 2;
            bool marke = false;
            int dx = x - n / 2, dy = y - n / 2;
            switch (knopf) {
            case Knopf::ZeitraumZurueck: // a triangle pointing left
                marke = dx >= -8 && dx <= 8 && std::abs(dy) <= (dx + 8) / 2;
                break;
            case Knopf::ZeitraumVor: // a triangle pointing right
                marke = dx >= -8 && dx <= 8 && std::abs(dy) <= (8 - dx) / 2;
                break;
            case Knopf::Hilfe: // a ring
                marke = dx * dx + dy * dy <= 81 && dx * dx + dy * dy >= 36;
                break;
            default: // a bar across the middle
                marke = std::abs(dy) <= 2 && std::abs(dx) <= 9;
                break;
            }
            if (rand || marke) {
                p[0] = f.r, p[1] = f.g, p[2] = f.b, p[3] = 255;
            } else {
                p[0] = 255, p[1] = 255, p[2] = 255, p[3] = 0;
            }
        }
    }
    return bild;
}

} // namespace StatusZeile

namespace {

// The buttons are 38 pixels square; their pictures leave a frame of three.
constexpr int kBildGroesse = 32;

std::unique_ptr<Status>& Einzige() {
    static std::unique_ptr<Status> status;
    return status;
}

AppDienste& Dienste() {
    if (App* app = App::Get())
        return app->Dienste();
    static AppDienste ohneApp = StandardDienste();
    return ohneApp;
}

} // namespace

Status& Status::Instance() {
    if (!Einzige())
        Einzige() = std::make_unique<Status>();
    return *Einzige();
}

bool Status::Exists() {
    return Einzige() != nullptr;
}

void Status::Release() {
    Einzige().reset();
}

Status::Status() : Window(Kind::Floating, 807, 48) {
    Layout();
    CreateControls();
}

Status::~Status() = default;

void Status::Layout() {
    SetMinimumSize(46, 48);
    SetMaximumSize(1000, 48);
    SetTitle("");
    SetCloseBox(false);
    SetResizable(true);
    SetPlacement(Placement::MainScreenCentre);
}

BevelButton& Status::Bild(const char* name, int left, int tab, const std::string& hilfe, const char* bild,
                          Knopf knopf) {
    auto& button = Add<BevelButton>(name, {left, 5, 38, 38});
    button.SetHelpTag(hilfe);
    const auto ordner = platform::Files::ExecutableFolder() / StringUtils::GetResourceOrdner();
    if (auto picture = platform::gui::NamedPicture(ordner, bild, StatusZeile::IconName(knopf), kBildGroesse))
        button.SetPicture(*picture);
    else
        button.SetPicture(StatusZeile::ErsatzBild(knopf));
    button.SetFontName("System");
    button.SetTextSize(12);
    button.SetTabIndex(tab);
    button.OnAction = [this, knopf] { KnopfAktion(knopf); };
    button.OnMouseDown = [this](int, int, bool context) { return KnopfMouseDown(context); };
    knoepfe_.emplace_back(knopf, &button);
    return button;
}

void Status::CreateControls() {
    using namespace Menue;
    Bild("WechselBut", 5, 0, MenZeitraumMandantWechseln(), "MandantenWechsel", Knopf::Wechsel);
    Bild("BuchenBut", 292, 7, MenBuchen(), "BuchenBild", Knopf::Buchen);
    auto label = [this](const char* name, int left, int top, int width, int tab, const std::string& text, bool bold) {
        auto& l = Add<Label>(name, {left, top, width, 16});
        l.SetText(text);
        l.SetTabIndex(tab);
        l.SetFontName("System");
        l.SetTextSize(12);
        l.SetBold(bold);
        l.SetTextColor(platform::gui::Color::Black());
        l.SetAlignment(platform::gui::Alignment::Left);
        return &l;
    };
    mandantText_ = label("MandantText", 420, 7, 77, 10, Resourcen::ResMandantDP(), true);
    zeitraumText_ = label("ZeitraumText", 420, 25, 77, 12, Resourcen::ResZeitraumDP(), true);
    mandantAus_ = label("MandantAus", 500, 7, 196, 11, "Mandant", false);
    mandantAus_->SetHelpTag(HlpAktuellerMandant());
    zeitraumAus_ = label("ZeitraumAus", 500, 25, 196, 13, "Zeitraum", false);
    zeitraumAus_->SetHelpTag(HlpAktuellerZeitraum());
    Bild("ZeitraumZurueckBut", 46, 1, MenZeitraumZurueck(), "ZeitraumZurueckBild", Knopf::ZeitraumZurueck);
    Bild("ZeitraumVorBut", 87, 2, MenZeitraumVor(), "ZeitraumVorBild", Knopf::ZeitraumVor);
    Bild("KostenPositionenBut", 169, 4, MenKostenpositionen(), "KostenPositionenBild", Knopf::KostenPositionen);
    Bild("ZaehlerStaendeBut", 210, 5, MenZaehlerStaende(), "ZaehlerstaendeBild", Knopf::ZaehlerStaende);
    Bild("AbrechnungenBut", 333, 8, MenAbrechnungen(), "AbrechnungenBild", Knopf::Abrechnungen);
    Bild("VorauszahlungenBut", 251, 6, MenZahlungen(), "VorauszahlungenBild", Knopf::Vorauszahlungen);
    Bild("HilfeBut", 374, 9, MenDoku(), "Hilfe", Knopf::Hilfe);
    linuxTimer_.SetMode(platform::gui::Timer::Mode::Off);
    linuxTimer_.SetPeriod(1000);
    linuxTimer_.OnAction = [this] { KorrigiereLinux(); };
    empfaenger_.OnMessage = [this](const std::string& text) { Empfaenger_DataAvailable(text); };
    empfaenger_.OnError = [this](int code) { Empfaenger_Error(code); };
    Bild("ObjektStrukturBut", 128, 3, MenObjektStrukur(), "ObjektstrukturBild", Knopf::ObjektStruktur);

    // The buttons' opening: the help tag is the menu text without its "...".
    for (auto& [knopf, button] : knoepfe_) {
        std::string hilfe = button->HelpTag();
        if (knopf == Knopf::Hilfe)
            hilfe = StringUtils::ErsetzeText(hilfe);
        button->SetHelpTag(StatusZeile::OhnePunkte(hilfe));
        if (knopf == Knopf::Hilfe)
            button->SetEnabled(GlobaleDaten::DokuAvailable);
    }
}

BevelButton& Status::KnopfVon(StatusZeile::Knopf knopf) const {
    for (const auto& [k, button] : knoepfe_)
        if (k == knopf)
            return *button;
    throw std::out_of_range("no such status button");
}

void Status::Event_Open() {
    SetMenuBar(HauptMenue::Instance());
    SetMenuBarVisible(true);
    SetMinimumSize(440, 48);
    SetTitle(StringUtils::GetProgName());
    LinuxKorrZaehler = 0;
    empfaenger_.Listen(StatusZeile::EmpfaengerPfad());
    Update();
    linuxTimer_.SetMode(platform::gui::Timer::Mode::Multiple);
}

void Status::Event_Close() {
    Speichere();
}

void Status::Update() {
    AppDienste& d = Dienste();
    const bool buchhaltung = GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetBuchhaltung();
    auto aktiv = [&d](const std::string& eintrag) { return d.getStatusButtonAktiv(eintrag); };
    const StatusZeile::Zeile zeile = StatusZeile::LegeAus(GlobaleDaten::StatusButtonNamen(), aktiv, buchhaltung);
    std::int64_t x = 5;
    for (const auto& platz : zeile.knoepfe)
        SetzeBild(platz.eintrag, KnopfVon(platz.knopf), x, platz.sichtbar);
    mandantText_->SetLeft(static_cast<int>(x + 5));
    zeitraumText_->SetLeft(static_cast<int>(x + 5));
    mandantAus_->SetLeft(static_cast<int>(x + 80));
    zeitraumAus_->SetLeft(static_cast<int>(x + 80));
    mandantAus_->SetText(GlobaleDaten::Mandant);
    zeitraumAus_->SetText(StatusZeile::ZeitraumText(GlobaleDaten::BuchungsJahr, d.getWechselMonat()));
    SetzePosition();
    Refresh();
}

void Status::SetzeBild(const std::string&, BevelButton& button, std::int64_t& x, bool show) {
    if (show) {
        button.SetLeft(static_cast<int>(x));
        button.SetVisible(true);
        x += 41;
    } else {
        button.SetVisible(false);
    }
}

void Status::Speichere() {
    if (!GlobaleDaten::Datenbank)
        return;
    Dienste().setFensterInfo("Status", Left(), Top(), Width(), Height());
}

void Status::SetzePosition() {
    std::int64_t left = 0, top = 0, width = 0, height = 0;
    if (Dienste().getFensterInfo("Status", left, top, width, height)) {
        if (FensterRoutinen::IsInScreen(left, top, width, height))
            Move(static_cast<int>(left), static_cast<int>(top));
        SetWidth(static_cast<int>(std::min<std::int64_t>(width, MaxWidth())));
    }
    DialogHilfsroutinen::DialogPrepare(this);
}

void Status::KorrigiereLinux() {
    if (Height() < 48) {
        SetHeight(48);
        Hide();
        Show();
        linuxTimer_.SetMode(platform::gui::Timer::Mode::Off);
    }
    if (LinuxKorrZaehler > 60)
        linuxTimer_.SetMode(platform::gui::Timer::Mode::Off);
    ++LinuxKorrZaehler;
}

bool Status::KnopfMouseDown(bool contextClick) {
    if (!contextClick)
        return false;
    if (Dienste().cmStatusButtons(contextClick)) {
        Speichere();
        Update();
        return true;
    }
    return false;
}

bool Status::Event_MouseDown(int, int, bool contextClick) {
    return KnopfMouseDown(contextClick);
}

void Status::KnopfAktion(StatusZeile::Knopf knopf) {
    App* app = App::Get();
    if (!app)
        return;
    switch (knopf) {
    case Knopf::Wechsel:
        app->Befehl("AblageZeitraumwechseln");
        break;
    case Knopf::Buchen:
        app->Befehl("BearbeitenBuchen");
        break;
    case Knopf::ZeitraumZurueck:
        app->Befehl("AblageZeitraumzurueck");
        break;
    case Knopf::ZeitraumVor:
        // The button moves on without the menu's bound; the command itself has none.
        app->Befehl("AblageZeitraumvor");
        break;
    case Knopf::ObjektStruktur:
        app->Befehl("AuswertungObjektStrukur");
        break;
    case Knopf::KostenPositionen:
        app->Befehl("BearbeitenKosten");
        break;
    case Knopf::ZaehlerStaende:
        app->Befehl("BearbeitenZaehler");
        break;
    case Knopf::Vorauszahlungen:
        app->Befehl("BearbeitenZahlungen");
        break;
    case Knopf::Abrechnungen:
        app->Befehl("BearbeitenAbrechnungen");
        break;
    case Knopf::Hilfe:
        app->Befehl("HelpMenueDoku");
        break;
    case Knopf::Keiner:
        break;
    }
}

void Status::Empfaenger_DataAvailable(const std::string& text) {
    Dienste().empfangeKelo(text);
}

void Status::Empfaenger_Error(int code) {
    Debug::SchreibeDebug("The receiver of Kelo's answers reports error " + StringUtils::IntegerText(code));
}
