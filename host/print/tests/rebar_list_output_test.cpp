// The print command's three branches over print rows of stub members: the pipe with its
// tips, the ".elb" file with its folders and a failed write, and the printer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/print/print_rows.h"
#include "host/print/rebar_list_output.h"
#include "host/quantity/tests/list_fixture.h"
#include "platform/print/printer_catalog.h"
#include "platform/print/tests/print_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace host::print;
using listtest::ListBar;

// Stands in for the dialogs: tips and messages pile up in call order, and AskListFile returns the
// preset answer, where an empty answer plays the cancelled dialog. folderAsked and nameAsked hold
// just the latest call.
struct RecordingUi final : RebarListOutputUi {
    std::vector<std::wstring> tips, messages;
    std::wstring folderAsked, nameAsked, answer;
    // A null text is stored as an empty one, because building a std::wstring from a null pointer
    // is undefined.
    void Tip(const wchar_t* text) override { tips.push_back(text ? text : L""); }
    void Message(const wchar_t* text) override { messages.push_back(text ? text : L""); }
    std::wstring AskListFile(const std::wstring& folder, const std::wstring& name) override {
        folderAsked = folder;
        nameAsked = name;
        return answer;
    }
};

class RebarListOutputTest : public listtest::ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        // The process id keeps test processes that run side by side out of each other's folder,
        // and remove_all clears what an earlier process with the same id left.
        dir_ = fs::temp_directory_path() / ("quarnel-list-output-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        set_.memberIds = {AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"")})};
        // CollectMembers builds the rows from memberIds, so the ids come first. job_ then points
        // at set_.rows itself, so a row changed later in a test is seen by the next run.
        set_.CollectMembers(&Db());
        job_.source.rows = &set_.rows;
        job_.source.title = L"一号楼梁料表";
        job_.source.projectText = L"工程甲";
        job_.source.positionText = L"一层";
        job_.projectFolder = dir_.wstring();
        job_.floorName = L"1F";
        job_.floorCount = 1;
    }
    void TearDown() override {
        fs::remove_all(dir_);
        ListFixture::TearDown();
    }
    fs::path dir_;
    PrintRowSet set_;
    RebarListOutputJob job_;
    RecordingUi ui_;
};

TEST_F(RebarListOutputTest, FileBranchMakesTheFoldersAndWritesTheDocument) {
    job_.outputText = kOutputToFile;
    ui_.answer = (dir_ / "list.elb").wstring();
    RunRebarListOutput(job_, ui_);
    EXPECT_EQ(ui_.nameAsked, L"一号楼梁料表");
    // SetUp makes only dir_, so these three levels come from the run: 料表, the project text, the
    // floor name. The file goes where the answer says, not into this folder.
    EXPECT_TRUE(fs::is_directory(dir_ / "料表" / "工程甲" / "1F")) << fs::path(ui_.folderAsked);
    const std::string bytes = printtest::ReadAll(dir_ / "list.elb");
    EXPECT_EQ(bytes, BuildRebarListDocument(job_));
    EXPECT_NE(bytes.find("<Document"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 11), "</Document>");
    EXPECT_TRUE(ui_.messages.empty());

    // A network project gets no initial folder.
    job_.projectFolder = L"IP:10.0.0.1\\proj";
    // The earlier run left a path in folderAsked, so an empty text here shows that AskListFile was
    // called again.
    RunRebarListOutput(job_, ui_);
    EXPECT_EQ(ui_.folderAsked, L"");
}

TEST_F(RebarListOutputTest, UnwritableFileIsReportedCancelWritesNothing) {
    job_.outputText = kOutputToFile;
    // The parent folder does not exist, so the file cannot be created.
    ui_.answer = (dir_ / "no-such-folder" / "list.elb").wstring();
    RunRebarListOutput(job_, ui_);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0], kListFileWriteFailed);
    ui_.answer.clear();
    ui_.messages.clear();
    RunRebarListOutput(job_, ui_);
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(RebarListOutputTest, PipeWithoutServerGivesItsTip) {
    job_.outputText = kOutputToPipe;
    RunRebarListOutput(job_, ui_);
    ASSERT_EQ(ui_.tips.size(), 1u);
    EXPECT_EQ(ui_.tips[0], L"没有准备好料表！");
}

TEST_F(RebarListOutputTest, PrinterBranchCountsThenPrints) {
    job_.outputText = platform::print::kPdfPrinterName;
    job_.printCover = true;
    const std::wstring out = (dir_ / "printed.pdf").wstring();
    // The job keeps a raw pointer, so out must outlive the runs that use it.
    job_.printOutputFile = out.c_str();
    // A 份数 of 0 prints one copy, without a word.
    job_.copiesText = L"0";
    EXPECT_EQ(RunRebarListOutput(job_, ui_), 1);
    EXPECT_TRUE(fs::exists(dir_ / "printed.pdf"));
    EXPECT_TRUE(ui_.messages.empty());
    // Without removing the file, the check after the second run would pass on the first run's
    // output.
    fs::remove(dir_ / "printed.pdf");
    job_.copiesText = L"1";
    EXPECT_EQ(RunRebarListOutput(job_, ui_), 1);
    EXPECT_TRUE(fs::exists(dir_ / "printed.pdf"));
    EXPECT_TRUE(ui_.messages.empty());
    // A printer that cannot be opened ends the job with a word, not in silence.
    job_.outputText = L"没有这台打印机";
    EXPECT_EQ(RunRebarListOutput(job_, ui_), -1);
    EXPECT_EQ(ui_.messages, std::vector<std::wstring>{kPrinterFailed});
    // A row that no page can hold: nothing is printed, and the user is told why.
    ui_.messages.clear();
    job_.outputText = platform::print::kPdfPrinterName;
    const fs::path cut = dir_ / "cut.pdf";
    const std::wstring cutPath = cut.wstring();
    job_.printOutputFile = cutPath.c_str();
    // The last row's length cell grows by 200 lines, more than a page holds; job_ sees this
    // through its pointer to the rows.
    for (int i = 0; i < 200; ++i) set_.rows.back().lengthText += L"6000\n";
    EXPECT_EQ(RunRebarListOutput(job_, ui_), -1);
    EXPECT_EQ(ui_.messages, std::vector<std::wstring>{kRowTooTall});
    EXPECT_FALSE(fs::exists(cut)) << "no part of the list is printed";
}

} // namespace
