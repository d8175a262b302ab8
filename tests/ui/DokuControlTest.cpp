// The documents panel under the virtual display on both backends: documents added through its dialogs,
// by drop and by the file dialog, saved and removed with the host's save, opened only through the
// desktop's opener, edited in place, and a moved file found again and carried over to its neighbours.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "core/DBInterfaceStammdaten.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Desktop.h"
#include "platform/gui/Drop.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/StyledTextArea.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"
#include "support/DBFixture.h"
#include "support/ModalQueue.h"
#include "support/TestEnv.h"
#include "support/TestPreferences.h"
#include "ui/DokuControl.h"
#include "ui/DokuListe.h"
#include "ui/ListColumns.h"
#include "ui/NotizBearbeiten.h"
#include "ui/StyleContainer.h"
#include "ui/URLEingabe.h"
#include "ui/dialogs/CautionMeldung.h"
#include "ui/dialogs/LoeschMeldung.h"

using namespace platform::gui;
using testsupport::ModalQueue;
namespace fs = std::filesystem;
namespace DL = DokuListe;

namespace {

struct Row {
    std::string mandant, motherID, titel, textfeld, url, pfadAbs, pfadShell, textStyled;
    std::int64_t art = 0;
};

class DokuControlTest : public testsupport::DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        RequireDisplay();
        prefs = std::make_unique<TestPreferences>(testsupport::kClientA);
        Desktop::SetOpener([this](const std::string& uri) {
            opened.push_back(uri);
            return true;
        });
        host = std::make_unique<Window>(Window::Kind::Document, 640, 270);
        panel = std::make_unique<DokuControl>(*host, "Dokumente", 10, 10);
        host->Show();
        Application::DoEvents();
    }
    void TearDown() override {
        panel.reset();
        host.reset();
        Desktop::SetOpener(nullptr);
        FileDialog::SetResponder(nullptr);
        Application::DoEvents();
        prefs.reset();
        DBFixture::TearDown();
    }

    ListBox& List() { return *panel->HauptListe; }

    void Save() {
        panel->SchreibeListe();
        ASSERT_TRUE(db().Commit()) << db().ErrorMessage();
    }

    std::map<std::string, Row> Stored() {
        std::map<std::string, Row> rows;
        auto rs = db().Select("SELECT * FROM Dokumente ORDER BY ID");
        for (; rs && !rs->AtEnd(); rs->MoveNext()) {
            Row r;
            r.mandant = rs->StringValue("Mandant");
            r.motherID = rs->StringValue("MotherID");
            r.art = rs->Int64Value("Art");
            r.titel = rs->StringValue("Titel");
            r.textfeld = rs->StringValue("Textfeld");
            r.url = rs->StringValue("URL");
            r.pfadAbs = rs->StringValue("DateiPfadAbs");
            r.pfadShell = rs->StringValue("DateiPfadShell");
            r.textStyled = rs->StringValue("TextStyled");
            rows[rs->StringValue("ID")] = r;
        }
        return rows;
    }

    void AddStored(const std::string& client, const std::string& id, const std::string& mother, int art,
                   const std::string& titel, const std::string& text, const std::string& abs = "",
                   const std::string& shell = "", const std::string& url = "") {
        AddFor(client, "Dokumente",
               {{"ID", platform::db::Value(id)},
                {"MotherID", platform::db::Value(mother)},
                {"Art", platform::db::Value(static_cast<long long>(art))},
                {"Titel", platform::db::Value(titel)},
                {"Textfeld", platform::db::Value(text)},
                {"URL", platform::db::Value(url)},
                {"DateiPfadAbs", platform::db::Value(abs)},
                {"DateiPfadShell", platform::db::Value(shell)},
                {"TextStyled", platform::db::Value(std::string())}});
    }

    static fs::path Touch(const fs::path& path) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
        return path;
    }

    int RowOfId(const std::string& id) {
        for (int r = 0; r < List().RowCount(); ++r)
            if (List().Cell(r, DL::kID) == id)
                return r;
        return -1;
    }

    std::unique_ptr<TestPreferences> prefs;
    std::unique_ptr<Window> host;
    std::unique_ptr<DokuControl> panel;
    std::vector<std::string> opened;
    testenv::TempDir files;
};

