#include "ledger/KontoBearbeiten.h"

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "ledger/StammdatenSpeichern.h"
#include "ledger/StammdatenSuche.h"
#include "platform/Utf8.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

constexpr const char* kEinfuegen = "KontoEinfuegen";
constexpr const char* kAendern = "KontoAendern";

void Melde(const std::string& text) {
    gui::MsgBox(StringUtils::ErsetzeText(text));
}

} // namespace

KontoBearbeiten::KontoBearbeiten()
    : EditDialog(468, 220, {kEinfuegen, kAendern, ResFensterTitelAendern, false, "Kontobearbeiten"}) {
    CreateControls();
    Eroeffne();
}

void KontoBearbeiten::CreateControls() {
    TextAenderung = true;
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetMenuBar(gui::Application::Instance() ? gui::Application::Instance()->MenuBar() : nullptr);

    ktoNrText_ = &Add<gui::Label>("KtoNrText", {2, 20, 117, 20});
    ktoNrText_->SetText(Resourcen::ResKontonummerDP());
    ktoNr_ = &Add<gui::TextField>("KtoNr", {121, 19, 55, 22});
    ktoNr_->SetMaximumLength(4);
    ktoNr_->SetHelpTag(HlpKontonummer());
    automatik_ = &Add<gui::CheckBox>("Automatik", {200, 20, 266, 20});
    automatik_->SetCaption(ResAutomatikkonto());

    ktoArtText_ = &Add<gui::Label>("KtoArtText", {2, 52, 117, 20});
    ktoArtText_->SetText(ResKontenartDP());
    ktoArt_ = &Add<gui::TextField>("KtoArt", {121, 51, 30, 22});
    ktoArt_->SetMaximumLength(1);
    ktoArt_->SetHelpTag(HlpKontenart());
    ktoArtPop_ = &Add<gui::BevelButton>("KtoArtPop", {154, 52, 20, 20});
    ausWertArtText_ = &Add<gui::Label>("AusWertArtText", {200, 52, 118, 20});
    ausWertArtText_->SetText(ResAuswerteartDP());
    ausWertArt_ = &Add<gui::TextField>("AusWertArt", {320, 51, 30, 22});
    ausWertArt_->SetMaximumLength(1);
    ausWertArt_->SetHelpTag(HlpAuswerteart());
    ausWertArtPop_ = &Add<gui::BevelButton>("AusWertArtPop", {353, 52, 20, 20});

    steuerSchText_ = &Add<gui::Label>("SteuerSchText", {2, 84, 117, 20});
    steuerSchText_->SetText(Resourcen::ResSteuerschluesselDP());
    steuerSchl_ = &Add<gui::TextField>("SteuerSchl", {121, 83, 55, 22});
    steuerSchl_->SetMaximumLength(4);
    steuerSchl_->SetHelpTag(HlpSteuerschluessel());
    steuerSchlPop_ = &Add<gui::BevelButton>("SteuerSchlPop", {179, 84, 20, 20});
    steuerSchlAus_ = &Add<gui::Label>("SteuerSchlAus", {204, 84, 244, 20});

    kostStellText_ = &Add<gui::Label>("KostStellText", {2, 116, 117, 20});
    kostStellText_->SetText(Resourcen::ResKostenstelleDP());
    kostStell_ = &Add<gui::TextField>("KostStell", {121, 115, 33, 22});
    kostStell_->SetHelpTag(HlpKostenstelle());
    kostStellPop_ = &Add<gui::BevelButton>("KostStellPop", {159, 116, 20, 20});
    kostStellAus_ = &Add<gui::Label>("KostStellAus", {187, 116, 261, 20});

    textText_ = &Add<gui::Label>("TextText", {2, 148, 117, 20});
    textText_->SetText(Resourcen::ResTextDP());
    text_ = &Add<gui::TextField>("Text", {121, 147, 327, 22});
    text_->SetMaximumLength(250);
    text_->SetSpellChecking(true);
    text_->SetHelpTag(HlpText());

    ErstelleKnoepfe({268, 185, 80, 20}, {368, 185, 80, 20});

    int tab = 0;
    for (gui::Control* c : std::initializer_list<gui::Control*>{ktoNr_, automatik_, ktoArt_, ausWertArt_, steuerSchl_,
                                                                kostStell_, text_, abbrechen_, ok_})
        c->SetTabIndex(tab++);
    for (gui::Control* c :
         std::initializer_list<gui::Control*>{ktoArtPop_, ausWertArtPop_, steuerSchlPop_, kostStellPop_})
        c->SetTabIndex(-1);

    // The kind menus, their first entries chosen; the proposal menus with every entry.
    PopMenues::ErstelleBevelKontenArten(*ktoArtPop_);
    ktoArtPop_->SetMenuValue(0);
    ktoArt_->SetText(ResKtoArtStart());
    PopMenues::ErstelleBevelKontenAuswerteArten(*ausWertArtPop_);
    ausWertArtPop_->SetMenuValue(0);
    ausWertArt_->SetText(ResAusWertArtStart());
    PopMenues::ErstelleBevelSteuerSchluessel(*steuerSchlPop_, "");
    PopMenues::ErstelleBevelKostStell(*kostStellPop_, "");

    // The cost-centre field takes the client's digits; its button and label move with its width.
    DialogHilfsroutinen::SetzeKostStellFeld(*kostStell_);
    const int versatz = DialogHilfsroutinen::GetKostFeldVersatz();
    kostStellPop_->SetLeft(kostStellPop_->Left() + versatz);
    kostStellAus_->SetLeft(kostStellAus_->Left() + versatz);
    kostStellAus_->SetWidth(kostStellAus_->Width() - versatz);

    VerbindeFelder({ktoNr_, ktoArt_, ausWertArt_, steuerSchl_, kostStell_}, *text_);

    ktoNr_->OnGotFocus = [this] {
        if (!TextAenderung && Aendern)
            automatik_->SetFocus();
    };
    ktoNr_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        KtoNrTesten();
        DimOK();
    };
    ktoArt_->OnGotFocus = [this] {
        if (!TextAenderung)
            DialogHilfsroutinen::AllesSelektieren(*ktoArt_);
    };
    ktoArt_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        KtoArtTesten();
        DimOK();
        DimEingaben();
        DialogHilfsroutinen::AllesSelektieren(*ktoArt_);
    };
    ausWertArt_->OnGotFocus = [this] {
        if (!TextAenderung)
            DialogHilfsroutinen::AllesSelektieren(*ausWertArt_);
    };
    ausWertArt_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        AusWertArtTesten();
        DimOK();
        DimEingaben();
        DialogHilfsroutinen::AllesSelektieren(*ausWertArt_);
    };
    // A press on a kind button puts back the letter of the last valid choice before the menu opens.
    ktoArtPop_->OnMouseDown = [this](int, int, bool) {
        if (ktoArtPop_->Enabled() && ktoArtPop_->MenuValue() >= 0) {
            ktoArt_->SetText(platform::Utf8::Left(ktoArtPop_->RowText(ktoArtPop_->MenuValue()), 1));
            DialogHilfsroutinen::AllesSelektieren(*ktoArt_);
        }
        return false;
    };
    ausWertArtPop_->OnMouseDown = [this](int, int, bool) {
        if (ausWertArtPop_->Enabled() && ausWertArtPop_->MenuValue() >= 0) {
            ausWertArt_->SetText(platform::Utf8::Left(ausWertArtPop_->RowText(ausWertArtPop_->MenuValue()), 1));
            DialogHilfsroutinen::AllesSelektieren(*ausWertArt_);
        }
        return false;
    };
    ktoArtPop_->OnAction = [this] { KindGewaehlt(*ktoArt_, *ktoArtPop_, false); };
    ausWertArtPop_->OnAction = [this] { KindGewaehlt(*ausWertArt_, *ausWertArtPop_, true); };

    steuerSchl_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        // Keys are typed in capitals.
        const std::string gross = Gross(steuerSchl_->Text());
        if (gross != steuerSchl_->Text()) {
            steuerSchl_->SetText(gross);
            return; // the change of the text runs this reaction again
        }
        SteuerSchlTesten();
        DimOK();
        DimEingaben();
    };
    steuerSchl_->OnLostFocus = [this] {
        PopMenues::ErstelleBevelSteuerSchluessel(*steuerSchlPop_, steuerSchl_->Text());
    };
    steuerSchlPop_->OnMouseDown = [this](int, int, bool) {
        PopMenues::ErstelleBevelSteuerSchluessel(*steuerSchlPop_, steuerSchl_->Text());
        return false;
    };
    steuerSchlPop_->OnAction = [this] {
        const int i = steuerSchlPop_->MenuValue();
        if (!steuerSchlPop_->Enabled() || i < 0 || TextAenderung)
            return;
        const std::string eintrag = steuerSchlPop_->RowText(i);
        {
            Still still(TextAenderung);
            steuerSchl_->SetText(eintrag.substr(0, eintrag.find(' ')));
        }
        DialogHilfsroutinen::Text2BevelAus(*steuerSchl_, *steuerSchlPop_, steuerSchlAus_);
        SteuerSchlTesten();
        DimOK();
        DimEingaben();
        DialogHilfsroutinen::AllesSelektieren(*steuerSchl_);
    };

    kostStell_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        KostStellTesten();
        DimOK();
        DimEingaben();
    };
    kostStell_->OnLostFocus = [this] { PopMenues::ErstelleBevelKostStell(*kostStellPop_, kostStell_->Text()); };
    kostStellPop_->OnMouseDown = [this](int, int, bool) {
        PopMenues::ErstelleBevelKostStell(*kostStellPop_, kostStell_->Text());
        return false;
    };
    kostStellPop_->OnAction = [this] {
        const int i = kostStellPop_->MenuValue();
        if (!kostStellPop_->Enabled() || i < 0 || TextAenderung)
            return;
        const std::int64_t n = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetKostStellAnzahl() : 3;
        {
            Still still(TextAenderung);
            kostStell_->SetText(platform::Utf8::Left(kostStellPop_->RowText(i), n));
        }
        DialogHilfsroutinen::Text2BevelAus(*kostStell_, *kostStellPop_, kostStellAus_);
        KostStellTesten();
        DimOK();
        DimEingaben();
        DialogHilfsroutinen::AllesSelektieren(*kostStell_);
    };

    text_->OnTextChange = [this] {
        if (!TextAenderung)
            DimOK();
    };
}

