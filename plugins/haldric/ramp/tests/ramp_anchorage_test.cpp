// Bar ends of the ramp anchored into stand-ins of the wall and column modules' members,
// found by their class names: a wall of 300 too thin for lae, a deep column, levels that do
// not fit, and an end with no support pulled back by the cover.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/ramp/ramp_anchorage.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/line3d.h"

namespace haldric {
namespace {

struct LevelsAtPoint {
    double x = 0.0;
    double y = 0.0;
    std::int32_t bottom = 0;
    std::int32_t top = 0;
};

struct LineCrossings {
    sys::Line3d line;
    std::vector<sys::Point3d>* points = nullptr;
};

// A box-shaped body from x0 to x1 (any y from y0 to y1), crossed by lines along x.
class Body : public sys::Entity {
public:
    double x0 = 0, x1 = 0, y0 = -1000, y1 = 4000;
    std::int32_t bottom = 0, top = 0;
    void Write(sys::WriteStream*) const override {}
    bool Common(int key, void* out) const {
        if (key == 2) {
            *static_cast<sys::Bound2d*>(out) = sys::Bound2d(sys::Point2d(x0, y0), sys::Point2d(x1, y1));
            return true;
        }
        if (key == 4) {
            static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(
                {sys::PolyVertex(x0, y0), sys::PolyVertex(x1, y0), sys::PolyVertex(x1, y1), sys::PolyVertex(x0, y1)});
            return true;
        }
        if (key == 1001 || key == 1002) {
            *static_cast<std::int32_t*>(out) = key == 1001 ? 2 : 30;
            return true;
        }
        if (key == 1007) {
            auto& q = *static_cast<LineCrossings*>(out);
            if (q.line.direction.x == 0.0) return true;
            for (double x : {x1, x0}) { // unsorted on purpose
                const double t = (x - q.line.origin.x) / q.line.direction.x;
                q.points->push_back(q.line.origin + q.line.direction * t);
            }
            return true;
        }
        return false;
    }
};

class Wall final : public Body {
public:
    static inline const sys::ClassDescriptor ClassDesc{"CQiangGouJian", &sys::Entity::ClassDesc, nullptr};
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    bool GetProperty(int key, void* out) const override {
        if (key == 22) {
            auto& levels = *static_cast<LevelsAtPoint*>(out);
            levels.bottom = bottom;
            levels.top = top;
            return true;
        }
        return Common(key, out);
    }
};

class Column final : public Body {
public:
    static inline const sys::ClassDescriptor ClassDesc{"CZhuGouJian", &sys::Entity::ClassDesc, nullptr};
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    bool GetProperty(int key, void* out) const override {
        if (key == 1) {
            auto* range = static_cast<std::int32_t*>(out);
            range[0] = top;
            range[1] = bottom;
            return true;
        }
        return Common(key, out);
    }
};

class Other final : public Body {
public:
    static inline const sys::ClassDescriptor ClassDesc{"CBeamLike", &sys::Entity::ClassDesc, nullptr};
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    bool GetProperty(int key, void* out) const override { return Common(key, out); }
};

class RampAnchorage : public ::testing::Test {
protected:
    korvath::testing::HostFixture host;
    std::vector<std::unique_ptr<sys::Entity>> members;
    const sys::GradeDiameter c12{3, 12};

