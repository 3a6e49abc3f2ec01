// The 3D view: input reaches the document only while a floor is open, Ctrl+Z undoes, the
// view services and "DocumentA_Ivoke" codes 7 and 13, the modal loop for library forms, the
// start image's placement, and the view commands' guards.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "host/frame/calc_context.h"
#include "host/frame/r_check_box.h"
#include "host/shell/app_f.h"
#include "host/view/cad_view_command_ids.h"
#include "host/view/tests/view_fixture.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/command/command_table.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/view_messages.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/ui/control/form.h"

namespace viewtest {
namespace {

// Packs x into the low word and y into the high word, as mouse messages carry them. The wheel
// tests pass screen coordinates through it, the others client coordinates.
LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

// Every mouse message the view handles, as the window receives it.
void SendMouse(HWND view) {
    // Each message has its own point, from (10, 20) to (19, 29), so a recorded input can be traced
    // back to the message that caused it.
    SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, At(10, 20));
    // Sent with MK_SHIFT although the test below expects the flag 1: the code of a release must
    // not come from the message's own flags.
    SendMessageW(view, WM_LBUTTONUP, MK_SHIFT, At(11, 21));
    SendMessageW(view, WM_MBUTTONDOWN, MK_MBUTTON, At(12, 22));
    SendMessageW(view, WM_MBUTTONUP, 0, At(13, 23));
    SendMessageW(view, WM_RBUTTONDOWN, MK_RBUTTON, At(14, 24));
    SendMessageW(view, WM_RBUTTONUP, 0, At(15, 25));
    SendMessageW(view, WM_MOUSEMOVE, MK_LBUTTON, At(16, 26));
    SendMessageW(view, WM_LBUTTONDBLCLK, MK_LBUTTON, At(17, 27));
    SendMessageW(view, WM_MBUTTONDBLCLK, MK_MBUTTON, At(18, 28));
    SendMessageW(view, WM_RBUTTONDBLCLK, MK_RBUTTON, At(19, 29));
}

// Ten messages go in and seven inputs come out. Missing are the points (15, 25), (18, 28) and (19,
// 29): the right release and the middle and right double clicks.
TEST_F(ViewTest, WithAFloorEveryMouseMessageReachesTheDocumentWithItsFlags) {
    sys::DocumentA& document = OpenDocument();
    document.SetTool(&tool_);

    SendMouse(view_->GetSafeHwnd());

    // Releases pass fixed codes (1 left, 16 middle); the right button's release and double
    // click are not the view's. (The document keeps a middle double click for itself: it
    // zooms to the extents.)
    const std::vector<std::tuple<std::string, int, int, int>> expected = {
        {"down", MK_LBUTTON | MK_SHIFT, 10, 20}, {"up", 1, 11, 21},   {"down", MK_MBUTTON, 12, 22},
        {"up", 16, 13, 23},                      {"down", MK_RBUTTON, 14, 24}, {"move", MK_LBUTTON, 16, 26},
        {"double", MK_LBUTTON, 17, 27},
    };
    std::vector<std::tuple<std::string, int, int, int>> seen;
    // Keys are left out, so that the comparison covers mouse input alone, in the order of arrival.
    for (const Input& input : tool_.inputs) {
        if (input.what != "key")
            seen.emplace_back(input.what, input.flags, input.x, input.y);
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(ViewTest, WithoutAFloorOrWithoutADocumentInputChangesNothing) {
    // No document at all: nothing to reach, and nothing breaks.
    SendMouse(view_->GetSafeHwnd());
    // Built by hand because pre-translation happens before a message is dispatched; sending the
    // key to the window would go past it.
    MSG key{view_->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    view_->PreTranslateMessage(&key);

    sys::DocumentA& document = OpenDocument();
    document.SetTool(&tool_);
    SetNoCurrentFloor();
    // Read after the floor is taken away, so that a later difference can only come from the input
    // sent below.
    const double scale = document.View()->scale;

    SendMouse(view_->GetSafeHwnd());
    // The wheel message carries screen coordinates, unlike the button and move messages, so the
    // client point is converted first.
    POINT screen{100, 100};
    ClientToScreen(view_->GetSafeHwnd(), &screen);
    SendMessageW(view_->GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), At(screen.x, screen.y));
    view_->PreTranslateMessage(&key);

    // Two checks, since the wheel acts on the scale: an empty input list alone would not show that
    // it was ignored.
    EXPECT_TRUE(tool_.inputs.empty());
    EXPECT_EQ(document.View()->scale, scale);
}

// One notch, WHEEL_DELTA in the high word, at the screen position of client point (200, 150) has
// to change the scale while a floor is open.
TEST_F(ViewTest, WheelZoomsAboutTheClientPointOfTheScreenPosition) {
    sys::DocumentA& document = OpenDocument();
    const double scale = document.View()->scale;
    POINT screen{200, 150};
    ClientToScreen(view_->GetSafeHwnd(), &screen);

    SendMessageW(view_->GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), At(screen.x, screen.y));

    EXPECT_NE(document.View()->scale, scale);
}

// Default window handling hands an unused wheel message to the parent, where the frame counts it.
// The count must go to 1 without a document and to 2 with a floor open, so zooming does not
// swallow the message.
TEST_F(ViewTest, WheelIsPassedOnToTheDefaultHandlingWithAndWithoutAFloor) {
    POINT screen{200, 150};
    ClientToScreen(view_->GetSafeHwnd(), &screen);
    // The counter is static and may hold wheels from earlier tests.
    ViewTestFrame::Wheels() = 0;
    SendMessageW(view_->GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), At(screen.x, screen.y));
    EXPECT_EQ(ViewTestFrame::Wheels(), 1);
    OpenDocument();
    SendMessageW(view_->GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), At(screen.x, screen.y));
    EXPECT_EQ(ViewTestFrame::Wheels(), 2);
}

