// The booking window's form as it stands after the window has been built: every control with its kind,
// parent and page, place and size, anchors, tab order, limits, texts, help tags, pictures and state; and
// every wired event reaching the handler named after control and event.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/GlobaleDaten.h"
#include "ledger/Buchen.h"
#include "platform/LocalizedText.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/Icons.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"
#include "support/RecordingBookingHandlers.h"
#include "support/TestEnv.h"
#include "support/TestPreferences.h"

namespace gui = platform::gui;

namespace {

constexpr unsigned L = gui::LockLeft, T = gui::LockTop, R = gui::LockRight, B = gui::LockBottom;
constexpr unsigned LT = L | T, LTR = L | T | R, TR = T | R;

enum class Art { Label, Feld, Druck, Menue, Bild, Umschalt, Rast, Box, Zeile, Linie, Seiten, Liste, Tafel };

struct Soll {
    const char* name;
    Art art;
    char eltern; // F window, I import area, E side area, S standard page
    int seite = 0;
    gui::Rect rect = {};
    unsigned anker = LT;
    int tab = -1;
    int laenge = 0;
    const char* text = "";
    const char* hilfe = "";
    const char* bild = nullptr;
    const char* thema = nullptr;
    bool sichtbar = true;
    bool aktiv = true;
    double groesse = 0;
    bool gross = false;
    bool kostStelle = false;
    bool rechtschreibung = false;
    gui::Alignment ausrichtung = gui::Alignment::Left;
    bool fett = false;
    bool rot = false;
};

// The form with the default of 3 cost-centre digits, the currency "Eur", the distribution 1 (boxes 2 pixels
// to the left) and the DTAUS file as the banking program for import.
const std::vector<Soll>& Formular() {
    static const std::vector<Soll> soll = {
        {"Importiere", Art::Seiten, 'F', 0, {0, 0, 1030, 253}, LTR, 96},
        {"ImportTrenn", Art::Linie, 'F', 0, {0, 260, 1030, 1}, L | R | B, 92},
        {"ErweitertTrenn", Art::Linie, 'F', 0, {550, 260, 1, 490}, R | B, 97},
        {"Erweitert", Art::Seiten, 'F', 0, {555, 260, 476, 490}, R | B, 98},
        {"Standard", Art::Seiten, 'F', 0, {5, 265, 540, 480}, L | R | B, 99},
        {"ImportiereMacGiro", Art::Tafel, 'I', 0, {20, 20, 990, 220}, LTR},
        {"ImportiereBankX", Art::Tafel, 'I', 1, {20, 20, 990, 220}, LTR},
        {"ImportiereHibiscus", Art::Tafel, 'I', 2, {20, 20, 990, 220}, LTR},
        {"ImportiereDTA", Art::Tafel, 'I', 3, {20, 20, 990, 220}, LTR},
        {"ImportiereOutbank", Art::Tafel, 'I', 4, {20, 20, 990, 220}, LTR},
        {"ImportiereStarMoney", Art::Tafel, 'I', 5, {20, 20, 990, 223}, LTR},
        {"ImportiereMT940", Art::Tafel, 'I', 6, {20, 20, 990, 223}, LTR},
        {"ImportiereMoneyMoney", Art::Tafel, 'I', 7, {20, 20, 990, 223}, LTR},

        // Header rows
        {"MonatText", Art::Label, 'S', 0, {44, 280, 103, 18}, LT, 1, 0, "Acc. month:"},
        {"Monat",
         Art::Feld,
         'S',
         0,
         {153, 278, 30, 22},
         LT,
         2,
         2,
         "12",
         "In the case of \"annual accounting\" you can enter the accounting month here."},
        {"Punkt", Art::Label, 'S', 0, {188, 280, 5, 16}, LT, 3, 0, "."},
        {"JahrText", Art::Label, 'S', 0, {197, 280, 34, 18}, LT, 4, 0, "2002"},
        {"BelegNummerText", Art::Label, 'S', 0, {251, 280, 94, 18}, LT, 5, 0, "Reference No.:"},
        {"BelegNummer",
         Art::Feld,
         'S',
         0,
         {345, 278, 116, 22},
         LT,
         6,
         50,
         "",
         "Depending upon the preferences you can enter one up to 50 characters for the reference number."},
        {"BankXListe",
         Art::Umschalt,
         'S',
         0,
         {474, 278, 23, 23},
         TR,
         7,
         0,
         "",
         "With this button, you read transactions from Bank X.",
         "BankXBild",
         "network-transmit-receive",
         false},
        {"DTAListe",
         Art::Umschalt,
         'S',
         0,
         {473, 278, 23, 23},
         TR,
         8,
         0,
         "",
         "With this button, you read transactions from filein the format DTAUS.",
         "DTABild",
         "document-open"},
        {"HibiscusListe",
         Art::Umschalt,
         'S',
         0,
         {476, 278, 23, 23},
         TR,
         9,
         0,
         "",
         "With this button, you read transactions from hibiscus.",
         "HibiscusBild",
         "network-transmit-receive",
         false},
        {"OutbankListe",
         Art::Umschalt,
         'S',
         0,
         {472, 278, 23, 23},
         TR,
         10,
         0,
         "",
         "With this button, you read transactions from Outbank.",
         "OutbankBild",
         "network-transmit-receive",
         false},
        {"MacGiroListe",
         Art::Umschalt,
         'S',
         0,
         {475, 278, 23, 23},
         TR,
         11,
         0,
         "",
         "With this button, you read transactions from MacGiro.",
         "MacGiroBild",
         "network-transmit-receive",
         false},
        {"StandardBevel",
         Art::Menue,
         'S',
         0,
         {507, 278, 23, 23},
         TR,
         12,
         0,
         "",
         "With this button, you store standard entries. These can be inserted at any time into the entry "
         "dialog, again.",
         "Standardbuchung",
         "emblem-documents"},
        {"BelegDatumText", Art::Label, 'S', 0, {44, 310, 78, 18}, LT, 14, 0, "Ref. Date:"},
        {"BelegDatum",
         Art::Feld,
         'S',
         0,
         {127, 308, 90, 22},
         LT,
         15,
         10,
         "",
         "Depending upon the preferences, you can enter the reference dates."},
        {"BelegdatumKalender",
         Art::Bild,
         'S',
         0,
         {223, 308, 23, 23},
         LT,
         16,
         0,
         "",
         "",
         "KalenderIcon",
         "x-office-calendar"},
        {"Anhang", Art::Rast, 'S', 0, {507, 307, 23, 23}, TR, 17, 0, "", "", "AnhangBild", "mail-attachment"},
        {"StarMoneyListe",
         Art::Umschalt,
         'S',
         0,
         {470, 280, 23, 21},
         TR,
         94,
         0,
         "",
         "With this button, you read transactions from StarMoney.",
         "StarMoneyBild",
         "network-transmit-receive",
         false},
        {"MT940Liste",
         Art::Umschalt,
         'S',
         0,
         {471, 278, 23, 23},
         TR,
         95,
         0,
         "",
         "With this button, you read transactions from a file with the format MT 940 (Swift).",
         "MT940Bild",
         "document-open",
         false},
        {"MoneyMoneyListe",
         Art::Umschalt,
         'S',
         0,
         {475, 278, 23, 23},
         TR,
         96,
         0,
         "",
         "With this button, you read transactions from MoneyMoney.",
         "MoneyMoneyBild",
         "network-transmit-receive",
         false},

        // Debit and credit rows; the cost-centre fields sized for 3 digits, the controls beside them moved.
        {"SollKtoText", Art::Label, 'S', 0, {44, 340, 71, 18}, LT, 19, 0, "Debit-Acc.:"},
        {"SollKto", Art::Feld, 'S', 0, {118, 338, 52, 22}, LT, 20, 5, "", "Here you enter the debit account."},
        {"SollKtoPop", Art::Menue, 'S', 0, {176, 339, 21, 20}, LT, 21},
        {"SollPersPop", Art::Menue, 'S', 0, {201, 339, 21, 20}, LT, 22},
        {"SollKtoAus", Art::Label, 'S', 0, {230, 340, 238, 18}, LTR, 23},
        {.name = "SollSplittBut",
         .art = Art::Umschalt,
         .eltern = 'S',
         .rect = {477, 338, 23, 23},
         .anker = TR,
         .tab = 24,
         .hilfe = "Opens a dialog for split entries.",
         .bild = "SchereRot",
         .thema = "edit-cut",
         .groesse = 12},
        {.name = "SollMehrfachBut",
         .art = Art::Umschalt,
         .eltern = 'S',
         .rect = {507, 338, 23, 23},
         .anker = TR,
         .tab = 25,
         .hilfe = "Opens a dialog for multiple entires.",
         .bild = "SummeRot",
         .thema = "edit-copy",
         .groesse = 12},
        {"SollKostText", Art::Label, 'S', 0, {44, 370, 94, 18}, LT, 27, 0, "Debit Cost c.:"},
        {.name = "SollKost",
         .art = Art::Feld,
         .eltern = 'S',
         .rect = {140, 368, 38, 22},
         .tab = 28,
         .laenge = 3,
         .hilfe = "If you book with cost centers, you can enter the debit cost center, here.",
         .kostStelle = true},
        {"SollKostPop", Art::Menue, 'S', 0, {184, 369, 21, 20}, LT, 29},
        {"SollKostAus", Art::Label, 'S', 0, {214, 370, 315, 18}, LTR, 30},
        {"HabenKtoText", Art::Label, 'S', 0, {44, 400, 91, 18}, LT, 32, 0, "Credit-Acc.:"},
        {"HabenKto", Art::Feld, 'S', 0, {135, 398, 52, 22}, LT, 33, 5, "", "Here you enter the credit account."},
        {"HabenKtoPop", Art::Menue, 'S', 0, {193, 399, 21, 20}, LT, 34},
        {"HabenPersPop", Art::Menue, 'S', 0, {218, 399, 21, 20}, LT, 35},
        {"HabenKtoAus", Art::Label, 'S', 0, {246, 400, 222, 16}, LTR, 36},
        {.name = "HabenSplittBut",
         .art = Art::Umschalt,
         .eltern = 'S',
         .rect = {477, 398, 23, 23},
         .anker = TR,
         .tab = 37,
         .hilfe = "Opens a dialog for split entries.",
         .bild = "SchereBlau",
         .thema = "edit-cut",
         .groesse = 12},
        {.name = "HabenMehrfachBut",
         .art = Art::Umschalt,
         .eltern = 'S',
         .rect = {507, 398, 23, 23},
         .anker = TR,
         .tab = 38,
         .hilfe = "Opens a dialog for multiple entires.",
         .bild = "SummeBlau",
         .thema = "edit-copy",
         .groesse = 12},
        {"HabenKostText", Art::Label, 'S', 0, {44, 430, 113, 18}, LT, 40, 0, "Credit Cost c.:"},
        {.name = "HabenKost",
         .art = Art::Feld,
         .eltern = 'S',
         .rect = {157, 428, 38, 22},
         .tab = 41,
         .laenge = 3,
         .hilfe = "Like the Debit cost center, you enter the credit cost center here.",
         .kostStelle = true},
        {"HabenKostPop", Art::Menue, 'S', 0, {201, 429, 21, 20}, LT, 42},
        {"HabenKostAus", Art::Label, 'S', 0, {231, 430, 299, 18}, LTR, 43},

        // Tax key, amount, tax and text
        {"SteuerSchlText", Art::Label, 'S', 0, {44, 460, 102, 18}, LT, 45, 0, "Tax key:"},
        {.name = "SteuerSchl",
         .art = Art::Feld,
         .eltern = 'S',
         .rect = {150, 458, 42, 22},
         .tab = 46,
         .laenge = 4,
         .hilfe = "Here you can enter a tax key.",
         .gross = true},
        {"SteuerSchlPop", Art::Menue, 'S', 0, {198, 459, 21, 20}, LT, 47},
        {"SteuerSchlAus", Art::Label, 'S', 0, {229, 460, 300, 18}, LTR, 48},
        {"BetragText", Art::Label, 'S', 0, {44, 490, 44, 18}, LT, 50, 0, "Amnt.:"},
        {"Betrag",
         Art::Feld,
         'S',
         0,
         {95, 488, 96, 22},
         LT,
         51,
         0,
         "",
         "Here you enter, depending upon the preferences, the amount with or without comma."},
        {"BetragWaehrung", Art::Label, 'S', 0, {198, 490, 40, 18}, LT, 52, 0, "Eur"},
        {"SteuerText", Art::Label, 'S', 0, {270, 490, 45, 18}, LT, 53, 0, "Tax:"},
        {"Steuer",
         Art::Feld,
         'S',
         0,
         {320, 488, 85, 20},
         LT,
         54,
         0,
         "",
         "In this field you see the calculated tax amount. You can enter another value (or formula) here."},
        {"SteuerWaehrung", Art::Label, 'S', 0, {411, 490, 40, 18}, LT, 55, 0, "Eur"},
        {"TextText", Art::Label, 'S', 0, {44, 670, 34, 18}, LT, 84, 0, "Text:"},
        {.name = "Text",
         .art = Art::Feld,
         .eltern = 'S',
         .rect = {80, 668, 399, 22},
         .anker = LTR,
         .tab = 85,
         .laenge = 250,
         .hilfe = "Here you have the possibility to enter a description.",
         .rechtschreibung = true},
        {"DynTextPop", Art::Menue, 'S', 0, {484, 669, 21, 20}, TR, 86},
        {"TextPop", Art::Menue, 'S', 0, {509, 669, 21, 20}, TR, 87},

        // Service assignment
        {"LeistungText", Art::Label, 'S', 0, {45, 520, 58, 18}, LT, 56, 0, "Source:"},
        {.name = "Leistung",
         .art = Art::Feld,
         .eltern = 'S',
         .rect = {108, 518, 110, 22},
         .tab = 58,
         .laenge = 6,
         .hilfe = "Here, you assign the costs to an object, unit or a user.",
         .gross = true},
        {"LeistungKostenPop", Art::Menue, 'S', 0, {224, 519, 21, 20}, LT, 59},
        {"LeistungZaehlerPop", Art::Menue, 'S', 0, {249, 519, 21, 20}, LT, 60},
        {"LeistungZahlungPop", Art::Menue, 'S', 0, {274, 519, 21, 20}, LT, 61},
        {"LeistungAus", Art::Label, 'S', 0, {303, 520, 226, 18}, LTR, 62},
        {"ObjektText", Art::Label, 'S', 0, {44, 550, 47, 18}, LT, 63, 0, "Object:"},
        {"Objekt", Art::Feld, 'S', 0, {96, 548, 35, 22}, LT, 64, 3, "", "Here, you enter the object."},
        {"ObjektPop", Art::Menue, 'S', 0, {137, 549, 21, 20}, LT, 65},
        {"ObjektAus", Art::Label, 'S', 0, {167, 550, 362, 18}, LTR, 66},
        {"EinheitText", Art::Label, 'S', 0, {44, 580, 47, 18}, LT, 67, 0, "Unit:"},
        {"Einheit", Art::Feld, 'S', 0, {96, 578, 43, 22}, LT, 68, 4, "", "Here, you enter the unit."},
        {"EinheitPop", Art::Menue, 'S', 0, {145, 579, 21, 20}, LT, 69},
        {"EinheitAus", Art::Label, 'S', 0, {174, 580, 356, 18}, LTR, 70},
        {"DatumVonText", Art::Label, 'S', 0, {44, 610, 31, 18}, LT, 72, 0, "Fr.:"},
        {"DatumVon", Art::Feld, 'S', 0, {77, 608, 90, 22}, LT, 73, 10, "", "Here, you enter the time for the source."},
        {.name = "DatumVonKalender",
         .art = Art::Bild,
         .eltern = 'S',
         .rect = {173, 608, 23, 23},
         .tab = 74,
         .bild = "KalenderIcon",
         .thema = "x-office-calendar",
         .groesse = 12},
        {.name = "DatumBisText",
         .art = Art::Label,
         .eltern = 'S',
         .rect = {219, 610, 46, 18},
         .tab = 75,
         .text = "Till:",
         .ausrichtung = gui::Alignment::Right},
        {"DatumBis", Art::Feld, 'S', 0, {271, 608, 90, 22}, LT, 76, 10, "", "Here, you enter the time for the source."},
        {.name = "DatumBisKalender",
         .art = Art::Bild,
         .eltern = 'S',
         .rect = {366, 608, 23, 23},
         .tab = 77,
         .bild = "KalenderIcon",
         .thema = "x-office-calendar",
         .groesse = 12},
        {"AnzahlText", Art::Label, 'S', 0, {44, 640, 47, 18}, LT, 79, 0, "Amnt.:"},
        {"Anzahl",
         Art::Feld,
         'S',
         0,
         {95, 638, 96, 22},
         LT,
         80,
         0,
         "",
         "Hier geben Sie die Anzahl für die Leistung ein."},
        {"AnzahlEinheit", Art::Label, 'S', 0, {198, 640, 40, 18}, LT, 81, 0, "WWW"},
        {"InitialWertCheck", Art::Box, 'S', 0, {250, 639, 90, 20}, LT, 82, 0, "Initial value"},

        // Keep-value boxes (each 2 pixels left of its drawn place), legend and command buttons
        {"Zeile", Art::Zeile, 'S', 0, {13, 275, 30, 30}, LT, 0},
        {"Zeile", Art::Zeile, 'S', 0, {13, 305, 30, 30}, LT, 13},
        {"Zeile", Art::Zeile, 'S', 0, {13, 335, 30, 30}, LT, 18},
        {"Zeile", Art::Zeile, 'S', 0, {13, 365, 30, 30}, LT, 26},
        {"Zeile", Art::Zeile, 'S', 0, {13, 395, 30, 30}, LT, 31},
        {"Zeile", Art::Zeile, 'S', 0, {13, 425, 30, 30}, LT, 39},
        {"Zeile", Art::Zeile, 'S', 0, {13, 485, 30, 30}, LT, 49},
        {"Zeile", Art::Zeile, 'S', 0, {13, 515, 30, 30}, LT, 57},
        {"Zeile", Art::Zeile, 'S', 0, {13, 605, 30, 30}, LT, 71},
        {"Zeile", Art::Zeile, 'S', 0, {13, 635, 30, 30}, LT, 78},
        {"Zeile", Art::Zeile, 'S', 0, {13, 665, 30, 30}, LT, 83},
        {"WinkelHorizontal", Art::Linie, 'S', 0, {24, 719, 25, 1}, LT, 88},
        {"WinkelVertikal", Art::Linie, 'S', 0, {23, 695, 1, 25}, LT, 89},
        {"UebernehmenText",
         Art::Label,
         'S',
         0,
         {60, 710, 112, 18},
         LT,
         90,
         0,
         "Remember field",
         "If you must enter several similar entries, you can activate one or more checkboxes on the left side."},
        {"Ausgleich", Art::Druck, 'S', 0, {222, 710, 100, 20}, TR, 91, 0, "Balance"},
        {"Abbrechen", Art::Druck, 'S', 0, {342, 710, 90, 20}, TR, 92, 0, "Cancel"},
        {"OK", Art::Druck, 'S', 0, {452, 710, 78, 20}, TR, 93, 0, "Enter"},

        // Split page; its cost-centre field sized for 3 digits
        {"SplittKtoText", Art::Label, 'E', 0, {570, 280, 89, 18}, LT, 0, 0, "Acc.:"},
        {"SplittKto",
         Art::Feld,
         'E',
         0,
         {664, 278, 48, 22},
         LT,
         1,
         5,
         "",
         "Depending upon splitting a debit or credit account is entered here."},
        {"SplittKtoPop", Art::Menue, 'E', 0, {718, 279, 21, 20}, LT, 2},
        {"SplittPersPop", Art::Menue, 'E', 0, {743, 279, 21, 20}, LT, 3},
        {"SplittKtoAus", Art::Label, 'E', 0, {771, 280, 240, 18}, LT, 4, 0, "  "},
        {"SplittKostText", Art::Label, 'E', 0, {570, 310, 110, 18}, LT, 5, 0, "Cost cen.:"},
        {.name = "SplittKost",
         .art = Art::Feld,
         .eltern = 'E',
         .rect = {685, 308, 38, 22},
         .tab = 6,
         .laenge = 3,
         .hilfe = "If you work with cost centers, you can enter the cost center here.",
         .kostStelle = true},
        {"SplittKostPop", Art::Menue, 'E', 0, {729, 309, 21, 20}, LT, 7},
        {"SplittKostAus", Art::Label, 'E', 0, {759, 310, 252, 18}, LT, 8, 0, "  "},
        {"SplittStSchlText", Art::Label, 'E', 0, {570, 340, 103, 18}, LT, 9, 0, "Tax key:"},
        {"SplittStSchl", Art::Feld, 'E', 0, {676, 338, 42, 22}, LT, 10, 4, "", "Here you can enter a tax key."},
        {"SplittStSchlAus", Art::Label, 'E', 0, {753, 340, 257, 18}, LT, 11},
        {"SplittStSchlPop", Art::Menue, 'E', 0, {724, 339, 21, 20}, LT, 12},
        {"SplittBetragText", Art::Label, 'E', 0, {570, 370, 45, 18}, LT, 13, 0, "Amnt.:"},
        {"SplittBetrag",
         Art::Feld,
         'E',
         0,
         {621, 368, 85, 22},
         LT,
         14,
         0,
         "",
         "Here you enter the net amount - with or without comma."},
        {"SplittBetragWaehrung", Art::Label, 'E', 0, {712, 370, 54, 18}, LT, 15, 0, "Eur"},
        {"SplittSteuerText", Art::Label, 'E', 0, {780, 370, 46, 18}, LT, 16, 0, "Tax:"},
        {"SplittSteuer",
         Art::Feld,
         'E',
         0,
         {831, 368, 85, 22},
         LT,
         17,
         0,
         "",
         "In this field you see the calculated tax amount. You can enter another value (or formula) here."},
        {"SplittSteuerWaehrung", Art::Label, 'E', 0, {922, 370, 40, 18}, LT, 18, 0, "Eur"},
        {"SplittTextText", Art::Label, 'E', 0, {571, 400, 32, 18}, LT, 19, 0, "Text:"},
        {.name = "SplittText",
         .art = Art::Feld,
         .eltern = 'E',
         .rect = {607, 398, 346, 22},
         .tab = 20,
         .laenge = 250,
         .hilfe = "Here you have the possibility to enter a description.",
         .rechtschreibung = true},
        {.name = "SplittEntfernen",
         .art = Art::Bild,
         .eltern = 'E',
         .rect = {958, 396, 24, 24},
         .tab = 21,
         .text = "-",
         .hilfe = "With this Button, you remove a line from the list.",
         .aktiv = false,
         .fett = true},
        {.name = "SplittEinfuegen",
         .art = Art::Bild,
         .eltern = 'E',
         .rect = {987, 396, 24, 24},
         .tab = 22,
         .text = "+",
         .hilfe = "With this Button the data from the fields are transferred to the list.",
         .aktiv = false,
         .fett = true},
        {"SplittListe", Art::Liste, 'E', 0, {570, 430, 441, 270}, LT, 23},
        {.name = "SplittDifferenzText",
         .art = Art::Label,
         .eltern = 'E',
         .rect = {791, 714, 74, 18},
         .tab = 24,
         .text = "Difference:",
         .aktiv = false,
         .ausrichtung = gui::Alignment::Center,
         .rot = true},
        {.name = "SplittDifferenz",
         .art = Art::Label,
         .eltern = 'E',
         .rect = {877, 714, 134, 18},
         .tab = 25,
         .rot = true},
        {"MehrfachListe", Art::Liste, 'E', 1, {570, 280, 441, 450}, LT, 0},
    };
    return soll;
}

const char* ArtName(Art art) {
    static const char* const namen[] = {
        "label",     "text field",     "push button", "menu button", "picture button", "toggle button", "sticky button",
        "check box", "keep-value box", "separator",   "page panel",  "list box",       "panel"};
    return namen[static_cast<int>(art)];
}

Art ArtVon(gui::Control& c) {
    if (dynamic_cast<Buchen::Zeile*>(&c))
        return Art::Zeile;
    if (dynamic_cast<gui::CheckBox*>(&c))
        return Art::Box;
    if (dynamic_cast<gui::Label*>(&c))
        return Art::Label;
    if (dynamic_cast<gui::TextField*>(&c))
        return Art::Feld;
    if (dynamic_cast<gui::PushButton*>(&c))
        return Art::Druck;
    if (auto* b = dynamic_cast<gui::BevelButton*>(&c)) {
        if (b->HasMenu())
            return Art::Menue;
        switch (b->Type()) {
        case gui::BevelButton::ButtonType::Toggle:
            return Art::Umschalt;
        case gui::BevelButton::ButtonType::Sticky:
            return Art::Rast;
        case gui::BevelButton::ButtonType::Push:
            return Art::Bild;
        }
    }
    if (dynamic_cast<gui::Separator*>(&c))
        return Art::Linie;
    if (dynamic_cast<gui::PagePanel*>(&c))
        return Art::Seiten;
    if (dynamic_cast<gui::ListBox*>(&c))
        return Art::Liste;
    if (dynamic_cast<gui::Canvas*>(&c))
        return Art::Tafel;
    throw std::logic_error("unknown control kind of " + c.Name());
}

class BuchenFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequireDisplay();
        prefs = std::make_unique<TestPreferences>();
        GlobaleDaten::SetzeFarben();
        (*prefs)->SetLinuxDistribution(1);
        (*prefs)->SetBankingProgrammImport(3);
    }
    void TearDown() override {
        prefs.reset();
        gui::Application::DoEvents();
    }
    std::unique_ptr<Buchen> Neu() { return std::make_unique<Buchen>(std::make_unique<RecordingBookingHandlers>(log)); }

    std::unique_ptr<TestPreferences> prefs;
    std::vector<std::string> log;
};

