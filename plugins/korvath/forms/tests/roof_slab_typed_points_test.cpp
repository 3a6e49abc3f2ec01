// The roof-slab form's point prompts (拉通布置's direction, 多点布置's outline, 点布, the cover
// bar's two ends) driven by a scripted editor: a typed x,y goes on as the pick would, the
// next prompt's preview starting from it; a text that is no point is named on the prompt
// line and the same prompt asked again.
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "plugins/korvath/forms/cover_bar_commands.h"
#include "plugins/korvath/forms/roof_di_jig.h"
#include "plugins/korvath/forms/roof_slab_commands.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {
namespace {

constexpr const wchar_t* kRefusal = L"”不是坐标，请输入 x,y（毫米）或点取";

// Point prompts answered from the script (an empty script answers a right click); every
// other prompt is answered with nothing.
class ScriptedEditor final : public testing::NullEditor {
public:
    std::deque<sys::PromptPointResult> answers;
    std::vector<std::wstring> prompts;
    // Where each prompt's preview started: the base point given, or the jig's base point;
    // (-1, -1) for none.
    std::vector<sys::Point2d> bases;
    // The outline jig's points at each prompt that shows one.
    std::vector<std::vector<sys::Point2d>> outlines;

    void Pick(double x, double y) { answers.emplace_back(1, L"", 0, sys::Point3d(x, y, 0), sys::Point2d()); }
    // The snapped point under the cursor comes with a typed text: a typed point must not take it.
    void Type(const wchar_t* text) { answers.emplace_back(2, text, 0, sys::Point3d(-7, -7, 0), sys::Point2d()); }

    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig* jig) override
    {
        sys::Point3d base(-1, -1, 0);
        if (jig != nullptr) jig->GetBasePoint(base);
        if (auto* outline = dynamic_cast<ZrdRoofDiJin::RoofDiJig*>(jig)) outlines.push_back(outline->points);
        return Next(out, prompt, base);
    }
    sys::PromptPointResult& GetPointFrom(sys::PromptPointResult& out, const wchar_t* prompt,
                                         const sys::Point3d* base) override
    {
        return Next(out, prompt, base != nullptr ? *base : sys::Point3d(-1, -1, 0));
    }
    sys::PromptPointResult& GetPointPlain(sys::PromptPointResult& out, const wchar_t* prompt) override
    {
        return Next(out, prompt, sys::Point3d(-1, -1, 0));
    }

private:
    sys::PromptPointResult& Next(sys::PromptPointResult& out, const wchar_t* prompt, const sys::Point3d& base)
    {
        prompts.emplace_back(prompt);
        bases.emplace_back(base.x, base.y);
        if (answers.empty()) return out = sys::PromptPointResult();
        out = answers.front();
        answers.pop_front();
        return out;
    }
};

class Document final : public testing::NullDocument {
public:
    sys::Database* database = nullptr;
    sys::Editor* editor = nullptr;
    sys::Database* GetDatabase() override { return database; }
    sys::Editor* GetEditor() override { return editor; }
};

class RoofSlabTypedPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = L"RoofSlabTypedPointsForm";
        RegisterClassW(&wc);
        // The commands run only while the form is shown; what they ask it answers nothing.
        form = CreateWindowExW(0, L"RoofSlabTypedPointsForm", L"form", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100,
                               nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(form, nullptr);
        SetRoofSlabFormWindow(form);
        ASSERT_TRUE(RoofSlabFormVisible());
        database.AddFloor(10, &floor);
        database.currentFloor = 10;
        document.database = &database;
        document.editor = &editor;
        app.document = &document;
    }
    void TearDown() override
    {
        SetRoofSlabFormWindow(nullptr);
        if (form != nullptr) DestroyWindow(form);
    }
    // What the prompt line said of a refused text, in order.
    std::vector<std::wstring> Refusals() const
    {
        std::vector<std::wstring> out;
        for (const std::wstring& line : app.prompts)
            if (line.find(kRefusal) != std::wstring::npos) out.push_back(line);
        return out;
    }

    HWND form = nullptr;
    testing::FakeApplication app;
    testing::ScopedAppInstance scoped{&app};
    Document document;
    testing::FakeDatabase database;
    testing::FakeFloor floor;
    ScriptedEditor editor;
};

