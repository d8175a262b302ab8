#include "statements/AbrechnungNeuBerechnen.h"

#include "core/DBInterface.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/TransactionScope.h"
#include "statements/StoredPositions.h"

using platform::db::RecordSet;

namespace {

std::string DatenbankMeldung() {
    return GlobaleDaten::Datenbank ? GlobaleDaten::Datenbank->ErrorMessage() : std::string();
}

std::int64_t Spalte(const RecordSet& rs, const char* spalte, std::int64_t kein) {
    return rs.IsNull(spalte) ? kein : rs.Int64Value(spalte);
}

// What the computation of a statement reads of its header; the transaction writes only while the header
// still holds it.
struct Kopf {
    bool Gebucht = false;
    std::int64_t Objekt = 0, Einheit = 0, PersKto = 0;
    std::int64_t VonMonat = 0, VonJahr = 0, BisMonat = 0, BisJahr = 0;

    static Kopf Von(const RecordSet& rs) {
        Kopf k;
        k.Gebucht = rs.BooleanValue("Gebucht");
        k.Objekt = Spalte(rs, "ObjektNummer", AllocationRules::kKeinObjekt);
        k.Einheit = Spalte(rs, "EinheitNummer", AllocationRules::kKeineEinheit);
        k.PersKto = Spalte(rs, "PersKto", AllocationRules::kKeinPersKonto);
        k.VonMonat = rs.Int64Value("VonMonat");
        k.VonJahr = rs.Int64Value("VonJahr");
        k.BisMonat = rs.Int64Value("BisMonat");
        k.BisJahr = rs.Int64Value("BisJahr");
        return k;
    }
    bool operator==(const Kopf&) const = default;

    // The statement window's fields as its opening fills them from the header.
    AbrechnungEingaben Eingaben() const {
        return {StringUtils::Monat2Text(VonMonat),  StringUtils::Jahr2Text(VonJahr),
                StringUtils::Monat2Text(BisMonat),  StringUtils::Jahr2Text(BisJahr),
                StringUtils::PersKto2Text(PersKto), StringUtils::Einheit2Text(Einheit),
                StringUtils::Objekt2Text(Objekt)};
    }
};

// The statement window as the run fills it from a stored header: the computation runs on it exactly as
// on the window, so window and run store the same rows.
class Fenster : public AbrechnungListe {
public:
    explicit Fenster(AbrechnungEingaben eingaben) : eingaben_(std::move(eingaben)) {}

    PositionsPuffer liste;
    std::string netto, mwst, brutto;
    std::string meldung;

    PositionsListe& Hauptliste() override { return liste; }
    AbrechnungEingaben Eingaben() override { return eingaben_; }
    void SetzeSummen(const std::string& n, const std::string& m, const std::string& b) override {
        netto = n;
        mwst = m;
        brutto = b;
    }
    void DimErgebnis(bool) override {}
    void Meldung(const std::string& text) override { meldung = text; }

private:
    AbrechnungEingaben eingaben_;
};

} // namespace

std::string AbrechnungNeuBerechnen::Ergebnis::Meldung() const {
    std::string text;
    if (!Fehler.empty()) {
        text += ResFehlerListe();
        for (const auto& b : Fehler)
            text += "\r" + b.Name + ": " + b.Grund;
    }
    if (!Gebucht.empty()) {
        if (!text.empty())
            text += "\r\r";
        text += ResGebuchtListe();
        for (const auto& b : Gebucht)
            text += "\r" + b.Name;
    }
    return text;
}

AbrechnungNeuBerechnen::Ergebnis
AbrechnungNeuBerechnen::Berechnen(const std::vector<std::string>& abrechnungsIDs,
                                  const std::function<void(std::size_t)>& fortschritt) {
    Ergebnis ergebnis;
    {
        // The lookups of master data are shared by every statement of the run.
        Lauf lauf(*this);
        for (std::size_t i = 0; i < abrechnungsIDs.size(); ++i) {
            if (fortschritt)
                fortschritt(i);
            Benannt benannt;
            switch (BerechneNutzer(abrechnungsIDs[i], benannt)) {
            case Ausgang::Berechnet:
                ergebnis.Berechnet.push_back(abrechnungsIDs[i]);
                break;
            case Ausgang::Gebucht:
                ergebnis.Gebucht.push_back(std::move(benannt));
                break;
            case Ausgang::Fehler:
                ergebnis.Fehler.push_back(std::move(benannt));
                break;
            case Ausgang::Uebergangen:
                break;
            }
        }
    }
    if (auto& refresh = Environment::Current().refreshWindows)
        refresh(false, false);
    return ergebnis;
}

