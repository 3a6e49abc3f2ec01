// The stored record of slab rebar groups: the current version round trip of every class, the
// degenerate one-byte record, the offset mask, what older versions leave out, end texts that
// fail the grammar, and records that must not be read.
#include <gtest/gtest.h>

#include "plugins/gravik/bars/end_texts.h"
#include "plugins/gravik/bars/tests/bar_test_support.h"
#include "tolvek/sys/entity/variant.h"

namespace gravik {
namespace {

using testing::BarsAlongX;
using testing::Load;
using testing::Saved;

// A record of the given version as an older program wrote it, with one piece in each list
// (marked from version 5) and a direction from version 3.
std::vector<std::uint8_t> OldRecord(int version, int kind, const wchar_t* leftEnd = L"15*d") {
    // The order of the writes is the format itself: the reader has no field names to go by, so a
    // field moved or added without its version test shifts everything behind it.
    sys::FileStream s;
    s.WriteByte(version);
    s.WriteByte(kind);
    s.WritePoint2d({0, 0});
    s.WriteFloat(0), s.WriteFloat(2000);    // last start
    s.WriteFloat(3000), s.WriteFloat(0);    // first end
    s.WriteFloat(3000), s.WriteFloat(2000); // last end
    if (version >= 3) s.WriteVector2d({1, 0});
    s.WriteFloat(0.5f);
    s.WriteFloat(0.5f);
    s.WriteWString(L"C10@200");
    // The start distance; 75 differs from the 100 that a new C10@200 group gets, so a test can
    // tell that it was read.
    if (version >= 4) s.WriteInt16(75);
    s.WriteWString(leftEnd);
    s.WriteWString(L"H-30");
    s.WriteInt32(120);
    s.WriteInt32(120);
    // A count of one, then the single rebar id 77.
    s.WriteInt32(1);
    s.WriteUInt64(77);
    s.WriteInt32(0);
    // Both piece lists have the same form, a count followed by the pieces; the second list being
    // filled is what makes the loaded group split in two.
    for (int list = 0; list < 2; ++list) {
        s.WriteUInt16(1);
        s.WriteInt32(0), s.WriteInt32(500), s.WriteInt32(3000), s.WriteInt32(0);
        if (version >= 5) s.WriteByte(1);
    }
    if (version >= 1) s.WriteWString(L"B1");
    if (version >= 2) {
        s.WriteWString(L"");
        s.WriteUInt16(0);
    }
    // The layer, stored from version 6; an older record reads as layer 1.
    if (version >= 6) s.WriteByte(3);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Fills the group with values unlike the defaults, so that a field lost in saving or loading shows
// up, then compares the loaded group, its second record and its owner pointers.
template <class Group> void ExpectRoundTrip(int kindCode) {
    Group group = BarsAlongX<Group>(kindCode, L"C10/8@150", 0, 4096, 2048);
    group.number = L"B-7";
    group.leftEnd = L"15*d";
    group.rightEnd = L"H-30 15d";
    group.endOffsets[1] = 250;
    group.segments1 = {{0, 500, 2048, 0, true}, {1, 0, 2548, 0, false}};
    group.segments2 = {{0, 500, 4096, 0, false}};
    group.splitInTwo = true;
    group.supportMarks = {{100, 200}};
    group.rebarIds = {11, 12};
    group.beamBars = sys::RebarCountSpec::FromText(L"4C25");
    group.beamWidth = 300;
    // The version 8 record has no place for these two, so they come back as 0 and false. IsEqual
    // still holds below, which means that equality does not look at them.
    group.topOffset = -50;
    group.lowered = true;
    group.runs.emplace_back(&group, group.kind, 7, sys::RebarSpacingSpec::FromText(L"C10@150"), 75,
                            sys::Point2d{0, 0}, sys::Point2d{4096, 0}, sys::Point2d{0, 2048},
                            sys::Point2d{4096, 2048}, 2885.0, 0);
    group.runs.back().SetEnds({1, -150}, {2, 100, 50}, 10, L"");
    group.runs.back().pieces = group.segments1;
    group.stirrups.emplace_back(&group, 12, sys::RebarSpacingSpec::FromText(L"C8@200"), sys::Point2d{50, 0}, 2885.0,
                                sys::Point2d{1, 0}, 300, 80, 2, 2);
    const std::vector<std::uint8_t> bytes = Saved(group);
    ASSERT_EQ(bytes[0], 8);
    Group back;
    Load(back, bytes);
    EXPECT_TRUE(back.IsEqual(&group)) << group.GetClassDesc()->name;
    // Comparing the bytes as well catches a stored field that IsEqual would pass over.
    const std::vector<std::uint8_t> again = Saved(back);
    EXPECT_EQ(again, bytes);
    ASSERT_EQ(back.runs.size(), 1u);
    // The owner is a pointer and must be set while loading; it has to name the group that was
    // loaded into, not the one that was saved.
    EXPECT_EQ(back.runs[0].owner, &back);
    EXPECT_EQ(back.stirrups.at(0).owner, &back);
    EXPECT_TRUE(back.splitInTwo);
    EXPECT_EQ(back.topOffset, 0) << "not in the record";
    EXPECT_FALSE(back.lowered);
}

TEST(BarGroupRecord, EveryClassComesBackEqual) {
    testing::SlabHost host;
    // The codes passed here are ten above the kind the group ends up with: 11 becomes 1, 13
    // becomes 3.
    ExpectRoundTrip<ZDJSteel>(11);
    ExpectRoundTrip<ZMJSteel>(12);
    ExpectRoundTrip<ZGJSteel>(13);
    ExpectRoundTrip<ZFBJSteel>(15);
    ExpectRoundTrip<ZJQJSteel>(17);
}

TEST(BarGroupRecord, AVersion9RecordOfEarlierBuildsReadsAndIsWrittenBackAsVersion8) {
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 3000, 2000);
    group.number = L"B2";
    group.endOffsets[1] = 250;
    const std::vector<std::uint8_t> eight = Saved(group);
    // Version 9 puts the top offset (i32 -120) and the lowered flag (1) between the end offsets
    // and the four-byte tail of empty run and set lists.
    ASSERT_GE(eight.size(), 4u);
    // The writer puts out version 8 only, so the version 9 record is made by hand from its bytes.
    std::vector<std::uint8_t> nine = eight;
    nine[0] = 9;
    // Little-endian bytes of 0xFFFFFF88, which is -120 as a signed 32-bit value, followed by the
    // flag.
    const std::uint8_t level[5] = {0x88, 0xFF, 0xFF, 0xFF, 1};
    nine.insert(nine.end() - 4, std::begin(level), std::end(level));
    ZDJSteel back;
    Load(back, nine);
    EXPECT_EQ(back.topOffset, -120);
    EXPECT_TRUE(back.lowered);
    EXPECT_EQ(back.number, L"B2");
    EXPECT_EQ(back.endOffsets[1], 250);
    EXPECT_EQ(back.barCount, group.barCount);
    // Saved again, it is the version-8 record of the same group read back.
    ZDJSteel same;
    // The comparison is with version 8 after one reading, not with the raw bytes, so whatever
    // loading itself changes is the same on both sides. Equal bytes then show that saving drops
    // the level and the flag.
    Load(same, eight);
    const std::vector<std::uint8_t> again = Saved(back);
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again[0], 8);
    EXPECT_EQ(again, Saved(same));
}

TEST(BarGroupRecord, AGroupWithAFirstBarUnder1MmIsTheSingleByte10AndReadsAsDefault) {
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 0.5, 2000);
    EXPECT_EQ(Saved(group), std::vector<std::uint8_t>{10});
    // Starts as a full group, so the expectations prove that Load resets what was there before and
    // does not merely leave a new group alone.
    ZDJSteel back = BarsAlongX(11, L"C10@200", 0, 3000, 2000);
    Load(back, {10});
    EXPECT_EQ(back.kind, 0);
    EXPECT_EQ(back.barCount, 0);
    EXPECT_EQ(back.firstEnd, sys::Point2d());
}

