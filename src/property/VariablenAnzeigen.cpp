#include "property/VariablenAnzeigen.h"

#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "ledger/StammdatenListen.h"
#include "platform/db/Database.h"
#include "platform/gui/MessageBox.h"
#include "property/KonstantenBearbeiten.h"
#include "property/TexteBearbeiten.h"

namespace gui = platform::gui;

VariablenAnzeigen::VariablenAnzeigen(Art art, const Texte& texte) : ListWindow(643), art_(art), texte_(texte) {
    Form f;
    f.titel = texte.titel;
    f.header = texte.header;
    f.fensterName = texte.fensterName;
    f.debugName = texte.fensterName;
    f.tabellenArt = texte.tabellenArt;
    f.spalten = art == Art::Konstanten ? 5 : 4;
    f.spaltenWahl = art == Art::Konstanten;
    f.ersterTab = 1;
    f.tabLuecke = true;
    // Each command acts only while its button is enabled, the double-click too: preparing an open dialog
    // again would switch its mode under the user's hands.
    f.nurMitKnopf = true;
    f.doppelklick = Doppelklick::NurMitAendern;
    f.loeschHazard = texte.loeschHazard;
    f.pruefFehler = texte.pruefFehler;
    f.loeschFehler = texte.loeschFehler;
    ErstelleFormular(std::move(f));
    // A row dragged out of the list carries the bare name.
    Hauptliste().OnDragRow = [this](int row) -> std::optional<std::string> {
        if (row < 0 || row >= Hauptliste().RowCount())
            return std::nullopt;
        return Hauptliste().Cell(row, 0);
    };
}

KonstantenAnzeigen::KonstantenAnzeigen()
    : VariablenAnzeigen(Art::Konstanten, {ResFensterTitel, ResHauptliste, ResLoeschHazard, ResPruefFehler,
                                          ResLoeschFehler, ResNichtMehrDa, ResLeseFehler, kFensterName, "Konstanten"}) {}

TexteAnzeigen::TexteAnzeigen()
    : VariablenAnzeigen(Art::Texte, {ResFensterTitel, ResHauptliste, ResLoeschHazard, ResPruefFehler, ResLoeschFehler,
                                     ResNichtMehrDa, ResLeseFehler, kFensterName, "Texte"}) {}

bool KonstantenAnzeigen::DialogOffen() const {
    return KonstantenBearbeiten::Offen();
}
VariablenBearbeiten& KonstantenAnzeigen::Dialog() {
    return KonstantenBearbeiten::Instance();
}
bool TexteAnzeigen::DialogOffen() const {
    return TexteBearbeiten::Offen();
}
VariablenBearbeiten& TexteAnzeigen::Dialog() {
    return TexteBearbeiten::Instance();
}

// --- Building the list ----------------------------------------------------------------------------------

std::unique_ptr<platform::db::RecordSet> VariablenAnzeigen::Abfrage() {
    const auto& t = VariablenSpeichern::TabellenVon(art_);
    return WriteAction::Db().Select("SELECT * FROM " + std::string(t.definitionen) +
                                        " WHERE Mandant = ? ORDER BY Name, LENGTH(ID), ID",
                                    {GlobaleDaten::Mandant});
}

int VariablenAnzeigen::IDSpalte() const {
    return Hauptliste().ColumnCount();
}

void VariablenAnzeigen::SchreibeZeile(const platform::db::RecordSet& rs, const Aufbau& aufbau) {
    using gui::Alignment;
    std::vector<StammdatenListen::Zelle> z;
    z.push_back({rs.StringValue("Name"), Alignment::Left});
    z.push_back({StammdatenListen::ArtBuchstabe(GlobaleDaten::Ebenen(), rs.Int64Value("Ebene")), Alignment::Center});
    if (art_ == Art::Konstanten) {
        z.push_back({rs.StringValue("Einheit"), Alignment::Left});
        if (aufbau.gezeigt.size() > 3 && aufbau.gezeigt[3])
            z.push_back({VariablenSpeichern::ZahlText(rs.DoubleValue("VorgabeWert")), Alignment::Right, 5});
    } else {
        z.push_back({rs.StringValue("VorgabeWert"), Alignment::Left});
    }
    z.push_back({rs.StringValue("Textfeld"), Alignment::Left});
    const int row = ZeileHinzu(z);
    Hauptliste().SetCell(row, IDSpalte(), rs.StringValue("ID"));
}

// --- The dialog -----------------------------------------------------------------------------------------

bool VariablenAnzeigen::ZeigeDialog(Modus modus, int row) {
    const std::string name = row >= 0 ? Hauptliste().Cell(row, 0) : std::string();
    VariablenBearbeiten& dialog = Dialog();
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
        // The definition is gone or cannot be read: no dialog opens, and the list shows what is there.
        if (meldung.empty())
            gui::MsgBox(StringUtils::ErsetzeText(texte_.nichtMehrDa(), name));
        else
            gui::MsgBox(StringUtils::ErsetzeText(texte_.leseFehler(), name, meldung));
        Aktualisiere();
        return false;
    }
    dialog.Show();
    return true;
}

// --- Deleting -------------------------------------------------------------------------------------------

std::vector<VariablenSpeichern::Eintrag> VariablenAnzeigen::Ausgewaehlte() {
    std::vector<VariablenSpeichern::Eintrag> eintraege;
    for (int row : AusgewaehlteZeilen())
        eintraege.push_back({Hauptliste().Cell(row, IDSpalte()), Hauptliste().Cell(row, 0)});
    return eintraege;
}

bool VariablenAnzeigen::InBenutzung() {
    const auto eintraege = Ausgewaehlte();
    return MeldeVerwendung(VariablenSpeichern::ErsteBenutzte(eintraege),
                           [&](std::size_t i) { return eintraege[i].name; });
}

bool VariablenAnzeigen::LoescheAuswahl() {
    const auto eintraege = Ausgewaehlte();
    const auto antwort = VariablenSpeichern::Loesche(art_, eintraege);
    const bool benutzt = antwort.ergebnis == VariablenSpeichern::Ergebnis::Benutzt;
    return MeldeLoeschung(antwort.ok(), benutzt, benutzt ? eintraege[antwort.index].name : std::string(),
                          antwort.meldung);
}
