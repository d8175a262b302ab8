#include "statements/AbrechnungBearbeiten.h"

#include <algorithm>

#include "core/DBInterface.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/TransactionScope.h"
#include "core/Voreinstellungen.h"
#include "core/ZeitUtils.h"
#include "platform/Utf8.h"
#include "statements/FormChecks.h"
#include "statements/StoredPositions.h"
#include "ui/DialogHilfsroutinenNummern.h"

using platform::db::RecordSet;
using StoredPositions::AusDatenbank;
using StoredPositions::ZuDatenbank;

namespace {

std::int64_t Spalte(const RecordSet& rs, const char* spalte, std::int64_t kein) {
    return rs.IsNull(spalte) ? kein : rs.Int64Value(spalte);
}

std::string Datum(const RecordSet& rs, const char* spalte) {
    return StringUtils::Date2Text(AusDatenbank(rs.DateValue(spalte)));
}

std::string DatenbankMeldung() {
    return GlobaleDaten::Datenbank ? GlobaleDaten::Datenbank->ErrorMessage() : std::string();
}

bool Buchhaltung() {
    return GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetBuchhaltung();
}

} // namespace

// --- Entry points --------------------------------------------------------------------------------------

void AbrechnungBearbeiten::Oeffnen() {
    auto& f = Form;
    auto halt = f.TextAenderung.Setze();
    if (!aktionen_)
        aktionen_ = StandardAktionen()();
    f.Buchhaltung = Buchhaltung();
    f.AbrechStatusMenue = PopMenues::ErstelleKonstantenEintraege(PopMenues::AbrechnungsStatiListe()).Texts();
    SetzeStatus(0);
    const Date heute = Date::Now();
    f.ErstesMenueJahr = heute.Year - 5;
    f.Erstellt = StringUtils::Date2Text(heute);
    SchlageNummerVor(heute.Year);
    if (f.VerbuchMonat.empty())
        f.VerbuchMonat = StringUtils::Monat2Text(heute.Month);
    if (f.VerbuchJahr.empty())
        f.VerbuchJahr = StringUtils::Jahr2Text(heute.Year);
    f.VerbuchMonatWahl = static_cast<int>(heute.Month) - 1;
    f.VerbuchJahrWahl = 5;
    f.Aendern = f.Gebucht = f.Storniert = false;
    f.AbrechPosGeaendert = f.ZeitraumGeaendert = false;
    f.NummerOK = f.AbrechStatusOK = f.ObjektOK = f.ErstelltOK = true;
    f.EinheitOK = f.PersKtoOK = false;
    f.VonMonatOK = f.VonJahrOK = f.BisMonatOK = f.BisJahrOK = false;
    f.Mahnung1OK = f.Mahnung2OK = f.Mahnung3OK = true;
    f.BuchMonatOK = f.BuchJahrOK = false;
    f.Titel = ResFensterTitel();
    f.OKText = ResEinfuegen();
    f.NummerNurLesen = f.NummerRot = false;
    LoescheAlt();
    f.AltPersKto = f.PersKto;
    f.AltObjekt = f.Objekt;
    f.AltEinheit = f.Einheit;
    DimOk();
}

namespace {

std::function<std::shared_ptr<AbrechnungAktionen>()>& Fabrik() {
    static std::function<std::shared_ptr<AbrechnungAktionen>()> fabrik;
    return fabrik;
}

} // namespace

void AbrechnungBearbeiten::SetzeStandardAktionen(std::function<std::shared_ptr<AbrechnungAktionen>()> fabrik) {
    Fabrik() = std::move(fabrik);
}

std::function<std::shared_ptr<AbrechnungAktionen>()> AbrechnungBearbeiten::StandardAktionen() {
    if (Fabrik())
        return Fabrik();
    return [] { return std::make_shared<AbrechnungAktionen>(); };
}

void AbrechnungBearbeiten::SetzeStatus(int index) {
    auto& f = Form;
    const int n = static_cast<int>(f.AbrechStatusMenue.size());
    f.AbrechStatusIndex = index >= 0 && index < n ? index : -1;
    f.AbrechStatus = f.AbrechStatusIndex >= 0
                         ? platform::Utf8::Left(f.AbrechStatusMenue[static_cast<std::size_t>(f.AbrechStatusIndex)], 1)
                         : std::string();
}

void AbrechnungBearbeiten::SetzeEinfuegen() {
    auto& f = Form;
    eintrag_.emplace(f.TextAenderung);
    f.AbrechnungsID = Hilfsroutinen::GetUniqueID();
    f.OPID.clear();
    f.Host().LadeFensterInfo("AbrechnungEinfuegen");
    f.Host().SetzeSpaltenWerte("AbrechnungEinfuegen", 2);
    SetzeZeitraum();
    f.AbrechStatusDB = 0;
    f.Gebucht = f.Storniert = false;
    f.AllgemeinDatum.clear();
    f.MahnDatum1.clear();
    f.MahnDatum2.clear();
    f.MahnDatum3.clear();
    SpeichereErstellt();
    Abschluss("Nummer");
}

