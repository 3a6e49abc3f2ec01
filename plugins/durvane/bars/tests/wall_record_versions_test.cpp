// The stored versions of the wall's bar records and of its segment outlines: each writes its
// current version and reads back equal, and a record one version newer is refused with "err"
// before anything is read into it.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cdongk_gang_jin.h"
#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/bars/cqiang_yd_jin.h"
#include "plugins/durvane/bars/cqiang_ydl_gu_jin.h"
#include "plugins/durvane/bars/cqiang_zq_jin.h"
#include "plugins/durvane/bars/tests/bar_record_bytes.h"
#include "plugins/durvane/wall/wall_records.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

// What a reader threw, or "" when it read the record.
std::string Thrown(const std::function<void()>& read) {
    // Only a thrown const char* is caught. Any other exception type passes through and fails the
    // test that called this.
    try {
        read();
    } catch (const char* message) {
        // Building a std::string from a null pointer is undefined, so a null message gets a text
        // of its own, which equals neither "" nor "err".
        return message != nullptr ? message : "(null)";
    }
    return "";
}

// One row with one tie position list, enough to take the record through its nested lists.
CQiang_LaGou Ties() {
    CQiang_LaGou tie(9, sys::RebarTieSpec::FromText(L"C8@400x300矩"));
    tie.tieSpec = sys::RebarTieSpec::FromText(L"C8@400x300矩");
    tie.length = 250;
    tie.rows = {{{1, 0}, {0, -100}, {{0, 50}, {400, 50}}}};
    return tie;
}

CQiang_YDJin CopingBar() {
    CQiang_YDJin bar(41);
    bar.spec = sys::GradeDiameter::FromText(L"C12");
    bar.startLeg = 150;
    bar.endLeg = 180;
    bar.runs = {{QiangBarVertex(0, 0, 2990), QiangBarVertex(6000, 0, 2990)}};
    bar.joints = {{0, 3000, 600, 3}};
    return bar;
}

// The spec word packs two numbers: 3 << 12 is 12288, and with 200 in the low 12 bits the word is
// 12488. The low part must stay below 4096 or it would run into the upper one.
CQiang_YDLGuJin CopingStirrups() {
    CQiang_YDLGuJin bar(41, 200);
    bar.spec.diameterByte = 8;
    bar.spec.word = static_cast<std::uint16_t>((3 << 12) | 200);
    bar.height = 300;
    bar.positions = {{0, 200, 400}};
    bar.widthLines = {{0, 0, 2990}, {300, 0, 2990}};
    return bar;
}

CDongK_GangJin OpeningBars() {
    CDongK_GangJin bar(77);
    bar.spec = sys::GradeDiameter::FromText(L"C16");
    bar.name = L"2C16";
    bar.placements = {{0, 2, {1000, 800}, {2000, 800}}};
    return bar;
}

// Saves the bar, reads the bytes into a fresh one, then reads them again with a raised version
// byte. An ASSERT here leaves only this helper, so the caller still goes on to its next bar;
// `what` tells in the output which bar failed.
template <class Bar>
void ExpectBarVersions(const Bar& bar, int version, const char* what) {
    std::vector<std::uint8_t> bytes = Saved(bar);
    ASSERT_FALSE(bytes.empty()) << what;
    EXPECT_EQ(bytes[0], version) << what;
    Bar back;
    EXPECT_EQ(Thrown([&] { Load(bytes, back); }), "") << what;
    EXPECT_TRUE(back.IsEqual(&bar)) << what;
    // Only the first byte changes, so the rest is still a record that has just been read without
    // error and the refusal can come from the version alone. For the ties, 3 becomes 4.
    bytes[0] = static_cast<std::uint8_t>(version + 1);
    Bar refused;
    EXPECT_EQ(Thrown([&] { Load(bytes, refused); }), "err") << what;
    // A fresh bar is used rather than `back`, which already holds the owner id from the good read
    // and could not show whether the refused read had set it.
    EXPECT_EQ(refused.OwnerId(), 0u) << what << ": nothing is read after the version byte";
}

// The numbers are the versions the writers store now. Raising a version in a bar's writer fails
// here until its number is raised too.
TEST(WallRecordVersions, EachBarRecordReadsItsVersionBackAndRefusesTheNextWithErr) {
    ExpectBarVersions(Ties(), 3, "CQiang_LaGou");
    ExpectBarVersions(CopingBar(), 8, "CQiang_YDJin");
    ExpectBarVersions(CopingStirrups(), 2, "CQiang_YDLGuJin");
    ExpectBarVersions(OpeningBars(), 2, "CDongK_GangJin");
}

