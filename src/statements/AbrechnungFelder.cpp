// The statement window's field checks and handlers on its form model: number, date and status, the
// account and its address, the period, property and unit, the posting month and year, the remark, and
// the enabled states that follow the status. Each check sets its flag and shows nothing; DimOk marks the
// fields and judges OK. A handler that writes another field runs that field's handler itself, as the
// window's own change event would.

#include <algorithm>

#include "core/DBInterface.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "core/ZeitUtils.h"
#include "ledger/StammdatenSuche.h"
#include "platform/Utf8.h"
#include "statements/AbrechnungBearbeiten.h"
#include "statements/FormChecks.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/helpers/DialogHilfsroutinen.h"

using FormChecks::Zahl;

namespace {

constexpr int kMenueJahre = 21;
constexpr std::size_t kBemerkungLaenge = 250;

// The entered and balanced statuses and deleted, which only bookkeeping knows.
constexpr int kErstellt = 0, kGedruckt = 1, kVerbucht = 2, kAusgeglichen = 3, kGeloescht = 7;

bool MahnStatus(std::int64_t index) {
    return index >= 4 && index <= 6;
}

std::string Blank(const std::optional<std::string>& name) {
    return name ? *name : std::string(" ");
}

} // namespace

// --- Number, date and status ---------------------------------------------------------------------------

void AbrechnungBearbeiten::NummerTesten() {
    auto& f = Form;
    if (f.Aendern) {
        f.NummerOK = true;
        return;
    }
    const auto nummer = Zahl(f.Nummer, 0, 9999999);
    if (platform::Utf8::Length(f.Nummer) != 7 || !nummer) {
        f.NummerOK = false;
        return;
    }
    // The number counts in the year the save stores it under, the calendar year of the created date, also
    // while the field shows a reminder's date; without a date yet, in the accounting year.
    const auto datum = StringUtils::Text2Date(f.AllgemeinDatum);
    const std::int64_t jahr = datum && !datum->IstKeinDatum() ? datum->Year : GlobaleDaten::BuchungsJahr;
    const auto vergeben = DBInterface::DBExistsAbrechnungenJahrNummer(jahr, *nummer);
    f.NummerOK = vergeben && !*vergeben;
}

void AbrechnungBearbeiten::ErstelltTesten() {
    Form.ErstelltOK = FormChecks::IstDatum(Form.Erstellt);
}

void AbrechnungBearbeiten::MahnungenTesten() {
    // A reminder date kept from another status must still be storable, or the save would refuse it.
    auto& f = Form;
    f.Mahnung1OK = f.MahnDatum1.empty() || FormChecks::IstDatum(f.MahnDatum1);
    f.Mahnung2OK = f.MahnDatum2.empty() || FormChecks::IstDatum(f.MahnDatum2);
    f.Mahnung3OK = f.MahnDatum3.empty() || FormChecks::IstDatum(f.MahnDatum3);
}

int AbrechnungBearbeiten::StatusZuBuchstabe(const std::string& buchstabe) const {
    const auto& f = Form;
    const auto erster = [](const std::string& eintrag) {
        return platform::Utf8::Upper(platform::Utf8::Left(eintrag, 1));
    };
    const int n = static_cast<int>(f.AbrechStatusMenue.size());
    // A status chosen from the menu keeps its entry, also where an earlier entry has the same letter.
    if (f.AbrechStatusIndex >= 0 && f.AbrechStatusIndex < n &&
        erster(f.AbrechStatusMenue[static_cast<std::size_t>(f.AbrechStatusIndex)]) == buchstabe)
        return f.AbrechStatusIndex;
    for (int i = 0; i < n; ++i)
        if (erster(f.AbrechStatusMenue[static_cast<std::size_t>(i)]) == buchstabe)
            return i;
    return -1;
}

