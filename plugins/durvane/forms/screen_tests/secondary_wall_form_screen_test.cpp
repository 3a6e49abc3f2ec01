// The secondary wall's editing form of the full edition on a real display, with the host's
// OpenGL renderer on its canvas, driven through the X server (XTest) as a user drives it: the
// tool bar's 钢筋, the row's start clicked, its preview followed along the pointer on the
// screen, its end and its layout range clicked; then 箍筋端部 and "180度弯钩" chosen from its
// menu with the mouse, and the row clicked near its end; the row's end grip picked up and put
// down further along; 延伸 and 弯钩 on the row's start; the picked row and the Delete key; last a
// corner bar with its length typed on the canvas. The clicks go
// to whatever window lies under the pointer, so the test runs as a child on an X server of its own. With
// QUARNEL_DURVANE_FORM_SHOT naming a PNG file, the screen is saved there while the preview
// shows, for a person to look at.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/erci_bar_commands.h"
#include "plugins/durvane/forms/form_erci_qqg.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/gl/tests/golden_support/golden_picture.h"
#include "tolvek/sys/quickgl/renderer_message.h"

namespace durvane {
namespace {

using sys::Point2d;
using sys::QuickDraw;

constexpr int kChildSeconds = 180;
constexpr UINT_PTR kIdleWatch = 58;

bool IsChild() {
    return std::getenv("DURVANE_FORM_X11_CHILD") != nullptr;
}

void Pump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        Pump();
        if (done()) return true;
        if (GetTickCount64() - start > 15000) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// The host's main window as far as the canvas needs it: it makes the canvas's renderer.
LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == sys::QuickDraw::kRendererMessage) {
        bool handled = false;
        return sys::AnswerRendererMessage(wParam, lParam, handled);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The full edition's services with a main window; the document is the wall host's.
class ScreenApplication final : public korvath::testing::NullApplication {
public:
    sys::Document* document = nullptr;
    HWND main = nullptr;
    sys::Document* GetDocument() override { return document; }
    HWND GetMainWindow() override { return main; }
    std::int32_t GetEditionTag() override { return 0x3130305A; } // "Z001"
};

// The canvas's own prompts, each one's text noted as it is put: the commands ask on their own
// thread, the test reads the notes on the window's.
class NotedPrompts final : public ErciCommandPrompts {
public:
    int GetPoint(QuickDraw& canvas, const wchar_t* prompt, Point2d* out, std::wstring* text) override {
        Note(prompt);
        return ErciCommandPrompts::GetPoint(canvas, prompt, out, text);
    }
    int GetPointWithBase(QuickDraw& canvas, const wchar_t* prompt, const Point2d& base, Point2d* out,
                         std::wstring* text) override {
        Note(prompt);
        return ErciCommandPrompts::GetPointWithBase(canvas, prompt, base, out, text);
    }
    int GetPointWithJig(QuickDraw& canvas, const wchar_t* prompt, QuickDraw::DrawJig* jig, Point2d* out,
                        std::wstring* text) override {
        Note(prompt);
        return ErciCommandPrompts::GetPointWithJig(canvas, prompt, jig, out, text);
    }
    int GetShape(QuickDraw& canvas, const wchar_t* prompt, QuickDraw::Filter filter, QuickDraw::IShape** out,
                 Point2d* point, std::wstring* text) override {
        Note(prompt);
        return ErciCommandPrompts::GetShape(canvas, prompt, filter, out, point, text);
    }
    std::wstring Last() {
        std::lock_guard guard(lock_);
        return last_;
    }
    int Count() {
        std::lock_guard guard(lock_);
        return count_;
    }

private:
    void Note(const wchar_t* prompt) {
        std::lock_guard guard(lock_);
        last_ = prompt != nullptr ? prompt : L"";
        ++count_;
    }
    std::mutex lock_;
    std::wstring last_;
    int count_ = 0;
};

void MoveTo(POINT p) {
    PlatformInjectMouseMove(p.x, p.y, 0);
}

void ClickAt(POINT p) {
    MoveTo(p);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
}

// Lets what was sent arrive when no state change shows it.
void Settle() {
    const ULONGLONG start = GetTickCount64();
    while (GetTickCount64() - start < 200) {
        Pump();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Where the menu's item of the given index lies on the screen: the menu's items are one
// height each, from the top of its window.
struct MenuChoice {
    int index = 0;
    int items = 0;
    bool clicked = false;
};

LRESULT CALLBACK IdleWatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* choice = reinterpret_cast<MenuChoice*>(data);
    // The menu's loop tells its owner when it waits: the menu is up, and the user clicks.
    if (message == WM_ENTERIDLE && wParam == MSGF_MENU && !choice->clicked && lParam != 0) {
        RECT box{};
        GetWindowRect(reinterpret_cast<HWND>(lParam), &box);
        const int height = (box.bottom - box.top) / choice->items;
        const POINT at{(box.left + box.right) / 2, box.top + height * choice->index + height / 2};
        choice->clicked = true;
        PlatformInjectMouseMove(at.x, at.y, 0);
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

TEST(SecondaryWallFormOnScreen, RunsOnAnXServerOfItsOwn) {
    if (IsChild()) GTEST_SKIP() << "the child drives the form";
    if (!ownx::XvfbFound()) GTEST_SKIP() << "no Xvfb";
    ownx::RunChildOnOwnServer({"-screen", "0", "1024x768x24", "-dpi", "96"}, "DURVANE_FORM_X11_CHILD",
                              "DISABLED_SecondaryWallFormOnScreenChild.*", kChildSeconds);
}

class DISABLED_SecondaryWallFormOnScreenChild : public ::testing::Test {
protected:
    void SetUp() override {
        if (!IsChild()) GTEST_SKIP() << "runs only on the parent's X server";
        REQUIRE_GLX();
        WNDCLASSW wc{};
        wc.lpfnWndProc = &MainProc;
        wc.lpszClassName = L"DurvaneScreenMain";
        RegisterClassW(&wc);
        // The form takes its size from the main window's: 0.6 of its width, 0.7 of its height.
        app.main = CreateWindowExW(0, L"DurvaneScreenMain", L"main", WS_POPUP, 0, 0, 1000, 700, nullptr,
                                   nullptr, nullptr, nullptr);
        ASSERT_NE(app.main, nullptr);
        app.document = &host.document;
        sys::SetAppInstance(&app);
        previousMessages = Form_ErciQQG::Messages();
        Form_ErciQQG::Messages() = [](HWND, const wchar_t*, const wchar_t*, UINT) { return IDOK; };
        BarCommandValues() = ErciBarCommandValues();
        InstalledErciPrompts() = &prompts;
        auto made = std::make_unique<ErCiCGGQiangGj>();
        made->path = {{sys::PolyVertex(0, 0), {}}, {sys::PolyVertex(3000, 0), {}}};
        wall = made.get();
        host.database.Put(std::move(made), testing::WallHost::kFloor);
    }
    void TearDown() override {
        if (form != nullptr) {
            form->canvas.StopCommand();
            form->canvas.modifyCount = 0;
            if (form->Hwnd() != nullptr) DestroyWindow(form->Hwnd());
            Pump();
            form.reset();
        }
        InstalledErciPrompts() = nullptr;
        if (previousMessages != nullptr) Form_ErciQQG::Messages() = previousMessages;
        if (app.main != nullptr) DestroyWindow(app.main);
        sys::SetAppInstance(&host.app);
    }

    std::vector<ErciXYJ_Shape*> Rows() {
        std::vector<ErciXYJ_Shape*> rows;
        for (const auto& entry : form->canvas.shapes)
            if ((entry->flags & QuickDraw::kRemoved) == 0)
                if (auto* row = dynamic_cast<ErciXYJ_Shape*>(entry->shape)) rows.push_back(row);
        return rows;
    }
    // The command's prompt of that text put and taken up by the canvas: the command notes the
    // text on its own thread before the canvas installs the prompt, and a click that comes in
    // between goes to the canvas's default tool.
    bool Asks(const wchar_t* prompt) {
        return PumpUntil([&] { return prompts.Last() == prompt && form->canvas.action != nullptr; });
    }
    // A model point of the canvas on the screen.
    POINT OnScreen(double x, double y) {
        POINT p = form->canvas.WorldToScreen(Point2d(x, y));
        ClientToScreen(form->canvas.Window(), &p);
        return p;
    }
    // The middle of the tool bar's button, on the screen.
    POINT ButtonCentre(const ui::ToolBar::ToolBarItem& button) {
        const RECT& b = button.Bounds();
        POINT p{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        ClientToScreen(form->toolBar.Hwnd(), &p);
        return p;
    }
    const ui::ToolBar::ToolBarButton* Button(const wchar_t* tip, int textButton) {
        int texts = 0;
        for (const auto& item : form->toolBar.Items())
            if (auto* button = dynamic_cast<ui::ToolBar::ToolBarButton*>(item.get())) {
                if (tip != nullptr && button->Tip() == tip) return button;
                if (tip == nullptr && (button->Placement() & 3) == 2 && texts++ == textButton) return button;
            }
        return nullptr;
    }
    // The canvas's lit pixels along a row of its window, between two columns (its ground is black).
    int LitAlong(int y, int from, int to) {
        RECT client{};
        GetClientRect(form->canvas.Window(), &client);
        const auto image = goldentest::ReadWindowPixels(form->canvas.Window(), client.right, client.bottom);
        int best = 0;
        for (int row = y - 1; row <= y + 1; ++row) {
            if (row < 0 || row >= client.bottom) continue;
            int lit = 0;
            for (int x = std::max(from, 0); x <= to && x < client.right; ++x)
                if ((image[static_cast<std::size_t>(row) * client.right + x] & 0xFFFFFF) > 0x404040) ++lit;
            best = std::max(best, lit);
        }
        return best;
    }

    testing::WallHost host;
    ScreenApplication app;
    NotedPrompts prompts;
    ErCiCGGQiangGj* wall = nullptr;
    std::unique_ptr<Form_ErciQQG> form;
    Form_ErciQQG::MessageFunction previousMessages = nullptr;
};

TEST_F(DISABLED_SecondaryWallFormOnScreenChild, ARowPlacedWithTheMouseThenItsEndHookFromTheMenu) {
    form = std::make_unique<Form_ErciQQG>(wall);
    form->ShowModeless(nullptr);
    ASSERT_NE(form->Hwnd(), nullptr);
    SetForegroundWindow(form->Hwnd());
    ASSERT_TRUE(PumpUntil([&] { return form->canvas.renderer != nullptr; })) << "the canvas got its renderer";
    form->canvas.snapEnabled = false;
    form->canvas.ZoomExtents();
    form->canvas.Redraw();
    Pump();

    const ui::ToolBar::ToolBarButton* bars = Button(nullptr, 1);
    const ui::ToolBar::ToolBarItem* endHooks = nullptr;
    for (const auto& item : form->toolBar.Items())
        if (item->Tip() == L"箍筋端部") endHooks = item.get();
    ASSERT_NE(bars, nullptr);
    ASSERT_NE(endHooks, nullptr);

    // 钢筋: the start, then the preview runs from it to the pointer.
    ClickAt(ButtonCentre(*bars));
    ASSERT_TRUE(Asks(L"指定钢筋起点C8@200")) << prompts.Last();
    const POINT start = OnScreen(300, 500), end = OnScreen(2300, 500);
    POINT startClient = form->canvas.WorldToScreen(Point2d(300, 500));
    POINT endClient = form->canvas.WorldToScreen(Point2d(2300, 500));
    ASSERT_GT(endClient.x - startClient.x, 100) << "the wall fills the canvas";
    ClickAt(start);
    ASSERT_TRUE(PumpUntil([&] {
        return prompts.Last() == L"指定钢筋终点C8@200" && form->canvas.jig != nullptr;
    })) << prompts.Last();
    const int from = startClient.x + 10, to = endClient.x - 10, span = to - from + 1;
    ASSERT_TRUE(PumpUntil([&] { return LitAlong(startClient.y, from, to) < span / 3; }))
        << "no row drawn ahead of the pointer yet: " << LitAlong(startClient.y, from, to) << " of " << span;
    MoveTo(OnScreen(1300, 500));
    MoveTo(end);
    ASSERT_TRUE(PumpUntil([&] { return LitAlong(startClient.y, from, to) > span * 4 / 5; }))
        << "the preview follows the pointer: " << LitAlong(startClient.y, from, to) << " of " << span;
    if (const char* shot = std::getenv("QUARNEL_DURVANE_FORM_SHOT")) {
        EXPECT_TRUE(ownx::SaveScreen(shot));
    }
    ClickAt(end);
    ASSERT_TRUE(Asks(L"指定布置起点")) << prompts.Last();
    ClickAt(OnScreen(1300, 100));
    ASSERT_TRUE(Asks(L"指定布置终点")) << prompts.Last();
    ClickAt(OnScreen(1300, 2900));
    ASSERT_TRUE(PumpUntil([&] { return !form->canvas.CommandRunning() && Rows().size() == 1; }));
    EXPECT_EQ(form->canvas.undoStack.Size(), 1u);
    EXPECT_TRUE(form->IsModified());
    ErciXYJ_Shape* row = Rows().front();
    EXPECT_EQ(row->row.layers, 3) << "远 and 近 ticked";
    EXPECT_EQ(row->row.endHook, 0);

    // 箍筋端部: its drop-down's menu, owned by the tool bar, "180度弯钩" clicked in it, then the
    // row clicked near its end.
    MenuChoice choice;
    choice.index = 1;
    choice.items = 4;
    ASSERT_TRUE(
        SetWindowSubclass(form->toolBar.Hwnd(), &IdleWatch, kIdleWatch, reinterpret_cast<DWORD_PTR>(&choice)));
    ClickAt(ButtonCentre(*endHooks));
    ASSERT_TRUE(Asks(L"指定箍筋的弯钩<180度勾>"))
        << "the menu's second item: " << prompts.Last() << (choice.clicked ? "" : " (no menu seen)");
    RemoveWindowSubclass(form->toolBar.Hwnd(), &IdleWatch, kIdleWatch);
    ClickAt(OnScreen(2100, 500));
    ASSERT_TRUE(PumpUntil([&] { return form->canvas.undoStack.Size() == 2; }));
    row = Rows().front();
    EXPECT_EQ(row->row.endHook, 3) << "the 180° hook at the nearer end";
    EXPECT_EQ(row->row.startHook, 0);
    PlatformInjectKey(VK_ESCAPE, TRUE, 0, 0);
    PlatformInjectKey(VK_ESCAPE, FALSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !form->canvas.CommandRunning(); })) << "Esc ends the command";

    // The row clicked shows its grips; its end grip picked up and put down 400 further on.
    ClickAt(OnScreen(800, 500));
    ASSERT_TRUE(PumpUntil([&] { return !form->canvas.grips.empty(); })) << "the picked row's grips";
    const std::int32_t before = Rows().front()->row.alongEnd;
    ClickAt(OnScreen(before, 500));
    ASSERT_TRUE(PumpUntil([&] { return form->canvas.draggedGrip != nullptr; })) << "the end grip picked up";
    ClickAt(OnScreen(before + 400, 500));
    ASSERT_TRUE(PumpUntil([&] { return form->canvas.undoStack.Size() == 3; }));
    const double pixel = form->canvas.PixelSize();
    EXPECT_NEAR(Rows().front()->row.alongEnd - before, 400, 2 * pixel + 1) << "the end moved with its grip";
    EXPECT_EQ(Rows().front()->row.endHook, 3) << "the hook stays on the end";

    // 延伸: the row clicked near its start is lengthened there by the length shown.
    const ui::ToolBar::ToolBarButton* hooks = Button(nullptr, 3);
    const ui::ToolBar::ToolBarButton* extend = Button(nullptr, 4);
    ASSERT_NE(hooks, nullptr);
    ASSERT_NE(extend, nullptr);
    const std::int32_t startBefore = Rows().front()->row.alongStart;
    ClickAt(ButtonCentre(*extend));
    ASSERT_TRUE(Asks(L"选择钢筋100")) << prompts.Last();
    ClickAt(OnScreen(startBefore + 150, 500));
    ASSERT_TRUE(PumpUntil([&] { return form->canvas.undoStack.Size() == 4; }));
    EXPECT_EQ(Rows().front()->row.alongStart, startBefore - 100);
    PlatformInjectKey(VK_ESCAPE, TRUE, 0, 0);
    PlatformInjectKey(VK_ESCAPE, FALSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !form->canvas.CommandRunning(); }));

    // 弯钩: the hook text shown, 15d, bends the nearer end of the C8 row 120 up.
    ClickAt(ButtonCentre(*hooks));
    ASSERT_TRUE(Asks(L"选择钢筋15d")) << prompts.Last();
    ClickAt(OnScreen(Rows().front()->row.alongStart + 150, 500));
    ASSERT_TRUE(PumpUntil([&] { return form->canvas.undoStack.Size() == 5; }));
    EXPECT_EQ(Rows().front()->row.startBends, (std::vector<ErCiBend>{{90, 120}}));
    EXPECT_TRUE(Rows().front()->row.endBends.empty());
    PlatformInjectKey(VK_ESCAPE, TRUE, 0, 0);
    PlatformInjectKey(VK_ESCAPE, FALSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !form->canvas.CommandRunning(); }));

