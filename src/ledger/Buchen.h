#pragma once
// The booking window: the entry window of single, split and multiple bookings. This is its form: the
// frame with the main menu bar, three page panels (the bank-import area across the top, the standard
// entry page, the split and multiple-booking area at the right) and every control on them, built from
// the form tables in one place (CreateControls). Every event of a control goes to the handler named after
// the control and the event in BookingWindowHandlers, which the entry logic, the posting and the bank
// sources implement.
//
// The window owns what belongs to its frame: the two optional areas and how the window's size follows
// them, the refit of the standard page on every resize, the place and size stored under "Buchen", the
// ticks of the keep-value boxes, the exchange of OK and Cancel, and closing by Cancel, Escape or the File
// menu. It opens in the base state, 550 by 490 pixels: the import area collapsed (260 pixels of height)
// and the split area collapsed (480 pixels of width). Showing an area that is shown only turns its page,
// and collapsing one that is collapsed changes nothing, so no sequence of calls grows the window twice or
// shrinks it below its base size.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ledger/BookingWindowHandlers.h"
#include "ledger/BuchenTexte.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class BevelButton;
class Canvas;
class Label;
class ListBox;
class PagePanel;
class PushButton;
class Separator;
class TextField;
} // namespace platform::gui

class Buchen : public platform::gui::Window, public BuchenTexte {
public:
    // The array class of the keep-value boxes: a check box that knows its element index.
    class Zeile : public platform::gui::CheckBox {
    public:
        int Index = -1;
    };

    // The program's one booking window, created on first use; a window that has been closed is replaced
    // by a fresh one, so each opening starts from a new form.
    static Buchen& Instance();
    static bool Exists();
    static void Release();
    // Where the program's window gets its handlers: the application installs the entry logic's
    // (BookingEntryHandlers); without a factory, handlers that do nothing.
    using HandlerFactory = std::function<std::unique_ptr<BookingWindowHandlers>()>;
    static void SetHandlerFactory(HandlerFactory factory);

    explicit Buchen(std::unique_ptr<BookingWindowHandlers> handlers);
    ~Buchen() override;

    BookingWindowHandlers& Handlers() const { return *handlers_; }

    // The frame's properties: title, main menu bar, sizes, title-bar buttons.
    void Layout();
    // The refresh after data changed elsewhere: handed to the handlers while the window is open here.
    void Aktualisiere();

    void Event_Open() override;
    void Event_Close() override;
    void Event_Resized() override;
    void Event_Activate() override;
    void Event_Deactivate() override;
    void Event_EnableMenuItems() override;
    bool _AblageSchliessen_Action();

    // --- The optional areas ------------------------------------------------------------------------------
    // The import area at the page of a banking program's code: the window grows upward by ImportHoehe,
    // its top edge stopping 30 pixels below the screen's top.
    void ImportAnzeigen(std::int64_t seite);
    // Collapses the import area; the entry form stays where it is on the screen.
    void ImportSchliessen();
    // The split (0) or multiple-booking (1) page: the window grows to the right by ErweitertBreite.
    void ErweitertAnzeigen(std::int64_t seite);
    void ErweitertSchliessen();
    // The standard page fills the window's width, less the side area while that is shown.
    void SetzeStandardGroesse();

    // --- Window place and keep-value boxes ----------------------------------------------------------------
    void LadeWerte();
    void SpeichereWerte();
    void LeseZeilValue(int index, platform::gui::CheckBox& box);
    void SpeichereZeilValue(int index, bool ticked);

    // The picture folder shipped beside the program; a picture missing there comes from the icon theme.
    static std::filesystem::path BildOrdner();

    // Heights and widths of the optional areas, measured at open from the design: 260 and 480.
    std::int64_t ImportHoehe = 0;
    std::int64_t ErweitertBreite = 0;
    // The file attached to the next booking, chosen with the attachment button.
    std::string AnhangPfadAbsolut;
    std::string AnhangPfadShell;

