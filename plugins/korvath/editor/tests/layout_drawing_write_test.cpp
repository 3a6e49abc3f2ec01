// The layout drawing handed to the host's DWG writer: a file the host answers it could not
// write (open in another program, no DWG library) is told once, owned by the given window,
// and the editor's export then remembers no folder and leaves the beam's colour.
#include "plugins/korvath/editor/layout_drawing_write.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/common_dialogs.h"
#include "platform/windows.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_state.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {
namespace {

struct Box {
    HWND owner;
    std::wstring text;
    std::wstring caption;
    UINT type;
};

// The host's main window as the DWG writer sees it: it answers message 0x416 as told and
// keeps the file names it was handed.
struct DwgHost {
    // Nonzero stands for a file written, 0 for one the host could not write.
    LRESULT answer = 1;
    std::vector<std::wstring> files;
};
// Set only while a test runs; otherwise HostProc passes message 0x416 to the default handling.
DwgHost* g_host = nullptr;

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == 0x416 && g_host != nullptr) {
        // lParam carries a pointer to the file name; the text is copied, so the record does not
        // depend on the sender's buffer.
        g_host->files.emplace_back(reinterpret_cast<const wchar_t*>(lParam));
        return g_host->answer;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Answers OK at once, so no box waits for a user; null texts are recorded as empty ones.
int CALLBACK RecordBox(void* context, HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    static_cast<std::vector<Box>*>(context)->push_back({owner, text ? text : L"", caption ? caption : L"", type});
    return IDOK;
}

// The save dialog accepted with the path the test chose.
int CALLBACK AcceptSave(void* context, UINT kind, void* record) {
    // Returning 0 for other kinds of dialog leaves the path buffer alone.
    if (kind != PLATFORM_CDLG_SAVE) return 0;
    auto* dialog = static_cast<OPENFILENAMEW*>(record);
    const std::wstring& path = *static_cast<const std::wstring*>(context);
    // wstring::copy writes no terminator, so the copy stops one short of nMaxFile and the next
    // line ends the text at the same bound.
    path.copy(dialog->lpstrFile, dialog->nMaxFile - 1);
    dialog->lpstrFile[std::min<std::size_t>(path.size(), dialog->nMaxFile - 1)] = L'\0';
    return 1;
}

class LayoutDrawingWriteTest : public ::testing::Test {
protected:
    testing::HostFixture fixture;
    DwgHost dwg;
    HWND main = nullptr;
    std::vector<Box> boxes;

    void SetUp() override {
        WNDCLASSW wc{};
        // A window class stays registered for the whole process, so only the first test registers
        // it.
        if (!GetClassInfoW(nullptr, L"KorvathDwgHostDouble", &wc)) {
            wc.lpfnWndProc = &HostProc;
            wc.lpszClassName = L"KorvathDwgHostDouble";
            RegisterClassW(&wc);
        }
        main = CreateWindowExW(0, L"KorvathDwgHostDouble", L"host", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               nullptr, nullptr);
        ASSERT_NE(main, nullptr);
        g_host = &dwg;
        PlatformSetMessageBoxHook(&RecordBox, &boxes);
    }
    void TearDown() override {
        // The hook and g_host point into this fixture, so both are cleared before it goes away.
        PlatformSetMessageBoxHook(nullptr, nullptr);
        g_host = nullptr;
        fixture.app.mainWindow = nullptr;
        sys::VectorImage::ForgetTextStyle();
        if (main != nullptr) DestroyWindow(main);
    }
    static sys::VectorImage ALine() {
        sys::VectorImage image;
        image.AddLine(0, 0, 100, 50);
        return image;
    }
};

TEST_F(LayoutDrawingWriteTest, OnlyAFileTheHostWroteCountsAndEveryOtherOutcomeIsToldOnce) {
    // A made-up handle, used only to see that the box gets the owner it was given.
    HWND owner = reinterpret_cast<HWND>(static_cast<std::intptr_t>(0x1234));
    struct Case {
        const char* what;
        bool host;
        LRESULT answer;
        bool written;
    } cases[] = {
        {"the host wrote the file", true, 1, true},
        {"the host could not write it (held by another program)", true, 0, false},
        {"no host window to write it", false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The records are emptied for each case, so the counts below belong to one call.
        boxes.clear();
        dwg.files.clear();
        dwg.answer = c.answer;
        // A null main window stands for having no host; the message is then the same as for a
        // failed write.
        fixture.app.mainWindow = c.host ? main : nullptr;
        EXPECT_EQ(WriteLayoutDrawing(ALine(), L"/tmp/F1-KL1.dwg", owner), c.written);
        if (c.host) {
            EXPECT_EQ(dwg.files, std::vector<std::wstring>{L"/tmp/F1-KL1.dwg"});
        }
        if (c.written) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].owner, owner);
        EXPECT_EQ(boxes[0].text, L"导出失败，检查DWG文件是否未在使用！");
        EXPECT_EQ(boxes[0].caption, L"提示");
        EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK));
    }
}

