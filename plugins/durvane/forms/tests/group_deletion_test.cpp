// Deleting vertical and strengthening groups in the wall rebar editing form: the groups stay,
// emptied, and their bars leave the segment's lists, so that the write-back drops them; undo
// brings the items and the very bars back into the lists, redo takes them out again, and
// choosing another segment frees the bars that nothing can bring back any more.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"
#include "plugins/durvane/forms/erci_bar_commands.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/forms/tests/l_shaped_wall.h"
#include "plugins/durvane/forms/wall_editor_commands.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::WallHost;

// The selection the Delete key finds.
class SelectionPrompts final : public ErciCommandPrompts {
public:
    // Raw pointers to shapes on the form's canvas. Each test sets them before running the command;
    // an empty list stands for Delete pressed with nothing selected.
    std::vector<sys::QuickDraw::IShape*> selected;
    void GetSelection(sys::QuickDraw&, sys::QuickDraw::Filter filter,
                      std::vector<sys::QuickDraw::IShape*>* out) override {
        // The command's own filter still decides, so a shape it does not accept drops out here and
        // the filter is tested along with the deletion.
        for (sys::QuickDraw::IShape* s : selected)
            if (filter(s)) out->push_back(s);
    }
};

// One bar with one position: a vertical line at x, y fixed at -75, from z = foot to z = top. So
// (500, 0, 3000) is a storey-high bar and (500, -600, 0) the dowel that ends where it starts. One
// position a bar lets the write-back test count bars by counting positions.
template <class Bar>
std::unique_ptr<Bar> MakeBar(double x, double foot, double top) {
    auto made = std::make_unique<Bar>();
    made->points.resize(1);
    made->points[0].bottom = sys::Point3d(x, -75, foot);
    made->points[0].top = sys::Point3d(x, -75, top);
    return made;
}

// Searches by address, not by content: upper and unshown are built from the same numbers, so only
// the pointer tells which of them is listed. The bar itself is not dereferenced.
template <class Bar>
bool Lists(const std::vector<std::unique_ptr<Bar>>& list, const WallBar* bar) {
    return std::any_of(list.begin(), list.end(), [bar](const auto& b) { return b.get() == bar; });
}

class GroupDeletion : public ::testing::Test {
protected:
    void SetUp() override {
        // The accessor gives the installed pointer itself; its old value is kept so that TearDown
        // can put it back.
        previous = InstalledErciPrompts();
        InstalledErciPrompts() = &prompts;
        std::unique_ptr<CQiangGouJian> made = MakeLShapedWall();
        // Taken before the move into the database empties made; the fixture and the form reach the
        // wall through this pointer from then on.
        wall = made.get();
        host.database.Put(std::move(made), WallHost::kFloor);
        form = std::make_unique<Form_QGangJin>(wall);
        form->verticalBars.resize(2);
        form->strengtheningBars.resize(2);

        // A vertical group of one position: the storey's bar on its dowel; a strengthening
        // group of one bar; and a bar of the other row that no group shows.
        auto bar = MakeBar<CQiang_LiJin>(500, 0, 3000);
        auto dowel = MakeBar<CQiang_LiJin>(500, -600, 0);
        auto other = MakeBar<CQiang_LiJin>(500, 0, 3000);
        auto strengthening = MakeBar<CQiang_ZQJin>(900, 0, 1000);
        // The addresses are taken while the unique_ptrs still hold the bars. Comparing them later
        // shows that undo returns the same objects and not copies.
        upper = bar.get();
        lower = dowel.get();
        unshown = other.get();
        extra = strengthening.get();
        form->verticalBars[0].push_back(std::move(bar));
        form->verticalBars[0].push_back(std::move(dowel));
        // Listed, but put into no group item. A deletion has to leave it alone, so 3 - 2 = 1 entry
        // remains.
        form->verticalBars[0].push_back(std::move(other));
        form->strengtheningBars[0].push_back(std::move(strengthening));

        // A group points at its bars while the form's lists own them. Deleting therefore changes
        // two places, the group's items and the lists, and undo has to restore both.
        vertical = new Qiang_LiJin_Zu_Shape(&form->elevationView);
        LiJinGroupItem item;
        item.upper.bar = upper;
        item.lower.bar = lower;
        item.hasUpper = item.hasLower = true;
        vertical->items.push_back(item);
        form->elevationView.AddShape(vertical);
        strengtheningGroup = new Qiang_ZQJin_Zu_Shape(&form->elevationView);
        LiJinGroupItem part;
        part.upper.bar = extra;
        part.hasUpper = true;
        strengtheningGroup->items.push_back(part);
        form->elevationView.AddShape(strengtheningGroup);
    }
    void TearDown() override {
        // The form goes first, while the wall and the prompts it works with still exist. The
        // pointer is then restored because prompts dies with the fixture.
        form.reset();
        InstalledErciPrompts() = previous;
    }
    // Both groups go in one run of the command, so they share one edit: editCount rises by 1, and
    // a single undo brings both back.
    void Delete() {
        prompts.selected = {vertical, strengtheningGroup};
        CmdDeleteSelected(&form->elevationView);
    }

    // Declared ahead of form and so destroyed after it: the database in here holds the wall that
    // the form edits.
    WallHost host;
    SelectionPrompts prompts;
    ErciCommandPrompts* previous = nullptr;
    CQiangGouJian* wall = nullptr;
    std::unique_ptr<Form_QGangJin> form;
    Qiang_LiJin_Zu_Shape* vertical = nullptr;
    Qiang_ZQJin_Zu_Shape* strengtheningGroup = nullptr;
    // Plain addresses, owned by the form's lists or, after a deletion, by deletedGroupBars. Once
    // the held bars are freed, upper, lower and extra may only be compared, not dereferenced.
    CQiang_LiJin* upper = nullptr;
    CQiang_LiJin* lower = nullptr;
    CQiang_LiJin* unshown = nullptr;
    CQiang_ZQJin* extra = nullptr;
};

