// A stair beam's notation read and put in normal form, and the bars the beam makes from it:
// rows across its width, stirrups along it with their inner legs, side bars and ties.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/common/stair_supports.h"
#include "plugins/mirvale/stair/ctiliang_gu_jin.h"
#include "plugins/mirvale/stair/ctiliang_zj.h"
#include "plugins/mirvale/stair/tests/stair_rebar_project.h"
#include "plugins/mirvale/staircalc/stair_beam_notation.h"
#include "plugins/mirvale/staircalc/ti_liang_data.h"
#include "tolvek/sys/entity/class_descriptor.h"

namespace mirvale {
namespace {

// The buffer starts zeroed, so a specification that formats to nothing comes back as an empty
// string, which is what the cases without side bars compare with.
std::wstring StairBeamText(const sys::RebarCountSpec& spec) {
    wchar_t text[sys::RebarCountSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

std::wstring StairBeamText(const sys::RebarSpacingSpec& spec) {
    wchar_t text[sys::RebarSpacingSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

TEST(StairBeamNotation, FreeFormIsReadAndRewrittenInNormalForm) {
    // The first row and the second row of the top bars are checked apart: 6C22 4/2 gives a top of
    // 4C22 and a topSecond count of 2. An empty side means that no side bars result.
    struct Case {
        const wchar_t* notation;
        const wchar_t* normal;
        const wchar_t* top;
        int topSecond;
        const wchar_t* bottom;
        const wchar_t* side;
        int legs;
    };
    // Gaps in the text are filled and row splits are bounded by the total. "2C20;" gets stirrups
    // C8@200 and a bottom of 2C18, while 2C18 without a semicolon also gains side bars N2C18. In
    // 4C20 3 the missing second row is 4 − 3 = 1; in 4C20 2/9 the 9 becomes 4 − 2 = 2; in 4C20 9
    // the first row exceeds the total, so the split is dropped and all four bars stay in one row.
    const Case cases[] = {
        {L"C8@200\n2C18;2C16", L"C8@200\n2C18;2C16", L"2C18", 0, L"2C16", L"", 2},
        {L"2C20;", L"C8@200\n2C20;2C18", L"2C20", 0, L"2C18", L"", 2},
        {L"C8@100(4)\n6C22 4/2;4C25\nN4C12", L"C8@100(4)\n6C22 4/2;4C25\nN4C12", L"4C22", 2, L"4C25", L"4C12", 4},
        {L"C8@200\n2C18", L"C8@200\n2C18;2C18\nN2C18", L"2C18", 0, L"2C18", L"2C18", 2},
        {L"C8@100/200(4)\n2C18;2C18", L"C8@100(200)\n2C18;2C18", L"2C18", 0, L"2C18", L"", 200},
        {L"C8@200\n4C20 3;4C20 2/9", L"C8@200\n4C20 3/1;4C20 2/2", L"3C20", 1, L"2C20", L"", 2},
        {L"C8@200\n4C20 9;2C16", L"C8@200\n4C20;2C16", L"4C20", 0, L"2C16", L"", 2},
    };
    for (const Case& c : cases) {
        // The parser rewrites its argument in place, so it works on a copy and the failure
        // messages can still show the text as it was typed.
        std::wstring notation = c.notation;
        StairBeamBars bars;
        ASSERT_TRUE(ParseStairBeamNotation(notation, bars));
        EXPECT_EQ(notation, c.normal) << c.notation;
        EXPECT_EQ(StairBeamText(bars.top), c.top) << c.notation;
        EXPECT_EQ(bars.topSecond.count, c.topSecond) << c.notation;
        EXPECT_EQ(StairBeamText(bars.bottom), c.bottom) << c.notation;
        EXPECT_EQ(StairBeamText(bars.side), c.side) << c.notation;
        EXPECT_EQ(bars.legs, c.legs) << c.notation;
    }
}

TEST(StairBeamNotation, FourLinesAreReadAsTheyStandAndEmptyIsNothing) {
    for (const wchar_t* text : {L"C8@200\n4C20;4C20\nN2C12\nC6@200", L"C8@200(4)\n4C20;4C20\nN2C12\nC6@200"}) {
        std::wstring notation = text;
        StairBeamBars bars;
        ASSERT_TRUE(ParseStairBeamNotation(notation, bars));
        EXPECT_EQ(notation, text) << "not rewritten";
        EXPECT_EQ(StairBeamText(bars.side), L"2C12");
        EXPECT_EQ(StairBeamText(bars.ties), L"C6@200");
        EXPECT_EQ(bars.legs, 2) << "the leg count of this form is not read";
    }
    // The third line is present but blank, so the fourth is still read as the ties and the side
    // bars fall back to 2C18 instead of being left out.
    std::wstring blankSide = L"C8@200\n4C20;4C20\n\nC6@200";
    StairBeamBars bars;
    ASSERT_TRUE(ParseStairBeamNotation(blankSide, bars));
    EXPECT_EQ(StairBeamText(bars.side), L"2C18");
    std::wstring empty;
    StairBeamBars none;
    EXPECT_FALSE(ParseStairBeamNotation(empty, none));
    // After the refusal the stirrup word is still 0, so the default stirrups given to other
    // incomplete notations are not filled in here.
    EXPECT_EQ(none.stirrups.word, 0);
}

// What one generation left in the project. The pointers are taken from its database and nothing
// here frees them, so a Made must not be used after its BarProject is gone. The ids keep the order
// in which GenerateRebar appended them.
struct Made {
    std::vector<const CTiLiang_ZJ*> bars;
    std::vector<const CTiLiang_GuJin*> stirrups;
    std::vector<std::uint64_t> ids;
};

// The beam is placed by a default matrix and the expected points are in its own frame: x along the
// beam from its start, y across it, z up. It meets beams 200 wide at both ends and is number 0,
// TL1. It is passed by reference because generation may rewrite its notation.
Made Generate(testing::BarProject& project, TiLiangData& beam, int length = 2700) {
    Made made;
    beam.GenerateRebar(&project.database(), sys::Matrix44(), length, 200, 200, 0, 77, &made.ids);
    made.bars = project.database().All<CTiLiang_ZJ>();
    made.stirrups = project.database().All<CTiLiang_GuJin>();
    return made;
}

TEST(StairBeamRebar, TheDefaultBeamHasTwoRowsAndClosedStirrups) {
    testing::BarProject project;
    TiLiangData beam;
    const Made made = Generate(project, beam);
    ASSERT_EQ(made.bars.size(), 2u) << "equal top bars merged, equal bottom bars merged";
    const CTiLiang_ZJ& top = *made.bars[0];
    EXPECT_EQ(top.name, L"TL1上部筋");
    EXPECT_EQ(top.barSpec.DiameterInt(), 18);
    // Two bars with two points each, start before end: points 0 and 1 are the bar at y = 25,
    // points 2 and 3 the one at y = 200 − 25 = 175. The far end is 2700 + 150 = 2850 and the
    // height 400 − 25 = 375.
    ASSERT_EQ(top.points.size(), 4u);
    EXPECT_EQ(top.points[0], (sys::Point3d{-150, 25, 375})) << "into the neighbour, 200 less two covers";
    EXPECT_EQ(top.points[1], (sys::Point3d{2850, 25, 375}));
    EXPECT_EQ(top.points[2].y, 175);
    // A leg's sign gives its direction, positive down and negative up. Its length follows the
    // bar's own diameter: 15 × 18 = 270 for the top bars, 15 × 16 = 240 for the bottom ones.
    EXPECT_EQ(top.startLeg, 270) << "15d down";
    EXPECT_EQ(top.endLeg, 270);
    const CTiLiang_ZJ& bottom = *made.bars[1];
    EXPECT_EQ(bottom.name, L"TL1下部筋");
    EXPECT_EQ(bottom.barSpec.DiameterInt(), 16);
    EXPECT_EQ(bottom.points[0].z, 25);
    EXPECT_EQ(bottom.startLeg, -240) << "15d up";
    ASSERT_EQ(made.stirrups.size(), 1u) << "two legs: one closed stirrup, no ties";
    const CTiLiang_GuJin& stirrups = *made.stirrups[0];
    // Both sizes are the section less a cover of 25 on either side: 200 − 50 = 150 and 400 − 50 =
    // 350.
    EXPECT_EQ(stirrups.width, 150);
    EXPECT_EQ(stirrups.height, 350);
    EXPECT_EQ(stirrups.name, L"TL1箍筋@200");
    EXPECT_EQ(made.ids.size(), 3u);
    EXPECT_EQ(made.ids[0], top.Handle());
    EXPECT_EQ(made.ids[2], stirrups.Handle());
    // The new bars must also be entered on the current floor, with the same ids in the same order
    // as those handed to the caller.
    EXPECT_EQ(project.database().floor.entities, made.ids);
}

TEST(StairBeamRebar, StirrupsEndOnTheLimitUnlessTheyOvershootByMoreThanHalf) {
    testing::BarProject project;
    TiLiangData beam;
    const Made made = Generate(project, beam, 3000);
    ASSERT_EQ(made.stirrups.size(), 1u);
    // Steps are distances from the previous stirrup, the first from the beam's start. The limit is
    // 3000 − 50 = 2950, and 50 + 14 × 200 + 100 lands on it exactly. An overshoot of just half the
    // spacing therefore shortens the last gap and does not remove it.
    std::vector<std::int32_t> expected{50};
    expected.insert(expected.end(), 14, 200);
    expected.push_back(100);
    EXPECT_EQ(made.stirrups[0]->steps, expected) << "fifteen gaps overshoot by 100, half the spacing";

    testing::BarProject other;
    TiLiangData shorter;
    const Made cut = Generate(other, shorter, 2990);
    // Limit 2940: fifteen gaps reach 3050, 110 beyond: more than half, the last gap goes.
    ASSERT_EQ(cut.stirrups.size(), 1u);
    // The first step of 50 and fourteen gaps remain, so the last stirrup stands at 2850, 90 short
    // of the limit.
    EXPECT_EQ(cut.stirrups[0]->steps.size(), 15u);
}

TEST(StairBeamRebar, LegCountsGiveInnerStirrupsAndSideBarsGiveTies) {
    // The stirrups are listed in the order they are made: the closed outer one, then an inner one
    // or the ties. A width of 0 is a single leg, and kind 10 marks the ties. The heights in sideZ
    // run from the lowest level up.
    struct Case {
        const wchar_t* notation;
        int width, height;
        std::vector<std::vector<int>> stirrups; // width, offset, kind
        int sideLevels;
        std::vector<int> sideZ;
    };
    // Four legs need four bars both above and below: with 2C20 on top the count falls back to two
    // and no inner stirrup is made. N4C12 puts two bars on a level, hence two levels. They divide
    // 600 − 50 = 550 into three parts, so the heights are 25 + 183.3 and 25 + 366.7, expected as
    // 208 and 391.
    const Case cases[] = {
        {L"C8@200(4)\n4C20;4C20", 200, 400, {{150, 0, 0}, {50, 50, 0}}, 0, {}},
        {L"C8@200(4)\n2C20;4C20", 200, 400, {{150, 0, 0}}, 0, {}},
        {L"C8@200(3)\n3C20;3C20", 200, 400, {{150, 0, 0}, {0, 75, 0}}, 0, {}},
        {L"C8@200\n2C20;2C20\nN4C12", 300, 600, {{250, 0, 0}, {262, 0, 10}}, 2, {208, 391}},
        {L"C8@200\n2C20;2C20\nN4C12", 400, 600, {{350, 0, 0}, {366, 0, 10}}, 2, {208, 391}},
    };
    for (const Case& c : cases) {
        testing::BarProject project;
        TiLiangData beam;
        beam.notation = c.notation;
        beam.width = static_cast<std::uint16_t>(c.width);
        beam.beamHeight = static_cast<std::uint16_t>(c.height);
        const Made made = Generate(project, beam);
        ASSERT_EQ(made.stirrups.size(), c.stirrups.size()) << c.notation;
        for (std::size_t i = 0; i < c.stirrups.size(); ++i) {
            EXPECT_EQ(made.stirrups[i]->width, c.stirrups[i][0]) << c.notation << " " << i;
            EXPECT_EQ(made.stirrups[i]->offset, c.stirrups[i][1]) << c.notation << " " << i;
            EXPECT_EQ(made.stirrups[i]->kind, c.stirrups[i][2]) << c.notation << " " << i;
        }
        // Without side bars there are no ties, and the last stirrup made would be the outer or an
        // inner one, so the checks below would not apply.
        if (c.sideLevels == 0) continue;
        const CTiLiang_GuJin& ties = *made.stirrups.back();
        EXPECT_EQ(ties.name, L"TL1拉钩");
        EXPECT_EQ(ties.spec.Spacing(), 400) << "twice the stirrups'";
        // The tie's diameter depends on the beam's width: 300 gives 6 and 400 gives 8, with the
        // change above 350.
        EXPECT_EQ(ties.spec.Spec().DiameterInt(), c.width > 350 ? 8 : 6);
        EXPECT_EQ(ties.height, 275);
        const CTiLiang_ZJ& side = *made.bars.back();
        EXPECT_EQ(side.name, L"TL1腰筋");
        EXPECT_EQ(side.kind, 10);
        // A level has two bars of two points each, so points[4] begins the second level and
        // points[2] is the far bar of the first, one cover inside the opposite side.
        ASSERT_EQ(side.points.size(), 4u * c.sideLevels);
        EXPECT_EQ(side.points[0].z, c.sideZ[0]);
        EXPECT_EQ(side.points[4].z, c.sideZ[1]);
        EXPECT_EQ(side.points[0].x, -150) << "no further than 15 diameters (180)";
        EXPECT_EQ(side.points[2].y, c.width - 25);
    }
}

// What the rebar list takes of the ties and of a single leg, by 22G101's reading of them, with
// a cover of 25:
// - a tie hooks the side bars across the beam over the outside of the stirrup's legs:
//   W − 2c + 2d = 300 − 50 + 2 × 6 = 262 (W 400: 400 − 50 + 2 × 8 = 366), a straight bar;
// - the single leg of three stands between the top and bottom bars: H − 2c = 400 − 50 = 350,
//   a straight bar in the middle of the stirrup, (W − 2c) / 2 = 75 from its side.
TEST(StairBeamRebar, TiesAndASingleLegAreListedAsStraightBarsOfTheirLength) {
    struct Case {
        const wchar_t* notation;
        int width, height;
        int straight; // of the last bar made
        // In the drawn section x is minus the distance from the beam's side. The cover line is
        // thus at −25; a tie starts one diameter outside it, 6 giving −19, and the single leg lies
        // 75 further in, at −100.
        float legX;   // x of the drawn bar's first point in the section
    };
    const Case cases[] = {
        {L"C8@200\n2C20;2C20\nN4C12", 300, 600, 262, -25 + 6},
        {L"C8@200\n2C20;2C20\nN4C12", 400, 600, 366, -25 + 8},
        {L"C8@200(3)\n3C20;3C20", 200, 400, 350, -25 - 75},
    };
    for (const Case& c : cases) {
        testing::BarProject project;
        TiLiangData beam;
        beam.notation = c.notation;
        beam.width = static_cast<std::uint16_t>(c.width);
        beam.beamHeight = static_cast<std::uint16_t>(c.height);
        const Made made = Generate(project, beam);
        ASSERT_FALSE(made.stirrups.empty());
        EXPECT_EQ(made.stirrups.front()->StraightLength(), 0) << "the outer stirrup is closed";
        EXPECT_EQ(made.stirrups.front()->Kind(), 1);
        const CTiLiang_GuJin& last = *made.stirrups.back();
        EXPECT_EQ(last.StraightLength(), c.straight) << c.notation << " " << c.width;
        // Kind() tells the listed shape, 1 closed and 2 straight, and is not the stored field
        // kind: ties with kind 10 and the single leg with kind 0 both answer 2.
        EXPECT_EQ(last.Kind(), 2) << c.notation << " " << c.width;
        const std::vector<float> shape = last.ShapePoints(0);
        // Six floats are two points of x, y and z, so a straight bar has just its two ends. The
        // length below is measured between them in x and y.
        ASSERT_EQ(shape.size(), 6u);
        EXPECT_EQ(shape[0], c.legX) << c.notation << " " << c.width;
        // Its drawn length is the listed one.
        EXPECT_NEAR(std::hypot(shape[3] - shape[0], shape[4] - shape[1]), c.straight, 1e-3) << c.notation;
    }
}

// Four legs of C8@200(4) in a beam 200 × 400 with a cover of 25: legs across the beam at
// 25, 75, 125 and 175 from its side ((200 − 2 × 25) / 3 = 50 apart), the inner stirrup over
// the middle two, as high as the outer one (25 to 375): drawn inside the beam.
TEST(StairBeamRebar, AnInnerStirrupStandsAmongTheLegsAcrossTheBeam) {
    testing::BarProject project;
    TiLiangData beam;
    beam.notation = L"C8@200(4)\n4C20;4C20";
    const Made made = Generate(project, beam);
    ASSERT_EQ(made.stirrups.size(), 2u);
    for (std::size_t j : {0u, 1u}) {
        const std::vector<float> shape = made.stirrups[1]->ShapePoints(j);
        // The limits start far outside the section so that the first point replaces them. The loop
        // then steps by three because the points are stored as x, y, z triples.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (std::size_t i = 0; i < shape.size(); i += 3) {
            minX = std::min(minX, shape[i]), maxX = std::max(maxX, shape[i]);
            minY = std::min(minY, shape[i + 1]), maxY = std::max(maxY, shape[i + 1]);
        }
        // Distances across the beam are drawn as negative x, so the leg nearer the side, at 75,
        // gives the largest value and the one at 125 the smallest.
        EXPECT_EQ(maxX, -75.0f) << j;
        EXPECT_EQ(minX, -125.0f) << j;
        EXPECT_EQ(minY, 25.0f) << j;
        EXPECT_EQ(maxY, 375.0f) << j;
    }
}

TEST(StairBeamRebar, ARowOfOneBarAndAnEmptyNotationAreGuarded) {
    testing::BarProject project;
    TiLiangData beam;
    beam.notation = L"1C18;2C16";
    const Made made = Generate(project, beam);
    ASSERT_EQ(made.bars.size(), 2u);
    // One bar has two points. With a single bar there are no gaps to divide the width by, so the
    // row must not be spaced like a row of several.
    ASSERT_EQ(made.bars[0]->points.size(), 2u);
    EXPECT_EQ(made.bars[0]->points[0].y, 25) << "a lone bar on the first cover line";
    EXPECT_EQ(beam.notation, L"C8@200\n1C18;2C16") << "stirrups by default";

    testing::BarProject none;
    TiLiangData empty;
    // A new beam already carries a default notation, so it has to be cleared to reach the case
    // that makes no bars.
    empty.notation.clear();
    EXPECT_TRUE(Generate(none, empty).ids.empty());
}

// A column or wall of another module: a rectangle in plan from x0 to x1 across y -100 to 300,
// standing from the floor's bottom to 3000, of concrete C30.
class Support final : public sys::HandledObject {
public:
    // The descriptor belongs to the object and carries the name given, so this one class can pass
    // for a column or a wall. Any name other than CZhuGouJian makes it answer as a wall.
    Support(const char* name, double x0, double x1) : desc_{name, &sys::HandledObject::ClassDesc, nullptr} {
        outline_ = {{x0, -100}, {x1, -100}, {x1, 300}, {x0, 300}};
        column_ = std::string(name) == "CZhuGouJian";
    }
    const sys::ClassDescriptor* GetClassDesc() const override { return &desc_; }
    // The key decides what type out must point to, as it is cast unchecked: two 32-bit integers
    // for the levels, one for the concrete grade, nested vectors for the outlines. False means
    // that the query is not answered, and out is then left untouched.
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case support_query::kLevels:
            static_cast<std::int32_t*>(out)[0] = 3000;
            // A column gives a marker for the floor's bottom in place of a number, while a wall
            // gives the level 0.
            static_cast<std::int32_t*>(out)[1] = column_ ? support_query::kFloorBottom : 0;
            return true;
        case support_query::kColumnOutlines:
            if (column_) *static_cast<std::vector<std::vector<sys::Point2d>>*>(out) = {outline_};
            return column_;
        // Columns and walls answer different outline queries, and each refuses the other's, so the
        // code under test has to ask both to find both supports.
        case support_query::kOutlines: {
            if (column_) return false;
            std::vector<sys::PolyVertex> loop;
            for (const sys::Point2d& p : outline_) loop.emplace_back(p, 0.0);
            *static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out) = {loop};
            return true;
        }
        case support_query::kConcreteGrade:
            *static_cast<std::int32_t*>(out) = 30;
            return true;
        default:
            return false;
        }
    }

private:
    sys::ClassDescriptor desc_;
    std::vector<sys::Point2d> outline_;
    bool column_ = false;
};

TEST(StairBeamRebar, BarsEnterTheColumnAndTheWallThatCarryTheEnds) {
    // The column's inner face stays at x = 100 and only its far face moves, so the cases differ in
    // the depth available to the bottom bars.
    struct Case {
        double columnFrom;
        double bottomStart; // where the bottom bars begin
        bool straight;
        const char* what;
    };
    // In the first case −300 + 50 = −250 leaves 350 from the inner face, less than 560, so the bar
    // needs its leg. In the second the column would allow −950, so the bar stops at 100 − 560 =
    // −460 with no leg.
    const Case cases[] = {
        {-300, -250, false, "400 deep, 100 of it inside the beam: to 50 short of its far face, bent"},
        {-1000, -460, true, "deeper than la (35 x 16 = 560 past its inner face): straight"},
    };
    for (const Case& c : cases) {
        testing::BarProject project;
        Support column("CZhuGouJian", c.columnFrom, 100);
        Support wall("CQiangGouJian", 2600, 3000);
        project.database().others = {{91, &column}, {92, &wall}};
        // The supports are entered twice under the same ids: as objects in the database and as
        // entities of the current floor.
        project.database().floor.entities = {91, 92};
        TiLiangData beam;
        const Made made = Generate(project, beam);
        ASSERT_EQ(made.bars.size(), 2u) << c.what;
        const CTiLiang_ZJ& bottom = *made.bars[1];
        EXPECT_NEAR(bottom.points[0].x, c.bottomStart, 1e-6) << c.what;
        EXPECT_EQ(bottom.startLeg, c.straight ? 0 : -240) << c.what;
        // The wall runs from 2600 to 3000, so the bar has 2950 − 2600 = 350 in it, again less than
        // 560, and is bent up in both cases.
        EXPECT_NEAR(bottom.points[1].x, 2950, 1e-6) << "into the wall to 50 short of its far face";
        EXPECT_EQ(bottom.endLeg, -240);
        ASSERT_FALSE(made.stirrups.empty());
        // The stirrups start from the support's face and not from the beam's end: 100 + 2 × 25 =
        // 150, where a beam without such supports starts at 50.
        EXPECT_EQ(made.stirrups[0]->steps.front(), 150) << "two covers past the column's inner face";
    }
}

} // namespace
} // namespace mirvale