    // --- The controls, by the names the logic uses ------------------------------------------------------
    // The keep-value box of element 0 to 5 or 7 to 11; there is no element 6.
    Zeile& Zeilen(int index) const;

    // Frame and pages
    platform::gui::PagePanel& Importiere() const { return *importiere_; }
    platform::gui::Separator& ImportTrenn() const { return *importTrenn_; }
    platform::gui::Separator& ErweitertTrenn() const { return *erweitertTrenn_; }
    platform::gui::PagePanel& Erweitert() const { return *erweitert_; }
    platform::gui::PagePanel& Standard() const { return *standard_; }

    // Bank panels (stand-ins of their size until the bank sources are part of the build)
    platform::gui::Canvas& ImportiereMacGiro() const { return *importiereMacGiro_; }
    platform::gui::Canvas& ImportiereBankX() const { return *importiereBankX_; }
    platform::gui::Canvas& ImportiereHibiscus() const { return *importiereHibiscus_; }
    platform::gui::Canvas& ImportiereDTA() const { return *importiereDTA_; }
    platform::gui::Canvas& ImportiereOutbank() const { return *importiereOutbank_; }
    platform::gui::Canvas& ImportiereStarMoney() const { return *importiereStarMoney_; }
    platform::gui::Canvas& ImportiereMT940() const { return *importiereMT940_; }
    platform::gui::Canvas& ImportiereMoneyMoney() const { return *importiereMoneyMoney_; }

    // Header
    platform::gui::Label& MonatText() const { return *monatText_; }
    platform::gui::TextField& Monat() const { return *monat_; }
    platform::gui::Label& Punkt() const { return *punkt_; }
    platform::gui::Label& JahrText() const { return *jahrText_; }
    platform::gui::Label& BelegNummerText() const { return *belegNummerText_; }
    platform::gui::TextField& BelegNummer() const { return *belegNummer_; }
    platform::gui::BevelButton& BankXListe() const { return *bankXListe_; }
    platform::gui::BevelButton& DTAListe() const { return *dtaListe_; }
    platform::gui::BevelButton& HibiscusListe() const { return *hibiscusListe_; }
    platform::gui::BevelButton& OutbankListe() const { return *outbankListe_; }
    platform::gui::BevelButton& MacGiroListe() const { return *macGiroListe_; }
    platform::gui::BevelButton& StandardBevel() const { return *standardBevel_; }
    platform::gui::Label& BelegDatumText() const { return *belegDatumText_; }
    platform::gui::TextField& BelegDatum() const { return *belegDatum_; }
    platform::gui::BevelButton& BelegdatumKalender() const { return *belegdatumKalender_; }
    platform::gui::BevelButton& Anhang() const { return *anhang_; }
    platform::gui::BevelButton& StarMoneyListe() const { return *starMoneyListe_; }
    platform::gui::BevelButton& MT940Liste() const { return *mt940Liste_; }
    platform::gui::BevelButton& MoneyMoneyListe() const { return *moneyMoneyListe_; }

    // Debit and credit rows
    platform::gui::Label& SollKtoText() const { return *sollKtoText_; }
    platform::gui::TextField& SollKto() const { return *sollKto_; }
    platform::gui::BevelButton& SollKtoPop() const { return *sollKtoPop_; }
    platform::gui::BevelButton& SollPersPop() const { return *sollPersPop_; }
    platform::gui::Label& SollKtoAus() const { return *sollKtoAus_; }
    platform::gui::BevelButton& SollSplittBut() const { return *sollSplittBut_; }
    platform::gui::BevelButton& SollMehrfachBut() const { return *sollMehrfachBut_; }
    platform::gui::Label& SollKostText() const { return *sollKostText_; }
    platform::gui::TextField& SollKost() const { return *sollKost_; }
    platform::gui::BevelButton& SollKostPop() const { return *sollKostPop_; }
    platform::gui::Label& SollKostAus() const { return *sollKostAus_; }
    platform::gui::Label& HabenKtoText() const { return *habenKtoText_; }
    platform::gui::TextField& HabenKto() const { return *habenKto_; }
    platform::gui::BevelButton& HabenKtoPop() const { return *habenKtoPop_; }
    platform::gui::BevelButton& HabenPersPop() const { return *habenPersPop_; }
    platform::gui::Label& HabenKtoAus() const { return *habenKtoAus_; }
    platform::gui::BevelButton& HabenSplittBut() const { return *habenSplittBut_; }
    platform::gui::BevelButton& HabenMehrfachBut() const { return *habenMehrfachBut_; }
    platform::gui::Label& HabenKostText() const { return *habenKostText_; }
    platform::gui::TextField& HabenKost() const { return *habenKost_; }
    platform::gui::BevelButton& HabenKostPop() const { return *habenKostPop_; }
    platform::gui::Label& HabenKostAus() const { return *habenKostAus_; }

