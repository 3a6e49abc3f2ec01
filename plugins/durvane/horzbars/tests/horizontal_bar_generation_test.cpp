// The horizontal bars of a whole wall: which rows the hook style 箍筋形 builds, the two
// diameters of an alternating notation by level parity, the dowel split at a water stop, and
// the levels the bars lie at.
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/horzbars/horizontal_bar_generation.h"
#include "plugins/durvane/horzbars/row_end_types.h"
#include "plugins/durvane/horzbars/row_levels.h"
#include "plugins/durvane/horzbars/wall_faces.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

using testing::WallHost;

CQiangGouJian& PutWall(WallHost& host, int rows, int hookStyle, const wchar_t* notation) {
    auto wall = std::make_unique<CQiangGouJian>();
    wall->thickness = 300;
    wall->innerCover = 15;
    wall->outerCover = 15;
    wall->rowCount = rows;
    wall->hookStyle = static_cast<std::uint8_t>(hookStyle);
    for (int r = 0; r < rows; ++r)
        wall->rows[static_cast<std::size_t>(r)].horizontal = sys::RebarAltSpacingSpec::FromText(notation);
    wall->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 0, 0);
    wall->path.emplace_back(sys::PolyVertex(sys::Point2d(4000, 0)), 0, 0);
    wall->RebuildSegments(false, false);
    const std::uint64_t id = host.database.Put(std::move(wall), WallHost::kFloor);
    return *static_cast<CQiangGouJian*>(host.database.GetObject(id));
}

std::vector<RowBarList> Generate(const CQiangGouJian& wall, SegmentBarRange range = {}) {
    std::vector<WallEndInfo> starts(1), ends(1);
    std::vector<WallRowTable> rows;
    PrepareSegmentRows(wall, starts, ends, rows);
    WallBarFaceSet top, bottom;
    WallTopVertices(wall, top, -1);
    WallBottomVertices(wall, bottom, 0, -1);
    std::vector<RowBarList> out;
    GenerateHorizontalBars(wall, {range}, starts, ends, rows, top, bottom, out);
    return out;
}

// The distinct row offsets (y) of the bars made.
std::set<double> RowsMade(const RowBarList& bars) {
    std::set<double> ys;
    for (const auto& bar : bars)
        ys.insert(std::round(bar->runs[0].path[0].point.y));
    return ys;
}

TEST(HorizontalBarGeneration, TheStirrupStyleBuildsTheFirstHalfOfTheRows) {
    WallHost host;
    struct Case {
        int rows;
        std::size_t made;
    } cases[] = {{4, 2}, {3, 1}, {2, 1}};
    for (const Case& c : cases) {
        const std::vector<RowBarList> two = Generate(PutWall(host, c.rows, 2, L"C10@200"));
        ASSERT_EQ(two.size(), 1u);
        EXPECT_EQ(RowsMade(two[0]).size(), c.made) << c.rows;
        EXPECT_TRUE(RowsMade(two[0]).count(-135.0)) << c.rows; // row 0 at 150 - 15 right of the axis
        const std::vector<RowBarList> automatic = Generate(PutWall(host, c.rows, 1, L"C10@200"));
        EXPECT_EQ(RowsMade(automatic[0]).size(), static_cast<std::size_t>(c.rows)) << c.rows;
    }
}

TEST(HorizontalBarGeneration, AlternatingDiametersFollowLevelParityAndRowsStartDifferently) {
    WallHost host;
    const std::vector<RowBarList> out = Generate(PutWall(host, 2, 1, L"C10/8@200"));
    ASSERT_EQ(out.size(), 1u);
    const CQiang_SPGangJin* row0at50 = nullptr;
    const CQiang_SPGangJin* row1at50 = nullptr;
    for (const auto& bar : out[0]) {
        if (bar->isDowel) {
            EXPECT_EQ(bar->spec.Spec().DiameterInt(), 8); // the foundation levels take the smaller bar
            continue;
        }
        const std::vector<std::int32_t>& levels = bar->runs[0].levels;
        if (std::find(levels.begin(), levels.end(), 50) == levels.end()) continue;
        (bar->runs[0].path[0].point.y < 0 ? row0at50 : row1at50) = bar.get();
    }
    ASSERT_NE(row0at50, nullptr);
    ASSERT_NE(row1at50, nullptr);
    EXPECT_EQ(row0at50->spec.Spec().DiameterInt(), 10);
    EXPECT_EQ(row1at50->spec.Spec().DiameterInt(), 8);
    EXPECT_EQ(row0at50->runs[0].levels,
              (std::vector<std::int32_t>{50, 450, 850, 1250, 1650, 2050, 2450, 2850}));
    // Free ends: 10 d hooks, the wall is 4 m so no joints.
    EXPECT_EQ(row0at50->startBends.size(), 1u);
    EXPECT_EQ(row0at50->startBends[0].length, 100);
    EXPECT_TRUE(row0at50->joints.empty());
}

TEST(HorizontalBarGeneration, AWaterStopSplitsTheLowLevelsOffAsDowels) {
    WallHost host;
    SegmentBarRange range;
    range.WaterStopLevel = 1000;
    const std::vector<RowBarList> out = Generate(PutWall(host, 2, 1, L"C10@200"), range);
    ASSERT_EQ(out.size(), 1u);
    int splitOff = 0;
    for (const auto& bar : out[0]) {
        for (const std::int32_t level : bar->runs[0].levels) {
            if (level >= 0 && level <= 1000) {
                EXPECT_TRUE(bar->isDowel) << level;
            } else if (level > 1000) {
                EXPECT_FALSE(bar->isDowel) << level;
            }
        }
        if (bar->isDowel && bar->runs[0].levels.front() >= 0) ++splitOff;
    }
    EXPECT_EQ(splitOff, 4); // one per ordinary bar: two parities in each of two rows
    // Without the water stop no ordinary level lies in a dowel.
    const std::vector<RowBarList> plain = Generate(PutWall(host, 2, 1, L"C10@200"));
    for (const auto& bar : plain[0]) {
        if (!bar->isDowel) continue;
        for (const std::int32_t level : bar->runs[0].levels) {
            EXPECT_LT(level, 50);
        }
    }
}

// What the generation makes is stored and read back unchanged: hooks, joints, levels, dowels.
TEST(HorizontalBarGeneration, EveryBarMadeReadsBackFromItsRecord) {
    WallHost host;
    auto wall = std::make_unique<CQiangGouJian>();
    wall->thickness = 200;
    wall->innerCover = wall->outerCover = 15;
    wall->rowCount = 2;
    for (int r = 0; r < 2; ++r)
        wall->rows[static_cast<std::size_t>(r)].horizontal =
            sys::RebarAltSpacingSpec::FromText(L"C12/10@200");
    wall->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 0, 0);
    wall->path.emplace_back(sys::PolyVertex(sys::Point2d(20000, 0)), 0, 0);
    wall->RebuildSegments(false, false);
    const CQiangGouJian& w = *static_cast<CQiangGouJian*>(
        host.database.GetObject(host.database.Put(std::move(wall), WallHost::kFloor)));
    const std::vector<RowBarList> out = Generate(w);
    ASSERT_EQ(out.size(), 1u);
    bool joined = false;
    for (const auto& bar : out[0]) {
        joined = joined || !bar->joints.empty();
        sys::FileStream s;
        bar->Write(&s);
        s.Seek(0);
        CQiang_SPGangJin back;
        back.Read(&s);
        EXPECT_TRUE(back.IsEqual(bar.get()));
        EXPECT_EQ(back.joints, bar->joints);
        EXPECT_EQ(back.startBends, bar->startBends);
        EXPECT_EQ(back.isDowel, bar->isDowel);
    }
    EXPECT_TRUE(joined) << "a 20 m wall's bars are joined";
}

