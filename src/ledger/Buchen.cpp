#include "ledger/Buchen.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "ledger/BuchenFormular.h"
#include "ledger/BuchenGeometrie.h"
#include "platform/Files.h"
#include "platform/gui/Application.h"
#include "platform/gui/Icons.h"
#include "platform/gui/Screen.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/DialogHilfsroutinenLook.h"
#include "ui/FensterRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

constexpr const char* kFensterName = "Buchen";
// The pictures of the form's small buttons (23 by 23 pixels).
constexpr int kBildGroesse = 16;

std::unique_ptr<Buchen>& Einzige() {
    static std::unique_ptr<Buchen> fenster;
    return fenster;
}

Buchen::HandlerFactory& Fabrik() {
    static Buchen::HandlerFactory fabrik;
    return fabrik;
}

template <class M> struct Ziel;
template <class T> struct Ziel<T * Buchen::*> { using Typ = T; };

template <class... F> struct Varianten : F... { using F::operator()...; };
template <class... F> Varianten(F...) -> Varianten<F...>;

} // namespace

// --- The one window -----------------------------------------------------------------------------------

Buchen& Buchen::Instance() {
    auto& fenster = Einzige();
    // The window is released when it closes; the next opening builds a new one.
    if (fenster && fenster->geoeffnet_ && !fenster->IsOpen())
        fenster.reset();
    if (!fenster) {
        auto& fabrik = Fabrik();
        fenster = std::make_unique<Buchen>(fabrik ? fabrik() : nullptr);
    }
    return *fenster;
}

bool Buchen::Exists() {
    return Einzige() != nullptr;
}

void Buchen::Release() {
    Einzige().reset();
}

void Buchen::SetHandlerFactory(HandlerFactory factory) {
    Fabrik() = std::move(factory);
}

Buchen::Buchen(std::unique_ptr<BookingWindowHandlers> handlers)
    : gui::Window(gui::Window::Kind::Document, 1030, 750),
      handlers_(handlers ? std::move(handlers) : std::make_unique<BookingWindowHandlers>()) {
    handlers_->Attach(*this);
    Layout();
    CreateControls();
}

Buchen::~Buchen() = default;

std::filesystem::path Buchen::BildOrdner() {
    return platform::Files::ExecutableFolder() / StringUtils::GetResourceOrdner();
}

Buchen::Zeile& Buchen::Zeilen(int index) const {
    if (index < 0 || index >= static_cast<int>(zeilen_.size()) || !zeilen_[static_cast<std::size_t>(index)])
        throw std::out_of_range("the booking window has no keep-value box " + std::to_string(index));
    return *zeilen_[static_cast<std::size_t>(index)];
}

// --- Frame and controls --------------------------------------------------------------------------------

void Buchen::Layout() {
    SetTitle(ResFenstertitel());
    if (auto* app = gui::Application::Instance())
        SetMenuBar(app->MenuBar());
    SetMenuBarVisible(true);
    SetResizable(true);
    // The design shows both optional areas; the height is fixed in every state, the width only bounded
    // below, so the user can always widen the window.
    SetMinimumSize(1030, 750);
    SetMaximumSize(32000, 750);
    SetCloseBox(false);
    SetMaximizeBox(false);
    SetMinimizeBox(true);
    SetPlacement(Placement::ParentCentre);
}

void Buchen::CreateControls() {
    const auto& formular = Formular();
    std::vector<gui::Control*> erstellt;
    erstellt.reserve(formular.size());
    for (const Steuerelement& s : formular)
        erstellt.push_back(&Erstelle(s));
    SetCancelButton(abbrechen_);
    AddMenuHandler("AblageSchliessen", [this] { return _AblageSchliessen_Action(); });
    VerdrahteOkVorgabe();
    // The controls' openings come after all of them exist, in the order of their creation.
    for (std::size_t i = 0; i < formular.size(); ++i) {
        const Steuerelement& s = formular[i];
        Eroeffne(s, *erstellt[i]);
        if (s.zeile >= 0)
            handlers_->Zeile_Open(s.zeile);
        else if (s.open)
            (handlers_.get()->*s.open)();
    }
}