    void SetUp() override {
        host.floor.bottomElevation = 3000;
        host.document.laeFactor = 35; // lae = 420 for d 12
    }
    template <class T> T& Put(double x0, double x1, std::int32_t bottom, std::int32_t top) {
        auto member = std::make_unique<T>();
        member->x0 = x0;
        member->x1 = x1;
        member->bottom = bottom;
        member->top = top;
        T& kept = *member;
        host.database.AddObject(member.get());
        host.floor.AppendEntity(member.get());
        members.push_back(std::move(member));
        return kept;
    }
    static RampVertex At(double x, double y, std::int32_t z) { return RampVertex{sys::PolyVertex(x, y), z}; }
};

TEST_F(RampAnchorage, SupportsAreTheColumnsAndWallsWhoseBoxesMeetTheGrownOutlineBox) {
    Put<Wall>(1000, 1300, 3000, 6000);
    Put<Other>(1000, 1300, 3000, 6000);
    Put<Column>(-1100, -910, 3000, 6000); // its box touches the outline's box grown by 10
    Put<Column>(-2000, -1011, 3000, 6000);
    const std::vector<sys::PolyVertex> outline = {sys::PolyVertex(-900, 0), sys::PolyVertex(900, 0),
                                                  sys::PolyVertex(900, 800), sys::PolyVertex(-900, 800)};
    const std::vector<sys::HandledObject*> supports = CollectRampSupports(outline);
    ASSERT_EQ(supports.size(), 1u);
    EXPECT_EQ(supports[0], members[2].get());
    const std::vector<sys::PolyVertex> wider = {sys::PolyVertex(-900, 0), sys::PolyVertex(1000, 0),
                                                sys::PolyVertex(1000, 800), sys::PolyVertex(-900, 800)};
    EXPECT_EQ(CollectRampSupports(wider).size(), 2u);
}

TEST_F(RampAnchorage, AThinWallTakesTheEnd25BeforeItsFarFaceWithALegOf15dAndADeepColumnLaeStraight) {
    Put<Wall>(1000, 1300, 3000, 6000);
    Put<Column>(-2000, -1000, 3000, 6000);
    const std::vector<sys::HandledObject*> supports(
        {members[0].get(), members[1].get()});
    std::vector<RampVertex> ends = {At(990, 500, 1800), At(-990, 500, 1800)};
    std::vector<RampVertex> moved;
    std::vector<int> legs;
    AnchorEndsAlongOwnDirections(ends, {sys::Point3d(1, 0, 0), sys::Point3d(-1, 0, 0)}, supports, c12, moved, legs);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_DOUBLE_EQ(moved[0].vertex.point.x, 1275);
    EXPECT_EQ(moved[0].z, 1800);
    EXPECT_EQ(legs[0], 180);
    EXPECT_DOUBLE_EQ(moved[1].vertex.point.x, -1000 - 420) << "1000 deep: lae past the near face";
    EXPECT_EQ(legs[1], 0);
}

TEST_F(RampAnchorage, AnEndOutsideTheSupportsLevelsOrWithoutSupportIsPulledBackByTheCoverWith15d) {
    Put<Wall>(1000, 1300, 6000, 9000); // above the ramp: 1800 above a floor at 3000 is 4800
    const std::vector<sys::HandledObject*> supports({members[0].get()});
    // The bars run towards the wall: their ends point along −x into it.
    std::vector<std::vector<RampVertex>> paths = {{At(5000, 500, 1800), At(1310, 500, 1800)},
                                                  {At(5000, 800, 1800), At(1310, 800, 1800)}};
    std::vector<int> startLegs, endLegs;
    AnchorBarEnds(supports, paths, c12, 50, startLegs, endLegs);
    EXPECT_EQ(startLegs, (std::vector<int>{180, 180}));
    EXPECT_EQ(endLegs, (std::vector<int>{180, 180}));
    EXPECT_DOUBLE_EQ(paths[0].front().vertex.point.x, 4950);
    EXPECT_DOUBLE_EQ(paths[0].back().vertex.point.x, 1360);
    // Within the levels the same wall takes the end.
    members.clear();
    host.floor.entities.clear();
    Put<Wall>(1000, 1300, 3000, 6000);
    paths = {{At(5000, 500, 1800), At(1310, 500, 1800)}};
    startLegs.clear();
    endLegs.clear();
    AnchorBarEnds({members[0].get()}, paths, c12, 50, startLegs, endLegs);
    EXPECT_DOUBLE_EQ(paths[0].back().vertex.point.x, 1025) << "25 before the far face at 1000";
    EXPECT_EQ(endLegs, std::vector<int>{180});
    EXPECT_DOUBLE_EQ(paths[0].front().vertex.point.x, 4950);
}

// A wall of 300 from 3000 to 6000 (absolute) beside a ramp whose ends there lie at different
// levels (the floor's bottom at 3000): the end at 1800 (4800 absolute) lies within the wall, the
// one at −500 (2500) below it. Either way round the in-range end makes the wall take both ends:
// lae = 35 × 12 = 420 and 300 ≤ 25 + 420, so each end stops 25 before the far face, 1300 − 25 =
// 1275, with a leg of 15d = 15 × 12 = 180.
TEST_F(RampAnchorage, OneEndWithinTheLevelsMakesTheSupportTakeEveryEndInIt) {
    Put<Wall>(1000, 1300, 3000, 6000);
    const std::vector<sys::HandledObject*> supports({members[0].get()});
    struct Case {
        std::int32_t first, second;
    };
    for (const Case c : {Case{-500, 1800}, Case{1800, -500}}) {
        const std::vector<RampVertex> ends = {At(990, 500, c.first), At(990, 800, c.second)};
        std::vector<RampVertex> moved;
        std::vector<int> legs;
        AnchorEndsAlongDirection(ends, sys::Point3d(1, 0, 0), supports, c12, moved, legs);
        ASSERT_EQ(moved.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_DOUBLE_EQ(moved[i].vertex.point.x, 1275) << c.first << " end " << i;
            EXPECT_EQ(legs[i], 180) << c.first << " end " << i;
        }
        EXPECT_EQ(moved[0].z, c.first);
        EXPECT_EQ(moved[1].z, c.second);
    }
    // Both ends below the wall: it takes neither; each keeps its place and the 15d leg.
    const std::vector<RampVertex> below = {At(990, 500, -500), At(990, 800, -600)};
    std::vector<RampVertex> moved;
    std::vector<int> legs;
    AnchorEndsAlongDirection(below, sys::Point3d(1, 0, 0), supports, c12, moved, legs);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_DOUBLE_EQ(moved[0].vertex.point.x, 990);
    EXPECT_DOUBLE_EQ(moved[1].vertex.point.x, 990);
    EXPECT_EQ(legs, (std::vector<int>{180, 180}));
}

} // namespace
} // namespace haldric
