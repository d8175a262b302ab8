#pragma once
// What the personal account editor's form asks of its logic. The form (PersKtoBearbeiten) owns the
// controls, their places and their event handlers; loading an account into the controls, the checks of
// the fields, the states of the OK button and of the banking box, the save and the window's open and
// close handling are the logic's, reached through this one interface. The logic works on the form it is
// made for: its controls and state fields (PersKtoID, Aendern, TextAenderung, the validity flags).
//
// The program makes its own logic (PersKtoLogikStandard); tests install a fake to watch the form's
// handlers call it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::gui {
class TextField;
}
class PersKtoBearbeiten;

class PersKtoLogik {
public:
    virtual ~PersKtoLogik() = default;

    // The window's opening, once, after the controls' own open steps.
    virtual void Event_Open() = 0;
    // The three ways the editor is filled (the caller hides it before and shows it after). Change and
    // copy answer false, changing nothing, when the client has no account of that number or it could
    // not be read; the copy's identifier already carries the copied documents and values.
    virtual void SetzeEinfuegen() = 0;
    virtual bool SetzeAendern(std::int64_t konto) = 0;
    virtual bool SetzeKopieren(std::int64_t konto, const std::string& neueID) = 0;
    // The refresh when another window has written.
    virtual void Aktualisiere() = 0;
    // The window closes (Cancel included).
    virtual void Event_Close() = 0;
    // The OK button.
    virtual void OK_Action() = 0;

    // The checks, each setting its validity flag of the form.
    virtual void KontoTesten() = 0;
    virtual void ArtTesten() = 0;
    virtual void SachKontoTesten() = 0;
    virtual void AbrechnungTesten() = 0;
    virtual void MandatsDatumTesten() = 0;
    virtual bool MahnungTesten(const platform::gui::TextField& feld) = 0;
    // The OK button and the marks of the checked fields; the banking box by the online-banking choice.
    virtual void DimOk() = 0;
    virtual void DimBanking() = 0;
    // Fills the address from a vCard file the user chooses.
    virtual void vCardImport() = 0;

    // Makes the logic for a form: the installed maker, else the program's own.
    using Fabrik = std::function<std::unique_ptr<PersKtoLogik>(PersKtoBearbeiten& form)>;
    static void Installiere(Fabrik fabrik);
    static std::unique_ptr<PersKtoLogik> Erstelle(PersKtoBearbeiten& form);
};
