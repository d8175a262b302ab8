#pragma once
// The personal account editor: one owner, tenant, supplier or other debtor or creditor of the current
// client (a row of Personenkonten) with the values that hang on it. Its form has the account's own
// fields above and on the first of eight tabs (number, type, statement kind, ledger account, text,
// address, banking and mandate, contact, reminder days), and on the other seven tabs the panels of the
// account's occupancy periods, constant and text values, cost values, meter readings, prepayments and
// documents.
//
// The form (PersKtoBearbeiten.cpp) owns the controls and their handlers: Return moves through the fields
// and presses OK only from the third reminder field, the letter fields follow their menus, the ledger
// account is looked up as typed, the country and salutation fields expand shortcuts of their fixed
// texts. Beside it: the modes, opening, refresh and closing (PersKtoBearbeitenModi.cpp), loading an
// account for change or copy (PersKtoBearbeitenLaden.cpp), the checks, the banking fields and the OK
// button (PersKtoBearbeitenTesten.cpp, deciding through PersKtoPruefung), the save with the
// similar-address warning (PersKtoBearbeitenSpeichern.cpp, PersKtoAehnlich) and the vCard import.
//
// The editor is open in insert mode (a new account under an identifier drawn for it), change mode (a
// stored account under its own identifier) or copy mode (a new account prefilled from another, under an
// identifier the list drew and copied the documents and values to). Insert and copy keep their place
// and open flag under "PersKtoEinfuegen", change under "PersKtoAendern". A save is one transaction: the
// row, the constants, texts and documents panels and the recalculation marks, or nothing.
//
// TextAenderung is held while the program itself fills or corrects fields; the fields' change handlers
// do nothing then. It counts, so a check run inside a fill leaves it held for the fill.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"
#include "ui/SingleWindow.h"
#include "ui/WertePanel.h"
#include "ui/helpers/AenderungsWaechter.h"

namespace platform::gui {
class BevelButton;
class GroupBox;
class Label;
class PopupMenu;
class PushButton;
class TabPanel;
class TextField;
} // namespace platform::gui

namespace platform::db {
class RecordSet;
}

