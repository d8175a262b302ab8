#include "ui/DokuControl.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/Utf8.h"
#include "platform/db/Database.h"
#include "platform/gui/Application.h"
#include "platform/gui/Desktop.h"
#include "platform/gui/Drop.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/Window.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/DokuListe.h"
#include "ui/FensterRoutinen.h"
#include "ui/FieldRules.h"
#include "ui/NotizBearbeiten.h"
#include "ui/URLEingabe.h"
#include "ui/dialogs/CautionMeldung.h"
#include "ui/dialogs/Fortschritt.h"
#include "ui/dialogs/LoeschMeldung.h"
#include "ui/helpers/DialogHilfsroutinen.h"

using namespace platform::gui;
namespace fs = std::filesystem;

namespace {

const std::string kFensterName = "DokuListe";

void Yield() {
    Application::DoEvents();
}

DokuListe::Dokument DokumentAus(const platform::db::RecordSet& rs) {
    DokuListe::Dokument d;
    d.id = rs.StringValue("ID");
    d.motherID = rs.StringValue("MotherID");
    d.art = rs.Int64Value("Art");
    d.titel = rs.StringValue("Titel");
    d.textfeld = rs.StringValue("Textfeld");
    d.pfadAbs = rs.StringValue("DateiPfadAbs");
    d.pfadShell = rs.StringValue("DateiPfadShell");
    d.url = rs.StringValue("URL");
    d.textStyled = rs.StringValue("TextStyled");
    return d;
}

FieldRules::FileParts PartsOf(const fs::path& datei) {
    return FieldRules::SplitFile(datei.string(), DokuControl::ShellPfad(datei), datei.filename().string());
}

} // namespace

DokuControl::DokuControl(Container& host, const std::string& name, int left, int top, int width, int height,
                         unsigned locks) {
    CreateControls(host, name, {left, top, width, height}, locks);
    Open();
}

DokuControl::~DokuControl() {
    // The controls belong to the host window and may outlive the panel; they must not call back into it.
    HauptListe->OnDoubleClick = nullptr;
    HauptListe->OnChange = nullptr;
    HauptListe->OnKeyDown = nullptr;
    HauptListe->OnCellAction = nullptr;
    HauptListe->OnCellBackgroundPaint = nullptr;
    Drop::Accept(*HauptListe, nullptr);
    for (PushButton* b : {UrlEinfuegen, DateiEinfuegen, NotizEinfuegen, Loeschen, Oeffnen})
        b->OnAction = nullptr;
}

void DokuControl::CreateControls(Container& host, const std::string& name, Rect bounds, unsigned locks) {
    Panel = &host.Add<PagePanel>(name, bounds, locks);
    TabPage& page = Panel->AddPage();
    const int x = bounds.left;
    const int y = bounds.top;
    // The buttons keep their distance to the panel's lower edge when the host makes it taller.
    const int bottom = bounds.height - kHeight;

    HauptListe = &page.Add<ListBox>("HauptListe", {x, y, bounds.width, 207 + bottom}, LockAll);
    HauptListe->SetColumnCount(3);
    HauptListe->SetColumnWidths("120,200,*");
    HauptListe->SetHasHeading(true);
    HauptListe->SetInitialValue(ResDokuListe());
    HauptListe->SetSelectionType(ListBox::SelectionType::Multiple);
    HauptListe->SetColumnsResizable(true);
    HauptListe->SetHelpTag(HlpDokuListe());
    HauptListe->OnDoubleClick = [this] { HauptListe_DoubleClick(); };
    HauptListe->OnChange = [this] { HauptListe_Change(); };
    HauptListe->OnKeyDown = [this](const KeyEvent& key) { return HauptListe_KeyDown(key); };
    HauptListe->OnCellAction = [this](int row, int column) { HauptListe_CellTextChange(row, column); };
    HauptListe->OnCellBackgroundPaint = [this](Graphics& g, int row, int column) {
        return HauptListe_CellBackgroundPaint(g, row, column);
    };

    const auto button = [&](const char* buttonName, int left, int width, const std::string& caption,
                            const std::string& help, int tab) {
        auto& b = page.Add<PushButton>(buttonName, {x + left, y + 219 + bottom, width, 20}, LockLeft | LockBottom);
        b.SetCaption(caption);
        b.SetHelpTag(help);
        b.SetTabIndex(tab);
        return &b;
    };
    UrlEinfuegen = button("UrlEinfuegen", 0, 115, ResDokuURL(), HlpDokuURL(), 0);
    UrlEinfuegen->OnAction = [this] { EinfuegeURL(); };
    DateiEinfuegen = button("DateiEinfuegen", 130, 115, ResDokuDatei(), HlpDokuDatei(), 1);
    DateiEinfuegen->OnAction = [this] { EinfuegeDatei(); };
    NotizEinfuegen = button("NotizEinfuegen", 260, 115, ResDokuNotiz(), HlpDokuNotiz(), 2);
    NotizEinfuegen->OnAction = [this] { EinfuegeNotiz(); };
    InArbeit = &page.Add<ProgressWheel>("InArbeit", {x + 595, y + 221 + bottom, 16, 16}, LockLeft | LockBottom);
    InArbeit->SetVisible(false);
    Loeschen = button("Loeschen", 490, 80, Resourcen::ResLoeschen(), HlpDokuLoeschen(), 3);
    Loeschen->OnAction = [this] { Loesche(); };
    Oeffnen = button("Oeffnen", 395, 80, ResDokuOeffnen(), HlpDokuOeffnen(), 4);
    Oeffnen->OnAction = [this] { Oeffne(); };
}

