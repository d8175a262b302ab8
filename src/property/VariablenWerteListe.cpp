#include "property/VariablenWerteListe.h"

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Voreinstellungen.h"
#include "platform/Utf8.h"
#include "platform/db/Database.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/Window.h"
#include "ui/DialogHilfsroutinenSpalten.h"
#include "ui/DokuListe.h"
#include "ui/FensterRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

using Art = VariablenSpeichern::Art;

constexpr platform::LocalizedText::Constant ResKonstantenListe{"KonstantenWerte.ResHauptListe",
                                                               "Name\tValue\tUnit\tText"};
constexpr platform::LocalizedText::Constant ResTexteListe{"TextInhalte.ResHauptListe", "Name\tValue\tText"};

// The level on which a value may be left empty (stored as 0): the personal accounts.
constexpr std::int64_t kLeerErlaubt = 3;

} // namespace

VariablenWerteListe::VariablenWerteListe(Art art, gui::Container& host, const std::string& name, gui::Rect bounds,
                                         unsigned locks)
    : art_(art), fensterName_(art == Art::Konstanten ? "KonstantenWerteListe" : "TextInhalteListe") {
    panel_ = &host.Add<gui::PagePanel>(name, bounds, locks);
    gui::TabPage& page = panel_->AddPage();
    liste_ = &page.Add<gui::ListBox>("HauptListe", bounds, gui::LockAll);
    const bool konstanten = art == Art::Konstanten;
    liste_->SetColumnCount(konstanten ? 4 : 3);
    liste_->SetHasHeading(true);
    liste_->SetInitialValue(konstanten ? ResKonstantenListe() : ResTexteListe());
    liste_->SetSelectionType(gui::ListBox::SelectionType::Multiple);
    liste_->SetColumnsResizable(true);
    liste_->SetScrollBars(true, true);
    liste_->SetTabIndex(-1);
    liste_->OnCellAction = [this](int row, int column) { HauptListe_CellTextChange(row, column); };
    liste_->OnCellBackgroundPaint = [this](gui::Graphics& g, int row, int column) {
        return HauptListe_CellBackgroundPaint(g, row, column);
    };
    liste_->OnKeyDown = [this](const gui::KeyEvent& key) { return HauptListe_KeyDown(key); };
    // Column widths are shared by the panels of the three editors.
    FensterRoutinen::SetzeSpaltenWerte(fensterName_, 1, *liste_);
}

VariablenWerteListe::~VariablenWerteListe() {
    // The list belongs to the host window and may outlive the panel.
    liste_->OnCellAction = nullptr;
    liste_->OnCellBackgroundPaint = nullptr;
    liste_->OnKeyDown = nullptr;
}

gui::Control& VariablenWerteListe::Steuerelement() {
    return *panel_;
}

void VariablenWerteListe::Schliesse() {
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetListenSpalten(fensterName_, 1, *liste_);
}

VariablenWerteListe::Zeile* VariablenWerteListe::ZeileVon(int row) {
    const auto i = gui::TagInt64(liste_->RowTag(row));
    if (!i || *i < 0 || static_cast<std::size_t>(*i) >= zeilen_.size())
        return nullptr;
    return &zeilen_[static_cast<std::size_t>(*i)];
}

const VariablenWerteListe::Zeile* VariablenWerteListe::ZeileVon(int row) const {
    return const_cast<VariablenWerteListe*>(this)->ZeileVon(row);
}

// --- Building ---------------------------------------------------------------------------------------------

