// Joining the bar chains of a raft bar object's layout.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/merge_bar_chains.h"

namespace nostrel {
namespace {

// Positions count up from the first one, so Chain(4, {1000, 1100}) holds positions 4 and 5. The
// joints are left as a new run has them, hence alike in all chains.
BarChain Chain(int firstPosition, std::vector<int> lengths) {
    BarChain chain;
    for (int length : lengths) {
        RaftBarRun run;
        run.posIndex = firstPosition++;
        run.straightLength = length;
        chain.push_back(std::move(run));
    }
    return chain;
}

std::vector<std::size_t> Sizes(const std::vector<BarChain>& chains) {
    std::vector<std::size_t> sizes;
    for (const BarChain& c : chains)
        sizes.push_back(c.size());
    return sizes;
}

TEST(MergeChains, EqualLengthsOrAStepThatGoesOnJoin) {
    struct Case {
        std::vector<int> first, second;
        bool joined;
    };
    // Single bars join up to a difference of 2 mm. Longer chains have a step to carry on: 1000,
    // 1100, 1200 goes on to 1300 and 1400, but not to 1300 and 1500.
    for (const Case& c :
         {Case{{2000}, {2002}, true}, Case{{2000}, {2003}, false},
          Case{{1000, 1100, 1200}, {1300, 1400}, true}, Case{{1000, 1100, 1200}, {1300, 1500}, false},
          Case{{1000, 1100, 1200}, {1300}, true}, Case{{2000, 2000}, {2003, 2006}, true}}) {
        // The second chain starts right after the first, so only the lengths decide.
        std::vector<BarChain> chains = {Chain(4, c.first),
                                        Chain(4 + static_cast<int>(c.first.size()), c.second)};
        MergeBarChains(chains);
        EXPECT_EQ(chains.size(), c.joined ? 1u : 2u) << c.first.back() << " " << c.second.front();
    }
}

TEST(MergeChains, AGapInThePositionsOrOtherJointsKeepThemApart) {
    std::vector<BarChain> gap = {Chain(4, {2000}), Chain(6, {2000})};
    MergeBarChains(gap);
    EXPECT_EQ(gap.size(), 2u);
    std::vector<BarChain> joints = {Chain(4, {2000}), Chain(5, {2000})};
    // Positions 4 and 5 and equal lengths would join; one more piece prevents it.
    joints[1][0].pieces.emplace_back();
    MergeBarChains(joints);
    EXPECT_EQ(joints.size(), 2u);
}

TEST(MergeChains, AJoinedChainIsTestedAgainstTheOnesAfterIt) {
    // Position 1 takes in 2, and only then does the chain starting at 3 follow on. The 900 bar at
    // 5 comes next in position but not in length.
    std::vector<BarChain> chains = {Chain(1, {1000}), Chain(5, {900}), Chain(2, {1000}),
                                    Chain(3, {1000, 1000})};
    MergeBarChains(chains);
    EXPECT_EQ(Sizes(chains), (std::vector<std::size_t>{4, 1}));
    EXPECT_EQ(chains[0].back().posIndex, 4);
}

} // namespace
} // namespace nostrel
