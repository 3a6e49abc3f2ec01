// The column-wall's 3D body: its top under roofs (against real polygon clipping), the solid's
// faces and flags that the formwork collection reads, the edge drawing and the export outline;
// and a straight secondary wall's top, which follows the roofs in the same way.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/wall/cggqiang_gj.h"
#include "plugins/durvane/wall/column_wall_top.h"
#include "plugins/pellimor/common/tests/clipper_paths.h"
#include "plugins/testing/library_solids.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/solid/combine_solids.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/export/cad_layer_key.h"

namespace durvane {
namespace {

using testing::WallHost;

// A roof over a rectangle whose height at a point is base + slope × x (key 9), strictly inside
// its outline only; its box may be given larger than its outline.
class SlopedRoof final : public sys::Entity {
public:
    SlopedRoof(testing::TestOutline outline, double base, double slope, sys::Bound2d box = {})
        : outline_(std::move(outline)), base_(base), slope_(slope), box_(box) {
        if (box_.IsEmpty())
            for (const sys::PolyVertex& v : outline_) box_.Extend(v.point);
    }
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override {
        if (key == 2) {
            *static_cast<sys::Bound2d*>(out) = box_;
            return true;
        }
        if (key == 4) {
            static_cast<std::vector<testing::TestOutline>*>(out)->push_back(outline_);
            return true;
        }
        if (key == 9) {
            auto& p = *static_cast<sys::Point3d*>(out);
            asked.emplace_back(p.x, p.y);
            if (!Inside(sys::Point2d(p.x, p.y))) return false;
            p.z = base_ + slope_ * p.x;
            return true;
        }
        return false;
    }
    void Write(sys::WriteStream*) const override {}
    double HeightAt(double x) const { return base_ + slope_ * x; }
    // Outline, box and slope moved by dx along x, dy along y (the height follows the roof).
    void MoveBy(double dx, double dy) {
        for (sys::PolyVertex& v : outline_) v.point = v.point.Add(sys::Point2d(dx, dy));
        box_.min = box_.min.Add(sys::Point2d(dx, dy));
        box_.max = box_.max.Add(sys::Point2d(dx, dy));
        base_ -= slope_ * dx;
    }
    mutable std::vector<sys::Point2d> asked;

private:
    bool Inside(const sys::Point2d& p) const {
        sys::Bound2d own;
        for (const sys::PolyVertex& v : outline_) own.Extend(v.point);
        return p.x > own.min.x - 1e-9 && p.x < own.max.x + 1e-9 && p.y > own.min.y - 1e-9 && p.y < own.max.y + 1e-9;
    }
    sys::ClassDescriptor descriptor_{"ZrdRoof", &sys::Entity::ClassDesc, nullptr};
    testing::TestOutline outline_;
    double base_, slope_;
    sys::Bound2d box_;
};

// The sink with each polygon's points and the face flags it was drawn with.
class FaceSink final : public drawtest::RecordingSink {
public:
    struct Face {
        std::vector<sys::Point3d> points;
        std::uint64_t flags;
        sys::Point3d normal;
    };
    std::vector<Face> faces;
    std::uint64_t flags = 0;
    sys::Point3d lastNormal;

