// The stirrup's hook and annotation editing without a window: which end a pick chooses from
// the part a hit test answers, how a hook kind keeps the side of the end's code, how a line
// bar's hook turns over, the parts a pick renderer is told while a stirrup draws, where a
// hook's tail runs, and which annotation a stirrup links to.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/detail_editor/annotate_stirrup_command.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/stirrup_hook_commands.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"
#include "plugins/pellimor/views/zhu_lj_syt.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {
namespace {

using sys::Point2d;
using sys::PolyVertex;

constexpr std::intptr_t kStart = GuJin_TuY::kStartHookPart;
constexpr std::intptr_t kEnd = GuJin_TuY::kEndHookPart;

const std::vector<PolyVertex> kHoop{{0, 0}, {400, 0}, {400, 300}, {0, 300}, {0, 0}};
const std::vector<PolyVertex> kTie{{0, 0}, {400, 0}};

GuJin_Base Stirrup(const std::vector<PolyVertex>& path, int startHook, int endHook) {
    return GuJin_Base(path.data(), static_cast<int>(path.size()), {}, startHook, endHook, nullptr);
}

TEST(StirrupHooks, APickChoosesTheEndByThePartUnderIt) {
    struct Case {
        const std::vector<PolyVertex>* path;
        Point2d at;
        std::intptr_t part;
        StirrupEnd end;
    };
    const Case cases[] = {
        {&kHoop, {200, 0}, 1, StirrupEnd::kFirst},
        {&kHoop, {0, 150}, 4, StirrupEnd::kLast},
        {&kHoop, {400, 150}, 2, StirrupEnd::kNone},
        {&kHoop, {200, 300}, 3, StirrupEnd::kNone},
        {&kHoop, {10, 10}, kStart, StirrupEnd::kFirst},
        {&kHoop, {10, 10}, kEnd, StirrupEnd::kLast},
        {&kHoop, {200, 150}, 0, StirrupEnd::kNone},
        // A tie: the nearer vertex, the end one when half-way.
        {&kTie, {300, 0}, 1, StirrupEnd::kLast},
        {&kTie, {100, 0}, 1, StirrupEnd::kFirst},
        {&kTie, {200, 0}, 1, StirrupEnd::kLast},
        {&kTie, {0, 0}, kEnd, StirrupEnd::kLast},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickedStirrupEnd(*c.path, c.at, c.part), c.end)
            << c.at.x << "," << c.at.y << " part " << c.part;
    EXPECT_EQ(PickedStirrupEnd({{0, 0}}, {0, 0}, 1), StirrupEnd::kNone);
}

TEST(StirrupHooks, TheHookKindsCodesAndPrompts) {
    const struct {
        int kind, code;
        const wchar_t* prompt;
    } rows[] = {
        {0, 3, L"指定箍筋的弯钩<135度勾>"},
        {1, 4, L"指定箍筋的弯钩<180度勾>"},
        {2, 2, L"指定箍筋的弯钩<90度勾>"},
        {3, 0, L"指定箍筋的弯钩<无勾>"},
        {4, 0, L""},
        {-1, 0, L""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(HookCodeOfKind(row.kind), row.code) << row.kind;
        EXPECT_EQ(std::wstring(HookPromptOfKind(row.kind)), row.prompt) << row.kind;
    }
}

TEST(StirrupHooks, AKindKeepsTheSideOfTheEndsCodeAndNoHookThenGivesAPositiveOne) {
    GuJin_Base stirrup = Stirrup(kHoop, -3, 3);
    const int ninety = HookCodeOfKind(2);
    ASSERT_TRUE(SetEndHookKeepingSide(stirrup, PickedStirrupEnd(kHoop, {200, 0}, 1), ninety));
    EXPECT_EQ(stirrup.StartHook(), -2);
    EXPECT_EQ(stirrup.EndHook(), 3);
    ASSERT_TRUE(SetEndHookKeepingSide(stirrup, PickedStirrupEnd(kHoop, {0, 150}, 4), ninety));
    EXPECT_EQ(stirrup.EndHook(), 2);
    ASSERT_TRUE(SetEndHookKeepingSide(stirrup, StirrupEnd::kFirst, HookCodeOfKind(3)));
    EXPECT_EQ(stirrup.StartHook(), 0);
    ASSERT_TRUE(SetEndHookKeepingSide(stirrup, StirrupEnd::kFirst, HookCodeOfKind(1)));
    EXPECT_EQ(stirrup.StartHook(), 4) << "a cleared hook has no side left: it comes back positive";
    EXPECT_FALSE(SetEndHookKeepingSide(stirrup, StirrupEnd::kNone, 2));
    EXPECT_EQ(stirrup.StartHook(), 4);
    EXPECT_EQ(stirrup.EndHook(), 2);
}

TEST(StirrupHooks, ALineBarsHookTurnsOverAndBack) {
    GuJin_Base bar = Stirrup(kTie, -3, -2);
    ASSERT_TRUE(ReverseEndHook(bar, PickedStirrupEnd(kTie, {350, 0}, 1)));
    EXPECT_EQ(bar.EndHook(), 2);
    EXPECT_EQ(bar.StartHook(), -3);
    ASSERT_TRUE(ReverseEndHook(bar, StirrupEnd::kLast));
    EXPECT_EQ(bar.EndHook(), -2);
    EXPECT_FALSE(ReverseEndHook(bar, StirrupEnd::kNone));
    EXPECT_EQ(bar.EndHook(), -2);
}

// Records the items a pick renderer is given and the item each primitive was drawn under.
class PickRecorder final : public sys::QuickDraw::IRender {
public:
    std::intptr_t Command(int code, void*) override { return code == 100 ? kind : 0; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int) override {}
    void SetItem(const void* item) override {
        items.push_back(reinterpret_cast<std::intptr_t>(item));
        current = reinterpret_cast<std::intptr_t>(item);
    }
    void DrawLine(const Point2d& a, const Point2d& b) override { drawn.push_back({current, a, b}); }
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override {}
    void DrawPolyline(const Point2d* points, int count, double width, bool) override {
        if (count == 2) band.push_back({points[0], points[1], width, current});
    }
    void DrawBulgeSegment(const Point2d& a, const Point2d& b, double, double) override {
        drawn.push_back({current, a, b});
    }
    void DrawArc(const Point2d&, double, double, double, double) override { ++bandArcs; }
    void DrawCircle(const Point2d&, double) override {}
    void FillCircle(const Point2d&, double) override {}
    void SetTextKey(std::uint64_t) override {}
    IRender* DrawText(const wchar_t*, int, const Point2d&, double, double, int, double) override {
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const Point2d*, double, double, int, double,
                       double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0; }

    struct Piece {
        std::intptr_t item;
        Point2d from, to;
    };
    std::intptr_t kind = 2;
    std::intptr_t current = 0;
    std::vector<std::intptr_t> items;
    std::vector<Piece> drawn;
    struct BandLine {
        Point2d from, to;
        double width;
        std::intptr_t item;
    };
    std::vector<BandLine> band;
    int bandArcs = 0;
};

TEST(StirrupPick, APickRendererIsToldTheStartHookEachSegmentAndTheEndHookOfTheBand) {
    GuJin_TuY hoop(Stirrup(kHoop, 3, 3));
    PickRecorder pick;
    GuJin_TuY::PickCallback(&hoop, &pick);
    const std::vector<std::intptr_t> expected{
        reinterpret_cast<std::intptr_t>(&hoop.Path()), kStart, 1, 2, 3, 4, kEnd, 0, 0};
    EXPECT_EQ(pick.items, expected);
    // The pick sees the band where the user sees it, 12 + 4 outside the bars' centres: the
    // bottom leg (segment 1) as a line at y = -16, not the centre line.
    EXPECT_TRUE(pick.drawn.empty());
    bool bottomPicked = false, rightPicked = false;
    for (const PickRecorder::BandLine& line : pick.band) {
        if (std::fabs(line.from.y + 16) < 1e-6 && std::fabs(line.to.y + 16) < 1e-6) {
            EXPECT_EQ(line.item, 1);
            bottomPicked = true;
        }
        if (std::fabs(line.from.x - 416) < 1e-6 && std::fabs(line.to.x - 416) < 1e-6) {
            EXPECT_EQ(line.item, 2);
            rightPicked = true;
        }
    }
    EXPECT_TRUE(bottomPicked);
    EXPECT_TRUE(rightPicked);

    // A line bar of a shaped-node drawing is filled about its centre line, which the pick is
    // told part by part.
    DaYang_Quick shaped;
    shaped.mode = kShapedNodeDetail;
    GuJin_Base lineBarRecord = Stirrup(kTie, 3, 3);
    lineBarRecord.SetKind(1);
    GuJin_TuY lineBar(lineBarRecord);
    lineBar.ownerDrawing = &shaped;
    PickRecorder second;
    GuJin_TuY::PickCallback(&lineBar, &second);
    ASSERT_FALSE(second.drawn.empty());
    bool leg = false;
    for (const PickRecorder::Piece& piece : second.drawn)
        if (piece.from == Point2d(0, 0) && piece.to == Point2d(400, 0)) leg = piece.item == 1;
    EXPECT_TRUE(leg);

    // On the screen the stirrup is its band, without items: lines 8 wide standing 12 + 4
    // outside the bars' centres (below the bottom leg of this counter-clockwise hoop), with
    // round corners and hooks; the centre line itself is not drawn.
    PickRecorder screen;
    screen.kind = 1;
    hoop.Draw(&screen, false);
    EXPECT_TRUE(screen.items.empty());
    EXPECT_TRUE(screen.drawn.empty());
    ASSERT_FALSE(screen.band.empty());
    EXPECT_GT(screen.bandArcs, 0);
    bool bottom = false;
    for (const PickRecorder::BandLine& line : screen.band) {
        EXPECT_EQ(line.width, 8);
        if (std::fabs(line.from.y + 16) < 1e-6 && std::fabs(line.to.y + 16) < 1e-6) bottom = true;
    }
    EXPECT_TRUE(bottom);
}

TEST(StirrupPick, A135DegreeHookOfAClosedHoopTailsIntoTheSection) {
    for (bool counterClockwise : {true, false}) {
        std::vector<PolyVertex> path = kHoop;
        if (!counterClockwise) path = {{0, 0}, {0, 300}, {400, 300}, {400, 0}, {0, 0}};
        GuJin_TuY hoop(Stirrup(path, 3, -3));
        for (bool atStart : {true, false}) {
            Point2d from, to;
            ASSERT_TRUE(hoop.HookTail(atStart, from, to));
            EXPECT_EQ(from, Point2d(0, 0));
            EXPECT_NEAR(to.x, 30 / std::sqrt(2.0), 1e-9) << counterClockwise << atStart;
            EXPECT_NEAR(to.y, 30 / std::sqrt(2.0), 1e-9) << counterClockwise << atStart;
        }
    }
    // 90 degrees at the end of a tie: across its run, to its left.
    GuJin_TuY tie(Stirrup(kTie, 2, 2));
    Point2d from, to;
    ASSERT_TRUE(tie.HookTail(false, from, to));
    EXPECT_NEAR(to.x, 400, 1e-9);
    EXPECT_NEAR(to.y, 30, 1e-9);
    GuJin_TuY none(Stirrup(kTie, 0, 0));
    EXPECT_FALSE(none.HookTail(true, from, to));
}

YinXianBZ_TuY* AddAnnotation(DaYang_Quick& canvas, const Point2d& leaderEnd, const wchar_t* text) {
    sys::RebarAltDenseSpacingSpec notation;
    notation.Parse(text);
    auto annotation = MakeStirrupAnnotation(canvas, leaderEnd, leaderEnd + Point2d(200, 100), notation);
    YinXianBZ_TuY* raw = annotation.get();
    canvas.AddShape(annotation.release());
    return raw;
}

TEST(StirrupAnnotation, TheTextWritesTheGradeAsTheRebarSymbolAndStartsTheLeaderAtThePick) {
    DaYang_Quick canvas;
    sys::RebarAltDenseSpacingSpec notation;
    notation.Parse(L"C8@100/200");
    auto annotation = MakeStirrupAnnotation(canvas, {10, 20}, {300, 400}, notation);
    wchar_t letters[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    notation.Format(letters, true);
    ASSERT_EQ(std::wstring(letters), L"C8@100/200");
    const std::wstring& text = annotation->Text();
    ASSERT_EQ(text.size(), 10u);
    EXPECT_NE(text[0], L'C');
    EXPECT_EQ(text.substr(1), L"8@100/200");
    ASSERT_EQ(annotation->Vertices().size(), 1u);
    EXPECT_EQ(annotation->Vertices()[0], Point2d(10, 20));
    EXPECT_EQ(annotation->Anchor(), Point2d(300, 400));
    EXPECT_EQ(annotation->ownerDrawing, &canvas);
}

TEST(StirrupAnnotation, AStirrupLinksTheFirstAnnotationWhoseLeaderEndLiesWithin8OfIt) {
    DaYang_Quick canvas;
    auto* hoop = new GuJin_TuY(Stirrup(kHoop, 3, 3));
    hoop->ownerDrawing = &canvas;
    canvas.AddShape(hoop);
    // The band lies outside the hoop, 12 to 20 off its centre line.
    AddAnnotation(canvas, {200, 9}, L"C8@100"); // 9 inside the bottom leg
    AddAnnotation(canvas, {200, -29}, L"C8@100"); // 9 off the band, below
    hoop->LinkAnnotation();
    EXPECT_EQ(hoop->linkedAnnotation, nullptr);
    YinXianBZ_TuY* near = AddAnnotation(canvas, {427.5, 150}, L"C10@150"); // 7.5 off the band, right
    YinXianBZ_TuY* later = AddAnnotation(canvas, {200, 316}, L"C12@200"); // on the band, top
    hoop->LinkAnnotation();
    EXPECT_EQ(hoop->linkedAnnotation, near) << "the first in canvas order";
    canvas.RemoveShapeUnlinked(near);
    EXPECT_EQ(hoop->linkedAnnotation, nullptr);
    hoop->LinkAnnotation();
    EXPECT_EQ(hoop->linkedAnnotation, later);
    // A straight tie's band runs on its left, its start hook bending back across it.
    GuJin_TuY tailOnly(Stirrup(kTie, 3, 0));
    EXPECT_TRUE(tailOnly.PassesThroughBox(sys::Bound2d(Point2d(195, 15), Point2d(205, 17))));
    EXPECT_FALSE(tailOnly.PassesThroughBox(sys::Bound2d(Point2d(195, -17), Point2d(205, -15))));
    EXPECT_TRUE(tailOnly.PassesThroughBox(sys::Bound2d(Point2d(10, -25), Point2d(25, -15))));
}

} // namespace
} // namespace pellimor
