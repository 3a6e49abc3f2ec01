// The format painter, the row copy, the end kinds, extending and re-anchoring ends on the
// editor's canvas with the computed two-span beam, and the operations' announcements: each
// change one undo step, an empty one none.
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/editor/bar_edit_keywords.h"
#include "plugins/korvath/editor/beam_edit_commands.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_announcements.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "plugins/korvath/editor/quick_ring_shape.h"
#include "plugins/korvath/editor/tests/two_span_beam.h"
#include "plugins/korvath/recognition/span_annotation_text.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/supports/beam_support.h"

namespace korvath {
namespace {

// A point on the row's straight part at x.
sys::Point2d OnRow(const QuickRebarRowShape& row, double x) {
    return sys::Point2d(x, row.outline.at(static_cast<std::size_t>(row.StartHookPoints())).y);
}

using testing::HoopsOf;
using testing::Row;

class BeamEditToolsTest : public ::testing::Test, public testing::TwoSpanBeam {
protected:
    void SetUp() override { EditorState().step = 0; }
    static std::size_t Records(BeamEditForm& form) { return form.helpDraw.undoStack.Size(); }
};

TEST_F(BeamEditToolsTest, TheFormatPainterStraightensEachTargetBarToTheReferenceAndSkipsTheReferenceItself) {
    bottom.records[0] = Row(2, 1, 3, 300, 5000, 40, 20);
    bottom.records[0].SetName(L"底筋一");
    auto form = Open();
    QuickRebarRowShape* reference = Rows(*form, 1)[0];
    QuickRebarRowShape* target = Rows(*form, 2)[0];
    const RebarShapeEdit referenceBefore = reference->barRecord;
    ASSERT_EQ(BeamEditFormatRows(form->helpDraw, *reference, {reference, target}), 1);
    EXPECT_EQ(Records(*form), 1u);
    const RebarShapeEdit& r = target->barRecord;
    EXPECT_EQ(r.spec.diameter, 25);
    ASSERT_EQ(r.lines.size(), 3u);
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
        ASSERT_EQ(r.lines[i].path.size(), 2u);
        EXPECT_DOUBLE_EQ(r.lines[i].path.front().x, -200);
        EXPECT_DOUBLE_EQ(r.lines[i].path.back().x, 12200);
        // Each bar stays on its own line.
        EXPECT_DOUBLE_EQ(r.lines[i].path.front().y, 40.0 * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(r.lines[i].path.front().z, 40);
    }
    EXPECT_EQ(r.Kind(), 2);
    EXPECT_EQ(r.name, L"底筋一");
    EXPECT_TRUE(target->modified);
    EXPECT_TRUE(reference->barRecord.Equals(referenceBefore));
    ASSERT_TRUE(form->helpDraw.Undo());
    EXPECT_EQ(Rows(*form, 2)[0]->barRecord.spec.diameter, 20);
    // Only the reference, or a free-drawn row, changes nothing and leaves no record.
    QuickRebarRowShape* drawn = BeamEditAddFreeDrawnRow(form->helpDraw, {{0, -3000}, {300, -3000}}, RebarSpecN{});
    ASSERT_NE(drawn, nullptr);
    const std::size_t before = Records(*form);
    EXPECT_EQ(BeamEditFormatRows(form->helpDraw, *reference, {reference, drawn}), 0);
    EXPECT_EQ(Records(*form), before);
}

TEST_F(BeamEditToolsTest, ACopiedRowIsAWhiteAddedRowWhereClickedAndAFreeDrawnOneStaysFreeDrawn) {
    side.records[0].lines[0].flags = 3;
    auto form = Open();
    QuickRebarRowShape* source = Rows(*form, 2)[0];
    QuickRebarRowShape* pasted = BeamEditPasteRow(form->helpDraw, *source, -5000);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(Records(*form), 1u);
    EXPECT_EQ(pasted->barRecord.positionCode, 5);
    EXPECT_EQ(pasted->barRecord.y, -5000);
    EXPECT_EQ(pasted->colour, 0xFFFFFF);
    EXPECT_EQ(pasted->rowKind, QuickRebarRowShape::kBottom);
    EXPECT_EQ(pasted->barRecord.lines.size(), source->barRecord.lines.size());
    EXPECT_DOUBLE_EQ(pasted->barRecord.lines.front().path.back().x, EndX(*source));
    // An added row is no copy source any more; a span still is.
    EXPECT_FALSE(IsCopySourceShape(pasted));
    EXPECT_TRUE(IsCopySourceShape(source));
    std::vector<QuickKuaShape*> spans;
    form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    ASSERT_FALSE(spans.empty());
    EXPECT_TRUE(IsCopySourceShape(spans.front()));
    // Side bars lose their flags.
    QuickRebarRowShape* sideCopy = BeamEditPasteRow(form->helpDraw, *Rows(*form, 3)[0], -6000);
    ASSERT_NE(sideCopy, nullptr);
    EXPECT_EQ(sideCopy->barRecord.lines.front().flags, 0);
    QuickRebarRowShape* drawn = BeamEditAddFreeDrawnRow(form->helpDraw, {{0, -3000}, {300, -3000}}, RebarSpecN{});
    ASSERT_NE(drawn, nullptr);
    QuickRebarRowShape* again = BeamEditPasteRow(form->helpDraw, *drawn, -7000);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->barRecord.positionCode, 6);
    const std::size_t rows = Rows(*form, 2).size();
    ASSERT_TRUE(form->helpDraw.Undo()); // the free-drawn copy
    ASSERT_TRUE(form->helpDraw.Undo()); // the free-drawn row
    ASSERT_TRUE(form->helpDraw.Undo()); // the side copy
    ASSERT_TRUE(form->helpDraw.Undo()); // the bottom copy
    EXPECT_EQ(Rows(*form, 2).size(), rows - 1);
}

// A support item of span 1 onto the items of span 2: each paste one undo step of the canvas,
// the working copy's span following the shapes through undo and redo, the beam saved with
// what the shapes show and left alone when the editor is closed unsaved.
TEST_F(BeamEditToolsTest, AnAnnotationItemPastedOntoAnotherSpansItemIsOneUndoStepAndIsSaved) {
    SetAnnotationText(*stored.GetSpan(0), kAnnotationTopLeft, L"4C25", &stored);
    SetAnnotationText(*stored.GetSpan(1), kAnnotationTopLeft, L"2C25", &stored);
    SetAnnotationText(*stored.GetSpan(1), kAnnotationBottomMiddle, L"3C20", &stored);
    const auto text = [](const BeamSpanModel& span, wchar_t letter) {
        std::wstring out;
        span.AnnotationText(out, letter);
        return out;
    };
    {
        auto form = Open();
        std::vector<QuickKuaShape*> spans;
        form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
        ASSERT_EQ(spans.size(), 2u);
        // The support item stands left-aligned above the span's start, the bottom item
        // centred under its middle; away from both the pick finds none.
        EXPECT_EQ(spans[0]->AnnotationAt(form->helpDraw, {100, 500}), kAnnotationTopLeft);
        EXPECT_EQ(spans[1]->AnnotationAt(form->helpDraw, {9000, -300}), kAnnotationBottomMiddle);
        EXPECT_EQ(spans[1]->AnnotationAt(form->helpDraw, {9000, 500}), 0) << "an empty item is not drawn";
        EXPECT_EQ(spans[0]->AnnotationAt(form->helpDraw, {3000, 0}), 0);
        const std::wstring copied = spans[0]->AnnotationText(kAnnotationTopLeft);
        ASSERT_EQ(copied, L"4C25");

        EXPECT_FALSE(BeamEditPasteAnnotation(form->helpDraw, *spans[1], 0, copied)) << "no item under the pick";
        EXPECT_EQ(Records(*form), 0u);
        ASSERT_TRUE(BeamEditPasteAnnotation(form->helpDraw, *spans[1], kAnnotationTopLeft, copied));
        ASSERT_TRUE(BeamEditPasteAnnotation(form->helpDraw, *spans[1], kAnnotationBottomMiddle, copied));
        EXPECT_FALSE(BeamEditPasteAnnotation(form->helpDraw, *spans[1], kAnnotationBottomMiddle, copied)) << "the same text";
        EXPECT_EQ(Records(*form), 2u);
        EXPECT_EQ(text(*copy->GetSpan(1), L'n'), L"4C25");
        EXPECT_EQ(text(*copy->GetSpan(1), L'm'), L"4C25");
        form->OnUndo();
        EXPECT_EQ(spans[1]->AnnotationText(kAnnotationBottomMiddle), L"3C20");
        EXPECT_EQ(text(*copy->GetSpan(1), L'm'), L"3C20") << "the working copy follows the undo";
        EXPECT_EQ(text(*copy->GetSpan(1), L'n'), L"4C25");
        form->OnRedo();
        EXPECT_EQ(text(*copy->GetSpan(1), L'm'), L"4C25");
        form->OnUndo();
    }
    EXPECT_EQ(text(*stored.GetSpan(1), L'n'), L"2C25") << "closed without 确定保存";
    auto form = Open();
    std::vector<QuickKuaShape*> spans;
    form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    ASSERT_TRUE(BeamEditPasteAnnotation(form->helpDraw, *spans[1], kAnnotationTopLeft, L"4C25"));
    ASSERT_TRUE(BeamEditPasteAnnotation(form->helpDraw, *spans[1], kAnnotationBottomMiddle, L"4C25"));
    ASSERT_TRUE(form->helpDraw.Undo()); // straight on the canvas: saving still takes the shapes
    form->OnSaveAndClose();
    EXPECT_EQ(text(*stored.GetSpan(1), L'n'), L"4C25");
    EXPECT_EQ(text(*stored.GetSpan(1), L'm'), L"3C20");
    EXPECT_EQ(text(*stored.GetSpan(0), L'n'), L"4C25");
}

TEST_F(BeamEditToolsTest, AnEndKindGoesToTheNearestEndAndKindZeroRemovesIt) {
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 2)[0]; // -200 .. 6200
    ASSERT_TRUE(BeamEditSetBarEndAt(form->helpDraw, *row, OnRow(*row, 100), 9));
    EXPECT_GT(row->barRecord.startShape.SegmentCount(), 0);
    EXPECT_EQ(row->barRecord.endShape.SegmentCount(), 0);
    EXPECT_EQ(Records(*form), 1u);
    ASSERT_TRUE(BeamEditSetBarEndAt(form->helpDraw, *row, OnRow(*row, 6000), 3));
    EXPECT_GT(row->barRecord.endShape.SegmentCount(), 0);
    ASSERT_TRUE(BeamEditSetBarEndAt(form->helpDraw, *row, OnRow(*row, -500), 0));
    EXPECT_EQ(row->barRecord.startShape.SegmentCount(), 0);
    EXPECT_GT(row->barRecord.endShape.SegmentCount(), 0);
    EXPECT_EQ(Records(*form), 3u);
    EXPECT_FALSE(BeamEditSetBarEndAt(form->helpDraw, *row, OnRow(*row, 0), 15));
    EXPECT_EQ(Records(*form), 3u);
    ASSERT_TRUE(form->helpDraw.Undo());
    EXPECT_GT(Rows(*form, 2)[0]->barRecord.startShape.SegmentCount(), 0);
    EXPECT_EQ(BarEndPrompt(0), L"选择钢筋端部[删]");
    EXPECT_EQ(BarEndPrompt(14), L"选择钢筋端部[机]");
    EXPECT_EQ(BarEndPrompt(4), L"选择钢筋端部");
}

