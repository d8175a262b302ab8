#include "app/StandardDatenbank.h"

#include <memory>

#include "core/DBSchema.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/OpenDatabase.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/gui/MessageBox.h"
#include "ui/dialogs/WaehleDB.h"

namespace StandardDatenbank {

std::filesystem::path Datei() {
    return GlobaleDaten::PrefOrdner / (StringUtils::GetProgName() + ".sqlite");
}

bool Oeffne() {
    // The preferences live in core, below the windows: their opening reaches the chooser and its message
    // box through these hooks.
    Voreinstellungen::SetMessageHook([](const std::string& meldung) { WaehleDB::ZeigeMeldung(meldung); });
    Voreinstellungen::SetChooser([] { return WaehleDB::Zeigen(); });
    if (!platform::Files::Exists(Voreinstellungen::PrefDateiPfad())) {
        // The very first start: the program's own local database, created beside the preference file
        // and named in it, so that the next start opens it the ordinary way.
        const auto datei = Datei();
        if (!platform::Files::Exists(datei) && !DBSchema::DBAnlegen(datei.string(), true, true)) {
            Debug::SchreibeDebug("The local database cannot be created: " + datei.string());
            platform::gui::MsgBox(DBSchema::ResDBKannNichtErstelltWerden());
            GlobaleDaten::ForceQuit = true;
            return true;
        }
        GlobaleDaten::DatenbankTyp = 3;
        GlobaleDaten::DatenbankPfad = datei.string();
        GlobaleDaten::DatenbankName.clear();
        GlobaleDaten::DatenbankHost.clear();
        GlobaleDaten::DatenbankPort = 0;
        GlobaleDaten::DatenbankUserName.clear();
        GlobaleDaten::DatenbankPassword.clear();
        Voreinstellungen().Speichern();
    }
    GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>(Voreinstellungen::DatenbankOeffnen{});
    return GlobaleDaten::VorEin->ProgrammBeenden() || !GlobaleDaten::Datenbank;
}

void Schliesse() {
    OpenDatabase::CommitAndClose();
}

} // namespace StandardDatenbank
