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
#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace durvane {
namespace {

namespace fs = std::filesystem;
using testing::WallHost;

// The process id keeps test processes running at the same time apart, and the counter keeps calls
// within one process apart: the first call for "durvane_lock_" in process 4711 gives
// durvane_lock_4711_0. A leftover folder from an earlier process with the same id is emptied
// first, so the caller always starts without files. Removing the folder afterwards is the caller's
// job.
fs::path FreshFolder(const char* name) {
    static std::atomic<int> counter{0};
    const fs::path folder =
        fs::temp_directory_path() / (std::string(name) + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Pins the three results of IsFileLocked that callers must tell apart: 0 for a file nobody holds,
// 1 for one held by another opening, -1 for one that does not exist.
TEST(LayoutFileLocks, FreeHeldAndMissingFiles) {
    const fs::path folder = FreshFolder("durvane_lock_");
    std::ofstream(folder / "排布.dwg") << "x";
    const std::wstring file = folder.wstring() + L"/排布.dwg";
    EXPECT_EQ(IsFileLocked(file), 0);
    // Share mode 0 lets no other opening succeed until this handle is closed, which is what makes
    // the file count as held.
    HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(IsFileLocked(file), 1);
    CloseHandle(held);
    EXPECT_EQ(IsFileLocked(file), 0);
    EXPECT_EQ(IsFileLocked(folder.wstring() + L"/missing.dwg"), -1);
    fs::remove_all(folder);
}

// Carries data both ways: a test sets `answer` and `chosen` before running the command, and
// AnswerDialog fills in the rest from what the command asked for.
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
    // A null folder is recorded as "(none)" so that a test can tell it from an empty string.
    seen->initialFolder = dialog->lpstrInitialDir != nullptr ? dialog->lpstrInitialDir : L"(none)";
    // lpstrFile is both input and output. The proposed name has to be read here, before the chosen
    // path overwrites the same buffer below.
    seen->defaultName = dialog->lpstrFile;
    seen->defaultExtension = dialog->lpstrDefExt != nullptr ? dialog->lpstrDefExt : L"";
    seen->flags = dialog->Flags;
    if (seen->answer == 1) {
        // nMaxFile counts the terminator, so a buffer of 260 takes at most 259 characters and a
        // longer path is cut. wstring::copy writes no terminator, hence the explicit one after it.
        const std::size_t n = std::min<std::size_t>(seen->chosen.size(), dialog->nMaxFile - 1);
        seen->chosen.copy(dialog->lpstrFile, n);
        dialog->lpstrFile[n] = L'\0';
    }
    return seen->answer;
}

// A global because NoteFolder is installed as a plain function and gets no context pointer. SetUp
// clears it, or folders from an earlier test would be counted.
std::vector<std::wstring> openedFolders;
void NoteFolder(const std::wstring& folder) { openedFolders.push_back(folder); }

class WallLayoutExportSelectingEditor final : public korvath::testing::NullEditor {
public:
    sys::PromptEntitysResult answer;
    // Ignores the prompt text and the filter and hands back the scripted answer, so a test decides
    // the outcome of the selection by assigning `answer` before the command runs.
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t*, sys::PromptFilter) override {
        return out = answer;
    }
};

// Gives each test its own project folder, a floor named 1F and one selected wall numbered Q1. The
// wall has no path or bars here; a test that needs drawn geometry adds it.
class LayoutExportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        folder = FreshFolder("durvane_layout_");
        host.document.editor = &editor;
        host.document.folder = folder.wstring();
        host.database.Floor(WallHost::kFloor).name = L"1F";
        // The hook keeps the address of `seen`, a member of this fixture, so TearDown must detach
        // it before the fixture is destroyed.
        PlatformSetCommonDialogHook(&AnswerDialog, &seen);
        openedFolders.clear();
        LayoutExportFolderOpener() = &NoteFolder;
        auto wall = std::make_unique<CQiangGouJian>();
        wall->number = L"Q1";
        wallId = host.database.Put(std::move(wall), WallHost::kFloor);
        // The first argument is the status: with 1 the command goes on to the save dialog, while
        // the cancel test shows that 3 and 0 end it.
        editor.answer = sys::PromptEntitysResult(1, L"", 0, {wallId}, {});
    }
    void TearDown() override {
        PlatformSetCommonDialogHook(nullptr, nullptr);
        LayoutExportFolderOpener() = nullptr;
        fs::remove_all(folder);
    }

    fs::path folder;
    WallHost host;
    WallLayoutExportSelectingEditor editor;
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
    // The proposed folder is joined with a backslash, while the opened folder expected below has a
    // slash because it comes from the path in `seen.chosen`.
    EXPECT_EQ(seen.initialFolder, folder.wstring() + L"\\墙");
    EXPECT_TRUE(fs::is_directory(folder / "墙")) << "the folder 墙 is made when missing";
    EXPECT_EQ(seen.defaultExtension, L"dwg");
    EXPECT_EQ(seen.flags, static_cast<DWORD>(OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT));
    EXPECT_TRUE(host.app.messages.empty());
    EXPECT_EQ(openedFolders, (std::vector<std::wstring>{folder.wstring() + L"/墙"})) << "the file's folder opened";
}

