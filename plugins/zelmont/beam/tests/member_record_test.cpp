// The member's stored record: defaults, a round trip with every field, the older version
// without the bottom-formwork byte, and truncated or forged records.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "tolvek/sys/stream/file_stream.h"

namespace zelmont {
namespace {

// Runs a beam through its stored form in memory: Saved turns a member into bytes, the tests cut,
// patch or keep those bytes, and Load feeds them to a second member. FullBeam supplies the common
// source record. Checks by position rest on the layout, where the version is the first byte and a
// version one record ends with the bottom-formwork byte. The last tests leave the stream aside and
// cover span insertion, cloning and copying, where each span must point back to the member that
// holds it.
std::vector<std::uint8_t> Saved(const ZrdMBFouces& beam) {
    sys::FileStream s;
    beam.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Reads the bytes into beam; false when the reader refused them.
bool Load(const std::vector<std::uint8_t>& bytes, ZrdMBFouces& beam) {
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    // Back to the first byte, so that Read starts at the version and not behind the bytes just
    // written.
    s.Seek(0);
    // Read reports a refused record by throwing a string literal. An exception of another type is
    // not caught here and fails the test.
    try {
        beam.Read(&s);
    } catch (const char*) {
        return false;
    }
    return true;
}

// The label fields and the formwork byte differ from a new member's defaults (offset 800 against
// 500, place 101 against 70), so a field lost on the way shows up instead of matching by chance.
ZrdMBFouces FullBeam() {
    ZrdMBFouces beam;
    beam.SetColor(sys::Color(0x2222FF));
    beam.AddSpan({0, 0}, {6000, 0}, true);
    beam.AddSpan({6000, 0}, {9000, 3000}, false);
    beam.spans[1].bulge = 0.25f;
    // kTopExplicit goes with the two tops set below. Span 0 goes without it, so one record covers
    // a span with stored tops and one without.
    beam.spans[1].section = {250, 500, 400, kTopExplicit};
    beam.spans[1].topStart = -100;
    beam.spans[1].topEnd = 200;
    beam.spans[1].profile = {{1, -2}, {3, -4}};
    beam.spans[0].startCut = {{0, -150}, {0, 150}};
    beam.spans[0].endCut = {{-200.5f, -150}, {-200.5f, 150}};
    beam.number = L"12";
    beam.name = L"KL3";
    beam.section = {300, 600, 0, -50};
    beam.gradeAndLock = 70;
    beam.labelSpan = 1;
    beam.labelPlace = 101;
    beam.labelOffset = 800;
    beam.bottomFormwork = 0;
    return beam;
}

TEST(MemberRecord, NewMemberWritesVersionOneWithItsDefaults) {
    const ZrdMBFouces beam;
    EXPECT_EQ(beam.labelOffset, 500u);
    EXPECT_EQ(beam.labelSpan, 0);
    EXPECT_EQ(beam.labelPlace, 70);
    EXPECT_EQ(beam.bottomFormwork, 1);
    const std::vector<std::uint8_t> bytes = Saved(beam);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.front(), 1);
    EXPECT_EQ(bytes.back(), 1); // bottom formwork on
    EXPECT_STREQ(beam.ClassName(), "ZrdMBFouces");
    EXPECT_STREQ(beam.GetClassDesc()->parent->name, "ZrRebarOwner");
    EXPECT_STREQ(beam.DisplayName(), L"梁");
}

TEST(MemberRecord, EveryFieldSurvivesARoundTrip) {
    const ZrdMBFouces beam = FullBeam();
    const std::vector<std::uint8_t> bytes = Saved(beam);
    ZrdMBFouces back;
    ASSERT_TRUE(Load(bytes, back));
    EXPECT_TRUE(back.IsEqual(&beam));
    EXPECT_EQ(back.spans[1].topStart, -100);
    EXPECT_EQ(back.spans[0].topStart, kTopUnset); // no explicit tops stored for span 0
    // The owner is a pointer, so reading has to set it to the member being loaded.
    EXPECT_EQ(back.spans[0].owner, &back);
    // Saving again also catches a difference that IsEqual might not compare.
    EXPECT_EQ(Saved(back), bytes);
}

// Cross cuts need the second version; every record without them stays the first, byte for
// byte, so that files written before them read and compare as they did.
TEST(MemberRecord, CrossCutsAreWrittenInTheSecondVersion) {
    ZrdMBFouces beam = FullBeam();
    const std::vector<std::uint8_t> before = Saved(beam);
    beam.spans[1].crossCuts = {{{100, -150}, {400, -150}, {400, 150}, {100, 150}},
                               {{900, -150}, {950, 0}, {900, 150}}};
    const std::vector<std::uint8_t> bytes = Saved(beam);
    EXPECT_EQ(before.front(), 1);
    EXPECT_EQ(bytes.front(), 2);
    // Byte 0 is left out because the versions differ there. The rest of the version one record
    // must reappear unchanged, with the cross cuts following its last byte.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 1,
                                        bytes.begin() + static_cast<std::ptrdiff_t>(before.size())),
              std::vector<std::uint8_t>(before.begin() + 1, before.end()));
    ZrdMBFouces back;
    ASSERT_TRUE(Load(bytes, back));
    EXPECT_TRUE(back.IsEqual(&beam));
    EXPECT_TRUE(back.spans[0].crossCuts.empty());
    ASSERT_EQ(back.spans[1].crossCuts.size(), 2u);
    EXPECT_EQ(back.spans[1].crossCuts[1].size(), 3u);
    const ZrdMBFouces plain = FullBeam();
    // The two members differ only in the cross cuts, so this proves that IsEqual looks at them.
    EXPECT_FALSE(back.IsEqual(&plain));
    // The first length tried holds the whole version one content under a version 2 byte. Missing
    // cross cuts must be refused there, not read as none.
    for (std::size_t n = before.size(); n < bytes.size(); ++n) {
        ZrdMBFouces cut;
        EXPECT_FALSE(Load(
            std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)), cut))
            << n;
    }
}