// An end shape that reaches out beyond the straight part shortens the bar by its reach, so
// that the bar keeps its outer extent, and the joint keeps its place on the bar; one that
// reaches nowhere (a bend straight down, a hook) leaves the length. The bends take the
// smaller section height of the span under the end, 400 without one.
TEST_F(BeamEditToolsTest, AnEndShapeReachingOutShortensTheBarAndTheJointsKeepTheirPlace) {
    struct Case {
        int kind;
        int reach;
    };
    for (const Case& c : {Case{2, 419}, Case{3, 619}, Case{5, 200}, Case{4, 0}, Case{9, 0}}) {
        SCOPED_TRACE(c.kind);
        auto form = Open();
        context->calculators[0]->section.width = 300;
        context->calculators[0]->section.height = 600;
        context->calculators[0]->section.secondHeight = 500;
        QuickRebarRowShape* row = Rows(*form, 2)[0]; // -200 .. 6200
        row->barRecord.InsertJoint(3000, 1000, 1);
        row->Rebuild(true);
        ASSERT_TRUE(BeamEditSetBarEndAt(form->helpDraw, *row, OnRow(*row, 100), c.kind));
        EXPECT_EQ(row->HookReach(true), c.reach);
        double outer = 1e9;
        for (const sys::Point2d& p : row->outline) outer = std::min(outer, p.x);
        EXPECT_NEAR(outer, -200.0, 0.5) << "the bar keeps its outer extent";
        EXPECT_NEAR(row->StartReference()->x, -200.0 + c.reach, 0.5);
        EXPECT_EQ(row->StartReference()->x + row->barRecord.joints.at(0).gap, 2800.0) << "the joint stays where it was";
        EXPECT_DOUBLE_EQ(EndX(*row), 6200.0);
        ASSERT_TRUE(form->helpDraw.Undo());
        EXPECT_DOUBLE_EQ(StartX(*Rows(*form, 2)[0]), -200.0);
    }
    // The bend is the one the record builds with the span's smaller height, or with 400.
    const auto bendFor = [&](int height, int secondHeight, int expectedHeight) {
        auto form = Open();
        context->calculators[0]->section.height = static_cast<std::uint16_t>(height);
        context->calculators[0]->section.secondHeight = static_cast<std::uint16_t>(secondHeight);
        QuickRebarRowShape* row = Rows(*form, 2)[0];
        RebarShapeEdit expected = row->barRecord;
        expected.SetEndShape(true, 2, 0, expectedHeight);
        ASSERT_TRUE(BeamEditSetBarEndAt(form->helpDraw, *row, OnRow(*row, 100), 2));
        std::vector<int> got, want;
        row->barRecord.startShape.Lengths(got);
        expected.startShape.Lengths(want);
        EXPECT_EQ(got, want) << expectedHeight;
    };
    bendFor(600, 500, 500);
    bendFor(600, 0, 600);
    bendFor(0, 0, 400);
}

