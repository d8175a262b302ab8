#include "property/ObjektAnzeigen.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "platform/db/Database.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "property/ObjektBearbeiten.h"
#include "property/ObjektSpeichern.h"

namespace gui = platform::gui;

ObjektAnzeigen::ObjektAnzeigen() : ListWindow(650) {
    CreateControls();
}

void ObjektAnzeigen::CreateControls() {
    Form f;
    f.titel = ResFensterTitel;
    f.header = ResHauptliste;
    f.fensterName = kFensterName;
    f.debugName = "Objekte anzeigen";
    f.tabellenArt = "Objekte";
    f.spalten = 2;
    // The busy wheel holds index 5 but takes no focus.
    f.ersterTab = 1;
    f.tabLuecke = true;
    // Each command acts only while its button is enabled: preparing an open editor again would drop
    // what it holds unsaved and leave it open under the flag of its first mode.
    f.nurMitKnopf = true;
    f.doppelklick = Doppelklick::NurMitAendern;
    f.loeschHazard = ResLoeschHazard;
    f.pruefFehler = ResPruefFehler;
    f.loeschFehler = ResLoeschFehler;
    ErstelleFormular(std::move(f));
}

std::string ObjektAnzeigen::ZeilenID(int row) const {
    return Hauptliste().Cell(row, kIDSpalte);
}

std::int64_t ObjektAnzeigen::ZeilenNummer(int row) const {
    return StringUtils::Text2Objekt(Hauptliste().Cell(row, 0));
}

// --- Building the list ----------------------------------------------------------------------------------

std::unique_ptr<platform::db::RecordSet> ObjektAnzeigen::Abfrage() {
    return DBInterface::DBSelObjekte();
}

void ObjektAnzeigen::SchreibeZeile(const platform::db::RecordSet& rs, const Aufbau&) {
    struct Zelle {
        std::string text;
        gui::Alignment ausrichtung;
        std::int64_t sortierArt;
    };
    // Three zero-padded digits sort in number order as plain text.
    const std::vector<Zelle> zellen{{StringUtils::Objekt2Text(rs.Int64Value("Nummer")), gui::Alignment::Right, 0},
                                    {rs.StringValue("Textfeld"), gui::Alignment::Left, 0}};
    const int row = ZeileHinzu(zellen);
    Hauptliste().SetCell(row, kIDSpalte, rs.StringValue("ID"));
}

// --- The editor -----------------------------------------------------------------------------------------

bool ObjektAnzeigen::DialogOffen() const {
    return ObjektBearbeiten::Offen();
}

void ObjektAnzeigen::MeldeNichtGeladen(std::int64_t nummer, const std::string& meldung) {
    const std::string text = StringUtils::Objekt2Text(nummer);
    if (meldung.empty())
        gui::MsgBox(StringUtils::ErsetzeText(ResNichtMehrDa(), text));
    else
        gui::MsgBox(StringUtils::ErsetzeText(ResLeseFehler(), text, meldung));
    ErstelleListe();
}

bool ObjektAnzeigen::ZeigeDialog(Modus modus, int row) {
    if (!ObjektBearbeiten::DarfErsetzen()) {
        DimButtons();
        return false;
    }
    ObjektBearbeiten& editor = ObjektBearbeiten::Instance();
    std::string meldung;
    switch (modus) {
    case Modus::Einfuegen:
        editor.Hide();
        editor.SetzeEinfuegen();
        break;
    case Modus::Aendern:
        editor.Hide();
        if (!editor.SetzeAendern(ZeilenNummer(row), &meldung, ZeilenID(row))) {
            MeldeNichtGeladen(ZeilenNummer(row), meldung);
            return false;
        }
        break;
    case Modus::Kopieren: {
        const std::int64_t nummer = ZeilenNummer(row);
        const std::string quelle = ZeilenID(row);
        const auto da = DBInterface::DBExistsObjekteID(quelle);
        if (!da || !*da) {
            MeldeNichtGeladen(nummer, da ? std::string() : WriteAction::Meldung());
            return false;
        }
        // The copies are committed at once: the editor shows them while the user fills in the new
        // property, and removes them again when it is closed without saving.
        const std::string neueID = Hilfsroutinen::GetUniqueID();
        const auto antwort = ObjektSpeichern::KopiereWerte(quelle, neueID);
        if (!antwort.ok()) {
            gui::MsgBox(StringUtils::ErsetzeText(ResKopierFehler(), StringUtils::Objekt2Text(nummer), antwort.meldung));
            DimButtons();
            return false;
        }
        editor.Hide();
        if (!editor.SetzeKopieren(nummer, neueID, &meldung, quelle)) {
            ObjektSpeichern::RaeumeAuf(neueID);
            MeldeNichtGeladen(nummer, meldung);
            return false;
        }
        break;
    }
    }
    editor.Show();
    return true;
}

// --- Deleting -------------------------------------------------------------------------------------------

namespace {

std::vector<ObjektSpeichern::Eintrag> Ausgewaehlte(const ObjektAnzeigen& liste, const std::vector<int>& zeilen) {
    std::vector<ObjektSpeichern::Eintrag> eintraege;
    for (int row : zeilen)
        eintraege.push_back({liste.ZeilenID(row), liste.ZeilenNummer(row)});
    return eintraege;
}

} // namespace

bool ObjektAnzeigen::InBenutzung() {
    const auto eintraege = Ausgewaehlte(*this, AusgewaehlteZeilen());
    return MeldeVerwendung(ObjektSpeichern::ErsteBenutzte(eintraege),
                           [&](std::size_t i) { return StringUtils::Objekt2Text(eintraege[i].nummer); });
}

bool ObjektAnzeigen::LoescheAuswahl() {
    // The identifiers are taken before anything is written; the rows go by identifier.
    const auto eintraege = Ausgewaehlte(*this, AusgewaehlteZeilen());
    if (eintraege.empty())
        return false;
    const auto antwort = ObjektSpeichern::Loesche(eintraege);
    const bool benutzt = antwort.ergebnis == ObjektSpeichern::Ergebnis::Benutzt;
    return MeldeLoeschung(antwort.ok(), benutzt,
                          benutzt ? StringUtils::Objekt2Text(eintraege[antwort.index].nummer) : std::string(),
                          antwort.meldung);
}
