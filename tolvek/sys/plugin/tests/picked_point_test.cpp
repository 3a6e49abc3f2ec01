// The point prompts that read a pick and nothing else: only a pick gives a point, in plan or as
// picked; a typed text (coordinates too), a key or nothing leaves the point as it was and the
// answer for the command to read.
#include <gtest/gtest.h>

#include <string>

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_line_result.h"
#include "tolvek/sys/prompt/prompt_lines_result.h"
#include "tolvek/sys/prompt/prompt_parts_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace sys {
namespace {

// An editor that answers each point prompt with one scripted answer and notes which prompt
// was asked, with what.
class OneAnswerEditor final : public Editor {
public:
    explicit OneAnswerEditor(const PromptPointResult& answer) : answer_(answer) {}

    PromptPointResult& GetPoint(PromptPointResult& out, const wchar_t* prompt, DrawJig* jig) override {
        return Answer(out, L"GetPoint", prompt, jig, nullptr);
    }
    PromptPointResult& GetPointFrom(PromptPointResult& out, const wchar_t* prompt,
                                    const Point3d* base) override {
        return Answer(out, L"GetPointFrom", prompt, nullptr, base);
    }
    PromptPointResult& GetPointPlain(PromptPointResult& out, const wchar_t* prompt) override {
        return Answer(out, L"GetPointPlain", prompt, nullptr, nullptr);
    }
    PromptEntityResult& GetEntity(PromptEntityResult& out, const wchar_t*, PromptFilter) override {
        return out;
    }
    PromptEntitysResult& GetEntities(PromptEntitysResult& out, const wchar_t*, PromptFilter) override {
        return out;
    }
    PromptCadEntitysResult& GetCadEntitiesInBox(PromptCadEntitysResult& out, const Bound2d&,
                                                CadEntityFilter) override {
        return out;
    }
    PromptCadEntitysResult& GetCadEntities(PromptCadEntitysResult& out, const wchar_t*,
                                           CadEntityFilter) override {
        return out;
    }
    PromptCadEntityResult& GetCadEntity(PromptCadEntityResult& out, const wchar_t*,
                                        CadEntityFilter) override {
        return out;
    }
    LRESULT ShowDialog(ui::Control*) override { return 0; }
    LRESULT ShowPanel(ui::Control*) override { return 0; }
    void GetViewMatrix(Matrix44&) override {}
    void SetStandardView(int) override {}
    void SetViewRotation(const Point2d&) override {}
    void MeasureDrawable(Bound2d&, CadEntity*) override {}
    void MeasureEntity(Bound3d&, Entity*) override {}
    void SetHidden(const std::vector<Entity*>*) override {}
    PromptPartsResult& GetParts(PromptPartsResult& out, const wchar_t*, int, CadEntityFilter) override {
        return out;
    }
    bool QueryRegions(RegionSet*, const Point2d&, std::vector<Point2d>&) override { return false; }
    bool FindRegion(const Point2d&, std::vector<Point2d>&, const char* const*) override { return false; }
    RegionSet* BuildRegions(const char* const*) override { return nullptr; }
    void FreeRegions(RegionSet*) override {}
    PromptLineResult& GetLine(PromptLineResult& out, const wchar_t*, int, DrawJig*) override { return out; }
    PromptLinesResult& GetLines(PromptLinesResult& out, const wchar_t*, int, DrawJig*) override {
        return out;
    }
    double MeasureText(const wchar_t*, float, float) override { return 0.0; }
    LRESULT RunOnUiThread(ViewThreadFunction, LPARAM) override { return 0; }
    int PickInView(EntityDrawFunction, Entity*, const Bound3d&, std::vector<DepthHit>&) override { return 0; }
    void HideDrawingLayer(const wchar_t*) override {}
    void DropCachedDrawing(Entity*) override {}

    std::wstring slot;
    std::wstring prompt;
    DrawJig* jig = nullptr;
    const Point3d* base = nullptr;

private:
    PromptPointResult& Answer(PromptPointResult& out, const wchar_t* slotName, const wchar_t* asked,
                              DrawJig* preview, const Point3d* from) {
        slot = slotName;
        prompt = asked;
        jig = preview;
        base = from;
        return out = answer_;
    }

