// The roof-slab panel in the program's side panel, driven as the user drives it: "多点布置"
// draws bottom-bar members by their diagonal, one too narrow makes none; "点布" and "批量布置"
// lay them in the panels that walls close (formwork edition); the 盖筋 page draws cover bars
// over a wall from a bar of the imported drawing (full edition).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/gui_tests/module_on_screen.h"
#include "plugins/korvath/commands/draw/gui_tests/test_column.h"
#include "plugins/korvath/forms/gui_tests/test_wall.h"
#include "plugins/korvath/specs/roof_slab_bar_set.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/document/tool/tool_get_cad_entity.h"
#include "tolvek/sys/document/tool/tool_get_entity.h"
#include "tolvek/sys/document/tool/tool_get_point.h"

namespace drawgui {
namespace {

// The host's edition tag "m001" (the formwork edition).
constexpr std::int32_t kFormworkEdition = 'm' | ('0' << 8) | ('0' << 16) | ('1' << 24);

// The list is a function-local static, so it outlives a single test: a test that reads it clears
// it before the action whose messages it wants.
std::vector<std::wstring>& Messages() {
    static std::vector<std::wstring> messages;
    return messages;
}

// The hook is a plain function and ignores its context pointer, so what it hears goes to the
// shared list. A null text is kept as an empty entry, so that the call still counts, and the
// answer is IDOK.
int RecordMessage(void*, HWND, const wchar_t* text, const wchar_t*, UINT) {
    Messages().emplace_back(text != nullptr ? text : L"");
    return IDOK;
}

// Carries the wanted caption in and the matching windows out through the one LPARAM that
// EnumChildWindows passes on.
struct Search {
    std::wstring text;
    std::vector<HWND> found;
};

// The caption must match in full; the buffer holds 63 characters, so a longer one would be cut and
// never match. IsWindowVisible also fails for a child of a hidden parent, which leaves out buttons
// of the same caption on hidden pages. Returning TRUE keeps the enumeration going, so that
// duplicates are found too.
BOOL CALLBACK CollectVisible(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<Search*>(context);
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    if (std::wstring(text) == search->text && IsWindowVisible(window)) search->found.push_back(window);
    return TRUE;
}

class RoofFormOnScreen : public ModuleOnScreen {
protected:
    const wchar_t* ModulePath() const override { return KORVATH_MODULE_PATH_W; }
    double Scale() const override { return 20.0; }
    sys::Point2d Centre() const override { return {3000.0, 3000.0}; }
    void RegisterTestClasses() override {
        theAppF.RegisterEntityClass(&TestWall::ClassDesc);
        theAppF.RegisterEntityClass(&TestColumn::ClassDesc);
    }
    void SetUp() override {
        // Set ahead of the base SetUp, so that whatever it starts already finds the edition tag.
        host_.editionTag = edition_;
        ModuleOnScreen::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be asked for here before the host's callbacks are used.
        if (IsSkipped() || HasFatalFailure()) return;
        // Checked before at(), which would throw on a missing name instead of giving a readable
        // test failure.
        ASSERT_EQ(host_.callbacks.count(L"屋面板"), 1u);
        host_.callbacks.at(L"屋面板")();
        viewtest::Pump();
        // The panel is taken as the first child of the pane. A test that closes the panel and
        // opens it again must fetch this handle anew.
        panel_ = GetWindow(Pane(), GW_CHILD);
        ASSERT_NE(panel_, nullptr);
    }
    // Needs exactly one visible window of that caption: none means the button is not on the page
    // shown, two would leave the target open. A failed assertion leaves only this function, not
    // the calling test.
    void ClickButton(const wchar_t* caption) {
        Search search{caption, {}};
        EnumChildWindows(panel_, CollectVisible, reinterpret_cast<LPARAM>(&search));
        ASSERT_EQ(search.found.size(), 1u) << "one visible button";
        RECT r{};
        GetWindowRect(search.found[0], &r);
        // The click goes to the middle of the button in screen coordinates, and the move is pumped
        // through before the press.
        PlatformInjectMouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        viewtest::Pump();
    }
    // The page tab of that index, clicked where the strip shows it.
    void ClickTab(int index) {
        HWND strip = nullptr;
        // Only direct children of the panel are looked at, so a tab strip nested deeper would not
        // be found.
        for (HWND child = GetWindow(panel_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t name[64] = {};
            GetClassNameW(child, name, 64);
            if (std::wstring(name) == L"SysTabControl32") strip = child;
        }
        ASSERT_NE(strip, nullptr);
        RECT r{};
        // The index counts from 0, so ClickTab(2) is the third tab. The message returns FALSE for
        // an index the strip does not have, which fails here before a click lands on an empty
        // rectangle.
        ASSERT_TRUE(SendMessageW(strip, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)));
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        // TCM_GETITEMRECT answers in the strip's client coordinates, while the injected mouse
        // works in screen coordinates.
        ClientToScreen(strip, &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        viewtest::Pump();
    }
    // The wall is an upright box given by its lower left and upper right corners; the callers keep
    // that order.
    void AddWall(double x0, double y0, double x1, double y1) {
        TestWall wall;
        wall.box = sys::Bound2d(sys::Point2d(x0, y0), sys::Point2d(x1, y1));
        sys::Transaction* t = Db().BeginTransaction();
        t->AddObject(&wall);
        Floor().AppendEntity(&wall);
        t->Commit();
    }
    // Four walls 200 thick closing the rectangle between their centre lines.
    void AddRoom(double x0, double y0, double x1, double y1) {
        // The two horizontal walls run through the corners and the side walls fit between them, so
        // nothing overlaps. AddRoom(0, 0, 3000, 2000) gives horizontal walls from x -100 to 3100,
        // side walls from y 100 to 1900, and a clear opening of 2800 x 1800.
        AddWall(x0 - 100, y0 - 100, x1 + 100, y0 + 100);
        AddWall(x0 - 100, y1 - 100, x1 + 100, y1 + 100);
        AddWall(x0 - 100, y0 + 100, x0 + 100, y1 - 100);
        AddWall(x1 - 100, y0 + 100, x1 + 100, y1 - 100);
    }
    // Read once in SetUp, so a derived fixture has to change it in its constructor; a change in
    // the test body comes too late.
    std::int32_t edition_ = kFormworkEdition;
    HWND panel_ = nullptr;
};

class RoofCoverFormOnScreen : public RoofFormOnScreen {
protected:
    RoofCoverFormOnScreen() { edition_ = 0; }
    void Text(sys::FloorDrawing& drawing, const wchar_t* text, double x, double y) {
        // The texts go on the same layer as the bar line they belong to.
        AddDrawing(drawing, std::make_unique<sys::CadText>(text, -1, sys::Point2d(x, y), 150.0, 0.0, 0.8, 0),
                   L"盖筋");
    }
    // The window selection of the drawing: two corners, then the right button.
    bool PickDrawing(double x0, double y0, double x1, double y1) {
        // Waits for the prompt first, so that the two corner clicks are not given to whatever ran
        // before it.
        if (WaitForPrompt<sys::Tool_GetCadEntity>() == nullptr) return false;
        Click(x0, y0);
        Click(x1, y1);
        return AnswerPrompt<sys::Tool_GetCadEntity>([&] { RightClick(x1, y1); });
    }
    // A right click with no window drawn first, which ends the selection empty.
    bool PickNothing(double x, double y) {
        return AnswerPrompt<sys::Tool_GetCadEntity>([&] { RightClick(x, y); });
    }
    // A failed read is reported but does not stop the test; the caller then compares a default
    // record.
    korvath::RoofCoverBarSet Data(sys::HandledObject* cover) {
        korvath::RoofCoverBarSet data;
        EXPECT_TRUE(cover->GetProperty(7, &data));
        return data;
    }
};

TEST_F(RoofFormOnScreen, BottomSlabsByTheirDiagonalAndNoneForANarrowOne) {
    ClickButton(L"多点布置");
    ASSERT_TRUE(ClickPoint(1000, 1000));
    ASSERT_TRUE(ClickPoint(3000, 2500));
    ASSERT_TRUE(RightClickPoint(3000, 2500)) << "the outline ends";
    // A diagonal 5 wide: refused, and the command asks for the next start point.
    ASSERT_TRUE(ClickPoint(5000, 1000));
    ASSERT_TRUE(ClickPoint(5005, 3000));
    ASSERT_TRUE(RightClickPoint(5005, 3000));
    ASSERT_TRUE(RightClickPoint(0, 0)) << "no start point: the command ends";
    ASSERT_TRUE(WaitForCommandEnd());
    // The one member is from the 2000 x 1500 outline.
    EXPECT_EQ(Members("ZrdRoofDiJin").size(), 1u);
    Shot("QUARNEL_ROOFFORM_SHOT");
}

TEST_F(RoofFormOnScreen, ClosingThePanelWritesTheSettingsAtOnceAndAFailedSaveIsReported) {
    ClickButton(L"多点布置");
    ASSERT_TRUE(ClickPoint(1000, 1000));
    ASSERT_TRUE(ClickPoint(3000, 2500));
    ASSERT_TRUE(RightClickPoint(3000, 2500));
    ASSERT_TRUE(RightClickPoint(0, 0));
    ASSERT_TRUE(WaitForCommandEnd());
    // The save's target path is built from the project's floor folder, found by name under the
    // test's root; it stays empty if there is no such folder.
    std::filesystem::path file;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root_))
        if (item.is_directory() && item.path().filename().string() == "楼层") file = item.path() / "屋面板设置.xml";
    ASSERT_FALSE(file.empty()) << "the project's floor folder";
    // A folder where the file should go: the save cannot write it.
    std::filesystem::create_directory(file);
    Messages().clear();
    // The hook is in place just while the panel closes and its messages are pumped, then taken out
    // again.
    PlatformSetMessageBoxHook(&RecordMessage, nullptr);
    DestroyWindow(panel_);
    viewtest::Pump();
    PlatformSetMessageBoxHook(nullptr, nullptr);
    // Comparing the whole list also fails on a second message or a different one.
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"屋面板设置保存失败，原文件未改动。"});
    // Again with the way clear: the file is written at once, with the advanced name.
    std::filesystem::remove(file);
    // The first panel is destroyed and its handle is dead, so the ribbon callback is run again and
    // the new panel fetched.
    host_.callbacks.at(L"屋面板")();
    viewtest::Pump();
    panel_ = GetWindow(Pane(), GW_CHILD);
    ASSERT_NE(panel_, nullptr);
    DestroyWindow(panel_);
    viewtest::Pump();
    // A plain existence test would not do: a folder of this very name stood here a moment ago.
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The slab was drawn with the first panel, whose save failed, so the advanced name can reach
    // the file only with the second panel's save.
    EXPECT_NE(text.find("Ban2+"), std::string::npos) << text;
}

