#pragma once
// The database chooser: shown at start-up when the database named in the preference file cannot be
// opened. The user picks a database type and opens an existing database, creates a new one, or ends
// the program. It works on the connection globals and GlobaleDaten::Datenbank only, since the
// preferences object does not exist yet while it runs.

#include <functional>
#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class Canvas;
class Graphics;
class Label;
class PopupMenu;
class PushButton;
} // namespace platform::gui

class WaehleDB : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text Fenstertitel{"WaehleDB.Fenstertitel", "Choose database"};
    static constexpr Text ResHinweis{
        "WaehleDB.ResHinweis",
        "This program uses a database for storing all informations (clients, entries...). At startup no database "
        "was found. This may have several reasons. For example the file \"Objects.rsd\" was deleted or moved into "
        "another folder. Or the database server is not running.\r\rYou have now  the possibility to select an "
        "existing database (e.g. \"Objects.rsd\") or create a new one."};
    static constexpr Text ResOeffnen{"WaehleDB.ResOeffnen", "Open"};
    static constexpr Text ResNoDB{"WaehleDB.ResNoDB", "You selected no valid database."};

    WaehleDB();

    // True when the user closed the chooser with the quit button; false means a database is open in
    // GlobaleDaten::Datenbank and the connection globals describe it.
    bool ProgBeenden() const { return BeendenGewaehlt; }

    void Canvas1_Paint(platform::gui::Graphics& g);
    void Beenden_Action();
    void Neu_Action();
    void Auswaehlen_Action();
    void Event_Open() override;
    void Event_EnableMenuItems() override;

    // Shows a new chooser modally; true when the user chose to end the program.
    static bool Zeigen();
    // A modal message of the chooser and of the opening at start-up.
    static void ZeigeMeldung(const std::string& meldung);

    // The dialogs of other parts of the program that the chooser runs: the installation wizard after a
    // new local file, and the two copy dialogs. The application installs them; without one, the step
    // is skipped.
    static void SetInstallationAssistent(std::function<void()> assistent);
    static void SetKopiereDBLokal(std::function<void()> kopieren);
    static void SetKopiereDBServer(std::function<void()> kopieren);

    platform::gui::Canvas* Canvas1 = nullptr;
    platform::gui::Label* Hinweistext = nullptr;
    platform::gui::Label* TypText = nullptr;
    platform::gui::PopupMenu* Typ = nullptr;
    platform::gui::PushButton* Beenden = nullptr;
    platform::gui::PushButton* Neu = nullptr;
    platform::gui::PushButton* Auswaehlen = nullptr;

private:
    void CreateControls();
    // Asks for a new file, creates the whole schema in it and opens it; false when cancelled or failed.
    bool DBAnlegenLokal();
    bool BeendenGewaehlt = false;
};
