#pragma once
// The statement engine: evaluates the allocation-key lines (table VerteilSchluessel) for one occupant of
// one unit over a statement period, and computes the positions of the statement window from them.
//
// A line carries four formulas: the total base, the occupant's share of the base, the total amount and
// the occupant's share amount. Each passes these stages: upper case; named formula functions, then the
// built-in total and sum functions; formula variables ("@NAME@") replaced by the values of the context,
// time-weighted over the period; the formula evaluator; one rounding. Errors inside a formula are never
// raised: they travel as text ("Error (...)") in the formula and mark the line as failed.
//
// Every lookup goes through a LookupMemo that lives for one computation, or for a run (Lauf) over many
// statements, and never longer. A query that fails raises LookupError; the position computation reports
// it and leaves the window's positions as they were. Nothing here yields to the event loop inside a
// formula, and nothing writes to the database.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Date.h"
#include "core/FormelWoerter.h"
#include "platform/LocalizedText.h"
#include "platform/db/Database.h"
#include "statements/AbrechnungListe.h"
#include "statements/AllocationRules.h"
#include "statements/LookupMemo.h"

// The evaluation context of one occupant: the numbers of property, unit and personal account (1000,
// 10000 and 100000 for none), the period's first and last day, and the occupant's span within it.
struct AbrechnungKontext {
    std::int64_t Objekt = AllocationRules::kKeinObjekt;
    std::int64_t Einheit = AllocationRules::kKeineEinheit;
    std::int64_t PersKto = AllocationRules::kKeinPersKonto;
    Date VonDatum;
    Date BisDatum;
    Date NutzerVon;
    Date NutzerBis;
};

class AbrechnungBerechnen {
public:
    using Text = platform::LocalizedText::Constant;
    // The words of the built-in functions; kept beside the name rule, which keeps them out of names.
    static constexpr Text ResFunktionGesamt = FormelWoerter::AbrechnungGesamt;
    static constexpr Text ResFunktionSumme = FormelWoerter::AbrechnungSumme;
    static constexpr Text ResFehlerVariable{"AbrechnungBerechnen.ResFehlerVariable", " (Variable @^1@ not found)"};
    static constexpr Text ResFehlerKonstante{"AbrechnungBerechnen.ResFehlerKonstante", " (Constant @^1@ not found)"};
    static constexpr Text ResFehlerText{"AbrechnungBerechnen.ResFehlerText", " (Text @^1@ not found)"};
    static constexpr Text ResFehlerFunktion{"AbrechnungBerechnen.ResFehlerFunktion", " (parameter of function)"};
    static constexpr Text ResFehlerSteuerSchluessel{"AbrechnungBerechnen.ResFehlerSteuerSchluessel",
                                                    " (Tax key ^1 not found)"};
    static constexpr Text ResFehlerUeberlauf{"AbrechnungBerechnen.ResFehlerUeberlauf", " (Number out of range)"};
    static constexpr Text ResFehlerZeitraum{"AbrechnungBerechnen.ResFehlerZeitraum",
                                            "The statement period is not valid: months run from 1 to 12, years "
                                            "from 1716 to 9999."};
    static constexpr Text ResFehlerAbfrage{"AbrechnungBerechnen.ResFehlerAbfrage",
                                           "The positions could not be computed: ^1"};

    virtual ~AbrechnungBerechnen() = default;

    // One memo for everything computed while the run lives, such as the statements of a batch creation.
    // Without a run each operation, and each position computation, has a memo of its own.
    class Lauf {
    public:
        explicit Lauf(AbrechnungBerechnen& engine, bool merken = true);
        ~Lauf();
        Lauf(const Lauf&) = delete;
        Lauf& operator=(const Lauf&) = delete;
        LookupMemo& Memo() { return memo_; }

    private:
        AbrechnungBerechnen& engine_;
        LookupMemo memo_;
        LookupMemo* previous_;
    };

    // --- Allocation lines ------------------------------------------------------------------------------
    // Each takes the current row of a record set over VerteilSchluessel, the context, the line's error flag
    // (only ever set) and an error text (set to the problem, or emptied by a sound evaluation).

    virtual void BerechneBetragAnteilig(const platform::db::RecordSet& zeile, const AbrechnungKontext& kontext,
                                        std::int64_t& anteil, std::int64_t& steuer, std::int64_t& steuerSatz,
                                        std::string& steuerSchluessel, std::int64_t& konto, std::int64_t& kostStell,
                                        bool& fehler, std::string& fehlerText);
    virtual std::int64_t BerechneBetragGesamt(const platform::db::RecordSet& zeile, const AbrechnungKontext& kontext,
                                              bool& fehler, std::string& fehlerText);
    virtual double BerechneUmlageGesamt(const platform::db::RecordSet& zeile, const AbrechnungKontext& kontext,
                                        bool& fehler, std::string& fehlerText);
    virtual double BerechneUmlageAnteilig(const platform::db::RecordSet& zeile, const AbrechnungKontext& kontext,
                                          bool& fehler, std::string& fehlerText);

    // --- Variables, texts and the period -------------------------------------------------------------

