// The edit commands on the editor's canvas with the computed two-span beam: exploding a
// row (one bar of a plan view, a typed count), merging rows side by side, and deleting;
// every change is one undo step and an empty one leaves none.
#include <cmath>
#include <cwchar>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/editor/bar_edit_keywords.h"
#include "plugins/korvath/editor/beam_edit_commands.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/free_draw_orthogonal.h"
#include "plugins/korvath/editor/layout_image_render.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "plugins/korvath/editor/quick_ring_shape.h"
#include "plugins/korvath/editor/recalc_choice.h"
#include "plugins/korvath/editor/stirrup_zone_counting.h"
#include "plugins/korvath/editor/tests/two_span_beam.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/yc_table.h"
#include "plugins/korvath/supports/beam_support.h"
#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

using sys::Point2d;
using testing::HoopsOf;
using testing::Row;

class BeamEditCommandsTest : public ::testing::Test, public testing::TwoSpanBeam {
protected:
    void SetUp() override { EditorState().step = 0; }

    static std::vector<double> BarOffsets(const QuickRebarRowShape& row) {
        std::vector<double> out;
        for (const RebarShapeLine& line : row.barRecord.lines) out.push_back(line.path.front().y);
        return out;
    }
    static std::size_t Records(BeamEditForm& form) { return form.helpDraw.undoStack.Size(); }
    // As a click picks the shape: the user's selection, which a command started next takes.
    static void Select(BeamEditForm& form, sys::QuickDraw::IShape* shape) {
        for (auto& entry : form.helpDraw.shapes) {
            if (entry->shape != shape) continue;
            entry->flags |= sys::QuickDraw::kSelected;
            form.helpDraw.selection.push_back(entry.get());
        }
        form.helpDraw.userSelection = true;
    }
};

// With the reverse-joint flag the exploded bars' joints are laid out mirrored along the bar:
// the pieces come in the reverse order; the first joint keeps its record and the ones after
// it take the reverse order. Without the flag the layout stays.
TEST_F(BeamEditCommandsTest, AReverseExplodeLaysTheNewRowsJointsOutMirrored) {
    top.records[0].InsertJoint(3000, 1000, RebarJoint::kLap);
    top.records[0].InsertJoint(6000, 0, RebarJoint::kSleeve);
    top.records[0].InsertJoint(9000, 0, RebarJoint::kButtWeld);
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 1)[0]; // -200 .. 12200
    const auto pieceLengths = [](const QuickRebarRowShape& r) {
        std::vector<long> out;
        for (const auto& piece : r.pieces) out.push_back(std::lround(piece.back().x - piece.front().x));
        return out;
    };
    const auto kinds = [](const QuickRebarRowShape& r) {
        std::vector<int> out;
        for (const RebarJoint& joint : r.barRecord.joints) out.push_back(joint.Type());
        return out;
    };
    const std::vector<long> before = pieceLengths(*row);
    ASSERT_EQ(before.size(), 4u);
    ASSERT_NE(before.front(), before.back());
    QuickRebarRowShape* kept = BeamEditExplodeRow(form->helpDraw, *row, -3000, 1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(pieceLengths(*kept), before);
    QuickRebarRowShape* mirrored = BeamEditExplodeRow(form->helpDraw, *row, -3500, 1, -1, true);
    ASSERT_NE(mirrored, nullptr);
    const std::vector<long> after = pieceLengths(*mirrored);
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after.front(), before.back()) << "the end pieces change places";
    EXPECT_EQ(after.back(), before.front());
    EXPECT_EQ(kinds(*mirrored), (std::vector<int>{RebarJoint::kLap, RebarJoint::kButtWeld, RebarJoint::kSleeve}));
    EXPECT_EQ(mirrored->barRecord.joints[1].gap, row->barRecord.joints[2].gap);
    EXPECT_EQ(mirrored->barRecord.joints[2].gap, row->barRecord.joints[1].gap);
    EXPECT_DOUBLE_EQ(StartX(*mirrored), -200.0);
    EXPECT_DOUBLE_EQ(EndX(*mirrored), 12200.0) << "the bar itself stays where it was";
    EXPECT_EQ(pieceLengths(*row), before) << "the row keeps its layout";
    EXPECT_EQ(Records(*form), 2u);
}

TEST_F(BeamEditCommandsTest, ThePlanViewOfTheThirdOfFourBarsBecomesAOneBarRow400BelowInOneUndoStep) {
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 1)[0];
    const int y = row->barRecord.y;
    QuickRebarRowShape* made = BeamEditExplodeRow(form->helpDraw, *row, 0, 0, 2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->barRecord.y, y - 400);
    EXPECT_EQ(BarOffsets(*made), (std::vector<double>{80}));
    EXPECT_EQ(BarOffsets(*row), (std::vector<double>{0, 40, 120}));
    EXPECT_EQ(made->rowKind, QuickRebarRowShape::kTop);
    EXPECT_TRUE(made->needsName);
    EXPECT_EQ(Rows(*form, 1).size(), 2u);
    EXPECT_EQ(Records(*form), 1u);
    ASSERT_TRUE(form->helpDraw.Undo());
    ASSERT_EQ(Rows(*form, 1).size(), 1u);
    EXPECT_EQ(BarOffsets(*Rows(*form, 1)[0]).size(), 4u);
    ASSERT_TRUE(form->helpDraw.Redo());
    EXPECT_EQ(Rows(*form, 1).size(), 2u);
}

TEST_F(BeamEditCommandsTest, ACountMovesEveryStepthBarToTheGivenPlaceAndASingleBarRowIsLeftAlone) {
    top.records[0] = Row(1, 1, 6, -200, 12200, 560);
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 1)[0];
    QuickRebarRowShape* made = BeamEditExplodeRow(form->helpDraw, *row, -3000, 3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(BarOffsets(*made), (std::vector<double>{0, 80, 160}));
    EXPECT_EQ(BarOffsets(*row), (std::vector<double>{40, 120, 200}));
    EXPECT_EQ(made->barRecord.y, -3000);
    // The one-bar row of a plan view's explode cannot be taken apart again.
    QuickRebarRowShape* single = BeamEditExplodeRow(form->helpDraw, *row, 0, 0, 0);
    ASSERT_NE(single, nullptr);
    const std::size_t before = Records(*form);
    EXPECT_EQ(BeamEditExplodeRow(form->helpDraw, *single, -5000, 0), nullptr);
    EXPECT_EQ(Records(*form), before);
}