TEST_F(BuchenFormTest, EveryControlStandsAsTheFormTablesGiveIt) {
    auto fenster = Neu();
    Buchen& b = *fenster;
    const auto& soll = Formular();
    ASSERT_EQ(b.ControlCount(), soll.size()) << "no control more or less than the tables";
    std::multiset<std::string> erwartet, gefunden;
    for (const auto& s : soll)
        erwartet.insert(s.name);
    for (std::size_t i = 0; i < b.ControlCount(); ++i)
        gefunden.insert(b.ControlAt(i).Name());
    EXPECT_EQ(gefunden, erwartet);

    std::map<std::string, int> zeilen;
    for (const auto& s : soll) {
        SCOPED_TRACE(s.name);
        gui::Control* c = nullptr;
        if (s.art == Art::Zeile) {
            for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11})
                if (b.Zeilen(i).Top() == s.rect.top)
                    c = &b.Zeilen(i);
        } else {
            c = b.ControlByName(s.name);
        }
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(ArtName(ArtVon(*c)), ArtName(s.art));

        gui::Container* eltern = nullptr;
        switch (s.eltern) {
        case 'F':
            eltern = &b;
            break;
        case 'I':
            eltern = &b.Importiere().Page(s.seite);
            break;
        case 'E':
            eltern = &b.Erweitert().Page(s.seite);
            break;
        case 'S':
            eltern = &b.Standard().Page(s.seite);
            break;
        }
        EXPECT_EQ(c->Parent(), eltern) << "parent or page";
        EXPECT_EQ(c->Bounds(), s.rect);
        EXPECT_EQ(c->Locks(), s.anker);
        EXPECT_EQ(c->TabIndex(), s.tab);
        EXPECT_EQ(c->HelpTag(), s.hilfe);
        EXPECT_EQ(c->Visible(), s.sichtbar);
        EXPECT_EQ(c->Enabled(), s.aktiv);
        EXPECT_EQ(c->TextSize(), s.groesse);
        EXPECT_EQ(c->Bold(), s.fett);
        EXPECT_EQ(c->TextColor(), s.rot ? std::optional(gui::Color{255, 0, 0}) : std::nullopt);

        switch (s.art) {
        case Art::Label: {
            auto& l = dynamic_cast<gui::Label&>(*c);
            EXPECT_EQ(l.Text(), s.text);
            EXPECT_EQ(l.TextAlignment(), s.ausrichtung);
            break;
        }
        case Art::Feld: {
            auto& f = dynamic_cast<gui::TextField&>(*c);
            EXPECT_EQ(f.Text(), s.text);
            EXPECT_EQ(f.MaximumLength(), s.laenge);
            EXPECT_EQ(f.UpperCase(), s.gross);
            EXPECT_EQ(f.Filter(),
                      s.kostStelle ? gui::TextField::InputFilter::LettersAndDigits : gui::TextField::InputFilter::None);
            EXPECT_EQ(f.SpellChecking(), s.rechtschreibung);
            EXPECT_FALSE(f.ReadOnly());
            EXPECT_TRUE(f.TabStop());
            break;
        }
        case Art::Druck:
            EXPECT_EQ(dynamic_cast<gui::PushButton&>(*c).Caption(), s.text);
            EXPECT_TRUE(c->TabStop());
            break;
        case Art::Menue:
        case Art::Bild:
        case Art::Umschalt:
        case Art::Rast: {
            auto& k = dynamic_cast<gui::BevelButton&>(*c);
            EXPECT_EQ(k.Caption(), s.text);
            EXPECT_FALSE(k.Value()) << "released at creation";
            EXPECT_FALSE(k.TabStop());
            EXPECT_FALSE(k.AcceptsFocus());
            EXPECT_EQ(k.RowCount(), 0) << "the handlers fill the menus";
            if (s.bild) {
                const auto bild = gui::NamedPicture(Buchen::BildOrdner(), s.bild, s.thema, 16);
                ASSERT_TRUE(bild) << "the icon theme has " << s.thema;
                ASSERT_TRUE(k.ShownPicture());
                EXPECT_EQ(k.ShownPicture()->rgba, bild->rgba) << s.bild;
            } else {
                EXPECT_FALSE(k.ShownPicture());
            }
            break;
        }
        case Art::Box:
        case Art::Zeile: {
            auto& box = dynamic_cast<gui::CheckBox&>(*c);
            EXPECT_FALSE(box.Value());
            EXPECT_EQ(box.Caption(), s.text);
            EXPECT_EQ(box.TabStop(), s.art == Art::Box);
            if (s.art == Art::Zeile)
                ++zeilen[c->Name()];
            break;
        }
        case Art::Seiten: {
            auto& p = dynamic_cast<gui::PagePanel&>(*c);
            EXPECT_FALSE(p.TabsVisible());
            EXPECT_EQ(p.Value(), 0);
            break;
        }
        case Art::Liste:
            EXPECT_FALSE(c->TabStop());
            break;
        case Art::Linie:
        case Art::Tafel:
            break;
        }
    }
    EXPECT_EQ(zeilen["Zeile"], 11);
    EXPECT_EQ(b.Importiere().PageCount(), 8);
    EXPECT_EQ(b.Erweitert().PageCount(), 2);
    EXPECT_EQ(b.Standard().PageCount(), 1);
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11})
        EXPECT_EQ(b.Zeilen(i).Index, i);
    EXPECT_THROW(b.Zeilen(6), std::out_of_range) << "the tax-key row has no box";
}

