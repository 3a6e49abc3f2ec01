// The raft owner list: the raft filed for a member is the one a walk of the pairs finds first.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "plugins/nostrel/raft/raft_owner_list.h"

namespace nostrel {
namespace {

using Pairs = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

// The first pair naming member, by walking the list; 0 for none.
std::uint64_t FirstByWalking(const Pairs& pairs, std::uint64_t member) {
    for (const auto& [owned, raft] : pairs)
        if (owned == member) return raft;
    return 0;
}

TEST(RaftOwners, TheRaftFiledForEachMemberIsTheFirstPairsAsAWalkFindsIt) {
    const Pairs cases[] = {
        {},
        {{7, 1}},
        // a pit on two touching rafts: named twice, the first raft counts
        {{7, 1}, {8, 1}, {7, 2}},
        // a raft nested in another names the pier again after a third member
        {{9, 3}, {5, 3}, {9, 4}, {5, 4}, {9, 3}},
        {{4, 0}, {4, 6}},
    };
    for (const Pairs& pairs : cases) {
        RaftOwners owners;
        for (const auto& [member, raft] : pairs)
            owners.emplace_back(member, raft);
        EXPECT_TRUE(owners == pairs);
        for (std::uint64_t member = 0; member <= 10; ++member)
            EXPECT_EQ(owners.RaftOf(member), FirstByWalking(pairs, member)) << member;
    }
}

TEST(RaftOwners, AClearedListFilesTheNextRunsPairsOnly) {
    RaftOwners owners;
    owners.emplace_back(7, 1);
    owners.clear();
    EXPECT_TRUE(owners.empty());
    EXPECT_EQ(owners.RaftOf(7), 0u);
    owners.emplace_back(7, 2);
    EXPECT_EQ(owners.RaftOf(7), 2u);
    EXPECT_TRUE(owners == (Pairs{{7, 2}}));
}

} // namespace
} // namespace nostrel
