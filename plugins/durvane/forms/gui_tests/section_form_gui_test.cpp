// The section table form on a display, opened by the 剖面图 button of the placement form's
// section page: the first form takes 60 % x 70 % of the main window's client area and keeps
// that size later, and shows the building's sections side by side under the tool bar's
// fourteen items; a clicked section goes with the Delete key; 示例墙钢筋 places a section at a
// click; closed by its close button after an edit and answered No, the building's list stays;
// 保存 writes the canvas's sections and closes without asking. With
// QUARNEL_DURVANE_SECTION_SHOT naming a PNG file, the screen is saved there while the form
// shows.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/gui_tests/renderer_main_window.h"
#include "plugins/durvane/forms/module_forms.h"
#include "plugins/durvane/forms/placement_form/qiang_pmt_control.h"
#include "plugins/durvane/sections/q_tu_yuan.h"
#include "plugins/durvane/forms/qiang_pmt_form.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "tolvek/sys/quickgl/quick_gl_draw.h"
#include "tolvek/ui/control/form.h"

namespace durvane {
namespace {

namespace fs = std::filesystem;
using testing::WallHost;

using MainWindow = testing::RendererMainWindow;

int g_questions = 0;
int AnswerNo(HWND, const wchar_t*, const wchar_t*, UINT) {
    ++g_questions;
    return IDNO;
}

WallSectionRecord Section(const wchar_t* name, const std::vector<SectionFloor>& floors) {
    WallSectionRecord r;
    r.name = name;
    r.bottom = 0;
    r.top = 6000;
    r.ResetLevels(floors);
    return r;
}

QiangPmt_Form* Shown() {
    return dynamic_cast<QiangPmt_Form*>(ModuleWallForms().sectionForm.get());
}

TEST(SectionFormOnScreen, TheFormTakesItsShareOfTheMainWindowShowsEverySectionAndSavesOnlyOnSave) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    WallHost host;
    const fs::path root = fs::path(::testing::TempDir()) / ("durvane_section_form_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / fs::path(u8"墙"));
    const std::string folder = root.string();
    host.document.folder = std::wstring(folder.begin(), folder.end());
    host.database.AddFloor(101, 3000).bottomElevation = 3000;
    host.database.Floor(101).name = L"2层";
    ClearSectionTable();
    std::vector<SectionFloor> floors;
    FillSectionFloors(floors);
    ASSERT_EQ(floors.size(), 2u);
    SectionList& list = CurrentSectionList();
    list = {Section(L"WQ1", floors), Section(L"WQ2", floors), Section(L"WQ3", floors)};
    list[1].levels[0].thickness = 250;

    MainWindow main;
    main.SetText(L"Quarnel3D");
    main.SetBounds(0, 0, 1000, 800);
    main.ShowModeless(nullptr);
    korvath::Settle(5);
    host.app.mainWindow = main.Hwnd();
    RECT client{};
    GetClientRect(main.Hwnd(), &client);
    SectionFormValues& values = ModuleSectionFormValues();
    const SectionFormValues before = values;
    values = SectionFormValues();
    const QiangPmt_Form::MessageFunction previous = QiangPmt_Form::Messages();
    QiangPmt_Form::Messages() = AnswerNo;

    QiangPmt_Control page;
    page.OnSectionFormButton(nullptr, nullptr);
    korvath::Settle(10);
    QiangPmt_Form* form = Shown();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->Hwnd(), nullptr);
    RECT box{};
    GetWindowRect(form->Hwnd(), &box);
    const int width = static_cast<int>(static_cast<float>(client.right) * 0.6f);
    const int height = static_cast<int>(static_cast<float>(client.bottom) * 0.7f);
    EXPECT_EQ(box.right - box.left, width);
    EXPECT_EQ(box.bottom - box.top, height);
    wchar_t caption[64] = {};
    GetWindowTextW(form->Hwnd(), caption, 64);
    EXPECT_EQ(std::wstring(caption), L"默认 剖面图表");
    EXPECT_EQ(form->toolBar.Items().size(), 14u);
    EXPECT_EQ(form->canvas.floors.size(), 2u);
    std::vector<std::int32_t> xs;
    for (auto it = form->canvas.ShapesBegin(); it.NotEqual(form->canvas.ShapesEnd()); it.Next())
        xs.push_back(dynamic_cast<Q_TuYuan*>(it.Shape())->x);
    EXPECT_EQ(xs, (std::vector<std::int32_t>{1000, 5000, 9050})) << "the 250 section pushes the next by 50";
    EXPECT_EQ(form->canvas.changeCount, 0);
    if (const char* shot = std::getenv("QUARNEL_DURVANE_SECTION_SHOT")) {
        korvath::Settle(10);
        korvath::SaveScreen(shot);
    }

