#include "app/AppDienste.h"

#include <map>
#include <memory>

#include "app/AppAnmeldung.h"
#include "app/StandardDatenbank.h"
#include "core/DBInterfaceStammdaten.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/gui/Desktop.h"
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

// Settings that the preferences store of this build does not keep yet live for the run.
struct Lauf {
    std::map<std::string, bool> offen;
    std::map<std::string, std::string> werte;
};
Lauf& LaufWerte() {
    static Lauf lauf;
    return lauf;
}

std::filesystem::path DokuPfad() {
    return platform::Files::ExecutableFolder() / StringUtils::GetResourceOrdner() / GlobaleDaten::DokuDatei();
}

} // namespace

AppDienste StandardDienste() {
    AppDienste d;
    d.initLinuxGTK3 = [] {};
    d.zeigeSplash = [] {};
    d.schliesseSplash = [] {};
    d.testeSemaphore = Fehlt("The shared-folder semaphore");
    d.schreibeSemaphore = Fehlt("The shared-folder semaphore");
    d.deleteDownload = [] {};
    d.getDokuAvailable = [] { return platform::Files::Exists(DokuPfad()); };
    d.erstelleVoreinstellungen = [] { return StandardDatenbank::Oeffne(); };
    d.linuxDialogeEingestellt = [] { return false; };
    d.linuxDistribution = [] {};
    d.speicherPufferCreate = Fehlt("The period-sum cache");
    d.getStandardMandant = [] { return std::string(); };
    d.benutzerZuruecksetzen = [] {};
    d.isBenutzerVerwaltung = [] {
        auto benutzer = DBInterface::DBSelBenutzer();
        return benutzer && benutzer->RecordCount() > 0;
    };
    d.startEingaben = [] { AppAnmeldung::Zeige(); };
    d.ladeDynBuchTexte = Fehlt("The list of recent booking texts");
    d.speichereDynBuchTexte = [] {};
    d.ladeUniqueID = [] { Hilfsroutinen::LadeUniqueID(); };
    d.speichereUniqueID = [] { Hilfsroutinen::SpeichereUniqueID(); };
    d.testBestand = Fehlt("The yearly balance check");
    d.dauerbuchen = [f = Fehlt("The run of recurring bookings")](bool, bool) { f(); };
    d.sollStellAusfuehren = [f = Fehlt("The run of debit positions")](bool, bool) { f(); };
    d.starteUpdatePruefung = [] {};
    d.updateTesten = Fehlt("The update check");

    d.istOffen = [](const std::string& n) {
        auto& offen = LaufWerte().offen;
        auto it = offen.find(GlobaleDaten::Mandant + "\n" + n);
        return it != offen.end() && it->second;
    };
    d.resetOffen = [](const std::string& n) { LaufWerte().offen[GlobaleDaten::Mandant + "\n" + n] = false; };
    d.getFensterMerken = [] { return true; };
    d.getInitFenster = [] { return LaufWerte().werte.count("InitFenster") == 0; };
    d.setInitFenster = [](bool an) {
        if (an)
            LaufWerte().werte.erase("InitFenster");
        else
            LaufWerte().werte["InitFenster"] = "0";
    };
    d.getAutoUpdate = [] { return true; };
    d.getBerechtigungBearbeiter = [] { return true; };
    d.getWechselMonat = [] { return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWechselMonat() : 0; };
    d.getFensterInfo = [](const std::string& fenster, std::int64_t& left, std::int64_t& top, std::int64_t& width,
                          std::int64_t& height) {
        auto it = LaufWerte().werte.find(GlobaleDaten::Mandant + "\nWin" + fenster);
        if (it == LaufWerte().werte.end())
            return false;
        std::int64_t v[4] = {};
        std::size_t start = 0;
        for (int i = 0; i < 4; ++i) {
            std::size_t ende = it->second.find(',', start);
            v[i] = StringUtils::Val(it->second.substr(start, ende - start));
            start = ende == std::string::npos ? it->second.size() : ende + 1;
        }
        left = v[0], top = v[1], width = v[2], height = v[3];
        return true;
    };
    d.setFensterInfo = [](const std::string& fenster, std::int64_t left, std::int64_t top, std::int64_t width,
                          std::int64_t height) {
        LaufWerte().werte[GlobaleDaten::Mandant + "\nWin" + fenster] =
            StringUtils::IntegerText(left) + "," + StringUtils::IntegerText(top) + "," +
            StringUtils::IntegerText(width) + "," + StringUtils::IntegerText(height);
    };
    d.speichern = [] {};

    d.autoDatensicherung = Fehlt("The automatic backup");
    d.schliesseDatenbank = [] { StandardDatenbank::Schliesse(); };

    d.langerLauf = [] { return Fortschritt::IsShown(); };
    d.widerrufenReset = [] {};
    d.widerrufen = Fehlt("Undo of bookings");
    d.erstellBestand = [f = Fehlt("The reorganisation")](bool) { f(); };
    d.datensicherung = Fehlt("The backup");
    d.rueckSicherung = Fehlt("The restore of a backup");
    d.exportiereDB = Fehlt("The database export");
    d.importiereDB = Fehlt("The database import");
    d.starteDoku = [] {
        if (GlobaleDaten::DokuAvailable)
            platform::gui::Desktop::OpenFile(DokuPfad());
    };
    d.zeigeDialog = [](const std::string& dialog) {
        Debug::SchreibeDebug("The window " + dialog + " is not part of this build; nothing was opened");
    };
    d.papierformatDialog = [](const std::string&, std::string&) {
        Debug::SchreibeDebug("The page set-up dialog is not part of this build");
        return false;
    };
    d.getPapierformat = [] { return std::string(); };
    d.setPapierformat = [](const std::string&) {};
    d.getStatusButtonAktiv = [](const std::string& name) {
        return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetStatusButtonAktiv(name) : true;
    };
    d.cmStatusButtons = [](bool contextClick) { return CMRoutinen::CMStatusButtons(contextClick); };
    d.getHilfeAusgeben = [] { return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetHilfeAusgeben() : true; };
    d.empfangeKelo = [f = Fehlt("The marking of entries taken over by Kelo")](const std::string&) { f(); };
    return d;
}
