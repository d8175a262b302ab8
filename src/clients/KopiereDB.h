#pragma once
// The two copy dialogs offered when a new database of another kind is made: KopiereDBServer copies the
// local file used so far (or one the user picks) into the new server database, KopiereDBLokal the
// PostgreSQL server used so far into the new local file. Each asks one question; OK copies every table
// (DatenbankKopie) into the program's connection, the new database, in one transaction.

#include <memory>
#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::db {
class Connection;
}
namespace platform::gui {
class Canvas;
class Graphics;
class Label;
class PushButton;
} // namespace platform::gui

class KopiereDB : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResNichtKopiert{"KopiereDB.ResNichtKopiert",
                                          "The database could not be copied; nothing was copied.\r\r^1"};

    void Event_Open() override;
    void OK_Action();
    void Abbrechen_Action();
    void Icon_Paint(platform::gui::Graphics& g);
    // The whole copy of the dialog.
    void KopiereDB_();

    // Whether the last copy wrote the target.
    bool Kopiert() const { return kopiert_; }

    platform::gui::Canvas* Icon = nullptr;
    platform::gui::Label* MeldungsText = nullptr;
    platform::gui::PushButton* Abbrechen = nullptr;
    platform::gui::PushButton* OK = nullptr;

protected:
    KopiereDB(int width, const std::string& titel, const std::string& meldung);
    // The source of the copy, or none after the dialog's own message.
    virtual std::unique_ptr<platform::db::Connection> Quelle() = 0;
    virtual bool Filtern() const = 0;
    virtual std::string Fortschritt() const = 0;

private:
    bool kopiert_ = false;
};

class KopiereDBServer : public KopiereDB {
public:
    static constexpr Text ResFensterTitel{"KopiereDBServer.ResFensterTitel", "Copy database"};
    static constexpr Text ResMeldung{"KopiereDBServer.ResMeldung",
                                     "Do you want to copy the local database to the server?"};
    static constexpr Text ResKopiere{"KopiereDBServer.ResKopiere", "Copy data..."};
    static constexpr Text ResLokaleDBWaehlen{"KopiereDBServer.ResLokaleDBWaehlen",
                                             "Please select the local database file in the following dialog."};
    static constexpr Text ResKeineLokaleDB{"KopiereDBServer.ResKeineLokaleDB", "You selected no local database."};

    KopiereDBServer();
    static void Zeige();

protected:
    std::unique_ptr<platform::db::Connection> Quelle() override;
    bool Filtern() const override { return true; }
    std::string Fortschritt() const override { return ResKopiere(); }
};

class KopiereDBLokal : public KopiereDB {
public:
    static constexpr Text ResFensterTitel{"KopiereDBLokal.ResFensterTitel", "Copy database"};
    static constexpr Text ResMeldung{"KopiereDBLokal.ResMeldung",
                                     "Do you want copy the data from the server to the local database?"};
    static constexpr Text ResKopiere{"KopiereDBLokal.ResKopiere", "Copy data..."};
    static constexpr Text ResKeinServer{"KopiereDBLokal.ResKeinServer",
                                        "No conection to the server\r\rPlease connect again to the server and try to "
                                        "download the data again."};

    KopiereDBLokal();
    static void Zeige();

protected:
    std::unique_ptr<platform::db::Connection> Quelle() override;
    bool Filtern() const override { return false; }
    std::string Fortschritt() const override { return ResKopiere(); }
};