// An L turning left with two rows in the corner mode: the outside row's bars run on around the
// corner as one bar through the crossing of the two row lines; the inside row's bars end at
// the corner with the inner hook, and the second leg starts its own.
TEST(HorizontalBarGeneration, TheOutsideRowRunsAroundTheCornerOfAnL) {
    WallHost host;
    auto made = std::make_unique<CQiangGouJian>();
    made->thickness = 200;
    made->innerCover = made->outerCover = 15;
    made->rowCount = 2;
    for (int r = 0; r < 2; ++r)
        made->rows[static_cast<std::size_t>(r)].horizontal = sys::RebarAltSpacingSpec::FromText(L"C12@200");
    made->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 0, 0);
    made->path.emplace_back(sys::PolyVertex(sys::Point2d(3000, 0)), 0, 0);
    made->path.emplace_back(sys::PolyVertex(sys::Point2d(3000, 3000)), 0, 0);
    made->RebuildSegments(false, false);
    const CQiangGouJian& wall = *static_cast<CQiangGouJian*>(
        host.database.GetObject(host.database.Put(std::move(made), WallHost::kFloor)));
    std::vector<WallEndInfo> starts(2), ends(2);
    for (int i = 0; i < 2; ++i)
        ComputeSegmentRebar(starts[static_cast<std::size_t>(i)], ends[static_cast<std::size_t>(i)], 200, i,
                            wall);
    ASSERT_EQ(ends[0].kind, kEndKindCorner);
    ASSERT_EQ(starts[1].kind, kEndKindCorner);
    std::vector<WallRowTable> rows;
    PrepareSegmentRows(wall, starts, ends, rows);
    WallBarFaceSet top, bottom;
    WallTopVertices(wall, top, -1);
    WallBottomVertices(wall, bottom, 0, -1);
    std::vector<RowBarList> out;
    GenerateHorizontalBars(wall, {SegmentBarRange(), SegmentBarRange()}, starts, ends, rows, top, bottom,
                           out);
    ASSERT_EQ(out.size(), 2u);
    int around = 0, innerHooked = 0;
    for (const auto& bar : out[0]) {
        if (bar->isDowel) continue;
        const QiangBarPath& path = bar->runs[0].path;
        if (path.size() == 3) {
            ++around;
            EXPECT_EQ(path[1].point, sys::Point2d(3085, -85));
            EXPECT_EQ(path[2].point, sys::Point2d(3085, 2950));
            ASSERT_EQ(bar->startBends.size(), 1u);
            ASSERT_EQ(bar->endBends.size(), 1u);
            EXPECT_EQ(bar->endBends[0].length, 120) << "the free end of the second leg";
        } else {
            ASSERT_EQ(bar->endBends.size(), 1u);
            EXPECT_EQ(bar->endBends[0].length, 180) << "15d inside the corner";
            ++innerHooked;
        }
    }
    EXPECT_EQ(around, 2);
    EXPECT_EQ(innerHooked, 2);
    int secondLeg = 0;
    for (const auto& bar : out[1])
        if (!bar->isDowel) {
            ++secondLeg;
            EXPECT_NEAR(bar->runs[0].path[0].point.x, 2915, 0.01) << "only the inside row starts anew";
        }
    EXPECT_EQ(secondLeg, 2);
}

// A window 1000 .. 2000 along the wall, 900 .. 2100 high: the levels through it stop at its
// sides, pulled back by the end cover with free-end hooks there, and keep the row's own ends
// at the wall's ends; the levels above and below run through whole.
TEST(HorizontalBarGeneration, BarsThroughAnOpeningStopAtItsSides) {
    WallHost host;
    CQiangGouJian& wall = PutWall(host, 2, 1, L"C10@200");
    WallOpening window;
    window.from = 1000;
    window.to = 2000;
    window.bottom = 900;
    window.height = 1200;
    wall.segments[0].openings.push_back(window);
    const double cover = ModuleWallSettings().EndCover;
    const std::vector<RowBarList> out = Generate(wall);
    ASSERT_EQ(out.size(), 1u);
    const std::vector<RowBarList> whole = Generate(PutWall(host, 2, 1, L"C10@200"));
    double wholeStart = 0, wholeEnd = 0;
    for (const auto& bar : whole[0])
        if (!bar->isDowel && bar->runs[0].path[0].point.y < 0) {
            wholeStart = bar->runs[0].path.front().point.x;
            wholeEnd = bar->runs[0].path.back().point.x;
        }
    int cutLevels = 0;
    for (const auto& bar : out[0]) {
        if (bar->isDowel) continue;
        const QiangBarPath& path = bar->runs[0].path;
        for (const std::int32_t level : bar->runs[0].levels) {
            const bool through = level >= 900 && level <= 2100;
            const double from = path.front().point.x, to = path.back().point.x;
            if (!through) {
                EXPECT_DOUBLE_EQ(from, wholeStart) << level;
                EXPECT_DOUBLE_EQ(to, wholeEnd) << level;
                continue;
            }
            EXPECT_EQ(bar->runs[0].levels.size(), 1u) << "each cut level is its own bar";
            if (from < 1000) {
                ++cutLevels;
                EXPECT_DOUBLE_EQ(from, wholeStart) << level;
                EXPECT_NEAR(to, 1000 - cover, 0.01) << level;
                ASSERT_EQ(bar->endBends.size(), 1u) << level;
                EXPECT_EQ(bar->endBends[0].length, 100) << "a 10 d free end at the opening";
            } else {
                EXPECT_NEAR(from, 2000 + cover, 0.01) << level;
                EXPECT_DOUBLE_EQ(to, wholeEnd) << level;
                ASSERT_EQ(bar->startBends.size(), 1u) << level;
                EXPECT_EQ(bar->startBends[0].length, 100);
            }
        }
    }
    EXPECT_EQ(cutLevels, 2 * 6) << "1050 .. 2050 in both rows";
}

