// The caps' bottom-cover row: the project's cover in brackets for 0, typed covers kept only
// from 10 to 250.
#include <gtest/gtest.h>

#include "plugins/haldric/common/bottom_cover.h"
#include "plugins/korvath/common/tests/host_doubles.h"

namespace haldric {
namespace {

TEST(BottomCover, ZeroShowsTheProjectsCover) {
    korvath::testing::HostFixture host;
    host.document.covers[0] = 40;
    EXPECT_EQ(BottomCoverText(0), L"按设置[40]");
    EXPECT_EQ(BottomCoverText(50), L"50");
}

TEST(BottomCover, TypedCoversOutsideTheirRangeFallBackToZero) {
    const struct {
        const wchar_t* text;
        unsigned cover;
    } cases[] = {{L"5", 0},    {L"300", 0}, {L"40", 40}, {L"10", 10},      {L"250", 250}, {L"250.9", 250},
                 {L"9.99", 0}, {L"", 0},    {L"abc", 0}, {L"按设置[40]", 0}, {L"1e300", 0}, {L"-40", 0}};
    for (const auto& c : cases) EXPECT_EQ(BottomCoverFromText(c.text), c.cover) << c.cover;
}

} // namespace
} // namespace haldric