TEST_F(BuchenFormTest, ListsStartWithTheirHeadingsAndNoRows) {
    struct Fall {
        const char* name;
        std::vector<std::string> titel;
        const char* breiten;
        bool horizontal;
    } faelle[] = {
        {"SplittListe",
         {"Account", "Account name", "Cost center", "Tax key", "Amount", "Tax", "Text"},
         "60,80,60,60,70,50",
         true},
        {"MehrfachListe", {"Account", "Text"}, "60", false},
    };
    auto b = Neu();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto& liste = *b->ControlAs<gui::ListBox>(f.name);
        ASSERT_EQ(liste.ColumnCount(), static_cast<int>(f.titel.size()));
        for (int i = 0; i < liste.ColumnCount(); ++i)
            EXPECT_EQ(liste.Heading(i), f.titel[static_cast<std::size_t>(i)]);
        EXPECT_EQ(liste.RowCount(), 0) << "the heading line is no row";
        EXPECT_TRUE(liste.HasHeading());
        EXPECT_EQ(liste.ColumnWidths(), f.breiten);
        EXPECT_FALSE(liste.GridLines());
        EXPECT_TRUE(liste.ColumnsResizable());
        EXPECT_FALSE(liste.RowsReorderable());
        EXPECT_EQ(liste.Selection(), gui::ListBox::SelectionType::Single);
        EXPECT_EQ(liste.SortedColumn(), -1);
        EXPECT_FALSE(liste.Hierarchical());
        EXPECT_EQ(liste.ScrollBarHorizontal(), f.horizontal);
        EXPECT_TRUE(liste.ScrollBarVertical());
    }
}