// At the end of a jointed bar the reach is held against the last piece, which is what that end
// can give up: the bottom bar -200 .. 6200 with a lap of 100 at 6000 from its start leaves a
// last piece of 6200 - 5800 = 400. The bend of kind 3 reaches 619 (the test above): more than
// the piece, so the bar keeps its length rather than lose its last piece behind the joint
// (5800 - 219 would be left of the joint). Kind 5 reaches 200: the bar ends 200 shorter.
TEST_F(BeamEditToolsTest, AnEndShapeAtAJointedBarsEndIsHeldAgainstItsLastPiece) {
    struct Case {
        int kind;
        double straightEnd;
    };
    for (const Case& c : {Case{3, 6200.0}, Case{5, 6000.0}}) {
        SCOPED_TRACE(c.kind);
        auto form = Open();
        context->calculators[0]->section.width = 300;
        context->calculators[0]->section.height = 600;
        context->calculators[0]->section.secondHeight = 500;
        QuickRebarRowShape* row = Rows(*form, 2)[0];
        row->barRecord.InsertJoint(6000, 100, 1);
        row->Rebuild(true);
        ASSERT_EQ(row->pieces.size(), 2u);
        ASSERT_TRUE(BeamEditSetBarEndAt(form->helpDraw, *row, OnRow(*row, 6150), c.kind));
        EXPECT_GT(row->barRecord.endShape.SegmentCount(), 0);
        ASSERT_EQ(row->barRecord.joints.size(), 1u);
        EXPECT_EQ(row->StartReference()->x + row->barRecord.joints[0].gap, 5800.0) << "the joint stays where it was";
        EXPECT_NEAR(row->EndReference()->x, c.straightEnd, 0.5);
        ASSERT_EQ(row->pieces.size(), 2u);
        EXPECT_GT(row->pieces.back().back().x - row->pieces.back().front().x, 0.0);
    }
}

// The drop-down's closing: a release in the list (result 1) takes the row under the release
// point, rows of 25 at 96 dpi; a drop-down closed by leaving it chooses nothing. A release
// beside the pictures chooses no kind but still starts the end tool, which ends at once: the
// tool that was running stops and a right click repeats the end tool.
TEST_F(BeamEditToolsTest, OnlyAReleaseOverARowOfTheDropDownChoosesTheEndKind) {
    auto form = Open();
    form->helpDraw.endKind = -1;
    int result = 65535;
    form->hookControl.ReleasePoint = POINT{30, 3 * 25 + 12};
    form->OnEndShapeChosen(&form->hookControl, &result);
    EXPECT_EQ(form->helpDraw.endKind, -1);
    result = 1;
    form->OnEndShapeChosen(&form->hookControl, &result);
    EXPECT_EQ(form->helpDraw.endKind, 3);
    form->helpDraw.StopCommand();
    form->OnMenuCommand(101); // the lap-joint tool, waiting for a pick
    ASSERT_EQ(form->helpDraw.repeatCommand, &BeamEditSetJoint);
    form->hookControl.ReleasePoint = POINT{71, 3 * 25 + 12};
    form->OnEndShapeChosen(&form->hookControl, &result);
    EXPECT_EQ(form->helpDraw.endKind, -1);
    EXPECT_EQ(form->helpDraw.repeatCommand, &BeamEditSetBarEnd);
    form->helpDraw.StopCommand();
    EXPECT_FALSE(form->helpDraw.CommandRunning());
    EXPECT_EQ(Records(*form), 0u);
}

// Two spans on columns 500 wide at 0, 6000 and 12000; laps of 900 and anchorages of 500.
ExtendRuleInputs TwoSpans(int group) {
    ExtendRuleInputs in;
    in.spans = {{0, 6000, true, true, 500, 500}, {6000, 12000, true, true, 500, 500}};
    in.supports = {{-250, 250, 1}, {5750, 6250, 0}, {11750, 12250, 2}};
    in.group = group;
    in.lap = 900;
    in.cover = 25;
    return in;
}

TEST_F(BeamEditToolsTest, TheRulesExtendTopBarsToTheThirdPointsAndAnchorOthersIntoTheSupport) {
    struct Case {
        int group;
        double px;
        bool atStart;
        bool cantileverEnd;
        std::optional<int> dx;
    };
    const Case cases[] = {
        {1, 3000, false, false, 6000 - 2000 + 900 - 3000},    // middle third: the last third point + lap
        {1, 5000, false, false, 6000 + 500 - 5000},           // last third: anchored at the span's end
        {1, 5000, true, false, 5000 - (2000 - 900)},          // a start from the first third point less the lap
        {1, 1000, true, false, 1000 - (0 - 500)},             // first third: anchored at the start
        {2, 3000, false, false, 6000 + 500 - 3000},           // a bottom end into the support at the span's end
        {2, 3000, true, false, 3000 - (0 - 500)},
        {2, -100, true, false, std::nullopt},                 // already in the beam's start support
        {2, 9000, false, true, 12000 - 25 - 9000},            // out to the cover of a free end
        {1, 12000, false, false, std::nullopt},               // a top end on the span's end
    };
    for (const Case& c : cases) {
        ExtendRuleInputs in = TwoSpans(c.group);
        if (c.cantileverEnd) in.spans[1].endSupport = false;
        EXPECT_EQ(ExtensionByRules(in, c.px, c.atStart), c.dx) << c.group << " " << c.px << " " << c.atStart;
    }
    EXPECT_EQ(ExtensionFromText(L"15d", 25, 875, 1000), 375);
    EXPECT_EQ(ExtensionFromText(L"1.5*lae", 25, 875, 1000), 1500);
    EXPECT_EQ(ExtensionFromText(L"la-100", 25, 875, 1000), 775);
    EXPECT_EQ(ExtensionFromText(L"x(", 25, 875, 1000), 0);
}

TEST_F(BeamEditToolsTest, AnExtendedEndMovesOutwardAtThePickedEndInOneUndoStep) {
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 2)[0]; // -200 .. 6200
    EXPECT_EQ(PickedEndOf(*row, 0, 0.3333), PickedEnd::Start);
    EXPECT_EQ(PickedEndOf(*row, 3000, 0.3333), PickedEnd::None);
    EXPECT_EQ(PickedEndOf(*row, 6000, 0.3333), PickedEnd::Finish);
    EXPECT_EQ(PickedEndOf(*row, 3000, 0.5), PickedEnd::Start);
    ASSERT_TRUE(BeamEditExtendRow(form->helpDraw, *row, false, 300));
    EXPECT_DOUBLE_EQ(EndX(*row), 6500);
    ASSERT_TRUE(BeamEditExtendRow(form->helpDraw, *row, true, 375));
    EXPECT_DOUBLE_EQ(StartX(*row), -575);
    EXPECT_TRUE(row->modified);
    EXPECT_EQ(Records(*form), 2u);
    EXPECT_FALSE(BeamEditExtendRow(form->helpDraw, *row, true, 0));
    EXPECT_EQ(Records(*form), 2u);
    ASSERT_TRUE(form->helpDraw.Undo());
    EXPECT_DOUBLE_EQ(StartX(*Rows(*form, 2)[0]), -200);
}

