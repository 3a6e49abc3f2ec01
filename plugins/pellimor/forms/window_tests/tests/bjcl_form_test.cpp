// The diameter-change window (变径处理) on a display over two stacked columns: a d20 bar standing
// on a d20 and on a d25 bar below. Its queries list the pairs and set the controls' states; a
// checked pair's bars take the chosen joint kind; the last pair taken finishes the window.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/forms/bjcl_form.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

using korvath::Settle;

// Builds a two-floor project in memory and runs the diameter-change window over its upper column.
// A query fills pairList, and ModifyJointType or CapLowerAndDowel then acts on the checked pairs
// through the fixture's transaction, whose commit count shows whether anything was changed. The
// window's state goes from kNothingQueried to a listed state, and to kFinished once its work is
// done; each state decides which controls are enabled. The handlers are called directly with null
// arguments, and Settle follows where windows have to catch up.
constexpr sys::Point2d kOverSame{50, 50}, kOverThick{550, 50};

// below is kept as the id of the bar this run stands on. The lower column's runs pass 0, as
// nothing is under them.
ZhuJinRun MakeRun(const sys::Point2d& p, std::uint64_t below) {
    ZhuJinRun run;
    run.position = p;
    run.bottom = 500;
    run.lowerBarId = below;
    return run;
}

std::wstring ItemText(ui::CheckListBox& list, int i) {
    wchar_t text[ui::CheckListBox::kTextCapacity] = {};
    list.GetItemText(i, text);
    return text;
}

// Asks the window and not the control object, so the control must have been created by
// ShowModeless first.
bool Enabled(ui::Control& control) { return IsWindowEnabled(control.Hwnd()) != FALSE; }

class DiameterChangeWindow : public ::testing::Test {
protected:
    DiameterChangeWindow() : project(L"/tmp") {
        upper.bottomElevation = 3000;
        auto& database = project.document.database;
        database.Store(kLowerFloor, &lower);
        database.Store(kUpperFloor, &upper);
        database.buildings[0]->floors = {kLowerFloor, kUpperFloor};
        database.currentFloor = kUpperFloor;
        database.transaction = &transaction;
        // Lae is 40 diameters in this project, 800 for a d20 bar; the joint length expected
        // further down rests on it.
        project.document.laeFactor = 40;
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        // Both columns get the same name and the same 600 x 600 outline, so one stands exactly on
        // the other.
        for (CZhuGouJian* c : {&below, &column}) {
            c->columnType = 3;
            c->section.name = L"KZ1";
            c->sectionOutlines = {BianKuang_Base(v, 4)};
        }
        below.SetBlockHandle(kLowerFloor);
        database.Store(kBelow, &below);
        column.SetBlockHandle(kUpperFloor);
        database.Store(kColumn, &column);
        lower20 = Bar(below, kLower20, 20, {MakeRun(kOverSame, 0)});
        lower25 = Bar(below, kLower25, 25, {MakeRun(kOverThick, 0)});
        // One bar object carries both runs, over the d20 and over the d25 bar, and its barSet
        // counts for both. Changing the joint of a single pair therefore means that the runs must
        // end up in different bars.
        body = Bar(column, kBody, 20, {MakeRun(kOverSame, kLower20), MakeRun(kOverThick, kLower25)});
        body->barSet.jointType = 1;
        below.barRebarIds = {kLower20, kLower25};
        column.barRebarIds = {kBody};
    }
    std::unique_ptr<CZhuJin_GangJin> Bar(const CZhuGouJian& owner, std::uint64_t id, int d,
                                         std::vector<ZhuJinRun> runs) {
        // The database gets the plain pointer and the caller the ownership, so the result has to
        // be kept in a member for as long as the window may look the bar up.
        auto bar = std::make_unique<CZhuJin_GangJin>(owner);
        bar->barSet.isDowel = false;
        bar->barSet.gradeDiameter = sys::GradeDiameter(3, d);
        bar->runs = std::move(runs);
        project.document.database.Store(id, bar.get());
        return bar;
    }
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so no window is made without a
        // display.
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        // These settings are process-wide, so they are set afresh in case an earlier test left
        // other values.
        InitProjectColumnDefaults(CurrentColumnSettings());
    }
    // Goes through the column's present id list and not through body, because the window may move
    // a run into another bar. Positions are compared exactly, which works as they are copied from
    // the constants and not computed. The first bar with a run at p wins, and null means there is
    // none.
    const CZhuJin_GangJin* BarAt(const sys::Point2d& p) {
        for (const std::uint64_t id : column.barRebarIds) {
            const auto* b = dynamic_cast<const CZhuJin_GangJin*>(project.document.database.GetObject(id));
            // Passes over an id that has no object as well as one whose object is of another type.
            if (b == nullptr) continue;
            for (const ZhuJinRun& r : b->runs)
                if (r.position.x == p.x && r.position.y == p.y) return b;
        }
        return nullptr;
    }

    static constexpr std::uint64_t kLowerFloor = 0x201, kUpperFloor = 0x202, kBelow = 0x401, kColumn = 0x402,
                                   kLower20 = 0x501, kLower25 = 0x502, kBody = 0x503;
    // Has to be declared before transaction, whose initializer takes this project's database.
    testing::OpenProject project;
    testing::InPlaceTransaction transaction{project.document.database};
    testing::ProjectFloor lower, upper;
    CZhuGouJian below, column;
    std::unique_ptr<CZhuJin_GangJin> lower20, lower25, body;
    // The form writes the chosen kind, cover and hook back here, so the tests read its effect from
    // this object.
    DiameterChangeOptions options;
};

