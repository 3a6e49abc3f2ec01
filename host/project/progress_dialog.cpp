// ProgressDlg and PumpMessages (lifecycle at the top of progress_dialog.h).
#include "host/project/progress_dialog.h"

#include "platform/afx/frame_wnd.h"
#include "platform/afx/view.h"
#include "platform/afx/win_app.h"
#include "platform/controls/commctrl_progress.h"
#include "platform/windows.h"

namespace {

// The running bar's update interval.
constexpr WPARAM kMarqueeIntervalMs = 10;

} // namespace

ProgressDlg::ProgressDlg() : CDialogEx(kProgressDialogId) {}

ProgressDlg::~ProgressDlg() {
    if (GetSafeHwnd())
        Finish();
}

void ProgressDlg::Start(int range) {
    CWnd* main = AfxGetMainWnd();
    owner_ = main ? main->GetSafeHwnd() : nullptr;
    if (!Create(kProgressDialogId, main))
        return;
    bar_ = ::GetDlgItem(GetSafeHwnd(), kProgressBarId);
    text_ = ::GetDlgItem(GetSafeHwnd(), kProgressTextId);
    if (bar_) {
        if (range == 0) {
            ::SetWindowLongW(bar_, GWL_STYLE, static_cast<LONG>(WS_CHILD | WS_VISIBLE | PBS_MARQUEE));
            ::SendMessageW(bar_, PBM_SETMARQUEE, TRUE, kMarqueeIntervalMs);
        } else {
            ::SendMessageW(bar_, PBM_SETRANGE32, 0, range);
            ::SendMessageW(bar_, PBM_SETSTEP, 1, 0);
        }
    }
    if (owner_)
        ::EnableWindow(owner_, FALSE);
    ShowWindow(SW_SHOW);
    PumpMessages();
}

void ProgressDlg::Tick(bool step) {
    PumpMessages();
    if (step && bar_)
        ::SendMessageW(bar_, PBM_STEPIT, 0, 0);
}

void ProgressDlg::Finish() {
    // The owner comes back first, so that activation returns to it and not to another
    // program's window when the dialog goes.
    if (owner_)
        ::EnableWindow(owner_, TRUE);
    owner_ = nullptr;
    if (GetSafeHwnd())
        DestroyWindow();
    bar_ = nullptr;
    text_ = nullptr;
}

BOOL ProgressDlg::OnInitDialog() {
    const BOOL result = CDialogEx::OnInitDialog();
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    CView* view = frame ? frame->GetActiveView() : nullptr;
    if (view && view->GetSafeHwnd()) {
        RECT client{};
        RECT own{};
        ::GetClientRect(view->GetSafeHwnd(), &client);
        ::GetWindowRect(GetSafeHwnd(), &own);
        const int width = own.right - own.left;
        const int height = own.bottom - own.top;
        POINT corner{(client.right - width) / 2, (client.bottom - height) / 2};
        ::ClientToScreen(view->GetSafeHwnd(), &corner);
        ::SetWindowPos(GetSafeHwnd(), nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return result;
}

int PumpMessages() {
    if (::GetQueueStatus(QS_ALLINPUT | QS_TOUCH | QS_POINTER) == 0)
        return 0;
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The application's own loop must still see the quit request.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}

void PumpMessagesCallback() { PumpMessages(); }