// The end tools measure along the beam, wherever it lies in plan: the same beam moved by
// (100000, 40000) is edited as where it starts at the plan's origin. 不伸入 by 0.1L keeps the
// bottom row of span 1 (-200 .. 6200 along the beam) 600 off both supports: 600 .. 5400
// (span 2, 6000 .. 12000, holds 6000 .. 6200 only: 6200 < 6600 + 100, no piece). 延伸 and 锚固
// move the ends the beam lying at the origin has them moved to.
TEST_F(BeamEditToolsTest, TheEndToolsMeasureAlongTheBeamWhereverItLiesInPlan) {
    bottom.records = {Row(1, 1, 3, -200, 6200, 40), Row(1, 1, 3, 1000, 3000, 40)};
    top.records = {Row(1, 1, 4, -200, 12200, 560)};
    struct Ends {
        double start, end;
    };
    const auto along = [&](const QuickRebarRowShape& row) {
        return Ends{StartX(row) - planShift.x, EndX(row) - planShift.x};
    };
    const auto edit = [&](std::vector<Ends>& out) {
        auto form = Open();
        std::vector<QuickRebarRowShape*> bottoms = Rows(*form, 2);
        EXPECT_EQ(bottoms.size(), 2u);
        if (bottoms.size() != 2u) return;
        EXPECT_TRUE(BeamEditCutAtSupports(form->helpDraw, {bottoms[0]}, L"0.1L"));
        EXPECT_TRUE(BeamEditExtendAt(form->helpDraw, *bottoms[1], 2900, L""));
        QuickRebarRowShape* topRow = Rows(*form, 1).at(0);
        EXPECT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *topRow, 600, AnchorageKeywordFromText(L"z35d")));
        EXPECT_TRUE(BeamEditExtendAt(form->helpDraw, *topRow, 12000, L"15d"));
        for (int category : {1, 2})
            for (const QuickRebarRowShape* row : Rows(*form, category)) out.push_back(along(*row));
    };
    std::vector<Ends> atOrigin, moved;
    edit(atOrigin);
    MoveInPlan(100000, 40000);
    edit(moved);
    ASSERT_EQ(atOrigin.size(), 3u);
    // The cut row: 600 .. 5400; the top row's start straight 35d (875) into the column from
    // its face at 250, its end 15d (375) further out.
    EXPECT_DOUBLE_EQ(atOrigin[1].start, 600);
    EXPECT_DOUBLE_EQ(atOrigin[1].end, 5400);
    EXPECT_DOUBLE_EQ(atOrigin[0].start, 250 - 875);
    EXPECT_DOUBLE_EQ(atOrigin[0].end, 12200 + 375);
    ASSERT_EQ(moved.size(), atOrigin.size());
    for (std::size_t i = 0; i < moved.size(); ++i) {
        EXPECT_DOUBLE_EQ(moved[i].start, atOrigin[i].start) << i;
        EXPECT_DOUBLE_EQ(moved[i].end, atOrigin[i].end) << i;
    }
}

TEST_F(BeamEditToolsTest, AnchorageKeywordsGiveAStraight35dOrAHookOf150AndALetterAloneIsNone) {
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 2)[0]; // -200 .. 6200, C25, in the column -250 .. 250
    const std::optional<AnchorageKeyword> z = AnchorageKeywordFromText(L"z35d");
    ASSERT_TRUE(z);
    const int straight = ExtensionFromText(z->formula, 25, 875, 1000);
    EXPECT_EQ(straight, 875);
    ASSERT_TRUE(BeamEditResetAnchorageEnd(form->helpDraw, *row, true, 250, straight, z->hook, 0));
    EXPECT_DOUBLE_EQ(StartX(*row), 250 - 875);
    EXPECT_EQ(row->barRecord.startShape.SegmentCount(), 0);
    const std::optional<AnchorageKeyword> w = AnchorageKeywordFromText(L"w150");
    ASSERT_TRUE(w && w->hook);
    ASSERT_TRUE(BeamEditResetAnchorageEnd(form->helpDraw, *row, true, 250, 460, true,
                                          ExtensionFromText(w->formula, 25, 875, 1000)));
    EXPECT_DOUBLE_EQ(StartX(*row), 250 - 460);
    EXPECT_EQ(row->barRecord.startShape.SegmentCount(), 1);
    int hook = 0;
    row->barRecord.startShape.SegmentLength(0, &hook);
    EXPECT_EQ(hook, 150);
    // At the finish the end goes the anchorage past the support's near face.
    ASSERT_TRUE(BeamEditResetAnchorageEnd(form->helpDraw, *row, false, 5750, 600, false, 0));
    EXPECT_DOUBLE_EQ(EndX(*row), 6350);
    EXPECT_EQ(Records(*form), 3u);
    EXPECT_FALSE(AnchorageKeywordFromText(L"w"));
    EXPECT_FALSE(AnchorageKeywordFromText(L"0"));
}

TEST_F(BeamEditToolsTest, APickedAnchorageEndTogglesBetweenAHookThroughTheColumnAndAStraightAnchorage) {
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 2)[0]; // -200 .. 6200, C25, its start in the column -250 .. 250
    // A pick in the start's half names the start end.
    ASSERT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *row, 600, std::nullopt));
    EXPECT_EQ(row->barRecord.startShape.SegmentCount(), 1);
    int hook = 0;
    row->barRecord.startShape.SegmentLength(0, &hook);
    EXPECT_GT(hook, 0);
    // The hooked bar runs through the column to its far side, less the bend offset.
    EXPECT_GT(StartX(*row), -250.0);
    EXPECT_LT(StartX(*row), 0.0);
    ASSERT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *row, 600, std::nullopt));
    EXPECT_EQ(row->barRecord.startShape.SegmentCount(), 0);
    const double straight = StartX(*row);
    EXPECT_LT(straight, 250.0 - 100.0);
    // "w" alone is no keyword: the pick toggles again; "w150" hooks by 150 at every pick.
    ASSERT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *row, 600, AnchorageKeywordFromText(L"w")));
    EXPECT_EQ(row->barRecord.startShape.SegmentCount(), 1);
    for (int pick = 0; pick < 2; ++pick) {
        ASSERT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *row, 600, AnchorageKeywordFromText(L"w150")));
        ASSERT_EQ(row->barRecord.startShape.SegmentCount(), 1);
        row->barRecord.startShape.SegmentLength(0, &hook);
        EXPECT_EQ(hook, 150);
    }
    ASSERT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *row, 600, AnchorageKeywordFromText(L"z35d")));
    EXPECT_EQ(row->barRecord.startShape.SegmentCount(), 0);
    EXPECT_DOUBLE_EQ(StartX(*row), 250.0 - 875.0);
    EXPECT_EQ(Records(*form), 6u);
    // An end in no support changes nothing.
    top.records[0] = Row(1, 1, 4, 1000, 5000, 560);
    auto other = Open();
    EXPECT_FALSE(BeamEditResetAnchorageAt(other->helpDraw, *Rows(*other, 1)[0], 1200, std::nullopt));
    EXPECT_EQ(Records(*other), 0u);
}

TEST_F(BeamEditToolsTest, AnEndBesideACantileverAnchoresByTheFreeEndsRulesNotTheBeamEnds) {
    // The first span is a cantilever: the column at 6000 is the beam's first support, and the
    // first span's bars end in it beside a free end.
    auto form = Open(false);
    QuickRebarRowShape* row = Rows(*form, 2)[0]; // -200 .. 6200, its finish in the column 5750 .. 6250
    const BeamSettings& rules = ModuleBeamSettings();
    const RebarSpec spec = row->barRecord.spec;
    const BeamKind kind = form->helpDraw.beam->Kind();
    const int c = form->helpDraw.beam->ConcreteGrade();
    // A column is no wall-like support: the rules' flag stays off.
    int besideFree = 0, beamEnd = 0;
    rules.AnchorageLength(2, c, kind, spec, 3, false, 2, 500, false, 6000, &besideFree);
    rules.AnchorageLength(2, c, kind, spec, 1, false, 2, 500, false, 6000, &beamEnd);
    ASSERT_NE(besideFree, beamEnd);
    // Hooked first (the end was straight), then straight again by the free end's anchorage.
    ASSERT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *row, 6000, std::nullopt));
    ASSERT_EQ(row->barRecord.endShape.SegmentCount(), 1);
    ASSERT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *row, 6000, std::nullopt));
    EXPECT_EQ(row->barRecord.endShape.SegmentCount(), 0);
    EXPECT_DOUBLE_EQ(EndX(*row), 5750.0 + besideFree);
    // The second span's start in the same column is the beam's first end.
    QuickRebarRowShape* next = Rows(*form, 2)[1]; // 5800 .. 12200
    ASSERT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *next, 6500, AnchorageKeywordFromText(L"w150")));
    ASSERT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *next, 6500, std::nullopt));
    EXPECT_DOUBLE_EQ(StartX(*next), 6250.0 - beamEnd);
}

