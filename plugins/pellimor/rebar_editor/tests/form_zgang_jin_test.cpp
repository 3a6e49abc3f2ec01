// The column rebar editor without a display: the pieces it edits, the two views it fills, a
// section dot dragged onto a bar below and away from it (one undo step of both views, the
// pieces following the undo), the save that locks the column, the closing question and the
// floor switching. The storey band texts too.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/caps/editor/open_cap_editor.h"
#include "plugins/pellimor/commands/tests/column_selection_editor.h"
#include "plugins/pellimor/rebar_editor/form_zgang_jin.h"
#include "plugins/pellimor/rebar_editor/view_gu_jin.h"
#include "plugins/pellimor/rebar_editor/view_quick_left.h"
#include "plugins/pellimor/rebar_editor/tests/recording_render.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/geometry/outline_offsetting.h"
#include "plugins/pellimor/rebar_editor/storey_band_text.h"
#include "plugins/pellimor/rebar_editor/tests/editor_fixture.h"
#include "plugins/pellimor/rebar_editor/view_left.h"
#include "plugins/pellimor/rebar_editor/view_right.h"

namespace pellimor {
namespace {

// The column's edit action reaches the editors handed over as the module does.
[[maybe_unused]] const bool formZGangJinTestEditorsRegistered = (RegisterColumnEditors(), true);

std::vector<std::wstring> asked;
int answer = IDNO;
int RecordMessage(HWND, const wchar_t* text, const wchar_t*, UINT) {
    asked.push_back(text);
    return answer;
}

class RebarEditor : public ::testing::Test, public testing::EditorProject {
protected:
    void SetUp() override {
        asked.clear();
        answer = IDNO;
        Form_ZGangJin::Messages() = &RecordMessage;
    }
    std::unique_ptr<Form_ZGangJin> Open(CZhuGouJian& c) {
        auto editor = std::make_unique<Form_ZGangJin>(&c);
        editor->FillViews();
        return editor;
    }
    static bool Holds(const BarPieces& pieces, const CZhuJin_GangJin* piece) {
        return std::any_of(pieces.begin(), pieces.end(), [&](const auto& p) { return p.get() == piece; });
    }
    static View_Left* DotAt(Form_ZGangJin& e, double x, double y) {
        for (sys::QuickDraw::IShape* s : CollectShapes(e.leftView))
            if (auto* dot = dynamic_cast<View_Left*>(s);
                dot != nullptr && dot->kind == kEditedBarDot && dot->position.x == x && dot->position.y == y)
                return dot;
        return nullptr;
    }
};

TEST_F(RebarEditor, PiecesStandOnTheSectionPointsContinuingBarsFirst) {
    CZhuJin_GangJin stray;
    stray.SetOwnerId(kColumn);
    stray.barSet.isDowel = false;
    ZhuJinRun off;
    off.position = {300, 300};
    ZhuJinRun on;
    on.position = {550.5, 49.5}; // within 1 mm of a section point
    stray.runs = {off};
    project.document.database.Store(0x5ff, &stray);
    column.barRebarIds = {kDowelA, 0x5ff, kBarA, 0x777 /* no such bar */, kBarB};
    BarPieces pieces = Form_ZGangJin::CollectPieces(column);
    ASSERT_EQ(pieces.size(), 3u) << "the stray position stands on no section point";
    EXPECT_FALSE(pieces[0]->barSet.isDowel);
    EXPECT_EQ(pieces[0]->runs[0].position.x, 50) << "by section point, continuing bars first";
    EXPECT_EQ(pieces[1]->runs[0].position.x, 550);
    EXPECT_TRUE(pieces[2]->barSet.isDowel) << "then the dowels";
    EXPECT_EQ(pieces[0]->barSet.jointHeight, 500) << "a continuing bar's bottom above the column bottom";
    EXPECT_NE(pieces[0].get(), &barA) << "pieces are the editor's copies";
}

TEST_F(RebarEditor, AContinuingBarsHeightAboveTheColumnBottomIsHeldInAnInt) {
    // The column bottom is at 0: a bar starting 3 000 000 000 above it (a stub raised past an
    // int) is taken as 2147483647 above, one starting as far below as -2147483648; 500 stays.
    const struct {
        double bottom;
        std::int32_t height;
    } cases[] = {{500, 500}, {3e9, 2147483647}, {-3e9, -2147483647 - 1}};
    for (const auto& c : cases) {
        barA.runs[0].bottom = c.bottom;
        column.barRebarIds = {kBarA};
        BarPieces pieces = Form_ZGangJin::CollectPieces(column);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0]->barSet.jointHeight, c.height) << c.bottom;
    }
}