TEST(HorizontalBarGeneration, LevelsUnderASlopedTopEndWhereTheyMeetIt) {
    WallHost host;
    CQiangGouJian& wall = PutWall(host, 2, 1, L"C10@200");
    wall.path[1].topOffset = -1000;
    WallBarFaceSet top;
    WallTopVertices(wall, top, -1);
    std::int32_t high = 0, low = 0;
    MaxBarMark(top, high);
    low = high;
    for (const auto& group : top)
        for (const QiangBarPath& polygon : group)
            for (const QiangBarVertex& v : polygon)
                low = std::min(low, v.mark);
    ASSERT_EQ(high - low, 1000);
    const std::vector<RowBarList> out = Generate(wall);
    ASSERT_EQ(out.size(), 1u);
    int cut = 0, whole = 0;
    for (const auto& bar : out[0]) {
        if (bar->isDowel) continue;
        const QiangBarPath& path = bar->runs[0].path;
        for (const std::int32_t level : bar->runs[0].levels) {
            const double to = path.back().point.x;
            if (level < low) {
                ++whole;
                EXPECT_GT(to, 3900) << level;
                continue;
            }
            ++cut;
            // The top falls 1000 over the 4000 of the wall: a level meets it 4 mm along per mm.
            const double meets = (high - level) * 4.0;
            EXPECT_EQ(bar->runs[0].levels.size(), 1u) << "each level under the slope is its own bar";
            EXPECT_NEAR(to, meets - ModuleWallSettings().EndCover, 0.5)
                << "the cover short of the top, " << level;
            EXPECT_NEAR(path.front().point.x, ModuleWallSettings().EndCover, 0.5) << level;
        }
    }
    EXPECT_GT(cut, 0);
    EXPECT_GT(whole, 0);
}

TEST(HorizontalBarGeneration, APartitionEdgeCutsTheRowsAndTheirPiecesJoinAgainStaggered) {
    // Hook style 1 runs the corner path, 4 the straight one.
    for (const int style : {1, 4}) {
        SCOPED_TRACE(style);
        WallHost host;
        CQiangGouJian& wall = PutWall(host, 2, style, L"C10@200");
        wall.path[1].point = sys::Point2d(9000, 0);
        wall.RebuildSegments(false, false);
        const std::vector<sys::PartitionEdge> partitions{
            {sys::Point2d(4000, -1000), sys::Point2d(4000, 1000), sys::Point2d(0, 1)}};
        std::vector<WallEndInfo> starts(1), ends(1);
        std::vector<WallRowTable> rows;
        PrepareSegmentRows(wall, starts, ends, rows);
        WallBarFaceSet top, bottom;
        WallTopVertices(wall, top, -1);
        WallBottomVertices(wall, bottom, 0, -1);
        std::vector<RowBarList> out;
        GenerateHorizontalBars(wall, {SegmentBarRange()}, starts, ends, rows, top, bottom, out, &partitions);
        ASSERT_EQ(out.size(), 1u);
        // Each row's two level sets: one bar each along the whole row, joined where the piece after
        // the edge begins, a stub beyond the edge less the lap: the first set 1000, the second 2000.
        const QiangSetting& settings = ModuleWallSettings();
        std::multiset<double> joinedAt;
        int ordinary = 0;
        for (const auto& bar : out[0]) {
            if (bar->isDowel) continue;
            ++ordinary;
            const QiangBarPath& path = bar->runs[0].path;
            EXPECT_NEAR(path.front().point.x, settings.EndCover, 0.5);
            EXPECT_NEAR(path.back().point.x, 9000 - settings.EndCover, 0.5);
            ASSERT_EQ(bar->joints.size(), 1u) << "each piece within the stock length";
            const QiangBarJoint& joint = bar->joints[0];
            EXPECT_EQ(joint.kind, -3) << "a lap";
            ASSERT_GT(joint.lapLength, 0);
            EXPECT_LT(joint.lapLength, settings.ProjectingLength1);
            joinedAt.insert(path.front().point.x + joint.position + joint.lapLength);
        }
        EXPECT_EQ(ordinary, 4);
        const double first = 4000.0 + settings.ProjectingLength1;
        const double second = 4000.0 + settings.ProjectingLength2;
        EXPECT_EQ(joinedAt, (std::multiset<double>{first, first, second, second}))
            << "the first piece's end, a stub beyond the edge";
    }
}

TEST(RowLevels, ALineCutAtCrossingLinesLeavesStaggeredStubs) {
    const QiangSetting& settings = ModuleWallSettings();
    const auto across = [](double x, double from, double to) {
        return sys::PartitionEdge{sys::Point2d(x, from), sys::Point2d(x, to), sys::Point2d(0, 1)};
    };
    struct Case {
        const char* name;
        std::vector<sys::PartitionEdge> lines;
        int lap;
        bool firstSet;
        std::vector<double> xs;
    } cases[] = {
        {"no crossing line", {}, 600, true, {0, 9000}},
        {"the first set's stub",
         {across(4000, -1000, 1000)},
         600,
         true,
         {0, 4000.0 + settings.ProjectingLength1, 4000.0 + settings.ProjectingLength1 - 600, 9000}},
        {"the second set's stub",
         {across(4000, -1000, 1000)},
         600,
         false,
         {0, 4000.0 + settings.ProjectingLength2, 4000.0 + settings.ProjectingLength2 - 600, 9000}},
        // The lap longer than the stub: the pieces overlap by the lap.
        {"a lap of 1200", {across(4000, -1000, 1000)}, 1200, true, {0, 5200, 4000, 9000}},
        {"crossed 40 from its start", {across(4000, -40, 1000)}, 600, true, {0, 9000}},
        {"crossed 40 from its end", {across(4000, -1000, 40)}, 600, true, {0, 9000}},
        // Running the other way round the edge: the stub lies before it.
        {"from the other side",
         {sys::PartitionEdge{sys::Point2d(4000, 1000), sys::Point2d(4000, -1000), sys::Point2d(0, -1)}},
         600,
         true,
         {0, 4000.0 - settings.ProjectingLength1 + 600, 4000.0 - settings.ProjectingLength1, 9000}},
        // Nearer the row's end than the longer stub: left out.
        {"near the end", {across(8000, -1000, 1000)}, 600, true, {0, 9000}},
        // A lap of 2500 longer than both projecting lengths (1000, 2000) makes the stub 2500:
        // a crossing 2200 from an end would stub the bar out 300 beyond it (2200 - 2500), so
        // it is left out; 2812.5 from the start the stub ends 2812.5 - 2500 = 312.5 past the
        // start, and the pieces overlap by the lap, 2812.5 - 312.5 = 2500.
        {"a long lap near the end", {across(6800, -1000, 1000)}, 2500, true, {0, 9000}},
        {"a long lap near the start",
         {sys::PartitionEdge{sys::Point2d(2200, 1000), sys::Point2d(2200, -1000), sys::Point2d(0, -1)}},
         2500,
         true,
         {0, 9000}},
        {"a long lap past its stub from the start",
         {sys::PartitionEdge{sys::Point2d(2812.5, 1000), sys::Point2d(2812.5, -1000), sys::Point2d(0, -1)}},
         2500,
         true,
         {0, 2812.5, 312.5, 9000}},
    };
    for (const Case& c : cases) {
        std::vector<QiangBarVertex> out;
        std::vector<double> parameters;
        CutLineAtOpenings(sys::PolyVertex(0, 0), sys::Point2d(9000, 0), &c.lines, c.lap, c.firstSet, out,
                          &parameters);
        std::vector<double> xs;
        for (const QiangBarVertex& v : out)
            xs.push_back(v.point.x);
        EXPECT_EQ(xs, c.xs) << c.name;
        ASSERT_EQ(parameters.size(), xs.size()) << c.name;
        for (std::size_t k = 0; k < xs.size(); ++k)
            EXPECT_DOUBLE_EQ(parameters[k], xs[k] / 9000) << c.name;
    }
    std::vector<QiangBarVertex> none;
    CutLineAtOpenings(sys::PolyVertex(0, 0), sys::Point2d(9000, 0), nullptr, 600, true, none);
    EXPECT_TRUE(none.empty()) << "nothing without lines";
}

