// Caps stored by older versions of the three kinds: each field a version lacks keeps the value
// the cap had, each field it has is read. The streams are written out by hand here, field by
// field in the order each cap stores them.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "tolvek/sys/stream/file_stream.h"

namespace haldric {
namespace {

constexpr std::uint32_t kStoredColour = 0xC2332211u;

// Which of the later fields an old stream holds.
struct Held {
    std::uint8_t version;
    bool bottomCut, topCut, lock, layer, colour;
};

enum class Kind { kHexagon, kIrregular, kThreePile };

std::vector<std::uint8_t> OldStream(Kind kind, const Held& h) {
    sys::FileStream s;
    s.WriteByte(h.version);
    if (h.bottomCut) s.WriteByte(0); // 断开 differs from a new cap's 1
    if (h.topCut) s.WriteByte(1);    // differs from a new cap's 0
    if (kind == Kind::kHexagon) {
        CT_LBX_Data().Write(&s);
    } else if (kind == Kind::kIrregular) {
        CT_YX_Data record;
        record.outline = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
        record.Write(&s);
    } else {
        s.WriteInt32(0);
        CT_SZ_Data().Write(&s);
    }
    s.WriteVarInt(-100); // topOffset
    if (kind != Kind::kIrregular) {
        s.WriteDouble(10); // position
        s.WriteDouble(20);
        s.WriteDouble(0.5); // angle
    }
    s.WriteWStringN(L"C1", 2);
    s.WriteVarUInt(40); // bottomCover
    if (h.lock) s.WriteByte(1);
    s.WriteUInt16(0); // no bar sets
    if (kind == Kind::kThreePile) s.WriteUInt16(0);
    if (h.layer) s.WriteByte(3);
    if (h.colour) s.WriteUInt32(kStoredColour);
    return {s.Data(), s.Data() + s.Size()};
}

// unstoredBottomCut: what a cap read from a stream without the raft bottom cut keeps, the one
// its reading object starts with.
template <class Cap>
void ExpectReadAsHeld(const std::vector<std::uint8_t>& bytes, const Held& h, std::uint8_t unstoredBottomCut = 1) {
    Cap cap;
    const std::uint32_t newColour = cap.GetColor().Value();
    sys::FileStream in;
    in.Write(bytes.data(), static_cast<int>(bytes.size()));
    in.Seek(0);
    ASSERT_NO_THROW(cap.Read(&in)) << int(h.version);
    EXPECT_EQ(cap.topOffset, -100) << int(h.version);
    EXPECT_EQ(cap.number, L"C1") << int(h.version);
    EXPECT_EQ(cap.bottomCover, 40u) << int(h.version);
    EXPECT_EQ(cap.raftBottomCut, h.bottomCut ? 0 : unstoredBottomCut) << int(h.version);
    EXPECT_EQ(cap.raftTopCut, h.topCut ? 1 : 0) << int(h.version);
    EXPECT_EQ(cap.locked, h.lock ? 1 : 0) << int(h.version);
    EXPECT_EQ(cap.GetColor().Value(), h.colour ? kStoredColour : newColour) << int(h.version);
    sys::FileStream out;
    cap.Write(&out);
    ASSERT_GT(out.Size(), 5);
    EXPECT_EQ(out.Data()[out.Size() - 5], h.layer ? 3 : 0) << "the layer byte, version " << int(h.version);
}

// The hexagonal cap took the raft bottom cut at 3, the lock at 4, the layer at 5, the raft top
// cut at 6 and the colour at 7.
TEST(OldCapVersions, TheHexagonalCapReadsWhatEachVersionHeld) {
    const Held cases[] = {
        {2, false, false, false, false, false}, {3, true, false, false, false, false},
        {4, true, false, true, false, false},   {5, true, false, true, true, false},
        {6, true, true, true, true, false},     {7, true, true, true, true, true},
    };
    for (const Held& h : cases) ExpectReadAsHeld<CCTLBX_GouJian>(OldStream(Kind::kHexagon, h), h);
}

// The irregular cap: the raft bottom cut at 3, the lock at 5, the layer at 6, the raft top cut
// at 7, the colour at 8 (4 turned the outline counter-clockwise).
TEST(OldCapVersions, TheIrregularCapReadsWhatEachVersionHeld) {
    const Held cases[] = {
        {3, true, false, false, false, false}, {4, true, false, false, false, false},
        {5, true, false, true, false, false},  {6, true, false, true, true, false},
        {7, true, true, true, true, false},    {8, true, true, true, true, true},
    };
    for (const Held& h : cases) ExpectReadAsHeld<CCTYX_GouJian>(OldStream(Kind::kIrregular, h), h);
}

// The three-pile cap (a record kind from 3): the raft bottom cut at 4, the lock at 5, the layer
// at 6, the raft top cut at 7, the colour at 8. Unlike the other two kinds, a three-pile cap of
// version 3 lets the raft's bottom bars run through it (连通, 0): the object a stored cap is read
// into stops nothing; only a cap placed from a record stops them.
TEST(OldCapVersions, TheThreePileCapReadsWhatEachVersionHeld) {
    const Held cases[] = {
        {3, false, false, false, false, false}, {4, true, false, false, false, false},
        {5, true, false, true, false, false},   {6, true, false, true, true, false},
        {7, true, true, true, true, false},     {8, true, true, true, true, true},
    };
    for (const Held& h : cases) ExpectReadAsHeld<CCTSZ_GouJian>(OldStream(Kind::kThreePile, h), h, 0);
}

} // namespace
} // namespace haldric
