#pragma once
// The new-client dialog: the name of the new client, how much it takes over (nothing, the master data or
// all data of a source client) and from where (a client of the open database, of the example database
// that comes with the program, or of another database file, reached with a user and password of that
// file). OK registers the client and copies its data in one transaction, then makes it the current
// client through the client switch.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "clients/MandantEingebenRegeln.h"
#include "platform/LocalizedText.h"
#include "platform/db/Database.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class GroupBox;
class Label;
class PopupMenu;
class PushButton;
class RadioButton;
class TextField;
} // namespace platform::gui

class MandantEingeben : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"MandantEingeben.ResFensterTitel", "New client"};
    static constexpr Text ResDatenuebernahmeDP{"MandantEingeben.ResDatenuebernahmeDP", "Import:"};
    static constexpr Text ResLeerenMandanten{"MandantEingeben.ResLeerenMandanten", "Create empty client"};
    static constexpr Text ResStammdatenUebernehmen{"MandantEingeben.ResStammdatenUebernehmen", "Import master data"};
    static constexpr Text ResStammBewegdatenUebernehmen{"MandantEingeben.ResStammBewegdatenUebernehmen",
                                                        "Import all data"};
    static constexpr Text ResQuelleDP{"MandantEingeben.ResQuelleDP", "Source:"};
    static constexpr Text ResDatenGeoeffneterDatenbank{"MandantEingeben.ResDatenGeoeffneterDatenbank",
                                                       "Data from actual database"};
    static constexpr Text ResBeispielRadio{"MandantEingeben.ResBeispielRadio", "Create data with examples"};
    static constexpr Text ResDatenAndererDatenbank{"MandantEingeben.ResDatenAndererDatenbank",
                                                   "Data from another database"};
    static constexpr Text ResPasswortDP{"MandantEingeben.ResPasswortDP", "Password:"};
    static constexpr Text ResDatenbankNichtGeoeffnet{"MandantEingeben.ResDatenbankNichtGeoeffnet",
                                                     "It was not possible to open the database.\r\rPlease check the "
                                                     "file."};
    static constexpr Text ResFortschritt{"MandantEingeben.ResFortschritt", "Create client..."};
    static constexpr Text ResNichtAngelegt{"MandantEingeben.ResNichtAngelegt",
                                           "The client '^1' could not be created; nothing was stored.\r\r^2"};
    static constexpr Text ResSchonVorhanden{"MandantEingeben.ResSchonVorhanden",
                                            "A client of this name exists already."};
    static constexpr Text HlpNeuMandant{"MandantEingeben.HlpNeuMandant",
                                        "Here you enter the name of the new client. This name must be unique."};
    static constexpr Text HlpAndereDB{"MandantEingeben.HlpAndereDB",
                                      "With Standard.rsd and Example.rsd there are two databases with sample clients "
                                      "(SKR 03, SKR 04…) and examples. You can choose one of these clients, here."};
    static constexpr Text HlpDatenuebernahme{"MandantEingeben.HlpDatenuebernahme",
                                             "Here you select, which data from the source are imported."};
    static constexpr Text HlpQuelle{"MandantEingeben.HlpQuelle",
                                    "You can import data from a client of the actual or any other database."};

    // The maximal length of a client's name.
    static constexpr int kNameLaenge = 28;

    // Shows a new dialog modally.
    static void Zeige();
    // The folder of the example database (the resources folder beside the program unless set).
    static void SetzeBeispielOrdner(std::filesystem::path ordner);
    static std::filesystem::path BeispielOrdner();
    // The installation wizard, continued with a client made from the example database: the example's
    // connection, the new name and the position of the example client. Until the wizard is part of the
    // program none is installed and the step is left out.
    using Assistent = std::function<void(platform::db::Connection& beispiel, const std::string& name, int position)>;
    static void SetzeAssistent(Assistent assistent);

    MandantEingeben();
    ~MandantEingeben() override;

    // --- Form and rules -------------------------------------------------------------------------------
    void Initialise();
    void DimControls();
    void DimOK();
    void Event_Open() override;
    void Event_Close() override;
    bool NeuMandant_MouseDown(bool contextClick);
    void NeuMandant_TextChange();
    void NeuMandant_LostFocus();
    void LeerRadio_Action();
    void StammRadio_Action();
    void BewegRadio_Action();
    void GleichRadio_Action();
    void BeispielRadio_Action();
    void AndereRadio_Action();
    void GleichRadioPop_Open();
    void AndereRadioPasswort_TextChange();
    void AndereRadioMandant_Change();
    void AndereRadioBenutzer_Change();
    void Abbrechen_Action();

    // --- Sources and creation -------------------------------------------------------------------------
    void TesteDB(const std::string& name, std::unique_ptr<platform::db::Connection>& db,
                 platform::gui::PopupMenu& list);
    bool ErstelleDBPop(std::unique_ptr<platform::db::Connection>& db, platform::gui::PopupMenu& list);
    void AndereRadioBut_Action();
    void ErstelleAnderePop();
    void LesePasswort();
    bool TestePasswort() const;
    void DBSchliessen();
    void OK_Action();

    bool MandantOK = false;
    bool QuelleOK = true;
    bool PasswortOK = false;
    std::unique_ptr<platform::db::Connection> BeispielDB;
    std::unique_ptr<platform::db::Connection> AndereDB;
    MandantEingebenRegeln::Importrecht ImportPasswort;

    platform::gui::Label* MandantText = nullptr;
    platform::gui::TextField* NeuMandant = nullptr;
    platform::gui::GroupBox* Datenuebernahme = nullptr;
    platform::gui::RadioButton* LeerRadio = nullptr;
    platform::gui::RadioButton* StammRadio = nullptr;
    platform::gui::RadioButton* BewegRadio = nullptr;
    platform::gui::GroupBox* Quelle = nullptr;
    platform::gui::RadioButton* GleichRadio = nullptr;
    platform::gui::PopupMenu* GleichRadioPop = nullptr;
    platform::gui::RadioButton* BeispielRadio = nullptr;
    platform::gui::PopupMenu* BeispielRadioPop = nullptr;
    platform::gui::RadioButton* AndereRadio = nullptr;
    platform::gui::PushButton* AndereRadioBut = nullptr;
    platform::gui::Label* AndereRadioMandantText = nullptr;
    platform::gui::PopupMenu* AndereRadioMandant = nullptr;
    platform::gui::Label* AndereRadioBenutzerText = nullptr;
    platform::gui::PopupMenu* AndereRadioBenutzer = nullptr;
    platform::gui::Label* AndereRadioPasswortText = nullptr;
    platform::gui::TextField* AndereRadioPasswort = nullptr;
    platform::gui::PushButton* Abbrechen = nullptr;
    platform::gui::PushButton* OK = nullptr;

private:
    void CreateControls();
    MandantEingebenRegeln::Zustand Zustand() const;
    void SchliesseAndere();
};