TEST_F(DiameterChangeWindow, TheQueriesListThePairsAndSetWhatCanBeDone) {
    BJCLForm form(options);
    form.columns = {&column};
    form.ShowModeless(nullptr);
    Settle();
    ASSERT_NE(form.Hwnd(), nullptr);
    wchar_t caption[16] = {};
    GetWindowTextW(form.Hwnd(), caption, 16);
    EXPECT_EQ(std::wstring(caption), L"变径处理");
    EXPECT_EQ(form.CurrentState(), BJCLForm::kNothingQueried);
    EXPECT_FALSE(Enabled(form.modifyJoint));
    EXPECT_FALSE(Enabled(form.capAndDowel));
    EXPECT_TRUE(Enabled(form.queryChanges));

    form.QueryDiameterChanges(nullptr, nullptr);
    Settle();
    // Only the d25 to d20 pair is a change of diameter; the d20 on d20 pair appears in the joint
    // query below.
    ASSERT_EQ(form.pairList.GetCount(), 1);
    EXPECT_EQ(ItemText(form.pairList, 0), L"下层25→本层20");
    EXPECT_EQ(form.CurrentState(), BJCLForm::kChangesListed);
    EXPECT_TRUE(Enabled(form.capAndDowel));
    EXPECT_TRUE(Enabled(form.cover));
    EXPECT_FALSE(Enabled(form.modifyJoint));
    // A picture is saved only when the variable is set, and it is not compared with anything.
    if (const char* path = std::getenv("BJCL_FORM_SCREENSHOT")) {
        EXPECT_TRUE(korvath::SaveScreen(path));
    }

    form.QueryJoints(nullptr, nullptr);
    Settle();
    ASSERT_EQ(form.pairList.GetCount(), 2);
    EXPECT_EQ(ItemText(form.pairList, 0), L"下层20→本层20");
    EXPECT_EQ(ItemText(form.pairList, 1), L"下层25→本层20");
    EXPECT_EQ(form.CurrentState(), BJCLForm::kJointsListed);
    EXPECT_TRUE(Enabled(form.modifyJoint));
    EXPECT_TRUE(Enabled(form.jointLength)) << "搭接 is the kind at first";
    // The commands exclude each other: with joints listed capping is off, and with changes listed
    // the joint command is off.
    EXPECT_FALSE(Enabled(form.capAndDowel));
    form.jointKind.SetSelectedIndex(0);
    // This handler carries the selected index into options and switches the length box.
    form.OnJointTypeChanged(nullptr, nullptr);
    EXPECT_EQ(options.jointTypeIndex, 0);
    EXPECT_FALSE(Enabled(form.jointLength)) << "a weld has no length to type";
}

