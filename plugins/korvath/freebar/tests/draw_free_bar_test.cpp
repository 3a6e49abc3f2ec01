// The free-bar draw command's body, driven by a scripted editor: the points it asks for in
// each form, a cancelled prompt, and points typed as x,y.
#include "plugins/korvath/freebar/draw_free_bar.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "plugins/korvath/freebar/alone_form_values.h"
#include "plugins/korvath/freebar/zrd_alone.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {
namespace {

constexpr int kPicked = 1;
constexpr int kTyped = 2;
constexpr int kKey = 3;

class ScriptedEditor final : public testing::NullEditor {
public:
    std::deque<sys::Point3d> picks;
    // Texts typed instead of the picks, by the prompt's place among those asked (0 first).
    std::deque<std::pair<std::size_t, std::wstring>> typed;
    std::vector<std::wstring> prompts;
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig*) override
    {
        prompts.emplace_back(prompt);
        if (!typed.empty() && typed.front().first == prompts.size() - 1) {
            // The snapped point under the cursor comes with the text; a typed point does not take it.
            out = sys::PromptPointResult(kTyped, typed.front().second.c_str(), 0, {-9, -9, 0}, {});
            typed.pop_front();
            return out;
        }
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

// Any answer but a pick ends the command with nothing drawn and nothing said: a typed text,
// coordinates too, is no point here, at the start as at the end.
TEST(DrawFreeBar, ATypedTextAtEitherPointEndsTheCommandWithNothingDrawn)
{
    const struct {
        std::size_t prompt;
        const wchar_t* text;
    } cases[] = {{0, L"0,0"}, {1, L"3000,0"}, {1, L"３０００，０"}, {1, L"3000"}, {0, L"abc"}};
    for (const auto& c : cases) {
        testing::FakeApplication app;
        const testing::ScopedAppInstance scoped(&app);
        ScriptedEditor editor;
        editor.picks = {{0, 0, 0}, {3000, 0, 0}};
        editor.typed = {{c.prompt, c.text}};
        int filledCount = 0;
        EXPECT_FALSE(DrawFreeBar(editor, L"6C25", [&](ZrdAlone&) { ++filledCount; }, nullptr)) << c.text;
        EXPECT_EQ(editor.prompts.size(), c.prompt + 1) << c.text;
        EXPECT_EQ(filledCount, 0) << c.text;
        EXPECT_TRUE(app.prompts.empty()) << c.text;
    }
}

} // namespace
} // namespace korvath
