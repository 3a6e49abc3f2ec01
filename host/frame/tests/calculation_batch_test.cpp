// The calculation batch: the order of codes 10 and 11 and of the members, the reports of a
// failing module or member, what is committed after a failure, and the context handed out.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "host/frame/calc_context.h"
#include "host/frame/calculation_batch.h"
#include "platform/windows.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace {

// What happened during one batch, in order: "mod:CODE" for a module call, "member:LABEL" for
// a computation.
std::vector<std::string> g_events;

std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

// A member whose computation counts its runs in a stored field (its "bars"), or throws
// the way plug-ins report failures. Record: label, bars, failing byte, locked byte.
class BatchMember : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) BatchMember(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    // Write and Read must handle the same fields in the same order and widths; a field added to
    // one without the other shifts whatever is read after it.
    void Write(sys::WriteStream* stream) const override {
        stream->WriteWString(label.c_str());
        stream->WriteInt32(bars);
        stream->WriteByte(failing ? 1 : 0);
        stream->WriteByte(locked ? 1 : 0);
    }
    void Read(sys::ReadStream* stream) override {
        stream->ReadWString(label);
        bars = stream->ReadInt32();
        failing = stream->ReadByte() != 0;
        locked = stream->ReadByte() != 0;
    }
    // Logs and stores its arguments before it may throw, so a failing member still shows up in
    // g_events. The count goes up only past the throw, which is why a failed member's bars stay 0.
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override {
        g_events.push_back("member:" + Narrow(label));
        seenTransaction = transaction;
        seenEdges = edges;
        seenPartitions = partitions;
        seenTick = startTick;
        if (failing)
            throw "err";
        ++bars;
    }
    void GetLabel(std::wstring* out) const override { *out = label; }
    bool IsLocked() const override { return locked; }

    std::wstring label;
    std::int32_t bars = 0;
    bool failing = false;
    bool locked = false;

    // Static because the tests hold ids, not the object that was computed. SetUp does not reset
    // these, so a test must run a batch that computes a member before it reads them.
    static inline sys::Transaction* seenTransaction = nullptr;
    static inline const std::vector<sys::PartitionEdge>* seenEdges = nullptr;
    static inline sys::PartitionObj* seenPartitions = nullptr;
    static inline int seenTick = 0;
};
// The name given here is also what the member failure box is expected to show on its second line;
// renaming it means changing those expected texts.
const sys::ClassDescriptor BatchMember::ClassDesc = {"BatchMember", &sys::ZrRebarOwner::ClassDesc,
                                                     &BatchMember::Create};

// Modules by their behaviour: each logs its calls; the failing one throws at code 10.
CalcContext g_seenContext;
// Copies the context at both codes, so after a batch g_seenContext holds what came with code 11.
// The copy holds pointers that may outlive what they point to: compare them, as the tests do,
// rather than follow them.
int EntryA(int code, void* argument) {
    g_events.push_back("A:" + std::to_string(code));
    g_seenContext = *static_cast<CalcContext*>(argument);
    return 0;
}
// Logs before throwing, so the failed call is still seen as "B:10". At code 11 it returns
// normally, which lets a test see whether a module that failed at the beginning is called again at
// the end.
int EntryB(int code, void*) {
    g_events.push_back("B:" + std::to_string(code));
    if (code == 10)
        throw "err";
    return 0;
}
int EntryC(int code, void*) {
    g_events.push_back("C:" + std::to_string(code));
    return 0;
}
// Throws a std::bad_alloc where EntryB throws a string literal, so between them the tests cover a
// standard exception and a plain thrown pointer.
int EntryThrowsAtEnd(int code, void*) {
    g_events.push_back("E:" + std::to_string(code));
    if (code == 11)
        throw std::bad_alloc();
    return 0;
}

class RecordingProgress final : public CalculationProgress {
public:
    void Start(int n) override { events.push_back("start:" + std::to_string(n)); }
    // The two kinds of step get different names. The expected lists hold no "pump", so a
    // Step(false) call during those batches would fail the comparison.
    void Step(bool advance) override { events.push_back(advance ? "step" : "pump"); }
    void Finish() override { events.push_back("finish"); }
    std::vector<std::string> events;
};