// The common end of the entry points: the list built from the filled fields with the checks left out,
// then the checks and the usage line once.
void AbrechnungBearbeiten::Abschluss(const std::string& fokus) {
    auto& f = Form;
    Aktualisiere();
    DimAktualisiere();
    eintrag_.reset();
    Testen();
    SetzeNutzung();
    f.Host().Fokus(fokus, true);
}

void AbrechnungBearbeiten::LadeKopf(const RecordSet& rs, bool aendern) {
    auto& f = Form;
    if (aendern) {
        f.Nummer = StringUtils::AbrechNr2Text(rs.Int64Value("Nummer"));
        f.AllgemeinDatum = Datum(rs, "Erstellt");
    }
    f.VonMonat = StringUtils::Monat2Text(rs.Int64Value("VonMonat"));
    f.VonJahr = StringUtils::Jahr2Text(rs.Int64Value("VonJahr"));
    f.BisMonat = StringUtils::Monat2Text(rs.Int64Value("BisMonat"));
    f.BisJahr = StringUtils::Jahr2Text(rs.Int64Value("BisJahr"));
    f.AnredeAus = rs.StringValue("KdAnrede");
    f.NameAus = rs.StringValue("KdName");
    f.ZusatzAus = rs.StringValue("KdZusatz");
    f.StrasseAus = rs.StringValue("KdStrasse");
    f.PLZAus = rs.StringValue("KdPLZ");
    f.OrtAus = rs.StringValue("KdOrt");
    f.LandAus = rs.StringValue("KdLand");
    if (aendern) {
        f.MahnDatum1 = Datum(rs, "Mahnung1");
        f.MahnDatum2 = Datum(rs, "Mahnung2");
        f.MahnDatum3 = Datum(rs, "Mahnung3");
    }
    f.Objekt = StringUtils::Objekt2Text(Spalte(rs, "ObjektNummer", AllocationRules::kKeinObjekt));
    f.Einheit = StringUtils::Einheit2Text(Spalte(rs, "EinheitNummer", AllocationRules::kKeineEinheit));
    f.PersKto = StringUtils::PersKto2Text(Spalte(rs, "PersKto", AllocationRules::kKeinPersKonto));
    f.Bemerkung = rs.StringValue("Bemerkung");
}

bool AbrechnungBearbeiten::SetzeAendern(const std::string& statementId) {
    auto& f = Form;
    auto rs = DBInterface::DBSelAbrechnungenAbrechID(statementId);
    if (!rs || rs->AtEnd()) {
        f.Host().Meldung(rs ? std::string(ResNichtGefunden())
                            : StringUtils::ErsetzeText(ResLesenFehler(), DatenbankMeldung()));
        return false;
    }
    eintrag_.emplace(f.TextAenderung);
    f.Titel = ResFensterTitelAendern();
    f.Host().LadeFensterInfo("AbrechnungAendern");
    f.Host().SetzeSpaltenWerte("AbrechnungAendern", 2);
    f.NummerNurLesen = f.NummerRot = true;
    f.NummerOK = f.AbrechStatusOK = f.ObjektOK = f.EinheitOK = f.PersKtoOK = true;
    f.VonMonatOK = f.VonJahrOK = f.BisMonatOK = f.BisJahrOK = f.ErstelltOK = true;
    f.Mahnung1OK = f.Mahnung2OK = f.Mahnung3OK = f.BuchMonatOK = f.BuchJahrOK = true;
    f.Aendern = true;
    f.OKText = Resourcen::ResAendern();
    f.OKAktiv = true;

    LadeKopf(*rs, true);
    // A stored status the menu cannot show (a booked statement outside bookkeeping mode) selects the last
    // entry and is kept by the save; one no statement can have selects none, so the check marks it.
    const std::int64_t status = rs->Int64Value("AbrechStatus");
    const int n = static_cast<int>(f.AbrechStatusMenue.size());
    SetzeStatus(status >= 1 && status <= 9 ? static_cast<int>(std::min<std::int64_t>(status - 1, n - 1)) : -1);
    f.Gebucht = rs->BooleanValue("Gebucht");
    f.Storniert = rs->BooleanValue("Storniert");
    f.AbrechnungsID = rs->StringValue("AbrechnungsID");
    f.OPID = rs->StringValue("OpID");
    f.AbrechStatusDB = status - 1;
    // The statement shows the posting month and year it was stored with, which posting it uses.
    f.VerbuchMonat = StringUtils::Monat2Text(rs->Int64Value("VerbuchMonat"));
    f.VerbuchJahr = StringUtils::Jahr2Text(rs->Int64Value("VerbuchJahr"));
    SetzeErstellt();
    geladen_ = Stand(*rs);
    rs->Close();
    Abschluss("Erstellt");
    return true;
}

