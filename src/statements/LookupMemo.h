#pragma once
// What the allocation engines read of the current client's master data and values, kept for one
// computation or one run and never longer: definitions by name, the identifiers behind property, unit and
// account numbers, the value rows of a definition and owner, the formula functions, the statement kind of
// an account, tax rates, the property and unit lists, the occupancy rows of a unit, and the sums the sum
// function has expanded for one context. A statement of 40 key lines asks the same things thousands of
// times; with the memo each is read once per run.
//
// With the memo the data is read in bulk, each piece once: all properties, units, personal accounts and
// occupancy rows of the client in one query each, the values of a constant or text field for all owners
// at once, the dated values of an owner for all definitions at once. Without memo (`merken` false) every
// question goes to the database by itself again, as the engines asked before; tests compare the two.
//
// Rows are taken in a stated order: definitions and occupancy rows by ID as a number; dated values by end
// date, then by ID; meter readings by date, readings of one day with the initial reading last (it starts
// the next span, so the reading that closes the old span comes first), then by ID. A query that fails
// raises LookupError with the database's message: a failed lookup never counts as "nothing found".

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "statements/AllocationRules.h"

class LookupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LookupMemo {
public:
    enum class Art { Texte, Konstanten, Kosten, Zahlungen, Zaehler };

    struct Definition {
        std::string ID;
        std::int64_t Ebene = 0;
    };
    // A cost value or a prepayment amount.
    struct Datiert {
        std::string ID;
        AllocationRules::Tag Von;
        AllocationRules::Tag Bis;
        std::int64_t Netto = 0;
        std::int64_t Brutto = 0;
        double Anzahl = 0;
    };
    // A meter reading that has a date.
    struct Ablesung {
        std::string ID;
        std::int64_t Datum = 0;
        double Stand = 0;
        bool Initial = false;
        std::int64_t Netto = 0;
        std::int64_t Brutto = 0;
    };
    struct Einheit {
        std::string ID;
        std::int64_t Nummer = 0;
    };

    explicit LookupMemo(bool merken = true);
    bool Merkt() const { return merken_; }

    // The definitions of the kind with exactly that name.
    const std::vector<Definition>& Definitionen(Art art, const std::string& name);
    // Identifiers of the record with the number: empty unless exactly one record has it.
    std::string ObjektID(std::int64_t nummer);
    std::string EinheitID(std::int64_t nummer);
    std::string PersKtoID(std::int64_t konto);
    // The number of the personal account with the identifier; 100000 unless exactly one has it.
    std::int64_t PersKtoKonto(const std::string& id);
    // Whether exactly one personal account has the number and it is settled gross.
    bool IsBrutto(std::int64_t konto);
    // The property of the first unit with the number; 1000 when there is none.
    std::int64_t Einheit2Objekt(std::int64_t einheit);
    // The rate of the tax key; none unless exactly one key has that text.
    std::optional<std::int64_t> Steuersatz(const std::string& schluessel);

    const std::vector<double>& KonstantenWerte(const std::string& konstantenID, const std::string& objektID);
    const std::vector<std::string>& TextInhalte(const std::string& textID, const std::string& objektID);
    const std::vector<Datiert>& KostenWerte(const std::string& kostenID, const std::string& objektID);
    const std::vector<Datiert>& ZahlungBetraege(const std::string& zahlungID, const std::string& objektID);
    const std::vector<Ablesung>& ZaehlerStaende(const std::string& zaehlerID, const std::string& objektID);

    // The formula functions by name.
    const std::vector<AllocationRules::Funktion>& Funktionen();
    // The numbers of the client's properties in number order.
    const std::vector<std::int64_t>& Objekte();
    // The units of a property in number order.
    const std::vector<Einheit>& EinheitenVonObjekt(std::int64_t objekt);
    // The occupancy rows of a unit.
    const std::vector<AllocationRules::Belegung>& Belegungen(const std::string& einheitID);

    // --- Values the two engines read alike --------------------------------------------------------------

