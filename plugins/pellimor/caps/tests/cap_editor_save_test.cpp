// The cap editor's write-back over a database with undo: the canvas's bars replace the cap's
// old ones merged and listed by class, the parameters and a hand-drawn outline go with them,
// and one undo of the host brings all of it back.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/caps/cap_editor_save.h"
#include "plugins/pellimor/caps/editor/cap_editor_bars.h"
#include "plugins/pellimor/caps/editor/zhu_mao_bar_shape.h"
#include "plugins/pellimor/caps/editor/zhu_mao_quick.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/undo_stack.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {
namespace {

// Runs SaveCapEdits against an in-memory database and reads the results back through object ids.
// The fixture stores a column whose cap lists one old slope hoop, then clears the undo stack, so a
// test's undo count covers only its own work. Each test fills CapEditorBars and a
// CapEditorDataShape, by hand or from a loaded canvas, saves them, then looks the column up again
// to check the cap's bar list, parameters and outline. RowBar supplies main bars that differ only
// in the y of their single row, which leaves the distance between rows to decide how they merge.
CZM_SpJin RowBar(double y) {
    CZM_SpJin b;
    b.barSpec.Set(sys::GradeDiameter(3, 14), 150);
    b.name = L"X向";
    b.rows.push_back({{0, y}, {1000, y}, 0});
    return b;
}

class CapEditorSave : public ::testing::Test {
protected:
    // The column is added before the hoop because the hoop is constructed with the column's id.
    // The cap's bar list is then set on the object fetched by that id, since the local column ends
    // with this constructor.
    CapEditorSave() {
        floorId = database.CurrentFloorId();
        sys::Transaction* transaction = database.BeginTransaction();
        auto* floor = static_cast<sys::BlockTable*>(transaction->GetObject(floorId, true));
        CZhuGouJian column;
        column.cap = CZhuMao_ZuJian(ZhuMao_Data{}, &column);
        columnId = transaction->AddObject(&column);
        auto* stored = dynamic_cast<CZhuGouJian*>(transaction->GetObject(columnId, true));
        floor->AppendEntity(stored);
        CZM_QJGuJin old(columnId);
        old.name = L"环";
        old.outline = {{0, 0}, {100, 0}, {100, 100}};
        oldBar = transaction->AddObject(&old);
        floor->AppendEntity(&old);
        stored->cap.rebarIds = {oldBar};
        transaction->Commit();
        // Without this, the setup would count as an undo record and the expected counts of 1 and 0
        // would not hold.
        database.ClearUndo();
    }
    // Looks the column up on every call, so a check after a save or an undo reads what the
    // database holds then.
    CZhuGouJian& Column() { return *dynamic_cast<CZhuGouJian*>(database.GetObject(columnId)); }

