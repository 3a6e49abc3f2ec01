// The plan views (俯视): one per bar of every row that shows them, switched on for the row the
// 俯视 box names and highlighted for a picked row, stroked by their state, and following their
// row's edits in the same undo step.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/editor/bar_edit_keywords.h"
#include "plugins/korvath/editor/beam_edit_commands.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/layout_image_render.h"
#include "plugins/korvath/editor/quick_plan_view_shape.h"
#include "plugins/korvath/editor/tests/two_span_beam.h"
#include "plugins/korvath/forms/rebar_editor/editor_plane.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {
namespace {

class PlanViewsOnTheCanvas : public ::testing::Test, public testing::TwoSpanBeam {
protected:
    static std::vector<int> States(BeamEditForm& form, const QuickRebarRowShape* row) {
        std::vector<int> out;
        for (QuickPlanViewShape* view : form.helpDraw.PlanViewsOf(row)) out.push_back(view->viewState);
        return out;
    }
};

TEST_F(PlanViewsOnTheCanvas, EveryBarOfARowHasOneAndTheBoxListsTheRows) {
    auto form = Open();
    QuickRebarRowShape* topRow = Rows(*form, 1).at(0);
    EXPECT_EQ(form->helpDraw.PlanViewsOf(topRow).size(), 4u);
    EXPECT_EQ(form->helpDraw.PlanViewsOf(Rows(*form, 3).at(0)).size(), 2u);
    EXPECT_EQ(form->helpDraw.PlanViewsOf(nullptr).size(), 4u + 2u + 3u + 3u);
    // Each view shows its own bar, seen from above along the beam.
    const std::vector<QuickPlanViewShape*> views = form->helpDraw.PlanViewsOf(topRow);
    for (std::size_t i = 0; i < views.size(); ++i) {
        ASSERT_EQ(views[i]->planLine.size(), 2u);
        EXPECT_DOUBLE_EQ(views[i]->planLine.front().y, 40.0 * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(views[i]->planLine.back().y, 40.0 * static_cast<double>(i));
    }
    // Loading again (as a recalculation's refill does) adds none twice.
    form->helpDraw.EnsurePlanViews();
    EXPECT_EQ(form->helpDraw.PlanViewsOf(nullptr).size(), 12u);

    const auto& rows = form->helpDraw.BuildPlanViewRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].category, 1);
    EXPECT_EQ(rows[0].rowNumber, 1);
    EXPECT_EQ(rows[1].category, 2);
    EXPECT_EQ(rows[1].rowNumber, 1);
}

TEST_F(PlanViewsOnTheCanvas, TheBoxSwitchesOneRowOnAndAPickHighlightsIt) {
    auto form = Open();
    form->helpDraw.BuildPlanViewRows();
    QuickRebarRowShape* topRow = Rows(*form, 1).at(0);
    QuickRebarRowShape* firstBottom = Rows(*form, 2).at(0);
    EXPECT_EQ(States(*form, topRow), std::vector<int>(4, 0)) << "nothing drawn until switched on";
    form->helpDraw.ShowPlanViewRow(1);
    EXPECT_EQ(States(*form, topRow), std::vector<int>(4, 2));
    EXPECT_EQ(States(*form, firstBottom), std::vector<int>(3, 0));
    form->helpDraw.ShowPlanViewRow(2);
    EXPECT_EQ(States(*form, topRow), std::vector<int>(4, 0));
    EXPECT_EQ(States(*form, firstBottom), std::vector<int>(3, 2));

    form->helpDraw.OnShapePicked(firstBottom, {});
    EXPECT_EQ(States(*form, firstBottom), std::vector<int>(3, 3));
    form->helpDraw.OnShapePicked(topRow, {});
    EXPECT_EQ(States(*form, firstBottom), std::vector<int>(3, 2)) << "the other row's highlight goes";
    EXPECT_EQ(States(*form, topRow), std::vector<int>(4, 1));
    form->helpDraw.OnSelectionChanged(0);
    EXPECT_EQ(States(*form, topRow), std::vector<int>(4, 0));
    EXPECT_EQ(States(*form, firstBottom), std::vector<int>(3, 2));
    form->helpDraw.ShowPlanViewRow(0);
    EXPECT_EQ(States(*form, firstBottom), std::vector<int>(3, 0));
}