TEST_F(RebarEditor, TheViewsShowEachBarOnceWithTheRunsJoinedToIt) {
    auto editor = Open(column);
    EXPECT_EQ(editor->currentPieces.size(), 3u);
    EXPECT_EQ(editor->lowerColumns, (std::vector<const CZhuGouJian*>{&lowerColumn}));
    EXPECT_TRUE(editor->upperColumns.empty());
    const std::vector<View_Right*> positions = CollectBarPositionShapes(editor->rightView);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0]->x, 1000);
    EXPECT_EQ(positions[1]->x, 1300);
    EXPECT_TRUE(positions[0]->hasDowel) << "A stands on its dowel";
    EXPECT_FALSE(positions[0]->hasLower) << "LA is 30 mm off";
    EXPECT_TRUE(positions[1]->hasLower);
    EXPECT_EQ(positions[1]->lower.bar->runs[0].position.x, 550);
    EXPECT_FALSE(positions[1]->hasDowel);
    int dots = 0, rings = 0;
    for (sys::QuickDraw::IShape* s : CollectShapes(editor->leftView))
        if (auto* dot = dynamic_cast<View_Left*>(s)) (dot->kind == kEditedBarDot ? dots : rings) += 1;
    EXPECT_EQ(dots, 2) << "no dot for the dowel";
    EXPECT_EQ(rings, 2) << "the lower bars LA and LB";
    EXPECT_EQ(editor->rightView.FindStirrupView(), nullptr) << "the column has no stirrups";
}

TEST_F(RebarEditor, ALeaningColumnBelowMeetsTheBarsAboveWhereItsBarsReachTheTop) {
    // The lower column leans 30 mm towards -y: LA (50, 80) tops out at (50, 50) under A, and
    // LB (550, 50) at (550, 20), away from B.
    lowerColumn.tiltDirection = {0, -1};
    lowerColumn.tiltOffset = 30;
    auto editor = Open(column);
    const std::vector<View_Right*> positions = CollectBarPositionShapes(editor->rightView);
    ASSERT_EQ(positions.size(), 2u);
    ASSERT_TRUE(positions[0]->hasLower) << "A meets LA's top";
    EXPECT_EQ(positions[0]->lower.bar->runs[0].position.y, 80);
    EXPECT_FALSE(positions[1]->hasLower) << "LB's top stands 30 mm off B";
}

TEST_F(RebarEditor, ADotDraggedOntoABarBelowRelinksItAndOneUndoTakesBackBothViews) {
    auto editor = Open(column);
    View_Left* a = DotAt(*editor, 50, 50);
    ASSERT_NE(a, nullptr);
    View_Right* v = editor->FindElevationShape(a->sourceBar);
    ASSERT_NE(v, nullptr);
    CZhuJin_GangJin* dowel = v->dowel.sourceBar;
    ASSERT_TRUE(Holds(editor->currentPieces, dowel));

    // 5 mm away from LA: nothing to link; still one step.
    a->MoveGrip(nullptr, {5, 35}, nullptr, 0, &editor->leftView);
    EXPECT_TRUE(v->hasDowel);
    EXPECT_FALSE(v->hasLower);
    editor->Undo();
    EXPECT_EQ(a->connectionOffset.y, 0);

    // 3 mm beside LA (in x and in y): it snaps and A continues from LA.
    a->MoveGrip(nullptr, {3, 33}, nullptr, 0, &editor->leftView);
    EXPECT_EQ(editor->undoMasks, (std::vector<int>{3}));
    EXPECT_EQ(a->connectionOffset.x, 0);
    EXPECT_EQ(a->connectionOffset.y, 30);
    EXPECT_EQ(a->bar->runs[0].crankOffset.y, 30);
    EXPECT_FALSE(v->hasDowel);
    ASSERT_TRUE(v->hasLower);
    EXPECT_EQ(v->lower.bar->runs[0].position.y, 80);
    EXPECT_FALSE(Holds(editor->currentPieces, dowel)) << "the dowel is no longer saved";

    editor->Undo();
    EXPECT_TRUE(editor->undoMasks.empty());
    EXPECT_EQ(editor->redoMasks, (std::vector<int>{3}));
    EXPECT_EQ(a->connectionOffset.y, 0) << "the section's step";
    EXPECT_EQ(a->bar->runs[0].crankOffset.y, 0);
    EXPECT_TRUE(v->hasDowel) << "the elevation's step";
    EXPECT_FALSE(v->hasLower);
    EXPECT_EQ(v->dowel.bar, dowel) << "the same dowel piece";
    EXPECT_TRUE(Holds(editor->currentPieces, dowel)) << "and saved again";

    editor->Redo();
    EXPECT_FALSE(v->hasDowel);
    EXPECT_EQ(a->connectionOffset.y, 30);
    EXPECT_FALSE(Holds(editor->currentPieces, dowel));
}