TEST(MemberRecord, VersionZeroKeepsBottomFormworkOn) {
    std::vector<std::uint8_t> bytes = Saved(FullBeam());
    bytes.front() = 0;
    bytes.pop_back(); // version 0 has no bottom-formwork byte
    ZrdMBFouces back;
    // Both this member and the saved one have the byte at 0, so the 1 found after loading can only
    // have been set by Read.
    back.bottomFormwork = 0;
    ASSERT_TRUE(Load(bytes, back));
    EXPECT_EQ(back.bottomFormwork, 1);
    EXPECT_EQ(back.labelOffset, 800u);
}

// The reader's fuzz seeds, kept as fixtures: each loads and saves back to a record that
// loads to the same member.
TEST(MemberRecord, StoredFixturesLoadAndSaveBack) {
    const char* const names[] = {"one_span", "explicit_tops", "version_zero", "cross_cuts"};
    for (const char* name : names) {
        // Binary mode keeps the bytes as stored; text mode may translate line ends on some
        // platforms.
        std::ifstream file(std::string(ZELMONT_SOURCE_ROOT) + "/fuzz/corpus/beam_formwork_record_fuzz/" + name,
                           std::ios::binary);
        ASSERT_TRUE(file) << name;
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                              std::istreambuf_iterator<char>());
        ZrdMBFouces beam;
        ASSERT_TRUE(Load(bytes, beam)) << name;
        ZrdMBFouces again;
        ASSERT_TRUE(Load(Saved(beam), again)) << name;
        EXPECT_TRUE(again.IsEqual(&beam)) << name;
        // Compared with a fresh save, not with the file: a version 0 record is saved in a later
        // version and gains the formwork byte.
        EXPECT_EQ(Saved(again), Saved(beam)) << name;
        if (std::string(name) == "version_zero") {
            EXPECT_EQ(beam.bottomFormwork, 1);
            EXPECT_EQ(beam.name, L"WKL3");
        }
        if (std::string(name) == "cross_cuts") {
            ASSERT_EQ(beam.spans.size(), 1u);
            ASSERT_EQ(beam.spans[0].crossCuts.size(), 1u);
            EXPECT_EQ(beam.spans[0].crossCuts[0].size(), 4u);
            EXPECT_EQ(beam.spans[0].crossCuts[0][1], (CutOffset{3150, -150}));
        }
        if (std::string(name) == "explicit_tops") {
            EXPECT_EQ(beam.spans[1].topEnd, 200);
            EXPECT_EQ(beam.spans[1].profile.size(), 4u);
        }
    }
}

