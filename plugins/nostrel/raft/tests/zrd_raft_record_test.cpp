// The raft slab's record: the current version written and read back with its groups, the
// presence word of a new raft and of equal spec pairs, what older versions read differently,
// records that are damaged or newer, and copy and comparison.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/stream/file_stream.h"

namespace nostrel {
namespace {

// The record as bytes, copied out because the stream's buffer ends with this function.
std::vector<std::uint8_t> Saved(const ZrdRaft& raft) {
    sys::FileStream s;
    raft.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

void Load(const std::vector<std::uint8_t>& bytes, ZrdRaft& raft) {
    sys::FileStream s;
    // The qualified name calls the base class's Write for raw bytes directly. Empty input skips it
    // and leaves an empty stream, which is how the record of length 0 is tested.
    if (!bytes.empty()) s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    // Writing leaves the position at the end; without going back the raft would find nothing to
    // read.
    s.Seek(0);
    raft.Read(&s);
}

std::uint16_t PresenceWord(const std::vector<std::uint8_t>& bytes) {
    // version byte, var-uint colour, beam continuity, flags, then the word
    std::size_t i = 1;
    while (bytes.at(i) & 0x80) ++i;
    // The colour takes a varying number of bytes, and the high bit of each says that another
    // follows. i stands on its last byte here, so three steps pass that byte, the beam continuity
    // and the flags.
    i += 3;
    return static_cast<std::uint16_t>(bytes.at(i) | bytes.at(i + 1) << 8);
}

sys::RebarAltSpacingSpec ZrdRaftRecordAlt(const wchar_t* text) {
    return sys::RebarAltSpacingSpec::FromText(text);
}

// Built anew on each call with the same values, so two calls compare equal and a test can change
// one field of its own copy. The values are chosen to fill the record's optional groups.
ZrdRaft FullRaft() {
    ZrdRaft r;
    r.SetColor(sys::Color(0xC2123456u));
    r.number = L"FB-1";
    r.barAngle = 30;
    r.topBarsX = ZrdRaftRecordAlt(L"C12@200");
    r.topBarsY = ZrdRaftRecordAlt(L"C14/12@150");
    r.bottomBarsX = ZrdRaftRecordAlt(L"C16@180");
    // Equal to the X spec on purpose, while the two top specs differ, so one record takes both
    // ways of storing a pair.
    r.bottomBarsY = ZrdRaftRecordAlt(L"C16@180");
    r.middleBars = sys::RebarSpacingSpec();
    r.middleBars.Set(sys::GradeDiameter::FromText(L"C8"), 200);
    r.uBars.Set(sys::GradeDiameter::FromText(L"C10"), 250);
    r.sideBars.Parse(L"4C12");
    r.gradeAndTiePattern = 30 | ZrdRaft::kStaggeredTies;
    r.beamContinuity = 1;
    r.topOffset = -1500;
    r.thickness = 800;
    r.middleBarHook = L"12D";
    r.endHook = L"15d";
    r.sideBarHook = L"12d";
    r.uBarHook = L"10d";
    r.crossLength = L"150";
    r.slopeWidth = 300;
    r.closureFlags = 0;
    r.tieSpacingX = 400;
    r.tieSpacingY = 600;
    r.tieStartDistance = L"100";
    r.tieHeightDeduction = 40;
    r.chairSpacing = 1200;
    r.chairStartDistance = L"S";
    r.chairHeightDeduction = 60;
    r.chairTopWidth = 150;
    r.chairFootLength = 120;
    r.labelPosition = 0x1E46;
    // 0x04 is 2 << 1, a middle layer count of 2.
    r.flags = ZrdBase::kLocked | 0x04 | ZrdRaft::kClipOverlap;
    // The second vertex carries a bulge and two further nonzero values, which a reader that took
    // only the points would lose.
    r.outline = {{{0, 0}, 0.0f, 0, 0}, {{2000, 0}, 0.5f, 3, -2}, {{2000, 1000}, 0.0f, 7, 0}, {{0, 1000}, 0.0f, 0, 0}};
    LGRebar ties;
    ties.spec = sys::GradeDiameter::FromText(L"C6");
    ties.direction = {1, 0};
    ties.flags = LGRebar::kStaggered;
    ties.barLength = 700;
    ties.spacingAlong = 400;
    ties.spacingAcross = 600;
    ties.ownerId = 0x1234;
    // The second row has no offsets, so an empty list inside a filled one has to survive the round
    // trip.
    ties.rows = {{1600, 5, {200, 200}, {400, -400}}, {0, 1, {300, 300}, {}}};
    LGRebar chairs;
    chairs.spec = sys::GradeDiameter::FromText(L"C12");
    chairs.direction = {0, 1};
    chairs.flags = 2; // kind 3
    chairs.barLength = 650;
    chairs.spacingAlong = 1200;
    // Must equal the spacing along: a chair that is read back gets its spacing across from it, and
    // another value here would break the comparison.
    chairs.spacingAcross = 1200;
    chairs.topWidth = 150;
    chairs.footLength = 120;
    chairs.rows = {{1000, 2, {100, 100}, {}}};
    r.tieBars = {ties, chairs};
    return r;
}

TEST(RaftRecord, TheCurrentVersionReadsBackEveryField) {
    const ZrdRaft raft = FullRaft();
    const std::vector<std::uint8_t> bytes = Saved(raft);
    EXPECT_EQ(bytes[0], 12);
    ZrdRaft back;
    Load(bytes, back);
    EXPECT_TRUE(back.IsEqual(&raft));
    EXPECT_EQ(back.tieBars.size(), 2u);
    EXPECT_EQ(back.tieBars[1].spacingAcross, 1200) << "a chair's spacing across is its spacing along";
    EXPECT_EQ(back.tieBars[0].rows[1].offsets.size(), 0u);
    // Writing the copy again must give the same bytes, which also catches a field that is stored
    // but not compared.
    EXPECT_EQ(Saved(back), bytes);
}

TEST(RaftRecord, ANewRaftWritesThePresenceWord0x624AndReadsBackAsNew) {
    const ZrdRaft raft;
    const std::vector<std::uint8_t> bytes = Saved(raft);
    // The lowest three bits are 100: no spec is stored for the top pair, and the third bit says
    // that the two are equal, here both unset.
    EXPECT_EQ(PresenceWord(bytes), 0x624);
    ZrdRaft back;
    // The target starts with foreign tie rows and a cleared tie bar, so the test fails if reading
    // merely leaves absent groups as they were.
    back.tieBars = FullRaft().tieBars;
    back.tieBar = {};
    Load(bytes, back);
    EXPECT_TRUE(back.IsEqual(&raft)) << "cleared specs come back cleared, tie bar C6 and chair C12 kept";
}

TEST(RaftRecord, EqualSpecsOfAPairAreStoredOnce) {
    ZrdRaft raft;
    raft.topBarsX = raft.topBarsY = ZrdRaftRecordAlt(L"C12@200");
    const std::vector<std::uint8_t> one = Saved(raft);
    // Of the three lowest bits, 110 says that the first spec is stored and the second equals it;
    // 011 says that both are stored.
    EXPECT_EQ(PresenceWord(one) & 0x07, 0x06) << "the first is valid, the second equals it";
    raft.topBarsY = ZrdRaftRecordAlt(L"C12@250");
    const std::vector<std::uint8_t> two = Saved(raft);
    EXPECT_EQ(PresenceWord(two) & 0x07, 0x03);
    // The separate second spec costs exactly four bytes, the only difference between the two
    // records.
    EXPECT_EQ(two.size(), one.size() + 4);
    raft.topBarsY = raft.topBarsX;
    ZrdRaft back;
    Load(one, back);
    // The second spec is not in these bytes and has to be rebuilt from the first, diameter byte
    // included.
    EXPECT_EQ(back.topBarsY.word, raft.topBarsX.word);
    EXPECT_EQ(back.topBarsY.diameterByte, raft.topBarsX.diameterByte);
}

// An older record, field by field, with every presence bit clear and one vertex.
class OldRecord {
public:
    // The count is only written down: one vertex follows whatever it says, which lets a test claim
    // far more than the data holds. Each version check adds or changes what that layout holds, so
    // the order of the writes is the layout.
    explicit OldRecord(int version, std::uint32_t vertices = 1) {
        s_.WriteByte(version);
        // Records from version 10 on have the colour and the beam continuity before the flags;
        // older ones begin with the flags.
        if (version >= 10) {
            s_.WriteVarUInt(0xC2000011u);
            s_.WriteByte(2);
        }
        s_.WriteByte(0x80);
        // Version 2 alone has a counted list of 64-bit values here. A reader that did not step
        // over it would take every later field from the wrong place.
        if (version == 2) {
            s_.WriteVarUInt(1);
            s_.WriteUInt64(77);
        }
        // With all bits clear, each spec below is still present in a short form of zeros.
        s_.WriteUInt16(0); // presence
        for (int i = 0; i < 4; ++i) {
            s_.WriteByte(0);      // second diameter
            s_.WriteUInt16(0);    // word
        }
        s_.WriteUInt16(0);        // middle word
        s_.WriteUInt16(0);        // U word
        s_.WriteByte(0);          // side grade
        s_.WriteByte(0);          // side diameter
        s_.WriteByte(8);          // tie diameter
        s_.WriteByte(14);         // chair diameter
        s_.WriteByte(35);         // grade
        s_.WriteUInt16(600);      // thickness
        s_.WriteInt32(-200);
        s_.WriteUInt16(0);
        s_.WriteInt16(0x2000);
        s_.WriteWString(L"E");
        if (version >= 9) s_.WriteWString(L"M");
        s_.WriteWString(L"U");
        s_.WriteWString(L"FB-9");
        s_.WriteWString(L"");
        // The count has a fixed width of four bytes from version 7 and a varying one before;
        // mixing them up shifts the vertices that follow.
        if (version >= 7) s_.WriteUInt32(vertices);
        else s_.WriteVarUInt(vertices);
        s_.WriteByte(0);
        s_.WriteUInt16(0);
        s_.WriteInt16(0);
        s_.WriteFloat(0);
        s_.WriteDouble(5);
        s_.WriteDouble(6);
        if (version >= 1) {
            s_.WriteUInt16(300);
            s_.WriteUInt16(300);
            s_.WriteWString(L"S/2");
            s_.WriteByte(50);
        }
        if (version >= 3) {
            // The list of tie bars changes its count in the same way at version 7 and is empty
            // here.
            if (version >= 7) s_.WriteUInt32(0);
            else s_.WriteVarUInt(0);
            s_.WriteUInt16(900);
            s_.WriteWString(L"S/2");
            s_.WriteByte(50);
            s_.WriteUInt16(100);
            s_.WriteUInt16(100);
        }
        if (version >= 5) s_.WriteWString(L"10d");
        if (version >= 6) s_.WriteInt16(45);
        if (version >= 8) s_.WriteUInt16(0x1010);
        if (version >= 11) s_.WriteUInt32(0xC2000022u);
    }
    std::vector<std::uint8_t> Bytes() const { return std::vector<std::uint8_t>(s_.Data(), s_.Data() + s_.Size()); }

private:
    sys::FileStream s_;
};

TEST(RaftRecord, OlderVersionsReadTheirOwnLayout) {
    struct Case {
        int version;
        std::uint32_t colour; // 0: the colour the raft had before
        std::uint16_t labelPosition;
        std::int16_t barAngle;
        const wchar_t* middleBarHook;
    };
    // Each expected value follows from where its field enters the layout: the bar angle at 6, the
    // label position at 8 and the middle bar hook at 9. Before that the raft must show 0, 0x3232
    // (50 and 50) and an empty hook.
    const Case cases[] = {
        {11, 0xC2000022u, 0x1010, 45, L"M"}, // the trailing colour replaces the one near the start
        {10, 0xC2000011u, 0x1010, 45, L"M"}, // the colour near the start stays
        {9, 0, 0x1010, 45, L"M"},
        {8, 0, 0x1010, 45, L""},
        {7, 0, 0x3232, 45, L""},             // outline count u32, label point 50 %/50 %
        {6, 0, 0x3232, 45, L""},             // outline count var-uint
        {5, 0, 0x3232, 0, L""},
        {3, 0, 0x3232, 0, L""},
        {2, 0, 0x3232, 0, L""},
        {1, 0, 0x3232, 0, L""},
        {0, 0, 0x3232, 0, L""},
    };
    for (const Case& c : cases) {
        ZrdRaft raft;
        // A colour of its own beforehand shows that records up to version 9, which hold none,
        // leave it untouched.
        raft.SetColor(sys::Color(0xC2000099u));
        Load(OldRecord(c.version).Bytes(), raft);
        EXPECT_EQ(raft.GetColor().Value(), c.colour != 0 ? c.colour : 0xC2000099u) << c.version;
        EXPECT_EQ(raft.labelPosition, c.labelPosition) << c.version;
        EXPECT_EQ(raft.barAngle, c.barAngle) << c.version;
        EXPECT_EQ(raft.middleBarHook, c.middleBarHook) << c.version;
        EXPECT_EQ(raft.number, L"FB-9") << c.version;
        EXPECT_EQ(raft.thickness, 600) << c.version;
        ASSERT_EQ(raft.outline.size(), 1u) << c.version;
        EXPECT_EQ(raft.outline[0].point.x, 5) << c.version;
        EXPECT_EQ(raft.tieBar.diameter, 8) << c.version;
        EXPECT_EQ(raft.chairBar.diameter, 14) << c.version;
    }
}

TEST(RaftRecord, ANewerDamagedOrShortRecordIsRefused) {
    std::vector<std::uint8_t> newer = Saved(FullRaft());
    // One above the current version 12, with everything after the version byte still well formed,
    // so only the number can cause the refusal.
    newer[0] = 13;
    ZrdRaft raft;
    EXPECT_ANY_THROW(Load(newer, raft)) << "a newer layout is not read as the current one";
    const std::vector<std::uint8_t> bytes = Saved(FullRaft());
    // Nothing at all, the version byte alone, a cut in the head, one in the middle and one a
    // single byte short: even the last byte is needed.
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{7}, bytes.size() / 2, bytes.size() - 1}) {
        ZrdRaft cut;
        EXPECT_ANY_THROW(Load(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + n), cut)) << n;
    }
}

