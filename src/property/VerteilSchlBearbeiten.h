#pragma once
// The allocation-key editor: inserts, changes or copies one line of the client's allocation keys (its
// text, chapter, the formulas of the allocation base and of the amount with unit and decimals, a remark,
// the net tax key and, in bookkeeping mode, the net and gross booking targets). The fields are tested as
// they are typed; OK stays disabled and the faulty fields are marked until every test passes. A save
// writes the line and marks the client's open statements and economic plans for recalculation in one
// transaction. A change closes the editor; an insert or copy leaves it open for the next line.
//
// The template button stores the line as a template, inserts a stored one, or opens the dialog that
// deletes templates. The editor is not modal; one instance exists at a time, and the list window keeps
// its Insert, Change and Copy commands disabled while it is open.
//
// The rules themselves (tests, saved columns, templates) are in VerteilSchlRegeln.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/LocalizedText.h"
#include "property/VerteilSchlRegeln.h"
#include "ui/EditDialog.h"
#include "ui/SingleWindow.h"

namespace platform::gui {
class BevelButton;
class GroupBox;
class Label;
class PushButton;
class TextField;
} // namespace platform::gui

class VerteilSchlBearbeiten : public EditDialog, public SingleWindow<VerteilSchlBearbeiten> {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"VerteilSchlBearbeiten.ResFensterTitel", "Insert distribution key"};
    static constexpr Text ResFensterTitelAendern{"VerteilSchlBearbeiten.ResFensterTitelAendern",
                                                 "Change distribution key"};
    static constexpr Text ResUmlageDP{"VerteilSchlBearbeiten.ResUmlageDP", "Position:"};
    static constexpr Text ResNachkommaDP{"VerteilSchlBearbeiten.ResNachkommaDP", "Decimal digits:"};
    static constexpr Text ResAbschnittDP{"VerteilSchlBearbeiten.ResAbschnittDP", "Chapter:"};
    static constexpr Text ResGesamtDP{"VerteilSchlBearbeiten.ResGesamtDP", "Total:"};
    static constexpr Text ResSteuerSchluesselDP{"VerteilSchlBearbeiten.ResSteuerSchluesselDP",
                                                "Tax key (Net-invoicing):"};
    static constexpr Text ResVerbuchungNettoDP{"VerteilSchlBearbeiten.ResVerbuchungNettoDP", "Enter (Net):"};
    static constexpr Text ResVerbuchungBruttoDP{"VerteilSchlBearbeiten.ResVerbuchungBruttoDP", "Enter (Gross):"};
    static constexpr Text HlpBuchungNetto{"VerteilSchlBearbeiten.HlpBuchungNetto",
                                          "Here, you enter the values for a net invoice."};
    static constexpr Text HlpBuchungBrutto{"VerteilSchlBearbeiten.HlpBuchungBrutto",
                                           "Here, you enter the values for a gross invoice."};
    static constexpr Text HlpStandard{"VerteilSchlBearbeiten.HlpStandard",
                                      "With this button, you store standard distribution keys. These can be "
                                      "inserted at any time into the dialog, again."};
    static constexpr Text ResHinweisTitel{"VerteilSchlBearbeiten.ResHinweisTitel", "Standard-distribution keys."};
    static constexpr Text ResHinweisText{"VerteilSchlBearbeiten.ResHinweisText",
                                         "You can store frequently used distributions as standard-distribution "
                                         "keys."};
    // Answers of a save or a load that could not be done; the form stays as the user filled it.
    static constexpr Text ResNichtMehrDa{"VerteilSchlBearbeiten.ResNichtMehrDa",
                                         "The distribution key has been deleted at another workstation in the "
                                         "meantime. Nothing was saved."};
    static constexpr Text ResKontoFehlt{"VerteilSchlBearbeiten.ResKontoFehlt",
                                        "The account ^1 does not exist. Nothing was saved."};
    static constexpr Text ResKostStellFehlt{"VerteilSchlBearbeiten.ResKostStellFehlt",
                                            "The cost center ^1 does not exist. Nothing was saved."};
    static constexpr Text ResSteuerFehlt{"VerteilSchlBearbeiten.ResSteuerFehlt",
                                         "The tax key ^1 does not exist. Nothing was saved."};
    static constexpr Text ResSpeicherFehler{"VerteilSchlBearbeiten.ResSpeicherFehler",
                                            "The distribution key could not be saved.\r\r^1"};
    static constexpr Text ResLadeFehler{"VerteilSchlBearbeiten.ResLadeFehler",
                                        "The distribution key could not be read.\r\r^1"};
    static constexpr Text ResFehltSchon{"VerteilSchlBearbeiten.ResFehltSchon",
                                        "The distribution key has been deleted at another workstation in the "
                                        "meantime."};
    static constexpr Text ResVorlageFehler{"VerteilSchlBearbeiten.ResVorlageFehler",
                                           "The standard distribution key could not be stored.\r\r^1"};
    static constexpr Text ResVorlageLeseFehler{"VerteilSchlBearbeiten.ResVorlageLeseFehler",
                                               "The standard distribution key could not be read.\r\r^1"};

    // Window names of the open flag and the stored position: insert and copy, and change.
    static constexpr const char* kEinfuegen = "VerteilSchlEinfuegen";
    static constexpr const char* kAendern = "VerteilSchlAendern";

    // The one editor (SingleWindow): the open one, else a new one (created hidden, before its mode is
    // set); Offen() tells whether this program's editor is open in a mode (never the stored flags).
    VerteilSchlBearbeiten();

    // --- Modes and refresh ---
    void SetzeEinfuegen();
    // Load the line of the identifier; false, with a message and without opening, when the line is gone
    // or cannot be read.
    bool SetzeAendern(const std::string& id);
    bool SetzeKopieren(const std::string& id);
    void Aktualisiere();
    void SetzeVersion();
    void DialogLoeschen();

    // --- Tests ---
    void DimOK();
    void Testen();
    void UmlageGesamtTesten();
    void UmlageAnteilTesten();
    void BetragGesamtTesten();
    void BetragAnteilTesten();
    void UmlageEinheitTesten();
    void NachKommaTesten();
    void AbschnittTesten();
    void KontenTesten();
    void KostStellNettoTesten();
    void KostStellBruttoTesten();
    void SteuerSchlNettoTesten();

    // --- Handlers ---
    void OK_Action() override;
    // File > Close closes the editor and leaves the command to the menu as well.
    bool _AblageSchliessen_Action() override;
    void StandardBevel_Action();
    void StandardHinzufuegen();
    // Inserts the template of the menu's template entry (counted from 1).
    void StandardEinsetzen(std::int64_t eintrag);

    // The form's field texts, and filling them (as code does: the fields' change handlers run).
    VerteilSchlRegeln::Formular LeseFormular() const;

    // --- Controls ---
    platform::gui::Label& TextText() { return *textText_; }
    platform::gui::TextField& TextFeld() { return *text_; }
    platform::gui::BevelButton& TextPop() { return *textPop_; }
    platform::gui::BevelButton& StandardBevel() { return *standardBevel_; }
    platform::gui::GroupBox& UmlageBox() { return *umlageBox_; }
    platform::gui::TextField& UmlageEinheit() { return *umlageEinheit_; }
    platform::gui::BevelButton& UmlageEinheitPop() { return *umlageEinheitPop_; }
    platform::gui::TextField& NachKomma() { return *nachKomma_; }
    platform::gui::TextField& Abschnitt() { return *abschnitt_; }
    platform::gui::BevelButton& AbschnittPop() { return *abschnittPop_; }
    platform::gui::TextField& UmlageGesamt() { return *umlageGesamt_; }
    platform::gui::BevelButton& UmlageGesamtPop() { return *umlageGesamtPop_; }
    platform::gui::Label& GesamtEinheitAus() { return *gesamtEinheitAus_; }
    platform::gui::TextField& UmlageAnteil() { return *umlageAnteil_; }
    platform::gui::BevelButton& UmlageAnteilPop() { return *umlageAnteilPop_; }
    platform::gui::Label& AnteilEinheitAus() { return *anteilEinheitAus_; }
    platform::gui::GroupBox& BetragBox() { return *betragBox_; }
    platform::gui::TextField& BetragGesamt() { return *betragGesamt_; }
    platform::gui::BevelButton& BetragGesamtPop() { return *betragGesamtPop_; }
    platform::gui::TextField& BetragAnteil() { return *betragAnteil_; }
    platform::gui::BevelButton& BetragAnteilPop() { return *betragAnteilPop_; }
    platform::gui::TextField& SteuerSchlNetto() { return *steuerSchlNetto_; }
    platform::gui::BevelButton& SteuerSchlNettoPop() { return *steuerSchlNettoPop_; }
    platform::gui::Label& SteuerSchlNettoAus() { return *steuerSchlNettoAus_; }
    platform::gui::GroupBox& BuchenNettoBox() { return *netto_.box; }
    platform::gui::TextField& KontoNetto() { return *netto_.konto; }
    platform::gui::BevelButton& KontoNettoPop() { return *netto_.kontoPop; }
    platform::gui::Label& KontoNettoAus() { return *netto_.kontoAus; }
    platform::gui::TextField& KostStellNetto() { return *netto_.kostStell; }
    platform::gui::BevelButton& KostStellNettoPop() { return *netto_.kostStellPop; }
    platform::gui::Label& KostStellNettoAus() { return *netto_.kostStellAus; }
    platform::gui::GroupBox& BuchenBruttoBox() { return *brutto_.box; }
    platform::gui::TextField& KontoBrutto() { return *brutto_.konto; }
    platform::gui::BevelButton& KontoBruttoPop() { return *brutto_.kontoPop; }
    platform::gui::Label& KontoBruttoAus() { return *brutto_.kontoAus; }
    platform::gui::TextField& KostStellBrutto() { return *brutto_.kostStell; }
    platform::gui::BevelButton& KostStellBruttoPop() { return *brutto_.kostStellPop; }
    platform::gui::Label& KostStellBruttoAus() { return *brutto_.kostStellAus; }
    platform::gui::Label& BemerkungText() { return *bemerkungText_; }
    platform::gui::TextField& Bemerkung() { return *bemerkung_; }

    // --- State ---
    std::string VerteilSchlID;
    bool UmlageGesamtOK = false;
    bool UmlageAnteilOK = false;
    bool BetragGesamtOK = false;
    bool BetragAnteilOK = false;
    bool NachKommaOK = false;
    bool AbschnittOK = false;
    bool SteuerSchlNettoOk = false;
    bool KontoNettoOK = false;
    bool KostStellNettoOK = false;
    bool KontoBruttoOK = false;
    bool KostStellBruttoOK = false;