// Two points that mirror each other along the wall, so that the cut test has a list with more than
// one element to break off inside.
CQiang_ZQJin StrengtheningBars() {
    CQiang_ZQJin bar(41, 200);
    bar.spec.diameterByte = 16;
    bar.topLeg = 240;
    bar.bottomLeg = 150;
    bar.points = {{{100, 0, 0}, {100, 0, 3000}, {1, 0}, {1, 0}}, {{4900, 0, 0}, {4900, 0, 3000}, {-1, 0}, {1, 0}}};
    return bar;
}

// A record cut short anywhere fails with "err" and leaves the bar that read it as it was
// before, whatever it held; the bar is first given another record, so that a field read
// part-way would show.
template <class Bar>
void ExpectCutRecordsChangeNothing(const Bar& bar, const Bar& held, const char* what) {
    const std::vector<std::uint8_t> bytes = Saved(bar);
    // Starts at 1, so the version byte is present and the failure comes from the missing
    // remainder. It stops one byte short of the full record, which would read without error: a
    // record of 40 bytes is tried at 1 to 39.
    for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
        // The target is built anew for each cut, so a change left by one failed read cannot carry
        // over into the next comparison.
        Bar target;
        Load(Saved(held), target);
        // The state before is saved from the loaded target, not taken from `held`, so both sides
        // of the comparison come from the same object and differ only by what the failed read did.
        const std::vector<std::uint8_t> before = Saved(target);
        const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        EXPECT_EQ(Thrown([&] { Load(part, target); }), "err") << what << " cut at " << cut;
        EXPECT_EQ(Saved(target), before) << what << " cut at " << cut;
    }
}

// Each pair of bars differs in several stored fields and in the length or content of its lists. A
// reader that filled the bar directly, instead of finishing the whole record first, would leave a
// mix of the two.
TEST(WallRecordVersions, ARecordCutShortLeavesTheBarAsItWas) {
    CQiang_LaGou otherTies(5, sys::RebarTieSpec::FromText(L"C6@600x600梅"));
    otherTies.rows = {{{0, 1}, {10, 10}, {{5, 5}}}};
    otherTies.isDowel = true;
    ExpectCutRecordsChangeNothing(Ties(), otherTies, "CQiang_LaGou");
    CQiang_ZQJin otherBars = StrengtheningBars();
    // One point against the two in the record, so that a list replaced or resized too early
    // changes the saved bytes.
    otherBars.points.resize(1);
    otherBars.topLeg = 99;
    otherBars.name = L"2C14";
    ExpectCutRecordsChangeNothing(StrengtheningBars(), otherBars, "CQiang_ZQJin");
}

TEST(WallRecordVersions, TheSegmentOutlineIsVersion5AndRefusesVersion6WithErr) {
    WallSegment segment;
    // The first loop decides whether bulges are stored: an arc band, then a plain piece.
    segment.loops = {{sys::PolyVertex(0, 100), sys::PolyVertex(sys::Point2d(3000, 100), 0.25f),
                      sys::PolyVertex(3000, -100), sys::PolyVertex(sys::Point2d(0, -100), -0.25f)},
                     {sys::PolyVertex(4000, 100), sys::PolyVertex(5000, 100), sys::PolyVertex(5000, -100)}};
    WallOpening opening;
    opening.from = 1000;
    opening.to = 2000;
    opening.bottom = 800;
    opening.height = 1000;
    opening.bars = sys::RebarCountSpec::FromText(L"2C16");
    segment.openings = {opening};

    sys::FileStream out;
    segment.Write(out);
    std::vector<std::uint8_t> bytes(out.Data(), out.Data() + out.Size());
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 5);
    auto read = [](const std::vector<std::uint8_t>& b, WallSegment& into) {
        sys::FileStream in;
        // The qualified name calls MemoryStream's own Write, whatever FileStream declares under
        // that name. The bytes go in first and the position is then set back to 0, where the
        // reader has to find the version byte.
        in.sys::MemoryStream::Write(b.data(), static_cast<std::uint32_t>(b.size()));
        in.Seek(0);
        into.Read(in);
    };
    WallSegment back;
    EXPECT_EQ(Thrown([&] { read(bytes, back); }), "");
    EXPECT_EQ(back, segment);

    bytes[0] = 6;
    WallSegment refused;
    EXPECT_EQ(Thrown([&] { read(bytes, refused); }), "err");
    // Both lists were empty in the fresh segment, so finding them empty shows that the refused
    // read stored no loop and no opening.
    EXPECT_TRUE(refused.loops.empty());
    EXPECT_TRUE(refused.openings.empty());
}

} // namespace
} // namespace durvane
