#include "app/AppDienste.h"

#include <memory>

#include "app/StandardDatenbank.h"
#include "clients/About.h"
#include "clients/LinuxDistribution.h"
#include "clients/MandantAuswaehlen.h"
#include "clients/MandantEingeben.h"
#include "clients/StartEingaben.h"
#include "core/Berechnungen.h"
#include "core/Bestaende.h"
#include "core/Datensicherung.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Schluesselbund.h"
#include "core/ServerSemaphore.h"
#include "core/StringUtils.h"
#include "core/TransactionScope.h"
#include "core/Voreinstellungen.h"
#include "core/Widerrufen.h"
#include "platform/gui/Printing.h"
#include "ui/DialogHilfsroutinenLook.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/Fortschritt.h"
#include "ui/helpers/CMRoutinen.h"

namespace {

// A step whose owner is not part of this build: it does nothing, and the debug log says so once.
std::function<void()> Fehlt(const std::string& was) {
    return [was, gemeldet = std::make_shared<bool>(false)] {
        if (!*gemeldet) {
            Debug::SchreibeDebug(was + " is not part of this build");
            *gemeldet = true;
        }
    };
}

} // namespace

AppDienste StandardDienste() {
    AppDienste d;
    d.initLinuxGTK3 = [] { DialogHilfsroutinen::InitLinuxGTK3(); };
    d.zeigeSplash = [] { About::ZeigeSplash(); };
    d.schliesseSplash = [] { About::SchliesseSplash(); };
    d.testeSemaphore = [] { ServerSemaphore::TesteSemaphore(); };
    d.schreibeSemaphore = [] { ServerSemaphore::SchreibeSemaphore(); };
    d.deleteDownload = [] { Hilfsroutinen::DeleteDownload(); };
    d.getDokuAvailable = [] { return Hilfsroutinen::GetDokuAvailable(); };
    d.erstelleVoreinstellungen = [] { return StandardDatenbank::Oeffne(); };
    // The question is due until a distribution has been chosen once.
    d.linuxDialogeEingestellt = [] { return !GlobaleDaten::VorEin->GetLinuxDistributionEingestellt(); };
    d.linuxDistribution = [] { LinuxDistribution::Zeige(); };
    d.speicherPufferCreate = [] { Berechnungen::SpeicherPufferCreate(); };
    d.getStandardMandant = [] { return GlobaleDaten::VorEin->GetStandardMandant(); };
    d.benutzerZuruecksetzen = [] {
        GlobaleDaten::VorEin->SetVerwalter(true);
        GlobaleDaten::VorEin->SetBenutzerName("");
        GlobaleDaten::VorEin->SetBerechtigung(3);
        Schluesselbund::Schluesselinit();
    };
    d.isBenutzerVerwaltung = [] { return Hilfsroutinen::IsBenutzerVerwaltung(); };
    d.startEingaben = [] { StartEingaben::Zeige(); };
    d.ladeDynBuchTexte = [] { Hilfsroutinen::LadeDynBuchTexte(); };
    d.speichereDynBuchTexte = [] { Hilfsroutinen::SpeichereDynBuchTexte(); };
    d.ladeUniqueID = [] { Hilfsroutinen::LadeUniqueID(); };
    d.speichereUniqueID = [] { Hilfsroutinen::SpeichereUniqueID(); };
    d.testBestand = [] { Bestaende::TestBestand(); };
    d.dauerbuchen = [f = Fehlt("The run of recurring bookings")](bool, bool) { f(); };
    d.sollStellAusfuehren = [f = Fehlt("The run of debit positions")](bool, bool) { f(); };
    d.starteUpdatePruefung = [] {};
    d.updateTesten = Fehlt("The update check");

    d.istOffen = [](const std::string& n) { return GlobaleDaten::VorEin->IstOffen(n); };
    d.resetOffen = [](const std::string& n) { GlobaleDaten::VorEin->ResetOffen(n); };
    d.getFensterMerken = [] { return GlobaleDaten::VorEin->GetFensterMerken(); };
    d.getInitFenster = [] { return GlobaleDaten::VorEin->GetInitFenster(); };
    d.setInitFenster = [](bool an) { GlobaleDaten::VorEin->SetInitFenster(an); };
    d.getAutoUpdate = [] { return GlobaleDaten::VorEin->GetAutoUpdate(); };
    d.getBerechtigungBearbeiter = [] { return GlobaleDaten::VorEin->GetBerechtigungBearbeiter(); };
    d.getWechselMonat = [] { return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWechselMonat() : 0; };
    d.getFensterInfo = [](const std::string& fenster, std::int64_t& left, std::int64_t& top, std::int64_t& width,
                          std::int64_t& height) {
        return GlobaleDaten::VorEin->GetFensterInfo(fenster, left, top, width, height);
    };
    d.setFensterInfo = [](const std::string& fenster, std::int64_t left, std::int64_t top, std::int64_t width,
                          std::int64_t height) {
        GlobaleDaten::VorEin->SetFensterInfo(fenster, left, top, width, height);
    };
    d.speichern = [] {
        if (GlobaleDaten::VorEin)
            GlobaleDaten::VorEin->Speichern();
    };

    d.autoDatensicherung = [] { Datensicherung::AutoDatensicherung(); };
    d.schliesseDatenbank = [] { StandardDatenbank::Schliesse(); };

    d.langerLauf = [] { return Fortschritt::IsShown(); };
    d.widerrufenReset = [] { Widerrufen::WiderrufenReset(); };
    d.widerrufen = [] { Widerrufen::Widerrufen(); };
    d.erstellBestand = [](bool voll) { Bestaende::ErstellBestand(voll); };
    d.datensicherung = [] { Datensicherung::Datensicherung(); };
    d.rueckSicherung = [] { Datensicherung::RueckSicherung(); };
    d.exportiereDB = Fehlt("The database export");
    d.importiereDB = Fehlt("The database import");
    d.starteDoku = [] { Hilfsroutinen::StarteDoku(); };
    d.zeigeDialog = [](const std::string& dialog) {
        if (dialog == "MandantAuswaehlen") {
            MandantAuswaehlen::Zeige();
            return;
        }
        if (dialog == "About") {
            About::Zeige();
            return;
        }
        if (dialog == "MandantEingeben") {
            MandantEingeben::Zeige();
            return;
        }
        Debug::SchreibeDebug("The window " + dialog + " is not part of this build; nothing was opened");
    };
    d.papierformatDialog = [](const std::string& vorher, std::string& nachher) {
        platform::gui::Printing::PageSetup setup;
        setup.FromText(vorher);
        if (!platform::gui::Printing::ShowPageSetupDialog(setup))
            return false;
        nachher = setup.ToText();
        return true;
    };
    d.getPapierformat = [] { return GlobaleDaten::VorEin->GetPapierformat(); };
    d.setPapierformat = [](const std::string& format) {
        // The set-up, its length check and the platform mark are stored together or not at all.
        TransactionScope scope;
        GlobaleDaten::VorEin->SetPapierformat(format);
        if (!scope.Commit())
            ui::DialogParts::ShowDatabaseError();
    };
    d.getStatusButtonAktiv = [](const std::string& name) {
        return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetStatusButtonAktiv(name) : true;
    };
    d.cmStatusButtons = [](bool contextClick) { return CMRoutinen::CMStatusButtons(contextClick); };
    d.getHilfeAusgeben = [] { return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetHilfeAusgeben() : true; };
    d.empfangeKelo = [](const std::string& antwort) { Hilfsroutinen::EmpfangeKelo(antwort); };
    return d;
}
