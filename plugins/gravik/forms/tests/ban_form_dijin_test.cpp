// The slab rebar panel, mostly without its window: empty histories seeded into the boxes, each
// window showing the rebar table of the floor current when it is made, the runner filling the
// module-wide state from the boxes, the buttons with and without a document, the box edits and
// the three picks of drawing texts into the boxes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "plugins/gravik/commands/measured_distribution_bars.h"
#include "plugins/gravik/commands/single_slab_bars.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/commands/support_line_placement.h"
#include "plugins/gravik/commands/top_bars_batch.h"
#include "plugins/gravik/commands/two_support_placement.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/forms/ban_form_dijin.h"
#include "plugins/gravik/commands/measured_distribution_bars.h"
#include "plugins/gravik/commands/top_bars_batch.h"
#include "plugins/gravik/placement/direction_notations.h"
#include "plugins/gravik/settings/dj_table.h"
#include "plugins/gravik/settings/slab_floor_settings.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "tolvek/sys/cad/cad_text.h"

namespace gravik {
namespace {

using testing::SlabHost;

// The click goes straight to OnCommand, so the button needs no window. A failed ASSERT leaves this
// helper alone: a null button is reported and not dereferenced, and the calling test runs on.
void Press(ui::Button* button) {
    ASSERT_NE(button, nullptr);
    button->OnCommand(0, BN_CLICKED);
}

bool Holds(const std::vector<std::wstring>& list, const std::wstring& text) {
    for (const std::wstring& item : list)
        if (item == text) return true;
    return false;
}

// The panel reads and writes module-wide records that outlive a test, so the fixture sets them all
// back to their defaults.
class SlabRebarPanel : public ::testing::Test {
protected:
    // Resetting here as well as in TearDown covers both directions: leftovers of other suites in
    // the same program, and what these tests would leave to later ones.
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        ModuleSlabRebarChoices() = SlabRebarChoices{};
        ModuleSlabRebarOptions() = SlabRebarOptions{};
        ModuleSlabRebarPageData() = SlabRebarPageData{};
        ModuleSlabProjectSettings() = SlabProjectSettings{};
        ModuleSlabFloorSettings().clear();
    }
    // GoogleTest builds a new fixture for each test, so prompts, started commands and queued picks
    // begin empty every time.
    SlabHost host;
};

// One panel object is given two windows in turn, with the current floor changed between them.
// Comparing the address of the panel's table with the two records shows which floor a window is
// bound to, and the row counts show where its edits land.
TEST_F(SlabRebarPanel, EachWindowShowsTheTableOfTheFloorCurrentWhenItIsMade) {
    constexpr std::uint64_t kUpper = 200;
    host.database.AddFloor(kUpper, 3000);
    // A reference into the floor's record, compared by address below. It has to stay valid while
    // the second floor's record is inserted, so the container must not move its elements.
    LCSet_Ban::DJ_Table& lower = ModuleSlabFloorSettings()[SlabHost::kFloor].BottomBars;
    lower.AddRowIfAbsent(L"B1", L"C8@200");
    LCSet_Ban::DJ_Table& upper = ModuleSlabFloorSettings()[kUpper].BottomBars;
    upper.AddRowIfAbsent(L"B7", L"C12@150");
    upper.AddRowIfAbsent(L"B8", L"C10@100");

    BanForm_DiJin panel;
    panel.ShowModeless(nullptr);
    ASSERT_NE(panel.Hwnd(), nullptr);
    EXPECT_EQ(panel.Table(), &lower);
    EXPECT_EQ(panel.Grid().GetRowCount(), 2) << "B1 and the empty row for appending";
    // A floor change while the window stands leaves the grid where it was.
    host.database.currentFloor = kUpper;
    // lower was given one row and holds two after this command, although the current floor is
    // already the upper one: the open window still edits the table it began with.
    panel.OnMenuCommand(1);
    EXPECT_EQ(lower.rows.size(), 2u);

    // The next window (the panel shown again for another floor or project) takes the table of
    // the floor current then, and its edits go there.
    DestroyWindow(panel.Hwnd());
    // The same panel can be shown again once its window handle is back to null, which this checks
    // before the second ShowModeless.
    ASSERT_EQ(panel.Hwnd(), nullptr);
    panel.ShowModeless(nullptr);
    ASSERT_NE(panel.Hwnd(), nullptr);
    ASSERT_EQ(panel.Table(), &upper);
    EXPECT_EQ(panel.Grid().GetRowCount(), 3);
    // Fonts are compared between the tables of two windows: both must carry the same pair, and the
    // label font must differ from the notation font, or the first two checks would also pass with
    // a single font for everything.
    EXPECT_EQ(upper.labelFont, lower.labelFont) << "the grid's fonts, kept from window to window";
    EXPECT_EQ(upper.notationFont, lower.notationFont);
    EXPECT_NE(upper.labelFont, upper.notationFont);
    // Now the row goes to upper, from two to three, and lower must keep its two.
    panel.OnMenuCommand(1);
    EXPECT_EQ(upper.rows.size(), 3u);
    EXPECT_EQ(lower.rows.size(), 2u);
}

TEST_F(SlabRebarPanel, AnEmptyHistoryIsSeededWithTheThreeUsualNotations) {
    // Set before the panel is built, because the constructor does the seeding; a list that already
    // has an item must come through without the three defaults.
    ModuleSlabRebarPageData().SupportTopHistory = {L"C12@150"};
    BanForm_DiJin panel;
    const std::vector<std::wstring> seeded{L"C6@200", L"C8@200", L"C10@200"};
    EXPECT_EQ(ModuleSlabRebarPageData().BottomHistory, seeded);
    EXPECT_EQ(ModuleSlabRebarPageData().DistributionHistory, seeded);
    EXPECT_EQ(ModuleSlabRebarPageData().SupportTopHistory, std::vector<std::wstring>{L"C12@150"})
        << "a list with items is kept as it is";
    // The box has no window yet, which shows that the histories were seeded by construction alone
    // and not by showing the panel.
    EXPECT_EQ(panel.NumberBox().Hwnd(), nullptr);
}

TEST_F(SlabRebarPanel, TheRunnerCopiesTheBoxesIntoTheModuleState) {
    // 650 is what both sides of a support top bar get when its text names no lengths. The two
    // dimension texts become the length references 0 and 2 checked at the end of the loop.
    ModuleSlabProjectSettings().UnlabelledLength = 650;
    ModuleSlabProjectSettings().EdgeDimension = L"到支座中";
    ModuleSlabProjectSettings().MiddleDimension = L"钢筋长";
    ModuleSlabRebarPageData().Through = true;
    BanForm_DiJin panel;
    struct Case {
        const wchar_t* bottom;
        const wchar_t* top;
        const wchar_t* x;
        const wchar_t* y;
        int left, right;
    };
    // A single bottom notation serves both directions, while two split into x and y. Lengths after
    // the top notation are left and right: C10@200,1500,1200 gives 1500 and 1200, C10@200 alone
    // gives 650 twice, and a typed 0 stays 0 and does not fall back to 650.
    const Case cases[] = {
        {L"C8@200", L"C10@200", L"C8@200", L"C8@200", 650, 650},
        {L"C8@200,C10@150", L"C10@200,1500,1200", L"C8@200", L"C10@150", 1500, 1200},
        {L"C12-180", L"C10@200,0,900", L"C12@180", L"C12@180", 0, 900},
    };
    for (const Case& c : cases) {
        panel.Box(NotationBox::kBottom).SetEditText(c.bottom);
        panel.Box(NotationBox::kSupportTop).SetEditText(c.top);
        panel.Box(NotationBox::kDistribution).SetEditText(L"C6@250");
        // Set again in every round, since the run before has cleared it; otherwise the later
        // rounds would find false whether or not the runner wrote it.
        ModuleSlabRebarPageData().Through = true;
        ASSERT_TRUE(panel.RunCommandPrep());
        const SlabRebarOptions& o = ModuleSlabRebarOptions();
        EXPECT_EQ(o.topBarLeft, c.left) << c.top;
        EXPECT_EQ(o.topBarRight, c.right) << c.top;
        // The choices hold the notation as read, so C12-180 must equal the reading of C12@180,
        // whereas the page data checked below keeps the text exactly as typed.
        EXPECT_EQ(ModuleSlabRebarChoices().xNotation, NotationBoxText(c.x)) << c.bottom;
        EXPECT_EQ(ModuleSlabRebarChoices().yNotation, NotationBoxText(c.y)) << c.bottom;
        EXPECT_EQ(ModuleSlabRebarPageData().Bottom, c.bottom);
        EXPECT_EQ(ModuleSlabRebarPageData().SupportTop, c.top);
        EXPECT_EQ(ModuleSlabRebarPageData().Distribution, L"C6@250");
        EXPECT_FALSE(ModuleSlabRebarPageData().Through) << "the panel has no control for it";
        EXPECT_EQ(o.edgeLengthRef, 0);
        EXPECT_EQ(o.middleLengthRef, 2);
    }
}

// An empty text counts as 到支座边 and gives 1, so a project without a stored dimension text still has
// a reference.
TEST_F(SlabRebarPanel, TheLengthReferenceOfEachText) {
    EXPECT_EQ(TopBarLengthRef(L"到支座中"), 0);
    EXPECT_EQ(TopBarLengthRef(L"到支座边"), 1);
    EXPECT_EQ(TopBarLengthRef(L"钢筋长"), 2);
    EXPECT_EQ(TopBarLengthRef(L""), 1);
}

TEST_F(SlabRebarPanel, WithoutADocumentNothingStartsButTwoHintsAreStillShown) {
    // Taken away before the panel is built, so none of the clicks below finds a document.
    host.app.document = nullptr;
    BanForm_DiJin panel;
    Press(panel.Button(L"多选布置"));
    Press(panel.Button(L"手动布置"));
    Press(&panel.PickButton(1));
    // The three clicks so far must leave no prompt at all; checking this before the next click
    // keeps the two hints that follow apart from them.
    EXPECT_TRUE(host.app.prompts.empty());
    Press(panel.Button(L"单选布置"));
    ASSERT_EQ(host.app.prompts.size(), 2u);
    EXPECT_EQ(host.app.prompts[0], L"?指定板内一点, 确定布筋方向");
    panel.Button(L"拾取布置")->OnMouseUp(2, 5, 5);
    EXPECT_EQ(host.app.prompts.back(), L"选择图纸的支座线（不需要选中间的支座线），可以做单向、双向和异形板。");
    EXPECT_TRUE(host.document.started.empty());
    // Used as a marker: RunCommandPrep sets this flag to false, so finding it still true proves
    // that the click ended before the runner.
    ModuleSlabRebarPageData().Through = true;
    Press(panel.Button(L"单选布置"));
    EXPECT_TRUE(ModuleSlabRebarPageData().Through) << "the runner did not run";
}

TEST_F(SlabRebarPanel, EachButtonStartsItsCommandAfterTheRunner) {
    BanForm_DiJin panel;
    panel.Box(NotationBox::kBottom).SetEditText(L"C10@100");
    Press(panel.Button(L"单选布置"));
    // Started commands are recorded as function addresses, so the checks compare with the command
    // itself and do not run it. The notation checked next comes from the box, which shows that the
    // runner ran on this click.
    ASSERT_EQ(host.document.started.size(), 1u);
    EXPECT_EQ(host.document.started[0], &SinglePickPlacement);
    EXPECT_EQ(ModuleSlabRebarChoices().xNotation, NotationBoxText(L"C10@100"));
    // Without a window 开洞 reads as not ticked: 拾取布置 is the placement between two supports;
    // its right click always the one from drawn support lines.
    Press(panel.Button(L"拾取布置"));
    panel.Button(L"拾取布置")->OnMouseUp(2, 5, 5);
    ASSERT_EQ(host.document.started.size(), 3u);
    EXPECT_EQ(host.document.started[1], &TwoSupportPlacement);
    EXPECT_EQ(host.document.started[2], &SupportLinePlacement);
    Press(panel.Button(L"逐个布置"));
    EXPECT_TRUE(ModuleSlabRebarChoices().measureMode);
    EXPECT_EQ(host.app.prompts.back(), L"需量取布置范围");
    // A left click must keep this entry and a right click must drop it, so the list is filled once
    // and looked at after each.
    ModuleSlabRebarChoices().topBarLayers = {L"盖筋"};
    Press(panel.Button(L"批量布置"));
    EXPECT_FALSE(ModuleSlabRebarChoices().measureMode);
    EXPECT_EQ(ModuleSlabRebarChoices().topBarLayers.size(), 1u) << "only the right click empties the list";
    // The left click has just cleared the mode; it is set by hand so that a right click that
    // cleared it too would be noticed.
    ModuleSlabRebarChoices().measureMode = true;
    panel.Button(L"批量布置")->OnMouseUp(2, 5, 5);
    EXPECT_TRUE(ModuleSlabRebarChoices().topBarLayers.empty());
    EXPECT_TRUE(ModuleSlabRebarChoices().measureMode) << "the right click leaves the measure mode";
    ASSERT_EQ(host.document.started.size(), 6u);
    // Entries 3 to 5 are the click on 逐个布置 and the left and right clicks on 批量布置: one command for
    // all three, told apart by measureMode and the layer list.
    for (std::size_t i = 3; i < 6; ++i) EXPECT_EQ(host.document.started[i], &PlaceTopBarsBatch) << i;
    Press(panel.Button(L"量取布置分布筋"));
    ASSERT_EQ(host.document.started.size(), 7u);
    EXPECT_EQ(host.document.started[6], &PlaceDistributionBarsMeasured);
    EXPECT_EQ(host.app.prompts.back(), L"每个方向4点，也可以是4+2或2+2点，2点需右键结束");
}

// The handler is called directly after the text is set, in place of a user leaving the box. It
// must rewrite the box in the normal form and put a new notation at the front of that box's
// history.
TEST_F(SlabRebarPanel, AnEditedBoxIsWrittenBackAndRemembered) {
    BanForm_DiJin panel;
    panel.Box(NotationBox::kSupportTop).SetEditText(L"C10-200");
    panel.OnNotationEdited(NotationBox::kSupportTop);
    EXPECT_EQ(panel.Box(NotationBox::kSupportTop).EditText(60), L"C10@200");
    // Lower case letters and a blank between two notations are accepted: the box then shows
    // capitals and a comma, and the history takes this form, not the typed one.
    panel.Box(NotationBox::kBottom).SetEditText(L"c8@200 c12@150");
    panel.OnNotationEdited(NotationBox::kBottom);
    EXPECT_EQ(panel.Box(NotationBox::kBottom).EditText(60), L"C8@200,C12@150");
    EXPECT_EQ(ModuleSlabRebarPageData().BottomHistory.front(), L"C8@200,C12@150");
    // C8@200 is one of the seeded notations, so editing it in must not add a second copy; the size
    // taken here is compared after the edit.
    const std::size_t held = ModuleSlabRebarPageData().BottomHistory.size();
    panel.Box(NotationBox::kBottom).SetEditText(L"C8@200");
    panel.OnNotationEdited(NotationBox::kBottom);
    EXPECT_EQ(ModuleSlabRebarPageData().BottomHistory.size(), held) << "a held notation stays where it is";
    panel.Box(NotationBox::kStrengthening).SetEditText(L"C14");
    panel.OnNotationEdited(NotationBox::kStrengthening);
    EXPECT_FALSE(Holds(ModuleSlabRebarPageData().StrengtheningHistory, L"C14"));
}

// Each text becomes its own entity, all at the same point, so the order of the list is the one
// thing that tells them apart. The caller owns the result and moves it into the host's queue of
// picks.
std::vector<std::unique_ptr<sys::CadEntity>> Texts(std::initializer_list<const wchar_t*> texts) {
    std::vector<std::unique_ptr<sys::CadEntity>> items;
    for (const wchar_t* t : texts) items.push_back(std::make_unique<sys::CadText>(t, -1, sys::Point2d(0, 0), 300, 0, 1, 0));
    return items;
}

TEST_F(SlabRebarPanel, APickOfDrawingTextsFillsTheBoxBesideTheButton) {
    // PickBarInfo gets a kind and no panel, so the dialog has to be the module's own one; a local
    // panel, as in the other tests, would not be filled.
    ShowSlabRebarDialog();
    BanForm_DiJin* panel = SlabRebarDialog();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(host.editor.shown, panel);
    struct Case {
        int kind;
        // The array behind each list lives as long as cases because Case is an aggregate; with a
        // constructor the lists would dangle after the initialisation.
        std::initializer_list<const wchar_t*> texts;
        NotationBox box;
        const wchar_t* shown;
    };
    // The kind picks the box: 1 bottom, 2 support top, 3 strengthening. Two picked texts are
    // joined by a comma, a text such as 板厚120 is passed over, and C18 without a count leaves the
    // strengthening box alone, while 3c18 is taken as 3C18.
    const Case cases[] = {
        {1, {L"c8@200", L"C10@150"}, NotationBox::kBottom, L"C8@200,C10@150"},
        {1, {L"C8@200,C10@150"}, NotationBox::kBottom, L"C8@200,C10@150"},
        {1, {L"板厚120", L"C12@200"}, NotationBox::kBottom, L"C12@200"},
        {2, {L"c10-150"}, NotationBox::kSupportTop, L"C10@150"},
        {3, {L"3c18"}, NotationBox::kStrengthening, L"3C18"},
        {3, {L"C18"}, NotationBox::kStrengthening, L"unchanged"},
    };
    for (const Case& c : cases) {
        // A known text that is no notation shows whether the pick wrote to the box at all, which
        // the last case depends on.
        panel->Box(c.box).SetEditText(L"unchanged");
        host.editor.drawingPicks.push_back(Texts(c.texts));
        PickBarInfo(c.kind);
        EXPECT_EQ(panel->Box(c.box).EditText(60), c.shown) << c.kind << " " << *c.texts.begin();
        EXPECT_EQ(host.editor.prompts.back(), L"拾取配筋信息");
    }
    // The loop queued one selection for each pick, so nothing is left for the next one, and the
    // box must keep this text.
    panel->Box(NotationBox::kBottom).SetEditText(L"C8@200");
    PickBarInfo(1); // cancelled
    EXPECT_EQ(panel->Box(NotationBox::kBottom).EditText(60), L"C8@200");
}

} // namespace
} // namespace gravik
