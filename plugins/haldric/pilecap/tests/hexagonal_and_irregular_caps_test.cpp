// The stored forms of the hexagonal and the irregular cap: every cut, refused versions, and
// the old irregular caps whose outline was stored clockwise.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "tolvek/sys/stream/file_stream.h"

namespace haldric {
namespace {

template <class Cap> std::vector<std::uint8_t> Saved(const Cap& cap) {
    sys::FileStream s;
    cap.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

template <class Cap> bool Load(const std::vector<std::uint8_t>& bytes, Cap& cap) {
    sys::FileStream s;
    if (!bytes.empty()) s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    try {
        cap.Read(&s);
    } catch (const char*) {
        return false;
    }
    return true;
}

// Checks a stored form in both directions. Saving the cap again and comparing bytes would also
// show a stored field that IsEqual did not compare. The ASSERT leaves only this helper when it
// fails; the calling test carries on with its remaining checks.
template <class Cap> void ExpectRoundTripAndCuts(const Cap& cap, std::uint8_t version) {
    const std::vector<std::uint8_t> bytes = Saved(cap);
    EXPECT_EQ(bytes[0], version);
    Cap back;
    ASSERT_TRUE(Load(bytes, back));
    EXPECT_TRUE(back.IsEqual(&cap));
    EXPECT_EQ(Saved(back), bytes);
    // The stored bytes of a new cap are the yardstick for a failed read: a field set before the
    // failure would show as a difference in the second save.
    const std::vector<std::uint8_t> fresh = Saved(Cap());
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        Cap r;
        EXPECT_FALSE(Load(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut), r)) << cut;
        EXPECT_EQ(Saved(r), fresh) << cut;
    }
    std::vector<std::uint8_t> newer = bytes;
    // One above the version just written has to be refused, so raising a cap's stored version
    // means changing the number its test passes in as well.
    newer[0] = static_cast<std::uint8_t>(version + 1);
    Cap r;
    EXPECT_FALSE(Load(newer, r));
    EXPECT_EQ(Saved(r), fresh);
}

TEST(HexagonalCap, RoundTripsAndACutAtEveryByteChangesNothing) {
    CCTLBX_GouJian cap;
    cap.params.acrossFlats = 3000;
    cap.topOffset = -200;
    cap.bottomCover = 60;
    cap.raftTopCut = 1;
    cap.rebarIds = {5, 6, 7};
    cap.position = {100, 200};
    cap.angle = 1.25;
    cap.number = L"LBX-2";
    cap.locked = 1;
    ExpectRoundTripAndCuts(cap, 7);
    // Starts at -1, a value the cut is never given here, so a GetProperty that returned true
    // without filling its output would be noticed. Property 1012 must give the raftTopCut set
    // above.
    std::int32_t cut = -1;
    ASSERT_TRUE(cap.GetProperty(1012, &cut));
    EXPECT_EQ(cut, 1);
}

TEST(IrregularCap, RoundTripsAndACutAtEveryByteChangesNothing) {
    CCTYX_GouJian cap;
    cap.data.outline = {{0, 0}, {3000, 0}, {3000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}};
    cap.topOffset = 150;
    cap.number = L"YX_1";
    cap.rebarIds = {9};
    // A new cap has 1 here, so the 0 shows that the stored value was read and did not merely
    // survive from construction.
    cap.raftBottomCut = 0;
    ExpectRoundTripAndCuts(cap, 8);
    std::int32_t cut = -1;
    ASSERT_TRUE(cap.GetProperty(1008, &cut));
    EXPECT_EQ(cut, 0);
}

// Reading has to turn the outline round while its first edge still joins the same two points:
// (0,0) to (0,1000) becomes (0,1000) to (0,0), and the other vertices follow in reverse.
TEST(IrregularCap, AVersionThreeClockwiseOutlineReadsBackCounterClockwise) {
    const std::vector<sys::Point2d> p = {{0, 0}, {0, 1000}, {1000, 1500}, {2000, 1000}, {2000, 0}};
    CT_YX_Data record;
    record.outline = p;
    sys::FileStream s;
    // These writes are the stored order of a version 3 cap and can't be rearranged. The record
    // inside carries its own version, so only the cap's version is old.
    s.WriteByte(3);    // version
    s.WriteByte(1);    // raftBottomCut (from version 3)
    record.Write(&s);  // the record
    s.WriteVarInt(0);  // topOffset
    s.WriteWStringN(L"YX_1", 4);
    s.WriteVarUInt(0); // bottomCover
    s.WriteUInt16(0);  // no bar sets
    const std::vector<std::uint8_t> bytes(s.Data(), s.Data() + s.Size());
    CCTYX_GouJian cap;
    ASSERT_TRUE(Load(bytes, cap));
    const std::vector<int> order = {1, 0, 4, 3, 2};
    ASSERT_EQ(cap.data.outline.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(cap.data.outline[i] == p[order[i]]) << i;
    EXPECT_EQ(cap.number, L"YX_1");
    // A version 3 stream has no lock byte, so the cap keeps the 0 it was built with.
    EXPECT_EQ(cap.locked, 0);
}

// Clearing hands the sets' handles out after those the caller has, and forgets them; with
// nowhere to hand them they are forgotten all the same.
template <class Cap> void ExpectClearingHandsOutAndForgets() {
    Cap cap;
    cap.rebarIds = {7, 9};
    std::vector<std::uint64_t> handed = {1};
    cap.ClearRebar(&handed);
    EXPECT_EQ(handed, (std::vector<std::uint64_t>{1, 7, 9}));
    EXPECT_TRUE(cap.rebarIds.empty());
    // Filled again because the first clearing emptied the list; otherwise the call with null would
    // have nothing to forget.
    cap.rebarIds = {5};
    cap.ClearRebar(nullptr);
    EXPECT_TRUE(cap.rebarIds.empty());
}

TEST(HexagonalCap, ClearingHandsOutTheSetsAndForgetsThem) {
    ExpectClearingHandsOutAndForgets<CCTLBX_GouJian>();
}

TEST(IrregularCap, ClearingHandsOutTheSetsAndForgetsThem) {
    ExpectClearingHandsOutAndForgets<CCTYX_GouJian>();
}

} // namespace
} // namespace haldric
