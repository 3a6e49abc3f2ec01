// What the floor list changes lives in the project's model: a building added with three
// floors, renamed, with edited heights, counts and base, is the same after the model image
// is written and read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/project/floor_view.h"
#include "host/project/tests/floor_test_support.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/design_settings.h"
#include "tolvek/sys/model/model_image.h"
#include "tolvek/sys/model/model_messages.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

// Drives the floor list through a FloorView on a database without a window, then writes that
// database to a stream as a model image and reads it into a second one. The edits go through the
// same handlers and cell setters as the user's, so their order matters: each one addresses rows of
// the list as the previous step left it. Records flattens a building into comparable name, height
// and count triples, which lets the read copy be checked against literal values and against the
// source database.
struct FloorRecord {
    std::wstring name;
    int height;
    int count;
    bool operator==(const FloorRecord&) const = default;
};

std::vector<FloorRecord> Records(sys::InDatabase& database, sys::InFloors& building) {
    std::vector<FloorRecord> records;
    for (std::uint64_t id : building.Floors()) {
        auto* floor = dynamic_cast<sys::InBlockTable*>(database.Lookup(id));
        if (floor) records.push_back({floor->Name(), floor->Height(), floor->RepeatCount()});
    }
    return records;
}

TEST(FloorModelStorage, BuildingsAndFloorsSurviveTheModelImage) {
    sys::InDatabase database(nullptr);
    floortest::RecordingHost host(&database);
    FloorView view(host);
    view.ReloadBuildings();
    host.typedName = L"1号楼";
    view.OnAddBuilding();
    ui::DataGridView::Range top;
    top.rowCount = 1;
    top.columnCount = 1;
    for (int i = 0; i < 2; ++i) {
        // Inserting keeps the selection on the floor it was on, which has then moved down to row
        // 1. Selecting row 0 again keeps each new floor on top, named 2层 and then 3层.
        view.Grid().SetSelection(top);
        view.OnInsertFloorAbove();
    }
    host.typedName = L"东座";
    view.OnRenameBuilding();
    const std::wstring roof = L"屋面";
    ASSERT_TRUE(view.SetCellText(0, 0, roof.c_str(), static_cast<int>(roof.size())));
    ASSERT_TRUE(view.SetCellText(2, 1, L"3.6", 3));
    ASSERT_TRUE(view.SetCellText(3, 1, L"4", 1));
    ASSERT_TRUE(view.SetCellText(1, 2, L"-1.5", 4));
    view.OnCellDoubleClick(-1, 1);

    sys::FileStream stream;
    sys::WriteModelImage(stream, database, sys::ViewState{}, sys::DesignSettings{},
                         sys::CustomAnchorageTable{}, 0, sys::ModelMessages{});
    sys::ModelImage image;
    ASSERT_EQ(sys::ReadModelImage(stream, false, nullptr, nullptr, image),
              sys::ModelReadResult::kRead);
    ASSERT_NE(image.database, nullptr);
    sys::InDatabase& read = *image.database;
    ASSERT_EQ(read.AddedBuildings().size(), 1u);
    sys::InFloors& building = *read.AddedBuildings()[0];
    EXPECT_EQ(std::wstring(building.Name()), L"东座");
    // Floors run from the bottom up while grid rows run from the top down: row 1 (3.6 m, 4
    // storeys) is the middle record and row 0 the last.
    EXPECT_EQ(Records(read, building),
              (std::vector<FloorRecord>{{L"1层", 3000, 1}, {L"2层", 3600, 4}, {L"屋面", 3000, 1}}));
    auto* bottom = dynamic_cast<sys::InBlockTable*>(read.Lookup(building.Floors().at(0)));
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->ElevationField(), -1500);
    // The main building was never edited, so it must come back equal to the source as well.
    EXPECT_EQ(Records(read, read.DefaultBuilding()), Records(database, database.DefaultBuilding()));
}

} // namespace