gui::Container& Buchen::ElternVon(const Steuerelement& s) {
    switch (s.eltern) {
    case Steuerelement::Eltern::Importiere:
        return importiere_->Page(s.seite);
    case Steuerelement::Eltern::Erweitert:
        return erweitert_->Page(s.seite);
    case Steuerelement::Eltern::Standard:
        return standard_->Page(s.seite);
    case Steuerelement::Eltern::Fenster:
        break;
    }
    return *this;
}

namespace {

std::string TextVon(const Buchen::Steuerelement& s) {
    if (s.text)
        return (*s.text)();
    return s.wortlaut ? s.wortlaut : "";
}

void Allgemein(gui::Control& c, const Buchen::Steuerelement& s) {
    c.SetTabIndex(s.tab);
    if (s.hilfe)
        c.SetHelpTag((*s.hilfe)());
    if (!s.aktiv)
        c.SetEnabled(false);
    if (s.farbe)
        c.SetTextColor(s.farbe);
    if (s.fett)
        c.SetBold(true);
    if (s.textGroesse > 0)
        c.SetTextSize(s.textGroesse);
}

void Aufbau(gui::Label& l, const Buchen::Steuerelement& s) {
    l.SetText(TextVon(s));
    if (s.ausrichtung != gui::Alignment::Default)
        l.SetAlignment(s.ausrichtung);
    l.SetSelectable(false);
}

void Aufbau(gui::TextField& f, const Buchen::Steuerelement& s) {
    f.SetText(TextVon(s));
    f.SetMaximumLength(s.maxLaenge);
    f.SetUpperCase(s.gross);
    if (s.rechtschreibung)
        f.SetSpellChecking(true);
}

void Aufbau(gui::PushButton& b, const Buchen::Steuerelement& s) {
    b.SetCaption(TextVon(s));
}

void Aufbau(gui::BevelButton& b, const Buchen::Steuerelement& s) {
    b.SetType(s.knopf);
    b.SetHasMenu(s.menue);
    b.SetCaption(TextVon(s));
    if (s.bild)
        if (auto bild = gui::NamedPicture(Buchen::BildOrdner(), s.bild, s.themaBild ? s.themaBild : "", kBildGroesse))
            b.SetPicture(*bild);
    // Picture and menu buttons are passed over by the Tab key; the fields are what the keyboard visits.
    b.SetTabStop(false);
}

void Aufbau(gui::CheckBox& b, const Buchen::Steuerelement& s) {
    b.SetCaption(TextVon(s));
}

void Aufbau(gui::Separator&, const Buchen::Steuerelement&) {}
void Aufbau(gui::Canvas&, const Buchen::Steuerelement&) {}

void Aufbau(gui::PagePanel& p, const Buchen::Steuerelement& s) {
    for (int i = 0; i < s.seiten; ++i)
        p.AddPage();
    p.SetValue(0);
}

void Aufbau(gui::ListBox& l, const Buchen::Steuerelement& s) {
    l.SetColumnCount(s.spalten);
    l.SetHasHeading(true);
    // With the heading row on, the list's initial line of tab-separated titles becomes its headings.
    l.SetInitialValue(TextVon(s));
    l.SetColumnWidths(s.breiten ? s.breiten : "");
    l.SetGridLines(false);
    l.SetColumnsResizable(true);
    l.SetRowsReorderable(false);
    l.SetSelectionType(gui::ListBox::SelectionType::Single);
    l.SetHierarchical(false);
    l.SetSortedColumn(-1);
    l.SetScrollBars(s.horizontal, true);
    l.SetTabStop(false);
}

} // namespace