TEST_F(GroupDeletion, TheGroupsBarsLeaveTheListsAndUndoBringsTheSameBarsBackRedoTakesThemAgain) {
    Delete();
    EXPECT_EQ(form->editCount, 1);
    EXPECT_TRUE(vertical->items.empty()) << "emptied, left on the canvas";
    EXPECT_TRUE(strengtheningGroup->items.empty());
    ASSERT_EQ(form->verticalBars[0].size(), 1u) << "only the bar no group showed";
    EXPECT_EQ(form->verticalBars[0][0].get(), unshown);
    EXPECT_TRUE(form->strengtheningBars[0].empty());
    // Two vertical bars and one strengthening bar are kept alive here, since undo has to hand back
    // these very objects.
    EXPECT_EQ(form->deletedGroupBars.HeldCount(), 3u);

    form->OnUndoClick(nullptr, nullptr);
    EXPECT_EQ(form->editCount, 0);
    ASSERT_EQ(vertical->items.size(), 1u);
    EXPECT_EQ(vertical->items[0].upper.bar, upper);
    EXPECT_EQ(vertical->items[0].lower.bar, lower);
    EXPECT_TRUE(Lists(form->verticalBars[0], upper));
    EXPECT_TRUE(Lists(form->verticalBars[0], lower));
    EXPECT_TRUE(Lists(form->verticalBars[0], unshown));
    EXPECT_EQ(form->verticalBars[0].size(), 3u) << "each bar listed once";
    EXPECT_TRUE(Lists(form->strengtheningBars[0], extra));
    EXPECT_EQ(upper->points[0].top.z, 3000) << "the undo copy's state was put back into the live bar";
    // Ownership has moved back to the lists; a bar still held here as well would have two owners.
    EXPECT_EQ(form->deletedGroupBars.HeldCount(), 0u);

    form->OnRedoClick(nullptr, nullptr);
    EXPECT_EQ(form->editCount, 1);
    EXPECT_TRUE(vertical->items.empty());
    EXPECT_EQ(form->verticalBars[0].size(), 1u);
    EXPECT_TRUE(form->strengtheningBars[0].empty());

    // Deleted again after an undo: still one entry a bar, and the list as after the first.
    form->OnUndoClick(nullptr, nullptr);
    Delete();
    EXPECT_EQ(form->verticalBars[0].size(), 1u);
    // 3 and not 6: the undo in between emptied the store, so the second deletion starts from
    // nothing.
    EXPECT_EQ(form->deletedGroupBars.HeldCount(), 3u);
    form->OnUndoClick(nullptr, nullptr);
    EXPECT_EQ(form->verticalBars[0].size(), 3u);
}

TEST_F(GroupDeletion, AnotherSegmentFreesTheHeldBarsAndNothingSelectedDeletesNothing) {
    prompts.selected.clear();
    CmdDeleteSelected(&form->elevationView);
    EXPECT_EQ(form->editCount, 0);
    EXPECT_EQ(form->verticalBars[0].size(), 3u);

    Delete();
    ASSERT_EQ(form->deletedGroupBars.HeldCount(), 3u);
    // The point (3000, 1000) lies on segment 1, which runs from (3000, 0) to (3000, 2000), so the
    // form leaves segment 0.
    ASSERT_TRUE(form->ShowSegmentAt(sys::Point2d(3000, 1000)));
    EXPECT_EQ(form->currentSegment, 1);
    EXPECT_EQ(form->deletedGroupBars.HeldCount(), 0u) << "the undo stacks went with the old elevation";
    EXPECT_EQ(form->verticalBars[0].size(), 1u);
    // No record may survive the change of segment, because it would refer to bars that are freed
    // by now.
    EXPECT_FALSE(form->elevationView.Undo());
}

// What the write-back stores: the deleted group's bars only when an undo brought them back.
TEST_F(GroupDeletion, TheWriteBackStoresTheDeletedBarsOnlyWhenUndoBroughtThemBack) {
    // Expected counts: after the deletion only unshown is left, 1 position and no strengthening
    // bar; after the undo upper, lower and unshown give 3, and extra gives 1.
    struct Case {
        bool undo;
        std::size_t positions;
        std::size_t strengthening;
    };
    for (const Case c : {Case{false, 1, 0}, Case{true, 3, 1}}) {
        SCOPED_TRACE(c.undo ? "undone" : "deleted");
        // Run by hand to give each case a new form and wall; gtest's own SetUp and TearDown still
        // enclose the whole body. The host stays, so its database also keeps the earlier case's
        // objects, and the count below follows only the ids of the current wall.
        TearDown();
        SetUp();
        Delete();
        if (c.undo) form->OnUndoClick(nullptr, nullptr);
        form->WriteBack();
        // Positions are summed instead of ids, so the result does not depend on how many stored
        // objects the bars are spread over.
        std::size_t positions = 0;
        for (std::uint64_t id : wall->verticalBars)
            if (const auto* bar = dynamic_cast<const CQiang_LiJin*>(host.database.GetObject(id)))
                positions += bar->points.size();
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(wall->strengtheningBars.size(), c.strengthening);
    }
}

} // namespace
} // namespace durvane
