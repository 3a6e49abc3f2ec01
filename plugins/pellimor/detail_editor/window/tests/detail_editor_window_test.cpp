// The detail editor window on a display: the test window derived from Form_DaYang shows
// two entries, a stirrup is drawn with injected clicks on the canvas's command thread, undone
// and redone, and switching entries keeps each entry's edits. With QUARNEL_DETAIL_SHOT set
// to a folder, screenshots are saved there for a person to look at.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/can_zhan_line_tu_y.h"
#include "plugins/pellimor/detail_editor/jv_xing_tu_y.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/templates/detail_template_folder.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"
#include "plugins/pellimor/detail_editor/draw_stirrup_command.h"
#include "plugins/pellimor/detail_editor/draw_zhu_jin.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail_editor/form_cun_mo_ban.h"
#include "plugins/pellimor/detail_editor/modify_bg_form.h"
#include "plugins/pellimor/detail_editor/outlined_detail_canvas.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/window/tests/test_da_yang_form.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"
#include "plugins/pellimor/node/window/base_point_command.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quickcanvas/tool_get_entity.h"
#include "tolvek/sys/quickcanvas/tool_get_point.h"
#include "tolvek/sys/quickgl/renderer_message.h"

namespace pellimor {
namespace {

using sys::Point2d;
using sys::QuickDraw;
using testing::TestDaYangForm;

// Empties this thread's message queue without waiting for more. Everything on the test thread,
// from painting to injected input, moves only inside such a pump. The guard stops it after 10000
// messages, so a window that stays invalid and keeps being sent WM_PAINT cannot hold a test here
// for ever.
void Pump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The wait for results that come from the command thread. The queue is pumped before the condition
// is tested, so a result that only needs one pump is found in the first round and a condition that
// already holds costs no sleep. After 10000 ms it gives up with false, which the callers turn into
// a failed ASSERT.
bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        Pump();
        if (done()) return true;
        if (GetTickCount64() - start > 10000) return false;
        // With no handles to wait on, this sleeps until a message comes in or 10 ms pass. The
        // short limit is needed because a condition can turn true on the command thread without
        // posting anything to this one.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// The host's main window: it makes the canvas's OpenGL renderer.
LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A message to a window is handled on the thread that created it, so the renderer is made on
    // the test thread. Its answer is returned as it comes; handled is only there because the call
    // needs it.
    if (message == sys::QuickDraw::kRendererMessage) {
        bool handled = false;
        return sys::AnswerRendererMessage(wParam, lParam, handled);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The full edition: the formwork edition draws no reinforcement, so its stirrups could be
// neither seen nor picked.
class HostApplication final : public test::FakeApplication {
public:
    HWND GetMainWindow() override { return main; }
    // Four characters packed from the lowest byte up, since << binds tighter than |: 'n' is 0x6E,
    // '0' 0x30 and '1' 0x31, which gives 0x3130306E.
    std::int32_t GetEditionTag() override { return 'n' | '0' << 8 | '0' << 16 | '1' << 24; }
    // Null until SetUp has made the window; it is filled before the application object is
    // installed with SetAppInstance. The fixture destroys the window in TearDown.
    HWND main = nullptr;
    // The host's prompt line, written from the canvas's command thread.
    LRESULT ShowPrompt(const wchar_t* text) override {
        // Prompts are written on the command thread and taken on the test thread, so both sides
        // hold the lock. A null text is kept as an empty string: it still counts as a prompt, and
        // a std::wstring must not be built from a null pointer.
        const std::lock_guard<std::mutex> lock(promptsLock);
        prompts.emplace_back(text != nullptr ? text : L"");
        return 0;
    }
    // Hands over the list and leaves an empty one under a single lock, so a prompt arriving
    // meanwhile is neither lost nor returned twice. The tests compare the whole vector, which
    // means an unexpected extra prompt fails them too.
    std::vector<std::wstring> TakePrompts() {
        const std::lock_guard<std::mutex> lock(promptsLock);
        return std::exchange(prompts, {});
    }

private:
    std::mutex promptsLock;
    std::vector<std::wstring> prompts;
};

// Makes a detail holding one rectangle, counter-clockwise from the origin. An outline closes
// itself, so four vertices are enough, while a closed stirrup repeats its first point. The offset
// of 40 puts the bar line inside the edges: for 600 x 400 its corners are (40, 40), (560, 40),
// (560, 360) and (40, 360), the numbers that many clicks and expectations below depend on.
std::unique_ptr<DataBase_DaYang> RectangleEntry(double width, double height) {
    auto drawing = std::make_unique<DaYang>();
    const sys::PolyVertex v[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    auto outline = std::make_unique<BianKuang_Base>(v, 4);
    outline->OffsetEdges(40);
    drawing->AddItem(std::move(outline));
    return std::make_unique<DataBase_DaYang>(std::move(drawing));
}

// Asks the canvas for its present stirrups; the pointers still belong to the canvas. After an
// undo, a redo or a change of entry the tests call this again instead of using a pointer from
// before, because the shapes may have been replaced.
std::vector<GuJin_TuY*> LiveStirrups(DaYang_Quick& canvas) {
    std::vector<GuJin_TuY*> out;
    canvas.CollectStirrups(out);
    return out;
}

// Does nothing unless the variable is set, so an ordinary run doesn't depend on it. When it is
// set, a picture that cannot be saved fails the test but lets it go on. The screen is taken as it
// stands, so a change must have been redrawn and pumped first to be in the picture.
void Shot(const char* name) {
    const char* folder = std::getenv("QUARNEL_DETAIL_SHOT");
    if (folder == nullptr) return;
    EXPECT_TRUE(ownx::SaveScreen(std::string(folder) + "/" + name)) << name;
}

// Every test gets a new window with two entries: a, 600 x 400 and named KZ1, and b, 500 x 500 and
// named KZ2. The window lives on the test thread while drawing commands run on the canvas's own
// thread. A test therefore starts a command, waits for its prompt, injects input and waits again
// for the effect; checking straight after a click would race with the command.
class DetailEditorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GLX();
        // The state of the mouse buttons outlives a test. One that failed between a press and its
        // release leaves the button down, and the next press would then not be seen as a new one;
        // a negative GetAsyncKeyState means the button is down now.
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
        // This runs for every test, but the class stays registered for the life of the process.
        // From the second test on the registration fails because the name is taken, and the window
        // is still created from the first one, so the result is not checked.
        WNDCLASSW wc{};
        wc.lpfnWndProc = &MainProc;
        wc.lpszClassName = L"DetailTestMain";
        RegisterClassW(&wc);
        // The canvas gets its renderer through this window, so it has to exist before the form is
        // shown. It is created without WS_VISIBLE.
        app.main = CreateWindowExW(0, L"DetailTestMain", L"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   nullptr, nullptr);
        sys::SetAppInstance(&app);
        form = std::make_unique<TestDaYangForm>();
        // With snapping on, a click near a corner or an edge could be moved onto it. The tests
        // compare the points with the places clicked, to within a few pixels, so the point under
        // the pointer has to be taken as it is.
        form->editorCanvas.snapEnabled = false;
        // The entries are released here and belong to the form's library once AddEntry has taken
        // them. The raw pointers stay good only while the entry is in the library; a test that
        // deletes one sets its pointer to null.
        a = RectangleEntry(600, 400).release();
        b = RectangleEntry(500, 500).release();
        // Names are looked up by the entry's address, so they are put in before the entries are
        // added. The question asked when b is deleted shows the KZ2 given here.
        form->names[a] = L"KZ1";
        form->names[b] = L"KZ2";
        form->ShowModeless(nullptr);
        Pump();
        form->AddEntry(a, true, false);
        form->AddEntry(b, true, false);
        SetForegroundWindow(form->Hwnd());
        Pump();
    }
    void TearDown() override {
        // Also copes with a SetUp that stopped early, when form or app.main is still null. The
        // order matters: the form's window goes first, the pump handles what its end left in the
        // queue while the form object still exists, then the form is freed with its library. The
        // main window and the application instance go last, as the form uses both.
        if (form != nullptr && form->Hwnd() != nullptr) DestroyWindow(form->Hwnd());
        Pump();
        form.reset();
        if (app.main != nullptr) DestroyWindow(app.main);
        sys::SetAppInstance(nullptr);
    }

    // Injected at the client pixel of a world point of the canvas.
    void ClickAt(const Point2d& world, UINT vk = VK_LBUTTON) {
        // WorldToScreen gives a pixel in the drawing panel's client area, while injection needs
        // one on the screen. Rounding to whole pixels is why the tests allow a clicked coordinate
        // some multiple of PixelSize.
        POINT p = form->editorCanvas.WorldToScreen(world);
        ClientToScreen(form->drawingPanel.Hwnd(), &p);
        // The move is pumped before the press so that the canvas and its preview already know the
        // new position; press and release are then handled one by one. On return the messages have
        // been dealt with, but the command thread may not yet have acted on the answer, so the
        // caller has to wait for the effect.
        PlatformInjectMouseMove(p.x, p.y, 0);
        Pump();
        PlatformInjectMouseButton(vk, TRUE, 0);
        Pump();
        PlatformInjectMouseButton(vk, FALSE, 0);
        Pump();
    }
    // True when a prompt stands whose preview starts at p, to within two pixels on each axis.
    // Since a next-point prompt starts from the point just taken, this shows that the last click
    // was accepted and the next may follow.
    bool PromptFrom(const Point2d& p) {
        // Loaded once, so that the null tests and the reading of the base point concern the same
        // preview even if the command thread installs another one meanwhile.
        QuickDraw::DrawJig* jig = form->editorCanvas.jig.load();
        if (form->editorCanvas.action == nullptr || jig == nullptr || jig->BasePoint() == nullptr) return false;
        const double slack = 2 * form->editorCanvas.PixelSize();
        return std::fabs(jig->BasePoint()->x - p.x) <= slack && std::fabs(jig->BasePoint()->y - p.y) <= slack;
    }
    // The start prompt: its preview has no point to align with yet.
    bool StartPromptWaits() {
        // The counterpart of PromptFrom: a prompt with no preview, or with one that has no base
        // point, is a command's first. The tests use it to see that a finished or abandoned path
        // has brought the command back to its start.
        QuickDraw::DrawJig* jig = form->editorCanvas.jig.load();
        return form->editorCanvas.action != nullptr && (jig == nullptr || jig->BasePoint() == nullptr);
    }
    // Satisfied by any installed prompt, even one that has been answered already. That is enough
    // right after a command is started or after its effect has been seen; where the previous
    // answer changed nothing visible, one of the stricter waits below is needed.
    bool WaitForPrompt() {
        return PumpUntil([this] { return form->editorCanvas.action != nullptr; });
    }
    // A point prompt not yet answered: after a typed answer the answered prompt stays
    // installed until the command thread asks again, and keys typed before then are lost.
    bool WaitForFreshPointPrompt() {
        return PumpUntil([this] {
            // The cast gives null for no action and for any prompt that doesn't ask for a point,
            // so the wait simply goes on. At an item prompt it would run into the time limit and
            // return false.
            const auto* prompt = dynamic_cast<const sys::Tool_GetPoint*>(form->editorCanvas.action);
            return prompt != nullptr && prompt->status == 0;
        });
    }
    // A point or item prompt not yet answered: a click that changes nothing to be seen is
    // followed by this, or the next click may reach the prompt it answered and be lost.
    bool WaitForFreshPrompt() {
        return PumpUntil([this] {
            // The two kinds of prompt each have their own status, and 0 means unanswered in both.
            // Any other action counts as not ready.
            const QuickDraw::IAction* action = form->editorCanvas.action;
            if (const auto* point = dynamic_cast<const sys::Tool_GetPoint*>(action)) return point->status == 0;
            if (const auto* item = dynamic_cast<const sys::Tool_GetEntity*>(action)) return item->status == 0;
            return false;
        });
    }
    // Draws a closed stirrup 40 inside the 600 x 400 outline through five clicks.
    void DrawHoop() {
        // Needs a canvas without stirrups, since it waits for the count to become exactly 1, and
        // leaves one stirrup and no running command. The fifth click repeats the first, so the
        // path has five vertices with equal ends. A failed ASSERT in here returns only from this
        // helper; the calling test runs on, and many callers check the count again for themselves.
        form->OnDrawStirrup(nullptr, nullptr);
        const Point2d corners[] = {{40, 40}, {560, 40}, {560, 360}, {40, 360}, {40, 40}};
        ASSERT_TRUE(WaitForPrompt());
        for (const Point2d& corner : corners) {
            ClickAt(corner);
            // The next-point prompt runs from the point just taken.
            ASSERT_TRUE(PumpUntil([&] { return PromptFrom(corner); })) << corner.x << "," << corner.y;
        }
        ClickAt({300, 200}, VK_RBUTTON); // ends the path: the stirrup is made
        ASSERT_TRUE(PumpUntil([this] { return LiveStirrups(form->editorCanvas).size() == 1; }));
        // The command starts over after each stirrup. Esc works at a prompt, so the next one must
        // be standing before EndCommand is called.
        ASSERT_TRUE(WaitForPrompt());
        EndCommand();
    }
    // Enter goes in as a key press and release, every other character as a character. The whole
    // text is injected before the one pump, so the canvas must have the focus and an unanswered
    // prompt must stand before the call.
    void Type(const std::wstring& text) {
        for (wchar_t c : text) {
            if (c == L'\r') {
                PlatformInjectKey(VK_RETURN, TRUE, 0, 0);
                PlatformInjectKey(VK_RETURN, FALSE, 0, 0);
            } else {
                PlatformInjectChar(c, 0);
            }
        }
        Pump();
    }
    // Esc at a prompt ends the command.
    void EndCommand() {
        // Waits for the command itself to end, not just for the prompt to go, because the command
        // thread still has work to do between the two. A test may look at undo steps or start
        // another command only after that.
        PlatformInjectKey(VK_ESCAPE, TRUE, 0, 0);
        PlatformInjectKey(VK_ESCAPE, FALSE, 0, 0);
        ASSERT_TRUE(PumpUntil([this] { return !form->editorCanvas.CommandRunning(); }));
    }

    // Declared before form, so it is destroyed after it; the form can still reach the application
    // while it goes away.
    HostApplication app;
    std::unique_ptr<TestDaYangForm> form;
    DataBase_DaYang* a = nullptr; // owned by the form's library
    DataBase_DaYang* b = nullptr;
};

// The basic path: five clicks and a right click give one stirrup with the clicked corners, and one
// undo step covers all of it. The window's undo and redo take effect within the call, so the count
// is checked at once, without a wait.
TEST_F(DetailEditorWindow, ClickedPointsDrawOneStirrupThatUndoRemovesAndRedoRestores) {
    form->Select(a);
    Pump();
    ASSERT_EQ(form->currentEntry, a);
    ASSERT_NE(form->editorCanvas.FirstOutline(), nullptr);
    DrawHoop();
    const std::vector<GuJin_TuY*> drawn = LiveStirrups(form->editorCanvas);
    ASSERT_EQ(drawn.size(), 1u);
    const GuJin_TuY& hoop = *drawn[0];
    ASSERT_EQ(hoop.PathVertexCount(), 5);
    // PixelSize is the length in the drawing that one pixel covers. A click can be off by the
    // rounding to a pixel, hence one and a half pixels on each coordinate.
    const double pixel = form->editorCanvas.PixelSize();
    const double xs[] = {40, 560, 560, 40, 40}, ys[] = {40, 40, 360, 360, 40};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(hoop.PathVertex(i).point.x, xs[i], 1.5 * pixel) << i;
        EXPECT_NEAR(hoop.PathVertex(i).point.y, ys[i], 1.5 * pixel) << i;
    }
    // In the fixture's default mode a drawn stirrup has kind 0 and hook 3 at both ends. The shaped
    // node tests below get kind 1 and other hooks from the same command.
    EXPECT_EQ(hoop.StartHook(), 3);
    EXPECT_EQ(hoop.EndHook(), 3);
    EXPECT_EQ(hoop.Kind(), 0);
    EXPECT_EQ(hoop.ownerDrawing, &form->editorCanvas);
    form->editorCanvas.Redraw();
    Pump();
    Shot("detail_editor_stirrup.png");

    form->UndoEdit(nullptr, nullptr);
    EXPECT_TRUE(LiveStirrups(form->editorCanvas).empty());
    Pump();
    Shot("detail_editor_undone.png");
    form->RedoEdit(nullptr, nullptr);
    EXPECT_EQ(LiveStirrups(form->editorCanvas).size(), 1u);
}

// The bar and stirrup commands start only on a detail window's canvas that holds an outline.
TEST_F(DetailEditorWindow, EditingCommandsNeedTheWindowsCanvasWithAnOutline) {
    // One case passes and three are refused: a null canvas, a canvas that no detail window holds,
    // and the window's canvas once it is empty. The clearing comes last because the accepted case
    // needs the outline.
    form->Select(a);
    Pump();
    ASSERT_NE(form->editorCanvas.FirstOutline(), nullptr);
    EXPECT_EQ(OutlinedDetailCanvas(&form->editorCanvas), &form->editorCanvas);
    EXPECT_EQ(OutlinedDetailCanvas(nullptr), nullptr);
    DaYang_Quick loose;
    EXPECT_EQ(OutlinedDetailCanvas(&loose), nullptr) << "no window's";
    form->editorCanvas.Clear();
    ASSERT_EQ(form->editorCanvas.FirstOutline(), nullptr);
    EXPECT_EQ(OutlinedDetailCanvas(&form->editorCanvas), nullptr) << "no outline";
}

// Goes the whole way round: live shape on the canvas, saved item in A's drawing, live shape again.
// Choosing B must store A's edits first, or the canvas would lose them when it is filled with B.
TEST_F(DetailEditorWindow, SwitchingFromAToBKeepsTheStirrupDrawnInA) {
    form->Select(a);
    Pump();
    DrawHoop();
    form->Select(b);
    Pump();
    ASSERT_EQ(form->currentEntry, b);
    std::vector<GuJin_Base*> saved;
    // Reads the entry's stored data, GuJin_Base items, and not the canvas, whose live shapes are
    // GuJin_TuY. Only this shows that the edit left the canvas.
    a->drawing->GetStirrups(saved);
    ASSERT_EQ(saved.size(), 1u) << "A's edit is written back before B is shown";
    EXPECT_EQ(saved[0]->PathVertexCount(), 5);
    EXPECT_TRUE(LiveStirrups(form->editorCanvas).empty()) << "B has no stirrup";
    std::vector<GuJin_Base*> inB;
    b->drawing->GetStirrups(inB);
    EXPECT_TRUE(inB.empty());

    // The canvas has held B in between, so the stirrup found now must have been loaded from A's
    // stored drawing.
    form->Select(a);
    Pump();
    EXPECT_EQ(LiveStirrups(form->editorCanvas).size(), 1u);
    form->editorCanvas.Redraw();
    Pump();
    Shot("detail_editor_back_to_a.png");
}

TEST_F(DetailEditorWindow, ClosingWritesTheCurrentDetailBackAndForgetsTheEntry) {
    form->Select(a);
    Pump();
    DrawHoop();
    // The handle is kept because the form may no longer give it once the window is gone. WM_CLOSE
    // is posted, not sent, so it is handled from the message loop like a user's closing.
    HWND window = form->Hwnd();
    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(window); }));
    EXPECT_EQ(form->currentEntry, nullptr);
    // Closing the window doesn't free the form object, which still owns the library, so a can be
    // read here.
    std::vector<GuJin_Base*> saved;
    a->drawing->GetStirrups(saved);
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_GT(form->rememberedWidth, 0);
}

