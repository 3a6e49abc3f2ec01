// Undoing and redoing the top closing of the wall rebar editing form: a piece that the closing
// emptied (wholly above the closed top, so its dowel takes the top) leaves the segment's list;
// an undo that shows it in its group again lists it again, a redo takes it out once more, and
// the write-back stores exactly the bars the groups show.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"
#include "plugins/durvane/forms/erci_bar_commands.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/forms/tests/l_shaped_wall.h"
#include "plugins/durvane/forms/top_closing_values.h"
#include "plugins/durvane/forms/wall_editor_commands.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::WallHost;

// The window pick answers with the shapes given.
class PickPrompts final : public ErciCommandPrompts {
public:
    std::vector<sys::QuickDraw::IShape*> picked;
    // The answer is not used up, so a command may ask more than once and get the same shapes. If
    // the filter rejects them all, the result is 0, as for a cancelled pick.
    int GetShapes(sys::QuickDraw&, const wchar_t*, sys::QuickDraw::Filter filter,
                  std::vector<sys::QuickDraw::IShape*>* out, std::wstring*, sys::Bound2d*) override {
        for (sys::QuickDraw::IShape* s : picked)
            if (filter == nullptr || filter(s)) out->push_back(s);
        return out->empty() ? 0 : 1;
    }
};

std::unique_ptr<CQiang_LiJin> MakeBar(double x, double bottom, double top, bool dowel) {
    auto made = std::make_unique<CQiang_LiJin>();
    made->spec = sys::GradeDiameter(3, 16);
    made->jointKind = 1;
    // The depth of 600 agrees with the dowel made in SetUp, whose bottom lies at -600.
    if (dowel) made->dowelDepth = 600;
    made->points.resize(1);
    made->points[0].bottom = sys::Point3d(x, -75, bottom);
    made->points[0].top = sys::Point3d(x, -75, top);
    return made;
}

// Counts by address instead of only looking for the bar, so a piece listed twice after an undo
// would show as 2. The bar itself is not read, so one no longer in the list can be asked about.
std::size_t Listed(const std::vector<std::unique_ptr<CQiang_LiJin>>& list, const WallBar* bar) {
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [bar](const auto& b) { return b.get() == bar; }));
}

class TopClosingUndo : public ::testing::Test {
protected:
    void SetUp() override {
        previous = InstalledErciPrompts();
        InstalledErciPrompts() = &prompts;
        // The top-closing values belong to the module and not to the form, so they are copied here
        // and put back in TearDown; the tests then do not depend on what ran before.
        saved = ModuleFengDingValues();
        FengDingValues& values = ModuleFengDingValues();
        values.onlyUnconnected = false;
        values.topCover = 50;
        values.hookLength = L"12d";
        std::unique_ptr<CQiangGouJian> made = MakeLShapedWall();
        // The raw pointer is taken before the wall moves into the database, which owns it from
        // then on.
        wall = made.get();
        host.database.Put(std::move(made), WallHost::kFloor);
        form = std::make_unique<Form_QGangJin>(wall);

        // One position: a piece wholly above the wall's top on its dowel.
        auto& list = form->verticalBars[0];
        list.push_back(MakeBar(700, 3000, 0, false));
        list.push_back(MakeBar(700, -600, 3000, true));
        // The list holds its bars through unique_ptr, so these addresses stay valid when the list
        // grows or shrinks, as long as the bar itself lives.
        piece = list[0].get();
        dowel = list[1].get();
        group = new Qiang_LiJin_Zu_Shape(&form->elevationView);
        LiJinGroupItem item;
        // Both halves of the item stand at x 700 and refer to the bars in the list without owning
        // them: the piece is the upper one, the dowel the lower.
        item.upper = {700, piece, 0, &form->elevationView, nullptr};
        item.lower = {700, dowel, 0, &form->elevationView, nullptr};
        item.hasUpper = item.hasLower = true;
        group->items = {item};
        form->elevationView.AddShape(group);
        prompts.picked = {group};
    }
    void TearDown() override {
        // The form goes first, while the wall it was made with and the prompts are still there.
        form.reset();
        InstalledErciPrompts() = previous;
        ModuleFengDingValues() = saved;
        ModuleWallEditorValues().lastTopCover = 0;
    }

