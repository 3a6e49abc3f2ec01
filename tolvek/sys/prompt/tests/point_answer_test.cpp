// Points typed at a point prompt: which texts read as absolute plan coordinates, how a
// drawing command's answer gives the same point for a pick and for a typed "x,y", and the
// prompt asked again, with the text named, after a typed text that is no point; a canvas's
// prompt, which keeps the words it reads of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/prompt/point_answer.h"
#include "tolvek/sys/prompt/typed_plan_point.h"

namespace {

TEST(TypedPlanPoint, ReadsOnlyPlainDecimalCoordinates) {
    struct Case {
        std::wstring text;
        bool read;
        double x, y;
    };
    const Case cases[] = {
        {L"0,0", true, 0, 0},
        {L" 1500.5 , -3000 ", true, 1500.5, -3000},
        {L"１０，２０", true, 10, 20},          // full-width digits and comma
        {L"6000\u3000,0", true, 6000, 0},        // the ideographic space
        {L"10,20,30", true, 10, 20},             // z is not read
        {L"1e3,-2E3", true, 1000, -2000},
        {L"1e9,-1e9", true, 1e9, -1e9},          // the bound itself
        {L"10", false, 0, 0},
        {L"abc", false, 0, 0},
        {L"10,", false, 0, 0},
        {L",10", false, 0, 0},
        {L"10,20,30,40", false, 0, 0},
        {L"inf,0", false, 0, 0},
        {L"0,nan", false, 0, 0},
        {L"0x10,0", false, 0, 0},
        {L"2e9,0", false, 0, 0},
        {L"1e400,0", false, 0, 0},
        {L"", false, 0, 0},
        {L"10;20", false, 0, 0},
        {L"10 20", false, 0, 0},
        {L"W300", false, 0, 0},
        {L"10,20x", false, 0, 0},
        {std::wstring(255, L'9'), false, 0, 0},
        {std::wstring(120, L'9') + L"," + std::wstring(120, L'9'), false, 0, 0},
        {L"1," + std::wstring(250, L'0') + L"2", true, 1, 2},
    };
    for (const Case& c : cases) {
        sys::Point2d at(-1, -1);
        EXPECT_EQ(sys::ReadTypedPlanPoint(c.text, &at), c.read) << c.text.size();
        if (c.read) {
            EXPECT_DOUBLE_EQ(at.x, c.x) << c.text.size();
            EXPECT_DOUBLE_EQ(at.y, c.y) << c.text.size();
        } else {
            EXPECT_EQ(at.x, -1) << c.text.size();
        }
    }
}

sys::PromptPointResult UserAnswer(int status, const wchar_t* text, int key = 0) {
    // The snapped point under the cursor comes with every answer; a typed point must not take it.
    return sys::PromptPointResult(status, text, key, sys::Point3d(111, 222, 333), sys::Point2d(5, 6));
}

TEST(PointAnswer, APickAndATypedPointBothGiveAPoint) {
    struct Case {
        sys::PromptPointResult answer;
        bool point;
        sys::Point3d at;
    };
    const Case cases[] = {
        {UserAnswer(1, L""), true, {111, 222, 333}},
        {UserAnswer(2, L"6000,0"), true, {6000, 0, 0}},
        {UserAnswer(2, L"-1500,２５００"), true, {-1500, 2500, 0}},
        {UserAnswer(2, L"6000"), false, {}},
        {UserAnswer(2, L"C"), false, {}},
        {UserAnswer(2, L""), false, {}},
        {UserAnswer(3, L"", 27), false, {}},
        {UserAnswer(3, L"", 32), false, {}},
        {UserAnswer(0, L""), false, {}},
        // Text left in a result of another status is not read.
        {UserAnswer(0, L"10,20"), false, {}},
        {UserAnswer(3, L"10,20", 27), false, {}},
    };
    for (const Case& c : cases) {
        sys::Point3d at(-7, -7, -7);
        sys::Point2d plan(-7, -7);
        EXPECT_EQ(sys::PickedOrTypedPoint(c.answer, &at), c.point) << c.answer.TypedText().size();
        EXPECT_EQ(sys::PickedOrTypedPoint(c.answer, &plan), c.point);
        if (c.point) {
            EXPECT_EQ(at.x, c.at.x);
            EXPECT_EQ(at.y, c.at.y);
            EXPECT_EQ(at.z, c.at.z);
            EXPECT_EQ(plan.x, c.at.x);
            EXPECT_EQ(plan.y, c.at.y);
        } else {
            EXPECT_EQ(at.x, -7);
            EXPECT_EQ(plan.x, -7);
        }
    }
}

class PromptLine : public test::FakeApplication {
public:
    std::vector<std::wstring> lines;
    LRESULT ShowPrompt(const wchar_t* text) override {
        lines.emplace_back(text ? text : L"");
        return 0;
    }
};

class AskedPoint : public ::testing::Test {
protected:
    void SetUp() override { sys::SetAppInstance(&app); }
    void TearDown() override { sys::SetAppInstance(nullptr); }

    // Asks as a command does; the user's answers are taken in turn.
    bool Ask(std::vector<sys::PromptPointResult> answers, sys::Point2d* at) {
        asked = 0;
        return sys::AskPickedOrTypedPoint(
            L"指定梁跨起点", [&](sys::PromptPointResult& r, const wchar_t*) { r = answers.at(asked++); }, answer,
            at);
    }