// From (560, 360) and (40, 40) the path runs (560, 360), (40, 360), (40, 40), (560, 40) and back
// to (560, 360). The start is the first corner clicked, not the lower left one, and the direction
// stays counter-clockwise although the second corner lies down and to the left.
TEST_F(DetailEditorWindow, TwoCornersMakeAClosedCounterClockwiseStirrupStartingAtTheFirst) {
    form->Select(a);
    Pump();
    form->OnDrawRectStirrup(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({560, 360});
    // The corner prompt starts from the first corner, so waiting for this makes sure the second
    // click answers the second question.
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({560, 360}); }));
    ClickAt({40, 40});
    ASSERT_TRUE(PumpUntil([this] { return LiveStirrups(form->editorCanvas).size() == 1; }));
    ASSERT_TRUE(WaitForPrompt());
    EndCommand();
    const GuJin_TuY& hoop = *LiveStirrups(form->editorCanvas)[0];
    ASSERT_EQ(hoop.PathVertexCount(), 5);
    const double pixel = form->editorCanvas.PixelSize();
    const double xs[] = {560, 40, 40, 560, 560}, ys[] = {360, 360, 40, 40, 360};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(hoop.PathVertex(i).point.x, xs[i], 1.5 * pixel) << i;
        EXPECT_NEAR(hoop.PathVertex(i).point.y, ys[i], 1.5 * pixel) << i;
    }
    EXPECT_EQ(hoop.StartHook(), 3);
    // Both corners together are one step: a single undo takes the whole stirrup away.
    form->UndoEdit(nullptr, nullptr);
    EXPECT_TRUE(LiveStirrups(form->editorCanvas).empty()) << "one cycle, one undo step";
}

TEST_F(DetailEditorWindow, AShapedNodeLineBarOfTwoPointsHasHooksMinusThreeAndMinusTwo) {
    // The mode is set before the entry is shown and the command is started, as it decides what a
    // drawn path becomes. Here that is a line bar, kind 1, with hooks -3 and -2, where the default
    // mode gives kind 0 and 3 at both ends.
    form->editorCanvas.mode = kShapedNodeDetail;
    form->Select(a);
    Pump();
    form->OnDrawStirrup(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({100, 100});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({100, 100}); }));
    ClickAt({500, 100});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({500, 100}); }));
    ClickAt({300, 300}, VK_RBUTTON);
    ASSERT_TRUE(PumpUntil([this] { return LiveStirrups(form->editorCanvas).size() == 1; }));
    ASSERT_TRUE(WaitForPrompt());
    EndCommand();
    const GuJin_TuY& bar = *LiveStirrups(form->editorCanvas)[0];
    EXPECT_EQ(bar.PathVertexCount(), 2);
    EXPECT_EQ(bar.Kind(), 1);
    EXPECT_EQ(bar.StartHook(), -3);
    EXPECT_EQ(bar.EndHook(), -2);
}

// Three things follow one another in a single run of the command: a path given up after one point,
// a notation without spacing, and a whole notation. None of them ends the command, so the bar
// drawn afterwards uses what the last one set.
TEST_F(DetailEditorWindow, ANotationTypedAtTheStartPromptHoldsForTheStirrupOnlyWhenWhole) {
    form->Select(a);
    Pump();
    // A known value to start from, so that the change to spacing 150 and diameter 12 can only come
    // from the typed text.
    form->editorCanvas.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C8@200");
    form->OnDrawStirrup(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({300, 200}, VK_LBUTTON); // the canvas takes the keys
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({300, 200}); }));
    ClickAt({300, 200}, VK_RBUTTON); // a path of one point makes nothing
    // A path of one point is dropped and the command returns to its start. There is no new stirrup
    // to wait for, so the wait is for a prompt without a base point.
    ASSERT_TRUE(PumpUntil([&] { return StartPromptWaits(); }));
    EXPECT_TRUE(LiveStirrups(form->editorCanvas).empty());
    Type(L"C10\r"); // no spacing: not taken
    // The refused text leaves nothing to be seen, so the sign that it was dealt with is an
    // unanswered prompt. Typing on at once could reach the old one.
    ASSERT_TRUE(WaitForFreshPointPrompt());
    Type(L"C12@150\r");
    ASSERT_TRUE(PumpUntil([&] { return form->editorCanvas.stirrupSpec.Spacing() == 150; }));
    EXPECT_EQ(form->editorCanvas.stirrupSpec.Spec().DiameterInt(), 12);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({40, 40});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({40, 40}); }));
    ClickAt({560, 40});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({560, 40}); }));
    ClickAt({300, 200}, VK_RBUTTON);
    ASSERT_TRUE(PumpUntil([this] { return LiveStirrups(form->editorCanvas).size() == 1; }));
    ASSERT_TRUE(WaitForPrompt());
    EndCommand();
    // Once its legend is drawn, a stirrup whose notation is the drawing's follows the drawing.
    EXPECT_EQ(LiveStirrups(form->editorCanvas)[0]->EffectiveNotation(&form->editorCanvas).Spacing(), 150);
}

// In this mode the bar ignores the drawing's C8@200: it gets its own diameter 18 and spacing 2, no
// hooks, and kind 1. The drawing's notation must come out unchanged, since other stirrups may
// follow it.
TEST_F(DetailEditorWindow, AnAnchoredShapedNodeLineBarTakesC18AtSpacingTwoWithoutHooks) {
    form->editorCanvas.mode = kAnchoredShapedNodeDetail;
    form->Select(a);
    Pump();
    form->editorCanvas.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C8@200");
    form->OnDrawStirrup(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({100, 100});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({100, 100}); }));
    ClickAt({100, 300});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({100, 300}); }));
    ClickAt({300, 200}, VK_RBUTTON);
    ASSERT_TRUE(PumpUntil([this] { return LiveStirrups(form->editorCanvas).size() == 1; }));
    ASSERT_TRUE(WaitForPrompt());
    EndCommand();
    const GuJin_TuY& bar = *LiveStirrups(form->editorCanvas)[0];
    EXPECT_EQ(bar.Kind(), 1);
    EXPECT_EQ(bar.StartHook(), 0);
    EXPECT_EQ(bar.EndHook(), 0);
    EXPECT_EQ(bar.GetSpec().Spec().DiameterInt(), 18);
    EXPECT_EQ(bar.GetSpec().Spacing(), 2);
    EXPECT_EQ(form->editorCanvas.stirrupSpec.Spacing(), 200) << "the drawing's notation stays";
}

