#include "print/DruckCUPS.h"

#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/TransactionScope.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "platform/gui/UpDownArrows.h"
#include "print/DruckEinstellungen.h"
#include "ui/DialogHilfsroutinenLook.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

PixelText::PixelText() {
    SetText(Resourcen::ResPixelText());
}

DruckCUPS::DruckCUPS() : gui::Window(gui::Window::Kind::MovableModal, 359, 367) {
    CreateControls();
    Anzahl_Open();
    DruckParaStandard_Open();
    LoeschParaStandard_Open();
}

void DruckCUPS::CreateControls() {
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetCloseBox(false);
    SetPlacement(Placement::MainScreenCentre);

    auto label = [this](const char* name, gui::Rect r, const std::string& text) {
        auto& l = Add<gui::Label>(name, r);
        l.SetText(text);
        return &l;
    };
    auto field = [this](const char* name, gui::Rect r, int tab) {
        auto& f = Add<gui::TextField>(name, r);
        f.SetMaximumLength(250);
        f.SetTabIndex(tab);
        return &f;
    };
    auto menu = [this](const char* name, gui::Rect r, const std::string& items, int tab) {
        auto& m = Add<gui::PopupMenu>(name, r);
        for (const auto& item : DruckEinstellungen::ListenEintraege(items))
            m.AddRow(item);
        m.SetListIndex(0);
        m.SetTabIndex(tab);
        return &m;
    };

    // The frames first, so that the controls inside them lie on top.
    detailbox_ = &Add<gui::GroupBox>("Detailbox", {20, 110, 319, 87});
    detailbox_->SetCaption(ResDetailsDP());
    detailbox1_ = &Add<gui::GroupBox>("Detailbox1", {20, 209, 319, 87});
    detailbox1_->SetCaption(ResDruckParameterDP());

    papierformatText_ = label("PapierformatText", {20, 20, 88, 18}, ResPapierformatDP());
    papierformat_ = menu("Papierformat", {109, 18, 142, 20}, ResPapierFormate(), 0);
    papierformat_->OnChange = [this] { Papierformat_Change(); };
    druckAufloesungText_ = label("DruckAuflösungText", {20, 50, 71, 18}, ResAufloesungDP());
    druckAufloesung_ = menu("DruckAufloesung", {109, 46, 142, 20}, ResAufloesungen(), 1);
    druckAufloesung_->OnChange = [this] { DruckAufloesung_Change(); };

    randText_ = label("RandText", {29, 140, 52, 18}, ResRandDP());
    rand_ = field("Rand", {81, 137, 50, 22}, 3);
    pixelText_[0] = &Add<PixelText>("PixelText", {136, 140, 35, 18});
    linksText_ = label("LinksText", {29, 170, 39, 18}, ResLinksDP());
    links_ = field("Links", {81, 167, 50, 22}, 4);
    pixelText_[1] = &Add<PixelText>("PixelText", {136, 170, 35, 18});
    breiteText_ = label("BreiteText", {195, 140, 40, 18}, ResBreiteDP());
    breite_ = field("Breite", {241, 137, 50, 22}, 5);
    pixelText_[2] = &Add<PixelText>("PixelText", {296, 140, 35, 18});
    hoeheText_ = label("HoeheText", {195, 170, 42, 18}, ResHoeheDP());
    hoehe_ = field("Hoehe", {241, 167, 50, 22}, 6);
    pixelText_[3] = &Add<PixelText>("PixelText", {296, 170, 35, 18});
    for (int i = 0; i < 4; ++i)
        pixelText_[i]->Index = i;

    abbrechen_ = &Add<gui::PushButton>("Abbrechen", {136, 327, 90, 20});
    abbrechen_->SetCaption(Resourcen::ResAbbrechen());
    abbrechen_->SetTabIndex(9);
    abbrechen_->OnAction = [this] { Abbrechen_Action(); };
    ok_ = &Add<gui::PushButton>("OK", {261, 327, 78, 20});
    ok_->SetCaption(Resourcen::ResOK());
    ok_->SetTabIndex(10);
    ok_->OnAction = [this] { OK_Action(); };
    SetDefaultButton(ok_);
    SetCancelButton(abbrechen_);

    druckParaText_ = label("DruckParaText", {29, 239, 62, 18}, ResDruckenDP());
    druckPara_ = field("DruckPara", {90, 236, 219, 22}, 7);
    loeschParaText_ = label("LoeschParaText", {29, 269, 62, 18}, ResLoeschenDP());
    loeschPara_ = field("LoeschPara", {90, 266, 219, 22}, 8);
    auto standard = [this](const char* name, gui::Rect r) {
        auto& b = Add<gui::BevelButton>(name, r);
        b.SetCaption("S");
        b.SetTextSize(8);
        b.SetAcceptsFocus(false);
        return &b;
    };
    druckParaStandard_ = standard("DruckParaStandard", {313, 239, 18, 18});
    druckParaStandard_->OnAction = [this] { DruckParaStandard_Action(); };
    loeschParaStandard_ = standard("LoeschParaStandard", {313, 268, 18, 18});
    loeschParaStandard_->OnAction = [this] { LoeschParaStandard_Action(); };

    druckAnzahlText_ = label("DruckAnzahlText", {20, 80, 71, 18}, Resourcen::ResAnzahlDP());
    anzahl_ = field("Anzahl", {109, 77, 50, 22}, 2);
    anzahlArrows_ = &Add<gui::UpDownArrows>("AnzahlArrows", {164, 77, 13, 23});
    anzahlArrows_->OnUp = [this] { AnzahlArrows_Up(); };
    anzahlArrows_->OnDown = [this] { AnzahlArrows_Down(); };
}