// What the batch runs of other windows and workstations move in a stored statement: its posting, its
// reversal, its reminders and its clearing.
std::string AbrechnungBearbeiten::Stand(const RecordSet& rs) {
    std::string s;
    for (const char* spalte : {"AbrechStatus", "AusgleichsNr"})
        s += StringUtils::IntegerText(rs.IsNull(spalte) ? 0 : rs.Int64Value(spalte)) + "|";
    for (const char* spalte : {"Gebucht", "Storniert"})
        s += rs.BooleanValue(spalte) ? "1|" : "0|";
    s += rs.StringValue("OpID") + "|";
    for (const char* spalte : {"Mahnung1", "Mahnung2", "Mahnung3"})
        s += Datum(rs, spalte) + "|";
    return s;
}

bool AbrechnungBearbeiten::SetzeKopieren(const std::string& sourceId, const std::string& newId) {
    auto& f = Form;
    auto rs = DBInterface::DBSelAbrechnungenAbrechID(sourceId);
    if (!rs || rs->AtEnd()) {
        f.Host().Meldung(rs ? std::string(ResNichtGefunden())
                            : StringUtils::ErsetzeText(ResLesenFehler(), DatenbankMeldung()));
        return false;
    }
    eintrag_.emplace(f.TextAenderung);
    f.Host().LadeFensterInfo("AbrechnungEinfuegen");
    f.Host().SetzeSpaltenWerte("AbrechnungEinfuegen", 2);
    f.AbrechStatusOK = f.ObjektOK = f.EinheitOK = f.PersKtoOK = true;
    f.VonMonatOK = f.VonJahrOK = f.BisMonatOK = f.BisJahrOK = f.ErstelltOK = true;
    f.Mahnung1OK = f.Mahnung2OK = f.Mahnung3OK = f.BuchMonatOK = f.BuchJahrOK = true;
    f.OKAktiv = true;
    LadeKopf(*rs, false);
    f.AbrechnungsID = newId.empty() ? Hilfsroutinen::GetUniqueID() : newId;
    f.OPID.clear();
    f.AbrechStatusDB = 0;
    f.Gebucht = f.Storniert = false;
    f.AllgemeinDatum.clear();
    f.MahnDatum1.clear();
    f.MahnDatum2.clear();
    f.MahnDatum3.clear();
    SpeichereErstellt();
    rs->Close();
    Abschluss("Erstellt");
    return true;
}

// --- The position list ---------------------------------------------------------------------------------

namespace {

// Holds the build flag for the length of a build, also when it ends by an exception.
class Bau {
public:
    explicit Bau(bool& flagge) : flagge_(flagge) { flagge_ = true; }
    ~Bau() { flagge_ = false; }
    Bau(const Bau&) = delete;
    Bau& operator=(const Bau&) = delete;

private:
    bool& flagge_;
};

} // namespace

void AbrechnungBearbeiten::ErstelleListe() {
    // While a posting, reversal or print waits for its save, the list stays the one it was made from.
    if (!Form.AbbrechenAktiv)
        return;
    if (baut_) {
        nachholen_ = true;
        return;
    }
    Bau bau(baut_);
    do {
        nachholen_ = false;
        ErstelleListeEinmal();
    } while (nachholen_);
}

void AbrechnungBearbeiten::ErstelleListeEinmal() {
    auto& f = Form;
    Debug::SchreibeDebug("AbrechnungBearbeiten ErstelleListe");
    f.InArbeitSichtbar = true;
    f.OKAktiv = false;
    if (!f.TextAenderung.Gesetzt()) {
        Testen();
        SetzeNutzung();
    }
    f.Host().SetzeNichtSortieren();
    f.Liste().Leeren();
    f.PositionenFehler = false;
    if (f.EinheitOK && f.PersKtoOK) {
        f.AltObjekt = f.Objekt;
        f.AltEinheit = f.Einheit;
        f.AltPersKto = f.PersKto;
        f.AltVonMonat = f.VonMonat;
        f.AltVonJahr = f.VonJahr;
        f.AltBisMonat = f.BisMonat;
        f.AltBisJahr = f.BisJahr;
        DimAktualisiere();
        // A posting that stands is never recomputed: its rows are the ones booked.
        const bool gebucht = f.Gebucht && !f.Storniert;
        const bool berechnen =
            !gebucht && f.StatusIndex() <= 1 &&
            ZeitUtils::Rel2AbsBuchungsjahr(StringUtils::Val(f.BisJahr), StringUtils::Val(f.BisMonat)) ==
                GlobaleDaten::BuchungsJahr;
        if (berechnen) {
            Berechnen();
        } else if (!ErstelleListeLesen()) {
            f.PositionenFehler = true;
        } else if (f.Liste().Anzahl() == 0 && !gebucht) {
            Berechnen();
        }
    }
    f.InArbeitSichtbar = false;
    f.OKAktiv = true;
    Debug::SchreibeDebug("AbrechnungBearbeiten ErstelleListe DimOK");
    DimOk();
    f.Host().Neuzeichnen();
    Debug::SchreibeDebug("AbrechnungBearbeiten ErstelleListe Ende");
}

bool AbrechnungBearbeiten::Berechnen() {
    if (ErstelleListeBerechnen())
        return true;
    // The engine told the user why; the list stays empty and nothing may be saved from it.
    Form.PositionenFehler = true;
    return false;
}

