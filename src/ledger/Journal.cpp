#include "ledger/Journal.h"

#include <algorithm>

#include "core/DBInterface.h"
#include "core/DBInterfaceQuery.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/TransactionScope.h"
#include "core/Voreinstellungen.h"
#include "core/ZeitUtils.h"
#include "ledger/Buchen.h"
#include "platform/db/Database.h"
#include "platform/gui/Application.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Desktop.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/FensterRoutinen.h"
#include "ui/ListCommands.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;
using namespace JournalListe;

namespace {

std::unique_ptr<Journal>& Einzige() {
    static std::unique_ptr<Journal> fenster;
    return fenster;
}

Journal::Dienste StandIns() {
    Journal::Dienste d;
    d.storniere = [](const std::string& id) {
        Debug::SchreibeDebug("Journal: no reversal in this build for " + id);
        return false;
    };
    d.keloExport = [](const std::vector<std::string>& ids) {
        Debug::SchreibeDebug("Journal: no hand-over in this build (" + std::to_string(ids.size()) + " rows)");
    };
    d.keloVerbunden = [] { return false; };
    d.waehleAnhang = []() -> std::optional<std::string> {
        Debug::SchreibeDebug("Journal: no file chooser in this build");
        return std::nullopt;
    };
    d.zeigeAnhang = [](const std::string& pfad) {
        if (!gui::Desktop::OpenURL("file://" + pfad))
            Debug::SchreibeDebug("The desktop could not open " + pfad);
    };
    d.zeigeBuchen = [] { Buchen::Instance().Show(); };
    // Asked of the window list, never of a stored flag.
    d.buchenOffen = [] { return Buchen::Exists() && Buchen::Instance().IsOpen(); };
    return d;
}

Journal::Dienste& Aktuell() {
    static Journal::Dienste d = StandIns();
    return d;
}

bool Leser() {
    return GlobaleDaten::VorEin && !GlobaleDaten::VorEin->GetBerechtigungBearbeiter();
}

std::string Header() {
    return StringUtils::ErsetzeText(Journal::ResHauptliste(), Resourcen::ResKelo());
}

void Melde(const std::string& text) {
    gui::MsgBox(StringUtils::ErsetzeText(text));
}

} // namespace

void Journal::Installiere(const Dienste& d) {
    Dienste& a = Aktuell();
    if (d.storniere)
        a.storniere = d.storniere;
    if (d.keloExport)
        a.keloExport = d.keloExport;
    if (d.keloVerbunden)
        a.keloVerbunden = d.keloVerbunden;
    if (d.waehleAnhang)
        a.waehleAnhang = d.waehleAnhang;
    if (d.zeigeAnhang)
        a.zeigeAnhang = d.zeigeAnhang;
    if (d.zeigeBuchen)
        a.zeigeBuchen = d.zeigeBuchen;
    if (d.buchenOffen)
        a.buchenOffen = d.buchenOffen;
}

void Journal::Zuruecksetzen() {
    Aktuell() = StandIns();
}

Journal& Journal::Instance() {
    auto& f = Einzige();
    if (!f)
        f = std::make_unique<Journal>();
    return *f;
}

bool Journal::Exists() {
    return Einzige() != nullptr;
}

void Journal::Release() {
    Einzige().reset();
}

Journal::Journal() : MultipleRowSort(gui::Window::Kind::Document, 900, 480) {
    CreateControls();
}

Journal::~Journal() {
    ui::DialogParts::LoeseHandler(*this);
}

