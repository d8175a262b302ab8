#include "ledger/booking/BookingEntryHandlers.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/Voreinstellungen.h"
#include "ledger/Buchen.h"
#include "ledger/booking/BookingPostingDriver.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/DialogSupport.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/Keyboard.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/FensterRoutinen.h"
#include "ui/KalenderPopUp.h"
#include "ui/dialogs/FestTexte.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;
using F_ = BookingEntryForm::Feld;
using A_ = BookingEntryForm::Anzeige;
using M_ = BookingEntryForm::Menue;
using K_ = BookingEntryForm::Knopf;
using S_ = BookingEntryForm::Seite;

namespace {

constexpr const char* kMehrfachFenster = "MehrfachBuchungen";
constexpr const char* kSplittFenster = "SplittFenster";

class KeinAusgleich : public BookingClearing {
public:
    bool IstOffen() const override { return false; }
    void Zeige() override {}
};

template <class E> constexpr int Zahl() {
    return static_cast<int>(E::Anzahl_);
}

} // namespace

BookingEntryHandlers::BookingEntryHandlers(std::unique_ptr<BookingModes> modi, std::unique_ptr<BookingPosting> buchung,
                                           std::unique_ptr<BookingClearing> ausgleich)
    : modi_(std::move(modi)), buchung_(std::move(buchung)), ausgleich_(std::move(ausgleich)),
      form_(*modi_, *buchung_, *ausgleich_) {}

BookingEntryHandlers::BookingEntryHandlers(
    std::unique_ptr<BookingSideModes> seiten, std::unique_ptr<BookingBankWriteBack> bank,
    std::unique_ptr<BookingClearing> ausgleich,
    std::function<std::unique_ptr<BookingPosting>(BookingSideModes&, BookingBankWriteBack&)> buchung)
    : modi_(std::move(seiten)), seiten_(static_cast<BookingSideModes*>(modi_.get())), bank_(std::move(bank)),
      buchung_(buchung(*seiten_, *bank_)), ausgleich_(std::move(ausgleich)), form_(*modi_, *buchung_, *ausgleich_) {}

BookingEntryHandlers::~BookingEntryHandlers() = default;

std::unique_ptr<BookingWindowHandlers> BookingEntryHandlers::Create() {
    return std::make_unique<BookingEntryHandlers>(
        std::make_unique<BookingSideModes>(), std::make_unique<BookingBankWriteBack>(),
        std::make_unique<KeinAusgleich>(), [](BookingSideModes& seiten, BookingBankWriteBack& bank) {
            return std::make_unique<BookingPostingDriver>(seiten, bank);
        });
}

// --- Controls -------------------------------------------------------------------------------------------

gui::TextField& BookingEntryHandlers::Steuerelement(F_ f) const {
    Buchen& b = Window();
    switch (f) {
    case F_::Monat:
        return b.Monat();
    case F_::BelegNummer:
        return b.BelegNummer();
    case F_::BelegDatum:
        return b.BelegDatum();
    case F_::SollKto:
        return b.SollKto();
    case F_::SollKost:
        return b.SollKost();
    case F_::HabenKto:
        return b.HabenKto();
    case F_::HabenKost:
        return b.HabenKost();
    case F_::SteuerSchl:
        return b.SteuerSchl();
    case F_::Betrag:
        return b.Betrag();
    case F_::Steuer:
        return b.Steuer();
    case F_::Text:
        return b.Text();
    case F_::Leistung:
        return b.Leistung();
    case F_::Objekt:
        return b.Objekt();
    case F_::Einheit:
        return b.Einheit();
    case F_::DatumVon:
        return b.DatumVon();
    case F_::DatumBis:
        return b.DatumBis();
    case F_::Anzahl:
        return b.Anzahl();
    case F_::SplittKto:
        return b.SplittKto();
    case F_::SplittKost:
        return b.SplittKost();
    case F_::SplittStSchl:
        return b.SplittStSchl();
    case F_::SplittBetrag:
        return b.SplittBetrag();
    case F_::SplittSteuer:
        return b.SplittSteuer();
    case F_::SplittText:
        return b.SplittText();
    case F_::Anzahl_:
        break;
    }
    throw std::logic_error("no such field of the booking window");
}

gui::Label& BookingEntryHandlers::Steuerelement(A_ a) const {
    Buchen& b = Window();
    switch (a) {
    case A_::SollKtoText:
        return b.SollKtoText();
    case A_::HabenKtoText:
        return b.HabenKtoText();
    case A_::Punkt:
        return b.Punkt();
    case A_::JahrText:
        return b.JahrText();
    case A_::BelegNummerText:
        return b.BelegNummerText();
    case A_::BelegDatumText:
        return b.BelegDatumText();
    case A_::SollKtoAus:
        return b.SollKtoAus();
    case A_::SollKostText:
        return b.SollKostText();
    case A_::SollKostAus:
        return b.SollKostAus();
    case A_::HabenKtoAus:
        return b.HabenKtoAus();
    case A_::HabenKostText:
        return b.HabenKostText();
    case A_::HabenKostAus:
        return b.HabenKostAus();
    case A_::SteuerSchlText:
        return b.SteuerSchlText();
    case A_::SteuerSchlAus:
        return b.SteuerSchlAus();
    case A_::SteuerText:
        return b.SteuerText();
    case A_::SteuerWaehrung:
        return b.SteuerWaehrung();
    case A_::LeistungText:
        return b.LeistungText();
    case A_::LeistungAus:
        return b.LeistungAus();
    case A_::ObjektText:
        return b.ObjektText();
    case A_::ObjektAus:
        return b.ObjektAus();
    case A_::EinheitText:
        return b.EinheitText();
    case A_::EinheitAus:
        return b.EinheitAus();
    case A_::DatumVonText:
        return b.DatumVonText();
    case A_::DatumBisText:
        return b.DatumBisText();
    case A_::AnzahlText:
        return b.AnzahlText();
    case A_::AnzahlEinheit:
        return b.AnzahlEinheit();
    case A_::SplittKtoAus:
        return b.SplittKtoAus();
    case A_::SplittKostAus:
        return b.SplittKostAus();
    case A_::SplittStSchlText:
        return b.SplittStSchlText();
    case A_::SplittStSchlAus:
        return b.SplittStSchlAus();
    case A_::SplittSteuerText:
        return b.SplittSteuerText();
    case A_::SplittSteuerWaehrung:
        return b.SplittSteuerWaehrung();
    case A_::Anzahl_:
        break;
    }
    throw std::logic_error("no such label of the booking window");
}