// A row picked through one of its plan views is marked as picked in plan until the next pick
// or the next change of marks.
TEST_F(PlanViewsOnTheCanvas, APickThroughAPlanViewMarksItsRowAsPickedInPlan) {
    auto form = Open();
    form->helpDraw.BuildPlanViewRows();
    QuickRebarRowShape* topRow = Rows(*form, 1).at(0);
    QuickRebarRowShape* bottomRow = Rows(*form, 2).at(0);
    const auto picked = [&] {
        std::vector<bool> out;
        for (int category : {1, 2, 3})
            for (const QuickRebarRowShape* row : Rows(*form, category)) out.push_back(row->pickedInPlan);
        return out;
    };
    const std::vector<bool> none(picked().size(), false);
    EXPECT_EQ(picked(), none);
    form->helpDraw.OnShapePicked(form->helpDraw.PlanViewsOf(bottomRow).at(1), {});
    EXPECT_TRUE(bottomRow->pickedInPlan);
    EXPECT_EQ(States(*form, bottomRow), (std::vector<int>{0, 1, 0}));
    form->helpDraw.OnShapePicked(topRow, {});
    EXPECT_EQ(picked(), none) << "a pick of the row itself";
    form->helpDraw.OnShapePicked(form->helpDraw.PlanViewsOf(topRow).at(0), {});
    EXPECT_TRUE(topRow->pickedInPlan);
    form->helpDraw.ShowPlanViewRow(0);
    EXPECT_EQ(picked(), none) << "隐藏";
}

TEST_F(PlanViewsOnTheCanvas, TheStateDecidesTheStrokeAndTheTitleIsTheRowsUnderPlanView) {
    bottom.records[0] = testing::Row(1, 1, 3, -200, 6200, 40, 20);
    auto form = Open();
    QuickPlanViewShape* view = form->helpDraw.PlanViewsOf(Rows(*form, 2).at(0)).at(0);
    std::wstring title = L"x", prompt;
    view->Describe(title, prompt);
    EXPECT_EQ(title, L"[俯视]【底筋】3C20");
    EXPECT_EQ(prompt, L"?底筋");
    struct Case {
        int state;
        std::size_t items;
        int colour;
        float width;
    };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{3, 1, 0xFF0000, 20}, Case{1, 1, 0xFF0000, 20}, Case{2, 1, 0x009B4C, 9}}) {
        SCOPED_TRACE(c.state);
        view->viewState = c.state;
        sys::VectorImage image;
        LayoutImageRender render(image);
        view->Draw(&render, false);
        ASSERT_EQ(image.items.size(), c.items);
        if (c.items == 0) continue;
        EXPECT_EQ(image.items[0].color, c.colour);
        EXPECT_FLOAT_EQ(image.items[0].lineWidth, c.width);
    }
    // A clone starts switched off; indices wrap over the row's bars.
    std::unique_ptr<sys::QuickDraw::IShape> copy(view->Clone(nullptr));
    EXPECT_EQ(static_cast<QuickPlanViewShape&>(*copy).viewState, 0);
    for (auto [index, shown] : {std::pair{5, 2}, std::pair{-1, 2}, std::pair{3, 0}}) {
        QuickPlanViewShape wrapped(*Rows(*form, 2).at(0), index);
        ASSERT_EQ(wrapped.planLine.size(), 2u);
        EXPECT_DOUBLE_EQ(wrapped.planLine.front().y, 40.0 * shown) << index;
    }
}

TEST_F(PlanViewsOnTheCanvas, ARowsEditRebuildsItsViewsInTheSameUndoStep) {
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 1).at(0);
    EditorState().step = 50;
    const double before = form->helpDraw.PlanViewsOf(row).at(0)->planLine.back().x;
    row->MoveGrip(reinterpret_cast<void*>(std::intptr_t{QuickRebarRowShape::kEndGrip}), sys::Point2d(100, 0), nullptr, 0,
                  &form->helpDraw);
    for (QuickPlanViewShape* view : form->helpDraw.PlanViewsOf(row)) EXPECT_DOUBLE_EQ(view->planLine.back().x, before + 100);
    ASSERT_TRUE(form->helpDraw.Undo());
    for (QuickPlanViewShape* view : form->helpDraw.PlanViewsOf(row)) EXPECT_DOUBLE_EQ(view->planLine.back().x, before);
    EXPECT_FALSE(form->helpDraw.Undo());
}