TEST_P(DokuControlTest, DocumentsAddedThroughThePanelAreStoredWithTheRecordsSave) {
    panel->ErstelleListe("M1");
    EXPECT_EQ(List().RowCount(), 0);
    EXPECT_FALSE(panel->Loeschen->Enabled());
    EXPECT_FALSE(panel->Oeffnen->Enabled());
    EXPECT_EQ(List().Heading(0), "Type");
    EXPECT_EQ(List().Heading(2), "Text");

    const fs::path datei = Touch(files / "Mietvertrag 2024.pdf");
    FileDialog::SetResponder([&](const FileDialog::Request& r) -> std::optional<fs::path> {
        EXPECT_TRUE(r.filters.empty());
        return datei;
    });
    ModalQueue answers;
    answers
        .Then<URLEingabe>([](URLEingabe& d) {
            d.Titel->SetText("typed first");
            d.URL->SetText("https://www.example.org/tenants/list");
            d.TextFeld->SetText("tenant portal");
            d.OK->Push();
        })
        .Then<NotizBearbeiten>([](NotizBearbeiten& d) {
            d.Titel->SetText("Call");
            d.TextFeld->SetText("Heating fails\nagain");
            d.TextFeld->Select(0, 7);
            d.Stile->BoldButton->Push();
            d.OK->Push();
        });
    panel->UrlEinfuegen->Push();
    panel->NotizEinfuegen->Push();
    panel->DateiEinfuegen->Push();
    EXPECT_EQ(answers.Pending(), 0u);
    EXPECT_EQ(answers.Forced(), 0);

    DropItem text;
    text.texts = {"www.hausverwaltung.example"};
    text.files = {datei}; // text wins over files in the same drag
    ASSERT_TRUE(Drop::Deliver(List(), text));
    DropItem two;
    two.files = {Touch(files / "a.txt"), Touch(files / "b.txt")};
    ASSERT_TRUE(Drop::Deliver(List(), two));

    ASSERT_EQ(List().RowCount(), 6);
    EXPECT_EQ(List().Cell(0, DL::kArtName), "URL");
    EXPECT_EQ(List().Cell(0, DL::kTitel), "www.example.org") << "the title follows the address";
    EXPECT_EQ(List().Cell(1, DL::kArtName), "Notice");
    EXPECT_EQ(List().Cell(1, DL::kText), "Heating failsagain") << "an added note loses its line feeds";
    EXPECT_EQ(List().Cell(2, DL::kTitel), "Mietvertrag 2024.pdf");
    EXPECT_EQ(List().Cell(3, DL::kURL), "www.hausverwaltung.example");
    EXPECT_EQ(List().Cell(5, DL::kTitel), "b.txt");
    for (int r = 0; r < 6; ++r)
        EXPECT_TRUE(List().CellCheck(r, DL::kGeaendert)) << r;

    // Nothing reaches the table before the host saves.
    EXPECT_TRUE(Stored().empty());
    Save();
    const auto rows = Stored();
    ASSERT_EQ(rows.size(), 6u);
    const Row& link = rows.at(List().Cell(0, DL::kID));
    EXPECT_EQ(link.mandant, testsupport::kClientA);
    EXPECT_EQ(link.motherID, "M1");
    EXPECT_EQ(link.art, 1);
    EXPECT_EQ(link.url, "https://www.example.org/tenants/list");
    EXPECT_EQ(link.textfeld, "tenant portal");
    const Row& note = rows.at(List().Cell(1, DL::kID));
    EXPECT_EQ(note.art, 3);
    EXPECT_EQ(note.titel, "Call");
    EXPECT_NE(note.textStyled.find("\\b"), std::string::npos) << note.textStyled;
    const Row& file = rows.at(List().Cell(2, DL::kID));
    EXPECT_EQ(file.art, 2);
    EXPECT_EQ(file.pfadAbs, datei.string());
    EXPECT_EQ(file.textfeld, datei.string());
    EXPECT_EQ(StringUtils::ShellPathKorrektur(file.pfadShell), datei.string());
    EXPECT_NE(file.pfadShell, datei.string()) << "the blank is escaped in the shell form";

    // Loaded again: in the order of the identifiers as text, unmarked, the note's text not editable.
    panel->ErstelleListe("M1");
    ASSERT_EQ(List().RowCount(), 6);
    for (int r = 0; r + 1 < 6; ++r)
        EXPECT_LT(List().Cell(r, DL::kID), List().Cell(r + 1, DL::kID));
    for (int r = 0; r < 6; ++r) {
        EXPECT_FALSE(List().CellCheck(r, DL::kGeaendert));
        const bool note = List().Cell(r, DL::kArt) == "3";
        EXPECT_EQ(List().GetCellType(r, DL::kText) == ListBox::CellType::Normal, note) << r;
    }
}

