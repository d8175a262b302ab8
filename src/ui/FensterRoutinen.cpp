#include "ui/FensterRoutinen.h"

#include <algorithm>

#include "core/DBInterfaceStammdaten.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Screen.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"
#include "ui/FieldRules.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace FensterRoutinen {

namespace gui = platform::gui;

namespace {

struct FensterMenue {
    std::function<void(const std::string&)> add;
    std::function<void(const std::string&)> remove;
};

FensterMenue& Menue() {
    static FensterMenue menue;
    return menue;
}

void Laden(gui::Window& window, const std::string& fensterName, bool groesse) {
    auto& vorEin = GlobaleDaten::VorEin;
    if (!vorEin)
        return;
    std::int64_t left = 0, top = 0, width = 0, height = 0;
    if (vorEin->GetFensterInfo(fensterName, left, top, width, height)) {
        if (IsInScreen(left, top, width, height))
            window.Move(static_cast<int>(left), static_cast<int>(top));
        if (groesse)
            window.SetSize(static_cast<int>(std::max<std::int64_t>(window.MinWidth(), width)),
                           static_cast<int>(std::max<std::int64_t>(window.MinHeight(), height)));
    }
    vorEin->SetOffen(fensterName);
    if (Menue().add)
        Menue().add(window.Title());
}

} // namespace

void LadeFensterInfo(gui::Window& window, const std::string& fensterName) {
    Laden(window, fensterName, true);
}

void LadeDialogInfo(gui::Window& window, const std::string& fensterName) {
    Laden(window, fensterName, false);
}

void SpeichereFensterInfo(gui::Window& window, const std::string& fensterName) {
    if (auto& vorEin = GlobaleDaten::VorEin) {
        vorEin->SetFensterInfo(fensterName, window.Left(), window.Top(), window.Width(), window.Height());
        if (GlobaleDaten::FensterStatusSpeichern) {
            vorEin->ResetOffen(fensterName);
            window.Hide();
            if (auto* app = gui::Application::Instance())
                app->EnableMenuItems();
        }
    }
    if (Menue().remove)
        Menue().remove(window.Title());
}

void VergissFenster(const std::string& fensterName, const std::string& titel) {
    if (auto& vorEin = GlobaleDaten::VorEin)
        vorEin->ResetOffen(fensterName);
    if (Menue().remove)
        Menue().remove(titel);
}

bool IsInScreen(std::int64_t left, std::int64_t top, const std::vector<gui::Rect>& available) {
    return std::any_of(available.begin(), available.end(), [&](const gui::Rect& a) {
        return left >= a.left && left < static_cast<std::int64_t>(a.left) + a.width && top >= a.top &&
               top < static_cast<std::int64_t>(a.top) + a.height;
    });
}

bool IsInScreen(std::int64_t& left, std::int64_t& top, std::int64_t& width, std::int64_t& height) {
    (void)width, (void)height;
    std::vector<gui::Rect> available;
    for (const gui::ScreenArea& screen : gui::Screens())
        available.push_back(screen.available);
    return IsInScreen(left, top, available);
}

void SpeichereMDIPos() {}

void LadeMDIPos() {}

void SetFensterMenue(std::function<void(const std::string&)> add, std::function<void(const std::string&)> remove) {
    Menue() = {std::move(add), std::move(remove)};
}

void SetzeSpaltenTitel(gui::ListBox& list, const std::string& header, const std::string& fensterName) {
    const std::string flags = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetSpaltenAktiv(fensterName) : "";
    SetzeSpaltenTitel(list, header, flags, DBInterface::DBAvailKonten());
}

void SetzeSpaltenWerte(const std::string& fensterName, std::int64_t n, gui::ListBox& list) {
    std::string stored;
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->GetFensterWert(fensterName, n, stored);
    SetzeSpaltenWerte(list, stored);
}

bool MonateTesten(gui::TextField& von, gui::TextField& bis, gui::BevelButton& vonMenue, gui::BevelButton& bisMenue,
                  bool& busy) {
    busy = true;
    const std::int64_t wechsel = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWechselMonat() : 0;
    const FieldRules::MonthCheck check = FieldRules::CheckMonths(von.Text(), bis.Text(), wechsel);
    if (check.fromInvalid) {
        DialogHilfsroutinen::SetzeTextFehler(von, false);
    } else if (check.toInvalid) {
        DialogHilfsroutinen::SetzeTextFehler(bis, false);
    } else {
        vonMenue.SetMenuValue(check.fromMonth - 1);
        bisMenue.SetMenuValue(check.toMonth - 1);
        DialogHilfsroutinen::SetzeTextFehler(bis, true);
        DialogHilfsroutinen::SetzeTextFehler(von, true);
    }
    busy = false;
    return check.ok;
}

} // namespace FensterRoutinen
