// The bar group operations of the wall rebar editing form, driven by scripted prompts on its
// elevation canvas: copying horizontal bars by typed offsets that add up (one undo removes every
// copy), refused within 50 mm of a bar of the group; breaking a bar into two groups, and a
// break that cannot split keeping the group as it was; merging groups only with equal feet;
// deleting the selection; and choosing the shown segment and row from a plan point.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"
#include "plugins/durvane/forms/chong_lian_form.h"
#include "plugins/durvane/forms/erci_bar_commands.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/forms/tests/l_shaped_wall.h"
#include "plugins/durvane/forms/top_closing_values.h"
#include "plugins/durvane/forms/wall_editor_commands.h"
#include "plugins/durvane/forms/wall_joint_choice.h"
#include "plugins/durvane/vertbars/tests/support_stub.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/quickcanvas/quick_aligned_dimension.h"

namespace durvane {
namespace {

using testing::WallHost;

// One scripted reply. Its kind is also what Next returns to the command, so a default-made answer
// is a cancel.
struct WallEditorCommandsAnswer {
    int kind = 0; // 0 cancel, 1 a point (and shape), 2 a text
    sys::Point2d point;
    std::wstring text;
    sys::QuickDraw::IShape* shape = nullptr;
};

// Prompt replies come from two separate queues: script feeds the point and single-shape prompts
// through Next, shapeScript feeds the window prompts of GetShapes. ShapeAt and GetSelection use
// neither queue and log nothing; they read picked directly.
class WallEditorCommandsScriptedPrompts final : public ErciCommandPrompts {
public:
    // Taken from the front, one entry a prompt. Once it is empty Next answers 0, and that cancel
    // is how a command that keeps asking comes to its end, so a test needs no closing entry.
    std::deque<WallEditorCommandsAnswer> script;
    // The wordings in the order asked. A prompt is logged before its answer is looked up, so the
    // one that ends a command is in here too: three scripted points can give four entries.
    std::vector<std::wstring> prompts;
    // Shared by GetShapes, ShapeAt and GetSelection. The order counts, because ShapeAt returns the
    // first one that passes the filter.
    std::vector<sys::QuickDraw::IShape*> picked;

    // Writes an output just when the answer's kind carries it, and leaves the others as the caller
    // had them: kind 1 fills the point and shape, kind 2 the text. Callers without a shape or text
    // to give pass null.
    int Next(const wchar_t* prompt, sys::Point2d* out, std::wstring* text, sys::QuickDraw::IShape** shape) {
        // Building a wstring from a null pointer is undefined, so a null prompt is logged as an
        // empty one.
        prompts.emplace_back(prompt != nullptr ? prompt : L"");
        if (script.empty()) return 0;
        // Copied before the pop, which destroys the front element.
        const WallEditorCommandsAnswer a = script.front();
        script.pop_front();
        if (a.kind == 1 && out != nullptr) *out = a.point;
        if (a.kind == 1 && shape != nullptr) *shape = a.shape;
        if (a.kind == 2 && text != nullptr) *text = a.text;
        return a.kind;
    }
    int GetPoint(sys::QuickDraw&, const wchar_t* prompt, sys::Point2d* out, std::wstring* text) override {
        return Next(prompt, out, text, nullptr);
    }
    // The jig goes to the hook before the answer is taken, so a test sees the preview as the
    // command prepared it for this very prompt.
    int GetPointWithJig(sys::QuickDraw&, const wchar_t* prompt, sys::QuickDraw::DrawJig* jig, sys::Point2d* out,
                        std::wstring* text) override {
        // Calling an empty std::function throws, and most tests set no hook.
        if (onJig) onJig(jig);
        return Next(prompt, out, text, nullptr);
    }
    // The base point is dropped: a scripted point comes back exactly as written, with no snapping
    // to the base.
    int GetPointWithBase(sys::QuickDraw&, const wchar_t* prompt, const sys::Point2d&, sys::Point2d* out,
                         std::wstring* text) override {
        return Next(prompt, out, text, nullptr);
    }
    // Sees the preview while its prompt is asked.
    std::function<void(sys::QuickDraw::DrawJig*)> onJig;
    // The filter is not applied. The shape named in the script is handed back as it is, so a test
    // must name one that the command can work with.
    int GetShape(sys::QuickDraw&, const wchar_t* prompt, sys::QuickDraw::Filter, sys::QuickDraw::IShape** out,
                 sys::Point2d* point, std::wstring* text) override {
        return Next(prompt, point, text, out);
    }
    // Has two modes. With answers queued or scripted set, shapeScript decides what happens and
    // running out means the end; otherwise each call is answered straight from picked. In both
    // modes a window answer goes through the filter and then fills the box.
    int GetShapes(sys::QuickDraw&, const wchar_t* prompt, sys::QuickDraw::Filter filter,
                  std::vector<sys::QuickDraw::IShape*>* out, std::wstring* text, sys::Bound2d* box) override {
        prompts.emplace_back(prompt);
        // With a script: a typed text (2), the picked shapes in the window (1) or the end (0).
        if (!shapeScript.empty()) {
            const WallEditorCommandsAnswer a = shapeScript.front();
            shapeScript.pop_front();
            if (a.kind == 2 && text != nullptr) *text = a.text;
            // A typed text or an end returns here, before the shapes and the box are touched.
            if (a.kind != 1) return a.kind;
        } else if (scripted) {
            // Without this a command that asks in a loop would get the same picked shapes again
            // after its script ran out, and would not stop.
            return 0;
        }
        // A null filter lets everything through here, whereas ShapeAt and GetSelection call theirs
        // unchecked and so need a real one.
        for (sys::QuickDraw::IShape* s : picked)
            if (filter == nullptr || filter(s)) out->push_back(s);
        if (box != nullptr) *box = window;
        // A window that yields no shape is answered as 0, the same as an end. Clearing picked is
        // therefore enough to play an empty selection.
        return out->empty() ? 0 : 1;
    }
    // The pick box a window answer gives.
    sys::Bound2d window;
    // Answers of the shape prompts in turn; once scripted, an empty script ends the command.
    std::deque<WallEditorCommandsAnswer> shapeScript;
    // Tells a used-up shapeScript from one that was not wanted. It stays set for the rest of the
    // test, so later window prompts need entries as well.
    bool scripted = false;
    // The first picked shape through the filter stands under every point.
    sys::QuickDraw::IShape* ShapeAt(sys::QuickDraw&, const sys::Point2d&, sys::QuickDraw::Filter filter) override {
        for (sys::QuickDraw::IShape* s : picked)
            if (filter(s)) return s;
        return nullptr;
    }
    // Adds to the vector without clearing it first, and gives no return value: an empty selection
    // shows as nothing added.
    void GetSelection(sys::QuickDraw&, sys::QuickDraw::Filter filter,
                      std::vector<sys::QuickDraw::IShape*>* out) override {
        for (sys::QuickDraw::IShape* s : picked)
            if (filter(s)) out->push_back(s);
    }
};

WallEditorCommandsAnswer Text(const std::wstring& text) {
    WallEditorCommandsAnswer a;
    a.kind = 2;
    a.text = text;
    return a;
}
// Without a shape the answer carries null, and GetShape then writes that null out with kind 1: a
// click that hit nothing.
WallEditorCommandsAnswer Point(double x, double y, sys::QuickDraw::IShape* shape = nullptr) {
    WallEditorCommandsAnswer a;
    a.kind = 1;
    a.point = sys::Point2d(x, y);
    a.shape = shape;
    return a;
}

// Puts an L-shaped wall into a host database and routes the commands' prompts to the scripted ones
// for the length of one test. Each test makes its own form on the wall, and gtest builds a new
// fixture per test, so scripts and picks do not carry over. Module values do, and the tests that
// change them put them back.
class WallEditorCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // InstalledErciPrompts returns a reference to the installed pointer, so the old one must
        // be read before the next line overwrites it.
        previous = InstalledErciPrompts();
        // The installed pointer now refers to a member of this fixture, so it has to be replaced
        // again before the fixture goes.
        InstalledErciPrompts() = &prompts;
        std::unique_ptr<CQiangGouJian> made = MakeLShapedWall();
        // The raw pointer is taken before the move, since made is null afterwards.
        wall = made.get();
        wallId = host.database.Put(std::move(made), WallHost::kFloor);
    }
    // gtest runs this even when an ASSERT has left the test early, so the pointer to this
    // fixture's prompts does not outlive it.
    void TearDown() override { InstalledErciPrompts() = previous; }