TEST_P(DokuControlTest, OnlyMarkedRowsAreRewrittenAndRemovedRowsDeletedOnSave) {
    AddStored(testsupport::kClientA, "1000", "M1", 1, "Portal", "portal", "", "", "www.a.example");
    AddStored(testsupport::kClientA, "999", "M1", 2, "Plan", "/x/plan.pdf", "/x/plan.pdf", "/x/plan.pdf");
    AddStored(testsupport::kClientA, "998", "M1", 4, "Odd", "odd");
    AddStored(testsupport::kClientA, "500", "M2", 1, "Other record", "");
    ASSERT_TRUE(db().Commit());
    panel->ErstelleListe("M1");
    ASSERT_EQ(List().RowCount(), 3);
    EXPECT_EQ(List().Cell(0, DL::kID), "1000") << "identifiers compare as text";
    EXPECT_EQ(List().Cell(1, DL::kID), "998");
    EXPECT_EQ(List().Cell(1, DL::kArtName), "") << "an unknown kind has no name";

    // Editing a title in place, as the user does: start the edit, type, press Return.
    // Keys reach the window once the desktop has mapped it, which may take a moment on a busy machine.
    List().SetListIndex(0);
    for (int attempt = 0; attempt < 10 && List().Cell(0, DL::kTitel) != "Portal new"; ++attempt) {
        Application::DoEventsUntil([] { return false; }, std::chrono::milliseconds(100 * attempt));
        host->Activate();
        List().SetFocus();
        List().EditCell(0, DL::kTitel);
        Simulate::Settle();
        Simulate::PressKey(*host, "Ctrl+A");
        Simulate::TypeText(*host, "Portal new");
        Simulate::PressKey(*host, "Return");
        Simulate::Settle();
    }
    EXPECT_EQ(List().Cell(0, DL::kTitel), "Portal new");
    EXPECT_TRUE(List().CellCheck(0, DL::kGeaendert));
    EXPECT_FALSE(List().CellCheck(1, DL::kGeaendert));
    // The address is never rewritten from the list.
    List().SetCell(0, DL::kURL, "www.changed.example");
    List().SetCell(1, DL::kTitel, "unmarked edit");

    // Removing asks first; Cancel keeps everything.
    List().SetListIndex(-1);
    List().SetSelected(1, true);
    List().SetSelected(2, true);
    EXPECT_TRUE(panel->Loeschen->Enabled());
    EXPECT_FALSE(panel->Oeffnen->Enabled()) << "two rows selected";
    {
        ModalQueue answers;
        answers.Then<LoeschMeldung>([](LoeschMeldung& d) { d.Abbrechen().Push(); });
        panel->Loeschen->Push();
        EXPECT_EQ(List().RowCount(), 3);
        EXPECT_TRUE(panel->LoeschListe.empty());
    }
    {
        ModalQueue answers;
        answers.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        panel->Loeschen->Push();
    }
    ASSERT_EQ(List().RowCount(), 1);
    EXPECT_EQ(panel->LoeschListe, (std::vector<std::string>{"999", "998"})) << "taken from the last row up";
    EXPECT_EQ(Stored().size(), 4u) << "removed rows stay until the save";

    Save();
    auto rows = Stored();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at("1000").titel, "Portal new");
    EXPECT_EQ(rows.at("1000").url, "www.a.example");
    EXPECT_TRUE(rows.count("500"));
    // A second save repeats the deletions harmlessly.
    Save();
    EXPECT_EQ(Stored().size(), 2u);
}

