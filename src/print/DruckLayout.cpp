// The designer window: its form, the choice of the shown page, scrolling, keys, the buttons, opening,
// storing and closing.

#include "print/DruckLayout.h"

#include <algorithm>

#include "core/Debug.h"
#include "core/FileTypes.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/TransactionScope.h"
#include "platform/PictureFile.h"
#include "platform/db/Database.h"
#include "platform/gui/Application.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/ScrollBar.h"
#include "platform/gui/TabPanel.h"
#include "print/DruckEinstellungen.h"
#include "print/KopierAuswahlDialog.h"
#include "print/StyledRoutinen.h"
#include "print/TextEingabeDialog.h"
#include "print/TextStylePalette.h"
#include "ui/FensterRoutinen.h"
#include "ui/StyleContainer.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

std::unique_ptr<DruckLayout>& Einzige() {
    static std::unique_ptr<DruckLayout> designer;
    return designer;
}

DruckLayout::Umgebung& DieUmgebung() {
    static DruckLayout::Umgebung umgebung;
    return umgebung;
}

// The filter of a file dialog from type names of the file-type set ("Bild (jpeg);Bild (png)").
std::vector<gui::FileDialog::Filter> Filter(std::string_view namen) {
    std::vector<gui::FileDialog::Filter> filter;
    for (const FileType* typ : FileTypes::ForFilter(namen)) {
        gui::FileDialog::Filter f{typ->Name, {}};
        for (const auto& endung : typ->ExtensionList())
            f.patterns.push_back("*." + endung);
        filter.push_back(std::move(f));
    }
    return filter;
}

} // namespace

class DruckLayout::KnopfSchalter : public DragCanvas::Schalter {
public:
    explicit KnopfSchalter(gui::PushButton& knopf) : knopf_(knopf) {}
    void SetEnabled(bool enabled) override { knopf_.SetEnabled(enabled); }
    bool Enabled() const override { return knopf_.Enabled(); }

private:
    gui::PushButton& knopf_;
};

class DruckLayout::LabelAnzeige : public DragCanvas::Anzeige {
public:
    explicit LabelAnzeige(gui::Label& label) : label_(label) {}
    void SetText(const std::string& text) override { label_.SetText(text); }
    std::string Text() const override { return label_.Text(); }

private:
    gui::Label& label_;
};

// --- The single instance -----------------------------------------------------------------------------------

void DruckLayout::SetzeUmgebung(Umgebung umgebung) {
    DieUmgebung() = std::move(umgebung);
}

DruckLayout& DruckLayout::Instanz() {
    auto& designer = Einzige();
    // A closed designer is not shown again: the next opening loads the stored layouts into a new one.
    if (!designer || !designer->IsOpen())
        designer = std::make_unique<DruckLayout>();
    return *designer;
}

DruckLayout* DruckLayout::Offen() {
    auto& designer = Einzige();
    return designer && designer->IsOpen() ? designer.get() : nullptr;
}

void DruckLayout::Freigeben() {
    auto& designer = Einzige();
    if (designer && designer->IsOpen())
        designer->Close();
    designer.reset();
}

// --- Form --------------------------------------------------------------------------------------------------

DruckLayout::DruckLayout() : gui::Window(gui::Window::Kind::Document, kBreite, kHoehe) {
    for (auto& p : papier_)
        p = std::make_unique<DragCanvas>();
    CreateControls();
}

DruckLayout::~DruckLayout() {
    for (auto& p : papier_)
        p->AddButtons(nullptr, nullptr, nullptr, nullptr, nullptr);
}