TEST_F(RoofFormOnScreen, APointInARoomLaysItsBottomSlabAndARangeRightClickLaysEveryRoom) {
    // The rooms share no wall: the first ends at x 3100 and the second begins at 3900.
    AddRoom(0, 0, 3000, 2000);
    AddRoom(4000, 0, 6000, 2000);
    ClickButton(L"点布");
    ASSERT_TRUE(ClickPoint(1500, 1000));
    ASSERT_TRUE(ClickPoint(8000, 4000)) << "a point in no room: asked again";
    ASSERT_TRUE(RightClickPoint(0, 0));
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(Members("ZrdRoofDiJin").size(), 1u);

    ClickButton(L"批量布置");
    ASSERT_TRUE(ClickPoint(-500, -500));
    ASSERT_TRUE(RightClickPoint(-500, -500)) << "the right button: every room of the floor";
    ASSERT_TRUE(WaitForCommandEnd());
    // One slab from the single point and two from the range: the room that already had a slab gets
    // another, it is not passed over.
    EXPECT_EQ(Members("ZrdRoofDiJin").size(), 3u);
    Shot("QUARNEL_ROOFROOMS_SHOT");
}

TEST_F(RoofCoverFormOnScreen, ACoverBarOverAWallTakesTheDrawnBarsTextsAndTheNextName) {
    // The wall's centre line is x 0. The drawn bar crosses it from -1000 to 1000, and the lines
    // clicked at x 0 run along it.
    AddWall(-100, 0, 100, 6000);
    sys::FloorDrawing& drawing = ImportDrawing();
    Line(drawing, -1000, 2000, 1000, 2000, L"盖筋");
    Text(drawing, L"800", -800, 2050);
    Text(drawing, L"C10@150", -150, 2050);
    Text(drawing, L"900", 500, 2050);
    ClickTab(2);
    ClickButton(L"绘制");
    ASSERT_TRUE(PickDrawing(-1500, 1700, 1500, 2600));
    ASSERT_TRUE(ClickPoint(0, 1000));
    ASSERT_TRUE(ClickPoint(0, 5000));
    // The next bar: nothing picked takes the page's data; a line over no wall makes nothing.
    ASSERT_TRUE(PickNothing(2500, 2500));
    ASSERT_TRUE(ClickPoint(0, 1500));
    ASSERT_TRUE(ClickPoint(0, 4500));
    ASSERT_TRUE(PickNothing(3000, 3000));
    // x 3000 is far outside the wall, which ends at x 100.
    ASSERT_TRUE(ClickPoint(3000, 1000));
    ASSERT_TRUE(ClickPoint(3000, 5000));
    ASSERT_TRUE(PickNothing(3500, 3500));
    // Each press at a place of its own: a second one at the same place would be a double click.
    ASSERT_TRUE(RightClickPoint(4000, 4000)) << "no start point: the command ends";
    ASSERT_TRUE(WaitForCommandEnd());
    const std::vector<sys::HandledObject*> covers = Members("ZrdCover");
    // Three lines were clicked, but the one beside the wall left no bar.
    ASSERT_EQ(covers.size(), 2u);
    const korvath::RoofCoverBarSet drawn = Data(covers[0]);
    EXPECT_EQ(drawn.number, L"FJ1");
    EXPECT_EQ(drawn.bars.spec.DiameterMm(), 10);
    // In "C10@150" the diameter is 10, and this field holds the 150 after the @.
    EXPECT_EQ(drawn.bars.number, 150);
    EXPECT_EQ(drawn.leftLength, 800) << "the numbers in their order along the drawn bar";
    EXPECT_EQ(drawn.rightLength, 900);
    const korvath::RoofCoverBarSet paged = Data(covers[1]);
    EXPECT_EQ(paged.number, L"FJ2");
    EXPECT_EQ(paged.bars.spec.DiameterMm(), 8) << "the 盖筋 page's C8@200";
    EXPECT_EQ(paged.bars.number, 200);
    EXPECT_EQ(paged.leftLength, 1000);
    EXPECT_EQ(paged.rightLength, 1000);
    Shot("QUARNEL_ROOFCOVER_SHOT");
}

