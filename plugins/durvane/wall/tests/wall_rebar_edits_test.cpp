// The host's bar edits on a wall's horizontal bars, picked where the plan layout draws their
// runs: extend, break (a lap joint with a text, a cut without), explode, merge and combine.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/common/display_toggles.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/pick/depth_vertex.h"

namespace durvane {
namespace {

using testing::WallHost;

// Records the pick code each drawn line carries, in the base frame.
class CodeSink final : public drawtest::RecordingSink {
public:
    std::uint64_t code = 0;
    std::vector<std::pair<std::uint64_t, drawtest::Segment>> coded;
    // The code stays in force until the next call, so each line takes the one set last before it
    // was drawn.
    void SetEntity(std::uint64_t value) override { code = value; }
    void DrawLine2d(const sys::Point2d& a, const sys::Point2d& b) override {
        // The base call comes first because it appends the line that is then read back from the
        // end of the list.
        RecordingSink::DrawLine2d(a, b);
        coded.emplace_back(code, lines.back());
    }
};

// A depth pick hits the lines within 10 of the point, a window the lines with an end inside it.
class PickEditor final : public korvath::testing::NullEditor {
public:
    // Finds hits by drawing the object into a sink and testing the recorded lines, so a test can
    // pick just what the layout really draws, at the place where it draws it.
    int PickInView(sys::EntityDrawFunction draw, sys::Entity* object, const sys::Bound3d& area,
                   std::vector<sys::DepthHit>& hits) override {
        CodeSink sink;
        draw(&sink, object);
        // A depth pick passes an area with no real width, of which only the minimum corner is used
        // below.
        const bool window = area.max.x - area.min.x > 1;
        for (const auto& [code, s] : sink.coded) {
            // Lines drawn under code 0 belong to nothing that can be picked.
            if (code == 0) continue;
            const sys::Point2d a(s.a.x, s.a.y), b(s.b.x, s.b.y);
            bool hit = false;
            if (window) {
                // An end has to lie inside; a line that merely crosses the window is missed. A
                // window around a bar's middle therefore needs some drawn line to end there.
                for (const sys::Point2d& p : {a, b})
                    hit = hit || (p.x >= area.min.x && p.x <= area.max.x && p.y >= area.min.y && p.y <= area.max.y);
            } else {
                const sys::Point2d p(area.min.x, area.min.y), d = b.Subtract(a);
                // Projects the point onto the line and clamps to its ends; the small floor keeps a
                // zero-length line from dividing by zero. For a line from (0, 500) to (6000, 500)
                // and the point (2000, 500), t is 1/3 and the distance 0. A bar lifted by 50 is 50
                // away and is not hit.
                const double t = std::clamp(p.Subtract(a).Dot(d) / std::max(d.Dot(d), 1e-12), 0.0, 1.0);
                hit = a.Add(d.Multiply(t)).Subtract(p).Length() < 10;
            }
            if (hit) hits.push_back({0, code});
        }
        // Returned with or without hits, so the hit list alone tells whether something was found.
        return 1;
    }
};

constexpr double kOffset = 500; // every bar's run is drawn this far above the wall

// Spans y 400 to 700, which takes in bars at the plain offset of 500 and those lifted by up to
// 200.
sys::Bound3d Window(double x0, double x1) {
    return sys::Bound3d(sys::Point3d(x0, kOffset - 100, 0), sys::Point3d(x1, kOffset + 200, 0));
}

// Sets up a floor with one straight wall of two bar rows and an editor that answers picks. The
// edits find bars through the drawing, so the wall, its bars and their display offsets must be in
// place before an edit is called.
struct Fixture {
    WallHost host;
    PickEditor editor;
    CQiangGouJian* wall = nullptr;
    // Copied before the constructor body changes the shared toggles, so the destructor can put
    // them back for the tests that follow.
    DisplayToggles saved = ModuleDisplayToggles();

    explicit Fixture(double length = 6000) {
        host.document.editor = &editor;
        ModuleDisplayToggles().ShowUpperSpliceLayout = 1;
        auto w = std::make_unique<CQiangGouJian>();
        w->thickness = 200;
        w->rowCount = 2;
        w->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 0, 0);
        w->path.emplace_back(sys::PolyVertex(sys::Point2d(length, 0)), 0, 0);
        // Needed after the path is filled, since the segments come from it.
        w->RebuildSegments(false, false);
        const std::uint64_t id = host.database.Put(std::move(w), WallHost::kFloor);
        // Ownership has passed to the database, so the wall is fetched back by its id.
        wall = static_cast<CQiangGouJian*>(host.database.GetObject(id));
    }
    ~Fixture() { ModuleDisplayToggles() = saved; }

