// The mouse placement of a column from a detail: the prompt's answers and what they do to
// the column's placement.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/library/czhu_da_yang_jig.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace pellimor {
namespace {

// Feeds prompt answers to the jig that places a column and checks where points of the section end
// up in the model. HandleJigInput returns 2 to keep prompting, 1 when a position is accepted and 0
// to end. The jig works on the column through a raw pointer and changes its placement as it goes,
// so the column has to outlive the jig and each answer builds on the placement left by the one
// before.
constexpr double kEps = 1e-9;

std::unique_ptr<CZhuGouJian> Column(const std::vector<sys::PolyVertex>& loop) {
    auto column = std::make_unique<CZhuGouJian>();
    column->sectionOutlines.emplace_back(loop.data(), static_cast<int>(loop.size()));
    return column;
}

const std::vector<sys::PolyVertex> kRectangle{{0, 0}, {400, 0}, {400, 600}, {0, 600}};
// A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle; the two halves
// form a circle of diameter 500 between y = 0 and y = 500.
const std::vector<sys::PolyVertex> kCircle{{sys::Point2d(0, 0), 1.0F}, {sys::Point2d(0, 500), 1.0F}};

// Sends a section point through the whole placement, so turn, mirror and shift are checked
// together.
void ExpectAt(const CZhuGouJian& column, const sys::Point2d& section, const sys::Point2d& model) {
    const sys::Point2d p = column.placement.TransformPoint2d(section);
    EXPECT_NEAR(p.x, model.x, kEps) << "x of (" << section.x << ", " << section.y << ")";
    EXPECT_NEAR(p.y, model.y, kEps) << "y of (" << section.x << ", " << section.y << ")";
}

// The first number tells the kind of answer: 1 is a picked point, 2 a typed text, 3 a key.
sys::PromptPointResult Typed(const wchar_t* text) { return {2, text, 0, {}, {}}; }
sys::PromptPointResult Key(int key) { return {3, nullptr, key, {}, {}}; }
sys::PromptPointResult Picked(double x, double y) { return {1, nullptr, 0, {x, y, 0}, {}}; }

TEST(CZhuDaYangJigTest, SpaceBringsTheNextVertexWhereTheLastStoodAndComesBackAfterAllOfThem) {
    // The loop starts elsewhere; the lowest-left vertex (0, 0) is the first under the cursor.
    const auto column = Column({{400, 600}, {0, 600}, {0, 0}, {400, 0}});
    CZhuDaYang_Jig jig(column.get());
    jig.MoveTo({1000, 2000, 0});
    ExpectAt(*column, {0, 0}, {1000, 2000});
    // The steps follow the loop's own order from the lowest-left vertex and wrap past its end:
    // index 2 first, then 3, 0, 1 and back to 2.
    const sys::Point2d order[] = {{400, 0}, {400, 600}, {0, 600}, {0, 0}};
    for (const sys::Point2d& next : order) {
        EXPECT_EQ(HandleJigInput(Key(32), jig, false), 2);
        ExpectAt(*column, next, {1000, 2000});
    }
    ExpectAt(*column, {0, 0}, {1000, 2000});
    // Row 3 of the placement holds the shift. With no turn, it equals the cursor position once
    // section (0, 0) is under the cursor.
    EXPECT_NEAR(column->placement.m[3][0], 1000, kEps) << "back where it started";
}

TEST(CZhuDaYangJigTest, SpaceOnATurnedColumnStillStepsToTheNextVertex) {
    const auto column = Column(kRectangle);
    CZhuDaYang_Jig jig(column.get());
    jig.RotateBy(90);
    jig.NextInsertionPoint();
    // After the quarter turn this vertex stands at (0, 400), so the shift has to be (0, -400).
    // Shifting by the unturned section offset (-400, 0) would miss the reference.
    ExpectAt(*column, {400, 0}, {0, 0});
}

// A typed text that starts with a digit turns the column about its reference point by the degrees
// at its start ("45度" by 45°); any other ("-45", a word, a blank first, an empty line) ends the
// placement (0), the column unturned. Nothing is said.
TEST(CZhuDaYangJigTest, ATypedAngleStartingWithADigitTurnsAnyOtherTextEnds) {
    testing::OpenProject project(L"/tmp");
    struct Case {
        const wchar_t* text;
        int answer;
        double degrees; // the turn the column takes
    };
    // 1e999 ends the placement although it starts with a digit: its value is too large for a
    // double. In 30,40 the number stops at the comma, which leaves 30.
    const Case cases[] = {
        {L"45", 2, 45},   {L"45度", 2, 45}, {L"90.5", 2, 90.5}, {L"12.34567", 2, 12.34567},
        {L"400", 2, 400}, {L"-45", 0, 0},   {L" 360 ", 0, 0},   {L"abc", 0, 0},
        {L"1e999", 0, 0}, {L"", 0, 0},      {L"30,40", 2, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text)));
        // The prompt list belongs to the project shared by all cases, so it is emptied before each
        // one.
        project.app.prompts.clear();
        const auto column = Column(kRectangle);
        CZhuDaYang_Jig jig(column.get());
        jig.MoveTo({1000, 0, 0});
        EXPECT_EQ(HandleJigInput(Typed(c.text), jig, false), c.answer);
        const double r = c.degrees / 180 * 3.141592653589793;
        // The reference point stays put under any turn, so the turn itself has to be read from a
        // second point, (100, 0).
        ExpectAt(*column, {0, 0}, {1000, 0});
        EXPECT_NEAR(column->placement.TransformPoint2d({100, 0}).x, 1000 + 100 * std::cos(r), 1e-6);
        EXPECT_NEAR(column->placement.TransformPoint2d({100, 0}).y, 100 * std::sin(r), 1e-6);
        EXPECT_TRUE(project.app.prompts.empty());
    }
}