TEST_F(PlanViewsOnTheCanvas, ThePlanViewBoxListsTheRowsAndShowsTheFirst) {
    auto form = Open();
    ASSERT_NE(form->planViewCombo, nullptr);
    form->FillPlanViewList();
    EXPECT_EQ(form->planViewCombo->Items(), (std::vector<std::wstring>{L"隐藏", L"面1排", L"下1排"}));
    EXPECT_EQ(States(*form, Rows(*form, 1).at(0)), std::vector<int>(4, 2));
    form->planViewCombo->SetSelectedIndex(2);
    form->OnPlanViewChanged(nullptr, nullptr);
    EXPECT_EQ(States(*form, Rows(*form, 1).at(0)), std::vector<int>(4, 0));
    EXPECT_EQ(States(*form, Rows(*form, 2).at(1)), std::vector<int>(3, 2));
    form->planViewCombo->SetSelectedIndex(0);
    form->OnPlanViewChanged(nullptr, nullptr);
    EXPECT_EQ(States(*form, Rows(*form, 2).at(1)), std::vector<int>(3, 0));
}

// Deleting a plan view takes its bar out of the row, and the row's other views show its bars
// 0, 1, 2 again; the only view of a one-bar row takes the row with it; a deleted row takes
// its views. Each is one undo step, and the 俯视 box's row stays switched on.
TEST_F(PlanViewsOnTheCanvas, ADeletedViewTakesItsBarAndTheOnlyViewOfAOneBarRowTheRow) {
    auto form = Open();
    BeamEditCanvas& canvas = form->helpDraw;
    canvas.BuildPlanViewRows();
    canvas.ShowPlanViewRow(1); // 面1排
    QuickRebarRowShape* top = Rows(*form, 1).at(0);
    const auto barYs = [&] {
        std::vector<double> out;
        for (QuickPlanViewShape* view : canvas.PlanViewsOf(top)) {
            EXPECT_EQ(view->barIndex, static_cast<int>(out.size()));
            out.push_back(view->planLine.empty() ? -1.0 : view->planLine.front().y);
        }
        return out;
    };
    ASSERT_EQ(barYs(), (std::vector<double>{0, 40, 80, 120}));

    ASSERT_TRUE(DeleteEditorShapes(canvas, {canvas.PlanViewsOf(top).at(1)}));
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
    EXPECT_EQ(top->barRecord.lines.size(), 3u);
    EXPECT_EQ(barYs(), (std::vector<double>{0, 80, 120}));
    EXPECT_EQ(States(*form, top), (std::vector<int>{2, 2, 2}));
    ASSERT_TRUE(canvas.Undo());
    top = Rows(*form, 1).at(0);
    EXPECT_EQ(top->barRecord.lines.size(), 4u);
    EXPECT_EQ(barYs(), (std::vector<double>{0, 40, 80, 120}));

    QuickRebarRowShape* single = BeamEditExplodeRow(canvas, *top, 0, 0, 2);
    ASSERT_NE(single, nullptr);
    canvas.EnsurePlanViews();
    ASSERT_EQ(canvas.PlanViewsOf(single).size(), 1u);
    const std::size_t rows = Rows(*form, 1).size();
    const std::size_t records = canvas.undoStack.Size();
    ASSERT_TRUE(DeleteEditorShapes(canvas, {canvas.PlanViewsOf(single).front()}));
    EXPECT_EQ(canvas.undoStack.Size(), records + 1);
    EXPECT_EQ(Rows(*form, 1).size(), rows - 1) << "the one-bar row went with its view";
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(Rows(*form, 1).size(), rows);

    QuickRebarRowShape* bottom = Rows(*form, 2).at(0);
    ASSERT_EQ(canvas.PlanViewsOf(bottom).size(), 3u);
    ASSERT_TRUE(DeleteEditorShapes(canvas, {bottom}));
    EXPECT_TRUE(canvas.PlanViewsOf(bottom).empty());
}

