#include "property/FunktionenAnzeigen.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/StringUtils.h"
#include "platform/db/Database.h"
#include "platform/gui/MessageBox.h"
#include "property/FunktionenBearbeiten.h"
#include "property/FunktionenSpeichern.h"

namespace gui = platform::gui;

FunktionenAnzeigen::FunktionenAnzeigen() : ListWindow(643) {
    CreateControls();
}

void FunktionenAnzeigen::CreateControls() {
    Form f;
    f.titel = ResFensterTitel;
    f.header = ResHauptliste;
    f.fensterName = kFensterName;
    f.debugName = "FunktionenAnzeigen";
    f.tabellenArt = "Funktionen";
    f.spalten = 5;
    f.mittig = true;
    // The busy wheel holds index 5 but takes no focus.
    f.ersterTab = 1;
    f.tabLuecke = true;
    // Each command acts only while its button is enabled: preparing an open dialog again would leave it
    // open under the flag of its first mode.
    f.nurMitKnopf = true;
    f.loeschHazard = ResLoeschHazard;
    f.pruefFehler = ResPruefFehler;
    f.loeschFehler = ResLoeschFehler;
    ErstelleFormular(std::move(f));
}

// --- Building the list ----------------------------------------------------------------------------------

std::unique_ptr<platform::db::RecordSet> FunktionenAnzeigen::Abfrage() {
    return DBInterface::DBSelFunktionen();
}

void FunktionenAnzeigen::SchreibeZeile(const platform::db::RecordSet& rs, const Aufbau&) {
    gui::ListBox& liste = Hauptliste();
    const int row = liste.AddRow();
    int spalte = 0;
    for (const char* feld : {"Name", "Formel", "TextFeld"}) {
        liste.SetCell(row, spalte, rs.StringValue(feld));
        liste.SetCellAlignment(row, spalte, gui::Alignment::Left);
        SortierArt[static_cast<std::size_t>(spalte)] = 0;
        ++spalte;
    }
    liste.SetCell(row, kIDSpalte, rs.StringValue("ID"));
}

// --- The dialog -----------------------------------------------------------------------------------------

bool FunktionenAnzeigen::DialogOffen() const {
    return FunktionenBearbeiten::Offen();
}

bool FunktionenAnzeigen::ZeigeDialog(Modus modus, int row) {
    const std::string name = row >= 0 ? Hauptliste().Cell(row, 0) : std::string();
    FunktionenBearbeiten& dialog = FunktionenBearbeiten::Instance();
    dialog.Hide();
    std::string meldung;
    bool bereit = true;
    switch (modus) {
    case Modus::Einfuegen:
        dialog.SetzeEinfuegen();
        break;
    case Modus::Aendern:
        bereit = dialog.SetzeAendern(name, &meldung);
        break;
    case Modus::Kopieren:
        bereit = dialog.SetzeKopieren(name, &meldung);
        break;
    }
    if (!bereit) {
        // The function is gone or cannot be read: no dialog opens, and the list shows what is there.
        if (meldung.empty())
            gui::MsgBox(StringUtils::ErsetzeText(ResNichtMehrDa(), name));
        else
            gui::MsgBox(StringUtils::ErsetzeText(ResLeseFehler(), name, meldung));
        Aktualisiere();
        return false;
    }
    dialog.Show();
    return true;
}

// --- Deleting -------------------------------------------------------------------------------------------

namespace {

std::vector<FunktionenSpeichern::Eintrag> Ausgewaehlte(gui::ListBox& liste, const std::vector<int>& zeilen) {
    std::vector<FunktionenSpeichern::Eintrag> eintraege;
    for (int row : zeilen)
        eintraege.push_back({liste.Cell(row, FunktionenAnzeigen::kIDSpalte), liste.Cell(row, 0)});
    return eintraege;
}

} // namespace

bool FunktionenAnzeigen::InBenutzung() {
    const auto eintraege = Ausgewaehlte(Hauptliste(), AusgewaehlteZeilen());
    return MeldeVerwendung(FunktionenSpeichern::ErsteBenutzte(eintraege),
                           [&](std::size_t i) { return eintraege[i].name; });
}

bool FunktionenAnzeigen::LoescheAuswahl() {
    const auto eintraege = Ausgewaehlte(Hauptliste(), AusgewaehlteZeilen());
    const auto antwort = FunktionenSpeichern::Loesche(eintraege);
    const bool benutzt = antwort.ergebnis == FunktionenSpeichern::Ergebnis::Benutzt;
    return MeldeLoeschung(antwort.ok(), benutzt, benutzt ? eintraege[antwort.index].name : std::string(),
                          antwort.meldung);
}
