#include <clocale>
#include <cstdlib>
#include <iostream>

#include "platform/TextMeasure.h"
#include "platform/gui/Internal.h"

namespace platform::gui {

namespace {
Application* gInstance = nullptr;
bool gToolkitReady = false;

// Form tables give controls the heights of a compact desktop (20 to 22 pixels for buttons and
// fields); the default theme's paddings would not fit them. The program's own style sheet is
// installed above this one and may change it.
const char* const kCompactCss = R"(
button { min-height: 0; min-width: 0; padding: 1px 6px; }
entry { min-height: 0; padding-top: 1px; padding-bottom: 1px; }
combobox button { min-height: 0; padding-top: 0; padding-bottom: 0; }
checkbutton, radiobutton { min-height: 0; padding: 0; }
notebook tab { min-height: 0; padding: 2px 8px; }
treeview.view { padding-top: 0; padding-bottom: 0; }
)";

void ExceptionHandler() {
    try {
        throw;
    } catch (...) {
        if (gInstance) {
            gInstance->ReportUnhandledException(std::current_exception());
        } else {
            try {
                throw;
            } catch (const std::exception& e) {
                std::cerr << "Unhandled exception: " << e.what() << std::endl;
            } catch (...) {
                std::cerr << "Unhandled exception" << std::endl;
            }
            std::exit(1);
        }
    }
}
} // namespace

struct Application::Impl {
    std::shared_ptr<MenuItem> menuBar;
    std::map<std::string, std::function<bool()>> handlers;
    Glib::RefPtr<Glib::MainLoop> loop;
    bool quitting = false;
    bool reporting = false;
    int exitCode = 0;
    int choicesRunning = 0;
};

bool Application::InitToolkit(int* argc, char*** argv) {
    if (gToolkitReady)
        return true;
    // GTK would switch every locale category to the desktop's; numbers are read and written by the
    // program itself, so only the character type follows the environment.
    gtk_disable_setlocale();
    std::setlocale(LC_CTYPE, "");
    if (!gtk_init_check(argc, argv))
        return false;
    Gtk::Main::init_gtkmm_internals();
    Glib::add_exception_handler(sigc::ptr_fun(&ExceptionHandler));
    if (auto screen = Gdk::Screen::get_default()) {
        auto css = Gtk::CssProvider::create();
        css->load_from_data(kCompactCss);
        Gtk::StyleContext::add_provider_for_screen(screen, css, GTK_STYLE_PROVIDER_PRIORITY_SETTINGS + 1);
        // What "System" stands for where text is measured away from the screen (print pages).
        InterfaceFont font;
        Glib::ustring name;
        if (auto settings = Gtk::Settings::get_for_screen(screen))
            name = settings->property_gtk_font_name().get_value();
        if (!name.empty()) {
            Pango::FontDescription description(name);
            if (!description.get_family().empty())
                font.family = description.get_family();
            if (description.get_size() > 0 && !description.get_size_is_absolute())
                font.points = static_cast<double>(description.get_size()) / PANGO_SCALE;
        }
        if (const double dpi = screen->get_resolution(); dpi > 0)
            font.screenDpi = dpi;
        SetInterfaceFont(font);
    }
    gToolkitReady = true;
    return true;
}

bool Application::ToolkitReady() {
    return gToolkitReady;
}

Application::Application() : impl_(std::make_unique<Impl>()) {
    gInstance = this;
}

Application::~Application() {
    if (gInstance == this)
        gInstance = nullptr;
}

Application* Application::Instance() {
    return gInstance;
}

int Application::Run() {
    impl_->loop = Glib::MainLoop::create();
    impl_->quitting = false;
    detail::Guard([this] { Event_Open(); });
    if (!impl_->quitting)
        impl_->loop->run();
    impl_->loop.reset();
    return impl_->exitCode;
}

bool Application::Quit() {
    if (detail::Guard([this] { return Event_CancelClose(); }))
        return false;
    detail::Guard([this] { Event_Close(); });
    impl_->quitting = true;
    for (auto* window : Window::OpenWindows())
        if (window->Impl().modalLoop && window->Impl().modalLoop->is_running())
            window->Impl().modalLoop->quit();
    if (impl_->loop)
        impl_->loop->quit();
    return true;
}

int Application::MenuChoicesRunning() const {
    return impl_->choicesRunning;
}

