// Slab rebar groups computed by the host's own calculation batch with Gravik.kvx loaded as the
// host loads it: a document with its database and floor, a slab and two bar groups brought in
// as stored records (the way a model file brings them) through the module's own classes. The
// groups compute their runs over the slab, hand them to the rebar list under their kind's
// category, and one undo takes the batch back.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/calc_context.h"
#include "host/frame/calculation_batch.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/stream/file_stream.h"

namespace gravik {
namespace {

namespace fs = std::filesystem;

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

class Bars final : public sys::HandledTableOnlyAdd {
public:
    std::vector<sys::ZrRebarBase*> bars;
    void AddRebar(sys::ZrRebarBase* bar) override { bars.push_back(bar); }
    void AddRebarId(std::uint64_t) override {}
};

class SilentProgress final : public CalculationProgress {
public:
    void Start(int) override {}
    void Step(bool) override {}
    void Finish() override {}
};

int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT) {
    static_cast<std::vector<std::wstring>*>(context)->push_back(text != nullptr ? text : L"");
    return IDOK;
}

// A 5000 × 4000 slab 120 thick, as its record (version 10) stores it.
void WriteSlab(sys::FileStream& s) {
    s.WriteByte(10);
    s.WriteWString(L"B1");
    s.WriteInt32(0);
    s.WriteVarUInt(120);
    s.WriteVarUInt(4);
    s.WriteByte(0);
    const double corners[4][2] = {{-500, -500}, {4500, -500}, {4500, 3500}, {-500, 3500}};
    for (const auto& c : corners) s.WriteDouble(c[0]), s.WriteDouble(c[1]);
    s.WriteByte(0);
    s.WriteFloat(0), s.WriteFloat(0);
    s.WriteByte(0), s.WriteByte(0), s.WriteByte(1), s.WriteByte(0);
    s.WriteVarUInt(0);
    s.WriteByte(0);
    s.WriteByte(0);
}

// A bar group over 4000 × 3000 from the origin, bars along x, as its record (version 8)
// stores it before any calculation.
void WriteGroup(sys::FileStream& s, int kind, const wchar_t* spec, const wchar_t* ends, const wchar_t* number,
                const wchar_t* beamBars = L"", int beamWidth = 0) {
    s.WriteByte(8);
    s.WriteByte(kind);
    s.WritePoint2d({0, 0});
    s.WriteFloat(0), s.WriteFloat(3000);
    s.WriteFloat(4000), s.WriteFloat(0);
    s.WriteFloat(4000), s.WriteFloat(3000);
    s.WriteVector2d({1, 0});
    s.WriteFloat(0.3f);
    s.WriteFloat(0.5f);
    s.WriteWString(spec);
    s.WriteInt16(100);
    s.WriteWString(ends);
    s.WriteWString(ends);
    s.WriteInt32(120), s.WriteInt32(120);
    s.WriteInt32(0);
    s.WriteInt32(0);
    s.WriteUInt16(0), s.WriteUInt16(0);
    s.WriteWString(number);
    s.WriteWString(beamBars);
    s.WriteUInt16(static_cast<std::uint16_t>(beamWidth));
    s.WriteByte(0);
    s.WriteByte(0), s.WriteByte(0);
    s.WriteByte(0), s.WriteByte(1);
    s.WriteByte(0), s.WriteByte(1);
}

class HostSlabBarBatch : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::path(::testing::TempDir()) / ("host_slab_bar_batch_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / fs::path(u8"楼层"));
        view_ = CreateWindowExW(0, L"STATIC", L"view", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(view_, nullptr);
        document_ = std::make_unique<sys::DocumentA>(view_);
        document_->SetProjectFolder(Wide(root_.string()).c_str());
        app_.document = document_.get();
        {
            sys::RegistrationOpenScope open;
            LoadPlugin(&app_, GRAVIK_MODULE_PATH_W);
        }
        ASSERT_FALSE(app_.modules.empty());
        CalcMemberList.clear();
        PlatformSetMessageBoxHook(&RecordBox, &boxes_);
    }
    void TearDown() override {
        PlatformSetMessageBoxHook(nullptr, nullptr);
        CalcMemberList.clear();
        app_.document = nullptr;
        document_.reset();
        UnloadPlugins(&app_);
        if (view_ != nullptr) DestroyWindow(view_);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    const sys::ClassDescriptor* Class(const char* name) {
        for (const auto& [descriptor, module] : sys::GetClassModuleMap())
            if (std::string(descriptor->name) == name) return descriptor;
        return nullptr;
    }
    sys::InDatabase& Database() { return *document_->GetInDatabase(); }
    sys::InBlockTable& Floor() {
        return *static_cast<sys::InBlockTable*>(Database().Lookup(Database().CurrentFloorId()));
    }
    // The module's object of the class, read from the record, on the current floor.
    template <class Writer> std::uint64_t Add(const char* name, Writer write) {
        const sys::ClassDescriptor* desc = Class(name);
        if (desc == nullptr || desc->factory == nullptr) return 0;
        // The database stores a copy of what it is given.
        std::unique_ptr<sys::HandledObject> made(desc->factory());
        auto* entity = static_cast<sys::Entity*>(made.get());
        sys::FileStream s;
        write(s);
        s.Seek(0);
        entity->Read(&s);
        sys::Transaction* transaction = Database().BeginTransaction();
        const std::uint64_t id = transaction->AddObject(entity);
        Floor().AppendEntity(entity);
        transaction->Commit();
        return id;
    }
    void RunBatch(std::vector<std::uint64_t> members) {
        CalcMemberList = std::move(members);
        SilentProgress progress;
        CalculationBatchHost host;
        host.database = &Database();
        host.progress = &progress;
        for (const auto& [name, handle] : app_.modules) host.modules.push_back({Wide(name), FindEntryPoint(handle)});
        RunCalculationBatch(host);
    }
    std::vector<sys::ZrRebarBase*> Listed(std::uint64_t id) {
        Bars list;
        static_cast<sys::ZrRebarOwner*>(Database().Lookup(id))->CollectRebar(&list, 0);
        return list.bars;
    }

    AppF app_;
    fs::path root_;
    HWND view_ = nullptr;
    std::unique_ptr<sys::DocumentA> document_;
    std::vector<std::wstring> boxes_;
};

TEST_F(HostSlabBarBatch, BottomAndTopGroupsComputeTheirRunsAndOneUndoTakesThemBack) {
    const std::uint64_t slab = Add("Gravik", WriteSlab);
    const std::uint64_t bottom =
        Add("ZDJSteel", [](sys::FileStream& s) { WriteGroup(s, 1, L"C10@200", L"0", L"DJ1"); });
    const std::uint64_t top =
        Add("ZMJSteel", [](sys::FileStream& s) { WriteGroup(s, 2, L"C8@150", L"15d", L"MJ1"); });
    ASSERT_NE(slab, 0u);
    ASSERT_NE(bottom, 0u);
    ASSERT_NE(top, 0u);
    EXPECT_STREQ(static_cast<sys::Entity*>(Database().Lookup(bottom))->DisplayName(), L"板:底筋");
    EXPECT_TRUE(Listed(bottom).empty()) << "not computed yet";

    RunBatch({slab, bottom, top});

    EXPECT_FALSE(Database().CurrentTransaction().IsOpen()) << "the batch is committed";
    const std::vector<sys::ZrRebarBase*> bottomBars = Listed(bottom);
    const std::vector<sys::ZrRebarBase*> topBars = Listed(top);
    ASSERT_EQ(bottomBars.size(), 1u);
    ASSERT_EQ(topBars.size(), 1u);
    std::wstring category;
    bottomBars[0]->CategoryText(&category);
    EXPECT_EQ(category, L"&01ADJ1");
    topBars[0]->CategoryText(&category);
    EXPECT_EQ(category, L"&02AMJ1");
    std::uint16_t multiplier = 0;
    // (3000 − 200)/200 + 2.001 − 0.1 × the project's count rounding.
    EXPECT_GE(bottomBars[0]->GetCount(&multiplier, 0), 15);
    EXPECT_EQ(bottomBars[0]->OwnerId(), bottom);
    std::wstring description;
    topBars[0]->AppendDescription(&description);
    EXPECT_EQ(description, L"@150");

    ASSERT_TRUE(Database().Undo()) << "the batch, as one record";
    EXPECT_TRUE(Listed(bottom).empty());
    EXPECT_TRUE(Listed(top).empty());
}

// A hidden beam narrower than the 40 its stirrup spacing needs fails as that member; the
// members computed before it keep their runs.
TEST_F(HostSlabBarBatch, AHiddenBeamNarrowerThan40FailsAsThatMember) {
    const std::uint64_t slab = Add("Gravik", WriteSlab);
    const std::uint64_t bottom =
        Add("ZDJSteel", [](sys::FileStream& s) { WriteGroup(s, 1, L"C10@200", L"0", L"DJ1"); });
    const std::uint64_t beam = Add("ZJQJSteel", [](sys::FileStream& s) {
        WriteGroup(s, 7, L"C8@200", L"0", L"AL1", L"4C25", 30);
    });
    ASSERT_NE(beam, 0u);
    RunBatch({slab, bottom, beam});
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0], L"计算构件 AL1 时出错！\n程序集：ZJQJSteel");
    EXPECT_EQ(Listed(bottom).size(), 1u);
    EXPECT_TRUE(Listed(beam).empty());
}

} // namespace
} // namespace gravik
