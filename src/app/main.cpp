#include <iostream>

#include "app/App.h"
#include "app/FensterRegister.h"
#include "app/Status.h"
#include "app/menu/Menue.h"
#include "platform/Version.h"
#include "ui/DialogHilfsroutinenLook.h"
#include "ui/FensterRoutinen.h"

int main(int argc, char* argv[]) {
    if (!platform::gui::Application::InitToolkit(&argc, &argv)) {
        std::cerr << platform::ProgramName() << ": cannot open the display" << std::endl;
        return 1;
    }
    // The style rules come first, before any window exists.
    DialogHilfsroutinen::InitLinuxGTK3();
    FensterRoutinen::SetFensterMenue([](const std::string& titel) { Menue::FensterMenueAdd(titel); },
                                     [](const std::string& titel) { Menue::FensterMenueDelete(titel); });
    int code = 0;
    {
        App app;
        code = app.Run();
        FensterRegister::GibFrei();
        Status::Release();
    }
    return code;
}