void Journal::CreateControls() {
    SetTitle(ResFensterTitel());
    SetResizable(true);
    SetMinimumSize(700, 250);
    SetMaximumSize(32000, 32000);
    if (auto* app = gui::Application::Instance())
        SetMenuBar(app->MenuBar());

    const unsigned oben = gui::LockLeft | gui::LockTop;
    auto& vonText = Add<gui::Label>("VonMonatText", {20, 20, 80, 20}, oben);
    vonText.SetText(ResVon());
    vonMonat_ = &Add<gui::TextField>("VonMonat", {105, 20, 30, 22}, oben);
    vonJahr_ = &Add<gui::TextField>("VonJahr", {140, 20, 50, 22}, oben);
    auto& bisText = Add<gui::Label>("BisMonatText", {200, 20, 70, 20}, oben);
    bisText.SetText(ResBis());
    bisMonat_ = &Add<gui::TextField>("BisMonat", {275, 20, 30, 22}, oben);
    bisJahrAus_ = &Add<gui::Label>("BisJahrAus", {310, 20, 50, 20}, oben);
    stornoAusblenden_ = &Add<gui::CheckBox>("StornoAusblenden", {380, 20, 160, 20}, oben);
    stornoAusblenden_->SetCaption(ResAusblenden());
    stornoAusblenden_->SetHelpTag(HlpStornierteAusblenden());
    aktualisieren_ = &Add<gui::PushButton>("Aktualisieren", {780, 20, 100, 22}, gui::LockRight | gui::LockTop);
    aktualisieren_->SetCaption(ResAktualisieren());
    aktualisieren_->OnAction = [this] { ErstelleListe(); };
    for (gui::TextField* f : {vonMonat_, vonJahr_, bisMonat_})
        f->OnTextChange = [this] { FeldGeaendert(); };
    stornoAusblenden_->OnAction = [this] { FeldGeaendert(); };

    hauptliste_ = &Add<gui::ListBox>("Hauptliste", {20, 55, 860, 360}, gui::LockAll);
    hauptliste_->SetHasHeading(true);
    hauptliste_->SetSelectionType(gui::ListBox::SelectionType::Multiple);
    hauptliste_->SetColumnsResizable(true);
    hauptliste_->OnChange = [this] { DimButtons(); };
    hinweis_ = &Add<gui::Label>("Hinweis", {40, 200, 820, 40}, gui::LockLeft | gui::LockRight | gui::LockTop);
    hinweis_->SetText(ResHinweis());

    const unsigned unten = gui::LockLeft | gui::LockBottom;
    einfuegen_ = &Add<gui::PushButton>("Einfuegen", {20, 430, 80, 22}, unten);
    einfuegen_->SetCaption(Resourcen::ResEinfuegen());
    einfuegen_->OnAction = [this] { Einfuege(); };
    loeschen_ = &Add<gui::PushButton>("Loeschen", {110, 430, 80, 22}, unten);
    loeschen_->SetCaption(Resourcen::ResLoeschen());
    loeschen_->OnAction = [this] { Loesche(); };
    schliessen_ = &Add<gui::PushButton>("Schliessen", {795, 430, 85, 22}, gui::LockRight | gui::LockBottom);
    schliessen_->SetCaption(Resourcen::ResSchliessen());
    schliessen_->OnAction = [this] { Close(); };
    inArbeit_ = &Add<gui::ProgressWheel>("InArbeit", {200, 433, 16, 16}, unten);
    inArbeit_->SetVisible(false);
    anhang_ = &Add<gui::PushButton>("Anhang", {230, 430, 100, 22}, unten);
    anhang_->SetCaption(ResAnhang());
    anhang_->OnAction = [this] { SetzeAnhang(); };
    kelo_ = &Add<gui::PushButton>("Kelo", {340, 430, 100, 22}, unten);
    kelo_->SetCaption(Resourcen::ResKelo());
    kelo_->OnAction = [this] { KeloExport(); };
    kelo_->SetEnabled(false);

    int tab = 0;
    for (gui::Control* c : std::initializer_list<gui::Control*>{vonMonat_, vonJahr_, bisMonat_, stornoAusblenden_,
                                                                aktualisieren_, hauptliste_, einfuegen_, loeschen_,
                                                                anhang_, kelo_, schliessen_})
        c->SetTabIndex(tab++);
    SetCancelButton(schliessen_);

    // The from-year starts at the current accounting year, shown in calendar terms.
    vonJahr_->SetText(std::to_string(GlobaleDaten::BuchungsJahr));
    bisJahrAus_->SetText(std::to_string(ZeitUtils::Abs2RelBuchungsjahr(GlobaleDaten::BuchungsJahr)));

    ListCommands::Beschreibung b;
    b.fenster = this;
    b.liste = hauptliste_;
    b.loeschen = loeschen_;
    b.titel = ResFensterTitel();
    b.header = Header();
    b.fensterName = kFensterName;
    b.tabellenArt = "Buchungen";
    b.loesche = [this] { Loesche(); };
    b.leser = Leser;
    befehle_ = std::make_unique<ListCommands::ListenBefehle>(std::move(b));
    befehle_->AddMenuHandlers();
    // Print and export answer first whether the list shown may leave the program at all.
    auto& l = *befehle_;
    AddMenuHandler("AblageDrucken", [this, &l] {
        if (!aktualisieren_->Enabled() && MonateOK)
            return Ausgabe(ResStornoDruck, ResSortiertDruck, [&l] { return l._AblageDrucken_Action(); });
        return true;
    });
    AddMenuHandler("ExportierenDatei",
                   [this, &l] { return Ausgabe(ResStornoDatei, ResSortiertDatei, [&l] { return l._ExportierenDatei_Action(); }); });
    AddMenuHandler("ExportierenXMLDatei",
                   [this, &l] { return Ausgabe(ResStornoXML, ResSortiertXML, [&l] { return l._ExportierenXMLDatei_Action(); }); });
    AddMenuHandler("ExportierenHTML",
                   [this, &l] { return Ausgabe(ResStornoDatei, ResSortiertDatei, [&l] { return l._ExportierenHTML_Action(); }); });
    AddMenuHandler("ExportierenPDF",
                   [this, &l] { return Ausgabe(ResStornoDatei, ResSortiertDatei, [&l] { return l._ExportierenPDF_Action(); }); });
    AddMenuHandler("ExportierenClipboard",
                   [this, &l] { return Ausgabe(ResStornoAW, ResSortiertAW, [&l] { return l._ExportierenClipboard_Action(); }); });
    // The imports consume their items, so the application's own handlers do not run as well.
    for (const char* name : {"ImportierenDatei", "ImportierenXMLDatei", "ImportierenClipboard", "ImportierenExcel"}) {
        const std::string n = name;
        AddMenuHandler(n, [&l, n] {
            if (n == "ImportierenDatei")
                l._ImportierenDatei_Action();
            else if (n == "ImportierenXMLDatei")
                l._ImportierenXMLDatei_Action();
            else if (n == "ImportierenClipboard")
                l._ImportierenClipboard_Action();
            return true;
        });
    }
    // A header click sorts whole entries here; the list's own row sort would tear them apart.
    hauptliste_->OnHeaderPressed = [this](int column) {
        auto richtung = gui::ListBox::SortDirection::Ascending;
        if (hauptliste_->SortedColumn() == column &&
            hauptliste_->ColumnSortDirection(column) == gui::ListBox::SortDirection::Ascending)
            richtung = gui::ListBox::SortDirection::Descending;
        hauptliste_->SetSortedColumn(column);
        hauptliste_->SetColumnSortDirection(column, richtung);
        const int schluessel = hauptliste_->ColumnCount() + kEintrag;
        Sortieren(*hauptliste_, column, schluessel, schluessel);
        return true;
    };
}

