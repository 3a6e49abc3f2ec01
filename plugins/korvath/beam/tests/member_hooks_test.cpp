// The members' virtuals that reach the calculations and the editor above them go through what
// the module hands over: with nothing handed over they change nothing (a program that links
// the members alone), and with a hook set they hand it the member and every argument as they
// were given.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"
#include "tolvek/sys/rebar/rebar_calculation_hook.h"

namespace korvath {
namespace {

// What the last hook was called with.
struct MemberHookCall {
    const void* member = nullptr;
    sys::Transaction* transaction = nullptr;
    const std::vector<sys::PartitionEdge>* edges = nullptr;
    sys::PartitionObj* partitions = nullptr;
    int startTick = 0;
    int calls = 0;
};

MemberHookCall lastMemberHookCall;

template <typename Member>
void RecordMemberHookCall(Member& member, sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                          sys::PartitionObj* partitions, int startTick) {
    lastMemberHookCall = {&member, transaction, edges, partitions, startTick, lastMemberHookCall.calls + 1};
}

void RecordBeamEditorCall(ZrdFoucs& beam) {
    lastMemberHookCall = {&beam, nullptr, nullptr, nullptr, 0, lastMemberHookCall.calls + 1};
}

// Sets a hook for the test and puts back what the program had handed over.
template <typename Hook>
class MemberHookScope {
public:
    MemberHookScope(Hook& hook, Hook value) : hook_(hook), kept_(hook) { hook_ = value; }
    ~MemberHookScope() { hook_ = kept_; }
    MemberHookScope(const MemberHookScope&) = delete;
    MemberHookScope& operator=(const MemberHookScope&) = delete;

private:
    Hook& hook_;
    Hook kept_;
};

// Stand-ins that the members only pass on: distinct addresses, never read.
alignas(16) unsigned char transactionStandIn[16];
alignas(16) unsigned char partitionsStandIn[16];

template <typename Member, typename Hook>
void ExpectComputeRebarHandsOver(Hook& hook) {
    Member member;
    {
        const MemberHookScope<Hook> none(hook, nullptr);
        lastMemberHookCall = {};
        member.ComputeRebar(nullptr, nullptr, nullptr, 7);
        EXPECT_EQ(lastMemberHookCall.calls, 0);
        EXPECT_TRUE(member.rebarIds.empty());
    }
    const MemberHookScope<Hook> recording(hook, &RecordMemberHookCall<Member>);
    auto* transaction = reinterpret_cast<sys::Transaction*>(transactionStandIn);
    auto* partitions = reinterpret_cast<sys::PartitionObj*>(partitionsStandIn);
    const std::vector<sys::PartitionEdge> edges(2);
    lastMemberHookCall = {};
    static_cast<sys::ZrRebarOwner&>(member).ComputeRebar(transaction, &edges, partitions, 4711);
    EXPECT_EQ(lastMemberHookCall.calls, 1);
    EXPECT_EQ(lastMemberHookCall.member, &member);
    EXPECT_EQ(lastMemberHookCall.transaction, transaction);
    EXPECT_EQ(lastMemberHookCall.edges, &edges);
    EXPECT_EQ(lastMemberHookCall.partitions, partitions);
    EXPECT_EQ(lastMemberHookCall.startTick, 4711);
}

TEST(MemberHooks, TheBeamsCalculationIsWhatWasHandedOver) {
    ExpectComputeRebarHandsOver<ZrdFoucs>(sys::RebarCalculationHook<ZrdFoucs>());
}

TEST(MemberHooks, TheFootingsCalculationIsWhatWasHandedOver) {
    ExpectComputeRebarHandsOver<ZrdFoot>(sys::RebarCalculationHook<ZrdFoot>());
}

TEST(MemberHooks, ThePileBeamsCalculationIsWhatWasHandedOver) {
    ExpectComputeRebarHandsOver<ZrdPileBeam>(sys::RebarCalculationHook<ZrdPileBeam>());
}

TEST(MemberHooks, TheBeamsEditActionOpensWhatWasHandedOver) {
    ZrdFoucs beam;
    {
        const MemberHookScope<sys::EditorOpener<ZrdFoucs>> none(sys::EditorOpenerHook<ZrdFoucs>(), nullptr);
        lastMemberHookCall = {};
        beam.OpenEditor();
        EXPECT_EQ(lastMemberHookCall.calls, 0);
    }
    const MemberHookScope<sys::EditorOpener<ZrdFoucs>> recording(sys::EditorOpenerHook<ZrdFoucs>(),
                                                                  &RecordBeamEditorCall);
    lastMemberHookCall = {};
    static_cast<sys::Entity&>(beam).OpenEditor();
    EXPECT_EQ(lastMemberHookCall.calls, 1);
    EXPECT_EQ(lastMemberHookCall.member, &beam);
}

} // namespace
} // namespace korvath
