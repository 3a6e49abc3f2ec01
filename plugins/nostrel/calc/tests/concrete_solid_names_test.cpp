// The names of one run of concrete solids and the pattern the next run starts from.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/concrete_solid_names.h"

namespace nostrel {
namespace {

TEST(ConcreteSolidNames, APlusCounterNamesEachAndTheNextRunGoesOn) {
    std::wstring pattern = L"JCTong1+";
    EXPECT_EQ(NameConcreteSolids(pattern, 3),
              (std::vector<std::wstring>{L"JCTong1", L"JCTong2", L"JCTong3"}));
    EXPECT_EQ(NameConcreteSolids(pattern, 1), (std::vector<std::wstring>{L"JCTong4"}));
}

TEST(ConcreteSolidNames, ADoublePlusCounterNamesTheWholeRunAlike) {
    std::wstring pattern = L"T5++";
    EXPECT_EQ(NameConcreteSolids(pattern, 2), (std::vector<std::wstring>{L"T5", L"T5"}));
    EXPECT_EQ(NameConcreteSolids(pattern, 1), (std::vector<std::wstring>{L"T6"}));
}

} // namespace
} // namespace nostrel
