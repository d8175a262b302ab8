#include "property/FunktionenBearbeiten.h"

#include "core/Debug.h"
#include "core/Environment.h"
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
#include "ui/FensterRoutinen.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

std::unique_ptr<FunktionenBearbeiten>& Einzige() {
    static std::unique_ptr<FunktionenBearbeiten> dialog;
    return dialog;
}

// Holds the field reactions back while the program fills the form.
struct Still {
    explicit Still(bool& flag) : flag_(flag), vorher_(flag) { flag_ = true; }
    ~Still() { flag_ = vorher_; }
    bool& flag_;
    bool vorher_;
};

void Melde(const std::string& text) {
    gui::MsgBox(StringUtils::ErsetzeText(text));
}

} // namespace

FunktionenBearbeiten& FunktionenBearbeiten::Instance() {
    auto& d = Einzige();
    // A closed dialog is not reused: the next opening starts from a fresh form.
    if (d && !d->IsOpen() && !d->Visible() && d->offenerName_.empty())
        d.reset();
    if (!d)
        d = std::make_unique<FunktionenBearbeiten>();
    return *d;
}

bool FunktionenBearbeiten::Exists() {
    return Einzige() != nullptr;
}

bool FunktionenBearbeiten::Offen() {
    return Einzige() && !Einzige()->offenerName_.empty();
}

void FunktionenBearbeiten::Release() {
    Einzige().reset();
}

FunktionenBearbeiten::FunktionenBearbeiten() : gui::Window(gui::Window::Kind::Document, 651, 160) {
    CreateControls();
    Eroeffne();
}

FunktionenBearbeiten::~FunktionenBearbeiten() {
    ui::DialogParts::LoeseHandler(*this);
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
    abbrechen_ = &Add<gui::PushButton>("Abbrechen", {428, 120, 90, 20}, obenRechts);
    abbrechen_->SetCaption(Resourcen::ResAbbrechen());
    ok_ = &Add<gui::PushButton>("OK", {553, 120, 78, 20}, obenRechts);
    ok_->SetCaption(Resourcen::ResEinfuegen());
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
    SetCancelButton(abbrechen_);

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

    auto kontext = [](gui::TextField& f) {
        return [&f](int, int, bool context) {
            CMRoutinen::CMEditDialog(f, context);
            return false;
        };
    };
    for (gui::TextField* f : {name_, formel_, text_})
        f->OnMouseDown = kontext(*f);

    name_->OnTextChange = [this] { NameGeaendert(); };
    name_->OnGotFocus = [this] {
        if (!TextAenderung && Aendern)
            formel_->SetFocus();
    };
    name_->OnKeyDown = [this](const gui::KeyEvent& key) { return DialogHilfsroutinen::GoPreviousNext(*this, key); };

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
    // OK is the default button only while the description has the focus, so Return elsewhere moves on.
    text_->OnGotFocus = [this] {
        if (TextAenderung)
            return;
        SetDefaultButton(ok_);
        ok_->Refresh();
    };
    text_->OnLostFocus = [this] {
        if (TextAenderung)
            return;
        SetDefaultButton(nullptr);
        ok_->SetCaption(ok_->Caption());
        ok_->Refresh();
    };
    text_->OnKeyDown = [this](const gui::KeyEvent& key) { return DialogHilfsroutinen::GoPrevious(*this, key); };

    formelPop_->OnMouseDown = [this](int, int, bool) {
        FormelPop_MouseDown();
        return false;
    };
    abbrechen_->OnAction = [this] { Abbrechen_Action(); };
    ok_->OnAction = [this] { OK_Action(); };
    AddMenuHandler("AblageSchliessen", [this] { return _AblageSchliessen_Action(); });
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

std::string FunktionenBearbeiten::FensterName() const {
    return Aendern ? kAendern : kEinfuegen;
}

void FunktionenBearbeiten::Oeffne(const std::string& fensterName) {
    if (!offenerName_.empty() && offenerName_ != fensterName)
        FensterRoutinen::VergissFenster(offenerName_, Title());
    offenerName_ = fensterName;
    FensterRoutinen::LadeFensterInfo(*this, fensterName);
}

void FunktionenBearbeiten::SetzeEinfuegen() {
    Oeffne(kEinfuegen);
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
    const std::string alterTitel = Title();
    SetTitle(ResFensterTitelAendern());
    if (!offenerName_.empty() && offenerName_ != kAendern) {
        FensterRoutinen::VergissFenster(offenerName_, alterTitel);
        offenerName_.clear();
    }
    Oeffne(kAendern);
    NameOK = true;
    name_->SetReadOnly(true);
    nameText_->SetTextColor(gui::Color{GlobaleDaten::Rot.red, GlobaleDaten::Rot.green, GlobaleDaten::Rot.blue});
    FormelOK = true;
    Aendern = true;
    ok_->SetCaption(Resourcen::ResAendern());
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
    Oeffne(kEinfuegen);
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
    Debug::SchreibeDebug("DialogLoeschen  Funktionen bearbeiten");
    NameOK = false;
    DialogLoeschen();
    Debug::SchreibeDebug("DimOK Funktionen bearbeiten");
    DimOK();
    name_->SetFocus();
    Debug::SchreibeDebug("Aktualisiere  Funktionen bearbeiten");
    if (auto& refresh = Environment::Current().refreshWindows)
        refresh(true, false);
    if (Aendern)
        Close();
    else
        Debug::SchreibeDebug("Schliesse  Funktionen bearbeiten");
}

void FunktionenBearbeiten::Abbrechen_Action() {
    Close();
}

bool FunktionenBearbeiten::_AblageSchliessen_Action() {
    Close();
    return true;
}

void FunktionenBearbeiten::Event_Close() {
    TextAenderung = false;
    FensterRoutinen::SpeichereFensterInfo(*this, FensterName());
    offenerName_.clear();
}
