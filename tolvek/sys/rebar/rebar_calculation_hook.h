// RebarCalculationHook: a member's bar calculation needs the rules, the floor's caches and the
// batch, which sit above the member in its module; the calculation hands itself over when the
// module loads, and until then the member's ComputeRebar changes nothing (a program that links
// the members alone, such as a record fuzz target, calculates nothing). One hook per member
// class and plug-in: the plug-ins keep their symbols to themselves.
#pragma once

#include <vector>

namespace sys {

class PartitionObj;
class Transaction;
struct PartitionEdge;

// What ZrRebarOwner::ComputeRebar is asked to do, for one member of class Member.
template <class Member>
using RebarCalculation = void (*)(Member& member, Transaction* transaction,
                                  const std::vector<PartitionEdge>* edges, PartitionObj* partitions,
                                  int startTick);

// The calculation handed over for Member; null until then.
template <class Member> RebarCalculation<Member>& RebarCalculationHook() {
    static RebarCalculation<Member> calculation = nullptr;
    return calculation;
}

// A member's ComputeRebar: the calculation handed over, if any.
template <class Member>
void ComputeThroughHook(Member& member, Transaction* transaction, const std::vector<PartitionEdge>* edges,
                        PartitionObj* partitions, int startTick) {
    if (RebarCalculation<Member> calculate = RebarCalculationHook<Member>())
        calculate(member, transaction, edges, partitions, startTick);
}

} // namespace sys
