#include "ui/EditDialog.h"

#include <cctype>

#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "platform/Utf8.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/FensterRoutinen.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

EditDialog::EditDialog(int breite, int hoehe, Form form)
    : gui::Window(gui::Window::Kind::Document, breite, hoehe), form_(form) {}

EditDialog::~EditDialog() {
    ui::DialogParts::LoeseHandler(*this);
}

// --- Form ---------------------------------------------------------------------------------------------

void EditDialog::ErstelleKnoepfe(gui::Rect abbrechen, gui::Rect ok, unsigned locks) {
    abbrechen_ = &Add<gui::PushButton>("Abbrechen", abbrechen, locks);
    abbrechen_->SetCaption(Resourcen::ResAbbrechen());
    abbrechen_->OnAction = [this] { Abbrechen_Action(); };
    ok_ = &Add<gui::PushButton>("OK", ok, locks);
    ok_->SetCaption(Resourcen::ResEinfuegen());
    ok_->OnAction = [this] { OK_Action(); };
    SetCancelButton(abbrechen_);
    AddMenuHandler("AblageSchliessen", [this] { return _AblageSchliessen_Action(); });
}

void EditDialog::VerbindeFelder(std::initializer_list<gui::TextField*> felder, gui::TextField& letztes) {
    auto kontext = [](gui::TextField& f) {
        return [&f](int, int, bool context) {
            CMRoutinen::CMEditDialog(f, context);
            return false;
        };
    };
    for (gui::TextField* f : felder) {
        f->OnMouseDown = kontext(*f);
        f->OnKeyDown = [this](const gui::KeyEvent& key) { return DialogHilfsroutinen::GoPreviousNext(*this, key); };
    }
    letztes.OnMouseDown = kontext(letztes);
    letztes.OnKeyDown = [this](const gui::KeyEvent& key) { return DialogHilfsroutinen::GoPrevious(*this, key); };
    // OK is the default button only while the last field has the focus, so Return elsewhere moves on.
    letztes.OnGotFocus = [this] {
        if (TextAenderung)
            return;
        SetDefaultButton(ok_);
        ok_->Refresh();
    };
    letztes.OnLostFocus = [this] {
        if (TextAenderung)
            return;
        SetDefaultButton(nullptr);
        ok_->SetCaption(ok_->Caption());
        ok_->Refresh();
    };
}

std::string EditDialog::Gross(const std::string& s) {
    std::string r;
    for (const auto& c : platform::Utf8::Characters(s))
        r += c.size() == 1 ? std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c[0])))) : c;
    return r;
}

// --- Modes --------------------------------------------------------------------------------------------

std::string EditDialog::FensterName() const {
    return Aendern ? form_.aendern : form_.einfuegen;
}

void EditDialog::Oeffne(const std::string& fensterName) {
    // A dialog re-targeted to another mode lets go of the earlier mode's open flag and Window-menu entry.
    if (!offenerName_.empty() && offenerName_ != fensterName)
        FensterRoutinen::VergissFenster(offenerName_, Title());
    offenerName_ = fensterName;
    if (form_.groesse)
        FensterRoutinen::LadeFensterInfo(*this, fensterName);
    else
        FensterRoutinen::LadeDialogInfo(*this, fensterName);
}

void EditDialog::OeffneAendern() {
    // The Window-menu entry of the earlier mode carries the title it had.
    const std::string alterTitel = Title();
    SetTitle(form_.titelAendern());
    if (!offenerName_.empty() && offenerName_ != form_.aendern) {
        FensterRoutinen::VergissFenster(offenerName_, alterTitel);
        offenerName_.clear();
    }
    Oeffne(form_.aendern);
    Aendern = true;
    ok_->SetCaption(Resourcen::ResAendern());
}

void EditDialog::SperreSchluessel(gui::TextField& feld, gui::Label& text) {
    feld.SetReadOnly(true);
    text.SetTextColor(gui::Color{GlobaleDaten::Rot.red, GlobaleDaten::Rot.green, GlobaleDaten::Rot.blue});
}

// --- Saving and closing -------------------------------------------------------------------------------

void EditDialog::Gespeichert(const std::function<void()>& leeren, const std::function<void()>& dimOK,
                             gui::Control& fokus) {
    const std::string name = form_.debugName;
    Debug::SchreibeDebug("DialogLoeschen " + name);
    leeren();
    Debug::SchreibeDebug("DimOK " + name);
    dimOK();
    fokus.SetFocus();
    Debug::SchreibeDebug("Aktualisiere " + name);
    if (auto& refresh = Environment::Current().refreshWindows)
        refresh(true, false);
    if (Aendern)
        Close();
    else
        Debug::SchreibeDebug("Schliesse " + name);
}

void EditDialog::Abbrechen_Action() {
    Close();
}

bool EditDialog::_AblageSchliessen_Action() {
    Close();
    return true;
}

void EditDialog::Event_Close() {
    TextAenderung = false;
    // A dialog never opened in a mode has no place of its own to keep.
    if (!offenerName_.empty())
        FensterRoutinen::SpeichereFensterInfo(*this, FensterName());
    offenerName_.clear();
}
