// The haunch in 3D: a prism per piece for the 3D views, the formwork prisms trimmed by slabs,
// the bars as tubes in the bar view, and the hatch of a locked haunch in plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/haunch/haunch_support_cache.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "plugins/korvath/supports/tests/support_member_double.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/fill/build_pattern_fill.h"

namespace korvath {
namespace {

// Records the heights of every tube drawn.
class TubeSink final : public drawtest::RecordingSink {
public:
    // One entry for each DrawTube call, in drawing order, holding the z of every point on that
    // tube's path.
    std::vector<std::vector<double>> tubes;
    void DrawTube(double radius, double bend, const sys::Point3d* points, int count, int segments,
                  bool textured) override {
        std::vector<double> z;
        for (int i = 0; i < count; ++i) z.push_back(points[i].z);
        tubes.push_back(z);
        // The call also goes on to the base sink, so tubes are handled there as they are for any
        // other recording.
        drawtest::RecordingSink::DrawTube(radius, bend, points, count, segments, textured);
    }
};

// Reads the height from the first vertex alone, so it suits level faces such as tops and bottoms.
// Faces without a polygon are passed over, and the heights come in the order of the model's faces.
std::vector<double> FaceHeights(const SolidModel& model, int kind) {
    std::vector<double> heights;
    for (const SolidModel::Face& face : model.faces)
        if (face.kind == kind && !face.polygon.empty()) heights.push_back(face.polygon.front().z);
    return heights;
}

using testing::SupportMemberDouble;

// The host is declared first and so destroyed last, after the haunch and the members whose
// addresses its database was given. The support cache is reset at both ends, before any member
// goes, so that one floor's supports are not found on the next.
struct HaunchFloor {
    testing::HostFixture host;
    // Held by pointer, because the database keeps the address given to it and the vector may move
    // its elements as it grows.
    std::vector<std::unique_ptr<SupportMemberDouble>> members;
    ZrdSPJY haunch;