void VariablenWerteListe::ErstelleListe(const std::string& id, std::int64_t ebene) {
    const bool konstanten = art_ == Art::Konstanten;
    Debug::SchreibeDebug(konstanten ? "KonstantenWerte Anzeigen" : "TextInhalte Anzeigen");
    // A refresh for the same entity keeps what the user typed and has not saved yet.
    std::map<std::string, std::string> getippt;
    if (id == objektID_ && ebene == ebene_)
        for (int row = 0; row < liste_->RowCount(); ++row)
            if (const Zeile* z = ZeileVon(row); z && z->geaendert)
                getippt[z->definitionID] = liste_->Cell(row, WertSpalte());
    objektID_ = id;
    ebene_ = ebene;
    std::int64_t vertikal = -1, horizontal = -1;
    DialogHilfsroutinen::ScrollPositionSave(*liste_, vertikal, horizontal);
    liste_->DeleteAllRows();
    zeilen_.clear();
    const auto& t = VariablenSpeichern::TabellenVon(art_);
    auto& db = WriteAction::Db();
    // One query for the definitions of the level with the entity's first value row of each (by ID).
    const std::string sql =
        "SELECT d.ID, d.Name, d.Textfeld, d.VorgabeWert" + std::string(konstanten ? ", d.Einheit" : "") +
        ", w.Wert, w.ID AS WertID FROM " + t.definitionen + " d LEFT JOIN " + t.werte +
        " w ON w.Mandant = d.Mandant AND w." + t.bezug + " = d.ID AND w.ObjektID = ? AND NOT EXISTS (SELECT 1 FROM " +
        t.werte + " v WHERE v.Mandant = w.Mandant AND v." + t.bezug +
        " = w." + t.bezug + " AND v.ObjektID = w.ObjektID AND (LENGTH(v.ID) < LENGTH(w.ID) OR "
        "(LENGTH(v.ID) = LENGTH(w.ID) AND v.ID < w.ID))) WHERE d.Mandant = ? AND d.Ebene = ? "
        "ORDER BY LENGTH(d.ID), d.ID";
    if (auto rs = db.Select(sql, {id, GlobaleDaten::Mandant, ebene})) {
        if (auto& vorEin = GlobaleDaten::VorEin) {
            liste_->SetFontName(vorEin->GetSchriftArtBildschirm());
            liste_->SetTextSize(static_cast<double>(vorEin->GetSchriftGroesseBildschirm()));
        }
        for (; !rs->AtEnd(); rs->MoveNext()) {
            Zeile z;
            z.definitionID = rs->StringValue("ID");
            z.gespeichert = !rs->StringValue("WertID").empty();
            std::string wert;
            if (konstanten) {
                if (z.gespeichert)
                    wert = VariablenSpeichern::ZahlText(rs->DoubleValue("Wert"));
                else if (const double v = rs->DoubleValue("VorgabeWert"); v != 0)
                    wert = VariablenSpeichern::ZahlText(v);
            } else {
                wert = rs->StringValue(z.gespeichert ? "Wert" : "VorgabeWert");
            }
            if (auto it = getippt.find(z.definitionID); it != getippt.end()) {
                wert = it->second;
                z.geaendert = true;
            }
            std::vector<std::string> zellen{rs->StringValue("Name"), wert};
            if (konstanten)
                zellen.push_back(rs->StringValue("Einheit"));
            zellen.push_back(rs->StringValue("Textfeld"));
            const int row = liste_->AddRow(zellen);
            liste_->SetCellAlignment(row, WertSpalte(), konstanten ? gui::Alignment::Right : gui::Alignment::Left);
            liste_->SetCellType(row, WertSpalte(), gui::ListBox::CellType::TextField);
            liste_->SetRowTag(row, static_cast<std::int64_t>(zeilen_.size()));
            zeilen_.push_back(z);
            WertTesten(row);
        }
    }
    liste_->SetSortedColumn(0);
    liste_->Sort();
    DialogHilfsroutinen::ScrollPositionRestore(*liste_, vertikal, horizontal);
    Debug::SchreibeDebug(konstanten ? "KonstantenWerte Anzeigen Ende" : "TextInhalte Anzeigen Ende");
}

// --- Checking ---------------------------------------------------------------------------------------------

void VariablenWerteListe::WertTesten(int row) {
    Zeile* z = ZeileVon(row);
    if (!z)
        return;
    if (art_ == Art::Konstanten) {
        const std::string text = liste_->Cell(row, WertSpalte());
        z->ok = text.empty() ? ebene_ == kLeerErlaubt : VariablenSpeichern::LeseZahl(text).has_value();
    } else {
        // At most 250 characters; empty only where the level accepts it.
        const auto laenge = platform::Utf8::Characters(liste_->Cell(row, WertSpalte())).size();
        z->ok = laenge <= 250 && (laenge > 0 || ebene_ == kLeerErlaubt);
    }
    liste_->Refresh();
    if (OnGeaendert)
        OnGeaendert();
}

