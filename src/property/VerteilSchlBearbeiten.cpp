// The editor's form, its modes, its save and its closing. The field tests and handlers are in
// VerteilSchlBearbeitenFelder.cpp, the template button in VerteilSchlBearbeitenVorlagen.cpp.

#include "property/VerteilSchlBearbeiten.h"

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/Icons.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "property/VerteilSchlSpeichern.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/dialogs/WarnMeldung.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;
using VerteilSchlRegeln::Feld;
using VerteilSchlRegeln::Formular;

namespace {

constexpr int kBreite = 860;
constexpr int kHoehe = 508;
// The booking groups' height and the gap below them, which the form loses without bookkeeping mode.
constexpr int kOhneBuchhaltung = 90 + 15;

// The template button's picture, read once and kept.
const std::optional<platform::Picture>& VorlagenBild() {
    static const std::optional<platform::Picture> bild = [] {
        const auto ordner = platform::Files::ExecutableFolder() / StringUtils::GetResourceOrdner();
        return gui::NamedPicture(ordner, "Standardbuchung", "document-save", 16);
    }();
    return bild;
}

} // namespace

VerteilSchlBearbeiten::VerteilSchlBearbeiten()
    : EditDialog(kBreite, kHoehe,
                 {kEinfuegen, kAendern, ResFensterTitelAendern, false, "VerteilSchluesselbearbeiten"}) {
    CreateControls();
    Eroeffne();
}

bool VerteilSchlBearbeiten::Buchhaltung() const {
    return GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetBuchhaltung();
}

// --- Form ---------------------------------------------------------------------------------------------

void VerteilSchlBearbeiten::ErstelleBuchung(Buchung& b, const Lage& l, const std::string& art, const Text& titel,
                                            const Text& hilfe) {
    // In the form's stacking order: the group box first, then its members from the last row's end.
    b.box = &Add<gui::GroupBox>("Buchen" + art + "Box", {l.box, 317, 395, 90});
    b.box->SetCaption(titel());
    b.box->SetHelpTag(hilfe());
    b.kostStellAus = &Add<gui::Label>("KostStell" + art + "Aus", {l.kostStellAus, 377, l.kostStellAusBreite, 18});
    b.kostStellPop = &Add<gui::BevelButton>("KostStell" + art + "Pop", {l.kostStellPop, 376, 21, 20});
    b.kostStell = &Add<gui::TextField>("KostStell" + art, {l.kostStell, 375, 33, 22});
    b.kostStell->SetMaximumLength(3);
    b.kostStellText = &Add<gui::Label>("KostStell" + art + "Text", {l.text, 377, 83, 18});
    b.kostStellText->SetText(Resourcen::ResKostenstelleDP());
    b.kontoAus = &Add<gui::Label>("Konto" + art + "Aus", {l.kontoAus, 347, l.kontoAusBreite, 18});
    b.kontoPop = &Add<gui::BevelButton>("Konto" + art + "Pop", {l.kontoPop, 346, 21, 20});
    b.konto = &Add<gui::TextField>("Konto" + art, {l.konto, 345, 45, 22});
    b.konto->SetMaximumLength(4);
    b.kontoText = &Add<gui::Label>("Konto" + art + "Text", {l.text, 347, 42, 18});
    b.kontoText->SetText(Resourcen::ResKontoDP());
}

