// The section editor's figures: the hooks a pick sets, the band a figure is drawn as (and what
// a hit on it names), moving a corner by its grip, and the drawing command's answers,
// typed lengths and failing prompts.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "plugins/mirvale/editor/draw_zhujin.h"
#include "plugins/mirvale/editor/figure_band.h"
#include "plugins/mirvale/editor/lt_dm_bianji.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"

namespace mirvale {
namespace {

GuJin_Base Figure(std::vector<sys::Point2d> points, int start, int end) {
    GuJin_Base f;
    for (const sys::Point2d& p : points)
        f.path.emplace_back(p);
    f.startHook = static_cast<std::int8_t>(start);
    f.endHook = static_cast<std::int8_t>(end);
    return f;
}

TEST(SectionHooks, APickSetsTheHookOfThePickedEndKeepingItsSign) {
    const std::vector<sys::Point2d> line = {{0, 0}, {1000, 0}};
    const std::vector<sys::Point2d> open = {{50, 105}, {50, 15}, {1150, 15}, {1150, 105}};
    struct Case {
        const char* what;
        std::vector<sys::Point2d> path;
        std::intptr_t part;
        sys::Point2d picked;
        int code;
        int start, end; // before
        int wantStart, wantEnd;
        bool set;
    } cases[] = {
        {"two vertices, nearer the first", line, 1, {300, 9}, 4, 3, 3, 4, 3, true},
        {"two vertices, halfway: the end", line, 1, {500, 9}, 4, 3, 3, 3, 4, true},
        {"two vertices, nearer the last", line, 1, {900, 9}, 2, 3, 3, 3, 2, true},
        {"two vertices, the start hook", line, kStartHookPart, {990, 9}, 0, 3, 3, 0, 3, true},
        {"the start hook", open, kStartHookPart, {60, 100}, 4, 3, 3, 4, 3, true},
        {"the first segment", open, 1, {60, 60}, 2, 3, 3, 2, 3, true},
        {"the last segment", open, 3, {1140, 60}, 2, 3, 3, 3, 2, true},
        {"the end hook", open, kEndHookPart, {1140, 100}, 4, 3, 3, 3, 4, true},
        {"a middle segment", open, 2, {600, 15}, 4, 3, 3, 3, 3, false},
        {"无钩 on -3", open, kStartHookPart, {0, 0}, 0, -3, 3, 0, 3, true},
        {"135° on -4", open, kEndHookPart, {0, 0}, 3, 3, -4, 3, -3, true},
    };
    for (const Case& c : cases) {
        GuJin_Base f = Figure(c.path, c.start, c.end);
        EXPECT_EQ(SetPickedHook(f, c.part, c.picked, c.code), c.set) << c.what;
        EXPECT_EQ(f.startHook, c.wantStart) << c.what;
        EXPECT_EQ(f.endHook, c.wantEnd) << c.what;
    }
    EXPECT_EQ(HookCodeOfKind(0), 3);
    EXPECT_EQ(HookCodeOfKind(1), 4);
    EXPECT_EQ(HookCodeOfKind(2), 2);
    EXPECT_EQ(HookCodeOfKind(3), 0);
    EXPECT_EQ(HookCodeOfKind(4), -1);
    EXPECT_EQ(std::wstring(HookPromptOfKind(1)), L"指定箍筋的弯钩<180度勾>");
    EXPECT_EQ(std::wstring(HookPromptOfKind(3)), L"指定箍筋的弯钩<无勾>");
}

// The strokes drawn, each with the part it was drawn under.
class PartSink final : public quicktest::StrokeSink {
public:
    struct Drawn {
        std::intptr_t part;
        sys::Point2d a, b;
    };
    std::vector<Drawn> drawn;

protected:
    void OnStroke(const sys::Point2d& a, const sys::Point2d& b) override {
        drawn.push_back({currentItem, a, b});
    }
};

std::vector<PartSink::Drawn> Of(const PartSink& sink, std::intptr_t part) {
    std::vector<PartSink::Drawn> found;
    for (const auto& d : sink.drawn)
        if (d.part == part) found.push_back(d);
    return found;
}

TEST(SectionHooks, AFigureIsDrawnAsABentBarWithHooksAndAHitNamesThePart) {
    LTDY_Quick canvas;
    quicktest::FakeRenderer renderer;
    canvas.renderer = &renderer;
    auto figure = std::make_unique<GuJin_TuY>(Figure({{50, 105}, {50, 15}, {1150, 15}, {1150, 105}}, 3, 0));
    GuJin_TuY* f = figure.get();
    f->canvas = &canvas;
    canvas.AddShape(figure.release());

    PartSink sink;
    f->Draw(&sink, false);
    EXPECT_EQ(sink.lastColor, 0xFF0000);
    EXPECT_EQ(sink.currentItem, 0) << "no part left set after the figure";
    ASSERT_FALSE(Of(sink, kStartHookPart).empty()) << "a 135° hook at the start";
    for (std::intptr_t segment = 1; segment <= 3; ++segment)
        EXPECT_FALSE(Of(sink, segment).empty()) << "segment " << segment;
    // The band runs beside the vertices, not through them: on the outside of the first bend,
    // 9 (wrap 6 and half the width 3) from them, so the bottom segment lies at y 6.
    bool bottomBeside = false;
    for (const auto& d : Of(sink, 2))
        bottomBeside |= d.a.y == 6.0 && d.b.y == 6.0 && d.b.x - d.a.x == 1100.0;
    EXPECT_TRUE(bottomBeside);
    // Without a hook the end stops at the last vertex's level.
    double highest = 0;
    for (const auto& d : Of(sink, kEndHookPart))
        highest = std::max({highest, d.a.y, d.b.y});
    for (const auto& d : Of(sink, 3))
        highest = std::max({highest, d.a.y, d.b.y});
    EXPECT_LE(highest, 105.0 + 1e-3);

    // A hit in the middle of the bottom band names segment 2; on the start hook's leg, the hook.
    EXPECT_EQ(f->HitPart(canvas, {600, 6}), 2);
    EXPECT_EQ(f->HitPart(canvas, {41, 60}), 1);
    const PartSink::Drawn leg = Of(sink, kStartHookPart).front();
    EXPECT_EQ(f->HitPart(canvas, (leg.a + leg.b) * 0.5), kStartHookPart);
    EXPECT_EQ(f->HitPart(canvas, {600, 300}), 0) << "nothing there";
    canvas.renderer = nullptr;
    canvas.Clear();
}

class Grips final : public sys::QuickDraw::IGripList {
public:
    sys::QuickDraw::Grip* Add(const sys::Point2d& at, void* data, bool lineOnly) override {
        grips.push_back(sys::QuickDraw::Grip{at, data, 0, nullptr, lineOnly});
        return &grips.back();
    }
    void SetKind(int) override {}
    std::vector<sys::QuickDraw::Grip> grips;
};

TEST(SectionFigureGrips, ACornerMovesByItsGripOrByATypedLengthInOneUndoStepEach) {
    LTDY_Quick canvas;
    auto figure = std::make_unique<GuJin_TuY>(Figure({{50, 105}, {50, 15}, {1150, 15}, {1150, 105}}, 3, 3));
    GuJin_TuY* f = figure.get();
    canvas.AddShape(figure.release());
    Grips grips;
    f->GetGrips(&grips);
    ASSERT_EQ(grips.grips.size(), 4u);
    EXPECT_EQ(grips.grips[2].position.x, 1150.0);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(grips.grips[2].data), 3u) << "numbered from 1";

