// The strip-footing form's drawing command, driven by a scripted editor: footings along the
// picked lines, the space key stepping the section line, names advancing per footing, and
// the end of the command at Esc or at a segment shorter than 100.
#include "plugins/korvath/stripfooting/place_strip_footings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic_jig.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {
namespace {

constexpr int kPicked = 1;
constexpr int kKey = 3;

struct Answer {
    int status;
    int key;
    sys::Point3d point;
    std::wstring text;
};

Answer At(double x, double y) { return {kPicked, 0, sys::Point3d(x, y, 0), {}}; }
Answer Key(int key) { return {kKey, key, {}, {}}; }
// A text typed with the cursor far off.
Answer Typed(const wchar_t* text) { return {2, 0, sys::Point3d(-50000, -50000, 0), text}; }

class ScriptedEditor final : public testing::NullEditor {
public:
    std::deque<Answer> answers;
    std::vector<std::wstring> prompts;
    std::vector<int> anchors;

    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig* jig) override {
        if (jig != nullptr) anchors.push_back(static_cast<ZrdShapeBasic::ZrdShapeBasicJig*>(jig)->anchor);
        return Next(out, prompt);
    }
    sys::PromptPointResult& GetPointPlain(sys::PromptPointResult& out, const wchar_t* prompt) override {
        return Next(out, prompt);
    }

private:
    sys::PromptPointResult& Next(sys::PromptPointResult& out, const wchar_t* prompt) {
        prompts.emplace_back(prompt);
        if (answers.empty()) {
            out = sys::PromptPointResult(kKey, L"", 27, {}, {});
            return out;
        }
        const Answer a = answers.front();
        answers.pop_front();
        out = sys::PromptPointResult(a.status, a.text.c_str(), a.key, a.point, {});
        return out;
    }
};

class Source final : public StripFootingSource {
public:
    StripFootingParams record;
    int taken = 0;
    int counter = 1;
    std::vector<std::wstring> names;
    void TakeRecord(StripFootingParams* out) override {
        ++taken;
        out->Assign(record);
    }
    void AdvanceName(StripFootingParams* out) override {
        out->name = L"TJ" + std::to_wstring(counter++);
        names.push_back(out->name);
    }
};

TEST(PlaceStripFootings, EachPickedLineBecomesAFootingNamedFromThePattern) {
    testing::HostFixture host;
    ScriptedEditor editor;
    editor.answers = {At(0, 0), At(10000, 0), At(0, 5000), Key(32), Key(32), At(0, 9000), Key(27)};
    Source source;
    source.record.W1 = 700;
    const int placed = PlaceStripFootings(editor, source, nullptr);
    EXPECT_EQ(placed, 2);
    EXPECT_EQ(source.taken, 1) << "the section is taken once for the whole command";
    EXPECT_EQ(source.names, (std::vector<std::wstring>{L"TJ1", L"TJ2"}));
    EXPECT_EQ(host.floor.entities.size(), 2u);
    EXPECT_EQ(editor.prompts.front(), L"指定起点");
    EXPECT_EQ(editor.prompts[1], L"指定终点");
    // The space key stepped the section line twice before the second end point: 1, 2, 3.
    EXPECT_EQ(editor.anchors, (std::vector<int>{1, 1, 2, 3}));
    EXPECT_TRUE(host.app.prompts.empty() || host.app.prompts.back().empty()) << "the prompt line is cleared at the end";
}

TEST(PlaceStripFootings, ASegmentShorterThanAHundredEndsTheCommandKeepingTheFootingsBefore) {
    testing::HostFixture host;
    ScriptedEditor editor;
    editor.answers = {At(0, 0), At(5000, 0), At(0, 1000), At(60, 1000), At(0, 2000), At(4000, 2000)};
    Source source;
    EXPECT_EQ(PlaceStripFootings(editor, source, nullptr), 1);
    EXPECT_EQ(host.floor.entities.size(), 1u);
    EXPECT_EQ(editor.answers.size(), 2u) << "nothing is asked after the short segment";
}

// Only picked points lay footings: a typed text at either prompt, a pair of coordinates too, ends
// the command, keeping the footings drawn before; the space key still steps the section line.
TEST(PlaceStripFootings, ATypedTextEndsTheCommand) {
    struct Case {
        std::deque<Answer> answers;
        int placed;
        std::size_t left; // answers never asked for
    };
    const Case cases[] = {
        {{Typed(L"0,0"), At(0, 0), At(5000, 0)}, 0, 2},
        {{At(0, 0), Typed(L"8000,0"), At(0, 0)}, 0, 1},
        {{At(0, 0), Key(32), Typed(L"W300"), At(0, 0)}, 0, 1},
        {{At(0, 0), At(5000, 0), Typed(L""), At(0, 0)}, 1, 1},
        {{At(0, 0), At(5000, 0), At(0, 1000), Typed(L"5000,1000"), At(0, 0)}, 1, 1},
    };
    for (const Case& c : cases) {
        testing::HostFixture host;
        ScriptedEditor editor;
        editor.answers = c.answers;
        Source source;
        EXPECT_EQ(PlaceStripFootings(editor, source, nullptr), c.placed);
        EXPECT_EQ(host.floor.entities.size(), static_cast<std::size_t>(c.placed));
        EXPECT_EQ(editor.answers.size(), c.left);
        EXPECT_TRUE(std::none_of(host.app.prompts.begin(), host.app.prompts.end(),
                                 [](const std::wstring& p) { return p.find(L"不是坐标") != std::wstring::npos; }));
    }
}

} // namespace
} // namespace korvath
