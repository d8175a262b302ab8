#include "clients/MandantEingeben.h"

#include "clients/Anmeldung.h"
#include "clients/MandantVerwalten.h"
#include "clients/MandantWechsel.h"
#include "clients/QuellDatenbank.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/TransactionScope.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/TextField.h"
#include "ui/FensterRoutinen.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

using platform::db::Connection;
using namespace MandantEingebenRegeln;

namespace {

constexpr const char* kFensterName = "MandantEingeben";
constexpr const char* kKeineDatei = "...";
// The other database's private copy.
constexpr const char* kAndereKopie = "Andere.rsd";

std::filesystem::path& BeispielOrdnerWert() {
    static std::filesystem::path ordner;
    return ordner;
}

MandantEingeben::Assistent& AssistentWert() {
    static MandantEingeben::Assistent assistent;
    return assistent;
}

void Schliesse(std::unique_ptr<Connection>& db) {
    if (!db)
        return;
    db->Commit();
    db->Close();
    db.reset();
}

} // namespace

void MandantEingeben::Zeige() {
    MandantEingeben dialog;
    dialog.ShowModal();
}

void MandantEingeben::SetzeBeispielOrdner(std::filesystem::path ordner) {
    BeispielOrdnerWert() = std::move(ordner);
}

std::filesystem::path MandantEingeben::BeispielOrdner() {
    if (!BeispielOrdnerWert().empty())
        return BeispielOrdnerWert();
    return platform::Files::ExecutableFolder() / StringUtils::GetResourceOrdner();
}

void MandantEingeben::SetzeAssistent(Assistent assistent) {
    AssistentWert() = std::move(assistent);
}

MandantEingeben::MandantEingeben() : Window(Kind::MovableModal, 516, 417) {
    CreateControls();
    GleichRadioPop_Open();
}

MandantEingeben::~MandantEingeben() {
    Schliesse(BeispielDB);
    Schliesse(AndereDB);
}

