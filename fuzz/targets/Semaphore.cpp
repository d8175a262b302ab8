// The control file beside the program (semaphore and server paths, commands) and the semaphore file in
// the shared server folder, which other computers write. The input is the control file, a zero byte,
// then the semaphore file. The control file is only read; the start-up test runs on a control file of
// the target's own that points into its scratch folder, so no path or command of the input is acted on.

#include "core/GlobaleDaten.h"
#include "core/ServerSemaphore.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

LINVEXA_FUZZ_TARGET(Semaphore) {
    fuzz::QuietProcess();
    const auto teile = fuzz::Parts(input, '\0', 2);
    const auto programm = fuzz::Scratch() / "programm";
    const auto eigenes = fuzz::Scratch() / "programm-eigen";
    std::filesystem::create_directories(programm);
    std::filesystem::create_directories(eigenes);

    ServerSemaphore::SetProgrammOrdner(programm);
    fuzz::WriteScratch("programm/" + ServerSemaphore::SemaphoreDateiName(), teile[0]);
    std::string semaphore, server, vor, nach;
    ServerSemaphore::LeseSemaPref(semaphore, server, vor, nach);
    for (const std::string* zeile : {&semaphore, &server, &vor, &nach})
        FUZZ_CHECK(zeile->find_first_of("\r\n") == std::string::npos, "a line of the control file holds a line end");

    const auto semaDatei = fuzz::WriteScratch("sema.txt", teile[1]);
    ServerSemaphore::SetProgrammOrdner(eigenes);
    fuzz::WriteScratch("programm-eigen/" + ServerSemaphore::SemaphoreDateiName(), semaDatei.string() + "\n\n\n\n");
    GlobaleDaten::ForceQuit = false;
    ServerSemaphore::TesteSemaphore();
    GlobaleDaten::ForceQuit = false;
    ServerSemaphore::SetProgrammOrdner(std::nullopt);
}