    virtual std::string ErsetzeVariablen(const std::string& formel, const AbrechnungKontext& kontext, bool anteil,
                                         bool betrag);
    // The first day of the month, or with `monatsEnde` its last; none for a month outside 1 to 12 or a year
    // outside 1716 to 9999, which make no statement period.
    virtual std::optional<Date> GetDatum(const std::string& monat, const std::string& jahr, bool monatsEnde);
    virtual std::string BerechneTexte(const std::string& text, const AbrechnungKontext& kontext);
    // The occupant's span within the period: the hull of the account's occupancy rows of the unit that
    // meet the period (bounds counted), clipped to it; both the period's end when none meets it.
    virtual void GetNutzerZeiten(std::int64_t persKto, std::int64_t einheit, const Date& von, const Date& bis,
                                 Date& nutzerVon, Date& nutzerBis);

    // The level (1 property, 2 unit, 3 personal account) of the constant, cost kind, prepayment kind or
    // meter a variable "@NAME@" names; 0 when it names none of them.
    std::int64_t GetEbene(const std::string& variable);
    std::string GetKonstante(const std::string& name, std::int64_t objekt, std::int64_t einheit, std::int64_t persKto);
    std::string GetText(const std::string& name, std::int64_t objekt, std::int64_t einheit, std::int64_t persKto);
    std::string GetKosten(const std::string& name, const AbrechnungKontext& kontext, bool anteil, bool betrag);
    std::string GetZahlung(const std::string& name, const AbrechnungKontext& kontext, bool anteil);
    std::string GetZaehler(const std::string& name, const AbrechnungKontext& kontext, bool anteil);
    bool IsBruttoVerbuchung(std::int64_t persKto);

    // A base rounded once to its 0 to 4 decimals, an exact half away from zero; other decimals leave it.
    // None when the rounded value leaves the 64-bit range, which puts the line in error.
    static std::optional<double> Runden(double wert, std::int64_t nachkomma) {
        return AllocationRules::Runden(wert, nachkomma);
    }

    // --- Time shares ---------------------------------------------------------------------------------

    // The share of a value's span that falls into the window (dates taken as calendar days).
    static double BerechneWertInZeitraum(const Date& wertVon, const Date& wertBis, const Date& von, const Date& bis,
                                         bool inklusiv, bool verschieben);
    // The occupant's part of a value's time: of the value's days within the period, the share inside the
    // account's own occupancy rows of the unit.
    double BerechneNutzerInZeitraum(const Date& wertVon, const Date& wertBis, std::int64_t einheit,
                                    std::int64_t persKto, const Date& von, const Date& bis, bool inklusiv);
    static bool IsZeitraumInZeitraum(const Date& von1, const Date& bis1, const Date& von2, const Date& bis2);
    static bool IsDatumInZeitraum(const Date& von, const Date& bis, const Date& datum);
    // The account number of the unit's first occupant (by row) whose row meets the span; 100000 for none.
    std::int64_t GetPersKonto(std::int64_t einheit, const Date& von, const Date& bis);

    // --- Functions -----------------------------------------------------------------------------------

    std::string ErsetzeFunktionen(const std::string& formel, const AbrechnungKontext& kontext, bool anteil,
                                  bool betrag);
    std::string ErsetzeFunktionenVariable(const std::string& formel);
    std::string ErsetzeFunktionenFest(const std::string& formel, const AbrechnungKontext& kontext, bool anteil,
                                      bool betrag);
    void BerechneFunktion(std::string& formel, const std::string& wort, const AbrechnungKontext& kontext, bool anteil,
                          bool betrag);
    std::string BerechneFunktionGesamt(const std::string& argument, const AbrechnungKontext& kontext, bool betrag);
    std::string BerechneFunktionSumme(const std::string& argument, const AbrechnungKontext& kontext, bool anteil,
                                      bool betrag);

    // --- Positions of the statement window -------------------------------------------------------------

    // Computes the statement's positions from all allocation-key lines and appends them to the window's
    // list, which its caller has emptied; sets the sum labels and per-rate sums and marks the positions as
    // changed. False, with the list, the labels, the sums and the flag as they were and a message to the
    // window, when the key lines cannot be read, a lookup fails or the period is not valid; false also
    // when a computation of this window is running already.
    bool ErstelleListeBerechnen(AbrechnungListe& fenster);

protected:
    LookupMemo* memo_ = nullptr;

private:
    class MemoFuerAufruf;
    double BerechneBasis(const platform::db::RecordSet& zeile, const char* spalte, const AbrechnungKontext& kontext,
                         bool anteil, bool& fehler, std::string& fehlerText);
    std::optional<std::int64_t> BerechneBetrag(const platform::db::RecordSet& zeile, const char* spalte,
                                               const AbrechnungKontext& kontext, bool anteil, bool& fehler,
                                               std::string& fehlerText);
    std::string Substituiere(const std::string& formel, const AbrechnungKontext& kontext, bool anteil, bool betrag);
    std::string WertVariable(const std::string& name, bool geschlossen, const AbrechnungKontext& kontext, bool anteil,
                             bool betrag);
    std::string Besitzer(std::int64_t ebene, std::int64_t objekt, std::int64_t einheit, std::int64_t persKto);
    double NutzerFaktor(std::int64_t wertVon, const AllocationRules::Tag& wertBis, std::int64_t einheit,
                        std::int64_t persKto, std::int64_t von, std::int64_t bis, bool inklusiv);
    std::string Summiere(const std::vector<LookupMemo::Datiert>& werte, const AbrechnungKontext& kontext, bool anteil,
                         bool abziehen, const std::string& name);
    LookupMemo& M();
};