TEST_F(ViewTest, APressOnTheViewTakesTheKeyboardSoTheWheelReachesIt) {
    OpenDocument();
    const HWND view = view_->GetSafeHwnd();
    // A sibling of the view that can hold the focus, so that the view has something to take it
    // from.
    const HWND list = CreateWindowExW(0, L"ListBox", L"", WS_CHILD | WS_VISIBLE, 0, 0, 40, 40,
                                      GetParent(view), nullptr, nullptr, nullptr);
    ASSERT_NE(list, nullptr);
    for (const UINT press : {WM_LBUTTONDOWN, WM_MBUTTONDOWN, WM_RBUTTONDOWN}) {
        SetFocus(list);
        // Without this the press could pass simply because the view had the focus all along. The
        // focus is moved away again for each of the three buttons.
        ASSERT_EQ(GetFocus(), list);
        SendMessageW(view, press, 0, At(30, 40));
        EXPECT_EQ(GetFocus(), view) << press;
    }
    DestroyWindow(list);
}

// Two keys are given and one is recorded: the escape key offered to PreTranslateMessage arrives,
// while the tab key sent straight to the window does not. The recorded flags hold the virtual key
// code.
TEST_F(ViewTest, KeysReachTheDocumentThroughPreTranslation) {
    sys::DocumentA& document = OpenDocument();
    document.SetTool(&tool_);
    MSG key{view_->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};

    view_->PreTranslateMessage(&key);
    // A key sent to the window itself only gets the default handling.
    SendMessageW(view_->GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0);

    ASSERT_EQ(tool_.inputs.size(), 1u);
    EXPECT_EQ(tool_.inputs[0].what, "key");
    EXPECT_EQ(tool_.inputs[0].flags, VK_ESCAPE);
}

TEST_F(ViewTest, CtrlZUndoesTheLastChange) {
    sys::DocumentA& document = OpenDocument();
    sys::InDatabase& db = *document.GetInDatabase();
    AddEntity(1.0);
    // The starting point for the check below: one change, one undo record.
    ASSERT_EQ(db.UndoRecords().Count(), 1);

    // WM_KEYDOWN for Z does not say whether Control is down, so the key is really pressed through
    // the input injection and the queue is pumped before Z is offered.
    PlatformInjectKey(VK_CONTROL, TRUE, 0, 0);
    Pump();
    MSG key{view_->GetSafeHwnd(), WM_KEYDOWN, 'Z', 0, 0, {0, 0}};
    view_->PreTranslateMessage(&key);
    // Released again, so that Control does not stay down for whatever runs next.
    PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
    Pump();

    // The record moves rather than disappears: undo goes from 1 to 0 and redo holds 1.
    EXPECT_EQ(db.UndoRecords().Count(), 0);
    EXPECT_EQ(db.RedoRecords().Count(), 1);
}

