#include "ledger/KostStellBearbeiten.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "ledger/StammdatenSpeichern.h"
#include "platform/gui/Application.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/FensterRoutinen.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

std::unique_ptr<KostStellBearbeiten>& Einzige() {
    static std::unique_ptr<KostStellBearbeiten> dialog;
    return dialog;
}

constexpr const char* kEinfuegen = "KostStellEinfuegen";
constexpr const char* kAendern = "KostStellAendern";

// Sets a field's text with the field reactions held back, as the dialog's own fillings do.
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

KostStellBearbeiten& KostStellBearbeiten::Instance() {
    auto& d = Einzige();
    // A closed dialog is not reused: the next opening starts from a fresh form with the digit count of
    // that moment.
    if (d && !d->IsOpen() && !d->Visible() && d->offenerName_.empty())
        d.reset();
    if (!d)
        d = std::make_unique<KostStellBearbeiten>();
    return *d;
}

bool KostStellBearbeiten::Exists() {
    return Einzige() != nullptr;
}

bool KostStellBearbeiten::Offen() {
    return Einzige() && !Einzige()->offenerName_.empty();
}

void KostStellBearbeiten::Release() {
    Einzige().reset();
}

KostStellBearbeiten::KostStellBearbeiten() : gui::Window(gui::Window::Kind::Document, 376, 130) {
    CreateControls();
    Eroeffne();
}

KostStellBearbeiten::~KostStellBearbeiten() {
    ui::DialogParts::LoeseHandler(*this);
}

void KostStellBearbeiten::CreateControls() {
    TextAenderung = true;
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetMenuBar(gui::Application::Instance() ? gui::Application::Instance()->MenuBar() : nullptr);

    kostStellText_ = &Add<gui::Label>("KostStellText", {20, 20, 83, 18});
    kostStellText_->SetText(Resourcen::ResKostenstelleDP());
    kostStell_ = &Add<gui::TextField>("KostStell", {105, 19, 33, 22});
    kostStell_->SetHelpTag(HlpKostenstelle());
    // Width and length follow the client's digit count; a new cost centre's number takes digits only.
    DialogHilfsroutinen::SetzeKostStellFeld(*kostStell_);
    kostStell_->SetFilter(gui::TextField::InputFilter::Digits);

    textText_ = &Add<gui::Label>("TextText", {20, 50, 34, 18});
    textText_->SetText(Resourcen::ResTextDP());
    text_ = &Add<gui::TextField>("Text", {57, 48, 299, 22});
    text_->SetMaximumLength(250);
    text_->SetSpellChecking(true);
    text_->SetHelpTag(HlpText());

    abbrechen_ = &Add<gui::PushButton>("Abbrechen", {166, 90, 90, 20});
    abbrechen_->SetCaption(Resourcen::ResAbbrechen());
    ok_ = &Add<gui::PushButton>("OK", {276, 90, 80, 20});
    ok_->SetCaption(Resourcen::ResEinfuegen());
    SetCancelButton(abbrechen_);

    int tab = 0;
    for (gui::Control* c : std::initializer_list<gui::Control*>{kostStell_, text_, abbrechen_, ok_})
        c->SetTabIndex(tab++);

    auto kontext = [](gui::TextField& f) {
        return [&f](int, int, bool context) {
            CMRoutinen::CMEditDialog(f, context);
            return false;
        };
    };
    kostStell_->OnMouseDown = kontext(*kostStell_);
    text_->OnMouseDown = kontext(*text_);
    kostStell_->OnKeyDown = [this](const gui::KeyEvent& key) {
        return DialogHilfsroutinen::GoPreviousNext(*this, key);
    };
    kostStell_->OnGotFocus = [this] { KostStell_GotFocus(); };
    kostStell_->OnTextChange = [this] { KostStell_TextChange(); };
    // Return in the description presses OK, the default button while the description has the focus.
    text_->OnKeyDown = [this](const gui::KeyEvent& key) { return DialogHilfsroutinen::GoPrevious(*this, key); };
    text_->OnGotFocus = [this] { Text_GotFocus(); };
    text_->OnLostFocus = [this] { Text_LostFocus(); };
    text_->OnTextChange = [this] { Text_TextChange(); };

    abbrechen_->OnAction = [this] { Abbrechen_Action(); };
    ok_->OnAction = [this] { OK_Action(); };
    AddMenuHandler("AblageSchliessen", [this] { return _AblageSchliessen_Action(); });
}