void MandantEingeben::CreateControls() {
    using namespace platform::gui;
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetCloseBox(false);
    SetMinimizeBox(false);
    SetMaximizeBox(false);
    SetPlacement(Placement::ParentCentre);
    int tab = 0;

    MandantText = &Add<Label>("MandantText", {20, 20, 80, 20});
    MandantText->SetText(Resourcen::ResMandantDP());
    NeuMandant = &Add<TextField>("NeuMandant", {106, 18, 390, 22});
    NeuMandant->SetMaximumLength(kNameLaenge);
    NeuMandant->SetHelpTag(HlpNeuMandant());
    NeuMandant->SetTabIndex(tab++);
    NeuMandant->OnTextChange = [this] { NeuMandant_TextChange(); };
    NeuMandant->OnLostFocus = [this] { NeuMandant_LostFocus(); };
    NeuMandant->OnMouseDown = [this](int, int, bool context) { return NeuMandant_MouseDown(context); };

    Datenuebernahme = &Add<GroupBox>("Datenuebernahme", {20, 52, 476, 100});
    Datenuebernahme->SetCaption(ResDatenuebernahmeDP());
    Datenuebernahme->SetHelpTag(HlpDatenuebernahme());
    auto radio = [&](RadioButton*& r, const char* name, const std::string& text, Rect rect, const char* gruppe) {
        r = &Add<RadioButton>(name, rect);
        r->SetCaption(text);
        r->SetGroup(gruppe);
        r->SetTabIndex(tab++);
    };
    radio(LeerRadio, "LeerRadio", ResLeerenMandanten(), {36, 74, 300, 20}, "Menge");
    radio(StammRadio, "StammRadio", ResStammdatenUebernehmen(), {36, 98, 300, 20}, "Menge");
    radio(BewegRadio, "BewegRadio", ResStammBewegdatenUebernehmen(), {36, 122, 300, 20}, "Menge");
    StammRadio->SetValue(true);

    Quelle = &Add<GroupBox>("Quelle", {20, 162, 476, 200});
    Quelle->SetCaption(ResQuelleDP());
    Quelle->SetHelpTag(HlpQuelle());
    radio(GleichRadio, "GleichRadio", ResDatenGeoeffneterDatenbank(), {36, 184, 220, 20}, "Quelle");
    GleichRadioPop = &Add<PopupMenu>("GleichRadioPop", {262, 182, 218, 24});
    GleichRadioPop->SetTabIndex(tab++);
    radio(BeispielRadio, "BeispielRadio", ResBeispielRadio(), {36, 214, 220, 20}, "Quelle");
    BeispielRadioPop = &Add<PopupMenu>("BeispielRadioPop", {262, 212, 218, 24});
    BeispielRadioPop->SetTabIndex(tab++);
    radio(AndereRadio, "AndereRadio", ResDatenAndererDatenbank(), {36, 244, 220, 20}, "Quelle");
    AndereRadioBut = &Add<PushButton>("AndereRadioBut", {262, 242, 218, 24});
    AndereRadioBut->SetCaption(kKeineDatei);
    AndereRadioBut->SetHelpTag(HlpAndereDB());
    AndereRadioBut->SetTabIndex(tab++);
    AndereRadioBut->OnAction = [this] { AndereRadioBut_Action(); };
    GleichRadio->SetValue(true);

    struct Zeile {
        Label** label;
        const char* name;
        std::string text;
        int top;
    };
    for (const Zeile& z : {Zeile{&AndereRadioMandantText, "AndereRadioMandantText", Resourcen::ResMandantDP(), 276},
                           Zeile{&AndereRadioBenutzerText, "AndereRadioBenutzerText", Resourcen::ResBenutzerDP(), 306},
                           Zeile{&AndereRadioPasswortText, "AndereRadioPasswortText", ResPasswortDP(), 336}}) {
        *z.label = &Add<Label>(z.name, {120, z.top, 136, 20});
        (*z.label)->SetText(z.text);
        (*z.label)->SetAlignment(Alignment::Right);
    }
    AndereRadioMandant = &Add<PopupMenu>("AndereRadioMandant", {262, 272, 218, 24});
    AndereRadioMandant->SetTabIndex(tab++);
    AndereRadioMandant->OnChange = [this] { AndereRadioMandant_Change(); };
    AndereRadioBenutzer = &Add<PopupMenu>("AndereRadioBenutzer", {262, 302, 218, 24});
    AndereRadioBenutzer->SetTabIndex(tab++);
    AndereRadioBenutzer->OnChange = [this] { AndereRadioBenutzer_Change(); };
    AndereRadioPasswort = &Add<TextField>("AndereRadioPasswort", {262, 333, 218, 22});
    AndereRadioPasswort->SetPassword(true);
    AndereRadioPasswort->SetTabIndex(tab++);
    AndereRadioPasswort->OnTextChange = [this] { AndereRadioPasswort_TextChange(); };

    // The handlers are connected once the initial values stand, so that setting them runs none.
    LeerRadio->OnAction = [this] { LeerRadio_Action(); };
    StammRadio->OnAction = [this] { StammRadio_Action(); };
    BewegRadio->OnAction = [this] { BewegRadio_Action(); };
    GleichRadio->OnAction = [this] { GleichRadio_Action(); };
    BeispielRadio->OnAction = [this] { BeispielRadio_Action(); };
    AndereRadio->OnAction = [this] { AndereRadio_Action(); };

    // Cancel stands left of OK in the form; the dialog preparation puts OK first when the window opens.
    Abbrechen = &Add<PushButton>("Abbrechen", {324, 377, 80, 24});
    Abbrechen->SetCaption(Resourcen::ResAbbrechen());
    Abbrechen->SetTabIndex(tab++);
    Abbrechen->OnAction = [this] { Abbrechen_Action(); };
    OK = &Add<PushButton>("OK", {416, 377, 80, 24});
    OK->SetCaption(Resourcen::ResOK());
    OK->SetTabIndex(tab++);
    OK->SetEnabled(false);
    OK->OnAction = [this] { OK_Action(); };
    SetDefaultButton(OK);
    SetCancelButton(Abbrechen);
}

// --- Form and rules --------------------------------------------------------------------------------------

