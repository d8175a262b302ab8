// The note editor and the link entry dialog under the virtual display, filled and closed as a user
// does.

#include <gtest/gtest.h>

#include "core/StringUtils.h"
#include "platform/StyledText.h"
#include "platform/gui/Application.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/StyledTextArea.h"
#include "platform/gui/TextField.h"
#include "support/ModalDriver.h"
#include "support/TestEnv.h"
#include "ui/NotizBearbeiten.h"
#include "ui/StyleContainer.h"
#include "ui/URLEingabe.h"

using namespace platform::gui;
using testsupport::RunModal;

namespace {

class NotizBearbeitenTest : public ::testing::Test {
protected:
    void SetUp() override { RequireDisplay(); }
    void TearDown() override { Application::DoEvents(); }
};

TEST_F(NotizBearbeitenTest, FormAndButtonPlaces) {
    NotizBearbeiten d;
    EXPECT_EQ(d.Title(), "Notice");
    EXPECT_EQ(d.Width(), 591);
    EXPECT_FALSE(d.Resizable());
    EXPECT_EQ(d.OK->Left(), 399) << "OK stands left of Cancel";
    EXPECT_EQ(d.Abbrechen->Left(), 481);
    EXPECT_EQ(d.Titel->MaximumLength(), 250);
    EXPECT_EQ(d.TextFeld->MaximumLength(), 2048);
    EXPECT_FALSE(d.TextFeld->AcceptsTab());
    EXPECT_TRUE(d.TextFeld->SpellChecking()) << "the note marks misspelt words";
    EXPECT_FALSE(d.Titel->SpellChecking());
    EXPECT_EQ(d.Stile->TextFeld, d.TextFeld) << "the style bar is bound to the text";
}

TEST_F(NotizBearbeitenTest, ANewNoteConfirmedEmptyGivesTheRtfOfAnEmptyText) {
    NotizBearbeiten d;
    ASSERT_TRUE(RunModal(d, [&] { d.OK->Push(); }));
    std::string titel = "x", plain = "x", styled;
    EXPECT_TRUE(d.GetWerte(titel, plain, styled));
    EXPECT_EQ(titel, "");
    EXPECT_EQ(plain, "");
    EXPECT_FALSE(styled.empty());
    EXPECT_EQ(platform::StyledText::FromRTF(styled).Text(), "");
}

TEST_F(NotizBearbeitenTest, StoredNotesOpenFromTheirRtfOrElseTheirPlainText) {
    {
        NotizBearbeiten d;
        d.SetWerte("Plain", "line one\nline two", "");
        EXPECT_EQ(d.TextFeld->Text(), "line one\nline two");
        ASSERT_TRUE(RunModal(d, [&] { Simulate::PressKey(d, "Return"); }));
        std::string titel, plain, styled;
        ASSERT_TRUE(d.GetWerte(titel, plain, styled));
        EXPECT_EQ(titel, "Plain");
        EXPECT_EQ(plain, "line one\nline two");
        EXPECT_EQ(platform::StyledText::FromRTF(styled).Text(), "line one\nline two");
    }
    {
        platform::TextStyle bold;
        bold.bold = true;
        platform::StyledText text;
        text.Append("Grüße", bold);
        NotizBearbeiten d;
        d.SetWerte("Styled", "other plain text", StringUtils::KorrLinuxFromRTF(text.ToRTF()));
        EXPECT_EQ(d.TextFeld->Text(), "Grüße") << "the RTF wins over the plain text";
        ASSERT_TRUE(RunModal(d, [&] {
            d.TextFeld->SetFocus();
            d.TextFeld->Select(5, 0);
            Simulate::TypeText(d, "!");
            Simulate::Settle();
            d.OK->Push();
        }));
        std::string titel, plain, styled;
        ASSERT_TRUE(d.GetWerte(titel, plain, styled));
        const auto back = platform::StyledText::FromRTF(StringUtils::KorrLinuxToRTF(styled));
        ASSERT_EQ(back.RunCount(), 1u);
        EXPECT_TRUE(back.Runs()[0].style.bold);
        EXPECT_EQ(plain, back.Text());
        EXPECT_EQ(styled.find('\xff'), std::string::npos);
    }
}

TEST_F(NotizBearbeitenTest, CancelReturnsNothingWhateverWasFilledIn) {
    NotizBearbeiten d;
    d.SetWerte("Title", "Text", "");
    ASSERT_TRUE(RunModal(d, [&] {
        d.Titel->SetText("changed");
        Simulate::PressKey(d, "Escape");
    }));
    std::string titel = "x", plain = "x", styled = "x";
    EXPECT_FALSE(d.GetWerte(titel, plain, styled));
    EXPECT_EQ(titel + plain + styled, "");
}

TEST_F(NotizBearbeitenTest, TheLinkDialogProposesTheTitleFromTheAddress) {
    URLEingabe d;
    EXPECT_EQ(d.Title(), "Enter URL");
    EXPECT_EQ(d.OK->Left(), 253);
    EXPECT_EQ(d.Abbrechen->Left(), 335);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://www.example.org/a/b", "www.example.org"},
        {"http://https://abc.example/x", "abc.example"},
        {"ftp://files.example/x", "ftp:"},
        {"http://1234567", ""},
        {"http://12345678", "12345678"},
        {"http:///path/deep", ""},
        {"www.example.org", "www.example.org"},
        {"HTTPS://Upper.example/x", "Upper.example"},
    };
    for (const auto& [url, titel] : cases) {
        d.Titel->SetText("typed");
        d.URL->SetText(url);
        EXPECT_EQ(d.Titel->Text(), titel) << url;
    }
    ASSERT_TRUE(RunModal(d, [&] {
        d.URL->SetText("https://portal.example/login");
        d.Titel->SetText("Tenant portal "); // typed after the address: kept, blanks included
        d.TextFeld->SetText("login with the tenant number");
        d.OK->Push();
    }));
    std::string titel, text, url;
    ASSERT_TRUE(d.GetWerte(titel, text, url));
    EXPECT_EQ(titel, "Tenant portal ");
    EXPECT_EQ(text, "login with the tenant number");
    EXPECT_EQ(url, "https://portal.example/login");

    URLEingabe cancelled;
    ASSERT_TRUE(RunModal(cancelled, [&] {
        cancelled.URL->SetText("www.x.example");
        cancelled.Abbrechen->Push();
    }));
    EXPECT_FALSE(cancelled.GetWerte(titel, text, url));
    EXPECT_EQ(titel + text + url, "");
}

} // namespace
