#include "property/EinheitAnzeigen.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/db/Database.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "property/EinheitBearbeiten.h"
#include "property/EinheitSpeichern.h"
#include "property/ObjektFeld.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

constexpr gui::Color kDunkelRot{175, 0, 49};

} // namespace

EinheitAnzeigen::EinheitAnzeigen() : ListWindow(650) {
    CreateControls();
}

void EinheitAnzeigen::CreateControls() {
    Form f;
    f.titel = ResFensterTitel;
    f.header = ResHauptliste;
    f.fensterName = kFensterName;
    f.debugName = "Einheit anzeigen";
    f.tabellenArt = "Einheiten";
    f.spalten = 3;
    f.ersterTab = 8;
    // Each command acts only while its button is enabled: preparing an open editor again would drop what
    // it holds unsaved and leave it open under the flag of its first mode.
    f.nurMitKnopf = true;
    f.doppelklick = Doppelklick::NurMitAendern;
    f.loeschHazard = ResLoeschHazard;
    f.pruefFehler = ResPruefFehler;
    f.loeschFehler = ResLoeschFehler;
    ErstelleFormular(std::move(f));

    // The filter row takes the top of the window; the list starts below it.
    Hauptliste().SetBounds({20, 50, 610, 240});
    const unsigned lt = gui::LockLeft | gui::LockTop;
    auto& objektText = Add<gui::Label>("ObjektText", {20, 20, 47, 18}, lt);
    objektText.SetText(Resourcen::ResObjektDP());
    objekt_ = &Add<gui::TextField>("Objekt", {70, 18, 37, 22}, lt);
    objekt_->SetMaximumLength(3);
    objekt_->SetFilter(gui::TextField::InputFilter::Digits);
    objektPop_ = &Add<gui::BevelButton>("ObjektPop", {113, 19, 21, 20}, lt);
    objektPop_->SetTabStop(false);
    objektAus_ = &Add<gui::Label>("ObjektAus", {141, 20, 330, 18}, lt | gui::LockRight);
    aktualisieren_ = &Add<gui::PushButton>("Aktualisieren", {525, 18, 105, 20}, gui::LockTop | gui::LockRight);
    aktualisieren_->SetCaption(Resourcen::ResAktualisieren());
    aktualisieren_->SetEnabled(false);
    aktualisieren_->OnAction = [this] { Aktualisiere(); };
    hinweis_ = &Add<gui::Label>("Hinweis", {19, 73, 612, 217}, gui::LockAll);
    hinweis_->SetText(Resourcen::ResBitteAktualisieren());
    hinweis_->SetAlignment(gui::Alignment::Center);
    hinweis_->SetTextSize(30);
    hinweis_->SetTextColor(kDunkelRot);
    hinweis_->SetBackgroundColor(std::nullopt);

    int tab = 0;
    for (gui::Control* c : std::initializer_list<gui::Control*>{&objektText, objekt_, objektPop_, objektAus_})
        c->SetTabIndex(tab++);
    aktualisieren_->SetTabIndex(5);
    objektPop_->SetTabIndex(-1);

    objekt_->OnMouseDown = [this](int, int, bool context) {
        CMRoutinen::CMEditDialog(*objekt_, context);
        return false;
    };
    objekt_->OnTextChange = [this] {
        ObjektTesten();
        DimAktualisiere();
    };
    objekt_->OnLostFocus = [this] { ObjektFeld::FuelleMenue(*objekt_, *objektPop_); };
    objektPop_->OnMouseDown = [this](int, int, bool) {
        ObjektFeld::FuelleMenue(*objekt_, *objektPop_);
        return false;
    };
    objektPop_->OnAction = [this] {
        if (!ObjektFeld::Uebernimm(*objekt_, *objektPop_))
            return;
        DialogHilfsroutinen::AllesSelektieren(*objekt_);
        objekt_->SetFocus();
    };
    PopMenues::ErstelleBevelObjekte(*objektPop_, "");
}

std::string EinheitAnzeigen::ZeilenID(int row) const {
    return Hauptliste().Cell(row, kIDSpalte);
}

std::int64_t EinheitAnzeigen::ZeilenNummer(int row) const {
    return StringUtils::Text2Einheit(Hauptliste().Cell(row, 0));
}

// --- The filter -----------------------------------------------------------------------------------------

void EinheitAnzeigen::ObjektTesten() {
    if (objekt_->Text().empty()) {
        ObjektOK = true;
        objektAus_->SetText("");
    } else {
        ObjektOK = ObjektFeld::Testen(*objekt_, *objektPop_, *objektAus_).has_value();
    }
    DialogHilfsroutinen::SetzeTextFehler(*objekt_, ObjektOK);
}

void EinheitAnzeigen::DimAktualisiere() {
    // By number, not by text: the list is current while the filter converts to the property it was
    // built for.
    const bool aktuell = StringUtils::Text2Objekt(objekt_->Text()) == LetztObjekt;
    Schliessen().SetEnabled(aktuell);
    aktualisieren_->SetEnabled(!aktuell && ObjektOK);
    Hauptliste().SetEnabled(aktuell);
    hinweis_->SetVisible(!aktuell);
    // Return presses Update while the list is out of date, Close otherwise.
    SetDefaultButton(aktuell ? &Schliessen() : aktualisieren_);
}

void EinheitAnzeigen::DimControls() {
    DimButtons();
    DimAktualisiere();
}

// --- Building the list ----------------------------------------------------------------------------------