void AbrechnungBearbeiten::AbrechStatusTesten() {
    auto& f = Form;
    auto halt = f.TextAenderung.Setze();
    const std::string buchstabe = platform::Utf8::Upper(f.AbrechStatus);
    const int index = buchstabe.empty() ? -1 : StatusZuBuchstabe(buchstabe);
    if (index >= 0)
        f.AbrechStatusIndex = index;
    const std::int64_t db = f.AbrechStatusDB;
    bool ok = index >= 0 && (index >= db || db == 4 || db == 5 || db == 6 || db == 8);
    // A statement booked and not reversed stays entered or later; entered comes only by Book, balanced
    // only from storage, and deleted only by Reverse.
    const bool gebucht = f.Gebucht && !f.Storniert;
    if (ok && f.Buchhaltung) {
        if (gebucht && index < kVerbucht)
            ok = false;
        else if (index == kVerbucht && !gebucht)
            ok = false;
        else if (index == kAusgeglichen && db != kAusgeglichen)
            ok = false;
        else if (index == kGeloescht && gebucht)
            ok = false;
    }
    // Outside bookkeeping a booked statement shows on the menu's last entry and keeps its stored status.
    if (!f.Buchhaltung && index >= 0 && f.StatusVerborgen())
        ok = true;
    if (!f.Buchhaltung && (index == kVerbucht || index == kAusgeglichen || index == kGeloescht))
        ok = false;
    f.AbrechStatusOK = ok;
    f.AbrechStatus = ok ? buchstabe : std::string();
    // Entering or leaving a reminder level changes what the letter prints: the list follows it.
    if (f.AbrechStatusIndex != f.AltAbrechStatus &&
        (MahnStatus(f.AbrechStatusIndex) || MahnStatus(f.AltAbrechStatus))) {
        f.AltAbrechStatus = f.AbrechStatusIndex;
        ErstelleListe();
    }
}

void AbrechnungBearbeiten::SetzeDatum() {
    auto& f = Form;
    if (!f.ErstelltOK)
        return;
    const auto datum = StringUtils::Text2Date(f.Erstellt);
    if (!datum)
        return;
    bool gefuellt = false;
    if (f.VerbuchMonat.empty()) {
        f.VerbuchMonat = StringUtils::Monat2Text(datum->Month);
        VerbuchMonat_TextChange();
        gefuellt = true;
    }
    if (f.VerbuchJahr.empty()) {
        f.VerbuchJahr = StringUtils::Jahr2Text(datum->Year);
        VerbuchJahr_TextChange();
        gefuellt = true;
    }
    if (gefuellt)
        DimOk();
}

void AbrechnungBearbeiten::Nummer_TextChange() {
    if (Form.TextAenderung.Gesetzt())
        return;
    NummerTesten();
    DimOk();
}

void AbrechnungBearbeiten::SchlageNummerVor(std::int64_t jahr) {
    nummerVorschlag_ = StringUtils::AbrechNr2Text(Hilfsroutinen::GetNaechstAbrechNr(jahr));
    vorschlagJahr_ = jahr;
    Form.Nummer = nummerVorschlag_;
}

void AbrechnungBearbeiten::Erstellt_TextChange() {
    auto& f = Form;
    if (f.TextAenderung.Gesetzt())
        return;
    ErstelltTesten();
    SpeichereErstellt();
    MahnungenTesten();
    // A proposed number the user left alone is proposed again in the year the statement now counts in.
    if (!f.Aendern && f.MahnStufe() == 0 && f.ErstelltOK && f.Nummer == nummerVorschlag_) {
        const auto datum = StringUtils::Text2Date(f.AllgemeinDatum);
        if (datum && datum->Year != vorschlagJahr_) {
            auto halt = f.TextAenderung.Setze();
            SchlageNummerVor(datum->Year);
        }
    }
    // The created date decides the year the number counts in.
    NummerTesten();
    DimOk();
}

void AbrechnungBearbeiten::Erstellt_LostFocus() {
    auto& f = Form;
    if (f.TextAenderung.Gesetzt())
        return;
    const std::string korrigiert = StringUtils::DatumTrennKorrekt(f.Erstellt);
    if (korrigiert != f.Erstellt) {
        f.Erstellt = korrigiert;
        Erstellt_TextChange();
    }
    SpeichereErstellt();
    SetzeDatum();
}

void AbrechnungBearbeiten::ErstelltKalender_Action() {
    ErstelltTesten();
    SetzeDatum();
    ErstelltTesten();
    SpeichereErstellt();
    MahnungenTesten();
    NummerTesten();
    DimOk();
}

void AbrechnungBearbeiten::AbrechStatus_TextChange() {
    auto& f = Form;
    if (f.TextAenderung.Gesetzt())
        return;
    AbrechStatusTesten();
    {
        auto halt = f.TextAenderung.Setze();
        SetzeErstellt();
    }
    ErstelltTesten();
    DimOk();
    f.Host().Fokus("AbrechStatus", true);
}

