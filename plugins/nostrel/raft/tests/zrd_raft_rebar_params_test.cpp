// The raft's grade text and the bar parameters the foundation calculation asks for by code.
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/zrd_raft.h"

namespace nostrel {
namespace {

// A bare member that reports kind 4, the one property that sets it apart from the plain ZrdBase
// refused below.
struct SlopeEdgeDouble : ZrdBase {
    int MemberKind() const override { return 4; }
};

sys::RebarAltSpacingSpec Alt(const wchar_t* text) { return sys::RebarAltSpacingSpec::FromText(text); }

sys::RebarSpacingSpec Spacing(const wchar_t* text) {
    sys::RebarSpacingSpec spec;
    spec.Parse(text);
    return spec;
}

// The answer is four bytes that are the spec itself, hence the copy over the object. The odd
// starting word stays in place when the code writes nothing, so a missed code shows up as a wrong
// text.
sys::RebarAltSpacingSpec Param(const ZrdRaft& raft, int code) {
    std::uint32_t word = 0xDEADBEEF;
    raft.GetRebarParam(&word, code);
    sys::RebarAltSpacingSpec spec;
    std::memcpy(static_cast<void*>(&spec), &word, sizeof word);
    return spec;
}

std::wstring Text(const sys::RebarAltSpacingSpec& spec) {
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

TEST(ZrdRaftRebarParams, GradeTextShowsTheGradeBitsWithoutThePattern) {
    ZrdRaft raft;
    raft.gradeAndTiePattern = 30 | ZrdRaft::kStaggeredTies;
    wchar_t buffer[65] = {};
    raft.GradeText(buffer);
    EXPECT_STREQ(buffer, L"C30");
    EXPECT_EQ(raft.ConcreteGrade(), 30);
    // With the grade bits at 0 the raft falls back on its floor's grade, and the text says so by
    // its default form.
    raft.gradeAndTiePattern = ZrdRaft::kStaggeredTies;
    raft.GradeText(buffer);
    EXPECT_STREQ(buffer, L"默认[C0]") << "no floor: the floor's grade is 0";
    EXPECT_EQ(raft.ConcreteGrade(), 0);
}

TEST(ZrdRaftRebarParams, ParametersAreTheRaftsBarSpecs) {
    ZrdRaft raft;
    raft.topBarsX = Alt(L"C16/18@150");
    raft.topBarsY = Alt(L"C14@200");
    raft.bottomBarsX = Alt(L"C20@100");
    raft.bottomBarsY = Alt(L"C22@120");
    raft.middleBars = Spacing(L"C12@300");
    raft.sideBars = sys::RebarCountSpec::FromText(L"4C16");
    raft.uBars = Spacing(L"C18@250");
    EXPECT_EQ(Text(Param(raft, 0)), L"C16/18@150");
    EXPECT_EQ(Text(Param(raft, 1)), L"C14@200");
    EXPECT_EQ(Text(Param(raft, 2)), L"C20@100");
    EXPECT_EQ(Text(Param(raft, 3)), L"C22@120");
    EXPECT_EQ(Text(Param(raft, 4)), L"C12@300");
    // Codes 4 and 5 both answer with the middle bars.
    EXPECT_EQ(Text(Param(raft, 5)), L"C12@300");
    // Side bars are given as a count, 4C16, and have no spacing of their own; the answer carries
    // their diameter with a spacing of 100.
    EXPECT_EQ(Text(Param(raft, 10)), L"C16@100");
    EXPECT_EQ(Text(Param(raft, 11)), L"C18@250");
    // A code without bars must not touch the caller's word.
    std::uint32_t untouched = 7;
    raft.GetRebarParam(&untouched, 6);
    EXPECT_EQ(untouched, 7u);
}

TEST(ZrdRaftRebarParams, ASlopeEdgeMatchesTheMeshAndMiddleCodesOnly) {
    ZrdRaft raft;
    SlopeEdgeDouble edge;
    // A slope edge has no bars to compare, so its kind alone decides, and only for the mesh and
    // middle codes.
    for (int code = 0; code <= 5; ++code) EXPECT_TRUE(raft.MatchesRebarParam(&edge, code)) << code;
    for (int code : {6, 10, 11, -1}) EXPECT_FALSE(raft.MatchesRebarParam(&edge, code)) << code;
    EXPECT_FALSE(raft.MatchesRebarParam(nullptr, 0));
    ZrdBase other;
    EXPECT_FALSE(raft.MatchesRebarParam(&other, 0)) << "a member of another kind";
}

TEST(ZrdRaftRebarParams, TwoRaftsMatchWhenTheBarsOfTheCodeAgree) {
    ZrdRaft a, b;
    // The Y top bars and the bottom bars stay unset on both rafts, so codes 1 to 3 also show that
    // two unset specs agree.
    for (ZrdRaft* r : {&a, &b}) {
        r->topBarsX = Alt(L"C16@150");
        r->middleBars = Spacing(L"C12@300");
        r->sideBars = sys::RebarCountSpec::FromText(L"4C16");
        r->uBars = Spacing(L"C18@250");
        r->thickness = 800;
    }
    for (int code : {0, 1, 2, 3, 4, 5, 10, 11}) EXPECT_TRUE(a.MatchesRebarParam(&b, code)) << code;
    // A code that stands for no bars matches nothing, not even two equal rafts.
    EXPECT_FALSE(a.MatchesRebarParam(&b, 6));

    ZrdRaft thicker = b;
    // The mesh codes look at the bars alone, while the middle and side bars also depend on the
    // thickness.
    thicker.thickness = 900;
    EXPECT_TRUE(a.MatchesRebarParam(&thicker, 0));
    EXPECT_FALSE(a.MatchesRebarParam(&thicker, 4)) << "equal middle bars, another thickness";
    EXPECT_FALSE(a.MatchesRebarParam(&thicker, 10));

    ZrdRaft layers = b;
    // The layer count sits in the flags from bit 1 up: its bits are cleared first, then 3 << 1 is
    // set and the other flags stay.
    layers.flags = static_cast<std::uint8_t>((layers.flags & ~ZrdRaft::kMiddleLayerMask) | (3 << 1));
    EXPECT_FALSE(a.MatchesRebarParam(&layers, 5));

    ZrdRaft raised = b;
    // The U bars also need the same top level and, below, the same closure.
    raised.topOffset = -100;
    EXPECT_FALSE(a.MatchesRebarParam(&raised, 11));
    ZrdRaft other = b;
    other.closureFlags = 0; // U-shaped closure
    EXPECT_FALSE(a.MatchesRebarParam(&other, 11));
    other = b;
    // One millimetre of spacing is enough to part two meshes.
    other.topBarsX = Alt(L"C16@151");
    EXPECT_FALSE(a.MatchesRebarParam(&other, 0));
}

} // namespace
} // namespace nostrel
