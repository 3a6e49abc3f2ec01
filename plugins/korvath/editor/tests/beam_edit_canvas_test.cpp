// The editor's canvas with a computed two-span beam: the layout of spans and supports, the
// rows below them with their titles, rows edited by grips and typed labels with undo, and
// 确定保存 writing the rows back with their names, the kept entities, the colour and the lock.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/bars/zrd_diao_jin.h"
#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_pillar_shape.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "plugins/korvath/editor/recalc_choice.h"
#include "plugins/korvath/editor/batch_beam_layout.h"
#include "plugins/korvath/editor/layout_image_render.h"
#include "plugins/korvath/editor/tests/two_span_beam.h"
#include "plugins/korvath/recognition/span_annotation_text.h"
#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"

namespace korvath {
namespace {

using testing::Row;

class BeamEditCanvasTest : public ::testing::Test, public testing::TwoSpanBeam {
protected:
    void SetUp() override { EditorState().step = 0; }
    void TearDown() override { EditorState().step = 0; }
};

TEST_F(BeamEditCanvasTest, TheBeamIsLaidOutAsSpansAndSupportsWithOneSupportPerSharedPiece) {
    auto form = Open();
    std::vector<QuickKuaShape*> spans;
    form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0]->name, L"第1跨");
    EXPECT_EQ(spans[1]->serial, 1);
    EXPECT_DOUBLE_EQ(spans[1]->Left(), 6000.0);
    const std::vector<QuickPillarShape*> supports = form->helpDraw.SupportShapes();
    ASSERT_EQ(supports.size(), 3u); // the column between the spans is one support
    EXPECT_EQ(supports[0]->name, L"支座1");
    EXPECT_EQ(supports[2]->name, L"支座3");
    EXPECT_EQ(supports[0]->endKind, QuickPillarShape::kStartSupport);
    EXPECT_EQ(supports[2]->endKind, QuickPillarShape::kEndSupport);
    EXPECT_DOUBLE_EQ(supports[0]->Left(), -250.0);
    EXPECT_DOUBLE_EQ(supports[1]->Left(), 6000.0);
    EXPECT_DOUBLE_EQ(supports[2]->Right(), 12250.0);
    EXPECT_DOUBLE_EQ(EditorState().labelX, -350.0);
    // The band holds the 300-wide spans, widened by 600 below and 1200 above.
    EXPECT_DOUBLE_EQ(EditorState().bandBottom, -750.0);
    EXPECT_DOUBLE_EQ(EditorState().bandTop, 1350.0);
}

// A span's in-situ items are drawn under their item codes as texts to type over. Span 2's
// bottom item "4C25" typed over as "400x700 4C25" gives the working copy's span its own
// section: the span is outlined 400 wide (y from -200 to 200) and span 1 stays 300; the
// item shows the bars as the span holds them; the typed text leaves no undo record, and
// 确定保存 writes it into the stored span.
TEST_F(BeamEditCanvasTest, ASpansInSituItemTypedOverChangesTheSpanAndItsWidthItsOutline) {
    SetAnnotationText(*stored.GetSpan(1), kAnnotationBottomMiddle, L"4C25", &stored);
    auto form = Open();
    std::vector<QuickKuaShape*> spans;
    form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    ASSERT_EQ(spans.size(), 2u);
    struct TagRecorder final : quicktest::StrokeSink {
        std::vector<std::pair<std::intptr_t, std::wstring>> tagged;
        std::intptr_t Command(int, void*) override { return 0; }
        IRender* DrawText(const wchar_t* text, int length, const sys::Point2d& at, double height, double angle,
                          int alignment, double widthFactor) override {
            if (textTag != 0) tagged.emplace_back(textTag, std::wstring(text, length));
            textTag = 0;
            return StrokeSink::DrawText(text, length, at, height, angle, alignment, widthFactor);
        }
    } recorder;
    spans[1]->Draw(&recorder, false);
    EXPECT_EQ(recorder.tagged, (std::vector<std::pair<std::intptr_t, std::wstring>>{{kAnnotationBottomMiddle, L"4C25"}}));
    const std::wstring typed = L"400x700 4C25";
    spans[1]->SetText(kAnnotationBottomMiddle, typed.c_str(), static_cast<unsigned>(typed.size()), &form->helpDraw);
    EXPECT_EQ(copy->GetSpan(1)->bottomNote.Section.width, 400);
    EXPECT_EQ(spans[1]->AnnotationText(kAnnotationBottomMiddle), L"4C25");
    EXPECT_EQ(spans[1]->width, 400);
    double low = 1e9, high = -1e9;
    for (const sys::Point2d& p : spans[1]->outlines.at(0)) low = std::min(low, p.y), high = std::max(high, p.y);
    EXPECT_DOUBLE_EQ(low, -200);
    EXPECT_DOUBLE_EQ(high, 200);
    EXPECT_EQ(spans[0]->width, 300);
    EXPECT_TRUE(form->helpDraw.undoStack.Empty());
    form->OnSaveAndClose();
    EXPECT_EQ(stored.GetSpan(1)->bottomNote.Section.width, 400);
    EXPECT_EQ(stored.GetSpan(1)->bottomNote.Section.height, 700);
}

