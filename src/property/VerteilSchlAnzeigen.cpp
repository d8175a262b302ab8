#include "property/VerteilSchlAnzeigen.h"

#include "core/DBInterface.h"
#include "core/StringUtils.h"
#include "platform/db/Database.h"
#include "platform/gui/MessageBox.h"
#include "property/VerteilSchlBearbeiten.h"
#include "property/VerteilSchlSpeichern.h"

namespace gui = platform::gui;

VerteilSchlAnzeigen::VerteilSchlAnzeigen() : ListWindow(643) {
    CreateControls();
}

void VerteilSchlAnzeigen::CreateControls() {
    Form f;
    f.titel = ResFensterTitel;
    f.header = ResHauptliste;
    f.fensterName = kFensterName;
    f.debugName = "VerteilSchlAnzeigen";
    f.tabellenArt = "VerteilSchluessel";
    f.spalten = VerteilSchlRegeln::kSpalten;
    f.spaltenNachBuchhaltung = true;
    f.mittig = true;
    f.ersterTab = 1;
    f.tabLuecke = true;
    // Only what the Change button would do: a reader, an open editor or no single row opens nothing.
    f.doppelklick = Doppelklick::NurMitAendern;
    f.loeschFehler = ResLoeschFehler;
    ErstelleFormular(std::move(f));
}

std::string VerteilSchlAnzeigen::ZeilenID(int row) const {
    return Hauptliste().Cell(row, Hauptliste().ColumnCount());
}

// The rows come in chapter and text order; the heading only marks the first column.
std::unique_ptr<platform::db::RecordSet> VerteilSchlAnzeigen::Abfrage() {
    return DBInterface::DBSelVerteilSchluessel();
}

void VerteilSchlAnzeigen::SchreibeZeile(const platform::db::RecordSet& rs, const Aufbau& aufbau) {
    const auto zeile = VerteilSchlSpeichern::LeseZeile(rs);
    const auto zellen = VerteilSchlRegeln::ListenZellen(zeile, aufbau.gezeigt, aufbau.buchhaltung);
    const int row = ZeileHinzu(zellen);
    Hauptliste().SetCell(row, static_cast<int>(zellen.size()), zeile.id);
}

bool VerteilSchlAnzeigen::DialogOffen() const {
    return VerteilSchlBearbeiten::Offen();
}

bool VerteilSchlAnzeigen::ZeigeDialog(Modus modus, int row) {
    const std::string id = row >= 0 ? ZeilenID(row) : std::string();
    VerteilSchlBearbeiten& editor = VerteilSchlBearbeiten::Instance();
    editor.Hide();
    bool geladen = true;
    switch (modus) {
    case Modus::Einfuegen:
        editor.SetzeEinfuegen();
        break;
    case Modus::Aendern:
        geladen = editor.SetzeAendern(id);
        break;
    case Modus::Kopieren:
        geladen = editor.SetzeKopieren(id);
        break;
    }
    if (!geladen) {
        // The line went away at another workstation (the editor has said so): the list shows what is there
        // now.
        ErstelleListe();
        return false;
    }
    editor.Show();
    return true;
}

bool VerteilSchlAnzeigen::LoescheAuswahl() {
    // The identifiers are taken before anything is written; the deletion then runs as one action.
    std::vector<std::string> ids;
    const auto zeilen = AusgewaehlteZeilen();
    for (auto row = zeilen.rbegin(); row != zeilen.rend(); ++row)
        ids.push_back(ZeilenID(*row));
    if (ids.empty())
        return false;
    const auto antwort = VerteilSchlSpeichern::LoescheZeilen(ids);
    return MeldeLoeschung(antwort.ok(), false, {}, antwort.meldung);
}