    page.OnSectionFormButton(nullptr, nullptr);
    EXPECT_EQ(Shown(), form) << "a shown form stays";

    // A click on the second section selects it; the Delete key then removes it, and undo
    // brings it back.
    HWND host_window = form->canvasHost.Hwnd();
    const POINT at = form->canvas.WorldToScreen(sys::Point2d(5100, 1500));
    SendMessageW(host_window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    SendMessageW(host_window, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    korvath::Settle(5);
    SendMessageW(host_window, WM_KEYDOWN, VK_DELETE, 0);
    for (int i = 0; i < 50 && form->canvas.changeCount == 0; ++i) korvath::Settle(2);
    std::vector<std::int32_t> left;
    for (auto it = form->canvas.ShapesBegin(); it.NotEqual(form->canvas.ShapesEnd()); it.Next())
        left.push_back(dynamic_cast<Q_TuYuan*>(it.Shape())->x);
    EXPECT_EQ(left, (std::vector<std::int32_t>{1000, 9050})) << "the selected section goes";
    EXPECT_EQ(form->canvas.changeCount, 1);
    form->OnUndo(nullptr, nullptr);
    EXPECT_EQ(form->canvas.changeCount, 0);

    // 示例墙钢筋 places a default section where the canvas is clicked, while the window goes on
    // drawing the sections; undo takes it away.
    form->OnSampleSection(nullptr, nullptr);
    korvath::Settle(5);
    const POINT place = form->canvas.WorldToScreen(sys::Point2d(7000, 1500));
    SendMessageW(host_window, WM_MOUSEMOVE, 0, MAKELPARAM(place.x, place.y));
    SendMessageW(host_window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(place.x, place.y));
    SendMessageW(host_window, WM_LBUTTONUP, 0, MAKELPARAM(place.x, place.y));
    for (int i = 0; i < 50 && form->canvas.changeCount == 0; ++i) {
        RedrawWindow(host_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        korvath::Settle(2);
    }
    korvath::Settle(5);
    std::vector<std::int32_t> placed;
    for (auto it = form->canvas.ShapesBegin(); it.NotEqual(form->canvas.ShapesEnd()); it.Next())
        placed.push_back(dynamic_cast<Q_TuYuan*>(it.Shape())->x);
    ASSERT_EQ(placed.size(), 4u) << "a sample section placed";
    EXPECT_NEAR(placed[3], 7000, 50) << "at the click, within the pixel the click stands on";
    EXPECT_EQ(form->canvas.changeCount, 1);
    form->OnUndo(nullptr, nullptr);
    EXPECT_EQ(form->canvas.changeCount, 0);

    // An edit, then the close button: No leaves the building's list as it was.
    form->canvas.BeginRecord();
    form->canvas.RemoveShape(form->canvas.ShapesBegin().Shape());
    form->canvas.EndRecord();
    ++form->canvas.changeCount;
    SendMessageW(form->Hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
    korvath::Settle(5);
    EXPECT_EQ(g_questions, 1);
    EXPECT_EQ(CurrentSectionList().size(), 3u);
    EXPECT_FALSE(fs::exists(root / fs::path(u8"墙") / fs::path(u8"墙剖面.f")));

    // The next form keeps the first size though the main window changed; 保存 asks nothing.
    main.SetBounds(0, 0, 700, 500);
    korvath::Settle(3);
    page.OnSectionFormButton(nullptr, nullptr);
    korvath::Settle(10);
    form = Shown();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->Hwnd(), nullptr);
    GetWindowRect(form->Hwnd(), &box);
    EXPECT_EQ(box.right - box.left, width);
    EXPECT_EQ(box.bottom - box.top, height);
    form->canvas.BeginRecord();
    form->canvas.RemoveShape(form->canvas.ShapesBegin().Shape());
    form->canvas.EndRecord();
    ++form->canvas.changeCount;
    form->OnSave(nullptr, nullptr);
    korvath::Settle(10);
    EXPECT_EQ(g_questions, 1) << "保存 closes with 1";
    ASSERT_EQ(CurrentSectionList().size(), 2u);
    EXPECT_EQ(CurrentSectionList()[0].name, L"WQ2");
    EXPECT_TRUE(fs::exists(root / fs::path(u8"墙") / fs::path(u8"墙剖面.f")));

    ModuleWallForms().sectionForm.reset();
    QiangPmt_Form::Messages() = previous;
    values = before;
    ClearSectionTable();
    DestroyWindow(main.Hwnd());
    korvath::Settle(3);
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

} // namespace
} // namespace durvane