// Two bars bundled at B's point both continue LB, so two bar positions show the one bar below.
// An undo of an edit of LB made on one of them gives LB back its state in place: the other
// position, the section's ring and the editor's list go on showing the same bar.
TEST_F(RebarEditor, AnUndoOnOnePositionLeavesABarBelowThatAnotherShowsInPlace) {
    CZhuJin_GangJin bundled;
    bundled.SetOwnerId(kColumn);
    bundled.barSet = barB.barSet;
    bundled.runs = barB.runs;
    project.document.database.Store(0x506, &bundled);
    column.barRebarIds.push_back(0x506);
    column.sectionBarDots.emplace_back(550.0f, 50.0f, true, sys::GradeDiameter(3, 25));
    auto editor = Open(column);
    std::vector<View_Right*> onLB;
    for (View_Right* v : CollectBarPositionShapes(editor->rightView))
        if (v->hasLower && v->lower.bar->runs[0].position.x == 550) onLB.push_back(v);
    ASSERT_EQ(onLB.size(), 2u);
    CZhuJin_GangJin* lb = onLB[0]->lower.bar;
    ASSERT_EQ(onLB[1]->lower.bar, lb);
    const double top = lb->runs[0].top;

    const std::uint64_t tag = (std::uint64_t{kLowerRunTag} << 32) | kRunTopHook;
    onLB[0]->SetText(tag, L"300", 3, &editor->rightView);
    ASSERT_EQ(lb->barSet.topHook, 300);
    editor->Undo();
    EXPECT_EQ(onLB[0]->lower.bar, lb);
    ASSERT_EQ(onLB[1]->lower.bar, lb);
    EXPECT_EQ(onLB[1]->lower.bar->barSet.topHook, kTopContinues) << "the other position sees the undo";
    EXPECT_EQ(onLB[1]->lower.bar->runs[0].top, top);
    EXPECT_TRUE(Holds(editor->lowerPieces, lb));
    EXPECT_NE(editor->FindSectionShape(lb), nullptr) << "LB's ring";
}

TEST_F(RebarEditor, ADotDraggedAwayFromItsBarBelowGetsADowelThatAnUndoTakesAway) {
    auto editor = Open(column);
    View_Left* b = DotAt(*editor, 550, 50);
    ASSERT_NE(b, nullptr);
    View_Right* v = editor->FindElevationShape(b->sourceBar);
    ASSERT_TRUE(v->hasLower);
    b->MoveGrip(nullptr, {-100, 100}, nullptr, 0, &editor->leftView);
    EXPECT_FALSE(v->hasLower);
    ASSERT_TRUE(v->hasDowel);
    CZhuJin_GangJin* made = v->dowel.bar;
    EXPECT_TRUE(made->barSet.isDowel);
    EXPECT_EQ(made->barSet.dowelBend, kTopStraight);
    EXPECT_EQ(made->runs[0].top, 0) << "up to the bar's bottom";
    EXPECT_EQ(made->barSet.dowelDepth, 1200) << "变截面插筋 1.2Lae, Lae 40 d of 25";
    EXPECT_EQ(made->runs[0].bottom, 0 - made->barSet.jointHeight - made->barSet.dowelDepth);
    EXPECT_EQ(made->OwnerId(), kColumn);
    EXPECT_TRUE(Holds(editor->currentPieces, made));
    EXPECT_EQ(editor->currentPieces.size(), 4u);
    EXPECT_EQ(editor->FindSectionShape(made), nullptr) << "a dowel has no dot";

    editor->Undo();
    EXPECT_TRUE(v->hasLower);
    EXPECT_FALSE(v->hasDowel);
    EXPECT_EQ(editor->currentPieces.size(), 3u) << "the undone dowel is not saved";
}

TEST_F(RebarEditor, SavingReplacesTheBarsAndLocksTheColumnWithoutAStirrupView) {
    auto editor = Open(column);
    View_Left* a = DotAt(*editor, 50, 50);
    a->MoveGrip(nullptr, {3, 33}, nullptr, 0, &editor->leftView);
    ASSERT_EQ(editor->rightView.FindStirrupView(), nullptr);
    editor->Save(false);
    EXPECT_EQ(column.locked, 1);
    EXPECT_NE(column.markerFlags & 0x10, 0);
    EXPECT_GE(transaction.commits, 1);
    ASSERT_FALSE(column.barRebarIds.empty());
    std::size_t dowels = 0, runs = 0;
    for (std::uint64_t id : column.barRebarIds)
        if (const auto* bar = dynamic_cast<const CZhuJin_GangJin*>(project.document.database.GetObject(id))) {
            runs += bar->runs.size();
            if (bar->barSet.isDowel) ++dowels;
        }
    EXPECT_EQ(runs, 2u) << "the relinked bar's dowel is gone";
    EXPECT_EQ(dowels, 0u);
}