bool AbrechnungBearbeiten::ErstelleListeBerechnen() {
    return AbrechnungBerechnen::ErstelleListeBerechnen(Form);
}

bool AbrechnungBearbeiten::ErstelleListeLesen() {
    auto& f = Form;
    Debug::SchreibeDebug("AbrechnungBearbeiten ErstelleListeLesen");
    // A list read from storage is what is stored: the save leaves those rows alone.
    f.AbrechPosGeaendert = false;
    auto rs = DBInterface::DBSelAbrechPosAbrechnungsID(f.AbrechnungsID);
    if (!rs) {
        f.Host().Meldung(StringUtils::ErsetzeText(ResPositionenFehler(), DatenbankMeldung()));
        Debug::SchreibeDebug("AbrechnungBearbeiten ErstelleListeLesen Ende");
        return false;
    }
    using A = PositionsListe::Ausrichtung;
    PositionsPuffer liste;
    std::vector<std::int64_t> saetze, netto, steuern;
    std::int64_t nummer = 1, bruttoGesamt = 0, steuerGesamt = 0;
    bool ueberlauf = false;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const int r = liste.ZeileAnhaengen();
        const std::int64_t steuer = rs->Int64Value("SteuerAnteil");
        const std::int64_t brutto = rs->Int64Value("BruttoAnteil");
        if (rs->BooleanValue("Fehler")) {
            liste.SetzeText(r, 0, StringUtils::IntegerText(nummer++));
            liste.SetzeText(r, 1, rs->StringValue("Textfeld"));
            liste.SetzeAusrichtung(r, 1, A::Links);
            liste.SetzeText(r, 6, Resourcen::ResFehler());
            liste.SetzeHaken(r, 11, true);
            liste.SetzeHaken(r, 14, false);
        } else if (rs->BooleanValue("ZwischenSumme")) {
            liste.SetzeText(r, 1, rs->StringValue("Textfeld"));
            liste.SetzeAusrichtung(r, 1, A::Links);
            liste.SetzeText(r, 5, StringUtils::Betrag2Text(rs->Int64Value("BruttoGesamt"), false, true));
            liste.SetzeAusrichtung(r, 5, A::Rechts);
            liste.SetzeText(r, 6, StringUtils::Betrag2Text(brutto, false, true));
            liste.SetzeAusrichtung(r, 6, A::Rechts);
            liste.SetzeHaken(r, 14, true);
        } else {
            liste.SetzeText(r, 0, StringUtils::IntegerText(nummer++));
            liste.SetzeText(r, 1, rs->StringValue("Textfeld"));
            liste.SetzeAusrichtung(r, 1, A::Links);
            const std::int64_t d = rs->Int64Value("UmlageNachkomma");
            liste.SetzeText(r, 2, StringUtils::Double2Text(rs->DoubleValue("UmlageGesamt"), d));
            liste.SetzeText(r, 3, StringUtils::Double2Text(rs->DoubleValue("UmlageAnteil"), d));
            const std::string schluessel = rs->StringValue("SteuerSchluessel");
            const std::int64_t satz = Hilfsroutinen::GetSteuersatz(schluessel);
            liste.SetzeText(r, 4, StringUtils::Prozent2Text(satz, false) + "%");
            liste.SetzeText(r, 5, StringUtils::Betrag2Text(rs->Int64Value("BruttoGesamt"), true, true));
            std::int64_t nettoAnteil = 0;
            ueberlauf |= __builtin_sub_overflow(brutto, steuer, &nettoAnteil);
            liste.SetzeText(r, 6, StringUtils::Betrag2Text(nettoAnteil, true, true));
            for (int spalte = 2; spalte <= 6; ++spalte)
                liste.SetzeAusrichtung(r, spalte, A::Rechts);
            liste.SetzeHaken(r, 14, false);
            liste.SetzeText(r, 7, StringUtils::IntegerText(rs->Int64Value("Konto")));
            liste.SetzeText(r, 8, StringUtils::IntegerText(rs->Int64Value("KostStell")));
            liste.SetzeText(r, 9, StringUtils::Betrag2Text(steuer, true, true));
            liste.SetzeText(r, 10, schluessel);
            liste.SetzeHaken(r, 11, false);
            liste.SetzeText(r, 12, rs->StringValue("UmlageEinheit"));
            liste.SetzeText(r, 13, StringUtils::IntegerText(d));
            ueberlauf |= !AbrechnungListe::AddBetragSumme(saetze, netto, steuern, satz, brutto, steuer);
            ueberlauf |= __builtin_add_overflow(steuerGesamt, steuer, &steuerGesamt);
            ueberlauf |= __builtin_add_overflow(bruttoGesamt, brutto, &bruttoGesamt);
        }
    }
    rs->Close();
    f.Liste().SetzeSchrift(GlobaleDaten::VorEin->GetSchriftArtBildschirm(),
                           GlobaleDaten::VorEin->GetSchriftGroesseBildschirm());
    liste.Uebertrage(f.Liste());
    f.SteuerSaetze = std::move(saetze);
    f.NettoBetraege = std::move(netto);
    f.SteuerBetraege = std::move(steuern);
    std::int64_t nettoGesamt = 0;
    ueberlauf |= __builtin_sub_overflow(bruttoGesamt, steuerGesamt, &nettoGesamt);
    if (ueberlauf)
        f.SetzeSummen(Resourcen::ResFehler(), Resourcen::ResFehler(), Resourcen::ResFehler());
    else if (steuerGesamt == 0)
        f.SetzeSummen("", "", StringUtils::Betrag2Text(bruttoGesamt, true, true));
    else
        f.SetzeSummen(StringUtils::Betrag2Text(nettoGesamt, true, true),
                      StringUtils::Betrag2Text(steuerGesamt, true, true),
                      StringUtils::Betrag2Text(bruttoGesamt, true, true));
    f.DimErgebnis(true);
    Debug::SchreibeDebug("AbrechnungBearbeiten ErstelleListeLesen Ende");
    return true;
}

