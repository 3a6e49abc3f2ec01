// The wall rebar editing form without a window: the wall's bars split into one-position copies
// by segment (vertical bars by the segments' outline pieces), what the elevation collects of the
// current segment and row and groups, the horizontal copies taken by the elevation and given
// back, the closing question after edits (No leaves the wall as it was, Yes writes the copies
// back and locks the wall), the partners above moved onto the edited ends beyond 10 mm and
// dowels under a hooked top, and the wall's double click reaching the form.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/forms/tests/l_shaped_wall.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/quick/vector_image.h"

namespace durvane {
namespace {

using testing::WallHost;

// Notes the dialogs the document's editor is asked to show.
class DialogEditor final : public korvath::testing::NullEditor {
public:
    std::vector<std::wstring> captions;
    LRESULT ShowDialog(ui::Control* form) override {
        if (auto* editor = dynamic_cast<Form_QGangJin*>(form)) {
            wchar_t caption[32] = {};
            editor->GetText(caption, 32);
            captions.emplace_back(caption);
            segmentsSplit = editor->verticalBars.size();
        }
        return 0;
    }
    std::size_t segmentsSplit = 0;
};

int answer = IDNO;
int questions = 0;
std::wstring question;
int Answer(HWND, const wchar_t* text, const wchar_t* caption, UINT) {
    ++questions;
    question = std::wstring(text) + L"|" + caption;
    return answer;
}

class WallRebarEditor : public ::testing::Test {
protected:
    void SetUp() override {
        host.document.editor = &editor;
        previous = Form_QGangJin::Messages();
        Form_QGangJin::Messages() = Answer;
        questions = 0;
        answer = IDNO;
        std::unique_ptr<CQiangGouJian> made = MakeLShapedWall();
        wall = made.get();
        wallId = host.database.Put(std::move(made), WallHost::kFloor);
    }
    void TearDown() override { Form_QGangJin::Messages() = previous; }

    static QiangBarPoint At(double x, double y, double bottom = 0, double top = 0) {
        QiangBarPoint point;
        point.bottom = sys::Point3d(x, y, bottom);
        point.top = sys::Point3d(x, y, top);
        return point;
    }

    std::uint64_t AddVertical(std::vector<QiangBarPoint> points, int depth = 0, int stub = 0) {
        auto bar = std::make_unique<CQiang_LiJin>();
        bar->spec = sys::GradeDiameter(3, 16);
        bar->dowelDepth = depth;
        bar->dowelStub = stub;
        bar->points = std::move(points);
        bar->SetOwnerId(wallId);
        const std::uint64_t id = host.database.Put(std::move(bar), WallHost::kFloor);
        wall->verticalBars.push_back(id);
        return id;
    }

    std::uint64_t AddHorizontal(const sys::Point2d& a, const sys::Point2d& b, std::vector<std::int32_t> levels,
                                float bulge = 0.0f) {
        auto bar = std::make_unique<CQiang_SPGangJin>(wallId, 200);
        bar->spec = sys::RebarSpacingSpec::FromText(L"C12@200");
        QiangBarPath path{QiangBarVertex(a.x, a.y, 0), QiangBarVertex(b.x, b.y, 0)};
        path[0].bulge = bulge;
        bar->runs.emplace_back(path, std::move(levels), kRunSame);
        const std::uint64_t id = host.database.Put(std::move(bar), WallHost::kFloor);
        HorizontalBarEntry entry;
        entry.barId = id;
        wall->horizontalBars.push_back(entry);
        return id;
    }