TEST(BarGroupRecord, EndOffsetsAreWrittenUnderTheirMask) {
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 3000, 2000);
    group.endOffsets[1] = 250;
    group.endOffsets[3] = -100;
    const std::vector<std::uint8_t> bytes = Saved(group);
    // After the mask come the two values, then the run count and version, the set count and
    // version.
    ASSERT_GE(bytes.size(), 13u);
    // One mask byte, two values of four bytes and the four-byte tail: 1 + 8 + 4 = 13 from the end.
    const std::size_t mask = bytes.size() - 13;
    // Bit i stands for endOffsets[i]: offsets 1 and 3 give 2 + 8 = 0x0A. Zero offsets take no
    // room, so the values can only be assigned with the help of the mask.
    EXPECT_EQ(bytes[mask], 0x0A);
    std::int32_t first = 0, second = 0;
    // Copied out because the values may lie at any byte position, where reading through an int
    // pointer would not be aligned.
    std::memcpy(&first, &bytes[mask + 1], 4);
    std::memcpy(&second, &bytes[mask + 5], 4);
    EXPECT_EQ(first, 250);
    EXPECT_EQ(second, -100);
    ZDJSteel back;
    Load(back, bytes);
    EXPECT_EQ(back.endOffsets[0], 0);
    EXPECT_EQ(back.endOffsets[1], 250);
    EXPECT_EQ(back.endOffsets[3], -100);
}

