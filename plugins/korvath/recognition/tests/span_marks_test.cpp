// Marks of additional stirrups and hanger bars read from strokes drawn on a main beam.
#include <gtest/gtest.h>

#include <deque>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/recognition/hanger_text_finder.h"
#include "plugins/korvath/recognition/tests/drawn_beam_fixture.h"

namespace korvath {
namespace {

using namespace korvath::testing;

constexpr double kSpanLength = 6000;

// A 300 wide span along +x from the origin.
struct MarkedSpan {
    // The path and the section width of 300 here set the limits quoted in the cases below; the
    // span must follow the same axis.
    DrawnBeamContext context{Path(0, 0, kSpanLength, 0), Section(300, 600)};
    BeamSpanModel span{sys::Point2d(0, 0), sys::Point2d(kSpanLength, 0)};

    // Draws one stroke 200 long across the axis at each position and runs the detection. The shift
    // moves both ends: with 8 they lie at -92 and 108, which sum to 16.
    void StirrupStrokes(const std::vector<double>& at, double offCentre = 0) {
        std::vector<sys::Segment2d> lines;
        for (double x : at)
            lines.push_back(Line(x, -100 + offCentre, x, 100 + offCentre));
        // Grouping comes first, because the detection reads the strokes from the context and not
        // from an argument.
        context.GroupLines(lines);
        context.DetectStirrupMarks(span, sys::Point2d(0, 0), sys::Point2d(1, 0), kSpanLength, nullptr);
    }
    // Reduces the marks to pairs of position and width, which gtest can compare and print; a
    // mark's bar is checked separately.
    std::vector<std::pair<int, int>> Marks() const {
        std::vector<std::pair<int, int>> out;
        for (const SpanMark& m : span.marks)
            out.emplace_back(m.position, m.width);
        return out;
    }
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct StrokeCase {
    const char* name;
    std::vector<double> strokes;
    double offCentre;
    std::vector<std::pair<int, int>> marks;
};

class StirrupStrokeTest : public ::testing::TestWithParam<StrokeCase> {};

// A mark fills the gap between two neighbouring groups. With groups 1000 to 1100 and 1450 to 1550
// it reaches from 1100 to 1450: width 350, position 1275. The wide gap from 1550 to 4000 in
// TwoCrossings gives no mark, and lone strokes, as in TooFewStrokes, form no group.
TEST_P(StirrupStrokeTest, MarksBetweenStrokeGroups) {
    MarkedSpan s;
    s.StirrupStrokes(GetParam().strokes, GetParam().offCentre);
    EXPECT_EQ(s.Marks(), GetParam().marks);
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, StirrupStrokeTest,
    ::testing::Values(
        StrokeCase{"TwoGroupsOfThree", {1000, 1050, 1100, 1450, 1500, 1550}, 0, {{1275, 350}}},
        // A group that ends with the stroke after its first is a group too: two additional
        // stirrups a side are drawn as often as three.
        StrokeCase{"TwoGroupsOfTwo", {1000, 1050, 1400, 1450}, 0, {{1225, 350}}},
        StrokeCase{"ThreeThenTwo", {1000, 1050, 1100, 1450, 1500}, 0, {{1275, 350}}},
        StrokeCase{"DuplicateStrokeDropped", {1000, 1050, 1051, 1100, 1450, 1500, 1550}, 0, {{1275, 350}}},
        StrokeCase{"TwoCrossings",
                   {1000, 1050, 1100, 1450, 1500, 1550, 4000, 4050, 4100, 4450, 4500, 4550},
                   0,
                   {{1275, 350}, {4275, 350}}},
        // 1300 between the groups: more than 4 x 300 and more than 1000.
        StrokeCase{"GroupsTooFarApart", {1000, 1050, 1100, 2400, 2450, 2500}, 0, {}},
        // |e0 + e1| = 16.
        StrokeCase{"OffCentreIgnored", {1000, 1050, 1100, 1450, 1500, 1550}, 8, {}},
        StrokeCase{"SlightlyOffCentreCounts", {1000, 1050, 1100, 1450, 1500, 1550}, 2.5, {{1275, 350}}},
        StrokeCase{"TooFewStrokes", {1000, 1450}, 0, {}},
        StrokeCase{"OutsideTheSpan", {2, 50, 100, 6000, 6050, 6100}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StirrupMarks, NoCrossingLinesNoMarks) {
    MarkedSpan s;
    // The line runs along the beam's side for the full length, so there are lines to group but
    // none that crosses the axis.
    s.context.GroupLines({Line(0, 150, 6000, 150)});
    s.context.DetectStirrupMarks(s.span, sys::Point2d(0, 0), sys::Point2d(1, 0), kSpanLength, nullptr);
    EXPECT_TRUE(s.span.marks.empty());
}

// Whole segments instead of positions, since the side of the axis and the length of a stroke
// decide the result here.
struct HangerCase {
    const char* name;
    std::vector<sys::Segment2d> strokes;
    std::vector<std::pair<int, int>> marks;
};

class HangerStrokeTest : public ::testing::TestWithParam<HangerCase> {};

// The side with fewer strokes gives the marks. In BothSides two strokes lie above and one below,
// so the lower one, 4000 to 4400, becomes position 4200 and width 400. With nothing on the other
// side there is no mark. A stroke of 1201 is just over 4 x 300 and is ignored.
TEST_P(HangerStrokeTest, MarksFromTheSideWithFewerStrokes) {
    MarkedSpan s;
    s.context.GroupLines(GetParam().strokes);
    s.context.DetectHangerMarks(s.span, sys::Point2d(0, 0), sys::Point2d(1, 0), kSpanLength, nullptr);
    EXPECT_EQ(s.Marks(), GetParam().marks);
}

// lim = 147, so strokes count between 29.4 and 147 off the axis.
INSTANTIATE_TEST_SUITE_P(
    Strokes, HangerStrokeTest,
    ::testing::Values(
        HangerCase{"OneSideOnly", {Line(2000, 100, 2400, 100), Line(3000, 100, 3400, 100)}, {}},
        HangerCase{"BothSides",
                   {Line(2000, 100, 2400, 100), Line(3000, 100, 3400, 100), Line(4000, -100, 4400, -100)},
                   {{4200, 400}}},
        HangerCase{"EqualCountsMarkBelow",
                   {Line(2000, 100, 2400, 100), Line(4000, -100, 4400, -100)},
                   {{4200, 400}}},
        HangerCase{"OverlappingOtherSideDropped",
                   {Line(2000, 100, 2400, 100), Line(3000, 100, 3400, 100), Line(2403, -100, 2600, -100)},
                   {}},
        HangerCase{"OnTheAxisIgnored",
                   {Line(2000, 100, 2400, 100), Line(3000, 100, 3400, 100), Line(4000, -20, 4400, -20)},
                   {}},
        HangerCase{"OutsideTheBeamIgnored",
                   {Line(2000, 100, 2400, 100), Line(3000, 100, 3400, 100), Line(4000, -148, 4400, -148)},
                   {}},
        HangerCase{"LongerThanFourWidthsIgnored",
                   {Line(2000, 100, 2400, 100), Line(3000, 100, 3400, 100), Line(3000, -100, 4201, -100)},
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HangerMarks, BarNotationBesideTheStrokesGivesTheSpec) {
    MarkedSpan s;
    // The strokes of the BothSides case, so exactly one mark is there to take the text.
    s.context.GroupLines(
        {Line(2000, 100, 2400, 100), Line(3000, 100, 3400, 100), Line(4000, -100, 4400, -100)});
    s.context.GroupTexts({TextAt(L"2C18", 4100, 300, 250, 500)});
    s.context.DetectHangerMarks(s.span, sys::Point2d(0, 0), sys::Point2d(1, 0), kSpanLength, nullptr);
    ASSERT_EQ(s.span.marks.size(), 1u);
    EXPECT_EQ(s.span.marks[0].hangerBar.number, 2);
    EXPECT_EQ(RebarSpec::DiameterMm(s.span.marks[0].hangerBar.spec.diameter), 18);
    // The text is claimed along with its spec; TakeSpec passes over assigned texts, so a second
    // mark cannot use it again.
    EXPECT_TRUE(s.context.textGroups[0][0].assigned);
}

TEST(HangerTextFinder, TakesTheNearestUnassignedTextWithinReach) {
    // A deque, because emplace_back leaves the addresses of its elements valid; the candidates
    // keep pointers to them.
    std::deque<CadTextPick> texts;
    const auto add = [&](const wchar_t* text, bool assigned) -> CadTextPick* {
        CadTextPick& t = texts.emplace_back();
        t.text = text;
        t.width = 500;
        t.assigned = assigned;
        return &t;
    };
    CadTextPick* far = add(L"2C20", false);
    CadTextPick* near = add(L"4C16", false);
    CadTextPick* used = add(L"3C14", true);
    CadTextPick* outOfReach = add(L"2C12", false);
    const std::vector<HangerTextFinder::Candidate> candidates{
        {1000, far}, {2900, near}, {3000, used}, {4600, outOfReach}};
    // The text at 3000 is nearest but already assigned, so the one at 2900 is taken, 100 away.
    // Those at 4600 and 1000 are 1600 and 2000 away.
    const RebarSpecN spec = HangerTextFinder::TakeSpec(3000, candidates);
    EXPECT_EQ(spec.number, 4);
    EXPECT_TRUE(near->assigned);
    EXPECT_FALSE(far->assigned);
    // From 9000 even the nearest text, at 4600, is 4400 away. A number of 0 means that no spec was
    // found.
    const RebarSpecN none = HangerTextFinder::TakeSpec(9000, candidates);
    EXPECT_EQ(none.number, 0);
}

} // namespace
} // namespace korvath
