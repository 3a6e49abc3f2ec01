// The calculation pickers on the command thread with a real document, and the batch they
// request: the member tree's selection is taken without a prompt, a click selection asks,
// locked (rebar) or excluded (formwork) members are dropped, members are ordered by family,
// and the host's batch then computes them in the open document's database.
#include <new>
#include <string>
#include <vector>

#include "host/frame/calc_context.h"
#include "host/frame/calculation_batch.h"
#include "host/shell/app_f.h"
#include "host/view/tests/view_fixture.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/tool/tool_get_entity.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace viewtest {
namespace {

// A member of any family: its display name decides the order. Record: name, locked,
// excluded, computed count.
class FamilyMember : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) FamilyMember(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override {
        stream->WriteWString(name.c_str());
        stream->WriteByte(locked ? 1 : 0);
        stream->WriteInt32(excluded);
        stream->WriteInt32(computed);
    }
    void Read(sys::ReadStream* stream) override {
        stream->ReadWString(name);
        locked = stream->ReadByte() != 0;
        excluded = stream->ReadInt32();
        computed = stream->ReadInt32();
    }
    const wchar_t* DisplayName() const override { return name.c_str(); }
    bool IsLocked() const override { return locked; }
    int IsCalcExcluded() const override { return excluded; }
    void ComputeRebar(sys::Transaction*, const std::vector<sys::PartitionEdge>*, sys::PartitionObj*, int) override {
        ++computed;
    }

    std::wstring name;
    bool locked = false;
    int excluded = 0;
    std::int32_t computed = 0;
};
const sys::ClassDescriptor FamilyMember::ClassDesc = {"FamilyMember", &sys::ZrRebarOwner::ClassDesc,
                                                      &FamilyMember::Create};

class CalcPickerTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        if (HasFatalFailure())
            return;
        OpenDocument();
        CalcMemberList.clear();
    }
    void TearDown() override {
        CalcMemberList.clear();
        ViewTest::TearDown();
    }
    sys::DocumentA& Doc() { return *view_->Document(); }
    sys::InDatabase& Db() { return *Doc().GetInDatabase(); }

    std::uint64_t AddMember(const wchar_t* name, bool locked = false, int excluded = 0) {
        auto* floor = static_cast<sys::InBlockTable*>(Db().Lookup(Db().CurrentFloorId()));
        FamilyMember member;
        member.name = name;
        member.locked = locked;
        member.excluded = excluded;
        sys::Transaction* t = Db().BeginTransaction();
        const std::uint64_t id = t->AddObject(&member);
        floor->AppendEntity(&member);
        t->Commit();
        return id;
    }
    int Computed(std::uint64_t id) { return static_cast<FamilyMember*>(Db().Lookup(id))->computed; }

    // As the property pane's member tree selects.
    void SelectFromTree(const std::vector<std::uint64_t>& ids) {
        Doc().SelectEntities(ids.data(), static_cast<int>(ids.size()));
        ASSERT_EQ(Doc().SelectionCount(), ids.size()) << sys::DocumentA::DisplayMode();
    }
    bool RunAndWait(sys::CommandFunction function) {
        Doc().RunCommand(function);
        return PumpUntil([](void* c) { return !static_cast<sys::DocumentA*>(c)->IsCommandRunning(); }, &Doc());
    }
    bool PumpUntilRequest() {
        return PumpUntil([](void*) { return !ViewTestFrame::Requests().empty(); }, nullptr);
    }
};

