// Print preview in a frame: the view's preview command shows its pages in the frame in the
// view's place, each drawn by the view's OnPrint scaled onto a white page; the buttons turn
// the pages; a frame that answers the print commands as the host's main frame does posts
// the preview's close and print commands while it is shown and ticks the preview command;
// closing gives the view back.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/afx/tests/print_preview_support.h"

using namespace afxtest;

namespace {

using namespace printpreviewtest;

class CheckProbe : public CCmdUI {
public:
    int check = -1;
    void SetCheck(int nCheck) override { check = nCheck; }
    void Enable(BOOL) override {}
};

int CALLBACK CancelPrintDialog(void* context, UINT kind, void*) {
    if (kind == PLATFORM_CDLG_PRINT) ++*static_cast<int*>(context);
    return 0;
}

class PrintPreview : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        PlatformSetCommonDialogHook(&CancelPrintDialog, &dialogs_);
        frame_ = StartPrintProgram(app_);
        ASSERT_NE(frame_, nullptr);
        view_ = static_cast<PrintView*>(frame_->GetActiveView());
        ASSERT_NE(view_, nullptr);
        ::MoveWindow(frame_->GetSafeHwnd(), 0, 0, 700, 600, TRUE);
        Pump();
    }
    void TearDown() override {
        app_.CloseMainWindow();
        PlatformSetCommonDialogHook(nullptr, nullptr);
    }

    // A command as a menu or the ribbon sends it to the frame.
    void Command(UINT id) {
        frame_->SendMessage(WM_COMMAND, id, 0);
        Pump();
    }
    CPreviewView* Preview() const {
        return dynamic_cast<CPreviewView*>(
            CWnd::FromHandlePermanent(::GetDlgItem(frame_->GetSafeHwnd(), AFX_IDW_PANE_FIRST)));
    }
    int PreviewChecked() {
        CheckProbe probe;
        probe.m_nID = ID_FILE_PRINT_PREVIEW;
        probe.DoUpdate(frame_, FALSE);
        return probe.check;
    }
    // What the preview shows at the point, in its client coordinates, once it painted.
    COLORREF Shown(CPreviewView* preview, int x, int y) {
        preview->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        HDC dc = ::GetDC(preview->GetSafeHwnd());
        const COLORREF c = ::GetPixel(dc, x, y);
        ::ReleaseDC(preview->GetSafeHwnd(), dc);
        return c;
    }

    TestApp app_;
    HostFrame* frame_ = nullptr;
    PrintView* view_ = nullptr;
    int dialogs_ = 0;
};