gui::Control& Buchen::Erstelle(const Steuerelement& s) {
    gui::Container& eltern = ElternVon(s);
    gui::Control* c = nullptr;
    if (s.zeile >= 0) {
        auto& box = eltern.Add<Zeile>(s.name, s.rect, s.anker);
        box.Index = s.zeile;
        // The boxes keep values; the keyboard never stops on them.
        box.SetTabStop(false);
        box.SetAcceptsFocus(false);
        zeilen_[static_cast<std::size_t>(s.zeile)] = &box;
        c = &box;
    } else {
        std::visit(Varianten{[](std::monostate) {},
                             [&](auto mitglied) {
                                 using T = typename Ziel<decltype(mitglied)>::Typ;
                                 T& neu = eltern.Add<T>(s.name, s.rect, s.anker);
                                 this->*mitglied = &neu;
                                 Aufbau(neu, s);
                                 c = &neu;
                             }},
                   s.ziel);
    }
    if (!c)
        throw std::logic_error(std::string("the booking form has no control for ") + s.name);
    Allgemein(*c, s);
    Verdrahte(s, *c);
    return *c;
}

void Buchen::Verdrahte(const Steuerelement& s, gui::Control& c) {
    BookingWindowHandlers* h = handlers_.get();
    if (s.keyDown)
        c.OnKeyDown = [h, f = s.keyDown](const gui::KeyEvent& key) { return (h->*f)(key); };
    if (s.mouseDown)
        c.OnMouseDown = [h, f = s.mouseDown](int x, int y, bool context) { return (h->*f)(x, y, context); };
    if (s.gotFocus)
        c.OnGotFocus = [h, f = s.gotFocus] { (h->*f)(); };
    if (s.lostFocus)
        c.OnLostFocus = [h, f = s.lostFocus] { (h->*f)(); };
    if (auto* feld = dynamic_cast<gui::TextField*>(&c); feld && s.textChange)
        feld->OnTextChange = [h, f = s.textChange] { (h->*f)(); };
    if (s.action) {
        auto aktion = [h, f = s.action] { (h->*f)(); };
        if (auto* knopf = dynamic_cast<gui::PushButton*>(&c))
            knopf->OnAction = aktion;
        else if (auto* bevel = dynamic_cast<gui::BevelButton*>(&c))
            bevel->OnAction = aktion;
        else if (auto* box = dynamic_cast<gui::CheckBox*>(&c))
            box->OnAction = aktion;
    }
    if (auto* bevel = dynamic_cast<gui::BevelButton*>(&c); bevel && s.mouseEnter)
        bevel->OnMouseEnter = [h, f = s.mouseEnter] { (h->*f)(); };
    if (auto* liste = dynamic_cast<gui::ListBox*>(&c)) {
        if (s.change)
            liste->OnChange = [h, f = s.change] { (h->*f)(); };
        if (s.cellBackgroundPaint)
            liste->OnCellBackgroundPaint = [h, f = s.cellBackgroundPaint](gui::Graphics& g, int row, int column) {
                return (h->*f)(g, row, column);
            };
        if (s.cellClick)
            liste->OnCellClick = [h, f = s.cellClick](int row, int column) { return (h->*f)(row, column); };
        if (s.compareRows)
            liste->OnCompareRows = [h, f = s.compareRows](int row1, int row2, int column) {
                return (h->*f)(row1, row2, column);
            };
        // The list has no cells edited in place, so its cell losing the focus is the list losing it.
        if (s.cellLostFocus)
            liste->OnLostFocus = [h, f = s.cellLostFocus] { (h->*f)(); };
        if (s.dragRow)
            liste->OnDragRow = [h, f = s.dragRow](int row) { return (h->*f)(row); };
    }
}

