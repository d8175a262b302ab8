#include "property/FunktionenBearbeiten.h"

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/NamensRegel.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "property/FunktionenRegeln.h"
#include "property/FunktionenSpeichern.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

void Melde(const std::string& text) {
    gui::MsgBox(StringUtils::ErsetzeText(text));
}

} // namespace

FunktionenBearbeiten::FunktionenBearbeiten()
    : EditDialog(651, 160, {kEinfuegen, kAendern, ResFensterTitelAendern, true, "Funktionen bearbeiten"}) {
    CreateControls();
    Eroeffne();
}

void FunktionenBearbeiten::CreateControls() {
    TextAenderung = true;
    SetTitle(ResFensterTitel());
    SetResizable(true);
    SetMinimumSize(400, 160);
    // Only the width can change: the form is one row of fields.
    SetMaximumSize(32000, 160);
    SetMaximizeBox(false);
    SetPlacement(gui::Window::Placement::ParentCentre);
    SetMenuBar(gui::Application::Instance() ? gui::Application::Instance()->MenuBar() : nullptr);

    const unsigned obenRechts = gui::LockTop | gui::LockRight;
    const unsigned breit = gui::LockLeft | gui::LockTop | gui::LockRight;
    nameText_ = &Add<gui::Label>("NameText", {20, 20, 41, 18});
    nameText_->SetText(Resourcen::ResNameDP());
    name_ = &Add<gui::TextField>("Name", {66, 18, 110, 22});
    name_->SetMaximumLength(static_cast<int>(NamensRegel::kLaenge));
    name_->SetUpperCase(true);
    ErstelleKnoepfe({428, 120, 90, 20}, {553, 120, 78, 20}, obenRechts);
    text_ = &Add<gui::TextField>("Text", {57, 78, 574, 22}, breit);
    text_->SetMaximumLength(250);
    text_->SetSpellChecking(true);
    text_->SetHelpTag(HlpText());
    textText_ = &Add<gui::Label>("TextText", {20, 80, 34, 18});
    textText_->SetText(Resourcen::ResTextDP());
    formel_ = &Add<gui::TextField>("Formel", {79, 47, 525, 22}, breit);
    formel_->SetHelpTag(HlpFormel());
    formelText_ = &Add<gui::Label>("FormelText", {20, 50, 56, 18});
    formelText_->SetText(Resourcen::ResFormelDP());
    formelPop_ = &Add<gui::BevelButton>("FormelPop", {611, 48, 20, 20}, obenRechts);
    formelPop_->SetCaption("V");

    // Tab moves through the three fields only; the buttons and the menu button are reached by mouse,
    // Return and Escape.
    nameText_->SetTabIndex(0);
    name_->SetTabIndex(1);
    formelText_->SetTabIndex(8);
    formel_->SetTabIndex(9);
    textText_->SetTabIndex(11);
    text_->SetTabIndex(12);
    for (gui::Control* c : std::initializer_list<gui::Control*>{abbrechen_, ok_, formelPop_})
        c->SetTabIndex(-1);

    VerbindeFelder({name_, formel_}, *text_);

    name_->OnTextChange = [this] { NameGeaendert(); };
    name_->OnGotFocus = [this] {
        if (!TextAenderung && Aendern)
            formel_->SetFocus();
    };

    formel_->OnTextChange = [this] {
        FormelTesten();
        DimOK();
    };
    formel_->OnKeyDown = [this](const gui::KeyEvent& key) {
        // Stepping by one serves a formula that is a plain number; any other formula stays as it is.
        if (key.control && (key.Is(gui::Keys::Up) || key.Is(gui::Keys::Down)))
            return FunktionenRegeln::Schrittfaehig(formel_->Text()) &&
                   DialogHilfsroutinen::AendereAnzahl(key, *formel_);
        return DialogHilfsroutinen::GoPreviousNext(*this, key);
    };

    text_->OnTextChange = [this] {
        if (!TextAenderung)
            DimOK();
    };
    formelPop_->OnMouseDown = [this](int, int, bool) {
        FormelPop_MouseDown();
        return false;
    };
}

// The opening step of the form: it runs once per dialog, before any mode is set.
void FunktionenBearbeiten::Eroeffne() {
    DialogHilfsroutinen::DialogPrepare(this, ok_, abbrechen_);
    NameOK = false;
    FormelOK = false;
    Aendern = false;
    DimOK();
    TextAenderung = false;
}

void FunktionenBearbeiten::SetzeEinfuegen() {
    OeffneEinfuegen();
    Testen();
    name_->SetFocus();
}