TEST_F(DetailEditorWindow, AClickedBarDotOfAShapedNodeReachesTheWindowsPropertyPane) {
    // Added to the entry's data before the entry is shown, so that Select turns it into a live dot
    // on the canvas. The pointer reported by the window is compared with that live dot, not with
    // this item.
    a->drawing->AddItem(std::make_unique<DianJin_Base>(60.0f, 60.0f, true, sys::GradeDiameter(3, 25)));
    form->editorCanvas.mode = kShapedNodeDetail;
    form->Select(a);
    Pump();
    std::vector<DianJin_TuY*> dots;
    form->editorCanvas.CollectBarDots(dots);
    ASSERT_EQ(dots.size(), 1u);
    ClickAt({60, 60});
    ASSERT_TRUE(PumpUntil([this] { return !form->shownDots.empty(); }));
    EXPECT_EQ(form->shownDots.back(), dots[0]);
    // Clearing the selection is reported as well, as a null dot. shownDots therefore grows by one
    // entry a report, which the count below relies on.
    form->editorCanvas.ClearSelection();
    Pump();
    EXPECT_EQ(form->shownDots.back(), nullptr) << "nothing selected: the name row alone";

    // A single member's editor, and the column mode, show nothing.
    const std::size_t shown = form->shownDots.size();
    // The two reasons for silence are tested one at a time. singleDetail is put back before the
    // mode changes, so the last click is silent because of the column mode alone.
    form->singleDetail = true;
    ClickAt({60, 60});
    form->editorCanvas.ClearSelection();
    form->singleDetail = false;
    form->editorCanvas.mode = kColumnDetail;
    ClickAt({60, 60});
    Pump();
    EXPECT_EQ(form->shownDots.size(), shown);
}

// The window (535, 335) to (585, 385) holds only the stirrup's vertex 2 at (560, 360). The
// outline's corner (600, 400) is 15 beyond it on both axes. Vertex 2 is removed, which leaves 4 of
// 5 vertices, and vertex 1 before it carries the bulge.
TEST_F(DetailEditorWindow, ACrossingWindowAroundAStirrupCornerTurnsItIntoAnArcInOneUndoStep) {
    form->Select(a);
    Pump();
    DrawHoop();
    const std::vector<GuJin_TuY*> drawn = LiveStirrups(form->editorCanvas);
    ASSERT_EQ(drawn.size(), 1u);
    const GuJin_TuY& hoop = *drawn[0];
    ASSERT_EQ(hoop.PathVertexCount(), 5);
    form->OnVertexToArc(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    // Right to left: a crossing window round the corner (560, 360), clear of the outline.
    const auto screen = [this](const Point2d& world) {
        POINT p = form->editorCanvas.WorldToScreen(world);
        ClientToScreen(form->drawingPanel.Hwnd(), &p);
        return p;
    };
    // Both ends are worked out before anything is injected. Starting at the upper right and going
    // left is what makes this a crossing window.
    const POINT from = screen({585, 385}), to = screen({535, 335});
    PlatformInjectMouseMove(from.x, from.y, 0);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    Pump();
    // A move halfway with the button down makes this a drag with points in between, not a jump
    // from press to release.
    PlatformInjectMouseMove((from.x + to.x) / 2, (from.y + to.y) / 2, 0);
    Pump();
    PlatformInjectMouseMove(to.x, to.y, 0);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    ASSERT_TRUE(PumpUntil([&] { return hoop.PathVertexCount() == 4; }));
    EXPECT_NE(hoop.PathVertex(1).bulge, 0.0f) << "the arc leaves the corner before";
    EXPECT_EQ(form->editorCanvas.FirstOutline()->VertexCount(), 4) << "the outline was not in the window";
    ASSERT_TRUE(WaitForPrompt());
    EndCommand();
    // The arc and the removal of the vertex come back together, giving five vertices again. The
    // stirrup is fetched anew here because hoop may not outlive the undo.
    form->UndoEdit(nullptr, nullptr);
    EXPECT_EQ(LiveStirrups(form->editorCanvas).front()->PathVertexCount(), 5);
}

// The picks lie on the band the stirrup is drawn with, 16 outside its path: y = 40 - 16 = 24 for
// the first leg, x = 560 + 16 = 576 for a middle one, x = 40 - 16 = 24 for the last. The first leg
// sets the start hook and the last leg the end hook; a middle leg has no end and sets neither.
TEST_F(DetailEditorWindow, APickedLegGivesItsEndTheChosenHookOneUndoStepAPick) {
    form->Select(a);
    Pump();
    DrawHoop();
    const GuJin_TuY& hoop = *LiveStirrups(form->editorCanvas)[0];
    ASSERT_EQ(hoop.StartHook(), 3);
    // The hook kind travels in the event's pointer argument, as a number cast to a pointer. It is
    // kept in hookKind for all the picks of the command.
    form->OnSetHookKind(nullptr, reinterpret_cast<void*>(std::intptr_t{2})); // "90度弯钩"
    EXPECT_EQ(form->hookKind, 2);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({300, 24}); // the band of the first leg (16 outside it): the start hook
    ASSERT_TRUE(PumpUntil([&] { return hoop.StartHook() == 2; }));
    EXPECT_EQ(hoop.EndHook(), 3);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({576, 200}); // a middle leg: no end
    // This pick changes no hook, so there is no effect to wait for. Without the wait for a new
    // prompt the click on the last leg could be swallowed.
    ASSERT_TRUE(WaitForFreshPrompt());
    ClickAt({24, 200}); // the last leg: the end hook
    ASSERT_TRUE(PumpUntil([&] { return hoop.EndHook() == 2; }));
    ASSERT_TRUE(WaitForPrompt());
    EndCommand();
    form->editorCanvas.Redraw();
    Pump();
    Shot("detail_editor_hooks_90.png");
    // Three picks, three steps, taken back last first: the end hook returns to 3, then the middle
    // leg's step changes nothing, then the start hook returns to 3.
    ASSERT_TRUE(form->editorCanvas.Undo());
    EXPECT_EQ(LiveStirrups(form->editorCanvas)[0]->EndHook(), 3) << "the last pick alone";
    EXPECT_EQ(LiveStirrups(form->editorCanvas)[0]->StartHook(), 2);
    ASSERT_TRUE(form->editorCanvas.Undo()) << "the pick on a middle leg stands in the undo record too";
    EXPECT_EQ(LiveStirrups(form->editorCanvas)[0]->StartHook(), 2);
    ASSERT_TRUE(form->editorCanvas.Undo());
    EXPECT_EQ(LiveStirrups(form->editorCanvas)[0]->StartHook(), 3);
}

// The pick turns the sign of the hook at the nearer end: the end hook goes from -2 to 2 and back
// to -2, while the start hook keeps its value throughout.
TEST_F(DetailEditorWindow, AShapedNodeLineBarsPickedHookTurnsOverAndBack) {
    form->editorCanvas.mode = kShapedNodeDetail;
    form->Select(a);
    Pump();
    form->OnDrawStirrup(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({100, 100});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({100, 100}); }));
    ClickAt({500, 100});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({500, 100}); }));
    ClickAt({300, 300}, VK_RBUTTON);
    ASSERT_TRUE(PumpUntil([this] { return LiveStirrups(form->editorCanvas).size() == 1; }));
    ASSERT_TRUE(WaitForPrompt());
    EndCommand();
    const GuJin_TuY& bar = *LiveStirrups(form->editorCanvas)[0];
    ASSERT_EQ(bar.Kind(), 1);
    // Remembered as they are and compared by sign, so the test holds whatever hooks this mode
    // gives a line bar.
    const int start = bar.StartHook(), end = bar.EndHook();
    // A pick near the bar's last vertex, on its one leg.
    const Point2d last = bar.PathVertex(1).point;
    // Worked out from the stored path, because a two-point bar may be stored against the order of
    // the clicks. With the last vertex at x = 500 and the other at 100 this is 500 - 400 / 8 =
    // 450; the other way round it is 150. Both are on the half of the last vertex.
    const Point2d nearLast(last.x + (bar.PathVertex(0).point.x - last.x) / 8, last.y);
    form->OnReverseLineBarHook(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt(nearLast);
    ASSERT_TRUE(PumpUntil([&] { return bar.EndHook() == -end; }));
    EXPECT_EQ(bar.StartHook(), start);
    ASSERT_TRUE(WaitForPrompt());
    // Elsewhere on the same half, so that the two clicks make no double click.
    ClickAt({last.x + (bar.PathVertex(0).point.x - last.x) / 3, last.y});
    ASSERT_TRUE(PumpUntil([&] { return bar.EndHook() == end; })) << "and back";
    ASSERT_TRUE(WaitForPrompt());
    EndCommand();
}

// Annotating links the stirrup to the new annotation, and the two belong to one undo step: after
// the undo the annotation is gone and the link is null, so no pointer to a removed shape is left
// behind.
TEST_F(DetailEditorWindow, AnAnnotatedStirrupRefersToTheNewAnnotationUntilItIsUndone) {
    form->Select(a);
    Pump();
    DrawHoop();
    // Gives the drawing the notation that the annotation's text is expected to show.
    form->editorCanvas.stirrupSpec.Parse(L"C10@150");
    form->OnAnnotateStirrup(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    // On the band of the bottom leg, where the stirrup is drawn (16 outside the bars).
    ClickAt({300, 24});
    // The insertion prompt shows the annotation from the picked point.
    ASSERT_TRUE(PumpUntil([this] {
        // Mode 25 with one point means that the stirrup has been picked and the place for the text
        // is being asked. Waiting for less could let the next click count as the pick.
        auto* jig = dynamic_cast<Draw_ZhuJin*>(form->editorCanvas.jig.load());
        return jig != nullptr && jig->mode == 25 && jig->points.size() == 1;
    }));
    ClickAt({300, -150});
    const auto annotations = [this] {
        std::vector<YinXianBZ_TuY*> out;
        form->editorCanvas.CollectAnnotations(out);
        return out;
    };
    ASSERT_TRUE(PumpUntil([&] { return annotations().size() == 1; }));
    const YinXianBZ_TuY* made = annotations()[0];
    EXPECT_NEAR(made->Vertices().at(0).y, 24, 2 * form->editorCanvas.PixelSize());
    // The first character stands for the grade and is left out of the comparison; the rest has to
    // be diameter and spacing.
    EXPECT_EQ(made->Text().substr(1), L"10@150");
    EXPECT_EQ(LiveStirrups(form->editorCanvas)[0]->linkedAnnotation, made);
    ASSERT_TRUE(WaitForPrompt());
    EndCommand();
    form->editorCanvas.Redraw();
    Pump();
    Shot("detail_editor_annotated_stirrup.png");
    ASSERT_TRUE(form->editorCanvas.Undo());
    EXPECT_TRUE(annotations().empty());
    EXPECT_EQ(LiveStirrups(form->editorCanvas)[0]->linkedAnnotation, nullptr);
}

// Two things happen at the first paint of a detail. A stirrup whose own notation equals the
// drawing's gives it up and follows the drawing, and an annotation that touches a stirrup's band
// is linked to it. The second stirrup, C8@100, shows that a different notation is kept.
TEST_F(DetailEditorWindow, TheFirstPaintLetsAStirrupOfTheDrawingsNotationFollowItAndLinksItsAnnotation) {
    DaYang& detail = *b->drawing;
    detail.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C10@150");
    const sys::PolyVertex hoop[] = {{40, 40}, {460, 40}, {460, 460}, {40, 460}, {40, 40}};
    detail.AddItem(std::make_unique<GuJin_Base>(hoop, 5, detail.stirrupSpec, 3, 3, nullptr));
    const sys::PolyVertex tie[] = {{40, 250}, {460, 250}};
    detail.AddItem(std::make_unique<GuJin_Base>(tie, 2, sys::RebarAltDenseSpacingSpec::FromText(L"C8@100"), 3, 3,
                                                nullptr));
    auto annotation = std::make_unique<BiaoZhu_Base>();
    // The hoop's right leg is at x = 460 and its band at 460 + 16 = 476, so 479 misses it by 3 and
    // must still be linked. The text C12@100 matches neither stirrup: the link comes from the
    // place, not from the notation.
    annotation->SetVertices({{479, 300}}); // 3 off the band of the hoop's right leg
    annotation->SetAnchor({700, 300});
    annotation->SetText(L"C12@100");
    detail.AddItem(std::move(annotation));
    form->Select(b);
    // Both changes are made while painting, so the test waits for the flag instead of trusting one
    // pump after Select.
    ASSERT_TRUE(PumpUntil([this] { return form->editorCanvas.firstPaintDone; }));
    const std::vector<GuJin_TuY*> stirrups = LiveStirrups(form->editorCanvas);
    ASSERT_EQ(stirrups.size(), 2u);
    // A word of 0 means that the stirrup holds no notation of its own.
    EXPECT_EQ(stirrups[0]->GetSpec().word, 0) << "it follows the drawing's notation now";
    EXPECT_EQ(stirrups[1]->GetSpec().Spacing(), 100) << "its own notation differs and stays";
    std::vector<YinXianBZ_TuY*> annotations;
    form->editorCanvas.CollectAnnotations(annotations);
    ASSERT_EQ(annotations.size(), 1u);
    EXPECT_EQ(stirrups[0]->linkedAnnotation, annotations[0]);
    EXPECT_EQ(stirrups[1]->linkedAnnotation, nullptr);
}

// The closed paths a background drew, each with its colour and width.
class PathRecorder final : public QuickDraw::IRender {
public:
    // One recorded call. The colour is the one in force when the path was drawn, as a renderer
    // keeps it between calls.
    struct Path {
        int colour;
        std::vector<Point2d> points;
        double width;
        bool closed;
    };
    std::intptr_t Command(int, void*) override { return 0; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    // Only remembered here; DrawPolyline stamps it on the paths that follow.
    void SetColor(int c) override { colour = c; }
    void SetItem(const void*) override {}
    void DrawLine(const Point2d&, const Point2d&) override {}
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override {}
    // The points are copied, because the array belongs to the caller. Open paths are recorded as
    // well, with closed false, so the test can tell if a section was drawn without its last side.
    void DrawPolyline(const Point2d* p, int n, double width, bool closed) override {
        paths.push_back({colour, std::vector<Point2d>(p, p + n), width, closed});
    }
    void DrawBulgeSegment(const Point2d&, const Point2d&, double, double) override {}
    void DrawArc(const Point2d&, double, double, double, double) override {}
    void DrawCircle(const Point2d&, double) override {}
    void FillCircle(const Point2d&, double) override {}
    void SetTextKey(std::uint64_t) override {}
    // The text calls return the renderer so that a caller can chain them; this one draws nothing
    // and gives itself back.
    IRender* DrawText(const wchar_t*, int, const Point2d&, double, double, int, double) override { return this; }
    IRender* DrawMText(const wchar_t*, unsigned, const Point2d*, double, double, int, double, double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0; }
    int colour = 0;
    std::vector<Path> paths;
};

// A column detail recognised with two steel sections shows both under its shapes, each a
// closed thin line in 0xDCDD07 through the points as recognised; a door detail's mode, and a
// detail that is not a column's, show none.
TEST_F(DetailEditorWindow, TheCurrentColumnDetailsSteelSectionsAreDrawnUnderItsShapes) {
    auto column = std::make_unique<ZhuDaYang>();
    const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 400}, {0, 400}};
    auto outline = std::make_unique<BianKuang_Base>(v, 4);
    outline->OffsetEdges(40);
    column->AddItem(std::move(outline));
    const std::vector<Point2d> plate = {{100, 100}, {500, 100}, {500, 130}, {100, 130}};
    const std::vector<Point2d> web = {{285, 130}, {315, 130}, {315, 270}, {285, 270}};
    column->steelSections = {plate, web};
    // The form's library takes the entry over in AddEntry, so it is let go here and not freed by
    // the test.
    DataBase_DaYang* entry = std::make_unique<DataBase_DaYang>(std::move(column)).release(); // the form owns it
    form->names[entry] = L"KZ3";
    form->AddEntry(entry, true, false);
    form->Select(entry);
    Pump();
    ASSERT_EQ(form->currentEntry, entry);

    struct Case {
        DataBase_DaYang* shown;
        int mode;
        std::size_t steel;
    };
    // Each case differs from the first in one thing: the second has another mode, the third shows
    // a, which is a plain DaYang and no ZhuDaYang. Both must give no steel at all.
    for (const Case c : {Case{entry, kColumnDetail, 2}, Case{entry, kDoorSillDetail, 0}, Case{a, kColumnDetail, 0}}) {
        // Entry and mode are set directly and DrawUnder is called with the recorder, so no paint
        // and no screen take part. The canvas itself still holds the column detail all along.
        form->currentEntry = c.shown;
        form->editorCanvas.mode = c.mode;
        PathRecorder drawn;
        form->editorCanvas.DrawUnder(&drawn, false);
        std::vector<PathRecorder::Path> steel;
        // The background may draw other paths too, so the sections are picked out by their colour.
        // Their order has to be that of steelSections, the plate first and the web second.
        for (const PathRecorder::Path& path : drawn.paths)
            if (path.colour == 0xDCDD07) steel.push_back(path);
        ASSERT_EQ(steel.size(), c.steel) << c.mode;
        for (std::size_t i = 0; i < steel.size(); ++i) {
            EXPECT_EQ(steel[i].points, i == 0 ? plate : web);
            EXPECT_EQ(steel[i].width, 1.0);
            EXPECT_TRUE(steel[i].closed);
        }
    }
    // Closing the window writes the canvas back into the current entry. The last case left a as
    // current while the canvas shows the column detail, so entry has to be current again before
    // TearDown.
    form->editorCanvas.mode = kColumnDetail;
    form->currentEntry = entry;
}