    sys::InDatabase database{nullptr};
    std::uint64_t floorId = 0, columnId = 0, oldBar = 0;
};

TEST_F(CapEditorSave, YesReplacesTheBarsInClassOrderAndOneUndoRestoresBarsParametersAndOutline) {
    ASSERT_TRUE(Column().HasCap());
    // A copy, not a reference: the save overwrites the cap's parameters, and the undo is compared
    // with these.
    const ZhuMao_Data before = Column().cap.data;

    // The rows lie 150 apart, which is also the bars' spacing, and share spec and name; they end
    // up as one group with a single row.
    CZM_SpJin a = RowBar(0), b = RowBar(150);
    CZM_QJGuJin h1, h2;
    // The hoops are identical in outline and elevation, so nothing but their class keeps them
    // apart: 1 merged main bar + 2 hoops + 1 radial bar give the 4 ids expected below.
    h1.outline = h2.outline = {{0, 0}, {500, 0}, {500, 500}, {0, 500}};
    h1.elevation = h2.elevation = 100;
    CZM_XieJin r;
    r.bars = {{{0, 0, 0}, {100, 0, 100}}};
    CapEditorBars bars;
    // The lists hold pointers to the locals above, which must outlive the save. They are filled
    // radial first, while the saved order is main bars, slope hoops, radial bars.
    bars.radialBars = {&r};
    bars.slopeHoops = {&h1, &h2};
    bars.mainBars = {&a, &b};
    CapEditorDataShape shape;
    shape.parameters.kind = DropPanel;
    shape.parameters.panelHeight = 350;
    // This flag is what lets the outer outline reach the cap's cutOutline; the next test leaves it
    // unset and the outline stays empty.
    shape.customOutline = true;
    shape.outerOutline = {{0, 0}, {900, 0}, {900, 900}};

    ASSERT_TRUE(SaveCapEdits(database, Column().cap, shape, bars));
    const CZhuMao_ZuJian& cap = Column().cap;
    ASSERT_EQ(cap.rebarIds.size(), 4u) << "the two main bars merge, the two slope hoops never do";
    EXPECT_NE(dynamic_cast<CZM_SpJin*>(database.GetObject(cap.rebarIds[0])), nullptr);
    EXPECT_NE(dynamic_cast<CZM_QJGuJin*>(database.GetObject(cap.rebarIds[1])), nullptr);
    EXPECT_NE(dynamic_cast<CZM_QJGuJin*>(database.GetObject(cap.rebarIds[2])), nullptr);
    EXPECT_NE(dynamic_cast<CZM_XieJin*>(database.GetObject(cap.rebarIds[3])), nullptr);
    EXPECT_EQ(dynamic_cast<CZM_SpJin*>(database.GetObject(cap.rebarIds[0]))->rows.size(), 1u);
    EXPECT_TRUE(database.GetObject(oldBar) == nullptr || database.GetObject(oldBar)->IsErased());
    EXPECT_EQ(cap.data.kind, DropPanel);
    EXPECT_EQ(cap.data.panelHeight, 350);
    EXPECT_EQ(cap.cutOutline.size(), 3u);
    EXPECT_EQ(database.UndoRecords().Count(), 1) << "one transaction";

    ASSERT_TRUE(database.Undo());
    const CZhuMao_ZuJian& back = Column().cap;
    // The same id is expected back, so the undo has to revive the old hoop itself, not add an
    // equal one under a new id.
    EXPECT_EQ(back.rebarIds, std::vector<std::uint64_t>{oldBar});
    EXPECT_TRUE(back.data.Equals(before));
    EXPECT_TRUE(back.cutOutline.empty());
    ASSERT_NE(database.GetObject(oldBar), nullptr);
    EXPECT_FALSE(database.GetObject(oldBar)->IsErased());
}

TEST_F(CapEditorSave, AnOutlineNotDrawnByHandIsLeftAndNoBarsLeaveTheCapWithoutAny) {
    CapEditorBars none;
    CapEditorDataShape shape;
    // Three valid points are given, so only the unset customOutline can keep them out of the cap.
    shape.outerOutline = {{0, 0}, {900, 0}, {900, 900}};
    ASSERT_TRUE(SaveCapEdits(database, Column().cap, shape, none));
    EXPECT_TRUE(Column().cap.rebarIds.empty());
    EXPECT_TRUE(Column().cap.cutOutline.empty());
    EXPECT_TRUE(database.GetObject(oldBar) == nullptr || database.GetObject(oldBar)->IsErased());
}

TEST_F(CapEditorSave, ACapWithoutAColumnOpensNothing) {
    // Unlike the fixture's cap, this one is constructed without a column pointer, and the save
    // must refuse it before leaving any undo record.
    CZhuMao_ZuJian loose;
    CapEditorBars none;
    EXPECT_FALSE(SaveCapEdits(database, loose, CapEditorDataShape{}, none));
    EXPECT_EQ(database.UndoRecords().Count(), 0);
}

TEST_F(CapEditorSave, TheCanvasGetsAShapePerRowAndSavingAfterADeleteWritesWhatIsLeft) {
    // The cap's bars: one main-bar group of three rows, far apart, and the slope hoop.
    {
        sys::Transaction* transaction = database.BeginTransaction();
        auto* floor = static_cast<sys::BlockTable*>(transaction->GetObject(floorId, true));
        auto* column = dynamic_cast<CZhuGouJian*>(transaction->GetObject(columnId, true));
        CZM_SpJin group = RowBar(0);
        group.rows.push_back({{0, 1000}, {1000, 1000}, 0});
        group.rows.push_back({{0, 2000}, {1000, 2000}, 0});
        const std::uint64_t id = transaction->AddObject(&group);
        floor->AppendEntity(&group);
        // Put ahead of the hoop's id because the canvas loads in list order: shapes 0 to 2 are the
        // rows and shape 3 is the hoop.
        column->cap.rebarIds.insert(column->cap.rebarIds.begin(), id);
        transaction->Commit();
        database.ClearUndo();
    }
    ZhuMao_Quick canvas;
    EXPECT_EQ(LoadCapBarShapes(canvas, database, Column().cap), nullptr) << "no radial bars";
    std::vector<ZhuMao_Shape*> shapes;
    for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next())
        shapes.push_back(dynamic_cast<ZhuMao_Shape*>(it.Shape()));
    ASSERT_EQ(shapes.size(), 4u) << "three rows and the hoop, in bar order";
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(shapes[static_cast<std::size_t>(i)]->Kind(), ZhuMao_Shape::kMainBar);
        const CZM_SpJin& piece = static_cast<ZhuMao_Sp_Shape*>(shapes[static_cast<std::size_t>(i)])->bar;
        ASSERT_EQ(piece.rows.size(), 1u);
        EXPECT_EQ(piece.rows[0].start.y, 1000.0 * i);
        EXPECT_EQ(piece.name, L"X向");
    }
    EXPECT_EQ(shapes[3]->Kind(), ZhuMao_Shape::kSlopeHoop);

    // The Delete key on the middle row: one record, one count.
    canvas.BeginRecord();
    // Counted inside the record, so the removal and its count form one step; the count is what
    // HasUnsavedEdits is expected to notice.
    canvas.CountEdit();
    canvas.RemoveShape(shapes[1]);
    canvas.EndRecord();
    ASSERT_TRUE(canvas.HasUnsavedEdits());

    CapEditorBars bars = CollectCapEditorBars(canvas);
    ASSERT_EQ(bars.mainBars.size(), 2u) << "the removed shape is skipped";
    EXPECT_EQ(bars.slopeHoops.size(), 1u);
    CapEditorDataShape shape;
    // The save writes the shape's parameters over the cap's, so the current ones are carried along
    // to keep them unchanged.
    shape.parameters = Column().cap.data;
    ASSERT_TRUE(SaveCapEdits(database, Column().cap, shape, bars));
    ASSERT_EQ(Column().cap.rebarIds.size(), 2u) << "the two rows left merge back into one group";
    const auto* group = dynamic_cast<CZM_SpJin*>(database.GetObject(Column().cap.rebarIds[0]));
    ASSERT_NE(group, nullptr);
    // Grouping and row fusing are separate: rows at 0 and 2000 share a group but stay two rows,
    // whereas those 150 apart in the first test became one.
    ASSERT_EQ(group->rows.size(), 2u) << "2000 apart: two rows of one group";
    EXPECT_EQ(group->rows[0].start.y, 0.0);
    EXPECT_EQ(group->rows[1].start.y, 2000.0);
    EXPECT_NE(dynamic_cast<CZM_QJGuJin*>(database.GetObject(Column().cap.rebarIds[1])), nullptr);
}

} // namespace
} // namespace pellimor
