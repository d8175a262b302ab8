// Handing page pictures to CUPS: each page is written as a JPEG page file, then the client's print
// command runs on it and its delete command after it.
//
// The page file lives in a folder of the job's own (created readable by this user only) and reaches the
// folder under a temporary name that is renamed once complete, so no other user can swap or read it and
// the print command never sees half a page. Its path reaches the shell quoted. The command templates are
// the client's settings: whoever may change a client's settings can run commands as the user.

#include <exception>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/PagePicture.h"
#include "platform/Shell.h"
#include "print/Drucken.h"

namespace Drucken {

namespace Files = platform::Files;

namespace {

// A translated file name must stay a name inside the job's folder.
std::string PageFileName() {
    const std::string name = LinuxdruckDatei();
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return LinuxdruckDatei.englishDefault;
    return name;
}

void RunCommand(const char* what, const std::string& commandLine) {
    const auto result = platform::Shell::RunCommandLine(commandLine, std::chrono::milliseconds(kCUPSZeitlimit));
    std::string line = std::string("CUPS ") + what + " command \"" + commandLine + "\": ";
    if (!result.started)
        line += "not started (" + result.error + ")";
    else if (result.timedOut)
        line += "stopped after " + StringUtils::IntegerText(kCUPSZeitlimit.count()) + " s";
    else
        line += "exit code " + StringUtils::IntegerText(result.exitCode);
    if (!result.output.empty())
        line += "; output: " + result.output;
    Debug::SchreibeDebug(line);
}

} // namespace

CUPSAusgabe::~CUPSAusgabe() {
    if (!ordner_.empty())
        Files::DeleteTree(ordner_);
}

void CUPSAusgabe::DruckeSeiteCUPS(const std::string& papier, platform::PagePicture& bild) {
    if (ordner_.empty()) {
        try {
            ordner_ = Files::UniqueTemporaryFolder("LinVexaDruck-");
        } catch (const std::exception& e) {
            Debug::SchreibeDebug(std::string("CUPS: no folder for the page file: ") + e.what());
            return;
        }
    }
    const Files::Path datei = ordner_ / PageFileName();
    const std::vector<std::uint8_t> jpeg = bild.EncodeJpeg();
    if (jpeg.empty() ||
        !Files::ReplaceWith(datei, std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()))) {
        Debug::SchreibeDebug("CUPS: the page file " + datei.string() + " could not be written");
        return;
    }
    if (!Files::Exists(datei))
        return;
    bild.Erase();
    const std::string pfad = Files::ShellQuote(datei);
    std::string drucken = "lpr -o media=^1 ^2", loeschen = "rm ^1";
    if (GlobaleDaten::VorEin) {
        drucken = GlobaleDaten::VorEin->GetCUPSDrucken();
        loeschen = GlobaleDaten::VorEin->GetCUPSLoeschen();
    }
    // The delete command starts only once the print command has ended, which still needs the file.
    RunCommand("print", StringUtils::ErsetzeText(drucken, papier, pfad));
    RunCommand("delete", StringUtils::ErsetzeText(loeschen, pfad));
}

} // namespace Drucken
