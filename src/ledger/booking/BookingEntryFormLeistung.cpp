// The service assignment: which fields a service kind asks for, the checks of its fields, the identifiers
// posting writes, and the handlers of its fields and menus.

#include <cmath>

#include "core/DBInterfaceStammdaten.h"
#include "core/Date.h"
#include "core/FormelParser.h"
#include "core/Hilfsroutinen.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/ZeitUtils.h"
#include "ledger/StammdatenSuche.h"
#include "ledger/booking/BookingEntryForm.h"
#include "ledger/booking/BookingModes.h"
#include "platform/Utf8.h"
#include "platform/db/Database.h"

namespace Utf8 = platform::Utf8;
using F_ = BookingEntryForm::Feld;
using A_ = BookingEntryForm::Anzeige;
using M_ = BookingEntryForm::Menue;
using K_ = BookingEntryForm::Knopf;
using StammdatenSuche::LeistungsArt;

namespace {

constexpr std::int64_t kEbeneObjekt = 1;
constexpr std::int64_t kEbeneEinheit = 2;
constexpr std::int64_t kEbenePersonenkonto = 3;

LeistungsArt ArtVon(M_ m) {
    return m == M_::LeistungKostenPop    ? LeistungsArt::Kosten
           : m == M_::LeistungZaehlerPop ? LeistungsArt::Zaehler
                                         : LeistungsArt::Zahlungen;
}

std::unique_ptr<platform::db::RecordSet> Zeilen(LeistungsArt art, const std::string& name) {
    switch (art) {
    case LeistungsArt::Kosten:
        return DBInterface::DBSelKostenName(name);
    case LeistungsArt::Zaehler:
        return DBInterface::DBSelZaehlerName(name);
    case LeistungsArt::Zahlungen:
        return DBInterface::DBSelZahlungenName(name);
    }
    return nullptr;
}

} // namespace

std::optional<std::int64_t> BookingEntryForm::EinheitenObjekt() const {
    // Once a property is given, only its units count, as the unit menu then lists only them.
    if (Text(F_::Objekt).empty())
        return std::nullopt;
    return StringUtils::Text2Objekt(Text(F_::Objekt));
}

void BookingEntryForm::SetzeLeistung(bool leistung, bool objekt, bool einheit, bool von, bool bis, bool anzahl,
                                     bool initial) {
    // The service field is emptied before it is disabled: emptying it runs its check, which would switch
    // a disabled field on again.
    if (!leistung)
        SetzeText(F_::Leistung, "");
    A(A_::LeistungText).aktiv = leistung;
    F(F_::Leistung).aktiv = leistung;
    for (M_ m : {M_::LeistungKostenPop, M_::LeistungZaehlerPop, M_::LeistungZahlungPop})
        M(m).aktiv = leistung;
    A(A_::LeistungAus).sichtbar = leistung;

    A(A_::ObjektText).aktiv = objekt;
    F(F_::Objekt).aktiv = objekt;
    M(M_::ObjektPop).aktiv = objekt;
    A(A_::ObjektAus).sichtbar = objekt;
    if (!objekt)
        SetzeText(F_::Objekt, "");

    A(A_::EinheitText).aktiv = einheit;
    F(F_::Einheit).aktiv = einheit;
    M(M_::EinheitPop).aktiv = einheit;
    A(A_::EinheitAus).sichtbar = einheit;
    if (!einheit)
        SetzeText(F_::Einheit, "");

    A(A_::DatumVonText).aktiv = von;
    F(F_::DatumVon).aktiv = von;
    K(K_::DatumVonKalender).aktiv = von;
    A(A_::DatumBisText).text = von ? Resourcen::ResBisDP() : Resourcen::ResDatumDP();
    if (!von)
        SetzeText(F_::DatumVon, "");

    A(A_::DatumBisText).aktiv = bis;
    F(F_::DatumBis).aktiv = bis;
    K(K_::DatumBisKalender).aktiv = bis;
    if (!bis)
        SetzeText(F_::DatumBis, "");

    A(A_::AnzahlText).aktiv = anzahl;
    F(F_::Anzahl).aktiv = anzahl;
    A(A_::AnzahlEinheit).sichtbar = anzahl;
    if (!anzahl)
        SetzeText(F_::Anzahl, "");

    K(K_::InitialWertCheck).sichtbar = initial;
}