// The main window as the host's DWG writer: it notes the file name and the layers of the
// entities of message 0x416 (WM_USER + 22) and writes one line per entity to the file.
struct DwgWriter {
    int exports = 0;
    std::wstring file;
    std::vector<std::wstring> layers;
    HWND window = nullptr;

    // A window class can be registered once per process under a given name, so a second writer
    // finds the existing class and reuses it.
    DwgWriter() {
        WNDCLASSW wc{};
        if (!GetClassInfoW(nullptr, L"DurvaneDwgWriterDouble", &wc)) {
            wc.lpfnWndProc = &Proc;
            wc.lpszClassName = L"DurvaneDwgWriterDouble";
            RegisterClassW(&wc);
        }
        window = CreateWindowExW(0, L"DurvaneDwgWriterDouble", L"host", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
        // Messages sent while the window is being created arrive before this pointer is set; Proc
        // sees null for them and passes them to DefWindowProcW.
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~DwgWriter() { DestroyWindow(window); }
    DwgWriter(const DwgWriter&) = delete;
    DwgWriter& operator=(const DwgWriter&) = delete;

    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<DwgWriter*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self == nullptr || message != WM_USER + 22) return DefWindowProcW(hwnd, message, wParam, lParam);
        ++self->exports;
        // lParam points to the file name and wParam to a vector of entity pointers. Both belong to
        // the sender, so the name and layers are copied rather than kept as pointers.
        self->file = reinterpret_cast<const wchar_t*>(lParam);
        const auto& entities = *reinterpret_cast<const std::vector<sys::CadEntity*>*>(wParam);
        HANDLE out = CreateFileW(self->file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                 nullptr);
        // Layers are noted even if the file could not be opened, so a failed opening shows up in
        // the file size check and not in the layer checks.
        for (const sys::CadEntity* e : entities) {
            self->layers.emplace_back(e->LayerName());
            DWORD written = 0;
            if (out != INVALID_HANDLE_VALUE) WriteFile(out, "entity\n", 7, &written, nullptr);
        }
        if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
        return 0;
    }
};