void AbrechnungBearbeiten::LoescheAlt() {
    auto& f = Form;
    f.AltVonMonat.clear();
    f.AltVonJahr.clear();
    f.AltBisMonat.clear();
    f.AltBisJahr.clear();
    f.AltObjekt.clear();
    f.AltEinheit.clear();
    f.AltPersKto.clear();
    f.AltAbrechStatus = 0;
}

// --- The usage line ------------------------------------------------------------------------------------

void AbrechnungBearbeiten::SetzeNutzung() {
    auto& f = Form;
    f.NutzungSichtbar = false;
    if (!(f.VonMonatOK && f.VonJahrOK && f.BisMonatOK && f.BisJahrOK && f.PersKtoOK && f.EinheitOK))
        return;
    const auto von = GetDatum(f.VonMonat, f.VonJahr, false);
    const auto bis = GetDatum(f.BisMonat, f.BisJahr, true);
    if (!von || !bis)
        return;
    Date nutzerVon, nutzerBis;
    try {
        GetNutzerZeiten(StringUtils::Text2PersKonto(f.PersKto), StringUtils::Text2Einheit(f.Einheit), *von, *bis,
                        nutzerVon, nutzerBis);
    } catch (const LookupError&) {
        return; // without the occupancy there is nothing to show
    }
    f.NutzungVonMonat = StringUtils::Monat2Text(nutzerVon.Month);
    f.NutzungVonJahr = StringUtils::Jahr2Text(nutzerVon.Year);
    f.NutzungBisMonat = StringUtils::Monat2Text(nutzerBis.Month);
    f.NutzungBisJahr = StringUtils::Jahr2Text(nutzerBis.Year);
    // Compared as numbers, so a month typed as "1" matches a use from January.
    f.NutzungSichtbar =
        StringUtils::Val(f.VonMonat) != nutzerVon.Month || StringUtils::Val(f.VonJahr) != nutzerVon.Year ||
        StringUtils::Val(f.BisMonat) != nutzerBis.Month || StringUtils::Val(f.BisJahr) != nutzerBis.Year;
}

// --- Save ----------------------------------------------------------------------------------------------

std::optional<AbrechnungKopf> AbrechnungBearbeiten::KopfAusFormular(std::string& meldung) {
    const auto& f = Form;
    AbrechnungKopf k;
    const auto erstellt = StringUtils::Text2Date(f.AllgemeinDatum);
    if (!erstellt || erstellt->IstKeinDatum()) {
        meldung = ResErstelltFehlt();
        return std::nullopt;
    }
    k.Erstellt = *erstellt;
    k.AbrechnungsJahr = erstellt->Year;
    k.AbrechnungsMonat = erstellt->Month;
    Date* mahnungen[] = {&k.Mahnung1, &k.Mahnung2, &k.Mahnung3};
    const std::string* texte[] = {&f.MahnDatum1, &f.MahnDatum2, &f.MahnDatum3};
    for (int i = 0; i < 3; ++i) {
        const auto datum = StringUtils::Text2Date(*texte[i]);
        if (!datum) {
            meldung = StringUtils::ErsetzeText(ResMahnDatumFehler(), StringUtils::IntegerText(i + 1));
            return std::nullopt;
        }
        *mahnungen[i] = datum->IstKeinDatum() ? Date() : *datum;
    }
    k.AbrechnungsID = f.AbrechnungsID;
    k.Nummer = StringUtils::Val(f.Nummer);
    // A status the menu could not show stays as stored while the entry it was shown on is kept.
    k.AbrechStatus = f.StatusIndex() + 1;
    k.Bemerkung = f.Bemerkung;
    k.BerechnungAktuell = f.AbrechPosGeaendert;
    k.BisJahr = StringUtils::Val(f.BisJahr);
    k.BisMonat = StringUtils::Val(f.BisMonat);
    k.VonJahr = StringUtils::Val(f.VonJahr);
    k.VonMonat = StringUtils::Val(f.VonMonat);
    k.Brutto = StringUtils::Text2Betrag(f.BruttoSumme);
    k.Steuer = StringUtils::Text2Betrag(f.MwstSumme);
    k.EinheitNummer = StringUtils::Text2Einheit(f.Einheit);
    k.ObjektNummer = StringUtils::Text2Objekt(f.Objekt);
    k.PersKto = StringUtils::Val(f.PersKto);
    k.Gebucht = f.Gebucht;
    k.Storniert = f.Storniert;
    k.KdAnrede = f.AnredeAus;
    k.KdName = f.NameAus;
    k.KdZusatz = f.ZusatzAus;
    k.KdStrasse = f.StrasseAus;
    k.KdPLZ = f.PLZAus;
    k.KdOrt = f.OrtAus;
    k.KdLand = f.LandAus;
    k.OpID = f.OPID;
    k.VerbuchJahr = StringUtils::Val(f.VerbuchJahr);
    k.VerbuchMonat = StringUtils::Val(f.VerbuchMonat);
    return k;
}