bool Journal::Ausgabe(const Text& storno, const Text& sortiert, const std::function<bool()>& befehl) {
    const bool veraltet = !(Eingabe() == Letzt);
    switch (JournalListe::Ausgabe(Letzt.ausblenden, veraltet, ListeSortiert)) {
    case Verweigerung::Ausgeblendet:
        Melde(storno());
        return true;
    case Verweigerung::Sortiert:
        Melde(sortiert());
        return true;
    case Verweigerung::Keine:
        break;
    }
    befehl();
    return true;
}

// --- Refresh state --------------------------------------------------------------------------------------

JournalListe::Zeitraum Journal::Eingabe() const {
    return LiesZeitraum(vonMonat_->Text(), vonJahr_->Text(), bisMonat_->Text(), stornoAusblenden_->Value());
}

void Journal::FeldGeaendert() {
    if (TextAenderung)
        return;
    MonateTesten();
    DimAktualisiere();
}

void Journal::Aktualisiere() {
    ErstelleListe();
}

void Journal::DimControls() {
    if (TextAenderung)
        return;
    DimButtons();
    DimAktualisiere();
}

void Journal::DimAktualisiere() {
    const Zeitraum e = Eingabe();
    if (!(e == Letzt)) {
        schliessen_->SetEnabled(false);
        aktualisieren_->SetEnabled(true);
        hauptliste_->SetEnabled(false);
        hinweis_->SetVisible(true);
    } else {
        aktualisieren_->SetEnabled(false);
        schliessen_->SetEnabled(true);
        hauptliste_->SetEnabled(true);
        hinweis_->SetVisible(false);
    }
    if (e.monatBis < e.monatVon && e.jahrVon == GlobaleDaten::BuchungsJahr)
        aktualisieren_->SetEnabled(false);
    if (e.jahrVon > GlobaleDaten::BuchungsJahr)
        aktualisieren_->SetEnabled(false);
    // A wrong field keeps Update off: nothing is read for it.
    if (!PruefeZeitraum(vonMonat_->Text(), vonJahr_->Text(), bisMonat_->Text(), GlobaleDaten::BuchungsJahr).ok())
        aktualisieren_->SetEnabled(false);
    // Of the two default buttons the enabled one takes Return.
    SetDefaultButton(aktualisieren_->Enabled() ? aktualisieren_ : schliessen_);
}