AbrechnungNeuBerechnen::Ausgang AbrechnungNeuBerechnen::BerechneNutzer(const std::string& abrechnungsID,
                                                                       Benannt& benannt) {
    Debug::SchreibeDebug("AbrechnungNeuBerechnen ID:" + abrechnungsID);
    struct Ende {
        ~Ende() { Debug::SchreibeDebug("AbrechnungNeuBerechnen Ende"); }
    } ende;
    benannt.AbrechnungsID = abrechnungsID;
    benannt.Name = abrechnungsID;
    const auto fehler = [&](const std::string& grund) {
        benannt.Grund = grund;
        return Ausgang::Fehler;
    };

    // --- What the stored header asks for ---
    auto rs = DBInterface::DBSelAbrechnungenAbrechID(abrechnungsID);
    if (!rs)
        return fehler(StringUtils::ErsetzeText(ResLesenFehler(), DatenbankMeldung()));
    if (rs->AtEnd())
        return Ausgang::Uebergangen; // deleted since the list was built
    benannt.Name = StringUtils::ErsetzeText(ResAbrechnung(), StringUtils::AbrechNr2Text(rs->Int64Value("Nummer")),
                                            StringUtils::IntegerText(rs->Int64Value("AbrechnungsJahr")));
    if (rs->RecordCount() != 1)
        return fehler(ResMehrfach());
    const Kopf kopf = Kopf::Von(*rs);
    const std::int64_t status = rs->Int64Value("AbrechStatus");
    const bool veraltet = (status == 1 || status == 2) && !rs->BooleanValue("BerechnungAktuell");
    rs->Close();
    bool fehlerZeile = false;
    if (!veraltet) {
        auto pos = DBInterface::DBSelAbrechPosAbrechnungsID(abrechnungsID);
        if (!pos)
            return fehler(StringUtils::ErsetzeText(ResLesenFehler(), DatenbankMeldung()));
        for (; !pos->AtEnd() && !fehlerZeile; pos->MoveNext())
            fehlerZeile = pos->BooleanValue("Fehler");
    }
    if (!veraltet && !fehlerZeile)
        return Ausgang::Uebergangen;
    if (kopf.Gebucht)
        return Ausgang::Gebucht;

    // --- The computation, before anything is written ---
    Fenster fenster(kopf.Eingaben());
    if (!ErstelleListeBerechnen(fenster))
        return fehler(fenster.meldung);
    std::vector<StoredPositions::AbrechPosition> zeilen;
    for (int r = 0; r < fenster.liste.Anzahl(); ++r) {
        auto zeile = StoredPositions::AbrechPositionAusZeile(fenster.liste, r);
        if (!zeile)
            return fehler(ResUeberlauf());
        zeilen.push_back(std::move(*zeile));
    }
    // The stored positions close their last subtotal with a blank row, as after every other one.
    if (!zeilen.empty() && zeilen.back().ZwischenSumme && !zeilen.back().Textfeld.empty()) {
        StoredPositions::AbrechPosition leer;
        leer.ZwischenSumme = true;
        leer.UmlageNachkomma = 0;
        zeilen.push_back(std::move(leer));
    }
    if (fenster.brutto == Resourcen::ResFehler())
        return fehler(ResUeberlauf());
    const std::int64_t brutto = StringUtils::Text2Betrag(fenster.brutto);
    const std::int64_t steuer = StringUtils::Text2Betrag(fenster.mwst);

    // --- One transaction: positions replaced, totals and mark set ---
    auto& db = *GlobaleDaten::Datenbank;
    TransactionScope scope(db);
    const auto abbrechen = [&](const std::string& grund) {
        scope.Rollback();
        return fehler(grund);
    };
    const auto speicherFehler = [&] {
        return abbrechen(StringUtils::ErsetzeText(ResSpeicherFehler(), DatenbankMeldung()));
    };
    auto jetzt = DBInterface::DBSelAbrechnungenAbrechID(abrechnungsID);
    if (!jetzt)
        return speicherFehler();
    if (jetzt->RecordCount() != 1 || !(Kopf::Von(*jetzt) == kopf))
        return abbrechen(ResGeaendert());
    DBInterface::DBDelAbrechPosAbrechnungsID(abrechnungsID);
    if (db.Error()) {
        Debug::DBErrorDebug(db);
        return speicherFehler();
    }
    for (const auto& zeile : zeilen)
        if (!StoredPositions::SchreibeAbrechPosition(abrechnungsID, zeile))
            return speicherFehler();
    jetzt->Edit();
    jetzt->SetField("BerechnungAktuell", true);
    jetzt->SetField("Brutto", static_cast<long long>(brutto));
    jetzt->SetField("Steuer", static_cast<long long>(steuer));
    const bool ok = jetzt->Update();
    Debug::DBErrorDebug(db);
    jetzt->Close();
    if (!ok)
        return speicherFehler();
    if (!scope.Commit())
        return fehler(StringUtils::ErsetzeText(ResSpeicherFehler(), DatenbankMeldung()));
    return Ausgang::Berechnet;
}

bool AbrechnungNeuBerechnen::ErstelleZwSumZeile(const std::string& abrechnungsID, std::int64_t anzahl,
                                                std::int64_t summeGesamt, std::int64_t summeAnteil, bool& geschrieben) {
    if (anzahl <= 0)
        return true;
    StoredPositions::AbrechPosition zeile;
    zeile.Textfeld = Resourcen::ResZwischensummeDP();
    zeile.BruttoGesamt = summeGesamt;
    zeile.BruttoAnteil = summeAnteil;
    zeile.ZwischenSumme = true;
    if (!StoredPositions::SchreibeAbrechPosition(abrechnungsID, zeile))
        return false;
    StoredPositions::AbrechPosition leer;
    leer.ZwischenSumme = true;
    if (!StoredPositions::SchreibeAbrechPosition(abrechnungsID, leer))
        return false;
    geschrieben = true;
    return true;
}
