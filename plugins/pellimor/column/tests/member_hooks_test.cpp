// The members' virtuals that reach the calculation and the editors above them go through what
// the module hands over: with nothing handed over they change nothing (a program that links
// the members alone), and with a hook set they hand it the member and every argument as they
// were given.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"
#include "tolvek/sys/rebar/rebar_calculation_hook.h"

namespace pellimor {
namespace {

// What the last hook was called with.
struct PellimorHookCall {
    const void* member = nullptr;
    sys::Transaction* transaction = nullptr;
    const std::vector<sys::PartitionEdge>* edges = nullptr;
    sys::PartitionObj* partitions = nullptr;
    int startTick = 0;
    int calls = 0;
};

PellimorHookCall lastPellimorHookCall;

void RecordColumnCalculation(CZhuGouJian& column, sys::Transaction* transaction,
                             const std::vector<sys::PartitionEdge>* edges, sys::PartitionObj* partitions,
                             int startTick) {
    lastPellimorHookCall = {&column, transaction, edges, partitions, startTick, lastPellimorHookCall.calls + 1};
}

template <typename Member>
void RecordEditorOpened(Member& member) {
    lastPellimorHookCall = {&member, nullptr, nullptr, nullptr, 0, lastPellimorHookCall.calls + 1};
}

// Sets a hook for the test and puts back what the program had handed over.
template <typename Hook>
class PellimorHookScope {
public:
    PellimorHookScope(Hook& hook, Hook value) : hook_(hook), kept_(hook) { hook_ = value; }
    ~PellimorHookScope() { hook_ = kept_; }
    PellimorHookScope(const PellimorHookScope&) = delete;
    PellimorHookScope& operator=(const PellimorHookScope&) = delete;

private:
    Hook& hook_;
    Hook kept_;
};

// Stand-ins that the column only passes on: distinct addresses, never read.
alignas(16) unsigned char pellimorTransactionStandIn[16];
alignas(16) unsigned char pellimorPartitionsStandIn[16];

TEST(PellimorMemberHooks, TheColumnsCalculationIsWhatWasHandedOver) {
    CZhuGouJian column;
    {
        const PellimorHookScope<sys::RebarCalculation<CZhuGouJian>> none(sys::RebarCalculationHook<CZhuGouJian>(), nullptr);
        lastPellimorHookCall = {};
        column.ComputeRebar(nullptr, nullptr, nullptr, 7);
        EXPECT_EQ(lastPellimorHookCall.calls, 0);
        EXPECT_FALSE(column.HasBars());
    }
    const PellimorHookScope<sys::RebarCalculation<CZhuGouJian>> recording(sys::RebarCalculationHook<CZhuGouJian>(),
                                                              &RecordColumnCalculation);
    auto* transaction = reinterpret_cast<sys::Transaction*>(pellimorTransactionStandIn);
    auto* partitions = reinterpret_cast<sys::PartitionObj*>(pellimorPartitionsStandIn);
    const std::vector<sys::PartitionEdge> edges(2);
    lastPellimorHookCall = {};
    static_cast<sys::ZrRebarOwner&>(column).ComputeRebar(transaction, &edges, partitions, 4711);
    EXPECT_EQ(lastPellimorHookCall.calls, 1);
    EXPECT_EQ(lastPellimorHookCall.member, &column);
    EXPECT_EQ(lastPellimorHookCall.transaction, transaction);
    EXPECT_EQ(lastPellimorHookCall.edges, &edges);
    EXPECT_EQ(lastPellimorHookCall.partitions, partitions);
    EXPECT_EQ(lastPellimorHookCall.startTick, 4711);
}

template <typename Member, typename Hook>
void ExpectEditActionOpens(Hook& hook, Hook recorder) {
    Member member;
    {
        const PellimorHookScope<Hook> none(hook, nullptr);
        lastPellimorHookCall = {};
        member.OpenEditor();
        EXPECT_EQ(lastPellimorHookCall.calls, 0);
    }
    const PellimorHookScope<Hook> recording(hook, recorder);
    lastPellimorHookCall = {};
    static_cast<sys::Entity&>(member).OpenEditor();
    EXPECT_EQ(lastPellimorHookCall.calls, 1);
    EXPECT_EQ(lastPellimorHookCall.member, &member);
}

TEST(PellimorMemberHooks, EachEditActionOpensWhatWasHandedOver) {
    ExpectEditActionOpens<CZhuGouJian>(sys::EditorOpenerHook<CZhuGouJian>(), &RecordEditorOpened<CZhuGouJian>);
    ExpectEditActionOpens<CZaoXingGouJian>(sys::EditorOpenerHook<CZaoXingGouJian>(),
                                           &RecordEditorOpened<CZaoXingGouJian>);
    // A sill is a door member: the door members' opener takes the base.
    ExpectEditActionOpens<CMenKanGouJian>(sys::EditorOpenerHook<CRenFangGouJian>(),
                                          &RecordEditorOpened<CRenFangGouJian>);
}

// A cap is no entity: the column's and the placement window's 编辑 call its OpenEditor alone.
TEST(PellimorMemberHooks, TheCapsEditActionOpensWhatWasHandedOver) {
    CZhuMao_ZuJian cap;
    {
        const PellimorHookScope<sys::EditorOpener<CZhuMao_ZuJian>> none(sys::EditorOpenerHook<CZhuMao_ZuJian>(),
                                                                        nullptr);
        lastPellimorHookCall = {};
        cap.OpenEditor();
        EXPECT_EQ(lastPellimorHookCall.calls, 0);
    }
    const PellimorHookScope<sys::EditorOpener<CZhuMao_ZuJian>> recording(sys::EditorOpenerHook<CZhuMao_ZuJian>(),
                                                                         &RecordEditorOpened<CZhuMao_ZuJian>);
    lastPellimorHookCall = {};
    cap.OpenEditor();
    EXPECT_EQ(lastPellimorHookCall.calls, 1);
    EXPECT_EQ(lastPellimorHookCall.member, &cap);
}

} // namespace
} // namespace pellimor