bool Journal::MonateTesten() {
    const Pruefung p = PruefeZeitraum(vonMonat_->Text(), vonJahr_->Text(), bisMonat_->Text(), GlobaleDaten::BuchungsJahr);
    DialogHilfsroutinen::SetzeTextFehler(*vonMonat_, !p.vonMonatFalsch);
    DialogHilfsroutinen::SetzeTextFehler(*vonJahr_, !p.vonJahrFalsch);
    DialogHilfsroutinen::SetzeTextFehler(*bisMonat_, !p.bisMonatFalsch);
    MonateOK = p.ok();
    return MonateOK;
}

// --- Building the list ----------------------------------------------------------------------------------

void Journal::ErstelleListe() {
    Debug::SchreibeDebug("Journal");
    inArbeit_->SetVisible(true);
    const bool vorher = TextAenderung;
    TextAenderung = true;
    // The period always ends in the current accounting year.
    const std::string ende = std::to_string(ZeitUtils::Abs2RelBuchungsjahr(GlobaleDaten::BuchungsJahr));
    if (bisJahrAus_->Text() != ende) {
        vonJahr_->SetText(std::to_string(GlobaleDaten::BuchungsJahr));
        bisJahrAus_->SetText(ende);
    }
    TextAenderung = vorher;
    Letzt = Eingabe();
    DimAktualisiere();
    MonateTesten();
    const std::string header = Header();
    hauptliste_->DeleteAllRows();
    FensterRoutinen::SetzeSpaltenTitel(*hauptliste_, header, kFensterName);
    if (MonateOK) {
        if (auto& vorEin = GlobaleDaten::VorEin) {
            hauptliste_->SetFontName(vorEin->GetSchriftArtBildschirm());
            hauptliste_->SetTextSize(static_cast<double>(vorEin->GetSchriftGroesseBildschirm()));
        }
        const Liste liste = Baue(Letzt, GlobaleDaten::BuchungsJahr, header, GezeigteSpalten(header));
        const int n = hauptliste_->ColumnCount();
        std::vector<std::vector<std::string>> zellen;
        zellen.reserve(liste.zeilen.size());
        for (const Zeile& z : liste.zeilen)
            zellen.push_back(z.zellen);
        // The rows go in in one piece; no event is handled while they are half there.
        hauptliste_->SetRows(std::move(zellen));
        for (int r = 0; r < static_cast<int>(liste.zeilen.size()); ++r) {
            const Zeile& z = liste.zeilen[static_cast<std::size_t>(r)];
            for (int c = 0; c < static_cast<int>(z.ausrichtung.size()) && c < n; ++c)
                hauptliste_->SetCellAlignment(r, c, z.ausrichtung[static_cast<std::size_t>(c)]);
            for (int o : {kOPAnteil, kSteuerAnteil, kStorniert, kSteuerZeile, kAktuellesJahr}) {
                const bool an = !z.zellen[static_cast<std::size_t>(liste.spalten + o)].empty();
                hauptliste_->SetCellType(r, n + o, gui::ListBox::CellType::CheckBox);
                hauptliste_->SetCellCheck(r, n + o, an);
            }
        }
        for (std::size_t i = 0; i < liste.sortierArt.size() && i < SortierArt.size(); ++i)
            if (static_cast<int>(i) < liste.spalten)
                SortierArt[i] = liste.sortierArt[i];
    }
    Debug::SchreibeDebug("Journal Ende");
    ListeSortiert = false;
    hauptliste_->SetSortedColumn(-1);
    if (hauptliste_->RowCount() > 0)
        hauptliste_->SetScrollPosition(hauptliste_->RowCount() - 1);
    inArbeit_->SetVisible(false);
    DimButtons();
    DimAktualisiere();
    Refresh();
}