struct ShownBox {
    std::wstring text;
    std::wstring caption;
    UINT type;
};

// Stands in for the message box: it records the call and answers OK at once, so a report never
// waits for a user. A null text or caption is stored as empty, since a std::wstring can't be built
// from null.
int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
    static_cast<std::vector<ShownBox>*>(context)->push_back({text ? text : L"", caption ? caption : L"", type});
    return IDOK;
}

class CalculationBatchTest : public testing::Test {
protected:
    // The event log, the seen context and CalcMemberList are globals and would carry over from the
    // previous test. host.modules is left empty; a test that wants modules sets them itself.
    void SetUp() override {
        g_events.clear();
        g_seenContext = CalcContext{};
        CalcMemberList.clear();
        PlatformSetMessageBoxHook(&RecordBox, &boxes);
        host.database = &db;
        host.progress = &progress;
    }
    void TearDown() override {
        // The hook holds the address of this fixture's boxes, so it has to go before the fixture
        // is destroyed.
        PlatformSetMessageBoxHook(nullptr, nullptr);
        CalcMemberList.clear();
    }

    sys::InBlockTable& Floor() {
        return *static_cast<sys::InBlockTable*>(db.Lookup(db.CurrentFloorId()));
    }

    // The local member ends with this function, so callers keep the id and look the object up
    // again. Each call commits its own transaction, which keeps adding a member apart from the
    // batch's undo record.
    std::uint64_t AddMember(const wchar_t* label, bool failing = false) {
        BatchMember member;
        member.label = label;
        member.failing = failing;
        sys::Transaction* t = db.BeginTransaction();
        const std::uint64_t id = t->AddObject(&member);
        Floor().AppendEntity(&member);
        t->Commit();
        return id;
    }

    // Looks the object up anew on each call, so it reads the state after a commit or an undo. The
    // cast is unchecked: the id must name a BatchMember.
    int BarsOf(std::uint64_t id) { return static_cast<BatchMember*>(db.Lookup(id))->bars; }

    // host points to db and progress. Being declared after them, it is destroyed before them.
    sys::InDatabase db{nullptr};
    RecordingProgress progress;
    std::vector<ShownBox> boxes;
    CalculationBatchHost host;
};

TEST_F(CalculationBatchTest, ModulesHearBeginAndEndAroundTheMembersAndTheWorkIsCommitted) {
    const std::uint64_t m1 = AddMember(L"KL1");
    const std::uint64_t m2 = AddMember(L"KL2");
    CalcMemberList = {m1, m2};
    // The middle module has no entry point; it must be passed over without a call or a report.
    host.modules = {{L"ALPHA", &EntryA}, {L"NOENTRY", nullptr}, {L"GAMMA", &EntryC}};

    RunCalculationBatch(host);

    // Code 10 reaches the modules before the first member is computed, and code 11 follows the
    // last one, both in list order.
    EXPECT_EQ(g_events, (std::vector<std::string>{"A:10", "C:10", "member:KL1", "member:KL2", "A:11", "C:11"}));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(BarsOf(m1), 1);
    EXPECT_EQ(BarsOf(m2), 1);
    EXPECT_FALSE(db.CurrentTransaction().IsOpen());
    EXPECT_TRUE(CalcMemberList.empty());
    EXPECT_EQ(progress.events, (std::vector<std::string>{"start:2", "step", "step", "finish"}));
    // One batch is one undo record.
    EXPECT_TRUE(db.Undo());
    // The bars go from 1 back to 0, yet the members can still be looked up: they were added in
    // earlier commits, which this one undo does not touch.
    EXPECT_EQ(BarsOf(m1), 0);
    EXPECT_EQ(BarsOf(m2), 0);
}

