// The column detail's own fields: their record (older versions, newer and damaged data),
// elevation texts, typed elevations, list text and the two list orders.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/library/column_detail_fields.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {
namespace {

// Writing leaves the stream at its end, so it is set back to the start before the bytes are read
// out.
std::string Bytes(const ColumnDetailFields& fields) {
    sys::MemoryStream out;
    fields.Write(out);
    std::string bytes(out.Size(), '\0');
    out.Seek(0);
    out.Read(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return bytes;
}

// True only if reading throws the text err. A read that succeeds gives false, and an exception of
// another type is not caught here and fails the calling test.
bool ReadsAsErr(const std::string& bytes) {
    sys::MemoryStream in(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    ColumnDetailFields fields;
    try {
        fields.Read(in);
    } catch (const char* what) {
        // Compared as a string, since comparing the two pointers would compare addresses and not
        // the text.
        return std::string(what) == "err";
    }
    return false;
}

ColumnDetailFields Sample() {
    ColumnDetailFields f;
    f.coreStirrup.diameterByte = 10;
    // The word holds the grade in its top four bits and the spacing below them: grade 3 at spacing
    // 100 is 12288 + 100 = 12388.
    f.coreStirrup.word = static_cast<std::uint16_t>((3 << 12) | 100);
    f.bottomElevation = ColumnDetailFields::kFoundation;
    f.topElevation = 7200;
    f.columnType = 3;
    f.stirrupSuffix = 1;
    // Polygons of three points and one point, so that a mix-up of the polygon count with a point
    // count shows.
    f.steelSections = {{{0, 0}, {100, 0}, {100, 200}}, {{5.5F, 6.5F}}};
    return f;
}

TEST(ColumnDetailFieldsTest, RecordRoundTripsAtVersion7) {
    const ColumnDetailFields f = Sample();
    const std::string bytes = Bytes(f);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 7);
    sys::MemoryStream in(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    ColumnDetailFields back;
    back.Read(in);
    EXPECT_EQ(back.coreStirrup.diameterByte, 10);
    EXPECT_EQ(back.coreStirrup.word, f.coreStirrup.word);
    EXPECT_EQ(back.bottomElevation, ColumnDetailFields::kFoundation);
    EXPECT_EQ(back.topElevation, 7200);
    EXPECT_EQ(back.columnType, 3);
    EXPECT_EQ(back.stirrupSuffix, 1);
    ASSERT_EQ(back.steelSections.size(), 2U);
    ASSERT_EQ(back.steelSections[0].size(), 3U);
    EXPECT_EQ(back.steelSections[0][2].y, 200.0F);
    EXPECT_EQ(back.steelSections[1][0].x, 5.5F);
    // Reading must end exactly where writing ended; a field read too little or too much would
    // shift whatever follows the record in a stream.
    EXPECT_EQ(in.Tell(), bytes.size());
}

// Each proper prefix is tried, from no bytes at all to one byte short, so a cut inside any field
// or count must be noticed. The last check keeps the record whole and raises only the version
// byte, from 7 to 8, so the version alone causes the refusal.
TEST(ColumnDetailFieldsTest, NewerVersionAndEveryTruncationAreErr) {
    std::string bytes = Bytes(Sample());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(ReadsAsErr(bytes.substr(0, n)));
    }
    bytes[0] = 8;
    EXPECT_TRUE(ReadsAsErr(bytes));
}

// This version has no byte for a second diameter, so the word follows the first diameter directly
// and the second one must come out as 0. It has no steel polygons either. The older foundation
// value, one above the smallest integer, is turned into the present one on reading, or it would
// show as a huge negative level.
TEST(ColumnDetailFieldsTest, Version2CoreStirrupReadsBack) {
    sys::MemoryStream in;
    in.WriteByte(2);
    in.WriteByte(10);                // diameter
    in.WriteInt16((3 << 12) | 100);  // C, spacing 100
    in.WriteInt32(INT_MIN + 1);      // the foundation as older files stored it
    in.WriteInt32(3600);
    in.Seek(0);
    ColumnDetailFields f;
    f.Read(in);
    EXPECT_EQ(f.coreStirrup.diameterByte, 10);
    EXPECT_EQ(f.coreStirrup.secondDiameterByte, 0);
    EXPECT_EQ(f.coreStirrup.Spacing(), 100);
    EXPECT_EQ(f.coreStirrup.word >> 12, 3);
    EXPECT_EQ(f.bottomElevation, ColumnDetailFields::kFoundation);
    EXPECT_EQ(f.BottomText(), L"基础");
    EXPECT_TRUE(f.steelSections.empty());
}

// Here the second diameter has its own byte, and the steel section is a single polygon without a
// polygon count. An unknown grade clears the diameter along with the word, so no half-valid
// stirrup remains, and the fields after it are still read.
TEST(ColumnDetailFieldsTest, Version4HasOnePolygonAndAnInvalidCoreStirrupIsCleared) {
    sys::MemoryStream in;
    in.WriteByte(4);
    in.WriteByte(10);
    in.WriteByte(0);
    in.WriteInt16((11 << 12) | 100);  // grade 11: not a grade
    in.WriteInt32(0);
    in.WriteInt32(3000);
    // The number of points, one, followed by its x and y.
    in.WriteInt16(1);
    in.WriteFloat(1.0F);
    in.WriteFloat(2.0F);
    in.Seek(0);
    ColumnDetailFields f;
    f.Read(in);
    EXPECT_EQ(f.coreStirrup.diameterByte, 0);
    EXPECT_EQ(f.coreStirrup.word, 0);
    ASSERT_EQ(f.steelSections.size(), 1U);
    EXPECT_EQ(f.steelSections[0][0].y, 2.0F);
}

TEST(ColumnDetailFieldsTest, ElevationTexts) {
    // Each text goes to both ends, as they differ only in their fallback: an empty text or the
    // foundation's name gives the foundation at the bottom and the top value at the top. Zero is a
    // real level and must not be taken for a failed parse.
    const struct {
        const wchar_t* text;
        std::int32_t bottom, top;
    } cases[] = {
        {L"2.010", 2010, 2010},
        {L"-0.050", -50, -50},
        {L"基础", ColumnDetailFields::kFoundation, ColumnDetailFields::kTop},
        {L"", ColumnDetailFields::kFoundation, ColumnDetailFields::kTop},
        {L"0", 0, 0},
        {L"0.000", 0, 0},
        // The millimetres an int32 holds, to its ends, are read as typed: 2147483.647 m is
        // 2147483647 mm (the top's value), -2147483.648 m is -2147483648 mm (the foundation's).
        {L"2147483.647", INT_MAX, INT_MAX},
        {L"-2147483.647", -2147483647, -2147483647},
        {L"-2147483.648", INT_MIN, INT_MIN},
        // Past them the level would wrap: refused, the fields keep 1000 and 5000.
        {L"2147483.648", 1000, 5000},
        {L"-2147483.649", 1000, 5000},
        {L"1e300", 1000, 5000},
        {L"-1e300", 1000, 5000},
        {L"nan", 1000, 5000},
    };
    for (const auto& c : cases) {
        ColumnDetailFields f;
        // Starting values that no case expects as a parsed result, so a refused text can be told
        // from one that was read.
        f.bottomElevation = 1000;
        f.topElevation = 5000;
        f.SetBottomFromText(c.text);
        f.SetTopFromText(c.text);
        EXPECT_EQ(f.bottomElevation, c.bottom) << "bottom " << c.text;
        EXPECT_EQ(f.topElevation, c.top) << "top " << c.text;
    }
    ColumnDetailFields f;
    // Metres go in and millimetres are stored, 2.010 becoming 2010 and printing with three
    // decimals again. 2.01 has no exact binary form, so cutting the product instead of rounding it
    // could lose a millimetre.
    f.SetBottomFromText(L"2.010");
    EXPECT_EQ(f.BottomText(), L"2.010");
    f.topElevation = ColumnDetailFields::kTop;
    EXPECT_EQ(f.TopText(), L"顶");
}

TEST(ColumnDetailFieldsTest, ListTextAndColumnType) {
    ColumnDetailFields f;
    f.bottomElevation = ColumnDetailFields::kFoundation;
    f.topElevation = 7200;
    // The literal is split after the wave dash because a hex escape takes all hex digits that
    // follow, and the 7 of 7.200 would be read as part of it.
    EXPECT_EQ(DetailListText(L"KZ1", f), L"KZ1 基础\xFF5E" L"7.200");
    // A name of 120 characters must come through whole, not cut to some fixed length.
    const std::wstring longName(120, L'K');
    EXPECT_EQ(DetailListText(longName, f), longName + L" 基础\xFF5E" L"7.200");
    f.columnType = 4;
    EXPECT_EQ(f.ColumnTypeText(), L"暗柱");
    // One past the last type tested with a name: an unknown number gives an empty text.
    f.columnType = 5;
    EXPECT_EQ(f.ColumnTypeText(), L"");
}

// Sorts the names with their bottom elevations and returns them as name@bottom, so that details of
// the same name can still be told apart in the result.
std::vector<std::wstring> SortedNames(std::vector<std::pair<std::wstring, std::int32_t>> details) {
    std::vector<std::pair<std::wstring, ColumnDetailFields>> list;
    for (auto& [name, bottom] : details) {
        ColumnDetailFields f;
        f.bottomElevation = bottom;
        list.emplace_back(name, f);
    }
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return CompareDetailNames(a.first, a.second, b.first, b.second);
    });
    std::vector<std::wstring> out;
    for (const auto& [name, f] : list) {
        out.push_back(name + L"@" + std::to_wstring(f.bottomElevation));
    }
    return out;
}