TEST_F(BeamEditCommandsTest, TwoRowsOfTwoC25MergeIntoOneOfFourAndUndoGivesBothBack) {
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 1)[0];
    ASSERT_NE(BeamEditExplodeRow(form->helpDraw, *row, -2000, 0), nullptr); // 平分: bars 0 and 2 go
    std::vector<QuickRebarRowShape*> halves = Rows(*form, 1);
    ASSERT_EQ(halves.size(), 2u);
    const int firstY = halves[0]->barRecord.y;
    const std::size_t before = Records(*form);
    EXPECT_EQ(BeamEditMergeRows(form->helpDraw, halves), 1);
    EXPECT_EQ(Records(*form), before + 1);
    const std::vector<QuickRebarRowShape*> merged = Rows(*form, 1);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]->barRecord.lines.size(), 4u);
    EXPECT_EQ(merged[0]->barRecord.y, firstY);
    ASSERT_TRUE(form->helpDraw.Undo());
    EXPECT_EQ(Rows(*form, 1).size(), 2u);
}

TEST_F(BeamEditCommandsTest, RowsThatDifferInSpecOrStartDoNotMergeAndLeaveNoUndoRecord) {
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 1)[0];
    QuickRebarRowShape* made = BeamEditExplodeRow(form->helpDraw, *row, -2000, 0);
    ASSERT_NE(made, nullptr);
    const std::size_t before = Records(*form);
    made->barRecord.spec.diameter = 22;
    EXPECT_EQ(BeamEditMergeRows(form->helpDraw, {row, made}), 0);
    made->barRecord.spec.diameter = 25;
    for (RebarShapeLine& line : made->barRecord.lines)
        for (sys::Point3d& p : line.path) p.x += 10;
    EXPECT_EQ(BeamEditMergeRows(form->helpDraw, {row, made}), 0);
    // A group kept unmerged in the layout is not merged by hand.
    for (RebarShapeLine& line : made->barRecord.lines)
        for (sys::Point3d& p : line.path) p.x -= 10;
    copy->ToggleMerge(1);
    EXPECT_EQ(BeamEditMergeRows(form->helpDraw, {row, made}), 0);
    EXPECT_EQ(Records(*form), before);
    EXPECT_EQ(Rows(*form, 1).size(), 2u);
}

// 合并 on two halves of the top row whose 90° end hooks are 300 and 450 long merges nothing
// and each keeps its hook; once both are hooked 300 they merge into one row of four bars
// hooked 300.
TEST_F(BeamEditCommandsTest, RowsWithHooksOfOtherLengthsDoNotMerge) {
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 1)[0];
    QuickRebarRowShape* made = BeamEditExplodeRow(form->helpDraw, *row, -2000, 0);
    ASSERT_NE(made, nullptr);
    row->barRecord.endShape.SetSingleSegment(300, 90);
    made->barRecord.endShape.SetSingleSegment(450, 90);
    EXPECT_EQ(BeamEditMergeRows(form->helpDraw, {row, made}), 0);
    const auto hookOf = [](const QuickRebarRowShape& r) {
        std::vector<int> lengths;
        r.barRecord.endShape.Lengths(lengths);
        return lengths;
    };
    std::vector<std::vector<int>> hooks;
    for (QuickRebarRowShape* r : Rows(*form, 1)) hooks.push_back(hookOf(*r));
    EXPECT_EQ(hooks, (std::vector<std::vector<int>>{{300}, {450}}));
    made->barRecord.endShape.SetSingleSegment(300, 90);
    EXPECT_EQ(BeamEditMergeRows(form->helpDraw, {row, made}), 1);
    const std::vector<QuickRebarRowShape*> merged = Rows(*form, 1);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]->barRecord.lines.size(), 4u);
    EXPECT_EQ(hookOf(*merged[0]), (std::vector<int>{300}));
}

// 合并 starts while a group of rows is merged (its layout flag clear), the rows its command
// takes; with the top, bottom and side groups all kept unmerged a click does nothing. The
// canvas here has no window, so a started command's first prompt ends it at once: what is
// looked at is the command the canvas was given, which stays until it is stopped.
TEST_F(BeamEditCommandsTest, TheMergeButtonStartsOnlyWhileAGroupIsMerged) {
    auto form = Open();
    form->OnMergeTool(nullptr, nullptr);
    EXPECT_EQ(form->helpDraw.command.load(), &BeamEditMerge);
    form->helpDraw.StopCommand();
    for (int group : {1, 2, 3}) copy->ToggleMerge(group);
    form->OnMergeTool(nullptr, nullptr);
    EXPECT_EQ(form->helpDraw.command.load(), nullptr);
    copy->ToggleMerge(2);
    form->OnMergeTool(nullptr, nullptr);
    EXPECT_EQ(form->helpDraw.command.load(), &BeamEditMerge);
    form->helpDraw.StopCommand();
}

TEST_F(BeamEditCommandsTest, DeleteWithNothingSelectedLeavesNoUndoRecordAndASelectedRowGoesInOneStep) {
    auto form = Open();
    EXPECT_FALSE(DeleteSelectedShapes(form->helpDraw));
    EXPECT_EQ(Records(*form), 0u);
    // Spans are not deletable: selecting one alone changes nothing either.
    std::vector<QuickKuaShape*> spans;
    form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    ASSERT_FALSE(spans.empty());
    Select(*form, spans[0]);
    EXPECT_FALSE(DeleteSelectedShapes(form->helpDraw));
    EXPECT_EQ(Records(*form), 0u);
    form->helpDraw.ClearSelection();
    Select(*form, Rows(*form, 2)[0]);
    EXPECT_TRUE(DeleteSelectedShapes(form->helpDraw));
    EXPECT_EQ(Rows(*form, 2).size(), 1u);
    EXPECT_EQ(Records(*form), 1u);
    EXPECT_TRUE(form->helpDraw.selection.empty());
    ASSERT_TRUE(form->helpDraw.Undo());
    EXPECT_EQ(Rows(*form, 2).size(), 2u);
}

// Two stirrup-leg bars across the beam from x0, 100 apart, of span `span`.
RebarShapeEdit LegsOf(int span, double x0) {
    RebarShapeEdit record;
    record.Init(RebarSpec{3, 10}, sys::Point3d(0, 0, 1), 1);
    record.tag = span;
    for (int i = 0; i < 2; ++i) record.AddLineFromPoints({{x0 + 100.0 * i, -100, 300}, {x0 + 100.0 * i, 100, 300}}, nullptr);
    return record;
}

// The saved object read back from its record, as a model file gives it.
template <class T>
std::unique_ptr<T> ReadBack(const T& saved) {
    sys::FileStream s;
    saved.Write(&s);
    s.Seek(0);
    auto back = std::make_unique<T>();
    back->Read(&s);
    return back;
}