TEST_F(CalculationBatchTest, ModuleThrowingAtBeginIsReportedAndLaterModulesAreLeftOut) {
    const std::uint64_t m1 = AddMember(L"KL1");
    CalcMemberList = {m1};
    host.modules = {{L"ALPHA", &EntryA}, {L"BETA", &EntryB}, {L"GAMMA", &EntryC}};

    RunCalculationBatch(host);

    // GAMMA hears nothing; BETA, whose code 10 threw, still hears the end.
    EXPECT_EQ(g_events, (std::vector<std::string>{"A:10", "B:10", "member:KL1", "A:11", "B:11"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"计算模块 BETA 时出错！");
    EXPECT_EQ(boxes[0].caption, L"Quarnel3D模板");
    // The low four bits of a message box type select the buttons; the mask leaves the icon and
    // other flags out of the check.
    EXPECT_EQ(boxes[0].type & 0xF, static_cast<UINT>(MB_OK));
    EXPECT_EQ(BarsOf(m1), 1);
    EXPECT_FALSE(db.CurrentTransaction().IsOpen());
    EXPECT_TRUE(CalcMemberList.empty());
}

TEST_F(CalculationBatchTest, MemberThrowingStopsComputingAndTheMembersBeforeItKeepTheirBars) {
    const std::uint64_t m1 = AddMember(L"KL1");
    const std::uint64_t bad = AddMember(L"KL3", true);
    const std::uint64_t m3 = AddMember(L"KL4");
    CalcMemberList = {m1, bad, m3};
    host.modules = {{L"ALPHA", &EntryA}, {L"GAMMA", &EntryC}};

    RunCalculationBatch(host);

    EXPECT_EQ(g_events,
              (std::vector<std::string>{"A:10", "C:10", "member:KL1", "member:KL3", "A:11", "C:11"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"计算构件 KL3 时出错！\n程序集：BatchMember");
    EXPECT_EQ(boxes[0].caption, L"Quarnel3D模板");
    // Committed: the first member keeps its new bars; the one after the failure was not
    // computed.
    EXPECT_EQ(BarsOf(m1), 1);
    // The failing member threw before its count went up, and the third was never reached, so both
    // read 0 for different reasons.
    EXPECT_EQ(BarsOf(bad), 0);
    EXPECT_EQ(BarsOf(m3), 0);
    EXPECT_FALSE(db.CurrentTransaction().IsOpen());
    EXPECT_TRUE(CalcMemberList.empty());
    // No step for the failed member, the dialog still closes.
    EXPECT_EQ(progress.events, (std::vector<std::string>{"start:3", "step", "finish"}));
}

TEST_F(CalculationBatchTest, BothFailuresInOneBatchAreReportedInOrder) {
    const std::uint64_t bad = AddMember(L"Z9", true);
    CalcMemberList = {bad};
    host.modules = {{L"BETA", &EntryB}, {L"GAMMA", &EntryC}};

    RunCalculationBatch(host);

    // An ASSERT, because the lines below index both boxes. The module's report comes first, as
    // code 10 is sent before any member is computed.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, L"计算模块 BETA 时出错！");
    EXPECT_EQ(boxes[1].text, L"计算构件 Z9 时出错！\n程序集：BatchMember");
    EXPECT_EQ(g_events, (std::vector<std::string>{"B:10", "member:Z9", "B:11"}));
}

TEST_F(CalculationBatchTest, IdZeroAndIdsNamingNoMemberAreSkippedButCountAsSteps) {
    const std::uint64_t m1 = AddMember(L"KL1");
    const std::uint64_t floorId = db.CurrentFloorId(); // an object, but no member
    // Four entries: zero, a real member, the floor's own id and an id that names nothing. Only the
    // second is computed, but the progress still counts four steps.
    CalcMemberList = {0, m1, floorId, 0x7FFFFFFFull};

    RunCalculationBatch(host);

    EXPECT_EQ(g_events, (std::vector<std::string>{"member:KL1"}));
    EXPECT_EQ(progress.events, (std::vector<std::string>{"start:4", "step", "step", "step", "step", "finish"}));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(BarsOf(m1), 1);
}

TEST_F(CalculationBatchTest, EmptyListStillSendsBothCodesAndShowsAMarquee) {
    host.modules = {{L"ALPHA", &EntryA}};

    RunCalculationBatch(host);

    EXPECT_EQ(g_events, (std::vector<std::string>{"A:10", "A:11"}));
    // With no ids the progress starts at 0 and gets no step, but it must still be finished.
    EXPECT_EQ(progress.events, (std::vector<std::string>{"start:0", "finish"}));
    EXPECT_FALSE(db.CurrentTransaction().IsOpen());
}

TEST_F(CalculationBatchTest, ModuleThrowingAtEndDoesNotKeepTheOthersFromHearingItOrTheCommit) {
    const std::uint64_t m1 = AddMember(L"KL1");
    CalcMemberList = {m1};
    host.modules = {{L"ALPHA", &EntryA}, {L"ENDFAIL", &EntryThrowsAtEnd}, {L"GAMMA", &EntryC}};

    RunCalculationBatch(host);

    // E throws at code 11 between A and C, and "C:11" must still follow it.
    EXPECT_EQ(g_events, (std::vector<std::string>{"A:10", "E:10", "C:10", "member:KL1", "A:11", "E:11", "C:11"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"计算模块 ENDFAIL 时出错！");
    EXPECT_EQ(BarsOf(m1), 1);
    EXPECT_FALSE(db.CurrentTransaction().IsOpen());
    EXPECT_TRUE(CalcMemberList.empty());
}

TEST_F(CalculationBatchTest, ContextCarriesTheTransactionTheListAndNoPartitionsForAPlainFloor) {
    const std::uint64_t m1 = AddMember(L"KL1");
    CalcMemberList = {m1};
    host.modules = {{L"ALPHA", &EntryA}};

    RunCalculationBatch(host);

    EXPECT_NE(g_seenContext.transaction, nullptr);
    // Module and member must get the same transaction, so that their changes are committed
    // together. Only the addresses are compared, as the transaction has ended by now.
    EXPECT_EQ(g_seenContext.transaction, BatchMember::seenTransaction);
    // The context points to the global list itself, not to a copy; the address still matches after
    // the batch has emptied the list.
    EXPECT_EQ(g_seenContext.members, &CalcMemberList);
    EXPECT_EQ(g_seenContext.partitionEdges, nullptr);
    EXPECT_EQ(g_seenContext.partitions, nullptr);
    EXPECT_EQ(BatchMember::seenEdges, nullptr);
    EXPECT_EQ(BatchMember::seenPartitions, nullptr);
}

// Two squares side by side share an edge.
void AddSquare(sys::PartitionTask& task, double x0) {
    // With x0 = 0 the right side lies on x = 1000, from y = 0 to 1000; the square made with x0 =
    // 1000 has its left side on that same line.
    task.AddPath({{x0, 0}, {x0 + 1000, 0}, {x0 + 1000, 1000}, {x0, 1000}}, nullptr);
}

TEST_F(CalculationBatchTest, PartitionsAreHandedOnlyWithTwoPathsAndSharedEdges) {
    const std::uint64_t m1 = AddMember(L"KL1");
    host.modules = {{L"ALPHA", &EntryA}};
    sys::PartitionTask& task = Floor().Partitions();
    AddSquare(task, 0);
    AddSquare(task, 1000);

    CalcMemberList = {m1};
    RunCalculationBatch(host);

    // Must come first: if both pointers were null, the comparison of the member's edges with the
    // module's would pass without proving anything.
    ASSERT_NE(g_seenContext.partitionEdges, nullptr);
    EXPECT_EQ(g_seenContext.partitions, &task);
    EXPECT_EQ(BatchMember::seenEdges, g_seenContext.partitionEdges);
    EXPECT_EQ(BatchMember::seenPartitions, static_cast<sys::PartitionObj*>(&task));
}

TEST(MemberFamilyRankTest, FirstCharacterOfTheDisplayNameGivesTheRank) {
    // Only the first character counts: "基础梁" ranks 1 by its "基", not 4 for the "梁" it ends with.
    // Null gives 0, while an empty or unknown name gives 255.
    const std::pair<const wchar_t*, int> cases[] = {
        {nullptr, 0},   {L"承台", 1}, {L"独立基础", 1}, {L"筏板", 1}, {L"基础梁", 1}, {L"条形基础", 1},
        {L"自定义基础", 1}, {L"柱", 2}, {L"墙", 3},       {L"梁", 4},   {L"底板", 5},     {L"盖板", 6},
        {L"楼梯", 255}, {L"", 255},    {L"Beam", 255},
    };
    // Narrow prints Chinese names as question marks, so the rank values tell more about a failing
    // case than the name does. Null is replaced first, as Narrow needs a string.
    for (const auto& [name, rank] : cases)
        EXPECT_EQ(MemberFamilyRank(name), rank) << (name ? Narrow(name) : "null");
}

} // namespace
