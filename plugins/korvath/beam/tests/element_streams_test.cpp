/*
 * Fixes the stored form of the lists and small records that make up a span: their sizes, the order
 * of their fields and the shorter zones of older versions. Most tests write into one stream, move
 * the bytes to a second one with Load and read from there, so the reader has nothing but the bytes
 * to go by. Targets often hold foreign content beforehand, which shows whether a read replaces it
 * or, on failure, leaves it alone.
 */
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/element_array_streams.h"
#include "plugins/korvath/beam/span_mark.h"
#include "plugins/korvath/beam/stirrup_zone.h"
#include "plugins/korvath/beam/stirrup_zone_dictionary.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ElementStreamsBytesOf(const sys::FileStream& s) { return Bytes(s.Data(), s.Data() + s.Size()); }

void Load(sys::FileStream& s, const Bytes& bytes)
{
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    // The write leaves the position at the end; reading has to begin at the first byte.
    s.Seek(0);
}

// Small counts take one byte, so the sizes follow directly: 3 ids make 1 + 24 = 25 bytes, and 2
// vertices of two doubles and a float make 1 + 40 = 41.
TEST(ElementArrayStreams, EachListIsACountAndFixedSizeElements)
{
    // The second id needs 56 bits, so passing it through a 32-bit integer or a double would change
    // it.
    const std::vector<std::uint64_t> ids = {1, 0x00FFFFFFFFFFFFFFull, 3};
    const std::vector<sys::Point2d> points2 = {{1.5, -2}, {3, 4}};
    const std::vector<sys::PolyVertex> vertices = {{sys::Point2d(0, 0), -0.25f}, {sys::Point2d(1e6, 2), 0.0f}};
    const std::vector<sys::Point3d> points3 = {{1, 2, 3}};
    struct Case {
        const char* name;
        std::function<void(sys::FileStream&)> write;
        std::function<bool(sys::FileStream&)> readBack;
        std::size_t size;
    };
    const Case cases[] = {
        {"ids", [&](sys::FileStream& s) { WriteIdArray(s, ids); },
         [&](sys::FileStream& s) {
             // The leftover 9 must be gone after the read: the list is replaced, not added to.
             std::vector<std::uint64_t> r{9};
             ReadIdArray(s, r);
             return r == ids;
         },
         1 + 3 * 8},
        {"points", [&](sys::FileStream& s) { WritePoint2dArray(s, points2); },
         [&](sys::FileStream& s) {
             std::vector<sys::Point2d> r{{7, 7}};
             ReadPoint2dArray(s, r);
             return r == points2;
         },
         1 + 2 * 16},
        {"vertices", [&](sys::FileStream& s) { WritePolyVertexArray(s, vertices); },
         [&](sys::FileStream& s) {
             std::vector<sys::PolyVertex> r;
             ReadPolyVertexArray(s, r);
             return r.size() == 2 && r[0].Equals(vertices[0]) && r[1].Equals(vertices[1]);
         },
         1 + 2 * 20},
        {"points3d", [&](sys::FileStream& s) { EXPECT_EQ(WritePoint3dArray(s, points3), 1); },
         [&](sys::FileStream& s) {
             std::vector<sys::Point3d> r(4);
             return ReadPoint3dArray(s, r) == 1 && r.size() == 1 && r[0].x == 1 && r[0].y == 2 && r[0].z == 3;
         },
         1 + 24},
    };
    for (const Case& c : cases) {
        sys::FileStream s;
        c.write(s);
        EXPECT_EQ(s.Size(), c.size) << c.name;
        s.Seek(0);
        EXPECT_TRUE(c.readBack(s)) << c.name;
    }
}

// The count is the file's claim: a list whose data stops early fails without allocating
// the claimed size and leaves the target as it was.
TEST(ElementArrayStreams, ForgedCountFailsAndKeepsTheTarget)
{
    // Only two ids, 16 bytes, follow the count. The huge count tests the allocation, while 3 is a
    // believable count that runs out one element short.
    for (std::uint32_t count : {0xFFFFFFFFu, 3u}) {
        sys::FileStream w;
        w.WriteVarUInt(count);
        w.WriteUInt64(5);
        w.WriteUInt64(6);
        sys::FileStream s;
        Load(s, ElementStreamsBytesOf(w));
        std::vector<std::uint64_t> ids = {1};
        EXPECT_ANY_THROW(ReadIdArray(s, ids)) << count;
        EXPECT_EQ(ids, std::vector<std::uint64_t>{1});
        // The failed read left the position somewhere in the data, so go back to the count. The
        // same 16 bytes are too few even for one 3D point of 24 bytes.
        s.Seek(0);
        std::vector<sys::Point3d> points;
        EXPECT_ANY_THROW(ReadPoint3dArray(s, points));
        EXPECT_TRUE(points.empty());
    }
}

