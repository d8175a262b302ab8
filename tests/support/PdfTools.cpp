#include "support/PdfTools.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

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

Result Check(const std::filesystem::path& pdf) {
    return Run("qpdf", {"--check", pdf.string()});
}

std::string TextOf(const std::filesystem::path& pdf) {
    return Run("pdftotext", {"-layout", "-enc", "UTF-8", pdf.string(), "-"}).output;
}

std::string FontsOf(const std::filesystem::path& pdf) {
    return Run("pdffonts", {pdf.string()}).output;
}

std::string CrossReferenceProblems(const std::string& file) {
    std::string problems;
    const std::size_t startxref = file.rfind("startxref\n");
    if (startxref == std::string::npos) {
        return "no startxref";
    }
    const std::size_t xref = std::stoul(file.substr(startxref + 10));
    if (file.compare(xref, 5, "xref\n") != 0) {
        return "startxref does not point at xref";
    }
    std::size_t pos = xref + 5;
    const std::size_t lineEnd = file.find('\n', pos);
    const std::string subsection = file.substr(pos, lineEnd - pos);
    const int count = std::stoi(subsection.substr(subsection.find(' ') + 1));
    pos = lineEnd + 1;
    for (int i = 0; i < count; ++i, pos += 20) {
        const std::string entry = file.substr(pos, 20);
        if (entry.size() != 20 || entry[19] != '\n' || entry[18] != ' ') {
            problems += "entry " + std::to_string(i) + " is not 20 bytes\n";
            continue;
        }
        if (i == 0) {
            if (entry != "0000000000 65535 f \n") {
                problems += "bad free list head\n";
            }
            continue;
        }
        const std::size_t offset = std::stoul(entry.substr(0, 10));
        const std::string head = std::to_string(i) + " 0 obj\n";
        if (file.compare(offset, head.size(), head) != 0 || (offset > 0 && file[offset - 1] != '\n')) {
            problems += "entry " + std::to_string(i) + " does not point at its object\n";
        }
    }
    if (file.compare(pos, 8, "trailer\n") != 0) {
        problems += "no trailer after the table\n";
    }
    return problems;
}

std::string ObjectOf(const std::string& file, int object) {
    const std::string head = std::to_string(object) + " 0 obj\n";
    std::size_t start = file.find("\n" + head);
    if (start == std::string::npos) {
        return {};
    }
    ++start;
    const std::size_t end = file.find("\nendobj\n", start);
    return file.substr(start, end + 8 - start);
}

Stream StreamOf(const std::string& file, int object) {
    const std::string head = std::to_string(object) + " 0 obj\n";
    const std::size_t start = file.find("\n" + head);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t dictionaryStart = start + 1 + head.size();
    const std::size_t dictionaryEnd = file.find("\nstream\n", dictionaryStart);
    Stream stream;
    stream.dictionary = file.substr(dictionaryStart, dictionaryEnd - dictionaryStart);
    const std::size_t length = std::stoul(stream.dictionary.substr(stream.dictionary.find("/Length ") + 8));
    stream.data = file.substr(dictionaryEnd + 8, length);
    return stream;
}

std::string Inflate(const std::string& data) {
    z_stream z{};
    inflateInit(&z);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    std::string result;
    std::array<char, 16384> chunk{};
    int code = Z_OK;
    while (code == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk.data());
        z.avail_out = static_cast<uInt>(chunk.size());
        code = inflate(&z, Z_NO_FLUSH);
        result.append(chunk.data(), chunk.size() - z.avail_out);
    }
    inflateEnd(&z);
    return code == Z_STREAM_END ? result : "<inflate failed>";
}

} // namespace PdfTools