    HaunchFloor() {
        haunch.SetOutline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
        haunch.height = 500;
        ResetSupportCache();
    }
    ~HaunchFloor() { ResetSupportCache(); }
    SupportMemberDouble& Member(const char* name, double x0, double y0, double x1, double y1, double bottom,
                                double top) {
        auto member = std::make_unique<SupportMemberDouble>(name);
        member->outlines = MemberOutlineList{testing::Rectangle(x0, y0, x1, y1)};
        member->solid = sys::Bound3d(sys::Point3d{x0, y0, bottom}, sys::Point3d{x1, y1, top});
        member->grade = 30;
        // The address is taken before the move below, which leaves the local pointer null.
        host.floor.entities.push_back(host.database.AddObject(member.get()));
        members.push_back(std::move(member));
        return *members.back();
    }
    // Reaches 300 mm past the haunch's 0 to 1000 on both sides in y, so a column inside its width
    // parts it completely. From 400 to 600 it leaves two pieces, and from -600 to 0 it only
    // touches the left edge and leaves one.
    void Column(double x0, double x1) { Member("CZhuGouJian", x0, -300, x1, 1300, 0, 3000); }
};

// The floor's top is at 3000, so an offset of -50 puts the prism's top at 2950, and the height of
// 500 puts its bottom at 2450. No column is needed: a haunch without pieces counts as one, its
// whole outline.
TEST(ZrdSPJY3D, APrismPerPieceBetweenTheTopAndTheBottom) {
    HaunchFloor f;
    f.haunch.topOffset = -50;
    drawtest::RecordingSink sink;
    sink.mode = 1;
    f.haunch.WorldDraw(&sink, 0);
    ASSERT_EQ(f.haunch.solidCache.size(), 1U);
    const SolidModel& model = f.haunch.solidCache[0];
    EXPECT_EQ(model.kind, ZrdSPJY::kSolidKind);
    EXPECT_EQ(FaceHeights(model, SolidModel::kTop), std::vector<double>{2950});
    EXPECT_EQ(FaceHeights(model, SolidModel::kBottom), std::vector<double>{2450});
    EXPECT_EQ(std::count_if(model.faces.begin(), model.faces.end(),
                            [](const SolidModel::Face& face) { return face.kind == SolidModel::kSide; }),
              4);
    EXPECT_TRUE(sink.CallsOf("FillPolygon2d").empty()) << "no plan fill in 3D";
    // The very same points are set again: SetOutline drops the caches without comparing old and
    // new.
    f.haunch.SetOutline(f.haunch.outline);
    EXPECT_TRUE(f.haunch.solidCache.empty()) << "a change of the outline drops the prisms";
}

// The haunch fills 2500 to 3000. A slab from 2880 up leaves 2500 to 2880, and one that ends at
// 1200 takes nothing. The slab from 2502 to 2997 would leave slivers of 2 and 3 mm, and these are
// expected to vanish with the rest of the prism.
TEST(ZrdSPJY3D, FormworkPrismsLoseWhatASlabTakes) {
    const struct {
        const char* name;
        double slabBottom;
        double slabTop;
        std::vector<double> tops;
        std::vector<double> bottoms;
    } cases[] = {
        {"no slab", 0, 0, {3000}, {2500}},
        {"slab at the top", 2880, 3000, {2880}, {2500}},
        {"slab the haunch's own size", 2502, 2997, {}, {}},
        {"slab below", 1000, 1200, {3000}, {2500}},
    };
    for (const auto& c : cases) {
        HaunchFloor f;
        f.Column(-600, 0);
        // A top of 0 marks the case without a slab.
        if (c.slabTop > 0) f.Member("Gravik", -2000, -2000, 3000, 3000, c.slabBottom, c.slabTop);
        drawtest::RecordingSink sink;
        sink.mode = 1;
        sink.kind = sys::kDrawKindMold;
        f.haunch.WorldDraw(&sink, 0);
        // Nothing has looked for supports before this, so the piece shows that drawing the
        // formwork did the search itself.
        ASSERT_EQ(f.haunch.pieces.size(), 1U) << c.name << ": cut by the column found for the formwork";
        ASSERT_EQ(f.haunch.formworkCache.size(), c.tops.size()) << c.name;
        // With the whole prism taken the cache is empty, and the lookups below would read past its
        // end.
        if (c.tops.empty()) continue;
        EXPECT_EQ(FaceHeights(f.haunch.formworkCache[0], SolidModel::kTop), c.tops) << c.name;
        EXPECT_EQ(FaceHeights(f.haunch.formworkCache[0], SolidModel::kBottom), c.bottoms) << c.name;
        EXPECT_TRUE(f.haunch.solidCache.empty()) << c.name;
    }
}

TEST(ZrdSPJY3D, FormworkOfEveryPieceAndNoneWithoutAColumn) {
    {
        // The scope ends this floor, and resets the support cache, before the floor without a
        // column is built.
        HaunchFloor f;
        f.Column(400, 600);
        drawtest::RecordingSink sink;
        sink.mode = 1;
        sink.kind = sys::kDrawKindMoldNeighbour;
        f.haunch.WorldDraw(&sink, 0);
        EXPECT_EQ(f.haunch.pieces.size(), 2U);
        EXPECT_EQ(f.haunch.formworkCache.size(), 2U);
    }
    HaunchFloor f;
    drawtest::RecordingSink sink;
    sink.mode = 1;
    sink.kind = sys::kDrawKindMold;
    f.haunch.WorldDraw(&sink, 0);
    EXPECT_TRUE(f.haunch.formworkCache.empty()) << "no column: no formwork";
}

TEST(ZrdSPJY3D, BarsDrawAsTubesInTheBarViewOnly) {
    HaunchFloor f;
    JYRebar three;
    three.spec = sys::GradeDiameter(3, 20);
    three.paths.push_back({{0, 0}, {1000, 0}});
    // Three bars share a depth of 400 down from 3000, the first and last at its ends: a step of
    // 400 / 2 = 200 gives 3000, 2800 and 2600.
    three.AddLayer(400, 3, 3000);
    JYRebar one = three;
    // A single bar has no step to divide by and goes to the middle of the depth, 3000 - 400 / 2 =
    // 2800.
    one.layers = {{3000, 400, 1}};
    JYRebar distribution;
    distribution.isDistribution = 1;
    distribution.spec = sys::GradeDiameter(3, 8);
    distribution.paths.push_back({{0, 0}, {1000, 0}});
    // Here the second number is a spacing, not a count. A path of 1000 at 200 has 5 gaps and so 6
    // upright tubes, each from 2975 down to 2975 - 450 = 2525.
    distribution.AddLayer(450, 200, 2975);
    const struct {
        const char* name;
        JYRebar bar;
        std::vector<double> firstHeights;
        std::size_t tubes;
    } cases[] = {
        {"three bars", three, {3000, 3000}, 3},
        {"one bar", one, {2800, 2800}, 1},
        {"distribution 1000 @200", distribution, {2975, 2525}, 6},
    };
    for (const auto& c : cases) {
        for (const int mode : {1, 3}) {
            TubeSink sink;
            sink.mode = mode;
            c.bar.Draw(&sink, 0x02);
            if (mode != 3) {
                EXPECT_TRUE(sink.tubes.empty()) << c.name;
                continue;
            }
            ASSERT_EQ(sink.tubes.size(), c.tubes) << c.name;
            EXPECT_EQ(sink.tubes.front(), c.firstHeights) << c.name;
            EXPECT_EQ(sink.CallsOf("SetColor").at(0).args, (std::vector<double>{255, 0, 0})) << c.name;
        }
    }
    TubeSink sink;
    sink.mode = 3;
    // With 0 the bar sets no colour and leaves the choice to its caller, unlike the 0x02 above.
    three.Draw(&sink, 0);
    ASSERT_EQ(sink.tubes.size(), 3U);
    EXPECT_EQ(sink.tubes[1], (std::vector<double>{2800, 2800}));
    EXPECT_EQ(sink.tubes[2], (std::vector<double>{2600, 2600}));
    EXPECT_TRUE(sink.CallsOf("SetColor").empty());
    // The haunch draws its rings and bars with its prisms.
    f.haunch.bars.push_back(three);
    TubeSink view;
    view.mode = 3;
    f.haunch.WorldDraw(&view, 0);
    EXPECT_EQ(view.tubes.size(), 3U);
}

TEST(ZrdSPJY3D, ALockedHaunchIsHatchedInPlan) {
    HaunchFloor f;
    f.Column(400, 600);
    // The pieces are found before the first drawing, so the two drawings differ in the lock alone.
    ASSERT_TRUE(f.haunch.FindSupports(nullptr));
    ASSERT_EQ(f.haunch.pieces.size(), 2U);
    {
        drawtest::RecordingSink sink;
        f.haunch.WorldDraw(&sink, 0);
        EXPECT_TRUE(sink.CallsOf("DrawVertexBuffer").empty());
    }
    f.haunch.SetLocked(true);
    drawtest::RecordingSink sink;
    f.haunch.WorldDraw(&sink, 0);
    const auto hatch = sink.CallsOf("DrawVertexBuffer");
    ASSERT_EQ(hatch.size(), 1U);
    EXPECT_EQ(hatch[0].args[1], 2) << "pattern 2";
    EXPECT_GT(hatch[0].args[0], 0);
    // Builds the same pattern over the first piece only. A larger count in the lock mark then
    // proves that the second piece was hatched too, without fixing an exact number.
    const int oneCount = [&] {
        sys::PatternFill first;
        std::vector<std::vector<sys::Point2d>> outlines;
        f.haunch.GetPieceOutlines(&outlines);
        sys::BuildPatternFill(first, outlines[0].data(), static_cast<int>(outlines[0].size()), 2, 100.0);
        return first.count;
    }();
    EXPECT_GT(f.haunch.lockMark.count, oneCount) << "every piece is hatched";
    // Unlocking frees the mark at once, with no drawing in between.
    f.haunch.SetLocked(false);
    EXPECT_EQ(f.haunch.lockMark.count, 0);
}

} // namespace
} // namespace korvath