    // The row picked and the Delete key: it goes, in one more record.
    ClickAt(OnScreen(1300, 500));
    ASSERT_TRUE(PumpUntil([&] { return !form->canvas.selection.empty(); })) << "the row picked";
    PlatformInjectKey(VK_DELETE, TRUE, 0, 0);
    PlatformInjectKey(VK_DELETE, FALSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return Rows().empty(); })) << "Delete removes the picked row";
    EXPECT_EQ(form->canvas.undoStack.Size(), 6u);

    // 角筋: 600 typed on the canvas gives both legs 300, and a click puts the bar's middle.
    const ui::ToolBar::ToolBarButton* corner = Button(nullptr, 2);
    ASSERT_NE(corner, nullptr);
    ClickAt(ButtonCentre(*corner));
    ASSERT_TRUE(Asks(L"指定钢筋中点2C8")) << prompts.Last();
    MoveTo(OnScreen(1500, 1500));
    Pump();
    for (const wchar_t c : std::wstring(L"600")) {
        PlatformInjectKey(static_cast<UINT>(c), TRUE, c, 0);
        PlatformInjectKey(static_cast<UINT>(c), FALSE, c, 0);
    }
    // The keys come back through the server a moment later (the canvas marks typed text with a
    // leading "I").
    ASSERT_TRUE(PumpUntil([&] { return form->canvas.typedText == L"I600"; }))
        << "the typed length on the canvas";
    const int asked = prompts.Count();
    PlatformInjectKey(VK_RETURN, TRUE, L'\r', 0);
    PlatformInjectKey(VK_RETURN, FALSE, L'\r', 0);
    // The typed text answers the prompt, which the command puts again.
    ASSERT_TRUE(PumpUntil([&] { return prompts.Count() > asked && form->canvas.action != nullptr; }));
    Settle();
    ClickAt(OnScreen(1500, 1500));
    ASSERT_TRUE(PumpUntil([&] { return !form->canvas.CommandRunning() && Rows().size() == 1; }));
    const ErCiXYJ& bar = Rows().front()->row;
    sys::Point2d a, b;
    bar.EndPoints(a, b);
    EXPECT_NEAR(a.Subtract(b).Length(), 600, 1) << "both legs 300";
    EXPECT_EQ(bar.count, 2);
    EXPECT_EQ(bar.pattern, L"角筋[@]");
    EXPECT_EQ(form->canvas.undoStack.Size(), 7u);
}

} // namespace
} // namespace durvane
