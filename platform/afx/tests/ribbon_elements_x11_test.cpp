// The ribbon status bar on a real X display: the parent test starts an X server of its own
// and runs the child test of this same program on it with the X11 driver
// (AFX_RIBBON_X11_CHILD set), where clicks go through the server as a user's would. The
// child opens a combo box's list, chooses an item, opens it again and closes it with a press
// outside, and ticks a check box; it reads the tick back from the server. With
// QUARNEL_RIBBON_SHOT naming a PNG file, the screen is saved there while the list is open,
// for a person to look at. Without Xvfb the parent is skipped.
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "platform/afx/ribbon_combo_drop_list.h"
#include "platform/afx/tests/ribbon_status_support.h"
#include "platform/drivers/x11/tests/own_server/own_x_server.h"

using namespace afxtest;

namespace {

constexpr int kRibbonChildSeconds = 120;
constexpr ULONGLONG kLongWait = 10000; // ms for the server to bring an input back

bool IsChild() {
    return std::getenv("AFX_RIBBON_X11_CHILD") != nullptr;
}

TEST(RibbonElementsOnX11, RunOnAnXServerOfTheirOwn) {
    if (IsChild()) GTEST_SKIP() << "the child drives the elements";
    if (!ownx::XvfbFound()) GTEST_SKIP() << "no Xvfb";
    ownx::RunChildOnOwnServer({"-screen", "0", "1024x768x24", "-dpi", "96"}, "AFX_RIBBON_X11_CHILD",
                              "DISABLED_RibbonElementsX11Child.*", kRibbonChildSeconds);
}

// Dispatches messages until `done` or the wait ran out.
bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        Pump();
        if (done()) return true;
        if (GetTickCount64() - start > kLongWait) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void ClickScreen(POINT p) {
    PlatformInjectMouseMove(p.x, p.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
}

class ByteCheckBoxX11 : public CMFCRibbonCheckBox {
public:
    ByteCheckBoxX11(LPCWSTR text, std::uint8_t* state) : CMFCRibbonCheckBox(0, text), state_(state) {}
    void OnClick(CPoint) override {
        *state_ = *state_ == 0 ? 1 : 0;
        Redraw();
    }
    BOOL IsChecked() const override { return *state_ != 0; }

private:
    std::uint8_t* state_;
};

TEST(DISABLED_RibbonElementsX11Child, AListChoiceAndATickThroughTheServer) {
    if (!IsChild()) GTEST_SKIP() << "runs as the child of RibbonElementsOnX11";
    ScopedProfile profile;
    Calls().clear();
    {
        TestApp app;
        ASSERT_NE(app.StartNew(), nullptr);
        ASSERT_EQ(std::string(PlatformDriverName()), "x11");
        HWND frame = app.m_pMainWnd->GetSafeHwnd();
        ::MoveWindow(frame, 40, 40, 700, 420, TRUE);
        ::ShowWindow(frame, SW_SHOW);
        ::SetForegroundWindow(frame);
        CMFCRibbonStatusBar bar;
        ASSERT_TRUE(bar.Create(app.m_pMainWnd));
        auto* prompt = new CMFCRibbonLabel(L"①点取矩形的对角点");
        auto* combo = new CMFCRibbonComboBox(kFrameApp, FALSE, 40, L"", -1);
        for (const wchar_t* item : {L"图层0", L"图层1", L"图层2", L"图层3", L"图层4", L"图层5"}) combo->AddItem(item);
        combo->SetDropDownHeight(200);
        combo->SelectItem(1);
        std::uint8_t state = 0;
        auto* box = new ByteCheckBoxX11(L"显示轴网", &state);
        bar.AddElement(prompt, L"");
        bar.AddElement(new CMFCRibbonSeparator(FALSE), L"");
        bar.AddElement(combo, L"");
        bar.AddElement(box, L"");
        app.Frame()->RecalcLayout();
        bar.RedrawWindow();
        PumpUntil([start = GetTickCount64()] { return GetTickCount64() - start > 300; });

        // ---- choose 图层4 in the list ----
        ClickScreen(ScreenPoint(bar.GetSafeHwnd(), Centre(combo->GetDropDownRect())));
        ASSERT_TRUE(PumpUntil([&] { return combo->IsDroppedDown() == TRUE; }));
        auto* list = dynamic_cast<RibbonComboDropList*>(CWnd::FromHandlePermanent(::GetCapture()));
        ASSERT_NE(list, nullptr);
        const POINT item = ScreenPoint(list->GetSafeHwnd(), Centre(list->ItemRect(4)));
        PlatformInjectMouseMove(item.x, item.y, 0);
        PumpUntil([start = GetTickCount64()] { return GetTickCount64() - start > 200; });
        if (const char* shot = std::getenv("QUARNEL_RIBBON_SHOT")) {
            EXPECT_TRUE(ownx::SaveScreen(shot)) << shot;
        }
        ClickScreen(item);
        ASSERT_TRUE(PumpUntil([&] { return !Calls().empty(); }));
        EXPECT_EQ(Calls(), std::vector<std::string>{"frame"});
        EXPECT_EQ(combo->GetCurSel(), 4);
        EXPECT_FALSE(combo->IsDroppedDown());

        // ---- open it again and press outside: closed, nothing chosen ----
        ClickScreen(ScreenPoint(bar.GetSafeHwnd(), Centre(combo->GetDropDownRect())));
        ASSERT_TRUE(PumpUntil([&] { return combo->IsDroppedDown() == TRUE; }));
        ClickScreen(ScreenPoint(frame, POINT{600, 40}));
        ASSERT_TRUE(PumpUntil([&] { return combo->IsDroppedDown() == FALSE; }));
        EXPECT_EQ(combo->GetCurSel(), 4);
        EXPECT_EQ(Calls().size(), 1u);

        // ---- tick the check box; the server shows the tick ----
        const RECT r = box->GetRect();
        ClickScreen(ScreenPoint(bar.GetSafeHwnd(), Centre(r)));
        ASSERT_TRUE(PumpUntil([&] { return state == 1; }));
        bar.UpdateWindow();
        PumpUntil([start = GetTickCount64()] { return GetTickCount64() - start > 200; });
        const int top = (r.top + r.bottom - CMFCRibbonCheckBox::kBoxSize) / 2;
        const RECT inside{r.left + 4, top + 1, r.left + 2 + CMFCRibbonCheckBox::kBoxSize,
                          top + CMFCRibbonCheckBox::kBoxSize - 1};
        EXPECT_GT(PixelsOtherThan(bar.GetSafeHwnd(), inside, RGB(255, 255, 255)), 8);

        bar.DestroyWindow();
        app.CloseMainWindow();
    }
}

} // namespace