// 删除 on the second span's stirrup drawing, then 确定保存: the saved beam's ring groups and
// stirrup-leg groups hold the first span's stirrups alone, one ring set and one leg record;
// the second span's set and its leg bars are gone with the drawing.
TEST_F(BeamEditCommandsTest, AStirrupDrawingDeletedInTheEditorIsGoneFromTheSavedBeam) {
    ZrdGroupRing rings{0, HoopsOf(0)};
    rings.Sets().push_back(HoopsOf(1));
    ZrdGroupRebar legs{0, ZrdGroupRebar::kStirrupLegs, false};
    legs.records.push_back(LegsOf(0, 1000));
    legs.records.push_back(LegsOf(1, 7000));
    stored.GetSpan(0)->stirrupZones = {{0, 6000, 100, 0, 2}};
    stored.GetSpan(1)->stirrupZones = {{0, 6000, 100, 0, 2}};
    stored.rebarIds.push_back(host.database.AddObject(&legs));
    stored.rebarIds.push_back(host.database.AddObject(&rings));
    auto form = Open();
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    ASSERT_EQ(shapes[1]->spanIndex, 1);
    ASSERT_EQ(shapes[1]->legBars.size(), 1u);
    Select(*form, shapes[1]);
    form->OnDeleteTool(nullptr, nullptr);
    while (form->helpDraw.CommandRunning()) std::this_thread::yield();
    form->helpDraw.StopCommand();
    ASSERT_EQ(form->helpDraw.RingShapes().size(), 1u);
    form->OnSaveAndClose();

    const std::unique_ptr<ZrdFoucs> beam = ReadBack(stored);
    std::vector<int> setSpans;
    std::vector<int> legSpans;
    for (std::uint64_t id : beam->rebarIds) {
        sys::HandledObject* saved = host.database.GetObject(id);
        if (const auto* group = dynamic_cast<const ZrdGroupRing*>(saved)) {
            const std::unique_ptr<ZrdGroupRing> back = ReadBack(*group);
            for (const StirrupSet& set : back->Sets()) setSpans.push_back(set.spanIndex);
        }
        if (const auto* group = dynamic_cast<const ZrdGroupRebar*>(saved)) {
            const std::unique_ptr<ZrdGroupRebar> back = ReadBack(*group);
            if ((back->kind & 15) == ZrdGroupRebar::kStirrupLegs)
                for (const RebarShapeEdit& record : back->records) legSpans.push_back(record.tag);
        }
    }
    EXPECT_EQ(setSpans, (std::vector<int>{0}));
    EXPECT_EQ(legSpans, (std::vector<int>{0}));
}

// Both spans' hoops and stirrup-leg bars stored with the beam (each span one zone of 6000).
class StirrupsOfBothSpans : public BeamEditCommandsTest {
protected:
    ZrdGroupRing rings{0, HoopsOf(0)};
    ZrdGroupRebar legs{0, ZrdGroupRebar::kStirrupLegs, false};
    void SetUp() override {
        rings.Sets().push_back(HoopsOf(1));
        legs.records.push_back(LegsOf(0, 1000));
        legs.records.push_back(LegsOf(1, 7000));
        stored.GetSpan(0)->stirrupZones = {{0, 6000, 100, 0, 2}};
        stored.GetSpan(1)->stirrupZones = {{0, 6000, 100, 0, 2}};
        stored.rebarIds.push_back(host.database.AddObject(&legs));
        stored.rebarIds.push_back(host.database.AddObject(&rings));
    }
    // The saved beam's stirrup-leg records, read back: (span tag, rounded length of each bar).
    std::vector<std::pair<int, std::vector<long>>> SavedLegs() {
        const std::unique_ptr<ZrdFoucs> beam = ReadBack(stored);
        std::vector<std::pair<int, std::vector<long>>> out;
        for (std::uint64_t id : beam->rebarIds)
            if (const auto* group = dynamic_cast<const ZrdGroupRebar*>(host.database.GetObject(id))) {
                const std::unique_ptr<ZrdGroupRebar> back = ReadBack(*group);
                if ((back->kind & 15) != ZrdGroupRebar::kStirrupLegs) continue;
                for (const RebarShapeEdit& record : back->records) {
                    out.emplace_back(record.tag, std::vector<long>{});
                    for (const RebarShapeLine& bar : record.lines) out.back().second.push_back(std::lround(StraightBarLength(bar)));
                }
            }
        return out;
    }
};

// 删除 on the second span's stirrup drawing, then 计算 of the top bars alone: the stirrups
// are not computed again, so the drawing stays deleted and 确定保存 writes the first span's
// leg bars alone.
TEST_F(StirrupsOfBothSpans, AStirrupDrawingDeletedStaysGoneThroughATopBarRecalculation) {
    auto form = Open();
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    Select(*form, shapes[1]);
    form->OnDeleteTool(nullptr, nullptr);
    while (form->helpDraw.CommandRunning()) std::this_thread::yield();
    form->helpDraw.StopCommand();
    form->Recalculate(kRecalcTop);
    ASSERT_EQ(form->helpDraw.RingShapes().size(), 1u);
    form->OnSaveAndClose();
    const auto saved = SavedLegs();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].first, 0);
}

// A leg-bar length typed on the first span's stirrups (200 long bars made 600 long) is kept
// through 计算 of the top bars alone and saved.
TEST_F(StirrupsOfBothSpans, ATypedLegBarLengthIsKeptThroughATopBarRecalculation) {
    auto form = Open();
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    ASSERT_EQ(shapes[0]->legBars.size(), 1u);
    const std::wstring length = L"=L-600";
    shapes[0]->SetText(QuickRingShape::kLegBarLabel, length.c_str(), static_cast<unsigned>(length.size()), &form->helpDraw);
    ASSERT_EQ(std::lround(StraightBarLength(shapes[0]->legBars.at(0).lines.at(0))), 600);
    form->Recalculate(kRecalcTop);
    form->OnSaveAndClose();
    const auto saved = SavedLegs();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0], (std::pair<int, std::vector<long>>{0, {600, 600}}));
    EXPECT_EQ(saved[1], (std::pair<int, std::vector<long>>{1, {200, 200}}));
}

// A beam of a hanger bar and stirrups alone, both stirrup drawings deleted: the leg bars of a
// span no drawing shows (span 7) still go back as they were, but they do not mark the beam as
// edited, and it keeps its colour.
TEST_F(StirrupsOfBothSpans, LegBarsNoDrawingShowsLeaveTheBeamsColour) {
    legs.records = {LegsOf(7, 1000)};
    stored.rebarIds = {stored.rebarIds[3], stored.rebarIds[4], stored.rebarIds[5]}; // hanger, legs, rings
    stored.SetColor(sys::Color(7u));
    auto form = Open();
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    Select(*form, shapes[0]);
    Select(*form, shapes[1]);
    form->OnDeleteTool(nullptr, nullptr);
    while (form->helpDraw.CommandRunning()) std::this_thread::yield();
    form->helpDraw.StopCommand();
    ASSERT_TRUE(form->helpDraw.RingShapes().empty());
    form->OnSaveAndClose();
    const auto saved = SavedLegs();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].first, 7);
    EXPECT_EQ(stored.GetColor().Value(), 7u);
}

