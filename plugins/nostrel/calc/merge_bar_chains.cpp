/*
 * Joins chains of bar runs whose positions follow on from each other, whose pieces and bends match
 * and whose lengths stay equal or change by a steady step. Runs are moved into the chain listed
 * first and the other chain is erased.
 */
#include "plugins/nostrel/calc/merge_bar_chains.h"

#include <cstdlib>

namespace nostrel {

namespace {

constexpr long long kLengthTolerance = 3;

bool SameJoints(const RaftBarRun& a, const RaftBarRun& b) {
    if (a.pieces.size() != b.pieces.size()) return false;
    for (std::size_t i = 0; i < a.pieces.size(); ++i)
        if (!a.pieces[i].Equals(b.pieces[i])) return false;
    return a.startBends.Equals(b.startBends) && a.endBends.Equals(b.endBends);
}

bool Continues(const BarChain& earlier, const BarChain& later) {
    if (earlier.empty() || later.empty()) return false;
    const RaftBarRun& last = earlier.back();
    const RaftBarRun& first = later.front();
    if (first.posIndex != last.posIndex + 1 || !SameJoints(last, first)) return false;
    const long long l = last.straightLength;
    const long long f = first.straightLength;
    if (std::llabs(l - f) < kLengthTolerance) return true;
    // Lengths 1000, then 1050 and 1101, step by 50 and 51, which passes. Two single runs of
    // unequal length show no step and stay apart.
    if (later.size() >= 2) return std::llabs((f - l) - (later[1].straightLength - f)) <= kLengthTolerance;
    if (earlier.size() >= 2) {
        const long long before = earlier[earlier.size() - 2].straightLength;
        return std::llabs((f - l) - (l - before)) <= kLengthTolerance;
    }
    return false;
}

} // namespace

void MergeBarChains(std::vector<BarChain>& chains) {
    if (chains.size() < 2) return;
    std::size_t i = 0;
    while (i < chains.size()) {
        bool joined = false;
        // The search restarts after a join because the new end may continue into a chain skipped
        // before: with positions 1-2, 5-6, 3-4 the first takes the third chain, then the second.
        for (std::size_t j = i + 1; j < chains.size(); ++j) {
            if (!Continues(chains[i], chains[j])) continue;
            for (RaftBarRun& run : chains[j])
                chains[i].push_back(std::move(run));
            chains.erase(chains.begin() + static_cast<std::ptrdiff_t>(j));
            joined = true;
            break;
        }
        if (!joined) ++i;
    }
}

} // namespace nostrel
