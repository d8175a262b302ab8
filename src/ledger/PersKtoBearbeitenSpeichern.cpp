// The personal account editor's save: the similar-address question first, then the account row, the
// constants, texts and documents panels and the recalculation marks in one transaction
// (StammdatenSpeichern::SpeicherePersKto), then the form emptied for the next account or, after a
// change, closed. A save that fails writes nothing and leaves the form as the user filled it.

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/ZeitUtils.h"
#include "ledger/PersKtoAehnlich.h"
#include "ledger/PersKtoBearbeiten.h"
#include "ledger/PersKtoPruefung.h"
#include "ledger/StammdatenSpeichern.h"
#include "platform/db/Database.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"
#include "ui/dialogs/CautionMeldung.h"

namespace {

std::optional<platform::db::DateTime> DatumAus(const std::string& text) {
    std::optional<Date> datum;
    if (text.empty() || !ZeitUtils::ParseDatum(text, datum) || !datum)
        return std::nullopt;
    ZeitUtils::KorrigiereJahr(*datum);
    return platform::db::DateTime{static_cast<int>(datum->Year), static_cast<int>(datum->Month),
                                  static_cast<int>(datum->Day)};
}

// Holds a flag set for a scope.
struct Halte {
    explicit Halte(bool& flag) : flag_(flag) { flag_ = true; }
    ~Halte() { flag_ = false; }
    Halte(const Halte&) = delete;
    Halte& operator=(const Halte&) = delete;
    bool& flag_;
};

} // namespace

bool PersKtoBearbeiten::AehnlichEinfuegen() {
    const PersKtoAehnlich::Adresse neu{Name->Text(), Zusatz->Text(), Strasse->Text(),
                                       PLZ->Text(),  Ort->Text(),    Land->Text()};
    const auto gefunden = PersKtoAehnlich::GibtAehnliche(neu);
    if (!gefunden) {
        // Accounts that could not be compared are not taken for different ones.
        Melde(StringUtils::ErsetzeText(
            ResAehnlichFehler(), GlobaleDaten::Datenbank ? GlobaleDaten::Datenbank->ErrorMessage() : std::string()));
        return false;
    }
    if (!*gefunden)
        return true;
    CautionMeldung warnung;
    warnung.SetzeWert(ResAehnlichKontoText(), ResAehnlichKontoTitel(), Resourcen::ResEinfuegen(),
                      Resourcen::ResAbbrechen());
    warnung.ShowModal();
    return warnung.GetOKGedrueckt();
}

void PersKtoBearbeiten::OK_Action() {
    // OK is judged anew: Return in the last field reaches here through the window as well.
    const PersKtoPruefung::Flags flags{KontoOK,        ArtOK,      AbrechnungOK, SachKtoOK,
                                       MandatsDatumOK, Mahnung1OK, Mahnung2OK,   Mahnung3OK};
    if (speichert_ || !flags.Alle() || !KonstWerte->GetOK() || !TextInhalt->GetOK())
        return;
    Halte laeuft(speichert_);
    OK->SetEnabled(false);
    // The question comes before anything is written.
    if (!Aendern && !AehnlichEinfuegen()) {
        speichert_ = false;
        DimOk();
        return;
    }

    const bool buchhaltung = DBInterface::DBAvailKonten();
    StammdatenSpeichern::PersKtoWerte w;
    w.id = PersKtoID;
    w.nummer = Konto->Text();
    // Without books of its own the client's accounts are all debtors of no ledger account.
    w.kundenArt = buchhaltung ? ArtPop->MenuValue() + 1 : 2;
    w.abrechnungArt = AbrechnungPop->MenuValue() + 1;
    w.sachKonto = buchhaltung ? StringUtils::Text2Konto(SachKto->Text()) : 10000;
    w.text = TextFeld->Text();
    w.anrede = Anrede->Text();
    w.name = Name->Text();
    w.zusatz = Zusatz->Text();
    w.strasse = Strasse->Text();
    w.plz = PLZ->Text();
    w.ort = Ort->Text();
    w.land = Land->Text();
    w.telefon = Telefon->Text();
    w.mobil = Mobil->Text();
    w.fax = Fax->Text();
    w.mail = Mail->Text();
    w.web = Web->Text();
    w.onlineKonto = OnlineBankingPop->ListIndex() + 1;
    w.kontoName = Kontoname->Text();
    w.kontoInhaber = KontoInhaber->Text();
    w.kontoBLZ = BLZ->Text();
    w.kontoNummer = KtoNr->Text();
    w.mandatsID = MandatsID->Text();
    w.mandatsDatum = DatumAus(MandatsDatum->Text());
    w.mandatsArt = MandatsArtPop->ListIndex() + 1;
    w.mahnungTage1 = StringUtils::Val(Mahnung1->Text());
    w.mahnungTage2 = StringUtils::Val(Mahnung2->Text());
    w.mahnungTage3 = StringUtils::Val(Mahnung3->Text());
    const auto antwort = StammdatenSpeichern::SpeicherePersKto(w, Aendern, [this] {
        return KonstWerte->SchreibeListe() && TextInhalt->SchreibeListe() && Dokumente->SchreibeListe();
    });
    if (!antwort.ok()) {
        // Nothing was written: the form stays as the user filled it.
        speichert_ = false;
        using E = StammdatenSpeichern::Ergebnis;
        switch (antwort.ergebnis) {
        case E::Vergeben:
            Melde(StringUtils::ErsetzeText(ResVergeben(), Konto->Text()));
            KontoTesten();
            break;
        case E::NichtMehrDa:
            Melde(StringUtils::ErsetzeText(ResNichtMehrDa(), Konto->Text()));
            break;
        case E::Ungueltig:
            Testen();
            break;
        default:
            Melde(StringUtils::ErsetzeText(ResSpeicherFehler(), antwort.meldung));
            break;
        }
        DimOk();
        return;
    }

    Debug::SchreibeDebug(Aendern ? "Modify PersKtoBearbeiten" : "Insert PersKtoBearbeiten");
    if (!Aendern) {
        // The next account gets an identifier of its own; the panels show its (empty) rows.
        PersKtoID = Hilfsroutinen::GetUniqueID();
        FuellePanels(PersKtoID);
    }
    KontoOK = false;
    Debug::SchreibeDebug("DialogLoeschen PersKtoBearbeiten");
    DialogLoeschen();
    speichert_ = false;
    Debug::SchreibeDebug("DimOK PersKtoBearbeiten");
    DimOk();
    Debug::SchreibeDebug("Aktualisiere PersKtoBearbeiten");
    if (auto& refresh = Environment::Current().refreshWindows)
        refresh(true, false);
    Geaendert = false;
    if (Aendern) {
        Debug::SchreibeDebug("\xc3\x84ndern PersKtoBearbeiten");
        Close();
    } else {
        Debug::SchreibeDebug("Schliesse PersKtoBearbeiten");
        HauptPanel->SetValue(0);
        Konto->SetFocus();
    }
}
