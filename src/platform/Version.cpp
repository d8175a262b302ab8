#include "platform/Version.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace platform {

namespace {
// Part number index (0 major, 1 minor, 2 patch) of a "major.minor.patch" text; 0 where it is missing.
int VersionPart(int index) {
    const char* text = LINVEXA_VERSION;
    const char* end = text + std::strlen(text);
    for (int i = 0; i < index; ++i) {
        text = std::find(text, end, '.');
        if (text == end)
            return 0;
        ++text;
    }
    int value = 0;
    std::from_chars(text, end, value);
    return value;
}
} // namespace

const char* ProgramName() {
    return "Lin-Vexa";
}
const char* ProgramVersion() {
    return LINVEXA_VERSION;
}

int ProgramVersionMajor() {
    return VersionPart(0);
}
int ProgramVersionMinor() {
    return VersionPart(1);
}
int ProgramVersionPatch() {
    return VersionPart(2);
}
// A build that counts its builds passes the counter; one that does not is build 1.
#ifndef LINVEXA_BUILD_NUMBER
#define LINVEXA_BUILD_NUMBER 1
#endif

int ProgramNonReleaseVersion() {
    return LINVEXA_BUILD_NUMBER;
}

const char* ProgramLongVersion() {
    return "Lin-Vexa " LINVEXA_VERSION ", Copyright 2019";
}

} // namespace platform
