// The editor's fields: what typing, the mouse, the focus and the menus do, and the tests that set the
// validity flags. A test writes its flags (and the name labels) and leaves the OK button to DimOK, which
// whoever runs a test calls afterwards.

#include "core/GlobaleDaten.h"
#include "core/PopMenues.h"
#include "core/Voreinstellungen.h"
#include "ledger/StammdatenSuche.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "property/VerteilSchlBearbeiten.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;
namespace Regeln = VerteilSchlRegeln;

namespace {

enum Zielart { kKonto, kKostStelle, kSteuer };

// The label of a looked-up code: the code's name when the client has it, else a single blank.
void ZeigeName(gui::Label& label, const std::optional<std::string>& name) {
    label.SetText(name ? *name : " ");
}

} // namespace

void VerteilSchlBearbeiten::VerbindeFelder() {
    // In the remark Return is left to the window, where it presses OK while the remark has the focus.
    EditDialog::VerbindeFelder({text_, umlageEinheit_, nachKomma_, abschnitt_, umlageGesamt_, umlageAnteil_,
                                betragGesamt_, betragAnteil_, steuerSchlNetto_, netto_.konto, netto_.kostStell,
                                brutto_.konto, brutto_.kostStell},
                               *bemerkung_);

    text_->OnTextChange = [this] {
        if (!TextAenderung)
            DimOK();
    };
    bemerkung_->OnTextChange = [this] {
        if (!TextAenderung)
            DimOK();
    };
    umlageEinheit_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        UmlageEinheitTesten();
        DimOK();
    };
    nachKomma_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        NachKommaTesten();
        DimOK();
    };
    abschnitt_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        AbschnittTesten();
        DimOK();
        // The next letter typed replaces the one-letter chapter.
        DialogHilfsroutinen::AllesSelektieren(*abschnitt_);
    };
    abschnitt_->OnGotFocus = [this] {
        if (!TextAenderung)
            abschnitt_->SelectAll();
    };
    struct Formel {
        gui::TextField* feld;
        void (VerteilSchlBearbeiten::*test)();
    };
    for (const Formel& f : {Formel{umlageGesamt_, &VerteilSchlBearbeiten::UmlageGesamtTesten},
                            Formel{umlageAnteil_, &VerteilSchlBearbeiten::UmlageAnteilTesten},
                            Formel{betragGesamt_, &VerteilSchlBearbeiten::BetragGesamtTesten},
                            Formel{betragAnteil_, &VerteilSchlBearbeiten::BetragAnteilTesten}}) {
        f.feld->OnTextChange = [this, test = f.test] {
            if (TextAenderung)
                return;
            (this->*test)();
            DimOK();
        };
    }

    // The variable buttons: base formulas offer meter readings and consumptions, amount formulas and the
    // text consumptions and amounts; only the text offers text fields, only the formulas functions.
    struct Variablen {
        gui::BevelButton* knopf;
        gui::TextField* feld;
        bool texte, verbrauchBetrag, funktionen;
    };
    for (const Variablen& v :
         {Variablen{textPop_, text_, true, true, false}, Variablen{umlageGesamtPop_, umlageGesamt_, false, false, true},
          Variablen{umlageAnteilPop_, umlageAnteil_, false, false, true},
          Variablen{betragGesamtPop_, betragGesamt_, false, true, true},
          Variablen{betragAnteilPop_, betragAnteil_, false, true, true}}) {
        v.knopf->OnMouseDown = [this, v](int, int, bool) {
            VariablenMenue(*v.feld, v.texte, v.verbrauchBetrag, v.funktionen);
            return false;
        };
    }

    umlageEinheitPop_->OnAction = [this] {
        const int i = umlageEinheitPop_->MenuValue();
        if (i < 0 || !umlageEinheitPop_->Enabled() || TextAenderung)
            return;
        umlageEinheit_->SetText(umlageEinheitPop_->RowText(i));
        UmlageEinheitTesten();
        DimOK();
        DialogHilfsroutinen::AllesSelektieren(*umlageEinheit_);
    };
    abschnittPop_->OnAction = [this] {
        const int i = abschnittPop_->MenuValue();
        if (i < 0 || !abschnittPop_->Enabled() || TextAenderung)
            return;
        abschnitt_->SetText(abschnittPop_->RowText(i));
        AbschnittTesten();
        DimOK();
        DialogHilfsroutinen::AllesSelektieren(*abschnitt_);
    };

    steuerSchlNetto_->OnTextChange = [this] {
        if (TextAenderung)
            return;
        SteuerSchlNettoTesten();
        DimOK();
    };
    steuerSchlNetto_->OnLostFocus = [this] {
        if (steuerSchlNetto_->Enabled())
            PopMenues::ErstelleBevelSteuerSchluessel(*steuerSchlNettoPop_, steuerSchlNetto_->Text());
    };
    steuerSchlNettoPop_->OnMouseDown = [this](int, int, bool) {
        if (steuerSchlNettoPop_->Enabled())
            PopMenues::ErstelleBevelSteuerSchluessel(*steuerSchlNettoPop_, steuerSchlNetto_->Text());
        return false;
    };
    steuerSchlNettoPop_->OnAction = [this] { ZielGewaehlt(*steuerSchlNettoPop_, *steuerSchlNetto_, kSteuer); };

    VerbindeBuchung(netto_, true);
    VerbindeBuchung(brutto_, false);

    standardBevel_->OnAction = [this] { StandardBevel_Action(); };
    abbrechen_->OnAction = [this] { Abbrechen_Action(); };
    ok_->OnAction = [this] { OK_Action(); };
}