namespace {

// The columns both an insert and an update write, in the order the statement table names them.
platform::db::Record Spalten(const AbrechnungKopf& k, bool mitSummen) {
    platform::db::Record r;
    r.SetInteger("AbrechnungsJahr", k.AbrechnungsJahr);
    r.SetInteger("AbrechnungsMonat", k.AbrechnungsMonat);
    r.SetInteger("AbrechStatus", k.AbrechStatus);
    r.SetText("Bemerkung", k.Bemerkung);
    r.SetInteger("BisJahr", k.BisJahr);
    r.SetInteger("BisMonat", k.BisMonat);
    r.SetInteger("EinheitNummer", k.EinheitNummer);
    r.SetDate("Erstellt", ZuDatenbank(k.Erstellt));
    r.SetBoolean("Gebucht", k.Gebucht);
    r.SetText("KdAnrede", k.KdAnrede);
    r.SetText("KdName", k.KdName);
    r.SetText("KdZusatz", k.KdZusatz);
    r.SetText("KdStrasse", k.KdStrasse);
    r.SetText("KdPLZ", k.KdPLZ);
    r.SetText("KdOrt", k.KdOrt);
    r.SetText("KdLand", k.KdLand);
    r.SetDate("Mahnung1", ZuDatenbank(k.Mahnung1));
    r.SetDate("Mahnung2", ZuDatenbank(k.Mahnung2));
    r.SetDate("Mahnung3", ZuDatenbank(k.Mahnung3));
    r.SetInteger("ObjektNummer", k.ObjektNummer);
    r.SetText("OpID", k.OpID);
    r.SetInteger("PersKto", k.PersKto);
    r.SetBoolean("Storniert", k.Storniert);
    r.SetInteger("VerbuchJahr", k.VerbuchJahr);
    r.SetInteger("VerbuchMonat", k.VerbuchMonat);
    r.SetInteger("VonJahr", k.VonJahr);
    r.SetInteger("VonMonat", k.VonMonat);
    if (mitSummen) {
        r.SetBoolean("BerechnungAktuell", k.BerechnungAktuell);
        r.SetInteger("Brutto", k.Brutto);
        r.SetInteger("Steuer", k.Steuer);
    }
    return r;
}

} // namespace

bool AbrechnungBearbeiten::SchreibeKopf(const AbrechnungKopf& k, std::string& meldung) {
    auto& f = Form;
    auto& db = *GlobaleDaten::Datenbank;
    if (!f.Aendern) {
        // The number counts in the year it is stored under, and is checked under the number lock, so two
        // workstations saving at once never store the same one.
        const auto vergeben = DBInterface::DBExistsAbrechnungenJahrNummer(k.AbrechnungsJahr, k.Nummer);
        if (!vergeben) {
            meldung = StringUtils::ErsetzeText(ResSpeicherFehler(), DatenbankMeldung());
            return false;
        }
        if (*vergeben) {
            meldung = StringUtils::ErsetzeText(ResNummerVergeben(), StringUtils::AbrechNr2Text(k.Nummer),
                                               StringUtils::IntegerText(k.AbrechnungsJahr));
            return false;
        }
        platform::db::Record r;
        r.SetText("ID", Hilfsroutinen::GetUniqueID());
        r.SetText("Mandant", GlobaleDaten::Mandant);
        r.SetInteger("Nummer", k.Nummer);
        r.SetText("AbrechnungsID", k.AbrechnungsID);
        r.SetInteger("AusgleichsNr", 0);
        const platform::db::Record spalten = Spalten(k, true);
        for (const auto& [name, wert] : spalten.Columns())
            r.Set(name, wert);
        const bool ok = db.InsertRecord("Abrechnungen", r);
        Debug::DBErrorDebug(db);
        Debug::SchreibeDebug("Insert Abrechnungen einfügen");
        if (!ok)
            meldung = StringUtils::ErsetzeText(ResSpeicherFehler(), DatenbankMeldung());
        return ok;
    }
    auto rs = DBInterface::DBSelAbrechnungenAbrechID(k.AbrechnungsID);
    if (!rs) {
        meldung = StringUtils::ErsetzeText(ResSpeicherFehler(), DatenbankMeldung());
        return false;
    }
    if (rs->AtEnd()) {
        meldung = ResNichtMehrDa();
        return false;
    }
    // A statement posted, reversed, dunned or cleared elsewhere since it was opened is not overwritten
    // with what this window loaded before.
    if (geladen_ && Stand(*rs) != *geladen_) {
        meldung = ResGeaendertInzwischen();
        return false;
    }
    rs->Edit();
    // Totals and the current-mark only follow a list computed now; a list read back is what was stored.
    const platform::db::Record spalten = Spalten(k, f.AbrechPosGeaendert);
    for (const auto& [name, wert] : spalten.Columns())
        rs->SetField(name, wert);
    const bool ok = rs->Update();
    Debug::DBErrorDebug(db);
    rs->Close();
    Debug::SchreibeDebug("Modify Abrechnung bearbeiten");
    if (!ok)
        meldung = StringUtils::ErsetzeText(ResSpeicherFehler(), DatenbankMeldung());
    return ok;
}