    // A horizontal group of one bar from (0, -75) to (3000, -75) at the level given.
    Qiang_SpJin_Zu_Shape* HorizontalGroup(Form_QGangJin& form, std::int32_t level, QiangBarPath path = {}) {
        auto* group = new Qiang_SpJin_Zu_Shape(&form.elevationView);
        auto item = std::make_unique<SpJinGroupItem>();
        item->canvas = &form.elevationView;
        item->bar = std::make_unique<CQiang_SPGangJin>(wallId, 200);
        if (path.empty()) path = {QiangBarVertex(0, -75, 0), QiangBarVertex(3000, -75, 0)};
        item->bar->runs.emplace_back(path, std::vector<std::int32_t>{level}, kRunSame);
        // The item is null after this move, so everything on it has to be filled in above.
        group->items.push_back(std::move(item));
        form.elevationView.AddShape(group);
        return group;
    }
    // Keeps the order of the group's items, so comparing with an expected list also checks where a
    // copy was put.
    static std::vector<std::int32_t> Levels(const Qiang_SpJin_Zu_Shape& group) {
        std::vector<std::int32_t> levels;
        for (const auto& item : group.items) levels.push_back(ItemLevel(*item));
        return levels;
    }
    // Counts shapes still on the canvas. The tests use kind 0 for vertical groups, 1 for
    // horizontal groups and 3 for drawn lines. A group without items counts as well.
    int GroupsOfKind(Form_QGangJin& form, int kind) {
        int n = 0;
        // An entry flagged kRemoved is still in the list, so it has to be skipped, or undone
        // shapes would be counted.
        for (const auto& entry : form.elevationView.shapes)
            if ((entry->flags & sys::QuickDraw::kRemoved) == 0)
                if (auto* s = dynamic_cast<QiangGj_LiSp_Shape*>(entry->shape); s != nullptr && s->Kind() == kind) ++n;
        return n;
    }

    WallHost host;
    WallEditorCommandsScriptedPrompts prompts;
    ErciCommandPrompts* previous = nullptr;
    // Points at the wall handed to host.database in SetUp; it is for use while host exists.
    CQiangGouJian* wall = nullptr;
    std::uint64_t wallId = 0;
};

// Each offset counts from the last copy: 100 + 200 = 300, then 500, then 700. The fifth prompt
// finds the script empty and ends the command.
TEST_F(WallEditorCommands, TypedCopyOffsetsAddUpAndOneUndoRemovesEveryCopy) {
    Form_QGangJin form(wall);
    Qiang_SpJin_Zu_Shape* group = HorizontalGroup(form, 100);
    // The pick at 105 is 5 mm off the bar at 100, near enough to find it; the limit is shown in
    // the next test.
    prompts.script = {Point(500, 105, group), Text(L"200"), Text(L"200"), Text(L"200")};
    CmdCopyHorizontalBars(&form.elevationView);
    EXPECT_EQ(prompts.prompts.front(), L"选择钢筋");
    EXPECT_EQ(prompts.prompts.back(), L"指定位置");
    EXPECT_EQ(Levels(*group), (std::vector<std::int32_t>{100, 300, 500, 700}));
    // Edits count per copy while the undo record is per command, so the two numbers differ on
    // purpose: three edits, one undo.
    EXPECT_EQ(form.editCount, 3);
    ASSERT_TRUE(form.elevationView.Undo());
    EXPECT_EQ(Levels(*group), std::vector<std::int32_t>{100}) << "one record for the whole command";
}

// The limit of 50 is itself allowed. From the bar at 100, a copy at 140 is 40 away and refused,
// while 150 is exactly 50 away and made. The refusal does not end the command, as the next point
// is still taken.
TEST_F(WallEditorCommands, ACopyWithin50MillimetresOfABarOfTheGroupIsNotMade) {
    Form_QGangJin form(wall);
    Qiang_SpJin_Zu_Shape* group = HorizontalGroup(form, 100);
    prompts.script = {Point(500, 100, group), Point(500, 140), Point(500, 150)};
    CmdCopyHorizontalBars(&form.elevationView);
    EXPECT_EQ(Levels(*group), (std::vector<std::int32_t>{100, 150}));
    // The refused place at 140 adds no edit.
    EXPECT_EQ(form.editCount, 1);
    // A pick 10 mm or more from every bar of the group finds no bar to copy.
    prompts.script = {Point(500, 160, group), Text(L"500")};
    CmdCopyHorizontalBars(&form.elevationView);
    // The pick at 160 is exactly 10 from the bar at 150, so that distance already misses. Had a
    // bar been found, the offset of 500 would have made a third level.
    EXPECT_EQ(Levels(*group).size(), 2u);
}

// Runs three breaks on forms of their own: one that splits and drops the old joint, one whose
// longer part needs new joints, and one on an edge that cannot be divided.
TEST_F(WallEditorCommands, ABreakSplitsTheBarIntoTwoGroupsAndOneThatCannotSplitKeepsItsGroup) {
    Form_QGangJin form(wall);
    // Build is not called here, so the row start and the origin are set by hand. Both lie on the
    // bar's first point, which makes the x of a pick the distance along the bar.
    form.elevationView.rowStart = sys::Point2d(0, -75);
    form.elevationView.origin = sys::Point2d(0, -75);
    Qiang_SpJin_Zu_Shape* group = HorizontalGroup(form, 100);
    // Edge 0, position 2500, lap 500, kind 3: a joint in what becomes the second part, so that its
    // disappearance can be checked.
    group->items[0]->bar->joints.push_back({0, 2500, 500, 3});
    prompts.picked = {group};
    // 1000 along the bar and 2 mm above its level of 100.
    prompts.script = {Point(1000, 102)};
    CmdBreakHorizontalBar(&form.elevationView);
    EXPECT_EQ(form.editCount, 1);
    EXPECT_TRUE(group->items.empty());
    // Three rather than two: the original group is emptied but stays on the canvas beside the two
    // new ones.
    ASSERT_EQ(GroupsOfKind(form, 1), 3);
    std::vector<CQiang_SPGangJin*> bars;
    form.elevationView.CollectHorizontalBars(bars);
    // Stops the test before bars[1] is read if the break gave fewer bars.
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_DOUBLE_EQ(bars[0]->RunPath(0).back().point.x, 1000);
    EXPECT_DOUBLE_EQ(bars[1]->RunPath(0).front().point.x, 1000);
    EXPECT_DOUBLE_EQ(bars[1]->RunPath(0).back().point.x, 3000);
    EXPECT_TRUE(bars[0]->joints.empty() && bars[1]->joints.empty()) << "the whole bar's joint is laid anew";

    // A part longer than a stock bar gets joints that lie within it.
    Form_QGangJin longer(wall);
    // Broken at 2000, the 20000 bar gives parts of 2000 and 18000; just the second is long enough
    // to need joints.
    Qiang_SpJin_Zu_Shape* run = HorizontalGroup(longer, 100, {QiangBarVertex(0, -75, 0), QiangBarVertex(20000, -75, 0)});
    run->items[0]->bar->spec.Set(sys::GradeDiameter(3, 12), 200);
    // Lies at 1500, within the short part, which must still come out with no joint.
    run->items[0]->bar->joints.push_back({0, 1500, 500, 3});
    longer.elevationView.rowStart = sys::Point2d(0, -75);
    longer.elevationView.origin = sys::Point2d(0, -75);
    prompts.picked = {run};
    prompts.script = {Point(2000, 102)};
    CmdBreakHorizontalBar(&longer.elevationView);
    std::vector<CQiang_SPGangJin*> parts;
    longer.elevationView.CollectHorizontalBars(parts);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_TRUE(parts[0]->joints.empty()) << "2000 needs no joint";
    ASSERT_FALSE(parts[1]->joints.empty());
    // Positions count from the start of the part and not of the old bar, so they have to stay
    // below 18000.
    for (const QiangBarJoint& j : parts[1]->joints) {
        EXPECT_GT(j.position, 1500);
        EXPECT_LT(j.position, 18000);
    }

    // An edge of zero length cannot be split: the picked bar stays in its group (A2).
    Form_QGangJin other(wall);
    // Both vertices are the same point, so there is no length on which a break could fall.
    Qiang_SpJin_Zu_Shape* stuck =
        HorizontalGroup(other, 100, {QiangBarVertex(500, -75, 0), QiangBarVertex(500, -75, 0)});
    prompts.picked = {stuck};
    prompts.script = {Point(0, 100)};
    CmdBreakHorizontalBar(&other.elevationView);
    // The group must still hold its bar after a failed break; an item taken out and not put back
    // would show here as 0.
    EXPECT_EQ(stuck->items.size(), 1u);
    EXPECT_EQ(GroupsOfKind(other, 1), 1);
    EXPECT_EQ(other.editCount, 0);
}

