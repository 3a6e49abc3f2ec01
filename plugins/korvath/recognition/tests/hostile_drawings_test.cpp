// Imported drawings are not trusted: empty, degenerate and absurd geometry builds nothing
// or something finite, and never crashes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/recognition/tests/drawn_beam_fixture.h"

namespace korvath {
namespace {

using namespace korvath::testing;

// Drives the whole recognition with broken or extreme input. RunAll makes the calls in their
// working order: supports, lines, texts, spans and then the hanger and stirrup marks of each span.
// AllFinite reads the edge points of the spans back and looks for values that are not numbers or
// are infinite. Where the outcome is not fixed, a test asks only for an upper limit or for finite
// points.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using Spans = std::vector<std::unique_ptr<BeamSpanModel>>;

Spans RunAll(DrawnBeamContext& context, const std::vector<sys::Segment2d>& lines,
             std::vector<CadTextPick> texts) {
    // With no members to cut it, the path keeps the segments that the constructor left.
    context.CollectSupports({}, 0, 3000, 0, 0, false);
    context.GroupLines(lines);
    context.GroupTexts(std::move(texts));
    Spans spans;
    // Spans are built from what was grouped above, so the grouping calls must come before this
    // one.
    context.BuildSpans(spans);
    for (auto& span : spans) {
        std::vector<sys::Point2d> p;
        span->CollectEdgePoints(p, false);
        // A span with fewer than two edge points has no direction, and front and back on an empty
        // list would be undefined.
        if (p.size() < 2) continue;
        const sys::Point2d u = p.back().Subtract(p.front()).Normalized();
        const double length = span->Length();
        context.DetectHangerMarks(*span, p.front(), u, length, nullptr);
        context.DetectStirrupMarks(*span, p.front(), u, length, nullptr);
    }
    return spans;
}

// Only edge points are looked at, and an empty list passes, so a test that expects a span has to
// check the count as well.
bool AllFinite(const Spans& spans) {
    for (const auto& span : spans) {
        std::vector<sys::Point2d> p;
        span->CollectEdgePoints(p, false);
        for (const sys::Point2d& q : p) {
            if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
        }
    }
    return true;
}

TEST(HostileDrawings, EmptyEverything) {
    DrawnBeamContext context({}, notation::BeamSection{});
    const Spans spans = RunAll(context, {}, {});
    EXPECT_TRUE(spans.empty());
}

TEST(HostileDrawings, EmptySectionStillBuildsFromTheRun) {
    DrawnBeamContext context(Path(0, 0, 6000, 0), notation::BeamSection{});
    const Spans spans = RunAll(context, {Line(0, 150, 6000, 150), Line(0, -150, 6000, -150)}, {});
    EXPECT_EQ(spans.size(), 1u);
    EXPECT_TRUE(AllFinite(spans));
}

TEST(HostileDrawings, DegenerateAndNonFiniteGeometry) {
    std::vector<sys::Segment2d> path{Line(0, 0, 0, 0), Line(kNaN, 0, 6000, 0), Line(0, 0, kInf, 0),
                                     Line(0, 0, 6000, 0)};
    DrawnBeamContext context(path, Section(300, 600));
    // Only the last segment is kept. A NaN length compares false with every limit, so a plain
    // check for being too short would let the second one through.
    ASSERT_EQ(context.segments.size(), 1u);
    // The usable edges at 150 and -150 are mixed with points, non-finite lines, a reversed copy
    // and a cross line drawn both ways.
    std::vector<sys::Segment2d> lines{Line(0, 0, 0, 0),           Line(5, 5, 5, 5),
                                      Line(kNaN, kNaN, 1, 1),     Line(0, 150, kInf, 150),
                                      Line(0, 150, 6000, 150),    Line(6000, 150, 0, 150),
                                      Line(0, -150, 6000, -150),  Line(3000, -100, 3000, 100),
                                      Line(3000, 100, 3000, -100)};
    CadTextPick nanText = TextAt(L"300x600", kNaN, 0, 250, 1000);
    CadTextPick zeroText = TextAt(L"", 100, 100, 0, 0);
    // Products of two such values overflow to infinity, so finite input alone does not keep the
    // calculation finite.
    CadTextPick hugeText = TextAt(L"2C25", 1e300, 1e300, 1e300, 1e300);
    const Spans spans = RunAll(context, lines, {nanText, zeroText, hugeText});
    EXPECT_EQ(spans.size(), 1u);
    EXPECT_TRUE(AllFinite(spans));
}

TEST(HostileDrawings, HugeCoordinates) {
    // At 1e15 doubles are 0.125 apart and the plan keeps its shape. At 1e200 adding 6000 changes
    // nothing and the path shrinks to a point, so no span is as valid as one.
    for (double far : {1e9, 1e15, 1e200}) {
        DrawnBeamContext context(Path(far, far, far + 6000, far), Section(300, 600));
        std::vector<sys::Segment2d> lines{Line(far, far + 150, far + 6000, far + 150),
                                          Line(far, far - 150, far + 6000, far - 150),
                                          Line(-far, -far, far, far), Line(0, 0, far, 0)};
        // Adds twelve short lines across the run, 50 apart, from x = 1000 to 1550.
        for (double x = 1000; x < 1600; x += 50)
            lines.push_back(Line(far + x, far - 100, far + x, far + 100));
        const Spans spans = RunAll(context, lines, {TextAt(L"4C25", far + 100, far + 200, 250, 700)});
        EXPECT_LE(spans.size(), 1u) << far;
        EXPECT_TRUE(AllFinite(spans)) << far;
    }
}

TEST(HostileDrawings, HugePathAndManyOverlappingLines) {
    DrawnBeamContext context(Path(-1e12, 0, 1e12, 0), Section(300, 600));
    std::vector<sys::Segment2d> lines;
    // Staggered overlapping copies on both sides cut each other into many pieces.
    for (int i = 0; i < 200; ++i) {
        // Each copy starts 37 after the last but is 5000 or 3000 long, so many overlap at any
        // place. The shift of 11 keeps the starts on the two sides from ever coinciding.
        const double x = i * 37.0;
        lines.push_back(Line(x, 150 + (i % 3), x + 5000, 150 + (i % 3)));
        lines.push_back(Line(x + 11, -150 - (i % 5), x + 3000, -150 - (i % 5)));
    }
    const Spans spans = RunAll(context, lines, {});
    EXPECT_TRUE(AllFinite(spans));
}

TEST(HostileDrawings, MembersWithoutGeometry) {
    SupportScene scene;
    SupportMemberDouble& noOutline = scene.Add("CZhuGouJian");
    SupportMemberDouble& unknown = scene.Add("Whatever");
    // One outline without any content, as opposed to the column above, which is given none.
    unknown.outlines = MemberOutlineList{MemberOutline{}};
    BeamMemberDouble beam(2900, -1000, 3100, 1000, 3000, 800, kBeamKindKL);
    DrawnBeamContext context(Path(0, 0, 6000, 0), Section(300, 600));
    context.CollectSupports({nullptr, &noOutline, &unknown, &beam}, 0, 3000, 0, 0, true);
    Spans spans;
    // No lines or texts were grouped, so the spans have to come from the segments alone.
    context.BuildSpans(spans);
    // The KL beam, 800 deep, cuts the path in two. The null entry and the members without geometry
    // must add no cut of their own.
    EXPECT_EQ(spans.size(), 2u);
}

} // namespace
} // namespace korvath
