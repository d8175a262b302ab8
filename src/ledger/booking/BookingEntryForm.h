#pragma once
// The booking window's entry as a form without display: every field, label, menu and button the entry
// logic reads or writes, held as plain values, and the window's handlers, checks, proposals, refresh, OK
// gate and reset working on them. The window (BookingEntryHandlers) mirrors this form into its controls
// after each handler and reads what the user typed back in before the next; the tests drive it directly.
//
// How it behaves as the window's form does:
// - Setting a field's text to a different one runs that field's change handler at once, before the
//   setter goes on (SetzeText); the checks rely on it. A text longer than the field takes is cut to it,
//   as the toolkit's field cuts it.
// - A check writes its flag (the members ending in OK) and may leave a message for a tooltip under the
//   field; DimOK alone enables OK and marks the fields.
// - Menus are kept as entry lists, built when they are read (Eintraege): the moments at which the window
//   rebuilds a menu only record the filter, so opening, refreshing and resetting the window read no list
//   from the database; the window fills its menu button from the list when the user opens it.
// - A code typed into a field (account, cost centre, tax key, service, property, unit) passes by an exact
//   lookup of the client's master data of the kinds the field's menu offers, never by what the menu holds
//   after its last filtering; a lookup that fails fails the check.
// - TextAenderung is held, as a depth, for as long as a check, an enabling routine or the refresh runs;
//   the handlers that must not act on the window's own changes ask it.
// - Nothing here yields to the event loop.
//
// What the posting, the split and multiple modes and the clearing window add comes through the small
// interfaces BookingPosting, BookingModes and BookingClearing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/PopMenues.h"
#include "ui/helpers/AenderungsWaechter.h"

class BookingModes;
class BookingPosting;
class BookingClearing;

class BookingEntryForm {
public:
    // --- The controls the entry logic works on, by the form's names ---------------------------------------
    enum class Feld {
        Monat,
        BelegNummer,
        BelegDatum,
        SollKto,
        SollKost,
        HabenKto,
        HabenKost,
        SteuerSchl,
        Betrag,
        Steuer,
        Text,
        Leistung,
        Objekt,
        Einheit,
        DatumVon,
        DatumBis,
        Anzahl,
        SplittKto,
        SplittKost,
        SplittStSchl,
        SplittBetrag,
        SplittSteuer,
        SplittText,
        Anzahl_
    };
    enum class Anzeige {
        SollKtoText,
        HabenKtoText,
        Punkt,
        JahrText,
        BelegNummerText,
        BelegDatumText,
        SollKtoAus,
        SollKostText,
        SollKostAus,
        HabenKtoAus,
        HabenKostText,
        HabenKostAus,
        SteuerSchlText,
        SteuerSchlAus,
        SteuerText,
        SteuerWaehrung,
        LeistungText,
        LeistungAus,
        ObjektText,
        ObjektAus,
        EinheitText,
        EinheitAus,
        DatumVonText,
        DatumBisText,
        AnzahlText,
        AnzahlEinheit,
        SplittKtoAus,
        SplittKostAus,
        SplittStSchlText,
        SplittStSchlAus,
        SplittSteuerText,
        SplittSteuerWaehrung,
        Anzahl_
    };
    enum class Menue {
        SollKtoPop,
        SollPersPop,
        SollKostPop,
        HabenKtoPop,
        HabenPersPop,
        HabenKostPop,
        SteuerSchlPop,
        LeistungKostenPop,
        LeistungZaehlerPop,
        LeistungZahlungPop,
        ObjektPop,
        EinheitPop,
        TextPop,
        DynTextPop,
        SplittKtoPop,
        SplittPersPop,
        SplittKostPop,
        SplittStSchlPop,
        Anzahl_
    };
    enum class Knopf {
        BelegdatumKalender,
        DatumVonKalender,
        DatumBisKalender,
        SollSplittBut,
        HabenSplittBut,
        SollMehrfachBut,
        HabenMehrfachBut,
        Anhang,
        OK,
        Ausgleich,
        InitialWertCheck,
        Anzahl_
    };
    enum class Seite { Soll, Haben };

