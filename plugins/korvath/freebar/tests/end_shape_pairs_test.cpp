// The picker's preset pairs: what a typed text becomes and how the pairs are shown again.
#include <gtest/gtest.h>

#include "plugins/korvath/freebar/end_shape_pairs.h"

namespace korvath {
namespace {

TEST(EndShapePairs, AnglesWithALengthAreHeldAndTheTextReadsBack) {
    struct Case {
        const wchar_t* typed;
        EndShapePairs pairs;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"90 200", {{90, 200}}, L"90 200"},
        {L"90 300,90 200", {{90, 300}, {90, 200}}, L"90 300,90 200"},
        {L"45 300，-45 200", {{45, 300}, {-45, 200}}, L"45 300,-45 200"},
        {L"5 200", {{10, 200}}, L"10 200"},
        {L"200 200", {{170, 200}}, L"170 200"},
        {L"-5 200", {{-10, 200}}, L"-10 200"},
        {L"-300 150", {{-170, 150}}, L"-170 150"},
        // A length of 0 is written as nothing, as the notation writes every 0.
        {L"5", {{5, 0}}, L"5 "},
        {L"", {}, L""},
        {L"1 1,2 2,3 3,4 4,5 5,6 6", {{10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5}}, L"10 1,10 2,10 3,10 4,10 5"},
    };
    for (const Case& c : cases) {
        EndShapePairs pairs{{1, 1}};
        EXPECT_EQ(ParseEndShapePairs(c.typed, &pairs), static_cast<int>(c.pairs.size())) << c.typed;
        EXPECT_EQ(pairs, c.pairs) << c.typed;
        EXPECT_EQ(FormatEndShapePairs(pairs), c.shown) << c.typed;
    }
    EXPECT_EQ(ParseEndShapePairs(L"90 200", nullptr), 0);
}

} // namespace
} // namespace korvath