    WallHost host;
    DialogEditor editor;
    CQiangGouJian* wall = nullptr;
    std::uint64_t wallId = 0;
    Form_QGangJin::MessageFunction previous = nullptr;
};

TEST_F(WallRebarEditor, EveryBarPositionIsCopiedToTheFirstSegmentHoldingItOrDropped) {
    // Inside segment 0; on its outline; 0.8 mm outside it (a diagonal neighbour is inside);
    // inside segment 1 only; outside both.
    AddVertical({At(500, -75), At(800, -100), At(1100, -100.8), At(3075, 1000), At(9000, 9000)});
    AddHorizontal(sys::Point2d(0, -75), sys::Point2d(3000, -75), {100, 300});
    Form_QGangJin form(wall);
    ASSERT_EQ(form.verticalBars.size(), 2u);
    ASSERT_EQ(form.verticalBars[0].size(), 3u);
    ASSERT_EQ(form.verticalBars[1].size(), 1u);
    for (const auto& copy : form.verticalBars[0]) EXPECT_EQ(copy->points.size(), 1u);
    EXPECT_DOUBLE_EQ(form.verticalBars[1][0]->points[0].bottom.x, 3075);
    // One copy per level of the run, each with that one level.
    ASSERT_EQ(form.horizontalBars[0].size(), 2u);
    EXPECT_TRUE(form.horizontalBars[1].empty());
    EXPECT_EQ(form.horizontalBars[0][0]->RunIndices(0), std::vector<std::int32_t>{100});
    EXPECT_EQ(form.horizontalBars[0][1]->RunIndices(0), std::vector<std::int32_t>{300});
}

// Segment 0 cut by a column standing on it from x 1000 to 1400: two pieces, the second ending at
// x 2900 where segment 1's piece takes the corner. The band of segment 0's thickness runs on
// through the column and the corner (x -100 .. 3100); the pieces decide.
TEST_F(WallRebarEditor, VerticalBarsGoByTheSegmentsPiecesNotByItsBand) {
    const auto box = [](double x0, double y0, double x1, double y1) {
        return WallLoopVertices{
            sys::PolyVertex(sys::Point2d(x0, y0), 0), sys::PolyVertex(sys::Point2d(x1, y0), 0),
            sys::PolyVertex(sys::Point2d(x1, y1), 0), sys::PolyVertex(sys::Point2d(x0, y1), 0)};
    };
    wall->segments[0].loops = {box(0, -100, 1000, 100), box(1400, -100, 2900, 100)};
    wall->segments[1].loops = {box(2900, -100, 3100, 2000)};
    struct Case {
        sys::Point2d at;
        int segment; // -1: dropped
    };
    const Case cases[] = {
        {{500, 0}, 0},       // the first piece
        {{2000, 50}, 0},     // the second piece
        {{1399.5, 0}, 0},    // 0.5 into the column, 1 mm along a diagonal in the second piece
        {{1200, 0}, -1},     // inside the column: in the band, in no piece
        {{3000, 0}, 1},      // the corner: in segment 0's band, in segment 1's piece
        {{2899.5, 99.5}, 0}, // on the second piece's corner side, first in segment order
    };
    std::vector<QiangBarPoint> points;
    for (const Case& c : cases)
        points.push_back(At(c.at.x, c.at.y));
    AddVertical(points);
    Form_QGangJin form(wall);
    ASSERT_EQ(form.verticalBars.size(), 2u);
    std::vector<std::vector<double>> xs(2);
    for (std::size_t s = 0; s < 2; ++s)
        for (const auto& copy : form.verticalBars[s])
            xs[s].push_back(copy->points[0].bottom.x);
    std::vector<std::vector<double>> want(2);
    for (const Case& c : cases)
        if (c.segment >= 0) want[static_cast<std::size_t>(c.segment)].push_back(c.at.x);
    EXPECT_EQ(xs[0], want[0]);
    EXPECT_EQ(xs[1], want[1]);
}

// A horizontal run whose reference point lies in no segment still goes to a segment it runs
// along when its first edge touches that segment's band, and that edge is the arc it draws, not
// its chord. Segment 0's band is y -100 .. 100 from x -100 to 3100; each run is one edge of
// chord 2000 along x, its reference point a quarter along its arc, or the chord's middle.
TEST_F(WallRebarEditor, AHorizontalRunGoesByItsFirstEdgeAsDrawnWhenItsReferencePointMissesTheWall) {
    // The arc of bulge -0.35 over the chord (500, -400) .. (2500, -400): sweep 4·atan 0.35 = 77.16°,
    // radius 1000 / sin 38.58° = 1603.6, centre (1500, -1653.6); its middle rises by the sag
    // 1000 × 0.35 = 350 to y -50, inside the band, while the point a quarter along it, 19.29°
    // past the start, lies at (970.3, -1653.6 + 1603.6 × sin 109.29° = -140.0), below the band.
    struct Case {
        sys::Point2d a, b;
        float bulge;
        int segment; // -1: the run is left out
    };
    const Case cases[] = {
        {{500, -400}, {2500, -400}, -0.35f, 0}, // the arc rises into the band, the chord does not
        {{500, -400}, {2500, -400}, 0.35f, -1}, // the arc bends away from the wall
        {{500, -400}, {2500, -400}, 0.0f, -1},  // straight, 300 below the band
        {{-1900, 0}, {100, 0}, 0.0f, 0},        // middle (-900, 0) off the wall, the edge across its end
    };
    for (const Case& c : cases) {
        wall->horizontalBars.clear();
        AddHorizontal(c.a, c.b, {100}, c.bulge);
        Form_QGangJin form(wall);
        ASSERT_EQ(form.horizontalBars.size(), 2u);
        const int found = !form.horizontalBars[0].empty() ? 0 : !form.horizontalBars[1].empty() ? 1 : -1;
        EXPECT_EQ(found, c.segment) << "bulge " << c.bulge << " from x " << c.a.x;
    }
}

TEST_F(WallRebarEditor, TheElevationCollectsTheBarsOfTheShownSegmentAndRowOnly) {
    AddVertical({At(500, -75), At(700, 75), At(3075, 1000)});
    Form_QGangJin form(wall);
    std::vector<CQiang_LiJin*> rowZero;
    form.CollectVerticalBars(rowZero);
    ASSERT_EQ(rowZero.size(), 1u);
    EXPECT_DOUBLE_EQ(rowZero[0]->points[0].bottom.x, 500);
    form.currentRow = 1;
    std::vector<CQiang_LiJin*> rowOne;
    form.CollectVerticalBars(rowOne);
    ASSERT_EQ(rowOne.size(), 1u);
    EXPECT_DOUBLE_EQ(rowOne[0]->points[0].bottom.x, 700);
    form.currentSegment = 1;
    form.currentRow = 0;
    std::vector<CQiang_LiJin*> second;
    form.CollectVerticalBars(second);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_DOUBLE_EQ(second[0]->points[0].bottom.x, 3075);
}

TEST_F(WallRebarEditor, AlikeBarsMakeOneGroupAndADowelPairsWithTheBarItMeets) {
    // Two bars from 0; a dowel whose top meets the first bar's foot; one that meets none.
    AddVertical({At(500, -75, 0, 0), At(700, -75, 0, 0)});
    AddVertical({At(500, -75, -600, 0), At(1500, -75, -600, 5)}, 600, -600 + 1);
    Form_QGangJin form(wall);
    std::vector<CQiang_LiJin*> bars;
    form.CollectVerticalBars(bars);
    ASSERT_EQ(bars.size(), 4u);
    form.elevationView.rowStart = sys::Point2d(0, -75);
    auto groups = form.elevationView.GroupVerticalBars(bars);
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups[0].size(), 2u);
    EXPECT_TRUE(groups[0][0].hasUpper);
    EXPECT_TRUE(groups[0][0].hasLower);
    EXPECT_FALSE(groups[0][1].hasLower);
    EXPECT_FLOAT_EQ(groups[0][1].upper.position, 700);
    ASSERT_EQ(groups[1].size(), 1u);
    EXPECT_FALSE(groups[1][0].hasUpper);
    EXPECT_EQ(groups[1][0].MainBar(), groups[1][0].lower.bar);
}

TEST_F(WallRebarEditor, AlikeBarsThatContinueDifferentBarsBelowStandInGroupsOfTheirOwn) {
    AddVertical({At(500, -75, 0, 0), At(700, -75, 0, 0), At(900, -75, 0, 0)});
    Form_QGangJin form(wall);
    std::vector<CQiang_LiJin*> bars;
    form.CollectVerticalBars(bars);
    ASSERT_EQ(bars.size(), 3u);
    form.elevationView.rowStart = sys::Point2d(0, -75);
    struct Case {
        std::uint64_t links[3];
        std::vector<std::size_t> sizes;
    } cases[] = {{{0, 0, 0}, {3}}, {{41, 41, 41}, {3}}, {{41, 42, 41}, {2, 1}}, {{41, 0, 42}, {1, 1, 1}}};
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < 3; ++i) bars[i]->points[0].lowerLink = c.links[i];
        std::vector<std::size_t> sizes;
        for (const auto& group : form.elevationView.GroupVerticalBars(bars)) sizes.push_back(group.size());
        EXPECT_EQ(sizes, c.sizes) << c.links[0] << "," << c.links[1] << "," << c.links[2];
    }
}