TEST(RowLevels, AnArcLineIsCutAlongItsArcWithItsStubsAsArcLengths) {
    const QiangSetting& settings = ModuleWallSettings();
    constexpr double kRadius = 6000.0;
    constexpr double kQuarter = std::numbers::pi / 2;
    const float b = static_cast<float>(std::tan(kQuarter / 4));
    // A radial line at angle theta, from radius `from` to radius `to`.
    const auto radial = [](double theta, double from, double to) {
        const sys::Point2d u(std::cos(theta), std::sin(theta));
        return sys::PartitionEdge{u * from, u * to, (to > from ? u : -u)};
    };
    const double stub = std::max(settings.ProjectingLength1, 600) / kRadius;
    const double lap = 600.0 / kRadius;
    struct Case {
        const char* name;
        sys::Point2d a, b;
        float bulge;
        sys::PartitionEdge line;
        std::vector<double> swept; // the pieces' ends as angles swept from A
    } cases[] = {
        {"counter-clockwise", {kRadius, 0}, {0, kRadius}, b, radial(kQuarter / 2, 7000, 5000),
         {0, kQuarter / 2 + stub, kQuarter / 2 + stub - lap, kQuarter}},
        {"clockwise", {0, kRadius}, {kRadius, 0}, -b, radial(kQuarter / 2, 5000, 7000),
         {0, kQuarter / 2 + stub, kQuarter / 2 + stub - lap, kQuarter}},
        {"the line stops short of the arc", {kRadius, 0}, {0, kRadius}, b, radial(kQuarter / 2, 7000, 6500),
         {0, kQuarter}},
        {"near the row's end", {kRadius, 0}, {0, kRadius}, b, radial(kQuarter - 100.0 / kRadius, 7000, 5000),
         {0, kQuarter}},
    };
    for (const Case& c : cases) {
        const std::vector<sys::PartitionEdge> lines{c.line};
        std::vector<QiangBarVertex> out;
        std::vector<double> parameters;
        CutLineAtOpenings(sys::PolyVertex(c.a, c.bulge), c.b, &lines, 600, true, out, &parameters);
        ASSERT_EQ(out.size(), c.swept.size()) << c.name;
        ASSERT_EQ(parameters.size(), c.swept.size()) << c.name;
        const double from = std::atan2(c.a.y, c.a.x);
        const double dir = c.bulge > 0 ? 1.0 : -1.0;
        for (std::size_t k = 0; k < out.size(); ++k) {
            // On the row's arc, at the swept angle, the parameter its fraction of the sweep (the
            // float bulge puts the centre a few hundredths of a micron off).
            EXPECT_NEAR(out[k].point.Length(), kRadius, 1e-3) << c.name << k;
            const sys::Point2d expected(kRadius * std::cos(from + dir * c.swept[k]),
                                        kRadius * std::sin(from + dir * c.swept[k]));
            EXPECT_NEAR((out[k].point - expected).Length(), 0.0, 1e-3) << c.name << k;
            EXPECT_NEAR(parameters[k], c.swept[k] / kQuarter, 1e-6) << c.name << k;
            // Each piece's first point carries the bulge of its own part of the arc.
            const double bulge = k % 2 == 0 ? dir * std::tan((c.swept[k + 1] - c.swept[k]) / 4) : 0.0;
            EXPECT_NEAR(out[k].bulge, bulge, 1e-6) << c.name << k;
        }
    }
}

TEST(HorizontalBarGeneration, AnArcWallsLevelsUnderItsSlopedTopEndWhereTheyMeetIt) {
    for (const int fall : {0, 1000}) {
        SCOPED_TRACE(fall);
        WallHost host;
        CQiangGouJian& wall = PutWall(host, 2, 1, L"C10@200");
        wall.path[0].point = sys::Point2d(4000, 0);
        wall.path[0].bulge = static_cast<float>(std::tan(std::numbers::pi / 8));
        wall.path[1].point = sys::Point2d(0, 4000);
        wall.path[1].topOffset = -fall;
        wall.RebuildSegments(false, false);
        const std::vector<RowBarList> out = Generate(wall);
        ASSERT_EQ(out.size(), 1u);
        int single = 0;
        int whole = 0;
        const double cover = ModuleWallSettings().EndCover;
        for (const auto& bar : out[0]) {
            if (bar->isDowel) continue;
            const QiangBarPath& path = bar->runs[0].path;
            ASSERT_GE(path.size(), 2u);
            // Every bar lies on its row's arc, at the row's cover radius (a level piece's ends
            // are pulled back along the tangent, a third of a millimetre off the arc).
            const double radius = path.front().point.Length();
            EXPECT_TRUE(std::fabs(radius - 4135.0) < 0.5 || std::fabs(radius - 3865.0) < 0.5) << radius;
            EXPECT_NEAR(path.back().point.Length(), radius, 0.5);
            EXPECT_GT(path.front().bulge, 0.001f) << "an arc, not a chord";
            if (bar->runs[0].levels.size() != 1) {
                // A whole run: the quarter less the end cover at both ends, along the arc.
                ++whole;
                ASSERT_EQ(path.size(), 2u);
                EXPECT_TRUE(std::fabs(radius - 4135.0) < 1e-3 || std::fabs(radius - 3865.0) < 1e-3) << radius;
                const double sweep = 4.0 * std::atan(path.front().bulge);
                EXPECT_NEAR(sweep, std::numbers::pi / 2 - 2.0 * std::asin(cover / radius), 1e-6);
                const double chord = (path.back().point - path.front().point).Length();
                EXPECT_NEAR(chord * sweep / (2.0 * std::sin(sweep / 2.0)),
                            radius * std::numbers::pi / 2 - 2.0 * radius * std::asin(cover / radius), 0.05);
                continue;
            }
            ++single;
            // The top falls 1000 over the quarter circle: a level meets it at the swept angle
            // in proportion.
            const double meets = std::numbers::pi / 2 * (3000.0 - bar->runs[0].levels[0]) / 1000.0;
            const double at = std::atan2(path.back().point.y, path.back().point.x);
            EXPECT_NEAR(at, meets, 0.03) << bar->runs[0].levels[0];
            EXPECT_NEAR(std::atan2(path.front().point.y, path.front().point.x), 0.0, 0.03);
        }
        EXPECT_GT(whole, 0);
        if (fall == 0)
            EXPECT_EQ(single, 0) << "a level top runs every level whole";
        else
            EXPECT_GT(single, 0);
    }
}