// The feet lie at 0, 0 and 1, so the first two groups can merge and the third cannot join them.
// The edit counter goes up with a selection, whether or not something was merged.
TEST_F(WallEditorCommands, GroupsMergeOnlyWhenTheirFeetAreAtOneLevelYetTheCommandCountsAnEdit) {
    Form_QGangJin form(wall);
    // One point per bar, so an item stands for exactly one foot, and that foot's z is the value
    // compared.
    auto bar = [](double x, double foot) {
        auto made = std::make_unique<CQiang_LiJin>();
        made->spec = sys::GradeDiameter(3, 16);
        made->points.resize(1);
        made->points[0].bottom = sys::Point3d(x, -75, foot);
        return made;
    };
    std::vector<std::unique_ptr<CQiang_LiJin>> bars;
    bars.push_back(bar(500, 0));
    bars.push_back(bar(700, 0));
    bars.push_back(bar(900, 1));
    std::vector<Qiang_LiJin_Zu_Shape*> groups;
    // The items hold plain pointers to the bars in the vector above, so the bars have to stay
    // alive while the groups are used.
    for (auto& b : bars) {
        auto* g = new Qiang_LiJin_Zu_Shape(&form.elevationView);
        LiJinGroupItem item;
        item.upper.bar = b.get();
        item.hasUpper = true;
        g->items.push_back(item);
        form.elevationView.AddShape(g);
        groups.push_back(g);
    }
    // Feet at 0 and 1: a difference of a single millimetre is enough to keep them apart.
    prompts.picked = {groups[0], groups[2]};
    CmdMergeGroups(&form.elevationView);
    EXPECT_EQ(groups[0]->items.size(), 1u) << "1 mm apart: nothing merged";
    EXPECT_EQ(form.editCount, 1);
    // The group picked first receives the items. It takes the one from groups[1] and ends with
    // two, while groups[2] keeps its own.
    prompts.picked = {groups[0], groups[1], groups[2]};
    CmdMergeGroups(&form.elevationView);
    EXPECT_EQ(groups[0]->items.size(), 2u);
    EXPECT_TRUE(groups[1]->items.empty()) << "emptied, left on the canvas";
    EXPECT_EQ(groups[2]->items.size(), 1u);
    // With nothing picked the shape prompt answers 0, and the counter stays at 2.
    prompts.picked.clear();
    CmdMergeGroups(&form.elevationView);
    EXPECT_EQ(form.editCount, 2) << "nothing picked: no edit";
}

// The group shape stays and loses its items, which is why the same pointer can be read after the
// delete and again after the undo.
TEST_F(WallEditorCommands, DeletingEmptiesTheSelectedHorizontalGroupsAndNothingSelectedCountsNoEdit) {
    Form_QGangJin form(wall);
    Qiang_SpJin_Zu_Shape* group = HorizontalGroup(form, 100);
    // Runs with nothing picked, so neither an edit nor an emptied group may result.
    CmdDeleteSelected(&form.elevationView);
    EXPECT_EQ(form.editCount, 0);
    prompts.picked = {group};
    CmdDeleteSelected(&form.elevationView);
    EXPECT_TRUE(group->items.empty());
    EXPECT_EQ(form.editCount, 1);
    ASSERT_TRUE(form.elevationView.Undo());
    EXPECT_EQ(group->items.size(), 1u);
}

// While the elevation is built it holds the bars of the shown row and the form's own list is
// empty. Choosing another segment must first give them back, or they would be lost with the old
// view.
TEST_F(WallEditorCommands, APlanPointChoosesTheSegmentAndItsRowAndOneOutsideChangesNothing) {
    auto bar = std::make_unique<CQiang_SPGangJin>(wallId, 200);
    bar->runs.emplace_back(QiangBarPath{QiangBarVertex(0, -75, 0), QiangBarVertex(3000, -75, 0)},
                           std::vector<std::int32_t>{100}, kRunSame);
    HorizontalBarEntry entry;
    // The bar is moved into the database, so its run has to be filled in before and the id is what
    // remains to refer to it.
    entry.barId = host.database.Put(std::move(bar), WallHost::kFloor);
    // Entered on the wall before the form is made, so that the form finds the bar when it reads
    // the wall.
    wall->horizontalBars.push_back(entry);
    Form_QGangJin form(wall);
    // Moves the row's bars from the form's list to the canvas, as the next check shows.
    form.elevationView.Build();
    EXPECT_TRUE(form.horizontalBars[0].empty()) << "held by the elevation";
    EXPECT_FALSE(form.ShowSegmentAt(sys::Point2d(9000, 9000)));
    EXPECT_EQ(form.currentSegment, 0);
    // A point that hits no segment must leave the elevation as it is, so the list stays empty and
    // no bars are handed back.
    EXPECT_TRUE(form.horizontalBars[0].empty());
    // This point and the later one at 2950 lie 50 on either side of x = 3000. Both choose segment
    // 1, and the side decides the row: 0 on the right, 1 on the left.
    ASSERT_TRUE(form.ShowSegmentAt(sys::Point2d(3050, 1000)));
    EXPECT_EQ(form.currentSegment, 1);
    EXPECT_EQ(form.currentRow, 0) << "right of the segment going up";
    EXPECT_EQ(form.horizontalBars[0].size(), 1u) << "given back before the change";
    ASSERT_TRUE(form.ShowSegmentAt(sys::Point2d(2950, 1000)));
    EXPECT_EQ(form.currentRow, 1);
}

// One window is answered with three groups. The two bars of kind 3 lose joint and length, the bar
// of kind 7 is left alone, and the horizontal bar's joint is changed because it lies inside the
// window.
TEST_F(WallEditorCommands, RunningThroughSetsTheGroupsJointsToNoneAndLeavesKind7) {
    Form_QGangJin form(wall);
    // The kind is the one difference between the bars; all start with a length of 600, so a kept
    // length is as telling as a cleared one.
    auto bar = [](std::uint8_t kind) {
        auto made = std::make_unique<CQiang_LiJin>();
        made->spec = sys::GradeDiameter(3, 16);
        made->jointKind = kind;
        made->jointLength = 600;
        made->points.resize(1);
        return made;
    };
    std::vector<std::unique_ptr<CQiang_LiJin>> bars;
    bars.push_back(bar(3));
    bars.push_back(bar(3));
    bars.push_back(bar(7));
    auto* lapped = new Qiang_LiJin_Zu_Shape(&form.elevationView);
    // Two bars in one group, to show that the command reaches all of the group and not just its
    // first item.
    for (int i = 0; i < 2; ++i) {
        LiJinGroupItem item;
        item.upper.bar = bars[static_cast<std::size_t>(i)].get();
        item.hasUpper = true;
        lapped->items.push_back(item);
    }
    form.elevationView.AddShape(lapped);
    auto* kept = new Qiang_LiJin_Zu_Shape(&form.elevationView);
    LiJinGroupItem item;
    item.upper.bar = bars[2].get();
    item.hasUpper = true;
    kept->items.push_back(item);
    form.elevationView.AddShape(kept);

    // A horizontal bar lapped at 1000 along its only edge (its start 0 mm from the origin).
    form.elevationView.origin = sys::Point2d(0, -75);
    Qiang_SpJin_Zu_Shape* horizontal = HorizontalGroup(form, 100);
    // Edge 0, position 1000, lap 600, kind 3. With the level of 100 the joint appears at (1000,
    // 100) on the elevation.
    horizontal->items.front()->bar->joints = {QiangBarJoint{0, 1000, 600, 3}};

    prompts.picked = {lapped, kept, horizontal};
    // Holds (1000, 100) well inside, with 100 to spare on every side.
    prompts.window = sys::Bound2d(sys::Point2d(900, 0), sys::Point2d(1100, 200));
    CmdRemoveJoints(&form.elevationView);
    EXPECT_EQ(prompts.prompts.back(), L"选择要去除的接头");
    // Three groups changed by one pick make one edit.
    EXPECT_EQ(form.editCount, 1);
    EXPECT_EQ(bars[0]->jointKind, 0);
    EXPECT_EQ(bars[1]->jointLength, 0);
    EXPECT_EQ(bars[2]->jointKind, 7) << "kind 7 keeps its joint";
    EXPECT_EQ(bars[2]->jointLength, 600);
    const QiangBarJoint& joint = horizontal->items.front()->bar->joints.front();
    EXPECT_EQ(joint.kind, 0);
    EXPECT_EQ(joint.lapLength, 0);
    // The joint entry stays in the list with kind and lap set to 0, and its position goes from
    // 1000 to 1000 + 600 = 1600.
    EXPECT_EQ(joint.position, 1600) << "moved by its whole former length";

    // A single click gives a zero-size box: no horizontal joint lies strictly inside.
    horizontal->items.front()->bar->joints = {QiangBarJoint{0, 1000, 600, 3}};
    prompts.picked = {horizontal};
    // The box shrinks to the joint's own point. Lying on the edge does not count as inside, so
    // even a click that hits the joint exactly changes nothing.
    prompts.window = sys::Bound2d(sys::Point2d(1000, 100));
    CmdRemoveJoints(&form.elevationView);
    EXPECT_EQ(horizontal->items.front()->bar->joints.front().kind, 3);
}