TEST_F(BuchenFormTest, TextsComeFromTheirKeysInTheProgramsLanguage) {
    platform::LocalizedText::AddTranslation("de", "Buchen.ResSollKontoDP", "Soll-Kto.:");
    platform::LocalizedText::AddTranslation("de", "Buchen.HlpSollKonto", "Hier geben Sie das Sollkonto ein.");
    platform::LocalizedText::AddTranslation("de", "Buchen.ResMehrfachListe", "Konto\tText");
    platform::LocalizedText::AddTranslation("de", "Buchen.ResFenstertitel", "Buchen");
    platform::LocalizedText::SetLanguage("de");
    auto b = Neu();
    platform::LocalizedText::SetLanguage("en");
    platform::LocalizedText::ClearTranslations();
    EXPECT_EQ(b->Title(), "Buchen");
    EXPECT_EQ(b->SollKtoText().Text(), "Soll-Kto.:");
    EXPECT_EQ(b->SollKto().HelpTag(), "Hier geben Sie das Sollkonto ein.");
    EXPECT_EQ(b->MehrfachListe().Heading(0), "Konto");
    EXPECT_EQ(b->HabenKtoText().Text(), "Credit-Acc.:") << "a key without translation keeps its English default";
    // The message texts the checks show keep their wording, the collective-account one its empty line.
    EXPECT_EQ(Buchen::ResKontoSammelPers(),
              "You entered an account, which is defined as total account for personal-accounts.\r\rThis may lead "
              "to inconsistencies of your accounting and therefore it is not allowed to use it direct.");
    EXPECT_EQ(Buchen::ResSplittSollUnterschied(), "Split and debit account must be different.");
}

