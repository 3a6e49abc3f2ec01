// The row and table records: the exact bytes of a row, which vertices carry coordinates,
// round trips, and hostile records (text counts above 5, counts beyond the data, cuts).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tolvek/sys/rebarrows/rebar_row.h"
#include "tolvek/sys/rebarrows/rebar_row_table.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using sys::MemoryStream;
using sys::RebarRow;
using sys::RebarRowTable;
using sys::RebarShapeVertex;

Bytes BytesOf(const MemoryStream& s) {
    return Bytes(s.Data(), s.Data() + s.Size());
}

Bytes Written(RebarRow& row) {
    MemoryStream s;
    row.Write(s);
    return BytesOf(s);
}

RebarShapeVertex Vertex(float x, float y, std::int64_t length = 0, float bulge = 0.0f) {
    RebarShapeVertex v{};
    v.x = x;
    v.y = y;
    v.length = length;
    v.bulge = bulge;
    return v;
}

// Grade 3, diameter 20, 4 bars, no name: a bar bent by a bulge at its second vertex, whose
// segment carries an angle and the text "L1".
RebarRow SampleRow() {
    RebarRow row;
    row.gradeDiameter.grade = 3;
    row.gradeDiameter.diameter = 20;
    row.count = 4;
    RebarShapeVertex middle = Vertex(100, 0, 500, 0.5f);
    middle.angle = 90;
    middle.text[0] = u'L';
    middle.text[1] = u'1';
    row.shape = {Vertex(0, 0, 1000), middle, Vertex(200, 0)};
    return row;
}

bool SameVertex(const RebarShapeVertex& a, const RebarShapeVertex& b) {
    bool same = a.flags == b.flags && a.x == b.x && a.y == b.y && a.bulge == b.bulge &&
                a.length == b.length && a.angle == b.angle && a.secondLength == b.secondLength;
    for (int i = 0; i < RebarRow::kTextLength; ++i)
        same = same && a.text[i] == b.text[i];
    return same;
}

