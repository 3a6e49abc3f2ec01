// Hand-laid support top bars: the support found under the stretch, each side measured from the
// centre or the face, a side without length anchored across the support, and no support at all.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/placement/manual_top_bar.h"

namespace gravik {
namespace {

// A probe over one support outline: crossings sorted along the probe, the closing segment after
// two or more, the width between the outer crossings (or the distance to a single one).
SupportAcrossProbe ProbeOver(std::vector<sys::Point2d> outline) {
    return [outline](const sys::Point2d& from, const sys::Point2d& to, std::vector<PlanSegment>& edges) {
        struct Hit {
            double t;
            sys::Point2d at;
            PlanSegment edge;
        };
        std::vector<Hit> hits;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const sys::Point2d& a = outline[i];
            const sys::Point2d& b = outline[(i + 1) % outline.size()];
            sys::Point2d at;
            if (SegmentsCross(from, to, a, b, &at)) hits.push_back({(at - from).Length(), at, {a, b}});
        }
        if (hits.empty()) return -1;
        std::sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.t < y.t; });
        for (const Hit& h : hits) edges.push_back(h.edge);
        if (hits.size() == 1) return static_cast<std::int32_t>(std::lround(hits.front().t));
        edges.emplace_back(hits.back().at, hits.front().at);
        return static_cast<std::int32_t>(std::lround((hits.back().at - hits.front().at).Length()));
    };
}

// A beam along x, y from −half to +half, 6000 long.
std::vector<sys::Point2d> BeamAlongX(double width) {
    const double h = width / 2;
    return {{-1000, -h}, {5000, -h}, {5000, h}, {-1000, h}};
}

struct Case {
    const char* name;
    double width;
    std::int32_t left, right;
    int edgeRule, middleRule;
    double startY, endY; // expected bar ends across the beam, x stays 1500
};

TEST(ManualTopBar, EachSideFollowsItsRule) {
    const Case cases[] = {
        {"middle support to its faces", 200, 1000, 1000, 1, 1, -1100, 1100},
        {"middle support to its centre", 200, 1000, 1000, 1, 0, -1000, 1000},
        {"middle support, whole bar", 200, 1000, 1000, 1, 2, -1000, 1000},
        {"edge beam to its face, far side anchored", 250, 1000, 0, 1, 1, -1125, 75},
        {"edge beam, whole bar ends at the centre", 250, 1000, 0, 2, 1, -1000, 0},
        {"edge beam on the other side", 250, 0, 1000, 1, 1, -75, 1125},
        {"a negative side stays at the centre", 200, -1, 800, 1, 0, 0, 900},
    };
    for (const Case& c : cases) {
        TopBarEndSettings settings;
        settings.edgeRule = c.edgeRule;
        settings.middleRule = c.middleRule;
        const ManualTopBar bar =
            PlanManualTopBar({0, 0}, {3000, 0}, c.left, c.right, settings, ProbeOver(BeamAlongX(c.width)));
        EXPECT_NEAR(bar.start.x, 1500, 1e-6) << c.name;
        EXPECT_NEAR(bar.end.x, 1500, 1e-6) << c.name;
        EXPECT_NEAR(bar.start.y, c.startY, 1e-6) << c.name;
        EXPECT_NEAR(bar.end.y, c.endY, 1e-6) << c.name;
    }
}

TEST(ManualTopBar, TheBarIsCentredOnTheSupportNotOnTheStretch) {
    // The stretch is picked 60 off the beam's centre line; the bar still centres on the beam.
    TopBarEndSettings settings;
    const ManualTopBar bar = PlanManualTopBar({0, 60}, {3000, 60}, 1000, 1000, settings, ProbeOver(BeamAlongX(200)));
    EXPECT_NEAR(bar.start.y, -1100, 1e-6);
    EXPECT_NEAR(bar.end.y, 1100, 1e-6);
}

TEST(ManualTopBar, AStretchPickedBackwardsGivesTheSameBar) {
    TopBarEndSettings settings;
    settings.edgeRule = 1;
    const SupportAcrossProbe probe = ProbeOver(BeamAlongX(250));
    const ManualTopBar forward = PlanManualTopBar({0, 0}, {3000, 0}, 1000, 0, settings, probe);
    const ManualTopBar backward = PlanManualTopBar({3000, 0}, {0, 0}, 1000, 0, settings, probe);
    EXPECT_TRUE(forward.start == backward.start);
    EXPECT_TRUE(forward.end == backward.end);
    EXPECT_TRUE(forward.p == backward.p);
    EXPECT_NEAR(backward.p.x, 0, 1e-9);
}

TEST(ManualTopBar, ASupportAlongYLaysTheBarAlongX) {
    TopBarEndSettings settings;
    const std::vector<sys::Point2d> beam{{-100, 0}, {100, 0}, {100, 4000}, {-100, 4000}};
    const ManualTopBar bar = PlanManualTopBar({0, 3000}, {0, 1000}, 1000, 1000, settings, ProbeOver(beam));
    EXPECT_NEAR(bar.start.x, -1100, 1e-6);
    EXPECT_NEAR(bar.end.x, 1100, 1e-6);
    EXPECT_NEAR(bar.start.y, 2000, 1e-6);
}

TEST(ManualTopBar, WithoutASupportEachSideIsJustItsLength) {
    TopBarEndSettings settings;
    const SupportAcrossProbe none = [](const sys::Point2d&, const sys::Point2d&, std::vector<PlanSegment>&) {
        return -1;
    };
    const ManualTopBar bar = PlanManualTopBar({0, 0}, {3000, 0}, 1000, 0, settings, none);
    EXPECT_NEAR(bar.start.y, -1000, 1e-6);
    EXPECT_NEAR(bar.end.y, 0, 1e-6);
    EXPECT_NEAR(bar.start.x, 1500, 1e-6);
}

} // namespace
} // namespace gravik
