#pragma once
// The twin dialogs that delete stored templates of the current client: the template allocation keys
// (StandardVerteilSchlLoeschen) and the booking templates (StandardBuchLoeschen). The same form, the
// same rules: a list of the templates, one row selected at a time, Delete removes the selected template
// at once, as does a double-click; Close, Return and Escape end the dialog. For a user who may only read
// nothing can be selected or deleted. Each deletion is its own transaction.
//
// The opener creates the dialog for each use and shows it modally; afterwards it rebuilds its own
// template menu.

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Window.h"

namespace platform::db {
class RecordSet;
}
namespace platform::gui {
class ListBox;
class PushButton;
} // namespace platform::gui

class VorlagenLoeschen : public platform::gui::Window {
public:
    ~VorlagenLoeschen() override;

    void ErstelleListe();
    void Loesche();
    void DimButtons();

    bool Hauptliste_CellClick(int row, int column);
    bool Hauptliste_KeyDown(const platform::gui::KeyEvent& key);
    void Hauptliste_DoubleClick();
    void Event_Open() override;
    void Event_Close() override;

    platform::gui::ListBox& Hauptliste() { return *hauptliste_; }
    platform::gui::PushButton& Loeschen() { return *loeschen_; }
    platform::gui::PushButton& Schliessen() { return *schliessen_; }

protected:
    // What tells the twins apart.
    struct Art {
        std::string fensterName;
        std::string titel;
        std::string headings; // tab-separated
        std::vector<std::string> spalten;
        std::unique_ptr<platform::db::RecordSet> (*abfrage)();
        // Deletes the template in its own transaction; the database's message when that failed.
        std::string (*loesche)(const std::string& id);
        std::string fehlerText; // the message's text, "^1" standing for the database's message
    };
    explicit VorlagenLoeschen(Art art);

private:
    void CreateControls();
    bool Leser() const;

    Art art_;
    platform::gui::ListBox* hauptliste_ = nullptr;
    platform::gui::PushButton* loeschen_ = nullptr;
    platform::gui::PushButton* schliessen_ = nullptr;
};