// Index 2 stands for kind 3 and index 1 for kind 2. The bar starts with kind 3, so the change to 2
// can come from nothing but the chosen index.
TEST_F(WallEditorCommands, TheJointDropDownsChoiceGivesTheKindItsIndexPlusOne) {
    Form_QGangJin form(wall);
    CQiang_LiJin bar;
    bar.spec = sys::GradeDiameter(3, 16);
    bar.jointKind = 3;
    bar.jointLength = 600;
    bar.points.resize(1);
    auto* group = new Qiang_LiJin_Zu_Shape(&form.elevationView);
    LiJinGroupItem item;
    item.upper.bar = &bar;
    item.hasUpper = true;
    group->items.push_back(item);
    form.elevationView.AddShape(group);
    // The choice belongs to the module and not to the form, so it is copied here to be put back
    // later. The check below relies on no earlier test having left a changed choice behind.
    const WallJointChoice saved = ModuleJointChoice();
    EXPECT_EQ(saved.typeIndex, 2) << "搭接 while nothing was chosen";
    ModuleJointChoice().typeIndex = 1; // 套筒
    prompts.picked = {group};
    CmdJointOfChosenKind(&form.elevationView);
    // Restored ahead of the checks, so a failing one cannot hand the changed choice to another
    // test.
    ModuleJointChoice() = saved;
    EXPECT_EQ(prompts.prompts.back(), L"选择要修改的接头");
    EXPECT_EQ(bar.jointKind, 2);
    EXPECT_EQ(form.editCount, 1);
}

// Each case makes a new form and a new bar, so no length is left over from the case before.
TEST_F(WallEditorCommands, ALapJointTakesTheLapTextTypedInTheDropDown) {
    // Lap lengths as the drop-down's text gives them, rounded to 5 mm and at least 300 mm
    // (22G101 lap l_lE, never under 300):
    //   "673" -> 673 = 134 * 5 + 3, a remainder of 3 rounds up: 675
    //   "671" -> 671 = 134 * 5 + 1, rounds down: 670
    //   "250" -> under the least lap: 300
    struct Case {
        const wchar_t* text;
        int length;
    } cases[] = {{L"673", 675}, {L"671", 670}, {L"250", 300}};
    const WallJointChoice saved = ModuleJointChoice();
    for (const Case& c : cases) {
        Form_QGangJin form(wall);
        CQiang_LiJin bar;
        bar.spec = sys::GradeDiameter(3, 16);
        // Starts as kind 2, so that the kind 3 checked below (index 2 plus one) has to come from
        // the command.
        bar.jointKind = 2;
        bar.points.resize(1);
        auto* group = new Qiang_LiJin_Zu_Shape(&form.elevationView);
        LiJinGroupItem item;
        item.upper.bar = &bar;
        item.hasUpper = true;
        group->items.push_back(item);
        form.elevationView.AddShape(group);
        ModuleJointChoice().typeIndex = 2; // 搭接
        // The length is taken from this text; the bar brings none of its own.
        ModuleJointChoice().lengthText = c.text;
        prompts.picked = {group};
        CmdJointOfChosenKind(&form.elevationView);
        EXPECT_EQ(bar.jointKind, 3) << c.text;
        EXPECT_EQ(bar.jointLength, c.length) << c.text;
    }
    // Puts back the index and the text together, after the loop, since each case sets both anew.
    ModuleJointChoice() = saved;
}

// The box spans x from 200 to 600, so of the bars at 100, 300, 500 and 700 the middle two move.
// The old group keeps 100 and 700 in their order, which is why its second item is then the one at
// 700.
TEST_F(WallEditorCommands, SplittingMovesTheItemsInsideTheBoxIntoANewGroupAndCountsNoEdit) {
    Form_QGangJin form(wall);
    std::vector<std::unique_ptr<CQiang_LiJin>> bars;
    auto* group = new Qiang_LiJin_Zu_Shape(&form.elevationView);
    for (float x : {100.0f, 300.0f, 500.0f, 700.0f}) {
        // The vector may move its unique_ptrs as it grows, but the bars themselves stay where they
        // are, so the pointers stored in the items remain valid.
        bars.push_back(std::make_unique<CQiang_LiJin>());
        LiJinGroupItem item;
        item.upper = {x, bars.back().get(), 0, &form.elevationView, nullptr};
        item.hasUpper = true;
        group->items.push_back(item);
    }
    form.elevationView.AddShape(group);
    prompts.picked = {group};
    prompts.window = sys::Bound2d(sys::Point2d(200, 0), sys::Point2d(600, 3000));
    CmdSplitGroups(&form.elevationView);
    EXPECT_EQ(form.editCount, 0);
    ASSERT_EQ(GroupsOfKind(form, 0), 2);
    ASSERT_EQ(group->items.size(), 2u);
    EXPECT_FLOAT_EQ(group->items[1].upper.position, 700);
    // The new group is looked for at the end of the list, where the latest shape was added.
    auto* split = dynamic_cast<Qiang_LiJin_Zu_Shape*>(form.elevationView.shapes.back()->shape);
    ASSERT_NE(split, nullptr);
    ASSERT_EQ(split->items.size(), 2u);
    EXPECT_FLOAT_EQ(split->items[0].upper.position, 300);
    // A single click: nothing inside, an empty group is added all the same.
    prompts.window = sys::Bound2d(sys::Point2d(300, 100));
    CmdSplitGroups(&form.elevationView);
    EXPECT_EQ(GroupsOfKind(form, 0), 3);
    EXPECT_EQ(group->items.size(), 2u);
    // One record per split: the first undo takes back the empty group, the second returns the two
    // moved items.
    ASSERT_TRUE(form.elevationView.Undo());
    ASSERT_TRUE(form.elevationView.Undo());
    EXPECT_EQ(group->items.size(), 4u) << "undone: one group again";
}

// Three points give two lines, since the end of one is the start of the next, and a fourth prompt
// that finds no answer ends the chain.
TEST_F(WallEditorCommands, LinesChainFromTheLastEndAndShiftSnapsToTheNearerAxis) {
    Form_QGangJin form(wall);
    prompts.script = {Point(0, 0), Point(1000, 0), Point(1000, 500)};
    CmdDrawLines(&form.elevationView);
    ASSERT_EQ(prompts.prompts.size(), 4u);
    EXPECT_EQ(prompts.prompts[0], L"指定第一点");
    EXPECT_EQ(prompts.prompts[1], L"指定下一点");
    EXPECT_EQ(prompts.prompts[2], L"指定下一点");
    ASSERT_EQ(GroupsOfKind(form, 3), 2);
    auto* second = dynamic_cast<Line_TuY*>(form.elevationView.shapes.back()->shape);
    ASSERT_NE(second, nullptr);
    // No point was scripted for this start: it must be the end of the first line at (1000, 0).
    EXPECT_DOUBLE_EQ(second->start.x, 1000) << "from where the first ended";
    EXPECT_DOUBLE_EQ(second->end.y, 500);
    EXPECT_EQ(form.editCount, 0);
    const sys::Point2d q(0, 0);
    // The smaller of the two offsets from q is dropped. (30, 100) keeps its 100 upwards and goes
    // to x = 0; (100, 30) goes to y = 0. Equal offsets drop y.
    EXPECT_DOUBLE_EQ(SnapLinePoint(q, sys::Point2d(30, 100)).x, 0) << "more across: vertical";
    EXPECT_DOUBLE_EQ(SnapLinePoint(q, sys::Point2d(100, 30)).y, 0) << "more along: horizontal";
    EXPECT_DOUBLE_EQ(SnapLinePoint(q, sys::Point2d(50, 50)).y, 0) << "a tie: horizontal";
}