void VerteilSchlBearbeiten::CreateControls() {
    TextAenderung = true;
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetMinimumSize(64, 64);
    SetPlacement(gui::Window::Placement::ParentCentre);
    if (auto* app = gui::Application::Instance())
        SetMenuBar(app->MenuBar());

    const unsigned unten = gui::LockLeft | gui::LockBottom;
    bemerkungText_ = &Add<gui::Label>("BemerkungText", {19, 428, 76, 18}, unten);
    bemerkungText_->SetText(Resourcen::ResBemerkungDP());
    bemerkung_ = &Add<gui::TextField>("Bemerkung", {98, 426, 741, 22}, unten);
    bemerkung_->SetMaximumLength(250);
    bemerkung_->SetSpellChecking(true);
    ErstelleKnoepfe({637, 468, 90, 20}, {762, 468, 78, 20}, unten);
    standardBevel_ = &Add<gui::BevelButton>("StandardBevel", {817, 18, 23, 23});
    standardBevel_->SetHelpTag(HlpStandard());
    standardBevel_->SetTextSize(12);
    if (const auto& bild = VorlagenBild())
        standardBevel_->SetPicture(*bild);

    ErstelleBuchung(netto_, {20, 29, 75, 126, 154, 248, 113, 152, 181, 221}, "Netto", ResVerbuchungNettoDP,
                    HlpBuchungNetto);
    ErstelleBuchung(brutto_, {444, 453, 499, 550, 579, 247, 539, 578, 607, 219}, "Brutto", ResVerbuchungBruttoDP,
                    HlpBuchungBrutto);

    text_ = &Add<gui::TextField>("Text", {56, 18, 720, 22});
    text_->SetMaximumLength(250);
    text_->SetSpellChecking(true);
    textText_ = &Add<gui::Label>("TextText", {20, 20, 34, 18});
    textText_->SetText(Resourcen::ResTextDP());

    umlageBox_ = &Add<gui::GroupBox>("UmlageBox", {20, 50, 819, 117});
    umlageBox_->SetCaption(ResUmlageDP());
    umlageEinheitPop_ = &Add<gui::BevelButton>("UmlageEinheitPop", {136, 76, 21, 20});
    umlageEinheit_ = &Add<gui::TextField>("UmlageEinheit", {86, 76, 45, 22});
    umlageEinheit_->SetMaximumLength(4);
    umlageGesamtPop_ = &Add<gui::BevelButton>("UmlageGesamtPop", {755, 107, 20, 20});
    umlageGesamt_ = &Add<gui::TextField>("UmlageGesamt", {86, 106, 663, 22});
    umlageGesamtText_ = &Add<gui::Label>("UmlageGesamtText", {29, 108, 53, 18});
    umlageGesamtText_->SetText(ResGesamtDP());
    umlageAnteilPop_ = &Add<gui::BevelButton>("UmlageAnteilPop", {755, 137, 20, 20});
    umlageAnteil_ = &Add<gui::TextField>("UmlageAnteil", {92, 136, 657, 22});
    anteilEinheitAus_ = &Add<gui::Label>("AnteilEinheitAus", {784, 138, 43, 18});
    gesamtEinheitAus_ = &Add<gui::Label>("GesamtEinheitAus", {784, 108, 43, 18});
    nachKomma_ = &Add<gui::TextField>("NachKomma", {307, 76, 30, 22});
    nachKomma_->SetMaximumLength(1);
    nachKomma_->SetText("2");
    nachKommaText_ = &Add<gui::Label>("NachKommaText", {181, 78, 125, 18});
    nachKommaText_->SetText(ResNachkommaDP());
    umlageAnteilText_ = &Add<gui::Label>("UmlageAnteilText", {29, 138, 53, 18});
    umlageAnteilText_->SetText(Resourcen::ResAnteilDP());
    umlageEinheitText_ = &Add<gui::Label>("UmlageEinheitText", {29, 78, 47, 18});
    umlageEinheitText_->SetText(Resourcen::ResEinheitDP());
    abschnittPop_ = &Add<gui::BevelButton>("AbschnittPop", {473, 77, 21, 20});
    abschnitt_ = &Add<gui::TextField>("Abschnitt", {431, 76, 30, 22});
    abschnitt_->SetMaximumLength(1);
    abschnitt_->SetText("A");
    abschnitt_->SetSpellChecking(true);
    abschnittText_ = &Add<gui::Label>("AbschnittText", {361, 78, 63, 18});
    abschnittText_->SetText(ResAbschnittDP());

    betragBox_ = &Add<gui::GroupBox>("BetragBox", {21, 181, 818, 121});
    betragBox_->SetCaption(Resourcen::ResBetragDP());
    betragGesamt_ = &Add<gui::TextField>("BetragGesamt", {86, 209, 717, 22});
    betragGesamtText_ = &Add<gui::Label>("BetragGesamtText", {29, 211, 54, 18});
    betragGesamtText_->SetText(ResGesamtDP());
    betragGesamtPop_ = &Add<gui::BevelButton>("BetragGesamtPop", {809, 210, 20, 20});
    betragAnteilText_ = &Add<gui::Label>("BetragAnteilText", {29, 241, 53, 18});
    betragAnteilText_->SetText(Resourcen::ResAnteilDP());
    betragAnteilPop_ = &Add<gui::BevelButton>("BetragAnteilPop", {809, 240, 20, 20});
    betragAnteil_ = &Add<gui::TextField>("BetragAnteil", {92, 239, 711, 22});
    steuerSchlNettoAus_ = &Add<gui::Label>("SteuerSchlNettoAus", {337, 271, 492, 16});
    steuerSchlNettoPop_ = &Add<gui::BevelButton>("SteuerSchlNettoPop", {310, 270, 21, 20});
    steuerSchlNetto_ = &Add<gui::TextField>("SteuerSchlNetto", {261, 269, 44, 22});
    steuerSchlNetto_->SetMaximumLength(4);
    steuerSchlNettoText_ = &Add<gui::Label>("SteuerSchlNettoText", {29, 271, 233, 18});
    steuerSchlNettoText_->SetText(ResSteuerSchluesselDP());
    textPop_ = &Add<gui::BevelButton>("TextPop", {782, 19, 20, 20}, gui::LockTop | gui::LockRight);

    for (gui::BevelButton* v : {textPop_, umlageGesamtPop_, umlageAnteilPop_, betragGesamtPop_, betragAnteilPop_})
        v->SetCaption("V");
    // The formulas, the chapter and the tax key are typed in capitals; stored texts load as they are.
    for (gui::TextField* f : {umlageGesamt_, umlageAnteil_, betragGesamt_, betragAnteil_, abschnitt_, steuerSchlNetto_})
        f->SetUpperCase(true);

    // Tab reaches the fields row by row, then Cancel and OK; labels, group boxes and bevel buttons never.
    int tab = 0;
    for (gui::Control* c : std::initializer_list<gui::Control*>{
             text_, umlageEinheit_, nachKomma_, abschnitt_, umlageGesamt_, umlageAnteil_, betragGesamt_, betragAnteil_,
             steuerSchlNetto_, netto_.konto, netto_.kostStell, brutto_.konto, brutto_.kostStell, bemerkung_, abbrechen_,
             ok_})
        c->SetTabIndex(tab++);

    VerbindeFelder();
}