    struct FeldZustand {
        std::string text;
        bool aktiv = true;
        bool markiert = false; // marked at all: a field no check marked keeps the form's look
        bool fehler = false;   // marked in error: red italic, "?" while empty
        bool formel = false;   // light-yellow background; once set it stays
        int maxLaenge = 0;     // characters the field takes; 0 for no limit
    };
    struct AnzeigeZustand {
        std::string text;
        bool aktiv = true;
        bool sichtbar = true;
    };
    struct KnopfZustand {
        bool aktiv = true;
        bool sichtbar = true;
        bool gedrueckt = false; // a bevel button's pressed state, a check box's tick
    };
    struct MenueZustand {
        bool aktiv = true;
        bool veraltet = true; // the list is built from `filter` (and `objekt`) when it is read next
        std::string filter;
        std::string objekt;
        PopMenues::Menu eintraege;
    };
    // What the window does with its controls once a handler has run, in this order.
    struct Auftrag {
        enum class Art {
            Fokus,            // the focus into the field, its whole text selected
            Markieren,        // the field's whole text selected, the focus where it is
            Einfuegemarke,    // the insertion point after `position` characters
            Anfang,           // the field scrolled back to its first character
            Tooltip,          // `text` as a tooltip 5 pixels under the field
            DatenbankMeldung, // `text`, the database's message, under the field
        };
        Art art;
        Feld feld;
        std::string text;
        int position = 0;
        bool operator==(const Auftrag&) const = default;
    };

    BookingEntryForm(BookingModes& modi, BookingPosting& buchung, BookingClearing& ausgleich);

    // --- The form's state -----------------------------------------------------------------------------------
    FeldZustand& F(Feld f) { return felder_[Index(f)]; }
    const FeldZustand& F(Feld f) const { return felder_[Index(f)]; }
    AnzeigeZustand& A(Anzeige a) { return anzeigen_[Index(a)]; }
    const AnzeigeZustand& A(Anzeige a) const { return anzeigen_[Index(a)]; }
    KnopfZustand& K(Knopf k) { return knoepfe_[Index(k)]; }
    const KnopfZustand& K(Knopf k) const { return knoepfe_[Index(k)]; }
    MenueZustand& M(Menue m) { return menues_[Index(m)]; }
    // The keep-value box of element 0 to 5 or 7 to 11.
    KnopfZustand& Zeile(int index) { return zeilen_.at(static_cast<std::size_t>(index)); }
    const KnopfZustand& Zeile(int index) const { return zeilen_.at(static_cast<std::size_t>(index)); }
    const std::string& Text(Feld f) const { return F(f).text; }
    bool Aktiv(Feld f) const { return F(f).aktiv; }
    bool Gedrueckt(Knopf k) const { return K(k).gedrueckt; }

    // Writes the field's text as the program does: cut to what the field takes, and when it differs from
    // the text it had, the field's change handler runs before this returns.
    void SetzeText(Feld f, const std::string& text);
    // The text as the user's typing left it in the control, without running a handler (the window calls
    // the field's change handler itself).
    void UebernimmText(Feld f, const std::string& text);
    // Runs the field's change handler.
    void Geaendert(Feld f);
    void SetzeAktiv(Feld f, bool aktiv) { F(f).aktiv = aktiv; }
    // The field's mark: valid (black, upright) or in error (red italic, "?" while empty).
    void Markiere(Feld f, bool ok) {
        F(f).markiert = true;
        F(f).fehler = !ok;
    }
    // An amount or quantity field: the formula background while it holds a formula, else the mark.
    void MarkiereBetrag(Feld f, bool ok);
    void SetzeAnzeige(Anzeige a, const std::string& text) { A(a).text = text; }

    // The menu's list, built now when the last rebuild only recorded its filter.
    const PopMenues::Menu& Eintraege(Menue m);
    // Records that the menu is to be built from that filter (and for units, that property).
    void Baue(Menue m, const std::string& filter, const std::string& objekt = {});
    // The entry the menu marks as chosen: the first whose key (the text before its first blank) equals the
    // text of the field the menu belongs to; -1 for none, and always for the text menus.
    int Gewaehlt(Menue m);
    // The field a menu fills and the number of characters a chosen entry gives it.
    static std::optional<Feld> FeldVon(Menue m);

    // What the window is to do with its controls; taken once.
    std::vector<Auftrag> NimmAuftraege();
    const std::vector<Auftrag>& Auftraege() const { return auftraege_; }