TEST(CZhuDaYangJigTest, ArrowKeysMirrorAboutTheReferenceAndCtrlTurns) {
    struct Case {
        int key;
        bool ctrl;
        // Left and right flip x about the reference, up and down flip y. With Ctrl, left is a
        // quarter turn counter-clockwise, taking the offset (100, 50) to (-50, 100), and right is
        // one clockwise, taking it to (50, -100).
        sys::Point2d of100_50;  // where section (100, 50) goes with the reference at (1000, 1000)
    };
    for (const Case& c : {Case{37, false, {900, 1050}}, Case{39, false, {900, 1050}}, Case{38, false, {1100, 950}},
                          Case{40, false, {1100, 950}}, Case{37, true, {950, 1100}}, Case{39, true, {1050, 900}}}) {
        // Adding 1000 tells the Ctrl cases from the plain ones with the same key in a failure
        // message.
        SCOPED_TRACE(c.key + (c.ctrl ? 1000 : 0));
        const auto column = Column(kRectangle);
        CZhuDaYang_Jig jig(column.get());
        jig.MoveTo({1000, 1000, 0});
        EXPECT_EQ(HandleJigInput(Key(c.key), jig, c.ctrl), 2);
        ExpectAt(*column, {100, 50}, c.of100_50);
        ExpectAt(*column, {0, 0}, {1000, 1000});
    }
}

TEST(CZhuDaYangJigTest, OtherAnswers) {
    const auto column = Column(kRectangle);
    CZhuDaYang_Jig jig(column.get());
    EXPECT_EQ(HandleJigInput(Picked(300, 400), jig, false), 1);
    ExpectAt(*column, {0, 0}, {300, 400});
    EXPECT_EQ(jig.reference.x, 300);
    EXPECT_EQ(HandleJigInput(Key(112), jig, false), 1) << "F1 places and turns next";
    EXPECT_EQ(jig.mode, CZhuDaYang_Jig::kTurn);
    EXPECT_EQ(HandleJigInput(Key(13), jig, false), 0);
    EXPECT_EQ(HandleJigInput(sys::PromptPointResult(), jig, false), 0) << "cancelled";
    // Neither Enter nor a cancelled prompt undoes anything: the column stays at the last picked
    // point.
    ExpectAt(*column, {0, 0}, {300, 400});
}

TEST(CZhuDaYangJigTest, ACircularColumnStepsByHalfItsVerticalDiameter) {
    struct Case {
        int key;
        double dx, dy;
    };
    // s = (y0 - y1) / 2 = -250.
    for (const Case& c : {Case{38, 0, -250}, Case{40, 0, 250}, Case{37, 250, 0}, Case{39, -250, 0}}) {
        SCOPED_TRACE(c.key);
        const auto column = Column(kCircle);
        CZhuDaYang_Jig jig(column.get());
        EXPECT_EQ(HandleJigInput(Key(c.key), jig, false), 2);
        // The column moves against the arrow, so the reference moves with it across the section:
        // up shifts the column by -250 in y, which brings the circle's centre to the reference
        // that was at its lowest point.
        EXPECT_NEAR(column->placement.m[3][0], c.dx, kEps);
        EXPECT_NEAR(column->placement.m[3][1], c.dy, kEps);
        EXPECT_NEAR(column->placement.m[0][0], 1, kEps) << "no mirror";
    }
    const auto column = Column(kCircle);
    CZhuDaYang_Jig jig(column.get());
    EXPECT_EQ(HandleJigInput(Key(37), jig, true), 2) << "Ctrl still turns";
    // For a counter-clockwise quarter turn this element is sin 90° = 1.
    EXPECT_NEAR(column->placement.m[0][1], 1, kEps);
    // Space: one way, then back.
    const auto round = Column(kCircle);
    CZhuDaYang_Jig stepping(round.get());
    stepping.NextInsertionPoint();
    // The outline has just two vertices, so the first step brings (0, 500) to the reference and
    // the second returns to (0, 0).
    EXPECT_NEAR(round->placement.m[3][1], -500, kEps);
    stepping.NextInsertionPoint();
    EXPECT_NEAR(round->placement.m[3][1], 0, kEps);
}

TEST(CZhuDaYangJigTest, TurningFollowsTheDirectionToTheCursor) {
    const auto column = Column(kRectangle);
    CZhuDaYang_Jig jig(column.get());
    jig.mode = CZhuDaYang_Jig::kTurn;
    jig.Draw({sys::Point3d(0, 10, 0)}, nullptr);
    ExpectAt(*column, {100, 0}, {0, 100});
    // The angle is set from the direction to the cursor, not added to the previous one: adding
    // 180° to the earlier 90° would put the point at (0, -100). The cursor's distance of 10 does
    // not scale the column either.
    jig.Draw({sys::Point3d(-10, 0, 0)}, nullptr);
    ExpectAt(*column, {100, 0}, {-100, 0});
    jig.mode = CZhuDaYang_Jig::kFollow;
    jig.Draw({sys::Point3d(50, 60, 0)}, nullptr);
    ExpectAt(*column, {0, 0}, {50, 60});
}

TEST(CZhuDaYangJigTest, AColumnWithoutASectionIsLeftAlone) {
    CZhuGouJian column;
    CZhuDaYang_Jig jig(&column);
    // With no outline there is no vertex to step to, and the arrow key falls back to the mirror
    // used for sections that are not circles.
    jig.NextInsertionPoint();
    jig.MirrorOrStep(CZhuDaYang_Jig::kUp);
    EXPECT_NEAR(column.placement.m[1][1], -1, kEps) << "mirrored, no step";
    EXPECT_NEAR(column.placement.m[3][0], 0, kEps);
}

} // namespace
} // namespace pellimor
