#include "ledger/SteuerSchlBearbeiten.h"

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
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

constexpr const char* kEinfuegen = "SteuerSchlEinfuegen";
constexpr const char* kAendern = "SteuerSchlAendern";
constexpr int kOhneBuchhaltung = 30; // the account row's height, which the form loses without bookkeeping

} // namespace

SteuerSchlBearbeiten::SteuerSchlBearbeiten()
    : EditDialog(405, 160, {kEinfuegen, kAendern, ResFensterTitelAendern, false, "SteuerBearbeiten"}) {
    CreateControls();
    Eroeffne();
}

bool SteuerSchlBearbeiten::Buchhaltung() const {
    return GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetBuchhaltung();
}

void SteuerSchlBearbeiten::CreateControls() {
    TextAenderung = true;
    SetTitle(ResFensterTitel());
    SetResizable(false);
    if (auto* app = gui::Application::Instance())
        SetMenuBar(app->MenuBar());

    schluesselText_ = &Add<gui::Label>("SchluesselText", {15, 20, 52, 20});
    schluesselText_->SetText(ResSchluesselDP());
    schluessel_ = &Add<gui::TextField>("Schluessel", {70, 19, 55, 22});
    schluessel_->SetMaximumLength(4);
    schluessel_->SetHelpTag(HlpSchluessel());
    steuerText_ = &Add<gui::Label>("SteuerText", {132, 20, 38, 20});
    steuerText_->SetText(ResSteuerDP());
    steuer_ = &Add<gui::TextField>("Steuer", {172, 19, 50, 22});
    steuer_->SetMaximumLength(5);
    steuer_->SetHelpTag(HlpSteuer());
    steuerNach_ = &Add<gui::Label>("SteuerNach", {225, 20, 16, 20});
    steuerNach_->SetText("%");
    artText_ = &Add<gui::Label>("ArtText", {243, 20, 50, 20});
    artText_->SetText(ResArtDP());
    artText_->SetAlignment(gui::Alignment::Right);
    art_ = &Add<gui::TextField>("Art", {296, 19, 30, 22});
    art_->SetMaximumLength(1);
    art_->SetText(ResArtStart());
    art_->SetHelpTag(HlpArt());
    artPop_ = &Add<gui::BevelButton>("ArtPop", {330, 20, 20, 20});

    ktoNrText_ = &Add<gui::Label>("KtoNrText", {15, 50, 52, 20});
    ktoNrText_->SetText(Resourcen::ResKontoDP());
    ktoNr_ = &Add<gui::TextField>("KtoNr", {70, 49, 55, 22});
    ktoNr_->SetMaximumLength(4);
    ktoNr_->SetHelpTag(HlpKonto());
    ktoNrPop_ = &Add<gui::BevelButton>("KtoNrPop", {128, 50, 20, 20});
    ktoNrAus_ = &Add<gui::Label>("KtoNrAus", {153, 50, 232, 20});

    textText_ = &Add<gui::Label>("TextText", {15, 80, 52, 20}, gui::LockLeft | gui::LockBottom);
    textText_->SetText(Resourcen::ResTextDP());
    text_ = &Add<gui::TextField>("Text", {70, 79, 315, 22}, gui::LockLeft | gui::LockBottom);
    text_->SetMaximumLength(250);
    text_->SetSpellChecking(true);
    text_->SetHelpTag(HlpText());

    ErstelleKnoepfe({195, 125, 90, 20}, {305, 125, 80, 20}, gui::LockLeft | gui::LockBottom);
    int tab = 0;
    for (gui::Control* c :
         std::initializer_list<gui::Control*>{schluessel_, steuer_, art_, ktoNr_, text_, abbrechen_, ok_})
        c->SetTabIndex(tab++);
    artPop_->SetTabIndex(-1);
    ktoNrPop_->SetTabIndex(-1);

    PopMenues::ErstelleBevelSteuerArten(*artPop_);
    artPop_->SetMenuValue(0);
    PopMenues::ErstelleBevelKonten(*ktoNrPop_, "");

    VerbindeFelder({schluessel_, steuer_, art_, ktoNr_}, *text_);
    schluessel_->OnGotFocus = [this] {
        // A stored key cannot be edited.
        if (Aendern)
            steuer_->SetFocus();
    };
    schluessel_->OnTextChange = [this] {
        if (TextAenderung || Aendern)
            return;
        const std::string gross = Gross(schluessel_->Text());
        if (gross != schluessel_->Text()) {
            schluessel_->SetText(gross);
            return; // runs this reaction again with the capitals
        }
        SchluesselTesten();
        DimOk();
    };
    steuer_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        SteuerTesten();
        DimOk();
    };
    art_->OnGotFocus = [this] {
        if (!TextAenderung)
            DialogHilfsroutinen::AllesSelektieren(*art_);
    };
    art_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        ArtTesten();
        DimOk();
        DialogHilfsroutinen::AllesSelektieren(*art_);
    };
    artPop_->OnMouseDown = [this](int, int, bool) {
        if (artPop_->MenuValue() >= 0 && artPop_->Enabled()) {
            art_->SetText(platform::Utf8::Left(artPop_->RowText(artPop_->MenuValue()), 1));
            DialogHilfsroutinen::AllesSelektieren(*art_);
        }
        return false;
    };
    artPop_->OnAction = [this] {
        const int i = artPop_->MenuValue();
        if (i < 0 || !artPop_->Enabled() || TextAenderung)
            return;
        {
            Still still(TextAenderung);
            art_->SetText(platform::Utf8::Left(artPop_->RowText(i), 1));
        }
        ArtTesten();
        DimOk();
        DialogHilfsroutinen::AllesSelektieren(*art_);
    };
    ktoNr_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        KtoNrTesten();
        DimOk();
    };
    ktoNr_->OnLostFocus = [this] { KtoNr_LostFocus(); };
    ktoNrPop_->OnMouseDown = [this](int, int, bool) {
        PopMenues::ErstelleBevelKonten(*ktoNrPop_, ktoNr_->Text());
        return false;
    };
    ktoNrPop_->OnAction = [this] {
        const int i = ktoNrPop_->MenuValue();
        if (i < 0 || !ktoNrPop_->Enabled() || TextAenderung)
            return;
        {
            Still still(TextAenderung);
            ktoNr_->SetText(platform::Utf8::Left(ktoNrPop_->RowText(i), 4));
        }
        KtoNrTesten();
        DimOk();
        DialogHilfsroutinen::AllesSelektieren(*ktoNr_);
    };
    text_->OnTextChange = [this] {
        if (!TextAenderung)
            DimOk();
    };
}

