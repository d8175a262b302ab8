#include "print/DruckPDF.h"

#include "core/GlobaleDaten.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/TransactionScope.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Label.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "print/DruckEinstellungen.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

// A stored position the menu does not have leaves the menu at its default.
void Waehle(gui::PopupMenu& menu, int index, int vorgabe) {
    menu.SetListIndex(index >= 0 && index < menu.RowCount() ? index : vorgabe);
}

void LadeIndex(const char* fenster, std::int64_t nummer, gui::PopupMenu& menu, int vorgabe) {
    std::string wert;
    if (GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetFensterWert(fenster, nummer, wert))
        Waehle(menu, static_cast<int>(DruckEinstellungen::GanzZahl(wert)), vorgabe);
    else
        Waehle(menu, vorgabe, vorgabe);
}

} // namespace

DruckPDF::DruckPDF() : gui::Window(gui::Window::Kind::MovableModal, 320, 256) {
    CreateControls();
}

void DruckPDF::CreateControls() {
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetCloseBox(false);
    SetPlacement(Placement::MainScreenCentre);

    int tab = 0;
    auto label = [this](const char* name, gui::Rect r, const std::string& text) {
        auto& l = Add<gui::Label>(name, r);
        l.SetText(text);
        return &l;
    };
    auto menu = [this, &tab](const char* name, gui::Rect r, const std::vector<std::string>& items) {
        auto& m = Add<gui::PopupMenu>(name, r);
        for (const auto& item : items)
            m.AddRow(item);
        m.SetTabIndex(tab++);
        return &m;
    };
    auto field = [this, &tab](const char* name, gui::Rect r) {
        auto& f = Add<gui::TextField>(name, r);
        f.SetMaximumLength(250);
        f.SetTabIndex(tab++);
        return &f;
    };

    papierformatText_ = label("PapierformatText", {20, 20, 90, 18}, ResPapierformatDP());
    papierformat_ = menu("Papierformat", {110, 18, 190, 20}, DruckEinstellungen::ListenEintraege(ResPapierformate()));
    ausrichtungText_ = label("AusrichtungText", {20, 50, 90, 18}, ResAusrichtungDP());
    ausrichtung_ = menu("Ausrichtung", {110, 48, 190, 20}, DruckEinstellungen::ListenEintraege(ResAusrichtungen()));
    schriftArtText_ = label("SchriftArtText", {20, 80, 90, 18}, Resourcen::ResSchriftartDP());
    schriftArt_ =
        menu("SchriftArt", {110, 78, 190, 20}, {"Arial", "Courier", "Helvetica", "Times", "Symbol", "ZapfDingbats"});
    schriftGroesseText_ = label("SchriftGroesseText", {20, 110, 90, 18}, ResGroesseDP());
    schriftGroesse_ = menu("SchriftGroesse", {110, 108, 93, 20}, {});
    blattRandText_ = label("BlattRandText", {20, 140, 90, 18}, ResRandDP());
    blattRand_ = field("BlattRand", {110, 137, 50, 22});
    blattRandEinheit_ = label("BlattRandEinheit", {166, 140, 40, 18}, Resourcen::ResPixelText());
    blattLinksText_ = label("BlattLinksText", {20, 170, 90, 18}, ResLinksDP());
    blattLinks_ = field("BlattLinks", {110, 167, 50, 22});
    blattLinksEinheit_ = label("BlattLinksEinheit", {166, 170, 40, 18}, Resourcen::ResPixelText());

    abbrechen_ = &Add<gui::PushButton>("Abbrechen", {97, 216, 90, 20});
    abbrechen_->SetCaption(Resourcen::ResAbbrechen());
    abbrechen_->SetTabIndex(tab++);
    abbrechen_->OnAction = [this] { Abbrechen_Action(); };
    ok_ = &Add<gui::PushButton>("OK", {222, 216, 78, 20});
    ok_->SetCaption(Resourcen::ResOK());
    ok_->SetTabIndex(tab++);
    ok_->OnAction = [this] { OK_Action(); };
    SetDefaultButton(ok_);
    SetCancelButton(abbrechen_);
}

