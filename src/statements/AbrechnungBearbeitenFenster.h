#pragma once
// The statement editor window: the form of one statement with its 77 controls, built in three groups
// from the form tables (CreateControls), and the handlers of the controls. The checks, the gate, the
// enabled states and the saves are AbrechnungBearbeiten's on its form model; every handler reads the
// texts the user typed into the model, runs the model's handler, and writes back what the model holds
// (texts, labels, marks, enabled, read-only and visible states, menu marks, the position list), with the
// change events that writing raises held back. The focus moves, messages and questions the model asks
// for go through the window as the model's host.
//
// The window exists once in the program. The statement list (or, until it is built, its menu command)
// obtains it, calls one entry point (SetzeEinfuegen, SetzeAendern, SetzeKopieren) and shows it. Whether
// it is open is asked of the window (Offen), never of the stored open flags.

#include <memory>
#include <string>
#include <vector>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"
#include "statements/AbrechnungBearbeiten.h"
#include "statements/FormularHost.h"
#include "ui/SingleWindow.h"

namespace platform::gui {
class BevelButton;
class GroupBox;
class Label;
class ListBox;
class ProgressWheel;
class PushButton;
class TextField;
} // namespace platform::gui

class AbrechnungBearbeitenFenster : public platform::gui::Window,
                                    public FormularHost,
                                    public SingleWindow<AbrechnungBearbeitenFenster> {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResHauptliste{"AbrechnungBearbeiten.ResHauptliste",
                                        "No.\tText\tPosition (Total)\tPosition (Percent)\tVAT\tAmount (Total)\t"
                                        "Amount (Percent)"};
    static constexpr Text ResStatusStart{"AbrechnungBearbeiten.ResStatusStart", "C"};
    static constexpr Text ResNutzungDP{"AbrechnungBearbeiten.ResNutzungDP", "Usage:"};
    static constexpr Text HlpBuchen{"AbrechnungBearbeiten.HlpBuchen", "With this button the invoice will be entered."};
    static constexpr Text HlpDrucken{"AbrechnungBearbeiten.HlpDrucken",
                                     "With this Button the current invoice is printed."};
    static constexpr Text HlpErstellt{"AbrechnungBearbeiten.HlpErstellt",
                                      "Here you enter the creation date. This program enters automatic the actual "
                                      "date."};
    static constexpr Text HlpKunde{"AbrechnungBearbeiten.HlpKunde",
                                   "In this field you enter a customer number. This corresponds to a "
                                   "personal-account (debtor)."};
    static constexpr Text HlpNummer{"AbrechnungBearbeiten.HlpNummer",
                                    "Here you enter a unique number for the invoice."};
    static constexpr Text HlpStatus{"AbrechnungBearbeiten.HlpStatus",
                                    "Here you see the actual state of the invoice. Under normal conditions it should "
                                    "not be changed."};
    static constexpr Text HlpStornieren{"AbrechnungBearbeiten.HlpStornieren",
                                        "Hereby an already executed invoice will be cancelled. The state is set to "
                                        "\"Cancelled\". If there are articles of the type \"goods\", the stock will be "
                                        "recalculated."};
    static constexpr Text HlpVerbuchung{"AbrechnungBearbeiten.HlpVerbuchung",
                                        "Often, you whish that the entry contains another month then the invoice. For "
                                        "such entries, you can enter the accounting date, here."};
    static constexpr Text HlpBemerkung{"AbrechnungBearbeiten.HlpBemerkung",
                                       "Here, you can enter an internal information."};
    static constexpr Text HlpZeitraum{"AbrechnungBearbeiten.HlpZeitraum", "Hier geben Sie den Abrechungszeitraum ein."};
    static constexpr Text HlpObjekt{"AbrechnungBearbeiten.HlpObjekt", "Here, you enter the object."};
    static constexpr Text HlpEinheit{"AbrechnungBearbeiten.HlpEinheit", "Here, you enter the unit."};

    AbrechnungBearbeitenFenster();
    ~AbrechnungBearbeitenFenster() override;

    // Whether the window is open in this program; a closed window is not reused.
    bool IstOffen() const { return !offenerName_.empty(); }
    bool Verbraucht() const { return !IsOpen() && !Visible() && offenerName_.empty(); }

    AbrechnungBearbeiten& Logik() { return *logik_; }
    AbrechnungFormular& Form() { return logik_->Form; }

    // --- Entry points ---
    void SetzeEinfuegen();
    bool SetzeAendern(const std::string& statementId);
    bool SetzeKopieren(const std::string& sourceId, const std::string& newId);
    // The refresh from other windows: the position list, unless the Cancel lock holds.
    void Aktualisiere();

    // --- Frame and events ---
    void Layout();
    void CreateControls();
    // The window's opening, run once as it is built (before an entry point): the OK and Cancel places,
    // the model's opening, the menus.
    void Eroeffne();
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;
    void Event_Activate() override;
    void Event_EnableMenuItems() override;
    void Event_Resized() override;

    // --- Commands ---
    void OK_Action();
    void Abbrechen_Action();
    bool _AblageSchliessen_Action();
    bool _AblageDrucken_Action();
    bool _ExportierenPDF_Action();

    // --- The controls by name ---
    platform::gui::TextField& Feld(const char* name) const;
    platform::gui::Label& Beschriftung(const char* name) const;
    platform::gui::BevelButton& Menue(const char* name) const;
    platform::gui::PushButton& Knopf(const char* name) const;
    platform::gui::ListBox& Hauptliste() const { return *hauptliste_; }
    platform::gui::Label& Hinweis() const;
    platform::gui::ProgressWheel& InArbeit() const;

    // The window as a host of its model.
    void Meldung(const std::string& text) override;
    bool Frage(const std::string& titel, const std::string& text, const std::string& ja,
               const std::string& nein) override;
    void Schliessen() override;
    void LadeFensterInfo(const std::string& fensterName) override;
    void SetzeSpaltenWerte(const std::string& fensterName, int liste) override;
    void Fokus(const std::string& feld, bool allesSelektieren) override;

    // Writes the model into the controls (what a handler does after the model's handler).
    void Ausgeben();

private:
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void Binde();
    // Reads every text field into the model.
    void Einlesen();
    // Runs a model handler between reading and writing the form; nothing while the window writes itself.
    template <class F> void Lauf(F&& handler);
    // The controls take the model's state, their change events held back.
    void Spiegeln();
    void ListeAusgeben();
    void MenueFuellen(const char* name);
    bool Gesperrt() const;

    std::unique_ptr<AbrechnungBearbeiten> logik_;
    platform::gui::ListBox* hauptliste_ = nullptr;
    std::string offenerName_;
    // The window writes its own controls: their change events are not the user's.
    bool spiegeln_ = false;
    // The form is built and opened: the toolkit's resize and activation events may reach it.
    bool bereit_ = false;
    // A focus the model asked for, made once the controls show the model.
    std::string fokus_;
    bool fokusAlles_ = false;
    // The rows shown, as last written from the model.
    std::vector<std::vector<std::string>> gezeigt_;
    std::vector<bool> fehlerZeilen_;
};
