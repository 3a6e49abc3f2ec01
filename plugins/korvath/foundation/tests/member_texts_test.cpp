// The member name within a picked label and the cover text of a member.
#include "plugins/korvath/foundation/member_texts.h"

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"

namespace korvath {
namespace {

// Pins down how a name is cut from a picked label and how a cover value turns into text. In these
// cases the name ends at the first separator after a digit: DJ-1 1400x1400 gives DJ-1, but DJ 1400
// stays whole.
TEST(MemberTexts, NameOfAPickedLabel) {
    const struct {
        const wchar_t* label;
        const wchar_t* name;
    } cases[] = {
        {L"DJ-1 1400x1400", L"DJ-1"}, {L"J-2：1200", L"J-2"},   {L"DJ-12", L"DJ-12"},
        {L"CT-3,1200", L"CT-3"},      {L"CT-3；1200", L"CT-3"}, {L"DJ-1x1400", L"DJ-1x1400"},
        {L"DJ 1400", L"DJ 1400"},     {L"1 2", L"1"},           {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractMemberName(c.label), c.name) << c.label;
    EXPECT_EQ(ExtractMemberName(std::wstring(400, L'J')).size(), 255u);
}

TEST(MemberTexts, OwnCoverOrTheProjects) {
    testing::HostFixture host;
    // A cover of 0 means none of the member's own, so the text shows the project's 40.
    EXPECT_EQ(FormatValueOrDefault(40), L"40");
    EXPECT_EQ(FormatValueOrDefault(250), L"250");
    EXPECT_EQ(FormatValueOrDefault(0), L"按设置[40]");
}

} // namespace
} // namespace korvath
