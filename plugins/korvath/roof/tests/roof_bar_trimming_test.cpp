/*
 * Trims single bars laid along x at height 3000 against beam strips and obstacle outlines, then
 * compares the x extents that are left. OneBar and BeamAlong build the input, TrimBarsAtSupports
 * changes the list in place, and Extents reads the result back. The list has to be built anew for
 * each trimming, since a trimmed one no longer holds the bar as laid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "plugins/korvath/roof/roof_bar_trimming.h"

namespace korvath {
namespace {

RoofBarList OneBar(double from, double to) {
    RoofBarList list;
    list.lines.push_back(std::make_unique<RoofBarLine>(RoofBarVertex({from, 0, 3000}),
                                                       RoofBarVertex({to, 0, 3000}), 0, RebarSpec{3, 8}, 0));
    return list;
}

RoofTrimInput BeamAlong(double from, double to) {
    RoofTrimInput input;
    RoofBeamStrip strip;
    strip.Add(RoofBeamSegment({from, 0}, {to, 0}, 300));
    input.beams.push_back(strip);
    input.endHook = 120;
    return input;
}

std::vector<std::pair<double, double>> Extents(const RoofBarList& list) {
    std::vector<std::pair<double, double>> out;
    // A bar trimmed away may stay in the list with fewer than two vertices, so it is skipped here;
    // First and Last would have no piece to describe.
    for (const auto& line : list.lines)
        if (line->vertices.size() >= 2) out.emplace_back(line->First().x, line->Last().x);
    // Sorting frees the expected values from the order in which trimming stores the pieces.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(RoofBarTrimming, BarAlongABeamIsCutAndAnchoredIntoIt) {
    RoofBarList list = OneBar(0, 1000);
    // The beam covers 300 to 600 and the anchorage is 15 x 8 = 120, so the pieces end at 300 + 120
    // = 420 and start again at 600 - 120 = 480.
    TrimBarsAtSupports(list, {}, BeamAlong(300, 600));
    // 15 d of a C8 into the beam from each cut.
    EXPECT_EQ(Extents(list), (std::vector<std::pair<double, double>>{{0, 420}, {480, 1000}}));
    for (const auto& line : list.lines) {
        EXPECT_EQ(line->vertices.front().endState, 3);
        EXPECT_EQ(line->vertices.back().endState, 3);
    }
    // The open ends got legs straight down; the cut ends none.
    const RoofBarLine& first = *list.lines.back();
    // The last line of the list is the left piece, 0 to 420: its start is open and takes the
    // endHook of 120 downwards, its end is the cut.
    EXPECT_EQ(first.startHook.z, -120);
    EXPECT_EQ(first.endHook.z, 0);

    RoofBarList shortPiece = OneBar(0, 690);
    // Past the beam 690 - 600 = 90 is left, counted without the 120 the piece would reach back
    // into the beam.
    TrimBarsAtSupports(shortPiece, {}, BeamAlong(300, 600));
    EXPECT_EQ(Extents(shortPiece), (std::vector<std::pair<double, double>>{{0, 420}}))
        << "a 90 mm piece is dropped";
}

TEST(RoofBarTrimming, BarsOverBeamsAndWithoutBeams) {
    RoofBarList starts = OneBar(0, 1000);
    // The bar's start at 0 already lies over the beam, so the one cut is at 300 and the bar begins
    // at 300 - 120 = 180.
    TrimBarsAtSupports(starts, {}, BeamAlong(-500, 300));
    EXPECT_EQ(Extents(starts), (std::vector<std::pair<double, double>>{{180, 1000}}))
        << "starts at the beam's end";

    RoofBarList over = OneBar(100, 900);
    TrimBarsAtSupports(over, {}, BeamAlong(0, 1000));
    EXPECT_TRUE(Extents(over).empty()) << "both ends over the beam";

    RoofBarList across = OneBar(0, 1000);
    RoofTrimInput crossing;
    RoofBeamStrip strip;
    // This strip runs along y and crosses the bar at x = 500; a beam across the bar does not cut
    // it.
    strip.Add(RoofBeamSegment({500, -1000}, {500, 1000}, 300));
    crossing.beams.push_back(strip);
    TrimBarsAtSupports(across, {}, crossing);
    EXPECT_EQ(Extents(across), (std::vector<std::pair<double, double>>{{0, 1000}}));

    RoofBarList untouched = OneBar(0, 1000);
    TrimBarsAtSupports(untouched, {}, RoofTrimInput{});
    EXPECT_EQ(untouched.lines.front()->vertices.front().endState, 0) << "no beams: left as laid";
}

TEST(RoofBarTrimming, BarsInsideColumnsAndWalls) {
    const auto square = [](double x0, double x1) {
        return std::vector<sys::Point2d>{{x0, -200}, {x1, -200}, {x1, 200}, {x0, 200}};
    };
    RoofBarList list = OneBar(0, 1000);
    const std::vector<sys::Point2d> wall = square(-0.5, 1000.5);
    EXPECT_TRUE(IsBarInsideObstacles(*list.lines.front(), {&wall}));
    const std::vector<sys::Point2d> a = square(-5, 500);
    // The first outline ends at 500, so this one leaves a gap of 4, which still counts as covered,
    // while the next leaves 6, which does not.
    const std::vector<sys::Point2d> touching = square(504, 1005);
    const std::vector<sys::Point2d> apart = square(506, 1005);
    EXPECT_TRUE(IsBarInsideObstacles(*list.lines.front(), {&a, &touching}));
    EXPECT_FALSE(IsBarInsideObstacles(*list.lines.front(), {&a, &apart})) << "a 6 mm gap";

    // The beam lies far beyond the bar's end at 1000, so it is the wall that removes the bar.
    RoofTrimInput input = BeamAlong(5000, 6000);
    input.obstacles = {wall};
    TrimBarsAtSupports(list, {}, input);
    EXPECT_TRUE(Extents(list).empty());
}

} // namespace
} // namespace korvath