// Only a click is a point on the elevation: a text typed at the line's or the break's prompt,
// coordinates too, ends the command without a change, and the copy's place takes a typed text as
// its offset from the last copy, the text's leading whole number ("300mm" 300, "abc" and the
// full-width "２００" 0, which copies nothing again at the same level). Nothing is said. Copy: base
// level 100, then 400 and 600.
TEST_F(WallEditorCommands, ATypedTextIsNoPointAndTheCopysPlaceReadsItsLeadingNumber) {
    // What one command is given and the exact list of prompts it must show, so an extra or an
    // absent question fails the case.
    struct Case {
        const char* name;
        std::deque<WallEditorCommandsAnswer> script;
        std::vector<std::wstring> asked;
    };
    // One form per command, made before the cases because the copy's script needs the pointer to
    // its group. The results can then be read after the loop, untouched by the other commands.
    Form_QGangJin lines(wall);
    Form_QGangJin copies(wall);
    Qiang_SpJin_Zu_Shape* copied = HorizontalGroup(copies, 100);
    Form_QGangJin breaks(wall);
    breaks.elevationView.rowStart = sys::Point2d(0, -75);
    breaks.elevationView.origin = sys::Point2d(0, -75);
    Qiang_SpJin_Zu_Shape* broken = HorizontalGroup(breaks, 100);
    const Case cases[] = {
        {"lines", {Text(L"0,0"), Point(1000, 500)}, {L"指定第一点"}},
        {"copy", {Point(500, 105, copied), Text(L"300mm"), Text(L"abc"), Text(L"２００"), Text(L"200")},
         {L"选择钢筋", L"指定位置", L"指定位置", L"指定位置", L"指定位置", L"指定位置"}},
        {"break", {Text(L"1000,102")}, {L"选择钢筋"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both logs are cleared for each case: the first holds the command's prompts, the second
        // what reached the host application, which must stay empty.
        prompts.prompts.clear();
        host.app.prompts.clear();
        // Assigning replaces the queue, which also drops answers the last command did not take,
        // such as the point after the typed text of the lines case.
        prompts.script = c.script;
        const std::string name = c.name;
        if (name == "lines") CmdDrawLines(&lines.elevationView);
        if (name == "copy") CmdCopyHorizontalBars(&copies.elevationView);
        if (name == "break") {
            prompts.picked = {broken};
            CmdBreakHorizontalBar(&breaks.elevationView);
        }
        EXPECT_EQ(prompts.prompts, c.asked);
        EXPECT_TRUE(host.app.prompts.empty());
    }
    for (const auto& entry : lines.elevationView.shapes)
        EXPECT_EQ(dynamic_cast<Line_TuY*>(entry->shape), nullptr) << "no line drawn";
    // 100 + 300 = 400. The two texts read as 0 fall on that same level and are refused, so the 200
    // still counts from 400 and gives 600.
    EXPECT_EQ(Levels(*copied), (std::vector<std::int32_t>{100, 400, 600}));
    std::vector<CQiang_SPGangJin*> bars;
    breaks.elevationView.CollectHorizontalBars(bars);
    EXPECT_EQ(bars.size(), 1u) << "no break";
}

// A typed text sets the hook for the picks that follow, and a pick applies it to the end the
// window holds. Edits and undo records therefore go with the picks, not with the texts.
TEST_F(WallEditorCommands, HooksGoToThePickedEndOfEveryBarOfTheGroupAndANegativeOneTurns) {
    // Set before the bars are looked at, as the level of a bar's top on the elevation is its
    // stored top plus this height.
    host.database.Floor(WallHost::kFloor).storeyHeight = 3000;
    Form_QGangJin form(wall);
    std::vector<std::unique_ptr<CQiang_LiJin>> bars;
    auto* group = new Qiang_LiJin_Zu_Shape(&form.elevationView);
    for (float x : {100.0f, 300.0f}) {
        auto bar = std::make_unique<CQiang_LiJin>();
        bar->spec = sys::GradeDiameter(3, 16);
        bar->topLeg = 150;
        // Both ends start with a hook of 150, so a change at the wrong end would be seen.
        bar->bottomLeg = 150;
        bar->points.resize(1);
        bar->points[0].bottom = sys::Point3d(x, -75, 0);
        bar->points[0].top = sys::Point3d(x, -75, 0);
        LiJinGroupItem item;
        item.upper = {x, bar.get(), 0, &form.elevationView, nullptr};
        item.hasUpper = true;
        group->items.push_back(item);
        bars.push_back(std::move(bar));
    }
    form.elevationView.AddShape(group);
    prompts.picked = {group};
    prompts.scripted = true;
    // A window round the first bar's top (its level is the stored top plus 3000, no owner:
    // 3000); typed -200 first.
    const int top = bars[0]->TopElevation(0);
    // In x it runs from 50 to 150 and holds the bar at 100 but not the one at 300. The checks on
    // both bars below show that one end inside is enough for the whole group.
    prompts.window = sys::Bound2d(sys::Point2d(50, top - 50), sys::Point2d(150, top + 50));
    WallEditorCommandsAnswer pick;
    pick.kind = 1;
    // Read as two rounds: set -200 and pick, then set 0 and pick. The prompt after that finds
    // nothing and ends the command.
    prompts.shapeScript = {Text(L"-200"), pick, Text(L"0"), pick};
    CmdWallHooks(&form.elevationView);
    EXPECT_EQ(prompts.prompts[0], L"选择钢筋,弯钩<200>");
    EXPECT_EQ(prompts.prompts[1], L"选择钢筋,弯钩<-200>");
    // Two picks, two edits; the typed texts add none.
    EXPECT_EQ(form.editCount, 2);
    // The second pick (text 0) removed the hooks again; the first turned them.
    for (const auto& bar : bars) {
        EXPECT_EQ(bar->topLeg, CQiang_LiJin::kStraightEnd) << "0 on an upper bar's top: no hook";
        // The side is separate from the length. The 0 removes the hook but does not turn the side
        // back.
        EXPECT_TRUE(bar->points[0].topLegSide) << "turned once by -200";
        EXPECT_EQ(bar->bottomLeg, 150) << "the bottom left alone";
    }
    // A text that does not evaluate changes nothing and counts no edit.
    prompts.shapeScript = {Text(L"(("), pick};
    CmdWallHooks(&form.elevationView);
    EXPECT_EQ(form.editCount, 2);
    // A window holding no bar end counts an edit and hooks nothing.
    prompts.window = sys::Bound2d(sys::Point2d(1000, 1000), sys::Point2d(1100, 1100));
    // The text is valid and the shapes are picked, but the box lies away from both tops at 3000,
    // so just the counter moves.
    prompts.shapeScript = {Text(L"300"), pick};
    CmdWallHooks(&form.elevationView);
    EXPECT_EQ(form.editCount, 3);
    EXPECT_EQ(bars[0]->topLeg, CQiang_LiJin::kStraightEnd);
    // Undoing the empty pick and the 0 brings back the turned 200 hooks; one more undo the
    // bars as they were.
    ASSERT_TRUE(form.elevationView.Undo());
    // The first undo above took back the empty pick, which has a record although it hooked
    // nothing; this one takes back the 0.
    ASSERT_TRUE(form.elevationView.Undo());
    for (const auto& bar : bars) {
        // The sign of -200 went into the side, and the length is stored as 200.
        EXPECT_EQ(bar->topLeg, 200);
        EXPECT_TRUE(bar->points[0].topLegSide);
    }
    ASSERT_TRUE(form.elevationView.Undo());
    for (const auto& bar : bars) {
        EXPECT_EQ(bar->topLeg, 150);
        EXPECT_FALSE(bar->points[0].topLegSide);
    }
    form.elevationView.RemoveShapes(true, false, false);
}

// Covers a plain storey bar and a pair whose upper piece starts above the closed top. That piece
// has nothing left after closing, so it leaves the form's list and its dowel is closed in its
// place.
TEST_F(WallEditorCommands, TopClosingBringsTheMainBarsToTheTopLessTheCoverAndAnEmptiedPieceGoesToItsDowel) {
    Form_QGangJin form(wall);
    // A reference to values shared by the whole module; the copy below is what puts them back at
    // the end.
    FengDingValues& values = ModuleFengDingValues();
    const FengDingValues before = values;
    values.onlyUnconnected = false;
    values.topCover = 50;
    values.hookLength = L"12d";
    // Takes x, the stored bottom and the stored top. A dowel also gets a depth of 600, in line
    // with the foot at -600 it is given below.
    auto bar = [](double x, double bottom, double top, bool dowel) {
        auto made = std::make_unique<CQiang_LiJin>();
        made->spec = sys::GradeDiameter(3, 16);
        made->jointKind = 1;
        if (dowel) made->dowelDepth = 600;
        made->points.resize(1);
        made->points[0].bottom = sys::Point3d(x, -75, bottom);
        made->points[0].top = sys::Point3d(x, -75, top);
        return made;
    };
    auto& list = form.verticalBars[0];
    list.push_back(bar(500, 0, 0, false));     // a storey bar
    // Its bottom at 3000 is already higher than the closed top of 2950, so nothing of it can
    // remain.
    list.push_back(bar(700, 3000, 0, false));  // a piece wholly above the closed top
    list.push_back(bar(700, -600, 3000, true)); // its dowel
    auto* group = new Qiang_LiJin_Zu_Shape(&form.elevationView);
    LiJinGroupItem first;
    // The items point at bars owned by the form's list, so what the command does to the list has
    // to agree with what it does to the items.
    first.upper = {500, list[0].get(), 0, &form.elevationView, nullptr};
    first.hasUpper = true;
    LiJinGroupItem second;
    second.upper = {700, list[1].get(), 0, &form.elevationView, nullptr};
    second.lower = {700, list[2].get(), 0, &form.elevationView, nullptr};
    second.hasUpper = second.hasLower = true;
    group->items = {first, second};
    form.elevationView.AddShape(group);
    // Kept as pointers because the list shrinks during the command: the dowel moves from index 2
    // to index 1.
    CQiang_LiJin* dowel = list[2].get();
    CQiang_LiJin* storey = list[0].get();

    prompts.picked = {group};
    CmdWallTopClosing(&form.elevationView);
    EXPECT_EQ(form.editCount, 1);
    // The storey bar's stored top counts from the top of the storey, so closing gives 0 - 50 =
    // -50. The dowel's counts from the bottom, which gives 3000 - 50 = 2950 for the same height.
    EXPECT_DOUBLE_EQ(storey->points[0].top.z, -50) << "the wall's top less the cover";
    // 12 × 16 = 192, taken from the text set above.
    EXPECT_EQ(storey->topLeg, 192) << "12d for d16";
    ASSERT_EQ(list.size(), 2u) << "the emptied piece left the list";
    EXPECT_FALSE(group->items[1].hasUpper);
    EXPECT_DOUBLE_EQ(dowel->points[0].top.z, 2950) << "the dowel takes the closed top";
    EXPECT_EQ(dowel->topLeg, 192);
    EXPECT_EQ(ModuleWallEditorValues().lastTopCover, 50);
    ASSERT_TRUE(form.elevationView.Undo()) << "the group comes back, its bars still alive";
    values = before;
    // The command left its cover of 50 in these shared values.
    ModuleWallEditorValues().lastTopCover = 0;
}

// The hook and extend prompts carry the typed value: one longer than 20 characters in all shows
// whole in the next prompt, and typing alone changes no bar.
TEST_F(WallEditorCommands, ALongTypedHookOrLengthShowsWholeInTheNextPrompt) {
    Form_QGangJin form(wall);
    // A group is on the canvas, but picked stays empty, so no bar is offered to the command.
    HorizontalGroup(form, 100);
    prompts.scripted = true;
    // 25 characters by itself, so it passes 20 even without the words around it. It is not
    // evaluated before a pick, so the odd name in it does no harm here.
    const std::wstring hook = L"max(12*d,150)+anything+25";
    prompts.shapeScript = {Text(hook)};
    CmdWallHooks(&form.elevationView);
    ASSERT_EQ(prompts.prompts.size(), 2u);
    EXPECT_EQ(prompts.prompts[1], L"选择钢筋,弯钩<" + hook + L">");
    EXPECT_GT(prompts.prompts[1].size(), 20u);

    // A typed length is the text's leading sign and digits, 0 for none, without a word, and the
    // prompt asks again with it.
    prompts.prompts.clear();
    host.app.prompts.clear();
    // The first is the least 32-bit value and must come through unchanged; the last shows that
    // digits are read up to the unit.
    prompts.shapeScript = {Text(L"-2147483648"), Text(L"abc"), Text(L"-2147483647mm")};
    CmdExtendBars(&form.elevationView);
    // Three texts and the prompt that ends the command. The first prompt shows the length left
    // from before, so it is not compared.
    ASSERT_EQ(prompts.prompts.size(), 4u);
    EXPECT_EQ(prompts.prompts[1], L"选择要延伸的钢筋,长度<-2147483648>");
    EXPECT_EQ(prompts.prompts[2], L"选择要延伸的钢筋,长度<0>");
    EXPECT_EQ(prompts.prompts[3], L"选择要延伸的钢筋,长度<-2147483647>");
    EXPECT_TRUE(host.app.prompts.empty());
    EXPECT_GT(prompts.prompts[3].size(), 20u);
    EXPECT_EQ(form.editCount, 0);
    // The length is kept by the module from one command to the next, and other tests count on 100
    // when they type nothing.
    ModuleWallEditorValues().extendLength = 100;
}

// The window decides both whether a run is reached, by its level, and which end grows, by the
// nearer one. The length is the one last typed, or 100.
TEST_F(WallEditorCommands, ExtendingGrowsARunAtTheEndThePickIsNearerAndAnArcAlongItsCircle) {
    Form_QGangJin form(wall);
    form.elevationView.origin = sys::Point2d(0, -75);
    Qiang_SpJin_Zu_Shape* group = HorizontalGroup(form, 100);
    // Bound to the bar's own path, so the checks read what the command changed without collecting
    // the bars again.
    QiangBarPath& path = group->items.front()->bar->runs.front().path;
    prompts.picked = {group};
    prompts.scripted = true;
    WallEditorCommandsAnswer pick;
    pick.kind = 1;
    // Lies round x = 0 and holds the level of 100, so it is near the start; 100 of growth there
    // takes 0 to -100.
    prompts.window = sys::Bound2d(sys::Point2d(-100, 50), sys::Point2d(100, 150));
    prompts.shapeScript = {pick};
    CmdExtendBars(&form.elevationView);
    EXPECT_EQ(prompts.prompts.back(), L"选择要延伸的钢筋,长度<100>");
    EXPECT_DOUBLE_EQ(path[0].point.x, -100) << "nearer its start: grows there";
    prompts.window = sys::Bound2d(sys::Point2d(2900, 50), sys::Point2d(3100, 150));
    prompts.shapeScript = {Text(L"250"), pick};
    CmdExtendBars(&form.elevationView);
    // 3000 + 250 = 3250, while the start stays at -100 from the first pick.
    EXPECT_DOUBLE_EQ(path[1].point.x, 3250) << "the typed length at its end";
    EXPECT_EQ(form.editCount, 2);
    // A single click holds no level strictly inside: nothing grows, one edit all the same.
    prompts.window = sys::Bound2d(sys::Point2d(3000, 100));
    prompts.shapeScript = {pick};
    CmdExtendBars(&form.elevationView);
    EXPECT_DOUBLE_EQ(path[1].point.x, 3250);
    EXPECT_EQ(form.editCount, 3);
    // The 250 typed above would otherwise be the starting length of the next extend command.
    ModuleWallEditorValues().extendLength = 100;

    // A half circle of radius 1000 (bulge 1) grows a quarter turn at its end.
    QiangBarPath arc{QiangBarVertex(0, 0, 0), QiangBarVertex(2000, 0, 0)};
    // The bulge is the tangent of a quarter of the arc's angle, so 1 means 180 degrees; over a
    // chord of 2000 that is a radius of 1000 about (1000, 0).
    arc[0].bulge = 1.0f;
    // The length added is 1000 × π / 2, a quarter of the circle.
    ExtendRunEnd(arc, 0, false, 1000 * 3.14159265358979323846 / 2);
    EXPECT_NEAR(arc[1].point.x, 1000, 1e-6);
    // The size alone is compared, as the sign depends on the side to which the arc is drawn.
    EXPECT_NEAR(std::fabs(arc[1].point.y), 1000, 1e-6);
    // 180 + 90 = 270 degrees, and a quarter of that is 67.5 degrees or 3π/8, with a tangent of
    // about 2.414.
    EXPECT_NEAR(arc[0].bulge, std::tan(3 * 3.14159265358979323846 / 8), 1e-5);
}

// Nothing is typed, so the length is 100. The wall's bottom at 0 divides the two cases: a window
// below it lengthens the dowel's foot, one above it raises the place where dowel and storey bar
// meet.
TEST_F(WallEditorCommands, ExtendingAVerticalGroupBelowTheBottomGrowsTheDowelAboveItMovesTheJoint) {
    Form_QGangJin form(wall);
    CQiang_LiJin dowel, upper;
    dowel.spec = upper.spec = sys::GradeDiameter(3, 16);
    dowel.dowelDepth = 600;
    // Depth and stub repeat the ends of the dowel's point, -600 and 500. The command has to keep
    // both forms in step, so the test checks both.
    dowel.dowelStub = 500;
    dowel.points.resize(1);
    dowel.points[0].bottom = sys::Point3d(500, -75, -600);
    dowel.points[0].top = sys::Point3d(500, -75, 500);
    upper.points.resize(1);
    upper.points[0].bottom = sys::Point3d(500, -75, 500);
    auto* group = new Qiang_LiJin_Zu_Shape(&form.elevationView);
    LiJinGroupItem item;
    item.upper = {500, &upper, 0, &form.elevationView, nullptr};
    item.lower = {500, &dowel, 0, &form.elevationView, nullptr};
    item.hasUpper = item.hasLower = true;
    group->items.push_back(item);
    form.elevationView.AddShape(group);
    prompts.picked = {group};
    prompts.scripted = true;
    WallEditorCommandsAnswer pick;
    pick.kind = 1;
    // From -400 to -300, below the bottom: the depth goes from 600 to 700 and the foot to -700.
    prompts.window = sys::Bound2d(sys::Point2d(400, -400), sys::Point2d(600, -300));
    prompts.shapeScript = {pick};
    CmdExtendBars(&form.elevationView);
    EXPECT_EQ(dowel.dowelDepth, 700);
    EXPECT_DOUBLE_EQ(dowel.points[0].bottom.z, -700);
    EXPECT_DOUBLE_EQ(upper.points[0].bottom.z, 500) << "the joint stays";
    // From 100 to 200, above the bottom: the stub goes from 500 to 600, and the storey bar's foot
    // must follow or the two would overlap.
    prompts.window = sys::Bound2d(sys::Point2d(400, 100), sys::Point2d(600, 200));
    prompts.shapeScript = {pick};
    CmdExtendBars(&form.elevationView);
    EXPECT_EQ(dowel.dowelStub, 600);
    EXPECT_DOUBLE_EQ(dowel.points[0].top.z, 600);
    EXPECT_DOUBLE_EQ(upper.points[0].bottom.z, 600) << "the storey bar starts where the dowel ends";
    // The bars are locals declared after the form and are destroyed before it, so the group that
    // points at them is cleared first.
    form.elevationView.Clear();
}

// A dowel pair (dowel 600 below, stub 500) under a storey bar, C16, in a vertical group.
struct DowelGroup {
    // The group's item holds the addresses of these two, so the struct must stay in place once
    // MakeDowelGroup has filled it.
    CQiang_LiJin dowel, upper;
    Qiang_LiJin_Zu_Shape* group = nullptr;
};

// Fills a struct the caller owns instead of returning one, because the item on the canvas keeps
// pointers to the bars inside it. Stub, dowel top and storey foot are all 500, so the pair starts
// out joined.
void MakeDowelGroup(Form_QGangJin& form, DowelGroup& g) {
    g.dowel.spec = g.upper.spec = sys::GradeDiameter(3, 16);
    g.dowel.dowelDepth = 600;
    g.dowel.dowelStub = 500;
    g.dowel.points.resize(1);
    g.dowel.points[0].bottom = sys::Point3d(500, -75, -600);
    g.dowel.points[0].top = sys::Point3d(500, -75, 500);
    g.upper.points.resize(1);
    g.upper.points[0].bottom = sys::Point3d(500, -75, 500);
    g.upper.points[0].top = sys::Point3d(500, -75, 3000);
    g.group = new Qiang_LiJin_Zu_Shape(&form.elevationView);
    LiJinGroupItem item;
    item.upper = {500, &g.upper, 0, &form.elevationView, nullptr};
    item.lower = {500, &g.dowel, 0, &form.elevationView, nullptr};
    item.hasUpper = item.hasLower = true;
    g.group->items.push_back(item);
    form.elevationView.AddShape(g.group);
}

// With d = 16 the lengths are 35 × 16 = 560; lae = 40 × 16 = 640, so 1.2 × 640 = 768 and 640 + 100
// = 740; and 2 × 1.2 × 640 + 500 = 2036. A text that gives no number counts as 0. Where two texts
// are typed, the later one holds.
TEST_F(WallEditorCommands, DowelsReachTheLengthBelowTheWallsBottomAndATypedTextIsLowerCasedAndKeptForTheRun) {
    struct Case {
        std::vector<std::wstring> typed;
        std::int32_t depth;       // the dowel's length below the bottom afterwards
        std::wstring lastPrompt;  // the prompt of the pick
    } cases[] = {
        {{}, 1000, L"选择钢筋,插筋长度<1000>"},
        {{L"35*D"}, 560, L"选择钢筋,插筋长度<35*d>"},
        // Lae of C16 (factor 40); nothing carries the wall below, so the usual grades stay.
        {{L"1.2*LAE"}, 768, L"选择钢筋,插筋长度<1.2*lae>"},
        {{L"500", L"lae+100"}, 740, L"选择钢筋,插筋长度<lae+100>"},
        {{L"no number"}, 0, L"选择钢筋,插筋长度<no number>"},
        // A prompt of 24 characters shows whole.
        {{L"2*1.2*Lae+500"}, 2036, L"选择钢筋,插筋长度<2*1.2*lae+500>"},
    };
    // Raises the wall's bottom to 100, so a foot counted from 0 would show: for a depth of 560 it
    // must lie at 100 - 560 = -460.
    wall->bottomOffset = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastPrompt);
        Form_QGangJin form(wall);
        DowelGroup g;
        MakeDowelGroup(form, g);
        prompts.prompts.clear();
        prompts.picked = {g.group};
        prompts.scripted = true;
        // The texts come before the pick, as the pick applies whatever length was typed last.
        for (const std::wstring& text : c.typed) prompts.shapeScript.push_back(Text(text));
        prompts.shapeScript.push_back(Point(500, 0));
        CmdDowels(&form.elevationView);
        EXPECT_EQ(form.editCount, 1);
        EXPECT_EQ(g.dowel.dowelDepth, c.depth);
        EXPECT_DOUBLE_EQ(g.dowel.points[0].bottom.z, 100.0 - c.depth);
        EXPECT_DOUBLE_EQ(g.dowel.points[0].top.z, 500) << "the dowel's top stays";
        EXPECT_DOUBLE_EQ(g.upper.points[0].bottom.z, 500) << "the storey bar stays";
        ASSERT_FALSE(prompts.prompts.empty());
        EXPECT_EQ(prompts.prompts.back(), c.lastPrompt);
        EXPECT_TRUE(form.elevationView.Undo());
        // Back to the 600 of MakeDowelGroup by a single undo.
        EXPECT_EQ(g.dowel.dowelDepth, 600) << "one undo record";
        form.elevationView.Clear();
    }
}

