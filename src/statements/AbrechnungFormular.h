#pragma once
// The statement form model: everything the statement window shows and keeps for one statement, as plain
// values. Field texts and labels as the user sees them, the status menu with its chosen entry, the
// enabled states of the buttons, the validity mark of every checked field, the remembered inputs of the
// last list build, the kept dates, and the position list (fifteen cells a row, AbrechnungListe.h). The
// operations on it (save, opening, list build, usage line) are AbrechnungBearbeiten's; a window mirrors
// the model into its controls and calls them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Date.h"
#include "statements/AbrechnungListe.h"
#include "statements/FormularHost.h"
#include "statements/PositionsListe.h"
#include "ui/helpers/AenderungsWaechter.h"

class AbrechnungFormular;

// The values of a statement's header row (table Abrechnungen) as one save writes them.
struct AbrechnungKopf {
    std::string AbrechnungsID;
    std::int64_t Nummer = 0;
    std::int64_t AbrechnungsJahr = 0;
    std::int64_t AbrechnungsMonat = 0;
    std::int64_t AbrechStatus = 1;
    std::string Bemerkung;
    bool BerechnungAktuell = true;
    std::int64_t BisJahr = 0, BisMonat = 0, VonJahr = 0, VonMonat = 0;
    std::int64_t Brutto = 0, Steuer = 0;
    std::int64_t EinheitNummer = 0, ObjektNummer = 0, PersKto = 0;
    Date Erstellt;
    Date Mahnung1, Mahnung2, Mahnung3; // the no-date value when there was none
    bool Gebucht = false, Storniert = false;
    std::string KdAnrede, KdName, KdZusatz, KdStrasse, KdPLZ, KdOrt, KdLand;
    std::string OpID;
    std::int64_t VerbuchJahr = 0, VerbuchMonat = 0;
};

// The journal rows and open item that posting or reversing the statement planned. They are written by
// the next save, inside its transaction, after the header and the positions; nothing of them reaches the
// database or the form before that save commits.
class AbrechnungBuchungsPlan {
public:
    virtual ~AbrechnungBuchungsPlan() = default;
    // The header values the posting changes (booked and reversed flags, status, open item).
    virtual void Kopf(AbrechnungKopf& kopf) { (void)kopf; }
    // Writes the planned rows; numbers are drawn here, under the number lock the save holds. False, with
    // the reason, rolls the whole save back.
    virtual bool Schreiben(const AbrechnungKopf& kopf, std::string& meldung) = 0;
    // After the commit: the form's state that the posting changes.
    virtual void NachCommit(AbrechnungFormular& form) { (void)form; }
};

class AbrechnungFormular : public AbrechnungListe {
public:
    AbrechnungFormular() = default;
    AbrechnungFormular(const AbrechnungFormular&) = delete;
    AbrechnungFormular& operator=(const AbrechnungFormular&) = delete;

    // --- Text fields ---
    std::string Nummer, Erstellt, AbrechStatus, Bemerkung;
    std::string VonMonat, VonJahr, BisMonat, BisJahr;
    std::string Objekt, Einheit, PersKto;
    std::string VerbuchMonat, VerbuchJahr;

    // --- Labels ---
    std::string PersKtoAus, ObjektAus, EinheitAus;
    std::string AnredeAus, NameAus, ZusatzAus, StrasseAus, PLZAus, OrtAus, LandAus;
    std::string NettoSumme, MwstSumme, BruttoSumme;
    bool ErgebnisSichtbar = false;
    bool HinweisSichtbar = false;
    // The usage line: the months of the occupant's use within the period, shown when they differ from it.
    std::string NutzungVonMonat, NutzungVonJahr, NutzungBisMonat, NutzungBisJahr;
    bool NutzungSichtbar = true;

    // --- Status menu: its entries and the chosen one (-1 none); entry k stands for stored status k + 1 ---
    std::vector<std::string> AbrechStatusMenue;
    int AbrechStatusIndex = -1;

    // --- Menu buttons beside the period and posting fields: the marked entry (-1 none) ---
    int VonMonatWahl = 0, VonJahrWahl = 0, BisMonatWahl = 0, BisJahrWahl = 0;
    int VerbuchMonatWahl = 0, VerbuchJahrWahl = 0;
    // The first of the 21 years the year menus list: five before the calendar year of the opening.
    int ErstesMenueJahr = 0;