TEST_F(BeamEditCommandsTest, TheTwoBottomRowsConnectIntoOneRowOverBothSpansInOneUndoStep) {
    auto form = Open();
    std::vector<QuickRebarRowShape*> bottoms = Rows(*form, 2);
    ASSERT_EQ(bottoms.size(), 2u);
    // Picked right first: the rows are put in order.
    ASSERT_TRUE(BeamEditConnectRows(form->helpDraw, *bottoms[1], *bottoms[0]));
    EXPECT_EQ(Records(*form), 1u);
    const std::vector<QuickRebarRowShape*> joined = Rows(*form, 2);
    ASSERT_EQ(joined.size(), 1u);
    ASSERT_EQ(joined[0]->barRecord.lines.size(), 3u);
    for (const RebarShapeLine& line : joined[0]->barRecord.lines) {
        EXPECT_DOUBLE_EQ(line.path.front().x, -200.0);
        EXPECT_DOUBLE_EQ(line.path.back().x, 12200.0);
    }
    ASSERT_TRUE(form->helpDraw.Undo());
    EXPECT_EQ(Rows(*form, 2).size(), 2u);
    EXPECT_DOUBLE_EQ(EndX(*Rows(*form, 2)[0]) + EndX(*Rows(*form, 2)[1]), 6200.0 + 12200.0);
}

// The right row's first joint carries C22, so the junction gets a lap from the joint rules
// (the material table gives laps for C25), carrying the left row's C25. The lap is 1.4 lae,
// rounded up to whole 10 mm: a KL takes lae = 40d = 1000, 1.4 x 1000 = 1400; a beam of kind
// L is non-seismic, its lae is la = 35d = 875, 1.4 x 875 = 1225, rounded 1230.
TEST_F(BeamEditCommandsTest, TheLapAtAConnectedJunctionFollowsTheBeamKind) {
    const BeamSettings saved = ModuleBeamSettings();
    ModuleBeamSettings().rawMaterialTable.rows.push_back(YCRow::Make(3, 25, kJointLap, kJointLap, kJointLap));
    bottom.records[1].InsertJoint(3000, 0, RebarJoint::kSleeve);
    bottom.records[1].joints.front().spec = RebarSpec{3, 22};
    for (const auto& [kind, lap] : {std::pair{kBeamKindKL, 1400}, std::pair{kBeamKindL, 1230}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        stored.notation.Kind = kind;
        auto form = Open();
        std::vector<QuickRebarRowShape*> bottoms = Rows(*form, 2);
        ASSERT_EQ(bottoms.size(), 2u);
        ASSERT_TRUE(BeamEditConnectRows(form->helpDraw, *bottoms[0], *bottoms[1]));
        const std::vector<QuickRebarRowShape*> joined = Rows(*form, 2);
        ASSERT_EQ(joined.size(), 1u);
        ASSERT_FALSE(joined[0]->barRecord.joints.empty());
        const RebarJoint& junction = joined[0]->barRecord.joints.front();
        EXPECT_EQ(junction.Type(), RebarJoint::kLap);
        EXPECT_EQ(junction.length, lap);
        EXPECT_EQ(junction.spec.DiameterMm(), 25);
        EXPECT_EQ(joined[0]->barRecord.spec.DiameterMm(), 22);
    }
    ModuleBeamSettings() = saved;
}

TEST_F(BeamEditCommandsTest, AC25RowAndAC22RowOnOneLineConnectNothing) {
    bottom.records[1] = Row(1, 1, 3, 5800, 12200, 40, 22);
    auto form = Open();
    std::vector<QuickRebarRowShape*> bottoms = Rows(*form, 2);
    ASSERT_EQ(bottoms.size(), 2u);
    EXPECT_FALSE(BeamEditConnectRows(form->helpDraw, *bottoms[0], *bottoms[1]));
    EXPECT_FALSE(BeamEditConnectRows(form->helpDraw, *bottoms[0], *bottoms[0]));
    EXPECT_EQ(Records(*form), 0u);
    EXPECT_EQ(Rows(*form, 2).size(), 2u);
}

TEST_F(BeamEditCommandsTest, ABreakInsideTheMiddleSupportCutsAtItsFacesAndAnchorsBothNewEndsInOneUndoStep) {
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 1)[0];
    const int y = row->barRecord.y;
    const std::vector<QuickRebarRowShape*> made = BeamEditBreakRow(form->helpDraw, *row, 6100, -1, false);
    ASSERT_EQ(made.size(), 1u);
    // Cut at the faces 5750 and 6250, each new end then goes lae = 40 × 25 into the support.
    EXPECT_DOUBLE_EQ(EndX(*row), 5750.0 + 1000.0);
    EXPECT_DOUBLE_EQ(StartX(*made[0]), 6250.0 - 1000.0);
    EXPECT_DOUBLE_EQ(EndX(*made[0]), 12200.0);
    EXPECT_EQ(made[0]->barRecord.lines.size(), 4u);
    EXPECT_EQ(made[0]->barRecord.y, y - 50);
    EXPECT_EQ(Records(*form), 1u);
    ASSERT_TRUE(form->helpDraw.Undo());
    EXPECT_EQ(Rows(*form, 1).size(), 1u);
    EXPECT_DOUBLE_EQ(EndX(*Rows(*form, 1)[0]), 12200.0);
}

// The middle support is a beam (class 4): the beam rules anchor the new ends straight by la
// (35 × 25 = 875, the host's factor for C25 of grade 3), not by lae as in a column.
TEST_F(BeamEditCommandsTest, ABreakAtASupportingBeamAnchorsByItsClass) {
    BeamSupport beamSupport;
    beamSupport.kind = kSupportBeam;
    columns[1].support = &beamSupport;
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 1)[0];
    const std::vector<QuickRebarRowShape*> made = BeamEditBreakRow(form->helpDraw, *row, 6100, -1, false);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_DOUBLE_EQ(EndX(*row), 5750.0 + 875.0);
    EXPECT_DOUBLE_EQ(StartX(*made[0]), 6250.0 - 875.0);
    columns[1].support = nullptr;
}

