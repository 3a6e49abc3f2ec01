// What the footing and the three pile caps keep alike: their bar ids, the lock and grade byte
// and the reading of a record into a copy first, for each of the four members.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/pilecaps/tests/pile_test_support.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/color.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace korvath {
namespace {

using testing::Bytes;
using testing::ReadInto;
using testing::Written;

// Each entry names a member and builds a fresh one on every call, so the tests loop over the table
// and no state passes from one member or test to the next. The name goes into the failure
// messages, because the checks are the same for all entries.
struct MemberKind {
    const char* kind;
    std::function<std::unique_ptr<FoundationMember>()> make;
};

const MemberKind kFoundationKinds[] = {
    {"footing", [] { return std::make_unique<ZrdFoot>(); }},
    {"pile cap", [] { return std::make_unique<ZrdPile>(); }},
    {"pile cage", [] { return std::make_unique<ZrdPileCage>(); }},
    {"pile beam",
     [] {
         auto beam = std::make_unique<ZrdPileBeam>();
         // Set in the factory and not in a test, so the beam that is written, the one read into
         // and the one compared all start with the same end.
         beam->end = {3000, 0};
         return beam;
     }},
};

using testing::IdList;

// Locked with its own grade C30: bit 0 set, 30 in bits 1-7, 1 + 30 * 2 = 61 (0x3D).
constexpr std::uint8_t kLockedC30 = 0x3D;

TEST(FoundationMember, ARecordReadsBackWholeAndWritesTheSameBytesAgain) {
    testing::HostFixture host;
    for (const MemberKind& m : kFoundationKinds) {
        std::unique_ptr<FoundationMember> member = m.make();
        member->rebarIds = {5, 6, 9};
        member->lockAndGrade = kLockedC30;
        // A colour of the record's own form: a new cage's default colour does not read back.
        member->SetColor(sys::Color(0x123456));
        // Taken after the ids, the lock byte and the colour are set: these bytes are the reference
        // for the member read back and for its clone below.
        const Bytes bytes = Written(*member);

        std::unique_ptr<FoundationMember> read = m.make();
        ReadInto(bytes, read.get());
        EXPECT_EQ(read->rebarIds, (std::vector<std::uint64_t>{5, 6, 9})) << m.kind;
        EXPECT_TRUE(read->IsLocked()) << m.kind;
        EXPECT_EQ(read->ConcreteGrade(), 30) << m.kind;
        EXPECT_TRUE(read->IsEqual(member.get())) << m.kind;
        // Goes further than IsEqual: a field that is stored but not compared there would still
        // show up as a different byte.
        EXPECT_EQ(Written(*read), bytes) << m.kind;

        // The clone is made from the member just read but checked against the first one, so a
        // value lost in writing, reading or cloning fails here. The caller owns the result, hence
        // the unique_ptr.
        std::unique_ptr<sys::HandledObject> copy(read->Clone(nullptr));
        ASSERT_NE(copy, nullptr) << m.kind;
        EXPECT_TRUE(copy->IsEqual(member.get())) << m.kind;
        EXPECT_EQ(Written(*copy), bytes) << m.kind;
    }
}

TEST(FoundationMember, ARecordCutShortLeavesTheMemberAsItWas) {
    testing::HostFixture host;
    for (const MemberKind& m : kFoundationKinds) {
        std::unique_ptr<FoundationMember> other = m.make();
        other->rebarIds = {1, 2};
        Bytes cut = Written(*other);
        // The cut is late on purpose: what is stored ahead of the colour can still be read before
        // the data runs out, so a reader filling the member directly would already have replaced
        // its ids.
        cut.resize(cut.size() - 5); // into the colour word at the end

        std::unique_ptr<FoundationMember> kept = m.make();
        // Ids and lock byte are set apart from those of the cut record, so a partial read cannot
        // pass unnoticed: {1, 2} would stand in place of {7}.
        kept->rebarIds = {7};
        kept->lockAndGrade = kLockedC30;
        EXPECT_ANY_THROW(ReadInto(cut, kept.get())) << m.kind;
        EXPECT_EQ(kept->rebarIds, std::vector<std::uint64_t>{7}) << m.kind;
        EXPECT_EQ(kept->lockAndGrade, kLockedC30) << m.kind;
    }
}

TEST(FoundationMember, BarsAreListedHandedOverOnceAndTheLockKeepsTheGrade) {
    testing::HostFixture host;
    for (const MemberKind& m : kFoundationKinds) {
        std::unique_ptr<FoundationMember> member = m.make();
        member->rebarIds = {11, 12};
        IdList list;
        EXPECT_EQ(member->CollectRebar(&list, 3, nullptr), 2) << m.kind;
        EXPECT_EQ(list.ids, (std::vector<std::uint64_t>{11, 12})) << m.kind;

        // The list starts with a foreign id: ClearRebar has to append behind the 4, not replace
        // what the caller has gathered so far.
        std::vector<std::uint64_t> handed{4};
        member->ClearRebar(&handed);
        EXPECT_EQ(handed, (std::vector<std::uint64_t>{4, 11, 12})) << m.kind;
        // The ids leave the member as they are handed over, so a second call would have none of
        // them to pass on again.
        EXPECT_TRUE(member->rebarIds.empty()) << m.kind;

        member->lockAndGrade = kLockedC30;
        EXPECT_TRUE(member->SetLocked(false)) << m.kind;
        EXPECT_FALSE(member->IsLocked()) << m.kind;
        EXPECT_EQ(member->lockAndGrade, 60) << m.kind; // C30 without the lock bit: 30 * 2
        EXPECT_EQ(member->ConcreteGrade(), 30) << m.kind;
        EXPECT_TRUE(member->SetLocked(true)) << m.kind;
        // Locking again brings back the starting byte, 61 to 60 to 61: only bit 0 moves and the
        // grade above it stays.
        EXPECT_EQ(member->lockAndGrade, kLockedC30) << m.kind;
        EXPECT_EQ(member->Layer(), 0) << m.kind << " is shown on every layer";
    }
}

// A locked member hatches its plan once and draws that hatch on every redraw; unlocking drops it.
TEST(FoundationMember, ALockedPlanIsHatchedOnceAndUnlockingDropsTheHatch) {
    testing::HostFixture host;
    for (const MemberKind& m : kFoundationKinds) {
        std::unique_ptr<FoundationMember> member = m.make();
        // Every drawing gets its own sink, so each count below belongs to one WorldDraw call
        // alone.
        drawtest::RecordingSink open;
        member->WorldDraw(&open, 0);
        EXPECT_TRUE(open.CallsOf("DrawVertexBuffer").empty()) << m.kind << " is not locked";

        member->SetLocked(true);
        drawtest::RecordingSink first;
        member->WorldDraw(&first, 0);
        EXPECT_EQ(first.CallsOf("DrawVertexBuffer").size(), 1u) << m.kind;
        // Has to hold before the addresses are compared: with an empty hatch, two null pointers
        // would match and prove nothing.
        ASSERT_GT(member->lockHatch.count, 0) << m.kind;
        const sys::Point2d* built = member->lockHatch.points;
        drawtest::RecordingSink again;
        member->WorldDraw(&again, 0);
        EXPECT_EQ(again.CallsOf("DrawVertexBuffer").size(), 1u) << m.kind;
        EXPECT_EQ(member->lockHatch.points, built) << m.kind << " builds its hatch once";

        // The hatch is gone straight after this call, with no drawing in between.
        member->SetLocked(false);
        EXPECT_EQ(member->lockHatch.count, 0) << m.kind;
    }
}

} // namespace
} // namespace korvath