gui::BevelButton& BookingEntryHandlers::Steuerelement(M_ m) const {
    Buchen& b = Window();
    switch (m) {
    case M_::SollKtoPop:
        return b.SollKtoPop();
    case M_::SollPersPop:
        return b.SollPersPop();
    case M_::SollKostPop:
        return b.SollKostPop();
    case M_::HabenKtoPop:
        return b.HabenKtoPop();
    case M_::HabenPersPop:
        return b.HabenPersPop();
    case M_::HabenKostPop:
        return b.HabenKostPop();
    case M_::SteuerSchlPop:
        return b.SteuerSchlPop();
    case M_::LeistungKostenPop:
        return b.LeistungKostenPop();
    case M_::LeistungZaehlerPop:
        return b.LeistungZaehlerPop();
    case M_::LeistungZahlungPop:
        return b.LeistungZahlungPop();
    case M_::ObjektPop:
        return b.ObjektPop();
    case M_::EinheitPop:
        return b.EinheitPop();
    case M_::TextPop:
        return b.TextPop();
    case M_::DynTextPop:
        return b.DynTextPop();
    case M_::SplittKtoPop:
        return b.SplittKtoPop();
    case M_::SplittPersPop:
        return b.SplittPersPop();
    case M_::SplittKostPop:
        return b.SplittKostPop();
    case M_::SplittStSchlPop:
        return b.SplittStSchlPop();
    case M_::Anzahl_:
        break;
    }
    throw std::logic_error("no such menu of the booking window");
}

gui::Control& BookingEntryHandlers::Steuerelement(K_ k) const {
    Buchen& b = Window();
    switch (k) {
    case K_::BelegdatumKalender:
        return b.BelegdatumKalender();
    case K_::DatumVonKalender:
        return b.DatumVonKalender();
    case K_::DatumBisKalender:
        return b.DatumBisKalender();
    case K_::SollSplittBut:
        return b.SollSplittBut();
    case K_::HabenSplittBut:
        return b.HabenSplittBut();
    case K_::SollMehrfachBut:
        return b.SollMehrfachBut();
    case K_::HabenMehrfachBut:
        return b.HabenMehrfachBut();
    case K_::Anhang:
        return b.Anhang();
    case K_::OK:
        return b.OK();
    case K_::Ausgleich:
        return b.Ausgleich();
    case K_::InitialWertCheck:
        return b.InitialWertCheck();
    case K_::Anzahl_:
        break;
    }
    throw std::logic_error("no such button of the booking window");
}

namespace {

bool WertVon(const gui::Control& c) {
    if (const auto* bevel = dynamic_cast<const gui::BevelButton*>(&c))
        return bevel->Value();
    if (const auto* box = dynamic_cast<const gui::CheckBox*>(&c))
        return box->Value();
    return false;
}

void SetzeWert(gui::Control& c, bool wert) {
    if (auto* bevel = dynamic_cast<gui::BevelButton*>(&c)) {
        if (bevel->Value() != wert)
            bevel->SetValue(wert);
    } else if (auto* box = dynamic_cast<gui::CheckBox*>(&c)) {
        if (box->Value() != wert)
            box->SetValue(wert);
    }
}

constexpr int kZeilen[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11};

gui::Color Farbe(const GlobaleDaten::Color& c) {
    return gui::Color{c.red, c.green, c.blue};
}

} // namespace

void BookingEntryHandlers::Einlesen() {
    // Until the window has opened, the form's own preparation of its controls (the currency texts, the
    // cost-centre fields' lengths) goes on between the controls' opening handlers, so every handler reads
    // the whole state again; from the opening on, the form holds what it wrote.
    const bool ganz = !geoeffnet_;
    for (int i = 0; i < Zahl<F_>(); ++i) {
        const auto f = static_cast<F_>(i);
        const gui::TextField& w = Steuerelement(f);
        form_.UebernimmText(f, w.Text());
        if (ganz) {
            form_.F(f).aktiv = w.Enabled();
            form_.F(f).maxLaenge = w.MaximumLength();
        }
    }
    // The mode buttons change by the user's click and the modes' handlers; the keep-value boxes and the
    // initial-value box by the user alone.
    for (K_ k :
         {K_::SollSplittBut, K_::HabenSplittBut, K_::SollMehrfachBut, K_::HabenMehrfachBut, K_::InitialWertCheck})
        form_.K(k).gedrueckt = WertVon(Steuerelement(k));
    for (int i : kZeilen)
        form_.Zeile(i).gedrueckt = Window().Zeilen(i).Value();
    if (!ganz)
        return;
    for (int i = 0; i < Zahl<A_>(); ++i) {
        const auto a = static_cast<A_>(i);
        const gui::Label& w = Steuerelement(a);
        form_.A(a) = {w.Text(), w.Enabled(), w.Visible()};
    }
    for (int i = 0; i < Zahl<M_>(); ++i)
        form_.M(static_cast<M_>(i)).aktiv = Steuerelement(static_cast<M_>(i)).Enabled();
    for (int i = 0; i < Zahl<K_>(); ++i) {
        const auto k = static_cast<K_>(i);
        const gui::Control& w = Steuerelement(k);
        form_.K(k) = {w.Enabled(), w.Visible(), WertVon(w)};
    }
    for (int i : kZeilen)
        form_.Zeile(i) = {Window().Zeilen(i).Enabled(), Window().Zeilen(i).Visible(), Window().Zeilen(i).Value()};
}

