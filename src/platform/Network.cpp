#include "platform/Network.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace platform::Network {

namespace {

std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' '))
        s.pop_back();
    return s;
}

std::string ReadLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

} // namespace

std::string HardwareAddress() {
    const std::filesystem::path root = "/sys/class/net";
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec))
        names.push_back(entry.path().filename().string());
    // The kernel numbers interfaces in the order they appeared, which changes with hot-plugging; the
    // order of names is stable, so one computer keeps giving the same address.
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        // Type 772 is the loopback.
        if (ReadLine(root / name / "type") == "772")
            continue;
        std::string address = ReadLine(root / name / "address");
        std::transform(address.begin(), address.end(), address.begin(),
                       [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'F' ? c + 32 : c); });
        if (address.size() == 17 && address != "00:00:00:00:00:00")
            return address;
    }
    return {};
}

} // namespace platform::Network