void DokuControl::Open() {
    if (Window* window = Panel->OwnerWindow())
        DialogHilfsroutinen::DialogPrepare(window);
    FensterRoutinen::SetzeSpaltenWerte(kFensterName, 1, *HauptListe);
}

void DokuControl::Close() {
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetListenSpalten(kFensterName, 1, *HauptListe);
}

std::string DokuControl::ShellPfad(const fs::path& datei) {
    static const std::string special = " \t\n!\"#$&'()*,;<=>?[\\]^`{|}~%";
    std::string result;
    for (char c : datei.string()) {
        if (special.find(c) != std::string::npos)
            result += '\\';
        result += c;
    }
    return result;
}

// ---- Loading, saving, removing ----

void DokuControl::ErstelleListe(const std::string& motherID) {
    MotherID = motherID;
    LoeschListe.clear();
    Debug::SchreibeDebug("DokuListe");
    InArbeit->SetVisible(true);
    HauptListe->DeleteAllRows();
    if (auto rs = DBInterface::DBSelDokuMotherID(motherID)) {
        if (GlobaleDaten::VorEin) {
            HauptListe->SetFontName(GlobaleDaten::VorEin->GetSchriftArtBildschirm());
            HauptListe->SetTextSize(static_cast<double>(GlobaleDaten::VorEin->GetSchriftGroesseBildschirm()));
        }
        Yield();
        for (; !rs->AtEnd(); rs->MoveNext()) {
            DokuListe::AddDokumentZeile(*HauptListe, DokumentAus(*rs), false);
            Yield();
        }
        rs->Close();
    }
    Debug::SchreibeDebug("DokuListe Ende");
    InArbeit->SetVisible(false);
    DimButtons();
    SetzeEditierbar();
    Drop::Accept(*HauptListe, [this](const DropItem& item) {
        if (!HauptListe_DragEnter())
            HauptListe_DropObject(&item);
    });
}

bool DokuControl::SchreibeListe() {
    using DokuListe::Dokument;
    // Part of the host's save: every write is checked and the first failure ends the list, so that the
    // host rolls its whole save back; nothing here yields, since the save's transaction is open.
    for (int r = 0; r < HauptListe->RowCount(); ++r) {
        const Dokument d = DokuListe::DokumentAusZeile(*HauptListe, r);
        auto rs = DBInterface::DBSelDokuID(d.id);
        if (!rs)
            return false;
        if (!rs->AtEnd()) {
            if (HauptListe->CellCheck(r, DokuListe::kGeaendert)) {
                rs->Edit();
                rs->SetField("Titel", platform::db::Value(d.titel));
                rs->SetField("Textfeld", platform::db::Value(d.textfeld));
                rs->SetField("TextStyled", platform::db::Value(d.textStyled));
                rs->SetField("DateiPfadAbs", platform::db::Value(d.pfadAbs));
                rs->SetField("DateiPfadShell", platform::db::Value(d.pfadShell));
                if (!rs->Update())
                    return false;
            }
            rs->Close();
        } else {
            rs->Close();
            platform::db::Record record;
            record.SetText("ID", d.id);
            record.SetText("Mandant", GlobaleDaten::Mandant);
            record.SetText("MotherID", d.motherID);
            record.SetInteger("Art", d.art);
            record.SetText("Titel", d.titel);
            record.SetText("DateiPfadAbs", d.pfadAbs);
            record.SetText("DateiPfadShell", d.pfadShell);
            record.SetText("Textfeld", d.textfeld);
            record.SetText("TextStyled", d.textStyled);
            record.SetText("URL", d.url);
            if (!GlobaleDaten::Datenbank || !GlobaleDaten::Datenbank->InsertRecord("Dokumente", record)) {
                Debug::DBErrorDebug();
                return false;
            }
        }
    }
    for (const std::string& id : LoeschListe) {
        DBInterface::DBDelDokuID(id);
        if (GlobaleDaten::Datenbank && GlobaleDaten::Datenbank->Error())
            return false;
    }
    return true;
}