TEST_F(RoofSlabTypedPoints, TheDirectionOfTopBarsThroughIsTypedAsTwoPoints)
{
    editor.Type(L"x");
    editor.Type(L"1000,2000");
    editor.Type(L"４０００，６０００");
    LayTopBarsThrough();
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"指定起点", L"指定起点", L"指定终点"}));
    ASSERT_EQ(editor.bases.size(), 3u);
    EXPECT_EQ(editor.bases[2].x, 1000) << "the line to the end runs from the typed start";
    EXPECT_EQ(editor.bases[2].y, 2000);
    EXPECT_EQ(Refusals(), (std::vector<std::wstring>{L"指定起点：“x" + std::wstring(kRefusal)}));
}

// 多点布置: each typed corner goes into the outline as a picked one does: the jig holds the
// fixed corners and one more following the cursor, which starts on the last corner.
TEST_F(RoofSlabTypedPoints, TheBottomBarOutlineTakesTypedCorners)
{
    editor.Type(L"0,0");
    editor.Type(L"6000");
    editor.Type(L"6000,0");
    editor.Pick(6000, 4000);
    editor.Type(L"0,4000");
    LayBottomBarsByOutline();
    const std::vector<std::wstring> asked = {L"请指定板底筋起点", L"请指定下一点", L"请指定下一点", L"请指定下一点",
                                             L"请指定下一点", L"请指定下一点", L"请指定板底筋起点"};
    EXPECT_EQ(editor.prompts, asked);
    using Points = std::vector<sys::Point2d>;
    ASSERT_EQ(editor.outlines.size(), 5u);
    EXPECT_EQ(editor.outlines[0], (Points{{0, 0}, {0, 0}}));
    EXPECT_EQ(editor.outlines[1], (Points{{0, 0}, {0, 0}})) << "the refused 6000 added nothing";
    EXPECT_EQ(editor.outlines[2], (Points{{0, 0}, {6000, 0}, {6000, 0}}));
    EXPECT_EQ(editor.outlines[4], (Points{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}, {0, 4000}}));
    EXPECT_EQ(Refusals(), (std::vector<std::wstring>{L"请指定下一点：“6000" + std::wstring(kRefusal)}));
}

// 点布 goes on after a typed point (no panel lies there) and after a refused text; before,
// any typed text ended it.
TEST_F(RoofSlabTypedPoints, APointForBottomBarsIsTypedOrAskedAgain)
{
    editor.Type(L"3000,2000");
    editor.Type(L"B1");
    LayBottomBarsAtPoint();
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"请指定板底筋", L"请指定板底筋", L"请指定板底筋"}));
    EXPECT_EQ(Refusals(), (std::vector<std::wstring>{L"请指定板底筋：“B1" + std::wstring(kRefusal)}));
}

// The cover bar's end is asked with a line from the typed start; with no support under the
// line nothing is laid and the next bar's start is asked.
TEST_F(RoofSlabTypedPoints, TheCoverBarsEndsAreTyped)
{
    editor.Type(L"500,800");
    editor.Type(L"5000");
    editor.Type(L"5500,800");
    DrawCoverBar();
    EXPECT_EQ(editor.prompts,
              (std::vector<std::wstring>{L"指定布筋起点", L"指定布筋终点", L"指定布筋终点", L"指定布筋起点"}));
    ASSERT_EQ(editor.bases.size(), 4u);
    EXPECT_EQ(editor.bases[1].x, 500);
    EXPECT_EQ(editor.bases[1].y, 800);
    EXPECT_EQ(Refusals(), (std::vector<std::wstring>{L"指定布筋终点：“5000" + std::wstring(kRefusal)}));
}

} // namespace
} // namespace korvath
