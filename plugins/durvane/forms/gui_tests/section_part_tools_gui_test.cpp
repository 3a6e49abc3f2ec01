// The section table form's part tools on a display: 修改接头 opens the joint drop-down under its
// button (140 x 100), its 确定 starts the joint command, and a window dragged across the section
// gives every joint of both bars in it the chosen kind and length through the real renderer's
// pick; 删除部件 with a click on a coping empties that coping alone. With
// QUARNEL_DURVANE_SECTION_PARTS_SHOT (and QUARNEL_DURVANE_SECTION_JOINTS_SHOT) naming a PNG
// file, the screen is saved there while the drop-down shows (and once the joints changed).
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/module_forms.h"
#include "plugins/durvane/forms/gui_tests/renderer_main_window.h"
#include "plugins/durvane/forms/placement_form/qiang_pmt_control.h"
#include "plugins/durvane/forms/wall_joint_choice.h"
#include "plugins/durvane/sections/q_tu_yuan.h"
#include "plugins/durvane/forms/qiang_pmt_form.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "tolvek/ui/control/ui_scale.h"

namespace durvane {
namespace {

using testing::WallHost;

QiangPmt_Form* SectionPartToolsGuiShown() {
    return dynamic_cast<QiangPmt_Form*>(ModuleWallForms().sectionForm.get());
}

// Waits until the canvas's command asks (its prompt installed) or the change count moves.
bool Prompting(QiangPmt_Form& form) {
    for (int i = 0; i < 100; ++i) {
        if (form.canvas.action != nullptr) return true;
        korvath::Settle(2);
    }
    return false;
}
bool Changed(QiangPmt_Form& form, int count) {
    for (int i = 0; i < 100 && form.canvas.changeCount != count; ++i) korvath::Settle(2);
    return form.canvas.changeCount == count;
}

void Press(HWND window, UINT message, const POINT& at) {
    SendMessageW(window, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(at.x, at.y));
}

TEST(SectionPartToolsOnScreen, JointsFromTheDropDownGoIntoTheDraggedBoxAndAClickedCopingIsRemoved) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    WallHost host;
    host.database.AddFloor(101, 3000).bottomElevation = 3000;
    host.database.Floor(101).name = L"2层";
    ClearSectionTable();
    std::vector<SectionFloor> floors;
    FillSectionFloors(floors);
    ASSERT_EQ(floors.size(), 2u);
    WallSectionRecord record;
    record.bottom = 0;
    record.top = 6000;
    record.ResetLevels(floors);
    for (WallSectionLevel& level : record.levels) level.joints.leftKind = level.joints.rightKind = 3;
    QiangCopingSpec::Parse(record.levels[0].coping, L"2C16");
    QiangCopingSpec::Parse(record.levels[1].coping, L"2C16");
    CurrentSectionList() = {record};
    WallJointChoice& choice = ModuleJointChoice();
    const WallJointChoice kept = choice;
    choice.typeIndex = 0; // 对焊
    choice.lengthText = L"";

    testing::RendererMainWindow main;
    main.SetText(L"Quarnel3D");
    main.SetBounds(0, 0, 1000, 800);
    main.ShowModeless(nullptr);
    korvath::Settle(5);
    host.app.mainWindow = main.Hwnd();
    QiangPmt_Control page;
    page.OnSectionFormButton(nullptr, nullptr);
    korvath::Settle(10);
    QiangPmt_Form* form = SectionPartToolsGuiShown();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->Hwnd(), nullptr);
    auto* item = dynamic_cast<Q_TuYuan*>(form->canvas.ShapesBegin().Shape());
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->x, 1000);

    // 修改接头: the drop-down under the button.
    form->OnJoints(nullptr, nullptr);
    korvath::Settle(10);
    ASSERT_NE(form->jointDialog.Hwnd(), nullptr);
    EXPECT_TRUE(IsWindowVisible(form->jointDialog.Hwnd()));
    RECT drop{};
    GetWindowRect(form->jointDialog.Hwnd(), &drop);
    EXPECT_EQ(drop.right - drop.left, static_cast<int>(140 * ui::UiScale()));
    EXPECT_EQ(drop.bottom - drop.top, static_cast<int>(100 * ui::UiScale()));
    RECT button = form->jointButton->Bounds();
    POINT under{button.left, button.bottom};
    ClientToScreen(form->toolBar.Hwnd(), &under);
    EXPECT_EQ(drop.left, under.x);
    EXPECT_EQ(drop.top, under.y);
    if (const char* shot = std::getenv("QUARNEL_DURVANE_SECTION_PARTS_SHOT")) korvath::SaveScreen(shot);
    form->jointDialog.OnOk(nullptr, nullptr);
    korvath::Settle(5);
    ASSERT_TRUE(Prompting(*form)) << "确定 starts the joint command";

    // A crossing window from the right, over both storeys' joints.
    const HWND canvas = form->canvasHost.Hwnd();
    const POINT from = form->canvas.WorldToScreen(sys::Point2d(2800, 5500));
    const POINT to = form->canvas.WorldToScreen(sys::Point2d(100, 200));
    Press(canvas, WM_LBUTTONDOWN, from);
    korvath::Settle(2);
    Press(canvas, WM_MOUSEMOVE, to);
    korvath::Settle(2);
    Press(canvas, WM_LBUTTONUP, to);
    ASSERT_TRUE(Changed(*form, 1));
    for (const WallSectionLevel& level : item->record.levels) {
        EXPECT_EQ(level.joints.rightKind, 1);
        EXPECT_EQ(level.joints.leftKind, 1);
        EXPECT_EQ(level.joints.rightText, L"");
    }
    form->canvas.StopCommand();
    korvath::Settle(5);
    if (const char* shot = std::getenv("QUARNEL_DURVANE_SECTION_JOINTS_SHOT")) {
        form->canvas.Redraw();
        korvath::Settle(10);
        korvath::SaveScreen(shot);
    }

    // 删除部件 with a click on the upper storey's coping bar.
    form->OnClearParts(nullptr, nullptr);
    korvath::Settle(5);
    ASSERT_TRUE(Prompting(*form));
    const POINT disc = form->canvas.WorldToScreen(sys::Point2d(item->record.LevelX(1, item->x) + 115, 5950));
    Press(canvas, WM_LBUTTONDOWN, disc);
    Press(canvas, WM_LBUTTONUP, disc);
    ASSERT_TRUE(Changed(*form, 2));
    EXPECT_TRUE(item->record.levels[1].coping.topBars.Empty());
    EXPECT_FALSE(item->record.levels[0].coping.topBars.Empty()) << "the lower coping was not clicked";
    form->canvas.StopCommand();

    form->OnUndo(nullptr, nullptr);
    EXPECT_FALSE(item->record.levels[1].coping.topBars.Empty());
    EXPECT_EQ(form->canvas.changeCount, 1);

    choice = kept;
    ModuleWallForms().sectionForm.reset();
    ClearSectionTable();
    DestroyWindow(main.Hwnd());
    korvath::Settle(3);
}

} // namespace
} // namespace durvane
