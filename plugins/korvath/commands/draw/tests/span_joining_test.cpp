// Spans of span-by-span drawing that meet end to start become one.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/commands/draw/span_joining.h"

namespace korvath {
namespace {

// Reduces a span's centre line to its vertex points, so the tests can count and compare corners.
std::vector<sys::Point2d> Points(const BeamSpanModel& span) {
    std::vector<sys::Point2d> out;
    for (const sys::PolyVertex& v : span.centreLine)
        out.push_back(v.point);
    return out;
}

// The limit is on the squared distance between one span's end and the next one's start, with 10
// itself included: from (3000,0) to (3003,1) is 9 + 1 = 10 and joins, to (3003,2) is 9 + 4 = 13
// and does not. A joined span keeps a vertex at the joint only where the direction changes, hence
// 2 points straight on and 3 at a bend.
TEST(JoinMeetingSpans, GapAndDirectionDecide) {
    struct Case {
        const char* what;
        sys::Point2d secondStart;
        sys::Point2d secondEnd;
        std::size_t spans;
        std::size_t firstPoints;
    } const cases[] = {
        {"straight on within sqrt(10)", {3003, 1}, {6000, 0}, 1, 2},
        {"a bend", {3000, 0}, {3000, 4000}, 1, 3},
        {"squared gap 10 still joins", {3003, 1}, {3003, 4000}, 1, 3},
        {"squared gap 13 stays apart", {3003, 2}, {6000, 0}, 2, 2},
        {"a support's width apart", {3500, 0}, {6000, 0}, 2, 2},
    };
    for (const Case& c : cases) {
        std::vector<BeamSpanModel> spans;
        spans.emplace_back(sys::Point2d(0, 0), sys::Point2d(3000, 0));
        spans.emplace_back(c.secondStart, c.secondEnd);
        JoinMeetingSpans(spans);
        ASSERT_EQ(spans.size(), c.spans) << c.what;
        const std::vector<sys::Point2d> first = Points(spans[0]);
        ASSERT_EQ(first.size(), c.firstPoints) << c.what;
        if (c.spans == 1) {
            EXPECT_EQ(first.back().y, c.secondEnd.y) << c.what;
        }
    }
}

// The first three spans collapse into one, so each joined result must be compared again with the
// span after it. The 500 mm gap before the fourth stops that chain but not the pass: the last two
// still join.
TEST(JoinMeetingSpans, AChainOfThreeBecomesOneAndTheNextPairIsTriedAfterAGap) {
    std::vector<BeamSpanModel> spans;
    spans.emplace_back(sys::Point2d(0, 0), sys::Point2d(1000, 0));
    spans.emplace_back(sys::Point2d(1000, 0), sys::Point2d(2000, 0));
    spans.emplace_back(sys::Point2d(2000, 0), sys::Point2d(2000, 1000));
    spans.emplace_back(sys::Point2d(2500, 1000), sys::Point2d(3000, 1000));
    spans.emplace_back(sys::Point2d(3000, 1000), sys::Point2d(4000, 1000));
    JoinMeetingSpans(spans);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(Points(spans[0]).size(), 3u); // (0,0) (2000,0) (2000,1000)
    EXPECT_EQ(Points(spans[0])[1].x, 2000);
    EXPECT_EQ(Points(spans[1]).size(), 2u);
    EXPECT_EQ(Points(spans[1]).back().x, 4000);
}

} // namespace
} // namespace korvath
