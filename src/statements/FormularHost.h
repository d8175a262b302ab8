#pragma once
// What the statement and plan form models ask of the window that shows them: messages, closing, the
// stored geometry and column widths of a window name, the list's headings, the focus and a repaint. The
// models keep everything else (field texts, labels, enabled states, flags) themselves, so they run and
// are tested without a display; a window implements this and mirrors the model into its controls.

#include <string>

class FormularHost {
public:
    virtual ~FormularHost() = default;

    virtual void Meldung(const std::string& text) { (void)text; }
    // A warning with a confirm and a cancel button; true when confirmed. Asked before anything is written.
    virtual bool Frage(const std::string& titel, const std::string& text, const std::string& ja,
                       const std::string& nein) {
        (void)titel, (void)text, (void)ja, (void)nein;
        return true;
    }
    virtual void Schliessen() {}
    // Restores the place and size stored under the window name and sets its open flag.
    virtual void LadeFensterInfo(const std::string& fensterName) { (void)fensterName; }
    // Applies the column widths stored under the window name and list number to the position list.
    virtual void SetzeSpaltenWerte(const std::string& fensterName, int liste) {
        (void)fensterName;
        (void)liste;
    }
    // Makes the position list's headings unsortable, so the stored order is the order shown.
    virtual void SetzeNichtSortieren() {}
    // Puts the focus into the named field, its whole text selected when asked.
    virtual void Fokus(const std::string& feld, bool allesSelektieren) {
        (void)feld;
        (void)allesSelektieren;
    }
    virtual void Neuzeichnen() {}

    // A host that does nothing, for a model no window shows.
    static FormularHost& Keiner() {
        static FormularHost keiner;
        return keiner;
    }
};