// With "lae" in the text the dowel takes the grades of the member that carries the wall in the
// floor below (here a column whose top meets the wall's bottom, answering grades 0); without
// one the usual grades 4 and 30 stay.
TEST_F(WallEditorCommands, ALaeDowelAsksTheAnchorageWithTheGradesOfTheMemberBelow) {
    constexpr std::uint64_t kBelow = 90;
    // The floor list is rebuilt so that the lower floor comes before the wall's own; being below
    // is a matter of this order and of the elevations.
    host.database.buildings[0]->floors.clear();
    host.database.AddFloor(kBelow, 3000);
    host.database.buildings[0]->floors.push_back(WallHost::kFloor);
    // Equal to the height of the lower floor, so the wall stands exactly on top of it.
    host.database.Floor(WallHost::kFloor).bottomElevation = 3000;
    // The pass without a column has to come first, since the one added in the second stays in the
    // database.
    for (const bool column : {false, true}) {
        SCOPED_TRACE(column);
        if (column) {
            auto stub = std::make_unique<testing::SupportStub>("CZhuGouJian", 0, -300, 1000, 300);
            stub->top = 3000;
            host.database.Put(std::move(stub), kBelow);
        }
        Form_QGangJin form(wall);
        DowelGroup g;
        MakeDowelGroup(form, g);
        prompts.picked = {g.group};
        prompts.scripted = true;
        prompts.shapeScript = {Text(L"LAE"), Point(500, 0)};
        // Emptied so that the record of the first pass cannot answer for the second.
        host.document.lastLae.clear();
        CmdDowels(&form.elevationView);
        ASSERT_EQ(host.document.lastLae.size(), 4u);
        EXPECT_EQ(host.document.lastLae[0], column ? 0 : 30) << "the concrete grade asked last";
        // 40 × 16 = 640 in both passes, so the depth does not tell the grades apart; the recorded
        // question above does.
        EXPECT_EQ(g.dowel.dowelDepth, 640);
        form.elevationView.Clear();
    }
}

