// The bar path: straight pieces, arcs, fillets at corners and hooks at the ends, checked
// by numbers against hand-computed values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tolvek/sys/draw/rebar_path_drawer.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/geometry/angle.h"

namespace {

using sys::kHalfPi;
using sys::kPi;
using sys::Point2d;
using sys::PolyVertex;
using sys::RebarPathDrawer;

struct Piece {
    char kind; // 'S' segment, 'A' arc, 'M' marker
    Point2d start, end, direction;
    Point2d centre;
    double radius = 0, startAngle = 0, sweep = 0, half = 0;
    int tag = 0;

    Point2d ArcStart() const { return centre + Point2d(std::cos(startAngle), std::sin(startAngle)) * radius; }
    Point2d ArcEnd() const {
        return centre + Point2d(std::cos(startAngle + sweep), std::sin(startAngle + sweep)) * radius;
    }
    double Length() const {
        return kind == 'S' ? (end - start).Length() : kind == 'A' ? std::fabs(sweep) * radius : 0;
    }
};

struct Recorder {
    std::vector<Piece> pieces;
    drawtest::RecordingSink sink; // handed over as user data only
    sys::WorldDraw* userData = nullptr;

    void Draw(const std::vector<PolyVertex>& v, int startHook, int endHook, double bend, double diameter,
              bool markers = true) {
        RebarPathDrawer d;
        d.segment = [this](sys::WorldDraw* u, const Point2d& s, const Point2d& e, const Point2d& dir,
                           double h) {
            userData = u;
            Piece p{'S', s, e, dir, {}};
            p.half = h;
            pieces.push_back(p);
        };
        d.arc = [this](sys::WorldDraw* u, const Point2d& c, double r, double a, double sw, double h) {
            userData = u;
            Piece p{'A', {}, {}, {}, c, r, a, sw, h};
            pieces.push_back(p);
        };
        if (markers)
            d.marker = [this](sys::WorldDraw*, int tag) {
                Piece p{'M', {}, {}, {}, {}};
                p.tag = tag;
                pieces.push_back(p);
            };
        d.Draw(v.data(), static_cast<int>(v.size()), startHook, endHook, bend, diameter, &sink);
    }
    std::vector<Piece> Of(char kind) const {
        std::vector<Piece> out;
        for (const Piece& p : pieces)
            if (p.kind == kind) out.push_back(p);
        return out;
    }
    std::vector<int> Tags() const {
        std::vector<int> out;
        for (const Piece& p : pieces)
            if (p.kind == 'M') out.push_back(p.tag);
        return out;
    }
    double CentreLineLength() const {
        double total = 0;
        for (const Piece& p : pieces)
            total += p.Length();
        return total;
    }
};

void ExpectPoint(Point2d got, Point2d want, double tol = 1e-9) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

// Every segment's direction is the unit vector from its start to its end, and the pieces
// join end to start (path order, or hook tip to bar for the start hook).
void ExpectDirectionsFollowSegments(const Recorder& r) {
    for (const Piece& p : r.Of('S')) {
        const Point2d d = p.end - p.start;
        if (d.Length() < 1e-9) continue;
        ExpectPoint(p.direction, d * (1 / d.Length()), 1e-9);
    }
}

const std::vector<PolyVertex> kBar{{0, 0}, {2000, 0}};

TEST(RebarPathDrawer, TwoPointsNoHooks) {
    Recorder r;
    r.Draw(kBar, 0, 0, 50, 20);
    ASSERT_EQ(r.pieces.size(), 2u);
    EXPECT_EQ(r.pieces[0].kind, 'M');
    EXPECT_EQ(r.pieces[0].tag, 1);
    ASSERT_EQ(r.pieces[1].kind, 'S');
    ExpectPoint(r.pieces[1].start, {0, 0});
    ExpectPoint(r.pieces[1].end, {2000, 0});
    ExpectPoint(r.pieces[1].direction, {1, 0});
    EXPECT_EQ(r.pieces[1].half, 10);
    EXPECT_EQ(r.userData, &r.sink);
    EXPECT_TRUE(r.sink.calls.empty()); // the drawer itself draws nothing
}

TEST(RebarPathDrawer, NothingForInvalidInput) {
    const PolyVertex one[1] = {{0, 0}};
    struct Case {
        const PolyVertex* points;
        int count;
        double bend, diameter;
    } cases[] = {{nullptr, 2, 50, 20}, {one, 1, 50, 20}, {kBar.data(), 2, -1, 20}, {kBar.data(), 2, 50, -1}};
    for (const Case& c : cases) {
        int calls = 0;
        RebarPathDrawer d;
        d.segment = [&](auto&&...) { ++calls; };
        d.arc = [&](auto&&...) { ++calls; };
        d.Draw(c.points, c.count, 1, 1, c.bend, c.diameter, nullptr);
        EXPECT_EQ(calls, 0);
    }
    // A missing arc or segment callback: nothing either.
    int calls = 0;
    RebarPathDrawer noArc;
    noArc.segment = [&](auto&&...) { ++calls; };
    noArc.Draw(kBar.data(), 2, 0, 0, 50, 20, nullptr);
    RebarPathDrawer noSegment;
    noSegment.arc = [&](auto&&...) { ++calls; };
    noSegment.Draw(kBar.data(), 2, 0, 0, 50, 20, nullptr);
    EXPECT_EQ(calls, 0);
}

// Bar 20 mm (h 10), inner bend radius 50: e = 60, tail 2e = 120.
TEST(RebarPathDrawer, HookLengthsTable) {
    const struct {
        int code;
        double theta;
        double hookLength; // e * theta + 2e, by hand
        double barLength;  // 2000 - 2e + 2 hooks
    } cases[] = {
        {1, kHalfPi, 214.2477796, 2308.4955592},     {2, 2.35619449, 261.3716694, 2402.7433388},
        {3, kPi, 308.4955592, 2496.9911184},         {-1, kHalfPi, 214.2477796, 2308.4955592},
        {-2, 2.35619449, 261.3716694, 2402.7433388}, {-3, kPi, 308.4955592, 2496.9911184},
    };
    for (const auto& c : cases) {
        Recorder r;
        r.Draw(kBar, c.code, c.code, 50, 20);
        EXPECT_EQ(r.Tags(), (std::vector<int>{0x10000, 1, 0x20000})) << c.code;
        const auto segs = r.Of('S');
        const auto arcs = r.Of('A');
        ASSERT_EQ(segs.size(), 3u);
        ASSERT_EQ(arcs.size(), 2u);
        // Start hook: tail, bend; then the bar cut back by e at both ends; then end bend, tail.
        const Piece& tail0 = segs[0];
        const Piece& bar = segs[1];
        const Piece& tail1 = segs[2];
        ExpectPoint(bar.start, {60, 0});
        ExpectPoint(bar.end, {1940, 0});
        for (const Piece& a : arcs) {
            EXPECT_NEAR(a.radius, 60, 1e-9);
            EXPECT_NEAR(std::fabs(a.sweep), c.theta, 1e-9);
        }
        EXPECT_NEAR(tail0.Length(), 120, 1e-9);
        EXPECT_NEAR(tail1.Length(), 120, 1e-9);
        EXPECT_NEAR(tail0.Length() + arcs[0].Length(), c.hookLength, 1e-6);
        EXPECT_NEAR(tail1.Length() + arcs[1].Length(), c.hookLength, 1e-6);
        EXPECT_NEAR(r.CentreLineLength(), c.barLength, 1e-6);
        // The pieces join: tail tip -> bend -> bar -> bend -> tail tip.
        ExpectPoint(arcs[0].ArcStart(), tail0.end, 1e-9);
        ExpectPoint(arcs[0].ArcEnd(), bar.start, 1e-9);
        ExpectPoint(arcs[1].ArcStart(), bar.end, 1e-9);
        ExpectPoint(arcs[1].ArcEnd(), tail1.start, 1e-9);
        // Bends are tangent to the bar: their centres lie e beside the bar's ends.
        EXPECT_NEAR(std::fabs(arcs[0].centre.y), 60, 1e-9);
        EXPECT_NEAR(arcs[0].centre.x, 60, 1e-9);
        EXPECT_NEAR(arcs[1].centre.x, 1940, 1e-9);
        ExpectDirectionsFollowSegments(r);
    }
}

TEST(RebarPathDrawer, NinetyDegreeHooksByHand) {
    Recorder r;
    r.Draw(kBar, 1, 1, 50, 20);
    const auto segs = r.Of('S');
    const auto arcs = r.Of('A');
    // Start: positive code turns clockwise walking out into the hook: up from (60, 0).
    ExpectPoint(segs[0].start, {0, 180});
    ExpectPoint(segs[0].end, {0, 60});
    ExpectPoint(arcs[0].centre, {60, 60});
    EXPECT_NEAR(arcs[0].sweep, kHalfPi, 1e-12);
    // End: down from (1940, 0).
    ExpectPoint(arcs[1].centre, {1940, -60});
    EXPECT_NEAR(arcs[1].sweep, -kHalfPi, 1e-12);
    ExpectPoint(segs[2].start, {2000, -60});
    ExpectPoint(segs[2].end, {2000, -180});
}

TEST(RebarPathDrawer, HundredEightyDegreeHookRunsBackParallel) {
    Recorder r;
    r.Draw(kBar, 3, 0, 50, 20);
    const auto segs = r.Of('S');
    ExpectPoint(segs[0].start, {180, 120});
    ExpectPoint(segs[0].end, {60, 120});
}

TEST(RebarPathDrawer, NegativeCodeMirrorsAboutTheBar) {
    for (int code : {1, 2, 3}) {
        Recorder pos, neg;
        pos.Draw(kBar, code, code, 50, 20);
        neg.Draw(kBar, -code, -code, 50, 20);
        ASSERT_EQ(pos.pieces.size(), neg.pieces.size());
        for (std::size_t i = 0; i < pos.pieces.size(); ++i) {
            const Piece &a = pos.pieces[i], &b = neg.pieces[i];
            ASSERT_EQ(a.kind, b.kind);
            if (a.kind == 'S') {
                ExpectPoint(b.start, {a.start.x, -a.start.y});
                ExpectPoint(b.end, {a.end.x, -a.end.y});
            } else if (a.kind == 'A') {
                ExpectPoint(b.centre, {a.centre.x, -a.centre.y});
                EXPECT_NEAR(b.sweep, -a.sweep, 1e-12);
                ExpectPoint(b.ArcStart(), {a.ArcStart().x, -a.ArcStart().y});
            }
        }
    }
}

TEST(RebarPathDrawer, HookOnlyWhenTheEdgeIsLongerThanDiameterPlusBend) {
    // 2h + b = 70.
    Recorder exact;
    exact.Draw({{0, 0}, {70, 0}}, 1, 0, 50, 20);
    EXPECT_EQ(exact.Tags(), (std::vector<int>{1}));
    ASSERT_EQ(exact.Of('S').size(), 1u);
    ExpectPoint(exact.Of('S')[0].start, {0, 0});

    Recorder longer;
    longer.Draw({{0, 0}, {71, 0}}, 1, 0, 50, 20);
    EXPECT_EQ(longer.Tags(), (std::vector<int>{0x10000, 1}));
    ExpectPoint(longer.Of('S')[1].start, {60, 0});
}

TEST(RebarPathDrawer, NoHookForOtherCodesOrSmallBends) {
    const struct {
        int code;
        double bend;
    } cases[] = {{0, 50}, {4, 50}, {-4, 50}, {1, 0.5}, {2, 0}};
    for (const auto& c : cases) {
        Recorder r;
        r.Draw(kBar, c.code, c.code, c.bend, 20);
        EXPECT_EQ(r.Tags(), (std::vector<int>{1}));
        ASSERT_EQ(r.Of('S').size(), 1u);
        ExpectPoint(r.Of('S')[0].start, {0, 0});
        ExpectPoint(r.Of('S')[0].end, {2000, 0});
        EXPECT_TRUE(r.Of('A').empty());
    }
}

// Corners between two straight edges: fillet radius e, setback e / tan(interior / 2).
TEST(RebarPathDrawer, FilletsTable) {
    const struct {
        double turnDegrees; // counter-clockwise turn of the bar at the corner
        double setback;     // by hand, e = 60
    } cases[] = {
        {90, 60},
        {-90, 60},
        {45, 24.852813742},
        {135, 144.852813742},
        {-135, 144.852813742},
        {160, 340.2769091771},
    };
    for (const auto& c : cases) {
        const double turn = c.turnDegrees * kPi / 180;
        const Point2d corner(1000, 0);
        const Point2d w(std::cos(turn), std::sin(turn));
        Recorder r;
        r.Draw({{0, 0}, PolyVertex(corner), PolyVertex(corner + w * 1000)}, 0, 0, 50, 20);
        EXPECT_EQ(r.Tags(), (std::vector<int>{1, 2}));
        const auto segs = r.Of('S');
        const auto arcs = r.Of('A');
        ASSERT_EQ(segs.size(), 2u);
        ASSERT_EQ(arcs.size(), 1u);
        const Piece& f = arcs[0];
        EXPECT_NEAR(f.radius, 60, 1e-9);
        EXPECT_NEAR(f.sweep, turn, 1e-9) << c.turnDegrees;
        ExpectPoint(segs[0].end, corner - Point2d(c.setback, 0), 1e-6);
        ExpectPoint(segs[1].start, corner + w * c.setback, 1e-6);
        ExpectPoint(f.ArcStart(), segs[0].end, 1e-9);
        ExpectPoint(f.ArcEnd(), segs[1].start, 1e-9);
        // Tangent: the centre is e from both legs.
        EXPECT_NEAR(std::fabs(f.centre.y), 60, 1e-9);
        EXPECT_NEAR(std::fabs(w.Cross(f.centre - corner)), 60, 1e-9);
        ExpectDirectionsFollowSegments(r);
    }
}

TEST(RebarPathDrawer, NoFilletStraightOnOrSharplyBack) {
    const std::vector<std::vector<PolyVertex>> paths{
        {{0, 0}, {500, 0}, {1000, 0}},
        // Straight on at 45 degrees: rounding keeps c a hair above -1; still no fillet.
        {{0, 0}, {1000, 1000}, {2000, 2000}},
        {{0, 0}, {1000, 3000}, {3000, 9000}},
        // Turning back by 170 degrees.
        {{0, 0}, {1000, 0}, {1000 - 1000 * std::cos(10 * kPi / 180), 1000 * std::sin(10 * kPi / 180)}},
    };
    for (const auto& path : paths) {
        Recorder r;
        r.Draw(path, 0, 0, 50, 20);
        EXPECT_TRUE(r.Of('A').empty());
        const auto segs = r.Of('S');
        ASSERT_EQ(segs.size(), 2u);
        ExpectPoint(segs[0].end, path[1].point);
        ExpectPoint(segs[1].start, path[1].point);
        for (const Piece& s : segs) {
            EXPECT_TRUE(std::isfinite(s.start.x) && std::isfinite(s.end.y));
        }
    }
}

TEST(RebarPathDrawer, NoFilletNextToArcs) {
    // Straight, then a counter-clockwise half circle (bulge 1), then straight.
    const std::vector<PolyVertex> path{{0, 0}, {sys::Point2d(1000, 0), 1.0f}, {1000, 1000}, {0, 1000}};
    Recorder r;
    r.Draw(path, 0, 0, 50, 20);
    EXPECT_EQ(r.Tags(), (std::vector<int>{1, 2, 3}));
    const auto segs = r.Of('S');
    const auto arcs = r.Of('A');
    ASSERT_EQ(segs.size(), 2u);
    ASSERT_EQ(arcs.size(), 1u);
    ExpectPoint(segs[0].end, {1000, 0});
    ExpectPoint(segs[1].start, {1000, 1000});
    ExpectPoint(arcs[0].centre, {1000, 500});
    EXPECT_NEAR(arcs[0].radius, 500, 1e-9);
    EXPECT_NEAR(arcs[0].sweep, kPi, 1e-9);
    ExpectPoint(arcs[0].ArcStart(), {1000, 0}, 1e-9);
    // A negative bulge runs the same half circle clockwise.
    const std::vector<PolyVertex> cw{{sys::Point2d(0, 0), -1.0f}, {0, 1000}};
    Recorder c;
    c.Draw(cw, 0, 0, 50, 20);
    ASSERT_EQ(c.Of('A').size(), 1u);
    EXPECT_NEAR(c.Of('A')[0].sweep, -kPi, 1e-9);
    ExpectPoint(c.Of('A')[0].ArcStart(), {0, 0}, 1e-9);
    ExpectPoint(c.Of('A')[0].ArcEnd(), {0, 1000}, 1e-9);
}

TEST(RebarPathDrawer, MarkerOrderWithHooks) {
    const std::vector<PolyVertex> path{{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}, {2000, 3000}};
    Recorder r;
    r.Draw(path, 2, -2, 50, 20);
    EXPECT_EQ(r.Tags(), (std::vector<int>{0x10000, 1, 2, 3, 4, 0x20000}));
    // Pieces follow their marker: the hook's two pieces after 0x10000, and so on.
    EXPECT_EQ(r.pieces[1].kind, 'S');
    EXPECT_EQ(r.pieces[2].kind, 'A');
    EXPECT_EQ(r.pieces[3].kind, 'M');
    ExpectDirectionsFollowSegments(r);
    Recorder quiet;
    quiet.Draw(path, 2, -2, 50, 20, false);
    EXPECT_EQ(quiet.Of('S').size(), r.Of('S').size());
}

// A quarter circle of radius 1000 (bulge tan(pi/8)) with hooks at both ends.
TEST(RebarPathDrawer, HooksOnArcEnds) {
    const float bulge = static_cast<float>(std::tan(kPi / 8));
    for (int code : {1, -1, 2, 3}) {
        const std::vector<PolyVertex> path{{sys::Point2d(1000, 0), bulge}, {0, 1000}};
        Recorder r;
        r.Draw(path, code, code, 50, 20);
        EXPECT_EQ(r.Tags(), (std::vector<int>{0x10000, 1, 0x20000})) << code;
        const auto arcs = r.Of('A');
        const auto segs = r.Of('S');
        ASSERT_EQ(arcs.size(), 3u);
        ASSERT_EQ(segs.size(), 2u);
        const double s = code > 0 ? 1 : -1;
        const double theta = std::abs(code) == 1 ? kHalfPi : std::abs(code) == 2 ? 2.35619449 : kPi;
        const double R = 1000, e = 60;
        const Piece& bar = arcs[1];
        const double alpha = std::atan(70 / (bar.radius + e * s));
        // The bar's arc loses alpha at each end.
        // (The bulge is a float: the arc's centre and radius are off by about 1e-5 mm.)
        ExpectPoint(bar.centre, {0, 0}, 1e-3);
        EXPECT_NEAR(bar.startAngle, alpha, 1e-6);
        EXPECT_NEAR(bar.sweep, kHalfPi - 2 * alpha, 1e-6);
        for (const Piece* bend : {&arcs[0], &arcs[2]}) {
            EXPECT_NEAR(bend->radius, e, 1e-9);
            EXPECT_NEAR(std::fabs(bend->sweep), theta, 1e-9);
            // Away from the arc's centre for a positive code, towards it for a negative.
            EXPECT_NEAR(bend->centre.Length(), R + e * s, 1e-3);
        }
        // The bends meet the bar's arc where it was cut, and the tails.
        ExpectPoint(arcs[0].ArcEnd(), bar.ArcStart(), 1e-6);
        ExpectPoint(arcs[2].ArcStart(), bar.ArcEnd(), 1e-6);
        ExpectPoint(arcs[0].ArcStart(), segs[0].end, 1e-6);
        ExpectPoint(arcs[2].ArcEnd(), segs[1].start, 1e-6);
        EXPECT_NEAR(segs[0].Length(), 2 * e, 1e-9);
        EXPECT_NEAR(segs[1].Length(), 2 * e, 1e-9);
        ExpectDirectionsFollowSegments(r);
    }
    // An arc tighter than 4b + 2h = 220 takes no hook.
    const std::vector<PolyVertex> tight{{sys::Point2d(200, 0), bulge}, {0, 200}};
    Recorder r;
    r.Draw(tight, 1, 1, 50, 20);
    EXPECT_EQ(r.Tags(), (std::vector<int>{1}));
    ASSERT_EQ(r.Of('A').size(), 1u);
    EXPECT_NEAR(r.Of('A')[0].sweep, kHalfPi, 1e-6);
}

TEST(RebarPathDrawer, CallerPointsAreNotChanged) {
    const std::vector<PolyVertex> path{{0, 0}, {1000, 0}, {1000, 1000}};
    const std::vector<PolyVertex> copy = path;
    Recorder r;
    r.Draw(path, 1, 1, 50, 20);
    r.Draw(path, 1, 1, 50, 20);
    for (std::size_t i = 0; i < path.size(); ++i)
        ExpectPoint(path[i].point, copy[i].point, 0);
    // Two draws give the same pieces twice.
    ASSERT_EQ(r.pieces.size() % 2, 0u);
    const std::size_t half = r.pieces.size() / 2;
    for (std::size_t i = 0; i < half; ++i)
        ExpectPoint(r.pieces[i].end, r.pieces[half + i].end, 0);
}

} // namespace