private:
    // One booking target group: account row and cost-centre row.
    struct Buchung {
        platform::gui::GroupBox* box = nullptr;
        platform::gui::Label* kontoText = nullptr;
        platform::gui::TextField* konto = nullptr;
        platform::gui::BevelButton* kontoPop = nullptr;
        platform::gui::Label* kontoAus = nullptr;
        platform::gui::Label* kostStellText = nullptr;
        platform::gui::TextField* kostStell = nullptr;
        platform::gui::BevelButton* kostStellPop = nullptr;
        platform::gui::Label* kostStellAus = nullptr;
    };

    void CreateControls();
    // Left edges and label widths of a booking group's controls.
    struct Lage {
        int box, text, konto, kontoPop, kontoAus, kontoAusBreite, kostStell, kostStellPop, kostStellAus,
            kostStellAusBreite;
    };
    void ErstelleBuchung(Buchung& b, const Lage& lage, const std::string& art, const Text& titel, const Text& hilfe);
    void VerbindeFelder();
    void VerbindeBuchung(Buchung& b, bool netto);
    void Eroeffne();
    bool Buchhaltung() const;
    void Fuelle(const VerteilSchlRegeln::Formular& f);
    bool Lade(const std::string& id);
    void KostStellTesten(Buchung& b, bool& flag);
    void ZielGewaehlt(platform::gui::BevelButton& pop, platform::gui::TextField& feld, int art);
    void VariablenMenue(platform::gui::TextField& feld, bool texte, bool verbrauchBetrag, bool funktionen);
    void ErstelleVorlagenMenue();

    bool kostStellEingabe_ = true;
    bool steuerEingabe_ = true;
    std::vector<std::string> vorlagenIds_;

    platform::gui::Label* textText_ = nullptr;
    platform::gui::TextField* text_ = nullptr;
    platform::gui::BevelButton* textPop_ = nullptr;
    platform::gui::BevelButton* standardBevel_ = nullptr;
    platform::gui::GroupBox* umlageBox_ = nullptr;
    platform::gui::Label* umlageEinheitText_ = nullptr;
    platform::gui::TextField* umlageEinheit_ = nullptr;
    platform::gui::BevelButton* umlageEinheitPop_ = nullptr;
    platform::gui::Label* nachKommaText_ = nullptr;
    platform::gui::TextField* nachKomma_ = nullptr;
    platform::gui::Label* abschnittText_ = nullptr;
    platform::gui::TextField* abschnitt_ = nullptr;
    platform::gui::BevelButton* abschnittPop_ = nullptr;
    platform::gui::Label* umlageGesamtText_ = nullptr;
    platform::gui::TextField* umlageGesamt_ = nullptr;
    platform::gui::BevelButton* umlageGesamtPop_ = nullptr;
    platform::gui::Label* gesamtEinheitAus_ = nullptr;
    platform::gui::Label* umlageAnteilText_ = nullptr;
    platform::gui::TextField* umlageAnteil_ = nullptr;
    platform::gui::BevelButton* umlageAnteilPop_ = nullptr;
    platform::gui::Label* anteilEinheitAus_ = nullptr;
    platform::gui::GroupBox* betragBox_ = nullptr;
    platform::gui::Label* betragGesamtText_ = nullptr;
    platform::gui::TextField* betragGesamt_ = nullptr;
    platform::gui::BevelButton* betragGesamtPop_ = nullptr;
    platform::gui::Label* betragAnteilText_ = nullptr;
    platform::gui::TextField* betragAnteil_ = nullptr;
    platform::gui::BevelButton* betragAnteilPop_ = nullptr;
    platform::gui::Label* steuerSchlNettoText_ = nullptr;
    platform::gui::TextField* steuerSchlNetto_ = nullptr;
    platform::gui::BevelButton* steuerSchlNettoPop_ = nullptr;
    platform::gui::Label* steuerSchlNettoAus_ = nullptr;
    Buchung netto_;
    Buchung brutto_;
    platform::gui::Label* bemerkungText_ = nullptr;
    platform::gui::TextField* bemerkung_ = nullptr;
};
