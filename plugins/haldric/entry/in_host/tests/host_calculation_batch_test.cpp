// The pile caps computed by the host's own calculation batch with Haldric.kvx loaded as the
// host loads it: a three-pile, a hexagonal and an irregular cap brought in as stored records
// (the way a model file brings them) through the module's own classes. Each computes its sets
// into the floor and lists them; a recompute replaces them, a locked cap keeps them.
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
#include "plugins/testing/host_in_process.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/stream/file_stream.h"

namespace haldric {
namespace {

class Ids final : public sys::HandledTableOnlyAdd {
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

// A parameter record saved by the record fuzzer's seeds, without the seed's selector byte.
std::vector<char> SavedRecord(const char* name) {
    std::ifstream in(std::string(HALDRIC_SEEDS_DIR) + "/" + name, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!bytes.empty()) bytes.erase(bytes.begin());
    return bytes;
}

void Raw(sys::FileStream& s, const std::vector<char>& bytes) {
    if (!bytes.empty()) s.Write(bytes.data(), static_cast<int>(bytes.size()));
}

void Tail(sys::FileStream& s, bool placed, std::uint8_t locked, int lists) {
    s.WriteVarInt(0); // topOffset
    if (placed) {
        s.WritePoint2d({0, 0});
        s.WriteDouble(0);
    }
    s.WriteWString(L"CT1");
    s.WriteVarUInt(0); // the project's cover
    s.WriteByte(locked);
    for (int i = 0; i < lists; ++i) s.WriteUInt16(0);
    s.WriteByte(0);
    s.WriteUInt32(0x00FF0000);
}

class HostPileCapBatch : public ::testing::Test {
protected:
    plugintest::HostInProcess host{"haldric_batch_"};

    void SetUp() override {
        host.Load(HALDRIC_MODULE_PATH);
        ASSERT_EQ(host.App().modules.count("HALDRIC"), 1u);
        CalcMemberList.clear();
    }
    void TearDown() override { CalcMemberList.clear(); }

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
        sys::FileStream s;
        s.Write(record.data(), static_cast<int>(record.size()));
        s.Seek(0);
        entity->Read(&s);
        sys::Transaction* transaction = Database().BeginTransaction();
        const std::uint64_t id = transaction->AddObject(entity);
        Floor().AppendEntity(entity);
        transaction->Commit();
        return id;
    }
    static std::vector<std::uint8_t> Bytes(sys::FileStream& s) { return {s.Data(), s.Data() + s.Size()}; }
    std::uint64_t ThreePile(std::uint8_t locked = 0) {
        sys::FileStream s;
        s.WriteByte(8);
        s.WriteByte(1);
        s.WriteByte(0);
        s.WriteInt32(0);
        Raw(s, SavedRecord("three_pile_isosceles"));
        Tail(s, true, locked, 2);
        return Add("CCTSZ_GouJian", Bytes(s));
    }
    std::uint64_t Hexagonal() {
        sys::FileStream s;
        s.WriteByte(7);
        s.WriteByte(1);
        s.WriteByte(0);
        Raw(s, SavedRecord("hexagonal"));
        Tail(s, true, 0, 1);
        return Add("CCTLBX_GouJian", Bytes(s));
    }
    std::uint64_t Irregular() {
        sys::FileStream s;
        s.WriteByte(8);
        s.WriteByte(1);
        s.WriteByte(0);
        Raw(s, SavedRecord("irregular_l_shape"));
        Tail(s, false, 0, 1);
        return Add("CCTYX_GouJian", Bytes(s));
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
    std::vector<std::uint64_t> Listed(std::uint64_t id) {
        Ids list;
        static_cast<sys::ZrRebarOwner*>(Database().Lookup(id))->CollectRebar(&list, 0);
        return list.ids;
    }
    bool Alive(std::uint64_t id) {
        const sys::HandledObject* object = Database().Lookup(id);
        return object != nullptr && !object->IsErased();
    }
};

TEST_F(HostPileCapBatch, ThreeCapsComputeTheirSetsAndARecomputeReplacesThem) {
    const std::uint64_t threePile = ThreePile();
    const std::uint64_t hexagonal = Hexagonal();
    const std::uint64_t irregular = Irregular();
    ASSERT_NE(threePile, 0u);
    ASSERT_NE(hexagonal, 0u);
    ASSERT_NE(irregular, 0u);
    for (std::uint64_t id : {threePile, hexagonal, irregular}) EXPECT_TRUE(Listed(id).empty());

    RunBatch({threePile, hexagonal, irregular});
    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "the batch is committed";
    std::vector<std::vector<std::uint64_t>> first;
    for (std::uint64_t id : {threePile, hexagonal, irregular}) {
        first.push_back(Listed(id));
        EXPECT_FALSE(first.back().empty()) << id;
        for (std::uint64_t set : first.back()) {
            ASSERT_TRUE(Alive(set));
            EXPECT_STREQ(Database().Lookup(set)->ClassName(), "CCT_GangJin");
        }
    }
    RunBatch({threePile, hexagonal, irregular});
    int index = 0;
    for (std::uint64_t id : {threePile, hexagonal, irregular}) {
        const std::vector<std::uint64_t> again = Listed(id);
        EXPECT_EQ(again.size(), first[index].size());
        for (std::uint64_t set : first[index]) EXPECT_FALSE(Alive(set)) << "erased by the recompute";
        ++index;
    }
}

TEST_F(HostPileCapBatch, ALockedCapKeepsItsSets) {
    const std::uint64_t lockedFromTheFile = ThreePile(1);
    ASSERT_NE(lockedFromTheFile, 0u);
    RunBatch({lockedFromTheFile});
    EXPECT_TRUE(Listed(lockedFromTheFile).empty()) << "a locked cap computes nothing";

    const std::uint64_t cap = ThreePile();
    RunBatch({cap});
    const std::vector<std::uint64_t> computed = Listed(cap);
    ASSERT_FALSE(computed.empty());
    sys::Transaction* transaction = Database().BeginTransaction();
    auto* owner = static_cast<sys::ZrRebarOwner*>(transaction->GetObject(cap, true));
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(owner->SetLocked(true));
    transaction->Commit();
    RunBatch({cap});
    EXPECT_EQ(Listed(cap), computed);
    for (std::uint64_t set : computed) EXPECT_TRUE(Alive(set));
}

} // namespace
} // namespace haldric
