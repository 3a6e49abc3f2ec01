// The turn of a pile cap placed with F1, asked at its insertion point, through a scripted
// editor: typed degrees, read from the front of the text, and a point that gives the way.
#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "plugins/korvath/forms/pile_form/pile_cap_turn.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {
namespace {

constexpr const wchar_t* kPrompt = L"输入角度/指定插入点";

// Point prompts answered from the script; an empty script answers a cancel.
class ScriptedEditor final : public testing::NullEditor {
public:
    std::deque<sys::PromptPointResult> answers;
    std::vector<std::wstring> prompts;

    // The point under the cursor comes with a typed text: a typed angle must not take it.
    void Type(const wchar_t* text) { answers.emplace_back(2, text, 0, sys::Point3d(-7, -7, 0), sys::Point2d()); }
    void Pick(double x, double y) { answers.emplace_back(1, L"", 0, sys::Point3d(x, y, 0), sys::Point2d()); }

    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig*) override {
        prompts.emplace_back(prompt != nullptr ? prompt : L"");
        if (answers.empty()) return out = sys::PromptPointResult();
        out = answers.front();
        answers.pop_front();
        return out;
    }
};

class PileCapTurn : public ::testing::Test {
protected:
    testing::FakeApplication app;
    testing::ScopedAppInstance scoped{&app};
    ScriptedEditor editor;
};

// Any typed text is a turn: the degrees of the number at its front times
// 0.01745329238474369, 0 without a number, and 0 for a turn above 6.2831; nothing is said and
// the angle is not asked again. An empty text ends the placement.
TEST_F(PileCapTurn, ATypedTextIsTheDegreesAtItsFront) {
    constexpr double kDegree = 0.01745329238474369;
    struct Case {
        const wchar_t* typed;
        bool turned;
        double angle;
    } const cases[] = {
        {L"30", true, 30 * kDegree},
        {L"90", true, 90 * kDegree},
        {L"45度", true, 45 * kDegree},
        {L"30.5abc", true, 30.5 * kDegree},
        {L"abc", true, 0.0},
        {L"-45", true, -45 * kDegree},
        {L"-360.5", true, -360.5 * kDegree},
        {L"360", true, 0.0}, // 6.2831853 is above 6.2831
        {L"359.9", true, 359.9 * kDegree},
        {L"400", true, 0.0},
        {L"3000,3000", true, 0.0},
        {L"", false, -1.0},
    };
    for (const Case& c : cases) {
        app.prompts.clear();
        editor.prompts.clear();
        editor.Type(c.typed);
        double angle = -1.0;
        EXPECT_EQ(AskPileCapTurn(editor, nullptr, sys::Point2d(1000, 1000), &angle), c.turned) << c.typed;
        EXPECT_NEAR(angle, c.angle, 1e-12) << c.typed;
        EXPECT_TRUE(app.prompts.empty()) << c.typed;
        EXPECT_EQ(editor.prompts, std::vector<std::wstring>{kPrompt}) << c.typed;
        editor.answers.clear();
    }
}

// A point picked gives the way from the insertion point: (2000, 2000) from (1000, 1000) is a
// turn of 45°, pi / 4; a cancel turns nothing and says nothing.
TEST_F(PileCapTurn, APickedPointGivesTheWayAndACancelNone) {
    editor.Pick(2000, 2000);
    double angle = -1.0;
    ASSERT_TRUE(AskPileCapTurn(editor, nullptr, sys::Point2d(1000, 1000), &angle));
    EXPECT_NEAR(angle, std::atan(1.0), 1e-12);
    EXPECT_FALSE(AskPileCapTurn(editor, nullptr, sys::Point2d(1000, 1000), &angle));
    EXPECT_TRUE(app.prompts.empty());
}

} // namespace
} // namespace korvath
