// The one message of a project save: the files not written grouped by the system's reason,
// the model's words first when the model was not written, the modules' warnings held while
// the report is open, the box after a question shown as it comes, and one box at the end.
#include "host/view/project_save_report.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "platform/kernel/error.h"
#include "tolvek/sys/model/model_messages.h"

namespace {

struct SaveBox {
    std::wstring text;
    std::wstring caption;
};

std::vector<SaveBox> g_saveBoxes;

int RecordSaveBox(void*, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    g_saveBoxes.push_back({text ? text : L"", caption ? caption : L""});
    return IDOK;
}

class ProjectSaveReportTest : public testing::Test {
protected:
    void SetUp() override {
        g_saveBoxes.clear();
        PlatformSetMessageBoxHook(&RecordSaveBox, nullptr);
    }
    void TearDown() override { PlatformSetMessageBoxHook(nullptr, nullptr); }
};

const std::wstring kFull = sys::SaveErrorText(ERROR_DISK_FULL);

// A full disk: the model, the host's files and the modules' files, which say only which file
// (the reason is the system's when the module said so), and a module's own words.
TEST_F(ProjectSaveReportTest, AFullDiskIsOneMessageThatNamesEveryFileAndWhy) {
    ProjectSaveReport report;
    report.Failed({L"/p/楼层/料表.lb", kFull});
    report.ModelFailed({L"/p/楼层/Partition.data\n/p/楼层/工程.raro", kFull});
    SetLastError(ERROR_DISK_FULL);
    EXPECT_TRUE(ProjectSaveReport::Hold(L"保存文件失败!\n/p/墙/墙表.f", MB_OK | MB_ICONWARNING));
    EXPECT_TRUE(ProjectSaveReport::Hold(L"梁设置保存失败，请检查工程文件夹是否可写。\n/p/楼层/梁设置.xml",
                                        MB_OK | MB_ICONWARNING));
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_TRUE(ProjectSaveReport::Hold(L"保存文件失败!\n/p/柱/柱设置.xml", MB_OK | MB_ICONERROR));
    report.Failed({L"/p/图纸/Sheet.xml", kFull});
    EXPECT_TRUE(report.HasFailures());
    EXPECT_EQ(report.Text(), L"保存文件失败!\n校验不成功!\n" + kFull +
                                 L"\n/p/楼层/料表.lb\n/p/楼层/Partition.data\n/p/楼层/工程.raro\n/p/墙/墙表.f\n/p/图纸/Sheet.xml\n\n" +
                                 sys::SaveErrorText(ERROR_ACCESS_DENIED) +
                                 L"\n/p/柱/柱设置.xml\n\n梁设置保存失败，请检查工程文件夹是否可写。\n/p/楼层/梁设置.xml\n\n"
                                 L"未写入的文件均保持原样。");
    report.Show(nullptr);
    ASSERT_EQ(g_saveBoxes.size(), 1u);
    EXPECT_EQ(g_saveBoxes[0].caption, L"保存文件");
    EXPECT_FALSE(report.HasFailures());
    report.Show(nullptr);
    EXPECT_EQ(g_saveBoxes.size(), 1u) << "said once";
}

// A question is asked at once, and the box after it says what became of the answer: shown
// as it comes. A box that warns of nothing is no failure, and a box of another thread is not
// the save's.
TEST_F(ProjectSaveReportTest, QuestionsTheBoxAfterThemAndPlainBoxesAreNotHeld) {
    ProjectSaveReport report;
    EXPECT_FALSE(ProjectSaveReport::Hold(L"是否替换？", MB_YESNO | MB_ICONQUESTION));
    EXPECT_FALSE(ProjectSaveReport::Hold(L"料表.lb无法另存为“料表.lb.damaged”，该文件未改写。", MB_OK | MB_ICONWARNING));
    EXPECT_TRUE(ProjectSaveReport::Hold(L"保存文件失败!\n/p/a.xml", MB_OK | MB_ICONWARNING));
    EXPECT_FALSE(ProjectSaveReport::Hold(L"模型已生成", MB_OK));
    EXPECT_FALSE(ProjectSaveReport::Hold(L"提示", MB_OK | MB_ICONINFORMATION));
    bool held = true;
    std::thread other([&held] { held = ProjectSaveReport::Hold(L"保存文件失败!\n/p/b.xml", MB_OK | MB_ICONWARNING); });
    other.join();
    EXPECT_FALSE(held);
    const std::wstring text = report.Text();
    EXPECT_NE(text.find(L"\n/p/a.xml\n"), std::wstring::npos) << text;
    for (const wchar_t* shown : {L"b.xml", L"无法另存为", L"模型已生成", L"提示", L"是否替换"})
        EXPECT_EQ(text.find(shown), std::wstring::npos) << shown;
}

// Without a report open nothing is held; a save that met nothing says nothing.
TEST_F(ProjectSaveReportTest, NothingIsHeldWithoutAReportAndNothingIsSaidOfNothing) {
    EXPECT_FALSE(ProjectSaveReport::Hold(L"保存文件失败!\n/p/a.xml", MB_OK | MB_ICONWARNING));
    {
        ProjectSaveReport report;
        EXPECT_FALSE(report.HasFailures());
        EXPECT_EQ(report.Text(), L"");
        report.Show(nullptr);
    }
    EXPECT_TRUE(g_saveBoxes.empty());
    EXPECT_FALSE(ProjectSaveReport::Hold(L"保存文件失败!\n/p/a.xml", MB_OK | MB_ICONWARNING));
}

} // namespace
