#include "ui/dialogs/DialogParts.h"

#include "core/GlobaleDaten.h"
#include "platform/db/Database.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/DialogSupport.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"

namespace gui = platform::gui;

namespace ui::DialogParts {

namespace {
std::function<void()>& RefreshHook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

void AddCautionIcon(gui::Window& window, int left, int top) {
    auto& icon = window.Add<gui::Canvas>("Icon", {left, top, 32, 32});
    icon.OnPaint = [](gui::Graphics& g) { gui::Canvas::DrawStockIcon(g, gui::StockIcon::Caution, 0, 0, 32); };
}

void EndDialog(gui::Window& window) {
    window.Hide();
    if (auto* app = gui::Application::Instance())
        app->EnableMenuItems();
    window.Close();
}

void ShowDatabaseError(const std::string& given) {
    std::string message = given;
    if (message.empty() && GlobaleDaten::Datenbank)
        message = GlobaleDaten::Datenbank->ErrorMessage();
    gui::MsgBox(message.empty() ? ResNichtGespeichert() : message);
}

gui::Color HighlightColor() {
    return gui::SystemHighlightColor();
}

void RefreshOpenWindows() {
    if (RefreshHook())
        RefreshHook()();
}

void SetRefreshOpenWindows(std::function<void()> refresh) {
    RefreshHook() = std::move(refresh);
}

void LoeseHandler(platform::gui::Window& window) {
    namespace gui = platform::gui;
    for (std::size_t i = 0; i < window.ControlCount(); ++i) {
        gui::Control& c = window.ControlAt(i);
        c.OnKeyDown = nullptr;
        c.OnMouseDown = nullptr;
        c.OnGotFocus = nullptr;
        c.OnLostFocus = nullptr;
        if (auto* f = dynamic_cast<gui::TextField*>(&c))
            f->OnTextChange = nullptr;
        else if (auto* b = dynamic_cast<gui::BevelButton*>(&c))
            b->OnAction = nullptr;
        else if (auto* p = dynamic_cast<gui::PushButton*>(&c))
            p->OnAction = nullptr;
        else if (auto* k = dynamic_cast<gui::CheckBox*>(&c))
            k->OnAction = nullptr;
        else if (auto* l = dynamic_cast<gui::ListBox*>(&c)) {
            l->OnChange = nullptr;
            l->OnDoubleClick = nullptr;
            l->OnCellClick = nullptr;
            l->OnCompareRows = nullptr;
            l->OnCellBackgroundPaint = nullptr;
        }
    }
}

} // namespace ui::DialogParts