TEST_F(BuchenFormTest, CostCentreFieldsFollowTheClientsDigits) {
    struct Fall {
        int n;
        int feld, sollPop, sollAus, sollAusBreite, habenPop, habenAus, habenAusBreite, splittPop, splittAus,
            splittAusBreite;
    } faelle[] = {
        {3, 38, 184, 214, 315, 201, 231, 299, 729, 759, 252},
        {9, 86, 232, 262, 267, 249, 279, 251, 777, 807, 204},
        {1, 22, 168, 198, 331, 185, 215, 315, 713, 743, 268},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        (*prefs)->SetKostStellAnzahl(f.n);
        auto b = Neu();
        for (auto* feld : {&b->SollKost(), &b->HabenKost(), &b->SplittKost()}) {
            EXPECT_EQ(feld->Width(), 8 * f.n + 14);
            EXPECT_EQ(feld->MaximumLength(), f.n);
        }
        EXPECT_EQ(b->SollKostPop().Left(), f.sollPop);
        EXPECT_EQ(b->SollKostAus().Bounds(), (gui::Rect{f.sollAus, 370, f.sollAusBreite, 18}));
        EXPECT_EQ(b->HabenKostPop().Left(), f.habenPop);
        EXPECT_EQ(b->HabenKostAus().Bounds(), (gui::Rect{f.habenAus, 430, f.habenAusBreite, 18}));
        EXPECT_EQ(b->SplittKostPop().Left(), f.splittPop);
        EXPECT_EQ(b->SplittKostAus().Bounds(), (gui::Rect{f.splittAus, 310, f.splittAusBreite, 18}));
        EXPECT_EQ(b->SollKostAus().Left() + b->SollKostAus().Width(), 529) << "the right edges stay";
        EXPECT_EQ(b->HabenKostAus().Left() + b->HabenKostAus().Width(), 530);
        EXPECT_EQ(b->SplittKostAus().Left() + b->SplittKostAus().Width(), 1011);
    }
}

