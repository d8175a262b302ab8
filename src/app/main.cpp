#include <iostream>

#include "app/App.h"
#include "app/Status.h"
#include "platform/Version.h"

int main(int argc, char* argv[]) {
    if (!platform::gui::Application::InitToolkit(&argc, &argv)) {
        std::cerr << platform::ProgramName() << ": cannot open the display" << std::endl;
        return 1;
    }
    int code = 0;
    {
        App app;
        code = app.Run();
        Status::Release();
    }
    return code;
}