// The canvas keeps rectangles and reference lines in one list, in the order they were added. The
// tests cast an item to the type they expect and check for null.
std::vector<Parent_Shapedata*> LineItems(DaYang_Quick& canvas) {
    std::vector<Parent_Shapedata*> out;
    canvas.CollectLineItems(out);
    return out;
}

// Tells how far a command has come: mode names the preview, 23 for the rectangle and 24 for the
// reference line, and points counts the clicks taken. No preview, or one of another type, gives
// false, so it can be polled before the command has installed anything.
bool JigHolds(DaYang_Quick& canvas, int mode, std::size_t points) {
    auto* jig = dynamic_cast<Draw_ZhuJin*>(canvas.jig.load());
    return jig != nullptr && jig->mode == mode && jig->points.size() == points;
}

// The first two clicks give the base (100, 100)-(300, 100). Of the third, (200, 180), only the
// distance from the base counts, 180 - 100 = 80, so the upper corners are (300, 180) and (100,
// 180) and its x of 200 appears nowhere.
TEST_F(DetailEditorWindow, ARectangleFromTwoClicksStretchesToTheThirdInOneUndoStep) {
    form->Select(a);
    Pump();
    form->OnDrawRectangle(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({100, 100});
    ASSERT_TRUE(PumpUntil([this] { return JigHolds(form->editorCanvas, 23, 1); }));
    ClickAt({300, 100});
    ASSERT_TRUE(PumpUntil([this] { return JigHolds(form->editorCanvas, 23, 2); }));
    ClickAt({200, 180});
    ASSERT_TRUE(PumpUntil([this] { return LineItems(form->editorCanvas).size() == 1; }));
    auto* rectangle = dynamic_cast<JvXing_TuY*>(LineItems(form->editorCanvas)[0]);
    ASSERT_NE(rectangle, nullptr);
    const double slack = 1.5 * form->editorCanvas.PixelSize();
    const Point2d want[] = {{100, 100}, {300, 100}, {300, 180}, {100, 180}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(rectangle->corners[i].point.x, want[i].x, slack) << i;
        // Twice the slack in y, because the height of the far side depends on two clicks, the
        // base's and the third, each rounded to a pixel.
        EXPECT_NEAR(rectangle->corners[i].point.y, want[i].y, 2 * slack) << i;
    }
    EXPECT_EQ(rectangle->ownerDrawing, &form->editorCanvas);
    // No Esc is needed: unlike the stirrup commands this one ends by itself after one rectangle.
    ASSERT_TRUE(PumpUntil([this] { return !form->editorCanvas.CommandRunning(); })) << "it runs once";
    ASSERT_TRUE(form->editorCanvas.Undo());
    EXPECT_TRUE(LineItems(form->editorCanvas).empty());
}

// The preview reads the pointer when it repaints, so a press can come where it did not last
// stand (the pointer went on before the press was read). The rectangle then takes its width
// from the press and its side from the preview: on the base (100, 100)-(300, 100), the preview
// last below it at (200, 40) and the press above it at (200, 180), the width is 180 - 100 = 80
// and the rectangle lies below, where it was seen: (100, 100), (300, 100), (300, 20), (100, 20).
TEST_F(DetailEditorWindow, ARectangleLiesOnTheSideThePreviewLastShowedAndIsAsWideAsTheClick) {
    form->Select(a);
    Pump();
    form->OnDrawRectangle(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({100, 100});
    ASSERT_TRUE(PumpUntil([this] { return JigHolds(form->editorCanvas, 23, 1); }));
    ClickAt({300, 100});
    ASSERT_TRUE(PumpUntil([this] { return JigHolds(form->editorCanvas, 23, 2); }));
    POINT below = form->editorCanvas.WorldToScreen({200, 40});
    ClientToScreen(form->drawingPanel.Hwnd(), &below);
    // Only the pointer is moved, without a press, so that the preview shows the rectangle below
    // the base.
    PlatformInjectMouseMove(below.x, below.y, 0);
    const double slack = 1.5 * form->editorCanvas.PixelSize();
    ASSERT_TRUE(PumpUntil([&] {
        auto* jig = dynamic_cast<Draw_ZhuJin*>(form->editorCanvas.jig.load());
        // The preview notes the cursor when it is painted. The press may come only after that, or
        // the side would not yet be settled.
        return jig != nullptr && std::fabs(jig->lastCursor.y - 40) <= 2 * slack;
    })) << "the preview stands below the base";
    const POINT above = form->editorCanvas.WorldToScreen({200, 180});
    // Posted straight to the panel, not injected, so the pointer stays at (200, 40) and no move
    // comes before the press. A button message carries client coordinates, which is why this point
    // is not turned into a screen position.
    PostMessageW(form->drawingPanel.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(above.x, above.y));
    PostMessageW(form->drawingPanel.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(above.x, above.y));
    ASSERT_TRUE(PumpUntil([this] { return LineItems(form->editorCanvas).size() == 1; }));
    auto* rectangle = dynamic_cast<JvXing_TuY*>(LineItems(form->editorCanvas)[0]);
    ASSERT_NE(rectangle, nullptr);
    const Point2d want[] = {{100, 100}, {300, 100}, {300, 20}, {100, 20}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(rectangle->corners[i].point.x, want[i].x, slack) << i;
        EXPECT_NEAR(rectangle->corners[i].point.y, want[i].y, 2 * slack) << i;
    }
    ASSERT_TRUE(PumpUntil([this] { return !form->editorCanvas.CommandRunning(); })) << "it runs once";
}

// From the second click on, each click ends one line and starts the next, so three clicks give two
// lines. The right click then ends the command altogether.
TEST_F(DetailEditorWindow, ThreeClicksMakeTwoReferenceLinesSharingTheMiddlePointEachItsOwnUndoStep) {
    form->Select(a);
    Pump();
    form->OnDrawReferenceLine(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({100, 100});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({100, 100}); }));
    ClickAt({300, 100});
    ASSERT_TRUE(PumpUntil([this] { return LineItems(form->editorCanvas).size() == 1; }));
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({300, 100}); }));
    ClickAt({300, 300});
    ASSERT_TRUE(PumpUntil([this] { return LineItems(form->editorCanvas).size() == 2; }));
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({200, 200}, VK_RBUTTON);
    ASSERT_TRUE(PumpUntil([this] { return !form->editorCanvas.CommandRunning(); }));
    const auto lines = LineItems(form->editorCanvas);
    auto* first = dynamic_cast<CanZhanLine_TuY*>(lines[0]);
    auto* second = dynamic_cast<CanZhanLine_TuY*>(lines[1]);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    // Compared exactly, without a pixel of slack: the second line starts from the stored point of
    // the first, not from another reading of the mouse.
    EXPECT_EQ(first->end.point, second->start.point) << "the middle point is shared";
    ASSERT_TRUE(form->editorCanvas.Undo());
    EXPECT_EQ(LineItems(form->editorCanvas).size(), 1u);
}

// A count typed at the even placement's first point is its whole part: 0, which the count
// notation cannot keep, is refused on the host's prompt line naming 根数 and the range, keeping
// the count; 7.6 is 7 without a word.
TEST_F(DetailEditorWindow, ACountTypedAtTheEvenPlacementIsItsWholePartAndZeroIsRefused) {
    form->Select(a);
    Pump();
    // The typed number is a count only while barSpacing is 0, so the test makes sure of that
    // first.
    ASSERT_EQ(form->barSpacing, 0) << "by count";
    const int count = form->barCount;
    form->OnPlaceBarsEvenly(nullptr, nullptr);
    // Typing needs the focus on the canvas. A click would give it too, but it would also answer
    // the prompt with a point.
    SetFocus(form->editorCanvas.Window());
    ASSERT_TRUE(WaitForFreshPointPrompt());
    Type(L"0\r");
    ASSERT_TRUE(WaitForFreshPointPrompt());
    EXPECT_EQ(form->barCount, count);
    Type(L"7.6\r");
    ASSERT_TRUE(WaitForFreshPointPrompt());
    EXPECT_EQ(form->barCount, 7);
    EndCommand();
    // Exactly one text for the whole run: 0 is refused aloud, while 7.6 is cut to 7 in silence.
    EXPECT_EQ(app.TakePrompts(), (std::vector<std::wstring>{L"根数 0 不在 1～65535 之间，请重新输入"}));
}