// The lanes take a bar's drawn ends, its end shapes included: A (0 .. 3000) ends in a crank,
// 200 down and 500 on, so it is drawn to 3500, over the start of B (3200 .. 6000) by 300 with
// a shaped end: laid out again, B goes to a lane of its own, 700 below A. Without the crank A
// ends at 3000 and B shares its lane, level with it (3200 is not within 50 of 3000).
TEST_F(BeamEditCanvasTest, LanesTakeTheDrawnEndsOfTheBarsTheirShapesIncluded) {
    for (const bool crank : {true, false}) {
        SCOPED_TRACE(crank ? "a crank at A's end" : "plain ends");
        RebarShapeEdit a = Row(2, 1, 1, 0, 3000, 560);
        const int lengths[2] = {200, 500};
        if (crank) a.endShape.SetBend(lengths, 2);
        top.records = {top.records.front(), a, Row(2, 1, 1, 3200, 6000, 560)};
        auto form = Open();
        form->helpDraw.ArrangeRows(true);
        std::vector<QuickRebarRowShape*> second;
        for (QuickRebarRowShape* row : Rows(*form, 1))
            if (row->barRecord.Kind() == 2) second.push_back(row);
        ASSERT_EQ(second.size(), 2u);
        if (StartX(*second[0]) > StartX(*second[1])) std::swap(second[0], second[1]);
        if (crank) { ASSERT_DOUBLE_EQ(second[0]->outline.back().x, 3500); }
        EXPECT_EQ(second[0]->barRecord.y - second[1]->barRecord.y, crank ? 700 : 0);
    }
}

TEST_F(BeamEditCanvasTest, WithoutAStartSupportTheTitlesEndAtMinus100AndAWideEndSupportKeeps2000) {
    auto form = Open(false, 5000);
    const std::vector<QuickPillarShape*> supports = form->helpDraw.SupportShapes();
    ASSERT_EQ(supports.size(), 2u);
    EXPECT_DOUBLE_EQ(EditorState().labelX, -100.0);
    EXPECT_DOUBLE_EQ(supports[1]->Left(), 12000.0);
    EXPECT_DOUBLE_EQ(supports[1]->Right(), 14000.0);
    double widest = 0;
    for (const auto& ring : supports[1]->outlines)
        for (const sys::Point2d& p : ring) widest = std::max(widest, p.x);
    EXPECT_DOUBLE_EQ(widest, 14000.0);
}

TEST(BeamEditLayout, AnOutlineDippingBelowTheBandGivesTwoBottomCrossingsInTravelOrder) {
    BeamEditorState& state = EditorState();
    state.bandBottom = -750;
    state.bandTop = 1350;
    std::vector<sys::Point2d> out;
    BeamEditForm::ClipOutlineToBand({{0, 0}, {100, -1000}, {200, 0}}, out);
    // The closing edge first; the bottom line at -739 is crossed down, then up again.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_DOUBLE_EQ(out[0].x, 200.0);
    EXPECT_DOUBLE_EQ(out[1].x, 0.0);
    EXPECT_DOUBLE_EQ(out[2].y, -739.0);
    EXPECT_NEAR(out[2].x, 73.9, 1e-9);
    EXPECT_DOUBLE_EQ(out[3].y, -739.0);
    EXPECT_NEAR(out[3].x, 126.1, 1e-9);
    out.clear();
    BeamEditForm::ClipOutlineToBand({{0, -2000}, {100, -2000}, {100, -3000}}, out);
    EXPECT_TRUE(out.empty());
}

