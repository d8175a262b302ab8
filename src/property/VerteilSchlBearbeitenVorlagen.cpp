// The editor's template button: store the line being edited as a template, delete stored templates,
// insert one into the fields. It works on the fields only: the line's identity, its mode and its chapter
// stay, and nothing is saved of the line itself.

#include "core/Debug.h"
#include "core/PopMenues.h"
#include "core/StringUtils.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/TextField.h"
#include "property/StandardVerteilSchlLoeschen.h"
#include "property/VerteilSchlBearbeiten.h"
#include "property/VerteilSchlSpeichern.h"
#include "ui/dialogs/ErsetzeMeldung.h"

namespace gui = platform::gui;
namespace Regeln = VerteilSchlRegeln;
using Regeln::Feld;

namespace {

constexpr int kHinzufuegen = 0;
constexpr int kLoeschen = 1;
constexpr int kErsteVorlage = 3; // after the separator

} // namespace

void VerteilSchlBearbeiten::ErstelleVorlagenMenue() {
    PopMenues::ErstelleBevelStandardVerteilSchl(*standardBevel_, vorlagenIds_);
}

void VerteilSchlBearbeiten::StandardBevel_Action() {
    const int i = standardBevel_->MenuValue();
    if (i < 0)
        return;
    // The menu is a list of commands: no entry stays marked.
    standardBevel_->SetMenuValue(-1);
    if (i == kHinzufuegen) {
        StandardHinzufuegen();
    } else if (i == kLoeschen) {
        StandardVerteilSchlLoeschen dialog;
        dialog.ShowModal();
        ErstelleVorlagenMenue();
    } else if (i >= kErsteVorlage) {
        StandardEinsetzen(i - kErsteVorlage + 1);
    }
}

void VerteilSchlBearbeiten::StandardHinzufuegen() {
    Debug::SchreibeDebug("Schreibe StandardHinzufuegen");
    const Regeln::Formular felder = LeseFormular();
    if (felder[Feld::Text].empty() && felder[Feld::Bemerkung].empty())
        return;
    // The question comes before anything is written; a lookup that fails replaces nothing and stores
    // nothing.
    const auto ersetzung = VerteilSchlSpeichern::ZuErsetzen(felder[Feld::Text], felder[Feld::Bemerkung]);
    if (ersetzung.fehler) {
        gui::MsgBox(StringUtils::ErsetzeText(ResVorlageFehler(), ersetzung.meldung));
        return;
    }
    std::string ersetze;
    if (ersetzung.id) {
        ErsetzeMeldung frage;
        frage.ShowModal();
        if (!frage.GetOKGedrueckt())
            return;
        ersetze = *ersetzung.id;
    }
    const auto antwort = VerteilSchlSpeichern::SpeichereVorlage(felder, ersetze);
    if (!antwort.ok())
        gui::MsgBox(StringUtils::ErsetzeText(ResVorlageFehler(), antwort.meldung));
    ErstelleVorlagenMenue();
}

void VerteilSchlBearbeiten::StandardEinsetzen(std::int64_t eintrag) {
    if (eintrag < 1 || eintrag > static_cast<std::int64_t>(vorlagenIds_.size()))
        return;
    // The entry stands for its own row: one deleted meanwhile changes nothing.
    const auto gelesen = VerteilSchlSpeichern::LeseVorlage(vorlagenIds_[static_cast<std::size_t>(eintrag - 1)]);
    if (gelesen.fehler) {
        gui::MsgBox(StringUtils::ErsetzeText(ResVorlageLeseFehler(), gelesen.meldung));
        return;
    }
    if (!gelesen.vorlage)
        return;
    struct Ziel {
        Feld feld;
        gui::TextField* control;
    };
    const Ziel ziele[] = {
        {Feld::KontoNetto, netto_.konto},
        {Feld::KostStellNetto, netto_.kostStell},
        {Feld::SteuerSchlNetto, steuerSchlNetto_},
        {Feld::KontoBrutto, brutto_.konto},
        {Feld::KostStellBrutto, brutto_.kostStell},
        {Feld::Text, text_},
        {Feld::NachKomma, nachKomma_},
        {Feld::UmlageGesamt, umlageGesamt_},
        {Feld::UmlageAnteil, umlageAnteil_},
        {Feld::UmlageEinheit, umlageEinheit_},
        {Feld::BetragGesamt, betragGesamt_},
        {Feld::BetragAnteil, betragAnteil_},
        {Feld::Bemerkung, bemerkung_},
    };
    std::array<Regeln::FeldZustand, Regeln::kFelder> zustand{};
    for (const Ziel& z : ziele)
        zustand[static_cast<std::size_t>(z.feld)] = {z.control->Enabled(), z.control->Visible()};
    const Regeln::Formular neu = Regeln::VorlageEinsetzen(LeseFormular(), gelesen.vorlage->felder, zustand);
    for (const Ziel& z : ziele)
        z.control->SetText(neu[z.feld]);
    Testen();
}