void AbrechnungBearbeiten::AbrechStatusPop_MouseDown() {
    auto& f = Form;
    const int n = static_cast<int>(f.AbrechStatusMenue.size());
    if (f.AbrechStatusIndex < 0 || f.AbrechStatusIndex >= n)
        return;
    // The letter of the current entry comes back into a field a refusal emptied, and is judged again.
    const std::string buchstabe =
        platform::Utf8::Left(f.AbrechStatusMenue[static_cast<std::size_t>(f.AbrechStatusIndex)], 1);
    if (buchstabe != f.AbrechStatus) {
        f.AbrechStatus = buchstabe;
        AbrechStatus_TextChange();
    }
    f.Host().Fokus("AbrechStatus", true);
}

void AbrechnungBearbeiten::AbrechStatusPop_Action(int index) {
    auto& f = Form;
    const int n = static_cast<int>(f.AbrechStatusMenue.size());
    if (index < 0 || index >= n || f.TextAenderung.Gesetzt())
        return;
    f.AbrechStatusIndex = index;
    const std::string buchstabe = platform::Utf8::Left(f.AbrechStatusMenue[static_cast<std::size_t>(index)], 1);
    if (buchstabe != f.AbrechStatus) {
        f.AbrechStatus = buchstabe;
        AbrechStatus_TextChange();
    }
    DimButtons();
    AbrechStatusTesten();
    DimOk();
    f.Host().Fokus("AbrechStatus", true);
}

// --- Account and address -------------------------------------------------------------------------------

void AbrechnungBearbeiten::PersKtoTesten() {
    auto& f = Form;
    auto halt = f.TextAenderung.Setze();
    if (!f.EinheitOK) {
        f.PersKtoOK = false;
        return;
    }
    // The field names a debtor of the client exactly, whatever the account menu lists after filtering.
    const auto name = StammdatenSuche::DebitorText(f.PersKto);
    f.PersKtoAus = Blank(name);
    if (!name) {
        f.PersKtoOK = false;
        return;
    }
    const std::string einheitID = Hilfsroutinen::GetEinheitenID(StringUtils::Text2Einheit(f.Einheit));
    const std::string kontoID = Hilfsroutinen::GetPersKtoID(StringUtils::Text2PersKonto(f.PersKto));
    f.PersKtoOK = !einheitID.empty() && !kontoID.empty() && DBInterface::DBAvailNutzerIDID(einheitID, kontoID);
}