TEST_F(WallRebarEditor, TheShownHorizontalBarsLeaveTheListsAndComeBackAsCopies) {
    AddHorizontal(sys::Point2d(0, -75), sys::Point2d(3000, -75), {100, 300});
    AddHorizontal(sys::Point2d(0, 75), sys::Point2d(3000, 75), {100});
    Form_QGangJin form(wall);
    ASSERT_EQ(form.horizontalBars[0].size(), 3u);
    form.elevationView.Build();
    // Row 0's two levels are held by the elevation; row 1's stays listed.
    EXPECT_EQ(form.horizontalBars[0].size(), 1u);
    std::vector<CQiang_SPGangJin*> shown;
    form.elevationView.CollectHorizontalBars(shown);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(form.elevationView.horizontalGroupCount, 1);
    form.ReturnHorizontalBars(shown);
    ASSERT_EQ(form.horizontalBars[0].size(), 3u);
    EXPECT_NE(form.horizontalBars[0][1].get(), shown[0]);
    EXPECT_EQ(form.horizontalBars[0][1]->RunIndices(0), std::vector<std::int32_t>{100});
}

TEST_F(WallRebarEditor, ClosingAsksOnlyAfterEditsAndNoLeavesTheWallAsItWas) {
    const std::uint64_t bar = AddVertical({At(500, -75)});
    {
        Form_QGangJin form(wall);
        form.OnClosing(0);
        EXPECT_EQ(questions, 0);
    }
    {
        Form_QGangJin form(wall);
        form.editCount = 1;
        form.OnClosing(0);
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(question, L"保存修改？|墙");
    }
    EXPECT_EQ(host.database.begun, 0);
    EXPECT_EQ(wall->verticalBars, std::vector<std::uint64_t>{bar});
    EXPECT_FALSE(wall->IsLocked());
    // 确定并关闭 closes with 1, which asks nothing.
    Form_QGangJin confirmed(wall);
    confirmed.editCount = 3;
    confirmed.OnClosing(1);
    EXPECT_EQ(questions, 1);
}

