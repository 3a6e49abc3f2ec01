/*
 * Builds and runs the sheet window: a file pane and a DWG viewer on either side of a splitter,
 * above a status bar with a check box. CreateForm triggers OnCreate, which makes the children and
 * links pane, viewer and status bar by raw pointers; OnSize then lays them out. Closing only hides
 * the window, while DestroySheetForm saves the order and destroys it. The form object itself is a
 * function-local static and outlives its window, so a later showing can create the window again.
 */
#include "host/project/dwg_form.h"

#include <algorithm>

#include "host/project/sheet_file_view.h"
#include "platform/afx/message_map.h"
#include "platform/afx/message_map_wm.h"
#include "platform/afx/win_app.h"
#include "platform/shell/profile_store.h"

namespace {

constexpr const wchar_t* kSection = L"SYS";
constexpr const wchar_t* kExpedite = L"Expedite";
constexpr int kFileViewId = AFX_IDW_PANE_FIRST;
constexpr int kDwgViewId = AFX_IDW_PANE_FIRST + 1;
constexpr int kCheckBoxWidth = 100;
constexpr int kSplitterId = AFX_IDW_PANE_FIRST + 2;
constexpr WPARAM kIconSmall = 0; // ICON_SMALL of WM_SETICON
constexpr WPARAM kIconBig = 1;   // ICON_BIG

} // namespace

int ReadExpediteSetting() { return static_cast<int>(PlatformProfileGetInt(kSection, kExpedite, 1)); }

void WriteExpediteSetting(int value) { PlatformProfileWriteInt(kSection, kExpedite, value); }

BOOL DwgForm::StatusBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A button click arrives with notification code 0 and the button's handle in lParam. The
    // status bar gets it because it is the check box's parent.
    if (HIWORD(wParam) == 0 && checkBox && reinterpret_cast<HWND>(lParam) == checkBox) {
        // An automatic check box has already switched when the click is reported, so this is the
        // new state.
        const bool on = ::SendMessageW(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED;
        if (fileView && fileView->ViewControl()) fileView->ViewControl()->SetDisplayListMode(on);
        WriteExpediteSetting(on ? 1 : 0);
    }
    return CStatusBar::OnCommand(wParam, lParam);
}

BEGIN_MESSAGE_MAP(DwgForm, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

DwgForm::DwgForm() = default;

DwgForm::~DwgForm() {
    // Destroyed here, while the members and this class's WindowProc still exist; the base
    // destructor would be too late for them.
    if (GetSafeHwnd()) DestroyWindow();
}

bool DwgForm::CreateForm(CWnd* owner) {
    // An existing window is kept and the owner passed in is ignored.
    if (GetSafeHwnd()) return true;
    // Must be set before CreateEx, because OnCreate runs inside that call and sizes the window
    // from owner_.
    owner_ = owner ? owner->GetSafeHwnd() : nullptr;
    // A system colour used as a class brush is given as its index plus one.
    LPCWSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                              reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    const DWORD style =
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
    return CreateEx(0, windowClass, L"图纸管理", style, 0, 0, 800, 600, owner_, nullptr) != FALSE;
}

int DwgForm::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (HICON icon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(128))) {
        SendMessage(WM_SETICON, kIconBig, reinterpret_cast<LPARAM>(icon));
        SendMessage(WM_SETICON, kIconSmall, reinterpret_cast<LPARAM>(icon));
    }
    // Returning -1 from WM_CREATE makes CreateEx fail, and CreateForm then answers false.
    if (!statusBar_.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)) return -1;
    const UINT indicator = 0;
    statusBar_.SetIndicators(&indicator, 1);
    statusBar_.checkBox = ::CreateWindowExW(0, L"BUTTON", L"加速", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 0,
                                            kCheckBoxWidth, 30, statusBar_.GetSafeHwnd(), nullptr, nullptr, nullptr);
    // Read once, so that the check box and the viewer start in the same state.
    const int expedite = ReadExpediteSetting();
    if (statusBar_.checkBox)
        ::SendMessageW(statusBar_.checkBox, BM_SETCHECK, expedite ? BST_CHECKED : BST_UNCHECKED, 0);

    // The sheet list and the viewer share the width across a bar the user drags, half each.
    if (!splitter_.Create(this, 6, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, kSplitterId)) return -1;
    splitter_.SetSplitPercent(50);
    RECT client{};
    splitter_.GetClientRect(&client);
    const int half = client.right / 2;
    fileView_ = std::make_unique<CFileView>();
    // The pane reads the view control while it fills its tree: hand it over first.
    const RECT right{half, 0, client.right, client.bottom};
    if (!view_.Create(splitter_.GetSafeHwnd(), WS_CHILD | WS_VISIBLE, right)) return -1;
    ::SetWindowLongPtrW(view_.Window(), GWLP_ID, kDwgViewId);
    view_.Control().SetDisplayListMode(expedite != 0);
    fileView_->SetViewControl(&view_.Control());
    fileView_->SetStatusBar(&statusBar_);
    // Lets the check box reach the viewer; until this is set, a click only writes the setting.
    statusBar_.fileView = fileView_.get();
    const RECT left{0, 0, half, client.bottom};
    if (!fileView_->CreatePane(&splitter_, left, kFileViewId)) return -1;
    splitter_.SetPanes(fileView_->GetSafeHwnd(), view_.Window());

    // 80% of the owner's size, centred on the screen's working area.
    if (owner_) {
        RECT owner{};
        ::GetWindowRect(owner_, &owner);
        // An owner of 1000 x 700 gives 800 x 560; on a 1920 x 1040 area that is placed at (560,
        // 240). The clamp to 0 keeps the title bar reachable when the result is larger than the
        // area. Without an owner the 800 x 600 from CreateForm stays.
        const int width = static_cast<int>((owner.right - owner.left) * 0.8);
        const int height = static_cast<int>((owner.bottom - owner.top) * 0.8);
        const int x = std::max(0, (::GetSystemMetrics(SM_CXFULLSCREEN) - width) / 2);
        const int y = std::max(0, (::GetSystemMetrics(SM_CYFULLSCREEN) - height) / 2);
        SetWindowPos(nullptr, x, y, width, height, SWP_NOACTIVATE | SWP_NOZORDER);
    }
    return 0;
}

