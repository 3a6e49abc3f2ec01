// The settings element read and written through a module's table: the file's forms of each
// kind of value, the order of the attributes, and what an older file that lacks a key leaves.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/plugin/settings_field.h"
#include "tolvek/sys/plugin/unsigned_attribute.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

// The defaults of hook, cover and colour are neither empty nor zero, so a value that was kept can
// be told from one that was reset.
struct Record {
    std::wstring hook = L"15d";
    std::int32_t cover = 20;
    std::uint32_t colour = 0xFF00;
    bool corner = false;
    std::array<std::int32_t, 2> options{0, 2};
};

using Field = sys::SettingsField<Record>;

// The current option is passed as the fallback, so a missing attribute leaves it as it was. The
// index is the last argument of the table row: 1 for "second", 0 for "first".
void ReadOption(Record& r, const sys::XmlNode& e, const wchar_t* key, int index) {
    r.options[static_cast<std::size_t>(index)] = ui::GetIntAttribute(&e, key, r.options[static_cast<std::size_t>(index)]);
}
void WriteOption(const Record& r, sys::XmlNode& e, const wchar_t* key, int index) {
    e.SetAttributeF(key, L"%d", r.options[static_cast<std::size_t>(index)]);
}

// The row order is the order of the written attributes, which is why "second" stands ahead of
// "first" here. Two rows may share a member: cover is written under both "cover" and "lap".
const Field kFields[] = {
    Field::Text(L"hook", &Record::hook),
    Field::Own(L"second", &ReadOption, &WriteOption, 1),
    Field::Int(L"cover", &Record::cover),
    Field::UInt(L"colour", &Record::colour),
    Field::Bool(L"corner", &Record::corner),
    Field::Own(L"first", &ReadOption, &WriteOption, 0),
    // A key written with a blank is kept by the tree up to it.
    Field::Int(L"lap ", &Record::cover),
};

// The bytes are in code page 936, where ASCII keeps its single-byte values, so the tests can
// search them with plain narrow literals.
std::string Serialized(const sys::XmlNode& node) {
    std::vector<char> out;
    node.Serialize(out, 0, 936);
    return std::string(out.begin(), out.end());
}

// Returns the element it was given, so that a filled element can be passed straight to a reader.
sys::XmlNode& WithAttributes(sys::XmlNode& e, const std::vector<std::pair<const wchar_t*, const wchar_t*>>& values) {
    for (const auto& [key, value] : values) e.SetAttribute(key, value);
    return e;
}

TEST(SettingsField, EachKindIsWrittenInItsFormInTheTablesOrder) {
    // The values sit where a wrong format would show: a negative cover, and the largest 32-bit
    // colour, which would print as -1 if it were formatted as signed.
    Record r;
    r.hook = L"0.8*Lae";
    r.cover = -15;
    r.colour = 4294967295u;
    r.corner = true;
    r.options = {3, 7};
    sys::XmlNode e(L"p");
    sys::WriteSettingsFields<Record>(r, e, kFields);
    const std::string text = Serialized(e);
    EXPECT_NE(text.find("hook=\"0.8*Lae\" second=\"7\" cover=\"-15\" colour=\"4294967295\" corner=\"True\" first=\"3\" "
                        "lap=\"-15\""),
              std::string::npos)
        << text;
    r.corner = false;
    sys::XmlNode off(L"p");
    sys::WriteSettingsFields<Record>(r, off, kFields);
    EXPECT_NE(Serialized(off).find("corner=\"False\""), std::string::npos);
}

TEST(SettingsField, WhatIsWrittenReadsBackWhole) {
    Record written;
    written.hook = L"Max(15d,200)";
    // Bit 31 is set, so this colour goes beyond the signed 32-bit range and must survive the round
    // trip unsigned.
    written.colour = 0x80FF00FFu;
    written.corner = true;
    written.options = {1, 0};
    sys::XmlNode e(L"p");
    sys::WriteSettingsFields<Record>(written, e, kFields);
    Record read;
    // The written cover is the default 20, so without this reset a reader that skipped it would
    // still pass. Corner and options need no reset, since their written values already differ from
    // the defaults.
    read.hook.clear();
    read.cover = 0;
    read.colour = 0;
    sys::ReadSettingsFields<Record>(read, e, kFields);
    EXPECT_EQ(read.hook, written.hook);
    EXPECT_EQ(read.cover, written.cover);
    EXPECT_EQ(read.colour, written.colour);
    EXPECT_EQ(read.corner, written.corner);
    EXPECT_EQ(read.options, written.options);
}