// The commands keep the views with the bars: an exploded bar's view goes with it to its new
// row and the row's other views show its bars 0, 1, 2; a merged row has one view per bar and
// the rows merged away none; undo gives the views back as they were.
TEST_F(PlanViewsOnTheCanvas, ExplodingAndMergingRowsMoveTheViewsWithTheirBarsInTheSameUndoStep) {
    auto form = Open();
    BeamEditCanvas& canvas = form->helpDraw;
    canvas.BuildPlanViewRows();
    canvas.ShowPlanViewRow(1); // 面1排
    QuickRebarRowShape* top = Rows(*form, 1).at(0);
    const std::size_t all = canvas.PlanViewsOf(nullptr).size();
    QuickRebarRowShape* single = BeamEditExplodeRow(canvas, *top, 0, 0, 2);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(States(*form, single), std::vector<int>{2}) << "still a row of 面1排, shown by the box";
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
    std::vector<int> indexes;
    for (QuickPlanViewShape* view : canvas.PlanViewsOf(top)) indexes.push_back(view->barIndex);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(canvas.PlanViewsOf(single).size(), 1u);
    EXPECT_EQ(canvas.PlanViewsOf(nullptr).size(), all);

    // The bar merged back: one row of four bars, four views, none left on the two rows.
    ASSERT_EQ(BeamEditMergeRows(canvas, {top, single}), 1);
    QuickRebarRowShape* merged = nullptr;
    for (QuickRebarRowShape* row : Rows(*form, 1))
        if (row != top && row != single && row->barRecord.lines.size() == 4) merged = row;
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(canvas.PlanViewsOf(merged).size(), 4u);
    EXPECT_TRUE(canvas.PlanViewsOf(top).empty());
    EXPECT_TRUE(canvas.PlanViewsOf(single).empty());
    EXPECT_EQ(canvas.PlanViewsOf(nullptr).size(), all);

    ASSERT_TRUE(canvas.Undo());
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(canvas.PlanViewsOf(nullptr).size(), all);
    EXPECT_EQ(canvas.PlanViewsOf(Rows(*form, 1).at(0)).size(), 4u);
}

// A joint set on a bar picked in plan view goes on that bar alone, which becomes a row of
// its own 400 lower and takes the view along, all in one undo step; a one-bar row's view
// puts the joint on the row itself.
TEST_F(PlanViewsOnTheCanvas, AJointOnABarPickedInPlanViewSplitsThatBarOffFirst) {
    auto form = Open();
    BeamEditCanvas& canvas = form->helpDraw;
    QuickRebarRowShape* top = Rows(*form, 1).at(0);
    QuickPlanViewShape* view = canvas.PlanViewsOf(top).at(2);
    EXPECT_TRUE(IsRowOrPlanViewShape(view));
    JointChoice choice;
    ApplyJointText(L"t600", choice);
    ASSERT_TRUE(BeamEditApplyJoint(canvas, *top, 2800, choice, view));
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
    ASSERT_EQ(Rows(*form, 1).size(), 2u);
    EXPECT_EQ(top->barRecord.lines.size(), 3u);
    EXPECT_TRUE(top->barRecord.joints.empty());
    QuickRebarRowShape* split = view->OwnerRow();
    ASSERT_NE(split, top);
    EXPECT_EQ(split->barRecord.lines.size(), 1u);
    EXPECT_EQ(split->barRecord.y, top->barRecord.y - 400);
    ASSERT_EQ(split->barRecord.joints.size(), 1u);
    EXPECT_EQ(split->barRecord.joints[0].length, 600);
    EXPECT_EQ(canvas.PlanViewsOf(split), std::vector<QuickPlanViewShape*>{view});
    EXPECT_EQ(canvas.PlanViewsOf(top).size(), 3u);

    // The split row's only view: that bar moves down 400 again into a row of its own, with
    // the joint changed, and the row it leaves goes.
    ApplyJointText(L"f0", choice);
    ASSERT_TRUE(BeamEditApplyJoint(canvas, *split, 3100, choice, view));
    EXPECT_EQ(Rows(*form, 1).size(), 2u);
    QuickRebarRowShape* lower = view->OwnerRow();
    ASSERT_NE(lower, split);
    const std::vector<QuickRebarRowShape*> rows = Rows(*form, 1);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), split), 0) << "the emptied row is gone";
    EXPECT_EQ(lower->barRecord.y, top->barRecord.y - 800);
    ASSERT_EQ(lower->barRecord.joints.size(), 1u);
    EXPECT_EQ(lower->barRecord.joints[0].Type(), RebarJoint::kReverseSleeve);
    EXPECT_EQ(canvas.PlanViewsOf(lower), std::vector<QuickPlanViewShape*>{view});

    // Deleting a joint through a view of a row of several bars splits that bar off too; a
    // miss changes nothing.
    QuickRebarRowShape* rest = top;
    ApplyJointText(L"t600", choice);
    ASSERT_TRUE(BeamEditApplyJoint(canvas, *rest, 2800, choice));
    const std::size_t records = canvas.undoStack.Size();
    QuickPlanViewShape* other = canvas.PlanViewsOf(rest).at(0);
    EXPECT_TRUE(IsJointDeletableShape(other));
    EXPECT_FALSE(BeamEditDeleteJointAt(canvas, *rest, 1000, other));
    EXPECT_EQ(canvas.undoStack.Size(), records);
    ASSERT_TRUE(BeamEditDeleteJointAt(canvas, *rest, 3100, other));
    EXPECT_EQ(canvas.undoStack.Size(), records + 1);
    EXPECT_EQ(Rows(*form, 1).size(), 3u);
    EXPECT_TRUE(other->OwnerRow()->barRecord.joints.empty());
    EXPECT_EQ(rest->barRecord.joints.size(), 1u);
    ASSERT_TRUE(canvas.Undo());
    ASSERT_TRUE(canvas.Undo());

    ASSERT_TRUE(canvas.Undo());
    ASSERT_TRUE(canvas.Undo());
    ASSERT_EQ(Rows(*form, 1).size(), 1u);
    EXPECT_EQ(Rows(*form, 1).at(0)->barRecord.lines.size(), 4u);
    EXPECT_TRUE(Rows(*form, 1).at(0)->barRecord.joints.empty());
    EXPECT_EQ(canvas.PlanViewsOf(Rows(*form, 1).at(0)).size(), 4u);
}