void DwgForm::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // The children are tested because a size message can come when they do not exist. At 800 x 600
    // the status bar starts at y = 560 and the splitter takes the 560 above it.
    if (statusBar_.GetSafeHwnd()) statusBar_.SetWindowPos(nullptr, 0, cy - kStatusHeight, cx, kStatusHeight, SWP_NOZORDER);
    // A minimised window reports a height of 0, which would otherwise give the splitter a negative
    // height.
    const int top = std::max(0, cy - kStatusHeight);
    if (splitter_.GetSafeHwnd()) splitter_.SetWindowPos(nullptr, 0, 0, cx, top, SWP_NOZORDER);
    if (statusBar_.checkBox)
        ::SetWindowPos(statusBar_.checkBox, nullptr, cx - 200, 0, kCheckBoxWidth, kStatusHeight, SWP_NOZORDER);
}

void DwgForm::OnClose() {
    // The base handler is not called, since the default answer to WM_CLOSE is to destroy the
    // window.
    if (fileView_ && fileView_->GetSafeHwnd()) fileView_->Tree().WriteDirectory();
    ShowWindow(SW_HIDE);
}

BOOL DwgForm::PreTranslateMessage(MSG* pMsg) {
    // Covers keys aimed at the form or at any window inside it. Escape takes the viewer out of its
    // current mode; both Escape and Enter are swallowed, so the focused child does not see them.
    if (pMsg->message == WM_KEYDOWN && (pMsg->hwnd == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), pMsg->hwnd))) {
        if (pMsg->wParam == VK_ESCAPE) {
            view_.Control().SetOwner(nullptr, DwgViewControl::kModeNone);
            return TRUE;
        }
        if (pMsg->wParam == VK_RETURN) return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

LRESULT DwgForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        // The base goes first, so that handlers it calls still find the pane; only then is the
        // pane object freed.
        const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        fileView_.reset();
        return result;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

DwgForm& TheDwgForm() {
    static DwgForm form;
    return form;
}

void ShowSheetForm(CWnd* parent) {
    DwgForm& form = TheDwgForm();
    if (!form.GetSafeHwnd() && !form.CreateForm(parent)) return;
    form.ShowWindow(SW_SHOWNORMAL);
}

void DestroySheetForm() {
    DwgForm& form = TheDwgForm();
    if (!form.GetSafeHwnd()) return;
    // The order is written from the tree, so this has to come before the window and the pane go.
    form.OnClose();
    form.DestroyWindow();
}