// Runs of digits compare as numbers, so KZ2 comes before KZ10, although character by character it
// would come after. This holds for every run in the name, as KZ1-2 and KZ1-10 show, and a name
// comes before its own extension, KZ1 before KZ1a.
TEST(ColumnDetailFieldsTest, NaturalNameOrder) {
    EXPECT_EQ(SortedNames({{L"KZ10", 0}, {L"KZ2", 0}, {L"GBZ1", 0}, {L"KZ1a", 0}, {L"KZ1", 0}}),
              (std::vector<std::wstring>{L"GBZ1@0", L"KZ1@0", L"KZ1a@0", L"KZ2@0", L"KZ10@0"}));
    EXPECT_EQ(SortedNames({{L"KZ1-10", 0}, {L"KZ1-2", 0}}), (std::vector<std::wstring>{L"KZ1-2@0", L"KZ1-10@0"}));
    // Equal names are ordered by bottom elevation. The foundation is the smallest integer, so it
    // comes first without a special case.
    EXPECT_EQ(SortedNames({{L"KZ1", 3600}, {L"KZ1", ColumnDetailFields::kFoundation}}),
              (std::vector<std::wstring>{L"KZ1@" + std::to_wstring(INT_MIN), L"KZ1@3600"}));
    // Digit runs too long for any integer still order by value.
    EXPECT_EQ(SortedNames({{L"KZ100000000000000000000", 0}, {L"KZ99999999999999999999", 0}}),
              (std::vector<std::wstring>{L"KZ99999999999999999999@0", L"KZ100000000000000000000@0"}));
    const ColumnDetailFields f;
    // Leading zeros add no value, so with equal elevations neither name comes before the other.
    // Sorting needs a strict order, in which two names must never each precede the other; the last
    // two checks ask both ways for the same reason.
    EXPECT_FALSE(CompareDetailNames(L"KZ01", f, L"KZ1", f));
    EXPECT_FALSE(CompareDetailNames(L"KZ1", f, L"KZ01", f));
    EXPECT_TRUE(CompareDetailNames(L"KZ1", f, L"KZ1(a)", f));
    EXPECT_FALSE(CompareDetailNames(L"KZ1(a)", f, L"KZ1", f));
}

} // namespace
} // namespace pellimor
