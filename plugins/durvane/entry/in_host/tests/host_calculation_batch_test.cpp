// Walls computed by the host's own calculation batch with Durvane.kvx loaded as the host loads
// it: a document with its database and floor, walls brought in as stored wall records (made
// by a test module with its own copy of the wall member), the way a model file brings them.
// The engine that makes the bars is not part of the module yet, so a computed wall holds its
// tie object alone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/calc_context.h"
#include "host/frame/calculation_batch.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "platform/windows.h"
#include "plugins/testing/host_in_process.h"
#include "plugins/durvane/entry/in_host/tests/wall_maker_module/wall_recipe.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace durvane {
namespace {

using testing::WallRecipe;

constexpr std::uint32_t kComputedColour = 0xC2A64F30; // the settings' 计算完成颜色
constexpr std::uint32_t kDefaultColour = 0xC2FFFFFF;  // the settings' 默认颜色

using plugintest::Wide;

class IdList final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

class SilentProgress final : public CalculationProgress {
public:
    void Start(int) override {}
    void Step(bool) override {}
    void Finish() override {}
};

class HostWallBatch : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = std::make_unique<plugintest::HostInProcess>("host_wall_batch_");
        ASSERT_FALSE(host_->Folder().empty());
        host_->Load(DURVANE_MODULE_PATH);
        ASSERT_EQ(host_->App().modules.count("DURVANE"), 1u);
        maker_ = LoadLibraryW(Wide(DURVANE_WALL_MAKER_MODULE_PATH).c_str());
        ASSERT_NE(maker_, nullptr);
        make_ = FindEntryPoint(maker_);
        ASSERT_NE(make_, nullptr);
        for (const auto& [descriptor, module] : sys::GetClassModuleMap())
            if (module == "DURVANE" && std::string(descriptor->name) == "CQiangGouJian") wallClass_ = descriptor;
        ASSERT_NE(wallClass_, nullptr);
        CalcMemberList.clear();
    }
    void TearDown() override {
        CalcMemberList.clear();
        // The stored walls and bars run the module's code when they go: the host goes first.
        host_.reset();
        if (maker_ != nullptr) FreeLibrary(maker_);
    }

    sys::InDatabase& Database() { return *host_->Document().GetInDatabase(); }
    sys::InBlockTable& Floor() {
        return *static_cast<sys::InBlockTable*>(Database().Lookup(Database().CurrentFloorId()));
    }
    std::uint64_t Add(sys::Entity& entity) {
        sys::Transaction* transaction = Database().BeginTransaction();
        const std::uint64_t id = transaction->AddObject(&entity);
        Floor().AppendEntity(&entity);
        transaction->Commit();
        return id;
    }
    // The recipe's wall read from its stored record into the loaded module's wall class.
    std::uint64_t AddWall(WallRecipe recipe) {
        make_(testing::kMakeWall, &recipe);
        std::unique_ptr<sys::HandledObject> made(recipe.made);
        std::unique_ptr<sys::HandledObject> wall(wallClass_->factory());
        if (made == nullptr || wall == nullptr) return 0;
        sys::CloneBySerialising(made.get(), wall.get());
        return Add(*static_cast<sys::Entity*>(wall.get()));
    }
    void RunBatch(std::vector<std::uint64_t> members) {
        CalcMemberList = std::move(members);
        SilentProgress progress;
        CalculationBatchHost host;
        host.database = &Database();
        host.progress = &progress;
        for (const auto& [name, handle] : host_->App().modules) host.modules.push_back({Wide(name), FindEntryPoint(handle)});
        RunCalculationBatch(host);
    }
    sys::ZrRebarOwner& Wall(std::uint64_t id) { return *static_cast<sys::ZrRebarOwner*>(Database().Lookup(id)); }
    std::vector<std::uint64_t> Listed(std::uint64_t wall) {
        IdList list;
        Wall(wall).CollectRebar(&list, 0);
        return list.ids;
    }

    std::unique_ptr<plugintest::HostInProcess> host_;
    HMODULE maker_ = nullptr;
    sys::EntryPointFunction make_ = nullptr;
    const sys::ClassDescriptor* wallClass_ = nullptr;
};

