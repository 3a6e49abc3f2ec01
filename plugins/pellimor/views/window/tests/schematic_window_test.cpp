// The connection schematic window on a display, over a project of three floors of 3000 mm:
// a schematic placed with an injected click, the question on closing, undo, an in-place edit
// applied with "确定", and the DWG export with the chosen file held open or free. With
// QUARNEL_SCHEMATIC_SHOT set to a folder, screenshots are saved there for a person to look at.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/forms/zhu_lc_setting.h"
#include "plugins/pellimor/schematics/connection_schematic_file.h"
#include "plugins/pellimor/schematics/connection_schematic_set.h"
#include "plugins/pellimor/views/floor_stub_property.h"
#include "plugins/pellimor/views/form_lj_syt.h"
#include "plugins/pellimor/views/zhu_lj_syt.h"
#include "tolvek/sys/quickcanvas/tool_get_point.h"
#include "tolvek/sys/quickgl/renderer_message.h"

namespace pellimor {
namespace {

namespace fs = std::filesystem;
using sys::Point2d;
using sys::QuickDraw;

// Empties the message queue without waiting. The count of 10000 ends the loop even when a window
// keeps making messages for itself, such as a WM_PAINT whose region is not validated.
void Pump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Looks at the condition after each pump and before the clock, so one that already holds returns
// at once and one that never holds gives false after about 10 seconds. The condition must be free
// of side effects, for it can run many times.
bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        Pump();
        if (done()) return true;
        if (GetTickCount64() - start > 10000) return false;
        // Wakes on new input or after 10 ms at the latest: the timeout lets a condition be seen
        // that another thread makes true without posting a message here.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// What the host's main window received through the DWG exchange (message 0x416).
struct DwgReceived {
    // Counted before the answer is chosen, so a request the host refuses counts too.
    int exports = 0;
    std::wstring fileName;
    std::size_t entities = 0;
    // What the host answers: whether it wrote the file.
    bool written = true;
};
// Global because a window procedure gets no fixture pointer. SetUp assigns {} to it, which also
// puts `written` back to true.
DwgReceived dwg;

// The host's main window: it makes the canvas's OpenGL renderer and takes the DWG entities.
LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The canvas gets no renderer unless this message is answered, and Open would then wait in
    // vain. `handled` is only there for the call; the returned result is the answer.
    if (message == QuickDraw::kRendererMessage) {
        bool handled = false;
        return sys::AnswerRendererMessage(wParam, lParam, handled);
    }
    // WM_USER is 0x400, so plus 22 gives 0x416. wParam points to the entity list and lParam to the
    // file name; the size and a copy of the name are kept, never the pointers, so nothing here
    // depends on how long the sender keeps them.
    if (message == WM_USER + 22) {
        ++dwg.exports;
        dwg.entities = reinterpret_cast<const std::vector<void*>*>(wParam)->size();
        dwg.fileName = reinterpret_cast<const wchar_t*>(lParam);
        return dwg.written ? 1 : 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// One message box the window wanted to show, in the order of asking.
struct Asked {
    std::wstring text, caption;
    UINT type = 0;
};
std::vector<Asked> asked;
// What the next box returns. A test must set it before the action that asks, because RecordMessage
// answers within that action.
int answer = IDNO;

// Stands in for the modal box: it returns at once, so a question raised while pumping cannot block
// the test.
int RecordMessage(HWND, const wchar_t* text, const wchar_t* caption, UINT type) {
    asked.push_back({text, caption, type});
    return answer;
}

std::wstring chosenPath;
// Stands in for the save dialog; an empty path plays the user's cancel.
std::wstring ChosenPath(HWND, const std::wstring&) { return chosenPath; }
std::vector<std::wstring> openedFolders;
void RecordFolder(const std::wstring& folder) { openedFolders.push_back(folder); }

// Does nothing when the variable is unset. When it is set, a picture that cannot be saved fails
// the test but lets it run on.
void Shot(const char* name) {
    const char* folder = std::getenv("QUARNEL_SCHEMATIC_SHOT");
    if (folder == nullptr) return;
    EXPECT_TRUE(ownx::SaveScreen(std::string(folder) + "/" + name)) << name;
}

class SchematicWindow : public ::testing::Test {
protected:
    SchematicWindow() : folder(fs::temp_directory_path() / ("pellimor_ljsyt_" + std::to_string(getpid()))),
                        project(folder.wstring()) {}

    void SetUp() override {
        REQUIRE_GLX();
        // A button left down by an earlier test would make the next injected press no new press,
        // so a held one (negative key state) is released first.
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
        fs::create_directories(folder);
        WNDCLASSW wc{};
        wc.lpfnWndProc = &MainProc;
        wc.lpszClassName = L"SchematicTestMain";
        // The result is not looked at: the class stays registered for the process, so from the
        // second test on the call fails and the class already there, with the same procedure,
        // serves.
        RegisterClassW(&wc);
        project.app.mainWindow = CreateWindowExW(0, L"SchematicTestMain", L"main", WS_POPUP, 0, 0, 1200, 900,
                                                 nullptr, nullptr, nullptr, nullptr);
        auto& database = project.document.database;
        for (int i = 0; i < 3; ++i) {
            floors[i].name = std::to_wstring(i + 1) + L"F";
            database.Store(kFloors[i], &floors[i]);
            database.buildings[0]->floors.push_back(kFloors[i]);
        }
        database.currentFloor = kFloors[0];
        // Sleeves: the default schematic draws no lap, whose length is asked of the host's
        // document; the canvas's hover search draws the shapes on its own thread, and the
        // document double records every query it answers.
        project.document.jointCode = 1;
        // The schematics live outside the fixture, so they are emptied here as well as in
        // TearDown; otherwise one test's schematics would show up in the next.
        ClearConnectionSchematics();
        asked.clear();
        answer = IDNO;
        dwg = {};
        openedFolders.clear();
        // These three slots replace the message box, the save dialog and the opening of a folder.
        // They must be set before a window is opened and used, or a real dialog could wait for a
        // person.
        Form_LjSyt::Messages() = &RecordMessage;
        Form_LjSyt::SavePaths() = &ChosenPath;
        Form_LjSyt::OpenFolder() = &RecordFolder;
    }
    // The schematic window goes first, while the project and the main window it talks to still
    // exist, and the pump delivers what its destruction posted. The main window and the folder
    // follow.
    void TearDown() override {
        DestroyConnectionSchematicWindow();
        Pump();
        ClearConnectionSchematics();
        // The handle is still null when SetUp ended before creating the window.
        if (project.app.mainWindow != nullptr) DestroyWindow(project.app.mainWindow);
        fs::remove_all(folder);
    }

    // Returns only when the canvas has its renderer, which arrives through MainProc. The checks
    // are EXPECT because gtest's ASSERT macros can only be used in functions returning void.
    Form_LjSyt& Open() {
        ShowConnectionSchematicWindow();
        Form_LjSyt* form = ConnectionSchematicWindow();
        EXPECT_NE(form, nullptr);
        Pump();
        SetForegroundWindow(form->Hwnd());
        EXPECT_TRUE(PumpUntil([form] { return form->canvas.renderer != nullptr; }));
        return *form;
    }
    // The user schematics in the canvas's order, without the default one and without removed ones.
    // The pointers are the canvas's own shapes, so the list is fetched anew after a placement,
    // undo or deletion.
    static std::vector<Zhu_LjSyt*> Users(Form_LjSyt& form) {
        std::vector<Zhu_LjSyt*> out;
        CollectUserSchematics(&form.canvas, out);
        return out;
    }
    // Goes from world millimetres to canvas pixels to screen pixels, then moves, presses and
    // releases with a pump after each, so that the canvas handles each step before the next comes.
    // The point lands on a whole pixel, which is why tests compare placed positions with a
    // tolerance.
    static void ClickAt(Form_LjSyt& form, const Point2d& world) {
        POINT p = form.canvas.WorldToScreen(world);
        ClientToScreen(form.canvasHost.Hwnd(), &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        Pump();
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        Pump();
    }
    // "示意钢筋", then a click: the new schematic placed there.
    static void Place(Form_LjSyt& form, const Point2d& world) {
        // Comparing with the count before lets this be used when schematics are already there. A
        // failed ASSERT in here leaves only Place, not the calling test.
        const std::size_t before = Users(form).size();
        form.OnSampleBarChosen(nullptr, nullptr);
        // The click must wait for the command's prompt; without one running it would be an
        // ordinary click on the canvas.
        ASSERT_TRUE(PumpUntil([&] { return form.canvas.action != nullptr; }));
        ClickAt(form, world);
        ASSERT_TRUE(PumpUntil([&] { return Users(form).size() == before + 1; }));
        // The shape can be listed before the command is over, and a test that goes on to undo or
        // close needs the command ended.
        ASSERT_TRUE(PumpUntil([&] { return !form.canvas.CommandRunning(); }));
    }
    // Closing may destroy the window or only hide it; both count.
    static bool Closed(Form_LjSyt& form) { return form.Hwnd() == nullptr || !IsWindowVisible(form.Hwnd()); }
    static void CloseBox(Form_LjSyt& form) {
        // Posted, not sent, so closing and its question run inside the pump that waits for them.
        PostMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
        ASSERT_TRUE(PumpUntil([&] { return Closed(form); }));
    }

    // In the building's order from the bottom up: index i stands at 3000 x i mm.
    static constexpr std::uint64_t kFloors[3] = {0x701, 0x702, 0x703};
    // Must stay declared before `project`, which is constructed from it; members are initialised
    // in order of declaration. The process id in the name keeps test processes running side by
    // side out of each other's files.
    fs::path folder;
    testing::OpenProject project;
    testing::ProjectFloor floors[3];
};

// Both users start without items or a set position. For equal positions ArrangeUserSchematics puts
// the later one first, so entry 1 gets 1500 x 1 and entry 0 gets 1500 x 2.
TEST_F(SchematicWindow, OpensWithTheDefaultSchematicAndTheBuildingsUsersArranged) {
    BuildingSchematics& entry = GetCurrentBuildingSchematics();
    entry.userSchematics.resize(2);
    entry.userSchematics[0].gradeLetter = 'C';
    entry.userSchematics[0].minDiameter = 25;
    entry.userSchematics[1].gradeLetter = 'B';
    entry.userSchematics[1].minDiameter = 18;
    Form_LjSyt& form = Open();
    ASSERT_EQ(form.canvas.floors.size(), 3u);
    // Two floors of 3000 mm lie below the third.
    EXPECT_EQ(form.canvas.floors[2].elevation, 6000);
    const std::vector<Zhu_LjSyt*> users = Users(form);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0]->schematic.minDiameter, 25);
    EXPECT_EQ(users[1]->position, 1500) << "the last listed stands nearest";
    EXPECT_EQ(users[0]->position, 3000);
    EXPECT_EQ(users[0]->schematic.items.size(), 3u) << "drawn once: an item for every floor";
    wchar_t caption[64] = {};
    GetWindowTextW(form.Hwnd(), caption, 64);
    EXPECT_STREQ(caption, L"默认 连接示意图");
    // A second call while the window is visible must neither replace it nor create another, hence
    // the comparison of addresses.
    ShowConnectionSchematicWindow();
    EXPECT_EQ(ConnectionSchematicWindow(), &form) << "opening a visible window again leaves the one";
    Shot("schematic_window.png");
}

TEST_F(SchematicWindow, ClosingAfterAPlacementAsksAndYesStoresTheNewSchematic) {
    Form_LjSyt& form = Open();
    Place(form, {3000, 1500});
    EXPECT_EQ(form.canvas.changeCount, 1);
    const std::vector<Zhu_LjSyt*> users = Users(form);
    ASSERT_EQ(users.size(), 1u);
    // Four pixels in world millimetres for the way through screen coordinates, plus 1 for rounding
    // to a whole position.
    EXPECT_NEAR(users[0]->position, 3000, 4 * form.canvas.PixelSize() + 1);
    EXPECT_EQ(users[0]->schematic.gradeLetter, 'C');
    EXPECT_EQ(users[0]->schematic.minDiameter, 16);
    Shot("schematic_placed.png");
    // Set before closing, for the box is answered during CloseBox.
    answer = IDYES;
    CloseBox(form);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, L"保存修改？");
    EXPECT_EQ(asked[0].caption, L"柱连接示意图");
    // A placement lives only in the canvas until it is stored; this is where it reaches the
    // building's entry.
    EXPECT_EQ(GetCurrentBuildingSchematics().userSchematics.size(), 1u);
}

// The question hangs on the net count of changes: placing makes it 1, undo 0, redo 1 and the last
// undo 0 again, so the second close must be silent.
TEST_F(SchematicWindow, NoDropsThePlacementAndPlacingThenUndoingDoesNotAsk) {
    Form_LjSyt& first = Open();
    Place(first, {3000, 1500});
    answer = IDNO;
    CloseBox(first);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(GetCurrentBuildingSchematics().userSchematics.empty());
    asked.clear();
    // From here on `first` is not used any more, as a new window has been opened.
    Form_LjSyt& form = Open();
    EXPECT_NE(form.Hwnd(), nullptr);
    EXPECT_TRUE(Users(form).empty()) << "a fresh window from the building's entry";
    Place(form, {3000, 1500});
    form.UndoChange();
    EXPECT_TRUE(Users(form).empty());
    EXPECT_EQ(form.canvas.changeCount, 0);
    form.RedoChange();
    EXPECT_EQ(Users(form).size(), 1u);
    EXPECT_EQ(form.canvas.changeCount, 1);
    form.UndoChange();
    CloseBox(form);
    EXPECT_TRUE(asked.empty()) << "no net change: no question";
}

// Confirming stores the edit without a box even though the change count is 1; only closing another
// way has to ask.
TEST_F(SchematicWindow, AnEditAppliedWithConfirmReachesTheBuildingWithoutAQuestion) {
    GetCurrentBuildingSchematics().userSchematics.resize(1);
    GetCurrentBuildingSchematics().userSchematics[0].gradeLetter = 'C';
    GetCurrentBuildingSchematics().userSchematics[0].minDiameter = 20;
    Form_LjSyt& form = Open();
    const std::vector<Zhu_LjSyt*> users = Users(form);
    ASSERT_EQ(users.size(), 1u);
    const std::wstring typed = L"=800";
    // Tag 1 is 10 x 0 + 5 x 0 + 1, the low height of floor index 0. The leading "=" carries 800 on
    // to the floors above, which is why all three items are checked. Passing the canvas is what
    // raises its change count.
    users[0]->SetText(1, typed.c_str(), static_cast<unsigned>(typed.size()), &form.canvas); // low, floor 1
    EXPECT_EQ(form.canvas.changeCount, 1);
    form.canvas.Redraw();
    Pump();
    Shot("schematic_edited.png");
    form.OnApplyClick(nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Closed(form); }));
    EXPECT_TRUE(asked.empty());
    const BuildingSchematics& entry = GetCurrentBuildingSchematics();
    ASSERT_EQ(entry.userSchematics.size(), 1u);
    const ConnectionSchematic& stored = entry.userSchematics[0];
    ASSERT_EQ(stored.items.size(), 3u);
    for (const ConnectionFloorItem& item : stored.items) EXPECT_EQ(item.lowHeight, 800);
    // The "=" spreads along one bar only, so the high heights keep 1500.
    EXPECT_EQ(stored.items[1].highHeight, 1500);
    // The default schematic is stored along with the users, with the items that drawing gave it.
    EXPECT_EQ(entry.defaultSchematic.items.size(), 3u);
}