bool AbrechnungBearbeiten::SpeichereAbrechPos() {
    auto& f = Form;
    if (!f.AbrechPosGeaendert)
        return true;
    std::vector<StoredPositions::AbrechPosition> zeilen;
    const int anzahl = f.Liste().Anzahl();
    for (int r = 0; r < anzahl; ++r) {
        auto zeile = StoredPositions::AbrechPositionAusZeile(f.Liste(), r);
        if (!zeile)
            return false;
        zeilen.push_back(std::move(*zeile));
    }
    DBInterface::DBDelAbrechPosAbrechnungsID(f.AbrechnungsID);
    if (GlobaleDaten::Datenbank->Error()) {
        Debug::DBErrorDebug(*GlobaleDaten::Datenbank);
        return false;
    }
    for (const auto& zeile : zeilen)
        if (!StoredPositions::SchreibeAbrechPosition(f.AbrechnungsID, zeile))
            return false;
    return true;
}

bool AbrechnungBearbeiten::Speichern(bool aktualisieren) {
    auto& f = Form;
    // Cancel stays locked until what Book, Reverse or Print changed is committed: a save that refuses
    // leaves the user OK as the only way out.
    SpeichereErstellt();
    DimOk();
    if (!f.OKAktiv)
        return false;
    std::string meldung;
    auto kopf = KopfAusFormular(meldung);
    if (!kopf) {
        f.Host().Meldung(meldung);
        return false;
    }
    if (f.Buchung)
        f.Buchung->Kopf(*kopf);
    {
        auto& db = *GlobaleDaten::Datenbank;
        TransactionScope scope(db);
        const auto fehler = [&](const std::string& text) {
            scope.Rollback();
            f.Host().Meldung(text);
            return false;
        };
        if (!DialogHilfsroutinen::LockNumberDrawing(db, GlobaleDaten::Mandant))
            return fehler(StringUtils::ErsetzeText(ResSpeicherFehler(), DatenbankMeldung()));
        if (!StammdatenPruefen(meldung))
            return fehler(meldung);
        if (!SchreibeKopf(*kopf, meldung))
            return fehler(meldung);
        if (!SpeichereAbrechPos())
            return fehler(db.Error() ? StringUtils::ErsetzeText(ResSpeicherFehler(), DatenbankMeldung())
                                     : std::string(ResUeberlauf()));
        if (f.Buchung && !f.Buchung->Schreiben(*kopf, meldung))
            return fehler(StringUtils::ErsetzeText(ResSpeicherFehler(), meldung));
        Debug::SchreibeDebug("Aktualisiere Abrechnungen bearbeiten");
        if (!scope.Commit()) {
            f.Host().Meldung(StringUtils::ErsetzeText(ResSpeicherFehler(), DatenbankMeldung()));
            return false;
        }
    }
    // Only what was committed changes the form.
    f.AbbrechenAktiv = true;
    f.AbrechPosGeaendert = false;
    f.NummerOK = false;
    if (f.Buchung) {
        f.Buchung->NachCommit(f);
        f.Buchung.reset();
    }
    if (aktualisieren)
        if (auto& refresh = Environment::Current().refreshWindows)
            refresh(true, false);
    if (f.Aendern) {
        f.Host().Schliessen();
        return true;
    }
    Debug::SchreibeDebug("DialogLoeschen Abrechnungen bearbeiten");
    DialogLoeschen();
    f.AbbrechenAktiv = true;
    Debug::SchreibeDebug("DimOK Abrechnungen bearbeiten");
    DimOk();
    Debug::SchreibeDebug("Schliesse Abrechnungen bearbeiten");
    f.Host().Fokus("Nummer", false);
    return true;
}

// --- Checks, gate and form helpers ---------------------------------------------------------------------

void AbrechnungBearbeiten::Testen() {
    NummerTesten();
    ErstelltTesten();
    VerbuchMonatTesten();
    VerbuchJahrTesten();
    // The account check reads the unit's flag, which the unit check has just set.
    ObjektTesten();
    EinheitTesten();
    PersKtoTesten();
    ZeitraumTesten();
    AbrechStatusTesten();
    MahnungenTesten();
    DimOk();
}