    // --- Window and buttons ---
    std::string Titel;
    std::string OKText;
    bool OKAktiv = false;
    // Return presses OK: only while the remark has the focus.
    bool OKStandard = false;
    bool AbbrechenAktiv = true;
    bool AktualisierenAktiv = false;
    bool InArbeitSichtbar = false;
    bool NummerNurLesen = false;
    bool NummerRot = false;
    bool DruckAktiv = false, BuchAktiv = false, StornoAktiv = false;
    // The posting month and year and Book and Reverse are part of the form (bookkeeping mode).
    bool Buchhaltung = false;
    // From the status entered on the header is frozen: period, property, unit, account and posting
    // fields read-only in red, their menus disabled. The date field stays open in a reminder status.
    bool KopfEditierbar = true;
    bool ErstelltEditierbar = true;
    bool ErstelltRot = false;
    bool KalenderAktiv = true;
    // A message the period check asks to show as a tooltip under the to-year; the window shows it once.
    std::string ZeitraumHinweis;

    // --- State ---
    bool Aendern = false;
    // Held while the program writes the form itself: the fields' handlers then hold back. A depth, so a
    // check run inside another routine leaves it held for that routine.
    AenderungsWaechter TextAenderung;
    bool ZeitraumGeaendert = false;
    // The shortcuts of the remark's fixed texts, read when the remark gains the focus.
    std::vector<std::string> FestTextKuerzel;
    std::string AbrechnungsID;
    std::string OPID;
    std::string AllgemeinDatum, MahnDatum1, MahnDatum2, MahnDatum3;
    std::int64_t AbrechStatusDB = 0;
    bool Gebucht = false, Storniert = false;
    std::string AltObjekt, AltEinheit, AltPersKto, AltVonMonat, AltVonJahr, AltBisMonat, AltBisJahr;
    std::int64_t AltAbrechStatus = 0;
    bool NummerOK = true, AbrechStatusOK = true, ErstelltOK = true, PersKtoOK = false, ObjektOK = true,
         EinheitOK = false, VonMonatOK = false, VonJahrOK = false, BisMonatOK = false, BisJahrOK = false,
         BuchMonatOK = false, BuchJahrOK = false, Mahnung1OK = true, Mahnung2OK = true, Mahnung3OK = true;
    // The last list build could neither read nor compute the positions: the list shown is not the
    // statement's, so nothing may be saved until a build succeeds.
    bool PositionenFehler = false;
    // Posting or reversal planned by the window, written by the next save.
    std::unique_ptr<AbrechnungBuchungsPlan> Buchung;

    // --- The position list: in memory unless a window puts its own list in ---
    PositionsTabelle& Liste() { return *liste_; }
    const PositionsTabelle& Liste() const { return *liste_; }
    void SetzeListe(PositionsTabelle& liste) { liste_ = &liste; }
    const PositionsPuffer& Puffer() const { return puffer_; }

    FormularHost& Host() const { return *host_; }
    void SetzeHost(FormularHost& host) { host_ = &host; }

    // The status the statement has: the chosen entry, or the stored status while the menu cannot show it
    // (a booked statement outside bookkeeping mode, shown on the menu's last entry).
    bool StatusVerborgen() const {
        const auto n = static_cast<std::int64_t>(AbrechStatusMenue.size());
        return AbrechStatusDB >= n && AbrechStatusDB <= 8 && AbrechStatusIndex == n - 1;
    }
    std::int64_t StatusIndex() const { return StatusVerborgen() ? AbrechStatusDB : AbrechStatusIndex; }

    // The status menu on a reminder level (entries 4 to 6): the date field then shows that reminder's date.
    int MahnStufe() const { return AbrechStatusIndex >= 4 && AbrechStatusIndex <= 6 ? AbrechStatusIndex - 3 : 0; }
    std::string& MahnDatum(int stufe);

    // --- AbrechnungListe ---
    PositionsListe& Hauptliste() override { return *liste_; }
    AbrechnungEingaben Eingaben() override;
    void SetzeSummen(const std::string& netto, const std::string& mwst, const std::string& brutto) override;
    void DimErgebnis(bool zeigen) override { ErgebnisSichtbar = zeigen; }
    // The sums as net, VAT and gross rows; else one amount row (no VAT) or none.
    bool DreiSummenZeilen() const { return ErgebnisSichtbar && !NettoSumme.empty(); }
    // A position of the list is marked in error.
    bool PositionMitFehler() const;
    void Meldung(const std::string& text) override { host_->Meldung(text); }

private:
    PositionsPuffer puffer_;
    PositionsTabelle* liste_ = &puffer_;
    FormularHost* host_ = &FormularHost::Keiner();
};
