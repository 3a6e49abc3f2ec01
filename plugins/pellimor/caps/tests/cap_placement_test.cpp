// The cap placement window's parameter set (its schematic values by kind) and its commands
// over stored columns: placing replaces a cap and takes each column's slab thickness,
// removing takes caps away, a cancelled pick changes nothing.
#include <cstdint>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/caps/cap_placement_commands.h"
#include "plugins/pellimor/caps/cap_placement_parameters.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/commands/tests/column_selection_editor.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"

namespace pellimor {
namespace {

TEST(CapPlacementParameters, EachKindsSchematicShowsItsValuesAndStoresWhatIsTyped) {
    CapPlacementParameters set;
    set.SetKind(DropPanel);
    EXPECT_EQ(set.Snapshot().kind, DropPanel);
    std::vector<std::wstring> shown;
    // The second argument is a kind plus one and picks the schematic whose ids are meant,
    // independently of the kind the set holds. The set stays a DropPanel here, yet the reads below
    // under Cage, SlopeAndPanel and VariableSlope are answered by their own schematics.
    for (int id = 1; id <= 7; ++id) shown.push_back(set.ValueText(id, DropPanel + 1));
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"15d", L"300", L"400", L"1C14", L"C14@150", L"C14@150", L""}));
    EXPECT_EQ(set.ValueText(1, Cage + 1), L"") << "the cage's schematic has no id 1";
    EXPECT_EQ(set.ValueText(10, SlopeAndPanel + 1), L"400");
    EXPECT_EQ(set.ValueText(1, VariableSlope + 1), L"300") << "a variable slope's id 1 is its panel height";

    // The number before the grade letter is stored as the bars' value, so 12C14 gives 12, and
    // reading the id back puts the text together again.
    set.SetValueText(4, L"12C14", SingleSlope + 1);
    EXPECT_EQ(set.Snapshot().radialBars.value, 12);
    EXPECT_EQ(set.ValueText(4, SingleSlope + 1), L"12C14");
    set.SetValueText(5, L"C14@100", DropPanel + 1);
    EXPECT_EQ(set.ValueText(5, DropPanel + 1), L"C14@100");
    const std::wstring long30 = L"15d+0+0+0+0+0+0+0+0+0+0+0+0+0";
    // One more character is added to an already long text, and it must come back too, so neither
    // storing nor showing may cut the text to a fixed length.
    set.SetValueText(1, (long30 + L"0").c_str(), SingleSlope + 1);
    EXPECT_EQ(set.ValueText(1, SingleSlope + 1), long30 + L"0") << "a long anchorage text is shown whole";
    // A number that is no kind is ignored. The kind from the start is still there, which also
    // shows that typing under the SingleSlope schematic did not switch it.
    set.SetKind(7);
    EXPECT_EQ(set.Snapshot().kind, DropPanel);
}