void BookingEntryHandlers::Ausgeben() {
    Buchen& b = Window();
    {
        struct Spiegel {
            bool& s;
            explicit Spiegel(bool& x) : s(x) { s = true; }
            ~Spiegel() { s = false; }
        } spiegel(spiegeln_);
        for (int i = 0; i < Zahl<F_>(); ++i) {
            const auto f = static_cast<F_>(i);
            const auto& z = form_.F(f);
            gui::TextField& w = Steuerelement(f);
            if (w.Text() != z.text)
                w.SetText(z.text);
            if (w.Enabled() != z.aktiv)
                w.SetEnabled(z.aktiv);
            if (z.markiert)
                DialogHilfsroutinen::SetzeTextFehler(w, !z.fehler);
            if (z.formel)
                DialogHilfsroutinen::SetzeTextFormel(w);
        }
        for (int i = 0; i < Zahl<A_>(); ++i) {
            const auto& z = form_.A(static_cast<A_>(i));
            gui::Label& w = Steuerelement(static_cast<A_>(i));
            if (w.Text() != z.text)
                w.SetText(z.text);
            if (w.Enabled() != z.aktiv)
                w.SetEnabled(z.aktiv);
            if (w.Visible() != z.sichtbar)
                w.SetVisible(z.sichtbar);
        }
        for (int i = 0; i < Zahl<M_>(); ++i) {
            gui::BevelButton& w = Steuerelement(static_cast<M_>(i));
            if (w.Enabled() != form_.M(static_cast<M_>(i)).aktiv)
                w.SetEnabled(form_.M(static_cast<M_>(i)).aktiv);
        }
        for (int i = 0; i < Zahl<K_>(); ++i) {
            const auto& z = form_.K(static_cast<K_>(i));
            gui::Control& w = Steuerelement(static_cast<K_>(i));
            if (w.Enabled() != z.aktiv)
                w.SetEnabled(z.aktiv);
            if (w.Visible() != z.sichtbar)
                w.SetVisible(z.sichtbar);
            SetzeWert(w, z.gedrueckt);
        }
        for (int i : kZeilen) {
            const auto& z = form_.Zeile(i);
            Buchen::Zeile& w = b.Zeilen(i);
            if (w.Enabled() != z.aktiv)
                w.SetEnabled(z.aktiv);
            if (w.Value() != z.gedrueckt)
                w.SetValue(z.gedrueckt);
        }
        b.AnhangPfadAbsolut = form_.AnhangPfadAbsolut;
        b.AnhangPfadShell = form_.AnhangPfadShell;
        // The two text menus open without a mouse-down handler of their own: their buttons get a list
        // rebuilt as soon as the form rebuilds it (they are short).
        for (M_ m : {M_::TextPop, M_::DynTextPop})
            if (form_.M(m).veraltet)
                MenueOeffnen(m);
    }
    SeitenAusgeben();
    Ausfuehren(form_.NimmAuftraege());
}

void BookingEntryHandlers::SeitenAusgeben() {
    // Until the window has opened, the side panel is the form's to measure and collapse.
    if (!seiten_ || !geoeffnet_)
        return;
    Buchen& b = Window();
    const BookingSideModes& m = *seiten_;
    struct Spiegel {
        bool& s;
        explicit Spiegel(bool& x) : s(x) { s = true; }
        ~Spiegel() { s = false; }
    } spiegel(spiegeln_);
    if (m.ErweitertSichtbar) {
        if (!b.Erweitert().Visible() || b.Erweitert().Value() != m.ErweitertSeite)
            b.ErweitertAnzeigen(m.ErweitertSeite);
    } else if (b.Erweitert().Visible()) {
        b.ErweitertSchliessen();
    }
    if (b.SplittKtoText().Text() != m.SplittKtoText && !m.SplittKtoText.empty())
        b.SplittKtoText().SetText(m.SplittKtoText);
    if (b.SplittKostText().Text() != m.SplittKostText && !m.SplittKostText.empty())
        b.SplittKostText().SetText(m.SplittKostText);
    b.SplittKostText().SetEnabled(form_.Aktiv(F_::SplittKost));

    // The split list: rebuilt when its rows changed, the account cells bold as the rows' test left them.
    gui::ListBox& liste = b.SplittListe();
    bool gleich = liste.RowCount() == static_cast<int>(m.SplittListe.size());
    for (int r = 0; gleich && r < liste.RowCount(); ++r)
        for (int c = 0; gleich && c < 7; ++c)
            gleich = liste.Cell(r, c) == m.SplittListe[static_cast<std::size_t>(r)].zellen[static_cast<std::size_t>(c)];
    if (!gleich) {
        liste.DeleteAllRows();
        for (const auto& z : m.SplittListe)
            liste.AddRow(std::vector<std::string>(z.zellen.begin(), z.zellen.end()));
    }
    for (int r = 0; r < liste.RowCount(); ++r)
        if (liste.CellBold(r, 0) != m.SplittListe[static_cast<std::size_t>(r)].fett)
            liste.SetCellBold(r, 0, m.SplittListe[static_cast<std::size_t>(r)].fett);
    if (liste.ListIndex() != m.SplittAuswahl)
        liste.SetListIndex(m.SplittAuswahl);
    if (b.SplittEinfuegen().Enabled() != m.SplittEinfuegenAktiv)
        b.SplittEinfuegen().SetEnabled(m.SplittEinfuegenAktiv);
    if (b.SplittEntfernen().Enabled() != m.SplittEntfernenAktiv)
        b.SplittEntfernen().SetEnabled(m.SplittEntfernenAktiv);
    const auto& d = m.SplittDifferenz;
    for (gui::Label* l : {&b.SplittDifferenzText(), &b.SplittDifferenz()}) {
        if (l->Visible() != d.sichtbar)
            l->SetVisible(d.sichtbar);
        l->SetTextColor(Farbe(d.null ? GlobaleDaten::Gruen : GlobaleDaten::Rot));
    }
    if (b.SplittDifferenz().Text() != d.text)
        b.SplittDifferenz().SetText(d.text);

    // The checklist: its rows when the accounts changed, the ticks in the hidden cell behind them. The
    // rows are matched by account, so an order the user chose by a heading stays.
    gui::ListBox& mehrfach = b.MehrfachListe();
    std::map<std::string, const BookingSideModes::MehrfachZeile*> nachKonto;
    for (const auto& z : m.MehrfachListe)
        nachKonto.emplace(z.konto, &z);
    bool dieselben = mehrfach.RowCount() == static_cast<int>(m.MehrfachListe.size());
    for (int r = 0; dieselben && r < mehrfach.RowCount(); ++r) {
        const auto it = nachKonto.find(mehrfach.Cell(r, 0));
        dieselben = it != nachKonto.end() && it->second->name == mehrfach.Cell(r, 1);
    }
    if (!dieselben) {
        std::int64_t zeile = 0, horizontal = 0;
        DialogHilfsroutinen::ScrollPositionSave(mehrfach, zeile, horizontal);
        mehrfach.DeleteAllRows();
        if (GlobaleDaten::VorEin) {
            mehrfach.SetFontName(GlobaleDaten::VorEin->GetSchriftArtBildschirm());
            mehrfach.SetTextSize(static_cast<double>(GlobaleDaten::VorEin->GetSchriftGroesseBildschirm()));
        }
        for (const auto& z : m.MehrfachListe)
            mehrfach.AddRow({z.konto, z.name});
        if (zeile < mehrfach.RowCount())
            DialogHilfsroutinen::ScrollPositionRestore(mehrfach, zeile, horizontal);
    }
    bool neu = !dieselben;
    for (int r = 0; r < mehrfach.RowCount(); ++r) {
        const auto it = nachKonto.find(mehrfach.Cell(r, 0));
        const std::string haken = it != nachKonto.end() && it->second->angehakt ? "1" : "";
        if (mehrfach.Cell(r, 2) != haken) {
            mehrfach.SetCell(r, 2, haken);
            neu = true;
        }
    }
    if (neu)
        mehrfach.Refresh();
}