// The canvas commands read no coordinates: a typed "x,y" at the rectangular stirrup's corner, or
// at the rectangle's first point, ends the command as a right click does; a length typed at the
// first reference point has no point to start from and is ignored, after it a length (the number
// at its start) runs along the cursor's main direction; the rectangle's typed stretch is its
// width. The base point is a pick: a typed text ends its command. Nothing is said.
TEST_F(DetailEditorWindow, TypedTextsAreTheCommandsAnswersAndNeverPoints) {
    form->Select(a);
    Pump();
    // The test runs several commands on one drawing, so its checks compare with these starting
    // counts.
    const std::size_t stirrups = LiveStirrups(form->editorCanvas).size();
    const std::size_t items = LineItems(form->editorCanvas).size();
    form->OnDrawRectStirrup(nullptr, nullptr);
    SetFocus(form->editorCanvas.Window());
    ASSERT_TRUE(WaitForFreshPointPrompt());
    Type(L"560,360\r");
    // Here the wait is for the end of the command, since a text at this prompt is taken like a
    // right click. The unchanged count then shows that "560,360" was not read as a corner.
    ASSERT_TRUE(PumpUntil([this] { return !form->editorCanvas.CommandRunning(); })) << "ended";
    EXPECT_EQ(LiveStirrups(form->editorCanvas).size(), stirrups);

    form->OnDrawRectangle(nullptr, nullptr);
    SetFocus(form->editorCanvas.Window());
    ASSERT_TRUE(WaitForFreshPointPrompt());
    Type(L"100,100\r");
    ASSERT_TRUE(PumpUntil([this] { return !form->editorCanvas.CommandRunning(); })) << "ended";
    EXPECT_EQ(LineItems(form->editorCanvas).size(), items);

    form->OnDrawReferenceLine(nullptr, nullptr);
    SetFocus(form->editorCanvas.Window());
    ASSERT_TRUE(WaitForFreshPointPrompt());
    Type(L"50\r");
    ASSERT_TRUE(WaitForFreshPointPrompt()) << "ignored, asked again";
    ClickAt({100, 100});
    ASSERT_TRUE(PumpUntil([this] { return JigHolds(form->editorCanvas, 24, 1); }));
    // The preview already holds the first point, but the prompt just answered may still be
    // installed, and text typed into that one would be lost.
    ASSERT_TRUE(WaitForFreshPointPrompt());
    Type(L"200mm\r");
    ASSERT_TRUE(PumpUntil([&] { return LineItems(form->editorCanvas).size() == items + 1; }));
    ASSERT_TRUE(WaitForPrompt());
    EndCommand();
    ASSERT_TRUE(PumpUntil([this] { return !form->editorCanvas.CommandRunning(); }));

    form->OnDrawRectangle(nullptr, nullptr);
    SetFocus(form->editorCanvas.Window());
    ASSERT_TRUE(WaitForFreshPointPrompt());
    // Away from the last click, so that this one is no double click.
    ClickAt({120, 300});
    ASSERT_TRUE(PumpUntil([this] { return JigHolds(form->editorCanvas, 23, 1); }));
    ClickAt({300, 300});
    ASSERT_TRUE(PumpUntil([this] { return JigHolds(form->editorCanvas, 23, 2); }));
    ASSERT_TRUE(WaitForFreshPointPrompt());
    Type(L"80.5x\r");
    ASSERT_TRUE(PumpUntil([&] { return LineItems(form->editorCanvas).size() == items + 2; }));
    ASSERT_TRUE(PumpUntil([this] { return !form->editorCanvas.CommandRunning(); })) << "it runs once";

    // The reference line was made before the rectangle, so they stand at items and items + 1.
    const auto lines = LineItems(form->editorCanvas);
    auto* reference = dynamic_cast<CanZhanLine_TuY*>(lines[items]);
    auto* rectangle = dynamic_cast<JvXing_TuY*>(lines[items + 1]);
    ASSERT_TRUE(reference != nullptr && rectangle != nullptr);
    const double slack = 1.5 * form->editorCanvas.PixelSize();
    EXPECT_NEAR(reference->start.point.x, 100, slack);
    EXPECT_NEAR(reference->start.point.y, 100, 2 * slack);
    const Point2d along = reference->end.point - reference->start.point;
    // Only one of the two parts may differ from 0, so the sum of their sizes is the length:
    // exactly the 200 read from "200mm". The direction is left open, as it depends on where the
    // cursor stands.
    EXPECT_EQ(std::fabs(along.x) + std::fabs(along.y), 200) << "200 along one axis";
    EXPECT_TRUE(along.x == 0 || along.y == 0);
    // Corners 1 and 2 are the ends of the side across the base, so their distance is the width.
    // "80.5x" gives 80.5, which no pixel rounding touches, hence the very small tolerance.
    EXPECT_NEAR(std::fabs(rectangle->corners[2].point.y - rectangle->corners[1].point.y), 80.5, 1e-9);
    EXPECT_NEAR(rectangle->corners[1].point.x, 300, slack);

    // 指定基准点 typed: the command ends and the outline stays where it was.
    const Point2d corner = form->editorCanvas.FirstOutline()->Vertex(0).vertex.point;
    // The command is run directly on the canvas, without a button of the window.
    form->editorCanvas.RunCommand(&BasePointCommand, false);
    SetFocus(form->editorCanvas.Window());
    ASSERT_TRUE(WaitForFreshPointPrompt());
    Type(L"100,50\r");
    ASSERT_TRUE(PumpUntil([this] { return !form->editorCanvas.CommandRunning(); }));
    EXPECT_EQ(form->editorCanvas.FirstOutline()->Vertex(0).vertex.point, corner);
    EXPECT_TRUE(app.TakePrompts().empty());
}