    f->MoveGrip(grips.grips[1].data, {30, -10}, nullptr, 0, &canvas);
    EXPECT_EQ(f->path[1].point.x, 80.0);
    EXPECT_EQ(f->path[1].point.y, 5.0);
    // Typed: 200 along the drag's larger component, in its direction (here down).
    f->MoveGrip(grips.grips[3].data, {-5, -40}, L"200", 3, &canvas);
    EXPECT_EQ(f->path[3].point.x, 1150.0);
    EXPECT_EQ(f->path[3].point.y, -95.0);
    f->MoveGrip(grips.grips[0].data, {-80, 10}, L"25", 2, &canvas);
    EXPECT_EQ(f->path[0].point.x, 25.0) << "to the left";
    EXPECT_EQ(canvas.undoStack.Size(), 3u);
    canvas.Undo();
    canvas.Undo();
    EXPECT_EQ(f->path[3].point.y, 105.0);
    EXPECT_EQ(f->path[1].point.x, 80.0);
    canvas.Undo();
    EXPECT_EQ(f->path[1].point.x, 50.0);

    // The drag's preview moves a copy without a canvas: no record.
    f->MoveGrip(grips.grips[1].data, {1, 1}, nullptr, 0, nullptr);
    EXPECT_EQ(canvas.undoStack.Size(), 0u);
    f->MoveGrip(reinterpret_cast<void*>(std::uintptr_t{9}), {1, 1}, nullptr, 0, &canvas);
    EXPECT_EQ(canvas.undoStack.Size(), 0u) << "no such grip";
    canvas.Clear();
}

// What the module says on the host's prompt line.
class Prompts final : public korvath::testing::NullApplication {
public:
    std::vector<std::wstring> said;
    LRESULT ShowPrompt(const wchar_t* text) override {
        said.emplace_back(text != nullptr ? text : L"");
        return 0;
    }
};

// A length typed at a grip is the decimal number at the front of the text, 0 for none, without
// a word ("12ab" 12, "1e3" 1000, "abc" no move). Only a length past what the section's single
// precision holds is refused on the prompt line and moves nothing; the preview copy says
// nothing. The grip drags down, so the vertex at y 105 moves down by the length.
TEST(SectionFigureGrips, ATypedLengthIsItsLeadingNumber) {
    Prompts app;
    korvath::testing::ScopedAppInstance scope(&app);
    const struct {
        const wchar_t* typed;
        double y;
        const wchar_t* said; // null: nothing
    } cases[] = {
        {L"12ab", 93.0, nullptr},
        {L"12.5", 92.5, nullptr},
        {L"1e3", -895.0, nullptr},
        {L"abc", 105.0, nullptr},
        {L"-20", 125.0, nullptr},
        {L"3000000000", -2999999895.0, nullptr},
        {L"1e39", 105.0, L"长度 “1e39” 不是数，请输入 -340282346638528859811704183484516925440～340282346638528859811704183484516925440 之间的数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        LTDY_Quick canvas;
        auto figure = std::make_unique<GuJin_TuY>(Figure({{50, 105}, {50, 15}, {1150, 15}, {1150, 105}}, 3, 3));
        GuJin_TuY* f = figure.get();
        canvas.AddShape(figure.release());
        Grips grips;
        f->GetGrips(&grips);
        app.said.clear();
        const std::wstring typed = c.typed;
        f->MoveGrip(grips.grips[3].data, {-5, -40}, typed.c_str(), static_cast<int>(typed.size()), nullptr);
        EXPECT_EQ(f->path[3].point.y, c.y) << "the preview moves its copy the same";
        EXPECT_TRUE(app.said.empty()) << "the preview says nothing";
        f->path[3].point.y = 105.0;
        f->MoveGrip(grips.grips[3].data, {-5, -40}, typed.c_str(), static_cast<int>(typed.size()), &canvas);
        EXPECT_EQ(f->path[3].point.y, c.y);
        EXPECT_EQ(app.said, c.said != nullptr ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{});
        canvas.Clear();
    }
}

// Through the canvas: the figure's grips gathered, one taken at its vertex and dropped (the
// test renderer maps a pixel to a world unit).
TEST(SectionFigureGrips, ACornerDraggedOnTheCanvasMovesInOneUndoStep) {
    LTDY_Quick canvas;
    quicktest::FakeRenderer renderer;
    canvas.renderer = &renderer;
    auto figure = std::make_unique<GuJin_TuY>(Figure({{50, 105}, {50, 15}, {1150, 15}, {1150, 105}}, 3, 3));
    GuJin_TuY* f = figure.get();
    canvas.AddShape(figure.release());
    canvas.GetGrip(f);
    ASSERT_EQ(canvas.grips.size(), 4u);
    ASSERT_TRUE(canvas.HitGrip(1150, 15));
    canvas.DropGrip(1100, 40);
    EXPECT_EQ(f->path[2].point.x, 1100.0);
    EXPECT_EQ(f->path[2].point.y, 40.0);
    EXPECT_EQ(f->path[1].point.x, 50.0) << "only the dragged corner";
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
    canvas.Undo();
    EXPECT_EQ(f->path[2].point.x, 1150.0);
    canvas.renderer = nullptr;
    canvas.Clear();
}

// The drawing command's prompts, scripted: each step answers one prompt.
struct Step {
    Step() = default;
    Step(int answerIn, sys::Point2d pointIn = {}, std::wstring textIn = {}, sys::Point2d cursorIn = {})
        : answer(answerIn), point(pointIn), text(std::move(textIn)), cursor(cursorIn) {}
    int answer = 0;
    sys::Point2d point;
    std::wstring text;
    sys::Point2d cursor; // where the preview last saw the cursor
    int throws = 0;      // 1 a standard exception, 2 another
};

struct Script {
    std::vector<Step> steps;
    std::vector<std::wstring> asked;
    std::size_t next = 0;
    int operator()(const wchar_t* prompt, Draw_ZhuJin* jig, sys::Point2d* point, std::wstring* text) {
        asked.push_back(prompt);
        if (next >= steps.size()) return 0;
        const Step& s = steps[next++];
        if (s.throws == 1) throw std::runtime_error("err");
        if (s.throws == 2) throw 7;
        jig->lastCursor = s.cursor;
        *point = s.point;
        if (text != nullptr) *text = s.text;
        return s.answer;
    }
};

std::vector<GuJin_TuY*> Figures(LTDY_Quick& canvas) {
    std::vector<GuJin_TuY*> found;
    for (const auto& entry : canvas.shapes)
        if ((entry->flags & sys::QuickDraw::kRemoved) == 0)
            if (auto* f = dynamic_cast<GuJin_TuY*>(entry->shape)) found.push_back(f);
    return found;
}

TEST(SectionDrawing, ATypedLengthGoesAlongTheCursorsMainDirectionAndOnePointMakesNoFigure) {
    LTDY_Quick canvas;
    Script script;
    script.steps = {
        {1, {100, 100}},             // 指定起点
        {0},                         // a right click: one point, no figure
        {1, {100, 100}},             // 指定起点 again
        {2, {}, L"200", {90, 30}},   // 200 with the cursor lower left, mostly below
        {2, {}, L"150", {400, -90}}, // 150 with the cursor to the right
        {0},                         // the figure ends
        {0},                         // the command ends
    };
    DrawFigures(canvas, std::ref(script));
    const auto figures = Figures(canvas);
    ASSERT_EQ(figures.size(), 1u);
    ASSERT_EQ(figures[0]->path.size(), 3u);
    // Three points turning left (counter-clockwise) keep their order.
    EXPECT_EQ(figures[0]->path[1].point.x, 100.0);
    EXPECT_EQ(figures[0]->path[1].point.y, -100.0) << "200 below";
    EXPECT_EQ(figures[0]->path[2].point.x, 250.0);
    EXPECT_EQ(figures[0]->path[2].point.y, -100.0);
    EXPECT_EQ(canvas.undoStack.Size(), 1u) << "the single point left no record";
    EXPECT_EQ(script.asked.front(), L"指定起点");
    EXPECT_EQ(script.asked[1], L"指定下一点");
    canvas.Clear();
}

// At "指定起点" only a pick starts a figure: a typed text, coordinates too, ends the command as a
// right click does. At "指定下一点" a typed text is always a length, the decimal number at its
// front (0 for none): "100,-100" is 100, "abc" 0, the point placed without a word. Only a length
// past what the section's single precision holds is said, and the next point asked again.
TEST(SectionDrawing, ATypedTextEndsTheStartAndIsALengthAfterIt) {
    using Path = std::vector<sys::Point2d>;
    const std::wstring start = L"指定起点", next = L"指定下一点";
    const struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<Path> figures;
        std::vector<std::wstring> asked;
        std::vector<std::wstring> said;
    } cases[] = {
        {"coordinates at the start", {{2, {}, L"100,100"}}, {}, {start}, {}},
        {"a word at the start", {{2, {}, L"x"}}, {}, {start}, {}},
        {"coordinates after the start are a length",
         {{1, {100, 100}}, {2, {}, L"100,-100", {90, 30}}, {0}, {0}},
         {{{100, 100}, {100, 0}}},
         {start, next, next, start},
         {}},
        // Three points with no area run the other way round.
        {"a word is a length of 0",
         {{1, {100, 100}}, {2, {}, L"abc", {90, 30}}, {1, {300, 100}}, {0}, {0}},
         {{{300, 100}, {100, 100}, {100, 100}}},
         {start, next, next, next, start},
         {}},
        {"a length past single precision",
         {{1, {100, 100}}, {2, {}, L"1e39", {90, 30}}, {2, {}, L"200mm", {90, 30}}, {0}, {0}},
         {{{100, 100}, {100, -100}}},
         {start, next, next, next, start},
         {L"长度 “1e39” 不是数，请输入 -340282346638528859811704183484516925440～340282346638528859811704183484516925440 之间的数"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prompts app;
        korvath::testing::ScopedAppInstance scope(&app);
        LTDY_Quick canvas;
        Script script;
        script.steps = c.steps;
        DrawFigures(canvas, std::ref(script));
        const auto figures = Figures(canvas);
        ASSERT_EQ(figures.size(), c.figures.size());
        for (std::size_t i = 0; i < figures.size(); ++i) {
            ASSERT_EQ(figures[i]->path.size(), c.figures[i].size());
            for (std::size_t k = 0; k < c.figures[i].size(); ++k) {
                EXPECT_EQ(figures[i]->path[k].point.x, c.figures[i][k].x) << k;
                EXPECT_EQ(figures[i]->path[k].point.y, c.figures[i][k].y) << k;
            }
        }
        EXPECT_EQ(script.asked, c.asked);
        EXPECT_EQ(app.said, c.said);
        canvas.Clear();
    }
}

TEST(SectionDrawing, APromptThatThrowsAtTheStartAsksAgainAndLaterEndsWithTheFigureSoFar) {
    LTDY_Quick canvas;
    Script script;
    Step standard;
    standard.throws = 1;
    Step other;
    other.throws = 2;
    script.steps = {standard, other, {1, {0, 0}}, {1, {500, 0}}, {1, {500, 300}}, standard, {1, {9, 9}}};
    testing::internal::CaptureStdout();
    DrawFigures(canvas, std::ref(script));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Button_DrawGangJin_BUG\n") << "only the exception that is not a standard one";
    const auto figures = Figures(canvas);
    ASSERT_EQ(figures.size(), 1u) << "the figure drawn before the failure";
    EXPECT_EQ(figures[0]->path.size(), 3u);
    EXPECT_EQ(script.next, 6u) << "the command ended at the failure";
    canvas.Clear();
}

} // namespace
} // namespace mirvale
