#pragma once
// The queries of the master data, in their own file.

namespace DBInterface {}