    void SetFaceFlags(std::uint64_t f) override {
        flags = f;
        RecordingSink::SetFaceFlags(f);
    }
    void SetNormal(const sys::Point3d& n) override {
        lastNormal = n;
        RecordingSink::SetNormal(n);
    }
    std::vector<std::uint64_t> keys;
    void SetTextKey(std::uint64_t key) override {
        keys.push_back(key);
        RecordingSink::SetTextKey(key);
    }
    void DrawPolygon(const sys::Point3d* points, int count) override {
        faces.push_back({std::vector<sys::Point3d>(points, points + count), flags, lastNormal});
        RecordingSink::DrawPolygon(points, count);
    }
};

std::vector<sys::PolyVertex> Square(double x0, double y0, double size) {
    return testing::Rectangle(x0, y0, x0 + size, y0 + size);
}

struct SolidTest : ::testing::Test {
    SolidTest() { host.app.paths = &clipper; }
    CGGQiangGj& Place(std::vector<sys::PolyVertex> outline) {
        auto wall = std::make_unique<CGGQiangGj>(outline);
        CGGQiangGj& made = *wall;
        host.database.Put(std::move(wall), WallHost::kFloor);
        return made;
    }
    SlopedRoof& Roof(testing::TestOutline outline, double base, double slope, sys::Bound2d box = {}) {
        auto roof = std::make_unique<SlopedRoof>(std::move(outline), base, slope, box);
        SlopedRoof& made = *roof;
        host.database.Put(std::move(roof), WallHost::kFloor);
        return made;
    }
    WallHost host;
    pellimor::testing::ClipperPaths clipper;
};

TEST_F(SolidTest, ASquareWithNoRoofIsATopFourSidesAndABottom) {
    for (const bool concrete : {true, false}) {
        CGGQiangGj& wall = Place(Square(0, 0, 400));
        if (!concrete) wall.material = L"红砖";
        FaceSink sink;
        sink.mode = 1;
        wall.WorldDraw(&sink, 0);
        ASSERT_EQ(sink.faces.size(), 6u) << concrete;
        const FaceSink::Face& top = sink.faces[0];
        ASSERT_EQ(top.points.size(), 4u);
        for (const sys::Point3d& p : top.points) EXPECT_EQ(p.z, 3000);
        EXPECT_EQ(top.flags, 0u);
        EXPECT_EQ(top.normal, sys::Point3d(0, 0, 1));
        for (std::size_t i = 1; i <= 4; ++i) {
            const FaceSink::Face& side = sink.faces[i];
            ASSERT_EQ(side.points.size(), 4u);
            EXPECT_EQ(side.flags, concrete ? 1u : 0u) << i;
            EXPECT_EQ(side.points[0].z, 0);
            EXPECT_EQ(side.points[2].z, 3000);
        }
        // The first side stands on (0,0)-(400,0): its normal looks out, to -y.
        EXPECT_NEAR(sink.faces[1].normal.y, -1, 1e-12);
        const FaceSink::Face& bottom = sink.faces[5];
        EXPECT_EQ(bottom.flags, 128u);
        EXPECT_EQ(bottom.normal, sys::Point3d(0, 0, -1));
        ASSERT_EQ(bottom.points.size(), 4u);
        EXPECT_EQ(bottom.points[0], sys::Point3d(0, 400, 0)) << "the ring reversed";
        EXPECT_TRUE(sink.CallsOf("DrawPolyline2d").empty());
    }
}

// The formwork the collection reads off the solid: the faces drawn with bit 0 of their flags,
// summed in m². A column-wall takes formwork on its sides only (contact area = the section's
// perimeter x its height from its bottom to its top, nothing for the top and the bottom), and
// none when it is not concrete.
double FormworkArea(const FaceSink& sink) {
    double area = 0;
    for (const FaceSink::Face& face : sink.faces) {
        if ((face.flags & 1) == 0) continue;
        sys::Point3d sum;
        for (std::size_t i = 0; i < face.points.size(); ++i)
            sum = sum.Add(face.points[i].Cross(face.points[(i + 1) % face.points.size()]));
        area += sum.Length() * 0.5e-6;
    }
    return area;
}

TEST_F(SolidTest, TheSidesCarryThePerimeterTimesTheHeightOfFormwork) {
    struct Case {
        const char* what;
        std::vector<sys::PolyVertex> outline;
        const wchar_t* material;
        std::int32_t bottom, top;
        bool roofed;
        double formwork; // m², worked by hand
    };
    const Case cases[] = {
        // 4 x 0.4 x 3.0 = 4.80
        {"400 x 400", Square(0, 0, 400), L"混凝土", 0, 0, false, 4.80},
        {"brick", Square(0, 0, 400), L"红砖", 0, 0, false, 0.0},
        // (0.6 + 0.3) x 2 x 3.0 = 5.40
        {"600 x 300", testing::Rectangle(0, 0, 600, 300), L"混凝土", 0, 0, false, 5.40},
        // from -0.2 to 3.15: 4 x 0.4 x 3.35 = 5.36
        {"offsets", Square(0, 0, 400), L"混凝土", -200, 150, false, 5.36},
        // The roof over x <= 200 rises 0.5 per mm from 3200 at x = 0, the top 1 below it, the
        // rest on its plane: the side at x = 0 stands 3.199 high, the one at x = 400 3.399,
        // the two along x are trapezoids of 3.299 on average.
        // 0.4 x 3.199 + 0.4 x 3.399 + 2 x 0.4 x 3.299 = 1.2796 + 1.3596 + 2.6392 = 5.2784
        {"under a roof", Square(0, 0, 400), L"混凝土", 0, 0, true, 5.2784},
    };
    for (const Case& c : cases) {
        SlopedRoof* roof = c.roofed ? &Roof(testing::Rectangle(-1000, -1000, 200, 2000), 3200, 0.5) : nullptr;
        CGGQiangGj& wall = Place(c.outline);
        wall.material = c.material;
        wall.bottomOffset = c.bottom;
        wall.topOffset = c.top;
        FaceSink sink;
        sink.mode = 1;
        wall.WorldDraw(&sink, 0);
        EXPECT_NEAR(FormworkArea(sink), c.formwork, 1e-6) << c.what;
        wall.SetErased();
        if (roof != nullptr) roof->SetErased();
    }
}

TEST_F(SolidTest, OffsetsMoveTheBottomAndTheTop) {
    CGGQiangGj& wall = Place(Square(0, 0, 400));
    wall.bottomOffset = -200;
    wall.topOffset = 150;
    FaceSink sink;
    sink.mode = 1;
    wall.WorldDraw(&sink, 0);
    ASSERT_EQ(sink.faces.size(), 6u);
    EXPECT_EQ(sink.faces[0].points[0].z, 3150);
    EXPECT_EQ(sink.faces[1].points[0].z, -200);
    EXPECT_EQ(sink.faces[5].points[0].z, -200);
}

TEST_F(SolidTest, ACircleIsOneCylinderUnlessARoofIsOverIt) {
    const std::vector<sys::PolyVertex> circle = {sys::PolyVertex({0, 0}, 1.0f), sys::PolyVertex({600, 0}, 1.0f)};
    {
        CGGQiangGj& wall = Place(circle);
        wall.bottomOffset = 100;
        FaceSink sink;
        sink.mode = 1;
        wall.WorldDraw(&sink, 0);
        const std::vector<drawtest::Call> cylinders = sink.CallsOf("DrawCylinder");
        ASSERT_EQ(cylinders.size(), 1u);
        EXPECT_EQ(cylinders[0].args, (std::vector<double>{300, 2900}));
        EXPECT_TRUE(sink.faces.empty());
        EXPECT_EQ(sink.flags, 1u);
    }
    {
        // Bulges of -1 are no circle: drawn from the tessellated ring.
        CGGQiangGj& wall = Place({sys::PolyVertex({0, 0}, -1.0f), sys::PolyVertex({600, 0}, -1.0f)});
        FaceSink sink;
        sink.mode = 1;
        wall.WorldDraw(&sink, 0);
        EXPECT_TRUE(sink.CallsOf("DrawCylinder").empty());
        EXPECT_GT(sink.faces.size(), 6u);
    }
    Roof(testing::Rectangle(-1000, -1000, 2000, 1000), 4000, 0);
    CGGQiangGj& wall = Place(circle);
    FaceSink sink;
    sink.mode = 1;
    wall.WorldDraw(&sink, 0);
    EXPECT_TRUE(sink.CallsOf("DrawCylinder").empty()) << "under a roof the circle is a prism";
    ASSERT_GT(sink.faces.size(), 2u);
    for (const sys::Point3d& p : sink.faces[0].points) EXPECT_NEAR(p.z, 3999, 1e-9);
}

TEST_F(SolidTest, ARoofWhoseBoxMeetsButOutlineMissesLeavesTheFlatTop) {
    // A roof standing beside the member with a box drawn large enough to cover it.
    Roof(testing::Rectangle(1000, 0, 2000, 400), 5000, 0,
         sys::Bound2d(sys::Point2d(-100, -100), sys::Point2d(2000, 500)));
    CGGQiangGj& wall = Place(Square(0, 0, 400));
    wall.topOffset = -100;
    std::vector<std::vector<sys::Point3d>> tops;
    EXPECT_TRUE(wall.TopFaces(tops));
    ASSERT_EQ(tops.size(), 1u);
    for (const sys::Point3d& p : tops[0]) EXPECT_EQ(p.z, 2900);
}

TEST_F(SolidTest, WhollyUnderASlopingRoofEveryTopPointIsOneBelowIt) {
    SlopedRoof& roof = Roof(testing::Rectangle(-1000, -1000, 2000, 2000), 3200, 0.5);
    CGGQiangGj& wall = Place(Square(0, 0, 400));
    std::vector<std::vector<sys::Point3d>> tops;
    EXPECT_TRUE(wall.TopFaces(tops));
    ASSERT_EQ(tops.size(), 1u) << "no flat face added";
    ASSERT_EQ(tops[0].size(), 4u);
    for (const sys::Point3d& p : tops[0]) EXPECT_NEAR(p.z, roof.HeightAt(p.x) - 1, 1e-9);
}

TEST_F(SolidTest, PartlyUnderARoofTheRestContinuesOnItsPlane) {
    SlopedRoof& roof = Roof(testing::Rectangle(-1000, -1000, 200, 2000), 3200, 0.5);
    CGGQiangGj& wall = Place(Square(0, 0, 400));
    std::vector<std::vector<sys::Point3d>> tops;
    EXPECT_TRUE(wall.TopFaces(tops));
    ASSERT_EQ(tops.size(), 2u);
    for (const std::vector<sys::Point3d>& face : tops)
        for (const sys::Point3d& p : face) EXPECT_NEAR(p.z, roof.HeightAt(p.x) - 1, 1e-6) << p.x << "," << p.y;
    double maxX = 0;
    for (const sys::Point3d& p : tops[1]) maxX = std::max(maxX, p.x);
    EXPECT_EQ(maxX, 400);

    // The two top faces share their edge at x = 200: only the outer edges get sides.
    FaceSink sink;
    sink.mode = 1;
    wall.WorldDraw(&sink, 0);
    int sides = 0;
    for (const FaceSink::Face& f : sink.faces)
        if (f.flags == 1) ++sides;
    EXPECT_EQ(sides, 6);
}

TEST_F(SolidTest, AStraightSecondaryWallPartlyUnderARoofFollowsItAndStandsOnTheOuterEdges) {
    SlopedRoof& roof = Roof(testing::Rectangle(-1000, -1000, 1500, 1000), 3200, 0.5);
    auto made = std::make_unique<ErCiCGGQiangGj>();
    made->path = {{sys::PolyVertex(0, 0), {}}, {sys::PolyVertex(3000, 0), {}}};
    ErCiCGGQiangGj& wall = *made;
    host.database.Put(std::move(made), WallHost::kFloor);
    std::vector<std::vector<sys::Point3d>> tops;
    EXPECT_TRUE(wall.TopRings(tops));
    ASSERT_EQ(tops.size(), 2u);
    for (const std::vector<sys::Point3d>& face : tops)
        for (const sys::Point3d& p : face) EXPECT_NEAR(p.z, roof.HeightAt(p.x) - 1, 1e-6) << p.x << "," << p.y;

    FaceSink sink;
    sink.mode = 1;
    wall.WorldDraw(&sink, 0);
    int sides = 0, bottoms = 0;
    for (const FaceSink::Face& f : sink.faces) {
        if (f.flags == 1) {
            ++sides;
            EXPECT_EQ(f.points[0].z, 0) << "each side stands on the wall's bottom";
        }
        if (f.flags == 128) ++bottoms;
    }
    EXPECT_EQ(sides, 6) << "the edge the two pieces share gets no side";
    EXPECT_EQ(bottoms, 1);

    // With no roof over it the top is flat at the storey top, and the flag says so.
    roof.SetErased();
    tops.clear();
    EXPECT_FALSE(wall.TopRings(tops));
    ASSERT_EQ(tops.size(), 1u);
    for (const sys::Point3d& p : tops[0]) EXPECT_EQ(p.z, 3000);
}

// Drawn one after another as a frame draws them, every wall follows the roofs over it; a roof that
// an edit moves from over some walls to over others is followed at the next frame, for the
// column-walls and the secondary walls alike.
TEST_F(SolidTest, EveryFrameFollowsTheRoofsOverEachWall) {
    SlopedRoof& roof = Roof(testing::Rectangle(-1000, -1000, 1500, 1000), 3200, 0.5);
    const std::vector<CGGQiangGj*> columnWalls = {&Place(Square(0, 0, 400)), &Place(Square(20000, 0, 400))};
    std::vector<ErCiCGGQiangGj*> secondary;
    for (const double x : {0.0, 20000.0}) {
        auto made = std::make_unique<ErCiCGGQiangGj>();
        made->path = {{sys::PolyVertex(x, 500), {}}, {sys::PolyVertex(x + 3000, 500), {}}};
        secondary.push_back(made.get());
        host.database.Put(std::move(made), WallHost::kFloor);
    }
    // Whether each wall of the frame stands under the roof, its top checked against the roof's
    // height (1 below it) or the storey top.
    const auto frame = [&] {
        std::vector<bool> under;
        const auto check = [&](bool roofed, const std::vector<std::vector<sys::Point3d>>& tops) {
            under.push_back(roofed);
            for (const std::vector<sys::Point3d>& face : tops)
                for (const sys::Point3d& p : face)
                    EXPECT_NEAR(p.z, roofed ? roof.HeightAt(p.x) - 1 : 3000, 1e-6)
                        << under.size() << ": " << p.x << "," << p.y;
        };
        for (CGGQiangGj* wall : columnWalls) {
            std::vector<std::vector<sys::Point3d>> tops;
            const bool roofed = wall->TopFaces(tops);
            check(roofed, tops);
        }
        for (ErCiCGGQiangGj* wall : secondary) {
            std::vector<std::vector<sys::Point3d>> tops;
            const bool roofed = wall->TopRings(tops);
            check(roofed, tops);
        }
        return under;
    };
    EXPECT_EQ(frame(), (std::vector<bool>{true, false, true, false}));
    sys::Transaction* edit = host.database.BeginTransaction();
    static_cast<SlopedRoof*>(edit->GetObject(roof.Handle(), true))->MoveBy(20000, 0);
    edit->Commit();
    EXPECT_EQ(frame(), (std::vector<bool>{false, true, false, true}));
}

using plugintest::LibrarySolids;

// The formwork area (m²) of the faces drawn with holes, and the highest point drawn.
class HoleFaces final : public drawtest::RecordingSink {
public:
    double formwork = 0;
    double highest = -1e300;
    std::uint64_t flags = 0;
    void SetFaceFlags(std::uint64_t f) override { flags = f; }
    void DrawPolygonWithHoles(const sys::PlanarFace& face) override {
        double area = 0;
        for (std::size_t l = 0; l < face.loops.size(); ++l) {
            sys::Point3d sum;
            const auto& loop = face.loops[l];
            for (std::size_t i = 0; i < loop.size(); ++i) {
                sum = sum.Add(loop[i].Cross(loop[(i + 1) % loop.size()]));
                highest = std::max(highest, loop[i].z);
            }
            const double a = std::fabs(sum.Dot(face.plane.normal)) * 0.5e-6;
            area += l == 0 ? a : -a;
        }
        if ((flags & 1) != 0) formwork += area;
    }
};

TEST_F(SolidTest, AStraightSecondaryWallWithAnOpeningUnderARoofIsCutFromTheBodyUnderTheRoof) {
    SlopedRoof& roof = Roof(testing::Rectangle(-1000, -1000, 1500, 1000), 3200, 0.5);
    LibrarySolids solids;
    host.app.solids = &solids;
    auto made = std::make_unique<ErCiCGGQiangGj>();
    made->path = {{sys::PolyVertex(0, 0), {{200, 800, 1000, 900}}}, {sys::PolyVertex(3000, 0), {}}};
    ErCiCGGQiangGj& wall = *made;
    host.database.Put(std::move(made), WallHost::kFloor);
    ASSERT_EQ(wall.width, 200);
    HoleFaces sink;
    sink.mode = 1;
    wall.WorldDraw(&sink, 0);
    // The two top pieces (split where the roof's outline ends) both follow its plane, 1 below.
    EXPECT_NEAR(sink.highest, roof.HeightAt(3000) - 1, 1e-6) << "the top follows the roof";
    // Both faces 3.0 m long at 3.949 m on average, less the 0.6 x 1.0 opening; the ends
    // 0.2 x 3.199 and 0.2 x 4.699; the jambs 2 x 0.2 x 1.0 and the soffit 0.2 x 0.6. The face
    // the two pieces share lies inside the body and carries none.
    const double faces = 2 * (3.0 * 3.949 - 0.6);
    EXPECT_NEAR(sink.formwork, faces + 0.2 * 3.199 + 0.2 * 4.699 + 0.4 + 0.12, 1e-6);
}

// Clipping that answers the member's ring with a point 1 mm after its first corner.
class NearPointPaths final : public sys::PathFactory {
public:
    bool IntersectionPathPath(const sys::PolygonPath&, const sys::PolygonPath&, sys::PolygonPaths& out) override {
        out.push_back({{0, 0}, {1, 1}, {400, 0}, {400, 400}, {0, 400}});
        return true;
    }
    bool DifferencePathPath(const sys::PolygonPath&, const sys::PolygonPath&, sys::PolygonPaths&) override {
        return true;
    }
#define DURVANE_NO_PATHS(name, S, C) \
    bool name(const S&, const C&, sys::PolygonPaths&) override { return false; }
    DURVANE_NO_PATHS(UnionPathsPaths, sys::PolygonPaths, sys::PolygonPaths)
    DURVANE_NO_PATHS(UnionPathsPath, sys::PolygonPaths, sys::PolygonPath)
    DURVANE_NO_PATHS(UnionPathPaths, sys::PolygonPath, sys::PolygonPaths)
    DURVANE_NO_PATHS(UnionPathPath, sys::PolygonPath, sys::PolygonPath)
    DURVANE_NO_PATHS(DifferencePathsPaths, sys::PolygonPaths, sys::PolygonPaths)
    DURVANE_NO_PATHS(DifferencePathsPath, sys::PolygonPaths, sys::PolygonPath)
    DURVANE_NO_PATHS(DifferencePathPaths, sys::PolygonPath, sys::PolygonPaths)
    DURVANE_NO_PATHS(IntersectionPathsPaths, sys::PolygonPaths, sys::PolygonPaths)
    DURVANE_NO_PATHS(IntersectionPathsPath, sys::PolygonPaths, sys::PolygonPath)
    DURVANE_NO_PATHS(IntersectionPathPaths, sys::PolygonPath, sys::PolygonPaths)
#undef DURVANE_NO_PATHS
};

TEST(ColumnWallTop, NearPointsAreDroppedBeforeTheRoofIsAsked) {
    WallHost host;
    NearPointPaths paths;
    host.app.paths = &paths;
    SlopedRoof roof(testing::Rectangle(-1000, -1000, 2000, 2000), 3000, 0);
    std::vector<ColumnWallFace> faces;
    const ColumnWallRing own = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
    ComputeColumnWallTopUnderRoofs(3000, 0, {&roof}, {{{-1000, -1000}, {2000, -1000}, {2000, 2000}}}, own, faces);
    ASSERT_EQ(faces.size(), 1u) << "the rest is empty: no flat face";
    EXPECT_EQ(faces[0].size(), 4u);
    ASSERT_EQ(roof.asked.size(), 4u);
    for (const sys::Point2d& p : roof.asked) EXPECT_NE(p, sys::Point2d(1, 1));
}

TEST(ColumnWallTop, APointOnTheRoofsEdgeTakesTheHeightOfANeighbour) {
    WallHost host;
    NearPointPaths paths;
    host.app.paths = &paths;
    // Inside only for x > 0.5: the points at x = 0 are answered through (x + 1, y + 1).
    SlopedRoof roof(testing::Rectangle(0.5, -1000, 2000, 2000), 3000, 1);
    std::vector<ColumnWallFace> faces;
    ComputeColumnWallTopUnderRoofs(3000, 0, {&roof}, {{{0, 0}, {1, 0}, {1, 1}}}, {{0, 0}, {400, 0}, {400, 400}},
                                   faces);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0][0], sys::Point3d(0, 0, 3000)) << "asked at (1,1): 3001, less 1";
    EXPECT_EQ(faces[0][1], sys::Point3d(400, 0, 3399));
}