TEST_F(DiameterChangeWindow, ACheckedPairsBarsTakeTheJointKindAndTheLastPairFinishesTheWindow) {
    // Index 2 in the list comes out as jointType 3 on the bar.
    options.jointTypeIndex = 2;
    BJCLForm form(options);
    form.columns = {&column};
    form.ShowModeless(nullptr);
    Settle();
    form.QueryJoints(nullptr, nullptr);
    Settle();
    ASSERT_EQ(form.pairList.GetCount(), 2);
    form.jointLength.SetText(L"1.4*Lae");
    form.pairList.SetChecked(0, true);
    form.ModifyJointType(nullptr, nullptr);
    Settle();
    EXPECT_EQ(transaction.commits, 1);
    // The run over the d20 bar is looked up again, since it may now be in another bar than the one
    // the fixture made.
    const CZhuJin_GangJin* same = BarAt(kOverSame);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->barSet.jointType, 3);
    EXPECT_EQ(same->barSet.jointLength, 1120) << "1.4 x 40 x 20";
    ASSERT_NE(BarAt(kOverThick), nullptr);
    EXPECT_EQ(BarAt(kOverThick)->barSet.jointType, 1) << "the unchecked pair keeps its joint";
    // The finished pair has left the list, so index 0 now means the d25 pair, which the second
    // SetChecked below relies on.
    ASSERT_EQ(form.pairList.GetCount(), 1);
    EXPECT_EQ(ItemText(form.pairList, 0), L"下层25→本层20");
    EXPECT_EQ(form.CurrentState(), BJCLForm::kJointsListed);

    form.ModifyJointType(nullptr, nullptr); // nothing checked
    // With nothing checked no transaction is committed, so the count stays at 1.
    EXPECT_EQ(transaction.commits, 1);
    form.pairList.SetChecked(0, true);
    form.ModifyJointType(nullptr, nullptr);
    Settle();
    EXPECT_EQ(form.pairList.GetCount(), 0);
    EXPECT_EQ(form.CurrentState(), BJCLForm::kFinished);
    EXPECT_FALSE(Enabled(form.modifyJoint));
    form.QueryJoints(nullptr, nullptr);
    EXPECT_EQ(form.pairList.GetCount(), 0) << "a finished window queries no more";
}