void SteuerSchlBearbeiten::Eroeffne() {
    DialogHilfsroutinen::DialogPrepare(this, ok_, abbrechen_);
    SchluesselOk = false;
    SteuerOK = false;
    ArtOK = true;
    if (!Buchhaltung()) {
        for (gui::Control* c :
             std::initializer_list<gui::Control*>{artText_, art_, artPop_, ktoNrText_, ktoNr_, ktoNrPop_})
            c->SetVisible(false);
        KtoNrOk = true;
        // The text row and the buttons are anchored to the bottom edge, so they take the account row's place.
        SetHeight(Height() - kOhneBuchhaltung);
    }
    Aendern = false;
    DimOk();
    DialogHilfsroutinen::Text2BevelAus(*ktoNr_, *ktoNrPop_, ktoNrAus_);
    TextAenderung = false;
}

void SteuerSchlBearbeiten::SetzeEinfuegen() {
    OeffneEinfuegen();
    if (!Buchhaltung()) {
        Still still(TextAenderung);
        artPop_->SetMenuValue(1);
        art_->SetText(platform::Utf8::Left(artPop_->RowText(1), 1));
    }
    Testen();
    schluessel_->SetFocus();
}

void SteuerSchlBearbeiten::SetzeAendern(const std::string& schluessel) {
    TextAenderung = true;
    OeffneAendern();
    SperreSchluessel(*schluessel_, *schluesselText_);
    Fuelle(schluessel, true);
    TextAenderung = false;
    Testen();
    DialogHilfsroutinen::AllesSelektieren(*steuer_);
}

void SteuerSchlBearbeiten::SetzeKopieren(const std::string& schluessel) {
    TextAenderung = true;
    OeffneEinfuegen();
    Fuelle(schluessel, false);
    TextAenderung = false;
    Testen();
    DialogHilfsroutinen::AllesSelektieren(*steuer_);
}

void SteuerSchlBearbeiten::Fuelle(const std::string& schluessel, bool mitSchluessel) {
    auto rs = DBInterface::DBSelSteuerSchluessel(schluessel);
    if (!rs || rs->AtEnd())
        return;
    if (mitSchluessel) {
        id_ = rs->StringValue("ID");
        schluessel_->SetText(rs->StringValue("Schluessel"));
    }
    steuer_->SetText(StringUtils::Prozent2Text(rs->Int64Value("Steuersatz"), true, true));
    if (Buchhaltung()) {
        // A kind other than pretax or sales tax selects no entry and leaves the kind empty.
        const auto art = rs->Int64Value("SteuerArt");
        if (art >= 1 && art <= artPop_->RowCount()) {
            artPop_->SetMenuValue(static_cast<int>(art - 1));
            art_->SetText(platform::Utf8::Left(artPop_->RowText(artPop_->MenuValue()), 1));
        } else {
            artPop_->SetMenuValue(-1);
            art_->SetText("");
        }
        ktoNr_->SetText(StringUtils::Konto2Text(rs->Int64Value("Konto")));
    } else {
        artPop_->SetMenuValue(1);
        art_->SetText(platform::Utf8::Left(artPop_->RowText(1), 1));
    }
    text_->SetText(rs->StringValue("Textfeld"));
}

void SteuerSchlBearbeiten::Aktualisiere() {
    Debug::SchreibeDebug("Aktualisiere SteuerBearbeiten");
    PopMenues::ErstelleBevelKonten(*ktoNrPop_, "");
    Testen();
    Refresh();
    Debug::SchreibeDebug("Aktualisiere SteuerBearbeiten Ende");
}

