// The bottom cover row that the footing, the strip footing and the block and beam pile caps share.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/foundation/bottom_cover_row.h"

namespace korvath {
namespace {

// A typed cover is the whole part of the number at the front of the text: below 10 it is 0,
// the project's, above 250 it is 250; nothing is refused and nothing said.
TEST(BottomCoverRow, ATypedCoverIsItsLeadingNumberHeldTo10To250) {
    const struct {
        const wchar_t* typed;
        int cover;
    } cases[] = {
        {L"10", 10}, {L"250", 250}, {L"60mm", 60}, {L"40.9", 40}, {L"0", 0},       {L"", 0},
        {L"按设置[40]", 0}, {L"5", 0}, {L"9.99", 0}, {L"-20", 0},  {L"300", 250}, {L"250.9", 250},
        {L"1e300", 250}, {L"abc", 0}, {L" 35", 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        EXPECT_EQ(TypedBottomCover(c.typed), c.cover);
    }
}

TEST(BottomCoverRow, OnlyTheCoverRowIsTakenAndShowsTheProjectsCoverForZero) {
    testing::HostFixture host;
    host.document.covers[0] = 40;
    std::uint8_t cover = 70;
    std::wstring shown = L"kept";
    EXPECT_EQ(ApplyBottomCoverRow(L"顶标高(m)", L"30", &cover, &shown), std::nullopt);
    EXPECT_EQ(cover, 70);
    EXPECT_EQ(shown, L"kept");
    EXPECT_EQ(ApplyBottomCoverRow(L"底保护层", L"5", &cover, &shown), std::optional<bool>(true));
    EXPECT_EQ(cover, 0) << "below 10: the project's cover";
    EXPECT_EQ(shown, L"按设置[40]");
    EXPECT_EQ(ApplyBottomCoverRow(L"底保护层", L"300", &cover, &shown), std::optional<bool>(true));
    EXPECT_EQ(cover, 250);
    EXPECT_EQ(shown, L"250");
    EXPECT_EQ(ApplyBottomCoverRow(L"底保护层", L"120", &cover, &shown), std::optional<bool>(true));
    EXPECT_EQ(cover, 120);
    EXPECT_EQ(shown, L"120");
    EXPECT_TRUE(host.app.prompts.empty());
}

} // namespace
} // namespace korvath