TEST_F(RoofCoverFormOnScreen, OnABeamEveryStraightSpanGetsACoverBar) {
    std::int32_t storey = 3000;
    Floor().GetProperty(2, &storey);
    // Columns at 0, 6000 and 12000 make two spans of 6000, matching the "(2)" in the beam's text.
    for (double x : {0.0, 6000.0, 12000.0})
        AddColumn(x, 0, storey);
    // A beam of two spans between the columns, drawn from its annotation and its path.
    sys::FloorDrawing& drawing = ImportDrawing();
    Line(drawing, 1500, 150, 1500, 1200, L"集中标注");
    AddDrawing(drawing, std::make_unique<sys::CadText>(L"KL1(2) 300x600", -1, sys::Point2d(1600, 1300), 250.0, 0.0, 0.8, 0),
               L"集中标注");
    AddDrawing(drawing, std::make_unique<sys::CadText>(L"C8@100/200(2)", -1, sys::Point2d(1600, 950), 250.0, 0.0, 0.8, 0),
               L"集中标注");
    ASSERT_EQ(host_.commands.count("BDraw"), 1u);
    Doc().RunCommand(host_.commands.at("BDraw"));
    ASSERT_NE(WaitForPrompt<sys::Tool_GetCadEntity>(), nullptr);
    Click(1400, 1700);
    Click(4200, 700);
    RightClick(4200, 700);
    sys::Tool_GetPoint* start = WaitForPrompt<sys::Tool_GetPoint>();
    // The prompts that follow are of the same type, so the previous one is passed to each wait to
    // tell the new prompt from the one just answered.
    ASSERT_NE(start, nullptr);
    Click(0, 0);
    sys::Tool_GetPoint* next = WaitForPrompt<sys::Tool_GetPoint>(start);
    ASSERT_NE(next, nullptr);
    Click(12000, 0);
    sys::Tool_GetPoint* more = WaitForPrompt<sys::Tool_GetPoint>(next);
    ASSERT_NE(more, nullptr);
    RightClick(12000, 0);
    sys::Tool_GetPoint* nextRun = WaitForPrompt<sys::Tool_GetPoint>(more);
    ASSERT_NE(nextRun, nullptr);
    // This right click gives no start for another run, and the command returns to picking drawing
    // entities, where Escape ends it.
    RightClick(9000, 2000);
    ASSERT_NE(WaitForPrompt<sys::Tool_GetCadEntity>(), nullptr);
    Key(VK_ESCAPE);
    ASSERT_TRUE(WaitForCommandEnd());
    // Both spans belong to a single beam member, which is why one click on it later can serve
    // both.
    ASSERT_EQ(Members("ZrdFoucs").size(), 1u);

    ClickTab(2);
    ClickButton(L"梁布");
    ASSERT_TRUE(PickNothing(9000, -2500));
    // The click lies in the middle of the first span, yet the second span gets its bar as well.
    ASSERT_TRUE(AnswerPrompt<sys::Tool_GetEntity>([&] { Click(3000, 0); })) << "the beam";
    ASSERT_TRUE(PickNothing(9500, -3000));
    ASSERT_TRUE(AnswerPrompt<sys::Tool_GetEntity>([&] { RightClick(10000, -2000); })) << "no beam: the command ends";
    ASSERT_TRUE(WaitForCommandEnd());
    const std::vector<sys::HandledObject*> covers = Members("ZrdCover");
    ASSERT_EQ(covers.size(), 2u) << "one per span";
    // The name advances with each bar, not with each beam picked.
    EXPECT_EQ(Data(covers[0]).number, L"FJ1");
    EXPECT_EQ(Data(covers[1]).number, L"FJ2");
    Shot("QUARNEL_ROOFBEAMCOVER_SHOT");
}

} // namespace
} // namespace drawgui
