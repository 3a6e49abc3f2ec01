// Number and value texts of sketches.
#include <gtest/gtest.h>

#include <string>

#include "tolvek/ui/sketch/sketch_annotations.h"
#include "tolvek/ui/sketch/tests/sketch_builder.h"

namespace {

using namespace sketchtest;

// Checks how sketch numbers and vertex labels turn into text. Fixed calls ui::FormatFixed
// directly, while the second test sets up a vertex and goes through its FormatValue. Both return a
// character count, and the strings are built from that count, not from a terminator.
std::wstring Fixed(int value, int decimals) {
    wchar_t out[16];
    const int n = ui::FormatFixed(value, decimals, out);
    return std::wstring(out, static_cast<std::size_t>(n));
}

TEST(SketchText, FixedPointNumbers) {
    // The value is an integer scaled by 10^decimals: 1250 with 2 decimals gives 12.5, trailing
    // zeros are dropped, and -1 prints as its unsigned 32-bit value.
    struct Case {
        int value, decimals;
        const wchar_t* text;
    } cases[] = {{12345, 1, L"1234.5"},  {5, 2, L"0.05"},
                 {1200, 2, L"12"},       {1250, 2, L"12.5"},
                 {0, 3, L"0"},           {1500, 0, L"1500"},
                 {7, 0, L"7"},           {100, 2, L"1"},
                 {-1, 0, L"4294967295"}, {1234567891, 10, L"0.1234567891"}};
    for (const Case& c : cases)
        EXPECT_EQ(Fixed(c.value, c.decimals), c.text) << c.value << "/" << c.decimals;
}

TEST(SketchText, ValueTextsByKind) {
    // Kind 1 leaves out a zero value2; kind 2 writes a range only when both ends are nonzero and
    // differ.
    struct Case {
        int kind, value, value2;
        const wchar_t* text;
    } cases[] = {
        {0, 1500, 0, L"1500"},         {1, 1500, 3, L"1500*3"},  {1, 1500, 0, L"1500"}, {2, 0, 2000, L"2000"},
        {2, 1800, 2000, L"1800~2000"}, {2, 2000, 2000, L"2000"}, {2, 1800, 0, L"1800"}, {3, 1500, 0, L""}};
    for (const Case& c : cases) {
        ui::SketchVertex v = V(0, 0, c.value, KindFlags(c.kind));
        v.value2 = c.value2;
        wchar_t out[50];
        const int n = v.FormatValue(0, out);
        EXPECT_EQ(std::wstring(out, static_cast<std::size_t>(n)), c.text) << c.kind << " " << c.value;
    }
    // Decimals apply to value alone: 12505 becomes 1250.5 while the count stays 4.
    ui::SketchVertex v = V(0, 0, 12505, KindFlags(1));
    v.value2 = 4;
    wchar_t out[50];
    EXPECT_EQ(std::wstring(out, static_cast<std::size_t>(v.FormatValue(1, out))), L"1250.5*4");
}

} // namespace
