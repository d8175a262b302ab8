#pragma once
// A fuzz target is a function of one input's bytes, written once:
//
//     LINVEXA_FUZZ_TARGET(Name) { ... use input ... }
//
// In the fuzz build (LINVEXA_FUZZ_ENTRY) it becomes libFuzzer's entry point; in the ordinary build it is
// registered under its name, and the replay test feeds it every file of corpus/<Name>/ and
// reproducers/<Name>/. A target states what must hold of the reader's answer with FUZZ_CHECK: a broken
// check aborts under the fuzzer (a finding) and fails the test in the replay.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

using Target = std::function<void(std::string_view input)>;

// The registered targets by name (ordinary build only).
std::map<std::string, Target>& Targets();
bool Register(const char* name, Target target);

// Raised by a broken check in the replay.
class CheckFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
[[noreturn]] void Fail(const char* file, int line, const std::string& what);

} // namespace fuzz

#define FUZZ_CHECK(condition, what)                                                                                    \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::fuzz::Fail(__FILE__, __LINE__, std::string(#condition) + ": " + (what));                                 \
    } while (false)

#ifdef LINVEXA_FUZZ_ENTRY
#define LINVEXA_FUZZ_TARGET(Name)                                                                                      \
    static void FuzzTarget_##Name(std::string_view input);                                                             \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                               \
        FuzzTarget_##Name(std::string_view(reinterpret_cast<const char*>(data), size));                               \
        return 0;                                                                                                      \
    }                                                                                                                  \
    static void FuzzTarget_##Name(std::string_view input)
#else
#define LINVEXA_FUZZ_TARGET(Name)                                                                                      \
    static void FuzzTarget_##Name(std::string_view input);                                                             \
    [[maybe_unused]] static const bool FuzzTargetRegistered_##Name = ::fuzz::Register(#Name, &FuzzTarget_##Name);      \
    static void FuzzTarget_##Name(std::string_view input)
#endif