// The answer is the address of a member of the view, so callers may keep it between requests, but
// only as long as the view lives. A fresh buffer has no handles, no database and floor 0.
TEST_F(ViewTest, CopyBufferServiceAnswersTheSameAddressEveryTime) {
    const LRESULT first = SendMessageW(view_->GetSafeHwnd(), WM_USER, kViewCopyBuffer, 0);
    const LRESULT second = SendMessageW(view_->GetSafeHwnd(), WM_USER, kViewCopyBuffer, 0);
    EXPECT_EQ(first, reinterpret_cast<LRESULT>(&view_->copyBuffer));
    EXPECT_EQ(first, second);
    const auto* buffer = reinterpret_cast<CrossFloorCopyBuffer*>(first);
    EXPECT_TRUE(buffer->handles.empty());
    EXPECT_EQ(buffer->database, nullptr);
    EXPECT_EQ(buffer->floorId, 0u);
}

// What the replaced services were called with. The lambdas below capture nothing, so they write to
// a global that is reset before each request.
struct ServiceLog {
    std::vector<std::uint64_t> handles;
    // Starts at a number that no check expects, so a query that was never run cannot pass for one
    // with 0 members.
    int count = -2;
    bool listNull = false;
    sys::Bound2d range;
    CWnd* view = nullptr;
    ui::Control* docked = nullptr;
    int calls = 0;
};
ServiceLog g_log;

// Each service is replaced by a recorder and asked through WM_USER, with the code in wParam and a
// pointer in lParam. The print recorders return false, as a form that was not shown, and the
// answer must still be 0.
TEST_F(ViewTest, PrintAndStatisticsServicesHandTheirArgumentsOnAndAnswerZero) {
    ViewLinks& links = HostViewLinks();
    links.showRebarPrint = [](const std::uint64_t* h, int n, CWnd* v) {
        g_log.handles.assign(h, h + n);
        g_log.view = v;
        ++g_log.calls;
        return false; // not shown
    };
    links.showDrawingPrint = [](const sys::Bound2d& r, CWnd* v) {
        g_log.range = r;
        g_log.view = v;
        ++g_log.calls;
        return false;
    };
    links.runQuery = [](const std::uint64_t* h, int n) {
        g_log.listNull = h == nullptr;
        // A null list gives the empty range from null to null, whatever n says; adding n to it
        // would not be valid.
        g_log.handles.assign(h, h ? h + n : h);
        g_log.count = n;
        ++g_log.calls;
    };
    const HWND view = view_->GetSafeHwnd();
    MemberIdList members = {7, 8, 9};

    g_log = {};
    EXPECT_EQ(SendMessageW(view, WM_USER, kViewPrintMembers, reinterpret_cast<LPARAM>(&members)), 0);
    EXPECT_EQ(g_log.handles, members);
    EXPECT_EQ(g_log.view, view_);

    g_log = {};
    // Passed by address, which is enough because SendMessageW returns only after the view has
    // dealt with it.
    sys::Bound2d range(sys::Point2d(0, 0), sys::Point2d(100, 50));
    EXPECT_EQ(SendMessageW(view, WM_USER, kViewPrintDrawing, reinterpret_cast<LPARAM>(&range)), 0);
    EXPECT_EQ(g_log.range.max.x, 100);
    EXPECT_EQ(g_log.range.max.y, 50);

    g_log = {};
    EXPECT_EQ(SendMessageW(view, WM_USER, kViewQueryMembers, reinterpret_cast<LPARAM>(&members)), 0);
    EXPECT_EQ(g_log.handles, members);
    EXPECT_EQ(g_log.count, 3);

    g_log = {};
    // No list at all is passed on as null with a count of 0. The selected floors below are also
    // asked for with a null list, but with a count of 1, so the runner tells the two apart by the
    // count alone.
    EXPECT_EQ(SendMessageW(view, WM_USER, kViewQueryMembers, 0), 0);
    EXPECT_TRUE(g_log.listNull);
    EXPECT_EQ(g_log.count, 0);

    g_log = {};
    EXPECT_EQ(SendMessageW(view, WM_USER, kViewQuerySelectedFloors, 0), 0);
    EXPECT_TRUE(g_log.listNull);
    EXPECT_EQ(g_log.count, 1);

    // Without the forms the services still answer 0.
    HostViewLinks() = ViewLinks{};
    EXPECT_EQ(SendMessageW(view, WM_USER, kViewPrintMembers, reinterpret_cast<LPARAM>(&members)), 0);
    EXPECT_EQ(SendMessageW(view, WM_USER, kViewQuerySelectedFloors, 0), 0);
}