// What the controls do when they open: the menus filled, the cost-centre rows fitted to the client's
// digits, and the cost-centre and tax-key rows enabled by the preferences, once per window.
void VerteilSchlBearbeiten::Eroeffne() {
    auto& vorEin = GlobaleDaten::VorEin;
    kostStellEingabe_ = !vorEin || vorEin->GetKostStellEingabe();
    steuerEingabe_ = !vorEin || vorEin->GetSteuerEingabe();

    PopMenues::ErstelleBevelMassEinheiten(*umlageEinheitPop_);
    umlageEinheitPop_->SetMenuValue(-1);
    umlageEinheit_->SetText("");
    gesamtEinheitAus_->SetText("");
    anteilEinheitAus_->SetText("");
    PopMenues::ErstelleBevelAbschnitte(*abschnittPop_);
    abschnittPop_->SetMenuValue(-1);

    const int versatz = DialogHilfsroutinen::GetKostFeldVersatz();
    for (Buchung* b : {&netto_, &brutto_}) {
        PopMenues::ErstelleBevelKonten(*b->kontoPop, "");
        DialogHilfsroutinen::SetzeKostStellFeld(*b->kostStell);
        b->kostStellPop->SetLeft(b->kostStellPop->Left() + versatz);
        b->kostStellAus->SetLeft(b->kostStellAus->Left() + versatz);
        b->kostStellAus->SetWidth(b->kostStellAus->Width() - versatz);
        for (gui::Control* c :
             std::initializer_list<gui::Control*>{b->kostStellText, b->kostStell, b->kostStellPop, b->kostStellAus})
            c->SetEnabled(kostStellEingabe_);
        if (kostStellEingabe_)
            PopMenues::ErstelleBevelKostStell(*b->kostStellPop, "");
        else
            b->kostStellAus->SetText("");
    }
    for (gui::Control* c : std::initializer_list<gui::Control*>{steuerSchlNettoText_, steuerSchlNetto_,
                                                                steuerSchlNettoPop_, steuerSchlNettoAus_})
        c->SetEnabled(steuerEingabe_);
    if (steuerEingabe_)
        PopMenues::ErstelleBevelSteuerSchluessel(*steuerSchlNettoPop_, "");
    else
        steuerSchlNettoAus_->SetText("");
    ErstelleVorlagenMenue();

    // The window's own opening.
    SetzeVersion();
    DialogHilfsroutinen::DialogPrepare(this, ok_, abbrechen_);
    // The preparation lets bevel buttons of the default size take the focus; these never do.
    for (gui::BevelButton* b : {textPop_, standardBevel_, umlageEinheitPop_, abschnittPop_, umlageGesamtPop_,
                                umlageAnteilPop_, betragGesamtPop_, betragAnteilPop_, steuerSchlNettoPop_,
                                netto_.kontoPop, netto_.kostStellPop, brutto_.kontoPop, brutto_.kostStellPop})
        b->SetAcceptsFocus(false);
    UmlageGesamtOK = UmlageAnteilOK = BetragGesamtOK = BetragAnteilOK = false;
    NachKommaOK = AbschnittOK = true;
    SteuerSchlNettoOk = !steuerEingabe_;
    KontoNettoOK = KostStellNettoOK = KontoBruttoOK = KostStellBruttoOK = false;
    Aendern = false;
    DimOK();
    TextAenderung = false;
}

