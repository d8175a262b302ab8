#include "print/PdfPlatform.h"
#include "platform/gui/Desktop.h"
#include "platform/gui/MessageBox.h"

#include <gtest/gtest.h>

namespace {

TEST(PdfPlatformTest, DesktopHooksShowMessageBoxesAndOpenFiles) {
    std::vector<std::string> shown, opened;
    platform::gui::MessageDialog::SetResponder([&](const platform::gui::MessageDialog& box) {
        shown.push_back(box.message);
        return platform::gui::MessageDialog::Result::Action;
    });
    platform::gui::Desktop::SetOpener([&](const std::string& uri) {
        opened.push_back(uri);
        return true;
    });
    PdfPlatform::UseDesktop();
    PdfPlatform::ShowMessage("Incorrect unit: furlong");
    PdfPlatform::OpenFile("/tmp/Liste 1.pdf");
    PdfPlatform::SetMessageReporter({});
    PdfPlatform::SetFileOpener({});
    platform::gui::MessageDialog::SetResponder(nullptr);
    platform::gui::Desktop::SetOpener(nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"Incorrect unit: furlong"});
    EXPECT_EQ(opened, std::vector<std::string>{"file:///tmp/Liste%201.pdf"});
}

} // namespace