// Only the form's address travels here; the form is never loaded, and the link has to receive the
// very object that was sent.
TEST_F(ViewTest, DockFormServiceShowsTheFormInTheDockPane) {
    HostViewLinks().showDockForm = [](ui::Control* form) { g_log.docked = form; };
    g_log = {};
    ui::Form form;
    EXPECT_EQ(SendMessageW(view_->GetSafeHwnd(), WM_USER, kViewDockForm, reinterpret_cast<LPARAM>(&form)), 0);
    EXPECT_EQ(g_log.docked, &form);
}

HWND g_dialogOwner = nullptr;
// Plays the user in the file dialog: for an open dialog it notes the owner, writes a path into the
// caller's buffer and returns 1, as if a file had been chosen. Other dialogs get 0.
int CALLBACK ChooseFile(void*, UINT kind, void* record) {
    if (kind != PLATFORM_CDLG_OPEN)
        return 0;
    auto* dialog = static_cast<OPENFILENAMEW*>(record);
    g_dialogOwner = dialog->hwndOwner;
    wcscpy(dialog->lpstrFile, L"/tmp/chosen.zaz");
    return 1;
}

TEST_F(ViewTest, OpenFileServiceRunsTheDialogOwnedByTheView) {
    PlatformSetCommonDialogHook(&ChooseFile, nullptr);
    wchar_t file[260] = {};
    // Zeroed, so it has no owner yet; the owner found after the call must have been filled in by
    // the view.
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    // The filter list ends with two nulls: the one written here and the one that the literal adds.
    dialog.lpstrFilter = L"all\0*.*\0";
    dialog.lpstrFile = file;
    // The size of the buffer in characters, not bytes.
    dialog.nMaxFile = 260;

    const LRESULT chosen = SendMessageW(view_->GetSafeHwnd(), WM_USER, kViewOpenFileDialog,
                                        reinterpret_cast<LPARAM>(&dialog));

    EXPECT_NE(chosen, 0);
    EXPECT_EQ(g_dialogOwner, view_->GetSafeHwnd());
    EXPECT_EQ(dialog.hwndOwner, view_->GetSafeHwnd());
    EXPECT_EQ(std::wstring(file), L"/tmp/chosen.zaz");
}

int g_mode = -1;

// The same message is sent twice and answers 0 both times, so the answer tells nothing. Only the
// link shows the difference: g_mode stays -1 without a document and becomes 3 with a floor.
TEST_F(ViewTest, DisplayModeCodeUpdatesTheFrameOnlyWithAFloor) {
    HostViewLinks().displayModeChanged = [](int mode) { g_mode = mode; };
    const UINT ivoke = sys::DocumentIvokeMessage();
    g_mode = -1;
    EXPECT_EQ(SendMessageW(view_->GetSafeHwnd(), ivoke, sys::kViewDisplayMode, 3), 0);
    EXPECT_EQ(g_mode, -1);

    OpenDocument();
    EXPECT_EQ(SendMessageW(view_->GetSafeHwnd(), ivoke, sys::kViewDisplayMode, 3), 0);
    EXPECT_EQ(g_mode, 3);
}

// A form that closes itself with a result once it is shown.
class SelfClosingForm : public ui::Form {
public:
    void OnLoad() override {
        ui::Form::OnLoad();
        // Posted, not sent: the close waits in the queue until OnLoad has returned and is then
        // taken by the form's own loop. The 42 in wParam is the result that the form ends with.
        PostMessageW(Hwnd(), WM_CLOSE, 42, 0);
        ++loads;
    }
    int loads = 0;
};