TEST_P(DokuControlTest, LinksFilesAndNotesOpenByKind) {
    const fs::path datei = Touch(files / "Abrechnung 2023.pdf");
    AddStored(testsupport::kClientA, "11", "M1", 1, "Site", "", "", "", "www.example.org");
    AddStored(testsupport::kClientA, "12", "M1", 1, "Odd", "", "", "", "-x http://evil.example; rm -rf ~");
    AddStored(testsupport::kClientA, "13", "M1", 2, "Statement", datei.string(), datei.string(),
              DokuControl::ShellPfad(datei));
    AddStored(testsupport::kClientA, "14", "M1", 3, "Note", "plain\ntext");
    ASSERT_TRUE(db().Commit());
    panel->ErstelleListe("M1");
    ASSERT_EQ(List().RowCount(), 4);

    List().SetListIndex(RowOfId("11"));
    EXPECT_TRUE(panel->Oeffnen->Enabled());
    panel->Oeffnen->Push();
    List().SetListIndex(RowOfId("12"));
    panel->HauptListe_DoubleClick();
    List().SetListIndex(RowOfId("13"));
    panel->Oeffnen->Push();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "http://www.example.org");
    EXPECT_EQ(opened[1], "http://-x http://evil.example; rm -rf ~")
        << "a web scheme counts only at the beginning; handed over whole, as one address";
    EXPECT_EQ(opened[2].rfind("file://", 0), 0u);
    EXPECT_NE(opened[2].find("Abrechnung%202023.pdf"), std::string::npos) << opened[2];

    // A note opens in the note editor; Cancel keeps the row, OK takes the texts as returned.
    const int note = RowOfId("14");
    List().SetListIndex(note);
    {
        ModalQueue answers;
        answers.Then<NotizBearbeiten>([](NotizBearbeiten& d) {
            EXPECT_EQ(d.Titel->Text(), "Note");
            EXPECT_EQ(d.TextFeld->Text(), "plain\ntext");
            d.Titel->SetText("changed");
            d.Abbrechen->Push();
        });
        panel->Oeffne();
    }
    EXPECT_EQ(List().Cell(note, DL::kTitel), "Note");
    EXPECT_FALSE(List().CellCheck(note, DL::kGeaendert));
    {
        ModalQueue answers;
        answers.Then<NotizBearbeiten>([](NotizBearbeiten& d) {
            d.TextFeld->SetText("one\ntwo");
            d.OK->Push();
        });
        panel->Oeffne();
    }
    EXPECT_EQ(List().Cell(note, DL::kText), "one\ntwo") << "an edited note keeps its line feeds";
    EXPECT_FALSE(List().Cell(note, DL::kTextStyled).empty());
    EXPECT_TRUE(List().CellCheck(note, DL::kGeaendert));
    EXPECT_EQ(opened.size(), 3u);
}

