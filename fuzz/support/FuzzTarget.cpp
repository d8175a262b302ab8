#include "support/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

std::map<std::string, Target>& Targets() {
    static std::map<std::string, Target> targets;
    return targets;
}

bool Register(const char* name, Target target) {
    Targets().emplace(name, std::move(target));
    return true;
}

void Fail(const char* file, int line, const std::string& what) {
    const std::string message = std::string(file) + ":" + std::to_string(line) + ": " + what;
#ifdef LINVEXA_FUZZ_BUILD
    std::fprintf(stderr, "Check failed: %s\n", message.c_str());
    std::abort();
#else
    throw CheckFailed(message);
#endif
}

} // namespace fuzz