void Buchen::VerdrahteOkVorgabe() {
    // Return posts only from the booking text, and from the split account once the split list has rows
    // and OK may post; from every other field it moves on. So OK is the default button only while one of
    // those two has the focus, before the fields' own handlers run.
    auto davor = [](gui::Control& feld, std::function<void()> zuerst) {
        auto handler = feld.OnGotFocus;
        feld.OnGotFocus = [zuerst, handler] {
            zuerst();
            if (handler)
                handler();
        };
    };
    auto danach = [this](gui::Control& feld) {
        auto handler = feld.OnLostFocus;
        feld.OnLostFocus = [this, handler] {
            ok_->SetDefault(false);
            if (handler)
                handler();
        };
    };
    davor(*text_, [this] { ok_->SetDefault(true); });
    danach(*text_);
    davor(*splittKto_, [this] { ok_->SetDefault(splittListe_->RowCount() > 0 && ok_->Enabled()); });
    danach(*splittKto_);
}

void Buchen::Eroeffne(const Steuerelement& s, gui::Control& c) {
    using Eigen = Steuerelement::Eigen;
    switch (s.eigen) {
    case Eigen::Nichts:
        break;
    case Eigen::KostStellFeld:
        DialogHilfsroutinen::SetzeKostStellFeld(dynamic_cast<gui::TextField&>(c));
        break;
    case Eigen::KostStellVersatz:
        c.SetLeft(c.Left() + DialogHilfsroutinen::GetKostFeldVersatz());
        break;
    case Eigen::KostStellAus: {
        const int versatz = DialogHilfsroutinen::GetKostFeldVersatz();
        c.SetBounds({c.Left() + versatz, c.Top(), c.Width() - versatz, c.Height()});
        break;
    }
    case Eigen::Waehrung:
        dynamic_cast<gui::Label&>(c).SetText(GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungVor() : "Eur");
        break;
    case Eigen::WaehrungKopie:
        dynamic_cast<gui::Label&>(c).SetText(betragWaehrung_->Text());
        break;
    case Eigen::Quellknopf: {
        // The choice is made once, when the window is built; a changed preference shows at the next opening.
        const std::int64_t programm = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetBankingProgrammImport() : -1;
        auto& knopf = dynamic_cast<gui::BevelButton&>(c);
        knopf.SetValue(false);
        knopf.SetVisible(programm == s.quelle && BuchenGeometrie::QuelleSichtbar(programm));
        break;
    }
    case Eigen::CheckBoxKorrektur:
        DialogHilfsroutinen::KorrigiereCheckBoxPos(dynamic_cast<gui::CheckBox&>(c));
        break;
    case Eigen::Aus:
        c.SetEnabled(false);
        break;
    }
}

// --- Opening, closing, refresh --------------------------------------------------------------------------

void Buchen::Zentriere() {
    // Centred on the screen of the window in front, at the design size; the collapsing of the areas that
    // follows keeps the entry form where it stands in this placement.
    gui::Rect bereich = gui::Screen::AvailableBounds(0);
    if (auto* vorne = gui::Window::FrontWindow(); vorne && vorne != this) {
        for (const auto& screen : gui::Screens()) {
            const gui::Rect& b = screen.bounds;
            if (vorne->Left() >= b.left && vorne->Left() < b.left + b.width && vorne->Top() >= b.top &&
                vorne->Top() < b.top + b.height)
                bereich = screen.available;
        }
    }
    Move(bereich.left + std::max(0, (bereich.width - Width()) / 2),
         bereich.top + std::max(0, (bereich.height - Height()) / 2));
}

void Buchen::Event_Open() {
    geoeffnet_ = true;
    DialogHilfsroutinen::DialogPrepare(this, ok_, abbrechen_);
    anhang_->SetValue(false);
    AnhangPfadAbsolut.clear();
    AnhangPfadShell.clear();
    Zentriere();
    // Both areas are measured while the window still has its design size.
    ImportHoehe = importTrenn_->Top();
    ErweitertBreite = Width() - erweitertTrenn_->Left();
    ImportSchliessen();
    ErweitertSchliessen();
    LadeWerte();
    SetzeStandardGroesse();
    handlers_->Event_Open();
}

void Buchen::Event_Close() {
    // The stored size is always that of the base state: the areas are collapsed first.
    ImportSchliessen();
    ErweitertSchliessen();
    handlers_->Event_Close();
    SpeichereWerte();
}