void VerteilSchlBearbeiten::SetzeVersion() {
    if (Buchhaltung())
        return;
    for (Buchung* b : {&netto_, &brutto_})
        for (gui::Control* c :
             std::initializer_list<gui::Control*>{b->box, b->kontoText, b->konto, b->kontoPop, b->kontoAus,
                                                  b->kostStellText, b->kostStell, b->kostStellPop, b->kostStellAus})
            c->SetVisible(false);
    // The remark row and the buttons keep their distance to the bottom edge and move up with it.
    SetHeight(Height() - kOhneBuchhaltung);
}

// --- Modes --------------------------------------------------------------------------------------------

void VerteilSchlBearbeiten::SetzeEinfuegen() {
    OeffneEinfuegen();
    VerteilSchlID = Hilfsroutinen::GetUniqueID();
    Testen();
    netto_.konto->SetFocus();
    if (GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetWarnMeldung(2)) {
        WarnMeldung hinweis;
        hinweis.SetzeWert(StringUtils::ErsetzeText(ResHinweisTitel()), StringUtils::ErsetzeText(ResHinweisText()), 2);
        hinweis.ShowModal();
    }
    DialogHilfsroutinen::AllesSelektieren(*text_);
}

bool VerteilSchlBearbeiten::Lade(const std::string& id) {
    const auto gelesen = VerteilSchlSpeichern::LeseZeile(id);
    if (gelesen.fehler) {
        gui::MsgBox(StringUtils::ErsetzeText(ResLadeFehler(), gelesen.meldung));
        return false;
    }
    if (!gelesen.zeile) {
        gui::MsgBox(ResFehltSchon());
        return false;
    }
    const bool vorher = TextAenderung;
    TextAenderung = true;
    Fuelle(VerteilSchlRegeln::Geladen(*gelesen.zeile, Buchhaltung()));
    TextAenderung = vorher;
    return true;
}

