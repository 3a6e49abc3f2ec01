// The mouse placement loop with its point prompts scripted.
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/library/mouse_placement.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace pellimor {
namespace {

// Runs PlaceColumnsWithMouse against an editor whose answers are queued beforehand. Pick, Type and
// Press add answers, GetPoint hands them out in order and notes each prompt, and an empty queue
// answers with a default result that ends the loop as a cancel. For each column to be added the
// loop calls back into Run, which records the placement and returns addsEach; the returned number
// counts the accepted ones. The script must be complete before Run, because Run returns only once
// placement has ended.
constexpr double kMousePlacementEps = 1e-9;

class PointPrompts final : public korvath::testing::NullEditor {
public:
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig* jig) override {
        prompts.emplace_back(prompt);
        withJig.push_back(jig != nullptr);
        // A script that is used up still costs one more prompt, so the expected number of prompts
        // is often one above the number of answers.
        if (answers.empty()) return out = sys::PromptPointResult();
        out = answers.front();
        answers.pop_front();
        return out;
    }
    // The first argument gives the kind of answer: 1 for a picked point, 2 for typed text, 3 for a
    // key.
    void Pick(double x, double y) { answers.emplace_back(1, nullptr, 0, sys::Point3d(x, y, 0), sys::Point2d()); }
    void Type(const wchar_t* text, double x = 0, double y = 0) {
        answers.emplace_back(2, text, 0, sys::Point3d(x, y, 0), sys::Point2d());
    }
    void Press(int key) { answers.emplace_back(3, nullptr, key, sys::Point3d(), sys::Point2d()); }

    std::deque<sys::PromptPointResult> answers;
    std::vector<std::wstring> prompts;
    std::vector<bool> withJig;
};

class MousePlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
        column.sectionOutlines.emplace_back(v, 4);
    }
    int Run() {
        return PlaceColumnsWithMouse(
            editor, column,
            [this](CZhuGouJian& c) {
                // The same column is moved on for each pick, so its placement is copied at the
                // moment of the call.
                placements.push_back(c.placement);
                return addsEach;
            },
            [] { return false; });
    }
    CZhuGouJian column;
    PointPrompts editor;
    bool addsEach = true;
    std::vector<sys::Matrix44> placements;
};

TEST_F(MousePlacementTest, EachPickAddsOneColumnUntilCancelled) {
    editor.Pick(1000, 0);
    editor.Pick(2000, 500);
    EXPECT_EQ(Run(), 2);
    ASSERT_EQ(placements.size(), 2U);
    EXPECT_EQ(placements[0].TransformPoint2d({0, 0}), sys::Point2d(1000, 0));
    EXPECT_EQ(placements[1].TransformPoint2d({0, 0}), sys::Point2d(2000, 500));
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>(3, L"指定插入点")));
    EXPECT_EQ(editor.withJig, std::vector<bool>(3, true));
}

// The space key moves the insertion point from (0, 0) to the next corner, (400, 0), and the typed
// 45 turns the column. Neither places anything, so the four prompts are the key, the angle, the
// pick and the final cancel.
TEST_F(MousePlacementTest, SpaceAndATypedAngleAskAgainBeforeThePick) {
    editor.Press(32);
    editor.Type(L"45");
    editor.Pick(1000, 1000);
    EXPECT_EQ(Run(), 1);
    ASSERT_EQ(placements.size(), 1U);
    // (400, 0) stands at the picked point, and the column is turned by 45°.
    const sys::Point2d at = placements[0].TransformPoint2d({400, 0});
    EXPECT_NEAR(at.x, 1000, kMousePlacementEps);
    EXPECT_NEAR(at.y, 1000, kMousePlacementEps);
    const sys::Point2d along = placements[0].TransformVector2d({1, 0});
    EXPECT_NEAR(along.x, std::sqrt(0.5), kMousePlacementEps);
    EXPECT_NEAR(along.y, std::sqrt(0.5), kMousePlacementEps);
    EXPECT_EQ(editor.prompts.size(), 4U);
}

TEST_F(MousePlacementTest, AnOverlappingColumnIsNotCountedAndPlacementGoesOn) {
    addsEach = false;
    editor.Pick(0, 0);
    editor.Pick(10, 0);
    EXPECT_EQ(Run(), 0);
    // Both picks reached the callback, although it refused each column and the count stayed at 0.
    EXPECT_EQ(placements.size(), 2U);
}

