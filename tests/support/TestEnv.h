#pragma once
// Environment of the tests: the virtual display for window tests and private temporary folders.
//
// Window tests begin with RequireDisplay(); it skips the test when no display can be opened, and
// fails it instead when CI=true, where a missing display is a fault of the set-up.

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace testenv {

// Opens the display and starts the toolkit once per test process. Before that, HOME and the XDG
// folders point into a private temporary folder, so no test touches the user's files.
bool InitToolkit();
// The window tests' temporary folder is the one all tests use.
using TempDir = testsupport::TempDir;

// The desktop's clipboard is one for all test programs on the display; tests that use it hold this lock
// for their whole run, so tests in parallel processes do not take the clipboard from each other. On
// release the lock gives the clipboard up: a test program still holds it while it ends, answering no
// one, and the next test's question for the clipboard's text would wait GTK's 30-second time-out.
class ClipboardLock {
public:
    ClipboardLock();
    ~ClipboardLock();
    ClipboardLock(const ClipboardLock&) = delete;
    ClipboardLock& operator=(const ClipboardLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace testenv

#define RequireDisplay()                                                                                               \
    do {                                                                                                               \
        if (!::testenv::InitToolkit()) {                                                                               \
            if (::testsupport::InCI())                                                                                 \
                FAIL() << "No display for the window tests (CI=true)";                                                 \
            else                                                                                                       \
                GTEST_SKIP() << "No display for the window tests";                                                     \
        }                                                                                                              \
    } while (false)