TEST_F(BuchenFormTest, OnlyTheSourceButtonOfTheClientsBankingProgramShows) {
    const char* const knoepfe[] = {"MacGiroListe", "BankXListe",     "HibiscusListe", "DTAListe",
                                   "OutbankListe", "StarMoneyListe", "MT940Liste",    "MoneyMoneyListe"};
    for (int code = -1; code <= 8; ++code) {
        SCOPED_TRACE(code);
        (*prefs)->SetBankingProgrammImport(code);
        auto b = Neu();
        for (int k = 0; k < 8; ++k) {
            auto& knopf = *b->ControlAs<gui::BevelButton>(knoepfe[k]);
            const bool sichtbar = k == code && (code == 2 || code == 3 || code == 5 || code == 6 || code == 7);
            EXPECT_EQ(knopf.Visible(), sichtbar) << knoepfe[k];
            EXPECT_FALSE(knopf.Value()) << knoepfe[k];
        }
    }
}

TEST_F(BuchenFormTest, FieldsRefuseInputBeyondTheirLimitsAndShapeWhatIsTyped) {
    struct Fall {
        const char* feld;
        const char* getippt;
        const char* ergebnis;
    } faelle[] = {
        {"Monat", "123", "12"},
        {"BelegDatum", "01.02.20245", "01.02.2024"},
        {"SollKto", "123456", "12345"},
        {"SollKost", "a-1b2", "a1b"},
        {"SteuerSchl", "vst19", "VST1"},
        {"Leistung", "heizung", "HEIZUN"},
        {"Objekt", "1234", "123"},
        {"Einheit", "12345", "1234"},
        {"DatumBis", "31.12.20241", "31.12.2024"},
        {"Anzahl", "12345678901234567890", "12345678901234567890"},
        {"SplittKost", "9x99", "9x9"},
        {"SplittStSchl", "ust19", "ust1"},
    };
    auto b = Neu();
    b->Show();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld);
        auto& feld = *b->ControlAs<gui::TextField>(f.feld);
        feld.SetText("");
        feld.SetFocus();
        if (std::string(f.feld).rfind("Splitt", 0) == 0)
            b->ErweitertAnzeigen(0);
        feld.SetFocus();
        gui::Application::DoEvents();
        gui::Simulate::TypeText(*b, f.getippt);
        EXPECT_EQ(feld.Text(), f.ergebnis);
    }
    std::string lang(251, 'x');
    b->Text().SetFocus();
    gui::Simulate::TypeText(*b, lang);
    EXPECT_EQ(b->Text().Text().size(), 250u);
    b->Close();
}

// One row per wired event: control, event, and the handler it must reach.
struct Verdrahtung {
    std::string control;
    std::string event;
    std::string handler; // empty: control and event joined by "_"
};