// The distance comes from the typed 50 and the side from the click: (300, 120) is only 30 below
// the line at 150, yet the copy lies at 150 - 50 = 100.
TEST_F(DetailEditorWindow, ATypedOffsetDistanceHoldsAndTheCopyLiesOnThePickedSide) {
    form->Select(a);
    Pump();
    // Handed over to the canvas by AddShape, so the test keeps the pointer only to read it.
    auto* line = new CanZhanLine_TuY();
    line->start = sys::PolyVertex(100, 150);
    line->end = sys::PolyVertex(500, 150);
    line->ownerDrawing = &form->editorCanvas;
    form->editorCanvas.AddShape(line);
    form->editorCanvas.Redraw();
    Pump();
    ASSERT_EQ(form->offsetDistance, 100);
    form->OnOffset(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    SetFocus(form->editorCanvas.Window()); // the canvas takes the keys
    Type(L"50\r");
    ASSERT_TRUE(PumpUntil([this] { return form->offsetDistance == 50; }));
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({300, 150});
    // Picking the line changes nothing the test could wait for. Without a new point prompt the
    // second click might be taken by the item prompt or lost.
    ASSERT_TRUE(WaitForFreshPointPrompt()); // the side
    ClickAt({300, 120}); // below the line
    ASSERT_TRUE(PumpUntil([this] { return LineItems(form->editorCanvas).size() == 2; }));
    auto* copy = dynamic_cast<CanZhanLine_TuY*>(LineItems(form->editorCanvas)[1]);
    ASSERT_NE(copy, nullptr);
    // Exact values: the copy is computed from the line and the whole distance, and the clicks only
    // choose the line and the side.
    EXPECT_EQ(copy->start.point, Point2d(100, 100));
    EXPECT_EQ(copy->end.point, Point2d(500, 100));
    EXPECT_EQ(line->start.point, Point2d(100, 150)) << "the picked line stays";
    ASSERT_TRUE(PumpUntil([this] { return !form->editorCanvas.CommandRunning(); }));
    form->editorCanvas.Redraw();
    Pump();
    Shot("detail_editor_offset_line.png");
    EXPECT_EQ(form->offsetDistance, 50) << "for the next offset";
}

// At the side prompt a typed text is the distance (the whole number at its start, "300,120" 300)
// and the prompt is asked again; the side is a pick: 300 below the line at 150.
TEST_F(DetailEditorWindow, AtTheOffsetsSideATypedTextIsTheDistance) {
    form->Select(a);
    Pump();
    auto* line = new CanZhanLine_TuY();
    line->start = sys::PolyVertex(100, 150);
    line->end = sys::PolyVertex(500, 150);
    line->ownerDrawing = &form->editorCanvas;
    form->editorCanvas.AddShape(line);
    form->editorCanvas.Redraw();
    Pump();
    form->OnOffset(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({300, 150});
    // Each text sets the distance and the side is asked again, so the loop waits for a new prompt
    // each time. The second one, 300, replaces the 30, and the copy lies at 150 - 300 = -150.
    for (const wchar_t* text : {L"30", L"300,120"}) {
        ASSERT_TRUE(WaitForFreshPointPrompt());
        Type(std::wstring(text) + L"\r");
    }
    ASSERT_TRUE(PumpUntil([this] { return form->offsetDistance == 300; }));
    ASSERT_TRUE(WaitForFreshPointPrompt());
    ClickAt({300, 120}); // below the line
    ASSERT_TRUE(PumpUntil([this] { return LineItems(form->editorCanvas).size() == 2; }));
    auto* copy = dynamic_cast<CanZhanLine_TuY*>(LineItems(form->editorCanvas)[1]);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->start.point, Point2d(100, -150));
    EXPECT_EQ(copy->end.point, Point2d(500, -150));
    ASSERT_TRUE(PumpUntil([this] { return !form->editorCanvas.CommandRunning(); }));
    EXPECT_TRUE(app.TakePrompts().empty());
}

struct Asked {
    std::wstring text, caption;
    HWND owner = nullptr;
};
// The window's message hook is a plain function pointer and cannot carry an object, so the
// questions asked and the answer to give are kept in globals. The fixture below resets them for
// every test.
std::vector<Asked> g_asked;
int g_answer = IDYES;

// Notes the question and returns at once. A real message box would run its own loop on the test
// thread, and nothing would be there to press its button.
int Answer(HWND owner, const wchar_t* text, const wchar_t* caption, UINT) {
    g_asked.push_back({text, caption, owner});
    return g_answer;
}

class DetailTreeCommands : public DetailEditorWindow {
protected:
    void SetUp() override {
        DetailEditorWindow::SetUp();
        previous = Form_DaYang::Messages();
        Form_DaYang::Messages() = &Answer;
        g_asked.clear();
        g_answer = IDYES;
    }
    void TearDown() override {
        // The hook is shared by all forms in the process, so the old one is put back for the tests
        // that follow.
        Form_DaYang::Messages() = previous;
        DetailEditorWindow::TearDown();
    }
    Form_DaYang::MessageFunction previous = nullptr;
};

// The stirrup has been drawn but never stored, since the entry was not left. Finding it in the
// copy's data shows that copying takes what is on the canvas and not the entry's older state.
TEST_F(DetailTreeCommands, ACopyOfTheEditedEntryTakesItsEditsAndBecomesCurrent) {
    a->drawing->name = L"KZ1";
    form->Select(a);
    Pump();
    DrawHoop();
    form->CopyDetail(nullptr, nullptr);
    Pump();
    ASSERT_EQ(form->library.size(), 3u);
    DataBase_DaYang* copy = form->library.back().get();
    EXPECT_EQ(form->currentEntry, copy);
    EXPECT_EQ(copy->drawing->name, L"KZ1");
    std::vector<GuJin_Base*> stirrups;
    copy->drawing->GetStirrups(stirrups);
    EXPECT_EQ(stirrups.size(), 1u);
    EXPECT_EQ(LiveStirrups(form->editorCanvas).size(), 1u);
    EXPECT_NE(form->FindTreeItem(copy), nullptr);
}

// Goes through both delete commands twice, with no and then with yes. With no, library and current
// entry stay as they are; with yes, entry, tree item and canvas contents must all go together.
TEST_F(DetailTreeCommands, DeletingAsksFirstAndNoChangesNothing) {
    form->Select(b);
    Pump();
    g_answer = IDNO;
    form->DeleteDetail(nullptr, nullptr);
    ASSERT_EQ(g_asked.size(), 1u);
    EXPECT_EQ(g_asked[0].text, L"是否删除大样:KZ2");
    EXPECT_EQ(g_asked[0].caption, L"删除");
    EXPECT_EQ(form->library.size(), 2u);
    form->DeleteAllDetails(nullptr, nullptr);
    EXPECT_EQ(g_asked.back().text, L"是否删除全部大样？");
    EXPECT_EQ(form->library.size(), 2u);
    EXPECT_EQ(form->currentEntry, b);

    g_answer = IDYES;
    form->DeleteDetail(nullptr, nullptr);
    Pump();
    ASSERT_EQ(form->library.size(), 1u);
    EXPECT_EQ(form->library[0].get(), a);
    EXPECT_EQ(form->FindTreeItem(b), nullptr);
    // The entry has been freed with its place in the library, so the fixture's pointer must not be
    // used again; the same goes for a below.
    b = nullptr;
    form->DeleteAllDetails(nullptr, nullptr);
    Pump();
    EXPECT_TRUE(form->library.empty());
    EXPECT_EQ(form->currentEntry, nullptr);
    // The tree and the canvas are checked along with the library, because either could otherwise
    // go on showing a detail that no longer exists.
    EXPECT_EQ(SendMessageW(form->detailTree.Hwnd(), TVM_GETCOUNT, 0, 0), 0);
    EXPECT_TRUE(form->editorCanvas.shapes.empty());
    a = nullptr;
}

// Joins id and text of each menu line, so that one comparison covers the ids, the wording and the
// order.
std::vector<std::wstring> MenuTexts(TreeView_DY& tree, HTREEITEM item) {
    std::vector<std::wstring> out;
    for (const TreeView_DY::MenuItem& entry : tree.MenuItems(item))
        out.push_back(std::to_wstring(entry.id) + L" " + entry.text);
    return out;
}

// The menu depends on the item: an entry, a collection node or nothing. A collection offers the
// change of elevation only if its name holds exactly one ~, as "-0.050~2.950" does and "1~2~3"
// does not. With no item the lines belong to the library, and libraryKind alters their wording.
TEST_F(DetailTreeCommands, TheMenuOffersAnEntrysACollectionsOrTheLibrarysCommandsAndTheIdsReachThem) {
    TreeView_DY& tree = form->detailTree;
    HTREEITEM entry = form->FindTreeItem(a);
    EXPECT_EQ(MenuTexts(tree, entry), (std::vector<std::wstring>{L"1 保存为模板", L"2 复制", L"3 删除"}));
    HTREEITEM node = tree.InsertItem(nullptr, L"-0.050~2.950 共0个", -1, -1, nullptr);
    EXPECT_EQ(MenuTexts(tree, node), (std::vector<std::wstring>{L"22 修改标高", L"20 删除"}));
    HTREEITEM odd = tree.InsertItem(nullptr, L"1~2~3 共0个", -1, -1, nullptr);
    EXPECT_EQ(MenuTexts(tree, odd), (std::vector<std::wstring>{L"20 删除"})) << "only exactly one ~";
    EXPECT_EQ(MenuTexts(tree, nullptr), (std::vector<std::wstring>{L"7 按顺序排列", L"8 按名称排列", L"9 按标高排列",
                                                                   L"10 删除重复柱大样", L"11 删除所有柱大样"}));
    tree.libraryKind = 2;
    EXPECT_EQ(MenuTexts(tree, nullptr).back(), L"11 删除所有节点");
    tree.libraryKind = 1;
    EXPECT_EQ(MenuTexts(tree, nullptr)[3], L"10 删除重复人防大样");
    tree.libraryKind = 0;
    // Taken out again so that only the well-formed collection is left for the commands below.
    tree.DeleteItem(odd);

    // The menu's command comes back to the tree as a menu command and reaches the window.
    form->Select(a);
    Pump();
    SendMessageW(tree.Hwnd(), WM_COMMAND, MAKEWPARAM(TreeView_DY::kCopy, 0), 0);
    Pump();
    EXPECT_EQ(form->library.size(), 3u);
    g_answer = IDNO;
    SendMessageW(tree.Hwnd(), WM_COMMAND, MAKEWPARAM(TreeView_DY::kDelete, 0), 0);
    ASSERT_EQ(g_asked.size(), 1u);
    // Asks whether the question starts with this text. The current entry is the copy just made, so
    // its name is left out of the comparison.
    EXPECT_EQ(g_asked[0].text.rfind(L"是否删除大样:", 0), 0u);
    // The collection commands work on the selected item, so the node has to be selected before the
    // message is sent.
    tree.SelectItem(node);
    Pump();
    SendMessageW(tree.Hwnd(), WM_COMMAND, MAKEWPARAM(TreeView_DY::kDeleteCollection, 0), 0);
    EXPECT_EQ(g_asked.back().text, L"是否删除大样集合:-0.050~2.950 共0个");
    EXPECT_FALSE(form->RouteDetailTreeCommand(TreeView_DY::kSortByName)) << "the column library's own";
    EXPECT_EQ(form->library.size(), 3u);
}

TEST_F(DetailTreeCommands, ARightClickSelectsTheClickedEntryAndItsMenuCopiesIt) {
    a->drawing->name = L"KZ1";
    b->drawing->name = L"KZ2";
    form->Select(a);
    Pump();
    HTREEITEM item = form->FindTreeItem(b);
    // TVM_GETITEMRECT reads the item's handle from the start of the rectangle and then overwrites
    // it with the box. TRUE asks for the box of the text alone, so its centre is sure to lie on
    // the label.
    RECT box{};
    *reinterpret_cast<HTREEITEM*>(&box) = item;
    ASSERT_TRUE(SendMessageW(form->detailTree.Hwnd(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&box)));
    POINT p{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    ClientToScreen(form->detailTree.Hwnd(), &p);
    PlatformInjectMouseMove(p.x, p.y, 0);
    Pump();
    // Press, release and the menu keys are all injected before the next pump. The menu runs its
    // own loop while the release is handled, so the test could not send a key once it is open; the
    // keys must already be waiting. Two steps down reach the second line.
    PlatformInjectMouseButton(VK_RBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_RBUTTON, FALSE, 0);
    // Queued for the menu's loop: the second item, "复制".
    for (UINT vk : {VK_DOWN, VK_DOWN, VK_RETURN}) {
        PlatformInjectKey(vk, TRUE, 0, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
    }
    ASSERT_TRUE(PumpUntil([this] { return form->library.size() == 3u; }));
    EXPECT_EQ(form->library.back()->drawing->name, L"KZ2") << "the clicked entry was copied";
    EXPECT_EQ(form->currentEntry, form->library.back().get());
}

// The column library's stand-in: it keeps the range it was given.
class ElevationForm final : public Form_DaYang {
public:
    std::unique_ptr<DaYang> NewDetail() override { return std::make_unique<DaYang>(); }
    void ResetView(bool) override {}
    // One joined string a call, so the size of the list tells how often the library was asked to
    // change a range.
    void ChangeCollectionElevation(const std::wstring& start, const std::wstring& end) override {
        changed.push_back(start + L"|" + end);
    }
    std::vector<std::wstring> changed;
};

// What the elevation dialog showed, then the texts typed into it and the button pressed.
struct ElevationRun {
    // The first three fields are filled by TypeElevations, the rest tell it what to do. A test
    // assigns a new value before each run, so empty shown texts afterwards mean that the dialog
    // did not appear.
    std::wstring shownEnd, shownStart;
    std::vector<std::wstring> offered;
    std::wstring typedEnd, typedStart;
    int button = IDOK;
};
// Global for the same reason as the message list: the dialog's show hook is a plain function.
ElevationRun g_elevation;

std::wstring ItemText(HWND dialog, int id) {
    wchar_t text[64] = {};
    GetDlgItemTextW(dialog, id, text, 64);
    return text;
}

// Takes the place of the modal display. It shows the dialog without a loop of its own, notes what
// is offered, types, presses the chosen button and returns the dialog's result. It returns -1 if
// no window came up or if the button left it open; in the latter case the window is destroyed
// here.
int TypeElevations(ModifyBGForm& dialog, HWND owner) {
    dialog.ShowModeless(owner);
    Pump();
    HWND window = dialog.Hwnd();
    if (window == nullptr) return -1;
    // Read before anything is typed, because these are the values the dialog took from the node's
    // name.
    g_elevation.shownEnd = ItemText(window, ModifyBGForm::kEndList);
    g_elevation.shownStart = ItemText(window, ModifyBGForm::kStartList);
    const int count = static_cast<int>(SendDlgItemMessageW(window, ModifyBGForm::kStartList, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t line[32] = {};
        SendDlgItemMessageW(window, ModifyBGForm::kStartList, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(line));
        g_elevation.offered.push_back(line);
    }
    SetDlgItemTextW(window, ModifyBGForm::kEndList, g_elevation.typedEnd.c_str());
    SetDlgItemTextW(window, ModifyBGForm::kStartList, g_elevation.typedStart.c_str());
    // Sent, not posted, so the button's handler has run when the call returns.
    SendMessageW(GetDlgItem(window, g_elevation.button), BM_CLICK, 0, 0);
    Pump();
    const bool closed = dialog.Hwnd() == nullptr || !IsWindow(dialog.Hwnd());
    if (!closed) DestroyWindow(dialog.Hwnd());
    return closed ? dialog.GetDialogResult() : -1;
}

TEST(DetailCollectionElevation, TheNodesRangeIsEditedInTheDialogAndAConfirmedRangeReachesTheLibrary) {
    REQUIRE_GLX();
    std::wstring start, end;
    // The name is split at the ~, and what follows the space, the count of entries, is dropped.
    // The parts stay text, so a word such as 基础 is kept as it is.
    SplitCollectionElevations(L"-0.050~2.950 共3个", start, end);
    EXPECT_EQ(start + L"|" + end, L"-0.050|2.950");
    SplitCollectionElevations(L"基础~3.550", start, end);
    EXPECT_EQ(start + L"|" + end, L"基础|3.550");

    // A building of floors at -50, 3550 and 7150 mm, the top one 3600 high.
    testing::ProjectDocument document;
    testing::ProjectFloor floors[3];
    const std::uint64_t ids[3] = {0x601, 0x602, 0x603};
    for (int i = 0; i < 3; ++i) {
        // Elevations are stored in millimetres and offered in metres: -50, 3550 and 7150 become
        // -0.050, 3.550 and 7.150. The top of the last storey, 7150 + 3600 = 10750, adds 10.750,
        // so three floors give four lines.
        floors[i].bottomElevation = i == 0 ? -50 : i == 1 ? 3550 : 7150;
        floors[i].storeyHeight = 3600;
        document.database.Store(ids[i], &floors[i]);
        document.database.buildings[0]->floors.push_back(ids[i]);
    }
    document.database.currentFloor = ids[1];
    test::FakeApplication app;
    app.document = &document;
    sys::SetAppInstance(&app);

    ModifyBGForm::ShowFunction previous = ModifyBGForm::Show();
    ModifyBGForm::Show() = &TypeElevations;
    {
        // The block ends the form's life before the hook and the application instance are put
        // back, while document and floors, declared outside, are still there for it.
        ElevationForm form;
        form.AddChild(&form.detailTree);
        form.ShowModeless(nullptr);
        Pump();
        HTREEITEM node = form.detailTree.InsertItem(nullptr, L"-0.050~2.950 共0个", -1, -1, nullptr);
        form.detailTree.SelectItem(node);
        Pump();

        g_elevation = {};
        g_elevation.typedEnd = L"7.150";
        // Twelve characters, of which nine arrive: "3.5500000". The shorter "7.150" comes through
        // whole. The library gets the start first and the end second, although the dialog shows
        // the end first.
        g_elevation.typedStart = L"3.5500000000";
        SendMessageW(form.detailTree.Hwnd(), WM_COMMAND, MAKEWPARAM(TreeView_DY::kModifyElevation, 0), 0);
        EXPECT_EQ(g_elevation.shownEnd, L"2.950");
        EXPECT_EQ(g_elevation.shownStart, L"-0.050");
        EXPECT_EQ(g_elevation.offered, (std::vector<std::wstring>{L"-0.050", L"3.550", L"7.150", L"10.750"}));
        EXPECT_EQ(form.changed, std::vector<std::wstring>{L"3.5500000|7.150"}) << "9 characters each";

        g_elevation = {};
        g_elevation.typedEnd = L"1";
        g_elevation.button = IDCANCEL;
        form.ModifyCollectionElevation(nullptr, nullptr);
        EXPECT_EQ(form.changed.size(), 1u) << "取消 changes nothing";

        // Only the column library offers the command.
        form.detailTree.libraryKind = 2;
        g_elevation = {};
        // The answer false means that the command was not taken. The emptied record stays empty,
        // which shows that the dialog was not opened either.
        EXPECT_FALSE(form.RouteDetailTreeCommand(TreeView_DY::kModifyElevation));
        EXPECT_TRUE(g_elevation.shownEnd.empty());
        if (form.Hwnd() != nullptr) DestroyWindow(form.Hwnd());
        Pump();
    }
    ModifyBGForm::Show() = previous;
    sys::SetAppInstance(nullptr);
}

// A notation is usable only if it is whole: C10@100/200 has diameter and spacing, C10 has no
// spacing, and abc is no notation at all. The start prompt shows the present notation right behind
// its text.
TEST(DetailEditorStartPrompt, CarriesTheNotationInLettersAndOnlyWholeNotationsAreTaken) {
    EXPECT_EQ(StirrupStartPrompt(sys::RebarAltDenseSpacingSpec::FromText(L"C8@200")), L"指定起点C8@200");
    EXPECT_TRUE(IsUsableStirrupNotation(sys::RebarAltDenseSpacingSpec::FromText(L"C10@100/200")));
    EXPECT_FALSE(IsUsableStirrupNotation(sys::RebarAltDenseSpacingSpec::FromText(L"C10")));
    EXPECT_FALSE(IsUsableStirrupNotation(sys::RebarAltDenseSpacingSpec::FromText(L"abc")));
}

// A bar from (100, 200) to (500, 200) runs in +x, so its left side is above. Ending it with the
// cursor at y = 300 swaps the ends, and vertex 0 is at x = 500. The second bar is ended at y = 60,
// below its line at 100, and keeps the order of the clicks.
TEST_F(DetailEditorWindow, ATwoPointBarFinishedWithTheCursorOnItsLeftIsStoredReversed) {
    form->Select(a);
    Pump();
    form->OnDrawStirrup(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({100, 200});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({100, 200}); }));
    ClickAt({500, 200});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({500, 200}); }));
    ClickAt({300, 300}, VK_RBUTTON); // above the bar: on its left
    ASSERT_TRUE(PumpUntil([this] { return LiveStirrups(form->editorCanvas).size() == 1; }));
    // The second bar belongs to the same run of the command. Its first click must meet a start
    // prompt, not the one still standing from the finished bar.
    ASSERT_TRUE(PumpUntil([&] { return StartPromptWaits(); }));
    const GuJin_TuY& reversed = *LiveStirrups(form->editorCanvas)[0];
    ASSERT_EQ(reversed.PathVertexCount(), 2);
    EXPECT_NEAR(reversed.PathVertex(0).point.x, 500, 3 * form->editorCanvas.PixelSize());
    ClickAt({100, 100});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({100, 100}); }));
    ClickAt({500, 100});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({500, 100}); }));
    ClickAt({300, 60}, VK_RBUTTON); // below: on its right, kept
    ASSERT_TRUE(PumpUntil([this] { return LiveStirrups(form->editorCanvas).size() == 2; }));
    EXPECT_NEAR(LiveStirrups(form->editorCanvas)[1]->PathVertex(0).point.x, 100, 3 * form->editorCanvas.PixelSize());
    EndCommand();
}

