#pragma once

namespace platform {

const char* ProgramName();
const char* ProgramVersion();

// The build's version numbers, taken from the project version the program was built with.
int ProgramVersionMajor();
int ProgramVersionMinor();
int ProgramVersionPatch();
// The non-release version number: the build counter of this build.
int ProgramNonReleaseVersion();
// The notice line of the build; it ends with the four-digit year.
const char* ProgramLongVersion();

} // namespace platform