// The per-floor settings page stand-in: it counts its repaints.
int pagePaints = 0;
LRESULT CALLBACK PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        ++pagePaints;
        PAINTSTRUCT paint;
        // BeginPaint validates the window's region. Without it WM_PAINT would come back on each
        // peek, so that one repaint would be counted thousands of times.
        BeginPaint(hwnd, &paint);
        EndPaint(hwnd, &paint);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The heights are read from the building's default schematic, so a change to its item shows in the
// text at once. Confirming must repaint a visible settings page, whose text would otherwise be out
// of date.
TEST_F(SchematicWindow, TheFloorPagesStubPropertyShowsTheHeightsOpensTheWindowAndIsRepaintedByConfirm) {
    // No item has been edited yet, so these are the heights a 3000 mm floor starts with.
    EXPECT_EQ(FloorStubHeightsText(kFloors[1]), L"高桩1500,低桩750");
    // The call returns a reference into the stored schematic, so this assignment changes the entry
    // itself.
    GetOrAddFloorItem(GetCurrentBuildingSchematics().defaultSchematic, kFloors[1]).lowHeight = 600;
    EXPECT_EQ(FloorStubHeightsText(kFloors[1]), L"高桩1500,低桩600");

    WNDCLASSW wc{};
    wc.lpfnWndProc = &PageProc;
    wc.lpszClassName = L"SchematicTestFloorPage";
    RegisterClassW(&wc);
    const HWND page = CreateWindowExW(0, L"SchematicTestFloorPage", L"page", WS_POPUP, 0, 0, 200, 100, nullptr,
                                      nullptr, nullptr, nullptr);
    ASSERT_NE(page, nullptr);
    // This page is a bare window that registers nothing, so the test fills the slot by hand.
    FloorSettingsPageWindow() = page;

    ActivateFloorStubProperty();
    Form_LjSyt* form = ConnectionSchematicWindow();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(PumpUntil([form] { return form->canvas.renderer != nullptr; }));
    // A hidden page is left alone.
    pagePaints = 0;
    // The page has not been shown yet, and applying must not count as a paint of it.
    form->ApplySchematics();
    Pump();
    EXPECT_EQ(pagePaints, 0);
    ASSERT_TRUE(PumpUntil([&] { return Closed(*form); }));

    // Made visible without activation, so the schematic window can still come to the foreground.
    ShowWindow(page, SW_SHOWNOACTIVATE);
    Pump();
    Form_LjSyt& again = Open();
    // Reset only after the window is open: showing the page and opening a window over it can paint
    // it too, and only the repaint caused by confirming is wanted.
    pagePaints = 0;
    again.OnApplyClick(nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Closed(again); }));
    // At least one, because the system may add paints of its own, for instance when the closing
    // window uncovers the page.
    EXPECT_GE(pagePaints, 1);
    // Emptied before the window is destroyed, so the slot never holds a dead handle.
    FloorSettingsPageWindow() = nullptr;
    DestroyWindow(page);
}

