// The records of a node's longitudinal bars and stirrups.
#include <string>

#include <gtest/gtest.h>

#include "plugins/pellimor/node/node_bar_records.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

// Writes sample records into memory streams and reads them back, both whole and after altering the
// bytes by hand. The first byte is the record's version, so older and newer records are made by
// overwriting it and removing the fields that version lacks. Edits of this kind depend on the
// exact values and order in the two samples, so a changed sample can require changes in the tests
// that cut it.
template <class Record> std::string Bytes(const Record& r) {
    sys::FileStream s;
    r.Write(s);
    return std::string(reinterpret_cast<const char*>(s.Data()), s.Size());
}

// The position check catches a reader that stops early, which the field comparisons alone could
// miss. It also applies to the shortened version 2 records.
template <class Record> Record ReadBytes(const std::string& bytes) {
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    Record r;
    r.Read(s);
    EXPECT_EQ(s.Tell(), s.Size());
    return r;
}

// The extensions differ in sign, so the round trip covers negative and positive values.
// OlderBarHasNoExtensionsOrPieces repeats the extensions and pieces literally and must be kept in
// step with them.
NodeBarRecord SampleBar() {
    NodeBarRecord b;
    b.ownerId = 77;
    b.label = L"转角";
    b.grade = 3;
    b.diameter = 20;
    NodeBarRun run;
    run.elevation = 2950;
    run.vertices = {{0, 0}, {1000, 0}};
    run.vertices[0].bulge = 0.5f;
    b.runs.push_back(run);
    b.startExtension = -150;
    b.endExtension = 300;
    b.pieces = {9000, 1300};
    return b;
}

// One group has placement 0 and a path, the other placement -1 with its own position and
// direction. The second group must stay last and without a path, because the version 2 test counts
// its bytes back from the end.
NodeStirrupRecord SampleStirrup() {
    NodeStirrupRecord g;
    g.ownerId = 78;
    g.label = L"C8@200";
    g.kind = 2;
    g.grade = 3;
    g.diameter = 8;
    g.startHook = 3;
    g.endHook = 3;
    g.legs = {260, 460};
    NodeStirrupGroup along;
    along.placement = 0;
    along.spacing = 197;
    along.count = 16;
    along.startOffset = 20;
    along.path = {{0, 0}, {260, 0}, {260, 460}};
    along.drawnPath = true;
    NodeStirrupGroup own;
    own.placement = -1;
    own.position = sys::Point2d(5, 6);
    own.direction = sys::Point2d(0, 1);
    own.count = 1;
    g.groups = {along, own};
    return g;
}

TEST(NodeBarRecords, BarRoundTrip) {
    const NodeBarRecord b = ReadBytes<NodeBarRecord>(Bytes(SampleBar()));
    EXPECT_EQ(b.ownerId, 77u);
    EXPECT_EQ(b.label, L"转角");
    ASSERT_EQ(b.runs.size(), 1u);
    EXPECT_EQ(b.runs[0].elevation, 2950);
    EXPECT_EQ(b.runs[0].vertices[0].bulge, 0.5f);
    EXPECT_EQ(b.startExtension, -150);
    EXPECT_EQ(b.endExtension, 300);
    EXPECT_EQ(b.pieces, (std::vector<std::uint32_t>{9000, 1300}));
    // Comparing the bytes again also covers fields not checked one by one, such as the grade and
    // diameter.
    EXPECT_EQ(Bytes(b), Bytes(SampleBar()));
}

TEST(NodeBarRecords, StirrupRoundTripAndOlderDrawnPath) {
    const std::string bytes = Bytes(SampleStirrup());
    const NodeStirrupRecord g = ReadBytes<NodeStirrupRecord>(bytes);
    ASSERT_EQ(g.groups.size(), 2u);
    EXPECT_TRUE(g.groups[0].drawnPath);
    EXPECT_EQ(g.groups[0].spacing, 197);
    EXPECT_EQ(g.groups[1].position.y, 6.0);
    EXPECT_EQ(g.groups[1].direction.y, 1.0);
    EXPECT_EQ(Bytes(g), bytes);

    // Version 2: the same groups without their drawn-path bytes.
    NodeStirrupRecord old = SampleStirrup();
    std::string v2 = Bytes(old);
    v2[0] = 2;
    // Drop the drawn-path byte that ends each group: the last byte of each.
    const std::size_t firstGroupEnd = bytes.size() - (4 + 16 + 16 + 12 + 2 + 1) - 1;
    // The last byte goes first, so firstGroupEnd still points at the right place. The second group
    // takes 4 + 16 + 16 + 12 + 2 + 1 = 51 bytes, which puts the first group's drawn-path byte at
    // size − 52.
    v2.erase(v2.size() - 1, 1);
    v2.erase(firstGroupEnd, 1);
    const NodeStirrupRecord back = ReadBytes<NodeStirrupRecord>(v2);
    ASSERT_EQ(back.groups.size(), 2u);
    // This group was written with drawnPath true, so false here shows that the flag was not taken
    // from a neighbouring byte.
    EXPECT_FALSE(back.groups[0].drawnPath);
    EXPECT_FALSE(back.groups[1].drawnPath);
    EXPECT_EQ(back.groups[1].count, 1);
}

TEST(NodeBarRecords, NewerVersionsAndCutRecordsThrow) {
    for (const std::string& bytes : {Bytes(SampleBar()), Bytes(SampleStirrup())}) {
        std::string newer = bytes;
        // Version 4 must be refused, although the bytes after it are a valid record.
        newer[0] = 4;
        sys::FileStream s;
        s.Write(newer.data(), static_cast<int>(newer.size()));
        s.Seek(0);
        NodeBarRecord bar;
        NodeStirrupRecord stirrup;
        // The loop holds plain bytes, so comparing them with the bar sample tells which record
        // type has to read them.
        if (bytes == Bytes(SampleBar()))
            EXPECT_THROW(bar.Read(s), const char*);
        else
            EXPECT_THROW(stirrup.Read(s), const char*);
        // The cuts leave the version byte alone, half the record, and all but its last byte.
        for (std::size_t n : {std::size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
            sys::FileStream cut;
            cut.Write(bytes.data(), static_cast<int>(n));
            cut.Seek(0);
            if (bytes == Bytes(SampleBar()))
                EXPECT_THROW(bar.Read(cut), const char*) << n;
            else
                EXPECT_THROW(stirrup.Read(cut), const char*) << n;
        }
    }
}

TEST(NodeBarRecords, OlderBarHasNoExtensionsOrPieces) {
    std::string v2 = Bytes(SampleBar());
    v2[0] = 2;
    // Everything after the runs goes: two var-ints and the counted pieces.
    sys::FileStream tail;
    // Writing the same values again gives the tail's size without assuming how many bytes each
    // var-int takes.
    tail.WriteVarInt(-150);
    tail.WriteVarInt(300);
    tail.WriteUInt16(2);
    tail.WriteVarUInt(9000);
    tail.WriteVarUInt(1300);
    v2.erase(v2.size() - tail.Size());
    const NodeBarRecord b = ReadBytes<NodeBarRecord>(v2);
    EXPECT_EQ(b.readVersion, 2);
    EXPECT_EQ(b.startExtension, 0);
    EXPECT_TRUE(b.pieces.empty());
    ASSERT_EQ(b.runs.size(), 1u);
}

} // namespace
} // namespace pellimor