TEST_F(LayoutDrawingWriteTest, AnExportTheHostCouldNotWriteKeepsTheFolderAndTheBeamsColour) {
    ZrdFoucs stored;
    stored.notation.SetName(L"KL1");
    stored.AppendSpan(BeamSpanModel(sys::Point2d(0, 0), sys::Point2d(6000, 0)));
    stored.AppendSpan(BeamSpanModel(sys::Point2d(6000, 0), sys::Point2d(12000, 0)));
    fixture.database.AddObject(&stored);
    // The form edits this clone, while the stored beam is known to it by handle.
    auto copy = std::unique_ptr<ZrdFoucs>(static_cast<ZrdFoucs*>(stored.Clone(nullptr)));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvx_layout_write";
    std::filesystem::create_directories(folder);
    std::wstring chosen = folder.wstring() + L"/F1-KL1.dwg";
    PlatformSetCommonDialogHook(&AcceptSave, &chosen);
    // Differs from the folder the dialog returns, so a wrongly remembered folder would show.
    const std::wstring earlier = std::filesystem::temp_directory_path().wstring() + L"/";
    EditorState().lastDwgFolder = earlier;
    {
        BeamEditForm form(nullptr, copy.get(), stored.Handle());
        // Read after the form is built, so only a change made by the export can fail the
        // comparison.
        const std::uint32_t colour = copy->GetColor().Value();
        fixture.app.mainWindow = main;
        dwg.answer = 0;
        form.OnExportLayout(nullptr, nullptr);
        EXPECT_EQ(dwg.files, std::vector<std::wstring>{chosen}) << "the drawing reached the host";
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, L"导出失败，检查DWG文件是否未在使用！");
        // The box must belong to the editor's window, not to the host's main window.
        EXPECT_EQ(boxes[0].owner, form.Hwnd());
        EXPECT_EQ(EditorState().lastDwgFolder, earlier) << "a failed export remembers no folder";
        EXPECT_EQ(copy->GetColor().Value(), colour) << "nor marks the beam exported";
    }
    PlatformSetCommonDialogHook(nullptr, nullptr);
    // EditorState() is shared by the tests in this process, so the folder is cleared for those
    // that follow.
    EditorState().lastDwgFolder.clear();
    std::filesystem::remove_all(folder);
}

// The save dialog's proposal recorded, then accepted with the path the test chose.
struct SaveSeen {
    std::wstring chosen;
    std::wstring proposed;
    std::wstring folder;
    int asked = 0;
};
// Notes what the dialog was opened with, then lets AcceptSave fill in the chosen path.
int CALLBACK RecordAndAcceptSave(void* context, UINT kind, void* record) {
    if (kind != PLATFORM_CDLG_SAVE) return 0;
    auto* seen = static_cast<SaveSeen*>(context);
    auto* dialog = static_cast<OPENFILENAMEW*>(record);
    ++seen->asked;
    // Taken before AcceptSave, which overwrites the same buffer.
    seen->proposed = dialog->lpstrFile;
    seen->folder = dialog->lpstrInitialDir != nullptr ? dialog->lpstrInitialDir : L"";
    return AcceptSave(&seen->chosen, kind, record);
}

// A last export folder too long for a proposal (320 characters) proposes no folder and no
// file, as a network project does; the user still chooses where, and the drawing is written
// there without a message.
TEST_F(LayoutDrawingWriteTest, AFolderTooLongToProposeStillLetsTheUserChooseWhere) {
    ZrdFoucs stored;
    stored.notation.SetName(L"KL1");
    stored.AppendSpan(BeamSpanModel(sys::Point2d(0, 0), sys::Point2d(6000, 0)));
    fixture.database.AddObject(&stored);
    auto copy = std::unique_ptr<ZrdFoucs>(static_cast<ZrdFoucs*>(stored.Clone(nullptr)));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvx_layout_long";
    std::filesystem::create_directories(folder);
    SaveSeen seen;
    seen.chosen = folder.wstring() + L"/F1-KL1.dwg";
    PlatformSetCommonDialogHook(&RecordAndAcceptSave, &seen);
    // The folder is built in memory only and never created on disk.
    EditorState().lastDwgFolder = L"/" + std::wstring(319, L'目') + L"/";
    // The export opens the folder in the shell: no program of the test's PATH does.
    const char* oldPath = std::getenv("PATH");
    // Copied because setenv may invalidate the pointer getenv returned.
    const std::string keptPath = oldPath != nullptr ? oldPath : "";
    setenv("PATH", "/nonexistent", 1);
    {
        BeamEditForm form(nullptr, copy.get(), stored.Handle());
        fixture.app.mainWindow = main;
        dwg.answer = 1;
        form.OnExportLayout(nullptr, nullptr);
        // The dialog still opens once, with neither a name nor a folder proposed.
        EXPECT_EQ(seen.asked, 1);
        EXPECT_EQ(seen.proposed, L"");
        EXPECT_EQ(seen.folder, L"");
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(dwg.files, std::vector<std::wstring>{seen.chosen});
        // A successful export replaces the overlong folder with the chosen file's folder, ending
        // in a slash.
        EXPECT_EQ(EditorState().lastDwgFolder, folder.wstring() + L"/");
    }
    // Restored after the form is gone, so its whole lifetime ran under the changed PATH.
    setenv("PATH", keptPath.c_str(), 1);
    PlatformSetCommonDialogHook(nullptr, nullptr);
    EditorState().lastDwgFolder.clear();
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace korvath