    // Tax key, amount, tax and text
    platform::gui::Label& SteuerSchlText() const { return *steuerSchlText_; }
    platform::gui::TextField& SteuerSchl() const { return *steuerSchl_; }
    platform::gui::BevelButton& SteuerSchlPop() const { return *steuerSchlPop_; }
    platform::gui::Label& SteuerSchlAus() const { return *steuerSchlAus_; }
    platform::gui::Label& BetragText() const { return *betragText_; }
    platform::gui::TextField& Betrag() const { return *betrag_; }
    platform::gui::Label& BetragWaehrung() const { return *betragWaehrung_; }
    platform::gui::Label& SteuerText() const { return *steuerText_; }
    platform::gui::TextField& Steuer() const { return *steuer_; }
    platform::gui::Label& SteuerWaehrung() const { return *steuerWaehrung_; }
    platform::gui::Label& TextText() const { return *textText_; }
    platform::gui::TextField& Text() const { return *text_; }
    platform::gui::BevelButton& DynTextPop() const { return *dynTextPop_; }
    platform::gui::BevelButton& TextPop() const { return *textPop_; }

    // Service assignment
    platform::gui::Label& LeistungText() const { return *leistungText_; }
    platform::gui::TextField& Leistung() const { return *leistung_; }
    platform::gui::BevelButton& LeistungKostenPop() const { return *leistungKostenPop_; }
    platform::gui::BevelButton& LeistungZaehlerPop() const { return *leistungZaehlerPop_; }
    platform::gui::BevelButton& LeistungZahlungPop() const { return *leistungZahlungPop_; }
    platform::gui::Label& LeistungAus() const { return *leistungAus_; }
    platform::gui::Label& ObjektText() const { return *objektText_; }
    platform::gui::TextField& Objekt() const { return *objekt_; }
    platform::gui::BevelButton& ObjektPop() const { return *objektPop_; }
    platform::gui::Label& ObjektAus() const { return *objektAus_; }
    platform::gui::Label& EinheitText() const { return *einheitText_; }
    platform::gui::TextField& Einheit() const { return *einheit_; }
    platform::gui::BevelButton& EinheitPop() const { return *einheitPop_; }
    platform::gui::Label& EinheitAus() const { return *einheitAus_; }
    platform::gui::Label& DatumVonText() const { return *datumVonText_; }
    platform::gui::TextField& DatumVon() const { return *datumVon_; }
    platform::gui::BevelButton& DatumVonKalender() const { return *datumVonKalender_; }
    platform::gui::Label& DatumBisText() const { return *datumBisText_; }
    platform::gui::TextField& DatumBis() const { return *datumBis_; }
    platform::gui::BevelButton& DatumBisKalender() const { return *datumBisKalender_; }
    platform::gui::Label& AnzahlText() const { return *anzahlText_; }
    platform::gui::TextField& Anzahl() const { return *anzahl_; }
    platform::gui::Label& AnzahlEinheit() const { return *anzahlEinheit_; }
    platform::gui::CheckBox& InitialWertCheck() const { return *initialWertCheck_; }