void BookingEntryHandlers::Ausfuehren(const std::vector<BookingEntryForm::Auftrag>& auftraege) {
    using Art = BookingEntryForm::Auftrag::Art;
    for (const auto& a : auftraege) {
        gui::TextField& w = Steuerelement(a.feld);
        switch (a.art) {
        case Art::Fokus:
            DialogHilfsroutinen::AllesSelektieren(w);
            break;
        case Art::Markieren:
            w.SelectAll();
            break;
        case Art::Einfuegemarke: {
            // Typing that replaced the text is still under way: the toolkit puts its insertion point after
            // the typed character once the handlers are done, so the point is set again right after that.
            w.Select(a.position, 0);
            std::weak_ptr<bool> lebt = lebt_;
            gui::Application::CallLater(
                [lebt, &w, position = a.position] {
                    if (lebt.lock())
                        w.Select(position, 0);
                },
                0);
            break;
        }
        case Art::Anfang:
            w.SetInsertionPoint(0);
            break;
        case Art::Tooltip:
        case Art::DatenbankMeldung:
            if (!a.text.empty())
                DialogHilfsroutinen::ToolTipAusgabeFloating(Window(), w, a.text);
            break;
        }
    }
}

bool BookingEntryHandlers::MenueOeffnen(M_ m) {
    gui::BevelButton& w = Steuerelement(m);
    PopMenues::Fill(w, form_.Eintraege(m));
    w.SetMenuValue(form_.Gewaehlt(m));
    return false;
}

bool BookingEntryHandlers::Weiter(const KeyEvent& key) {
    return DialogHilfsroutinen::GoPreviousNext(Window(), key);
}

bool BookingEntryHandlers::Kontext(F_ f, bool contextClick) {
    CMRoutinen::CMEditDialog(Steuerelement(f), contextClick);
    return false;
}

void BookingEntryHandlers::Kalender(gui::BevelButton& knopf, F_ f) {
    gui::TextField& feld = Steuerelement(f);
    {
        KalenderPopUp kalender;
        kalender.SetzeDatum(feld, Window().Left() + knopf.Left(), Window().Top() + knopf.Top());
        kalender.ShowModal();
        // The chosen date, or the text the field had: a change runs the field's own handler.
        kalender.LeseDatum(feld);
    }
    Lauf([this, f] {
        if (f == F_::BelegDatum) {
            form_.BelegDatumTesten();
            form_.DimOK();
        } else {
            form_.DatumTesten();
        }
    });
}

// --- Window ---------------------------------------------------------------------------------------------

void BookingEntryHandlers::Event_Open() {
    Buchen& b = Window();
    if (GlobaleDaten::VorEin) {
        for (gui::ListBox* liste : {&b.SplittListe(), &b.MehrfachListe()}) {
            liste->SetFontName(GlobaleDaten::VorEin->GetSchriftArtBildschirm());
            liste->SetTextSize(static_cast<double>(GlobaleDaten::VorEin->GetSchriftGroesseBildschirm()));
        }
    }
    FensterRoutinen::SetzeSpaltenWerte(kSplittFenster, 1, b.SplittListe());
    FensterRoutinen::SetzeSpaltenWerte(kMehrfachFenster, 1, b.MehrfachListe());
    Lauf([this] { form_.Event_Open(); });
    geoeffnet_ = true;
}

void BookingEntryHandlers::Event_Close() {
    if (GlobaleDaten::VorEin) {
        GlobaleDaten::VorEin->SetListenSpalten(kMehrfachFenster, 1, Window().MehrfachListe());
        GlobaleDaten::VorEin->SetListenSpalten(kSplittFenster, 1, Window().SplittListe());
    }
}

void BookingEntryHandlers::Event_Activate() {
    Lauf([this] { form_.DimControls(); });
}

void BookingEntryHandlers::Event_Deactivate() {
    Lauf([this] { form_.DimAusgleich(); });
}

void BookingEntryHandlers::Event_EnableMenuItems() {
    Lauf([this] { form_.DimAusgleich(); });
}

void BookingEntryHandlers::Aktualisiere() {
    Lauf([this] { form_.Aktualisiere(); });
}

void BookingEntryHandlers::Ausgleich_Action() {
    Lauf([this] { form_.Ausgleich_Action(); });
}

void BookingEntryHandlers::OK_Action() {
    Lauf([this] { form_.OK_Action(); });
}

// --- Voucher header -------------------------------------------------------------------------------------

void BookingEntryHandlers::Monat_Open() {
    Lauf([this] { form_.Monat_Open(); });
}
void BookingEntryHandlers::Monat_TextChange() {
    Lauf([this] { form_.Monat_TextChange(); });
}
bool BookingEntryHandlers::Monat_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
bool BookingEntryHandlers::Monat_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::Monat, contextClick);
}
void BookingEntryHandlers::Punkt_Open() {
    Lauf([this] { form_.Punkt_Open(); });
}
void BookingEntryHandlers::JahrText_Open() {
    Lauf([this] { form_.JahrText_Open(); });
}
void BookingEntryHandlers::BelegNummer_Open() {
    Lauf([this] { form_.BelegNummer_Open(); });
}
bool BookingEntryHandlers::BelegNummer_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
bool BookingEntryHandlers::BelegNummer_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::BelegNummer, contextClick);
}
void BookingEntryHandlers::BelegDatum_Open() {
    Lauf([this] { form_.BelegDatum_Open(); });
}
void BookingEntryHandlers::BelegDatum_GotFocus() {
    if (const auto weiter = form_.BelegDatum_GotFocus())
        Steuerelement(*weiter).SetFocus();
}
void BookingEntryHandlers::BelegDatum_LostFocus() {
    Lauf([this] { form_.BelegDatum_LostFocus(); });
}
void BookingEntryHandlers::BelegDatum_TextChange() {
    Lauf([this] { form_.BelegDatum_TextChange(); });
}
bool BookingEntryHandlers::BelegDatum_KeyDown(const KeyEvent& key) {
    return DialogHilfsroutinen::AendereDatum(&Window(), key, Window().BelegDatum());
}
bool BookingEntryHandlers::BelegDatum_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::BelegDatum, contextClick);
}
void BookingEntryHandlers::BelegdatumKalender_Action() {
    Kalender(Window().BelegdatumKalender(), F_::BelegDatum);
}
void BookingEntryHandlers::Anhang_Action() {
    const auto datei = gui::FileDialog::OpenFile(Resourcen::ResAnhang());
    std::optional<std::string> pfad;
    if (datei)
        pfad = std::filesystem::absolute(*datei).string();
    Lauf([this, &pfad] { form_.Anhang_Action(pfad); });
}