// The opening step of the form: it runs once per dialog, before any mode is set.
void KostStellBearbeiten::Eroeffne() {
    DialogHilfsroutinen::DialogPrepare(this, ok_, abbrechen_);
    KostStellOK = false;
    Aendern = false;
    DimOk();
    TextAenderung = false;
}

std::int64_t KostStellBearbeiten::Stellen() const {
    return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetKostStellAnzahl() : 3;
}

std::string KostStellBearbeiten::FensterName() const {
    return Aendern ? kAendern : kEinfuegen;
}

void KostStellBearbeiten::Oeffne(const std::string& fensterName) {
    offenerName_ = fensterName;
    FensterRoutinen::LadeDialogInfo(*this, fensterName);
}

// --- Modes --------------------------------------------------------------------------------------------

void KostStellBearbeiten::SetzeEinfuegen() {
    Oeffne(kEinfuegen);
    Geaendert = false;
    Testen();
    kostStell_->SetFocus();
}

bool KostStellBearbeiten::SetzeAendern(std::int64_t kostenstelle) {
    auto rs = DBInterface::DBSelKostStellKostStell(kostenstelle);
    if (!rs || rs->AtEnd())
        return false;
    Still still(TextAenderung);
    const std::string alterTitel = Title();
    SetTitle(ResFensterTitelAendern());
    // A dialog turned from insert into change mode lets go of the insert name and its Window-menu entry,
    // so the list does not stay blocked after the dialog closed.
    if (!offenerName_.empty() && offenerName_ != kAendern)
        FensterRoutinen::VergissFenster(offenerName_, alterTitel);
    Oeffne(kAendern);
    KostStellOK = true;
    kostStell_->SetReadOnly(true);
    kostStellText_->SetTextColor(gui::Color{GlobaleDaten::Rot.red, GlobaleDaten::Rot.green, GlobaleDaten::Rot.blue});
    Aendern = true;
    ok_->SetCaption(Resourcen::ResAendern());
    ok_->SetEnabled(true);
    id_ = rs->StringValue("ID");
    kostStell_->SetText(StringUtils::KostStell2Text(rs->Int64Value("Kostenstelle")));
    text_->SetText(rs->StringValue("Textfeld"));
    rs->Close();
    Geaendert = false;
    Testen();
    DialogHilfsroutinen::AllesSelektieren(*text_);
    return true;
}

bool KostStellBearbeiten::SetzeKopieren(std::int64_t kostenstelle) {
    auto rs = DBInterface::DBSelKostStellKostStell(kostenstelle);
    if (!rs || rs->AtEnd())
        return false;
    Still still(TextAenderung);
    Oeffne(kEinfuegen);
    text_->SetText(rs->StringValue("Textfeld"));
    rs->Close();
    Geaendert = false;
    Testen();
    kostStell_->SetFocus();
    return true;
}

void KostStellBearbeiten::Aktualisiere() {
    Debug::SchreibeDebug("Aktualisiere KostStellBearbeiten");
    KostStellTesten();
    DimOk();
    Refresh();
    Debug::SchreibeDebug("Aktualisiere KostStellBearbeiten Ende");
}

// --- Rules of the form --------------------------------------------------------------------------------