// Follows the row's text through the whole cycle: default heights, window opened by the row's
// button, an edit that is not yet stored, the confirm, the new heights. The inner block makes the
// page's destructor run before the last check of the slot.
TEST_F(SchematicWindow, TheRealFloorPageShowsTheStubsRegistersItsWindowAndItsButtonOpensTheWindowOnce) {
    // The settings dialog stand-in that the page is embedded in.
    WNDCLASSW wc{};
    wc.lpfnWndProc = &PageProc;
    wc.lpszClassName = L"SchematicTestFloorPage";
    RegisterClassW(&wc);
    const HWND host = CreateWindowExW(0, L"SchematicTestFloorPage", L"dialog", WS_POPUP, 0, 0, 600, 400, nullptr,
                                      nullptr, nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    ShowWindow(host, SW_SHOWNOACTIVATE);
    {
        ZhuLCSetting page;
        ui::Form* form = page.GetPage(1, kFloors[1]);
        ASSERT_NE(form, nullptr);
        page.LoadPage(form);
        const RECT area{0, 0, 600, 400};
        form->ShowEmbedded(host, &area);
        Pump();
        ASSERT_NE(form->Hwnd(), nullptr);
        // Here the page registers its own window; the test does not touch the slot.
        EXPECT_EQ(FloorSettingsPageWindow(), form->Hwnd());

        wchar_t text[ui::PropertyGrid::kTextCapacity] = {};
        page.form.GDZhuang_Pty.row.GetDisplayText(text);
        EXPECT_STREQ(text, L"高桩1500,低桩750");
        Shot("floor_settings_page.png");

        // The row's "..." button opens the schematic window; a second press keeps it.
        page.form.GDZhuang_Pty.row.Click.Fire(&page.form.grid, &page.form.GDZhuang_Pty.row);
        Form_LjSyt* opened = ConnectionSchematicWindow();
        ASSERT_NE(opened, nullptr);
        ASSERT_TRUE(PumpUntil([opened] { return opened->canvas.renderer != nullptr; }));
        const HWND first = opened->Hwnd();
        page.form.GDZhuang_Pty.row.Click.Fire(&page.form.grid, &page.form.GDZhuang_Pty.row);
        EXPECT_EQ(ConnectionSchematicWindow(), opened);
        EXPECT_EQ(opened->Hwnd(), first);

        // An edit of the window's default schematic, confirmed, is what the row shows next.
        Zhu_LjSyt* shown = nullptr;
        // The default schematic is a shape among the others; IsDefault tells it from the user
        // ones, which Users would return.
        for (const auto& entry : opened->canvas.shapes)
            if (auto* shape = dynamic_cast<Zhu_LjSyt*>(entry->shape); shape != nullptr && shape->IsDefault() == 1)
                shown = shape;
        ASSERT_NE(shown, nullptr);
        // Written straight into the shape, past SetText, so no change is counted. The row reads
        // the building's entry and not the canvas, so it keeps 750 until OnApplyClick stores the
        // shape.
        GetOrAddFloorItem(shown->schematic, kFloors[1]).lowHeight = 600;
        page.form.GDZhuang_Pty.row.GetDisplayText(text);
        EXPECT_STREQ(text, L"高桩1500,低桩750") << "nothing stored before 确定";
        opened->OnApplyClick(nullptr, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return Closed(*opened); }));
        page.form.GDZhuang_Pty.row.GetDisplayText(text);
        EXPECT_STREQ(text, L"高桩1500,低桩600");

        // The page's window goes with its dialog: the slot is cleared.
        DestroyWindow(host);
        Pump();
        EXPECT_EQ(FloorSettingsPageWindow(), nullptr);
    }
    EXPECT_EQ(FloorSettingsPageWindow(), nullptr);
}