void Buchen::Event_Resized() {
    SetzeStandardGroesse();
}

void Buchen::Event_Activate() {
    handlers_->Event_Activate();
}

void Buchen::Event_Deactivate() {
    handlers_->Event_Deactivate();
}

void Buchen::Event_EnableMenuItems() {
    handlers_->Event_EnableMenuItems();
}

bool Buchen::_AblageSchliessen_Action() {
    Close();
    return true;
}

void Buchen::Aktualisiere() {
    // A refresh asked for by a stored open flag alone (another workstation's, or one left by a crash) finds
    // no window open here and changes nothing.
    if (IsOpen())
        handlers_->Aktualisiere();
}

// --- The optional areas ---------------------------------------------------------------------------------

void Buchen::ImportAnzeigen(std::int64_t seite) {
    importiere_->SetValue(static_cast<int>(seite));
    if (importiere_->Visible())
        return;
    const int hoehe = static_cast<int>(ImportHoehe);
    importiere_->SetVisible(true);
    importTrenn_->SetVisible(true);
    SetMaximumSize(MaxWidth(), MaxHeight() + hoehe);
    SetSize(Width(), Height() + hoehe);
    SetMinimumSize(MinWidth(), MinHeight() + hoehe);
    Move(Left(), BuchenGeometrie::ImportOben(Top(), ImportHoehe));
}

void Buchen::ImportSchliessen() {
    if (!importiere_->Visible())
        return;
    const int hoehe = static_cast<int>(ImportHoehe);
    importiere_->SetVisible(false);
    importTrenn_->SetVisible(false);
    SetMinimumSize(MinWidth(), MinHeight() - hoehe);
    SetSize(Width(), Height() - hoehe);
    SetMaximumSize(MaxWidth(), MaxHeight() - hoehe);
    Move(Left(), Top() + hoehe);
}

void Buchen::ErweitertAnzeigen(std::int64_t seite) {
    const bool schonSichtbar = erweitert_->Visible();
    erweitert_->SetVisible(true);
    erweitert_->SetValue(static_cast<int>(seite));
    handlers_->PrepareSidePage(static_cast<int>(seite));
    if (schonSichtbar)
        return;
    const int breite = static_cast<int>(ErweitertBreite);
    erweitertTrenn_->SetVisible(true);
    SetSize(Width() + breite, Height());
    SetMinimumSize(MinWidth() + breite, MinHeight());
    SetzeStandardGroesse();
}

void Buchen::ErweitertSchliessen() {
    if (!erweitert_->Visible())
        return;
    const int breite = static_cast<int>(ErweitertBreite);
    erweitert_->SetVisible(false);
    erweitertTrenn_->SetVisible(false);
    SetMinimumSize(MinWidth() - breite, MinHeight());
    SetSize(Width() - breite, Height());
    SetzeStandardGroesse();
}

void Buchen::SetzeStandardGroesse() {
    standard_->SetWidth(BuchenGeometrie::StandardBreite(Width(), erweitert_->Visible(), ErweitertBreite));
}

// --- Window place and keep-value boxes ------------------------------------------------------------------

namespace {
constexpr int kZeilen[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
}

void Buchen::LadeWerte() {
    FensterRoutinen::LadeFensterInfo(*this, kFensterName);
    for (int i : kZeilen)
        LeseZeilValue(i, Zeilen(i));
}

void Buchen::SpeichereWerte() {
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
    for (int i : kZeilen)
        SpeichereZeilValue(i, Zeilen(i).Value());
}

void Buchen::LeseZeilValue(int index, gui::CheckBox& box) {
    std::string wert;
    box.SetValue(GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetFensterWert(kFensterName, index, wert) &&
                 wert == "1");
}

void Buchen::SpeichereZeilValue(int index, bool ticked) {
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetFensterWert(kFensterName, index, std::string(ticked ? "1" : "0"));
}
