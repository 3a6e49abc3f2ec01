// The open-file service of the host-services object: the record it hands the main frame's
// active view (which runs the dialog) and what it answers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/shell/app_f.h"
#include "platform/afx/frame_wnd.h"
#include "platform/afx/view.h"
#include "platform/afx/win_app.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/windows.h"

namespace {

// A view that answers the open-file service as the host's view does, from a prepared path.
class ServiceView : public CView {
public:
    std::vector<std::wstring> filterParts; // the filter's strings up to the double zero
    DWORD structSize = 0;
    DWORD flags = 0;
    DWORD maxFile = 0;
    std::wstring title;
    wchar_t firstOut = L'x';
    const wchar_t* answer = nullptr;
    int calls = 0;

    void OnDraw(CDC*) override {}
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_USER || wParam != 1)
            return CView::WindowProc(message, wParam, lParam);
        ++calls;
        const auto* ofn = reinterpret_cast<const OPENFILENAMEW*>(lParam);
        structSize = ofn->lStructSize;
        flags = ofn->Flags;
        maxFile = ofn->nMaxFile;
        title = ofn->lpstrTitle != nullptr ? ofn->lpstrTitle : L"";
        firstOut = ofn->lpstrFile[0];
        filterParts.clear();
        for (const wchar_t* part = ofn->lpstrFilter; *part != L'\0'; part += std::wcslen(part) + 1)
            filterParts.emplace_back(part);
        if (answer == nullptr)
            return 0;
        std::wcsncpy(ofn->lpstrFile, answer, ofn->nMaxFile - 1);
        return 1;
    }
};

class KeptFrame : public CFrameWnd {
public:
    void PostNcDestroy() override {}
};

TEST(AppFOpenFileDialogTest, TheViewGetsTheRecordAndTheAnswerComesBack) {
    KeptFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, L"open", WS_OVERLAPPEDWINDOW, RECT{0, 0, 400, 300}));
    ServiceView view;
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 100}, &frame, 1, nullptr));
    frame.SetActiveView(&view, FALSE);
    CWinApp winApp(L"AppFOpenFileDialogTest");
    winApp.m_pMainWnd = &frame;
    AppF app;

    wchar_t out[256];
    out[0] = L'q';
    view.answer = L"/work/工程/模型.zaz";
    EXPECT_TRUE(app.ShowOpenFileDialog(L"打开工程", L"工程文件|*.zaz||", out));
    EXPECT_EQ(view.calls, 1);
    EXPECT_EQ(view.firstOut, L'\0'); // emptied before the dialog runs
    EXPECT_EQ(view.filterParts, (std::vector<std::wstring>{L"工程文件", L"*.zaz"}));
    EXPECT_EQ(view.structSize, 152u);
    EXPECT_EQ(view.flags, 0x1800u);
    EXPECT_EQ(view.maxFile, 256u);
    EXPECT_EQ(view.title, L"打开工程");
    EXPECT_EQ(std::wstring(out), L"/work/工程/模型.zaz");

    // Cancelled: false, and the path stays empty.
    view.answer = nullptr;
    EXPECT_FALSE(app.ShowOpenFileDialog(L"打开", L"图纸|*.dwg", out));
    EXPECT_EQ(out[0], L'\0');
    EXPECT_EQ(view.filterParts, (std::vector<std::wstring>{L"图纸", L"*.dwg"}));

    // A filter longer than the buffer is cut so that its closing zeros still fit.
    const std::wstring longFilter = L"长|" + std::wstring(400, L'a');
    EXPECT_FALSE(app.ShowOpenFileDialog(L"打开", longFilter.c_str(), out));
    ASSERT_EQ(view.filterParts.size(), 2u);
    EXPECT_EQ(view.filterParts[1], std::wstring(252, L'a'));

    winApp.m_pMainWnd = nullptr;
    view.DestroyWindow();
    frame.DestroyWindow();
}

TEST(AppFOpenFileDialogTest, WithoutAMainFrameNothingIsShown) {
    AppF app;
    wchar_t out[256] = L"old";
    EXPECT_FALSE(app.ShowOpenFileDialog(L"打开", L"a|*.a", out));
    EXPECT_EQ(out[0], L'\0');
}

} // namespace