// --- Accounts and cost centres --------------------------------------------------------------------------

bool BookingEntryHandlers::SollKto_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
bool BookingEntryHandlers::SollKto_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::SollKto, contextClick);
}
void BookingEntryHandlers::SollKto_TextChange() {
    Lauf([this] { form_.Kto_TextChange(S_::Soll); });
}
void BookingEntryHandlers::SollKto_LostFocus() {
    Lauf([this] { form_.Kto_LostFocus(S_::Soll); });
}
void BookingEntryHandlers::SollKtoPop_Open() {
    Lauf([this] { form_.KtoPop_Open(S_::Soll); });
}
bool BookingEntryHandlers::SollKtoPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.KtoPop_MouseDown(S_::Soll); });
    return MenueOeffnen(M_::SollKtoPop);
}
void BookingEntryHandlers::SollKtoPop_Action() {
    Lauf([this] { form_.KtoPop_Action(S_::Soll, Window().SollKtoPop().MenuValue()); });
}
void BookingEntryHandlers::SollPersPop_Open() {
    Lauf([this] { form_.PersPop_Open(S_::Soll); });
}
bool BookingEntryHandlers::SollPersPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.PersPop_MouseDown(S_::Soll); });
    return MenueOeffnen(M_::SollPersPop);
}
void BookingEntryHandlers::SollPersPop_Action() {
    Lauf([this] { form_.PersPop_Action(S_::Soll, Window().SollPersPop().MenuValue()); });
}
bool BookingEntryHandlers::SollKost_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::SollKost, contextClick);
}
void BookingEntryHandlers::SollKost_TextChange() {
    Lauf([this] { form_.Kost_TextChange(S_::Soll); });
}
void BookingEntryHandlers::SollKost_LostFocus() {
    Lauf([this] { form_.Kost_LostFocus(S_::Soll); });
}
bool BookingEntryHandlers::SollKost_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
bool BookingEntryHandlers::SollKostPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.KostPop_MouseDown(S_::Soll); });
    return MenueOeffnen(M_::SollKostPop);
}
void BookingEntryHandlers::SollKostPop_MouseEnter() {
    Lauf([this] { form_.KostPop_MouseDown(S_::Soll); });
}
void BookingEntryHandlers::SollKostPop_Action() {
    Lauf([this] { form_.KostPop_Action(S_::Soll, Window().SollKostPop().MenuValue()); });
}
bool BookingEntryHandlers::HabenKto_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
bool BookingEntryHandlers::HabenKto_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::HabenKto, contextClick);
}
void BookingEntryHandlers::HabenKto_TextChange() {
    Lauf([this] { form_.Kto_TextChange(S_::Haben); });
}
void BookingEntryHandlers::HabenKto_LostFocus() {
    Lauf([this] { form_.Kto_LostFocus(S_::Haben); });
}
void BookingEntryHandlers::HabenKtoPop_Open() {
    Lauf([this] { form_.KtoPop_Open(S_::Haben); });
}
bool BookingEntryHandlers::HabenKtoPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.KtoPop_MouseDown(S_::Haben); });
    return MenueOeffnen(M_::HabenKtoPop);
}
void BookingEntryHandlers::HabenKtoPop_Action() {
    Lauf([this] { form_.KtoPop_Action(S_::Haben, Window().HabenKtoPop().MenuValue()); });
}
void BookingEntryHandlers::HabenPersPop_Open() {
    Lauf([this] { form_.PersPop_Open(S_::Haben); });
}
bool BookingEntryHandlers::HabenPersPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.PersPop_MouseDown(S_::Haben); });
    return MenueOeffnen(M_::HabenPersPop);
}
void BookingEntryHandlers::HabenPersPop_Action() {
    Lauf([this] { form_.PersPop_Action(S_::Haben, Window().HabenPersPop().MenuValue()); });
}
bool BookingEntryHandlers::HabenKost_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::HabenKost, contextClick);
}
void BookingEntryHandlers::HabenKost_TextChange() {
    Lauf([this] { form_.Kost_TextChange(S_::Haben); });
}
void BookingEntryHandlers::HabenKost_LostFocus() {
    Lauf([this] { form_.Kost_LostFocus(S_::Haben); });
}
bool BookingEntryHandlers::HabenKost_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
bool BookingEntryHandlers::HabenKostPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.KostPop_MouseDown(S_::Haben); });
    return MenueOeffnen(M_::HabenKostPop);
}
void BookingEntryHandlers::HabenKostPop_MouseEnter() {
    Lauf([this] { form_.KostPop_MouseDown(S_::Haben); });
}
void BookingEntryHandlers::HabenKostPop_Action() {
    Lauf([this] { form_.KostPop_Action(S_::Haben, Window().HabenKostPop().MenuValue()); });
}

// --- Tax key, amount, tax, text -------------------------------------------------------------------------