TEST_F(BeamEditToolsTest, AnEndTakesTheClassOfTheSupportItAnchorsIn) {
    // The middle support is a beam: the bottom bars anchor in it by the secondary beam's rule.
    BeamSupport carrier;
    carrier.kind = kSupportBeam;
    columns[1].support = &carrier;
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 2)[0]; // -200 .. 6200, its finish in the beam 5750 .. 6250
    const BeamSettings& rules = ModuleBeamSettings();
    const RebarSpec spec = row->barRecord.spec;
    const BeamKind kind = form->helpDraw.beam->Kind();
    int inBeam = 0, inColumn = 0;
    const int c = form->helpDraw.beam->ConcreteGrade();
    rules.AnchorageLength(2, c, kind, spec, 2, true, kSupportBeam, 500, false, 6000, &inBeam);
    rules.AnchorageLength(2, c, kind, spec, 2, true, kSupportColumn, 500, false, 6000, &inColumn);
    ASSERT_NE(inBeam, inColumn);
    ASSERT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *row, 6000, std::nullopt));
    ASSERT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *row, 6000, std::nullopt));
    EXPECT_DOUBLE_EQ(EndX(*row), 5750.0 + inBeam);
    columns[1].support = nullptr;
}

// What 锚固 asks of the beam rules (22G101-1, C30, HRB400, seismic grade 2, laE = 40d):
// - a bottom end of KL1 hooked on a supporting beam, with the 135° formula on (标签 bit 2)
//   and construction side bars: 5d = 125 for C25; with torsion side bars the bottom-bar
//   rule's 15d = 375;
// - a top end of the frame support beam KZL1 hooked in its end column: the first row bends
//   down past the beam's bottom by laE, h + laE = 600 + 1000 = 1600; the second row 15d = 375;
// - a side-bar start made straight in the end column: torsion bars (N) anchor laE = 480 for
//   C12, construction bars (G) 15d = 180, from the column's face at 250.
TEST_F(BeamEditToolsTest, TheAnchorageResetAsksTheRulesByRowAndSpan) {
    BeamSettings& settings = ModuleBeamSettings();
    const std::uint8_t savedLabel = settings.label;
    settings.label = static_cast<std::uint8_t>(settings.label | 0x04);
    struct Case {
        const char* what;
        BeamKind kind;
        int category;
        int row;
        bool torsion;
        bool beamSupport;
        double pick;
        int hook;      // the hook's length after one pick; -1: picked twice, to a straight end
        double start;  // with hook -1: the straight end's x
    };
    const Case cases[] = {
        {"bottom on a beam, construction side bars", kBeamKindKL, 2, 1, false, true, 6000, 125, 0},
        {"bottom on a beam, torsion side bars", kBeamKindKL, 2, 1, true, true, 6000, 375, 0},
        {"KZL top row 1", kBeamKindKZL, 1, 1, false, false, 600, 1600, 0},
        {"KZL top row 2", kBeamKindKZL, 1, 2, false, false, 600, 375, 0},
        {"torsion side bars", kBeamKindKL, 3, 1, true, false, 600, -1, 250 - 480},
        {"construction side bars", kBeamKindKL, 3, 1, false, false, 600, -1, 250 - 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stored.notation.Kind = c.kind;
        top.records[0] = Row(c.row, 1, 4, -200, 12200, 560);
        BeamSupport carrier;
        carrier.kind = kSupportBeam;
        columns[1].support = c.beamSupport ? &carrier : nullptr;
        auto form = Open();
        context->calculators[0]->sideBarsTorsion = c.torsion ? 1 : 0;
        if (c.torsion) copy->GetSpan(0)->bottomNote.SideBars.SetCount(3, 12, 4, true);
        QuickRebarRowShape* row = Rows(*form, c.category)[0];
        const bool atStart = c.pick < 3000;
        bool done = BeamEditResetAnchorageAt(form->helpDraw, *row, c.pick, std::nullopt);
        if (c.hook < 0) done = done && BeamEditResetAnchorageAt(form->helpDraw, *row, c.pick, std::nullopt);
        columns[1].support = nullptr;
        ASSERT_TRUE(done);
        const RebarShapeCode& end = atStart ? row->barRecord.startShape : row->barRecord.endShape;
        if (c.hook < 0) {
            EXPECT_EQ(end.SegmentCount(), 0);
            EXPECT_DOUBLE_EQ(StartX(*row), c.start);
            continue;
        }
        ASSERT_EQ(end.SegmentCount(), 1);
        int hook = 0;
        end.SegmentLength(0, &hook);
        EXPECT_EQ(hook, c.hook);
    }
    settings.label = savedLabel;
}

TEST_F(BeamEditToolsTest, AHookedTopEndIsRuledByTheGreaterHeightOfTheSpanItAnchorsFrom) {
    BeamSettings& rules = ModuleBeamSettings();
    const std::wstring kept = rules.klEndTopHook;
    rules.klEndTopHook = L"h-100";
    auto form = Open();
    context->calculators[0]->section.height = 600;
    context->calculators[0]->section.secondHeight = 900;
    QuickRebarRowShape* row = Rows(*form, 1)[0]; // -200 .. 12200, its start in the column -250 .. 250
    const bool hooked = BeamEditResetAnchorageAt(form->helpDraw, *row, 600, std::nullopt);
    rules.klEndTopHook = kept;
    ASSERT_TRUE(hooked);
    ASSERT_EQ(row->barRecord.startShape.SegmentCount(), 1);
    int hook = 0;
    row->barRecord.startShape.SegmentLength(0, &hook);
    EXPECT_EQ(hook, 800);
}

// A hooked top end's rule is handed the end's anchorage, as the calculation hands it: for a
// secondary beam L1 (C30, C25) the anchorage at its end support, not laE. With the end hook
// ruled "lae", the hook is that anchorage.
TEST_F(BeamEditToolsTest, AHookedTopEndsRuleTakesTheEndsAnchorage) {
    BeamSettings& rules = ModuleBeamSettings();
    const std::wstring kept = rules.klEndTopHook;
    rules.klEndTopHook = L"lae";
    stored.notation.SetName(L"L1");
    auto form = Open();
    ASSERT_EQ(form->helpDraw.beam->Kind(), kBeamKindL);
    QuickRebarRowShape* row = Rows(*form, 1)[0]; // -200 .. 12200, its start in the column -250 .. 250
    const int c = form->helpDraw.beam->ConcreteGrade();
    const RebarSpec spec = row->barRecord.spec;
    int anchorage = 0;
    rules.AnchorageLength(1, c, kBeamKindL, spec, 1, false, 2, 500, false, 6000, &anchorage);
    const int lae = rules.AnchorageFactorLength(c, spec, false);
    const bool hooked = BeamEditResetAnchorageAt(form->helpDraw, *row, 600, std::nullopt);
    rules.klEndTopHook = kept;
    ASSERT_TRUE(hooked);
    ASSERT_NE(anchorage, lae);
    int hook = 0;
    row->barRecord.startShape.SegmentLength(0, &hook);
    EXPECT_EQ(hook, anchorage);
}

TEST_F(BeamEditToolsTest, AHookedTopEndBesideALowerSpanIsRuledByTheStep) {
    BeamSettings& rules = ModuleBeamSettings();
    const std::wstring kept = rules.lStepTopHook;
    rules.lStepTopHook = L"777";
    stored.notation.SetName(L"L1");
    top.records[0] = Row(1, 1, 4, 5800, 12200, 560); // its start in the middle column
    auto form = Open();
    ASSERT_EQ(form->helpDraw.beam->Kind(), kBeamKindL);
    QuickRebarRowShape* row = Rows(*form, 1)[0];
    int hook = 0;
    // The first span level with the second: no step.
    ASSERT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *row, 6500, std::nullopt));
    row->barRecord.startShape.SegmentLength(0, &hook);
    const int level = hook;
    ASSERT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *row, 6500, std::nullopt));
    // The first span 300 lower: the step's rule, the bar bent down by the step too.
    context->calculators[0]->topLevel = context->calculators[1]->topLevel - 300;
    const bool hooked = BeamEditResetAnchorageAt(form->helpDraw, *row, 6500, std::nullopt);
    rules.lStepTopHook = kept;
    ASSERT_TRUE(hooked);
    row->barRecord.startShape.SegmentLength(0, &hook);
    EXPECT_EQ(hook, 777 + 300);
    EXPECT_NE(level, 777 + 300);
}