TEST(HorizontalBarGeneration, ABarRunsOnFromAStraightSegmentAlongAnArcThatContinuesIt) {
    WallHost host;
    CQiangGouJian& wall = PutWall(host, 2, 1, L"C10@200");
    // 4000 straight along x, then a quarter circle about (4000, 4000) leaving it tangentially.
    wall.path[1].bulge = static_cast<float>(std::tan(std::numbers::pi / 8));
    wall.path.emplace_back(sys::PolyVertex(sys::Point2d(8000, 4000)), 0, 0);
    wall.RebuildSegments(false, false);
    // The two segments meet running straight on.
    std::vector<WallEndInfo> starts(2), ends(2);
    ends[0].kind = kEndKindStraightOn;
    starts[1].kind = kEndKindStraightOn;
    std::vector<WallRowTable> rows;
    PrepareSegmentRows(wall, starts, ends, rows);
    WallBarFaceSet top, bottom;
    WallTopVertices(wall, top, -1);
    WallBottomVertices(wall, bottom, 0, -1);
    std::vector<RowBarList> out;
    GenerateHorizontalBars(wall, {SegmentBarRange{}, SegmentBarRange{}}, starts, ends, rows, top, bottom, out);
    int ranOn = 0;
    for (const RowBarList& list : out)
        for (const auto& bar : list) {
            const QiangBarPath& path = bar->runs[0].path;
            if (bar->isDowel || path.size() < 3) continue;
            ++ranOn;

            // Straight to the arc's start, then along the row's arc to the wall's far end.
            EXPECT_LT(std::fabs(path.front().bulge), 0.001f);
            EXPECT_GT(path[path.size() - 2].bulge, 0.001f);
            const double radius = (path[path.size() - 2].point - sys::Point2d(4000, 4000)).Length();
            EXPECT_TRUE(std::fabs(radius - 4135.0) < 0.01 || std::fabs(radius - 3865.0) < 0.01) << radius;
            EXPECT_NEAR((path.back().point - sys::Point2d(4000, 4000)).Length(), radius, 0.01);
        }
    EXPECT_EQ(ranOn, 4) << "each row's bars of both level sets run on along the arc";
}

CQiang_SPGangJin* ChainBar(RowBarList& list, std::initializer_list<sys::Point2d> points,
                           QiangBarJoint joint) {
    auto bar = std::make_unique<CQiang_SPGangJin>(1, 200);
    QiangBarPath path;
    for (const sys::Point2d& p : points)
        path.emplace_back(p.x, p.y, 0);
    bar->runs.emplace_back(path, std::vector<std::int32_t>{50}, kRunSame);
    bar->joints.push_back(joint);
    bar->startBends.push_back({-90, 120});
    bar->endBends.push_back({90, 150});
    list.push_back(std::move(bar));
    return list.back().get();
}

TEST(CornerJoints, ABarJoinedOnALaterLegIsSplitThereAndOneJoinedOnItsLastLegReversed) {
    RowBarList bars, added;
    CQiang_SPGangJin* split = ChainBar(bars, {{0, 0}, {5000, 0}, {5000, 8000}, {0, 8000}}, {1, 3000, 600, 2});
    CQiang_SPGangJin* reversed = ChainBar(bars, {{0, 0}, {5000, 0}, {5000, 8000}}, {1, 3000, 600, 3});
    SplitBarsAtCornerJoints(bars, added);
    ASSERT_EQ(added.size(), 1u);
    const CQiang_SPGangJin& next = *added[0];
    ASSERT_EQ(next.runs[0].path.size(), 3u);
    EXPECT_EQ(next.runs[0].path[0].point, sys::Point2d(5000, 3000));
    EXPECT_EQ(next.runs[0].path[2].point, sys::Point2d(0, 8000));
    EXPECT_TRUE(next.startBends.empty());
    EXPECT_EQ(next.endBends.size(), 1u);
    ASSERT_EQ(next.joints.size(), 1u);
    EXPECT_EQ(next.joints[0], (QiangBarJoint{0, 0, 600, 2}));
    ASSERT_EQ(split->runs[0].path.size(), 3u);
    EXPECT_EQ(split->runs[0].path[2].point, sys::Point2d(5000, 3600)) << "up to the end of the overlap";
    EXPECT_TRUE(split->endBends.empty());
    EXPECT_TRUE(split->joints.empty());
    EXPECT_EQ(split->endJoint, 6) << "a coupler where the next bar begins";

    ASSERT_EQ(reversed->runs[0].path.size(), 3u);
    EXPECT_EQ(reversed->runs[0].path[0].point, sys::Point2d(5000, 8000));
    EXPECT_EQ(reversed->joints[0], (QiangBarJoint{0, 4400, 600, 3}));
    EXPECT_EQ(reversed->startBends[0], (QiangBarBend{-90, 150}));
    EXPECT_EQ(reversed->endBends[0], (QiangBarBend{90, 120}));
    RowBarList none;
    SplitBarsAtCornerJoints(added, none);
    EXPECT_TRUE(none.empty());
}

TEST(CornerJoints, ABarWithAnArcLegKeepsItsArcWhenReversedAndIsNotSplitNextToIt) {
    RowBarList bars, added;
    CQiang_SPGangJin* reversed =
        ChainBar(bars, {{0, 0}, {5000, 0}, {5000, 5000}, {0, 5000}}, {2, 1000, 600, 2});
    reversed->runs[0].path[0].bulge = 0.4f;
    CQiang_SPGangJin* whole = ChainBar(bars, {{0, 0}, {5000, 0}, {5000, 5000}}, {1, 1000, 600, 2});
    whole->runs[0].path[0].bulge = 0.4f;
    whole->joints.push_back({1, 3000, 600, 2});
    SplitBarsAtCornerJoints(bars, added);
    EXPECT_TRUE(added.empty()) << "a joint next to an arc leg splits nothing";
    const QiangBarPath& path = reversed->runs[0].path;
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[0].point, sys::Point2d(0, 5000));
    EXPECT_EQ(path[2].point, sys::Point2d(5000, 0));
    // The arc from (0, 0) to (5000, 0) now runs from (5000, 0) back to (0, 0), the other way.
    EXPECT_EQ(path[0].bulge, 0.0f);
    EXPECT_EQ(path[1].bulge, 0.0f);
    EXPECT_EQ(path[2].bulge, -0.4f);
    EXPECT_EQ(path[3].bulge, 0.0f);
    EXPECT_EQ(reversed->joints[0], (QiangBarJoint{0, 5000 - 600 - 1000, 600, 2}));
    EXPECT_EQ(whole->runs[0].path.size(), 3u);
}

