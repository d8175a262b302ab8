#pragma once
// The booking window's own texts: its title, the captions that depend on the side being split, the
// column headings of its two lists, the messages of the account and cost-centre checks and the help tags
// of its fields and buttons. Each is looked up by its key ("Buchen.HlpSollKonto") in the language the
// program runs in, with the English default given here, worded exactly as users have always seen it.
// The window class inherits them, so they read Buchen::ResFenstertitel.

#include "platform/LocalizedText.h"

struct BuchenTexte {
    using Konstante = platform::LocalizedText::Constant;

    // --- Title, captions and headings -------------------------------------------------------------------
    static constexpr Konstante ResFenstertitel{"Buchen.ResFenstertitel", "Enter"};
    static constexpr Konstante ResSollKontoDP{"Buchen.ResSollKontoDP", "Debit-Acc.:"};
    static constexpr Konstante ResSollKostenStDP{"Buchen.ResSollKostenStDP", "Debit Cost c.:"};
    static constexpr Konstante ResHabenKontoDP{"Buchen.ResHabenKontoDP", "Credit-Acc.:"};
    static constexpr Konstante ResHabenKostenStDP{"Buchen.ResHabenKostenStDP", "Credit Cost c.:"};
    static constexpr Konstante ResAusgleichen{"Buchen.ResAusgleichen", "Balance"};
    static constexpr Konstante ResSplittDifferenzDP{"Buchen.ResSplittDifferenzDP", "Difference:"};
    // Headings given to a list as its first line: tab-separated titles, one per column.
    static constexpr Konstante ResSplittListe{"Buchen.ResSplittListe",
                                              "Account\tAccount name\tCost center\tTax key\tAmount\tTax\tText"};
    static constexpr Konstante ResMehrfachListe{"Buchen.ResMehrfachListe", "Account\tText"};

    // --- Messages of the checks, shown as tooltips at the field ------------------------------------------
    static constexpr Konstante ResSollHabenUnterschied{"Buchen.ResSollHabenUnterschied",
                                                       "Debit and credit account must be different."};
    static constexpr Konstante ResSplittKeinPers{"Buchen.ResSplittKeinPers",
                                                 "When using split entries, no personal-account must be used."};
    static constexpr Konstante ResKontoSammelPers{
        "Buchen.ResKontoSammelPers",
        "You entered an account, which is defined as total account for personal-accounts.\r\rThis may lead to "
        "inconsistencies of your accounting and therefore it is not allowed to use it direct."};
    static constexpr Konstante ResBuchKostPers{"Buchen.ResBuchKostPers",
                                               "While entering cost centers, no personal-accounts must be used."};
    static constexpr Konstante ResSplittHabenUnterschied{"Buchen.ResSplittHabenUnterschied",
                                                         "Split and credit account must be different."};
    static constexpr Konstante ResSplittSollUnterschied{"Buchen.ResSplittSollUnterschied",
                                                        "Split and debit account must be different."};

    // --- Messages of the posting ------------------------------------------------------------------------
    static constexpr Konstante ResBuchungFehler{"Buchen.ResBuchungFehler",
                                                "The booking could not be posted; nothing was written.\r\r^1"};
    static constexpr Konstante ResKontoFehlt{"Buchen.ResKontoFehlt", "The account ^1 does not exist (any more)."};
    static constexpr Konstante ResKostStellFehlt{"Buchen.ResKostStellFehlt",
                                                 "The cost center ^1 does not exist (any more)."};
    static constexpr Konstante ResSteuerSchlFehlt{"Buchen.ResSteuerSchlFehlt",
                                                  "The tax key ^1 does not exist (any more)."};
    static constexpr Konstante ResObjektFehlt{"Buchen.ResObjektFehlt", "The object ^1 does not exist (any more)."};
    static constexpr Konstante ResEinheitFehlt{"Buchen.ResEinheitFehlt", "The unit ^1 does not exist (any more)."};
    static constexpr Konstante ResJahrGesperrt{"Buchen.ResJahrGesperrt", "The accounting year ^1 is locked."};
    static constexpr Konstante ResBankFehler{"Buchen.ResBankFehler",
                                             "The assignment of the bank line could not be stored."};
    // A statement failed whose message a later one of the same step has cleared; the log holds it.
    static constexpr Konstante ResSchrittFehler{"Buchen.ResSchrittFehler",
                                                "The database refused a statement (see the debug log)."};
    static constexpr Konstante ResEingabeUnvollstaendig{"Buchen.ResEingabeUnvollstaendig",
                                                        "The entry is not complete."};
    static constexpr Konstante ResNummernSperre{"Buchen.ResNummernSperre",
                                                "Another workstation is posting; please try again."};

