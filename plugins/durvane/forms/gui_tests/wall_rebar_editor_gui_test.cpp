// The wall rebar editing form on a display, reached by double-clicking a computed wall: the
// first form opens at 60 % x 70 % of the main window's client area and a later one at the size
// the last one closed with; closed by its close button after an edit, answered No, it leaves
// the wall as it was; the reconnection dialog (template 136) keeps a typed distance on 确定
// only. With QUARNEL_DURVANE_EDITOR_SHOT naming a PNG file, the screen is saved there while
// the first form shows.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/gui_tests/renderer_main_window.h"
#include "plugins/durvane/forms/chong_lian_form.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "tolvek/sys/quickgl/quick_gl_draw.h"
#include "tolvek/ui/control/form.h"

namespace durvane {
namespace {

using testing::WallHost;

using MainWindow = testing::RendererMainWindow;

// Shows the dialog modally over the main window, as the host's editor does.
class ModalEditor final : public korvath::testing::NullEditor {
public:
    HWND owner = nullptr;
    LRESULT ShowDialog(ui::Control* form) override {
        auto* dialog = dynamic_cast<ui::Form*>(form);
        return dialog != nullptr ? dialog->ShowDialog(owner) : 0;
    }
};

RECT g_shown{};
int g_edits = 0;
int g_wall_rebar_editor_gui_questions = 0;

int WallRebarEditorGuiAnswerNo(HWND, const wchar_t*, const wchar_t*, UINT) {
    ++g_wall_rebar_editor_gui_questions;
    return IDNO;
}

// While the modal loop runs: note the form's size, count edits as a command would, and close
// it with its close button.
void CALLBACK DriveEditor(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND active = GetActiveWindow();
    auto* form = dynamic_cast<Form_QGangJin*>(ui::Control::FromHwnd(active));
    if (form == nullptr) return;
    KillTimer(nullptr, timer);
    GetWindowRect(active, &g_shown);
    if (const char* shot = std::getenv("QUARNEL_DURVANE_EDITOR_SHOT"); shot != nullptr && g_edits != 0) {
        korvath::Settle(10);
        korvath::SaveScreen(shot);
    }
    form->editCount = g_edits;
    SendMessageW(active, WM_SYSCOMMAND, SC_CLOSE, 0);
}

TEST(WallRebarEditorOnScreen, TheFirstFormTakesItsShareOfTheMainWindowAndNoLeavesTheWall) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    WallHost host;
    ModalEditor editor;
    host.document.editor = &editor;
    MainWindow main;
    main.SetText(L"Quarnel3D");
    main.SetBounds(0, 0, 1000, 800);
    main.ShowModeless(nullptr);
    korvath::Settle(5);
    host.app.mainWindow = main.Hwnd();
    editor.owner = main.Hwnd();
    RECT client{};
    GetClientRect(main.Hwnd(), &client);

    auto made = std::make_unique<CQiangGouJian>();
    made->thickness = 200;
    made->rowCount = 2;
    made->path = {WallPathVertex(sys::PolyVertex(sys::Point2d(0, 0), 0), 0, 0),
                  WallPathVertex(sys::PolyVertex(sys::Point2d(3000, 0), 0), 0, 0)};
    made->RebuildSegments(false, false);
    CQiangGouJian* wall = made.get();
    const std::uint64_t wallId = host.database.Put(std::move(made), WallHost::kFloor);
    auto bar = std::make_unique<CQiang_LiJin>();
    bar->spec = sys::GradeDiameter(3, 16);
    bar->points.resize(1);
    bar->points[0].bottom = sys::Point3d(500, -75, 0);
    bar->SetOwnerId(wallId);
    const std::uint64_t barId = host.database.Put(std::move(bar), WallHost::kFloor);
    wall->verticalBars.push_back(barId);
    // More bars for a person looking at the screen: a row of vertical bars with dowels on the
    // inner face and horizontal bars at three levels.
    for (int i = 1; i < 12; ++i) {
        auto more = std::make_unique<CQiang_LiJin>();
        more->spec = sys::GradeDiameter(3, 16);
        more->points.resize(1);
        more->points[0].bottom = sys::Point3d(500 + 200 * i, -75, 0);
        more->SetOwnerId(wallId);
        wall->verticalBars.push_back(host.database.Put(std::move(more), WallHost::kFloor));
    }
    auto horizontal = std::make_unique<CQiang_SPGangJin>(wallId, 200);
    horizontal->spec = sys::RebarSpacingSpec::FromText(L"C12@200");
    horizontal->runs.emplace_back(QiangBarPath{QiangBarVertex(0, -75, 0), QiangBarVertex(3000, -75, 0)},
                                  std::vector<std::int32_t>{100, 1100, 2100}, kRunSame);
    HorizontalBarEntry entry;
    entry.barId = host.database.Put(std::move(horizontal), WallHost::kFloor);
    wall->horizontalBars.push_back(entry);
    WallOpening opening;
    opening.from = 1200;
    opening.to = 2000;
    opening.bottom = 900;
    opening.height = 1200;
    wall->segments[0].openings.push_back(opening);
    // A partition edge of the floor across the wall at x 1000, drawn in both canvases.
    host.document.partitionEdges = {{sys::Point2d(1000, -600), sys::Point2d(1000, 600), sys::Point2d(0, 1)}};