// Starts with two calls that must leave no trace, in a scope that ends with its form, and goes on
// to a strengthening group in which one item has a lower bar and the other just an upper one.
TEST_F(WallEditorCommands, ANegativeDowelLengthOrACancelChangesNothingAndAStrengtheningGroupMovesOnlyItsFoot) {
    {
        Form_QGangJin form(wall);
        DowelGroup g;
        MakeDowelGroup(form, g);
        prompts.picked = {g.group};
        prompts.scripted = true;
        prompts.shapeScript = {Text(L"-100"), Point(500, 0)};
        CmdDowels(&form.elevationView);
        // The text is valid, but no pick follows, so the length is not applied.
        prompts.shapeScript = {Text(L"800")}; // then cancelled
        CmdDowels(&form.elevationView);
        EXPECT_EQ(form.editCount, 0);
        EXPECT_EQ(g.dowel.dowelDepth, 600);
        EXPECT_DOUBLE_EQ(g.dowel.points[0].bottom.z, -600);
        // An undo that finds no record returns false, which also shows that no empty record was
        // left.
        EXPECT_FALSE(form.elevationView.Undo()) << "no record";
        form.elevationView.Clear();
    }
    Form_QGangJin form(wall);
    CQiang_ZQJin hooked, plain;
    hooked.spec = plain.spec = sys::RebarSpacingSpec::FromText(L"C14@200");
    hooked.points.resize(1);
    hooked.points[0].bottom = sys::Point3d(800, -75, -200);
    hooked.points[0].top = sys::Point3d(800, -75, 2900);
    // A copy of the same points: both bars start alike, so any difference afterwards comes from
    // their being the lower or the upper one of an item.
    plain.points = hooked.points;
    auto* group = new Qiang_ZQJin_Zu_Shape(&form.elevationView);
    LiJinGroupItem item;
    item.lower = {800, &hooked, 0, &form.elevationView, nullptr};
    item.hasLower = true;
    group->items.push_back(item);
    LiJinGroupItem upperOnly;
    upperOnly.upper = {800, &plain, 0, &form.elevationView, nullptr};
    upperOnly.hasUpper = true;
    group->items.push_back(upperOnly);
    form.elevationView.AddShape(group);
    prompts.picked = {group};
    prompts.scripted = true;
    // The diameter comes from the bar's spec: 50 × 14 = 700, measured from the bottom at 0.
    prompts.shapeScript = {Text(L"50*d"), Point(800, 0)};
    CmdDowels(&form.elevationView);
    EXPECT_DOUBLE_EQ(hooked.points[0].bottom.z, -700) << "50 × 14 below the bottom at 0";
    EXPECT_DOUBLE_EQ(hooked.points[0].top.z, 2900);
    EXPECT_DOUBLE_EQ(plain.points[0].bottom.z, -200) << "an item without a lower bar stays";
    EXPECT_EQ(form.editCount, 1);
    form.elevationView.Clear();
}

