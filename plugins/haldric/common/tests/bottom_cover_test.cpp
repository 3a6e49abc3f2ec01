// The caps' bottom-cover row: the project's cover in brackets for 0, typed covers taken only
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

// Outside 10 to 250, or no number, a cover is refused with the row, the text and the range,
// never given to the project's in silence; 0, a blank and the row's own 按设置 text are the
// project's.
TEST(BottomCover, TypedCoversOutsideTheirRangeAreRefused) {
    const struct {
        const wchar_t* text;
        bool taken;
        unsigned cover;
        const wchar_t* said;
    } cases[] = {
        {L"40", true, 40, L""}, {L"10", true, 10, L""}, {L"250", true, 250, L""},
        {L"0", true, 0, L""}, {L"", true, 0, L""}, {L"按设置[40]", true, 0, L""},
        // 249.6 rounds half away from zero to 250.
        {L"249.6", true, 250, L"底保护层 249.6 已取整为 250"},
        {L"5", false, 0, L"底保护层 5 不在 10～250 之间，请重新输入"},
        {L"300", false, 0, L"底保护层 300 不在 10～250 之间，请重新输入"},
        {L"-40", false, 0, L"底保护层 -40 不在 10～250 之间，请重新输入"},
        {L"abc", false, 0, L"底保护层 “abc” 不是数，请输入 10～250 之间的数"},
        {L"1e300", false, 0, L"底保护层 “1e300” 不是数，请输入 10～250 之间的数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ui::TypedNumber read = ReadBottomCover(c.text);
        EXPECT_EQ(read.taken, c.taken);
        if (c.taken) {
            EXPECT_EQ(read.value, c.cover);
        }
        EXPECT_EQ(read.message, c.said);
    }
}

} // namespace
} // namespace haldric
