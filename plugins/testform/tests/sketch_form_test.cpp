// A module linked against the plug-ins' build of the library, in the running host: the parent
// test starts an X server of its own (Xvfb) and runs the child test of this program on it with
// the X11 driver (PLUGIN_FORM_X11_CHILD set). The child starts the host in-process with the
// test module in its plug-in folder, opens a project's document, clicks the module's ribbon
// button, and finds its form docked in the form pane: a toolbar over a split container that
// carries the quick sketch canvas. Through input that goes through the X server it starts the
// dimension command from the toolbar, picks two points on the canvas and sees the dimension
// item made, measuring the clicked span, and drawn; the toolbar's undo takes it off again and
// redo brings it back. With QUARNEL_PLUGIN_FORM_SHOT naming a PNG file the screen is saved
// there while the dimension shows (and beside it with ".undone.png" after the undo). Without
// Xvfb the parent is skipped.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/main_frame.h"
#include "host/frame/r_button.h"
#include "host/frame/ribbon_registration.h"
#include "host/project/dock_form_pane.h"
#include "host/shell/app_f.h"
#include "host/shell/application.h"
#include "host/view/cad_view.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_category.h"
#include "platform/afx/ribbon_panel.h"
#include "platform/dialogs/message_box.h"
#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/testform/tests/sketch_plugin/sketch_probe.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/gl/tests/golden_support/golden_picture.h"

