// The cap component a column holds: its record inside the column's, its levels and depth by
// kind, its key answers, the clearing and listing of its bars, and a moved cut outline.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/shell/geometry_factories.h"
#include "plugins/pellimor/caps/cap_grid_rows.h"
#include "plugins/pellimor/caps/cap_radial_layout.h"
#include "plugins/pellimor/caps/cap_solid_faces.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/testing/library_solids.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/solid/combine_solids.h"
#include "tolvek/sys/solid/solid2.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Saved(const CZhuGouJian& column) {
    sys::FileStream s;
    column.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

void Load(const Bytes& bytes, CZhuGouJian& column) {
    sys::FileStream s;
    // The raw bytes go in through the base class's Write, and the position is then set back to 0
    // so that the column reads from the first byte.
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    column.Read(&s);
}

class IdList final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

// Sets up a project with one floor and one column. The floor begins at 6000 and is 3000 high, so
// the column's top is at level 3000 on the floor and at elevation 9000; the section is a 600
// square with a corner at the origin. The column starts without a cap, and each test gives it one
// through GiveCap.
class CapComponent : public ::testing::Test {
protected:
    CapComponent() : project(L"/tmp") {
        auto& database = project.document.database;
        floor.storeyHeight = 3000;
        floor.bottomElevation = 6000;
        database.Store(kFloor, &floor);
        database.buildings[0]->floors = {kFloor};
        database.currentFloor = kFloor;
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        column.sectionOutlines = {BianKuang_Base(v, 4)};
        column.section.name = L"KZ1";
        column.SetBlockHandle(kFloor);
        database.Store(kColumn, &column);
        floor.entities.push_back(kColumn);
    }

    // Replaces the whole cap by one with default parameters apart from the kind, owned by the
    // column. Bar ids and a cut outline therefore have to be set after this call.
    void GiveCap(int kind) {
        ZhuMao_Data data;
        data.kind = static_cast<std::uint8_t>(kind);
        column.cap = CZhuMao_ZuJian(data, &column);
    }

    static constexpr std::uint64_t kFloor = 0x201, kColumn = 0x401;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    CZhuGouJian column;
};

TEST_F(CapComponent, AColumnWithoutACapWritesThePresenceByte0AndACappedOneRoundTrips) {
    const Bytes plain = Saved(column);
    GiveCap(SlopeAndPanel);
    column.cap.data.slabThickness = 180;
    column.cap.rebarIds = {0x901, 0x902};
    column.cap.cutOutline = {{{0, 0}, 0}, {{900, 0}, 0.25}, {{900, 900}, 0}};
    const Bytes capped = Saved(column);
    ASSERT_GT(capped.size(), plain.size());
    CZhuGouJian read;
    Load(capped, read);
    EXPECT_EQ(read.cap.Owner(), &read) << "the reader owns the cap it read";
    EXPECT_TRUE(read.cap.Equals(column.cap));
    EXPECT_EQ(read.cap.data.slabThickness, 180);
    EXPECT_EQ(read.cap.rebarIds, column.cap.rebarIds);
    EXPECT_EQ(read.cap.cutOutline.size(), 3u);
    // The same object is read again, so this also shows that reading a record without a cap
    // removes the one it held.
    Load(plain, read);
    EXPECT_EQ(read.cap.Owner(), nullptr) << "presence byte 0";
    EXPECT_FALSE(read.HasCap());

    // The cap record sits right after the presence byte 1: find it by its version and the
    // parameter version that follows.
    std::size_t at = 0;
    // Looks for the byte run 1, 3, 3: presence byte, cap version, parameter version. The index
    // kept is that of the first 3, so at is the cap's version and at + 1 the parameters'; 0 means
    // the run was not found.
    for (std::size_t i = 0; i + 2 < capped.size(); ++i)
        if (capped[i] == 1 && capped[i + 1] == 3 && capped[i + 2] == 3) {
            at = i + 1;
            break;
        }
    ASSERT_NE(at, 0u);
    Bytes newer = capped;
    // Raising a version from 3 to 4 makes it newer than the reader accepts, and reading then
    // throws a text.
    newer[at] = 4;
    EXPECT_THROW(Load(newer, read), const char*);
    Bytes newerData = capped;
    newerData[at + 1] = 4;
    EXPECT_THROW(Load(newerData, read), const char*);
}

