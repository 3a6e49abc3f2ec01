// The property grid and a toolbar on a real X display, driven by input that goes through the
// X server as a user's would: the parent test starts an X server of its own (Xvfb) and runs
// the child test of this same program on it with the X11 driver (PLATFORM_AFX_X11_CHILD
// set). The child edits a value in place and takes it with Enter, chooses an option of a
// drop-down list by keys, expands a collapsed group and clicks a toolbar button. With
// QUARNEL_AFX_SHOT naming a PNG file the screen is also saved there for a person to look
// at. Without Xvfb the parent is skipped.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/afx/afxwin.h"
#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "platform/wm/inject.h"

namespace {

constexpr int kGridChildSeconds = 300;
constexpr DWORD kWait = 10000; // bounds every wait that is expected to succeed
constexpr UINT kPrint = 261;

bool PropertyGridX11IsChild() {
    return std::getenv("PLATFORM_AFX_X11_CHILD") != nullptr;
}

TEST(PropertyGridOnX11, RunOnAnXServerOfTheirOwn) {
    if (PropertyGridX11IsChild()) GTEST_SKIP() << "the child drives the grid";
    if (!ownx::XvfbFound()) GTEST_SKIP() << "no Xvfb";
    ownx::RunChildOnOwnServer({"-screen", "0", "1024x768x24", "-dpi", "96"}, "PLATFORM_AFX_X11_CHILD",
                              "DISABLED_PropertyGridX11Child.*", kGridChildSeconds);
}

// ---- the child part, on the parent's X server ----

class Pane : public CWnd {
public:
    std::vector<CMFCPropertyGridProperty*> notices;
    std::vector<UINT> commands;
    LRESULT OnPropertyChanged(WPARAM, LPARAM lParam) {
        notices.push_back(reinterpret_cast<CMFCPropertyGridProperty*>(lParam));
        return 0;
    }
    void OnPrint() { commands.push_back(kPrint); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Pane, CWnd)
    ON_REGISTERED_MESSAGE(AFX_WM_PROPERTY_CHANGED, &Pane::OnPropertyChanged)
    ON_COMMAND(kPrint, &Pane::OnPrint)
END_MESSAGE_MAP()

void Dispatch() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool PropertyGridX11PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG end = GetTickCount64() + kWait;
    for (;;) {
        Dispatch();
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Disabled in ordinary runs: only the parent starts it, on its own display.
class DISABLED_PropertyGridX11Child : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PropertyGridX11IsChild()) GTEST_SKIP() << "runs only on the parent's X server";
        GetSystemMetrics(SM_CXSCREEN); // chooses the driver: X11, since DISPLAY is set
        ASSERT_STREQ(PlatformDriverName(), "x11");
        ASSERT_TRUE(pane_.CreateEx(0, AfxRegisterWndClass(0, LoadCursorW(nullptr, IDC_ARROW),
                                                          reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                                   L"属性表", WS_POPUP | WS_VISIBLE, 40, 40, 420, 460, nullptr, nullptr));
        SetForegroundWindow(pane_.GetSafeHwnd());
    }
    void TearDown() override {
        if (pane_.GetSafeHwnd()) pane_.DestroyWindow();
        Dispatch();
    }
    static void ClickAt(HWND w, POINT client) {
        POINT p = client;
        ClientToScreen(w, &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    }
    static void Key(UINT vk) {
        PlatformInjectKey(vk, TRUE, 0, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
    }
    Pane pane_;
};

TEST_F(DISABLED_PropertyGridX11Child, EditChooseExpandAndClick) {
    CMFCToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&pane_, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS));
    bar.SetPaneStyle(bar.GetPaneStyle() & ~(CBRS_GRIPPER | CBRS_BORDER_ANY));
    bar.SetOwner(&pane_);
    bar.SetRouteCommandsViaFrame(FALSE);
    bar.InsertButton(CMFCToolBarButton(kPrint, -1, L"打印"));
    const int h = bar.CalcFixedLayout(FALSE, TRUE).cy;
    bar.MoveWindow(0, 0, 420, h);