TEST_F(RebarEditor, ClosingAsksOnlyAfterAnEditNotUndoneAndNoLeavesTheColumn) {
    auto editor = Open(column);
    editor->OnClosing(0);
    EXPECT_TRUE(asked.empty()) << "no edit";
    DotAt(*editor, 50, 50)->MoveGrip(nullptr, {3, 33}, nullptr, 0, &editor->leftView);
    editor->OnClosing(1);
    EXPECT_TRUE(asked.empty()) << "closed by 确定并关闭";
    editor->Undo();
    editor->OnClosing(0);
    EXPECT_TRUE(asked.empty()) << "the edit was undone";
    editor->Redo();
    editor->OnClosing(0);
    EXPECT_EQ(asked, (std::vector<std::wstring>{L"保存修改？"}));
    EXPECT_EQ(transaction.commits, 0);
    EXPECT_EQ(column.locked, 0);
    answer = IDYES;
    editor->OnClosing(0);
    EXPECT_EQ(column.locked, 1) << "Yes saves";
}

// A number typed on the elevation, on a bar's run or on the stirrups, is the number the text
// begins with, cut to the millimetre, 0 when there is none, nothing said: "abc" is an overlap of
// 0, "8OO" a top joint of 8, -300 a lower dense zone of -300. Each is one undo step.
TEST_F(RebarEditor, ANumberTypedOnTheElevationIsTheNumberTheTextBeginsWith) {
    column.stirrupRebarIds = {0x9997};
    auto editor = Open(column);
    column.stirrupRebarIds.clear();
    View_GuJin* stirrups = editor->rightView.FindStirrupView();
    ASSERT_NE(stirrups, nullptr);
    View_Right* position = CollectBarPositionShapes(editor->rightView).front();
    ASSERT_TRUE(position->hasCurrent);
    const auto run = [](int code) { return (std::uint64_t{kCurrentRunTag} << 32) | static_cast<std::uint32_t>(code); };
    S_X_ZhuJin& set = position->current.bar->barSet;
    const struct {
        sys::QuickDraw::IShape* shape;
        std::uint64_t tag;
        const wchar_t* text;
        std::function<std::int64_t()> read;
        std::int64_t value;
    } cases[] = {
        {position, run(kRunBottomOverlap), L"abc", [&] { return set.jointLength; }, 0},
        {position, run(kRunBottomOverlap), L"300.7", [&] { return set.jointLength; }, 300},
        {position, run(kRunDowelLength), L"-150x", [&] { return set.jointHeight; }, -150},
        {position, run(kRunTopHook), L"0", [&] { return set.topHook; }, kTopStraight},
        {position, run(kRunTopHook), L"65534", [&] { return set.topHook; }, 65534},
        {position, run(kRunBottomHook), L"12d", [&] { return set.dowelBend; }, 12},
        {stirrups, kGuJinLowerDense, L"-300", [&] { return stirrups->lowerDenseLength; }, -300},
        {stirrups, kGuJinTopJoint, L"8OO", [&] { return stirrups->topJointHeight; }, 8},
        {stirrups, kGuJinUpperDense, L" 650.9mm", [&] { return stirrups->upperDenseLength; }, 650},
        {stirrups, kGuJinFoundationThickness, L"abc", [&] { return stirrups->foundationThickness; }, 0},
        {stirrups, kGuJinFoundationThickness, L"1200.5", [&] { return stirrups->foundationThickness; }, 1200},
    };
    std::size_t steps = 0;
    for (const auto& c : cases) {
        const std::string name = ::testing::PrintToString(c.text);
        project.app.prompts.clear();
        c.shape->SetText(c.tag, c.text, static_cast<unsigned>(std::wcslen(c.text)), &editor->rightView);
        EXPECT_EQ(c.read(), c.value) << name;
        EXPECT_EQ(project.app.prompts, std::vector<std::wstring>{}) << name;
        EXPECT_EQ(editor->rightView.undoStack.Size(), ++steps) << name;
    }
}