namespace {

constexpr int kChildSeconds = 300;
constexpr DWORD kWait = 10000; // bounds every wait that is expected to succeed
constexpr const char* kChildVariable = "PLUGIN_FORM_X11_CHILD";

bool IsChild() {
    return std::getenv(kChildVariable) != nullptr;
}

TEST(SketchFormInHost, RunOnAnXServerOfItsOwn) {
    if (IsChild()) GTEST_SKIP() << "the child drives the host";
    if (!ownx::XvfbFound()) GTEST_SKIP() << "no Xvfb";
    ownx::RunChildOnOwnServer({"-screen", "0", "1600x1000x24", "-dpi", "96"}, kChildVariable,
                              "DISABLED_SketchFormChild.*", kChildSeconds);
}

void Dispatch() {
    MSG msg;
    for (int i = 0; i < 2000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT) break;
        if (AfxGetApp() && AfxGetApp()->PreTranslateMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG end = GetTickCount64() + kWait;
    for (;;) {
        Dispatch();
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void PumpFor(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    while (GetTickCount64() < end) {
        Dispatch();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// A click through the X server at a client point of the window; each press is stamped well
// after the last, so that two clicks never make a double click.
void ClickAt(HWND window, POINT client) {
    static DWORD time = 100000;
    time += 5000;
    POINT p = client;
    ClientToScreen(window, &p);
    PlatformInjectMouseMove(p.x, p.y, time);
    PumpFor(50);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, time + 10);
    PumpFor(50);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, time + 60);
    PumpFor(50);
}

POINT Centre(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

int AnswerBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT) {
    static_cast<std::vector<std::wstring>*>(context)->push_back(text ? text : L"");
    return IDOK;
}

// Pixels of row y, from x `from` to `to`, that are lit on the canvas's black background.
int LitInRow(const std::vector<std::uint32_t>& image, int width, int y, int from, int to) {
    int lit = 0;
    for (int x = from; x <= to; ++x)
        if ((image[static_cast<std::size_t>(y) * width + x] & 0xFFFFFF) > 0x404040) ++lit;
    return lit;
}

// The most lit row between the rows `top` and `bottom` (inclusive) over the columns given.
int MostLitRow(const std::vector<std::uint32_t>& image, int width, int top, int bottom, int from, int to,
               int* row) {
    int best = 0;
    for (int y = top; y <= bottom; ++y) {
        const int lit = LitInRow(image, width, y, from, to);
        if (lit > best) {
            best = lit;
            if (row) *row = y;
        }
    }
    return best;
}

// Disabled in ordinary runs: only the parent starts it, on its own display.
class DISABLED_SketchFormChild : public ::testing::Test {
protected:
    void SetUp() override {
        if (!IsChild()) GTEST_SKIP() << "runs only on the parent's X server";
        GetSystemMetrics(SM_CXSCREEN); // chooses the driver: X11, since DISPLAY is set
        ASSERT_STREQ(PlatformDriverName(), "x11");
        char pattern[] = "/tmp/quarnel-plugin-form-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        const std::filesystem::path plugins = root_ / "plugins";
        std::filesystem::create_directories(plugins);
        std::filesystem::copy_file(std::filesystem::path(TESTFORM_PLUGINS) / "TestForm.kvx", plugins / "TestForm.kvx");
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        setenv("HOME", root_.c_str(), 1);
        PlatformSetMessageBoxHook(&AnswerBox, &boxes_);
        CMainFrame::SetPluginFolder(plugins.wstring());

        app_ = std::make_unique<Application>();
        ASSERT_TRUE(app_->InitInstance());
        ASSERT_NE(app_->Frame(), nullptr);
        SetForegroundWindow(app_->Frame()->GetSafeHwnd());
        PumpFor(300);
    }

    void TearDown() override {
        if (app_) {
            // The project goes first, so that closing asks nothing.
            theAppF.document = nullptr;
            if (view_) view_->SetDocument(nullptr);
            if (CWnd* main = app_->m_pMainWnd; main && main->GetSafeHwnd()) main->SendMessage(WM_CLOSE);
            if (CWnd* main = app_->m_pMainWnd; main && main->GetSafeHwnd()) main->DestroyWindow();
            Dispatch();
            MSG quit;
            PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
            app_->ExitInstance();
            app_.reset();
        }
        CMainFrame::SetPluginFolder(L"");
        PlatformSetMessageBoxHook(nullptr, nullptr);
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }

    // A project's document on the frame's view, as opening a project leaves it.
    void OpenDocument() {
        view_ = dynamic_cast<CADView*>(app_->Frame()->GetActiveView());
        ASSERT_NE(view_, nullptr);
        view_->SetDocument(std::make_unique<sys::DocumentA>(view_->GetSafeHwnd()));
        theAppF.document = view_->Document();
        ASSERT_NE(theAppF.document, nullptr);
        ASSERT_NE(theAppF.document->CurrentFloorId(), 0u);
    }

    // Shows the category of the module's button and clicks the button through the X server.
    void ClickModuleButton() {
        CMFCRibbonBar& ribbon = app_->Frame()->Ribbon();
        CMFCRibbonCategory* category = nullptr;
        for (int i = 0; i < ribbon.GetCategoryCount(); ++i)
            if (ribbon.GetCategory(i)->GetName() == L"测试") category = ribbon.GetCategory(i);
        ASSERT_NE(category, nullptr);
        CMFCRibbonPanel* panel = FindOrAddRibbonPanel(L"测试", L"草图", false);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->GetCount(), 1);
        auto* button = dynamic_cast<RButton*>(panel->GetElement(0));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetText(), L"草图标注");
        ribbon.SetActiveCategory(category);
        ribbon.RecalcLayout();
        ::RedrawWindow(ribbon.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        PumpFor(200);
        ClickAt(ribbon.GetSafeHwnd(), Centre(button->GetRect()));
    }

    void Shot(const std::string& suffix) {
        const char* shot = std::getenv("QUARNEL_PLUGIN_FORM_SHOT");
        if (shot == nullptr) return;
        PumpFor(300);
        EXPECT_TRUE(ownx::SaveScreen(std::string(shot) + suffix));
    }

    std::filesystem::path root_;
    std::vector<std::wstring> boxes_;
    std::unique_ptr<Application> app_;
    CADView* view_ = nullptr;
};

TEST_F(DISABLED_SketchFormChild, RibbonButtonDocksTheFormAndACanvasCommandDrawsADimensionThatUndoRemoves) {
    ASSERT_EQ(theAppF.modules.count("TESTFORM"), 1u);
    void* form = theAppF.FindModuleData("TESTFORM", "form");
    auto* read = static_cast<sketchplugin::ReadSketchProbe*>(theAppF.FindModuleData("TESTFORM", "probe"));
    ASSERT_NE(form, nullptr);
    ASSERT_NE(read, nullptr);
    const auto probe = [read] {
        sketchplugin::SketchProbe p;
        (*read)(&p);
        return p;
    };
    OpenDocument();

    // The module's button docks its form in the form pane, captioned with the form's text.
    DockFormPane* pane = app_->Frame()->GetDockFormPane();
    ASSERT_NE(pane, nullptr);
    ClickModuleButton();
    ASSERT_TRUE(PumpUntil([&] { return pane->Form() == form && probe().form != nullptr; }));
    sketchplugin::SketchProbe shown = probe();
    EXPECT_TRUE(pane->IsVisible());
    EXPECT_EQ(::GetParent(shown.form), pane->GetSafeHwnd());
    EXPECT_TRUE(IsWindowVisible(shown.form));
    wchar_t caption[64] = {};
    ::GetWindowTextW(pane->GetSafeHwnd(), caption, 64);
    EXPECT_STREQ(caption, L"草图标注");

    // A toolbar over a split container whose panels, side by side, are the side panel and
    // the canvas.
    ASSERT_EQ(shown.toolItems, 4);
    EXPECT_GT(shown.toolBarHeight, 0);
    EXPECT_EQ(::GetParent(shown.toolBar), shown.form);
    EXPECT_EQ(::GetParent(shown.split), shown.form);
    EXPECT_EQ(shown.splitOrientation, 1);
    ASSERT_NE(shown.canvas, nullptr);
    EXPECT_EQ(::GetParent(shown.canvas), shown.split);
    EXPECT_EQ(::GetParent(shown.sidePanel), shown.split);
    RECT barRect{};
    RECT sideRect{};
    RECT canvasRect{};
    GetWindowRect(shown.toolBar, &barRect);
    GetWindowRect(shown.sidePanel, &sideRect);
    GetWindowRect(shown.canvas, &canvasRect);
    EXPECT_LE(barRect.bottom, canvasRect.top);
    EXPECT_LE(sideRect.right, canvasRect.left);
    EXPECT_EQ(sideRect.top, canvasRect.top);
    RECT client{};
    GetClientRect(shown.canvas, &client);
    ASSERT_GT(client.right, 200);
    ASSERT_GT(client.bottom, 200);
    // The host made the canvas's OpenGL renderer.
    ASSERT_TRUE(PumpUntil([&] { return probe().renderer; }));

    // "尺寸" starts the command: it prompts for the first point, then for the second with a
    // rubber band from the first.
    ClickAt(shown.toolBar, Centre(shown.toolItemBounds[0]));
    ASSERT_TRUE(PumpUntil([&] { return probe().prompting; }));
    const int y = client.bottom / 2;
    const POINT first{client.right / 4, y};
    const POINT second{client.right * 3 / 4, y};
    ClickAt(shown.canvas, first);
    ASSERT_TRUE(PumpUntil([&] { return probe().prompting && probe().rubberBand; }));
    ClickAt(shown.canvas, second);
    ASSERT_TRUE(PumpUntil([&] { return probe().items == 1 && !probe().prompting; }));
    sketchplugin::SketchProbe made = probe();
    EXPECT_EQ(made.removedItems, 0);
    EXPECT_EQ(made.undoRecords, 1);
    EXPECT_FALSE(made.rubberBand);
    // It measures the distance between the two clicked points.
    const int span = second.x - first.x;
    ASSERT_GT(made.pixelSize, 0.0);
    EXPECT_NEAR(made.lastDimensionLength, span * made.pixelSize, 1.5 * made.pixelSize);

    // The dimension line runs beside the picked points, across most of the span between them.
    PumpFor(300);
    const int top = std::max(0, y - 80);
    const int bottom = std::min<int>(client.bottom - 1, y + 80);
    int lineRow = -1;
    const std::vector<std::uint32_t> drawn = goldentest::ReadWindowPixels(shown.canvas, client.right, client.bottom);
    EXPECT_GT(MostLitRow(drawn, client.right, top, bottom, first.x + 10, second.x - 10, &lineRow), span * 8 / 10);
    EXPECT_GT(std::abs(lineRow - y), 10) << "the dimension line, not a rubber band left through the points";
    Shot("");

    // "撤销" takes the dimension away: the item is removed and nothing is drawn there any more.
    ClickAt(shown.toolBar, Centre(shown.toolItemBounds[2]));
    ASSERT_TRUE(PumpUntil([&] { return probe().items == 0; }));
    sketchplugin::SketchProbe undone = probe();
    EXPECT_EQ(undone.removedItems, 1);
    EXPECT_EQ(undone.undoRecords, 0);
    EXPECT_EQ(undone.redoRecords, 1);
    PumpFor(300);
    const std::vector<std::uint32_t> after = goldentest::ReadWindowPixels(shown.canvas, client.right, client.bottom);
    EXPECT_LT(MostLitRow(after, client.right, top, bottom, first.x + 10, second.x - 10, nullptr), span / 10);
    Shot(".undone.png");

    // "重做" brings it back.
    ClickAt(shown.toolBar, Centre(shown.toolItemBounds[3]));
    ASSERT_TRUE(PumpUntil([&] { return probe().items == 1; }));
    EXPECT_EQ(probe().undoRecords, 1);
    EXPECT_EQ(probe().redoRecords, 0);
    EXPECT_TRUE(boxes_.empty());
}

} // namespace