TEST_F(PrintPreview, TheViewsCommandShowsItsPagesInTheFrameAndCloseGivesTheViewBack) {
    EXPECT_FALSE(frame_->IsPrintPreview());
    EXPECT_EQ(PreviewChecked(), 0);

    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_TRUE(frame_->IsPrintPreview());
    CPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetPrintView(), view_);
    EXPECT_EQ(view_->preparedForPreview, std::vector<BOOL>{TRUE});
    EXPECT_EQ(view_->begun, 1);
    EXPECT_EQ(dialogs_, 0) << "a preview asks for no printer";
    EXPECT_EQ(frame_->GetActiveView(), preview);
    EXPECT_FALSE(view_->IsWindowVisible());
    EXPECT_EQ(PreviewChecked(), 1) << "the preview command is ticked while the preview is shown";

    // The preview fills the frame's client area; the page keeps the printer's proportions.
    RECT client{}, previewRect{};
    frame_->GetClientRect(&client);
    preview->GetClientRect(&previewRect);
    EXPECT_EQ(previewRect.right, client.right);
    EXPECT_EQ(previewRect.bottom, client.bottom);
    const RECT page = preview->GetPageRect();
    ASSERT_GT(page.right - page.left, 100);
    ASSERT_GT(page.bottom - page.top, 100);
    EXPECT_LT(page.right - page.left, page.bottom - page.top) << "a portrait page";

    // Each page as the view's OnPrint drew it: its colour inside, white paper at the edge,
    // the grey around the page.
    const POINT centre{(page.left + page.right) / 2, (page.top + page.bottom) / 2};
    const struct {
        UINT command;
        UINT page;
    } turns[] = {{0, 1},
                 {AFX_ID_PREVIEW_NEXT, 2},
                 {AFX_ID_PREVIEW_NEXT, 3},
                 {AFX_ID_PREVIEW_NEXT, 3},
                 {AFX_ID_PREVIEW_PREV, 2},
                 {AFX_ID_PREVIEW_PREV, 1},
                 {AFX_ID_PREVIEW_PREV, 1}};
    for (const auto& t : turns) {
        if (t.command) Command(t.command);
        ASSERT_EQ(Preview(), preview);
        EXPECT_EQ(preview->GetCurrentPage(), t.page);
        view_->printed.clear();
        EXPECT_TRUE(Near(Shown(preview, centre.x, centre.y), kPageColours[t.page - 1])) << t.page;
        EXPECT_EQ(view_->printed, std::vector<UINT>{t.page});
        EXPECT_TRUE(Near(Shown(preview, page.left + 2, page.top + 2), RGB(255, 255, 255)));
        EXPECT_TRUE(Near(Shown(preview, page.left - 6, centre.y), RGB(0x80, 0x80, 0x80)));
        EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(preview->GetSafeHwnd(), AFX_ID_PREVIEW_NEXT)), t.page < 3);
        EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(preview->GetSafeHwnd(), AFX_ID_PREVIEW_PREV)), t.page > 1);
    }
    EXPECT_FALSE(CPreviewView::Open(view_)) << "one preview at a time";

    // The preview command again: the frame posts the preview's close command.
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_FALSE(frame_->IsPrintPreview());
    EXPECT_EQ(PreviewChecked(), 0);
    EXPECT_EQ(view_->ended, 1);
    EXPECT_EQ(frame_->GetActiveView(), view_);
    EXPECT_TRUE(view_->IsWindowVisible());
    EXPECT_EQ(view_->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    RECT viewRect{};
    view_->GetClientRect(&viewRect);
    EXPECT_EQ(viewRect.right, client.right);
    EXPECT_EQ(viewRect.bottom, client.bottom);
    EXPECT_EQ(view_->preparedForPreview.size(), 1u) << "closing prints nothing";
}

// The print commands while the preview is shown post the preview's print command: the
// preview closes and the view's print runs (here the print dialog is cancelled).
TEST_F(PrintPreview, PrintWhileShownClosesThePreviewAndPrintsFromTheView) {
    const UINT commands[] = {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT};
    for (UINT command : commands) {
        view_->preparedForPreview.clear();
        dialogs_ = 0;
        Command(ID_FILE_PRINT_PREVIEW);
        ASSERT_TRUE(frame_->IsPrintPreview());
        Command(command);
        EXPECT_FALSE(frame_->IsPrintPreview()) << command;
        EXPECT_EQ(frame_->GetActiveView(), view_);
        EXPECT_EQ(view_->preparedForPreview, (std::vector<BOOL>{TRUE, FALSE})) << command;
        EXPECT_EQ(dialogs_, 1) << "the print dialog was asked";
    }
    // Without a preview the frame's handlers do nothing for the direct print command.
    dialogs_ = 0;
    view_->preparedForPreview.clear();
    Command(ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(view_->preparedForPreview.empty());
    EXPECT_EQ(dialogs_, 0);
}

// The preview's own close button, and a view that gives no page count: one page.
TEST_F(PrintPreview, AViewWithoutAPageCountShowsOnePageAndTheCloseButtonCloses) {
    view_->pages = 0;
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetPageCount(), 1u);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(preview->GetSafeHwnd(), AFX_ID_PREVIEW_NEXT)));
    const RECT page = preview->GetPageRect();
    EXPECT_TRUE(
        Near(Shown(preview, (page.left + page.right) / 2, (page.top + page.bottom) / 2), kPageColours[0]));

    HWND close = ::GetDlgItem(preview->GetSafeHwnd(), AFX_ID_PREVIEW_CLOSE);
    ASSERT_NE(close, nullptr);
    ::SendMessageW(preview->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(AFX_ID_PREVIEW_CLOSE, BN_CLICKED),
                   reinterpret_cast<LPARAM>(close));
    EXPECT_TRUE(frame_->IsPrintPreview()) << "the click is posted, not run inside the button";
    Pump();
    EXPECT_FALSE(frame_->IsPrintPreview());
    EXPECT_EQ(frame_->GetActiveView(), view_);
}