void DruckLayout::CreateControls() {
    SetTitle(ResFensterTitel());
    SetResizable(true);
    SetMinimumSize(kBreite, kMinHoehe);
    SetMaximumSize(kBreite, 6500);
    if (auto* app = gui::Application::Instance(); app && app->MenuBar()) {
        SetMenuBar(app->MenuBar());
        SetMenuBarVisible(true);
    }
    int tab = 0;

    hauptPopup_ = &Add<gui::PopupMenu>("HauptPopup", {20, 20, 172, 20});
    for (const auto& zeile : DruckEinstellungen::ListenEintraege(ResHauptPopup()))
        hauptPopup_->AddRow(zeile);
    hauptPopup_->SetListIndex(0);
    hauptPopup_->SetTabIndex(tab++);
    hauptPopup_->OnChange = [this] { HauptPopup_Change(); };
    hauptPopup_->OnGotFocus = [this] { HauptPopup_GotFocus(); };
    hauptPopup_->OnMouseEnter = [this] { HauptPopup_MouseEnter(); };

    unterPopup_ = &Add<gui::PopupMenu>("UnterPopup", {205, 20, 145, 20});
    for (const auto& zeile : DruckEinstellungen::ListenEintraege(ResUnterPopup()))
        unterPopup_->AddRow(zeile);
    unterPopup_->SetListIndex(0);
    unterPopup_->SetTabIndex(tab++);
    unterPopup_->OnChange = [this] { UnterPopup_Change(); };
    unterPopup_->OnGotFocus = [this] { UnterPopup_GotFocus(); };
    unterPopup_->OnMouseEnter = [this] { UnterPopup_MouseEnter(); };

    layouts_ = &Add<gui::PagePanel>("Layouts", {20, 60, 887, 346}, gui::LockAll);
    layouts_->SetTabIndex(tab++);
    for (int i = 0; i < LayoutModell::kAnzahl; ++i) {
        gui::TabPage& seite = layouts_->AddPage();
        auto& control = seite.Add<gui::Canvas>("Papier", {23, 63, 865, 340}, gui::LockAll);
        papierControl_[static_cast<std::size_t>(i)] = &control;
        DragCanvas& papier = Papier(i);
        papier.SetSize(865, kHoehe - kRand);
        papier.Neuzeichnen = [&control] { control.Refresh(); };
        papier.FensterNeuzeichnen = [this] { Refresh(); };
        control.OnPaint = [&papier](gui::Graphics& g) {
            papier.SetSize(g.Width(), g.Height());
            papier.Event_Paint();
            if (papier.mBuffer)
                gui::Canvas::DrawPicture(g, papier.mBuffer->ToPicture(), 0, 0);
        };
        // A press beside every element is declined: neither its drag steps nor its release reach the page.
        auto& gedrueckt = gedrueckt_[static_cast<std::size_t>(i)];
        control.OnMouseDown = [&papier, &gedrueckt](int x, int y, bool) {
            gedrueckt = papier.Event_MouseDown(x, y);
            return gedrueckt;
        };
        control.OnMouseDrag = [&papier, &gedrueckt](int x, int y) {
            if (gedrueckt)
                papier.Event_MouseDrag(x, y);
        };
        control.OnMouseUp = [&papier, &gedrueckt](int x, int y) {
            if (!gedrueckt)
                return;
            gedrueckt = false;
            papier.Event_MouseUp(x, y);
        };

        auto& bar =
            seite.Add<gui::ScrollBar>("ScrollY", {888, 63, 16, 340}, gui::LockTop | gui::LockBottom | gui::LockRight);
        scrollY_[static_cast<std::size_t>(i)] = &bar;
        bar.SetMinimum(0);
        bar.SetMaximum(100);
        bar.SetValue(0);
        bar.SetLineStep(1);
        bar.SetPageStep(20);
        bar.OnValueChanged = [this, i] { ScrollY_ValueChanged(i); };
        bar.OnMouseWheel = [this, i](int dx, int dy) { ScrollY_MouseWheel(i, dx, dy); };
    }
    layouts_->SetValue(0);

    auto knopf = [&](const char* name, gui::Rect platz, unsigned locks, const std::string& titel,
                     std::function<void()> aktion) {
        auto& b = Add<gui::PushButton>(name, platz, locks);
        b.SetCaption(titel);
        b.SetTabIndex(tab++);
        b.OnAction = std::move(aktion);
        return &b;
    };
    const unsigned untenLinks = gui::LockBottom | gui::LockLeft;
    const unsigned untenRechts = gui::LockBottom | gui::LockRight;
    textButton_ =
        knopf("TextButton", {20, 426, 70, 20}, untenLinks, Resourcen::ResText(), [this] { TextButton_Action(); });
    grafikButton_ =
        knopf("GrafikButton", {110, 426, 70, 20}, untenLinks, ResGrafik(), [this] { GrafikButton_Action(); });
    loeschButton_ = knopf("LoeschButton", {200, 426, 80, 20}, untenLinks, Resourcen::ResLoeschen(),
                          [this] { LoeschButton_Action(); });
    kopierButton_ =
        knopf("KopierButton", {300, 426, 90, 20}, untenLinks, ResKopieren(), [this] { KopierButton_Action(); });
    druckButton_ =
        knopf("DruckButton", {410, 426, 90, 20}, untenLinks, ResTestdruck(), [this] { DruckButton_Action(); });

    koordinaten_ = &Add<gui::Label>("Koordinaten", {515, 428, 211, 18}, untenLinks);
    koordinaten_->SetTextSize(12);
    koordinaten_->SetSelectable(false);
    koordinaten_->SetText("  ");

    abbrechen_ =
        knopf("Abbrechen", {737, 426, 90, 20}, untenRechts, Resourcen::ResAbbrechen(), [this] { Abbrechen_Action(); });
    ok_ = knopf("OK", {847, 426, 60, 20}, untenRechts, Resourcen::ResOK(), [this] { OK_Action(); });
    SetCancelButton(abbrechen_);
    SetDefaultButton(ok_);

    textSchalter_ = std::make_unique<KnopfSchalter>(*textButton_);
    grafikSchalter_ = std::make_unique<KnopfSchalter>(*grafikButton_);
    loeschSchalter_ = std::make_unique<KnopfSchalter>(*loeschButton_);
    kopierSchalter_ = std::make_unique<KnopfSchalter>(*kopierButton_);
    koordinatenAnzeige_ = std::make_unique<LabelAnzeige>(*koordinaten_);

    AddMenuHandler("ExportierenXMLDatei", [this] { return _ExportierenXMLDatei_Action(); });
    AddMenuHandler("ImportierenXMLDatei", [this] { return _ImportierenXMLDatei_Action(); });
    Koordinaten_Open();
    for (auto& p : papier_)
        p->Event_Open();
}

