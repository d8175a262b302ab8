#include "ledger/SteuerSchlAnzeigen.h"

#include "core/DBInterfaceStammdaten.h"
#include "ledger/StammdatenListen.h"
#include "ledger/StammdatenSpeichern.h"
#include "ledger/SteuerSchlBearbeiten.h"
#include "platform/db/Database.h"

namespace gui = platform::gui;

SteuerSchlAnzeigen::SteuerSchlAnzeigen() : ListWindow(630) {
    CreateControls();
}

void SteuerSchlAnzeigen::CreateControls() {
    Form f;
    f.titel = ResFensterTitel;
    f.header = ResHauptliste;
    f.listenName = "HauptListe";
    f.fensterName = kFensterName;
    f.debugName = "SteuerAnzeigen";
    f.tabellenArt = "SteuerSchluessel";
    // The tax-key list's XML import is offered but does nothing (no XML reader for tax keys).
    f.xmlImport = false;
    f.spalten = 5;
    f.spaltenNachBuchhaltung = true;
    // A double-click opens the key in change mode, leaving Copy and the selection as they are.
    f.doppelklick = Doppelklick::AendernOhneKopieren;
    f.loeschHazard = ResLoeschHazard;
    f.pruefFehler = ResPruefFehler;
    f.loeschFehler = ResLoeschFehler;
    ErstelleFormular(std::move(f));
}

std::unique_ptr<platform::db::RecordSet> SteuerSchlAnzeigen::Abfrage() {
    return DBInterface::DBSelSteuer();
}

void SteuerSchlAnzeigen::SchreibeZeile(const platform::db::RecordSet& rs, const Aufbau& aufbau) {
    const int row = ZeileHinzu(StammdatenListen::SteuerZeile(rs, aufbau.gezeigt, aufbau.buchhaltung));
    Hauptliste().SetRowTag(row, rs.StringValue("ID"));
}

bool SteuerSchlAnzeigen::DialogOffen() const {
    return SteuerSchlBearbeiten::Offen();
}

bool SteuerSchlAnzeigen::ZeigeDialog(Modus modus, int row) {
    const std::string schluessel = row >= 0 ? Hauptliste().Cell(row, 0) : std::string();
    SteuerSchlBearbeiten& dialog = SteuerSchlBearbeiten::Instance();
    dialog.Hide();
    switch (modus) {
    case Modus::Einfuegen:
        dialog.SetzeEinfuegen();
        break;
    case Modus::Aendern:
        dialog.SetzeAendern(schluessel);
        break;
    case Modus::Kopieren:
        dialog.SetzeKopieren(schluessel);
        break;
    }
    dialog.Show();
    return true;
}

bool SteuerSchlAnzeigen::InBenutzung() {
    std::vector<std::string> schluessel;
    for (int row : AusgewaehlteZeilen())
        schluessel.push_back(Hauptliste().Cell(row, 0));
    return MeldeVerwendung(StammdatenSpeichern::ErsteBenutzteSteuer(schluessel),
                           [&](std::size_t i) { return schluessel[i]; });
}

bool SteuerSchlAnzeigen::LoescheAuswahl() {
    std::vector<StammdatenSpeichern::SteuerEintrag> eintraege;
    for (int row : AusgewaehlteZeilen())
        eintraege.push_back({gui::TagText(Hauptliste().RowTag(row)), Hauptliste().Cell(row, 0)});
    const auto antwort = StammdatenSpeichern::LoescheSteuern(eintraege);
    const bool benutzt = antwort.ergebnis == StammdatenSpeichern::Ergebnis::Benutzt;
    return MeldeLoeschung(antwort.ok(), benutzt, benutzt ? eintraege[antwort.anzahl].schluessel : std::string(),
                          antwort.meldung);
}