void DokuControl::Loesche() {
    {
        LoeschMeldung frage;
        frage.ShowModal();
        if (!frage.GetOKGedrueckt())
            return;
    }
    for (int r = HauptListe->RowCount() - 1; r >= 0; --r) {
        if (HauptListe->Selected(r)) {
            LoeschListe.push_back(HauptListe->Cell(r, DokuListe::kID));
            HauptListe->RemoveRow(r);
        }
        Yield();
    }
}

void DokuControl::DimButtons() {
    const DokuListe::ButtonZustand z = DokuListe::DimButtons(HauptListe->SelCount());
    Loeschen->SetEnabled(z.loeschen);
    Oeffnen->SetEnabled(z.oeffnen);
}

void DokuControl::SetzeEditierbar() {
    HauptListe->SetColumnType(DokuListe::kTitel, ListBox::CellType::TextField);
    HauptListe->SetColumnType(DokuListe::kText, ListBox::CellType::TextField);
    for (int r = 0; r < HauptListe->RowCount(); ++r) {
        if (!DokuListe::TextEditierbar(*HauptListe, r))
            HauptListe->SetCellType(r, DokuListe::kText, ListBox::CellType::Normal);
        Yield();
    }
}

// ---- Commands ----

void DokuControl::Oeffne() {
    const int r = HauptListe->ListIndex();
    if (r < 0)
        return;
    const std::string art = HauptListe->Cell(r, DokuListe::kArt);
    if (art == "1") {
        Desktop::OpenURL(DokuListe::BrowserAdresse(HauptListe->Cell(r, DokuListe::kURL)));
    } else if (art == "2") {
        const std::string shell = StringUtils::ShellPathKorrektur(HauptListe->Cell(r, DokuListe::kPfadShell));
        // The shell form is the panel's own (ShellPfad): without its backslashes it is the plain path, so
        // quotes in a file's name stay part of the name; only a leading "~" still means the home folder.
        const fs::path datei =
            !shell.empty() && shell[0] == '~' ? platform::Files::ResolveShellPath(shell) : fs::path(shell);
        if (datei.empty() || !platform::Files::Exists(datei)) {
            PfadNeuZuordnung(datei.empty() ? std::nullopt : std::optional<fs::path>(datei));
            return;
        }
        Desktop::OpenFile(datei);
    } else if (art == "3") {
        NotizBearbeiten editor;
        editor.SetWerte(HauptListe->Cell(r, DokuListe::kTitel), HauptListe->Cell(r, DokuListe::kText),
                        HauptListe->Cell(r, DokuListe::kTextStyled));
        editor.ShowModal();
        std::string titel, plain, styled;
        if (!editor.GetWerte(titel, plain, styled))
            return;
        HauptListe->SetCell(r, DokuListe::kTitel, titel);
        HauptListe->SetCell(r, DokuListe::kText, plain);
        HauptListe->SetCell(r, DokuListe::kTextStyled, styled);
        HauptListe->SetCellCheck(r, DokuListe::kGeaendert, true);
    }
}

void DokuControl::EinfuegeURL() {
    URLEingabe dialog;
    dialog.ShowModal();
    std::string titel, text, url;
    if (dialog.GetWerte(titel, text, url))
        EinfuegeURL(titel, text, url);
}

void DokuControl::EinfuegeURL(const std::string& titel, const std::string& text, const std::string& url) {
    DokuListe::AddNeueZeile(*HauptListe,
                            DokuListe::NeuerLink(Hilfsroutinen::GetUniqueID(), MotherID, titel, text, url));
}

void DokuControl::EinfuegeDatei() {
    if (const auto datei = FileDialog::OpenFile(""))
        EinfuegeDatei(*datei);
}