// The L of 3000 + 3000 (200 thick, two rows of C12, corner mode) with the first leg lower
// than the second: the first leg's outside bar carries level 50 only, the second leg's piece
// has 50 and 250. The bar at 50 runs on around the corner; 250 finds no bar to continue and
// starts its own in the second leg, with the start type the bar that ran on brought along.
// Left open by the first leg, the bar at 50 brings the free end at the wall's start (10 d =
// 120 for C12); a bar that brings no start type (its level has no pending entry) makes the
// row's start no running on: it gets no start hook, and 250 still gets its bar, without one.
// Both end at the free end at (3000, 3000), again 10 d = 120, and run from the second leg's
// row start to 50 short of that end, (3085, 2950).
TEST(RowPieceBars, LevelsNoBarRunsOnToStartTheirOwnBarsAfterACorner) {
    struct Case {
        bool pending;
        std::size_t startHooks;
    } cases[] = {{true, 1}, {false, 0}};
    for (const Case& c : cases) {
        WallHost host;
        auto made = std::make_unique<CQiangGouJian>();
        made->thickness = 200;
        made->innerCover = made->outerCover = 15;
        made->rowCount = 2;
        for (int r = 0; r < 2; ++r)
            made->rows[static_cast<std::size_t>(r)].horizontal =
                sys::RebarAltSpacingSpec::FromText(L"C12@200");
        made->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 0, 0);
        made->path.emplace_back(sys::PolyVertex(sys::Point2d(3000, 0)), 0, 0);
        made->path.emplace_back(sys::PolyVertex(sys::Point2d(3000, 3000)), 0, 0);
        made->RebuildSegments(false, false);
        const CQiangGouJian& wall = *static_cast<CQiangGouJian*>(
            host.database.GetObject(host.database.Put(std::move(made), WallHost::kFloor)));
        std::vector<WallEndInfo> starts(2), ends(2);
        for (int i = 0; i < 2; ++i)
            ComputeSegmentRebar(starts[static_cast<std::size_t>(i)], ends[static_cast<std::size_t>(i)], 200,
                                i, wall);
        std::vector<WallRowTable> rows;
        PrepareSegmentRows(wall, starts, ends, rows);
        ASSERT_EQ(rows.size(), 2u);
        int outside = -1;
        for (int r = 0; r < 2; ++r)
            if (rows[1].startType[static_cast<std::size_t>(r)] == kRowEndRunsOn) outside = r;
        ASSERT_NE(outside, -1);
        const auto o = static_cast<std::size_t>(outside);
        ASSERT_EQ(rows[0].startType[o], kRowEndFree);
        ASSERT_EQ(rows[1].endType[o], kRowEndFree);
        sys::RebarSpacingSpec spec;
        spec.Set(sys::GradeDiameter(3, 12), 200);
        RowBarWork work;
        work.pendingType[o][50] = work.pendingType[o][250] = -1;
        WallRowTable first = rows[0], second = rows[1];
        EXPECT_EQ(
            GenerateRowBars(0, outside, 0, {50}, false, false, spec, {starts[0], ends[0]}, first, wall, work),
            1);
        if (!c.pending) {
            work.pendingType[o].erase(50);
            work.pendingEnd[o].erase(50);
        }
        EXPECT_EQ(GenerateRowBars(1, outside, 0, {50, 250}, false, false, spec, {starts[1], ends[1]}, second,
                                  wall, work),
                  1);
        ASSERT_EQ(work.segmentBars.size(), 2u);
        ASSERT_EQ(work.segmentBars[0].size(), 1u);
        const CQiang_SPGangJin& ranOn = *work.segmentBars[0][0];
        EXPECT_EQ(ranOn.runs[0].levels, (std::vector<std::int32_t>{50}));
        EXPECT_EQ(ranOn.runs[0].path.size(), 3u) << "around the corner";
        EXPECT_EQ(ranOn.startBends.size(), c.startHooks) << c.pending;
        ASSERT_EQ(work.segmentBars[1].size(), 1u) << "level 250 gets a bar of its own: " << c.pending;
        const CQiang_SPGangJin& own = *work.segmentBars[1][0];
        EXPECT_EQ(own.runs[0].levels, (std::vector<std::int32_t>{250}));
        ASSERT_EQ(own.runs[0].path.size(), 2u);
        EXPECT_EQ(own.runs[0].path.front().point, rows[1].rows[o].cutStart.point);
        EXPECT_EQ(own.runs[0].path.back().point, sys::Point2d(3085, 2950));
        ASSERT_EQ(own.startBends.size(), c.startHooks) << c.pending;
        if (c.startHooks == 1) {
            EXPECT_EQ(ranOn.startBends[0].length, 120);
            EXPECT_EQ(own.startBends[0].length, 120);
        }
        ASSERT_EQ(own.endBends.size(), 1u);
        EXPECT_EQ(own.endBends[0].length, 120);
        ASSERT_EQ(ranOn.endBends.size(), 1u);
        EXPECT_EQ(ranOn.endBends[0].length, 120);
    }
}

TEST(RowPieceBars, APieceOf52MillimetresOrLessGetsNoBar) {
    const sys::RebarSpacingSpec spec = [] {
        sys::RebarSpacingSpec s;
        s.Set(sys::GradeDiameter(3, 10), 200);
        return s;
    }();
    WallRowLine line;
    line.cutStart = sys::PolyVertex(sys::Point2d(0, 0), 0.0f);
    struct Case {
        double length;
        bool isDowel;
        std::size_t bars;
    } cases[] = {{50, false, 0}, {52, false, 0}, {52.1, true, 1}, {3000, false, 1}};
    for (const Case& c : cases) {
        line.cutEnd = sys::PolyVertex(sys::Point2d(c.length, 0), 0.0f);
        const RowBarList bars = CreateRowBar(7, line, spec, {50, 250}, c.isDowel);
        ASSERT_EQ(bars.size(), c.bars) << c.length;
        if (c.bars == 1) {
            EXPECT_EQ(bars[0]->isDowel, c.isDowel);
            EXPECT_EQ(bars[0]->runs[0].levels, (std::vector<std::int32_t>{50, 250}));
            EXPECT_EQ(bars[0]->spec.Spec().DiameterInt(), 10);
        }
    }
    line.cutEnd = sys::PolyVertex(sys::Point2d(3000, 0), 0.0f);
    EXPECT_TRUE(CreateRowBar(7, line, spec, {}, false).empty()) << "no levels";
}

TEST(RowPieceBars, AnArcRowsBarRunsFromItsCutsAlongTheRowArc) {
    sys::RebarSpacingSpec spec;
    spec.Set(sys::GradeDiameter(3, 10), 200);
    const sys::Point2d p(5085, 0);
    const sys::Point2d q(0, 5085);
    const float b = 0.4f;
    struct Case {
        sys::Point2d cutStart, cutEnd;
        std::size_t vertices;
        float firstBulge;
    } cases[] = {
        {p, q, 2, b},                          // the arc alone: the cut takes its bulge
        {{p.x + 1, p.y}, q, 2, b},             // within sqrt(10) of the arc's start
        {{5085, -275}, q, 3, 0.0f},            // a cut in a column before the arc
        {{5085, -275}, {-275, 5085}, 4, 0.0f}, // cuts before and after it
    };
    for (const Case& c : cases) {
        WallRowLine line;
        line.cutStart = sys::PolyVertex(c.cutStart, 0.0f);
        line.cutEnd = sys::PolyVertex(c.cutEnd, 0.0f);
        line.lineStart = sys::PolyVertex(p, b);
        line.lineEnd = sys::PolyVertex(q, 0.0f);
        const RowBarList bars = CreateRowBar(7, line, spec, {100}, false);
        ASSERT_EQ(bars.size(), 1u);
        const QiangBarPath& path = bars[0]->runs[0].path;
        ASSERT_EQ(path.size(), c.vertices) << c.vertices;
        EXPECT_FLOAT_EQ(path.front().bulge, c.firstBulge);
        if (c.vertices > 2) {
            EXPECT_FLOAT_EQ(path[1].bulge, b);
            EXPECT_EQ(path[1].point.x, p.x);
        }
        EXPECT_EQ(path.back().point.x, c.cutEnd.x);
    }
    // A short arc still makes a bar: its first vertex carries the bulge.
    WallRowLine shortArc;
    shortArc.cutStart = sys::PolyVertex(sys::Point2d(0, 0), 0.0f);
    shortArc.cutEnd = sys::PolyVertex(sys::Point2d(40, 0), 0.0f);
    shortArc.lineStart = sys::PolyVertex(sys::Point2d(0, 0), 0.5f);
    shortArc.lineEnd = sys::PolyVertex(sys::Point2d(40, 0), 0.0f);
    EXPECT_EQ(CreateRowBar(7, shortArc, spec, {100}, false).size(), 1u);
}