// A number typed on the elevation that its field cannot keep is refused on the prompt line and
// changes nothing: no undo step and the editor unmodified, so that closing it asks nothing (the
// record was once begun before the text was read). A hook of 65535 would read back as no bend
// or as the capped top, an overlap past 16 bits as another lap, a foundation of 1 or 2 mm as a
// column standing on a column or a beam and a negative one as the other mark its sign keeps.
// One taken is one undo step, and closing asks.
TEST_F(RebarEditor, ARefusedTextOnTheElevationMakesNoUndoStepAndClosingAsksNothing) {
    column.stirrupRebarIds = {0x9997};
    auto editor = Open(column);
    column.stirrupRebarIds.clear();
    View_GuJin* stirrups = editor->rightView.FindStirrupView();
    ASSERT_NE(stirrups, nullptr);
    View_Right* position = CollectBarPositionShapes(editor->rightView).front();
    ASSERT_TRUE(position->hasCurrent);
    const auto run = [](int code) { return (std::uint64_t{kCurrentRunTag} << 32) | static_cast<std::uint32_t>(code); };
    struct Case {
        sys::QuickDraw::IShape* shape;
        std::uint64_t tag;
        const wchar_t* text;
        const wchar_t* prompt; // null: nothing said
    };
    const Case cases[] = {
        {position, run(kRunBottomOverlap), L"70000", L"搭接长度 70000 不在 0～65535 之间，请重新输入"},
        {position, run(kRunBottomOverlap), L"-5", L"搭接长度 -5 不在 0～65535 之间，请重新输入"},
        {position, run(kRunTopHook), L"-65535", L"弯钩 -65535 不在 -65534～65534 之间，请重新输入"},
        {position, run(kRunBottomHook), L"65535", L"弯钩 65535 不在 -65534～65534 之间，请重新输入"},
        {stirrups, kGuJinFoundationThickness, L"2", L"基础厚度 2 不在 0、3～2147483647 之间，请重新输入"},
        {stirrups, kGuJinFoundationThickness, L"-600", L"基础厚度 -600 不在 0、3～2147483647 之间，请重新输入"},
        {stirrups, kGuJinStirrups, L"abc", nullptr},
    };
    const std::int32_t length = position->current.bar->runs.front().top;
    for (const Case& c : cases) {
        project.app.prompts.clear();
        c.shape->SetText(c.tag, c.text, static_cast<unsigned>(std::wcslen(c.text)), &editor->rightView);
        EXPECT_EQ(project.app.prompts, c.prompt != nullptr ? std::vector<std::wstring>{c.prompt}
                                                           : std::vector<std::wstring>{})
            << c.text;
        EXPECT_EQ(editor->rightView.undoStack.Size(), 0u) << "no undo step: " << c.text;
        EXPECT_TRUE(editor->undoMasks.empty()) << c.text;
    }
    EXPECT_EQ(position->current.bar->runs.front().top, length);
    EXPECT_FALSE(stirrups->IsChanged());
    editor->OnClosing(0);
    EXPECT_TRUE(asked.empty()) << "nothing to save, nothing asked";

    stirrups->SetText(kGuJinLowerDense, L"650", 3, &editor->rightView);
    EXPECT_EQ(stirrups->lowerDenseLength, 650);
    EXPECT_EQ(editor->rightView.undoStack.Size(), 1u);
    EXPECT_EQ(editor->undoMasks, (std::vector<int>{2}));
    editor->OnClosing(0);
    EXPECT_EQ(asked, (std::vector<std::wstring>{L"保存修改？"}));
}

TEST_F(RebarEditor, FloorSwitchingNeedsAColumnWithBarsThere) {
    auto editor = Open(lowerColumn);
    ASSERT_TRUE(editor->lowerColumns.empty());
    editor->undoMasks = {2};
    editor->GoToLowerFloor();
    EXPECT_EQ(editor->column, &lowerColumn) << "no lower columns: nothing";
    EXPECT_TRUE(asked.empty()) << "and nothing asked";
    EXPECT_EQ(editor->undoMasks, (std::vector<int>{2}));

    ASSERT_EQ(editor->upperColumns, (std::vector<const CZhuGouJian*>{&column}));
    column.barRebarIds.clear();
    editor->GoToUpperFloor();
    EXPECT_EQ(editor->column, &lowerColumn) << "the column above has no bars";

    column.barRebarIds = {kBarA, kDowelA, kBarB};
    editor->undoMasks.clear();
    editor->GoToUpperFloor();
    EXPECT_EQ(editor->column, &column);
    EXPECT_EQ(editor->currentPieces.size(), 3u);
    EXPECT_EQ(editor->lowerColumns, (std::vector<const CZhuGouJian*>{&lowerColumn}));
    EXPECT_EQ(CollectBarPositionShapes(editor->rightView).size(), 2u) << "the views filled again";
    EXPECT_TRUE(editor->undoMasks.empty());
}