TEST_P(DokuControlTest, AMovedFileIsPickedAgainAndItsFolderCarriedOverToSimilarDocuments) {
    const fs::path alt = files / "Akten";
    const fs::path neu = files / "Archiv neu";
    const fs::path gewaehlt = Touch(neu / "Vertrag.pdf");
    const auto add = [&](const std::string& client, const std::string& id, const std::string& mother,
                         const fs::path& p) {
        AddStored(client, id, mother, 2, p.filename().string(), "own text", p.string(), DokuControl::ShellPfad(p));
    };
    add(testsupport::kClientA, "21", "M1", alt / "Vertrag.pdf");
    add(testsupport::kClientA, "22", "M1", alt / "Unter" / "Plan.pdf");
    add(testsupport::kClientB, "23", "X9", alt / "Brief.pdf");
    add(testsupport::kClientA, "24", "M1", files / "Akten2" / "Fremd.pdf"); // a sibling folder
    AddStored(testsupport::kClientA, "25", "M1", 1, "Link", "", "", "", "www.example.org");
    ASSERT_TRUE(db().Commit());
    panel->ErstelleListe("M1");
    panel->EinfuegeURL("unsaved", "", "www.new.example");
    ASSERT_EQ(List().RowCount(), 5);

    FileDialog::SetResponder([&](const FileDialog::Request&) -> std::optional<fs::path> { return gewaehlt; });
    List().SetListIndex(RowOfId("21"));
    {
        ModalQueue answers;
        answers
            .Then<CautionMeldung>([](CautionMeldung& d) {
                EXPECT_EQ(d.Title(), "File not found");
                d.OK().Push();
            })
            .Then<CautionMeldung>([](CautionMeldung& d) {
                EXPECT_EQ(d.Title(), "Transfer changes");
                d.OK().Push();
            });
        panel->Oeffnen->Push();
        EXPECT_EQ(answers.Pending(), 0u);
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("Vertrag.pdf"), std::string::npos);

    // Written at once, for every client, only where both paths lay in the old folder.
    const auto rows = Stored();
    const std::string neuAbs = neu.string() + "/";
    EXPECT_EQ(rows.at("21").pfadAbs, neuAbs + "Vertrag.pdf");
    EXPECT_EQ(rows.at("22").pfadAbs, neuAbs + "Unter/Plan.pdf");
    EXPECT_EQ(rows.at("22").textfeld, neuAbs + "Unter/Plan.pdf");
    EXPECT_EQ(rows.at("22").pfadShell, DokuControl::ShellPfad(neu) + "/Unter/Plan.pdf");
    EXPECT_EQ(rows.at("23").pfadAbs, neuAbs + "Brief.pdf");
    EXPECT_EQ(rows.at("24").pfadAbs, (files / "Akten2" / "Fremd.pdf").string());
    EXPECT_EQ(rows.at("24").textfeld, "own text");
    // The reload drops what was never saved and shows the new places.
    ASSERT_EQ(List().RowCount(), 4);
    EXPECT_EQ(RowOfId(""), -1);
    EXPECT_EQ(List().Cell(RowOfId("22"), DL::kText), neuAbs + "Unter/Plan.pdf");
    EXPECT_FALSE(List().CellCheck(RowOfId("21"), DL::kGeaendert));
}