bool Application::Quitting() const {
    return impl_->quitting;
}

void Application::DoEvents() {
    auto context = Glib::MainContext::get_default();
    // Bounded, so that a source that is always ready (an idle handler that re-arms itself) cannot
    // hold the caller forever.
    for (int i = 0; i < 10000 && context->pending(); ++i)
        context->iteration(false);
}

bool Application::DoEventsUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    auto context = Glib::MainContext::get_default();
    auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return condition();
        if (context->pending())
            context->iteration(false);
        else
            g_usleep(1000);
    }
    return true;
}

void Application::CallLater(std::function<void()> function, unsigned delayMs) {
    auto call = [function = std::move(function)]() {
        detail::Guard([&] { function(); });
        return false;
    };
    if (delayMs == 0)
        Glib::signal_idle().connect(call);
    else
        Glib::signal_timeout().connect(call, delayMs);
}

void Application::Post(std::function<void()> function) {
    // g_idle_add_full may be called from any thread; the slot machinery of signal_idle may not.
    auto* f = new std::function<void()>(std::move(function));
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            auto* fn = static_cast<std::function<void()>*>(data);
            detail::Guard([&] { (*fn)(); });
            return G_SOURCE_REMOVE;
        },
        f, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

void Application::SetMenuBar(std::shared_ptr<MenuItem> bar) {
    impl_->menuBar = std::move(bar);
}
std::shared_ptr<MenuItem> Application::MenuBar() const {
    return impl_->menuBar;
}

void Application::AddMenuHandler(std::string itemName, std::function<bool()> handler) {
    impl_->handlers[detail::Lower(itemName)] = std::move(handler);
}

bool Application::HasMenuHandler(std::string_view itemName) const {
    return impl_->handlers.count(detail::Lower(itemName)) != 0;
}

bool Application::RunMenuHandler(std::string_view itemName) {
    auto it = impl_->handlers.find(detail::Lower(itemName));
    return it != impl_->handlers.end() && it->second && it->second();
}

namespace {
void AutoEnable(MenuItem& item) {
    for (std::size_t i = 0; i < item.Count(); ++i) {
        auto child = item.Child(i);
        if (child->AutoEnable() && !child->Enabled())
            child->SetEnabled(true);
        AutoEnable(*child);
    }
}
} // namespace

void Application::EnableMenuItems(Window* window) {
    if (!window)
        window = Window::FrontWindow();
    if (impl_->menuBar)
        AutoEnable(*impl_->menuBar);
    if (window && window->MenuBar() && window->MenuBar() != impl_->menuBar)
        AutoEnable(*window->MenuBar());
    Event_EnableMenuItems();
    if (window)
        window->Event_EnableMenuItems();
}

void Application::ChooseMenuItem(MenuItem& item, Window* window) {
    if (!item.Enabled())
        return;
    auto keep = item.shared_from_this();
    if (!window)
        window = Window::FrontWindow();
    if (!Event_MenuChoiceAllowed(item, window))
        return;
    ++impl_->choicesRunning;
    struct Done {
        int& running;
        ~Done() { --running; }
    } done{impl_->choicesRunning};
    if (item.Command() != MenuItem::EditCommand::None && window) {
        if (auto* focused = window->Impl().FocusedControlImpl(); focused && focused->IsTextEntry()) {
            focused->RunEditCommand(item.Command());
            return;
        }
    }
    if (item.Event_Action())
        return;
    if (window && window->RunMenuHandler(item.Name()))
        return;
    RunMenuHandler(item.Name());
}

void Application::ReportUnhandledException(std::exception_ptr error) {
    std::string message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (const Glib::Exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown error";
    }
    if (!impl_->reporting) {
        impl_->reporting = true;
        bool handled = false;
        try {
            handled = Event_UnhandledException(message);
        } catch (...) {
        }
        impl_->reporting = false;
        if (handled)
            return;
    }
    std::cerr << "Unhandled exception: " << message << std::endl;
    std::exit(1);
}

Modifiers CurrentModifiers() {
    GdkModifierType state{};
    Modifiers result;
    if (gtk_get_current_event_state(&state)) {
        result.shift = (state & GDK_SHIFT_MASK) != 0;
        result.control = (state & GDK_CONTROL_MASK) != 0;
        result.alt = (state & GDK_MOD1_MASK) != 0;
    }
    return result;
}

} // namespace platform::gui