void DokuControl::EinfuegeDatei(const fs::path& datei) {
    DokuListe::AddNeueZeile(*HauptListe,
                            DokuListe::NeueDatei(Hilfsroutinen::GetUniqueID(), MotherID, datei.filename().string(),
                                                 datei.string(), ShellPfad(datei)));
}

void DokuControl::EinfuegeNotiz() {
    NotizBearbeiten editor;
    editor.ShowModal();
    std::string titel, plain, styled;
    if (editor.GetWerte(titel, plain, styled))
        EinfuegeNotiz(titel, plain, styled);
}

void DokuControl::EinfuegeNotiz(const std::string& titel, const std::string& plainText, const std::string& styledText) {
    DokuListe::AddNeueZeile(*HauptListe,
                            DokuListe::NeueNotiz(Hilfsroutinen::GetUniqueID(), MotherID, titel, plainText, styledText));
}

// ---- Missing files ----

void DokuControl::PfadNeuZuordnung(const std::optional<fs::path>& fehlend) {
    {
        CautionMeldung warnung;
        warnung.SetzeWert(ResDateiFehltText(), ResDateiFehltTitel());
        warnung.ShowModal();
        if (!warnung.GetOKGedrueckt())
            return;
    }
    const auto neu = FileDialog::OpenFile("");
    if (!neu || !platform::Files::Exists(*neu))
        return;
    const int r = HauptListe->ListIndex();
    if (r >= 0) {
        HauptListe->SetCell(r, DokuListe::kPfadAbs, neu->string());
        HauptListe->SetCell(r, DokuListe::kPfadShell, ShellPfad(*neu));
        HauptListe->SetCellCheck(r, DokuListe::kGeaendert, true);
    }
    if (fehlend && platform::Utf8::EqualsIgnoreCase(fehlend->filename().string(), neu->filename().string())) {
        CautionMeldung frage;
        frage.SetzeWert(ResUebertragenText(), ResUebertragenTitel());
        frage.ShowModal();
        if (frage.GetOKGedrueckt())
            AenderungUebertragen(*fehlend, *neu);
    }
    Desktop::OpenFile(*neu);
}

void DokuControl::AenderungUebertragen(const fs::path& alt, const fs::path& neu) {
    Fortschritt& fortschritt = Fortschritt::Instance();
    fortschritt.SetzeStart(ResUebertragen(), 0);
    Debug::SchreibeDebug("AenderungenUebertragen");
    const FieldRules::FileParts altTeile = PartsOf(alt);
    const FieldRules::FileParts neuTeile = PartsOf(neu);
    if (auto rs = DBInterface::DBSelDoku()) {
        for (; !rs->AtEnd(); rs->MoveNext()) {
            const auto moved = FieldRules::MovePaths(rs->StringValue("DateiPfadAbs"), rs->StringValue("DateiPfadShell"),
                                                     altTeile, neuTeile);
            if (moved) {
                rs->Edit();
                rs->SetField("DateiPfadAbs", platform::db::Value(moved->absolutePath));
                rs->SetField("DateiPfadShell", platform::db::Value(moved->shellPath));
                rs->SetField("Textfeld", platform::db::Value(moved->text));
                rs->Update();
            }
            Yield();
        }
        rs->Close();
    }
    fortschritt.Close();
    ErstelleListe(MotherID);
}

// ---- Handlers of the list ----

void DokuControl::HauptListe_DoubleClick() {
    Oeffne();
}

void DokuControl::HauptListe_Change() {
    DimButtons();
}

bool DokuControl::HauptListe_KeyDown(const KeyEvent& key) {
    if (DokuListe::PfeilTaste(key.key))
        return true;
    return DialogHilfsroutinen::ListSprung(key.key, *HauptListe);
}

void DokuControl::HauptListe_CellTextChange(int row, int) {
    HauptListe->SetCellCheck(row, DokuListe::kGeaendert, true);
}

bool DokuControl::HauptListe_DragEnter() {
    return false;
}

void DokuControl::HauptListe_DropObject(const DropItem* item) {
    if (!item)
        return;
    if (!item->texts.empty()) {
        DokuListe::AddNeueZeile(*HauptListe,
                                DokuListe::DokumentAusText(Hilfsroutinen::GetUniqueID(), MotherID, item->texts[0]));
        return;
    }
    for (const fs::path& datei : item->files) {
        EinfuegeDatei(datei);
        Yield();
    }
}

bool DokuControl::HauptListe_CellBackgroundPaint(Graphics& g, int row, int) {
    DialogHilfsroutinen::SchreibeListenHintergrund(g, row);
    return false;
}