TEST_F(CapComponent, LevelsAndDepthByKind) {
    // With the default slope of 500 and panel of 300, a kind with both comes to 800. Kind 7 is
    // none of the known ones and has height 0.
    const struct {
        int kind;
        std::int32_t height;
    } cases[] = {{SingleSlope, 500},   {VariableSlope, 800}, {DropPanel, 300},
                 {SlopeAndPanel, 800}, {Cage, 300},          {7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        GiveCap(c.kind);
        EXPECT_EQ(column.cap.CapHeight(), c.height);
    }
    GiveCap(VariableSlope);
    // The offset lowers the column top from 3000 to 2800. The default slab of 100 puts the cap's
    // top at 2700, and the floor's 6000 turns 2800 into elevation 8800; the cap's bottom is 8800 -
    // 100 - 800 = 7900.
    column.section.topOffset = -200;
    const CZhuMao_ZuJian& cap = column.cap;
    EXPECT_EQ(cap.ColumnTopLevel(), 2800);
    EXPECT_EQ(cap.TopLevel(), 2700) << "the slab's underside";
    EXPECT_EQ(cap.ColumnTopElevation(), 8800);
    EXPECT_EQ(cap.BottomElevation(), 8800 - 900) << "the slab and the cap's 800 below the column top";
    std::int32_t levels[2] = {};
    ASSERT_TRUE(cap.GetProperty(1, levels));
    EXPECT_EQ(levels[0], 8800);
    EXPECT_EQ(levels[1], 7900);
    EXPECT_EQ(cap.FloorId(), kFloor);
    EXPECT_EQ(cap.ColumnId(), kColumn);

    CZhuMao_ZuJian detached;
    EXPECT_FALSE(detached.GetProperty(1, levels));
    EXPECT_EQ(detached.ColumnTopElevation(), 0);
    EXPECT_EQ(detached.FloorId(), 0u);
}

TEST_F(CapComponent, ACloneOwnsItsOwnCapAndClearingErasesTheCapsBars) {
    GiveCap(DropPanel);
    CZhuJin_GangJin bar;
    project.document.database.Store(0x901, &bar);
    // 0x9FF is not stored in the database, so it stands for a bar that can no longer be found.
    column.cap.rebarIds = {0x901, 0x9FF};
    // Clone hands over a raw pointer that the unique_ptr now owns. The copied cap has to name the
    // copy as its owner; if it kept the original, its levels and floor would be taken from the
    // wrong column.
    std::unique_ptr<sys::HandledObject> clone(column.Clone(nullptr));
    auto& copy = static_cast<CZhuGouJian&>(*clone);
    EXPECT_EQ(copy.cap.Owner(), &copy);
    EXPECT_TRUE(copy.IsEqual(&column));

    IdList list;
    EXPECT_EQ(column.cap.CollectRebar(&list), 1) << "an id the database does not return is passed over";
    EXPECT_EQ(list.ids, (std::vector<std::uint64_t>{0x901}));

    testing::InPlaceTransaction transaction(project.document.database);
    // Detaching erases the bars that the ids name and empties the list, while the parameters stay,
    // so whether a column has a cap cannot be judged from the kind.
    column.DetachCap(&transaction);
    EXPECT_TRUE(bar.IsErased());
    EXPECT_FALSE(column.HasCap());
    EXPECT_TRUE(column.cap.rebarIds.empty());
    EXPECT_EQ(column.cap.data.kind, DropPanel) << "the parameters stay until a new cap is given";

    CZhuMao_ZuJian detached;
    detached.rebarIds = {0x903};
    detached.ClearBars(&transaction);
    EXPECT_EQ(detached.rebarIds, std::vector<std::uint64_t>{0x903}) << "no column: nothing";
}

TEST_F(CapComponent, AMovedCutOutlineLosesItsArcs) {
    GiveCap(SingleSlope);
    column.cap.cutOutline = {{{0, 0}, 0.5}, {{100, 0}, 0}};
    column.cap.TransformOutline(sys::Matrix44::Translation(10, 20, 0));
    EXPECT_EQ(column.cap.cutOutline[0].point, sys::Point2d(10, 20));
    EXPECT_EQ(column.cap.cutOutline[0].bulge, 0);
    EXPECT_EQ(column.cap.cutOutline[1].point, sys::Point2d(110, 20));
}

// Takes the vertices alone, so an arc that bulges past its chord would not widen the box; the
// outlines measured here are straight.
sys::Bound2d BoxOf(const std::vector<sys::PolyVertex>& outline) {
    sys::Bound2d box;
    for (const sys::PolyVertex& v : outline)
        box.Extend(v.point);
    return box;
}

TEST_F(CapComponent, TheStandardOutlinesStandOffTheColumnFacesByKind) {
    // The placement moves the column to x 1000 to 1600 and y 2000 to 2600, so the skirt of 500
    // begins at 500 and 1500: the outlines come out in placed coordinates, not in those of the
    // section.
    column.placement = sys::Matrix44::Translation(1000, 2000, 0);
    GiveCap(SingleSlope);
    std::vector<sys::PolyVertex> outer, middle, own;
    column.cap.GetOutlines(&outer, &middle, &own, false);
    ASSERT_EQ(outer.size(), 4u);
    EXPECT_TRUE(middle.empty());
    EXPECT_EQ(own.size(), 4u);
    const sys::Bound2d box = BoxOf(outer);
    EXPECT_NEAR(box.min.x, 500, 1e-9);
    EXPECT_NEAR(box.min.y, 1500, 1e-9);
    EXPECT_NEAR(box.max.x - box.min.x, 1600, 1e-9) << "500 beyond each face of the 600 column";
    EXPECT_NEAR(box.max.y - box.min.y, 1600, 1e-9);
    sys::Bound2d answered;
    ASSERT_TRUE(column.cap.GetProperty(2, &answered));
    EXPECT_NEAR(answered.max.x, 2100, 1e-9);

    GiveCap(VariableSlope);
    outer.clear();
    column.cap.GetOutlines(&outer, &middle, nullptr, false);
    EXPECT_NEAR(BoxOf(middle).max.x, 1600 + 500, 1e-9) << "the lower skirt's 500";
    EXPECT_NEAR(BoxOf(outer).max.x, 1600 + 900, 1e-9) << "and the upper one's 400 more";
    GiveCap(DropPanel);
    column.cap.GetOutlines(&outer, nullptr, nullptr, false);
    EXPECT_NEAR(BoxOf(outer).min.x, 1000 - 400, 1e-9);

    column.cap.cutOutline = {{100, 100}, {300, 100}, {300, 300}};
    column.cap.GetOutlines(&outer, nullptr, nullptr, false);
    EXPECT_EQ(outer.size(), 3u) << "a cut cap gives its cut outline";
    column.cap.GetOutlines(&outer, nullptr, nullptr, true);
    EXPECT_EQ(outer.size(), 4u) << "unless the standard one is asked for";

    CZhuMao_ZuJian detached;
    EXPECT_FALSE(detached.GetProperty(2, &answered));
}

TEST_F(CapComponent, TheDefaultSingleSlopeCarriesNineRadialsAFaceAndItsMeshEdgesAllFaceTheColumn) {
    GiveCap(SingleSlope);
    std::vector<sys::PolyVertex> outer, own;
    column.cap.GetOutlines(&outer, nullptr, &own, false);
    // A slab of 100 puts the slope's top at 2900 and its bottom at 2400. Height and width are both
    // 500, which makes the angle 45 degrees.
    CapSlope slope;
    slope.topLevel = column.cap.TopLevel();
    slope.bottomLevel = column.cap.TopLevel() - column.cap.data.slopeHeight;
    slope.slopeHeight = column.cap.data.slopeHeight;
    slope.slopeWidth = column.cap.data.slopeWidth;
    EXPECT_NEAR(CapSlopeAngle(slope), 0.25 * 3.141592653589793, 1e-12);
    const auto lines = LayOutRadialLines(outer, UncutLowerEnds(own, slope.bottomLevel), slope,
                                         column.cap.data.radialBars.value, 5);
    EXPECT_EQ(lines.size(), 36u) << "the default count 10 gives 9 positions on each of 4 faces";
    EXPECT_EQ(AttachedOuterEdges(outer, own), std::vector<bool>(4, true));
}

TEST_F(CapComponent, TheSlabOverTheColumnTopGivesItsThicknessAndOnlyBeamsReachingTheCapAreListed) {
    GiveCap(SingleSlope); // the outer outline from -500 to 1100
    auto& database = project.document.database;
    testing::StubMember lower("Gravik"), over("Gravik"), beam("ZrdFoucs");
    lower.topBottom = {{8900, 8800}}; // not at the column top (6000 + 3000)
    lower.box = sys::Bound2d({0, 0}, {100, 100});
    lower.thickness = 150;
    over.topBottom = {{9000, 8800}};
    over.box = sys::Bound2d({1100, 0}, {2000, 100}); // touching counts
    over.thickness = 200;
    database.Store(0x701, &lower);
    database.Store(0x702, &over);
    // The second slab is in the database but not yet among the floor's entities, and the search
    // does not find it: the floor's list decides what is looked at.
    floor.entities.push_back(0x701);
    std::int32_t thickness = 100;
    column.cap.FindSlabThickness(&thickness);
    EXPECT_EQ(thickness, 100) << "no slab of the column's top elevation: unchanged";
    floor.entities.push_back(0x702);
    column.cap.FindSlabThickness(&thickness);
    EXPECT_EQ(thickness, 200);

    const sys::Bound2d near({500, 0}, {700, 600});
    const sys::PolyVertex piece[] = {{500, 0}, {700, 0}, {700, 600}};
    // The span at 8901 gives 8901 - 6000 = 2901 on the floor and a bottom of 2901 - 500 = 2401.
    // The outline sits on a span that is passed over, so a mix-up of spans would show as a polygon
    // that is not empty.
    beam.spans = {{near, 500, 8900, {piece[0], piece[1], piece[2]}},  // top 100 below: passes under
                  {near, 500, 8901},                                  // 99 below: listed
                  {near, 500, 9500},                                  // bottom 9000: wholly above
                  {sys::Bound2d({5000, 0}, {6000, 600}), 500, 9000}}; // elsewhere
    database.Store(0x703, &beam);
    floor.entities.push_back(0x703);
    std::vector<std::vector<sys::PolyVertex>> polygons;
    std::vector<std::pair<std::int32_t, std::int32_t>> levels;
    column.cap.FindBeams(polygons, levels);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0], (std::pair<std::int32_t, std::int32_t>(2901, 2401))) << "on the floor's levels";
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_TRUE(polygons[0].empty()) << "the listed span gave no outline";
}