TEST_F(SolidTest, EdgesAreTheTopTheBottomAndTheVerticals) {
    CGGQiangGj& wall = Place(Square(0, 0, 400));
    for (const int mode : {2, 3}) {
        drawtest::RecordingSink sink;
        sink.mode = mode;
        wall.WorldDraw(&sink, 0);
        ASSERT_EQ(sink.lines.size(), 12u) << mode;
        int verticals = 0;
        for (const drawtest::Segment& s : sink.lines)
            if (s.a.x == s.b.x && s.a.y == s.b.y) {
                ++verticals;
                EXPECT_EQ(s.a.z, 0);
                EXPECT_EQ(s.b.z, 3000);
            }
        EXPECT_EQ(verticals, 4);
    }
    drawtest::RecordingSink other;
    other.mode = 4;
    wall.WorldDraw(&other, 0);
    EXPECT_TRUE(other.lines.empty());
    EXPECT_TRUE(other.CallsOf("DrawPolygon").empty());
}

TEST_F(SolidTest, ARingPointWithNoTopPointNearGetsNoVertical) {
    // Under a roof that covers only the left half, the corners at x = 400 are on the rest's
    // face, but the cut points at x = 200 are on no ring point: 4 verticals, not 6.
    Roof(testing::Rectangle(-1000, -1000, 200, 2000), 3200, 0.5);
    CGGQiangGj& wall = Place(Square(0, 0, 400));
    drawtest::RecordingSink sink;
    sink.mode = 2;
    wall.WorldDraw(&sink, 0);
    int verticals = 0;
    for (const drawtest::Segment& s : sink.lines)
        if (s.a.x == s.b.x && s.a.y == s.b.y && s.a.z == 0) ++verticals;
    EXPECT_EQ(verticals, 4);
}