// The opening step of the form: it runs once per dialog, before any mode is set.
void KontoBearbeiten::Eroeffne() {
    DialogHilfsroutinen::DialogPrepare(this, ok_, abbrechen_);
    KtoNrOK = false;
    KtoArtOK = true;
    AuswertArtOK = true;
    KostStellOK = true;
    SteuerSchlOk = true;
    Aendern = false;
    DialogHilfsroutinen::Text2BevelAus(*steuerSchl_, *steuerSchlPop_, steuerSchlAus_);
    DialogHilfsroutinen::Text2BevelAus(*kostStell_, *kostStellPop_, kostStellAus_);
    DimEingaben();
    DimOK();
    TextAenderung = false;
}

void KontoBearbeiten::SetzeEinfuegen() {
    OeffneEinfuegen();
    Testen();
    ktoNr_->SetFocus();
}

void KontoBearbeiten::SetzeAendern(std::int64_t konto) {
    TextAenderung = true;
    OeffneAendern();
    KtoNrOK = true;
    SperreSchluessel(*ktoNr_, *ktoNrText_);
    ok_->SetEnabled(true);
    Fuelle(konto, true);
    TextAenderung = false;
    DimEingaben();
    Testen();
    if (ktoArt_->Enabled())
        ktoArt_->SetFocus();
    else
        ausWertArt_->SetFocus();
}