TEST_F(BeamEditCanvasTest, RowsLieBelowTheBeamTopSideBottomWithTheirTitlesAndColours) {
    auto form = Open();
    const auto tips = form->helpDraw.RowTips();
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_EQ(tips[0].title, L"面筋");
    EXPECT_EQ(tips[1].title, L"腰筋");
    EXPECT_EQ(tips[2].title, L"底筋");
    EXPECT_DOUBLE_EQ(tips[0].y, -850.0); // band bottom - 100
    EXPECT_DOUBLE_EQ(tips[1].y, -850.0 - 700 - 200);
    EXPECT_DOUBLE_EQ(tips[2].y, -850.0 - 2 * (700 + 200));
    // The two bottom bars overlap by 400 with plain ends: one lane, the second 60 lower.
    const auto bottoms = Rows(*form, 2);
    ASSERT_EQ(bottoms.size(), 2u);
    EXPECT_EQ(std::abs(bottoms[0]->barRecord.y - bottoms[1]->barRecord.y), 60);
    EXPECT_EQ(bottoms[0]->colour, 0xEE799F); // position code 1
    EXPECT_EQ(Rows(*form, 3)[0]->colour, 0x4169E1);
}

TEST_F(BeamEditCanvasTest, TheKeptLayoutKeepsEveryRowsStoredY) {
    top.records[0].y = -4321;
    stored.SetHandEdited(true);
    auto form = Open();
    EXPECT_EQ(Rows(*form, 1)[0]->barRecord.y, -4321);
    form->OnSortRows(nullptr, nullptr); // 排序 lays out afresh, on the canvas's command thread
    while (form->helpDraw.CommandRunning()) std::this_thread::yield();
    form->helpDraw.StopCommand();
    EXPECT_EQ(Rows(*form, 1)[0]->barRecord.y, -850);
    EXPECT_FALSE(copy->IsHandEdited());
}

TEST_F(BeamEditCanvasTest, AnEndGripDropSnapsToTheStepAndUndoBringsTheRowBack) {
    auto form = Open();
    QuickRebarRowShape* bar = Rows(*form, 1)[0];
    EditorState().step = 50;
    struct Case {
        double drag;
        double end;
    } cases[] = {{74, 12250}, {75, 12350}, {0, 12350}};
    for (const Case& c : cases) {
        bar->MoveGrip(reinterpret_cast<void*>(std::intptr_t{QuickRebarRowShape::kEndGrip}), sys::Point2d(c.drag, 0),
                      nullptr, 0, &form->helpDraw);
        EXPECT_DOUBLE_EQ(EndX(*bar), c.end) << c.drag;
    }
    // A start grip dragged outwards by 74 lengthens by 50 at the start.
    bar->MoveGrip(reinterpret_cast<void*>(std::intptr_t{QuickRebarRowShape::kStartGrip}), sys::Point2d(-74, 0),
                  nullptr, 0, &form->helpDraw);
    EXPECT_DOUBLE_EQ(StartX(*bar), -250.0);
    EXPECT_TRUE(bar->modified);
    ASSERT_TRUE(form->helpDraw.Undo());
    EXPECT_DOUBLE_EQ(StartX(*bar), -200.0);
    ASSERT_TRUE(form->helpDraw.Undo());
    ASSERT_TRUE(form->helpDraw.Undo());
    EXPECT_DOUBLE_EQ(EndX(*bar), 12250.0);
    ASSERT_TRUE(form->helpDraw.Redo());
    EXPECT_DOUBLE_EQ(EndX(*bar), 12350.0);
}

