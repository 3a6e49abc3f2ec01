// The turn of a pile cap placed with F1, asked at its insertion point, through a scripted
// editor: typed degrees, a text that is no angle or one outside, and a point that gives the way.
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

// A typed turn is one of -360～360 degrees: a text that is no angle, or one outside, is named
// on the prompt line and the angle asked again, never read by its leading digits; 30 then
// turns the cap by 30 × 0.01745329238474369 = 0.5235988.
TEST_F(PileCapTurn, ATypedAngleThatIsNoAngleOrOutOfRangeIsSaidAndAskedAgain) {
    struct Case {
        const wchar_t* typed;
        const wchar_t* said;
    } const refused[] = {
        {L"30度", L"角度 “30度” 不是数，请输入 -360～360 之间的数"},
        {L"abc", L"角度 “abc” 不是数，请输入 -360～360 之间的数"},
        {L"400", L"角度 400 不在 -360～360 之间，请重新输入"},
        {L"-360.5", L"角度 -360.5 不在 -360～360 之间，请重新输入"},
    };
    std::vector<std::wstring> said;
    for (const Case& c : refused) {
        editor.Type(c.typed);
        said.emplace_back(c.said);
    }
    editor.Type(L"30");
    double angle = -1.0;
    ASSERT_TRUE(AskPileCapTurn(editor, nullptr, sys::Point2d(1000, 1000), &angle));
    EXPECT_NEAR(angle, 0.5235988, 1e-7);
    EXPECT_EQ(app.prompts, said);
    EXPECT_EQ(editor.prompts, std::vector<std::wstring>(std::size(refused) + 1, kPrompt));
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