TEST(RaftRecord, ARefusedRecordLeavesTheRaftAsItWas) {
    const std::vector<std::uint8_t> bytes = Saved(FullRaft());
    std::vector<std::uint8_t> newer = bytes;
    // The two records fail at opposite ends: this one on its first byte, the cut one only after
    // nearly all fields were read. The raft can therefore take over the values only once the whole
    // record has been read.
    newer[0] = 13;
    for (const std::vector<std::uint8_t>& bad :
         {newer, std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 3)}) {
        ZrdRaft raft = FullRaft();
        EXPECT_ANY_THROW(Load(bad, raft));
        // Compared as bytes, so a half-applied field shows even if it is small.
        EXPECT_EQ(Saved(raft), bytes);
    }
}

TEST(RaftRecord, ReadingKeepsTheAttachedFacesAndEmptiesThem) {
    // A saved raft is outdated (its faces are not stored); reading it must not leave the old
    // faces in the store, detached and never emptied.
    ZrdRaft saved = FullRaft();
    saved.flags |= ZrdBase::kModelOutdated;
    const std::vector<std::uint8_t> bytes = Saved(saved);
    ZrdRaft raft;
    // One face to begin with, so that the emptying can be seen. The raft must keep pointing at
    // this same list, because the faces belong to whoever attached them.
    RaftModelFaces faces(1);
    raft.model = &faces;
    raft.planOutline = {{1, 1}, {2, 2}, {3, 1}};
    Load(bytes, raft);
    EXPECT_EQ(raft.model, &faces);
    EXPECT_TRUE(faces.empty());
    EXPECT_TRUE(raft.planOutline.empty());
}

