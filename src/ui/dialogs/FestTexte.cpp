#include "ui/dialogs/FestTexte.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Resourcen.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/FensterRoutinen.h"
#include "ui/dialogs/CautionMeldung.h"
#include "ui/dialogs/FixedTextSave.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

FestTexte::FestTexte() : gui::Window(gui::Window::Kind::MovableModal, 438, 320) {
    CreateControls();
}

void FestTexte::CreateControls() {
    SetTitle(ResFensterTitel());
    SetResizable(true);
    SetMinimumSize(350, 150);
    SetCloseBox(false);
    SetPlacement(Placement::ParentCentre);

    hauptliste_ = &Add<gui::ListBox>("Hauptliste", {20, 20, 398, 240}, gui::LockAll);
    hauptliste_->SetColumnCount(2);
    hauptliste_->SetHasHeading(true);
    hauptliste_->SetInitialValue(ResHauptliste());
    hauptliste_->SetHelpTag(HlpListe());
    hauptliste_->SetSelectionType(gui::ListBox::SelectionType::Single);
    hauptliste_->SetColumnsResizable(true);
    hauptliste_->SetGridLines(false);
    hauptliste_->SetRowsReorderable(true);
    hauptliste_->OnRowsReordered = [this](int from, int to) { Hauptliste_DragReorderRows(from, to); };
    hauptliste_->OnChange = [this] { Hauptliste_Change(); };
    hauptliste_->OnCellBackgroundPaint = [this](gui::Graphics& g, int row, int column) {
        return Hauptliste_CellBackgroundPaint(g, row, column);
    };
    hauptliste_->OnCellAction = [this](int row, int column) {
        Hauptliste_CellTextChange(row, column);
        Hauptliste_CellLostFocus(row, column);
    };

    einfuegen_ = &Add<gui::PushButton>("Einfuegen", {20, 280, 80, 20}, gui::LockLeft | gui::LockBottom);
    einfuegen_->SetCaption(Resourcen::ResEinfuegen());
    einfuegen_->OnAction = [this] { Einfuegen_Action(); };
    loeschen_ = &Add<gui::PushButton>("Loeschen", {120, 280, 80, 20}, gui::LockLeft | gui::LockBottom);
    loeschen_->SetCaption(Resourcen::ResLoeschen());
    loeschen_->OnAction = [this] { Loeschen_Action(); };
    ok_ = &Add<gui::PushButton>("OK", {328, 280, 90, 20}, gui::LockRight | gui::LockBottom);
    ok_->SetCaption(Resourcen::ResOK());
    ok_->OnAction = [this] { OK_Action(); };
    SetDefaultButton(ok_);
}

void FestTexte::Setze(const std::string& textName) {
    TextName = textName;
    hauptliste_->DeleteAllRows();
    hauptliste_->SetColumnType(0, gui::ListBox::CellType::TextField);
    hauptliste_->SetColumnType(1, gui::ListBox::CellType::TextField);
    if (GlobaleDaten::VorEin) {
        hauptliste_->SetFontName(GlobaleDaten::VorEin->GetSchriftArtBildschirm());
        hauptliste_->SetTextSize(static_cast<double>(GlobaleDaten::VorEin->GetSchriftGroesseBildschirm()));
    }
    // Entries without a text are not offered anywhere, so they are not shown either.
    if (auto rs = DBInterface::DBSelFestTexte(textName)) {
        for (rs->MoveFirst(); !rs->AtEnd(); rs->MoveNext()) {
            const std::string inhalt = rs->StringValue("Inhalt");
            if (!inhalt.empty())
                hauptliste_->AddRow({rs->StringValue("Kuerzel"), inhalt});
        }
    }
    DimButtons();
}

void FestTexte::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this, ok_, nullptr);
    FensterRoutinen::LadeFensterInfo(*this, kFensterName);
    FensterRoutinen::SetzeSpaltenWerte(kFensterName, 1, *hauptliste_);
    Geaendert = false;
}

void FestTexte::Event_Close() {
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetListenSpalten(kFensterName, 1, *hauptliste_);
}

void FestTexte::Hauptliste_Change() {
    DimButtons();
}

void FestTexte::Hauptliste_CellTextChange(int, int) {
    Geaendert = true;
}

bool FestTexte::Hauptliste_DragReorderRows(int, int) {
    Geaendert = true;
    return true;
}

bool FestTexte::Hauptliste_CellBackgroundPaint(gui::Graphics& g, int row, int /*column*/) {
    DialogHilfsroutinen::SchreibeListenHintergrund(g, row);
    // The list draws the rest of the cell itself.
    return false;
}

void FestTexte::Hauptliste_CellLostFocus(int row, int column) {
    if (column != 0 || row < 0 || row >= hauptliste_->RowCount())
        return;
    auto rows = RowsShown();
    if (ui::DialogLogic::ClearDuplicateShortcut(rows, row))
        hauptliste_->SetCell(row, 0, "");
}

void FestTexte::Loeschen_Action() {
    Loesche();
}

void FestTexte::Einfuegen_Action() {
    Einfuege();
}

void FestTexte::OK_Action() {
    if (Geaendert && GlobaleDaten::Datenbank) {
        const std::string textName = TextName;
        const auto result = ui::SaveFixedTexts(
            *GlobaleDaten::Datenbank, GlobaleDaten::Mandant, TextName, RowsShown(),
            [textName] { DBInterface::DBDelFestTexteTextName(textName); }, [] { return Hilfsroutinen::GetUniqueID(); });
        if (!result.ok) {
            saveError_ = result.error;
            CautionMeldung box;
            box.SetzeWert(ResSpeicherFehler() + "\n\n" + result.error, ResFensterTitel());
            box.Abbrechen().SetVisible(false);
            box.ShowModal();
        }
    }
    Close();
}

void FestTexte::DimButtons() {
    loeschen_->SetEnabled(hauptliste_->ListIndex() >= 0);
}

void FestTexte::Einfuege() {
    const int row = hauptliste_->AddRow({"", ""});
    hauptliste_->EditCell(row, 1);
    Geaendert = true;
}

void FestTexte::Loesche() {
    const int row = hauptliste_->ListIndex();
    if (row < 0)
        return;
    hauptliste_->RemoveRow(row);
    hauptliste_->SetListIndex(-1);
    Geaendert = true;
    DimButtons();
}

std::vector<ui::DialogLogic::FixedTextRow> FestTexte::RowsShown() const {
    std::vector<ui::DialogLogic::FixedTextRow> rows;
    for (int r = 0; r < hauptliste_->RowCount(); ++r)
        rows.push_back({hauptliste_->Cell(r, 0), hauptliste_->Cell(r, 1)});
    return rows;
}
