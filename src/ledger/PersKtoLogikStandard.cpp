#include "ledger/PersKtoLogikStandard.h"

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/FileTypes.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/ZeitUtils.h"
#include "ledger/PersKtoBearbeiten.h"
#include "ledger/StammdatenSpeichern.h"
#include "ledger/StammdatenSuche.h"
#include "platform/Utf8.h"
#include "platform/db/Database.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/FensterRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"
#include "ui/vCard.h"

namespace gui = platform::gui;

namespace {

PersKtoLogik::Fabrik& Installiert() {
    static PersKtoLogik::Fabrik fabrik;
    return fabrik;
}

struct Still {
    explicit Still(bool& flag) : flag_(flag), vorher_(flag) { flag_ = true; }
    ~Still() { flag_ = vorher_; }
    bool& flag_;
    bool vorher_;
};

void Melde(const std::string& text) {
    gui::MsgBox(StringUtils::ErsetzeText(text));
}

bool NurZiffern(const std::string& text) {
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The position (from 0) the menu takes for a code stored from 1; none for a code without an entry.
int Position(std::int64_t code, int eintraege) {
    return code >= 1 && code <= eintraege ? static_cast<int>(code - 1) : -1;
}

std::optional<platform::db::DateTime> DatumAus(const std::string& text) {
    std::optional<Date> datum;
    if (text.empty() || !ZeitUtils::ParseDatum(text, datum) || !datum)
        return std::nullopt;
    ZeitUtils::KorrigiereJahr(*datum);
    return platform::db::DateTime{static_cast<int>(datum->Year), static_cast<int>(datum->Month),
                                  static_cast<int>(datum->Day)};
}

} // namespace

void PersKtoLogik::Installiere(Fabrik fabrik) {
    Installiert() = std::move(fabrik);
}

std::unique_ptr<PersKtoLogik> PersKtoLogik::Erstelle(PersKtoBearbeiten& form) {
    if (Installiert())
        return Installiert()(form);
    return std::make_unique<PersKtoLogikStandard>(form);
}

PersKtoLogikStandard::PersKtoLogikStandard(PersKtoBearbeiten& form) : f_(form) {}

bool PersKtoLogikStandard::Buchhaltung() const {
    return DBInterface::DBAvailKonten();
}

// --- Opening and the three modes ------------------------------------------------------------------------

void PersKtoLogikStandard::Event_Open() {
    if (!Buchhaltung())
        f_.SetTitle(PersKtoBearbeiten::ResFensterTitelNutzer());
    DialogHilfsroutinen::DialogPrepare(&f_, f_.OK, f_.Abbrechen);
    f_.AdressBuch->SetVisible(false);
    f_.ImportierevCard->SetVisible(true);
    f_.KontoOK = false;
    f_.Mahnung1OK = true;
    f_.Mahnung2OK = true;
    f_.Mahnung3OK = true;
    f_.AbrechnungOK = true;
    f_.Aendern = false;
    DimOk();
    f_.TextAenderung = false;
}

void PersKtoLogikStandard::Verlasse() {
    if (f_.PersKtoID.empty() || f_.Aendern)
        return;
    const auto antwort = StammdatenSpeichern::RaeumePersKtoAuf(f_.PersKtoID);
    if (!antwort.ok())
        Melde(StringUtils::ErsetzeText(ResAufraeumFehler(), antwort.meldung));
}

void PersKtoLogikStandard::SetzeEinfuegen() {
    f_.Oeffne(PersKtoBearbeiten::kEinfuegen, f_.Title());
    f_.PersKtoID = Hilfsroutinen::GetUniqueID();
    f_.FuellePanels(f_.PersKtoID);
    DimBanking();
    Testen();
    f_.Konto->SetFocus();
}

bool PersKtoLogikStandard::SetzeAendern(std::int64_t konto) {
    auto rs = DBInterface::DBSelPersKtoKonto(konto);
    if (!rs || rs->AtEnd())
        return false;
    Verlasse();
    {
        Still still(f_.TextAenderung);
        const std::string alterTitel = f_.Title();
        f_.SetTitle(Buchhaltung() ? PersKtoBearbeiten::ResFensterTitelAendernKonto()
                                  : PersKtoBearbeiten::ResFensterTitelAendernNutzer());
        f_.Oeffne(PersKtoBearbeiten::kAendern, alterTitel);
        f_.KontoOK = true;
        f_.Konto->SetReadOnly(true);
        const gui::Color rot{GlobaleDaten::Rot.red, GlobaleDaten::Rot.green, GlobaleDaten::Rot.blue};
        f_.KontoText->SetTextColor(rot);
        f_.Konto->SetTextColor(rot);
        f_.Aendern = true;
        f_.OK->SetCaption(Resourcen::ResAendern());
        f_.OK->SetEnabled(true);
        Fuelle(*rs, true);
        f_.PersKtoID = rs->StringValue("ID");
        f_.FuellePanels(f_.PersKtoID);
        DimBanking();
    }
    Testen();
    DialogHilfsroutinen::AllesSelektieren(*f_.Art);
    return true;
}

bool PersKtoLogikStandard::SetzeKopieren(std::int64_t konto, const std::string& neueID) {
    auto rs = DBInterface::DBSelPersKtoKonto(konto);
    if (!rs || rs->AtEnd())
        return false;
    Verlasse();
    {
        Still still(f_.TextAenderung);
        f_.Oeffne(PersKtoBearbeiten::kEinfuegen, f_.Title());
        f_.PersKtoID = neueID;
        f_.FuellePanels(f_.PersKtoID);
        Fuelle(*rs, false);
        DimBanking();
    }
    Testen();
    f_.Konto->SetFocus();
    return true;
}

void PersKtoLogikStandard::Fuelle(const platform::db::RecordSet& rs, bool mitNummer) {
    if (mitNummer)
        f_.Konto->SetText(StringUtils::PersKto2Text(rs.Int64Value("Konto")));
    const int art = Position(rs.Int64Value("KundenArt"), f_.ArtPop->RowCount());
    f_.ArtPop->SetMenuValue(art);
    f_.Art->SetText(art >= 0 ? platform::Utf8::Left(f_.ArtPop->RowText(art), 1) : std::string());
    const int abrechnung = Position(rs.Int64Value("AbrechnungArt"), f_.AbrechnungPop->RowCount());
    f_.AbrechnungPop->SetMenuValue(abrechnung);
    f_.Abrechnung->SetText(abrechnung >= 0 ? platform::Utf8::Left(f_.AbrechnungPop->RowText(abrechnung), 1)
                                           : std::string());
    f_.SachKto->SetText(Buchhaltung() ? StringUtils::Konto2Text(rs.Int64Value("SachKonto")) : std::string());
    f_.TextFeld->SetText(rs.StringValue("Textfeld"));
    f_.Anrede->SetText(rs.StringValue("KdAnrede"));
    f_.Name->SetText(rs.StringValue("KdName"));
    f_.Zusatz->SetText(rs.StringValue("KdZusatz"));
    f_.Strasse->SetText(rs.StringValue("KdStrasse"));
    f_.PLZ->SetText(rs.StringValue("KdPLZ"));
    f_.Ort->SetText(rs.StringValue("KdOrt"));
    f_.Land->SetText(rs.StringValue("KdLand"));
    f_.Telefon->SetText(rs.StringValue("KdTelefon"));
    f_.Mobil->SetText(rs.StringValue("KdMobil"));
    f_.Fax->SetText(rs.StringValue("KdFax"));
    f_.Mail->SetText(rs.StringValue("KdMail"));
    f_.Web->SetText(rs.StringValue("KdWeb"));
    const int online = Position(rs.Int64Value("OnlineKonto"), f_.OnlineBankingPop->RowCount());
    f_.OnlineBankingPop->SetListIndex(online >= 0 ? online : 0);
    f_.Kontoname->SetText(rs.StringValue("KontoName"));
    f_.KontoInhaber->SetText(rs.StringValue("KontoInhaber"));
    f_.BLZ->SetText(rs.StringValue("KontoBLZ"));
    f_.KtoNr->SetText(rs.StringValue("KontoNummer"));
    f_.MandatsID->SetText(rs.StringValue("MandatsID"));
    std::string datum;
    if (const auto d = rs.DateValue("MandatsDatum"))
        datum = StringUtils::Date2Text(Date(d->year, d->month, d->day));
    f_.MandatsDatum->SetText(datum);
    const int sepa = Position(rs.Int64Value("MandatsArt"), f_.MandatsArtPop->RowCount());
    f_.MandatsArtPop->SetListIndex(sepa >= 0 ? sepa : 0);
    f_.Mahnung1->SetText(StringUtils::Zahl2Text(rs.Int64Value("MahnungTage1")));
    f_.Mahnung2->SetText(StringUtils::Zahl2Text(rs.Int64Value("MahnungTage2")));
    f_.Mahnung3->SetText(StringUtils::Zahl2Text(rs.Int64Value("MahnungTage3")));
}

void PersKtoLogikStandard::Aktualisiere() {
    Debug::SchreibeDebug("Aktualisiere PersKtoBearbeiten");
    {
        Still still(f_.TextAenderung);
        const int art = f_.ArtPop->MenuValue();
        PopMenues::ErstelleBevelKundenArten(*f_.ArtPop);
        f_.ArtPop->SetMenuValue(art < f_.ArtPop->RowCount() ? art : -1);
        PopMenues::ErstelleBevelKontenBestand(*f_.SachKtoPop, "");
        DimBanking();
        f_.FuellePanels(f_.PersKtoID);
    }
    Testen();
    f_.Refresh();
    Debug::SchreibeDebug("Aktualisiere PersKtoBearbeiten Ende");
}

void PersKtoLogikStandard::Event_Close() {
    f_.TextAenderung = false;
    FensterRoutinen::SpeichereFensterInfo(f_, f_.Aendern ? PersKtoBearbeiten::kAendern : PersKtoBearbeiten::kEinfuegen);
    // An account inserted or copied and never saved leaves nothing behind; a changed one keeps its rows.
    if (!f_.Aendern) {
        const auto antwort = StammdatenSpeichern::RaeumePersKtoAuf(f_.PersKtoID);
        if (!antwort.ok()) {
            Debug::SchreibeDebug("PersKtoBearbeiten: clean-up failed: " + antwort.meldung);
            // While the program quits no box is shown; the rows stay under an identifier nobody uses.
            if (GlobaleDaten::FensterStatusSpeichern)
                Melde(StringUtils::ErsetzeText(ResAufraeumFehler(), antwort.meldung));
        }
    }
}

// --- Checks ---------------------------------------------------------------------------------------------

void PersKtoLogikStandard::Testen() {
    KontoTesten();
    ArtTesten();
    SachKontoTesten();
    AbrechnungTesten();
    MandatsDatumTesten();
    f_.Mahnung1OK = MahnungTesten(*f_.Mahnung1);
    f_.Mahnung2OK = MahnungTesten(*f_.Mahnung2);
    f_.Mahnung3OK = MahnungTesten(*f_.Mahnung3);
    DimOk();
}

void PersKtoLogikStandard::KontoTesten() {
    Still still(f_.TextAenderung);
    if (f_.Aendern) {
        f_.KontoOK = true;
        return;
    }
    // Five ASCII digits of a number the client does not have; a failed lookup is no free number.
    const auto nummer = StammdatenSpeichern::PersKtoNummer(f_.Konto->Text());
    if (!nummer) {
        f_.KontoOK = false;
        return;
    }
    const auto vorhanden = DBInterface::DBExistsPersKto(*nummer);
    f_.KontoOK = vorhanden && !*vorhanden;
}

void PersKtoLogikStandard::BuchstabeTesten(gui::TextField& feld, gui::BevelButton& pop, bool& flag) {
    Still still(f_.TextAenderung);
    const std::string gross = platform::Utf8::Upper(feld.Text());
    if (DialogHilfsroutinen::Char2Bevel(gross, pop)) {
        flag = true;
        feld.SetText(gross);
    } else {
        flag = false;
        feld.SetText("");
    }
}

void PersKtoLogikStandard::ArtTesten() {
    if (!Buchhaltung()) {
        f_.ArtOK = true;
        return;
    }
    BuchstabeTesten(*f_.Art, *f_.ArtPop, f_.ArtOK);
}

void PersKtoLogikStandard::AbrechnungTesten() {
    BuchstabeTesten(*f_.Abrechnung, *f_.AbrechnungPop, f_.AbrechnungOK);
}

void PersKtoLogikStandard::SachKontoTesten() {
    Still still(f_.TextAenderung);
    if (!Buchhaltung()) {
        f_.SachKtoOK = true;
        return;
    }
    // The account must be a balance account of the client, asked exactly; the menu's entry is chosen
    // where the menu holds it.
    const auto text = StammdatenSuche::BestandsKontoText(f_.SachKto->Text());
    f_.SachKtoOK = text.has_value();
    DialogHilfsroutinen::Text2BevelAus(*f_.SachKto, *f_.SachKtoPop, nullptr);
    f_.SachKtoAus->SetText(text && !text->empty() ? *text : " ");
}

void PersKtoLogikStandard::MandatsDatumTesten() {
    Still still(f_.TextAenderung);
    if (!f_.MandatsDatum->Enabled()) {
        f_.MandatsDatumOK = true;
        return;
    }
    const std::string text = f_.MandatsDatum->Text();
    std::optional<Date> datum;
    f_.MandatsDatumOK = text.empty() || (ZeitUtils::ParseDatum(text, datum) && datum.has_value());
}

bool PersKtoLogikStandard::MahnungTesten(const gui::TextField& feld) {
    // Days are whole numbers of ASCII digits; a sign or a letter is none.
    return NurZiffern(feld.Text());
}

void PersKtoLogikStandard::DimOk() {
    const bool alle = f_.KontoOK && f_.ArtOK && f_.AbrechnungOK && f_.SachKtoOK && f_.MandatsDatumOK && f_.Mahnung1OK &&
                      f_.Mahnung2OK && f_.Mahnung3OK && f_.KonstWerte->GetOK() && f_.TextInhalt->GetOK();
    f_.OK->SetEnabled(alle);
    DialogHilfsroutinen::SetzeTextFehler(*f_.Konto, f_.KontoOK);
    DialogHilfsroutinen::SetzeTextFehler(*f_.Art, f_.ArtOK);
    DialogHilfsroutinen::SetzeTextFehler(*f_.Abrechnung, f_.AbrechnungOK);
    DialogHilfsroutinen::SetzeTextFehler(*f_.SachKto, f_.SachKtoOK);
    DialogHilfsroutinen::SetzeTextFehler(*f_.MandatsDatum, f_.MandatsDatumOK);
    DialogHilfsroutinen::SetzeTextFehler(*f_.Mahnung1, f_.Mahnung1OK);
    DialogHilfsroutinen::SetzeTextFehler(*f_.Mahnung2, f_.Mahnung2OK);
    DialogHilfsroutinen::SetzeTextFehler(*f_.Mahnung3, f_.Mahnung3OK);
}

void PersKtoLogikStandard::DimBanking() {
    const int art = f_.OnlineBankingPop->ListIndex();
    const bool konto = art >= 1;
    const bool mandat = art >= 2;
    for (gui::Control* c :
         std::initializer_list<gui::Control*>{f_.KontonameText, f_.Kontoname, f_.KontoInhaberText, f_.KontoInhaber,
                                              f_.BLZText, f_.BLZ, f_.KtoNrText, f_.KtoNr})
        c->SetEnabled(konto);
    for (gui::Control* c :
         std::initializer_list<gui::Control*>{f_.MandatsIDText, f_.MandatsID, f_.MandatsDatumText, f_.MandatsDatum,
                                              f_.MandatsDatumKalender, f_.MandatsArtText, f_.MandatsArtPop})
        c->SetEnabled(mandat);
    if (art == 1) {
        f_.BLZText->SetText(Resourcen::ResBLZInlandDP());
        f_.KtoNrText->SetText(Resourcen::ResKtoNrInlandDP());
    } else if (mandat) {
        f_.BLZText->SetText(Resourcen::ResBLZEUDP());
        f_.KtoNrText->SetText(Resourcen::ResKtoNrEUDP());
    }
    // The controls are disabled before they are emptied, so the date's check finds it disabled.
    if (!konto)
        for (gui::TextField* t : {f_.Kontoname, f_.KontoInhaber, f_.BLZ, f_.KtoNr})
            t->SetText("");
    if (!mandat) {
        f_.MandatsID->SetText("");
        f_.MandatsDatum->SetText("");
        f_.MandatsArtPop->SetListIndex(0);
    }
}

// --- Saving ---------------------------------------------------------------------------------------------

void PersKtoLogikStandard::OK_Action() {
    if (!(f_.KontoOK && f_.ArtOK && f_.AbrechnungOK && f_.SachKtoOK && f_.MandatsDatumOK && f_.Mahnung1OK &&
          f_.Mahnung2OK && f_.Mahnung3OK && f_.KonstWerte->GetOK() && f_.TextInhalt->GetOK()))
        return;
    StammdatenSpeichern::PersKtoWerte w;
    w.id = f_.PersKtoID;
    w.nummer = f_.Konto->Text();
    w.kundenArt = f_.ArtPop->MenuValue() + 1;
    w.abrechnungArt = f_.AbrechnungPop->MenuValue() + 1;
    w.sachKonto = Buchhaltung() && !f_.SachKto->Text().empty() ? StringUtils::Text2Konto(f_.SachKto->Text()) : 10000;
    w.text = f_.TextFeld->Text();
    w.anrede = f_.Anrede->Text();
    w.name = f_.Name->Text();
    w.zusatz = f_.Zusatz->Text();
    w.strasse = f_.Strasse->Text();
    w.plz = f_.PLZ->Text();
    w.ort = f_.Ort->Text();
    w.land = f_.Land->Text();
    w.telefon = f_.Telefon->Text();
    w.mobil = f_.Mobil->Text();
    w.fax = f_.Fax->Text();
    w.mail = f_.Mail->Text();
    w.web = f_.Web->Text();
    w.onlineKonto = f_.OnlineBankingPop->ListIndex() + 1;
    w.kontoName = f_.Kontoname->Text();
    w.kontoInhaber = f_.KontoInhaber->Text();
    w.kontoBLZ = f_.BLZ->Text();
    w.kontoNummer = f_.KtoNr->Text();
    w.mandatsID = f_.MandatsID->Text();
    w.mandatsDatum = DatumAus(f_.MandatsDatum->Text());
    w.mandatsArt = f_.MandatsArtPop->ListIndex() + 1;
    w.mahnungTage1 = StringUtils::Val(f_.Mahnung1->Text());
    w.mahnungTage2 = StringUtils::Val(f_.Mahnung2->Text());
    w.mahnungTage3 = StringUtils::Val(f_.Mahnung3->Text());
    const auto antwort = StammdatenSpeichern::SpeicherePersKto(w, f_.Aendern, [this] {
        return f_.KonstWerte->SchreibeListe() && f_.TextInhalt->SchreibeListe() && f_.Dokumente->SchreibeListe();
    });
    if (!antwort.ok()) {
        // Nothing was written: the form stays as the user filled it.
        using E = StammdatenSpeichern::Ergebnis;
        switch (antwort.ergebnis) {
        case E::Vergeben:
            Melde(StringUtils::ErsetzeText(ResVergeben(), f_.Konto->Text()));
            KontoTesten();
            DimOk();
            break;
        case E::NichtMehrDa:
            Melde(StringUtils::ErsetzeText(ResNichtMehrDa(), f_.Konto->Text()));
            break;
        case E::Ungueltig:
            Testen();
            break;
        default:
            Melde(StringUtils::ErsetzeText(ResSpeicherFehler(), antwort.meldung));
            break;
        }
        return;
    }
    f_.Geaendert = false;
    if (!f_.Aendern) {
        // The next account gets an identifier of its own; the panels show its (empty) rows.
        f_.PersKtoID = Hilfsroutinen::GetUniqueID();
        f_.FuellePanels(f_.PersKtoID);
    }
    Debug::SchreibeDebug("DialogLoeschen PersKtoBearbeiten");
    DialogLoeschen();
    f_.KontoOK = false;
    DimOk();
    Debug::SchreibeDebug("Aktualisiere PersKtoBearbeiten");
    if (auto& refresh = Environment::Current().refreshWindows)
        refresh(true, false);
    if (f_.Aendern) {
        f_.Close();
    } else {
        Testen();
        f_.Konto->SetFocus();
    }
}

void PersKtoLogikStandard::DialogLoeschen() {
    Still still(f_.TextAenderung);
    for (gui::TextField* t :
         {f_.Konto, f_.SachKto, f_.TextFeld,  f_.Name,         f_.Zusatz,   f_.Strasse,  f_.PLZ,       f_.Ort,
          f_.Land,  f_.Telefon, f_.Mobil,     f_.Fax,          f_.Mail,     f_.Web,      f_.Kontoname, f_.KontoInhaber,
          f_.BLZ,   f_.KtoNr,   f_.MandatsID, f_.MandatsDatum, f_.Mahnung1, f_.Mahnung2, f_.Mahnung3})
        t->SetText("");
    f_.SachKtoAus->SetText("");
    PopMenues::ErstelleBevelKontenBestand(*f_.SachKtoPop, "");
}

// --- vCard ----------------------------------------------------------------------------------------------

void PersKtoLogikStandard::vCardImport() {
    std::vector<gui::FileDialog::Filter> filter;
    for (const FileType* typ : {&FileTypes::VCard(), &FileTypes::TextDatei()}) {
        gui::FileDialog::Filter f{typ->Name, {}};
        for (const auto& endung : typ->ExtensionList())
            f.patterns.push_back("*." + endung);
        filter.push_back(std::move(f));
    }
    const auto datei = gui::FileDialog::OpenFile("", filter);
    if (!datei)
        return;
    vCard karte;
    if (!karte.ParseCard(datei)) {
        Melde(Resourcen::ResvCardUnlesbar());
        return;
    }
    karte.GetAdress(*f_.Name, *f_.Strasse, *f_.PLZ, *f_.Ort, *f_.Telefon);
    f_.Refresh();
}