TEST(CapOutline, CleaningDropsRepeatedPointsAndStraightVerticesButKeepsArcs) {
    // Six points: (500, 0) lies on a straight run and (1000, 1000) comes twice, which leaves the
    // four corners.
    std::vector<sys::PolyVertex> square = {{0, 0},       {500, 0},     {1000, 0},
                                           {1000, 1000}, {1000, 1000}, {0, 1000}};
    CleanOutline(square);
    ASSERT_EQ(square.size(), 4u);
    EXPECT_EQ(square[1].point, sys::Point2d(1000, 0));
    EXPECT_EQ(square[3].point, sys::Point2d(0, 1000));
    // The first vertex lies on the straight run that only the removal of the last one makes.
    std::vector<sys::PolyVertex> wrapped = {{0, 500}, {0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 750}};
    // Dropping (0, 750) leaves (0, 500) between (0, 1000) and (0, 0), so the check has to come
    // round to the first vertex as well.
    CleanOutline(wrapped);
    std::vector<sys::PolyVertex> again = wrapped;
    CleanOutline(again);
    EXPECT_EQ(again.size(), wrapped.size()) << "cleaning twice changes nothing";
    EXPECT_EQ(wrapped.size(), 4u);
    std::vector<sys::PolyVertex> arc = {{0, 0}, {{500, 0}, 0.5}, {1000, 0}, {1000, 1000}};
    CleanOutline(arc);
    EXPECT_EQ(arc.size(), 4u) << "a vertex with a bulge in a straight run stays";
}

