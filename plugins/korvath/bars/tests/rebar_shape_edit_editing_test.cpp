#include "plugins/korvath/bars/rebar_shape_edit.h"

#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/bars/tests/unrounded_bar_lengths.h"

namespace korvath {
namespace {

class BarItemEdit : public bartest::UnroundedBarLengths {};

RebarShapeLine StraightLine(double length, double y = 0.0) {
    RebarShapeLine line;
    line.drawn = {{0.0, y, 0.0}, {length, y, 0.0}};
    line.path = line.drawn;
    return line;
}

RebarShapeEdit Item(std::vector<double> lengths, std::vector<RebarJoint> joints = {}) {
    RebarShapeEdit item;
    item.spec.Set(3, 20);
    for (std::size_t i = 0; i < lengths.size(); ++i)
        item.AddLine(StraightLine(lengths[i], 100.0 * i));
    item.joints = std::move(joints);
    return item;
}

int LineLength(const RebarShapeLine& line) {
    return static_cast<int>(PolylineLength3d(line));
}

std::vector<int> Gaps(const RebarShapeEdit& item) {
    std::vector<int> gaps;
    for (const RebarJoint& joint : item.joints)
        gaps.push_back(joint.gap);
    return gaps;
}

TEST_F(BarItemEdit, MoveEndShortensLengthensAndCutsJoints) {
    // One 2000 mm bar with a lap of 40 mm at 1900 mm.
    const struct {
        int distance;
        bool atStart;
        int length;
        double firstX;
        std::vector<int> gaps;
    } cases[] = {
        {-300, false, 1700, 0.0, {}},       // the joint lies beyond the kept part
        {-50, false, 1950, 0.0, {1900}},    // it stays
        {300, true, 1700, 300.0, {1600}},   // cut at the start: the joint's gap shrinks
        {-200, true, 2200, -200.0, {2100}}, // lengthened at the start: the gap grows
        {150, false, 2150, 0.0, {1900}},    // lengthened at the end
    };
    for (const auto& c : cases) {
        RebarShapeEdit item = Item({2000, 2000}, {RebarJoint(1900, 1, 40)});
        item.MoveEnd(c.distance, c.atStart);
        for (const RebarShapeLine& line : item.lines) {
            EXPECT_EQ(LineLength(line), c.length) << c.distance << " " << c.atStart;
            EXPECT_DOUBLE_EQ(line.drawn.front().x, c.firstX);
            EXPECT_DOUBLE_EQ(line.path.front().x, c.firstX);
            EXPECT_DOUBLE_EQ(line.drawn.back().x, line.path.back().x);
        }
        EXPECT_EQ(Gaps(item), c.gaps) << c.distance << " " << c.atStart;
    }
}

TEST_F(BarItemEdit, InsertJointSplitsTheFollowingGap) {
    const struct {
        std::vector<int> gaps;
        int distance;
        std::vector<int> expected;
    } cases[] = {
        {{2500}, 1000, {700, 1200}},           // a 600 mm lap centred at 1000
        {{}, 1000, {1000}},                    // appended to a bar without joints
        {{500, 3000}, 1600, {500, 700, 1700}}, // the first joint's gap and length come off
        {{1000}, 1000, {1000, 1000}},          // a joint at the same place is passed over
    };
    for (const auto& c : cases) {
        RebarShapeEdit item = Item({8000});
        for (int gap : c.gaps)
            item.joints.emplace_back(gap, 1, 0);
        if (!item.joints.empty()) item.joints.front().length = c.gaps.size() > 1 ? 100 : 0;
        item.InsertJoint(c.distance, 600, 1);
        EXPECT_EQ(Gaps(item), c.expected) << c.distance;
    }
}

TEST_F(BarItemEdit, RemoveAndMoveJoint) {
    RebarShapeEdit item = Item({6000}, {RebarJoint(1000, 1, 200), RebarJoint(2000, 1, 200)});
    item.RemoveJoint(0);
    EXPECT_EQ(Gaps(item), (std::vector<int>{3200}));

    const struct {
        int index;
        int distance;
        std::vector<int> gaps;
    } moves[] = {
        {0, 300, {1300, 1700}},  // room ahead: the next gap gives way
        {0, -300, {700, 2300}},  // back within its own gap
        {0, -1200, {3200}},      // further back than its gap: the joint goes
        {1, 2000, {1000, 4000}}, // the last joint has 3000 mm of room ahead
        {1, 3500, {1000}},       // no room: the last joint goes
        {0, 2500, {3000}},       // past the next joint: it goes
    };
    for (const auto& m : moves) {
        RebarShapeEdit moved = Item({6000}, {RebarJoint(1000, 1, 200), RebarJoint(2000, 1, 200)});
        moved.MoveJoint(m.index, m.distance);
        EXPECT_EQ(Gaps(moved), m.gaps) << m.index << " " << m.distance;
    }
}

TEST_F(BarItemEdit, CutJoints) {
    const struct {
        int position;
        bool keepFirst;
        std::vector<int> gaps;
    } cases[] = {
        {3, true, {1000, 2000}},   // too close to the start to mean anything
        {1500, true, {1000}},      // keeps the joints before
        {1000, true, {}},          // the first joint's region holds the position
        {1000, false, {2000}},     // the joint at the position goes, the rest stay
        {1500, false, {1600}},     // the first joint lies before: 3000 + 100 - 1500
        {500, false, {500, 2000}}, // nothing lies before: the first joint is re-measured
    };
    for (const auto& c : cases) {
        RebarShapeEdit item = Item({6000}, {RebarJoint(1000, 1, 100), RebarJoint(2000, 1, 200)});
        item.CutJoints(c.position, c.keepFirst);
        EXPECT_EQ(Gaps(item), c.gaps) << c.position << " " << c.keepFirst;
    }
}

TEST_F(BarItemEdit, StretchLengthsIncludeTheJointsAtBothEnds) {
    RebarShapeEdit item = Item({6000}, {RebarJoint(2000, 1, 300), RebarJoint(1500, 1, 300)});
    int length = 0, full = 0;
    item.StretchLength(0, &length, &full, false);
    EXPECT_EQ(length, 2300);
    EXPECT_EQ(full, 0);
    item.StretchLength(1, &length, &full, false);
    EXPECT_EQ(length, 2100);
    item.StretchLength(2, &length, &full, false);
    EXPECT_EQ(length, 6000 - 3500 - 300);

    // An end bend adds to the full length of the last stretch only.
    const int bend[2] = {300, 0};
    item.endShape.SetBend(bend, 1);
    int endLength = 0;
    item.endShape.Length(20, &endLength);
    item.StretchLength(2, &length, &full, false);
    EXPECT_EQ(full, length + endLength);
    item.StretchLength(0, &length, &full, false);
    EXPECT_EQ(full, 0);
}

TEST_F(BarItemEdit, SetStretchLength) {
    {
        // Without joints the end moves (mode 0) or the start (mode 1) or both (mode 2).
        const struct {
            int mode;
            double firstX, lastX;
        } cases[] = {{0, 0.0, 2400.0}, {1, -400.0, 2000.0}, {2, -200.0, 2200.0}};
        for (const auto& c : cases) {
            RebarShapeEdit item = Item({2000});
            item.SetStretchLength(0, 2400, c.mode, false);
            EXPECT_DOUBLE_EQ(item.lines[0].path.front().x, c.firstX) << c.mode;
            EXPECT_DOUBLE_EQ(item.lines[0].path.back().x, c.lastX) << c.mode;
        }
    }
    {
        // The change is the wanted length less the path's unrounded length, truncated: a
        // path of 1000.3 asked for 1500 moves its end by trunc(499.7) = 499, to 1499.3 (not
        // by 500, as rounding would).
        RebarShapeEdit item = Item({1000.3});
        item.SetStretchLength(0, 1500, 0, false);
        EXPECT_NEAR(item.lines[0].path.back().x, 1499.3, 1e-9);
    }
    {
        // The first stretch with mode 1: the start moves, the joint stays where it is.
        RebarShapeEdit item = Item({6000}, {RebarJoint(2000, 1, 300)});
        item.SetStretchLength(0, 2800, 1, false); // 2500 + the lap's 300
        EXPECT_EQ(Gaps(item), (std::vector<int>{2500}));
        EXPECT_DOUBLE_EQ(item.lines[0].path.front().x, -500.0);
    }
    {
        // The last stretch in mode 0 moves the end.
        RebarShapeEdit item = Item({6000}, {RebarJoint(2000, 1, 300)});
        item.SetStretchLength(1, 5000, 0, false); // was 4000
        EXPECT_DOUBLE_EQ(item.lines[0].path.back().x, 7000.0);
        EXPECT_EQ(Gaps(item), (std::vector<int>{2000}));
    }
    {
        // A middle stretch of length 0 removes the joint ending it.
        RebarShapeEdit item = Item({6000}, {RebarJoint(2000, 1, 300), RebarJoint(1500, 1, 300)});
        item.SetStretchLength(1, 0, 0, false);
        EXPECT_EQ(Gaps(item), (std::vector<int>{2000}));
    }
}

TEST_F(BarItemEdit, SetLengthMovesTheChosenEnds) {
    const struct {
        int length, mode;
        double firstX, lastX;
    } cases[] = {
        {1000, 0, 0.0, 1000.0}, // 0.3 mm off: nothing moves
        {1100, 0, 0.0, 1100.3},
        {1100, 1, -99.7, 1000.3},
        {1100, 2, -49.85, 1050.15},
    };
    for (const auto& c : cases) {
        RebarShapeEdit item = Item({1000.3});
        item.SetLength(c.length, c.mode);
        if (c.length == 1000) {
            EXPECT_DOUBLE_EQ(item.lines[0].path.back().x, 1000.3);
            continue;
        }
        EXPECT_NEAR(item.lines[0].path.front().x, c.firstX, 1.5) << c.mode;
        EXPECT_NEAR(item.lines[0].path.back().x, c.lastX, 1.5) << c.mode;
    }
}

TEST_F(BarItemEdit, SetSegmentLengthMovesLaterOrEarlierPoints) {
    RebarShapeEdit item;
    RebarShapeLine line;
    line.drawn = {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}};
    item.AddLine(std::move(line));
    item.SetSegmentLength(0, 1200, false);
    EXPECT_DOUBLE_EQ(item.lines[0].drawn[1].x, 1200.0);
    EXPECT_DOUBLE_EQ(item.lines[0].drawn[2].x, 1200.0);
    EXPECT_EQ(item.lines[0].path.size(), 3u) << "the path follows the drawn polyline";
    item.SetSegmentLength(0, 1000, true);
    EXPECT_DOUBLE_EQ(item.lines[0].drawn[0].x, 200.0);
    EXPECT_DOUBLE_EQ(item.lines[0].drawn[1].x, 1200.0);
}

TEST_F(BarItemEdit, GradeLines) {
    const struct {
        int first, last, keepEnd, grading;
        std::vector<int> lengths;
    } cases[] = {
        {1000, 1600, 0, 1, {1000, 1200, 1400, 1600}},
        {1000, 1600, 0, 2, {1600, 1400, 1200, 1000}},
        {1000, 1600, 0, 0, {1000, 1000, 1000, 1600}},
        {1500, 0, 0, 1, {1500, 1500, 1500, 1500}},
    };
    for (const auto& c : cases) {
        RebarShapeEdit item = Item({3000, 3000, 3000, 3000});
        item.GradeLines(c.first, c.last, c.keepEnd, c.grading);
        for (std::size_t i = 0; i < item.lines.size(); ++i) {
            EXPECT_EQ(LineLength(item.lines[i]), c.lengths[i]) << c.grading << " line " << i;
            EXPECT_DOUBLE_EQ(item.lines[i].path.front().x, 0.0);
            EXPECT_EQ(item.lines[i].drawn.size(), 2u);
        }
    }
    RebarShapeEdit kept = Item({3000, 3000});
    kept.GradeLines(1000, 2000, 1, 1);
    EXPECT_DOUBLE_EQ(kept.lines[0].path.front().x, 2000.0) << "keepEnd 1 moves the first point";
    EXPECT_DOUBLE_EQ(kept.lines[0].path.back().x, 3000.0);
    EXPECT_DOUBLE_EQ(kept.lines[1].path.front().x, 1000.0);
    RebarShapeEdit single = Item({3000});
    single.GradeLines(1000, 1600, 0, 1);
    EXPECT_EQ(LineLength(single.lines[0]), 1600) << "a single line is the last line";
}

TEST_F(BarItemEdit, TakeLinesAndExplode) {
    const struct {
        int count;
        std::vector<int> indices;
        std::vector<double> taken; // y of the taken lines
        std::size_t left;
    } cases[] = {
        {0, {}, {0, 200, 400}, 3},
        {1, {}, {0}, 5},
        {2, {}, {0, 300}, 4},
        {0, {5, 1}, {500, 100}, 4},
    };
    for (const auto& c : cases) {
        RebarShapeEdit item = Item({1000, 1000, 1000, 1000, 1000, 1000});
        item.joints = {RebarJoint(400, 1, 100)};
        RebarShapeEdit target;
        item.TakeLines(c.count, target, c.indices);
        ASSERT_EQ(target.lines.size(), c.taken.size()) << c.count;
        for (std::size_t i = 0; i < c.taken.size(); ++i) {
            EXPECT_DOUBLE_EQ(target.lines[i].path.front().y, c.taken[i]);
            EXPECT_EQ(target.lines[i].owner, &target);
        }
        EXPECT_EQ(item.lines.size(), c.left);
        EXPECT_EQ(Gaps(target), Gaps(item)) << "the target is a copy of the bar";
    }

    RebarShapeEdit item = Item({1000, 1200, 1400});
    std::vector<RebarShapeEdit> results;
    item.Explode(results);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(LineLength(results[2].lines[0]), 1400);
    EXPECT_EQ(results[1].lines.size(), 1u);
    item.positionCode = 5;
    results.clear();
    item.Explode(results);
    EXPECT_TRUE(results.empty()) << "position codes above 4 stay whole";
}

TEST_F(BarItemEdit, SplitAtJointOverlapsOverTheJoint) {
    RebarShapeEdit item = Item({6000}, {RebarJoint(2000, 2, 100), RebarJoint(1500, 1, 300)});
    const int bend[2] = {200, 0};
    item.startShape.SetBend(bend, 1);
    item.endShape.SetBend(bend, 1);
    RebarShapeEdit second;
    item.SplitAtJoint(0, second);
    // The sleeve's centre lies at 2050: the first bar keeps 2100, the second starts at 2000.
    EXPECT_EQ(LineLength(item.lines[0]), 2100);
    EXPECT_DOUBLE_EQ(second.lines[0].path.front().x, 2000.0);
    EXPECT_TRUE(item.joints.empty()) << "no joint is left beyond the new end";
    EXPECT_EQ(Gaps(second), (std::vector<int>{1600})) << "the following gap grows by the sleeve's length";
    // Sleeves leave coupler ends; the original start and end shapes stay on the outer ends.
    RebarShapeCode sleeveEnd, sleeveStart;
    RebarShapeCode::BuildEnd(&sleeveEnd, 7, 0, 0, 0, 0);
    RebarShapeCode::BuildEnd(&sleeveStart, 9, 0, 0, 0, 0);
    EXPECT_FALSE(item.endShape.NotEqual(sleeveEnd));
    EXPECT_FALSE(second.startShape.NotEqual(sleeveStart));
    EXPECT_EQ(item.startShape.SegmentCount(), 1);
    EXPECT_EQ(second.endShape.SegmentCount(), 1);
}

TEST_F(BarItemEdit, BreakCutsTheBarInTwo) {
    RebarShapeEdit item = Item({6000, 6000}, {RebarJoint(1000, 1, 100), RebarJoint(3000, 1, 100)});
    const int bend[2] = {200, 0};
    item.startShape.SetBend(bend, 1);
    std::vector<RebarShapeEdit> results;
    EXPECT_EQ(item.Break(3000, 0, 0, 0, 1, false, results, false), 2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(LineLength(item.lines[0]), 3000);
    EXPECT_EQ(LineLength(results[0].lines[0]), 3000);
    EXPECT_DOUBLE_EQ(results[0].lines[1].path.front().x, 3000.0);
    EXPECT_EQ(Gaps(item), (std::vector<int>{1000}));
    EXPECT_EQ(Gaps(results[0]), (std::vector<int>{1100})) << "4000 + the lap cut off - 3000";
    EXPECT_EQ(results[0].startShape.SegmentCount(), 0) << "the second piece starts straight";
    EXPECT_EQ(item.startShape.SegmentCount(), 1);
}

TEST_F(BarItemEdit, TallyCrossingCountsBySpec) {
    const struct {
        double secondLength;
        int length;
    } cases[] = {{3200, (3000 << 16) | 3200}, {3003, 3000}};
    for (const auto& c : cases) {
        RebarShapeEdit item = Item({3000, c.secondLength});
        std::vector<RebarSectionCount> tally;
        item.TallyCrossing(tally, 0, {0, 0}, {1, 0}, true, 0, {});
        ASSERT_EQ(tally.size(), 1u);
        EXPECT_EQ(tally[0].length, c.length);
        EXPECT_EQ(tally[0].specCount.number, 2);
        item.TallyCrossing(tally, 0, {0, 0}, {1, 0}, true, 0, {});
        EXPECT_EQ(tally.size(), 1u);
        EXPECT_EQ(tally[0].specCount.number, 4) << "the same spec adds to its entry";
    }
    // Stations along the y axis: lines at y 0, 100, 200, 300 count for (50, 250].
    RebarShapeEdit item = Item({3000, 3000, 3000, 3000});
    std::vector<RebarSectionCount> tally;
    item.TallyCrossing(tally, 0, {0, 0}, {0, 1}, false, 0, {{50, 0}, {250, 0}});
    ASSERT_EQ(tally.size(), 1u);
    EXPECT_EQ(tally[0].specCount.number, 2);
}

TEST_F(BarItemEdit, SelectInWindowSplitsOffTheLinesInside) {
    std::vector<RebarShapeEdit> results;
    std::vector<RebarShapeEdit*> selected;
    RebarShapeEdit item = Item({3000, 3000, 3000, 3000});
    item.SelectInWindow({0, 0}, {0, 1}, results, selected, 5, 0, 0, {{-100, 0}, {1000, 0}});
    EXPECT_EQ(selected.size(), 1u) << "every line inside";
    EXPECT_TRUE(results.empty());
    selected.clear();
    item.SelectInWindow({0, 0}, {0, 1}, results, selected, 5, 0, 0, {{150, 0}, {400, 0}});
    EXPECT_TRUE(selected.empty());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].lines.size(), 2u) << "lines at 200 and 300 move out";
    EXPECT_EQ(item.lines.size(), 2u);
}