TEST_F(BeamEditToolsTest, ATopEndInASpansMiddleThirdIsExtendedToTheLastThirdPointPlusTheLap) {
    top.records[0] = Row(1, 1, 4, -200, 3000, 560);
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 1)[0];
    // A through bar's lap: 1.4 lae with lae = 40 × 25.
    const int lap = 1400;
    EXPECT_FALSE(BeamEditExtendAt(form->helpDraw, *row, 1400, L"")) << "a pick in the middle third";
    ASSERT_TRUE(BeamEditExtendAt(form->helpDraw, *row, 2900, L""));
    EXPECT_NEAR(EndX(*row), 4000.0 + lap, 1.0);
    // A typed length moves the end by it, here at the start.
    ASSERT_TRUE(BeamEditExtendAt(form->helpDraw, *row, -100, L"10d"));
    EXPECT_DOUBLE_EQ(StartX(*row), -450.0);
    EXPECT_EQ(Records(*form), 2u);
    // The start already in the beam's start support is left.
    QuickRebarRowShape* bottomRow = Rows(*form, 2)[0];
    EXPECT_FALSE(BeamEditExtendAt(form->helpDraw, *bottomRow, 0, L""));
    EXPECT_EQ(Records(*form), 2u);
}

TEST_F(BeamEditToolsTest, ATopEndExtendedPastTheThirdPointLapsByTheBeamKind) {
    // A C25 top bar, C30, ending in the first span's middle third: it goes to the last third
    // point, 4000, plus the lap. laE = 40d = 1000, la = 35d = 875; a kind-12 (L) beam takes la
    // where the formula says lae.
    // - a through bar (kind code 1) by its own rule 1.4*lae: KL 1400, L 1.4 * 875 = 1225;
    // - another top bar (kind code 2) by the lap joint's 1.4*lae, rounded to 10: KL 1400,
    //   L 1225 -> 1230.
    struct Case {
        int position;
        BeamKind kind;
        int lap;
    };
    for (const Case c : {Case{1, kBeamKindKL, 1400}, Case{1, kBeamKindL, 1225}, Case{2, kBeamKindKL, 1400},
                         Case{2, kBeamKindL, 1230}}) {
        SCOPED_TRACE(c.position * 100 + static_cast<int>(c.kind));
        stored.notation.Kind = c.kind;
        top.records[0] = Row(1, c.position, 4, -200, 3000, 560);
        auto form = Open();
        QuickRebarRowShape* row = Rows(*form, 1)[0];
        ASSERT_TRUE(BeamEditExtendAt(form->helpDraw, *row, 2900, L""));
        EXPECT_NEAR(EndX(*row), 4000.0 + c.lap, 1.0);
    }
}

// A bottom end extended to the end of its span anchors by the support there, measured from
// the span's end at 6000 as the rules lay it: in a column a KL bar goes laE = 40d = 1000
// (C25, HRB400, C30, seismic grade 2); in a supporting beam it anchors as a non-frame beam's
// bottom bar, 12d = 300 (22G101-1).
TEST_F(BeamEditToolsTest, ABottomEndExtendedIntoTheSupportAnchorsByTheSupportsClass) {
    stored.notation.Kind = kBeamKindKL;
    bottom.records[0] = Row(1, 1, 3, -200, 3000, 40);
    for (const auto& [kind, end] : {std::pair{kSupportColumn, 6000.0 + 1000}, std::pair{kSupportBeam, 6000.0 + 300}}) {
        BeamSupport support;
        support.kind = kind;
        columns[1].support = &support;
        auto form = Open();
        QuickRebarRowShape* row = Rows(*form, 2)[0];
        const bool extended = BeamEditExtendAt(form->helpDraw, *row, 2900, L"");
        columns[1].support = nullptr;
        ASSERT_TRUE(extended) << kind;
        EXPECT_DOUBLE_EQ(EndX(*row), end) << kind;
    }
}

// The free end of a cantilever keeps its bars the cantilever cover (悬挑梁保护层, here 40)
// from the tip, as the calculator cuts them there; the stirrups' side cover (25) has no say.
// 延伸 finds the support an end stands in by the x range the layout gave it (the start
// support: -250 .. 0, up to the first span's start), and only for an end that turns down by
// its drawn outline (-250 .. 250). A straight bottom end at 100 lies in span 1, not in the
// beam's end support: it is anchored into the start support, out to 0 - A (KL, C25 into a
// column, A by the rules: 22G101-1 laE = 40d = 1000 at C30, more than 0.5 hc + 5d = 375);
// hooked, the same end stands in the end support's outline and is left as it is.
TEST_F(BeamEditToolsTest, AnEndFindsItsSupportByItsRangeAndOnlyWhenTurnedDownByItsOutline) {
    stored.notation.Kind = kBeamKindKL;
    bottom.records[0] = Row(1, 1, 3, 100, 3000, 40);
    BeamSupport column;
    column.kind = kSupportColumn;
    columns[0].support = &column;
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 2)[0];
    const int c = form->helpDraw.beam->ConcreteGrade();
    int anchorage = 0;
    ModuleBeamSettings().AnchorageLength(2, c, kBeamKindKL, row->barRecord.spec, 1, false, 2, 500, false, 6000, &anchorage);
    ASSERT_EQ(anchorage, 1000);
    ASSERT_TRUE(BeamEditExtendAt(form->helpDraw, *row, 200, L""));
    EXPECT_DOUBLE_EQ(StartX(*row), 0.0 - anchorage);
    row->barRecord.startShape.SetSingleSegment(300, 90);
    row->barRecord.MoveEnd(static_cast<int>(100 - StartX(*row)), true);
    row->Rebuild(true);
    ASSERT_DOUBLE_EQ(StartX(*row), 100);
    EXPECT_FALSE(BeamEditExtendAt(form->helpDraw, *row, 200, L""));
    EXPECT_DOUBLE_EQ(StartX(*row), 100);
    columns[0].support = nullptr;
}