TEST(BarGroupRecord, AVersion4RecordHasNoMarksLayer1AndNoRuns) {
    ZDJSteel group;
    // Put in beforehand so that the empty list below shows Load clearing old runs, although a
    // version 4 record says nothing about them.
    group.runs.emplace_back();
    Load(group, OldRecord(4, 1));
    EXPECT_EQ(group.Layer(), 1);
    ASSERT_EQ(group.segments1.size(), 1u);
    EXPECT_FALSE(group.segments1[0].marked);
    EXPECT_FALSE(group.segments2[0].marked);
    EXPECT_TRUE(group.splitInTwo); // group 2 has pieces
    EXPECT_TRUE(group.runs.empty());
    EXPECT_EQ(group.startDistance, 75);
    EXPECT_EQ(group.number, L"B1");
    EXPECT_EQ(group.rebarIds, std::vector<std::uint64_t>{77});
}

TEST(BarGroupRecord, AVersion2RecordTakesItsDirectionFromTheCorners) {
    ZDJSteel group;
    Load(group, OldRecord(2, 1));
    // With no stored direction it comes from first start to first end, (0, 0) to (3000, 0), made a
    // unit vector.
    EXPECT_EQ(group.direction, sys::Point2d(1, 0));
    EXPECT_EQ(group.layoutWidth, 2000);
    ZDJSteel newer;
    Load(newer, OldRecord(6, 1));
    EXPECT_EQ(newer.Layer(), 3);
    EXPECT_TRUE(newer.segments1[0].marked);
}

TEST(BarGroupRecord, Kind11ReadsAsBottomBars) {
    ZDJSteel group;
    // The code 11 can also stand in a stored record; it is brought down to kind 1 on reading, so
    // later code meets one value for bottom bars.
    Load(group, OldRecord(6, 11));
    EXPECT_EQ(group.kind, 1);
    EXPECT_STREQ(group.DisplayName(), L"板:底筋");
}

TEST(BarGroupRecord, AKindByteBeyond17IsKeptAsItIs) {
    ZDJSteel group;
    // An unknown kind is neither refused nor replaced, so saving the group again does not lose it.
    // Callers of DisplayName must expect null for such a kind.
    Load(group, OldRecord(6, 178));
    EXPECT_EQ(group.kind, 178);
    ZDJSteel again;
    Load(again, Saved(group));
    EXPECT_EQ(again.kind, 178);
    EXPECT_EQ(group.DisplayName(), nullptr);
}

TEST(BarGroupRecord, StoredEndTextsThatFailTheGrammarReadAs0) {
    // Spaces matter: a leading one or two in a row fail the text, while a single one between two
    // parts passes. An empty text also reads as 0.
    const struct {
        const wchar_t* stored;
        const wchar_t* read;
    } cases[] = {{L"15*d", L"15*d"}, {L"H-30 15d", L"H-30 15d"}, {L"abc", L"0"}, {L"15d  100", L"0"},
                 {L"", L"0"},        {L"100+50", L"100+50"},     {L"套", L"套"},  {L" 15d", L"0"},
                 {L"H-3000", L"0"},  {L"-6d", L"-6d"}};
    for (const auto& c : cases) {
        ZDJSteel group;
        // Only the left text varies; a bad one costs just that text, and the record still loads.
        Load(group, OldRecord(6, 1, c.stored));
        EXPECT_EQ(group.leftEnd, c.read) << c.stored;
    }
}