    WallHost host;
    PickPrompts prompts;
    ErciCommandPrompts* previous = nullptr;
    FengDingValues saved;
    CQiangGouJian* wall = nullptr;
    std::unique_ptr<Form_QGangJin> form;
    Qiang_LiJin_Zu_Shape* group = nullptr;
    CQiang_LiJin* piece = nullptr;
    CQiang_LiJin* dowel = nullptr;
};

TEST_F(TopClosingUndo, UndoListsTheEmptiedPieceAgainAndRedoTakesItOutOnceMore) {
    CmdWallTopClosing(&form->elevationView);
    ASSERT_FALSE(group->items[0].hasUpper) << "the piece was emptied";
    EXPECT_EQ(Listed(form->verticalBars[0], piece), 0u);
    // The dowel now ends at the wall's top less the cover: 3000 - 50 = 2950.
    EXPECT_DOUBLE_EQ(dowel->points[0].top.z, 2950);

    form->OnUndoClick(nullptr, nullptr);
    ASSERT_TRUE(group->items[0].hasUpper);
    EXPECT_EQ(group->items[0].upper.bar, piece) << "the very bar shows again";
    EXPECT_EQ(Listed(form->verticalBars[0], piece), 1u) << "and is listed again, once";
    EXPECT_EQ(form->verticalBars[0].size(), 2u);
    EXPECT_DOUBLE_EQ(piece->points[0].top.z, 0) << "its state as before the closing";
    EXPECT_DOUBLE_EQ(dowel->points[0].top.z, 3000);

    form->OnRedoClick(nullptr, nullptr);
    EXPECT_FALSE(group->items[0].hasUpper);
    EXPECT_EQ(Listed(form->verticalBars[0], piece), 0u);
    EXPECT_EQ(form->verticalBars[0].size(), 1u);

    // A second undo after the redo shows that the round can be repeated without the piece being
    // lost or listed twice.
    form->OnUndoClick(nullptr, nullptr);
    EXPECT_EQ(Listed(form->verticalBars[0], piece), 1u);
    EXPECT_EQ(form->verticalBars[0].size(), 2u);
}

// What "Yes" on closing stores: the piece only when the groups show it.
TEST_F(TopClosingUndo, TheWriteBackStoresThePieceOnlyWhileItsGroupShowsIt) {
    struct Case {
        int undos;
        int redos;
        std::size_t positions;
    };
    // With the closing in force only the dowel's position is stored, 1; one undo brings the piece
    // back, 2; a redo after it makes it 1 again.
    for (const Case c : {Case{0, 0, 1}, Case{1, 0, 2}, Case{1, 1, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.undos << " undo(s), " << c.redos << " redo(s)");
        // Each case needs an unclosed wall and a new form. TearDown has to come before SetUp: a
        // second SetUp alone would save the test's own prompts and values as the previous ones.
        // The framework's own TearDown then ends the last case.
        TearDown();
        SetUp();
        CmdWallTopClosing(&form->elevationView);
        for (int i = 0; i < c.undos; ++i) form->OnUndoClick(nullptr, nullptr);
        for (int i = 0; i < c.redos; ++i) form->OnRedoClick(nullptr, nullptr);
        form->WriteBack();
        // Positions are summed rather than bars, since one stored bar can hold several points. The
        // wall keeps only ids, so each is looked up in the database, and an object of another type
        // is passed over.
        std::size_t positions = 0;
        for (std::uint64_t id : wall->verticalBars)
            if (const auto* bar = dynamic_cast<const CQiang_LiJin*>(host.database.GetObject(id)))
                positions += bar->points.size();
        EXPECT_EQ(positions, c.positions);
    }
}

} // namespace
} // namespace durvane