    // --- Help tags ---------------------------------------------------------------------------------------
    static constexpr Konstante HlpBuchungsmonat{
        "Buchen.HlpBuchungsmonat", "In the case of \"annual accounting\" you can enter the accounting month here."};
    static constexpr Konstante HlpBelegnummer{
        "Buchen.HlpBelegnummer",
        "Depending upon the preferences you can enter one up to 50 characters for the reference number."};
    static constexpr Konstante HlpBelegdatum{"Buchen.HlpBelegdatum",
                                             "Depending upon the preferences, you can enter the reference dates."};
    static constexpr Konstante HlpStandard{"Buchen.HlpStandard",
                                           "With this button, you store standard entries. These can "
                                           "be inserted at any time into the entry dialog, again."};
    static constexpr Konstante HlpBankXButton{"Buchen.HlpBankXButton",
                                              "With this button, you read transactions from Bank X."};
    static constexpr Konstante HlpDTAButton{"Buchen.HlpDTAButton",
                                            "With this button, you read transactions from filein the format DTAUS."};
    static constexpr Konstante HlpHibiscusButton{"Buchen.HlpHibiscusButton",
                                                 "With this button, you read transactions from hibiscus."};
    static constexpr Konstante HlpMacGiroButton{"Buchen.HlpMacGiroButton",
                                                "With this button, you read transactions from MacGiro."};
    static constexpr Konstante HlpOutbankButton{"Buchen.HlpOutbankButton",
                                                "With this button, you read transactions from Outbank."};
    static constexpr Konstante HlpStarMoneyButton{"Buchen.HlpStarMoneyButton",
                                                  "With this button, you read transactions from StarMoney."};
    static constexpr Konstante HlpMT940Button{
        "Buchen.HlpMT940Button", "With this button, you read transactions from a file with the format MT 940 (Swift)."};
    static constexpr Konstante HlpMoneyMoneyButton{"Buchen.HlpMoneyMoneyButton",
                                                   "With this button, you read transactions from MoneyMoney."};
    static constexpr Konstante HlpSollKonto{"Buchen.HlpSollKonto", "Here you enter the debit account."};
    static constexpr Konstante HlpSollKostenst{
        "Buchen.HlpSollKostenst", "If you book with cost centers, you can enter the debit cost center, here."};
    static constexpr Konstante HlpHabenKonto{"Buchen.HlpHabenKonto", "Here you enter the credit account."};
    static constexpr Konstante HlpHabenKostenst{"Buchen.HlpHabenKostenst",
                                                "Like the Debit cost center, you enter the credit cost center here."};
    static constexpr Konstante HlpSplittBuchung{"Buchen.HlpSplittBuchung", "Opens a dialog for split entries."};
    static constexpr Konstante HlpMehfachBuchung{"Buchen.HlpMehfachBuchung", "Opens a dialog for multiple entires."};
    static constexpr Konstante HlpBetrag{
        "Buchen.HlpBetrag", "Here you enter, depending upon the preferences, the amount with or without comma."};
    static constexpr Konstante HlpSteuerSchl{"Buchen.HlpSteuerSchl", "Here you can enter a tax key."};
    static constexpr Konstante HlpSteuer{
        "Buchen.HlpSteuer",
        "In this field you see the calculated tax amount. You can enter another value (or formula) here."};
    static constexpr Konstante HlpText{"Buchen.HlpText", "Here you have the possibility to enter a description."};
    static constexpr Konstante HlpLeistung{"Buchen.HlpLeistung",
                                           "Here, you assign the costs to an object, unit or a user."};
    static constexpr Konstante HlpObjekt{"Buchen.HlpObjekt", "Here, you enter the object."};
    static constexpr Konstante HlpEinheit{"Buchen.HlpEinheit", "Here, you enter the unit."};
    static constexpr Konstante HlpDatum{"Buchen.HlpDatum", "Here, you enter the time for the source."};
    static constexpr Konstante HlpAnzahl{"Buchen.HlpAnzahl", "Hier geben Sie die Anzahl für die Leistung ein."};
    static constexpr Konstante HlpUebernehmen{
        "Buchen.HlpUebernehmen",
        "If you must enter several similar entries, you can activate one or more checkboxes on the left side."};
    static constexpr Konstante HlpSplittKonto{"Buchen.HlpSplittKonto",
                                              "Depending upon splitting a debit or credit account is entered here."};
    static constexpr Konstante HlpSplittKostenst{"Buchen.HlpSplittKostenst",
                                                 "If you work with cost centers, you can enter the cost center here."};
    static constexpr Konstante HlpSplittStSchl{"Buchen.HlpSplittStSchl", "Here you can enter a tax key."};
    static constexpr Konstante HlpSplittNettobetrag{"Buchen.HlpSplittNettobetrag",
                                                    "Here you enter the net amount - with or without comma."};
    static constexpr Konstante HlpSplittSteuer{
        "Buchen.HlpSplittSteuer",
        "In this field you see the calculated tax amount. You can enter another value (or formula) here."};
    static constexpr Konstante HlpSplittText{"Buchen.HlpSplittText",
                                             "Here you have the possibility to enter a description."};
    static constexpr Konstante HlpSplittPlus{"Buchen.HlpSplittPlus",
                                             "With this Button the data from the fields are transferred to the list."};
    static constexpr Konstante HlpSplittMinus{"Buchen.HlpSplittMinus",
                                              "With this Button, you remove a line from the list."};
};