void BookingEntryForm::DimLeistung() {
    if (!LeistungOK || Text(F_::Leistung).empty()) {
        SetzeLeistung(true, false, false, false, false, false, false);
        K(K_::SollSplittBut).aktiv = K(K_::HabenSplittBut).aktiv = true;
    } else {
        const std::string name = Text(F_::Leistung);
        std::int64_t ebene = -1;
        bool von = false, anzahl = false, zaehler = false;
        // A kind counts when exactly one of its rows carries the name; a later kind found wins.
        for (LeistungsArt art : {LeistungsArt::Kosten, LeistungsArt::Zaehler, LeistungsArt::Zahlungen}) {
            auto rs = Zeilen(art, name);
            if (!rs || rs->RecordCount() != 1)
                continue;
            ebene = rs->Int64Value("Ebene");
            switch (art) {
            case LeistungsArt::Kosten:
                A(A_::AnzahlEinheit).text = rs->StringValue("Einheit");
                A(A_::AnzahlText).text = Resourcen::ResAnzahlDP();
                AnzahlPflicht = false;
                von = anzahl = true;
                zaehler = false;
                break;
            case LeistungsArt::Zaehler:
                A(A_::AnzahlEinheit).text = rs->StringValue("Einheit");
                A(A_::AnzahlText).text = Resourcen::ResStandDP();
                AnzahlPflicht = true;
                von = false;
                anzahl = zaehler = true;
                break;
            case LeistungsArt::Zahlungen:
                AnzahlPflicht = false;
                von = true;
                anzahl = zaehler = false;
                break;
            }
        }
        SetzeLeistung(true, ebene == kEbeneObjekt || ebene == kEbeneEinheit, ebene == kEbeneEinheit, von, true, anzahl,
                      zaehler);
        K(K_::SollSplittBut).aktiv = K(K_::HabenSplittBut).aktiv = false;
        NutzerEbene = ebene == kEbenePersonenkonto;
        if (Aktiv(F_::Objekt))
            Baue(M_::ObjektPop, "");
        if (Aktiv(F_::Einheit))
            Baue(M_::EinheitPop, "", "");
    }
    ObjektTesten();
    EinheitTesten();
    NutzerTesten();
}

void BookingEntryForm::LeistungTesten() {
    auto halt = TextAenderung.Setze();
    if (Text(F_::Leistung).empty()) {
        LeistungOK = true;
        A(A_::LeistungAus).text = " ";
    } else {
        LeistungOK = false;
        for (LeistungsArt art : {LeistungsArt::Kosten, LeistungsArt::Zaehler, LeistungsArt::Zahlungen}) {
            if (const auto text = StammdatenSuche::LeistungText(art, Text(F_::Leistung))) {
                LeistungOK = SchluesselPruefen(F_::Leistung, A_::LeistungAus, text);
                break;
            }
        }
        if (!LeistungOK)
            A(A_::LeistungAus).text = " ";
    }
    DimLeistung();
}

void BookingEntryForm::ObjektTesten() {
    auto halt = TextAenderung.Setze();
    if (!Aktiv(F_::Objekt)) {
        ObjektOK = true;
        return;
    }
    if (Aktiv(F_::Einheit) && EinheitOK)
        ObjektOK = true;
    else
        ObjektOK = SchluesselPruefen(F_::Objekt, A_::ObjektAus, StammdatenSuche::ObjektText(Text(F_::Objekt)));
    if (ObjektOK && Aktiv(F_::Einheit) && Text(F_::Objekt) != LetztObjekt) {
        LetztObjekt = Text(F_::Objekt);
        Baue(M_::EinheitPop, Text(F_::Einheit), Text(F_::Objekt));
        SetzeText(F_::Einheit, "");
        A(A_::EinheitAus).text.clear();
        EinheitTesten();
    }
}

void BookingEntryForm::EinheitTesten() {
    auto halt = TextAenderung.Setze();
    if (!Aktiv(F_::Einheit)) {
        EinheitOK = true;
        return;
    }
    EinheitOK = SchluesselPruefen(F_::Einheit, A_::EinheitAus,
                                  StammdatenSuche::EinheitText(Text(F_::Einheit), EinheitenObjekt()));
    if (EinheitOK && Text(F_::Objekt).empty())
        ObjektOK = true;
    NutzerTesten();
}

