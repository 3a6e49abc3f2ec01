// The node detail editing form on a display: it opens on a copy of a placed node's section,
// closing it leaves the node as it was, and "确定" writes the section back with the node's
// bars erased, in one transaction. Its tool bar is the host edition's; "基准点", "路径" and a
// drawing aid are driven with injected input.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"

#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/can_zhan_line_tu_y.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"
#include "plugins/pellimor/node/window/czao_xing_gou_jian_editor.h"
#include "plugins/pellimor/node/window/ji_dian_bian_ji.h"
#include "plugins/pellimor/node/node_library.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quickcanvas/tool_default.h"
#include "tolvek/sys/quickgl/renderer_message.h"

namespace pellimor {
namespace {

// The node's edit action reaches the form handed over as the module does.
[[maybe_unused]] const bool jiDianBianJiWindowTestEditorRegistered = (RegisterNodeEditor(), true);

// Empties the message queue without blocking. The cap of 10000 messages ends the loop even when
// handlers keep posting new ones, and TranslateMessage is needed for injected keys to yield
// character messages.
void JiDianBianJiWindowPump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// With QUARNEL_DETAIL_SHOT set to a folder, the screen is saved there for a person to look at.
void JiDianBianJiWindowShot(const char* name) {
    const char* folder = std::getenv("QUARNEL_DETAIL_SHOT");
    if (folder == nullptr) return;
    EXPECT_TRUE(ownx::SaveScreen(std::string(folder) + "/" + name)) << name;
}

// Pumps until the condition holds, for up to 10 seconds. The condition is tested after each pump
// and before the clock, so it is tried at least once.
bool JiDianBianJiWindowPumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        JiDianBianJiWindowPump();
        if (done()) return true;
        if (GetTickCount64() - start > 10000) return false;
        // With no handles this sleeps until a message arrives or 10 ms pass, so a condition that
        // becomes true without any message is still noticed soon.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Takes screen coordinates. The queue is drained after each step, so the window has handled the
// move before the press arrives, and the press before the release.
void ClickScreen(POINT p, UINT vk = VK_LBUTTON) {
    PlatformInjectMouseMove(p.x, p.y, 0);
    JiDianBianJiWindowPump();
    PlatformInjectMouseButton(vk, TRUE, 0);
    JiDianBianJiWindowPump();
    PlatformInjectMouseButton(vk, FALSE, 0);
    JiDianBianJiWindowPump();
}

void PressKey(UINT vk) {
    PlatformInjectKey(vk, TRUE, 0, 0);
    PlatformInjectKey(vk, FALSE, 0, 0);
    JiDianBianJiWindowPump();
}

// One word per tool-bar item: "|" a separator, a text box its text in brackets, the hook
// drop-down "v" and its image, a button its image and, after a colon, its tip.
std::vector<std::wstring> Describe(const ui::ToolBar& bar) {
    std::vector<std::wstring> out;
    // The order of the casts decides: the drop-down is tried before the plain button, so an item
    // that is both is written in the "v" form. An item of no listed type is left out. Image 0 with
    // placement 2 and a tip gives "0/2:指定基准点"; image 18 with no tip gives just "18/0".
    for (const auto& item : bar.Items()) {
        if (dynamic_cast<const ui::ToolBar::ToolBarSeparator*>(item.get()) != nullptr)
            out.push_back(L"|");
        else if (const auto* box = dynamic_cast<const ui::ToolBar::ToolBarTextBox*>(item.get()))
            out.push_back(L"[" + box->Text() + L"]");
        else if (const auto* hooks = dynamic_cast<const ui::ToolBar::ToolBarDropDownButton*>(item.get()))
            out.push_back(L"v" + std::to_wstring(hooks->ImageIndex()) + L":" + hooks->Tip());
        else if (const auto* button = dynamic_cast<const ui::ToolBar::ToolBarButton*>(item.get()))
            out.push_back(std::to_wstring(button->ImageIndex()) + L"/" + std::to_wstring(button->Placement() & 3) +
                          (button->Tip().empty() ? L"" : L":" + button->Tip()));
    }
    return out;
}

// The host's main window: it makes the canvas's OpenGL renderer.
LRESULT CALLBACK JiDianBianJiWindowMainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The view gets its renderer through this answer, which OpenOnScreen waits for; without it the
    // wait there would run into its timeout.
    if (message == sys::QuickDraw::kRendererMessage) {
        bool handled = false;
        return sys::AnswerRendererMessage(wParam, lParam, handled);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Holds one project with a node and its bar in the database, a second node that is not stored, and
// the form under test. The tests open the form through Open or OpenOnScreen, drive it, then look
// at the node, the bar and the commit count.
class NodeEditorWindow : public ::testing::Test {
protected:
    // The transaction is built on the project's database, so the project must be declared before
    // it.
    NodeEditorWindow() : project(L"/tmp"), tx(project.document.database) {}
    void SetUp() override {
        REQUIRE_GLX();
        WNDCLASSW wc{};
        wc.lpfnWndProc = &JiDianBianJiWindowMainProc;
        wc.lpszClassName = L"NodeEditorTestMain";
        // Each test registers the class again. Within one process the later calls fail, and the
        // result is ignored because the first registration stays in force.
        RegisterClassW(&wc);
        // The size matters: the opening test expects a form of 600 x 560, which is 60 % of 1000
        // and 70 % of 800.
        main = CreateWindowExW(0, L"NodeEditorTestMain", L"main", WS_POPUP, 0, 0, 1000, 800, nullptr, nullptr, nullptr,
                               nullptr);
        project.app.mainWindow = main;
        project.document.database.transaction = &tx;
        // Picks two templates by name. The node is dereferenced right after the loop, so the
        // library must contain "矩形".
        for (auto& drawing : BuildNodeTemplates())
            if (drawing->name == L"矩形")
                node = CZaoXingGouJian::FromDetail(*drawing);
            else if (drawing->name == L"单侧牛腿")
                corbel = CZaoXingGouJian::FromDetail(*drawing);
        node->fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(3000, 0)};
        node->fields.barIds = {kBar};
        // Starts in the computed colour so that a confirm, which sets the other colour, can be
        // told from a plain close.
        node->SetColor(CZaoXingGouJian::kComputedColour);
        // The database gets plain pointers while the fixture keeps ownership of both objects. The
        // id given here is the one the form later reports as its nodeId.
        project.document.database.Store(kNode, node.get());
        project.document.database.Store(kBar, &bar);
    }
    // The window goes first and the queue is drained while the form object still exists, so late
    // messages find it alive. The main window, handed to the form when it was shown, goes last.
    // The null checks cover a form that was never opened or has already closed.
    void TearDown() override {
        if (form != nullptr && form->Hwnd() != nullptr) DestroyWindow(form->Hwnd());
        JiDianBianJiWindowPump();
        form.reset();
        if (main != nullptr) DestroyWindow(main);
    }
    void Open(const CZaoXingGouJian& which) {
        form = std::make_unique<JiDian_BianJi>(which);
        form->ShowModeless(main);
        JiDianBianJiWindowPump();
    }
    // Waits until the view has its renderer, so that world points map to pixels.
    void OpenOnScreen(const CZaoXingGouJian& which) {
        Open(which);
        // With snapping on, a click could be pulled to nearby geometry instead of landing on the
        // point the test asked for.
        form->editorCanvas.snapEnabled = false;
        SetForegroundWindow(form->Hwnd());
        // A failed ASSERT leaves only this helper, so the tests call it inside
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(JiDianBianJiWindowPumpUntil([this] { return form->editorCanvas.renderer != nullptr; }));
        JiDianBianJiWindowPump();
    }
    // The view's result is relative to the drawing panel, so it is shifted to the screen
    // coordinates that the injected mouse expects. It holds only until the view or the origin
    // moves.
    POINT ScreenPointOf(const sys::Point2d& world) {
        POINT p = form->editorCanvas.WorldToScreen(world);
        ClientToScreen(form->drawingPanel.Hwnd(), &p);
        return p;
    }
    // Clicks the centre of the first button with this image. Images are not unique: the full
    // edition has three buttons with image 0, so that index is clear only in the formwork edition.
    // A missing button is recorded as a failure, but the test runs on.
    void ClickTool(int imageIndex) {
        for (const auto& item : form->toolBar.Items())
            if (const auto* button = dynamic_cast<const ui::ToolBar::ToolBarButton*>(item.get());
                button != nullptr && button->ImageIndex() == imageIndex) {
                const RECT& r = button->Bounds();
                POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
                ClientToScreen(form->toolBar.Hwnd(), &p);
                ClickScreen(p);
                return;
            }
        ADD_FAILURE() << "no tool with image " << imageIndex;
    }
    // A tool click only starts the command; input injected before the command is running could be
    // lost, so tests wait here before they click or press a key.
    bool WaitForPrompt() {
        return JiDianBianJiWindowPumpUntil([this] { return form->editorCanvas.action != nullptr && form->editorCanvas.CommandRunning(); });
    }
    sys::Point2d OutlineVertex(int i) { return form->editorCanvas.FirstOutline()->Vertex(i).vertex.point; }
    // Gives -1 unless the view holds exactly one outline, so comparing with 4 or 8 also checks
    // that there is no second one.
    int OutlineVerticesInTheView() {
        std::vector<BianKuang_TuY*> outlines;
        form->editorCanvas.CollectOutlines(outlines);
        return outlines.size() == 1 ? outlines[0]->VertexCount() : -1;
    }

    static constexpr std::uint64_t kNode = 0x660, kBar = 0x661;
    HWND main = nullptr;
    testing::OpenProject project;
    testing::InPlaceTransaction tx;
    std::unique_ptr<CZaoXingGouJian> node, corbel;
    CZaoXing_SpJin bar;
    // Declared last and so destroyed first, before the node, the transaction and the project it
    // was working with.
    std::unique_ptr<JiDian_BianJi> form;
};

TEST_F(NodeEditorWindow, ItOpensOnTheNodesSectionAndClosingLeavesTheNodeAsItWas) {
    Open(*node);
    ASSERT_NE(form->Hwnd(), nullptr);
    wchar_t caption[32]{};
    GetWindowTextW(form->Hwnd(), caption, 32);
    EXPECT_STREQ(caption, L"编辑节点大样");
    EXPECT_EQ(form->nodeId, kNode);
    EXPECT_EQ(form->editorCanvas.mode, kShapedNodeDetail);
    EXPECT_EQ(OutlineVerticesInTheView(), 4);
    RECT box{};
    GetWindowRect(form->Hwnd(), &box);
    EXPECT_EQ(box.right - box.left, 600) << "60 % of the main window's width";
    EXPECT_EQ(box.bottom - box.top, 560) << "70 % of its height";

    form->Close();
    JiDianBianJiWindowPump();
    EXPECT_EQ(tx.commits, 0);
    EXPECT_EQ(node->fields.barIds, (std::vector<std::uint64_t>{kBar}));
    EXPECT_FALSE(bar.IsErased());
    // Only the low three bytes are compared, so a difference in the top byte of the value does not
    // count.
    EXPECT_EQ(node->GetColor().Value() & 0xFFFFFF, CZaoXingGouJian::kComputedColour.Value() & 0xFFFFFF);
}

TEST_F(NodeEditorWindow, ClosedMaximizedItOpensMaximizedAgain) {
    Open(*node);
    ASSERT_NE(form->Hwnd(), nullptr);
    ShowWindow(form->Hwnd(), SW_MAXIMIZE);
    JiDianBianJiWindowPump();
    ASSERT_TRUE(IsZoomed(form->Hwnd()));
    form->Close();
    // The same form object is shown again below, so its first window must be gone before the
    // second is made.
    ASSERT_TRUE(JiDianBianJiWindowPumpUntil([this] { return form->Hwnd() == nullptr; }));
    form->ShowModeless(main);
    JiDianBianJiWindowPump();
    ASSERT_NE(form->Hwnd(), nullptr);
    EXPECT_TRUE(IsZoomed(form->Hwnd())) << "a maximized window remembers no size";
}

TEST_F(NodeEditorWindow, ConfirmingEvenUnchangedWritesTheSectionBackAndErasesTheBars) {
    Open(*node);
    // The handler is called directly instead of clicking the button. Nothing was edited, yet the
    // section must be written and the bars erased.
    form->OnConfirm(nullptr, nullptr);
    JiDianBianJiWindowPump();
    // Either outcome counts as closed: the window destroyed, or still there but hidden.
    EXPECT_TRUE(form->Hwnd() == nullptr || !IsWindowVisible(form->Hwnd())) << "closed";
    EXPECT_EQ(tx.commits, 1);
    EXPECT_TRUE(node->fields.barIds.empty());
    EXPECT_TRUE(bar.IsErased());
    EXPECT_EQ(node->fields.outline.VertexCount(), 4);
    EXPECT_EQ(node->GetColor().Value() & 0xFFFFFF, CZaoXingGouJian::kNotComputedColour.Value() & 0xFFFFFF)
        << "to be calculated again";
}

TEST_F(NodeEditorWindow, ANodeInBarCountModeOpensTheViewInMode4) {
    // Checks the template first, so that a changed library fails here and not as a wrong mode
    // below.
    ASSERT_TRUE(corbel->UsesBarCounts());
    Open(*corbel);
    EXPECT_EQ(form->editorCanvas.mode, kAnchoredShapedNodeDetail);
    EXPECT_EQ(OutlineVerticesInTheView(), 8);
}

// The document's editor as the node's edit action meets it: the form it is handed.
class DialogEditor final : public korvath::testing::NullEditor {
public:
    // Stands in for the modal loop: it notes what it was handed and returns at once, so the test
    // never blocks. Any other kind of form returns 0 and leaves the lists empty, which the test
    // would then report.
    LRESULT ShowDialog(ui::Control* form) override {
        auto* shown = dynamic_cast<JiDian_BianJi*>(form);
        if (shown == nullptr) return 0;
        nodeIds.push_back(shown->nodeId);
        modes.push_back(shown->editorCanvas.mode);
        return 1;
    }
    std::vector<std::uint64_t> nodeIds;
    std::vector<int> modes;
};

TEST_F(NodeEditorWindow, TheNodesEditActionShowsTheFormModallyThroughTheDocumentsEditor) {
    node->OpenEditor(); // no editor: nothing
    DialogEditor editor;
    project.document.editor = &editor;
    node->OpenEditor();
    // The editor is a local of this test while the project lives on until the fixture is
    // destroyed, so the pointer is taken back first.
    project.document.editor = nullptr;
    EXPECT_EQ(editor.nodeIds, (std::vector<std::uint64_t>{kNode}));
    EXPECT_EQ(editor.modes, (std::vector<int>{kShapedNodeDetail}));
    EXPECT_EQ(tx.commits, 0) << "shown and gone: the node untouched";
    EXPECT_EQ(node->fields.barIds.size(), 1u);
}

TEST_F(NodeEditorWindow, TheToolBarIsTheHostEditions) {
    // Each button as image/placement (0 the picture alone, 1 with its text, 2 the text alone).
    const std::vector<std::wstring> formwork = {L"18/0", L"19/0", L"|",    L"0/2:指定基准点", L"13/0",
                                                L"14/0", L"15/0", L"16/0", L"20/0:标注",      L"17/1"};
    const std::vector<std::wstring> full = {
        L"18/0", L"19/0", L"|", L"[C6]", L"0/1:修改柱筋或放置角筋", L"1/1:放置柱筋", L"2/1:均分放置", L"|", L"[20]",
        L"5/1:绘制线条钢筋", L"22/1:绘制无弯钩钢筋", L"v10:箍筋弯钩", L"0/2:线条钢筋弯钩反向", L"0/2:指定基准点", L"|",
        L"11/1", L"|", L"13/0", L"14/0", L"15/0", L"16/0", L"20/0:标注", L"17/1"};
    const struct {
        std::int32_t tag;
        const std::vector<std::wstring>* items;
        bool pathBox;
    } cases[] = {{0x3130306D, &formwork, false}, {0x3130306E, &full, true}};
    for (const auto& c : cases) {
        project.app.editionTag = c.tag;
        // The edition tag is set before a new form is built for each case, and the form is never
        // shown: the constructor alone must produce the tool bar and, in the full edition, the
        // path box.
        JiDian_BianJi editor(*node);
        EXPECT_EQ(Describe(editor.toolBar), *c.items) << std::hex << c.tag;
        EXPECT_EQ(editor.pathBox != nullptr, c.pathBox);
    }
}

TEST_F(NodeEditorWindow, TheBasePointBecomesTheOriginTheDrawingStaysOnTheScreenAndOneUndoMovesItBack) {
    ASSERT_NO_FATAL_FAILURE(OpenOnScreen(*node));
    const sys::Point2d corner(-200, -100);
    // Measured before the command runs, because the same world point maps to another pixel once
    // the origin has moved.
    const POINT before = ScreenPointOf(corner);
    ClickTool(0); // "基准点", the formwork edition's only image-0 tool
    ASSERT_TRUE(WaitForPrompt());
    ClickScreen(before);
    ASSERT_TRUE(JiDianBianJiWindowPumpUntil([this] { return std::fabs(OutlineVertex(0).x + 200) > 1; })) << "the outline moved";
    // A click lands on a whole pixel, so the picked point can miss the true corner slightly; two
    // pixels in world units are allowed. Moving (-200, -100) to the origin shifts everything by
    // (200, 100), so the opposite corner goes from (0, 0) to (200, 100).
    const double slack = 2 * form->editorCanvas.PixelSize();
    EXPECT_NEAR(OutlineVertex(0).x, 0, slack);
    EXPECT_NEAR(OutlineVertex(0).y, 0, slack);
    EXPECT_NEAR(OutlineVertex(2).x, 200, slack);
    EXPECT_NEAR(OutlineVertex(2).y, 100, slack);
    const POINT after = ScreenPointOf(OutlineVertex(0));
    EXPECT_LE(std::abs(after.x - before.x), 1) << "the corner stays where it was on the screen";
    EXPECT_LE(std::abs(after.y - before.y), 1);
    // Undo must restore the old coordinates themselves, not shift back by a rounded amount, so no
    // slack is given here.
    form->UndoEdit(nullptr, nullptr);
    EXPECT_DOUBLE_EQ(OutlineVertex(0).x, -200) << "one undo step";
    EXPECT_DOUBLE_EQ(OutlineVertex(0).y, -100);
    EXPECT_DOUBLE_EQ(OutlineVertex(2).x, 0);
}

// Attached with options 7: one item selected at a time, a rubber line on empty space.
TEST_F(NodeEditorWindow, TheViewsDefaultToolSelectsOneItemAtATime) {
    ASSERT_NO_FATAL_FAILURE(OpenOnScreen(*node));
    ASSERT_NE(form->editorCanvas.defaultTool, nullptr);
    EXPECT_EQ(form->editorCanvas.defaultTool->mode, 2);
}

TEST_F(NodeEditorWindow, CancellingTheBasePointChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenOnScreen(*node));
    // The count is taken before the command, so a cancelled command that left even an empty undo
    // step would show.
    const std::size_t steps = form->editorCanvas.undoStack.records.size();
    form->OnBasePointClicked(nullptr, nullptr);
    ASSERT_TRUE(WaitForPrompt());
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(JiDianBianJiWindowPumpUntil([this] { return !form->editorCanvas.CommandRunning(); }));
    EXPECT_DOUBLE_EQ(OutlineVertex(0).x, -200);
    EXPECT_DOUBLE_EQ(OutlineVertex(0).y, -100);
    EXPECT_EQ(form->editorCanvas.undoStack.records.size(), steps);
}

// Global because the hook is a plain function. It outlives a test, so it is cleared before use.
std::vector<std::wstring> g_pathBoxes;

// Records the box and answers OK at once, so an unexpected message fails the test instead of
// waiting for a person.
int CALLBACK RecordPathBox(void*, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    g_pathBoxes.push_back(std::wstring(caption) + L"|" + text);
    return IDOK;
}

// The path box takes the whole number at the start of its text (0 for none, which puts the bars
// on the outline), the text staying as typed; -1 gives the box its previous text back and changes
// nothing. Nothing is said.
TEST_F(NodeEditorWindow, ThePathBoxMovesTheBarLineAtOnceRefusesMinusOneAndGoesBackWithTheSection) {
    // Must be set before the form is built, since the formwork edition has no path box.
    project.app.editionTag = 0x3130306E; // the full edition
    ASSERT_NO_FATAL_FAILURE(OpenOnScreen(*node));
    ASSERT_NE(form->pathBox, nullptr);
    EXPECT_EQ(form->pathBox->Text(), L"20");
    JiDianBianJiWindowShot("node_editor_full.png");
    form->pathBox->ChangeText(L"40");
    auto* drawing = dynamic_cast<ZaoXingDaYang*>(form->currentEntry->drawing.get());
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->pathOffset, 40);
    EXPECT_EQ(form->editorCanvas.coverDistance, 40);
    const auto& edges = form->editorCanvas.FirstOutline()->Edges();
    ASSERT_EQ(edges.size(), 4u);
    // Each edge must start at a corner of the inner rectangle, at x -160 or -40 and y -60 or -40.
    // For x = -160 the distances to the two sides are 40 and 160, and the smaller one is checked.
    for (const auto& edge : edges) {
        // The 200 x 100 outline from (-200, -100) to (0, 0), 40 inside.
        EXPECT_NEAR(std::min(std::fabs(edge->Start().x + 200), std::fabs(edge->Start().x)), 40, 0.01);
        EXPECT_NEAR(std::min(std::fabs(edge->Start().y + 100), std::fabs(edge->Start().y)), 40, 0.01);
    }
    PlatformSetMessageBoxHook(&RecordPathBox, nullptr);
    g_pathBoxes.clear();
    project.app.prompts.clear();
    form->pathBox->ChangeText(L"-1");
    EXPECT_EQ(form->pathBox->Text(), L"40") << "the previous text back";
    EXPECT_EQ(drawing->pathOffset, 40);
    EXPECT_EQ(form->editorCanvas.coverDistance, 40);
    // Reading stops at the first character that does not fit, so "24.5" gives 24, and a number too
    // large is held at the largest int. Only -1 is refused; -5 is taken as it is.
    const struct {
        const wchar_t* typed;
        int offset;
    } taken[] = {{L"x", 0},  {L"35x", 35}, {L"24.5", 24}, {L"-5", -5}, {L"99999999999", 2147483647},
                 {L"40", 40}};
    for (const auto& c : taken) {
        form->pathBox->ChangeText(c.typed);
        EXPECT_EQ(form->pathBox->Text(), c.typed);
        EXPECT_EQ(drawing->pathOffset, c.offset) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(form->editorCanvas.coverDistance, c.offset) << ::testing::PrintToString(c.typed);
    }
    PlatformSetMessageBoxHook(nullptr, nullptr);
    EXPECT_TRUE(g_pathBoxes.empty());
    EXPECT_TRUE(project.app.prompts.empty());
    // Changes the offset from the 40 left by the table to 35, so the value found in the node can
    // only come from this last entry.
    form->pathBox->ChangeText(L"35mm");
    form->OnConfirm(nullptr, nullptr);
    JiDianBianJiWindowPump();
    EXPECT_EQ(node->fields.pathOffset, 35) << "the distance goes back with the section";
}

