#include "support/PartialCopies.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/Files.h"

namespace testsupport {

pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    if (child < 0 || ::waitpid(child, nullptr, 0) != child)
        throw std::runtime_error("no process could be started");
    return child;
}

std::string PartialCopyHost() {
    const std::string name = platform::Files::PartialCopyName("x").filename().string();
    const auto start = name.find('~') + 1;
    return name.substr(start, name.find('~', start) - start);
}

std::filesystem::path PartialCopyOf(const std::filesystem::path& target, const std::string& host, long long process) {
    return target.parent_path() /
           ("." + target.filename().string() + ".lvpart~" + host + "~" + std::to_string(process) + "~k1ll3dm1dway");
}

} // namespace testsupport