class PersKtoBearbeiten : public platform::gui::Window, public SingleWindow<PersKtoBearbeiten> {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"PersKtoBearbeiten.ResFensterTitel", "Insert Personal-Account"};
    static constexpr Text ResFensterTitelNutzer{"PersKtoBearbeiten.ResFensterTitelNutzer", "Insert User"};
    static constexpr Text ResFensterTitelAendernKonto{"PersKtoBearbeiten.ResFensterTitelAendernKonto",
                                                      "Change Personal-Account"};
    static constexpr Text ResFensterTitelAendernNutzer{"PersKtoBearbeiten.ResFensterTitelAendernNutzer", "Change User"};
    static constexpr Text ResAehnlichKontoTitel{"PersKtoBearbeiten.ResAehnlichKontoTitel", "Similar address"};
    static constexpr Text ResAehnlichKontoText{"PersKtoBearbeiten.ResAehnlichKontoText",
                                               "A similar address exists. Do you wants to insert this entry?"};
    static constexpr Text ResMandatsIDDP{"PersKtoBearbeiten.ResMandatsIDDP", "Mandats-ID:"};
    static constexpr Text ResMandatsDatumDP{"PersKtoBearbeiten.ResMandatsDatumDP", "Creation date:"};
    static constexpr Text ResMahnungDP{"PersKtoBearbeiten.ResMahnungDP", "Reminder:"};
    static constexpr Text HlpKonto{"PersKtoBearbeiten.HlpKonto",
                                   "Here you enter the personal-account for this customer or supplier."};
    static constexpr Text HlpKontoArt{"PersKtoBearbeiten.HlpKontoArt",
                                      "You can create personal-accounts for customers (debtors) and supplier "
                                      "(creditor). Here you specify the type of account."};
    static constexpr Text HlpSachkonto{"PersKtoBearbeiten.HlpSachkonto",
                                       "For customers (debtors) you enter a debtor account. For supplier "
                                       "(creditors) you enter creditor account. This account must be an "
                                       "impersonal-account."};
    static constexpr Text HlpAnrede{"PersKtoBearbeiten.HlpAnrede",
                                    "Here you enter the title of the customer or supplier."};
    static constexpr Text HlpName{"PersKtoBearbeiten.HlpName", "Here you enter the name of the customer or supplier."};
    static constexpr Text HlpZusatz{"PersKtoBearbeiten.HlpZusatz",
                                    "Here you enter additional information for the name."};
    static constexpr Text HlpStrasse{"PersKtoBearbeiten.HlpStrasse",
                                     "In this field you enter the street name of the debtor or creditor."};
    static constexpr Text HlpPLZ{"PersKtoBearbeiten.HlpPLZ",
                                 "In this field, you enter the zip code. There is no check if it is a valid zip "
                                 "code."};
    static constexpr Text HlpOrt{"PersKtoBearbeiten.HlpOrt", "Here you enter the city of the customer (supplier)."};
    static constexpr Text HlpLand{"PersKtoBearbeiten.HlpLand",
                                  "If the customer is in another country, you must enter the country name, here. "
                                  "You can store up to 10 countries in the popup-menu, right beside the input "
                                  "field."};
    static constexpr Text HlpOnlineBanking{"PersKtoBearbeiten.HlpOnlineBanking",
                                           "With this popup-menu, you control whether this account is used for "
                                           "online-banking - or not."};
    static constexpr Text HlpFremdkonto{"PersKtoBearbeiten.HlpFremdkonto",
                                        "If you like to use \"MacGiro\", \"Bank X\" or \"hibiscus\", the following "
                                        "information is necessary. All fields in this program find equivalent "
                                        "fields in \"MacGiro\", \"Bank X\" and \"hibiscus\"."};
    static constexpr Text HlpInhaber{"PersKtoBearbeiten.HlpInhaber",
                                     "This field determines, what stand in the transaction in the online banking "
                                     "program in the field debtors."};
    static constexpr Text HlpBIC{"PersKtoBearbeiten.HlpBIC", "This is the BIC of the debtor or the receiver."};
    static constexpr Text HlpIBAN{"PersKtoBearbeiten.HlpIBAN", "Here you enter the IBAN of the debtor or receiver."};
    static constexpr Text HlpMandatsID{"PersKtoBearbeiten.HlpMandatsID",
                                       "For Sepa direct debits enter here the mandat ID."};
    static constexpr Text HlpMandatsDatum{"PersKtoBearbeiten.HlpMandatsDatum",
                                          "For Sepa direct debits enter the date, on which the mandat ID was "
                                          "created."};
    static constexpr Text HlpMandatsArt{"PersKtoBearbeiten.HlpMandatsArt",
                                        "For Sepa direct debits enter here the type of the direct debit."};
    static constexpr Text HlpTelefon{"PersKtoBearbeiten.HlpTelefon",
                                     "If you use this account for offers or invoices, it may be useful to enter the "
                                     "telephone number of the customer (or supplier) here."};
    static constexpr Text HlpMobil{"PersKtoBearbeiten.HlpMobil",
                                   "Like the telephone number, you can enter a mobile phone number, too."};
    static constexpr Text HlpFax{"PersKtoBearbeiten.HlpFax", "Here, you can enter a fax number."};
    static constexpr Text HlpMail{"PersKtoBearbeiten.HlpMail", "If you know a mail address, you can enter it, here."};
    static constexpr Text HlpWWW{"PersKtoBearbeiten.HlpWWW",
                                 "If the customer (or supplier) has a web page, you can enter the URL, here."};
    static constexpr Text HlpText{"PersKtoBearbeiten.HlpText", "Here you have the possibility to enter a description."};
    static constexpr Text HlpAbrechnung{"PersKtoBearbeiten.HlpAbrechnung",
                                        "With a net invoice the tax is shown. Usually, this type of the invoice for "
                                        "commercial users. For private users, a gross invoice is normally "
                                        "created."};

    // Messages of a save or a close that could not be carried out.
    static constexpr Text ResVergeben{"PersKtoBearbeiten.ResVergeben",
                                      "The personal account ^1 has been created at another workstation in the "
                                      "meantime. Nothing was saved."};
    static constexpr Text ResNichtMehrDa{"PersKtoBearbeiten.ResNichtMehrDa",
                                         "The personal account ^1 has been deleted at another workstation in the "
                                         "meantime. Nothing was saved."};
    static constexpr Text ResSpeicherFehler{"PersKtoBearbeiten.ResSpeicherFehler",
                                            "The personal account could not be saved; nothing was saved.\r\r^1"};
    static constexpr Text ResAehnlichFehler{"PersKtoBearbeiten.ResAehnlichFehler",
                                            "The personal accounts could not be compared with this address; "
                                            "nothing was saved.\r\r^1"};
    static constexpr Text ResAufraeumFehler{"PersKtoBearbeiten.ResAufraeumFehler",
                                            "The documents and values entered for the account that was not saved "
                                            "could not be removed.\r\r^1"};

    static constexpr const char* kEinfuegen = "PersKtoEinfuegen";
    static constexpr const char* kAendern = "PersKtoAendern";
    // The level code of personal accounts in the constant, text, cost, meter and prepayment panels.
    static constexpr std::int64_t kEbene = 3;

    PersKtoBearbeiten();
    ~PersKtoBearbeiten() override;

    // Whether the editor is open in a mode in this program (never a stored flag); a closed editor is not
    // reused, the next opening starts from a fresh form.
    bool IstOffen() const { return !offenerName_.empty(); }
    bool Verbraucht() const { return !IsOpen() && !Visible() && offenerName_.empty(); }

    // The three modes (the caller hides the editor before and shows it after). Change and copy answer
    // false, changing nothing, when the client has no account of that number or it could not be read;
    // the copy's identifier already carries the copied documents and values.
    void SetzeEinfuegen();
    bool SetzeAendern(std::int64_t konto);
    bool SetzeKopieren(std::int64_t konto, const std::string& neueID);
    // The refresh when another window has written: menus, banking fields, checks and panels anew, the
    // fields as typed.
    void Aktualisiere();
    // Empties the account's own fields after a save, for the next account.
    void DialogLoeschen();

    // The checks, each setting its flag; MandatsDatumTesten also judges OK.
    void KontoTesten();
    void ArtTesten();
    void SachKontoTesten();
    void AbrechnungTesten();
    void MandatsDatumTesten();
    bool MahnungTesten(const platform::gui::TextField& feld) const;
    // The checks of a freshly filled form, then OK.
    void Testen();
    // The OK button and the marks of the checked fields.
    void DimOk();
    // The bank and mandate fields for the online-banking choice.
    void DimBanking();

    // The save's first step for a new account: false when a similar address exists and the user declines
    // to insert, or the accounts could not be compared (said to the user).
    bool AehnlichEinfuegen();
    // Fills name, street, postcode, town and phone from a vCard file the user chooses.
    void vCardImport();

    // Whether the user has typed or chosen something since the form was last filled or saved.
    bool Ungespeichert() const { return Geaendert; }
    const std::string& OffenerName() const { return offenerName_; }
    // The seven panels filled for the identifier, in their fixed order.
    void FuellePanels(const std::string& id);

    // Handlers of the controls' events.
    void KontoText_Open();
    void Konto_GotFocus();
    void Konto_TextChange();
    void Art_GotFocus();
    void Art_TextChange();
    void ArtPop_Open();
    bool ArtPop_MouseDown();
    void ArtPop_Action();
    void Abrechnung_GotFocus();
    void Abrechnung_TextChange();
    void AbrechnungPop_Open();
    bool AbrechnungPop_MouseDown();
    void AbrechnungPop_Action();
    void SachKto_TextChange();
    void SachKto_LostFocus();
    void SachKtoPop_Open();
    bool SachKtoPop_MouseDown();
    void SachKtoPop_Action();
    void Anrede_GotFocus();
    void Anrede_TextChange();
    void AnredePop_Open();
    void AnredePop_Action();
    void Land_GotFocus();
    void Land_TextChange();
    void LandPop_Open();
    void LandPop_Action();
    void OnlineBankingPop_Change();
    void MandatsDatum_LostFocus();
    void MandatsDatum_TextChange();
    void MandatsDatumKalender_Action();
    void MandatsArtPop_Open();
    void Mail_LostFocus();
    void MailButton_Action();
    void WebButton_Action();
    void ImportierevCard_Action();
    void Mahnung_TextChange(int nummer);
    void Mahnung3_GotFocus();
    void Mahnung3_LostFocus();
    void NurDimOk_TextChange();
    void Abbrechen_Action();
    void OK_Action();
    bool _AblageSchliessen_Action();

    void Event_Close() override;

    // State fields.
    std::string PersKtoID;
    bool Aendern = false;
    AenderungsWaechter TextAenderung;
    bool KontoOK = false;
    bool ArtOK = false;
    bool SachKtoOK = false;
    bool AbrechnungOK = false;
    bool Mahnung1OK = false;
    bool Mahnung2OK = false;
    bool Mahnung3OK = false;
    bool MandatsDatumOK = false;
    std::vector<std::string> FestTextKuerzel;
    bool Geaendert = false;

    // The controls, by the names the form gives them.
    platform::gui::Label* KontoText = nullptr;
    platform::gui::TextField* Konto = nullptr;
    platform::gui::Label* ArtText = nullptr;
    platform::gui::TextField* Art = nullptr;
    platform::gui::BevelButton* ArtPop = nullptr;
    platform::gui::BevelButton* ImportierevCard = nullptr;
    platform::gui::BevelButton* AdressBuch = nullptr;
    platform::gui::Label* SachKtoText = nullptr;
    platform::gui::TextField* SachKto = nullptr;
    platform::gui::BevelButton* SachKtoPop = nullptr;
    platform::gui::Label* SachKtoAus = nullptr;
    platform::gui::TabPanel* HauptPanel = nullptr;
    platform::gui::GroupBox* AdressBox = nullptr;
    platform::gui::Label* AnredeText = nullptr;
    platform::gui::TextField* Anrede = nullptr;
    platform::gui::BevelButton* AnredePop = nullptr;
    platform::gui::Label* NameText = nullptr;
    platform::gui::TextField* Name = nullptr;
    platform::gui::Label* ZusatzText = nullptr;
    platform::gui::TextField* Zusatz = nullptr;
    platform::gui::Label* StrasseText = nullptr;
    platform::gui::TextField* Strasse = nullptr;
    platform::gui::Label* OrtText = nullptr;
    platform::gui::TextField* PLZ = nullptr;
    platform::gui::TextField* Ort = nullptr;
    platform::gui::Label* LandText = nullptr;
    platform::gui::TextField* Land = nullptr;
    platform::gui::BevelButton* LandPop = nullptr;
    platform::gui::GroupBox* BankingBox = nullptr;
    platform::gui::PopupMenu* OnlineBankingPop = nullptr;
    platform::gui::Label* KontonameText = nullptr;
    platform::gui::TextField* Kontoname = nullptr;
    platform::gui::Label* KontoInhaberText = nullptr;
    platform::gui::TextField* KontoInhaber = nullptr;
    platform::gui::Label* BLZText = nullptr;
    platform::gui::TextField* BLZ = nullptr;
    platform::gui::Label* KtoNrText = nullptr;
    platform::gui::TextField* KtoNr = nullptr;
    platform::gui::Label* MandatsArtText = nullptr;
    platform::gui::TextField* MandatsDatum = nullptr;
    platform::gui::Label* MandatsDatumText = nullptr;
    platform::gui::TextField* MandatsID = nullptr;
    platform::gui::Label* MandatsIDText = nullptr;
    platform::gui::BevelButton* MandatsDatumKalender = nullptr;
    platform::gui::PopupMenu* MandatsArtPop = nullptr;
    platform::gui::GroupBox* KontaktBox = nullptr;
    platform::gui::Label* TelefonText = nullptr;
    platform::gui::TextField* Telefon = nullptr;
    platform::gui::Label* MobilText = nullptr;
    platform::gui::TextField* Mobil = nullptr;
    platform::gui::Label* FaxText = nullptr;
    platform::gui::TextField* Fax = nullptr;
    platform::gui::Label* MailText = nullptr;
    platform::gui::TextField* Mail = nullptr;
    platform::gui::BevelButton* MailButton = nullptr;
    platform::gui::Label* WebText = nullptr;
    platform::gui::TextField* Web = nullptr;
    platform::gui::BevelButton* WebButton = nullptr;
    platform::gui::GroupBox* MahnungBox = nullptr;
    platform::gui::Label* Mahnung1Text = nullptr;
    platform::gui::TextField* Mahnung1 = nullptr;
    platform::gui::Label* Mahnung1Nach = nullptr;
    platform::gui::Label* Mahnung2Text = nullptr;
    platform::gui::TextField* Mahnung2 = nullptr;
    platform::gui::Label* Mahnung2Nach = nullptr;
    platform::gui::Label* Mahnung3Text = nullptr;
    platform::gui::TextField* Mahnung3 = nullptr;
    platform::gui::Label* Mahnung3Nach = nullptr;
    platform::gui::PushButton* Abbrechen = nullptr;
    platform::gui::PushButton* OK = nullptr;
    platform::gui::Label* TextText = nullptr;
    platform::gui::TextField* TextFeld = nullptr; // the control "Text"
    platform::gui::Label* AbrechnungText = nullptr;
    platform::gui::TextField* Abrechnung = nullptr;
    platform::gui::BevelButton* AbrechnungPop = nullptr;

    // The panels of tabs 2 to 8.
    std::unique_ptr<WertePanel> NutzerWerte;
    std::unique_ptr<WertePanel> KonstWerte;
    std::unique_ptr<WertePanel> TextInhalt;
    std::unique_ptr<WertePanel> KostenWerte;
    std::unique_ptr<WertePanel> ZaehlerStaende;
    std::unique_ptr<WertePanel> ZahlungenBetraege;
    std::unique_ptr<WertePanel> Dokumente;