void KontoBearbeiten::SetzeKopieren(std::int64_t konto) {
    TextAenderung = true;
    OeffneEinfuegen();
    Fuelle(konto, false);
    StartWert = 0;
    TextAenderung = false;
    DimEingaben();
    Testen();
    ktoNr_->SetFocus();
}

void KontoBearbeiten::Fuelle(std::int64_t konto, bool mitNummer) {
    auto rs = DBInterface::DBSelKontenKonto(konto);
    if (!rs || rs->AtEnd())
        return;
    id_ = rs->StringValue("ID");
    if (mitNummer)
        ktoNr_->SetText(StringUtils::Konto2Text(rs->Int64Value("Konto")));
    automatik_->SetValue(rs->BooleanValue("Automatik"));
    const auto art = rs->Int64Value("KontenArt");
    if (art >= 1 && art <= ktoArtPop_->RowCount())
        ktoArtPop_->SetMenuValue(static_cast<int>(art - 1));
    if (ktoArtPop_->MenuValue() >= 0)
        ktoArt_->SetText(platform::Utf8::Left(ktoArtPop_->RowText(ktoArtPop_->MenuValue()), 1));
    if (mitNummer) {
        // The kind of an account in use stays as it is; the copy of an account has no bookings yet, so
        // its kind stays open. A failed check locks the kind too.
        const bool benutzt =
            StammdatenSpeichern::KontoVerwendung(konto, StammdatenSpeichern::KontoDialogPruefungen()) !=
            StammdatenSpeichern::Verwendung::Frei;
        ktoArtText_->SetEnabled(!benutzt);
        ktoArt_->SetEnabled(!benutzt);
        ktoArtPop_->SetEnabled(!benutzt);
    } else {
        ktoArtText_->SetEnabled(true);
        ktoArt_->SetEnabled(true);
        ktoArtPop_->SetEnabled(true);
    }
    const auto auswert = rs->Int64Value("AuswerteArt");
    if (auswert >= 1 && auswert <= ausWertArtPop_->RowCount())
        ausWertArtPop_->SetMenuValue(static_cast<int>(auswert - 1));
    if (ausWertArtPop_->MenuValue() >= 0)
        ausWertArt_->SetText(platform::Utf8::Left(ausWertArtPop_->RowText(ausWertArtPop_->MenuValue()), 1));
    text_->SetText(rs->StringValue("Textfeld"));
    steuerSchl_->SetText(rs->StringValue("Steuervorschlag"));
    if (!steuerSchl_->Text().empty() && steuerSchl_->Enabled())
        DialogHilfsroutinen::Text2BevelAus(*steuerSchl_, *steuerSchlPop_, steuerSchlAus_);
    kostStell_->SetText(StringUtils::KostStell2Text(rs->Int64Value("KstStVorschlag")));
    if (!kostStell_->Text().empty() && kostStell_->Enabled())
        DialogHilfsroutinen::Text2BevelAus(*kostStell_, *kostStellPop_, kostStellAus_);
    if (mitNummer)
        StartWert = rs->Int64Value("StartWert");
}