int DruckLayout::PapierHoehe() const {
    return std::max(0, Height() - kRand);
}

// --- Opening and closing -------------------------------------------------------------------------------

void DruckLayout::Event_Open() {
    if (DieUmgebung().statusSichtbar)
        DieUmgebung().statusSichtbar(false);
    DialogHilfsroutinen::DialogPrepare(this, ok_, abbrechen_);
    FensterRoutinen::LadeFensterInfo(*this, kFensterName);
    // The style bar of the palette repaints the shown page after a change of style.
    StyleContainer::SetDesignerRepaint([this] { Gezeigt().Neuzeichnen(); });
    Initialise();
}

void DruckLayout::Initialise() {
    SetMaximumSize(kBreite, kMaxHoeheOffen);
    AddAbrechnungTitel();
    AddAbrechnungFolge();
    AddWiPlanTitel();
    AddWiPlanFolge();
    AddMahnungTitel();
    AddMahnungFolge();
    SetScroller();
    Refresh();
}

void DruckLayout::Event_Close() {
    if (DieUmgebung().statusSichtbar)
        DieUmgebung().statusSichtbar(true);
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
    if (TextStylePalette* palette = TextStylePalette::Instanz(); palette && palette->IstOffen())
        palette->Close();
    Debug::SchreibeDebug("Close-TextStyle.Close");
    StyleContainer::SetDesignerRepaint(nullptr);
}

void DruckLayout::Event_EnableMenuItems() {
    if (DieUmgebung().menueDruckLayout)
        DieUmgebung().menueDruckLayout();
}

void DruckLayout::Koordinaten_Open() {
    koordinaten_->SetAlignment(gui::Alignment::Left);
}

// --- Layouts -----------------------------------------------------------------------------------------------

std::int64_t DruckLayout::GetPapierIndex() const {
    return std::max(hauptPopup_->ListIndex(), 0) * 2 + std::max(unterPopup_->ListIndex(), 0);
}

void DruckLayout::AddLayout(int index) {
    Papier(index).AddButtons(textSchalter_.get(), grafikSchalter_.get(), loeschSchalter_.get(), kopierSchalter_.get(),
                             koordinatenAnzeige_.get());
    const std::string art = LayoutModell::Art(index);
    for (const auto& v : LayoutModell::Elemente(index))
        AddElement(index, art, v.name, v.left, v.top, v.width, v.height, v.editierbar, v.text());
}