// The z values of a layered solid's layers, top first (n points a layer).
std::vector<double> LayerLevels(const sys::Solid2& solid, int n) {
    std::vector<double> levels;
    // Reads the first vertex of each layer, which relies on a layer's n vertices being consecutive
    // and at one height.
    for (int i = 0; i < solid.VertexCount(); i += n) levels.push_back(solid.Vertex(i)->z);
    return levels;
}

TEST_F(CapComponent, TheStandardSolidStacksTheKindsLayersFromTheSlabTopDown) {
    // For kind 1 the levels below the top are the slab's 100, then 100 + 300 = 400 and 400 + 500 =
    // 900. Kind 3 has 400 twice: two layers at the same height, with a level ledge between the
    // panel and the slope.
    struct Case {
        int kind;
        std::vector<double> belowTop; // T minus each layer's level
    };
    // Defaults: slab 100, slope 500 high, panel 300 deep (as the parameter set has them).
    for (const Case& c : {Case{0, {0, 100, 600}}, Case{1, {0, 100, 400, 900}}, Case{2, {0, 400}},
                          Case{3, {0, 400, 400, 900}}, Case{4, {0, 400}}}) {
        SCOPED_TRACE(c.kind);
        GiveCap(c.kind);
        const int t = column.cap.ColumnTopLevel();
        sys::Solid2 solid;
        column.cap.BuildStandardSolid(solid, t, column.cap.TopLevel());
        const std::vector<double> levels = LayerLevels(solid, 4);
        ASSERT_EQ(levels.size(), c.belowTop.size());
        for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_DOUBLE_EQ(t - levels[i], c.belowTop[i]);
        // Sides edge by edge, then the top and the bottom face; closed and facing outward.
        ASSERT_EQ(solid.Faces().size(), 4 * (levels.size() - 1) + 2);
        // Four side faces join each pair of neighbouring layers and the two end faces come last:
        // three layers give 2 x 4 + 2 = 10 faces, four give 14.
        EXPECT_EQ(solid.Faces()[solid.Faces().size() - 2].tag, kCapTopFace);
        EXPECT_EQ(solid.Faces().back().tag, kCapBottomFace);
        EXPECT_GT(solid.Volume(), 0);
    }
    GiveCap(0);
    sys::Solid2 solid;
    column.cap.BuildStandardSolid(solid, column.cap.ColumnTopLevel(), column.cap.TopLevel());
    // The outer layer is the 1600 square, the bottom layer the column itself.
    EXPECT_DOUBLE_EQ(solid.Vertex(0)->x, -500);
    EXPECT_DOUBLE_EQ(solid.Vertex(2)->y, 1100);
    // Vertex 10 is the third of the bottom layer, 2 x 4 + 2, and so the column's corner at x 600.
    EXPECT_DOUBLE_EQ(solid.Vertex(10)->x, 600);
    // Kind 9 is unknown. The solid still holds the single slope from above, so the call has to
    // empty it.
    GiveCap(9);
    column.cap.BuildStandardSolid(solid, 3000, 2900);
    EXPECT_EQ(solid.VertexCount(), 0);
    EXPECT_TRUE(solid.Faces().empty());
}