// Runs one path through four exports: file held open (warned, host not asked), file free (written,
// folder opened), dialog cancelled (nothing happens), host answering 0 (told, no folder).
TEST_F(SchematicWindow, AnExportIntoAFileHeldOpenWarnsAndWritesNothingElseTheHostTakesIt) {
    Form_LjSyt& form = Open();
    chosenPath = folder.wstring() + L"/schematics.dwg";
    // The temporary stream is closed at the end of this statement, so the test itself does not
    // hold the file when it is opened next.
    std::ofstream(folder / "schematics.dwg") << "x";
    // Share mode 0 refuses any other opening for as long as the handle lives, as a program holding
    // the drawing open would.
    HANDLE held = CreateFileW(chosenPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    form.OnExportClick(nullptr, nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, chosenPath + L"处于打开状态，无法写入");
    EXPECT_EQ(asked[0].caption, L"警告");
    // The type also carries the buttons, so only the icon's bits are compared.
    EXPECT_EQ(asked[0].type & MB_ICONEXCLAMATION, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(dwg.exports, 0);
    EXPECT_TRUE(openedFolders.empty());
    // Released before the file is read back, since the reading would be refused as well.
    CloseHandle(held);
    std::string kept;
    std::getline(std::ifstream(folder / "schematics.dwg"), kept);
    EXPECT_EQ(kept, "x") << "the held file is not touched";
    asked.clear();
    form.OnExportClick(nullptr, nullptr);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(dwg.exports, 1);
    EXPECT_EQ(dwg.fileName, chosenPath);
    // A loose lower bound: bar, joint and two numbers for each of 2 bars on 3 floors are already
    // 24 pieces of the picture, before bar ends, label and elevation mark.
    EXPECT_GT(dwg.entities, 20u);
    ASSERT_EQ(openedFolders.size(), 1u);
    EXPECT_EQ(openedFolders[0], folder.wstring());
    chosenPath.clear();
    form.OnExportClick(nullptr, nullptr);
    EXPECT_EQ(dwg.exports, 1) << "a cancelled dialog ends the export";

    // A host that could not write the file (no DWG exchange library, a full disk) answers 0:
    // the user is told and no folder is opened as if the drawing were there.
    chosenPath = folder.wstring() + L"/schematics.dwg";
    dwg.written = false;
    form.OnExportClick(nullptr, nullptr);
    dwg.written = true;
    // MainProc counts the request before it answers 0, so the count rises though no file was
    // written.
    EXPECT_EQ(dwg.exports, 2);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, L"导出失败，检查DWG文件是否未在使用！");
    EXPECT_EQ(asked[0].caption, L"提示");
    EXPECT_EQ(openedFolders.size(), 1u) << "only the export that was written opened its folder";
}

// Confirming the form does two things, storing the choices and starting the placement, and a
// refused bar must do neither. The placed schematic then has to carry the stored grade and length.
TEST_F(SchematicWindow, TheSampleBarDropDownShowsTheStoredBarsAndItsConfirmStoresThemAndPlaces) {
    Form_LjSyt& form = Open();
    form.OnSampleBarClick(nullptr, nullptr);
    Form_ShiLiGangJin& popup = form.sampleBarDropDown;
    ASSERT_TRUE(PumpUntil([&] { return popup.Hwnd() != nullptr && IsWindowVisible(popup.Hwnd()); }));
    wchar_t text[16] = {};
    popup.bars.GetText(text, 16);
    EXPECT_STREQ(text, L"C16");
    EXPECT_FALSE(IsWindowEnabled(popup.length.Hwnd())) << "a butt weld takes no length";
    Shot("schematic_sample_bar.png");
    // A diameter the schematic cannot keep (B300 would be B44) is refused on the prompt line, no
    // box; the form stays open on C16, nothing stored, not even the letter.
    popup.types.SetSelectedIndex(2);
    for (const auto& [typed, said] : {std::pair{L"B300", L"适用钢筋 300 不在 0～255 之间，请重新输入"},
                                      std::pair{L"B-5", L"适用钢筋 -5 不在 0～255 之间，请重新输入"}}) {
        // Box and prompt records are emptied on each pass, so each typed bar is judged by its own
        // messages.
        asked.clear();
        project.app.prompts.clear();
        popup.bars.SetText(typed);
        popup.OnConfirm(nullptr, nullptr);
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(project.app.prompts, std::vector<std::wstring>{said});
        popup.bars.GetText(text, 16);
        EXPECT_STREQ(text, L"C16");
        EXPECT_TRUE(IsWindowVisible(popup.Hwnd()));
        EXPECT_EQ(StoredSchematicChoices().gradeLetter, 'C');
        EXPECT_EQ(StoredSchematicChoices().minDiameter, 16);
        EXPECT_NE(StoredSchematicChoices().jointType, 2);
    }
    asked.clear();
    // The lower-case letter is deliberate: it has to be stored as 'B'.
    popup.bars.SetText(L"b25");
    popup.types.SetSelectedIndex(2);
    // Called by hand after the index is set from code, so the test does not rely on a selection
    // notice arriving; it is what enables the length box.
    popup.OnKindChanged(nullptr, nullptr);
    EXPECT_TRUE(IsWindowEnabled(popup.length.Hwnd()));
    popup.length.SetText(L"45d");
    popup.OnConfirm(nullptr, nullptr);
    EXPECT_EQ(StoredSchematicChoices().gradeLetter, 'B');
    EXPECT_EQ(StoredSchematicChoices().minDiameter, 25);
    EXPECT_EQ(StoredSchematicChoices().jointType, 2);
    EXPECT_EQ(StoredSchematicChoices().lengthText, L"45d");
    ASSERT_TRUE(PumpUntil([&] { return form.canvas.action != nullptr; })) << "the placement prompt";
    ClickAt(form, {3000, 1500});
    ASSERT_TRUE(PumpUntil([&] { return Users(form).size() == 1; }));
    EXPECT_EQ(Users(form)[0]->schematic.gradeLetter, 'B');
    EXPECT_EQ(Users(form)[0]->schematic.items[0].lengthText, L"45d");
    // The choices outlast the window and the fixture, so the defaults are put back for later tests
    // that expect C16.
    StoredSchematicChoices() = SchematicChoices();
}

// One user schematic, C20 with butt welds on every floor: it stands at 1500.
class SchematicCommands : public SchematicWindow {
protected:
    void SetUp() override {
        SchematicWindow::SetUp();
        ConnectionSchematic user;
        user.gradeLetter = 'C';
        user.minDiameter = 20;
        // The order is low height, high height, length text, joint type, floor id. Type 0 on each
        // floor differs from the chosen type 1, so a changed floor is easy to tell.
        for (std::uint64_t id : kFloors) user.items.push_back({750, 1500, L"", 0, id});
        GetCurrentBuildingSchematics().userSchematics = {user};
        LapJointTypeIndex() = 1; // 套筒
        LapJointLength() = L"";
    }
    void TearDown() override {
        LapJointTypeIndex() = 2;
        LapJointLength() = L"1.4*Lae";
        SchematicWindow::TearDown();
    }
    // One joint type for each floor, in item order, so a test can compare the whole schematic at
    // once.
    static std::vector<int> JointTypes(const Zhu_LjSyt& shape) {
        std::vector<int> out;
        for (const ConnectionFloorItem& item : shape.schematic.items) out.push_back(item.jointType);
        return out;
    }
    static void WaitForPrompt(Form_LjSyt& form) {
        ASSERT_TRUE(PumpUntil([&] { return form.canvas.action != nullptr; }));
    }
    static void WaitForEnd(Form_LjSyt& form) {
        ASSERT_TRUE(PumpUntil([&] { return !form.canvas.CommandRunning(); }));
    }
};

TEST_F(SchematicCommands, AClickOnAJointGivesThatFloorTheStoredJointAndAClickBesideCountsToo) {
    Form_LjSyt& form = Open();
    ASSERT_EQ(Users(form).size(), 1u);
    Zhu_LjSyt& shape = *Users(form)[0];
    ASSERT_EQ(shape.position, 1500);
    form.OnJointChosen(nullptr, nullptr);
    WaitForPrompt(form);
    // The low bar stands at the schematic's position, 1500, and its joint on the first floor 750
    // mm above elevation 0. The high bar stands 400 to the right.
    ClickAt(form, {1500, 750}); // the low joint of the first floor
    WaitForEnd(form);
    EXPECT_EQ(JointTypes(shape), (std::vector<int>{1, 0, 0})) << "the floor's item serves both bars";
    EXPECT_EQ(form.canvas.changeCount, 1);
    form.OnJointChosen(nullptr, nullptr);
    WaitForPrompt(form);
    // The low bar's joints near here are at 3000 + 750 = 3750 and 6000 + 750 = 6750, so 4500 lies
    // on plain bar. The high joint of this floor is at the same height but at x 1900.
    ClickAt(form, {1500, 4500}); // the bar between two joints
    WaitForEnd(form);
    EXPECT_EQ(JointTypes(shape), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(form.canvas.changeCount, 2) << "a selection that hits no joint still counts";
    // The count is 2, yet only the first command left a record, so one undo takes back the joint
    // and brings the count to 1.
    form.UndoChange(); // the miss changed no shape: it left nothing to undo
    EXPECT_EQ(JointTypes(shape), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(form.canvas.changeCount, 1);
}

TEST_F(SchematicCommands, ACopyIsPlacedWhereClickedAndTheDefaultCannotBeCopied) {
    Form_LjSyt& form = Open();
    form.OnCopyClick(nullptr, nullptr);
    WaitForPrompt(form);
    // The default stands at x 0. Refusing it must leave the command running and waiting, so the
    // next click can still pick a user schematic.
    ClickAt(form, {0, 4500}); // the default schematic: not taken
    Pump();
    EXPECT_TRUE(form.canvas.CommandRunning());
    ClickAt(form, {1500, 4500});
    // Waiting for the jig makes sure the first click was taken as the pick; otherwise the next one
    // could be read as another pick.
    ASSERT_TRUE(PumpUntil([&] { return form.canvas.jig.load() != nullptr; })) << "the copy follows the cursor";
    ClickAt(form, {4000, 4500});
    WaitForEnd(form);
    const std::vector<Zhu_LjSyt*> users = Users(form);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_NEAR(users[1]->position, 4000, 4 * form.canvas.PixelSize() + 1);
    EXPECT_EQ(users[1]->schematic.minDiameter, 20);
    EXPECT_EQ(form.canvas.changeCount, 1);
    Shot("schematic_copied.png");
}

// Only a click places the copy: a typed text, a point written as x,y among them, ends the
// command as a cancel does, the copy discarded and nothing said.
TEST_F(SchematicCommands, ACopysPlaceTypedIsNoClickAndEndsTheCommand) {
    for (const std::wstring text : {L"4000,4500", L"abc"}) {
        Form_LjSyt& form = Open();
        form.OnCopyClick(nullptr, nullptr);
        WaitForPrompt(form);
        ClickAt(form, {1500, 4500});
        ASSERT_TRUE(PumpUntil([&] { return form.canvas.jig.load() != nullptr; }))
            << "the copy follows the cursor " << ::testing::PrintToString(text);
        // Injected characters go to the window with the focus, so the canvas must have it before
        // typing.
        SetFocus(form.canvas.Window());
        // The command asks twice. Status 0 on a point prompt means it still waits for an answer,
        // so the text typed next goes to the placing.
        const auto unanswered = [&] {
            const auto* prompt = dynamic_cast<const sys::Tool_GetPoint*>(form.canvas.action);
            return prompt != nullptr && prompt->status == 0;
        };
        ASSERT_TRUE(PumpUntil(unanswered));
        project.app.prompts.clear();
        for (wchar_t c : text) PlatformInjectChar(c, 0);
        PlatformInjectKey(VK_RETURN, TRUE, 0, 0);
        PlatformInjectKey(VK_RETURN, FALSE, 0, 0);
        WaitForEnd(form);
        EXPECT_EQ(Users(form).size(), 1u) << ::testing::PrintToString(text);
        EXPECT_EQ(form.canvas.changeCount, 0) << ::testing::PrintToString(text);
        EXPECT_EQ(project.app.prompts, std::vector<std::wstring>{}) << ::testing::PrintToString(text);
        // The next text needs a fresh window with the single stored schematic and no changes.
        DestroyConnectionSchematicWindow();
        Pump();
    }
}

// The default can be selected, so it is the deletion itself that must pass over it: the count
// stays 0, while deleting the user schematic counts 1 and can be undone.
TEST_F(SchematicCommands, TheDeleteKeyRemovesTheSelectedUserSchematicsButNeverTheDefault) {
    Form_LjSyt& form = Open();
    SetFocus(form.canvasHost.Hwnd());
    ClickAt(form, {0, 4500});
    ASSERT_TRUE(PumpUntil([&] { return !form.canvas.selection.empty(); }));
    PlatformInjectKey(VK_DELETE, TRUE, 0, 0);
    PlatformInjectKey(VK_DELETE, FALSE, 0, 0);
    // The key only starts the command; without this pump WaitForEnd could find nothing running and
    // return before the deletion had begun.
    Pump();
    WaitForEnd(form);
    EXPECT_EQ(Users(form).size(), 1u);
    EXPECT_EQ(form.canvas.changeCount, 0) << "nothing removed: no change";
    ClickAt(form, {1500, 4500});
    // Exactly one: the default selected before must no longer be in the selection.
    ASSERT_TRUE(PumpUntil([&] { return form.canvas.selection.size() == 1; }));
    PlatformInjectKey(VK_DELETE, TRUE, 0, 0);
    PlatformInjectKey(VK_DELETE, FALSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return Users(form).empty(); }));
    EXPECT_EQ(form.canvas.changeCount, 1);
    form.UndoChange();
    EXPECT_EQ(Users(form).size(), 1u);
}

} // namespace
} // namespace pellimor
