// The slab rebar panel on a display, clicked with injected input as a user would, in front of
// the slab module's host double with an edition that has the panel: its window shows the
// page data and the seeded histories, a click on 面筋 and then on 单选布置 hands the command
// the ticked flag and the box's notations, and the started command places the slab's top bars
// in one transaction; the rebar table of the current floor fills the grid, which follows the
// panel's width, opens its row menu only on the header of a real row and takes the menu's
// add and delete; 清空配筋表 leaves one empty row. With QUARNEL_GRAVIK_SHOT naming a path prefix
// the screen is saved as <prefix>rebar_panel.png.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/commands/single_slab_bars.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/forms/ban_form_dijin.h"
#include "plugins/gravik/settings/dj_table.h"
#include "plugins/gravik/settings/slab_floor_settings.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction_scope.h"

namespace gravik {
namespace {

using korvath::Settle;
using testing::SlabHost;

void ClickScreen(int x, int y) {
    PlatformInjectMouseMove(x, y, 0);
    Settle(3);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    Settle(2);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Settle(4);
}

void ClickMiddle(ui::Control& control) {
    RECT box{};
    GetWindowRect(control.Hwnd(), &box);
    ClickScreen((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

std::wstring WindowText(HWND window) {
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    return text;
}

class SlabRebarPanelOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        Reset();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        ModuleSlabRebarChoices() = SlabRebarChoices{};
        ModuleSlabRebarOptions() = SlabRebarOptions{};
        ModuleSlabRebarPageData() = SlabRebarPageData{};
        ModuleSlabProjectSettings() = SlabProjectSettings{};
        ModuleSlabFloorSettings().clear();
    }
    void Show(BanForm_DiJin& panel) {
        panel.SetStartPosition(0);
        panel.SetBounds(60, 40, 340, 740);
        panel.ShowModeless(nullptr);
        Settle();
        ASSERT_NE(panel.Hwnd(), nullptr);
    }
    void Shot(const char* what) {
        const char* prefix = std::getenv("QUARNEL_GRAVIK_SHOT");
        if (prefix == nullptr) return;
        Settle(20);
        EXPECT_TRUE(korvath::SaveScreen(std::string(prefix) + what + ".png"));
    }
    SlabHost host;
};

TEST_F(SlabRebarPanelOnScreen, ATickAndAClickOnSinglePickHandTheCommandWhatThePanelShows) {
    ModuleSlabRebarPageData().Bottom = L"C10@150";
    ModuleSlabRebarPageData().SupportTop = L"C12@200";
    ModuleSlabRebarPageData().Through = true;
    BanForm_DiJin panel;
    Show(panel);
    EXPECT_EQ(WindowText(panel.Hwnd()), L"布置板钢筋");
    EXPECT_EQ(WindowText(panel.Box(NotationBox::kBottom).Hwnd()), L"C10@150");
    EXPECT_EQ(SendMessageW(panel.Box(NotationBox::kBottom).Hwnd(), CB_GETCOUNT, 0, 0), 3)
        << "the seeded C6@200, C8@200, C10@200";
    EXPECT_EQ(WindowText(panel.NumberBox().Hwnd()), L"1+?#");
    EXPECT_FALSE(panel.TopBarsCheck().IsChecked());
    EXPECT_TRUE(panel.ShowLinesCheck().IsChecked());
    ASSERT_FALSE(host.app.prompts.empty());
    EXPECT_EQ(host.app.prompts.back().substr(0, 9), L"应用配筋表时不选底");

    ClickMiddle(panel.TopBarsCheck());
    EXPECT_TRUE(panel.TopBarsCheck().IsChecked());
    ClickMiddle(*panel.Button(L"单选布置"));
    ASSERT_EQ(host.document.started.size(), 1u);
    EXPECT_EQ(host.document.started[0], &SinglePickPlacement);
    EXPECT_TRUE(ModuleSlabRebarPageData().TopBars);
    EXPECT_FALSE(ModuleSlabRebarPageData().Through);
    EXPECT_EQ(ModuleSlabRebarOptions().topBarLeft, 500) << "C12@200 has no lengths: 未标注长度";
    EXPECT_EQ(host.app.prompts.back(), L"识别标注的配筋或编号，需要勾选拾取图层应用配筋，如果按板模型的板厚，不要识别底筋图层");

    // The command the panel started, on one slab: its top bars, in one transaction.
    const sys::Point2d points[4] = {{0, 0}, {3000, 0}, {3000, 4000}, {0, 4000}};
    auto slab = std::make_unique<Gravik>(points, 4, false);
    slab->SetThickness(120);
    const std::uint64_t id = host.database.Put(std::move(slab), SlabHost::kFloor);
    host.editor.entityPicks.push_back({sys::Point3d(1500, 2000, 0), id});
    host.document.started[0]();
    int topGroups = 0, spacing150 = 0;
    for (std::uint64_t entity : host.Floor().entities) {
        sys::HandledObject* o = host.database.GetObject(entity);
        if (o == nullptr || !o->IsKindOfName("ZMJSteel")) continue;
        ++topGroups;
        if (static_cast<ZSteel*>(o)->spacing == 150) ++spacing150;
    }
    EXPECT_EQ(topGroups, 2);
    EXPECT_EQ(spacing150, 2) << "both directions take the 底筋 box's notation";
    EXPECT_EQ(host.database.commits, 1);

    ClickMiddle(*panel.Button(L"单选布置"));
    EXPECT_TRUE(ModuleSlabRebarPageData().TopBars);
    ClickMiddle(panel.TopBarsCheck());
    ClickMiddle(*panel.Button(L"单选布置"));
    EXPECT_FALSE(ModuleSlabRebarPageData().TopBars) << "the runner reads the box at every press";
    Shot("rebar_panel");
}

TEST_F(SlabRebarPanelOnScreen, TheGroupsASinglePickPlacesAreOneUndoStep) {
    // The library's database, with its transactions and undo, in place of the double.
    sys::InDatabase database(nullptr);
    host.document.ownDatabase = &database;
    const sys::Point2d points[4] = {{0, 0}, {3000, 0}, {3000, 4000}, {0, 4000}};
    Gravik slab(points, 4, false);
    slab.SetThickness(120);
    std::uint64_t slabId = 0;
    {
        sys::TransactionScope scope(database);
        slabId = scope->AddObject(&slab);
        static_cast<sys::InBlockTable*>(scope->GetObject(database.CurrentFloorId(), true))->AppendEntity(&slab);
        scope.Commit();
    }
    ASSERT_NE(slabId, 0u);
    const int undoBefore = database.UndoRecords().Count();
    const auto groups = [&] {
        int count = 0;
        auto* floor = static_cast<sys::InBlockTable*>(database.Lookup(database.CurrentFloorId()));
        for (std::int32_t i = 0; floor != nullptr && i < floor->EntityCount(); ++i) {
            const sys::HandledObject* o = database.Lookup(floor->EntityAt(i));
            if (o != nullptr && !o->IsErased() && o->IsKindOfName("ZDJSteel")) ++count;
        }
        return count;
    };

    BanForm_DiJin panel;
    Show(panel);
    ClickMiddle(*panel.Button(L"单选布置"));
    ASSERT_EQ(host.document.started.size(), 1u);
    host.editor.entityPicks.push_back({sys::Point3d(1500, 2000, 0), slabId});
    host.document.started[0]();
    EXPECT_EQ(groups(), 2) << "one group per direction";
    EXPECT_EQ(database.UndoRecords().Count(), undoBefore + 1) << "in one transaction";
    ASSERT_TRUE(database.Undo());
    EXPECT_EQ(groups(), 0) << "one undo removes them";
    EXPECT_NE(database.Lookup(slabId), nullptr) << "the slab stays";
    host.document.ownDatabase = nullptr;
}

TEST_F(SlabRebarPanelOnScreen, TheGridShowsTheFloorsTableFollowsTheWidthAndTakesTheRowMenu) {
    LCSet_Ban::DJ_Table& table = ModuleSlabFloorSettings()[SlabHost::kFloor].BottomBars;
    table.AddRowIfAbsent(L"B1", L"C8@200");
    table.AddRowIfAbsent(L"B2", L"C10@200");
    BanForm_DiJin panel;
    Show(panel);
    ASSERT_EQ(panel.Table(), &table);
    EXPECT_EQ(panel.Grid().GetRowCount(), 3) << "two rows and the empty one for appending";

    panel.SetSize(420, 740);
    Settle();
    int client = 0, height = 0, grid = 0, gridHeight = 0;
    panel.GetClientSize(&client, &height);
    panel.Grid().GetSize(&grid, &gridHeight);
    EXPECT_EQ(grid, client - 20);

    ui::DataGridView& g = panel.Grid();
    const int header = g.GetColumnWidth(-1) / 2;
    const auto rowY = [&](int row) { return g.GetRowHeight(-1) + row * g.GetRowHeight(0) + 5; };
    EXPECT_TRUE(panel.OpensRowMenu(header, rowY(0)));
    EXPECT_TRUE(panel.OpensRowMenu(header, rowY(1)));
    EXPECT_FALSE(panel.OpensRowMenu(header, rowY(2))) << "the last row";
    EXPECT_FALSE(panel.OpensRowMenu(header, rowY(9))) << "below the rows";
    EXPECT_FALSE(panel.OpensRowMenu(g.GetColumnWidth(-1) + 5, rowY(0))) << "a cell, not the header";

    panel.OnMenuCommand(1);
    panel.OnMenuCommand(1);
    EXPECT_EQ(table.rows.size(), 3u) << "one empty row is added once";
    ui::DataGridView::Range first;
    first.firstRow = 0;
    first.rowCount = 1;
    first.columnCount = 1;
    g.SetSelection(first);
    panel.OnMenuCommand(2);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].first, L"B2");

    ClickMiddle(*panel.Button(L"清空配筋表"));
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].first, L"");
    EXPECT_EQ(table.rows[0].second, L"");
}

} // namespace
} // namespace gravik