void VerteilSchlBearbeiten::VerbindeBuchung(Buchung& b, bool netto) {
    b.konto->OnTextChange = [this] {
        if (TextAenderung)
            return;
        KontenTesten();
        DimOK();
    };
    b.konto->OnLostFocus = [this, &b] {
        PopMenues::ErstelleBevelKonten(*b.kontoPop, b.konto->Text());
        DialogHilfsroutinen::KorrigiereKontoStellen(*b.konto);
    };
    b.kontoPop->OnMouseDown = [this, &b](int, int, bool) {
        PopMenues::ErstelleBevelKonten(*b.kontoPop, b.konto->Text());
        return false;
    };
    b.kontoPop->OnAction = [this, &b] { ZielGewaehlt(*b.kontoPop, *b.konto, kKonto); };

    auto kostTest = [this, netto] {
        if (netto)
            KostStellNettoTesten();
        else
            KostStellBruttoTesten();
    };
    b.kostStell->OnTextChange = [this, kostTest] {
        if (TextAenderung)
            return;
        kostTest();
        DimOK();
    };
    auto fuelleKost = [this, &b] {
        if (b.kostStellPop->Enabled())
            PopMenues::ErstelleBevelKostStell(*b.kostStellPop, b.kostStell->Text());
    };
    b.kostStell->OnLostFocus = fuelleKost;
    b.kostStellPop->OnMouseDown = [fuelleKost](int, int, bool) {
        fuelleKost();
        return false;
    };
    b.kostStellPop->OnMouseEnter = fuelleKost;
    b.kostStellPop->OnAction = [this, &b] { ZielGewaehlt(*b.kostStellPop, *b.kostStell, kKostStelle); };
}

// A choice from an account, cost-centre or tax-key menu writes the entry's key, the text before its
// first blank; a key the field cannot hold is refused rather than cut to another code.
void VerteilSchlBearbeiten::ZielGewaehlt(gui::BevelButton& pop, gui::TextField& feld, int art) {
    const int i = pop.MenuValue();
    if (i < 0 || !pop.Enabled() || TextAenderung)
        return;
    const std::string schluessel = Regeln::MenueSchluessel(pop.RowText(i));
    if (!Regeln::PasstInFeld(schluessel, feld.MaximumLength()))
        return;
    feld.SetText(schluessel);
    switch (art) {
    case kKonto:
        KontenTesten();
        break;
    case kKostStelle:
        if (&feld == netto_.kostStell)
            KostStellNettoTesten();
        else
            KostStellBruttoTesten();
        break;
    default:
        SteuerSchlNettoTesten();
        KontenTesten();
        break;
    }
    DimOK();
    DialogHilfsroutinen::AllesSelektieren(feld);
}

