#pragma once
// The journal window: the journal rows of a month range ending in the current accounting year. The list is
// rebuilt only on request (Update, the application's refresh); a change of the period or of the
// hide-cancelled option only marks it out of date, and setting the fields back to the last build's values
// makes it current again. Printing and exporting refuse a list that is not the whole journal of the
// period shown: one built hiding cancelled rows, one out of date, or one sorted.
//
// Reversal, the hand-over to the sibling program and choosing or opening an attachment belong to other
// subsystems and are reached through Dienste; the stand-ins write a line to the debug log.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ledger/JournalListe.h"
#include "platform/LocalizedText.h"
#include "ui/MultipleRowSort.h"

namespace platform::gui {
class CheckBox;
class Label;
class ListBox;
class ProgressWheel;
class PushButton;
class TextField;
} // namespace platform::gui

namespace ListCommands {
class ListenBefehle;
}

class Journal : public MultipleRowSort {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"Journal.ResFensterTitel", "Journal"};
    static constexpr Text ResHauptliste{
        "Journal.ResHauptliste",
        "1Month;1Debit account;0Debit cost center;0Debit personal-account;1Credit account;0Credit cost "
        "center;0Credit personal-account;0Gross;1Net;1Reference number;1Number;1Date;0Datev;0^1;0Attachment;"
        "1Source;0Object;0Unit;0From;0Till / Date;0Amount;1Text"};
    static constexpr Text HlpStornierteAusblenden{"Journal.HlpStornierteAusblenden",
                                                  "With activated option all cancelled entries are supressed."};
    static constexpr Text ResStornoDatei{"Journal.ResStornoDatei",
                                         "A journal with suppressed cancelled entries is not allowed by legal.\r\r"
                                         "Therefore it is not possible export. To export it, deactivate the "
                                         "suppression, please."};
    static constexpr Text ResSortiertDatei{"Journal.ResSortiertDatei",
                                           "A journal, which was sorted is no allowed by legal.\r\rTherefore it is "
                                           "not possible export. To export it, deactivate the suppression, please."};
    static constexpr Text ResStornoAW{"Journal.ResStornoAW",
                                      "A journal with suppressed cancelled entries is not allowed by legal.\r\r"
                                      "Therefore it is not possible transfer the content to the clipboard. To "
                                      "transfer it, deactivate the suppression, please."};
    static constexpr Text ResSortiertAW{"Journal.ResSortiertAW",
                                        "A journal, which was sorted is not allowed by legal.\r\rTherefore it is not "
                                        "possible transfer the content to the clipboard. To transfer it, deactivate "
                                        "the suppression, please."};
    static constexpr Text ResStornoXML{"Journal.ResStornoXML",
                                       "A journal with suppressed cancelled entries is not allowed by legal.\r\r"
                                       "Therefore it is not possible export. To export it, deactivate the "
                                       "suppression, please."};
    static constexpr Text ResSortiertXML{"Journal.ResSortiertXML",
                                         "A journal, which was sorted is not allowed by legal.\r\rTherefore it is "
                                         "not possible export. To export it, deactivate the suppression, please."};
    static constexpr Text ResStornoDruck{"Journal.ResStornoDruck",
                                         "A journal with suppressed and cancelled entries is not allowed by legal."
                                         "\r\rTherefore it is not possible to print it. To print it, deactivate the "
                                         "suppression, please."};
    static constexpr Text ResSortiertDruck{"Journal.ResSortiertDruck",
                                           "A journal, which was sorted is not allowed by legal.\r\rTherefore it is "
                                           "not possible to print it. To print it, reopen the journal, please."};
    static constexpr Text ResHinweis{"Journal.ResHinweis",
                                     "The list does not show the period chosen. Press Update to build it."};
    static constexpr Text ResVon{"Journal.ResVon", "From month"};
    static constexpr Text ResBis{"Journal.ResBis", "to month"};
    static constexpr Text ResAusblenden{"Journal.ResAusblenden", "Hide cancelled"};
    static constexpr Text ResAktualisieren{"Journal.ResAktualisieren", "Update"};
    static constexpr Text ResAnhang{"Journal.ResAnhang", "Attachment"};
    static constexpr Text ResAnhangFehler{"Journal.ResAnhangFehler",
                                          "The attachment could not be stored; nothing was changed.\r\r^1"};

    static constexpr const char* kFensterName = "Journal";

    // What the journal reaches of other subsystems.
    struct Dienste {
        // Reverses the booking of the journal row; true when it was reversed (and committed).
        std::function<bool(const std::string& id)> storniere;
        // Hands the journal rows over to the sibling program.
        std::function<void(const std::vector<std::string>& ids)> keloExport;
        // Whether the sibling program listens for the hand-over.
        std::function<bool()> keloVerbunden;
        // Lets the user choose the attachment file; nothing when cancelled.
        std::function<std::optional<std::string>()> waehleAnhang;
        // Opens an attachment with the desktop.
        std::function<void(const std::string& pfad)> zeigeAnhang;
        // Shows the booking window for a new booking.
        std::function<void()> zeigeBuchen;
        // Whether the booking window is open in this program.
        std::function<bool()> buchenOffen;
    };
    // Installs the services; those left empty keep what is in force.
    static void Installiere(const Dienste& dienste);
    static void Zuruecksetzen();

    static Journal& Instance();
    static bool Exists();
    static void Release();

    Journal();
    ~Journal() override;

    virtual void Aktualisiere();
    virtual void DimControls();
    void DimAktualisiere();
    void ErstelleListe();
    void DimButtons();
    bool MonateTesten();
    void Loesche();
    void Einfuege();
    // Stores the chosen file as the selected row's attachment and rebuilds the list.
    void SetzeAnhang();
    void ZeigeAnhang();
    void KeloExport();

    int ZeilVergleich(platform::gui::ListBox& list, int column, int row1, int row2) override;
    void Sortieren(platform::gui::ListBox& list, int column, int keyColumn, int lastColumn) override;

    void Event_Open() override;
    void Event_Close() override;
    void Event_Activate() override;
    void Event_EnableMenuItems() override;

    platform::gui::TextField& VonMonat() { return *vonMonat_; }
    platform::gui::TextField& VonJahr() { return *vonJahr_; }
    platform::gui::TextField& BisMonat() { return *bisMonat_; }
    platform::gui::Label& BisJahrAus() { return *bisJahrAus_; }
    platform::gui::CheckBox& StornoAusblenden() { return *stornoAusblenden_; }
    platform::gui::PushButton& Aktualisieren() { return *aktualisieren_; }
    platform::gui::ListBox& Hauptliste() { return *hauptliste_; }
    platform::gui::Label& Hinweis() { return *hinweis_; }
    platform::gui::PushButton& Einfuegen() { return *einfuegen_; }
    platform::gui::PushButton& Loeschen() { return *loeschen_; }
    platform::gui::PushButton& Schliessen() { return *schliessen_; }
    platform::gui::ProgressWheel& InArbeit() { return *inArbeit_; }
    platform::gui::PushButton& Anhang() { return *anhang_; }
    platform::gui::PushButton& Kelo() { return *kelo_; }
    ListCommands::ListenBefehle& Befehle() { return *befehle_; }

    JournalListe::Zeitraum Letzt{};
    bool MonateOK = false;
    bool TextAenderung = true;
    std::vector<std::int64_t> SortierArt = std::vector<std::int64_t>(JournalListe::kSpalten, 0);

