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

// A typed cover is the number at the front of the text, cut: from 10 to 250 it is the cap's;
// any other (0, below, above, a word, the row's own 按设置 text) is 0, the project's, without a
// word.
TEST(BottomCover, ATypedCoverOutsideItsRangeIsTheProjects) {
    const struct {
        const wchar_t* text;
        unsigned cover;
    } cases[] = {
        {L"40", 40},  {L"10", 10},   {L"250", 250},       {L"249.6", 249}, {L"40mm", 40}, {L" 35", 35},
        {L"0", 0},    {L"", 0},      {L"按设置[40]", 0}, {L"5", 0},       {L"9.9", 0},   {L"250.5", 250},
        {L"251", 0},  {L"300", 0},   {L"-40", 0},         {L"abc", 0},     {L"1e300", 0}, {L"1e2", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text)));
        EXPECT_EQ(TypedBottomCover(c.text), c.cover);
    }
}

} // namespace
} // namespace haldric