TEST_F(CapComponent, ASectionFollowsTheSlopeCountsAVertexLevelOnceAndRunsCounterClockwise) {
    GiveCap(0);
    const int s = column.cap.TopLevel();
    sys::Solid2 solid;
    column.cap.BuildStandardSolid(solid, column.cap.ColumnTopLevel(), s);
    struct Case {
        int level;
        double low, high; // the square section's extent in x and y
    };
    // The face falls at 45 degrees, so the section shrinks on each side by as much as the level
    // drops: 300 down, -500 becomes -200 and 1100 becomes 800.
    for (const Case& c : {Case{s, -500, 1100}, Case{s - 300, -200, 800}, Case{s - 450, -50, 650}}) {
        SCOPED_TRACE(c.level);
        std::vector<sys::PolyVertex> section;
        column.cap.SectionAtLevel(solid, c.level, section);
        ASSERT_EQ(section.size(), 4u);
        // Sums twice the signed area from the cross products of successive corners. A clockwise
        // section would come out negative and fail the comparison with the square's area, so this
        // one sum tests size and direction.
        double area = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const sys::Point2d a = section[i].point, b = section[(i + 1) % 4].point;
            area += a.x * b.y - a.y * b.x;
            EXPECT_TRUE(std::abs(a.x - c.low) < 1e-6 || std::abs(a.x - c.high) < 1e-6) << a.x;
            EXPECT_TRUE(std::abs(a.y - c.low) < 1e-6 || std::abs(a.y - c.high) < 1e-6) << a.y;
        }
        EXPECT_NEAR(area / 2, (c.high - c.low) * (c.high - c.low), 1e-3);
    }
    // The drop panel's underside of a variable slope is a vertex level between two faces:
    // each of its corners is counted once, from the face below.
    GiveCap(1);
    sys::Solid2 twoPart;
    column.cap.BuildStandardSolid(twoPart, column.cap.ColumnTopLevel(), s);
    std::vector<sys::PolyVertex> middle;
    column.cap.SectionAtLevel(twoPart, s - 300, middle);
    ASSERT_EQ(middle.size(), 4u);
    for (const sys::PolyVertex& v : middle) {
        EXPECT_TRUE(v.point.x == -500 || v.point.x == 1100) << v.point.x;
        EXPECT_TRUE(v.point.y == -500 || v.point.y == 1100) << v.point.y;
    }
    // Starts with a stray vertex: 800 down is below the cap's bottom at 500, and the result has to
    // be emptied, not left as it was.
    std::vector<sys::PolyVertex> none{{1, 1}};
    column.cap.SectionAtLevel(solid, s - 800, none);
    EXPECT_TRUE(none.empty());
    // Inset at 45 degrees: 50 across the face is 70.7 in plan, at the corners along the mitre.
    std::vector<sys::PolyVertex> inset;
    column.cap.InsetSection(solid, s - 300, 50, 3.14159265358979 / 4, inset);
    ASSERT_EQ(inset.size(), 4u);
    for (const sys::PolyVertex& v : inset) {
        EXPECT_TRUE(std::abs(v.point.x - (-200 + 70.7107)) < 1e-3 || std::abs(v.point.x - (800 - 70.7107)) < 1e-3)
            << v.point.x;
    }
}