void DruckLayout::AddAbrechnungTitel() {
    AddLayout(0);
}
void DruckLayout::AddAbrechnungFolge() {
    AddLayout(1);
}
void DruckLayout::AddWiPlanTitel() {
    AddLayout(2);
}
void DruckLayout::AddWiPlanFolge() {
    AddLayout(3);
}
void DruckLayout::AddMahnungTitel() {
    AddLayout(4);
}
void DruckLayout::AddMahnungFolge() {
    AddLayout(5);
}

void DruckLayout::AddElement(std::int64_t index, const std::string& art, const std::string& name, std::int64_t left,
                             std::int64_t top, std::int64_t width, std::int64_t height, bool editierbar,
                             const std::string& text) {
    LayoutModell::AddElement(Papier(static_cast<int>(index)), art, name, left, top, width, height, editierbar, text);
}

void DruckLayout::SaveLayout(int index) {
    // Once a write failed the action is lost: the rest is not written, and the message stays.
    if (!GlobaleDaten::Datenbank || !GlobaleDaten::Datenbank->ScopeFailed())
        LayoutModell::Speichern(Papier(index), index);
}

void DruckLayout::SaveAbrechnungTitel() {
    SaveLayout(0);
}
void DruckLayout::SaveAbrechnungFolge() {
    SaveLayout(1);
}
void DruckLayout::SaveWiPlanTitel() {
    SaveLayout(2);
}
void DruckLayout::SaveWiPlanFolge() {
    SaveLayout(3);
}
void DruckLayout::SaveMahnungTitel() {
    SaveLayout(4);
}
void DruckLayout::SaveMahnungFolge() {
    SaveLayout(5);
}

void DruckLayout::SaveFelder(std::int64_t index, const std::string& art, const std::string& name) {
    LayoutModell::SaveFelder(Papier(static_cast<int>(index)), art, name);
}

bool DruckLayout::Speichern() {
    TransactionScope scope;
    SaveAbrechnungTitel();
    SaveAbrechnungFolge();
    SaveWiPlanTitel();
    SaveWiPlanFolge();
    SaveMahnungTitel();
    SaveMahnungFolge();
    return scope.Commit();
}

void DruckLayout::SetzeElement(std::int64_t index, const std::string& name, std::int64_t left, std::int64_t top,
                               std::int64_t width, std::int64_t height, const std::string& text,
                               const std::optional<platform::Picture>& bild) {
    if (index < 0 || index >= LayoutModell::kAnzahl)
        return;
    if (!LayoutModell::SetzeElement(Papier(static_cast<int>(index)), name, left, top, width, height, text, bild))
        gui::MsgBox(ResXMLFehler());
}

void DruckLayout::KopiereLayout() {
    const int index = static_cast<int>(GetPapierIndex());
    DragPic kopie;
    Papier(index).GetObject(kopie);
    auto dialog = KopierAuswahlDialog::Neu();
    if (!dialog)
        return;
    dialog->SetzeWert(index, kopie.Name);
    dialog->ShowModal();
    std::array<bool, LayoutModell::kAnzahl> ziele{};
    dialog->LeseWert(ziele);
    dialog->Close();
    std::array<DragCanvas*, LayoutModell::kAnzahl> papiere{};
    for (int i = 0; i < LayoutModell::kAnzahl; ++i)
        papiere[static_cast<std::size_t>(i)] = &Papier(i);
    LayoutModell::Kopieren(papiere, kopie, ziele);
}

// --- Page choice and scrolling -------------------------------------------------------------------------------

void DruckLayout::ZeigeSeite(const gui::PopupMenu& popup) {
    if (popup.ListIndex() >= 0 && popup.Enabled())
        layouts_->SetValue(static_cast<int>(GetPapierIndex()));
}

void DruckLayout::SeiteVerlassen(const gui::PopupMenu& popup) {
    if (popup.ListIndex() >= 0 && popup.Enabled())
        Gezeigt().ResetKlicked();
}