TEST_F(WallRebarEditor, YesWritesTheCopiesBackAndLocksTheWall) {
    const std::uint64_t old = AddVertical({At(500, -75), At(700, -75)});
    AddHorizontal(sys::Point2d(0, -75), sys::Point2d(3000, -75), {100, 300});
    answer = IDYES;
    Form_QGangJin form(wall);
    form.elevationView.Build(); // the horizontal copy is held by the elevation
    form.editCount = 1;
    form.OnClosing(0);
    EXPECT_EQ(host.database.commits, 3) << "the wall, then the partners (none) and the walls they touch";
    EXPECT_TRUE(wall->IsLocked());
    EXPECT_EQ(host.database.GetObject(old), nullptr);
    ASSERT_EQ(wall->verticalBars.size(), 1u);
    const auto* merged = dynamic_cast<const CQiang_LiJin*>(host.database.GetObject(wall->verticalBars[0]));
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->points.size(), 2u);
    ASSERT_EQ(wall->horizontalBars.size(), 1u) << "the one-level copies merged again";
    const auto* run = dynamic_cast<const CQiang_SPGangJin*>(host.database.GetObject(wall->horizontalBars[0].barId));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->runs.size(), 1u);
    EXPECT_EQ(run->runs[0].levels, (std::vector<std::int32_t>{100, 300}));
}

