// The raft rebar object: its record round-trips, older records' direction rule, newer records
// refused, copies and comparison keeping the groups' owner, and the groups' list texts.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/stream/file_stream.h"

namespace nostrel {
namespace {

// Copies the bytes out because the stream and its buffer end with this call. Tests compare the
// result as a whole or patch single bytes in it.
std::vector<std::uint8_t> Saved(const ZrdAddRebar& object) {
    sys::FileStream s;
    object.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Writing moves the stream position to the end, so it is set back to 0 before Read. What Read
// throws passes through to the caller, which the refusal tests depend on.
void Load(const std::vector<std::uint8_t>& bytes, ZrdAddRebar& object) {
    sys::FileStream s;
    if (!bytes.empty()) s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    object.Read(&s);
}

// Sets distinct values across the object, such as unequal first and last lengths and three groups
// with different flags, so that a field lost in saving, loading or copying shows up in a
// comparison. A new stored field should get a value here too.
void Fill(ZrdAddRebar& o) {
    o.label = L"FJ-1";
    o.memberLabel = L"FB1";
    o.kindFlags = 2 | ZrdAddRebar::kYDirection;
    o.spec = sys::RebarAltSpacingSpec::FromText(L"C16/18@150");
    o.firstStart = sys::Point3d(100, 200, -500);
    o.lastStart = sys::Point3d(100, 5200, -500);
    o.firstLength = 8000;
    o.lastLength = 7990;
    o.barDir = sys::Point3d(1, 0, 0);
    o.spreadDir = sys::Point3d(0, 1, 0);
    o.defaultGroup.alongPos = 30;
    o.defaultGroup.startExt = -120;
    o.defaultGroup.startLegs.segments = {{1.5707964f, 300, 600}};
    o.defaultGroup.endLegs.SetMechanical(5);
    RaftJoint joint;
    joint.position = 4000;
    joint.kind = 1;
    joint.length = 600;
    o.defaultGroup.joints = {joint};
    ZrdAddRebar::ChildRebar even, odd;
    even.flags = ZrdAddRebar::ChildRebar::kEvenBars | ZrdAddRebar::ChildRebar::kExplicitRange;
    even.rangeFirst = 2;
    even.rangeLast = 9;
    odd.flags = ZrdAddRebar::ChildRebar::kOddBars | ZrdAddRebar::ChildRebar::kOnPlane;
    odd.plane = sys::Plane3d(sys::Point3d(0, 0, 1), 500);
    o.groups = {even, odd, even};
}

// Each group holds a plain pointer to the object it belongs to. A group copied together with its
// source's pointer would refer to another object, perhaps one already destroyed, so loading and
// cloning must set it anew.
void ExpectOwned(const ZrdAddRebar& o) {
    EXPECT_EQ(o.defaultGroup.owner, &o);
    for (const auto& g : o.groups) EXPECT_EQ(g.owner, &o);
}

TEST(ZrdAddRebar, RecordRoundTripsWithItsGroupsPointingAtTheReader) {
    ZrdAddRebar source;
    Fill(source);
    const std::vector<std::uint8_t> bytes = Saved(source);
    // The first byte of a record is its version, and the tests below turn a current record into an
    // older or newer one by changing it.
    EXPECT_EQ(bytes[0], 3);
    ZrdAddRebar back;
    Load(bytes, back);
    EXPECT_TRUE(back.IsEqual(&source));
    EXPECT_EQ(back.memberLabel, L"FB1");
    EXPECT_EQ(back.groups.size(), 3u);
    EXPECT_EQ(back.groups[1].plane.d, 500);
    EXPECT_TRUE(back.defaultGroup.endLegs.IsMechanical());
    ExpectOwned(back);
    // Saving again must give identical bytes, which also catches differences that IsEqual
    // tolerates.
    EXPECT_EQ(Saved(back), bytes);
}

TEST(ZrdAddRebar, OlderAddedBarsTakeTheirDirectionFromTheBars) {
    ZrdAddRebar added;
    added.kindFlags = 11; // added top bars, direction bit clear
    // This direction is about 60 degrees from the x axis, nearer to y, while the stored bit says
    // X. The two disagree on purpose, so the result shows which one the reader used.
    added.barDir = sys::Point3d(0.5, 0.866, 0);
    std::vector<std::uint8_t> bytes = Saved(added);

    ZrdAddRebar v3;
    Load(bytes, v3);
    EXPECT_TRUE(v3.IsXDirection()) << "a current record keeps its stored bit";

    // The same object as a version-1 record: no member label (one empty string byte).
    std::vector<std::uint8_t> v1 = bytes;
    v1[0] = 1;
    const std::size_t memberLabelAt = 1 + 8 + 1 + 1; // version, layer, kind, empty label
    // An empty string is stored as a single 0 byte. The check guards the hand-counted offset 11,
    // since erasing a wrong byte would shift the rest of the record.
    ASSERT_EQ(v1[memberLabelAt], 0);
    v1.erase(v1.begin() + static_cast<long>(memberLabelAt));
    ZrdAddRebar old;
    Load(v1, old);
    EXPECT_FALSE(old.IsXDirection());
    EXPECT_EQ(old.RebarKind(), 11);

    // The opposite conflict: bars about 37 degrees from x with the Y bit stored. The older record
    // must again follow the bars and read as X.
    added.barDir = sys::Point3d(0.8, 0.6, 0);
    added.kindFlags = 11 | ZrdAddRebar::kYDirection;
    v1 = Saved(added);
    v1[0] = 1;
    v1.erase(v1.begin() + static_cast<long>(memberLabelAt));
    Load(v1, old);
    EXPECT_TRUE(old.IsXDirection()) << "the stored bit of an older record is not trusted";
}

TEST(ZrdAddRebar, NewerOrTruncatedRecordsAreRefusedAndChangeNothing) {
    ZrdAddRebar source;
    Fill(source);
    std::vector<std::uint8_t> bytes = Saved(source);
    ZrdAddRebar kept;
    kept.label = L"kept";
    const std::vector<std::uint8_t> before = Saved(kept);

    std::vector<std::uint8_t> newer = bytes;
    // One above the version that Write produces, the lowest number the reader has to refuse.
    newer[0] = 4;
    EXPECT_THROW(Load(newer, kept), const char*);
    EXPECT_EQ(Saved(kept), before);

    // With only the last byte missing, the read fails after nearly the whole record has been taken
    // in. The target must still be unchanged, so Read may not leave partly read values in it.
    bytes.pop_back();
    EXPECT_THROW(Load(bytes, kept), const char*);
    EXPECT_EQ(Saved(kept), before);
    ExpectOwned(kept);
}

TEST(ZrdAddRebar, VersionZeroGroupsShiftTheirAcrossPosition) {
    ZrdAddRebar o;
    o.defaultGroup.flags = ZrdAddRebar::ChildRebar::kEvenBars;
    std::vector<std::uint8_t> bytes = Saved(o);
    // Version 0 has no member label and a 16-bit word in place of the across position.
    bytes[0] = 0;
    const std::size_t memberLabelAt = 1 + 8 + 1 + 1;
    bytes.erase(bytes.begin() + static_cast<long>(memberLabelAt));
    // Counted after the member label byte has been erased, so the order of the steps matters: 11 +
    // 48 + 8 + 48 + 4 = 119. The extra byte goes in at 120, right after the group's first byte.
    const std::size_t groupAt = memberLabelAt + 24 * 2 + 4 * 2 + 24 * 2 + 4;
    bytes.insert(bytes.begin() + static_cast<long>(groupAt + 1), std::uint8_t{0});
    ZrdAddRebar old;
    Load(bytes, old);
    EXPECT_EQ(old.defaultGroup.acrossPos, 49);
}

TEST(ZrdAddRebar, ClonesCompareEqualAndOwnTheirGroups) {
    ZrdAddRebar source;
    Fill(source);
    // Without a target, Clone makes a new object that the caller must delete; with one, as further
    // down, it fills the object given.
    sys::HandledObject* made = source.Clone(nullptr);
    ASSERT_NE(made, nullptr);
    auto* copy = static_cast<ZrdAddRebar*>(made);
    EXPECT_TRUE(source.IsEqual(copy));
    ExpectOwned(*copy);
    // Bar lengths compare exactly, so a difference of 1 makes the objects unequal, unlike the
    // joint positions below.
    copy->lastLength += 1;
    EXPECT_FALSE(source.IsEqual(copy));
    copy->lastLength -= 1;
    copy->groups[0].joints.push_back(RaftJoint{});
    EXPECT_FALSE(source.IsEqual(copy));
    delete copy;

    ZrdAddRebar target;
    // The clone carries 4001 against the 4000 that Fill sets, a difference within the tolerance.
    source.defaultGroup.joints[0].position = 4001;
    source.Clone(&target);
    ZrdAddRebar near;
    Fill(near);
    EXPECT_TRUE(target.IsEqual(&near)) << "joint positions 1 mm apart are the same";

    EXPECT_FALSE(source.IsEqual(nullptr));
    // The return value is true for locking and unlocking alike, so it does not tell the state;
    // IsLocked does.
    EXPECT_TRUE(source.SetLocked(false));
    EXPECT_TRUE(source.SetLocked(true));
    EXPECT_TRUE(source.IsLocked());
}

TEST(ZrdAddRebar, GroupTextsFollowTheKind) {
    ZrdAddRebar o;
    o.memberLabel = L"FB2";
    o.label = L"JJ3";
    o.spec = sys::RebarAltSpacingSpec::FromText(L"C12@200");
    struct Case {
        std::uint8_t kindFlags;
        const wchar_t* category;
        const wchar_t* description;
    };
    // Kinds 0, 1 and 2 put the member label and the direction into the category and the bar label
    // into the description. Kinds 11 and 12 put the bar label into the category and the direction
    // into the description. Kinds 6, 13 and 14 show no direction, and 14 has no prefix either.
    const Case cases[] = {
        {2 | ZrdAddRebar::kYDirection, L"&02BFB2Y向", L"JJ3@200"},
        {0, L"&13BFB2X向", L"JJ3@200"},
        {1 | ZrdAddRebar::kYDirection, L"&18BFB2Y向", L"JJ3@200"},
        {6, L"&22BFB2", L"JJ3@200"},
        {11, L"&15BJJ3", L"X向@200"},
        {12 | ZrdAddRebar::kYDirection, L"&03BJJ3", L"Y向@200"},
        {13, L"&24BJJ3", L"JJ3@200"},
        {14, L"FB2", L"JJ3@200"},
    };
    for (const Case& c : cases) {
        o.kindFlags = c.kindFlags;
        // The category starts with a text to show that CategoryText replaces what it finds, while
        // AppendDescription adds to the end and so starts from an empty string.
        std::wstring category = L"old", description;
        o.defaultGroup.CategoryText(&category);
        o.defaultGroup.AppendDescription(&description);
        EXPECT_EQ(category, c.category) << int(c.kindFlags);
        EXPECT_EQ(description, c.description) << int(c.kindFlags);
    }
}

} // namespace
} // namespace nostrel