TEST(MemberRecord, TruncatedRecordsAreRefusedAndLeaveTheMemberAlone) {
    const std::vector<std::uint8_t> bytes = Saved(FullBeam());
    // Runs from the empty record to the one lacking just its last byte. Even there the name must
    // still be "kept", so Read may not change the member before the whole record has been read.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        ZrdMBFouces beam;
        beam.name = L"kept";
        EXPECT_FALSE(Load(
            std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)), beam))
            << n;
        EXPECT_EQ(beam.name, L"kept");
        EXPECT_TRUE(beam.spans.empty());
    }
}

TEST(MemberRecord, ForgedCountsEndAtTheDataEnd) {
    // Version, colour, a span count of 4 billion, then a profile count of 2^28.
    const std::vector<std::uint8_t> spans{1,    0,    0,    0,    0,    0xFF, 0xFF,
                                          0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80, 0x01};
    ZrdMBFouces beam;
    // The counts promise far more than the 14 bytes hold, so loading must end in a refusal at the
    // end of the data.
    EXPECT_FALSE(Load(spans, beam));
    EXPECT_TRUE(beam.spans.empty());
}

TEST(MemberRecord, AddSpanRefusesSpansUnderAboutSixteenMillimetres) {
    ZrdMBFouces beam;
    EXPECT_EQ(beam.AddSpan({0, 0}, {15.8, 0}, false), -1); // 249.64 mm² < 250
    // 15.9 squared is 252.81, which passes. The result is the new span's index, and 0 shows that
    // the refused span left nothing behind.
    EXPECT_EQ(beam.AddSpan({0, 0}, {15.9, 0}, false), 0);
    EXPECT_EQ(beam.AddSpan({3, 0}, {1000, 4}, false), 1);
    // The ends differ by 4 in y, so the start moves from 0 to 4; in x they differ by 997 and the
    // start stays at 3.
    EXPECT_EQ(beam.spans[1].start.y, 4); // within 5 mm: aligned with the end
    EXPECT_EQ(beam.spans[1].start.x, 3);
    // Two spans exist by now; the true flag drops them, so the new span gets index 0 again.
    EXPECT_EQ(beam.AddSpan({0, 0}, {0, 2000}, true), 0); // clear first
    EXPECT_EQ(beam.SpanCount(), 1);
}

TEST(MemberRecord, CloneCopiesEverythingAndRefusesOtherClasses) {
    const ZrdMBFouces beam = FullBeam();
    // With no target given, Clone returns a new object that the caller must delete.
    std::unique_ptr<sys::HandledObject> copy(beam.Clone(nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(&beam));
    EXPECT_EQ(static_cast<ZrdMBFouces*>(copy.get())->spans[0].owner, copy.get());
    sys::Entity other;
    // A target of another class is refused by a throw, so callers cannot rely on a null result.
    EXPECT_THROW(beam.Clone(&other), const char*);
}

TEST(MemberRecord, AnAssignedOrCopiedBeamIsEqualToItsSourceColourIncluded) {
    const ZrdMBFouces beam = FullBeam();
    ZrdMBFouces assigned;
    assigned = beam;
    const ZrdMBFouces copied(beam);
    for (const ZrdMBFouces* copy : {static_cast<const ZrdMBFouces*>(&assigned), &copied}) {
        EXPECT_TRUE(copy->IsEqual(&beam));
        EXPECT_EQ(copy->GetColor().Value(), 0x2222FFu);
        // A plain memberwise copy of the spans would leave this pointer on the source beam, so
        // both copying and assigning have to set it anew.
        EXPECT_EQ(copy->spans[1].owner, copy);
    }
}

} // namespace
} // namespace zelmont