void AbrechnungBearbeiten::DimAktualisiere() {
    auto& f = Form;
    if (GlobaleDaten::VorEin && !GlobaleDaten::VorEin->GetBerechtigungBearbeiter()) {
        f.AktualisierenAktiv = false;
        return;
    }
    if (f.ErstelltOK && f.PersKtoOK) {
        const bool anders = f.PersKto != f.AltPersKto || f.Objekt != f.AltObjekt || f.Einheit != f.AltEinheit ||
                            f.VonMonat != f.AltVonMonat || f.VonJahr != f.AltVonJahr || f.BisMonat != f.AltBisMonat ||
                            f.BisJahr != f.AltBisJahr;
        f.HinweisSichtbar = anders;
        f.AktualisierenAktiv = anders;
        f.DimErgebnis(!anders);
        return;
    }
    f.HinweisSichtbar = false;
    f.AktualisierenAktiv = false;
    // A list that no longer belongs to a valid occupant is dropped, unless a posting, reversal or print
    // waits for its save: its list is the one it planned from.
    if ((!f.ObjektOK || !f.EinheitOK || !f.PersKtoOK) && f.AbbrechenAktiv) {
        f.Liste().Leeren();
        f.AltObjekt = f.Objekt;
        f.AltEinheit = f.Einheit;
        f.AltPersKto = f.PersKto;
        // The emptied list belongs to no period: once the inputs are valid again it must be built anew
        // before OK, also where they are the ones remembered.
        f.AltVonMonat.clear();
        f.DimErgebnis(false);
    }
}

void AbrechnungBearbeiten::DimOk() {
    auto& f = Form;
    DimAktualisiere();
    bool ok = !f.AktualisierenAktiv && !f.PositionenFehler && f.NummerOK && f.AbrechStatusOK && f.ObjektOK &&
              f.EinheitOK && f.PersKtoOK && f.VonMonatOK && f.VonJahrOK && f.BisMonatOK && f.BisJahrOK &&
              f.ErstelltOK && f.Mahnung1OK && f.Mahnung2OK && f.Mahnung3OK;
    if (f.Buchhaltung)
        ok = ok && f.BuchMonatOK && f.BuchJahrOK;
    // While the list is being built it is not the statement's yet.
    if (f.InArbeitSichtbar)
        ok = false;
    f.OKAktiv = ok;
    DimButtons();
}

void AbrechnungBearbeiten::SetzeErstellt() {
    auto& f = Form;
    const int stufe = f.MahnStufe();
    if (stufe == 0) {
        f.Erstellt = f.AllgemeinDatum;
        return;
    }
    const std::string& mahnung = f.MahnDatum(stufe);
    f.Erstellt = mahnung.empty() ? StringUtils::Date2Text(Date::Now()) : mahnung;
}

void AbrechnungBearbeiten::SpeichereErstellt() {
    auto& f = Form;
    f.MahnDatum(f.MahnStufe()) = f.Erstellt;
}

void AbrechnungBearbeiten::DialogLoeschen() {
    auto& f = Form;
    {
        auto halt = f.TextAenderung.Setze();
        Debug::SchreibeDebug("AbrechnungBearbeiten DialogLoeschen NaechstRechNr");
        // The next number of the year the next statement is stored under: that of its created date.
        const auto datum = StringUtils::Text2Date(f.AllgemeinDatum);
        const std::int64_t jahr = datum && !datum->IstKeinDatum() ? datum->Year : Date::Now().Year;
        SchlageNummerVor(jahr);
        Debug::SchreibeDebug("AbrechnungBearbeiten DialogLoeschen Prozent2Text");
        f.PersKto.clear();
        f.Bemerkung.clear();
        // An empty account is no occupant: the list is not built for the one just saved.
        f.PersKtoOK = false;
        // The next statement is another occupant's: no address of the one just saved goes with it.
        for (std::string* label :
             {&f.PersKtoAus, &f.AnredeAus, &f.NameAus, &f.ZusatzAus, &f.StrasseAus, &f.PLZAus, &f.OrtAus, &f.LandAus})
            label->clear();
        f.AbrechStatusDB = 0;
        f.Gebucht = f.Storniert = false;
        SetzeStatus(0);
        // The reminder dates were the saved statement's; the created date stays for the next one.
        f.MahnDatum1.clear();
        f.MahnDatum2.clear();
        f.MahnDatum3.clear();
        f.Erstellt = f.AllgemeinDatum;
        LoescheAlt();
        f.AbrechnungsID = Hilfsroutinen::GetUniqueID();
        f.OPID.clear();
        Debug::SchreibeDebug("AbrechnungBearbeiten DialogLoeschen ErstelleListe");
        ErstelleListe();
        NummerTesten();
        PersKtoTesten();
        VerbuchMonatTesten();
        VerbuchJahrTesten();
        DimOk();
        Debug::SchreibeDebug("AbrechnungBearbeiten DialogLoeschen SetFocus");
        f.Host().Fokus("Nummer", true);
        Debug::SchreibeDebug("AbrechnungBearbeiten DialogLoeschen Ende");
    }
}
