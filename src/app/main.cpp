#include <gtkmm.h>

// Until the application shell exists the program opens one window with its name.
int main(int argc, char* argv[]) {
    auto app = Gtk::Application::create(argc, argv, "de.linvexa.LinVexa");
    Gtk::Window window;
    window.set_title("Lin-Vexa");
    window.set_default_size(480, 120);
    return app->run(window);
}