void MandantEingeben::GleichRadioPop_Open() {
    PopMenues::ErstellePopMandanten(*GleichRadioPop, "", false);
    if (GleichRadioPop->RowCount() > 0)
        GleichRadioPop->SetListIndex(0);
}

void MandantEingeben::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this, OK, Abbrechen);
    FensterRoutinen::LadeDialogInfo(*this, kFensterName);
    Initialise();
}

void MandantEingeben::Initialise() {
    MandantOK = false;
    QuelleOK = true;
    PasswortOK = false;
    Schliesse(AndereDB);
    TesteDB(Resourcen::ResBeispielDB(), BeispielDB, *BeispielRadioPop);
    DimControls();
    DimOK();
}

Zustand MandantEingeben::Zustand() const {
    MandantEingebenRegeln::Zustand z;
    z.menge = LeerRadio->Value() ? Menge::Leer : BewegRadio->Value() ? Menge::Beweg : Menge::Stamm;
    z.quelle = GleichRadio->Value() ? Quelle::Gleich : BeispielRadio->Value() ? Quelle::Beispiel : Quelle::Andere;
    z.beispielDB = BeispielDB != nullptr;
    z.andereDB = AndereDB != nullptr;
    z.andereBenutzer = AndereRadioBenutzer->RowCount() > 0;
    z.passwortPasst = TestePasswort();
    return z;
}

void MandantEingeben::DimControls() {
    const Freigabe f = MandantEingebenRegeln::DimControls(Zustand());
    for (platform::gui::Control* c : std::initializer_list<platform::gui::Control*>{Quelle, GleichRadio, AndereRadio})
        c->SetEnabled(f.quelle);
    BeispielRadio->SetEnabled(f.beispielRadio);
    GleichRadioPop->SetEnabled(f.gleichPop);
    BeispielRadioPop->SetEnabled(f.beispielPop);
    for (platform::gui::Control* c :
         std::initializer_list<platform::gui::Control*>{AndereRadioBut, AndereRadioMandantText, AndereRadioMandant})
        c->SetEnabled(f.andereWahl);
    for (platform::gui::Control* c : std::initializer_list<platform::gui::Control*>{
             AndereRadioBenutzerText, AndereRadioBenutzer, AndereRadioPasswortText, AndereRadioPasswort})
        c->SetEnabled(f.andereBenutzer);
    QuelleOK = f.quelleOK;
    PasswortOK = f.passwortOK;
    DimOK();
}

void MandantEingeben::DimOK() {
    const std::string name = NeuMandant->Text();
    const bool registriert = !name.empty() && GlobaleDaten::VorEin->IsMandant(name);
    OK->SetEnabled(MandantOK && MandantEingebenRegeln::DimOK(name, registriert, QuelleOK, PasswortOK));
}

bool MandantEingeben::NeuMandant_MouseDown(bool contextClick) {
    CMRoutinen::CMEditDialog(*NeuMandant, contextClick);
    return false;
}

void MandantEingeben::NeuMandant_TextChange() {
    const std::string name = NeuMandant->Text();
    MandantOK = !name.empty() && !GlobaleDaten::VorEin->IsMandant(name);
    DimOK();
}

void MandantEingeben::NeuMandant_LostFocus() {
    NeuMandant->SetText(StringUtils::KorrigiereMandantName(NeuMandant->Text()));
}

void MandantEingeben::LeerRadio_Action() {
    DimControls();
}

void MandantEingeben::StammRadio_Action() {
    DimControls();
}

void MandantEingeben::BewegRadio_Action() {
    DimControls();
}

void MandantEingeben::GleichRadio_Action() {
    QuelleOK = PasswortOK = true;
    DimControls();
}

void MandantEingeben::BeispielRadio_Action() {
    QuelleOK = PasswortOK = true;
    DimControls();
}

void MandantEingeben::AndereRadio_Action() {
    DimControls();
}

void MandantEingeben::AndereRadioPasswort_TextChange() {
    DimControls();
}

void MandantEingeben::AndereRadioMandant_Change() {
    LesePasswort();
}

void MandantEingeben::AndereRadioBenutzer_Change() {
    LesePasswort();
}