TEST_F(RebarEditor, ARaisedDowelOfAConstructionColumnIsShownWithTheBarItLapsOnto) {
    // A dowel that starts 200 above the column bottom beside bar B.
    CZhuJin_GangJin raised;
    raised.SetOwnerId(kColumn);
    raised.barSet.gradeDiameter = sys::GradeDiameter(3, 25);
    raised.barSet.isDowel = true;
    raised.barSet.jointType = 3;
    raised.barSet.topHook = kTopContinues;
    ZhuJinRun run;
    run.position = {550, 50};
    run.bottom = 200;
    run.top = 1500;
    raised.runs = {run};
    project.document.database.Store(0x5F0, &raised);
    column.barRebarIds.push_back(0x5F0);

    // A frame column's dowel beside B is B's dowel; a construction column's raised one is
    // B's raised dowel. Neither gets a shape of its own.
    for (const int type : {3, 1}) {
        column.columnType = type;
        auto editor = Open(column);
        const std::vector<View_Right*> positions = CollectBarPositionShapes(editor->rightView);
        EXPECT_EQ(positions.size(), 2u) << type;
        const View_Right* b = nullptr;
        for (const View_Right* v : positions)
            if (v->hasCurrent && v->current.sourceBar->runs.front().position.x == 550) b = v;
        ASSERT_NE(b, nullptr) << type;
        EXPECT_EQ(b->hasRaisedDowel, type == 1) << type;
        EXPECT_EQ(b->hasDowel, type == 3) << type;
        const ZhuBarRun& shown = type == 1 ? b->raisedDowel : b->dowel;
        ASSERT_NE(shown.sourceBar, nullptr) << type;
        EXPECT_EQ(shown.sourceBar->runs.front().bottom, 200) << type;
    }
    column.columnType = 3;
    column.barRebarIds.pop_back();
}

TEST_F(RebarEditor, AClickOnTheCheckBoxLetsTheStirrupsRunOnIntoTheColumnAbove) {
    lowerColumn.stirrupRebarIds = {0x9999};
    ASSERT_NE(lowerColumn.sectionBarDots.size(), column.sectionBarDots.size());
    {
        auto unlike = Open(lowerColumn);
        ASSERT_NE(unlike->rightView.FindStirrupView(), nullptr);
        EXPECT_FALSE(unlike->rightView.FindStirrupView()->offersExtension) << "bar points differ from the column above";
    }
    const auto ownDots = lowerColumn.sectionBarDots;
    lowerColumn.sectionBarDots = column.sectionBarDots;
    auto editor = Open(lowerColumn);
    lowerColumn.sectionBarDots = ownDots;
    ASSERT_EQ(editor->upperColumns, (std::vector<const CZhuGouJian*>{&column}));
    View_GuJin* stirrups = editor->rightView.FindStirrupView();
    ASSERT_NE(stirrups, nullptr);
    EXPECT_EQ(stirrups->canvasBottom, editor->rightView.columnBottomY);
    EXPECT_EQ(stirrups->canvasTop, editor->rightView.columnTopY);
    ASSERT_TRUE(stirrups->offersExtension) << "one column above, alike in section";
    ASSERT_EQ(stirrups->extensionHeight, 0);
    const double top = editor->rightView.columnTopY;
    // The click is hit-tested with the view's pick drawing: one pixel is one mm here.
    quicktest::FakeRenderer renderer;
    editor->rightView.renderer = &renderer;
    editor->undoMasks.clear();
    // Beside the box: only the highlight.
    editor->rightView.OnShapePicked(stirrups, {600, top + 25});
    EXPECT_EQ(stirrups->extensionHeight, 0);
    EXPECT_TRUE(editor->undoMasks.empty());
    editor->rightView.OnShapePicked(stirrups, {432, top + 25});
    EXPECT_EQ(stirrups->extensionHeight, column.section.Height(column.BlockId()));
    EXPECT_EQ(stirrups->topJointHeight, 0);
    EXPECT_EQ(editor->undoMasks, (std::vector<int>{2})) << "one undo step of the elevation";
    // The box now stands at the top of the column above; a second click takes it back.
    editor->rightView.OnShapePicked(stirrups, {432, top + stirrups->extensionHeight + 25});
    EXPECT_EQ(stirrups->extensionHeight, 0);
    // Undone, the stirrups run on again; undone once more, they stop below.
    editor->Undo();
    EXPECT_NE(stirrups->extensionHeight, 0);
    editor->Undo();
    EXPECT_EQ(stirrups->extensionHeight, 0);
    EXPECT_EQ(stirrups->topJointHeight, lowerColumn.section.topDeduction);
    editor->rightView.renderer = nullptr;
    lowerColumn.stirrupRebarIds.clear();
}