TEST_F(BarItemEdit, SetEndShapeMapsPositionsToStandardEnds) {
    const struct {
        int position;
        std::uint8_t standardEnd;
    } cases[] = {{1, 0}, {2, 13}, {3, 5}, {6, 2}, {14, 11}};
    for (const auto& c : cases) {
        RebarShapeEdit item = Item({3000});
        item.SetKind(2);
        item.SetEndShape(true, c.position, 0, 500);
        RebarShapeCode expected;
        RebarShapeCode::BuildEnd(&expected, c.standardEnd, 500, 20, 300, 1);
        EXPECT_FALSE(item.startShape.NotEqual(expected)) << c.position;
    }
    RebarShapeEdit item = Item({3000});
    const int bend[2] = {200, 0};
    item.endShape.SetBend(bend, 1);
    item.SetEndShape(false, 0, 0, 0);
    EXPECT_EQ(item.endShape.header, 0) << "position 0 clears the end";
}

TEST_F(BarItemEdit, AlignLinesToTakesTheOtherBar) {
    RebarShapeEdit model = Item({4000}, {RebarJoint(2000, 2, 0)});
    model.spec.Set(3, 25);
    RebarShapeEdit item = Item({1000, 1500});
    for (RebarShapeLine& line : item.lines) {
        for (sys::Point3d& p : line.drawn)
            p.x += 500;
        line.path = line.drawn;
    }
    item.AlignLinesTo(model);
    EXPECT_EQ(item.spec, model.spec);
    EXPECT_EQ(Gaps(item), (std::vector<int>{2000}));
    for (const RebarShapeLine& line : item.lines) {
        EXPECT_DOUBLE_EQ(line.path.front().x, 0.0);
        EXPECT_DOUBLE_EQ(line.path.back().x, 4000.0);
        EXPECT_EQ(line.drawn.size(), 2u);
    }
}

