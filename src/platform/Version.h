#pragma once

namespace platform {

const char* ProgramName();
const char* ProgramVersion();

} // namespace platform
