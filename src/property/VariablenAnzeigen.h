#pragma once
// The list window shared by the constants and the text fields (KonstantenAnzeigen, TexteAnzeigen): the
// client's definitions by name, with their level letter, unit of measure (constants), default and
// description. Its buttons open the definition dialog to insert, change or copy a definition, and
// delete the selected definitions with all their values when nothing names them (a booking, recurring
// booking or debit position as its service, an allocation key, a formula function). The menu commands
// are the shared list commands.

#include "platform/LocalizedText.h"
#include "property/VariablenSpeichern.h"
#include "ui/ListWindow.h"
#include "ui/SingleWindow.h"

class VariablenBearbeiten;

class VariablenAnzeigen : public ListWindow {
public:
    using Art = VariablenSpeichern::Art;

    bool InBenutzung() override;

protected:
    struct Texte {
        Text titel;
        Text header;
        Text loeschHazard;
        Text pruefFehler;
        Text loeschFehler;
        Text nichtMehrDa;
        Text leseFehler;
        const char* fensterName;
        const char* tabellenArt;
    };
    VariablenAnzeigen(Art art, const Texte& texte);

    // The one dialog of the kind, and whether it is open in this program.
    virtual VariablenBearbeiten& Dialog() = 0;

private:
    std::unique_ptr<platform::db::RecordSet> Abfrage() override;
    void SchreibeZeile(const platform::db::RecordSet& rs, const Aufbau& aufbau) override;
    bool ZeigeDialog(Modus modus, int row) override;
    bool LoescheAuswahl() override;
    std::vector<VariablenSpeichern::Eintrag> Ausgewaehlte();
    // The hidden cell that holds the row's identifier: right after the shown columns.
    int IDSpalte() const;

    Art art_;
    Texte texte_;
};

class KonstantenAnzeigen : public VariablenAnzeigen, public SingleWindow<KonstantenAnzeigen> {
public:
    static constexpr Text ResFensterTitel{"KonstantenAnzeigen.ResFensterTitel", "Constants"};
    static constexpr Text ResHauptliste{"KonstantenAnzeigen.ResHauptliste", "1Name;1Level;1Unit;0Default;1Text"};
    static constexpr Text ResLoeschHazard{"KonstantenAnzeigen.ResLoeschHazard",
                                          "The constant ^1 is in use.\r\rIt is not possible to delete this constant, "
                                          "anymore."};
    static constexpr Text ResPruefFehler{"KonstantenAnzeigen.ResPruefFehler",
                                         "It could not be checked whether the constant ^1 is used, so nothing was "
                                         "deleted.\r\r^2"};
    static constexpr Text ResLoeschFehler{"KonstantenAnzeigen.ResLoeschFehler",
                                          "The constants could not be deleted; nothing was deleted.\r\r^1"};
    static constexpr Text ResNichtMehrDa{"KonstantenAnzeigen.ResNichtMehrDa",
                                         "The constant ^1 has been deleted at another workstation in the meantime."};
    static constexpr Text ResLeseFehler{"KonstantenAnzeigen.ResLeseFehler", "The constant ^1 could not be read.\r\r^2"};
    static constexpr const char* kFensterName = "KonstantenAnzeigen";

    KonstantenAnzeigen();

private:
    bool DialogOffen() const override;
    VariablenBearbeiten& Dialog() override;
};

class TexteAnzeigen : public VariablenAnzeigen, public SingleWindow<TexteAnzeigen> {
public:
    static constexpr Text ResFensterTitel{"TexteAnzeigen.ResFensterTitel", "Texts"};
    // Every column is always shown: the list offers no column chooser.
    static constexpr Text ResHauptliste{"TexteAnzeigen.ResHauptliste", "1Name;1Level;1Default;1Text"};
    static constexpr Text ResLoeschHazard{"TexteAnzeigen.ResLoeschHazard",
                                          "The text ^1 is in use.\r\rIt is not possible to delete this text, "
                                          "anymore."};
    static constexpr Text ResPruefFehler{"TexteAnzeigen.ResPruefFehler",
                                         "It could not be checked whether the text ^1 is used, so nothing was "
                                         "deleted.\r\r^2"};
    static constexpr Text ResLoeschFehler{"TexteAnzeigen.ResLoeschFehler",
                                          "The texts could not be deleted; nothing was deleted.\r\r^1"};
    static constexpr Text ResNichtMehrDa{"TexteAnzeigen.ResNichtMehrDa",
                                         "The text ^1 has been deleted at another workstation in the meantime."};
    static constexpr Text ResLeseFehler{"TexteAnzeigen.ResLeseFehler", "The text ^1 could not be read.\r\r^2"};
    static constexpr const char* kFensterName = "TexteAnzeigen";

    TexteAnzeigen();

private:
    bool DialogOffen() const override;
    VariablenBearbeiten& Dialog() override;
};