// A cut in the middle support of the frame beam KL1 anchors each new end by the support it
// stands in and by the span it comes from (22G101-1, HRB400, seismic grade 2; laE = 1.15 la):
// - the column's own concrete, C40 in a C30 beam: laE = 33d, 825 for C25 (40d = 1000 in C30);
// - the torsion side bars (N) of span 1 anchor by laE, 40d = 480 for C12; the construction
//   side bars (G) of span 2 by 15d = 180;
// - top bars C12 in a column: laE = 40d = 480; at a wall-like support laE and at least 600.
// The faces of the middle column are 5750 and 6250.
TEST_F(BeamEditCommandsTest, ABreakAtASupportAnchorsByTheSupportsConcreteAndKindAndTheSpansSideBars) {
    host.document.factorsByGrade[40] = {29, 33};
    host.document.factorsByGrade[30] = {35, 40};
    struct Case {
        const char* what;
        int category;
        int diameter;
        int columnGrade;  // 0: the column's grade is not known
        bool torsionBefore;
        bool wallLikeBefore;
        double rowEnd, nextStart;
    };
    const Case cases[] = {
        {"a C40 column", 1, 25, 40, false, false, 5750 + 825, 6250 - 825},
        {"torsion side bars before, construction after", 3, 12, 0, true, false, 5750 + 480, 6250 - 180},
        {"a wall-like end before", 1, 12, 0, false, true, 5750 + 600, 6250 - 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stored.notation.Kind = kBeamKindKL;
        top.records[0] = Row(1, 1, 4, -200, 12200, 560, c.category == 1 ? c.diameter : 25);
        side.records[0] = Row(1, 3, 2, 0, 12000, 300, c.category == 3 ? c.diameter : 12);
        BeamSupport column;
        column.kind = kSupportColumn;
        column.concreteGrade = static_cast<unsigned>(c.columnGrade);
        columns[1].support = c.columnGrade != 0 ? &column : nullptr;
        auto form = Open();
        if (c.torsionBefore) copy->GetSpan(0)->bottomNote.SideBars.SetCount(3, 12, 4, true);
        if (c.wallLikeBefore) context->calculators[0]->rightEnd.endClass = kEndWallLike;
        QuickRebarRowShape* row = Rows(*form, c.category)[0];
        const std::vector<QuickRebarRowShape*> made = BeamEditBreakRow(form->helpDraw, *row, 6100, -1, false);
        columns[1].support = nullptr;
        ASSERT_EQ(made.size(), 1u);
        EXPECT_DOUBLE_EQ(EndX(*row), c.rowEnd);
        EXPECT_DOUBLE_EQ(StartX(*made[0]), c.nextStart);
    }
}

// Spans 1 and 2 joined (no support between them) and span 3 after the column at 12000: a cut
// in that column ends the chain of spans 1-2 and starts span 3, and both new ends anchor
// into it. 22G101-1: KL bottom bars at an inner support go laE into it, 40d = 1000 for C25
// (HRB400, C30, seismic grade 2); the column's faces are 11750 and 12250.
TEST_F(BeamEditCommandsTest, ABreakAtTheSupportAfterJoinedSpansAnchorsTheChainBeforeAndTheSpanAfter) {
    stored.notation.Kind = kBeamKindKL;
    stored.AppendSpan(BeamSpanModel(sys::Point2d(12000, 0), sys::Point2d(18000, 0)));
    bottom.records = {Row(1, 1, 3, -200, 18200, 40)};
    std::vector<SupportPart> parts{testing::Column(0, 500), testing::Column(12000, 500), testing::Column(18000, 500)};
    copy.reset(static_cast<ZrdFoucs*>(stored.Clone(nullptr)));
    context = std::make_unique<BeamCalcContext>();
    context->beam = copy.get();
    for (int i = 0; i < 3; ++i)
        context->calculators.push_back(std::make_unique<BeamRebarCalculator>(context.get(), copy.get(), i));
    BeamRebarCalculator& first = *context->calculators[0];
    BeamRebarCalculator& joined = *context->calculators[1];
    BeamRebarCalculator& third = *context->calculators[2];
    joined.owner = &first;
    first.members = {&joined};
    first.leftEnd.parts = {&parts[0]};
    joined.rightEnd.parts = {&parts[1]};
    third.leftEnd.parts = {&parts[1]};
    third.rightEnd.parts = {&parts[2]};
    auto form = std::make_unique<BeamEditForm>(context.get(), copy.get(), stored.Handle());
    ASSERT_EQ(form->helpDraw.SupportShapes().size(), 3u);
    QuickRebarRowShape* row = Rows(*form, 2)[0];
    const std::vector<QuickRebarRowShape*> made = BeamEditBreakRow(form->helpDraw, *row, 12100, -1, false);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_DOUBLE_EQ(EndX(*row), 11750 + 1000);
    EXPECT_DOUBLE_EQ(StartX(*made[0]), 12250 - 1000);
    EXPECT_DOUBLE_EQ(EndX(*made[0]), 18200);
}

TEST_F(BeamEditCommandsTest, ATopBarBrokenInTheMiddleThirdLeavesTheThirdOrKeepsItAsARow20Below) {
    struct Case {
        bool keep;
        std::size_t rows;
    } cases[] = {{false, 1}, {true, 2}};
    for (const Case& c : cases) {
        top.records[0] = Row(1, 1, 4, 0, 6000, 560);
        auto form = Open();
        QuickRebarRowShape* row = Rows(*form, 1)[0];
        const int y = row->barRecord.y;
        const std::vector<QuickRebarRowShape*> made = BeamEditBreakRow(form->helpDraw, *row, 2500, -1, c.keep);
        ASSERT_EQ(made.size(), c.rows) << c.keep;
        EXPECT_DOUBLE_EQ(EndX(*row), 2000.0);
        EXPECT_DOUBLE_EQ(StartX(*made[0]), 4000.0);
        EXPECT_EQ(made[0]->barRecord.y, y);
        if (c.keep) {
            EXPECT_DOUBLE_EQ(StartX(*made[1]), 2000.0);
            EXPECT_DOUBLE_EQ(EndX(*made[1]), 4000.0);
            EXPECT_EQ(made[1]->barRecord.y, y - 20);
        }
    }
}

TEST_F(BeamEditCommandsTest, AnExtensionTextSharesOrLaysTheAnchorageOverTheCutInASpan) {
    // la = lae = 28 × 25 = 700, the worked example's anchorage.
    host.document.laFactor = 28;
    host.document.laeFactor = 28;
    struct Case {
        const wchar_t* text;
        bool keep;
        double rowEnd, nextStart, middleStart, middleEnd;
    } cases[] = {
        {L"+la", false, 2350, 3650, 0, 0},
        {L"+la", true, 2000, 4000, 1650, 4350},
        {L"la", false, 2700, 4000, 0, 0},
        {L"-la", false, 2000, 3300, 0, 0},
        {L"x(", false, 2000, 4000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::string(c.text, c.text + std::wcslen(c.text)) << " " << c.keep);
        top.records[0] = Row(1, 1, 4, 0, 6000, 560);
        auto form = Open();
        QuickRebarRowShape* row = Rows(*form, 1)[0];
        const std::vector<QuickRebarRowShape*> made = BeamEditBreakRow(form->helpDraw, *row, 2500, -1, c.keep, c.text);
        ASSERT_EQ(made.size(), c.keep ? 2u : 1u);
        EXPECT_DOUBLE_EQ(EndX(*row), c.rowEnd);
        EXPECT_DOUBLE_EQ(StartX(*made[0]), c.nextStart);
        if (c.keep) {
            EXPECT_DOUBLE_EQ(StartX(*made[1]), c.middleStart);
            EXPECT_DOUBLE_EQ(EndX(*made[1]), c.middleEnd);
        }
    }
}

TEST_F(BeamEditCommandsTest, ABreakOnALapGivesTwoRowsOverlappingByTheLap) {
    bottom.records[0].joints.push_back(RebarJoint(1000, RebarJoint::kLap, 600));
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 2)[0];
    ASSERT_EQ(row->barRecord.joints.size(), 1u);
    const std::vector<QuickRebarRowShape*> made = BeamEditBreakRow(form->helpDraw, *row, 0, 0, false);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_DOUBLE_EQ(EndX(*row), 1400.0);
    EXPECT_DOUBLE_EQ(StartX(*made[0]), 800.0);
    EXPECT_TRUE(row->barRecord.joints.empty());
    EXPECT_TRUE(made[0]->barRecord.joints.empty());
    EXPECT_EQ(Records(*form), 1u);
}