bool BookingEntryHandlers::SteuerSchl_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::SteuerSchl, contextClick);
}
void BookingEntryHandlers::SteuerSchl_TextChange() {
    Lauf([this] { form_.SteuerSchl_TextChange(); });
}
bool BookingEntryHandlers::SteuerSchl_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
void BookingEntryHandlers::SteuerSchl_LostFocus() {
    Lauf([this] { form_.SteuerSchl_LostFocus(); });
}
bool BookingEntryHandlers::SteuerSchlPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.SteuerSchlPop_MouseDown(); });
    return MenueOeffnen(M_::SteuerSchlPop);
}
void BookingEntryHandlers::SteuerSchlPop_Open() {
    Lauf([this] { form_.SteuerSchlPop_Open(); });
}
void BookingEntryHandlers::SteuerSchlPop_Action() {
    Lauf([this] { form_.SteuerSchlPop_Action(Window().SteuerSchlPop().MenuValue()); });
}
void BookingEntryHandlers::Betrag_GotFocus() {
    Lauf([this] { form_.Betrag_GotFocus(); });
}
bool BookingEntryHandlers::Betrag_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
void BookingEntryHandlers::Betrag_LostFocus() {
    Lauf([this] { form_.Betrag_LostFocus(); });
}
bool BookingEntryHandlers::Betrag_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::Betrag, contextClick);
}
void BookingEntryHandlers::Betrag_TextChange() {
    Lauf([this] { form_.Betrag_TextChange(); });
}
void BookingEntryHandlers::Steuer_GotFocus() {
    Lauf([this] { form_.Steuer_GotFocus(); });
}
bool BookingEntryHandlers::Steuer_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
void BookingEntryHandlers::Steuer_LostFocus() {
    Lauf([this] { form_.Steuer_LostFocus(); });
}
bool BookingEntryHandlers::Steuer_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::Steuer, contextClick);
}
void BookingEntryHandlers::Steuer_TextChange() {
    Lauf([this] { form_.Steuer_TextChange(); });
}
void BookingEntryHandlers::Text_LostFocus() {
    // The form has taken the default role from OK already; its look follows.
    Window().OK().Refresh();
}
void BookingEntryHandlers::Text_GotFocus() {
    Window().OK().Refresh();
    Lauf([this] { form_.Text_GotFocus(); });
}
bool BookingEntryHandlers::Text_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::Text, contextClick);
}
void BookingEntryHandlers::Text_TextChange() {
    Lauf([this] { form_.Text_TextChange(); });
}
void BookingEntryHandlers::DynTextPop_Open() {
    Lauf([this] { form_.DynTextPop_Open(); });
}
void BookingEntryHandlers::DynTextPop_Action() {
    gui::BevelButton& pop = Window().DynTextPop();
    const int wahl = pop.MenuValue();
    pop.SetMenuValue(-1);
    Lauf([this, wahl] { form_.DynTextPop_Action(wahl); });
}
void BookingEntryHandlers::TextPop_Open() {
    Lauf([this] { form_.TextPop_Open(); });
}
void BookingEntryHandlers::TextPop_Action() {
    gui::BevelButton& pop = Window().TextPop();
    const int wahl = pop.MenuValue();
    pop.SetMenuValue(-1);
    bool bearbeiten = false;
    Lauf([this, wahl, &bearbeiten] { bearbeiten = !form_.TextPop_Action(wahl); });
    if (!bearbeiten)
        return;
    {
        FestTexte editor;
        editor.Setze("BuchungsText");
        editor.ShowModal();
    }
    Lauf([this] { form_.TextPopNachEditor(); });
}

// --- Service assignment ---------------------------------------------------------------------------------

bool BookingEntryHandlers::Leistung_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
bool BookingEntryHandlers::Leistung_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::Leistung, contextClick);
}
void BookingEntryHandlers::Leistung_TextChange() {
    Lauf([this] { form_.Leistung_TextChange(); });
}
void BookingEntryHandlers::Leistung_LostFocus() {
    Lauf([this] { form_.Leistung_LostFocus(); });
}
void BookingEntryHandlers::LeistungKostenPop_Open() {
    Lauf([this] { form_.LeistungPop_Open(M_::LeistungKostenPop); });
}
bool BookingEntryHandlers::LeistungKostenPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.LeistungPop_MouseDown(M_::LeistungKostenPop); });
    return MenueOeffnen(M_::LeistungKostenPop);
}
void BookingEntryHandlers::LeistungKostenPop_Action() {
    Lauf([this] { form_.LeistungPop_Action(M_::LeistungKostenPop, Window().LeistungKostenPop().MenuValue()); });
}
void BookingEntryHandlers::LeistungZaehlerPop_Open() {
    Lauf([this] { form_.LeistungPop_Open(M_::LeistungZaehlerPop); });
}
bool BookingEntryHandlers::LeistungZaehlerPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.LeistungPop_MouseDown(M_::LeistungZaehlerPop); });
    return MenueOeffnen(M_::LeistungZaehlerPop);
}
void BookingEntryHandlers::LeistungZaehlerPop_Action() {
    Lauf([this] { form_.LeistungPop_Action(M_::LeistungZaehlerPop, Window().LeistungZaehlerPop().MenuValue()); });
}
void BookingEntryHandlers::LeistungZahlungPop_Open() {
    Lauf([this] { form_.LeistungPop_Open(M_::LeistungZahlungPop); });
}
bool BookingEntryHandlers::LeistungZahlungPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.LeistungPop_MouseDown(M_::LeistungZahlungPop); });
    return MenueOeffnen(M_::LeistungZahlungPop);
}
void BookingEntryHandlers::LeistungZahlungPop_Action() {
    Lauf([this] { form_.LeistungPop_Action(M_::LeistungZahlungPop, Window().LeistungZahlungPop().MenuValue()); });
}
bool BookingEntryHandlers::Objekt_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
bool BookingEntryHandlers::Objekt_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::Objekt, contextClick);
}
void BookingEntryHandlers::Objekt_TextChange() {
    Lauf([this] { form_.Objekt_TextChange(); });
}
void BookingEntryHandlers::Objekt_LostFocus() {
    Lauf([this] { form_.Objekt_LostFocus(); });
}
bool BookingEntryHandlers::ObjektPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.ObjektPop_MouseDown(); });
    return MenueOeffnen(M_::ObjektPop);
}
void BookingEntryHandlers::ObjektPop_Action() {
    Lauf([this] { form_.ObjektPop_Action(Window().ObjektPop().MenuValue()); });
}
bool BookingEntryHandlers::Einheit_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
bool BookingEntryHandlers::Einheit_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::Einheit, contextClick);
}
void BookingEntryHandlers::Einheit_TextChange() {
    Lauf([this] { form_.Einheit_TextChange(); });
}
void BookingEntryHandlers::Einheit_LostFocus() {
    Lauf([this] { form_.Einheit_LostFocus(); });
}
bool BookingEntryHandlers::EinheitPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.EinheitPop_MouseDown(); });
    return MenueOeffnen(M_::EinheitPop);
}
void BookingEntryHandlers::EinheitPop_Action() {
    Lauf([this] { form_.EinheitPop_Action(Window().EinheitPop().MenuValue()); });
}
bool BookingEntryHandlers::DatumVon_KeyDown(const KeyEvent& key) {
    return DialogHilfsroutinen::AendereDatum(&Window(), key, Window().DatumVon());
}
bool BookingEntryHandlers::DatumVon_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::DatumVon, contextClick);
}
void BookingEntryHandlers::DatumVon_TextChange() {
    Lauf([this] { form_.Datum_TextChange(); });
}
void BookingEntryHandlers::DatumVon_LostFocus() {
    Lauf([this] { form_.Datum_LostFocus(F_::DatumVon); });
}
void BookingEntryHandlers::DatumVonKalender_Action() {
    Kalender(Window().DatumVonKalender(), F_::DatumVon);
}
bool BookingEntryHandlers::DatumBis_KeyDown(const KeyEvent& key) {
    return DialogHilfsroutinen::AendereDatum(&Window(), key, Window().DatumBis());
}
bool BookingEntryHandlers::DatumBis_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::DatumBis, contextClick);
}
void BookingEntryHandlers::DatumBis_TextChange() {
    Lauf([this] { form_.Datum_TextChange(); });
}
void BookingEntryHandlers::DatumBis_LostFocus() {
    Lauf([this] { form_.Datum_LostFocus(F_::DatumBis); });
}
void BookingEntryHandlers::DatumBisKalender_Action() {
    Kalender(Window().DatumBisKalender(), F_::DatumBis);
}
void BookingEntryHandlers::Anzahl_GotFocus() {
    Lauf([this] { form_.Anzahl_GotFocus(); });
}
bool BookingEntryHandlers::Anzahl_KeyDown(const KeyEvent& key) {
    return DialogHilfsroutinen::AendereAnzahl(key, Window().Anzahl()) || Weiter(key);
}
void BookingEntryHandlers::Anzahl_LostFocus() {
    Lauf([this] { form_.Anzahl_LostFocus(); });
}
bool BookingEntryHandlers::Anzahl_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::Anzahl, contextClick);
}
void BookingEntryHandlers::Anzahl_TextChange() {
    Lauf([this] { form_.Anzahl_TextChange(); });
}

