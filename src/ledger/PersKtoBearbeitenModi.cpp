// The personal account editor's frame of life: its opening, insert mode, the refresh that other windows
// trigger, the clearing after a save and the closing with the clean-up of an account never saved.

#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/PopMenues.h"
#include "core/StringUtils.h"
#include "ledger/PersKtoBearbeiten.h"
#include "ledger/StammdatenSpeichern.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/FensterRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

void PersKtoBearbeiten::Melde(const std::string& text) {
    platform::gui::MsgBox(StringUtils::ErsetzeText(text));
}

void PersKtoBearbeiten::Eroeffne() {
    if (!DBInterface::DBAvailKonten())
        SetTitle(ResFensterTitelNutzer());
    DialogHilfsroutinen::DialogPrepare(this, OK, Abbrechen);
    AdressBuch->SetVisible(false);
    ImportierevCard->SetVisible(true);
    KontoOK = false;
    Mahnung1OK = true;
    Mahnung2OK = true;
    Mahnung3OK = true;
    AbrechnungOK = true;
    Aendern = false;
    DimOk();
}

void PersKtoBearbeiten::Oeffne(const std::string& fensterName, const std::string& alterTitel) {
    if (!offenerName_.empty() && offenerName_ != fensterName)
        FensterRoutinen::VergissFenster(offenerName_, alterTitel);
    offenerName_ = fensterName;
    FensterRoutinen::LadeDialogInfo(*this, fensterName);
}

void PersKtoBearbeiten::Verlasse() {
    if (PersKtoID.empty() || Aendern)
        return;
    const auto antwort = StammdatenSpeichern::RaeumePersKtoAuf(PersKtoID);
    if (!antwort.ok())
        Melde(StringUtils::ErsetzeText(ResAufraeumFehler(), antwort.meldung));
}

void PersKtoBearbeiten::SetzeEinfuegen() {
    Oeffne(kEinfuegen, Title());
    PersKtoID = Hilfsroutinen::GetUniqueID();
    FuellePanels(PersKtoID);
    DimBanking();
    Testen();
    Konto->SetFocus();
    Geaendert = false;
}

void PersKtoBearbeiten::Aktualisiere() {
    // The whole refresh holds the guard: the fields the banking state empties and the letters the checks
    // correct run no handler of their own.
    auto halt = TextAenderung.Setze();
    Debug::SchreibeDebug("Aktualisiere PersKtoBearbeiten");
    const int art = ArtPop->MenuValue();
    PopMenues::ErstelleBevelKundenArten(*ArtPop);
    ArtPop->SetMenuValue(art < ArtPop->RowCount() ? art : -1);
    PopMenues::ErstelleBevelKontenBestand(*SachKtoPop, "");
    DimBanking();
    KontoTesten();
    SachKontoTesten();
    Mahnung1OK = MahnungTesten(*Mahnung1);
    Mahnung2OK = MahnungTesten(*Mahnung2);
    Mahnung3OK = MahnungTesten(*Mahnung3);
    FuellePanels(PersKtoID);
    ArtTesten();
    DimOk();
    Refresh();
    Debug::SchreibeDebug("Aktualisiere PersKtoBearbeiten Ende");
}

void PersKtoBearbeiten::DialogLoeschen() {
    // The guard stays clear: the fields' own handlers judge them as they empty.
    for (platform::gui::TextField* t : {Konto, SachKto})
        t->SetText("");
    SachKtoAus->SetText("");
    for (platform::gui::TextField* t : {TextFeld, Name, Zusatz, Strasse, PLZ, Ort, Land, Telefon, Mobil, Fax, Mail, Web,
                                        Kontoname, KontoInhaber, BLZ, KtoNr, Mahnung1, Mahnung2, Mahnung3})
        t->SetText("");
    PopMenues::ErstelleBevelKontenBestand(*SachKtoPop, "");
}

void PersKtoBearbeiten::Event_Close() {
    // A form never opened in a mode has no place of its own and nothing filed under an identifier.
    if (!offenerName_.empty()) {
        FensterRoutinen::SpeichereFensterInfo(*this, Aendern ? kAendern : kEinfuegen);
        // An account inserted or copied and never saved leaves nothing behind. The rows go only when
        // the database answered that no account carries the identifier; a changed account keeps all.
        if (!Aendern) {
            const auto antwort = StammdatenSpeichern::RaeumePersKtoAuf(PersKtoID);
            if (!antwort.ok()) {
                Debug::SchreibeDebug("PersKtoBearbeiten: clean-up failed: " + antwort.meldung);
                // While the program quits no box is shown; the rows stay under an identifier nobody uses.
                if (GlobaleDaten::FensterStatusSpeichern)
                    Melde(StringUtils::ErsetzeText(ResAufraeumFehler(), antwort.meldung));
            }
        }
    }
    for (WertePanel* p : {NutzerWerte.get(), KonstWerte.get(), TextInhalt.get(), KostenWerte.get(),
                          ZaehlerStaende.get(), ZahlungenBetraege.get(), Dokumente.get()})
        if (p)
            p->Schliesse();
    offenerName_.clear();
    Geaendert = false;
}