    // Keep-value legend and command buttons
    platform::gui::Separator& WinkelHorizontal() const { return *winkelHorizontal_; }
    platform::gui::Separator& WinkelVertikal() const { return *winkelVertikal_; }
    platform::gui::Label& UebernehmenText() const { return *uebernehmenText_; }
    platform::gui::PushButton& Ausgleich() const { return *ausgleich_; }
    platform::gui::PushButton& Abbrechen() const { return *abbrechen_; }
    platform::gui::PushButton& OK() const { return *ok_; }

    // Split page
    platform::gui::Label& SplittKtoText() const { return *splittKtoText_; }
    platform::gui::TextField& SplittKto() const { return *splittKto_; }
    platform::gui::BevelButton& SplittKtoPop() const { return *splittKtoPop_; }
    platform::gui::BevelButton& SplittPersPop() const { return *splittPersPop_; }
    platform::gui::Label& SplittKtoAus() const { return *splittKtoAus_; }
    platform::gui::Label& SplittKostText() const { return *splittKostText_; }
    platform::gui::TextField& SplittKost() const { return *splittKost_; }
    platform::gui::BevelButton& SplittKostPop() const { return *splittKostPop_; }
    platform::gui::Label& SplittKostAus() const { return *splittKostAus_; }
    platform::gui::Label& SplittStSchlText() const { return *splittStSchlText_; }
    platform::gui::TextField& SplittStSchl() const { return *splittStSchl_; }
    platform::gui::Label& SplittStSchlAus() const { return *splittStSchlAus_; }
    platform::gui::BevelButton& SplittStSchlPop() const { return *splittStSchlPop_; }
    platform::gui::Label& SplittBetragText() const { return *splittBetragText_; }
    platform::gui::TextField& SplittBetrag() const { return *splittBetrag_; }
    platform::gui::Label& SplittBetragWaehrung() const { return *splittBetragWaehrung_; }
    platform::gui::Label& SplittSteuerText() const { return *splittSteuerText_; }
    platform::gui::TextField& SplittSteuer() const { return *splittSteuer_; }
    platform::gui::Label& SplittSteuerWaehrung() const { return *splittSteuerWaehrung_; }
    platform::gui::Label& SplittTextText() const { return *splittTextText_; }
    platform::gui::TextField& SplittText() const { return *splittText_; }
    platform::gui::BevelButton& SplittEntfernen() const { return *splittEntfernen_; }
    platform::gui::BevelButton& SplittEinfuegen() const { return *splittEinfuegen_; }
    platform::gui::ListBox& SplittListe() const { return *splittListe_; }
    platform::gui::Label& SplittDifferenzText() const { return *splittDifferenzText_; }
    platform::gui::Label& SplittDifferenz() const { return *splittDifferenz_; }

    // Multiple-booking page
    platform::gui::ListBox& MehrfachListe() const { return *mehrfachListe_; }

    // A row of the form tables.
    struct Steuerelement;

private:
    static const std::vector<Steuerelement>& Formular();
    void CreateControls();
    platform::gui::Control& Erstelle(const Steuerelement& s);
    // Each wired event of the control calls the handler its row names.
    void Verdrahte(const Steuerelement& s, platform::gui::Control& control);
    // OK as the default button while the booking text or the split account has the focus.
    void VerdrahteOkVorgabe();
    // What the form itself does to a control when it is created, before the control's Open handler.
    void Eroeffne(const Steuerelement& s, platform::gui::Control& control);
    platform::gui::Container& ElternVon(const Steuerelement& s);
    void Zentriere();