std::vector<Verdrahtung> Verdrahtungen() {
    std::vector<Verdrahtung> v = {
        {"Monat", "TextChange", "Monat_TextChange"},
        {"Monat", "KeyDown", "Monat_KeyDown"},
        {"Monat", "MouseDown", "Monat_MouseDown"},
        {"BelegNummer", "KeyDown", "BelegNummer_KeyDown"},
        {"BelegNummer", "MouseDown", "BelegNummer_MouseDown"},
        {"StandardBevel", "Action", "StandardBevel_Action"},
        {"BelegDatum", "GotFocus", "BelegDatum_GotFocus"},
        {"BelegDatum", "LostFocus", "BelegDatum_LostFocus"},
        {"BelegDatum", "TextChange", "BelegDatum_TextChange"},
        {"BelegDatum", "KeyDown", "BelegDatum_KeyDown"},
        {"BelegDatum", "MouseDown", "BelegDatum_MouseDown"},
        {"BelegdatumKalender", "Action", "BelegdatumKalender_Action"},
        {"Anhang", "Action", "Anhang_Action"},
        {"SteuerSchl", "MouseDown", "SteuerSchl_MouseDown"},
        {"SteuerSchl", "TextChange", "SteuerSchl_TextChange"},
        {"SteuerSchl", "KeyDown", "SteuerSchl_KeyDown"},
        {"SteuerSchl", "LostFocus", "SteuerSchl_LostFocus"},
        {"SteuerSchlPop", "MouseDown", "SteuerSchlPop_MouseDown"},
        {"SteuerSchlPop", "Action", "SteuerSchlPop_Action"},
        {"Betrag", "GotFocus", "Betrag_GotFocus"},
        {"Betrag", "KeyDown", "Betrag_KeyDown"},
        {"Betrag", "LostFocus", "Betrag_LostFocus"},
        {"Betrag", "MouseDown", "Betrag_MouseDown"},
        {"Betrag", "TextChange", "Betrag_TextChange"},
        {"Steuer", "GotFocus", "Steuer_GotFocus"},
        {"Steuer", "KeyDown", "Steuer_KeyDown"},
        {"Steuer", "LostFocus", "Steuer_LostFocus"},
        {"Steuer", "MouseDown", "Steuer_MouseDown"},
        {"Steuer", "TextChange", "Steuer_TextChange"},
        {"Text", "LostFocus", "Text_LostFocus"},
        {"Text", "GotFocus", "Text_GotFocus"},
        {"Text", "MouseDown", "Text_MouseDown"},
        {"Text", "TextChange", "Text_TextChange"},
        {"DynTextPop", "Action", "DynTextPop_Action"},
        {"TextPop", "Action", "TextPop_Action"},
        {"Leistung", "KeyDown", "Leistung_KeyDown"},
        {"Leistung", "MouseDown", "Leistung_MouseDown"},
        {"Leistung", "TextChange", "Leistung_TextChange"},
        {"Leistung", "LostFocus", "Leistung_LostFocus"},
        {"Objekt", "KeyDown", "Objekt_KeyDown"},
        {"Objekt", "MouseDown", "Objekt_MouseDown"},
        {"Objekt", "TextChange", "Objekt_TextChange"},
        {"Objekt", "LostFocus", "Objekt_LostFocus"},
        {"ObjektPop", "MouseDown", "ObjektPop_MouseDown"},
        {"ObjektPop", "Action", "ObjektPop_Action"},
        {"Einheit", "KeyDown", "Einheit_KeyDown"},
        {"Einheit", "MouseDown", "Einheit_MouseDown"},
        {"Einheit", "TextChange", "Einheit_TextChange"},
        {"Einheit", "LostFocus", "Einheit_LostFocus"},
        {"EinheitPop", "MouseDown", "EinheitPop_MouseDown"},
        {"EinheitPop", "Action", "EinheitPop_Action"},
        {"DatumVonKalender", "Action", "DatumVonKalender_Action"},
        {"DatumBisKalender", "Action", "DatumBisKalender_Action"},
        {"Anzahl", "GotFocus", "Anzahl_GotFocus"},
        {"Anzahl", "KeyDown", "Anzahl_KeyDown"},
        {"Anzahl", "LostFocus", "Anzahl_LostFocus"},
        {"Anzahl", "MouseDown", "Anzahl_MouseDown"},
        {"Anzahl", "TextChange", "Anzahl_TextChange"},
        {"InitialWertCheck", "Action", "InitialWertCheck_Action"},
        {"Ausgleich", "Action", "Ausgleich_Action"},
        {"Abbrechen", "Action", "Abbrechen_Action"},
        {"OK", "Action", "OK_Action"},
        {"SplittKto", "GotFocus", "SplittKto_GotFocus"},
        {"SplittKto", "MouseDown", "SplittKto_MouseDown"},
        {"SplittKto", "TextChange", "SplittKto_TextChange"},
        {"SplittKto", "LostFocus", "SplittKto_LostFocus"},
        {"SplittKto", "KeyDown", "SplittKto_KeyDown"},
        {"SplittKtoPop", "MouseDown", "SplittKtoPop_MouseDown"},
        {"SplittKtoPop", "Action", "SplittKtoPop_Action"},
        {"SplittPersPop", "MouseDown", "SplittPersPop_MouseDown"},
        {"SplittPersPop", "Action", "SplittPersPop_Action"},
        {"SplittKost", "TextChange", "SplittKost_TextChange"},
        {"SplittKost", "KeyDown", "SplittKost_KeyDown"},
        {"SplittKost", "LostFocus", "SplittKost_LostFocus"},
        {"SplittKostPop", "MouseDown", "SplittKostPop_MouseDown"},
        {"SplittKostPop", "MouseEnter", "SplittKostPop_MouseEnter"},
        {"SplittKostPop", "Action", "SplittKostPop_Action"},
        {"SplittStSchl", "MouseDown", "SplittStSchl_MouseDown"},
        {"SplittStSchl", "TextChange", "SplittStSchl_TextChange"},
        {"SplittStSchl", "KeyDown", "SplittStSchl_KeyDown"},
        {"SplittStSchl", "LostFocus", "SplittStSchl_LostFocus"},
        {"SplittStSchlPop", "MouseDown", "SplittStSchlPop_MouseDown"},
        {"SplittStSchlPop", "Action", "SplittStSchlPop_Action"},
        {"SplittBetrag", "KeyDown", "SplittBetrag_KeyDown"},
        {"SplittBetrag", "GotFocus", "SplittBetrag_GotFocus"},
        {"SplittBetrag", "LostFocus", "SplittBetrag_LostFocus"},
        {"SplittBetrag", "MouseDown", "SplittBetrag_MouseDown"},
        {"SplittBetrag", "TextChange", "SplittBetrag_TextChange"},
        {"SplittSteuer", "GotFocus", "SplittSteuer_GotFocus"},
        {"SplittSteuer", "KeyDown", "SplittSteuer_KeyDown"},
        {"SplittSteuer", "LostFocus", "SplittSteuer_LostFocus"},
        {"SplittSteuer", "MouseDown", "SplittSteuer_MouseDown"},
        {"SplittSteuer", "TextChange", "SplittSteuer_TextChange"},
        {"SplittText", "KeyDown", "SplittText_KeyDown"},
        {"SplittText", "MouseDown", "SplittText_MouseDown"},
        {"SplittText", "TextChange", "SplittText_TextChange"},
        {"SplittEntfernen", "Action", "SplittEntfernen_Action"},
        {"SplittEinfuegen", "Action", "SplittEinfuegen_Action"},
        {"SplittListe", "Change", "SplittListe_Change"},
        {"SplittListe", "CellBackgroundPaint", "SplittListe_CellBackgroundPaint"},
        {"SplittListe", "KeyDown", "SplittListe_KeyDown"},
        {"SplittListe", "DragRow", "SplittListe_DragRow"},
        {"MehrfachListe", "CellBackgroundPaint", "MehrfachListe_CellBackgroundPaint"},
        {"MehrfachListe", "CellClick", "MehrfachListe_CellClick"},
        {"MehrfachListe", "Change", "MehrfachListe_Change"},
        {"MehrfachListe", "CompareRows", "MehrfachListe_CompareRows"},
        {"MehrfachListe", "KeyDown", "MehrfachListe_KeyDown"},
        {"MehrfachListe", "MouseDown", "MehrfachListe_MouseDown"},
        {"MehrfachListe", "CellLostFocus", "MehrfachListe_CellLostFocus"},
        {"MehrfachListe", "DragRow", "MehrfachListe_DragRow"},
    };
    for (const char* quelle : {"BankXListe", "DTAListe", "HibiscusListe", "OutbankListe", "MacGiroListe",
                               "StarMoneyListe", "MT940Liste", "MoneyMoneyListe"})
        v.push_back({quelle, "Action", ""});
    // Debit and credit twins wire the same events to their own handlers.
    for (const char* seite : {"Soll", "Haben"}) {
        for (const auto& [control, event] : std::vector<std::pair<std::string, std::string>>{
                 {"Kto", "KeyDown"},
                 {"Kto", "MouseDown"},
                 {"Kto", "TextChange"},
                 {"Kto", "LostFocus"},
                 {"KtoPop", "MouseDown"},
                 {"KtoPop", "Action"},
                 {"PersPop", "MouseDown"},
                 {"PersPop", "Action"},
                 {"SplittBut", "Action"},
                 {"MehrfachBut", "Action"},
                 {"Kost", "MouseDown"},
                 {"Kost", "TextChange"},
                 {"Kost", "LostFocus"},
                 {"Kost", "KeyDown"},
                 {"KostPop", "MouseDown"},
                 {"KostPop", "MouseEnter"},
                 {"KostPop", "Action"},
             })
            v.push_back({seite + control, event, ""});
    }
    for (const char* pop : {"LeistungKostenPop", "LeistungZaehlerPop", "LeistungZahlungPop"})
        for (const char* event : {"MouseDown", "Action"})
            v.push_back({pop, event, ""});
    for (const char* datum : {"DatumVon", "DatumBis"})
        for (const char* event : {"KeyDown", "MouseDown", "TextChange", "LostFocus"})
            v.push_back({datum, event, ""});
    return v;
}