// The turn asks for a start and an end point. From (100, 100) to (100, 200) is straight up, so the
// column's x axis turns to (0, 1). The end point also places the column at the start point,
// without a further pick, and then the ordinary prompt returns.
TEST_F(MousePlacementTest, F1TurnsTheColumnFromAStartTowardsAnEndPoint) {
    editor.Press(112);
    editor.Pick(100, 100);
    editor.Type(L"x", 100, 200);  // a typed text counts as the point under the cursor
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"指定插入点", L"指定插入起点", L"指定插入终点", L"指定插入点"}));
    ASSERT_EQ(placements.size(), 1U);
    const sys::Point2d along = placements[0].TransformVector2d({1, 0});
    EXPECT_NEAR(along.x, 0, kMousePlacementEps);
    EXPECT_NEAR(along.y, 1, kMousePlacementEps);
    EXPECT_EQ(placements[0].TransformPoint2d({0, 0}), sys::Point2d(100, 100));
}

// A typed text is no point: one that starts with a digit turns the column by the degrees at its
// start ("45度" by 45°), any other ("-45") ends the placement.
TEST_F(MousePlacementTest, ATypedTextStartingWithADigitTurnsAndAnyOtherEnds) {
    editor.Type(L"45度", -50, -50);
    editor.Pick(1000, 1000);
    editor.Type(L"-45", 3000, 3000);
    editor.Pick(2000, 0);
    EXPECT_EQ(Run(), 1) << "-45 ended the placement";
    ASSERT_EQ(placements.size(), 1U);
    const sys::Point2d along = placements[0].TransformVector2d({1, 0});
    EXPECT_NEAR(along.x, std::sqrt(0.5), kMousePlacementEps);
    EXPECT_NEAR(along.y, std::sqrt(0.5), kMousePlacementEps);
    // The prompts are for the angle, the pick and the -45; the last pick stays in the queue. The
    // cursor positions sent with the typed texts place no column.
    EXPECT_EQ(editor.prompts.size(), 3U);
}

TEST_F(MousePlacementTest, AtTheTurnsTwoPromptsATypedTextIsThePointUnderTheCursor) {
    editor.Press(112);
    // The text is not read as coordinates: the start is the cursor at (1000, 1000), not (5000,
    // 5000).
    editor.Type(L"5000,5000", 1000, 1000);
    editor.Type(L"x", 1000, 3000); // straight up from the start under the cursor
    EXPECT_EQ(Run(), 1);
    ASSERT_EQ(placements.size(), 1U);
    const sys::Point2d up = placements[0].TransformVector2d({1, 0});
    EXPECT_NEAR(up.x, 0, kMousePlacementEps);
    EXPECT_NEAR(up.y, 1, kMousePlacementEps);
    const sys::Point2d at = placements[0].TransformPoint2d({0, 0});
    EXPECT_NEAR(at.x, 1000, kMousePlacementEps);
    EXPECT_NEAR(at.y, 1000, kMousePlacementEps);
}

// The first run is cancelled at the start prompt, the second at the end prompt. The queue is empty
// after the first, so the same editor can be scripted again.
TEST_F(MousePlacementTest, ACancelledTurnEndsWithoutAColumn) {
    editor.Press(112);
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(placements.empty());
    editor.Press(112);
    editor.Pick(100, 100);
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(placements.empty());
}

// Unlike keys 32 and 112 in the tests above, key 13 does not lead to another prompt.
TEST_F(MousePlacementTest, AKeyTheJigDoesNotTakeEnds) {
    editor.Press(13);
    editor.Pick(0, 0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(editor.answers.size(), 1U) << "the pick after it is never asked for";
}

// The hint for a round column offers only moving the insertion point with the arrow keys; the
// other one also lists mirroring and turning.
TEST(MousePlacementHintTest, RoundAndOtherOutlines) {
    EXPECT_EQ(MousePlacementHint(true), L"【上下左右键】移动插入点；");
    EXPECT_EQ(MousePlacementHint(false), L"【空格键】切换插入点；【左右键】左右镜像；【上下键】上下镜像；"
                                         L"【Ctrl+左右键】旋转90度；【F1】旋转；【角度】旋转指定角度；");
}

} // namespace
} // namespace pellimor