// Splitting off the only bar of a row moves it like any other: a new row 400 lower holds
// the bar unchanged and takes its view, the emptied row goes; one undo brings it back.
TEST_F(PlanViewsOnTheCanvas, SplittingOffTheOnlyBarOfARowMovesIt400LowerAndTheRowGoes) {
    auto form = Open();
    BeamEditCanvas& canvas = form->helpDraw;
    QuickRebarRowShape* top = Rows(*form, 1).at(0);
    QuickPlanViewShape* view = canvas.PlanViewsOf(top).at(2);
    canvas.BeginRecord();
    QuickRebarRowShape* alone = canvas.SplitOffBar(*view);
    canvas.EndRecord();
    ASSERT_NE(alone, nullptr);
    ASSERT_EQ(alone->barRecord.lines.size(), 1u);
    const RebarShapeLine bar = alone->barRecord.lines.front();
    const std::size_t records = canvas.undoStack.Size();

    canvas.BeginRecord();
    QuickRebarRowShape* lower = canvas.SplitOffBar(*view);
    canvas.EndRecord();
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(lower, alone);
    EXPECT_EQ(lower->barRecord.y, alone->barRecord.y - 400);
    ASSERT_EQ(lower->barRecord.lines.size(), 1u);
    EXPECT_EQ(lower->barRecord.lines.front().path.size(), bar.path.size());
    for (std::size_t i = 0; i < bar.path.size() && i < lower->barRecord.lines.front().path.size(); ++i)
        EXPECT_EQ(lower->barRecord.lines.front().path[i].x, bar.path[i].x) << i;
    EXPECT_EQ(lower->barRecord.spec, alone->barRecord.spec);
    std::vector<QuickRebarRowShape*> rows = Rows(*form, 1);
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), alone), 0);
    EXPECT_EQ(canvas.PlanViewsOf(lower), std::vector<QuickPlanViewShape*>{view});
    EXPECT_EQ(canvas.undoStack.Size(), records + 1);

    ASSERT_TRUE(canvas.Undo());
    rows = Rows(*form, 1);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), alone), 1);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), lower), 0);
    EXPECT_EQ(alone->barRecord.lines.size(), 1u);
}