TEST_F(BeamEditCanvasTest, TypedLabelsChangeHooksCountsAndSwapThePieces) {
    top.records[0].startShape.SetSingleSegment(200, -90);
    top.records[0].positionCode = 5;
    bottom.records[0].joints.resize(1);
    bottom.records[0].joints[0].gap = 1000;
    bottom.records[0].joints[0].length = 0;
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 1)[0];
    auto tag = [](int item, int index) { return QuickRebarRowShape::LabelTag(item, index); };

    const std::wstring hook = L"J90 300";
    row->SetText(tag(QuickRebarRowShape::kStartHookLabel, 0), hook.c_str(), static_cast<unsigned>(hook.size()), &form->helpDraw);
    int length = 0;
    row->barRecord.startShape.SegmentLength(0, &length);
    EXPECT_EQ(length, 300);
    EXPECT_EQ(std::abs(row->barRecord.startShape.SegmentTurn(0)), 90);
    ASSERT_GE(row->outline.size(), 3u);
    EXPECT_DOUBLE_EQ(row->outline[1].y - row->outline[0].y, 300.0); // the hook hangs 300 down

    const std::wstring count = L"6C25";
    row->SetText(tag(QuickRebarRowShape::kCountLabel, 0), count.c_str(), 4, &form->helpDraw);
    EXPECT_EQ(row->barRecord.lines.size(), 6u); // a role-5 row follows the count
    QuickRebarRowShape* through = Rows(*form, 3)[0];
    const std::wstring sideCount = L"6C14";
    through->SetText(tag(QuickRebarRowShape::kCountLabel, 0), sideCount.c_str(), 4, &form->helpDraw);
    EXPECT_EQ(through->barRecord.lines.size(), 2u); // role 3 keeps its bars, takes the spec
    EXPECT_EQ(RebarSpec::DiameterMm(through->barRecord.spec.diameter), 14);

    // One joint 1000 from the start of a 6400 bar: "d" swaps the pieces' lengths.
    QuickRebarRowShape* jointed = nullptr;
    for (QuickRebarRowShape* bar : Rows(*form, 2))
        if (!bar->barRecord.joints.empty()) jointed = bar;
    ASSERT_NE(jointed, nullptr);
    ASSERT_EQ(jointed->pieces.size(), 2u);
    const std::wstring swap = L"d";
    jointed->SetText(tag(QuickRebarRowShape::kPieceLabel, 0), swap.c_str(), 1, &form->helpDraw);
    EXPECT_EQ(jointed->barRecord.joints[0].gap, 5400);
    EXPECT_NEAR(jointed->pieces[0].back().x - jointed->pieces[0].front().x, 5400.0, 1.0);

    // Every label edit is one undo record.
    ASSERT_TRUE(form->helpDraw.Undo());
    EXPECT_EQ(jointed->barRecord.joints[0].gap, 1000);
}

TEST_F(BeamEditCanvasTest, DescribingARowNamesItsKindCountAndSpec) {
    auto form = Open();
    std::wstring title = L"[俯视]";
    std::wstring prompt;
    Rows(*form, 1)[0]->Describe(title, prompt);
    EXPECT_EQ(title, L"[俯视]【面筋】4C25");
    EXPECT_EQ(prompt, L"?面筋");
}

TEST_F(BeamEditCanvasTest, DescribingASpanOrASupportNamesItInItsBrackets) {
    auto form = Open();
    std::vector<QuickKuaShape*> spans;
    form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    ASSERT_FALSE(spans.empty());
    std::wstring title, prompt;
    spans[0]->Describe(title, prompt);
    EXPECT_EQ(title, L"【梁跨】" + spans[0]->name);
    EXPECT_EQ(prompt, L"?" + spans[0]->name);
    const std::vector<QuickPillarShape*> supports = form->helpDraw.SupportShapes();
    ASSERT_FALSE(supports.empty());
    supports[0]->Describe(title, prompt);
    EXPECT_EQ(title, L"【支座】支座1");
    EXPECT_EQ(prompt, L"?支座");
}

TEST_F(BeamEditCanvasTest, SavingWritesTheRowsWithTheirNamesTheKeptBarsTheColourAndTheLock) {
    top.records.push_back(Row(1, 1, 2, 5000, 7000, 560));
    bottom.records = {Row(1, 1, 3, 3000, 9000, 40), Row(1, 1, 3, 8500, 9500, 40)};
    auto form = Open();
    for (int category : {1, 2, 3})
        for (QuickRebarRowShape* bar : Rows(*form, category)) bar->needsName = true;
    const std::uint64_t oldTop = top.Handle();
    form->OnSaveAndClose();
    EXPECT_TRUE(stored.IsLocked());
    EXPECT_TRUE(stored.IsHandEdited());
    EXPECT_EQ(stored.GetColor().Value(), 2u);
    std::vector<std::wstring> names;
    std::vector<int> kinds;
    int hangers = 0;
    for (std::uint64_t id : stored.rebarIds) {
        sys::HandledObject* object = host.database.GetObject(id);
        ASSERT_NE(object, nullptr);
        if (auto* group = dynamic_cast<ZrdGroupRebar*>(object)) {
            kinds.push_back(group->kind & 15);
            for (const RebarShapeEdit& record : group->records) names.push_back(record.name);
        }
        if (dynamic_cast<ZrdDiaoJin*>(object) != nullptr) ++hangers;
    }
    EXPECT_EQ(hangers, 1);
    // Unlike bars of one row go into entities of their own: the 12400 through bar and the
    // 2000 support bar of the top row, the 6000 and the 1000 bottom bars.
    EXPECT_EQ(kinds, (std::vector<int>{1, 1, 3, 2, 2}));
    // With supports at both ends (b0 = 1): through, neighbouring support, mid-span to mid-span,
    // one span's middle; the side row, from the first support's face (0) to the end of span 2
    // (6000 from its left end: past 0.8 of it, not beyond it), carries no row text and ends in N.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"上1排(通长)", L"上1排(支座2)", L"(支座1-2跨中)N", L"下1排(1跨中-2跨中)",
                                                L"下1排(2跨中)"}));
    EXPECT_EQ(host.database.GetObject(oldTop), nullptr); // the old rows are erased
    EXPECT_EQ(form->helpDraw.Written().size(), 6u); // five row entities and the hanger
}