void DruckLayout::HauptPopup_Change() {
    ZeigeSeite(*hauptPopup_);
}
void DruckLayout::HauptPopup_GotFocus() {
    SeiteVerlassen(*hauptPopup_);
}
void DruckLayout::HauptPopup_MouseEnter() {
    SeiteVerlassen(*hauptPopup_);
}
void DruckLayout::UnterPopup_Change() {
    ZeigeSeite(*unterPopup_);
}
void DruckLayout::UnterPopup_GotFocus() {
    SeiteVerlassen(*unterPopup_);
}
void DruckLayout::UnterPopup_MouseEnter() {
    SeiteVerlassen(*unterPopup_);
}

void DruckLayout::SetScroller() {
    for (int i = 0; i < LayoutModell::kAnzahl; ++i)
        ScrollY(i).SetMaximum(static_cast<int>(std::max<std::int64_t>(LayoutModell::kSeitenHoehe - PapierHoehe(), 0)));
}

void DruckLayout::Event_Resized() {
    SetScroller();
}

void DruckLayout::ScrollY_ValueChanged(int index) {
    Papier(index).SetOffsetY(ScrollY(index).Value());
    PapierControl(index).Refresh();
}

bool DruckLayout::ScrollY_MouseWheel(int index, int, int deltaY) {
    SetMouseWheel(index, deltaY);
    return false;
}

bool DruckLayout::Event_MouseWheel(int, int, int, int deltaY) {
    SetMouseWheel(GetPapierIndex(), deltaY);
    return false;
}

void DruckLayout::SetMouseWheel(std::int64_t index, std::int64_t delta) {
    if (index < 0 || index >= LayoutModell::kAnzahl)
        return;
    gui::ScrollBar& bar = ScrollY(static_cast<int>(index));
    std::int64_t v = bar.Value() + delta;
    v = std::max<std::int64_t>(v, bar.Minimum());
    v = std::min<std::int64_t>(v, bar.Maximum());
    bar.SetValue(static_cast<int>(v));
    Papier(static_cast<int>(index)).SetOffsetY(v);
    PapierControl(static_cast<int>(index)).Refresh();
}

// --- Keys ----------------------------------------------------------------------------------------------------

bool DruckLayout::Event_KeyDown(const gui::KeyEvent& key) {
    // Escape and Return belong to the cancel and default buttons, Tab to the move between the controls.
    if (key.Is(gui::Keys::Escape) || key.Is(gui::Keys::Return) || key.Is(gui::Keys::Tab))
        return false;
    Gezeigt().TastenSchiebe(key);
    return true;
}

// --- Buttons -------------------------------------------------------------------------------------------------

void DruckLayout::TextButton_Action() {
    auto editor = TextEingabeDialog::Neu();
    if (!editor)
        return;
    DragCanvas& papier = Gezeigt();
    std::string text;
    papier.GetText(text);
    editor->SetText(text);
    editor->ShowModal();
    std::string neu;
    if (!editor->GetText(neu))
        return;
    std::int64_t width = 0, height = 0;
    papier.GetSize(width, height);
    auto bild = StyledRoutinen::StyledText2Picture(neu, 1.0, width, height);
    if (!bild)
        return;
    papier.ChangeText(*bild, neu);
}

void DruckLayout::GrafikButton_Action() {
    const auto datei =
        gui::FileDialog::OpenFile(ResGrafik(), Filter("Bild (jpeg);Bild (pict);Bild (macpict);Bild (bmp);Bild (png)"));
    if (!datei)
        return;
    const auto bild = platform::PictureFile::Read(*datei);
    if (!bild)
        return;
    Gezeigt().ChangePicture(*bild);
}

void DruckLayout::LoeschButton_Action() {
    Gezeigt().ChangeBlank();
}

void DruckLayout::KopierButton_Action() {
    KopiereLayout();
}

void DruckLayout::DruckButton_Action() {
    TestDruck();
}

void DruckLayout::Abbrechen_Action() {
    ui::DialogParts::EndDialog(*this);
}

void DruckLayout::OK_Action() {
    // Nothing is stored unless all six layouts are; the designer stays open with its edits.
    if (!Speichern()) {
        ui::DialogParts::ShowDatabaseError();
        return;
    }
    ui::DialogParts::EndDialog(*this);
}

// --- Menu ------------------------------------------------------------------------------------------------------

bool DruckLayout::_ExportierenXMLDatei_Action() {
    ExportXML();
    return true;
}

bool DruckLayout::_ImportierenXMLDatei_Action() {
    ImportXML();
    return true;
}