// 打断 and 延伸 on a bar picked in plan view work on that bar alone: it is split off into a
// row of its own 400 lower first, in the same undo step, and the row's other bars stay whole.
TEST_F(PlanViewsOnTheCanvas, ABreakOrAnExtensionOnABarPickedInPlanViewSplitsThatBarOffFirst) {
    auto form = Open();
    BeamEditCanvas& canvas = form->helpDraw;
    QuickRebarRowShape* top = Rows(*form, 1).at(0);
    QuickPlanViewShape* view = canvas.PlanViewsOf(top).at(1);
    const std::vector<QuickRebarRowShape*> made = BeamEditBreakRow(canvas, *top, 6000, -1, false, L"", view);
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(top->barRecord.lines.size(), 3u);
    EXPECT_DOUBLE_EQ(EndX(*top), 12200.0) << "the other bars are not broken";
    QuickRebarRowShape* split = view->OwnerRow();
    ASSERT_NE(split, top);
    EXPECT_EQ(split->barRecord.lines.size(), 1u);
    EXPECT_EQ(made.front()->barRecord.lines.size(), 1u);
    EXPECT_LT(EndX(*split), 12200.0) << "the picked bar is";
    EXPECT_EQ(Rows(*form, 1).size(), 3u);
    EXPECT_EQ(canvas.PlanViewsOf(top).size(), 3u);
    ASSERT_TRUE(canvas.Undo());
    ASSERT_EQ(Rows(*form, 1).size(), 1u);
    EXPECT_EQ(Rows(*form, 1).at(0)->barRecord.lines.size(), 4u);
    EXPECT_EQ(canvas.PlanViewsOf(Rows(*form, 1).at(0)).size(), 4u);
    EXPECT_FALSE(canvas.Undo());

    QuickRebarRowShape* bottom = Rows(*form, 2).at(0);
    QuickPlanViewShape* first = canvas.PlanViewsOf(bottom).at(0);
    ASSERT_TRUE(BeamEditExtendAt(canvas, *bottom, 6100, L"300", first));
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
    EXPECT_DOUBLE_EQ(EndX(*bottom), 6200.0);
    EXPECT_EQ(bottom->barRecord.lines.size(), 2u);
    ASSERT_NE(first->OwnerRow(), bottom);
    EXPECT_DOUBLE_EQ(EndX(*first->OwnerRow()), 6500.0);
    EXPECT_EQ(first->OwnerRow()->barRecord.y, bottom->barRecord.y - 400);
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(Rows(*form, 2).size(), 2u);
}

// 打断 through a plan view at a joint's place splits the bar off and then splits it at that
// joint, as a pick on the row itself would, rather than cutting at the point.
// Hand working: the bars run from x -200; the first lap of a bar, 600 long, put in at x 2800
// starts there, 3000 along the bar, and runs to x 3400. Picked at 3100 and split at the
// joint, the picked bar ends at 3400 and the new row's bar starts at 2800: the two overlap by
// the lap's 600 and neither keeps the joint. (A cut at the point would move to the start of
// the span's middle third instead.)
TEST_F(PlanViewsOnTheCanvas, ABreakThroughAPlanViewAtAJointSplitsTheBarAtThatJoint) {
    auto form = Open();
    BeamEditCanvas& canvas = form->helpDraw;
    QuickRebarRowShape* top = Rows(*form, 1).at(0);
    JointChoice choice;
    ApplyJointText(L"t600", choice);
    ASSERT_TRUE(BeamEditApplyJoint(canvas, *top, 2800, choice));
    ASSERT_EQ(top->barRecord.joints.size(), 1u);
    QuickPlanViewShape* view = canvas.PlanViewsOf(top).at(1);
    const std::vector<QuickRebarRowShape*> made = BeamEditBreakRow(canvas, *top, 3100, -1, false, L"", view);
    ASSERT_EQ(made.size(), 1u);
    QuickRebarRowShape* split = view->OwnerRow();
    ASSERT_NE(split, top);
    EXPECT_DOUBLE_EQ(EndX(*split), 3400.0);
    EXPECT_DOUBLE_EQ(StartX(*made.front()), 2800.0);
    EXPECT_TRUE(split->barRecord.joints.empty());
    EXPECT_TRUE(made.front()->barRecord.joints.empty());
    EXPECT_EQ(top->barRecord.joints.size(), 1u) << "the other bars keep their joint";
}

