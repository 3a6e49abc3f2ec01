// The queries other modules put to every raft member alike: the floor's seismic grade, the
// member's own concrete grade and the model's heights, which need the member's faces.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/geometry/point3d.h"

namespace nostrel {
namespace {

TEST(RaftMemberQueries, EveryMemberAnswersTheGradesAndNeedsFacesForHeights) {
    std::vector<std::unique_ptr<ZrdBase>> members;
    members.push_back(std::make_unique<ZrdRaft>());
    members.push_back(std::make_unique<ZrdCatch>());
    members.push_back(std::make_unique<ZrdZD>());
    members.push_back(std::make_unique<ZrdDJ>());
    for (const auto& member : members) {
        std::int32_t grade = -1;
        ASSERT_TRUE(member->GetProperty(1002, &grade)) << member->ClassName();
        EXPECT_EQ(grade, member->ConcreteGrade()) << member->ClassName();
        grade = -1;
        EXPECT_TRUE(member->GetProperty(1001, &grade)) << member->ClassName();
        EXPECT_NE(grade, -1) << member->ClassName();
        sys::Point3d at(100, 100, 0);
        EXPECT_FALSE(member->GetProperty(9, &at)) << member->ClassName() << ": no faces, no heights";
        EXPECT_FALSE(member->GetProperty(4321, &grade)) << member->ClassName();
    }
}

} // namespace
} // namespace nostrel
