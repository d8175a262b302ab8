#pragma once
// The application object: starts the toolkit, runs the event loop, routes menu choices that no window
// handled, runs the menu-enabling cycle, and receives exceptions that no handler caught.

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform::gui {

class MenuItem;
class Window;

class Application {
public:
    // Starts the toolkit once per process. Returns false when no display can be opened. The numeric
    // conventions of the C library stay those of the "C" locale whatever the desktop's language is.
    static bool InitToolkit(int* argc = nullptr, char*** argv = nullptr);
    static bool ToolkitReady();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application object, or nullptr before it exists.
    static Application* Instance();

    // Runs Event_Open, then the event loop until Quit. Returns the exit code.
    int Run();
    // Asks Event_CancelClose; when it does not refuse, runs Event_Close and ends the event loop.
    // Returns false when refused.
    bool Quit();
    bool Quitting() const;

    // Processes the events that are pending now, then returns. Long loops call it between rows.
    static void DoEvents();
    // Processes events until the condition holds or the time runs out; true when it held.
    static bool DoEventsUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);
    // Runs the function once from the event loop, after the pending events.
    static void CallLater(std::function<void()> function, unsigned delayMs = 0);
    // Runs the function on the thread of the event loop, from any thread (a worker hands its result to
    // the windows this way).
    static void Post(std::function<void()> function);

    // The shared menu bar and the application's menu handlers (letter case of names ignored).
    void SetMenuBar(std::shared_ptr<MenuItem> bar);
    std::shared_ptr<MenuItem> MenuBar() const;
    void AddMenuHandler(std::string itemName, std::function<bool()> handler);
    bool HasMenuHandler(std::string_view itemName) const;
    bool RunMenuHandler(std::string_view itemName);

    // Runs one menu-enabling cycle: auto-enabled items are enabled, Event_EnableMenuItems of the
    // application runs, then that of the given window (the front window when none is given).
    void EnableMenuItems(Window* window = nullptr);
    // Routes the choice of an item: the item's own handler, the window's, then the application's.
    // The focused text control performs the edit commands (cut, copy, paste, select all).
    void ChooseMenuItem(MenuItem& item, Window* window = nullptr);
    // The number of menu choices whose handlers are running now (more than one when a handler let the
    // event loop run and another choice arrived).
    int MenuChoicesRunning() const;

    // Events.
    virtual void Event_Open() {}
    virtual bool Event_CancelClose() { return false; }
    virtual void Event_Close() {}
    virtual void Event_EnableMenuItems() {}
    // Asked before a chosen item (by mouse or shortcut) is routed to any handler; false drops the
    // choice, whatever the item's enabled flag says.
    virtual bool Event_MenuChoiceAllowed(const MenuItem& item, Window* window) {
        (void)item, (void)window;
        return true;
    }
    // An exception that no handler caught. Return true when handled; otherwise the program writes the
    // message to standard error and ends with exit code 1.
    virtual bool Event_UnhandledException(const std::string& message) {
        (void)message;
        return false;
    }

    // Called by the layer when a callback let an exception escape.
    void ReportUnhandledException(std::exception_ptr error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The current key modifiers as the toolkit reports them for the event being handled.
struct Modifiers {
    bool shift = false, control = false, alt = false;
};
Modifiers CurrentModifiers();

} // namespace platform::gui