TEST_F(WallRebarEditor, PartnersMoreThan10MillimetresOffAreMovedOntoTheEditedEnds) {
    constexpr std::uint64_t kUpperFloor = 200;
    host.database.AddFloor(kUpperFloor, 3000);
    auto above = std::make_unique<CQiangGouJian>();
    above->thickness = 200;
    above->rowCount = 2;
    above->path = {WallPathVertex(sys::PolyVertex(sys::Point2d(0, 0), 0), 0, 0),
                   WallPathVertex(sys::PolyVertex(sys::Point2d(3000, 0), 0), 0, 0)};
    above->RebuildSegments(false, false);
    CQiangGouJian* upper = above.get();
    const std::uint64_t upperId = host.database.Put(std::move(above), kUpperFloor);
    auto addUpper = [&](double x, double bottom) {
        auto bar = std::make_unique<CQiang_LiJin>();
        bar->spec = sys::GradeDiameter(3, 16);
        bar->jointKind = 1;
        bar->points = {At(x, 0, bottom, 0)};
        bar->SetOwnerId(upperId);
        const std::uint64_t id = host.database.Put(std::move(bar), kUpperFloor);
        upper->verticalBars.push_back(id);
        return id;
    };
    const std::uint64_t off11 = addUpper(1000, 11);
    const std::uint64_t off10 = addUpper(2000, 10);
    auto addEdited = [&](double x, std::uint64_t partner) {
        const std::uint64_t id = AddVertical({At(x, 0, 0, 0)});
        auto* bar = dynamic_cast<CQiang_LiJin*>(host.database.GetObject(id));
        bar->jointKind = 1;
        bar->topLeg = 0;
        bar->points[0].upperLink = partner;
        dynamic_cast<CQiang_LiJin*>(host.database.GetObject(partner))->points[0].lowerLink = id;
        return bar;
    };
    addEdited(1000, off11);
    addEdited(2000, off10);

    Form_QGangJin form(wall);
    form.WriteBack();
    EXPECT_EQ(host.database.commits, 3) << "the wall, the partner levels, the walls touched";
    auto bottomAt = [&](double x, bool dowel) {
        for (std::uint64_t id : upper->verticalBars) {
            const auto* bar = dynamic_cast<const CQiang_LiJin*>(host.database.GetObject(id));
            if (bar == nullptr || bar->IsDowel() != dowel) continue;
            for (const QiangBarPoint& point : bar->points)
                if (std::fabs(point.bottom.x - x) < 0.5) return point.bottom.z;
        }
        return -1.0e9;
    };
    EXPECT_DOUBLE_EQ(bottomAt(1000, false), 0) << "11 mm off: moved onto the edited top";
    EXPECT_DOUBLE_EQ(bottomAt(2000, false), 10) << "10 mm off: kept";
    EXPECT_EQ(bottomAt(1000, true), -1.0e9) << "no hooked top below: no dowel";
}

TEST_F(WallRebarEditor, AnEditedBarWithATopHookGivesTheWallAboveADowelWhereNothingStandsBelow) {
    constexpr std::uint64_t kUpperFloor = 200;
    host.database.AddFloor(kUpperFloor, 3000);
    auto above = std::make_unique<CQiangGouJian>();
    above->thickness = 200;
    above->rowCount = 2;
    above->path = {WallPathVertex(sys::PolyVertex(sys::Point2d(0, 0), 0), 0, 0),
                   WallPathVertex(sys::PolyVertex(sys::Point2d(3000, 0), 0), 0, 0)};
    above->RebuildSegments(false, false);
    CQiangGouJian* upper = above.get();
    const std::uint64_t upperId = host.database.Put(std::move(above), kUpperFloor);
    auto bar = std::make_unique<CQiang_LiJin>();
    bar->spec = sys::GradeDiameter(3, 16);
    bar->jointKind = 1;
    bar->points = {At(1000, 0, 0, 0)};
    bar->SetOwnerId(upperId);
    const std::uint64_t partner = host.database.Put(std::move(bar), kUpperFloor);
    upper->verticalBars.push_back(partner);
    const std::uint64_t edited = AddVertical({At(1000, 0, 0, -50)});
    auto* closed = dynamic_cast<CQiang_LiJin*>(host.database.GetObject(edited));
    closed->topLeg = 192;
    closed->points[0].upperLink = partner;

    Form_QGangJin form(wall);
    form.WriteBack();
    EXPECT_EQ(host.database.commits, 3);
    int dowels = 0;
    for (std::uint64_t id : upper->verticalBars) {
        const auto* stored = dynamic_cast<const CQiang_LiJin*>(host.database.GetObject(id));
        if (stored != nullptr && stored->IsDowel()) {
            ++dowels;
            EXPECT_GT(stored->dowelDepth, 0) << "立筋变截面插筋";
            ASSERT_FALSE(stored->points.empty());
            EXPECT_DOUBLE_EQ(stored->points[0].top.z, 0) << "up to the foot of the bar above";
        }
    }
    EXPECT_EQ(dowels, 1);
}