    std::unique_ptr<BookingWindowHandlers> handlers_;
    bool geoeffnet_ = false; // opened once; a closed window is not opened again
    std::array<Zeile*, 12> zeilen_{};
    platform::gui::PagePanel* importiere_ = nullptr;
    platform::gui::Separator* importTrenn_ = nullptr;
    platform::gui::Separator* erweitertTrenn_ = nullptr;
    platform::gui::PagePanel* erweitert_ = nullptr;
    platform::gui::PagePanel* standard_ = nullptr;
    platform::gui::Canvas* importiereMacGiro_ = nullptr;
    platform::gui::Canvas* importiereBankX_ = nullptr;
    platform::gui::Canvas* importiereHibiscus_ = nullptr;
    platform::gui::Canvas* importiereDTA_ = nullptr;
    platform::gui::Canvas* importiereOutbank_ = nullptr;
    platform::gui::Canvas* importiereStarMoney_ = nullptr;
    platform::gui::Canvas* importiereMT940_ = nullptr;
    platform::gui::Canvas* importiereMoneyMoney_ = nullptr;
    platform::gui::Label* monatText_ = nullptr;
    platform::gui::TextField* monat_ = nullptr;
    platform::gui::Label* punkt_ = nullptr;
    platform::gui::Label* jahrText_ = nullptr;
    platform::gui::Label* belegNummerText_ = nullptr;
    platform::gui::TextField* belegNummer_ = nullptr;
    platform::gui::BevelButton* bankXListe_ = nullptr;
    platform::gui::BevelButton* dtaListe_ = nullptr;
    platform::gui::BevelButton* hibiscusListe_ = nullptr;
    platform::gui::BevelButton* outbankListe_ = nullptr;
    platform::gui::BevelButton* macGiroListe_ = nullptr;
    platform::gui::BevelButton* standardBevel_ = nullptr;
    platform::gui::Label* belegDatumText_ = nullptr;
    platform::gui::TextField* belegDatum_ = nullptr;
    platform::gui::BevelButton* belegdatumKalender_ = nullptr;
    platform::gui::BevelButton* anhang_ = nullptr;
    platform::gui::BevelButton* starMoneyListe_ = nullptr;
    platform::gui::BevelButton* mt940Liste_ = nullptr;
    platform::gui::BevelButton* moneyMoneyListe_ = nullptr;
    platform::gui::Label* sollKtoText_ = nullptr;
    platform::gui::TextField* sollKto_ = nullptr;
    platform::gui::BevelButton* sollKtoPop_ = nullptr;
    platform::gui::BevelButton* sollPersPop_ = nullptr;
    platform::gui::Label* sollKtoAus_ = nullptr;
    platform::gui::BevelButton* sollSplittBut_ = nullptr;
    platform::gui::BevelButton* sollMehrfachBut_ = nullptr;
    platform::gui::Label* sollKostText_ = nullptr;
    platform::gui::TextField* sollKost_ = nullptr;
    platform::gui::BevelButton* sollKostPop_ = nullptr;
    platform::gui::Label* sollKostAus_ = nullptr;
    platform::gui::Label* habenKtoText_ = nullptr;
    platform::gui::TextField* habenKto_ = nullptr;
    platform::gui::BevelButton* habenKtoPop_ = nullptr;
    platform::gui::BevelButton* habenPersPop_ = nullptr;
    platform::gui::Label* habenKtoAus_ = nullptr;
    platform::gui::BevelButton* habenSplittBut_ = nullptr;
    platform::gui::BevelButton* habenMehrfachBut_ = nullptr;
    platform::gui::Label* habenKostText_ = nullptr;
    platform::gui::TextField* habenKost_ = nullptr;
    platform::gui::BevelButton* habenKostPop_ = nullptr;
    platform::gui::Label* habenKostAus_ = nullptr;
    platform::gui::Label* steuerSchlText_ = nullptr;
    platform::gui::TextField* steuerSchl_ = nullptr;
    platform::gui::BevelButton* steuerSchlPop_ = nullptr;
    platform::gui::Label* steuerSchlAus_ = nullptr;
    platform::gui::Label* betragText_ = nullptr;
    platform::gui::TextField* betrag_ = nullptr;
    platform::gui::Label* betragWaehrung_ = nullptr;
    platform::gui::Label* steuerText_ = nullptr;
    platform::gui::TextField* steuer_ = nullptr;
    platform::gui::Label* steuerWaehrung_ = nullptr;
    platform::gui::Label* textText_ = nullptr;
    platform::gui::TextField* text_ = nullptr;
    platform::gui::BevelButton* dynTextPop_ = nullptr;
    platform::gui::BevelButton* textPop_ = nullptr;
    platform::gui::Label* leistungText_ = nullptr;
    platform::gui::TextField* leistung_ = nullptr;
    platform::gui::BevelButton* leistungKostenPop_ = nullptr;
    platform::gui::BevelButton* leistungZaehlerPop_ = nullptr;
    platform::gui::BevelButton* leistungZahlungPop_ = nullptr;
    platform::gui::Label* leistungAus_ = nullptr;
    platform::gui::Label* objektText_ = nullptr;
    platform::gui::TextField* objekt_ = nullptr;
    platform::gui::BevelButton* objektPop_ = nullptr;
    platform::gui::Label* objektAus_ = nullptr;
    platform::gui::Label* einheitText_ = nullptr;
    platform::gui::TextField* einheit_ = nullptr;
    platform::gui::BevelButton* einheitPop_ = nullptr;
    platform::gui::Label* einheitAus_ = nullptr;
    platform::gui::Label* datumVonText_ = nullptr;
    platform::gui::TextField* datumVon_ = nullptr;
    platform::gui::BevelButton* datumVonKalender_ = nullptr;
    platform::gui::Label* datumBisText_ = nullptr;
    platform::gui::TextField* datumBis_ = nullptr;
    platform::gui::BevelButton* datumBisKalender_ = nullptr;
    platform::gui::Label* anzahlText_ = nullptr;
    platform::gui::TextField* anzahl_ = nullptr;
    platform::gui::Label* anzahlEinheit_ = nullptr;
    platform::gui::CheckBox* initialWertCheck_ = nullptr;
    platform::gui::Separator* winkelHorizontal_ = nullptr;
    platform::gui::Separator* winkelVertikal_ = nullptr;
    platform::gui::Label* uebernehmenText_ = nullptr;
    platform::gui::PushButton* ausgleich_ = nullptr;
    platform::gui::PushButton* abbrechen_ = nullptr;
    platform::gui::PushButton* ok_ = nullptr;
    platform::gui::Label* splittKtoText_ = nullptr;
    platform::gui::TextField* splittKto_ = nullptr;
    platform::gui::BevelButton* splittKtoPop_ = nullptr;
    platform::gui::BevelButton* splittPersPop_ = nullptr;
    platform::gui::Label* splittKtoAus_ = nullptr;
    platform::gui::Label* splittKostText_ = nullptr;
    platform::gui::TextField* splittKost_ = nullptr;
    platform::gui::BevelButton* splittKostPop_ = nullptr;
    platform::gui::Label* splittKostAus_ = nullptr;
    platform::gui::Label* splittStSchlText_ = nullptr;
    platform::gui::TextField* splittStSchl_ = nullptr;
    platform::gui::Label* splittStSchlAus_ = nullptr;
    platform::gui::BevelButton* splittStSchlPop_ = nullptr;
    platform::gui::Label* splittBetragText_ = nullptr;
    platform::gui::TextField* splittBetrag_ = nullptr;
    platform::gui::Label* splittBetragWaehrung_ = nullptr;
    platform::gui::Label* splittSteuerText_ = nullptr;
    platform::gui::TextField* splittSteuer_ = nullptr;
    platform::gui::Label* splittSteuerWaehrung_ = nullptr;
    platform::gui::Label* splittTextText_ = nullptr;
    platform::gui::TextField* splittText_ = nullptr;
    platform::gui::BevelButton* splittEntfernen_ = nullptr;
    platform::gui::BevelButton* splittEinfuegen_ = nullptr;
    platform::gui::ListBox* splittListe_ = nullptr;
    platform::gui::Label* splittDifferenzText_ = nullptr;
    platform::gui::Label* splittDifferenz_ = nullptr;
    platform::gui::ListBox* mehrfachListe_ = nullptr;
};