TEST(BarGroupRecord, ANewerOrBrokenRecordIsRefusedAndLeavesTheGroup) {
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 3000, 2000);
    group.number = L"keep";
    const std::vector<std::uint8_t> before = Saved(group);
    std::vector<std::uint8_t> newer = before;
    // 11 is the first value to refuse, since 9 is still read and 10 marks the degenerate record.
    newer[0] = 11;
    EXPECT_THROW(Load(group, newer), const char*);
    // The cut record starts out valid and ends too early, so Load fails after it has already read
    // several fields. The group must not show any of them.
    std::vector<std::uint8_t> cut(before.begin(), before.begin() + 40);
    EXPECT_THROW(Load(group, cut), const char*);
    // Equal bytes cover every stored field at once, not just the number.
    EXPECT_EQ(Saved(group), before);
}

TEST(BarGroupProperties, AnEndTextThatFailsTheGrammarIsRefused) {
    ZMJSteel group = BarsAlongX<ZMJSteel>(12, L"C10@200", 0, 3000, 2000);
    group.leftEnd = L"15*d";
    sys::Variant bad = sys::Variant::FromString(L"abc");
    // Unlike loading, which turns a bad text into 0, setting the property refuses it and keeps the
    // old text.
    EXPECT_FALSE(group.SetProperty(L"左端", &bad));
    EXPECT_EQ(group.leftEnd, L"15*d");
    sys::Variant good = sys::Variant::FromString(L"H-30 15d");
    EXPECT_TRUE(group.SetProperty(L"右端", &good));
    EXPECT_EQ(group.rightEnd, L"H-30 15d");
    sys::Variant plain = sys::Variant::FromString(L"0");
    EXPECT_TRUE(group.SetProperty(L"左端", &plain));
    EXPECT_EQ(group.leftEnd, L"0");
}

// 起步距 takes the value's whole number ("120mm" is 120, a text without one 0) into its byte;
// one past the byte, which would wrap (300 would be 44), or below 0 is refused, nothing said.
// 左标注 moves the bars' start by the change of its whole number.
TEST(BarGroupProperties, TheStartDistanceIsItsWholeNumberAndRefusedOnlyPastItsByte) {
    const struct {
        const wchar_t* typed;
        bool applied;
        int start;
    } cases[] = {{L"120mm", true, 120}, {L"abc", true, 0}, {L"255", true, 255}, {L"256", false, 50},
                 {L"300", false, 50},   {L"-1", false, 50}, {L"80.9", true, 80}};
    for (const auto& c : cases) {
        ZMJSteel group = BarsAlongX<ZMJSteel>(12, L"C10@200", 0, 3000, 2000);
        // The refused rows of the table expect this 50 back: a refused value leaves the distance
        // as it was. A fraction is cut off, not rounded, so 80.9 gives 80.
        group.startDistance = 50;
        sys::Variant value = sys::Variant::FromString(c.typed);
        EXPECT_EQ(group.SetProperty(L"起步距", &value), c.applied) << c.typed;
        EXPECT_EQ(group.startDistance, c.start) << c.typed;
    }
}

