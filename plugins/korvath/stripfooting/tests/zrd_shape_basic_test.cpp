// The strip footing entity: its record in every version, copy, comparison, queries,
// property rows and edits, in-place texts and grips.
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <climits>
#include <cwchar>

#include <cstring>
#include <string>
#include <vector>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/foundation/member_texts.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic_rebar.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes are copied out before the stream goes away, so two records can be compared byte for
// byte after both streams are gone.
Bytes ZrdShapeBasicWritten(const ZrdShapeBasic& footing) {
    sys::FileStream s;
    footing.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

// The bytes go into a fresh stream, which is rewound before the footing reads it, since reading
// has to begin at the version byte. What Read throws passes through to the caller, and the tests
// of short records rely on that.
void ZrdShapeBasicReadInto(const Bytes& bytes, ZrdShapeBasic* footing) {
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    footing->Read(&s);
}

// A record as a given version wrote it.
Bytes OldRecord(int version, const StripFootingParams& params) {
    // The fields are laid out by hand in the order ZrdShapeBasic::ReadRecord takes them, so a
    // change of that order breaks this helper as well. Only the parameters come from the current
    // writer.
    sys::FileStream s;
    s.WriteByte(version);
    // Records from version 3 on carry a layer byte. The 7 differs from the layer 1 that older
    // records get, and a reader that skipped or invented this byte would shift everything behind
    // it.
    if (version >= 3) s.WriteByte(7);
    s.WriteByte(1);
    s.WriteUInt32(0x123456);
    s.WritePoint3d({0, 0, 0});
    s.WritePoint3d({5000, 0, 200});
    // One bar id, 42, behind its count.
    s.WriteVarUInt(1);
    s.WriteUInt64(42);
    params.Write(s);
    // Versions 0 and 1 take this branch. The level changes follow the parameters, so W3 has to be
    // cut out before the rest is written, and the tail is therefore repeated on a second stream.
    if (version < StripFootingParams::kVersionWithW3) {
        // The older record has no W3: drop it from what the current form wrote.
        Bytes all(s.Data(), s.Data() + s.Size());
        // The parameters are the last thing written so far, which makes positions counted from the
        // end usable. The two bytes starting six from the end are W3, a 16 bit value, and the four
        // bytes behind it stay. A change at the end of what StripFootingParams writes moves these
        // positions.
        all.erase(all.end() - 6, all.end() - 4);
        sys::FileStream t;
        t.Write(all.data(), static_cast<int>(all.size()));
        t.WriteVarUInt(1);
        t.WriteDouble(0.5);
        t.WriteInt32(300);
        t.WriteInt32(500);
        // The low bit is the lock and the bits above it the grade: 0x01 | (35 << 1) is 71, a
        // locked C35. A version 0 record ends before this byte.
        if (version >= 1) t.WriteByte(0x01 | (35 << 1));
        return Bytes(t.Data(), t.Data() + t.Size());
    }
    s.WriteVarUInt(1);
    s.WriteDouble(0.5);
    s.WriteInt32(300);
    s.WriteInt32(500);
    if (version >= 1) s.WriteByte(0x01 | (35 << 1));
    // The bottom cover closes the record and exists from version 4 on.
    if (version >= 4) s.WriteByte(60);
    return Bytes(s.Data(), s.Data() + s.Size());
}

// Only the end's x is set, and everything else keeps its default: widths 600/240/600, heights
// 400/400. Many expected numbers below rest on those defaults, such as a total height of 800.
ZrdShapeBasic ZrdShapeBasicFooting(double length = 10000) {
    ZrdShapeBasic footing;
    footing.end = sys::Point3d(length, 0, 0);
    return footing;
}

// The fields are set away from their defaults, so one that is dropped on the way shows up. The
// bytes are compared as well as the footings because the fields IsEqual goes through do not
// include the colour, which the record does hold.
TEST(ZrdShapeBasic, RecordRoundTrip) {
    testing::HostFixture host;
    ZrdShapeBasic footing = ZrdShapeBasicFooting();
    footing.params.name = L"TJ-1";
    footing.params.W1 = 800;
    footing.params.W3 = 400;
    footing.end.z = 300;
    footing.rebarIds = {5, 6};
    footing.levelChanges = {{0.25, 100, 100}, {0.5, 0, 500}};
    footing.bottomCover = 70;
    footing.showLevels = true;
    // 0x01 | (40 << 1) is 81, a locked footing of grade C40.
    footing.gradeAndLock = 0x01 | (40 << 1);
    footing.SetColor(sys::Color(0x445566));
    ZrdShapeBasic read;
    ZrdShapeBasicReadInto(ZrdShapeBasicWritten(footing), &read);
    EXPECT_TRUE(read.IsEqual(&footing));
    EXPECT_EQ(ZrdShapeBasicWritten(read), ZrdShapeBasicWritten(footing));
}

// A field the record does not hold keeps the value the reading footing already had. The footing
// here is new, so versions 0 and 1 give the default W3 of 600 although the parameters were made
// with 900, version 0 gives grade 0, and the cover is 0 up to version 3.
TEST(ZrdShapeBasic, OlderRecordsKeepWhatTheyDoNotHold) {
    testing::HostFixture host;
    StripFootingParams params;
    params.W3 = 900;
    const struct {
        int version;
        int layer;
        int w3;
        int gradeAndLock;
        int cover;
    } cases[] = {
        {0, 1, 600, 0, 0},
        {1, 1, 600, 0x01 | (35 << 1), 0},
        {2, 1, 900, 0x01 | (35 << 1), 0},
        {3, 7, 900, 0x01 | (35 << 1), 0},
        {4, 7, 900, 0x01 | (35 << 1), 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        ZrdShapeBasic read;
        ZrdShapeBasicReadInto(OldRecord(c.version, params), &read);
        EXPECT_EQ(read.params.W3, c.w3);
        EXPECT_EQ(read.gradeAndLock, c.gradeAndLock);
        EXPECT_EQ(read.bottomCover, c.cover);
        // The end lies behind the optional layer byte, so a wrong decision about that byte would
        // already spoil this value.
        EXPECT_EQ(read.end.z, 200);
        ASSERT_EQ(read.levelChanges.size(), 1u);
        // The level change lies behind the parameters. Reading its step as 500 shows that the
        // parameters took exactly the bytes their version holds, with or without W3.
        EXPECT_EQ(read.levelChanges[0].step, 500);
        EXPECT_EQ(read.rebarIds, std::vector<std::uint64_t>{42});
        EXPECT_TRUE(read.showLevels);
        // The layer is stored but the footing shows on every layer.
        EXPECT_EQ(read.Layer(), 0);
        (void)c.layer;
    }
}

TEST(ZrdShapeBasic, NewerVersionReadsAsTheNewestAndAShortRecordChangesNothing) {
    testing::HostFixture host;
    ZrdShapeBasic footing = ZrdShapeBasicFooting();
    footing.bottomCover = 30;
    Bytes bytes = ZrdShapeBasicWritten(footing);
    // The first byte is the version. A 9 is lowered to the newest known version, so the cover at
    // the end of the record is still read.
    bytes[0] = 9;
    ZrdShapeBasic read;
    ZrdShapeBasicReadInto(bytes, &read);
    EXPECT_EQ(read.bottomCover, 30);

    // The same footing serves all three cuts, so a failed read that changed it would also show in
    // the next round.
    ZrdShapeBasic kept = ZrdShapeBasicFooting(777);
    kept.params.name = L"keep";
    const Bytes whole = ZrdShapeBasicWritten(footing);
    // The cuts leave only the version byte, half of the record, and all but the last byte. The
    // last one matters most: only the cover is missing, so the other fields have been read by the
    // time the stream throws, and still none of them may reach the footing.
    for (std::size_t cut : {std::size_t{1}, whole.size() / 2, whole.size() - 1}) {
        Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_ANY_THROW(ZrdShapeBasicReadInto(part, &kept));
        EXPECT_EQ(kept.end.x, 777);
        EXPECT_EQ(kept.params.name, L"keep");
    }
}

// The record is valid up to the number of level changes, then claims 0xFFFFFFFF of them and ends.
// Reading the first ratio already finds no data, so the stream throws before a single change is
// added. A reader that reserved room for the claimed count would ask for billions of entries
// first.
TEST(ZrdShapeBasic, AForgedCountEndsInTheStreamsErrorWithoutAllocatingIt) {
    testing::HostFixture host;
    sys::FileStream s;
    s.WriteByte(4);
    s.WriteByte(0);
    s.WriteByte(0);
    s.WriteUInt32(0);
    s.WritePoint3d({});
    s.WritePoint3d({});
    s.WriteVarUInt(0);
    StripFootingParams{}.Write(s);
    s.WriteVarUInt(0xFFFFFFFF);
    s.Seek(0);
    ZrdShapeBasic read;
    EXPECT_ANY_THROW(read.Read(&s));
    EXPECT_TRUE(read.levelChanges.empty());
}

// What a copy into a foreign object throws is what a caller's log shows; each member keeps its own words.
std::string RefusalOf(const sys::HandledObject& member) {
    sys::Entity other;
    try {
        member.Clone(&other);
    } catch (const char* text) {
        return text;
    }
    return "(copied)";
}

TEST(ZrdShapeBasic, ACopyIntoAnotherKindIsRefusedInTheMembersOwnWordsAndACopyIntoItselfIsNothing) {
    testing::HostFixture host;
    ZrdShapeBasic footing = ZrdShapeBasicFooting();
    ZrdShapeBasicRebar bars;
    const struct {
        sys::HandledObject* member;
        const char* refusal;
    } cases[] = {{&footing, "ZrdShapeBasic err !"}, {&bars, "ZrdShapeBasicRebar Error !"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        EXPECT_EQ(RefusalOf(*c.member), c.refusal);
        // Copying an object onto itself has to hand back the same pointer.
        EXPECT_EQ(c.member->Clone(c.member), c.member);
    }
}

TEST(ZrdShapeBasic, CloneIntoAnotherClassThrowsAndACopyHasNoSolid) {
    testing::HostFixture host;
    ZrdShapeBasic footing = ZrdShapeBasicFooting();
    // The solid is built first, so that an empty one in the copy shows it was left out rather than
    // never there.
    footing.RebuildSolid();
    sys::Entity other;
    EXPECT_ANY_THROW(footing.Clone(&other));
    // With no target Clone makes a new object that belongs to the caller, hence the unique_ptr.
    std::unique_ptr<sys::HandledObject> copy(footing.Clone(nullptr));
    auto* c = static_cast<ZrdShapeBasic*>(copy.get());
    EXPECT_TRUE(c->solid.IsEmpty());
    EXPECT_TRUE(c->IsEqual(&footing));
    // The copy has its own list of changes: adding one to it leaves the original alone, and the
    // two stop being equal.
    c->levelChanges.push_back({0.5, 1, 1});
    EXPECT_FALSE(c->IsEqual(&footing));
}

TEST(ZrdShapeBasic, LevelQueriesRefuseASteppedFooting) {
    testing::HostFixture host;
    host.floor.storeyHeight = 3000;
    ZrdShapeBasic footing = ZrdShapeBasicFooting();
    footing.params.topOffset = -500;
    std::int32_t levels[2] = {};
    // Key 16 gives the offsets from the floor's top: the top at -500 and the bottom at -500 - 800
    // = -1300.
    ASSERT_TRUE(footing.GetProperty(16, levels));
    EXPECT_EQ(levels[0], -500);
    EXPECT_EQ(levels[1], -1300);
    footing.levelChanges = {{0.5, 300, 500}, {0.7, 100, 0}};
    // A mark that has to survive: a refused query must leave the caller's array untouched, which
    // is checked after both refusals.
    levels[0] = 1;
    EXPECT_FALSE(footing.GetProperty(1, levels));
    EXPECT_FALSE(footing.GetProperty(16, levels));
    EXPECT_EQ(levels[0], 1);
    // GetProperty receives an untyped pointer and lays its own struct over it, so the members here
    // must have the same types in the same order: the top first, then the pointer to the list.
    struct {
        std::int32_t top;
        std::vector<sys::Point2d>* points;
    } corners{0, nullptr};
    std::vector<sys::Point2d> points;
    corners.points = &points;
    ASSERT_TRUE(footing.GetProperty(1009, &corners));
    // The top level comes from a footing without level changes, because the stepped one refuses
    // key 1. The changes {300, 500} and {100, 0} then add 500 and 100 to it.
    std::int32_t plain[2] = {};
    ZrdShapeBasic flat = ZrdShapeBasicFooting();
    flat.params.topOffset = -500;
    ASSERT_TRUE(flat.GetProperty(1, plain));
    EXPECT_EQ(corners.top, plain[0] + 500 + 100) << "the larger height of each change is added";
    EXPECT_EQ(points.size(), 4u);
    EXPECT_FALSE(footing.GetProperty(77, levels));
}

// Types a text into a property row and returns what the row shows afterwards. SetProperty writes
// the accepted form back into the same variant, so \"800 240 500\" comes back as \"800/240/500\";
// a variant without a string counts as an empty text.
std::wstring Apply(ZrdShapeBasic& footing, const wchar_t* name, const wchar_t* text, bool* applied = nullptr) {
    sys::Variant value = sys::Variant::FromString(text);
    const bool ok = footing.SetProperty(name, &value);
    if (applied != nullptr) *applied = ok;
    const wchar_t* shown = value.GetString();
    return shown != nullptr ? shown : L"";
}

TEST(ZrdShapeBasic, PropertyEdits) {
    testing::HostFixture host;
    ZrdShapeBasic footing = ZrdShapeBasicFooting();
    EXPECT_EQ(Apply(footing, L"宽", L"800 240 500"), L"800/240/500");
    EXPECT_EQ(footing.params.W1, 800);
    EXPECT_EQ(footing.params.W2, 240);
    EXPECT_EQ(footing.params.W3, 500);
    EXPECT_EQ(Apply(footing, L"宽", L"700"), L"700");
    EXPECT_EQ(footing.params.W1, 700);
    EXPECT_EQ(footing.params.W3, 500) << "the others keep their values";
    bool applied = true;
    Apply(footing, L"宽", L"无", &applied);
    EXPECT_FALSE(applied);
    // Cleared by hand so that the check below can tell whether the height edit sets it.
    footing.dirty = false;
    EXPECT_EQ(Apply(footing, L"高", L"500"), L"500");
    EXPECT_EQ(footing.params.H1, 500);
    // One number for the heights sets the second one to 0, unlike the widths, where the numbers
    // left out keep their values.
    EXPECT_EQ(footing.params.H2, 0);
    EXPECT_TRUE(footing.dirty);
    // Below 10 the project's (0), above 250 held at 250, without a word.
    EXPECT_EQ(Apply(footing, L"底保护层", L"60"), L"60");
    EXPECT_EQ(Apply(footing, L"底保护层", L"300"), L"250");
    EXPECT_EQ(footing.bottomCover, 250);
    EXPECT_EQ(Apply(footing, L"底保护层", L"5"), FormatValueOrDefault(0));
    EXPECT_EQ(footing.bottomCover, 0);
    EXPECT_EQ(Apply(footing, L"底保护层", L"0"), FormatValueOrDefault(0));
    EXPECT_EQ(footing.bottomCover, 0);
    footing.SetLocked(true);
    // The refused edit leaves the variant as typed, so the shown text alone does not tell refusal
    // from success; the applied flag does.
    EXPECT_EQ(Apply(footing, L"砼强度", L"C35", &applied), L"C35");
    EXPECT_FALSE(applied) << "a locked footing refuses all but the lock";
    Apply(footing, L"锁定状态", L"解锁", &applied);
    EXPECT_TRUE(applied);
    EXPECT_FALSE(footing.IsLocked());
    EXPECT_EQ(Apply(footing, L"砼强度", L"C35"), L"C35");
    // Grade 35 without the lock is 35 * 2 = 70, and the lock adds the low bit, giving 71.
    EXPECT_EQ(footing.gradeAndLock, 70);
    footing.SetLocked(true);
    EXPECT_EQ(footing.gradeAndLock, 71) << "the grade stays with the lock";
    footing.SetLocked(false);
    // Back to the default, the footing stores no grade of its own, and the row shows in brackets
    // the one that applies, C30 in this fixture.
    EXPECT_EQ(Apply(footing, L"砼强度", L"默认"), L"默认[C30]");
    EXPECT_EQ(Apply(footing, L"受力筋", L"C14@120"), L"C14@120");
    // 无 takes the bars away: the spec becomes empty and the row shows an empty text.
    EXPECT_EQ(Apply(footing, L"分布筋", L"无"), L"");
    EXPECT_TRUE(footing.params.longitudinalBars.spec.IsEmpty());
    Apply(footing, L"别的", L"1", &applied);
    EXPECT_FALSE(applied);
}

// The rows 宽 and 高 take the runs of decimal digits of the text, the first three (two), without
// a minimum and without a word; the others keep their values (600/240/600 over 400/400 here). A
// text without digits is refused silently; a number past the 16 bits a size is kept in is
// refused on the prompt line naming the row and the range.
TEST(ZrdShapeBasic, SectionRowsTakeTheDigitRunsOfTheText) {
    struct Case {
        const wchar_t* row;
        const wchar_t* typed;
        bool applied;
        const wchar_t* shown; // when applied
        // The rows of heights fill only the first two places; the third stays 0 and is not
        // compared.
        int values[3];        // W1 W2 W3, or H1 H2
        const wchar_t* said;  // null: nothing said
    };
    // A minus or a decimal point is only a break between runs: \"-600\" gives 600, and \"600.5\"
    // gives the two numbers 600 and 5, so W2 becomes 5. Empty runs do not count either, as
    // \"600//600\" shows. The limits 65535 and 0 themselves are accepted.
    const Case cases[] = {
        {L"宽", L"abc", false, nullptr, {600, 240, 600}, nullptr},
        {L"宽", L"", false, nullptr, {600, 240, 600}, nullptr},
        {L"宽", L" ８００／３００ ", false, nullptr, {600, 240, 600}, nullptr}, // full-width: no digits
        {L"宽", L"600ab", true, L"600", {600, 240, 600}, nullptr},
        {L"宽", L"3x", true, L"3", {3, 240, 600}, nullptr},
        {L"宽", L"-600", true, L"600", {600, 240, 600}, nullptr},
        {L"宽", L"70000", false, nullptr, {600, 240, 600}, L"宽 70000 不在 0～65535 之间，请重新输入"},
        {L"宽", L"600/0", true, L"600/0", {600, 0, 600}, nullptr},
        {L"宽", L"600//600", true, L"600/600", {600, 600, 600}, nullptr},
        {L"宽", L"800 240 500 9", true, L"800/240/500", {800, 240, 500}, nullptr},
        {L"宽", L"600.5", true, L"600/5", {600, 5, 600}, nullptr},
        {L"宽", L"800/240/0", true, L"800/240/0", {800, 240, 0}, nullptr},
        {L"宽", L"65535 1 0", true, L"65535/1/0", {65535, 1, 0}, nullptr},
        {L"高", L"500", true, L"500", {500, 0, 0}, nullptr},
        {L"高", L"0", true, L"0", {0, 0, 0}, nullptr},
        {L"高", L"400/400/400", true, L"400/400", {400, 400, 0}, nullptr},
        {L"高", L"400/12ab", true, L"400/12", {400, 12, 0}, nullptr},
        {L"高", L"300/200.4mm", true, L"300/200", {300, 200, 0}, nullptr},
        {L"高", L"400/99999", false, nullptr, {400, 400, 0}, L"高 99999 不在 0～65535 之间，请重新输入"},
    };
    // Host and footing are new for each case, so the edits start from the defaults and the list of
    // prompts starts empty.
    for (const Case& c : cases) {
        testing::HostFixture host;
        ZrdShapeBasic footing = ZrdShapeBasicFooting();
        // Starts as the opposite of what is expected, so the check cannot pass on a flag that was
        // never written.
        bool applied = !c.applied;
        const std::wstring shown = Apply(footing, c.row, c.typed, &applied);
        EXPECT_EQ(applied, c.applied) << c.typed;
        if (c.applied) {
            EXPECT_EQ(shown, c.shown) << c.typed;
        }
        if (std::wstring(c.row) == L"宽") {
            EXPECT_EQ(footing.params.W1, c.values[0]) << c.typed;
            EXPECT_EQ(footing.params.W2, c.values[1]) << c.typed;
            EXPECT_EQ(footing.params.W3, c.values[2]) << c.typed;
        } else {
            EXPECT_EQ(footing.params.H1, c.values[0]) << c.typed;
            EXPECT_EQ(footing.params.H2, c.values[1]) << c.typed;
        }
        const std::vector<std::wstring> said =
            c.said != nullptr ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{};
        // The whole list is compared, so a silent case fails on any prompt and a refused one on a
        // second prompt.
        EXPECT_EQ(host.app.prompts, said) << c.typed;
    }
}

// A height that would put the bottom below what an int holds, under a top already near it, is
// refused rather than wrapping the bottom the rows show.
TEST(ZrdShapeBasic, AHeightBeyondWhatTheBottomHoldsIsRefused) {
    testing::HostFixture host;
    ZrdShapeBasic footing = ZrdShapeBasicFooting();
    // Leaves exactly 1000 mm down to INT_MIN. The bottom is held both as an offset and as a level
    // above the floor's top, so a floor below zero takes up part of the room, and the max gives it
    // back.
    footing.params.topOffset = INT_MIN + 1000 + std::max(0, -FloorTopElevation(0));
    bool applied = true;
    Apply(footing, L"高", L"600/400", &applied);
    EXPECT_TRUE(applied) << "a bottom 1000 below reaches the least an int holds";
    // One millimetre more than the limit. The edit is refused as a whole, and H2 stays at the 400
    // of the edit before.
    Apply(footing, L"高", L"600/401", &applied);
    EXPECT_FALSE(applied);
    EXPECT_EQ(footing.params.H2, 400);
    ASSERT_FALSE(host.app.prompts.empty());
    EXPECT_EQ(host.app.prompts.back(), L"高 “600/401” 过高：底标高将低于所能记下的标高，请重新输入");
}

TEST(ZrdShapeBasic, BottomLevelEditMovesTheWholeFooting) {
    testing::HostFixture host;
    ZrdShapeBasic footing = ZrdShapeBasicFooting();
    footing.params.topOffset = 0;
    // The bottom goes to -1000 mm while the heights stay at 400 + 400, so the top has to follow to
    // -1000 + 800 = -200.
    Apply(footing, L"底标高(m)", L"-1.000");
    EXPECT_EQ(footing.params.topOffset - footing.params.H1 - footing.params.H2, -1000);
    EXPECT_EQ(footing.params.topOffset, -200);
}

// The levels typed as rows (顶标高(m), 底标高(m)) read as the members' top elevation texts are
// read, without a word: the number at the front ("x1" reads 0, the floor's top, 随层; "3.5ab"
// 3.5 m), metres with a point or below 10, millimetres for a whole 10 or more, three decimals at
// most. Only a text with no digit is refused aloud, the level kept. The footing is 800 high, its
// top at -0.5.
TEST(ZrdShapeBasic, LevelRowsAreReadByTheLevelRule) {
    testing::HostFixture host;
    // Begins with the closing quote, because each expected prompt is put together from the row's
    // name, the typed text and this common ending.
    const std::wstring kNoLevel = L"” 不是标高，请输入 随层、米数（如 -0.5）或毫米数（如 3000），可在括号中写实际标高";
    struct Case {
        const wchar_t* row;
        const wchar_t* typed;
        int level; // the top afterwards, mm
        std::wstring said;
    };
    const Case cases[] = {
        {L"顶标高(m)", L"x1", 0, L""},
        {L"顶标高(m)", L"3.5ab", 3500, L""},
        {L"顶标高(m)", L"abc", -500, L"顶标高(m) “abc" + kNoLevel},
        {L"顶标高(m)", L"-0.05123", -51, L""},
        {L"顶标高(m)", L"3000", 3000, L""},
        {L"顶标高(m)", L"3", 3000, L""},
        // The bottom at -2.0 m: the top 800 above it.
        {L"底标高(m)", L"-2.0", -1200, L""},
        // The bottom at 0 ("x1"): the top at 800.
        {L"底标高(m)", L"x1", 800, L""},
        {L"底标高(m)", L"abc", -500, L"底标高(m) “abc" + kNoLevel},
    };
    for (const Case& c : cases) {
        ZrdShapeBasic footing = ZrdShapeBasicFooting();
        footing.params.topOffset = -500;
        // The host is shared by all cases here, so the prompts of the case before have to go
        // first.
        host.app.prompts.clear();
        bool applied = false;
        Apply(footing, c.row, c.typed, &applied);
        // The expected flag is derived from the level: the accepted cases in the table all move
        // the top away from -500. A new case that is accepted and ends at -500 would need a column
        // of its own.
        EXPECT_EQ(applied, c.level != -500) << c.typed;
        EXPECT_EQ(footing.params.topOffset, c.level) << c.typed;
        EXPECT_EQ(host.app.prompts, c.said.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.said})
            << c.typed;
    }
}

// The start's and the end's level texts in place read the elevation text from 0, as the plan's
// texts are read: an empty text is 0, "x1" reads no number at its front and gives 0, "3.5ab" is
// 3.5 m, a fourth decimal is cut; a text without a number gives no level and changes nothing;
// nothing is said. A top whose level above the floor's top at 3000 (or whose bottom 800 below)
// an int does not hold is refused aloud. The footing's top is at -0.5, its end at 0.4.
TEST(ZrdShapeBasic, InPlaceLevelTextsReadTheElevationTextFromZero) {
    testing::HostFixture host;
    struct Case {
        int field; // 1 the start's text (the top), 2 the end's
        const wchar_t* typed;
        int level; // mm afterwards
        std::wstring said;
    };
    // The floor's top is at 3000, so 随层(3.2) gives 3200 - 3000 = 200. For the refused top,
    // 2147481000 + 3000 passes INT_MAX, 2147483647. The range in the prompt follows from the same
    // sums: INT_MAX - 3000 is 2147480.647 m, and INT_MIN + 800 is -2147482.848 m.
    const Case cases[] = {
        {1, L"x1", 0, L""},
        {1, L"", 0, L""},
        {1, L"abc", -500, L""},
        {1, L"-0.6", -600, L""},
        {1, L"3.5ab", 3500, L""},
        {1, L"随层(3.2)", 200, L""},
        {1, L"2147481.0", -500, L"顶标高(m) 2147481.0 不在 -2147482.848～2147480.647 之间，请重新输入"},
        {1, L"2147483.647", -500, L""}, // read to the end of the int: no value
        {2, L"3.5ab", 3500, L""},
        {2, L"abc", 400, L""},
        {2, L"-300", -300, L""},
        {2, L"0.12345", 123, L""},
        {2, L"随层", 0, L""},
    };
    for (const Case& c : cases) {
        ZrdShapeBasic footing = ZrdShapeBasicFooting();
        footing.params.topOffset = -500;
        footing.end.z = 400;
        host.app.prompts.clear();
        footing.SetTextField(c.field, c.typed, static_cast<int>(std::wcslen(c.typed)));
        // The end's level is the z of a point and the start's is the offset of the top, so the two
        // fields are checked in different places.
        EXPECT_EQ(c.field == 2 ? static_cast<int>(footing.end.z) : footing.params.topOffset, c.level) << c.typed;
        EXPECT_EQ(host.app.prompts, c.said.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.said})
            << c.typed;
    }
}

// A property list that keeps only the names of the rows, in the order GetProperties adds them.
class RowList final : public sys::EntityPropertyList {
public:
    std::vector<std::wstring> names;
    void Add(const wchar_t*, const wchar_t* name, const sys::Variant*, const wchar_t*, const wchar_t*) override {
        names.emplace_back(name);
    }
};

TEST(ZrdShapeBasic, TheFormworkEditionListsNoBarRows) {
    // The tag 'm' stands against any other, here 0. It lists 9 rows instead of 11, the two bar
    // rows being the difference, and the type row comes first in both.
    for (const std::int32_t tag : {0, static_cast<std::int32_t>('m')}) {
        testing::HostFixture host;
        host.app.editionTag = tag;
        ZrdShapeBasic footing = ZrdShapeBasicFooting();
        RowList rows;
        footing.GetProperties(&rows);
        EXPECT_EQ(rows.names.size(), tag == 'm' ? 9u : 11u);
        EXPECT_EQ(rows.names.front(), L"类型");
    }
}

TEST(ZrdShapeBasic, InPlaceTexts) {
    testing::HostFixture host;
    ZrdShapeBasic footing = ZrdShapeBasicFooting();
    footing.end.z = 400;
    footing.levelChanges = {{0.5, 0, 0}};
    footing.SetTextField(2, L"随层", 4);
    EXPECT_EQ(footing.end.z, 0);
    // In 0xF1 the low digit is the number of the level change counted from 1, so it edits
    // levelChanges[0]. The two numbers around ~ are the rise and the step in metres: 0.3 and 0.5
    // become 300 and 500.
    footing.SetTextField(0xF1, L"0.3~0.5", 7);
    EXPECT_EQ(footing.levelChanges[0].rise, 300);
    EXPECT_EQ(footing.levelChanges[0].step, 500);
    // A single number sets the step too, which goes from 500 to 300.
    footing.SetTextField(0xF1, L"0.3", 3);
    EXPECT_EQ(footing.levelChanges[0].step, 300);
    footing.SetTextField(0xF5, L"0.3", 3);
    EXPECT_EQ(footing.levelChanges.size(), 1u) << "no change 5: nothing";
    footing.SetTextField(3, L"TJ-9", 4);
    EXPECT_EQ(footing.params.name, L"TJ-9");
}

// Collects the grips a footing offers and owns them. Both methods return null, so GetGrips has to
// do without the record it gets back.
class Grips final : public sys::GripArray {
public:
    std::vector<std::unique_ptr<sys::Grip>> grips;
    sys::GripRecord* AddGrip(const sys::Point3d& position, int index) override {
        grips.push_back(std::make_unique<sys::Grip>(position, index));
        return nullptr;
    }
    // The grip arrives as a bare pointer and is owned from here on, so it is deleted together with
    // the list.
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        grips.emplace_back(grip);
        return nullptr;
    }
};