TEST_P(DokuControlTest, DecliningTheTransferChangesOnlyTheRowInTheList) {
    const fs::path gewaehlt = Touch(files / "B" / "Vertrag.pdf");
    const fs::path fehlt = files / "A" / "Vertrag.pdf";
    AddStored(testsupport::kClientA, "31", "M1", 2, "Vertrag.pdf", fehlt.string(), fehlt.string(),
              DokuControl::ShellPfad(fehlt));
    AddStored(testsupport::kClientA, "32", "M1", 2, "Other.pdf", "", (files / "A" / "Other.pdf").string(),
              DokuControl::ShellPfad(files / "A" / "Other.pdf"));
    ASSERT_TRUE(db().Commit());
    panel->ErstelleListe("M1");
    FileDialog::SetResponder([&](const FileDialog::Request&) -> std::optional<fs::path> { return gewaehlt; });
    const int r = RowOfId("31");
    List().SetListIndex(r);

    // Cancel in the first warning: nothing changes and nothing opens.
    {
        ModalQueue answers;
        answers.Then<CautionMeldung>([](CautionMeldung& d) { d.Abbrechen().Push(); });
        panel->Oeffne();
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(List().CellCheck(r, DL::kGeaendert));

    {
        ModalQueue answers;
        answers.Then<CautionMeldung>([](CautionMeldung& d) { d.OK().Push(); })
            .Then<CautionMeldung>([](CautionMeldung& d) { d.Abbrechen().Push(); });
        panel->Oeffne();
        EXPECT_EQ(answers.Pending(), 0u);
    }
    EXPECT_EQ(opened.size(), 1u) << "the picked file opens also when the transfer is declined";
    EXPECT_EQ(List().Cell(r, DL::kPfadAbs), gewaehlt.string());
    EXPECT_EQ(List().Cell(r, DL::kText), fehlt.string()) << "title and text keep their values";
    EXPECT_TRUE(List().CellCheck(r, DL::kGeaendert));
    EXPECT_EQ(Stored().at("32").pfadAbs, (files / "A" / "Other.pdf").string());
    EXPECT_EQ(Stored().at("31").pfadAbs, fehlt.string()) << "the list reaches the table with the save only";
    Save();
    EXPECT_EQ(Stored().at("31").pfadAbs, gewaehlt.string());
}

TEST_P(DokuControlTest, KeysButtonsAndColumnWidths) {
    AddStored(testsupport::kClientA, "41", "M1", 1, "Link", "", "", "", "www.example.org");
    AddStored(testsupport::kClientA, "42", "M1", 2, "File", "/f", "/f", "/f");
    ASSERT_TRUE(db().Commit());
    panel->ErstelleListe("M1");
    for (const char* arrow : {"\x1d", "\x1e", "\x1f"}) {
        KeyEvent key;
        key.key = arrow;
        EXPECT_TRUE(panel->HauptListe_KeyDown(key));
    }
    KeyEvent f;
    f.key = "f";
    EXPECT_TRUE(panel->HauptListe_KeyDown(f)) << "jumps to the first File row";
    KeyEvent z;
    z.key = "z";
    EXPECT_FALSE(panel->HauptListe_KeyDown(z));
    KeyEvent left;
    left.key = "\x1c";
    EXPECT_FALSE(panel->HauptListe_KeyDown(left));

    List().SetListIndex(0);
    EXPECT_TRUE(panel->Loeschen->Enabled());
    EXPECT_TRUE(panel->Oeffnen->Enabled());
    List().SetListIndex(-1);
    EXPECT_FALSE(panel->Loeschen->Enabled());

    // The widths one panel leaves are those the next one starts with.
    List().SetColumnWidths("150,90,300");
    Application::DoEvents();
    panel->Close();
    std::string stored;
    GlobaleDaten::VorEin->GetFensterWert("DokuListe", 1, stored);
    EXPECT_EQ(ListColumns::SplitFields(stored, ',').size(), 3u) << stored;
    Window other(Window::Kind::Document, 640, 270);
    DokuControl second(other, "Dokumente", 10, 10);
    EXPECT_EQ(second.HauptListe->ColumnWidths(), stored);
}

INSTANTIATE_BACKENDS(DokuControlTest);

TEST(DokuControlShellPfad, SpecialCharactersAreEscapedAndComeBackWithoutBackslashes) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/home/a/plain.pdf", "/home/a/plain.pdf"},
        {"/home/a/My Files/x (1).pdf", "/home/a/My\\ Files/x\\ \\(1\\).pdf"},
        {"/tmp/it's;$HOME&.txt", "/tmp/it\\'s\\;\\$HOME\\&.txt"},
    };
    for (const auto& [path, shell] : cases) {
        EXPECT_EQ(DokuControl::ShellPfad(path), shell);
        EXPECT_EQ(StringUtils::ShellPathKorrektur(shell), path);
    }
}

} // namespace
