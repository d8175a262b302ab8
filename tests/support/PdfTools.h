#pragma once
// Checks of written PDF files with the external programs of qpdf and poppler-utils, and a temporary
// folder per test. Without the programs a test is skipped, unless CI=true, where it fails.

#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace PdfTools {

struct Result {
    int exitCode = -1;
    std::string output; // standard output and standard error together
};

// Runs the program with the arguments (each quoted for the shell) and collects its output.
Result Run(const std::string& program, std::initializer_list<std::string> arguments);

bool Available(const std::string& program);

// qpdf --check; the result's output says what is wrong.
Result Check(const std::filesystem::path& pdf);
// The text of the document, laid out as on the pages (pdftotext -layout).
std::string TextOf(const std::filesystem::path& pdf);
// The listing of pdffonts.
std::string FontsOf(const std::filesystem::path& pdf);

// Problems of the cross-reference table of a whole PDF file, one per line; empty when every entry is
// 20 bytes long and points at the line that begins its object, and startxref points at "xref".
std::string CrossReferenceProblems(const std::string& file);
// The dictionary line and the stream data of object number, as the file holds them (by /Length).
struct Stream {
    std::string dictionary;
    std::string data;
};
Stream StreamOf(const std::string& file, int object);
// The lines of object number from its "n 0 obj" line to "endobj", both included.
std::string ObjectOf(const std::string& file, int object);
// zlib-decoded bytes.
std::string Inflate(const std::string& data);

} // namespace PdfTools

// Skips the test when a program is missing, or fails it under CI.
#define REQUIRE_PDF_TOOL(program)                                                                                      \
    do {                                                                                                               \
        if (!PdfTools::Available(program)) {                                                                           \
            if (::testsupport::InCI()) {                                                                               \
                FAIL() << program << " is not installed";                                                              \
            }                                                                                                          \
            GTEST_SKIP() << program << " is not installed";                                                            \
        }                                                                                                              \
    } while (0)