// The send returns only when the form has closed, so everything can be checked straight after it:
// the form was loaded once, its result came back as the answer, its window is gone and the frame
// is enabled again.
TEST_F(ViewTest, ShowDialogCodeRunsTheFormInItsOwnLoopWhileTheFrameIsDisabled) {
    OpenDocument();
    app_.idleCounts.clear();
    SelfClosingForm form;
    const UINT ivoke = sys::DocumentIvokeMessage();

    const LRESULT result =
        SendMessageW(view_->GetSafeHwnd(), ivoke, sys::kViewShowDialog, reinterpret_cast<LPARAM>(&form));

    EXPECT_EQ(form.loads, 1);
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(form.Hwnd() == nullptr || !IsWindow(form.Hwnd()));
    EXPECT_TRUE(IsWindowEnabled(AfxGetMainWnd()->GetSafeHwnd()));
    // The form's loop has to give the program idle time as well, with a count that starts at 0 and
    // goes up by one. The list was cleared above, so the first two entries belong to this loop.
    ASSERT_GE(app_.idleCounts.size(), 2u);
    EXPECT_EQ(app_.idleCounts[0], 0);
    EXPECT_EQ(app_.idleCounts[1], 1);
}

// A form that closes itself once it is shown, with a request for the frame queued behind its
// close.
class ClosingBeforeARequestForm : public ui::Form {
public:
    void OnLoad() override {
        ui::Form::OnLoad();
        PostMessageW(Hwnd(), WM_CLOSE, 7, 0);
        // Registering the same name gives the same message number throughout the session, so the
        // frame recognises the request. It must be posted after the close, since the order in the
        // queue is what the test relies on.
        PostMessageW(AfxGetMainWnd()->GetSafeHwnd(), RegisterWindowMessageW(L"CMainFrame_Ivoke"), 77, 0);
    }
};

// The form's loop ends as soon as the form is gone, before it takes the next message: what was
// queued behind the close reaches its window through the program's own loop.
TEST_F(ViewTest, AMessageQueuedBehindTheFormsCloseIsNotLost) {
    OpenDocument();
    ClosingBeforeARequestForm form;
    // Returns with the form's result 7 while the request for the frame is still waiting; the Pump
    // below delivers it.
    const LRESULT result = SendMessageW(view_->GetSafeHwnd(), sys::DocumentIvokeMessage(), sys::kViewShowDialog,
                                        reinterpret_cast<LPARAM>(&form));
    EXPECT_EQ(result, 7);
    Pump();
    ASSERT_EQ(ViewTestFrame::Requests().size(), 1u);
    EXPECT_EQ(ViewTestFrame::Requests()[0].first, 77u);
}

// The same form that gives 42 with a floor open gives 0 here, and its OnLoad never runs, so no
// window is left behind.
TEST_F(ViewTest, WithoutAFloorTheShowDialogCodeIsNotAnswered) {
    OpenDocument();
    SetNoCurrentFloor();
    SelfClosingForm form;
    const LRESULT result = SendMessageW(view_->GetSafeHwnd(), sys::DocumentIvokeMessage(), sys::kViewShowDialog,
                                        reinterpret_cast<LPARAM>(&form));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(form.loads, 0);
}

// Pure arithmetic, so it needs no window. At 144 dpi 400 x 300 becomes 600 x 450, centred in 1000
// x 800 at (200, 175). For 2000 x 1000 the ratios are 0.5 and 0.8; the smaller one wins and gives
// 1000 x 500 with 150 above and below.
TEST(StartImagePlacementTest, ScaledToTheDeviceShrunkToFitAndCentred) {
    // Image size, resolution, size of the view's client area, and the rectangle wanted in that
    // area.
    struct Case {
        int w, h, dpi, cw, ch;
        RECT expected;
    };
    const Case cases[] = {
        // Smaller than the view: its own size at 96 dpi, centred.
        {400, 300, 96, 1000, 800, {300, 250, 700, 550}},
        // 144 dpi: half as large again.
        {400, 300, 144, 1000, 800, {200, 175, 800, 625}},
        // Larger than the view: shrunk with its aspect kept (the width decides here).
        {2000, 1000, 96, 1000, 800, {0, 150, 1000, 650}},
        // The height decides.
        {1000, 2000, 96, 1000, 800, {300, 0, 700, 800}},
        // Exactly the view's size stays.
        {1000, 800, 96, 1000, 800, {0, 0, 1000, 800}},
    };
    for (const Case& c : cases) {
        // The function takes a resolution for each axis; the cases use the same one for both.
        const RECT r = StartImagePlacement(c.w, c.h, c.dpi, c.dpi, c.cw, c.ch);
        EXPECT_EQ(r.left, c.expected.left) << c.w << "x" << c.h << "@" << c.dpi;
        EXPECT_EQ(r.top, c.expected.top) << c.w << "x" << c.h << "@" << c.dpi;
        EXPECT_EQ(r.right, c.expected.right) << c.w << "x" << c.h << "@" << c.dpi;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.w << "x" << c.h << "@" << c.dpi;
    }
}