void MandantEingeben::Abbrechen_Action() {
    DBSchliessen();
    Hide();
    Close();
}

void MandantEingeben::Event_Close() {
    Schliesse(AndereDB);
    Schliesse(BeispielDB);
    Hilfsroutinen::MandantTempDateienLoeschen();
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
}

// --- Sources ---------------------------------------------------------------------------------------------

void MandantEingeben::TesteDB(const std::string& name, std::unique_ptr<Connection>& db,
                              platform::gui::PopupMenu& list) {
    Schliesse(db);
    const auto datei = BeispielOrdner() / name;
    if (!platform::Files::Exists(datei))
        return;
    auto quelle = QuellDatenbank::Oeffne(datei, name);
    if (!quelle.db) {
        // A damaged example leaves the example source out; the installation is at fault, not the user.
        Debug::SchreibeDebug("The example database is not available: " + quelle.meldung);
        return;
    }
    db = std::move(quelle.db);
    ErstelleDBPop(db, list);
}

bool MandantEingeben::ErstelleDBPop(std::unique_ptr<Connection>& db, platform::gui::PopupMenu& list) {
    auto rs = db->Select("SELECT Wert FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = 1 ORDER BY Wert",
                         {GlobaleDaten::AllgMandant(), "Mandanten"});
    if (!rs || rs->AtEnd()) {
        Schliesse(db);
        return false;
    }
    list.RemoveAllRows();
    for (; !rs->AtEnd(); rs->MoveNext())
        list.AddRow(rs->StringValue("Wert"));
    list.SetListIndex(0);
    return true;
}

void MandantEingeben::SchliesseAndere() {
    Schliesse(AndereDB);
    AndereRadioBut->SetCaption(kKeineDatei);
}

void MandantEingeben::AndereRadioBut_Action() {
    const auto datei = Environment::Current().openFile(".rsd");
    // The connection on the private copy goes before the copy is made anew.
    SchliesseAndere();
    if (!datei) {
        DimControls();
        return;
    }
    auto quelle = QuellDatenbank::Oeffne(*datei, kAndereKopie);
    if (!quelle.db) {
        platform::gui::MsgBox(quelle.meldung.empty() ? std::string(ResDatenbankNichtGeoeffnet()) : quelle.meldung);
    } else {
        AndereDB = std::move(quelle.db);
        AndereRadioBut->SetCaption(datei->filename().string());
        ErstelleAnderePop();
    }
    DimControls();
}

void MandantEingeben::ErstelleAnderePop() {
    auto rs =
        AndereDB->Select("SELECT Wert FROM Voreinstellung WHERE Mandant = ? AND Feld = ? AND Nummer = 1 ORDER BY Wert",
                         {GlobaleDaten::AllgMandant(), "Mandanten"});
    if (!rs || rs->AtEnd()) {
        SchliesseAndere();
        return;
    }
    AndereRadioMandant->RemoveAllRows();
    for (; !rs->AtEnd(); rs->MoveNext())
        AndereRadioMandant->AddRow(rs->StringValue("Wert"));
    AndereRadioMandant->SetListIndex(0);
    if (auto benutzer = AndereDB->Select("SELECT Name FROM Benutzer ORDER BY Name")) {
        AndereRadioBenutzer->RemoveAllRows();
        for (; !benutzer->AtEnd(); benutzer->MoveNext())
            AndereRadioBenutzer->AddRow(benutzer->StringValue("Name"));
        if (AndereRadioBenutzer->RowCount() > 0)
            AndereRadioBenutzer->SetListIndex(0);
    }
    LesePasswort();
}