    const std::vector<std::uint64_t> barsBefore = wall->verticalBars;
    WallEditorValues& values = ModuleWallEditorValues();
    const WallEditorValues before = values;
    values = WallEditorValues();
    const Form_QGangJin::MessageFunction previous = Form_QGangJin::Messages();
    Form_QGangJin::Messages() = WallRebarEditorGuiAnswerNo;

    g_edits = 1;
    SetTimer(nullptr, 0, 200, &DriveEditor);
    wall->OpenEditor();
    const int width = static_cast<int>(static_cast<float>(client.right - client.left) * 0.6f);
    const int height = static_cast<int>(static_cast<float>(client.bottom - client.top) * 0.7f);
    EXPECT_EQ(g_shown.right - g_shown.left, width);
    EXPECT_EQ(g_shown.bottom - g_shown.top, height);
    EXPECT_EQ(g_wall_rebar_editor_gui_questions, 1) << "an edit asks 保存修改？ on closing";
    EXPECT_EQ(host.database.begun, 0) << "No leaves the wall as it was";
    EXPECT_EQ(wall->verticalBars, barsBefore);
    EXPECT_FALSE(wall->IsLocked());

    // The next form opens at the size the last one closed with.
    EXPECT_EQ(values.formWidth, width);
    values.formWidth = 700;
    values.formHeight = 450;
    g_edits = 0;
    SetTimer(nullptr, 0, 200, &DriveEditor);
    wall->OpenEditor();
    EXPECT_EQ(g_shown.right - g_shown.left, 700);
    EXPECT_EQ(g_shown.bottom - g_shown.top, 450);
    EXPECT_EQ(g_wall_rebar_editor_gui_questions, 1) << "no edit, no question";

    Form_QGangJin::Messages() = previous;
    values = before;
    DestroyWindow(main.Hwnd());
    korvath::Settle(3);
}

// The reconnection dialog from the module's template 136: the box shows the distance given, and
// 确定 keeps what was typed and closes with 1; 取消 closes with 0.
int g_button = 0;
std::wstring g_boxText;
void CALLBACK DriveReconnect(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND active = GetActiveWindow();
    auto* dialog = dynamic_cast<ChongLianForm*>(ui::Control::FromHwnd(active));
    if (dialog == nullptr) return;
    KillTimer(nullptr, timer);
    wchar_t shown[64] = {};
    GetDlgItemTextW(active, ChongLianForm::kDistanceBox, shown, 64);
    g_boxText = shown;
    SetDlgItemTextW(active, ChongLianForm::kDistanceBox, L"45");
    SendMessageW(active, WM_COMMAND, MAKEWPARAM(g_button, BN_CLICKED), 0);
}

TEST(WallRebarEditorOnScreen, TheReconnectionDialogKeepsTheTypedDistanceOnConfirmOnly) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    {
        ChongLianForm dialog;
        dialog.distanceText = L"30";
        g_button = ChongLianForm::kConfirm;
        SetTimer(nullptr, 0, 200, &DriveReconnect);
        EXPECT_EQ(dialog.ShowDialog(nullptr), 1);
        EXPECT_EQ(g_boxText, L"30");
        EXPECT_EQ(dialog.distanceText, L"45");
        EXPECT_EQ(dialog.distance, 45);
    }
    {
        ChongLianForm dialog;
        dialog.distanceText = L"30";
        g_button = IDCANCEL;
        SetTimer(nullptr, 0, 200, &DriveReconnect);
        EXPECT_EQ(dialog.ShowDialog(nullptr), 0);
        EXPECT_EQ(dialog.distanceText, L"30");
    }
}

// 确定 over a distance of 0, or a text without a number (which reads 0): it would pair no bar and
// lay a dowel under every one, so the box shows 30 again and the dialog stays open, without a
// message; "45abc" typed next is 45, taken, and closes it with 1.
std::vector<std::wstring> g_refusals;
int CALLBACK AnswerRefusal(void*, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    g_refusals.push_back(std::wstring(caption) + L"|" + text);
    return IDOK;
}
void CALLBACK DriveRefusedReconnect(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND active = GetActiveWindow();
    if (dynamic_cast<ChongLianForm*>(ui::Control::FromHwnd(active)) == nullptr) return;
    KillTimer(nullptr, timer);
    for (const wchar_t* typed : {L"abc", L"0", L"45abc"}) {
        SetDlgItemTextW(active, ChongLianForm::kDistanceBox, typed);
        SendMessageW(active, WM_COMMAND, MAKEWPARAM(ChongLianForm::kConfirm, BN_CLICKED), 0);
        if (std::wstring(typed) == L"45abc") break;
        wchar_t shown[64] = {};
        GetDlgItemTextW(active, ChongLianForm::kDistanceBox, shown, 64);
        g_boxText = shown;
    }
}

TEST(WallRebarEditorOnScreen, TheReconnectionDialogRefusesADistanceOf0AndStaysOpen) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    g_refusals.clear();
    PlatformSetMessageBoxHook(&AnswerRefusal, nullptr);
    ChongLianForm dialog;
    dialog.distanceText = L"30";
    dialog.distance = 30;
    SetTimer(nullptr, 0, 200, &DriveRefusedReconnect);
    EXPECT_EQ(dialog.ShowDialog(nullptr), 1);
    PlatformSetMessageBoxHook(nullptr, nullptr);
    EXPECT_TRUE(g_refusals.empty()) << "no message box";
    EXPECT_EQ(g_boxText, L"30") << "the box shows the distance again";
    EXPECT_EQ(dialog.distance, 45);
    EXPECT_EQ(dialog.distanceText, L"45abc");
}

} // namespace
} // namespace durvane
