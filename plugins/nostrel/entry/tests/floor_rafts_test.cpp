// The rafts that a new pit, added bar or raft is weighed against: the floor's rafts alone, in
// the floor's order, whatever else stands on it or is missing from the transaction.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/calc/tests/storing_database.h"
#include "plugins/nostrel/entry/floor_rafts.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_raft.h"

namespace nostrel {
namespace {

TEST(FloorRafts, TheFloorsRaftsInItsOrderAndNothingElse) {
    testing::StoringHost host;
    auto first = testing::MakeRaft(testing::Rectangle(0, 0, 6000, 6000), 500);
    auto second = testing::MakeRaft(testing::Rectangle(8000, 0, 9000, 1000), 300);
    ZrdCatch pit;
    constexpr std::uint64_t kNotInTheTransaction = 90001;
    host.floor.entities = {host.database.Store(second.get()), host.database.Store(&pit), kNotInTheTransaction,
                           host.database.Store(first.get())};
    EXPECT_EQ(RaftsOnFloor(host.database, &host.floor),
              (std::vector<const ZrdRaft*>{second.get(), first.get()}));
}

TEST(FloorRafts, NoFloorOrAnEmptyOneHasNoRafts) {
    testing::StoringHost host;
    EXPECT_TRUE(RaftsOnFloor(host.database, nullptr).empty());
    EXPECT_TRUE(RaftsOnFloor(host.database, &host.floor).empty());
}

} // namespace
} // namespace nostrel
