// The opening page of the placement form: its texts checked on leaving a box, openings cut into
// the segment of an unlocked wall that holds both picked points (along the path, arcs
// included), the page's texts read when the command runs, and the openings of selected walls
// removed.
#include <cmath>
#include <deque>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/module_forms.h"
#include "plugins/durvane/forms/placement_form/form_fields.h"
#include "plugins/durvane/forms/placement_form/fz_qiang_form.h"
#include "plugins/durvane/forms/placement_form/qiang_dong_control.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace durvane {
namespace {

using testing::WallHost;

// Plays the user's part for the commands: each GetPoint hands out the next scripted point,
// GetEntities returns the scripted selection, and both record the prompt they were given so that a
// test can check wording and order.
class OpeningEditor final : public korvath::testing::NullEditor {
public:
    ui::Form pane;
    std::deque<sys::Point2d> points;
    std::vector<std::uint64_t> selection;
    std::vector<std::wstring> prompts;
    // The pane needs a window before a form can be shown in it, since ShowPanel passes pane.Hwnd()
    // as the parent.
    OpeningEditor() { pane.ShowModeless(nullptr); }
    LRESULT ShowPanel(ui::Control* form) override {
        if (auto* f = dynamic_cast<ui::Form*>(form)) {
            RECT r{0, 0, 320, 700};
            f->ShowEmbedded(pane.Hwnd(), &r);
        }
        return 0;
    }
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig*) override {
        prompts.emplace_back(prompt);
        // A default result stands for a pick that gave no point. A script of one point therefore
        // lets the first pick succeed and ends the command at the second.
        if (points.empty()) return out = sys::PromptPointResult();
        out = sys::PromptPointResult(1, L"", 0, points.front().ToPoint3d(), {});
        points.pop_front();
        return out;
    }
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter) override {
        prompts.emplace_back(prompt);
        // The first argument follows the selection: 0 when nothing is selected, 1 otherwise. The
        // filter is ignored, so locked walls reach the command as well.
        return out = sys::PromptEntitysResult(selection.empty() ? 0 : 1, L"", 0, selection, {});
    }
};

WallPathVertex V(double x, double y, float bulge = 0.0f) {
    return WallPathVertex(sys::PolyVertex(sys::Point2d(x, y), bulge), 0, 0);
}

class OpeningTab : public ::testing::Test {
protected:
    // The editor is installed before the form is shown, because its ShowPanel is what embeds the
    // form in the pane. The reset drops a form left in the module's state, so each test starts
    // from the default texts.
    void SetUp() override {
        host.document.editor = &editor;
        ModuleWallForms().placementForm.reset();
        ShowPlaceWallForm();
        ASSERT_NE(PlaceWallFormInstance(), nullptr);
    }
    // The form is held outside the fixture, so it is released here, while the editor's pane that
    // hosts its window still exists.
    void TearDown() override { ModuleWallForms().placementForm.reset(); }
    QiangDong_Control& Page() { return PlaceWallFormInstance()->openings; }
    // Puts a wall 200 thick into the database and returns its id. Its segments follow the path:
    // three vertices give segments 0 and 1.
    std::uint64_t AddWall(std::vector<WallPathVertex> path, bool locked = false) {
        auto wall = std::make_unique<CQiangGouJian>();
        wall->thickness = 200;
        wall->rowCount = 2;
        wall->path = std::move(path);
        wall->locked = locked ? 1 : 0;
        // Put takes ownership, so the plain pointer is taken first and used to build the segments
        // once the wall is in the database.
        CQiangGouJian* raw = wall.get();
        const std::uint64_t id = host.database.Put(std::move(wall), WallHost::kFloor);
        raw->RebuildSegments(false, false);
        return id;
    }
    // The id must come from AddWall; the cast is dereferenced unchecked.
    CQiangGouJian& Wall(std::uint64_t id) { return *dynamic_cast<CQiangGouJian*>(host.database.GetObject(id)); }
    WallHost host;
    OpeningEditor editor;
};

// The message boxes shown, answered at once with OK: "caption|text".
std::vector<std::wstring> g_openingBoxes;
// Returning IDOK at once keeps a box from blocking the test run, and the record lets a test assert
// that none appeared.
int CALLBACK RecordOpeningBox(void*, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    g_openingBoxes.push_back(std::wstring(caption) + L"|" + text);
    return IDOK;
}