private:
    void CreateControls();
    void FeldGeaendert();
    // The menu's print and export commands, refused for a list that is not the whole journal.
    bool Ausgabe(const Text& storno, const Text& sortiert, const std::function<bool()>& befehl);
    JournalListe::Zeitraum Eingabe() const;
    bool Versteckt(int row, int offset) const;
    std::vector<int> Auswahl() const;

    platform::gui::TextField* vonMonat_ = nullptr;
    platform::gui::TextField* vonJahr_ = nullptr;
    platform::gui::TextField* bisMonat_ = nullptr;
    platform::gui::Label* bisJahrAus_ = nullptr;
    platform::gui::CheckBox* stornoAusblenden_ = nullptr;
    platform::gui::PushButton* aktualisieren_ = nullptr;
    platform::gui::ListBox* hauptliste_ = nullptr;
    platform::gui::Label* hinweis_ = nullptr;
    platform::gui::PushButton* einfuegen_ = nullptr;
    platform::gui::PushButton* loeschen_ = nullptr;
    platform::gui::PushButton* schliessen_ = nullptr;
    platform::gui::ProgressWheel* inArbeit_ = nullptr;
    platform::gui::PushButton* anhang_ = nullptr;
    platform::gui::PushButton* kelo_ = nullptr;
    std::unique_ptr<ListCommands::ListenBefehle> befehle_;
};
