#include "statements/WiPlanBearbeiten.h"

#include "core/DBInterface.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/TransactionScope.h"
#include "core/Voreinstellungen.h"
#include "statements/FormChecks.h"
#include "statements/StoredPositions.h"

using platform::db::RecordSet;

namespace {

std::int64_t Spalte(const RecordSet& rs, const char* spalte, std::int64_t kein) {
    return rs.IsNull(spalte) ? kein : rs.Int64Value(spalte);
}

std::string DatenbankMeldung() {
    return GlobaleDaten::Datenbank ? GlobaleDaten::Datenbank->ErrorMessage() : std::string();
}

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

// --- Entry points --------------------------------------------------------------------------------------

void WiPlanBearbeiten::Oeffnen() {
    auto& f = Form;
    f.TextAenderung = true;
    f.Titel = ResFensterTitel();
    f.OKText = ResEinfuegen();
    if (f.Erstellt.empty())
        f.Erstellt = StringUtils::Date2Text(Date::Now());
    f.JahrOK = f.ErstelltOK = f.ObjektOK = true;
    f.EinheitOK = f.PersKtoOK = false;
    LoescheAlt();
    f.Aendern = false;
    f.WiPlanPosGeaendert = false;
    f.AltJahr = f.Jahr;
    f.AltObjekt = f.Objekt;
    f.AltEinheit = f.Einheit;
    f.AltPersKto = f.PersKto;
    DimOk();
    f.TextAenderung = false;
}

void WiPlanBearbeiten::SetzeEinfuegen() {
    auto& f = Form;
    f.TextAenderung = true;
    f.WiPlanID = Hilfsroutinen::GetUniqueID();
    f.Host().LadeFensterInfo("WiPlanEinfuegen");
    f.Host().SetzeSpaltenWerte("WiPlanEinfuegen", 1);
    Abschluss();
}

void WiPlanBearbeiten::Abschluss() {
    auto& f = Form;
    Aktualisiere();
    DimAktualisiere();
    f.TextAenderung = false;
    Testen();
    f.Host().Fokus("Jahr", true);
}

void WiPlanBearbeiten::LadeKopf(const RecordSet& rs) {
    auto& f = Form;
    f.Jahr = StringUtils::Jahr2Text(rs.Int64Value("WiPlanJahr"));
    f.Erstellt = StringUtils::Date2Text(StoredPositions::AusDatenbank(rs.DateValue("Erstellt")));
    f.AnredeAus = rs.StringValue("KdAnrede");
    f.NameAus = rs.StringValue("KdName");
    f.ZusatzAus = rs.StringValue("KdZusatz");
    f.StrasseAus = rs.StringValue("KdStrasse");
    f.PLZAus = rs.StringValue("KdPLZ");
    f.OrtAus = rs.StringValue("KdOrt");
    f.LandAus = rs.StringValue("KdLand");
    f.Objekt = StringUtils::Objekt2Text(Spalte(rs, "ObjektNummer", AllocationRules::kKeinObjekt));
    f.Einheit = StringUtils::Einheit2Text(Spalte(rs, "EinheitNummer", AllocationRules::kKeineEinheit));
    f.PersKto = StringUtils::PersKto2Text(Spalte(rs, "PersKto", AllocationRules::kKeinPersKonto));
    f.Bemerkung = rs.StringValue("Bemerkung");
}

bool WiPlanBearbeiten::SetzeAendern(const std::string& wiPlanId) {
    auto& f = Form;
    auto rs = DBInterface::DBSelWirtschaftsplanWiPlanID(wiPlanId);
    if (!rs || rs->AtEnd()) {
        f.Host().Meldung(rs ? std::string(ResNichtGefunden())
                            : StringUtils::ErsetzeText(ResLesenFehler(), DatenbankMeldung()));
        return false;
    }
    f.TextAenderung = true;
    f.Titel = ResFensterTitelAendern();
    f.Host().LadeFensterInfo("WiPlanAendern");
    f.Host().SetzeSpaltenWerte("WiPlanAendern", 1);
    f.ObjektOK = f.EinheitOK = f.PersKtoOK = f.JahrOK = f.ErstelltOK = true;
    f.Aendern = true;
    f.OKText = Resourcen::ResAendern();
    f.OKAktiv = true;
    LadeKopf(*rs);
    f.WiPlanID = rs->StringValue("WiPlanID");
    rs->Close();
    Abschluss();
    return true;
}

bool WiPlanBearbeiten::SetzeKopieren(const std::string& sourceId, const std::string& newId) {
    auto& f = Form;
    auto rs = DBInterface::DBSelWirtschaftsplanWiPlanID(sourceId);
    if (!rs || rs->AtEnd()) {
        f.Host().Meldung(rs ? std::string(ResNichtGefunden())
                            : StringUtils::ErsetzeText(ResLesenFehler(), DatenbankMeldung()));
        return false;
    }
    f.TextAenderung = true;
    f.Host().LadeFensterInfo("WiPlanEinfuegen");
    f.Host().SetzeSpaltenWerte("WiPlanEinfuegen", 1);
    f.ObjektOK = f.EinheitOK = f.PersKtoOK = f.JahrOK = f.ErstelltOK = true;
    f.OKAktiv = true;
    LadeKopf(*rs);
    f.WiPlanID = newId.empty() ? Hilfsroutinen::GetUniqueID() : newId;
    rs->Close();
    Abschluss();
    return true;
}

// --- The position list ---------------------------------------------------------------------------------

void WiPlanBearbeiten::ErstelleListe() {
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

void WiPlanBearbeiten::ErstelleListeEinmal() {
    auto& f = Form;
    Debug::SchreibeDebug("WiPlanBearbeiten ErstelleListe");
    f.InArbeitSichtbar = true;
    if (!f.TextAenderung)
        Testen();
    f.Host().SetzeNichtSortieren();
    f.Liste().Leeren();
    f.PositionenFehler = false;
    if (f.EinheitOK && f.PersKtoOK) {
        f.AltJahr = f.Jahr;
        f.AltObjekt = f.Objekt;
        f.AltEinheit = f.Einheit;
        f.AltPersKto = f.PersKto;
        DimAktualisiere();
        if (StringUtils::Val(f.Jahr) >= GlobaleDaten::BuchungsJahr)
            Berechnen();
        else if (!ErstelleListeLesen())
            f.PositionenFehler = true;
        else if (f.Liste().Anzahl() == 0)
            Berechnen();
    }
    f.InArbeitSichtbar = false;
    f.OKAktiv = true;
    Debug::SchreibeDebug("WiPlanBearbeiten ErstelleListe DimOK");
    DimOk();
    f.Host().Neuzeichnen();
    Debug::SchreibeDebug("WiPlanBearbeiten ErstelleListe Ende");
}

void WiPlanBearbeiten::Berechnen() {
    if (!ErstelleListeBerechnen())
        Form.PositionenFehler = true;
}

bool WiPlanBearbeiten::ErstelleListeBerechnen() {
    return WiPlanBerechnen::ErstelleListeBerechnen(Form);
}

bool WiPlanBearbeiten::ErstelleListeLesen() {
    auto& f = Form;
    Debug::SchreibeDebug("WiPlanBearbeiten ErstelleListeLesen");
    // A list read from storage is what is stored: the save leaves those rows alone.
    f.WiPlanPosGeaendert = false;
    auto rs = DBInterface::DBSelWiPlanPositionenWiPlanID(f.WiPlanID);
    if (!rs) {
        f.Host().Meldung(StringUtils::ErsetzeText(ResPositionenFehler(), DatenbankMeldung()));
        f.DimErgebnis();
        Debug::SchreibeDebug("WiPlanBearbeiten ErstelleListeLesen Ende");
        return false;
    }
    Debug::SchreibeDebug("WiPlanBearbeiten ErstelleListe while");
    using A = PositionsListe::Ausrichtung;
    PositionsPuffer liste;
    std::int64_t nummer = 1, summe = 0;
    bool ueberlauf = false;
    for (; !rs->AtEnd(); rs->MoveNext()) {
        const int r = liste.ZeileAnhaengen();
        if (rs->BooleanValue("Fehler")) {
            liste.SetzeText(r, 0, StringUtils::IntegerText(nummer++));
            liste.SetzeText(r, 1, rs->StringValue("Textfeld"));
            liste.SetzeAusrichtung(r, 1, A::Links);
            liste.SetzeText(r, 5, Resourcen::ResFehler());
            liste.SetzeHaken(r, 7, true);
            liste.SetzeHaken(r, 10, false);
        } else if (rs->BooleanValue("ZwischenSumme")) {
            liste.SetzeText(r, 1, rs->StringValue("Textfeld"));
            liste.SetzeAusrichtung(r, 1, A::Links);
            liste.SetzeText(r, 4, StringUtils::Betrag2Text(rs->Int64Value("BetragGesamt"), false, true));
            liste.SetzeAusrichtung(r, 4, A::Rechts);
            liste.SetzeText(r, 5, StringUtils::Betrag2Text(rs->Int64Value("BetragAnteilig"), false, true));
            liste.SetzeAusrichtung(r, 5, A::Rechts);
            liste.SetzeHaken(r, 10, true);
        } else {
            liste.SetzeText(r, 0, StringUtils::IntegerText(nummer++));
            liste.SetzeText(r, 1, rs->StringValue("Textfeld"));
            liste.SetzeAusrichtung(r, 1, A::Links);
            const std::int64_t d = rs->Int64Value("UmlageNachkomma");
            liste.SetzeText(r, 2, StringUtils::Double2Text(rs->DoubleValue("UmlageGesamt"), d));
            liste.SetzeText(r, 3, StringUtils::Double2Text(rs->DoubleValue("UmlageAnteil"), d));
            liste.SetzeText(r, 4, StringUtils::Betrag2Text(rs->Int64Value("BetragGesamt"), true, true));
            const std::int64_t anteil = rs->Int64Value("BetragAnteilig");
            liste.SetzeText(r, 5, StringUtils::Betrag2Text(anteil, true, true));
            for (int spalte = 2; spalte <= 5; ++spalte)
                liste.SetzeAusrichtung(r, spalte, A::Rechts);
            liste.SetzeHaken(r, 7, false);
            liste.SetzeText(r, 8, rs->StringValue("UmlageEinheit"));
            liste.SetzeText(r, 9, StringUtils::IntegerText(d));
            liste.SetzeHaken(r, 10, false);
            ueberlauf |= __builtin_add_overflow(summe, anteil, &summe);
        }
    }
    rs->Close();
    f.Liste().SetzeSchrift(GlobaleDaten::VorEin->GetSchriftArtBildschirm(),
                           GlobaleDaten::VorEin->GetSchriftGroesseBildschirm());
    liste.Uebertrage(f.Liste());
    f.SetzeSumme(ueberlauf ? std::string(Resourcen::ResFehler()) : StringUtils::Betrag2Text(summe, true, true));
    f.DimErgebnis();
    Debug::SchreibeDebug("WiPlanBearbeiten ErstelleListeLesen Ende");
    return true;
}

void WiPlanBearbeiten::LoescheAlt() {
    auto& f = Form;
    f.AltJahr.clear();
    f.AltObjekt.clear();
    f.AltEinheit.clear();
    f.AltPersKto.clear();
}

// --- Save ----------------------------------------------------------------------------------------------

bool WiPlanBearbeiten::SchreibeKopf(const Date& erstellt, std::string& meldung) {
    auto& f = Form;
    auto& db = *GlobaleDaten::Datenbank;
    platform::db::Record r;
    r.SetInteger("WiPlanJahr", StringUtils::Val(f.Jahr));
    r.SetText("Bemerkung", f.Bemerkung);
    // The total and the current-mark only follow a list computed now; a list read back is what was stored.
    if (f.WiPlanPosGeaendert || !f.Aendern) {
        r.SetBoolean("BerechnungAktuell", f.WiPlanPosGeaendert);
        r.SetInteger("Betrag", StringUtils::Text2Betrag(f.Summe));
    }
    r.SetInteger("EinheitNummer", StringUtils::Text2Einheit(f.Einheit));
    r.SetDate("Erstellt", StoredPositions::ZuDatenbank(erstellt));
    r.SetText("KdAnrede", f.AnredeAus);
    r.SetText("KdName", f.NameAus);
    r.SetText("KdZusatz", f.ZusatzAus);
    r.SetText("KdStrasse", f.StrasseAus);
    r.SetText("KdPLZ", f.PLZAus);
    r.SetText("KdOrt", f.OrtAus);
    r.SetText("KdLand", f.LandAus);
    r.SetInteger("ObjektNummer", StringUtils::Text2Objekt(f.Objekt));
    r.SetInteger("PersKto", StringUtils::Val(f.PersKto));
    bool ok = false;
    if (f.Aendern) {
        auto rs = DBInterface::DBSelWirtschaftsplanWiPlanID(f.WiPlanID);
        if (!rs) {
            meldung = StringUtils::ErsetzeText(ResSpeicherFehler(), DatenbankMeldung());
            return false;
        }
        if (rs->AtEnd()) {
            meldung = ResNichtMehrDa();
            return false;
        }
        rs->Edit();
        for (const auto& [name, wert] : r.Columns())
            rs->SetField(name, wert);
        ok = rs->Update();
        Debug::DBErrorDebug(db);
        rs->Close();
        Debug::SchreibeDebug("Modify Wirtschaftsplan bearbeiten");
    } else {
        platform::db::Record neu;
        neu.SetText("ID", Hilfsroutinen::GetUniqueID());
        neu.SetText("Mandant", GlobaleDaten::Mandant);
        neu.SetText("WiPlanID", f.WiPlanID);
        for (const auto& [name, wert] : r.Columns())
            neu.Set(name, wert);
        ok = db.InsertRecord("Wirtschaftsplan", neu);
        Debug::DBErrorDebug(db);
        Debug::SchreibeDebug("Insert Wirtschaftsplan einfügen");
    }
    if (!ok)
        meldung = StringUtils::ErsetzeText(ResSpeicherFehler(), DatenbankMeldung());
    return ok;
}

bool WiPlanBearbeiten::SpeichereWiPlanPos() {
    auto& f = Form;
    if (!f.WiPlanPosGeaendert)
        return true;
    std::vector<StoredPositions::WiPlanPosition> zeilen;
    const int anzahl = f.Liste().Anzahl();
    for (int r = 0; r < anzahl; ++r)
        zeilen.push_back(StoredPositions::WiPlanPositionAusZeile(f.Liste(), r));
    DBInterface::DBDelWiPlanPositionenWiPlanID(f.WiPlanID);
    if (GlobaleDaten::Datenbank->Error()) {
        Debug::DBErrorDebug(*GlobaleDaten::Datenbank);
        return false;
    }
    for (const auto& zeile : zeilen)
        if (!StoredPositions::SchreibeWiPlanPosition(f.WiPlanID, zeile))
            return false;
    return true;
}

bool WiPlanBearbeiten::Speichern(bool aktualisieren) {
    auto& f = Form;
    f.AbbrechenAktiv = true;
    DimOk();
    if (!f.OKAktiv)
        return false;
    const auto erstellt = StringUtils::Text2Date(f.Erstellt);
    if (!erstellt || erstellt->IstKeinDatum()) {
        f.Host().Meldung(ResErstelltFehlt());
        return false;
    }
    {
        auto& db = *GlobaleDaten::Datenbank;
        TransactionScope scope(db);
        std::string meldung;
        const auto fehler = [&](const std::string& text) {
            scope.Rollback();
            f.Host().Meldung(text);
            return false;
        };
        if (!SchreibeKopf(*erstellt, meldung))
            return fehler(meldung);
        if (!SpeichereWiPlanPos())
            return fehler(StringUtils::ErsetzeText(ResSpeicherFehler(), DatenbankMeldung()));
        Debug::SchreibeDebug("Aktualisiere WiPlan bearbeiten");
        if (!scope.Commit()) {
            f.Host().Meldung(StringUtils::ErsetzeText(ResSpeicherFehler(), DatenbankMeldung()));
            return false;
        }
    }
    f.WiPlanPosGeaendert = false;
    if (aktualisieren)
        if (auto& refresh = Environment::Current().refreshWindows)
            refresh(true, false);
    if (f.Aendern) {
        f.Host().Schliessen();
        return true;
    }
    Debug::SchreibeDebug("DialogLoeschen Wirtschaftsplan bearbeiten");
    DialogLoeschen();
    f.AbbrechenAktiv = true;
    Debug::SchreibeDebug("DimOK Wirtschaftsplan bearbeiten");
    DimOk();
    Debug::SchreibeDebug("Schliesse Wirtschaftsplan bearbeiten");
    f.Host().Fokus("PersKto", false);
    return true;
}

// --- Checks, gate and form helpers ---------------------------------------------------------------------

void WiPlanBearbeiten::Testen() {
    auto& f = Form;
    using namespace FormChecks;
    // The plan's base year is the year before it, which must be a year of the program's calendar.
    f.JahrOK = Zahl(f.Jahr, 1717, 9999).has_value();
    f.ErstelltOK = IstDatum(f.Erstellt);
    f.ObjektOK = f.Objekt.empty() || ObjektDa(f.Objekt);
    const std::string einheitID = EinheitID(f.Einheit);
    f.EinheitOK = !einheitID.empty();
    f.PersKtoOK = f.EinheitOK && Bewohner(einheitID, f.PersKto);
    DimOk();
}

void WiPlanBearbeiten::DimAktualisiere() {
    auto& f = Form;
    if (GlobaleDaten::VorEin && !GlobaleDaten::VorEin->GetBerechtigungBearbeiter()) {
        f.AktualisierenAktiv = false;
        return;
    }
    if (f.JahrOK && f.ErstelltOK && f.PersKtoOK) {
        const bool anders =
            f.AltPersKto != f.PersKto || f.AltObjekt != f.Objekt || f.AltEinheit != f.Einheit || f.AltJahr != f.Jahr;
        f.HinweisSichtbar = anders;
        f.AktualisierenAktiv = anders;
        f.DimErgebnis();
        return;
    }
    f.HinweisSichtbar = false;
    f.AktualisierenAktiv = false;
    if (!f.ObjektOK || !f.EinheitOK || !f.PersKtoOK) {
        f.Liste().Leeren();
        f.AltObjekt = f.Objekt;
        f.AltEinheit = f.Einheit;
        f.AltPersKto = f.PersKto;
        f.DimErgebnis();
    }
}

void WiPlanBearbeiten::DimOk() {
    auto& f = Form;
    DimAktualisiere();
    const bool ok = !f.AktualisierenAktiv && !f.PositionenFehler && f.JahrOK && f.ErstelltOK && f.ObjektOK &&
                    f.EinheitOK && f.PersKtoOK;
    f.OKAktiv = ok;
    f.DruckAktiv = ok;
}

void WiPlanBearbeiten::DialogLoeschen() {
    auto& f = Form;
    f.TextAenderung = true;
    f.PersKto.clear();
    f.Bemerkung.clear();
    // An empty account is no occupant: the list stays empty until one is entered.
    f.PersKtoOK = false;
    // The next plan is another occupant's: no address of the one just saved goes with it.
    for (std::string* label :
         {&f.PersKtoAus, &f.AnredeAus, &f.NameAus, &f.ZusatzAus, &f.StrasseAus, &f.PLZAus, &f.OrtAus, &f.LandAus})
        label->clear();
    LoescheAlt();
    f.WiPlanID = Hilfsroutinen::GetUniqueID();
    ErstelleListe();
    f.TextAenderung = false;
    Testen();
    f.Host().Fokus("PersKto", false);
}
