// The shaped node's stored record: its round trip, the older versions and a newer one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/node/node_member_record.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

// Gives the later fields values other than their defaults (pathOffset 40 against 20, colour
// against 0), so that a field left out of Write or Read shows up in the round trip.
NodeMemberRecord Sample() {
    NodeMemberRecord r;
    r.barIds = {11, 12};
    r.stirrupIds = {21};
    sys::PolyVertex v[] = {{0, 0}, {300, 0}, {300, 500}, {0, 500}};
    // Set only to be lost: the outline is stored without its bulges, while the path's bulge below
    // has to come back.
    v[1].bulge = 0.5f;
    r.outline = BianKuang_Base(v, 4);
    r.stirrups.resize(1);
    r.barDots.push_back(DianJin_Base(40, 40, true, sys::GradeDiameter::FromText(L"C20")));
    r.barDots.back().SetLabel(L"15d");
    r.elevationOffset = -250;
    r.name = L"单侧牛腿";
    r.annotations.resize(1);
    r.path = {{0, 0}, {1000, 0}, {1000, 1000}};
    r.path[1].bulge = 0.25f;
    r.locked = true;
    r.number = L"JD1";
    r.layer = 3;
    r.notation = sys::RebarAltDenseSpacingSpec::FromText(L"C8@200");
    r.notation.SetSpacings(200, 2);
    r.pathOffset = 40;
    r.colour = 0x00507F80;
    return r;
}

std::string Bytes(const NodeMemberRecord& r) {
    sys::FileStream s;
    r.Write(s);
    return std::string(reinterpret_cast<const char*>(s.Data()), s.Size());
}

// Writing leaves the position at the end, hence the Seek. The Tell check makes each caller also
// prove that Read takes the whole record, with no bytes left over that would shift whatever
// follows in a stream.
NodeMemberRecord ReadBytes(const std::string& bytes) {
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    NodeMemberRecord r;
    r.Read(s);
    EXPECT_EQ(s.Tell(), s.Size());
    return r;
}

TEST(NodeMemberRecord, RoundTripWithOutlineBulgesDropped) {
    const NodeMemberRecord a = Sample();
    const NodeMemberRecord b = ReadBytes(Bytes(a));
    EXPECT_EQ(b.barIds, a.barIds);
    EXPECT_EQ(b.stirrupIds, a.stirrupIds);
    ASSERT_EQ(b.outline.VertexCount(), 4);
    for (const sys::PolyVertex& v : b.outline.GetPolyVertices()) EXPECT_EQ(v.bulge, 0.0f);
    EXPECT_EQ(b.outline.GetPolyVertices()[2].point.y, 500.0);
    EXPECT_EQ(b.stirrups.size(), 1u);
    ASSERT_EQ(b.barDots.size(), 1u);
    EXPECT_EQ(b.barDots[0].Label(), L"15d");
    EXPECT_EQ(b.elevationOffset, -250);
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.annotations.size(), 1u);
    ASSERT_EQ(b.path.size(), 3u);
    EXPECT_EQ(b.path[1].bulge, 0.25f);
    EXPECT_EQ(b.path[2].point.y, 1000.0);
    EXPECT_TRUE(b.locked);
    EXPECT_EQ(b.number, L"JD1");
    EXPECT_EQ(b.layer, 3);
    EXPECT_EQ(b.notation.NormalSpacing(), 2);
    EXPECT_EQ(b.pathOffset, 40);
    EXPECT_EQ(b.colour, 0x00507F80u);
    // Starts from b, which has been read once and so has no outline bulges any more; from there
    // on, reading and writing must not change a byte.
    EXPECT_EQ(Bytes(b), Bytes(ReadBytes(Bytes(b))));
}

TEST(NodeMemberRecord, NewerVersionIsRefused) {
    std::string bytes = Bytes(Sample());
    // The first byte is the version. It has to be checked before a field is filled, as the kept
    // name and the empty barIds show.
    bytes[0] = 9;
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    NodeMemberRecord r;
    r.name = L"kept";
    EXPECT_THROW(r.Read(s), const char*);
    EXPECT_EQ(r.name, L"kept");
    EXPECT_TRUE(r.barIds.empty());
}

// The fields up to the path, as every version has them; version 2 adds a u32 after the name.
std::string OldRecord(int version) {
    sys::FileStream s;
    s.WriteByte(version);
    s.WriteUInt16(0);
    s.WriteUInt16(0);
    BianKuang_Base().SaveToStream(s, 2);
    s.WriteUInt16(0);
    s.WriteUInt16(0);
    // The offset is signed but written as its 32 bits; -100 goes out as 0xFFFFFF9C and is read
    // back as -100.
    s.WriteUInt32(static_cast<std::uint32_t>(-100));
    s.WriteWString(L"old");
    // Has to be passed over by the reader. Left in the stream, its bytes would be taken for the
    // counts that follow.
    if (version == 2) s.WriteUInt32(0xDEADBEEF);
    s.WriteUInt16(0);
    // One path vertex: x 5, y 6 and a third double for the bulge.
    s.WriteUInt16(1);
    s.WriteDouble(5);
    s.WriteDouble(6);
    s.WriteDouble(0);
    // Any value but 0 would do for a set lock; 7 shows that the reader does not insist on 1.
    if (version >= 4) s.WriteByte(7);
    if (version >= 5) s.WriteWString(L"N");
    return std::string(reinterpret_cast<const char*>(s.Data()), s.Size());
}

TEST(NodeMemberRecord, OlderVersionsKeepTheDefaultsOfAbsentFields) {
    // Versions 0 and 3 have the same layout, 2 has the extra number, and 5 has both the lock byte
    // and the number text.
    for (int version : {0, 2, 3, 5}) {
        const NodeMemberRecord r = ReadBytes(OldRecord(version));
        EXPECT_EQ(r.readVersion, version);
        EXPECT_EQ(r.name, L"old") << version;
        EXPECT_EQ(r.elevationOffset, -100) << version;
        ASSERT_EQ(r.path.size(), 1u) << version;
        EXPECT_EQ(r.path[0].point.x, 5.0);
        EXPECT_EQ(r.locked, version >= 4) << version;
        EXPECT_EQ(r.number, version >= 5 ? L"N" : L"") << version;
        // None of these versions holds pathOffset or colour, so 20 and 0 are the defaults of a new
        // record.
        EXPECT_EQ(r.pathOffset, 20) << version;
        EXPECT_EQ(r.colour, 0u) << version;
    }
}

TEST(NodeMemberRecord, CutShortThrows) {
    const std::string bytes = Bytes(Sample());
    // Cuts before the version byte, right after it, early on, halfway and one byte before the end.
    // Only the version decides that a field is absent; a stream that merely ends too soon must
    // throw instead of leaving defaults.
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{10}, bytes.size() / 2, bytes.size() - 1}) {
        sys::FileStream s;
        s.Write(bytes.data(), static_cast<int>(n));
        s.Seek(0);
        NodeMemberRecord r;
        EXPECT_THROW(r.Read(s), const char*) << n;
    }
}

} // namespace
} // namespace pellimor