// --- Buttons --------------------------------------------------------------------------------------------

bool Journal::Versteckt(int row, int offset) const {
    const int n = hauptliste_->ColumnCount();
    if (offset == kKelo)
        return !hauptliste_->Cell(row, n + offset).empty();
    return hauptliste_->CellCheck(row, n + offset);
}

std::vector<int> Journal::Auswahl() const {
    return hauptliste_->SelectedRows();
}

void Journal::DimButtons() {
    std::vector<ZeilenFlags> flags;
    const std::vector<int> auswahl = Auswahl();
    // A reader's rules read no rows; more than one selected row needs only the hand-over marks.
    for (int r : auswahl)
        flags.push_back({Versteckt(r, kStorniert), Versteckt(r, kSteuerZeile), Versteckt(r, kAktuellesJahr),
                         Versteckt(r, kKelo)});
    const Knoepfe k = KnopfRegeln(Leser(), flags, Aktuell().keloVerbunden(), Aktuell().buchenOffen());
    loeschen_->SetEnabled(k.loeschen);
    kelo_->SetEnabled(k.setzeKelo ? k.kelo : (Leser() ? false : kelo_->Enabled()));
    if (k.setzeAnhang) {
        anhang_->SetEnabled(k.anhang);
    }
    if (k.setzeEinfuegen)
        einfuegen_->SetEnabled(k.einfuegen);
    else
        einfuegen_->SetEnabled(false);
}

void Journal::Einfuege() {
    if (!einfuegen_->Enabled())
        return;
    Aktuell().zeigeBuchen();
    DimButtons();
}

void Journal::Loesche() {
    if (!loeschen_->Enabled())
        return;
    const auto auswahl = Auswahl();
    if (auswahl.size() != 1)
        return;
    const std::string id = hauptliste_->Cell(auswahl.front(), hauptliste_->ColumnCount() + kID);
    if (Aktuell().storniere(id)) {
        if (auto& refresh = Environment::Current().refreshWindows)
            refresh(false, true);
        else
            ErstelleListe();
    }
}

void Journal::SetzeAnhang() {
    const auto auswahl = Auswahl();
    if (auswahl.size() != 1 || Versteckt(auswahl.front(), kSteuerZeile))
        return;
    const auto pfad = Aktuell().waehleAnhang();
    if (!pfad)
        return;
    const std::string id = hauptliste_->Cell(auswahl.front(), hauptliste_->ColumnCount() + kID);
    bool ok = false;
    {
        TransactionScope scope;
        ok = DBInterface::DBSetzeAnhang(id, *pfad, *pfad);
        if (ok)
            ok = scope.Commit();
        else
            scope.Rollback();
    }
    if (!ok) {
        const std::string meldung = GlobaleDaten::Datenbank ? GlobaleDaten::Datenbank->ErrorMessage() : std::string();
        Melde(StringUtils::ErsetzeText(ResAnhangFehler(), meldung));
        return;
    }
    ErstelleListe();
}

void Journal::ZeigeAnhang() {
    const auto auswahl = Auswahl();
    if (auswahl.size() != 1)
        return;
    const std::string pfad = hauptliste_->Cell(auswahl.front(), hauptliste_->ColumnCount() + kAnhangAbs);
    if (!pfad.empty())
        Aktuell().zeigeAnhang(pfad);
}

void Journal::KeloExport() {
    if (!kelo_->Enabled())
        return;
    std::vector<std::string> ids;
    const int n = hauptliste_->ColumnCount();
    for (int r : Auswahl())
        if (hauptliste_->Cell(r, n + kKelo).empty())
            ids.push_back(hauptliste_->Cell(r, n + kID));
    Aktuell().keloExport(ids);
    ErstelleListe();
}

// --- Sorting --------------------------------------------------------------------------------------------

int Journal::ZeilVergleich(gui::ListBox& list, int column, int row1, int row2) {
    const std::int64_t art = column < static_cast<int>(SortierArt.size()) ? SortierArt[static_cast<std::size_t>(column)] : 0;
    return JournalListe::Vergleiche(list.Cell(row1, column), list.Cell(row2, column), art);
}