// A row cut by an opening into two pieces of 3000, (0, 0) -> (3000, 0) and (3000, 0) ->
// (6000, 0), joined by couplers (no lap): the second piece's bar continues the first as one bar
// of 6000 with the junction joint at 3000 - 0 = 3000, kind -2; a second piece whose first gave
// no bar (too short) keeps its own bar rather than losing it.
TEST(RowPieceBars, ALaterPieceOfARowContinuesTheBarBeforeItOrKeepsItsOwn) {
    const bool cornerMode = ModuleWallSettings().CornerMode;
    ModuleWallSettings().CornerMode = false;
    struct Case {
        bool firstPiece;
        std::size_t bars;
        std::vector<QiangBarJoint> joints;
    } cases[] = {{true, 1, {{0, 3000, 0, -2}}}, {false, 1, {}}};
    for (const Case& c : cases) {
        WallHost host;
        host.document.jointCode = 1; // 套筒
        const CQiangGouJian& wall = PutWall(host, 2, 1, L"C10@200");
        sys::RebarSpacingSpec spec;
        spec.Set(sys::GradeDiameter(3, 10), 200);
        RowBarWork work;
        if (c.firstPiece) {
            WallRowTable first(300, 2, 1, wall.Handle());
            first.rows[0].cutStart = sys::PolyVertex(sys::Point2d(0, 0), 0.0f);
            first.rows[0].cutEnd = sys::PolyVertex(sys::Point2d(3000, 0), 0.0f);
            first.startType[0] = kRowEndFree;
            first.endType[0] = kRowEndCut;
            EXPECT_EQ(GenerateRowBars(0, 0, 0, {100}, false, false, spec, WallEndPair{}, first, wall, work),
                      2);
        }
        WallRowTable second(300, 2, 1, wall.Handle());
        second.rows[0].cutStart = sys::PolyVertex(sys::Point2d(3000, 0), 0.0f);
        second.rows[0].cutEnd = sys::PolyVertex(sys::Point2d(6000, 0), 0.0f);
        second.startType[0] = kRowEndCut;
        second.endType[0] = kRowEndFree;
        EXPECT_EQ(GenerateRowBars(0, 0, 2, {100}, false, false, spec, WallEndPair{}, second, wall, work), 2);
        ASSERT_EQ(work.segmentBars.size(), 1u);
        ASSERT_EQ(work.segmentBars[0].size(), c.bars) << c.firstPiece;
        const CQiang_SPGangJin& bar = *work.segmentBars[0][0];
        const QiangBarPath& path = bar.runs[0].path;
        ASSERT_EQ(path.size(), 2u);
        EXPECT_EQ(path.front().point, sys::Point2d(c.firstPiece ? 0 : 3000, 0));
        EXPECT_EQ(path.back().point, sys::Point2d(6000, 0));
        EXPECT_EQ(bar.joints, c.joints) << c.firstPiece;
        EXPECT_EQ(bar.startBends.size(), c.firstPiece ? 1u : 0u) << "the free start's hook";
        EXPECT_EQ(bar.endBends.size(), 1u) << "the free end's hook, taken over";
    }
    ModuleWallSettings().CornerMode = cornerMode;
}

// An outer-corner end (type 5) of an arc row stands 25 further out than the cut, along the
// row's straight leg from the arc's end to the cut: the leg (5085, 0) -> (5085, -275) before the
// arc ends at (5085, -300), the leg (0, 5085) -> (-275, 5085) after it at (-300, 5085). Taken
// along the piece's chord instead, the end would leave the leg.
TEST(RowPieceBars, AnArcRowsOuterCornerEndStandsFurtherOutAlongItsLeg) {
    const bool cornerMode = ModuleWallSettings().CornerMode;
    ModuleWallSettings().CornerMode = false;
    const sys::Point2d p(5085, 0);
    const sys::Point2d q(0, 5085);
    struct Case {
        std::int32_t startType, endType;
        sys::Point2d first, last;
    } cases[] = {
        {kRowEndOuterCorner, kRowEndFree, {5085, -300}, {-275, 5085}},
        {kRowEndFree, kRowEndOuterCorner, {5085, -275}, {-300, 5085}},
        {kRowEndOuterCorner, kRowEndOuterCorner, {5085, -300}, {-300, 5085}},
    };
    for (const Case& c : cases) {
        WallHost host;
        const CQiangGouJian& wall = PutWall(host, 2, 1, L"C10@200");
        sys::RebarSpacingSpec spec;
        spec.Set(sys::GradeDiameter(3, 10), 200);
        WallRowTable rows(300, 2, 1, wall.Handle());
        WallRowLine& line = rows.rows[0];
        line.cutStart = sys::PolyVertex(sys::Point2d(5085, -275), 0.0f);
        line.cutEnd = sys::PolyVertex(sys::Point2d(-275, 5085), 0.0f);
        line.lineStart = sys::PolyVertex(p, 0.4f);
        line.lineEnd = sys::PolyVertex(q, 0.0f);
        rows.startType[0] = c.startType;
        rows.endType[0] = c.endType;
        RowBarWork work;
        EXPECT_EQ(GenerateRowBars(0, 0, 0, {100}, false, false, spec, WallEndPair{}, rows, wall, work), 2);
        ASSERT_EQ(work.segmentBars.size(), 1u);
        ASSERT_EQ(work.segmentBars[0].size(), 1u);
        const QiangBarPath& path = work.segmentBars[0][0]->runs[0].path;
        ASSERT_EQ(path.size(), 4u);
        EXPECT_NEAR(path.front().point.x, c.first.x, 1e-9);
        EXPECT_NEAR(path.front().point.y, c.first.y, 1e-9);
        EXPECT_NEAR(path.back().point.x, c.last.x, 1e-9);
        EXPECT_NEAR(path.back().point.y, c.last.y, 1e-9);
    }
    ModuleWallSettings().CornerMode = cornerMode;
}

