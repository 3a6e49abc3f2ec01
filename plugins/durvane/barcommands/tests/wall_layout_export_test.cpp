// 导出排布图 with the selection, the save dialog and the folder opening scripted: the floor's
// default file name in the project's folder 墙 (made when missing), a file held open by another
// opening refused with the warning, and the folder opened after a write.
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/common_dialogs.h"
#include "platform/kernel/file.h"
#include "plugins/durvane/barcommands/wall_layout_export.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace durvane {
namespace {

namespace fs = std::filesystem;
using testing::WallHost;

fs::path FreshFolder(const char* name) {
    static std::atomic<int> counter{0};
    const fs::path folder =
        fs::temp_directory_path() / (std::string(name) + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(LayoutFileLocks, FreeHeldAndMissingFiles) {
    const fs::path folder = FreshFolder("durvane_lock_");
    std::ofstream(folder / "排布.dwg") << "x";
    const std::wstring file = folder.wstring() + L"/排布.dwg";
    EXPECT_EQ(IsFileLocked(file), 0);
    HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(IsFileLocked(file), 1);
    CloseHandle(held);
    EXPECT_EQ(IsFileLocked(file), 0);
    EXPECT_EQ(IsFileLocked(folder.wstring() + L"/missing.dwg"), -1);
    fs::remove_all(folder);
}

struct SeenDialog {
    int calls = 0;
    std::wstring initialFolder, defaultName, defaultExtension;
    DWORD flags = 0;
    int answer = 1; // 1 accept with `chosen`, 0 cancel
    std::wstring chosen;
};

int CALLBACK AnswerDialog(void* context, UINT, void* record) {
    auto* seen = static_cast<SeenDialog*>(context);
    auto* dialog = static_cast<OPENFILENAMEW*>(record);
    ++seen->calls;
    seen->initialFolder = dialog->lpstrInitialDir != nullptr ? dialog->lpstrInitialDir : L"(none)";
    seen->defaultName = dialog->lpstrFile;
    seen->defaultExtension = dialog->lpstrDefExt != nullptr ? dialog->lpstrDefExt : L"";
    seen->flags = dialog->Flags;
    if (seen->answer == 1) {
        const std::size_t n = std::min<std::size_t>(seen->chosen.size(), dialog->nMaxFile - 1);
        seen->chosen.copy(dialog->lpstrFile, n);
        dialog->lpstrFile[n] = L'\0';
    }
    return seen->answer;
}

std::vector<std::wstring> openedFolders;
void NoteFolder(const std::wstring& folder) { openedFolders.push_back(folder); }

class SelectingEditor final : public korvath::testing::NullEditor {
public:
    sys::PromptEntitysResult answer;
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t*, sys::PromptFilter) override {
        return out = answer;
    }
};

class LayoutExportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        folder = FreshFolder("durvane_layout_");
        host.document.editor = &editor;
        host.document.folder = folder.wstring();
        host.database.Floor(WallHost::kFloor).name = L"1F";
        PlatformSetCommonDialogHook(&AnswerDialog, &seen);
        openedFolders.clear();
        LayoutExportFolderOpener() = &NoteFolder;
        auto wall = std::make_unique<CQiangGouJian>();
        wall->number = L"Q1";
        wallId = host.database.Put(std::move(wall), WallHost::kFloor);
        editor.answer = sys::PromptEntitysResult(1, L"", 0, {wallId}, {});
    }
    void TearDown() override {
        PlatformSetCommonDialogHook(nullptr, nullptr);
        LayoutExportFolderOpener() = nullptr;
        fs::remove_all(folder);
    }

    fs::path folder;
    WallHost host;
    SelectingEditor editor;
    SeenDialog seen;
    std::uint64_t wallId = 0;
};

TEST_F(LayoutExportCommand, OnFloor1FTheDialogProposesTheFloorsNameInTheProjectsWallFolder) {
    seen.chosen = folder.wstring() + L"/墙/1F墙排布图.dwg";
    CmdQiangLiJinPaiBu();
    ASSERT_FALSE(host.app.prompts.empty());
    EXPECT_EQ(host.app.prompts.front(), L"Ⅰ选择墙；Ⅱ右键确认导出");
    ASSERT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.defaultName, L"1F墙排布图");
    EXPECT_EQ(seen.initialFolder, folder.wstring() + L"\\墙");
    EXPECT_TRUE(fs::is_directory(folder / "墙")) << "the folder 墙 is made when missing";
    EXPECT_EQ(seen.defaultExtension, L"dwg");
    EXPECT_EQ(seen.flags, static_cast<DWORD>(OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT));
    EXPECT_TRUE(host.app.messages.empty());
    EXPECT_EQ(openedFolders, (std::vector<std::wstring>{folder.wstring() + L"/墙"})) << "the file's folder opened";
}

TEST_F(LayoutExportCommand, AFileHeldOpenIsRefusedWithTheWarningAndNothingElse) {
    fs::create_directories(folder / "墙");
    std::ofstream(folder / "墙" / "1F墙排布图.dwg") << "x";
    seen.chosen = folder.wstring() + L"/墙/1F墙排布图.dwg";
    HANDLE held =
        CreateFileW(seen.chosen.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    CmdQiangLiJinPaiBu();
    CloseHandle(held);
    ASSERT_EQ(host.app.messages.size(), 1u);
    EXPECT_EQ(host.app.messages[0], seen.chosen + L"处于打开状态，无法写入") << "the whole path";
    EXPECT_TRUE(openedFolders.empty());
}

TEST_F(LayoutExportCommand, EscapeOrACancelledDialogEndsWithoutWriting) {
    editor.answer = sys::PromptEntitysResult(3, L"", 27, {wallId}, {});
    CmdQiangLiJinPaiBu();
    EXPECT_EQ(seen.calls, 0) << "Esc at the selection";
    editor.answer = sys::PromptEntitysResult(0, L"", 0, {}, {});
    CmdQiangLiJinPaiBu();
    EXPECT_EQ(seen.calls, 0) << "no answer at the selection";

    editor.answer = sys::PromptEntitysResult(1, L"", 0, {wallId}, {});
    seen.answer = 0;
    CmdQiangLiJinPaiBu();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(openedFolders.empty()) << "a cancelled dialog writes nothing";

    // A network project: no initial folder.
    host.document.folder = L"IP:\\192.168.0.2:5000\\工程";
    CmdQiangLiJinPaiBu();
    EXPECT_EQ(seen.initialFolder, L"(none)");
}

} // namespace
} // namespace durvane