// Columns of two outlines (a 600 x 600 square and a 300 x 200 wing to its right) show both in
// either section. The upper section stands at |600 (the own square's top) - 0 (the upper
// square's bottom)| + 200 = 800 above the edited one.
TEST_F(RebarEditor, TheSectionShowsEveryOutlineOfTheEditedAndTheUpperColumn) {
    const sys::PolyVertex wing[] = {{600, 200}, {900, 200}, {900, 400}, {600, 400}};
    lowerColumn.sectionOutlines.emplace_back(wing, 4);
    column.sectionOutlines.emplace_back(wing, 4);
    auto editor = Open(lowerColumn);
    ASSERT_EQ(editor->upperColumns.size(), 1u);
    const auto& shown = editor->leftView.outlines;
    ASSERT_EQ(shown.size(), 4u);
    const sys::Point2d firsts[] = {{0, 0}, {600, 200}, {0, 800}, {600, 1000}};
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(shown[i].size(), 4u) << i;
        EXPECT_EQ(shown[i][0].point, firsts[i]) << i;
    }
    EXPECT_EQ(shown[3][2].point, sys::Point2d(900, 1200));
    lowerColumn.sectionOutlines.pop_back();
    column.sectionOutlines.pop_back();
}

TEST_F(RebarEditor, TheSectionShowsTheStirrupsOfBothSectionsPlacedAsTheirOutlines) {
    const sys::PolyVertex hoop[] = {{{50, 50}, 0}, {{550, 50}, 0}, {{550, 550}, 0.5f}, {{50, 550}, 0}, {{50, 50}, 0}};
    const sys::RebarAltDenseSpacingSpec spec;
    lowerColumn.sectionStirrups = {GuJin_Base(hoop, 5, spec, 3, 4, nullptr)};
    column.sectionStirrups = {GuJin_Base(hoop, 4, spec, 1, 2, nullptr)};
    auto editor = Open(lowerColumn);
    ASSERT_EQ(editor->upperColumns.size(), 1u);
    const std::vector<SectionStirrup>& shown = editor->leftView.stirrups;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].startHook, 3);
    EXPECT_EQ(shown[0].endHook, 4);
    EXPECT_EQ(shown[0].path.size(), 5u);
    EXPECT_EQ(shown[0].path[2].bulge, 0.5);
    ASSERT_EQ(editor->leftView.outlines.size(), 2u);
    const double raised = editor->leftView.outlines[1][0].point.y - editor->leftView.outlines[0][0].point.y;
    EXPECT_GT(raised, 600);
    EXPECT_EQ(shown[1].path[0].point.y - shown[0].path[0].point.y, raised) << "raised with the upper outline";
    EXPECT_EQ(shown[1].startHook, 1);

    // A mirroring placement turns the arcs.
    CZhuGouJian mirrored;
    mirrored.placement.m[0][0] = -1;
    mirrored.sectionStirrups = lowerColumn.sectionStirrups;
    const std::vector<SectionStirrup> turned = PlacedStirrups(mirrored, 0);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0].path[2].bulge, -0.5);
    EXPECT_EQ(turned[0].path[1].point.x, -550);

    // Drawn as bands with their hooks: more pieces than the same paths without hooks.
    testing::Recorder r;
    editor->leftView.DrawUnder(&r, false);
    const auto pieces = [](const testing::Recorder& drawn) {
        int n = drawn.StrokesIn(0x4682B4, 4);
        for (const auto& arc : drawn.arcs) n += arc.colour == 0x4682B4;
        return n;
    };
    EXPECT_GT(r.StrokesIn(0x4682B4, 4), 2);
    for (SectionStirrup& s : editor->leftView.stirrups) s.startHook = s.endHook = 0;
    testing::Recorder plain;
    editor->leftView.DrawUnder(&plain, false);
    EXPECT_GT(pieces(r), pieces(plain));
    editor->leftView.Reset();
    EXPECT_TRUE(editor->leftView.stirrups.empty());
    lowerColumn.sectionStirrups.clear();
    column.sectionStirrups.clear();
}