void DruckCUPS::SetDetail() {
    const int papier = papierformat_->ListIndex();
    const int aufloesung = druckAufloesung_->ListIndex();
    if (auto dpi = DruckEinstellungen::CUPSAufloesung(aufloesung))
        AufloesungSave = *dpi;
    const auto detail = DruckEinstellungen::CUPSDetailWerte(papier, aufloesung);
    links_->SetText(StringUtils::IntegerText(detail.links));
    rand_->SetText(StringUtils::IntegerText(detail.rand));
    breite_->SetText(StringUtils::IntegerText(detail.breite));
    hoehe_->SetText(StringUtils::IntegerText(detail.hoehe));
}

void DruckCUPS::Papierformat_Change() {
    SetDetail();
}

void DruckCUPS::DruckAufloesung_Change() {
    SetDetail();
}

void DruckCUPS::Anzahl_Open() {
    anzahl_->SetText("1");
}

void DruckCUPS::AnzahlArrows_Up() {
    anzahl_->SetText(DruckEinstellungen::AnzahlHoch(anzahl_->Text()));
    DialogHilfsroutinen::AllesSelektieren(*anzahl_);
}

void DruckCUPS::AnzahlArrows_Down() {
    anzahl_->SetText(DruckEinstellungen::AnzahlRunter(anzahl_->Text()));
    DialogHilfsroutinen::AllesSelektieren(*anzahl_);
}

void DruckCUPS::DruckParaStandard_Action() {
    druckPara_->SetText(kDruckenStandard);
}

void DruckCUPS::LoeschParaStandard_Action() {
    loeschPara_->SetText(kLoeschenStandard);
}

void DruckCUPS::DruckParaStandard_Open() {
    DialogHilfsroutinen::SetzeBevelDarkButton(*druckParaStandard_);
}

void DruckCUPS::LoeschParaStandard_Open() {
    DialogHilfsroutinen::SetzeBevelDarkButton(*loeschParaStandard_);
}

void DruckCUPS::Event_Open() {
    werteGeschrieben_ = false;
    auto* v = GlobaleDaten::VorEin.get();
    auto lade = [v](std::int64_t nummer, gui::PopupMenu& menu) {
        std::string wert;
        const int index = v && v->GetFensterWert(kFensterName, nummer, wert)
                              ? static_cast<int>(DruckEinstellungen::GanzZahl(wert))
                              : 0;
        menu.SetListIndex(index >= 0 && index < menu.RowCount() ? index : 0);
    };
    lade(1, *papierformat_);
    lade(2, *druckAufloesung_);
    SetDetail();
    // The remembered sizes win over the computed ones, also when they were typed for another paper.
    if (v) {
        v->GetFensterWert(kFensterName, 3, *links_);
        v->GetFensterWert(kFensterName, 4, *rand_);
        v->GetFensterWert(kFensterName, 5, *breite_);
        v->GetFensterWert(kFensterName, 6, *hoehe_);
    }
    druckPara_->SetText(v ? v->GetCUPSDrucken() : kDruckenStandard);
    loeschPara_->SetText(v ? v->GetCUPSLoeschen() : kLoeschenStandard);
    // After the values: the preparation lets events in between its controls.
    DialogHilfsroutinen::DialogPrepare(this, ok_, abbrechen_);
    DialogHilfsroutinen::AllesSelektieren(*anzahl_);
}