// The four dimensions are the whole number the text begins with, nothing said. Kept: a cap of no
// depth or reach (0, which a text without a number gives, or less) has no shape and divides its
// slope by 0, and one past 1000000000 sums past 32 bits with another; such a dimension is refused
// on the prompt line naming it, the number and the range, and the set keeps its dimension.
TEST(CapPlacementParameters, TheDimensionsAreTheWholeNumberTheTextBeginsWith) {
    testing::OpenProject project(L"/tmp");
    // Id and userData together name the dimension: id 3 is the slope width under SingleSlope but
    // the panel width under Cage. The member pointer lets each row say which field to look at. In
    // the refused rows the kept value is the default of a new set. 0.9 begins with the whole
    // number 0 and is refused as 0, while 99999999999 is held at 2147483647, the largest 32-bit
    // value, before the range is checked, so the prompt names that number.
    const struct {
        int id;
        int userData;
        const wchar_t* typed;
        bool taken;
        std::int32_t ZhuMao_Data::*dimension;
        std::int32_t kept;
        const wchar_t* said;
    } cases[] = {
        {2, SingleSlope + 1, L"650", true, &ZhuMao_Data::slopeHeight, 650, nullptr},
        {3, SingleSlope + 1, L"600.7", true, &ZhuMao_Data::slopeWidth, 600, nullptr},
        {2, SingleSlope + 1, L"12ab", true, &ZhuMao_Data::slopeHeight, 12, nullptr},
        {3, Cage + 1, L"250mm", true, &ZhuMao_Data::panelWidth, 250, nullptr},
        {3, Cage + 1, L" +250", true, &ZhuMao_Data::panelWidth, 250, nullptr},
        {3, DropPanel + 1, L"1000000000", true, &ZhuMao_Data::panelWidth, 1000000000, nullptr},
        {2, SingleSlope + 1, L"abc", false, &ZhuMao_Data::slopeHeight, 500,
         L"倾角高度 0 不在 1～1000000000 之间，请重新输入"},
        {3, SingleSlope + 1, L"", false, &ZhuMao_Data::slopeWidth, 500,
         L"倾角宽度 0 不在 1～1000000000 之间，请重新输入"},
        {1, VariableSlope + 1, L"0.9", false, &ZhuMao_Data::panelHeight, 300,
         L"托板高度 0 不在 1～1000000000 之间，请重新输入"},
        {6, VariableSlope + 1, L"-400", false, &ZhuMao_Data::panelWidth, 400,
         L"托板宽度 -400 不在 1～1000000000 之间，请重新输入"},
        {2, DropPanel + 1, L"1000000001", false, &ZhuMao_Data::panelHeight, 300,
         L"托板高度 1000000001 不在 1～1000000000 之间，请重新输入"},
        {10, SlopeAndPanel + 1, L"99999999999", false, &ZhuMao_Data::panelWidth, 400,
         L"托板宽度 2147483647 不在 1～1000000000 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        // A new set for each row keeps an accepted value from passing for the default that a later
        // refused row expects.
        CapPlacementParameters set;
        // The project is shared by all rows, so prompts of the row before have to go first.
        project.app.prompts.clear();
        EXPECT_EQ(set.SetValueText(c.id, c.typed, c.userData), c.taken) << ::testing::PrintToString(c.typed);
        // The whole list is compared: an accepted text must say nothing, and a refused one exactly
        // one line.
        EXPECT_EQ(project.app.prompts,
                  c.said != nullptr ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{})
            << ::testing::PrintToString(c.typed);
        EXPECT_EQ(set.Snapshot().*c.dimension, c.kept) << ::testing::PrintToString(c.typed);
    }
    CapPlacementParameters set;
    EXPECT_TRUE(set.SetValueText(1, L"abc", SingleSlope + 1)) << "the anchorage is stored as typed";
    EXPECT_EQ(set.Snapshot().radialAnchorage, L"abc");
}

TEST(CapPlacementParameters, TheCommandsCopyTheSetWhileTheWindowEditsIt) {
    CapPlacementParameters set;
    // The writer changes a number and a string in turn. Copying a string while another thread
    // assigns it is a data race, so Snapshot and SetValueText have to exclude each other.
    std::thread editing([&] {
        for (int i = 0; i < 200; ++i) {
            set.SetValueText(2, std::to_wstring(300 + i).c_str(), DropPanel + 1);
            set.SetValueText(1, i % 2 == 0 ? L"15d" : L"12d+20", DropPanel + 1);
        }
    });
    for (int i = 0; i < 200; ++i) {
        const ZhuMao_Data copy = set.Snapshot();
        // The height starts at 300 and the writer stores 300 to 499, so this bound holds whether a
        // copy is taken before, during or after the edits. The anchorage likewise has a text at
        // every moment.
        EXPECT_GE(copy.panelHeight, 300);
        EXPECT_FALSE(copy.radialAnchorage.empty());
    }
    // The thread uses the set by reference and must end before the set does. Destroying a
    // std::thread that was not joined ends the program, so the loop above uses EXPECT, which does
    // not return early as ASSERT would.
    editing.join();
}

// Two columns of the same 600 square section stand on one floor, and only the first has a slab
// over it. The commands are given no transaction or editor, so the fixture hangs its own into the
// database and the document for them to find.
class CapPlacement : public ::testing::Test {
protected:
    CapPlacement() : project(L"/tmp"), transaction(project.document.database) {
        auto& database = project.document.database;
        floor.storeyHeight = 3000;
        floor.bottomElevation = 6000;
        database.Store(kFloor, &floor);
        database.buildings[0]->floors = {kFloor};
        database.currentFloor = kFloor;
        database.transaction = &transaction;
        project.document.editor = &editor;
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        for (auto [column, handle, x] : {std::tuple{&a, kA, 0.0}, std::tuple{&b, kB, 20000.0}}) {
            column->sectionOutlines = {BianKuang_Base(v, 4)};
            // Column b is moved to x 20000, far outside the slab's box, which ends at x 3000.
            column->placement = sys::Matrix44::Translation(x, 0, 0);
            column->SetBlockHandle(kFloor);
            database.Store(handle, column);
            floor.entities.push_back(handle);
        }
        // A 200 slab over column a only.
        slab.topBottom = {{9000, 8800}};
        slab.box = sys::Bound2d({-2000, -2000}, {3000, 3000});
        // This agrees with the levels above: the top at 9000 is the floor's bottom of 6000 plus
        // the storey of 3000, and the underside at 8800 lies 200 below it.
        slab.thickness = 200;
        database.Store(0x701, &slab);
        floor.entities.push_back(0x701);
    }

    static constexpr std::uint64_t kFloor = 0x201, kA = 0x401, kB = 0x402;
    // The project has to be declared before the transaction, which is constructed from the
    // project's database; members are initialised in the order of declaration.
    testing::OpenProject project;
    testing::ProjectFloor floor;
    testing::InPlaceTransaction transaction;
    testing::ColumnSelectionEditor editor;
    testing::StubMember slab{"Gravik"};
    CZhuGouJian a, b;
};

TEST_F(CapPlacement, PlacingGivesEachPickedColumnTheParametersAndItsOwnSlabThickness) {
    ZhuMao_Data parameters;
    parameters.kind = DropPanel;
    parameters.panelHeight = 350;
    // The slab's handle is in the pick as well, so the command also meets something that is not a
    // column.
    editor.Pick({kA, kB, 0x701});
    PlaceCapCommand(parameters);
    ASSERT_EQ(editor.prompts.size(), 1u);
    EXPECT_EQ(editor.prompts[0], L"选择柱添加柱帽");
    EXPECT_EQ(editor.filters[0], "CZhuGouJian");
    // Both columns are changed in a single transaction, not one each.
    EXPECT_EQ(transaction.commits, 1);
    ASSERT_TRUE(a.HasCap());
    ASSERT_TRUE(b.HasCap());
    // The cap must point at the column that holds it, since GenerateRebar makes nothing for a cap
    // without a column.
    EXPECT_EQ(a.cap.Owner(), &a);
    EXPECT_EQ(a.cap.data.kind, DropPanel);
    EXPECT_EQ(a.cap.data.panelHeight, 350);
    EXPECT_EQ(a.cap.data.slabThickness, 200);
    EXPECT_EQ(b.cap.data.slabThickness, 100) << "no slab over b: the set's thickness";
    // The slab's 200 goes into the cap's own copy of the parameters. Written into the shared set,
    // it would carry over from a to b, which has no slab and must get 100.
    EXPECT_EQ(parameters.slabThickness, 100);
}

TEST_F(CapPlacement, PlacingAgainReplacesTheCapItsBarsAndItsCutOutline) {
    editor.Pick({kA});
    PlaceCapCommand(ZhuMao_Data{});
    // Placing a cap makes no bars by itself, so they are computed here to give the next placement
    // something to clear away.
    a.cap.GenerateRebar(&transaction);
    const std::vector<std::uint64_t> old = a.cap.rebarIds;
    // Without bars the loop at the end would have nothing to check.
    ASSERT_FALSE(old.empty());
    a.cap.SetCutOutline({{0, 0}, {900, 0}, {900, 900}});

    ZhuMao_Data cage;
    cage.kind = Cage;
    editor.Pick({kA});
    PlaceCapCommand(cage);
    EXPECT_EQ(a.cap.data.kind, Cage);
    EXPECT_TRUE(a.cap.rebarIds.empty());
    EXPECT_TRUE(a.cap.cutOutline.empty());
    // Erased bars can still be fetched by their ids and only carry the mark. Dropping the ids from
    // the cap alone would leave the bars standing with no cap listing them.
    for (std::uint64_t id : old) EXPECT_TRUE(project.document.database.GetObject(id)->IsErased());
}

TEST_F(CapPlacement, RemovingTakesCapsAwayAndACancelledPickChangesNothing) {
    editor.Pick({kA, kB});
    PlaceCapCommand(ZhuMao_Data{});
    editor.Cancel();
    RemoveCapCommand();
    // The one commit counted is that of the placement above.
    EXPECT_EQ(transaction.commits, 1) << "no transaction for a cancelled pick";
    EXPECT_TRUE(a.HasCap());

    editor.Pick({kA});
    RemoveCapCommand();
    EXPECT_EQ(editor.prompts.back(), L"选择柱删除柱帽");
    EXPECT_FALSE(a.HasCap());
    EXPECT_TRUE(b.HasCap());
    editor.Pick({kA});
    RemoveCapCommand();
    EXPECT_FALSE(a.HasCap()) << "a column without a cap stays without";

    // Column a has lost its cap by now, so this run checks the prompt of the edit command on a
    // column with nothing to edit.
    editor.PickColumn(kA);
    EditCapCommand();
    EXPECT_EQ(editor.prompts.back(), L"选择柱帽");
}

} // namespace
} // namespace pellimor