TEST(BarGroupClasses, CloneKeepsTheClassAndReAimsTheRuns) {
    ZGJSteel group = BarsAlongX<ZGJSteel>(13, L"C10@200", 0, 3000, 2000);
    group.runs.emplace_back(&group, 3, 5, sys::RebarSpacingSpec::FromText(L"C10@200"), 100, sys::Point2d{0, 0},
                            sys::Point2d{3000, 0}, sys::Point2d{0, 2000}, sys::Point2d{3000, 2000}, 2885.0, -1);
    std::unique_ptr<sys::HandledObject> copy(group.Clone(nullptr));
    ASSERT_TRUE(copy->IsKindOf(&ZGJSteel::ClassDesc));
    EXPECT_TRUE(copy->IsEqual(&group));
    // A copied run would still point at the original and dangle once that is gone, so Clone has to
    // set the owner anew.
    EXPECT_EQ(static_cast<ZGJSteel*>(copy.get())->runs[0].owner, copy.get());
    ZDJSteel other;
    // A target of another class is refused by throwing, as in Load, with a plain const char*.
    EXPECT_THROW(group.Clone(&other), const char*);
    // Changing the copy must not reach the original; the two then differ in this one field.
    static_cast<ZGJSteel*>(copy.get())->textRatio = 0.25f;
    EXPECT_FALSE(copy->IsEqual(&group));
    const SlabBarGroupView* view = &group;
    EXPECT_EQ(view->GroupKind(), 3);
}

// A group equals another only with the same runs, stirrup sets and end offsets, each in turn.
TEST(BarGroupClasses, EqualityTakesEveryRunStirrupSetAndEndOffset) {
    ZGJSteel group = BarsAlongX<ZGJSteel>(13, L"C10@200", 0, 3000, 2000);
    group.runs.emplace_back(&group, 3, 5, sys::RebarSpacingSpec::FromText(L"C10@200"), 100, sys::Point2d{0, 0},
                            sys::Point2d{3000, 0}, sys::Point2d{0, 2000}, sys::Point2d{3000, 2000}, 2885.0, -1);
    // The second run equals the first, so a change to the last one is noticed only if the
    // comparison goes on past the first.
    group.runs.push_back(group.runs.front());
    group.stirrups.emplace_back(&group, 4, sys::RebarSpacingSpec::FromText(L"C8@150"), sys::Point2d{0, 0}, 2885.0,
                                sys::Point2d{1, 0}, 200, 100, 0, 0);
    group.endOffsets[3] = 25;
    struct Case {
        const char* change;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*apply)(ZGJSteel& copy);
    };
    const Case cases[] = {
        {"the last run's level", [](ZGJSteel& c) { c.runs.back().level += 1; }},
        {"one run fewer", [](ZGJSteel& c) { c.runs.pop_back(); }},
        {"one run more", [](ZGJSteel& c) { c.runs.push_back(c.runs.front()); }},
        {"the stirrup set's count", [](ZGJSteel& c) { c.stirrups.front().count += 1; }},
        {"no stirrup set", [](ZGJSteel& c) { c.stirrups.clear(); }},
        {"the last end offset", [](ZGJSteel& c) { c.endOffsets[3] = 0; }},
    };
    std::unique_ptr<sys::HandledObject> same(group.Clone(nullptr));
    EXPECT_TRUE(same->IsEqual(&group));
    EXPECT_TRUE(group.IsEqual(&group));
    EXPECT_FALSE(group.IsEqual(nullptr));
    for (const Case& c : cases) {
        // A new clone for each case keeps the changes from adding up, so a failure names the one
        // field that was missed.
        std::unique_ptr<sys::HandledObject> copy(group.Clone(nullptr));
        c.apply(*static_cast<ZGJSteel*>(copy.get()));
        EXPECT_FALSE(copy->IsEqual(&group)) << c.change;
        // Asked from both sides, because a comparison that walks only its own list would miss an
        // extra run in the other group.
        EXPECT_FALSE(group.IsEqual(copy.get())) << c.change;
    }
}

TEST(BarGroupClasses, KindsGiveTheirNames) {
    // Kinds 5 and 4 share a class but not a name: the name follows the kind. The default kind 0
    // has none and gives null.
    EXPECT_STREQ(BarsAlongX<ZFBJSteel>(5, L"C8@200", 0, 3000, 2000).DisplayName(), L"板:温度筋");
    EXPECT_STREQ(BarsAlongX<ZFBJSteel>(4, L"C8@200", 0, 3000, 2000).DisplayName(), L"板:分布筋");
    EXPECT_STREQ(BarsAlongX<ZMJSteel>(12, L"C8@200", 0, 3000, 2000).DisplayName(), L"板:面筋");
    EXPECT_EQ(ZSteel().DisplayName(), nullptr);
}

} // namespace
} // namespace gravik