    PromptPointResult answer_;
};

// A preview that draws nothing: the prompt only hands it on.
class StillJig final : public DrawJig {
public:
    void Draw(const JigCursor&, WorldDraw*) override {}
};

constexpr wchar_t kAsk[] = L"指定插入点";
const Point3d kSnapped(1200.5, -300, 4500);
const Point3d kUntouched(-7, -7, -7);

// Each answer a point prompt can give, and whether it is a pick.
const struct {
    PromptPointResult answer;
    bool picked;
} kAnswers[] = {
    {PromptPointResult(1, nullptr, 0, kSnapped, Point2d(17, 23)), true},
    {PromptPointResult(2, L"100,200", 0, kSnapped, Point2d(17, 23)), false}, // coordinates typed
    {PromptPointResult(3, nullptr, 27, kSnapped, Point2d(17, 23)), false},   // a key
    {PromptPointResult(0, nullptr, 0, kSnapped, Point2d(17, 23)), false},    // right button, cancelled
};

void ExpectPoint(const Point3d& point, bool picked) {
    const Point3d& expected = picked ? kSnapped : kUntouched;
    EXPECT_EQ(point.x, expected.x);
    EXPECT_EQ(point.y, expected.y);
    EXPECT_EQ(point.z, expected.z);
}

void ExpectPoint(const Point2d& point, bool picked) {
    const Point3d& expected = picked ? kSnapped : kUntouched;
    EXPECT_EQ(point.x, expected.x);
    EXPECT_EQ(point.y, expected.y);
}

TEST(PickedPoint, OnlyAPickGivesThePointInPlanOrAsPicked) {
    for (const auto& c : kAnswers) {
        SCOPED_TRACE(c.answer.Status());
        Point3d asPicked = kUntouched;
        Point2d inPlan(kUntouched.x, kUntouched.y);
        EXPECT_EQ(PickedPoint(c.answer, &asPicked), c.picked);
        EXPECT_EQ(PickedPoint(c.answer, &inPlan), c.picked);
        ExpectPoint(asPicked, c.picked);
        ExpectPoint(inPlan, c.picked);
        EXPECT_EQ(PickedPoint(c.answer, static_cast<Point3d*>(nullptr)), c.picked);
        EXPECT_EQ(PickedPoint(c.answer, static_cast<Point2d*>(nullptr)), c.picked);
    }
}

TEST(PickedPoint, EachPromptAsksItsSlotAndLeavesTheAnswerToTheCommand) {
    StillJig jig;
    DrawJig* const someJig = &jig;
    for (const auto& c : kAnswers) {
        SCOPED_TRACE(c.answer.Status());
        // A stale answer from an earlier prompt is not what the command reads.
        const PromptPointResult stale(2, L"stale", 0, kUntouched, Point2d());
        const auto expectAnswer = [&](const PromptPointResult& answer) {
            EXPECT_EQ(answer.Status(), c.answer.Status());
            EXPECT_EQ(answer.Key(), c.answer.Key());
            EXPECT_EQ(answer.TypedText(), c.answer.TypedText());
        };
        {
            OneAnswerEditor editor(c.answer);
            PromptPointResult answer = stale;
            Point2d point(kUntouched.x, kUntouched.y);
            EXPECT_EQ(AskPickedPoint(editor, kAsk, someJig, answer, &point), c.picked);
            EXPECT_EQ(editor.slot, L"GetPoint");
            EXPECT_EQ(editor.prompt, kAsk);
            EXPECT_EQ(editor.jig, someJig);
            ExpectPoint(point, c.picked);
            expectAnswer(answer);
        }
        {
            OneAnswerEditor editor(c.answer);
            PromptPointResult answer = stale;
            Point3d point = kUntouched;
            EXPECT_EQ(AskPickedPoint(editor, kAsk, nullptr, answer, &point), c.picked);
            EXPECT_EQ(editor.slot, L"GetPoint");
            EXPECT_EQ(editor.jig, nullptr);
            ExpectPoint(point, c.picked);
            expectAnswer(answer);
        }
        {
            OneAnswerEditor editor(c.answer);
            PromptPointResult answer = stale;
            Point2d point(kUntouched.x, kUntouched.y);
            EXPECT_EQ(AskPickedPointPlain(editor, kAsk, answer, &point), c.picked);
            EXPECT_EQ(editor.slot, L"GetPointPlain");
            ExpectPoint(point, c.picked);
            expectAnswer(answer);
        }
        {
            OneAnswerEditor editor(c.answer);
            PromptPointResult answer = stale;
            Point3d point = kUntouched;
            EXPECT_EQ(AskPickedPointPlain(editor, kAsk, answer, &point), c.picked);
            EXPECT_EQ(editor.slot, L"GetPointPlain");
            ExpectPoint(point, c.picked);
            expectAnswer(answer);
        }
        {
            OneAnswerEditor editor(c.answer);
            PromptPointResult answer = stale;
            const Point3d from(10, 20, 0);
            Point3d point = kUntouched;
            EXPECT_EQ(AskPickedPointFrom(editor, kAsk, &from, answer, &point), c.picked);
            EXPECT_EQ(editor.slot, L"GetPointFrom");
            EXPECT_EQ(editor.base, &from);
            ExpectPoint(point, c.picked);
            expectAnswer(answer);
        }
        {
            // A command that wants only whether the user picked passes no point.
            OneAnswerEditor editor(c.answer);
            PromptPointResult answer;
            EXPECT_EQ(AskPickedPoint(editor, kAsk, nullptr, answer, static_cast<Point2d*>(nullptr)),
                      c.picked);
        }
    }
}

} // namespace
} // namespace sys