// A row is broken only when its first bar, its length rounded to the millimetre, is at least
// 100 long: 99.6 rounds to 100 and is cut, 99.4 rounds to 99 and is not. Cut 49 from its start
// (inside a span), the bar leaves its row 49 and a new row of the rest: 99.6 - 49 = 50.6, at
// least the 50 a new row needs.
TEST_F(BeamEditCommandsTest, ABarIsBrokenWhenItsRoundedLengthIsAtLeast100) {
    struct Case {
        double length;
        std::size_t made;
    };
    const Case cases[] = {{99.4, 0}, {99.6, 1}, {100.0, 1}};
    for (const Case& c : cases) {
        auto form = Open();
        RebarSpecN spec;
        spec.spec = RebarSpec{3, 22};
        spec.number = 1;
        QuickRebarRowShape* row = BeamEditAddFreeDrawnRow(form->helpDraw, {{0, -3000}, {c.length, -3000}}, spec);
        ASSERT_NE(row, nullptr);
        const std::size_t before = Records(*form);
        const std::vector<QuickRebarRowShape*> made = BeamEditBreakRow(form->helpDraw, *row, 49, -1, false);
        EXPECT_EQ(made.size(), c.made) << c.length;
        EXPECT_EQ(Records(*form), before + (c.made > 0 ? 1 : 0)) << c.length;
    }
}

TEST_F(BeamEditCommandsTest, AFreeDrawnBarIsAWhiteRowOfKind50WithOneBarPerCountAlongItsPolyline) {
    auto form = Open();
    RebarSpecN spec;
    spec.spec = RebarSpec{3, 22};
    spec.number = 2;
    // Shift held at the second point: the 300-long move with 100 across stays horizontal.
    const Point2d second = OrthogonalPoint(Point2d(0, -3000), Point2d(300, -2900), true);
    QuickRebarRowShape* row =
        BeamEditAddFreeDrawnRow(form->helpDraw, {{0, -3000}, second, {600, -3000}, {600, -2000}}, spec);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->barRecord.kindByte, RebarShapeEdit::kFreeDrawnKind);
    EXPECT_EQ(row->barRecord.name, L"自由画");
    EXPECT_EQ(row->colour, 0xFFFFFF);
    EXPECT_EQ(row->barRecord.lines.size(), 2u);
    const BarPolyline& path = row->barRecord.lines.front().path;
    ASSERT_EQ(path.size(), 3u) << "the point going on along the first segment replaces its end";
    EXPECT_DOUBLE_EQ(path[1].x, 600.0);
    EXPECT_DOUBLE_EQ(path[1].y, -3000.0);
    EXPECT_FALSE(IsExplodableShape(row)) << "kind code 6";
    EXPECT_EQ(Records(*form), 1u);
    EXPECT_EQ(BeamEditAddFreeDrawnRow(form->helpDraw, {{0, 0}, {0, 0}}, spec), nullptr);
    EXPECT_EQ(Records(*form), 1u);
    EXPECT_EQ(FreeDrawPolyline({{0, 0}, {300, 0}}), (std::vector<Point2d>{{0, 0}, {300, 0}}));
}

TEST_F(BeamEditCommandsTest, KeepingABottomRowOutOfTheSupportsByOneTenthOfTheSpanGivesOnePiecePerSpan) {
    bottom.records = {Row(1, 1, 3, 0, 12000, 40)};
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 2).at(0);
    const int y = row->barRecord.y;
    ASSERT_TRUE(BeamEditCutAtSupports(form->helpDraw, {row}, CutRuleFromText(L"")));
    const std::vector<QuickRebarRowShape*> rows = Rows(*form, 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(StartX(*rows[0]), 600.0);
    EXPECT_DOUBLE_EQ(EndX(*rows[0]), 5400.0);
    EXPECT_DOUBLE_EQ(StartX(*rows[1]), 6600.0);
    EXPECT_DOUBLE_EQ(EndX(*rows[1]), 11400.0);
    EXPECT_EQ(rows[1]->barRecord.y, y);
    EXPECT_EQ(Records(*form), 1u);
    ASSERT_TRUE(form->helpDraw.Undo());
    ASSERT_EQ(Rows(*form, 2).size(), 1u);
    EXPECT_DOUBLE_EQ(EndX(*Rows(*form, 2)[0]), 12000.0);
    // A rule that leaves no room in any span takes the row away.
    ASSERT_TRUE(BeamEditCutAtSupports(form->helpDraw, {Rows(*form, 2)[0]}, L"0.5*l"));
    EXPECT_TRUE(Rows(*form, 2).empty());
}

// Joint marks: half the joint's length either way of its middle, at least 75 for laps and
// sleeves; a butt weld of no length has a mark of one point.
TEST_F(BeamEditCommandsTest, EveryJointHasAMarkAroundItsMiddle) {
    bottom.records[0].InsertJoint(2000, 100, RebarJoint::kLap);
    bottom.records[0].InsertJoint(2000, 0, RebarJoint::kButtWeld);
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 2).at(0); // -200 .. 6200
    ASSERT_EQ(row->jointMarks.size(), 2u);
    const auto& lap = row->jointMarks[0];
    EXPECT_DOUBLE_EQ(lap.back().x - lap.front().x, 150.0) << "75 either way";
    EXPECT_DOUBLE_EQ((lap.front().x + lap.back().x) / 2, -200.0 + 2000 + 50);
    const auto& weld = row->jointMarks[1];
    EXPECT_DOUBLE_EQ(weld.back().x - weld.front().x, 0.0);
    EXPECT_EQ(row->JointAt({weld.front().x + 20, row->StartReference()->y}), 1);
    // Each joint's label stands 120 under the end of the piece before it and is typed over.
    sys::VectorImage image;
    LayoutImageRender render(image);
    row->Draw(&render, false);
    std::vector<std::pair<std::wstring, Point2d>> labels;
    for (const auto& item : image.items)
        if (item.kind == sys::VectorImage::kText && (item.text.starts_with(L"搭") || item.text.starts_with(L"对")))
            labels.push_back({item.text, Point2d(item.values[0], item.values[1])});
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].first, L"搭100");
    EXPECT_NEAR(labels[0].second.x, row->pieces[0].back().x, 0.5);
    EXPECT_NEAR(labels[0].second.y, row->pieces[0].back().y - 120, 0.5);
    const std::wstring typed = L"t";
    row->SetText(QuickRebarRowShape::LabelTag(QuickRebarRowShape::kJointLabel, 0), typed.c_str(), 1, &form->helpDraw);
    EXPECT_EQ(row->barRecord.joints[0].Type(), RebarJoint::kSleeve);
    EXPECT_EQ(Records(*form), 1u);

    RebarShapeEdit none = bottom.records[1];
    QuickRebarRowShape plain(none, QuickRebarRowShape::kBottom);
    plain.Rebuild(true);
    EXPECT_TRUE(plain.jointMarks.empty());
    EXPECT_EQ(plain.JointAt(plain.outline.front()), -1);
}