TEST_F(NodeEditorWindow, TheReferenceLineToolOfTheFormworkEditionDrawsALine) {
    ASSERT_NO_FATAL_FAILURE(OpenOnScreen(*node));
    ClickTool(13);
    ASSERT_TRUE(WaitForPrompt());
    ClickScreen(ScreenPointOf({-190, -50}));
    // The second click must wait until the first has become the line's start point; sent earlier,
    // it could be taken as the start itself.
    ASSERT_TRUE(JiDianBianJiWindowPumpUntil([this] { return form->editorCanvas.jig.load() != nullptr && form->editorCanvas.jig.load()->BasePoint() != nullptr; }));
    ClickScreen(ScreenPointOf({-10, -50}));
    ASSERT_TRUE(JiDianBianJiWindowPumpUntil([this] {
        std::vector<Parent_Shapedata*> lines;
        form->editorCanvas.CollectLineItems(lines);
        // Exactly one line item must exist and be of the reference line type, so a bar line drawn
        // by mistake would not pass.
        return lines.size() == 1 && dynamic_cast<CanZhanLine_TuY*>(lines[0]) != nullptr;
    }));
    // Escape ends the command if it is still asking for points, so none is left running when the
    // form is destroyed.
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(JiDianBianJiWindowPumpUntil([this] { return !form->editorCanvas.CommandRunning(); }));
}

} // namespace
} // namespace pellimor