void VerteilSchlBearbeiten::VariablenMenue(gui::TextField& feld, bool texte, bool verbrauchBetrag, bool funktionen) {
    auto menue = PopMenues::ErstellePopVariablenDynamisch(texte, verbrauchBetrag, funktionen);
    if (!menue)
        return;
    auto gewaehlt = menue->PopUp(this);
    if (!gewaehlt || !gewaehlt->Enabled())
        return;
    const std::string name = Regeln::VariablenName(gewaehlt->Text());
    if (name.empty())
        return;
    // Writing the field runs its own test, as typing would.
    DialogHilfsroutinen::TextEinsetzen(feld, name, 0, "@");
}

// --- Tests --------------------------------------------------------------------------------------------

void VerteilSchlBearbeiten::DimOK() {
    Regeln::Flags f;
    f.umlageGesamt = UmlageGesamtOK;
    f.umlageAnteil = UmlageAnteilOK;
    f.betragGesamt = BetragGesamtOK;
    f.betragAnteil = BetragAnteilOK;
    f.nachKomma = NachKommaOK;
    f.abschnitt = AbschnittOK;
    f.steuerSchlNetto = SteuerSchlNettoOk;
    f.kontoNetto = KontoNettoOK;
    f.kostStellNetto = KostStellNettoOK;
    f.kontoBrutto = KontoBruttoOK;
    f.kostStellBrutto = KostStellBruttoOK;
    const bool buchhaltung = Buchhaltung();
    ok_->SetEnabled(Regeln::OkErlaubt(f, buchhaltung));
    DialogHilfsroutinen::SetzeTextFehler(*abschnitt_, AbschnittOK);
    DialogHilfsroutinen::SetzeTextFehler(*steuerSchlNetto_, SteuerSchlNettoOk);
    DialogHilfsroutinen::SetzeTextFehler(*nachKomma_, NachKommaOK);
    DialogHilfsroutinen::SetzeTextFehler(*umlageAnteil_, UmlageAnteilOK);
    DialogHilfsroutinen::SetzeTextFehler(*umlageGesamt_, UmlageGesamtOK);
    DialogHilfsroutinen::SetzeTextFehler(*betragAnteil_, BetragAnteilOK);
    DialogHilfsroutinen::SetzeTextFehler(*betragGesamt_, BetragGesamtOK);
    if (buchhaltung) {
        DialogHilfsroutinen::SetzeTextFehler(*netto_.konto, KontoNettoOK);
        DialogHilfsroutinen::SetzeTextFehler(*netto_.kostStell, KostStellNettoOK);
        DialogHilfsroutinen::SetzeTextFehler(*brutto_.konto, KontoBruttoOK);
        DialogHilfsroutinen::SetzeTextFehler(*brutto_.kostStell, KostStellBruttoOK);
    }
}

void VerteilSchlBearbeiten::Testen() {
    AbschnittTesten();
    KontenTesten();
    KostStellNettoTesten();
    KostStellBruttoTesten();
    SteuerSchlNettoTesten();
    UmlageEinheitTesten();
    NachKommaTesten();
    UmlageGesamtTesten();
    UmlageAnteilTesten();
    BetragGesamtTesten();
    BetragAnteilTesten();
    DimOK();
}

void VerteilSchlBearbeiten::UmlageGesamtTesten() {
    UmlageGesamtOK = Regeln::FormelOK(umlageGesamt_->Text());
}

void VerteilSchlBearbeiten::UmlageAnteilTesten() {
    UmlageAnteilOK = Regeln::FormelOK(umlageAnteil_->Text());
}

void VerteilSchlBearbeiten::BetragGesamtTesten() {
    BetragGesamtOK = Regeln::FormelOK(betragGesamt_->Text());
}

void VerteilSchlBearbeiten::BetragAnteilTesten() {
    BetragAnteilOK = Regeln::FormelOK(betragAnteil_->Text());
}

void VerteilSchlBearbeiten::UmlageEinheitTesten() {
    TextAenderung = true;
    // Any unit is valid, also one the menu does not offer; the menu only marks the one it has.
    DialogHilfsroutinen::Text2Bevel(*umlageEinheit_, *umlageEinheitPop_);
    gesamtEinheitAus_->SetText(umlageEinheit_->Text());
    anteilEinheitAus_->SetText(umlageEinheit_->Text());
    TextAenderung = false;
}