TEST_F(DiameterChangeWindow, CappingTheCheckedChangeKeepsTheTypedCoverAndHookAndDowelsTheBarAbove) {
    BJCLForm form(options);
    form.columns = {&column};
    form.ShowModeless(nullptr);
    Settle();
    form.QueryDiameterChanges(nullptr, nullptr);
    Settle();
    ASSERT_EQ(form.pairList.GetCount(), 1);
    form.cover.SetText(L"40.5");
    form.hookLength.SetText(L"10*d");
    // Both boxes are already filled, so this shows that the texts are read only once a pair is
    // chosen.
    form.CapLowerAndDowel(nullptr, nullptr); // nothing checked
    EXPECT_EQ(transaction.commits, 0);
    EXPECT_EQ(options.topCover, 50) << "nothing chosen: the typed cover is not kept";
    EXPECT_EQ(options.anchorText, L"12d");

    form.pairList.SetChecked(0, true);
    form.CapLowerAndDowel(nullptr, nullptr);
    Settle();
    EXPECT_EQ(options.topCover, 40) << "40.5 cut toward zero";
    EXPECT_EQ(options.anchorText, L"10*d");
    EXPECT_EQ(options.lastCover, 40);
    EXPECT_EQ(form.CurrentState(), BJCLForm::kFinished);
    EXPECT_FALSE(Enabled(form.capAndDowel));
    EXPECT_EQ(transaction.commits, 2) << "this floor, then the floor below";
    const CZhuJin_GangJin* capped = nullptr;
    // The capped bar is found by its diameter in the column's list, so the check holds even if the
    // window replaced the object.
    for (const std::uint64_t id : below.barRebarIds) {
        const auto* b = dynamic_cast<const CZhuJin_GangJin*>(project.document.database.GetObject(id));
        if (b != nullptr && b->barSet.gradeDiameter.DiameterInt() == 25) capped = b;
    }
    ASSERT_NE(capped, nullptr);
    ASSERT_EQ(capped->runs.size(), 1u);
    // The cover goes in with its sign turned: 40 becomes a top of -40.
    EXPECT_EQ(capped->runs[0].top, -40);
    EXPECT_EQ(capped->barSet.topHook, 250) << "10d of the d25 bar";
    int dowels = 0;
    for (const std::uint64_t id : column.barRebarIds) {
        const auto* b = dynamic_cast<const CZhuJin_GangJin*>(project.document.database.GetObject(id));
        // Counts runs and not bars, so a single dowel bar with two runs would fail as well.
        if (b != nullptr && b->barSet.isDowel) dowels += static_cast<int>(b->runs.size());
    }
    EXPECT_EQ(dowels, 1) << "only the bar over the d25 bar";
}

// A cover no int holds caps nothing: refused on the prompt line, no box, the checked pair stays
// listed and checked, the window is not finished and its queries still work; the next cover,
// negative as typed, caps it.
TEST_F(DiameterChangeWindow, ARefusedCoverKeepsTheCheckedPairsListed) {
    BJCLForm form(options);
    form.columns = {&column};
    form.ShowModeless(nullptr);
    Settle();
    form.QueryDiameterChanges(nullptr, nullptr);
    Settle();
    ASSERT_EQ(form.pairList.GetCount(), 1);
    int boxes = 0;
    // The hook answers IDOK and counts, so a box that came up would show in the count instead of
    // holding up the test.
    PlatformSetMessageBoxHook(
        [](void* n, HWND, LPCWSTR, LPCWSTR, UINT) {
            ++*static_cast<int*>(n);
            return IDOK;
        },
        &boxes);
    // Ten nines lie above 2147483647, the largest int.
    form.cover.SetText(L"9999999999");
    form.pairList.SetChecked(0, true);
    form.CapLowerAndDowel(nullptr, nullptr);
    Settle();
    // The hook holds the address of the local boxes, so it is taken off before the checks, where a
    // failed ASSERT would leave the function.
    PlatformSetMessageBoxHook(nullptr, nullptr);
    EXPECT_EQ(boxes, 0);
    // The whole list is compared, so a second prompt would fail too.
    EXPECT_EQ(
        project.app.prompts,
        std::vector<std::wstring>{L"柱顶保护层 9999999999 不在 -2147483648～2147483647 之间，请重新输入"});
    EXPECT_EQ(options.topCover, 50);
    EXPECT_EQ(transaction.commits, 0);
    ASSERT_EQ(form.pairList.GetCount(), 1);
    EXPECT_EQ(ItemText(form.pairList, 0), L"下层25→本层20");
    EXPECT_TRUE(form.pairList.IsChecked(0));
    EXPECT_EQ(form.CurrentState(), BJCLForm::kChangesListed);
    EXPECT_TRUE(Enabled(form.capAndDowel));

    form.cover.SetText(L"-5");
    // No SetChecked is needed here: the refusal left the pair checked, and this call depends on
    // that.
    form.CapLowerAndDowel(nullptr, nullptr);
    Settle();
    EXPECT_EQ(transaction.commits, 2);
    EXPECT_EQ(options.topCover, -5);
    EXPECT_EQ(form.CurrentState(), BJCLForm::kFinished);
}

} // namespace
} // namespace pellimor