// The bars of a row are written in the order of their start spans, whatever order the canvas
// holds them in: the bar from the middle of span 2 comes after the one starting in span 1.
TEST_F(BeamEditCanvasTest, SavedBarsOfARowFollowTheirStartSpans) {
    bottom.records = {Row(1, 1, 3, 8500, 9500, 40), Row(1, 1, 3, 3000, 9000, 40)};
    auto form = Open();
    for (QuickRebarRowShape* bar : Rows(*form, 2)) bar->needsName = true;
    form->OnSaveAndClose();
    std::vector<std::wstring> names;
    for (std::uint64_t id : stored.rebarIds)
        if (auto* group = dynamic_cast<ZrdGroupRebar*>(host.database.GetObject(id)); group != nullptr && (group->kind & 15) == 2)
            for (const RebarShapeEdit& record : group->records) names.push_back(record.name);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"下1排(1跨中-2跨中)", L"下1排(2跨中)"}));
}

TEST_F(BeamEditCanvasTest, AWriteBackOfHangersAloneKeepsTheBeamsColour) {
    stored.rebarIds = {stored.rebarIds.back()};
    stored.SetColor(sys::Color(7u));
    auto form = Open();
    form->OnSaveAndClose();
    EXPECT_EQ(stored.GetColor().Value(), 7u);
    EXPECT_EQ(stored.rebarIds.size(), 1u);
}

// Grip drops on the window's thread and a canvas command's edits never touch the shapes at
// once: both go through the shapes lock (the TSan run checks this test).
TEST_F(BeamEditCanvasTest, GripDropsAndCommandEditsAreSerialised) {
    auto form = Open();
    QuickRebarRowShape* bar = Rows(*form, 1)[0];
    std::thread command([&] {
        for (int i = 0; i < 200; ++i)
            EditorState().WithShapes([&] { bar->barRecord.MoveEnd(1, false), bar->Rebuild(true); });
    });
    for (int i = 0; i < 200; ++i)
        bar->MoveGrip(reinterpret_cast<void*>(std::intptr_t{QuickRebarRowShape::kEndGrip}), sys::Point2d(-1, 0), nullptr, 0, nullptr);
    command.join();
    EXPECT_DOUBLE_EQ(EndX(*bar), 12200.0);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// 计算 of everything makes the rows and stirrups again, but no spacer, diagonal or hanger bars
// here: the beam's spacer group, diagonal group and hanger bar stay and are saved.
TEST_F(BeamEditCanvasTest, AFullRecalculationKeepsTheBarsItDoesNotMake) {
    ZrdGroupRebar spacers{0, ZrdGroupRebar::kSpacerBars, false};
    spacers.records.push_back(Row(1, 1, 2, 1000, 1500, 300, 25));
    ZrdGroupRebar diagonal{0, ZrdGroupRebar::kDiagonalBars, false};
    diagonal.records.push_back(Row(1, 1, 2, 5000, 7000, 300, 20));
    stored.rebarIds.push_back(host.database.AddObject(&spacers));
    stored.rebarIds.push_back(host.database.AddObject(&diagonal));
    auto form = Open();
    ASSERT_EQ(form->helpDraw.keptEntities.size(), 3u);
    form->Recalculate(-1);
    EXPECT_EQ(form->helpDraw.keptEntities.size(), 3u);
    form->OnSaveAndClose();
    std::vector<int> kinds;
    int hangers = 0;
    for (std::uint64_t id : stored.rebarIds) {
        sys::HandledObject* object = host.database.GetObject(id);
        if (const auto* group = dynamic_cast<const ZrdGroupRebar*>(object)) kinds.push_back(group->kind & 15);
        hangers += dynamic_cast<ZrdDiaoJin*>(object) != nullptr;
    }
    EXPECT_EQ(hangers, 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), ZrdGroupRebar::kSpacerBars), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), ZrdGroupRebar::kDiagonalBars), 1);
}