// Three points in the default mode would give a stirrup with hooks under the ordinary command.
// This one makes a line bar, kind 1 with 0 at both ends, and unlike the anchored node's bar it
// goes by the drawing's spacing of 100.
TEST_F(DetailEditorWindow, AHooklessBarIsALineBarWithoutHooksThatKeepsTheNotation) {
    form->Select(a);
    Pump();
    form->editorCanvas.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C10@100");
    form->OnDrawHooklessBar(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({100, 200});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({100, 200}); }));
    ClickAt({100, 350});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({100, 350}); }));
    ClickAt({400, 350});
    ASSERT_TRUE(PumpUntil([&] { return PromptFrom({400, 350}); }));
    Shot("detail_editor_hookless_band.png");
    ClickAt({300, 250}, VK_RBUTTON);
    ASSERT_TRUE(PumpUntil([this] { return LiveStirrups(form->editorCanvas).size() == 1; }));
    EndCommand();
    const GuJin_TuY& bar = *LiveStirrups(form->editorCanvas)[0];
    EXPECT_EQ(bar.PathVertexCount(), 3);
    EXPECT_EQ(bar.Kind(), 1);
    EXPECT_EQ(bar.StartHook(), 0);
    EXPECT_EQ(bar.EndHook(), 0);
    EXPECT_EQ(bar.EffectiveNotation(&form->editorCanvas).Spacing(), 100);
}

// The bar dots now on the canvas. Their order is not relied on: the tests sort them or pick one by
// its position.
std::vector<DianJin_TuY*> LiveDots(DaYang_Quick& canvas) {
    std::vector<DianJin_TuY*> out;
    canvas.CollectBarDots(out);
    return out;
}

