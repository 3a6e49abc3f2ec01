// The roof-slab form's point prompts (拉通布置's direction, 多点布置's outline, 点布, 批量布置's
// range, the cover bar's two ends) driven by a scripted editor: only a pick is a point.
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

// Each command's prompts, answered in turn: a pick is a point; any typed text, "x,y" too, is no
// point and is read as each prompt reads a non-pick: 拉通布置 keeps the X direction and goes
// on to the selection, 多点布置's start and 点布 end the command, a corner ends the outline,
// 批量布置 and the cover bar end. Nothing is said of the text.
TEST_F(RoofSlabTypedPoints, ATypedTextIsNoPointAndEndsAsTheCommandsReadIt) {
    struct Answer {
        bool pick;
        double x, y;
        const wchar_t* typed;
    };
    struct Case {
        const char* name;
        void (*command)();
        std::vector<Answer> answers;
        std::vector<std::wstring> prompts;
    };
    const Case cases[] = {
        {"拉通布置 start typed", &LayTopBarsThrough, {{false, 0, 0, L"1000,2000"}}, {L"指定起点"}},
        {"拉通布置 end typed",
         &LayTopBarsThrough,
         {{true, 1000, 2000, L""}, {false, 0, 0, L"4000,6000"}},
         {L"指定起点", L"指定终点"}},
        {"多点布置 start typed", &LayBottomBarsByOutline, {{false, 0, 0, L"0,0"}}, {L"请指定板底筋起点"}},
        // One fixed corner after the start gives the rectangle (here one 5 mm thin, which
        // makes no slab); the typed corner ends the outline, and the next start is asked.
        {"多点布置 corner typed",
         &LayBottomBarsByOutline,
         {{true, 0, 0, L""}, {true, 6000, 5, L""}, {false, 0, 0, L"0,4000"}, {false, 0, 0, L"K"}},
         {L"请指定板底筋起点", L"请指定下一点", L"请指定下一点", L"请指定板底筋起点"}},
        {"多点布置 no corner",
         &LayBottomBarsByOutline,
         {{true, 0, 0, L""}, {false, 0, 0, L"6000"}},
         {L"请指定板底筋起点", L"请指定下一点"}},
        {"点布 typed", &LayBottomBarsAtPoint, {{false, 0, 0, L"3000,2000"}}, {L"请指定板底筋"}},
        {"点布 picked then typed",
         &LayBottomBarsAtPoint,
         {{true, 3000, 2000, L""}, {false, 0, 0, L"B1"}},
         {L"请指定板底筋", L"请指定板底筋"}},
        {"批量布置 start typed", &LayBottomBarsInRange, {{false, 0, 0, L"0,0"}}, {L"指定布筋范围起点"}},
        {"批量布置 end typed",
         &LayBottomBarsInRange,
         {{true, 0, 0, L""}, {false, 0, 0, L"6000,4000"}},
         {L"指定布筋范围起点", L"指定布筋范围终点[或右键确认自动布板]"}},
        {"盖筋 start typed", &DrawCoverBar, {{false, 0, 0, L"500,800"}}, {L"指定布筋起点"}},
        {"盖筋 end typed",
         &DrawCoverBar,
         {{true, 500, 800, L""}, {false, 0, 0, L"5500,800"}},
         {L"指定布筋起点", L"指定布筋终点"}},
    };
    for (const Case& c : cases) {
        // Each command starts on the bare floor: what an earlier one laid is gone.
        std::erase_if(database.objects, [](const auto& entry) { return entry.first != 10; });
        editor.answers.clear();
        editor.prompts.clear();
        app.prompts.clear();
        for (const Answer& a : c.answers) {
            if (a.pick)
                editor.Pick(a.x, a.y);
            else
                editor.Type(a.typed);
        }
        c.command();
        EXPECT_EQ(editor.prompts, c.prompts) << c.name;
        EXPECT_TRUE(editor.answers.empty()) << c.name << ": answers left unasked";
        EXPECT_EQ(Refusals(), std::vector<std::wstring>{}) << c.name;
    }
}

} // namespace
} // namespace korvath
