#pragma once
// What the PDF writer needs from the desktop: a modal message box for its errors and a way to open a
// written file with the application registered for PDF. Both are hooks, so the writer itself stays
// headless; the toolkit layer installs the real ones at start-up, tests install recording ones.

#include <functional>
#include <string>

namespace PdfPlatform {

using MessageReporter = std::function<void(const std::string& message)>;
using FileOpener = std::function<void(const std::string& path)>;

// Each setter returns the hook it replaces, so a caller can put it back. An empty hook restores the
// default: messages go to standard error, files are not opened.
MessageReporter SetMessageReporter(MessageReporter reporter);
FileOpener SetFileOpener(FileOpener opener);

// Installs the desktop's own: a modal message box and the application registered for the file's type.
// The program calls it once at start-up.
void UseDesktop();

// Shows the message and returns when the user has dismissed it.
void ShowMessage(const std::string& message);
void OpenFile(const std::string& path);

} // namespace PdfPlatform