    // The owner of a definition's values: the property (level 1), unit (2) or personal account (3) of the
    // numbers; empty for another level or a number that names no single record.
    std::string Besitzer(std::int64_t ebene, std::int64_t objekt, std::int64_t einheit, std::int64_t persKto);
    // A constant's value for its owner as number text: the first definition of the name decides the level;
    // `fehler` unless the owner has exactly one value row.
    std::string Konstante(const std::string& name, std::int64_t objekt, std::int64_t einheit, std::int64_t persKto,
                          const std::string& fehler);
    // A text field's content for its owner, unchanged; `fehler` unless exactly one definition has the name
    // and the owner exactly one content row.
    std::string TextWert(const std::string& name, std::int64_t objekt, std::int64_t einheit, std::int64_t persKto,
                         const std::string& fehler);
    // The level of the constant, cost kind, prepayment kind or meter (by its first six characters) that a
    // variable with its "@" signs names, looked for in that order; 0 when none has the name.
    std::int64_t Ebene(const std::string& variable);

    // Whether a sum function's argument is one variable that names a constant (and no text field): its
    // terms then depend on nothing but the owners the sum runs over, so statements and plans of one
    // property can share the expansion under the key below, which names exactly those owners: all
    // properties, the units of the unit's property, or their occupants within the span.
    bool IstKonstante(const std::string& argument);
    std::string KonstantenSummenSchluessel(const std::string& argument, std::int64_t ebene, std::int64_t einheit,
                                           std::int64_t von, std::int64_t bis);

    // The expansion of a sum function for a context, kept only while the memo remembers.
    const std::string* Summe(const std::string& schluessel) const;
    void MerkeSumme(const std::string& schluessel, std::string summe);

    // The queries this memo has sent.
    std::int64_t Abfragen() const { return abfragen_; }

private:
    struct Konto {
        std::int64_t Anzahl = 0;
        std::string ID;
        std::int64_t AbrechnungArt = 0;
    };
    struct EinheitNr {
        std::int64_t Anzahl = 0;
        std::string ID;
        std::int64_t ObjektNummer = AllocationRules::kKeinObjekt;
    };

    Konto KontoMitNummer(std::int64_t konto);
    EinheitNr EinheitMitNummer(std::int64_t einheit);
    void LadeObjekte();
    void LadeEinheiten();
    void LadeKonten();
    void LadeNutzer();

    // Takes a freshly read value: remembered under the key, or, without memo, kept apart until the memo
    // ends, so a reference handed out stays valid while a later question reads the same key again.
    template <class T, class Map, class Key> const T& Keep(Map& map, const Key& key, T value);

    bool merken_;
    std::int64_t abfragen_ = 0;
    std::map<std::pair<Art, std::string>, std::vector<Definition>> definitionen_;
    std::unordered_map<std::int64_t, std::string> objektIDs_;
    std::unordered_map<std::int64_t, EinheitNr> einheiten_;
    std::unordered_map<std::int64_t, Konto> konten_;
    std::unordered_map<std::string, std::int64_t> kontoNummern_;
    std::unordered_map<std::string, std::optional<std::int64_t>> steuersaetze_;
    std::map<std::pair<std::string, std::string>, std::vector<double>> konstantenWerte_;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> textInhalte_;
    std::map<std::pair<std::string, std::string>, std::vector<Datiert>> kostenWerte_;
    std::map<std::pair<std::string, std::string>, std::vector<Datiert>> zahlungBetraege_;
    std::map<std::pair<std::string, std::string>, std::vector<Ablesung>> zaehlerStaende_;
    std::optional<std::vector<AllocationRules::Funktion>> funktionen_;
    std::optional<std::vector<std::int64_t>> objekte_;
    std::unordered_map<std::int64_t, std::vector<Einheit>> einheitenVonObjekt_;
    std::unordered_map<std::string, std::vector<AllocationRules::Belegung>> belegungen_;
    std::unordered_map<std::string, std::string> summen_;
    // What the memo has read in bulk.
    bool objekteGeladen_ = false, einheitenGeladen_ = false, kontenGeladen_ = false, nutzerGeladen_ = false;
    std::unordered_set<std::string> konstantenGeladen_, texteGeladen_, kostenGeladen_, zahlungenGeladen_,
        zaehlerGeladen_;
    // Without memo: every value handed out, kept until the memo ends.
    std::deque<std::vector<Definition>> keptDefinitionen_;
    std::deque<std::vector<double>> keptDoubles_;
    std::deque<std::vector<std::string>> keptTexte_;
    std::deque<std::vector<Datiert>> keptDatiert_;
    std::deque<std::vector<Ablesung>> keptAblesungen_;
    std::deque<std::vector<AllocationRules::Funktion>> keptFunktionen_;
    std::deque<std::vector<std::int64_t>> keptZahlen_;
    std::deque<std::vector<Einheit>> keptEinheiten_;
    std::deque<std::vector<AllocationRules::Belegung>> keptBelegungen_;
};
