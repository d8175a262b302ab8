#include "platform/Version.h"

namespace platform {

const char* ProgramName() { return "Lin-Vexa"; }
const char* ProgramVersion() { return LINVEXA_VERSION; }

} // namespace platform
