// The personal account editor's field checks, the OK button and the banking fields: PersKtoPruefung
// decides, the editor reads its fields for it and applies the answers.

#include <vector>

#include "core/DBInterfaceStammdaten.h"
#include "core/Resourcen.h"
#include "ledger/PersKtoBearbeiten.h"
#include "ledger/PersKtoPruefung.h"
#include "ledger/StammdatenSuche.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

std::vector<std::string> Eintraege(const gui::BevelButton& pop) {
    std::vector<std::string> e;
    for (int i = 0; i < pop.RowCount(); ++i)
        e.push_back(pop.RowText(i));
    return e;
}

} // namespace

void PersKtoBearbeiten::Testen() {
    // The statement kind is judged when it is typed or loaded, not here: the form's preset letter stays
    // valid until the user edits it.
    ArtTesten();
    KontoTesten();
    SachKontoTesten();
    MandatsDatumTesten();
    Mahnung1OK = MahnungTesten(*Mahnung1);
    Mahnung2OK = MahnungTesten(*Mahnung2);
    Mahnung3OK = MahnungTesten(*Mahnung3);
    DimOk();
}

void PersKtoBearbeiten::KontoTesten() {
    auto halt = TextAenderung.Setze();
    KontoOK = PersKtoPruefung::Konto(Konto->Text(), Aendern, DBInterface::DBExistsPersKto);
}

void PersKtoBearbeiten::BuchstabeTesten(gui::TextField& feld, gui::BevelButton& pop, bool& flag, bool buchhaltung) {
    auto halt = TextAenderung.Setze();
    const auto b = PersKtoPruefung::Art(feld.Text(), Eintraege(pop), buchhaltung);
    flag = b.ok;
    if (b.eintrag >= 0)
        pop.SetMenuValue(b.eintrag);
    if (feld.Text() != b.text)
        feld.SetText(b.text);
}

void PersKtoBearbeiten::ArtTesten() {
    BuchstabeTesten(*Art, *ArtPop, ArtOK, DBInterface::DBAvailKonten());
}

void PersKtoBearbeiten::AbrechnungTesten() {
    BuchstabeTesten(*Abrechnung, *AbrechnungPop, AbrechnungOK, true);
}

void PersKtoBearbeiten::SachKontoTesten() {
    auto halt = TextAenderung.Setze();
    // The account is looked up exactly among the client's balance accounts, whatever the menu shows
    // after its last filtering; the menu's entry is chosen where the menu holds it.
    const auto r =
        PersKtoPruefung::SachKonto(SachKto->Text(), DBInterface::DBAvailKonten(), StammdatenSuche::BestandsKontoText);
    SachKtoOK = r.ok;
    if (r.aus) {
        DialogHilfsroutinen::Text2BevelAus(*SachKto, *SachKtoPop, nullptr);
        SachKtoAus->SetText(*r.aus);
    }
}

void PersKtoBearbeiten::MandatsDatumTesten() {
    auto halt = TextAenderung.Setze();
    MandatsDatumOK = PersKtoPruefung::MandatsDatum(MandatsDatum->Text(), MandatsDatum->Enabled());
    DimOk();
}

bool PersKtoBearbeiten::MahnungTesten(const gui::TextField& feld) const {
    return PersKtoPruefung::Mahnung(feld.Text());
}

void PersKtoBearbeiten::DimOk() {
    const PersKtoPruefung::Flags flags{KontoOK,        ArtOK,      AbrechnungOK, SachKtoOK,
                                       MandatsDatumOK, Mahnung1OK, Mahnung2OK,   Mahnung3OK};
    // While a save runs OK stays off, so that it cannot be pressed a second time.
    OK->SetEnabled(!speichert_ &&
                   PersKtoPruefung::OkAn(
                       flags, [this] { return KonstWerte->GetOK(); }, [this] { return TextInhalt->GetOK(); }));
    DialogHilfsroutinen::SetzeTextFehler(*Konto, KontoOK);
    DialogHilfsroutinen::SetzeTextFehler(*Art, ArtOK);
    DialogHilfsroutinen::SetzeTextFehler(*Abrechnung, AbrechnungOK);
    DialogHilfsroutinen::SetzeTextFehler(*SachKto, SachKtoOK);
    DialogHilfsroutinen::SetzeTextFehler(*MandatsDatum, MandatsDatumOK);
    DialogHilfsroutinen::SetzeTextFehler(*Mahnung1, Mahnung1OK);
    DialogHilfsroutinen::SetzeTextFehler(*Mahnung2, Mahnung2OK);
    DialogHilfsroutinen::SetzeTextFehler(*Mahnung3, Mahnung3OK);
}

void PersKtoBearbeiten::DimBanking() {
    const auto b = PersKtoPruefung::BankingFuer(OnlineBankingPop->ListIndex());
    for (gui::Control* c : std::initializer_list<gui::Control*>{KontonameText, Kontoname, KontoInhaberText,
                                                                KontoInhaber, BLZText, BLZ, KtoNrText, KtoNr})
        c->SetEnabled(b.konto);
    if (b.texteSetzen) {
        BLZText->SetText(b.sepaTexte ? Resourcen::ResBLZEUDP() : Resourcen::ResBLZInlandDP());
        KtoNrText->SetText(b.sepaTexte ? Resourcen::ResKtoNrEUDP() : Resourcen::ResKtoNrInlandDP());
    }
    for (gui::Control* c :
         std::initializer_list<gui::Control*>{MandatsIDText, MandatsID, MandatsDatumText, MandatsDatum,
                                              MandatsDatumKalender, MandatsArtText, MandatsArtPop})
        c->SetEnabled(b.mandat);
    // The controls are disabled before they are emptied, so that the date's own check, which runs as it
    // empties while the guard is clear, finds it disabled and valid.
    if (b.kontoLeeren)
        for (gui::TextField* t : {Kontoname, KontoInhaber, BLZ, KtoNr})
            t->SetText("");
    if (b.mandatLeeren) {
        MandatsID->SetText("");
        MandatsDatum->SetText("");
        MandatsArtPop->SetListIndex(0);
    }
}
