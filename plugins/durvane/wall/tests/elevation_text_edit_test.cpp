// Elevation offsets read back from the texts the property pane shows.
#include <gtest/gtest.h>

#include "plugins/durvane/wall/elevation_text_edit.h"
#include "plugins/durvane/wall/member_level_text.h"

namespace durvane {
namespace {

// The number outside the brackets is an offset in metres and the one inside an absolute level. A
// first part that still equals the current offset counts as untouched, so 0.3(12.000) over 300
// gives 12000 - 11000 = 1000, while 0.5(12.000) over 300 was retyped and gives 500. Unreadable
// text gives 0, not the current offset.
TEST(ElevationTextEdit, TheAbsolutePartWinsWhenTheOffsetWasLeftAsItWas) {
    struct Case {
        const wchar_t* text;
        std::int32_t current;
        std::int32_t reference;
        std::int32_t offset;
    };
    const Case cases[] = {
        {L"随层(3.2)", 0, 3000, 200},   {L"1.5(4.5)", 0, 3000, 1500}, {L"随层", 700, 3000, 0},
        {L"0.3(12.000)", 300, 11000, 1000}, {L"0.5(12.000)", 300, 11000, 500}, {L"随层(2.5)", 0, 3000, -500},
        {L"-0.25", 0, 3000, -250},       {L"abc", 100, 3000, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EditedLevelOffset(c.text, c.current, c.reference), c.offset) << c.current;
    }
}

// No value and a value of 0 differ here: a bare 随层 answers 0 even where the vertex stood at 400.
TEST(ElevationTextEdit, AVertexOffsetIgnoresAPlainNumber) {
    EXPECT_FALSE(VertexElevationOffsetFromText(L"1.5", 0, 3000).has_value());
    EXPECT_EQ(VertexElevationOffsetFromText(L"随层", 400, 3000), 0);
    EXPECT_EQ(VertexElevationOffsetFromText(L"随层(3.2)", 0, 3000), 200);
}

} // namespace
} // namespace durvane
