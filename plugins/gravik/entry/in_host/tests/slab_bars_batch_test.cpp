// Slab rebar groups computed by the host's own calculation batch with Gravik.kvx loaded as the
// host loads it: a document with its database and floor, a slab and two bar groups brought in
// as stored records (the way a model file brings them) through the module's own classes. The
// groups compute their runs over the slab, hand them to the rebar list under their kind's
// category, and one undo takes the batch back. Stub beams under both ends stand where a floor
// has them, so the groups compute beside the members their support search reads.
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
#include "plugins/gravik/entry/in_host/tests/slab_record.h"
#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/poly_vertex.h"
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

// A beam of another module, seen only by its class name and its outline (key 4). The database
// keeps copies made through the record, so the rectangle is its record.
class StubBeam final : public sys::Entity {
public:
    static sys::HandledObject* Make() { return new StubBeam; }
    static inline const sys::ClassDescriptor Desc{"ZrdFoucs", &sys::Entity::ClassDesc, &StubBeam::Make};
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const sys::ClassDescriptor* GetClassDesc() const override { return &Desc; }
    bool GetProperty(int key, void* out) const override {
        if (key != 4) return false;
        static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(
            {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
        return true;
    }
    void Write(sys::WriteStream* s) const override {
        s->WriteDouble(x0), s->WriteDouble(y0), s->WriteDouble(x1), s->WriteDouble(y1);
    }
    void Read(sys::ReadStream* s) override {
        x0 = s->ReadDouble(), y0 = s->ReadDouble(), x1 = s->ReadDouble(), y1 = s->ReadDouble();
    }
};

// What a bar run tells the rebar list of its shape: the lengths of its legs and its end codes.
class ShapeOf final : public sys::ZrRebarBase::Perform {
public:
    std::vector<std::int64_t> lengths;
    int end1 = -1, end2 = -1;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex* vertices, int count, int endCode1, int endCode2) override {
        for (int i = 0; i + 1 < count; ++i) {
            const std::int64_t length = vertices[i].length; // read by value: the records are packed
            lengths.push_back(length);
        }
        end1 = endCode1, end2 = endCode2;
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int[4], int) override {}
};

int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT) {
    static_cast<std::vector<std::wstring>*>(context)->push_back(text != nullptr ? text : L"");
    return IDOK;
}

// A 5000 × 4000 slab 120 thick.
void WriteSlab(sys::FileStream& s) {
    inhost::WriteSlabRecord(s, -500, -500, 4500, 3500, 120);
}

// The bars' length: off every rounding step, so that each kind's step shows in the run.
constexpr float kBarLength = 4020;

// A bar group over kBarLength × 3000 from the origin, bars along x, as its record (version 8)
// stores it before any calculation.
void WriteGroup(sys::FileStream& s, int kind, const wchar_t* spec, const wchar_t* ends, const wchar_t* number,
                const wchar_t* beamBars = L"", int beamWidth = 0) {
    s.WriteByte(8);
    s.WriteByte(kind);
    s.WritePoint2d({0, 0});
    s.WriteFloat(0), s.WriteFloat(3000);
    s.WriteFloat(kBarLength), s.WriteFloat(0);
    s.WriteFloat(kBarLength), s.WriteFloat(3000);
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
    std::uint64_t AddBeam(double x0, double y0, double x1, double y1) {
        StubBeam beam;
        beam.x0 = x0, beam.y0 = y0, beam.x1 = x1, beam.y1 = y1;
        sys::Transaction* transaction = Database().BeginTransaction();
        const std::uint64_t id = transaction->AddObject(&beam);
        Floor().AppendEntity(&beam);
        transaction->Commit();
        return id;
    }
    // The colour the group's plan drawing starts with.
    std::vector<double> PlanColour(std::uint64_t id) {
        drawtest::RecordingSink sink;
        sink.mode = 0;
        static_cast<sys::Entity*>(Database().Lookup(id))->WorldDraw(&sink, 0);
        const auto calls = sink.CallsOf("SetColor");
        return calls.empty() ? std::vector<double>{} : calls.front().args;
    }
    std::vector<sys::ZrRebarBase*> Listed(std::uint64_t id) {
        Bars list;
        static_cast<sys::ZrRebarOwner*>(Database().Lookup(id))->CollectRebar(&list, 0, nullptr);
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
    // The bars run from x 0 to kBarLength; a 300 wide beam under each end.
    const std::uint64_t leftBeam = AddBeam(-300, -500, 0, 3500);
    const std::uint64_t rightBeam = AddBeam(kBarLength, -500, kBarLength + 300, 3500);
    ASSERT_NE(leftBeam, 0u);
    ASSERT_NE(rightBeam, 0u);
    ASSERT_STREQ(Database().Lookup(leftBeam)->ClassName(), "ZrdFoucs");
    const std::uint64_t bottom =
        Add("ZDJSteel", [](sys::FileStream& s) { WriteGroup(s, 1, L"C10@200", L"0", L"DJ1"); });
    const std::uint64_t top =
        Add("ZMJSteel", [](sys::FileStream& s) { WriteGroup(s, 2, L"C8@150", L"15d", L"MJ1"); });
    ASSERT_NE(slab, 0u);
    ASSERT_NE(bottom, 0u);
    ASSERT_NE(top, 0u);
    EXPECT_STREQ(static_cast<sys::Entity*>(Database().Lookup(bottom))->DisplayName(), L"板:底筋");
    EXPECT_TRUE(Listed(bottom).empty()) << "not computed yet";
    const std::vector<double> white{255, 255, 255}, red{255, 0, 0}, magenta{255, 0, 255};
    EXPECT_EQ(PlanColour(bottom), white) << "a group not yet calculated shows white";
    EXPECT_EQ(PlanColour(top), white);

    RunBatch({slab, leftBeam, rightBeam, bottom, top});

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
    EXPECT_EQ(PlanColour(bottom), red);
    EXPECT_EQ(PlanColour(top), magenta);

    // The ends come from the end texts over the 120 slab: the bottom bars' "0" ends are plain, their
    // 4020 rounded to the bottom-bar step of 50 (up to 4050); the top bars' "15d" (C8) turn down 120
    // at both ends (code 1), their 4020 kept to 10 as both ends hold a "d".
    ShapeOf bottomShape, topShape;
    bottomBars[0]->DescribeShape(&bottomShape, 0, 0);
    topBars[0]->DescribeShape(&topShape, 0, 0);
    EXPECT_EQ(bottomShape.lengths, (std::vector<std::int64_t>{4050}));
    EXPECT_EQ(bottomShape.end1, 0);
    EXPECT_EQ(bottomShape.end2, 0);
    EXPECT_EQ(topShape.lengths, (std::vector<std::int64_t>{120, 4020, 120}));
    EXPECT_EQ(topShape.end1, 1);
    EXPECT_EQ(topShape.end2, 1);

    ASSERT_TRUE(Database().Undo()) << "the batch, as one record";
    EXPECT_TRUE(Listed(bottom).empty());
    EXPECT_TRUE(Listed(top).empty());
    EXPECT_EQ(PlanColour(bottom), white) << "back to not calculated";
    EXPECT_EQ(PlanColour(top), white);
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
