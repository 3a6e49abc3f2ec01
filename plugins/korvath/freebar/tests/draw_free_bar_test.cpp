// The free-bar draw command's body, driven by a scripted editor: the points it asks for in
// each form and a cancelled prompt.
#include "plugins/korvath/freebar/draw_free_bar.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/korvath/freebar/alone_form_values.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {
namespace {

constexpr int kPicked = 1;
constexpr int kKey = 3;

class ScriptedEditor final : public testing::NullEditor {
public:
    std::deque<sys::Point3d> picks;
    std::vector<std::wstring> prompts;
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig*) override
    {
        prompts.emplace_back(prompt);
        if (picks.empty()) {
            out = sys::PromptPointResult(kKey, L"", 27, {}, {});
            return out;
        }
        out = sys::PromptPointResult(kPicked, L"", 0, picks.front(), {});
        picks.pop_front();
        return out;
    }
};

TEST(DrawFreeBar, FourPointsInTheSpacingFormTwoInTheCountForm)
{
    const std::vector<sys::Point3d> picks{{0, 0, 0}, {3000, 0, 0}, {500, -200, 0}, {500, 1200, 0}, {7, 7, 0}};
    AloneFormValues spaced;
    ScriptedEditor four;
    four.picks.assign(picks.begin(), picks.end());
    DrawFreeBar(four, spaced, nullptr);
    EXPECT_EQ(four.prompts, (std::vector<std::wstring>{L"指定钢筋起点", L"指定钢筋终点", L"指定布置起点", L"指定布置终点"}));
    EXPECT_EQ(spaced.name, L"JIN2+");

    AloneFormValues counted;
    counted.spec = L"6C25";
    ScriptedEditor two;
    two.picks.assign(picks.begin(), picks.end());
    DrawFreeBar(two, counted, nullptr);
    EXPECT_EQ(two.prompts, (std::vector<std::wstring>{L"指定钢筋起点", L"指定钢筋终点"}));
}

TEST(DrawFreeBar, ACancelledPromptAddsNothingAndKeepsTheNumber)
{
    AloneFormValues values;
    ScriptedEditor editor;
    editor.picks = {{0, 0, 0}, {3000, 0, 0}};
    EXPECT_FALSE(DrawFreeBar(editor, values, nullptr));
    EXPECT_EQ(editor.prompts.size(), 3u);
    EXPECT_EQ(values.name, L"JIN1+");
}

} // namespace
} // namespace korvath
