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

// A typed cover is 10 to 250 or 0 (the project's), by the one rule for typed numbers: beyond
// them, or no number, it is refused with the row, the text and the range, never held at 250 or
// given to the project in silence.
TEST(BottomCoverRow, ATypedCoverOutsideTenTo250IsRefused) {
    const struct {
        const wchar_t* typed;
        bool taken;
        int cover;
        const wchar_t* said; // empty: nothing said
    } cases[] = {
        {L"10", true, 10, L""}, {L"250", true, 250, L""}, {L"60mm", true, 60, L""}, // the limits themselves kept
        {L"40.9", true, 41, L"底保护层 40.9 已取整为 41"},                          // rounded half away from zero
        {L"0", true, 0, L""}, {L"", true, 0, L""}, {L"按设置[40]", true, 0, L""},  // the project's
        {L"9.99", false, 0, L"底保护层 9.99 不在 10～250 之间，请重新输入"},
        {L"-20", false, 0, L"底保护层 -20 不在 10～250 之间，请重新输入"},
        {L"300", false, 0, L"底保护层 300 不在 10～250 之间，请重新输入"},
        {L"1e300", false, 0, L"底保护层 “1e300” 不是数，请输入 10～250 之间的数"},
        {L"abc", false, 0, L"底保护层 “abc” 不是数，请输入 10～250 之间的数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const ui::TypedNumber read = ReadBottomCover(c.typed);
        EXPECT_EQ(read.taken, c.taken);
        if (c.taken) {
            EXPECT_EQ(read.value, c.cover);
        }
        EXPECT_EQ(read.message, c.said);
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
    EXPECT_EQ(ApplyBottomCoverRow(L"底保护层", L"5", &cover, &shown), std::optional<bool>(false));
    EXPECT_EQ(cover, 70) << "a cover refused keeps the member's";
    EXPECT_EQ(host.app.prompts, std::vector<std::wstring>{L"底保护层 5 不在 10～250 之间，请重新输入"});
    EXPECT_EQ(ApplyBottomCoverRow(L"底保护层", L"0", &cover, &shown), std::optional<bool>(true));
    EXPECT_EQ(cover, 0);
    EXPECT_EQ(shown, L"按设置[40]");
    EXPECT_EQ(ApplyBottomCoverRow(L"底保护层", L"120", &cover, &shown), std::optional<bool>(true));
    EXPECT_EQ(cover, 120);
    EXPECT_EQ(shown, L"120");
}

} // namespace
} // namespace korvath
