#include "print/PdfPlatform.h"

#include "platform/gui/Desktop.h"
#include "platform/gui/MessageBox.h"

#include <iostream>

namespace PdfPlatform {

namespace {

MessageReporter& Reporter() {
    static MessageReporter reporter;
    return reporter;
}

FileOpener& Opener() {
    static FileOpener opener;
    return opener;
}

} // namespace

MessageReporter SetMessageReporter(MessageReporter reporter) {
    MessageReporter previous = std::move(Reporter());
    Reporter() = std::move(reporter);
    return previous;
}

FileOpener SetFileOpener(FileOpener opener) {
    FileOpener previous = std::move(Opener());
    Opener() = std::move(opener);
    return previous;
}

void UseDesktop() {
    SetMessageReporter([](const std::string& message) { platform::gui::MsgBox(message); });
    SetFileOpener([](const std::string& path) { platform::gui::Desktop::OpenFile(path); });
}

void ShowMessage(const std::string& message) {
    if (Reporter()) {
        Reporter()(message);
    } else {
        std::cerr << message << '\n';
    }
}

void OpenFile(const std::string& path) {
    if (Opener()) {
        Opener()(path);
    }
}

} // namespace PdfPlatform