void VerteilSchlBearbeiten::NachKommaTesten() {
    TextAenderung = true;
    NachKommaOK = Regeln::NachKommaOK(nachKomma_->Text());
    TextAenderung = false;
}

void VerteilSchlBearbeiten::AbschnittTesten() {
    // Written without the guard: when this changes the text, the field's own handling runs once, nested,
    // and finds nothing more to change.
    const std::string normal = Regeln::AbschnittNormal(abschnitt_->Text());
    abschnitt_->SetText(normal);
    AbschnittOK = Regeln::AbschnittOK(abschnitt_->Text());
}

void VerteilSchlBearbeiten::KontenTesten() {
    TextAenderung = true;
    const bool buchhaltung = Buchhaltung();
    Regeln::Ziel netto{!netto_.konto->Text().empty(), false};
    Regeln::Ziel brutto{!brutto_.konto->Text().empty(), false};
    if (buchhaltung) {
        // An account counts when the client has exactly that number, whatever the menu lists after its
        // last filtering. The label of an empty field keeps its text.
        for (auto [ziel, b] : {std::pair{&netto, &netto_}, std::pair{&brutto, &brutto_}}) {
            if (!ziel->gefuellt)
                continue;
            const auto name = StammdatenSuche::KontoText(b->konto->Text());
            ziel->gefunden = name.has_value();
            DialogHilfsroutinen::Text2BevelAus(*b->konto, *b->kontoPop, nullptr);
            ZeigeName(*b->kontoAus, name);
        }
    }
    const auto ergebnis = Regeln::KontenTest(buchhaltung, netto, brutto);
    KontoNettoOK = ergebnis.netto;
    KontoBruttoOK = ergebnis.brutto;
    SteuerSchlNettoTesten();
    KostStellNettoTesten();
    KostStellBruttoTesten();
    TextAenderung = false;
}

void VerteilSchlBearbeiten::KostStellTesten(Buchung& b, bool& flag) {
    TextAenderung = true;
    const bool buchhaltung = Buchhaltung();
    Regeln::Ziel kostStelle{!b.kostStell->Text().empty(), false};
    if (buchhaltung && kostStellEingabe_) {
        if (kostStelle.gefuellt) {
            const auto name = StammdatenSuche::KostStellText(b.kostStell->Text());
            kostStelle.gefunden = name.has_value();
            DialogHilfsroutinen::Text2BevelAus(*b.kostStell, *b.kostStellPop, nullptr);
            ZeigeName(*b.kostStellAus, name);
        } else {
            b.kostStellAus->SetText("");
        }
    }
    const bool pflicht = GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetKostStellPflicht();
    flag = Regeln::KostStellTest(buchhaltung, kostStellEingabe_, pflicht, kostStelle, !b.konto->Text().empty());
    TextAenderung = false;
}

void VerteilSchlBearbeiten::KostStellNettoTesten() {
    KostStellTesten(netto_, KostStellNettoOK);
}

void VerteilSchlBearbeiten::KostStellBruttoTesten() {
    KostStellTesten(brutto_, KostStellBruttoOK);
}

void VerteilSchlBearbeiten::SteuerSchlNettoTesten() {
    TextAenderung = true;
    const bool eingabe = steuerSchlNetto_->Enabled();
    Regeln::Ziel steuer{!steuerSchlNetto_->Text().empty(), false};
    if (eingabe) {
        // The key's name shows whenever one is typed, also while the net account is empty.
        if (steuer.gefuellt) {
            const auto name = StammdatenSuche::SteuerText(steuerSchlNetto_->Text());
            steuer.gefunden = name.has_value();
            DialogHilfsroutinen::Text2BevelAus(*steuerSchlNetto_, *steuerSchlNettoPop_, nullptr);
            ZeigeName(*steuerSchlNettoAus_, name);
        } else {
            steuerSchlNettoAus_->SetText(" ");
        }
    }
    SteuerSchlNettoOk = Regeln::SteuerTest(eingabe, !netto_.konto->Text().empty(), steuer);
    TextAenderung = false;
}