    PromptLine app;
    sys::PromptPointResult answer;
    std::size_t asked = 0;
};

TEST_F(AskedPoint, ATextThatIsNoPointIsNamedAndAskedAgain) {
    sys::Point2d at;
    ASSERT_TRUE(Ask({UserAnswer(2, L"abc"), UserAnswer(2, L"nan,nan"), UserAnswer(2, L"0,6000")}, &at));
    EXPECT_EQ(asked, 3u);
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 6000);
    ASSERT_EQ(app.lines.size(), 2u);
    EXPECT_EQ(app.lines[0], L"指定梁跨起点：“abc”不是坐标，请输入 x,y（毫米）或点取");
    EXPECT_EQ(app.lines[1], L"指定梁跨起点：“nan,nan”不是坐标，请输入 x,y（毫米）或点取");
}

TEST_F(AskedPoint, AnyOtherAnswerEndsTheAskingAndIsKept) {
    struct Case {
        sys::PromptPointResult last;
        bool point;
    };
    const Case cases[] = {
        {UserAnswer(1, L""), true},
        {UserAnswer(0, L""), false},
        {UserAnswer(3, L"", 27), false},
        {UserAnswer(3, L"", 32), false},
    };
    for (const Case& c : cases) {
        app.lines.clear();
        sys::Point2d at(-1, -1);
        EXPECT_EQ(Ask({UserAnswer(2, std::wstring(255, L'x').c_str()), c.last}, &at), c.point);
        EXPECT_EQ(asked, 2u);
        EXPECT_EQ(answer.Status(), c.last.Status());
        EXPECT_EQ(answer.Key(), c.last.Key());
        EXPECT_EQ(app.lines.size(), 1u);
        EXPECT_EQ(at.x, c.point ? 111 : -1);
    }
}

// A canvas's answers in turn: the status, the point a pick gives, the text a typing gives.
struct CanvasAnswer {
    int status;
    sys::Point2d picked;
    const wchar_t* typed;
};

class AskedCanvasPoint : public AskedPoint {
protected:
    // Asks as a canvas command does; `words` are the texts the prompt reads of its own.
    int Ask(std::vector<CanvasAnswer> answers, std::vector<std::wstring> words, sys::Point2d* at,
            std::wstring* text) {
        asked = 0;
        const auto ask = [&](const wchar_t* prompt, sys::Point2d* point, std::wstring* typed) {
            prompts.emplace_back(prompt);
            const CanvasAnswer& a = answers.at(asked++);
            if (a.status == 1) *point = a.picked;
            if (a.status == 2) *typed = a.typed;
            return a.status;
        };
        const auto reads = [&](const std::wstring& t) {
            return std::find(words.begin(), words.end(), t) != words.end();
        };
        return sys::AskCanvasPoint(L"指定第1点", ask, reads, at, text);
    }
    std::vector<std::wstring> prompts;
};

TEST_F(AskedCanvasPoint, ATypedPointIsThePickTheWordsAreKeptAndOtherTextsAskedAgain) {
    struct Case {
        std::vector<CanvasAnswer> answers;
        int status;
        sys::Point2d at;        // with status 1
        const wchar_t* text;    // with status 2
        std::size_t refused;    // texts named on the prompt line
    };
    const Case cases[] = {
        {{{1, {40, 50}, L""}}, 1, {40, 50}, L"", 0},
        {{{2, {}, L"1500,-２００"}}, 1, {1500, -200}, L"", 0},
        // "1" is a word of the prompt; a point typed is a point even where words are read.
        {{{2, {}, L"1"}}, 2, {-1, -1}, L"1", 0},
        {{{2, {}, L"abc"}, {2, {}, L"30"}, {2, {}, L"0,0"}}, 1, {0, 0}, L"", 2},
        {{{2, {}, L"abc"}, {0, {}, L""}}, 0, {-1, -1}, L"", 1},
    };
    for (const Case& c : cases) {
        app.lines.clear();
        prompts.clear();
        sys::Point2d at(-1, -1);
        std::wstring text;
        EXPECT_EQ(Ask(c.answers, {L"1", L"2"}, &at, &text), c.status);
        EXPECT_EQ(asked, c.answers.size()) << "asked until a pick, a point, a word or a cancel";
        EXPECT_EQ(prompts, std::vector<std::wstring>(c.answers.size(), L"指定第1点"));
        EXPECT_EQ(at.x, c.at.x);
        EXPECT_EQ(at.y, c.at.y);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(app.lines.size(), c.refused);
    }
    EXPECT_EQ(app.lines.back(), L"指定第1点：“abc”不是坐标，请输入 x,y（毫米）或点取");

    // Without words of its own every text that is no point is refused.
    app.lines.clear();
    sys::Point2d at;
    std::vector<CanvasAnswer> answers = {{2, {}, L"1"}, {2, {}, L"７,８"}};
    asked = 0;
    EXPECT_EQ(sys::AskCanvasPoint(
                  L"指定第2点",
                  [&](const wchar_t*, sys::Point2d*, std::wstring* typed) {
                      *typed = answers.at(asked).typed;
                      return answers.at(asked++).status;
                  },
                  &at),
              1);
    EXPECT_EQ(at.x, 7);
    EXPECT_EQ(at.y, 8);
    ASSERT_EQ(app.lines.size(), 1u);
    EXPECT_EQ(app.lines[0], L"指定第2点：“1”不是坐标，请输入 x,y（毫米）或点取");
}

} // namespace