TEST_F(BarItemEdit, JoinAppendsTheOtherBar) {
    RebarShapeEdit first = Item({3000});
    RebarShapeEdit second = Item({3000});
    for (RebarShapeLine& line : second.lines) {
        for (sys::Point3d& p : line.drawn)
            p.x += 3000;
        line.path = line.drawn;
    }
    second.joints = {RebarJoint(1000, 1, 100)};
    const int bend[2] = {300, 0};
    second.endShape.SetBend(bend, 1);
    first.Join(second, 1, 30, 0);
    ASSERT_EQ(first.lines[0].path.size(), 2u) << "collinear lines merge at the junction";
    EXPECT_EQ(LineLength(first.lines[0]), 6000);
    EXPECT_EQ(first.endShape.SegmentCount(), 1);
    ASSERT_EQ(first.joints.size(), 1u);
    EXPECT_EQ(first.joints[0].gap, 4000) << "measured from the first bar's start";
}

TEST_F(BarItemEdit, SetStretchLengthOfAMiddleStretch) {
    const struct {
        int stretch, length, mode;
        std::vector<int> gaps;
    } cases[] = {
        {0, 2700, 0, {2500, 2000}}, // the joint moves on, the end stays
        {1, 5000, 0, {2000}},       // the second joint would lie beyond the bar: it goes
        {1, 2900, 1, {1500, 2500}}, // the start keeps its place: the first gap gives way
    };
    for (const auto& c : cases) {
        RebarShapeEdit item = Item({6000}, {RebarJoint(2000, 1, 200), RebarJoint(2000, 1, 200)});
        item.SetStretchLength(c.stretch, c.length, c.mode, false);
        EXPECT_EQ(Gaps(item), c.gaps) << c.stretch << " " << c.mode;
        EXPECT_DOUBLE_EQ(item.lines[0].path.front().x, 0.0);
        EXPECT_DOUBLE_EQ(item.lines[0].path.back().x, 6000.0);
    }
}