RebarRow ReadRow(const Bytes& bytes) {
    MemoryStream s(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    RebarRow row;
    row.Read(s);
    EXPECT_EQ(s.Tell(), s.Size());
    return row;
}

TEST(RebarRowTest, WritesTheRecordByteForByte) {
    RebarRow row = SampleRow();
    const Bytes expected = {
        0x03, 0x14, 0x04, 0x00, 0x03, // grade, diameter, count, name, vertices
        0x00, 0x00, 0x02, 0,    0,    0,    0,    0, 0, 0, 0, 0xE8, 0x07, // first: L = 1000
        0x00, 0x00, 0x2B, 0x00, 0x00, 0xC8, 0x42, 0, 0, 0, 0,             // middle: m = 2, B L A; x = 100
        0x14, 0x1F,                                                       // B: var-int 500
        0xF4, 0x03,                                                       // L: 500
        0x5A, 0x4C, 0x31,                                                 // A 90, "L1"
        0x00, 0x00, 0x00, 0x00, 0x00, 0x48, 0x43, 0, 0, 0, 0,             // last: nothing but x = 200, y
    };
    EXPECT_EQ(Written(row), expected);

    const RebarRow back = ReadRow(expected);
    EXPECT_EQ(back.gradeDiameter.grade, 3);
    EXPECT_EQ(back.gradeDiameter.diameter, 20);
    EXPECT_EQ(back.count, 4);
    ASSERT_EQ(back.shape.size(), 3u);
    EXPECT_EQ(+back.shape[1].bulge, 0.5f);
    EXPECT_EQ(+back.shape[1].text[0], u'L');
    EXPECT_EQ(+back.shape[1].text[1], u'1');
    EXPECT_EQ(+back.shape[1].text[2], 0);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(SameVertex(back.shape[i], row.shape[i])) << i;
}

TEST(RebarRowTest, OnlyInteriorJointPointsWithoutBulgeLeaveOutTheirCoordinates) {
    RebarRow row;
    RebarShapeVertex joint = Vertex(7, 8, 300);
    joint.flags = 0x1;
    RebarShapeVertex bulgedJoint = Vertex(9, 10, 300, 0.25f);
    bulgedJoint.flags = 0x1;
    RebarShapeVertex jointEnd = Vertex(11, 12);
    jointEnd.flags = 0x1;
    RebarShapeVertex jointStart = Vertex(1, 2, 100);
    jointStart.flags = 0x1;
    row.shape = {jointStart, joint, bulgedJoint, jointEnd};
    const Bytes bytes = Written(row);

    // The first and last vertices and the bulged one lose the bit in the row itself.
    EXPECT_EQ(+row.shape[0].flags, 0);
    EXPECT_EQ(+row.shape[1].flags, 1);
    EXPECT_EQ(+row.shape[2].flags, 0);
    EXPECT_EQ(+row.shape[3].flags, 0);

    const RebarRow back = ReadRow(bytes);
    ASSERT_EQ(back.shape.size(), 4u);
    EXPECT_EQ(+back.shape[0].x, 1.0f);
    EXPECT_EQ(+back.shape[1].x, 0.0f); // not stored
    EXPECT_EQ(+back.shape[1].length, 300);
    EXPECT_EQ(+back.shape[2].x, 9.0f);
    EXPECT_EQ(+back.shape[2].bulge, 0.25f);
    EXPECT_EQ(+back.shape[3].y, 12.0f);
    // Header 5; first 12 (flags, record, x y, L); joint 5 (flags, record, L); bulged 15;
    // last 11.
    EXPECT_EQ(bytes.size(), 5u + 12 + 5 + 15 + 11);
}

TEST(RebarRowTest, LengthFormsOneAndTwoKeepTheSecondValue) {
    struct Case {
        std::uint16_t flags;
        bool keepsHigh;
    };
    const Case cases[] = {{0 << 1, false}, {1 << 1, true}, {2 << 1, true}, {3 << 1, false}};
    for (const Case& c : cases) {
        RebarRow row;
        RebarShapeVertex first = Vertex(0, 0, (std::int64_t{7} << 32) | 1500);
        first.flags = c.flags;
        first.secondLength = 12.5f;
        row.shape = {first, Vertex(10, 0)};
        const RebarRow back = ReadRow(Written(row));
        EXPECT_EQ(+back.shape[0].length, c.keepsHigh ? (std::int64_t{7} << 32) | 1500 : 1500) << c.flags;
        EXPECT_EQ(+back.shape[0].secondLength, 12.5f);
        EXPECT_EQ(+back.shape[0].flags, c.flags);
    }
}

TEST(RebarRowTest, TextIsStoredAsTheLowBytesOfAtMostFiveCharacters) {
    RebarRow row;
    RebarShapeVertex v = Vertex(0, 0, 100);
    const char16_t text[5] = {u'A', u'b', u'3', u'x', u'Z'};
    for (int i = 0; i < 5; ++i)
        v.text[i] = text[i];
    row.shape = {Vertex(0, 0, 10), v, Vertex(1, 1)};
    row.name = L"箍筋";
    const RebarRow back = ReadRow(Written(row));
    EXPECT_EQ(back.name, L"箍筋");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(+back.shape[1].text[i], +text[i]);
}

TEST(RebarRowTest, WriteReadWriteGivesTheSameBytes) {
    RebarRow row = SampleRow();
    row.shape[1].secondLength = 33.3f;
    row.shape[1].bulge = -0.414f;
    row.shape[0].length = 123456;
    row.name = L"附加筋";
    const Bytes first = Written(row);
    RebarRow back = ReadRow(first);
    EXPECT_EQ(Written(back), first);
}

TEST(RebarRowTest, ATextCountAboveFiveIsDamage) {
    RebarRow row = SampleRow();
    Bytes bytes = Written(row);
    bytes[7] = 0xF0; // the first vertex's record flags: 15 characters, nothing else
    RebarRow target = SampleRow();
    target.count = 99;
    MemoryStream s(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    EXPECT_THROW(target.Read(s), const char*);
    EXPECT_EQ(target.count, 99); // unchanged
    bytes[7] = 0x62;             // 6 characters
    MemoryStream s6(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    EXPECT_THROW(target.Read(s6), const char*);
}

TEST(RebarRowTest, CountsBeyondTheDataAreRefusedBeforeAnythingIsMade) {
    // A vertex count of 2^31 and one of 2^32 - 1 in five var-uint bytes.
    for (const Bytes& bytes : {Bytes{1, 10, 1, 0, 0x80, 0x80, 0x80, 0x80, 0x08, 0, 0, 0},
                               Bytes{1, 10, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0, 0, 0}}) {
        MemoryStream s(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        RebarRow row;
        EXPECT_THROW(row.Read(s), const char*);
    }
    const Bytes table = {0, 1, '*', 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 1, 2, 3, 4, 5};
    MemoryStream s(table.data(), static_cast<std::uint32_t>(table.size()));
    RebarRowTable t;
    EXPECT_THROW(t.Read(s), const char*);
}

TEST(RebarRowTest, ARecordCutAtAnyByteThrows) {
    RebarRowTable table;
    table.name = L"*";
    table.rows.push_back(std::make_unique<RebarRow>(SampleRow()));
    table.rows.push_back(std::make_unique<RebarRow>(SampleRow()));
    MemoryStream whole;
    table.Write(whole);
    const Bytes bytes = BytesOf(whole);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        MemoryStream s(bytes.data(), static_cast<std::uint32_t>(cut));
        RebarRowTable t;
        EXPECT_THROW(t.Read(s), const char*) << cut;
    }
    MemoryStream s(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    RebarRowTable back;
    back.rows.push_back(std::make_unique<RebarRow>());
    back.Read(s);
    EXPECT_EQ(back.name, L"*");
    ASSERT_EQ(back.rows.size(), 2u); // the old row replaced
    MemoryStream again;
    back.Write(again);
    EXPECT_EQ(BytesOf(again), bytes);
}

} // namespace