void BookingEntryForm::NutzerTesten() {
    auto halt = TextAenderung.Setze();
    if (!(NutzerEbene && SollKtoOK && HabenKtoOK && LeistungOK && !Text(F_::Leistung).empty())) {
        NutzerOK = true;
        return;
    }
    if (MehrfachModus()) {
        NutzerOK = modi_.MehrfachGetSelektiert();
        return;
    }
    std::string id;
    // The credit side's personal account decides when both sides are personal accounts.
    for (F_ f : {F_::SollKto, F_::HabenKto})
        if (Utf8::Length(Text(f)) == 5)
            id = Hilfsroutinen::GetPersKtoID(StringUtils::Text2PersKonto(Text(f)));
    NutzerOK = !id.empty() && DBInterface::DBAvailNutzerKontoID(id);
}

namespace {

std::int64_t Sekunden(const std::string& text, bool& ok) {
    std::optional<Date> datum;
    ok = ZeitUtils::ParseDatum(text, datum);
    return ok && datum ? std::llround(datum->TotalSeconds()) : 0;
}

} // namespace

std::int64_t BookingEntryForm::DatumTestenVon() {
    if (!Aktiv(F_::DatumVon)) {
        DatumVonOK = true;
        return 0;
    }
    if (Text(F_::DatumVon).empty()) {
        DatumVonOK = false;
        return 0;
    }
    return Sekunden(Text(F_::DatumVon), DatumVonOK);
}

std::int64_t BookingEntryForm::DatumTestenBis() {
    if (!Aktiv(F_::DatumBis)) {
        DatumBisOK = true;
        return 0;
    }
    if (Text(F_::DatumBis).empty()) {
        DatumBisOK = false;
        return 0;
    }
    return Sekunden(Text(F_::DatumBis), DatumBisOK);
}

void BookingEntryForm::DatumTesten() {
    auto halt = TextAenderung.Setze();
    const std::int64_t von = DatumTestenVon();
    const std::int64_t bis = DatumTestenBis();
    if (Aktiv(F_::DatumVon) && von > bis)
        DatumBisOK = false;
    Markiere(F_::DatumVon, DatumVonOK);
    Markiere(F_::DatumBis, DatumBisOK);
    DimOK();
}

void BookingEntryForm::AnzahlTesten() {
    auto halt = TextAenderung.Setze();
    if (!Aktiv(F_::Anzahl))
        AnzahlOK = true;
    else if (!Text(F_::Anzahl).empty())
        AnzahlOK = StringUtils::IstFlieskomma(Text(F_::Anzahl));
    else
        AnzahlOK = !AnzahlPflicht;
}

std::string BookingEntryForm::CalcObjektID(const std::string& sollKonto, const std::string& habenKonto) const {
    if (NutzerEbene) {
        if (Utf8::Length(Text(F_::SollKto)) == 5)
            return Hilfsroutinen::GetPersKtoID(StringUtils::Text2PersKonto(sollKonto));
        if (Utf8::Length(Text(F_::HabenKto)) == 5)
            return Hilfsroutinen::GetPersKtoID(StringUtils::Text2PersKonto(habenKonto));
        return {};
    }
    if (Aktiv(F_::Einheit))
        return Hilfsroutinen::GetEinheitenID(StringUtils::Text2Einheit(Text(F_::Einheit)));
    if (Aktiv(F_::Objekt))
        return Hilfsroutinen::GetObjektID(StringUtils::Text2Objekt(Text(F_::Objekt)));
    return {};
}

std::string BookingEntryForm::CalcLeistungID() const {
    const std::string& name = Text(F_::Leistung);
    if (!Aktiv(F_::Leistung) || name.empty() || !LeistungOK)
        return {};
    if (DBInterface::DBAvailKostenName(name))
        return Hilfsroutinen::GetKostenID(name);
    if (DBInterface::DBAvailZaehlerName(name))
        return Hilfsroutinen::GetZaehlerID(name);
    if (DBInterface::DBAvailZahlungenName(name))
        return Hilfsroutinen::GetZahlungenID(name);
    return {};
}