// A height or sill level left after a change keeps its trimmed text when the text's leading
// whole number is not 0, and shows the default (800, 1000) otherwise, without a word. A negative
// height goes back to 800 too (the opening would be inside out); a sill level typed as 0 (a door
// at the floor) stays 0.
TEST_F(OpeningTab, TheTextsAreCheckedOnLeavingTheirBox) {
    QiangDong_Control& page = Page();
    EXPECT_EQ(ShownText(page.heightBox), L"800");
    EXPECT_EQ(ShownText(page.sillBox), L"1000");
    EXPECT_EQ(ShownText(page.barsBox), L"2C18");
    // The cases run in order on the same boxes, so a refused text is seen to give the default and
    // not the last good text: 0 typed after 1200 shows 800. An emptied bars box stays empty, while
    // an incomplete text such as 2C goes back to 2C18.
    struct Case {
        ui::TextBox* box;
        const wchar_t* typed;
        const wchar_t* shown;
    } const cases[] = {
        {&page.heightBox, L" 1200 ", L"1200"},
        {&page.heightBox, L"0", L"800"},
        {&page.heightBox, L"abc", L"800"},
        {&page.heightBox, L"1200abc", L"1200abc"},
        {&page.heightBox, L"900mm", L"900mm"},
        {&page.heightBox, L"-900", L"800"},
        {&page.heightBox, L"900.5", L"900.5"},
        {&page.sillBox, L"0", L"0"},
        {&page.sillBox, L"-300", L"-300"},
        {&page.sillBox, L"", L"1000"},
        {&page.sillBox, L"x1", L"1000"},
        {&page.sillBox, L"0mm", L"0mm"},
        {&page.barsBox, L"", L""},
        {&page.barsBox, L"  ", L""},
        {&page.barsBox, L"abc", L"2C18"},
        {&page.barsBox, L" 4C20 ", L"4C20"},
        {&page.barsBox, L"2C", L"2C18"},
    };
    PlatformSetMessageBoxHook(&RecordOpeningBox, nullptr);
    g_openingBoxes.clear();
    host.app.prompts.clear();
    for (const Case& c : cases) {
        c.box->SetText(c.typed);
        // Called directly in place of moving the focus, so the check runs on exactly the text just
        // set.
        page.OnEditFinished(c.box, nullptr);
        EXPECT_EQ(ShownText(*c.box), c.shown) << static_cast<const void*>(c.box) << " typed " << c.typed;
    }
    PlatformSetMessageBoxHook(nullptr, nullptr);
    EXPECT_TRUE(g_openingBoxes.empty());
    EXPECT_TRUE(host.app.prompts.empty());
}

TEST_F(OpeningTab, TheButtonsAreLaidOutInThirds) {
    QiangDong_Control& page = Page();
    // Only differences of screen coordinates are compared below, so the position of the pane does
    // not matter.
    page.OnSize(328, 147);
    RECT place{}, remove{}, height{};
    GetWindowRect(page.placeButton.Hwnd(), &place);
    GetWindowRect(page.deleteButton.Hwnd(), &remove);
    GetWindowRect(page.heightBox.Hwnd(), &height);
    // Where Scaled leaves its argument unchanged, a is (328 - 28) / 3 = 100. The place button then
    // starts 20 + 200 = 220 to the right of the delete button: two columns and the gaps between
    // them.
    const int a = (328 - Scaled(28)) / 3;
    EXPECT_EQ(place.left - remove.left, Scaled(20) + 2 * a);
    EXPECT_EQ(place.right - place.left, a);
    EXPECT_EQ(height.right - height.left, 328 - Scaled(74));
}

TEST_F(OpeningTab, AnOpeningBetweenTwoPointsOfOneStraightSegment) {
    const std::uint64_t id = AddWall({V(0, 0), V(5000, 0)});
    // The second run picks the same two points in reverse; from must still be the smaller
    // distance.
    for (const auto& order : {std::pair{1000.0, 2500.0}, std::pair{2500.0, 1000.0}}) {
        editor.points = {{order.first, 0}, {order.second, 0}};
        CmdPlaceQiangDong();
    }
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"选择洞口起点", L"选择洞口终点", L"选择洞口起点", L"选择洞口终点"}));
    const std::vector<WallOpening>& openings = Wall(id).segments.at(0).openings;
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_EQ(openings[0], openings[1]) << "the end picked first gives the same record";
    EXPECT_EQ(openings[0].from, 1000.0);
    EXPECT_EQ(openings[0].to, 2500.0);
    EXPECT_EQ(openings[0].height, 800);
    EXPECT_EQ(openings[0].bottom, 1000);
    // The default text 2C18 is split into count 2 and diameter 18.
    EXPECT_EQ(openings[0].bars.count, 2);
    EXPECT_EQ(openings[0].bars.diameterByte, 18);
    EXPECT_EQ(host.database.commits, 2);
}