private:
    // The window's opening. It runs at creation rather than at the toolkit's first showing: the mode
    // operation, called between creation and showing, relies on what it sets.
    void Eroeffne();
    // Opens the editor under the window name, letting go of the other mode's open flag and Window-menu
    // entry, which carries the title it had.
    void Oeffne(const std::string& fensterName, const std::string& alterTitel);
    // Before the form takes another identifier: what was kept under a never-saved one goes.
    void Verlasse();
    // Writes the row's columns into the fields; with `mitNummer` the number too.
    void Fuelle(const platform::db::RecordSet& rs, bool mitNummer);
    void BuchstabeTesten(platform::gui::TextField& feld, platform::gui::BevelButton& pop, bool& flag, bool buchhaltung);
    void Melde(const std::string& text);
    void CreateControls();
    void ErstelleKopf();
    void ErstelleAdresse();
    void ErstelleBanking();
    void ErstelleKontakt();
    void ErstelleMahnung();
    void ErstellePanels();
    void Binde();
    void BuchstabeGewaehlt(platform::gui::TextField& feld, platform::gui::BevelButton& pop, bool abrechnung);
    void BuchstabeVorMenue(platform::gui::TextField& feld, platform::gui::BevelButton& pop);
    void FestTextGewaehlt(platform::gui::TextField& feld, platform::gui::BevelButton& pop, const std::string& liste);

    std::string offenerName_;
    bool speichert_ = false;
};