// A print job from the view: the dialog's printer (the PDF file printer, saved where the
// save dialog says) gets one page for each page chosen, drawn by OnPrint.
struct JobDialogs {
    std::wstring savePath;
    WORD from = 0, to = 0; // a range typed into the print dialog, or none
};

int CALLBACK AcceptPrintDialog(void* context, UINT kind, void* record) {
    auto* job = static_cast<JobDialogs*>(context);
    if (kind == PLATFORM_CDLG_PRINT) {
        auto* pd = static_cast<PRINTDLGW*>(record);
        // A coarse resolution keeps the pages small; the page loop is what is looked at.
        if (!pd->hDevMode) {
            pd->hDevMode = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEW));
            if (auto* mode = static_cast<DEVMODEW*>(::GlobalLock(pd->hDevMode))) {
                mode->dmSize = sizeof(DEVMODEW);
                mode->dmFields = DM_PRINTQUALITY;
                mode->dmPrintQuality = 72;
                ::GlobalUnlock(pd->hDevMode);
            }
        }
        if (job->from) {
            pd->Flags |= PD_PAGENUMS;
            pd->nFromPage = job->from;
            pd->nToPage = job->to;
        }
        return 1;
    }
    if (kind == PLATFORM_CDLG_SAVE) {
        auto* ofn = static_cast<OPENFILENAMEW*>(record);
        if (job->savePath.size() >= ofn->nMaxFile) return 0;
        job->savePath.copy(ofn->lpstrFile, job->savePath.size());
        ofn->lpstrFile[job->savePath.size()] = 0;
        return 1;
    }
    return 0;
}

// Pages of a PDF file: its page objects.
int PdfPages(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int pages = 0;
    for (size_t at = text.find("/Type /Page"); at != std::string::npos; at = text.find("/Type /Page", at + 1))
        if (at + 11 < text.size() && text[at + 11] != 's') ++pages;
    return pages;
}

TEST_F(PrintPreview, PrintingRunsThePagesChosenThroughTheViewsOnPrint) {
    struct Case {
        UINT pages;
        WORD from, to;
        std::vector<UINT> printed;
    };
    const Case cases[] = {
        {3, 0, 0, {1, 2, 3}}, {3, 2, 3, {2, 3}}, {0, 0, 0, {1}}, // no page count: the first page only
    };
    for (const Case& c : cases) {
        JobDialogs job;
        const std::string path = profile_.Path() + "/printed.pdf";
        const std::filesystem::path pdf = path;
        std::filesystem::remove(pdf);
        job.savePath.assign(path.begin(), path.end()); // the folder's name is ASCII
        job.from = c.from;
        job.to = c.to;
        PlatformSetCommonDialogHook(&AcceptPrintDialog, &job);
        view_->pages = c.pages;
        view_->printed.clear();
        view_->preparedForPreview.clear();
        const int begun = view_->begun, ended = view_->ended;
        Command(ID_FILE_PRINT);
        EXPECT_EQ(view_->preparedForPreview, std::vector<BOOL>{FALSE});
        EXPECT_EQ(view_->printed, c.printed) << c.pages << " " << c.from;
        EXPECT_EQ(view_->begun, begun + 1);
        EXPECT_EQ(view_->ended, ended + 1);
        ASSERT_TRUE(std::filesystem::exists(pdf)) << c.pages << " " << c.from;
        EXPECT_EQ(PdfPages(pdf), static_cast<int>(c.printed.size()));
    }
}

// Closing the frame while the preview is shown takes both views with it.
TEST_F(PrintPreview, ClosingTheFrameDuringThePreviewIsClean) {
    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_TRUE(frame_->IsPrintPreview());
    app_.CloseMainWindow();
    EXPECT_EQ(app_.m_pMainWnd, nullptr);
}

} // namespace