// --- Checks -------------------------------------------------------------------------------------------

void SteuerSchlBearbeiten::DimOk() {
    ok_->SetEnabled(ArtOK && KtoNrOk && SchluesselOk && SteuerOK);
    DialogHilfsroutinen::SetzeTextFehler(*art_, ArtOK);
    DialogHilfsroutinen::SetzeTextFehler(*ktoNr_, KtoNrOk);
    DialogHilfsroutinen::SetzeTextFehler(*schluessel_, SchluesselOk);
    DialogHilfsroutinen::SetzeTextFehler(*steuer_, SteuerOK);
}

void SteuerSchlBearbeiten::Testen() {
    ArtTesten();
    KtoNrTesten();
    SchluesselTesten();
    SteuerTesten();
    DimOk();
}

void SteuerSchlBearbeiten::SchluesselTesten() {
    Still still(TextAenderung);
    if (Aendern) {
        SchluesselOk = true;
        return;
    }
    const std::string text = schluessel_->Text();
    if (text.find(' ') != std::string::npos || platform::Utf8::Length(text) < 3) {
        SchluesselOk = false;
        return;
    }
    // A failed lookup is no free key.
    const auto vorhanden = DBInterface::DBExistsSteuerSchluessel(text);
    SchluesselOk = vorhanden && !*vorhanden;
}

void SteuerSchlBearbeiten::SteuerTesten() {
    Still still(TextAenderung);
    SteuerOK = StringUtils::IstProzent(steuer_->Text(), true, false);
}

void SteuerSchlBearbeiten::ArtTesten() {
    Still still(TextAenderung);
    const std::string gross = Gross(art_->Text());
    if (DialogHilfsroutinen::Char2Bevel(gross, *artPop_)) {
        ArtOK = true;
        art_->SetText(gross);
    } else {
        ArtOK = false;
        art_->SetText("");
    }
}

void SteuerSchlBearbeiten::KtoNrTesten() {
    if (!ktoNr_->Visible()) {
        KtoNrOk = true;
        return;
    }
    Still still(TextAenderung);
    // The account is judged by an exact lookup of the client's chart, whatever the menu lists.
    const auto text = StammdatenSuche::KontoText(ktoNr_->Text());
    KtoNrOk = text.has_value();
    DialogHilfsroutinen::Text2BevelAus(*ktoNr_, *ktoNrPop_, nullptr);
    ktoNrAus_->SetText(text && !text->empty() ? *text : " ");
    if (KtoNrOk) {
        // A tax account serves one key: one that exactly one other key has is refused.
        const auto frei = StammdatenSpeichern::SteuerKontoFrei(std::stoll(ktoNr_->Text()), schluessel_->Text());
        KtoNrOk = frei && *frei;
    }
    DimOk();
}

void SteuerSchlBearbeiten::KtoNr_LostFocus() {
    PopMenues::ErstelleBevelKonten(*ktoNrPop_, ktoNr_->Text());
    DialogHilfsroutinen::KorrigiereKontoStellen(*ktoNr_);
}

void SteuerSchlBearbeiten::DialogLoeschen() {
    schluessel_->SetText("");
    steuer_->SetText("");
    ktoNr_->SetText("");
    ktoNrAus_->SetText("");
    text_->SetText("");
    PopMenues::ErstelleBevelKonten(*ktoNrPop_, "");
}

// --- Saving -------------------------------------------------------------------------------------------

void SteuerSchlBearbeiten::OK_Action() {
    if (!(ArtOK && KtoNrOk && SchluesselOk && SteuerOK))
        return;
    StammdatenSpeichern::SteuerWerte w;
    w.id = id_;
    w.schluessel = schluessel_->Text();
    w.steuersatz = StringUtils::Text2Prozent(steuer_->Text());
    if (Buchhaltung()) {
        w.steuerArt = artPop_->MenuValue() + 1;
        w.konto = StringUtils::Text2Konto(ktoNr_->Text());
    } else {
        w.steuerArt = 2;
        w.konto = 10000;
    }
    w.text = text_->Text();
    const auto antwort = StammdatenSpeichern::SpeichereSteuer(w, Aendern);
    if (!antwort.ok()) {
        using E = StammdatenSpeichern::Ergebnis;
        switch (antwort.ergebnis) {
        case E::Vergeben:
            gui::MsgBox(StringUtils::ErsetzeText(ResVergeben(), w.schluessel));
            SchluesselTesten();
            break;
        case E::NichtMehrDa:
            gui::MsgBox(StringUtils::ErsetzeText(ResNichtMehrDa(), w.schluessel));
            break;
        case E::KontoFehlt:
        case E::KontoHatSchluessel:
            gui::MsgBox(StringUtils::ErsetzeText(ResKontoFehler(), ktoNr_->Text()));
            KtoNrTesten();
            break;
        default:
            gui::MsgBox(StringUtils::ErsetzeText(ResSpeicherFehler(), antwort.meldung));
            break;
        }
        DimOk();
        return;
    }
    Gespeichert(
        [this] {
            SchluesselOk = false;
            DialogLoeschen();
        },
        [this] { DimOk(); }, *schluessel_);
}