TEST_F(CapComponent, TheSolidsSlopedEdgesLeadFromTheOuterCornersDownToTheColumn) {
    GiveCap(0);
    const int s = column.cap.TopLevel();
    sys::Solid2 solid;
    column.cap.BuildStandardSolid(solid, column.cap.ColumnTopLevel(), s);
    // Looks for the edge that starts at the given point and gives its lower end: from the outer
    // corner (-500, -500) the slope leads to the column's corner (0, 0), 500 lower.
    const sys::Point3d low = FindLowerEdgeEnd(solid, s, 100, {-500, -500, static_cast<double>(s)});
    EXPECT_DOUBLE_EQ(low.x, 0);
    EXPECT_DOUBLE_EQ(low.y, 0);
    EXPECT_DOUBLE_EQ(low.z, s - 500.0);
    // No edge starts at this point, and the answer is marked by -1 values. LayOutRadialLines takes
    // such a point among its lower ends as a removed edge.
    const sys::Point3d nothing = FindLowerEdgeEnd(solid, s, 100, {300, 300, s - 200.0});
    EXPECT_DOUBLE_EQ(nothing.x, -1);
    EXPECT_DOUBLE_EQ(nothing.z, -1);
    std::vector<sys::PolyVertex> sloped;
    CollectSlopedEdges(solid, sloped);
    EXPECT_EQ(sloped.size(), 16u); // four corner edges, each in both of its faces
    EXPECT_TRUE(IsRightAngledQuad({0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}));
    EXPECT_FALSE(IsRightAngledQuad({0, 0, 0}, {100, 0, 0}, {130, 100, 0}, {0, 100, 0}));
    const sys::Point2d centre = OutlineCentroid({{0, 0}, {600, 0}, {600, 300}, {0, 300}});
    EXPECT_DOUBLE_EQ(centre.x, 300);
    EXPECT_DOUBLE_EQ(centre.y, 150);
}