TEST_F(WallRebarEditor, TheLayoutDrawingHoldsEverySegmentOfEveryRowSideBySideAndTheRowsAbove) {
    sys::VectorImage none;
    wall->DrawLayout(none);
    EXPECT_TRUE(none.IsEmpty()) << "a wall without bars draws nothing";
    AddVertical({At(500, -75, 0, 0), At(3075, 1000, 0, 0), At(700, 75, 0, 0)});
    AddHorizontal(sys::Point2d(0, -75), sys::Point2d(3000, -75), {100, 300});
    sys::VectorImage image;
    wall->DrawLayout(image);
    std::vector<const sys::VectorImage::Item*> outlines;
    int vertical = 0, horizontal = 0;
    std::vector<std::wstring> rowNames;
    for (const auto& item : image.items) {
        if (item.kind == sys::VectorImage::kPolyline && item.closed != 0 && item.layer == L"墙轮廓")
            outlines.push_back(&item);
        // A group's first bar, yellow (its gap to the bottom is light blue).
        if (item.layer == L"立筋" && item.kind == sys::VectorImage::kPolyline && item.color == 0xFFFF00) ++vertical;
        if (item.layer == L"水平筋" && item.kind == sys::VectorImage::kPolyline) ++horizontal;
        if (item.kind == sys::VectorImage::kText && (item.text == L"内侧" || item.text == L"外侧"))
            rowNames.push_back(item.text);
    }
    ASSERT_EQ(outlines.size(), 4u) << "two rows of two segments";
    EXPECT_EQ(rowNames, (std::vector<std::wstring>{L"内侧", L"外侧"})) << "once per row, at its first segment";
    EXPECT_EQ(vertical, 3) << "one group per segment and row that holds bars";
    EXPECT_EQ(horizontal, 1) << "the two levels make one group, of one piece without joints";
    // Segment 1 lies right of segment 0, 500 apart; row 1 above row 0, 500 apart.
    auto minX = [](const sys::VectorImage::Item& item) { return std::min(item.points[0], item.points[2]); };
    auto minY = [](const sys::VectorImage::Item& item) { return std::min(item.points[1], item.points[5]); };
    EXPECT_GT(minX(*outlines[1]), minX(*outlines[0]) + 3000);
    EXPECT_GT(minY(*outlines[2]), minY(*outlines[0]) + 3000 + 500 - 1);
}

// Notes colours, dots, rings and texts with their places.
class PlanRender final : public sys::QuickDraw::IRender {
public:
    struct Mark {
        int color;
        sys::Point2d at;
        double radius;
    };
    int color = 0;
    std::vector<Mark> dots, rings;
    std::vector<std::pair<std::wstring, sys::Point2d>> texts;
    std::vector<std::pair<sys::Point2d, sys::Point2d>> lines;

    std::intptr_t Command(int, void*) override { return 0; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int c) override { color = c; }
    void SetItem(const void*) override {}
    void DrawLine(const sys::Point2d& a, const sys::Point2d& b) override { lines.emplace_back(a, b); }
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override {}
    void DrawPolyline(const sys::Point2d*, int, double, bool) override {}
    void DrawBulgeSegment(const sys::Point2d&, const sys::Point2d&, double, double) override {}
    void DrawArc(const sys::Point2d&, double, double, double, double) override {}
    void DrawCircle(const sys::Point2d& c, double r) override { rings.push_back({color, c, r}); }
    void FillCircle(const sys::Point2d& c, double r) override { dots.push_back({color, c, r}); }
    void SetTextKey(std::uint64_t) override {}
    IRender* DrawText(const wchar_t* text, int n, const sys::Point2d& at, double, double, int, double) override {
        texts.emplace_back(std::wstring(text, n), at);
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const sys::Point2d*, double, double, int, double, double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0.0; }
};