// On screen a flagged joint's mark is orange and a reverse-thread sleeve's has a cross stroke;
// the layout drawing has every mark plain, thinner, with white labels closer to the bar.
TEST_F(BeamEditCommandsTest, TheExportDrawsTheJointMarksPlainAndTheScreenMarksTheReverseThread) {
    bottom.records[0].InsertJoint(2000, 100, RebarJoint::kReverseSleeve);
    bottom.records[0].InsertJoint(2000, 100, RebarJoint::kLap);
    bottom.records[0].joints[1].SetMark();
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 2).at(0);
    ASSERT_EQ(row->jointMarks.size(), 2u);
    const auto marks = [&](const sys::VectorImage& image, float width) {
        std::vector<const sys::VectorImage::Item*> out;
        for (const auto& item : image.items)
            if (item.kind == sys::VectorImage::kPolyline && item.lineWidth == width) out.push_back(&item);
        return out;
    };
    const auto labels = [&](const sys::VectorImage& image) {
        std::vector<const sys::VectorImage::Item*> out;
        for (const auto& item : image.items)
            if (item.kind == sys::VectorImage::kText && (item.text.starts_with(L"搭") || item.text.starts_with(L"反")))
                out.push_back(&item);
        return out;
    };
    sys::VectorImage screen;
    LayoutImageRender render(screen);
    row->Draw(&render, false);
    const auto shown = marks(screen, 45);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->color, 0x00FFFF);
    EXPECT_EQ(shown[1]->color, 0xFF8040) << "the flagged lap";
    // The cross stroke: 70 either way of the reverse sleeve's second mark point, turned 0.7585
    // from the bar.
    const auto cross = marks(screen, 15);
    ASSERT_EQ(cross.size(), 1u);
    ASSERT_EQ(cross[0]->points.size(), 4u);
    const Point2d m1 = row->jointMarks[0][1];
    EXPECT_NEAR(cross[0]->points[0], m1.x + 70 * std::cos(0.7585), 0.01);
    EXPECT_NEAR(cross[0]->points[1], m1.y + 70 * std::sin(0.7585), 0.01);
    EXPECT_NEAR(cross[0]->points[2], m1.x - 70 * std::cos(0.7585), 0.01);
    EXPECT_NEAR(cross[0]->points[3], m1.y - 70 * std::sin(0.7585), 0.01);
    ASSERT_EQ(labels(screen).size(), 2u);
    EXPECT_EQ(labels(screen)[0]->color, 0x503737);
    EXPECT_NEAR(labels(screen)[0]->values[1], row->pieces[0].back().y - 120, 0.5);

    // The layout drawing takes each mark as its single lines.
    const auto lines = [&](const sys::VectorImage& image, float width) {
        std::vector<const sys::VectorImage::Item*> out;
        for (const auto& item : image.items)
            if (item.kind == sys::VectorImage::kLine && item.lineWidth == width && item.layer == L"钢筋")
                out.push_back(&item);
        return out;
    };
    sys::VectorImage exported;
    form->DrawLayoutDrawing(exported);
    const auto plain = lines(exported, 30);
    ASSERT_EQ(plain.size(), row->jointMarks[0].size() - 1 + row->jointMarks[1].size() - 1);
    for (const auto* item : plain) EXPECT_EQ(item->color, 0x00FFFF) << "no flag colour";
    EXPECT_TRUE(lines(exported, 15).empty()) << "no cross stroke";
    EXPECT_TRUE(lines(exported, 45).empty());
    EXPECT_TRUE(marks(exported, 30).empty() && marks(exported, 15).empty() && marks(exported, 45).empty());
    const auto written = labels(exported);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0]->color, 0xFFFFFF);
    EXPECT_EQ(written[0]->layer, L"钢筋");
    EXPECT_NEAR(written[0]->values[1], row->pieces[0].back().y - 80, 0.5);
}

TEST_F(BeamEditCommandsTest, AJointTypedT600GoesInWhereClickedAndZeroOnItKeepsItsLength) {
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 2).at(0); // -200 .. 6200
    JointChoice choice;
    ApplyJointText(L"t600", choice);
    ASSERT_TRUE(BeamEditApplyJoint(form->helpDraw, *row, 2800, choice));
    ASSERT_EQ(row->barRecord.joints.size(), 1u);
    EXPECT_EQ(row->barRecord.joints[0].Type(), RebarJoint::kSleeve);
    EXPECT_EQ(row->barRecord.joints[0].length, 600);
    // The sleeve's mark runs 300 either way of its middle (2600 + 300 from the start at -200).
    const double y = row->StartReference()->y;
    ASSERT_EQ(row->jointMarks.size(), 1u);
    EXPECT_DOUBLE_EQ(row->jointMarks[0].front().x, 2800.0);
    EXPECT_DOUBLE_EQ(row->jointMarks[0].back().x, 3400.0);
    struct Hit {
        Point2d at;
        int joint;
    };
    // Within 23 across the mark, and no further along it than 1 past its ends.
    for (const Hit& h : {Hit{{3000, y}, 0}, Hit{{2800, y + 22}, 0}, Hit{{3401, y - 22}, 0}, Hit{{2798, y}, -1},
                         Hit{{3000, y - 24}, -1}, Hit{{1000, y}, -1}}) {
        SCOPED_TRACE(::testing::PrintToString(h.at.x) + ", " + ::testing::PrintToString(h.at.y - y));
        EXPECT_EQ(row->JointAt(h.at), h.joint);
    }
    // "f0" on the joint: the reverse sleeve keeps the 600.
    ApplyJointText(L"f0", choice);
    ASSERT_TRUE(BeamEditApplyJoint(form->helpDraw, *row, 2800, choice));
    ASSERT_EQ(row->barRecord.joints.size(), 1u);
    EXPECT_EQ(row->barRecord.joints[0].Type(), RebarJoint::kReverseSleeve);
    EXPECT_EQ(row->barRecord.joints[0].length, 600);
    EXPECT_EQ(Records(*form), 2u);
    // A click away from the joint deletes nothing; on it the joint goes.
    EXPECT_FALSE(BeamEditDeleteJointAt(form->helpDraw, *row, 1000));
    // The change moved the joint on by half its old length: it now runs 3100 .. 3700.
    EXPECT_EQ(row->barRecord.joints[0].gap, 3300);
    ASSERT_TRUE(BeamEditDeleteJointAt(form->helpDraw, *row, 3400));
    EXPECT_TRUE(row->barRecord.joints.empty());
    ASSERT_TRUE(form->helpDraw.Undo());
    ASSERT_TRUE(form->helpDraw.Undo());
    EXPECT_EQ(row->barRecord.joints[0].Type(), RebarJoint::kSleeve);
    ASSERT_TRUE(form->helpDraw.Undo());
    EXPECT_TRUE(row->barRecord.joints.empty());
}