TEST_F(DetailEditorWindow, BarsByCountAreLaidBetweenTwoClicksAndATypedCountHoldsForTheNextLine) {
    form->Select(a);
    Pump();
    // The count is that of the bars between the two ends. With 2 the step is (400 - 100) / (2 + 1)
    // = 100, so four dots lie at 100, 200, 300 and 400.
    form->barCount = 2;
    form->OnPlaceBarsEvenly(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({100, 40});
    ASSERT_TRUE(PumpUntil([this] {
        QuickDraw::DrawJig* jig = form->editorCanvas.jig.load();
        auto* preview = dynamic_cast<Draw_ZhuJin*>(jig);
        return preview != nullptr && preview->points.size() == 1;
    }));
    // Sent only once the preview holds the first point, so that it sets the far end of the line.
    ClickAt({400, 40});
    ASSERT_TRUE(PumpUntil([this] { return LiveDots(form->editorCanvas).size() == 4; }));
    std::vector<double> xs;
    for (const DianJin_TuY* dot : LiveDots(form->editorCanvas)) xs.push_back(dot->Position().x);
    std::sort(xs.begin(), xs.end());
    const double slack = 3 * form->editorCanvas.PixelSize() + 1;
    EXPECT_NEAR(xs[0], 100, slack);
    EXPECT_NEAR(xs[1], 200, slack);
    EXPECT_NEAR(xs[2], 300, slack);
    EXPECT_NEAR(xs[3], 400, slack);
    // After a line the command asks for the next first point. The typed 3 counts for the next line
    // only: the four dots already there stay as they are.
    ASSERT_TRUE(PumpUntil([&] { return StartPromptWaits(); }));
    Type(L"3\r");
    ASSERT_TRUE(PumpUntil([this] { return form->barCount == 3; })) << "a plain number sets the count";
    EndCommand();
    EXPECT_EQ(LiveDots(form->editorCanvas).size(), 4u);
    ASSERT_TRUE(form->editorCanvas.Undo());
    EXPECT_TRUE(LiveDots(form->editorCanvas).empty()) << "one undo step per line";
}

TEST_F(DetailEditorWindow, ChosenStirrupsTakeTheEditorNotationThatATypedAnswerSetsFirst) {
    form->Select(a);
    Pump();
    DrawHoop();
    const int before = LiveStirrups(form->editorCanvas)[0]->GetSpec().Spacing();
    // The stirrup must not have the spacing that is about to be set, or the checks below would
    // prove nothing.
    ASSERT_NE(before, 100);
    form->OnSetStirrupNotation(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    // A notation typed at the selection prompt is stored in editorStirrupSpec and the selection is
    // asked again. The stirrup changes only when the right click ends the selection.
    Type(L"C12@100\r");
    ASSERT_TRUE(PumpUntil([this] { return form->editorStirrupSpec.Spacing() == 100; }));
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({24, 200}); // the band of the stirrup's left leg
    // The selection must hold the stirrup before the right click comes, or the click would end an
    // empty one.
    ASSERT_TRUE(PumpUntil([this] { return !form->editorCanvas.selection.empty(); }));
    ClickAt({300, 200}, VK_RBUTTON); // ends the selection
    ASSERT_TRUE(PumpUntil([this] { return LiveStirrups(form->editorCanvas)[0]->GetSpec().Spacing() == 100; }));
    EXPECT_EQ(LiveStirrups(form->editorCanvas)[0]->GetSpec().Spec().DiameterInt(), 12);
    ASSERT_TRUE(WaitForPrompt());
    EndCommand();
    ASSERT_TRUE(form->editorCanvas.Undo());
    EXPECT_EQ(LiveStirrups(form->editorCanvas)[0]->GetSpec().Spacing(), before) << "one undo step";
}

// A click near the bar line is moved onto it at a right angle: x = 46 becomes 40 and y = 355
// becomes 360. That is the bar line's work and not the snapping, which the fixture has switched
// off.
TEST_F(DetailEditorWindow, PlacedBarsGoOntoTheBarLineAndATypedDiameterHoldsForTheNext) {
    form->Select(a);
    Pump();
    form->barType = sys::GradeDiameter(3, 20);
    form->OnPlaceBars(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({46, 200}); // 6 inside the bar line x = 40
    ASSERT_TRUE(PumpUntil([this] { return LiveDots(form->editorCanvas).size() == 1; }));
    EXPECT_NEAR(LiveDots(form->editorCanvas)[0]->Position().x, 40, 1e-3);
    EXPECT_EQ(LiveDots(form->editorCanvas)[0]->Spec().DiameterInt(), 20);
    ASSERT_TRUE(WaitForPrompt());
    Type(L"12.3\r");
    // The typed 12.3 is held as 12.5, a value a float keeps exactly, so == is enough. The bar
    // placed with it has a diameter of 12, as checked below.
    ASSERT_TRUE(PumpUntil([this] { return form->barType.Diameter() == 12.5f; }));
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({300, 355});
    ASSERT_TRUE(PumpUntil([this] { return LiveDots(form->editorCanvas).size() == 2; }));
    const std::vector<DianJin_TuY*> dots = LiveDots(form->editorCanvas);
    // The first bar is at y = 200 and the second at 360, so the higher one is the new one,
    // whatever the order in the list.
    const DianJin_TuY* second = dots[0]->Position().y > dots[1]->Position().y ? dots[0] : dots[1];
    EXPECT_NEAR(second->Position().y, 360, 1e-3) << "onto the top bar line";
    EXPECT_EQ(second->Spec().Diameter(), 12.0f) << "whole millimetres";
    // 45 is no diameter: it changes nothing. The grade letter typed after it shows it was read.
    ASSERT_TRUE(WaitForPrompt());
    Type(L"45\r");
    ASSERT_TRUE(WaitForFreshPointPrompt());
    Type(L"b\r");
    ASSERT_TRUE(PumpUntil([this] { return form->barType.grade == 2; }));
    EXPECT_EQ(form->barType.Diameter(), 12.5f);
    ASSERT_TRUE(WaitForPrompt());
    EndCommand();
    form->editorCanvas.Redraw();
    Pump();
    Shot("detail_editor_placed_bars.png");
    ASSERT_TRUE(form->editorCanvas.Undo());
    EXPECT_EQ(LiveDots(form->editorCanvas).size(), 1u) << "one undo step per bar";
}

// The dot is dropped at (48, 352), 8 from the corner (40, 360) on each axis, and must land on the
// corner itself, not merely on the nearer line.
TEST_F(DetailEditorWindow, ADraggedBarDotLandsOnTheNearBarLineCornerInOneUndoStep) {
    form->Select(a);
    Pump();
    form->barType = sys::GradeDiameter(3, 20);
    form->OnPlaceBars(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({40, 200});
    ASSERT_TRUE(PumpUntil([this] { return LiveDots(form->editorCanvas).size() == 1; }));
    ASSERT_TRUE(WaitForPrompt());
    EndCommand();
    ASSERT_TRUE(PumpUntil([this] { return !form->editorCanvas.CommandRunning(); }));
    const DianJin_TuY& dot = *LiveDots(form->editorCanvas)[0];
    // Past the double-click time, so that the press is not taken as the placing click's second.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    Pump();
    // Placing the bar has left its own step, so the drag is judged by how much the stack grows.
    const std::size_t steps = form->editorCanvas.undoStack.Size();
    const Point2d placed = dot.Position();
    const auto screen = [this](const Point2d& world) {
        POINT p = form->editorCanvas.WorldToScreen(world);
        ClientToScreen(form->drawingPanel.Hwnd(), &p);
        return p;
    };
    // Dropped 8 off the bar line's corner (40, 360) in x and in y.
    const POINT from = screen({40, 200}), to = screen({48, 352});
    PlatformInjectMouseMove(from.x, from.y, 0);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    Pump();
    // The drag first follows the bar line and then goes to the drop point; the intermediate moves
    // must not leave undo steps of their own.
    PlatformInjectMouseMove(from.x, (from.y + to.y) / 2, 0);
    Pump();
    PlatformInjectMouseMove(to.x, to.y, 0);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    ASSERT_TRUE(PumpUntil([&] { return std::fabs(dot.Position().y - 360) < 1e-3; }))
        << dot.Position().x << "," << dot.Position().y;
    EXPECT_NEAR(dot.Position().x, 40, 1e-3);
    EXPECT_EQ(form->editorCanvas.undoStack.Size(), steps + 1);
    form->editorCanvas.Redraw();
    Pump();
    Shot("detail_editor_dragged_dot.png");
    ASSERT_TRUE(form->editorCanvas.Undo());
    // Read through the same reference as before: this undo moves the dot back and doesn't replace
    // it.
    EXPECT_EQ(dot.Position(), placed);
}

// One command does both jobs. A window round a corner puts one bar at the bar line's corner, (40,
// 40), though the outline's corner (0, 0) lies in it too. A click on an existing dot gives it the
// current bar type and adds no second dot.
TEST_F(DetailEditorWindow, AWindowOverACornerPutsACornerBarAndChosenDotsTakeTheBarType) {
    form->Select(a);
    Pump();
    form->barType = sys::GradeDiameter(3, 25);
    form->OnModifyBars(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    const auto screen = [this](const Point2d& world) {
        POINT p = form->editorCanvas.WorldToScreen(world);
        ClientToScreen(form->drawingPanel.Hwnd(), &p);
        return p;
    };
    // Right to left: a crossing window round the outline's corner (0, 0) and the bar line's (40, 40).
    const POINT from = screen({80, 80}), to = screen({-30, -30});
    PlatformInjectMouseMove(from.x, from.y, 0);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    Pump();
    PlatformInjectMouseMove((from.x + to.x) / 2, (from.y + to.y) / 2, 0);
    Pump();
    PlatformInjectMouseMove(to.x, to.y, 0);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    ASSERT_TRUE(PumpUntil([this] { return LiveDots(form->editorCanvas).size() == 1; }));
    EXPECT_NEAR(LiveDots(form->editorCanvas)[0]->Position().x, 40, 1e-3);
    EXPECT_NEAR(LiveDots(form->editorCanvas)[0]->Position().y, 40, 1e-3);
    ASSERT_TRUE(WaitForPrompt());
    // Typing changes barType only. The dot already placed keeps its diameter until it is picked.
    Type(L"C16\r");
    ASSERT_TRUE(PumpUntil([this] { return form->barType.DiameterInt() == 16; }));
    ASSERT_TRUE(WaitForPrompt());
    ClickAt({40, 40}); // the dot
    ASSERT_TRUE(PumpUntil([this] { return LiveDots(form->editorCanvas)[0]->Spec().DiameterInt() == 16; }));
    EXPECT_EQ(LiveDots(form->editorCanvas).size(), 1u);
    ASSERT_TRUE(WaitForPrompt());
    EndCommand();
}

// No command is running when the band is clicked, so the click selects. The Delete key then starts
// a command of its own, and its end is awaited before the undo.
TEST_F(DetailEditorWindow, TheDeleteKeyRemovesTheChosenStirrupInOneUndoStep) {
    form->Select(a);
    Pump();
    DrawHoop();
    ClickAt({24, 200}); // its band chosen on the idle canvas
    ASSERT_TRUE(PumpUntil([this] { return !form->editorCanvas.selection.empty(); }));
    PlatformInjectKey(VK_DELETE, TRUE, 0, 0);
    PlatformInjectKey(VK_DELETE, FALSE, 0, 0);
    ASSERT_TRUE(PumpUntil([this] { return LiveStirrups(form->editorCanvas).empty(); }));
    ASSERT_TRUE(PumpUntil([this] { return !form->editorCanvas.CommandRunning(); }));
    EXPECT_NE(form->editorCanvas.FirstOutline(), nullptr) << "outlines stay";
    ASSERT_TRUE(form->editorCanvas.Undo());
    EXPECT_EQ(LiveStirrups(form->editorCanvas).size(), 1u);
}

// A template folder of the test's own: Square.dat (a 400 x 400 outline), NoOutline.dat (a
// detail without one) and Broken.dat (not a detail record).
class DetailTemplatePopup : public DetailTreeCommands {
protected:
    void SetUp() override {
        DetailTreeCommands::SetUp();
        // The process number keeps test programs running at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("pellimor_moulds_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        form->templateFolder = folder.wstring() + L"/";
        const DetailTemplateFolder files(form->templateFolder);
        // Only the files are needed. The entry that supplied the outline is freed at the end of
        // SetUp.
        std::unique_ptr<DataBase_DaYang> square = RectangleEntry(400, 400);
        ASSERT_TRUE(files.SaveTemplate(*square->drawing, L"Square.dat"));
        ASSERT_TRUE(files.SaveTemplate(DaYang(), L"NoOutline.dat"));
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement.
        std::ofstream(folder / "Broken.dat", std::ios::binary) << "\xff\x01\x02";
    }
    void TearDown() override {
        // The window goes first and the folder after it, so nothing of the form is still using the
        // templates when they are removed.
        DetailTreeCommands::TearDown();
        std::filesystem::remove_all(folder);
    }
    // Walks the top level of the popup's tree, from the first item through its siblings, and
    // returns the names in the order shown.
    std::vector<std::wstring> TemplateNames() {
        std::vector<std::wstring> out;
        for (HTREEITEM item = form->templateTree.GetChildItem(nullptr); item != nullptr;
             item = form->templateTree.GetNextSiblingItem(item)) {
            std::wstring text;
            form->templateTree.GetItemText(item, text);
            out.push_back(text);
        }
        return out;
    }
    std::filesystem::path folder;
};

// Of the three files only Square is listed. A detail without an outline is left out without a
// word, while the damaged file is reported once by name. Choosing a template adds a copy as a new
// entry and closes the popup.
TEST_F(DetailTemplatePopup, ListsTheTemplatesWithAnOutlineTellsTheDamagedOneAndAddsTheChosenAsAnEntry) {
    form->ShowTemplatePopup(nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([this] { return form->templatePopup.Hwnd() != nullptr; }));
    Pump();
    EXPECT_EQ(TemplateNames(), std::vector<std::wstring>{L"Square"});
    ASSERT_EQ(g_asked.size(), 1u) << "the damaged file is told and skipped";
    EXPECT_NE(g_asked[0].text.find(L"Broken.dat"), std::wstring::npos);
    HTREEITEM square = form->templateTree.GetChildItem(nullptr);
    ASSERT_NE(square, nullptr);
    // Hovering the template previews it.
    RECT box{};
    *reinterpret_cast<HTREEITEM*>(&box) = square;
    ASSERT_TRUE(SendMessageW(form->templateTree.Hwnd(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&box)));
    POINT p{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    ClientToScreen(form->templateTree.Hwnd(), &p);
    PlatformInjectMouseMove(p.x, p.y, 0);
    // The preview has its own canvas, so hovering doesn't touch the detail being edited.
    ASSERT_TRUE(PumpUntil([this] { return form->previewCanvas.FirstOutline() != nullptr; }));
    Shot("detail_template_popup.png");
    const std::size_t before = form->library.size();
    form->templateTree.SelectItem(square);
    ASSERT_TRUE(PumpUntil([&] { return form->library.size() == before + 1; }));
    DataBase_DaYang* added = form->library.back().get();
    EXPECT_EQ(form->currentEntry, added);
    ASSERT_NE(form->editorCanvas.FirstOutline(), nullptr);
    // The tree item's data is the template kept in the cache. If the entry shared it, editing the
    // entry would change the template for the next use.
    EXPECT_NE(added->drawing.get(), static_cast<DaYang*>(form->templateTree.GetItemData(square)))
        << "the entry holds a copy";
    ASSERT_TRUE(PumpUntil([this] {
        return form->templatePopup.Hwnd() == nullptr || !IsWindowVisible(form->templatePopup.Hwnd());
    }));
    // Emptied so that a second report would be seen. Broken.dat is still in the folder, so silence
    // here shows that the files were not read again.
    g_asked.clear();
    form->ShowTemplatePopup(nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([this] {
        return form->templatePopup.Hwnd() != nullptr && IsWindowVisible(form->templatePopup.Hwnd());
    }));
    EXPECT_EQ(TemplateNames(), std::vector<std::wstring>{L"Square"}) << "again from the cache";
    EXPECT_TRUE(g_asked.empty()) << "the cache is not read again";
}

// A name that leads out of the folder is refused and reported like any failed save. The saved one
// appears in the popup without its extension.
TEST_F(DetailTemplatePopup, ASavedTemplateIsListedNextTimeAndARefusedNameIsToldAsAFailedSave) {
    form->Select(a);
    Pump();
    EXPECT_TRUE(form->SaveTemplate(L"KZ1.dat"));
    EXPECT_FALSE(form->SaveTemplate(L"../KZ1.dat"));
    ASSERT_EQ(g_asked.size(), 1u);
    EXPECT_NE(g_asked[0].text.find(L"保存失败"), std::wstring::npos);
    g_asked.clear();
    form->ShowTemplatePopup(nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([this] { return form->templatePopup.Hwnd() != nullptr; }));
    Pump();
    std::vector<std::wstring> names = TemplateNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"KZ1", L"Square"}));
}

TEST_F(DetailTemplatePopup, AColumnDetailFromATemplateTakesTheCurrentFloorsRangeInTheColumnLibraryOnly) {
    // The column library's templates are column details, with a range of their own.
    ZhuDaYang square;
    const std::unique_ptr<DataBase_DaYang> rectangle = RectangleEntry(400, 400);
    rectangle->drawing->CopyItemsTo(square);
    // A range unlike the floor's, so the result tells which of the two the new entry got. Saving
    // under the same name replaces the square from SetUp.
    square.bottomElevation = 100;
    square.topElevation = 200;
    ASSERT_TRUE(DetailTemplateFolder(form->templateFolder).SaveTemplate(square, L"Square.dat"));
    testing::ProjectDocument document;
    testing::ProjectFloor floor;
    floor.bottomElevation = 3550;
    floor.storeyHeight = 3600;
    document.database.Store(0x611, &floor);
    document.database.buildings[0]->floors.push_back(0x611);
    document.database.currentFloor = 0x611;
    app.document = &document;
    form->columnDetails = true;
    struct Case {
        int libraryKind;
        int start, end;
    };
    // The floor starts at 3550 and is 3600 high, which gives 3550 to 7150 in the column library,
    // kind 0. With kind 2 the template's own 100 to 200 must stay.
    for (const Case& c : {Case{0, 3550, 7150}, Case{2, 100, 200}}) {
        form->detailTree.libraryKind = c.libraryKind;
        // Emptied so that the popup builds its list again from the folder in each round.
        form->templateCache.clear();
        form->ShowTemplatePopup(nullptr, nullptr);
        ASSERT_TRUE(PumpUntil([this] { return form->templatePopup.Hwnd() != nullptr; }));
        Pump();
        g_asked.clear();
        HTREEITEM square = form->templateTree.GetChildItem(nullptr);
        ASSERT_NE(square, nullptr);
        const std::size_t before = form->library.size();
        form->templateTree.SelectItem(square);
        ASSERT_TRUE(PumpUntil([&] { return form->library.size() == before + 1; }));
        auto* added = dynamic_cast<ZhuDaYang*>(form->library.back()->drawing.get());
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->bottomElevation, c.start) << c.libraryKind;
        EXPECT_EQ(added->topElevation, c.end) << c.libraryKind;
        ASSERT_TRUE(PumpUntil([this] {
            return form->templatePopup.Hwnd() == nullptr || !IsWindowVisible(form->templatePopup.Hwnd());
        }));
    }
    // document is a local of this test, while the application object lives on into TearDown, so
    // the pointer is cleared first.
    app.document = nullptr;
}

// What the save-template dialog did while it was shown: its list, and whether the typed name's
// save closed it.
struct DialogRun {
    // names is taken before the dialog is shown, closed and saved after the save button was
    // pressed.
    std::vector<std::wstring> names;
    bool closed = false;
    bool saved = false;
};
DialogRun g_run;
std::wstring g_typed;

// Stands in for the modal display: it types g_typed, calls the save handler directly and notes
// whether that closed the dialog. A dialog that stays open is destroyed here, or it would remain
// for the next case.
void TypeAndSave(Form_CunMoBan& dialog, HWND owner) {
    g_run.names = dialog.names;
    std::sort(g_run.names.begin(), g_run.names.end());
    dialog.ShowModeless(owner);
    Pump();
    dialog.nameText.SetText(g_typed.c_str());
    dialog.OnSaveClick(&dialog.saveButton, nullptr);
    Pump();
    g_run.closed = dialog.Hwnd() == nullptr || !IsWindow(dialog.Hwnd());
    g_run.saved = dialog.saved;
    if (!g_run.closed) DestroyWindow(dialog.Hwnd());
    Pump();
}

TEST_F(DetailTemplatePopup, SaveAsTemplateListsTheFilesAddsTheExtensionAndAsksBeforeReplacing) {
    Form_CunMoBan::ShowFunction previousShow = Form_CunMoBan::Show();
    Form_CunMoBan::Show() = &TypeAndSave;
    form->Select(a);
    Pump();
    struct Case {
        const wchar_t* typed;
        int answer;
        std::size_t questions;
        bool closed, saved, told;
    };
    // A new name is saved without a question. An existing one is asked about, with or without its
    // extension; no leaves the dialog open and nothing saved, yes replaces the file. An empty name
    // and one leading out of the folder close the dialog unsaved, with a report and no question.
    for (const Case& c : {Case{L"KZ9", IDYES, 0, true, true, false}, Case{L"Square", IDNO, 1, false, false, false},
                          Case{L"Square.dat", IDYES, 1, true, true, false}, Case{L"", IDYES, 0, true, false, true},
                          Case{L"../up", IDYES, 0, true, false, true}}) {
        g_asked.clear();
        g_answer = c.answer;
        g_typed = c.typed;
        g_run = {};
        form->SaveAsTemplate(nullptr, nullptr);
        const std::wstring typed = c.typed;
        EXPECT_EQ(g_run.closed, c.closed) << typed;
        EXPECT_EQ(g_run.saved, c.saved) << typed;
        std::size_t questions = 0, told = 0;
        for (const Asked& asked : g_asked) {
            if (asked.text == L"已存在名为“Square.dat”的文件。\n是否保存？" && asked.caption == L"保存") {
                ++questions;
                EXPECT_EQ(asked.owner, nullptr) << "the question has no owner window";
            }
            if (asked.text.find(L"保存失败") != std::wstring::npos) ++told;
        }
        EXPECT_EQ(questions, c.questions) << typed;
        EXPECT_EQ(told, c.told ? 1u : 0u) << typed;
        // Every message has to be one of the two expected kinds, so an extra or differently worded
        // one fails the case.
        EXPECT_EQ(g_asked.size(), questions + told) << typed;
    }
    Form_CunMoBan::Show() = previousShow;
    EXPECT_TRUE(std::filesystem::exists(folder / "KZ9.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder / "up.dat"));
    // Looks beside the folder as well, where "../up" would have ended up.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "up.dat"));
    // The list the last case saw: full file names, including the KZ9.dat saved by the first case.
    // The dialog lists files, so NoOutline.dat and Broken.dat appear, unlike in the popup.
    EXPECT_EQ(g_run.names, (std::vector<std::wstring>{L"Broken.dat", L"KZ9.dat", L"NoOutline.dat", L"Square.dat"}));
    // The extension is added unless the name already ends in exactly ".dat", so that KZ1 and
    // KZ1.dat name the same file.
    EXPECT_EQ(TemplateFileName(L"KZ1"), L"KZ1.dat");
    EXPECT_EQ(TemplateFileName(L"KZ1.dat"), L"KZ1.dat");
    // The test is case-sensitive, and a name only holding ".dat" still gets it, so that the
    // template list (of "*.dat" files) shows what was saved.
    EXPECT_EQ(TemplateFileName(L"KZ1.DAT"), L"KZ1.DAT.dat");
    EXPECT_EQ(TemplateFileName(L"KZ1.data"), L"KZ1.data.dat");
    EXPECT_EQ(TemplateFileName(L"a.dat.x"), L"a.dat.x.dat");
}

} // namespace
} // namespace pellimor