TEST(SettingsField, AKeyAnOlderFileLacksKeepsTheRecordsValue) {
    struct Case {
        std::vector<std::pair<const wchar_t*, const wchar_t*>> attributes;
        Record expected;
    };
    const Record defaults;
    const auto with = [&](auto change) {
        Record r = defaults;
        change(r);
        return r;
    };
    // Boolean text is matched in any case, but "1" does not count as true. Integers accept
    // hexadecimal, 0x1F being 1 * 16 + 15 = 31, and an unsigned value may follow a blank. The key
    // "lap" finds the row declared with a trailing blank and lands in cover.
    const Case cases[] = {
        {{}, defaults},
        {{{L"hook", L""}}, defaults}, // an empty value is no attribute in the tree
        {{{L"corner", L"TRUE"}}, with([](Record& r) { r.corner = true; })},
        {{{L"corner", L"1"}}, defaults},
        {{{L"cover", L"0x1F"}}, with([](Record& r) { r.cover = 31; })},
        {{{L"colour", L" 0x00ff00ff"}}, with([](Record& r) { r.colour = 0x00FF00FFu; })},
        {{{L"first", L"5"}}, with([](Record& r) { r.options[0] = 5; })},
        {{{L"lap", L"44"}}, with([](Record& r) { r.cover = 44; })},
    };
    for (const Case& c : cases) {
        sys::XmlNode e(L"p");
        Record r;
        sys::ReadSettingsFields<Record>(r, WithAttributes(e, c.attributes), kFields);
        EXPECT_EQ(r.hook, c.expected.hook) << Serialized(e);
        EXPECT_EQ(r.cover, c.expected.cover) << Serialized(e);
        EXPECT_EQ(r.colour, c.expected.colour) << Serialized(e);
        EXPECT_EQ(r.corner, c.expected.corner) << Serialized(e);
        EXPECT_EQ(r.options, c.expected.options) << Serialized(e);
    }
}

// Stops at the first character that is not a digit and skips no blanks, so " 12" gives 0. The
// fallback is returned only when the attribute is missing, not when it has no digits.
std::uint32_t DigitsOnly(const sys::XmlNode& e, const wchar_t* key, std::uint32_t absent) {
    const wchar_t* text = e.GetAttribute(key, nullptr);
    if (text == nullptr) return absent;
    std::uint32_t value = 0;
    for (; *text >= L'0' && *text <= L'9'; ++text) value = value * 10 + static_cast<std::uint32_t>(*text - L'0');
    return value;
}

TEST(SettingsField, AModuleReadsItsUnsignedValuesInItsOwnForm) {
    sys::XmlNode e(L"p");
    e.SetAttribute(L"colour", L" 12");
    Record r;
    // The 0 shows that the passed function did the reading: a value left alone would be 0xFF00,
    // and the reader used by default skips the blank and gives 12.
    sys::ReadSettingsFields<Record>(r, e, kFields, &DigitsOnly);
    EXPECT_EQ(r.colour, 0u);
    sys::ReadSettingsFields<Record>(r, e, kFields);
    EXPECT_EQ(r.colour, 12u);
}

TEST(UnsignedAttribute, DecimalOrHexadecimalAfterBlanks) {
    struct Case {
        const wchar_t* text;
        std::uint64_t expected;
    };
    // The result is 64 bits wide: 4294967554 is 2^32 + 258 and would shrink to 258 in 32 bits.
    // Text without digits gives 0 rather than the fallback 9, and trailing letters end the number.
    const Case cases[] = {
        {L"17", 17},
        {L"  0x1F", 31},
        {L"\t0X00ff00ff", 0x00FF00FFu},
        {L"4294967554", 4294967554ull}, // a floor id above 32 bits
        {L"abc", 0},
        {L"12abc", 12},
    };
    for (const Case& c : cases) {
        sys::XmlNode e(L"p");
        e.SetAttribute(L"v", c.text);
        EXPECT_EQ(sys::UnsignedAttribute(e, L"v", 9), c.expected) << static_cast<const void*>(c.text);
    }
    const sys::XmlNode empty(L"p");
    EXPECT_EQ(sys::UnsignedAttribute(empty, L"v", 9), 9u);
    EXPECT_EQ(sys::UnsignedAttribute32(empty, L"v", 7), 7u);
    sys::XmlNode wide(L"p");
    // This is 33 one bits, more than the 32-bit form can hold. The answer is 0xFFFFFFFF and not
    // the fallback, since the attribute is present.
    wide.SetAttribute(L"v", L"0x1FFFFFFFF");
    EXPECT_EQ(sys::UnsignedAttribute32(wide, L"v", 7), 0xFFFFFFFFu);
}

} // namespace
