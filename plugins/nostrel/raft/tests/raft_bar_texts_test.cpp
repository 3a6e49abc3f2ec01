// The raft's bar texts: tie bars, chairs, middle bars with their layer count, grade, beam
// continuity and the closure's end length.
#include <string>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/spacing_spec_with_count.h"
#include "plugins/nostrel/raft/zrd_raft.h"

namespace nostrel {
namespace {

std::wstring TieText(const ZrdRaft& r) {
    wchar_t buffer[64] = {};
    r.FormatTieSpec(buffer);
    return buffer;
}

TEST(RaftTexts, ATieTextParsesBackToTheSameSpec) {
    ZrdRaft raft;
    raft.ParseTieSpec(L"C8@100*200梅");
    EXPECT_EQ(raft.tieBar.DiameterInt(), 8);
    EXPECT_EQ(raft.tieSpacingX, 100);
    EXPECT_EQ(raft.tieSpacingY, 200);
    EXPECT_TRUE(raft.gradeAndTiePattern & ZrdRaft::kStaggeredTies);
    const std::wstring text = TieText(raft);
    EXPECT_EQ(text, L"C8@100*200梅");
    ZrdRaft back;
    back.ParseTieSpec(text.c_str());
    EXPECT_TRUE(back.IsEqual(&raft));
    struct Case {
        const wchar_t* text;
        int x, y;
        bool staggered;
    };
    const Case cases[] = {
        {L"C8@100*200矩", 100, 200, false}, {L"C8@300", 300, 300, true}, {L"C8@300x400", 300, 400, false},
        {L"C8@300*400", 300, 400, true},    {L"none", 0, 0, true},
    };
    for (const Case& c : cases) {
        ZrdRaft r;
        r.ParseTieSpec(c.text);
        EXPECT_EQ(r.tieSpacingX, c.x) << c.text;
        EXPECT_EQ(r.tieSpacingY, c.y) << c.text;
        EXPECT_EQ((r.gradeAndTiePattern & ZrdRaft::kStaggeredTies) != 0, c.staggered) << c.text;
    }
    ZrdRaft cleared;
    cleared.ParseTieSpec(L"none");
    EXPECT_EQ(TieText(cleared), L"") << "an unparsable text clears the bar";
}

TEST(RaftTexts, AChairSpacingIsLimitedTo6500) {
    ZrdRaft raft;
    raft.ParseChairSpec(L"C8@1000");
    EXPECT_EQ(raft.chairBar.DiameterInt(), 8);
    EXPECT_EQ(raft.chairSpacing, 1000);
    wchar_t buffer[32] = {};
    raft.FormatChairSpec(buffer);
    EXPECT_EQ(std::wstring(buffer), L"C8@1000");
    raft.ParseChairSpec(L"C12@9000");
    EXPECT_EQ(raft.chairSpacing, 6500);
    raft.ParseChairSpec(L"none");
    EXPECT_EQ(raft.chairSpacing, 0);
    EXPECT_FALSE(raft.chairBar.IsValid());
}

TEST(RaftTexts, MiddleBarsCarryTheirLayerCount) {
    ZrdRaft raft;
    EXPECT_EQ(raft.MiddleLayerCount(), 2) << "0 reads as 2";
    raft.ParseMiddleBars(L"C8@200*2");
    EXPECT_EQ(raft.MiddleLayerCount(), 2);
    EXPECT_EQ(raft.middleBars.Spacing(), 200);
    raft.ParseMiddleBars(L"C8@200");
    EXPECT_EQ(raft.MiddleLayerCount(), 1);
    raft.ParseMiddleBars(L"C10@150x3");
    EXPECT_EQ(raft.MiddleLayerCount(), 3);
    const std::uint16_t word = raft.middleBars.word;
    raft.ParseMiddleBars(L"nothing");
    EXPECT_EQ(raft.middleBars.word, word) << "an invalid text leaves the bars";
    EXPECT_EQ(raft.MiddleLayerCount(), 1);
    raft.flags = ZrdRaft::kModelOutdated | ZrdRaft::kSHook;
    raft.ParseMiddleBars(L"C8@200*99");
    EXPECT_EQ(raft.MiddleLayerCount(), 7);
    EXPECT_EQ(raft.flags & ~ZrdRaft::kMiddleLayerMask, ZrdRaft::kModelOutdated | ZrdRaft::kSHook)
        << "the count does not spill into the other bits";
    wchar_t buffer[32] = {};
    sys::RebarSpacingSpec spec;
    int count = 0;
    ASSERT_TRUE(ParseSpacingSpecWithCount(L"C8@200*2", &spec, &count));
    EXPECT_EQ(FormatSpacingSpecWithCount(buffer, spec, count), 8);
    EXPECT_EQ(std::wstring(buffer), L"C8@200*2");
}

TEST(RaftTexts, GradeTieTypeAndContinuity) {
    ZrdRaft raft;
    raft.gradeAndTiePattern = ZrdRaft::kStaggeredTies;
    raft.ParseGrade(L"C30");
    EXPECT_EQ(raft.gradeAndTiePattern, 30 | ZrdRaft::kStaggeredTies);
    raft.ParseGrade(L"C999");
    EXPECT_EQ(raft.gradeAndTiePattern & 0x7F, 127);
    raft.ParseGrade(L"默认");
    EXPECT_EQ(raft.gradeAndTiePattern, ZrdRaft::kStaggeredTies);
    raft.ParseGrade(L"C35");
    raft.ParseGrade(L"c30");
    EXPECT_EQ(raft.gradeAndTiePattern, ZrdRaft::kStaggeredTies) << "only a capital C leads a grade";
    EXPECT_STREQ(raft.TieTypeText(), L"拉钩");
    raft.SetTieType(L"S钩");
    EXPECT_STREQ(raft.TieTypeText(), L"S钩");
    EXPECT_STREQ(raft.BeamContinuityText(), L"全通");
    raft.SetBeamContinuity(true, false);
    EXPECT_STREQ(raft.BeamContinuityText(), L"底筋通");
    raft.SetBeamContinuity(false, false);
    EXPECT_STREQ(raft.BeamContinuityText(), L"全不通");
}

TEST(RaftTexts, TheStaggeredClosureEndLength) {
    ZrdRaft raft;
    raft.thickness = 1000;
    int length = 0;
    raft.ClosureEndLength(&length, 12, 100);
    EXPECT_EQ(length, 525);
    raft.crossLength = L"20d";
    raft.ClosureEndLength(&length, 10, 100);
    EXPECT_EQ(length, 550);
    raft.closureFlags = 0;
    raft.endHook = L"15d";
    raft.ClosureEndLength(&length, 10, 100);
    EXPECT_EQ(length, 150) << "a U closure takes its end hook";
}

TEST(RaftTexts, EdgeBarsAreTheSideBarsForCode10AndTheUBarsOtherwise) {
    struct Case {
        const wchar_t* sideBars;
        const wchar_t* uBars;
        bool uClosure, clipped;
        int code;
        bool has;
    };
    const Case cases[] = {
        {L"3C8", L"", false, false, 10, true},       {L"", L"C8@100", true, false, 10, false},
        {L"", L"C8@100", true, false, 11, true},     {L"", L"C8@100", true, false, 0, true},
        {L"", L"C8@100", false, false, 11, false},   {L"", L"C8@100", true, true, 11, false},
        {L"3C8", L"", true, false, 11, false},       {L"3C8", L"C8@100", false, true, 10, true},
    };
    for (const Case& c : cases) {
        ZrdRaft raft;
        raft.sideBars = sys::RebarCountSpec::FromText(c.sideBars);
        raft.uBars = sys::RebarSpacingSpec::FromText(c.uBars);
        raft.closureFlags = c.uClosure ? 0 : ZrdRaft::kStaggeredClosure;
        raft.flags = c.clipped ? ZrdRaft::kClipOverlap : 0;
        EXPECT_EQ(raft.HasEdgeBars(c.code), c.has) << c.sideBars << " " << c.uBars << " code " << c.code;
    }
}

} // namespace
} // namespace nostrel