bool VariablenWerteListe::GetOK() const {
    for (const Zeile& z : zeilen_)
        if (!z.ok)
            return false;
    return true;
}

void VariablenWerteListe::HauptListe_CellTextChange(int row, int column) {
    if (column != WertSpalte())
        return;
    if (Zeile* z = ZeileVon(row))
        z->geaendert = true;
    WertTesten(row);
}

bool VariablenWerteListe::HauptListe_CellBackgroundPaint(gui::Graphics& g, int row, int column) {
    DialogHilfsroutinen::SchreibeListenHintergrund(g, row);
    const Zeile* z = row < liste_->RowCount() ? ZeileVon(row) : nullptr;
    if (z && column == WertSpalte() && !z->ok) {
        const gui::Color vorher = g.ForeColor();
        const auto& rot = GlobaleDaten::HellRot;
        g.SetForeColor(gui::Color{rot.red, rot.green, rot.blue});
        g.FillRect(1, 0, g.Width() - 2, g.Height());
        g.SetForeColor(vorher);
    }
    return false;
}

bool VariablenWerteListe::HauptListe_KeyDown(const gui::KeyEvent& key) {
    if (DokuListe::PfeilTaste(key.key))
        return true;
    return DialogHilfsroutinen::ListSprung(key.key, *liste_);
}

// --- Writing ----------------------------------------------------------------------------------------------

bool VariablenWerteListe::SchreibeListe() {
    const bool konstanten = art_ == Art::Konstanten;
    Debug::SchreibeDebug(konstanten ? "Speichere Konstenwerte" : "Speichere TextInhalte");
    const auto& t = VariablenSpeichern::TabellenVon(art_);
    auto& db = WriteAction::Db();
    for (int row = 0; row < liste_->RowCount(); ++row) {
        Zeile* z = ZeileVon(row);
        if (!z || (z->gespeichert && !z->geaendert))
            continue; // a stored value the user left alone keeps its full precision
        const std::string text = liste_->Cell(row, WertSpalte());
        platform::db::Value wert;
        if (konstanten) {
            const auto zahl = text.empty() ? std::optional<double>(0) : VariablenSpeichern::LeseZahl(text);
            if (!zahl)
                return false; // the host saves only when every row passed its check
            wert = *zahl;
        } else {
            wert = text;
        }
        // The first row by ID of the pair is the one that counts.
        auto rs = db.Select("SELECT ID FROM " + std::string(t.werte) + " WHERE Mandant = ? AND " + t.bezug +
                                " = ? AND ObjektID = ? ORDER BY LENGTH(ID), ID",
                            {GlobaleDaten::Mandant, z->definitionID, objektID_});
        if (!rs)
            return false;
        bool ok = false;
        if (!rs->AtEnd()) {
            ok = db.Execute("UPDATE " + std::string(t.werte) + " SET Wert = ? WHERE Mandant = ? AND ID = ?",
                            {wert, GlobaleDaten::Mandant, rs->StringValue("ID")});
        } else {
            platform::db::Record r;
            r.SetText("ID", Hilfsroutinen::GetUniqueID());
            r.SetText("Mandant", GlobaleDaten::Mandant);
            r.SetText(t.bezug, z->definitionID);
            r.SetText("ObjektID", objektID_);
            r.Set("Wert", wert);
            ok = db.InsertRecord(t.werte, r);
        }
        if (!ok)
            return false;
    }
    // What was written counts as stored from now on (the host commits, or rolls all back and refreshes).
    for (Zeile& z : zeilen_) {
        z.gespeichert = true;
        z.geaendert = false;
    }
    Debug::SchreibeDebug(konstanten ? "Speichere Konstenwerte Ende" : "Speichere TextInhalte Ende");
    return true;
}

void VariablenWerteListe::Installiere() {
    WertePanels::Installiere(WertePanels::Art::Konstanten, [](gui::Container& host, const std::string& name,
                                                             gui::Rect bounds, unsigned locks) {
        return std::make_unique<VariablenWerteListe>(Art::Konstanten, host, name, bounds, locks);
    });
    WertePanels::Installiere(WertePanels::Art::Texte, [](gui::Container& host, const std::string& name,
                                                        gui::Rect bounds, unsigned locks) {
        return std::make_unique<VariablenWerteListe>(Art::Texte, host, name, bounds, locks);
    });
}