TEST_F(WallRebarEditor, ThePlanShowsTheShownRowsBarsRedTheOthersGreenAndRingsWhereNoDowelStands) {
    // Row 0 of segment 0 (shown), row 1 of segment 0, and segment 1; the first bar has its
    // dowel, the second none and a partner below 20 mm off.
    AddVertical({At(500, -75)});
    const std::uint64_t second = AddVertical({At(700, 75), At(3075, 1000)});
    dynamic_cast<CQiang_LiJin*>(host.database.GetObject(second))->points[0].offset = sys::Point2d(20, 0);
    AddVertical({At(500, -75, -600, 0)}, 600, 0);
    Form_QGangJin form(wall);
    form.planView.BuildShapes();
    int shapes = 0;
    PlanRender render;
    for (const auto& entry : form.planView.shapes) {
        ++shapes;
        entry->shape->Draw(&render, false);
    }
    EXPECT_EQ(shapes, 2) << "one per segment";
    ASSERT_EQ(render.dots.size(), 4u);
    auto colourAt = [&](double x) {
        for (const auto& d : render.dots)
            if (std::fabs(d.at.x - x) < 0.5) return d.color;
        return -1;
    };
    EXPECT_EQ(colourAt(500), 0xFF0000);
    EXPECT_EQ(colourAt(700), 0x00FF00);
    EXPECT_EQ(colourAt(3075), 0x00FF00);
    ASSERT_EQ(render.rings.size(), 2u) << "no ring over the bar with its dowel";
    EXPECT_DOUBLE_EQ(render.rings[0].at.x, 720) << "at the partner below";
    EXPECT_DOUBLE_EQ(render.rings[0].radius, 12);

    PlanRender background;
    form.planView.DrawUnder(&background, false);
    ASSERT_GE(background.texts.size(), 2u);
    EXPECT_EQ(background.texts[0].first, L"外");
    EXPECT_DOUBLE_EQ(background.texts[0].second.y, 202) << "left of the segment, t + 2";
    EXPECT_EQ(background.texts[1].first, L"内");
    EXPECT_DOUBLE_EQ(background.texts[1].second.y, -202);
    EXPECT_DOUBLE_EQ(background.lines[0].second.x, 1600) << "the arrow's tip half a thickness ahead";
}

// Partition edges of the floor: one across segment 0 at x 1000, one that crosses it 30 from
// its own start at x 2000, and one that only touches the corner vertex (3000, 0).
std::vector<sys::PartitionEdge> ThreePartitionEdges() {
    return {{sys::Point2d(1000, -500), sys::Point2d(1000, 500), sys::Point2d(0, 1)},
            {sys::Point2d(2000, -30), sys::Point2d(2000, 1000), sys::Point2d(0, 1)},
            {sys::Point2d(3000, -500), sys::Point2d(3000, 500), sys::Point2d(0, 1)}};
}

bool HasLine(const PlanRender& render, const sys::Point2d& a, const sys::Point2d& b) {
    const auto near = [](const sys::Point2d& p, const sys::Point2d& q) { return p.Subtract(q).Length() < 1e-6; };
    for (const auto& [from, to] : render.lines)
        if ((near(from, a) && near(to, b)) || (near(from, b) && near(to, a))) return true;
    return false;
}

int LinesAtX(const PlanRender& render, double x) {
    int n = 0;
    for (const auto& [from, to] : render.lines)
        if (std::fabs(from.x - x) < 1e-6 && std::fabs(to.x - x) < 1e-6) ++n;
    return n;
}

TEST_F(WallRebarEditor, ThePlanMarksPartitionEdgesAcrossTheWallButNotNearTheirEndsNorAtAVertex) {
    Form_QGangJin form(wall);
    PlanRender without;
    form.planView.DrawUnder(&without, false);
    host.document.partitionEdges = ThreePartitionEdges();
    PlanRender background;
    form.planView.DrawUnder(&background, false);
    // One line more than without the edges: across the wall at x 1000, a thickness to each
    // side along the edge; none 30 from an edge's start, none at the corner it only touches.
    EXPECT_EQ(background.lines.size(), without.lines.size() + 1);
    EXPECT_TRUE(HasLine(background, sys::Point2d(1000, 200), sys::Point2d(1000, -200)));
    EXPECT_EQ(LinesAtX(background, 2000), LinesAtX(without, 2000));
    EXPECT_EQ(LinesAtX(background, 3000), LinesAtX(without, 3000));
}