    // --- Window properties (their meaning is the window's) ---------------------------------------------------
    std::string BetragFormel, SteuerFormel, AnzahlFormel;
    std::string AltSollKostSt, AltHabenKostSt, AltSteuerSchl;
    std::string AnhangPfadAbsolut, AnhangPfadShell;
    bool LeistungOK = true, AnzahlOK = true, DatumBisOK = true, DatumVonOK = true, ObjektOK = true, NutzerOK = true,
         EinheitOK = true;
    bool NutzerEbene = false;
    std::string LetztObjekt;
    bool AnzahlPflicht = false;
    AenderungsWaechter TextAenderung;
    bool BetragOK = false, BelegDatumOK = true, MonatOK = true, HabenKtoOK = false, SollKtoOK = false, SteuerOK = true,
         SteuerSchlOK = true, TextOK = false, SollKostOK = true, HabenKostOK = true;
    // Tax rates in hundredths of a percent (1900 is 19 %); 0 for no tax.
    std::int64_t Steuersatz = 0;
    // The split entry row's state, kept here for the split mode's handlers.
    bool SplittBetragOK = false, SplittKostOK = true, SplittKtoOK = false, SplittTextOK = false,
         SplittSteuerSchlOK = true, SplittSteuerOK = true;
    std::int64_t SplittSteuerSatz = 0;
    std::string SplittBetragFormel, SplittSteuerFormel, AltSplittSteuerSchl, AltSplittKostStell;
    std::vector<std::string> FestTextKuerzel;

    // The tax-key group of the main form or of the split row.
    struct SteuerGruppe {
        Feld schluessel;
        Menue pop;
        Anzeige aus;
        Feld betrag;
        Feld steuer;
        std::int64_t* satz;
        bool* ok;
    };
    SteuerGruppe HauptSteuer();
    SteuerGruppe SplittSteuerGruppe();

    // --- Window ---------------------------------------------------------------------------------------------
    void Event_Open();
    void DimControls();
    void DimOK();
    void DimAusgleich();
    void Aktualisiere();
    void DialogLoeschen();
    void Ausgleich_Action();
    // OK: posts when OK is enabled, then resets the form for the next entry. True when a booking was posted.
    bool OK_Action();

    // --- Voucher header ---------------------------------------------------------------------------------------
    void Monat_Open();
    void Punkt_Open();
    void JahrText_Open();
    void BelegNummer_Open();
    void BelegDatum_Open();
    void Monat_TextChange();
    void BelegDatum_TextChange();
    void BelegDatum_LostFocus();
    // Where the focus goes instead when the voucher date is disabled; nothing when it may stay.
    std::optional<Feld> BelegDatum_GotFocus() const;
    void BelegDatumTesten();
    void MonatTesten();

    // --- Accounts and cost centres --------------------------------------------------------------------------
    void KtoPop_Open(Seite s);
    void PersPop_Open(Seite s);
    void Kto_TextChange(Seite s);
    void Kto_LostFocus(Seite s);
    void KtoPop_MouseDown(Seite s);
    void PersPop_MouseDown(Seite s);
    void KtoPop_Action(Seite s, int index);
    void PersPop_Action(Seite s, int index);
    void Kost_TextChange(Seite s);
    void Kost_LostFocus(Seite s);
    void KostPop_MouseDown(Seite s);
    void KostPop_Action(Seite s, int index);
    void KontenTesten();
    bool SammelKontoTesten(bool bisher, Feld konto);
    void SplitKontoTesten();
    void SetzeSteuerSchlKostStell(Feld konto, Feld kost, std::string& altKost, SteuerGruppe gruppe,
                                  std::string& altSteuerSchl);
    bool KostStellTesten(Feld konto, Feld kost, Anzeige kostAus);
    void DimKostStell();
    void SetzeKstSt2Objekt();