// A wall with room for its covers is computed: its tie object is stored on the floor and
// listed, and it takes the computed colour. A wall whose covers fill it (75 + 75 on 200) and a
// locked wall keep their bars and colour. Each batch is one undo record.
TEST_F(HostWallBatch, TheBatchComputesWallsGuardsTheOthersAndUndoesAsOne) {
    WallRecipe first;
    WallRecipe second;
    second.name = L"Q2";
    second.y0 = second.y1 = 5000;
    WallRecipe filled;
    filled.name = L"Q3";
    filled.y0 = filled.y1 = 10000;
    filled.outerCover = filled.innerCover = 75;
    const std::uint64_t q1 = AddWall(first);
    const std::uint64_t q2 = AddWall(second);
    const std::uint64_t q3 = AddWall(filled);
    ASSERT_NE(q1, 0u);
    ASSERT_NE(q2, 0u);
    ASSERT_NE(q3, 0u);
    EXPECT_EQ(Wall(q1).GetColor().Value(), kDefaultColour) << "a record without colour reads the default";
    const std::size_t floorBefore = static_cast<std::size_t>(Floor().EntityCount());
    std::wstring label;
    Wall(q1).GetLabel(&label);
    EXPECT_EQ(label, L" Q1");

    RunBatch({q1, q2, q3});

    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "the batch is committed";
    const std::vector<std::uint64_t> ties1 = Listed(q1);
    const std::vector<std::uint64_t> ties2 = Listed(q2);
    ASSERT_EQ(ties1.size(), 1u);
    ASSERT_EQ(ties2.size(), 1u);
    const sys::HandledObject* tie = Database().Lookup(ties1[0]);
    ASSERT_NE(tie, nullptr);
    EXPECT_STREQ(tie->ClassName(), "CQiang_LaGou");
    ASSERT_EQ(static_cast<std::size_t>(Floor().EntityCount()), floorBefore + 2);
    EXPECT_EQ(Floor().EntityAt(static_cast<std::int32_t>(floorBefore)), ties1[0]);
    EXPECT_EQ(Wall(q1).GetColor().Value(), kComputedColour);
    EXPECT_EQ(Wall(q1).GetColor().Value() >> 24, 0xC2u);
    EXPECT_TRUE(Listed(q3).empty()) << "covers that fill the wall: not computed";
    EXPECT_EQ(Wall(q3).GetColor().Value(), kDefaultColour);

    sys::Transaction* transaction = Database().BeginTransaction();
    static_cast<sys::ZrRebarOwner*>(transaction->GetObject(q2, true))->SetLocked(true);
    transaction->Commit();
    RunBatch({q1, q2});

    const std::vector<std::uint64_t> again = Listed(q1);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again[0], ties1[0]) << "recomputed";
    const sys::HandledObject* old = Database().Lookup(ties1[0]);
    EXPECT_TRUE(old == nullptr || old->IsErased()) << "the earlier bars are erased";
    EXPECT_EQ(Listed(q2), ties2) << "the locked wall keeps its bars";
    EXPECT_EQ(Wall(q2).GetColor().Value(), kComputedColour);

    ASSERT_TRUE(Database().Undo()) << "the second batch";
    EXPECT_EQ(Listed(q1), ties1);
    ASSERT_TRUE(Database().Undo()) << "the lock";
    ASSERT_TRUE(Database().Undo()) << "the first batch, as one record";
    EXPECT_TRUE(Listed(q1).empty());
    EXPECT_TRUE(Listed(q2).empty());
    EXPECT_EQ(Wall(q1).GetColor().Value(), kDefaultColour);
    EXPECT_EQ(static_cast<std::size_t>(Floor().EntityCount()), floorBefore);
}

} // namespace
} // namespace durvane