int CallsNamed(const drawtest::RecordingSink& sink, const std::string& op) {
    int n = 0;
    for (const drawtest::Call& call : sink.calls) n += call.op == op ? 1 : 0;
    return n;
}

TEST_F(CapComponent, TheCapDrawsItsOutlineInPlanItsEdgesOrItsTaggedFacesByTheRenderMode) {
    GiveCap(0);
    {
        drawtest::RecordingSink plan;
        plan.mode = 0;
        column.cap.Draw(&plan);
        EXPECT_EQ(CallsNamed(plan, "DrawBulgePolyline"), 1);
        EXPECT_EQ(CallsNamed(plan, "DrawPolyline2d"), 1);
        EXPECT_EQ(CallsNamed(plan, "DrawVertexBuffer"), 0);
        // The plan fill at 0.9 whatever the column's transparency.
        CurrentColumnSettings().transparency = 30;
        drawtest::RecordingSink transparent;
        transparent.mode = 0;
        column.cap.Draw(&transparent);
        for (const drawtest::Call& call : transparent.calls)
            if (call.op == "DrawPolyline2d") EXPECT_DOUBLE_EQ(call.args[2], 0.9);
        // Puts the shared settings back to the project defaults; the changed transparency would
        // otherwise carry over into later drawings.
        InitProjectColumnDefaults(CurrentColumnSettings());
        // A locked column adds one vertex buffer to the plan and leaves its hatch in the column's
        // cache. The lock is taken off again before the other modes are drawn.
        column.locked = 1;
        drawtest::RecordingSink locked;
        locked.mode = 0;
        column.cap.Draw(&locked);
        EXPECT_EQ(CallsNamed(locked, "DrawVertexBuffer"), 1);
        EXPECT_GT(column.hatchCache.count, 0);
        column.locked = 0;
    }
    {
        // Eight side quads and the two four-sided caps of the three layers.
        drawtest::RecordingSink edges;
        // Edges are drawn face by face: 8 x 4 + 4 + 4 = 40 lines, an edge shared by two faces
        // counting twice.
        edges.mode = 2;
        column.cap.Draw(&edges);
        EXPECT_EQ(edges.lines.size(), 8u * 4 + 4 + 4);
    }
    {
        drawtest::RecordingSink faces;
        faces.mode = 1;
        column.cap.Draw(&faces);
        // The ten faces come in the solid's order: sides at 0 to 7, top at 8, bottom at 9, which
        // is why the flags are checked at those places.
        EXPECT_EQ(CallsNamed(faces, "DrawPolygonWithHoles"), 10);
        std::vector<double> flags;
        for (const drawtest::Call& call : faces.calls)
            if (call.op == "SetFaceFlags") flags.push_back(call.args.at(0));
        ASSERT_EQ(flags.size(), 10u);
        EXPECT_EQ(flags[0], kCapSideFace);
        EXPECT_EQ(flags[8], kCapTopFace);
        EXPECT_EQ(flags[9], kCapBottomFace + 0x80);
    }
    drawtest::RecordingSink other;
    other.mode = 7;
    column.cap.Draw(&other);
    EXPECT_EQ(static_cast<int>(other.calls.size()), CallsNamed(other, "SetColor"));
    EXPECT_TRUE(other.lines.empty());
}

using plugintest::LibrarySolids;