TEST_F(PlanViewsOnTheCanvas, AnAnchorageOrAConnectionOnBarsPickedInPlanViewWorksOnThoseBarsAlone) {
    auto form = Open();
    BeamEditCanvas& canvas = form->helpDraw;
    QuickRebarRowShape* bottom = Rows(*form, 2).at(0); // -200 .. 6200, three bars
    QuickPlanViewShape* view = canvas.PlanViewsOf(bottom).at(1);
    ASSERT_TRUE(BeamEditResetAnchorageAt(canvas, *bottom, 600, std::nullopt, view));
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
    QuickRebarRowShape* split = view->OwnerRow();
    ASSERT_NE(split, bottom);
    ASSERT_EQ(split->barRecord.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(split->barRecord.lines.front().path.front().y, 40.0) << "the picked bar";
    EXPECT_EQ(split->barRecord.startShape.SegmentCount(), 1) << "the picked bar is hooked";
    EXPECT_GT(StartX(*split), -250.0);
    EXPECT_EQ(bottom->barRecord.lines.size(), 2u);
    EXPECT_EQ(bottom->barRecord.startShape.SegmentCount(), 0) << "the other bars are not";
    EXPECT_DOUBLE_EQ(StartX(*bottom), -200.0);
    EXPECT_EQ(Rows(*form, 2).size(), 3u);
    ASSERT_TRUE(canvas.Undo());
    EXPECT_FALSE(canvas.Undo());
    ASSERT_EQ(Rows(*form, 2).size(), 2u);
    EXPECT_EQ(Rows(*form, 2).at(0)->barRecord.lines.size(), 3u);

    // Two bars picked in plan view are connected alone, even where the rows' other bars
    // would pair too; the joined bar is a row of its own 20 under the left row.
    std::vector<QuickRebarRowShape*> bottoms = Rows(*form, 2);
    std::sort(bottoms.begin(), bottoms.end(),
              [](const QuickRebarRowShape* a, const QuickRebarRowShape* b) { return StartX(*a) < StartX(*b); });
    QuickRebarRowShape* left = bottoms[0];
    QuickRebarRowShape* right = bottoms[1];
    const double leftY = left->barRecord.y;
    // Picked right first: the rows are still put in order.
    ASSERT_TRUE(BeamEditConnectRows(canvas, *right, *left, canvas.PlanViewsOf(right).at(2)->barIndex,
                                    canvas.PlanViewsOf(left).at(2)->barIndex));
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
    const std::vector<QuickRebarRowShape*> after = Rows(*form, 2);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(left->barRecord.lines.size(), 2u);
    EXPECT_EQ(right->barRecord.lines.size(), 2u);
    EXPECT_EQ(canvas.PlanViewsOf(left).size(), 2u);
    EXPECT_EQ(canvas.PlanViewsOf(right).size(), 2u);
    QuickRebarRowShape* joined = nullptr;
    for (QuickRebarRowShape* row : after)
        if (row != left && row != right) joined = row;
    ASSERT_NE(joined, nullptr);
    ASSERT_EQ(joined->barRecord.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(StartX(*joined), -200.0);
    EXPECT_DOUBLE_EQ(EndX(*joined), 12200.0);
    EXPECT_DOUBLE_EQ(joined->barRecord.lines.front().path.front().y, 80.0);
    EXPECT_DOUBLE_EQ(joined->barRecord.y, leftY - 20);
    EXPECT_EQ(canvas.PlanViewsOf(joined).size(), 1u);
    ASSERT_TRUE(canvas.Undo());
    EXPECT_FALSE(canvas.Undo());
    EXPECT_EQ(Rows(*form, 2).size(), 2u);
    EXPECT_EQ(left->barRecord.lines.size(), 3u);
}

// Along the spans' top profiles (view mode 2) a plan view also draws its bar's heights along
// the beam, against the elevation base: a bar rising from 3300 to 3600 over a base of 3000
// gives 300 and 600. A rebuild in another mode keeps the profile it had.
TEST(PlanViewProfile, InProfileModeTheViewTakesTheBarsHeightsAboveTheBase) {
    const EditorPlane saved = CurrentEditorPlane();
    CurrentEditorPlane() = {sys::Point2d(1000, 0), sys::Point2d(1, 0), 2, 3000.0};
    QuickRebarRowShape row;
    row.barRecord.Assign(testing::Row(1, 1, 1, 0, 6000, 3300));
    row.barRecord.lines[0].path.back().z = 3600;
    QuickPlanViewShape view(row, 0);
    const std::vector<sys::Point2d> profile{{-1000, 300}, {5000, 600}};
    EXPECT_EQ(view.profileLine, profile);
    CurrentEditorPlane().viewMode = 0;
    row.barRecord.lines[0].path.back().z = 4000;
    view.Rebuild();
    EXPECT_EQ(view.profileLine, profile);
    EXPECT_EQ(view.planLine.size(), 2u);
    CurrentEditorPlane() = saved;
}

} // namespace
} // namespace korvath