TEST_F(CalcPickerTest, TreeSelectionIsTakenWithoutAPromptOrderedByFamilyWithoutLockedMembers) {
    const std::uint64_t beam = AddMember(L"梁");
    const std::uint64_t column = AddMember(L"柱");
    const std::uint64_t locked = AddMember(L"墙", true);
    const std::uint64_t footing = AddMember(L"独立基础");
    const std::uint64_t unnamed = AddMember(L"");
    const std::uint64_t wall = AddMember(L"墙");
    SelectFromTree({beam, column, locked, footing, unnamed, wall});

    ASSERT_TRUE(RunAndWait(&SelectComponentsToCalculate));
    ASSERT_TRUE(PumpUntilRequest());

    EXPECT_EQ(CalcMemberList, (MemberIdList{footing, column, wall, beam, unnamed}));
    ASSERT_EQ(ViewTestFrame::Requests().size(), 1u);
    EXPECT_EQ(ViewTestFrame::Requests()[0], (std::pair<WPARAM, LPARAM>{2, 0}));
}

TEST_F(CalcPickerTest, FormworkKeepsLockedMembersDropsExcludedOnesAndAsksForTheMoldBatch) {
    const std::uint64_t locked = AddMember(L"梁", true);
    const std::uint64_t excluded = AddMember(L"柱", false, 1);
    const std::uint64_t other = AddMember(L"柱", false, 2);
    SelectFromTree({locked, excluded, other});

    ASSERT_TRUE(RunAndWait(&SelectComponentsForFormwork));
    ASSERT_TRUE(PumpUntilRequest());

    EXPECT_EQ(CalcMemberList, (MemberIdList{other, locked}));
    EXPECT_EQ(ViewTestFrame::Requests()[0], (std::pair<WPARAM, LPARAM>{2, 1}));
}

TEST_F(CalcPickerTest, OnlyLockedMembersChooseNothingAndKeepThePreviousList) {
    const std::uint64_t locked = AddMember(L"梁", true);
    CalcMemberList = {99};
    SelectFromTree({locked});

    ASSERT_TRUE(RunAndWait(&SelectComponentsToCalculate));
    Pump();

    EXPECT_EQ(CalcMemberList, (MemberIdList{99}));
    EXPECT_TRUE(ViewTestFrame::Requests().empty());
}

TEST_F(CalcPickerTest, WithoutATreeSelectionTheUserIsAskedAndCancellingEndsIt) {
    AddMember(L"梁");
    CalcMemberList = {99};
    Doc().RunCommand(&SelectComponentsToCalculate);
    struct Wait {
        sys::DocumentA* document;
        std::wstring prompt;
    } wait{&Doc(), L""};
    ASSERT_TRUE(PumpUntil(
        [](void* c) {
            auto* w = static_cast<Wait*>(c);
            if (auto* tool = dynamic_cast<sys::Tool_GetEntity*>(w->document->CurrentTool()))
                w->prompt = tool->PromptText();
            return !w->prompt.empty();
        },
        &wait));
    EXPECT_EQ(wait.prompt, L"选择要计算的构件");
    PlatformInjectKey(VK_ESCAPE, TRUE, 0, 0);
    PlatformInjectKey(VK_ESCAPE, FALSE, 0, 0);
    ASSERT_TRUE(PumpUntil([](void* c) { return !static_cast<sys::DocumentA*>(c)->IsCommandRunning(); }, &Doc()));
    Pump();
    EXPECT_EQ(CalcMemberList, (MemberIdList{99}));
    EXPECT_TRUE(ViewTestFrame::Requests().empty());
}

TEST_F(CalcPickerTest, TheHostsBatchComputesTheChosenMembersInTheOpenDocument) {
    const std::uint64_t beam = AddMember(L"梁");
    const std::uint64_t column = AddMember(L"柱");
    SelectFromTree({beam, column});
    ASSERT_TRUE(RunAndWait(&SelectComponentsToCalculate));
    ASSERT_TRUE(PumpUntilRequest());

    RunCalculationBatch();

    EXPECT_EQ(Computed(beam), 1);
    EXPECT_EQ(Computed(column), 1);
    EXPECT_TRUE(CalcMemberList.empty());
    EXPECT_FALSE(Db().CurrentTransaction().IsOpen());
    EXPECT_TRUE(::IsWindowEnabled(AfxGetMainWnd()->GetSafeHwnd()));
    EXPECT_TRUE(boxes_.empty());
}

} // namespace
} // namespace viewtest