TEST_F(LayoutExportCommand, AWallWithBarsIsWrittenThroughTheHostsDwgWriter) {
    DwgWriter writer;
    host.app.mainWindow = writer.window;
    auto* wall = dynamic_cast<CQiangGouJian*>(host.database.GetObject(wallId));
    wall->thickness = 200;
    wall->rowCount = 2;
    wall->path = {WallPathVertex(sys::PolyVertex(sys::Point2d(0, 0), 0), 0, 0),
                  WallPathVertex(sys::PolyVertex(sys::Point2d(3000, 0), 0), 0, 0)};
    // Runs after the thickness and path are set, since the segments are rebuilt from the wall's
    // current state.
    wall->RebuildSegments(false, false);
    auto bar = std::make_unique<CQiang_LiJin>();
    bar->spec = sys::GradeDiameter(3, 16);
    bar->points.resize(1);
    bar->points[0].bottom = sys::Point3d(500, -75, 0);
    // The link is made in both directions: the bar names the wall as its owner, and the wall lists
    // the id that Put returns.
    bar->SetOwnerId(wallId);
    wall->verticalBars.push_back(host.database.Put(std::move(bar), WallHost::kFloor));
    seen.chosen = folder.wstring() + L"/墙/1F墙排布图.dwg";
    CmdQiangLiJinPaiBu();
    // The writer's window is destroyed at the end of this test while the host lives on in the
    // fixture. Clearing it before the first ASSERT covers an early return too.
    host.app.mainWindow = nullptr;
    ASSERT_EQ(writer.exports, 1);
    EXPECT_EQ(writer.file, seen.chosen);
    EXPECT_GT(fs::file_size(folder / "墙" / "1F墙排布图.dwg"), 0u);
    // Looks for at least one entity on the outline layer and one on the vertical bar layer; the
    // number and order of entities are left open.
    EXPECT_NE(std::find(writer.layers.begin(), writer.layers.end(), L"墙轮廓"), writer.layers.end());
    EXPECT_NE(std::find(writer.layers.begin(), writer.layers.end(), L"立筋"), writer.layers.end());
    EXPECT_EQ(openedFolders.size(), 1u);
}

TEST_F(LayoutExportCommand, AFileHeldOpenIsRefusedWithTheWarningAndNothingElse) {
    fs::create_directories(folder / "墙");
    std::ofstream(folder / "墙" / "1F墙排布图.dwg") << "x";
    seen.chosen = folder.wstring() + L"/墙/1F墙排布图.dwg";
    HANDLE held =
        CreateFileW(seen.chosen.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    CmdQiangLiJinPaiBu();
    // Released before the assertions, so a failing ASSERT cannot leave the file held when TearDown
    // removes the folder.
    CloseHandle(held);
    ASSERT_EQ(host.app.messages.size(), 1u);
    EXPECT_EQ(host.app.messages[0], seen.chosen + L"处于打开状态，无法写入") << "the whole path";
    EXPECT_TRUE(openedFolders.empty());
}

TEST_F(LayoutExportCommand, EscapeOrACancelledDialogEndsWithoutWriting) {
    // The wall is still in this answer, which shows that the status alone ends the command, even
    // with a usable selection.
    editor.answer = sys::PromptEntitysResult(3, L"", 27, {wallId}, {});
    CmdQiangLiJinPaiBu();
    EXPECT_EQ(seen.calls, 0) << "Esc at the selection";
    editor.answer = sys::PromptEntitysResult(0, L"", 0, {}, {});
    CmdQiangLiJinPaiBu();
    EXPECT_EQ(seen.calls, 0) << "no answer at the selection";

    // A good selection again, so the command now reaches the dialog and the count goes from 0 to
    // 1; the cancel comes from the dialog this time.
    editor.answer = sys::PromptEntitysResult(1, L"", 0, {wallId}, {});
    seen.answer = 0;
    CmdQiangLiJinPaiBu();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(openedFolders.empty()) << "a cancelled dialog writes nothing";

    // A network project: no initial folder.
    host.document.folder = L"IP:\\192.168.0.2:5000\\工程";
    // `seen.answer` is still 0, so this run is cancelled as well and only the folder offered to
    // the dialog matters.
    CmdQiangLiJinPaiBu();
    EXPECT_EQ(seen.initialFolder, L"(none)");
}

} // namespace
} // namespace durvane