// --- Modes, split page and checklist --------------------------------------------------------------------

void BookingEntryHandlers::Modus(K_ knopf) {
    // The button has toggled its pressed state already; the form reads it before the switching routine.
    MitSeiten([this, knopf](BookingSideModes& m) { m.SetzeModus(form_, knopf); });
}
void BookingEntryHandlers::SollSplittBut_Action() {
    Modus(K_::SollSplittBut);
}
void BookingEntryHandlers::SollMehrfachBut_Action() {
    Modus(K_::SollMehrfachBut);
}
void BookingEntryHandlers::HabenSplittBut_Action() {
    Modus(K_::HabenSplittBut);
}
void BookingEntryHandlers::HabenMehrfachBut_Action() {
    Modus(K_::HabenMehrfachBut);
}

void BookingEntryHandlers::SplittKto_GotFocus() {
    MitSeiten([this](BookingSideModes& m) { m.SplittKto_GotFocus(form_); });
}
bool BookingEntryHandlers::SplittKto_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::SplittKto, contextClick);
}
void BookingEntryHandlers::SplittKto_TextChange() {
    Lauf([this] { form_.Geaendert(F_::SplittKto); });
}
void BookingEntryHandlers::SplittKto_LostFocus() {
    MitSeiten([this](BookingSideModes& m) { m.SplittKto_LostFocus(form_); });
}
bool BookingEntryHandlers::SplittKto_KeyDown(const KeyEvent& key) {
    if (!key.Is(gui::Keys::Return) && !key.Is(gui::Keys::Enter))
        return false;
    if (seiten_ && seiten_->SplittKto_Return(form_) && Window().OK().IsDefault()) {
        // Posts exactly as OK does, and the posting closes the side panel once.
        OK_Action();
        return true;
    }
    return Weiter(key);
}
void BookingEntryHandlers::SplittKtoPop_Open() {
    Lauf([this] { form_.Baue(M_::SplittKtoPop, ""); });
}
bool BookingEntryHandlers::SplittKtoPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.Baue(M_::SplittKtoPop, form_.Text(F_::SplittKto)); });
    return MenueOeffnen(M_::SplittKtoPop);
}
void BookingEntryHandlers::SplittKtoPop_Action() {
    MitSeiten([this](BookingSideModes& m) {
        m.SplittPop_Action(form_, M_::SplittKtoPop, Window().SplittKtoPop().MenuValue());
    });
}
void BookingEntryHandlers::SplittPersPop_Open() {
    Lauf([this] { form_.Baue(M_::SplittPersPop, ""); });
}
bool BookingEntryHandlers::SplittPersPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.Baue(M_::SplittPersPop, form_.Text(F_::SplittKto)); });
    return MenueOeffnen(M_::SplittPersPop);
}
void BookingEntryHandlers::SplittPersPop_Action() {
    MitSeiten([this](BookingSideModes& m) {
        m.SplittPop_Action(form_, M_::SplittPersPop, Window().SplittPersPop().MenuValue());
    });
}
void BookingEntryHandlers::SplittKost_TextChange() {
    Lauf([this] { form_.Geaendert(F_::SplittKost); });
}
bool BookingEntryHandlers::SplittKost_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
void BookingEntryHandlers::SplittKost_LostFocus() {
    MitSeiten([this](BookingSideModes& m) { m.SplittKost_LostFocus(form_); });
}
void BookingEntryHandlers::SplittKostPop_Open() {
    MitSeiten([this](BookingSideModes& m) { m.SplittDimKostStell(form_); });
}
bool BookingEntryHandlers::SplittKostPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.Baue(M_::SplittKostPop, form_.Text(F_::SplittKost)); });
    return MenueOeffnen(M_::SplittKostPop);
}
void BookingEntryHandlers::SplittKostPop_MouseEnter() {
    Lauf([this] { form_.Baue(M_::SplittKostPop, form_.Text(F_::SplittKost)); });
}
void BookingEntryHandlers::SplittKostPop_Action() {
    MitSeiten([this](BookingSideModes& m) {
        m.SplittPop_Action(form_, M_::SplittKostPop, Window().SplittKostPop().MenuValue());
    });
}
bool BookingEntryHandlers::SplittStSchl_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::SplittStSchl, contextClick);
}
void BookingEntryHandlers::SplittStSchl_TextChange() {
    Lauf([this] { form_.Geaendert(F_::SplittStSchl); });
}
bool BookingEntryHandlers::SplittStSchl_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
void BookingEntryHandlers::SplittStSchl_LostFocus() {
    MitSeiten([this](BookingSideModes& m) { m.SplittStSchl_LostFocus(form_); });
}
bool BookingEntryHandlers::SplittStSchlPop_MouseDown(int, int, bool) {
    Lauf([this] { form_.Baue(M_::SplittStSchlPop, form_.Text(F_::SplittStSchl)); });
    return MenueOeffnen(M_::SplittStSchlPop);
}
void BookingEntryHandlers::SplittStSchlPop_Open() {
    Lauf([this] {
        form_.DimSteuerSchl();
        form_.Baue(M_::SplittStSchlPop, "");
    });
}
void BookingEntryHandlers::SplittStSchlPop_Action() {
    MitSeiten([this](BookingSideModes& m) {
        m.SplittPop_Action(form_, M_::SplittStSchlPop, Window().SplittStSchlPop().MenuValue());
    });
}
bool BookingEntryHandlers::SplittBetrag_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
void BookingEntryHandlers::SplittBetrag_GotFocus() {
    MitSeiten([this](BookingSideModes& m) { m.SplittBetrag_GotFocus(form_); });
}
void BookingEntryHandlers::SplittBetrag_LostFocus() {
    MitSeiten([this](BookingSideModes& m) { m.SplittBetrag_LostFocus(form_); });
}
bool BookingEntryHandlers::SplittBetrag_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::SplittBetrag, contextClick);
}
void BookingEntryHandlers::SplittBetrag_TextChange() {
    Lauf([this] { form_.Geaendert(F_::SplittBetrag); });
}
void BookingEntryHandlers::SplittSteuer_GotFocus() {
    MitSeiten([this](BookingSideModes& m) { m.SplittSteuer_GotFocus(form_); });
}
bool BookingEntryHandlers::SplittSteuer_KeyDown(const KeyEvent& key) {
    return Weiter(key);
}
void BookingEntryHandlers::SplittSteuer_LostFocus() {
    MitSeiten([this](BookingSideModes& m) { m.SplittSteuer_LostFocus(form_); });
}
bool BookingEntryHandlers::SplittSteuer_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::SplittSteuer, contextClick);
}
void BookingEntryHandlers::SplittSteuer_TextChange() {
    Lauf([this] { form_.Geaendert(F_::SplittSteuer); });
}
bool BookingEntryHandlers::SplittText_KeyDown(const KeyEvent& key) {
    if (!key.Is(gui::Keys::Return) && !key.Is(gui::Keys::Enter))
        return false;
    bool eingefuegt = false;
    MitSeiten([this, &eingefuegt](BookingSideModes& m) { eingefuegt = m.SplittText_Return(form_); });
    return eingefuegt;
}
bool BookingEntryHandlers::SplittText_MouseDown(int, int, bool contextClick) {
    return Kontext(F_::SplittText, contextClick);
}
void BookingEntryHandlers::SplittText_TextChange() {
    Lauf([this] { form_.Geaendert(F_::SplittText); });
}
void BookingEntryHandlers::SplittEntfernen_Action() {
    MitSeiten([this](BookingSideModes& m) { m.SplittEntfernen_Action(form_); });
}
void BookingEntryHandlers::SplittEinfuegen_Action() {
    MitSeiten([this](BookingSideModes& m) { m.SplittEinfuegen_Action(form_); });
}
void BookingEntryHandlers::SplittListe_Change() {
    const int zeile = Window().SplittListe().ListIndex();
    MitSeiten([zeile](BookingSideModes& m) { m.SplittListe_Change(zeile); });
}
bool BookingEntryHandlers::SplittListe_CellBackgroundPaint(Graphics& g, int row, int column) {
    DialogHilfsroutinen::SchreibeListenHintergrund(g, row);
    gui::ListBox& liste = Window().SplittListe();
    if (row < liste.RowCount() && liste.CellBold(row, column)) {
        const auto vorher = g.ForeColor();
        g.SetForeColor(Farbe(GlobaleDaten::HellRot));
        g.FillRect(1, 0, g.Width() - 2, g.Height());
        g.SetForeColor(vorher);
    }
    return false;
}
bool BookingEntryHandlers::SplittListe_KeyDown(const KeyEvent& key) {
    return DialogHilfsroutinen::ListSprung(key.key, Window().SplittListe());
}
std::optional<std::string> BookingEntryHandlers::SplittListe_DragRow(int row) {
    return Window().SplittListe().Cell(row, 0);
}

