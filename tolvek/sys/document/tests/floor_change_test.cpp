// The document follows the database's floor: making another floor or building current, or
// removing the current building, through the database's own operations, resets the tool,
// the selection, the display mode, the layer filter, the undo stacks, hides the bars of the
// floor left, puts back the view the special view was entered from and writes the backup that
// is due.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/kernel/timing.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/tests/render_fixture.h"
#include "tolvek/sys/document/tool/tool_default.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/pick/display_mode.h"

namespace {

namespace fs = std::filesystem;
using namespace rendertest;

class FloorChange : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        folder_ = fs::temp_directory_path() /
                  ("quarnel_floor_change_" + std::to_string(::getpid()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        document_->SetProjectFolder(folder_.wstring().c_str());
        document_->SetProjectName(L"工程");
    }
    void TearDown() override {
        RenderTest::TearDown();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path BackupFile() const { return folder_ / "楼层" / "工程.back"; }

    // What the user had going on the current floor when the floor changes: a selected
    // entity, a member whose bars show, layer 7, the rebar view entered from a plan view of
    // scale 3, a grey neighbour floor, an undo and a redo record, a backup due, and when asked
    // an owned tool (which takes the selection away: a tool is installed without one).
    struct Scene {
        std::uint64_t floor = 0;
        std::uint64_t bar = 0;
        std::uint64_t selected = 0;
    };
    Scene Prepare(bool ownedTool) {
        Scene scene;
        scene.floor = Db().CurrentFloorId();
        const std::uint64_t member = AddMember(1);
        scene.bar = AddBar(2, member);
        scene.selected = AddEntity(3);
        AddEntity(4);
        EXPECT_TRUE(document_->Undo()); // entity 4: one record each way
        document_->SetNeighbourFloor(1);
        if (HasContext()) Frame(); // the neighbour floor's list is made
        document_->SetCurrentLayer(7);
        document_->SelectEntities(&scene.selected, 1);
        document_->View()->scale = 3.0;
        document_->SetDisplayMode(2);
        document_->View()->scale = 9.0;
        Entry(scene.bar)->flags = sys::kEntryCached;
        if (ownedTool) document_->SetTool(new sys::Tool_Default()); // the document's from here
        document_->SetChangedSinceBackup(true);
        document_->SetBackupTick(GetTickCount() - 60000);
        EXPECT_GT(Db().UndoRecords().Count(), 0);
        EXPECT_EQ(Db().RedoRecords().Count(), 1);
        EXPECT_EQ(sys::DocumentA::DisplayMode(), sys::kDisplayRebar);
        EXPECT_EQ(document_->SelectionCount(), ownedTool ? 0u : 1u);
        return scene;
    }

    // The entry of a handle on a floor, which need not be current.
    sys::EntityTable* EntryOn(std::uint64_t floor, std::uint64_t handle) {
        auto* table = static_cast<sys::InBlockTable*>(Db().GetObject(floor));
        return table ? table->FindEntry(handle) : nullptr;
    }

    void ExpectDocumentReset(const char* name) {
        SCOPED_TRACE(name);
        EXPECT_EQ(document_->CurrentTool(), static_cast<sys::ToolBase*>(document_->DefaultTool()));
        EXPECT_EQ(document_->SelectionCount(), 0u);
        EXPECT_EQ(sys::DocumentA::DisplayMode(), sys::kDisplayFloor);
        EXPECT_EQ(document_->CurrentLayer(), 1);
        EXPECT_EQ(Db().UndoRecords().Count(), 0);
        EXPECT_EQ(Db().RedoRecords().Count(), 0);
        EXPECT_EQ(sys::GLContext::sharedNeighbourList, 0);
        EXPECT_FALSE(document_->ChangedSinceBackup());
        EXPECT_TRUE(fs::exists(BackupFile()));
    }

    fs::path folder_;
};

TEST_F(FloorChange, AnotherFloorOrBuildingThroughTheDatabase) {
    struct Case {
        const char* name;
        // Changes the current floor or building through the database; true when the floor
        // left still exists, with the building's view record the special view was entered
        // from.
        std::function<bool(sys::InDatabase&)> change;
        bool ownedTool;
    };
    sys::InFloors* other = nullptr;
    const Case cases[] = {
        {"floor",
         [](sys::InDatabase& db) {
             db.SetCurrentFloor(db.CurrentBuilding().FloorIdAt(1));
             return true;
         },
         false},
        {"building",
         [&other](sys::InDatabase& db) {
             db.SetCurrentBuilding(other);
             return true;
         },
         true},
        {"defaultBuildingAgain",
         [](sys::InDatabase& db) {
             db.SetCurrentBuilding(nullptr);
             return true;
         },
         false},
        {"removedBuilding",
         [&other](sys::InDatabase& db) {
             db.RemoveBuilding(other);
             return false;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!other) {
            // A second building with copies of the default one's floors, its first current.
            other = Db().AddBuilding(L"乙", &Db().DefaultBuilding());
            ASSERT_NE(other, nullptr);
            other->SetCurrentFloorId(other->FloorIdAt(0));
        }
        if (std::string(c.name) == "removedBuilding") {
            Db().SetCurrentBuilding(other); // the building removed is the current one
            ASSERT_EQ(&Db().CurrentBuilding(), other);
        }
        sys::InFloors* const left = &Db().CurrentBuilding();
        const Scene scene = Prepare(c.ownedTool);
        if (c.ownedTool) {
            EXPECT_NE(document_->CurrentTool(), static_cast<sys::ToolBase*>(document_->DefaultTool()));
        }

        const bool floorStays = c.change(Db());
        ExpectDocumentReset(c.name);
        if (floorStays) {
            EXPECT_NE(Db().CurrentFloorId(), scene.floor);
            // The floor left is tidied, not the one arrived on.
            EXPECT_EQ(EntryOn(scene.floor, scene.bar)->flags, sys::kBarEntryFlags);
            EXPECT_EQ(EntryOn(scene.floor, scene.selected)->flags & sys::kEntrySelected, 0);
            // The view the rebar view was entered from is back in the record of its building.
            EXPECT_EQ(left->View().scale, 3.0);
        } else {
            EXPECT_EQ(&Db().CurrentBuilding(), &Db().DefaultBuilding());
            EXPECT_EQ(Db().GetObject(scene.floor), nullptr);
            other = nullptr;
        }
        fs::remove(BackupFile());
    }
}

TEST_F(FloorChange, TheSameFloorOrOneOfAnotherBuildingChangesNothing) {
    sys::InFloors* other = Db().AddBuilding(L"乙", &Db().DefaultBuilding());
    ASSERT_NE(other, nullptr);
    const Scene scene = Prepare(false);
    for (std::uint64_t floor : {scene.floor, std::uint64_t{0}, other->FloorIdAt(0)}) {
        Db().SetCurrentFloor(floor);
        EXPECT_EQ(Db().CurrentFloorId(), scene.floor);
        EXPECT_EQ(document_->SelectionCount(), 1u);
        EXPECT_EQ(document_->CurrentLayer(), 7);
        EXPECT_EQ(Db().RedoRecords().Count(), 1);
        EXPECT_EQ(sys::DocumentA::DisplayMode(), sys::kDisplayRebar);
        EXPECT_TRUE(document_->ChangedSinceBackup());
    }
    // Removing what is not an added building of this database tells nobody either.
    Db().RemoveBuilding(nullptr);
    Db().RemoveBuilding(&Db().DefaultBuilding());
    EXPECT_EQ(document_->SelectionCount(), 1u);
    EXPECT_EQ(document_->CurrentLayer(), 7);
}

} // namespace