std::vector<std::uint8_t> ExportOptions(std::uint32_t flags) {
    std::vector<std::uint8_t> options(16, 0);
    std::memcpy(options.data() + 4, &flags, sizeof flags);
    return options;
}

TEST_F(SolidTest, TheExportDrawsTheEdgesInBlackAndTheNameWhenAsked) {
    CGGQiangGj& wall = Place(Square(0, 0, 400));
    wall.name = L"Z3";
    struct Case {
        std::uint32_t flags;
        int kind;
        std::size_t edges, texts;
        bool layer;
    };
    for (const Case c : {Case{0x100, sys::kDrawKindCad, 0, 0, false}, Case{0x80, 3, 4, 0, false},
                         Case{0x80 | 0x200, sys::kDrawKindCad, 4, 1, true}, Case{0x80 | 0x100, 3, 4, 1, false}}) {
        FaceSink sink;
        sink.kind = c.kind;
        std::vector<std::uint8_t> options = ExportOptions(c.flags);
        wall.DrawInPenColor(&sink, options.data());
        EXPECT_EQ(sink.CallsOf("DrawBulgePolyline").size(), c.edges) << c.flags;
        EXPECT_EQ(sink.texts.size(), c.texts) << c.flags;
        EXPECT_TRUE(sink.CallsOf("DrawPolyline2d").empty());
        EXPECT_TRUE(sink.CallsOf("SetEntity").empty());
        // The layer is named before the edges and cleared after them.
        ASSERT_EQ(sink.keys.size(), c.layer ? 2u : 0u) << c.flags;
        if (c.layer) {
            EXPECT_STREQ(sys::CadLayerKeyText(sink.keys[0]), L"Layer:墙边框");
            EXPECT_EQ(sink.keys[1], 0u);
        }
        if (c.edges > 0) {
            EXPECT_EQ(sink.CallsOf("SetColor")[0].args, (std::vector<double>{0, 0, 0}));
        }
    }
}

} // namespace
} // namespace durvane
