#include "platform/SystemLog.h"

#include <syslog.h>

namespace platform {

namespace {

std::function<void(int, const std::string&)>& Sink() {
    static std::function<void(int, const std::string&)> sink;
    return sink;
}

// The trace texts describe the program's own steps, failed statements included; none of them asks
// an administrator to act, so they go out as information.
int Priority(int levelCode) {
    switch (levelCode) {
    case kLogLevelDebugText:
        return LOG_INFO;
    default:
        return LOG_NOTICE;
    }
}

} // namespace

void SystemLog(int levelCode, const std::string& text) {
    if (Sink()) {
        Sink()(levelCode, text);
        return;
    }
    static const bool opened = [] {
        openlog("Lin-Vexa", LOG_PID, LOG_USER);
        return true;
    }();
    (void)opened;
    syslog(LOG_USER | Priority(levelCode), "%s", text.c_str());
}

void SetSystemLogSink(std::function<void(int, const std::string&)> sink) {
    Sink() = std::move(sink);
}

} // namespace platform