void MandantEingeben::LesePasswort() {
    ImportPasswort = {};
    const bool benutzer = AndereRadioBenutzer->RowCount() > 0;
    for (platform::gui::Control* c : std::initializer_list<platform::gui::Control*>{
             AndereRadioBenutzerText, AndereRadioBenutzer, AndereRadioPasswortText, AndereRadioPasswort})
        c->SetEnabled(benutzer);
    if (!benutzer || !AndereDB || AndereRadioMandant->ListIndex() < 0 || AndereRadioBenutzer->ListIndex() < 0) {
        DimControls();
        return;
    }
    std::string benutzerID;
    if (auto b = Anmeldung::SucheBenutzer(*AndereDB, AndereRadioBenutzer->Text())) {
        benutzerID = b->benutzerID;
        ImportPasswort.passwort = b->passwort;
    }
    // Taking data out of another database needs a right there: a user without a rights row has none.
    const auto recht = Anmeldung::Recht(*AndereDB, benutzerID, AndereRadioMandant->Text(), Anmeldung::kKeinRecht);
    ImportPasswort.keinRecht = recht == Anmeldung::kKeinRecht;
    DimControls();
}

bool MandantEingeben::TestePasswort() const {
    // Without users in the other database no password is asked.
    if (AndereRadioBenutzer->RowCount() == 0)
        return true;
    return MandantEingebenRegeln::TestePasswort(AndereDB != nullptr, ImportPasswort, AndereRadioPasswort->Text());
}

void MandantEingeben::DBSchliessen() {
    Schliesse(BeispielDB);
    Schliesse(AndereDB);
}

// --- Creating the client ---------------------------------------------------------------------------------

void MandantEingeben::OK_Action() {
    if (!OK->Enabled() || !OK->Visible())
        return;
    const std::string name = NeuMandant->Text();
    const bool leer = LeerRadio->Value();
    const bool beweg = BewegRadio->Value();
    OK->SetVisible(false);
    MandantWechsel::Dienste& dienste = MandantWechsel::Aktuelle();
    auto fortschritt = [&] {
        if (dienste.fortschrittStart)
            dienste.fortschrittStart(ResFortschritt(), 0);
    };
    auto fortschrittZu = [&] {
        if (dienste.fortschrittSchliessen)
            dienste.fortschrittSchliessen();
    };
    fortschritt();

    Connection* quelle = nullptr;
    std::string quellMandant;
    if (!leer) {
        if (GleichRadio->Value()) {
            quelle = GlobaleDaten::Datenbank;
            quellMandant = GleichRadioPop->Text();
        } else if (AndereRadio->Value()) {
            quelle = AndereDB.get();
            quellMandant = AndereRadioMandant->Text();
        } else {
            // The example is copied from the private copy upgraded when the dialog opened.
            fortschrittZu();
            quelle = BeispielDB.get();
            quellMandant = BeispielRadioPop->Text();
        }
    }

    // The client is registered and filled in one transaction: on a failure nothing is registered.
    std::string fehler;
    bool ok = true;
    {
        TransactionScope scope;
        if (GlobaleDaten::VorEin->IsMandant(name)) {
            fehler = ResSchonVorhanden();
            ok = false;
        } else if (!GlobaleDaten::VorEin->InsertMandant(name)) {
            fehler = GlobaleDaten::Datenbank->ErrorMessage();
            ok = false;
        } else if (!leer) {
            if (quelle == nullptr) {
                fehler = ResDatenbankNichtGeoeffnet();
                ok = false;
            } else {
                ok = MandantVerwalten::KopiereMandant(beweg, true, true, *quelle, quellMandant,
                                                      *GlobaleDaten::Datenbank, name, &fehler);
            }
        }
        if (ok) {
            ok = scope.Commit();
            if (!ok)
                fehler = GlobaleDaten::Datenbank->ErrorMessage();
        } else {
            scope.Rollback();
        }
    }
    if (!ok) {
        fortschrittZu();
        Debug::SchreibeDebug("The client " + name + " was not created: " + fehler);
        platform::gui::MsgBox(StringUtils::ErsetzeText(ResNichtAngelegt(), name, fehler));
        OK->SetVisible(true);
        DimOK();
        return;
    }
    if (!leer && BeispielRadio->Value() && quelle != nullptr) {
        if (AssistentWert())
            AssistentWert()(*quelle, name, BeispielRadioPop->ListIndex());
        fortschritt();
    }

    DBSchliessen();
    MandantWechsel::Optionen o;
    o.mandant = name;
    o.neuerMandant = true;
    o.fortschrittText = ResFortschritt();
    o.nachWechsel = [this] { Close(); };
    MandantWechsel::Wechsle(o);
}
