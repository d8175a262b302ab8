#include "property/VorlagenLoeschen.h"

#include "core/DBInterface.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/db/Database.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "property/StandardBuchLoeschen.h"
#include "property/StandardVerteilSchlLoeschen.h"
#include "property/VerteilSchlSpeichern.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/FensterRoutinen.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

VorlagenLoeschen::VorlagenLoeschen(Art art)
    : gui::Window(gui::Window::Kind::MovableModal, 462, 260), art_(std::move(art)) {
    CreateControls();
}

VorlagenLoeschen::~VorlagenLoeschen() {
    ui::DialogParts::LoeseHandler(*this);
}

bool VorlagenLoeschen::Leser() const {
    return GlobaleDaten::VorEin && !GlobaleDaten::VorEin->GetBerechtigungBearbeiter();
}

void VorlagenLoeschen::CreateControls() {
    SetTitle(art_.titel);
    SetResizable(true);
    SetMinimumSize(450, 260);
    SetCloseBox(false);

    hauptliste_ = &Add<gui::ListBox>("Hauptliste", {20, 20, 422, 177}, gui::LockAll);
    hauptliste_->SetHasHeading(true);
    hauptliste_->SetColumnCount(static_cast<int>(art_.spalten.size()));
    hauptliste_->SetInitialValue(art_.headings);
    hauptliste_->SetSelectionType(gui::ListBox::SelectionType::Single);
    hauptliste_->SetColumnsResizable(true);
    hauptliste_->SetGridLines(false);
    hauptliste_->SetTabIndex(-1);
    hauptliste_->OnChange = [this] { DimButtons(); };
    hauptliste_->OnCellClick = [this](int row, int column) { return Hauptliste_CellClick(row, column); };
    hauptliste_->OnKeyDown = [this](const gui::KeyEvent& key) { return Hauptliste_KeyDown(key); };
    hauptliste_->OnDoubleClick = [this] { Hauptliste_DoubleClick(); };
    hauptliste_->OnDragRow = [this](int row) -> std::optional<std::string> { return hauptliste_->Cell(row, 0); };
    hauptliste_->OnCellBackgroundPaint = [](gui::Graphics& g, int row, int) {
        DialogHilfsroutinen::SchreibeListenHintergrund(g, row);
        return false;
    };

    loeschen_ = &Add<gui::PushButton>("Loeschen", {20, 220, 80, 20}, gui::LockLeft | gui::LockBottom);
    loeschen_->SetCaption(Resourcen::ResLoeschen());
    loeschen_->OnAction = [this] { Loesche(); };
    schliessen_ = &Add<gui::PushButton>("Schliessen", {357, 220, 85, 20}, gui::LockRight | gui::LockBottom);
    schliessen_->SetCaption(Resourcen::ResSchliessen());
    schliessen_->OnAction = [this] { Close(); };
    SetDefaultButton(schliessen_);
    SetCancelButton(schliessen_);
    loeschen_->SetTabIndex(0);
    schliessen_->SetTabIndex(1);
}

void VorlagenLoeschen::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
    FensterRoutinen::LadeFensterInfo(*this, art_.fensterName);
    FensterRoutinen::SetzeSpaltenWerte(art_.fensterName, 1, *hauptliste_);
    ErstelleListe();
}

void VorlagenLoeschen::Event_Close() {
    FensterRoutinen::SpeichereFensterInfo(*this, art_.fensterName);
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetListenSpalten(art_.fensterName, 1, *hauptliste_);
}

void VorlagenLoeschen::ErstelleListe() {
    hauptliste_->DeleteAllRows();
    if (auto rs = art_.abfrage()) {
        const int n = static_cast<int>(art_.spalten.size());
        for (; !rs->AtEnd(); rs->MoveNext()) {
            std::vector<std::string> zellen;
            for (const std::string& spalte : art_.spalten)
                zellen.push_back(rs->StringValue(spalte));
            const int row = hauptliste_->AddRow(zellen);
            // The identifier stays in the cell after the last shown one: it alone names the template.
            hauptliste_->SetCell(row, n, rs->StringValue("ID"));
        }
    }
    DimButtons();
}

void VorlagenLoeschen::Loesche() {
    const int row = hauptliste_->ListIndex();
    if (row < 0 || !loeschen_->Enabled())
        return;
    const std::string id = hauptliste_->Cell(row, static_cast<int>(art_.spalten.size()));
    const std::string fehler = art_.loesche(id);
    if (!fehler.empty())
        gui::MsgBox(StringUtils::ErsetzeText(art_.fehlerText, fehler));
    ErstelleListe();
}

void VorlagenLoeschen::DimButtons() {
    loeschen_->SetEnabled(!Leser() && hauptliste_->ListIndex() >= 0);
    schliessen_->SetEnabled(true);
}

bool VorlagenLoeschen::Hauptliste_CellClick(int, int) {
    return Leser();
}

bool VorlagenLoeschen::Hauptliste_KeyDown(const gui::KeyEvent& key) {
    if (Leser() && (key.Is(gui::Keys::Right) || key.Is(gui::Keys::Up) || key.Is(gui::Keys::Down)))
        return true;
    return DialogHilfsroutinen::ListSprung(key.key, *hauptliste_);
}

void VorlagenLoeschen::Hauptliste_DoubleClick() {
    if (loeschen_->Enabled())
        Loesche();
}

// --- The twins ----------------------------------------------------------------------------------------

namespace {

std::string Meldung(const VerteilSchlSpeichern::Antwort& a) {
    if (a.ok())
        return {};
    // A failure always says something, also when the database gave no text.
    return a.meldung.empty() ? std::string(" ") : a.meldung;
}

} // namespace

StandardVerteilSchlLoeschen::StandardVerteilSchlLoeschen()
    : VorlagenLoeschen({kFensterName,
                        ResFensterTitel(),
                        ResHauptliste(),
                        {"Textfeld", "Bemerkung"},
                        [] { return DBInterface::DBSelStandardVerteilSchl(); },
                        [](const std::string& id) { return Meldung(VerteilSchlSpeichern::LoescheVorlage(id)); },
                        ResLoeschFehler()}) {}

StandardBuchLoeschen::StandardBuchLoeschen()
    : VorlagenLoeschen({kFensterName,
                        ResFensterTitel(),
                        ResHauptliste(),
                        {"BelegNummer", "SollKto", "HabenKto", "Textfeld"},
                        [] { return DBInterface::DBSelStandardBuchungen(); },
                        [](const std::string& id) { return Meldung(VerteilSchlSpeichern::LoescheBuchVorlage(id)); },
                        ResLoeschFehler()}) {}