    // --- Amount, tax, tax key, text ---------------------------------------------------------------------------
    bool BetragTesten(Feld betrag, Feld steuer, std::int64_t satz);
    bool SteuerTesten(Feld steuer) const;
    void BerechneSteuer(Feld betrag, Feld steuer, std::int64_t satz);
    void Betrag_GotFocus();
    void Betrag_LostFocus();
    void Betrag_TextChange();
    void Steuer_GotFocus();
    void Steuer_LostFocus();
    void Steuer_TextChange();
    void SteuerSchlTesten(SteuerGruppe gruppe);
    void SteuerSchl_TextChange();
    void SteuerSchl_LostFocus();
    void SteuerSchlPop_Open();
    void SteuerSchlPop_MouseDown();
    void SteuerSchlPop_Action(int index);
    void DimSteuerSchl();
    void DimSteuerSchl(bool haupt, bool splitt);
    bool TextTesten(Feld text) const;
    void Text_GotFocus();
    void Text_TextChange();
    void TextPop_Open();
    // False when the chosen entry is the last one, "Change menu": the window then shows the fixed-text
    // editor and calls TextPopNachEditor.
    bool TextPop_Action(int index);
    void TextPopNachEditor();
    void DynTextPop_Open();
    void DynTextPop_Action(int index);
    // The file chosen in the attachment dialog; nothing when the dialog was cancelled.
    void Anhang_Action(const std::optional<std::string>& pfad);

    // --- Service assignment -----------------------------------------------------------------------------------
    void SetzeLeistung(bool leistung, bool objekt, bool einheit, bool von, bool bis, bool anzahl, bool initial);
    void DimLeistung();
    void LeistungTesten();
    void ObjektTesten();
    void EinheitTesten();
    void NutzerTesten();
    void DatumTesten();
    // The date's seconds since 1 January 1970, 0 for none.
    std::int64_t DatumTestenVon();
    std::int64_t DatumTestenBis();
    void AnzahlTesten();
    std::string CalcObjektID(const std::string& sollKonto, const std::string& habenKonto) const;
    std::string CalcLeistungID() const;
    void LeistungPop_Open(Menue m);
    void Leistung_TextChange();
    void Leistung_LostFocus();
    void LeistungPop_MouseDown(Menue m);
    void LeistungPop_Action(Menue m, int index);
    void Objekt_TextChange();
    void Objekt_LostFocus();
    void ObjektPop_MouseDown();
    void ObjektPop_Action(int index);
    void Einheit_TextChange();
    void Einheit_LostFocus();
    void EinheitPop_MouseDown();
    void EinheitPop_Action(int index);
    void Datum_TextChange();
    void Datum_LostFocus(Feld f);
    void Anzahl_GotFocus();
    void Anzahl_LostFocus();
    void Anzahl_TextChange();

    BookingModes& Modi() { return modi_; }

private:
    // The split page's handlers work on the form's split fields with the form's own checks.
    friend class BookingSideModes;
    template <class E> static std::size_t Index(E e) { return static_cast<std::size_t>(e); }
    void Auftrage(Auftrag a) { auftraege_.push_back(std::move(a)); }
    void Tooltip(Feld f, const std::string& text) { Auftrage({Auftrag::Art::Tooltip, f, text}); }
    void Fokus(Feld f) { Auftrage({Auftrag::Art::Fokus, f, {}}); }
    // The field's key looked up exactly: the description when the client has it; the label shows it, or
    // a single blank.
    bool SchluesselPruefen(Feld f, Anzeige aus, const std::optional<std::string>& beschreibung);
    bool KontoPruefen(Feld konto, Anzeige aus);
    bool SplittModus() const { return Gedrueckt(Knopf::SollSplittBut) || Gedrueckt(Knopf::HabenSplittBut); }
    bool MehrfachModus() const { return Gedrueckt(Knopf::SollMehrfachBut) || Gedrueckt(Knopf::HabenMehrfachBut); }
    void FormelVerlassen(Feld f, std::string& formel, bool betrag);
    // The key a menu choice puts into its field (at most `laenge` characters); nothing when the choice is
    // to be ignored: no entry chosen, the menu disabled, or the window changing its own fields.
    std::optional<std::string> MenueWahl(Menue m, int index, std::size_t laenge);
    std::optional<std::int64_t> EinheitenObjekt() const;

    BookingModes& modi_;
    BookingPosting& buchung_;
    BookingClearing& ausgleich_;
    std::array<FeldZustand, static_cast<std::size_t>(Feld::Anzahl_)> felder_{};
    std::array<AnzeigeZustand, static_cast<std::size_t>(Anzeige::Anzahl_)> anzeigen_{};
    std::array<KnopfZustand, static_cast<std::size_t>(Knopf::Anzahl_)> knoepfe_{};
    std::array<MenueZustand, static_cast<std::size_t>(Menue::Anzahl_)> menues_{};
    std::array<KnopfZustand, 12> zeilen_{};
    std::vector<Auftrag> auftraege_;
    bool festTextLaeuft_ = false;
};