    CMFCPropertyGridCtrl grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, RECT{0, h, 420, 460}, &pane_, 2));
    grid.EnableHeaderCtrl(FALSE);
    grid.EnableDescriptionArea();
    grid.SetVSDotNetLook();
    grid.MarkModifiedProperties();
    auto* basic = new CMFCPropertyGridProperty(L"基本");
    auto* label = new CMFCPropertyGridProperty(L"编号", COleVariant(L"KL1"), L"梁的编号");
    auto* layer = new CMFCPropertyGridProperty(L"图层", COleVariant(L"图层1"), L"所在图层");
    for (const wchar_t* option : {L"图层0", L"图层1", L"图层2"}) layer->AddOption(option);
    layer->AllowEdit(FALSE);
    basic->AddSubItem(label);
    basic->AddSubItem(layer);
    auto* more = new CMFCPropertyGridProperty(L"其它");
    auto* note = new CMFCPropertyGridProperty(L"备注", COleVariant(L""));
    more->AddSubItem(note);
    more->Expand(FALSE);
    grid.AddProperty(basic);
    grid.AddProperty(more);
    ASSERT_TRUE(PropertyGridX11PumpUntil([&] {
        RECT r{};
        return !GetUpdateRect(grid.GetSafeHwnd(), &r, FALSE);
    }));
    const auto valueAt = [&](CMFCPropertyGridProperty* p) {
        return POINT{grid.GetLeftColumnWidth() + 30, (p->GetRect().top + p->GetRect().bottom) / 2};
    };

    // An edit in place, taken with Enter.
    ClickAt(grid.GetSafeHwnd(), valueAt(label));
    ASSERT_TRUE(PropertyGridX11PumpUntil([&] { return label->IsInPlaceEditing() && GetFocus() != grid.GetSafeHwnd(); }));
    for (wchar_t c : std::wstring(L"KL12")) PlatformInjectChar(c, 0);
    Key(VK_RETURN);
    ASSERT_TRUE(PropertyGridX11PumpUntil([&] { return !pane_.notices.empty(); }));
    EXPECT_EQ(pane_.notices[0], label);
    EXPECT_EQ(label->FormatProperty(), L"KL12");
    EXPECT_TRUE(label->IsModified());

    // An option chosen by keys in the drop-down list.
    ClickAt(grid.GetSafeHwnd(), valueAt(layer));
    ASSERT_TRUE(PropertyGridX11PumpUntil([&] { return layer->IsInPlaceEditing(); }));
    Key(VK_DOWN);
    Key(VK_RETURN);
    ASSERT_TRUE(PropertyGridX11PumpUntil([&] { return pane_.notices.size() == 2; }));
    EXPECT_EQ(layer->FormatProperty(), L"图层2");

    // A collapsed group opened by its box.
    ClickAt(grid.GetSafeHwnd(), POINT{grid.GetRowHeight() / 2, (more->GetRect().top + more->GetRect().bottom) / 2});
    ASSERT_TRUE(PropertyGridX11PumpUntil([&] { return more->IsExpanded(); }));
    EXPECT_GT(note->GetRect().bottom, note->GetRect().top);
    ClickAt(grid.GetSafeHwnd(), POINT{40, (label->GetRect().top + label->GetRect().bottom) / 2});
    ASSERT_TRUE(PropertyGridX11PumpUntil([&] { return grid.GetCurSel() == label; }));

    // A toolbar click sends the command to the pane.
    RECT button{};
    bar.GetItemRect(0, &button);
    ClickAt(bar.GetSafeHwnd(), POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    ASSERT_TRUE(PropertyGridX11PumpUntil([&] { return !pane_.commands.empty(); }));
    EXPECT_EQ(pane_.commands[0], kPrint);

    if (const char* shot = std::getenv("QUARNEL_AFX_SHOT")) {
        PropertyGridX11PumpUntil([&] {
            RECT r{};
            return !GetUpdateRect(grid.GetSafeHwnd(), &r, FALSE);
        });
        EXPECT_TRUE(ownx::SaveScreen(shot)) << shot;
    }
}

} // namespace
