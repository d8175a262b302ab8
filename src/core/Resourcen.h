#pragma once
// Texts shared by many windows, each looked up by its key ("Resourcen." and its name) in the language in
// which the program runs, with the English default given here. Callers fill "^1" to "^5" and "^P".

#include "platform/LocalizedText.h"

namespace Resourcen {

using Text = platform::LocalizedText::Constant;

// Labels; the text ends in a colon.
inline constexpr Text ResAbrechnungDP{"Resourcen.ResAbrechnungDP", "Invoice:"};
inline constexpr Text ResAdresseDP{"Resourcen.ResAdresseDP", "Address:"};
inline constexpr Text ResAnredeDP{"Resourcen.ResAnredeDP", "Title:"};
inline constexpr Text ResAnteilDP{"Resourcen.ResAnteilDP", "Percent:"};
inline constexpr Text ResAnzahlDP{"Resourcen.ResAnzahlDP", "Amnt.:"};
inline constexpr Text ResArtDP{"Resourcen.ResArtDP", "Type:"};
inline constexpr Text ResAufwendungenDP{"Resourcen.ResAufwendungenDP", "Expenses:"};
inline constexpr Text ResBICDP{"Resourcen.ResBICDP", "BIC:"};
inline constexpr Text ResBLZEUDP{"Resourcen.ResBLZEUDP", "BIC (SWIFT):"};
inline constexpr Text ResBLZInlandDP{"Resourcen.ResBLZInlandDP", "ABA:"};
inline constexpr Text ResBelegdatumDP{"Resourcen.ResBelegdatumDP", "Ref. Date:"};
inline constexpr Text ResBelegnummerDP{"Resourcen.ResBelegnummerDP", "Reference No.:"};
inline constexpr Text ResBemerkungDP{"Resourcen.ResBemerkungDP", "Comment:"};
inline constexpr Text ResBenutzerDP{"Resourcen.ResBenutzerDP", "User:"};
inline constexpr Text ResBetragDP{"Resourcen.ResBetragDP", "Amnt.:"};
inline constexpr Text ResBisDP{"Resourcen.ResBisDP", "Till:"};
inline constexpr Text ResBisKontonummerDP{"Resourcen.ResBisKontonummerDP", "Till Account no.:"};
inline constexpr Text ResBisKostenstelleDP{"Resourcen.ResBisKostenstelleDP", "Till Cost center:"};
inline constexpr Text ResBruttoDP{"Resourcen.ResBruttoDP", "Gross:"};
inline constexpr Text ResBuchungsmonatDP{"Resourcen.ResBuchungsmonatDP", "Acc. month:"};
inline constexpr Text ResDateiDP{"Resourcen.ResDateiDP", "File:"};
inline constexpr Text ResDatenbanktypDP{"Resourcen.ResDatenbanktypDP", "Database type:"};
inline constexpr Text ResDatumDP{"Resourcen.ResDatumDP", "Date:"};
inline constexpr Text ResDistributionDP{"Resourcen.ResDistributionDP", "Distribution:"};
inline constexpr Text ResEbeneDP{"Resourcen.ResEbeneDP", "Level:"};
inline constexpr Text ResEinheitDP{"Resourcen.ResEinheitDP", "Unit:"};
inline constexpr Text ResErgebnisDP{"Resourcen.ResErgebnisDP", "Result:"};
inline constexpr Text ResErstelltDP{"Resourcen.ResErstelltDP", "Creat.:"};
inline constexpr Text ResErtraegeDP{"Resourcen.ResErtraegeDP", "Sales:"};
inline constexpr Text ResFarbeDP{"Resourcen.ResFarbeDP", "Color:"};
inline constexpr Text ResFaxDP{"Resourcen.ResFaxDP", "Fax:"};
inline constexpr Text ResFormelDP{"Resourcen.ResFormelDP", "Formula:"};
inline constexpr Text ResFremdkontoDP{"Resourcen.ResFremdkontoDP", "Foreign-Acc.:"};
inline constexpr Text ResFunktionenDP{"Resourcen.ResFunktionenDP", "Functions:"};
inline constexpr Text ResGroesseDP{"Resourcen.ResGroesseDP", "Size:"};
inline constexpr Text ResHostDP{"Resourcen.ResHostDP", "Host:"};
inline constexpr Text ResIBANDP{"Resourcen.ResIBANDP", "IBAN:"};
inline constexpr Text ResInhaberDP{"Resourcen.ResInhaberDP", "Owner:"};
inline constexpr Text ResJahrDP{"Resourcen.ResJahrDP", "Year:"};
inline constexpr Text ResKonstantenDP{"Resourcen.ResKonstantenDP", "Constants:"};
inline constexpr Text ResKontaktDP{"Resourcen.ResKontaktDP", "Contact:"};
inline constexpr Text ResKontoDP{"Resourcen.ResKontoDP", "Acc.:"};
inline constexpr Text ResKontonummerDP{"Resourcen.ResKontonummerDP", "Account No.:"};
inline constexpr Text ResKostenDP{"Resourcen.ResKostenDP", "Costs:"};
inline constexpr Text ResKostenStDP{"Resourcen.ResKostenStDP", "Cost cen.:"};
inline constexpr Text ResKostenstelleDP{"Resourcen.ResKostenstelleDP", "Cost center:"};
inline constexpr Text ResKtoNrEUDP{"Resourcen.ResKtoNrEUDP", "IBAN:"};
inline constexpr Text ResKtoNrInlandDP{"Resourcen.ResKtoNrInlandDP", "Account no.:"};
inline constexpr Text ResKundeDP{"Resourcen.ResKundeDP", "Cust.:"};
inline constexpr Text ResLandDP{"Resourcen.ResLandDP", "Country:"};
inline constexpr Text ResLeistungDP{"Resourcen.ResLeistungDP", "Source:"};
inline constexpr Text ResMailDP{"Resourcen.ResMailDP", "Mail:"};
inline constexpr Text ResMandantDP{"Resourcen.ResMandantDP", "Client:"};
inline constexpr Text ResMobilDP{"Resourcen.ResMobilDP", "Mobile:"};
inline constexpr Text ResMwstDP{"Resourcen.ResMwstDP", "VAT:"};
inline constexpr Text ResNameDP{"Resourcen.ResNameDP", "Name:"};
inline constexpr Text ResNettoDP{"Resourcen.ResNettoDP", "Net:"};
inline constexpr Text ResNummerDP{"Resourcen.ResNummerDP", "Number:"};
inline constexpr Text ResNutzerDP{"Resourcen.ResNutzerDP", "User:"};
inline constexpr Text ResObjektDP{"Resourcen.ResObjektDP", "Object:"};
inline constexpr Text ResOnlineBankingDP{"Resourcen.ResOnlineBankingDP", "Online-Banking:"};
inline constexpr Text ResPLZOrtDP{"Resourcen.ResPLZOrtDP", "Zip/City:"};
inline constexpr Text ResPasswortDP{"Resourcen.ResPasswortDP", "Password:"};
inline constexpr Text ResPortDP{"Resourcen.ResPortDP", "Port:"};
inline constexpr Text ResSachkontoDP{"Resourcen.ResSachkontoDP", "Account:"};
inline constexpr Text ResSchriftartDP{"Resourcen.ResSchriftartDP", "Font:"};
inline constexpr Text ResSonstigesDP{"Resourcen.ResSonstigesDP", "Other:"};
inline constexpr Text ResStandAltDP{"Resourcen.ResStandAltDP", "Old:"};
inline constexpr Text ResStandDP{"Resourcen.ResStandDP", "Count:"};
inline constexpr Text ResStandNeuDP{"Resourcen.ResStandNeuDP", "New:"};
inline constexpr Text ResStatusDP{"Resourcen.ResStatusDP", "State:"};
inline constexpr Text ResStellenAnzahl{"Resourcen.ResStellenAnzahl", "No. of digits:"};
inline constexpr Text ResSteuerDP{"Resourcen.ResSteuerDP", "Tax:"};
inline constexpr Text ResSteuernummerDP{"Resourcen.ResSteuernummerDP", "Tax number:"};
inline constexpr Text ResSteuerschluesselDP{"Resourcen.ResSteuerschluesselDP", "Tax key:"};
inline constexpr Text ResStrasseDP{"Resourcen.ResStrasseDP", "Street:"};
inline constexpr Text ResSummeDP{"Resourcen.ResSummeDP", "Sum:"};
inline constexpr Text ResTelefonDP{"Resourcen.ResTelefonDP", "Teleph.:"};
inline constexpr Text ResTextDP{"Resourcen.ResTextDP", "Text:"};
inline constexpr Text ResTexteDP{"Resourcen.ResTexteDP", "Texts:"};
inline constexpr Text ResUmsatzsteuerIDDP{"Resourcen.ResUmsatzsteuerIDDP", "Sales tax ID:"};
inline constexpr Text ResUserDP{"Resourcen.ResUserDP", "User:"};
inline constexpr Text ResVerBuchungDP{"Resourcen.ResVerBuchungDP", "Accounting:"};
inline constexpr Text ResVonDP{"Resourcen.ResVonDP", "Fr.:"};
inline constexpr Text ResVonKontonummerDP{"Resourcen.ResVonKontonummerDP", "From Account no.:"};
inline constexpr Text ResVonKostenstelleDP{"Resourcen.ResVonKostenstelleDP", "From Cost center:"};
inline constexpr Text ResWebDP{"Resourcen.ResWebDP", "WWW:"};
inline constexpr Text ResWertDP{"Resourcen.ResWertDP", "Value:"};
inline constexpr Text ResZaehlerDP{"Resourcen.ResZaehlerDP", "Counter:"};
inline constexpr Text ResZahlungenDP{"Resourcen.ResZahlungenDP", "Prepayment:"};
inline constexpr Text ResZeitraumDP{"Resourcen.ResZeitraumDP", "Period:"};
inline constexpr Text ResZusatzDP{"Resourcen.ResZusatzDP", "Add.:"};
inline constexpr Text ResZwischensummeDP{"Resourcen.ResZwischensummeDP", "Subtotal:"};

// Buttons, check boxes and menu entries.
inline constexpr Text ResAbbrechen{"Resourcen.ResAbbrechen", "Cancel"};
inline constexpr Text ResAendern{"Resourcen.ResAendern", "Change"};
inline constexpr Text ResAktualisieren{"Resourcen.ResAktualisieren", "Update"};
inline constexpr Text ResAnhang{"Resourcen.ResAnhang", "Attachm."};
inline constexpr Text ResAnzeigen{"Resourcen.ResAnzeigen", "Show"};
inline constexpr Text ResAusschneiden{"Resourcen.ResAusschneiden", "Cut"};
inline constexpr Text ResAuswaehlwn{"Resourcen.ResAuswaehlwn", "Choose"};
inline constexpr Text ResBeenden{"Resourcen.ResBeenden", "Quit"};
inline constexpr Text ResBetraege{"Resourcen.ResBetraege", "Amounts"};
inline constexpr Text ResBuchen{"Resourcen.ResBuchen", "Enter"};
inline constexpr Text ResDrucken{"Resourcen.ResDrucken", "Print"};
inline constexpr Text ResEinfuegen{"Resourcen.ResEinfuegen", "Insert"};
inline constexpr Text ResEntfernen{"Resourcen.ResEntfernen", "Remove"};
inline constexpr Text ResErgaenzen{"Resourcen.ResErgaenzen", "Add"};
inline constexpr Text ResErstellen{"Resourcen.ResErstellen", "Create"};
inline constexpr Text ResInitialWert{"Resourcen.ResInitialWert", "Initial value"};
inline constexpr Text ResKontenabfrage{"Resourcen.ResKontenabfrage", "One Account"};
inline constexpr Text ResKopieren{"Resourcen.ResKopieren", "Copy"};
inline constexpr Text ResLoeschen{"Resourcen.ResLoeschen", "Delete"};
inline constexpr Text ResNeu{"Resourcen.ResNeu", "New"};
inline constexpr Text ResOK{"Resourcen.ResOK", "OK"};
inline constexpr Text ResOeffnen{"Resourcen.ResOeffnen", "Open"};
inline constexpr Text ResPasswortSchluesselbund{"Resourcen.ResPasswortSchluesselbund", "Save password to key chain"};
inline constexpr Text ResSchliessen{"Resourcen.ResSchliessen", "Close"};
inline constexpr Text ResStornieren{"Resourcen.ResStornieren", "Cancellation"};
inline constexpr Text ResStornierteAusblenden{"Resourcen.ResStornierteAusblenden", "Hide cancelled entries"};
inline constexpr Text ResText{"Resourcen.ResText", "Text"};
inline constexpr Text ResWeiter{"Resourcen.ResWeiter", "Continue"};

// Titles, headings and other captions.
inline constexpr Text ResAllgemein{"Resourcen.ResAllgemein", "Common"};
inline constexpr Text ResAufwendungen{"Resourcen.ResAufwendungen", "Expenses"};
inline constexpr Text ResAusgabe{"Resourcen.ResAusgabe", "Output"};
inline constexpr Text ResBearbeiter{"Resourcen.ResBearbeiter", "Editor"};
inline constexpr Text ResBetrag{"Resourcen.ResBetrag", "Amount"};
inline constexpr Text ResBitteAktualisieren{"Resourcen.ResBitteAktualisieren", "Please Update"};
inline constexpr Text ResDokumente{"Resourcen.ResDokumente", "Documents"};
inline constexpr Text ResEinheiten{"Resourcen.ResEinheiten", "Units"};
inline constexpr Text ResErtraege{"Resourcen.ResErtraege", "Sales"};
inline constexpr Text ResFehler{"Resourcen.ResFehler", "Error"};
inline constexpr Text ResFeldUebernehmen{"Resourcen.ResFeldUebernehmen", "Remember field"};
inline constexpr Text ResFortschrittImport{"Resourcen.ResFortschrittImport", "Importing data..."};
inline constexpr Text ResKonstanten{"Resourcen.ResKonstanten", "Constants"};
inline constexpr Text ResKosten{"Resourcen.ResKosten", "Costs"};
inline constexpr Text ResLeser{"Resourcen.ResLeser", "Reader"};
inline constexpr Text ResMahnung1{"Resourcen.ResMahnung1", "1. Reminder after"};
inline constexpr Text ResMahnung2{"Resourcen.ResMahnung2", "2. Reminder after"};
inline constexpr Text ResMahnung3{"Resourcen.ResMahnung3", "3. Reminder after"};
inline constexpr Text ResNutzer{"Resourcen.ResNutzer", "User"};
inline constexpr Text ResPersonenKonten{"Resourcen.ResPersonenKonten", "Accounts / Users"};
inline constexpr Text ResPixelText{"Resourcen.ResPixelText", "Pixel"};
inline constexpr Text ResSteuerschluessel{"Resourcen.ResSteuerschluessel", "Tax key"};
inline constexpr Text ResTagen{"Resourcen.ResTagen", "days"};
inline constexpr Text ResTexte{"Resourcen.ResTexte", "Texts"};
inline constexpr Text ResTextfarbe{"Resourcen.ResTextfarbe", "Text color"};
inline constexpr Text ResZaehler{"Resourcen.ResZaehler", "Counter"};
inline constexpr Text ResZaehlerStand{"Resourcen.ResZaehlerStand", "Reading"};
inline constexpr Text ResZaehlerVerbrauch{"Resourcen.ResZaehlerVerbrauch", "Consumption"};
inline constexpr Text ResZahlungen{"Resourcen.ResZahlungen", "Prepayment"};

// Statement states (check boxes of the statement list).
inline constexpr Text ResErstellt{"Resourcen.ResErstellt", "Created"};
inline constexpr Text ResGedruckt{"Resourcen.ResGedruckt", "Printed:"};
inline constexpr Text ResVerbucht{"Resourcen.ResVerbucht", "Entered"};
inline constexpr Text ResAusgeglichen{"Resourcen.ResAusgeglichen", "Balanced"};
inline constexpr Text ResMahnung{"Resourcen.ResMahnung", "Reminder"};
inline constexpr Text ResStorniert{"Resourcen.ResStorniert", "Cancelled"};

// Fixed names.
inline constexpr Text ResKelo{"Resourcen.ResKelo", "Lin-Kelo"};
inline constexpr Text ResDBName{"Resourcen.ResDBName", "Objects.rsd"};
inline constexpr Text ResBeispielDB{"Resourcen.ResBeispielDB", "Example.rsd"};
inline constexpr Text ResSystem{"Resourcen.ResSystem", "System"};
inline constexpr Text ResAbrechnung{"Resourcen.ResAbrechnung", "Invoice"};
inline constexpr Text ResWirtschaftsplan{"Resourcen.ResWirtschaftsplan", "Business plan"};
inline constexpr Text ResSuse{"Resourcen.ResSuse", "Suse"};
inline constexpr Text ResUbuntu{"Resourcen.ResUbuntu", "Ubuntu"};
inline constexpr Text ResMint{"Resourcen.ResMint", "Mint"};
inline constexpr Text ResManjaro{"Resourcen.ResManjaro", "Manjaro"};

// Code lists; the entries are separated by line feeds or carriage returns as they stand.
inline constexpr Text ResOnlineBankingArten{
    "Resourcen.ResOnlineBankingArten",
    "No Online-Banking\nDomestic transfer (till 2013)\nSepa-transfer (from 2013)\nForeign transfer"};
inline constexpr Text ResOnlineBankingArtenAK{"Resourcen.ResOnlineBankingArtenAK", "NDSF"};
inline constexpr Text ResOnlineBankingArtenSepaAK{"Resourcen.ResOnlineBankingArtenSepaAK", "S"};
inline constexpr Text ResDatumFormate{"Resourcen.ResDatumFormate", "dd.mm.yyyy\rdd/mm/yyyy\rmm/dd/yyyy\ryyyy/mm/dd"};

// Texts written into bookings.
inline constexpr Text ResStornoVorText{"Resourcen.ResStornoVorText", "Cancellation:"};
inline constexpr Text ResSteuerBuchung{"Resourcen.ResSteuerBuchung", "Tax (^1): ^2"};
inline constexpr Text ResSteuerText{"Resourcen.ResSteuerText", "Tax (^1): ^2"};

// Messages.
inline constexpr Text ResFehlerDBServer{"Resourcen.ResFehlerDBServer",
                                        "Error connecting Server\r\rIt is not possible to connect to the server:\r\r   "
                                        " DatabaseName: ^1\r    Host: ^2\r    Port: ^3\r    UserName: ^4"};
inline constexpr Text ResvCardUnlesbar{
    "Resourcen.ResvCardUnlesbar",
    "It was not possible to read this vCard.\r\rPlease check if it was created correctly."};
inline constexpr Text ResKeinZwischenKonto{"Resourcen.ResKeinZwischenKonto",
                                           "The entry cannot be executed, because no temporary account was "
                                           "defined.\r\rPlease define a temporary account, now."};
inline constexpr Text ResKeinLayout{"Resourcen.ResKeinLayout",
                                    "There is no layout definition.\n\nPlease define a layout, first."};
inline constexpr Text ResSchreibschutztDatei{
    "Resourcen.ResSchreibschutztDatei",
    "Write protected or open by another program\n\nBecause of this, it is not possible to write the file. Please "
    "select another one folder, remove the protection or close the file in the other program."};
inline constexpr Text ResSchreibschutztOrdner{
    "Resourcen.ResSchreibschutztOrdner",
    "Write protected\n\nThe destination folder is write protected. It is not possible to write a file into this "
    "folder. Please select another one or remove the protection."};
inline constexpr Text ResFehlerDivisionNull{"Resourcen.ResFehlerDivisionNull", "Error (Division by 0)"};

// Help tags.
inline constexpr Text HlpStornierteAusblenden{
    "Resourcen.HlpStornierteAusblenden",
    "With the option \"Hide cancelled entries\", you suppress all cancelled entries in the list. This works only, if "
    "the cancellation was done by the function in this program,\rFor a correct work. If a cancellation was entered "
    "manually, this is not recognized by the program as cancellation. Also with imported cancellations it cannot be "
    "guaranteed that the cancellations are correctly recognized. \r\rBecause of legal requirements (§239 [3] HGB) to a "
    "shortened list can't be printed nor exported."};
inline constexpr Text HlpMailStarten{"Resourcen.HlpMailStarten", "Here you open a mail to entered address."};
inline constexpr Text HlpWebStarten{"Resourcen.HlpWebStarten", "Here you open the entered site."};

} // namespace Resourcen
