#include "ledger/Kontenplan.h"

#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "ledger/KontenPlaene.h"
#include "ledger/KontenplanDownload.h"
#include "ledger/KontoAuswahl.h"
#include "ledger/KontoBearbeiten.h"
#include "ledger/StammdatenListen.h"
#include "ledger/StammdatenSpeichern.h"
#include "platform/db/Database.h"
#include "platform/gui/MessageBox.h"

namespace gui = platform::gui;

Kontenplan::Kontenplan() : ListWindow(819) {
    CreateControls();
}

Kontenplan::~Kontenplan() = default;

void Kontenplan::CreateControls() {
    Form f;
    f.titel = ResFensterTitel;
    f.header = ResHauptliste;
    f.fensterName = kFensterName;
    f.debugName = "Kontenplan";
    f.tabellenArt = "Konten";
    f.spalten = 7;
    f.minBreite = 650;
    f.zusatzKnoepfe = {{"Ergaenzen", Resourcen::ResErgaenzen(), [this] { Ergaenzen_Action(); }}};
    f.loeschHazard = ResLoeschHazard;
    f.pruefFehler = ResPruefFehler;
    f.loeschFehler = ResLoeschFehler;
    ErstelleFormular(std::move(f));

    KontenplanDownload::Schritte schritte;
    schritte.waehlePlan = [](const std::string& index) {
        KontenPlaene auswahl;
        auswahl.SetzeListe(index);
        auswahl.ShowModal();
        return auswahl.GetKtoPlan();
    };
    schritte.waehleKonten = [](const std::string& plan) {
        KontoAuswahl auswahl;
        auswahl.SetzeListe(plan);
        auswahl.ShowModal();
    };
    schritte.fertig = [this] { Aktualisiere(); };
    schritte.fehler = [](const std::string&) { gui::MsgBox(StringUtils::ErsetzeText(ResErgaenzeFehler())); };
    download_ = std::make_unique<KontenplanDownload>(KontenplaeneIndex(), std::move(schritte));
}

// --- Building the list ----------------------------------------------------------------------------------

std::unique_ptr<platform::db::RecordSet> Kontenplan::Abfrage() {
    return DBInterface::DBSelKonten();
}

void Kontenplan::SchreibeZeile(const platform::db::RecordSet& rs, const Aufbau& aufbau) {
    const int row = ZeileHinzu(StammdatenListen::KontoZeile(rs, aufbau.gezeigt));
    // The identifier travels with the row, so a deletion removes exactly the rows shown.
    Hauptliste().SetRowTag(row, rs.StringValue("ID"));
}

// --- The dialog -----------------------------------------------------------------------------------------

bool Kontenplan::DialogOffen() const {
    return KontoBearbeiten::Offen();
}

std::int64_t Kontenplan::KontoDerZeile(int row) const {
    return StringUtils::Val(Hauptliste().Cell(row, 0));
}

bool Kontenplan::ZeigeDialog(Modus modus, int row) {
    KontoBearbeiten& dialog = KontoBearbeiten::Instance();
    dialog.Hide();
    switch (modus) {
    case Modus::Einfuegen:
        dialog.SetzeEinfuegen();
        break;
    case Modus::Aendern:
        dialog.SetzeAendern(KontoDerZeile(row));
        break;
    case Modus::Kopieren:
        dialog.SetzeKopieren(KontoDerZeile(row));
        break;
    }
    dialog.Show();
    return true;
}

// --- Deleting -------------------------------------------------------------------------------------------

bool Kontenplan::InBenutzung() {
    std::vector<std::int64_t> konten;
    for (int row : AusgewaehlteZeilen())
        konten.push_back(KontoDerZeile(row));
    return MeldeVerwendung(StammdatenSpeichern::ErsteBenutzteKonto(konten),
                           [&](std::size_t i) { return StringUtils::Konto2Text(konten[i]); });
}

bool Kontenplan::LoescheAuswahl() {
    std::vector<StammdatenSpeichern::KontoEintrag> eintraege;
    for (int row : AusgewaehlteZeilen())
        eintraege.push_back({gui::TagText(Hauptliste().RowTag(row)), KontoDerZeile(row)});
    const auto antwort = StammdatenSpeichern::LoescheKonten(eintraege);
    const bool benutzt = antwort.ergebnis == StammdatenSpeichern::Ergebnis::Benutzt;
    return MeldeLoeschung(antwort.ok(), benutzt,
                          benutzt ? StringUtils::Konto2Text(eintraege[antwort.anzahl].konto) : std::string(),
                          antwort.meldung);
}

void Kontenplan::Ergaenzen_Action() {
    if (Leser())
        return;
    const std::string vorgabe = KontenplaeneURL();
    download_->Starte(GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetKontenplaeneURL(vorgabe) : vorgabe);
}