void KontoBearbeiten::Aktualisiere() {
    Still still(TextAenderung);
    Debug::SchreibeDebug("Aktualisiere KontoBearbeiten");
    PopMenues::ErstelleBevelSteuerSchluessel(*steuerSchlPop_, "");
    PopMenues::ErstelleBevelKostStell(*kostStellPop_, "");
    KtoNrTesten();
    AusWertArtTesten();
    KostStellTesten();
    KtoArtTesten();
    SteuerSchlTesten();
    DimEingaben();
    DimOK();
    Refresh();
    Debug::SchreibeDebug("Aktualisiere KontoBearbeiten Ende");
}

// --- Rules of the form --------------------------------------------------------------------------------

void KontoBearbeiten::DimEingaben() {
    const bool aufwand = Gross(ausWertArt_->Text()) == std::string(GlobaleDaten::KontenAuswerteArtenAufwandAK());
    auto& vorEin = GlobaleDaten::VorEin;
    const bool steuer = aufwand && vorEin && vorEin->GetSteuerEingabe() && DBInterface::DBAvailSteuer();
    for (gui::Control* c : std::initializer_list<gui::Control*>{steuerSchText_, steuerSchl_, steuerSchlPop_})
        c->SetEnabled(steuer);
    if (!aufwand) {
        steuerSchl_->SetText("");
        steuerSchlAus_->SetText("");
    }
    const bool kostStell = aufwand && vorEin && vorEin->GetKostStellEingabe() && DBInterface::DBAvailKostStell();
    for (gui::Control* c : std::initializer_list<gui::Control*>{kostStellText_, kostStell_, kostStellPop_})
        c->SetEnabled(kostStell);
    if (!kostStell) {
        kostStell_->SetText("");
        kostStellAus_->SetText("");
    }
}

void KontoBearbeiten::DimOK() {
    ok_->SetEnabled(AuswertArtOK && KostStellOK && KtoArtOK && KtoNrOK && SteuerSchlOk);
    DialogHilfsroutinen::SetzeTextFehler(*ausWertArt_, AuswertArtOK);
    DialogHilfsroutinen::SetzeTextFehler(*kostStell_, KostStellOK);
    DialogHilfsroutinen::SetzeTextFehler(*ktoArt_, KtoArtOK);
    DialogHilfsroutinen::SetzeTextFehler(*ktoNr_, KtoNrOK);
    DialogHilfsroutinen::SetzeTextFehler(*steuerSchl_, SteuerSchlOk);
}

void KontoBearbeiten::Testen() {
    AusWertArtTesten();
    KostStellTesten();
    KtoArtTesten();
    KtoNrTesten();
    SteuerSchlTesten();
    DimOK();
}

void KontoBearbeiten::KtoNrTesten() {
    if (Aendern) {
        KtoNrOK = true;
        return;
    }
    // Four ASCII digits of a number the client does not have yet; a failed lookup is no free number.
    const std::string text = ktoNr_->Text();
    if (!StammdatenSuche::IstKontoNummer(text)) {
        KtoNrOK = false;
        return;
    }
    const auto vorhanden = DBInterface::DBExistsKontenKonto(std::stoll(text));
    KtoNrOK = vorhanden && !*vorhanden;
}

