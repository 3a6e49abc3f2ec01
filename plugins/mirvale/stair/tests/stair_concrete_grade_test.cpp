// The concrete grade a stair reports: its floor's grade for the other members, and the
// project's when its floor is not found.
#include <cstdint>

#include <gtest/gtest.h>

#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/stair/tests/stair_rebar_project.h"

namespace mirvale {
namespace {

TEST(StairConcreteGrade, TheFloorsOtherMembersGradeOrTheProjectsWithoutTheFloor) {
    testing::BarProject project;
    project.database().floor.concreteGrades[6] = 25;
    project.app.document.projectGrades[6] = 35;
    project.app.document.projectGrades[4] = 40;
    const struct {
        std::uint64_t floor;
        int grade;
    } cases[] = {
        {testing::BarDatabase::kFloor, 25}, // the floor's byte of the other members, not the beams' 30
        {777, 35},                          // no floor of that id: the project's other members
        {0, 35},                            // on no floor
    };
    for (const auto& c : cases) {
        CMirvale_SP sp;
        CMirvale_JD jd;
        sp.SetBlockHandle(c.floor);
        jd.SetBlockHandle(c.floor);
        EXPECT_EQ(sp.ConcreteGrade(), c.grade) << c.floor;
        EXPECT_EQ(jd.ConcreteGrade(), c.grade) << c.floor;
    }
}

} // namespace
} // namespace mirvale