// The joint commands pick a joint by its mark or by its label (50 under the end of the piece
// before it, as the canvas's hit test draws it), whichever the click lands on.
TEST_F(BeamEditCommandsTest, AClickOnAJointsLabelPicksThatJointAndOneBesideItDoesNot) {
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 2).at(0); // -200 .. 6200
    JointChoice choice;
    ApplyJointText(L"t600", choice);
    ASSERT_TRUE(BeamEditApplyJoint(form->helpDraw, *row, 2800, choice));
    ASSERT_EQ(row->barRecord.joints.size(), 1u);
    const auto labelOf = [&] { return Point2d(row->pieces[0].back().x, row->pieces[0].back().y - 50); };
    const Point2d label = labelOf();
    EXPECT_EQ(row->JointAt(label), -1) << "the label lies off the mark";
    struct Hit {
        Point2d at;
        int joint;
    };
    for (const Hit& h : {Hit{label, 0}, Hit{{label.x - 60, label.y + 20}, 0}, Hit{{label.x, label.y - 40}, -1},
                         Hit{{label.x + 400, label.y}, -1}, Hit{{3000, row->StartReference()->y}, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(h.at.x - label.x) + ", " + ::testing::PrintToString(h.at.y - label.y));
        EXPECT_EQ(row->JointHitAt(form->helpDraw, h.at), h.joint);
    }
    // "f0" clicked on the label changes that joint; nothing new goes in there.
    ApplyJointText(L"f0", choice);
    ASSERT_TRUE(BeamEditApplyJoint(form->helpDraw, *row, label, choice));
    ASSERT_EQ(row->barRecord.joints.size(), 1u);
    EXPECT_EQ(row->barRecord.joints[0].Type(), RebarJoint::kReverseSleeve);
    EXPECT_EQ(row->barRecord.joints[0].length, 600);
    // Deleting: a click under the label takes nothing, one on it the joint.
    const Point2d moved = labelOf();
    EXPECT_FALSE(BeamEditDeleteJointAt(form->helpDraw, *row, Point2d(moved.x, moved.y - 100)));
    ASSERT_TRUE(BeamEditDeleteJointAt(form->helpDraw, *row, moved));
    EXPECT_TRUE(row->barRecord.joints.empty());
    EXPECT_EQ(Records(*form), 3u);
}

// "a" lets the beam rules choose the joint's kind and length (the bottom bars' C25 table entry:
// a sleeve, no length); "d" is a lap whose length is the rules' lap formula 1.4·lae = 1400,
// not the length of the table's kind. Each is one undo step.
TEST_F(BeamEditCommandsTest, AJointTypedAOrDTakesItsKindOrLengthFromTheBeamRules) {
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 2).at(0); // -200 .. 6200
    JointChoice choice;
    ApplyJointText(L"t600", choice);
    ApplyJointText(L"a", choice);
    EXPECT_EQ(choice.kind, 0);
    EXPECT_EQ(choice.length, -1);
    ASSERT_TRUE(BeamEditApplyJoint(form->helpDraw, *row, 2800, choice));
    ASSERT_EQ(row->barRecord.joints.size(), 1u);
    EXPECT_EQ(row->barRecord.joints[0].Type(), RebarJoint::kSleeve);
    EXPECT_EQ(row->barRecord.joints[0].length, 0);
    ApplyJointText(L"d", choice);
    ASSERT_TRUE(BeamEditApplyJoint(form->helpDraw, *row, 2800, choice));
    ASSERT_EQ(row->barRecord.joints.size(), 1u);
    EXPECT_EQ(row->barRecord.joints[0].Type(), RebarJoint::kLap);
    EXPECT_EQ(row->barRecord.joints[0].length, 1400);
    EXPECT_EQ(Records(*form), 2u);
}

TEST_F(BeamEditCommandsTest, ALapJointTypedDOnAKind12BeamIsMeasuredFromLa) {
    // The lap formula 1.4*lae on a C25 bottom bar, concrete C30: a KL takes laE = 40d = 1000,
    // 1.4 * 1000 = 1400; an L beam (kind 12, non-seismic) takes la = 35d = 875 in its place,
    // 1.4 * 875 = 1225, rounded to the next 10: 1230.
    for (const auto& [kind, lap] : {std::pair{kBeamKindKL, 1400}, std::pair{kBeamKindL, 1230}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        stored.notation.Kind = kind;
        auto form = Open();
        QuickRebarRowShape* row = Rows(*form, 2).at(0);
        JointChoice choice;
        ApplyJointText(L"d", choice);
        ASSERT_TRUE(BeamEditApplyJoint(form->helpDraw, *row, 2800, choice));
        ASSERT_EQ(row->barRecord.joints.size(), 1u);
        EXPECT_EQ(row->barRecord.joints[0].Type(), RebarJoint::kLap);
        EXPECT_EQ(row->barRecord.joints[0].length, lap);
    }
}

TEST_F(BeamEditCommandsTest, TheFiltersTakeComputedRowsButNotHaunchOrFreeDrawnRows) {
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 1)[0];
    EXPECT_TRUE(IsDeletableShape(row));
    EXPECT_TRUE(IsExplodableShape(row));
    row->barRecord.positionCode = 5;
    EXPECT_FALSE(IsExplodableShape(row));
    EXPECT_TRUE(IsDeletableShape(row));
    row->barRecord.positionCode = 1;
    row->rowKind = QuickRebarRowShape::kHaunch;
    EXPECT_FALSE(IsMergeableShape(row));
    std::vector<QuickKuaShape*> spans;
    form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    EXPECT_FALSE(IsDeletableShape(spans[0]));
    EXPECT_FALSE(IsDeletableShape(nullptr));
}

} // namespace
} // namespace korvath