void DruckCUPS::SpeichereWerte() {
    if (auto papier = DruckEinstellungen::CUPSPapier(papierformat_->ListIndex()))
        PapierformatSave = *papier;
    if (auto faktor = DruckEinstellungen::CUPSSkalierfaktor(druckAufloesung_->ListIndex()))
        SkalierfaktorSave = *faktor;
    AnzahlSave = DruckEinstellungen::GanzZahl(anzahl_->Text());
    BreiteSave = DruckEinstellungen::GanzZahl(breite_->Text());
    HoeheSave = DruckEinstellungen::GanzZahl(hoehe_->Text());
    LinksSave = DruckEinstellungen::GanzZahl(links_->Text());
    RandSave = DruckEinstellungen::GanzZahl(rand_->Text());
}

bool DruckCUPS::SchreibeFensterWerte() {
    werteGeschrieben_ = true;
    if (!GlobaleDaten::VorEin)
        return true;
    auto& v = *GlobaleDaten::VorEin;
    bool ok = v.SetFensterWert(kFensterName, 1, StringUtils::IntegerText(papierformat_->ListIndex()));
    ok = v.SetFensterWert(kFensterName, 2, StringUtils::IntegerText(druckAufloesung_->ListIndex())) && ok;
    ok = v.SetFensterWert(kFensterName, 3, links_->Text()) && ok;
    ok = v.SetFensterWert(kFensterName, 4, rand_->Text()) && ok;
    ok = v.SetFensterWert(kFensterName, 5, breite_->Text()) && ok;
    ok = v.SetFensterWert(kFensterName, 6, hoehe_->Text()) && ok;
    return ok;
}

void DruckCUPS::OK_Action() {
    SpeichereWerte();
    // The templates and the remembered sizes are one action: all stored or, with the message, none, and
    // the dialog stays as the user filled it.
    TransactionScope scope;
    std::string fehler;
    auto pruefe = [&fehler](bool gespeichert) {
        if (!gespeichert && fehler.empty() && GlobaleDaten::VorEin)
            fehler = GlobaleDaten::VorEin->LetzterSpeicherFehler();
    };
    if (GlobaleDaten::VorEin) {
        pruefe(GlobaleDaten::VorEin->SetCUPSDrucken(druckPara_->Text()));
        pruefe(GlobaleDaten::VorEin->SetCUPSLoeschen(loeschPara_->Text()));
    }
    pruefe(SchreibeFensterWerte());
    if (!scope.Commit()) {
        werteGeschrieben_ = false;
        ui::DialogParts::ShowDatabaseError(fehler);
        return;
    }
    OKGedrueckt = true;
    ui::DialogParts::EndDialog(*this);
}

void DruckCUPS::Abbrechen_Action() {
    OKGedrueckt = false;
    ui::DialogParts::EndDialog(*this);
}

void DruckCUPS::Event_Close() {
    if (werteGeschrieben_)
        return;
    TransactionScope scope;
    SchreibeFensterWerte();
    scope.Commit();
}

bool DruckCUPS::GetWerte(std::string& papier, double& skalierfaktor, std::int64_t& aufloesung, std::int64_t& anzahl,
                         std::int64_t& breite, std::int64_t& hoehe, std::int64_t& links, std::int64_t& rand) const {
    std::int64_t faktor = 0;
    const bool ok = GetWerte(papier, faktor, aufloesung, anzahl, breite, hoehe, links, rand);
    skalierfaktor = static_cast<double>(faktor);
    return ok;
}

bool DruckCUPS::GetWerte(std::string& papier, std::int64_t& skalierfaktor, std::int64_t& aufloesung,
                         std::int64_t& anzahl, std::int64_t& breite, std::int64_t& hoehe, std::int64_t& links,
                         std::int64_t& rand) const {
    papier = PapierformatSave;
    skalierfaktor = SkalierfaktorSave;
    aufloesung = AufloesungSave;
    anzahl = AnzahlSave;
    breite = BreiteSave;
    hoehe = HoeheSave;
    links = LinksSave;
    rand = RandSave;
    return OKGedrueckt;
}

void DruckCUPS::SetzeOben() {
    randText_->SetText(ResObenDP());
}

bool DruckCUPS::GetWerte(std::string& papier, std::int64_t& anzahl, std::int64_t& breite, std::int64_t& hoehe) const {
    papier = PapierformatSave;
    anzahl = AnzahlSave;
    breite = BreiteSave;
    hoehe = HoeheSave;
    return OKGedrueckt;
}