TEST_F(RebarEditor, SavingRewritesTheStirrupsOnlyWhenTheStirrupViewOrWhatDecidesThemChanged) {
    // No change: the stirrups stay.
    lowerColumn.stirrupRebarIds = {0x9998};
    lowerColumn.sectionBarDots = column.sectionBarDots;
    column.stirrupRebarIds = {0x9997};
    {
        auto editor = Open(lowerColumn);
        ASSERT_NE(editor->rightView.FindStirrupView(), nullptr);
        editor->Save(false);
        EXPECT_EQ(lowerColumn.stirrupRebarIds, (std::vector<std::uint64_t>{0x9998}));
    }
    // The lower dense zone typed: the section takes it and the old sets go.
    {
        lowerColumn.stirrupRebarIds = {0x9998};
        auto editor = Open(lowerColumn);
        View_GuJin* stirrups = editor->rightView.FindStirrupView();
        stirrups->SetText(kGuJinLowerDense, L"650", 3, nullptr);
        stirrups->SetText(kGuJinFoundationThickness, L"1200", 4, nullptr);
        lowerColumn.sectionOutlines.front().OffsetEdges(10);
        editor->Save(false);
        const EdgeList& path = lowerColumn.sectionOutlines.front().Edges();
        ASSERT_EQ(path.size(), 4u);
        EXPECT_DOUBLE_EQ(path[0]->Start().x, 40) << "the outline's path laid again at 40";
        EXPECT_DOUBLE_EQ(path[0]->Start().y, 40);
        EXPECT_EQ(lowerColumn.section.bottomDenseLength, 650);
        EXPECT_EQ(lowerColumn.section.FoundationThickness(), 1200);
        EXPECT_TRUE(std::find(lowerColumn.stirrupRebarIds.begin(), lowerColumn.stirrupRebarIds.end(), 0x9998) ==
                    lowerColumn.stirrupRebarIds.end());
        EXPECT_EQ(column.stirrupRebarIds, (std::vector<std::uint64_t>{0x9997})) << "not running on: the column above keeps its own";
    }
    // Running on into the column above: the flag is stored and the column above loses its sets.
    {
        lowerColumn.stirrupRebarIds = {0x9998};
        auto editor = Open(lowerColumn);
        View_GuJin* stirrups = editor->rightView.FindStirrupView();
        ASSERT_TRUE(stirrups->offersExtension);
        stirrups->ToggleExtension();
        ASSERT_NE(stirrups->extensionHeight, 0);
        editor->Save(false);
        EXPECT_EQ(lowerColumn.upperFloorFlag, 1);
        EXPECT_TRUE(column.stirrupRebarIds.empty());
    }
    lowerColumn.stirrupRebarIds.clear();
}

TEST_F(RebarEditor, ADoubleClickOpensTheEditorOverBarsOutsideTheFormworkEdition) {
    testing::ColumnSelectionEditor shell;
    project.document.editor = &shell;
    std::wstring caption;
    shell.onDialog = [&](ui::Control& form) {
        if (auto* editor = dynamic_cast<Form_ZGangJin*>(&form)) caption = editor->column == &column ? L"柱" : L"?";
    };
    column.OpenEditor();
    EXPECT_EQ(shell.dialogs, 0) << "the host answers m001, the formwork edition";
    project.app.editionTag = 0x31303064; // "d001"
    column.OpenEditor();
    EXPECT_EQ(shell.dialogs, 1);
    EXPECT_EQ(caption, L"柱") << "on the column clicked";
    column.barRebarIds.clear();
    column.OpenEditor();
    EXPECT_EQ(shell.dialogs, 1) << "a column without rebar opens nothing";
    project.document.editor = nullptr;
}

// A storey of 3000 from y 0: its height is a dimension between (-400, 0) and (-400, 3000)
// whose line lies 100 to the left, at x = -500, running 100 past both ends (y -100 to 3100),
// with extension lines from x -500 out to -600 at both levels and "3000mm" read upwards at
// the middle, 20 off the line (-520, 1500), all in 0x00FFFF.
TEST(StoreyBand, TheStoreyHeightIsADimensionBesideTheLevels) {
    View_Quick_Right view;
    testing::Recorder r;
    view.DrawStoreyBand(&r, 0, 3000, -2000, 2000, L"KZ1", L"2");
    const testing::Recorder::Text* height = r.Find(L"3000mm");
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->colour, 0x00FFFF);
    EXPECT_EQ(height->at, sys::Point2d(-520, 1500));
    EXPECT_NEAR(height->angle, M_PI / 2, 1e-12);
    const auto drawn = [&](sys::Point2d a, sys::Point2d b) {
        for (const testing::Recorder::Stroke& s : r.strokes)
            if (s.colour == 0x00FFFF && s.points.size() == 2 &&
                ((s.points[0] == a && s.points[1] == b) || (s.points[0] == b && s.points[1] == a)))
                return true;
        return false;
    };
    EXPECT_TRUE(drawn({-500, -100}, {-500, 3100})) << "the dimension line";
    EXPECT_TRUE(drawn({-500, 0}, {-600, 0})) << "the lower extension line";
    EXPECT_TRUE(drawn({-500, 3000}, {-600, 3000})) << "the upper extension line";
    EXPECT_FALSE(drawn({-400, 0}, {-400, 3000})) << "no bare line through the levels";
}

TEST(StoreyBand, FloorLabelsAndElevations) {
    EXPECT_EQ(StoreyFloorLabel(L"3"), L"3层");
    EXPECT_EQ(StoreyFloorLabel(L"3层"), L"3层");
    EXPECT_EQ(StoreyFloorLabel(L""), L"层");
    EXPECT_EQ(StoreyElevationText(9000, 50), L"9.050m");
    EXPECT_EQ(StoreyElevationText(0, -600), L"-0.600m");
    EXPECT_EQ(StoreyElevationText(3000, 3000), L"6.000m");
}

} // namespace
} // namespace pellimor
