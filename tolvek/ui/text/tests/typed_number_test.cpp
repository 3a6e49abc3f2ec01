// The one rule for typed numbers: what is refused and said, what is taken, what is rounded
// and said.
#include "tolvek/ui/text/typed_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ui {
namespace {

constexpr NumberField kThickness{L"板厚", 50.0, 1000.0, 0, L"mm"};
constexpr NumberField kLevel{L"顶标高(m)", -100.0, 100.0, 3, nullptr};

struct Case {
    const wchar_t* typed;
    bool taken;
    double value; // when taken
    const wchar_t* message;
};

void ExpectCases(const NumberField& field, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const TypedNumber read = ReadTypedNumber(field, c.typed);
        EXPECT_EQ(read.taken, c.taken) << c.typed;
        if (c.taken) {
            EXPECT_DOUBLE_EQ(read.value, c.value) << c.typed;
        }
        EXPECT_EQ(read.message, c.message) << c.typed;
    }
}

TEST(TypedNumber, AWholeNumberFieldRefusesOrRoundsAloud) {
    ExpectCases(kThickness, {
        // Not a number: the field, the text and the range are named.
        {L"abc", false, 0, L"板厚 “abc” 不是数，请输入 50～1000 之间的数"},
        {L"1e9", false, 0, L"板厚 “1e9” 不是数，请输入 50～1000 之间的数"},
        {L"12x", false, 0, L"板厚 “12x” 不是数，请输入 50～1000 之间的数"},
        {L"-", false, 0, L"板厚 “-” 不是数，请输入 50～1000 之间的数"},
        {L"1.2.3", false, 0, L"板厚 “1.2.3” 不是数，请输入 50～1000 之间的数"},
        {L"", false, 0, L"板厚 未填写，请输入 50～1000 之间的数"},
        {L"   ", false, 0, L"板厚 未填写，请输入 50～1000 之间的数"},
        {L"mm", false, 0, L"板厚 未填写，请输入 50～1000 之间的数"},
        // Outside the range: refused, never replaced by another number.
        {L"-100", false, 0, L"板厚 -100 不在 50～1000 之间，请重新输入"},
        {L"0", false, 0, L"板厚 0 不在 50～1000 之间，请重新输入"},
        {L"99999", false, 0, L"板厚 99999 不在 50～1000 之间，请重新输入"},
        {L"99999999999999999999", false, 0, L"板厚 99999999999999999999 不在 50～1000 之间，请重新输入"},
        {L"49.9", false, 0, L"板厚 49.9 不在 50～1000 之间，请重新输入"},
        {L"1000.4", false, 0, L"板厚 1000.4 不在 50～1000 之间，请重新输入"},
        // At the limits, and inside, taken as typed and without a word.
        {L"50", true, 50, L""},
        {L"1000", true, 1000, L""},
        {L" 130mm ", true, 130, L""},
        {L"130MM", true, 130, L""},
        {L"+120", true, 120, L""},
        {L"150.000", true, 150, L""},
        // Rounded to whole millimetres, half away from zero, and said.
        {L"150.5", true, 151, L"板厚 150.5 已取整为 151"},
        {L"150.49", true, 150, L"板厚 150.49 已取整为 150"},
        {L"100.499", true, 100, L"板厚 100.499 已取整为 100"},
        {L"999.5", true, 1000, L"板厚 999.5 已取整为 1000"},
        // The forms of an input method read as their ASCII forms; the message quotes what
        // was typed.
        {L"１５０", true, 150, L""},
        {L"\u3000１５０．５", true, 151, L"板厚 １５０．５ 已取整为 151"},
        {L"ａｂｃ", false, 0, L"板厚 “ａｂｃ” 不是数，请输入 50～1000 之间的数"},
    });
}

TEST(TypedNumber, ADecimalFieldKeepsItsDecimalsAndAcceptsNoUnit) {
    ExpectCases(kLevel, {
        {L"3.25", true, 3.25, L""},
        {L"-0.05", true, -0.05, L""},
        {L".5", true, 0.5, L""},
        {L"-100", true, -100, L""},
        {L"1.2345", true, 1.235, L"顶标高(m) 1.2345 已取 3 位小数为 1.235"},
        {L"-1.2344", true, -1.234, L"顶标高(m) -1.2344 已取 3 位小数为 -1.234"},
        {L"-0.0001", true, 0, L"顶标高(m) -0.0001 已取 3 位小数为 0"},
        {L"-100.01", false, 0, L"顶标高(m) -100.01 不在 -100～100 之间，请重新输入"},
        {L"3mm", false, 0, L"顶标高(m) “3mm” 不是数，请输入 -100～100 之间的数"},
    });
}

// More digits than a double holds: a number that large is beyond every range, however the
// range reaches, and is refused rather than read as 0; a fraction that small is 0.
TEST(TypedNumber, ANumberBeyondWhatADoubleHoldsIsRefusedNotTakenAsZero) {
    const std::wstring huge = L"1" + std::wstring(400, L'0');
    const std::wstring tiny = L"0." + std::wstring(400, L'0') + L"1";
    const NumberField count{L"数量", 0.0, 2147483647.0, 0, nullptr};
    const TypedNumber large = ReadTypedNumber(count, huge);
    EXPECT_FALSE(large.taken);
    EXPECT_EQ(large.message, L"数量 " + huge + L" 不在 0～2147483647 之间，请重新输入");
    EXPECT_FALSE(ReadTypedNumber(count, L"-" + huge).taken);
    const TypedNumber small = ReadTypedNumber(kLevel, tiny);
    EXPECT_TRUE(small.taken);
    EXPECT_EQ(small.value, 0.0);
    EXPECT_EQ(small.message, L"顶标高(m) " + tiny + L" 已取 3 位小数为 0");
}

TEST(TypedNumber, TheFieldShowsAtMostItsDecimals) {
    EXPECT_EQ(FieldNumberText(kThickness, 120.0), L"120");
    EXPECT_EQ(FieldNumberText(kLevel, 3.2), L"3.2");
    EXPECT_EQ(FieldNumberText(kLevel, -0.0004), L"0");
    EXPECT_EQ(FieldNumberText(kLevel, 1.2346), L"1.235");
}

// A number row can hold any double: its text is the whole number, not the first digits that
// fit a short buffer. 2^240 is a double exactly, of 73 digits.
TEST(TypedNumber, AHugeValueIsShownInFull) {
    EXPECT_EQ(FieldNumberText(kLevel, std::ldexp(1.0, 240)),
              L"1766847064778384329583297500742918515827483896875618958121606201292619776");
    EXPECT_EQ(FieldNumberText(kThickness, -1.7976931348623157e308).size(), 310u);
}

} // namespace
} // namespace ui