void AbrechnungBearbeiten::SetzeAdresse() {
    auto& f = Form;
    std::string* labels[] = {&f.AnredeAus, &f.NameAus, &f.ZusatzAus, &f.StrasseAus, &f.PLZAus, &f.OrtAus, &f.LandAus};
    static const char* const spalten[] = {"KdAnrede", "KdName", "KdZusatz", "KdStrasse", "KdPLZ", "KdOrt", "KdLand"};
    const auto leeren = [&] {
        for (std::string* l : labels)
            l->clear();
    };
    // A changed account brings its own address in every status: a statement never goes out to the address
    // of the occupant it was made for before.
    if (!f.PersKtoOK) {
        leeren();
        return;
    }
    auto rs = DBInterface::DBSelPersKtoKonto(StringUtils::Text2PersKonto(f.PersKto));
    if (!rs || rs->AtEnd() || rs->RecordCount() != 1) {
        leeren();
        return;
    }
    for (std::size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = rs->StringValue(spalten[i]);
    rs->Close();
}

void AbrechnungBearbeiten::PersKto_TextChange() {
    if (Form.TextAenderung.Gesetzt())
        return;
    PersKtoTesten();
    SetzeAdresse();
    SetzeNutzung();
    DimOk();
}

void AbrechnungBearbeiten::PersKtoPop_Action(const std::string& eintrag) {
    auto& f = Form;
    if (eintrag.empty() || !f.KopfEditierbar || f.TextAenderung.Gesetzt())
        return;
    const std::string nummer = platform::Utf8::Left(eintrag, 5);
    if (nummer != f.PersKto) {
        f.PersKto = nummer;
        PersKto_TextChange();
    }
    SpeichereErstellt();
    PersKtoTesten();
    SetzeAdresse();
    SetzeNutzung();
    DimOk();
    f.Host().Fokus("PersKto", true);
}

// --- Property and unit ---------------------------------------------------------------------------------

std::optional<std::int64_t> AbrechnungBearbeiten::ObjektFilter() const {
    // Once a property is accepted only its units count, as the unit menu then lists them.
    if (Form.Objekt.empty() || !Form.ObjektOK)
        return std::nullopt;
    return StringUtils::Val(Form.Objekt);
}

void AbrechnungBearbeiten::ObjektTesten() {
    auto& f = Form;
    auto halt = f.TextAenderung.Setze();
    if (f.Objekt.empty()) {
        f.ObjektOK = true;
        f.ObjektAus = Blank(std::nullopt);
        return;
    }
    const auto name = StammdatenSuche::ObjektText(f.Objekt);
    f.ObjektOK = name.has_value();
    f.ObjektAus = Blank(name);
}

void AbrechnungBearbeiten::EinheitTesten() {
    auto& f = Form;
    auto halt = f.TextAenderung.Setze();
    const auto name = f.Einheit.empty() ? std::nullopt : StammdatenSuche::EinheitText(f.Einheit, ObjektFilter());
    f.EinheitOK = name.has_value();
    f.EinheitAus = Blank(name);
}

void AbrechnungBearbeiten::SetzeEinheit() {
    auto& f = Form;
    if (f.Objekt == f.AltObjekt || !f.ObjektOK)
        return;
    f.AltObjekt = f.Objekt;
    if (!f.Einheit.empty()) {
        f.Einheit.clear();
        Einheit_TextChange();
    }
    if (!f.PersKto.empty()) {
        f.PersKto.clear();
        PersKto_TextChange();
    }
}

void AbrechnungBearbeiten::Objekt_TextChange() {
    if (Form.TextAenderung.Gesetzt())
        return;
    ObjektTesten();
    DimOk();
    SetzeEinheit();
}

void AbrechnungBearbeiten::ObjektPop_Action(const std::string& eintrag) {
    auto& f = Form;
    if (eintrag.empty() || !f.KopfEditierbar || f.TextAenderung.Gesetzt())
        return;
    const std::string nummer = platform::Utf8::Left(eintrag, 3);
    if (nummer != f.Objekt) {
        f.Objekt = nummer;
        Objekt_TextChange();
    }
    ObjektTesten();
    SetzeEinheit();
    DimOk();
    f.Host().Fokus("Objekt", true);
}

void AbrechnungBearbeiten::Einheit_TextChange() {
    if (Form.TextAenderung.Gesetzt())
        return;
    EinheitTesten();
    PersKtoTesten();
    DimOk();
}

void AbrechnungBearbeiten::EinheitPop_Action(const std::string& eintrag) {
    auto& f = Form;
    if (eintrag.empty() || !f.KopfEditierbar || f.TextAenderung.Gesetzt())
        return;
    const std::string nummer = platform::Utf8::Left(eintrag, 4);
    if (nummer != f.Einheit) {
        f.Einheit = nummer;
        Einheit_TextChange();
    }
    EinheitTesten();
    PersKtoTesten();
    DimOk();
    f.Host().Fokus("Einheit", true);
}

// --- Period --------------------------------------------------------------------------------------------

void AbrechnungBearbeiten::ZeitraumTesten() {
    auto& f = Form;
    auto halt = f.TextAenderung.Setze();
    const auto m1 = Zahl(f.VonMonat, 1, 12), m2 = Zahl(f.BisMonat, 1, 12);
    const auto y1 = Zahl(f.VonJahr, 1716, 9999), y2 = Zahl(f.BisJahr, 1716, 9999);
    f.VonMonatOK = f.VonJahrOK = f.BisMonatOK = f.BisJahrOK = true;
    // The first rule that fails decides, in this order; an empty year is no year.
    if (!m1) {
        f.VonMonatOK = false;
    } else if (!m2) {
        f.BisMonatOK = false;
    } else if (!y1) {
        f.VonJahrOK = false;
    } else if (!y2) {
        f.BisJahrOK = false;
    } else if (*y2 * 12 + *m2 < *y1 * 12 + *m1) {
        // Ordered by calendar: a period running back is refused at the field that makes it so.
        if (*y1 == *y2)
            f.BisMonatOK = false;
        else
            f.BisJahrOK = false;
    } else {
        f.VonMonatWahl = static_cast<int>(*m1) - 1;
        f.BisMonatWahl = static_cast<int>(*m2) - 1;
        if (*y1 >= f.ErstesMenueJahr && *y1 < f.ErstesMenueJahr + kMenueJahre)
            f.VonJahrWahl = static_cast<int>(*y1) - f.ErstesMenueJahr;
        if (*y2 >= f.ErstesMenueJahr && *y2 < f.ErstesMenueJahr + kMenueJahre)
            f.BisJahrWahl = static_cast<int>(*y2) - f.ErstesMenueJahr;
        const std::int64_t a1 = ZeitUtils::Rel2AbsBuchungsmonat(*m1), a2 = ZeitUtils::Rel2AbsBuchungsmonat(*m2);
        if (f.ZeitraumGeaendert && (a1 != 1 || a2 != 12))
            f.ZeitraumHinweis = ResZeitraumUngleichJahr();
    }
}

void AbrechnungBearbeiten::SetzeZeitraum() {
    auto& f = Form;
    const std::int64_t von = ZeitUtils::Abs2RelBuchungsmonat(1), bis = ZeitUtils::Abs2RelBuchungsmonat(12);
    f.VonMonatWahl = static_cast<int>(von) - 1;
    f.BisMonatWahl = static_cast<int>(bis) - 1;
    f.VonMonat = StringUtils::Monat2Text(von);
    f.BisMonat = StringUtils::Monat2Text(bis);
    f.VonJahr = StringUtils::Jahr2Text(GlobaleDaten::BuchungsJahr - 1);
    f.BisJahr = StringUtils::Jahr2Text(ZeitUtils::Abs2RelBuchungsjahr(GlobaleDaten::BuchungsJahr - 1));
}

void AbrechnungBearbeiten::VonMonat_TextChange() {
    auto& f = Form;
    if (f.TextAenderung.Gesetzt())
        return;
    ZeitraumTesten();
    f.ZeitraumGeaendert = true;
    DimOk();
}

void AbrechnungBearbeiten::BisMonat_TextChange() {
    auto& f = Form;
    if (f.TextAenderung.Gesetzt())
        return;
    f.ZeitraumGeaendert = true;
    ZeitraumTesten();
    DimOk();
}

void AbrechnungBearbeiten::VonJahr_TextChange() {
    if (Form.TextAenderung.Gesetzt())
        return;
    ZeitraumTesten();
    DimOk();
}

void AbrechnungBearbeiten::BisJahr_TextChange() {
    VonJahr_TextChange();
}

namespace {

std::string JahrText(const AbrechnungFormular& f, int wahl) {
    return StringUtils::IntegerText(f.ErstesMenueJahr + wahl);
}

} // namespace

void AbrechnungBearbeiten::ZeitraumPopDruck(std::string& feld, int wahl, bool monat) {
    auto& f = Form;
    if (wahl < 0 || !f.KopfEditierbar)
        return;
    const std::string text = monat ? StringUtils::Monat2Text(wahl + 1) : JahrText(f, wahl);
    if (text != feld) {
        feld = text;
        if (&feld == &f.VonMonat)
            VonMonat_TextChange();
        else if (&feld == &f.BisMonat)
            BisMonat_TextChange();
        else
            VonJahr_TextChange();
    }
}

void AbrechnungBearbeiten::VonMonatPop_MouseDown() {
    ZeitraumPopDruck(Form.VonMonat, Form.VonMonatWahl, true);
    Form.Host().Fokus("VonMonat", true);
}
void AbrechnungBearbeiten::VonJahrPop_MouseDown() {
    ZeitraumPopDruck(Form.VonJahr, Form.VonJahrWahl, false);
    Form.Host().Fokus("VonJahr", true);
}
void AbrechnungBearbeiten::BisMonatPop_MouseDown() {
    ZeitraumPopDruck(Form.BisMonat, Form.BisMonatWahl, true);
    Form.Host().Fokus("BisMonat", true);
}
void AbrechnungBearbeiten::BisJahrPop_MouseDown() {
    ZeitraumPopDruck(Form.BisJahr, Form.BisJahrWahl, false);
    Form.Host().Fokus("BisJahr", true);
}

void AbrechnungBearbeiten::ZeitraumAktion(std::string& feld, int wert, bool monat, bool geaendert) {
    auto& f = Form;
    if (wert < 0 || !f.KopfEditierbar || f.TextAenderung.Gesetzt())
        return;
    const std::string text = monat ? StringUtils::Monat2Text(wert + 1) : JahrText(f, wert);
    if (text != feld) {
        feld = text;
        if (&feld == &f.VonMonat)
            VonMonat_TextChange();
        else if (&feld == &f.BisMonat)
            BisMonat_TextChange();
        else
            VonJahr_TextChange();
    }
    if (geaendert)
        f.ZeitraumGeaendert = true;
    ZeitraumTesten();
    DimOk();
}

void AbrechnungBearbeiten::VonMonatPop_Action(int index) {
    if (index >= 0 && index < 12)
        Form.VonMonatWahl = index;
    ZeitraumAktion(Form.VonMonat, index < 12 ? index : -1, true, true);
    Form.Host().Fokus("VonMonat", true);
}
void AbrechnungBearbeiten::VonJahrPop_Action(int index) {
    if (index >= 0 && index < kMenueJahre)
        Form.VonJahrWahl = index;
    ZeitraumAktion(Form.VonJahr, index < kMenueJahre ? index : -1, false, false);
    Form.Host().Fokus("VonJahr", true);
}
void AbrechnungBearbeiten::BisMonatPop_Action(int index) {
    if (index >= 0 && index < 12)
        Form.BisMonatWahl = index;
    ZeitraumAktion(Form.BisMonat, index < 12 ? index : -1, true, true);
    Form.Host().Fokus("BisMonat", true);
}
void AbrechnungBearbeiten::BisJahrPop_Action(int index) {
    if (index >= 0 && index < kMenueJahre)
        Form.BisJahrWahl = index;
    ZeitraumAktion(Form.BisJahr, index < kMenueJahre ? index : -1, false, false);
    Form.Host().Fokus("BisJahr", true);
}

void AbrechnungBearbeiten::ZeitAuswahlPop_Action(int index) {
    auto& f = Form;
    if (index < 0 || index > 18 || !f.KopfEditierbar)
        return;
    std::int64_t von = 0, bis = 0;
    DialogHilfsroutinen::ZeitAuswahl2Text(index, von, bis);
    ++von;
    ++bis;
    f.VonMonatWahl = static_cast<int>(von) - 1;
    f.BisMonatWahl = static_cast<int>(bis) - 1;
    {
        // The four fields are written as one choice; their own handlers would judge half a period.
        auto halt = f.TextAenderung.Setze();
        f.VonMonat = StringUtils::Monat2Text(von);
        f.BisMonat = StringUtils::Monat2Text(bis);
        f.VonJahr = StringUtils::Jahr2Text(ZeitUtils::Abs2RelBuchungsJahr(von, GlobaleDaten::BuchungsJahr));
        f.BisJahr = StringUtils::Jahr2Text(ZeitUtils::Abs2RelBuchungsJahr(bis, GlobaleDaten::BuchungsJahr));
    }
    f.ZeitraumGeaendert = true;
    ZeitraumTesten();
    DimOk();
    f.Host().Fokus("BisMonat", true);
}

// --- Posting month and year ----------------------------------------------------------------------------

// The menus' marks follow every value the checks see, also one the program filled in (a stored statement's
// posting month): pressing the button writes the marked entry into the field, which must not put today's
// month in place of the stored one.
void AbrechnungBearbeiten::VerbuchMonatTesten() {
    auto& f = Form;
    const auto monat = Zahl(f.VerbuchMonat, 1, 12);
    if (monat)
        f.VerbuchMonatWahl = static_cast<int>(*monat) - 1;
    f.BuchMonatOK = !f.Buchhaltung || monat.has_value();
}

void AbrechnungBearbeiten::VerbuchJahrTesten() {
    auto& f = Form;
    if (const auto j = Zahl(f.VerbuchJahr, f.ErstesMenueJahr, f.ErstesMenueJahr + kMenueJahre - 1))
        f.VerbuchJahrWahl = static_cast<int>(*j) - f.ErstesMenueJahr;
    f.BuchJahrOK = !f.Buchhaltung || Zahl(f.VerbuchJahr, 1716, 9999).has_value();
}

void AbrechnungBearbeiten::VerbuchMonat_TextChange() {
    auto& f = Form;
    if (f.TextAenderung.Gesetzt())
        return;
    {
        auto halt = f.TextAenderung.Setze();
        VerbuchMonatTesten();
    }
    DimOk();
}

void AbrechnungBearbeiten::VerbuchJahr_TextChange() {
    auto& f = Form;
    if (f.TextAenderung.Gesetzt())
        return;
    {
        auto halt = f.TextAenderung.Setze();
        VerbuchJahrTesten();
    }
    DimOk();
}

void AbrechnungBearbeiten::VerbuchMonatPop_MouseDown() {
    auto& f = Form;
    if (f.VerbuchMonatWahl < 0 || !f.KopfEditierbar)
        return;
    const std::string text = StringUtils::Monat2Text(f.VerbuchMonatWahl + 1);
    if (text != f.VerbuchMonat) {
        f.VerbuchMonat = text;
        VerbuchMonat_TextChange();
    }
    f.Host().Fokus("VerbuchMonat", true);
}

void AbrechnungBearbeiten::VerbuchJahrPop_MouseDown() {
    auto& f = Form;
    if (f.VerbuchJahrWahl < 0 || !f.KopfEditierbar)
        return;
    const std::string text = JahrText(f, f.VerbuchJahrWahl);
    if (text != f.VerbuchJahr) {
        f.VerbuchJahr = text;
        VerbuchJahr_TextChange();
    }
    f.Host().Fokus("VerbuchJahr", true);
}

void AbrechnungBearbeiten::VerbuchMonatPop_Action(int index) {
    auto& f = Form;
    if (index < 0 || index >= 12 || !f.KopfEditierbar || f.TextAenderung.Gesetzt())
        return;
    f.VerbuchMonatWahl = index;
    const std::string text = StringUtils::Monat2Text(index + 1);
    if (text != f.VerbuchMonat) {
        f.VerbuchMonat = text;
        VerbuchMonat_TextChange();
    }
    VerbuchMonatTesten();
    DimOk();
    f.Host().Fokus("VerbuchMonat", true);
}

void AbrechnungBearbeiten::VerbuchJahrPop_Action(int index) {
    auto& f = Form;
    if (index < 0 || index >= kMenueJahre || !f.KopfEditierbar || f.TextAenderung.Gesetzt())
        return;
    f.VerbuchJahrWahl = index;
    const std::string text = JahrText(f, index);
    if (text != f.VerbuchJahr) {
        f.VerbuchJahr = text;
        VerbuchJahr_TextChange();
    }
    VerbuchJahrTesten();
    DimOk();
    f.Host().Fokus("VerbuchJahr", true);
}

// --- Remark --------------------------------------------------------------------------------------------

namespace {
constexpr const char* kBemerkListe = "BemerkAbrech";
}

void AbrechnungBearbeiten::Bemerkung_GotFocus() {
    auto& f = Form;
    DialogHilfsroutinen::FestTextPrepare(kBemerkListe, f.FestTextKuerzel);
    if (!f.TextAenderung.Gesetzt())
        f.OKStandard = true;
}

void AbrechnungBearbeiten::Bemerkung_LostFocus() {
    if (!Form.TextAenderung.Gesetzt())
        Form.OKStandard = false;
}

void AbrechnungBearbeiten::Bemerkung_TextChange(bool getippt) {
    auto& f = Form;
    // A shortcut expands as the user types it, never while the program fills the remark.
    if (getippt && !f.TextAenderung.Gesetzt())
        if (const auto block = DialogHilfsroutinen::FestTextZuKuerzel(kBemerkListe, f.Bemerkung, f.FestTextKuerzel))
            f.Bemerkung = *block;
    if (static_cast<std::size_t>(platform::Utf8::Length(f.Bemerkung)) > kBemerkungLaenge)
        f.Bemerkung = platform::Utf8::Left(f.Bemerkung, kBemerkungLaenge);
}

void AbrechnungBearbeiten::BemerkungPop_Action(const std::string& text) {
    auto& f = Form;
    if (f.TextAenderung.Gesetzt())
        return;
    f.Bemerkung = text;
    Bemerkung_TextChange(true);
    f.Host().Fokus("Bemerkung", true);
}

// --- Enabled states ------------------------------------------------------------------------------------

void AbrechnungBearbeiten::DimButtons() {
    auto& f = Form;
    const int index = f.AbrechStatusIndex;
    if (index < 0 || index > 8)
        return;
    const bool ok = f.OKAktiv;
    const bool buch = f.Buchhaltung;
    f.DruckAktiv = ok;
    // A position in error would leave its costs out of the journal.
    f.BuchAktiv = index == kGedruckt && ok && !f.Gebucht && buch && !f.PositionMitFehler();
    f.StornoAktiv = (index == kVerbucht || index == kAusgeglichen) && ok && !f.Storniert && buch;
    if (index <= kGedruckt) {
        DimAktualisiere();
        DimVerbucht(true);
    } else {
        DimVerbucht(false);
    }
}

void AbrechnungBearbeiten::DimVerbucht(bool editierbar) {
    auto& f = Form;
    f.KopfEditierbar = editierbar;
    // In a reminder status the date field holds that reminder's date, which stays open to change.
    const bool mahnung = MahnStatus(f.AbrechStatusIndex);
    f.ErstelltEditierbar = editierbar || mahnung;
    f.ErstelltRot = !f.ErstelltEditierbar;
    f.KalenderAktiv = editierbar && !mahnung;
}

// --- Commands ------------------------------------------------------------------------------------------

bool AbrechnungBearbeiten::Buchen(bool aktualisieren) {
    auto& f = Form;
    (void)aktualisieren; // nothing is written before the save, so no other window has anything to show
    if (!f.Buchhaltung || f.Buchung)
        return false;
    if (f.PositionMitFehler() || f.PositionenFehler) {
        f.Host().Meldung(ResBuchFehler());
        return false;
    }
    std::string meldung;
    auto plan = aktionen_ ? aktionen_->Buchen(f, meldung) : nullptr;
    if (!plan) {
        if (!meldung.empty())
            f.Host().Meldung(meldung);
        return false;
    }
    f.Buchung = std::move(plan);
    f.Gebucht = true;
    {
        auto halt = f.TextAenderung.Setze();
        SetzeStatus(kVerbucht);
    }
    f.AbrechStatusDB = kVerbucht;
    f.AbbrechenAktiv = false;
    DimButtons();
    return true;
}

void AbrechnungBearbeiten::Stornieren() {
    auto& f = Form;
    if (!f.Buchhaltung || f.Buchung)
        return;
    // The question comes before anything is planned; nothing is written until the save.
    if (!f.Host().Frage(ResStornoHazardTitel(), StringUtils::ErsetzeText(ResStornoHazard(), f.PersKtoAus),
                        Resourcen::ResStornieren(), Resourcen::ResAbbrechen()))
        return;
    std::string meldung;
    auto plan = aktionen_ ? aktionen_->Stornieren(f, meldung) : nullptr;
    if (!plan) {
        if (!meldung.empty())
            f.Host().Meldung(meldung);
        return;
    }
    f.Buchung = std::move(plan);
    f.Storniert = true;
    {
        auto halt = f.TextAenderung.Setze();
        SetzeStatus(kGeloescht);
    }
    f.AbrechStatusDB = kGeloescht;
    f.AbbrechenAktiv = false;
    DimOk();
}

void AbrechnungBearbeiten::Drucken() {
    const int stufe = Form.MahnStufe();
    if (stufe == 0) {
        AbrechnungDrucken(false);
        return;
    }
    if (aktionen_ && aktionen_->Drucken(Form, stufe, false))
        Form.AbbrechenAktiv = false;
}

void AbrechnungBearbeiten::AbrechnungDrucken(bool pdf) {
    auto& f = Form;
    if (!aktionen_ || !aktionen_->Drucken(f, 0, pdf))
        return;
    f.AbbrechenAktiv = false;
    if (f.AbrechStatusIndex == kErstellt) {
        auto halt = f.TextAenderung.Setze();
        SetzeStatus(kGedruckt);
        f.AbrechStatusDB = kGedruckt;
    }
    DimOk();
}

// --- The save's second look ----------------------------------------------------------------------------

bool AbrechnungBearbeiten::StammdatenPruefen(std::string& meldung) {
    const auto& f = Form;
    const auto fehlt = [&] {
        meldung = ResStammdatenFehlen();
        return false;
    };
    std::optional<std::int64_t> objekt;
    if (!f.Objekt.empty()) {
        if (!StammdatenSuche::ObjektText(f.Objekt))
            return fehlt();
        objekt = StringUtils::Val(f.Objekt);
    }
    if (!StammdatenSuche::EinheitText(f.Einheit, objekt) || !StammdatenSuche::DebitorText(f.PersKto))
        return fehlt();
    const std::string einheitID = Hilfsroutinen::GetEinheitenID(StringUtils::Text2Einheit(f.Einheit));
    const std::string kontoID = Hilfsroutinen::GetPersKtoID(StringUtils::Text2PersKonto(f.PersKto));
    if (einheitID.empty() || kontoID.empty() || !DBInterface::DBAvailNutzerIDID(einheitID, kontoID))
        return fehlt();
    return true;
}