bool VerteilSchlBearbeiten::SetzeAendern(const std::string& id) {
    // The line is read first: one deleted at another workstation opens nothing.
    TextAenderung = true;
    if (!Lade(id)) {
        TextAenderung = false;
        return false;
    }
    OeffneAendern();
    ok_->SetEnabled(true);
    VerteilSchlID = id;
    TextAenderung = false;
    Testen();
    DialogHilfsroutinen::AllesSelektieren(*text_);
    return true;
}

bool VerteilSchlBearbeiten::SetzeKopieren(const std::string& id) {
    TextAenderung = true;
    if (!Lade(id)) {
        TextAenderung = false;
        return false;
    }
    OeffneEinfuegen();
    VerteilSchlID = Hilfsroutinen::GetUniqueID();
    TextAenderung = false;
    Testen();
    DialogHilfsroutinen::AllesSelektieren(*text_);
    return true;
}

void VerteilSchlBearbeiten::Fuelle(const Formular& f) {
    // In the order a stored line is loaded.
    for (Feld feld : {Feld::KontoNetto, Feld::KostStellNetto, Feld::KontoBrutto, Feld::KostStellBrutto, Feld::Abschnitt,
                      Feld::SteuerSchlNetto, Feld::Text, Feld::UmlageGesamt, Feld::UmlageAnteil, Feld::UmlageEinheit,
                      Feld::NachKomma, Feld::BetragGesamt, Feld::BetragAnteil, Feld::Bemerkung}) {
        gui::TextField* ziel = nullptr;
        switch (feld) {
        case Feld::KontoNetto:
            ziel = netto_.konto;
            break;
        case Feld::KostStellNetto:
            ziel = netto_.kostStell;
            break;
        case Feld::SteuerSchlNetto:
            ziel = steuerSchlNetto_;
            break;
        case Feld::KontoBrutto:
            ziel = brutto_.konto;
            break;
        case Feld::KostStellBrutto:
            ziel = brutto_.kostStell;
            break;
        case Feld::Text:
            ziel = text_;
            break;
        case Feld::NachKomma:
            ziel = nachKomma_;
            break;
        case Feld::UmlageGesamt:
            ziel = umlageGesamt_;
            break;
        case Feld::UmlageAnteil:
            ziel = umlageAnteil_;
            break;
        case Feld::UmlageEinheit:
            ziel = umlageEinheit_;
            break;
        case Feld::BetragGesamt:
            ziel = betragGesamt_;
            break;
        case Feld::BetragAnteil:
            ziel = betragAnteil_;
            break;
        case Feld::Bemerkung:
            ziel = bemerkung_;
            break;
        case Feld::Abschnitt:
            ziel = abschnitt_;
            break;
        }
        ziel->SetText(f[feld]);
    }
}

Formular VerteilSchlBearbeiten::LeseFormular() const {
    Formular f;
    f[Feld::KontoNetto] = netto_.konto->Text();
    f[Feld::KostStellNetto] = netto_.kostStell->Text();
    f[Feld::SteuerSchlNetto] = steuerSchlNetto_->Text();
    f[Feld::KontoBrutto] = brutto_.konto->Text();
    f[Feld::KostStellBrutto] = brutto_.kostStell->Text();
    f[Feld::Text] = text_->Text();
    f[Feld::NachKomma] = nachKomma_->Text();
    f[Feld::UmlageGesamt] = umlageGesamt_->Text();
    f[Feld::UmlageAnteil] = umlageAnteil_->Text();
    f[Feld::UmlageEinheit] = umlageEinheit_->Text();
    f[Feld::BetragGesamt] = betragGesamt_->Text();
    f[Feld::BetragAnteil] = betragAnteil_->Text();
    f[Feld::Bemerkung] = bemerkung_->Text();
    f[Feld::Abschnitt] = abschnitt_->Text();
    return f;
}