TEST_F(BarItemEdit, BreakAtASleeveKeepsThePieceBetween) {
    RebarShapeEdit item = Item({6000, 6000});
    std::vector<RebarShapeEdit> results;
    EXPECT_EQ(item.Break(3000, 100, 50, 30, 2, true, results, false), 2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(LineLength(item.lines[1]), 3000);
    EXPECT_DOUBLE_EQ(results[0].lines[0].path.front().x, 3100.0);
    EXPECT_EQ(LineLength(results[0].lines[0]), 2900);
    EXPECT_DOUBLE_EQ(results[1].lines[1].path.front().x, 2970.0);
    EXPECT_DOUBLE_EQ(results[1].lines[1].path.back().x, 3150.0);
}

TEST_F(BarItemEdit, JoinOfTwoSpecsAddsAJointAtTheChange) {
    RebarShapeEdit first = Item({3000});
    RebarShapeEdit second = Item({3000});
    second.spec.Set(3, 25);
    for (RebarShapeLine& line : second.lines) {
        for (sys::Point3d& p : line.drawn)
            p.x += 3000;
        line.path = line.drawn;
    }
    first.Join(second, 1, 30, 0);
    ASSERT_EQ(first.joints.size(), 1u);
    EXPECT_EQ(first.joints[0].gap, 3000);
    EXPECT_EQ(first.joints[0].spec.DiameterMm(), 20) << "the joint keeps the spec before it";
    EXPECT_EQ(first.spec.DiameterMm(), 25);
    EXPECT_EQ(LineLength(first.lines[0]), 6000);
}

TEST_F(BarItemEdit, StretchPolylinesSplitAtTheJointCentres) {
    RebarShapeEdit item = Item({6000}, {RebarJoint(2000, 1, 600)});
    std::vector<std::vector<sys::Point3d>> stretches;
    item.StretchPolylines(stretches, false, {}, {1, 0});
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_EQ(static_cast<int>(PolylineLength3d(stretches[0])), 2300);
    EXPECT_EQ(static_cast<int>(PolylineLength3d(stretches[1])), 3700);
}

TEST_F(BarItemEdit, SectionLineSelectionAndCount) {
    // The first line starts at (1000, 0): a window edge through it selects the item, once per
    // edge that holds it.
    RebarShapeEdit item = Item({3000, 3000, 3000});
    for (RebarShapeLine& line : item.lines) {
        for (sys::Point3d& p : line.drawn)
            p.x += 1000;
        line.path = line.drawn;
    }
    const struct {
        std::vector<sys::Point2d> window;
        std::size_t selected;
    } cases[] = {
        {{{0, 0}, {2000, 0}}, 1},
        {{{0, 3}, {2000, 3}}, 1},            // within the tolerance
        {{{0, 50}, {2000, 50}}, 0},          // beside it
        {{{1500, 0}, {2000, 0}}, 0},         // before the edge's start
        {{{0, 0}, {1000, 0}, {2000, 0}}, 2}, // on both edges
    };
    for (const auto& c : cases) {
        std::vector<RebarShapeEdit> results;
        std::vector<RebarShapeEdit*> selected;
        item.SelectInWindow({0, 0}, {1, 0}, results, selected, 5, 1, 0, c.window);
        EXPECT_EQ(selected.size(), c.selected) << c.window.front().y << " " << c.window.size();
        EXPECT_TRUE(results.empty());
    }

    // Lines whose first points lie 4 mm or more along a section line count.
    RebarShapeEdit rows = Item({3000, 3000, 3000});
    std::vector<RebarSectionCount> tally;
    rows.TallyCrossing(tally, 1, {0, 0}, {1, 0}, false, 0, {{0, 0}, {0, 1000}});
    ASSERT_EQ(tally.size(), 1u);
    EXPECT_EQ(tally[0].specCount.number, 2) << "the line at 0 lies before the section's start";
    EXPECT_EQ(tally[0].length, 3000);
}

} // namespace
} // namespace korvath