TEST_F(WallRebarEditor, TheElevationDrawsTheStoreyDimensionAndAVerticalLineAtEveryPartitionCrossing) {
    host.document.partitionEdges = ThreePartitionEdges();
    Form_QGangJin form(wall);
    form.elevationView.Build();
    PlanRender background;
    form.elevationView.DrawUnder(&background, true);
    const double bottom = form.elevationView.bottom, top = form.elevationView.top;
    ASSERT_EQ(top - bottom, 3000);
    // The dimension reads upwards, 100 to the left of the points at x -400.
    EXPECT_TRUE(HasLine(background, sys::Point2d(-500, top + 100), sys::Point2d(-500, bottom - 100)));
    EXPECT_TRUE(HasLine(background, sys::Point2d(-500, bottom), sys::Point2d(-600, bottom)));
    // Its fixed text at the middle of the dimension line, the text gap off it.
    EXPECT_EQ(std::count_if(background.texts.begin(), background.texts.end(),
                            [&](const auto& t) {
                                return t.first == L"3.000m" &&
                                       t.second.Subtract(sys::Point2d(-520, (top + bottom) / 2)).Length() < 1e-6;
                            }),
              1);
    // Every crossing of the segment: near an end of the partition edge too, and at its end.
    for (const double x : {1000.0, 2000.0, 3000.0}) {
        const double along = sys::Point2d(x, 0).Subtract(form.elevationView.origin).Length();
        EXPECT_TRUE(HasLine(background, sys::Point2d(along, bottom - 1000), sys::Point2d(along, top + 1000))) << x;
    }
    int partitionLines = 0;
    for (const auto& [from, to] : background.lines)
        if (from.y == bottom - 1000 && to.y == top + 1000) ++partitionLines;
    EXPECT_EQ(partitionLines, 3);
    form.elevationView.Clear();
}

// The direction arrow stands at the middle of the storey, half a millimetre included: a storey
// from 1 to 3000 has its middle at 1500.5.
TEST_F(WallRebarEditor, TheElevationsDirectionArrowStandsAtTheExactMiddleOfTheStorey) {
    struct Case {
        std::int32_t bottomOffset;
        double middle;
    } const cases[] = {{0, 1500.0}, {1, 1500.5}, {-1, 1499.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottomOffset);
        wall->path[0].bottomOffset = c.bottomOffset;
        Form_QGangJin form(wall);
        form.elevationView.Build();
        ASSERT_EQ(form.elevationView.bottom + form.elevationView.top, static_cast<std::int32_t>(2 * c.middle));
        PlanRender background;
        form.elevationView.DrawUnder(&background, true);
        ASSERT_TRUE(form.elevationView.IsLeftToRight());
        EXPECT_TRUE(HasLine(background, sys::Point2d(-400, c.middle), sys::Point2d(0, c.middle)));
        EXPECT_TRUE(HasLine(background, sys::Point2d(-100, c.middle - 100), sys::Point2d(0, c.middle)));
        form.elevationView.Clear();
    }
    wall->path[0].bottomOffset = 0;
}

TEST_F(WallRebarEditor, DoubleClickingAComputedWallShowsTheFormUnlessItHasNoBarsOrIsFormwork) {
    wall->OpenEditor();
    EXPECT_TRUE(editor.captions.empty());
    AddVertical({At(500, -75)});
    wall->OpenEditor();
    ASSERT_EQ(editor.captions.size(), 1u);
    EXPECT_EQ(editor.captions[0], L"墙编辑");
    EXPECT_EQ(editor.segmentsSplit, 2u);
    host.app.editionTag = 0x3130306D; // "m001"
    wall->OpenEditor();
    EXPECT_EQ(editor.captions.size(), 1u);
}

} // namespace
} // namespace durvane