// Gives the first grip with that index, or null when the footing offers none. The pointer stays
// valid only as long as the list it came from.
sys::Grip* GripOf(Grips& grips, int index) {
    for (auto& g : grips.grips)
        if (g->Index() == index) return g.get();
    return nullptr;
}

// Asks the footing for new grips on each call, because earlier drags add, remove and renumber the
// level changes. It returns nothing because ASSERT_NE needs a void function; a missing grip ends
// this helper, not the test that called it.
void Drag(ZrdShapeBasic& footing, int index, double dx, double dy, bool final = true) {
    Grips grips;
    footing.GetGrips(&grips);
    sys::Grip* grip = GripOf(grips, index);
    ASSERT_NE(grip, nullptr);
    sys::GripDragData drag;
    drag.offset = sys::Point3d(dx, dy, 0);
    footing.MoveGrip(grip, drag, false, final);
}

TEST(ZrdShapeBasic, GripsAddMoveAndDropLevelChanges) {
    testing::HostFixture host;
    ZrdShapeBasic footing = ZrdShapeBasicFooting(1000);
    // Grip 3 adds a level change where it is dropped. On a length of 1000 a drop beyond the end is
    // held 10 before it: (1000 - 10) / 1000 = 0.99.
    Drag(footing, 3, 2000, 0);
    ASSERT_EQ(footing.levelChanges.size(), 1u);
    EXPECT_DOUBLE_EQ(footing.levelChanges[0].ratio, 0.99) << "beyond the end: (L - 10) / L";
    Drag(footing, 3, -500, 0);
    ASSERT_EQ(footing.levelChanges.size(), 2u);
    EXPECT_DOUBLE_EQ(footing.levelChanges[0].ratio, 0.01) << "behind the start: 10 / L, sorted first";
    // 0xF2 is the second change in sorted order, the one at 0.99.
    Drag(footing, 0xF2, 5000, 0);
    EXPECT_EQ(footing.levelChanges.size(), 1u) << "dragged past the end: removed";
    // The start would land at 995, closer than 10 to the end at 1000, so it is held at 990.
    Drag(footing, 1, 995, 3);
    EXPECT_DOUBLE_EQ(footing.start.x, 990) << "the start stops 10 before the end";
    footing.SetLocked(true);
    Grips none;
    footing.GetGrips(&none);
    EXPECT_TRUE(none.grips.empty());
}

TEST(ZrdShapeBasic, SortingMergesChangesWithinAThousandth) {
    ZrdShapeBasic footing;
    // 0.6005 lies 0.0005 from 0.6 and comes later in the list, so it goes and the change with rise
    // 1 stays. Sorted by ratio, the rises left are 2, 4 and 1.
    footing.levelChanges = {{0.6, 1, 1}, {0.2, 2, 2}, {0.6005, 3, 3}, {0.4, 4, 4}};
    footing.SortLevelChanges();
    ASSERT_EQ(footing.levelChanges.size(), 3u);
    EXPECT_EQ(footing.levelChanges[0].rise, 2);
    EXPECT_EQ(footing.levelChanges[1].rise, 4);
    EXPECT_EQ(footing.levelChanges[2].rise, 1);
}

} // namespace
} // namespace korvath
