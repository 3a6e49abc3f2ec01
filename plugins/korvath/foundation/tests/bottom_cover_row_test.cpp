// The bottom cover row that the footing, the strip footing and the block and beam pile caps share.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/foundation/bottom_cover_row.h"

namespace korvath {
namespace {

TEST(BottomCoverRow, ATypedCoverIsTruncatedAndHeldToTenTo250OrTheProjects) {
    const struct {
        const wchar_t* typed;
        int cover;
    } cases[] = {
        {L"40.9", 40}, {L"10", 10}, {L"250", 250}, // truncated, the limits themselves kept
        {L"9.99", 0}, {L"-20", 0},                 // below 10: the project's
        {L"300", 250}, {L"1e300", 250}, {L"inf", 250}, // above 250: 250, however far
        {L"", 0}, {L"abc", 0}, {L"nan", 0},        // no number: the project's
        {L"60mm", 60},                             // the number before the unit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(BottomCoverFromText(c.typed), c.cover);
    }
}

TEST(BottomCoverRow, OnlyTheCoverRowIsTakenAndShowsTheProjectsCoverForZero) {
    testing::HostFixture host;
    host.document.covers[0] = 40;
    std::uint8_t cover = 70;
    std::wstring shown = L"kept";
    EXPECT_FALSE(ApplyBottomCoverRow(L"顶标高(m)", L"30", &cover, &shown));
    EXPECT_EQ(cover, 70);
    EXPECT_EQ(shown, L"kept");
    ASSERT_TRUE(ApplyBottomCoverRow(L"底保护层", L"5", &cover, &shown));
    EXPECT_EQ(cover, 0);
    EXPECT_EQ(shown, L"按设置[40]");
    ASSERT_TRUE(ApplyBottomCoverRow(L"底保护层", L"120", &cover, &shown));
    EXPECT_EQ(cover, 120);
    EXPECT_EQ(shown, L"120");
}

} // namespace
} // namespace korvath