std::unique_ptr<platform::db::RecordSet> EinheitAnzeigen::Abfrage() {
    ObjektTesten();
    LetztObjekt = StringUtils::Text2Objekt(objekt_->Text());
    if (!ObjektOK)
        return nullptr;
    auto rs = LetztObjekt < kAlle ? DBInterface::DBSelEinheitenObjekt(LetztObjekt) : DBInterface::DBSelEinheiten();
    DimAktualisiere();
    return rs;
}

void EinheitAnzeigen::SchreibeZeile(const platform::db::RecordSet& rs, const Aufbau&) {
    struct Zelle {
        std::string text;
        gui::Alignment ausrichtung;
        std::int64_t sortierArt;
    };
    // Zero-padded digits sort in number order as plain text.
    const std::vector<Zelle> zellen{{StringUtils::Einheit2Text(rs.Int64Value("Nummer")), gui::Alignment::Right, 0},
                                    {StringUtils::Objekt2Text(rs.Int64Value("ObjektNummer")), gui::Alignment::Left, 0},
                                    {rs.StringValue("Textfeld"), gui::Alignment::Left, 0}};
    const int row = ZeileHinzu(zellen);
    Hauptliste().SetCell(row, kIDSpalte, rs.StringValue("ID"));
}

// --- Lifecycle ------------------------------------------------------------------------------------------

void EinheitAnzeigen::Event_Open() {
    ListWindow::Event_Open();
    // The filter of the last session only when the client enters values on opening; otherwise all units.
    std::string filter;
    if (!GlobaleDaten::VorEin || !GlobaleDaten::VorEin->GetWerteEintragen() ||
        !GlobaleDaten::VorEin->GetFensterWert(kFensterName, 2, filter))
        filter.clear();
    objekt_->SetText(filter);
    ObjektTesten();
    DimAktualisiere();
}

void EinheitAnzeigen::Event_Activate() {
    DimControls();
}

void EinheitAnzeigen::Event_Close() {
    ListWindow::Event_Close();
    // Kept as typed, also when it names no property.
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetFensterWert(kFensterName, 2, objekt_->Text());
}

// --- The editor -----------------------------------------------------------------------------------------

bool EinheitAnzeigen::DialogOffen() const {
    return EinheitBearbeiten::Offen();
}

void EinheitAnzeigen::MeldeNichtGeladen(std::int64_t nummer, const std::string& meldung) {
    const std::string text = StringUtils::Einheit2Text(nummer);
    if (meldung.empty())
        gui::MsgBox(StringUtils::ErsetzeText(ResNichtMehrDa(), text));
    else
        gui::MsgBox(StringUtils::ErsetzeText(ResLeseFehler(), text, meldung));
    ErstelleListe();
}

bool EinheitAnzeigen::ZeigeDialog(Modus modus, int row) {
    if (!EinheitBearbeiten::DarfErsetzen()) {
        DimButtons();
        return false;
    }
    EinheitBearbeiten& editor = EinheitBearbeiten::Instance();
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
        const auto da = DBInterface::DBExistsEinheitenID(quelle);
        if (!da || !*da) {
            MeldeNichtGeladen(nummer, da ? std::string() : WriteAction::Meldung());
            return false;
        }
        // The copies are committed at once: the editor shows them while the user fills in the new unit,
        // and removes them again when it is closed without saving.
        const std::string neueID = Hilfsroutinen::GetUniqueID();
        const auto antwort = EinheitSpeichern::KopiereWerte(quelle, neueID);
        if (!antwort.ok()) {
            gui::MsgBox(
                StringUtils::ErsetzeText(ResKopierFehler(), StringUtils::Einheit2Text(nummer), antwort.meldung));
            DimButtons();
            return false;
        }
        editor.Hide();
        if (!editor.SetzeKopieren(nummer, neueID, &meldung, quelle)) {
            EinheitSpeichern::RaeumeAuf(neueID);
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

std::vector<EinheitSpeichern::Eintrag> Ausgewaehlte(const EinheitAnzeigen& liste, const std::vector<int>& zeilen) {
    std::vector<EinheitSpeichern::Eintrag> eintraege;
    for (int row : zeilen)
        eintraege.push_back({liste.ZeilenID(row), liste.ZeilenNummer(row)});
    return eintraege;
}

} // namespace

bool EinheitAnzeigen::InBenutzung() {
    const auto eintraege = Ausgewaehlte(*this, AusgewaehlteZeilen());
    // The unit the editor shows is not deleted under it.
    if (EinheitBearbeiten::Offen()) {
        const std::string offen = EinheitBearbeiten::Instance().EinheitID;
        for (const auto& e : eintraege)
            if (e.id == offen) {
                gui::MsgBox(StringUtils::ErsetzeText(ResImEditor(), StringUtils::Einheit2Text(e.nummer)));
                return true;
            }
    }
    return MeldeVerwendung(EinheitSpeichern::ErsteBenutzte(eintraege),
                           [&](std::size_t i) { return StringUtils::Einheit2Text(eintraege[i].nummer); });
}

bool EinheitAnzeigen::LoescheAuswahl() {
    // The identifiers are taken before anything is written; the rows go by identifier.
    const auto eintraege = Ausgewaehlte(*this, AusgewaehlteZeilen());
    if (eintraege.empty())
        return false;
    const auto antwort = EinheitSpeichern::Loesche(eintraege);
    const bool benutzt = antwort.ergebnis == EinheitSpeichern::Ergebnis::Benutzt;
    return MeldeLoeschung(antwort.ok(), benutzt,
                          benutzt ? StringUtils::Einheit2Text(eintraege[antwort.index].nummer) : std::string(),
                          antwort.meldung);
}
