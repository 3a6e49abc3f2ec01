// A raft computed by the host's own calculation batch with Nostrel.kvx loaded as the host
// loads it: a rectangular raft brought in as a stored record (the way a model file brings it)
// through the module's own class. The batch erases the old raft bars over it and adds the new
// ones in one undo step; they draw in the layer colours, export on their CAD layers and list
// their groups in the rebar list.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/export/cad_context.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/stream/file_stream.h"

namespace nostrel {
namespace {

class Groups final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::wstring> categories;
    void AddRebar(sys::ZrRebarBase* bar) override {
        std::wstring text;
        bar->CategoryText(&text);
        categories.push_back(text);
    }
    void AddRebarId(std::uint64_t) override {}
};

int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT) {
    static_cast<std::vector<std::wstring>*>(context)->push_back(text != nullptr ? text : L"");
    return IDOK;
}

class SilentProgress final : public CalculationProgress {
public:
    void Start(int) override {}
    void Step(bool) override {}
    void Finish() override {}
};

std::vector<std::uint8_t> Stored(const char* name) {
    std::ifstream in(std::string(NOSTREL_TEST_DATA) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> StoredRaft() {
    return Stored("rectangular_raft.record");
}

class HostRaftBatch : public ::testing::Test {
protected:
    plugintest::HostInProcess host{"nostrel_batch_"};

    std::vector<std::wstring> boxes;

    void SetUp() override {
        PlatformSetMessageBoxHook(&RecordBox, &boxes);
        host.Load(NOSTREL_MODULE_PATH);
        ASSERT_EQ(host.App().modules.count("NOSTREL"), 1u);
        CalcMemberList.clear();
    }
    void TearDown() override {
        PlatformSetMessageBoxHook(nullptr, nullptr);
        CalcMemberList.clear();
    }

    sys::InDatabase& Database() { return *host.Document().GetInDatabase(); }
    sys::InBlockTable& Floor() {
        return *static_cast<sys::InBlockTable*>(Database().Lookup(Database().CurrentFloorId()));
    }
    const sys::ClassDescriptor* Class(const char* name) {
        for (const auto& [descriptor, module] : sys::GetClassModuleMap())
            if (std::string(descriptor->name) == name) return descriptor;
        return nullptr;
    }
    std::uint64_t Add(const char* name, const std::vector<std::uint8_t>& record) {
        const sys::ClassDescriptor* desc = Class(name);
        if (desc == nullptr || desc->factory == nullptr) return 0;
        std::unique_ptr<sys::HandledObject> made(desc->factory());
        auto* entity = static_cast<sys::Entity*>(made.get());
        if (!record.empty()) {
            sys::FileStream s;
            s.Write(record.data(), static_cast<int>(record.size()));
            s.Seek(0);
            entity->Read(&s);
        }
        sys::Transaction* transaction = Database().BeginTransaction();
        const std::uint64_t id = transaction->AddObject(entity);
        Floor().AppendEntity(entity);
        transaction->Commit();
        return id;
    }
    void RunBatch(std::vector<std::uint64_t> members) {
        CalcMemberList = std::move(members);
        SilentProgress progress;
        CalculationBatchHost batch;
        batch.database = &Database();
        batch.progress = &progress;
        for (const auto& [name, handle] : host.App().modules)
            batch.modules.push_back({plugintest::Wide(name), FindEntryPoint(handle)});
        RunCalculationBatch(batch);
    }
    // The raft rebar objects alive on the floor.
    std::vector<sys::ZrRebarOwner*> RaftBars() {
        std::vector<sys::ZrRebarOwner*> out;
        sys::InBlockTable& floor = Floor();
        for (std::int32_t i = 0; i < floor.EntityCount(); ++i) {
            sys::HandledObject* object = Database().Lookup(floor.EntityAt(i));
            if (object != nullptr && !object->IsErased() && std::string(object->ClassName()) == "ZrdAddRebar")
                out.push_back(static_cast<sys::ZrRebarOwner*>(object));
        }
        return out;
    }
};

TEST_F(HostRaftBatch, ARaftComputesItsBarsAndARecomputeReplacesThemInOneUndoStep) {
    const std::uint64_t raft = Add("ZrdRaft", StoredRaft());
    ASSERT_NE(raft, 0u);
    RunBatch({raft});
    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "the batch is committed";
    const std::vector<sys::ZrRebarOwner*> first = RaftBars();
    ASSERT_EQ(first.size(), 4u) << "top and bottom bars in X and Y";
    std::vector<std::uint64_t> firstIds;
    for (sys::ZrRebarOwner* bars : first)
        firstIds.push_back(bars->Handle());

    const std::int32_t undoBefore = Database().UndoRecords().Count();
    RunBatch({raft});
    EXPECT_EQ(Database().UndoRecords().Count(), undoBefore + 1) << "one undo step";
    const std::vector<sys::ZrRebarOwner*> again = RaftBars();
    EXPECT_EQ(again.size(), 4u);
    for (std::uint64_t id : firstIds) {
        const sys::HandledObject* old = Database().Lookup(id);
        EXPECT_TRUE(old == nullptr || old->IsErased()) << "erased by the recompute";
    }
    ASSERT_TRUE(Database().Undo());
    EXPECT_EQ(RaftBars().size(), 4u) << "the undo brings the first bars back";
    for (sys::ZrRebarOwner* bars : RaftBars())
        EXPECT_NE(std::find(firstIds.begin(), firstIds.end(), bars->Handle()), firstIds.end());
}

// The raft with a sump pit (1000 × 1000, 500 deep), a column pier (1000 × 1000) and the
// user's added top bars (面加筋 C14@200 over 2000 × 800) in it, as a model file brings them:
// the batch computes the raft's bars around the pit and the pier, and then the field, which
// the raft calculation leaves in the list, lays its own bars over the raft.
TEST_F(HostRaftBatch, ARaftWithAPitAPierAndAnAddedBarFieldComputesInTheHostsBatch) {
    const std::uint64_t raft = Add("ZrdRaft", StoredRaft());
    const std::uint64_t pit = Add("ZrdCatch", Stored("pit_in_raft.record"));
    const std::uint64_t pier = Add("ZrdZD", Stored("pier_under_raft.record"));
    const std::uint64_t field = Add("ZrdAddRebar", Stored("top_field_over_raft.record"));
    ASSERT_NE(pit, 0u);
    ASSERT_NE(pier, 0u);
    ASSERT_NE(field, 0u);
    RunBatch({raft, pit, pier, field});
    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "the batch is committed";
    for (std::uint64_t id : {raft, pit, pier, field}) {
        const sys::HandledObject* member = Database().Lookup(id);
        ASSERT_NE(member, nullptr);
        EXPECT_FALSE(member->IsErased());
    }
    // The raft's layers, broken where the pit and the pier stand, and the field itself.
    EXPECT_GT(RaftBars().size(), 5u);
    // The pit's and the pier's own layers, from the raft's bars where they have none.
    std::vector<std::wstring> names;
    for (sys::ZrRebarOwner* bars : RaftBars())
        names.emplace_back(bars->DisplayName());
    for (const wchar_t* expected : {L"筏板:基坑底筋", L"筏板:基坑坑口筋", L"筏板:柱墩底筋", L"筏板:柱墩放射筋"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end())
            << "no " << ::testing::PrintToString(std::wstring(expected));
    auto* added = static_cast<sys::ZrRebarOwner*>(Database().Lookup(field));
    Groups list;
    added->CollectRebar(&list, 0, nullptr);
    // One group over every bar of the field: its bars lie on the raft's top alone.
    EXPECT_EQ(list.categories.size(), 1u) << ::testing::PrintToString(list.categories);
}

// A raft without an outline lies on the floor outside the batch (a damaged file can bring
// one). The raft in the batch computes at the module's start; the field after it scans the
// floor, whose raft has no box, and fails: the batch names the field and stops, and the bars
// made before it are committed.
TEST_F(HostRaftBatch, AFieldThatFailsShowsItsMessageAndTheBarsBeforeItStay) {
    const std::uint64_t raft = Add("ZrdRaft", StoredRaft());
    const std::uint64_t field = Add("ZrdAddRebar", Stored("top_field_over_raft.record"));
    const std::uint64_t empty = Add("ZrdRaft", {});
    ASSERT_NE(field, 0u);
    ASSERT_NE(empty, 0u);
    auto* added = static_cast<sys::ZrRebarOwner*>(Database().Lookup(field));
    std::wstring label;
    added->GetLabel(&label);
    RunBatch({raft, field});
    ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
    EXPECT_EQ(boxes[0], L"计算构件 " + label + L" 时出错！\n程序集：ZrdAddRebar");
    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "the batch is committed";
    std::size_t calculated = 0;
    for (sys::ZrRebarOwner* bars : RaftBars())
        if (bars->Handle() != field) ++calculated;
    EXPECT_EQ(calculated, 4u) << "the raft's top and bottom bars stay";

    // Without the raft that has no outline the field computes in the next batch.
    sys::Transaction* transaction = Database().BeginTransaction();
    transaction->GetObject(empty, true)->SetErased();
    transaction->Commit();
    boxes.clear();
    RunBatch({raft, field});
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
    Groups again;
    static_cast<sys::ZrRebarOwner*>(Database().Lookup(field))->CollectRebar(&again, 0, nullptr);
    EXPECT_EQ(again.categories.size(), 1u);
}

TEST_F(HostRaftBatch, TheBarsDrawInTheLayerColoursExportOnTheirLayersAndListTheirGroups) {
    const std::uint64_t raft = Add("ZrdRaft", StoredRaft());
    RunBatch({raft});
    const std::vector<sys::ZrRebarOwner*> bars = RaftBars();
    ASSERT_EQ(bars.size(), 4u);
    int top = 0, bottom = 0;
    std::vector<std::wstring> layers;
    std::vector<std::wstring> categories;
    for (sys::ZrRebarOwner* owner : bars) {
        drawtest::RecordingSink plan;
        owner->WorldDraw(&plan, 0);
        const auto colours = plan.CallsOf("SetColor");
        ASSERT_FALSE(colours.empty());
        // Without the beam module: 0xFF00FF for top bars, 0xFC82 for bottom bars.
        if (colours.front().args == std::vector<double>{0xFF, 0x00, 0xFF}) ++top;
        if (colours.front().args == std::vector<double>{0x82, 0xFC, 0x00}) ++bottom;
        sys::CadContext cad;
        owner->WorldDraw(&cad, 0);
        const sys::CadRecordList& records = cad;
        ASSERT_FALSE(records.empty());
        layers.push_back(records.front()->LayerName());
        Groups list;
        owner->CollectRebar(&list, 0, nullptr);
        categories.insert(categories.end(), list.categories.begin(), list.categories.end());
    }
    EXPECT_EQ(top, 2);
    EXPECT_EQ(bottom, 2);
    std::sort(layers.begin(), layers.end());
    EXPECT_EQ(layers, (std::vector<std::wstring>{L"底筋X向", L"底筋Y向", L"面筋X向", L"面筋Y向"}));
    ASSERT_EQ(categories.size(), 4u);
    // The bottom Y bars' group is listed under "&02B" with the raft's number and direction.
    EXPECT_NE(std::find(categories.begin(), categories.end(), L"&02BFB1Y向"), categories.end())
        << ::testing::PrintToString(categories);
}

} // namespace
} // namespace nostrel
