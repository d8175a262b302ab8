#pragma once
// The position list of a statement or economic plan window, as the two position computations fill it:
// rows appended with all cells empty, then cells given a text, an alignment or a check state. The
// windows implement it over their list boxes; tests over a list in memory. The statement window adds its
// inputs, sum labels and per-rate sums (AbrechnungListe), the plan window its inputs and total label
// (WiPlanListe).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PositionsListe {
public:
    enum class Ausrichtung { Standard, Links, Rechts };

    virtual ~PositionsListe() = default;

    virtual void SetzeSchrift(const std::string& name, std::int64_t groesse) = 0;
    // Appends a row whose cells are all empty and answers its index.
    virtual int ZeileAnhaengen() = 0;
    virtual void SetzeText(int zeile, int spalte, const std::string& text) = 0;
    virtual void SetzeAusrichtung(int zeile, int spalte, Ausrichtung ausrichtung) = 0;
    virtual void SetzeHaken(int zeile, int spalte, bool gesetzt) = 0;
};

// A position list that can also be read back and emptied: what the storage of statements and plans reads
// when it writes the rows, and what a list build empties first. A cell never set reads as the empty text
// and as a clear check.
class PositionsTabelle : public PositionsListe {
public:
    virtual int Anzahl() const = 0;
    virtual std::string Text(int zeile, int spalte) const = 0;
    virtual bool Haken(int zeile, int spalte) const = 0;
    virtual void Leeren() = 0;
};

// A position list held in memory: the computations build their rows here and hand them to the window's
// list only once they are complete, so a computation that fails leaves the window's list as it was. The
// form models of the statement and plan windows keep their rows in one too, while no window shows them.
class PositionsPuffer : public PositionsTabelle {
public:
    struct Zelle {
        std::optional<std::string> Text;
        std::optional<PositionsListe::Ausrichtung> Ausrichten;
        std::optional<bool> Haken;
    };
    using Zeile = std::vector<Zelle>;

    void SetzeSchrift(const std::string& name, std::int64_t groesse) override {
        schrift_ = name;
        groesse_ = groesse;
    }
    int ZeileAnhaengen() override;
    void SetzeText(int zeile, int spalte, const std::string& text) override;
    void SetzeAusrichtung(int zeile, int spalte, PositionsListe::Ausrichtung ausrichtung) override;
    void SetzeHaken(int zeile, int spalte, bool gesetzt) override;

    int Anzahl() const override { return static_cast<int>(zeilen_.size()); }
    std::string Text(int zeile, int spalte) const override;
    bool Haken(int zeile, int spalte) const override;
    PositionsListe::Ausrichtung Ausrichten(int zeile, int spalte) const;
    void Leeren() override { zeilen_.clear(); }
    const std::string& Schrift() const { return schrift_; }
    std::int64_t SchriftGroesse() const { return groesse_; }

    const std::vector<Zeile>& Zeilen() const { return zeilen_; }
    // Appends the rows to the list, cell by cell, as they were set here.
    void Uebertrage(PositionsListe& liste) const;

private:
    Zelle& At(int zeile, int spalte);
    const Zelle* Finde(int zeile, int spalte) const;
    std::vector<Zeile> zeilen_;
    std::string schrift_;
    std::int64_t groesse_ = 0;
};