void KontoBearbeiten::KindTesten(gui::TextField& feld, gui::BevelButton& pop, bool& flag) {
    Still still(TextAenderung);
    const std::string gross = Gross(feld.Text());
    if (DialogHilfsroutinen::Char2Bevel(gross, pop)) {
        flag = true;
        feld.SetText(gross);
    } else {
        flag = false;
        feld.SetText("");
    }
}

void KontoBearbeiten::KtoArtTesten() {
    KindTesten(*ktoArt_, *ktoArtPop_, KtoArtOK);
}

void KontoBearbeiten::AusWertArtTesten() {
    KindTesten(*ausWertArt_, *ausWertArtPop_, AuswertArtOK);
}

void KontoBearbeiten::VorschlagTesten(gui::TextField& feld, gui::BevelButton& pop, gui::Label& aus, bool& flag) {
    Still still(TextAenderung);
    if (feld.Text().empty() || !feld.Enabled()) {
        flag = true; // a proposal is optional
        return;
    }
    const auto text =
        &feld == steuerSchl_ ? StammdatenSuche::SteuerText(feld.Text()) : StammdatenSuche::KostStellText(feld.Text());
    flag = text.has_value();
    // The menu's entry is chosen where the menu holds it; the label shows the code's own description.
    DialogHilfsroutinen::Text2BevelAus(feld, pop, nullptr);
    aus.SetText(text && !text->empty() ? *text : " ");
}

void KontoBearbeiten::SteuerSchlTesten() {
    VorschlagTesten(*steuerSchl_, *steuerSchlPop_, *steuerSchlAus_, SteuerSchlOk);
}

void KontoBearbeiten::KostStellTesten() {
    VorschlagTesten(*kostStell_, *kostStellPop_, *kostStellAus_, KostStellOK);
}

void KontoBearbeiten::KindGewaehlt(gui::TextField& feld, gui::BevelButton& pop, bool auswertArt) {
    const int i = pop.MenuValue();
    if (!pop.Enabled() || i < 0 || TextAenderung)
        return;
    {
        Still still(TextAenderung);
        feld.SetText(platform::Utf8::Left(pop.RowText(i), 1));
    }
    if (auswertArt)
        AusWertArtTesten();
    else
        KtoArtTesten();
    DimOK();
    DimEingaben();
    DialogHilfsroutinen::AllesSelektieren(feld);
}

void KontoBearbeiten::DialogLoeschen() {
    ktoNr_->SetText("");
    steuerSchl_->SetText("");
    steuerSchlAus_->SetText("");
    kostStell_->SetText("");
    kostStellAus_->SetText("");
    text_->SetText("");
    PopMenues::ErstelleBevelKostStell(*kostStellPop_, "");
    PopMenues::ErstelleBevelSteuerSchluessel(*steuerSchlPop_, "");
}

// --- Saving -------------------------------------------------------------------------------------------

void KontoBearbeiten::OK_Action() {
    if (!(AuswertArtOK && KostStellOK && KtoArtOK && KtoNrOK && SteuerSchlOk))
        return;
    StammdatenSpeichern::KontoWerte w;
    w.id = id_;
    w.konto = StringUtils::Text2Konto(ktoNr_->Text());
    w.automatik = automatik_->Value();
    w.kontenArt = ktoArtPop_->MenuValue() + 1;
    w.auswerteArt = ausWertArtPop_->MenuValue() + 1;
    w.startWert = StartWert;
    w.text = text_->Text();
    w.steuervorschlag = steuerSchl_->Text();
    w.kstStVorschlag = StringUtils::Text2KostStell(kostStell_->Text());
    const auto antwort = StammdatenSpeichern::SpeichereKonto(w, Aendern);
    if (!antwort.ok()) {
        // Nothing was written: the form stays as the user filled it.
        using E = StammdatenSpeichern::Ergebnis;
        switch (antwort.ergebnis) {
        case E::Vergeben:
            Melde(StringUtils::ErsetzeText(ResVergeben(), ktoNr_->Text()));
            KtoNrTesten();
            DimOK();
            break;
        case E::NichtMehrDa:
            Melde(StringUtils::ErsetzeText(ResNichtMehrDa(), ktoNr_->Text()));
            break;
        case E::SteuerFehlt:
        case E::KostStellFehlt:
            Melde(ResVorschlagFehlt());
            Testen();
            break;
        default:
            Melde(StringUtils::ErsetzeText(ResSpeicherFehler(), antwort.meldung));
            break;
        }
        return;
    }
    Gespeichert(
        [this] {
            KtoNrOK = false;
            DialogLoeschen();
        },
        [this] { DimOK(); }, *ktoNr_);
}