// 计算 with only the top bars chosen: the bottom and side rows stay as edited and the status
// reports the time taken.
TEST_F(BeamEditCanvasTest, RecalculatingTheTopBarsKeepsTheEditedBottomAndSideRows) {
    auto form = Open();
    Rows(*form, 2)[0]->barRecord.MoveEnd(-100, false);
    const double editedEnd = EndX(*Rows(*form, 2)[0]);
    form->Recalculate(kRecalcTop);
    const auto bottoms = Rows(*form, 2);
    ASSERT_EQ(bottoms.size(), 2u);
    EXPECT_EQ(Rows(*form, 3).size(), 1u);
    bool kept = false;
    for (QuickRebarRowShape* bar : bottoms) kept = kept || EndX(*bar) == editedEnd;
    EXPECT_TRUE(kept) << "the edited bottom row survives";
    EXPECT_TRUE(form->helpDraw.undoStack.Empty()) << "a recalculation empties the history";
    std::vector<QuickKuaShape*> spans;
    form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    EXPECT_EQ(spans.size(), 2u);
    form->Recalculate(-1);
    EXPECT_TRUE(Rows(*form, 2).empty() || EndX(*Rows(*form, 2)[0]) != editedEnd) << "everything is recomputed";
    // The calculation makes no hanger bars here: the beam's stays, and is saved.
    ASSERT_EQ(form->helpDraw.keptEntities.size(), 1u);
    EXPECT_TRUE(form->helpDraw.keptIsHanger.at(0));
    form->OnSaveAndClose();
    int hangers = 0;
    for (std::uint64_t id : stored.rebarIds) hangers += dynamic_cast<ZrdDiaoJin*>(host.database.GetObject(id)) != nullptr;
    EXPECT_EQ(hangers, 1);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// The layout drawing holds what the canvas shows: the span and support outlines, the rows on
// "钢筋", the row titles on "Tip" at the titles' x, and a frame 100 outside everything on "边框线".
TEST_F(BeamEditCanvasTest, TheLayoutDrawingHoldsTheShapesTheRowTitlesAndAFrame) {
    auto form = Open();
    sys::VectorImage image;
    form->DrawLayoutDrawing(image);
    std::vector<std::wstring> titles;
    const sys::VectorImage::Item* frame = nullptr;
    int rows = 0;
    for (const sys::VectorImage::Item& item : image.items) {
        if (item.layer == L"Tip") {
            titles.push_back(item.text);
            EXPECT_FLOAT_EQ(item.values[0], -350.0f);
            EXPECT_EQ(item.alignment, 6);
        }
        if (item.layer == L"边框线") frame = &item;
        if (item.kind == sys::VectorImage::kLine && item.layer == L"钢筋" && item.lineWidth == 10.0f) ++rows;
    }
    EXPECT_EQ(titles, (std::vector<std::wstring>{L"面筋", L"腰筋", L"底筋"}));
    EXPECT_EQ(rows, 4); // the top, side and two bottom rows, each one straight line
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->closed, 1);
    ASSERT_EQ(frame->points.size(), 8u);
    EXPECT_FLOAT_EQ(frame->points[0], -450.0f); // 100 left of the titles, which end at -350
    EXPECT_FLOAT_EQ(frame->points[2], 12350.0f);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// The batch export's off-screen editor lays each beam out afresh: the second beam's drawing
// holds its own rows only.
TEST_F(BeamEditCanvasTest, TheOffScreenEditorLaysEveryLoadedBeamOutAfresh) {
    OpenContext();
    BeamEditForm offScreen;
    offScreen.LoadBeam(context.get(), &stored, host.database);
    EXPECT_EQ(offScreen.BeamHandle(), stored.Handle());
    EXPECT_EQ(Rows(offScreen, 2).size(), 2u);
    stored.rebarIds = {stored.rebarIds.front()}; // the top row only
    offScreen.LoadBeam(context.get(), &stored, host.database);
    EXPECT_EQ(Rows(offScreen, 1).size(), 1u);
    EXPECT_TRUE(Rows(offScreen, 2).empty());
    EXPECT_EQ(offScreen.helpDraw.RowTips().size(), 1u);
    CurrentEditorContext() = nullptr;
}

// Each beam of BCAD is laid out with the floor's partition edges: an edge across the beam at
// x = 3000 of the 12000 axis from (0, 0) marks the sheet there on "分区线" (the marker and the
// line under it both stand at x = 3000); without edges the sheet has no such layer.
TEST_F(BeamEditCanvasTest, EveryBatchBeamIsDrawnWithTheFloorsPartitionEdges) {
    sys::PartitionEdge edge;
    edge.start = sys::Point2d(3000, -1000);
    edge.end = sys::Point2d(3000, 1000);
    BeamEditForm offScreen;
    std::unique_ptr<sys::VectorImage> image = DrawBeamLayout(offScreen, stored, host.database, nullptr, {edge});
    ASSERT_NE(image, nullptr);
    int partitionItems = 0;
    for (const sys::VectorImage::Item& item : image->items) {
        if (item.layer != L"分区线") continue;
        ++partitionItems;
        ASSERT_FALSE(item.points.empty());
        EXPECT_FLOAT_EQ(item.points[0], 3000.0f);
    }
    EXPECT_EQ(partitionItems, 2); // the marker and its line
    std::unique_ptr<sys::VectorImage> plain = DrawBeamLayout(offScreen, stored, host.database, nullptr, {});
    ASSERT_NE(plain, nullptr);
    for (const sys::VectorImage::Item& item : plain->items) EXPECT_NE(item.layer, L"分区线");
    EXPECT_EQ(CurrentEditorContext(), nullptr);
}

// Before the beams are drawn the first one's whole floor is prepared once; each beam is then
// still laid out on the supports gathered for it alone, so its drawing is the same as without.
TEST_F(BeamEditCanvasTest, TheBatchPreparesTheWholeFloorOnceAndEachBeamStillDrawsTheSame) {
    testing::FakeFloor floor;
    host.database.AddObject(&floor);
    floor.entities = {stored.Handle()};
    stored.SetBlockId(&floor);
    BeamEditForm offScreen;
    ClearFloorCalcCaches();
    std::unique_ptr<sys::VectorImage> alone = DrawBeamLayout(offScreen, stored, host.database, nullptr, {});
    ASSERT_NE(alone, nullptr);
    PrepareLayoutFloor(stored);
    EXPECT_EQ(ModuleFloorCalcCaches().floorId, floor.Handle());
    std::unique_ptr<sys::VectorImage> batch = DrawBeamLayout(offScreen, stored, host.database, nullptr, {});
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(ModuleFloorCalcCaches().floorId, 0u) << "the beam's own supports";
    ASSERT_EQ(batch->items.size(), alone->items.size());
    for (std::size_t i = 0; i < batch->items.size(); ++i) {
        EXPECT_EQ(batch->items[i].layer, alone->items[i].layer);
        EXPECT_EQ(batch->items[i].points, alone->items[i].points);
    }
    stored.SetBlockId(nullptr);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// A 6000 span with thirds, quarters and fifths on has its guides at 2000/4000, 1500/4500 and
// 1200/4800 (among the others) drawn by the canvas under the shapes, from the band's bottom
// down (off screen to the rows' top); the span's own drawing has no guides, only its ruler.
TEST_F(BeamEditCanvasTest, ASpansChosenGuideLinesRunDownFromTheBand) {
    auto form = Open();
    const GuideToggles kept = EditorState().guides;
    EditorState().guides = GuideToggles{1, 1, 1, 0};
    std::vector<QuickKuaShape*> spans;
    form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    sys::VectorImage own;
    LayoutImageRender ownRender(own);
    spans.at(0)->Draw(&ownRender, false);
    // Its own lines are the extent ruler's, all within a tick of the band's top.
    for (const auto& item : own.items)
        if (item.kind == sys::VectorImage::kLine) {
            EXPECT_NEAR(item.values[1], EditorState().bandTop, 50.0);
            EXPECT_NEAR(item.values[4], EditorState().bandTop, 50.0);
        }
    sys::VectorImage image;
    LayoutImageRender render(image);
    form->helpDraw.DrawUnder(&render, false);
    std::vector<float> xs;
    for (const auto& item : image.items)
        if (item.kind == sys::VectorImage::kLine) {
            EXPECT_FLOAT_EQ(item.values[1], static_cast<float>(EditorState().bandBottom));
            EXPECT_FLOAT_EQ(item.values[4], static_cast<float>(EditorState().rowsTop));
            xs.push_back(item.values[0]);
        }
    for (float x : {2000.0f, 4000.0f, 1500.0f, 4500.0f, 1200.0f, 4800.0f})
        EXPECT_NE(std::find(xs.begin(), xs.end(), x), xs.end()) << x;
    EditorState().guides = kept;
}

// The floor's partition boundaries mark the beam where they cross it: an edge across the beam
// at x 3000 gives a marker there, an edge crossing the axis beyond the beam's ends and one
// running beside the beam give none. The layout drawing has them on "分区线", each with its
// line from the band's bottom to the rows' top; the canvas draws them, and with 分区线 on
// their lines too.
TEST_F(BeamEditCanvasTest, PartitionBoundariesAcrossTheBeamAreMarkedAndLined) {
    OpenContext();
    context->partitionEdges = {{{3000, -2000}, {3000, 2000}, {0, 1}},
                               {{20000, -2000}, {20000, 2000}, {0, 1}},
                               {{0, 800}, {12000, 800}, {1, 0}}};
    auto form = std::make_unique<BeamEditForm>(context.get(), copy.get(), stored.Handle());
    const std::vector<BeamEditCanvas::PartitionMarker>& markers = form->helpDraw.partitionMarkers;
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_DOUBLE_EQ(markers[0][0].x, 3000.0);
    EXPECT_GT(markers[0][0].y, EditorState().bandTop);

    sys::VectorImage image;
    form->DrawLayoutDrawing(image);
    int closed = 0;
    int lines = 0;
    for (const sys::VectorImage::Item& item : image.items) {
        if (item.layer != L"分区线") continue;
        if (item.closed != 0 && item.points.size() == 6) ++closed;
        if (item.closed == 0 && item.points.size() == 4) {
            ++lines;
            EXPECT_FLOAT_EQ(item.points[0], 3000.0f);
            EXPECT_FLOAT_EQ(item.points[1], static_cast<float>(EditorState().bandBottom));
            EXPECT_FLOAT_EQ(item.points[3], static_cast<float>(EditorState().rowsTop));
        }
    }
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(lines, 1);

    const auto partitionLines = [&](std::uint8_t toggle) {
        EditorState().guides.partitionLines = toggle;
        sys::VectorImage drawn;
        LayoutImageRender render(drawn);
        form->helpDraw.DrawUnder(&render, false);
        int at3000 = 0;
        for (const sys::VectorImage::Item& item : drawn.items)
            if (item.kind == sys::VectorImage::kLine && item.values[0] == 3000.0f && item.values[3] == 3000.0f) ++at3000;
        return at3000;
    };
    const std::uint8_t kept = EditorState().guides.partitionLines;
    const int without = partitionLines(0);
    const int with = partitionLines(1);
    EditorState().guides.partitionLines = kept;
    EXPECT_EQ(without, 0);
    EXPECT_EQ(with, 1) << "the partition line";
}

// In the layout drawing the spans and supports write their outlines on "梁边线" and, outside
// the bent mode, their ends on "边界线" from the band's bottom to the rows' top: the spans
// 0-6000 and 6000-12000; a middle support's edges are the ends of the spans beside it (6000),
// the end supports reach out to their outlines (-250 and 12250).
TEST_F(BeamEditCanvasTest, SpansAndSupportsWriteTheirEdgesAndEndLinesOnTheirLayers) {
    auto form = Open();
    sys::VectorImage image;
    form->DrawLayoutDrawing(image);
    int edges = 0;
    std::vector<float> ends;
    for (const sys::VectorImage::Item& item : image.items) {
        if (item.layer == L"梁边线" && item.kind == sys::VectorImage::kLine) ++edges;
        if (item.layer != L"边界线") continue;
        ASSERT_EQ(item.kind, sys::VectorImage::kLine);
        EXPECT_EQ(item.color, 0xFFD700);
        EXPECT_FLOAT_EQ(item.values[0], item.values[3]);
        EXPECT_FLOAT_EQ(item.values[1], static_cast<float>(EditorState().bandBottom));
        EXPECT_FLOAT_EQ(item.values[4], static_cast<float>(EditorState().rowsTop));
        ends.push_back(item.values[0]);
    }
    EXPECT_GE(edges, 5 * 4) << "two span rectangles and three support outlines";
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    EXPECT_EQ(ends, (std::vector<float>{-250, 0, 6000, 12000, 12250}));
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// Haunch bars go below the bottom rows in lanes 700 apart; the stirrups and the rows' top
// then keep clear of the steepest haunch bar's rise as well.
TEST_F(BeamEditCanvasTest, TheRowsBelowTheHaunchBarsKeepClearOfTheirRise) {
    auto form = Open();
    QuickRebarRowShape* bar = Rows(*form, 2).at(0);
    bar->rowKind = QuickRebarRowShape::kHaunch;
    BarPolyline& drawn = bar->barRecord.lines.front().drawn;
    ASSERT_GE(drawn.size(), 2u);
    for (sys::Point3d& p : drawn) p.z = 40;
    form->helpDraw.ArrangeRows(false);
    const double flat = EditorState().rowsTop;
    drawn.back().z = 40 + 450; // up the haunch by 450
    form->helpDraw.ArrangeRows(false);
    EXPECT_DOUBLE_EQ(EditorState().rowsTop, flat - 450);
}

} // namespace
} // namespace korvath