// --- Handlers -----------------------------------------------------------------------------------------

void BookingEntryForm::LeistungPop_Open(Menue m) {
    Baue(m, "");
}

void BookingEntryForm::Leistung_TextChange() {
    if (TextAenderung.Gesetzt())
        return;
    LeistungTesten();
    DatumTesten();
    AnzahlTesten();
    DimOK();
}

void BookingEntryForm::Leistung_LostFocus() {
    for (Menue m : {M_::LeistungKostenPop, M_::LeistungZaehlerPop, M_::LeistungZahlungPop})
        Baue(m, Text(F_::Leistung));
    SetzeKstSt2Objekt();
}

void BookingEntryForm::LeistungPop_MouseDown(Menue m) {
    Baue(m, Text(F_::Leistung));
}

void BookingEntryForm::LeistungPop_Action(Menue m, int index) {
    // The name is the entry's key: a name shorter than the field takes ends at its blank.
    const auto name = MenueWahl(m, index, static_cast<std::size_t>(F(F_::Leistung).maxLaenge));
    if (!name)
        return;
    SetzeText(F_::Leistung, *name);
    SchluesselPruefen(F_::Leistung, A_::LeistungAus, StammdatenSuche::LeistungText(ArtVon(m), Text(F_::Leistung)));
    LeistungTesten();
    DatumTesten();
    AnzahlTesten();
    DimOK();
    Fokus(F_::Leistung);
}

void BookingEntryForm::Objekt_TextChange() {
    if (TextAenderung.Gesetzt())
        return;
    ObjektTesten();
    DimOK();
}

void BookingEntryForm::Objekt_LostFocus() {
    Baue(M_::ObjektPop, Text(F_::Objekt));
}

void BookingEntryForm::ObjektPop_MouseDown() {
    Baue(M_::ObjektPop, Text(F_::Objekt));
}

void BookingEntryForm::ObjektPop_Action(int index) {
    const auto nummer = MenueWahl(M_::ObjektPop, index, 3);
    if (!nummer)
        return;
    SetzeText(F_::Objekt, *nummer);
    SchluesselPruefen(F_::Objekt, A_::ObjektAus, StammdatenSuche::ObjektText(Text(F_::Objekt)));
    ObjektTesten();
    DimOK();
    Fokus(F_::Objekt);
}

void BookingEntryForm::Einheit_TextChange() {
    if (TextAenderung.Gesetzt())
        return;
    EinheitTesten();
    DimOK();
}

void BookingEntryForm::Einheit_LostFocus() {
    Baue(M_::EinheitPop, Text(F_::Einheit), Text(F_::Objekt));
}

void BookingEntryForm::EinheitPop_MouseDown() {
    Baue(M_::EinheitPop, Text(F_::Einheit), Text(F_::Objekt));
}

void BookingEntryForm::EinheitPop_Action(int index) {
    const auto nummer = MenueWahl(M_::EinheitPop, index, 4);
    if (!nummer)
        return;
    SetzeText(F_::Einheit, *nummer);
    EinheitTesten();
    DimOK();
    Fokus(F_::Einheit);
}

void BookingEntryForm::Datum_TextChange() {
    if (TextAenderung.Gesetzt())
        return;
    DatumTesten();
}

void BookingEntryForm::Datum_LostFocus(Feld f) {
    if (TextAenderung.Gesetzt())
        return;
    SetzeText(f, StringUtils::DatumTrennKorrekt(Text(f)));
}

void BookingEntryForm::Anzahl_GotFocus() {
    if (!AnzahlFormel.empty())
        SetzeText(F_::Anzahl, AnzahlFormel);
}

void BookingEntryForm::Anzahl_LostFocus() {
    if (!FormelParser::IsFormel(Text(F_::Anzahl)))
        return;
    FormelVerlassen(F_::Anzahl, AnzahlFormel, false);
    if (Text(F_::Anzahl) == Resourcen::ResFehler())
        return;
    AnzahlTesten();
    DimOK();
}

void BookingEntryForm::Anzahl_TextChange() {
    AnzahlTesten();
    DimOK();
}