// The zone grew twice: version 4 takes 1 + 2 + 2 + 2 = 7 bytes, version 5 adds a byte for the
// legs, and version 6 widens the length to 32 bits, which makes 10. A zone without stored legs
// reads them as 0.
TEST(StirrupZoneRecord, OlderSpanVersionsReadShorterZones)
{
    struct Case {
        int version;
        std::size_t bytes;
        StirrupZone expected;
    };
    // Bytes as written by each version: kind 1, length 1000, spacing 100, count 9, legs 4.
    const Case cases[] = {
        {4, 7, StirrupZone{1, 1000, 100, 9, 0}},
        {5, 8, StirrupZone{1, 1000, 100, 9, 4}},
        {6, 10, StirrupZone{1, 1000, 100, 9, 4}},
    };
    for (const Case& c : cases) {
        sys::FileStream w;
        w.WriteByte(1);
        if (c.version >= 6) {
            w.WriteUInt32(1000);
        } else {
            w.WriteUInt16(1000);
        }
        w.WriteUInt16(100);
        w.WriteUInt16(9);
        if (c.version >= 5) w.WriteByte(4);
        w.WriteByte(0xEE); // the next record
        ASSERT_EQ(w.Size(), c.bytes + 1);
        sys::FileStream s;
        Load(s, ElementStreamsBytesOf(w));
        StirrupZone zone;
        zone.Read(s, c.version);
        EXPECT_EQ(zone, c.expected) << c.version;
        // A reader that took one byte too many would swallow the marker; in version 4 it would
        // turn up as 238 legs.
        EXPECT_EQ(s.ReadByte(), 0xEE) << "the zone used exactly its bytes, version " << c.version;
    }
    // Writers always write the current form.
    sys::FileStream w;
    // This length is above 65535, so it survives only in the 32-bit form.
    StirrupZone{1, 70000, 100, 9, 4}.Write(w);
    EXPECT_EQ(w.Size(), 10u);
    sys::FileStream s;
        Load(s, ElementStreamsBytesOf(w));
    StirrupZone zone;
    zone.Read(s, 6);
    EXPECT_EQ(zone.length, 70000u);
}

// For an empty list the count of distinct zones is the whole record. No index count follows,
// unlike a list of distinct zones, which ends in a zero, so the reader must stop after the first
// byte.
TEST(StirrupZoneRecord, EmptyListIsASingleZero)
{
    sys::FileStream w;
    WriteStirrupZones(w, {});
    EXPECT_EQ(ElementStreamsBytesOf(w), Bytes{0});
    sys::FileStream s;
        Load(s, ElementStreamsBytesOf(w));
    std::vector<StirrupZone> zones = {StirrupZone{1, 1, 1, 1, 1}};
    ReadStirrupZones(s, 6, zones);
    EXPECT_TRUE(zones.empty());
}

// The limit of nine characters applies on reading only: the twelve characters are written in full
// and come back as L12345678.
TEST(SpanMarkRecord, FieldsInStoredOrderAndTextCutToNine)
{
    SpanMark mark;
    mark.hangerBar.SetRaw(3, 18, 2);
    mark.hangerFlag = 60;
    mark.extraStirrups = 3;
    mark.position = -25;
    mark.width = 250;
    mark.text = L"L12345678901";

    sys::FileStream expected;
    expected.WriteByte(0);
    expected.WriteByte(60);
    expected.WriteInt32(-25);
    expected.WriteUInt16(250);
    expected.WriteWString(L"L12345678901");
    // The hanger bar's three raw values are stored together, as two bytes and a 16-bit number, and
    // the extra stirrups come last.
    expected.WriteByte(3);
    expected.WriteByte(18);
    expected.WriteUInt16(2);
    expected.WriteByte(3);

    sys::FileStream w;
    mark.Write(w);
    EXPECT_EQ(ElementStreamsBytesOf(w), ElementStreamsBytesOf(expected));

    sys::FileStream s;
        Load(s, ElementStreamsBytesOf(w));
    SpanMark read;
    read.Read(s);
    EXPECT_EQ(read.text, L"L12345678");
    // Put the full text back, so that the comparison covers the remaining fields.
    read.text = mark.text;
    EXPECT_EQ(read, mark);
}

} // namespace
} // namespace korvath