TEST(RaftRecord, AHugeCountPastTheDataEndsInAnErrorNotAnAllocation) {
    // Versions 7 and 6 write the count in its two forms. At 16 bytes for the coordinates alone,
    // 0x7FFFFFFF vertices would need over 34 GB, so the reader must hit the end of the data before
    // it makes room for them.
    for (int version : {7, 6}) {
        ZrdRaft raft;
        EXPECT_ANY_THROW(Load(OldRecord(version, 0x7FFFFFFFu).Bytes(), raft)) << version;
    }
}

TEST(RaftCopy, CloneCopiesEverythingAndRefusesAnotherClass) {
    const ZrdRaft raft = FullRaft();
    // Given no target, Clone makes a new object and the caller has to delete it.
    sys::HandledObject* copy = raft.Clone(nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(raft.IsEqual(copy));
    delete copy;
    ZrdCatch pit;
    try {
        // The target exists but is of another class. The error is thrown as a plain text, so only
        // a handler for const char* catches it.
        raft.Clone(&pit);
        ADD_FAILURE() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "ZrdRaft err !");
    }
}

TEST(RaftCopy, AnOutdatedModelIsNotCarriedIntoTheCopy) {
    ZrdRaft raft = FullRaft();
    raft.flags |= ZrdBase::kModelOutdated;
    ZrdRaft target;
    // The target has an old plan outline of its own, which copying must clear: the source is
    // marked outdated and has nothing valid to replace it.
    target.planOutline = {{1, 1}, {2, 2}, {3, 1}};
    raft.Clone(&target);
    EXPECT_TRUE(target.planOutline.empty());
    EXPECT_EQ(target.model, nullptr);
}

