// The helpers through which the program meets its environment: files of its own in the temporary
// folder, the user guide, the browser, the distribution's name, the hardware address, and the replies
// of the programs it works with.

#include <algorithm>
#include <cctype>
#include <chrono>

#include "core/DBInterface.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "platform/Files.h"

namespace Hilfsroutinen {

namespace {

constexpr double kLayoutBreite = 863;
constexpr double kLayoutHoehe = 1229;

std::string Trim(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t a = 0, b = text.size();
    while (a < b && blank(text[a]))
        ++a;
    while (b > a && blank(text[b - 1]))
        --b;
    return text.substr(a, b - a);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

std::filesystem::path DokuQuelle() {
    return platform::Files::ExecutableFolder() / StringUtils::GetResourceOrdner() / GlobaleDaten::DokuDatei();
}

} // namespace

double GetResFaktor(int width, int height) {
    return std::min(static_cast<double>(width) / kLayoutBreite, static_cast<double>(height) / kLayoutHoehe);
}

void DeleteDownload() {
    const auto archiv = platform::Files::TemporaryFolder() / StringUtils::ErsetzeText(GlobaleDaten::VexaDatei());
    if (platform::Files::Exists(archiv) && platform::Files::IsWritable(archiv))
        platform::Files::Delete(archiv);
}

std::filesystem::path PrivaterTempOrdner() {
    // Made once per run, readable by this user alone: a copy of a database holds the books, and in the
    // shared temporary folder another user could read it or put a file of his own in its place.
    static std::filesystem::path ordner;
    if (ordner.empty() || !platform::Files::IsFolder(ordner))
        ordner = platform::Files::UniqueTemporaryFolder("lin-vexa-");
    return ordner;
}

void MandantTempDateienLoeschen() {
    platform::Files::Delete(PrivaterTempOrdner() / Resourcen::ResBeispielDB());
}

std::string GetMacAdress() {
    return Environment::Current().macAddress();
}

bool GetDokuAvailable() {
    return platform::Files::Exists(DokuQuelle());
}

void StarteDoku() {
    if (!GlobaleDaten::DokuAvailable)
        return;
    // A copy left by an earlier run may be of an older guide; the one beside the program wins.
    const auto kopie = platform::Files::TemporaryFolder() / GlobaleDaten::DokuDatei();
    platform::Files::Copy(DokuQuelle(), kopie, true);
    if (platform::Files::Exists(kopie))
        Environment::Current().openDocument(kopie);
}

namespace {

bool BeginntMit(const std::string& text, const char* schema) {
    const std::size_t n = std::char_traits<char>::length(schema);
    if (text.size() < n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != schema[i])
            return false;
    return true;
}

} // namespace

std::string BrowserAdresse(const std::string& adresse) {
    const std::string text = Trim(adresse);
    if (text.empty())
        return {};
    // Only the beginning names the scheme: "file:///x?http://y" is no web address.
    if (BeginntMit(text, "http://") || BeginntMit(text, "https://"))
        return text;
    return "http://" + text;
}

void StarteBrowser(const std::string& adresse) {
    const std::string url = BrowserAdresse(adresse);
    if (!url.empty())
        Environment::Current().openURL(url);
}

std::string MailAdresse(const std::string& adresse) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string url = "mailto:";
    for (char zeichen : Trim(adresse)) {
        const auto c = static_cast<unsigned char>(zeichen);
        if (std::isalnum(c) && c < 0x80)
            url += zeichen;
        else if (c == '-' || c == '.' || c == '_' || c == '~' || c == '@')
            url += zeichen;
        else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 0x0F];
        }
    }
    return url;
}

void StarteMail(const std::string& adresse) {
    Environment::Current().openURL(MailAdresse(adresse));
}

std::string GetLinuxDistribution() {
    const auto result = Environment::Current().run({"lsb_release", "-d"}, std::chrono::milliseconds(10000));
    std::string text = result.Succeeded() ? Trim(result.output) : std::string();
    if (text.rfind("Description:", 0) == 0) {
        std::replace(text.begin(), text.end(), '\r', ' ');
        std::replace(text.begin(), text.end(), '\n', ' ');
        text = Trim(text.substr(12));
    }
    return text;
}

std::string GetHibiscusSpaltenWert(const std::string& text, std::int64_t n) {
    if (n < 1)
        return {};
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        bool inside = false;
        std::int64_t opened = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '"')
                continue;
            inside = !inside;
            if (!inside)
                continue;
            if (++opened == n) {
                const std::size_t end = text.find('"', i + 1);
                return text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            }
        }
        return {};
    }
    const auto fields = Split(text, ':');
    return n <= static_cast<std::int64_t>(fields.size()) ? fields[static_cast<std::size_t>(n - 1)] : std::string();
}

void EmpfangeKelo(const std::string& nachricht) {
    for (const auto& id : Split(nachricht, '\t')) {
        if (!id.empty()) {
            auto rs = DBInterface::DBSelBuchungenID(id);
            if (rs && rs->RecordCount() == 1) {
                rs->Edit();
                rs->SetField("KeloExportiert", true);
                rs->Update();
            }
        }
        Environment::Current().yield();
    }
    Environment::Current().refreshWindows(false, false);
}

} // namespace Hilfsroutinen
