// Create, add a building and three floors through the floor list, save, close, open: the
// same project comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/project/floor_view.h"
#include "host/project/tests/floor_test_support.h"
#include "host/project/tests/project_fixture.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/document_a.h"

namespace projecttest {
namespace {

// Every building with its floors, bottom first: name, height and count, and the base
// elevation of the bottom floor (the others' levels follow from it).
std::vector<std::wstring> RoundTripDescribe(sys::InDatabase& database) {
    std::vector<std::wstring> out;
    for (std::int32_t b = 0; b < database.BuildingCount(); ++b) {
        sys::BuildingTable* building = database.GetBuilding(b);
        out.push_back(L"building " + std::wstring(building->Name() ? building->Name() : L""));
        for (std::int32_t i = 0; i < building->FloorCount(); ++i) {
            const auto* floor = static_cast<sys::InBlockTable*>(database.Lookup(building->FloorIdAt(i)));
            if (!floor)
                continue;
            std::wstring line = floor->Name() + L" " + std::to_wstring(floor->Height()) + L" " +
                                std::to_wstring(floor->RepeatCount());
            if (i == 0)
                line += L" " + std::to_wstring(floor->ElevationField());
            out.push_back(line);
        }
    }
    return out;
}

TEST_F(ProjectTest, ABuildingAndThreeFloorsMadeInTheFloorListComeBack) {
    sys::DocumentA& created = Create(L"往返");
    sys::InDatabase& database = *created.GetInDatabase();
    floortest::RecordingHost host(&database);
    host.typedName = L"二号楼";
    FloorView floors(host);
    floors.ReloadBuildings();
    floors.OnAddBuilding();
    ASSERT_EQ(database.AddedBuildings().size(), 1u);
    for (int i = 0; i < 2; ++i) {
        ui::DataGridView::Range top;
        top.firstRow = 0;
        top.rowCount = 1;
        top.firstColumn = 0;
        top.columnCount = 1;
        floors.Grid().SetSelection(top);
        floors.OnInsertFloorAbove();
    }
    ASSERT_EQ(database.AddedBuildings()[0]->FloorCount(), 3);
    // The added building stands 0.3 m up (its bottom row's level).
    ASSERT_TRUE(floors.SetCellText(1, 2, L"0.3", 3));
    const std::vector<std::wstring> before = RoundTripDescribe(database);

    PretendPluginLoaded();
    ASSERT_TRUE(view_->SaveProject());
    Answers() = {IDNO, IDNO};
    Create(L"另一个");
    ASSERT_TRUE(view_->OpenProject(Wide(Header(L"往返")).c_str()));
    ASSERT_NE(view_->Document(), nullptr);
    EXPECT_EQ(RoundTripDescribe(*view_->Document()->GetInDatabase()), before);
    EXPECT_EQ(view_->Document()->GetInDatabase()->AddedBuildings().size(), 1u);
}

} // namespace
} // namespace projecttest