// A coupler at the end of a bar with an end hook turns into a reverse coupler (正反套) only when
// the hook's leg is at least "反丝弯钩大于"; by default (the largest int) never. A wall 20 m long
// gets C25 bars cut by the 9000 stock, joined by couplers.
TEST(HorizontalBarGeneration, ACouplerBecomesAReverseCouplerOnlyBehindAHookAtLeastTheSetting) {
    const std::int32_t kept = ModuleWallSettings().ReverseThreadHookAbove;
    struct Case {
        bool byDefault;
        int aboveTheLeg; // the setting less the hook's leg
        int kind;        // the last joint's kind
    };
    for (const Case c : {Case{true, 0, 2}, Case{false, 0, 6}, Case{false, 1, 2}}) {
        WallHost host;
        host.document.jointCode = 1; // 套筒
        CQiangGouJian& wall = PutWall(host, 2, 1, L"C25@200");
        wall.path[1].point = sys::Point2d(20000, 0);
        wall.RebuildSegments(false, false);
        ModuleWallSettings().ReverseThreadHookAbove = INT_MAX;
        const std::vector<RowBarList> plain = Generate(wall);
        const CQiang_SPGangJin* hooked = nullptr;
        for (const auto& bar : plain.at(0))
            if (!bar->joints.empty() && !bar->endBends.empty()) hooked = bar.get();
        ASSERT_NE(hooked, nullptr) << "a jointed bar with an end hook";
        ASSERT_EQ(std::abs(hooked->joints.back().kind), 2);
        const int leg = std::abs(hooked->endBends[0].length);
        ModuleWallSettings().ReverseThreadHookAbove = c.byDefault ? INT_MAX : leg + c.aboveTheLeg;
        const std::vector<RowBarList> out = Generate(wall);
        bool found = false;
        for (const auto& bar : out.at(0))
            if (!bar->joints.empty() && !bar->endBends.empty() && std::abs(bar->endBends[0].length) == leg) {
                EXPECT_EQ(std::abs(bar->joints.back().kind), c.kind) << "the setting " << leg + c.aboveTheLeg;
                found = true;
            }
        EXPECT_TRUE(found);
    }
    ModuleWallSettings().ReverseThreadHookAbove = kept;
}

TEST(HorizontalBarGeneration, ASegmentWithoutHeightGetsNoList) {
    WallHost host;
    SegmentBarRange flat;
    flat.TopLevel = flat.BottomLevel = 0;
    EXPECT_TRUE(Generate(PutWall(host, 2, 1, L"C10@200"), flat).empty());
}

TEST(RowLevels, StepsFromFiftyAboveTheBottomAndCloseSeventyBelowTheTop) {
    // By hand (22G101: the first horizontal bar lies 50 above the floor): a 3000 wall at 200,
    // levels 50, 250, ..., 50 + 14 x 200 = 2850 while at most 3000 - 50; 15 levels. The rest
    // (2950 - 2850) / 200 = 0.5 is above the default threshold 5 x 0.09999 = 0.49995, so a
    // closing bar 70 below the top, at 2930: 16 levels.
    std::vector<int> levels;
    RowHeightsByStep(0, 3000, 200, levels);
    ASSERT_EQ(levels.size(), 16u);
    EXPECT_EQ(levels.front(), 50);
    EXPECT_EQ(levels[14], 2850);
    EXPECT_EQ(levels.back(), 2930);
    levels.clear();
    RowHeightsByStep(0, 99, 200, levels);
    EXPECT_TRUE(levels.empty());
    RowHeightsByStep(0, 3000, 0, levels);
    EXPECT_TRUE(levels.empty());
    // At 400: 50, 450, ..., 50 + 7 x 400 = 2850; the rest (2950 - 2850) / 400 = 0.25 is within
    // the threshold 0.49995, so no closing bar: 8 levels.
    levels.clear();
    RowHeightsByStep(0, 3000, 400, levels);
    EXPECT_EQ(levels.size(), 8u);
    EXPECT_EQ(levels.back(), 2850);
}

TEST(RowLevels, FoundationLevelsStepDownToTheBottomCover) {
    // By hand: foundation 500 deep under z 0, its bottom at -500. The bars below the top offset
    // 100 share A = 400: k = 400 / 500 = 0, the rest 0.8 is above 0.4995 so k = 1, at least 2;
    // step 400 / 2 = 200, 3 levels, of which the walk lays count - 1 = 2: -100 and -300 (both
    // above the bottom cover, -500 + 150 = -350). Two positioning bars at 2 and 12 above.
    std::vector<int> levels;
    FoundationBarHeights(500, 0, true, levels);
    EXPECT_EQ(levels, (std::vector<int>{2, 12, -100, -300}));
    levels.clear();
    FoundationBarHeights(80, 0, true, levels);
    EXPECT_EQ(levels, (std::vector<int>{2, 12}));
}

// An L of 8000 + 8000, 200 thick, whose top lies 50 above its bottom (3000 storey, top offset
// -2950): no ordinary level fits between 0 + 50 and 50 - 50, so only the foundation passes
// make bars: with a dowel depth of 1000 and the foundation top 100 down, a = 900, k = 2, step
// 450, levels -100 and -550, and the positioning bars at 2 and 12. The outside row's bars run
// around the corner, (50, -85) to (8085, -85) to (8085, 7950), 16070 long: more than the 9000
// stock, so each takes a joint. They are still joined and split as after a corner: none keeps
// a joint on its second leg (a bar whose only joint lies there is reversed).
TEST(HorizontalBarGeneration, AWallWithOnlyFoundationLevelsIsJoinedAtItsCornersToo) {
    WallHost host;
    auto made = std::make_unique<CQiangGouJian>();
    made->thickness = 200;
    made->innerCover = made->outerCover = 15;
    made->rowCount = 2;
    for (int r = 0; r < 2; ++r)
        made->rows[static_cast<std::size_t>(r)].horizontal = sys::RebarAltSpacingSpec::FromText(L"C12@200");
    for (const sys::Point2d p : {sys::Point2d(0, 0), sys::Point2d(8000, 0), sys::Point2d(8000, 8000)})
        made->path.emplace_back(sys::PolyVertex(p), 0, 0);
    made->topOffset = -2950;
    made->RebuildSegments(false, false);
    const CQiangGouJian& wall = *static_cast<CQiangGouJian*>(
        host.database.GetObject(host.database.Put(std::move(made), WallHost::kFloor)));
    std::vector<WallEndInfo> starts(2), ends(2);
    for (int i = 0; i < 2; ++i)
        ComputeSegmentRebar(starts[static_cast<std::size_t>(i)], ends[static_cast<std::size_t>(i)], 200, i, wall);
    std::vector<WallRowTable> rows;
    PrepareSegmentRows(wall, starts, ends, rows);
    WallBarFaceSet top, bottom;
    WallTopVertices(wall, top, -1);
    WallBottomVertices(wall, bottom, 0, -1);
    SegmentBarRange range;
    range.DowelDepth = 1000;
    range.TopLevel = 50;
    std::vector<RowBarList> out;
    GenerateHorizontalBars(wall, {range, range}, starts, ends, rows, top, bottom, out);
    ASSERT_EQ(out.size(), 2u);
    int around = 0;
    for (const RowBarList& list : out)
        for (const auto& bar : list) {
            EXPECT_TRUE(bar->isDowel);
            const QiangBarPath& path = bar->runs[0].path;
            if (path.size() != 3) continue;
            ++around;
            EXPECT_FALSE(bar->joints.empty());
            for (const QiangBarJoint& joint : bar->joints) EXPECT_EQ(joint.segment, 0);
            const sys::Point2d first = path.front().point;
            EXPECT_TRUE(first == sys::Point2d(50, -85) || first == sys::Point2d(8085, 7950)) << first.x;
        }
    EXPECT_EQ(around, 2) << "the outside row's two foundation level sets";
}

} // namespace
} // namespace durvane