bool FunktionenBearbeiten::SetzeAendern(const std::string& name, std::string* meldung) {
    // The function is read first: one deleted since the list showed it opens no dialog.
    const FunktionenSpeichern::Geladen g = FunktionenSpeichern::Lade(name);
    if (!g.ok()) {
        if (meldung)
            *meldung = g.meldung;
        return false;
    }
    TextAenderung = true;
    OeffneAendern();
    NameOK = true;
    SperreSchluessel(*name_, *nameText_);
    FormelOK = true;
    ok_->SetEnabled(true);
    id_ = g.werte.id;
    name_->SetText(g.werte.name);
    formel_->SetText(g.werte.formel);
    text_->SetText(g.werte.text);
    TextAenderung = false;
    Testen();
    DialogHilfsroutinen::AllesSelektieren(*formel_);
    return true;
}

bool FunktionenBearbeiten::SetzeKopieren(const std::string& name, std::string* meldung) {
    const FunktionenSpeichern::Geladen g = FunktionenSpeichern::Lade(name);
    if (!g.ok()) {
        if (meldung)
            *meldung = g.meldung;
        return false;
    }
    TextAenderung = true;
    OeffneEinfuegen();
    name_->SetText("");
    formel_->SetText(g.werte.formel);
    text_->SetText(g.werte.text);
    TextAenderung = false;
    Testen();
    name_->SetFocus();
    return true;
}

void FunktionenBearbeiten::Aktualisiere() {
    Still still(TextAenderung);
    Debug::SchreibeDebug("Aktualisiere  FunktionenBearbeiten");
    Testen();
    DimOK();
    Refresh();
    Debug::SchreibeDebug("Aktualisiere  FunktionenBearbeiten Ende");
}

// --- Rules of the form --------------------------------------------------------------------------------

void FunktionenBearbeiten::NameGeaendert() {
    if (TextAenderung)
        return;
    // Typed and pasted letters arrive as capitals already; text put in any other way is raised here.
    const std::string gross = NamensRegel::Gross(name_->Text());
    if (gross != name_->Text()) {
        name_->SetText(gross);
        return; // the change of the text runs this reaction again
    }
    NameTesten();
    DimOK();
}

void FunktionenBearbeiten::DimOK() {
    ok_->SetEnabled(NameOK && FormelOK);
    DialogHilfsroutinen::SetzeTextFehler(*name_, NameOK);
    DialogHilfsroutinen::SetzeTextFehler(*formel_, FormelOK);
}

void FunktionenBearbeiten::Testen() {
    NameTesten();
    FormelTesten();
    DimOK();
}

void FunktionenBearbeiten::NameTesten() {
    if (Aendern) {
        NameOK = true; // the fixed key of the row being changed
        return;
    }
    // A lookup that fails leaves the name marked as taken.
    NameOK = NamensRegel::Pruefe(name_->Text()).ok();
}

void FunktionenBearbeiten::FormelTesten() {
    FormelOK = FunktionenRegeln::FormelOK(formel_->Text());
}

void FunktionenBearbeiten::DialogLoeschen() {
    name_->SetText("");
    formel_->SetText("");
    text_->SetText("");
}

void FunktionenBearbeiten::FormelPop_MouseDown() {
    auto menue = PopMenues::ErstellePopVariablenDynamisch(true, true, false);
    if (!menue)
        return;
    auto gewaehlt = menue->PopUp(this);
    if (!gewaehlt || !gewaehlt->Enabled())
        return;
    const std::string name = FunktionenRegeln::VariablenName(gewaehlt->Text());
    if (name.empty())
        return;
    // Writing the field runs the formula test, as typing would.
    DialogHilfsroutinen::TextEinsetzen(*formel_, name, 0, "@");
}

// --- Saving -------------------------------------------------------------------------------------------

void FunktionenBearbeiten::OK_Action() {
    if (!(NameOK && FormelOK))
        return;
    FunktionenSpeichern::Werte w;
    w.id = id_;
    w.name = name_->Text();
    w.formel = formel_->Text();
    w.text = text_->Text();
    const auto antwort = FunktionenSpeichern::Speichere(w, Aendern);
    if (!antwort.ok()) {
        // Nothing was written: the form stays as the user filled it.
        using E = FunktionenSpeichern::Ergebnis;
        switch (antwort.ergebnis) {
        case E::Vergeben:
        case E::NameUngueltig:
            Melde(StringUtils::ErsetzeText(ResVergeben(), w.name));
            NameTesten();
            DimOK();
            break;
        case E::NichtMehrDa:
            Melde(StringUtils::ErsetzeText(ResNichtMehrDa(), w.name));
            break;
        default:
            Melde(StringUtils::ErsetzeText(ResSpeicherFehler(), antwort.meldung));
            break;
        }
        return;
    }
    Gespeichert(
        [this] {
            NameOK = false;
            DialogLoeschen();
        },
        [this] { DimOK(); }, *name_);
}
