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

// The "++" reading writes its numbers without leading zeros and leaves out a number of 0; the
// "+" reading keeps the digits as typed.
TEST(ConcreteSolidNames, ADoublePlusPatternWritesItsNumbersWithoutLeadingZeros) {
    struct Case {
        const wchar_t* pattern;
        const wchar_t* name;
        const wchar_t* next;
    } cases[] = {
        {L"JC01++", L"JC1", L"JC2++"},
        {L"A007B09++", L"A7B9", L"A7B10++"},
        {L"B0-2++", L"B-2", L"B-3++"},
    };
    for (const Case& c : cases) {
        std::wstring pattern = c.pattern;
        EXPECT_EQ(NameConcreteSolids(pattern, 2), (std::vector<std::wstring>(2, c.name))) << c.pattern;
        EXPECT_EQ(pattern, c.next) << c.pattern;
    }
    std::wstring plus = L"JC01+";
    EXPECT_EQ(NameConcreteSolids(plus, 2), (std::vector<std::wstring>{L"JC01", L"JC02"}));
    EXPECT_EQ(plus, L"JC03+");
}

} // namespace
} // namespace nostrel
