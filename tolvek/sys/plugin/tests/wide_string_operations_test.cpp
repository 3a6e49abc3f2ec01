#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "tolvek/sys/plugin/wide_string_operations.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

struct NumberCase {
    std::uint64_t value;
    int width; // 8, 16, 32 (signed: -32), 32 unsigned (33) or 64
    int radix;
    const wchar_t* expected;
};

std::wstring Append(const NumberCase& c) {
    std::wstring text = L"x";
    switch (c.width) {
    case 8:
        sys::AppendNumber(text, static_cast<std::uint8_t>(c.value), c.radix);
        break;
    case 16:
        sys::AppendNumber(text, static_cast<std::uint16_t>(c.value), c.radix);
        break;
    case -32:
        sys::AppendNumber(text, static_cast<std::int32_t>(static_cast<std::uint32_t>(c.value)), c.radix);
        break;
    case 33:
        sys::AppendNumber(text, static_cast<std::uint32_t>(c.value), c.radix);
        break;
    default:
        sys::AppendNumber(text, c.value, c.radix);
        break;
    }
    return text;
}

} // namespace

TEST(WideStringOperations, AppendNumberWritesInTheRadix) {
    const NumberCase cases[] = {
        {255, -32, -16, L"xFF"},
        {255, -32, 16, L"xff"},
        {255, -32, -10, L"x255"},
        {255, 8, 10, L"x255"},
        {0, 8, 10, L"x0"},
        {65535, 16, 2, L"x1111111111111111"},
        {static_cast<std::uint32_t>(-42), -32, 10, L"x-42"},
        {static_cast<std::uint32_t>(-1), -32, 16, L"xffffffff"},
        {static_cast<std::uint32_t>(INT32_MIN), -32, 10, L"x-2147483648"},
        {4294967295u, 33, 10, L"x4294967295"},
        {UINT64_MAX, 64, -16, L"xFFFFFFFFFFFFFFFF"},
        {35, 64, 36, L"xz"},
        // No radix: nothing is appended.
        {7, -32, 1, L"x"},
        {7, -32, 0, L"x"},
        {7, -32, 37, L"x"},
        {7, -32, INT32_MIN, L"x"},
        {7, 64, -37, L"x"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(Append(c), c.expected) << c.value << " radix " << c.radix;
}

TEST(WideStringOperations, CharactersAreAppendedAsSixteenBitUnits) {
    std::wstring text;
    sys::AppendChar(text, 'A');
    sys::AppendChar(text, static_cast<char>(0xB0));
    sys::AppendWChar(text, u'梁');
    sys::AppendWStringIfNotNull(text, nullptr);
    sys::AppendWStringIfNotNull(text, L"KL");
    EXPECT_EQ(text, std::wstring(L"A") + wchar_t(0xFFB0) + L"梁KL");
    EXPECT_EQ(sys::WStringLength(text), 5);
    EXPECT_STREQ(sys::ClearWString(text), L"");
}

TEST(WideStringOperations, UpperCaseStopsAtTheTerminatorOrAfter256Units) {
    wchar_t shortText[] = L"c8@200梁";
    EXPECT_STREQ(sys::UpperCaseWide(shortText), L"C8@200梁");

    std::wstring longText(300, L'a');
    sys::UpperCaseWide(longText.data());
    EXPECT_EQ(longText, std::wstring(256, L'A') + std::wstring(44, L'a'));
    EXPECT_EQ(sys::UpperCaseWide(nullptr), nullptr);
}

TEST(XmlNodeFormat, FormatsTheValueAndCutsALongOne) {
    sys::XmlNode node;
    node.SetAttributeF(L"Count", L"%d-%ls", 12, L"KL");
    wchar_t value[300] = {};
    node.GetAttributeText(L"Count", value, 300);
    EXPECT_STREQ(value, L"12-KL");

    const std::wstring longText(400, L'x');
    node.SetAttributeF(L"Long", L"%ls", longText.c_str());
    EXPECT_EQ(node.GetAttributeText(L"Long", nullptr, 0), 255);
}