TEST_F(OpeningTab, TheTextsAreReadWhenTheCommandRuns) {
    const std::uint64_t id = AddWall({V(0, 0), V(5000, 0)});
    // A text not yet left is read by its leading whole number, nothing said: 1200abc is 1200.
    // A negative height cuts nothing.
    Page().heightBox.SetText(L"-5");
    Page().sillBox.SetText(L"300");
    Page().barsBox.SetText(L"");
    // Both points lie 50 off the axis, within the half thickness of 100, so the wall still holds
    // them.
    editor.points = {{1000, 50}, {2000, -50}};
    CmdPlaceQiangDong();
    EXPECT_TRUE(Wall(id).segments.at(0).openings.empty());
    Page().heightBox.SetText(L"1200abc");
    // The box is not left, so the default of 1000 does not step in: a text without a leading
    // number is read as 0, a sill at the floor.
    Page().sillBox.SetText(L"abc");
    editor.points = {{1000, 50}, {2000, -50}};
    CmdPlaceQiangDong();
    const std::vector<WallOpening>& openings = Wall(id).segments.at(0).openings;
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0].height, 1200);
    EXPECT_EQ(openings[0].bottom, 0);
    EXPECT_EQ(openings[0].bars.count, 0);
    // The distance is the straight line from the segment's start, about 1001.25 here instead of
    // 1000.
    EXPECT_NEAR(openings[0].from, std::hypot(1000.0, 50.0), 1e-9) << "the point is not projected onto the path";
    EXPECT_TRUE(host.app.prompts.empty());
}

TEST_F(OpeningTab, PointsNotInOneSegmentOfAnUnlockedWallAddNothing) {
    const std::uint64_t corner = AddWall({V(0, 0), V(3000, 0), V(3000, 3000)});
    // Each point is inside the wall, but the first is in segment 0 and the second in segment 1.
    editor.points = {{1000, 0}, {3000, 1000}};
    CmdPlaceQiangDong();
    // The second point is 500 off the axis, well beyond the half thickness of 100.
    editor.points = {{1000, 0}, {1000, 500}};
    CmdPlaceQiangDong();
    for (const WallSegment& segment : Wall(corner).segments) EXPECT_TRUE(segment.openings.empty());
    EXPECT_EQ(host.database.commits, 2) << "committed also when no wall holds the points";

    const std::uint64_t locked = AddWall({V(0, 5000), V(4000, 5000)}, true);
    // Lies exactly over the locked wall, so the locked one must be passed over without ending the
    // search.
    const std::uint64_t under = AddWall({V(0, 5000), V(4000, 5000)});
    editor.points = {{500, 5000}, {1500, 5000}};
    CmdPlaceQiangDong();
    EXPECT_TRUE(Wall(locked).segments.at(0).openings.empty());
    EXPECT_EQ(Wall(under).segments.at(0).openings.size(), 1u);

    editor.points = {{500, 5000}};
    const int begun = host.database.begun;
    CmdPlaceQiangDong();
    EXPECT_EQ(host.database.begun, begun) << "no transaction before both points are picked";
}

TEST(OpeningDistanceAlong, FromTheSegmentStartAlongItsArc) {
    constexpr double pi = std::numbers::pi;
    const double r = 1000.0;
    // A bulge of 1 or -1 over the chord of 2000 is a half circle of radius 1000, with the sign
    // choosing the side: -1 passes through (1000, 1000), 1 through (1000, -1000). Either point is
    // a quarter turn from the start, about 1570.8 along the arc. The bulge of 0.0005 is measured
    // as a straight line, so (300, 400) gives 500.
    struct Case {
        float bulge;
        sys::Point2d p;
        double expected;
    } const cases[] = {
        {-1.0f, {1000, 1000}, pi / 2 * r},
        {-1.0f, {1000 - r * std::cos(pi / 4), r * std::sin(pi / 4)}, pi / 4 * r},
        {-1.0f, {1000 + r * std::cos(pi / 4), r * std::sin(pi / 4)}, 3 * pi / 4 * r},
        {1.0f, {1000, -1000}, pi / 2 * r},
        {1.0f, {1000 + r * std::cos(pi / 4), -r * std::sin(pi / 4)}, 3 * pi / 4 * r},
        {0.0005f, {300, 400}, 500.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(OpeningDistanceAlong(V(0, 0, c.bulge), V(2000, 0), c.p), c.expected, 1e-6) << c.bulge;
}

TEST_F(OpeningTab, DeletingEmptiesEverySegmentOfUnlockedWalls) {
    const std::uint64_t open = AddWall({V(0, 0), V(3000, 0), V(3000, 3000)});
    const std::uint64_t locked = AddWall({V(0, 5000), V(4000, 5000)}, true);
    WallOpening opening;
    opening.from = 100, opening.to = 900;
    // The openings are written straight into the segments, without the place command, so the
    // commit counted at the end is the delete command's own.
    Wall(open).segments.at(0).openings = {opening};
    Wall(open).segments.at(1).openings = {opening, opening};
    Wall(locked).segments.at(0).openings = {opening};
    editor.selection = {open, locked};
    CmdDeleteQiangDong();
    EXPECT_EQ(editor.prompts.back(), L"选择墙,删除墙内洞口");
    EXPECT_TRUE(Wall(open).segments.at(0).openings.empty());
    EXPECT_TRUE(Wall(open).segments.at(1).openings.empty());
    EXPECT_EQ(Wall(locked).segments.at(0).openings.size(), 1u);
    // One commit covers the whole selection, not one for each wall or segment.
    EXPECT_EQ(host.database.commits, 1);
}

} // namespace
} // namespace durvane