    // A C12@200 bar of one straight run at y 85 from x0 to x1, drawn kOffset (plus `lift`) above.
    CQiang_SPGangJin& AddBar(double x0, double x1, std::vector<std::int32_t> levels, int diameter = 12,
                             double lift = 0) {
        return AddBarTo(*wall, x0, x1, std::move(levels), diameter, lift);
    }
    // Stores a bar in the database and lists it in the owner's horizontal bars. The owner reaches
    // the bar through the id in that entry, so both steps are needed.
    CQiang_SPGangJin& AddBarTo(CQiangGouJian& owner, double x0, double x1, std::vector<std::int32_t> levels,
                               int diameter = 12, double lift = 0) {
        auto bar = std::make_unique<CQiang_SPGangJin>(owner.Handle(), 200);
        bar->spec.Set(sys::GradeDiameter(3, diameter), 200);
        bar->runs.emplace_back(QiangBarPath{QiangBarVertex(x0, 85, 0), QiangBarVertex(x1, 85, 0)}, std::move(levels),
                               kRunSame);
        HorizontalBarEntry entry;
        entry.barId = host.database.Put(std::move(bar), WallHost::kFloor);
        // Moves the run from y 85 to 500 plus the lift: 85 + 415 = 500. A lift keeps two bars
        // apart so that a point pick can tell them from each other.
        entry.displayOffsets = {sys::Point2d(0, kOffset - 85 + lift)};
        entry.textPositions = {50};
        owner.horizontalBars.push_back(entry);
        return *static_cast<CQiang_SPGangJin*>(host.database.GetObject(entry.barId));
    }
    // Adds a further wall on the same floor and leaves the fixture's own wall as the one the tests
    // edit by default.
    CQiangGouJian& AddWall(double x0, double x1) {
        auto w = std::make_unique<CQiangGouJian>();
        w->thickness = 200;
        w->rowCount = 2;
        w->path.emplace_back(sys::PolyVertex(sys::Point2d(x0, 0)), 0, 0);
        w->path.emplace_back(sys::PolyVertex(sys::Point2d(x1, 0)), 0, 0);
        w->RebuildSegments(false, false);
        const std::uint64_t id = host.database.Put(std::move(w), WallHost::kFloor);
        return *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    }
    // Looks the bar up afresh by its place in the wall's list. Edits may erase bars and put others
    // in their place, so a reference kept from AddBar can be stale after one. An index past the
    // end throws.
    CQiang_SPGangJin& Bar(std::size_t i) {
        return *static_cast<CQiang_SPGangJin*>(host.database.GetObject(wall->horizontalBars.at(i).barId));
    }
    // A point on the drawn run of a bar without lift, for edits that take a point and not a
    // window.
    sys::Point3d On(double x) const { return sys::Point3d(x, kOffset, 0); }
};

// The host's command picks only members whose answer holds the edit's bit.
TEST(WallRebarEdits, TheWallOffersAllNineEditsTheEndSettingAmongThem) {
    CQiangGouJian wall;
    // 0x1FF has the nine lowest bits set, one for each edit.
    EXPECT_EQ(wall.SupportedEdits(), 0x1FF);
    EXPECT_NE(wall.SupportedEdits() & sys::ZrRebarOwner::kEditSetEnd, 0);
}

// One C12 bar with a hook at each end and a coupler joint along it, the reverse-thread
// threshold at 150.
struct EndFixture : Fixture {
    // Saved before the constructor body sets the threshold, because the settings are shared by the
    // whole module.
    QiangSetting savedSettings = ModuleWallSettings();
    EndFixture() {
        ModuleWallSettings().ReverseThreadHookAbove = 150;
        CQiang_SPGangJin& bar = AddBar(0, 6000, {0, 200});
        bar.startBends = {{90, 150}};
        bar.endBends = {{90, 150}};
        // Segment 0, position 3000, no lap, kind 2. The kind is what the tests watch when a hook
        // grows past the threshold.
        bar.joints = {{0, 3000, 0, 2}};
    }
    ~EndFixture() { ModuleWallSettings() = savedSettings; }
};

// Every block builds its own fixture, so each starts from hooks of 150 at both ends. The window
// decides which end is changed: around x 6000 for the end, around x 0 for the start.
TEST(WallRebarEdits, SetEndChangesOnlyThePickedEndOfThePickedBar) {
    {
        EndFixture f;
        // The slash separates two bends: 10d is 10 * 12 = 120 turned by 90, then 200 turned back
        // by -90.
        f.wall->SetRebarEnd(&f.host.database, Window(5900, 6100), L"10d/200");
        EXPECT_EQ(f.Bar(0).endBends, (std::vector<QiangBarBend>{{90, 120}, {-90, 200}}));
        EXPECT_EQ(f.Bar(0).startBends, (std::vector<QiangBarBend>{{90, 150}}));
        EXPECT_EQ(f.Bar(0).joints[0].kind, 2) << "a first hook of 120 stays below the threshold";
        EXPECT_EQ(f.wall->horizontalBars[0].displayOffsets.size(), 1u) << "the display stays";
    }
    {
        EndFixture f;
        f.wall->SetRebarEnd(&f.host.database, Window(5900, 6100), L"200");
        EXPECT_EQ(f.Bar(0).endBends, (std::vector<QiangBarBend>{{90, 200}}));
        // 200 is above the threshold of 150, so the joint's kind goes from 2 to 6.
        EXPECT_EQ(f.Bar(0).joints[0].kind, 6) << "a long far hook takes the reverse-thread coupler";
    }
    {
        EndFixture f;
        f.wall->SetRebarEnd(&f.host.database, Window(-100, 100), L"200");
        EXPECT_EQ(f.Bar(0).startBends, (std::vector<QiangBarBend>{{90, 200}}));
        EXPECT_EQ(f.Bar(0).joints[0].kind, 2) << "the start end leaves the joints alone";
    }
    {
        EndFixture f;
        // A text for a joint replaces the hook: the bends are emptied and the start joint becomes
        // 2, while the far end keeps its hook.
        f.wall->SetRebarEnd(&f.host.database, Window(-100, 100), L"(135)");
        EXPECT_TRUE(f.Bar(0).startBends.empty());
        EXPECT_EQ(f.Bar(0).startJoint, 2);
        EXPECT_EQ(f.Bar(0).endBends, (std::vector<QiangBarBend>{{90, 150}}));
        // No text turns the existing hook over, from 90 to -90, and keeps its length of 150. The
        // malformed text after it must leave that result alone.
        f.wall->SetRebarEnd(&f.host.database, Window(5900, 6100), nullptr);
        f.wall->SetRebarEnd(&f.host.database, Window(5900, 6100), L"135)");
        EXPECT_EQ(f.Bar(0).endBends, (std::vector<QiangBarBend>{{-90, 150}})) << "turned, then a text that fails";
        f.wall->SetRebarEnd(&f.host.database, Window(5900, 6100), L"S");
        EXPECT_TRUE(f.Bar(0).endBends.empty());
        EXPECT_EQ(f.Bar(0).endJoint, 6);
    }
    {
        EndFixture f;
        // The lock is set after the bar is in place, so the unchanged hook and end joint show that
        // the edit itself was refused.
        f.wall->SetLocked(true);
        f.wall->SetRebarEnd(&f.host.database, Window(5900, 6100), L"T");
        EXPECT_EQ(f.Bar(0).endBends, (std::vector<QiangBarBend>{{90, 150}})) << "a locked wall takes no edit";
        EXPECT_EQ(f.Bar(0).endJoint, 0);
    }
}

TEST(WallRebarEdits, ExplodeKeepsEveryOtherLevelFromTheLowestAndHandsTheRestToANewBar) {
    Fixture f;
    // The levels are given out of order on purpose. Sorted they are 0, 200, 400, 600, 800, and
    // taking every other one from the lowest keeps 0, 400 and 800.
    f.AddBar(0, 6000, {800, 0, 400, 200, 600});
    f.wall->ExplodeRebar(&f.host.database, Window(2900, 3100), nullptr);
    ASSERT_EQ(f.wall->horizontalBars.size(), 2u);
    EXPECT_EQ(f.Bar(0).runs[0].levels, (std::vector<std::int32_t>{0, 400, 800}));
    EXPECT_EQ(f.Bar(1).runs[0].levels, (std::vector<std::int32_t>{200, 600}));
    EXPECT_EQ(f.Bar(1).runs[0].path.size(), 2u);
    EXPECT_TRUE(std::find(f.host.database.Floor(WallHost::kFloor).entities.begin(),
                          f.host.database.Floor(WallHost::kFloor).entities.end(),
                          f.wall->horizontalBars[1].barId) != f.host.database.Floor(WallHost::kFloor).entities.end())
        << "the new bar is on the floor";
    for (const HorizontalBarEntry& e : f.wall->horizontalBars) EXPECT_EQ(e.displayOffsets.size(), 1u) << "re-placed";

    // A typed count; one that leaves nothing to split off changes nothing.
    Fixture g;
    g.AddBar(0, 6000, {0, 200, 400});
    // Keeping 3 of 3 levels leaves none for a second bar, so no bar is added. Keeping 1 then
    // leaves the lowest level in place.
    g.wall->ExplodeRebar(&g.host.database, Window(2900, 3100), L"3");
    EXPECT_EQ(g.wall->horizontalBars.size(), 1u);
    g.wall->ExplodeRebar(&g.host.database, Window(2900, 3100), L"1");
    ASSERT_EQ(g.wall->horizontalBars.size(), 2u);
    EXPECT_EQ(g.Bar(0).runs[0].levels, (std::vector<std::int32_t>{0}));

    // A locked wall takes no edit.
    Fixture h;
    h.AddBar(0, 6000, {0, 200});
    h.wall->SetLocked(true);
    h.wall->ExplodeRebar(&h.host.database, Window(2900, 3100), nullptr);
    h.wall->ExtendRebar(&h.host.database, Window(5900, 6100), L"500");
    EXPECT_EQ(h.wall->horizontalBars.size(), 1u);
    EXPECT_EQ(h.Bar(0).runs[0].path[1].point.x, 6000);
}

TEST(WallRebarEdits, ABreakWithALapTextPutsTheJointAroundOrFromThePoint) {
    // Each case gives the typed text with the joint position and lap it must produce for a break
    // at 2000.
    struct Case {
        const wchar_t* text;
        std::int32_t position, lap;
    };
    // A plus centres the lap on the point: 2000 - 500 / 2 = 1750. A bare number starts it there,
    // and a minus ends it there: 2000 - 500 = 1500. A text that cannot be read gives a lap of 0,
    // and Lae gives 480 for this bar, 40 times its diameter of 12.
    for (const Case& c : {Case{L"+500", 1750, 500}, Case{L"500", 2000, 500}, Case{L"-500", 1500, 500},
                          Case{L"abc", 2000, 0}, Case{L"Lae", 2000, 480}}) {
        Fixture f;
        f.AddBar(0, 6000, {0, 200});
        f.wall->BreakRebar(&f.host.database, f.On(2000), c.text);
        ASSERT_EQ(f.wall->horizontalBars.size(), 1u) << "a lap joint cuts nothing";
        ASSERT_EQ(f.Bar(0).joints.size(), 1u) << static_cast<const void*>(c.text);
        const QiangBarJoint& j = f.Bar(0).joints[0];
        EXPECT_EQ(j.segment, 0);
        EXPECT_EQ(j.position, c.position);
        EXPECT_EQ(j.lapLength, c.lap);
        EXPECT_EQ(j.kind, 3);
    }
}

TEST(WallRebarEdits, ABreakWithoutTextCutsTheBarInTwoAndLaysTheirJointsFromTheStockLength) {
    Fixture f(20000);
    CQiang_SPGangJin& bar = f.AddBar(0, 20000, {0, 200});
    // A joint from before the cut, which lies beyond the break at 4000. The first half must not
    // inherit it.
    bar.joints.push_back({0, 9000, 500, 3});
    // Read before the break, because the entry at index 0 afterwards names a different bar.
    const std::uint64_t cut = f.wall->horizontalBars[0].barId;
    f.wall->BreakRebar(&f.host.database, f.On(4000), nullptr);
    ASSERT_EQ(f.wall->horizontalBars.size(), 2u);
    EXPECT_EQ(f.host.database.GetObject(cut), nullptr) << "the cut bar is erased";
    const CQiang_SPGangJin& a = f.Bar(0);
    const CQiang_SPGangJin& b = f.Bar(1);
    ASSERT_EQ(a.runs.size(), 1u);
    ASSERT_EQ(b.runs.size(), 1u);
    EXPECT_NEAR(a.runs[0].path.front().point.x, 0, 1e-6);
    EXPECT_NEAR(a.runs[0].path.back().point.x, 4000, 1e-6);
    EXPECT_NEAR(b.runs[0].path.front().point.x, 4000, 1e-6);
    EXPECT_NEAR(b.runs[0].path.back().point.x, 20000, 1e-6);
    EXPECT_EQ(a.runs[0].levels, (std::vector<std::int32_t>{0, 200}));
    EXPECT_TRUE(a.joints.empty()) << "4000 is shorter than a stock bar";
    ASSERT_FALSE(b.joints.empty()) << "16000 needs a joint";
    // Positions count from the new bar's own start at 4000, so they stay below its length of 16000
    // and not below 20000.
    for (const QiangBarJoint& j : b.joints) EXPECT_LT(j.position, 16000);
}

TEST(WallRebarEdits, ABreakOfOneRunKeepsTheOtherRunsInABarOfTheirOwn) {
    Fixture f;
    CQiang_SPGangJin& bar = f.AddBar(0, 6000, {0});
    // A second run on the other face, at level 100, so that it can be told apart from the run that
    // is cut.
    bar.runs.emplace_back(QiangBarPath{QiangBarVertex(0, -85, 0), QiangBarVertex(6000, -85, 0)},
                          std::vector<std::int32_t>{100}, kRunSame);
    // The second run gets an offset of its own, which draws it at y -2085, far from the picked
    // point.
    f.wall->horizontalBars[0].displayOffsets.push_back(sys::Point2d(0, -2000));
    f.wall->BreakRebar(&f.host.database, f.On(2000), nullptr);
    // Two halves of the picked run, then a bar that holds the run left whole.
    ASSERT_EQ(f.wall->horizontalBars.size(), 3u);
    EXPECT_EQ(f.Bar(2).runs.size(), 1u);
    EXPECT_EQ(f.Bar(2).runs[0].levels, (std::vector<std::int32_t>{100}));
}

TEST(WallRebarEdits, ExtendMovesThePickedEndAlongTheBar) {
    Fixture f;
    f.AddBar(0, 6000, {0});
    f.wall->ExtendRebar(&f.host.database, Window(5800, 6100), L"500");
    // The end inside the window moves outward by the typed 500 while the other end stays where it
    // was.
    EXPECT_NEAR(f.Bar(0).runs[0].path[1].point.x, 6500, 1e-9);
    EXPECT_NEAR(f.Bar(0).runs[0].path[0].point.x, 0, 1e-9);
    // The text may use the bar's diameter: 5 * 12 = 60. At the start, outward means towards
    // smaller x, hence -60.
    f.wall->ExtendRebar(&f.host.database, Window(-100, 200), L"5*d");
    EXPECT_NEAR(f.Bar(0).runs[0].path[0].point.x, -60, 1e-9);
    f.wall->ExtendRebar(&f.host.database, Window(-200, 200), L"x?");
    EXPECT_NEAR(f.Bar(0).runs[0].path[0].point.x, -60, 1e-9) << "a text that does not evaluate gives 0";

    // Two runs of equal lengths are not graded: the bar stays.
    Fixture g;
    CQiang_SPGangJin& two = g.AddBar(0, 6000, {0});
    // Copies the run, so both have a length of 6000. Several runs are extended when their lengths
    // differ, which is not so here.
    two.runs.push_back(two.runs[0]);
    g.wall->ExtendRebar(&g.host.database, Window(5800, 6100), L"500");
    EXPECT_NEAR(g.Bar(0).runs[0].path[1].point.x, 6000, 1e-9);
}

TEST(WallRebarEdits, MergeJoinsTheLevelsOfBarsOfTheSameShapeAndSpec) {
    Fixture f;
    f.AddBar(0, 6000, {0, 400});
    // The ends are off by 5 and 3 from the first bar's, and the shapes still count as the same.
    // The lifts keep all three bars inside the window.
    f.AddBar(5, 6003, {200}, 12, 50);
    f.AddBar(0, 6000, {600}, 14, 100);
    const std::uint64_t second = f.wall->horizontalBars[1].barId;
    f.wall->MergeRebar(&f.host.database, nullptr, 0, Window(-200, 200), nullptr);
    ASSERT_EQ(f.wall->horizontalBars.size(), 2u) << "the C14 bar stays apart";
    // The second bar's level goes on at the end, so the merged list is not sorted.
    EXPECT_EQ(f.Bar(0).runs[0].levels, (std::vector<std::int32_t>{0, 400, 200}));
    EXPECT_EQ(f.host.database.GetObject(second), nullptr);

    // With other members selected the wall merges nothing.
    Fixture g;
    g.AddBar(0, 6000, {0});
    g.AddBar(0, 6000, {200}, 12, 50);
    // One selected handle is enough to stop the merge, even though the two bars would otherwise
    // match.
    const std::uint64_t other = 1;
    g.wall->MergeRebar(&g.host.database, &other, 1, Window(-200, 200), nullptr);
    EXPECT_EQ(g.wall->horizontalBars.size(), 2u);
}

TEST(WallRebarEdits, CombineLaysTheJointsFromTheTypedStockLengths) {
    // Lays the joints on a fresh 20000 bar and returns them by value, since the fixture and its
    // bar are gone when the lambda ends.
    auto firstJoint = [](const wchar_t* text, bool reverse) {
        Fixture f(20000);
        f.AddBar(0, 20000, {0});
        f.wall->CombineRebar(&f.host.database, reverse, Window(9000, 11000), text);
        return f.Bar(0).joints;
    };
    const std::vector<QiangBarJoint> stock = firstJoint(nullptr, false);
    const std::vector<QiangBarJoint> six = firstJoint(L"6000+0", false);
    ASSERT_FALSE(stock.empty());
    ASSERT_FALSE(six.empty());
    // Laps of 575: a 9000 stock bar ends 575 past the joint that starts the next.
    auto positions = [](const std::vector<QiangBarJoint>& joints) {
        std::vector<std::int32_t> out;
        for (const QiangBarJoint& j : joints) out.push_back(j.position);
        return out;
    };
    // 9000 - 575 = 8425, and twice that is 16850. A third joint at 25275 would lie beyond the
    // bar's 20000.
    EXPECT_EQ(positions(stock), (std::vector<std::int32_t>{8425, 16850}));
    // The first piece gives 6000 - 575 = 5425, and the next adds 8425 to reach 13850.
    EXPECT_EQ(positions(six), (std::vector<std::int32_t>{5425, 13850})) << "6000, then 9000 for the 0";
    // From the far end the last piece takes 20000 - 6000 = 14000; each step back is 6000 - 575 =
    // 5425, giving 8575 and 3150.
    EXPECT_EQ(positions(firstJoint(L"6000", true)), (std::vector<std::int32_t>{3150, 8575, 14000}))
        << "6000 each, counted from the end";
}

// Each "+" part of the stock lengths is read as a decimal number and cut, 0 for a part without
// one, without a word: "6000abc" lays the joints of 6000, "abc" of the bar's own 9000 (a last 0),
// and a first length of 0 or below the lap places no joints. Only a length past what the cuts'
// 32 bits hold is refused, the joints staying as they were.
TEST(WallRebarEdits, EachStockLengthIsItsLeadingNumberAndOnlyOnePast32BitsIsRefused) {
    // Combines twice on the same bar, first with a known text and then with the one under test.
    // Joints left over from the first call show that the second was refused, while an accepted
    // text replaces them.
    const auto joints = [](const wchar_t* before, const wchar_t* typed, std::vector<std::wstring>* said) {
        Fixture f(20000);
        f.AddBar(0, 20000, {0});
        f.wall->CombineRebar(&f.host.database, false, Window(9000, 11000), before);
        // Drops what the first call may have said, so that the prompts handed back belong to the
        // second.
        f.host.app.prompts.clear();
        f.wall->CombineRebar(&f.host.database, false, Window(9000, 11000), typed);
        *said = f.host.app.prompts;
        std::vector<std::int32_t> out;
        for (const QiangBarJoint& j : f.Bar(0).joints) out.push_back(j.position);
        return out;
    };
    const struct {
        const wchar_t* typed;
        const wchar_t* same; // the text it lays the joints of
    } cases[] = {
        {L"6000abc", L"6000"},  {L"abc", L"9000"},    {L"6000.9", L"6000"},
        {L"abc+9000", L"0+9000"}, {L"-6000", L"0+9000"}, {L"6000++9000", L"6000+0+9000"},
        {L"6000+5000000000", L"7000"}, // refused: the joints of the 7000 laid before stay
    };
    for (const auto& c : cases) {
        std::vector<std::wstring> said, saidToo;
        // Both sides start from the joints of 7000, so the refused text passes only if it leaves
        // exactly those in place.
        EXPECT_EQ(joints(L"7000", c.typed, &said), joints(L"7000", c.same, &saidToo)) << c.typed;
        // Neither a text cut short nor the refused one puts up a message.
        EXPECT_TRUE(said.empty()) << c.typed;
    }
    std::vector<std::wstring> said;
    EXPECT_TRUE(joints(L"7000", L"0+9000", &said).empty()) << "a first length of 0 places no joints";
    // Starting from two different layouts rules out that the refused text lays some fixed set of
    // joints of its own.
    EXPECT_NE(joints(L"6000", L"6000+5000000000", &said), joints(L"7000", L"6000+5000000000", &said))
        << "the refused text leaves each bar's joints as they were";
}

TEST(WallRebarEdits, CombinedBarsOfTwoSpecsEachTakeTheirOwnStockLength) {
    auto positions = [](const std::vector<QiangBarJoint>& joints) {
        std::vector<std::int32_t> out;
        for (const QiangBarJoint& j : joints) out.push_back(j.position);
        return out;
    };
    // Runs with the bars in both orders, so that neither takes its stock length from whichever bar
    // comes first.
    for (bool c14First : {false, true}) {
        Fixture f(20000);
        // Pairs a bar diameter with the length of its stock pieces.
        f.host.document.stockByDiameter = {{12, 9000}, {14, 6000}};
        if (c14First) f.AddBar(0, 20000, {200}, 14);
        f.AddBar(0, 20000, {0});
        if (!c14First) f.AddBar(0, 20000, {200}, 14);
        f.wall->CombineRebar(&f.host.database, false, Window(9000, 11000), nullptr);
        // The place in the wall's list follows the order in which the bars were added.
        const CQiang_SPGangJin& c12 = f.Bar(c14First ? 1 : 0);
        const CQiang_SPGangJin& c14 = f.Bar(c14First ? 0 : 1);
        // C12 from 9000 pieces with laps of 575: joints every 9000 - 575 = 8425.
        EXPECT_EQ(positions(c12.joints), (std::vector<std::int32_t>{8425, 16850})) << c14First;
        // C14 from 6000 pieces: every 6000 - lap (a lap of at least 300), three joints on 20000.
        const std::vector<std::int32_t> p = positions(c14.joints);
        ASSERT_EQ(p.size(), 3u) << c14First;
        EXPECT_LE(p[0], 6000 - 300);
        // Equal steps from the start show that one piece length and one lap were used throughout,
        // without fixing the C14 lap itself.
        EXPECT_EQ(p[1], 2 * p[0]);
        EXPECT_EQ(p[2], 3 * p[0]);
    }
}

TEST(WallRebarEdits, AJoinOfTwoBarsEndToEndKeepsTheCommonLevelsAndHandsTheRestOn) {
    Fixture f;
    f.AddBar(0, 3000, {0, 200, 400});
    // Starts where the first bar ends. Its levels are in another order and lack 400, so the two
    // bars share 0 and 200.
    CQiang_SPGangJin& second = f.AddBar(3000, 6000, {200, 0}, 12, 50);
    second.endBends = {{90, 150}};
    const std::uint64_t secondId = f.wall->horizontalBars[1].barId;
    // The second point is 50 higher to match that bar's lift. The pick reaches less than 10, so
    // each point finds one bar.
    f.wall->JoinRebar(&f.host.database, f.On(1000), f.wall, sys::Point3d(5000, kOffset + 50, 0));
    ASSERT_EQ(f.wall->horizontalBars.size(), 2u);
    EXPECT_EQ(f.host.database.GetObject(secondId), nullptr) << "the second bar is erased";
    const CQiang_SPGangJin& joined = f.Bar(0);
    ASSERT_EQ(joined.runs[0].path.size(), 3u) << "the meeting vertex is kept once";
    EXPECT_EQ(joined.runs[0].path[0].point.x, 0);
    EXPECT_EQ(joined.runs[0].path[2].point.x, 6000);
    EXPECT_EQ(joined.runs[0].levels, (std::vector<std::int32_t>{0, 200}));
    // The hook was on the second bar's free end, which is now the end of the joined bar.
    EXPECT_EQ(joined.endBends, (std::vector<QiangBarBend>{{90, 150}}));
    const CQiang_SPGangJin& rest = f.Bar(1);
    EXPECT_EQ(rest.runs[0].levels, (std::vector<std::int32_t>{400}));
    EXPECT_EQ(rest.runs[0].path.back().point.x, 3000) << "the level left over keeps the first bar's shape";
}

TEST(WallRebarEdits, AJoinAcrossTwoWallsAtTheirFirstEndsReversesTheOtherAndTurnsItsHook) {
    Fixture f;
    CQiangGouJian& right = f.AddWall(3000, 6000);
    // Drawn from 3000 to 0, so both bars have their first vertex at the meeting point. They cannot
    // be chained without reversing one of them.
    f.AddBar(3000, 0, {0});
    CQiang_SPGangJin& other = f.AddBarTo(right, 3000, 6000, {0}, 12, 50);
    other.endBends = {{90, 150}};
    f.wall->JoinRebar(&f.host.database, f.On(1000), &right, sys::Point3d(5000, kOffset + 50, 0));
    // The joined bar belongs to the wall the edit was called on, and the other wall no longer
    // lists its own.
    EXPECT_TRUE(right.horizontalBars.empty());
    ASSERT_EQ(f.wall->horizontalBars.size(), 1u);
    const QiangBarPath& path = f.Bar(0).runs[0].path;
    ASSERT_EQ(path.size(), 3u);
    // The other bar is reversed and put in front: 6000, 3000, 0. Its end becomes the start of the
    // joined bar, and its hook moves along from the end bends to the start bends.
    EXPECT_EQ(path[0].point.x, 6000);
    EXPECT_EQ(path[2].point.x, 0);
    EXPECT_EQ(f.Bar(0).startBends, (std::vector<QiangBarBend>{{-90, 150}})) << "270 is -90";

    // Walls of different hook styles, or bars of different specs, stay apart.
    Fixture g;
    CQiangGouJian& styled = g.AddWall(3000, 6000);
    // The bars would fit end to end, so the differing style alone keeps them apart.
    styled.hookStyle = 7;
    g.AddBar(0, 3000, {0});
    g.AddBarTo(styled, 3000, 6000, {0}, 12, 50);
    g.wall->JoinRebar(&g.host.database, g.On(1000), &styled, sys::Point3d(5000, kOffset + 50, 0));
    EXPECT_EQ(styled.horizontalBars.size(), 1u);
    Fixture h;
    h.AddBar(0, 3000, {0});
    // Both bars lie on one wall and meet at 3000; here the diameters 12 and 14 differ.
    h.AddBar(3000, 6000, {0}, 14, 50);
    h.wall->JoinRebar(&h.host.database, h.On(1000), h.wall, sys::Point3d(5000, kOffset + 50, 0));
    EXPECT_EQ(h.wall->horizontalBars.size(), 2u);
}

TEST(WallRebarEdits, AnAddedGripIsAVertexOfTheSegmentUnderThePointWithItsNextVertexsOffsets) {
    Fixture f;
    // Differs from the 0 of the first vertex, so the new vertex shows which neighbour its offsets
    // come from.
    f.wall->path[1].topOffset = 300;
    f.wall->path[1].bottomOffset = -100;
    EXPECT_EQ(f.wall->AddGrip(sys::Point3d(2000, 3000, 0)), nullptr);
    EXPECT_EQ(f.wall->path.size(), 2u) << "a point off the wall changes nothing";
    // y 20 is within the half thickness of 100, so the point counts as on the wall. The result is
    // null here as well, which leaves the path's size as the sign of success.
    EXPECT_EQ(f.wall->AddGrip(sys::Point3d(2000, 20, 0)), nullptr) << "never a grip to drag";
    ASSERT_EQ(f.wall->path.size(), 3u);
    EXPECT_EQ(f.wall->path[1].point.x, 2000);
    // The vertex is put at the picked point itself and not moved onto the centre line, so the wall
    // now bends slightly there.
    EXPECT_EQ(f.wall->path[1].point.y, 20);
    EXPECT_EQ(f.wall->path[1].bulge, 0);
    EXPECT_EQ(f.wall->path[1].topOffset, 300);
    EXPECT_EQ(f.wall->path[1].bottomOffset, -100);
    EXPECT_EQ(f.wall->path[2].point.x, 6000);
}

TEST(WallRebarEdits, NumberingGoesRowByRowFromTheLowestAndAlongEachRow) {
    Fixture f;
    // Two rows: y 0 (x 4000, then x 0 given first) and y 5000 (x 1000).
    CQiangGouJian& a = f.AddWall(4000, 6000);
    CQiangGouJian& up = f.AddWall(1000, 3000);
    // The path is changed directly here, so the segments have to be rebuilt to match it.
    up.path[0].point.y = up.path[1].point.y = 5000;
    up.RebuildSegments(false, false);
    std::vector<sys::ZrRebarOwner*> group{&a, f.wall, &up};
    // The wall the call is made on gets no preference, nor does the order of the group. The start
    // points decide: (0, 0), then (4000, 0), then (1000, 5000), although 1000 is less than 4000.
    a.SetNumber(group, L"Q1+");
    EXPECT_EQ(f.wall->number, L"Q1");
    EXPECT_EQ(a.number, L"Q2");
    EXPECT_EQ(up.number, L"Q3");
    // One wall takes the pattern's next number.
    up.SetNumber({&up}, L"Q7+");
    EXPECT_EQ(up.number, L"Q7");
}

} // namespace
} // namespace durvane
