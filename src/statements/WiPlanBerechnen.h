#pragma once
// The economic plan engine: evaluates the allocation-key lines for one occupant's plan year from the
// values of the base year (the calendar year before it), and computes the positions of the plan window.
// It is the year-based twin of AbrechnungBerechnen: the same stages for a formula, the same lookups of
// constants and text fields, but costs count their quantities in the base year, meters their consumption,
// nothing is weighted by the occupant's time, prepayments are no variables, and the occupant's share of
// a line's planned total follows from the two bases.
//
// Lookups go through a LookupMemo for one computation or run, as in the statement engine.

#include <cstdint>
#include <optional>
#include <string>

#include "core/FormelWoerter.h"
#include "platform/LocalizedText.h"
#include "platform/db/Database.h"
#include "statements/AllocationRules.h"
#include "statements/LookupMemo.h"
#include "statements/WiPlanListe.h"

// The plan context: property, unit and personal account numbers (1000, 10000 and 100000 for none) and
// the plan year.
struct WiPlanKontext {
    std::int64_t Objekt = AllocationRules::kKeinObjekt;
    std::int64_t Einheit = AllocationRules::kKeineEinheit;
    std::int64_t PersKto = AllocationRules::kKeinPersKonto;
    std::int64_t Jahr = 0;
};

class WiPlanBerechnen {
public:
    using Text = platform::LocalizedText::Constant;
    // The words of the built-in functions; kept beside the name rule, which keeps them out of names.
    static constexpr Text ResFunktionSumme = FormelWoerter::WiPlanSumme;
    static constexpr Text ResFunktionGesamt = FormelWoerter::WiPlanGesamt;
    static constexpr Text ResFehlerKonstante{"WiPlanBerechnen.ResFehlerKonstante", " (Constant @^1@ not found)"};
    static constexpr Text ResFehlerVariable{"WiPlanBerechnen.ResFehlerVariable", " (Variable @^1@ not found)"};
    static constexpr Text ResFehlerText{"WiPlanBerechnen.ResFehlerText", " (Text @^1@ not found)"};
    static constexpr Text ResFehlerFunktion{"WiPlanBerechnen.ResFehlerFunktion", " (parameter of function)"};
    static constexpr Text ResFehlerUeberlauf{"WiPlanBerechnen.ResFehlerUeberlauf", " (Number out of range)"};
    static constexpr Text ResFehlerJahr{"WiPlanBerechnen.ResFehlerJahr",
                                        "The plan year is not valid: it runs from 1717 to 9999."};
    static constexpr Text ResFehlerAbfrage{"WiPlanBerechnen.ResFehlerAbfrage",
                                           "The positions could not be computed: ^1"};

    virtual ~WiPlanBerechnen() = default;

    // One memo for everything computed while the run lives, such as the plans of a plan creation.
    class Lauf {
    public:
        explicit Lauf(WiPlanBerechnen& engine, bool merken = true);
        ~Lauf();
        Lauf(const Lauf&) = delete;
        Lauf& operator=(const Lauf&) = delete;
        LookupMemo& Memo() { return memo_; }

    private:
        WiPlanBerechnen& engine_;
        LookupMemo memo_;
        LookupMemo* previous_;
    };

    // The occupant's share of the planned total: planned total × (share base ÷ total base), rounded once to
    // whole minor units. Both bases 0 give 0; a total base of 0 with a share base gives the division error.
    virtual std::int64_t BerechneBetragAnteilig(double umlageGesamt, double umlageAnteil, std::int64_t planBetrag,
                                                bool& fehler, std::string& fehlerText);
    virtual double BerechneUmlageGesamt(const platform::db::RecordSet& zeile, const WiPlanKontext& kontext,
                                        bool& fehler, std::string& fehlerText);
    virtual double BerechneUmlageAnteilig(const platform::db::RecordSet& zeile, const WiPlanKontext& kontext,
                                          bool& fehler, std::string& fehlerText);
    virtual std::string ErsetzeVariablen(const std::string& text, const WiPlanKontext& kontext);
    virtual std::string BerechneTexte(const std::string& text, const WiPlanKontext& kontext);

    std::string GetKonstante(const std::string& name, std::int64_t objekt, std::int64_t einheit, std::int64_t persKto);
    std::string GetText(const std::string& name, std::int64_t objekt, std::int64_t einheit, std::int64_t persKto);
    // The quantities of a cost kind in the base year, each value weighted by its share of that year.
    std::string GetKosten(const std::string& name, const WiPlanKontext& kontext);
    // The consumption of a meter in the base year.
    std::string GetZaehler(const std::string& name, const WiPlanKontext& kontext);
    // Whether a value's span reaches into the base year (an open end runs on).
    static bool IsJahrInZeitraum(std::int64_t jahr, const Date& von, const Date& bis);
    // The share of a value's span that lies in the base year.
    static double BerechneWertInJahr(const Date& von, const Date& bis, std::int64_t jahr, bool inklusiv,
                                     bool verschieben);
    std::int64_t GetEbene(const std::string& variable);
    // A base rounded once to its 0 to 4 decimals, an exact half away from zero; other decimals leave it.
    // None when the rounded value leaves the 64-bit range, which puts the line in error.
    static std::optional<double> Runden(double wert, std::int64_t nachkomma) {
        return AllocationRules::Runden(wert, nachkomma);
    }

    std::string ErsetzeFunktionen(const std::string& formel, const WiPlanKontext& kontext);
    std::string ErsetzeFunktionenVariable(const std::string& formel);
    std::string ErsetzeFunktionenFest(const std::string& formel, const WiPlanKontext& kontext);
    void BerechneFunktion(std::string& formel, const std::string& wort, const WiPlanKontext& kontext);
    std::string BerechneFunktionGesamt(const std::string& argument, const WiPlanKontext& kontext);
    std::string BerechneFunktionSumme(const std::string& argument, const WiPlanKontext& kontext);

    // Computes the plan's positions from all allocation-key lines and appends them to the window's list,
    // which its caller has emptied; sets the total label and marks the positions as changed. False, with
    // the list, the label and the flag as they were and a message to the window, when the key lines cannot
    // be read, a lookup fails or the plan year is not valid; false also when a computation of this window is
    // running already.
    bool ErstelleListeBerechnen(WiPlanListe& fenster);

protected:
    LookupMemo* memo_ = nullptr;

private:
    class MemoFuerAufruf;
    double BerechneBasis(const platform::db::RecordSet& zeile, const char* spalte, const WiPlanKontext& kontext,
                         bool& fehler, std::string& fehlerText);
    std::string WertVariable(const std::string& name, const WiPlanKontext& kontext);
    LookupMemo& M() { return *memo_; }
};