void Journal::Sortieren(gui::ListBox& list, int column, int keyColumn, int lastColumn) {
    const int rows = list.RowCount();
    std::vector<std::vector<std::string>> zeilen;
    zeilen.reserve(static_cast<std::size_t>(rows));
    std::vector<std::vector<bool>> haken;
    std::vector<std::vector<gui::Alignment>> ausrichtung;
    const int n = list.ColumnCount();
    for (int r = 0; r < rows; ++r) {
        std::vector<std::string> z;
        std::vector<bool> h;
        std::vector<gui::Alignment> a;
        for (int c = 0; c <= lastColumn; ++c) {
            z.push_back(list.Cell(r, c));
            h.push_back(list.GetCellType(r, c) == gui::ListBox::CellType::CheckBox && list.CellCheck(r, c));
            if (c < n)
                a.push_back(list.CellAlignment(r, c));
        }
        zeilen.push_back(std::move(z));
        haken.push_back(std::move(h));
        ausrichtung.push_back(std::move(a));
    }
    const std::int64_t art = column < static_cast<int>(SortierArt.size()) ? SortierArt[static_cast<std::size_t>(column)] : 0;
    const bool ab = list.ColumnSortDirection(column) == gui::ListBox::SortDirection::Descending;
    const std::vector<int> ordnung = EintragsOrdnung(zeilen, column, keyColumn, art, ab);
    std::vector<std::vector<std::string>> neu;
    neu.reserve(ordnung.size());
    for (int r : ordnung)
        neu.push_back(zeilen[static_cast<std::size_t>(r)]);
    list.SetRows(std::move(neu));
    for (int i = 0; i < rows; ++i) {
        const auto r = static_cast<std::size_t>(ordnung[static_cast<std::size_t>(i)]);
        for (int c = 0; c < n; ++c)
            list.SetCellAlignment(i, c, ausrichtung[r][static_cast<std::size_t>(c)]);
        for (int o : {kOPAnteil, kSteuerAnteil, kStorniert, kSteuerZeile, kAktuellesJahr}) {
            list.SetCellType(i, n + o, gui::ListBox::CellType::CheckBox);
            list.SetCellCheck(i, n + o, haken[r][static_cast<std::size_t>(n + o)]);
        }
    }
    ListeSortiert = true;
    DimButtons();
}

// --- Events ---------------------------------------------------------------------------------------------

void Journal::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
    FensterRoutinen::LadeFensterInfo(*this, kFensterName);
    FensterRoutinen::SetzeSpaltenTitel(*hauptliste_, Header(), kFensterName);
    FensterRoutinen::SetzeSpaltenWerte(kFensterName, 1, *hauptliste_);
    auto& vorEin = GlobaleDaten::VorEin;
    if (vorEin && vorEin->GetWerteEintragen()) {
        std::string wert;
        if (vorEin->GetFensterWert(kFensterName, 2, wert))
            vonMonat_->SetText(wert);
        if (vorEin->GetFensterWert(kFensterName, 3, wert))
            bisMonat_->SetText(wert);
        stornoAusblenden_->SetValue(vorEin->GetFensterWert(kFensterName, 4, wert) && wert == "1");
    }
    befehle_->SetFindeInfo("");
    TextAenderung = false;
    vonMonat_->SetFocus();
    vonMonat_->SelectAll();
    DimControls();
}

void Journal::Event_Activate() {
    DimControls();
}

void Journal::Event_EnableMenuItems() {
    befehle_->EnableMenuItems();
    if (auto bar = MenuBar()) {
        if (auto item = bar->FindItem("AblageDrucken"))
            item->SetEnabled(MonateOK && !aktualisieren_->Enabled());
        for (const char* name : {"ImportierenDatei", "ImportierenXMLDatei", "ImportierenClipboard"})
            if (auto item = bar->FindItem(name))
                item->SetEnabled(!Leser());
    }
}

void Journal::Event_Close() {
    TextAenderung = false;
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
    if (auto& vorEin = GlobaleDaten::VorEin) {
        vorEin->SetListenSpalten(kFensterName, 1, *hauptliste_);
        vorEin->SetFensterWert(kFensterName, 2, vonMonat_->Text());
        vorEin->SetFensterWert(kFensterName, 3, bisMonat_->Text());
        vorEin->SetFensterWert(kFensterName, 4, stornoAusblenden_->Value());
    }
}