bool BookingEntryHandlers::MehrfachListe_CellBackgroundPaint(Graphics& g, int row, int) {
    DialogHilfsroutinen::SchreibeListenHintergrund(g, row);
    gui::ListBox& liste = Window().MehrfachListe();
    if (row < liste.RowCount() && liste.Cell(row, 2) == "1") {
        const auto vorher = g.ForeColor();
        g.SetForeColor(gui::SystemHighlightColor());
        g.FillRect(0, 0, g.Width(), g.Height());
        g.SetForeColor(vorher);
    }
    return false;
}
bool BookingEntryHandlers::MehrfachListe_CellClick(int row, int) {
    if (!seiten_)
        return true;
    gui::ListBox& liste = Window().MehrfachListe();
    // The rows as the list shows them now: a click on a heading may have sorted them.
    std::vector<BookingSideModes::MehrfachZeile> folge;
    for (int r = 0; r < liste.RowCount(); ++r)
        for (const auto& z : seiten_->MehrfachListe)
            if (z.konto == liste.Cell(r, 0))
                folge.push_back(z);
    if (folge.size() == seiten_->MehrfachListe.size())
        seiten_->MehrfachListe = std::move(folge);
    const bool shift = gui::Keyboard::AsyncShiftKey();
    const bool leser = GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetBerechtigungLeser();
    liste.SetEnabled(false);
    MitSeiten([this, row, shift, leser](BookingSideModes& m) { m.MehrfachListe_CellClick(form_, row, shift, leser); });
    liste.SetEnabled(true);
    return true;
}
void BookingEntryHandlers::MehrfachListe_Change() {
    Lauf([this] {
        form_.KontenTesten();
        form_.DimOK();
    });
}
std::optional<int> BookingEntryHandlers::MehrfachListe_CompareRows(int, int, int) {
    // Both columns compare as text, which the list does itself.
    return std::nullopt;
}
bool BookingEntryHandlers::MehrfachListe_KeyDown(const KeyEvent& key) {
    if (key.Is(gui::Keys::Right) || key.Is(gui::Keys::Up) || key.Is(gui::Keys::Down))
        return true;
    return DialogHilfsroutinen::ListSprung(key.key, Window().MehrfachListe());
}
bool BookingEntryHandlers::MehrfachListe_MouseDown(int, int, bool contextClick) {
    CMRoutinen::CMStandard(contextClick);
    return false;
}
void BookingEntryHandlers::MehrfachListe_CellLostFocus() {
    if (seiten_)
        seiten_->MehrfachListe_CellLostFocus();
}
std::optional<std::string> BookingEntryHandlers::MehrfachListe_DragRow(int row) {
    return Window().MehrfachListe().Cell(row, 0);
}