void DruckPDF::Event_Open() {
    werteGeschrieben_ = false;
    LadeIndex(kFensterName, 1, *papierformat_, 1);
    LadeIndex(kFensterName, 2, *ausrichtung_, 0);
    LadeIndex(kFensterName, 3, *schriftArt_, 1);
    PopMenues::ErstellePopSchriftGroessen(*schriftGroesse_, 12, false);
    LadeIndex(kFensterName, 4, *schriftGroesse_, 1);
    if (GlobaleDaten::VorEin) {
        GlobaleDaten::VorEin->GetFensterWert(kFensterName, 5, *blattRand_);
        GlobaleDaten::VorEin->GetFensterWert(kFensterName, 6, *blattLinks_);
    }
    // Last: the preparation lets events in between its controls, and the dialog is complete by then.
    DialogHilfsroutinen::DialogPrepare(this, ok_, abbrechen_);
}

void DruckPDF::SpeichereWerte() {
    if (auto format = DruckEinstellungen::PDFPapierformat(papierformat_->ListIndex()))
        PapierformatSave = *format;
    if (auto ausrichtung = DruckEinstellungen::PDFAusrichtung(ausrichtung_->ListIndex()))
        AusrichtungSave = *ausrichtung;
    SchriftArtSave = schriftArt_->Text();
    SchriftGroesseSave = DruckEinstellungen::GanzZahl(schriftGroesse_->Text());
    BlattRandSave = DruckEinstellungen::GanzZahl(blattRand_->Text());
    BlattLinksSave = DruckEinstellungen::GanzZahl(blattLinks_->Text());
}

bool DruckPDF::SchreibeFensterWerte() {
    werteGeschrieben_ = true;
    if (!GlobaleDaten::VorEin)
        return true;
    auto& v = *GlobaleDaten::VorEin;
    bool ok = v.SetFensterWert(kFensterName, 1, StringUtils::IntegerText(papierformat_->ListIndex()));
    ok = v.SetFensterWert(kFensterName, 2, StringUtils::IntegerText(ausrichtung_->ListIndex())) && ok;
    ok = v.SetFensterWert(kFensterName, 3, StringUtils::IntegerText(schriftArt_->ListIndex())) && ok;
    ok = v.SetFensterWert(kFensterName, 4, StringUtils::IntegerText(schriftGroesse_->ListIndex())) && ok;
    ok = v.SetFensterWert(kFensterName, 5, blattRand_->Text()) && ok;
    ok = v.SetFensterWert(kFensterName, 6, blattLinks_->Text()) && ok;
    return ok;
}

void DruckPDF::OK_Action() {
    SpeichereWerte();
    // What OK stores is one action: all of it or, with the message, nothing, and the dialog stays.
    TransactionScope scope;
    std::string fehler;
    if (!SchreibeFensterWerte() && GlobaleDaten::VorEin)
        fehler = GlobaleDaten::VorEin->LetzterSpeicherFehler();
    if (!scope.Commit()) {
        werteGeschrieben_ = false;
        ui::DialogParts::ShowDatabaseError(fehler);
        return;
    }
    OKGedrueckt = true;
    ui::DialogParts::EndDialog(*this);
}

void DruckPDF::Abbrechen_Action() {
    OKGedrueckt = false;
    ui::DialogParts::EndDialog(*this);
}

void DruckPDF::Event_Close() {
    if (werteGeschrieben_)
        return;
    TransactionScope scope;
    SchreibeFensterWerte();
    scope.Commit();
}

bool DruckPDF::GetWerte(std::string& papierformat, std::string& ausrichtung, std::string& schriftArt,
                        std::int64_t& schriftGroesse, std::int64_t& blattLinks, std::int64_t& blattRand) const {
    papierformat = PapierformatSave;
    ausrichtung = AusrichtungSave;
    schriftArt = SchriftArtSave;
    schriftGroesse = SchriftGroesseSave;
    blattLinks = BlattLinksSave;
    blattRand = BlattRandSave;
    return OKGedrueckt;
}

bool DruckPDF::GetWerte(std::string& papierformat, std::string& ausrichtung) const {
    papierformat = PapierformatSave;
    ausrichtung = AusrichtungSave;
    return OKGedrueckt;
}

void DruckPDF::DisableBorderFont() {
    for (gui::Control* c : std::initializer_list<gui::Control*>{
             schriftArtText_, schriftArt_, schriftGroesseText_, schriftGroesse_, blattRandText_, blattRand_,
             blattRandEinheit_, blattLinksText_, blattLinks_, blattLinksEinheit_})
        c->SetEnabled(false);
}
