#pragma once
// Partial copies as a copy killed midway leaves them, for the tests of their clean-up.

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace testsupport {

// The number of a process of this computer that has ended (and been collected).
pid_t EndedProcess();

// This computer's name as the program writes it into its partial copies' names.
std::string PartialCopyHost();

// The name a partial copy of the target gets from the given computer and process.
std::filesystem::path PartialCopyOf(const std::filesystem::path& target, const std::string& host, long long process);

} // namespace testsupport
