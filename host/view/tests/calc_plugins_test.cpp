// The host's calculation batch with real plug-in modules loaded by the host's loader: the
// module that throws at code 10 is reported by name, the modules after it hear nothing,
// the members are still computed, and code 11 goes to the modules called so far.
#include <new>
#include <string>
#include <vector>

#include "host/frame/calc_context.h"
#include "host/frame/calculation_batch.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "host/view/tests/view_fixture.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace viewtest {
namespace {

// A member that counts its computations in its record; the failing one throws.
class CountingMember : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) CountingMember(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override {
        stream->WriteWString(label.c_str());
        stream->WriteByte(failing ? 1 : 0);
        stream->WriteInt32(computed);
    }
    void Read(sys::ReadStream* stream) override {
        stream->ReadWString(label);
        failing = stream->ReadByte() != 0;
        computed = stream->ReadInt32();
    }
    void GetLabel(std::wstring* out) const override { *out = label; }
    void ComputeRebar(sys::Transaction*, const std::vector<sys::PartitionEdge>*, sys::PartitionObj*, int) override {
        if (failing)
            throw "err";
        ++computed;
    }
    std::wstring label;
    bool failing = false;
    std::int32_t computed = 0;
};
const sys::ClassDescriptor CountingMember::ClassDesc = {"CountingMember", &sys::ZrRebarOwner::ClassDesc,
                                                        &CountingMember::Create};

class CalcPluginTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        if (HasFatalFailure())
            return;
        OpenDocument();
        // Loaded in the order the file system would not guarantee; the batch goes by name.
        for (const char* file : {"CalcC.kvx", "CalcA.kvx", "CalcB.kvx"}) {
            const std::string path = std::string(HOST_VIEW_CALC_PLUGINS) + "/" + file;
            LoadPlugin(&theAppF, std::wstring(path.begin(), path.end()).c_str());
        }
        ASSERT_EQ(theAppF.modules.size(), 3u);
        ViewTestFrame::Prompts().clear();
    }
    void TearDown() override {
        UnloadPlugins(&theAppF);
        CalcMemberList.clear();
        ViewTest::TearDown();
    }
    sys::InDatabase& Db() { return *view_->Document()->GetInDatabase(); }
    std::uint64_t AddMember(const wchar_t* label, bool failing) {
        auto* floor = static_cast<sys::InBlockTable*>(Db().Lookup(Db().CurrentFloorId()));
        CountingMember member;
        member.label = label;
        member.failing = failing;
        sys::Transaction* t = Db().BeginTransaction();
        const std::uint64_t id = t->AddObject(&member);
        floor->AppendEntity(&member);
        t->Commit();
        return id;
    }
    int Computed(std::uint64_t id) { return static_cast<CountingMember*>(Db().Lookup(id))->computed; }
};

TEST_F(CalcPluginTest, TheHostsModulesInNameOrderWithEntryPoints) {
    const std::vector<CalculationModule> modules = LoadedCalculationModules();
    ASSERT_EQ(modules.size(), 3u);
    EXPECT_EQ(modules[0].name, L"CALCA");
    EXPECT_EQ(modules[1].name, L"CALCB");
    EXPECT_EQ(modules[2].name, L"CALCC");
    for (const CalculationModule& module : modules)
        EXPECT_NE(module.entryPoint, nullptr);
}

TEST_F(CalcPluginTest, AModuleThrowingAtBeginIsReportedAndTheMembersAreStillComputed) {
    const std::uint64_t first = AddMember(L"KL1", false);
    const std::uint64_t second = AddMember(L"KL2", false);
    CalcMemberList = {first, second};

    RunCalculationBatch();

    EXPECT_EQ(ViewTestFrame::Prompts(),
              (std::vector<std::wstring>{L"CALCA 10 n=2", L"CALCB 10 n=2", L"CALCA 11", L"CALCB 11"}));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, L"计算模块 CALCB 时出错！");
    EXPECT_EQ(boxes_[0].caption, L"Quarnel3D模板");
    EXPECT_EQ(Computed(first), 1);
    EXPECT_EQ(Computed(second), 1);
    EXPECT_TRUE(CalcMemberList.empty());
    EXPECT_FALSE(Db().CurrentTransaction().IsOpen());
    EXPECT_TRUE(::IsWindowEnabled(AfxGetMainWnd()->GetSafeHwnd()));
}

TEST_F(CalcPluginTest, AFailingMemberStopsTheComputingAndTheOnesBeforeItAreCommitted) {
    const std::uint64_t first = AddMember(L"KL1", false);
    const std::uint64_t failing = AddMember(L"KL7", true);
    const std::uint64_t after = AddMember(L"KL9", false);
    CalcMemberList = {first, failing, after};

    RunCalculationBatch();

    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[0].text, L"计算模块 CALCB 时出错！");
    EXPECT_EQ(boxes_[1].text, L"计算构件 KL7 时出错！\n程序集：CountingMember");
    EXPECT_EQ(Computed(first), 1);
    EXPECT_EQ(Computed(after), 0);
    // Committed: one undo record takes the first member's bars back.
    EXPECT_TRUE(Db().Undo());
    EXPECT_EQ(Computed(first), 0);
}

} // namespace
} // namespace viewtest
