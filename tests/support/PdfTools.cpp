#include "support/PdfTools.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace PdfTools {

namespace {

std::string Quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) {
        if (c == '\'') {
            result += "'\\''";
        } else {
            result.push_back(c);
        }
    }
    return result + "'";
}

} // namespace

Result Run(const std::string& program, std::initializer_list<std::string> arguments) {
    std::string command = Quoted(program);
    for (const std::string& argument : arguments) {
        command += " " + Quoted(argument);
    }
    command += " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return result;
    }
    std::array<char, 4096> chunk{};
    for (std::size_t read; (read = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;) {
        result.output.append(chunk.data(), read);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

bool Available(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) {
            end = folders.size();
        }
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool InCI() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

Result Check(const std::filesystem::path& pdf) {
    return Run("qpdf", {"--check", pdf.string()});
}

std::string TextOf(const std::filesystem::path& pdf) {
    return Run("pdftotext", {"-layout", "-enc", "UTF-8", pdf.string(), "-"}).output;
}

std::string FontsOf(const std::filesystem::path& pdf) {
    return Run("pdffonts", {pdf.string()}).output;
}

TempFolder::TempFolder() {
    const char* base = std::getenv("LINVEXA_TEST_TMP");
    const std::filesystem::path root = base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
    std::random_device random;
    for (;;) {
        path_ = root / ("pdf-" + std::to_string(getpid()) + "-" + std::to_string(random()));
        if (std::filesystem::create_directories(path_)) {
            break;
        }
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace PdfTools