TEST_F(BeamEditToolsTest, ABottomEndOverACantileverGoesOutToTheCantileverCoverFromItsFreeEnd) {
    BeamSettings& settings = ModuleBeamSettings();
    const std::uint16_t savedCover = settings.cantileverCover;
    settings.cantileverCover = 40;
    bottom.records[0] = Row(1, 1, 3, 500, 6200, 40);
    auto form = Open(false);
    context->calculators[0]->sideCover = 25;
    std::vector<QuickKuaShape*> spans;
    form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    ASSERT_FALSE(spans.empty());
    ASSERT_FALSE(SpanEndHeld(*spans.front(), true));
    EXPECT_TRUE(SpanEndHeld(*spans.front(), false));
    QuickRebarRowShape* row = Rows(*form, 2)[0];
    const bool extended = BeamEditExtendAt(form->helpDraw, *row, 700, L"");
    settings.cantileverCover = savedCover;
    ASSERT_TRUE(extended);
    EXPECT_DOUBLE_EQ(StartX(*row), spans.front()->Left() + 40);
}

// A typed length at an end standing in a support anchors in the support's concrete, the
// floor's column grade (C40), not the beam's (C30). 22G101-1: HRB400 (C), d = 25, seismic
// grade 2: laE = 1.15 x la, la = 29d at C40, 35d at C30, so laE = 33d = 825 at C40 (40d =
// 1000 at C30). The top row's finish end at 12200, in the end column (11750 .. 12250), goes
// out by 825 to 13025. An end in a span's middle keeps the beam's grade: 1000.
TEST_F(BeamEditToolsTest, ATypedLengthAtAnEndInASupportTakesTheColumnsConcrete) {
    host.floor.concreteGrades[kFamilyColumn] = 40;
    host.document.factorsByGrade[40] = {29, 33};
    host.document.factorsByGrade[30] = {35, 40};
    top.records[0] = Row(1, 1, 4, -200, 12200, 560);
    bottom.records[0] = Row(1, 1, 3, 1000, 3000, 40);
    auto form = Open();
    QuickRebarRowShape* topRow = Rows(*form, 1)[0];
    ASSERT_TRUE(BeamEditExtendAt(form->helpDraw, *topRow, 12000, L"lae"));
    EXPECT_DOUBLE_EQ(EndX(*topRow), 12200 + 825);
    QuickRebarRowShape* bottomRow = Rows(*form, 2)[0];
    ASSERT_TRUE(BeamEditExtendAt(form->helpDraw, *bottomRow, 2900, L"lae"));
    EXPECT_DOUBLE_EQ(EndX(*bottomRow), 3000 + 1000);
}

TEST_F(BeamEditToolsTest, AClickOnAStirrupZoneSplitsItThereInOneUndoStepAndSavingWritesTheZones) {
    ZrdGroupRing rings{0, HoopsOf(0)};
    rings.Sets().push_back(HoopsOf(1));
    // The middle zone's 4200 at 200 holds 21 stirrups; cut at 1200 they share as 6 and 15.
    stored.GetSpan(0)->stirrupZones = {{1, 900, 100, 9, 2}, {0, 4200, 200, 21, 2}, {1, 900, 100, 9, 2}};
    stored.GetSpan(1)->stirrupZones = {{4, 3000, 200, 0, 2}};
    stored.rebarIds.push_back(host.database.AddObject(&rings));
    auto form = Open();
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    ASSERT_EQ(shapes[0]->zoneLines.size(), 3u);
    const double y = shapes[0]->zoneLines[1].front().y;
    // Far from every line, and 3 from a zone's start: nothing, and no record.
    EXPECT_FALSE(BeamEditSplitStirrupAt(form->helpDraw, {2100, y - 300}));
    EXPECT_FALSE(BeamEditSplitStirrupAt(form->helpDraw, {903, y}));
    // The only zone of the second span is its first and last, of kind 4: not split.
    EXPECT_FALSE(BeamEditSplitStirrupAt(form->helpDraw, {7200, shapes[1]->zoneLines.front().front().y}));
    EXPECT_EQ(Records(*form), 0u);
    ASSERT_TRUE(BeamEditSplitStirrupAt(form->helpDraw, {2100, y}));
    EXPECT_EQ(Records(*form), 1u);
    QuickRingShape* split = form->helpDraw.RingShapes()[0];
    ASSERT_EQ(split->zones.size(), 4u);
    EXPECT_EQ(split->zones[1].length, 1200);
    EXPECT_EQ(split->zones[2].length, 3000);
    EXPECT_EQ(split->zones[1].spacing, 200);
    EXPECT_EQ(split->zones[1].count, 6);
    EXPECT_EQ(split->zones[2].count, 15);
    EXPECT_TRUE(split->zonesEdited);
    // The edited beam's span takes the split zones at once, as after a grip edit.
    ASSERT_NE(form->helpDraw.beam, nullptr);
    EXPECT_EQ(form->helpDraw.beam->GetSpan(0)->stirrupZones.size(), 4u);
    ASSERT_EQ(split->zoneLines.size(), 4u);
    EXPECT_DOUBLE_EQ(split->zoneLines[2].front().x, 2100);
    EXPECT_DOUBLE_EQ(split->zoneLines[2].front().y, y);
    ASSERT_TRUE(form->helpDraw.Undo());
    EXPECT_EQ(form->helpDraw.RingShapes()[0]->zones.size(), 3u);
    ASSERT_TRUE(form->helpDraw.Redo());
    form->OnSaveAndClose();
    const std::vector<StirrupZone>& zones = stored.GetSpan(0)->stirrupZones;
    ASSERT_EQ(zones.size(), 4u);
    EXPECT_EQ(zones[1].length, 1200u);
    EXPECT_EQ(zones[2].length, 3000u);
    EXPECT_EQ(stored.GetSpan(1)->stirrupZones.size(), 1u);
}

// The announcements go to the editor's status line and, prefixed "?", to the host.
class EditorAnnouncementsTest : public BeamEditToolsTest {
protected:
    std::mutex lock;
    std::vector<std::wstring> statuses;
    bool savedTools = ModuleBeamSettings().AnnounceTools();
    void TearDown() override { ModuleBeamSettings().SetAnnounceTools(savedTools); }
    void Capture(BeamEditForm& form) {
        form.helpDraw.statusUser = this;
        form.helpDraw.showStatus = [](void* user, const std::wstring& status, const std::wstring&) {
            auto* self = static_cast<EditorAnnouncementsTest*>(user);
            const std::lock_guard<std::mutex> guard(self->lock);
            self->statuses.push_back(status);
        };
    }
};