// A floor is open but no sheet is loaded. The user must get exactly one box, and no command may be
// left waiting for a point.
TEST_F(ViewTest, PositioningWithoutASheetWarnsAndStartsNoCommand) {
    sys::DocumentA& document = OpenDocument();
    Command(ID_DWG_POINT);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, L"没有图纸，不能定位！");
    EXPECT_EQ(boxes_[0].caption, L"原点定位");
    // The type also carries the buttons, so only the icon bits are compared.
    EXPECT_EQ(boxes_[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_FALSE(document.IsCommandRunning());
}

TEST_F(ViewTest, CommandsNeedADocumentAndSomeAFloor) {
    // Without a document nothing happens and nothing is shown.
    for (UINT id : {ID_VIEW_UNDO, ID_VIEW_ROTATE2, ID_VIEW_5, ID_DWG_POINT, ID_DWG_LALL, ID_DRAW_LINE})
        Command(id);
    EXPECT_TRUE(boxes_.empty());

    sys::DocumentA& document = OpenDocument();
    SetNoCurrentFloor();
    // With a floor this command warns about the missing sheet, as the test above shows. Without
    // one it stays silent, so the floor has to be checked before the sheet.
    Command(ID_DWG_POINT);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_FALSE(document.IsCommandRunning());
}

// The order shows that the commands set the angle and do not add to it: a quarter turn one way
// followed by one the other way must give plus pi/2, not 0. The last case returns the plan to 0.
TEST_F(ViewTest, PlanRotationCommandsTurnThePlan) {
    sys::DocumentA& document = OpenDocument();
    const std::pair<UINT, double> cases[] = {
        {ID_VIEW_ROTATE2, -1.57079632679489}, {ID_VIEW_ROTATE3, 1.57079632679489}, {ID_VIEW_ROTATE1, 0.0}};
    for (const auto& [id, angle] : cases) {
        Command(id);
        EXPECT_DOUBLE_EQ(document.View()->planRotation, angle) << id;
    }
}

// Each view command has to give the same matrix whatever was shown before: the second ID_VIEW_5,
// coming from the plan view, must match the first byte for byte. The matrices are copies, so later
// commands do not change them.
TEST_F(ViewTest, StandardViewCommandsSetTheirViewAndTheDefaultTool) {
    sys::DocumentA& document = OpenDocument();
    document.SetTool(&tool_);
    Command(ID_VIEW_5);
    // The test's tool was set above, so any other current tool means that the command replaced it.
    EXPECT_NE(document.CurrentTool(), &tool_);
    const auto southWest = document.View()->matrix;
    Command(ID_VIEW_0);
    const auto plan = document.View()->matrix;
    EXPECT_NE(std::memcmp(&southWest, &plan, sizeof plan), 0);
    Command(ID_VIEW_5);
    EXPECT_EQ(std::memcmp(&southWest, &document.View()->matrix, sizeof plan), 0);
}

TEST_F(ViewTest, NamedCommandsRunTheLibrarysCommandsOnlyWhereTheirGuardAllows) {
    sys::DocumentA& document = OpenDocument();
    const std::pair<UINT, const char*> cases[] = {
        {ID_SOLID_HE, "DIM"},     {ID_DRAW_LINE, "Line"},     {ID_DRAW_CIRCLE, "Circle"},
        {ID_DRAW_TEXT, "Text"},   {ID_OFFSET_LINE, "Offset"}, {ID_MODIFY_COPY, "Copy"},
        {ID_MODIFY_MOVE, "Move"}, {ID_MODIFY_ROTATE, "Rotate"}, {ID_MODIFY_MIRROR, "Mirror"},
        {ID_MODIFY_DELE, "Erase"}, {ID_BUTTON_ALIGN, "Align"},
    };
    for (const auto& [id, name] : cases) {
        Command(id);
        EXPECT_EQ(document.CurrentCommand(), sys::FindCommand(name)) << name;
        // Needed beside the comparison above: if a name were unknown and the lookup gave null, two
        // nulls would compare equal.
        EXPECT_NE(document.CurrentCommand(), nullptr) << name;
    }
    // The drawing commands need a floor.
    SetNoCurrentFloor();
    // Still the last command of the list above, Align. Each refused command has to leave it in
    // place.
    const sys::CommandFunction before = document.CurrentCommand();
    for (UINT id : {ID_DRAW_LINE, ID_DRAW_CIRCLE, ID_DRAW_TEXT, ID_OFFSET_LINE}) {
        Command(id);
        EXPECT_EQ(document.CurrentCommand(), before) << id;
    }
}

// Both sizes are measured in button widths. The button is 40 wide, from 500 to 540, and ends at
// 100, so the pop-up starts at (500, 100), is 3 x 40 = 120 wide and 4 x 40 = 160 high, and ends at
// (620, 260).
TEST_F(ViewTest, ComponentPopUpHangsBelowItsButtonThreeWidthsWideAndFourHigh) {
    static RECT shown{};
    static int shows = 0;
    // The initialiser of a static runs only once, so the counter is set back by hand for a
    // repeated run.
    shows = 0;
    HostViewLinks().ribbonElementRect = [](UINT id, RECT* r) {
        // Any other button has no rectangle, so asking for the wrong one shows up as a missing
        // pop-up.
        if (id != ID_BUTTON10)
            return false;
        *r = RECT{500, 40, 540, 100};
        return true;
    };
    HostViewLinks().showComponents = [](CWnd*, const RECT& r) {
        shown = r;
        ++shows;
        return false;
    };
    Command(ID_BUTTON10);
    EXPECT_EQ(shows, 0) << "no document";
    OpenDocument();
    Command(ID_BUTTON10);
    ASSERT_EQ(shows, 1);
    EXPECT_EQ(shown.left, 500);
    EXPECT_EQ(shown.top, 100);
    EXPECT_EQ(shown.right, 620);
    EXPECT_EQ(shown.bottom, 260);
}

// The first command comes before any document is open and must not reach the link; after
// OpenDocument the link gets the view as the parent for the form.
TEST_F(ViewTest, SheetFormOpensOnlyWithAFloor) {
    static CWnd* parent = nullptr;
    parent = nullptr;
    HostViewLinks().showDwgForm = [](CWnd* view) { parent = view; };
    Command(ID_DWG_OPEN);
    EXPECT_EQ(parent, nullptr);
    OpenDocument();
    Command(ID_DWG_OPEN);
    EXPECT_EQ(parent, view_);
}

TEST_F(ViewTest, ProjectOperationsOpenNothingThatIsNotThereAndMakeANewDocument) {
    // A missing file, the same path with a leading &, and null must each be refused without
    // creating a document.
    EXPECT_FALSE(view_->OpenProject(L"/nonexistent/folder/none.zaz"));
    EXPECT_FALSE(view_->OpenProject(L"&/nonexistent/folder/none.zaz"));
    EXPECT_FALSE(view_->OpenProject(nullptr));
    view_->ShowOpenProjectDialog(); // the dialog is cancelled
    // The view and the program each keep a pointer to the document. Both must still be null after
    // the refusals, and both must name the same document once one is open.
    EXPECT_EQ(view_->Document(), nullptr);
    EXPECT_EQ(theAppF.document, nullptr);

    OpenDocument();
    ASSERT_NE(view_->Document(), nullptr);
    EXPECT_EQ(theAppF.document, view_->Document());
    EXPECT_TRUE(view_->HasFloor());
}

// The selection comes through the document's own call and the data change through a message to the
// view, and both must end in the frame's links with their values unchanged. The starting values
// differ from those sent, so a link that was not called is noticed.
TEST_F(ViewTest, SelectionAndChangeCallbacksReachTheFrameLinks) {
    static int count = -1, flag = 0, bits = 0;
    HostViewLinks().selectionChanged = [](int c, int f) { count = c, flag = f; };
    HostViewLinks().dataChanged = [](int b) { bits = b; };
    sys::DocumentA& document = OpenDocument();
    document.NotifySelection(3, -1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(flag, -1);
    SendMessageW(view_->GetSafeHwnd(), sys::DocumentIvokeMessage(), sys::kViewDatabaseChanged, 0x2A);
    EXPECT_EQ(bits, 0x2A);
}

// A member of a module that draws by a byte of the module, as a module's check box shows it.
std::uint8_t g_shownByModule = 0;
// Counts the calls of WorldDraw, which is how the test tells a model drawn anew from a kept
// picture shown again.
int g_draws = 0;

// An entity whose picture depends on a byte outside the database: the line is 1000 long while the
// byte is 0 and 2000 otherwise. Changing the byte changes nothing in the entity itself, so the
// view has to be told to draw again.
class ModuleDrawnEntity : public ViewTestEntity {
public:
    static const sys::ClassDescriptor ClassDesc;
    // Gives null instead of throwing when there is no memory.
    static sys::HandledObject* Create() { return new (std::nothrow) ModuleDrawnEntity(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void WorldDraw(sys::WorldDraw* draw, int) override {
        ++g_draws;
        const double end = g_shownByModule != 0 ? 2000.0 : 1000.0;
        draw->DrawLine2d(sys::Point2d(0, 0), sys::Point2d(end, 0));
    }
};

// Holds the base descriptor's address, not its contents, so it does not matter which of the two is
// initialised first.
const sys::ClassDescriptor ModuleDrawnEntity::ClassDesc = {"ViewTestModuleDrawnEntity", &ViewTestEntity::ClassDesc,
                                                           &ModuleDrawnEntity::Create};

// A click on a module's check box flips the module's byte and has the view draw the model
// anew: the picture the view kept from before shows the module's members as they were drawn
// with the old byte.
TEST_F(ViewTest, AModulesCheckBoxHasTheViewDrawTheModelAnew) {
    sys::DocumentA& document = OpenDocument();
    if (document.Context() == nullptr) GTEST_SKIP() << "no GL context on this display";
    sys::InDatabase& db = *document.GetInDatabase();
    auto* floor = static_cast<sys::InBlockTable*>(db.Lookup(db.CurrentFloorId()));
    // The entity is appended to the current floor, so the lookup must have found one.
    ASSERT_NE(floor, nullptr);
    ModuleDrawnEntity entity;
    sys::Transaction* t = db.BeginTransaction();
    t->AddObject(&entity);
    floor->AppendEntity(&entity);
    t->Commit();
    // Asks the document for a new picture; UpdateWindow then paints at once, without waiting for
    // the message loop, so the count can be read on the next line.
    document.Invalidate();
    UpdateWindow(view_->GetSafeHwnd());
    ASSERT_GT(g_draws, 0) << "the member is drawn";

    // A paint with nothing asked for shows the kept picture.
    g_draws = 0;
    InvalidateRect(view_->GetSafeHwnd(), nullptr, TRUE);
    UpdateWindow(view_->GetSafeHwnd());
    // Such a view would draw the member at every paint, and the count after the click would prove
    // nothing.
    if (g_draws != 0) GTEST_SKIP() << "the view keeps no picture on this display";

    // Starts from 0, so that the click has to leave 1.
    g_shownByModule = 0;
    RCheckBox box(nullptr, L"显示", &g_shownByModule);
    box.OnClick(CPoint(0, 0));
    // Paints only if something is waiting to be painted, and the test itself invalidates nothing
    // after the click. A count above 0 therefore comes from the check box having asked for the
    // drawing.
    UpdateWindow(view_->GetSafeHwnd());
    EXPECT_EQ(g_shownByModule, 1);
    EXPECT_GT(g_draws, 0) << "the member drawn again with the module's new byte";
}

} // namespace
} // namespace viewtest
