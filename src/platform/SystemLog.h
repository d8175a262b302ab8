#pragma once
// The operating system's log. Callers pass the program's own level codes; the mapping to the
// system's priorities lives here.

#include <functional>
#include <string>

namespace platform {

// Level code of trace and debug texts.
constexpr int kLogLevelDebugText = 1005;

// Sends one text to the system log (syslog on Linux).
void SystemLog(int levelCode, const std::string& text);

// Tests capture what would go to the system log; an empty function restores the real log.
void SetSystemLogSink(std::function<void(int levelCode, const std::string& text)> sink);

} // namespace platform