TEST_F(EditorAnnouncementsTest, ACodeShowsItsHelpAndPromptAnUnknownOneNothingAndTheSwitchKeepsThePromptBack) {
    auto form = Open();
    Capture(*form);
    ModuleBeamSettings().SetAnnounceTools(true);
    AnnounceEditorOperation(3);
    AnnounceEditorOperation(14);
    AnnounceEditorOperation(99);
    AnnounceEditorOperation(100);
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0], L"①选择炸开的钢筋,输入[d]反向接头；②指定炸开后放置位置或输入炸开的根数");
    EXPECT_EQ(statuses[1], L"");
    EXPECT_EQ(host.app.prompts, (std::vector<std::wstring>{L"?选择炸开的钢筋"}));
    ModuleBeamSettings().SetAnnounceTools(false);
    AnnounceEditorOperation(5);
    ASSERT_EQ(statuses.size(), 3u);
    EXPECT_EQ(statuses[2], L"①选择参照钢筋；②选择目标钢筋");
    EXPECT_EQ(host.app.prompts.size(), 1u);
}

TEST_F(EditorAnnouncementsTest, ACommandAnnouncesItsCodeAndClearsItWhenItsFirstPromptIsCancelled) {
    auto form = Open();
    Capture(*form);
    ModuleBeamSettings().SetAnnounceTools(true);
    struct Case {
        sys::QuickDraw::CommandFunction command;
        const wchar_t* prompt;
    };
    const Case cases[] = {{&BeamEditFormatPainter, L"?分别选择参照筋和目标筋"},
                          {&BeamEditCopy, L"?选择复制钢筋或原位标注"},
                          {&BeamEditExtend, L"?点选延伸钢筋的端部"},
                          {&BeamEditResetAnchorage, L"?选择钢筋端部"},
                          {&BeamEditDelete, L"?选择删除的对象"},
                          {&BeamEditMoveStirrup, L"?依次点取钢筋点"},
                          {&BeamEditBreak, L"?选择打断的钢筋"},
                          {&AddRulerCommand, L"?指定标尺起点,终点和放置点"}};
    for (const Case& c : cases) {
        statuses.clear();
        host.app.prompts.clear();
        // Off screen every prompt answers "cancelled" at once.
        form->helpDraw.RunCommand(c.command, false);
        while (form->helpDraw.CommandRunning()) std::this_thread::yield();
        form->helpDraw.StopCommand();
        const std::lock_guard<std::mutex> guard(lock);
        ASSERT_EQ(statuses.size(), 2u) << c.prompt;
        EXPECT_FALSE(statuses[0].empty());
        EXPECT_EQ(statuses[1], L"");
        EXPECT_EQ(host.app.prompts, (std::vector<std::wstring>{c.prompt}));
    }
    EXPECT_EQ(Records(*form), 0u);
}

// A finish end re-anchored shorter drops the joints that reach beyond its new straight
// length and keeps the others where they were.
TEST_F(BeamEditToolsTest, AFinishEndAnchoredShorterDropsTheJointsBeyondItsNewStraightLength) {
    bottom.records[0].InsertJoint(3000, 100, RebarJoint::kLap);
    bottom.records[0].InsertJoint(6330, 100, RebarJoint::kLap);
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 2)[0]; // -200 .. 6200
    ASSERT_EQ(row->barRecord.joints.size(), 2u);
    // The end goes 400 past the face at 5750: a straight length of 6350, which the second
    // joint's lap (6330 ± 50) reaches beyond.
    ASSERT_TRUE(BeamEditResetAnchorageEnd(form->helpDraw, *row, false, 5750, 400, false, 0));
    EXPECT_DOUBLE_EQ(EndX(*row), 6150);
    ASSERT_EQ(row->barRecord.joints.size(), 1u);
    EXPECT_EQ(row->barRecord.joints[0].gap, 3000);
    ASSERT_TRUE(form->helpDraw.Undo());
    EXPECT_EQ(row->barRecord.joints.size(), 2u);
}

// Every tool of the tool bar that runs a canvas command runs it repeatably, so that a right
// click on an empty place runs it again; 排序 among them.
TEST_F(BeamEditToolsTest, TheToolButtonsRunTheirCommandsRepeatably) {
    auto form = Open();
    struct Case {
        void (BeamEditForm::*tool)(ui::Control*, void*);
        sys::QuickDraw::CommandFunction command;
    };
    const Case cases[] = {{&BeamEditForm::OnSortRows, &BeamEditSortRows},
                          {&BeamEditForm::OnDeleteTool, &BeamEditDelete},
                          {&BeamEditForm::OnExplodeTool, &BeamEditExplode},
                          {&BeamEditForm::OnConnectTool, &BeamEditConnect},
                          {&BeamEditForm::OnBreakTool, &BeamEditBreak},
                          {&BeamEditForm::OnFreeDrawTool, &BeamEditFreeDraw},
                          {&BeamEditForm::OnCopyTool, &BeamEditCopy},
                          {&BeamEditForm::OnExtendTool, &BeamEditExtend},
                          {&BeamEditForm::OnAnchorageTool, &BeamEditResetAnchorage},
                          {&BeamEditForm::OnFormatPainterTool, &BeamEditFormatPainter},
                          {&BeamEditForm::OnMoveStirrupTool, &BeamEditMoveStirrup},
                          {&BeamEditForm::OnRulerTool, &AddRulerCommand}};
    for (const Case& c : cases) {
        form->helpDraw.repeatCommand = nullptr;
        ((*form).*c.tool)(nullptr, nullptr);
        while (form->helpDraw.CommandRunning()) std::this_thread::yield();
        form->helpDraw.StopCommand();
        EXPECT_EQ(form->helpDraw.repeatCommand, c.command);
    }
}

// A hooked end fills the depth of the members along the beam as the calculation's support
// list measures it, when it has one: a list running out diagonally through the 500 square
// column crosses 500 sqrt(2) = 707 of it, so the hook's straight part reaches 207 deeper than
// through the drawn column's 500.
// A roof frame beam's hooked top end turns down where its own end segment leaves the column
// (500 through the square column along the bar), whichever way the span end's line of the
// calculation runs: a line through the column corner to corner gives the same end.
TEST_F(BeamEditToolsTest, ARoofFrameBeamsHookTurnsDownAlongTheBarsEndSegment) {
    stored.notation.Kind = kBeamKindWKL;
    const auto hookedStart = [&](bool diagonal) {
        auto form = Open();
        if (diagonal) {
            SpanEnd& list = context->calculators[0]->leftEnd;
            list.origin = {1000, 1000};
            list.direction = sys::Point2d(-1, -1).Normalized();
        }
        QuickRebarRowShape* row = Rows(*form, 1)[0];
        EXPECT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *row, 600, std::nullopt));
        EXPECT_EQ(row->barRecord.startShape.SegmentCount(), 1);
        return StartX(*row);
    };
    EXPECT_DOUBLE_EQ(hookedStart(true), hookedStart(false));
}

TEST_F(BeamEditToolsTest, AHookedEndFillsTheSupportListsDepthAlongTheBeam) {
    const auto hookedStart = [&](bool diagonal) {
        auto form = Open();
        if (diagonal) {
            SpanEnd& list = context->calculators[0]->leftEnd;
            list.origin = {1000, 1000};
            list.direction = sys::Point2d(-1, -1).Normalized();
        }
        QuickRebarRowShape* row = Rows(*form, 2)[0];
        EXPECT_TRUE(BeamEditResetAnchorageAt(form->helpDraw, *row, 600, std::nullopt));
        EXPECT_EQ(row->barRecord.startShape.SegmentCount(), 1);
        return StartX(*row);
    };
    const double drawn = hookedStart(false);
    const double measured = hookedStart(true);
    EXPECT_NEAR(drawn - measured, 207.0, 1.0);
}

} // namespace
} // namespace korvath