TEST_F(CapComponent, ACutCapIsTheStandardSolidWithinTheCutPrismAndNeverLargerThanIt) {
    GiveCap(0);
    const int t = column.cap.ColumnTopLevel();
    sys::Solid2 solid;
    column.cap.BuildSolid(solid); // not cut: nothing
    EXPECT_TRUE(solid.Faces().empty());
    // This square reaches beyond the cap on all sides, so cutting by it has to give the standard
    // cap back: x from -500, y to 1100, and down to 100 + 500 = 600 below the top.
    column.cap.cutOutline = {{-2000, -2000}, {3000, -2000}, {3000, 3000}, {-2000, 3000}};
    sys::Solid2 prism;
    // The prism reaches 10 past both levels it is given, so t becomes t + 10 and t - 700 becomes t
    // - 710. Its end faces thereby stay clear of the cap's own top and bottom.
    column.cap.BuildCutPrism(prism, t, t - 700);
    ASSERT_EQ(prism.VertexCount(), 8);
    EXPECT_DOUBLE_EQ(prism.Vertex(0)->z, t + 10.0);
    EXPECT_DOUBLE_EQ(prism.Vertex(4)->z, t - 710.0);
    column.cap.BuildSolid(solid); // no host booleans: nothing
    EXPECT_TRUE(solid.Faces().empty());
    LibrarySolids solids;
    // The boolean operations come from the application through this pointer. It points at a local
    // object, so the last line of the test sets it back to null before that object ends.
    project.app.solids = &solids;
    column.cap.BuildSolid(solid);
    ASSERT_FALSE(solid.Faces().empty());
    sys::Bound3d box = solid.BoundingBox();
    EXPECT_NEAR(box.min.x, -500, 1e-6);
    EXPECT_NEAR(box.max.y, 1100, 1e-6);
    EXPECT_NEAR(box.max.z, t, 1e-6);
    EXPECT_NEAR(box.min.z, t - 600, 1e-6);
    // Half the cap cut away: the cut face lies at x 300 and the section follows it.
    column.cap.cutOutline = {{-2000, -2000}, {300, -2000}, {300, 3000}, {-2000, 3000}};
    column.cap.BuildSolid(solid);
    box = solid.BoundingBox();
    EXPECT_NEAR(box.max.x, 300, 1e-6);
    EXPECT_NEAR(box.min.x, -500, 1e-6);
    drawtest::RecordingSink edges;
    edges.mode = 2;
    column.cap.Draw(&edges);
    EXPECT_FALSE(edges.lines.empty());
    for (const drawtest::Segment& line : edges.lines) EXPECT_LE(std::max(line.a.x, line.b.x), 300 + 1e-6);
    // A cut variable slope takes its middle outline from the cut solid's section.
    GiveCap(1);
    // GiveCap has just replaced the cap and its cut outline, so the cut is set again.
    column.cap.cutOutline = {{-2000, -2000}, {300, -2000}, {300, 3000}, {-2000, 3000}};
    column.cap.BuildSolid(solid);
    // The vertex (7, 7) is a marker: the call without a solid leaves it alone, and only the call
    // given the solid brings in the vertices of the section.
    std::vector<sys::PolyVertex> outer, middle{{7, 7}};
    column.cap.GetOutlines(&outer, &middle, nullptr, nullptr, false);
    EXPECT_EQ(middle.size(), 1u); // no solid: left as it was
    column.cap.GetOutlines(&outer, &middle, nullptr, &solid, false);
    EXPECT_EQ(outer.size(), 4u);
    ASSERT_GE(middle.size(), 4u);
    for (const sys::PolyVertex& v : middle) {
        EXPECT_GE(v.point.x, -500 - 1e-6);
        EXPECT_LE(v.point.x, 300 + 1e-6);
        EXPECT_GE(v.point.y, -500 - 1e-6);
        EXPECT_LE(v.point.y, 1100 + 1e-6);
    }
    // The editor's trial outline ignores the cut and takes the trial parameters.
    ZhuMao_Data trial = column.cap.data;
    // Only the copy of the parameters is changed; the cap keeps its kind 1 and its cut. A width of
    // 200 gives 0 - 200 = -200 and 600 + 200 = 800.
    trial.kind = SingleSlope;
    trial.slopeWidth = 200;
    std::vector<sys::PolyVertex> tried;
    TrialOuterOutline(column.cap, trial, tried);
    ASSERT_EQ(tried.size(), 4u);
    EXPECT_DOUBLE_EQ(tried[0].point.x, -200);
    EXPECT_DOUBLE_EQ(tried[2].point.y, 800);
    column.cap.SetCutOutline({});
    EXPECT_TRUE(column.cap.cutOutline.empty());
    project.app.solids = nullptr;
}

} // namespace
} // namespace pellimor