void KostStellBearbeiten::KostStellTesten() {
    if (Aendern) {
        KostStellOK = true;
        return;
    }
    // The client's digit count of ASCII digits, of a number the client does not have; a failed lookup
    // is no free number.
    const auto nummer = StammdatenSpeichern::KostStellNummer(kostStell_->Text(), Stellen());
    if (!nummer) {
        KostStellOK = false;
        return;
    }
    const auto vorhanden = DBInterface::DBExistsKostStell(*nummer);
    KostStellOK = vorhanden && !*vorhanden;
}

void KostStellBearbeiten::DimOk() {
    ok_->SetEnabled(KostStellOK);
    DialogHilfsroutinen::SetzeTextFehler(*kostStell_, KostStellOK);
}

void KostStellBearbeiten::Testen() {
    KostStellTesten();
    DimOk();
}

void KostStellBearbeiten::DialogLoeschen() {
    Still still(TextAenderung);
    kostStell_->SetText("");
    text_->SetText("");
}

// --- Field events -------------------------------------------------------------------------------------

void KostStellBearbeiten::KostStell_GotFocus() {
    // The number of a cost centre being changed cannot be edited.
    if (Aendern)
        text_->SetFocus();
}

void KostStellBearbeiten::KostStell_TextChange() {
    if (TextAenderung)
        return;
    Geaendert = true;
    KostStellTesten();
    DimOk();
}

void KostStellBearbeiten::Text_GotFocus() {
    SetDefaultButton(ok_);
    ok_->Refresh();
}

void KostStellBearbeiten::Text_LostFocus() {
    SetDefaultButton(nullptr);
    ok_->Refresh();
}

void KostStellBearbeiten::Text_TextChange() {
    if (TextAenderung)
        return;
    Geaendert = true;
    DimOk();
}

// --- Saving -------------------------------------------------------------------------------------------

void KostStellBearbeiten::OK_Action() {
    if (!KostStellOK)
        return;
    StammdatenSpeichern::KostStellWerte w;
    w.id = id_;
    w.nummer = kostStell_->Text();
    w.stellen = Stellen();
    w.text = text_->Text();
    const auto antwort = StammdatenSpeichern::SpeichereKostStell(w, Aendern);
    if (!antwort.ok()) {
        // Nothing was written: the form stays as the user filled it.
        using E = StammdatenSpeichern::Ergebnis;
        switch (antwort.ergebnis) {
        case E::Vergeben:
            Melde(StringUtils::ErsetzeText(ResVergeben(), kostStell_->Text()));
            Testen();
            break;
        case E::NichtMehrDa:
            Melde(StringUtils::ErsetzeText(ResNichtMehrDa(), kostStell_->Text()));
            break;
        case E::Ungueltig:
            Testen();
            break;
        default:
            Melde(StringUtils::ErsetzeText(ResSpeicherFehler(), antwort.meldung));
            break;
        }
        return;
    }
    KostStellOK = false;
    Geaendert = false;
    Debug::SchreibeDebug("DialogLoeschen KostStellBearbeiten");
    DialogLoeschen();
    Debug::SchreibeDebug("DimOK KostStellBearbeiten");
    DimOk();
    Debug::SchreibeDebug("Aktualisiere KostStellBearbeiten");
    if (auto& refresh = Environment::Current().refreshWindows)
        refresh(true, false);
    if (Aendern) {
        Debug::SchreibeDebug("Ändern KostStellBearbeiten");
        Close();
    } else {
        Debug::SchreibeDebug("Schliesse KostStellBearbeiten");
        kostStell_->SetFocus();
    }
}

void KostStellBearbeiten::Abbrechen_Action() {
    Close();
}

bool KostStellBearbeiten::_AblageSchliessen_Action() {
    Close();
    return true;
}

void KostStellBearbeiten::Event_Close() {
    TextAenderung = false;
    FensterRoutinen::SpeichereFensterInfo(*this, FensterName());
    offenerName_.clear();
    Geaendert = false;
}