TEST_F(BuchenFormTest, EveryWiredEventReachesTheHandlerNamedForIt) {
    auto b = Neu();
    // The controls' openings ran once each while the window was built, in creation order.
    const std::vector<std::string> oeffnungen = {
        "Monat_Open",
        "Punkt_Open",
        "JahrText_Open",
        "BelegNummer_Open",
        "BankXListe_Open",
        "DTAListe_Open",
        "HibiscusListe_Open",
        "OutbankListe_Open",
        "MacGiroListe_Open",
        "StandardBevel_Open",
        "BelegDatum_Open",
        "BelegdatumKalender_Open",
        "Anhang_Open",
        "StarMoneyListe_Open",
        "MT940Liste_Open",
        "MoneyMoneyListe_Open",
        "SollKtoPop_Open",
        "SollPersPop_Open",
        "SollSplittBut_Open",
        "SollMehrfachBut_Open",
        "SollKost_Open",
        "SollKostPop_Open",
        "SollKostAus_Open",
        "HabenKtoPop_Open",
        "HabenPersPop_Open",
        "HabenSplittBut_Open",
        "HabenMehrfachBut_Open",
        "HabenKost_Open",
        "HabenKostPop_Open",
        "HabenKostAus_Open",
        "SteuerSchlPop_Open",
        "BetragWaehrung_Open",
        "SteuerWaehrung_Open",
        "LeistungKostenPop_Open",
        "LeistungZaehlerPop_Open",
        "LeistungZahlungPop_Open",
        "ObjektPop_Open",
        "EinheitPop_Open",
        "DatumVonKalender_Open",
        "DatumBisKalender_Open",
        "DynTextPop_Open",
        "TextPop_Open",
        "Zeile_Open",
        "Zeile_Open",
        "Zeile_Open",
        "Zeile_Open",
        "Zeile_Open",
        "Zeile_Open",
        "Zeile_Open",
        "Zeile_Open",
        "Zeile_Open",
        "Zeile_Open",
        "Zeile_Open",
        "SplittKtoPop_Open",
        "SplittPersPop_Open",
        "SplittKost_Open",
        "SplittKostPop_Open",
        "SplittKostAus_Open",
        "SplittStSchlPop_Open",
        "SplittBetragWaehrung_Open",
        "SplittSteuerWaehrung_Open",
        "SplittEntfernen_Open",
        "SplittEinfuegen_Open",
    };
    EXPECT_EQ(log, oeffnungen);

    auto erwartet = Verdrahtungen();
    auto name = [](const Verdrahtung& v) { return v.handler.empty() ? v.control + "_" + v.event : v.handler; };
    std::set<std::pair<std::string, std::string>> offen;
    for (const auto& v : erwartet)
        offen.insert({v.control, v.event});
    auto erreicht = [&](gui::Control& c, const std::string& event, auto&& ausloesen) {
        SCOPED_TRACE(c.Name() + " " + event);
        auto it = std::find_if(erwartet.begin(), erwartet.end(),
                               [&](const Verdrahtung& v) { return c.Name() == v.control && event == v.event; });
        log.clear();
        ausloesen();
        if (it == erwartet.end()) {
            ADD_FAILURE() << "wired, but no handler is named for it: " << log.size();
            return;
        }
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log.front(), name(*it));
        offen.erase({it->control, it->event});
    };
    const gui::KeyEvent taste{"a"};
    auto flaeche = gui::Graphics::Offscreen(20, 20);
    for (std::size_t i = 0; i < b->ControlCount(); ++i) {
        gui::Control& c = b->ControlAt(i);
        if (c.OnKeyDown)
            erreicht(c, "KeyDown", [&] { EXPECT_FALSE(c.OnKeyDown(taste)) << "not consumed by default"; });
        if (c.OnMouseDown)
            erreicht(c, "MouseDown", [&] { c.OnMouseDown(1, 1, false); });
        if (c.OnGotFocus)
            erreicht(c, "GotFocus", [&] { c.OnGotFocus(); });
        // A list edits no cells in place: its cell losing the focus is the list losing it.
        if (c.OnLostFocus)
            erreicht(c, dynamic_cast<gui::ListBox*>(&c) ? "CellLostFocus" : "LostFocus", [&] { c.OnLostFocus(); });
        if (auto* f = dynamic_cast<gui::TextField*>(&c); f && f->OnTextChange)
            erreicht(c, "TextChange", [&] { f->OnTextChange(); });
        if (auto* k = dynamic_cast<gui::PushButton*>(&c); k && k->OnAction)
            erreicht(c, "Action", [&] { k->OnAction(); });
        if (auto* k = dynamic_cast<gui::BevelButton*>(&c)) {
            if (k->OnAction)
                erreicht(c, "Action", [&] { k->OnAction(); });
            if (k->OnMouseEnter)
                erreicht(c, "MouseEnter", [&] { k->OnMouseEnter(); });
        }
        if (auto* k = dynamic_cast<gui::CheckBox*>(&c); k && k->OnAction)
            erreicht(c, "Action", [&] { k->OnAction(); });
        if (auto* l = dynamic_cast<gui::ListBox*>(&c)) {
            if (l->OnChange)
                erreicht(c, "Change", [&] { l->OnChange(); });
            if (l->OnCellBackgroundPaint)
                erreicht(c, "CellBackgroundPaint", [&] { l->OnCellBackgroundPaint(*flaeche, 0, 0); });
            if (l->OnCellClick)
                erreicht(c, "CellClick", [&] { l->OnCellClick(0, 0); });
            if (l->OnCompareRows)
                erreicht(c, "CompareRows", [&] { EXPECT_FALSE(l->OnCompareRows(0, 1, 0)); });
            if (l->OnDragRow)
                erreicht(c, "DragRow", [&] { EXPECT_FALSE(l->OnDragRow(0)); });
        }
    }
    EXPECT_TRUE(offen.empty()) << offen.size() << " named handlers are not wired, the first "
                               << (offen.empty() ? "" : offen.begin()->first + " " + offen.begin()->second);
}

} // namespace