TEST(RaftCopy, EachListedFieldTakesPartInTheComparison) {
    const ZrdRaft base = FullRaft();
    EXPECT_FALSE(base.IsEqual(nullptr));
    EXPECT_TRUE(base.IsEqual(&base));
    // Each entry changes one field to a value that FullRaft does not have; a new entry must do so
    // too, or the rafts stay equal and the test fails. Lambdas without captures convert to these
    // plain function pointers.
    void (*edits[])(ZrdRaft&) = {
        [](ZrdRaft& r) { r.uBarHook = L"11d"; },
        [](ZrdRaft& r) { r.labelPosition = 0x3232; },
        [](ZrdRaft& r) { r.outline[1].second = 0; },
        [](ZrdRaft& r) { r.outline[1].bulge = 0; },
        [](ZrdRaft& r) { r.tieBars[0].rows[0].offsets.pop_back(); },
        [](ZrdRaft& r) { r.flags ^= ZrdRaft::kSHook; },
        [](ZrdRaft& r) { r.bottomBarsY = ZrdRaftRecordAlt(L"C16@200"); },
        [](ZrdRaft& r) { r.chairFootLength = 1; },
        [](ZrdRaft& r) { r.sideBarHook = L"10d"; },
        [](ZrdRaft& r) { r.SetColor(sys::Color(1)); },
    };
    int i = 0;
    for (auto edit : edits) {
        // A fresh raft for each edit, so that a difference comes from that edit alone; the number
        // in the message tells which one went unnoticed.
        ZrdRaft other = FullRaft();
        edit(other);
        EXPECT_FALSE(base.IsEqual(&other)) << i;
        ++i;
    }
}

} // namespace
} // namespace nostrel