void VerteilSchlBearbeiten::Aktualisiere() {
    TextAenderung = true;
    Debug::SchreibeDebug("Aktualisiere VerteilSchlBearbeiten");
    Testen();
    Refresh();
    Debug::SchreibeDebug("Aktualisiere VerteilSchlBearbeiten Ende");
    TextAenderung = false;
}

void VerteilSchlBearbeiten::DialogLoeschen() {
    // The chapter and the decimals stay for the next line. The guard stays clear, so the emptied fields
    // run their tests.
    netto_.konto->SetText("");
    netto_.kontoAus->SetText("");
    netto_.kostStell->SetText("");
    netto_.kostStellAus->SetText("");
    steuerSchlNetto_->SetText("");
    steuerSchlNettoAus_->SetText("");
    brutto_.konto->SetText("");
    brutto_.kontoAus->SetText("");
    brutto_.kostStell->SetText("");
    brutto_.kostStellAus->SetText("");
    text_->SetText("");
    umlageGesamt_->SetText("");
    umlageAnteil_->SetText("");
    umlageEinheit_->SetText("");
    gesamtEinheitAus_->SetText("");
    anteilEinheitAus_->SetText("");
    betragGesamt_->SetText("");
    betragAnteil_->SetText("");
    bemerkung_->SetText("");
    // A chapter or target saved a moment ago is offered at once.
    PopMenues::ErstelleBevelAbschnitte(*abschnittPop_);
    for (Buchung* b : {&brutto_, &netto_}) {
        PopMenues::ErstelleBevelKonten(*b->kontoPop, "");
        if (kostStellEingabe_)
            PopMenues::ErstelleBevelKostStell(*b->kostStellPop, "");
    }
}

// --- Saving -------------------------------------------------------------------------------------------

void VerteilSchlBearbeiten::OK_Action() {
    if (!ok_->Enabled())
        return;
    const bool buchhaltung = Buchhaltung();
    VerteilSchlRegeln::Zeile zeile = VerteilSchlRegeln::ZuSpeichern(LeseFormular(), buchhaltung);
    zeile.id = VerteilSchlID;
    const auto antwort =
        VerteilSchlSpeichern::Speichere(zeile, Aendern, {buchhaltung, kostStellEingabe_, steuerEingabe_});
    if (!antwort.ok()) {
        using E = VerteilSchlSpeichern::Ergebnis;
        switch (antwort.ergebnis) {
        case E::NichtMehrDa:
            gui::MsgBox(ResNichtMehrDa());
            break;
        case E::KontoFehlt:
            gui::MsgBox(StringUtils::ErsetzeText(ResKontoFehlt(), antwort.wert));
            break;
        case E::KostStellFehlt:
            gui::MsgBox(StringUtils::ErsetzeText(ResKostStellFehlt(), antwort.wert));
            break;
        case E::SteuerFehlt:
            gui::MsgBox(StringUtils::ErsetzeText(ResSteuerFehlt(), antwort.wert));
            break;
        default:
            gui::MsgBox(StringUtils::ErsetzeText(ResSpeicherFehler(), antwort.meldung));
            break;
        }
        // The form stays as the user filled it; a target that went away shows as faulty.
        Testen();
        return;
    }
    // Without bookkeeping mode the booking targets are hidden: the text comes first then.
    gui::Control& erstes = netto_.konto->Visible() ? static_cast<gui::Control&>(*netto_.konto) : *text_;
    Gespeichert(
        [this] {
            VerteilSchlID = Hilfsroutinen::GetUniqueID();
            DialogLoeschen();
        },
        [this] { DimOK(); }, erstes);
}

bool VerteilSchlBearbeiten::_AblageSchliessen_Action() {
    Close();
    return false;
}