// The first two points are the measured ends, the third is where the dimension passes. It can be
// undone, but it is no change to the bars, so the edit counter stays at 0.
TEST_F(WallEditorCommands, ADimensionTakesThreePointsWithAPreviewIsRecordedAndCountsNoEdit) {
    Form_QGangJin form(wall);
    prompts.script = {Point(0, 0), Point(1000, 0), Point(500, -300)};
    bool preview = false;
    // Looks at the jig while the third point is being asked: the first two points must already be
    // in it by then.
    prompts.onJig = [&](sys::QuickDraw::DrawJig* jig) {
        auto* dimension = dynamic_cast<sys::QuickAlignedDimensionJig*>(jig);
        preview = dimension != nullptr && dimension->dimension.p1.x == 0 && dimension->dimension.p2.x == 1000;
    };
    DimensionCommand(&form.elevationView);
    // Cleared because the hook holds a reference to a local of this test, and the second run below
    // would call it again.
    prompts.onJig = nullptr;
    ASSERT_EQ(prompts.prompts.size(), 3u);
    EXPECT_EQ(prompts.prompts[0], L"指定第1点");
    EXPECT_EQ(prompts.prompts[1], L"指定第2点");
    EXPECT_EQ(prompts.prompts[2], L"指定第3点");
    EXPECT_TRUE(preview) << "the third point is asked with the dimension of the two";
    std::vector<sys::QuickAlignedDimension*> placed;
    for (const auto& entry : form.elevationView.shapes)
        if ((entry->flags & sys::QuickDraw::kRemoved) == 0)
            if (auto* d = dynamic_cast<sys::QuickAlignedDimension*>(entry->shape)) placed.push_back(d);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_DOUBLE_EQ(placed[0]->p2.x, 1000);
    // The third point is kept as the one the line passes through.
    EXPECT_DOUBLE_EQ(placed[0]->through.y, -300);
    EXPECT_EQ(form.editCount, 0);
    EXPECT_TRUE(form.elevationView.Undo());
    // Cancelled at the third point: nothing placed.
    prompts.script = {Point(0, 0), Point(1000, 0)};
    DimensionCommand(&form.elevationView);
    // The undone dimension may still be in the list as a removed entry, so it is the live ones
    // that are counted; 0 covers the undo and the cancel alike.
    int live = 0;
    for (const auto& entry : form.elevationView.shapes)
        if ((entry->flags & sys::QuickDraw::kRemoved) == 0 && dynamic_cast<sys::QuickAlignedDimension*>(entry->shape))
            ++live;
    EXPECT_EQ(live, 0);
    form.elevationView.Clear();
}

// The show function receives just the dialog and a window, so the test passes its wishes through
// these globals: the answer and the typed text go in, the distance shown comes out.
int g_answer = 1;
std::wstring g_shownDistance;
std::wstring g_typed;
// What 确定 leaves: the text typed and the distance it took (the dialog's own reading is tested
// on screen).
int AnswerReconnect(ChongLianForm& dialog, HWND) {
    // Read before it may be overwritten, so it holds what the dialog opened with.
    g_shownDistance = dialog.distanceText;
    if (g_answer == 1) {
        dialog.distanceText = g_typed;
        // std::stoi throws on a text without a leading number, so g_typed must hold one whenever
        // the answer is 1.
        dialog.distance = std::stoi(g_typed);
    }
    return g_answer;
}

// Calls the reconnect handler three times: cancelled, accepted, and accepted again. The last call
// finds a dowel under each foot and adds none, yet still counts as an edit.
TEST_F(WallEditorCommands, ReconnectingWithNothingBelowGivesEachFootBarOneDowelOnceAndCancellingChangesNothing) {
    auto bar = std::make_unique<CQiang_LiJin>();
    bar->spec = sys::GradeDiameter(3, 16);
    bar->name = L"立筋@200";
    // One stored bar with two points; the form turns it into two bars, one for each foot.
    bar->points = {QiangBarPoint{}, QiangBarPoint{}};
    bar->points[0].bottom = sys::Point3d(500, -75, 0);
    bar->points[1].bottom = sys::Point3d(700, -75, 0);
    bar->SetOwnerId(wallId);
    // The id has to be on the wall before the form below is made and reads its bars.
    wall->verticalBars.push_back(host.database.Put(std::move(bar), WallHost::kFloor));
    // The function that shows the dialog is shared, so the old one is kept to be put back at the
    // end.
    const ChongLianForm::ShowFunction previousShow = ChongLianForm::Show();
    ChongLianForm::Show() = AnswerReconnect;
    Form_QGangJin form(wall);
    form.elevationView.Build();
    ASSERT_EQ(form.verticalBars[0].size(), 2u);

    // The dialog still opens and shows its distance, but bars and counter stay as they were.
    g_answer = 0;
    form.OnReconnect(nullptr, nullptr);
    EXPECT_EQ(g_shownDistance, L"30") << "重连距离";
    EXPECT_EQ(form.editCount, 0);
    EXPECT_EQ(form.verticalBars[0].size(), 2u);

    g_answer = 1;
    g_typed = L"50";
    form.OnReconnect(nullptr, nullptr);
    EXPECT_EQ(form.editCount, 1);
    // The new dowels come after the two existing bars, which is why the first of them is read at
    // index 2.
    ASSERT_EQ(form.verticalBars[0].size(), 4u) << "a dowel under each foot bar";
    const CQiang_LiJin& dowel = *form.verticalBars[0][2];
    EXPECT_TRUE(dowel.IsDowel());
    EXPECT_DOUBLE_EQ(dowel.points[0].top.z, 0) << "up to the foot";
    EXPECT_EQ(GroupsOfKind(form, 0), 1) << "the groups rebuilt: the bars with their dowels";
    // Nothing is typed anew: the answer of 1 and the distance of 50 still stand.
    form.OnReconnect(nullptr, nullptr);
    EXPECT_EQ(form.verticalBars[0].size(), 4u) << "twice: no second dowel";
    EXPECT_EQ(form.editCount, 2);
    // Undo has to leave a usable elevation although the handler rebuilt the groups: one vertical
    // group again, neither none nor two.
    ASSERT_TRUE(form.elevationView.Undo());
    EXPECT_EQ(GroupsOfKind(form, 0), 1);
    ChongLianForm::Show() = previousShow;
}

} // namespace
} // namespace durvane
