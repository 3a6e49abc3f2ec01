// A level typed into a member's level row: the offset (or 随层) and the level in brackets, each
// number in metres, or for the rows that take them also as millimetres ("3米(3000或3.0)").
#include <gtest/gtest.h>

#include <string>

#include "tolvek/sys/plugin/typed_level.h"

namespace {

struct Case {
    const wchar_t* typed;
    bool taken;
    std::int32_t offset; // millimetres, when taken
    bool said;           // a refusal or a rounding note
};

// The floor's top at 3000, the member's current offset −500 (its level 2.5).
constexpr std::int32_t kCurrent = -500;
constexpr std::int32_t kBase = 3000;

void Check(const Case& c, sys::LevelNumbers numbers) {
    const sys::TypedLevel level = sys::ReadTypedLevel(L"顶标高(m)", c.typed, kCurrent, kBase, numbers);
    EXPECT_EQ(level.taken, c.taken) << testing::PrintToString(std::wstring(c.typed));
    if (c.taken) {
        EXPECT_EQ(level.offset, c.offset) << testing::PrintToString(std::wstring(c.typed));
    }
    EXPECT_EQ(!level.message.empty(), c.said) << testing::PrintToString(std::wstring(c.typed));
    if (!c.taken) {
        EXPECT_NE(level.message.find(L"顶标高(m)"), std::wstring::npos);
    }
}

TEST(TypedLevel, MetresRowsReadEveryNumberAsMetres) {
    for (const Case& c : {Case{L"随层", true, 0, false}, Case{L"-0.5", true, -500, false},
                          Case{L"3000", true, 3000000, false}, Case{L"-0.5(4.0)", true, 1000, false},
                          Case{L"-0.05123", true, -51, true}, Case{L"3.5ab", false, 0, true},
                          Case{L"abc3", false, 0, true}, Case{L"", false, 0, true}})
        Check(c, sys::LevelNumbers::Metres);
}

TEST(TypedLevel, RowsOfMetresOrMillimetresTakeAWholeNumberOfTenOrMoreAsMillimetres) {
    for (const Case& c : {// "3000", "3.0" and "3" are all 3 m; "12" is 12 mm.
                          Case{L"3000", true, 3000, false}, Case{L"3.0", true, 3000, false},
                          Case{L"3", true, 3000, false}, Case{L"12", true, 12, false},
                          Case{L"-600", true, -600, false}, Case{L"-0。6", true, -600, false},
                          Case{L"随层(2800)", true, 0, false}, Case{L"-0.5(2800)", true, -200, false}, Case{L"-0.5(4)", true, 1000, false},
                          Case{L"-500(4000)", true, 1000, false}, Case{L"1.2345", true, 1235, true},
                          Case{L"12x", false, 0, true}, Case{L"x1", false, 0, true},
                          Case{L"abc3", false, 0, true}, Case{L"-0.5(abc)", false, 0, true},
                          // The bracket must be a level even when the offset before it wins.
                          Case{L"随层(abc)", false, 0, true}, Case{L"-600(x)", false, 0, true},
                          // "3米" as the hint writes it: metres whatever the size.
                          Case{L"3米", true, 3000, false}, Case{L"3000米", true, 3000000, false},
                          Case{L"", false, 0, true}})
        Check(c, sys::LevelNumbers::MetresOrMillimetres);
}

} // namespace
