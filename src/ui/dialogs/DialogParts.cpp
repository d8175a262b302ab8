#include "ui/dialogs/DialogParts.h"

#include "core/GlobaleDaten.h"
#include "platform/db/Database.h"
#include "platform/gui/Application.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/DialogSupport.h"
#include "platform/gui/MessageBox.h"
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

} // namespace ui::DialogParts
